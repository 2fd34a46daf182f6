#pragma once
// FILE.manifest: a small `key = value` UTF-8 text beside a deals file that
// says where its lines come from and pins them (line count and SHA-256 of
// the file's bytes). One reader for the tools that write manifests and for
// the analysis that shows them.

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace korvalo {

struct Manifeste {
  std::vector<std::pair<std::string, std::string>> cles;  // in file order

  const std::string* Cherche(const std::string& cle) const;
  void Pose(const std::string& cle, const std::string& valeur);  // replaces or appends
};

inline std::string CheminManifeste(const std::string& fichier) { return fichier + ".manifest"; }

// Parses a manifest text: blank lines and '#' comments are skipped, a UTF-8
// mark at the start and spaces around keys and values are dropped. Any other
// line that is not `key = value` is refused with its number
// (std::runtime_error naming chemin), or skipped when `tolerant`.
Manifeste AnalyseManifeste(const std::string& texte, const std::string& chemin, bool tolerant = false);
std::string TexteManifeste(const Manifeste& m);

// The manifest beside fichier, or nothing when there is none. Throws
// std::runtime_error when it cannot be read, is over 64 KB or has a bad line.
std::optional<Manifeste> LitManifeste(const std::string& fichier);

// The manifest file at chemin read for showing: its readable lines (see
// `tolerant`); nothing when it cannot be read.
std::optional<Manifeste> LitManifesteTolerant(const std::string& chemin);

}  // namespace korvalo
