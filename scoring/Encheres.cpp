/*
 * Builds, at compile time, tables of duplicate scores for contracts made exactly and of undertrick
 * penalties, and answers range-checked lookups from them. ScoreNonContre adds overtricks or
 * subtracts a penalty on top of these lookups. SeuilsPalier feeds the made scores and the one-down
 * penalty into SeuilTPP and SeuilIMP to get break-even percentages, which TableauEncheres formats
 * into report lines with the language's texts. No state exists beyond the constant tables.
 */
#include "Encheres.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

#include "Textes.h"

namespace korvalo {

namespace {

// Six conditions per table: not vulnerable undoubled, doubled, redoubled,
// then the same vulnerable.
constexpr int Condition(bool vulnerable, int contre) { return (vulnerable ? 3 : 0) + contre; }

// Trick score is 20, 30 or 30 + 10 per level, scaled by the doubling; 100 or more earns 300/500,
// else 50; slams and doubling add fixed bonuses. Example: 3NT vulnerable undoubled is 30 * 3 + 10
// = 100, plus 500 = 600.
constexpr int CalculeScore(int niveau, int classe, bool vulnerable, int contre) {
  int levees = classe == ClasseMineure ? 20 * niveau
               : classe == ClasseMajeure ? 30 * niveau
                                         : 30 * niveau + 10;
  levees *= contre == Surcontre ? 4 : contre == Contre ? 2 : 1;
  int score = levees + (levees >= 100 ? (vulnerable ? 500 : 300) : 50);
  if (niveau == 6) score += vulnerable ? 750 : 500;
  if (niveau == 7) score += vulnerable ? 1500 : 1000;
  score += contre == Surcontre ? 100 : contre == Contre ? 50 : 0;
  return score;
}

// Doubled, not vulnerable: 100, then 200 for the second and third, then 300 each; vulnerable: 200,
// then 300 each; redoubled doubles the sum. Example: four down doubled, not vulnerable, is 100 +
// 200 + 200 + 300 = 800.
constexpr int CalculePenalite(int chutes, bool vulnerable, int contre) {
  if (contre == NonContre) return (vulnerable ? 100 : 50) * chutes;
  int penalite = 0;
  for (int i = 1; i <= chutes; ++i) {
    if (vulnerable)
      penalite += i == 1 ? 200 : 300;
    else
      penalite += i == 1 ? 100 : i <= 3 ? 200 : 300;
  }
  return contre == Surcontre ? 2 * penalite : penalite;
}

// Index 0 of level, class and undertricks is never filled; the static_asserts below show the
// largest values fit 16 bits.
struct TTablesMarque {
  std::uint16_t Score[8][4][6];     // [niveau 1..7][classe 1..3][condition]
  std::uint16_t Penalite[14][6];    // [chutes 1..13][condition]
};

constexpr TTablesMarque ConstruitTables() {
  TTablesMarque t{};
  for (int v = 0; v < 2; ++v)
    for (int contre = NonContre; contre <= Surcontre; ++contre) {
      // Condition index is 3 for vulnerable plus the doubling, 0..5, matching the table's last
      // dimension.
      const int k = Condition(v != 0, contre);
      for (int niveau = 1; niveau <= 7; ++niveau)
        for (int classe = 1; classe <= 3; ++classe)
          t.Score[niveau][classe][k] =
              static_cast<std::uint16_t>(CalculeScore(niveau, classe, v != 0, contre));
      for (int chutes = 1; chutes <= 13; ++chutes)
        t.Penalite[chutes][k] = static_cast<std::uint16_t>(CalculePenalite(chutes, v != 0, contre));
    }
  return t;
}

// constexpr forces the whole build to run during compilation.
constexpr TTablesMarque TablesMarque = ConstruitTables();

// The largest entries fit the 16-bit tables.
static_assert(CalculeScore(7, ClasseSansAtout, true, Surcontre) == 2980);
static_assert(CalculePenalite(13, true, Surcontre) == 7600);

void VerifieContre(int contre) {
  if (contre < NonContre || contre > Surcontre)
    throw std::invalid_argument("doubling " + std::to_string(contre) + " is not 0, 1 or 2");
}

// A difference reaching each threshold gains one IMP, so at most 24. Example: 450 reaches the ten
// thresholds 11 through 421 and gives 10 IMPs.
constexpr int SeuilsIMP[] = {11,  41,   81,   121,  161,  211,  261,  311,
                             361, 421,  491,  591,  741,  891,  1091, 1291,
                             1491, 1741, 1991, 2241, 2491, 2991, 3491, 3991};

// IMPs of a difference computed in 64 bits, so that no sum of two ints and
// not the most negative int overflows.
int ImpsDe(long long difference) {
  // The argument is already 64-bit, so negating the most negative int cannot overflow.
  const long long a = difference < 0 ? -difference : difference;
  int imp = 0;
  for (int seuil : SeuilsIMP)
    if (a >= seuil) ++imp;
  return difference < 0 ? -imp : imp;
}

}  // namespace

// All three ranges are checked before indexing, so the table is never read outside its filled
// entries.
int ScoreContrat(int niveau, int classe, bool vulnerable, int contre) {
  if (niveau < 1 || niveau > 7)
    throw std::invalid_argument("contract level " + std::to_string(niveau) + " is not 1..7");
  if (classe < ClasseMineure || classe > ClasseSansAtout)
    throw std::invalid_argument("strain class " + std::to_string(classe) + " is not 1..3");
  VerifieContre(contre);
  return TablesMarque.Score[niveau][classe][Condition(vulnerable, contre)];
}

int PenaliteChute(int chutes, bool vulnerable, int contre) {
  if (chutes < 1 || chutes > 13)
    throw std::invalid_argument("undertricks " + std::to_string(chutes) + " is not 1..13");
  VerifieContre(contre);
  return TablesMarque.Penalite[chutes][Condition(vulnerable, contre)];
}

int ScoreNonContre(int niveau, int classe, int levees, bool vulnerable) {
  if (levees < 0 || levees > 13) throw std::invalid_argument("tricks " + std::to_string(levees) + " is not 0..13");
  if (niveau < 1 || niveau > 7)
    throw std::invalid_argument("contract level " + std::to_string(niveau) + " is not 1..7");
  const int requises = niveau + 6;
  // Example: level 4 vulnerable taking 8 tricks needs 10, so it is 2 down and returns -200.
  if (levees < requises) return -PenaliteChute(requises - levees, vulnerable, NonContre);
  // Example: 3NT not vulnerable taking 11 tricks is 400 + 2 * 30 = 460.
  return ScoreContrat(niveau, classe, vulnerable, NonContre) + (levees - requises) * (classe == ClasseMineure ? 20 : 30);
}

int ConvertitIMP(int difference) { return ImpsDe(difference); }

// Integer division truncates. Example with 4 against 3 in a major, not vulnerable, undoubled: x =
// 420, y = 140, z = 50 gives 100 - 28000 / 470 = 100 - 59 = 41.
int SeuilTPP(int x, int y, int z) {
  const long long denominateur = static_cast<long long>(x) + z;
  if (denominateur == 0)
    throw std::invalid_argument("SeuilTPP: x + z is 0 (x = " + std::to_string(x) +
                                ", z = " + std::to_string(z) + ")");
  return static_cast<int>(100 - (static_cast<long long>(x) - y) * 100 / denominateur);
}

// Same example: x - y = 280 is 7 IMPs, y + z = 190 is 5 IMPs, so 100 * 5 / 12 = 41.
int SeuilIMP(int x, int y, int z) {
  const int gain = ImpsDe(static_cast<long long>(x) - y);
  const int perte = ImpsDe(static_cast<long long>(y) + z);
  if (gain + perte == 0)
    throw std::invalid_argument("SeuilIMP: no IMP at stake (x = " + std::to_string(x) +
                                ", y = " + std::to_string(y) + ", z = " + std::to_string(z) + ")");
  return 100 * perte / (gain + perte);
}

// 0 marks an empty cell; one- and two-digit values are padded on the left to five characters.
std::string FormateSeuil(int n) {
  if (n == 0) return " --- ";
  if (n == 100) return " 100%";
  if (n >= 1 && n <= 9) return "   " + std::to_string(n) + "%";
  return "  " + std::to_string(n) + "%";
}

// The level stops at 6 because the higher contract, niveau + 1, must stay within 7.
TSeuilsPalier SeuilsPalier(int classe, int niveau) {
  if (niveau < 1 || niveau > 6)
    throw std::invalid_argument("lower level " + std::to_string(niveau) + " is not 1..6");
  // Column order: not vulnerable undoubled, vulnerable undoubled, then both again with the higher
  // contract doubled.
  static constexpr bool Vulnerable[NB_CONDITIONS] = {false, true, false, true};
  static constexpr int ContreDuHaut[NB_CONDITIONS] = {NonContre, NonContre, Contre, Contre};
  TSeuilsPalier s{};
  for (int k = 0; k < NB_CONDITIONS; ++k) {
    const int x = ScoreContrat(niveau + 1, classe, Vulnerable[k], ContreDuHaut[k]);
    // The lower contract is undoubled in every condition.
    const int y = ScoreContrat(niveau, classe, Vulnerable[k], NonContre);
    // z is the higher contract one down, with the same doubling as x.
    const int z = PenaliteChute(1, Vulnerable[k], ContreDuHaut[k]);
    s.TPP[k] = SeuilTPP(x, y, z);
    s.IMP[k] = SeuilIMP(x, y, z);
  }
  return s;
}

// The 56 reserved lines are exact: nine lines of heading, then 15 lines for the first class and 16
// for each of the others, which add the '=' separator.
std::vector<std::string> TableauEncheres(Idiome langue) {
  const TTextes& textes = TextesDe(langue);
  const std::string tirets = "   " + std::string(79, '-');
  const std::string egaux = "   " + std::string(79, '=');
  std::vector<std::string> lignes;
  lignes.reserve(56);
  lignes.emplace_back();
  for (int i = 0; i < 5; ++i) lignes.push_back(textes[ExplicationEncheres1 + i]);
  lignes.emplace_back();
  lignes.push_back(textes[EnTeteEncheres]);
  lignes.push_back(tirets);

  // Slot 0 is padding so that the class numbers 1..3 index directly.
  static constexpr int TitresClasses[4] = {0, TitreMineures, TitreMajeures, TitreSansAtout};
  for (int classe = ClasseMineure; classe <= ClasseSansAtout; ++classe) {
    if (classe != ClasseMineure) lignes.push_back(egaux);
    lignes.push_back(textes[TitresClasses[classe]]);
    lignes.emplace_back();
    lignes.push_back(textes[EnTeteColonnesEncheres]);
    lignes.emplace_back();
    for (int niveau = 1; niveau <= 6; ++niveau) {
      const TSeuilsPalier s = SeuilsPalier(classe, niveau);
      std::string ligne = textes[DePalier] + std::to_string(niveau) + textes[APalier] +
                          std::to_string(niveau + 1) + " ";
      // Each row is the label, two TPP cells, 5 spaces, two more TPP cells, an 18-space gap, then
      // the IMP cells in the same pattern.
      ligne += FormateSeuil(s.TPP[0]) + FormateSeuil(s.TPP[1]) + std::string(5, ' ');
      ligne += FormateSeuil(s.TPP[2]) + FormateSeuil(s.TPP[3]) + std::string(18, ' ');
      ligne += FormateSeuil(s.IMP[0]) + FormateSeuil(s.IMP[1]) + std::string(5, ' ');
      ligne += FormateSeuil(s.IMP[2]) + FormateSeuil(s.IMP[3]);
      lignes.push_back(std::move(ligne));
      if (niveau != 6) lignes.push_back(tirets);
    }
  }
  return lignes;
}

}  // namespace korvalo
