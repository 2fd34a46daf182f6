// Korvalo: the workbench's window. No arguments (--check-files: where the
// shipped files are found); French at every start.

#include <QApplication>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "Ecran.h"
#include "Emplacements.h"
#include "MasterUnit.h"
#include "Polices.h"
#include "VariablesGlobales.h"

namespace {

// `korvalo --check-files`: where the window finds each shipped file (images
// of both sets, the user guides, the shipped deals); exit 1 when one is
// missing. For a relocated install.
int VerifieFichiers() {
  const std::string programme = korvalo::CalculeDossierProgramme();
  int manquants = 0;
  auto montre = [&manquants](const std::string& relatif, const std::string& trouve) {
    const bool present = !trouve.empty() && std::filesystem::is_regular_file(trouve);
    std::printf("%-28s %s\n", relatif.c_str(), present ? trouve.c_str() : "MISSING");
    manquants += present ? 0 : 1;
  };
  for (const char* jeu : {"XGA", "SXGA"})
    for (const char* nom : {"Bouee.bmp", "Ecrire.bmp", "Disquette.bmp", "Saut.bmp", "Affiche.bmp", "Newton.bmp",
                            "Balance.bmp", "Luke.bmp", "Francais.bmp", "Anglais.bmp", "Joker.bmp", "email.bmp"}) {
      const std::string relatif = std::string("Images/") + jeu + "/" + nom;
      montre(relatif, programme + relatif);
    }
  for (const char* relatif : {"Help/Aide_KV_Fr.pdf", "Help/Aide_KV_An.pdf", "Help/Analyse_KV_Fr.pdf",
                               "Help/Analyse_KV_An.pdf", "data/FichierReference.txt"})
    montre(relatif, korvalo::TrouveFichierLivre(relatif));
  return manquants == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--check-files") == 0) return VerifieFichiers();
  // Qt 6 scales to the screen's pixel density on its own; the layout works in
  // logical pixels.
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Korvalo"));
  korvalo::InstalleSubstitutionsPolices();

  // Under a window manager the frame, title bar included, fits on the desktop.
  korvalo::TForm1 fenetre(korvalo::ZoneFenetrePrincipale());
  fenetre.show();
  fenetre.VerifieDate();
  return QApplication::exec();
}
