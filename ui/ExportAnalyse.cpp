/*
 * Turns a chart view or a table into file bytes and writes them. Exporte drives the sequence: it
 * asks for an image size (images only), then for a path, adds the extension, and builds PNG or SVG
 * bytes or CSV text. Images come from resizing the view, drawing it and restoring its size. The
 * bytes go to EcritFichierEntier through QSaveFile, and a failure appears in an information box.
 * Both dialogs go through replaceable std::function globals, so callers can swap them out.
 */
#include "ExportAnalyse.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QPainter>
#include <QSaveFile>
#include <QSpinBox>
#include <QSvgGenerator>
#include <QTableWidget>

#include "Dialogues.h"
#include "FormatsAnalyse.h"
#include "Observations.h"
#include "TextesExplications.h"
#include "TextesFenetreAnalyse.h"

namespace korvalo {

namespace {


// Two spin boxes, in pixels.
std::optional<QSize> DemandeTaille(QWidget* parent, QSize proposee, Idiome langue) {
  // Looks up an explanation text in the dialog's language and turns it into a QString.
  const auto Texte = [langue](TX id) { return QString::fromStdString(TexteExplication(id, langue)); };
  QDialog boite(parent);
  boite.setWindowTitle(Texte(TX::TailleExport));
  auto* formulaire = new QFormLayout(&boite);
  QSpinBox* cotes[2];
  for (int i = 0; i < 2; ++i) {
    cotes[i] = new QSpinBox(&boite);
    // Each side is limited to 200–8000 pixels, and QSpinBox clamps an offered value outside that
    // range. The default of 1600 x 1000 fits as is.
    cotes[i]->setRange(200, 8000);
    cotes[i]->setValue(i == 0 ? proposee.width() : proposee.height());
    formulaire->addRow(Texte(i == 0 ? TX::Largeur : TX::Hauteur), cotes[i]);
  }
  auto* boutons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &boite);
  QObject::connect(boutons, &QDialogButtonBox::accepted, &boite, &QDialog::accept);
  QObject::connect(boutons, &QDialogButtonBox::rejected, &boite, &QDialog::reject);
  formulaire->addRow(boutons);
  // The spin boxes belong to boite, which is still alive here, so their values can be read after
  // exec returns.
  if (boite.exec() != QDialog::Accepted) return std::nullopt;
  return QSize(cotes[0]->value(), cotes[1]->value());
}

// Lays `vue` out at `taille` now: a chart places its titles, axes and
// legend when its layout request is handled. The view is the one shown (its
// export button was clicked): a hidden one keeps its resize for later.
void Dimensionne(QWidget* vue, QSize taille) {
  vue->resize(taille);
  // Handles every pending layout request at once, so a render that follows sees the chart laid out
  // at the new size.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

}  // namespace

std::function<QString(QWidget*, const QString&, const QString&)> ChoixFichierExport =
    [](QWidget* parent, const QString& suggestion, const QString& filtre) {
      return QFileDialog::getSaveFileName(parent, QString(), suggestion, filtre);
    };

std::function<std::optional<QSize>(QWidget*, QSize, Idiome)> ChoixTailleExport = DemandeTaille;

bool EcritFichierEntier(const QString& chemin, const QByteArray& contenu, QString& raison) {
  QSaveFile f(chemin);
  if (!f.open(QIODevice::WriteOnly)) {
    raison = f.errorString();
    return false;
  }
  // A short write counts as a failure. cancelWriting makes sure the temporary file never replaces
  // the target.
  if (f.write(contenu) != contenu.size()) {
    raison = f.errorString();
    f.cancelWriting();
    return false;
  }
  // commit is the step that replaces the target file. If it fails, the old file stays as it was.
  if (!f.commit()) {
    raison = f.errorString();
    return false;
  }
  return true;
}

QImage ImageALaTaille(QWidget* vue, QSize taille) {
  const QSize avant = vue->size();
  Dimensionne(vue, taille);
  QImage image(taille, QImage::Format_ARGB32_Premultiplied);
  // Filling with white first turns any transparent areas of the view white.
  image.fill(Qt::white);
  vue->render(&image);
  // Gives the view back its on-screen size and layout.
  Dimensionne(vue, avant);
  return image;
}

QByteArray ImagePng(QWidget* vue, QSize taille) {
  QByteArray octets;
  QBuffer tampon(&octets);
  tampon.open(QIODevice::WriteOnly);
  // The QBuffer writes straight into octets, which the function returns.
  ImageALaTaille(vue, taille).save(&tampon, "PNG");
  return octets;
}

QByteArray ImageSvg(QWidget* vue, QSize taille, const QString& titre) {
  QByteArray octets;
  QBuffer tampon(&octets);
  tampon.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&tampon);
  svg.setSize(taille);
  // The view box matches the size, so one SVG unit equals one pixel.
  svg.setViewBox(QRect(QPoint(0, 0), taille));
  svg.setTitle(titre);
  const QSize avant = vue->size();
  Dimensionne(vue, taille);
  QPainter peintre(&svg);
  vue->render(&peintre);
  // The generator writes its output when the painter ends, so this must happen before octets is
  // returned.
  peintre.end();
  Dimensionne(vue, avant);
  return octets;
}

namespace {

QString ChampCsv(QString texte) {
  // A field with a comma, quote or newline is quoted and its quotes are doubled. For example,
  // a"b,c becomes "a""b,c".
  if (texte.contains(QLatin1Char(',')) || texte.contains(QLatin1Char('"')) || texte.contains(QLatin1Char('\n'))) {
    texte.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + texte + QLatin1Char('"');
  }
  return texte;
}

}  // namespace

QByteArray TableauCsv(const QTableWidget* table, const std::vector<std::string>& entete) {
  QString texte;
  for (const std::string& ligne : entete) texte += QString::fromStdString(ligne) + QLatin1Char('\n');
  QStringList titres;
  for (int c = 0; c < table->columnCount(); ++c) {
    const QTableWidgetItem* item = table->horizontalHeaderItem(c);
    // Newlines in a header become spaces so the header row stays on one line. Newlines in cells
    // are kept, inside quotes.
    titres << ChampCsv(item ? item->text().replace(QLatin1Char('\n'), QLatin1Char(' ')) : QString());
  }
  texte += titres.join(QLatin1Char(',')) + QLatin1Char('\n');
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

std::vector<std::string> EnTeteCsvVue(const TIdentiteReference* identite,
                                      std::initializer_list<std::pair<const char*, std::string>> choix) {
  // No result, nothing shown: nothing to say where it comes from.
  if (!identite) return {};
  std::vector<std::string> lignes = LignesIdentiteCsv(*identite);
  // For example, the pair {"tri", "desc"} gives the line "# tri = desc".
  for (const auto& [cle, valeur] : choix) lignes.push_back(std::string("# ") + cle + " = " + valeur);
  return lignes;
}

QString AvecExtension(const QString& chemin, const QString& extension) {
  // "a.PNG" with "png" stays as is, while "a.txt" becomes "a.txt.png".
  if (QFileInfo(chemin).suffix().compare(extension, Qt::CaseInsensitive) == 0) return chemin;
  return chemin + QLatin1Char('.') + extension;
}

void Exporte(QWidget* parent, QWidget* source, TFormatExport format, const TContexteExport& contexte, Idiome langue) {
  // Both arrays are indexed in the enum's order: Png, Svg, Csv.
  const char* const extensions[] = {"png", "svg", "csv"};
  const char* const filtres[] = {"PNG (*.png)", "SVG (*.svg)", "CSV (*.csv)"};
  const int i = static_cast<int>(format);
  const QString extension = QLatin1String(extensions[i]);
  const QString nom = contexte.Nom ? contexte.Nom() : QString();
  std::optional<QSize> taille;
  // A CSV needs no size, so taille stays empty and is read only in the image cases.
  if (format != TFormatExport::Csv) {
    taille = ChoixTailleExport(parent, TAILLE_EXPORT_DEFAUT, langue);
    if (!taille) return;
  }
  QString chemin = ChoixFichierExport(parent, nom + QLatin1Char('.') + extension, QLatin1String(filtres[i]));
  // An empty path means the user cancelled, and nothing is written.
  if (chemin.isEmpty()) return;
  chemin = AvecExtension(chemin, extension);
  QByteArray contenu;
  switch (format) {
    case TFormatExport::Png: contenu = ImagePng(source, *taille); break;
    case TFormatExport::Svg: contenu = ImageSvg(source, *taille, nom); break;
    case TFormatExport::Csv:
      // For a CSV export the source must be a QTableWidget.
      contenu = TableauCsv(static_cast<const QTableWidget*>(source),
                           contexte.EnTeteCsv ? contexte.EnTeteCsv() : std::vector<std::string>{});
      break;
  }
  QString raison;
  // The message is filled in with the path first, then the reason.
  if (!EcritFichierEntier(chemin, contenu, raison))
    BoiteInformation(QString::fromStdString(TexteFenetre(TA::EcritureImpossible, langue)).arg(chemin, raison));
}

}  // namespace korvalo
