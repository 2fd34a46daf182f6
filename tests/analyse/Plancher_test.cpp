// The noise floor on a small floor file worked out by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "Messages.h"
#include "Plancher.h"
#include "Textes.h"
#include "support/DossierTemporaire.h"

namespace korvalo {
namespace {

using test::DossierTemporaire;
using test::EcritOctets;

// Parses the first n shipped lines directly, and each line is expected to parse. A shorter file
// gives fewer deals.
std::vector<TDonneReference> Livrees(int n) {
  std::ifstream f(std::string(KORVALO_SOURCE_DIR) + "/data/FichierReference.txt", std::ios::binary);
  std::vector<TDonneReference> v;
  std::string ligne;
  for (int i = 0; i < n && std::getline(f, ligne); ++i) {
    TDonneReference d;
    EXPECT_TRUE(AnalyseLigneReference(ligne, d));
    v.push_back(d);
  }
  return v;
}

// Pairs j = 1..3 (North-South of shipped deals 1..3, K = 4: East and West
// swapped every other line). North's NT tricks: 7 8 9 8 (variance 2/3),
// 5 5 5 5 (0), 10 12 10 12 (4/3): floor sqrt(2/3). North-South hold 8 hearts in
// deal 1 (tricks 9 9 10 10: 1/3), nothing in deal 2, 8 spades in deal 3 (6 8 6 8:
// 4/3): suit floor sqrt((1/3 + 4/3) / 2). Tricks in other suits vary wildly
// and must be ignored.
std::string FichierPlancher() {
  const auto livrees = Livrees(3);
  const int nt[3][4] = {{7, 8, 9, 8}, {5, 5, 5, 5}, {10, 12, 10, 12}};
  const int coeurs[4] = {9, 9, 10, 10}, piques[4] = {6, 8, 6, 8};
  std::string texte;
  for (int j = 0; j < 3; ++j)
    for (int r = 0; r < 4; ++r) {
      TDonneReference d = livrees[static_cast<std::size_t>(j)];
      // On odd lines r, East and West swap hands, so the four lines of one pair are not all the
      // same.
      if (r % 2) std::swap(d.Mains[2], d.Mains[4]);
      // North's suit tricks are filled with noise: r = 1, c = 2 gives (3 + 2) % 14 = 5, which
      // stays in 0..13.
      for (int c = 1; c <= 4; ++c) d.Levees[1][c] = static_cast<std::uint8_t>((3 * r + c) % 14);
      // North's no-trump tricks come from the table, and the suits that hold a fit are overwritten
      // just below.
      d.Levees[1][5] = static_cast<std::uint8_t>(nt[j][r]);
      if (j == 0) d.Levees[1][2] = static_cast<std::uint8_t>(coeurs[r]);
      if (j == 2) d.Levees[1][1] = static_cast<std::uint8_t>(piques[r]);
      // Lines end in CRLF.
      texte += FormateLigneReference(d) + "\r\n";
    }
  return texte;
}

class Plancher : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each test starts from the file written under NOM_FICHIER_PLANCHER.
    EcritOctets(chemin, FichierPlancher());
  }
  DossierTemporaire dossier;
  // dossier is declared before chemin, so the folder exists when chemin is initialised.
  std::string chemin = dossier.Fichier(NOM_FICHIER_PLANCHER);
};

TEST_F(Plancher, SansAtoutEtCouleurCalculesALaMain) {
  // With K = 4, the 12 lines make M = 3 pairs.
  const TResultatPlancher p = CalculePlancher(chemin, Idiome::Anglais, 4);
  EXPECT_EQ(p.K, 4);
  EXPECT_EQ(p.M, 3);
  EXPECT_NEAR(*p.SansAtout.Valeur.Valeur, std::sqrt(2.0 / 3), 1e-12);
  EXPECT_EQ(p.SansAtout.Paires, 3);
  // The suit floor is sqrt((1/3 + 4/3) / 2) = sqrt(5/6). Deal 2 has no fit, so only two pairs and
  // two units count.
  EXPECT_NEAR(*p.Couleur.Valeur.Valeur, std::sqrt(5.0 / 6), 1e-12);
  EXPECT_EQ(p.Couleur.Paires, 2);
  EXPECT_EQ(p.Couleur.Unites, 2);
  ASSERT_TRUE(p.SansAtout.Valeur.Bas && p.SansAtout.Valeur.Haut);
  EXPECT_LE(*p.SansAtout.Valeur.Bas, *p.SansAtout.Valeur.Haut);
}

TEST_F(Plancher, FichiersRefuses) {
  try {
    // 12 lines are not a multiple of 5.
    CalculePlancher(chemin, Idiome::Anglais, 5);
    ADD_FAILURE();
  } catch (const ErreurEvaluation& e) {
    EXPECT_NE(std::string(e.what()).find("not a multiple of K = 5"), std::string::npos) << e.what();
  }
  // Line 6 (pair 2) with North and East swapped.
  std::string texte = FichierPlancher();
  std::vector<std::string> lignes;
  // Each piece keeps its '\n', so joining the lines again rebuilds the file byte for byte.
  for (std::size_t p = 0; p < texte.size();) {
    const std::size_t fin = texte.find('\n', p) + 1;
    lignes.push_back(texte.substr(p, fin - p));
    p = fin;
  }
  TDonneReference d;
  ASSERT_TRUE(AnalyseLigneReference(lignes[5], d));
  std::swap(d.Mains[1], d.Mains[2]);
  lignes[5] = FormateLigneReference(d) + "\r\n";
  texte.clear();
  for (const auto& l : lignes) texte += l;
  EcritOctets(chemin, texte);
  try {
    CalculePlancher(chemin, Idiome::Anglais, 4);
    ADD_FAILURE();
  } catch (const ErreurEvaluation& e) {
    EXPECT_NE(std::string(e.what()).find(chemin + ", line 6: the North-South hands differ from those of line 5"),
              std::string::npos)
        << e.what();
  }
}

TEST_F(Plancher, AssocieAuFichierDeReferenceParSonManifeste) {
  const std::string reference = dossier.Fichier("FichierReference.txt");
  std::string texte;
  for (const auto& d : Livrees(4)) texte += FormateLigneReference(d) + "\r\n";
  EcritOctets(reference, texte);
  // The callbacks do nothing; the calls are only used to get each file's identity and hash.
  const TIdentiteReference ref = LitFichierDonnes(reference, 0, {}, nullptr, [](long, const TDonneReference&) {}, Idiome::Anglais);
  const TIdentiteReference plancher = LitFichierDonnes(chemin, 0, {}, nullptr, [](long, const TDonneReference&) {}, Idiome::Anglais);
  // Writes the floor's manifest, which names the floor's own hash, 12 lines, K = 4 and the
  // reference hash it belongs to.
  auto manifeste = [&](const std::string& sha) {
    EcritOctets(chemin + ".manifest", "kind = floor\nsha256 = " + plancher.Sha256 + "\nlines = 12\nk = 4\nreference_sha256 = " +
                                          sha + "\n");
  };
  manifeste(ref.Sha256);
  auto p = PlancherAssocie(ref, Idiome::Anglais);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->K, 4);  // from the manifest
  EXPECT_NEAR(*p->SansAtout.Valeur.Valeur, std::sqrt(2.0 / 3), 1e-12);

  TTableauPrecision t;
  for (int k : {1, 3, 6}) {
    TLignePrecision l;
    l.Variante = k;
    l.Rmse.Valeur = 1.0;
    l.Rmse0 = 2.0;
    t.Lignes.push_back(l);
  }
  // Explique is (Rmse0² - Rmse²) / (Rmse0² - floor²). Variant 1 uses the no-trump floor: 3 /
  // (10/3) = 0.9. Variant 6 uses the suit floor: 3 / (19/6) = 18/19. Variant 3 gets neither.
  AppliquePlancher(t, *p);
  EXPECT_NEAR(*t.Lignes[0].Explique, (4.0 - 1.0) / (4.0 - 2.0 / 3), 1e-12);
  EXPECT_FALSE(t.Lignes[1].Plancher || t.Lignes[1].Explique);
  EXPECT_NEAR(*t.Lignes[2].Plancher, std::sqrt(5.0 / 6), 1e-12);
  EXPECT_NEAR(*t.Lignes[2].Explique, (4.0 - 1.0) / (4.0 - 5.0 / 6), 1e-12);

  // A floor set of other deals, or whose own hash no longer matches, is not used.
  manifeste(std::string(64, 'a'));
  EXPECT_FALSE(PlancherAssocie(ref, Idiome::Anglais));
  manifeste(ref.Sha256);
  // Doubling the floor file changes its hash and its line count, so it no longer matches the
  // manifest.
  EcritOctets(chemin, FichierPlancher() + FichierPlancher());
  EXPECT_FALSE(PlancherAssocie(ref, Idiome::Anglais));
}

}  // namespace
}  // namespace korvalo
