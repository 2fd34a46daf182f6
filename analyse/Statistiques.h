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

// Pearson correlation of (x, y) pairs grouped by deal (groupe[i] = index of
// the deal of pair i, non-decreasing); delta method through its influence
// function x̃ỹ - r (x̃² + ỹ²) / 2 summed per deal. Undefined when x or y has
// no variance.
TEstimation EstimeCorrelation(const std::vector<double>& x, const std::vector<double>& y,
                              const std::vector<int>& groupe);

}  // namespace korvalo
