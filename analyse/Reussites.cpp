/*
 * Finds a contract by its short name and builds its make-rate table. For each system or count
 * letter and each variant the contract concerns, the table counts the observations at each point
 * total and those reaching level + 6 tricks. A Wilson interval is attached to each rate. The
 * contract's Couleurs bitmask filters observations by trump suit, with bit 0 for no-trump. With
 * parHcp, a single set by the side's HCP replaces the per-system sets.
 */
#include "Reussites.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "Precision.h"
#include "Simulation.h"

namespace korvalo {

// Names are matched exactly and case-sensitively, so "4M" takes suits 1 and 2 and "5m" takes suits
// 3 and 4. An unknown name gives nullopt.
std::optional<TContrat> ContratDe(const std::string& nom) {
  constexpr unsigned MAJEURES = (1u << 1) | (1u << 2), MINEURES = (1u << 3) | (1u << 4);
  struct TLigne {
    std::string_view nom;
    int niveau;
    bool sansAtout;
    unsigned couleurs;
  };
  constexpr TLigne contrats[] = {
      {"1NT", 1, true, 1u},         {"3NT", 3, true, 1u},          {"6NT", 6, true, 1u},
      {"7NT", 7, true, 1u},         {"4M", 4, false, MAJEURES},    {"5m", 5, false, MINEURES},
      {"6", 6, false, MAJEURES | MINEURES}, {"7", 7, false, MAJEURES | MINEURES},
  };
  for (const TLigne& c : contrats)
    if (c.nom == nom) return TContrat{std::string(c.nom), c.niveau, c.sansAtout, c.couleurs};
  return std::nullopt;
}

TEstimation Wilson(long faites, long n) {
  TEstimation e;
  // With no observations the estimation stays undefined.
  if (n <= 0) return e;
  // (p + z²/2n ± z sqrt(p(1-p)/n + z²/4n²)) / (1 + z²/n)
  const double N = static_cast<double>(n), p = static_cast<double>(faites) / N, z2 = Z95 * Z95;
  const double centre = (p + z2 / (2 * N)) / (1 + z2 / N);
  const double demi = Z95 * std::sqrt(p * (1 - p) / N + z2 / (4 * N * N)) / (1 + z2 / N);
  // Valeur is the raw share; only the bounds use the Wilson centre. With 0 made out of 10 and Z95
  // near 1.96, the centre and the half-width are both about 0.139, giving [0, 0.278] after
  // clipping to [0, 1].
  e.Valeur = p;
  e.Bas = std::max(0.0, centre - demi);
  e.Haut = std::min(1.0, centre + demi);
  return e;
}

TTableauReussites CalculeReussites(const std::vector<TObservation>& obs, const std::string& lettres,
                                   const TContrat& contrat, RegleDeclarant regle, bool parHcp,
                                   const std::vector<TNomCompte>& comptes) {
  TTableauReussites t;
  t.Contrat = contrat;
  t.Regle = regle;
  t.ParHcp = parHcp;
  // For 3NT this needs 9 tricks.
  const int besoin = contrat.Niveau + 6;
  auto ensemble = [&](char lettre, int k) {
    const int s = NumeroColonne(lettre);
    long n[POINTS_MAX + 1] = {}, faites[POINTS_MAX + 1] = {};
    for (const TObservation& o : obs) {
      if (o.Variante != k || !(contrat.Couleurs >> o.Couleur & 1u)) continue;
      // A column number of 0, as in the parHcp call with letter 0, reads the side's HCP instead of
      // a system's points. S must lie within 0..POINTS_MAX to index the counters.
      const int S = s ? o.Points[s - 1] : o.Hcp;
      ++n[S];
      faites[S] += o.Levees >= besoin;
    }
    for (int S = 0; S <= POINTS_MAX; ++S)
      if (n[S] > 0)
        t.Lignes.push_back({lettre, NomCompteDe(lettre, comptes), k, S, n[S], faites[S], Wilson(faites[S], n[S])});
  };
  // Rows by HCP use variant 1 for no-trump contracts and variant 6 for suit contracts.
  const int premiere = contrat.SansAtout ? 1 : 6;
  if (parHcp) {
    ensemble(0, premiere);
    return t;
  }
  for (char lettre : lettres)
    for (int k : contrat.SansAtout ? std::vector<int>{1, 2} : std::vector<int>{6})
      if (LettresDeVariante(std::string(1, lettre), k, comptes).size() == 1) ensemble(lettre, k);
  return t;
}

}  // namespace korvalo
