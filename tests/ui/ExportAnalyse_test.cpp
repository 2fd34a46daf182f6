// The exports of the analysis views: charts drawn again at the size asked,
// the file name offered in the window's language with the extension added
// when the user leaves it out, and CSV files that start with the identity of
// the deals (the slice included) and the view's choices, as korvalo-cli's do.

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <atomic>

#include "ExportAnalyse.h"
#include "FormatsAnalyse.h"
#include "SupportVues.h"
#include "TextesExplications.h"
#include "VueClassement.h"
#include "VueCourbes.h"
#include "VueDonnes.h"
#include "VueReussites.h"
#include "VueSeuils.h"

namespace korvalo::test {
namespace {

// Registered at static initialisation, so googletest runs this environment's SetUp before the
// first test of the binary builds any view.
const auto* const environnement = testing::AddGlobalTestEnvironment(new EnvironnementQt);

class ExportTest : public VueTest {
 protected:
  // The hooks go back to answering "cancelled" (an empty path, no size), so that a later test
  // never calls a lambda that still holds references to this test's locals.
  void TearDown() override {
    ChoixFichierExport = [](QWidget*, const QString&, const QString&) { return QString(); };
    ChoixTailleExport = [](QWidget*, QSize, Idiome) { return std::optional<QSize>(); };
    VueTest::TearDown();
  }
  // A fresh temporary folder per test, removed with the fixture, so files from one export never
  // satisfy another test's checks.
  QTemporaryDir dossier_;
};

// Reads the whole file and splits on '\n'; a file that cannot be opened gives an empty vector, and
// a trailing newline gives a last empty string.
std::vector<std::string> Lignes(const QString& chemin) {
  QFile f(chemin);
  if (!f.open(QIODevice::ReadOnly)) return {};
  std::vector<std::string> l;
  for (const QByteArray& ligne : f.readAll().split('\n')) l.push_back(ligne.toStdString());
  return l;
}

TEST_F(ExportTest, ChaqueGraphiqueALaTailleDemandeeSousUnNomDeSaLangue) {
  const auto r = ResultatDeTest();
  TVueClassement classement;
  TVueCourbes courbes;
  TVueSeuils seuils;
  TVueReussites reussites;
  TVueDonnes donnes;
  struct Cas {
    QWidget* vue;
    QWidget* graphique;
    TBoutonsExport* exports;
    TX nom;
  };
  // Each case pairs a view with the widget whose size must survive the export, the view's export
  // buttons and the text key of the name its files are offered under.
  const Cas cas[] = {
      {&classement, classement.Graphique, &classement.Exports, TX::NomClassement},
      {&courbes, courbes.Graphiques, &courbes.Exports, TX::NomCourbes},
      {&seuils, seuils.Graphique, &seuils.Exports, TX::NomSeuils},
      {&reussites, reussites.Graphique, &reussites.Exports, TX::NomReussites},
      {&donnes, donnes.Diagramme, &donnes.Exports, TX::NomDonnes},
  };
  classement.Montre(r);
  courbes.Montre(r);
  seuils.Montre(r);
  reussites.Montre(r);
  donnes.Montre(r);
  donnes.Table->selectRow(0);
  for (const Cas& c : cas) {
    c.vue->resize(1024, 700);
    c.vue->show();
  }
  // Lets the shown views lay themselves out, so the size read before each export is the one they
  // display.
  QApplication::processEvents();

  QString suggestion, choisi;
  // Records the suggested name and answers with whatever `choisi` holds at the moment of the
  // click, since it is captured by reference; each step changes the answer just by assigning
  // `choisi`.
  ChoixFichierExport = [&](QWidget*, const QString& s, const QString&) {
    suggestion = s;
    return choisi;
  };
  QSize proposee;
  // Records the size offered as the default and always answers 1234 x 777, the size the PNG and
  // the SVG viewBox are then checked against.
  ChoixTailleExport = [&proposee](QWidget*, QSize p, Idiome) {
    proposee = p;
    return std::optional<QSize>(QSize(1234, 777));
  };
  for (const Idiome langue : {Idiome::Francais, Idiome::Anglais}) {
    classement.FaitLangue(langue);
    courbes.FaitLangue(langue);
    seuils.FaitLangue(langue);
    reussites.FaitLangue(langue);
    donnes.FaitLangue(langue);
    for (const Cas& c : cas) {
      const QString nom = QString::fromStdString(TexteExplication(c.nom, langue));
      SCOPED_TRACE(nom.toStdString());
      const QSize avant = c.graphique->size();
      // The name typed without its extension: added.
      choisi = dossier_.filePath(nom);
      c.exports->Png->click();
      EXPECT_EQ(proposee, TAILLE_EXPORT_DEFAUT);
      EXPECT_TRUE(suggestion.startsWith(nom + QLatin1Char('-')) && suggestion.endsWith(QLatin1String(".png")))
          << suggestion.toStdString();
      const QImage image(choisi + QStringLiteral(".png"));
      EXPECT_EQ(image.size(), QSize(1234, 777));
      // Drawn, not left blank.
      int encre = 0;
      // Samples every seventh pixel both ways, 177 x 111 = 19647 points on a 1234 x 777 image;
      // more than 200 non-white points counts as drawn.
      for (int y = 0; y < image.height(); y += 7)
        for (int x = 0; x < image.width(); x += 7) encre += image.pixel(x, y) != qRgb(255, 255, 255);
      EXPECT_GT(encre, 200);
      EXPECT_EQ(c.graphique->size(), avant) << "the view keeps its own size";

      // A name with the extension in capitals keeps it.
      choisi = dossier_.filePath(nom + QStringLiteral(".SVG"));
      c.exports->Svg->click();
      EXPECT_TRUE(suggestion.endsWith(QLatin1String(".svg")));
      QFile svg(choisi);
      ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
      EXPECT_TRUE(svg.readAll().contains("viewBox=\"0 0 1234 777\""));
      // The chosen name already ends in ".SVG", so no second ".svg" may be appended.
      EXPECT_FALSE(QFile::exists(choisi + QStringLiteral(".svg")));
    }
  }
  // Cancelled at the size: nothing asked, nothing written.
  ChoixTailleExport = [](QWidget*, QSize, Idiome) { return std::optional<QSize>(); };
  choisi = dossier_.filePath(QStringLiteral("annule"));
  suggestion.clear();
  classement.Exports.Png->click();
  EXPECT_TRUE(suggestion.isEmpty());
  EXPECT_FALSE(QFile::exists(choisi + QStringLiteral(".png")));
}

TEST_F(ExportTest, UnCsvCommenceParLIdentiteDesDonnesEtLesChoixDeLaVue) {
  const auto r = ResultatDeTest();
  // A flag that stays false, handed to TrancheAnalyse so that the slice is computed to the end.
  const std::atomic<bool> jamais{false};
  TFiltre filtre;
  filtre.Tranche = *AnalyseTranche("hcp=20..30 and majorfit=no").tranche;
  const auto tranche = std::make_shared<const TResultatAnalyse>(*TrancheAnalyse(r, filtre, jamais));
  QString choisi;
  ChoixFichierExport = [&choisi](QWidget*, const QString&, const QString&) { return choisi; };

  // The same checks run on the full result and on the slice, so each CSV must open with the
  // identity lines of its own result.
  for (const auto& resultat : {r, tranche}) {
    const std::vector<std::string> identite = LignesIdentiteCsv(resultat->Passe.Identite);
    ASSERT_GT(identite.size(), 2u);
    EXPECT_EQ(identite[0].rfind("# sha256 = ", 0), 0u);
    TVueClassement classement;
    classement.Montre(resultat);
    classement.Variante->setCurrentIndex(5);
    choisi = dossier_.filePath(QStringLiteral("classement"));
    classement.Exports.Csv->click();
    std::vector<std::string> attendu = identite;
    // Index 5 of the variant chooser is written 1-based, as "variant = 6".
    attendu.push_back("# variant = 6");
    const std::vector<std::string> lignes = Lignes(choisi + QStringLiteral(".csv"));
    // Beyond the comment lines there must be the column header and several system rows.
    ASSERT_GT(lignes.size(), attendu.size() + 6);
    EXPECT_EQ(std::vector<std::string>(lignes.begin(), lignes.begin() + static_cast<long>(attendu.size())), attendu);
    EXPECT_EQ(lignes[attendu.size()].rfind("Système,", 0), 0u) << lignes[attendu.size()];

    TVueSeuils seuils;
    seuils.Montre(resultat);
    seuils.Vulnerabilite->setCurrentIndex(1);
    // The name already ends in ".csv", so the file is read under that exact name.
    choisi = dossier_.filePath(QStringLiteral("seuils.csv"));
    seuils.Exports.Csv->click();
    attendu = identite;
    // Vulnerability index 1 is written "vul"; the variant, left untouched, stays at 1.
    for (const char* l : {"# question = 3NT/1NT", "# vul = vul", "# variant = 1"}) attendu.emplace_back(l);
    const std::vector<std::string> lignesSeuils = Lignes(choisi);
    ASSERT_GT(lignesSeuils.size(), attendu.size());
    EXPECT_EQ(std::vector<std::string>(lignesSeuils.begin(), lignesSeuils.begin() + static_cast<long>(attendu.size())),
              attendu);
  }
  // The slice is said, as korvalo-cli says it.
  const std::vector<std::string> identite = LignesIdentiteCsv(tranche->Passe.Identite);
  // The slice's expression appears verbatim among its identity lines.
  EXPECT_NE(std::find(identite.begin(), identite.end(), "# where = hcp=20..30 and majorfit=no"), identite.end());
}

}  // namespace
}  // namespace korvalo::test
