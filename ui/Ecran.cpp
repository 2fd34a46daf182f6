#include "Ecran.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <functional>

#include "TextesFixes.h"

namespace korvalo {

QRect ZoneClientPourCadre(const QRect& ecran, const QRect& disponible, const QMargins& cadre) {
  if (cadre.isNull()) return ecran;
  return disponible.marginsRemoved(cadre);
}

QMargins MargesCadre(int attenteMs) {
  // Only X11 lets a program place its window and tell its frame; offscreen
  // and the others keep the whole screen.
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return {};
  QWidget sonde;
  sonde.setWindowTitle(QString::fromUtf8(LegendeFenetre));
  sonde.resize(160, 40);
  sonde.show();
  QElapsedTimer montre;
  montre.start();
  // The event loop runs meanwhile; the condition is looked at every 5 ms.
  auto attend = [&montre](int limite, const std::function<bool()>& fini) {
    if (fini() || montre.elapsed() >= limite) return;
    QEventLoop boucle;
    QTimer regard;
    QObject::connect(&regard, &QTimer::timeout, &boucle, [&] {
      if (fini() || montre.elapsed() >= limite) boucle.quit();
    });
    regard.start(5);
    boucle.exec(QEventLoop::ExcludeUserInputEvents);
  };
  QWindow* fenetre = sonde.windowHandle();
  attend(attenteMs, [fenetre] { return fenetre != nullptr && fenetre->isExposed(); });
  // A reparenting window manager has framed the window before mapping it;
  // some set the frame's extents a moment later.
  const qint64 expose = montre.elapsed();
  attend(static_cast<int>(expose) + 200, [fenetre] { return fenetre != nullptr && !fenetre->frameMargins().isNull(); });
  const QMargins marges = fenetre != nullptr ? fenetre->frameMargins() : QMargins();
  sonde.hide();
  return marges;
}

QRect ZoneFenetrePrincipale(const QScreen* ecran) {
  if (ecran == nullptr) ecran = QGuiApplication::primaryScreen();
  if (ecran == nullptr) return QRect(0, 0, 1024, 768);
  return ZoneClientPourCadre(ecran->geometry(), ecran->availableGeometry(), MargesCadre());
}

}  // namespace korvalo
