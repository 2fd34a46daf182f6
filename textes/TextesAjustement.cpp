#include "TextesAjustement.h"

#include "Textes.h"

namespace korvalo {

namespace {

// English then French, one row per text.
struct Traduction {
  TexteAjustement numero;
  const char* anglais;
  const char* francais;
};

constexpr Traduction Traductions[] = {
    {TexteAjustement::Titre, "Fit of %s to the deals", "Ajustement de %s aux donnes"},
    {TexteAjustement::Objectif, "Objective: %s; passes: %d (%s)", "Objectif : %s ; passes : %d (%s)"},
    {TexteAjustement::Donnes, "Deals: %ld used, training on fold 1 (%ld odd deals), held out fold 2 (%ld even deals)",
     "Donnes : %ld utilisées, apprentissage sur le pli 1 (%ld donnes impaires), pli 2 tenu à part (%ld donnes paires)"},
    {TexteAjustement::Converge, "converged", "convergé"},
    {TexteAjustement::PassesEpuisees, "pass limit reached", "nombre de passes atteint"},
    {TexteAjustement::Arrete, "stopped by the user: the best values so far", "arrêté par l'utilisateur : les meilleures valeurs trouvées"},
    {TexteAjustement::EnTeteMesures, "                                    start      fitted      change  [95 % interval ]",
     "                                   départ      ajusté   variation  [intervalle 95 %]"},
    {TexteAjustement::ObjectifEntrainement, "Training objective (fold 1)", "Objectif d'apprentissage (pli 1)"},
    {TexteAjustement::RmseSansAtout, "Held-out RMSE, k = 2 (PHL, NT)", "REQM tenue à part, k = 2 (PHL, SA)"},
    {TexteAjustement::RmseCouleur, "Held-out RMSE, k = 6 (PS_Total)", "REQM tenue à part, k = 6 (PS_Total)"},
    {TexteAjustement::ValeurQuestion, "Held-out V %s, IMPs", "V tenue à part %s, IMP"},
    {TexteAjustement::Seuil, "threshold X* (fold 1)", "seuil X* (pli 1)"},
    {TexteAjustement::MethodeIntervalles,
     "Table predictor and thresholds fitted on fold 1, applied to fold 2; V not vulnerable, per observation; "
     "intervals: normal approximation over per-deal sums (delta method), the predictor taken as fixed.",
     "Prédicteur par table et seuils ajustés sur le pli 1, appliqués au pli 2 ; V non vulnérable, par observation ; "
     "intervalles : approximation normale sur les sommes par donne (méthode delta), le prédicteur tenu pour fixe."},
    {TexteAjustement::EnTeteParametres, "slot                                 start  fitted",
     "emplacement                         départ  ajusté"},
    {TexteAjustement::Echelle, " Honour scale (PHo)", " Échelle des honneurs (PHo)"},
    {TexteAjustement::Change, "changed", "changé"},
    {TexteAjustement::Duree, "Time: %.1f s", "Durée : %.1f s"},
    {TexteAjustement::Enregistre, "Written to %s (previous file kept as %s)",
     "Enregistré dans %s (fichier précédent gardé sous %s)"},
    {TexteAjustement::PasEnregistreSansGain, "Not written: no strict improvement of the training objective",
     "Pas enregistré : aucune amélioration stricte de l'objectif d'apprentissage"},
    {TexteAjustement::PasEnregistreArrete, "Not written: the search was stopped", "Pas enregistré : la recherche a été arrêtée"},
    {TexteAjustement::Progression, "pass %d, slot %2d/25: objective %.9g (%ld candidates)",
     "passe %d, emplacement %2d/25 : objectif %.9g (%ld candidats)"},
    {TexteAjustement::Comptage, "%ld deals read and counted", "%ld donnes lues et comptées"},
    {TexteAjustement::SystemeInvalide, "the option --system of fit takes A or B, not ",
     "l'option --system de fit prend A ou B, pas "},
    {TexteAjustement::ValeurInvalide, "invalid value for %s: %s (expected %s)", "valeur incorrecte pour %s : %s (attendu %s)"},
    {TexteAjustement::OptionRepetee, "option given twice: ", "option donnée deux fois : "},
    {TexteAjustement::OptionManquante, "fit needs --system A or --system B", "fit demande --system A ou --system B"},
};

constexpr bool DansLOrdre() {
  int i = 0;
  for (const Traduction& t : Traductions)
    if (static_cast<int>(t.numero) != i++) return false;
  return i == static_cast<int>(TexteAjustement::Nombre);
}
static_assert(DansLOrdre(), "one row per text, in the order of TexteAjustement");

}  // namespace

const char* TexteDAjustement(TexteAjustement t) {
  const Traduction& tr = Traductions[static_cast<int>(t)];
  return LangueAnglaise() ? tr.anglais : tr.francais;
}

}  // namespace korvalo
