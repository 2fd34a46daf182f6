#pragma once
// Where the analysis window was left: its top-left corner (of the frame) and
// its size, kept in a one-line text file of the data folder between runs of
// the program, and brought back on a screen when the screens have changed
// since (a monitor unplugged, a smaller resolution).

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

class QWidget;

#include "Bilingue.h"

namespace korvalo {

inline constexpr char NOM_FICHIER_PLACEMENT[] = "FenetreAnalyse.txt";

struct TPlacement {
  QPoint Position;
  QSize Taille;
};

// The file's one line: "x y width height".
QString TextePlacement(const TPlacement& p);
// The place written in `texte` (of file `chemin`); nullopt with the reason,
// "file, line 1: ...", in `langue` in `erreur`.
std::optional<TPlacement> LitPlacement(const QString& texte, const QString& chemin, QString& erreur, Idiome langue);

// `cadre` as it is when its title bar (its top band) lies on one of the
// screens' available areas; otherwise moved onto the screen that holds most
// of it (the nearest when none does) and shrunk to fit there.
QRect PlaceSurEcrans(const QRect& cadre, const QList<QRect>& ecrans);

// Puts `fenetre` (not yet shown) at the place kept in `chemin`, brought back
// on screen; then writes its place there (through QSaveFile) a moment after
// each move or resize made while it is visible, and when it is hidden. A
// file that cannot be read leaves the window where it is, said on stderr.
void GardePlacement(QWidget* fenetre, const QString& chemin, Idiome langue);

}  // namespace korvalo
