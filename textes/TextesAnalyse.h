#pragma once
// The texts of the analysis reports (scoreboard, thresholds, floor) in the
// current language (LangueAnglaise()).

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

// The text in the current language.
const char* TexteDAnalyse(TexteAnalyse t);

}  // namespace korvalo
