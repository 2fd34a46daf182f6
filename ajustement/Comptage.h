#pragma once
// The fit's fast path: every hand of the deals is counted once (the rules of
// engine/Regles.h), so that a candidate's points are a few additions per
// hand, with the engine's functions in the engine's order: the same points
// as an evaluation run, to the bit.

#include <cstdint>
#include <vector>

#include "LigneReference.h"
#include "Regles.h"
#include "Tranche.h"

namespace korvalo {

// One fit of a partnership, as the run tallies record it.
struct TFitCompte {
  std::int32_t Donne = 0;       // deal number, from 1
  std::uint32_t Premier = 0;    // index in Mains of seat 1 (or 2)
  std::uint32_t Second = 0;     // index in Mains of seat 3 (or 4)
  std::uint8_t Camp = 0;        // 1 NS, 2 EW
  std::uint8_t Couleur = 0;     // trump suit 1..4 (1, 2 the majors)
  std::uint8_t Classe = 0;      // NiveauControles: 0 PS_NC, 1 PS_CST, 2 PS_CPT
  std::uint8_t Levees = 0;      // the fit side's tricks in its suit
  TComptesFit ComptesPremier;   // reckoning an exact eight-card fit
  TComptesFit ComptesSecond;    // knowing partner's length
};

// One deal: its North-South hands and its NT tricks.
struct TDonneComptee {
  std::int32_t Numero = 0;
  std::uint32_t Nord = 0, Sud = 0;  // indexes in Mains of seats 1 and 3
  std::uint8_t LeveesSansAtout = 0;
};

struct TDonnesComptees {
  std::vector<TComptesMain> Mains;   // seats 1 and 3 of every deal, 2 and 4 when East-West have a fit
  std::vector<TDonneComptee> Donnes;
  std::vector<TFitCompte> Fits;      // deal order, then NS suits 1..4, then EW suits 1..4
};

// Counts deals[i] under the number numeros[i] (the same length), with the
// suit-ownership codes of each seat. Allocates; run once per search.
TDonnesComptees CompteDonnes(const std::vector<TDonneReference>& donnes, const std::vector<std::int32_t>& numeros);

// Keeps the deals' NT observations and the fits of the slice, with the tricks
// of the filter's rule; toutes[d - 1] is deal d.
void FiltreComptees(TDonnesComptees& comptees, const std::vector<TDonneReference>& toutes, const TFiltre& filtre);

// A candidate's points, in the order of TDonnesComptees.
struct TPointsCandidat {
  std::vector<std::int32_t> PHo, PHL;  // per hand of Mains (PHL before the 50 cap)
  std::vector<std::int16_t> PHS1, PHS2;  // per fit, PHS1 after the 50 cap of the pair
};

// Recomputes the points of every hand and fit under P; `sortie`'s vectors
// are reused from one candidate to the next.
void PointsCandidat(const TDonnesComptees& comptees, const TParametresSysteme& P, TPointsCandidat& sortie);
// The two halves: PHo and PHL of the hands (the honour scale and slots
// 1..11), then PHS of the fits from given PHL (slots 12..25), so that a
// candidate that changes only slots 12..25 keeps the hands' points.
void PointsMains(const TDonnesComptees& comptees, const TParametresSysteme& P, TPointsCandidat& sortie);
void PointsFits(const TDonnesComptees& comptees, const TParametresSysteme& P, const std::vector<std::int32_t>& PHL,
                TPointsCandidat& sortie);

// The observations' points as the tallies record them: NT (k = 1, 2) of deal
// i, and fit f (k = 6 and its class).
int PointsPHo(const TDonnesComptees& c, const std::vector<std::int32_t>& PHo, std::size_t i);
int PointsPHL(const TDonnesComptees& c, const std::vector<std::int32_t>& PHL, std::size_t i);
inline int PointsFit(const TPointsCandidat& p, std::size_t f) { return p.PHS1[f] + p.PHS2[f]; }

}  // namespace korvalo
