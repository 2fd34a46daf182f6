// Data folder, shipped files and the first-start copy of the reference file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "support/DossierTemporaire.h"
#include "support/Systeme.h"
#include "Emplacements.h"
#include "FichierTexte.h"

namespace korvalo {
namespace {

namespace fs = std::filesystem;
using test::DossierTemporaire;
using test::EcritOctets;
using test::LitOctets;
using test::Natif;

// Sets environment variables for one test and puts the old values back.
class Environnement {
 public:
  // Each saved value is handed back to PoseVariable in the order Met recorded it, with nullptr
  // where getenv had found nothing.
  ~Environnement() {
    for (auto& [nom, valeur] : anciennes_) {
      test::PoseVariable(nom.c_str(), valeur ? valeur->c_str() : nullptr);
    }
  }
  // The earlier value is copied into a std::string before the change, because the pointer getenv
  // returns may be invalidated by a later change to the environment.
  void Met(const std::string& nom, const char* valeur) {
    const char* ancienne = std::getenv(nom.c_str());
    anciennes_.emplace_back(nom, ancienne ? std::optional<std::string>(ancienne) : std::nullopt);
    test::PoseVariable(nom.c_str(), valeur);
  }

 private:
  // One entry per Met call, in call order: the variable's name and its earlier value, nullopt
  // where it was unset.
  std::vector<std::pair<std::string, std::optional<std::string>>> anciennes_;
};

// Runs the test from another working directory.
class DossierCourant {
 public:
  // The old working directory is read before p is entered and restored by the destructor, so the
  // change is process-wide but lasts only for the object's scope.
  explicit DossierCourant(const fs::path& p) : ancien_(fs::current_path()) { fs::current_path(p); }
  ~DossierCourant() { fs::current_path(ancien_); }

 private:
  fs::path ancien_;
};

// In the table, the first non-empty APPDATA wins, then an absolute XDG_DATA_HOME, then HOME's
// .local/share. The empty APPDATA of the second row is passed over, and so is the relative
// XDG_DATA_HOME of the fourth row. Each case adds Korvalo with a trailing separator.
TEST(DossierDonnees, RegleDesVariables) {
  DossierTemporaire t;
  const std::string racine = t.Chemin().string();
  using Variable = std::optional<std::string>;
  struct Cas {
    Variable appdata;
    Variable xdg;
    std::string attendu;
  };
  const Cas cas[] = {
      {racine + "/app/data", racine + "/xdg", racine + "/app/data/Korvalo/"},
      {"", racine + "/xdg", racine + "/xdg/Korvalo/"},
      {std::nullopt, racine + "/xdg2", racine + "/xdg2/Korvalo/"},
      {std::nullopt, "relatif/xdg", racine + "/maison/.local/share/Korvalo/"},
      {std::nullopt, std::nullopt, racine + "/maison/.local/share/Korvalo/"},
  };
  // A fresh Environnement on each pass restores APPDATA, XDG_DATA_HOME and HOME before the next
  // row sets them.
  for (const Cas& c : cas) {
    Environnement env;
    env.Met("APPDATA", c.appdata ? c.appdata->c_str() : nullptr);
    env.Met("XDG_DATA_HOME", c.xdg ? c.xdg->c_str() : nullptr);
    // HOME points inside the temporary root, so the last fallback creates its folder there rather
    // than in the real home.
    env.Met("HOME", (racine + "/maison").c_str());
    // Besides returning the path in the form Natif gives, the call must have created the folder,
    // which the next check confirms.
    EXPECT_EQ(CalculeDossierDonnees(), Natif(c.attendu));
    EXPECT_TRUE(fs::is_directory(c.attendu)) << c.attendu;
  }
}

// APPDATA names an ordinary file, so the Korvalo folder cannot be made under it; the failure must
// surface as ErreurFichier rather than as a returned path.
TEST(DossierDonnees, DossierImpossibleACreer) {
  DossierTemporaire t;
  EcritOctets(t.Fichier("fichier"), "x");
  Environnement env;
  env.Met("APPDATA", t.Fichier("fichier").c_str());
  EXPECT_THROW(CalculeDossierDonnees(), ErreurFichier);
}

TEST(FichiersLivres, LeDossierCourantPasseEnPremier) {
  DossierTemporaire t;
  fs::create_directories(t.Chemin() / "data");
  fs::create_directories(t.Chemin() / "Images" / "XGA");
  EcritOctets(t.Fichier("data/FichierReference.txt"), "x");
  DossierCourant ici(t.Chemin());
  // The root is read back from current_path after the switch, with a trailing separator, so it
  // matches the form DossiersLivres and TrouveFichierLivre give.
  const std::string racine = Natif(fs::current_path().string() + "/");
  EXPECT_EQ(DossiersLivres().front(), racine);
  EXPECT_EQ(TrouveFichierLivre("data/FichierReference.txt"), Natif(racine + "data/FichierReference.txt"));
  // A name found in no searched folder gives an empty string, not an exception.
  EXPECT_EQ(TrouveFichierLivre("data/absent.txt"), "");
  EXPECT_EQ(CalculeDossierProgramme(), racine);
}

TEST(FichiersLivres, DossiersDeRecherche) {
  // The working directory, then share/korvalo of the build tree, which a
  // test finds two folders above its own; never the trees themselves.
  const std::vector<std::string> d = DossiersLivres();
  ASSERT_EQ(d.size(), 2u);
  // (Windows adds a drive to the program's path.)
  EXPECT_EQ(fs::canonical(d[1]), fs::canonical(std::string(KORVALO_BINARY_DIR) + "/share/korvalo"));
  // The trailing separator lets callers append a relative name directly, as the next check does
  // with d[1].
  EXPECT_EQ(d[1].back(), fs::path::preferred_separator);
  EXPECT_EQ(TrouveFichierLivre("Images/XGA/Joker.bmp"), Natif(d[1] + "Images/XGA/Joker.bmp"));
}

TEST(InstallationReference, CopieSansJamaisRemplacer) {
  DossierTemporaire t;
  const std::string source = t.Fichier("livre.txt");
  EcritOctets(source, "ligne 1\r\nligne 2\r\n");
  fs::create_directories(t.Chemin() / "donnees");
  // Folders are passed with a trailing slash, and file names are appended to them directly.
  const std::string dossier = t.Fichier("donnees") + "/";
  // A copy left by a process that no longer exists is cleared away.
  EcritOctets(dossier + "FichierReference.txt.999999999" + SUFFIXE_TEMPORAIRE, "moitié");

  // After this install the reference is the only file left: the stale copy is gone, and the
  // temporary used for the copy did not stay behind.
  EXPECT_EQ(InstalleFichierReferenceDepuis(dossier, source), InstallationReference::Installee);
  EXPECT_EQ(LitOctets(dossier + "FichierReference.txt"), "ligne 1\r\nligne 2\r\n");
  int fichiers = 0;
  for ([[maybe_unused]] const auto& f : fs::directory_iterator(dossier)) ++fichiers;
  EXPECT_EQ(fichiers, 1);

  // Once a reference exists, even one unlike the shipped file, it is kept byte for byte.
  EcritOctets(dossier + "FichierReference.txt", "le mien");
  EXPECT_EQ(InstalleFichierReferenceDepuis(dossier, source), InstallationReference::DejaPresente);
  EXPECT_EQ(LitOctets(dossier + "FichierReference.txt"), "le mien");
}

// A copy of an earlier, shorter shipment is completed; every other file stays.
TEST(InstallationReference, CompleteSeulementUnDebutDuFichierLivre) {
  const std::string livre = "ligne 1\r\nligne 2\r\nligne 3\r\n";
  struct Cas {
    const char* nom;
    std::string present;
    InstallationReference attendu;
  };
  // Only an empty file, or one that stops after a whole line of the shipped file, is completed. A
  // file cut mid-line, an equal or longer one, or one with other text or other line ends is left
  // as it was.
  const Cas cas[] = {
      {"the first lines", "ligne 1\r\nligne 2\r\n", InstallationReference::Completee},
      {"an empty file", "", InstallationReference::Completee},
      {"a start cut inside a line", "ligne 1\r\nlig", InstallationReference::DejaPresente},
      {"the same file", livre, InstallationReference::DejaPresente},
      {"a longer file that starts alike", livre + "ligne 4\r\n", InstallationReference::DejaPresente},
      {"a shorter file of its own", "ligne 9\r\n", InstallationReference::DejaPresente},
      {"the same start with other line ends", "ligne 1\n", InstallationReference::DejaPresente},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    DossierTemporaire t;
    const std::string source = t.Fichier("livre.txt");
    EcritOctets(source, livre);
    const std::string dossier = t.Chemin().string() + "/";
    EcritOctets(dossier + "FichierReference.txt", c.present);
    EXPECT_EQ(InstalleFichierReferenceDepuis(dossier, source), c.attendu);
    // A completed file must equal the shipped bytes; every other file must still hold what was
    // written.
    EXPECT_EQ(LitOctets(dossier + "FichierReference.txt"),
              c.attendu == InstallationReference::Completee ? livre : c.present);
    int fichiers = 0;
    for ([[maybe_unused]] const auto& f : fs::directory_iterator(dossier)) ++fichiers;
    // The two files are livre.txt and the reference.
    EXPECT_EQ(fichiers, 2);  // no temporary copy left behind
  }
}

#ifndef _WIN32  // symbolic links: POSIX only
// A link the user made to a file of theirs is left alone, even a short one.
TEST(InstallationReference, NeSuitPasUnLienSymbolique) {
  DossierTemporaire t;
  const std::string source = t.Fichier("livre.txt");
  EcritOctets(source, "ligne 1\r\nligne 2\r\n");
  EcritOctets(t.Fichier("debut.txt"), "ligne 1\r\n");
  fs::create_directories(t.Chemin() / "donnees");
  // debut.txt holds one whole shipped line, so as a plain file it would be completed. The
  // DejaPresente result and the unchanged target show the link is not followed.
  fs::create_symlink(t.Fichier("debut.txt"), t.Fichier("donnees/FichierReference.txt"));
  EXPECT_EQ(InstalleFichierReferenceDepuis(t.Fichier("donnees") + "/", source), InstallationReference::DejaPresente);
  EXPECT_TRUE(fs::is_symlink(t.Fichier("donnees/FichierReference.txt")));
  EXPECT_EQ(LitOctets(t.Fichier("debut.txt")), "ligne 1\r\n");
}
#endif

TEST(InstallationReference, SansFichierLivre) {
  DossierTemporaire t;
  const std::string dossier = t.Chemin().string() + "/";
  // An empty source path means nothing was found and gives Introuvable. A named source that does
  // not exist throws instead.
  EXPECT_EQ(InstalleFichierReferenceDepuis(dossier, ""), InstallationReference::Introuvable);
  EXPECT_THROW(InstalleFichierReferenceDepuis(dossier, t.Fichier("absent.txt")), ErreurFichier);
  EXPECT_FALSE(fs::exists(dossier + "FichierReference.txt"));
  int fichiers = 0;
  for ([[maybe_unused]] const auto& f : fs::directory_iterator(dossier)) ++fichiers;
  // Neither call creates a file, temporary or otherwise.
  EXPECT_EQ(fichiers, 0);
}

TEST(InstallationReference, DepuisLeDossierCourant) {
  DossierTemporaire t;
  fs::create_directories(t.Chemin() / "data");
  fs::create_directories(t.Chemin() / "donnees");
  EcritOctets(t.Fichier("data/FichierReference.txt"), "livré\r\n");
  DossierCourant ici(t.Chemin());
  // InstalleFichierReference finds data/FichierReference.txt through the working directory, like
  // TrouveFichierLivre above. It takes the folder without a trailing separator, unlike the calls
  // to InstalleFichierReferenceDepuis.
  EXPECT_EQ(InstalleFichierReference(t.Fichier("donnees")), InstallationReference::Installee);
  EXPECT_EQ(LitOctets(t.Fichier("donnees/FichierReference.txt")), "livré\r\n");
}

// The manifest comes with the deals, and the floor set with its manifest when
// the folder has none; a user's files stay.
TEST(InstallationReference, ManifesteEtPlancherAvecLesDonnes) {
  DossierTemporaire t;
  fs::create_directories(t.Chemin() / "data");
  fs::create_directories(t.Chemin() / "donnees");
  const std::string source = t.Fichier("data/FichierReference.txt");
  EcritOctets(source, "livré\r\n");
  // A manifest sits beside its data file, under the same name plus .manifest.
  EcritOctets(source + ".manifest", "sha256 = a\n");
  EcritOctets(t.Fichier("data/FichierPlancher.txt"), "plancher\r\n");
  EcritOctets(t.Fichier("data/FichierPlancher.txt.manifest"), "kind = floor\n");
  const std::string dossier = t.Fichier("donnees") + "/";

  // A first install copies all four files: the reference, its manifest, the floor set and the
  // floor set's manifest.
  EXPECT_EQ(InstalleFichierReferenceDepuis(dossier, source), InstallationReference::Installee);
  EXPECT_EQ(LitOctets(dossier + "FichierReference.txt.manifest"), "sha256 = a\n");
  EXPECT_EQ(LitOctets(dossier + "FichierPlancher.txt"), "plancher\r\n");
  EXPECT_EQ(LitOctets(dossier + "FichierPlancher.txt.manifest"), "kind = floor\n");

  // An earlier start without manifests, then the user's own floor set: the manifest joins the shipped deals.
  fs::remove(dossier + "FichierReference.txt.manifest");
  EcritOctets(dossier + "FichierPlancher.txt", "le mien\r\n");
  // The reference still equals the shipped one, so its missing manifest is copied again, while the
  // user's floor file is kept.
  EXPECT_EQ(InstalleFichierReferenceDepuis(dossier, source), InstallationReference::DejaPresente);
  EXPECT_EQ(LitOctets(dossier + "FichierReference.txt.manifest"), "sha256 = a\n");
  EXPECT_EQ(LitOctets(dossier + "FichierPlancher.txt"), "le mien\r\n");

  // The user's own deals get no manifest of the shipped ones.
  fs::remove(dossier + "FichierReference.txt.manifest");
  EcritOctets(dossier + "FichierReference.txt", "les miennes\r\n");
  // With a reference that differs from the shipped one, no manifest is added.
  EXPECT_EQ(InstalleFichierReferenceDepuis(dossier, source), InstallationReference::DejaPresente);
  EXPECT_FALSE(fs::exists(dossier + "FichierReference.txt.manifest"));
}

}  // namespace
}  // namespace korvalo
