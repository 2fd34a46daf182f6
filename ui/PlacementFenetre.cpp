/*
 * Keeps the analysis window's place between runs and chooses its first one. GardePlacement reads
 * the one-line file through LitPlacement and brings the place back on the present screens with
 * PlaceSurEcrans. It then leaves a TGardePlacement filter on the window, which writes the place
 * again through TextePlacement after moves and resizes. PlaceAPremiereOuverture instead lists the
 * main window's controls with ControlesDe and asks PremierePlace for the spot that hides the
 * fewest of them.
 */
#include "PlacementFenetre.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <tuple>
#include <vector>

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
  // Any line after the first must be blank, so a trailing newline passes but a second line of
  // numbers rejects the whole file.
  bool bon = champs.size() == 4 && std::all_of(lignes.begin() + 1, lignes.end(), [](const QString& l) { return l.trimmed().isEmpty(); });
  for (int i = 0; bon && i < 4; ++i) {
    v[i] = champs[i].toInt(&bon);
    // x and y may be negative (a screen left of or above the primary one) but stay within LIMITE;
    // width and height must also be above zero, so "0 0 0 600" fails.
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
  // The title bar is taken as the frame's top band, at most 32 pixels high, or the whole frame
  // when it is lower.
  const QRect barre(cadre.topLeft(), QSize(cadre.width(), std::min(cadre.height(), HAUTEUR_BARRE)));
  for (const QRect& e : ecrans) {
    const QRect vue = e.intersected(barre);
    // The frame is kept when one screen shows the band's full height and at least 160 pixels of
    // its width, or all of it if narrower: a 100-pixel-wide frame needs all 100.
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
    // Distance decides only while no screen overlaps the frame at all; once an area above zero is
    // found, only a larger area replaces the target.
    if (aire > plus || (plus == 0 && aire == 0 && loin(e) < loin(cible))) {
      plus = aire;
      cible = e;
    }
  }
  // The size is bounded to the target first, so each clamp's upper bound never falls below its
  // lower one. Example: a target 1920 wide at x 0 and a frame at x 1800, 400 wide, gives x 1520.
  const QSize taille = cadre.size().boundedTo(cible.size());
  return QRect(QPoint(std::clamp(cadre.x(), cible.left(), cible.left() + cible.width() - taille.width()),
                      std::clamp(cadre.y(), cible.top(), cible.top() + cible.height() - taille.height())),
               taille);
}

QRect PremierePlace(const QRect& ecran, QSize taille, const QRect& principale, const QList<QRect>& controles) {
  taille = taille.boundedTo(ecran.size());
  const int w = taille.width(), h = taille.height();
  // Half-open bounds from here on: a window that only touches a control
  // does not hide it.
  std::vector<int> xs = {ecran.left(), ecran.left() + ecran.width() - w};
  std::vector<int> ys = {ecran.top(), ecran.top() + ecran.height() - h};
  const auto bords = [&](const QRect& r) {
    const int g = r.left(), d = r.left() + r.width(), t = r.top(), b = r.top() + r.height();
    // For each rectangle: the window just left of it, just right of it, aligned on its left side,
    // aligned on its right side; the same four for rows below.
    xs.insert(xs.end(), {g - w, d, g, d - w});
    ys.insert(ys.end(), {t - h, b, t, b - h});
  };
  if (principale.isValid()) bords(principale);
  for (const QRect& c : controles) bords(c);
  // Candidates outside the screen are clamped onto its edges, so every tested place fits, and
  // duplicates are dropped so each position is scored once.
  const auto range = [](std::vector<int>& v, int bas, int haut) {
    for (int& x : v) x = std::clamp(x, bas, haut);
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
  };
  range(xs, ecran.left(), ecran.left() + ecran.width() - w);
  range(ys, ecran.top(), ecran.top() + ecran.height() - h);

  // Without a valid main window frame, the target corner is the screen's bottom-right.
  const QPoint coin = principale.isValid() ? principale.topLeft() + QPoint(principale.width(), principale.height())
                                           : ecran.topLeft() + QPoint(ecran.width(), ecran.height());
  using TScore = std::tuple<int, long long, long long, int, int>;
  TScore meilleur{};
  QPoint place;
  bool premier = true;
  for (const int y : ys)
    for (const int x : xs) {
      int caches = 0;
      long long aire = 0;
      for (const QRect& c : controles) {
        // Overlaps use half-open bounds: a window whose right edge equals a control's left edge
        // gets zero width there and hides nothing.
        const long long l = std::min(x + w, c.left() + c.width()) - std::max(x, c.left());
        const long long k = std::min(y + h, c.top() + c.height()) - std::max(y, c.top());
        if (l > 0 && k > 0) {
          ++caches;
          aire += l * k;
        }
      }
      const long long dx = coin.x() - (x + w), dy = coin.y() - (y + h);
      const TScore score{caches, aire, dx * dx + dy * dy, y, x};
      // premier makes the first candidate win outright, so the all-zero starting score is never
      // kept as if it were a place.
      if (premier || score < meilleur) {
        meilleur = score;
        place = QPoint(x, y);
        premier = false;
      }
    }
  return QRect(place, taille);
}

QList<QRect> ControlesDe(const QWidget* principale) {
  // What a user clicks, types in or reads a result in. Labels, frames and
  // titles only name or group what is beside them: covering one takes
  // nothing out of reach, so they are not counted. The parts of a control
  // (a list's viewport, a scroll bar) are the control.
  const auto controle = [](const QWidget* w) {
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QLineEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
           qobject_cast<const QTextEdit*>(w) || qobject_cast<const QAbstractSlider*>(w);
  };
  QList<QRect> rectangles;
  // findChildren is recursive, so nested widgets and those of child windows come too; the window()
  // test below drops the latter.
  for (const QWidget* w : principale->findChildren<QWidget*>()) {
    // The main window's own, not those of its other windows (this one).
    if (w->window() != principale || !w->isVisible() || !w->isEnabled() || !controle(w)) continue;
    bool partie = false;
    // A control inside another control, up to the main window, is skipped, so a list and its
    // viewport count once.
    for (const QWidget* p = w->parentWidget(); p && p != principale && !partie; p = p->parentWidget())
      partie = controle(p);
    if (!partie) rectangles << QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
  }
  return rectangles;
}

void PlaceAPremiereOuverture(QWidget* fenetre, const QWidget* principale) {
  const QScreen* ecran = principale->screen() ? principale->screen() : QGuiApplication::primaryScreen();
  if (!ecran) return;
  // Not shown yet, so its frame is unknown: the window manager gives it the
  // main window's.
  const QRect cadre = principale->frameGeometry(), client = principale->geometry();
  // The main window's frame thickness on each side, taken as the new window's frame too.
  const QMargins marges(client.left() - cadre.left(), client.top() - cadre.top(), cadre.right() - client.right(),
                        cadre.bottom() - client.bottom());
  // Never below what the layout needs, even when the current size is smaller.
  const QSize taille = fenetre->size().expandedTo(fenetre->minimumSizeHint()).expandedTo(fenetre->minimumSize());
  // A principale that is not a top-level window gives an invalid rectangle, so PremierePlace
  // ignores its edges and aims at the screen's corner.
  const QRect place = PremierePlace(ecran->availableGeometry(), taille.grownBy(marges),
                                    principale->isWindow() ? cadre : QRect(), ControlesDe(principale));
  fenetre->move(place.topLeft());
  // The place is computed for the frame; resize takes the client size, so the margins are taken
  // off again.
  fenetre->resize(place.size().shrunkBy(marges));
}

namespace {

class TGardePlacement : public QObject {
 public:
  TGardePlacement(QWidget* fenetre, QString chemin) : QObject(fenetre), fenetre_(fenetre), chemin_(std::move(chemin)) {
    ecriture_.setSingleShot(true);
    // Single-shot and restarted on each event, so a drag writes once, half a second after it
    // stops.
    ecriture_.setInterval(500);
    QObject::connect(&ecriture_, &QTimer::timeout, this, [this] { Ecrit(); });
    fenetre->installEventFilter(this);
  }

  bool eventFilter(QObject* objet, QEvent* e) override {
    if (objet == fenetre_) {
      if ((e->type() == QEvent::Move || e->type() == QEvent::Resize) && fenetre_->isVisible()) ecriture_.start();
      // Hiding writes a pending place at once, so a move made just before closing is kept.
      if (e->type() == QEvent::Hide && ecriture_.isActive()) {
        ecriture_.stop();
        Ecrit();
      }
    }
    // Returning false lets the window handle every event as usual.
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

bool GardePlacement(QWidget* fenetre, const QString& chemin, Idiome langue) {
  bool applique = false;
  QFile f(chemin);
  if (f.open(QIODevice::ReadOnly)) {
    QString erreur;
    // Only the first 4096 bytes are parsed.
    if (const auto p = LitPlacement(QString::fromUtf8(f.read(4096)), chemin, erreur, langue)) {
      QList<QRect> ecrans;
      for (const QScreen* s : QGuiApplication::screens()) ecrans << s->availableGeometry();
      // The size the window can take: no smaller than its contents allow.
      const QSize taille = p->Taille.expandedTo(fenetre->minimumSizeHint()).expandedTo(fenetre->minimumSize());
      const QRect place = PlaceSurEcrans(QRect(p->Position, taille), ecrans);
      fenetre->move(place.topLeft());
      fenetre->resize(place.size());
      applique = true;
    } else {
      std::fprintf(stderr, "%s\n", qPrintable(erreur));
    }
  }
  // Parented to the window, the keeper is deleted with it; it is installed even when nothing was
  // read, so the first move creates the file.
  new TGardePlacement(fenetre, chemin);
  return applique;
}

}  // namespace korvalo
