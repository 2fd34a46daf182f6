/*
 * Maps parameter slot numbers 1..25 to the named fields of a system's parameters, so a caller can
 * read or write any of them by number, and loads the default values. One switch, SlotDe, serves
 * both Emplacement overloads; ParametresParDefaut writes through it.
 */
#include "Parametres.h"

#include <stdexcept>

namespace korvalo {

namespace {

constexpr float DEFAUTS[NB_PARAMETRES + 1] = {0,  1, 0.5f, 0, 1, 1, 0, 1, 1, -1, 0, 0,     3,
                                              2,  1, 1,    1, -4, -2, 0, 2, 3, 4, -0.5f, 0, 0};

// P may be const, so auto& deduces float& or const float& and one switch serves both overloads.
template <typename P>
auto& SlotDe(P& p, int k) {
  switch (k) {
    case 1: return p.BonusTroisHonneurs;
    case 2: return p.BonusSequenceDix;
    case 3: return p.BonusAs;
    case 4: return p.BonusDixNeuf;
    case 5: return p.BonusLongueur;
    case 6: return p.Bicolore54;
    case 7: return p.Bicolore55;
    case 8: return p.Bicolore11;
    case 9: return p.MalusHonneursSecs;
    case 10: return p.MalusSansAs;
    case 11: return p.MalusTroisPerdantes;
    case 12: return p.Chicane;
    case 13: return p.Singleton;
    case 14: return p.DoubletonQuatreAtouts;
    case 15: return p.DoubletonTroisAtouts;
    case 16: return p.SecondDoubleton;
    case 17: case 18: case 19: case 20: case 21: case 22: return p.Fit[k - 17];
    case 23: return p.Malus4333;
    case 24: return p.MalusRegulier;
    case 25: return p.MalusFitExactSansHonneur;
    // Any other number, 0 included, throws instead of yielding a reference to no field.
    default: throw std::out_of_range("parameter slot " + std::to_string(k) + " is not 1..25");
  }
}

}  // namespace

float& Emplacement(TParametresSysteme& p, int k) { return SlotDe(p, k); }
float Emplacement(const TParametresSysteme& p, int k) { return SlotDe(p, k); }

// Entry 0 of the array is never touched; each system gets the 'M' honour scale besides the slot
// defaults.
void ParametresParDefaut(TParametresSysteme (&parametres)[NB_SYSTEMES_PARAMETRIQUES + 1]) {
  for (int s = 1; s <= NB_SYSTEMES_PARAMETRIQUES; ++s) {
    TParametresSysteme& p = parametres[s];
    p.Honneurs = 'M';
    for (int k = 1; k <= NB_PARAMETRES; ++k) Emplacement(p, k) = DEFAUTS[k];
  }
}

}  // namespace korvalo
