/*
 * Holds the texts of the slice bar and the make-rates view as a table with one row per TT value,
 * and returns a text by taking the id's value as the row index, so the rows must stay in TT's
 * order. Many texts carry numbered markers (%1 to %7) that the view fills in; the numbering lets a
 * language reorder them, and ReponsePoint puts the points (%2) before the curve (%1) in both
 * languages. The slice keywords in BulleTexteTranche (hcp=, split= and so on) are identical in
 * both languages because they are the text the slice field takes.
 */
#include "TextesFenetreTranches.h"

#include <iterator>

#include "Bilingue.h"

namespace korvalo {

namespace {

// The tooltip ranges follow from bridge counting. HCP 0 to 40: four suits of A 4, K 3, Q 2, J 1,
// which is 10 per suit. Split 0 to 37: one hand with every ace, king and queen (36) plus a jack,
// and a partner with nothing. Controls 0 to 12: four aces at 2 plus four kings at 1. Fit 8 to 13:
// at least 8 cards of one suit, never more than its 13. A contract makes at level + 6 tricks, so
// 3NT needs 9 and 5m needs 11.
constexpr LigneTexte<TT> TraductionsTranches[] = {
    {TT::OngletReussites, {.francais = "Taux de réussite", .anglais = "Make rates"}},
    {TT::EtiquetteTranche, {.francais = "Tranche :", .anglais = "Slice:"}},
    {TT::BulleTexteTranche,
     {.francais = "La tranche en texte, comme korvalo-cli --where : conditions jointes par « and » (hcp=A..B, "
                  "split=A..B, shape=balanced|semibalanced|unbalanced, fit=A..B, strain=major|minor|nt, "
                  "majorfit=yes|no, controls=A..B). Entrée l'applique et remplit les champs.",
      .anglais = "The slice as text, as korvalo-cli --where takes it: conditions joined by \"and\" (hcp=A..B, "
                 "split=A..B, shape=balanced|semibalanced|unbalanced, fit=A..B, strain=major|minor|nt, "
                 "majorfit=yes|no, controls=A..B). Enter applies it and fills the fields."}},
    {TT::Hcp, {.francais = "HCP", .anglais = "HCP"}},
    {TT::Ecart, {.francais = "Écart", .anglais = "Split"}},
    {TT::Forme, {.francais = "Forme", .anglais = "Shape"}},
    {TT::Fit, {.francais = "Fit", .anglais = "Fit"}},
    {TT::Denomination, {.francais = "Dénomination", .anglais = "Strain"}},
    {TT::FitMajeur, {.francais = "Fit majeur", .anglais = "Major fit"}},
    {TT::Controles, {.francais = "Contrôles", .anglais = "Controls"}},
    {TT::BulleHcp,
     {.francais = "Points d'honneur du camp (A 4, R 3, D 2, V 1), quel que soit le système : A..B, A.., ..B ou A "
                  "(0 à 40). Vide : pas de condition.",
      .anglais = "The side's high-card points (A 4, K 3, Q 2, J 1), whatever the system: A..B, A.., ..B or A "
                 "(0 to 40). Empty: no condition."}},
    {TT::BulleEcart,
     {.francais = "Écart des points d'honneur des deux mains du camp : A..B, A.., ..B ou A (0 à 37).",
      .anglais = "Difference of the two hands' high-card points: A..B, A.., ..B or A (0 to 37)."}},
    {TT::BulleForme,
     {.francais = "Régulières : les deux mains 4333, 4432 ou 5332 ; semi-régulières : régulières, 5422 ou 6322 ; "
                  "irrégulière : au moins une main qui ne l'est pas.",
      .anglais = "Balanced: both hands 4333, 4432 or 5332; semi-balanced: balanced, 5422 or 6322; unbalanced: at "
                 "least one hand that is not semi-balanced."}},
    {TT::BulleFit,
     {.francais = "Longueur du fit : A..B (8 à 13). Les observations sans-atout n'en ont pas.",
      .anglais = "Length of the fit: A..B (8 to 13). The NT observations have none."}},
    {TT::BulleDenomination,
     {.francais = "Un fit en majeure, en mineure, ou une observation sans-atout.",
      .anglais = "A fit in a major, in a minor, or an NT observation."}},
    {TT::BulleFitMajeur,
     {.francais = "Le camp tient, ou non, 8 cartes ou plus dans une majeure.",
      .anglais = "The side holds, or does not hold, 8 or more cards in a major."}},
    {TT::BulleControles,
     {.francais = "Contrôles du camp (as 2, roi 1) : A..B (0 à 12).",
      .anglais = "The side's controls (ace 2, king 1): A..B (0 to 12)."}},
    {TT::Quelconque, {.francais = "peu importe", .anglais = "any"}},
    {TT::Equilibree, {.francais = "régulières", .anglais = "balanced"}},
    {TT::SemiEquilibree, {.francais = "semi-régulières", .anglais = "semi-balanced"}},
    {TT::Desequilibree, {.francais = "irrégulière", .anglais = "unbalanced"}},
    {TT::Majeure, {.francais = "majeure", .anglais = "major"}},
    {TT::Mineure, {.francais = "mineure", .anglais = "minor"}},
    {TT::SansAtout, {.francais = "sans-atout", .anglais = "no-trump"}},
    {TT::Oui, {.francais = "oui", .anglais = "yes"}},
    {TT::Non, {.francais = "non", .anglais = "no"}},
    {TT::Plage, {.francais = "A..B", .anglais = "A..B"}},
    {TT::EtiquetteDeclarant, {.francais = "Déclarant :", .anglais = "Declarer:"}},
    {TT::Fixe, {.francais = "fixe", .anglais = "fixed"}},
    {TT::Meilleur, {.francais = "meilleur des deux", .anglais = "best"}},
    {TT::Naturel, {.francais = "naturel", .anglais = "natural"}},
    {TT::TrancheRefusee,
     {.francais = "Tranche refusée, rien n'est recalculé : %1", .anglais = "Slice refused, nothing is run: %1"}},
    {TT::TrancheVide,
     {.francais = "Aucune observation dans la tranche « %1 » (déclarant %2) : n = 0, il n'y a rien à montrer. "
                  "Élargissez ou retirez une condition.",
      .anglais = "No observation falls in the slice \"%1\" (declarer %2): n = 0, there is nothing to show. "
                 "Widen or drop a condition."}},
    {TT::IdentiteTranche,
     {.francais = "Tranche : %1 · déclarant %2 · %3 donnes · observations par variante (1 à 6) : %4",
      .anglais = "Slice: %1 · declarer %2 · %3 deals · observations by variant (1 to 6): %4"}},
    {TT::Contrat, {.francais = "Contrat :", .anglais = "Contract:"}},
    {TT::ParHcp, {.francais = "Par HCP du camp", .anglais = "By the side's HCP"}},
    {TT::CourbeHcp, {.francais = "HCP", .anglais = "HCP"}},
    {TT::TitreReussites, {.francais = "Part des %1 faits · %2", .anglais = "Share of %1 made · %2"}},
    {TT::AxePartFaits, {.francais = "Faits (%)", .anglais = "Made (%)"}},
    {TT::AxeHcp, {.francais = "Points (du système ; HCP du camp pour la courbe HCP)",
                  .anglais = "Points (of the system; the side's HCP for the HCP curve)"}},
    {TT::BulleReussite,
     {.francais = "%1, %2 points : %3 faits sur %4 observations, %5 % [%6 %, %7 %] (Wilson 95 %)",
      .anglais = "%1, %2 points: %3 made of %4 observations, %5 % [%6 %, %7 %] (Wilson 95 %)"}},
    {TT::BulleGraphique,
     {.francais = "À chaque total de points, la part des observations où le contrat est fait (levées >= niveau + 6) "
                  "et sa bande de Wilson à 95 %. Les mêmes nombres que korvalo-cli makes pour la même tranche et "
                  "le même déclarant. Survolez un point pour son n et son intervalle.",
      .anglais = "At each point total, the share of observations where the contract makes (tricks >= level + 6) "
                 "and its Wilson 95 % band. The same numbers as korvalo-cli makes for the same slice and declarer "
                 "rule. Hover over a point for its n and interval."}},
    {TT::BandeWilson, {.francais = "Intervalle de Wilson à 95 %", .anglais = "Wilson 95 % interval"}},
    {TT::ReponseReussites,
     {.francais = "%1 est fait au moins une fois sur deux à partir de : %2.",
      .anglais = "%1 makes at least half the time from: %2."}},
    {TT::ReponsePoint,
     {.francais = "%2 points en %1 (%3 % [%4 ; %5], n = %6)", .anglais = "%2 points by %1 (%3 % [%4, %5], n = %6)"}},
    {TT::ReponseJamais, {.francais = "jamais en %1", .anglais = "never by %1"}},
    {TT::ReponseAucune,
     {.francais = "Aucune observation pour %1 dans ces donnes.", .anglais = "No observation for %1 in these deals."}},
};

// TexteTranches reads row i for id i, so a row moved or left out would return a neighbour's text
// without any error; the build stops here if DansLOrdre rejects the table.
static_assert(DansLOrdre(TraductionsTranches, TT::NB), "one row per text, in the order of TT");

}  // namespace

// Converts the id to an index and checks it against the table's length before reading. With the
// table in order, TT::OngletReussites (0) gives the first row and TT::ReponseAucune (46) the last.
// TT::NB (47), and any negative value cast in (which turns into a very large size_t), fall outside
// the table and give an empty string.
std::string TexteTranches(TT id, Idiome langue) {
  const auto i = static_cast<std::size_t>(id);
  return i < std::size(TraductionsTranches) ? Traduit(TraductionsTranches[i].texte, langue) : std::string();
}

}  // namespace korvalo
