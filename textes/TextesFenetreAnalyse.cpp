/*
 * Holds the analysis window's texts as one table of rows, each pairing a TA id with its French and
 * English wording, and looks a text up by id. The table is constexpr so that a compile-time check
 * can walk it and fail the build unless each TA value from zero up to TA::NB - 1 appears exactly
 * once. Because of that, the rows may stand in any order. The lookup is a linear scan that matches
 * rows by id rather than by position and hands the matching wording to Traduit.
 */
#include "TextesFenetreAnalyse.h"

#include <array>

#include "Bilingue.h"

namespace korvalo {

namespace {

// One row of the table: an id and its wording in both languages. Keeping the id inside the row,
// rather than relying on position, is what lets both the completeness check and the lookup read
// the rows in any order.
struct Traduction {
  TA id;
  Bilingue texte;
};

// Strings with %1, %2 and so on mark the values the window puts in. They are numbered rather than
// ordered so each language can place them where its sentence needs them, and the numbers must
// match what the TA comments describe: EcritureImpossible takes the path as %1 and the reason as
// %2 in both languages. A missing row for an id, or two rows for one id, stops the build at the
// assertion below.
constexpr Traduction TraductionsAnalyse[] = {
    {TA::BoutonEntree, {.francais = "Analyse", .anglais = "Analysis"}},
    {TA::TitreFenetre, {.francais = "Korvalo : analyse des comptes de points", .anglais = "Korvalo: analysis of the point counts"}},
    {TA::OngletClassement, {.francais = "Classement", .anglais = "Scoreboard"}},
    {TA::OngletCourbes, {.francais = "Levées selon les points", .anglais = "Tricks by points"}},
    {TA::OngletSeuils, {.francais = "Seuils", .anglais = "Thresholds"}},
    {TA::OngletDonnes, {.francais = "Donnes", .anglais = "Deals"}},
    {TA::OngletAjustement, {.francais = "Ajustement", .anglais = "Fit"}},
    {TA::Donnes, {.francais = "Donnes :", .anglais = "Deals:"}},
    {TA::Toutes, {.francais = "toutes", .anglais = "all"}},
    {TA::Lancer, {.francais = "Lancer", .anglais = "Run"}},
    {TA::Annuler, {.francais = "Annuler", .anglais = "Cancel"}},
    {TA::EnCours, {.francais = "%1 donnes sur %2", .anglais = "%1 of %2 deals"}},
    {TA::Annule, {.francais = "Calcul annulé : aucun résultat.", .anglais = "Run cancelled: no result."}},
    {TA::AucunResultat, {.francais = "Pas encore de résultat : choisissez le nombre de donnes et cliquez sur Lancer.",
      .anglais = "No result yet: choose the number of deals and click Run."}},
    {TA::Perime, {.francais = "Périmé : les paramètres ont changé depuis ce calcul. Relancez.",
      .anglais = "Stale: the parameters have been edited since this run. Run again."}},
    {TA::Identite, {.francais = "Donnes utilisées : ", .anglais = "Deals used: "}},
    {TA::Variante, {.francais = "Variante :", .anglais = "Variant:"}},
    {TA::Systeme, {.francais = "Système", .anglais = "System"}},
    {TA::Systemes, {.francais = "Systèmes :", .anglais = "Systems:"}},
    {TA::ExporterPng, {.francais = "Graphique en PNG…", .anglais = "Chart to PNG…"}},
    {TA::ExporterSvg, {.francais = "Graphique en SVG…", .anglais = "Chart to SVG…"}},
    {TA::ExporterCsv, {.francais = "Tableau en CSV…", .anglais = "Table to CSV…"}},
    {TA::EcritureImpossible, {.francais = "Impossible d'écrire %1 : %2. Rien n'a été modifié.",
      .anglais = "Could not write %1: %2. Nothing was changed."}},
    {TA::Ecrit, {.francais = "Écrit : %1", .anglais = "Written: %1"}},
    {TA::AxePoints, {.francais = "Points", .anglais = "Points"}},
    {TA::AxeLevees, {.francais = "Levées", .anglais = "Tricks"}},
    {TA::AxeImps, {.francais = "IMP par observation", .anglais = "IMPs per observation"}},
    {TA::AxePointsTotaux, {.francais = "Points de marque par observation", .anglais = "Total points per observation"}},
    {TA::AxeRmse, {.francais = "RMSE (levées)", .anglais = "RMSE (tricks)"}},
    {TA::Plancher, {.francais = "Plancher de bruit", .anglais = "Noise floor"}},
    {TA::Intervalle95, {.francais = "Intervalle à 95 %", .anglais = "95 % interval"}},
    {TA::Comparaisons, {.francais = "Comparaisons deux à deux (RMSE du premier moins celle du second)",
      .anglais = "Pairwise comparisons (RMSE of the first minus the second)"}},
    {TA::Verdict, {.francais = "Verdict", .anglais = "Verdict"}},
    {TA::Meilleur, {.francais = "meilleur", .anglais = "better"}},
    {TA::Moins, {.francais = "moins bon", .anglais = "worse"}},
    {TA::Indistinct, {.francais = "pas de différence", .anglais = "no difference"}},
    {TA::LeveesMoyennes, {.francais = "Levées moyennes ± 1 écart-type", .anglais = "Mean tricks ± 1 sd"}},
    {TA::PartAuMoins, {.francais = "Part des observations à %1 levées ou plus", .anglais = "Share making at least %1 tricks"}},
    {TA::AuMoins, {.francais = "Au moins n levées :", .anglais = "At least n tricks:"}},
    {TA::Effectif, {.francais = "observations", .anglais = "observations"}},
    {TA::Question, {.francais = "Question :", .anglais = "Question:"}},
    {TA::Vulnerabilite, {.francais = "Vulnérabilité :", .anglais = "Vulnerability:"}},
    {TA::NonVulnerable, {.francais = "non vulnérable", .anglais = "none"}},
    {TA::Vulnerable, {.francais = "vulnérable", .anglais = "vulnerable"}},
    {TA::EnImps, {.francais = "IMP", .anglais = "IMPs"}},
    {TA::EnPoints, {.francais = "points de marque", .anglais = "total points"}},
    {TA::SeuilOptimal, {.francais = "X*", .anglais = "X*"}},
    {TA::ImpsParDonne, {.francais = "IMP par donne", .anglais = "IMPs per deal"}},
    {TA::Efficacite, {.francais = "Efficacité", .anglais = "Efficiency"}},
    {TA::GrandesErreurs, {.francais = "Les 50 plus grandes erreurs", .anglais = "The 50 largest errors"}},
    {TA::Donne, {.francais = "Donne", .anglais = "Deal"}},
    {TA::Prevision, {.francais = "Prévision", .anglais = "Prediction"}},
    {TA::Levees, {.francais = "Levées", .anglais = "Tricks"}},
    {TA::Erreur, {.francais = "Erreur", .anglais = "Error"}},
    {TA::Nord, {.francais = "Nord", .anglais = "North"}},
    {TA::Est, {.francais = "Est", .anglais = "East"}},
    {TA::Sud, {.francais = "Sud", .anglais = "South"}},
    {TA::Ouest, {.francais = "Ouest", .anglais = "West"}},
    {TA::Hcp, {.francais = "H", .anglais = "HCP"}},
    {TA::PointsSysteme, {.francais = "points", .anglais = "points"}},
    {TA::TableDoubleMort, {.francais = "Levées à quatre jeux", .anglais = "Double-dummy tricks"}},
    {TA::SansAtout, {.francais = "SA", .anglais = "NT"}},
    {TA::Observation, {.francais = "Observation", .anglais = "Observation"}},
    {TA::Personnel, {.francais = "Système à ajuster :", .anglais = "System to fit:"}},
    {TA::Objectif, {.francais = "Objectif :", .anglais = "Objective:"}},
    {TA::Ajuster, {.francais = "Ajuster", .anglais = "Fit"}},
    {TA::Appliquer, {.francais = "Appliquer", .anglais = "Apply"}},
    {TA::Depart, {.francais = "Départ", .anglais = "Start"}},
    {TA::Ajuste, {.francais = "Ajusté", .anglais = "Fitted"}},
    {TA::Parametre, {.francais = "Paramètre", .anglais = "Parameter"}},
    {TA::AjustementIndisponible, {.francais = "L'ajustement n'est pas disponible dans cette version.",
      .anglais = "The fitter is not available in this version."}},
    {TA::AnalyseIndisponible, {.francais = "Cette vue n'est pas disponible dans cette version.",
      .anglais = "This view is not available in this version."}},
    {TA::ErreurCalcul, {.francais = "Le calcul s'est arrêté : %1", .anglais = "The run stopped: %1"}},
    {TA::Biais, {.francais = "Biais", .anglais = "Bias"}},
    {TA::Bas95, {.francais = "Bas 95 %", .anglais = "95 % low"}},
    {TA::Haut95, {.francais = "Haut 95 %", .anglais = "95 % high"}},
    {TA::Exactes, {.francais = "Exactes", .anglais = "Exact"}},
    {TA::AUneLevee, {.francais = "À ±1", .anglais = "Within 1"}},
    {TA::PartExpliquee, {.francais = "Part expliquée", .anglais = "Explained"}},
    {TA::Premier, {.francais = "Premier", .anglais = "First"}},
    {TA::Second, {.francais = "Second", .anglais = "Second"}},
    {TA::TitreRmse, {.francais = "RMSE des levées prédites, %1 (intervalles à 95 %)",
      .anglais = "RMSE of the predicted tricks, %1 (95 % intervals)"}},
    {TA::AxePart, {.francais = "Observations (%)", .anglais = "Observations (%)"}},
    {TA::BulleMoyenne, {.francais = "%1, %2 points : %3 levées en moyenne, écart-type %4 (%5 observations)",
      .anglais = "%1, %2 points: %3 tricks on average, sd %4 (%5 observations)"}},
    {TA::BullePart, {.francais = "%1, %2 points : %3 observations sur %4 à %5 levées ou plus (%6 %)",
      .anglais = "%1, %2 points: %3 of %4 observations made %5 tricks or more (%6 %)"}},
    {TA::Camp, {.francais = "Camp", .anglais = "Side"}},
    {TA::NordSud, {.francais = "NS", .anglais = "NS"}},
    {TA::EstOuest, {.francais = "EO", .anglais = "EW"}},
    {TA::PrecisionSeuil, {.francais = "Précision", .anglais = "Precision"}},
    {TA::Rappel, {.francais = "Rappel", .anglais = "Recall"}},
    {TA::XEtoilePoints, {.francais = "X* (points de marque)", .anglais = "X* (total points)"}},
    {TA::VPoints, {.francais = "V (points de marque)", .anglais = "V (total points)"}},
    {TA::AxeSeuil, {.francais = "Contrat supérieur à partir de X points", .anglais = "Bid the higher contract from X points"}},
    {TA::ObjectifLesDeux, {.francais = "levées à SA et à la couleur", .anglais = "tricks at NT and in suits"}},
    {TA::ObjectifSansAtout, {.francais = "levées à SA", .anglais = "tricks at NT"}},
    {TA::ObjectifCouleur, {.francais = "levées à la couleur", .anglais = "tricks in suits"}},
    {TA::ObjectifImps, {.francais = "IMP de 3SA, 4M, 5m", .anglais = "IMPs of 3NT, 4M, 5m"}},
    {TA::Echelle, {.francais = "Échelle des honneurs", .anglais = "Honour scale"}},
    {TA::RmseSansAtout, {.francais = "RMSE, SA (PHL)", .anglais = "RMSE, NT (PHL)"}},
    {TA::RmseCouleur, {.francais = "RMSE, couleurs (PS_Total)", .anglais = "RMSE, suits (PS_Total)"}},
    {TA::TitreTenue, {.francais = "Sur les donnes que l'ajustement n'a pas vues (donnes paires) : départ, ajusté et l'écart avec son intervalle à 95 %",
      .anglais = "On the deals the fit never saw (even deals): start, fitted and the change with its 95 % interval"}},
    {TA::PasseAjustement, {.francais = "passe %1, objectif %2", .anglais = "pass %1, objective %2"}},
    {TA::AjustementSansDonnes, {.francais = "Lancez d'abord l'analyse : l'ajustement travaille sur ses donnes (donnes impaires).",
      .anglais = "Run the analysis first: the fit works on its deals (odd deals)."}},
    {TA::Difference, {.francais = "Écart", .anglais = "Change"}},
    {TA::TexteObservation, {.francais = "%1, %2 : %3 points, prévision %4, %5 levées (erreur %6)",
      .anglais = "%1, %2: %3 points, prediction %4, %5 tricks (error %6)"}},
};

// Checks at compile time that the table covers TA exactly. It keeps one flag per id from 0 to
// TA::NB - 1. A row whose id is outside that range, or whose flag is already set, makes it return
// false at once; after all rows, any flag still clear means an id has no row. Example: with NB at
// 3 and rows for ids 0, 2, 2, the second 2 finds its flag set and the result is false; with rows
// 2, 0 only, flag 1 stays clear and the result is also false.
constexpr bool TableComplete() {
  // The empty braces value-initialise the array, so every flag starts false before any row is
  // seen.
  std::array<bool, static_cast<int>(TA::NB)> vus{};
  for (const auto& t : TraductionsAnalyse) {
    const int i = static_cast<int>(t.id);
    // The range test comes first so vus is never indexed out of bounds; in a constant expression
    // such an access would be a compile error rather than a plain false.
    if (i < 0 || i >= static_cast<int>(TA::NB) || vus[i]) return false;
    vus[i] = true;
  }
  // A second pass is needed because the first only catches extra or repeated ids; a missing id
  // leaves no trace until every row has been seen.
  for (bool v : vus)
    if (!v) return false;
  return true;
}
// Evaluated by the compiler, so a table that misses or repeats an id fails the build instead of
// showing an empty text at run time. The check looks at ids only; it does not test the wordings
// themselves.
static_assert(TableComplete(), "every analysis text once, in both languages");

}  // namespace

// Scans the rows in table order and returns the first whose id matches, passed through Traduit.
// While the assertion holds there is exactly one such row for each id below TA::NB, so the first
// match is the only one.
std::string TexteFenetre(TA id) {
  for (const auto& t : TraductionsAnalyse)
    if (t.id == id) return Traduit(t.texte);
  // Reached only for an id with no row, such as TA::NB itself or an integer cast to TA outside the
  // enum; the caller then gets an empty string rather than an error.
  return {};
}

}  // namespace korvalo
