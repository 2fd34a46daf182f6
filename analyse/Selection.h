#pragma once
// Observations of one variant (optionally some trump suits only), with a
// deal slot for each, so that per-deal sums are plain arrays.

#include <cstdint>
#include <vector>

#include "Observations.h"

namespace korvalo {

struct TSelection {
  std::vector<std::size_t> Index;
  std::vector<int> Groupe;  // deal slot 0.. of each, in deal order
  int NbDonnes = 0;
};

// `couleurs`: bit c set for trump suit c allowed (bit 0 for NT observations).
inline TSelection Selectionne(const std::vector<TObservation>& obs, int k, unsigned couleurs = ~0u) {
  TSelection v;
  std::int32_t derniere = -1;
  for (std::size_t i = 0; i < obs.size(); ++i) {
    if (obs[i].Variante != k || !(couleurs >> obs[i].Couleur & 1u)) continue;
    if (obs[i].Donne != derniere) {
      derniere = obs[i].Donne;
      ++v.NbDonnes;
    }
    v.Index.push_back(i);
    v.Groupe.push_back(v.NbDonnes - 1);
  }
  return v;
}

}  // namespace korvalo
