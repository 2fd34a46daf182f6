#pragma once
// Where the main window goes. On a bare screen (offscreen, an X server
// without a window manager) it covers the whole screen, client area at (0, 0).
// Under a window manager the frame must stay inside the area the desktop
// leaves free (panels), title bar included: the client area is that area less
// the frame's margins, and the layout is computed for it.

#include <QMargins>
#include <QRect>

class QScreen;

namespace korvalo {

// The client area for a frame of these margins in the available area; the
// whole screen when the margins are null (no window manager).
QRect ZoneClientPourCadre(const QRect& ecran, const QRect& disponible, const QMargins& cadre);

// The margins the window manager puts around a top-level window, measured on
// a small window of ours shown for the purpose (X11 only; null margins on the
// other platforms and without a window manager). Waits at most attenteMs for
// the window to be mapped.
QMargins MargesCadre(int attenteMs = 1500);

// The client area of the main window on this screen (primary when null).
QRect ZoneFenetrePrincipale(const QScreen* ecran = nullptr);

}  // namespace korvalo
