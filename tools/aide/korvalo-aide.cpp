// korvalo-aide --langue fr|en [--titre TITLE] SOURCE.md OUTPUT.pdf: lays out a help source
// (Balisage.h) as an A4 PDF with QTextDocument. The build runs it for both
// languages; the texts of the window come from the text tables of that
// language, so the guide and the program cannot disagree.

#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>

#include <cstdio>
#include <string>

#include "Balisage.h"
#include "Bilingue.h"
#include "Textes.h"

namespace {

const char* const FeuilleDeStyle = R"(
body { color: #1d2433; }
h1 { color: #14306b; font-size: 22pt; margin-bottom: 13px; }
h2 { color: #14306b; font-size: 15pt; margin-top: 29px; margin-bottom: 8px; }
h3 { color: #24488f; font-size: 12pt; margin-top: 19px; margin-bottom: 5px; }
p { margin-top: 0px; margin-bottom: 11px; }
ul, ol { margin-top: 0px; margin-bottom: 11px; }
li { margin-bottom: 4px; }
tt { font-family: "Liberation Mono"; }
table.grille { border-color: #9aa7bf; margin-top: 3px; margin-bottom: 13px; }
th { background-color: #dfe7f5; color: #14306b; text-align: left; }
table.note { background-color: #eef3fb; margin-top: 3px; margin-bottom: 13px; }
)";

int Usage() {
  std::fprintf(stderr, "usage: korvalo-aide --langue fr|en [--titre TITLE] SOURCE.md OUTPUT.pdf\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  // Laying out text needs fonts but no screen.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  // --titre names the PDF of another guide than the user's.
  const bool avecTitre = argc == 7 && std::string(argv[3]) == "--titre";
  if ((argc != 5 && !avecTitre) || std::string(argv[1]) != "--langue") return Usage();
  const std::string langue = argv[2];
  if (langue != "fr" && langue != "en") return Usage();
  const QString titre = avecTitre ? QString::fromUtf8(argv[4]) : QString();
  const QString source = QString::fromLocal8Bit(argv[avecTitre ? 5 : 3]);
  const QString sortie = QString::fromLocal8Bit(argv[avecTitre ? 6 : 4]);

  const korvalo::Idiome idiome = langue == "en" ? korvalo::Idiome::Anglais : korvalo::Idiome::Francais;

  QFile fichier(source);
  if (!fichier.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "korvalo-aide: cannot read %s: %s\n", qPrintable(source), qPrintable(fichier.errorString()));
    return 1;
  }
  std::string html;
  try {
    html = korvalo::VersHtml(fichier.readAll().toStdString(), source.toStdString(), idiome);
  } catch (const korvalo::ErreurBalisage& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }

  QTextDocument document;
  QFont police(QStringLiteral("Liberation Sans"));
  police.setPointSizeF(10.5);
  document.setDefaultFont(police);
  document.setDefaultStyleSheet(QString::fromUtf8(FeuilleDeStyle));
  document.setHtml(QString::fromStdString(html));

  // Written beside the target and renamed, so a failed run leaves no PDF
  // that the build would take as up to date.
  QSaveFile resultat(sortie);
  if (!resultat.open(QIODevice::WriteOnly)) {
    std::fprintf(stderr, "korvalo-aide: cannot write %s: %s\n", qPrintable(sortie), qPrintable(resultat.errorString()));
    return 1;
  }
  {
    QPdfWriter pdf(&resultat);
    pdf.setCreator(QStringLiteral("Korvalo"));
    pdf.setTitle(QString::fromUtf8(korvalo::Traduit({.francais = "Guide de Korvalo", .anglais = "Korvalo user guide"}, idiome)));
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    pdf.setResolution(300);
    if (!titre.isEmpty()) pdf.setTitle(titre);
    document.print(&pdf);
  }
  if (resultat.pos() == 0 || !resultat.commit()) {
    std::fprintf(stderr, "korvalo-aide: cannot write %s: %s\n", qPrintable(sortie), qPrintable(resultat.errorString()));
    return 1;
  }
  return 0;
}
