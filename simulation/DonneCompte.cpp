/*
 * Scores a deal under a count instead of a parametric system, filling the same observation record
 * a system does. Each seat is valued at most once, on first need, through the main lambda. soutien
 * turns that value into a fit value, and ps1 is capped as for systems. North and South are valued
 * at the end for the notrump points, except under the Losing Trick Count, which records no notrump
 * data.
 */
#include "DonneCompte.h"

#include "Evaluation.h"

namespace korvalo {

namespace {

// A hand's points alone: PHL, with its honour points in hundredths.
struct Main {
  int PHL = 0, PHo = 0;
};

// 12 less the hand's losers: never negative, as a suit has three at most.
int PointsLtc(const TMain& m) { return LTC_TOTAL / 2 - PerdantesLtc(m); }

}  // namespace

void ObservationsCompte(const TDonneReference& donne, const TRegleCompte& regle, TObservationsCompte& o) {
  const tcarreword& m = donne.Mains;
  const bool ltc = regle.Sorte == SorteCompte::Ltc;
  int L[5][5];
  for (int p = 1; p <= NB_SIEGES; ++p)
    for (int i = 1; i <= NB_COULEURS; ++i) L[p][i] = Longueur[m[p][i] & TOUTES_CARTES];
  Main mains[5];
  bool valuee[5] = {};
  auto main = [&](int p) -> const Main& {
    if (!valuee[p]) {
      valuee[p] = true;
      if (ltc) {
        mains[p].PHL = PointsLtc(m[p]);
      } else {
        int codes[5];
        CalculeCouleurLongue(m, p, codes);
        mains[p].PHL = EvalueMainCompte(m[p], codes, regle, mains[p].PHo);
      }
    }
    return mains[p];
  };
  // The first hand reckons an exact eight-card fit; the second knows its partner's real length.
  auto soutien = [&](int p, int atoutsPartenaire, int i) {
    // Under LTC a fit adds nothing: each hand keeps 12 less its losers.
    if (ltc) return main(p).PHL;
    return EvalueFitCompte(m[p], main(p).PHL, atoutsPartenaire, i, regle);
  };
  TObservationsDonne& d = o.Donne;
  d.NbFits = 0;
  for (int camp = 1; camp <= 2; ++camp) {
    const int premier = camp, second = camp + 2;
    for (int i = 1; i <= NB_COULEURS; ++i) {
      if (L[premier][i] + L[second][i] < 8) continue;
      int ps1 = soutien(premier, 8 - L[premier][i], i);
      const int ps2 = soutien(second, L[premier][i], i);
      if (ps1 + ps2 > POINTS_MAX) ps1 = POINTS_MAX - ps2;
      const int S = ps1 + ps2;
      // Fits beyond the eighth slot are not stored.
      if (d.NbFits < 8)
        d.Fits[d.NbFits++] = {camp, i, ps1, ps2, NiveauControles(m, i, camp), S, donne.Levees[camp][i]};
    }
  }
  d.LeveesSansAtout = donne.Levees[1][5];
  o.SansAtout = !ltc;
  if (ltc) {
    // These fields are set here because the early return leaves no later write to them.
    d.PHo1 = d.PHo3 = d.PHL1 = d.PHL3 = 0;
    o.PointsSansAtout = 0;
    return;
  }
  const Main& nord = main(1);
  const Main& sud = main(3);
  d.PHo1 = nord.PHo;
  d.PHo3 = sud.PHo;
  d.PHL1 = nord.PHL > POINTS_MAX ? POINTS_MAX : nord.PHL;
  d.PHL3 = sud.PHL > POINTS_MAX ? POINTS_MAX : sud.PHL;
  o.PointsSansAtout = PointsPaireCompte(nord.PHo, sud.PHo);
}

}  // namespace korvalo
