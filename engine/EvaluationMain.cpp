#include <bit>
#include <climits>
#include <cmath>

#include "Centiemes.h"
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

const int SANS_CODES[5] = {0, 0, 0, 0, 0};

}  // namespace

bool BelleCouleur(std::uint16_t h) {
  h &= TOUTES_CARTES;
  const int l = Longueur[h];
  if (l < 4) return false;
  const std::uint64_t masque = l == 4 ? BELLES_QUATRE : l == 5 ? BELLES_CINQ : BELLES_SIX;
  return (masque >> ((h >> 7) & 63)) & 1;
}

namespace {

// A hand's holdings and lengths, read once for all its rules.
struct Couleurs {
  std::uint16_t h[5];
  int l[5];
};

Couleurs CouleursDe(const TMain& m) {
  Couleurs c{};
  for (int i = 1; i <= 4; ++i) {
    c.h[i] = Couleur(m, i);
    c.l[i] = Longueur[c.h[i]];
  }
  return c;
}

// Suits holding three of A K Q J.
int CompteTroisHonneurs(const Couleurs& c) {
  int n = 0;
  for (int i = 1; i <= 4; ++i) {
    const std::uint16_t hon = c.h[i] & MASQUE_HONNEURS;
    n += hon == AKQ || hon == AKJ || hon == AQJ || hon == KQJ;
  }
  return n;
}

// KQT, KJT and QJT with a fourth card: +1 in partner's or RHO's suit, -1 in LHO's, 0 elsewhere.
int CompteSequenceDix(const Couleurs& c, const int codes[5]) {
  int r = 0;
  for (int i = 1; i <= 4; ++i) {
    const std::uint16_t haut = c.h[i] & MASQUE_CINQ_HONNEURS;
    if (haut == KQT || haut == KJT || (haut == QJT && c.l[i] >= 4)) r += codes[i] < 1 ? codes[i] : 1;
  }
  return r;
}

// Aces beyond the first.
int CompteAsEnPlus(const Couleurs& c) {
  int a = 0;
  for (int i = 1; i <= 4; ++i) a += (c.h[i] & CARTE_AS) != 0;
  return a > 1 ? a - 1 : 0;
}

// Tens with (en groupe) or without K-Q, K-J, Q-J, and nines.
void CompteDixNeuf(const Couleurs& c, TComptesMain& r) {
  for (int i = 1; i <= 4; ++i) {
    if (c.h[i] & CARTE_DIX) {
      const bool sansGroupe = !Contient(c.h[i], KQT) && !Contient(c.h[i], KJT) && !Contient(c.h[i], QJT);
      r.DixHorsGroupe += sansGroupe;
      r.DixEnGroupe += !sansGroupe;
    }
    r.Neufs += (c.h[i] & CARTE_NEUF) != 0;
  }
}

// Cards beyond the fourth of 5+ suits, and beyond the fifth when the suit is not good.
void CompteLongueur(const Couleurs& c, TComptesMain& r) {
  for (int i = 1; i <= 4; ++i)
    if (c.l[i] >= 5) {
      r.LongueurPartout += c.l[i] - 4;
      r.LongueurBelle += BelleCouleur(c.h[i]) ? c.l[i] - 4 : c.l[i] - 5;
    }
}

// A five-card suit followed, in suit order, by a four-card suit.
bool EstBicolore54(const Couleurs& c) {
  for (int i = 1; i <= 3; ++i)
    if (c.l[i] == 5)
      for (int k = i + 1; k <= 4; ++k)
        if (c.l[k] == 4) return true;
  return false;
}

// Two five-card suits.
bool EstBicolore55(const Couleurs& c) {
  int cinq = 0;
  for (int i = 1; i <= 4; ++i) cinq += c.l[i] == 5;
  return cinq >= 2;
}

// Two suits of five or more, one of six or more: its cards beyond ten. Two such
// suits hold at least ten of the thirteen cards, so there is at most one pair.
void CompteBicolore11(const Couleurs& c, TComptesMain& r) {
  int longues = 0, somme = 0, plusLongue = 0;
  for (int i = 1; i <= 4; ++i)
    if (c.l[i] >= 5) {
      ++longues;
      somme += c.l[i];
      plusLongue = c.l[i] > plusLongue ? c.l[i] : plusLongue;
    }
  r.Bicolore11 = longues == 2 && plusLongue >= 6;
  r.CartesBicolore = somme - 10;
}

// Bare K, Q or J, Q-J doubleton, and K-Q or K-J doubleton outside partner's suit.
int CompteHonneursSecs(const Couleurs& c, const int codes[5]) {
  int n = 0;
  for (int i = 1; i <= 4; ++i) {
    if (c.l[i] == 1) n += c.h[i] == CARTE_ROI || c.h[i] == CARTE_DAME || c.h[i] == CARTE_VALET;
    if (c.l[i] == 2) n += c.h[i] == QJ || ((c.h[i] == KQ || c.h[i] == KJ) && codes[i] < 2);
  }
  return n;
}

// No ace at all.
bool EstSansAs(const Couleurs& c) {
  bool as = false;
  for (int i = 1; i <= 4; ++i) as |= (c.h[i] & CARTE_AS) != 0;
  return !as;
}

// Three-card suits without a card above the nine.
int CompteTroisPerdantes(const Couleurs& c) {
  int n = 0;
  for (int i = 1; i <= 4; ++i) n += c.l[i] == 3 && (c.h[i] & MASQUE_CINQ_HONNEURS) == 0;
  return n;
}

// Whether a rule is to be counted: always without parameters, and with them
// only when its slot adds something.
bool Actif(const TParametresSysteme* P, float TParametresSysteme::*emplacement) {
  return P == nullptr || P->*emplacement != 0;
}

}  // namespace

TComptesMain ComptesMain(const TMain& m, const int codes[5], const TParametresSysteme* P) {
  if (codes == nullptr) codes = SANS_CODES;
  const Couleurs c = CouleursDe(m);
  TComptesMain r;
  if (P == nullptr || P->Honneurs == 'M') r.MiltonWork = HonneursMiltonWork(m);
  if (P == nullptr || P->Honneurs != 'M') r.Petkov = ArrondiPair(HonneursPetkov(m) + 0.5f);
  if (Actif(P, &TParametresSysteme::BonusTroisHonneurs)) r.TroisHonneurs = CompteTroisHonneurs(c);
  if (Actif(P, &TParametresSysteme::BonusSequenceDix)) r.SequenceDix = CompteSequenceDix(c, codes);
  if (Actif(P, &TParametresSysteme::BonusAs)) r.AsEnPlus = CompteAsEnPlus(c);
  if (Actif(P, &TParametresSysteme::BonusDixNeuf)) CompteDixNeuf(c, r);
  if (Actif(P, &TParametresSysteme::BonusLongueur)) CompteLongueur(c, r);
  if (Actif(P, &TParametresSysteme::Bicolore54)) r.Bicolore54 = EstBicolore54(c);
  if (Actif(P, &TParametresSysteme::Bicolore55)) r.Bicolore55 = EstBicolore55(c);
  if (Actif(P, &TParametresSysteme::Bicolore11)) CompteBicolore11(c, r);
  if (Actif(P, &TParametresSysteme::MalusHonneursSecs)) r.HonneursSecs = CompteHonneursSecs(c, codes);
  if (Actif(P, &TParametresSysteme::MalusSansAs)) r.SansAs = EstSansAs(c);
  if (Actif(P, &TParametresSysteme::MalusTroisPerdantes)) r.TroisPerdantes = CompteTroisPerdantes(c);
  return r;
}

int EvalueMain(const TMain& m, const int codes[5], int& PHo, char lettre, const TParametresSysteme& P) {
  const int d = NumeroSysteme(lettre);
  if (d > NB_SYSTEMES_PARAMETRIQUES) return EvalueMainSystemeFixe(m, 0, PHo, lettre);
  PHo = 0;
  if (d == 0) return 0;  // no system: nothing to count with
  return PHLDepuisComptes(ComptesMain(m, codes, &P), P, PHo);
}

}  // namespace korvalo
