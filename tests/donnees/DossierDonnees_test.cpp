#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <cstring>
#include <filesystem>
#include <memory>
#include <atomic>
#include <optional>
#include <thread>

#include "AttrapeFichier.h"
#include "DossierDonnees.h"
#include "support/DossierTemporaire.h"

namespace korvalo {
namespace {

namespace fs = std::filesystem;
using test::Attrape;
using test::DossierTemporaire;
using test::EcritOctets;
using test::LitOctets;

struct Etat {
  TParametres parametres;
  TValeurs valeurs;
};

struct Dossier : ::testing::Test {
  DossierTemporaire t;
  std::string dossier = t.Fichier("donnees") + "/";
  std::string parametres = CheminParametres(dossier), valeurs = CheminValeurs(dossier);
  std::unique_ptr<Etat> etat = std::make_unique<Etat>();
  void SetUp() override { fs::create_directories(dossier); }

  TChargement Charge(PolitiqueChargement politique, char separateur = '.') {
    return ChargeDonnees(dossier, politique, etat->parametres, etat->valeurs, separateur);
  }
};

// Many programs saving runs of different systems into one folder at once:
// every run survives, and a reader never finds the values file unreadable.
TEST_F(Dossier, EnregistrementsConcurrentsGardentChaqueMiseAJour) {
  constexpr int TOURS = 15;
  Charge(PolitiqueChargement::Arret);
  const std::string dossierTravail = dossier;
  auto enregistre = [dossierTravail](int s) {
    auto e = std::make_unique<Etat>();
    for (int tour = 1; tour <= TOURS; ++tour) {
      TChargement c = ChargeDonnees(dossierTravail, PolitiqueChargement::Arret, e->parametres, e->valeurs, '.');
      e->valeurs[s].NbDonnes = 1000 * s + tour;
      e->valeurs[s].Moyenne[1][1] = static_cast<float>(tour);
      EnregistreDonnees(dossierTravail, e->parametres, e->valeurs, s, tour % 2 ? '.' : ',', c);
    }
  };
  int lectures = 0, echecs = 0;
  // A reader meanwhile: the file is always whole.
  auto lit = [&] {
    if (fs::exists(valeurs)) {
      auto lu = std::make_unique<Etat>();
      try {
        LitValeurs(valeurs, lu->valeurs);
        ++lectures;
      } catch (const ErreurFichier& e) {
        ++echecs;
        ADD_FAILURE() << e.what();
      }
    }
  };
#ifdef _WIN32
  // No fork: threads, each save taking the folder's lock through its own handle.
  std::vector<std::thread> fils;
  std::atomic<int> finis = 0;
  std::string erreurs[7];
  for (int s = 1; s <= 6; ++s)
    fils.emplace_back([&, s] {
      try {
        enregistre(s);
      } catch (const std::exception& e) {
        erreurs[s] = e.what();
      }
      ++finis;
    });
  while (finis < 6) lit();
  for (std::thread& f : fils) f.join();
  for (int s = 1; s <= 6; ++s) EXPECT_EQ(erreurs[s], "") << "system " << s;
#else
  std::vector<pid_t> enfants;
  for (int s = 1; s <= 6; ++s) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      int statut = 0;
      try {
        enregistre(s);
      } catch (...) {
        statut = 1;
      }
      ::_exit(statut);
    }
    enfants.push_back(pid);
  }
  for (bool enCours = true; enCours;) {
    enCours = false;
    for (pid_t p : enfants)
      if (::waitpid(p, nullptr, WNOHANG) == 0) enCours = true;
    lit();
  }
  for (pid_t p : enfants) {
    int statut = 0;
    if (::waitpid(p, &statut, 0) == p) {
      EXPECT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0);
    }
  }
#endif
  EXPECT_EQ(echecs, 0);
  EXPECT_GT(lectures, 0);
  auto fin = std::make_unique<Etat>();
  ASSERT_FALSE(LitValeurs(valeurs, fin->valeurs));
  for (int s = 1; s <= 6; ++s) {
    EXPECT_EQ(fin->valeurs[s].NbDonnes, 1000 * s + TOURS) << "system " << s;
    EXPECT_EQ(fin->valeurs[s].Moyenne[1][1], TOURS) << "system " << s;
  }
  LitParametres(parametres, fin->parametres);
  EXPECT_TRUE(TemporairesDe(valeurs).empty());
  EXPECT_TRUE(TemporairesDe(parametres).empty());
}

// A FIFO, a device or a dangling link in place of a data file: named, never
// read (no hang), never written over; the window goes on with defaults.
TEST_F(Dossier, FichiersSpeciauxRefusesEtGardes) {
  struct Cas {
    const char* nom;
    std::function<void(const std::string&)> cree;
    const char* raison;
    bool lien;
  };
  const std::vector<Cas> cas = {
#ifndef _WIN32  // FIFOs, /dev and links: POSIX only
      {"fifo", [](const std::string& c) { ASSERT_EQ(::mkfifo(c.c_str(), 0644), 0); }, "FIFO", false},
      {"device", [](const std::string& c) { fs::create_symlink("/dev/zero", c); }, "character device", true},
      {"dangling link", [&](const std::string& c) { fs::create_symlink(t.Fichier("absent.txt"), c); },
       "symbolic link to a missing file", true},
#endif
      {"folder", [](const std::string& c) { fs::create_directory(c); }, "folder", false},
  };
  for (const Cas& c : cas) {
    for (const std::string* fichier : {&parametres, &valeurs}) {
      SCOPED_TRACE(std::string(c.nom) + " " + *fichier);
      fs::remove_all(parametres);
      fs::remove_all(valeurs);
      c.cree(*fichier);
      const ErreurFichier e = Attrape([&] { Charge(PolitiqueChargement::Arret); });
      EXPECT_EQ(e.fichier, *fichier);
      EXPECT_NE(std::string(e.what()).find(c.raison), std::string::npos) << e.what();

      TChargement ch = Charge(PolitiqueChargement::DefautsEtAvis);
      const auto& illisible = fichier == &parametres ? ch.parametresIllisibles : ch.valeursIllisibles;
      ASSERT_TRUE(illisible.has_value());
      EXPECT_EQ(illisible->fichier, *fichier);
      EXPECT_EQ(etat->parametres[1].BonusTroisHonneurs, 1);  // the defaults
      // A save refuses to replace it, and leaves it as it was.
      EXPECT_THROW(EnregistreDonnees(dossier, etat->parametres, etat->valeurs, 0, '.', ch), ErreurFichier);
      EXPECT_EQ(fs::is_symlink(*fichier), c.lien);
      EXPECT_FALSE(fs::is_regular_file(fs::symlink_status(*fichier)));
      EXPECT_FALSE(fs::exists(t.Fichier("absent.txt")));
    }
  }
}

// Sizes far above real files are refused before they are read.
TEST_F(Dossier, FichiersTropGrandsRefusesSansEtreLus) {
  for (const auto& [fichier, taille] : {std::pair{parametres, TAILLE_MAX_PARAMETRES + 1},
                                        std::pair{valeurs, TAILLE_MAX_VALEURS + 1}}) {
    SCOPED_TRACE(fichier);
    fs::remove(parametres);
    fs::remove(valeurs);
    EcritOctets(fichier, "");
    fs::resize_file(fichier, taille);  // sparse: costs no disk
    const ErreurFichier e = Attrape([&] { Charge(PolitiqueChargement::Arret); });
    EXPECT_EQ(e.genre, ErreurFichier::Genre::Ouverture);
    EXPECT_EQ(e.fichier, fichier);
    EXPECT_NE(std::string(e.what()).find("larger than " + std::to_string(taille - 1) + " bytes"), std::string::npos)
        << e.what();
  }
}

#ifndef _WIN32  // symbolic links: POSIX only
// Saving through a link replaces the linked file and keeps the link.
TEST_F(Dossier, EnregistrementsAuTraversDesLiensSymboliques) {
  fs::create_directories(t.Fichier("ailleurs"));
  const std::string cible = t.Fichier("ailleurs/mes-parametres.txt");
  TChargement c = Charge(PolitiqueChargement::Arret);  // writes the defaults
  fs::rename(parametres, cible);
  fs::create_symlink("../ailleurs/mes-parametres.txt", parametres);
  c = Charge(PolitiqueChargement::Arret);
  etat->parametres[2].Honneurs = 'Z';
  EnregistreDonnees(dossier, etat->parametres, etat->valeurs, 0, '.', c);
  EXPECT_TRUE(fs::is_symlink(parametres));
  EXPECT_EQ(LitLignes(cible)[26], "Z");
  EXPECT_TRUE(TemporairesDe(cible).empty());
}
#endif

// The first load writes the defaults with the separator its caller gives
// (the window's comes from Qt, korvalo-cli's from the locale variables).
TEST_F(Dossier, LesDefautsSontEcritsAvecLeSeparateurDonne) {
  for (const char separateur : {',', '.'}) {
    fs::remove(parametres);
    EXPECT_TRUE(Charge(PolitiqueChargement::Arret, separateur).parametresParDefautEcrits);
    EXPECT_EQ(LitLignes(parametres)[2], std::string("0") + separateur + "5");
  }
}

// A last line without a line end is read, and said.
TEST_F(Dossier, FinDeLigneFinaleManquanteDite) {
  TChargement c = Charge(PolitiqueChargement::Arret);
  EnregistreDonnees(dossier, etat->parametres, etat->valeurs, 0, '.', c);
  for (const std::string* fichier : {&parametres, &valeurs}) {
    const std::string octets = LitOctets(*fichier);
    EcritOctets(*fichier, octets.substr(0, octets.size() - 2));
    c = Charge(PolitiqueChargement::Arret);
    EXPECT_EQ(c.parametresCoupes, fichier == &parametres);
    EXPECT_EQ(c.valeursCoupees, fichier == &valeurs);
    EcritOctets(*fichier, octets);
  }
}

// Two programs saving parameters read at the same time: each replaces only
// the blocks it changed (compared by value), a block both changed to other
// values is a conflict, settled by the caller or refused with nothing written
// and this program's parameters kept beside the file.
TEST_F(Dossier, EnregistrementFusionneLesBlocsChangesParAilleurs) {
  struct Cas {
    const char* nom;
    std::function<void(TParametres&)> ailleurs;  // what another program saved meanwhile (by value)
    std::string texteAilleurs;                   // or these bytes written into the file instead
    std::function<void(TParametres&)> ici;       // what this program changed
    std::optional<bool> choix;                   // the answer to a conflict; none: refused
    std::vector<int> conflits;                   // the blocks in conflict
    std::function<void(TParametres&)> attendu;  // what the file holds afterwards
  };
  auto A = [](TParametres& p) { p[2].BonusAs = 7; };
  auto B = [](TParametres& p) { p[3].Honneurs = 'Z'; };
  auto A2 = [](TParametres& p) { p[2].BonusAs = 9; };
  auto rien = [](TParametres&) {};
  auto defauts = [](TParametres& p) { ParametresParDefaut(p); };
  auto et = [](auto f, auto g) { return [=](TParametres& p) { f(p); g(p); }; };
  const std::vector<Cas> cas = {
      {"another block changed elsewhere", A, "", B, {}, {}, et(et(defauts, A), B)},
      {"nothing changed here (a save of values only)", et(A, B), "", rien, {}, {}, et(et(defauts, A), B)},
      {"the same block changed to the same values", A, "", A, {}, {}, et(defauts, A)},
      {"the same values, the other program writing \"1,5\"", [](TParametres& p) { p[2].BonusSequenceDix = 1.5f; },
       "comma", [](TParametres& p) { p[2].BonusSequenceDix = 1.5f; }, {}, {},
       [](TParametres& p) { ParametresParDefaut(p); p[2].BonusSequenceDix = 1.5f; }},
      {"a conflict, refused", A2, "", et(A, B), {}, {2}, et(defauts, A2)},
      {"a conflict, this program's block kept", A2, "", et(A, B), true, {2}, et(et(defauts, A), B)},
      {"a conflict, the file's block kept", A2, "", et(A, B), false, {2}, et(et(defauts, A2), B)},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    fs::remove_all(dossier);
    fs::create_directories(dossier);
    TChargement ch = Charge(PolitiqueChargement::Arret);  // the defaults, written
    auto autre = std::make_unique<Etat>();
    ParametresParDefaut(autre->parametres);
    c.ailleurs(autre->parametres);
    if (c.texteAilleurs == "comma") {
      EcritParametres(parametres, autre->parametres, ',');
    } else {
      EcritParametres(parametres, autre->parametres, '.');
    }
    EnregistreDonnees(dossier, etat->parametres, etat->valeurs, 0, '.', ch);  // values file, for the refusal below
    ch.parametresLusConnus = true;
    ParametresParDefaut(ch.parametresLus);
    ParametresParDefaut(etat->parametres);
    c.ici(etat->parametres);
    const std::string fichierAvant = LitOctets(parametres), valeursAvant = LitOctets(valeurs);
    std::vector<int> vus;
    ChoixConflit choix;
    if (c.choix)
      choix = [&](const TConflitParametres& k) {
        vus.push_back(k.systeme);
        EXPECT_TRUE(MemesParametres(k.fichier, autre->parametres[k.systeme]));
        EXPECT_TRUE(MemesParametres(k.demande, etat->parametres[k.systeme]));
        return *c.choix;
      };
    auto attendu = std::make_unique<Etat>();
    ParametresParDefaut(attendu->parametres);
    c.attendu(attendu->parametres);
    if (!c.choix && !c.conflits.empty()) {
      std::optional<ErreurConflitParametres> refus;
      try {
        EnregistreDonnees(dossier, etat->parametres, etat->valeurs, 1, '.', ch, {}, choix);
      } catch (const ErreurConflitParametres& x) {
        refus = x;
      }
      ASSERT_TRUE(refus.has_value());
      const ErreurConflitParametres& e = *refus;
      EXPECT_EQ(e.systemes, c.conflits);
      EXPECT_EQ(e.cote, parametres + ".conflit");
      EXPECT_EQ(MessageConflitParametres(e, Idiome::Francais),
                parametres + " : le bloc 2 (Personnel A) a été changé par un autre programme depuis que celui-ci l'a "
                             "lu ; rien n'est enregistré, les paramètres de ce programme sont dans " + parametres +
                             ".conflit.");
      // Nothing written; this program's blocks beside the file, the other blocks as the file has them.
      EXPECT_EQ(LitOctets(parametres), fichierAvant);
      EXPECT_EQ(LitOctets(valeurs), valeursAvant);
      auto cote = std::make_unique<Etat>();
      LitParametres(e.cote, cote->parametres);
      for (int s = 1; s <= 3; ++s)
        EXPECT_TRUE(MemesParametres(cote->parametres[s], s == 2 || s == 3 ? etat->parametres[s] : autre->parametres[s]))
            << s;
    } else {
      EnregistreDonnees(dossier, etat->parametres, etat->valeurs, 1, '.', ch, {}, choix);
      EXPECT_EQ(vus, c.conflits);
    }
    auto lu = std::make_unique<Etat>();
    LitParametres(parametres, lu->parametres);
    for (int s = 1; s <= 3; ++s) {
      EXPECT_TRUE(MemesParametres(lu->parametres[s], attendu->parametres[s])) << "block " << s;
      if (c.conflits.empty() || c.choix) {
        // This program now holds what it wrote, and merges the next save against it.
        EXPECT_TRUE(MemesParametres(etat->parametres[s], attendu->parametres[s])) << "block " << s;
        EXPECT_TRUE(MemesParametres(ch.parametresLus[s], attendu->parametres[s])) << "block " << s;
      }
    }
  }
}

// The parameters file replaced by a FIFO while a writer works: refused at
// once with its name, never read (no hang), never written over.
TEST_F(Dossier, EnregistrementRefuseUneFifoApparueEntreTemps) {
  TChargement ch = Charge(PolitiqueChargement::Arret);
  fs::remove(parametres);
  ASSERT_EQ(::mkfifo(parametres.c_str(), 0644), 0);
  const ErreurFichier e = Attrape([&] {
    const TVerrouDossier verrou(dossier);
    EnregistreParametresSousVerrou(dossier, etat->parametres, '.', ch, {}, {}, parametres + ".avant-ajustement");
  });
  EXPECT_EQ(e.fichier, parametres);
  EXPECT_NE(std::string(e.what()).find("FIFO"), std::string::npos) << e.what();
  EXPECT_FALSE(fs::exists(parametres + ".avant-ajustement"));
  EXPECT_TRUE(fs::is_fifo(parametres));
}

}  // namespace
}  // namespace korvalo

namespace korvalo {
namespace {

// First start: an empty Comptes/ for the user's counts; a later start keeps what the user put there.
TEST_F(Dossier, PremierDemarrageCreeComptesVide) {
  Charge(PolitiqueChargement::Arret);
  const std::string comptes = CheminComptes(dossier);
  ASSERT_TRUE(fs::is_directory(comptes));
  EXPECT_TRUE(fs::is_empty(comptes));
  test::EcritOctets(comptes + "mien.compte", "nom = a\n");
  Charge(PolitiqueChargement::Arret);
  EXPECT_EQ(test::LitOctets(comptes + "mien.compte"), "nom = a\n");
}

}  // namespace
}  // namespace korvalo
