/*
 * Scores how well each system's or count's points predict tricks, by two-fold cross-fitting over
 * the deal folds that PliDe gives. Integer sums per fold, filled by Compte, feed
 * PredicteurDeSommes, which builds a per-point table of mean tricks backed by a least-squares
 * line. A predictor fitted on one fold is always applied to the other. CalculePrecision does this
 * for every variant and letter of a selection, accumulating errors per deal so that the intervals
 * of RMSE and r and the pairwise RMSE differences rest on per-deal sums. LeveesParPoints and
 * PlusGrandesErreurs give one system's trick spread per point total and its largest cross-fitted
 * errors.
 */
#include "Precision.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>

#include "Evaluation.h"
#include "Selection.h"

namespace korvalo {

namespace {

// Integer sums of one fold: exact, whatever the order of the observations.
struct TSommesPli {
  // Count, sum of tricks and sum of squared tricks, then per point total S its count and trick
  // sum; S indexes the arrays, so it must lie in 0..POINTS_MAX.
  std::int64_t n = 0, St = 0, St2 = 0;
  std::int64_t Compte[POINTS_MAX + 1] = {};
  std::int64_t SommeT[POINTS_MAX + 1] = {};
};

TPredicteur Predicteur(const TSommesPli& s) { return PredicteurDeSommes(s.Compte, s.SommeT); }

// Adds one observation of S points and t tricks; the integer sums keep each fold's totals
// independent of observation order.
void Compte(TSommesPli& s, int S, int t) {
  ++s.n;
  s.St += t;
  s.St2 += t * t;
  ++s.Compte[S];
  s.SommeT[S] += t;
}

// Per-deal sums of one system and variant, kept for the pairs.
struct TSommesSysteme {
  std::vector<double> U;  // influences of the RMSE, per deal
};

}  // namespace

// Fits the least-squares line t = a + b S from the per-point sums, then fills a table: mean tricks
// at S where at least MIN_OBSERVATIONS_TABLE observations fall, the line's value elsewhere.
// Example: two observations at S = 10 with 17 tricks in all and two at 12 with 19 give n = 4, den
// = 16, b = 0.5, a = 3.5.
TPredicteur PredicteurDeSommes(const std::int64_t (&compte)[POINTS_MAX + 1],
                               const std::int64_t (&sommeT)[POINTS_MAX + 1]) {
  TPredicteur p;
  std::int64_t n = 0, St = 0, sS = 0, sS2 = 0, sST = 0;
  for (int S = 0; S <= POINTS_MAX; ++S) {
    n += compte[S];
    St += sommeT[S];
    sS += S * compte[S];
    sS2 += static_cast<std::int64_t>(S) * S * compte[S];
    sST += S * sommeT[S];
  }
  // With no observation, Defini stays false and callers skip the predictor.
  if (n == 0) return p;
  p.Defini = true;
  const std::int64_t den = n * sS2 - sS * sS;
  // When all observations share one S, S has no spread and the line is flat at the mean tricks.
  if (den == 0) {
    p.b = 0;
    p.a = static_cast<double>(St) / static_cast<double>(n);
  } else {
    p.b = static_cast<double>(n * sST - sS * St) / static_cast<double>(den);
    p.a = (static_cast<double>(St) - p.b * static_cast<double>(sS)) / static_cast<double>(n);
  }
  for (int S = 0; S <= POINTS_MAX; ++S)
    p.Table[S] = compte[S] >= MIN_OBSERVATIONS_TABLE ? static_cast<double>(sommeT[S]) / static_cast<double>(compte[S])
                                                     : p.a + p.b * S;
  return p;
}

// Fits on variant k only; pli 0 takes both folds, while 1 or 2 takes only deals of that parity.
TPredicteur AjustePredicteur(const std::vector<TObservation>& obs, int systeme, int k, int pli) {
  TSommesPli s;
  for (const auto& o : obs)
    if (o.Variante == k && (pli == 0 || PliDe(o.Donne) == pli)) Compte(s, o.Points[systeme - 1], o.Levees);
  return Predicteur(s);
}

// Trains on fold 1 (odd deals) and returns the mean squared error on fold 2; nullopt when fold 1
// gave no predictor or fold 2 has no observation of variant k.
std::optional<double> EqmPli1SurPli2(const std::vector<TObservation>& obs, int systeme, int k) {
  const TPredicteur p = AjustePredicteur(obs, systeme, k, 1);
  if (!p.Defini) return std::nullopt;
  double e2 = 0;
  long n = 0;
  for (const auto& o : obs)
    if (o.Variante == k && PliDe(o.Donne) == 2) {
      const double e = o.Levees - p.Table[o.Points[systeme - 1]];
      e2 += e * e;
      ++n;
    }
  if (n == 0) return std::nullopt;
  return e2 / static_cast<double>(n);
}

// Reads a difference's interval: wholly below zero means the first letter's value is smaller,
// wholly above means larger, and straddling zero gives none; a missing bound gives an empty
// string.
std::string Verdict(const TEstimation& d, bool plusPetitMieux) {
  if (!d.Bas || !d.Haut) return "";
  if (*d.Haut < 0) return plusPetitMieux ? "better" : "worse";
  if (*d.Bas > 0) return plusPetitMieux ? "worse" : "better";
  return "none";
}

// Systems come first in FABZKC order whatever their order in lettres, then count letters in their
// given order; any other character is dropped.
std::string OrdreCanonique(const std::string& lettres) {
  std::string o;
  for (char c : std::string("FABZKC"))
    if (lettres.find(c) != std::string::npos) o += c;
  for (char c : lettres)
    if (NumeroColonne(c) > NB_SYSTEMES) o += c;
  return o;
}

// Entry of count letter c in comptes by its column; systems and letters past the list get an empty
// TNomCompte.
TNomCompte NomCompteDe(char c, const std::vector<TNomCompte>& comptes) {
  const int i = NumeroColonne(c) - NB_SYSTEMES - 1;
  return i >= 0 && static_cast<std::size_t>(i) < comptes.size() ? comptes[static_cast<std::size_t>(i)] : TNomCompte{};
}

// NT variants 1 and 2 leave out counts whose SansAtout is false, while systems and unnamed counts
// stay; variants above 2 keep every letter.
std::string LettresDeVariante(const std::string& lettres, int k, const std::vector<TNomCompte>& comptes) {
  if (k > 2) return lettres;
  std::string l;
  for (char c : lettres) {
    const int i = NumeroColonne(c) - NB_SYSTEMES - 1;
    if (i < 0 || static_cast<std::size_t>(i) >= comptes.size() || comptes[static_cast<std::size_t>(i)].SansAtout) l += c;
  }
  return l;
}

TTableauPrecision CalculePrecision(const std::vector<TObservation>& obs, const std::string& toutes,
                                   const std::vector<TNomCompte>& comptes) {
  TTableauPrecision tableau;
  const std::string ordreTotal = OrdreCanonique(toutes);
  // Variant by variant, so that only one variant's per-deal sums are held at a time.
  for (int k = 1; k <= NB_VARIANTES; ++k) {
    const std::string lettres = LettresDeVariante(toutes, k, comptes);
    const std::string ordre = OrdreCanonique(lettres);
    // v holds variant k's observations as per-column point arrays, with each observation's fold,
    // tricks and deal group.
    const TSelection v = Selectionne(obs, k, lettres);
    std::map<char, TSommesSysteme> sommes;
    for (char lettre : lettres) {
      const int s = NumeroColonne(lettre);
      TLignePrecision l;
      l.Systeme = lettre;
      l.Compte = NomCompteDe(lettre, comptes);
      l.Variante = k;
      l.n = static_cast<long>(v.Taille());
      const std::uint8_t* const points = v.Points[s - 1].data();
      TSommesPli plis[3];
      // v.Pli is the fold, 1 or 2, used directly as index, so plis[0] stays unused.
      for (std::size_t j = 0; j < v.Taille(); ++j) Compte(plis[v.Pli[j]], points[j], v.Levees[j]);
      // Both folds merged for the global slope and for r; St2 is left out here and summed from the
      // folds below.
      TSommesPli tous = plis[1];
      for (int S = 0; S <= POINTS_MAX; ++S) {
        tous.Compte[S] += plis[2].Compte[S];
        tous.SommeT[S] += plis[2].SommeT[S];
      }
      tous.n += plis[2].n;
      tous.St += plis[2].St;
      const TPredicteur global = Predicteur(tous);
      if (global.Defini) l.b = global.b;
      // Index f holds the predictor trained on fold f; fold f's observations are scored by
      // predicteurs[3 - f], the other fold's.
      const TPredicteur predicteurs[3] = {TPredicteur{}, Predicteur(plis[1]), Predicteur(plis[2])};

      // Per fold applied: the prediction and its rounding at each S, and the
      // constant predictor (the training fold's mean).
      double prediction[3][POINTS_MAX + 1] = {}, constante[3] = {};
      int arrondi[3][POINTS_MAX + 1] = {};
      for (int f = 1; f <= 2; ++f) {
        const TPredicteur& p = predicteurs[3 - f];
        if (!p.Defini) continue;
        // The training fold's mean; its squared errors give Rmse0, the baseline AppliquePlancher
        // uses for the explained share.
        constante[f] = static_cast<double>(plis[3 - f].St) / static_cast<double>(plis[3 - f].n);
        for (int S = 0; S <= POINTS_MAX; ++S) {
          prediction[f][S] = p.Table[S];
          arrondi[f][S] = ArrondiPair(p.Table[S]);
        }
      }
      // Pearson r from exact integer sums; its influence x̃ỹ - r (x̃² + ỹ²) / 2 per observation.
      std::int64_t sS = 0, sS2 = 0, sT2 = 0, sST = 0;
      for (int S = 0; S <= POINTS_MAX; ++S) {
        sS += S * tous.Compte[S];
        sS2 += static_cast<std::int64_t>(S) * S * tous.Compte[S];
        sST += S * tous.SommeT[S];
      }
      for (int f = 1; f <= 2; ++f) sT2 += plis[f].St2;
      const std::int64_t nn = tous.n;
      // cxx and cyy are n² times the population variances of S and t; a zero means one of them is
      // constant, and no r is computed.
      const double cxx = static_cast<double>(nn * sS2 - sS * sS), cyy = static_cast<double>(nn * sT2 - tous.St * tous.St);
      const bool correlation = nn > 0 && cxx > 0 && cyy > 0;
      const double r = correlation ? static_cast<double>(nn * sST - sS * tous.St) / std::sqrt(cxx * cyy) : 0.0;
      const double n = static_cast<double>(nn);
      const double mx = nn ? static_cast<double>(sS) / n : 0, my = nn ? static_cast<double>(tous.St) / n : 0;
      // sx and sy are population standard deviations, so a and b below are z-scores.
      const double sx = std::sqrt(cxx) / n, sy = std::sqrt(cyy) / n;

      // One entry per deal of the selection; deals with no predicted observation keep {0, 0}.
      std::vector<TSommeDonne> e2(static_cast<std::size_t>(v.NbDonnes));
      TAccumulateurRapport aE2, aEa, aEx, aEw, aE0;
      double influences2 = 0;
      double sommeE = 0, sommeT = 0, sommeT2 = 0;
      long predites = 0;
      int groupe = -1;
      double dN = 0, dE2 = 0, dEa = 0, dEx = 0, dEw = 0, dE0 = 0, dInf = 0;
      // Closes the current deal: its sums go to its e2 slot and to the accumulators, and its
      // summed influence is squared. Observations of one deal must be contiguous in v, or a later
      // run of the same deal replaces its e2 entry.
      auto ferme = [&] {
        if (groupe < 0) return;
        e2[static_cast<std::size_t>(groupe)] = {dE2, dN};
        aE2.Ajoute(dE2, dN);
        aEa.Ajoute(dEa, dN);
        aEx.Ajoute(dEx, dN);
        aEw.Ajoute(dEw, dN);
        aE0.Ajoute(dE0, dN);
        influences2 += dInf * dInf;
        dN = dE2 = dEa = dEx = dEw = dE0 = dInf = 0;
      };
      for (std::size_t j = 0; j < v.Taille(); ++j) {
        if (v.Groupe[j] != groupe) {
          ferme();
          groupe = v.Groupe[j];
        }
        const int S = points[j], t = v.Levees[j];
        // The influence on r counts every observation, even one whose fold has no predictor.
        if (correlation) {
          const double a = (S - mx) / sx, b = (t - my) / sy;
          dInf += (a * b - r * (a * a + b * b) / 2) / n;
        }
        const int f = v.Pli[j];
        // Fold f is scored only when the other fold gave a predictor.
        if (!predicteurs[3 - f].Defini) continue;
        const double e = t - prediction[f][S];
        const int ar = arrondi[f][S];
        const double e0 = t - constante[f];
        dN += 1;
        dE2 += e * e;
        dEa += std::fabs(e);
        // Exact and within-one compare t with the prediction rounded by ArrondiPair: a prediction
        // of 9.4 rounds to 9, so 9 tricks is exact and 8 to 10 are within one.
        dEx += t == ar;
        dEw += (t - ar <= 1 && ar - t <= 1);
        dE0 += e0 * e0;
        sommeE += e;
        sommeT += t;
        sommeT2 += static_cast<double>(t) * t;
        ++predites;
      }
      ferme();
      l.Predites = predites;
      if (predites > 0) {
        const double m = static_cast<double>(predites);
        l.Biais = sommeE / m;
        // SST is taken about the mean tricks of the predicted observations; R² compares the
        // out-of-fold squared errors with it, so it can fall below zero.
        const double sst = sommeT2 - sommeT * sommeT / m;
        if (sst > 1e-9) l.R2 = 1 - aE2.SommeY() / sst;
        l.Rmse = aE2.Racine();
        l.Mae = aEa.Rapport(0.0);
        l.Exact = aEx.Rapport(0.0, 1.0);
        l.Within1 = aEw.Rapport(0.0, 1.0);
        l.Rmse0 = aE0.Racine().Valeur;
      }
      // Interval of r from the per-deal influences over the selection's deals.
      if (correlation) l.r = IntervalleCorrelation(r, influences2, v.NbDonnes);
      // Per-deal influences of this letter's RMSE, kept until this variant's pairs are compared.
      sommes[lettre].U = InfluencesRacine(e2);
      tableau.Lignes.push_back(l);
    }
    std::map<char, const TLignePrecision*> lignes;
    // This variant's rows are the last lettres.size() pushed; no row is added while these pointers
    // are used.
    for (std::size_t i = tableau.Lignes.size() - lettres.size(); i < tableau.Lignes.size(); ++i)
      lignes[tableau.Lignes[i].Systeme] = &tableau.Lignes[i];
    // Each unordered pair is compared once, its first letter earlier in canonical order. The
    // difference is RMSE(A) - RMSE(B), so a verdict of better means A has the smaller error.
    for (std::size_t i = 0; i < ordre.size(); ++i)
      for (std::size_t j = i + 1; j < ordre.size(); ++j) {
        TPairePrecision p;
        p.SystemeA = ordre[i];
        p.SystemeB = ordre[j];
        p.CompteA = NomCompteDe(ordre[i], comptes);
        p.CompteB = NomCompteDe(ordre[j], comptes);
        p.Variante = k;
        const TLignePrecision& la = *lignes[ordre[i]];
        const TLignePrecision& lb = *lignes[ordre[j]];
        // Without both RMSEs the difference stays empty, and Verdict returns an empty string.
        if (la.Rmse.Valeur && lb.Rmse.Valeur)
          p.Difference = DifferenceParInfluences(*la.Rmse.Valeur - *lb.Rmse.Valeur, sommes[ordre[i]].U,
                                                 sommes[ordre[j]].U, v.NbDonnes);
        p.Verdict = Verdict(p.Difference, true);
        tableau.Paires.push_back(p);
      }
  }
  // Rows by system in the order given, then variant; pairs by pair, then variant.
  std::stable_sort(tableau.Lignes.begin(), tableau.Lignes.end(), [&toutes](const auto& a, const auto& b) {
    return toutes.find(a.Systeme) < toutes.find(b.Systeme);
  });
  const std::string& ordre = ordreTotal;
  // Pairs sort by their first, then their second letter's place in canonical order; stability
  // preserves variant order.
  std::stable_sort(tableau.Paires.begin(), tableau.Paires.end(), [&ordre](const auto& a, const auto& b) {
    const auto ia = ordre.find(a.SystemeA), ib = ordre.find(b.SystemeA);
    return ia != ib ? ia < ib : ordre.find(a.SystemeB) < ordre.find(b.SystemeB);
  });
  return tableau;
}

// For each point total S with observations of variant k: the count, the mean tricks and, from two
// observations on, the sample standard deviation; the max with 0 absorbs a slightly negative
// rounding.
std::vector<TPointsLevees> LeveesParPoints(const std::vector<TObservation>& obs, int systeme, int k) {
  double n[POINTS_MAX + 1] = {}, s[POINTS_MAX + 1] = {}, s2[POINTS_MAX + 1] = {};
  for (const auto& o : obs)
    if (o.Variante == k) {
      const int S = o.Points[systeme - 1];
      n[S] += 1;
      s[S] += o.Levees;
      s2[S] += static_cast<double>(o.Levees) * o.Levees;
    }
  std::vector<TPointsLevees> v;
  for (int S = 0; S <= POINTS_MAX; ++S) {
    if (n[S] == 0) continue;
    TPointsLevees p;
    p.Points = S;
    p.n = static_cast<long>(n[S]);
    p.Moyenne = s[S] / n[S];
    if (n[S] >= 2) p.Ecart = std::sqrt(std::max(0.0, (s2[S] - s[S] * s[S] / n[S]) / (n[S] - 1)));
    v.push_back(p);
  }
  return v;
}

std::vector<TGrandeErreur> PlusGrandesErreurs(const std::vector<TObservation>& obs, int systeme, int k,
                                              std::size_t combien) {
  // Cross-fitted as in CalculePrecision: each observation is predicted by the table of the fold
  // its deal is not in.
  const TPredicteur p[3] = {TPredicteur{}, AjustePredicteur(obs, systeme, k, 1), AjustePredicteur(obs, systeme, k, 2)};
  std::vector<TGrandeErreur> v;
  for (const auto& o : obs) {
    if (o.Variante != k) continue;
    const TPredicteur& q = p[3 - PliDe(o.Donne)];
    if (!q.Defini) continue;
    const double prediction = q.Table[o.Points[systeme - 1]];
    v.push_back({o, prediction, o.Levees - prediction});
  }
  // Largest absolute error first; equal errors go by ascending deal number, so the order is
  // reproducible.
  auto plusGrande = [](const TGrandeErreur& a, const TGrandeErreur& b) {
    if (std::fabs(a.Erreur) != std::fabs(b.Erreur)) return std::fabs(a.Erreur) > std::fabs(b.Erreur);
    return a.Observation.Donne < b.Observation.Donne;
  };
  // Keeps at most combien; with fewer predicted observations, all of them are returned.
  const std::size_t m = std::min(combien, v.size());
  std::partial_sort(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(m), v.end(), plusGrande);
  v.resize(m);
  return v;
}

}  // namespace korvalo
