// The plain-words answers, from small hand-made tables: who is named, who is
// named together, the verdict, the numbers in the language's form.

#include <gtest/gtest.h>

#include "Reponses.h"
#include "Textes.h"

namespace korvalo::test {
namespace {

// Each test starts in English. Some tests switch langue between calls, and every later expectation
// reads the new value, so a test that goes back to English must set Anglais again.
class ReponsesTest : public testing::Test {
 protected:
  Idiome langue = Idiome::Anglais;  // of the answers asked for
};

// Builds a precision row with n fixed at 1000. Only the RMSE value is set; its bounds stay unset.
TLignePrecision Ligne(char s, int k, double rmse) {
  TLignePrecision l;
  l.Systeme = s;
  l.Variante = k;
  l.n = 1000;
  l.Rmse.Valeur = rmse;
  return l;
}

// Difference is filled as {value, lower, upper}. The verdict strings these tests use are "better",
// "worse" and "none".
TPairePrecision Paire(char a, char b, int k, double d, double bas, double haut, const char* verdict) {
  TPairePrecision p;
  p.SystemeA = a;
  p.SystemeB = b;
  p.Variante = k;
  p.Difference = {d, bas, haut};
  p.Verdict = verdict;
  return p;
}

// SEF, P-A and P-B identical; C-G best, Zar second; the pairs as the library
// orders them (F A B Z K C).
TTableauPrecision Tableau(const char* verdictZarCg) {
  // All six rows are variant 6. F, A and B share 1.0833, so three of the six systems tie.
  TTableauPrecision t;
  for (auto [s, r] : std::initializer_list<std::pair<char, double>>{
           {'F', 1.0833}, {'A', 1.0833}, {'B', 1.0833}, {'Z', 0.9950}, {'K', 1.0506}, {'C', 0.9652}})
    t.Lignes.push_back(Ligne(s, 6, r));
  // The loop takes every pair with i < j, which gives 15 pairs, and A always comes before B in
  // FABZKC.
  const std::string ordre = "FABZKC";
  for (std::size_t i = 0; i < ordre.size(); ++i)
    for (std::size_t j = i + 1; j < ordre.size(); ++j) {
      const char a = ordre[i], b = ordre[j];
      double ra = 0, rb = 0;
      for (const auto& l : t.Lignes) {
        if (l.Systeme == a) ra = *l.Rmse.Valeur;
        if (l.Systeme == b) rb = *l.Rmse.Valeur;
      }
      // A negative d means A has the smaller error, hence "better". For Z–C, 0.9950 − 0.9652 =
      // 0.0298, so that pair would be "worse"; only this pair takes the verdict passed in. Every
      // nonzero |d| here is at least 0.0298, so the ±0.002 interval never contains zero.
      const double d = ra - rb;
      // Equal RMSEs (any two of F, A, B) give a zero-width interval at 0 with "none".
      if (d == 0) t.Paires.push_back(Paire(a, b, 6, 0, 0, 0, "none"));
      else if (a == 'Z' && b == 'C') t.Paires.push_back(Paire(a, b, 6, d, d - 0.002, d + 0.002, verdictZarCg));
      else t.Paires.push_back(Paire(a, b, 6, d, d - 0.002, d + 0.002, d < 0 ? "better" : "worse"));
    }
  return t;
}

// Charles-Gigault's 0.9652 prints as 0.97, and the 0.0298 margin prints as 0.03. Zar is named
// second because its 0.9950 is the next-lowest error. The French answer writes the decimals with a
// comma.
TEST_F(ReponsesTest, LeClassementNommeLeMeilleurEtLeSecondAvecLeVerdict) {
  const TTableauPrecision t = Tableau("worse");
  EXPECT_EQ(ReponseClassement(t, 6, langue),
            "Charles-Gigault predicts suit-contract tricks (PS_Total) best: a typical error of 0.97 tricks, clearly "
            "better than Zar (by 0.03 tricks, beyond chance).");
  langue = Idiome::Francais;
  EXPECT_EQ(ReponseClassement(t, 6, langue),
            "Charles-Gigault prévoit le mieux les levées à l'atout (PS_Total) : une erreur typique de 0,97 levée, "
            "nettement mieux que Zar (de 0,03 levée, au-delà du hasard).");
  // Within chance: said so.
  langue = Idiome::Anglais;
  // The same numbers with a "none" verdict on the Z–C pair switch the answer to the within-chance
  // wording.
  EXPECT_EQ(ReponseClassement(Tableau("none"), 6, langue),
            "Charles-Gigault predicts suit-contract tricks (PS_Total) best, with a typical error of 0.97 tricks, but "
            "Zar does as well within chance (only 0.03 tricks more).");
}

// There are four groups because F, A and B share one RMSE. The groups run from lowest error: C
// (index 6), Z, K, then F/A/B (indices 1, 2, 3).
TEST_F(ReponsesTest, LesSystemesAuxPointsIdentiquesSontNommesEnsemble) {
  const auto g = GroupesPrecision(Tableau("worse"), 6);
  ASSERT_EQ(g.size(), 4u);
  EXPECT_EQ(g[0].Systemes, (std::vector<int>{6}));
  EXPECT_EQ(g[3].Systemes, (std::vector<int>{1, 2, 3}));
  // Only the three identical counts and Zar: they lead together.
  TTableauPrecision t = Tableau("worse");
  // Once C and K are dropped, and F, A and B are lowered to 0.90, the three tied systems lead and
  // Zar is the runner-up.
  std::erase_if(t.Lignes, [](const TLignePrecision& l) { return l.Systeme == 'C' || l.Systeme == 'K'; });
  for (auto& l : t.Lignes)
    if (l.Systeme != 'Z') l.Rmse.Valeur = 0.9;
  for (auto& p : t.Paires)
    if (p.SystemeB == 'Z') p = Paire(p.SystemeA, 'Z', 6, -0.0951, -0.0971, -0.0931, "better");
  EXPECT_EQ(ReponseClassement(t, 6, langue),
            "SEF, Personnel A and Personnel B predict suit-contract tricks (PS_Total) best: a typical error of 0.90 "
            "tricks, clearly better than Zar (by 0.09 tricks, beyond chance).");
  // No observation of the variant.
  EXPECT_EQ(ReponseClassement(t, 2, langue), "No observation of this variant in these deals.");
}

// The row is question 0, variant 1. X* is used for both objectives and vcf for both V and Vcf.
// VTpp defaults to 25.1, and a test can lower it per row.
TLigneSeuil Seuil(char s, std::optional<int> x, double vcf, double efficacite) {
  TLigneSeuil l;
  l.Systeme = s;
  l.Question = 0;
  l.Variante = 1;
  l.n = 1000;
  l.XEtoile = x;
  l.XEtoileTpp = x;
  l.V = vcf;
  l.Vcf.Valeur = vcf;
  l.VTpp = 25.1;
  l.Efficacite = efficacite;
  return l;
}

// F and A tie at Vcf 0.570, so both are named, while Z's 0.566 is not. Efficacite 0.513 prints as
// 51 %. With the last flag false, the answer quotes the points value VTpp instead of IMPs.
TEST_F(ReponsesTest, LesSeuilsDisentDOuDemanderEtCeQueCelaRapporte) {
  TTableauSeuils s;
  s.Lignes = {Seuil('F', 25, 0.570, 0.513), Seuil('A', 25, 0.570, 0.513), Seuil('Z', 25, 0.566, 0.510),
              Seuil('K', 26, 0.511, 0.459)};
  // Z and K are lowered below 25.1 so that F and A also lead on points.
  s.Lignes[2].VTpp = 24.9;
  s.Lignes[3].VTpp = 23.2;
  EXPECT_EQ(ReponseSeuils(s, 0, 1, false, true, langue),
            "Bid 3NT rather than 1NT from 25 points (SEF and Personnel A, not vulnerable): +0.57 IMP per deal, "
            "51 % of what knowing the tricks would win.");
  // Indices 1 and 2 are F and A, the two rows tied at the top.
  EXPECT_EQ(MeilleursSeuils(s, 0, 1, false, true), (std::vector<int>{1, 2}));
  EXPECT_EQ(ReponseSeuils(s, 0, 1, false, false, langue),
            "Bid 3NT rather than 1NT from 25 points (SEF and Personnel A, not vulnerable): +25.1 points per deal.");
  // X* = 51: never.
  for (auto& l : s.Lignes) l.XEtoile = 51;
  // X* = 51 reads as "never". rfind(…, 0) == 0 checks only the prefix.
  EXPECT_EQ(ReponseSeuils(s, 0, 1, false, true, langue).rfind("Never bid 3NT rather than 1NT (SEF and Personnel A", 0), 0u);
  // With the fourth flag true, no row here matches, and the answer says there is no observation.
  EXPECT_EQ(ReponseSeuils(s, 0, 1, true, true, langue), "No observation for this question in these deals.");
}

// Counts beside the systems: ranked, grouped and named (in the language of
// the answer) as the systems are.
TEST_F(ReponsesTest, LesComptesSontJugesEtNommesCommeLesSystemes) {
  const TNomCompte dix{"hcp-dix", "Points H et dix", "HCP with tens", true};
  const TNomCompte ltc{"ltc", "Perdantes (LTC)", "Losing Trick Count", false};
  TTableauPrecision t = Tableau("worse");
  // The two count rows tie at 0.94. That is below Charles-Gigault's 0.9652, so the counts lead and
  // Charles-Gigault is the runner-up.
  TLignePrecision a = Ligne('a', 6, 0.9400), b = Ligne('b', 6, 0.9400);
  a.Compte = dix;
  b.Compte = ltc;
  t.Lignes.push_back(a);
  t.Lignes.push_back(b);
  // The "none" a–b pair ties the two counts. The "worse" pairs from every system to 'a' put the
  // counts ahead of all systems.
  TPairePrecision ab = Paire('a', 'b', 6, 0, 0, 0, "none");
  ab.CompteA = dix;
  ab.CompteB = ltc;
  t.Paires.push_back(ab);
  for (const char s : std::string("FABZKC")) {
    TPairePrecision p = Paire(s, 'a', 6, 0.1, 0.09, 0.11, "worse");
    p.CompteB = dix;
    t.Paires.push_back(p);
  }
  const auto g = GroupesPrecision(t, 6);
  // Counts are numbered after the systems, at NB_SYSTEMES + 1 and + 2, and they form the leading
  // group.
  EXPECT_EQ(g[0].Systemes, (std::vector<int>{NB_SYSTEMES + 1, NB_SYSTEMES + 2}));
  EXPECT_EQ(ReponseClassement(t, 6, langue),
            "HCP with tens and Losing Trick Count predict suit-contract tricks (PS_Total) best: a typical error of "
            "0.94 tricks, clearly better than Charles-Gigault (by 0.03 tricks, beyond chance).");
  EXPECT_EQ(ReponseClassement(t, 6, Idiome::Francais).rfind("Points H et dix et Perdantes (LTC) prévoient", 0), 0u);

  TTableauSeuils s;
  // Count 'a' at Vcf 0.590 beats F's 0.570, so it alone is best, from 24 points.
  s.Lignes = {Seuil('F', 25, 0.570, 0.513), Seuil('a', 24, 0.590, 0.530)};
  s.Lignes[1].Compte = dix;
  EXPECT_EQ(MeilleursSeuils(s, 0, 1, false, true), (std::vector<int>{NB_SYSTEMES + 1}));
  EXPECT_EQ(ReponseSeuils(s, 0, 1, false, true, langue).rfind("Bid 3NT rather than 1NT from 24 points (HCP with tens, ", 0),
            0u);
  // An index past NB_SYSTEMES takes its name from the count list in the chosen language. Index 4
  // stays Zar.
  EXPECT_EQ(NomDeColonne(NB_SYSTEMES + 1, {dix}, Idiome::Francais), "Points H et dix");
  EXPECT_EQ(NomDeColonne(4, {dix}, Idiome::Francais), "Zar");
}

// For no-trump, the whole interval lies below zero, so 0.2696 is reported as 0.27 tricks less
// error. For suits, the interval spans zero, so the answer says there is no change beyond chance.
TEST_F(ReponsesTest, LAjustementDitCeQuiChangeAuDelaDuHasard) {
  EXPECT_EQ(ReponseAjustement('B', {-0.2696, -0.2770, -0.2623}, {0.001, -0.002, 0.004}, langue),
            "On the deals the fit never saw, the fitted Personnel B gives 0.27 tricks less error at no-trump and no "
            "change beyond chance in suit contracts.");
}

}  // namespace
}  // namespace korvalo::test
