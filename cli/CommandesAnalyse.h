#pragma once
// korvalo-cli's analysis commands: scoreboard, thresholds, floor.

#include <functional>
#include <optional>
#include <string>

#include "Bilingue.h"

namespace korvalo {

// Prepares the data folder as the other commands do (`dossier` from
// --data-dir) and returns the path of the reference file.
using PreparationDonnees = std::function<std::string(const std::optional<std::string>& dossier)>;

// Runs the command when argv holds an analysis command; nullopt otherwise.
// Returns the exit status (2 with the usage on stderr for bad arguments);
// data errors are thrown (ErreurEvaluation, ErreurFichier).
// Every text is in `langue`.
std::optional<int> ExecuteCommandeAnalyse(int argc, char** argv, Idiome langue, const PreparationDonnees& prepare);

}  // namespace korvalo
