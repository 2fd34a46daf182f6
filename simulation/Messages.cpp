#include "Messages.h"

#include <cstring>

#include "Bilingue.h"

namespace korvalo {

std::string MessageArgumentInconnu(const std::string& argument) {
  return Traduit({.francais = "argument inconnu : ", .anglais = "unknown argument: "}) + argument;
}

std::string MessageValeurManquante(const std::string& option) {
  return Traduit({.francais = "l'option ", .anglais = "the option "}) + option + Traduit({.francais = " attend une valeur", .anglais = " needs a value"});
}

std::string MessageOptionRepetee(const std::string& option) {
  return Traduit({.francais = "l'option ", .anglais = "the option "}) + option + Traduit({.francais = " est donnée deux fois", .anglais = " is given twice"});
}

std::string MessageLangueInconnue(const std::string& langue) {
  return Traduit({.francais = "langue inconnue : ", .anglais = "unknown language: "}) + langue + Traduit({.francais = " (fr ou en)", .anglais = " (fr or en)"});
}

std::string MessageFichierMesure(const std::string& chemin, int donnes) {
  return chemin + DeuxPoints() + std::to_string(donnes) + Traduit({.francais = " donnes", .anglais = " deals"});
}

std::string MessageSortieImpossible(int err) {
  return std::string(Traduit({.francais = "korvalo-cli : impossible d'écrire la sortie standard", .anglais = "korvalo-cli: cannot write the standard output"})) +
         " (" + std::strerror(err) + ")";
}

}  // namespace korvalo
