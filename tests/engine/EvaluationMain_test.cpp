/*
 * Tests of the hand evaluator: the even-rounding helpers, the good-suit shape predicate, and
 * EvalueMain with one parameter slot at a time, with explicit records and codes, with fractional
 * sums, with a non-'M' scale and with the default records. Each evaluation case builds a hand with
 * Main, sets a TParametresSysteme through the Regles fixture and calls EvalueMain with the seat's
 * suit-ownership codes. It then checks both the returned PHL and the PHo that EvalueMain writes
 * through its reference argument. The fixture rebuilds the record before every case, so slots set
 * for one case never carry into the next.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "Evaluation.h"
#include "support/Mains.h"
#include "Parametres.h"

using namespace korvalo;
using korvalo::test::Main;
using korvalo::test::Tenue;

namespace {

// Ties go to the even neighbour (2.5→2, 3.5→4, -2.5→-2), anything off a tie goes to the nearest
// (2.4999→2, 2.5001→3). 10.05 is not an exact tie as a double and gives 10.
TEST(ArrondiPair, LesDemisVontAuVoisinPair) {
  const std::pair<double, int> cas[] = {{0.5, 0},     {1.5, 2},    {2.5, 2},  {3.5, 4},   {-0.5, 0},
                                        {-1.5, -2},   {-2.5, -2},  {0, 0},    {2.4999, 2}, {2.5001, 3},
                                        {-2.5001, -3}, {10.05, 10}, {12.85, 13}, {7, 7},   {-7.25, -7}};
  for (const auto& [x, attendu] : cas) EXPECT_EQ(ArrondiPair(x), attendu) << x;
  // The hundredths form divides by 100 with the same tie rule: 1250 is 12.5 and gives 12, 1350
  // gives 14, -45 gives 0, -51 and -60 give -1, and 1251 gives 13.
  const std::pair<int, int> centiemes[] = {{50, 0},   {150, 2},  {250, 2},  {-50, 0},  {-150, -2}, {-250, -2},
                                           {1005, 10}, {1285, 13}, {-45, 0}, {-60, -1}, {1250, 12}, {1350, 14},
                                           {1249, 12}, {1251, 13}, {0, 0},   {-100, -1}, {-99, -1}, {-51, -1}};
  for (const auto& [c, attendu] : centiemes) EXPECT_EQ(ArrondiPairCentiemes(c), attendu) << c;
}

// The table is the whole specification of BelleCouleur: each text goes through Tenue ("-" is a
// void) and must give exactly the listed flag. Near misses such as KJTx, QJT9x or J98765 are
// listed as false.
TEST(BelleCouleur, ExactementLesFormesListees) {
  const std::pair<const char*, bool> cas[] = {
      {"AKx", false},     {"AKQ", false},     {"AKxx", true},    {"AKQJ", true},     {"KJTx", false},
      {"KJT9", true},     {"QJT9", true},     {"QJTx", true},    {"AQxx", false},    {"AT9x", false},
      {"QJTxx", true},    {"QJT9x", false},   {"AQxxx", true},   {"AJxxx", false},   {"AT9xx", true},
      {"A9xxx", false},   {"KJ9xx", false},   {"QJ9xx", false},  {"AJxxxx", true},   {"KJ9xxx", true},
      {"QJ9xxx", true},   {"QJ9xxxx", true},  {"xxxxxxx", false}, {"AK8765", true},  {"KQT9xxx", true},
      {"AKQJT98765432", true}, {"Kxxxxx", false}, {"-", false},  {"AKQJT9", true},   {"J98765", false},
  };
  for (const auto& [texte, attendu] : cas) EXPECT_EQ(BelleCouleur(Tenue(texte)), attendu) << texte;
}

// Codes of a seat that owns no suit; index 0 is never used. The cases below read 2 as partner, 1
// as right, -1 as left and 0 as nobody.
constexpr int SANS_CODES[5] = {0, 0, 0, 0, 0};

// A parameter record with only the listed slots set, Milton Work scale.
struct Regles : ::testing::Test {
  // Parameter record handed to EvalueMain; Seulement rebuilds it.
  TParametresSysteme P{};
  void Seulement(const std::vector<std::pair<int, float>>& slots, char honneurs = 'M') {
    // Value-initialise first so that every slot not in the list is zero, whatever the previous
    // case set.
    P = TParametresSysteme{};
    P.Honneurs = honneurs;
    // Emplacement maps the 1-based slot number to its named field.
    for (const auto& [k, v] : slots) Emplacement(P, k) = v;
  }
};

// One row of ChaqueRegleSeule: a name for the trace, the hand text, the slots to switch on, the
// expected PHo and the expected PHL.
struct CasRegle {
  const char* nom;
  const char* main;
  std::vector<std::pair<int, float>> slots;
  int PHo;
  int PHL;
  std::array<int, 5> codes = {0, 0, 0, 0, 0};  // suit-ownership codes of the seat, suits 1..4
};

// PHo is the plain honour count and PHL that count after the switched-on rule. For example, "two
// aces" gives 8 and 9, so an ace beyond the first adds the slot value once. "three aces scaled"
// gives 12 + 2 × 0.5 = 13, and "KQT left" gives 5 and 4 because a left-held suit subtracts.
TEST_F(Regles, ChaqueRegleSeule) {
  const std::vector<CasRegle> cas = {
      // 1: three of the four honours
      {"AKQ", "AKQx/xxx/xxx/xxx", {{1, 1}}, 9, 10},
      {"all four honours", "AKQJ/xxx/xxx/xxx", {{1, 1}}, 10, 10},
      {"two suits, scaled", "KQJx/AQJx/xxx/xx", {{1, 0.5f}}, 13, 14},
      {"AKJ yes, AQ no", "AKJx/AQxx/xxx/xx", {{1, 1}}, 14, 15},
      {"ten is no honour", "KQJT/xxx/xxx/xxx", {{1, 1}}, 6, 7},
      // 2: K-Q-T, K-J-T, Q-J-T(4+) by whose suit it is; the slot only switches
      {"KQT partner", "KQTx/xxx/xxx/xxx", {{2, 0.5f}}, 5, 6, {0, 2, 0, 0, 0}},
      {"KQT right", "KQTx/xxx/xxx/xxx", {{2, 0.5f}}, 5, 6, {0, 1, 0, 0, 0}},
      {"KQT left", "KQTx/xxx/xxx/xxx", {{2, 0.5f}}, 5, 4, {0, -1, 0, 0, 0}},
      {"KQT nobody", "KQTx/xxx/xxx/xxx", {{2, 0.5f}}, 5, 5},
      {"KQT not scaled", "KQTx/xxx/xxx/xxx", {{2, 2}}, 5, 6, {0, 2, 0, 0, 0}},
      {"KJT right", "KJTx/xxx/xxx/xxx", {{2, 0.5f}}, 4, 5, {0, 1, 0, 0, 0}},
      {"KJT9 lower cards free", "KJT9x/xxx/xxx/xx", {{2, 0.5f}}, 4, 5, {0, 2, 0, 0, 0}},
      {"QJT three cards", "QJT/xxxx/xxx/xxx", {{2, 0.5f}}, 3, 3, {0, 2, 0, 0, 0}},
      {"QJT four cards", "QJTx/xxx/xxx/xxx", {{2, 0.5f}}, 3, 4, {0, 2, 0, 0, 0}},
      {"AKQT is not KQT", "AKQT/xxx/xxx/xxx", {{2, 0.5f}}, 9, 9, {0, 2, 0, 0, 0}},
      {"partner and left cancel", "KQTx/KJTx/xxx/xx", {{2, 0.5f}}, 9, 9, {0, 2, -1, 0, 0}},
      // 3: aces from the second
      {"no ace", "Kxxx/xxx/xxx/xxx", {{3, 1}}, 3, 3},
      {"one ace", "Axxx/xxx/xxx/xxx", {{3, 1}}, 4, 4},
      {"two aces", "Axxx/Axx/xxx/xxx", {{3, 1}}, 8, 9},
      {"four aces", "Axxx/Axx/Axx/Axx", {{3, 1}}, 16, 19},
      {"three aces scaled", "Axxx/Axx/Axx/xxx", {{3, 0.5f}}, 12, 13},
      // 4: tens and nines; a ten counts when exactly one of "slot 2 is 0" and
      // "no K-Q-T, K-J-T, Q-J-T group" holds
      {"slot 2 off, ten in KQT counts", "KQTx/9xx/9xx/9xx", {{4, 1}}, 5, 6},
      {"slot 2 off, plain ten does not", "Txxx/9xx/9xx/9xx", {{4, 1}}, 0, 0},
      {"slot 2 on, plain ten counts", "Txxx/9xx/9xx/9xx", {{4, 1}, {2, 0.5f}}, 0, 1},
      {"slot 2 on, ten in KQT does not", "KQTx/9xx/9xx/9xx", {{4, 1}, {2, 0.5f}}, 5, 5},
      {"group with other cards", "AKQTx/9xx/9xx/9x", {{4, 1}, {2, 0.5f}}, 9, 9},
      {"three tens two nines", "T9xx/T9xx/Txx/xx", {{4, 1}, {2, 0.5f}}, 0, 1},
      {"three tens two nines is 1.25", "T9xx/T9xx/Txx/xx", {{4, 1}, {2, 0.5f}, {10, 0.25f}}, 0, 2},
      {"never below zero", "Kxxx/xxx/xxx/xxx", {{4, 1}, {10, 0.5f}}, 3, 4},
      {"not scaled", "T9xx/T9xx/Txx/xx", {{4, 2}, {2, 0.5f}}, 0, 1},
      // 5: length, mode 1 for exactly 1, mode 2 otherwise
      {"good six, mode 1", "AQ9xxx/xxx/xx/xx", {{5, 1}}, 6, 8},
      {"good six, mode 2", "AQ9xxx/xxx/xx/xx", {{5, 2}}, 6, 8},
      {"good six, 0.5 is mode 2", "AQ9xxx/xxx/xx/xx", {{5, 0.5f}}, 6, 8},
      {"poor six, mode 1", "xxxxxx/Axx/Kx/Qx", {{5, 1}}, 9, 11},
      {"poor six, mode 2", "xxxxxx/Axx/Kx/Qx", {{5, 2}}, 9, 10},
      {"poor six, 0.5", "xxxxxx/Axx/Kx/Qx", {{5, 0.5f}}, 9, 10},
      {"poor six, negative value is mode 2", "xxxxxx/Axx/Kx/Qx", {{5, -1}}, 9, 10},
      {"poor five, mode 2", "Jxxxx/AKx/Qxx/xx", {{5, 2}}, 10, 10},
      {"poor five, mode 1", "Jxxxx/AKx/Qxx/xx", {{5, 1}}, 10, 11},
      {"QJT five is good", "QJTxx/AKx/xxx/xx", {{5, 2}}, 10, 11},
      {"QJT9 five is not", "QJT9x/AKx/xxx/xx", {{5, 2}}, 10, 10},
      {"good and poor fives", "AKxxx/xxxxx/xx/x", {{5, 2}}, 7, 8},
      {"poor seven, mode 2", "xxxxxxx/AKx/Qxx/-", {{5, 2}}, 9, 11},
      // 6: a five followed later by a four
      {"5-4", "xxxxx/xxxx/Ax/Kx", {{6, 1}}, 7, 8},
      {"4-5", "xxxx/xxxxx/Ax/Kx", {{6, 1}}, 7, 7},
      {"5 then a later 4", "xxxxx/Ax/Kx/xxxx", {{6, 1}}, 7, 8},
      {"4 then 5 then 2-2", "Ax/xxxx/Kx/xxxxx", {{6, 1}}, 7, 7},
      // 7: two fives
      {"5-5-2-1", "xxxxx/xxxxx/Ax/K", {{7, 1}}, 7, 8},
      {"6-5-1-1", "xxxxxx/xxxxx/A/K", {{7, 1}}, 7, 7},
      // 8: eleven cards or more in two long suits, one of six or more
      {"5-5 gets nothing", "xxxxx/xxxxx/Ax/K", {{8, 1}}, 7, 7},
      {"6-5", "xxxxxx/xxxxx/A/K", {{8, 1}}, 7, 8},
      {"7-6", "Axxxxxx/Kxxxxx/-/-", {{8, 1}}, 7, 10},
      {"6-6 scaled", "Axxxxx/Kxxxxx/x/-", {{8, 0.5f}}, 7, 8},
      // 9: bare honours
      {"singleton king", "K/xxxx/xxxx/xxxx", {{9, -1}}, 3, 2},
      {"singleton queen", "Q/xxxx/xxxx/xxxx", {{9, -1}}, 2, 1},
      {"singleton jack", "J/xxxx/xxxx/xxxx", {{9, -1}}, 1, 0},
      {"singleton ace", "A/xxxx/xxxx/xxxx", {{9, -1}}, 4, 4},
      {"KQ partner", "KQ/xxxxx/xxx/xxx", {{9, -1}}, 5, 5, {0, 2, 0, 0, 0}},
      {"KQ right", "KQ/xxxxx/xxx/xxx", {{9, -1}}, 5, 4, {0, 1, 0, 0, 0}},
      {"KQ nobody", "KQ/xxxxx/xxx/xxx", {{9, -1}}, 5, 4},
      {"KQ left", "KQ/xxxxx/xxx/xxx", {{9, -1}}, 5, 4, {0, -1, 0, 0, 0}},
      {"KJ partner", "KJ/xxxxx/xxx/xxx", {{9, -1}}, 4, 4, {0, 2, 0, 0, 0}},
      {"KJ nobody", "KJ/xxxxx/xxx/xxx", {{9, -1}}, 4, 3},
      {"QJ partner", "QJ/xxxxx/xxx/xxx", {{9, -1}}, 3, 2, {0, 2, 0, 0, 0}},
      {"Kx", "Kx/xxxxx/xxx/xxx", {{9, -1}}, 3, 3},
      {"AK", "AK/xxxxx/xxx/xxx", {{9, -1}}, 7, 7},
      {"three singletons", "K/Q/J/AKQxxxxxxx", {{9, -1}}, 15, 12},
      // 10: no ace
      {"no ace", "Kxxx/xxx/xxx/xxx", {{10, -1}}, 3, 2},
      {"an ace", "Axxx/xxx/xxx/xxx", {{10, -1}}, 4, 4},
      // 11: three cards below the ten
      {"three plain threes", "AKQJ/xxx/xxx/xxx", {{11, -1}}, 10, 7},
      {"a ten or a jack saves", "AKQJ/Txx/9xx/Jxx", {{11, -1}}, 11, 10},
  };
  for (const CasRegle& c : cas) {
    // Puts the case name and hand into every failure message of this iteration.
    SCOPED_TRACE(std::string(c.nom) + " " + c.main);
    Seulement(c.slots);
    // Starts at -99 so that a missing write to PHo fails the check.
    int PHo = -99;
    const int PHL = EvalueMain(Main(c.main), c.codes.data(), PHo, 'F', P);
    EXPECT_EQ(PHo, c.PHo);
    EXPECT_EQ(PHL, c.PHL);
  }
}

// The same KQTx hand gives different PHL values for different records and codes. The empty record
// gives the 5 honour points, and BonusSequenceDix with the suit on the left gives 4. The same
// record with the suit at partner gives 6, and MalusSansAs -2 gives 5 - 2 = 3.
TEST_F(Regles, LesParametresEtLesCodesDonnesDecident) {
  TParametresSysteme vide{}, sequence{}, sansAs{};
  sequence.BonusSequenceDix = 1;
  sansAs.MalusSansAs = -2;
  const TMain m = Main("KQTx/xxx/xxx/xxx");
  const int gauche[5] = {0, -1, 0, 0, 0}, partenaire[5] = {0, 2, 0, 0, 0};
  int PHo = 0;
  EXPECT_EQ(EvalueMain(m, gauche, PHo, 'F', vide), 5);
  EXPECT_EQ(EvalueMain(m, gauche, PHo, 'A', sequence), 4);
  EXPECT_EQ(EvalueMain(m, partenaire, PHo, 'A', sequence), 6);
  EXPECT_EQ(EvalueMain(m, partenaire, PHo, 'B', sansAs), 3);
  PHo = 7;
  // Lowercase 'f' returns 0 and also overwrites PHo with 0, even though PHo held 7 before the
  // call.
  EXPECT_EQ(EvalueMain(m, gauche, PHo, 'f', sequence), 0);
  EXPECT_EQ(PHo, 0);
}

TEST_F(Regles, LesDemisDeLaSommeMontent) {
  // K-Q-J twice: 12 honour points, no ace; slot 10 adds the fraction.
  const std::pair<float, int> cas[] = {{0.5f, 13},  {0.25f, 12}, {0.75f, 13}, {-0.5f, 12},
                                       {1.5f, 14},  {-1.5f, 11}, {-12.5f, 0}, {-20, 0}};
  for (const auto& [fraction, attendu] : cas) {
    Seulement({{10, fraction}});
    int PHo = 0;
    EXPECT_EQ(EvalueMain(Main("KQJx/KQJ/xxx/xxx"), SANS_CODES, PHo, 'F', P), attendu) << fraction;
    EXPECT_EQ(PHo, 12);
  }
}

// With no slot set, every Honneurs letter other than 'M' tried here ('Z', 'X' and the null
// character) gives the same counts as one another, and PHL equals PHo.
TEST_F(Regles, EchelleZarPetkov) {
  const std::pair<const char*, int> cas[] = {
      {"Axxx/Kxx/xxx/xxx", 8},  {"Axxx/xxx/xxx/xxx", 5}, {"AKJx/xxx/xxx/xxx", 8}, {"Axxx/Kxx/Qxx/xxx", 10},
      {"AKQJ/Jxx/xxx/xxx", 10}, {"AKQJ/Qxx/xxx/xxx", 12}, {"Kxxx/xxx/xxx/xxx", 4}, {"Qxxx/Jxx/xxx/xxx", 2},
      {"xxxx/xxx/xxx/xxx", 0},
  };
  for (char lettre : {'Z', 'X', '\0'}) {
    // Empty slot list, so only the scale letter differs from a zero record.
    Seulement({}, lettre);
    for (const auto& [main, attendu] : cas) {
      // -1 so that a missing write to PHo shows.
      int PHo = -1;
      EXPECT_EQ(EvalueMain(Main(main), SANS_CODES, PHo, 'F', P), attendu) << main;
      EXPECT_EQ(PHo, attendu) << main;
    }
  }
}

// Checks the default record 3, with all rules active together, on hands whose totals mix several
// bonuses and penalties.
TEST_F(Regles, ParametresParDefaut) {
  TParametresSysteme defauts[NB_SYSTEMES_PARAMETRIQUES + 1];
  // Fills all NB_SYSTEMES_PARAMETRIQUES + 1 records; only record 3 is read here.
  ParametresParDefaut(defauts);
  struct Cas {
    const char* main;
    int PHo, PHL;
    std::array<int, 5> codes = {0, 0, 0, 0, 0};
  };
  const Cas cas[] = {
      {"AKQx/xxx/xxx/xxx", 9, 10},
      {"AKQJxxxxxxxxx/-/-/-", 10, 19},  // nine length points, no three-honour bonus
      {"K/xxxx/AQxx/xxxx", 9, 8},  // bare king
      {"Kxxxxxxx/AJxx/x/-", 8, 12},
      {"AKxx/Qxx/xxx/Axx", 13, 13},
      {"KQTx/AJxx/xxx/xx", 10, 11, {0, 2, 0, 0, 0}},
      {"xxxxx/xxxxx/AK/x", 7, 10},  // two length points, 5-5 bonus
      {"xxxxxx/xxxxx/A/K", 7, 10},  // three length points, 6-5 bonus, bare king
  };
  for (const Cas& c : cas) {
    int PHo = 0;
    // Every default case goes through the letter 'B' with record 3.
    EXPECT_EQ(EvalueMain(Main(c.main), c.codes.data(), PHo, 'B', defauts[3]), c.PHL) << c.main;
    EXPECT_EQ(PHo, c.PHo) << c.main;
  }
}

}  // namespace
