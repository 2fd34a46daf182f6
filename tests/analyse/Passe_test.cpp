// The streaming pass: identity, manifest, observations, errors.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "Observations.h"
#include "Messages.h"
#include "Parametres.h"
#include "Simulation.h"
#include "Textes.h"
#include "support/DossierTemporaire.h"

namespace korvalo {
namespace {

using test::DossierTemporaire;
using test::EcritOctets;

// getline drops only the '\n', so a '\r' before it stays in the line. KORVALO_SOURCE_DIR from the
// environment replaces the built-in path when it is set.
std::string PremieresLignes(int n) {
  const char* source = std::getenv("KORVALO_SOURCE_DIR");
  std::ifstream f(std::string(source ? source : KORVALO_SOURCE_DIR) + "/data/FichierReference.txt", std::ios::binary);
  std::string texte, ligne;
  for (int i = 0; i < n && std::getline(f, ligne); ++i) texte += ligne + "\n";
  return texte;
}

// n = 0 is the default deal count; every test uses the default parameters.
TOptionsPasse Options(const std::string& lettres, long n = 0) {
  TOptionsPasse o;
  o.Lettres = lettres;
  o.NbDonnes = n;
  ParametresParDefaut(o.Parametres);
  return o;
}

class Passe : public ::testing::Test {
 protected:
  void SetUp() override {
  }
  // Gives each test its own temporary folder.
  DossierTemporaire dossier;
};

TEST_F(Passe, IdentiteDuFichierEntierMemeQuandMoinsDeLignesServent) {
  const std::string chemin = dossier.Fichier("ref.txt");
  EcritOctets(chemin, PremieresLignes(10));
  // sha256sum of the first ten shipped lines.
  const std::string sha = "971f1d62125fe4e9fb25b6305d5316574805ee877b317d8f13c175d5e8737745";
  TPasseReference p = PasseReference(chemin, Options("FZ"), Idiome::Anglais);
  EXPECT_EQ(p.Identite.Sha256, sha);
  EXPECT_EQ(p.Identite.Lignes, 10);
  EXPECT_EQ(p.Identite.LignesUtilisees, 10);
  EXPECT_EQ(p.Identite.Manifeste, EtatManifeste::Absent);
  // NbDonnes = 4 uses only four lines, yet the hash and the line count still cover all ten. The
  // last observation belongs to deal 4.
  p = PasseReference(chemin, Options("FZ", 4), Idiome::Anglais);
  EXPECT_EQ(p.Identite.Sha256, sha);
  EXPECT_EQ(p.Identite.Lignes, 10);
  EXPECT_EQ(p.Identite.LignesUtilisees, 4);
  EXPECT_EQ(p.NbDonnes, 4);
  EXPECT_EQ(p.Observations.back().Donne, 4);
}

TEST_F(Passe, ManifesteValideOuPerime) {
  const std::string chemin = dossier.Fichier("ref.txt");
  EcritOctets(chemin, PremieresLignes(10));
  const std::string sha = "971f1d62125fe4e9fb25b6305d5316574805ee877b317d8f13c175d5e8737745";
  // The manifest's sha256 and line count match the file, so it is Valide and its five keys are
  // kept in order, with seed last.
  EcritOctets(chemin + ".manifest", "format = 1\nkind = reference\nsha256 = " + sha + "\nlines = 10\nseed = 20261211\n");
  TPasseReference p = PasseReference(chemin, Options("F", 3), Idiome::Anglais);
  ASSERT_EQ(p.Identite.Manifeste, EtatManifeste::Valide);
  ASSERT_EQ(p.Identite.Cles.size(), 5u);
  EXPECT_EQ(p.Identite.Cles[4], (std::pair<std::string, std::string>{"seed", "20261211"}));
  // Another line count or hash: the deals were replaced.
  for (const std::string& m : {"sha256 = " + sha + "\nlines = 11\n", "sha256 = " + std::string(64, '0') + "\nlines = 10\n",
                               std::string("seed = 1\n")}) {
    EcritOctets(chemin + ".manifest", m);
    p = PasseReference(chemin, Options("F"), Idiome::Anglais);
    EXPECT_EQ(p.Identite.Manifeste, EtatManifeste::Perime) << m;
    EXPECT_TRUE(p.Identite.Cles.empty());
  }
}

// Across block boundaries (1 MiB blocks), the pass sees exactly the deals the
// evaluation run reads, scored as the tallies score them.
TEST_F(Passe, ObservationsCommeLesCumulsSurPlusieursBlocs) {
  const std::string chemin = dossier.Fichier("ref.txt");
  EcritOctets(chemin, PremieresLignes(12000));
  // The pass runs on four systems at once over 12000 lines.
  const TPasseReference p = PasseReference(chemin, Options("FZKC"), Idiome::Anglais);
  EXPECT_EQ(p.Identite.Sha256, "927236f3dc604b3fec0c47ca30678601d3b0a6ba4d91c4efd4aa873882d18a07");
  ASSERT_EQ(p.NbDonnes, 12000);
  TLignesReference lues;
  LitLignesReference(chemin, 12000, lues, Idiome::Francais);
  TParametres defauts;
  ParametresParDefaut(defauts);
  // For each system, the tallies built by CompteDonne from the line reader must have the same
  // fingerprint as those built by replaying the pass's observations. Each observation's points
  // come from index NumeroSysteme(lettre) - 1.
  for (char lettre : std::string("FZKC")) {
    auto cumuls = std::make_unique<TCumuls>();
    auto depuisPasse = std::make_unique<TCumuls>();
    RemetAZero(*cumuls);
    RemetAZero(*depuisPasse);
    for (int d = 1; d <= 12000; ++d) {
      TDonneReference donne;
      AnalyseDonne(lues, d, donne, Idiome::Francais);
      CompteDonne(donne, lettre, defauts[1], *cumuls);
    }
    for (const TObservation& o : p.Observations)
      EnregistreObservation(*depuisPasse, o.Variante, o.Points[NumeroSysteme(lettre) - 1], o.Levees);
    EXPECT_EQ(EmpreinteCumuls(*cumuls), EmpreinteCumuls(*depuisPasse)) << lettre;
  }
}

TEST_F(Passe, ErreursNommentFichierEtLigne) {
  const std::string chemin = dossier.Fichier("ref.txt");
  std::string texte = PremieresLignes(5);
  const std::size_t troisieme = texte.find('\n', texte.find('\n') + 1) + 1;
  texte[troisieme] = 'x';
  EcritOctets(chemin, texte);
  struct Cas {
    std::string contenu;
    long n;
    std::string attendu;
  };
  const Cas cas[] = {
      {texte, 0, chemin + ", line 3"},
      {texte, 2, ""},                                  // the bad line is not used
      {PremieresLignes(5), 6, "5"},                    // fewer lines than asked
      {PremieresLignes(2) + "1 2\r3\n", 0, ", line 3"},  // CR-only line end
      {"", 0, "0"},
  };
  for (const Cas& c : cas) {
    EcritOctets(chemin, c.contenu);
    // An empty expected fragment means the pass must succeed.
    if (c.attendu.empty()) {
      EXPECT_NO_THROW(PasseReference(chemin, Options("F", c.n), Idiome::Anglais));
      continue;
    }
    try {
      PasseReference(chemin, Options("F", c.n), Idiome::Anglais);
      ADD_FAILURE() << "no error for " << c.attendu;
    } catch (const ErreurEvaluation& e) {
      // Each message must contain both its fragment and the file's path.
      EXPECT_NE(std::string(e.what()).find(c.attendu), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(chemin), std::string::npos) << e.what();
    }
  }
  // A file that does not exist also throws ErreurEvaluation.
  EXPECT_THROW(PasseReference(dossier.Fichier("absent.txt"), Options("F"), Idiome::Anglais), ErreurEvaluation);
}

TEST_F(Passe, AnnulationEtProgression) {
  const std::string chemin = dossier.Fichier("ref.txt");
  EcritOctets(chemin, PremieresLignes(9000));
  TOptionsPasse o = Options("F");
  std::vector<long> vues;
  o.Progression = [&vues](long d, double) { vues.push_back(d); };
  PasseReference(chemin, o, Idiome::Anglais);
  // Progress is reported every 4096 deals and once at the end: 9000 lines give 4096, 8192 and
  // 9000.
  EXPECT_EQ(vues, (std::vector<long>{4096, 8192, 9000}));
  // The flag is already set before the pass starts, so the pass reports itself as cancelled.
  std::atomic<bool> stop{true};
  o.Annulation = &stop;
  EXPECT_TRUE(PasseReference(chemin, o, Idiome::Anglais).Annulee);
}

// Letters come back unchanged only if each one is a known system that appears once. A repeat, an
// unknown letter or empty input gives "".
TEST(LettresSystemes, ChacuneUneFois) {
  EXPECT_EQ(LettresValides("ZF"), "ZF");
  EXPECT_EQ(LettresValides("FABZKC"), "FABZKC");
  EXPECT_EQ(LettresValides("FF"), "");
  EXPECT_EQ(LettresValides("FX"), "");
  EXPECT_EQ(LettresValides(""), "");
}

}  // namespace
}  // namespace korvalo
