#pragma once
// What a fit delivers on deals it never saw: the table predictor and the
// thresholds X* fitted on fold 1 (odd deals) applied to fold 2 (even deals),
// for the start and the fitted parameters, with paired 95 % intervals of the
// change where the deal is the unit.

#include <optional>

#include "Ajustement.h"

namespace korvalo {

struct TMesuresTenues {
  std::optional<double> Rmse2, Rmse6;          // undefined without observations
  int Seuil[NB_QUESTIONS] = {};                // X* of fold 1
  std::optional<double> V[NB_QUESTIONS];       // fold 2's V(X*) in IMPs per observation
  long N2 = 0, N6 = 0;                         // fold-2 observations
};

// A difference with its 95 % interval (normal approximation over per-deal
// sums, delta method); empty when undefined.
struct TDifference {
  std::optional<double> Valeur, Bas, Haut;
};

struct TTenue {
  TMesuresTenues Depart, Ajuste;
  TDifference dRmse2, dRmse6;  // fitted minus start
};

// pli1 holds the deals of fold 1, pli2 those of fold 2.
TTenue MesureTenue(const TDonnesComptees& pli1, const TDonnesComptees& pli2, const TParametresSysteme& depart,
                   const TParametresSysteme& ajuste);

}  // namespace korvalo
