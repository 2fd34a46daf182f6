/*
 * Fits system parameters to counted deals by coordinate descent, and supplies the measures that
 * the descent and its reports score candidates with. Histograms of one fold count observations by
 * points total and tricks. They become a table predictor with its mean squared error, or
 * per-threshold IMP sums for three bidding questions. Ajuste walks slot 0 (the honour scale) and
 * then slots 1..NB_PARAMETRES, evaluating every other value of one slot at a time. It keeps the
 * current parameters, the best objective and the cached hand points between slots, and recomputes
 * the hand points whenever a slot before PREMIER_EMPLACEMENT_FIT changes.
 */
#include "Ajustement.h"

#include <cmath>

#include "Candidats.h"
#include "Grille.h"
#include "Seuils.h"
#include "Simulation.h"

namespace korvalo {

// Matching is exact and case-sensitive; any other string gives nullopt.
std::optional<ObjectifAjustement> ObjectifDeNom(const std::string& nom) {
  if (nom == "nt") return ObjectifAjustement::SansAtout;
  if (nom == "suit") return ObjectifAjustement::Couleur;
  if (nom == "both") return ObjectifAjustement::LesDeux;
  if (nom == "imps") return ObjectifAjustement::Imps;
  return std::nullopt;
}

// LesDeux, and any value not listed, falls to the default "both".
const char* NomObjectif(ObjectifAjustement o) {
  switch (o) {
    case ObjectifAjustement::SansAtout: return "nt";
    case ObjectifAjustement::Couleur: return "suit";
    case ObjectifAjustement::Imps: return "imps";
    default: return "both";
  }
}

int NombreValeurs(int emplacement) { return emplacement == 0 ? 2 : NombreChoix(emplacement); }

void FixeValeur(TParametresSysteme& P, int emplacement, int indice) {
  // Index 0 selects 'M' and any other index selects 'Z'.
  if (emplacement == 0) P.Honneurs = indice == 0 ? 'M' : 'Z';
  else Emplacement(P, emplacement) = ValeurChoix(emplacement, indice);
}

bool ValeurEgale(const TParametresSysteme& P, int emplacement, int indice) {
  // Compares by "is it 'M'", so a Honneurs holding neither letter counts as value 1.
  if (emplacement == 0) return (P.Honneurs == 'M') == (indice == 0);
  return Emplacement(P, emplacement) == ValeurChoix(emplacement, indice);
}

void RemplitHistogrammes(const TDonnesComptees& c, const std::vector<std::int32_t>& PHL, const TPointsCandidat& p,
                         int pli, THistogrammes& h) {
  // Reset first because every loop below only increments.
  h = THistogrammes{};
  // Fold 1 keeps odd deal numbers; any other fold value keeps even ones.
  const int reste = pli == 1 ? 1 : 0;
  // Rows are PointsPHL and columns are NT tricks; both must fall inside the 51 by 14 table, which
  // is not checked here.
  for (std::size_t i = 0; i < c.Donnes.size(); ++i)
    if ((c.Donnes[i].Numero & 1) == reste) ++h.SansAtout[PointsPHL(c, PHL, i)][c.Donnes[i].LeveesSansAtout];
  for (std::size_t f = 0; f < c.Fits.size(); ++f) {
    const TFitCompte& fit = c.Fits[f];
    if ((fit.Donne & 1) != reste) continue;
    // Couleur 2 or lower goes to the majors table, anything higher to the minors.
    auto& cible = fit.Couleur <= 2 ? h.Majeures : h.Mineures;
    ++cible[PointsFit(p, f)][fit.Levees];
  }
}

namespace {

// A null h2 adds nothing, so one table or two merged tables are read the same way.
std::int64_t Effectif(const std::int64_t (*h)[14], const std::int64_t (*h2)[14], int S, int t) {
  return h[S][t] + (h2 ? h2[S][t] : 0);
}

}  // namespace

// Example: at S = 20, three observations of 8 tricks and one of 9 give compte 4 and sommeT 33.
TPredicteur TableDe(const std::int64_t (*h)[14], const std::int64_t (*h2)[14]) {
  std::int64_t compte[POINTS_MAX + 1] = {}, sommeT[POINTS_MAX + 1] = {};
  for (int S = 0; S <= POINTS_MAX; ++S)
    for (int t = 0; t <= LEVEES_MAX; ++t) {
      const std::int64_t e = Effectif(h, h2, S, t);
      compte[S] += e;
      sommeT[S] += e * t;
    }
  return PredicteurDeSommes(compte, sommeT);
}

double EqmSur(const TPredicteur& table, const std::int64_t (*h)[14], const std::int64_t (*h2)[14]) {
  // An undefined table scores 0, the same as a table with no observations.
  if (!table.Defini) return 0;
  double e2 = 0;
  std::int64_t n = 0;
  for (int S = 0; S <= POINTS_MAX; ++S)
    for (int t = 0; t <= LEVEES_MAX; ++t) {
      const std::int64_t e = Effectif(h, h2, S, t);
      if (e == 0) continue;
      const double d = t - table.Table[S];
      // Weighted by count: two observations of 9 tricks against a table value of 8.5 add 2 × 0.25
      // = 0.5.
      e2 += static_cast<double>(e) * d * d;
      n += e;
    }
  return n == 0 ? 0 : e2 / static_cast<double>(n);
}

const char* NomQuestion(int q) { return Questions[QUESTIONS_AJUSTEMENT[q]].Nom; }

namespace {

const std::int64_t (*CompteQuestion(const THistogrammes& h, int q))[14] {
  return q == 0 ? h.SansAtout : q == 1 ? h.Majeures : h.Mineures;
}

}  // namespace

// The couleurs entries give the suit that GainDe receives for each question: 0 for NT, 1 for
// spades, 4 for clubs.
int GainImps(int q, int t) {
  constexpr int couleurs[NB_QUESTIONS_AJUSTEMENT] = {0, 1, 4};  // NT, spades, clubs
  return GainDe(QUESTIONS_AJUSTEMENT[q], couleurs[q], t, false).Imp;
}

namespace {

// Per points total: the IMPs of bidding the higher contract, and the count.
void SommesQuestion(const THistogrammes& h, int q, double imps[52], std::int64_t& n) {
  const auto* c = CompteQuestion(h, q);
  int gain[LEVEES_MAX + 1];
  for (int t = 0; t <= LEVEES_MAX; ++t) gain[t] = GainImps(q, t);
  n = 0;
  for (int S = 0; S <= POINTS_MAX; ++S) {
    imps[S] = 0;
    for (int t = 0; t <= LEVEES_MAX; ++t) {
      imps[S] += static_cast<double>(c[S][t]) * gain[t];
      n += c[S][t];
    }
  }
  // Slot 51 stays empty so that threshold 51, never bidding, sums to 0.
  imps[51] = 0;
}

}  // namespace

int MeilleurSeuil(const THistogrammes& h, int q) {
  double imps[52];
  std::int64_t n;
  SommesQuestion(h, q, imps, n);
  // Suffix sums from X = 51 (never bid) down: ties go to the smallest X.
  int meilleur = 51;
  double somme = 0, meilleure = 0;
  // somme is the total IMPs of bidding whenever S >= X. Because of >=, with no observations every
  // X ties and the result is 0.
  for (int X = 50; X >= 0; --X) {
    somme += imps[X];
    if (somme >= meilleure) {
      meilleure = somme;
      meilleur = X;
    }
  }
  return meilleur;
}

double ValeurSeuil(const THistogrammes& h, int q, int X) {
  double imps[52];
  std::int64_t n;
  SommesQuestion(h, q, imps, n);
  // With no observations the value is 0, and X = 51 also gives 0.
  if (n == 0) return 0;
  double somme = 0;
  for (int S = X; S <= POINTS_MAX; ++S) somme += imps[S];
  return somme / static_cast<double>(n);
}

TMesuresEntrainement MesuresEntrainement(const THistogrammes& h) {
  TMesuresEntrainement m;
  m.Eqm2 = EqmSur(TableDe(h.SansAtout), h.SansAtout);
  // Majors and minors share one table for k = 6, fitted and scored on their merged counts.
  m.Eqm6 = EqmSur(TableDe(h.Majeures, h.Mineures), h.Majeures, h.Mineures);
  for (int q = 0; q < NB_QUESTIONS_AJUSTEMENT; ++q) m.V[q] = ValeurSeuil(h, q, MeilleurSeuil(h, q));
  return m;
}

double ValeurObjectif(ObjectifAjustement o, const TMesuresEntrainement& m) {
  switch (o) {
    case ObjectifAjustement::SansAtout: return m.Eqm2;
    case ObjectifAjustement::Couleur: return m.Eqm6;
    // Negated so that more IMPs give a lower, better objective.
    case ObjectifAjustement::Imps: return -(m.V[0] + m.V[1] + m.V[2]);
    default: return (m.Eqm2 + m.Eqm6) / 2;
  }
}

using candidats::EvalueCandidats;
using candidats::Objectif;
using candidats::PREMIER_EMPLACEMENT_FIT;
using candidats::TBrouillon;

TResultatAjustement Ajuste(const TDonnesComptees& c, const TParametresSysteme& depart,
                           const TOptionsAjustement& options) {
  TResultatAjustement r;
  r.Depart = depart;
  r.Ajustes = depart;
  // At least one scratch buffer, even when Fils is below 1.
  std::vector<TBrouillon> brouillons(static_cast<std::size_t>(options.Fils < 1 ? 1 : options.Fils));
  r.ObjectifDepart = Objectif(c, depart, options.Objectif, brouillons[0], nullptr);
  // The hands' points of the current values, for the candidates of slots 12..25.
  TPointsCandidat mains;
  PointsMains(c, depart, mains);
  r.ObjectifAjuste = r.ObjectifDepart;
  // The starting evaluation counts as one.
  r.Evaluations = 1;
  auto annule = [&] { return options.Annulation && options.Annulation->load(); };

  std::vector<TParametresSysteme> candidats;
  std::vector<int> indices;
  std::vector<double> valeurs;
  while (r.Passes < options.PassesMax && !r.Annule) {
    ++r.Passes;
    const double avant = r.ObjectifAjuste;
    // Inclusive bound: slot 0 is the scale, followed by NB_PARAMETRES slots.
    for (int e = 0; e <= NB_PARAMETRES; ++e) {
      if (annule()) {
        r.Annule = true;
        break;
      }
      candidats.clear();
      indices.clear();
      for (int i = 0; i < NombreValeurs(e); ++i) {
        // The current value is skipped, so a slot with n values yields n − 1 candidates.
        if (ValeurEgale(r.Ajustes, e, i)) continue;
        TParametresSysteme P = r.Ajustes;
        FixeValeur(P, e, i);
        candidats.push_back(P);
        indices.push_back(i);
      }
      // Only slots from PREMIER_EMPLACEMENT_FIT receive the cached hand points; earlier slots get
      // nullptr.
      EvalueCandidats(c, candidats, options.Objectif, e >= PREMIER_EMPLACEMENT_FIT ? &mains : nullptr, brouillons,
                      valeurs);
      r.Evaluations += static_cast<long>(candidats.size());
      // The first of the best values in list order, only when strictly better.
      std::size_t meilleur = candidats.size();
      for (std::size_t i = 0; i < candidats.size(); ++i)
        if (valeurs[i] < (meilleur < candidats.size() ? valeurs[meilleur] : r.ObjectifAjuste)) meilleur = i;
      if (meilleur < candidats.size()) {
        r.Ajustes = candidats[meilleur];
        r.ObjectifAjuste = valeurs[meilleur];
        // Keeps the cache in step with the parameters that later fit slots are evaluated against.
        if (e < PREMIER_EMPLACEMENT_FIT) PointsMains(c, r.Ajustes, mains);
      }
      if (options.Progression) options.Progression({r.Passes, e, r.ObjectifAjuste, r.Evaluations});
    }
    // The break above only left the slot loop, and Converge stays false.
    if (r.Annule) break;
    // Relative test. Example: from 2.0, a gain under 2e-9 ends the search.
    if (avant - r.ObjectifAjuste < 1e-9 * std::fabs(avant)) {
      r.Converge = true;
      break;
    }
  }
  return r;
}

}  // namespace korvalo
