// Coverage of the 95 % intervals on simulated data whose true values are
// known exactly.
//
// Each repetition draws 400 deals with 1 to 3 observations each (the deal is
// the unit: observations of one deal share a deal-level term, so they are
// correlated). Errors e = u_d + v_i, u ~ N(0, 0.5²), v ~ N(0, 1): e ~ N(0, 1.25)
// whatever the deal size, so the true RMSE is sqrt(1.25) and the true MAE
// sqrt(1.25) · sqrt(2/π). A second system's errors e' = e + z_i, z ~ N(0, 0.44):
// true RMSE sqrt(1.69) = 1.3, true paired difference sqrt(1.25) - 1.3. A hit
// (exact) has probability 0.1 or 0.5 by deal, each half the time: true share
// 0.3. Points and tricks x = a_d + b_i, y = c_d + f_i with (a, c) and (b, f)
// standard bivariate normal of correlation 0.6: true correlation 0.6. The mean
// difference of two per-observation values (as for V_cf) g and g + 0.2 + noise:
// true difference -0.2.
// Covered: RMSE, MAE, exact share, r, paired RMSE difference, paired mean
// difference; each must cover its truth in 93.5-96.5 % of 2,000 repetitions.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

#include "Statistiques.h"

namespace korvalo {
namespace {

bool Couvre(const TEstimation& e, double verite) {
  return e.Bas && e.Haut && *e.Bas <= verite && verite <= *e.Haut;
}

TEST(Couverture, Intervalles95SurDonneesSimulees) {
  constexpr int REPETITIONS = 2000, DONNES = 400;
  std::mt19937_64 hasard(20261212);
  std::normal_distribution<double> normale(0.0, 1.0);
  std::uniform_int_distribution<int> taille(1, 3);
  std::uniform_real_distribution<double> uniforme(0.0, 1.0);
  const double rho = 0.6, racine = std::sqrt(1 - rho * rho);
  const double rmse = std::sqrt(1.25), mae = std::sqrt(1.25) * std::sqrt(2 / std::numbers::pi);
  int couvre[6] = {};
  for (int rep = 0; rep < REPETITIONS; ++rep) {
    std::vector<TSommeDonne> e2, e2b, ea, ex, ga, gb;
    std::vector<double> x, y;
    std::vector<int> groupe;
    for (int d = 0; d < DONNES; ++d) {
      const int n = taille(hasard);
      const double u = 0.5 * normale(hasard);
      const double p = uniforme(hasard) < 0.5 ? 0.1 : 0.5;
      const double a = normale(hasard), c = rho * a + racine * normale(hasard);
      const double h = normale(hasard);
      TSommeDonne s2, s2b, sa, sx, sga, sgb;
      for (int i = 0; i < n; ++i) {
        const double e = u + normale(hasard);
        const double eb = e + std::sqrt(0.44) * normale(hasard);
        s2.Y += e * e;
        s2b.Y += eb * eb;
        sa.Y += std::fabs(e);
        sx.Y += uniforme(hasard) < p;
        const double g = h + normale(hasard);
        sga.Y += g;
        sgb.Y += g + 0.2 + 0.5 * normale(hasard);
        const double b = normale(hasard), f = rho * b + racine * normale(hasard);
        x.push_back(a + b);
        y.push_back(c + f);
        groupe.push_back(d);
      }
      for (TSommeDonne* s : {&s2, &s2b, &sa, &sx, &sga, &sgb}) s->N = n;
      e2.push_back(s2);
      e2b.push_back(s2b);
      ea.push_back(sa);
      ex.push_back(sx);
      ga.push_back(sga);
      gb.push_back(sgb);
    }
    couvre[0] += Couvre(EstimeRacineRapport(e2), rmse);
    couvre[1] += Couvre(EstimeRapport(ea, 0.0), mae);
    couvre[2] += Couvre(EstimeRapport(ex, 0.0, 1.0), 0.3);
    couvre[3] += Couvre(EstimeCorrelation(x, y, groupe), rho);
    couvre[4] += Couvre(EstimeDifferenceRacines(e2, e2b), rmse - 1.3);
    couvre[5] += Couvre(EstimeDifferenceRapports(ga, gb), -0.2);
  }
  const char* noms[] = {"RMSE", "MAE", "exact", "r", "d RMSE", "d mean"};
  for (int i = 0; i < 6; ++i) {
    const double part = static_cast<double>(couvre[i]) / REPETITIONS;
    EXPECT_GE(part, 0.935) << noms[i];
    EXPECT_LE(part, 0.965) << noms[i];
    std::printf("%-7s covered in %.2f %%\n", noms[i], 100 * part);
  }
}

}  // namespace
}  // namespace korvalo
