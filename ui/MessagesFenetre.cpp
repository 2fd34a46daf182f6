#include "MessagesFenetre.h"

#include "Bilingue.h"

namespace korvalo {

std::string MessageImagesManquantes(const std::string& dossier, const std::vector<std::string>& fichiers, Idiome langue) {
  std::string liste;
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

std::string MessageErreurInattendue(const std::string& quoi, Idiome langue) {
  return Insere(Traduit({.francais = "Erreur inattendue : %1", .anglais = "Unexpected error: %1"}, langue), {quoi});
}

}  // namespace korvalo
