#include "Tenue.h"

#include <cmath>
#include <vector>

#include "Simulation.h"

namespace korvalo {

namespace {

// Per deal of fold 2: squared errors and observation counts of k = 2 and k = 6.
struct TSommesDonne {
  double E2[2] = {0, 0};
  double N[2] = {0, 0};
};

struct TCalcul {
  TMesuresTenues Mesures;
  std::vector<TSommesDonne> Sommes;  // index of the deal in pli2.Donnes
};

TCalcul Calcule(const TDonnesComptees& pli1, const TDonnesComptees& pli2, const TParametresSysteme& P) {
  TPointsCandidat p1, p2;
  PointsCandidat(pli1, P, p1);
  PointsCandidat(pli2, P, p2);
  THistogrammes h1, h2;
  RemplitHistogrammes(pli1, p1.PHL, p1, 1, h1);
  RemplitHistogrammes(pli2, p2.PHL, p2, 2, h2);
  const TTablePredicteur t2 = TableDe(h1.SansAtout);
  const TTablePredicteur t6 = TableDe(h1.Majeures, h1.Mineures);

  TCalcul c;
  c.Sommes.resize(pli2.Donnes.size());
  std::size_t f = 0;
  for (std::size_t i = 0; i < pli2.Donnes.size(); ++i) {
    const TDonneComptee& d = pli2.Donnes[i];
    if (d.Numero % 2 != 0) continue;
    TSommesDonne& s = c.Sommes[i];
    if (t2.Defini) {
      const double e = d.LeveesSansAtout - t2.Table[PointsPHL(pli2, p2.PHL, i)];
      s.E2[0] += e * e;
      s.N[0] += 1;
    }
    for (; f < pli2.Fits.size() && pli2.Fits[f].Donne == d.Numero; ++f)
      if (t6.Defini) {
        const double e = pli2.Fits[f].Levees - t6.Table[PointsFit(p2, f)];
        s.E2[1] += e * e;
        s.N[1] += 1;
      }
  }
  double e2[2] = {0, 0}, n[2] = {0, 0};
  for (const TSommesDonne& s : c.Sommes)
    for (int j = 0; j < 2; ++j) {
      e2[j] += s.E2[j];
      n[j] += s.N[j];
    }
  if (n[0] > 0) c.Mesures.Rmse2 = std::sqrt(e2[0] / n[0]);
  if (n[1] > 0) c.Mesures.Rmse6 = std::sqrt(e2[1] / n[1]);
  c.Mesures.N2 = static_cast<long>(n[0]);
  c.Mesures.N6 = static_cast<long>(n[1]);
  for (int q = 0; q < NB_QUESTIONS; ++q) {
    c.Mesures.Seuil[q] = MeilleurSeuil(h1, q);
    const auto* compte = q == 0 ? h2.SansAtout : q == 1 ? h2.Majeures : h2.Mineures;
    bool vide = true;
    for (int S = 0; S <= POINTS_MAX && vide; ++S)
      for (int t = 0; t <= LEVEES_MAX; ++t) vide &= compte[S][t] == 0;
    if (!vide) c.Mesures.V[q] = ValeurSeuil(h2, q, c.Mesures.Seuil[q]);
  }
  return c;
}

// sqrt(ΣA/ΣN) - sqrt(ΣB/ΣN) over the same deals, delta method: each deal's
// influence (A_d - MSE_a N_d) / (2 RMSE_a ΣN) minus the same for B, variance
// D/(D-1) Σ u², D the deals with observations.
TDifference DifferenceRacines(const std::vector<TSommesDonne>& a, const std::vector<TSommesDonne>& b, int j) {
  TDifference r;
  double A = 0, B = 0, N = 0;
  long D = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    A += a[i].E2[j];
    B += b[i].E2[j];
    N += a[i].N[j];
    D += a[i].N[j] > 0;
  }
  if (N == 0) return r;
  const double mA = A / N, mB = B / N, rA = std::sqrt(mA), rB = std::sqrt(mB);
  r.Valeur = rA - rB;
  if (D < 2) return r;
  double v = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].N[j] == 0) continue;
    const double uA = rA > 0 ? (a[i].E2[j] - mA * a[i].N[j]) / (2 * rA * N) : 0;
    const double uB = rB > 0 ? (b[i].E2[j] - mB * b[i].N[j]) / (2 * rB * N) : 0;
    v += (uA - uB) * (uA - uB);
  }
  v *= static_cast<double>(D) / static_cast<double>(D - 1);
  const double z = 1.959963984540054 * std::sqrt(v);
  r.Bas = *r.Valeur - z;
  r.Haut = *r.Valeur + z;
  return r;
}

}  // namespace

TTenue MesureTenue(const TDonnesComptees& pli1, const TDonnesComptees& pli2, const TParametresSysteme& depart,
                   const TParametresSysteme& ajuste) {
  const TCalcul d = Calcule(pli1, pli2, depart);
  const TCalcul a = Calcule(pli1, pli2, ajuste);
  TTenue t;
  t.Depart = d.Mesures;
  t.Ajuste = a.Mesures;
  t.dRmse2 = DifferenceRacines(a.Sommes, d.Sommes, 0);
  t.dRmse6 = DifferenceRacines(a.Sommes, d.Sommes, 1);
  return t;
}

}  // namespace korvalo
