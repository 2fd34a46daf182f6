#include "ExportAnalyse.h"

#include <QBuffer>
#include <QFileDialog>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <QTableWidget>

#include "Dialogues.h"
#include "TextesFenetreAnalyse.h"

namespace korvalo {

std::function<QString(QWidget*, const QString&, const QString&)> ChoixFichierExport =
    [](QWidget* parent, const QString& suggestion, const QString& filtre) {
      return QFileDialog::getSaveFileName(parent, QString(), suggestion, filtre);
    };

bool EcritFichierEntier(const QString& chemin, const QByteArray& contenu, QString& raison) {
  QSaveFile f(chemin);
  if (!f.open(QIODevice::WriteOnly)) {
    raison = f.errorString();
    return false;
  }
  if (f.write(contenu) != contenu.size()) {
    raison = f.errorString();
    f.cancelWriting();
    return false;
  }
  if (!f.commit()) {
    raison = f.errorString();
    return false;
  }
  return true;
}

QByteArray ImagePng(QWidget* vue) {
  QByteArray octets;
  QBuffer tampon(&octets);
  tampon.open(QIODevice::WriteOnly);
  vue->grab().save(&tampon, "PNG");
  return octets;
}

QByteArray ImageSvg(QWidget* vue, const QString& titre) {
  QByteArray octets;
  QBuffer tampon(&octets);
  tampon.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&tampon);
  svg.setSize(vue->size());
  svg.setViewBox(QRect(QPoint(0, 0), vue->size()));
  svg.setTitle(titre);
  QPainter peintre(&svg);
  vue->render(&peintre);
  peintre.end();
  return octets;
}

namespace {

QString ChampCsv(QString texte) {
  if (texte.contains(QLatin1Char(',')) || texte.contains(QLatin1Char('"')) || texte.contains(QLatin1Char('\n'))) {
    texte.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + texte + QLatin1Char('"');
  }
  return texte;
}

}  // namespace

QByteArray TableauCsv(const QTableWidget* table) {
  QString texte;
  QStringList entete;
  for (int c = 0; c < table->columnCount(); ++c) {
    const QTableWidgetItem* item = table->horizontalHeaderItem(c);
    entete << ChampCsv(item ? item->text().replace(QLatin1Char('\n'), QLatin1Char(' ')) : QString());
  }
  texte += entete.join(QLatin1Char(',')) + QLatin1Char('\n');
  for (int l = 0; l < table->rowCount(); ++l) {
    QStringList champs;
    for (int c = 0; c < table->columnCount(); ++c) {
      const QTableWidgetItem* item = table->item(l, c);
      champs << ChampCsv(item ? item->text() : QString());
    }
    texte += champs.join(QLatin1Char(',')) + QLatin1Char('\n');
  }
  return texte.toUtf8();
}

void Exporte(QWidget* parent, QWidget* source, TFormatExport format, const QString& nomSuggere, Idiome langue) {
  const char* const extensions[] = {"png", "svg", "csv"};
  const char* const filtres[] = {"PNG (*.png)", "SVG (*.svg)", "CSV (*.csv)"};
  const int i = static_cast<int>(format);
  const QString chemin =
      ChoixFichierExport(parent, nomSuggere + QLatin1Char('.') + QLatin1String(extensions[i]), QLatin1String(filtres[i]));
  if (chemin.isEmpty()) return;
  QByteArray contenu;
  switch (format) {
    case TFormatExport::Png: contenu = ImagePng(source); break;
    case TFormatExport::Svg: contenu = ImageSvg(source, nomSuggere); break;
    case TFormatExport::Csv: contenu = TableauCsv(static_cast<const QTableWidget*>(source)); break;
  }
  QString raison;
  if (!EcritFichierEntier(chemin, contenu, raison))
    BoiteInformation(QString::fromStdString(TexteFenetre(TA::EcritureImpossible, langue)).arg(chemin, raison));
}

}  // namespace korvalo
