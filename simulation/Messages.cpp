/*
 * Builds korvalo-cli's messages. Each fixed piece is a French and English pair chosen by Traduit
 * for the given language. The caller's argument, option, word or path is inserted unchanged.
 */
#include "Messages.h"

#include <cstring>

#include "Bilingue.h"

namespace korvalo {

std::string MessageArgumentInconnu(const std::string& argument, Idiome langue) {
  return Traduit({.francais = "argument inconnu : ", .anglais = "unknown argument: "}, langue) + argument;
}

std::string MessageValeurManquante(const std::string& option, Idiome langue) {
  return Traduit({.francais = "l'option ", .anglais = "the option "}, langue) + option + Traduit({.francais = " attend une valeur", .anglais = " needs a value"}, langue);
}

std::string MessageOptionRepetee(const std::string& option, Idiome langue) {
  return Traduit({.francais = "l'option ", .anglais = "the option "}, langue) + option + Traduit({.francais = " est donnée deux fois", .anglais = " is given twice"}, langue);
}

std::string MessageLangueInconnue(const std::string& mot, Idiome langue) {
  return Traduit({.francais = "langue inconnue : ", .anglais = "unknown language: "}, langue) + mot + Traduit({.francais = " (fr ou en)", .anglais = " (fr or en)"}, langue);
}

std::string MessageFichierMesure(const std::string& chemin, int donnes, Idiome langue) {
  return chemin + DeuxPoints(langue) + std::to_string(donnes) + Traduit({.francais = " donnes", .anglais = " deals"}, langue);
}

// The errno text comes from strerror rather than Traduit, so it follows the C library's locale
// rather than langue.
std::string MessageSortieImpossible(int err, Idiome langue) {
  return std::string(Traduit({.francais = "korvalo-cli : impossible d'écrire la sortie standard", .anglais = "korvalo-cli: cannot write the standard output"}, langue)) +
         " (" + std::strerror(err) + ")";
}

}  // namespace korvalo
