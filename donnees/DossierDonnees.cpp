/*
 * Loads, saves and rereads the data folder's parameters and values files, keeping in TChargement
 * what a load found and the parameter blocks last read or written. ChargeDonnees fills that state
 * at start. EnregistreDonnees takes the folder lock and saves the parameters, then the values,
 * merging each with what other programs saved meanwhile: only the parameter blocks this program
 * changed and only the evaluated system's values replace the file's. A file flagged unreadable at
 * load is set aside at the first save. RelitDonnees refreshes memory and, when given one, the
 * TChargement's saved blocks.
 */
#include "DossierDonnees.h"

#include "Bilingue.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include "FichierCompte.h"

namespace korvalo {

namespace {

// Holds a whole TValeurs, so the file's values can be read into a separate heap copy instead of
// the caller's.
struct CopieValeurs {
  TValeurs v;
};

}  // namespace

// Each name is appended directly, so dossier must already end with a separator; CheminComptes adds
// a final slash.
std::string CheminParametres(const std::string& dossier) { return dossier + NOM_FICHIER_PARAMETRES; }
std::string CheminValeurs(const std::string& dossier) { return dossier + NOM_FICHIER_VALEURS; }
std::string CheminReference(const std::string& dossier) { return dossier + NOM_FICHIER_REFERENCE; }
std::string CheminComptes(const std::string& dossier) { return dossier + NOM_DOSSIER_COMPTES + "/"; }

TChargement ChargeDonnees(const std::string& dossier, PolitiqueChargement politique, TParametres& parametres,
                          TValeurs& valeurs, char separateur) {
  TChargement c;
  const std::string cp = CheminParametres(dossier), cv = CheminValeurs(dossier);
  SupprimeTemporairesPerimes(dossier);
  // The user's counts: an empty folder at first start, for the player to fill.
  // Without it nothing is lost (no user count), so a failure is not an error.
  std::error_code ec;
  // The error_code form keeps an existing folder, or a failure, from throwing.
  std::filesystem::create_directory(CheminComptes(dossier), ec);

  // Taken once and reused after the values are read, so the defaults are written only when the
  // file was missing at this point.
  const EtatChemin etatParametres = EtatDe(cp);
  if (etatParametres == EtatChemin::Absent) {
    ParametresParDefaut(parametres);
  } else {
    try {
      // Never half a file: the records change only when the whole file was read.
      TParametres lus;
      // lus starts as a copy of the current records; parametres is overwritten only after
      // LitParametres returns, so a throw leaves it as it was.
      std::copy(std::begin(parametres), std::end(parametres), std::begin(lus));
      c.parametresCoupes = LitParametres(cp, lus);
      std::copy(std::begin(lus), std::end(lus), std::begin(parametres));
      std::copy(std::begin(lus), std::end(lus), std::begin(c.parametresLus));
      c.parametresLusConnus = true;
    } catch (const ErreurFichier& e) {
      // Under Arret the error leaves before the defaults are written below, so no data file has
      // been written.
      if (politique == PolitiqueChargement::Arret) throw;
      ParametresParDefaut(parametres);
      c.parametresIllisibles = e;
      // Only a regular file is kept aside; anything else stays and refuses the save.
      c.parametresAMettreDeCote = etatParametres == EtatChemin::Ordinaire;
    }
  }

  if (EtatDe(cv) == EtatChemin::Absent) {
    for (auto& v : valeurs) v = TValeursSysteme{};
  } else {
    try {
      // Read straight into valeurs; on failure the catch below resets every system.
      c.valeursCoupees = LitValeurs(cv, valeurs);
    } catch (const ErreurFichier& e) {
      if (politique == PolitiqueChargement::Arret) throw;
      for (auto& v : valeurs) v = TValeursSysteme{};
      c.valeursIllisibles = e;
      c.valeursAMettreDeCote = EtatDe(cv) == EtatChemin::Ordinaire;
    }
  }

  // Written last, so that an unreadable values file stops korvalo-cli before any write.
  if (etatParametres == EtatChemin::Absent) {
    EcritParametres(cp, parametres, separateur);
    c.parametresParDefautEcrits = true;
    // The written defaults count as read, so the first save can tell this program's changes from
    // another program's.
    std::copy(std::begin(parametres), std::end(parametres), std::begin(c.parametresLus));
    c.parametresLusConnus = true;
  }
  return c;
}

namespace {

// The first save over a file that could not be read at start keeps the old one under another name.
void MetDeCote(bool& aMettreDeCote, const std::string& chemin, const AvisMiseDeCote& avis) {
  // The flag is cleared even when the path is no longer a regular file, so setting aside is tried
  // at most once per load.
  if (!aMettreDeCote) return;
  if (EtatDe(chemin) == EtatChemin::Ordinaire) {
    const std::string nouveau = MetDeCoteFichierIllisible(chemin);
    if (avis) avis(chemin, nouveau);
  }
  aMettreDeCote = false;
}

std::string DecritConflit(const std::vector<int>& systemes, const std::string& fichier, const std::string& cote) {
  std::string blocs;
  // Joins the numbers with commas: systems {1, 3} give "1, 3".
  for (int s : systemes) blocs += (blocs.empty() ? "" : ", ") + std::to_string(s);
  return fichier + ": block " + blocs + " changed by another program since this one read it; not saved, this " +
         "program's parameters are in " + cote;
}

}  // namespace

ErreurConflitParametres::ErreurConflitParametres(std::vector<int> s, std::string f, std::string c)
    : std::runtime_error(DecritConflit(s, f, c)), systemes(std::move(s)), fichier(std::move(f)), cote(std::move(c)) {}

std::string NomBlocParametres(int systeme) {
  static const char* const noms[] = {"", "SEF", "Personnel A", "Personnel B"};
  // Only 1 to 3 have a name: 2 gives "2 (Personnel A)", while 5 gives "5 (?)".
  return std::to_string(systeme) + " (" + (systeme >= 1 && systeme <= 3 ? noms[systeme] : "?") + ")";
}

std::string MessageConflitParametres(const ErreurConflitParametres& e, Idiome langue) {
  std::string blocs;
  for (int s : e.systemes) blocs += (blocs.empty() ? "" : ", ") + NomBlocParametres(s);
  const Bilingue un = {.francais = "%1 : le bloc %2 a été changé par un autre programme depuis que celui-ci l'a "
                                   "lu ; rien n'est enregistré, les paramètres de ce programme sont dans %3.",
                       .anglais = "%1: block %2 was changed by another program since this one read it; nothing "
                                  "is saved, this program's parameters are in %3."};
  const Bilingue plusieurs = {.francais = "%1 : les blocs %2 ont été changés par un autre programme depuis que "
                                          "celui-ci les a lus ; rien n'est enregistré, les paramètres de ce "
                                          "programme sont dans %3.",
                              .anglais = "%1: blocks %2 were changed by another program since this one read them; "
                                         "nothing is saved, this program's parameters are in %3."};
  // The singular text is used for exactly one block; the list follows the placeholders: %1 the
  // file, %2 the blocks, %3 the side file.
  return Insere(Traduit(e.systemes.size() == 1 ? un : plusieurs, langue),
                {e.fichier, blocs, e.cote});
}

void EnregistreParametresSousVerrou(const std::string& dossier, TParametres& parametres, char separateur,
                                    TChargement& chargement, const AvisMiseDeCote& avis, const ChoixConflit& choix,
                                    const std::string& copieAvant) {
  const std::string cp = CheminParametres(dossier);
  // Done first, so a file unreadable at load is moved out of the way before the read below.
  MetDeCote(chargement.parametresAMettreDeCote, cp, avis);
  TParametres ecrits;
  // ecrits starts as this program's blocks; the merge below swaps in the file's where this program
  // made no change.
  std::copy(std::begin(parametres), std::end(parametres), std::begin(ecrits));
  std::string avant;
  bool lu = false;
  std::vector<TConflitParametres> conflits;
  // A FIFO, a device or a dangling link there is refused, never read nor written over.
  if (const EtatChemin etat = EtatDe(cp); etat == EtatChemin::PasOrdinaire || etat == EtatChemin::LienCasse)
    TFichier::OuvreLecture(cp);
  // An absent file is not read: lu stays false, there are no conflicts and every block of
  // parametres is written.
  if (EtatDe(cp) == EtatChemin::Ordinaire) {
    try {
      // The raw bytes are kept only when a copy is asked for; they are read under the same lock as
      // the parsed blocks.
      if (!copieAvant.empty()) avant = TFichier::OuvreLecture(cp).LitTout(TAILLE_MAX_PARAMETRES);
      TParametres actuels;
      std::copy(std::begin(parametres), std::end(parametres), std::begin(actuels));
      LitParametres(cp, actuels);
      lu = true;
      // Without known starting blocks there is nothing to compare, so every block of this program
      // is written.
      if (chargement.parametresLusConnus) {
        for (int s = 1; s <= NB_SYSTEMES_PARAMETRIQUES; ++s) {
          const TParametresSysteme& depart = chargement.parametresLus[s];
          // Per block: unchanged by this program, the file's stays; changed here while the file
          // still holds the starting block or already holds ours, ours is written; otherwise both
          // changed it differently. Example: read A, ours B, file C is a conflict; file A or B
          // writes B.
          if (MemesParametres(parametres[s], depart)) ecrits[s] = actuels[s];  // not ours: the file's stays
          else if (!MemesParametres(actuels[s], depart) && !MemesParametres(actuels[s], parametres[s]))
            conflits.push_back({s, actuels[s], parametres[s]});
        }
      }
    } catch (const ErreurFichier&) {
      // Damaged since this program read it: kept aside, then every block written.
      const std::string nouveau = MetDeCoteFichierIllisible(cp);
      if (avis) avis(cp, nouveau);
      lu = false;
    }
  }
  std::vector<int> refuses;
  for (const TConflitParametres& c : conflits) {
    // choix returning true leaves this program's block in ecrits, false takes the file's; without
    // choix every conflict is refused.
    if (choix && !choix(c)) ecrits[c.systeme] = c.fichier;
    else if (!choix) refuses.push_back(c.systeme);
  }
  // A refusal writes only the side file and throws before the backup, the parameters file and the
  // in-memory updates.
  if (!refuses.empty()) {
    const std::string cote = cp + SUFFIXE_CONFLIT;
    EcritParametres(cote, ecrits, separateur);
    throw ErreurConflitParametres(refuses, cp, cote);
  }
  // The backup is written only when the file was read under the lock, so an absent or set-aside
  // file leaves no copy.
  if (lu && !copieAvant.empty()) RemplaceFichier(copieAvant, [&](const Ecrivain& ecrit) { ecrit(avant); });
  EcritParametres(cp, ecrits, separateur);
  // Memory and the starting blocks now match what was written, so the next save compares against
  // this state.
  std::copy(std::begin(ecrits), std::end(ecrits), std::begin(parametres));
  std::copy(std::begin(ecrits), std::end(ecrits), std::begin(chargement.parametresLus));
  chargement.parametresLusConnus = true;
}

void EnregistreDonnees(const std::string& dossier, TParametres& parametres, TValeurs& valeurs, int systemeEvalue,
                       char separateur, TChargement& chargement, const AvisMiseDeCote& avis,
                       const ChoixConflit& choix) {
  // Held until return, across both files, so another program's save cannot come between them.
  const TVerrouDossier verrou(dossier);
  const std::string cv = CheminValeurs(dossier);
  // Parameters go first: a refused conflict or an error throws before the values file is touched.
  EnregistreParametresSousVerrou(dossier, parametres, separateur, chargement, avis, choix);
  MetDeCote(chargement.valeursAMettreDeCote, cv, avis);

  // What other programs saved since this one read the file is kept: only the
  // evaluated system takes this program's values.
  if (EtatDe(cv) == EtatChemin::Ordinaire) {
    // A separate copy: a failing read leaves valeurs as this program holds it.
    const auto fichier = std::make_unique<CopieValeurs>();
    try {
      LitValeurs(cv, fichier->v);
      // Systems 1 to 6 other than systemeEvalue take the file's values; with 0, all six do.
      for (int s = 1; s <= 6; ++s)
        if (s != systemeEvalue) valeurs[s] = fichier->v[s];
    } catch (const ErreurFichier&) {
      // Unreadable since the start: this program's values replace it.
    }
  }
  // Also written when the file was absent or unreadable, then holding only this program's values.
  EcritValeurs(cv, valeurs, separateur);
}

TRelecture RelitDonnees(const std::string& dossier, TParametres& parametres, TValeurs& valeurs,
                        TChargement* chargement) {
  TRelecture r;
  try {
    TParametres lus;
    std::copy(std::begin(parametres), std::end(parametres), std::begin(lus));
    // No absent case here, unlike the values file: whatever LitParametres throws is returned, and
    // parametres is kept.
    LitParametres(CheminParametres(dossier), lus);
    std::copy(std::begin(lus), std::end(lus), std::begin(parametres));
    if (chargement) {
      std::copy(std::begin(lus), std::end(lus), std::begin(chargement->parametresLus));
      chargement->parametresLusConnus = true;
    }
  } catch (const ErreurFichier& e) {
    r.parametres = e;
  }
  const std::string cv = CheminValeurs(dossier);
  try {
    if (EtatDe(cv) == EtatChemin::Absent) {
      // Nothing was ever saved: no system has stored values.
      for (auto& v : valeurs) v = TValeursSysteme{};
    } else {
      LitValeurs(cv, valeurs);
    }
  } catch (const ErreurFichier& e) {
    r.valeurs = e;
  }
  return r;
}

}  // namespace korvalo
