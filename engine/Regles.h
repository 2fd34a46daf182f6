#pragma once
// The rules of the parametric count (SEF, Personnel A, Personnel B), one at a
// time: what each one counts on a hand, which does not depend on the
// parameters, and what it then adds to the sum. EvalueMain and
// EvalueMainAvecFitDepuisPHL are these sums; a search over parameters counts
// a hand once and re-adds its rules for every candidate, with the same
// functions in the same order, so that its points are the engine's to the bit.

#include <cmath>
#include <cstdint>

#include "Evaluation.h"
#include "Parametres.h"

namespace korvalo {

// The sums below are a handful of additions per hand, called for every hand
// of every deal: forced inline, so that their counts stay in registers.
#define KORVALO_EN_LIGNE [[gnu::always_inline]] inline

// What the rules of slots 1..11 and the honour scale count on one hand.
struct TComptesMain {
  int MiltonWork = 0;       // PHo on the 'M' scale
  int Petkov = 0;           // PHo on the Zar Petkov scale, halves rounded up
  int TroisHonneurs = 0;    // suits holding AKQ, AKJ, AQJ or KQJ
  int SequenceDix = 0;      // KQT, KJT, QJT(x) weighed by who holds the suit
  int AsEnPlus = 0;         // aces beyond the first
  int DixEnGroupe = 0;      // tens held with K-Q, K-J or Q-J
  int DixHorsGroupe = 0;    // the other tens
  int Neufs = 0;            // suits holding the nine
  int LongueurPartout = 0;  // cards beyond the fourth of every 5+ suit
  int LongueurBelle = 0;    // the same, beyond the fifth when the suit is not good
  bool Bicolore54 = false;  // a five-card suit and a four-card suit
  bool Bicolore55 = false;  // two five-card suits
  bool Bicolore11 = false;  // two 5+ suits, one of them 6+
  int CartesBicolore = 0;   // cards of those two suits beyond ten
  int HonneursSecs = 0;     // bare K, Q, J, Q-J, and K-Q, K-J outside partner's suit
  bool SansAs = false;      // no ace
  int TroisPerdantes = 0;   // three-card suits below the ten
  std::uint8_t NbHonneurs[5] = {};  // aces, kings, queens, jacks, tens
};

// The rules of one seat's hand; codes[1..4] are its suit-ownership codes.
// With P given, the Zar Petkov scale and the two-suiters are counted only
// when P uses them (they add nothing otherwise); without, every rule is.
TComptesMain ComptesMain(const TMain& m, const int codes[5], const TParametresSysteme* P = nullptr);

// Slot 1: its value for each suit with three of the four honours.
KORVALO_EN_LIGNE float PointsTroisHonneurs(const TComptesMain& c, const TParametresSysteme& P) {
  return P.BonusTroisHonneurs != 0 ? static_cast<float>(c.TroisHonneurs) * P.BonusTroisHonneurs : 0.0f;
}
// Slot 2 (a switch): +1 per ten-sequence in partner's or RHO's suit, -1 in LHO's.
KORVALO_EN_LIGNE float PointsSequenceDix(const TComptesMain& c, const TParametresSysteme& P) {
  return P.BonusSequenceDix != 0 ? static_cast<float>(c.SequenceDix) : 0.0f;
}
// Slot 3: its value for each ace from the second.
KORVALO_EN_LIGNE float PointsAs(const TComptesMain& c, const TParametresSysteme& P) {
  return P.BonusAs != 0 ? static_cast<float>(c.AsEnPlus) * P.BonusAs : 0.0f;
}
// Slot 4 (a switch): half a point per ten beyond one and a quarter per nine
// beyond one, when positive; the tens of a sequence count only while slot 2 is off.
KORVALO_EN_LIGNE float PointsDixNeuf(const TComptesMain& c, const TParametresSysteme& P) {
  if (P.BonusDixNeuf == 0) return 0.0f;
  const int nT = P.BonusSequenceDix == 0 ? c.DixEnGroupe : c.DixHorsGroupe;
  const float r = 0.5f * static_cast<float>(nT - 1) + 0.25f * static_cast<float>(c.Neufs - 1);
  return r > 0 ? r : 0.0f;
}
// Slot 5 (a mode): one point per card beyond four in every 5+ suit (exactly 1),
// or beyond four in a good suit and beyond five in another (any other value).
KORVALO_EN_LIGNE float PointsLongueur(const TComptesMain& c, const TParametresSysteme& P) {
  if (P.BonusLongueur == 0) return 0.0f;
  return static_cast<float>(P.BonusLongueur == 1 ? c.LongueurPartout : c.LongueurBelle);
}
// Slot 6: its value once for a 5-4 two-suiter.
KORVALO_EN_LIGNE float PointsBicolore54(const TComptesMain& c, const TParametresSysteme& P) {
  return P.Bicolore54 != 0 && c.Bicolore54 ? P.Bicolore54 : 0.0f;
}
// Slot 7: its value once for a 5-5 two-suiter.
KORVALO_EN_LIGNE float PointsBicolore55(const TComptesMain& c, const TParametresSysteme& P) {
  return P.Bicolore55 != 0 && c.Bicolore55 ? P.Bicolore55 : 0.0f;
}
// Slot 8: its value per card beyond ten of a two-suiter of 11+ cards.
KORVALO_EN_LIGNE float PointsBicolore11(const TComptesMain& c, const TParametresSysteme& P) {
  return P.Bicolore11 != 0 && c.Bicolore11 ? static_cast<float>(c.CartesBicolore) * P.Bicolore11 : 0.0f;
}
// Slot 9: its value (a malus) per bare or doubleton honour group.
KORVALO_EN_LIGNE float PointsHonneursSecs(const TComptesMain& c, const TParametresSysteme& P) {
  return P.MalusHonneursSecs != 0 ? static_cast<float>(c.HonneursSecs) * P.MalusHonneursSecs : 0.0f;
}
// Slot 10: its value (a malus) once for a hand without an ace.
KORVALO_EN_LIGNE float PointsSansAs(const TComptesMain& c, const TParametresSysteme& P) {
  return P.MalusSansAs != 0 && c.SansAs ? P.MalusSansAs : 0.0f;
}
// Slot 11: its value (a malus) per three-card suit of three immediate losers.
KORVALO_EN_LIGNE float PointsTroisPerdantes(const TComptesMain& c, const TParametresSysteme& P) {
  return P.MalusTroisPerdantes != 0 ? static_cast<float>(c.TroisPerdantes) * P.MalusTroisPerdantes : 0.0f;
}

// PHL from the counts and the honour points `s` the sum starts from (never
// negative). The rules are added in slot order, in single precision.
KORVALO_EN_LIGNE int PHLDepuisDepart(const TComptesMain& c, const TParametresSysteme& P, float s) {
  s += PointsTroisHonneurs(c, P);
  s += PointsSequenceDix(c, P);
  s += PointsAs(c, P);
  s += PointsDixNeuf(c, P);
  s += PointsLongueur(c, P);
  s += PointsBicolore54(c, P);
  s += PointsBicolore55(c, P);
  s += PointsBicolore11(c, P);
  s += PointsHonneursSecs(c, P);
  s += PointsSansAs(c, P);
  s += PointsTroisPerdantes(c, P);
  // Halves go up here, unlike every other rounding of the engine.
  if (s - std::trunc(s) == 0.5f) s += 0.5f;
  const int PHL = ArrondiPair(s);
  return PHL < 0 ? 0 : PHL;
}

// PHL from the counts (never negative); PHo goes to the output argument.
KORVALO_EN_LIGNE int PHLDepuisComptes(const TComptesMain& c, const TParametresSysteme& P, int& PHo) {
  PHo = P.Honneurs == 'M' ? c.MiltonWork : c.Petkov;
  return PHLDepuisDepart(c, P, static_cast<float>(PHo));
}

// A hand's honour points in hundredths, for points of the ace, king, queen,
// jack and ten given in hundredths: exact.
KORVALO_EN_LIGNE int HonneursCentiemes(const TComptesMain& c, const int points[5]) {
  int h = 0;
  for (int i = 0; i < 5; ++i) h += c.NbHonneurs[i] * points[i];
  return h;
}

// What the rules of slots 12..25 count on one hand facing a fit: one trump
// suit, partner reckoned to hold a given number of trumps.
struct TComptesFit {
  bool Chicane = false;          // a void
  int Singletons = 0;            // singletons, the trump suit included
  bool DoubletonQuatre = false;  // a doubleton and four or more trumps
  bool DoubletonTrois = false;   // a doubleton and three trumps or fewer
  bool SecondDoubleton = false;  // two doubletons or more
  bool ExactSansHonneur = false; // exact fit, no card above the nine in trumps
  bool Main4333 = false;         // 4-3-3-3
  bool Reguliere = false;        // no suit shorter than two cards
  int IndiceFit = 0;             // fit length beyond eight, kept within -2..+3
  int LongueurAtout = 0;         // trump length taken off (beyond four, or five in a poor suit)
};

// The same choice of rules as ComptesMain.
TComptesFit ComptesFit(const TMain& m, int AtoutsPartenaire, int Atout, const TParametresSysteme* P = nullptr);

// Slot 12: its value once for a hand with a void.
KORVALO_EN_LIGNE float PointsChicane(const TComptesFit& c, const TParametresSysteme& P) {
  return P.Chicane != 0 && c.Chicane ? P.Chicane : 0.0f;
}
// Slot 13: its value per singleton.
KORVALO_EN_LIGNE float PointsSingleton(const TComptesFit& c, const TParametresSysteme& P) {
  return P.Singleton != 0 ? static_cast<float>(c.Singletons) * P.Singleton : 0.0f;
}
// Slot 14: its value once for a doubleton with four trumps or more.
KORVALO_EN_LIGNE float PointsDoubletonQuatreAtouts(const TComptesFit& c, const TParametresSysteme& P) {
  return P.DoubletonQuatreAtouts != 0 && c.DoubletonQuatre ? P.DoubletonQuatreAtouts : 0.0f;
}
// Slot 15: its value once for a doubleton with three trumps or fewer.
KORVALO_EN_LIGNE float PointsDoubletonTroisAtouts(const TComptesFit& c, const TParametresSysteme& P) {
  return P.DoubletonTroisAtouts != 0 && c.DoubletonTrois ? P.DoubletonTroisAtouts : 0.0f;
}
// Slot 16: its value once for a second doubleton.
KORVALO_EN_LIGNE float PointsSecondDoubleton(const TComptesFit& c, const TParametresSysteme& P) {
  return P.SecondDoubleton != 0 && c.SecondDoubleton ? P.SecondDoubleton : 0.0f;
}
// Slot 25: its value (a malus) for an exact fit without a trump above the nine.
KORVALO_EN_LIGNE float PointsFitExactSansHonneur(const TComptesFit& c, const TParametresSysteme& P) {
  return P.MalusFitExactSansHonneur != 0 && c.ExactSansHonneur ? P.MalusFitExactSansHonneur : 0.0f;
}
// Slot 23: its value (a malus) for a 4-3-3-3 hand.
KORVALO_EN_LIGNE float PointsMain4333(const TComptesFit& c, const TParametresSysteme& P) {
  return P.Malus4333 != 0 && c.Main4333 ? P.Malus4333 : 0.0f;
}
// Slot 24: its value (a malus) for a hand without a void or a singleton.
KORVALO_EN_LIGNE float PointsMainReguliere(const TComptesFit& c, const TParametresSysteme& P) {
  return P.MalusRegulier != 0 && c.Reguliere ? P.MalusRegulier : 0.0f;
}
// Slots 17..22: the value of the fit's length, always added.
KORVALO_EN_LIGNE float PointsLongueurFit(const TComptesFit& c, const TParametresSysteme& P) { return FitDe(P, c.IndiceFit); }
// The trump length that length points already paid for, taken off whatever slot 5 says.
KORVALO_EN_LIGNE float PointsLongueurAtout(const TComptesFit& c) { return static_cast<float>(c.LongueurAtout); }

// PHS from the hand's PHL and the fit counts (never negative), the items
// added in the engine's order, in single precision. The systems always take
// off the trump length that length points paid for; a count (retireLongueur
// false) only when its slot 5 pays for length.
KORVALO_EN_LIGNE int PHSDepuisComptes(const TComptesFit& c, int PHL, const TParametresSysteme& P,
                                      bool retireLongueur = true) {
  float r = static_cast<float>(PHL);
  r += PointsChicane(c, P);
  r += PointsSingleton(c, P);
  r += PointsDoubletonQuatreAtouts(c, P);
  r += PointsDoubletonTroisAtouts(c, P);
  r += PointsSecondDoubleton(c, P);
  r += PointsFitExactSansHonneur(c, P);
  r += PointsMain4333(c, P);
  r += PointsMainReguliere(c, P);
  r += PointsLongueurFit(c, P);
  if (retireLongueur || P.BonusLongueur != 0) r -= PointsLongueurAtout(c);
  const int PHS = ArrondiPair(r);
  return PHS < 0 ? 0 : PHS;
}

}  // namespace korvalo
