#pragma once
// Merging shards made by generate --first F --count C into one reference
// file: every line checked to be deal i of the seed, the shards contiguous
// from the lowest first deal (in whatever order they are given), the result
// written atomically with its manifest, or nothing written at all.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace korvalo {

struct OptionsFusion {
  std::vector<std::string> morceaux;
  std::string sortie;
  std::optional<std::uint64_t> graine;  // --seed: needed for a shard without a manifest
  // A shard without a manifest: its first deal is searched among deals 1 to this.
  std::int64_t rechercheMax = 100000000;
};

struct MorceauFusionne {
  std::string chemin;
  std::int64_t premiere = 0;  // first deal
  std::int64_t lignes = 0;
  bool parManifeste = false;  // first deal read from the manifest (otherwise found by its first line)
};

struct RapportFusion {
  std::uint64_t graine = 0;
  std::int64_t premiere = 0, lignes = 0;
  std::vector<MorceauFusionne> morceaux;  // in deal order
};

// Returns 0 when merged; 1 with the shard, line and reason in erreurs, and
// nothing written.
int Fusionne(const OptionsFusion& options, RapportFusion& rapport, std::string& erreurs);

}  // namespace korvalo
