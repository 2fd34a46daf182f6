// The analysis window as a window: its first place, where it hides the
// fewest of the main window's controls; its place, kept in the data folder
// when the user moves or resizes it, the same whatever tab is shown, and
// brought back on a screen when the place kept is on none of them; and the
// guide its Help button opens.

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScreen>

#include <tuple>

#include "FenetreAnalyse.h"
#include "PlacementFenetre.h"
#include "SupportFenetre.h"

namespace korvalo::test {
namespace {

// The smallest screen the window is made for, where the analysis window
// cannot help covering some of the main window.
const auto* const environnement = testing::AddGlobalTestEnvironment(new EnvironnementQt(QSize(1024, 768)));

// The controls `fenetre` hides and the area it hides of them.
std::pair<int, long long> Cache(const QRect& fenetre, const QList<QRect>& controles) {
  std::pair<int, long long> c{0, 0};
  for (const QRect& r : controles) {
    const QRect commun = fenetre.intersected(r);
    if (commun.isEmpty()) continue;
    ++c.first;
    c.second += static_cast<long long>(commun.width()) * commun.height();
  }
  return c;
}

// What hides the least, by trying every place of `taille` on `ecran`.
std::pair<int, long long> MoinsCache(const QRect& ecran, QSize taille, const QList<QRect>& controles) {
  std::pair<int, long long> moins{INT_MAX, 0};
  for (int y = ecran.top(); y + taille.height() <= ecran.top() + ecran.height(); ++y)
    for (int x = ecran.left(); x + taille.width() <= ecran.left() + ecran.width(); ++x)
      moins = std::min(moins, Cache(QRect(QPoint(x, y), taille), controles));
  return moins;
}

// `n` controls of `taille` in a column from `haut`, one every `pas` pixels.
QList<QRect> Colonne(int gauche, int haut, QSize taille, int pas, int n) {
  QList<QRect> c;
  for (int i = 0; i < n; ++i) c << QRect(QPoint(gauche, haut + i * pas), taille);
  return c;
}

// The main window's layout in small: three columns of 26 choosers and a
// column of ten buttons.
QList<QRect> Principale(int largeurColonne, int pasColonnes, int pasLignes, int gaucheBoutons, QSize bouton, int pasBoutons) {
  QList<QRect> c;
  for (int k = 0; k < 3; ++k) c << Colonne(20 + k * pasColonnes, 100, QSize(largeurColonne, pasLignes - 4), pasLignes, 26);
  return c << Colonne(gaucheBoutons, 20, bouton, pasBoutons, 10);
}

TEST(PlacementFenetre, LaPremierePlaceCacheLeMoinsDeControles) {
  struct Cas {
    const char* nom;
    QRect ecran;
    QSize taille;
    QRect principale;
    QList<QRect> controles;
    QRect attendu;
    int caches;
  };
  const Cas cas[] = {
      {"1920 x 1080: the free band right of the buttons, near the main window's corner", QRect(0, 0, 1920, 1080),
       QSize(500, 400), QRect(0, 0, 1400, 1000), Principale(300, 350, 30, 1100, QSize(280, 80), 90),
       QRect(1380, 600, 500, 400), 0},
      {"1024 x 768, the main window on all of it: every column is hit, the fewest rows", QRect(0, 0, 1024, 768),
       QSize(819, 614), QRect(0, 0, 1024, 768), Principale(240, 255, 22, 780, QSize(220, 60), 70),
       QRect(0, 154, 819, 614), 80},
      {"1024 x 768, a smaller window: over the buttons rather than a third column", QRect(0, 0, 1024, 768),
       QSize(640, 480), QRect(0, 0, 1024, 768), Principale(240, 255, 22, 780, QSize(220, 60), 70),
       QRect(260, 288, 640, 480), 43},
      {"larger than the screen: all of the available area", QRect(0, 24, 1024, 744), QSize(1600, 1000),
       QRect(0, 24, 1024, 744), {QRect(10, 40, 100, 30)}, QRect(0, 24, 1024, 744), 1},
      {"wider than the screen: shrunk to its width, in the gap between two bands", QRect(0, 0, 1024, 768),
       QSize(1200, 300), QRect(0, 0, 1024, 768),
       {QRect(0, 0, 1024, 100), QRect(0, 300, 1024, 50), QRect(0, 668, 1024, 100)}, QRect(0, 368, 1024, 300), 0},
      {"one control hidden either way: the smaller one", QRect(0, 0, 1000, 600), QSize(600, 600),
       QRect(0, 0, 1000, 600), {QRect(50, 0, 300, 300), QRect(700, 0, 150, 150)}, QRect(400, 0, 600, 600), 1},
      {"nothing hidden either way: beside the main window's bottom-right corner", QRect(0, 0, 1000, 600),
       QSize(450, 600), QRect(0, 0, 1000, 600), {QRect(450, 0, 100, 600)}, QRect(550, 0, 450, 600), 0},
      {"the same, the main window on the left half", QRect(0, 0, 1000, 600), QSize(450, 600),
       QRect(0, 0, 500, 600), {QRect(450, 0, 100, 600)}, QRect(0, 0, 450, 600), 0},
  };
  for (const Cas& c : cas) {
    const QRect place = PremierePlace(c.ecran, c.taille, c.principale, c.controles);
    EXPECT_EQ(place, c.attendu) << c.nom;
    EXPECT_TRUE(c.ecran.contains(place)) << c.nom;
    const auto cache = Cache(place, c.controles);
    EXPECT_EQ(cache.first, c.caches) << c.nom;
    // No place at all does better.
    EXPECT_EQ(cache, MoinsCache(c.ecran, place.size(), c.controles)) << c.nom;
  }
}

TEST(PlacementFenetre, UneFenetreHorsDeTousLesEcransRevientSurLUnDEux) {
  const QList<QRect> ecrans = {QRect(0, 0, 1024, 768), QRect(1024, 0, 1920, 1080)};
  struct Cas {
    const char* nom;
    QRect cadre, attendu;
  };
  const Cas cas[] = {
      {"on the first screen", QRect(100, 50, 800, 600), QRect(100, 50, 800, 600)},
      {"on the second screen", QRect(1500, 200, 1200, 800), QRect(1500, 200, 1200, 800)},
      {"across both, title bar shown", QRect(700, 10, 900, 600), QRect(700, 10, 900, 600)},
      {"right of every screen", QRect(3200, 300, 900, 700), QRect(1024 + 1920 - 900, 300, 900, 700)},
      {"far away", QRect(-9000, 9000, 700, 500), QRect(0, 768 - 500, 700, 500)},
      {"title bar above the screens", QRect(200, -40, 800, 600), QRect(200, 0, 800, 600)},
      {"only a sliver of title bar", QRect(-780, 100, 800, 600), QRect(0, 100, 800, 600)},
      {"larger than the screen it falls on", QRect(-3000, 100, 2500, 1500), QRect(0, 0, 1024, 768)},
  };
  for (const Cas& c : cas) EXPECT_EQ(PlaceSurEcrans(c.cadre, ecrans), c.attendu) << c.nom;
}

TEST(PlacementFenetre, UnFichierAbimeEstDitAvecSonNom) {
  QString erreur;
  const auto p = LitPlacement(QStringLiteral("12 -30 900 700\n"), QStringLiteral("/d/FenetreAnalyse.txt"), erreur,
                              Idiome::Francais);
  ASSERT_TRUE(p.has_value());
  EXPECT_EQ(TextePlacement(*p), QStringLiteral("12 -30 900 700\n"));
  for (const char* texte : {"", "12 30 900", "12 30 900 700 5", "12 30 0 700", "a b c d", "12 30 900 7000000",
                            "12 30 900 700\n1 2 3 4\n"}) {
    erreur.clear();
    EXPECT_FALSE(LitPlacement(QString::fromUtf8(texte), QStringLiteral("/d/FenetreAnalyse.txt"), erreur, Idiome::Francais)) << texte;
    EXPECT_TRUE(erreur.startsWith(QStringLiteral("/d/FenetreAnalyse.txt, "))) << erreur.toStdString();
  }
}

class PlacementTest : public FenetreTest {
 protected:
  TFenetreAnalyse* Ouvre() {
    TForm1* f = CreeFenetre();
    return OuvreFenetreAnalyse(f, Idiome::Francais);
  }
  QByteArray FichierPlacement() {
    QFile f(dossierDonnees_ + NOM_FICHIER_PLACEMENT);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
};

TEST_F(PlacementTest, SansPlaceGardeeLaFenetreCacheLeMoinsDeControlesPuisResteOuLUtilisateurLaMet) {
  InstalleReference();
  TFenetreAnalyse* a = Ouvre();
  ASSERT_FALSE(QFile::exists(dossierDonnees_ + NOM_FICHIER_PLACEMENT));
  // What the user acts on in the main window: its buttons, the honour-scale
  // lists and the grid's choosers.
  QList<QRect> controles;
  for (QWidget* w : Form1->findChildren<QWidget*>())
    if (w->window() == Form1 && w->isVisible() &&
        (qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QListWidget*>(w)))
      controles << QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
  ASSERT_GT(controles.size(), 80);
  const QRect ecran = QGuiApplication::primaryScreen()->availableGeometry();
  ASSERT_EQ(ecran, QRect(0, 0, 1024, 768));
  const QRect place = a->frameGeometry();
  EXPECT_TRUE(ecran.contains(place)) << testing::PrintToString(place);
  // At this size it cannot help covering some; no place covers fewer.
  const auto cache = Cache(place, controles);
  EXPECT_GT(cache.first, 0);
  EXPECT_EQ(cache, MoinsCache(ecran, place.size(), controles)) << testing::PrintToString(place);

  // The user puts it where it hides more; that place is kept, not the rule's.
  a->move(0, 0);
  a->close();
  EXPECT_TRUE(FichierPlacement().startsWith("0 0 ")) << FichierPlacement().toStdString();
  delete Form1;
  Form1 = nullptr;
  a = Ouvre();
  EXPECT_EQ(a->pos(), QPoint(0, 0));
  EXPECT_EQ(a->frameGeometry().size(), place.size());
}

TEST_F(PlacementTest, LaPlaceGardeeSurvitAuxOngletsEtAuProgrammeEtRevientALEcran) {
  InstalleReference();
  // Kept while a monitor that is gone now was there.
  EcritFichierDonnees(NOM_FICHIER_PLACEMENT, "4000 2500 700 500\n");
  TFenetreAnalyse* a = Ouvre();
  ASSERT_NE(a, nullptr);
  // Its title bar on the screen, where the user can take it.
  const QRect ecran = QGuiApplication::primaryScreen()->availableGeometry();
  const QRect barre = ecran.intersected(QRect(a->pos(), QSize(a->width(), 32)));
  EXPECT_EQ(barre.height(), 32) << a->x() << "," << a->y();
  EXPECT_GE(barre.width(), std::min(a->width(), 160)) << a->x() << "," << a->y();

  // The user puts it elsewhere; every tab keeps that size.
  a->move(40, 30);
  a->resize(1000, 640);
  for (int i = 0; i < a->Onglets->count(); ++i) {
    a->Onglets->setCurrentIndex(i);
    QApplication::processEvents();
    EXPECT_EQ(a->size(), QSize(1000, 640)) << i;
    EXPECT_EQ(a->pos(), QPoint(40, 30)) << i;
  }
  a->close();
  EXPECT_EQ(FichierPlacement(), QByteArray("40 30 1000 640\n"));

  // The next start opens it there.
  delete Form1;
  Form1 = nullptr;
  a = Ouvre();
  EXPECT_EQ(a->pos(), QPoint(40, 30));
  EXPECT_EQ(a->size(), QSize(1000, 640));
}

TEST_F(PlacementTest, LeBoutonAideOuvreLeGuideDeLAnalyseDeSaLangue) {
  InstalleReference();
  // A program folder of our own with both guides: they are looked for in the
  // working directory first.
  QTemporaryDir programme;
  QDir().mkpath(programme.path() + "/Help");
  for (const char* nom : {"/Help/Analyse_KV_Fr.pdf", "/Help/Analyse_KV_An.pdf"}) {
    QFile pdf(programme.path() + nom);
    ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
  }
  QDir::setCurrent(programme.path());
  TFenetreAnalyse* a = Ouvre();
  Clique(a->BoutonAide);
  Clique(Form1->SpeedButton10);
  Clique(a->BoutonAide);
  ASSERT_EQ(documentsOuverts_.size(), 2u);
  EXPECT_TRUE(documentsOuverts_[0].endsWith("Help/Analyse_KV_Fr.pdf")) << documentsOuverts_[0].toStdString();
  EXPECT_TRUE(documentsOuverts_[1].endsWith("Help/Analyse_KV_An.pdf")) << documentsOuverts_[1].toStdString();
  EXPECT_TRUE(script_.Informations.empty());
  // No application for it: said, with where the guide is.
  Form1->OuvreDocument = [](const QString&) { return false; };
  Clique(a->BoutonAide);
  ASSERT_EQ(script_.Informations.size(), 1u);
  EXPECT_TRUE(script_.Informations[0].contains("Analyse_KV_An.pdf")) << script_.Informations[0].toStdString();
}

}  // namespace
}  // namespace korvalo::test
