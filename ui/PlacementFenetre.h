#pragma once
// Where the analysis window was left: its top-left corner (of the frame) and
// its size, kept in a one-line text file of the data folder between runs of
// the program, and brought back on a screen when the screens have changed
// since (a monitor unplugged, a smaller resolution). Before the user has
// placed it, it opens where it hides the fewest of the main window's controls.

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

// The place of a window whose frame is `taille` on the available area
// `ecran`, shrunk to fit there first: the one that hides the fewest of
// `controles` (rectangles in the same coordinates), then the least of their
// area, then the one whose bottom-right corner is nearest that of
// `principale` (the main window's frame), then the highest, then the
// leftmost. The best place is always among the positions where a side of
// the window touches a side of the screen, of `principale` or of a control.
QRect PremierePlace(const QRect& ecran, QSize taille, const QRect& principale, const QList<QRect>& controles);

// The main window's controls in screen coordinates: its visible, enabled
// widgets a user acts on or reads a result in (buttons, choosers, lists,
// edit fields, the report area), each counted once.
QList<QRect> ControlesDe(const QWidget* principale);

// Puts `fenetre` (not yet shown, a window of `principale`) at its
// PremierePlace on the main window's screen, its frame taken as thick as
// the main window's.
void PlaceAPremiereOuverture(QWidget* fenetre, const QWidget* principale);

// Puts `fenetre` (not yet shown) at the place kept in `chemin`, brought back
// on screen; then writes its place there (through QSaveFile) a moment after
// each move or resize made while it is visible, and when it is hidden. A
// file that cannot be read leaves the window where it is, said on stderr.
// True when a kept place was applied.
bool GardePlacement(QWidget* fenetre, const QString& chemin, Idiome langue);

}  // namespace korvalo
