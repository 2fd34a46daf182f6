// Screenshots of the window for the README: idle, a report after an
// evaluation, and the parameter editor with a chooser open; then the save
// question as Qt draws it, in French and in English; the analysis window
// where it first opens, then each of its views in both languages, full
// screen and at 1024 x 768, its charts as their export buttons write them,
// and the Fit view with a count fitted. Run it under a virtual X server (`ninja captures` does: xvfb-run at
// 1920 x 1080; tools/captures-gestionnaire.sh adds a window manager); it
// works in a temporary data folder and answers the dialogs itself.
//
//   korvalo-captures DOSSIER_SORTIE

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <cstdio>
#include <fstream>
#include <string>
#include <deque>

#include "Dialogues.h"
#include "Ecran.h"
#include "Emplacements.h"
#include "ExportAnalyse.h"
#include "FenetreAnalyse.h"
#include "MasterUnit.h"
#include "Polices.h"
#include "Simulation.h"
#include "VariablesGlobales.h"

namespace {

void Attend(int ms) {
  QEventLoop boucle;
  QTimer::singleShot(ms, &boucle, &QEventLoop::quit);
  boucle.exec();
}

bool Capture(const QString& chemin) {
  Attend(300);
  const QPixmap ecran = QGuiApplication::primaryScreen()->grabWindow(0);
  const bool ok = ecran.save(chemin, "PNG");
  std::printf("%s %s (%dx%d)\n", ok ? "wrote" : "could not write", qPrintable(chemin), ecran.width(), ecran.height());
  return ok;
}

// Resident memory of the process, in MiB (Linux), or -1.
double MemoireMio() {
  std::ifstream f("/proc/self/status");
  std::string mot;
  while (f >> mot)
    if (mot == "VmRSS:") {
      double ko = 0;
      f >> ko;
      return ko / 1024.0;
    }
  return -1;
}

// Each view of the analysis window, full screen, in the language of the moment.
bool CapturesAnalyse(korvalo::TFenetreAnalyse* a, const QString& sortie, const char* langue) {
  const std::pair<QWidget*, const char*> vues[] = {{a->Classement, "scoreboard"}, {a->Courbes, "courbes"},
                                                   {a->Seuils, "seuils"},         {a->Donnes, "donnes"},
                                                   {a->VueFit, "ajustement"}};
  bool ok = true;
  auto ecrit = [&ok](bool fait, const QString& chemin, QSize taille) {
    std::printf("%s %s (%dx%d)\n", fait ? "wrote" : "could not write", qPrintable(chemin), taille.width(), taille.height());
    ok = fait && ok;
  };
  // The full screen (the README's images), then a 1024 x 768 screen.
  for (const QSize taille : {QGuiApplication::primaryScreen()->geometry().size(), QSize(1024, 768)}) {
    a->setGeometry(QRect(QPoint(0, 0), taille));
    const QString suffixe = taille == QSize(1024, 768) ? QStringLiteral("-1024x768") : QString();
    for (const auto& [vue, nom] : vues) {
      a->Onglets->setCurrentWidget(vue);
      Attend(300);
      const QString chemin =
          sortie + QStringLiteral("/analyse-%1-%2%3.png").arg(QLatin1String(nom), QLatin1String(langue), suffixe);
      ecrit(a->grab().save(chemin, "PNG"), chemin, a->size());
    }
  }
  a->setGeometry(QGuiApplication::primaryScreen()->geometry());
  // Each chart as its export button writes it, at the size offered.
  const std::pair<QWidget*, const char*> graphiques[] = {{a->Classement->Graphique, "scoreboard"},
                                                         {a->Courbes->Graphiques, "courbes"},
                                                         {a->Seuils->Graphique, "seuils"},
                                                         {a->Reussites->Graphique, "reussites"}};
  for (const auto& [graphique, nom] : graphiques) {
    // Its view shown, as when its button is clicked.
    for (QWidget* w = graphique; w; w = w->parentWidget())
      if (a->Onglets->indexOf(w) >= 0) a->Onglets->setCurrentWidget(w);
    Attend(300);
    const QString chemin = sortie + QStringLiteral("/export-%1-%2.png").arg(QLatin1String(nom), QLatin1String(langue));
    QString raison;
    ecrit(korvalo::EcritFichierEntier(chemin, korvalo::ImagePng(graphique, korvalo::TAILLE_EXPORT_DEFAUT), raison), chemin,
          korvalo::TAILLE_EXPORT_DEFAUT);
  }
  a->Onglets->setCurrentWidget(a->Classement);
  Attend(300);
  const QString svg = sortie + QStringLiteral("/export-scoreboard-%1.svg").arg(QLatin1String(langue));
  QString raison;
  ecrit(korvalo::EcritFichierEntier(svg, korvalo::ImageSvg(a->Classement->Graphique, korvalo::TAILLE_EXPORT_DEFAUT,
                                                           QStringLiteral("scoreboard")),
                                    raison),
        svg, korvalo::TAILLE_EXPORT_DEFAUT);
  return ok;
}

bool CapturesTranche(korvalo::TFenetreAnalyse* a, const QString& sortie, const char* langue) {
  bool ok = true;
  auto ecrit = [&ok](const QImage& image, const QString& chemin) {
    const bool fait = image.save(chemin, "PNG");
    std::printf("%s %s (%dx%d)\n", fait ? "wrote" : "could not write", qPrintable(chemin), image.width(), image.height());
    ok = fait && ok;
  };
  const QString tranche = QStringLiteral("hcp=24..26 and split=..3 and shape=semibalanced and majorfit=no");
  for (const QSize taille : {QSize(1920, 1080), QSize(1024, 768)}) {
    a->setGeometry(QRect(QPoint(0, 0), taille));
    a->Onglets->setCurrentWidget(a->Reussites);
    Attend(300);
    const QString suffixe = QStringLiteral("%1-%2x%3").arg(QLatin1String(langue)).arg(taille.width()).arg(taille.height());
    ecrit(a->grab().toImage(), sortie + QStringLiteral("/analyse-reussites-%1.png").arg(suffixe));
    a->Barre->Applique(QStringLiteral("hcp=24..26 or shape=semibalanced"));
    Attend(300);
    ecrit(a->grab(QRect(0, 0, a->width(), a->Onglets->geometry().top() + 30)).toImage(),
          sortie + QStringLiteral("/analyse-tranche-%1.png").arg(suffixe));
    a->Barre->Applique(tranche);
  }
  return ok;
}

// The Fit view after fitting a count, at 1024 x 768, in the language of the moment.
bool CapturesAjustementCompte(korvalo::TFenetreAnalyse* a, const QString& sortie, const char* langue) {
  a->setGeometry(QRect(0, 0, 1024, 768));
  a->Onglets->setCurrentWidget(a->VueFit);
  Attend(300);
  const QString chemin = sortie + QStringLiteral("/analyse-ajustement-compte-%1-1024x768.png").arg(QLatin1String(langue));
  const bool fait = a->grab().save(chemin, "PNG");
  std::printf("%s %s (%dx%d)\n", fait ? "wrote" : "could not write", qPrintable(chemin), a->width(), a->height());
  a->setGeometry(QGuiApplication::primaryScreen()->geometry());
  return fait;
}

// Two counts ticked beside the systems (BUM-RAP and the Losing Trick Count):
// the scoreboard of suit contracts, the make rates of 4M and the Deals view
// of the LTC, full screen and at 1024 x 768, in the language of the moment.
bool CapturesComptes(korvalo::TFenetreAnalyse* a, const QString& sortie, const char* langue) {
  bool ok = true;
  for (const QSize taille : {QSize(1920, 1080), QSize(1024, 768)}) {
    a->setGeometry(QRect(QPoint(0, 0), taille));
    const QString suffixe = QStringLiteral("%1-%2x%3").arg(QLatin1String(langue)).arg(taille.width()).arg(taille.height());
    const std::pair<QWidget*, const char*> vues[] = {
        {a->Classement, "scoreboard"}, {a->Reussites, "reussites"}, {a->Donnes, "donnes"}};
    for (const auto& [vue, nom] : vues) {
      a->Onglets->setCurrentWidget(vue);
      Attend(300);
      const QString chemin = sortie + QStringLiteral("/analyse-comptes-%1-%2.png").arg(QLatin1String(nom), suffixe);
      const bool fait = a->grab().save(chemin, "PNG");
      std::printf("%s %s (%dx%d)\n", fait ? "wrote" : "could not write", qPrintable(chemin), a->width(), a->height());
      ok = fait && ok;
    }
  }
  a->setGeometry(QGuiApplication::primaryScreen()->geometry());
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: korvalo-captures OUTPUT_FOLDER\n");
    return 2;
  }
  QTemporaryDir donnees;
  if (!donnees.isValid()) return 1;
  // Never the user's own data folder.
  qputenv("APPDATA", donnees.path().toUtf8());
  qputenv("KORVALO_UPDATE_URL", "");
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Korvalo"));
  korvalo::InstalleSubstitutionsPolices();
  const QString sortie = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(sortie);

  std::deque<QString> reponses;
  korvalo::Dialogues.Saisie = [&reponses](const QString&, const QString&, const QString& defaut) {
    if (reponses.empty()) return defaut;
    QString r = reponses.front();
    reponses.pop_front();
    return r;
  };
  korvalo::Dialogues.Information = [](const QString& m) { std::printf("message: %s\n", qPrintable(m)); };
  korvalo::Dialogues.Confirmation = [](const QString&, const QString&, korvalo::TBoutons) { return true; };

  korvalo::TForm1 fenetre(korvalo::ZoneFenetrePrincipale());
  fenetre.show();
  bool ok = Capture(sortie + "/repos.png");

  // A run of SEF on the deals at hand, then the comparison it ends with.
  QFile reference(QString::fromStdString(fenetre.DossierDonnees + korvalo::NOM_FICHIER_REFERENCE));
  int lignes = 0;
  if (reference.open(QIODevice::ReadOnly))
    while (!reference.readLine().isEmpty() && lignes < korvalo::NB_DONNES_MAX) ++lignes;
  reponses = {"1", QString::number(lignes)};
  fenetre.SpeedButton6->click();
  ok = Capture(sortie + "/rapport.png") && ok;
  fenetre.Button1->click();

  // The editor: a few choices made, Personnel A on the Zar Petkov scale, and
  // one chooser open.
  fenetre.Echelles[2]->item(1)->setCheckState(Qt::Checked);
  QComboBox* choix = fenetre.Choix[2][20];
  choix->setCurrentIndex(7);
  emit choix->activated(7);
  fenetre.Choix[3][13]->setCurrentIndex(3);
  emit fenetre.Choix[3][13]->activated(3);
  choix->showPopup();
  ok = Capture(sortie + "/editeur.png") && ok;
  choix->hidePopup();

  // The save question in each language, with the buttons Qt draws; the
  // capture closes it (Cancel: nothing is saved).
  auto question = [&](korvalo::TBoutonImage* langue, const QString& nom) {
    langue->click();
    const korvalo::TDialogues scriptes = korvalo::Dialogues;
    korvalo::Dialogues = korvalo::DialoguesQt();
    bool prise = false;
    QTimer::singleShot(200, [&] {
      prise = Capture(sortie + nom);
      if (QWidget* boite = QApplication::activeModalWidget()) boite->close();
    });
    fenetre.SpeedButton3->click();
    korvalo::Dialogues = scriptes;
    return prise;
  };
  ok = question(fenetre.SpeedButton9, "/question-fr.png") && ok;
  ok = question(fenetre.SpeedButton10, "/question-en.png") && ok;
  fenetre.SpeedButton9->click();

  // Back to the defaults, so that the analysis shows the shipped parameters.
  fenetre.Echelles[2]->item(0)->setCheckState(Qt::Checked);
  choix->setCurrentIndex(4);
  emit choix->activated(4);
  fenetre.Choix[3][13]->setCurrentIndex(0);
  emit fenetre.Choix[3][13]->activated(0);

  // The analysis window on every deal of the reference file, each view in
  // French then English. The time from the click to the scoreboard and the
  // memory the window adds are printed.
  const double avant = MemoireMio();
  QElapsedTimer chrono;
  chrono.start();
  QPushButton* entree = fenetre.findChild<QPushButton*>(QStringLiteral("BoutonAnalyse"));
  if (entree) entree->click();
  korvalo::TFenetreAnalyse* analyse = korvalo::FenetreAnalyseDe(&fenetre);
  if (analyse) {
    // Where it first opens, over the main window.
    ok = Capture(sortie + "/analyse-ouverture.png") && ok;
    analyse->setGeometry(QGuiApplication::primaryScreen()->geometry());
    analyse->BoutonLancer->click();
    analyse->Execution().Attend();
    QApplication::processEvents();
    std::printf("analysis: %ld deals, click to scoreboard %.2f s, memory %+.0f MiB (resident %.0f MiB)\n",
                analyse->Resultat() ? analyse->Resultat()->Passe.NbDonnes : 0L, chrono.elapsed() / 1000.0,
                MemoireMio() - avant, MemoireMio());
    // A fit of Personnel A on the same deals, for the Fit view.
    analyse->VueFit->Lance();
    analyse->VueFit->Attend();
    ok = CapturesAnalyse(analyse, sortie, "fr") && ok;
    fenetre.SpeedButton10->click();
    ok = CapturesAnalyse(analyse, sortie, "en") && ok;
    fenetre.SpeedButton9->click();
    // BUM-RAP fitted and made simpler on the same deals, for the Fit view with a count.
    korvalo::TVueAjustement* fit = analyse->VueFit;
    fit->PersonnelAjustement->setCurrentIndex(fit->PersonnelAjustement->findData(QStringLiteral("bumrap")));
    fit->CaseSimplifier->setChecked(true);
    chrono.restart();
    fit->Lance();
    fit->Attend();
    std::printf("count fit: bumrap simplified in %.1f s\n", chrono.elapsed() / 1000.0);
    ok = CapturesAjustementCompte(analyse, sortie, "fr") && ok;
    fenetre.SpeedButton10->click();
    ok = CapturesAjustementCompte(analyse, sortie, "en") && ok;
    fenetre.SpeedButton9->click();
    // The worked example of docs/tranches.md: 3NT with 24 to 26 HCP between
    // two semi-balanced hands, no major fit, the points split within 3, the
    // more balanced hand declaring.
    // The time a change of slice, then of rule, takes to show: the last
    // run's observations cut again, without reading the file.
    chrono.restart();
    analyse->Barre->Applique(QStringLiteral("hcp=24..26 and split=..3 and shape=semibalanced and majorfit=no"));
    analyse->Execution().Attend();
    const double tranche = chrono.restart() / 1000.0;
    analyse->Barre->Declarant->setCurrentIndex(2);
    analyse->Execution().Attend();
    std::printf("slice: shown %.2f s after the change, rule %.2f s\n", tranche, chrono.elapsed() / 1000.0);
    analyse->Reussites->ParHcp->setChecked(true);
    ok = CapturesTranche(analyse, sortie, "fr") && ok;
    fenetre.SpeedButton10->click();
    ok = CapturesTranche(analyse, sortie, "en") && ok;
    fenetre.SpeedButton9->click();
    // Every observation again, with two counts ticked: a new run.
    analyse->Barre->Applique(QString());
    analyse->Barre->Declarant->setCurrentIndex(0);
    analyse->Execution().Attend();
    analyse->Reussites->ParHcp->setChecked(false);
    for (const char* cle : {"bumrap", "ltc"})
      if (QCheckBox* c = analyse->Comptes->Case(cle)) c->setChecked(true);
    chrono.restart();
    analyse->BoutonLancer->click();
    analyse->Execution().Attend();
    std::printf("analysis with two counts: click to scoreboard %.2f s\n", chrono.elapsed() / 1000.0);
    analyse->Classement->Variante->setCurrentIndex(5);
    analyse->Reussites->Contrat->setCurrentText(QStringLiteral("4M"));
    analyse->Donnes->Systeme->setCurrentIndex(korvalo::NB_SYSTEMES + 1);
    analyse->Donnes->Variante->setCurrentIndex(5);
    ok = CapturesComptes(analyse, sortie, "fr") && ok;
    fenetre.SpeedButton10->click();
    ok = CapturesComptes(analyse, sortie, "en") && ok;
    fenetre.SpeedButton9->click();
  } else {
    ok = false;
  }
  return ok ? 0 : 1;
}
