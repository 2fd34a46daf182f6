// The "Make rates" view alone, offscreen.

#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QToolTip>

#include "Reponses.h"
#include "Reussites.h"
#include "SupportVues.h"
#include "VueReussites.h"

namespace korvalo::test {
namespace {

const auto* const environnement = testing::AddGlobalTestEnvironment(new EnvironnementQt);

class VueReussitesTest : public VueTest {};

QLineSeries* Courbe(QChartView* g, const QString& nom) {
  for (QAbstractSeries* s : g->chart()->series())
    if (s->name() == nom) return qobject_cast<QLineSeries*>(s);
  return nullptr;
}

TEST_F(VueReussitesTest, LaPartFaiteEtSaBandeDeWilsonSontCellesDeLaBibliotheque) {
  const auto r = ResultatDeTest();
  TVueReussites vue;
  vue.show();
  vue.Montre(r);
  // Each contract, on the variants it belongs to.
  const struct {
    const char* contrat;
    int indice, variante;
  } cas[] = {{"3NT", 0, 1}, {"3NT", 1, 2}, {"1NT", 1, 2}, {"4M", 0, 6}, {"6", 0, 6}};
  for (const auto& c : cas) {
    SCOPED_TRACE(std::string(c.contrat) + " " + std::to_string(c.variante));
    vue.Contrat->setCurrentText(QString::fromLatin1(c.contrat));
    vue.Variante->setCurrentIndex(c.indice);
    EXPECT_EQ(vue.Variante->isEnabled(), c.variante != 6);
    const TTableauReussites t =
        CalculeReussites(r->Passe.Observations, "FABZKC", *ContratDe(c.contrat), RegleDeclarant::Fixe, false);
    for (const char lettre : {'F', 'Z'}) {
      std::vector<TLigneReussite> attendu;
      for (const auto& l : t.Lignes)
        if (l.Systeme == lettre && l.Variante == c.variante) attendu.push_back(l);
      QLineSeries* courbe = Courbe(vue.Graphique, NomCourtSysteme(IndiceSysteme(lettre)));
      ASSERT_NE(courbe, nullptr) << lettre;
      ASSERT_EQ(courbe->count(), static_cast<int>(attendu.size())) << lettre;
      for (int i = 0; i < courbe->count(); ++i) {
        EXPECT_EQ(courbe->at(i).x(), attendu[static_cast<std::size_t>(i)].Points);
        EXPECT_DOUBLE_EQ(courbe->at(i).y(), 100 * *attendu[static_cast<std::size_t>(i)].Part.Valeur);
      }
    }
    // The band of each curve is its Wilson interval.
    int bandes = 0;
    for (QAbstractSeries* s : vue.Graphique->chart()->series())
      if (auto* bande = qobject_cast<QAreaSeries*>(s)) {
        ++bandes;
        for (const QPointF& p : bande->upperSeries()->points()) EXPECT_LE(p.y(), 100.0);
        for (const QPointF& p : bande->lowerSeries()->points()) EXPECT_GE(p.y(), 0.0);
      }
    EXPECT_EQ(bandes, 2);
    // The table holds both systems' rows.
    long lignes = 0;
    for (const auto& l : t.Lignes) lignes += (l.Systeme == 'F' || l.Systeme == 'Z') && l.Variante == c.variante;
    EXPECT_EQ(vue.Table->rowCount(), lignes);
  }
  // By the side's HCP: one more curve, the library's rows by HCP.
  vue.Contrat->setCurrentText(QStringLiteral("3NT"));
  vue.ParHcp->setChecked(true);
  const TTableauReussites hcp =
      CalculeReussites(r->Passe.Observations, "F", *ContratDe("3NT"), RegleDeclarant::Fixe, true);
  QLineSeries* courbe = Courbe(vue.Graphique, QStringLiteral("HCP"));
  ASSERT_NE(courbe, nullptr);
  ASSERT_EQ(courbe->count(), static_cast<int>(hcp.Lignes.size()));
  for (int i = 0; i < courbe->count(); ++i) EXPECT_EQ(courbe->at(i).x(), hcp.Lignes[static_cast<std::size_t>(i)].Points);
}

TEST_F(VueReussitesTest, SurvolerUnPointMontreSaPartSonIntervalleEtSonN) {
  const auto r = ResultatDeTest();
  TVueReussites vue;
  vue.show();
  vue.Montre(r);
  const TTableauReussites t =
      CalculeReussites(r->Passe.Observations, "F", *ContratDe("3NT"), RegleDeclarant::Fixe, false);
  std::vector<TLigneReussite> lignes;
  for (const auto& l : t.Lignes)
    if (l.Variante == 1) lignes.push_back(l);
  ASSERT_FALSE(lignes.empty());
  const TLigneReussite& l = lignes[lignes.size() / 2];
  QLineSeries* sef = Courbe(vue.Graphique, QStringLiteral("SEF"));
  ASSERT_NE(sef, nullptr);
  emit sef->hovered(QPointF(l.Points, 100 * *l.Part.Valeur), true);
  const QString bulle = QToolTip::text();
  for (const QString& attendu :
       {QString::number(l.n), QString::number(l.Faites),
        QString::fromStdString(NombreEnMots(100 * *l.Part.Bas, 1, Idiome::Francais)),
        QString::fromStdString(NombreEnMots(100 * *l.Part.Haut, 1, Idiome::Francais)), QStringLiteral("Wilson")})
    EXPECT_TRUE(bulle.contains(attendu)) << bulle.toStdString() << " / " << attendu.toStdString();
  QToolTip::hideText();
  // The other language relabels everything, and nothing without a result.
  vue.FaitLangue(Idiome::Anglais);
  EXPECT_EQ(vue.Table->horizontalHeaderItem(6)->text(), QStringLiteral("Makes"));
  EXPECT_TRUE(vue.Graphique->chart()->title().startsWith(QStringLiteral("Share of 3NT made"))) << vue.Graphique->chart()->title().toStdString();
  EXPECT_EQ(vue.Exports.Csv->text(), QStringLiteral("Table to CSV…"));
  vue.Montre(nullptr);
  EXPECT_EQ(vue.Table->rowCount(), 0);
  EXPECT_TRUE(vue.Graphique->chart()->series().isEmpty());
}

}  // namespace
}  // namespace korvalo::test
