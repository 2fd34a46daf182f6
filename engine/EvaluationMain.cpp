#include <array>
#include <bit>
#include <climits>
#include <cmath>

#include "Centiemes.h"
#include "Compte.h"
#include "Evaluation.h"
#include "Parametres.h"
#include "Regles.h"

namespace korvalo {

using centiemes::Couleur;

int ArrondiPairCentiemes(int c) {
  int q = c / 100;
  int r = c % 100;
  if (r < 0) {  // floor division
    r += 100;
    --q;
  }
  if (r > 50) return q + 1;
  if (r < 50) return q;
  return (q & 1) ? q + 1 : q;
}

namespace {

// The good-suit patterns, by which of A K Q J T 9 the suit holds.
constexpr int IndexHaut(char carte) {
  switch (carte) {
    case 'A': return 5;
    case 'K': return 4;
    case 'Q': return 3;
    case 'J': return 2;
    case 'T': return 1;
    case '9': return 0;
    default: throw "not a top card";  // only reachable at compile time
  }
}

constexpr std::uint64_t Motifs(const char* liste) {
  std::uint64_t masque = 0;
  int motif = 0;
  bool dansMotif = false;
  for (const char* c = liste;; ++c) {
    if (*c == ' ' || *c == '\0') {
      if (dansMotif) masque |= std::uint64_t{1} << motif;
      motif = 0;
      dansMotif = false;
      if (*c == '\0') break;
    } else {
      motif |= 1 << IndexHaut(*c);
      dansMotif = true;
    }
  }
  return masque;
}

constexpr std::uint64_t BELLES_QUATRE = Motifs(
    "AK AKQ AKQJ AKQT AKQ9 AKJ AKJT AKJ9 AKT AKT9 AK9 AQJ AQJT AQJ9 AJT AJT9 KQJ KQJT KQJ9 KJT9 QJT QJT9");
constexpr std::uint64_t BELLES_CINQ = Motifs(
    "AK AKQ AKQJ AKQJT AKQJ9 AKQT AKQT9 AKQ9 AKJ AKJT AKJT9 AKJ9 AKT AKT9 AK9 AQ AQJ AQJT AQJT9 AQJ9 AQT AQT9 AQ9 "
    "AJT AJT9 AJ9 AT9 KQ KQJ KQJT KQJT9 KQJ9 KQT KQT9 KQ9 KJT KJT9 QJT");
constexpr std::uint64_t BELLES_SIX = Motifs(
    "AK AKQ AKQJ AKQJT AKQJT9 AKQJ9 AKQT AKQT9 AKQ9 AKJ AKJT AKJT9 AKJ9 AKT AKT9 AK9 AQ AQJ AQJT AQJT9 AQJ9 AQT "
    "AQT9 AQ9 AJ AJT AJT9 AJ9 AT9 KQ KQJ KQJT KQJT9 KQJ9 KQT KQT9 KQ9 KJT KJT9 KJ9 QJT QJT9 QJ9");
static_assert(std::popcount(BELLES_QUATRE) == 22 && std::popcount(BELLES_CINQ) == 38 &&
              std::popcount(BELLES_SIX) == 43);

constexpr std::uint16_t AKQ = CARTE_AS | CARTE_ROI | CARTE_DAME;
constexpr std::uint16_t AKJ = CARTE_AS | CARTE_ROI | CARTE_VALET;
constexpr std::uint16_t AQJ = CARTE_AS | CARTE_DAME | CARTE_VALET;
constexpr std::uint16_t KQJ = CARTE_ROI | CARTE_DAME | CARTE_VALET;
constexpr std::uint16_t KQT = CARTE_ROI | CARTE_DAME | CARTE_DIX;
constexpr std::uint16_t KJT = CARTE_ROI | CARTE_VALET | CARTE_DIX;
constexpr std::uint16_t QJT = CARTE_DAME | CARTE_VALET | CARTE_DIX;
constexpr std::uint16_t KQ = CARTE_ROI | CARTE_DAME;
constexpr std::uint16_t KJ = CARTE_ROI | CARTE_VALET;
constexpr std::uint16_t QJ = CARTE_DAME | CARTE_VALET;

// Holds every card of the group, whatever else.
constexpr bool Contient(std::uint16_t h, std::uint16_t groupe) { return (h & groupe) == groupe; }

// The good-suit test, from the holding alone.
constexpr bool EstBelle(std::uint16_t h) {
  h &= TOUTES_CARTES;
  const int l = std::popcount(h);
  if (l < 4) return false;
  const std::uint64_t masque = l == 4 ? BELLES_QUATRE : l == 5 ? BELLES_CINQ : BELLES_SIX;
  return (masque >> ((h >> 7) & 63)) & 1;
}

// What the rules of slots 1..11 count on one suit, packed in fields wide
// enough for the sum of four suits: a hand's counts are the sum of its four
// suits' words, one addition per suit instead of a loop per rule.
struct Champ {
  int debut, largeur;
};
constexpr Champ C_MILTON_WORK{0, 6}, C_TROIS_HONNEURS{6, 3}, C_AS{9, 3}, C_ROIS{12, 3}, C_DAMES{15, 3},
    C_VALETS{18, 3}, C_DIX{21, 3}, C_DIX_EN_GROUPE{24, 3}, C_DIX_HORS_GROUPE{27, 3}, C_NEUFS{30, 3},
    C_LONGUEUR_PARTOUT{33, 4}, C_LONGUEUR_BELLE{37, 4}, C_TROIS_PERDANTES{41, 3}, C_HONNEURS_SECS{44, 3},
    C_ROI_SECOND{47, 3}, C_SEQUENCE_DIX{50, 3};
static_assert(C_SEQUENCE_DIX.debut + C_SEQUENCE_DIX.largeur <= 64);

constexpr std::uint64_t Place(Champ c, int valeur) { return static_cast<std::uint64_t>(valeur) << c.debut; }
constexpr int Lit(std::uint64_t mot, Champ c) {
  return static_cast<int>((mot >> c.debut) & ((std::uint64_t{1} << c.largeur) - 1));
}

constexpr std::uint64_t TraitsCouleur(std::uint16_t h) {
  const int l = std::popcount(h);
  const std::uint16_t hon = h & MASQUE_HONNEURS;
  const std::uint16_t haut = h & MASQUE_CINQ_HONNEURS;
  const bool as = h & CARTE_AS, roi = h & CARTE_ROI, dame = h & CARTE_DAME, valet = h & CARTE_VALET,
             dix = h & CARTE_DIX;
  const bool enGroupe = Contient(h, KQT) || Contient(h, KJT) || Contient(h, QJT);
  std::uint64_t t = 0;
  t |= Place(C_MILTON_WORK, 4 * as + 3 * roi + 2 * dame + valet);
  t |= Place(C_TROIS_HONNEURS, hon == AKQ || hon == AKJ || hon == AQJ || hon == KQJ);
  t |= Place(C_AS, as) | Place(C_ROIS, roi) | Place(C_DAMES, dame) | Place(C_VALETS, valet) | Place(C_DIX, dix);
  t |= Place(C_DIX_EN_GROUPE, dix && enGroupe) | Place(C_DIX_HORS_GROUPE, dix && !enGroupe);
  t |= Place(C_NEUFS, (h & CARTE_NEUF) != 0);
  if (l >= 5) t |= Place(C_LONGUEUR_PARTOUT, l - 4) | Place(C_LONGUEUR_BELLE, EstBelle(h) ? l - 4 : l - 5);
  t |= Place(C_TROIS_PERDANTES, l == 3 && haut == 0);
  t |= Place(C_HONNEURS_SECS, (l == 1 && (h == CARTE_ROI || h == CARTE_DAME || h == CARTE_VALET)) || h == QJ);
  t |= Place(C_ROI_SECOND, h == KQ || h == KJ);
  t |= Place(C_SEQUENCE_DIX, haut == KQT || haut == KJT || (haut == QJT && l >= 4));
  return t;
}

constexpr std::array<std::uint64_t, 8192> TRAITS = [] {
  std::array<std::uint64_t, 8192> t{};
  for (int h = 0; h < 8192; ++h) t[static_cast<std::size_t>(h)] = TraitsCouleur(static_cast<std::uint16_t>(h));
  return t;
}();
static_assert(Lit(TRAITS[AKQ | CARTE_DIX | CARTE_NEUF], C_MILTON_WORK) == 9);
static_assert(Lit(TRAITS[KQ], C_ROI_SECOND) == 1 && Lit(TRAITS[QJ], C_HONNEURS_SECS) == 1);
static_assert(Lit(TRAITS[KJT | 1], C_SEQUENCE_DIX) == 1 && Lit(TRAITS[QJT], C_SEQUENCE_DIX) == 0);
static_assert(Lit(TRAITS[0x1f], C_LONGUEUR_PARTOUT) == 1 && Lit(TRAITS[0x1f], C_LONGUEUR_BELLE) == 0);

const int SANS_CODES[5] = {0, 0, 0, 0, 0};

}  // namespace

bool BelleCouleur(std::uint16_t h) { return EstBelle(h); }

namespace {

// Two suits of five or more, one of six or more: its cards beyond ten. Two such
// suits hold at least ten of the thirteen cards, so there is at most one pair.
KORVALO_EN_LIGNE void CompteBicolores(const int l[5], TComptesMain& r) {
  int cinq = 0, longues = 0, somme = 0, plusLongue = 0;
  for (int i = 1; i <= 4; ++i) {
    cinq += l[i] == 5;
    if (l[i] >= 5) {
      ++longues;
      somme += l[i];
      plusLongue = l[i] > plusLongue ? l[i] : plusLongue;
    }
  }
  // A five-card suit followed, in suit order, by a four-card suit.
  for (int i = 1; i <= 3 && !r.Bicolore54; ++i)
    if (l[i] == 5)
      for (int k = i + 1; k <= 4; ++k) r.Bicolore54 |= l[k] == 4;
  r.Bicolore55 = cinq >= 2;
  r.Bicolore11 = longues == 2 && plusLongue >= 6;
  r.CartesBicolore = somme - 10;
}

// ComptesMain, inlined into EvalueMain: the four suits' words of TRAITS
// added, then the rules that depend on who holds a suit.
KORVALO_EN_LIGNE TComptesMain ComptesMainDe(const TMain& m, const int codes[5], const TParametresSysteme* P) {
  if (codes == nullptr) codes = SANS_CODES;
  std::uint64_t t[5];
  int l[5];
  for (int i = 1; i <= 4; ++i) {
    const std::uint16_t h = Couleur(m, i);
    t[i] = TRAITS[h];
    l[i] = Longueur[h];
  }
  const std::uint64_t s = t[1] + t[2] + t[3] + t[4];
  TComptesMain r;
  r.MiltonWork = Lit(s, C_MILTON_WORK);
  if (P == nullptr || P->Honneurs != 'M') r.Petkov = ArrondiPair(HonneursPetkov(m) + 0.5f);
  r.NbHonneurs[0] = static_cast<std::uint8_t>(Lit(s, C_AS));
  r.NbHonneurs[1] = static_cast<std::uint8_t>(Lit(s, C_ROIS));
  r.NbHonneurs[2] = static_cast<std::uint8_t>(Lit(s, C_DAMES));
  r.NbHonneurs[3] = static_cast<std::uint8_t>(Lit(s, C_VALETS));
  r.NbHonneurs[4] = static_cast<std::uint8_t>(Lit(s, C_DIX));
  r.TroisHonneurs = Lit(s, C_TROIS_HONNEURS);
  // KQT, KJT and QJT with a fourth card: +1 in partner's or RHO's suit, -1 in LHO's, 0 elsewhere.
  // Bare K, Q or J, Q-J doubleton, and K-Q or K-J doubleton outside partner's suit.
  r.HonneursSecs = Lit(s, C_HONNEURS_SECS);
  for (int i = 1; i <= 4; ++i) {
    if (Lit(t[i], C_SEQUENCE_DIX)) r.SequenceDix += codes[i] < 1 ? codes[i] : 1;
    if (Lit(t[i], C_ROI_SECOND)) r.HonneursSecs += codes[i] < 2;
  }
  const int as = Lit(s, C_AS);
  r.AsEnPlus = as > 1 ? as - 1 : 0;
  r.SansAs = as == 0;
  r.DixEnGroupe = Lit(s, C_DIX_EN_GROUPE);
  r.DixHorsGroupe = Lit(s, C_DIX_HORS_GROUPE);
  r.Neufs = Lit(s, C_NEUFS);
  r.LongueurPartout = Lit(s, C_LONGUEUR_PARTOUT);
  r.LongueurBelle = Lit(s, C_LONGUEUR_BELLE);
  r.TroisPerdantes = Lit(s, C_TROIS_PERDANTES);
  if (P == nullptr || P->Bicolore54 != 0 || P->Bicolore55 != 0 || P->Bicolore11 != 0) CompteBicolores(l, r);
  return r;
}

}  // namespace

TComptesMain ComptesMain(const TMain& m, const int codes[5], const TParametresSysteme* P) {
  return ComptesMainDe(m, codes, P);
}

int EvalueMain(const TMain& m, const int codes[5], int& PHo, char lettre, const TParametresSysteme& P) {
  const int d = NumeroSysteme(lettre);
  if (d > NB_SYSTEMES_PARAMETRIQUES) return EvalueMainSystemeFixe(m, 0, PHo, lettre);
  PHo = 0;
  if (d == 0) return 0;  // no system: nothing to count with
  return PHLDepuisComptes(ComptesMainDe(m, codes, &P), P, PHo);
}

int EvalueMainCompte(const TMain& m, const int codes[5], const TRegleCompte& c, int& PHoCentiemes) {
  const TComptesMain comptes = ComptesMainDe(m, codes, &c.Parametres);
  if (!c.PointsPropres) {
    int PHo = 0;
    const int PHL = PHLDepuisComptes(comptes, c.Parametres, PHo);
    PHoCentiemes = 100 * PHo;
    return PHL;
  }
  PHoCentiemes = HonneursCentiemes(comptes, c.Points);
  return PHLDepuisDepart(comptes, c.Parametres, static_cast<float>(PHoCentiemes) / 100.0f);
}

}  // namespace korvalo
