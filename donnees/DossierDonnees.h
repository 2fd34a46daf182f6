#pragma once
// The data folder: its three files, loading them at start under a policy,
// saving and reloading. The window and korvalo-cli call these and only show
// the messages and choose their exit codes.

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Bilingue.h"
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
  // The blocks as the file held them when this program last read or wrote
  // it: a save replaces only the blocks that differ from these, so that
  // another program's saved blocks are kept. Unknown (the defaults after an
  // unreadable file, or nothing read): a save writes every block.
  TParametres parametresLus{};
  bool parametresLusConnus = false;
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

// A block this program changed that another program also changed, to other
// values, since this one read the file.
struct TConflitParametres {
  int systeme = 0;  // 1..3
  TParametresSysteme fichier, demande;  // the file's block now, this program's
};
// Asked for each conflict: true keeps this program's block, false the file's.
using ChoixConflit = std::function<bool(const TConflitParametres& conflit)>;

// A save refused for conflicts (no ChoixConflit given): nothing was written
// into the parameters or values file; the parameters this program would
// have written are in `cote` (the parameters file + ".conflit").
class ErreurConflitParametres : public std::runtime_error {
 public:
  ErreurConflitParametres(std::vector<int> systemes, std::string fichier, std::string cote);
  std::vector<int> systemes;  // 1..3
  std::string fichier, cote;
};

inline constexpr const char* SUFFIXE_CONFLIT = ".conflit";

// The refusal in `langue`, naming each block and the side file.
std::string MessageConflitParametres(const ErreurConflitParametres& e, Idiome langue);
// A block by its number and system name: "2 (Personnel A)".
std::string NomBlocParametres(int systeme);

// Saves the parameters file under the folder's lock (taken by the caller):
// the file is read again and only the blocks of parametres that differ from
// chargement.parametresLus replace its own; a block another program changed
// meanwhile to other values is a conflict, settled by `choix` or, without
// it, refused (ErreurConflitParametres). parametres and
// chargement.parametresLus are then what was written. With `copieAvant`, the
// file's bytes as read under the lock are first kept there. The file is read
// through the data library (a regular file of at most TAILLE_MAX_PARAMETRES
// bytes); when it cannot be read, it is set aside (avis is told) and every
// block written. Throws ErreurFichier.
void EnregistreParametresSousVerrou(const std::string& dossier, TParametres& parametres, char separateur,
                                    TChargement& chargement, const AvisMiseDeCote& avis = {},
                                    const ChoixConflit& choix = {}, const std::string& copieAvant = {});

// Saves both files under the folder's lock, so that saves of several
// programs take turns: the parameters as EnregistreParametresSousVerrou does
// (on a refused conflict nothing is written); the values file is read again
// under the lock and only system `systemeEvalue` (1..6; 0 none) takes the
// given values, so that another program's saved run is kept. valeurs is then
// what was written. An unreadable file flagged in chargement is first set
// aside (avis is told) and its flag cleared. Throws ErreurFichier.
void EnregistreDonnees(const std::string& dossier, TParametres& parametres, TValeurs& valeurs,
                       int systemeEvalue, char separateur, TChargement& chargement,
                       const AvisMiseDeCote& avis = {}, const ChoixConflit& choix = {});

// Reads both files again, each on its own: a failure keeps what is in memory
// for that file and is returned (parameters first). A missing values file
// means no system is evaluated.
// With chargement, the parameters read become its parametresLus.
struct TRelecture {
  std::optional<ErreurFichier> parametres, valeurs;
};
TRelecture RelitDonnees(const std::string& dossier, TParametres& parametres, TValeurs& valeurs,
                        TChargement* chargement = nullptr);

}  // namespace korvalo
