#pragma once
// The noise floor: how much of the error lies in the opponents' cards. A
// floor file holds, for pairs j = 1..M, North-South's hands of deal j of the
// reference file with K fresh East-West hands (line (j-1)·K + r). The floor
// is the root of the mean, over pairs (NT) or over pairs and North-South 8+
// card suits (suit play), of the unbiased variance of North's tricks over r.

#include <optional>
#include <string>

#include "Emplacements.h"
#include "Observations.h"
#include "Precision.h"
#include "Statistiques.h"

namespace korvalo {


inline constexpr int K_PLANCHER_DEFAUT = 20;
inline constexpr int REPLIQUES_PLANCHER = 2000;
inline constexpr int MIN_PAIRES_TRANCHE = 30;

struct TPlancher {
  long Paires = 0;  // pairs that give a variance (NT: all; suit: those with an 8+ card fit)
  long Unites = 0;  // variances averaged (NT: pairs; suit: pair-suits)
  TEstimation Valeur;  // floor, with the 2.5 and 97.5 % points of its resampling over pairs
};

struct TResultatPlancher {
  TIdentiteReference Identite;
  int K = 0;
  long M = 0;
  TPlancher SansAtout, Couleur;
  std::string ReferenceSha256;  // manifest key reference_sha256, when the manifest is valid
};

// K from the manifest (key `k`) when K is 0, else 20. Throws ErreurEvaluation
// naming the file and line (unreadable line, line count not a multiple of K,
// North-South hands that differ within a pair) in `langue`.
// With a slice, only the pairs whose North-South hands fall in it count (for
// the suit floor, the pair-suits whose fit does), and a floor of fewer than
// MIN_PAIRES_TRANCHE pairs is empty; the tricks are those of the filter's rule.
TResultatPlancher CalculePlancher(const std::string& chemin, Idiome langue, int K = 0, const TFiltre& filtre = {});

// The floor set beside a reference file (FichierPlancher.txt in its folder)
// whose manifest is valid and names the reference's SHA-256; nullopt when
// there is none or it belongs to other deals. `autre`: another place to look
// (the shipped set), empty for none.
// A bad floor file is said in `langue`.
std::optional<TResultatPlancher> PlancherAssocie(const TIdentiteReference& reference, Idiome langue,
                                                 const std::string& autre = "", const TFiltre& filtre = {});

// Fills Plancher and Explique of the rows: variants 1 and 2 the NT floor, 6
// the suit floor, 3-5 none. Explained = (RMSE0² - RMSE²) / (RMSE0² - floor²).
void AppliquePlancher(TTableauPrecision& tableau, const TResultatPlancher& plancher);

}  // namespace korvalo
