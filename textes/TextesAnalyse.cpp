#include "TextesAnalyse.h"

#include "Textes.h"

namespace korvalo {

namespace {

// English then French, one row per text.
struct Traduction {
  TexteAnalyse numero;
  const char* anglais;
  const char* francais;
};

constexpr Traduction Traductions[] = {
    {TexteAnalyse::Fichier, "Reference file", "Fichier de référence"},
    {TexteAnalyse::Empreinte, "SHA-256", "SHA-256"},
    {TexteAnalyse::Lignes, "Lines", "Lignes"},
    {TexteAnalyse::LignesUtilisees, "Lines used", "Lignes utilisées"},
    {TexteAnalyse::Manifeste, "Manifest", "Manifeste"},
    {TexteAnalyse::ManifesteAbsent, "none", "aucun"},
    {TexteAnalyse::ManifestePerime, "stale (does not match the file), ignored",
     "périmé (ne correspond pas au fichier), ignoré"},
    {TexteAnalyse::TitrePrecision, "Accuracy of the counts: tricks predicted from points (cross-fitted on odd/even deals)",
     "Précision des comptes : levées prédites par les points (ajustement croisé donnes impaires/paires)"},
    {TexteAnalyse::Variante, "Variant", "Variante"},
    {TexteAnalyse::EnTetePrecision,
     "  #  system                  n     RMSE  [95 % interval ]      MAE        r    exact  within1        b",
     "  #  système                 n     REQM  [intervalle 95 %]     EMA        r   exacts    à ±1        b"},
    {TexteAnalyse::PairesPrecision, "  Pairs (difference of RMSE, first minus second):",
     "  Paires (différence de REQM, premier moins second) :"},
    {TexteAnalyse::EnTetePaires, "  first            second                   d  [95 % interval   ]  verdict",
     "  premier          second                   d  [intervalle 95 %  ]  verdict"},
    {TexteAnalyse::MethodeIntervalles,
     "Intervals: 95 %, normal approximation over per-deal sums (delta method); prediction = table of the other fold.",
     "Intervalles : 95 %, approximation normale sur les sommes par donne (méthode delta) ; prédiction = table de l'autre moitié."},
    {TexteAnalyse::VerdictMieux, "better", "meilleur"},
    {TexteAnalyse::VerdictMoins, "worse", "moins bon"},
    {TexteAnalyse::VerdictAucun, "no difference", "pas de différence"},
    {TexteAnalyse::TitreSeuils, "Decision value: bid the higher contract at S >= X* points (IMPs per observation)",
     "Valeur de décision : demander le contrat supérieur à S >= X* points (IMP par observation)"},
    {TexteAnalyse::Question, "Question", "Question"},
    {TexteAnalyse::NonVulnerable, "not vulnerable", "non vulnérable"},
    {TexteAnalyse::Vulnerable, "vulnerable", "vulnérable"},
    {TexteAnalyse::EnTeteSeuils,
     "  #  system                  n   X*  V(X*)     V_cf  [95 % interval ]    V_max  effic.  X*tpp   V tpp",
     "  #  système                 n   X*  V(X*)     V_cf  [intervalle 95 %]   V_max  effic.  X*tpp   V tpp"},
    {TexteAnalyse::PairesSeuils, "  Pairs (difference of V_cf, first minus second; higher is better):",
     "  Paires (différence de V_cf, premier moins second ; plus haut est meilleur) :"},
    {TexteAnalyse::MethodeSeuils,
     "X* is fitted on one half of the deals (odd/even) and applied to the other (V_cf); intervals 95 %, normal approximation over deals.",
     "X* est ajusté sur une moitié des donnes (impaires/paires) et appliqué à l'autre (V_cf) ; intervalles 95 %, approximation normale sur les donnes."},
    {TexteAnalyse::TitrePlancher, "Noise floor: RMSE no count of North-South's hands can go below",
     "Plancher de bruit : REQM qu'aucun compte des mains de Nord-Sud ne peut passer"},
    {TexteAnalyse::EnTetePlancher, "  strain   pairs    k      floor  [95 % interval ]",
     "  jeu      paires   k   plancher  [intervalle 95 %]"},
    {TexteAnalyse::ValeurOption, "invalid value for ", "valeur incorrecte pour "},
    {TexteAnalyse::Ligne, ", line ", ", ligne "},
    {TexteAnalyse::PlancherNonMultiple, ": the line count is not a multiple of K = ",
     " : le nombre de lignes n'est pas un multiple de K = "},
    {TexteAnalyse::PlancherMainsNordSud, ": the North-South hands differ from those of line ",
     " : les mains de Nord-Sud diffèrent de celles de la ligne "},
    {TexteAnalyse::Plancher, "Noise floor (RMSE)", "Plancher de bruit (REQM)"},
    {TexteAnalyse::Explique, "explained", "expliqué"},
    {TexteAnalyse::EnTetePrecisionPlancher,
     "  #  system                  n     RMSE  [95 % interval ]      MAE        r    exact  within1        b  explained",
     "  #  système                 n     REQM  [intervalle 95 %]     EMA        r   exacts    à ±1        b    expliqué"},
    {TexteAnalyse::PlancherAbsent,
     "No floor set (FichierPlancher.txt with a manifest naming the SHA-256 of the reference file) for ",
     "Aucun jeu de plancher (FichierPlancher.txt dont le manifeste nomme le SHA-256 du fichier de référence) pour "},
};

constexpr bool DansLOrdre() {
  int i = 0;
  for (const Traduction& t : Traductions)
    if (static_cast<int>(t.numero) != i++) return false;
  return i == static_cast<int>(TexteAnalyse::Nombre);
}
static_assert(DansLOrdre(), "one row per text, in the order of TexteAnalyse");

}  // namespace

const char* TexteDAnalyse(TexteAnalyse t) {
  const Traduction& tr = Traductions[static_cast<int>(t)];
  return LangueAnglaise() ? tr.anglais : tr.francais;
}

}  // namespace korvalo
