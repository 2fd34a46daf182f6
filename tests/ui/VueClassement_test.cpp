// The Scoreboard view alone, offscreen, fed a result made from the test deals.

#include <QChart>
#include <QChartView>

#include "Precision.h"
#include "Reponses.h"
#include "SupportVues.h"
#include "VueClassement.h"

namespace korvalo::test {
namespace {

const auto* const environnement = testing::AddGlobalTestEnvironment(new EnvironnementQt);

class VueClassementTest : public VueTest {};

// For variants 1, 2 and 6, the table is sorted by column 3 descending, the RMSE column, and each
// library row is found by its system wherever the sort put it. Each of the 12 measure columns
// holds the library's number in its UserRole data, or empty text where the library has no value.
TEST_F(VueClassementTest, LesNombresDeLaBibliothequeQuelQueSoitLeTri) {
  const auto r = ResultatDeTest();
  TVueClassement vue;
  vue.Montre(r);
  for (int k : {1, 2, 6}) {
    SCOPED_TRACE(k);
    vue.Variante->setCurrentIndex(k - 1);
    vue.Table->sortItems(3, Qt::DescendingOrder);
    ASSERT_EQ(vue.Table->rowCount(), 6);
    for (const auto& l : r->Precision.Lignes) {
      if (l.Variante != k) continue;
      const int rang = RangSysteme(vue.Table, IndiceSysteme(l.Systeme));
      ASSERT_GE(rang, 0) << l.Systeme;
      const std::optional<double> valeurs[] = {static_cast<double>(l.n), l.Biais, l.Rmse.Valeur, l.Rmse.Bas,
                                               l.Rmse.Haut, l.Mae.Valeur, l.R2, l.r.Valeur, l.Exact.Valeur,
                                               l.Within1.Valeur, l.b, l.Explique};
      for (int c = 0; c < 12; ++c) {
        const QTableWidgetItem* item = vue.Table->item(rang, c + 1);
        if (valeurs[c]) EXPECT_EQ(item->data(Qt::UserRole).toDouble(), *valeurs[c]) << l.Systeme << c;
        else EXPECT_TRUE(item->text().isEmpty()) << l.Systeme << c;
      }
    }
    // Adjacent rows must not increase in column 3, which shows the sort compares the numbers and
    // not the displayed text.
    for (int i = 1; i < 6; ++i)
      EXPECT_GE(vue.Table->item(i - 1, 3)->data(Qt::UserRole).toDouble(),
                vue.Table->item(i, 3)->data(Qt::UserRole).toDouble());
    // 15 rows: one per pair of the 6 systems, 6 × 5 / 2.
    EXPECT_EQ(vue.TablePaires->rowCount(), 15);
    // The answer first, and the rows of the best group marked.
    EXPECT_EQ(vue.Reponse->text().toStdString(), ReponseClassement(r->Precision, k, Idiome::Francais));
    const auto groupes = GroupesPrecision(r->Precision, k);
    ASSERT_GT(groupes.size(), 1u);
    // A system's RMSE cell is bold exactly when the system belongs to the first group the library
    // returns.
    for (int s = 1; s <= 6; ++s)
      EXPECT_EQ(vue.Table->item(RangSysteme(vue.Table, s), 3)->font().bold(),
                std::ranges::count(groupes.front().Systemes, s) > 0) << s;
    // One bar per system, named by it.
    QStringList barres;
    // Only area series are counted as bars, in system order.
    for (QAbstractSeries* s : vue.Graphique->chart()->series())
      if (s->type() == QAbstractSeries::SeriesTypeArea) barres << s->name();
    EXPECT_EQ(barres, (QStringList{"SEF", "P-A", "P-B", "Zar", "K-R", "C-G"}));
  }
}

// Showing nullptr after a result empties both tables and the chart; the language switch renames
// the headers and the export actions.
TEST_F(VueClassementTest, SansResultatRienEtLaLangueRenommeLesColonnes) {
  TVueClassement vue;
  vue.Montre(ResultatDeTest());
  vue.Montre(nullptr);
  EXPECT_EQ(vue.Table->rowCount(), 0);
  EXPECT_EQ(vue.TablePaires->rowCount(), 0);
  EXPECT_TRUE(vue.Graphique->chart()->series().isEmpty());
  EXPECT_EQ(Entetes(vue.Table)[0], "Système");
  vue.FaitLangue(Idiome::Anglais);
  EXPECT_EQ(Entetes(vue.Table)[0], "System");
  EXPECT_EQ(vue.Exports.Csv->text(), "Table to CSV…");
}

}  // namespace
}  // namespace korvalo::test
