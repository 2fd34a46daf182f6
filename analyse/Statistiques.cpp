#include "Statistiques.h"

#include <algorithm>
#include <cmath>

namespace korvalo {

namespace {

// D/(D-1) Σ u_d² over the deals with observations; nullopt below two deals.
std::optional<double> Variance(const std::vector<double>& u, long deals) {
  if (deals < 2) return std::nullopt;
  double s = 0;
  for (double x : u) s += x * x;
  return s * static_cast<double>(deals) / static_cast<double>(deals - 1);
}

long Donnes(const std::vector<TSommeDonne>& sommes) {
  long d = 0;
  for (const auto& s : sommes) d += s.N > 0;
  return d;
}

TEstimation Intervalle(double valeur, std::optional<double> variance, double bas, double haut) {
  TEstimation e;
  e.Valeur = valeur;
  if (variance) {
    const double demi = Z95 * std::sqrt(*variance);
    e.Bas = std::clamp(valeur - demi, bas, haut);
    e.Haut = std::clamp(valeur + demi, bas, haut);
  }
  return e;
}

}  // namespace

TEstimation EstimeRapport(const std::vector<TSommeDonne>& sommes, double bas, double haut) {
  double Y = 0, N = 0;
  for (const auto& s : sommes) {
    Y += s.Y;
    N += s.N;
  }
  if (N <= 0) return {};
  const double R = Y / N;
  std::vector<double> u(sommes.size());
  for (std::size_t d = 0; d < sommes.size(); ++d) u[d] = (sommes[d].Y - R * sommes[d].N) / N;
  return Intervalle(R, Variance(u, Donnes(sommes)), bas, haut);
}

TEstimation EstimeRacineRapport(const std::vector<TSommeDonne>& sommes) {
  double Y = 0, N = 0;
  for (const auto& s : sommes) {
    Y += s.Y;
    N += s.N;
  }
  if (N <= 0) return {};
  const double M = Y / N, R = std::sqrt(M);
  std::vector<double> u(sommes.size());
  // At RMSE 0 every error is 0: the interval is [0, 0].
  for (std::size_t d = 0; d < sommes.size(); ++d)
    u[d] = R > 0 ? (sommes[d].Y - M * sommes[d].N) / N / (2 * R) : 0.0;
  return Intervalle(R, Variance(u, Donnes(sommes)), 0.0, 1e300);
}

TEstimation EstimeDifferenceRacines(const std::vector<TSommeDonne>& a, const std::vector<TSommeDonne>& b) {
  double Ya = 0, Yb = 0, N = 0;
  for (std::size_t d = 0; d < a.size(); ++d) {
    Ya += a[d].Y;
    Yb += b[d].Y;
    N += a[d].N;
  }
  if (N <= 0) return {};
  const double Ma = Ya / N, Mb = Yb / N, Ra = std::sqrt(Ma), Rb = std::sqrt(Mb);
  std::vector<double> u(a.size());
  for (std::size_t d = 0; d < a.size(); ++d) {
    const double ua = Ra > 0 ? (a[d].Y - Ma * a[d].N) / N / (2 * Ra) : 0.0;
    const double ub = Rb > 0 ? (b[d].Y - Mb * b[d].N) / N / (2 * Rb) : 0.0;
    u[d] = ua - ub;
  }
  return Intervalle(Ra - Rb, Variance(u, Donnes(a)), -1e300, 1e300);
}

TEstimation EstimeDifferenceRapports(const std::vector<TSommeDonne>& a, const std::vector<TSommeDonne>& b) {
  double Ya = 0, Yb = 0, N = 0;
  for (std::size_t d = 0; d < a.size(); ++d) {
    Ya += a[d].Y;
    Yb += b[d].Y;
    N += a[d].N;
  }
  if (N <= 0) return {};
  const double D = Ya / N - Yb / N;
  std::vector<double> u(a.size());
  for (std::size_t d = 0; d < a.size(); ++d) u[d] = ((a[d].Y - b[d].Y) - D * a[d].N) / N;
  return Intervalle(D, Variance(u, Donnes(a)), -1e300, 1e300);
}

TEstimation EstimeCorrelation(const std::vector<double>& x, const std::vector<double>& y,
                              const std::vector<int>& groupe) {
  const std::size_t n = x.size();
  if (n == 0) return {};
  double mx = 0, my = 0;
  for (std::size_t i = 0; i < n; ++i) {
    mx += x[i];
    my += y[i];
  }
  mx /= static_cast<double>(n);
  my /= static_cast<double>(n);
  double sxx = 0, syy = 0, sxy = 0;
  for (std::size_t i = 0; i < n; ++i) {
    sxx += (x[i] - mx) * (x[i] - mx);
    syy += (y[i] - my) * (y[i] - my);
    sxy += (x[i] - mx) * (y[i] - my);
  }
  if (sxx <= 0 || syy <= 0) return {};
  const double r = sxy / std::sqrt(sxx * syy);
  const double sx = std::sqrt(sxx / static_cast<double>(n)), sy = std::sqrt(syy / static_cast<double>(n));
  std::vector<double> u;
  long deals = 0;
  int courant = -1;
  for (std::size_t i = 0; i < n; ++i) {
    if (groupe[i] != courant || u.empty()) {
      courant = groupe[i];
      u.push_back(0);
      ++deals;
    }
    const double a = (x[i] - mx) / sx, b = (y[i] - my) / sy;
    u.back() += (a * b - r * (a * a + b * b) / 2) / static_cast<double>(n);
  }
  return Intervalle(r, Variance(u, deals), -1.0, 1.0);
}

}  // namespace korvalo
