// Make rates: the Wilson interval and the table by points or by HCP.
#include <gtest/gtest.h>

#include "Reussites.h"

namespace korvalo {
namespace {

TObservation Obs(int donne, int k, int couleur, int S, int t, int hcp) {
  TObservation o;
  o.Donne = donne;
  o.Variante = static_cast<std::uint8_t>(k);
  o.Couleur = static_cast<std::uint8_t>(couleur);
  o.Levees = static_cast<std::uint8_t>(t);
  o.Points[0] = static_cast<std::uint8_t>(S);
  o.Hcp = static_cast<std::uint8_t>(hcp);
  return o;
}

TEST(Reussites, IntervalleDeWilson) {
  // Values from the closed form, computed apart.
  const std::tuple<long, long, double, double> cas[] = {
      {5, 10, 0.236593090512564, 0.7634069094874361},
      {0, 10, 0.0, 0.2775327998628892},
      {10, 10, 0.7224672001371107, 1.0},
      {170, 434, 0.34692321904179496, 0.4383871984477122},
  };
  for (const auto& [x, n, bas, haut] : cas) {
    const TEstimation e = Wilson(x, n);
    EXPECT_DOUBLE_EQ(*e.Valeur, static_cast<double>(x) / static_cast<double>(n));
    EXPECT_NEAR(*e.Bas, bas, 1e-12);
    EXPECT_NEAR(*e.Haut, haut, 1e-12);
  }
  const TEstimation vide = Wilson(0, 0);
  EXPECT_FALSE(vide.Valeur || vide.Bas || vide.Haut);
}

TEST(Reussites, ContratsEtLignes) {
  for (const char* nom : {"1NT", "3NT", "6NT", "7NT", "4M", "5m", "6", "7"}) EXPECT_TRUE(ContratDe(nom)) << nom;
  for (const char* nom : {"2NT", "4m", "5M", "3nt", "", "8"}) EXPECT_FALSE(ContratDe(nom)) << nom;

  const std::vector<TObservation> obs = {
      Obs(1, 1, 0, 25, 9, 25), Obs(1, 2, 0, 26, 9, 25),   Obs(2, 1, 0, 25, 8, 24),  Obs(3, 1, 0, 24, 10, 24),
      Obs(1, 6, 1, 27, 10, 25), Obs(1, 4, 1, 27, 10, 25), Obs(2, 6, 3, 27, 11, 24), Obs(3, 6, 2, 27, 9, 22),
  };
  TTableauReussites t = CalculeReussites(obs, "F", *ContratDe("3NT"), RegleDeclarant::Fixe, false);
  ASSERT_EQ(t.Lignes.size(), 3u);  // variant 1 at 24 and 25, variant 2 at 26
  EXPECT_EQ(t.Lignes[0].Points, 24);
  EXPECT_EQ(t.Lignes[0].Faites, 1);
  EXPECT_EQ(t.Lignes[1].Points, 25);
  EXPECT_EQ(t.Lignes[1].n, 2);
  EXPECT_EQ(t.Lignes[1].Faites, 1);  // 9 tricks make 3NT, 8 do not
  EXPECT_EQ(t.Lignes[2].Variante, 2);

  // 4M: the major fits of variant 6 only; the minor fit and the class variant stay out.
  t = CalculeReussites(obs, "F", *ContratDe("4M"), RegleDeclarant::Fixe, false);
  ASSERT_EQ(t.Lignes.size(), 1u);
  EXPECT_EQ(t.Lignes[0].n, 2);
  EXPECT_EQ(t.Lignes[0].Faites, 1);

  // By HCP: one set, no system.
  t = CalculeReussites(obs, "F", *ContratDe("3NT"), RegleDeclarant::Fixe, true);
  ASSERT_EQ(t.Lignes.size(), 2u);
  EXPECT_EQ(t.Lignes[0].Systeme, 0);
  EXPECT_EQ(t.Lignes[0].Points, 24);
  EXPECT_EQ(t.Lignes[0].n, 2);
  EXPECT_EQ(t.Lignes[0].Faites, 1);
  EXPECT_TRUE(CalculeReussites({}, "F", *ContratDe("7"), RegleDeclarant::Fixe, false).Lignes.empty());
}

}  // namespace
}  // namespace korvalo
