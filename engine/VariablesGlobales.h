#pragma once
// Holdings, hands, deals and the lookup tables every evaluation leans on.
//
// A holding is a 13-bit card mask of one suit: bit 0 = two ... bit 8 = ten,
// 9 = jack, 10 = queen, 11 = king, 12 = ace. A hand (TMain) is indexed by suit
// 1..4, a deal (tcarreword) by seat 1..4 then suit 1..4; index 0 is never read.

#include <array>
#include <cstdint>

namespace korvalo {

using Holding = std::uint16_t;
using TMain = std::array<std::uint16_t, 5>;
using tcarreword = std::array<TMain, 5>;

inline constexpr int NB_SIEGES = 4;
inline constexpr int NB_COULEURS = 4;
inline constexpr int NB_SYSTEMES = 6;
inline constexpr int NB_SYSTEMES_PARAMETRIQUES = 3;

inline constexpr std::uint16_t MASQUE_HONNEURS = 7680;  // A K Q J
inline constexpr std::uint16_t MASQUE_CINQ_HONNEURS = 7936;  // A K Q J T
inline constexpr std::uint16_t CARTE_AS = 4096;
inline constexpr std::uint16_t CARTE_ROI = 2048;
inline constexpr std::uint16_t CARTE_DAME = 1024;
inline constexpr std::uint16_t CARTE_VALET = 512;
inline constexpr std::uint16_t CARTE_DIX = 256;
inline constexpr std::uint16_t CARTE_NEUF = 128;
inline constexpr std::uint16_t CARTE_HUIT = 64;
inline constexpr std::uint16_t TOUTES_CARTES = 8191;

// The constant tables, computed by the compiler.

// Number of cards of each holding 0..8191.
inline constexpr std::array<std::uint16_t, 8192> Longueur = [] {
  std::array<std::uint16_t, 8192> t{};
  for (int h = 0; h <= 8191; ++h) {
    int n = 0;
    for (int x = h; x != 0; x &= x - 1) ++n;
    t[h] = static_cast<std::uint16_t>(n);
  }
  return t;
}();
static_assert(Longueur[0] == 0 && Longueur[TOUTES_CARTES] == 13 && Longueur[MASQUE_HONNEURS] == 4 &&
              Longueur[CARTE_AS | 1] == 2);

// Milton Work points of the honours, indexed by holding AND 7680.
inline constexpr std::array<std::uint8_t, 7681> PointsHonneurs = [] {
  std::array<std::uint8_t, 7681> t{};
  for (int honneurs = 0; honneurs < 16; ++honneurs) {
    const int h = honneurs << 9;  // J = bit 9 ... A = bit 12
    t[h] = static_cast<std::uint8_t>(((h & CARTE_AS) ? 4 : 0) + ((h & CARTE_ROI) ? 3 : 0) +
                                     ((h & CARTE_DAME) ? 2 : 0) + ((h & CARTE_VALET) ? 1 : 0));
  }
  return t;
}();
static_assert(PointsHonneurs[MASQUE_HONNEURS] == 10 && PointsHonneurs[CARTE_AS] == 4 &&
              PointsHonneurs[CARTE_ROI | CARTE_VALET] == 4 && PointsHonneurs[0] == 0);

// Seats 1..4 clockwise (index 0 unused): partner, right-hand and left-hand opponent.
inline constexpr std::array<std::uint8_t, 5> Partenaire = {0, 3, 4, 1, 2};
inline constexpr std::array<std::uint8_t, 5> FlancDroit = {0, 4, 1, 2, 3};
inline constexpr std::array<std::uint8_t, 5> FlancGauche = {0, 2, 3, 4, 1};
static_assert([] {
  for (int p = 1; p <= 4; ++p)
    if (Partenaire[Partenaire[p]] != p || FlancDroit[FlancGauche[p]] != p || FlancGauche[Partenaire[p]] != FlancDroit[p])
      return false;
  return true;
}());

// True exactly when bas < x < haut.
constexpr bool Entre(int x, int bas, int haut) { return bas < x && x < haut; }
// True exactly when bas < x < haut; false when x is not a number.
constexpr bool EntreReels(float x, float bas, float haut) { return bas < x && x < haut; }

// Suit-ownership codes of seat p for suits 1..4 into codes[1..4], from the
// other three hands of the deal: 2 partner holds 4+, else 1 right-hand
// opponent holds 4+, else -1 left-hand opponent holds 4+, else 0.
void CalculeCouleurLongue(const tcarreword& donne, int p, int codes[5]);

// 'F' 1, 'A' 2, 'B' 3, 'Z' 4, 'K' 5, 'C' 6, anything else 0.
constexpr int NumeroSysteme(char lettre) {
  switch (lettre) {
    case 'F': return 1;
    case 'A': return 2;
    case 'B': return 3;
    case 'Z': return 4;
    case 'K': return 5;
    case 'C': return 6;
    default: return 0;
  }
}

// Letter of system 1..6.
constexpr char LettreSysteme(int systeme) {
  constexpr char lettres[] = {'\0', 'F', 'A', 'B', 'Z', 'K', 'C'};
  return (systeme >= 1 && systeme <= NB_SYSTEMES) ? lettres[systeme] : '\0';
}

}  // namespace korvalo
