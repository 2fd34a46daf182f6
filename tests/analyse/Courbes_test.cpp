/*
 * Checks that PartAuMoinsParPoints groups the observations of one variant and one system by their
 * point total. For each total it counts the observations and how many of them reached at least a
 * given number of tricks.
 */
#include <gtest/gtest.h>

#include "Courbes.h"

namespace korvalo {
namespace {

// Builds an observation of deal 1 with the points S stored only for `systeme`, which counts from
// 1.
TObservation Obs(int k, int S, int t, int systeme = 1) {
  TObservation o;
  o.Donne = 1;
  o.Variante = static_cast<std::uint8_t>(k);
  o.Levees = static_cast<std::uint8_t>(t);
  o.Points[systeme - 1] = static_cast<std::uint8_t>(S);
  return o;
}

TEST(PartAuMoins, CompteParTotalDePointsSurLaSeuleVarianteEtLeSeulSysteme) {
  const std::vector<TObservation> obs = {Obs(1, 25, 9), Obs(1, 25, 8), Obs(1, 25, 10), Obs(1, 30, 12),
                                         Obs(2, 25, 13),  // another variant
                                         Obs(1, 0, 13, 2)};  // S = 0 for system 1, 13 for system 2
  // For variant 1, system 1 and 9 tricks, the totals are 0 (13 tricks), 25 (9, 8 and 10 tricks, so
  // 2 reach 9) and 30. They come sorted ascending, and variant 2 is left out.
  const auto v = PartAuMoinsParPoints(obs, 1, 1, 9);
  ASSERT_EQ(v.size(), 3u);
  EXPECT_EQ(v[0].Points, 0);
  EXPECT_EQ(v[0].n, 1);
  EXPECT_EQ(v[0].AuMoins, 1);
  EXPECT_EQ(v[1].Points, 25);
  EXPECT_EQ(v[1].n, 3);
  EXPECT_EQ(v[1].AuMoins, 2);  // exactly 9 counts
  EXPECT_EQ(v[2].Points, 30);
  EXPECT_EQ(v[2].AuMoins, 1);
  // Zero tricks: every observation makes them.
  for (const auto& p : PartAuMoinsParPoints(obs, 1, 1, 0)) EXPECT_EQ(p.AuMoins, p.n);
  // Variant 4 has no observations, so the result is empty.
  EXPECT_TRUE(PartAuMoinsParPoints(obs, 1, 4, 7).empty());
}

}  // namespace
}  // namespace korvalo
