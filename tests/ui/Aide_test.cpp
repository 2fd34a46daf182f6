// The help documents: each built PDF names every button, system and
// parameter exactly as the window of its language does; the markup of the
// sources and the tool that lays them out refuse bad input with its place.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <string>
#include <vector>

#include "Balisage.h"
#include "Textes.h"
#include "TextesExplications.h"
#include "TextesFenetreAnalyse.h"
#include "TextesFenetreAjustement.h"
#include "TextesFenetreComptes.h"
#include "TextesFenetreTranches.h"
#include "TextesFixes.h"

namespace korvalo {
namespace {

// pdftotext turns runs of spaces into one and breaks long lines: compare texts
// with every run of white space made one space.
QString Aplati(QString texte) {
  // Non-breaking spaces become plain spaces; simplified() then trims the ends and turns each run
  // of white space into one space.
  texte.replace(QChar(0x00A0), QLatin1Char(' '));
  return texte.simplified();
}

// Runs pdftotext with UTF-8 output to standard output. A process that fails to finish, crashes or
// exits non-zero is reported as a failure and yields an empty string, which the callers ASSERT
// against.
QString TexteDuPdf(const QString& chemin) {
  QProcess pdftotext;
  pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), chemin,
                                                QStringLiteral("-")});
  if (!pdftotext.waitForFinished(-1) || pdftotext.exitStatus() != QProcess::NormalExit ||
      pdftotext.exitCode() != 0) {
    ADD_FAILURE() << "pdftotext (poppler-utils) failed on " << chemin.toStdString() << ": "
                  << pdftotext.errorString().toStdString() << pdftotext.readAllStandardError().toStdString();
    return {};
  }
  return Aplati(QString::fromUtf8(pdftotext.readAllStandardOutput()));
}

// langue is passed to IdiomeDe; document is the PDF's file name under the build tree's Help
// folder.
struct CasLangue {
  const char* langue;
  const char* document;
};

class DocumentAide : public ::testing::TestWithParam<CasLangue> {};

TEST_P(DocumentAide, NommeChaqueBoutonSystemeEtParametreCommeLaFenetre) {
  const QString chemin = QStringLiteral(KORVALO_BINARY_DIR "/Help/") + GetParam().document;
  ASSERT_TRUE(QFile::exists(chemin)) << chemin.toStdString();
  const QString texte = TexteDuPdf(chemin);
  ASSERT_FALSE(texte.isEmpty());
  // The expected labels come from the text table of the document's own language.
  const TTextes& textes = TextesDe(IdiomeDe(GetParam().langue));

  std::vector<std::pair<std::string, std::string>> attendus;
  // Text entries 51 to 58, system names 1 to 6, text entries 1 to 25, the return and scale
  // entries, and the title must each appear in the PDF once flattened.
  for (int n = 51; n <= 58; ++n) attendus.emplace_back("button " + std::to_string(n), textes[n]);
  for (int s = 1; s <= 6; ++s) attendus.emplace_back("system " + std::to_string(s), NomsSystemesAffichage[s]);
  for (int k = 1; k <= 25; ++k) attendus.emplace_back("parameter " + std::to_string(k), textes[k]);
  attendus.emplace_back("Return", textes[TexteRetour]);
  attendus.emplace_back("Milton Work scale", textes[EchelleMilton]);
  attendus.emplace_back("Zar Petkov scale", textes[EchellePetkov]);
  attendus.emplace_back("title", textes.Titre);
  for (const auto& [quoi, libelle] : attendus) {
    const QString cherche = Aplati(QString::fromStdString(libelle));
    // An empty label is contained in any text, so an empty table entry fails here instead of
    // passing unnoticed.
    ASSERT_FALSE(cherche.isEmpty()) << quoi << ": the text table is empty";
    EXPECT_TRUE(texte.contains(cherche)) << quoi << " \"" << cherche.toStdString() << "\" is not in "
                                         << GetParam().document;
  }
}

INSTANTIATE_TEST_SUITE_P(DeuxLangues, DocumentAide,
                         ::testing::Values(CasLangue{"francais", "Aide_KV_Fr.pdf"},
                                           CasLangue{"anglais", "Aide_KV_An.pdf"}),
                         [](const auto& info) { return std::string(info.param.langue); });

// The guide of the analysis window, built by the same tool from
// Help/Analyse_KV_*.md: titled, and naming each view, each control of the run
// bar and each export as the window of its language does.
TEST_P(DocumentAide, LeGuideDeLAnalyseNommeLesVuesCommeLaFenetre) {
  // Aide_KV_Fr.pdf becomes Analyse_KV_Fr.pdf.
  const QString document = QString::fromLatin1(GetParam().document).replace(QStringLiteral("Aide"), QStringLiteral("Analyse"));
  const QString chemin = QStringLiteral(KORVALO_BINARY_DIR "/Help/") + document;
  ASSERT_TRUE(QFile::exists(chemin)) << chemin.toStdString();
  QProcess pdfinfo;
  pdfinfo.start(QStringLiteral("pdfinfo"), {chemin});
  ASSERT_TRUE(pdfinfo.waitForFinished(-1));
  const QString titre = std::string(GetParam().langue) == "anglais" ? QStringLiteral("Korvalo analysis guide")
                                                                    : QStringLiteral("Korvalo : guide de l'analyse");
  // pdfinfo's output is flattened and must contain "Title: " followed by the title of the
  // language.
  EXPECT_TRUE(Aplati(QString::fromUtf8(pdfinfo.readAllStandardOutput())).contains(QStringLiteral("Title: ") + titre));
  const QString texte = TexteDuPdf(chemin);
  ASSERT_FALSE(texte.isEmpty());
  const Idiome langue = IdiomeDe(GetParam().langue);
  for (const TA id : {TA::BoutonEntree, TA::OngletClassement, TA::OngletCourbes, TA::OngletSeuils, TA::OngletDonnes,
                      TA::OngletAjustement, TA::Lancer, TA::Annuler, TA::Personnel, TA::Objectif, TA::Ajuster,
                      TA::Appliquer, TA::ExporterPng, TA::ExporterSvg, TA::ExporterCsv, TA::Plancher}) {
    // Colons are removed and the ends trimmed, so a window label ending in ":" still matches the
    // guide; the match ignores case.
    const QString libelle = Aplati(QString::fromStdString(TexteFenetre(id, langue))).remove(QLatin1Char(':')).trimmed();
    EXPECT_TRUE(texte.contains(libelle, Qt::CaseInsensitive))
        << "\"" << libelle.toStdString() << "\" is not in " << document.toStdString();
  }
  for (const TT id : {TT::OngletReussites, TT::EtiquetteTranche, TT::EtiquetteDeclarant, TT::Contrat, TT::ParHcp}) {
    const QString libelle = Aplati(QString::fromStdString(TexteTranches(id, langue))).remove(QLatin1Char(':')).trimmed();
    EXPECT_TRUE(texte.contains(libelle, Qt::CaseInsensitive))
        << "\"" << libelle.toStdString() << "\" is not in " << document.toStdString();
  }
  {
    const QString libelle = Aplati(QString::fromStdString(TexteComptes(TC::Etiquette, langue))).remove(QLatin1Char(':')).trimmed();
    EXPECT_TRUE(texte.contains(libelle, Qt::CaseInsensitive))
        << "\"" << libelle.toStdString() << "\" is not in " << document.toStdString();
  }
  for (const TJ id : {TJ::Simplifier, TJ::EnregistrerCompte, TJ::As, TJ::Dix}) {
    // These labels keep their colons and are matched as flattened, ignoring case.
    const QString libelle = Aplati(QString::fromStdString(TexteAjustementFenetre(id, langue))).trimmed();
    EXPECT_TRUE(texte.contains(libelle, Qt::CaseInsensitive))
        << "\"" << libelle.toStdString() << "\" is not in " << document.toStdString();
  }
  // The reading explanation must appear whole, with case respected.
  EXPECT_TRUE(texte.contains(Aplati(QString::fromStdString(TexteExplication(TX::CommentLire, langue)))));
}

TEST(Balisage, LesChampsPrennentLesTextesDeLaLangueDonnee) {
  // {texte:58} is replaced by entry 58 of the language given.
  EXPECT_EQ(HtmlEnLigne("Click {texte:58}.", "f:1", Idiome::Anglais), "Click Quit.");
  EXPECT_EQ(HtmlEnLigne("Cliquez {texte:58}.", "f:1", Idiome::Francais), "Cliquez Quitter.");
  EXPECT_EQ(HtmlEnLigne("{systeme:1} et {systeme:6}", "f:1", Idiome::Francais), "SEF et Charles-Gigault");
  // Inner runs of spaces and CR line breaks of the tables survive the layout.
  EXPECT_EQ(HtmlEnLigne("{texte:11}", "f:1", Idiome::Francais), "Malus 3 perdantes immédiates");
  // A run of two spaces survives the layout: the second space becomes &nbsp;.
  EXPECT_EQ(HtmlEnLigne("{texte:11}", "f:1", Idiome::Anglais), "Malus 3 &nbsp;immediate losers");
  // A CR inside entry 60 becomes a <br/> line break.
  EXPECT_NE(HtmlEnLigne("{texte:60}", "f:1", Idiome::Anglais).find(".<br/> These changes"), std::string::npos);
}

TEST(Balisage, EchappeLeTexteEtTraduitLesMarques) {
  // < and & are escaped, the markers become b, i and tt tags, and a backslash makes a star or
  // brace literal.
  EXPECT_EQ(HtmlEnLigne("a < b & **gras** *penché* `fixe` \\*étoile\\* \\{x}", "f:1", Idiome::Francais),
            "a &lt; b &amp; <b>gras</b> <i>penché</i> <tt>fixe</tt> *étoile* {x}");
  // One heading, a paragraph keeping its inner line break, a two-item list and a table with a
  // header row; the separator row must leave no "---" in the output.
  const std::string html = VersHtml("# Titre\n\nun\ndeux\n\n- a\n- b\n\n| x | y |\n|---|---|\n| 1 | 2 |\n", "f", Idiome::Francais);
  EXPECT_NE(html.find("<h1>Titre</h1>"), std::string::npos);
  EXPECT_NE(html.find("<p>un\ndeux</p>"), std::string::npos);
  EXPECT_NE(html.find("<ul>\n<li>a</li>\n<li>b</li>\n</ul>"), std::string::npos);
  EXPECT_NE(html.find("<tr><th>x</th><th>y</th></tr>\n<tr><td>1</td><td>2</td></tr>"), std::string::npos);
  EXPECT_EQ(html.find("---"), std::string::npos);
}

TEST(Balisage, UneErreurDitLeFichierEtLaLigne) {
  struct Cas {
    const char* source;
    const char* message;
  };
  const Cas cas[] = {
      {"ok\n\nvoir {bouton:51}\n", "aide.md:3: unknown field {bouton:51}"},
      {"{texte:95}\n", "aide.md:1: no text entry 95"},
      {"{texte:43}\n", "aide.md:1: text entry 43 is empty"},
      {"{systeme:7}\n", "aide.md:1: no system 7"},
      {"{texte:5\n", "aide.md:1: field without its closing }"},
      {"**gras\n", "aide.md:1: ** not closed"},
      {"| a | b |\n| 1 |\n", "aide.md:2: 1 cells in a table of 2 columns"},
      {"#### trop\n", "aide.md:1: a heading is one to three #"},
  };
  for (const Cas& c : cas) {
    try {
      VersHtml(c.source, "aide.md", Idiome::Francais);
      ADD_FAILURE() << "accepted: " << c.source;
    } catch (const ErreurBalisage& e) {
      // rfind from position 0 checks that the message starts with the expected file:line text.
      EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
    }
  }
}

TEST(OutilAide, UneSourceFautiveNeLaissePasDePdf) {
  // The temporary folder, and all it holds, is removed when the test ends.
  QTemporaryDir dossier;
  ASSERT_TRUE(dossier.isValid());
  const QString source = dossier.filePath(QStringLiteral("Aide.md"));
  const QString pdf = dossier.filePath(QStringLiteral("Aide.pdf"));
  {
    QFile f(source);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("# Aide\n\nBouton {texte:51}.\nChamp {inconnu}.\n");
  }
  QProcess outil;
  // Fonts are looked up: their cache goes to the temporary folder, not to the real home.
  QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
  for (const char* variable : {"HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
    environnement.insert(QString::fromLatin1(variable), dossier.path());
  environnement.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  outil.setProcessEnvironment(environnement);
  // --langue fr, then the source and the PDF to write.
  outil.start(QStringLiteral(KORVALO_OUTIL_AIDE), {QStringLiteral("--langue"), QStringLiteral("fr"), source, pdf});
  ASSERT_TRUE(outil.waitForFinished(-1));
  EXPECT_EQ(outil.exitCode(), 1);
  EXPECT_TRUE(QString::fromLocal8Bit(outil.readAllStandardError()).contains(source + QStringLiteral(":4: unknown field")));
  // Only files are listed, so folders made under the redirected home or cache do not count; the
  // source must be the only file.
  EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files), QStringList{QStringLiteral("Aide.md")});
}

}  // namespace
}  // namespace korvalo
