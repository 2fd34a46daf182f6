/*
 * Turns per-deal sums into estimates with normal 95 % intervals, treating each deal as one unit.
 * It covers ratios ΣY/ΣN, their square roots, paired differences of either on the same deals, and
 * a Pearson correlation. Each path builds per-deal influences or streamed sums and scales their
 * squared total by D/(D-1) over the D deals with observations. It then hands the variance to
 * Intervalle, which centres the interval and clips its bounds.
 */
#include "Statistiques.h"

#include <algorithm>
#include <cmath>

namespace korvalo {

namespace {

// D/(D-1) Σ u_d² over the deals with observations; nullopt below two deals.
std::optional<double> Variance(const std::vector<double>& u, long deals) {
  // Slots of deals without observations hold 0 and add nothing to the sum; such deals matter only
  // through the deals count.
  if (deals < 2) return std::nullopt;
  double s = 0;
  for (double x : u) s += x * x;
  return s * static_cast<double>(deals) / static_cast<double>(deals - 1);
}

// Deals with N = 0 are skipped, so D counts only the deals that contributed.
long Donnes(const std::vector<TSommeDonne>& sommes) {
  long d = 0;
  for (const auto& s : sommes) d += s.N > 0;
  return d;
}

// Without a variance only Valeur is set. The clamp keeps a share within 0..1, or a correlation
// within -1..1, even when the half-width overshoots.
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

// Σ (Y_d - R N_d)² = ΣY² - 2R ΣYN + R² ΣN², from the streamed sums; never
// below 0 after rounding.
std::optional<double> TAccumulateurRapport::VarianceRapport() const {
  // Example: deals (Y, N) = (3, 2) and (1, 2) give R = 1 and 10 - 16 + 8 = 2, matching (3-2)² +
  // (1-2)². The variance is then 2 / 16 · 2 / 1 = 0.25.
  if (sN_ <= 0 || donnes_ < 2) return std::nullopt;
  const double R = sY_ / sN_;
  const double residus = std::max(0.0, sYY_ - 2 * R * sYN_ + R * R * sNN_);
  return residus / (sN_ * sN_) * static_cast<double>(donnes_) / static_cast<double>(donnes_ - 1);
}

TEstimation TAccumulateurRapport::Rapport(double bas, double haut) const {
  if (sN_ <= 0) return {};
  return Intervalle(sY_ / sN_, VarianceRapport(), bas, haut);
}

TEstimation TAccumulateurRapport::Racine() const {
  if (sN_ <= 0) return {};
  // Delta method: se(sqrt M) = se(M) / (2 sqrt M), so the variance of M is divided by 4R²; the
  // lower clip at 0 keeps the interval non-negative.
  const double R = std::sqrt(sY_ / sN_);
  std::optional<double> variance = VarianceRapport();
  // At RMSE 0 every error is 0: the interval is [0, 0].
  if (variance) *variance = R > 0 ? *variance / (4 * R * R) : 0.0;
  return Intervalle(R, variance, 0.0, 1e300);
}

std::vector<double> InfluencesRacine(const std::vector<TSommeDonne>& sommes) {
  double Y = 0, N = 0;
  for (const auto& s : sommes) {
    Y += s.Y;
    N += s.N;
  }
  std::vector<double> u(sommes.size(), 0.0);
  // With no observation, or a zero mean, every influence of this estimate stays 0.
  if (N <= 0) return u;
  const double M = Y / N, R = std::sqrt(M);
  if (R > 0)
    for (std::size_t d = 0; d < sommes.size(); ++d) u[d] = (sommes[d].Y - M * sommes[d].N) / N / (2 * R);
  return u;
}

TEstimation DifferenceParInfluences(double difference, const std::vector<double>& ua, const std::vector<double>& ub,
                                    long donnes) {
  // Influences are paired by deal index, so ub must hold at least as many slots as ua, in the same
  // deal order.
  std::vector<double> u(ua.size());
  for (std::size_t d = 0; d < ua.size(); ++d) u[d] = ua[d] - ub[d];
  return Intervalle(difference, Variance(u, donnes), -1e300, 1e300);
}

TEstimation EstimeRapport(const std::vector<TSommeDonne>& sommes, double bas, double haut) {
  TAccumulateurRapport a;
  for (const auto& s : sommes) a.Ajoute(s.Y, s.N);
  return a.Rapport(bas, haut);
}

TEstimation EstimeRacineRapport(const std::vector<TSommeDonne>& sommes) {
  TAccumulateurRapport a;
  for (const auto& s : sommes) a.Ajoute(s.Y, s.N);
  return a.Racine();
}

TEstimation EstimeDifferenceRacines(const std::vector<TSommeDonne>& a, const std::vector<TSommeDonne>& b) {
  double Ya = 0, Yb = 0, N = 0;
  // Only a's N is read, so both vectors must carry the same N per deal, as they do when both come
  // from one selection.
  for (std::size_t d = 0; d < a.size(); ++d) {
    Ya += a[d].Y;
    Yb += b[d].Y;
    N += a[d].N;
  }
  if (N <= 0) return {};
  return DifferenceParInfluences(std::sqrt(Ya / N) - std::sqrt(Yb / N), InfluencesRacine(a), InfluencesRacine(b),
                                 Donnes(a));
}

TEstimation EstimeDifferenceRapports(const std::vector<TSommeDonne>& a, const std::vector<TSommeDonne>& b) {
  double Ya = 0, Yb = 0, N = 0;
  long donnes = 0;
  for (std::size_t d = 0; d < a.size(); ++d) {
    Ya += a[d].Y;
    Yb += b[d].Y;
    N += a[d].N;
    donnes += a[d].N > 0;
  }
  if (N <= 0) return {};
  // Each deal's influence is ((Ya_d - Yb_d) - D N_d) / ΣN, so deals where both systems gain alike
  // add little variance; that is what pairing buys.
  const double D = Ya / N - Yb / N;
  std::optional<double> variance;
  if (donnes >= 2) {
    double s = 0;
    for (std::size_t d = 0; d < a.size(); ++d) {
      const double u = ((a[d].Y - b[d].Y) - D * a[d].N) / N;
      s += u * u;
    }
    variance = s * static_cast<double>(donnes) / static_cast<double>(donnes - 1);
  }
  return Intervalle(D, variance, -1e300, 1e300);
}

TEstimation EstimeCorrelation(const std::vector<double>& x, const std::vector<double>& y,
                              const std::vector<int>& groupe) {
  const std::size_t n = x.size();
  // Empty input gives an empty estimate; constant x or y is rejected below, after the sums of
  // squares.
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
  // These are population standard deviations, so a and b below are z-scores with mean 0 and
  // variance 1 over the n pairs.
  const double sx = std::sqrt(sxx / static_cast<double>(n)), sy = std::sqrt(syy / static_cast<double>(n));
  std::vector<double> u;
  long deals = 0;
  int courant = -1;
  // A new deal slot opens whenever the group changes. The pairs of one deal must be adjacent; a
  // deal split into two runs counts as two deals.
  for (std::size_t i = 0; i < n; ++i) {
    if (groupe[i] != courant || u.empty()) {
      courant = groupe[i];
      u.push_back(0);
      ++deals;
    }
    const double a = (x[i] - mx) / sx, b = (y[i] - my) / sy;
    u.back() += (a * b - r * (a * a + b * b) / 2) / static_cast<double>(n);
  }
  double u2 = 0;
  for (double x : u) u2 += x * x;
  return IntervalleCorrelation(r, u2, deals);
}

TEstimation IntervalleCorrelation(double r, double sommeCarresInfluences, long donnes) {
  std::optional<double> variance;
  // This is the same D/(D-1) scaling as the other estimates, with the interval clipped to [-1, 1].
  if (donnes >= 2) variance = sommeCarresInfluences * static_cast<double>(donnes) / static_cast<double>(donnes - 1);
  return Intervalle(r, variance, -1.0, 1.0);
}

}  // namespace korvalo
