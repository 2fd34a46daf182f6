#pragma once
// A count beside the six systems, as the engine values it: the parametric
// count (the systems' own rules and roundings) with honour points of its
// own, or the Losing Trick Count.

#include <cstdint>

#include "Parametres.h"
#include "VariablesGlobales.h"

namespace korvalo {

enum class SorteCompte : std::uint8_t { Parametrique, Ltc };

inline constexpr int NB_HONNEURS_COMPTE = 5;  // ace, king, queen, jack, ten
inline constexpr int LTC_TOTAL = 24;          // S = 24 - the fit side's losers

struct TRegleCompte {
  SorteCompte Sorte = SorteCompte::Parametrique;
  // Slots 1..25; Honneurs is the scale ('M' or 'Z') when PointsPropres is false.
  TParametresSysteme Parametres;
  bool PointsPropres = false;
  int Points[NB_HONNEURS_COMPTE] = {};  // points of A K Q J T, in hundredths
};

// PHL of a hand under a parametric count (never negative). The hand's honour
// points go to PHoCentiemes, in hundredths: the sum of its honours' points,
// or 100 times the engine's PHo on the 'M' and 'Z' scales. PHL's sum starts
// from PHoCentiemes / 100 in single precision, then adds the slots as the
// engine does.
int EvalueMainCompte(const TMain& m, const int codes[5], const TRegleCompte& c, int& PHoCentiemes);

// PHS of a hand facing a fit under a parametric count, from its PHL: the
// engine's support points, the trump length taken off only when slot 5 pays
// for length.
int EvalueFitCompte(const TMain& m, int PHL, int AtoutsPartenaire, int Atout, const TRegleCompte& c);

// A partnership's NT honour points: its two hands' hundredths added, rounded
// once to the nearest point (a half going up), capped at POINTS_MAX (50).
int PointsPaireCompte(int PHoCentiemes1, int PHoCentiemes2);

// A hand's losers for the Losing Trick Count: in each suit of n cards, the
// ace, king and queen among the first min(n, 3) that it does not hold.
int PerdantesLtc(const TMain& m);

}  // namespace korvalo
