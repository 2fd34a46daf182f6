// Properties over many random deals, with the defaults, with random editor
// values and with extreme values in every slot.

#include <gtest/gtest.h>

#include <random>

#include "Evaluation.h"
#include "support/Mains.h"
#include "Parametres.h"

using namespace korvalo;
using korvalo::test::DonneAleatoire;

namespace {

// Letters evaluated for every seat. The fixed-system test below treats 'Z', 'K' and 'C' as fixed;
// De sends the others to their own record.
constexpr char LETTRES[] = {'F', 'A', 'B', 'Z', 'K', 'C'};

// Values the parameter editor can store, slot by slot.
float ValeurEditeur(int k, std::mt19937& alea) {
  // Picks one of the listed values with equal chance.
  auto parmi = [&](std::initializer_list<float> v) {
    return *(v.begin() + std::uniform_int_distribution<int>(0, static_cast<int>(v.size()) - 1)(alea));
  };
  if (k == 2) return parmi({0, 0.5f});
  if (k == 5) return parmi({0, 0.5f, 1, 2});
  if (k >= 9 && k <= 11) return parmi({-1, -0.5f, 0});
  if (k >= 12 && k <= 14) return parmi({0, 1, 2, 3, 4});
  // The six FitDe slots take whole values from -4 to 4.
  if (k >= 17 && k <= 22) return static_cast<float>(std::uniform_int_distribution<int>(-4, 4)(alea));
  if (k >= 23) return parmi({-1, -0.5f, 0});
  return parmi({0, 0.5f, 1});
}

struct Proprietes : ::testing::Test {
  // Index 0 serves the fixed systems; 1 to NB_SYSTEMES_PARAMETRIQUES are the parametric records.
  TParametresSysteme P[NB_SYSTEMES_PARAMETRIQUES + 1];

  // System 1 keeps the defaults; 2 gets editor values, 3 extreme ones.
  void Parametres(std::mt19937& alea) {
    ParametresParDefaut(P);
    std::uniform_real_distribution<float> extreme(-1000, 1000);
    for (int k = 1; k <= NB_PARAMETRES; ++k) {
      Emplacement(P[2], k) = ValeurEditeur(k, alea);
      Emplacement(P[3], k) = extreme(alea);
    }
    P[2].Honneurs = alea() % 2 ? 'M' : 'Z';
    // '?' tests a non-'M' letter with extreme slots.
    P[3].Honneurs = alea() % 2 ? 'M' : '?';
  }
  // The record of the system of `lettre` (record 0, unused, for the fixed systems).
  const TParametresSysteme& De(char lettre) const {
    const int s = NumeroSysteme(lettre);
    // Any system number past the parametric ones gets record 0.
    return P[s <= NB_SYSTEMES_PARAMETRIQUES ? s : 0];
  }
};

TEST_F(Proprietes, JamaisNegatifEtRienNeLitLIndiceZero) {
  // A fixed seed makes every failure reproducible.
  std::mt19937 alea(20240613);
  for (int n = 0; n < 3000; ++n) {
    // New random and extreme records every 100 deals.
    if (n % 100 == 0) Parametres(alea);
    const tcarreword donne = DonneAleatoire(alea);
    // The same deal with rubbish in row 0 and column 0.
    tcarreword sale = donne;
    // Row 0 and column 0 of the deal get random bits. Equal results below show that
    // CalculeCouleurLongue, EvalueMain and EvalueMainAvecFit read only indices 1 to 4.
    for (int i = 0; i <= 4; ++i) sale[0][i] = static_cast<std::uint16_t>(alea());
    for (int p = 1; p <= 4; ++p) sale[p][0] = static_cast<std::uint16_t>(alea());

    for (int p = 1; p <= 4; ++p) {
      int codesSales[5], codes[5];
      CalculeCouleurLongue(sale, p, codesSales);
      CalculeCouleurLongue(donne, p, codes);
      for (int i = 1; i <= 4; ++i) ASSERT_EQ(codesSales[i], codes[i]);

      const TMain& m = donne[p];
      const TMain& mSale = sale[p];
      for (char lettre : LETTRES) {
        SCOPED_TRACE(std::string("deal ") + std::to_string(n) + " seat " + std::to_string(p) + " " + lettre);
        int PHo = -1, PHoSale = -1;
        const int PHL = EvalueMain(m, codes, PHo, lettre, De(lettre));
        // Neither result may go negative, even with slots of ±1000.
        ASSERT_GE(PHo, 0);
        ASSERT_GE(PHL, 0);
        ASSERT_EQ(EvalueMain(mSale, codesSales, PHoSale, lettre, De(lettre)), PHL);
        ASSERT_EQ(PHoSale, PHo);
        for (int atout = 1; atout <= 4; ++atout) {
          // Partner's card count in the trump suit.
          const int partenaire = Longueur[donne[Partenaire[p]][atout]];
          const int PHS = EvalueMainAvecFit(m, partenaire, lettre, codes, atout, De(lettre));
          ASSERT_GE(PHS, 0);
          ASSERT_EQ(EvalueMainAvecFit(mSale, partenaire, lettre, codesSales, atout, De(lettre)), PHS);
        }
      }
    }
  }
}

TEST_F(Proprietes, LesSystemesFixesIgnorentLeSiegeEtQuiTientLesCouleurs) {
  std::mt19937 alea(77);
  // Random ownership codes from -1 to 2, including values the evaluator may never get in play.
  std::uniform_int_distribution<int> code(-1, 2);
  for (int n = 0; n < 2000; ++n) {
    const tcarreword donne = DonneAleatoire(alea);
    const TMain& m = donne[1 + n % 4];
    for (char lettre : {'Z', 'K', 'C'}) {
      int PHo0 = 0;
      const int PHL0 = EvalueMainSystemeFixe(m, 1, PHo0, lettre);
      int fit0[5][14];
      for (int atout = 1; atout <= 4; ++atout)
        for (int partenaire = 0; partenaire + Longueur[m[atout]] <= 13; ++partenaire)
          fit0[atout][partenaire] = EvalueFitSystemeFixe(m, partenaire, lettre, atout);
      for (int p = 1; p <= 4; ++p) {
        int codes[5] = {};
        for (int i = 1; i <= 4; ++i) codes[i] = code(alea);
        int PHo = -1;
        // Fixed systems must ignore both the codes and the parameter record, so P[1] and random
        // codes reproduce the seat-1 results.
        ASSERT_EQ(EvalueMain(m, codes, PHo, lettre, P[1]), PHL0);
        ASSERT_EQ(PHo, PHo0);
        for (int atout = 1; atout <= 4; ++atout)
          for (int partenaire = 0; partenaire + Longueur[m[atout]] <= 13; ++partenaire)
            ASSERT_EQ(EvalueMainAvecFit(m, partenaire, lettre, codes, atout, P[1]), fit0[atout][partenaire]);
      }
      if (lettre == 'C') {
        ASSERT_GE(PHL0, PHo0);
      } else if (lettre == 'K') {
        ASSERT_EQ(PHo0, PointsKaplanRubens(m));
      } else {
        // For 'Z', PHo is the Petkov honour count plus a half, rounded to even.
        ASSERT_EQ(PHo0, ArrondiPair(HonneursPetkov(m) + 0.5));
      }
    }
  }
}

}  // namespace
