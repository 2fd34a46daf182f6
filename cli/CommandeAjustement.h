#pragma once
// korvalo-cli fit: Personnel A or B fitted to the deals.

#include <functional>
#include <optional>
#include <string>

#include "Bilingue.h"

namespace korvalo {

// Prepares the data folder as the other commands do (`dossier` from
// --data-dir: parameters read or defaults written, values read) and returns
// its path, ending with a separator.
using PreparationDossier = std::function<std::string(const std::optional<std::string>& dossier)>;

// Runs the command when argv holds `fit`; nullopt otherwise. Returns the
// exit status (2 with the usage on stderr for bad arguments); data errors
// are thrown (ErreurEvaluation, ErreurFichier).
// Every text is in `langue`.
std::optional<int> ExecuteCommandeAjustement(int argc, char** argv, Idiome langue, const PreparationDossier& prepare);

}  // namespace korvalo
