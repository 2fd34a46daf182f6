/*
 * Gives, in French or English, the texts of the fit report and of the fit command's option errors,
 * each named by a TexteAjustement. Rows sit in the order of that enum, so a text is found by its
 * enum value used as an index. A static_assert proves that order while compiling. Many texts are
 * printf formats (%s, %d, %ld, %.1f, %.9g), and the two languages of a row use the same
 * conversions in the same order, so one argument list fits both. These are not Insere's %1..%9
 * placeholders: Insere copies "%s" unchanged because 's' is not a digit.
 */
#include "TextesAjustement.h"

#include "Bilingue.h"

namespace korvalo {

namespace {

// Each language must keep the conversions of its row in step with the other. For Donnes, three %ld
// stand for the deals used, the odd deals of fold 1 and the even deals of fold 2. SystemeInvalide
// and OptionRepetee end in a space, ready for the bad word to be appended after them.
constexpr LigneTexte<TexteAjustement> Traductions[] = {
    {TexteAjustement::Titre, {.francais = "Ajustement de %s aux donnes", .anglais = "Fit of %s to the deals"}},
    {TexteAjustement::Objectif, {.francais = "Objectif : %s ; passes : %d (%s)", .anglais = "Objective: %s; passes: %d (%s)"}},
    {TexteAjustement::Donnes, {.francais = "Donnes : %ld utilisées, apprentissage sur le pli 1 (%ld donnes impaires), pli 2 tenu à part (%ld donnes paires)",
      .anglais = "Deals: %ld used, training on fold 1 (%ld odd deals), held out fold 2 (%ld even deals)"}},
    {TexteAjustement::Converge, {.francais = "convergé", .anglais = "converged"}},
    {TexteAjustement::PassesEpuisees, {.francais = "nombre de passes atteint", .anglais = "pass limit reached"}},
    {TexteAjustement::Arrete, {.francais = "arrêté par l'utilisateur : les meilleures valeurs trouvées", .anglais = "stopped by the user: the best values so far"}},
    {TexteAjustement::EnTeteMesures, {.francais = "                                   départ      ajusté   variation  [intervalle 95 %]",
      .anglais = "                                    start      fitted      change  [95 % interval ]"}},
    {TexteAjustement::ObjectifEntrainement, {.francais = "Objectif d'apprentissage (pli 1)", .anglais = "Training objective (fold 1)"}},
    {TexteAjustement::RmseSansAtout, {.francais = "REQM tenue à part, k = 2 (PHL, SA)", .anglais = "Held-out RMSE, k = 2 (PHL, NT)"}},
    {TexteAjustement::RmseCouleur, {.francais = "REQM tenue à part, k = 6 (PS_Total)", .anglais = "Held-out RMSE, k = 6 (PS_Total)"}},
    {TexteAjustement::ValeurQuestion, {.francais = "V tenue à part %s, IMP", .anglais = "Held-out V %s, IMPs"}},
    {TexteAjustement::Seuil, {.francais = "seuil X* (pli 1)", .anglais = "threshold X* (fold 1)"}},
    {TexteAjustement::MethodeIntervalles,
     {.francais = "Prédicteur par table et seuils ajustés sur le pli 1, appliqués au pli 2 ; V non vulnérable, par observation ; "
     "intervalles : approximation normale sur les sommes par donne (méthode delta), le prédicteur tenu pour fixe.",
      .anglais = "Table predictor and thresholds fitted on fold 1, applied to fold 2; V not vulnerable, per observation; "
     "intervals: normal approximation over per-deal sums (delta method), the predictor taken as fixed."}},
    {TexteAjustement::EnTeteParametres, {.francais = "emplacement                         départ  ajusté",
      .anglais = "slot                                 start  fitted"}},
    {TexteAjustement::Echelle, {.francais = " Échelle des honneurs (PHo)", .anglais = " Honour scale (PHo)"}},
    {TexteAjustement::Change, {.francais = "changé", .anglais = "changed"}},
    {TexteAjustement::Duree, {.francais = "Durée : %.1f s", .anglais = "Time: %.1f s"}},
    {TexteAjustement::Enregistre, {.francais = "Enregistré dans %s (fichier précédent gardé sous %s)",
      .anglais = "Written to %s (previous file kept as %s)"}},
    {TexteAjustement::PasEnregistreSansGain, {.francais = "Pas enregistré : aucune amélioration stricte de l'objectif d'apprentissage",
      .anglais = "Not written: no strict improvement of the training objective"}},
    {TexteAjustement::PasEnregistreArrete, {.francais = "Pas enregistré : la recherche a été arrêtée", .anglais = "Not written: the search was stopped"}},
    {TexteAjustement::PasEnregistreEchec, {.francais = "Pas enregistré : %s", .anglais = "Not written: %s"}},
    {TexteAjustement::Progression, {.francais = "passe %d, emplacement %2d/25 : objectif %.9g (%ld candidats)",
      .anglais = "pass %d, slot %2d/25: objective %.9g (%ld candidates)"}},
    {TexteAjustement::Comptage, {.francais = "%ld donnes lues et comptées", .anglais = "%ld deals read and counted"}},
    {TexteAjustement::SystemeInvalide, {.francais = "l'option --system de fit prend A ou B, pas ",
      .anglais = "the option --system of fit takes A or B, not "}},
    {TexteAjustement::ValeurInvalide, {.francais = "valeur incorrecte pour %s : %s (attendu %s)", .anglais = "invalid value for %s: %s (expected %s)"}},
    {TexteAjustement::OptionRepetee, {.francais = "option donnée deux fois : ", .anglais = "option given twice: "}},
    {TexteAjustement::OptionManquante, {.francais = "fit demande --system A, --system B ou --count COMPTE", .anglais = "fit needs --system A, --system B or --count COUNT"}},
};

// DansLOrdre checks that row i is named by enumerator i, and that the row count equals
// TexteAjustement::Nombre. Adding or moving an enumerator without its row therefore stops the
// build.
static_assert(DansLOrdre(Traductions, TexteAjustement::Nombre), "one row per text, in the order of TexteAjustement");

}  // namespace

// No range check is made here: t must be one of the texts before Nombre, since Nombre itself has
// no row. The pointer returned is to a literal, valid for the whole run.
const char* TexteDAjustement(TexteAjustement t, Idiome langue) {
  return Traduit(Traductions[static_cast<int>(t)].texte, langue);
}

}  // namespace korvalo
