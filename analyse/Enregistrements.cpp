/*
 * Describes each of eight output record kinds as a constant table of columns. Each column gives a
 * key, a bilingual label, a decimal count, a bilingual reading and a plain function that reads one
 * cell from the record. Small helpers turn optionals, letters and flags into cells, and an absent
 * value becomes the undefined cell. The Description functions hand these tables out as spans, and
 * the header's templates walk them in order to build CSV lines and JSON objects. The formatting
 * functions below render each cell as CSV, JSON or report text, and DocumentJson joins named
 * arrays into one document.
 */
#include "Enregistrements.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace korvalo {

namespace {

using V = TValeurColonne;

// An absent real becomes the undefined cell (monostate), which ValeurCsv writes empty, ValeurJson
// writes as null and ValeurTexte writes as "-".
V Reel(const std::optional<double>& x) { return x ? V(*x) : V(); }
// Whole numbers are widened to long long, the one integer alternative of the cell variant, so a
// long count such as n converts without loss.
V Entier(long long n) { return V(n); }
// An absent int gives the undefined cell rather than 0, so a missing value is never written as
// zero points.
V Entier(const std::optional<int>& x) { return x ? V(static_cast<long long>(*x)) : V(); }
// A one-character text cell: 'B' gives "B".
V Lettre(char c) { return V(std::string(1, c)); }
// A system by its letter, a count by its stem.
V Cle(char c, const TNomCompte& compte) { return compte.Cle.empty() ? Lettre(c) : V(compte.Cle); }
// An empty verdict string is written as undefined, so the CSV cell stays empty and JSON gets null
// instead of "".
V Verdict(const std::string& v) { return v.empty() ? V() : V(v); }
// Only the two texts "vul" and "none" are produced, which are the ones LECTURE_VUL explains.
V Vul(bool v) { return V(std::string(v ? "vul" : "none")); }

// The value and the two ends of the 95 % interval of an estimate.
template <class R, TEstimation R::*M>
V Valeur(const R& r) { return Reel((r.*M).Valeur); }
// These are templates on a member pointer rather than lambdas capturing it, because a column
// stores a plain function pointer. Each instantiation, such as Bas<LP, &LP::Rmse>, is one such
// function reading one end of one estimate.
template <class R, TEstimation R::*M>
V Bas(const R& r) { return Reel((r.*M).Bas); }
template <class R, TEstimation R::*M>
V Haut(const R& r) { return Reel((r.*M).Haut); }

// The same two labels title the ends of every interval, whatever method built it; only the
// readings differ by method.
constexpr Bilingue BAS95 = {.francais = "Bas 95 %", .anglais = "95 % low"};
constexpr Bilingue HAUT95 = {.francais = "Haut 95 %", .anglais = "95 % high"};
// The reading for _lo and _hi columns whose intervals come from per-deal sums; the floor and
// make-rate tables use their own readings further down.
constexpr Bilingue LECTURE_BAS = {
    .francais = "Bas de l'intervalle à 95 % (approximation normale sur les sommes par donne, méthode delta).",
    .anglais = "Low end of the 95 % interval (normal approximation over per-deal sums, delta method)."};
constexpr Bilingue LECTURE_HAUT = {
    .francais = "Haut de l'intervalle à 95 % (approximation normale sur les sommes par donne, méthode delta).",
    .anglais = "High end of the 95 % interval (normal approximation over per-deal sums, delta method)."};
constexpr Bilingue SYSTEME = {.francais = "Système", .anglais = "System"};
constexpr Bilingue LECTURE_SYSTEME = {.francais = "Le compte de points (lettre F, A, B, Z, K ou C).",
                                      .anglais = "The point count (letter F, A, B, Z, K or C)."};
constexpr Bilingue VARIANTE = {.francais = "Variante", .anglais = "Variant"};
constexpr Bilingue LECTURE_VARIANTE = {.francais = "Quelles mains et quelles levées sont confrontées (1 à 6).",
                                       .anglais = "Which hands and which tricks are compared (1 to 6)."};
constexpr Bilingue N = {.francais = "n", .anglais = "n"};
constexpr Bilingue LECTURE_N = {.francais = "Nombre d'observations.", .anglais = "Number of observations."};
constexpr Bilingue VUL = {.francais = "Vulnérabilité", .anglais = "Vulnerability"};
constexpr Bilingue LECTURE_VUL = {.francais = "none : non vulnérable ; vul : vulnérable.",
                                  .anglais = "none: not vulnerable; vul: vulnerable."};
constexpr Bilingue QUESTION = {.francais = "Question", .anglais = "Question"};
constexpr Bilingue LECTURE_QUESTION = {.francais = "Le contrat haut contre le contrat bas (3NT/1NT : manche contre partielle).",
                                       .anglais = "The higher contract against the lower one (3NT/1NT: game against part score)."};
constexpr Bilingue PREMIER = {.francais = "Premier", .anglais = "First"};
constexpr Bilingue SECOND = {.francais = "Second", .anglais = "Second"};
constexpr Bilingue LECTURE_PREMIER = {.francais = "Le premier système de la paire.", .anglais = "The pair's first system."};
constexpr Bilingue LECTURE_SECOND = {.francais = "Le second système de la paire.", .anglais = "The pair's second system."};
constexpr Bilingue VERDICT = {.francais = "Verdict", .anglais = "Verdict"};
constexpr Bilingue LECTURE_VERDICT = {
    .francais = "better : le premier est meilleur, worse : moins bon, none : l'intervalle contient 0.",
    .anglais = "better: the first is better, worse: it is worse, none: the interval holds 0."};

using LP = TLignePrecision;
// The array order is the column order: EnTeteCsv, LigneCsv and ObjetJson walk it front to back, so
// moving an entry moves the CSV column and the JSON key alike. Captureless lambdas convert to the
// column's function pointer, which keeps the array constexpr.
constexpr TColonne<LP> PRECISION[] = {
    {"system", SYSTEME, 0, LECTURE_SYSTEME, [](const LP& r) { return Cle(r.Systeme, r.Compte); }},
    {"variant", VARIANTE, 0, LECTURE_VARIANTE, [](const LP& r) { return Entier(r.Variante); }},
    {"n", N, 0, LECTURE_N, [](const LP& r) { return Entier(r.n); }},
    {"b", {.francais = "b", .anglais = "b"}, 4,
     {.francais = "Pente de la droite des levées selon les points : levées par point.",
      .anglais = "Slope of the line of tricks against points: tricks per point."},
     [](const LP& r) { return Reel(r.b); }},
    {"bias", {.francais = "Biais", .anglais = "Bias"}, 4,
     {.francais = "Moyenne de (levées - prévision) : 0 pour un compte sans biais.",
      .anglais = "Mean of (tricks - prediction): 0 for an unbiased count."},
     [](const LP& r) { return Reel(r.Biais); }},
    {"rmse", {.francais = "RMSE", .anglais = "RMSE"}, 4,
     {.francais = "Erreur quadratique moyenne de la prévision des levées, en levées : plus petit est meilleur.",
      .anglais = "Root mean squared error of the trick prediction, in tricks: smaller is better."},
     Valeur<LP, &LP::Rmse>},
    {"rmse_lo", BAS95, 4, LECTURE_BAS, Bas<LP, &LP::Rmse>},
    {"rmse_hi", HAUT95, 4, LECTURE_HAUT, Haut<LP, &LP::Rmse>},
    {"mae", {.francais = "MAE", .anglais = "MAE"}, 4,
     {.francais = "Erreur absolue moyenne, en levées : plus petit est meilleur.",
      .anglais = "Mean absolute error, in tricks: smaller is better."},
     Valeur<LP, &LP::Mae>},
    {"mae_lo", BAS95, 4, LECTURE_BAS, Bas<LP, &LP::Mae>},
    {"mae_hi", HAUT95, 4, LECTURE_HAUT, Haut<LP, &LP::Mae>},
    {"r", {.francais = "r", .anglais = "r"}, 4,
     {.francais = "Corrélation des points et des levées : plus près de 1 est meilleur.",
      .anglais = "Correlation of points and tricks: closer to 1 is better."},
     Valeur<LP, &LP::r>},
    {"r_lo", BAS95, 4, LECTURE_BAS, Bas<LP, &LP::r>},
    {"r_hi", HAUT95, 4, LECTURE_HAUT, Haut<LP, &LP::r>},
    {"r2", {.francais = "R²", .anglais = "R²"}, 4,
     {.francais = "Part de la variance des levées que la prévision explique.",
      .anglais = "Share of the variance of tricks the prediction explains."},
     [](const LP& r) { return Reel(r.R2); }},
    {"exact", {.francais = "Exactes", .anglais = "Exact"}, 4,
     {.francais = "Part des prévisions arrondies qui tombent juste.",
      .anglais = "Share of rounded predictions that are exactly right."},
     Valeur<LP, &LP::Exact>},
    {"exact_lo", BAS95, 4, LECTURE_BAS, Bas<LP, &LP::Exact>},
    {"exact_hi", HAUT95, 4, LECTURE_HAUT, Haut<LP, &LP::Exact>},
    {"within1", {.francais = "À ±1", .anglais = "Within 1"}, 4,
     {.francais = "Part des prévisions à une levée près au plus.",
      .anglais = "Share of predictions off by one trick at most."},
     Valeur<LP, &LP::Within1>},
    {"within1_lo", BAS95, 4, LECTURE_BAS, Bas<LP, &LP::Within1>},
    {"within1_hi", HAUT95, 4, LECTURE_HAUT, Haut<LP, &LP::Within1>},
    {"floor", {.francais = "Plancher", .anglais = "Floor"}, 4,
     {.francais = "Plancher de bruit : l'erreur que les mains adverses décident, qu'aucun compte n'évite.",
      .anglais = "Noise floor: the error the opponents' hands decide, which no count avoids."},
     [](const LP& r) { return Reel(r.Plancher); }},
    {"explained", {.francais = "Part expliquée", .anglais = "Explained"}, 4,
     {.francais = "Part de l'erreur évitable (entre la prévision constante et le plancher) que le compte évite.",
      .anglais = "Share of the avoidable error (between the constant prediction and the floor) the count avoids."},
     [](const LP& r) { return Reel(r.Explique); }},
};

using PP = TPairePrecision;
// One record per pair of systems or counts for a variant. The verdict column is undefined when the
// pair carries an empty verdict.
constexpr TColonne<PP> PAIRES_PRECISION[] = {
    {"system_a", PREMIER, 0, LECTURE_PREMIER, [](const PP& p) { return Cle(p.SystemeA, p.CompteA); }},
    {"system_b", SECOND, 0, LECTURE_SECOND, [](const PP& p) { return Cle(p.SystemeB, p.CompteB); }},
    {"variant", VARIANTE, 0, LECTURE_VARIANTE, [](const PP& p) { return Entier(p.Variante); }},
    {"d_rmse", {.francais = "d", .anglais = "d"}, 4,
     {.francais = "RMSE du premier moins RMSE du second, sur les mêmes donnes : négatif, le premier prévoit mieux.",
      .anglais = "First's RMSE minus second's, on the same deals: negative, the first predicts better."},
     Valeur<PP, &PP::Difference>},
    {"d_rmse_lo", BAS95, 4, LECTURE_BAS, Bas<PP, &PP::Difference>},
    {"d_rmse_hi", HAUT95, 4, LECTURE_HAUT, Haut<PP, &PP::Difference>},
    {"verdict", VERDICT, 0, LECTURE_VERDICT, [](const PP& p) { return Verdict(p.Verdict); }},
};

using LS = TLigneSeuil;
// Questions[r.Question] is indexed without a check, so each row's Question must be a valid index
// into Questions. xstar and xstar_tpp go through the optional<int> overload of Entier, so a
// missing threshold stays undefined.
constexpr TColonne<LS> SEUILS[] = {
    {"system", SYSTEME, 0, LECTURE_SYSTEME, [](const LS& r) { return Cle(r.Systeme, r.Compte); }},
    {"vul", VUL, 0, LECTURE_VUL, [](const LS& r) { return Vul(r.Vulnerable); }},
    {"question", QUESTION, 0, LECTURE_QUESTION, [](const LS& r) { return V(std::string(Questions[r.Question].Nom)); }},
    {"variant", VARIANTE, 0, LECTURE_VARIANTE, [](const LS& r) { return Entier(r.Variante); }},
    {"n", N, 0, LECTURE_N, [](const LS& r) { return Entier(r.n); }},
    {"xstar", {.francais = "X*", .anglais = "X*"}, 0,
     {.francais = "Le seuil de points qui rapporte le plus d'IMP : demander le contrat haut à partir de X* points.",
      .anglais = "The point threshold that gains most IMPs: bid the higher contract from X* points."},
     [](const LS& r) { return Entier(r.XEtoile); }},
    {"v", {.francais = "V(X*)", .anglais = "V(X*)"}, 3,
     {.francais = "IMP par observation gagnés au seuil X*, sur toutes les donnes.",
      .anglais = "IMPs per observation gained at threshold X*, on all deals."},
     [](const LS& r) { return Reel(r.V); }},
    {"vcf", {.francais = "V_cf", .anglais = "V_cf"}, 3,
     {.francais = "IMP par observation quand le seuil est choisi sur l'autre moitié des donnes : plus grand est meilleur.",
      .anglais = "IMPs per observation when the threshold is chosen on the other half of the deals: larger is better."},
     Valeur<LS, &LS::Vcf>},
    {"vcf_lo", BAS95, 3, LECTURE_BAS, Bas<LS, &LS::Vcf>},
    {"vcf_hi", HAUT95, 3, LECTURE_HAUT, Haut<LS, &LS::Vcf>},
    {"vmax", {.francais = "V_max", .anglais = "V_max"}, 3,
     {.francais = "IMP par observation d'un devin qui connaîtrait les levées.",
      .anglais = "IMPs per observation of a seer who knew the tricks."},
     [](const LS& r) { return Reel(r.Vmax); }},
    {"efficiency", {.francais = "Efficacité", .anglais = "Efficiency"}, 3,
     {.francais = "V_cf / V_max : la part du gain possible que le compte obtient.",
      .anglais = "V_cf / V_max: the share of the possible gain the count obtains."},
     [](const LS& r) { return Reel(r.Efficacite); }},
    {"precision", {.francais = "Précision", .anglais = "Precision"}, 3,
     {.francais = "Parmi les mains qui demandent le contrat haut, la part où il rapporte.",
      .anglais = "Of the hands that bid the higher contract, the share where it gains."},
     [](const LS& r) { return Reel(r.Precision); }},
    {"recall", {.francais = "Rappel", .anglais = "Recall"}, 3,
     {.francais = "Parmi les mains où le contrat haut rapporte, la part qui le demande.",
      .anglais = "Of the hands where the higher contract gains, the share that bids it."},
     [](const LS& r) { return Reel(r.Rappel); }},
    {"xstar_tpp", {.francais = "X* (points de marque)", .anglais = "X* (total points)"}, 0,
     {.francais = "Le meilleur seuil quand le gain se compte en points de marque.",
      .anglais = "The best threshold when the gain is counted in total points."},
     [](const LS& r) { return Entier(r.XEtoileTpp); }},
    {"v_tpp", {.francais = "V (points de marque)", .anglais = "V (total points)"}, 1,
     {.francais = "Points de marque par observation gagnés à ce seuil.",
      .anglais = "Total points per observation gained at that threshold."},
     [](const LS& r) { return Reel(r.VTpp); }},
};

using PS = TPaireSeuil;
// The pair counterpart of SEUILS: the same key columns, then the difference of V_cf with five
// decimals where single rows use three.
constexpr TColonne<PS> PAIRES_SEUILS[] = {
    {"system_a", PREMIER, 0, LECTURE_PREMIER, [](const PS& p) { return Cle(p.SystemeA, p.CompteA); }},
    {"system_b", SECOND, 0, LECTURE_SECOND, [](const PS& p) { return Cle(p.SystemeB, p.CompteB); }},
    {"vul", VUL, 0, LECTURE_VUL, [](const PS& p) { return Vul(p.Vulnerable); }},
    {"question", QUESTION, 0, LECTURE_QUESTION, [](const PS& p) { return V(std::string(Questions[p.Question].Nom)); }},
    {"variant", VARIANTE, 0, LECTURE_VARIANTE, [](const PS& p) { return Entier(p.Variante); }},
    {"d_vcf", {.francais = "d", .anglais = "d"}, 5,
     {.francais = "V_cf du premier moins V_cf du second, sur les mêmes donnes : positif, le premier enchérit mieux.",
      .anglais = "First's V_cf minus second's, on the same deals: positive, the first bids better."},
     Valeur<PS, &PS::Difference>},
    {"d_vcf_lo", BAS95, 5, LECTURE_BAS, Bas<PS, &PS::Difference>},
    {"d_vcf_hi", HAUT95, 5, LECTURE_HAUT, Haut<PS, &PS::Difference>},
    {"verdict", VERDICT, 0, LECTURE_VERDICT, [](const PS& p) { return Verdict(p.Verdict); }},
};

// A curve point is defined when its row has observations.
V PointCourbe(const TPointCourbe& p, const std::array<double, SEUIL_MAX + 1>& courbe) {
  // X is cast to an index of the curve array, so it must lie in 0..SEUIL_MAX. A row with n = 0
  // gives undefined at every X, whatever its array holds.
  return p.Ligne->n > 0 ? V(courbe[static_cast<std::size_t>(p.X)]) : V();
}

using PC = TPointCourbe;
// Each record is one (row, X) point, so the key columns repeat the row's fields for every X. Both
// value columns go through PointCourbe and share its rule on empty rows.
constexpr TColonne<PC> COURBES[] = {
    {"system", SYSTEME, 0, LECTURE_SYSTEME, [](const PC& p) { return Cle(p.Ligne->Systeme, p.Ligne->Compte); }},
    {"vul", VUL, 0, LECTURE_VUL, [](const PC& p) { return Vul(p.Ligne->Vulnerable); }},
    {"question", QUESTION, 0, LECTURE_QUESTION,
     [](const PC& p) { return V(std::string(Questions[p.Ligne->Question].Nom)); }},
    {"variant", VARIANTE, 0, LECTURE_VARIANTE, [](const PC& p) { return Entier(p.Ligne->Variante); }},
    {"x", {.francais = "X", .anglais = "X"}, 0,
     {.francais = "Le seuil de points : le contrat haut est demandé à partir de X points.",
      .anglais = "The point threshold: the higher contract is bid from X points."},
     [](const PC& p) { return Entier(p.X); }},
    {"v_imp", {.francais = "V(X)", .anglais = "V(X)"}, 3,
     {.francais = "IMP par observation gagnés au seuil X.", .anglais = "IMPs per observation gained at threshold X."},
     [](const PC& p) { return PointCourbe(p, p.Ligne->CourbeImp); }},
    {"v_tpp", {.francais = "V (points de marque)", .anglais = "V (total points)"}, 1,
     {.francais = "Points de marque par observation gagnés au seuil X.",
      .anglais = "Total points per observation gained at threshold X."},
     [](const PC& p) { return PointCourbe(p, p.Ligne->CourbeTpp); }},
};

// The floor is the one estimate resampled: its pairs, not its deals.
constexpr Bilingue LECTURE_PLANCHER_BAS = {
    .francais = "Bas de l'intervalle à 95 % (bootstrap : 2 000 tirages des paires du jeu de plancher).",
    .anglais = "Low end of the 95 % interval (bootstrap: 2,000 resamplings of the floor set's pairs)."};
constexpr Bilingue LECTURE_PLANCHER_HAUT = {
    .francais = "Haut de l'intervalle à 95 % (bootstrap : 2 000 tirages des paires du jeu de plancher).",
    .anglais = "High end of the 95 % interval (bootstrap: 2,000 resamplings of the floor set's pairs)."};

using LPl = TLignePlancher;
// Plancher is dereferenced for every column except strain and k, so it must not be null when a row
// is written. Its interval columns take the bootstrap readings above, not the delta-method ones.
constexpr TColonne<LPl> PLANCHER[] = {
    {"strain", {.francais = "Jeu", .anglais = "Strain"}, 0,
     {.francais = "nt : sans-atout ; suit : à la couleur (fits de 8 cartes et plus).",
      .anglais = "nt: no trump; suit: suit play (8+ card fits)."},
     [](const LPl& p) { return V(std::string(p.Jeu)); }},
    {"pairs", {.francais = "Paires", .anglais = "Pairs"}, 0,
     {.francais = "Mains Nord-Sud redonnées qui donnent une variance.",
      .anglais = "Re-dealt North-South hands that give a variance."},
     [](const LPl& p) { return Entier(p.Plancher->Paires); }},
    {"k", {.francais = "K", .anglais = "K"}, 0,
     {.francais = "Mains Est-Ouest tirées pour chaque main Nord-Sud.",
      .anglais = "East-West hands drawn for each North-South hand."},
     [](const LPl& p) { return Entier(p.K); }},
    {"floor", {.francais = "Plancher", .anglais = "Floor"}, 4,
     {.francais = "Écart type des levées que les mains adverses décident : aucun compte ne fait mieux.",
      .anglais = "Standard deviation of the tricks the opponents' hands decide: no count does better."},
     [](const LPl& p) { return Reel(p.Plancher->Valeur.Valeur); }},
    {"floor_lo", BAS95, 4, LECTURE_PLANCHER_BAS, [](const LPl& p) { return Reel(p.Plancher->Valeur.Bas); }},
    {"floor_hi", HAUT95, 4, LECTURE_PLANCHER_HAUT, [](const LPl& p) { return Reel(p.Plancher->Valeur.Haut); }},
};

using LR = TLigneReussiteSortie;
// Make-rate shares carry Wilson intervals over observations, so their _lo and _hi columns use this
// reading rather than LECTURE_BAS.
constexpr Bilingue LECTURE_WILSON_BAS = {.francais = "Bas de l'intervalle de Wilson à 95 % (sur les observations).",
                                         .anglais = "Low end of the Wilson 95 % interval (over observations)."};
constexpr Bilingue LECTURE_WILSON_HAUT = {.francais = "Haut de l'intervalle de Wilson à 95 % (sur les observations).",
                                          .anglais = "High end of the Wilson 95 % interval (over observations)."};
// Each record pairs a row with its table, so contract and declarer come from the table and repeat
// across its rows. A row whose Systeme is zero leaves the system column undefined.
constexpr TColonne<LR> REUSSITES[] = {
    {"system", SYSTEME, 0, LECTURE_SYSTEME,
     [](const LR& r) { return r.Ligne->Systeme ? Cle(r.Ligne->Systeme, r.Ligne->Compte) : V(); }},
    {"variant", VARIANTE, 0, LECTURE_VARIANTE, [](const LR& r) { return Entier(r.Ligne->Variante); }},
    {"contract", {.francais = "Contrat", .anglais = "Contract"}, 0,
     {.francais = "Le contrat : 1NT, 3NT, 6NT, 7NT ; 4M (fits majeurs), 5m (fits mineurs), 6, 7 (tous les fits).",
      .anglais = "The contract: 1NT, 3NT, 6NT, 7NT; 4M (major fits), 5m (minor fits), 6, 7 (every fit)."},
     [](const LR& r) { return V(r.Tableau->Contrat.Nom); }},
    {"declarer", {.francais = "Déclarant", .anglais = "Declarer"}, 0,
     {.francais = "Les levées de qui : fixed (Nord, ou la première main du fit), best, natural.",
      .anglais = "Whose tricks: fixed (North, or the fit's first seat), best, natural."},
     [](const LR& r) { return V(std::string(NomRegle(r.Tableau->Regle))); }},
    {"points", {.francais = "Points", .anglais = "Points"}, 0,
     {.francais = "Total de points du camp (du système, ou ses points d'honneur avec --by hcp).",
      .anglais = "The side's point total (of the system, or its high-card points with --by hcp)."},
     [](const LR& r) { return Entier(r.Ligne->Points); }},
    {"n", N, 0, LECTURE_N, [](const LR& r) { return Entier(r.Ligne->n); }},
    {"makes", {.francais = "Faits", .anglais = "Makes"}, 0,
     {.francais = "Observations où le contrat est fait (levées >= niveau + 6).",
      .anglais = "Observations where the contract makes (tricks >= level + 6)."},
     [](const LR& r) { return Entier(r.Ligne->Faites); }},
    {"share", {.francais = "Part", .anglais = "Share"}, 4,
     {.francais = "Part des observations où le contrat est fait.",
      .anglais = "Share of the observations where the contract makes."},
     [](const LR& r) { return Reel(r.Ligne->Part.Valeur); }},
    {"share_lo", BAS95, 4, LECTURE_WILSON_BAS, [](const LR& r) { return Reel(r.Ligne->Part.Bas); }},
    {"share_hi", HAUT95, 4, LECTURE_WILSON_HAUT, [](const LR& r) { return Reel(r.Ligne->Part.Haut); }},
};

using LE = TLigneErreur;
// The side: "nt", or the side and trump suit ("ns-1" .. "ew-4", suits 1 spades .. 4 clubs).
V CampErreur(const LE& e) {
  const TObservation& o = e.Erreur->Observation;
  // Couleur 0 marks a no-trump observation, which gets no side in this key.
  if (o.Couleur == 0) return V(std::string("nt"));
  // Camp 1 gives "ns" and any other value gives "ew"; the suit is appended as one digit, so Camp 2
  // with Couleur 3 gives "ew-3". The sum '0' + Couleur is a digit only for Couleur 1..9.
  return V(std::string(o.Camp == 1 ? "ns-" : "ew-") + static_cast<char>('0' + o.Couleur));
}
// Colonne is 1-based and picks whose points are shown: Points[e.Colonne - 1], so Colonne 1 reads
// Points[0].
constexpr TColonne<LE> ERREURS[] = {
    {"deal", {.francais = "Donne", .anglais = "Deal"}, 0,
     {.francais = "Numéro de la donne (ligne du fichier de référence).",
      .anglais = "Deal number (line of the reference file)."},
     [](const LE& e) { return Entier(e.Erreur->Observation.Donne); }},
    {"side", {.francais = "Camp", .anglais = "Side"}, 0,
     {.francais = "Le camp et la couleur d'atout de l'observation, ou SA.",
      .anglais = "The side and trump suit of the observation, or NT."},
     CampErreur},
    {"points", {.francais = "Points", .anglais = "Points"}, 0,
     {.francais = "Les points du camp dans ce compte.", .anglais = "The side's points in this count."},
     [](const LE& e) { return Entier(e.Erreur->Observation.Points[e.Colonne - 1]); }},
    {"prediction", {.francais = "Prévision", .anglais = "Prediction"}, 2,
     {.francais = "Les levées que ces points font prévoir (table de l'autre moitié des donnes).",
      .anglais = "The tricks these points predict (table of the other half of the deals)."},
     [](const LE& e) { return Reel(e.Erreur->Prediction); }},
    {"tricks", {.francais = "Levées", .anglais = "Tricks"}, 0,
     {.francais = "Les levées à double mort.", .anglais = "The double-dummy tricks."},
     [](const LE& e) { return Entier(e.Erreur->Observation.Levees); }},
    {"error", {.francais = "Erreur", .anglais = "Error"}, 2,
     {.francais = "Levées moins prévision, en levées : loin de 0, le compte s'est trompé.",
      .anglais = "Tricks minus prediction, in tricks: far from 0, the count was wrong."},
     [](const LE& e) { return Reel(e.Erreur->Erreur); }},
};

}  // namespace

// Each span views a namespace-scope constexpr array, so it stays valid for the whole run and
// callers may keep it.
TDescription<TLigneErreur> DescriptionErreurs() { return ERREURS; }
TDescription<TLigneReussiteSortie> DescriptionReussites() { return REUSSITES; }
TDescription<TLignePrecision> DescriptionPrecision() { return PRECISION; }
TDescription<TPairePrecision> DescriptionPairesPrecision() { return PAIRES_PRECISION; }
TDescription<TLigneSeuil> DescriptionSeuils() { return SEUILS; }
TDescription<TPaireSeuil> DescriptionPairesSeuils() { return PAIRES_SEUILS; }
TDescription<TPointCourbe> DescriptionCourbes() { return COURBES; }
TDescription<TLignePlancher> DescriptionPlancher() { return PLANCHER; }

// The one number format shared by CSV cells, JSON numbers and report text. An absent, infinite or
// NaN value gives the empty string, which NombreJson turns into null.
std::string NombreCsv(const std::optional<double>& x, int decimales) {
  if (!x || !std::isfinite(*x)) return "";
  double v = *x;
  // -0.0 compares equal to 0, so this assignment replaces it with +0.0 before formatting.
  if (v == 0) v = 0;  // no "-0.000"
  char b[64];
  // Fixed notation with exactly `decimales` digits after a '.', which, unlike printf, does not
  // depend on the locale.
  const auto r = std::to_chars(b, b + sizeof b, v, std::chars_format::fixed, decimales);
  std::string s(b, r.ptr);
  // A tiny negative value rounds to "-0.000...": written without its sign.
  if (s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
  return s;
}

// Escapes only '"', '\\' and bytes below 32. Bytes from 128 up pass through unchanged, so UTF-8
// text such as the French labels keeps its multibyte sequences intact.
std::string TexteJson(const std::string& s) {
  std::string o = "\"";
  for (char c : s) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      o += '\\';
      o += c;
    } else if (u < 32) {
      char b[8];
      std::snprintf(b, sizeof b, "\\u%04x", u);
      o += b;
    } else {
      o += c;
    }
  }
  return o + "\"";
}

std::string NombreJson(const std::optional<double>& x) {
  // This keeps NombreCsv's default of ten decimals. The empty string it returns for absent or
  // non-finite values becomes null, since JSON has no NaN or infinity.
  const std::string s = NombreCsv(x);
  return s.empty() ? "null" : s;
}

// Alternatives are tried as text, then integer, then real, so only the monostate falls through to
// the empty cell. Reals use the ten-decimal default, not the column's Decimales, which only
// ValeurTexte applies.
std::string ValeurCsv(const TValeurColonne& v) {
  if (const auto* t = std::get_if<std::string>(&v)) return *t;
  if (const auto* n = std::get_if<long long>(&v)) return std::to_string(*n);
  if (const auto* x = std::get_if<double>(&v)) return NombreCsv(*x);
  return "";
}

std::string ValeurJson(const TValeurColonne& v) {
  if (const auto* t = std::get_if<std::string>(&v)) return TexteJson(*t);
  if (const auto* n = std::get_if<long long>(&v)) return std::to_string(*n);
  if (const auto* x = std::get_if<double>(&v)) return NombreJson(*x);
  return "null";
}

// Unlike ValeurCsv, an undefined cell shows as "-" so a text report never has a blank column, and
// a real uses the column's own decimals.
std::string ValeurTexte(const TValeurColonne& v, int decimales) {
  if (const auto* t = std::get_if<std::string>(&v)) return *t;
  if (const auto* n = std::get_if<long long>(&v)) return std::to_string(*n);
  if (const auto* x = std::get_if<double>(&v)) return NombreCsv(*x, decimales);
  return "-";
}

// Integer cells convert to double so callers can treat whole and real columns alike; a text or
// undefined cell gives nullopt.
std::optional<double> ValeurReelle(const TValeurColonne& v) {
  if (const auto* n = std::get_if<long long>(&v)) return static_cast<double>(*n);
  if (const auto* x = std::get_if<double>(&v)) return *x;
  return std::nullopt;
}

// Builds the document as a list of lines. identite is inserted as it stands, so it must already be
// JSON text. Each nom is quoted but not escaped, so it must hold no quote or backslash.
std::vector<std::string> DocumentJson(const std::string& identite,
                                      const std::vector<std::pair<std::string, std::vector<std::string>>>& tableaux) {
  std::vector<std::string> l = {"{", "  \"identity\": " + identite + ","};
  for (std::size_t t = 0; t < tableaux.size(); ++t) {
    const auto& [nom, objets] = tableaux[t];
    l.push_back("  \"" + nom + "\": [");
    // A comma follows each object except the last, and each array's closing bracket except the
    // last, so two arrays end with "  ]," and then "  ]".
    for (std::size_t i = 0; i < objets.size(); ++i) l.push_back("    " + objets[i] + (i + 1 < objets.size() ? "," : ""));
    l.push_back(t + 1 < tableaux.size() ? "  ]," : "  ]");
  }
  l.push_back("}");
  return l;
}

}  // namespace korvalo
