#pragma once
// Checking a reference file: every line as the program reads it, complete and
// distinct deals, the frequencies of the hand patterns, and a sample of lines
// solved again by DDS.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Generation.h"
#include "Statistiques.h"

namespace korvalo {

struct OptionsVerification {
  std::string fichier;
  std::int64_t echantillon = 0;                 // lines solved again by DDS
  std::uint64_t graineEchantillon = 0;  // which lines: the same value picks the same lines
  std::optional<std::uint64_t> graine;  // when set, line i must be deal i of this seed
  double seuil = 0.001;                 // the pattern test fails below this p-value
  std::string reference;                // a floor set's reference file (--reference)
};

struct RapportVerification {
  std::int64_t lignes = 0;           // lines in the file, a last line without its line end included
  std::int64_t lignesValides = 0;    // read by the program's parser without error
  std::int64_t lignesLfSeul = 0;     // ended by a bare LF (accepted by the program)
  std::int64_t doublons = 0;         // lines repeating an earlier deal
  TestFormes formes;
  std::int64_t resolues = 0;         // lines solved again by DDS
  std::int64_t desaccords = 0;       // of those, lines whose table differs
  std::vector<ProblemeFichier> problemes;  // in line order; line 0 = the whole file
  // The manifest beside the file, when there is one, and whether lines and sha256 agree with it.
  std::optional<Manifeste> manifeste;
  std::string sha256;           // of the file's bytes
  bool manifesteAccorde = false;
  bool plancher = false;        // checked as a floor set (kind = floor)
  std::int64_t pairesVerifiees = 0;     // floor: pairs whose North-South hands were compared with the reference
};

// Throws std::runtime_error when the file cannot be read, ErreurDds when DDS fails.
RapportVerification Verifie(const OptionsVerification& options);

// Seat letter N E S W of seat 1..4, strain text S H D C NT of strain 1..5.
const char* NomSiege(int siege);
const char* NomTrait(int trait);

// "declarer N in S: file 9, DDS 10; ..." for every value that differs, "" when none.
std::string DecritDifferences(const std::uint8_t a[5][6], const std::uint8_t b[5][6], const char* nomA = "file",
                              const char* nomB = "DDS");

}  // namespace korvalo
