/*
 * Turns one reference deal into the observations recorded for a system, and chains the parsing,
 * observing and recording of a deal. ObserveDonne always values seats 1 and 3, and values seats 2
 * and 4 only once one of them is found in a fit. For every suit where a partnership holds eight or
 * more cards, it keeps the two fit values, their sum S, the control class and the tricks stored
 * with the deal. CompteDonne records these through EnregistreObservation. EvalueDonne parses line
 * d first, so a bad line throws before anything is counted.
 */
#include "Simulation.h"

#include "Evaluation.h"

namespace korvalo {

TObservationsDonne ObserveDonne(const TDonneReference& donne, char lettre, const TParametresSysteme& P) {
  const tcarreword& m = donne.Mains;
  int L[5][5];
  for (int p = 1; p <= NB_SIEGES; ++p)
    for (int i = 1; i <= NB_COULEURS; ++i) L[p][i] = Longueur[m[p][i] & TOUTES_CARTES];

  int codes[5][5];
  CalculeCouleurLongue(m, 1, codes[1]);
  CalculeCouleurLongue(m, 3, codes[3]);
  // A hand's PHL does not depend on the trump suit: each seat is valued alone once per deal.
  const bool parametrique = NumeroSysteme(lettre) <= NB_SYSTEMES_PARAMETRIQUES;
  int PHo[5] = {}, PHL[5] = {};
  PHL[1] = EvalueMain(m[1], codes[1], PHo[1], lettre, P);
  PHL[3] = EvalueMain(m[3], codes[3], PHo[3], lettre, P);
  bool fit[3][5] = {};
  bool codesEstOuest = false;
  int PS[5][5] = {};
  for (int i = 1; i <= NB_COULEURS; ++i) {
    // The first hand reckons an exact eight-card fit; the second knows its partner's real length.
    if (L[1][i] + L[3][i] >= 8) {
      fit[1][i] = true;
      PS[1][i] = EvalueMainAvecFitDepuisPHL(m[1], PHL[1], 8 - L[1][i], lettre, i, P);
      PS[3][i] = EvalueMainAvecFitDepuisPHL(m[3], PHL[3], L[1][i], lettre, i, P);
      // When the pair's total exceeds POINTS_MAX, the first hand gives up the excess, so S is
      // exactly POINTS_MAX. With PS[3][i] = 5, PS[1][i] becomes POINTS_MAX − 5.
      if (PS[1][i] + PS[3][i] > POINTS_MAX) PS[1][i] = POINTS_MAX - PS[3][i];
    }
    if (L[2][i] + L[4][i] >= 8) {
      fit[2][i] = true;
      // The codes of a seat depend only on the deal: computed before the first EW evaluation, they hold for all.
      if (!codesEstOuest) {
        CalculeCouleurLongue(m, 2, codes[2]);
        CalculeCouleurLongue(m, 4, codes[4]);
        codesEstOuest = true;
        // For a non-parametric system, PHL[2] and PHL[4] stay 0 and are passed to
        // EvalueMainAvecFitDepuisPHL as such.
        if (parametrique) {
          PHL[2] = EvalueMain(m[2], codes[2], PHo[2], lettre, P);
          PHL[4] = EvalueMain(m[4], codes[4], PHo[4], lettre, P);
        }
      }
      PS[2][i] = EvalueMainAvecFitDepuisPHL(m[2], PHL[2], 8 - L[2][i], lettre, i, P);
      PS[4][i] = EvalueMainAvecFitDepuisPHL(m[4], PHL[4], L[2][i], lettre, i, P);
      if (PS[2][i] + PS[4][i] > POINTS_MAX) PS[2][i] = POINTS_MAX - PS[4][i];
    }
  }

  // At most four fits per partnership.
  TObservationsDonne o;
  for (int camp = 1; camp <= 2; ++camp) {
    const int premier = camp, second = camp + 2;
    for (int i = 1; i <= NB_COULEURS; ++i) {
      if (!fit[camp][i]) continue;
      // The first seat of camp c is c and its partner is c + 2. The trick count comes from the
      // deal's row for that camp and suit.
      const int classe = NiveauControles(m, i, camp);
      const int S = PS[premier][i] + PS[second][i];
      const int t = donne.Levees[camp][i];
      o.Fits[o.NbFits++] = {camp, i, PS[premier][i], PS[second][i], classe, S, t};
    }
  }

  o.PHo1 = PHo[1];
  o.PHo3 = PHo[3];
  // PHL is capped for the record; PHo is kept as computed.
  o.PHL1 = PHL[1] > POINTS_MAX ? POINTS_MAX : PHL[1];
  o.PHL3 = PHL[3] > POINTS_MAX ? POINTS_MAX : PHL[3];
  // Takes column 5, just past the suit columns, of partnership 1.
  o.LeveesSansAtout = donne.Levees[1][5];
  return o;
}

void EnregistreObservations(TCumuls& cumuls, const TObservationsDonne& o) {
  // The lambda uses only k, S and t from each call and ignores the last two arguments.
  o.PourChaque([&cumuls](int k, int S, int t, int, int) { EnregistreObservation(cumuls, k, S, t); });
}

void CompteDonne(const TDonneReference& donne, char lettre, const TParametresSysteme& P, TCumuls& cumuls,
                 TObservationsDonne* detail) {
  const TObservationsDonne o = ObserveDonne(donne, lettre, P);
  EnregistreObservations(cumuls, o);
  // detail, when given, receives a copy of exactly the observations just recorded.
  if (detail) *detail = o;
}

void AnalyseDonne(const TLignesReference& lues, int d, TDonneReference& donne, Idiome langue) {
  // d must be a valid index into lues.Lignes. A failed parse throws ErreurEvaluation with a
  // message built from the file path and d.
  const ResultatLigne r = AnalyseLigneReference(lues.Lignes[static_cast<std::size_t>(d)], donne);
  if (!r) throw ErreurEvaluation(MessageLigneReference(lues.Chemin, d, r, langue));
}

void EvalueDonne(const TLignesReference& lues, int d, char lettre, const TParametresSysteme& P, TCumuls& cumuls,
                 Idiome langue) {
  TDonneReference donne;
  AnalyseDonne(lues, d, donne, langue);
  CompteDonne(donne, lettre, P, cumuls);
}

}  // namespace korvalo
