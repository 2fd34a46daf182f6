/*
 * Maps the design's font sizes to Qt fonts. HauteurCellule turns a design size into a cell height
 * in pixels, and PoliceCellule searches down for the largest pixel size whose line height fits it.
 * PoliceQuiTient then shrinks a font further so that given captions fit a width.
 */
#include "Polices.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace korvalo {

void InstalleSubstitutionsPolices() {
  const struct {
    QLatin1StringView nom;
    QStringList remplacants;
  } substitutions[] = {
      {NomTahoma, {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")}},
      {NomCourier, {QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")}},
      {NomTimes, {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")}},
  };
  for (const auto& s : substitutions)
    if (!QFontDatabase::hasFamily(s.nom)) QFont::insertSubstitutions(s.nom, s.remplacants);
}

int HauteurCellule(int taille) {
  if (taille >= 0) return taille;
  const QScreen* ecran = QGuiApplication::primaryScreen();
  const double dpi = ecran ? ecran->logicalDotsPerInchY() : 96.0;
  // Points at the screen's logical density: -9 at 96 dpi gives 9 × 96 / 72 = 12 pixels; 96 dpi is
  // used when there is no screen.
  return static_cast<int>(std::lround(-taille * dpi / 72.0));
}

QFont PoliceCellule(const QString& famille, int taille, bool gras, bool italique) {
  QFont police(famille);
  police.setBold(gras);
  police.setItalic(italique);
  const int cellule = HauteurCellule(taille);
  // The cell grows with the pixel size but skips some heights; take the
  // largest size that still fits.
  int choisie = 1;
  // When no size fits, as for a cell of zero, the font ends at 1 pixel.
  for (int pixels = std::max(1, cellule); pixels >= 1; --pixels) {
    police.setPixelSize(pixels);
    if (QFontMetrics(police).height() <= cellule) {
      choisie = pixels;
      break;
    }
  }
  police.setPixelSize(choisie);
  return police;
}

QFont PoliceQuiTient(QFont police, const QStringList& textes, int largeur) {
  const int depart = police.pixelSize();
  if (depart <= 0) return police;
  // 70 % rounded up: a 13-pixel font gives (91 + 9) / 10 = 10, so the loop may take it down to 10
  // pixels and no further.
  const int plancher = std::max(1, (depart * 7 + 9) / 10);
  auto tient = [&] {
    const QFontMetrics mesure(police);
    for (const QString& t : textes)
      if (mesure.horizontalAdvance(t) > largeur) return false;
    return true;
  };
  for (int pixels = depart; pixels > plancher && !tient(); --pixels) police.setPixelSize(pixels - 1);
  return police;
}

}  // namespace korvalo
