#include "PlacementFenetre.h"

#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>

#include "Bilingue.h"

namespace korvalo {

namespace {

// Far beyond any desktop: a larger number is not a place but damage.
constexpr int LIMITE = 100000;
// The title bar's height, and how much of its width must show to be taken.
constexpr int HAUTEUR_BARRE = 32;
constexpr int LARGEUR_PRISE = 160;

}  // namespace

QString TextePlacement(const TPlacement& p) {
  return QStringLiteral("%1 %2 %3 %4\n").arg(p.Position.x()).arg(p.Position.y()).arg(p.Taille.width()).arg(p.Taille.height());
}

std::optional<TPlacement> LitPlacement(const QString& texte, const QString& chemin, QString& erreur, Idiome langue) {
  const QStringList lignes = texte.split(QLatin1Char('\n'));
  const QStringList champs = lignes.value(0).trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
  int v[4] = {};
  bool bon = champs.size() == 4 && std::all_of(lignes.begin() + 1, lignes.end(), [](const QString& l) { return l.trimmed().isEmpty(); });
  for (int i = 0; bon && i < 4; ++i) {
    v[i] = champs[i].toInt(&bon);
    bon = bon && std::abs(v[i]) <= LIMITE && (i < 2 || v[i] > 0);
  }
  if (!bon) {
    erreur = QString::fromStdString(Insere(
        Traduit({.francais = "%1, ligne 1 : quatre nombres entiers attendus (x y largeur hauteur, largeur et hauteur "
                             "positives) ; la fenêtre d'analyse s'ouvre à sa place par défaut.",
                 .anglais = "%1, line 1: four whole numbers expected (x y width height, width and height "
                            "positive); the analysis window opens at its default place."},
                langue),
        {chemin.toStdString()}));
    return std::nullopt;
  }
  return TPlacement{QPoint(v[0], v[1]), QSize(v[2], v[3])};
}

QRect PlaceSurEcrans(const QRect& cadre, const QList<QRect>& ecrans) {
  if (ecrans.isEmpty()) return cadre;
  const QRect barre(cadre.topLeft(), QSize(cadre.width(), std::min(cadre.height(), HAUTEUR_BARRE)));
  for (const QRect& e : ecrans) {
    const QRect vue = e.intersected(barre);
    if (vue.height() == barre.height() && vue.width() >= std::min(barre.width(), LARGEUR_PRISE)) return cadre;
  }
  // The screen holding most of it, else the nearest.
  const auto loin = [&cadre](const QRect& e) {
    const QPoint d = e.center() - cadre.center();
    return static_cast<long long>(d.x()) * d.x() + static_cast<long long>(d.y()) * d.y();
  };
  QRect cible = ecrans.front();
  long long plus = 0;
  for (const QRect& e : ecrans) {
    const QRect commun = e.intersected(cadre);
    const long long aire = static_cast<long long>(commun.width()) * commun.height();
    if (aire > plus || (plus == 0 && aire == 0 && loin(e) < loin(cible))) {
      plus = aire;
      cible = e;
    }
  }
  const QSize taille = cadre.size().boundedTo(cible.size());
  return QRect(QPoint(std::clamp(cadre.x(), cible.left(), cible.left() + cible.width() - taille.width()),
                      std::clamp(cadre.y(), cible.top(), cible.top() + cible.height() - taille.height())),
               taille);
}

namespace {

class TGardePlacement : public QObject {
 public:
  TGardePlacement(QWidget* fenetre, QString chemin) : QObject(fenetre), fenetre_(fenetre), chemin_(std::move(chemin)) {
    ecriture_.setSingleShot(true);
    ecriture_.setInterval(500);
    QObject::connect(&ecriture_, &QTimer::timeout, this, [this] { Ecrit(); });
    fenetre->installEventFilter(this);
  }

  bool eventFilter(QObject* objet, QEvent* e) override {
    if (objet == fenetre_) {
      if ((e->type() == QEvent::Move || e->type() == QEvent::Resize) && fenetre_->isVisible()) ecriture_.start();
      if (e->type() == QEvent::Hide && ecriture_.isActive()) {
        ecriture_.stop();
        Ecrit();
      }
    }
    return false;
  }

 private:
  void Ecrit() {
    const TPlacement p{fenetre_->pos(), fenetre_->size()};
    QSaveFile f(chemin_);
    const QByteArray texte = TextePlacement(p).toUtf8();
    // A place not kept costs the user a drag: said, never in the way.
    if (!f.open(QIODevice::WriteOnly) || f.write(texte) != texte.size() || !f.commit())
      std::fprintf(stderr, "%s: %s\n", qPrintable(chemin_), qPrintable(f.errorString()));
  }

  QWidget* fenetre_;
  QString chemin_;
  QTimer ecriture_;
};

}  // namespace

void GardePlacement(QWidget* fenetre, const QString& chemin, Idiome langue) {
  QFile f(chemin);
  if (f.open(QIODevice::ReadOnly)) {
    QString erreur;
    if (const auto p = LitPlacement(QString::fromUtf8(f.read(4096)), chemin, erreur, langue)) {
      QList<QRect> ecrans;
      for (const QScreen* s : QGuiApplication::screens()) ecrans << s->availableGeometry();
      // The size the window can take: no smaller than its contents allow.
      const QSize taille = p->Taille.expandedTo(fenetre->minimumSizeHint()).expandedTo(fenetre->minimumSize());
      const QRect place = PlaceSurEcrans(QRect(p->Position, taille), ecrans);
      fenetre->move(place.topLeft());
      fenetre->resize(place.size());
    } else {
      std::fprintf(stderr, "%s\n", qPrintable(erreur));
    }
  }
  new TGardePlacement(fenetre, chemin);
}

}  // namespace korvalo
