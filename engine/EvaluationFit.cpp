#include "Centiemes.h"
#include "Compte.h"
#include "Evaluation.h"
#include "Parametres.h"
#include "Regles.h"

namespace korvalo {

using centiemes::Couleur;
using centiemes::LongueursDe;

namespace {

constexpr std::uint16_t AK = CARTE_AS | CARTE_ROI;
constexpr std::uint16_t AJ = CARTE_AS | CARTE_VALET;
constexpr std::uint16_t KQ = CARTE_ROI | CARTE_DAME;
constexpr std::uint16_t KT = CARTE_ROI | CARTE_DIX;
constexpr std::uint16_t QJ = CARTE_DAME | CARTE_VALET;

int Positif(int x) { return x < 0 ? 0 : x; }

// Kaplan-Rubens: how many times the short suits count, in hundredths, by own
// trumps and fit length (negative: taken off with one trump or none).
int MultiplicateurKaplanRubens(int T, int excedent) {
  if (T <= 1) return -100;
  if (T == 2) return 0;
  if (excedent < 0 || excedent >= 2) return 200;
  if (excedent == 0) return T >= 4 ? 125 : 150;
  return T >= 4 ? 150 : 200;  // one trump beyond eight
}

// Kaplan-Rubens with a fit: Milton Work plus the short suits times the multiplier.
int FitKaplanRubens(const TMain& m, const centiemes::Longueurs& L, int T, int excedent) {
  const int h = HonneursMiltonWork(m);
  const int s = centiemes::CourtesKaplanRubens(L);
  return Positif(ArrondiPairCentiemes(100 * h + s * MultiplicateurKaplanRubens(T, excedent)));
}

// Zar: 2.5 points off per card the fit lacks below eight.
int ManqueAtoutsZar(int excedent) { return (excedent >= -8 && excedent <= -1) ? 250 * excedent : 0; }

// Zar: one point off for trumps without A K Q J, one more for trumps worth 7+.
int HonneursAtoutZar(std::uint16_t atouts) {
  int a = 0;
  if ((atouts & MASQUE_HONNEURS) == 0) a -= 100;
  if (PointsHonneurs[atouts & MASQUE_HONNEURS] > 6) a += 100;
  return a;
}

// Zar ruffing values: at an exact fit by own trumps, otherwise by the fit's excess.
int CoupesZar(const centiemes::Longueurs& L, int T, int excedent) {
  if (excedent != 0) return excedent * (150 * L.chicanes + 100 * L.singletons + 50 * L.doubletons);
  int a = 0;
  if (T >= 2) a += 150 * L.chicanes;
  if (T >= 3) a += 100 * L.singletons;
  if (T >= 4) a += 50 * L.doubletons;
  return a;
}

// Zar with a fit: shape and honours plus the fit's adjustments, a tie going up
// for a long or short fit with a shortness, down otherwise.
int FitZar(const TMain& m, const centiemes::Longueurs& L, int T, int excedent, int atout) {
  const int F = centiemes::PointsDistribution(L.l[1], L.l[2], L.l[3], L.l[4]) + centiemes::HonneursZar(m);
  int a = ManqueAtoutsZar(excedent);
  a += HonneursAtoutZar(Couleur(m, atout));
  a += CoupesZar(L, T, excedent);
  // A negative total ends at 0 whichever way its half goes.
  if ((a + F) % 100 == 50) a += (excedent != 0 && (L.chicanes > 0 || L.singletons > 0)) ? 50 : -50;
  return Positif(ArrondiPairCentiemes(a + F));
}

// Charles-Gigault: a bare A or K, Q or J loses 1, 0.5 or 0.25 of its singleton value.
int SingletonHonneurCharlesGigault(std::uint16_t h) {
  if (h == CARTE_AS || h == CARTE_ROI) return 100;
  if (h == CARTE_DAME) return 50;
  return h == CARTE_VALET ? 25 : 0;
}

// Charles-Gigault: doubletons Q-J, K-10, K-Q, A-J and A-K lose half a point.
bool DoubletonHonneursCharlesGigault(std::uint16_t h) { return h == QJ || h == KT || h == KQ || h == AJ || h == AK; }

// Charles-Gigault shortness value of a side suit, in hundredths.
int ValeurCourteCharlesGigault(std::uint16_t h, int T) {
  switch (Longueur[h]) {
    case 0: return T >= 4 ? 400 : 310;
    case 1: return 210 - SingletonHonneurCharlesGigault(h);
    case 2: return 90 - (DoubletonHonneursCharlesGigault(h) ? 50 : 0);
    default: return -10;
  }
}

// Charles-Gigault fit length value, in hundredths.
int LongueurFitCharlesGigault(int excedent) {
  if (excedent <= -1) return 200 * (excedent < -8 ? -8 : excedent);
  constexpr int valeurs[] = {0, 200, 300, 500, 700, 700};
  return valeurs[excedent > 5 ? 5 : excedent];
}

// Charles-Gigault with a fit: Milton Work less the ten-nine correction, the
// tens, trump nine and side figures, the fit length and the side shortness.
int FitCharlesGigault(const TMain& m, int T, int excedent, int atout) {
  const int b = 100 * (HonneursMiltonWork(m) - CorrectionDixNeuf(m));
  const std::uint16_t atouts = Couleur(m, atout);
  int S = 0, t = 0, figures = 0;
  for (int i = 1; i <= 4; ++i) {
    if (i == atout) continue;
    const std::uint16_t h = Couleur(m, i);
    S += ValeurCourteCharlesGigault(h, T);
    if (h & CARTE_DIX) t += 25;
    figures += Longueur[h & (CARTE_ROI | CARTE_DAME | CARTE_VALET)];
  }
  if (atouts & CARTE_DIX) t += 50;
  if (atouts & CARTE_NEUF) t += 25;
  t += (2 - figures) * 50;
  return Positif(ArrondiPairCentiemes(b + t + LongueurFitCharlesGigault(excedent) + S));
}

}  // namespace

int EvalueFitSystemeFixe(const TMain& m, int AtoutsPartenaire, char lettre, int Atout) {
  if (Atout < 1 || Atout > NB_COULEURS) return 0;
  const centiemes::Longueurs L = LongueursDe(m);
  const int T = L.l[Atout];
  const int excedent = T + AtoutsPartenaire - 8;
  switch (lettre) {
    case 'K': return FitKaplanRubens(m, L, T, excedent);
    case 'Z': return FitZar(m, L, T, excedent, Atout);
    case 'C': return FitCharlesGigault(m, T, excedent, Atout);
    default: return 0;
  }
}

int EvalueMainAvecFit(const TMain& m, int AtoutsPartenaire, char lettre, const int codes[5], int Atout,
                      const TParametresSysteme& P) {
  const int d = NumeroSysteme(lettre);
  if (d > NB_SYSTEMES_PARAMETRIQUES) return EvalueFitSystemeFixe(m, AtoutsPartenaire, lettre, Atout);
  if (d == 0 || Atout < 1 || Atout > NB_COULEURS) return 0;
  int PHo = 0;  // not used here
  return EvalueMainAvecFitDepuisPHL(m, EvalueMain(m, codes, PHo, lettre, P), AtoutsPartenaire, lettre, Atout, P);
}

namespace {

// ComptesFit, inlined into the evaluation with a fit.
KORVALO_EN_LIGNE TComptesFit ComptesFitDe(const TMain& m, int AtoutsPartenaire, int Atout, const TParametresSysteme* P) {
  const centiemes::Longueurs L = LongueursDe(m);
  const int T = L.l[Atout];
  const int besoin = 8 - AtoutsPartenaire;
  const int excedent = T - besoin;
  TComptesFit c;
  c.Chicane = L.chicanes > 0;
  c.Singletons = L.singletons;
  c.DoubletonQuatre = L.doubletons > 0 && T >= 4;
  c.DoubletonTrois = L.doubletons > 0 && T <= 3;
  c.SecondDoubleton = L.doubletons >= 2;
  c.ExactSansHonneur = T == besoin && (Couleur(m, Atout) & MASQUE_CINQ_HONNEURS) == 0;
  c.Main4333 = (P == nullptr || P->Malus4333 != 0) && EstMain4333(m);
  c.Reguliere = L.chicanes == 0 && L.singletons == 0;
  c.IndiceFit = excedent < -2 ? -2 : excedent > 3 ? 3 : excedent;
  if (T > 4) c.LongueurAtout = BelleCouleur(Couleur(m, Atout)) ? T - 4 : T - 5;
  return c;
}

}  // namespace

TComptesFit ComptesFit(const TMain& m, int AtoutsPartenaire, int Atout, const TParametresSysteme* P) {
  return ComptesFitDe(m, AtoutsPartenaire, Atout, P);
}

int EvalueMainAvecFitDepuisPHL(const TMain& m, int PHL, int AtoutsPartenaire, char lettre, int Atout,
                               const TParametresSysteme& p) {
  const int d = NumeroSysteme(lettre);
  if (d > NB_SYSTEMES_PARAMETRIQUES) return EvalueFitSystemeFixe(m, AtoutsPartenaire, lettre, Atout);
  if (d == 0 || Atout < 1 || Atout > NB_COULEURS) return 0;
  return PHSDepuisComptes(ComptesFitDe(m, AtoutsPartenaire, Atout, &p), PHL, p);
}

int EvalueFitCompte(const TMain& m, int PHL, int AtoutsPartenaire, int Atout, const TRegleCompte& c) {
  if (Atout < 1 || Atout > NB_COULEURS) return 0;
  return PHSDepuisComptes(ComptesFitDe(m, AtoutsPartenaire, Atout, &c.Parametres), PHL, c.Parametres, false);
}

}  // namespace korvalo
