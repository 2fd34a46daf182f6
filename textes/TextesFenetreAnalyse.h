#pragma once
// The texts of the analysis window, English and French side by side; the
// window asks for each one in the language of the main window.

#include <string>

#include "Bilingue.h"

namespace korvalo {

enum class TA : int {
  BoutonEntree,       // the entry control on the main window
  TitreFenetre,
  OngletClassement,
  OngletCourbes,
  OngletSeuils,
  OngletDonnes,
  OngletAjustement,
  Donnes,             // label of the deal-count chooser
  Toutes,             // the chooser's "every line"
  Lancer,
  Annuler,
  EnCours,            // progress text, %1 done of %2
  Annule,
  AucunResultat,
  Perime,
  Identite,           // "Deals: " before the identity of the reference set
  Variante,
  Systeme,
  Systemes,
  ExporterPng,
  ExporterSvg,
  ExporterCsv,
  EcritureImpossible, // %1 path, %2 reason
  Ecrit,              // %1 path
  AxePoints,
  AxeLevees,
  AxeImps,
  AxePointsTotaux,
  AxeRmse,
  Plancher,
  Intervalle95,
  Comparaisons,
  Meilleur,
  Moins,
  Indistinct,
  LeveesMoyennes,
  PartAuMoins,        // share making at least %1 tricks
  AuMoins,            // label of the n chooser
  Effectif,
  Question,
  Vulnerabilite,
  NonVulnerable,
  Vulnerable,
  EnImps,
  EnPoints,
  SeuilOptimal,
  ImpsParDonne,
  GrandesErreurs,
  Donne,
  Prevision,
  Levees,
  Erreur,
  Nord,
  Est,
  Sud,
  Ouest,
  Hcp,
  PointsSysteme,
  TableDoubleMort,
  SansAtout,
  Observation,
  Personnel,
  Objectif,
  Ajuster,
  Appliquer,
  Depart,
  Ajuste,
  Parametre,
  AjustementIndisponible,
  AnalyseIndisponible,
  ErreurCalcul,       // %1 the reason
  TitreRmse,          // %1 the variant
  AxePart,
  BulleMoyenne,       // %1 system, %2 points, %3 mean, %4 sd, %5 count
  BullePart,          // %1 system, %2 points, %3 made, %4 count, %5 n, %6 percent
  Camp,
  NordSud,
  EstOuest,
  AxeSeuil,
  ObjectifLesDeux,
  ObjectifSansAtout,
  ObjectifCouleur,
  ObjectifImps,
  Echelle,
  RmseSansAtout,
  RmseCouleur,
  TitreTenue,
  PasseAjustement,    // %1 pass, %2 objective
  AjustementSansDonnes,
  TexteObservation,   // %1 variant, %2 side, %3 points, %4 prediction, %5 tricks, %6 error; the tricks follow their word, so 1 needs no plural of its own
  NB
};

// The text in the given language.
std::string TexteFenetre(TA id, Idiome langue);

}  // namespace korvalo
