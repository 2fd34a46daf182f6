// The Thresholds view alone, offscreen.

#include <QChart>
#include <QChartView>
#include <QScatterSeries>

#include "Reponses.h"
#include "Seuils.h"
#include "SupportVues.h"
#include "VueSeuils.h"

namespace korvalo::test {
namespace {

// Registers the Qt environment with googletest, which takes ownership of it. Because this is a
// namespace-scope initialiser, the registration happens before main runs any test.
const auto* const environnement = testing::AddGlobalTestEnvironment(new EnvironnementQt);

class VueSeuilsTest : public VueTest {};

// For questions 0 and 1, each with and without vulnerability, and always on the last variant,
// checks three things against the library's own lines. Each matching line's X* shows in column 2
// and its Vcf value is kept in column 4's UserRole. The answer text equals ReponseSeuils. The
// chart has one scatter series per line that has an X*.
TEST_F(VueSeuilsTest, LesSeuilsDeLaBibliothequeEtLeurXEtoileMarque) {
  const auto r = ResultatDeTest();
  TVueSeuils vue;
  vue.Montre(r);
  for (const int q : {0, 1}) {
    for (const int vul : {0, 1}) {
      SCOPED_TRACE(std::to_string(q) + " " + std::to_string(vul));
      vue.Question->setCurrentIndex(q);
      // The combo's last entry is taken to be VariantesDe(q).back(); LaQuestionChoisitSesVariantes
      // checks that the combo lists the variants in that order.
      vue.Variante->setCurrentIndex(vue.Variante->count() - 1);
      vue.Vulnerabilite->setCurrentIndex(vul);
      const int k = VariantesDe(q).back();
      ASSERT_EQ(vue.Table->rowCount(), 6);
      int etoiles = 0;
      for (const auto& l : r->Seuils.Lignes) {
        if (l.Question != q || l.Variante != k || l.Vulnerable != (vul == 1)) continue;
        // Rows are found by system through RangSysteme rather than assumed to follow library
        // order.
        const int rang = RangSysteme(vue.Table, IndiceSysteme(l.Systeme));
        ASSERT_GE(rang, 0);
        EXPECT_EQ(vue.Table->item(rang, 2)->text(), l.XEtoile ? QString::number(*l.XEtoile) : QString());
        if (l.Vcf.Valeur) {
          EXPECT_EQ(vue.Table->item(rang, 4)->data(Qt::UserRole).toDouble(), *l.Vcf.Valeur);
        }
        if (l.XEtoile) ++etoiles;
      }
      EXPECT_EQ(vue.Reponse->text().toStdString(), ReponseSeuils(r->Seuils, q, k, vul == 1, true, Idiome::Francais));
      int marques = 0;
      for (QAbstractSeries* s : vue.Graphique->chart()->series())
        if (s->type() == QAbstractSeries::SeriesTypeScatter) ++marques;
      EXPECT_EQ(marques, etoiles);
    }
  }
}

// Choosing a question must refill Variante with exactly that question's variant names, in French
// and in order.
TEST_F(VueSeuilsTest, LaQuestionChoisitSesVariantes) {
  TVueSeuils vue;
  for (int q = 0; q < NB_QUESTIONS; ++q) {
    vue.Question->setCurrentIndex(q);
    QStringList attendu;
    for (int k : VariantesDe(q)) attendu << NomVariante(k, Idiome::Francais);
    QStringList vu;
    for (int i = 0; i < vue.Variante->count(); ++i) vu << vue.Variante->itemText(i);
    EXPECT_EQ(vu, attendu) << q;
  }
}

}  // namespace
}  // namespace korvalo::test
