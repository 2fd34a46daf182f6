#pragma once
// The texts of korvalo-cli fit in the current language (LangueAnglaise()).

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

// The text in the current language.
const char* TexteDAjustement(TexteAjustement t);

}  // namespace korvalo
