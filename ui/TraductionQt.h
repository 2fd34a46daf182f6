#pragma once
// Qt's own texts (the standard buttons of the dialogs: OK, Annuler, Oui, Non)
// in the window's language. English is Qt's own; French comes from Qt's
// catalogue (Debian qt6-translations-l10n).

#include <QTranslator>

#include <memory>

namespace korvalo {

// Takes the previous catalogue out of the application and, for French,
// installs Qt's French one in its place (kept in `traduction`). False when
// French was asked for and the catalogue could not be loaded: the buttons
// then stay in English.
bool AppliqueTraductionQt(std::unique_ptr<QTranslator>& traduction, bool anglais);

}  // namespace korvalo
