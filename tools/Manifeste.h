#pragma once
// What the tools write in FILE.manifest beside a deals file: where its lines
// come from (kind, seed and range, generator and DDS versions). The format
// itself and the file's fingerprint are the data library's.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Empreinte.h"
#include "FichierManifeste.h"

namespace korvalo {

inline constexpr const char* FORMAT_MANIFESTE = "1";
// The deal and re-deal streams of Hasard.h; changes only if they change.
inline constexpr const char* VERSION_GENERATEUR = "korvalo-donnes 1 (splitmix64 + xoshiro256**, Fisher-Yates)";

// The keys every manifest starts with, then the caller's, then lines, sha256
// and created: what generate, redeal, merge and import-pbn write.
Manifeste NouveauManifeste(const std::string& genre);
void CompleteManifeste(Manifeste& m, const EmpreinteFichier& empreinte);

// DDS's version as its own info call gives it ("2.9.0").
std::string VersionDds();

// The whole number a manifest key holds, within [min, max]; nothing when the
// key is missing. Anything else throws std::runtime_error naming the
// manifest, the key and the value (never a bare conversion error).
std::optional<std::uint64_t> NombreDuManifeste(const Manifeste& m, const std::string& fichier, const char* cle,
                                               std::uint64_t min, std::uint64_t max);

// The keys of the manifest that disagree with the file: "lines" and "sha256".
std::vector<std::string> ClesEnDesaccord(const Manifeste& m, const EmpreinteFichier& empreinte);

}  // namespace korvalo
