#include "Generation.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "Dds.h"
#include "Manifeste.h"
#include "OutilsTests.h"

using namespace korvalo;
using namespace korvalo::test;

namespace {
struct Generation : ::testing::Test {
  static void SetUpTestSuite() {
    ConfigureDds(1);
  }
  DossierTemporaire dossier;
  // Deals 1..16 of seed 1 with their tables, made once by generate.
  const std::string graine1 = LitOctets(Donnee("graine1.txt"));

  static int Lance(const std::string& sortie, std::int64_t total, int lot, bool ajout, std::string& erreurs,
                   std::uint64_t graine = 1, std::int64_t premiere = 1) {
    OptionsGeneration o;
    o.premiere = premiere;
    o.sortie = sortie;
    o.graine = graine;
    o.total = total;
    o.ajout = ajout;
    o.lot = lot;
    return Genere(o, nullptr, nullptr, erreurs);
  }
};
}  // namespace

TEST_F(Generation, UnRunDonneLesDonnesDuDepot) {
  std::string erreurs;
  ASSERT_EQ(Lance(dossier.Fichier("a.txt"), 9, 4, false, erreurs), 0) << erreurs;
  EXPECT_EQ(LitOctets(dossier.Fichier("a.txt")), PremieresLignes(graine1, 9));
}

// A file built in pieces, or cut off anywhere and continued with --append, is
// byte for byte the file of one uninterrupted run.
TEST_F(Generation, UnAjoutApresUneCoupureContinueExactement) {
  const std::string dix = PremieresLignes(graine1, 10);
  const std::size_t finLigne7 = PremieresLignes(graine1, 7).size();
  struct Cas {
    const char* nom;
    std::size_t coupe;  // bytes kept of the uninterrupted file
    bool ligneCoupee;
  };
  const Cas cas[] = {
      {"after whole lines", finLigne7, false},
      {"inside line 8", finLigne7 + 20, true},
      {"after the first value of line 8", dix.find(' ', finLigne7) + 1, true},
      {"between CR and LF of line 8", dix.find("\r\n", finLigne7) + 1, true},
      {"empty file", 0, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const std::string chemin = dossier.Fichier("b.txt");
    std::filesystem::remove(CheminManifeste(chemin));  // an unfinished file has none
    EcritOctets(chemin, dix.substr(0, c.coupe));
    std::string erreurs;
    ASSERT_EQ(Lance(chemin, 10, 2, true, erreurs), 0) << erreurs;
    EXPECT_EQ(LitOctets(chemin), dix);
    EXPECT_EQ(erreurs.find("partial last line dropped") != std::string::npos, c.ligneCoupee) << erreurs;
    if (c.ligneCoupee) {
      EXPECT_NE(erreurs.find("b.txt:8:"), std::string::npos) << erreurs;
    }
  }
}

TEST_F(Generation, UnAjoutRefuseUnFichierQuIlNePeutContinuer) {
  const std::string trois = PremieresLignes(graine1, 3);
  struct Cas {
    const char* nom;
    std::string contenu;
    bool ajout;
    std::uint64_t graine;
    const char* message;
  };
  const Cas cas[] = {
      {"without --append", trois, false, 1, "already exists"},
      {"another seed", trois, true, 2, "b.txt:1: this is not deal 1 of seed 2"},
      {"a holding out of range", "9" + trois, true, 1, "b.txt:1: field 1: holding 9272 is above 8191"},
      {"deal 1 again as line 4", trois + PremieresLignes(graine1, 1), true, 1, "b.txt:4: this is not deal 4"},
      {"a note without a line end", "a note", true, 1,
       "b.txt:1: the last line has no line end and is not the beginning of deal 1 of seed 1"},
      {"text without a line end after whole lines", trois + "1 2 3", true, 1,
       "b.txt:4: the last line has no line end and is not the beginning of deal 4"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const std::string chemin = dossier.Fichier("b.txt");
    EcritOctets(chemin, c.contenu);
    std::string erreurs;
    EXPECT_EQ(Lance(chemin, 6, 200, c.ajout, erreurs, c.graine), 1);
    EXPECT_NE(erreurs.find(c.message), std::string::npos) << erreurs;
    EXPECT_EQ(LitOctets(chemin), c.contenu);  // left as it was
  }
}

// A shard --first F --count C is that range of one run, byte for byte, and
// continues like one.
TEST_F(Generation, PremiereFaitCetteTrancheDUnSeulRun) {
  const std::string chemin = dossier.Fichier("c.txt");
  std::string erreurs;
  ASSERT_EQ(Lance(chemin, 3, 2, false, erreurs, 1, 5), 0) << erreurs;
  const std::string attendu = PremieresLignes(graine1, 9).substr(PremieresLignes(graine1, 4).size());
  EXPECT_EQ(LitOctets(chemin), attendu.substr(0, PremieresLignes(attendu, 3).size()));
  ASSERT_EQ(Lance(chemin, 5, 2, true, erreurs, 1, 5), 0) << erreurs;
  EXPECT_EQ(LitOctets(chemin), attendu);
  EXPECT_EQ(Lance(chemin, 6, 2, true, erreurs, 1, 4), 1);
  EXPECT_NE(erreurs.find("c.txt:1: this is not deal 4 of seed 1"), std::string::npos) << erreurs;
}

// A file whose tables may have changed is never certified again: --append on
// a file with a stale manifest refuses, and without a manifest DDS solves the
// first and the last five lines first; a file holding more lines than the
// count is refused. Each time the file and its manifest are left as they are.
TEST_F(Generation, UnAjoutNeCertifiePasUnFichierChange) {
  // Line n (1-based) with the trick count of declarer N in spades changed.
  auto changeLevee = [&](const std::string& texte, int n) {
    std::vector<std::string> l = Lignes(texte);
    std::string& ligne = l[static_cast<std::size_t>(n - 1)];
    std::size_t p = 0;
    for (int j = 0; j < 16; ++j) p = ligne.find(' ', p) + 1;
    const std::size_t fin = ligne.find(' ', p);
    const int v = std::stoi(ligne.substr(p, fin - p));
    ligne.replace(p, fin - p, std::to_string(v == 13 ? 12 : v + 1));
    std::string r;
    for (const std::string& x : l) r += x + "\r\n";
    return r;
  };
  const std::string huit = PremieresLignes(graine1, 8);
  struct Cas {
    const char* nom;
    std::string contenu;
    bool manifeste;  // a manifest written for the good file, then the file changed
    std::int64_t total;
    int code;
    const char* message;
  };
  const Cas cas[] = {
      {"a complete file, unchanged", huit, true, 8, 0, ""},
      {"a trick changed after the manifest", changeLevee(huit, 4), true, 8, 1,
       "g.txt.manifest: key \"sha256\" disagrees with the file: it was changed after it was made (korvalo-donnes "
       "verify"},
      {"the same, asked to grow", changeLevee(huit, 4), true, 10, 1, "key \"sha256\" disagrees with the file"},
      {"no manifest, the first line changed", changeLevee(huit, 1), false, 10, 1,
       "g.txt:1: the trick table differs from DDS (declarer N in S: file "},
      {"no manifest, a line of the last five changed", changeLevee(huit, 5), false, 10, 1,
       "g.txt:5: the trick table differs from DDS"},
      {"more lines than the count", huit, true, 5, 1, "g.txt: holds 8 lines, more than the 5 asked"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const std::string chemin = dossier.Fichier("g.txt");
    std::filesystem::remove(CheminManifeste(chemin));
    EcritOctets(chemin, huit);
    if (c.manifeste) {
      Manifeste m = NouveauManifeste("reference");
      m.Pose("seed", "1");
      m.Pose("first", "1");
      m.Pose("count", "8");
      EcritManifeste(chemin, m);
    }
    const std::string manifesteAvant = c.manifeste ? LitOctets(CheminManifeste(chemin)) : "";
    EcritOctets(chemin, c.contenu);
    std::string erreurs;
    EXPECT_EQ(Lance(chemin, c.total, 200, true, erreurs), c.code) << erreurs;
    if (c.code == 0) continue;
    EXPECT_NE(erreurs.find(c.message), std::string::npos) << erreurs;
    EXPECT_EQ(LitOctets(chemin), c.contenu);
    if (c.manifeste) EXPECT_EQ(LitOctets(CheminManifeste(chemin)), manifesteAvant);
    else EXPECT_FALSE(std::filesystem::exists(CheminManifeste(chemin)));
  }
}
