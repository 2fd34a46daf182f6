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

// With counts: a count is chosen like a system, the points of the other
// counts of that variant are columns of their own (not the LTC's at
// no-trump), and a sorted table still draws the deal of the row chosen.
TEST_F(VueDonnesTest, UnCompteChoisiEtLesPointsDesComptesEnColonnes) {
  const auto r = ResultatAvecComptes();
  TVueDonnes vue;
  vue.FaitLangue(Idiome::Anglais);
  vue.Montre(r);
  ASSERT_EQ(vue.Systeme->count(), 8);
  EXPECT_EQ(vue.Systeme->itemText(6), QStringLiteral("HCP with tens"));
  EXPECT_EQ(vue.Systeme->itemText(7), QStringLiteral("Losing Trick Count"));
  const QStringList description = {"Deal", "Side", "Points", "Prediction", "Tricks", "Error"};
  const struct {
    int systeme, variante;
    QStringList comptes;  // the count columns after the description's
    int colonne;          // the column of the points listed
  } cas[] = {{0, 1, {"HCP with tens"}, 1},
             {0, 6, {"HCP with tens", "Losing Trick Count"}, 1},
             {6, 6, {"Losing Trick Count"}, 7},
             {7, 4, {"HCP with tens"}, 8}};
  for (const auto& c : cas) {
    SCOPED_TRACE(std::to_string(c.systeme) + " variant " + std::to_string(c.variante));
    vue.Systeme->setCurrentIndex(c.systeme);
    vue.Variante->setCurrentIndex(c.variante - 1);
    EXPECT_EQ(Entetes(vue.Table), description + c.comptes);
    const auto erreurs = PlusGrandesErreurs(r->Passe.Observations, c.colonne, c.variante, 50);
    ASSERT_EQ(vue.Table->rowCount(), static_cast<int>(erreurs.size()));
    for (int i = 0; i < vue.Table->rowCount(); ++i) {
      const TObservation& o = erreurs[static_cast<std::size_t>(i)].Observation;
      EXPECT_EQ(vue.Table->item(i, 0)->text().toInt(), o.Donne);
      EXPECT_EQ(vue.Table->item(i, 2)->text().toInt(), o.Points[c.colonne - 1]);
      for (int j = 0; j < c.comptes.size(); ++j) {
        const int compte = c.comptes[j] == QStringLiteral("HCP with tens") ? 7 : 8;
        EXPECT_EQ(vue.Table->item(i, 6 + j)->text().toInt(), o.Points[compte - 1]);
      }
    }
  }
  // The LTC has no no-trump observation: nothing to list.
  vue.Systeme->setCurrentIndex(7);
  vue.Variante->setCurrentIndex(0);
  EXPECT_EQ(vue.Table->rowCount(), 0);
  EXPECT_EQ(vue.Reponse->text(), QStringLiteral("No observation."));

  // Sorted by error, the row chosen still draws its own deal, in the count's points.
  vue.Systeme->setCurrentIndex(6);
  vue.Variante->setCurrentIndex(5);
  vue.Table->sortItems(5, Qt::AscendingOrder);
  for (const int rang : {0, 17, 49}) {
    vue.Table->selectRow(rang);
    const int donne = vue.Table->item(rang, 0)->text().toInt();
    EXPECT_EQ(vue.Diagramme->Contenu().Numero, donne);
    EXPECT_EQ(vue.Diagramme->Contenu().NomSysteme, QStringLiteral("HCP with tens"));
    EXPECT_TRUE(vue.Diagramme->Contenu().Observation.contains(vue.Table->item(rang, 5)->text()))
        << vue.Diagramme->Contenu().Observation.toStdString();
  }
  EXPECT_LE(vue.Table->item(0, 5)->data(Qt::UserRole).toDouble(), vue.Table->item(49, 5)->data(Qt::UserRole).toDouble());
  // The LTC's diagram counts losers.
  vue.Systeme->setCurrentIndex(7);
  vue.Table->selectRow(3);
  EXPECT_EQ(vue.Diagramme->Contenu().Unite, QStringLiteral("losers"));
}

}  // namespace
}  // namespace korvalo::test
