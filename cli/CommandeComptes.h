#pragma once
// korvalo-cli's counts: `counts` lists every count found, and --counts
// STEM|FILE[,...]|all picks the counts that scoreboard, thresholds and hands
// judge beside the systems. Their texts are in the language given.

#include <string>
#include <vector>

#include "Emplacements.h"
#include "FichierCompte.h"
#include "Observations.h"

namespace korvalo {

struct TComptesDemandes {
  std::vector<TRegleCompte> Regles;  // in the order asked: count i is coded 'a' + i
  std::vector<TNomCompte> Noms;
  std::vector<TCompte> Comptes;
};

// The counts of a --counts value (or of `option`'s), from the shipped counts
// and the data folder's Comptes/ (dossierDonnees ends with a separator).
// Throws Arret: 2 for an unknown stem (with the stems found, naming
// `option`), 1 for a refused file. A user count that takes a shipped one's
// place is said on stderr.
TComptesDemandes ComptesDemandes(const std::string& valeur, const std::string& dossierDonnees, Idiome langue,
                                 const char* option = "--counts");

// `korvalo-cli counts`: every count found (stem, names, source, file), then
// every refused file with its reason.
std::vector<std::string> ListeComptes(const std::string& dossierDonnees, Idiome langue);

}  // namespace korvalo
