#pragma once
// korvalo-cli fit: Personnel A or B fitted to the deals.

#include <functional>
#include <optional>
#include <string>

#include "OptionsCli.h"

namespace korvalo {

// Prepares the data folder as the other commands do (`dossier` from
// --data-dir: parameters read or defaults written, values read) and returns
// its path, ending with a separator.
using PreparationDossier = std::function<std::string(const std::optional<std::string>& dossier)>;

// Runs `fit`. Returns the exit status; bad arguments throw Arret, data
// errors ErreurEvaluation or ErreurFichier.
int ExecuteCommandeAjustement(const TLigneDeCommande& ligne, const PreparationDossier& prepare);

}  // namespace korvalo
