// Every column title, chart and control of each view of the analysis window
// (and of its slice bar) explains itself in a tooltip, in each language, and
// the two languages' tooltips are not the same text.

#include <QAbstractButton>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableWidget>

#include <map>
#include <memory>

#include "BarreTranche.h"
#include "SupportVues.h"
#include "VueAjustement.h"
#include "VueClassement.h"
#include "VueCourbes.h"
#include "VueDonnes.h"
#include "VueReussites.h"
#include "VueSeuils.h"

namespace korvalo::test {
namespace {

const auto* const environnement = testing::AddGlobalTestEnvironment(new EnvironnementQt);

class BullesTest : public VueTest {};

// Each thing that must explain itself, by a name stable across languages,
// with its tooltip.
std::map<std::string, QString> Bulles(const char* nomVue, QWidget* vue) {
  std::map<std::string, QString> b;
  const std::string v = nomVue;
  for (const QTableWidget* t : vue->findChildren<QTableWidget*>())
    for (int c = 0; c < t->columnCount(); ++c) {
      const QTableWidgetItem* titre = t->horizontalHeaderItem(c);
      b[v + " " + t->objectName().toStdString() + " column " + std::to_string(c)] = titre ? titre->toolTip() : QString();
    }
  for (const QChartView* g : vue->findChildren<QChartView*>()) b[v + " chart " + g->objectName().toStdString()] = g->toolTip();
  int i = 0;
  for (QWidget* w : vue->findChildren<QWidget*>()) {
    if (!qobject_cast<QComboBox*>(w) && !qobject_cast<QSpinBox*>(w) && !qobject_cast<QLineEdit*>(w) &&
        !qobject_cast<QCheckBox*>(w))
      continue;
    // The line edit inside a spin box or combo box is theirs.
    if (qobject_cast<QLineEdit*>(w) && (qobject_cast<QSpinBox*>(w->parentWidget()) || qobject_cast<QComboBox*>(w->parentWidget())))
      continue;
    b[v + " control " + std::to_string(i++) + " " + w->metaObject()->className() + " " + w->objectName().toStdString()] =
        w->toolTip();
  }
  return b;
}

// The six views and the slice bar in one language, showing the test result.
struct Vues {
  TVueClassement classement;
  TVueCourbes courbes;
  TVueSeuils seuils;
  TVueReussites reussites;
  TVueDonnes donnes;
  TVueAjustement ajustement;
  TBarreTranche barre;

  explicit Vues(Idiome langue) {
    classement.FaitLangue(langue);
    courbes.FaitLangue(langue);
    seuils.FaitLangue(langue);
    reussites.FaitLangue(langue);
    donnes.FaitLangue(langue);
    ajustement.FaitLangue(langue);
    barre.FaitLangue(langue);
    const auto r = ResultatDeTest();
    classement.Montre(r);
    courbes.Montre(r);
    seuils.Montre(r);
    reussites.Montre(r);
    donnes.Montre(r);
    ajustement.MontreDonnes(std::shared_ptr<const std::vector<TDonneReference>>(r, &r->Passe.Donnes));
  }

  std::vector<std::pair<const char*, QWidget*>> Toutes() {
    return {{"scoreboard", &classement}, {"curves", &courbes}, {"thresholds", &seuils}, {"makes", &reussites},
            {"deals", &donnes},          {"fit", &ajustement}, {"slice bar", &barre}};
  }
};

TEST_F(BullesTest, ChaqueColonneGraphiqueEtChoixSExpliqueDansLesDeuxLangues) {
  std::map<std::string, QString> parLangue[2];
  for (int l = 0; l < 2; ++l) {
    const Idiome langue = l == 0 ? Idiome::Francais : Idiome::Anglais;
    Vues vues(langue);
    for (const auto& [nom, vue] : vues.Toutes()) parLangue[l].merge(Bulles(nom, vue));
  }
  ASSERT_EQ(parLangue[0].size(), parLangue[1].size());
  EXPECT_GT(parLangue[0].size(), 60u);
  for (const auto& [quoi, francais] : parLangue[0]) {
    const QString anglais = parLangue[1][quoi];
    EXPECT_FALSE(francais.trimmed().isEmpty()) << quoi << ": no tooltip in French";
    EXPECT_FALSE(anglais.trimmed().isEmpty()) << quoi << ": no tooltip in English";
    if (!francais.trimmed().isEmpty()) {
      EXPECT_NE(francais, anglais) << quoi << ": the same text in both languages";
    }
  }
}

// Every table of every view keeps its first column (what the row is) in view
// while it scrolls sideways, as the window's narrow sizes make it do.
TEST_F(BullesTest, ChaqueTableGardeSaPremiereColonneEnVue) {
  Vues vues(Idiome::Anglais);
  int tables = 0;
  for (const auto& [nom, vue] : vues.Toutes())
    for (QTableWidget* t : vue->findChildren<QTableWidget*>()) {
      ++tables;
      EXPECT_NE(t->findChild<QTableView*>(t->objectName() + QStringLiteral("Figee"), Qt::FindDirectChildrenOnly),
                nullptr)
          << nom << " " << t->objectName().toStdString() << ": its first column scrolls away";
    }
  EXPECT_GE(tables, 8);
}

}  // namespace
}  // namespace korvalo::test
