// Korvalo: the workbench's window. No arguments; French at every start.

#include <QApplication>

#include "Ecran.h"
#include "MasterUnit.h"
#include "Polices.h"
#include "VariablesGlobales.h"

int main(int argc, char** argv) {
  korvalo::InitialiseTables();
  // Qt 6 scales to the screen's pixel density on its own; the layout works in
  // logical pixels.
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Korvalo"));
  korvalo::InstalleSubstitutionsPolices();

  // Under a window manager the frame, title bar included, fits on the desktop.
  korvalo::TForm1 fenetre(korvalo::ZoneFenetrePrincipale());
  korvalo::Form1 = &fenetre;
  fenetre.show();
  fenetre.VerifieDate();
  const int code = QApplication::exec();
  korvalo::Form1 = nullptr;
  return code;
}
