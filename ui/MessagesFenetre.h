#pragma once
// The window's own messages (start-up problems, files set aside, the help
// document), in the current language.

#include <string>
#include <vector>

#include "Parametres.h"

namespace korvalo {

// Images of the buttons that could not be loaded; the program goes on.
std::string MessageImagesManquantes(const std::string& dossier, const std::vector<std::string>& fichiers);
// A parameters file that exists but cannot be read at start: the defaults
// are used and the file is kept until the next save.
std::string MessageParametresIllisibles(const std::string& erreur);
// The same for the values file: every system counts as not evaluated.
std::string MessageValeursIllisibles(const std::string& erreur);
// The unreadable file has been renamed aside before being replaced.
std::string MessageFichierMisDeCote(const std::string& ancien, const std::string& nouveau);
// The help document of the current language is missing.
std::string MessageAideIntrouvable(const std::string& chemin);
// The system could not open the help document.
std::string MessageAideNonOuverte(const std::string& chemin);
// A parameters block the window changed that another program changed too
// since the window read the file: which to keep.
std::string MessageConflitParametresFenetre(const std::string& fichier, const std::string& bloc);
// Both blocks side by side, one slot a line (the scale, then the 25
// parameters), "*" where they differ.
std::string TableauConflitParametres(const TParametresSysteme& fichier, const TParametresSysteme& fenetre);
// The two answers: keep the window's block, keep the file's.
std::string ReponseGarderFenetre();
std::string ReponseGarderFichier();
// The parameters file was read with its last line cut: write over it?
std::string QuestionEcraserFichierCoupe(const std::string& chemin);
// A failure that is not one of ours (out of memory, a library's exception).
std::string MessageErreurInattendue(const std::string& quoi);

}  // namespace korvalo
