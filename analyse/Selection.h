#pragma once
// Observations of one variant (optionally some trump suits only) copied into
// columns, so that each system's pass reads a few bytes per observation in
// order, with a deal slot for each so that per-deal sums are plain arrays.

#include <cstdint>
#include <vector>

#include "Observations.h"

namespace korvalo {

struct TSelection {
  std::vector<std::uint8_t> Levees, Pli, Couleur;
  std::vector<std::int32_t> Groupe;  // deal slot 0.. of each, in deal order
  std::vector<std::uint8_t> Points[NB_COLONNES];  // filled for the systems and counts asked
  int NbDonnes = 0;
  std::size_t Taille() const { return Levees.size(); }
};

// `couleurs`: bit c set for trump suit c allowed (bit 0 for NT observations).
inline TSelection Selectionne(const std::vector<TObservation>& obs, int k, const std::string& lettres,
                              unsigned couleurs = ~0u) {
  TSelection v;
  std::int32_t derniere = -1;
  for (const TObservation& o : obs) {
    if (o.Variante != k || !(couleurs >> o.Couleur & 1u)) continue;
    if (o.Donne != derniere) {
      derniere = o.Donne;
      ++v.NbDonnes;
    }
    v.Levees.push_back(o.Levees);
    v.Pli.push_back(static_cast<std::uint8_t>(PliDe(o.Donne)));
    v.Couleur.push_back(o.Couleur);
    v.Groupe.push_back(v.NbDonnes - 1);
    for (char c : lettres) v.Points[NumeroColonne(c) - 1].push_back(o.Points[NumeroColonne(c) - 1]);
  }
  return v;
}

}  // namespace korvalo
