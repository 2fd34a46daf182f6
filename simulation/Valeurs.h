#pragma once
// The values of the six systems in a front end's hands, and the new values of
// the last run; the file is the data library's (FichierValeurs.h).

#include <string>

#include "FichierValeurs.h"

namespace korvalo {

// Copies nouvelles into valeurs[systeme] (nothing when systeme is not 1..6:
// no run has completed).
void AdopteNouvellesValeurs(TValeurs& valeurs, const TValeursSysteme& nouvelles, int systeme);

// Writes the values atomically. Throws ErreurFichier.
void EnregistrerValeursDesComptesDePoints(const std::string& chemin, char separateur, const TValeurs& valeurs);

// Reads the file into valeurs, partly on error (the values before the bad
// line are in place). Throws ErreurFichier.
void LireValeursDesComptesDePoints(const std::string& chemin, TValeurs& valeurs);

// Reads the file into a copy and replaces valeurs only when the whole file
// was read: on error what is in memory is kept. Throws ErreurFichier.
void RelireValeursDesComptesDePoints(const std::string& chemin, TValeurs& valeurs);

}  // namespace korvalo
