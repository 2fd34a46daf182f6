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
  std::int64_t n = 0, St = 0;
  std::int64_t Compte[POINTS_MAX + 1] = {};
  std::int64_t SommeT[POINTS_MAX + 1] = {};
};

TPredicteur Predicteur(const TSommesPli& s) {
  TPredicteur p;
  if (s.n == 0) return p;
  p.Defini = true;
  std::int64_t sS = 0, sS2 = 0, sST = 0;
  for (int S = 0; S <= POINTS_MAX; ++S) {
    sS += S * s.Compte[S];
    sS2 += static_cast<std::int64_t>(S) * S * s.Compte[S];
    sST += S * s.SommeT[S];
  }
  const std::int64_t den = s.n * sS2 - sS * sS;
  if (den == 0) {
    p.b = 0;
    p.a = static_cast<double>(s.St) / static_cast<double>(s.n);
  } else {
    p.b = static_cast<double>(s.n * sST - sS * s.St) / static_cast<double>(den);
    p.a = (static_cast<double>(s.St) - p.b * static_cast<double>(sS)) / static_cast<double>(s.n);
  }
  for (int S = 0; S <= POINTS_MAX; ++S)
    p.Table[S] = s.Compte[S] >= MIN_OBSERVATIONS_TABLE
                     ? static_cast<double>(s.SommeT[S]) / static_cast<double>(s.Compte[S])
                     : p.a + p.b * S;
  return p;
}

void Compte(TSommesPli& s, int S, int t) {
  ++s.n;
  s.St += t;
  ++s.Compte[S];
  s.SommeT[S] += t;
}

// Per-deal sums of one system and variant, kept for the pairs.
struct TSommesSysteme {
  std::vector<TSommeDonne> E2;
};

}  // namespace

TPredicteur AjustePredicteur(const std::vector<TObservation>& obs, int systeme, int k, int pli) {
  TSommesPli s;
  for (const auto& o : obs)
    if (o.Variante == k && (pli == 0 || PliDe(o.Donne) == pli)) Compte(s, o.Points[systeme - 1], o.Levees);
  return Predicteur(s);
}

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

std::string Verdict(const TEstimation& d, bool plusPetitMieux) {
  if (!d.Bas || !d.Haut) return "";
  if (*d.Haut < 0) return plusPetitMieux ? "better" : "worse";
  if (*d.Bas > 0) return plusPetitMieux ? "worse" : "better";
  return "none";
}

std::string OrdreCanonique(const std::string& lettres) {
  std::string o;
  for (char c : std::string("FABZKC"))
    if (lettres.find(c) != std::string::npos) o += c;
  return o;
}

TTableauPrecision CalculePrecision(const std::vector<TObservation>& obs, const std::string& lettres) {
  TTableauPrecision tableau;
  const std::string ordre = OrdreCanonique(lettres);
  // Variant by variant, so that only one variant's per-deal sums are held at a time.
  for (int k = 1; k <= NB_VARIANTES; ++k) {
    const TSelection v = Selectionne(obs, k);
    std::map<char, TSommesSysteme> sommes;
    for (char lettre : lettres) {
      const int s = NumeroSysteme(lettre);
      TLignePrecision l;
      l.Systeme = lettre;
      l.Variante = k;
      l.n = static_cast<long>(v.Index.size());
      TSommesPli plis[3];
      for (std::size_t i : v.Index) Compte(plis[PliDe(obs[i].Donne)], obs[i].Points[s - 1], obs[i].Levees);
      TSommesPli tous = plis[1];
      for (int S = 0; S <= POINTS_MAX; ++S) {
        tous.Compte[S] += plis[2].Compte[S];
        tous.SommeT[S] += plis[2].SommeT[S];
      }
      tous.n += plis[2].n;
      tous.St += plis[2].St;
      const TPredicteur global = Predicteur(tous);
      if (global.Defini) l.b = global.b;
      const TPredicteur predicteurs[3] = {TPredicteur{}, Predicteur(plis[1]), Predicteur(plis[2])};

      std::vector<TSommeDonne> e2(static_cast<std::size_t>(v.NbDonnes)), ea(e2), ex(e2), ew(e2), e0(e2);
      std::vector<double> x, y;
      x.reserve(v.Index.size());
      y.reserve(v.Index.size());
      double sommeE = 0, sommeT = 0, sommeT2 = 0, sommeE2 = 0;
      long predites = 0;
      for (std::size_t j = 0; j < v.Index.size(); ++j) {
        const TObservation& o = obs[v.Index[j]];
        const int S = o.Points[s - 1], t = o.Levees;
        x.push_back(S);
        y.push_back(t);
        const int autre = 3 - PliDe(o.Donne);
        const TPredicteur& p = predicteurs[autre];
        if (!p.Defini) continue;
        const double prediction = p.Table[S];
        const double e = t - prediction;
        const int arrondi = ArrondiPair(prediction);
        const auto g = static_cast<std::size_t>(v.Groupe[j]);
        e2[g].Y += e * e;
        e2[g].N += 1;
        ea[g].Y += std::fabs(e);
        ea[g].N += 1;
        ex[g].Y += t == arrondi;
        ex[g].N += 1;
        ew[g].Y += std::abs(t - arrondi) <= 1;
        ew[g].N += 1;
        const double e0v = t - static_cast<double>(plis[autre].St) / static_cast<double>(plis[autre].n);
        e0[g].Y += e0v * e0v;
        e0[g].N += 1;
        sommeE += e;
        sommeE2 += e * e;
        sommeT += t;
        sommeT2 += static_cast<double>(t) * t;
        ++predites;
      }
      l.Predites = predites;
      if (predites > 0) {
        const double m = static_cast<double>(predites);
        l.Biais = sommeE / m;
        const double sst = sommeT2 - sommeT * sommeT / m;
        if (sst > 1e-9) l.R2 = 1 - sommeE2 / sst;
        l.Rmse = EstimeRacineRapport(e2);
        l.Mae = EstimeRapport(ea, 0.0);
        l.Exact = EstimeRapport(ex, 0.0, 1.0);
        l.Within1 = EstimeRapport(ew, 0.0, 1.0);
        l.Rmse0 = EstimeRacineRapport(e0).Valeur;
      }
      l.r = EstimeCorrelation(x, y, v.Groupe);
      sommes[lettre].E2 = std::move(e2);
      tableau.Lignes.push_back(l);
    }
    for (std::size_t i = 0; i < ordre.size(); ++i)
      for (std::size_t j = i + 1; j < ordre.size(); ++j) {
        TPairePrecision p;
        p.SystemeA = ordre[i];
        p.SystemeB = ordre[j];
        p.Variante = k;
        p.Difference = EstimeDifferenceRacines(sommes[ordre[i]].E2, sommes[ordre[j]].E2);
        p.Verdict = Verdict(p.Difference, true);
        tableau.Paires.push_back(p);
      }
  }
  // Rows by system in the order given, then variant; pairs by pair, then variant.
  std::stable_sort(tableau.Lignes.begin(), tableau.Lignes.end(), [&lettres](const auto& a, const auto& b) {
    return lettres.find(a.Systeme) < lettres.find(b.Systeme);
  });
  std::stable_sort(tableau.Paires.begin(), tableau.Paires.end(), [&ordre](const auto& a, const auto& b) {
    const auto ia = ordre.find(a.SystemeA), ib = ordre.find(b.SystemeA);
    return ia != ib ? ia < ib : ordre.find(a.SystemeB) < ordre.find(b.SystemeB);
  });
  return tableau;
}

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
  const TPredicteur p[3] = {TPredicteur{}, AjustePredicteur(obs, systeme, k, 1), AjustePredicteur(obs, systeme, k, 2)};
  std::vector<TGrandeErreur> v;
  for (const auto& o : obs) {
    if (o.Variante != k) continue;
    const TPredicteur& q = p[3 - PliDe(o.Donne)];
    if (!q.Defini) continue;
    const double prediction = q.Table[o.Points[systeme - 1]];
    v.push_back({o, prediction, o.Levees - prediction});
  }
  auto plusGrande = [](const TGrandeErreur& a, const TGrandeErreur& b) {
    if (std::fabs(a.Erreur) != std::fabs(b.Erreur)) return std::fabs(a.Erreur) > std::fabs(b.Erreur);
    return a.Observation.Donne < b.Observation.Donne;
  };
  const std::size_t m = std::min(combien, v.size());
  std::partial_sort(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(m), v.end(), plusGrande);
  v.resize(m);
  return v;
}

}  // namespace korvalo
