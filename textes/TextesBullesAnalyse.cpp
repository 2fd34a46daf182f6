/*
 * Keeps the French and English tooltips of the analysis views' choosers in a constant table of ten
 * rows, one per TB value before NB, and hands one back as a std::string. TexteBulle turns the id
 * into a row index, checks it against the table's size and lets Traduit choose the language. An
 * index past the table yields an empty string instead.
 */
#include "TextesBullesAnalyse.h"

#include <iterator>

#include "Bilingue.h"

namespace korvalo {

namespace {

// Rows follow TB because lookup goes by position. Some tooltips quote figures in both languages,
// such as 9, 10 and 12 tricks in AuMoins and the honour scale A 4, K 3, Q 2, J 1 in ParHcp, so a
// change to one language's figures needs the same change in the other.
constexpr LigneTexte<TB> Bulles[] = {
    {TB::Variante,
     {.francais = "Quels points et quelles levées sont confrontés : 1 et 2, les mains de Nord-Sud à sans-atout (points "
                  "d'honneur ; points d'honneur et de longueur) ; 3 à 5, les fits selon leurs contrôles ; 6, tous les "
                  "fits.",
      .anglais = "Which points and which tricks are compared: 1 and 2, North-South's hands at no-trump (honour "
                 "points; honour and length points); 3 to 5, the fits by their controls; 6, every fit."}},
    {TB::CaseSysteme,
     {.francais = "Tracer la courbe de ce compte, dans sa couleur (la même dans toutes les vues).",
      .anglais = "Draw this count's curve, in its colour (the same in every view)."}},
    {TB::AuMoins,
     {.francais = "n : le nombre de levées que compte le graphique de droite (9 pour 3SA, 10 pour une manche en "
                  "majeure, 12 pour un petit chelem).",
      .anglais = "n: the number of tricks the right-hand chart counts (9 for 3NT, 10 for a major-suit game, 12 for "
                 "a small slam)."}},
    {TB::SystemeDonnes,
     {.francais = "Le compte dont les plus grandes erreurs sont listées.",
      .anglais = "The count whose largest errors are listed."}},
    {TB::Personnel,
     {.francais = "Personnel A ou Personnel B (le système dont l'ajustement change les valeurs), ou un compte : "
                  "ses cinq points d'honneurs et ses cases, comme korvalo-cli fit --count (les comptes livrés et "
                  "ceux du dossier Comptes/ ; pas le compte des perdantes, qui n'a rien à ajuster).",
      .anglais = "Personnel A or Personnel B (the system whose values the fit changes), or a count: its five "
                 "honour points and its slots, as korvalo-cli fit --count (the shipped counts and those of the "
                 "Comptes/ folder; not the Losing Trick Count, which has nothing to fit)."}},
    {TB::Objectif,
     {.francais = "Ce que l'ajustement rend le meilleur possible : la RMSE des levées à sans-atout et à la couleur, "
                  "l'une des deux, ou les IMP des seuils de 3SA, 4M et 5m.",
      .anglais = "What the fit makes as good as it can: the RMSE of the tricks at no-trump and in suits, one of the "
                 "two, or the IMPs of the 3NT, 4M and 5m thresholds."}},
    {TB::Question,
     {.francais = "Les deux contrats comparés : demander le plus haut dès X points, ou toujours s'arrêter au plus bas.",
      .anglais = "The two contracts compared: bid the higher one from X points, or always stop in the lower one."}},
    {TB::Vulnerabilite,
     {.francais = "La vulnérabilité à laquelle les contrats sont marqués : elle change les gains et peut déplacer X*.",
      .anglais = "The vulnerability the contracts are scored at: it changes the gains and can move X*."}},
    {TB::Unite,
     {.francais = "L'unité du gain dans le graphique et la réponse : IMP, ou points de marque.",
      .anglais = "The unit of the gain in the chart and the answer: IMPs, or total points."}},
    {TB::ParHcp,
     {.francais = "Ajouter une courbe noire selon les points d'honneur du camp (A 4, R 3, D 2, V 1), quel que soit "
                  "le compte.",
      .anglais = "Add a black curve by the side's high-card points (A 4, K 3, Q 2, J 1), whatever the count."}},
};

// Lookup trusts row i to be the row of enumerator i. This compile-time assertion stops the build
// with its message when DansLOrdre rejects the table against the count TB::NB.
static_assert(DansLOrdre(Bulles, TB::NB), "one row per text, in the order of TB");

}  // namespace

std::string TexteBulle(TB id, Idiome langue) {
  // A negative value cast into TB becomes a very large std::size_t here and so fails the bound
  // test below.
  const auto i = static_cast<std::size_t>(id);
  // The table has 10 rows and TB::NB is 10, so NB or any larger value returns an empty string.
  // TB::Unite, at 8, returns row 8.
  return i < std::size(Bulles) ? Traduit(Bulles[i].texte, langue) : std::string();
}

}  // namespace korvalo
