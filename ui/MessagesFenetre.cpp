/*
 * Builds the window's user messages: each picks its French or English text with Traduit for the
 * given Idiome and fills the %1, %2 placeholders with Insere, taking the arguments in order.
 * TableauConflitParametres is the exception. It lays out a fixed-width text table that compares
 * two parameter blocks slot by slot and marks the rows that differ.
 * MessageConflitParametresFenetre gives the question that goes with that table, and
 * ReponseGarderFenetre and ReponseGarderFichier give its two answers.
 */
#include "MessagesFenetre.h"

#include <cstdio>

#include "Bilingue.h"
#include "FichierTexte.h"
#include "Textes.h"

namespace korvalo {

std::string MessageImagesManquantes(const std::string& dossier, const std::vector<std::string>& fichiers, Idiome langue) {
  std::string liste;
  // Each file name goes on its own line, after "\r" and two spaces. Because %2 sits right after
  // the colon, the list starts on the next line. An empty vector leaves %2 empty.
  for (const auto& f : fichiers) liste += "\r  " + f;
  return Insere(Traduit({.francais = "Ces images de boutons n'ont pas pu être chargées depuis %1 :%2"
                                     "\rLes boutons sont affichés sans elles.",
                         .anglais = "These button images could not be loaded from %1:%2"
                                    "\rThe buttons are shown without them."}, langue),
                {dossier, liste});
}

std::string MessageParametresIllisibles(const std::string& erreur, Idiome langue) {
  return Insere(Traduit({.francais = "%1\rLes paramètres par défaut sont utilisés. Le fichier illisible est conservé : "
                                     "il sera renommé avant le prochain enregistrement.",
                         .anglais = "%1\rThe default parameters are used. The unreadable file is kept: "
                                    "it will be renamed aside before the next save."}, langue),
                {erreur});
}

std::string MessageValeursIllisibles(const std::string& erreur, Idiome langue) {
  return Insere(Traduit({.francais = "%1\rTous les systèmes sont considérés comme non évalués. Le fichier illisible est "
                                     "conservé : il sera renommé avant le prochain enregistrement.",
                         .anglais = "%1\rEvery system counts as not evaluated. The unreadable file is kept: "
                                    "it will be renamed aside before the next save."}, langue),
                {erreur});
}

std::string MessageFichierMisDeCote(const std::string& ancien, const std::string& nouveau, Idiome langue) {
  return Insere(Traduit({.francais = "Le fichier illisible %1 a été conservé sous le nom %2 avant d'être remplacé.",
                         .anglais = "The unreadable file %1 has been kept as %2 before being replaced."}, langue),
                {ancien, nouveau});
}

std::string MessageAideIntrouvable(const std::string& chemin, Idiome langue) {
  return Insere(Traduit({.francais = "Le document d'aide %1 est introuvable.",
                         .anglais = "The help document %1 is missing."}, langue),
                {chemin});
}

std::string MessageAideNonOuverte(const std::string& chemin, Idiome langue) {
  return Insere(Traduit({.francais = "Aucun programme n'a pu ouvrir le document d'aide %1.",
                         .anglais = "No program could open the help document %1."}, langue),
                {chemin});
}

std::string MessageConflitParametresFenetre(const std::string& fichier, const std::string& bloc, Idiome langue) {
  return Insere(Traduit({.francais = "Le bloc %2 de %1 a été changé par un autre programme depuis que la fenêtre a lu "
                                     "le fichier, et la fenêtre l'a changé aussi. Lequel garder ?",
                         .anglais = "Block %2 of %1 was changed by another program since the window read the file, "
                                    "and the window changed it too. Which one should be kept?"}, langue),
                {fichier, bloc});
}

std::string TableauConflitParametres(const TParametresSysteme& fichier, const TParametresSysteme& fenetre, Idiome langue) {
  // Slot 0 is the honour scale. It shows "M" when Honneurs is 'M' and "Z" for any other letter.
  // Every other slot shows its Emplacement number, written with '.' as the decimal separator.
  auto valeur = [](const TParametresSysteme& p, int k) {
    return k == 0 ? std::string(p.Honneurs == 'M' ? "M" : "Z") : EcritReel(Emplacement(p, k), '.');
  };
  // Padded by characters, not bytes: the names hold accents.
  auto rangee = [](const std::string& nom, const std::string& a, const std::string& b, bool differe) {
    std::size_t caracteres = 0;
    // Bytes of the form 10xxxxxx are UTF-8 continuation bytes, so only lead bytes are counted. For
    // example, "Échelle" is 8 bytes but 7 characters.
    for (unsigned char c : nom) caracteres += (c & 0xC0) != 0x80;
    char valeurs[64];
    // Each value is right-aligned in 10 columns, and a longer value widens its column rather than
    // being cut. snprintf stops at 63 characters, the buffer size minus the terminator.
    std::snprintf(valeurs, sizeof valeurs, " %10s %10s %s", a.c_str(), b.c_str(), differe ? "*" : "");
    // Names are padded with spaces to 36 characters. A name of 36 characters or more gets no
    // padding and is not cut, so its values shift right.
    return nom + std::string(caracteres < 36 ? 36 - caracteres : 0, ' ') + valeurs;
  };
  // The header row has an empty name, the two column titles and never an asterisk.
  std::string t = rangee("", Traduit({.francais = "fichier", .anglais = "file"}, langue),
                         Traduit({.francais = "fenêtre", .anglais = "window"}, langue), false);
  // The loop runs from k = 0 to NB_PARAMETRES inclusive: the scale row first, then one row per
  // parameter 1..NB_PARAMETRES.
  for (int k = 0; k <= NB_PARAMETRES; ++k) {
    const std::string nom = k == 0 ? Traduit({.francais = "Échelle des honneurs", .anglais = "Honour scale"}, langue)
                                   : std::string(TextesDe(langue)[k]);
    // The difference is judged on the formatted texts, so two values that print the same are not
    // marked.
    t += "\n" + rangee(std::to_string(k) + " " + nom, valeur(fichier, k), valeur(fenetre, k),
                       valeur(fichier, k) != valeur(fenetre, k));
  }
  return t;
}

std::string ReponseGarderFenetre(Idiome langue) {
  return Traduit({.francais = "Garder celui de la fenêtre", .anglais = "Keep the window's"}, langue);
}

std::string ReponseGarderFichier(Idiome langue) {
  return Traduit({.francais = "Garder celui du fichier", .anglais = "Keep the file's"}, langue);
}

std::string QuestionEcraserFichierCoupe(const std::string& chemin, Idiome langue) {
  return Insere(Traduit({.francais = "La dernière ligne de %1 n'avait pas de fin de ligne à la lecture : le fichier a "
                                     "peut-être été coupé, et sa dernière valeur avec lui. L'enregistrement l'écrase "
                                     "avec les valeurs de la fenêtre. Continuer ?",
                         .anglais = "The last line of %1 had no line end when it was read: the file may have been "
                                    "cut, and its last value with it. Saving writes over it with the window's "
                                    "values. Go on?"}, langue),
                {chemin});
}

std::string MessageErreurInattendue(const std::string& quoi, Idiome langue) {
  return Insere(Traduit({.francais = "Erreur inattendue : %1", .anglais = "Unexpected error: %1"}, langue), {quoi});
}

}  // namespace korvalo
