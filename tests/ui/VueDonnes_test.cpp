// The Deals view alone, offscreen.

#include "Precision.h"
#include "SupportVues.h"
#include "VueDonnes.h"

namespace korvalo::test {
namespace {

const auto* const environnement = testing::AddGlobalTestEnvironment(new EnvironnementQt);

class VueDonnesTest : public VueTest {};

TEST_F(VueDonnesTest, LesPlusGrandesErreursEtLaDonneChoisieDessinee) {
  const auto r = ResultatDeTest();
  TVueDonnes vue;
  EXPECT_TRUE(vue.Diagramme->Vide());
  vue.Montre(r);
  vue.Systeme->setCurrentIndex(3);
  vue.Variante->setCurrentIndex(1);
  const auto erreurs = PlusGrandesErreurs(r->Passe.Observations, 4, 2, 50);
  ASSERT_EQ(vue.Table->rowCount(), 50);
  for (int i = 0; i < 50; ++i) {
    EXPECT_EQ(vue.Table->item(i, 0)->text().toInt(), erreurs[static_cast<std::size_t>(i)].Observation.Donne);
    EXPECT_EQ(vue.Table->item(i, 5)->data(Qt::UserRole).toDouble(), erreurs[static_cast<std::size_t>(i)].Erreur);
  }
  EXPECT_FALSE(vue.Diagramme->Vide());
  vue.Table->selectRow(7);
  EXPECT_FALSE(vue.Diagramme->Vide());
  vue.Montre(nullptr);
  EXPECT_EQ(vue.Table->rowCount(), 0);
  EXPECT_TRUE(vue.Diagramme->Vide());
}

}  // namespace
}  // namespace korvalo::test
