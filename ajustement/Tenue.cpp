/*
 * Measures on fold 2 how well one set of values holds up, for a system or a count, and compares
 * the start values with the fitted ones. Calcule builds, from fold 1, a trick-table predictor and
 * each question's threshold. On fold 2 it gathers per-deal squared errors for k = 2 and k = 6 and
 * the mean IMP gain of bidding at that threshold. Compare keeps both sides' measures and, when
 * both RMSEs exist, estimates their difference from the paired per-deal sums.
 */
#include "Tenue.h"

#include "Observations.h"
#include "Precision.h"
#include "Seuils.h"
#include "Simulation.h"

namespace korvalo {

namespace {

struct TCalcul {
  TMesuresTenues Mesures;
  std::vector<TSommeDonne> Sommes[2];  // per fold-2 deal with observations: k = 2, k = 6
};

// Squared errors on fold 2 of the table predictor fitted on fold 1, per deal.
std::optional<double> Rmse(const std::vector<TObservation>& obs, int s, int k, std::vector<TSommeDonne>& sommes,
                           long& n) {
  const TPredicteur p = AjustePredicteur(obs, s, k, 1);
  // A deal's observations must be adjacent: a new sum starts each time the deal number changes,
  // and -1 matches no deal.
  std::int32_t derniere = -1;
  for (const TObservation& o : obs) {
    if (o.Variante != k || PliDe(o.Donne) != 2) continue;
    if (o.Donne != derniere) {
      sommes.push_back({});
      derniere = o.Donne;
    }
    // n counts every fold-2 observation, even when the predictor is undefined.
    ++n;
    if (!p.Defini) continue;
    // Points are indexed from column 1, hence s - 1.
    const double e = o.Levees - p.Table[o.Points[s - 1]];
    sommes.back().Y += e * e;
    sommes.back().N += 1;
  }
  if (!p.Defini) return std::nullopt;
  return EstimeRacineRapport(sommes).Valeur;
}

// The measures of the points of column s (a system's number, or a count's column).
TCalcul Calcule(const std::vector<TObservation>& obs, int s) {
  TCalcul c;
  c.Mesures.Rmse2 = Rmse(obs, s, 2, c.Sommes[0], c.Mesures.N2);
  c.Mesures.Rmse6 = Rmse(obs, s, 6, c.Sommes[1], c.Mesures.N6);
  for (int q = 0; q < NB_QUESTIONS_AJUSTEMENT; ++q) {
    const int question = QUESTIONS_AJUSTEMENT[q];
    // NT questions are judged on k = 2 observations, the others on k = 6.
    const int k = Questions[question].SansAtout ? 2 : 6;
    const TLigneSeuil l = CalculeSeuil(obs, s, question, k, false);
    c.Mesures.Seuil[q] = l.XEtoilePlis[1];
    if (!l.XEtoilePlis[1]) continue;
    // Fold 2 valued at fold 1's threshold.
    long n = 0, imps = 0;
    for (const TObservation& o : obs) {
      // Couleurs is a bit set of suits; observations in other suits are skipped.
      if (o.Variante != k || PliDe(o.Donne) != 2 || !(Questions[question].Couleurs >> o.Couleur & 1u)) continue;
      ++n;
      // Deals below the threshold add 0 but still count: 4 observations, two above it with +6 and
      // -3 IMPs, give 3 / 4 = 0.75.
      if (o.Points[s - 1] >= *l.XEtoilePlis[1]) imps += GainDe(question, o.Couleur, o.Levees, false).Imp;
    }
    if (n > 0) c.Mesures.V[q] = static_cast<double>(imps) / static_cast<double>(n);
  }
  return c;
}

TTenue Compare(const TCalcul& d, const TCalcul& a) {
  TTenue t;
  t.Depart = d.Mesures;
  t.Ajuste = a.Mesures;
  // Fitted comes first, so the change reads fitted minus start.
  if (d.Mesures.Rmse2 && a.Mesures.Rmse2) t.dRmse2 = EstimeDifferenceRacines(a.Sommes[0], d.Sommes[0]);
  if (d.Mesures.Rmse6 && a.Mesures.Rmse6) t.dRmse6 = EstimeDifferenceRacines(a.Sommes[1], d.Sommes[1]);
  return t;
}

}  // namespace

TTenue MesureTenue(const std::vector<TDonneReference>& donnes, char lettre, const TParametresSysteme& depart,
                   const TParametresSysteme& ajuste, const TFiltre& filtre) {
  const int s = NumeroSysteme(lettre);
  return Compare(Calcule(ObservationsSysteme(donnes, lettre, depart, filtre), s),
                 Calcule(ObservationsSysteme(donnes, lettre, ajuste, filtre), s));
}

TTenue MesureTenueCompte(const std::vector<TDonneReference>& donnes, const TRegleCompte& depart,
                         const TRegleCompte& ajuste, const TFiltre& filtre) {
  // A count's points sit in the column after all the systems.
  constexpr int colonne = NB_SYSTEMES + 1;
  return Compare(Calcule(ObservationsDUnCompte(donnes, depart, filtre), colonne),
                 Calcule(ObservationsDUnCompte(donnes, ajuste, filtre), colonne));
}

}  // namespace korvalo
