#pragma once
// The texts of slices, declarer rules and make rates, in the language asked.

#include "Bilingue.h"

namespace korvalo {

enum class TexteTranche : int {
  Tranche,
  ToutesObservations,
  Declarant,
  RegleFixe,
  RegleMeilleure,
  RegleNaturelle,
  DansLaTranche,
  PairesDansLaTranche,
  TitreReussites,
  Contrat,
  ParHcp,
  EnTeteReussites,
  AucuneObservation,
  ValeurContrat,
  ValeurDeclarant,
  ValeurPar,
  Nombre
};

const char* TexteDeTranche(TexteTranche t, Idiome langue);

}  // namespace korvalo
