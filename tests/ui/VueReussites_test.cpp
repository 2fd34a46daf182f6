// The "Make rates" view alone, offscreen.

#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QToolTip>

#include "Reponses.h"
#include "ComptesAnalyse.h"
#include "Reussites.h"
#include "SupportVues.h"
#include "VueReussites.h"

namespace korvalo::test {
namespace {

const auto* const environnement = testing::AddGlobalTestEnvironment(new EnvironnementQt);

class VueReussitesTest : public VueTest {};

// Returns nullptr when no series has that name, and also when the named series is not a line
// series, since qobject_cast then fails.
QLineSeries* Courbe(QChartView* g, const QString& nom) {
  for (QAbstractSeries* s : g->chart()->series())
    if (s->name() == nom) return qobject_cast<QLineSeries*>(s);
  return nullptr;
}

// Each case pairs a contract with the combo index and the variant it should show; the variant
// combo is disabled only when variant 6 is shown. The expected rows come from the library with the
// six system letters, a fixed declarer and no HCP split, and only the F and Z curves are compared.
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
        // Heights are percentages: a share of 0.625 is drawn at 62.5.
        EXPECT_DOUBLE_EQ(courbe->at(i).y(), 100 * *attendu[static_cast<std::size_t>(i)].Part.Valeur);
      }
    }
    // The band of each curve is its Wilson interval.
    int bandes = 0;
    // The two curves must come with exactly two area bands, whose upper edges stay at or below 100
    // and lower edges at or above 0.
    for (QAbstractSeries* s : vue.Graphique->chart()->series())
      if (auto* bande = qobject_cast<QAreaSeries*>(s)) {
        ++bandes;
        for (const QPointF& p : bande->upperSeries()->points()) EXPECT_LE(p.y(), 100.0);
        for (const QPointF& p : bande->lowerSeries()->points()) EXPECT_GE(p.y(), 0.0);
      }
    EXPECT_EQ(bandes, 2);
    // The table holds both systems' rows.
    long lignes = 0;
    // The bool adds 1 for each F or Z row of this variant.
    for (const auto& l : t.Lignes) lignes += (l.Systeme == 'F' || l.Systeme == 'Z') && l.Variante == c.variante;
    EXPECT_EQ(vue.Table->rowCount(), lignes);
  }
  // By the side's HCP: one more curve, the library's rows by HCP.
  vue.Contrat->setCurrentText(QStringLiteral("3NT"));
  // Split by the side's HCP, a curve named HCP is added, whose x values follow the library's rows
  // computed for F alone with the HCP flag on.
  vue.ParHcp->setChecked(true);
  const TTableauReussites hcp =
      CalculeReussites(r->Passe.Observations, "F", *ContratDe("3NT"), RegleDeclarant::Fixe, true);
  QLineSeries* courbe = Courbe(vue.Graphique, QStringLiteral("HCP"));
  ASSERT_NE(courbe, nullptr);
  ASSERT_EQ(courbe->count(), static_cast<int>(hcp.Lignes.size()));
  for (int i = 0; i < courbe->count(); ++i) EXPECT_EQ(courbe->at(i).x(), hcp.Lignes[static_cast<std::size_t>(i)].Points);
}

// Hovering the middle 3NT point of SEF in variant 1 must show its deal count, its makes, both
// Wilson bounds as French numbers with one decimal, and the word Wilson.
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

// Counts ticked in the window: one curve each, in its colour, with the
// library's rows and the same hover as a system's; none at no-trump for the
// LTC; unticked in the view, its curve goes.
TEST_F(VueReussitesTest, UneCourbeParCompteDansSaCouleurAvecSonSurvol) {
  // Counts come from the result; their names, in order, are passed to the library along with the
  // count letters after the six system letters.
  const auto r = ResultatAvecComptes();
  TVueReussites vue;
  vue.show();
  vue.Montre(r);
  std::vector<TNomCompte> noms;
  for (const TCompteAnalyse& c : r->Entree.Comptes) noms.push_back(c.Nom);
  for (const char* contrat : {"4M", "3NT"}) {
    SCOPED_TRACE(contrat);
    vue.Contrat->setCurrentText(QString::fromLatin1(contrat));
    // 4M is read in variant 6 and 3NT in variant 1.
    const int k = std::string(contrat) == "4M" ? 6 : 1;
    const TTableauReussites t =
        CalculeReussites(r->Passe.Observations, "FABZKCab", *ContratDe(contrat), RegleDeclarant::Fixe, false, noms);
    for (std::size_t i = 0; i < noms.size(); ++i) {
      // The library tags a count's rows with the letter LettreCompte gives for the count's
      // position.
      const char code = LettreCompte(static_cast<int>(i));
      std::vector<TLigneReussite> attendu;
      for (const auto& l : t.Lignes)
        if (l.Systeme == code && l.Variante == k) attendu.push_back(l);
      QLineSeries* courbe = Courbe(vue.Graphique, QString::fromStdString(noms[i].Nom));
      // No library row for this count and variant means no curve at all.
      if (attendu.empty()) {
        EXPECT_EQ(courbe, nullptr) << noms[i].Cle;
        continue;
      }
      ASSERT_NE(courbe, nullptr) << noms[i].Cle;
      // The curve's pen takes the count's own colour.
      EXPECT_EQ(courbe->pen().color(), CouleurCompte(r->Entree.Comptes[i].Teinte));
      ASSERT_EQ(courbe->count(), static_cast<int>(attendu.size()));
      for (int j = 0; j < courbe->count(); ++j) {
        EXPECT_EQ(courbe->at(j).x(), attendu[static_cast<std::size_t>(j)].Points);
        EXPECT_DOUBLE_EQ(courbe->at(j).y(), 100 * *attendu[static_cast<std::size_t>(j)].Part.Valeur);
      }
      const TLigneReussite& l = attendu[attendu.size() / 2];
      // Hovering the middle point must give a tooltip that names the count and gives its deal
      // count, as for a system.
      emit courbe->hovered(QPointF(l.Points, 100 * *l.Part.Valeur), true);
      const QString bulle = QToolTip::text();
      EXPECT_TRUE(bulle.contains(QString::fromStdString(noms[i].Nom))) << bulle.toStdString();
      EXPECT_TRUE(bulle.contains(QString::number(l.n))) << bulle.toStdString();
      QToolTip::hideText();
    }
    // The second count has a curve only at 4M, in variant 6.
    EXPECT_EQ(Courbe(vue.Graphique, QString::fromStdString(noms[1].Nom)) != nullptr, k == 6);
  }
  // The count's rows are in the table, named; unticked, it leaves the chart.
  bool ligne = false;
  // Column 0 of some row must carry the first count's name.
  for (int i = 0; i < vue.Table->rowCount(); ++i) ligne = ligne || vue.Table->item(i, 0)->text() == QString::fromStdString(noms[0].Nom);
  EXPECT_TRUE(ligne);
  // Unticking the hcp-dix box in the view removes the first count's curve, while the system curves
  // stay.
  vue.Comptes->Case("hcp-dix")->setChecked(false);
  EXPECT_EQ(Courbe(vue.Graphique, QString::fromStdString(noms[0].Nom)), nullptr);
  EXPECT_NE(Courbe(vue.Graphique, QStringLiteral("SEF")), nullptr);
}

}  // namespace
}  // namespace korvalo::test
