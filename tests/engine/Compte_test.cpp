// A count's own pieces: the Losing Trick Count on hands worked by hand, the
// partnership's NT honour points, and honour points in hundredths.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "Compte.h"
#include "Evaluation.h"
#include "support/Mains.h"

using namespace korvalo;
using korvalo::test::Main;

namespace {

struct CasLtc {
  const char* main;
  int perdantes;
  const char* pourquoi;
};

// Each suit: a void 0; a singleton 1 unless the ace; a doubleton counts the
// missing ace and king; three cards or more the missing ace, king and queen.
const CasLtc CAS_LTC[] = {
    {"AKQxx/AKQ/AKQ/xx", 2, "AKQ 0 0 0, xx 2"},
    {"AKQJT98765432///", 0, "thirteen spades headed by AKQ"},
    {"xxxx/xxx/xxx/xxx", 12, "no honour: 3 in each suit"},
    {"A/K/Q/AKJTxxxxxx", 2 + 1, "A 0, K 1, Q 1, AKJ... 1"},
    {"AK/Ax/Kx/AQxxxxx", 0 + 1 + 1 + 1, "AK 0, Ax 1, Kx 1, AQx 1"},
    {"Qx/xx/AQ/KQJxxxx", 2 + 2 + 1 + 1, "Qx 2, xx 2, AQ 1, KQJ 1"},
    {"-/AKx/Qxx/KJTxxxx", 0 + 1 + 2 + 2, "void 0, AKx 1, Qxx 2, KJT 2"},
    {"x/-/AKQJTxx/Axxxx", 1 + 0 + 0 + 2, "x 1, void 0, AKQ 0, Axx 2"},
    {"J/T/9/AKxxxxxxxx", 1 + 1 + 1 + 1, "jacks and tens are no winners here"},
};

TEST(CompteLtc, PerdantesDeMainsComptéesALaMain) {
  for (const CasLtc& c : CAS_LTC) EXPECT_EQ(PerdantesLtc(Main(c.main)), c.perdantes) << c.main << ": " << c.pourquoi;
}

TEST(CompteLtc, PerdantesBornees) {
  // Never above 12: a suit has three at most.
  std::mt19937 g(7);
  for (int n = 0; n < 2000; ++n) {
    const TMain m = test::DonneAleatoire(g)[1 + n % 4];
    const int p = PerdantesLtc(m);
    EXPECT_GE(p, 0);
    EXPECT_LE(p, 12);
  }
}

TEST(ComptePaire, UnSeulArrondiDemiVersLeHaut) {
  struct Cas {
    int h1, h2, points;
  } cas[] = {
      {1025, 1025, 21},  // 20.5 goes up
      {1049, 0, 10},     // 10.49
      {1050, 0, 11},     // 10.5 up
      {1025, 1024, 20},  // 20.49
      {25, 25, 1},       // two quarter points make half a point: up, added before rounding
      {0, 0, 0},
      {3000, 2500, 50},  // capped
  };
  for (const Cas& c : cas) EXPECT_EQ(PointsPaireCompte(c.h1, c.h2), c.points) << c.h1 << " + " << c.h2;
}

TRegleCompte Honneurs(int as, int roi, int dame, int valet, int dix) {
  TRegleCompte r;
  r.PointsPropres = true;
  const int p[5] = {as, roi, dame, valet, dix};
  for (int i = 0; i < 5; ++i) r.Points[i] = p[i];
  return r;
}

TEST(CompteParametrique, HonneursEnCentiemesEtPHLArrondi) {
  const int codes[5] = {};
  struct Cas {
    const char* main;
    int PHo, PHL;
  } cas[] = {
      // BUM-RAP 4.5 3 1.5 0.75 0.25
      {"AKQJT/xxx/xxx/xx", 1000, 10},   // 4.5 + 3 + 1.5 + 0.75 + 0.25
      {"AJx/Kxx/Qxxx/xxx", 975, 10},    // 9.75 rounds to 10
      {"Ax/Jxx/xxxx/xxxx", 525, 5},     // 5.25 rounds to 5
      {"AT/Txx/Txxx/xxxx", 525, 5},     // 4.5 + 3 x 0.25
      {"Qxx/Jxx/xxxx/xxx", 225, 2},     // 2.25
      {"Q/Jxxx/xxxx/xxxx", 225, 2},
      {"K/QJ/xxxxx/xxxxx", 525, 5},
      {"KQ/xxx/xxxx/xxxx", 450, 5},     // 4.5: PHL's rounding sends a half up, as the engine's
  };
  const TRegleCompte r = Honneurs(450, 300, 150, 75, 25);
  for (const Cas& c : cas) {
    int PHo = -1;
    const int PHL = EvalueMainCompte(Main(c.main), codes, r, PHo);
    EXPECT_EQ(PHo, c.PHo) << c.main;
    EXPECT_EQ(PHL, c.PHL) << c.main;
  }
}

TEST(CompteParametrique, LongueurAtoutRetireeSeulementAvecLaCase5) {
  // Six spades headed by AKQ (a good suit): the engine takes off 2 whatever slot 5 says.
  const TMain m = Main("AKQxxx/xxx/xx/xx");
  TRegleCompte r = Honneurs(400, 300, 200, 100, 0);
  const int PHL = 9;
  EXPECT_EQ(EvalueFitCompte(m, PHL, 2, 1, r), 9);      // no slot at all: HCP
  r.Parametres.BonusLongueur = 1;
  EXPECT_EQ(EvalueFitCompte(m, PHL, 2, 1, r), 9 - 2);  // length paid for: taken off
  TParametresSysteme P;
  EXPECT_EQ(EvalueMainAvecFitDepuisPHL(m, PHL, 2, 'F', 1, P), 9 - 2);  // the system always
}

}  // namespace
