// The record descriptions the reports and the window are made from.
#include "Enregistrements.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "FormatsAnalyse.h"

namespace korvalo {
namespace {

// Checks one description: its keys must be unique (a repeated key makes the insert return false),
// both labels must be non-empty, and the decimals must lie in 0..5.
template <class R>
void VerifieDescription(TDescription<R> d, const char* nom) {
  std::set<std::string> cles;
  for (const TColonne<R>& c : d) {
    EXPECT_TRUE(cles.insert(c.Cle).second) << nom << ": " << c.Cle << " twice";
    EXPECT_GT(std::strlen(c.Libelle.francais.c_str()), 0u) << nom << " " << c.Cle;
    EXPECT_GT(std::strlen(c.Libelle.anglais.c_str()), 0u) << nom << " " << c.Cle;
    // The French and English readings must differ, so a reading copied untranslated into both
    // languages fails.
    EXPECT_STRNE(c.Lecture.francais.c_str(), c.Lecture.anglais.c_str()) << nom << " " << c.Cle;
    EXPECT_GE(c.Decimales, 0);
    EXPECT_LE(c.Decimales, 5);
  }
}

TEST(Enregistrements, ChaqueColonneDecriteUneFois) {
  VerifieDescription(DescriptionPrecision(), "precision");
  VerifieDescription(DescriptionPairesPrecision(), "pairs");
  VerifieDescription(DescriptionSeuils(), "thresholds");
  VerifieDescription(DescriptionPairesSeuils(), "threshold pairs");
  VerifieDescription(DescriptionCourbes(), "curves");
  VerifieDescription(DescriptionPlancher(), "floor");
  // Asking for a key that no column has throws std::out_of_range.
  EXPECT_THROW(Colonne(DescriptionPrecision(), "nope"), std::out_of_range);
}

// The two ends of an interval name how it is made: the normal approximation
// over per-deal sums everywhere, except the floor (its pairs resampled) and
// the make rates (Wilson, over observations).
template <class R>
void VerifieMethode(TDescription<R> d, const char* anglais, const char* francais) {
  for (const TColonne<R>& c : d) {
    const std::string cle = c.Cle;
    // Only interval bounds, whose keys end in _lo or _hi, are checked. The reading in each
    // language must contain the method's name in that language.
    if (!cle.ends_with("_lo") && !cle.ends_with("_hi")) continue;
    EXPECT_NE(std::string(c.Lecture.anglais.c_str()).find(anglais), std::string::npos) << cle;
    EXPECT_NE(std::string(c.Lecture.francais.c_str()).find(francais), std::string::npos) << cle;
  }
}

TEST(Enregistrements, LesIntervallesDisentLeurMethode) {
  VerifieMethode(DescriptionPrecision(), "delta method", "méthode delta");
  VerifieMethode(DescriptionPairesPrecision(), "delta method", "méthode delta");
  VerifieMethode(DescriptionSeuils(), "delta method", "méthode delta");
  VerifieMethode(DescriptionPairesSeuils(), "delta method", "méthode delta");
  VerifieMethode(DescriptionPlancher(), "bootstrap", "bootstrap");
  VerifieMethode(DescriptionReussites(), "Wilson", "Wilson");
}

// Undefined cells: empty in CSV, null in JSON, "-" in text; texts escaped
// once for JSON.
TEST(Enregistrements, CellulesDansLesTroisFormats) {
  TPairePrecision p;
  p.SystemeA = 'Z';
  p.SystemeB = 'C';
  p.Variante = 6;
  // Only the value is set, so the bounds and the verdict stay undefined. With 10 decimals, -1e-11
  // prints as 0.0000000000 with no minus sign.
  p.Difference.Valeur = -0.00000000001;  // rounds to zero: no sign
  EXPECT_EQ(EnTeteCsv(DescriptionPairesPrecision()), "system_a,system_b,variant,d_rmse,d_rmse_lo,d_rmse_hi,verdict");
  EXPECT_EQ(LigneCsv(DescriptionPairesPrecision(), p), "Z,C,6,0.0000000000,,,");
  EXPECT_EQ(ObjetJson(DescriptionPairesPrecision(), p),
            "{\"system_a\": \"Z\", \"system_b\": \"C\", \"variant\": 6, \"d_rmse\": 0.0000000000, \"d_rmse_lo\": null, "
            "\"d_rmse_hi\": null, \"verdict\": null}");
  // Setting the verdict and the upper bound fills those two cells, while the lower bound's cell
  // stays empty between its commas.
  p.Verdict = "better";
  p.Difference.Haut = 1.5;
  EXPECT_EQ(LigneCsv(DescriptionPairesPrecision(), p), "Z,C,6,0.0000000000,,1.5000000000,better");
  const TColonne<TPairePrecision>& bas = Colonne(DescriptionPairesPrecision(), "d_rmse_lo");
  // In text form, the undefined lower bound is written "-".
  EXPECT_EQ(ValeurTexte(bas.Valeur(p), bas.Decimales), "-");
  // With 4 decimals, 2/3 rounds to 0.6667.
  EXPECT_EQ(ValeurTexte(TValeurColonne(2.0 / 3), 4), "0.6667");
  EXPECT_EQ(ValeurJson(TValeurColonne(std::string("a\"b\\c\x1f\xc3\xa9"))), "\"a\\\"b\\\\c\\u001f\xc3\xa9\"");
  // Infinity has no JSON number, so it is written as null.
  EXPECT_EQ(ValeurJson(TValeurColonne(1.0 / 0.0)), "null");
}

TEST(Enregistrements, DocumentJson) {
  // The identity comes first, then each named array in the given order. Rows are indented four
  // spaces, with a comma after every row but the last. An empty array gives "[" followed by "]".
  EXPECT_EQ(DocumentJson("{}", {{"rows", {"{\"a\": 1}", "{\"a\": 2}"}}, {"pairs", {}}}),
            (std::vector<std::string>{"{", "  \"identity\": {},", "  \"rows\": [", "    {\"a\": 1},", "    {\"a\": 2}",
                                      "  ],", "  \"pairs\": [", "  ]", "}"}));
}

}  // namespace
}  // namespace korvalo
