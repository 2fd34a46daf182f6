#pragma once
// korvalo-cli fit: Personnel A or B fitted to the deals.

#include <functional>
#include <optional>
#include <string>

#include "DossierDonnees.h"
#include "OptionsCli.h"

namespace korvalo {

struct TSession;

// Prepares the data folder as the other commands do (`dossier` from
// --data-dir: parameters read or defaults written, values read, into the
// session) and returns its path, ending with a separator, and what the load
// found (the blocks read, against which a save is merged).
struct TDossierPrepare {
  std::string dossier;
  TChargement chargement;
};
using PreparationDossier =
    std::function<TDossierPrepare(const std::optional<std::string>& dossier, TSession& session)>;

// Runs `fit`. Returns the exit status (1 when --write could not write,
// after the report; 130 when stopped by Ctrl-C); bad arguments throw Arret,
// data errors ErreurEvaluation or ErreurFichier.
int ExecuteCommandeAjustement(const TLigneDeCommande& ligne, const PreparationDossier& prepare);

}  // namespace korvalo
