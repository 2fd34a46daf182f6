#pragma once
// The parameters file ParametresDesComptesDePoints.txt: for each of the three
// parametric systems its honour scale ("M" or "Z") then its 25 parameters,
// one a line (78 lines).

#include <string>
#include <vector>

#include "FichierTexte.h"
#include "Parametres.h"

namespace korvalo {

inline constexpr const char* NOM_FICHIER_PARAMETRES = "ParametresDesComptesDePoints.txt";

// Records 1..3; element 0 unused.
using TParametres = TParametresSysteme[NB_SYSTEMES_PARAMETRIQUES + 1];

// The 78 lines, numbers with the given decimal separator; a scale other than
// 'M' is written "Z" (Zar Petkov).
std::vector<std::string> LignesParametres(const TParametres& parametres, char separateur);

// The same block: the same scale and the same 25 numbers (values, not their
// text: "0,5" and "0.5" are one value, so are -0 and 0).
bool MemesParametres(const TParametresSysteme& a, const TParametresSysteme& b);

// Writes the file atomically. Throws ErreurFichier.
void EcritParametres(const std::string& chemin, const TParametres& parametres, char separateur);

// Reads the file into parametres; accepts "." and "," as decimal separator.
// Throws ErreurFichier naming the line and the text found; the records read
// before the bad line keep their new values. A scale line must be exactly
// "M" or "Z" (after a UTF-8 mark at the start of the file); a value that is
// not finite or of magnitude above 1000 is malformed. Lines the line reader
// refuses (NUL bytes, overlong, CR-only ends), a file over
// TAILLE_MAX_PARAMETRES bytes or not a regular file, and text after line 78
// reject the file before any record changes. True when the last line has no
// line end (the file may have been cut).
bool LitParametres(const std::string& chemin, TParametres& parametres);

// The same on a front end's records; a temporary file left by a killed save
// is removed first.
void EnregistrerParametresDesComptesDePoints(const std::string& chemin, char separateur, const TParametres& parametres);
void LireParametresDesComptesDePoints(const std::string& chemin, TParametres& parametres);

}  // namespace korvalo
