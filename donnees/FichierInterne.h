#pragma once
// Shared by the two halves of Fichier.h: FichierCommun.cpp holds what does
// not depend on the system; Fichier.cpp (POSIX) and FichierWindows.cpp each
// give it the few calls that do.

#include <string>

#include "Fichier.h"

namespace korvalo::fichier {

[[noreturn]] void Echec(ErreurFichier::Genre genre, const std::string& chemin, const std::string& quoi, int err);
[[noreturn]] void EchecEcriture(const std::string& chemin, const std::string& quoi, int err);

// The process id a temporary file's name carries after the name of the file it
// replaces ("<nom>.<pid>.<six characters>.korvalo-tmp"), given what follows that
// name's dot; 0 for the fixed names of earlier versions, whose writers are gone.
long PidDuTemporaire(const std::string& reste);
bool EstTemporaire(const std::string& nom);

// By the system:
std::string Dossier(const std::string& chemin);  // the folder holding chemin
std::string Nom(const std::string& chemin);      // its last component
bool ProcessusVivant(long pid);

}  // namespace korvalo::fichier
