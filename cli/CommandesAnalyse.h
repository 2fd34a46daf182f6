#pragma once
// korvalo-cli's analysis commands: scoreboard, thresholds, floor.

#include <functional>
#include <optional>
#include <string>

#include "OptionsCli.h"

namespace korvalo {

struct TSession;

// Prepares the data folder as the other commands do (`dossier` from
// --data-dir), loads its files into the session and returns the path of the
// reference file.
using PreparationDonnees = std::function<std::string(const std::optional<std::string>& dossier, TSession& session)>;

// Runs the command when it is an analysis command; nullopt otherwise.
// Returns the exit status; bad arguments throw Arret, data errors
// ErreurEvaluation or ErreurFichier.
std::optional<int> ExecuteCommandeAnalyse(const TLigneDeCommande& ligne, const PreparationDonnees& prepare);

}  // namespace korvalo
