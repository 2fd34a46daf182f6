/*
 * Supplies the French and English wording of the fit window. It covers the simplify option and its
 * tooltip, the honour names Ace to Ten, yes and no, and the whole exchange of saving a fitted
 * count as a file, from the name prompt through each refusal to success or a write failure. One
 * constant table holds the texts in the order of TJ. TexteAjustementFenetre returns a row as a
 * std::string, or an empty string for an id past the table.
 */
#include "TextesFenetreAjustement.h"

#include <iterator>

namespace korvalo {

namespace {

// Lookup is by position, so rows keep the order of TJ. The naming rule for a saved count
// (lower-case letters, digits and '-', at most 24 characters, .compte added) is spelt out in both
// InviteSaisie and RefusRadical, in each language, and all four copies must state the same limits.
// Numbered markers are returned unfilled: InviteSaisie takes the folder and an example name,
// RefusCompte takes three values, RefusNomPris and Enregistre take two, and the remaining
// refusals, Remplacer, RienRemplace and EchecEcriture take one.
constexpr LigneTexte<TJ> TraductionsAjustement[] = {
    {TJ::Simplifier, {.francais = "Simplifier", .anglais = "Simplify"}},
    {TJ::BulleSimplifier,
     {.francais = "Pour un compte : après l'ajustement, essaie des comptes plus simples (points d'honneurs arrondis "
                  "au quart, au demi, au point, puis des cases mises à 0, la moins coûteuse d'abord) tant que l'erreur "
                  "sur les donnes non vues le permet, comme korvalo-cli fit --simplify. Le compte retenu est celui "
                  "qu'on enregistre.",
      .anglais = "For a count: after the fit, tries simpler counts (honour points rounded to quarters, halves, whole "
                 "points, then slots set to 0, the cheapest first) while the error on the unseen deals allows it, as "
                 "korvalo-cli fit --simplify. The count kept is the one saved."}},
    {TJ::EnregistrerCompte, {.francais = "Enregistrer comme compte…", .anglais = "Save as count…"}},
    {TJ::BulleEnregistrer,
     {.francais = "Écrit le compte ajusté (le plus simple retenu, s'il est simplifié) dans un fichier .compte du "
                  "dossier Comptes/ : les vues et korvalo-cli le proposent ensuite. Aucun compte n'est remplacé.",
      .anglais = "Writes the fitted count (the simplest one kept, when simplified) to a .compte file in the "
                 "Comptes/ folder: the views and korvalo-cli offer it then. No count is replaced."}},
    {TJ::TitreSimplification,
     {.francais = "Comptes plus simples, sur les donnes paires : l'écart au compte ajusté avec son intervalle à 95 % ; "
                  "le retenu est celui qu'on enregistre",
      .anglais = "Simpler counts, on the even deals: the change from the fitted count with its 95 % interval; the "
                 "one kept is the one saved"}},
    {TJ::Simplification, {.francais = "comptes plus simples…", .anglais = "simpler counts…"}},
    {TJ::As, {.francais = "As", .anglais = "Ace"}},
    {TJ::Roi, {.francais = "Roi", .anglais = "King"}},
    {TJ::Dame, {.francais = "Dame", .anglais = "Queen"}},
    {TJ::Valet, {.francais = "Valet", .anglais = "Jack"}},
    {TJ::Dix, {.francais = "Dix", .anglais = "Ten"}},
    {TJ::Oui, {.francais = "oui", .anglais = "yes"}},
    {TJ::Non, {.francais = "non", .anglais = "no"}},
    {TJ::TitreSaisie, {.francais = "Enregistrer comme compte", .anglais = "Save as count"}},
    {TJ::InviteSaisie,
     {.francais = "Nom du fichier dans %1 (minuscules, chiffres et « - », 24 au plus ; .compte s'ajoute), "
                  "par exemple %2 :",
      .anglais = "File name in %1 (lower-case letters, digits and '-', at most 24; .compte is added), "
                 "for example %2:"}},
    {TJ::RefusRadical,
     {.francais = "« %1 » ne peut pas nommer un compte : minuscules, chiffres et « - », 24 au plus. Rien n'est "
                  "enregistré.",
      .anglais = "\"%1\" cannot name a count: lower-case letters, digits and '-', at most 24. Nothing is saved."}},
    {TJ::RefusCompte,
     {.francais = "« %1 » est déjà le compte « %2 » (%3) : choisissez un autre nom. Aucun compte n'est remplacé.",
      .anglais = "\"%1\" is already the count \"%2\" (%3): choose another name. No count is replaced."}},
    {TJ::RefusLivre,
     {.francais = "« %1 » est le nom d'un compte livré : choisissez un autre nom. Rien n'est enregistré.",
      .anglais = "\"%1\" is the name of a shipped count: choose another name. Nothing is saved."}},
    {TJ::RefusNomPris,
     {.francais = "Le compte s'appellerait « %1 », déjà le nom de %2 : choisissez un autre nom. Rien n'est "
                  "enregistré.",
      .anglais = "The count would be called \"%1\", already %2's name: choose another name. Nothing is saved."}},
    {TJ::RefusDossier,
     {.francais = "Le dossier %1 n'existe pas. Rien n'est enregistré.",
      .anglais = "The folder %1 does not exist. Nothing is saved."}},
    {TJ::Remplacer,
     {.francais = "%1 existe déjà et n'est pas un compte lu (un fichier refusé ou d'un autre usage). Le remplacer "
                  "par le compte ajusté ?",
      .anglais = "%1 already exists and is not a count that was read (a refused file, or another use). Replace it "
                 "with the fitted count?"}},
    {TJ::RienRemplace,
     {.francais = "%1 est gardé tel quel ; rien n'est enregistré.", .anglais = "%1 is kept as it is; nothing is saved."}},
    {TJ::Enregistre,
     {.francais = "Compte enregistré dans %1 : les vues et korvalo-cli le proposent sous le nom « %2 ».",
      .anglais = "Count saved to %1: the views and korvalo-cli offer it as \"%2\"."}},
    {TJ::EchecEcriture,
     {.francais = "Compte pas enregistré : %1", .anglais = "Count not saved: %1"}},
};

// The lookup below trusts row i to be the row of enumerator i. This compile-time assertion stops
// the build with its message when DansLOrdre rejects the table against the count TJ::NB.
static_assert(DansLOrdre(TraductionsAjustement, TJ::NB), "one row per text, in the order of TJ");

}  // namespace

// Converts the id to an unsigned position, so a negative value cast into TJ becomes a very large
// index. The test against std::size, which counts the table's 24 rows, then sends it, or any other
// outside value, to the empty string rather than past the end. A valid id such as TJ::Dame, at
// position 8, returns "Queen" in English.
std::string TexteAjustementFenetre(TJ id, Idiome langue) {
  const auto i = static_cast<std::size_t>(id);
  return i < std::size(TraductionsAjustement) ? Traduit(TraductionsAjustement[i].texte, langue) : std::string();
}

}  // namespace korvalo
