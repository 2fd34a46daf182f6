// The analysis window as a window: its place, kept in the data folder when the
// user moves or resizes it, the same whatever tab is shown, and brought back
// on a screen when the place kept is on none of them; and the guide its Help
// button opens.

#include <QFile>
#include <QGuiApplication>
#include <QScreen>

#include "FenetreAnalyse.h"
#include "PlacementFenetre.h"
#include "SupportFenetre.h"

namespace korvalo::test {
namespace {

const auto* const environnement = testing::AddGlobalTestEnvironment(new EnvironnementQt);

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
