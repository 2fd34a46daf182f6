#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <memory>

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
  std::vector<pid_t> enfants;
  for (int s = 1; s <= 6; ++s) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      int statut = 0;
      try {
        auto e = std::make_unique<Etat>();
        for (int tour = 1; tour <= TOURS; ++tour) {
          TChargement c = ChargeDonnees(dossier, PolitiqueChargement::Arret, e->parametres, e->valeurs, '.');
          e->valeurs[s].NbDonnes = 1000 * s + tour;
          e->valeurs[s].Moyenne[1][1] = static_cast<float>(tour);
          EnregistreDonnees(dossier, e->parametres, e->valeurs, s, tour % 2 ? '.' : ',', c);
        }
      } catch (...) {
        statut = 1;
      }
      ::_exit(statut);
    }
    enfants.push_back(pid);
  }
  // A reader meanwhile: the file is always whole.
  int lectures = 0, echecs = 0;
  for (bool enCours = true; enCours;) {
    enCours = false;
    for (pid_t p : enfants)
      if (::waitpid(p, nullptr, WNOHANG) == 0) enCours = true;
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
  }
  for (pid_t p : enfants) {
    int statut = 0;
    if (::waitpid(p, &statut, 0) == p) {
      EXPECT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0);
    }
  }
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
      {"fifo", [](const std::string& c) { ASSERT_EQ(::mkfifo(c.c_str(), 0644), 0); }, "FIFO", false},
      {"device", [](const std::string& c) { fs::create_symlink("/dev/zero", c); }, "character device", true},
      {"dangling link", [&](const std::string& c) { fs::create_symlink(t.Fichier("absent.txt"), c); },
       "symbolic link to a missing file", true},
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
