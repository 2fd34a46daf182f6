/*
 * Tests for Redonne, which writes a floor file from a reference file of deals, and for Verifie on
 * the shipped floor file. Lance fills OptionsRedonne from the fixture's reference path and calls
 * Redonne, which returns 0 on success or 1 with a message in erreurs. Lit parses one reference
 * line back into a deal. The tests check four things: what each output line keeps and changes,
 * that appended and sharded runs equal one run byte for byte, that refused runs leave the file
 * untouched, and the counts in the shipped file's report.
 */
#include "Plancher.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <set>

#include "Dds.h"
#include "Hasard.h"
#include "OutilsTests.h"
#include "Verification.h"

using namespace korvalo;
using namespace korvalo::test;

namespace {
struct Plancher : ::testing::Test {
  // DDS is configured once for the whole suite, before its first test; the last test re-solves
  // sampled lines with it.
  static void SetUpTestSuite() {
    ConfigureDds(1);
  }
  DossierTemporaire dossier;
  const std::string reference = Donnee("graine1.txt");  // deals 1..16 of seed 1

  // Unless a case overrides them, every run uses batch size 7 and seed 9, so the refusal messages
  // below name seed 9, or seed 10 where the seed was changed. The result is Redonne's exit status.
  int Lance(const std::string& sortie, std::int64_t premiere, std::int64_t paires, std::int64_t k, bool ajout, std::string& erreurs,
            int lot = 7, std::uint64_t graine = 9) const {
    OptionsRedonne o;
    o.reference = reference;
    o.sortie = sortie;
    o.graine = graine;
    o.premiere = premiere;
    o.paires = paires;
    o.k = k;
    o.ajout = ajout;
    o.lot = lot;
    return Redonne(o, nullptr, nullptr, erreurs);
  }
};

// EXPECT rather than ASSERT: a line that fails to parse is reported, and the default deal is still
// returned so the caller's checks go on.
TDonneReference Lit(const std::string& ligne) {
  TDonneReference d;
  EXPECT_TRUE(AnalyseLigneReference(ligne, d)) << ligne;
  return d;
}
}  // namespace

// Line (j - first) x K + r keeps North-South of reference line j, holds a
// complete deal whose East-West differ from re-deal to re-deal.
TEST_F(Plancher, ChaqueLigneEstSesPairesNordSudAvecDeNouveauxEstOuest) {
  const std::string chemin = dossier.Fichier("p.txt");
  std::string erreurs;
  // Pairs 3 and 4, each re-dealt 4 times, give 2 x 4 = 8 lines.
  ASSERT_EQ(Lance(chemin, 3, 2, 4, false, erreurs), 0) << erreurs;
  const std::vector<std::string> lignes = Lignes(LitOctets(chemin));
  const std::vector<std::string> refs = Lignes(LitOctets(reference));
  ASSERT_EQ(lignes.size(), 8u);
  for (int paire = 0; paire < 2; ++paire) {
    const TDonneReference origine = Lit(refs[static_cast<std::size_t>(2 + paire)]);
    std::set<tcarreword> estOuest;
    for (int r = 0; r < 4; ++r) {
      TDonneReference d = Lit(lignes[static_cast<std::size_t>(paire * 4 + r)]);
      EXPECT_EQ(d.Mains[1], origine.Mains[1]);
      EXPECT_EQ(d.Mains[3], origine.Mains[3]);
      EXPECT_TRUE(DonneComplete(d.Mains));
      estOuest.insert(d.Mains);
    }
    // Four distinct deals in the set means no two re-deals of one pair repeat the same East-West.
    EXPECT_EQ(estOuest.size(), 4u);
  }
}

// A file cut anywhere and continued with --append, and a shard of pairs made
// with --first, are byte for byte the lines of one run.
TEST_F(Plancher, ReprisesEtMorceauxCommeUnSeulRun) {
  std::string erreurs;
  // Reference run: pairs 2 and 3 with K 3 give six lines, kept in un.
  ASSERT_EQ(Lance(dossier.Fichier("un.txt"), 2, 2, 3, false, erreurs), 0) << erreurs;
  const std::string un = LitOctets(dossier.Fichier("un.txt"));
  for (const std::size_t coupe : {PremieresLignes(un, 2).size(), PremieresLignes(un, 4).size() + 25}) {
    SCOPED_TRACE(coupe);
    std::filesystem::remove(dossier.Fichier("b.txt.manifest"));  // an unfinished file has none
    EcritOctets(dossier.Fichier("b.txt"), un.substr(0, coupe));
    // The append runs with batch size 4 instead of 7, and the bytes must still match the run made
    // with 7.
    ASSERT_EQ(Lance(dossier.Fichier("b.txt"), 2, 2, 3, true, erreurs, 4), 0) << erreurs;
    EXPECT_EQ(LitOctets(dossier.Fichier("b.txt")), un);
  }
  // A shard of pair 3 alone gives the last three lines; prefixed with un's first three lines, it
  // must be un.
  ASSERT_EQ(Lance(dossier.Fichier("t.txt"), 3, 1, 3, false, erreurs), 0) << erreurs;
  EXPECT_EQ(PremieresLignes(un, 3) + LitOctets(dossier.Fichier("t.txt")), un);
}

TEST_F(Plancher, RefuseCeQuIlNePeutContinuer) {
  std::string erreurs;
  // The finished file holds pairs 1 and 2 with K 3 and seed 9: six lines.
  ASSERT_EQ(Lance(dossier.Fichier("p.txt"), 1, 2, 3, false, erreurs), 0) << erreurs;
  const std::string fait = LitOctets(dossier.Fichier("p.txt"));
  struct Cas {
    const char* nom;
    std::int64_t premiere, paires, k;
    std::uint64_t graine;
    const char* message;
  };
  const Cas cas[] = {
      {"another seed", 1, 2, 3, 10, "p.txt:1: this is not re-deal 1 of pair 1 of seed 10"},
      {"another K", 1, 2, 4, 9, "p.txt:4: this is not re-deal 4 of pair 1 of seed 9"},
      {"another first pair", 2, 2, 3, 9, "p.txt:1: this is not re-deal 1 of pair 2 of seed 9"},
      {"more pairs than the reference holds", 10, 8, 3, 9, "graine1.txt: 16 whole lines; pairs 10 to 17 need line 17"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    erreurs.clear();
    EXPECT_EQ(Lance(dossier.Fichier("p.txt"), c.premiere, c.paires, c.k, true, erreurs, 7, c.graine), 1);
    EXPECT_NE(erreurs.find(c.message), std::string::npos) << erreurs;
    // A refused append must leave the finished file byte for byte as it was.
    EXPECT_EQ(LitOctets(dossier.Fichier("p.txt")), fait);
  }
}

// The shipped floor set: 1,000 pairs of the shipped deals x 20 re-deals, each
// line the documented re-deal of its pair, no deal twice, its manifest right,
// a few lines solved again by DDS.
TEST_F(Plancher, LeJeuDePlancherLivre) {
  const std::string donnees = std::string(KORVALO_SOURCE_DIR) + "/data/";
  OptionsVerification v;
  v.fichier = donnees + "FichierPlancher.txt";
  v.reference = donnees + "FichierReference.txt";
  // Four lines, drawn with sample seed 11, are solved again by DDS; r.resolues and r.desaccords
  // check them.
  v.echantillon = 4;
  v.graineEchantillon = 11;
  const RapportVerification r = Verifie(v);
  // Each problem is reported as its own failure before the summary checks run.
  for (const ProblemeFichier& p : r.problemes) ADD_FAILURE() << p.ligne << ": " << p.message;
  // ASSERT, because r.manifeste is dereferenced below.
  ASSERT_TRUE(r.manifeste);
  EXPECT_TRUE(r.manifesteAccorde);
  EXPECT_TRUE(r.plancher);
  EXPECT_EQ(r.pairesVerifiees, 1000);
  // 1,000 pairs x 20 re-deals = 20,000 lines.
  EXPECT_EQ(r.lignes, 20000);
  EXPECT_EQ(r.doublons, 0);
  EXPECT_EQ(*r.manifeste->Cherche("k"), "20");
  EXPECT_EQ(*r.manifeste->Cherche("first"), "1");
  EXPECT_EQ(r.resolues, 4);
  EXPECT_EQ(r.desaccords, 0);
}
