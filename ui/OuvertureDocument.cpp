/*
 * Decides whether a document can be opened before handing it to the desktop. The file's MIME type
 * is looked up, xdg-mime is asked for a default application outside Windows and macOS, and only a
 * sure no keeps the opener from being called.
 */
#include "OuvertureDocument.h"

#include <QDesktopServices>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace korvalo {

std::optional<bool> ApplicationPourType(const QString& typeMime) {
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
  // The shell's own association: opening says whether there is one.
  (void)typeMime;
  return std::nullopt;
#else
  const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
  if (xdgMime.isEmpty()) return std::nullopt;
  QProcess question;
  question.start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"), typeMime});
  // A query still running after three seconds is killed and given one more second to end; it then
  // counts as no answer, not as no application.
  if (!question.waitForFinished(3000)) {
    question.kill();
    question.waitForFinished(1000);
    return std::nullopt;
  }
  if (question.exitStatus() != QProcess::NormalExit || question.exitCode() != 0) return std::nullopt;
  // The desktop file of the default application, or nothing.
  return !QString::fromLocal8Bit(question.readAllStandardOutput()).trimmed().isEmpty();
#endif
}

bool OuvreAvecApplication(const QString& chemin, const std::function<bool(const QString&)>& ouvre) {
  const QString type = QMimeDatabase().mimeTypeForFile(chemin).name();
  // Only a sure false stops here; nullopt, as on Windows and macOS, goes on to the opener.
  if (ApplicationPourType(type) == false) return false;
  return ouvre(chemin);
}

bool OuvreDocumentDuBureau(const QString& chemin) {
  return OuvreAvecApplication(chemin, [](const QString& c) { return QDesktopServices::openUrl(QUrl::fromLocalFile(c)); });
}

}  // namespace korvalo
