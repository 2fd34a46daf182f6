#pragma once
// What a fit delivers on deals it never saw: the table predictor and the
// thresholds X* fitted on fold 1 (odd deals) applied to fold 2 (even deals),
// for the start and the fitted parameters, with paired 95 % intervals of the
// change where the deal is the unit. The observations come from the engine
// itself (ObservationsSysteme), the figures from the analysis library.

#include <optional>
#include <vector>

#include "Ajustement.h"
#include "Compte.h"
#include "LigneReference.h"
#include "Tranche.h"
#include "Statistiques.h"

namespace korvalo {

struct TMesuresTenues {
  std::optional<double> Rmse2, Rmse6;                  // undefined without a prediction
  std::optional<int> Seuil[NB_QUESTIONS_AJUSTEMENT];   // X* of fold 1
  std::optional<double> V[NB_QUESTIONS_AJUSTEMENT];    // fold 2's V(X*) in IMPs per observation
  long N2 = 0, N6 = 0;                                 // fold-2 observations
};

struct TTenue {
  TMesuresTenues Depart, Ajuste;
  TEstimation dRmse2, dRmse6;  // fitted minus start
};

// donnes[d - 1] is deal d; lettre 'A' or 'B'.
// Only the observations of the filter's slice, with the tricks of its rule.
TTenue MesureTenue(const std::vector<TDonneReference>& donnes, char lettre, const TParametresSysteme& depart,
                   const TParametresSysteme& ajuste, const TFiltre& filtre = {});

// The same for a count's start and fitted rules (the engine's count evaluation).
TTenue MesureTenueCompte(const std::vector<TDonneReference>& donnes, const TRegleCompte& depart,
                         const TRegleCompte& ajuste, const TFiltre& filtre = {});

}  // namespace korvalo
