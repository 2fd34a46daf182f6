#pragma once
// The window's and korvalo-cli's values of the six systems, and the new
// values of the last run; the file is the data library's (FichierValeurs.h).

#include <string>

#include "FichierValeurs.h"

namespace korvalo {

// Index = system number 1..6; element 0 unused.
extern TValeursSysteme ValeursSystemes[7];
extern TValeursSysteme NouvellesValeurs;
extern int SystemeEvalue;  // 0 before the first complete run

// Copies NouvellesValeurs into ValeursSystemes[SystemeEvalue] (nothing when
// no run has completed).
void AdopteNouvellesValeurs();

// Writes ValeursSystemes atomically. Throws ErreurFichier.
void EnregistrerValeursDesComptesDePoints(const std::string& chemin, char separateur);

// Reads the file into ValeursSystemes, partly on error (the values before the
// bad line are in place). Throws ErreurFichier.
void LireValeursDesComptesDePoints(const std::string& chemin);

// Reads the file into a copy and replaces ValeursSystemes only when the whole
// file was read: on error what is in memory is kept. Throws ErreurFichier.
void RelireValeursDesComptesDePoints(const std::string& chemin);

}  // namespace korvalo
