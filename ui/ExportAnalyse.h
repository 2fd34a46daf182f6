#pragma once
// Export of the analysis window's charts (PNG, SVG) and tables (CSV): a save
// dialog, then QSaveFile, so that a failed write leaves any older file whole.

#include <QByteArray>
#include <QString>

#include <functional>

#include "Bilingue.h"

class QTableWidget;
class QWidget;

namespace korvalo {

// The save dialog; tests replace it. An empty answer means cancelled.
extern std::function<QString(QWidget* parent, const QString& suggestion, const QString& filtre)> ChoixFichierExport;

// Writes the whole content or nothing; false with the reason in `raison`.
bool EcritFichierEntier(const QString& chemin, const QByteArray& contenu, QString& raison);

QByteArray ImagePng(QWidget* vue);
QByteArray ImageSvg(QWidget* vue, const QString& titre);
// Header row then every row as shown (sorted as shown); comma-separated,
// quoted where needed; an empty cell stays empty.
QByteArray TableauCsv(const QTableWidget* table);

enum class TFormatExport { Png, Svg, Csv };
// Asks where, builds the bytes and writes them; a failure is said in an
// information box. `source` is a chart view (PNG, SVG) or a table (CSV).
void Exporte(QWidget* parent, QWidget* source, TFormatExport format, const QString& nomSuggere, Idiome langue);

}  // namespace korvalo
