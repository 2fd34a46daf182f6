#pragma once
// The data folder: its three files, loading them at start under a policy,
// saving and reloading. The window and korvalo-cli call these and only show
// the messages and choose their exit codes.

#include <functional>
#include <optional>
#include <string>

#include "Emplacements.h"
#include "FichierParametres.h"
#include "FichierValeurs.h"

namespace korvalo {

// The files of a data folder (dossier ends with a separator).
std::string CheminParametres(const std::string& dossier);
std::string CheminValeurs(const std::string& dossier);
std::string CheminReference(const std::string& dossier);
// The user's count files (Comptes/, created empty at the first ChargeDonnees); ends with a separator.
std::string CheminComptes(const std::string& dossier);

// What to do with a data file that exists but cannot be read.
enum class PolitiqueChargement {
  DefautsEtAvis,  // the window: the defaults (no values), the file kept to be set aside at the next save
  Arret,          // korvalo-cli: throw before any file is written
};

// What a load found, for the caller to say.
struct TChargement {
  std::optional<ErreurFichier> parametresIllisibles, valeursIllisibles;
  bool parametresCoupes = false, valeursCoupees = false;  // the last line has no line end
  bool parametresParDefautEcrits = false;                 // first start: the defaults were written
  // An unreadable file to set aside before the next save replaces it.
  bool parametresAMettreDeCote = false, valeursAMettreDeCote = false;
};

// At start: removes dead writers' temporary files; creates Comptes/ when missing; reads the parameters file
// into parametres (the defaults when it is missing, then written), the values
// file into valeurs when present (all "not evaluated" otherwise). The shipped
// deals are InstalleFichierReference's (Emplacements.h). A file that is not a regular file (a FIFO, a device, a dangling link) is an
// unreadable file, never read nor written over. Under Arret the first
// unreadable file throws ErreurFichier before anything is written. The
// defaults are written with the caller's decimal separator (the window asks
// Qt for the system's, korvalo-cli reads the locale variables).
TChargement ChargeDonnees(const std::string& dossier, PolitiqueChargement politique, TParametres& parametres,
                          TValeurs& valeurs, char separateur);

// Called when an unreadable file has been set aside (its old path and the new one).
using AvisMiseDeCote = std::function<void(const std::string& ancien, const std::string& nouveau)>;

// Saves both files under the folder's lock, so that saves of several
// programs take turns: the parameters as given; the values file is read again
// under the lock and only system `systemeEvalue` (1..6; 0 none) takes the
// given values, so that another program's saved run is kept. valeurs is then
// what was written. An unreadable file flagged in chargement is first set
// aside (avis is told) and its flag cleared. Throws ErreurFichier.
void EnregistreDonnees(const std::string& dossier, const TParametres& parametres, TValeurs& valeurs,
                       int systemeEvalue, char separateur, TChargement& chargement,
                       const AvisMiseDeCote& avis = {});

// Reads both files again, each on its own: a failure keeps what is in memory
// for that file and is returned (parameters first). A missing values file
// means no system is evaluated.
struct TRelecture {
  std::optional<ErreurFichier> parametres, valeurs;
};
TRelecture RelitDonnees(const std::string& dossier, TParametres& parametres, TValeurs& valeurs);

}  // namespace korvalo
