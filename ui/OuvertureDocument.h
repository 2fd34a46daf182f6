#pragma once
// Opening a shipped document (the guides) with the desktop's viewer. On a
// free desktop QDesktopServices hands the file to xdg-open and reports
// success as soon as xdg-open starts, even when xdg-open then finds no
// application for the file and only writes a line on stderr. So the desktop
// is asked first whether it has one, and the caller can say so in a message
// box.

#include <QString>

#include <functional>
#include <optional>

namespace korvalo {

// Whether the desktop has an application for files of `typeMime`, as
// `xdg-mime query default` answers; nullopt when it cannot tell (no xdg-mime,
// an error, no answer within a few seconds): then only opening can tell.
std::optional<bool> ApplicationPourType(const QString& typeMime);

// Opens `chemin` with `ouvre` unless the desktop surely has no application
// for its type; false when it has none or `ouvre` fails.
bool OuvreAvecApplication(const QString& chemin, const std::function<bool(const QString&)>& ouvre);

// OuvreAvecApplication with the desktop's opener (QDesktopServices).
bool OuvreDocumentDuBureau(const QString& chemin);

}  // namespace korvalo
