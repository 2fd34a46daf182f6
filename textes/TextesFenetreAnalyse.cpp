#include "TextesFenetreAnalyse.h"

#include <array>

#include "Textes.h"

namespace korvalo {

namespace {

struct Traduction {
  TA id;
  const char* anglais;
  const char* francais;
};

constexpr Traduction TraductionsAnalyse[] = {
    {TA::BoutonEntree, "Analysis", "Analyse"},
    {TA::TitreFenetre, "Korvalo: analysis of the point counts", "Korvalo : analyse des comptes de points"},
    {TA::OngletClassement, "Scoreboard", "Classement"},
    {TA::OngletCourbes, "Tricks by points", "Levées selon les points"},
    {TA::OngletSeuils, "Thresholds", "Seuils"},
    {TA::OngletDonnes, "Deals", "Donnes"},
    {TA::OngletAjustement, "Fit", "Ajustement"},
    {TA::Donnes, "Deals:", "Donnes :"},
    {TA::Toutes, "all", "toutes"},
    {TA::Lancer, "Run", "Lancer"},
    {TA::Annuler, "Cancel", "Annuler"},
    {TA::EnCours, "%1 of %2 deals", "%1 donnes sur %2"},
    {TA::Annule, "Run cancelled: no result.", "Calcul annulé : aucun résultat."},
    {TA::AucunResultat, "No result yet: choose the number of deals and click Run.",
     "Pas encore de résultat : choisissez le nombre de donnes et cliquez sur Lancer."},
    {TA::Perime, "Stale: the parameters have been edited since this run. Run again.",
     "Périmé : les paramètres ont changé depuis ce calcul. Relancez."},
    {TA::Identite, "Deals used: ", "Donnes utilisées : "},
    {TA::Variante, "Variant:", "Variante :"},
    {TA::Systeme, "System", "Système"},
    {TA::Systemes, "Systems:", "Systèmes :"},
    {TA::ExporterPng, "Chart to PNG…", "Graphique en PNG…"},
    {TA::ExporterSvg, "Chart to SVG…", "Graphique en SVG…"},
    {TA::ExporterCsv, "Table to CSV…", "Tableau en CSV…"},
    {TA::EcritureImpossible, "Could not write %1: %2. Nothing was changed.",
     "Impossible d'écrire %1 : %2. Rien n'a été modifié."},
    {TA::Ecrit, "Written: %1", "Écrit : %1"},
    {TA::AxePoints, "Points", "Points"},
    {TA::AxeLevees, "Tricks", "Levées"},
    {TA::AxeImps, "IMPs per observation (one per deal at NT)", "IMP par observation (une par donne à SA)"},
    {TA::AxePointsTotaux, "Total points per observation", "Points de marque par observation"},
    {TA::AxeRmse, "RMSE (tricks)", "RMSE (levées)"},
    {TA::Plancher, "Noise floor", "Plancher de bruit"},
    {TA::Intervalle95, "95 % interval", "Intervalle à 95 %"},
    {TA::Comparaisons, "Pairwise comparisons (RMSE of the first minus the second)",
     "Comparaisons deux à deux (RMSE du premier moins celle du second)"},
    {TA::Verdict, "Verdict", "Verdict"},
    {TA::Meilleur, "better", "meilleur"},
    {TA::Moins, "worse", "moins bon"},
    {TA::Indistinct, "no difference", "pas de différence"},
    {TA::LeveesMoyennes, "Mean tricks ± 1 sd", "Levées moyennes ± 1 écart-type"},
    {TA::PartAuMoins, "Share making at least %1 tricks", "Part des observations à %1 levées ou plus"},
    {TA::AuMoins, "At least n tricks:", "Au moins n levées :"},
    {TA::Effectif, "observations", "observations"},
    {TA::Question, "Question:", "Question :"},
    {TA::Vulnerabilite, "Vulnerability:", "Vulnérabilité :"},
    {TA::NonVulnerable, "none", "non vulnérable"},
    {TA::Vulnerable, "vulnerable", "vulnérable"},
    {TA::EnImps, "IMPs", "IMP"},
    {TA::EnPoints, "total points", "points de marque"},
    {TA::SeuilOptimal, "X*", "X*"},
    {TA::ImpsParDonne, "IMPs per deal", "IMP par donne"},
    {TA::Efficacite, "Efficiency", "Efficacité"},
    {TA::GrandesErreurs, "The 50 largest errors", "Les 50 plus grandes erreurs"},
    {TA::Donne, "Deal", "Donne"},
    {TA::Prevision, "Prediction", "Prévision"},
    {TA::Levees, "Tricks", "Levées"},
    {TA::Erreur, "Error", "Erreur"},
    {TA::Nord, "North", "Nord"},
    {TA::Est, "East", "Est"},
    {TA::Sud, "South", "Sud"},
    {TA::Ouest, "West", "Ouest"},
    {TA::Hcp, "HCP", "H"},
    {TA::PointsSysteme, "points", "points"},
    {TA::TableDoubleMort, "Double-dummy tricks", "Levées à quatre jeux"},
    {TA::SansAtout, "NT", "SA"},
    {TA::Observation, "Observation", "Observation"},
    {TA::Personnel, "System to fit:", "Système à ajuster :"},
    {TA::Objectif, "Objective:", "Objectif :"},
    {TA::Ajuster, "Fit", "Ajuster"},
    {TA::Appliquer, "Apply", "Appliquer"},
    {TA::Depart, "Start", "Départ"},
    {TA::Ajuste, "Fitted", "Ajusté"},
    {TA::Parametre, "Parameter", "Paramètre"},
    {TA::AjustementIndisponible, "The fitter is not available in this version.",
     "L'ajustement n'est pas disponible dans cette version."},
    {TA::AnalyseIndisponible, "This view is not available in this version.",
     "Cette vue n'est pas disponible dans cette version."},
    {TA::ErreurCalcul, "The run stopped: %1", "Le calcul s'est arrêté : %1"},
    {TA::Biais, "Bias", "Biais"},
    {TA::Bas95, "95 % low", "Bas 95 %"},
    {TA::Haut95, "95 % high", "Haut 95 %"},
    {TA::Exactes, "Exact", "Exactes"},
    {TA::AUneLevee, "Within 1", "À ±1"},
    {TA::PartExpliquee, "Explained", "Part expliquée"},
    {TA::Premier, "First", "Premier"},
    {TA::Second, "Second", "Second"},
    {TA::TitreRmse, "RMSE of the predicted tricks, %1 (95 % intervals)",
     "RMSE des levées prédites, %1 (intervalles à 95 %)"},
    {TA::AxePart, "Observations (%)", "Observations (%)"},
    {TA::BulleMoyenne, "%1, %2 points: %3 tricks on average, sd %4 (%5 observations)",
     "%1, %2 points : %3 levées en moyenne, écart-type %4 (%5 observations)"},
    {TA::BullePart, "%1, %2 points: %3 of %4 observations made %5 tricks or more (%6 %)",
     "%1, %2 points : %3 observations sur %4 à %5 levées ou plus (%6 %)"},
    {TA::Camp, "Side", "Camp"},
    {TA::NordSud, "NS", "NS"},
    {TA::EstOuest, "EW", "EO"},
    {TA::PrecisionSeuil, "Precision", "Précision"},
    {TA::Rappel, "Recall", "Rappel"},
    {TA::XEtoilePoints, "X* (total points)", "X* (points de marque)"},
    {TA::VPoints, "V (total points)", "V (points de marque)"},
    {TA::AxeSeuil, "Bid the higher contract from X points", "Contrat supérieur à partir de X points"},
    {TA::ObjectifLesDeux, "tricks at NT and in suits", "levées à SA et à la couleur"},
    {TA::ObjectifSansAtout, "tricks at NT", "levées à SA"},
    {TA::ObjectifCouleur, "tricks in suits", "levées à la couleur"},
    {TA::ObjectifImps, "IMPs of 3NT, 4M, 5m", "IMP de 3SA, 4M, 5m"},
    {TA::Echelle, "Honour scale", "Échelle des honneurs"},
    {TA::RmseSansAtout, "RMSE, NT (PHL)", "RMSE, SA (PHL)"},
    {TA::RmseCouleur, "RMSE, suits (PS_Total)", "RMSE, couleurs (PS_Total)"},
    {TA::TitreTenue, "On the deals the fit never saw (even deals): start, fitted and the change with its 95 % interval",
     "Sur les donnes que l'ajustement n'a pas vues (donnes paires) : départ, ajusté et l'écart avec son intervalle à 95 %"},
    {TA::PasseAjustement, "pass %1, objective %2", "passe %1, objectif %2"},
    {TA::AjustementSansDonnes, "Run the analysis first: the fit works on its deals (odd deals).",
     "Lancez d'abord l'analyse : l'ajustement travaille sur ses donnes (donnes impaires)."},
    {TA::Difference, "Change", "Écart"},
    {TA::TexteObservation, "%1, %2: %3 points, prediction %4, %5 tricks (error %6)",
     "%1, %2 : %3 points, prévision %4, %5 levées (erreur %6)"},
};

constexpr bool TableComplete() {
  std::array<bool, static_cast<int>(TA::NB)> vus{};
  for (const auto& t : TraductionsAnalyse) {
    const int i = static_cast<int>(t.id);
    if (i < 0 || i >= static_cast<int>(TA::NB) || vus[i]) return false;
    vus[i] = true;
  }
  for (bool v : vus)
    if (!v) return false;
  return true;
}
static_assert(TableComplete(), "every analysis text once, in both languages");

}  // namespace

std::string TexteFenetre(TA id) {
  for (const auto& t : TraductionsAnalyse)
    if (t.id == id) return LangueAnglaise() ? t.anglais : t.francais;
  return {};
}

}  // namespace korvalo
