/*
 * Parses a slice text such as "hcp=20..25 and shape=balanced" into optional conditions on one
 * side's two hands. It prints the slice back in a fixed order and reports parse errors in French
 * or English. CoteDe measures one side of a deal from 13-bit holdings: combined and split HCP,
 * shape, fit in the trump suit, major fit and controls. Retient tests those measures against every
 * condition the slice sets. Declarant and LeveesSelon pick which partner declares under the fixed,
 * best or natural rule, and read that seat's tricks.
 */
#include "Tranche.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <vector>

#include "Bilingue.h"

namespace korvalo {

namespace {

// Values index Conditions and vu in table order; Nombre is the count, which the static_assert
// below ties to the table size.
enum class Nom : std::uint8_t { Hcp, Ecart, Forme, Fit, Denomination, FitMajeur, Controles, Nombre };

// The table of conditions, in the order of the normalised text.
struct TCondition {
  const char* mot;
  // plage selects whether domaine or valeurs applies.
  bool plage;
  TPlage domaine;                 // for a range
  // Unused slots are nullptr, as in majorfit's third slot; a word's index is the enum value it
  // parses to.
  const char* valeurs[3];         // for a word, in the order of its enum
};
// The table order fixes the order of TexteNormalise's output and must follow Nom.
constexpr TCondition Conditions[] = {
    {"hcp", true, {0, 40}, {}},
    {"split", true, {0, 37}, {}},
    {"shape", false, {}, {"balanced", "semibalanced", "unbalanced"}},
    {"fit", true, {8, 13}, {}},
    {"strain", false, {}, {"major", "minor", "nt"}},
    {"majorfit", false, {}, {"yes", "no", nullptr}},
    {"controls", true, {0, 12}, {}},
};
static_assert(std::size(Conditions) == static_cast<std::size_t>(Nom::Nombre));

// Lowers ASCII letters only; any other byte is kept as it is.
std::string Minuscules(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// A number of at most three digits; -1 otherwise.
int Nombre(const std::string& s) {
  // Capping the length at three digits keeps atoi in range. The -1 then fails every domain check,
  // since each domain starts at 0 or more.
  if (s.empty() || s.size() > 3 || s.find_first_not_of("0123456789") != std::string::npos) return -1;
  return std::atoi(s.c_str());
}

// Feeds %2 of the out-of-domain message, for example "0..40" or "balanced, semibalanced,
// unbalanced".
std::string Domaine(const TCondition& c) {
  if (c.plage) return std::to_string(c.domaine.Bas) + ".." + std::to_string(c.domaine.Haut);
  std::string s;
  for (const char* v : c.valeurs)
    if (v) s += (s.empty() ? "" : ", ") + std::string(v);
  return s;
}

const TCondition* ConditionDe(const std::string& condition) {
  // Without '=', find returns npos and the whole word becomes the name; names match
  // case-insensitively.
  const std::string nom = Minuscules(condition.substr(0, condition.find('=')));
  for (const TCondition& c : Conditions)
    if (nom == c.mot) return &c;
  return nullptr;
}

std::string Plage(const TPlage& p) { return std::to_string(p.Bas) + ".." + std::to_string(p.Haut); }

// Bits 12 down to 9 of the holding weigh 4, 3, 2 and 1; the other bits count nothing.
int HcpHolding(unsigned h) {
  return 4 * ((h >> 12) & 1u) + 3 * ((h >> 11) & 1u) + 2 * ((h >> 10) & 1u) + ((h >> 9) & 1u);
}

// The mask keeps the 13 low bits.
int LongueurHolding(unsigned h) { return std::popcount(h & 8191u); }

}  // namespace

TResultatTranche AnalyseTranche(const std::string& texte) {
  std::vector<std::string> mots;
  std::string mot;
  // The trailing space flushes the last word. Spaces, tabs and line breaks all separate words, and
  // runs of them produce no empty words.
  for (char c : texte + ' ') {
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
      if (!mot.empty()) mots.push_back(mot);
      mot.clear();
    } else {
      mot += c;
    }
  }
  TResultatTranche r;
  // Returns r with only the error set; its tranche stays unset.
  auto refuse = [&r](TErreurTranche::Genre g, const std::string& condition) {
    r.erreur = {g, condition};
    return r;
  };
  TTranche t;
  bool vu[static_cast<int>(Nom::Nombre)] = {};
  // An empty text yields a tranche with no condition, which Retient accepts for every side.
  for (std::size_t i = 0; i < mots.size(); ++i) {
    const std::string& m = mots[i];
    // Odd positions must be "and" in any letter case; an "and" ending the text leaves nothing for
    // it to join.
    if (i % 2 == 1) {
      if (Minuscules(m) != "and") return refuse(TErreurTranche::Genre::Liaison, m);
      if (i + 1 == mots.size()) return refuse(TErreurTranche::Genre::Manquante, m);
      continue;
    }
    // An "and" where a condition is due means one was skipped, as in "hcp=20 and and fit=8".
    if (Minuscules(m) == "and") return refuse(TErreurTranche::Genre::Manquante, m);
    const std::size_t egal = m.find('=');
    // A word without '=' is unknown even if it names a condition.
    const TCondition* c = egal == std::string::npos ? nullptr : ConditionDe(m);
    if (!c) return refuse(TErreurTranche::Genre::Inconnue, m);
    // The pointer difference gives the table index, which equals the Nom value.
    const int n = static_cast<int>(c - Conditions);
    if (vu[n]) return refuse(TErreurTranche::Genre::Repetee, m);
    vu[n] = true;
    const std::string valeur = m.substr(egal + 1);
    if (c->plage) {
      TPlage p = c->domaine;
      // Accepted forms are "a..b", "a.." (high end from the domain), "..b" (low end from the
      // domain) and a lone "a", read as a..a. For example, "hcp=25.." gives 25..40. "=" or "=.."
      // leaves both ends empty and is refused.
      const std::size_t points = valeur.find("..");
      const std::string a = points == std::string::npos ? valeur : valeur.substr(0, points);
      const std::string b = points == std::string::npos ? valeur : valeur.substr(points + 2);
      if (a.empty() && b.empty()) return refuse(TErreurTranche::Genre::HorsDomaine, m);
      if (!a.empty()) p.Bas = Nombre(a);
      if (!b.empty()) p.Haut = Nombre(b);
      // Checking both ends against the domain also catches a malformed number, which Nombre turned
      // into -1.
      if (p.Bas < c->domaine.Bas || p.Haut < c->domaine.Bas || p.Bas > c->domaine.Haut || p.Haut > c->domaine.Haut)
        return refuse(TErreurTranche::Genre::HorsDomaine, m);
      if (p.Bas > p.Haut) return refuse(TErreurTranche::Genre::Inversee, m);
      switch (static_cast<Nom>(n)) {
        case Nom::Hcp: t.Hcp = p; break;
        case Nom::Ecart: t.Ecart = p; break;
        case Nom::Fit: t.Fit = p; break;
        // The default here relies on controls being the only other range condition; in the word
        // branch below, it relies on majorfit being the only one left.
        default: t.Controles = p; break;
      }
    } else {
      int v = -1;
      for (int j = 0; j < 3; ++j)
        if (c->valeurs[j] && Minuscules(valeur) == c->valeurs[j]) v = j;
      if (v < 0) return refuse(TErreurTranche::Genre::HorsDomaine, m);
      switch (static_cast<Nom>(n)) {
        case Nom::Forme: t.Forme = static_cast<ConditionForme>(v); break;
        case Nom::Denomination: t.Denomination = static_cast<ConditionDenomination>(v); break;
        // "yes" is index 0, so only it sets a major fit.
        default: t.FitMajeur = v == 0; break;
      }
    }
  }
  r.tranche = t;
  return r;
}

// Writes the set conditions in table order, with ranges always as a..b, so "FIT=9.. and hcp=..30"
// prints as "hcp=0..30 and fit=9..13". Parsing that output gives the same tranche.
std::string TexteNormalise(const TTranche& t) {
  std::string s;
  auto ajoute = [&s](Nom n, const std::string& valeur) {
    s += (s.empty() ? "" : " and ") + std::string(Conditions[static_cast<int>(n)].mot) + "=" + valeur;
  };
  auto mot = [](Nom n, int v) { return std::string(Conditions[static_cast<int>(n)].valeurs[v]); };
  if (t.Hcp) ajoute(Nom::Hcp, Plage(*t.Hcp));
  if (t.Ecart) ajoute(Nom::Ecart, Plage(*t.Ecart));
  if (t.Forme) ajoute(Nom::Forme, mot(Nom::Forme, static_cast<int>(*t.Forme)));
  if (t.Fit) ajoute(Nom::Fit, Plage(*t.Fit));
  if (t.Denomination) ajoute(Nom::Denomination, mot(Nom::Denomination, static_cast<int>(*t.Denomination)));
  if (t.FitMajeur) ajoute(Nom::FitMajeur, mot(Nom::FitMajeur, *t.FitMajeur ? 0 : 1));
  if (t.Controles) ajoute(Nom::Controles, Plage(*t.Controles));
  return s;
}

std::string MessageTranche(const TErreurTranche& e, Idiome langue) {
  // Indexed by the error genre's value, so the entries must follow the order of
  // TErreurTranche::Genre.
  static constexpr Bilingue Modeles[] = {
      {.francais = "tranche : condition inconnue « %1 » (conditions : hcp, split, shape, fit, strain, majorfit, "
                   "controls)",
       .anglais = "slice: unknown condition \"%1\" (conditions: hcp, split, shape, fit, strain, majorfit, controls)"},
      {.francais = "tranche : « %1 » : valeur hors du domaine de la condition (%2)",
       .anglais = "slice: \"%1\": value outside the condition's domain (%2)"},
      {.francais = "tranche : « %1 » : plage A..B avec A > B", .anglais = "slice: \"%1\": range A..B with A > B"},
      {.francais = "tranche : « %1 » : condition donnée deux fois", .anglais = "slice: \"%1\": condition given twice"},
      {.francais = "tranche : « %1 » entre deux conditions : seul « and » les joint",
       .anglais = "slice: \"%1\" between conditions: only \"and\" joins them"},
      {.francais = "tranche : « %1 » sans condition qui le suive", .anglais = "slice: \"%1\" with no condition after it"},
  };
  // The domain is looked up again from the faulty word; for an unknown condition, %2 gets an empty
  // string.
  const TCondition* c = ConditionDe(e.condition);
  return Insere(Traduit(Modeles[static_cast<int>(e.genre)], langue), {e.condition, c ? Domaine(*c) : std::string()});
}

int HcpMain(const TMain& m) {
  int h = 0;
  // Reads suits 1 to 4; slot 0 of TMain is not read.
  for (int c = 1; c <= 4; ++c) h += HcpHolding(m[c]);
  return h;
}

int FormeMain(const TMain& m) {
  // The sorted lengths are packed into a four-digit code; for example, lengths 2, 5, 3, 3 give
  // 5332.
  int l[4] = {LongueurHolding(m[1]), LongueurHolding(m[2]), LongueurHolding(m[3]), LongueurHolding(m[4])};
  std::sort(l, l + 4, [](int a, int b) { return a > b; });
  const int code = l[0] * 1000 + l[1] * 100 + l[2] * 10 + l[3];
  if (code == 4333 || code == 4432 || code == 5332) return FORME_EQUILIBREE;
  if (code == 5422 || code == 6322) return FORME_SEMI_EQUILIBREE;
  return FORME_DESEQUILIBREE;
}

TCote CoteDe(const tcarreword& mains, int camp, int couleur) {
  const TMain& a = mains[static_cast<std::size_t>(camp)];
  const TMain& b = mains[static_cast<std::size_t>(camp + 2)];
  TCote c;
  const int ha = HcpMain(a), hb = HcpMain(b);
  c.Hcp = ha + hb;
  c.Ecart = std::abs(ha - hb);
  // The larger of the two hands' shape codes is kept for the side.
  c.Forme = std::max(FormeMain(a), FormeMain(b));
  c.Couleur = couleur;
  // Fit keeps its default for no-trump, and Retient then rejects any fit condition.
  if (couleur) c.Fit = LongueurHolding(a[couleur]) + LongueurHolding(b[couleur]);
  // The major fit holds with eight or more cards together in suit 1 or 2, whatever the trump suit.
  c.FitMajeur = LongueurHolding(a[1]) + LongueurHolding(b[1]) >= 8 || LongueurHolding(a[2]) + LongueurHolding(b[2]) >= 8;
  for (int s = 1; s <= 4; ++s)
    for (const TMain* m : {&a, &b}) c.Controles += 2 * (((*m)[s] >> 12) & 1) + (((*m)[s] >> 11) & 1);
  return c;
}

bool Retient(const TTranche& t, const TCote& c) {
  if (t.Hcp && !t.Hcp->Contient(c.Hcp)) return false;
  if (t.Ecart && !t.Ecart->Contient(c.Ecart)) return false;
  if (t.Forme) {
    // The semibalanced condition accepts any code up to FORME_SEMI_EQUILIBREE, not only that code
    // itself.
    const bool tient = *t.Forme == ConditionForme::Equilibree       ? c.Forme == FORME_EQUILIBREE
                       : *t.Forme == ConditionForme::SemiEquilibree ? c.Forme <= FORME_SEMI_EQUILIBREE
                                                                    : c.Forme == FORME_DESEQUILIBREE;
    if (!tient) return false;
  }
  if (t.Fit && (c.Couleur == 0 || !t.Fit->Contient(c.Fit))) return false;
  if (t.Denomination) {
    const bool tient = *t.Denomination == ConditionDenomination::SansAtout ? c.Couleur == 0
                       : *t.Denomination == ConditionDenomination::Majeure ? (c.Couleur == 1 || c.Couleur == 2)
                                                                           : (c.Couleur == 3 || c.Couleur == 4);
    if (!tient) return false;
  }
  if (t.FitMajeur && *t.FitMajeur != c.FitMajeur) return false;
  if (t.Controles && !t.Controles->Contient(c.Controles)) return false;
  return true;
}

std::optional<RegleDeclarant> RegleDeclarantDe(const std::string& mot) {
  // Requires an exact lower-case match, unlike the slice words.
  if (mot == "fixed") return RegleDeclarant::Fixe;
  if (mot == "best") return RegleDeclarant::Meilleur;
  if (mot == "natural") return RegleDeclarant::Naturel;
  return std::nullopt;
}

// The inverse of RegleDeclarantDe; any other value prints as "fixed".
const char* NomRegle(RegleDeclarant r) {
  switch (r) {
    case RegleDeclarant::Meilleur: return "best";
    case RegleDeclarant::Naturel: return "natural";
    default: return "fixed";
  }
}

int Declarant(const TDonneReference& d, int camp, int couleur, RegleDeclarant regle) {
  const int a = camp, b = camp + 2;
  // The trick tables use slot 5 for no-trump, where the suits use 1 to 4.
  const int denomination = couleur == 0 ? 5 : couleur;
  switch (regle) {
    case RegleDeclarant::Fixe:
      return a;
    case RegleDeclarant::Meilleur:
      // Ties go to a, the seat given as camp.
      return d.Levees[b][denomination] > d.Levees[a][denomination] ? b : a;
    case RegleDeclarant::Naturel: {
      // No-trump: the more balanced hand; a suit: the longer trumps. Then more HCP, then the first seat.
      const TMain& ma = d.Mains[static_cast<std::size_t>(a)];
      const TMain& mb = d.Mains[static_cast<std::size_t>(b)];
      // For no-trump the shape code is negated, so the hand with the lower code wins.
      const int pa = couleur == 0 ? -FormeMain(ma) : LongueurHolding(ma[couleur]);
      const int pb = couleur == 0 ? -FormeMain(mb) : LongueurHolding(mb[couleur]);
      if (pa != pb) return pb > pa ? b : a;
      return HcpMain(mb) > HcpMain(ma) ? b : a;
    }
  }
  return a;
}

int LeveesSelon(const TDonneReference& d, int camp, int couleur, RegleDeclarant regle) {
  // Uses the same denomination mapping as Declarant.
  return d.Levees[Declarant(d, camp, couleur, regle)][couleur == 0 ? 5 : couleur];
}

}  // namespace korvalo
