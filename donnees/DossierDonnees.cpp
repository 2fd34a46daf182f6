#include "DossierDonnees.h"

#include <filesystem>
#include <memory>

#include "FichierCompte.h"

namespace korvalo {

namespace {

struct CopieValeurs {
  TValeurs v;
};

}  // namespace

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
  std::filesystem::create_directory(CheminComptes(dossier), ec);

  const EtatChemin etatParametres = EtatDe(cp);
  if (etatParametres == EtatChemin::Absent) {
    ParametresParDefaut(parametres);
  } else {
    try {
      // Never half a file: the records change only when the whole file was read.
      TParametres lus;
      std::copy(std::begin(parametres), std::end(parametres), std::begin(lus));
      c.parametresCoupes = LitParametres(cp, lus);
      std::copy(std::begin(lus), std::end(lus), std::begin(parametres));
    } catch (const ErreurFichier& e) {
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
  }
  return c;
}

void EnregistreDonnees(const std::string& dossier, const TParametres& parametres, TValeurs& valeurs,
                       int systemeEvalue, char separateur, TChargement& chargement, const AvisMiseDeCote& avis) {
  const TVerrouDossier verrou(dossier);
  const std::string cp = CheminParametres(dossier), cv = CheminValeurs(dossier);
  // The first save over a file that could not be read at start keeps the old one under another name.
  auto metDeCote = [&](bool& aMettreDeCote, const std::string& chemin) {
    if (!aMettreDeCote) return;
    if (EtatDe(chemin) == EtatChemin::Ordinaire) {
      const std::string nouveau = MetDeCoteFichierIllisible(chemin);
      if (avis) avis(chemin, nouveau);
    }
    aMettreDeCote = false;
  };
  metDeCote(chargement.parametresAMettreDeCote, cp);
  EcritParametres(cp, parametres, separateur);
  metDeCote(chargement.valeursAMettreDeCote, cv);

  // What other programs saved since this one read the file is kept: only the
  // evaluated system takes this program's values.
  if (EtatDe(cv) == EtatChemin::Ordinaire) {
    const auto fichier = std::make_unique<CopieValeurs>();
    try {
      LitValeurs(cv, fichier->v);
      for (int s = 1; s <= 6; ++s)
        if (s != systemeEvalue) valeurs[s] = fichier->v[s];
    } catch (const ErreurFichier&) {
      // Unreadable since the start: this program's values replace it.
    }
  }
  EcritValeurs(cv, valeurs, separateur);
}

TRelecture RelitDonnees(const std::string& dossier, TParametres& parametres, TValeurs& valeurs) {
  TRelecture r;
  try {
    TParametres lus;
    std::copy(std::begin(parametres), std::end(parametres), std::begin(lus));
    LitParametres(CheminParametres(dossier), lus);
    std::copy(std::begin(lus), std::end(lus), std::begin(parametres));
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
