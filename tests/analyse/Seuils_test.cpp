// Decision values worked out by hand.
#include <gtest/gtest.h>

#include "Encheres.h"
#include "Seuils.h"

namespace korvalo {
namespace {

TObservation Obs(int donne, int k, int couleur, int S, int t) {
  TObservation o;
  o.Donne = donne;
  o.Variante = static_cast<std::uint8_t>(k);
  o.Couleur = static_cast<std::uint8_t>(couleur);
  o.Camp = 1;
  o.Levees = static_cast<std::uint8_t>(t);
  o.Points[0] = o.Points[1] = static_cast<std::uint8_t>(S);
  return o;
}

int Question(const std::string& nom) {
  for (int q = 0; q < NB_QUESTIONS; ++q)
    if (nom == Questions[q].Nom) return q;
  throw std::logic_error(nom);
}

TEST(Seuils, GainsDesQuestions) {
  // 3NT against 1NT, not vulnerable: 9 tricks 400 - 150; 8 tricks -50 - 120; 6 tricks -150 + 50.
  EXPECT_EQ(GainDe(Question("3NT/1NT"), 0, 9, false).Points, 250);
  EXPECT_EQ(GainDe(Question("3NT/1NT"), 0, 9, false).Imp, 6);
  EXPECT_EQ(GainDe(Question("3NT/1NT"), 0, 8, false).Imp, -5);
  EXPECT_EQ(GainDe(Question("3NT/1NT"), 0, 6, false).Imp, -3);
  // 6 or game: game is 4 in a major, 5 in a minor. 6H= vul 1430 - 680 (4H+2); 6D= vul 1370 - 620 (5D+1).
  EXPECT_EQ(GainDe(Question("6/game"), 2, 12, true).Points, 750);
  EXPECT_EQ(GainDe(Question("6/game"), 3, 12, true).Points, 750);
  EXPECT_EQ(GainDe(Question("6/game"), 3, 11, false).Points, -50 - 400);
  EXPECT_EQ(GainDe(Question("5m/3m"), 4, 11, false).Points, 400 - 150);
}

// 3NT/1NT not vulnerable, IMPs of g: 7 tricks -5, 8 tricks -5, 9 or 10 +6, 6 tricks -3.
// Fold 1: (20, 7) (24, 9) (26, 10): V1 sums 7 up to X = 20, 12 for 21..24 (a tie:
// X*1 = 21), 6 for 25..26, 0 above.
// Fold 2: (22, 8) (24, 9) (25, 6): -2 up to 22, 3 for 23..24 (tie: X*2 = 23), -3 at 25.
// All: 5, 10 for 21..22, 15 for 23..24 (X* = 23, V = 15/6), 3, 6, 0.
// V_cf: fold 2 at S >= 21: -5 + 6 - 3; fold 1 at S >= 23: 6 + 6; (−2 + 12) / 6.
// V_max = 18 / 6 = 3. At X* = 23: 4 observations, 3 make 3NT (precision 0.75),
// and all 3 that make are there (recall 1).
// Total points: -190 (7), +250 (9, 10), -170 (8), -100 (6): best sum 650 at X = 23.
TEST(Seuils, SeuilAvecEgalitesEtValeurCroisee) {
  const std::vector<TObservation> obs = {Obs(1, 1, 0, 20, 7), Obs(2, 1, 0, 22, 8), Obs(3, 1, 0, 24, 9),
                                         Obs(4, 1, 0, 24, 9), Obs(5, 1, 0, 26, 10), Obs(6, 1, 0, 25, 6)};
  const TLigneSeuil l = CalculeSeuil(obs, 1, Question("3NT/1NT"), 1, false);
  EXPECT_EQ(l.n, 6);
  EXPECT_EQ(l.XEtoilePlis[1], 21);
  EXPECT_EQ(l.XEtoilePlis[2], 23);
  EXPECT_EQ(l.XEtoile, 23);
  EXPECT_DOUBLE_EQ(*l.V, 2.5);
  EXPECT_DOUBLE_EQ(*l.Vcf.Valeur, 10.0 / 6);
  EXPECT_DOUBLE_EQ(*l.Vmax, 3.0);
  EXPECT_DOUBLE_EQ(*l.Efficacite, 10.0 / 18);
  EXPECT_DOUBLE_EQ(*l.Precision, 0.75);
  EXPECT_DOUBLE_EQ(*l.Rappel, 1.0);
  EXPECT_EQ(l.XEtoileTpp, 23);
  EXPECT_DOUBLE_EQ(*l.VTpp, 650.0 / 6);
  EXPECT_DOUBLE_EQ(l.CourbeImp[0], 5.0 / 6);
  EXPECT_DOUBLE_EQ(l.CourbeImp[25], 0.5);
  EXPECT_DOUBLE_EQ(l.CourbeImp[51], 0.0);
  ASSERT_TRUE(l.Vcf.Bas && l.Vcf.Haut);
  EXPECT_LE(*l.Vcf.Bas, *l.Vcf.Valeur);
  EXPECT_GE(*l.Vcf.Haut, *l.Vcf.Valeur);
}

TEST(Seuils, ToutesFaitesAucuneFaiteAucuneObservation) {
  const int q = Question("4M/2M");
  // Every 4S makes (+6 IMPs): bid at any count.
  const std::vector<TObservation> faites = {Obs(1, 6, 1, 20, 10), Obs(2, 6, 1, 24, 11)};
  TLigneSeuil l = CalculeSeuil(faites, 1, q, 6, false);
  EXPECT_EQ(l.XEtoile, 0);
  EXPECT_EQ(l.XEtoilePlis[1], 0);
  EXPECT_DOUBLE_EQ(*l.Vcf.Valeur, 6.0);
  EXPECT_DOUBLE_EQ(*l.Efficacite, 1.0);
  EXPECT_DOUBLE_EQ(*l.Precision, 1.0);
  EXPECT_DOUBLE_EQ(*l.Rappel, 1.0);
  // None makes (4S-2 against 2S=: -5 IMPs): never bid; the smallest X above every
  // count, in each fold too, so no observation reaches the other fold's X*.
  const std::vector<TObservation> chutees = {Obs(1, 6, 2, 22, 8), Obs(2, 6, 1, 22, 8)};
  l = CalculeSeuil(chutees, 1, q, 6, false);
  EXPECT_EQ(l.XEtoile, 23);
  EXPECT_EQ(l.XEtoilePlis[1], 23);
  EXPECT_DOUBLE_EQ(*l.V, 0.0);
  EXPECT_DOUBLE_EQ(*l.Vcf.Valeur, 0.0);
  EXPECT_DOUBLE_EQ(*l.Vcf.Bas, 0.0);
  EXPECT_DOUBLE_EQ(*l.Vcf.Haut, 0.0);
  EXPECT_DOUBLE_EQ(*l.Vmax, 0.0);
  EXPECT_FALSE(l.Efficacite);
  EXPECT_FALSE(l.Precision);
  EXPECT_FALSE(l.Rappel);
  // No minor fit: the minor question has no observation.
  l = CalculeSeuil(faites, 1, Question("5m/3m"), 6, true);
  EXPECT_EQ(l.n, 0);
  EXPECT_FALSE(l.XEtoile || l.V || l.Vcf.Valeur || l.Vmax || l.Efficacite || l.Precision || l.Rappel ||
               l.XEtoileTpp || l.VTpp);
}

TEST(Seuils, TableauCompletEtPaires) {
  std::vector<TObservation> obs;
  for (int d = 1; d <= 40; ++d) {
    obs.push_back(Obs(d, 6, 1 + d % 4, 18 + d % 13, 7 + d % 6));
    obs.push_back(Obs(d, 1, 0, 15 + d % 17, 5 + d % 7));
    obs.push_back(Obs(d, 2, 0, 16 + d % 15, 5 + d % 7));
  }
  const TTableauSeuils t = CalculeSeuils(obs, "AF", {false, true});
  // 2 systems x 2 vulnerabilities x (3 NT questions x 2 variants + 4 fit questions).
  ASSERT_EQ(t.Lignes.size(), 2u * 2 * 10);
  EXPECT_EQ(t.Lignes[0].Systeme, 'A');
  ASSERT_EQ(t.Paires.size(), 2u * 10);
  for (const auto& p : t.Paires) {
    EXPECT_EQ(p.SystemeA, 'F');
    EXPECT_EQ(*p.Difference.Valeur, 0.0);
    EXPECT_EQ(p.Verdict, "none");
  }
}

}  // namespace
}  // namespace korvalo
