#pragma once
// The noise-floor set: for each pair, the North-South hands of one line of a
// reference file with K fresh East-West hands, solved by DDS, in the
// reference-line format (line (j - first) x K + r of the file is re-deal r of
// pair j).

#include <cstdint>
#include <string>

#include "Generation.h"

namespace korvalo {

struct OptionsRedonne {
  std::string reference;  // the file the pairs come from
  std::string sortie;
  std::uint64_t graine = 0;
  std::int64_t paires = 0;        // --pairs M
  std::int64_t k = 0;             // --k K
  std::int64_t premiere = 1;      // --first J: the first pair is line J of the reference file
  bool ajout = false;
  int lot = 200;
};

// Makes (or continues) the floor set. Returns 0 on success, 1 on a fault
// (messages in erreurs); stops between batches when *arret becomes true.
int Redonne(const OptionsRedonne& options, const SuiviGeneration& suivi, const DrapeauArret* arret,
            std::string& erreurs);

}  // namespace korvalo
