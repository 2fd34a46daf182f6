/*
 * Tallies, per point total of one system, the observations of variant k and how many of them
 * reached the tricks asked.
 */
#include "Courbes.h"

#include "Simulation.h"

namespace korvalo {

std::vector<TPartAuMoins> PartAuMoinsParPoints(const std::vector<TObservation>& obs, int systeme, int k, int levees) {
  long n[POINTS_MAX + 1] = {}, faits[POINTS_MAX + 1] = {};
  for (const auto& o : obs)
    if (o.Variante == k) {
      // S indexes the arrays directly, so each point total must lie in 0..POINTS_MAX.
      const int S = o.Points[systeme - 1];
      ++n[S];
      if (o.Levees >= levees) ++faits[S];
    }
  std::vector<TPartAuMoins> v;
  for (int S = 0; S <= POINTS_MAX; ++S)
    if (n[S] > 0) v.push_back({S, n[S], faits[S]});
  return v;
}

}  // namespace korvalo
