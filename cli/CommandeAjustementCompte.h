#pragma once
// korvalo-cli fit --count: a count's honour points and slots fitted to the
// deals, --simplify its simpler forms, --output the result as a count file.

#include "CommandeAjustement.h"
#include "LigneDeCommande.h"

namespace korvalo {

// Runs `fit --count`. Returns the exit status (1 when --output could not be
// written, after the report; 130 when stopped by Ctrl-C); bad arguments
// throw Arret (2, the culprit named), data errors ErreurEvaluation,
// ErreurFichier or Arret (1).
int ExecuteAjustementCompte(const TArgumentsLus& lus, const PreparationDossier& prepare, Idiome langue);

}  // namespace korvalo
