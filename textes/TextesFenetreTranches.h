#pragma once
// The texts of the analysis window's slice bar and of its "Make rates" view,
// French and English side by side.

#include <string>

#include "Bilingue.h"

namespace korvalo {

enum class TT : int {
  OngletReussites,
  EtiquetteTranche,
  BulleTexteTranche,
  Hcp,
  Ecart,
  Forme,
  Fit,
  Denomination,
  FitMajeur,
  Controles,
  BulleHcp,
  BulleEcart,
  BulleForme,
  BulleFit,
  BulleDenomination,
  BulleFitMajeur,
  BulleControles,
  Quelconque,      // a chooser's "no condition"
  Equilibree,
  SemiEquilibree,
  Desequilibree,
  Majeure,
  Mineure,
  SansAtout,
  Oui,
  Non,
  Plage,           // the empty range field's hint
  EtiquetteDeclarant,
  Fixe,
  Meilleur,
  Naturel,
  TrancheRefusee,  // %1: the library's message
  TrancheVide,     // %1 slice, %2 rule
  IdentiteTranche, // %1 slice, %2 rule, %3 deals, %4 observations of variants 1 to 6
  Contrat,
  ParHcp,
  CourbeHcp,       // the name of the curve by the side's HCP
  TitreReussites,  // %1 contract, %2 variant code
  AxePartFaits,
  AxeHcp,
  BulleReussite,   // %1 curve, %2 points, %3 made, %4 n, %5 share, %6 low, %7 high
  BulleGraphique,
  BandeWilson,
  ReponseReussites,  // %1 contract, %2 the list
  ReponsePoint,      // %1 curve, %2 points, %3 share, %4 low, %5 high, %6 n
  ReponseJamais,     // %1 curve
  ReponseAucune,     // %1 contract
  NB
};

std::string TexteTranches(TT id, Idiome langue);

}  // namespace korvalo
