#pragma once
// Tricks by points beyond the mean: at each point total, how many
// observations made at least n tricks (the chart of the share making n).

#include <vector>

#include "Observations.h"

namespace korvalo {

struct TPartAuMoins {
  int Points = 0;
  long n = 0;        // observations at this point total
  long AuMoins = 0;  // of which made at least the tricks asked
};

// Point totals with at least one observation of variant k, in increasing
// order, for system 1..6.
std::vector<TPartAuMoins> PartAuMoinsParPoints(const std::vector<TObservation>& obs, int systeme, int k, int levees);

}  // namespace korvalo
