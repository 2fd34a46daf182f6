/*
 * Installs Qt's French catalogue or none. The caller's unique_ptr keeps the translator alive,
 * since QCoreApplication holds only a pointer to it.
 */
#include "TraductionQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace korvalo {

bool AppliqueTraductionQt(std::unique_ptr<QTranslator>& traduction, bool anglais) {
  if (traduction) {
    QCoreApplication::removeTranslator(traduction.get());
    traduction.reset();
  }
  if (anglais) return true;
  auto francais = std::make_unique<QTranslator>();
  // On failure the old catalogue is already removed and `traduction` stays empty.
  if (!francais->load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    return false;
  QCoreApplication::installTranslator(francais.get());
  traduction = std::move(francais);
  return true;
}

}  // namespace korvalo
