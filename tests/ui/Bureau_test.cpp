// The window as a desktop application: where it goes under a window manager,
// Qt's own buttons in the window's language, where the keyboard focus rests,
// and the window painted clean before an evaluation run.

#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "Ecran.h"
#include "SupportFenetre.h"
#include "TextesFixes.h"

namespace korvalo::test {
namespace {

const auto* const environnement = testing::AddGlobalTestEnvironment(new EnvironnementQt);

// ------------------------------------------------------------ geometry

struct TCasZone {
  const char* nom;
  QRect ecran, disponible;
  QMargins cadre;
  QRect attendue;
};

class ZoneFenetre : public testing::TestWithParam<TCasZone> {};

TEST_P(ZoneFenetre, LeCadreEntierTientDansLaZoneDisponible) {
  const TCasZone& c = GetParam();
  const QRect zone = ZoneClientPourCadre(c.ecran, c.disponible, c.cadre);
  EXPECT_EQ(zone, c.attendue);
  if (!c.cadre.isNull()) {
    EXPECT_TRUE(c.disponible.contains(zone.marginsAdded(c.cadre)));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cas, ZoneFenetre,
    testing::Values(
        // No window manager: the whole screen, panels or not.
        TCasZone{"SansGestionnaire", {0, 0, 1920, 1080}, {0, 0, 1920, 1080}, {}, {0, 0, 1920, 1080}},
        TCasZone{"SansGestionnaireAvecZone", {0, 0, 1024, 768}, {0, 0, 1024, 740}, {}, {0, 0, 1024, 768}},
        // A title bar of 20 pixels and borders of 1 (openbox's look).
        TCasZone{"Openbox1920", {0, 0, 1920, 1080}, {0, 0, 1920, 1080}, {1, 20, 1, 4}, {1, 20, 1918, 1056}},
        TCasZone{"Openbox1024", {0, 0, 1024, 768}, {0, 0, 1024, 768}, {1, 20, 1, 4}, {1, 20, 1022, 744}},
        // A panel of 30 pixels at the top, a second screen to the right.
        TCasZone{"Panneau", {1920, 0, 1280, 1024}, {1920, 30, 1280, 994}, {4, 24, 4, 4}, {1924, 54, 1272, 966}}),
    [](const testing::TestParamInfo<TCasZone>& i) { return std::string(i.param.nom); });

TEST_F(FenetreTest, UneZoneDonneeFixeLaDispositionEtLaPlace) {
  InstalleReference();
  Form1 = new TForm1(QRect(1, 20, 1022, 744));
  Form1->show();
  QApplication::processEvents();
  EXPECT_EQ(Form1->size(), QSize(1022, 744));
  EXPECT_EQ(Form1->Disposition.LargeurEcran, 1022);
  EXPECT_EQ(Form1->Disposition.HauteurEcran, 744);
  EXPECT_EQ(Form1->LargeurEcran, 1022);
  // The title plate ends inside the client area.
  EXPECT_LE(Form1->BitBtn1->geometry().bottom(), 744);
}

// ------------------------------------------------------------ Qt's own texts

QString TexteBouton(QMessageBox::StandardButton quel) {
  QMessageBox boite;
  boite.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Yes | QMessageBox::No);
  return boite.button(quel)->text().remove(QLatin1Char('&'));
}

TEST_F(FenetreTest, LesBoutonsDeQtParlentLaLangueDeLaFenetre) {
  InstalleReference();
  TForm1* f = CreeFenetre();
  const auto attend = [](const char* langue, const char* annuler, const char* oui, const char* non) {
    EXPECT_EQ(TexteBouton(QMessageBox::Cancel), annuler) << langue;
    EXPECT_EQ(TexteBouton(QMessageBox::Yes), oui) << langue;
    EXPECT_EQ(TexteBouton(QMessageBox::No), non) << langue;
    EXPECT_EQ(TexteBouton(QMessageBox::Ok), "OK") << langue;
  };
  attend("start", "Annuler", "Oui", "Non");
  Clique(f->SpeedButton10);
  attend("English", "Cancel", "Yes", "No");
  Clique(f->SpeedButton9);
  attend("French again", "Annuler", "Oui", "Non");
  Clique(f->SpeedButton9);
  attend("French twice", "Annuler", "Oui", "Non");
}

// ------------------------------------------------------------ focus

// The honour scales and choosers as they stand, to tell a stray key's effect.
QString EtatGrille(const TForm1* f) {
  QString etat;
  for (int c = 1; c <= 3; ++c) {
    for (int i = 0; i < f->Echelles[c]->count(); ++i)
      etat += QString::number(f->Echelles[c]->item(i)->checkState());
    etat += QLatin1Char(f->Session().ParametresSystemes[c].Honneurs);
    for (int j = 1; j <= 25; ++j) etat += f->Choix[c][j]->currentText() + QLatin1Char('|');
  }
  return etat;
}

struct TCasFocus {
  const char* nom;
  int bouton;  // SpeedButton n, 0: none (start), -1: Return
};

class FocusApres : public FenetreTest, public testing::WithParamInterface<TCasFocus> {};

TEST_P(FocusApres, UneToucheEgareeNeChangeRien) {
  InstalleReference();
  TForm1* f = CreeFenetre();
  f->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(f));
  const int bouton = GetParam().bouton;
  if (bouton == 3) script_.Confirmations = {false};  // the save question, answered Cancel
  if (bouton == -1) {
    Clique(f->SpeedButton4);  // a report, then its Return button
    Clique(f->Button1);
  } else if (bouton > 0) {
    Clique(f->SpeedButton(bouton));
  }
  QApplication::processEvents();
  QWidget* focus = QApplication::focusWidget();
  ASSERT_NE(focus, nullptr);
  for (int c = 1; c <= 3; ++c) {
    EXPECT_NE(focus, f->Echelles[c]) << "honour scales of column " << c;
    EXPECT_FALSE(f->Echelles[c]->isAncestorOf(focus)) << "honour scales of column " << c;
  }
  const QString avant = EtatGrille(f);
  for (const auto touche : {Qt::Key_Space, Qt::Key_Down, Qt::Key_Up, Qt::Key_5, Qt::Key_Return})
    QTest::keyClick(QApplication::focusWidget(), touche);
  EXPECT_EQ(EtatGrille(f), avant);
  EXPECT_FALSE(Form1->RapportOuvert);
}

INSTANTIATE_TEST_SUITE_P(Cas, FocusApres,
                         testing::Values(TCasFocus{"Demarrage", 0}, TCasFocus{"QuestionEnregistrement", 3},
                                         TCasFocus{"Avis", 2}, TCasFocus{"Anglais", 10}, TCasFocus{"Francais", 9},
                                         TCasFocus{"Retour", -1}),
                         [](const testing::TestParamInfo<TCasFocus>& i) { return std::string(i.param.nom); });

TEST_F(FenetreTest, UnClicDansLaGrilleGardeSonFocus) {
  InstalleReference();
  TForm1* f = CreeFenetre();
  f->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(f));
  CliqueCase(f->Echelles[2], 1);
  EXPECT_EQ(Form1->Session().ParametresSystemes[2].Honneurs, 'Z');
  EXPECT_EQ(QApplication::focusWidget(), f->Echelles[2]);
}

// ------------------------------------------------------------ repaint before a run

// Records whether a grid label was painted after the window system asked for
// it and before the report area showed the first deals.
struct TEspionGrille : QObject {
  QWidget* libelle;
  QPlainTextEdit* memo;
  bool demande = false, peintApresDemande = false, progressionVue = false, peintAvantProgression = false;
  TEspionGrille(QWidget* l, QPlainTextEdit* m) : libelle(l), memo(m) {
    libelle->installEventFilter(this);
    memo->viewport()->installEventFilter(this);
  }
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::Paint) return false;
    if (o == libelle && demande) peintApresDemande = true;
    if (o == memo->viewport() && !progressionVue && !memo->toPlainText().isEmpty()) {
      progressionVue = true;
      peintAvantProgression = peintApresDemande;
    }
    return false;
  }
};

TEST_F(FenetreTest, LaGrilleEstRepeinteApresLesDialoguesEtAvantLaPremiereDonne) {
  InstalleReference();
  TForm1* f = CreeFenetre();
  TEspionGrille espion(f->Libelles[1][12], f->Memo2);
  // The deal-count box closes: the window system asks a moment later for the
  // part of the grid it covered.
  const auto saisie = Dialogues.Saisie;
  Dialogues.Saisie = [&](const QString& titre, const QString& invite, const QString& defaut) {
    const QString r = saisie(titre, invite, defaut);
    if (invite == QString::fromUtf8(InviteNombreDonnes))
      QTimer::singleShot(20, [&] {
        espion.demande = true;
        espion.libelle->update();
      });
    return r;
  };
  script_.Saisies = {"1", "300"};
  Clique(f->SpeedButton6);
  ASSERT_TRUE(espion.progressionVue);
  EXPECT_TRUE(espion.peintAvantProgression);
  EXPECT_EQ(Form1->Session().NouvellesValeurs.NbDonnes, 300);
}

}  // namespace
}  // namespace korvalo::test
