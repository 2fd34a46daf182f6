// The main window driven as a user would: buttons clicked, dialogs answered
// by script, a real data folder in a temporary directory.

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QLocale>
#include <QTimer>

#include <cstring>
#include <filesystem>

#include "Dialogues.h"
#include "Disposition.h"
#include "Emplacements.h"
#include "Encheres.h"
#include "FichierTexte.h"
#include "Grille.h"
#include "Rapports.h"
#include "SupportFenetre.h"
#include "TextesFixes.h"

namespace korvalo::test {
namespace {

// Drives the main window as a user would: it clicks buttons, picks items in the grid's choosers
// and tick lists, and checks what the window shows, what it keeps in `Form1->Session()` and which
// files it leaves in a real data folder. Each test prepares that folder first
// (`InstalleReference`, `EcritFichierDonnees`), then builds the window with `CreeFenetre`, then
// acts; the order matters because files are read when the window is built. Dialogs never block:
// `script_` hands out queued answers (`Saisies`, `Confirmations`, `Choix`) and records every
// message, question and prompt, and the tests count those records. The Qt environment is
// registered once with googletest at static initialisation; googletest owns it from then on.
const auto* const environnement = testing::AddGlobalTestEnvironment(new EnvironnementQt);

// Turns the report builders' `std::string` lines into a `QStringList`, in order, so they compare
// directly with `Memo2`'s text split on '\n'; an empty vector gives an empty list.
QStringList Lignes(const std::vector<std::string>& lignes) {
  QStringList r;
  for (const auto& l : lignes) r << QString::fromStdString(l);
  return r;
}

// Maps the fields in (x, y, width, height) order, so a `TRectangle` computed by the layout code
// compares directly with a widget's `geometry()`.
QRect Rect(const TRectangle& r) { return {r.Gauche, r.Haut, r.Largeur, r.Hauteur}; }

// Compares every byte of the two structures, not field by field: a float stored as -0.0f where the
// other holds 0.0f counts as a difference even though == would call them equal.
bool MemesValeurs(const TValeursSysteme& a, const TValeursSysteme& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// Moves the chooser to item `indice` with the arrow keys, as a user would:
// every step is a selection.
void ChoisitItem(QComboBox* choix, int indice) {
  while (choix->currentIndex() < indice) QTest::keyClick(choix->lineEdit(), Qt::Key_Down);
  while (choix->currentIndex() > indice) QTest::keyClick(choix->lineEdit(), Qt::Key_Up);
}

// Writes a reference file of n deals, copies of the fixture's 400 lines.
QByteArray DonnesRepetees(int n) {
  // The fixture holds the 400 reference deals; wrapping with `i % 400` lets any count be built,
  // e.g. 2500 deals are six full copies plus the first 100 lines.
  QFile f(KORVALO_DONNEES_TEST "/Reference400.txt");
  // `EXPECT` rather than `ASSERT`, because googletest's `ASSERT` macros can only be used in a
  // function returning void.
  EXPECT_TRUE(f.open(QIODevice::ReadOnly));
  const QList<QByteArray> lignes = f.readAll().split('\n');
  QByteArray r;
  // If the file ends with a newline, `split` leaves an empty 401st element; it is never indexed,
  // since `i % 400` stays below 400.
  for (int i = 0; i < n; ++i) r += lignes[i % 400] + '\n';
  return r;
}

// Keeps the text of the report area at each of its repaints.
struct TEspionPeinture : QObject {
  // The watched report area; the spy does not own it.
  QPlainTextEdit* memo;
  QStringList titres;  // second line of the text at each paint
  // The filter goes on the viewport because a `QPlainTextEdit` paints its text there, not on
  // itself.
  explicit TEspionPeinture(QPlainTextEdit* m) : memo(m) { memo->viewport()->installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* e) override {
    // `section('\n', 1, 1)` takes the second line: for "a\nb\nc" it gives "b", the line that holds
    // the progress title.
    if (e->type() == QEvent::Paint) titres << memo->toPlainText().section('\n', 1, 1);
    // Returning false lets every paint go through; the spy only observes.
    return false;
  }
};

// ------------------------------------------------------------ start-up

TEST_F(FenetreTest, PremierDemarrageCreeLeDossierLesParametresEtLaReference) {
  // This test needs a first start, so the fixture's application-data folder must not exist yet.
  ASSERT_FALSE(QDir(appData_).exists());
  CreeFenetre();
  // The `<<` part is evaluated only when the expectation fails, that is when the list is not
  // empty, so `front()` always has an element.
  EXPECT_TRUE(script_.Informations.empty()) << script_.Informations.front().toStdString();
  EXPECT_TRUE(QDir(dossierDonnees_).exists());
  EXPECT_EQ(Form1->DossierDonnees, dossierDonnees_.toStdString());

  const auto parametres = LignesFichier(dossierDonnees_ + "ParametresDesComptesDePoints.txt");
  // 78 lines are three systems of 26 lines each: the honours letter, then 25 values.
  ASSERT_EQ(parametres.size(), 78u);
  // One system's default block, the same for all three; the index is the line within the block.
  const char* bloc[26] = {"M", "1", "0.5", "0", "1", "1", "0", "1", "1", "-1", "0", "0", "3",
                          "2", "1", "1",   "1", "-4", "-2", "0", "2", "3", "4", "-0.5", "0", "0"};
  for (int l = 0; l < 78; ++l) {
    QString attendu = bloc[l % 26];
    // Decimal values follow the system locale, so on a comma locale "0.5" is expected as "0,5".
    if (QLocale::system().decimalPoint() == QLatin1String(",")) attendu.replace('.', ',');
    // `l + 1` reports the line number counted from 1, as a text editor shows it.
    EXPECT_EQ(parametres[l], attendu) << "line " << l + 1;
  }
  // The shipped reference deals are copied for the first evaluation.
  const std::string livre = TrouveFichierLivre("data/FichierReference.txt");
  // Stops here if the shipped reference is not found, since the size comparison below would mean
  // nothing.
  ASSERT_FALSE(livre.empty());
  // Only the sizes are compared, as a check that the whole file was copied.
  EXPECT_EQ(QFileInfo(dossierDonnees_ + "FichierReference.txt").size(), QFileInfo(Q(livre)).size());
  EXPECT_FALSE(QFile::exists(dossierDonnees_ + "ValeursDesComptesDePoints.txt"));
  // The six systems are indexed 1 to 6; zero deals means a system has never been evaluated.
  for (int s = 1; s <= 6; ++s) EXPECT_EQ(Form1->Session().ValeursSystemes[s].NbDonnes, 0);
}

TEST_F(FenetreTest, LaFenetreEstFrancaiseEtAuRepos) {
  InstalleReference();
  TForm1* f = CreeFenetre();
  EXPECT_EQ(f->windowTitle(), "Choix et évaluation des paramètres de calcul des points");
  // On the default 1024×768 screen, the window's frame fills the screen from the origin.
  EXPECT_EQ(f->frameGeometry(), QRect(0, 0, 1024, 768));
  EXPECT_EQ(f->palette().color(QPalette::Window), QColor(Qt::white));
  EXPECT_EQ(f->SpeedButton8->text(), " Quitter");
  EXPECT_EQ(f->SpeedButton1->text(), " Présentation");
  EXPECT_EQ(f->Label1->text(), "L'EVALUATION  DES  COMPTES  DE  POINTS  AU  BRIDGE");
  EXPECT_EQ(f->Entetes[1]->text(), " Choix des paramètres de calcul des points");
  EXPECT_EQ(f->Libelles[2][11]->text(), " Malus 3 perdantes immédiates");
  EXPECT_EQ(f->Libelles[2][11]->toolTip(), Q(TextesDe(Idiome::Francais).Bulles[11]));
  EXPECT_EQ(f->BitBtn1->text(), "Korvalo");
  EXPECT_EQ(f->Button1->text(), " Retour");
  EXPECT_FALSE(Form1->RapportOuvert);
  EXPECT_FALSE(f->Memo2->isVisible());
  EXPECT_FALSE(f->Button1->isVisible());
  EXPECT_TRUE(f->Memo2->isReadOnly());
  // Buttons 1 to 10 take no focus when clicked; the title button `BitBtn1` is the only one checked
  // to accept focus.
  for (int i = 1; i <= 10; ++i) {
    EXPECT_EQ(f->SpeedButton(i)->focusPolicy(), Qt::NoFocus) << i;
    EXPECT_FALSE(f->SpeedButton(i)->Image().isNull()) << i;
  }
  EXPECT_NE(f->BitBtn1->focusPolicy(), Qt::NoFocus);
  EXPECT_FALSE(f->BitBtn1->Image().isNull());
  EXPECT_EQ(f->SpeedButton1->Marge(), 6);
  EXPECT_EQ(f->BitBtn1->Marge(), 4);
  EXPECT_LT(f->SpeedButton9->Marge(), 0);  // the flags centre their image
  // The 1024×768 screen selects the "XGA" image set, and images are looked up in the matching
  // subfolder.
  EXPECT_EQ(Form1->Resolution, "XGA");
  EXPECT_TRUE(Q(Form1->DossierImages).endsWith("Images/XGA/"));
}

TEST_F(FenetreTest, LesDefautsSontAffichesDansLaGrille) {
  InstalleReference();
  TForm1* f = CreeFenetre();
  // Index 0 is unused because grid rows are numbered 1 to 25. Row 2 shows " 1" while the default
  // block stores 0.5 on that line, so the text shown is not always the stored number.
  const char* attendus[26] = {nullptr, " 1", " 1", " 0", " 1", " 1", " 0", " 1", " 1", "-1",
                              " 0",    " 0", " 3", " 2", " 1", " 1", " 1", "-4", "-2", " 0",
                              " 2",    " 3", " 4", "-0.5", " 0", " 0"};
  for (int c = 1; c <= 3; ++c) {
    // In each column's tick list, item 0 (Milton Work) is ticked and item 1 is not, matching the
    // 'M' letter of every default block.
    EXPECT_EQ(f->Echelles[c]->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(f->Echelles[c]->item(1)->checkState(), Qt::Unchecked);
    EXPECT_EQ(f->Echelles[c]->item(0)->text(), " PHo compte Milton Work   4    3  2    1");
    for (int j = 1; j <= 25; ++j) {
      EXPECT_EQ(f->Choix[c][j]->currentText(), attendus[j]) << c << "," << j;
      // Each row has its own fixed list of items, whose length `NombreChoix` gives.
      EXPECT_EQ(f->Choix[c][j]->count(), NombreChoix(j));
    }
  }
  // Row colours: maluses on light red with black text, the rest light green
  // with navy text.
  EXPECT_EQ(f->Libelles[1][9]->palette().color(QPalette::Window), QColor(0xFF, 0x77, 0x77));
  // Rows 9 and, in column 3, row 25 are maluses: light red with black text. Row 12 is light green
  // with navy text.
  EXPECT_EQ(f->Libelles[1][9]->palette().color(QPalette::WindowText), QColor(Qt::black));
  EXPECT_EQ(f->Libelles[1][12]->palette().color(QPalette::Window), QColor(0xC0, 0xDC, 0xC0));
  EXPECT_EQ(f->Libelles[1][12]->palette().color(QPalette::WindowText), QColor(0, 0, 0x80));
  EXPECT_EQ(f->Libelles[3][25]->palette().color(QPalette::Window), QColor(0xFF, 0x77, 0x77));
}

TEST_F(FenetreTest, UnFichierDeParametresIllisibleEstGardeEtMisDeCoteAuPremierEnregistrement) {
  InstalleReference();
  // The third line holds "abc", which is not a number, so the whole file is rejected at start.
  const QByteArray illisible = "M\r\n1\r\nabc\r\n";
  EcritFichierDonnees("ParametresDesComptesDePoints.txt", illisible);
  CreeFenetre();
  // Exactly one message at start, naming both the file and the unreadable text.
  ASSERT_EQ(script_.Informations.size(), 1u);
  const QString message = script_.Informations[0];
  EXPECT_TRUE(message.contains("ParametresDesComptesDePoints.txt")) << message.toStdString();
  EXPECT_TRUE(message.contains("abc")) << message.toStdString();
  // The defaults, not half a file, and the file itself untouched.
  EXPECT_EQ(Form1->Session().ParametresSystemes[1].BonusSequenceDix, 0.5f);
  EXPECT_EQ(Form1->Session().ParametresSystemes[3].Malus4333, -0.5f);
  QFile f(dossierDonnees_ + "ParametresDesComptesDePoints.txt");
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), illisible);
  f.close();

  // The queued true answers the save question that button 3 asks.
  script_.Confirmations = {true};
  Clique(Form1->SpeedButton3);
  ASSERT_EQ(script_.Informations.size(), 2u);
  // The first save moves the unreadable file aside under a ".illisible" suffix, says so in a
  // second message, and writes a complete 78-line file in its place.
  EXPECT_TRUE(script_.Informations[1].contains(".illisible")) << script_.Informations[1].toStdString();
  QFile mis(dossierDonnees_ + "ParametresDesComptesDePoints.txt.illisible");
  ASSERT_TRUE(mis.open(QIODevice::ReadOnly));
  EXPECT_EQ(mis.readAll(), illisible);
  EXPECT_EQ(LignesFichier(dossierDonnees_ + "ParametresDesComptesDePoints.txt").size(), 78u);
  // Only the first save sets a file aside.
  script_.Confirmations = {true};
  Clique(Form1->SpeedButton3);
  // The second save adds no message and does not set anything aside again.
  EXPECT_EQ(script_.Informations.size(), 2u);
  EXPECT_FALSE(QFile::exists(dossierDonnees_ + "ParametresDesComptesDePoints.txt.illisible.2"));
}

TEST_F(FenetreTest, UnFichierDeValeursIllisibleLaisseChaqueSystemeNonEvalue) {
  InstalleReference();
  // A values file with a comma decimal and a word in it; reading it fails.
  EcritFichierDonnees("ValeursDesComptesDePoints.txt", "300\r\n1,5\r\nquoi\r\n");
  CreeFenetre();
  ASSERT_EQ(script_.Informations.size(), 1u);
  EXPECT_TRUE(script_.Informations[0].contains("ValeursDesComptesDePoints.txt"));
  // After a rejected values file, every one of the six systems is left unevaluated.
  for (int s = 1; s <= 6; ++s) EXPECT_EQ(Form1->Session().ValeursSystemes[s].NbDonnes, 0) << s;
  script_.Confirmations = {true};
  Clique(Form1->SpeedButton3);
  EXPECT_TRUE(QFile::exists(dossierDonnees_ + "ValeursDesComptesDePoints.txt.illisible"));
  // The save writes the full values file for all six systems, 32226 lines, after setting the bad
  // one aside.
  EXPECT_EQ(LignesFichier(dossierDonnees_ + "ValeursDesComptesDePoints.txt").size(), 32226u);
}

TEST_F(FenetreTest, UneImageManquanteEstSignaleeEtLaFenetreSeConstruit) {
  InstalleReference();
  // A program folder of our own whose image set lacks all but two images.
  QTemporaryDir programme;
  // Only two images are copied; every other image the buttons use is missing.
  QDir().mkpath(programme.path() + "/Images/XGA");
  for (const char* nom : {"Bouee.bmp", "Luke.bmp"})
    ASSERT_TRUE(QFile::copy(QString(KORVALO_SOURCE_DIR "/Images/XGA/") + nom, programme.path() + "/Images/XGA/" + nom));
  // The current directory becomes the program folder, since the window looks for `Images/XGA` from
  // there.
  QDir::setCurrent(programme.path());
  TForm1* f = CreeFenetre();
  // All missing images are reported together in one message, not one message per image.
  ASSERT_EQ(script_.Informations.size(), 1u);
  const QString message = script_.Informations[0];
  for (const char* nom : {"Ecrire.bmp", "Disquette.bmp", "Saut.bmp", "Affiche.bmp", "Newton.bmp", "Balance.bmp",
                          "Francais.bmp", "Anglais.bmp", "Joker.bmp"})
    EXPECT_TRUE(message.contains(nom)) << nom;
  EXPECT_FALSE(message.contains("Bouee.bmp"));
  // Button 1 still gets an image from the copied files, while button 2's image is missing and
  // stays null.
  EXPECT_FALSE(f->SpeedButton1->Image().isNull());
  EXPECT_TRUE(f->SpeedButton2->Image().isNull());
  // Everything after the images was still done.
  EXPECT_EQ(f->SpeedButton2->text(), " Modifier un système");
  EXPECT_EQ(f->Choix[3][25]->currentText(), " 0");
}

TEST_F(FenetreTest, UnDossierDeDonneesImpossibleACreerLaisseLesDefautsEtNEcritRienAilleurs) {
  // A file where the folder should go: not even root can make it.
  QFile bouchon(dossier_.path() + "/bouchon");
  ASSERT_TRUE(bouchon.open(QIODevice::WriteOnly));
  bouchon.close();
  // `APPDATA` points at a plain file, so no data folder can be made beneath it.
  qputenv("APPDATA", (dossier_.path() + "/bouchon").toUtf8());
  // An empty current directory, so the test can check that nothing falls back to being written
  // there.
  QTemporaryDir courant;
  QDir::setCurrent(courant.path());
  TForm1* f = CreeFenetre();
  ASSERT_EQ(script_.Informations.size(), 1u);
  // The single message names the path that could not be created.
  EXPECT_TRUE(script_.Informations[0].contains("bouchon")) << script_.Informations[0].toStdString();
  // With no data folder the grid keeps the defaults, e.g. -4 in row 17.
  EXPECT_EQ(Form1->Session().ParametresSystemes[2].Fit[0], -4.0f);
  EXPECT_EQ(f->Choix[2][17]->currentText(), "-4");
  script_.Confirmations = {true};
  Clique(f->SpeedButton3);
  // Saving yields exactly one more message, its failure, and no file appears in the current
  // directory.
  EXPECT_EQ(script_.Informations.size(), 2u);
  EXPECT_TRUE(QDir(courant.path()).entryList(QDir::Files).isEmpty());
}

// ------------------------------------------------------------ layout and fonts

struct TEcran {
  // The screen size imposed on one instance of the layout test.
  int largeur, hauteur;
};

class DispositionFenetre : public FenetreTest, public testing::WithParamInterface<TEcran> {};

TEST_P(DispositionFenetre, LesControlesSontALeurPlaceEtALeurPolice) {
  // `EcranImpose` must be set before `CreeFenetre`, because the layout is computed when the window
  // is built.
  EcranImpose = QSize(GetParam().largeur, GetParam().hauteur);
  InstalleReference();
  TForm1* f = CreeFenetre();
  const TDisposition& d = Form1->Disposition;
  EXPECT_EQ(d.LargeurEcran, GetParam().largeur);
  EXPECT_EQ(f->frameGeometry(), QRect(0, 0, GetParam().largeur, GetParam().hauteur));
  for (int c = 1; c <= 3; ++c) {
    // `Entetes[1]` is the grid title, so column c's heading is `Entetes[c + 1]`.
    EXPECT_EQ(f->Entetes[c + 1]->pos(), QPoint(d.X[c], d.HautTitresColonnes));
    EXPECT_EQ(f->Echelles[c]->geometry(), QRect(d.X[c], d.HautEchelles, d.LargeurEchelles, d.HauteurEchelles));
    for (int j = 1; j <= 25; ++j) {
      // Each row sits at the top `d.T[j]`: the label starts at the column's left edge, and the
      // chooser starts right after the label's width, at the same height.
      EXPECT_EQ(f->Libelles[c][j]->geometry(), QRect(d.X[c], d.T[j], d.LargeurLibelle, d.HauteurLigne));
      EXPECT_EQ(f->Choix[c][j]->geometry(), QRect(d.X[c] + d.LargeurLibelle, d.T[j], d.LargeurChoix, d.HauteurLigne));
    }
  }
  EXPECT_EQ(f->Entetes[1]->pos(), QPoint(d.Marge + 10, d.HautTitreGrille));
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(f->SpeedButton(i)->geometry(), Rect(d.Boutons[i])) << i;
  EXPECT_EQ(f->BitBtn1->geometry(), Rect(d.BoutonTitre));
  // The title line sits a third of the title button's height below that button's top.
  EXPECT_EQ(f->Label1->pos(), QPoint(d.X[1], d.BoutonTitre.Haut + d.BoutonTitre.Hauteur / 3));
  // The column headings were measured empty.
  EXPECT_GT(d.HauteurTitreColonne, 0);

  // The fonts actually on the widgets: the family the design names (or its
  // stand-in) with the cell of the design's size.
  const auto verifie = [&d](QWidget* w, int taille, const QString& famille, const char* quoi) {
    // The design size gives a cell height. The real font's line height must lie within 2 pixels
    // below it, e.g. a 14-pixel cell accepts 12 to 14.
    const int cellule = HauteurCellule(TaillePolice(d, taille));
    const int hauteur = QFontMetrics(w->font()).height();
    EXPECT_LE(hauteur, cellule) << quoi;
    EXPECT_GE(hauteur, cellule - 2) << quoi;
    EXPECT_EQ(QFontInfo(w->font()).family(), famille) << quoi;
  };
  // The family Qt actually resolves for `NomTahoma`, which is a substitute when Tahoma is not
  // installed.
  const QString sans = QFontInfo(QFont(NomTahoma)).family();
  verifie(f->Entetes[1], -18, sans, "grid title");
  verifie(f->Entetes[2], -14, sans, "column title");
  verifie(f->Libelles[3][17], -11, sans, "label");
  // A caption too wide for its place is set a little smaller, never cut.
  const int cellule = HauteurCellule(TaillePolice(d, -11));
  for (const bool anglais : {false, true}) {
    // Button 10's handler switches to English and button 9's to French, so both label sets are
    // measured.
    anglais ? f->SpeedButton10Click() : f->SpeedButton9Click();
    for (int c = 1; c <= 3; ++c) {
      QListWidget* liste = f->Echelles[c];
      const QFontMetrics echelle(liste->font());
      EXPECT_EQ(QFontInfo(liste->font()).family(), sans);
      EXPECT_LE(echelle.height(), cellule);
      // A tick list's font may shrink to 70% of the cell, less one pixel: for a 14-pixel cell, 14
      // * 7 / 10 - 1 = 8.
      EXPECT_GE(echelle.height(), cellule * 7 / 10 - 1);
      for (int i = 0; i < liste->count(); ++i)
        EXPECT_LT(echelle.horizontalAdvance(liste->item(i)->text()), liste->width() - 20)
            << liste->item(i)->text().toStdString();
      for (int j = 1; j <= 25; ++j) {
        const QLabel* l = f->Libelles[c][j];
        // Every label's text fits its width in both languages, so no caption is cut.
        EXPECT_LE(QFontMetrics(l->font()).horizontalAdvance(l->text()), l->width()) << l->text().toStdString();
        EXPECT_LE(QFontMetrics(l->font()).height(), cellule);
      }
    }
  }
  // Back to French so that the remaining captions have the widths the design expects.
  f->SpeedButton9Click();
  verifie(f->Choix[1][4], -11, sans, "chooser");
  verifie(f->SpeedButton5, -15, sans, "button");
  verifie(f->Button1, -14, sans, "Return");
  EXPECT_TRUE(f->Button1->font().bold());
  verifie(f->Label1, -24, QFontInfo(QFont(NomTimes)).family(), "title line");
  EXPECT_TRUE(f->Label1->font().bold());
  // The title button's bold italic font has a line height between 28 and 30 pixels.
  EXPECT_EQ(QFontMetrics(f->BitBtn1->font()).height() <= 30, true);
  EXPECT_GE(QFontMetrics(f->BitBtn1->font()).height(), 28);
  EXPECT_TRUE(f->BitBtn1->font().bold() && f->BitBtn1->font().italic());

  // The widest item fits its chooser's field on every screen.
  for (int j : {9, 17, 23}) {
    QComboBox* c = f->Choix[2][j];
    // Rows whose first item is "-4" measure "-4"; the others measure "-0.5", their widest item.
    const int texte = QFontMetrics(c->font()).horizontalAdvance(c->itemText(0) == "-4" ? "-4" : "-0.5");
    EXPECT_GE(c->lineEdit()->width(), texte) << "row " << j;
  }

  // The reports need a monospace font.
  f->ChangeMemoValeurs(1);
  verifie(f->Memo2, -11, QFontInfo(QFont(NomCourier)).family(), "report");
  EXPECT_TRUE(QFontInfo(f->Memo2->font()).fixedPitch());
}

INSTANTIATE_TEST_SUITE_P(Ecrans, DispositionFenetre, testing::Values(TEcran{1024, 768}, TEcran{1920, 1080}),
                         [](const auto& info) {
                           // Names each instance by its screen, e.g. "1024x768", so a failure
                           // shows which size broke.
                           return std::to_string(info.param.largeur) + "x" + std::to_string(info.param.hauteur);
                         });

// ------------------------------------------------------------ report modes

TEST_F(FenetreTest, ChaqueModeDuRapportASaPlaceEtSonRetour) {
  InstalleReference();
  TForm1* f = CreeFenetre();
  // Of the four report modes, only mode 3 asks a question when Return is pressed.
  const struct {
    int mode;
    bool question;
  } modes[] = {{1, false}, {2, false}, {3, true}, {4, false}};
  for (const auto& m : modes) {
    SCOPED_TRACE(m.mode);
    f->ChangeMemoValeurs(m.mode);
    // The report's rectangle depends on its mode and on the window's width, and the Return button
    // is placed from that rectangle.
    const TRectangle memo = RectangleMemo(Form1->Disposition, m.mode, f->width());
    EXPECT_EQ(f->Memo2->geometry(), Rect(memo));
    EXPECT_EQ(f->Button1->geometry(), Rect(RectangleRetour(Form1->Disposition, memo)));
    EXPECT_TRUE(f->Memo2->isVisible());
    EXPECT_TRUE(f->Button1->isVisible());
    EXPECT_TRUE(Form1->RapportOuvert);
    // Return sits over the report, the report over the grid and buttons.
    EXPECT_EQ(f->childAt(f->Button1->geometry().center()), f->Button1);
    if (m.mode >= 3) {
      const QWidget* dessus = f->childAt(f->Choix[3][10]->geometry().center());
      // `childAt` returns the deepest child, such as the report's viewport, so ownership by
      // `Memo2` is accepted too.
      EXPECT_TRUE(dessus == f->Memo2 || f->Memo2->isAncestorOf(dessus));
      // Columns 1 and 2 stay visible.
      const QWidget* colonne2 = f->childAt(f->Choix[2][10]->geometry().center());
      EXPECT_TRUE(colonne2 == f->Choix[2][10] || f->Choix[2][10]->isAncestorOf(colonne2));
    }
    // Answering no, so closing the mode 3 report saves nothing.
    if (m.question) script_.Confirmations = {false};
    Clique(f->Button1);
    EXPECT_EQ(script_.Questions.size(), m.question ? 1u : 0u);
    // Cleared so that the next mode's count starts from zero.
    script_.Questions.clear();
    EXPECT_FALSE(Form1->RapportOuvert);
    EXPECT_FALSE(f->Memo2->isVisible());
    EXPECT_FALSE(f->Button1->isVisible());
    // A closed report shrinks to zero size at the column-title height, and Return shrinks to zero
    // size at the origin.
    EXPECT_EQ(f->Memo2->geometry(), QRect(0, Form1->Disposition.HautTitresColonnes, 0, 0));
    EXPECT_EQ(f->Button1->geometry(), QRect(0, 0, 0, 0));
  }
}

TEST_F(FenetreTest, UnRapportOuvertRefuseLesAutresSaufLeTableauDesEncheres) {
  InstalleReference();
  TForm1* f = CreeFenetre();
  Clique(f->SpeedButton7);  // comparison of the systems
  ASSERT_TRUE(Form1->RapportOuvert);
  const QString ouvert = f->Memo2->toPlainText();
  // The comparison report shows the lines `ComparaisonSystemes` builds from the stored values.
  EXPECT_EQ(f->Memo2->toPlainText().split('\n'), Lignes(ComparaisonSystemes(Form1->Session().ValeursSystemes, Idiome::Francais)));

  // Buttons 5, 6 and 7 each open a report; while one is open, each must be refused with the same
  // message and leave the open text as it was.
  for (TBoutonImage* bouton : {f->SpeedButton5, f->SpeedButton6, f->SpeedButton7}) {
    SCOPED_TRACE(bouton->objectName().toStdString());
    script_.Informations.clear();
    Clique(bouton);  // no input box may be asked: the script has no answer
    ASSERT_EQ(script_.Informations.size(), 1u);
    EXPECT_EQ(script_.Informations[0], "  Quittez d'abord votre précédente requête SVP (Retour)");
    EXPECT_EQ(f->Memo2->toPlainText(), ouvert);
    EXPECT_TRUE(Form1->RapportOuvert);
  }
  // No prompt was shown at all, so the refusal comes before any question about the system.
  EXPECT_TRUE(script_.Invites.empty());

  script_.Informations.clear();
  // The bids table (button 4) is the one report allowed to replace an open one; it opens in mode 1
  // with the cursor at the top.
  Clique(f->SpeedButton4);
  EXPECT_TRUE(script_.Informations.empty());
  EXPECT_EQ(f->Memo2->toPlainText().split('\n'), Lignes(TableauEncheres(Idiome::Francais)));
  EXPECT_EQ(f->Memo2->geometry(), Rect(RectangleMemo(Form1->Disposition, 1, f->width())));
  EXPECT_EQ(f->Memo2->textCursor().position(), 0);
}

TEST_F(FenetreTest, ValeursDUnSystemeNonEvalueOuHorsBornes) {
  InstalleReference();
  TForm1* f = CreeFenetre();
  const struct {
    const char* reponse;
    const char* message;
  } cas[] = {
      {"4", " Vous n'avez pas encore évalué ce système, vous n'avez aucune valeur pour lui"},
      {"7", " Valeur incorrecte"},
      {"0", " Valeur incorrecte"},  // also a cancelled box
      {"deux", " Valeur incorrecte"},
  };
  for (const auto& c : cas) {
    script_.Informations.clear();
    // One answer only: the system number. A refused one must stop before any further prompt.
    script_.Saisies = {c.reponse};
    Clique(f->SpeedButton5);
    ASSERT_EQ(script_.Informations.size(), 1u) << c.reponse;
    EXPECT_EQ(script_.Informations[0], QString::fromUtf8(c.message)) << c.reponse;
    EXPECT_FALSE(Form1->RapportOuvert);
  }
}

// ------------------------------------------------------------ evaluation

TEST_F(FenetreTest, EvaluationDeQuelquesCentainesDeDonnesPuisOui) {
  InstalleReference();
  TForm1* f = CreeFenetre();
  // System 2, then 300 deals: the answers to the two prompts, in order.
  script_.Saisies = {"2", "300"};
  Clique(f->SpeedButton6);
  ASSERT_TRUE(script_.Informations.empty()) << script_.Informations.front().toStdString();
  // Two prompts, the second being the deal count with its 100 000 ceiling.
  ASSERT_EQ(script_.Invites.size(), 2u);
  EXPECT_EQ(script_.Invites[1], "Entrez un nombre (max 100 000)");
  EXPECT_EQ(Form1->Session().SystemeEvalue, 2);
  EXPECT_EQ(Form1->Session().NouvellesValeurs.NbDonnes, 300);
  // The comparison of the stored and the new values, in mode 3.
  EXPECT_EQ(f->Memo2->toPlainText().split('\n'), Lignes(Comparaison_old_new(Form1->Session().ValeursSystemes[2], Form1->Session().NouvellesValeurs, 2, Idiome::Francais)));
  EXPECT_EQ(f->Memo2->geometry(), Rect(RectangleMemo(Form1->Disposition, 3, f->width())));
  // `ActionRetour` holds which member Return runs; after a run it asks whether to save.
  EXPECT_EQ(f->ActionRetour, &TForm1::DemandeEnregistrementParametresEtValeurs);
  EXPECT_EQ(f->Memo2->textCursor().position(), 0);
  // 300 deals: the progress is shown at deal 2 only.
  EXPECT_EQ(Form1->NbAffichagesProgression, 1);
  // The run's values stay apart in `NouvellesValeurs` until the user adopts them.
  EXPECT_EQ(Form1->Session().ValeursSystemes[2].NbDonnes, 0);

  script_.Confirmations = {true};
  Clique(f->Button1);
  ASSERT_EQ(script_.Questions.size(), 1u);
  EXPECT_EQ(script_.TitresQuestions[0], "Confirmation");
  // The question is the French save question, then the data folder in native separators, then the
  // French suffix.
  EXPECT_EQ(script_.Questions[0], Q(TextesDe(Idiome::Francais)[QuestionSauvegarde]) + QDir::toNativeSeparators(dossierDonnees_) +
                                      Q(TextesDe(Idiome::Francais)[SuiteSauvegarde]));
  // Yes copies the new values into system 2 and writes both files in full.
  EXPECT_TRUE(MemesValeurs(Form1->Session().ValeursSystemes[2], Form1->Session().NouvellesValeurs));
  EXPECT_FALSE(Form1->RapportOuvert);
  EXPECT_EQ(LignesFichier(dossierDonnees_ + "ParametresDesComptesDePoints.txt").size(), 78u);
  EXPECT_EQ(LignesFichier(dossierDonnees_ + "ValeursDesComptesDePoints.txt").size(), 32226u);
  // What was written reads back as the adopted values.
  const TValeursSysteme adoptees = Form1->Session().ValeursSystemes[2];
  // Clearing system 2 and reading the file back must give byte-identical values, so what was
  // written and what was adopted agree.
  Form1->Session().ValeursSystemes[2] = TValeursSysteme{};
  LireValeursDesComptesDePoints((dossierDonnees_ + "ValeursDesComptesDePoints.txt").toStdString(), Form1->Session().ValeursSystemes);
  EXPECT_TRUE(MemesValeurs(Form1->Session().ValeursSystemes[2], adoptees));

  // Its values can now be shown.
  script_.Saisies = {"2"};
  Clique(f->SpeedButton5);
  EXPECT_TRUE(script_.Informations.empty());
  EXPECT_EQ(f->Memo2->toPlainText().split('\n'), Lignes(AfficheValeurs(Form1->Session().ValeursSystemes[2], 2, Idiome::Francais)));
  EXPECT_EQ(f->Memo2->geometry(), Rect(RectangleMemo(Form1->Disposition, 2, f->width())));
}

TEST_F(FenetreTest, NonRelitLesDeuxFichiersEtRafraichitLaGrille) {
  InstalleReference();
  TForm1* f = CreeFenetre();
  // A first run saved for SEF.
  script_.Saisies = {"1", "300"};
  Clique(f->SpeedButton6);
  script_.Confirmations = {true};
  Clique(f->Button1);
  ASSERT_EQ(Form1->Session().ValeursSystemes[1].NbDonnes, 300);
  const TValeursSysteme enregistrees = Form1->Session().ValeursSystemes[1];

  // Edits, a second run, and No.
  ChoisitItem(f->Choix[1][1], 0);
  ASSERT_EQ(Form1->Session().ParametresSystemes[1].BonusTroisHonneurs, 0.0f);
  // Ticking item 1 of column 2's list changes system 2's letter to 'Z'.
  FenetreTest::CliqueCase(f->Echelles[2], 1);
  ASSERT_EQ(Form1->Session().ParametresSystemes[2].Honneurs, 'Z');
  script_.Saisies = {"1", "200"};
  Clique(f->SpeedButton6);
  ASSERT_EQ(Form1->Session().NouvellesValeurs.NbDonnes, 200);
  // No after the second run rereads both files: parameters, letter, grid and tick list return to
  // what was saved, and the saved values stay as they were.
  script_.Confirmations = {false};
  Clique(f->Button1);
  EXPECT_TRUE(script_.Informations.empty());
  EXPECT_FALSE(Form1->RapportOuvert);
  // The table and the grid show the files again.
  EXPECT_EQ(Form1->Session().ParametresSystemes[1].BonusTroisHonneurs, 1.0f);
  EXPECT_EQ(Form1->Session().ParametresSystemes[2].Honneurs, 'M');
  EXPECT_EQ(f->Choix[1][1]->currentText(), " 1");
  EXPECT_EQ(f->Echelles[2]->item(0)->checkState(), Qt::Checked);
  EXPECT_EQ(f->Echelles[2]->item(1)->checkState(), Qt::Unchecked);
  EXPECT_TRUE(MemesValeurs(Form1->Session().ValeursSystemes[1], enregistrees));
}

TEST_F(FenetreTest, NonSansFichierDeValeursLaisseLeSystemeNonEvalueSansErreur) {
  InstalleReference();
  TForm1* f = CreeFenetre();
  // System 5 has no values file; No must then leave all six systems unevaluated without creating
  // that file or giving any message.
  script_.Saisies = {"5", "250"};
  Clique(f->SpeedButton6);
  script_.Confirmations = {false};
  Clique(f->Button1);
  EXPECT_TRUE(script_.Informations.empty());
  for (int s = 1; s <= 6; ++s) EXPECT_EQ(Form1->Session().ValeursSystemes[s].NbDonnes, 0);
  EXPECT_FALSE(QFile::exists(dossierDonnees_ + "ValeursDesComptesDePoints.txt"));
  EXPECT_FALSE(Form1->RapportOuvert);
}

TEST_F(FenetreTest, LeTableauDesEncheresRemplaceLeRapportDApresRun) {
  InstalleReference();
  TForm1* f = CreeFenetre();
  script_.Saisies = {"3", "300"};
  Clique(f->SpeedButton6);
  ASSERT_EQ(f->ActionRetour, &TForm1::DemandeEnregistrementParametresEtValeurs);
  // Opening the bids table after a run switches `ActionRetour` to `Retourne`, so Return asks
  // nothing and the run is not adopted.
  Clique(f->SpeedButton4);
  EXPECT_EQ(f->Memo2->toPlainText().split('\n'), Lignes(TableauEncheres(Idiome::Francais)));
  EXPECT_EQ(f->ActionRetour, &TForm1::Retourne);
  Clique(f->Button1);  // no question: the script would fail on one
  EXPECT_TRUE(script_.Questions.empty());
  EXPECT_FALSE(Form1->RapportOuvert);
  // System 3 is still unevaluated, since the run was never saved.
  EXPECT_EQ(Form1->Session().ValeursSystemes[3].NbDonnes, 0);
}

TEST_F(FenetreTest, EntreesRefuseesDeLEvaluation) {
  InstalleReference();
  TForm1* f = CreeFenetre();
  const struct {
    std::deque<QString> reponses;
    const char* message;
  } cas[] = {
      {{"0"}, " Valeur incorrecte"},  // what a cancelled box gives
      {{"7"}, " Valeur incorrecte"},
      {{"1,5"}, " Valeur incorrecte"},
      {{"6", "0"}, "Valeur incorrecte"},
      {{"6", "100001"}, "Valeur incorrecte"},
      {{"6", "mille"}, "Valeur incorrecte"},
  };
  for (const auto& c : cas) {
    // Traced by the last answer given, the one that was refused.
    SCOPED_TRACE(c.reponses.back().toStdString());
    script_.Informations.clear();
    script_.Saisies = c.reponses;
    Clique(f->SpeedButton6);
    ASSERT_EQ(script_.Informations.size(), 1u);
    EXPECT_EQ(script_.Informations[0], QString::fromUtf8(c.message));
    EXPECT_FALSE(Form1->RapportOuvert);
    // A refused entry leaves no system marked as being evaluated.
    EXPECT_EQ(Form1->Session().SystemeEvalue, 0);
  }
}

TEST_F(FenetreTest, LaProgressionEstRepeinteADeuxPuisChaqueMillieme) {
  // 2500 deals are written before the window is built, without `InstalleReference`.
  EcritFichierDonnees("FichierReference.txt", DonnesRepetees(2500));
  TForm1* f = CreeFenetre();
  // The spy must watch before the run, so it sees every repaint of the progress title.
  TEspionPeinture espion(f->Memo2);
  script_.Saisies = {"4", "2500"};
  Clique(f->SpeedButton6);
  ASSERT_TRUE(script_.Informations.empty()) << script_.Informations.front().toStdString();
  // 2500 deals give three displays: at deal 2, at deal 1000 and at deal 2000.
  EXPECT_EQ(Form1->NbAffichagesProgression, 3);
  const QString titre = QString::fromUtf8(TitreProgression) + "Z  ";
  for (const char* d : {"     2", "  1000", "  2000"})
    EXPECT_TRUE(espion.titres.contains(titre + d + " /   2500")) << d << "\n" << espion.titres.join('\n').toStdString();
  EXPECT_EQ(Form1->Session().NouvellesValeurs.NbDonnes, 2500);
}

TEST_F(FenetreTest, UnRunEchoueLaisseLesNouvellesValeursEtLeMode4) {
  InstalleReference();
  TForm1* f = CreeFenetre();
  // A run that completes, left without adopting it.
  script_.Saisies = {"1", "100"};
  // A 100-deal run on system 1. The bids table, then Return, closes it without adopting, so
  // `NouvellesValeurs` holds that run.
  Clique(f->SpeedButton6);
  Clique(f->SpeedButton4);
  Clique(f->Button1);
  const TValeursSysteme avant = Form1->Session().NouvellesValeurs;

  // Line 5 loses a value.
  QByteArray donnes = DonnesRepetees(50);
  QList<QByteArray> lignes = donnes.split('\n');
  lignes[4] = lignes[4].mid(lignes[4].indexOf(' ') + 1);
  EcritFichierDonnees("FichierReference.txt", lignes.join('\n'));
  struct {
    std::deque<QString> reponses;
    const char* indice;
  } cas[] = {{{"2", "20"}, "5"}, {{"2", "80"}, "50"}};
  for (auto& c : cas) {
    SCOPED_TRACE(c.reponses.back().toStdString());
    script_.Informations.clear();
    script_.Saisies = c.reponses;
    Clique(f->SpeedButton6);
    ASSERT_EQ(script_.Informations.size(), 1u);
    EXPECT_TRUE(script_.Informations[0].contains("FichierReference.txt")) << script_.Informations[0].toStdString();
    EXPECT_TRUE(script_.Informations[0].contains(c.indice)) << script_.Informations[0].toStdString();
    // A failed run leaves the previous run's new values, and its system number, untouched.
    EXPECT_TRUE(MemesValeurs(Form1->Session().NouvellesValeurs, avant));
    EXPECT_EQ(Form1->Session().SystemeEvalue, 1);
    // Mode 4 stays, and Return simply closes it.
    EXPECT_TRUE(Form1->RapportOuvert);
    EXPECT_EQ(f->Memo2->geometry(), Rect(RectangleMemo(Form1->Disposition, 4, f->width())));
    // The report stays in mode 4 with a plain Return, which closes it without any question.
    EXPECT_EQ(f->ActionRetour, &TForm1::Retourne);
    Clique(f->Button1);
    EXPECT_TRUE(script_.Questions.empty());
    EXPECT_FALSE(Form1->RapportOuvert);
  }
}

TEST_F(FenetreTest, UnEnregistrementEchoueLaisseLaQuestionOuverte) {
  InstalleReference();
  TForm1* f = CreeFenetre();
  script_.Saisies = {"6", "300"};
  Clique(f->SpeedButton6);
  // Writing fails after 10 lines until reset. The reset comes right after the click, so the retry
  // below can save.
  EchecEcritureApresLignes = 10;
  script_.Confirmations = {true};
  Clique(f->Button1);
  EchecEcritureApresLignes = -1;
  ASSERT_EQ(script_.Informations.size(), 1u);
  EXPECT_TRUE(script_.Informations[0].contains("ParametresDesComptesDePoints.txt"))
      << script_.Informations[0].toStdString();
  // After a failed save the report stays open and Return still asks to save.
  EXPECT_TRUE(Form1->RapportOuvert);
  EXPECT_EQ(f->ActionRetour, &TForm1::DemandeEnregistrementParametresEtValeurs);
  // Answered again, it saves.
  script_.Confirmations = {true};
  Clique(f->Button1);
  EXPECT_FALSE(Form1->RapportOuvert);
  EXPECT_EQ(LignesFichier(dossierDonnees_ + "ValeursDesComptesDePoints.txt").size(), 32226u);
  // The retry saves fully: 32226 lines of values, and system 6 now holds its 300 deals.
  EXPECT_EQ(Form1->Session().ValeursSystemes[6].NbDonnes, 300);
}

TEST_F(FenetreTest, NonAvecUnFichierDeParametresDevenuIllisibleGardeLaMemoire) {
  InstalleReference();
  TForm1* f = CreeFenetre();
  // Item 4 of row 13 sets system 2's value to 4.
  ChoisitItem(f->Choix[2][13], 4);
  ASSERT_EQ(Form1->Session().ParametresSystemes[2].Singleton, 4.0f);
  script_.Saisies = {"2", "100"};
  Clique(f->SpeedButton6);
  // The file becomes unreadable after the run, so No cannot reread it.
  EcritFichierDonnees("ParametresDesComptesDePoints.txt", "M\r\nrien\r\n");
  script_.Confirmations = {false};
  Clique(f->Button1);
  ASSERT_EQ(script_.Informations.size(), 1u);
  EXPECT_TRUE(script_.Informations[0].contains("rien"));
  // The failed reread is reported by naming the bad text, and memory and grid keep what the window
  // held.
  EXPECT_EQ(Form1->Session().ParametresSystemes[2].Singleton, 4.0f);
  EXPECT_EQ(Form1->Session().ParametresSystemes[1].Honneurs, 'M');
  EXPECT_EQ(f->Choix[2][13]->currentText(), " 4");
  EXPECT_FALSE(Form1->RapportOuvert);
}

// ------------------------------------------------------------ saving

TEST_F(FenetreTest, EnregistrerDemandeConfirmation) {
  InstalleReference();
  TForm1* f = CreeFenetre();
  const QString chemin = dossierDonnees_ + "ParametresDesComptesDePoints.txt";
  // Row 20 of column 3, with the value in memory only.
  ChoisitItem(f->Choix[3][20], 8);  // Fit +1 trump: 4
  script_.Confirmations = {false};
  Clique(f->SpeedButton3);
  EXPECT_EQ(LignesFichier(chemin)[2 * 26 + 20], "2");
  EXPECT_FALSE(QFile::exists(dossierDonnees_ + "ValeursDesComptesDePoints.txt"));
  script_.Confirmations = {true};
  Clique(f->SpeedButton3);
  // Yes writes the 4 and also writes the full values file.
  EXPECT_EQ(LignesFichier(chemin)[2 * 26 + 20], "4");
  EXPECT_EQ(LignesFichier(dossierDonnees_ + "ValeursDesComptesDePoints.txt").size(), 32226u);
  EXPECT_FALSE(Form1->RapportOuvert);
}

// Another program saved while the window was open: its blocks stay, and a
// block both changed is the user's choice, shown side by side.
TEST_F(FenetreTest, UnBlocChangeAilleursEstGardeOuChoisi) {
  // Runs once keeping the window's block and once keeping the file's block.
  for (const bool garderFenetre : {true, false}) {
    SCOPED_TRACE(garderFenetre ? "the window's kept" : "the file's kept");
    script_.MessagesChoix.clear();
    script_.DetailsChoix.clear();
    // Each pass starts from a fresh data folder and a new window.
    QDir(dossierDonnees_).removeRecursively();
    InstalleReference();
    TForm1* f = CreeFenetre();
    const QString chemin = dossierDonnees_ + "ParametresDesComptesDePoints.txt";
    // The other program: block 2 slot 5 to 1,5 and block 3 slot 20 to 3, written with a comma.
    std::vector<QString> lignes = LignesFichier(chemin);
    lignes[26 + 5] = "1,5";
    lignes[2 * 26 + 20] = "3";
    QByteArray texte;
    for (const QString& l : lignes) texte += l.toUtf8() + "\r\n";
    EcritFichierDonnees("ParametresDesComptesDePoints.txt", texte);
    // The window changes the same slot as the other program, so only block 3 conflicts; block 2
    // changed in the file alone.
    ChoisitItem(f->Choix[3][20], 8);  // the window: Fit +1 trump 4
    script_.Confirmations = {true};
    // The answer to the choice: true keeps the window's value.
    script_.Choix = {garderFenetre};
    Clique(f->SpeedButton3);
    ASSERT_EQ(script_.MessagesChoix.size(), 1u);
    // The choice message names block 3 by its number and the system's label.
    EXPECT_TRUE(script_.MessagesChoix[0].contains("3 (Personnel B)")) << script_.MessagesChoix[0].toStdString();
    const QStringList detail = script_.DetailsChoix[0].split('\n');
    // A header line, then one line per file line of the block: the letter at index 1, so slot 20
    // is at index 21.
    ASSERT_EQ(detail.size(), 27);
    EXPECT_TRUE(detail[0].contains("fichier") && detail[0].contains("fenêtre")) << detail[0].toStdString();
    EXPECT_TRUE(detail[21].startsWith("20 ")) << detail[21].toStdString();
    // The slot line shows the file's value, the window's value and a star marking the difference;
    // slot 19, equal on both sides, has no star.
    EXPECT_TRUE(detail[21].simplified().endsWith("3 4 *")) << detail[21].toStdString();
    EXPECT_FALSE(detail[20].endsWith("*")) << detail[20].toStdString();
    const std::vector<QString> apres = LignesFichier(chemin);
    // Block 2 keeps the other program's value, written back as "1.5".
    EXPECT_EQ(apres[26 + 5], "1.5");  // the other program's block
    EXPECT_EQ(apres[2 * 26 + 20], garderFenetre ? "4" : "3");
    // The window now shows and holds what the file holds.
    EXPECT_EQ(f->Session().ParametresSystemes[2].BonusLongueur, 1.5f);
    EXPECT_EQ(Emplacement(f->Session().ParametresSystemes[3], 20), garderFenetre ? 4.0f : 3.0f);
    EXPECT_EQ(f->Choix[3][20]->currentText().trimmed(), garderFenetre ? "4" : "3");
    // A second save changes nothing and asks nothing.
    script_.Confirmations = {true};
    Clique(f->SpeedButton3);
    // The second save finds nothing new and leaves the file exactly as it was.
    EXPECT_EQ(LignesFichier(chemin), apres);
    // Deleted and cleared so the next pass's `CreeFenetre` builds a new window.
    delete Form1;
    Form1 = nullptr;
  }
}

// The choice itself, as Qt shows it (offscreen): the message, both blocks in
// a fixed-width table, and the two answers.
TEST_F(FenetreTest, LeDialogueDeChoixMontreLesDeuxBlocs) {
  // Uses the real Qt dialogs instead of the script, so the choice box is shown offscreen.
  Dialogues = DialoguesQt();
  for (const int reponse : {0, 1}) {
    QString vu;
    // The zero-delay timer fires once `BoiteChoix` runs its modal loop, so the active modal widget
    // is the choice box.
    QTimer::singleShot(0, [&] {
      QWidget* boite = QApplication::activeModalWidget();
      ASSERT_NE(boite, nullptr);
      EXPECT_EQ(boite->objectName(), "DialogueChoix");
      const auto* tableau = boite->findChild<QPlainTextEdit*>();
      ASSERT_NE(tableau, nullptr);
      // Records the label and the table's text together, separated by '|', for the check after the
      // box closes.
      vu = boite->findChild<QLabel*>()->text() + "|" + tableau->toPlainText();
      EXPECT_TRUE(tableau->font().fixedPitch() || QFontInfo(tableau->font()).fixedPitch());
      const QList<QPushButton*> boutons = boite->findChildren<QPushButton*>();
      ASSERT_EQ(boutons.size(), 2);
      for (QPushButton* b : boutons)
        if (b->text() == (reponse == 0 ? "Garder celui de la fenêtre" : "Garder celui du fichier")) b->click();
    });
    const bool premier = BoiteChoix("Lequel garder ?", "fichier 3\nfenêtre 4", "Garder celui de la fenêtre",
                                    "Garder celui du fichier");
    // `BoiteChoix` returns true only when the first button, keep the window's value, was clicked.
    EXPECT_EQ(premier, reponse == 0);
    EXPECT_EQ(vu, "Lequel garder ?|fichier 3\nfenêtre 4");
  }
}

// A parameters file whose last line was cut: said at start, and written over
// only when the user says so.
TEST_F(FenetreTest, UnFichierCoupeNEstEcraseQueSurConfirmation) {
  InstalleReference();
  QByteArray coupe;
  for (int s = 0; s < 3; ++s) {
    coupe += "M\r\n";
    // The last value of block 3 is "-0" with no line end, as if the file had been cut.
    for (int k = 1; k <= 25; ++k) coupe += (s == 2 && k == 25) ? "-0" : "0\r\n";
  }
  EcritFichierDonnees("ParametresDesComptesDePoints.txt", coupe);
  TForm1* f = CreeFenetre();
  ASSERT_EQ(script_.Informations.size(), 1u);
  EXPECT_TRUE(script_.Informations[0].contains("coupé")) << script_.Informations[0].toStdString();
  const QString chemin = dossierDonnees_ + "ParametresDesComptesDePoints.txt";
  script_.Confirmations = {true, false};  // save? yes; write over the cut file? no
  Clique(f->SpeedButton3);
  ASSERT_EQ(script_.Questions.size(), 2u);
  EXPECT_TRUE(script_.Questions[1].contains("ParametresDesComptesDePoints.txt")) << script_.Questions[1].toStdString();
  EXPECT_TRUE(script_.Questions[1].contains("coupé")) << script_.Questions[1].toStdString();
  QFile fichier(chemin);
  ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
  // No to overwriting leaves the cut file byte for byte and writes no values file.
  EXPECT_EQ(fichier.readAll(), coupe);
  fichier.close();
  EXPECT_FALSE(QFile::exists(dossierDonnees_ + "ValeursDesComptesDePoints.txt"));
  // Yes to both writes a complete 78-line file.
  script_.Confirmations = {true, true};
  Clique(f->SpeedButton3);
  EXPECT_EQ(LignesFichier(chemin).size(), 78u);
  // Said once: the next save does not ask again.
  script_.Confirmations = {true};
  Clique(f->SpeedButton3);
  // Questions are never cleared here: 2 for the first save, 2 for the second, 1 for the third, so
  // 5 in all.
  EXPECT_EQ(script_.Questions.size(), 5u);
}

// ------------------------------------------------------------ grid

TEST_F(FenetreTest, LesChoixStockentLeurValeurDansLaBonneColonne) {
  InstalleReference();
  TForm1* f = CreeFenetre();
  const struct {
    int c, j, indice;
    // Column, row, item index, and the value that item must store.
    float valeur;
  } cas[] = {
      {1, 2, 0, 0.0f}, {1, 2, 1, 0.5f},  // " 1" stores 0.5
      {2, 5, 3, 2.0f}, {2, 5, 1, 0.5f}, {3, 17, 0, -4.0f}, {3, 22, 5, 1.0f},
      {1, 9, 1, -0.5f}, {2, 12, 0, 0.0f}, {3, 24, 0, -1.0f},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(std::to_string(c.c) + "," + std::to_string(c.j));
    // A copy of all three systems taken before the choice, to check below that only the chosen
    // column changes.
    const TParametresSysteme autres[] = {Form1->Session().ParametresSystemes[1], Form1->Session().ParametresSystemes[2], Form1->Session().ParametresSystemes[3]};
    ChoisitItem(f->Choix[c.c][c.j], c.indice);
    EXPECT_EQ(Emplacement(Form1->Session().ParametresSystemes[c.c], c.j), c.valeur);
    for (int s = 1; s <= 3; ++s) {
      if (s == c.c) continue;
      // The other two systems must be byte-identical to their copies.
      EXPECT_EQ(std::memcmp(&Form1->Session().ParametresSystemes[s], &autres[s - 1], sizeof autres[0]), 0) << "system " << s;
    }
  }
}

TEST_F(FenetreTest, LeTexteTapeNeChangeNiLesItemsNiLaTable) {
  InstalleReference();
  TForm1* f = CreeFenetre();
  QComboBox* choix = f->Choix[1][1];
  choix->setFocus();
  choix->lineEdit()->selectAll();
  // Typed " 0" in place of " 1" and confirmed with Return; moving the focus away afterwards must
  // not commit it either.
  QTest::keyClicks(choix->lineEdit(), " 0");
  QTest::keyClick(choix->lineEdit(), Qt::Key_Return);
  f->Choix[1][2]->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(Form1->Session().ParametresSystemes[1].BonusTroisHonneurs, 1.0f);
  // Three items still: typed text adds no item, and the stored 1 stays.
  EXPECT_EQ(choix->count(), 3);
  choix->setFocus();
  choix->lineEdit()->selectAll();
  QTest::keyClicks(choix->lineEdit(), "9");
  // The same holds for a value that is not in the list, confirmed with Enter.
  QTest::keyClick(choix->lineEdit(), Qt::Key_Enter);
  EXPECT_EQ(choix->count(), 3);
  EXPECT_EQ(Form1->Session().ParametresSystemes[1].BonusTroisHonneurs, 1.0f);
}

TEST_F(FenetreTest, ZarPetkovCochePuisRecliqueGardeZ) {
  InstalleReference();
  TForm1* f = CreeFenetre();
  QListWidget* liste = f->Echelles[1];
  // Ticking item 1 moves the tick from item 0 and sets 'Z' for column 1 only, leaving no item
  // selected.
  CliqueCase(liste, 1);
  EXPECT_EQ(liste->item(0)->checkState(), Qt::Unchecked);
  EXPECT_EQ(liste->item(1)->checkState(), Qt::Checked);
  EXPECT_EQ(Form1->Session().ParametresSystemes[1].Honneurs, 'Z');
  EXPECT_EQ(Form1->Session().ParametresSystemes[2].Honneurs, 'M');
  EXPECT_TRUE(liste->selectedItems().isEmpty());
  // Clicking the ticked item unticks it, yet the letter stays 'Z'; only item 0 brings back 'M'.
  CliqueCase(liste, 1);
  EXPECT_EQ(liste->item(0)->checkState(), Qt::Unchecked);
  EXPECT_EQ(liste->item(1)->checkState(), Qt::Unchecked);
  EXPECT_EQ(Form1->Session().ParametresSystemes[1].Honneurs, 'Z');
  CliqueCase(liste, 0);
  EXPECT_EQ(liste->item(0)->checkState(), Qt::Checked);
  EXPECT_EQ(Form1->Session().ParametresSystemes[1].Honneurs, 'M');
}

TEST_F(FenetreTest, UneValeurHorsListeEstAfficheeTelleQuelle) {
  InstalleReference();
  QByteArray fichier;
  for (int s = 0; s < 3; ++s) {
    fichier += "M\r\n";
    // System 1, slot 13 holds 7, which is not among that row's items.
    for (int k = 1; k <= 25; ++k) fichier += (s == 0 && k == 13) ? "7\r\n" : "0\r\n";
  }
  EcritFichierDonnees("ParametresDesComptesDePoints.txt", fichier);
  TForm1* f = CreeFenetre();
  // Index -1 means no item is chosen; the raw "7" is shown with no leading space.
  EXPECT_EQ(f->Choix[1][13]->currentIndex(), -1);
  EXPECT_EQ(f->Choix[1][13]->currentText(), "7");
  EXPECT_EQ(f->Choix[2][13]->currentText(), " 0");
}

TEST_F(FenetreTest, ModifierDonneLAvis) {
  InstalleReference();
  TForm1* f = CreeFenetre();
  // Button 2 gives only a notice and opens no report.
  Clique(f->SpeedButton2);
  ASSERT_EQ(script_.Informations.size(), 1u);
  EXPECT_EQ(script_.Informations[0], Q(TextesDe(Idiome::Francais)[AvisModification]));
  EXPECT_FALSE(Form1->RapportOuvert);
}

// ------------------------------------------------------------ language

TEST_F(FenetreTest, ChangerDeLangueGardeLesChoixEtVideLeRapport) {
  InstalleReference();
  TForm1* f = CreeFenetre();
  // Changes made before switching language: column 3 ticks item 1, and row 5 of column 2 goes to
  // item 3, which stores 2.
  CliqueCase(f->Echelles[3], 1);
  ChoisitItem(f->Choix[2][5], 3);
  // A report open while the language changes.
  Clique(f->SpeedButton7);
  ASSERT_FALSE(f->Memo2->toPlainText().isEmpty());

  // Button 10 switches the captions, tool tips, headings and tick-list texts to English, and the
  // grid keeps its ticks and choices.
  Clique(f->SpeedButton10);
  EXPECT_EQ(f->SpeedButton8->text(), " Quit");
  EXPECT_EQ(f->SpeedButton5->text(), " Dispay the values of a count");
  EXPECT_EQ(f->Label1->text(), "THE  EVALUATION  OF  POINTS  ACCOUNTS  AT  BRIDGE");
  EXPECT_EQ(f->Libelles[1][11]->text(), " Malus 3  immediate losers");
  EXPECT_EQ(f->Libelles[1][2]->toolTip(), Q(TextesDe(Idiome::Anglais).Bulles[2]));
  EXPECT_TRUE(f->Libelles[1][2]->toolTip().startsWith(" if 1 : "));
  EXPECT_EQ(f->Entetes[4]->text(), " System personnel B");
  EXPECT_EQ(f->Button1->text(), " Return");
  EXPECT_EQ(f->Echelles[3]->item(1)->text(), " PHo count Zar Petkov    4.5  3  1.5  0.5");
  EXPECT_EQ(f->Echelles[3]->item(0)->checkState(), Qt::Unchecked);
  EXPECT_EQ(f->Echelles[3]->item(1)->checkState(), Qt::Checked);
  EXPECT_EQ(f->Echelles[1]->item(0)->checkState(), Qt::Checked);
  EXPECT_EQ(f->Choix[2][5]->currentText(), " 2");
  EXPECT_EQ(Form1->Session().ParametresSystemes[2].BonusLongueur, 2.0f);
  EXPECT_EQ(Form1->Session().ParametresSystemes[3].Honneurs, 'Z');
  // The report stays open, empty.
  EXPECT_TRUE(Form1->RapportOuvert);
  EXPECT_TRUE(f->Memo2->isVisible());
  EXPECT_TRUE(f->Memo2->toPlainText().isEmpty());
  EXPECT_TRUE(f->Button1->isVisible());
  Clique(f->Button1);
  EXPECT_FALSE(Form1->RapportOuvert);
  Clique(f->SpeedButton7);
  // Reopened, the comparison is rebuilt in English.
  EXPECT_EQ(f->Memo2->toPlainText().section('\n', 1, 1),
            " Means and standard déviations of points corresponding to n trics just made");
  Clique(f->Button1);

  // French twice is French once.
  Clique(f->SpeedButton9);
  // The texts after one switch to French; a second switch must leave them as they are.
  const QString une = f->Libelles[1][11]->text() + f->SpeedButton8->text() + f->Label1->text();
  Clique(f->SpeedButton9);
  EXPECT_EQ(f->Libelles[1][11]->text() + f->SpeedButton8->text() + f->Label1->text(), une);
  EXPECT_EQ(f->SpeedButton8->text(), " Quitter");
}

TEST_F(FenetreTest, LAideSuitLaLangue) {
  InstalleReference();
  // A program folder of our own, with the images and both help documents.
  QTemporaryDir programme;
  QDir().mkpath(programme.path() + "/Images/XGA");
  QDir().mkpath(programme.path() + "/Help");
  for (const QString& nom : QDir(KORVALO_SOURCE_DIR "/Images/XGA").entryList(QDir::Files))
    QFile::copy(KORVALO_SOURCE_DIR "/Images/XGA/" + nom, programme.path() + "/Images/XGA/" + nom);
  for (const char* nom : {"/Help/Aide_KV_Fr.pdf", "/Help/Aide_KV_An.pdf"}) {
    // Empty help documents; the file is created on open and closed at the end of the loop body.
    QFile pdf(programme.path() + nom);
    ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
  }
  QDir::setCurrent(programme.path());
  // The clicks are French help, English, English help, English again, French, then help, so three
  // documents in the order Fr, An, Fr.
  TForm1* f = CreeFenetre();
  Clique(f->SpeedButton1);
  Clique(f->SpeedButton10);
  Clique(f->SpeedButton1);
  Clique(f->SpeedButton10);
  Clique(f->SpeedButton9);
  Clique(f->SpeedButton1);
  EXPECT_TRUE(script_.Informations.empty());
  ASSERT_EQ(documentsOuverts_.size(), 3u);
  // Canonical paths, because the temporary folder may be reached through a symbolic link.
  const QString dossier = QDir(programme.path()).canonicalPath();
  EXPECT_EQ(QFileInfo(documentsOuverts_[0]).canonicalFilePath(), dossier + "/Help/Aide_KV_Fr.pdf");
  EXPECT_EQ(QFileInfo(documentsOuverts_[1]).canonicalFilePath(), dossier + "/Help/Aide_KV_An.pdf");
  EXPECT_EQ(QFileInfo(documentsOuverts_[2]).canonicalFilePath(), dossier + "/Help/Aide_KV_Fr.pdf");

  // No viewer for PDF: said, not silent.
  f->OuvreDocument = [](const QString&) { return false; };
  Clique(f->SpeedButton1);
  ASSERT_EQ(script_.Informations.size(), 1u);
  EXPECT_TRUE(script_.Informations[0].contains("Aide_KV_Fr.pdf"));
  // A missing document likewise.
  QFile::remove(programme.path() + "/Help/Aide_KV_An.pdf");
  Clique(f->SpeedButton10);
  Clique(f->SpeedButton1);
  ASSERT_EQ(script_.Informations.size(), 2u);
  EXPECT_TRUE(script_.Informations[1].contains("Aide_KV_An.pdf"));
}

// ------------------------------------------------------------ quitting

TEST_F(FenetreTest, QuitterTermineLaBoucleAvecLeCode0) {
  InstalleReference();
  TForm1* f = CreeFenetre();
  // A change in memory that must not reach the file on quitting.
  ChoisitItem(f->Choix[1][3], 2);
  // Queued with zero delay so the click happens inside the event loop that `exec` starts.
  QTimer::singleShot(0, f, [f] { Clique(f->SpeedButton8); });
  EXPECT_EQ(QApplication::exec(), 0);
  // Nothing was saved on the way out.
  EXPECT_EQ(LignesFichier(dossierDonnees_ + "ParametresDesComptesDePoints.txt")[3], "0");
}

}  // namespace
}  // namespace korvalo::test
