#include "Bilingue.h"

#include <gtest/gtest.h>

#include <string>

#include "Textes.h"
#include "TextesAjustement.h"
#include "TextesAnalyse.h"
#include "TextesFenetreAnalyse.h"

namespace korvalo {
namespace {

TEST(Bilingue, TraduitSuitLaLangue) {
  constexpr Bilingue retour{.francais = "Retour", .anglais = "Return"};
  static_assert(Traduit(retour, Idiome::Anglais)[0] == 'R' && Traduit(retour, Idiome::Francais)[1] == 'e');
  EXPECT_STREQ(Traduit(retour, Idiome::Anglais), "Return");
  EXPECT_STREQ(Traduit(retour, Idiome::Francais), "Retour");
}

// Every text of the report, fit and analysis-window tables is written in
// both languages: a text left empty on one side is an unfinished row.
TEST(Bilingue, ChaqueTexteDesTablesDansLesDeuxLangues) {
  for (const Idiome langue : {Idiome::Francais, Idiome::Anglais}) {
    const int l = static_cast<int>(langue);
    for (int i = 0; i < static_cast<int>(TexteAnalyse::Nombre); ++i)
      EXPECT_STRNE(TexteDAnalyse(static_cast<TexteAnalyse>(i), langue), "") << "TexteAnalyse " << i << " [" << l << "]";
    for (int i = 0; i < static_cast<int>(TexteAjustement::Nombre); ++i)
      EXPECT_STRNE(TexteDAjustement(static_cast<TexteAjustement>(i), langue), "")
          << "TexteAjustement " << i << " [" << l << "]";
    for (int i = 0; i < static_cast<int>(TA::NB); ++i)
      EXPECT_NE(TexteFenetre(static_cast<TA>(i), langue), "") << "TA " << i << " [" << l << "]";
  }
}

TEST(Bilingue, InsereChaqueValeurUneFois) {
  struct Cas {
    const char* modele;
    const char* attendu;
  };
  const Cas cas[] = {
      {"Le document %1 est introuvable.", "Le document a.pdf est introuvable."},
      {"%2 puis %1", "%1 puis a.pdf"},  // a value holding %1 is not read again
      {"%3 reste", "%3 reste"},         // no third value
      {"95 % ; %0 ; 100%", "95 % ; %0 ; 100%"},
  };
  for (const Cas& c : cas) EXPECT_EQ(Insere(c.modele, {"a.pdf", "%1"}), c.attendu) << c.modele;
}

}  // namespace
}  // namespace korvalo
