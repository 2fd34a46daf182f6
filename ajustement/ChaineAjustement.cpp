/*
 * Runs the whole fit for one system and turns its held-out measures into rows for the report
 * tables. AjusteEtMesure keeps the deals whose PliDe is 1, with their numbers, and counts them. It
 * trims the counts to the filter's slice, runs Ajuste on them and, unless cancelled, measures the
 * start and fitted values with MesureTenue on the full deal list, calling the front end's hooks
 * between the steps. LignesTenue flattens a TTenue into rows, and the two column tables describe
 * how a measure row or a parameter row is shown.
 */
#include "ChaineAjustement.h"

#include "Comptage.h"
#include "Observations.h"

namespace korvalo {

TRapportAjustement AjusteEtMesure(const std::vector<TDonneReference>& donnes, char lettre,
                                  const TParametresSysteme& depart, const TOptionsAjustement& options,
                                  const TEtapesAjustement& etapes, const TFiltre& filtre) {
  TRapportAjustement r;
  r.Systeme = lettre;
  r.Objectif = options.Objectif;
  r.Lignes = static_cast<long>(donnes.size());
  // The search sees fold 1 only.
  std::vector<TDonneReference> pli1;
  // Each kept deal's number, from 1, goes with it, so that the counts can later find the deal
  // again as donnes[d - 1].
  std::vector<std::int32_t> numeros;
  for (std::size_t i = 0; i < donnes.size(); ++i) {
    // Deal numbers start at 1: index 0 is deal 1, index 1 is deal 2.
    const auto d = static_cast<std::int32_t>(i + 1);
    if (PliDe(d) != 1) continue;
    pli1.push_back(donnes[i]);
    numeros.push_back(d);
  }
  r.Pli1 = static_cast<long>(pli1.size());
  // Fold 2 is simply the rest: 100 deals with 50 in fold 1 give Pli2 = 50.
  r.Pli2 = r.Lignes - r.Pli1;
  TDonnesComptees comptees = CompteDonnes(pli1, numeros);
  // FiltreComptees takes the full list, not pli1, because it looks deals up by their number.
  FiltreComptees(comptees, donnes, filtre);
  // The hook is given every deal used, not the fold-1 count.
  if (etapes.ApresComptage) etapes.ApresComptage(r.Lignes);
  r.Resultat = Ajuste(comptees, depart, options);
  if (etapes.ApresRecherche) etapes.ApresRecherche();
  // A cancel is seen either in the result or in the shared flag read after the search; either one
  // skips the measure unless MesureApresAnnulation is set, which leaves Tenue empty.
  const bool annule = r.Resultat.Annule || (options.Annulation && options.Annulation->load());
  // The measure gets every deal and picks fold 2 itself; it uses the start values that the result
  // reports, not the `depart` argument.
  if (!annule || etapes.MesureApresAnnulation) r.Tenue = MesureTenue(donnes, lettre, r.Resultat.Depart, r.Resultat.Ajustes, filtre);
  return r;
}

std::vector<TLigneTenue> LignesTenue(const TTenue& t) {
  // The two RMSE rows come first and carry their change with its interval as the measure computed
  // it.
  std::vector<TLigneTenue> l = {{"rmse_2", t.Depart.Rmse2, t.Ajuste.Rmse2, t.dRmse2},
                                {"rmse_6", t.Depart.Rmse6, t.Ajuste.Rmse6, t.dRmse6}};
  for (int q = 0; q < NB_QUESTIONS_AJUSTEMENT; ++q) {
    TEstimation ecart;
    // The IMP change is set only when both sides have a value; otherwise ecart keeps its default.
    // These rows set only Valeur, never the interval's ends.
    if (t.Depart.V[q] && t.Ajuste.V[q]) ecart.Valeur = *t.Ajuste.V[q] - *t.Depart.V[q];
    l.push_back({std::string("v_imps ") + NomQuestion(q), t.Depart.V[q], t.Ajuste.V[q], ecart});
  }
  return l;
}

namespace {

using V = TValeurColonne;
// An absent figure becomes an empty cell instead of a number.
V Reel(const std::optional<double>& x) { return x ? V(*x) : V(); }

// The row order of the held-out table follows this array; each getter reads one field of a
// TLigneTenue, and absent optionals go through Reel.
constexpr TColonne<TLigneTenue> TENUE[] = {
    {"measure", {.francais = "", .anglais = ""}, 0,
     {.francais = "La mesure, sur les donnes paires que l'ajustement n'a pas vues.",
      .anglais = "The measure, on the even deals the fit never saw."},
     [](const TLigneTenue& l) { return V(l.Mesure); }},
    {"start", {.francais = "Départ", .anglais = "Start"}, 4,
     {.francais = "Avec les valeurs de départ.", .anglais = "With the start values."},
     [](const TLigneTenue& l) { return Reel(l.Depart); }},
    {"fitted", {.francais = "Ajusté", .anglais = "Fitted"}, 4,
     {.francais = "Avec les valeurs ajustées.", .anglais = "With the fitted values."},
     [](const TLigneTenue& l) { return Reel(l.Ajuste); }},
    {"change", {.francais = "Écart", .anglais = "Change"}, 4,
     {.francais = "Ajusté moins départ : une RMSE plus petite, un gain en IMP plus grand sont meilleurs.",
      .anglais = "Fitted minus start: a smaller RMSE, a larger IMP gain are better."},
     [](const TLigneTenue& l) { return Reel(l.Ecart.Valeur); }},
    {"change_lo", {.francais = "Bas 95 %", .anglais = "95 % low"}, 4,
     {.francais = "Bas de l'intervalle à 95 % de l'écart (donnes appariées, approximation normale, méthode delta).",
      .anglais = "Low end of the change's 95 % interval (paired deals, normal approximation, delta method)."},
     [](const TLigneTenue& l) { return Reel(l.Ecart.Bas); }},
    {"change_hi", {.francais = "Haut 95 %", .anglais = "95 % high"}, 4,
     {.francais = "Haut de l'intervalle à 95 % de l'écart (donnes appariées, approximation normale, méthode delta).",
      .anglais = "High end of the change's 95 % interval (paired deals, normal approximation, delta method)."},
     [](const TLigneTenue& l) { return Reel(l.Ecart.Haut); }},
};

// The parameter rows are already text, so each getter passes its string through unchanged.
constexpr TColonne<TLigneParametre> PARAMETRES[] = {
    {"parameter", {.francais = "Paramètre", .anglais = "Parameter"}, 0,
     {.francais = "L'échelle ou le point d'un honneur, puis l'emplacement de la grille, comme l'éditeur le nomme.",
      .anglais = "The scale or an honour's points, then the slot of the grid, as the editor names it."},
     [](const TLigneParametre& l) { return V(l.Parametre); }},
    {"start", {.francais = "Départ", .anglais = "Start"}, 0,
     {.francais = "La valeur de départ : celle de l'éditeur ou du fichier du compte au moment du calcul.",
      .anglais = "The start value: the editor's or the count file's at the time of the fit."},
     [](const TLigneParametre& l) { return V(l.Depart); }},
    {"fitted", {.francais = "Ajusté", .anglais = "Fitted"}, 0,
     {.francais = "La valeur ajustée ; les valeurs changées sont en gras.",
      .anglais = "The fitted value; the changed ones are in bold."},
     [](const TLigneParametre& l) { return V(l.Ajuste); }},
};

}  // namespace

// The fixed arrays are handed out directly as the tables' descriptions.
TDescription<TLigneTenue> DescriptionTenue() { return TENUE; }
TDescription<TLigneParametre> DescriptionParametres() { return PARAMETRES; }

}  // namespace korvalo
