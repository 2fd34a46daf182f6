// The "Tricks by points" view alone, offscreen.

#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QToolTip>

#include "Courbes.h"
#include "SupportVues.h"
#include "VueCourbes.h"

namespace korvalo::test {
namespace {

const auto* const environnement = testing::AddGlobalTestEnvironment(new EnvironnementQt);

class VueCourbesTest : public VueTest {};

// Unnamed series are skipped, so only the named curves are compared.
QStringList Noms(QChartView* g) {
  QStringList r;
  for (QAbstractSeries* s : g->chart()->series())
    if (!s->name().isEmpty()) r << s->name();
  return r;
}

// By default SEF and Zar are drawn. Systemes is indexed by system number, 1 to 6, so unticking 4
// and ticking 6 swaps Zar for C-G in both charts.
TEST_F(VueCourbesTest, UneCourbeParSystemeCocheEtLaPartSuitN) {
  const auto r = ResultatDeTest();
  TVueCourbes vue;
  vue.Montre(r);
  EXPECT_EQ(Noms(vue.GraphiqueMoyennes), (QStringList{"SEF", "Zar"}));
  vue.Systemes[4]->setChecked(false);
  vue.Systemes[6]->setChecked(true);
  EXPECT_EQ(Noms(vue.GraphiqueMoyennes), (QStringList{"SEF", "C-G"}));
  EXPECT_EQ(Noms(vue.GraphiquePart), (QStringList{"SEF", "C-G"}));
  // The share curve is the library's, for the n chosen.
  vue.Variante->setCurrentIndex(0);
  // For variant index 0 and a threshold of 7, each point's height must be the library's share in
  // percent: 100 × AuMoins / n.
  vue.AuMoins->setValue(7);
  const auto parts = PartAuMoinsParPoints(r->Passe.Observations, 1, 1, 7);
  auto* serie = qobject_cast<QLineSeries*>(vue.GraphiquePart->chart()->series().front());
  ASSERT_NE(serie, nullptr);
  ASSERT_EQ(serie->count(), static_cast<int>(parts.size()));
  for (int i = 0; i < serie->count(); ++i)
    EXPECT_DOUBLE_EQ(serie->at(i).y(), 100.0 * parts[static_cast<std::size_t>(i)].AuMoins / parts[static_cast<std::size_t>(i)].n);
  // With every system unticked, no average curve remains.
  for (int s = 1; s <= 6; ++s) vue.Systemes[s]->setChecked(false);
  EXPECT_TRUE(vue.GraphiqueMoyennes->chart()->series().isEmpty());
}

// Hovering the middle point of the SEF average curve must put its mean, with two decimals, and its
// observation count in the tooltip. The tooltip is hidden afterwards so no other test sees it.
TEST_F(VueCourbesTest, SurvolerUneCourbeMontreLesNombresEtLeCompteDObservations) {
  const auto r = ResultatDeTest();
  TVueCourbes vue;
  vue.show();
  vue.Montre(r);
  const auto points = LeveesParPoints(r->Passe.Observations, 1, 1);
  ASSERT_FALSE(points.empty());
  const TPointsLevees& p = points[points.size() / 2];
  QLineSeries* moyenne = nullptr;
  for (QAbstractSeries* serie : vue.GraphiqueMoyennes->chart()->series())
    if (serie->name() == QStringLiteral("SEF")) moyenne = qobject_cast<QLineSeries*>(serie);
  ASSERT_NE(moyenne, nullptr);
  emit moyenne->hovered(QPointF(p.Points, p.Moyenne), true);
  const QString bulle = QToolTip::text();
  EXPECT_TRUE(bulle.contains(QString::number(p.Moyenne, 'f', 2))) << bulle.toStdString();
  EXPECT_TRUE(bulle.contains(QString::number(p.n))) << bulle.toStdString();
  QToolTip::hideText();
}

}  // namespace
}  // namespace korvalo::test
