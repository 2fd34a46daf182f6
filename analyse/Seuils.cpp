/*
 * Values the choice between each question's lower contract L and higher contract H against each
 * system's point count. Every observation's gain of H over L, in IMPs and in total points, is
 * summed per count S. The best threshold X* is the one whose counts at or above it sum highest.
 * Calcule fits X* on all observations and on each fold separately, then values each fold at the
 * other fold's X*, deal by deal, so that EstimeRapport and EstimeDifferenceRapports can give
 * intervals. CalculeSeuils builds one selection per question and variant, shares it across
 * vulnerabilities and systems, and pairs the systems on the same deals.
 */
#include "Seuils.h"

#include <algorithm>
#include <cstdint>
#include <map>

#include "Encheres.h"
#include "Precision.h"
#include "Selection.h"
#include "Simulation.h"

namespace korvalo {

// Bits are indexed by trump suit, as in Selectionne's mask: suits 1 and 2 are the majors, 3 and 4
// the minors, and bit 0 is no-trump.
constexpr unsigned MAJEURES = (1u << 1) | (1u << 2), MINEURES = (1u << 3) | (1u << 4);

// Bas is read at the observation's trump suit, so each row fills only the suits its Couleurs mask
// allows; for example "6/game" compares 6 with 4 in suits 1 and 2, and with 5 in suits 3 and 4.
const TQuestion Questions[NB_QUESTIONS] = {
    {"3NT/1NT", true, 1u, {1, 0, 0, 0, 0}, 3},
    {"6NT/3NT", true, 1u, {3, 0, 0, 0, 0}, 6},
    {"7NT/6NT", true, 1u, {6, 0, 0, 0, 0}, 7},
    {"4M/2M", false, MAJEURES, {0, 2, 2, 0, 0}, 4},
    {"5m/3m", false, MINEURES, {0, 0, 0, 3, 3}, 5},
    {"6/game", false, MAJEURES | MINEURES, {0, 4, 4, 5, 5}, 6},
    {"7/6", false, MAJEURES | MINEURES, {0, 6, 6, 6, 6}, 7},
};

std::vector<int> VariantesDe(int question) {
  return Questions[question].SansAtout ? std::vector<int>{1, 2} : std::vector<int>{6};
}

// Both scores use the same tricks and the same class, so Points is the change in score from
// bidding H instead of L on this deal; a positive gain means H was the better call.
TGain GainDe(int question, int couleur, int levees, bool vulnerable) {
  const TQuestion& q = Questions[question];
  const int classe = couleur == 0 ? ClasseSansAtout : couleur <= 2 ? ClasseMajeure : ClasseMineure;
  TGain g;
  g.Points = ScoreNonContre(q.Haut, classe, levees, vulnerable) - ScoreNonContre(q.Bas[couleur], classe, levees, vulnerable);
  g.Imp = ConvertitIMP(g.Points);
  return g;
}

namespace {

// The smallest X with the largest Σ_{S >= X} of the per-point sums (X = 51: none).
int Meilleur(const std::int64_t somme[POINTS_MAX + 1]) {
  // Starting from 0 with x = SEUIL_MAX means a threshold is taken only when its suffix is not
  // negative. Example: sums of 5 at S=30 and -3 at S=20, zero elsewhere. The suffix is 5 from X=30
  // down to X=21 and 2 from X=20, so X* = 21. All-zero sums give X* = 0.
  std::int64_t suffixe = 0, meilleure = 0;
  int x = SEUIL_MAX;
  for (int X = POINTS_MAX; X >= 0; --X) {
    suffixe += somme[X];
    if (suffixe >= meilleure) {
      meilleure = suffixe;
      x = X;
    }
  }
  return x;
}

// An X above POINTS_MAX gives an empty loop and a sum of 0.
std::int64_t Suffixe(const std::int64_t somme[POINTS_MAX + 1], int X) {
  std::int64_t s = 0;
  for (int S = X; S <= POINTS_MAX; ++S) s += somme[S];
  return s;
}

// One system on one question, variant and vulnerability; Y gets the per-deal
// sums of V_cf (N: observations per deal, shared by all systems).
TLigneSeuil Calcule(const TSelection& sel, int systeme, int question, int k,
                    bool vulnerable, std::vector<TSommeDonne>& Y) {
  const TQuestion& q = Questions[question];
  // Gains depend only on suit and tricks, so the table is built once per call. Suits outside the
  // question's mask stay unfilled; they are never looked up, because both callers select with the
  // same mask.
  TGain gains[5][LEVEES_MAX + 1];
  for (int c = 0; c <= 4; ++c)
    if (q.Couleurs >> c & 1u)
      for (int t = 0; t <= LEVEES_MAX; ++t) gains[c][t] = GainDe(question, c, t, vulnerable);

  TLigneSeuil l;
  l.Systeme = LettreColonne(systeme);
  l.Vulnerable = vulnerable;
  l.Question = question;
  l.Variante = k;
  l.n = static_cast<long>(sel.Taille());
  // Y gets one slot per deal of the selection, even for an empty selection, so every system's Y
  // lines up deal by deal for the pair differences.
  Y.assign(static_cast<std::size_t>(sel.NbDonnes), TSommeDonne{});
  // With no observation, every optional result stays empty and both curves stay zero.
  if (l.n == 0) return l;

  // The first index is the observation's fold (Pli); index 0 is filled afterwards as the sum of
  // folds 1 and 2. faits counts the observations whose tricks reach H plus six, that is, where H
  // is made.
  std::int64_t imp[3][POINTS_MAX + 1] = {}, tpp[3][POINTS_MAX + 1] = {}, compte[3][POINTS_MAX + 1] = {},
               faits[3][POINTS_MAX + 1] = {};
  std::int64_t positifs = 0, nPli[3] = {};
  const std::uint8_t* const points = sel.Points[systeme - 1].data();
  for (std::size_t j = 0; j < sel.Taille(); ++j) {
    const int S = points[j], f = sel.Pli[j];
    const TGain& g = gains[sel.Couleur[j]][sel.Levees[j]];
    imp[f][S] += g.Imp;
    tpp[f][S] += g.Points;
    ++compte[f][S];
    faits[f][S] += sel.Levees[j] >= q.Haut + 6;
    // Only positive gains are summed: this is the value per observation of bidding H exactly when
    // it gains, the ceiling that Efficacite divides by.
    positifs += std::max(0, g.Imp);
    ++nPli[f];
  }
  for (int S = 0; S <= POINTS_MAX; ++S) {
    imp[0][S] = imp[1][S] + imp[2][S];
    tpp[0][S] = tpp[1][S] + tpp[2][S];
    compte[0][S] = compte[1][S] + compte[2][S];
    faits[0][S] = faits[1][S] + faits[2][S];
  }
  const double n = static_cast<double>(l.n);
  for (int f = 1; f <= 2; ++f)
    if (nPli[f] > 0) l.XEtoilePlis[f] = Meilleur(imp[f]);
  const int x = Meilleur(imp[0]);
  l.XEtoile = x;
  // Dividing by n gives IMPs per observation over all observations, including those below x, which
  // keep L and add 0.
  l.V = static_cast<double>(Suffixe(imp[0], x)) / n;
  const int xt = Meilleur(tpp[0]);
  l.XEtoileTpp = xt;
  l.VTpp = static_cast<double>(Suffixe(tpp[0], xt)) / n;
  for (int X = 0; X <= SEUIL_MAX; ++X) {
    l.CourbeImp[X] = X > POINTS_MAX ? 0.0 : static_cast<double>(Suffixe(imp[0], X)) / n;
    l.CourbeTpp[X] = X > POINTS_MAX ? 0.0 : static_cast<double>(Suffixe(tpp[0], X)) / n;
  }
  // Precision is the share of observations at or above x where H was made; Rappel is the share of
  // all made-H observations that x captures. Example: 40 observations at or above x with 30 made,
  // and 50 made overall, give 0.75 and 0.6.
  const std::int64_t auDessus = x > POINTS_MAX ? 0 : Suffixe(compte[0], x);
  const std::int64_t faitsAuDessus = x > POINTS_MAX ? 0 : Suffixe(faits[0], x);
  const std::int64_t tousFaits = Suffixe(faits[0], 0);
  if (auDessus > 0) l.Precision = static_cast<double>(faitsAuDessus) / static_cast<double>(auDessus);
  if (tousFaits > 0) l.Rappel = static_cast<double>(faitsAuDessus) / static_cast<double>(tousFaits);
  l.Vmax = static_cast<double>(positifs) / n;

  // Each fold's observations valued at the other fold's X*; a fold with no
  // observation gives no X*, and the other fold then stays in L (0).
  // A fold without X* stays in L: its threshold is above every count.
  const int seuil[3] = {0, l.XEtoilePlis[2] ? *l.XEtoilePlis[2] : SEUIL_MAX,
                        l.XEtoilePlis[1] ? *l.XEtoilePlis[1] : SEUIL_MAX};
  // Every observation counts in its deal's N whatever its count. Only those at or above their
  // fold's threshold add their IMP gain, since keeping L is worth 0 against L.
  for (std::size_t j = 0; j < sel.Taille(); ++j) {
    TSommeDonne& y = Y[static_cast<std::size_t>(sel.Groupe[j])];
    y.N += 1;
    if (points[j] >= seuil[sel.Pli[j]]) y.Y += gains[sel.Couleur[j]][sel.Levees[j]].Imp;
  }
  // ΣN equals n, which is above 0 here, so Vcf.Valeur is set and the dereference below holds.
  l.Vcf = EstimeRapport(Y);
  if (*l.Vmax > 0) l.Efficacite = *l.Vcf.Valeur / *l.Vmax;
  return l;
}

}  // namespace

TLigneSeuil CalculeSeuil(const std::vector<TObservation>& obs, int systeme, int question, int variante,
                         bool vulnerable) {
  // Only this system's point column is copied, and the mask drops observations in suits the
  // question does not cover.
  const TSelection sel = Selectionne(obs, variante, std::string(1, LettreColonne(systeme)), Questions[question].Couleurs);
  std::vector<TSommeDonne> Y;
  return Calcule(sel, systeme, question, variante, vulnerable, Y);
}

TTableauSeuils CalculeSeuils(const std::vector<TObservation>& obs, const std::string& toutes,
                             const std::vector<bool>& vulnerabilites, const std::vector<TNomCompte>& comptes) {
  TTableauSeuils t;
  const std::string& lettres = toutes;
  // The canonical order over all letters serves only to sort the pairs; lk below may be a subset
  // of the letters for each variant.
  const std::string ordreTotal = OrdreCanonique(toutes);
  for (int q = 0; q < NB_QUESTIONS; ++q)
    for (int k : VariantesDe(q)) {
      const std::string lk = LettresDeVariante(toutes, k, comptes);
      const std::string ordre = OrdreCanonique(lk);
      // One selection per question and variant serves every vulnerability and every system in lk,
      // so all Y vectors share the deal slots that EstimeDifferenceRapports pairs.
      const TSelection sel = Selectionne(obs, k, lk, Questions[q].Couleurs);
      for (bool vul : vulnerabilites) {
        std::map<char, std::vector<TSommeDonne>> Y;
        for (char lettre : lk) {
          t.Lignes.push_back(Calcule(sel, NumeroColonne(lettre), q, k, vul, Y[lettre]));
          t.Lignes.back().Compte = NomCompteDe(lettre, comptes);
        }
        // Pairs follow the canonical order, so A is always the earlier letter, and each unordered
        // pair appears once per vulnerability, question and variant.
        for (std::size_t i = 0; i < ordre.size(); ++i)
          for (std::size_t j = i + 1; j < ordre.size(); ++j) {
            TPaireSeuil p;
            p.SystemeA = ordre[i];
            p.SystemeB = ordre[j];
            p.CompteA = NomCompteDe(ordre[i], comptes);
            p.CompteB = NomCompteDe(ordre[j], comptes);
            p.Vulnerable = vul;
            p.Question = q;
            p.Variante = k;
            p.Difference = EstimeDifferenceRapports(Y[ordre[i]], Y[ordre[j]]);
            p.Verdict = Verdict(p.Difference, false);
            t.Paires.push_back(p);
          }
      }
    }
  // The key packs vulnerability, question and variant into one number. Questions below 7 and
  // variants up to 6 keep the parts apart; for example, vulnerable 4M/2M on variant 6 gives 1036.
  auto cle = [](bool vul, int q, int k) { return (vul ? 1000 : 0) + q * 10 + k; };
  // Rows are grouped by the system's place in the given letters, then ordered by key; stability
  // keeps the push order where both are equal.
  std::stable_sort(t.Lignes.begin(), t.Lignes.end(), [&](const TLigneSeuil& a, const TLigneSeuil& b) {
    const auto ia = lettres.find(a.Systeme), ib = lettres.find(b.Systeme);
    return ia != ib ? ia < ib : cle(a.Vulnerable, a.Question, a.Variante) < cle(b.Vulnerable, b.Question, b.Variante);
  });
  const std::string& ordre = ordreTotal;
  std::stable_sort(t.Paires.begin(), t.Paires.end(), [&](const TPaireSeuil& a, const TPaireSeuil& b) {
    const auto ia = ordre.find(a.SystemeA), ib = ordre.find(b.SystemeA);
    if (ia != ib) return ia < ib;
    const auto ja = ordre.find(a.SystemeB), jb = ordre.find(b.SystemeB);
    if (ja != jb) return ja < jb;
    return cle(a.Vulnerable, a.Question, a.Variante) < cle(b.Vulnerable, b.Question, b.Variante);
  });
  return t;
}

}  // namespace korvalo
