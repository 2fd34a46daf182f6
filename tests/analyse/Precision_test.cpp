// The scoreboard on observations worked out by hand, and its edges.
#include <gtest/gtest.h>

#include <cmath>

#include "Precision.h"

namespace korvalo {
namespace {

TObservation Obs(int donne, int k, int S, int t, int S2 = -1) {
  TObservation o;
  o.Donne = donne;
  o.Variante = static_cast<std::uint8_t>(k);
  o.Levees = static_cast<std::uint8_t>(t);
  o.Points[0] = static_cast<std::uint8_t>(S);                    // F
  o.Points[3] = static_cast<std::uint8_t>(S2 < 0 ? S : S2);      // Z
  return o;
}

// Fold 1 (odd deals): 30 observations at S = 20 (15 with 7 tricks, 15 with 9)
// and 2 at S = 10 with 5 tricks. Its least squares: x̄ = 19.375, ȳ = 7.8125,
// Sxx = 187.5, Sxy = 56.25, so b = 0.3, a = 2; its table: m(20) = 8 (30
// observations), m(10) = 2 + 3 = 5, m(15) = 6.5 (fewer than 30: the line).
// Fold 2 (even deals): (10, 6), (20, 8), (15, 7): all below 30, the line
// b = 10 / 50 = 0.2, a = 7 - 3 = 4: m(20) = 8, m(10) = 6.
// Errors of fold 1 (predicted by fold 2): 15 x -1, 15 x +1, 2 x -1; of fold 2
// (predicted by fold 1): 6 - 5 = 1, 8 - 8 = 0, 7 - 6.5 = 0.5.
std::vector<TObservation> FixtureMain() {
  std::vector<TObservation> v;
  int d = 1;
  for (int i = 0; i < 15; ++i, d += 2) v.push_back(Obs(d, 1, 20, 7));
  for (int i = 0; i < 15; ++i, d += 2) v.push_back(Obs(d, 1, 20, 9));
  for (int i = 0; i < 2; ++i, d += 2) v.push_back(Obs(d, 1, 10, 5));
  v.push_back(Obs(2, 1, 10, 6));
  v.push_back(Obs(4, 1, 20, 8));
  v.push_back(Obs(6, 1, 15, 7));
  std::sort(v.begin(), v.end(), [](const TObservation& a, const TObservation& b) { return a.Donne < b.Donne; });
  return v;
}

const TLignePrecision& Ligne(const TTableauPrecision& t, char s, int k) {
  for (const auto& l : t.Lignes)
    if (l.Systeme == s && l.Variante == k) return l;
  throw std::logic_error("no row");
}

TEST(Precision, PredicteurTableEtDroiteCroises) {
  const auto obs = FixtureMain();
  const TPredicteur p1 = AjustePredicteur(obs, 1, 1, 1);
  EXPECT_NEAR(p1.b, 0.3, 1e-12);
  EXPECT_NEAR(p1.a, 2.0, 1e-12);
  EXPECT_DOUBLE_EQ(p1.Table[20], 8.0);
  EXPECT_NEAR(p1.Table[10], 5.0, 1e-12);
  EXPECT_NEAR(p1.Table[15], 6.5, 1e-12);

  const TTableauPrecision t = CalculePrecision(obs, "F");
  const TLignePrecision& l = Ligne(t, 'F', 1);
  EXPECT_EQ(l.n, 35);
  EXPECT_NEAR(*l.Biais, -0.5 / 35, 1e-12);
  EXPECT_NEAR(*l.Rmse.Valeur, std::sqrt(33.25 / 35), 1e-12);
  EXPECT_NEAR(*l.Mae.Valeur, 33.5 / 35, 1e-12);
  EXPECT_NEAR(*l.Exact.Valeur, 1.0 / 35, 1e-12);  // 8 = 8 only; 6.5 rounds to 6
  EXPECT_NEAR(*l.Within1.Valeur, 1.0, 1e-12);
  // Fold 1 alone, then the pooled least squares on all 35.
  double sx = 0, sy = 0, sxx = 0, sxy = 0, syy = 0;
  for (const auto& o : obs) {
    sx += o.Points[0];
    sy += o.Levees;
    sxx += o.Points[0] * o.Points[0];
    sxy += o.Points[0] * o.Levees;
    syy += o.Levees * o.Levees;
  }
  const double n = 35;
  EXPECT_NEAR(*l.b, (n * sxy - sx * sy) / (n * sxx - sx * sx), 1e-12);
  EXPECT_NEAR(*l.r.Valeur, (n * sxy - sx * sy) / std::sqrt((n * sxx - sx * sx) * (n * syy - sy * sy)), 1e-12);
  EXPECT_NEAR(*l.R2, 1 - 33.25 / (syy - sy * sy / n), 1e-12);
  for (const TEstimation* e : {&l.Rmse, &l.Mae, &l.r, &l.Exact, &l.Within1}) {
    ASSERT_TRUE(e->Bas && e->Haut);
    EXPECT_LE(*e->Bas, *e->Valeur);
    EXPECT_GE(*e->Haut, *e->Valeur);
  }
  // Every share inside 0..1: within1 is 1 on every deal, so its interval is [1, 1].
  EXPECT_DOUBLE_EQ(*l.Within1.Bas, 1.0);
  EXPECT_DOUBLE_EQ(*l.Within1.Haut, 1.0);
}

TEST(Precision, VarianteSansObservationEtDonneUnique) {
  const std::vector<TObservation> une = {Obs(1, 1, 20, 9), Obs(1, 2, 22, 9), Obs(1, 6, 25, 10)};
  const TTableauPrecision t = CalculePrecision(une, "FZ");
  ASSERT_EQ(t.Lignes.size(), 12u);
  for (const auto& l : t.Lignes) {
    const bool observee = l.Variante == 1 || l.Variante == 2 || l.Variante == 6;
    EXPECT_EQ(l.n, observee ? 1 : 0);
    // One deal: fold 2 is empty, so nothing is predicted and r has no variance.
    EXPECT_EQ(l.b.has_value(), observee);
    EXPECT_FALSE(l.Biais || l.R2 || l.Rmse.Valeur || l.Mae.Valeur || l.r.Valeur || l.Exact.Valeur ||
                 l.Within1.Valeur);
  }
  for (const auto& p : t.Paires) {
    EXPECT_FALSE(p.Difference.Valeur);
    EXPECT_EQ(p.Verdict, "");
  }
}

TEST(Precision, SystemesIdentiquesDifferenceNulle) {
  auto obs = FixtureMain();
  // Z scores differently; A is F exactly.
  for (auto& o : obs) {
    o.Points[1] = o.Points[0];
    o.Points[3] = static_cast<std::uint8_t>(o.Points[0] + (o.Donne % 3));
  }
  const TTableauPrecision t = CalculePrecision(obs, "ZAF");
  ASSERT_EQ(t.Paires.size(), 3u * NB_VARIANTES);
  // Pairs in the order F A B Z K C, whatever the order asked.
  EXPECT_EQ(t.Paires[0].SystemeA, 'F');
  EXPECT_EQ(t.Paires[0].SystemeB, 'A');
  EXPECT_EQ(t.Paires[NB_VARIANTES].SystemeB, 'Z');
  const TPairePrecision& fa = t.Paires[0];
  EXPECT_EQ(*fa.Difference.Valeur, 0.0);
  EXPECT_EQ(*fa.Difference.Bas, 0.0);
  EXPECT_EQ(*fa.Difference.Haut, 0.0);
  EXPECT_EQ(fa.Verdict, "none");
  const TPairePrecision& fz = t.Paires[NB_VARIANTES];
  EXPECT_NEAR(*fz.Difference.Valeur, *Ligne(t, 'F', 1).Rmse.Valeur - *Ligne(t, 'Z', 1).Rmse.Valeur, 1e-15);
  EXPECT_EQ(fz.Verdict, Verdict(fz.Difference, true));
}

TEST(Precision, Verdicts) {
  auto e = [](double v, double b, double h) { return TEstimation{v, b, h}; };
  EXPECT_EQ(Verdict(e(-1, -2, -0.5), true), "better");
  EXPECT_EQ(Verdict(e(1, 0.5, 2), true), "worse");
  EXPECT_EQ(Verdict(e(0, -1, 1), true), "none");
  EXPECT_EQ(Verdict(e(1, 0.5, 2), false), "better");
  EXPECT_EQ(Verdict(e(-1, -2, -0.5), false), "worse");
  EXPECT_EQ(Verdict(e(0, 0, 0), false), "none");
}

TEST(Precision, LeveesParPointsEtPlusGrandesErreurs) {
  const auto obs = FixtureMain();
  const auto v = LeveesParPoints(obs, 1, 1);
  ASSERT_EQ(v.size(), 3u);
  EXPECT_EQ(v[2].Points, 20);
  EXPECT_EQ(v[2].n, 31);
  EXPECT_NEAR(v[2].Moyenne, 248.0 / 31, 1e-12);
  const auto g = PlusGrandesErreurs(obs, 1, 1, 3);
  ASSERT_EQ(g.size(), 3u);
  // |e| = 1 is the largest; ties by deal number.
  EXPECT_EQ(g[0].Observation.Donne, 1);
  EXPECT_DOUBLE_EQ(std::fabs(g[0].Erreur), 1.0);
  EXPECT_EQ(g[1].Observation.Donne, 2);
}

}  // namespace
}  // namespace korvalo
