#pragma once
// korvalo-cli's command line: one table of the commands and their options,
// read by the data library's option reader.

#include <string>

#include "Bilingue.h"
#include "LigneDeCommande.h"

namespace korvalo {

inline constexpr int SORTIE_DONNEES = 1;
inline constexpr int SORTIE_ARGUMENTS = 2;

// Stops the command with an exit status and a message (stdout for 0, stderr
// otherwise).
struct Arret {
  int statut;
  std::string message;
};

// Refuses the arguments: the message, then the usage in `langue`; exit 2.
[[noreturn]] void RefuseArguments(const std::string& message, Idiome langue);

struct TLigneDeCommande {
  std::string commande;  // empty when none is given
  TArgumentsLus lus;     // --data-dir, --lang and the command's options
  Idiome langue = Idiome::Francais;  // of every text of the command
};

// The command word is the first argument that is neither an option nor an
// option's value. Throws Arret: 2 on the first fault, in the order of the
// arguments; 0 with the usage for --help; every text in `langue`.
TLigneDeCommande LitLigneDeCommande(int argc, char** argv, Idiome langue);

// --lang from the command line (read before anything else, so that every
// message is in it): French unless it says en; an unknown language is
// refused, in the language of the --lang before it.
Idiome ChoisitLangue(int argc, char** argv);

}  // namespace korvalo
