#pragma once
// The texts of the analysis reports (scoreboard, thresholds, floor), in the
// language handed in.

#include "Bilingue.h"

namespace korvalo {

enum class TexteAnalyse : int {
  Fichier,
  Empreinte,
  Lignes,
  LignesUtilisees,
  Manifeste,
  ManifesteAbsent,
  ManifestePerime,
  DonnesRepetees,
  AvisDonnesRepetees,
  TitrePrecision,
  Variante,
  EnTetePrecision,
  PairesPrecision,
  EnTetePaires,
  MethodeIntervalles,
  VerdictMieux,
  VerdictMoins,
  VerdictAucun,
  TitreSeuils,
  Question,
  NonVulnerable,
  Vulnerable,
  EnTeteSeuils,
  PairesSeuils,
  MethodeSeuils,
  TitrePlancher,
  EnTetePlancher,
  ValeurOption,
  Ligne,
  PlancherNonMultiple,
  PlancherMainsNordSud,
  Plancher,
  Explique,
  EnTetePrecisionPlancher,
  PlancherAbsent,
  Nombre
};

// The text in the given language.
const char* TexteDAnalyse(TexteAnalyse t, Idiome langue);

}  // namespace korvalo
