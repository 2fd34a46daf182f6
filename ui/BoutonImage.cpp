/*
 * Loads button bitmaps with their background colour masked out, and paints a button in three
 * steps: the style's bevel, then the image at its margin or centred, then the caption centred in
 * the width left to the right of the image. When the button is pressed, image and caption move one
 * pixel right and down. sizeHint adds the image, the caption and fixed padding, and counts a
 * negative margin as zero.
 */
#include "BoutonImage.h"

#include <QBitmap>
#include <QImage>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace korvalo {

QPixmap ImageBouton(const QString& chemin) {
  QImage bitmap;
  if (!bitmap.load(chemin)) return {};
  QPixmap image = QPixmap::fromImage(bitmap);
  // Each pixel that has the bottom-left pixel's colour becomes transparent, wherever it lies in
  // the bitmap.
  image.setMask(image.createMaskFromColor(bitmap.pixelColor(0, bitmap.height() - 1), Qt::MaskInColor));
  return image;
}

TBoutonImage::TBoutonImage(QWidget* parent, int marge, bool prendFocus) : QAbstractButton(parent), marge_(marge) {
  setFocusPolicy(prendFocus ? Qt::StrongFocus : Qt::NoFocus);
}

void TBoutonImage::setImage(const QPixmap& image) {
  image_ = image;
  update();
}

QSize TBoutonImage::sizeHint() const {
  const QSize texte = fontMetrics().size(Qt::TextSingleLine, text());
  const int gauche = marge_ < 0 ? 0 : marge_;
  // There are 12 pixels of padding across and 8 down. A centred image (negative margin) adds no
  // left margin.
  return {gauche + image_.width() + texte.width() + 12, std::max(image_.height(), texte.height()) + 8};
}

void TBoutonImage::paintEvent(QPaintEvent*) {
  QStylePainter peintre(this);
  QStyleOptionButton option;
  option.initFrom(this);
  option.features = QStyleOptionButton::None;
  if (isDown()) option.state |= QStyle::State_Sunken;
  else option.state |= QStyle::State_Raised;
  if (hasFocus()) option.state |= QStyle::State_HasFocus;
  peintre.drawControl(QStyle::CE_PushButtonBevel, option);

  const QRect zone = rect();
  const int decalage = isDown() ? 1 : 0;
  // The caption's area starts at finImage. That is right of the image, at the margin when there is
  // no image, or at 0 when there is neither.
  int finImage = 0;
  if (!image_.isNull()) {
    // The bitmap's own size, at the screen's density.
    const QSize taille = image_.deviceIndependentSize().toSize();
    const int x = marge_ < 0 ? (zone.width() - taille.width()) / 2 : marge_;
    const int y = (zone.height() - taille.height()) / 2;
    peintre.drawPixmap(QRect(QPoint(x + decalage, y + decalage), taille), image_);
    finImage = x + taille.width();
  } else if (marge_ >= 0) {
    finImage = marge_;
  }
  if (!text().isEmpty()) {
    const QRect zoneTexte(finImage + decalage, decalage, std::max(0, zone.width() - finImage), zone.height());
    // A caption wider than its space is drawn smaller rather than cut (a
    // long caption on a small screen).
    QFont police = font();
    const int place = zoneTexte.width() - 4;
    // Only a font sized in pixels shrinks: pixelSize() is -1 for a font sized in points, so such a
    // font is drawn as it is. Shrinking stops at 6 pixels even if the caption still overflows.
    while (police.pixelSize() > 6 && QFontMetrics(police).horizontalAdvance(text()) > place)
      police.setPixelSize(police.pixelSize() - 1);
    peintre.setFont(police);
    peintre.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    peintre.drawText(zoneTexte, Qt::AlignCenter | Qt::TextSingleLine, text());
  }
}

}  // namespace korvalo
