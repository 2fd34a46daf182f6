/*
 * Holds the French and English wording of the analysis reports in one constant table and returns
 * one entry on request. The reports covered are the reference file's identity, the accuracy
 * scoreboard, the decision thresholds, the noise floor, and the option and line errors. The table
 * is indexed directly by the integer value of a TexteAnalyse enumerator, so its rows must follow
 * the enum's order; a compile-time assertion checks that before TexteDAnalyse can run. Choosing
 * between the two languages is left to Traduit, which receives the row's pair of texts.
 */
#include "TextesAnalyse.h"

#include "Bilingue.h"

namespace korvalo {

namespace {

// Each row pairs an enumerator with its two wordings; lookup uses only the row's position, and the
// enumerator is there so the order can be checked. Some entries are fragments to be joined around
// values (ValeurOption ends in a space, Ligne starts with ", ", PlancherNonMultiple and
// PlancherMainsNordSud start with a colon), so their edge spaces and punctuation matter. The runs
// of spaces in the EnTete headers place the column labels. AvisDonnesRepetees is printf-style:
// whatever formats it must pass a C string, then a long, in that order for both languages.
constexpr LigneTexte<TexteAnalyse> Traductions[] = {
    {TexteAnalyse::Fichier, {.francais = "Fichier de référence", .anglais = "Reference file"}},
    {TexteAnalyse::Empreinte, {.francais = "SHA-256", .anglais = "SHA-256"}},
    {TexteAnalyse::Lignes, {.francais = "Lignes", .anglais = "Lines"}},
    {TexteAnalyse::LignesUtilisees, {.francais = "Lignes utilisées", .anglais = "Lines used"}},
    {TexteAnalyse::Manifeste, {.francais = "Manifeste", .anglais = "Manifest"}},
    {TexteAnalyse::ManifesteAbsent, {.francais = "aucun", .anglais = "none"}},
    {TexteAnalyse::ManifestePerime, {.francais = "périmé (ne correspond pas au fichier), ignoré",
      .anglais = "stale (does not match the file), ignored"}},
    {TexteAnalyse::DonnesRepetees, {.francais = "Donnes répétées", .anglais = "Repeated deals"}},
    {TexteAnalyse::AvisDonnesRepetees, {.francais = "%s : %ld donnes répétées (une donne déjà vue sur une ligne précédente) : les deux plis partagent des donnes",
      .anglais = "%s: %ld repeated deals (a deal already seen on an earlier line): the two folds share deals"}},
    {TexteAnalyse::TitrePrecision, {.francais = "Précision des comptes : levées prédites par les points (ajustement croisé donnes impaires/paires)",
      .anglais = "Accuracy of the counts: tricks predicted from points (cross-fitted on odd/even deals)"}},
    {TexteAnalyse::Variante, {.francais = "Variante", .anglais = "Variant"}},
    {TexteAnalyse::EnTetePrecision,
     {.francais = "  #  système                 n     REQM  [intervalle 95 %]     EMA        r   exacts    à ±1        b",
      .anglais = "  #  system                  n     RMSE  [95 % interval ]      MAE        r    exact  within1        b"}},
    {TexteAnalyse::PairesPrecision, {.francais = "  Paires (différence de REQM, premier moins second) :",
      .anglais = "  Pairs (difference of RMSE, first minus second):"}},
    {TexteAnalyse::EnTetePaires, {.francais = "  premier          second                   d  [intervalle 95 %  ]  verdict",
      .anglais = "  first            second                   d  [95 % interval   ]  verdict"}},
    {TexteAnalyse::MethodeIntervalles,
     {.francais = "Intervalles : 95 %, approximation normale sur les sommes par donne (méthode delta) ; prédiction = table de l'autre moitié.",
      .anglais = "Intervals: 95 %, normal approximation over per-deal sums (delta method); prediction = table of the other fold."}},
    {TexteAnalyse::VerdictMieux, {.francais = "meilleur", .anglais = "better"}},
    {TexteAnalyse::VerdictMoins, {.francais = "moins bon", .anglais = "worse"}},
    {TexteAnalyse::VerdictAucun, {.francais = "pas de différence", .anglais = "no difference"}},
    {TexteAnalyse::TitreSeuils, {.francais = "Valeur de décision : demander le contrat supérieur à S >= X* points (IMP par observation)",
      .anglais = "Decision value: bid the higher contract at S >= X* points (IMPs per observation)"}},
    {TexteAnalyse::Question, {.francais = "Question", .anglais = "Question"}},
    {TexteAnalyse::NonVulnerable, {.francais = "non vulnérable", .anglais = "not vulnerable"}},
    {TexteAnalyse::Vulnerable, {.francais = "vulnérable", .anglais = "vulnerable"}},
    {TexteAnalyse::EnTeteSeuils,
     {.francais = "  #  système                 n   X*  V(X*)     V_cf  [intervalle 95 %]   V_max  effic.  X*tpp   V tpp",
      .anglais = "  #  system                  n   X*  V(X*)     V_cf  [95 % interval ]    V_max  effic.  X*tpp   V tpp"}},
    {TexteAnalyse::PairesSeuils, {.francais = "  Paires (différence de V_cf, premier moins second ; plus haut est meilleur) :",
      .anglais = "  Pairs (difference of V_cf, first minus second; higher is better):"}},
    {TexteAnalyse::MethodeSeuils,
     {.francais = "X* est ajusté sur une moitié des donnes (impaires/paires) et appliqué à l'autre (V_cf) ; intervalles 95 %, approximation normale sur les donnes.",
      .anglais = "X* is fitted on one half of the deals (odd/even) and applied to the other (V_cf); intervals 95 %, normal approximation over deals."}},
    {TexteAnalyse::TitrePlancher, {.francais = "Plancher de bruit : REQM qu'aucun compte des mains de Nord-Sud ne peut passer",
      .anglais = "Noise floor: RMSE no count of North-South's hands can go below"}},
    {TexteAnalyse::EnTetePlancher, {.francais = "  jeu      paires   k   plancher  [intervalle 95 %]",
      .anglais = "  strain   pairs    k      floor  [95 % interval ]"}},
    {TexteAnalyse::ValeurOption, {.francais = "valeur incorrecte pour ", .anglais = "invalid value for "}},
    {TexteAnalyse::Ligne, {.francais = ", ligne ", .anglais = ", line "}},
    {TexteAnalyse::PlancherNonMultiple, {.francais = " : le nombre de lignes n'est pas un multiple de K = ",
      .anglais = ": the line count is not a multiple of K = "}},
    {TexteAnalyse::PlancherMainsNordSud, {.francais = " : les mains de Nord-Sud diffèrent de celles de la ligne ",
      .anglais = ": the North-South hands differ from those of line "}},
    {TexteAnalyse::Plancher, {.francais = "Plancher de bruit (REQM)", .anglais = "Noise floor (RMSE)"}},
    {TexteAnalyse::Explique, {.francais = "expliqué", .anglais = "explained"}},
    {TexteAnalyse::EnTetePrecisionPlancher,
     {.francais = "  #  système                 n     REQM  [intervalle 95 %]     EMA        r   exacts    à ±1        b    expliqué",
      .anglais = "  #  system                  n     RMSE  [95 % interval ]      MAE        r    exact  within1        b  explained"}},
    {TexteAnalyse::PlancherAbsent,
     {.francais = "Aucun jeu de plancher (FichierPlancher.txt dont le manifeste nomme le SHA-256 du fichier de référence) pour ",
      .anglais = "No floor set (FichierPlancher.txt with a manifest naming the SHA-256 of the reference file) for "}},
};

// TexteDAnalyse indexes Traductions by the enumerator's value without a range test, so row i must
// be the row of enumerator i. This assertion is evaluated at compile time on the table and the
// count Nombre. It stops the build with its message when DansLOrdre rejects them. A new text
// therefore needs its enumerator placed before Nombre and its row at the same position.
static_assert(DansLOrdre(Traductions, TexteAnalyse::Nombre), "one row per text, in the order of TexteAnalyse");

}  // namespace

// The table has 35 rows, so t must be one of the 35 real texts: Nombre has the value 35, one past
// the last valid index, 34.
const char* TexteDAnalyse(TexteAnalyse t, Idiome langue) {
  // The cast turns the enumerator into its row. For example, TexteAnalyse::Ligne is 28, the
  // twenty-ninth row, ", line " in English; Traduit then picks that row's French or English text.
  return Traduit(Traductions[static_cast<int>(t)].texte, langue);
}

}  // namespace korvalo
