#pragma once
// Estimates with 95 % intervals where the deal is the unit: the observations
// of one deal are summed first, and the interval is the normal approximation
// over those per-deal sums (delta method for ratios). The predictor or the
// thresholds behind the sums are taken as fixed.

#include <optional>
#include <vector>

namespace korvalo {

inline constexpr double Z95 = 1.959963984540054;

// A value with its 95 % interval; empty when undefined.
struct TEstimation {
  std::optional<double> Valeur, Bas, Haut;
};

// Per-deal sums: Y (the quantity) and N (how many observations).
struct TSommeDonne {
  double Y = 0;
  double N = 0;
};

// Streaming form of the ratio estimates below, fed deal by deal (no per-deal
// array): keeps ΣY, ΣN, ΣY², ΣYN, ΣN² and the deal count.
class TAccumulateurRapport {
 public:
  void Ajoute(double Y, double N) {
    if (N <= 0) return;
    sY_ += Y;
    sN_ += N;
    sYY_ += Y * Y;
    sYN_ += Y * N;
    sNN_ += N * N;
    ++donnes_;
  }
  double SommeY() const { return sY_; }
  double SommeN() const { return sN_; }
  // ΣY/ΣN with its interval, clipped to [bas, haut].
  TEstimation Rapport(double bas = -1e300, double haut = 1e300) const;
  // sqrt(ΣY/ΣN), delta method.
  TEstimation Racine() const;

 private:
  std::optional<double> VarianceRapport() const;
  double sY_ = 0, sN_ = 0, sYY_ = 0, sYN_ = 0, sNN_ = 0;
  long donnes_ = 0;
};

// Per-deal influences of sqrt(ΣY/ΣN): u_d = (Y_d - M N_d) / (ΣN · 2 sqrt(M)),
// M = ΣY/ΣN (0 when M = 0); the paired difference of two such estimates on
// the same deals has variance D/(D-1) Σ (ua_d - ub_d)².
std::vector<double> InfluencesRacine(const std::vector<TSommeDonne>& sommes);
TEstimation DifferenceParInfluences(double difference, const std::vector<double>& ua, const std::vector<double>& ub,
                                    long donnes);

// R = ΣY / ΣN. Var(R) = D/(D-1) Σ (Y_d - R N_d)² / (ΣN)², D the deals with
// N_d > 0. Undefined when ΣN = 0; no interval below two deals. The interval
// is clipped to [bas, haut] (a share stays in 0..1).
TEstimation EstimeRapport(const std::vector<TSommeDonne>& sommes, double bas = -1e300, double haut = 1e300);

// sqrt(ΣY / ΣN) (RMSE from squared errors), delta method: se = se(MSE) / (2 RMSE).
TEstimation EstimeRacineRapport(const std::vector<TSommeDonne>& sommes);

// sqrt(ΣA/ΣN) - sqrt(ΣB/ΣN) on the same deals (a[d].N == b[d].N): paired
// difference of two RMSEs, delta method on the per-deal sums.
TEstimation EstimeDifferenceRacines(const std::vector<TSommeDonne>& a, const std::vector<TSommeDonne>& b);

// ΣA/ΣN - ΣB/ΣN on the same deals: paired difference of two means.
TEstimation EstimeDifferenceRapports(const std::vector<TSommeDonne>& a, const std::vector<TSommeDonne>& b);

// r with the interval from Σ_d u_d², u_d the per-deal sum of the influences
// divided by n (below two deals, no interval).
TEstimation IntervalleCorrelation(double r, double sommeCarresInfluences, long donnes);

// Pearson correlation of (x, y) pairs grouped by deal (groupe[i] = index of
// the deal of pair i, non-decreasing); delta method through its influence
// function x̃ỹ - r (x̃² + ỹ²) / 2 summed per deal. Undefined when x or y has
// no variance.
TEstimation EstimeCorrelation(const std::vector<double>& x, const std::vector<double>& y,
                              const std::vector<int>& groupe);

}  // namespace korvalo
