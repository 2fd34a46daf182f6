// Counts in the analysis window: the check boxes of the counts found, the
// refused files said with their reason, a ticked count scored in the run
// beside the systems with korvalo-cli's numbers, its colour the same in
// every view, the choice kept in the data folder.

#include <QAbstractSeries>
#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QLineSeries>
#include <QTableWidget>

#include <map>
#include <sstream>

#include "ComptesAnalyse.h"
#include "FenetreAnalyse.h"
#include "SupportFenetre.h"
#include "TextesFenetreComptes.h"
#include "support/Processus.h"

namespace korvalo::test {
namespace {

const auto* const environnement = testing::AddGlobalTestEnvironment(new EnvironnementQt);

class ComptesFenetre : public FenetreTest {
 protected:
  // The analysis window of a fresh main window on the 400 test deals.
  TFenetreAnalyse* Ouvre() {
    InstalleReference();
    TForm1* f = CreeFenetre();
    return OuvreFenetreAnalyse(f, Idiome::Francais);
  }
  static void Calcule(TFenetreAnalyse* a) {
    a->Lance();
    a->Execution().Attend();
    ASSERT_NE(a->Resultat(), nullptr);
  }
  // The row of a table whose first column shows `nom`.
  static int Rang(const QTableWidget* t, const QString& nom) {
    for (int i = 0; i < t->rowCount(); ++i)
      if (t->item(i, 0) && t->item(i, 0)->text() == nom) return i;
    return -1;
  }
};

// korvalo-cli's CSV rows: "system,variant" -> the fields by key.
std::map<std::string, std::map<std::string, std::string>> LignesCsv(const std::string& sortie) {
  std::map<std::string, std::map<std::string, std::string>> r;
  std::vector<std::string> cles;
  for (const std::string& ligne : LignesSortie(sortie)) {
    if (ligne.empty() || ligne[0] == '#') continue;
    std::vector<std::string> champs;
    std::stringstream flux(ligne);
    for (std::string c; std::getline(flux, c, ',');) champs.push_back(c);
    if (ligne.back() == ',') champs.emplace_back();
    if (cles.empty()) {
      cles = champs;
      continue;
    }
    auto& l = r[champs[0] + "," + champs[1]];
    for (std::size_t i = 0; i < cles.size() && i < champs.size(); ++i) l[cles[i]] = champs[i];
  }
  return r;
}

TEST_F(ComptesFenetre, UnCompteCocheAJouteSesLignesAvecLesNombresDeLaLigneDeCommande) {
  TFenetreAnalyse* a = Ouvre();
  ASSERT_NE(a, nullptr);
  // The shipped counts are all offered, none ticked at first.
  for (const char* cle : {"hcp", "hcp-dix", "bumrap", "cinquiemes", "goren", "hcp-longueur", "ltc"}) {
    QCheckBox* c = a->Comptes->Case(cle);
    ASSERT_NE(c, nullptr) << cle;
    EXPECT_FALSE(c->isChecked());
    EXPECT_FALSE(c->toolTip().isEmpty());
  }
  EXPECT_EQ(a->Comptes->Case("hcp-dix")->text(), QStringLiteral("Points H et dix"));
  Calcule(a);
  EXPECT_EQ(a->Classement->Table->rowCount(), 6);

  // Ticking after a run marks it stale; the next run holds the counts.
  a->Comptes->Case("ltc")->click();
  a->Comptes->Case("hcp-dix")->click();
  EXPECT_TRUE(a->Etat->text().contains(QString::fromStdString(TexteComptes(TC::Perime, Idiome::Francais))))
      << a->Etat->text().toStdString();
  a->FaitLangue(Idiome::Anglais);
  Calcule(a);
  EXPECT_FALSE(a->Etat->text().contains(QString::fromStdString(TexteComptes(TC::Perime, Idiome::Anglais))));

  const ResultatProcessus cli =
      LanceProcessus(KORVALO_CLI,
                     {"--data-dir", dossierDonnees_.toStdString(), "scoreboard", "--counts", "hcp-dix,ltc", "--format", "csv"},
                     {"HOME=" + dossier_.path().toStdString(), "LC_ALL=C", "PATH=/usr/bin:/bin"},
                     dossier_.path().toStdString());
  ASSERT_EQ(cli.statut, 0) << cli.erreur;
  const auto attendu = LignesCsv(cli.sortie);
  // The table's columns, in its order.
  const std::vector<std::string> cles = {"system", "n",  "bias",  "rmse", "rmse_lo", "rmse_hi", "mae",
                                         "r2",     "r",  "exact", "within1", "b",    "explained"};
  QTableWidget* t = a->Classement->Table;
  ASSERT_EQ(t->columnCount(), static_cast<int>(cles.size()));
  for (const auto& [k, cle, nom] : {std::tuple(1, "hcp-dix", "HCP with tens"), std::tuple(6, "hcp-dix", "HCP with tens"),
                                    std::tuple(6, "ltc", "Losing Trick Count"), std::tuple(1, "F", "SEF")}) {
    SCOPED_TRACE(std::string(cle) + " variant " + std::to_string(k));
    a->Classement->Variante->setCurrentIndex(k - 1);
    // The LTC has no no-trump row: six systems and one count there.
    EXPECT_EQ(t->rowCount(), k == 1 ? 7 : 8);
    const int rang = Rang(t, QString::fromUtf8(nom));
    ASSERT_GE(rang, 0);
    const auto& ligne = attendu.at(std::string(cle) + "," + std::to_string(k));
    for (std::size_t c = 1; c < cles.size(); ++c) {
      const QTableWidgetItem* item = t->item(rang, static_cast<int>(c));
      ASSERT_NE(item, nullptr);
      const std::string& texte = ligne.at(cles[c]);
      if (texte.empty()) {
        EXPECT_TRUE(item->text().isEmpty()) << cles[c];
        continue;
      }
      EXPECT_NEAR(item->data(Qt::UserRole).toDouble(), std::stod(texte), 1e-9) << cles[c];
    }
  }
  a->Classement->Variante->setCurrentIndex(0);
  EXPECT_EQ(Rang(t, QStringLiteral("Losing Trick Count")), -1);

  // The choice is kept in the data folder for the next window, in the list's order.
  EXPECT_EQ(LitComptesChoisis(dossierDonnees_ + QString::fromLatin1(NOM_FICHIER_COMPTES_CHOISIS)),
            (std::vector<std::string>{"hcp-dix", "ltc"}));
}

// A damaged count file is shown with its file, line and reason, in the
// window's language; the other counts are still offered.
TEST_F(ComptesFenetre, UnFichierRefuseEstDitAvecSaRaison) {
  QDir().mkpath(dossierDonnees_ + "Comptes");
  EcritFichierDonnees("Comptes/casse.compte", "nom = Cassé\nname = Broken\nhonneurs = 4 3 2 1\n");
  EcritFichierDonnees("Comptes/moi.compte", "nom = Moi\nname = Me\nhonneurs = 4 3 2 1 1\n");
  TFenetreAnalyse* a = Ouvre();
  ASSERT_NE(a, nullptr);
  EXPECT_NE(a->Comptes->Case("moi"), nullptr);
  EXPECT_NE(a->Comptes->Case("hcp"), nullptr);
  EXPECT_EQ(a->Comptes->Case("casse"), nullptr);
  for (const Idiome langue : {Idiome::Francais, Idiome::Anglais}) {
    a->FaitLangue(langue);
    ASSERT_EQ(a->Comptes->Bibliotheque().Refus.size(), 1u);
    const QString message = QString::fromStdString(MessageRefusCompte(a->Comptes->Bibliotheque().Refus.front(), langue));
    EXPECT_TRUE(message.contains(QStringLiteral("casse.compte")));
    EXPECT_TRUE(a->Comptes->Refus->isVisibleTo(a));
    EXPECT_TRUE(a->Comptes->Refus->text().contains(message)) << a->Comptes->Refus->text().toStdString();
  }
  EXPECT_TRUE(a->Comptes->Refus->text().contains(QStringLiteral("line 3")));
}

// A count keeps one colour: its box, its scoreboard row and bar, its curves
// in every chart, its name in the Deals view's chooser.
TEST_F(ComptesFenetre, LaCouleurDUnCompteEstLaMemeDansLesVues) {
  TFenetreAnalyse* a = Ouvre();
  ASSERT_NE(a, nullptr);
  a->Comptes->Case("bumrap")->click();
  a->Comptes->Case("goren")->click();
  Calcule(a);
  const auto& comptes = a->Resultat()->Entree.Comptes;
  ASSERT_EQ(comptes.size(), 2u);
  std::vector<QColor> couleurs;
  for (const TCompteAnalyse& c : comptes) couleurs.push_back(CouleurCompte(c.Teinte));
  EXPECT_NE(couleurs[0], couleurs[1]);
  for (int s = 1; s <= NB_SYSTEMES; ++s)
    for (const QColor& c : couleurs) EXPECT_NE(c, CouleurSysteme(s));

  a->Classement->Variante->setCurrentIndex(5);
  for (std::size_t i = 0; i < comptes.size(); ++i) {
    const QString nom = QString::fromStdString(comptes[i].Nom.Nom);
    SCOPED_TRACE(nom.toStdString());
    const int rang = Rang(a->Classement->Table, nom);
    ASSERT_GE(rang, 0);
    EXPECT_EQ(a->Classement->Table->item(rang, 0)->foreground().color(), couleurs[i]);
    bool barre = false;
    for (QAbstractSeries* s : a->Classement->Graphique->chart()->series())
      if (auto* aire = qobject_cast<QAreaSeries*>(s); aire && aire->name() == nom) {
        EXPECT_EQ(aire->color(), couleurs[i]);
        barre = true;
      }
    EXPECT_TRUE(barre);
    for (QChartView* graphique : {a->Seuils->Graphique, a->Courbes->GraphiqueMoyennes, a->Courbes->GraphiquePart,
                                  a->Reussites->Graphique}) {
      SCOPED_TRACE(graphique->objectName().toStdString());
      bool courbe = false;
      for (QAbstractSeries* s : graphique->chart()->series())
        if (auto* ligne = qobject_cast<QLineSeries*>(s); ligne && ligne->name() == nom) {
          EXPECT_EQ(ligne->pen().color(), couleurs[i]);
          courbe = true;
        }
      EXPECT_TRUE(courbe);
    }
    EXPECT_EQ(a->Donnes->Systeme->itemData(NB_SYSTEMES + static_cast<int>(i), Qt::ForegroundRole).value<QColor>(),
              couleurs[i]);
    EXPECT_EQ(a->Comptes->Case(comptes[i].Nom.Cle)->palette().color(QPalette::WindowText), couleurs[i]);
  }
}

}  // namespace
}  // namespace korvalo::test
