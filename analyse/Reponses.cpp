/*
 * Turns the analysis tables into one-sentence answers in French or English: the scoreboard
 * ranking, the best bidding threshold, make-rate curves, the largest errors and the effect of a
 * fit. Each public Reponse… function reads a table that is already computed and picks the best
 * system or group of systems. It then fills a bilingual template through Forme, whose {n}
 * placeholders take numbers formatted by NombreEnMots and EnLevees and names built by NomDeColonne
 * and Enumeration. GroupesPrecision merges systems with exactly identical RMSE into one group, so
 * they are named together rather than ranked. Count names are rebuilt from the rows' own Compte
 * fields by ComptesDesLignes.
 */
#include "Reponses.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "Bilingue.h"
#include "Textes.h"
#include "TextesFixes.h"
#include "VariablesGlobales.h"

namespace korvalo {

namespace {

std::string T(const Bilingue& b, Idiome langue) { return Traduit(b, langue); }

// Replaces {1}, {2}, ... by the arguments.
std::string Forme(const Bilingue& modele, const std::vector<std::string>& args, Idiome langue) {
  std::string s = T(modele, langue);
  // Arguments are substituted from the last to the first, and each pass replaces every occurrence
  // of its placeholder. The search resumes after the inserted text, so a placeholder inside the
  // argument itself is not replaced in the same pass. A later pass does see text inserted earlier.
  // For example, "{1} and {2}" with {"A", "B"} becomes "{1} and B", then "A and B".
  for (std::size_t i = args.size(); i-- > 0;) {
    const std::string cle = "{" + std::to_string(i + 1) + "}";
    for (std::size_t p = s.find(cle); p != std::string::npos; p = s.find(cle, p + args[i].size()))
      s.replace(p, cle.size(), args[i]);
  }
  return s;
}

// A system's number, or a count's column after the six.
int Indice(char lettre) { return NumeroColonne(lettre); }

// The counts named by some rows, by their index (code - 'a').
template <class L>
std::vector<TNomCompte> ComptesDesLignes(const std::vector<L>& lignes) {
  // The result is indexed by count (column - NB_SYSTEMES - 1), not by row. System rows and rows
  // with an empty Cle are skipped. Gaps keep a default TNomCompte with an empty Cle, which
  // NomDeColonne shows as the column's letter. When two rows name the same count, the later row
  // wins.
  std::vector<TNomCompte> c;
  for (const L& l : lignes) {
    if (l.Compte.Cle.empty() || Indice(l.Systeme) <= NB_SYSTEMES) continue;
    const auto i = static_cast<std::size_t>(Indice(l.Systeme) - NB_SYSTEMES - 1);
    if (c.size() <= i) c.resize(i + 1);
    c[i] = l.Compte;
  }
  return c;
}

std::string Noms(const std::vector<int>& colonnes, const std::vector<TNomCompte>& comptes, Idiome langue) {
  std::vector<std::string> n;
  for (int s : colonnes) n.push_back(NomDeColonne(s, comptes, langue));
  return Enumeration(n, langue);
}

// What variant k's observations are about, after "predicts ... best".
constexpr Bilingue Quoi[7] = {
    {.francais = "", .anglais = ""},
    {.francais = "les levées à sans-atout en points d'honneur (PHo)",
     .anglais = "no-trump tricks from honour points (PHo)"},
    {.francais = "les levées à sans-atout en points d'honneur et de longueur (PHl)",
     .anglais = "no-trump tricks from honour and length points (PHl)"},
    {.francais = "les levées à l'atout sans contrôle de second tour (PS_NC)",
     .anglais = "suit-contract tricks without second-round controls (PS_NC)"},
    {.francais = "les levées à l'atout avec les contrôles de second tour (PS_CST)",
     .anglais = "suit-contract tricks with second-round controls (PS_CST)"},
    {.francais = "les levées à l'atout avec les contrôles de premier tour (PS_CPT)",
     .anglais = "suit-contract tricks with first-round controls (PS_CPT)"},
    {.francais = "les levées à l'atout (PS_Total)", .anglais = "suit-contract tricks (PS_Total)"},
};

constexpr Bilingue Levee = {.francais = "levée", .anglais = "trick"};
constexpr Bilingue Levees = {.francais = "levées", .anglais = "tricks"};

// For x = 0.004 the number gets three decimals, giving "0.004" rather than "0.00". French then
// writes "0,004 levée", because French uses the singular for any |x| < 2, negatives included.
// English uses the singular only when the formatted text is exactly "1.00", which relies on the
// English '.' separator.
std::string EnLevees(double x, Idiome langue) {
  // Two decimals, three for a difference under a hundredth (never "0.00").
  const std::string n = NombreEnMots(x, std::abs(x) < 0.01 && x != 0 ? 3 : 2, langue);
  // French writes the singular below 2, English only for exactly 1.
  const bool singulier = langue == Idiome::Anglais ? n == "1.00" : std::abs(x) < 2;
  return n + " " + T(singulier ? Levee : Levees, langue);
}

}  // namespace

// snprintf rounds to the requested decimals, so -0.001 with 2 decimals gives "-0.00". The sign is
// dropped because only '-', '0' and '.' remain, leaving "0.00". Every language except English
// swaps '.' for ','.
std::string NombreEnMots(double x, int decimales, Idiome langue) {
  char tampon[64];
  std::snprintf(tampon, sizeof tampon, "%.*f", decimales, x);
  std::string s = tampon;
  if (s.find_first_not_of("-0.") == std::string::npos && s.front() == '-') s.erase(0, 1);  // no "-0.00"
  if (langue != Idiome::Anglais) std::replace(s.begin(), s.end(), '.', ',');
  return s;
}

// An empty list gives "" and one name gives the name alone. {A, B, C} gives "A, B and C": commas
// between names, and the connector only before the last.
std::string Enumeration(const std::vector<std::string>& noms, Idiome langue) {
  std::string s;
  for (std::size_t i = 0; i < noms.size(); ++i) {
    if (i > 0) s += i + 1 == noms.size() ? T({.francais = " et ", .anglais = " and "}, langue) : ", ";
    s += noms[i];
  }
  return s;
}

// Out-of-range numbers give an empty name. The display name loses its leading spaces.
std::string NomSysteme(int systeme) {
  if (systeme < 1 || systeme > NB_SYSTEMES) return {};
  std::string s = NomsSystemesAffichage[systeme];
  s.erase(0, s.find_first_not_of(' '));
  return s;
}

// Columns up to NB_SYSTEMES are systems; later columns are counts, indexed from 0 after the
// systems. A count with no known name, or beyond `comptes`, falls back to its column letter from
// LettreColonne.
std::string NomDeColonne(int colonne, const std::vector<TNomCompte>& comptes, Idiome langue) {
  if (colonne <= NB_SYSTEMES) return NomSysteme(colonne);
  const auto i = static_cast<std::size_t>(colonne - NB_SYSTEMES - 1);
  if (i < comptes.size() && !comptes[i].Cle.empty()) return langue == Idiome::Anglais ? comptes[i].Name : comptes[i].Nom;
  return std::string(1, LettreColonne(colonne));
}

std::vector<TGroupe> GroupesPrecision(const TTableauPrecision& p, int k) {
  // Only rows of variant k with a defined RMSE take part. stable_sort keeps the table's order
  // among equal RMSEs, so the first system met in the table starts its group.
  std::vector<std::pair<double, int>> lignes;
  for (const auto& l : p.Lignes)
    if (l.Variante == k && l.Rmse.Valeur) lignes.emplace_back(*l.Rmse.Valeur, Indice(l.Systeme));
  std::stable_sort(lignes.begin(), lignes.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  // Two columns count as identical only when a pair of variant k exists in either orientation with
  // value, low and high bounds all exactly 0.0. An empty optional never compares equal to 0.0, so
  // an undefined difference never merges two systems.
  auto identiques = [&](int a, int b) {
    for (const auto& q : p.Paires) {
      if (q.Variante != k) continue;
      const int x = Indice(q.SystemeA), y = Indice(q.SystemeB);
      if ((x == a && y == b) || (x == b && y == a))
        return q.Difference.Valeur == 0.0 && q.Difference.Bas == 0.0 && q.Difference.Haut == 0.0;
    }
    return false;
  };
  std::vector<TGroupe> groupes;
  for (const auto& [rmse, s] : lignes) {
    bool place = false;
    // A new system is compared with each group's first member only, and goes into the first group
    // that matches. Otherwise it opens a new group, whose Valeur is that member's RMSE, the lowest
    // in the group.
    for (TGroupe& g : groupes)
      if (identiques(g.Systemes.front(), s)) {
        g.Systemes.push_back(s);
        place = true;
        break;
      }
    if (!place) groupes.push_back({{s}, rmse});
  }
  // Within a group, the usual order of the systems.
  for (TGroupe& g : groupes) std::sort(g.Systemes.begin(), g.Systemes.end());
  return groupes;
}

std::string ReponseClassement(const TTableauPrecision& p, int k, Idiome langue) {
  // Groups come in increasing RMSE, so g[0] is the best and g[1] the runner-up.
  const std::vector<TGroupe> g = GroupesPrecision(p, k);
  if (g.empty())
    return T({.francais = "Aucune observation de cette variante dans ces donnes.",
              .anglais = "No observation of this variant in these deals."}, langue);
  // k is clamped to 1..6 so that Quoi is indexed within its table, whatever k is passed.
  const std::string quoi = T(Quoi[std::clamp(k, 1, 6)], langue);
  if (g.size() == 1)
    return Forme({.francais = "Tous les comptes donnent ici les mêmes points : une erreur typique de {1} sur {2}.",
                  .anglais = "Every count gives the same points here: a typical error of {1} on {2}."},
                 {EnLevees(g[0].Valeur, langue), quoi}, langue);
  // The plural verb form is chosen when the best group holds several systems.
  const bool plusieurs = g[0].Systemes.size() > 1;
  // The pair of the best group's first system and the runner-up's.
  const int a = g[0].Systemes.front(), b = g[1].Systemes.front();
  std::string verdict;
  // The pair may be stored in either orientation. When it is stored as (b, a), "better" and
  // "worse" are swapped so the verdict reads as a against b. "none" and an empty verdict are kept
  // as they are.
  for (const auto& q : p.Paires) {
    if (q.Variante != k) continue;
    const int x = Indice(q.SystemeA), y = Indice(q.SystemeB);
    if (x == a && y == b) verdict = q.Verdict;
    if (x == b && y == a) verdict = q.Verdict == "better" ? "worse" : q.Verdict == "worse" ? "better" : q.Verdict;
  }
  // This gap is never negative, because groups are sorted by rising RMSE.
  const std::string ecart = EnLevees(g[1].Valeur - g[0].Valeur, langue);
  const std::vector<TNomCompte> comptes = ComptesDesLignes(p.Lignes);
  const std::vector<std::string> args = {Noms(g[0].Systemes, comptes, langue), quoi, EnLevees(g[0].Valeur, langue),
                                         Noms(g[1].Systemes, comptes, langue), ecart};
  // Only a "better" verdict produces "beyond chance". Any other verdict, including a missing pair
  // with an empty verdict, produces the "as well within chance" sentence.
  if (verdict == "better")
    return Forme(plusieurs ? Bilingue{.francais = "{1} prévoient le mieux {2} : une erreur typique de {3}, "
                                                  "nettement mieux que {4} (de {5}, au-delà du hasard).",
                                      .anglais = "{1} predict {2} best: a typical error of {3}, clearly better "
                                                 "than {4} (by {5}, beyond chance)."}
                           : Bilingue{.francais = "{1} prévoit le mieux {2} : une erreur typique de {3}, "
                                                  "nettement mieux que {4} (de {5}, au-delà du hasard).",
                                      .anglais = "{1} predicts {2} best: a typical error of {3}, clearly better "
                                                 "than {4} (by {5}, beyond chance)."},
                 args, langue);
  return Forme(plusieurs ? Bilingue{.francais = "{1} prévoient le mieux {2}, avec une erreur typique de {3}, mais "
                                                "{4} fait aussi bien aux aléas près ({5} de plus seulement).",
                                    .anglais = "{1} predict {2} best, with a typical error of {3}, but {4} does "
                                               "as well within chance (only {5} more)."}
                         : Bilingue{.francais = "{1} prévoit le mieux {2}, avec une erreur typique de {3}, mais "
                                                "{4} fait aussi bien aux aléas près ({5} de plus seulement).",
                                    .anglais = "{1} predicts {2} best, with a typical error of {3}, but {4} does "
                                               "as well within chance (only {5} more)."},
               args, langue);
}

namespace {

// Keeps the rows of question q, variant k and the given vulnerability that have observations and a
// cross-fitted IMP value. The pointers point into s.Lignes and stay valid only while s lives.
std::vector<const TLigneSeuil*> LignesSeuils(const TTableauSeuils& s, int q, int k, bool vulnerable) {
  std::vector<const TLigneSeuil*> r;
  for (const auto& l : s.Lignes)
    if (l.Question == q && l.Variante == k && l.Vulnerable == vulnerable && l.n > 0 && l.Vcf.Valeur) r.push_back(&l);
  return r;
}

}  // namespace

std::vector<int> MeilleursSeuils(const TTableauSeuils& s, int q, int k, bool vulnerable, bool imps) {
  const auto lignes = LignesSeuils(s, q, k, vulnerable);
  // In total points, a row without VTpp scores -1e300, so it only wins when no row of the set has
  // a value.
  auto valeur = [imps](const TLigneSeuil* l) { return imps ? *l->Vcf.Valeur : l->VTpp.value_or(-1e300); };
  const TLigneSeuil* meilleure = nullptr;
  // The first row with the strict maximum becomes the reference.
  for (const TLigneSeuil* l : lignes)
    if (!meilleure || valeur(l) > valeur(meilleure)) meilleure = l;
  std::vector<int> r;
  if (!meilleure) return r;
  // A tie needs both the same value and the same threshold. Two rows without a threshold also
  // match, since empty optionals compare equal. The columns are returned in increasing order.
  for (const TLigneSeuil* l : lignes)
    if (valeur(l) == valeur(meilleure) && (imps ? l->XEtoile == meilleure->XEtoile : l->XEtoileTpp == meilleure->XEtoileTpp))
      r.push_back(Indice(l->Systeme));
  std::sort(r.begin(), r.end());
  return r;
}

std::string ReponseSeuils(const TTableauSeuils& s, int q, int k, bool vulnerable, bool imps, Idiome langue) {
  const std::vector<int> meilleurs = MeilleursSeuils(s, q, k, vulnerable, imps);
  // An empty list also covers an out-of-range q, because LignesSeuils then finds nothing.
  if (meilleurs.empty() || q < 0 || q >= NB_QUESTIONS)
    return T({.francais = "Aucune observation pour cette question dans ces donnes.",
              .anglais = "No observation for this question in these deals."}, langue);
  const TLigneSeuil* l = nullptr;
  // This always finds the row of the lowest best column, because that column came from these same
  // rows.
  for (const TLigneSeuil* x : LignesSeuils(s, q, k, vulnerable))
    if (Indice(x->Systeme) == meilleurs.front()) l = x;
  const std::vector<TNomCompte> comptes = ComptesDesLignes(s.Lignes);
  const std::string nom = Questions[q].Nom;
  // The text before '/' is the higher contract and the text after it the lower. Without a '/',
  // both halves are the whole name, because npos + 1 wraps to 0.
  const std::string haut = nom.substr(0, nom.find('/')), bas = nom.substr(nom.find('/') + 1);
  const std::string vul = T(vulnerable ? Bilingue{.francais = "vulnérable", .anglais = "vulnerable"}
                                       : Bilingue{.francais = "non vulnérable", .anglais = "not vulnerable"}, langue);
  const std::optional<int> X = imps ? l->XEtoile : l->XEtoileTpp;
  // An empty threshold, or one at SEUIL_MAX or above, produces the "never bid" sentence.
  if (!X || *X >= SEUIL_MAX)
    return Forme({.francais = "Ne demandez jamais {1} plutôt que {2} ({3}, {4}) : aucun seuil ne rapporte.",
                  .anglais = "Never bid {1} rather than {2} ({3}, {4}): no threshold pays."},
                 {haut, bas, Noms(meilleurs, comptes, langue), vul}, langue);
  // IMP values get two decimals and total-point values one, with '+' shown for zero and above.
  const double v = imps ? *l->Vcf.Valeur : l->VTpp.value_or(0);
  const std::string gain = imps ? Forme({.francais = "{1} IMP par donne", .anglais = "{1} IMP per deal"},
                                        {(v >= 0 ? "+" : "") + NombreEnMots(v, 2, langue)}, langue)
                                : Forme({.francais = "{1} points de marque par donne", .anglais = "{1} points per deal"},
                                        {(v >= 0 ? "+" : "") + NombreEnMots(v, 1, langue)}, langue);
  std::string part;
  // The efficiency share appears only in IMPs. For example, 0.634 gives "63 %".
  if (imps && l->Efficacite)
    part = Forme({.francais = ", {1} % de ce que gagnerait la connaissance des levées",
                  .anglais = ", {1} % of what knowing the tricks would win"},
                 {NombreEnMots(100 * *l->Efficacite, 0, langue)}, langue);
  return Forme({.francais = "Demandez {1} plutôt que {2} dès {3} points ({4}, {5}) : {6}{7}.",
                .anglais = "Bid {1} rather than {2} from {3} points ({4}, {5}): {6}{7}."},
               {haut, bas, std::to_string(*X), Noms(meilleurs, comptes, langue), vul, gain, part}, langue);
}

std::string ReponseCourbes(const std::vector<TObservation>& obs, const std::vector<int>& systemes, int k,
                           int levees, Idiome langue, const std::vector<TNomCompte>& comptes) {
  // From how many points each system reaches half the time; systems with the
  // same answer named together.
  std::map<int, std::vector<int>> parSeuil;
  std::vector<int> jamais;
  // A system's threshold is the first entry, in the order PartAuMoinsParPoints returns, with at
  // least 30 observations and at least half of them making `levees` tricks. 2·AuMoins ≥ n counts
  // exactly half without division, so 15 out of 30 qualifies.
  for (int s : systemes) {
    std::optional<int> seuil;
    for (const TPartAuMoins& p : PartAuMoinsParPoints(obs, s, k, levees))
      if (p.n >= 30 && 2 * p.AuMoins >= p.n) {
        seuil = p.Points;
        break;
      }
    if (seuil) parSeuil[*seuil].push_back(s);
    else jamais.push_back(s);
  }
  // This check comes after the loop, which does nothing when `systemes` is empty.
  if (systemes.empty())
    return T({.francais = "Cochez au moins un système.", .anglais = "Tick at least one system."}, langue);
  std::vector<std::string> morceaux;
  // The std::map lists thresholds from lowest to highest, with systems that share a threshold
  // named together. The "never" piece comes last.
  for (const auto& [points, s] : parSeuil)
    morceaux.push_back(Forme({.francais = "dès {1} points avec {2}", .anglais = "from {1} points with {2}"},
                             {std::to_string(points), Noms(s, comptes, langue)}, langue));
  if (!jamais.empty())
    morceaux.push_back(Forme({.francais = "jamais avec {1}", .anglais = "never with {1}"}, {Noms(jamais, comptes, langue)}, langue));
  return Forme({.francais = "{1} levées ou plus se font au moins une fois sur deux {2}.",
                .anglais = "{1} tricks or more are made at least half the time {2}."},
               {std::to_string(levees), Enumeration(morceaux, langue)}, langue);
}

std::string ReponseDonnes(const std::vector<TGrandeErreur>& erreurs, int systeme, Idiome langue,
                          const std::vector<TNomCompte>& comptes) {
  if (erreurs.empty()) return T({.francais = "Aucune observation.", .anglais = "No observation."}, langue);
  // The list must be ordered by decreasing absolute error: front() is named the worst, and back()
  // gives the "at least" floor.
  const TGrandeErreur& pire = erreurs.front();
  return Forme({.francais = "Les {1} observations que {2} juge le plus mal s'écartent d'au moins {3} ; "
                            "la pire, donne {4}, de {5}.",
                .anglais = "The {1} observations {2} misjudges most are off by {3} or more; the worst, "
                           "deal {4}, by {5}."},
               {std::to_string(erreurs.size()), NomDeColonne(systeme, comptes, langue), EnLevees(std::abs(erreurs.back().Erreur), langue),
                std::to_string(pire.Observation.Donne), EnLevees(std::abs(pire.Erreur), langue)}, langue);
}

std::string ReponseAjustement(char lettre, const TEstimation& dRmse2, const TEstimation& dRmse6, Idiome langue) {
  // Letter 'B' names system 3; any other letter names system 2.
  return ReponseAjustement(std::string(NomSysteme(lettre == 'B' ? 3 : 2)), dRmse2, dRmse6, langue);
}

std::string ReponseAjustement(const std::string& nom, const TEstimation& dRmse2, const TEstimation& dRmse6,
                              Idiome langue) {
  // The whole interval below zero reads as less error, shown as a positive amount. The whole
  // interval above zero reads as more error. An interval containing zero reads as no change. A
  // difference with no value reads as nothing to measure.
  auto morceau = [langue](const TEstimation& d, const Bilingue& ou) {
    if (!d.Valeur) return Forme({.francais = "rien à mesurer {1}", .anglais = "nothing to measure {1}"}, {T(ou, langue)}, langue);
    if (d.Haut && *d.Haut < 0)
      return Forme({.francais = "{1} d'erreur en moins {2}", .anglais = "{1} less error {2}"},
                   {EnLevees(-*d.Valeur, langue), T(ou, langue)}, langue);
    if (d.Bas && *d.Bas > 0)
      return Forme({.francais = "{1} d'erreur en plus {2}", .anglais = "{1} more error {2}"},
                   {EnLevees(*d.Valeur, langue), T(ou, langue)}, langue);
    return Forme({.francais = "pas de changement au-delà du hasard {1}", .anglais = "no change beyond chance {1}"},
                 {T(ou, langue)}, langue);
  };
  return Forme({.francais = "Sur les donnes que l'ajustement n'a pas vues, {1} ajusté fait {2} et {3}.",
                .anglais = "On the deals the fit never saw, the fitted {1} gives {2} and {3}."},
               {nom,
                morceau(dRmse2, {.francais = "à sans-atout", .anglais = "at no-trump"}),
                morceau(dRmse6, {.francais = "à l'atout", .anglais = "in suit contracts"})}, langue);
}

}  // namespace korvalo
