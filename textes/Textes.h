#pragma once
// The language-dependent texts of the workbench: one constant table per
// language, chosen by whoever holds the language (the window, korvalo-cli)
// and handed down. Qt-free: the window, the reports and korvalo-cli read the
// same tables.

#include "Bilingue.h"

namespace korvalo {

inline constexpr int NB_TEXTES = 94;

// Every language-dependent text of one language; "" where a number is unused.
struct TTextes {
  // Entries 1..25 are the parameter labels; the others are used by name below.
  const char* Numeros[NB_TEXTES + 1];
  const char* Titre;
  const char* Bulles[26];
  const char* AvisMiseAJour;
  const char* FinTelechargement;
  const char* FermezProgramme;
  const char* LancezInstallation;

  constexpr const char* operator[](int numero) const { return Numeros[numero]; }
};

// Numbers of the named entries of Textes. 26..31, 48, 51..58, 60, 81, 82,
// 85..92 are fixed; the report and run texts take numbers left unused.
enum NumeroTexte : int {
  TitreGrille = 26,
  TitreSEF = 27,
  TitrePersonnelA = 28,
  TitrePersonnelB = 29,
  EchelleMilton = 30,
  EchellePetkov = 31,
  TitreAffichage = 32,
  InviteSystemeAffichage = 33,
  SystemeNonEvalue = 34,
  AvisComparaison = 35,
  ValeursDuSysteme = 36,
  CalculeesSur = 37,
  DonnesAleatoires = 38,
  QuatreLignesAtout = 39,
  EnTeteTroisGroupes = 40,
  TitreMoyennesPoints = 41,
  TitreMoyennesLevees = 42,
  TexteRetour = 48,
  TexteBouton51 = 51,  // 51..58: the captions of SpeedButton1..8
  AvisModification = 60,
  LibelleVariante1 = 61,  // 61..66: LibelleVariante 1..6
  TitreEvaluation = 67,
  InviteSystemeEvaluation = 68,
  ValeurIncorrecte = 69,
  ExplicationEncheres1 = 70,  // 70..74: the five explanation lines of the overbid table
  QuestionSauvegarde = 81,
  SuiteSauvegarde = 82,
  EnTeteEncheres = 85,
  TitreMineures = 86,
  EnTeteColonnesEncheres = 87,
  DePalier = 88,
  APalier = 89,
  TitreMajeures = 90,
  TitreSansAtout = 91,
  PremierRetour = 92,
};

// The texts of a language.
const TTextes& TextesDe(Idiome langue);
// Every text empty: the window's texts until its first change of language.
const TTextes& TextesVides();

}  // namespace korvalo
