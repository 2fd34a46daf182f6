/*
 * Holds the slice-report texts as a table with one row per TexteTranche value, each returned by
 * using the value as the row index; the build stops if DansLOrdre rejects the table against
 * TexteTranche::Nombre. Several rows, such as ValeurContrat and ValeurDeclarant, start with a
 * space so they can follow a word directly. EnTeteReussites pads its words with spaces so each
 * heading lines up with a column of a fixed-width table, and a new wording has to keep those
 * widths.
 */
#include "TextesTranches.h"

#include "Bilingue.h"

namespace korvalo {

namespace {

// The three declarer rules are spelled out in full in RegleFixe, RegleMeilleure and
// RegleNaturelle. ValeurDeclarant lists only the keywords fixed, best and natural, which stay the
// same in both languages.
constexpr LigneTexte<TexteTranche> Traductions[] = {
    {TexteTranche::Tranche, {.francais = "Tranche", .anglais = "Slice"}},
    {TexteTranche::ToutesObservations, {.francais = "toutes les observations", .anglais = "every observation"}},
    {TexteTranche::Declarant, {.francais = "Déclarant", .anglais = "Declarer"}},
    {TexteTranche::RegleFixe,
     {.francais = "fixe (Nord en sans-atout, la première main du camp du fit en couleur)",
      .anglais = "fixed (North in no-trump, the fit side's first seat in a suit)"}},
    {TexteTranche::RegleMeilleure,
     {.francais = "meilleure (la plus grande levée des deux partenaires)",
      .anglais = "best (the larger of the two partners' tricks)"}},
    {TexteTranche::RegleNaturelle,
     {.francais = "naturelle (sans-atout : la main la plus régulière ; couleur : le plus d'atouts ; puis le plus de HCP)",
      .anglais = "natural (no-trump: the more balanced hand; suit: more trumps; then more HCP)"}},
    {TexteTranche::DansLaTranche,
     {.francais = "%1 donnes ; observations des variantes 1 à 6 : %2",
      .anglais = "%1 deals; observations of variants 1 to 6: %2"}},
    {TexteTranche::PairesDansLaTranche, {.francais = "%1 paires", .anglais = "%1 pairs"}},
    {TexteTranche::TitreReussites,
     {.francais = "Taux de réussite : part des observations où le contrat est fait (levées >= niveau + 6), "
                  "intervalle de Wilson à 95 %",
      .anglais = "Make rates: share of observations where the contract makes (tricks >= level + 6), "
                 "Wilson 95 % interval"}},
    {TexteTranche::Contrat, {.francais = "Contrat", .anglais = "Contract"}},
    {TexteTranche::ParHcp,
     {.francais = "Points d'honneur du camp (A 4, R 3, D 2, V 1)",
      .anglais = "The side's high-card points (A 4, K 3, Q 2, J 1)"}},
    {TexteTranche::EnTeteReussites,
     {.francais = " points          n      faits      part  [intervalle 95 %]",
      .anglais = " points          n      makes     share  [95 % interval ]"}},
    {TexteTranche::AucuneObservation,
     {.francais = "Aucune observation dans la tranche (n = 0).", .anglais = "No observation in the slice (n = 0)."}},
    {TexteTranche::ValeurContrat,
     {.francais = " (contrats : 1NT, 3NT, 6NT, 7NT, 4M, 5m, 6, 7)",
      .anglais = " (contracts: 1NT, 3NT, 6NT, 7NT, 4M, 5m, 6, 7)"}},
    {TexteTranche::ValeurDeclarant,
     {.francais = " (règles : fixed, best, natural)", .anglais = " (rules: fixed, best, natural)"}},
    {TexteTranche::ValeurPar, {.francais = " (seule valeur : hcp)", .anglais = " (only value: hcp)"}},
};

static_assert(DansLOrdre(Traductions, TexteTranche::Nombre), "one row per text, in the order of TexteTranche");

}  // namespace

// Indexes the table with no range test, so t must be an actual value below TexteTranche::Nombre.
const char* TexteDeTranche(TexteTranche t, Idiome langue) {
  return Traduit(Traductions[static_cast<int>(t)].texte, langue);
}

}  // namespace korvalo
