#pragma once
// korvalo-cli fit: Personnel A or B fitted to the deals.

#include <functional>
#include <optional>
#include <string>

#include "DossierDonnees.h"

namespace korvalo {

// Prepares the data folder as the other commands do (`dossier` from
// --data-dir: parameters read or defaults written, values read) and returns
// its path, ending with a separator, and what the load found (the blocks
// read, against which a save is merged).
struct TDossierPrepare {
  std::string dossier;
  TChargement chargement;
};
using PreparationDossier = std::function<TDossierPrepare(const std::optional<std::string>& dossier)>;

// Runs the command when argv holds `fit`; nullopt otherwise. Returns the
// exit status (2 with the usage on stderr for bad arguments; 1 when --write
// could not write, after the report; 130 when stopped by Ctrl-C); data
// errors are thrown (ErreurEvaluation, ErreurFichier).
std::optional<int> ExecuteCommandeAjustement(int argc, char** argv, const PreparationDossier& prepare);

}  // namespace korvalo
