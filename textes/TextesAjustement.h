#pragma once
// The texts of korvalo-cli fit, in the language handed in.

#include "Bilingue.h"

namespace korvalo {

enum class TexteAjustement : int {
  Titre,
  Objectif,
  Donnes,
  Converge,
  PassesEpuisees,
  Arrete,
  EnTeteMesures,
  ObjectifEntrainement,
  RmseSansAtout,
  RmseCouleur,
  ValeurQuestion,
  Seuil,
  MethodeIntervalles,
  EnTeteParametres,
  Echelle,
  Change,
  Duree,
  Enregistre,
  PasEnregistreSansGain,
  PasEnregistreArrete,
  PasEnregistreEchec,
  Progression,
  Comptage,
  SystemeInvalide,
  ValeurInvalide,
  OptionRepetee,
  OptionManquante,
  Nombre
};

// The text in the given language.
const char* TexteDAjustement(TexteAjustement t, Idiome langue);

}  // namespace korvalo
