/*
 * Holds the texts of the analysis window's count row as a table with one row per TC value, and
 * returns a text by using the id's value as the row's position. Because lookup is by position, the
 * rows must follow TC's order, and the build stops if DansLOrdre rejects the table against TC::NB.
 */
#include "TextesFenetreComptes.h"

#include <iterator>

namespace korvalo {

namespace {

// BulleCase and BulleDossier break their lines with \n inside the string. TropDeComptes takes the
// limit as %1, so the number itself is not written here.
constexpr LigneTexte<TC> TraductionsComptes[] = {
    {TC::Etiquette, {.francais = "Comptes :", .anglais = "Counts:"}},
    {TC::BulleEtiquette,
     {.francais = "Les comptes jugés à côté des six systèmes : ceux livrés avec le programme, puis les vôtres "
                  "(fichiers .compte du dossier Comptes des données). Cochez-en, puis Lancer : chaque compte "
                  "garde sa couleur dans toutes les vues.",
      .anglais = "The counts judged beside the six systems: those shipped with the program, then yours (.compte "
                 "files in the data folder's Comptes folder). Tick some, then Run: each count keeps its colour "
                 "in every view."}},
    {TC::BulleCase,
     {.francais = "Compte %1, jugé à côté des systèmes au prochain calcul, dans cette couleur.\nSource : %2\n"
                  "Fichier : %3",
      .anglais = "Count %1, judged beside the systems at the next run, in this colour.\nSource: %2\nFile: %3"}},
    {TC::BulleRemplace,
     {.francais = "Ce compte du dossier de données remplace le compte livré du même nom.",
      .anglais = "This count of the data folder replaces the shipped count of the same stem."}},
    {TC::Aucun, {.francais = "aucun compte trouvé", .anglais = "no count found"}},
    {TC::Refuse, {.francais = "Fichier refusé : %1", .anglais = "Refused file: %1"}},
    {TC::Dossier, {.francais = "Vos comptes…", .anglais = "Your counts…"}},
    {TC::BulleDossier,
     {.francais = "Ouvre le dossier de vos comptes : %1\nUn fichier NOM.compte par compte ; Relire les prend.",
      .anglais = "Opens the folder of your counts: %1\nOne NAME.compte file per count; Reload picks them up."}},
    {TC::Relire, {.francais = "Relire", .anglais = "Reload"}},
    {TC::BulleRelire,
     {.francais = "Relit les fichiers de comptes (les cases cochées le restent).",
      .anglais = "Reads the count files again (ticked boxes stay ticked)."}},
    {TC::Perime,
     {.francais = "Les comptes cochés ont changé depuis ce calcul. Relancez.",
      .anglais = "The counts ticked have changed since this run. Run again."}},
    {TC::TropDeComptes,
     {.francais = "Au plus %1 comptes à la fois.", .anglais = "At most %1 counts at a time."}},
    {TC::BullePointsCompte,
     {.francais = "Les points de %1 pour cette observation.", .anglais = "The points of %1 for this observation."}},
    {TC::Perdantes, {.francais = "perdantes", .anglais = "losers"}},
};

static_assert(DansLOrdre(TraductionsComptes, TC::NB), "one row per text, in the order of TC");

}  // namespace

std::string TexteComptes(TC id, Idiome langue) {
  // An id cast from a negative int becomes a very large size_t. Like TC::NB (14, one past the last
  // of the 14 rows), it fails the size test below, so both give an empty string instead of reading
  // past the array.
  const auto i = static_cast<std::size_t>(id);
  return i < std::size(TraductionsComptes) ? Traduit(TraductionsComptes[i].texte, langue) : std::string();
}

}  // namespace korvalo
