// Opening a guide: a desktop with no application for PDF files is found out
// before xdg-open would start and fail on stderr only, so that the window can
// say so; a desktop that cannot tell still gets the file.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "OuvertureDocument.h"

namespace korvalo {
namespace {

struct CasXdgMime {
  const char* nom;
  const char* script;  // the body of a fake xdg-mime; null: none on PATH
  bool ouvert;         // handed to the opener
};

TEST(OuvertureDocument, SansApplicationPourLesPdfRienNEstLanceEtLAppelantLeSait) {
  const CasXdgMime cas[] = {
      {"a default application", "echo evince.desktop", true},
      {"no application", "exit 0", false},
      {"an answer of blanks only", "echo '  '", false},
      {"xdg-mime fails: cannot tell", "echo 'xdg-mime: no method' >&2; exit 3", true},
      {"no xdg-mime: cannot tell", nullptr, true},
  };
  const QByteArray chemin = qgetenv("PATH");
  for (const CasXdgMime& c : cas) {
    SCOPED_TRACE(c.nom);
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    if (c.script) {
      QFile script(dossier.filePath(QStringLiteral("xdg-mime")));
      ASSERT_TRUE(script.open(QIODevice::WriteOnly));
      script.write(QByteArray("#!/bin/sh\n[ \"$1 $2 $3\" = \"query default application/pdf\" ] || exit 1\n") +
                   c.script + "\n");
      script.close();
      script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    qputenv("PATH", dossier.path().toLocal8Bit() + ":/bin:/usr/bin");
    QStringList ouverts;
    const bool ok = OuvreAvecApplication(dossier.filePath(QStringLiteral("Analyse_KV_An.pdf")), [&](const QString& f) {
      ouverts << f;
      return true;
    });
    qputenv("PATH", chemin);
    EXPECT_EQ(ok, c.ouvert);
    EXPECT_EQ(ouverts.size(), c.ouvert ? 1 : 0);
  }
  // The opener's own failure is the caller's too.
  EXPECT_FALSE(OuvreAvecApplication(QStringLiteral("/nowhere/guide.pdf"), [](const QString&) { return false; }));
}

}  // namespace
}  // namespace korvalo
