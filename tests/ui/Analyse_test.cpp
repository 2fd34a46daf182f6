// The analysis window, built from the real main window offscreen: its entry,
// its worker-thread run (progress, Cancel, the copy of the parameters), the
// stale marking, the language switch and the exports.

#include <QAbstractButton>
#include <QChartView>
#include <QCheckBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QLineSeries>
#include <QTableWidget>
#include <QThread>
#include <QToolTip>

#include <atomic>
#include <cmath>
#include <cstring>
#include <map>

#include "DiagrammeDonne.h"
#include "Dialogues.h"
#include "ExportAnalyse.h"
#include "Enregistrements.h"
#include "FenetreAnalyse.h"
#include "SupportFenetre.h"
#include "TextesFenetreAnalyse.h"
#include "TravailAnalyse.h"
#include "Precision.h"
#include "Seuils.h"
#include "Grille.h"
#include "LigneReference.h"
#include "Plancher.h"

namespace korvalo::test {
namespace {

// Registered at static initialisation, so the Qt environment exists before any test here runs;
// gtest takes ownership of the object, and the pointer is kept only so the call has somewhere to
// go.
const auto* const environnement = testing::AddGlobalTestEnvironment(new EnvironnementQt);

// Looks the entry up by object name rather than by a member, so a renamed or missing button gives
// nullptr, which the tests catch with ASSERT_NE before using it.
QPushButton* Entree(TForm1* f) { return f->findChild<QPushButton*>(QStringLiteral("BoutonAnalyse")); }

TFenetreAnalyse* FenetreOuverte(TForm1* f) { return FenetreAnalyseDe(f); }

// A run that only ends when cancelled, reporting progress as it goes.
std::optional<TResultatAnalyse> RunSansFin(const TEntreeAnalyse& entree, const std::atomic<bool>& annule,
                                           const TProgressionAnalyse& progression) {
  // The counter starts at 1, so even the first report moves the bar off zero, which the Cancel
  // test waits for; against a total of 1000000 the bar never fills, and the 2 ms sleep lets a
  // cancel be seen within a few milliseconds.
  for (long i = 1; !annule; ++i) {
    progression(i, 1000000);
    QThread::msleep(2);
  }
  // After a cancel this still returns a result with three deals, so the Cancel test's expectation
  // of no result and an empty table holds only if the window drops whatever a cancelled run
  // returns.
  TResultatAnalyse demi;  // what a careless window would show
  demi.Entree = entree;
  demi.Passe.Donnes.resize(3);
  return demi;
}

class AnalyseTest : public FenetreTest {
 protected:
  // Puts back hooks that answer "cancelled", an empty path and no size, so a lambda that captured
  // a test's local variable, as the export test does, is never called after that variable is gone.
  void TearDown() override {
    ChoixFichierExport = [](QWidget*, const QString&, const QString&) { return QString(); };
    ChoixTailleExport = [](QWidget*, QSize, Idiome) { return std::optional<QSize>(); };
    FenetreTest::TearDown();
  }

  // The analysis window of a fresh main window, opened by its entry.
  TFenetreAnalyse* Ouvre() {
    // Each call builds a new main window and goes through the real entry button, so the window
    // under test is the one a user would get.
    TForm1* f = CreeFenetre();
    Clique(Entree(f));
    return FenetreOuverte(f);
  }
};

TEST_F(AnalyseTest, LEntreeOuvreUneFenetreNonModaleSansDeplacerLaDisposition) {
  // Four passes, two screen sizes times two languages, each building its own main window and
  // deleting it at the end of the pass.
  for (const QSize ecran : {QSize(1024, 768), QSize(1920, 1080)}) {
    for (const char* langue : {"francais", "anglais"}) {
      SCOPED_TRACE(std::to_string(ecran.width()) + " " + langue);
      // Set before the main window is created, so that window is built for this screen size.
      EcranImpose = ecran;
      InstalleReference();
      TForm1* f = CreeFenetre();
      // SpeedButton10 switches to English here, as the language test below also relies on.
      if (std::string(langue) == "anglais") Clique(f->SpeedButton10);
      QPushButton* entree = Entree(f);
      ASSERT_NE(entree, nullptr);
      EXPECT_TRUE(entree->isVisible());
      EXPECT_EQ(entree->focusPolicy(), Qt::NoFocus);
      EXPECT_EQ(entree->text(), QString::fromStdString(TexteFenetre(TA::BoutonEntree, IdiomeDe(langue))));
      // Readable: its text fits, inside the window, over no other control.
      EXPECT_LE(entree->fontMetrics().horizontalAdvance(entree->text()) + 8, entree->width());
      EXPECT_GE(entree->fontMetrics().height(), 12);
      EXPECT_TRUE(f->rect().contains(entree->geometry()));
      // Only direct, visible, non-window children are checked; the analysis window itself is a
      // separate top-level window and is skipped.
      for (QWidget* autre : f->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (autre == entree || !autre->isVisible() || autre->isWindow()) continue;
        QRect r = autre->geometry();
        // A label's rectangle is narrowed to the width of its text, so empty space at the end of a
        // label may lie under the button without failing the test.
        if (auto* l = qobject_cast<QLabel*>(autre)) r.setWidth(l->fontMetrics().horizontalAdvance(l->text()));
        EXPECT_FALSE(entree->geometry().intersects(r)) << autre->objectName().toStdString();
      }
      // Above the report area in every mode.
      EXPECT_LE(entree->geometry().bottom(), Form1->Disposition.HautTitresColonnes);

      Clique(entree);
      TFenetreAnalyse* a = FenetreOuverte(f);
      ASSERT_NE(a, nullptr);
      EXPECT_TRUE(a->isVisible());
      EXPECT_TRUE(a->isWindow());
      EXPECT_EQ(a->windowModality(), Qt::NonModal);
      EXPECT_EQ(a->windowTitle(), QString::fromStdString(TexteFenetre(TA::TitreFenetre, IdiomeDe(langue))));
      EXPECT_EQ(a->Onglets->count(), 6);
      // A second click shows the same window.
      Clique(entree);
      // Counting by object name proves the second click reused the window instead of opening
      // another.
      EXPECT_EQ(f->findChildren<QWidget*>(QStringLiteral("FenetreAnalyse")).size(), 1);
      // The main window still works beside it.
      Clique(f->SpeedButton7);
      EXPECT_TRUE(Form1->RapportOuvert);
      // Deleting the main window and clearing the global lets the next pass start from a new
      // window.
      delete Form1;
      Form1 = nullptr;
    }
  }
}

TEST_F(AnalyseTest, LeChangementDeLangueRenommeChaqueVue) {
  // Every text of the window, French to English.
  std::map<QString, QString> versAnglais;
  // Maps each French text to its English text by walking every TA value up to NB, so any window
  // text can be looked up by what it showed before the switch.
  for (int i = 0; i < static_cast<int>(TA::NB); ++i) {
    const QString fr = QString::fromStdString(TexteFenetre(static_cast<TA>(i), Idiome::Francais));
    versAnglais[fr] = QString::fromStdString(TexteFenetre(static_cast<TA>(i), Idiome::Anglais));
  }
  InstalleReference();
  TFenetreAnalyse* a = Ouvre();
  ASSERT_NE(a, nullptr);
  // Collects labels, buttons, tabs and combo items in one fixed order, so the texts before and
  // after the switch pair up by position; this needs findChildren to return the same order both
  // times.
  auto textes = [a] {
    std::vector<std::pair<QObject*, QString>> r;
    for (auto* w : a->findChildren<QLabel*>()) r.emplace_back(w, w->text());
    for (auto* w : a->findChildren<QAbstractButton*>()) r.emplace_back(w, w->text());
    for (int i = 0; i < a->Onglets->count(); ++i) r.emplace_back(a->Onglets->widget(i), a->Onglets->tabText(i));
    for (auto* c : a->findChildren<QComboBox*>())
      for (int i = 0; i < c->count(); ++i) r.emplace_back(c, c->itemText(i));
    return r;
  };
  const auto avant = textes();
  int traduits = 0;
  Clique(Form1->SpeedButton10);
  // Looked up through its French text, so the title is checked against the table rather than
  // against a second English literal.
  EXPECT_EQ(a->windowTitle(), versAnglais[QString::fromStdString("Korvalo : analyse des comptes de points")]);
  const auto apres = textes();
  ASSERT_EQ(avant.size(), apres.size());
  for (std::size_t i = 0; i < avant.size(); ++i) {
    const auto it = versAnglais.find(avant[i].second);
    // Skips texts that are not window texts, such as numbers and names, and texts that are the
    // same in both languages, so only real translations count.
    if (it == versAnglais.end() || it->first == it->second) continue;
    EXPECT_EQ(apres[i].second, it->second) << avant[i].first->objectName().toStdString();
    ++traduits;
  }
  // Tabs, the run's controls, each view's labels and export buttons.
  EXPECT_GE(traduits, 30);
  EXPECT_EQ(a->Onglets->tabText(0), "Scoreboard");
  EXPECT_EQ(a->Onglets->tabText(3), "Make rates");
  EXPECT_EQ(a->Onglets->tabText(5), "Fit");
  EXPECT_EQ(a->Classement->Variante->itemText(0), NomVariante(1, Idiome::Anglais));
  EXPECT_EQ(a->Seuils->Variante->itemText(0), NomVariante(1, Idiome::Anglais));
  EXPECT_EQ(Entree(Form1)->text(), "Analysis");
  // The tables' titles and tooltips come from the record descriptions.
  const auto& biais = Colonne(DescriptionPrecision(), "bias");
  EXPECT_EQ(a->Classement->Table->horizontalHeaderItem(2)->text(), "Bias");
  EXPECT_EQ(a->Classement->Table->horizontalHeaderItem(2)->toolTip(), QString::fromUtf8(biais.Lecture.anglais.c_str()));
  EXPECT_EQ(a->Seuils->Table->horizontalHeaderItem(8)->text(), "Efficiency");
  // And back.
  Clique(Form1->SpeedButton9);
  EXPECT_EQ(a->Onglets->tabText(0), "Classement");
  EXPECT_EQ(Entree(Form1)->text(), "Analyse");
  EXPECT_EQ(a->Classement->Table->horizontalHeaderItem(2)->toolTip(), QString::fromUtf8(biais.Lecture.francais.c_str()));
  EXPECT_EQ(a->Seuils->Table->horizontalHeaderItem(8)->text(), "Efficacité");
}

TEST_F(AnalyseTest, UnRunCompletTravailleSurLaCopieDesParametresPriseAuClic) {
  InstalleReference();
  TFenetreAnalyse* a = Ouvre();
  ASSERT_NE(a, nullptr);
  // An unsaved edit of the grid goes into the run.
  Form1->Choix[2][5]->setCurrentIndex(3);
  emit Form1->Choix[2][5]->activated(3);
  // Index 3 in slot 5 of system 2 stores 2.0, the value later looked for in the run's copy of the
  // parameters.
  ASSERT_EQ(Emplacement(Form1->Session().ParametresSystemes[2], 5), 2.0f);
  a->NbDonnes->setValue(250);
  Clique(a->BoutonLancer);
  EXPECT_FALSE(a->BoutonLancer->isEnabled());
  EXPECT_TRUE(a->BoutonAnnuler->isEnabled());
  // An edit made while the run goes on is not in it.
  Form1->Choix[3][5]->setCurrentIndex(3);
  emit Form1->Choix[3][5]->activated(3);
  // Blocks until the worker ends, so the result and the window's state can be read.
  a->Execution().Attend();
  const auto r = a->Resultat();
  ASSERT_NE(r, nullptr) << a->Etat->text().toStdString();
  EXPECT_EQ(r->Passe.NbDonnes, 250);
  // The reference file has 400 lines, and only the 250 asked for are used.
  EXPECT_EQ(r->Passe.Identite.Lignes, 400);
  EXPECT_EQ(r->Passe.Identite.LignesUtilisees, 250);
  EXPECT_EQ(Emplacement(r->Entree.Parametres[2], 5), 2.0f);
  EXPECT_NE(Emplacement(r->Entree.Parametres[3], 5), 2.0f);
  // One line, the whole identity behind the expander and in the tooltip.
  EXPECT_TRUE(a->Identite->text().contains(QString::fromStdString(r->Passe.Identite.Sha256.substr(0, 12))));
  EXPECT_FALSE(a->Identite->text().contains(QString::fromStdString(r->Passe.Identite.Sha256)));
  EXPECT_TRUE(a->Identite->toolTip().contains(QString::fromStdString(r->Passe.Identite.Sha256)));
  a->BoutonIdentite->click();
  EXPECT_TRUE(a->Identite->text().contains(QString::fromStdString(r->Passe.Identite.Sha256)));
  a->BoutonIdentite->click();

  // The scoreboard table holds the library's numbers for the parameters of
  // the click, variant by variant, whatever the sort.
  TOptionsPasse options;
  // Copies all four systems' parameters from the result, which include the unsaved edit, and
  // reruns the library's pass with the same 250 deals, so the table can be checked against numbers
  // computed apart from the window.
  for (int c = 0; c <= 3; ++c) options.Parametres[c] = r->Entree.Parametres[c];
  options.NbDonnes = 250;
  const TPasseReference passe = PasseReference((dossierDonnees_ + "FichierReference.txt").toStdString(), options,
                                                Idiome::Francais);
  const TTableauPrecision attendu = CalculePrecision(passe.Observations, passe.Lettres);
  // Variants 1, 2 and 6, chosen through the combo box at index k-1.
  for (int k : {1, 2, 6}) {
    a->Classement->Variante->setCurrentIndex(k - 1);
    // Sorting by column 3 in descending order scrambles the row order, so each system's row is
    // found by its id and not by its position.
    a->Classement->Table->sortItems(3, Qt::DescendingOrder);
    QTableWidget* t = a->Classement->Table;
    ASSERT_EQ(t->rowCount(), 6);
    int vus = 0;
    for (const auto& l : attendu.Lignes) {
      if (l.Variante != k) continue;
      int rang = -1;
      for (int i = 0; i < t->rowCount(); ++i)
        if (LettreSysteme(t->item(i, 0)->data(Qt::UserRole).toInt()) == l.Systeme) rang = i;
      ASSERT_GE(rang, 0) << l.Systeme;
      // The eleven expected values follow table columns 1 to 11; a missing optional value must
      // show as an empty cell.
      const std::optional<double> valeurs[] = {static_cast<double>(l.n), l.Biais, l.Rmse.Valeur, l.Rmse.Bas,
                                               l.Rmse.Haut, l.Mae.Valeur, l.R2, l.r.Valeur, l.Exact.Valeur,
                                               l.Within1.Valeur, l.b};
      for (int c = 0; c < 11; ++c) {
        const QTableWidgetItem* item = t->item(rang, c + 1);
        // Exact equality works because the window keeps the library's double unrounded in UserRole
        // and rounds only the displayed text.
        if (valeurs[c]) EXPECT_EQ(item->data(Qt::UserRole).toDouble(), *valeurs[c]) << k << l.Systeme << c;
        else EXPECT_TRUE(item->text().isEmpty());
      }
      ++vus;
    }
    EXPECT_EQ(vus, 6);
    // Sorted by RMSE, largest first.
    for (int i = 1; i < t->rowCount(); ++i)
      EXPECT_GE(t->item(i - 1, 3)->data(Qt::UserRole).toDouble(), t->item(i, 3)->data(Qt::UserRole).toDouble());
    // Six systems give 15 pairs, 6 × 5 / 2.
    EXPECT_EQ(a->Classement->TablePaires->rowCount(), 15);
    EXPECT_FALSE(a->Classement->Graphique->chart()->series().isEmpty());
  }
  // The thresholds view: the library's X* and cross-fitted values.
  const TTableauSeuils seuils = CalculeSeuils(passe.Observations, passe.Lettres, {false, true});
  // Question 0, variant at index 1 (variant 2) and vulnerability at index 1 (vulnerable), the same
  // case the loop below keeps.
  a->Seuils->Question->setCurrentIndex(0);
  a->Seuils->Variante->setCurrentIndex(1);
  a->Seuils->Vulnerabilite->setCurrentIndex(1);
  ASSERT_EQ(a->Seuils->Table->rowCount(), 6);
  for (const auto& l : seuils.Lignes) {
    if (l.Question != 0 || l.Variante != 2 || !l.Vulnerable) continue;
    for (int i = 0; i < 6; ++i) {
      if (LettreSysteme(a->Seuils->Table->item(i, 0)->data(Qt::UserRole).toInt()) != l.Systeme) continue;
      // Column 2 shows X* as a plain number, or nothing when the library finds none.
      EXPECT_EQ(a->Seuils->Table->item(i, 2)->text(), l.XEtoile ? QString::number(*l.XEtoile) : QString());
      // The cross-fitted value is compared only when the library has one.
      if (l.Vcf.Valeur) {
        EXPECT_EQ(a->Seuils->Table->item(i, 4)->data(Qt::UserRole).toDouble(), *l.Vcf.Valeur);
      }
    }
  }
  // The deals view: the 50 largest errors, the first one drawn.
  a->Onglets->setCurrentWidget(a->Donnes);
  EXPECT_EQ(a->Donnes->Table->rowCount(), 50);
  EXPECT_FALSE(a->Donnes->Diagramme->Vide());
  // The edit made during the run marks the result stale.
  a->VerifiePerime();
  EXPECT_TRUE(a->Perime());
  EXPECT_TRUE(a->Etat->isVisible());
  EXPECT_EQ(a->Etat->text(), QString::fromStdString(TexteFenetre(TA::Perime, Idiome::Francais)));
  // Rerun: fresh again.
  Clique(a->BoutonLancer);
  a->Execution().Attend();
  EXPECT_FALSE(a->Perime());
  EXPECT_TRUE(a->Etat->text().isEmpty());
}

TEST_F(AnalyseTest, LAjustementSurLesDonnesDuRunPuisAppliquerDonneDesModificationsNonEnregistrees) {
  InstalleReference();
  TFenetreAnalyse* a = Ouvre();
  ASSERT_NE(a, nullptr);
  // Fitting needs a run's deals, so the button is disabled until a result exists.
  EXPECT_FALSE(a->VueFit->BoutonAjuster->isEnabled());  // no deals yet
  Clique(a->BoutonLancer);
  a->Execution().Attend();
  ASSERT_NE(a->Resultat(), nullptr);
  ASSERT_TRUE(a->VueFit->BoutonAjuster->isEnabled());
  // Snapshots of system 2 and of the parameters file, so the test can show that Apply changes the
  // session and leaves the file as it was.
  const TParametresSysteme avant = Form1->Session().ParametresSystemes[2];
  const auto fichier = LignesFichier(dossierDonnees_ + "ParametresDesComptesDePoints.txt");
  a->VueFit->ChoixObjectif->setCurrentIndex(1);
  Clique(a->VueFit->BoutonAjuster);
  // The fit runs on its own worker, separate from the analysis run, and has its own wait.
  a->VueFit->Attend();
  ASSERT_TRUE(a->VueFit->AUnResultat()) << a->VueFit->EtatAjustement->text().toStdString();
  // Rows 1 to 25 hold slots 1 to 25, as read below with item(j, 2).
  EXPECT_EQ(a->VueFit->TableAjustement->rowCount(), 26);
  EXPECT_EQ(a->VueFit->TableTenue->rowCount(), 5);
  // Two parameter sets count as the same when slots 1 to 25 and the honours all match.
  auto memes = [](const TParametresSysteme& x, const TParametresSysteme& y) {
    for (int j = 1; j <= 25; ++j)
      if (Emplacement(x, j) != Emplacement(y, j)) return false;
    return x.Honneurs == y.Honneurs;
  };
  // Nothing changes before Apply.
  EXPECT_TRUE(memes(Form1->Session().ParametresSystemes[2], avant));
  Clique(a->VueFit->BoutonAppliquer);
  for (int j = 1; j <= 25; ++j) {
    // Shown as the editor's chooser shows it.
    const QString montre = a->VueFit->TableAjustement->item(j, 2)->text();
    // Each slot's chooser must show exactly the text the fit table shows, apart from surrounding
    // spaces.
    EXPECT_EQ(Form1->Choix[2][j]->currentText().trimmed(), montre) << j;
    // The grid shows the applied value.
    EXPECT_EQ(IndiceChoix(j, Emplacement(Form1->Session().ParametresSystemes[2], j)), Form1->Choix[2][j]->currentIndex()) << j;
  }
  // Unsaved: the file is as it was, and the analysis is stale when a value changed.
  EXPECT_EQ(LignesFichier(dossierDonnees_ + "ParametresDesComptesDePoints.txt"), fichier);
  // A fit may return the values already there, so stale is expected exactly when Apply changed
  // something.
  a->VerifiePerime();
  EXPECT_EQ(a->Perime(), !memes(Form1->Session().ParametresSystemes[2], avant));
}

TEST_F(AnalyseTest, UnCompteAjusteEnregistreRejointLesComptesDeLaFenetre) {
  InstalleReference();
  TFenetreAnalyse* a = Ouvre();
  ASSERT_NE(a, nullptr);
  Clique(a->BoutonLancer);
  a->Execution().Attend();
  ASSERT_NE(a->Resultat(), nullptr);
  TVueAjustement* fit = a->VueFit;
  // Chosen by item data rather than by position, so the order of the chooser does not matter.
  fit->PersonnelAjustement->setCurrentIndex(fit->PersonnelAjustement->findData(QStringLiteral("goren")));
  Clique(fit->BoutonAjuster);
  fit->Attend();
  ASSERT_TRUE(fit->AUnResultat()) << fit->EtatAjustement->text().toStdString();
  EXPECT_EQ(a->Comptes->Case("goren-maison"), nullptr);
  // Scripts the name prompt so saving needs no user; the real dialogs are restored at once so
  // later steps and tests see no scripted answer.
  Dialogues.Saisie = [](const QString&, const QString&, const QString&) { return QStringLiteral("goren-maison"); };
  Clique(fit->BoutonEnregistrerCompte);
  Dialogues = DialoguesQt();
  // The saved account is a file named after the answer in the Comptes folder.
  EXPECT_TRUE(QFile::exists(dossierDonnees_ + "Comptes/goren-maison.compte")) << fit->EtatAjustement->text().toStdString();
  // At once a check box of the window and a choice of the fit view.
  const QCheckBox* c = a->Comptes->Case("goren-maison");
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->text(), QStringLiteral("Goren ajusté"));
  // The new account joins the fit chooser at index 2 or later, while the chosen base account stays
  // selected.
  EXPECT_GE(fit->PersonnelAjustement->findData(QStringLiteral("goren-maison")), 2);
  EXPECT_EQ(fit->PersonnelAjustement->currentData().toString(), QStringLiteral("goren"));
}

TEST_F(AnalyseTest, SurLesDonnesLivreesLaFenetreCalculeDesLOuverture) {
  // Other deals: nothing runs until Run.
  InstalleReference();
  TFenetreAnalyse* a = Ouvre();
  ASSERT_NE(a, nullptr);
  // With a reference file installed, opening the window starts no run and shows no result.
  EXPECT_FALSE(a->Execution().EnCours());
  EXPECT_EQ(a->Resultat(), nullptr);
  // Deleting the main window and removing the data folder makes the next window start as on a
  // first start, with the shipped deals copied.
  delete Form1;
  Form1 = nullptr;
  // The shipped deals, copied at the first start: the run starts at once.
  QDir(dossierDonnees_).removeRecursively();
  a = Ouvre();
  ASSERT_NE(a, nullptr);
  EXPECT_TRUE(a->Execution().EnCours());
  EXPECT_FALSE(a->BoutonLancer->isEnabled());
  // Cancels and waits so the worker does not outlive the test.
  a->Annule();
  a->Execution().Attend();
}

TEST_F(AnalyseTest, AnnulerArreteLeRunSansDemiResultat) {
  InstalleReference();
  TForm1* f = CreeFenetre();
  // The third argument replaces the real run with RunSansFin, which ends only when cancelled.
  auto* a = new TFenetreAnalyse(f, Idiome::Francais, RunSansFin);
  a->show();
  Clique(a->BoutonLancer);
  ASSERT_TRUE(a->Execution().EnCours());
  // The window answers while the worker runs: progress arrives.
  for (int i = 0; i < 200 && a->Progression->value() == 0; ++i) {
    QThread::msleep(5);
    QApplication::processEvents();
  }
  EXPECT_GT(a->Progression->value(), 0);
  // After Cancel the window must drop the half result RunSansFin returns and reset its state line,
  // identity, table, buttons and bar.
  Clique(a->BoutonAnnuler);
  a->Execution().Attend();
  EXPECT_FALSE(a->Execution().EnCours());
  EXPECT_EQ(a->Resultat(), nullptr);
  EXPECT_EQ(a->Etat->text(), QString::fromStdString(TexteFenetre(TA::Annule, Idiome::Francais)));
  EXPECT_FALSE(a->Identite->isVisible());
  EXPECT_EQ(a->Classement->Table->rowCount(), 0);
  EXPECT_TRUE(a->BoutonLancer->isEnabled());
  EXPECT_FALSE(a->BoutonAnnuler->isEnabled());
  EXPECT_EQ(a->Progression->value(), 0);
}

TEST_F(AnalyseTest, UneAnalyseEnCoursNeChangePasLEvaluationDeLaFenetre) {
  InstalleReference();
  TForm1* f = CreeFenetre();
  // Scripted answers to the prompts that SpeedButton6 raises.
  script_.Saisies = {"2", "400"};
  Clique(f->SpeedButton6);
  // Fingerprint, values and parameters of one evaluation on its own, kept to compare with one made
  // while an analysis runs.
  const std::uint64_t seule = EmpreinteCumuls(Form1->Session().Cumuls);
  const TValeursSysteme valeursSeules = Form1->Session().NouvellesValeurs;
  const auto parametres = std::to_array(Form1->Session().ParametresSystemes);
  // Declines the confirmation when closing the report, and the assert shows it closed.
  script_.Confirmations = {false};
  Clique(f->Button1);
  ASSERT_FALSE(Form1->RapportOuvert);

  // The real run, again and again until cancelled, beside the main window's.
  std::atomic<int> tours{0};
  // Reruns the real analysis until cancelled, so the main window's evaluation is sure to overlap a
  // run; tours counts finished passes.
  auto* a = new TFenetreAnalyse(f, Idiome::Francais, [&tours](const TEntreeAnalyse& e, const std::atomic<bool>& annule,
                                            const TProgressionAnalyse& p) {
    std::optional<TResultatAnalyse> r;
    while (!annule) {
      // Each pass gets the same cancel flag, so a cancel in the middle of a pass also ends the
      // loop.
      r = CalculeAnalyse(e, annule, p);
      ++tours;
    }
    return r;
  });
  Clique(a->BoutonLancer);
  script_.Saisies = {"2", "400"};
  Clique(f->SpeedButton6);
  // The evaluation made during the run must match the one made alone, checked by fingerprint and
  // byte by byte.
  EXPECT_EQ(EmpreinteCumuls(Form1->Session().Cumuls), seule);
  EXPECT_EQ(std::memcmp(&Form1->Session().NouvellesValeurs, &valeursSeules, sizeof valeursSeules), 0);
  EXPECT_TRUE(a->Execution().EnCours());
  a->Annule();
  a->Execution().Attend();
  EXPECT_GE(tours.load(), 1);
  // The run must leave the session's parameters untouched, compared as raw bytes.
  EXPECT_EQ(std::memcmp(Form1->Session().ParametresSystemes, parametres.data(), sizeof parametres), 0);
  EXPECT_TRUE(Form1->RapportOuvert);  // the main window's report, untouched by the analysis
  script_.Confirmations = {false};
  Clique(f->Button1);
}

TEST_F(AnalyseTest, UnFichierDeReferenceAbsentEstDitSansResultat) {
  TForm1* f = CreeFenetre();
  // No InstalleReference here, and the reference file is removed, so the run has nothing to read.
  QFile::remove(dossierDonnees_ + "FichierReference.txt");
  // Built without a run function, so the window's default run is the one tested.
  auto* a = new TFenetreAnalyse(f, Idiome::Francais);
  Clique(a->BoutonLancer);
  a->Execution().Attend();
  EXPECT_EQ(a->Resultat(), nullptr);
  // The state line must name the missing file.
  EXPECT_TRUE(a->Etat->text().contains(QStringLiteral("FichierReference.txt"))) << a->Etat->text().toStdString();
}

TEST_F(AnalyseTest, ExportsParLeDialogueEtUneEcritureRateeDitPourquoi) {
  InstalleReference();
  TFenetreAnalyse* a = Ouvre();
  // Replaces the table with two columns and two rows; the second row has a comma and quotes in its
  // first cell and no item in its second.
  a->Classement->Table->setColumnCount(2);
  a->Classement->Table->setHorizontalHeaderLabels({"Système", "RMSE"});
  a->Classement->Table->setRowCount(2);
  a->Classement->Table->setItem(0, 0, new QTableWidgetItem("SEF"));
  a->Classement->Table->setItem(0, 1, new QTableWidgetItem("1.25"));
  a->Classement->Table->setItem(1, 0, new QTableWidgetItem("a,\"b\""));
  const QString dossier = dossier_.path() + "/exports";
  QDir().mkpath(dossier);
  QString chemin;
  // Returns chemin by reference, so each assignment below picks the next export's path.
  ChoixFichierExport = [&chemin](QWidget*, const QString&, const QString&) { return chemin; };
  // The size dialog accepts the proposed size as it is.
  ChoixTailleExport = [](QWidget*, QSize proposee, Idiome) { return std::optional<QSize>(proposee); };

  chemin = dossier + "/t.csv";
  Clique(a->Classement->Exports.Csv);
  // The cell a,"b" is written inside quotes with its inner quotes doubled, and the missing item
  // gives an empty field after the comma.
  EXPECT_EQ(LignesFichier(chemin), (std::vector<QString>{"Système,RMSE", "SEF,1.25", "\"a,\"\"b\"\"\","}));
  chemin = dossier + "/g.png";
  Clique(a->Classement->Exports.Png);
  QFile png(chemin);
  ASSERT_TRUE(png.open(QIODevice::ReadOnly));
  // A PNG file starts with this signature.
  EXPECT_TRUE(png.read(8).startsWith("\x89PNG"));
  chemin = dossier + "/g.svg";
  Clique(a->Classement->Exports.Svg);
  QFile svg(chemin);
  ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
  EXPECT_TRUE(svg.readAll().contains("<svg"));
  // Successful exports raise no message.
  EXPECT_TRUE(script_.Informations.empty());

  // A folder that does not exist: the message names the file and why.
  chemin = dossier + "/absent/t.csv";
  // A folder that does not exist makes the write fail.
  Clique(a->Classement->Exports.Csv);
  ASSERT_EQ(script_.Informations.size(), 1u);
  EXPECT_TRUE(script_.Informations[0].startsWith("Impossible d'écrire " + chemin + " : ")) << script_.Informations[0].toStdString();
  // Longer than the message with an empty reason, so the reason given after the colon is not
  // empty.
  EXPECT_GT(script_.Informations[0].size(), ("Impossible d'écrire " + chemin + " : . Rien n'a été modifié.").size());
  // Nothing is created, and the earlier t.csv still has its three lines.
  EXPECT_FALSE(QFile::exists(chemin));
  EXPECT_EQ(LignesFichier(dossier + "/t.csv").size(), 3u);
  // Cancelled dialog: nothing written, nothing said.
  chemin.clear();
  // An empty path means the dialog was cancelled: no file is written and no message is added.
  Clique(a->Classement->Exports.Csv);
  EXPECT_EQ(script_.Informations.size(), 1u);
}

TEST_F(AnalyseTest, LePlancherDesDonnesDuRunDonneLaPartExpliqueeEtSaLigne) {
  InstalleReference();
  TFenetreAnalyse* a = Ouvre();
  ASSERT_NE(a, nullptr);
  // The same 0 is given to LitFichierDonnes below when taking the reference identity that the
  // floor's manifest names.
  a->NbDonnes->setValue(0);
  Clique(a->BoutonLancer);
  a->Execution().Attend();
  ASSERT_NE(a->Resultat(), nullptr);
  a->Classement->Variante->setCurrentIndex(0);
  // No floor set for these deals: an empty column and no line.
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(a->Classement->Table->item(i, 12)->text().isEmpty());
  const QString plancher = QString::fromStdString(TexteFenetre(TA::Plancher, Idiome::Francais));
  // The floor line is found by its series name, the window's Plancher text.
  auto ligneDuPlancher = [&] {
    for (QAbstractSeries* serie : a->Classement->Graphique->chart()->series())
      if (serie->name() == plancher) return true;
    return false;
  };
  EXPECT_FALSE(ligneDuPlancher());

  // A floor set of three pairs (K = 2: East and West swapped, North's NT
  // tricks one more) beside the reference, its manifest naming these deals.
  const std::string reference = (dossierDonnees_ + "FichierReference.txt").toStdString();
  const std::string chemin = (dossierDonnees_ + "FichierPlancher.txt").toStdString();
  const auto lignes = LignesFichier(dossierDonnees_ + "FichierReference.txt");
  std::string texte;
  // Each of the first three deals is written twice, first as read, then with seats 2 and 4 swapped
  // and one trick changed, giving six lines and three pairs.
  for (int j = 0; j < 3; ++j) {
    TDonneReference d;
    ASSERT_TRUE(AnalyseLigneReference(lignes[static_cast<std::size_t>(j)].toStdString(), d));
    texte += FormateLigneReference(d) + "\r\n";
    std::swap(d.Mains[2], d.Mains[4]);
    // 13 tricks cannot become 14, so it goes down to 12 instead; either way the pair differs by
    // one trick.
    d.Levees[1][5] = static_cast<std::uint8_t>(d.Levees[1][5] == 13 ? 12 : d.Levees[1][5] + 1);
    texte += FormateLigneReference(d) + "\r\n";
  }
  EcritFichierDonnees(QStringLiteral("FichierPlancher.txt"), QByteArray::fromStdString(texte));
  // A no-op progress callback, since only the identities are needed.
  auto rien = [](long, const TDonneReference&) {};
  const TIdentiteReference ref = LitFichierDonnes(reference, 0, {}, nullptr, rien, Idiome::Francais);
  const TIdentiteReference set = LitFichierDonnes(chemin, 0, {}, nullptr, rien, Idiome::Francais);
  // The manifest ties the floor set (its hash, 6 lines, k = 2) to this reference by the
  // reference's hash.
  EcritFichierDonnees(QStringLiteral("FichierPlancher.txt.manifest"),
                      QByteArray::fromStdString("kind = floor\nsha256 = " + set.Sha256 + "\nlines = 6\nk = 2\n" +
                                                "reference_sha256 = " + ref.Sha256 + "\n"));
  Clique(a->BoutonLancer);
  a->Execution().Attend();
  const auto r = a->Resultat();
  ASSERT_NE(r, nullptr);
  TTableauPrecision attendu = CalculePrecision(r->Passe.Observations, r->Passe.Lettres);
  const auto p = PlancherAssocie(ref, Idiome::Francais);
  ASSERT_TRUE(p);
  // Three pairs, each one NT trick apart, must give a floor of √0.5, about 0.7071, to within
  // 1e-12.
  EXPECT_NEAR(*p->SansAtout.Valeur.Valeur, std::sqrt(0.5), 1e-12);
  // Applying the same floor to the library's own table gives the expected explained share for
  // column 12.
  AppliquePlancher(attendu, *p);
  int vus = 0;
  for (const auto& l : attendu.Lignes) {
    if (l.Variante != 1) continue;
    // With a floor in place, each variant 1 line must have an explained share.
    ASSERT_TRUE(l.Explique);
    for (int i = 0; i < 6; ++i)
      if (LettreSysteme(a->Classement->Table->item(i, 0)->data(Qt::UserRole).toInt()) == l.Systeme) {
        EXPECT_EQ(a->Classement->Table->item(i, 12)->data(Qt::UserRole).toDouble(), *l.Explique) << l.Systeme;
        ++vus;
      }
  }
  EXPECT_EQ(vus, 6);
  EXPECT_TRUE(ligneDuPlancher());
}

TEST(DiagrammeDonne, MainsPointsEtCartes) {
  // An empty hand is shown as a dash.
  EXPECT_EQ(CartesEnTexte(0, Idiome::Francais), QStringLiteral("\u2014"));
  // The ten is written 10 in French and T in English.
  EXPECT_EQ(CartesEnTexte(CARTE_AS | CARTE_DIX | 1 | 32, Idiome::Francais), QStringLiteral("A1072"));
  EXPECT_EQ(CartesEnTexte(CARTE_AS | CARTE_DIX | 1 | 32, Idiome::Anglais), QStringLiteral("AT72"));
  // The same honours are written AKQJ in English and ARDV in French.
  EXPECT_EQ(CartesEnTexte(0x1E00, Idiome::Anglais), QStringLiteral("AKQJ"));
  EXPECT_EQ(CartesEnTexte(0x1E00, Idiome::Francais), QStringLiteral("ARDV"));
  TDonneReference donne;
  // Each seat holds one whole suit: North spades, East hearts...
  for (int p = 1; p <= 4; ++p) donne.Mains[p][p] = TOUTES_CARTES;
  const TDiagramme d = FaitDiagramme(donne, 7, 4, TParametresSysteme{});
  EXPECT_EQ(d.Numero, 7);
  // Under default parameters a whole suit's four honours give each seat 10 points.
  for (int p = 1; p <= 4; ++p) EXPECT_EQ(d.Hcp[p], 10) << p;
  TDiagrammeDonne vue;
  // Sized to its hint so grab renders a pixmap that is not empty.
  vue.resize(vue.sizeHint());
  vue.Montre(d);
  EXPECT_FALSE(vue.Vide());
  EXPECT_FALSE(vue.grab().isNull());
}

}  // namespace
}  // namespace korvalo::test
