#include "MessagesFenetre.h"

#include <cstdio>

#include "Bilingue.h"
#include "FichierTexte.h"
#include "Textes.h"

namespace korvalo {

std::string MessageImagesManquantes(const std::string& dossier, const std::vector<std::string>& fichiers) {
  std::string liste;
  for (const auto& f : fichiers) liste += "\r  " + f;
  return Insere(Traduit({.francais = "Ces images de boutons n'ont pas pu être chargées depuis %1 :%2"
                                     "\rLes boutons sont affichés sans elles.",
                         .anglais = "These button images could not be loaded from %1:%2"
                                    "\rThe buttons are shown without them."}),
                {dossier, liste});
}

std::string MessageParametresIllisibles(const std::string& erreur) {
  return Insere(Traduit({.francais = "%1\rLes paramètres par défaut sont utilisés. Le fichier illisible est conservé : "
                                     "il sera renommé avant le prochain enregistrement.",
                         .anglais = "%1\rThe default parameters are used. The unreadable file is kept: "
                                    "it will be renamed aside before the next save."}),
                {erreur});
}

std::string MessageValeursIllisibles(const std::string& erreur) {
  return Insere(Traduit({.francais = "%1\rTous les systèmes sont considérés comme non évalués. Le fichier illisible est "
                                     "conservé : il sera renommé avant le prochain enregistrement.",
                         .anglais = "%1\rEvery system counts as not evaluated. The unreadable file is kept: "
                                    "it will be renamed aside before the next save."}),
                {erreur});
}

std::string MessageFichierMisDeCote(const std::string& ancien, const std::string& nouveau) {
  return Insere(Traduit({.francais = "Le fichier illisible %1 a été conservé sous le nom %2 avant d'être remplacé.",
                         .anglais = "The unreadable file %1 has been kept as %2 before being replaced."}),
                {ancien, nouveau});
}

std::string MessageAideIntrouvable(const std::string& chemin) {
  return Insere(Traduit({.francais = "Le document d'aide %1 est introuvable.",
                         .anglais = "The help document %1 is missing."}),
                {chemin});
}

std::string MessageAideNonOuverte(const std::string& chemin) {
  return Insere(Traduit({.francais = "Aucun programme n'a pu ouvrir le document d'aide %1.",
                         .anglais = "No program could open the help document %1."}),
                {chemin});
}

std::string MessageConflitParametresFenetre(const std::string& fichier, const std::string& bloc) {
  return Insere(Traduit({.francais = "Le bloc %2 de %1 a été changé par un autre programme depuis que la fenêtre a lu "
                                     "le fichier, et la fenêtre l'a changé aussi. Lequel garder ?",
                         .anglais = "Block %2 of %1 was changed by another program since the window read the file, "
                                    "and the window changed it too. Which one should be kept?"}),
                {fichier, bloc});
}

std::string TableauConflitParametres(const TParametresSysteme& fichier, const TParametresSysteme& fenetre) {
  auto valeur = [](const TParametresSysteme& p, int k) {
    return k == 0 ? std::string(p.Honneurs == 'M' ? "M" : "Z") : EcritReel(Emplacement(p, k), '.');
  };
  // Padded by characters, not bytes: the names hold accents.
  auto rangee = [](const std::string& nom, const std::string& a, const std::string& b, bool differe) {
    std::size_t caracteres = 0;
    for (unsigned char c : nom) caracteres += (c & 0xC0) != 0x80;
    char valeurs[64];
    std::snprintf(valeurs, sizeof valeurs, " %10s %10s %s", a.c_str(), b.c_str(), differe ? "*" : "");
    return nom + std::string(caracteres < 36 ? 36 - caracteres : 0, ' ') + valeurs;
  };
  std::string t = rangee("", Traduit({.francais = "fichier", .anglais = "file"}),
                         Traduit({.francais = "fenêtre", .anglais = "window"}), false);
  for (int k = 0; k <= NB_PARAMETRES; ++k) {
    const std::string nom = k == 0 ? Traduit({.francais = "Échelle des honneurs", .anglais = "Honour scale"})
                                   : std::string(Textes[k]);
    t += "\n" + rangee(std::to_string(k) + " " + nom, valeur(fichier, k), valeur(fenetre, k),
                       valeur(fichier, k) != valeur(fenetre, k));
  }
  return t;
}

std::string ReponseGarderFenetre() {
  return Traduit({.francais = "Garder celui de la fenêtre", .anglais = "Keep the window's"});
}

std::string ReponseGarderFichier() {
  return Traduit({.francais = "Garder celui du fichier", .anglais = "Keep the file's"});
}

std::string QuestionEcraserFichierCoupe(const std::string& chemin) {
  return Insere(Traduit({.francais = "La dernière ligne de %1 n'avait pas de fin de ligne à la lecture : le fichier a "
                                     "peut-être été coupé, et sa dernière valeur avec lui. L'enregistrement l'écrase "
                                     "avec les valeurs de la fenêtre. Continuer ?",
                         .anglais = "The last line of %1 had no line end when it was read: the file may have been "
                                    "cut, and its last value with it. Saving writes over it with the window's "
                                    "values. Go on?"}),
                {chemin});
}

std::string MessageErreurInattendue(const std::string& quoi) {
  return Insere(Traduit({.francais = "Erreur inattendue : %1", .anglais = "Unexpected error: %1"}), {quoi});
}

}  // namespace korvalo
