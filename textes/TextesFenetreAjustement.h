#pragma once
// The texts of the fit view's counts: fitting one, making it simpler, saving
// it as a count file. French and English side by side.

#include <string>

#include "Bilingue.h"

namespace korvalo {

enum class TJ : int {
  Simplifier,
  BulleSimplifier,
  EnregistrerCompte,
  BulleEnregistrer,
  TitreSimplification,
  Simplification,   // the progress bar while the simpler counts are measured
  As,
  Roi,
  Dame,
  Valet,
  Dix,
  Oui,
  Non,
  TitreSaisie,
  InviteSaisie,     // %1 the folder, %2 a name that is free
  RefusRadical,     // %1 the name typed
  RefusCompte,      // %1 the stem, %2 the count's name, %3 its file
  RefusLivre,       // %1 the stem
  RefusNomPris,     // %1 the stem, %2 who has that name
  RefusDossier,     // %1 the folder
  Remplacer,        // %1 the file
  RienRemplace,     // %1 the file
  Enregistre,       // %1 the file, %2 the count's name
  EchecEcriture,    // %1 the data layer's message
  NB
};

std::string TexteAjustementFenetre(TJ id, Idiome langue);

}  // namespace korvalo
