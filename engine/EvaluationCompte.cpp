#include "Compte.h"

#include "Centiemes.h"

namespace korvalo {

int PointsPaireCompte(int PHoCentiemes1, int PHoCentiemes2) {
  const int h = PHoCentiemes1 + PHoCentiemes2;  // never negative: honour points lie in 0..10
  const int points = (h + 50) / 100;
  return points > 50 ? 50 : points;
}

int PerdantesLtc(const TMain& m) {
  int perdantes = 0;
  for (int i = 1; i <= NB_COULEURS; ++i) {
    const std::uint16_t h = centiemes::Couleur(m, i);
    const int n = Longueur[h];
    // Ace, then king, then queen: the first min(n, 3) of them.
    constexpr std::uint16_t cartes[3] = {CARTE_AS, CARTE_ROI, CARTE_DAME};
    for (int k = 0; k < n && k < 3; ++k) perdantes += (h & cartes[k]) == 0;
  }
  return perdantes;
}

}  // namespace korvalo
