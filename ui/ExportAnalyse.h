#pragma once
// Export of the analysis window's charts (PNG, SVG) and tables (CSV): a save
// dialog, then QSaveFile, so that a failed write leaves any older file whole.
// Charts are drawn again at the size asked (1600 x 1000 by default), their
// titles, axes and legends laid out for it; a CSV starts with the identity
// of the deals, as korvalo-cli's does.

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Bilingue.h"

class QTableWidget;
class QWidget;

namespace korvalo {

struct TIdentiteReference;

// The save dialog; tests replace it. An empty answer means cancelled.
extern std::function<QString(QWidget* parent, const QString& suggestion, const QString& filtre)> ChoixFichierExport;
// The image size dialog, offering `proposee`, in `langue`; tests replace it.
// nullopt: cancelled.
extern std::function<std::optional<QSize>(QWidget* parent, QSize proposee, Idiome langue)> ChoixTailleExport;
inline constexpr QSize TAILLE_EXPORT_DEFAUT(1600, 1000);

// Writes the whole content or nothing; false with the reason in `raison`.
bool EcritFichierEntier(const QString& chemin, const QByteArray& contenu, QString& raison);

// `vue` drawn at `taille` (it is laid out at that size for the drawing, then
// given back its own).
QImage ImageALaTaille(QWidget* vue, QSize taille);
QByteArray ImagePng(QWidget* vue, QSize taille);
QByteArray ImageSvg(QWidget* vue, QSize taille, const QString& titre);
// The lines of `entete` ("# key = value"), then the header row and every row
// as shown (sorted as shown); comma-separated, quoted where needed; an empty
// cell stays empty.
QByteArray TableauCsv(const QTableWidget* table, const std::vector<std::string>& entete = {});
// `chemin` ending in ".extension" (any case), added when it does not.
QString AvecExtension(const QString& chemin, const QString& extension);

// What a view tells its exports at the click: the file name offered (without
// extension, in the window's language) and the lines a CSV starts with.
struct TContexteExport {
  std::function<QString()> Nom;
  std::function<std::vector<std::string>()> EnTeteCsv;
};

// The lines a view's CSV starts with: the identity of the deals, with the
// slice and declarer rule when they apply (as korvalo-cli writes them), then
// "# key = value" for each choice of the view; nothing without a result.
std::vector<std::string> EnTeteCsvVue(const TIdentiteReference* identite,
                                      std::initializer_list<std::pair<const char*, std::string>> choix);

enum class TFormatExport { Png, Svg, Csv };
// Asks where (and, for an image, at what size), builds the bytes and writes
// them; a failure is said in an information box in `langue`. `source` is a
// chart view (PNG, SVG) or a table (CSV).
void Exporte(QWidget* parent, QWidget* source, TFormatExport format, const TContexteExport& contexte, Idiome langue);

}  // namespace korvalo
