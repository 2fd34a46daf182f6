#pragma once
// The window's own messages (start-up problems, files set aside, the help
// document), in the language handed in.

#include <string>
#include <vector>

#include "Bilingue.h"
#include "Parametres.h"

namespace korvalo {

// Images of the buttons that could not be loaded; the program goes on.
std::string MessageImagesManquantes(const std::string& dossier, const std::vector<std::string>& fichiers, Idiome langue);
// A parameters file that exists but cannot be read at start: the defaults
// are used and the file is kept until the next save.
std::string MessageParametresIllisibles(const std::string& erreur, Idiome langue);
// The same for the values file: every system counts as not evaluated.
std::string MessageValeursIllisibles(const std::string& erreur, Idiome langue);
// The unreadable file has been renamed aside before being replaced.
std::string MessageFichierMisDeCote(const std::string& ancien, const std::string& nouveau, Idiome langue);
// The help document of the current language is missing.
std::string MessageAideIntrouvable(const std::string& chemin, Idiome langue);
// The system could not open the help document.
std::string MessageAideNonOuverte(const std::string& chemin, Idiome langue);
// A parameters block the window changed that another program changed too
// since the window read the file: which to keep.
std::string MessageConflitParametresFenetre(const std::string& fichier, const std::string& bloc, Idiome langue);
// Both blocks side by side, one slot a line (the scale, then the 25
// parameters), "*" where they differ.
std::string TableauConflitParametres(const TParametresSysteme& fichier, const TParametresSysteme& fenetre,
                                     Idiome langue);
// The two answers: keep the window's block, keep the file's.
std::string ReponseGarderFenetre(Idiome langue);
std::string ReponseGarderFichier(Idiome langue);
// The parameters file was read with its last line cut: write over it?
std::string QuestionEcraserFichierCoupe(const std::string& chemin, Idiome langue);
// A failure that is not one of ours (out of memory, a library's exception).
std::string MessageErreurInattendue(const std::string& quoi, Idiome langue);

}  // namespace korvalo
