/*
 * Holds the French and English wording that explains the analysis window. It covers the six
 * variant names, the "How to read this view" panels, the tooltips of charts, bars and deal
 * columns, a few status messages and the default names of exported images. All 41 entries live in
 * one constant table whose row positions match the TX enumerators. TexteExplication converts an id
 * to that position, checks it against the table's size and lets Traduit pick the language. Nothing
 * here formats values: texts carrying %1 to %4 are returned with those markers intact for the
 * caller to fill.
 */
#include "TextesExplications.h"

#include <iterator>

#include "Bilingue.h"

namespace korvalo {

namespace {

// Lookup goes by position, so the rows follow TX exactly, from Variante1 at 0 to NomReussites at
// 40. Each variant label begins with its number, a middle dot and the short name, and the reading
// panels refer to those numbers (variants 1 and 2 for no-trump, 6 for suits, in LireReussites);
// renumbering a variant means rewording those panels in both languages. Several figures must agree
// between languages and texts: 50 observations in LireDonnes, 51 standing for never in LireSeuils
// beside the Jamais label, and tricks >= level + 6 with the Wilson 95 % interval in LireReussites.
constexpr LigneTexte<TX> Explications[] = {
    {TX::Variante1, {.francais = "1 · PHo : points d'honneur, sans-atout", .anglais = "1 · PHo: honour points, no-trump"}},
    {TX::Variante2, {.francais = "2 · PHl : honneurs et longueurs, sans-atout",
                     .anglais = "2 · PHl: honour and length points, no-trump"}},
    {TX::Variante3, {.francais = "3 · PS_NC : atout, sans contrôle de second tour",
                     .anglais = "3 · PS_NC: trump fits without second-round controls"}},
    {TX::Variante4, {.francais = "4 · PS_CST : atout, contrôles de second tour",
                     .anglais = "4 · PS_CST: trump fits with second-round controls"}},
    {TX::Variante5, {.francais = "5 · PS_CPT : atout, contrôles de premier tour",
                     .anglais = "5 · PS_CPT: trump fits with first-round controls"}},
    {TX::Variante6, {.francais = "6 · PS_Total : tous les fits à l'atout", .anglais = "6 · PS_Total: every trump fit"}},
    {TX::CommentLire, {.francais = "Comment lire cette vue", .anglais = "How to read this view"}},
    {TX::LireClassement,
     {.francais = "Chaque ligne est un compte de points. Pour chaque observation (une main de Nord-Sud à sans-atout, "
                  "ou un fit de huit cartes), le compte prévoit les levées à partir des points, avec une table apprise "
                  "sur l'autre moitié des donnes. La RMSE est l'erreur typique de cette prévision, en levées : plus "
                  "petite, c'est mieux. L'intervalle à 95 % dit jusqu'où elle peut varier d'un jeu de donnes à "
                  "l'autre : deux comptes dont les intervalles ne se chevauchent pas diffèrent au-delà du hasard. Le "
                  "tableau des paires le teste directement (d = RMSE du premier moins celle du second, sur les mêmes "
                  "donnes). Le plancher de bruit est l'erreur que les mains adverses décident : aucun compte ne "
                  "descend dessous. Les comptes qui donnent les mêmes points sont nommés ensemble.",
      .anglais = "Each row is a point count. For each observation (North-South's hands at no-trump, or an eight-card "
                 "fit), the count predicts the tricks from the points, with a table learnt on the other half of the "
                 "deals. RMSE is the typical error of that prediction, in tricks: smaller is better. The 95 % "
                 "interval says how far it could move on another set of deals: two counts whose intervals do not "
                 "overlap differ beyond chance. The pairs table tests it directly (d = RMSE of the first minus the "
                 "second, on the same deals). The noise floor is the error the opponents' hands decide: no count "
                 "goes below it. Counts that give the same points are named together."}},
    {TX::LireCourbes,
     {.francais = "À gauche, pour chaque total de points, la moyenne des levées et la bande d'un écart-type : une "
                  "courbe raide et une bande étroite font un compte qui sépare bien les mains. À droite, la part des "
                  "observations qui font au moins n levées : là où une courbe passe 50 %, la moitié des mains font "
                  "le contrat. Cochez les systèmes à comparer ; survolez un point pour ses nombres.",
      .anglais = "Left: for each point total, the mean tricks and a band of one standard deviation; a steep curve "
                 "and a narrow band make a count that tells hands apart. Right: the share of observations making at "
                 "least n tricks; where a curve crosses 50 %, half the hands make the contract. Tick the systems to "
                 "compare; hover over a point for its numbers."}},
    {TX::LireSeuils,
     {.francais = "La question oppose deux contrats (3NT/1NT : la manche contre la partielle). Pour chaque seuil X, "
                  "V(X) est ce que rapporte en moyenne, par observation, le fait de demander le contrat haut dès X "
                  "points plutôt que de toujours s'arrêter, en IMP (plus haut, c'est mieux). X* est le meilleur seuil "
                  "(le point marqué ; 51 = jamais). V_cf est la valeur d'un X* appris sur une moitié des donnes et "
                  "appliqué à l'autre : ce qu'un joueur gagnerait vraiment. V_max est ce que rapporterait la "
                  "connaissance des levées ; l'efficacité est V_cf / V_max.",
      .anglais = "The question sets two contracts against each other (3NT/1NT: game against part score). For each "
                 "threshold X, V(X) is what bidding the higher contract from X points earns on average per "
                 "observation against always stopping, in IMPs (higher is better). X* is the best threshold (the "
                 "marked point; 51 = never). V_cf is the value of an X* learnt on half the deals and applied to the "
                 "other half: what a player would really earn. V_max is what knowing the tricks would earn; "
                 "efficiency is V_cf / V_max."}},
    {TX::LireDonnes,
     {.francais = "Les 50 observations où le système choisi se trompe le plus : la prévision tirée de ses points "
                  "contre les levées à double mort. Cliquez une ligne pour voir la donne, avec les points de chaque "
                  "main. Ces donnes montrent ce que le compte ne voit pas.",
      .anglais = "The 50 observations the chosen system misjudges most: the prediction from its points against the "
                 "double-dummy tricks. Click a row to see the deal, with each hand's points. These deals show what "
                 "the count does not see."}},
    {TX::LireReussites,
     {.francais = "À chaque total de points, la part des observations où le contrat choisi est fait à double mort "
                  "(levées >= niveau + 6), et sa bande : l'intervalle de Wilson à 95 %, large là où il y a peu "
                  "d'observations. Une courbe par système coché ; « Par HCP du camp » ajoute celle des points "
                  "d'honneur. Les contrats sans-atout se lisent sur les variantes 1 et 2, les contrats en couleur "
                  "sur la variante 6. La tranche et le déclarant de la barre s'appliquent ; le tableau donne les "
                  "lignes de korvalo-cli makes.",
      .anglais = "At each point total, the share of observations where the chosen contract makes double dummy "
                 "(tricks >= level + 6), and its band: the Wilson 95 % interval, wide where there are few "
                 "observations. One curve per system ticked; \"By the side's HCP\" adds the high-card points' one. "
                 "No-trump contracts read on variants 1 and 2, suit contracts on variant 6. The slice and declarer "
                 "rule of the bar apply; the table gives the rows of korvalo-cli makes."}},
    {TX::LireAjustement,
     {.francais = "L'ajustement cherche, emplacement par emplacement, les valeurs de Personnel A ou B qui prévoient "
                  "le mieux les levées sur les donnes impaires. Le tableau de droite les juge sur les donnes paires, "
                  "que la recherche n'a jamais vues : un écart négatif de RMSE, avec un intervalle tout entier sous "
                  "zéro, est un vrai progrès. Appliquer met les valeurs dans l'éditeur sans les enregistrer.",
      .anglais = "The fit searches, slot by slot, for the values of Personnel A or B that predict the tricks best on "
                 "the odd deals. The right-hand table judges them on the even deals, which the search never saw: a "
                 "negative RMSE change with its interval wholly below zero is a real gain. Apply puts the values "
                 "into the editor without saving them."}},
    {TX::Aide, {.francais = "Aide", .anglais = "Help"}},
    {TX::AideAbsente, {.francais = "Le guide de l'analyse est introuvable (%1), ou aucune application ne sait "
                                   "ouvrir un PDF sur ce poste.",
                       .anglais = "The analysis guide cannot be found (%1), or no application here can open a PDF."}},
    {TX::Details, {.francais = "Détails", .anglais = "Details"}},
    {TX::AnnuleAvecPrecedent, {.francais = "Calcul annulé : les résultats affichés sont ceux du calcul précédent.",
                               .anglais = "Run cancelled: the results shown are those of the previous run."}},
    {TX::Precedent, {.francais = "calcul précédent", .anglais = "previous run"}},
    {TX::Termine, {.francais = "terminé", .anglais = "done"}},
    {TX::Applique, {.francais = "Appliqué à %1 : %2 valeurs changées dans l'éditeur, non enregistrées.",
                    .anglais = "Applied to %1: %2 values changed in the editor, not saved."}},
    {TX::BulleGraphiqueRmse,
     {.francais = "Une barre par compte : sa RMSE, l'erreur typique de la prévision des levées, en levées (plus "
                  "basse, c'est mieux), depuis zéro. Le trait noir est l'intervalle à 95 % ; la ligne pointillée, le "
                  "plancher de bruit.",
      .anglais = "One bar per count: its RMSE, the typical error of the trick prediction, in tricks (lower is "
                 "better), from zero. The black whisker is the 95 % interval; the dashed line, the noise floor."}},
    {TX::BulleBarre, {.francais = "%1 : RMSE %2 levées, intervalle à 95 % de %3 à %4 (plus bas, c'est mieux)",
                      .anglais = "%1: RMSE %2 tricks, 95 % interval %3 to %4 (lower is better)"}},
    {TX::BulleGraphiqueMoyennes,
     {.francais = "Axe horizontal : les points du compte. Axe vertical : la moyenne des levées à ce total (0 à 13), "
                  "avec la bande d'un écart-type.",
      .anglais = "Horizontal axis: the count's points. Vertical axis: the mean tricks at that total (0 to 13), with "
                 "a band of one standard deviation."}},
    {TX::BulleGraphiquePart,
     {.francais = "Axe horizontal : les points du compte. Axe vertical : le pourcentage des observations qui font "
                  "au moins n levées à ce total.",
      .anglais = "Horizontal axis: the count's points. Vertical axis: the percentage of observations making at least "
                 "n tricks at that total."}},
    {TX::BulleGraphiqueSeuils,
     {.francais = "Axe horizontal : le seuil X, en points (jamais = ne jamais demander le contrat haut). Axe "
                  "vertical : V(X), le gain moyen par observation de demander le contrat haut dès X points (plus "
                  "haut, c'est mieux). Le point marqué de chaque courbe est son meilleur seuil X*.",
      .anglais = "Horizontal axis: the threshold X, in points (never = never bid the higher contract). Vertical "
                 "axis: V(X), the mean gain per observation of bidding the higher contract from X points (higher is "
                 "better). Each curve's marked point is its best threshold X*."}},
    {TX::BulleSeuil, {.francais = "%1 : dès %2 points, %3 %4 par observation", .anglais = "%1: from %2 points, %3 %4 per observation"}},
    {TX::Jamais, {.francais = "jamais", .anglais = "never"}},
    {TX::LectureDonne, {.francais = "Numéro de la donne (ligne du fichier de référence).",
                        .anglais = "Deal number (line of the reference file)."}},
    {TX::LectureCamp, {.francais = "Le camp et la couleur d'atout de l'observation, ou SA.",
                       .anglais = "The side and trump suit of the observation, or NT."}},
    {TX::LecturePoints, {.francais = "Les points du camp dans ce compte.", .anglais = "The side's points in this count."}},
    {TX::LecturePrevision, {.francais = "Les levées que ces points font prévoir (table de l'autre moitié des donnes).",
                            .anglais = "The tricks these points predict (table of the other half of the deals)."}},
    {TX::LectureLevees, {.francais = "Les levées à double mort.", .anglais = "The double-dummy tricks."}},
    {TX::LectureErreur, {.francais = "Levées moins prévision, en levées : loin de 0, le compte s'est trompé.",
                         .anglais = "Tricks minus prediction, in tricks: far from 0, the count was wrong."}},
    {TX::TailleExport, {.francais = "Taille de l'image", .anglais = "Image size"}},
    {TX::Largeur, {.francais = "Largeur (pixels) :", .anglais = "Width (pixels):"}},
    {TX::Hauteur, {.francais = "Hauteur (pixels) :", .anglais = "Height (pixels):"}},
    {TX::NomClassement, {.francais = "classement", .anglais = "scoreboard"}},
    {TX::NomCourbes, {.francais = "levees-selon-les-points", .anglais = "tricks-by-points"}},
    {TX::NomSeuils, {.francais = "seuils", .anglais = "thresholds"}},
    {TX::NomDonnes, {.francais = "donnes", .anglais = "deals"}},
    {TX::NomReussites, {.francais = "taux-de-reussite", .anglais = "make-rates"}},
};

// TexteExplication indexes Explications by the id's value, so row i must be the row of enumerator
// i; without that match, each later id would read its neighbour's row. This compile-time assertion
// stops the build with its message when DansLOrdre rejects the table against the count TX::NB. A
// new text therefore needs its enumerator placed before NB and its row at the same position.
static_assert(DansLOrdre(Explications, TX::NB), "one row per text, in the order of TX");

}  // namespace

// Returns a std::string by value, built from the row Traduit selects. Texts with numbered markers
// come back unformatted. Applique needs %1 the system and %2 the number of values changed.
// BulleBarre takes %1 to %4: system, RMSE, then the low and high ends of the interval. BulleSeuil
// takes %1 to %4: system, threshold, value and unit. AideAbsente takes %1, the file looked for.
// The French and English texts of each such row use the same markers in the same order, so a
// caller can fill them without knowing the language.
std::string TexteExplication(TX id, Idiome langue) {
  // The enumerator becomes an unsigned position; LireSeuils, for example, is 9, the tenth row. A
  // negative value cast into TX would turn into a very large std::size_t and fail the test on the
  // next line.
  const auto i = static_cast<std::size_t>(id);
  // std::size gives the table's 41 rows, so TX::NB (41) and anything above it fall outside and
  // yield an empty string instead of a read past the table. No row here is empty, so an empty
  // result only comes from an out-of-range id.
  return i < std::size(Explications) ? Traduit(Explications[i].texte, langue) : std::string();
}

}  // namespace korvalo
