#pragma once
// FILE.manifest: a small `key = value` UTF-8 text beside a deals file that
// says where its lines come from (kind, seed and range, generator and DDS
// versions) and pins them (line count and SHA-256 of the file's bytes).

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace korvalo {

inline constexpr const char* FORMAT_MANIFESTE = "1";
// The deal and re-deal streams of Hasard.h; changes only if they change.
inline constexpr const char* VERSION_GENERATEUR = "korvalo-donnes 1 (splitmix64 + xoshiro256**, Fisher-Yates)";

struct Manifeste {
  std::vector<std::pair<std::string, std::string>> cles;  // in file order

  const std::string* Cherche(const std::string& cle) const;
  void Pose(const std::string& cle, const std::string& valeur);  // replaces or appends
};

inline std::string CheminManifeste(const std::string& fichier) { return fichier + ".manifest"; }

// The line count (line feeds, plus a last line without one) and the SHA-256
// (lowercase hex) of a file's bytes, read once.
struct EmpreinteFichier {
  long lignes = 0;
  std::string sha256;
};
EmpreinteFichier EmpreinteDe(const std::string& chemin);  // throws std::runtime_error
EmpreinteFichier EmpreinteDeTexte(const std::string& octets);

// SHA-256 by OpenSSL, fed piece by piece.
class Sha256 {
 public:
  Sha256();
  ~Sha256();
  Sha256(const Sha256&) = delete;
  Sha256& operator=(const Sha256&) = delete;
  void Ajoute(const char* octets, std::size_t taille);
  std::string Hex();  // lowercase; ends the computation

 private:
  void* contexte_;
};

// Parses a manifest text; a line that is neither blank, a '#' comment nor
// `key = value` is refused with its number (std::runtime_error).
Manifeste AnalyseManifeste(const std::string& texte, const std::string& chemin);
std::string TexteManifeste(const Manifeste& m);

// The manifest beside fichier, or nothing when there is none.
std::optional<Manifeste> LitManifeste(const std::string& fichier);

// The keys every manifest starts with, then the caller's, then lines, sha256
// and created: what generate, redeal, merge and import-pbn write.
Manifeste NouveauManifeste(const std::string& genre);
void CompleteManifeste(Manifeste& m, const EmpreinteFichier& empreinte);

// DDS's version as its own info call gives it ("2.9.0").
std::string VersionDds();

// The keys of the manifest that disagree with the file: "lines" and "sha256".
std::vector<std::string> ClesEnDesaccord(const Manifeste& m, const EmpreinteFichier& empreinte);

}  // namespace korvalo
