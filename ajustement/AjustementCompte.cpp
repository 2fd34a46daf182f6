/*
 * Fits a count's honour points (in hundredths) and its slots by coordinate descent on fold 1, and
 * measures the start and fitted counts on fold 2. It also builds a ladder of simpler counts judged
 * by the paired change of held-out RMSE. AjusteCompte keeps the best rule, its objective and the
 * cached hand points in shared state. Each honour step recomputes the hand points, while fit slots
 * reuse them. SimplifieCompte first rounds the honour points, then greedily zeroes slots from the
 * best allowed rounding. It stops at the first refused level, and NIVEAUX turns every level into
 * report columns.
 */
#include "AjustementCompte.h"

#include <algorithm>
#include <functional>
#include <cmath>

#include "Candidats.h"
#include "FichierCompte.h"
#include "Grille.h"
#include "Observations.h"
#include "Precision.h"

namespace korvalo {

void PointsMainsCompte(const TDonnesComptees& c, const TRegleCompte& regle, TPointsCandidat& s) {
  const std::size_t nMains = c.Mains.size();
  s.PHo.resize(nMains);
  s.PHL.resize(nMains);
  const TParametresSysteme& P = regle.Parametres;
  // With a scale, PHLDepuisComptes fills PHo through its out parameter; multiplying by 100 makes
  // both paths leave PHo in hundredths.
  if (!regle.PointsPropres) {
    for (std::size_t h = 0; h < nMains; ++h) {
      s.PHL[h] = PHLDepuisComptes(c.Mains[h], P, s.PHo[h]);
      s.PHo[h] *= 100;
    }
    return;
  }
  for (std::size_t h = 0; h < nMains; ++h) {
    s.PHo[h] = HonneursCentiemes(c.Mains[h], regle.Points);
    // Own points: PHo is computed from regle.Points and is passed back in points (divided by 100)
    // to build PHL.
    s.PHL[h] = PHLDepuisDepart(c.Mains[h], P, static_cast<float>(s.PHo[h]) / 100.0f);
  }
}

void PointsFitsCompte(const TDonnesComptees& c, const TRegleCompte& regle, const std::vector<std::int32_t>& PHL,
                      TPointsCandidat& s) {
  const std::size_t nFits = c.Fits.size();
  s.PHS1.resize(nFits);
  s.PHS2.resize(nFits);
  const TParametresSysteme& P = regle.Parametres;
  for (std::size_t f = 0; f < nFits; ++f) {
    const TFitCompte& fit = c.Fits[f];
    int ps1 = PHSDepuisComptes(fit.ComptesPremier, PHL[fit.Premier], P, false);
    const int ps2 = PHSDepuisComptes(fit.ComptesSecond, PHL[fit.Second], P, false);
    // Only the first partner is reduced, so the pair sums to exactly POINTS_MAX. Example: with ps2
    // = 25 and an excess, ps1 becomes POINTS_MAX − 25.
    if (ps1 + ps2 > POINTS_MAX) ps1 = POINTS_MAX - ps2;
    s.PHS1[f] = static_cast<std::int16_t>(ps1);
    s.PHS2[f] = static_cast<std::int16_t>(ps2);
  }
}

void PointsDeDepart(const TRegleCompte& regle, int points[NB_HONNEURS_COMPTE]) {
  constexpr int milton[NB_HONNEURS_COMPTE] = {400, 300, 200, 100, 0};
  constexpr int petkov[NB_HONNEURS_COMPTE] = {450, 300, 150, 50, 0};
  const int* p = regle.PointsPropres ? regle.Points : regle.Parametres.Honneurs == 'M' ? milton : petkov;
  std::copy(p, p + NB_HONNEURS_COMPTE, points);
  // Points out of order (a ten above the jack ...) start the search in order.
  std::sort(points, points + NB_HONNEURS_COMPTE, std::greater<int>());
}

// Bounds are the neighbours' values (1000 above the ace, 0 below the ten), so equal neighbours are
// allowed. Portee 0 scans multiples of Pas from bas up to haut. Example: points
// {400,300,200,100,0}, i = 1, pas {50,0} gives 200, 250, 350, 400. Otherwise it scans offsets from
// v: pas {10,40} gives 260..340 by 10 without 300.
std::vector<int> ValeursHonneur(const int points[NB_HONNEURS_COMPTE], int i, TPasHonneurs pas) {
  constexpr int MAX = 1000;
  const int bas = i == NB_HONNEURS_COMPTE - 1 ? 0 : points[i + 1];
  const int haut = i == 0 ? MAX : points[i - 1];
  const int v = points[i];
  std::vector<int> r;
  if (pas.Portee == 0) {
    for (int x = (bas + pas.Pas - 1) / pas.Pas * pas.Pas; x <= haut; x += pas.Pas)
      if (x != v) r.push_back(x);
  } else {
    for (int x = v - pas.Portee; x <= v + pas.Portee; x += pas.Pas)
      if (x != v && x >= bas && x <= haut) r.push_back(x);
  }
  return r;
}

using candidats::EvalueCandidats;
using candidats::Objectif;
using candidats::PREMIER_EMPLACEMENT_FIT;
using candidats::TBrouillon;

namespace {

// The first of the best candidates in list order, when strictly better than `courant`.
std::optional<std::size_t> Meilleur(const std::vector<double>& valeurs, double courant) {
  std::optional<std::size_t> m;
  for (std::size_t i = 0; i < valeurs.size(); ++i)
    if (valeurs[i] < (m ? valeurs[*m] : courant)) m = i;
  return m;
}

}  // namespace

TResultatAjustementCompte AjusteCompte(const TDonnesComptees& c, const TRegleCompte& depart,
                                       const TOptionsAjustement& options) {
  TResultatAjustementCompte r;
  r.Depart = depart;
  r.Ajuste = depart;
  std::vector<TBrouillon> brouillons(static_cast<std::size_t>(options.Fils < 1 ? 1 : options.Fils));
  r.ObjectifDepart = Objectif(c, depart, options.Objectif, brouillons[0], nullptr);
  r.ObjectifAjuste = r.ObjectifDepart;
  // The starting evaluation counts as one.
  r.Evaluations = 1;
  TPointsCandidat mains;
  PointsMainsCompte(c, depart, mains);
  auto annule = [&] { return options.Annulation && options.Annulation->load(); };
  auto progression = [&](int emplacement) {
    if (options.Progression) options.Progression({r.Passes, emplacement, r.ObjectifAjuste, r.Evaluations});
  };

  std::vector<TRegleCompte> candidats;
  std::vector<double> valeurs;
  // Evaluates the candidates and keeps the best when strictly better.
  auto essaie = [&](bool memesMains) {
    EvalueCandidats(c, candidats, options.Objectif, memesMains ? &mains : nullptr, brouillons, valeurs);
    r.Evaluations += static_cast<long>(candidats.size());
    const auto m = Meilleur(valeurs, r.ObjectifAjuste);
    if (!m) return false;
    r.Ajuste = candidats[*m];
    r.ObjectifAjuste = valeurs[*m];
    if (!memesMains) PointsMainsCompte(c, r.Ajuste, mains);
    return true;
  };

  while (r.Passes < options.PassesMax && !r.Annule) {
    ++r.Passes;
    const double avant = r.ObjectifAjuste;
    // The honour points, coarse to fine.
    for (const TPasHonneurs& pas : PAS_HONNEURS) {
      // At one step, rounds of all five honours repeat until a round keeps nothing.
      for (bool change = true; change && !r.Annule;) {
        change = false;
        for (int i = 0; i < NB_HONNEURS_COMPTE; ++i) {
          if (annule()) {
            r.Annule = true;
            break;
          }
          int points[NB_HONNEURS_COMPTE];
          // Re-read every time, because a kept value changes r.Ajuste. A candidate therefore
          // always carries the whole sorted set, with PointsPropres on even when the start was a
          // scale.
          PointsDeDepart(r.Ajuste, points);
          candidats.clear();
          for (int v : ValeursHonneur(points, i, pas)) {
            TRegleCompte k = r.Ajuste;
            k.PointsPropres = true;
            std::copy(points, points + NB_HONNEURS_COMPTE, k.Points);
            k.Points[i] = v;
            candidats.push_back(k);
          }
          // essaie is called first so it runs every time; written the other way, || would skip it
          // once change is true.
          change = essaie(false) || change;
          // Honour steps report slot 0.
          progression(0);
        }
      }
      if (r.Annule) break;
    }
    // The slots, over the editor's lists.
    for (int e = 1; e <= NB_PARAMETRES && !r.Annule; ++e) {
      if (annule()) {
        r.Annule = true;
        break;
      }
      candidats.clear();
      for (int i = 0; i < NombreValeurs(e); ++i) {
        if (ValeurEgale(r.Ajuste.Parametres, e, i)) continue;
        TRegleCompte k = r.Ajuste;
        FixeValeur(k.Parametres, e, i);
        candidats.push_back(k);
      }
      // Slots from PREMIER_EMPLACEMENT_FIT reuse the cached hand points; earlier slots recompute
      // them when kept.
      essaie(e >= PREMIER_EMPLACEMENT_FIT);
      progression(e);
    }
    if (r.Annule) break;
    // Relative test as in Ajuste. Example: from 2.0, a gain under 2e-9 ends the search.
    if (avant - r.ObjectifAjuste < 1e-9 * std::fabs(avant)) {
      r.Converge = true;
      break;
    }
  }
  return r;
}

namespace {

// The deals of one fold (0: both) counted, the slice applied.
TDonnesComptees CompteToutes(const std::vector<TDonneReference>& donnes, int pli, const TFiltre& filtre, long* n) {
  std::vector<TDonneReference> gardees;
  std::vector<std::int32_t> numeros;
  for (std::size_t i = 0; i < donnes.size(); ++i) {
    // Deal numbers are 1-based positions in donnes; fold 0 keeps every deal.
    const auto d = static_cast<std::int32_t>(i + 1);
    if (pli != 0 && PliDe(d) != pli) continue;
    gardees.push_back(donnes[i]);
    numeros.push_back(d);
  }
  // The count is taken before the slice is applied.
  if (n) *n = static_cast<long>(gardees.size());
  TDonnesComptees c = CompteDonnes(gardees, numeros);
  FiltreComptees(c, donnes, filtre);
  return c;
}

}  // namespace

TRapportAjustementCompte AjusteEtMesureCompte(const std::vector<TDonneReference>& donnes, const TRegleCompte& depart,
                                              const TOptionsAjustement& options, const TEtapesAjustement& etapes,
                                              const TFiltre& filtre) {
  TRapportAjustementCompte r;
  r.Objectif = options.Objectif;
  r.Lignes = static_cast<long>(donnes.size());
  const TDonnesComptees comptees = CompteToutes(donnes, 1, filtre, &r.Pli1);
  // Fold 2 is every row outside fold 1, whatever the slice keeps.
  r.Pli2 = r.Lignes - r.Pli1;
  if (etapes.ApresComptage) etapes.ApresComptage(r.Lignes);
  r.Resultat = AjusteCompte(comptees, depart, options);
  if (etapes.ApresRecherche) etapes.ApresRecherche();
  // The flag is read again because it may be set after the search has returned.
  const bool annule = r.Resultat.Annule || (options.Annulation && options.Annulation->load());
  if (!annule || etapes.MesureApresAnnulation)
    r.Tenue = MesureTenueCompte(donnes, r.Resultat.Depart, r.Resultat.Ajuste, filtre);
  return r;
}

// --- making it simple -----------------------------------------------------

int ArrondiHonneur(int centiemes, int pas) {
  const int a = centiemes < 0 ? -centiemes : centiemes;
  const int arrondi = (a + pas / 2) / pas * pas;  // an exact half goes away from zero
  return centiemes < 0 ? -arrondi : arrondi;
}

// Tables are trained on fold 1 counts and scored on fold 2 entries, one TSommeDonne per fold-2
// deal for NT. When t2 is undefined, each entry is left empty so that the list keeps its length.
TMesureTenueRapide MesureTenueRapide(const TDonnesComptees& c, const TRegleCompte& regle) {
  TPointsCandidat p;
  PointsMainsCompte(c, regle, p);
  PointsFitsCompte(c, regle, p.PHL, p);
  THistogrammes h;
  RemplitHistogrammes(c, p.PHL, p, 1, h);
  const TPredicteur t2 = TableDe(h.SansAtout);
  const TPredicteur t6 = TableDe(h.Majeures, h.Mineures);
  TMesureTenueRapide m;
  // Fold 2, deal by deal, in the order of the observations.
  for (std::size_t i = 0; i < c.Donnes.size(); ++i) {
    if (PliDe(c.Donnes[i].Numero) != 2) continue;
    TSommeDonne s;
    if (t2.Defini) {
      const double e = c.Donnes[i].LeveesSansAtout - t2.Table[PointsPHL(c, p.PHL, i)];
      s = {e * e, 1};
    }
    m.Sommes[0].push_back(s);
  }
  // −1 matches no deal number, so the first fold-2 fit opens an entry. Fits of one deal must be
  // adjacent, or a deal gets several entries. A deal with no fit gets none.
  std::int32_t derniere = -1;
  for (std::size_t f = 0; f < c.Fits.size(); ++f) {
    const TFitCompte& fit = c.Fits[f];
    if (PliDe(fit.Donne) != 2) continue;
    if (fit.Donne != derniere) {
      m.Sommes[1].push_back({});
      derniere = fit.Donne;
    }
    if (!t6.Defini) continue;
    const double e = fit.Levees - t6.Table[PointsFit(p, f)];
    m.Sommes[1].back().Y += e * e;
    m.Sommes[1].back().N += 1;
  }
  // Each RMSE stays unset when its table is undefined.
  if (t2.Defini) m.Rmse2 = EstimeRacineRapport(m.Sommes[0]).Valeur;
  if (t6.Defini) m.Rmse6 = EstimeRacineRapport(m.Sommes[1]).Valeur;
  return m;
}

std::string NomNiveau(const TNiveauSimplification& n) {
  switch (n.Genre) {
    case GenreNiveau::Quarts: return "quarters";
    case GenreNiveau::Demis: return "halves";
    case GenreNiveau::Entiers: return "whole";
    case GenreNiveau::SansCase: return "slot " + std::to_string(n.Case) + " = 0";
    // GenreNiveau::Ajuste falls to the default, "fitted".
    default: return "fitted";
  }
}

std::string NomNiveau(const TNiveauSimplification& n, Idiome langue) {
  switch (n.Genre) {
    case GenreNiveau::Quarts: return Traduit({.francais = "quarts", .anglais = "quarters"}, langue);
    case GenreNiveau::Demis: return Traduit({.francais = "demis", .anglais = "halves"}, langue);
    case GenreNiveau::Entiers: return Traduit({.francais = "entiers", .anglais = "whole"}, langue);
    case GenreNiveau::SansCase:
      // Only the word is translated; the slot number and " = 0" are not.
      return Traduit({.francais = "case ", .anglais = "slot "}, langue) + std::to_string(n.Case) + " = 0";
    default: return Traduit({.francais = "ajusté", .anglais = "fitted"}, langue);
  }
}

bool AdmisSimplification(const TEstimation& d2, const TEstimation& d6) {
  auto admis = [](const TEstimation& d) {
    // A missing bound never refuses a level.
    if (!d.Bas || !d.Haut) return true;
    // Example: an interval of [0.002, 0.008] is allowed through the tolerance, while [0.005, 0.02]
    // is refused.
    return *d.Bas <= 0 || *d.Haut <= TOLERANCE_SIMPLIFICATION;
  };
  return admis(d2) && admis(d6);
}

namespace {

// The change of `niveau` from the fitted count's measure.
void Mesure(const TDonnesComptees& c, const TMesureTenueRapide& ajuste, TNiveauSimplification& n) {
  const TMesureTenueRapide m = MesureTenueRapide(c, n.Regle);
  n.Rmse2 = m.Rmse2;
  n.Rmse6 = m.Rmse6;
  // The difference is estimated only when both RMSEs exist; otherwise dRmse keeps its default
  // value, and Admis is still computed.
  if (m.Rmse2 && ajuste.Rmse2) n.dRmse2 = EstimeDifferenceRacines(m.Sommes[0], ajuste.Sommes[0]);
  if (m.Rmse6 && ajuste.Rmse6) n.dRmse6 = EstimeDifferenceRacines(m.Sommes[1], ajuste.Sommes[1]);
  n.Admis = AdmisSimplification(n.dRmse2, n.dRmse6);
}

// What a removal costs: the change of the objective's RMSE (undefined: nothing).
double Cout(const TNiveauSimplification& n, ObjectifAjustement o) {
  // An undefined change costs 0. Imps, like LesDeux, uses the mean.
  const double d2 = n.dRmse2.Valeur.value_or(0), d6 = n.dRmse6.Valeur.value_or(0);
  switch (o) {
    case ObjectifAjustement::SansAtout: return d2;
    case ObjectifAjustement::Couleur: return d6;
    default: return (d2 + d6) / 2;
  }
}

}  // namespace

TSimplification SimplifieCompte(const std::vector<TDonneReference>& donnes, const TRegleCompte& ajuste,
                                ObjectifAjustement objectif, const TFiltre& filtre,
                                const std::atomic<bool>* annulation) {
  auto annule = [annulation] { return annulation && annulation->load(); };
  // Fold 0: both folds are counted, because MesureTenueRapide trains on fold 1 and scores fold 2.
  const TDonnesComptees c = CompteToutes(donnes, 0, filtre, nullptr);
  const TMesureTenueRapide reference = MesureTenueRapide(c, ajuste);
  TSimplification s;
  TNiveauSimplification base;
  base.Regle = ajuste;
  // The base level is measured against itself.
  Mesure(c, reference, base);
  s.Niveaux.push_back(base);
  // The roundings, finer to coarser; the simplest one allowed is the base of the slots.
  if (ajuste.PointsPropres) {
    constexpr std::pair<GenreNiveau, int> arrondis[] = {
        {GenreNiveau::Quarts, 25}, {GenreNiveau::Demis, 50}, {GenreNiveau::Entiers, 100}};
    for (const auto& [genre, pas] : arrondis) {
      if (annule()) break;
      TNiveauSimplification n;
      n.Genre = genre;
      n.Regle = ajuste;
      // Each rounding starts from the fitted points, not from the previous level. Retenu moves to
      // the last allowed one, so a coarser allowed rounding wins even after a finer one was
      // refused.
      for (int& p : n.Regle.Points) p = ArrondiHonneur(p, pas);
      Mesure(c, reference, n);
      s.Niveaux.push_back(n);
      if (n.Admis) s.Retenu = s.Niveaux.size() - 1;
    }
  }
  // The slots, the cheapest removal first, while allowed.
  s.Base = s.Retenu;
  // Greedy: each round zeroes one non-zero slot of courant, the cheapest by strict <, so the first
  // wins ties. It stops with no slot left, on cancellation, or after adding the first refused
  // level.
  for (TRegleCompte courant = s.Niveaux[s.Retenu].Regle;;) {
    std::optional<TNiveauSimplification> moinsCher;
    for (int e = 1; e <= NB_PARAMETRES && !annule(); ++e) {
      if (Emplacement(courant.Parametres, e) == 0) continue;
      TNiveauSimplification n;
      n.Genre = GenreNiveau::SansCase;
      n.Case = e;
      n.Regle = courant;
      Emplacement(n.Regle.Parametres, e) = 0;
      Mesure(c, reference, n);
      if (!moinsCher || Cout(n, objectif) < Cout(*moinsCher, objectif)) moinsCher = n;
    }
    // A cancellation during the scan drops the partial round unshown.
    if (!moinsCher || annule()) break;
    s.Niveaux.push_back(*moinsCher);
    if (!moinsCher->Admis) break;
    s.Retenu = s.Niveaux.size() - 1;
    courant = moinsCher->Regle;
  }
  // Only the kept level has Retenu set.
  s.Niveaux[s.Retenu].Retenu = true;
  return s;
}

std::string TexteHonneurs(const TRegleCompte& r) {
  // Any scale other than 'M' prints as "Z".
  if (!r.PointsPropres) return r.Parametres.Honneurs == 'M' ? "M" : "Z";
  std::string t;
  for (int i = 0; i < NB_HONNEURS_COMPTE; ++i) t += (i ? " " : "") + EcritCentiemes(r.Points[i]);
  return t;
}

std::string TexteCases(const TRegleCompte& r) {
  std::string t;
  for (int e = 1; e <= NB_PARAMETRES; ++e) {
    const float v = Emplacement(r.Parametres, e);
    if (v == 0) continue;
    t += (t.empty() ? "" : " ") + std::to_string(e) + "=" +
         EcritCentiemes(static_cast<int>(std::lround(static_cast<double>(v) * 100.0)));
  }
  return t;
}

namespace {

using V = TValeurColonne;
// An unset value becomes an empty cell.
V Reel(const std::optional<double>& x) { return x ? V(*x) : V(); }
V Oui(bool b) { return V(std::string(b ? "yes" : "no")); }

// Columns in report order; the level column uses the English NomNiveau.
constexpr TColonne<TNiveauSimplification> NIVEAUX[] = {
    {"level", {.francais = "Niveau", .anglais = "Level"}, 0,
     {.francais = "Le compte ajusté, ses points d'honneurs arrondis au quart, au demi, au point, puis une case mise à 0.",
      .anglais = "The fitted count, its honour points rounded to quarters, halves, whole points, then a slot set to 0."},
     [](const TNiveauSimplification& n) { return V(NomNiveau(n)); }},
    {"honours", {.francais = "Honneurs A R D V 10", .anglais = "Honours A K Q J T"}, 0,
     {.francais = "Les points de l'as, du roi, de la dame, du valet et du dix.",
      .anglais = "The points of the ace, king, queen, jack and ten."},
     [](const TNiveauSimplification& n) { return V(TexteHonneurs(n.Regle)); }},
    {"slots", {.francais = "Cases", .anglais = "Slots"}, 0,
     {.francais = "Les cases qui ne valent pas 0 (numéro=valeur).", .anglais = "The slots that are not 0 (number=value)."},
     [](const TNiveauSimplification& n) { return V(TexteCases(n.Regle)); }},
    {"rmse_2", {.francais = "REQM k = 2", .anglais = "RMSE k = 2"}, 4,
     {.francais = "REQM sur le pli 2 (donnes paires) du prédicteur par table du pli 1, sans-atout (PHL).",
      .anglais = "RMSE on fold 2 (even deals) of fold 1's table predictor, no-trump (PHL)."},
     [](const TNiveauSimplification& n) { return Reel(n.Rmse2); }},
    {"d_rmse_2", {.francais = "Écart k = 2", .anglais = "Change k = 2"}, 4,
     {.francais = "Ce niveau moins le compte ajusté : positif, il prédit moins bien.",
      .anglais = "This level minus the fitted count: positive, it predicts worse."},
     [](const TNiveauSimplification& n) { return Reel(n.dRmse2.Valeur); }},
    {"d_rmse_2_lo", {.francais = "Bas 95 %", .anglais = "95 % low"}, 4,
     {.francais = "Bas de l'intervalle à 95 % de l'écart (donnes appariées).",
      .anglais = "Low end of the change's 95 % interval (paired deals)."},
     [](const TNiveauSimplification& n) { return Reel(n.dRmse2.Bas); }},
    {"d_rmse_2_hi", {.francais = "Haut 95 %", .anglais = "95 % high"}, 4,
     {.francais = "Haut de l'intervalle à 95 % de l'écart (donnes appariées).",
      .anglais = "High end of the change's 95 % interval (paired deals)."},
     [](const TNiveauSimplification& n) { return Reel(n.dRmse2.Haut); }},
    {"rmse_6", {.francais = "REQM k = 6", .anglais = "RMSE k = 6"}, 4,
     {.francais = "REQM sur le pli 2 du prédicteur par table du pli 1, face à un fit (PS_Total).",
      .anglais = "RMSE on fold 2 of fold 1's table predictor, facing a fit (PS_Total)."},
     [](const TNiveauSimplification& n) { return Reel(n.Rmse6); }},
    {"d_rmse_6", {.francais = "Écart k = 6", .anglais = "Change k = 6"}, 4,
     {.francais = "Ce niveau moins le compte ajusté : positif, il prédit moins bien.",
      .anglais = "This level minus the fitted count: positive, it predicts worse."},
     [](const TNiveauSimplification& n) { return Reel(n.dRmse6.Valeur); }},
    {"d_rmse_6_lo", {.francais = "Bas 95 %", .anglais = "95 % low"}, 4,
     {.francais = "Bas de l'intervalle à 95 % de l'écart (donnes appariées).",
      .anglais = "Low end of the change's 95 % interval (paired deals)."},
     [](const TNiveauSimplification& n) { return Reel(n.dRmse6.Bas); }},
    {"d_rmse_6_hi", {.francais = "Haut 95 %", .anglais = "95 % high"}, 4,
     {.francais = "Haut de l'intervalle à 95 % de l'écart (donnes appariées).",
      .anglais = "High end of the change's 95 % interval (paired deals)."},
     [](const TNiveauSimplification& n) { return Reel(n.dRmse6.Haut); }},
    {"allowed", {.francais = "Admis", .anglais = "Allowed"}, 0,
     {.francais = "Pour k = 2 et k = 6, l'intervalle de l'écart contient 0 ou ne dépasse pas 0,01 levée.",
      .anglais = "For k = 2 and k = 6, the change's interval holds 0 or stays at or below 0.01 trick."},
     [](const TNiveauSimplification& n) { return Oui(n.Admis); }},
    {"kept", {.francais = "Retenu", .anglais = "Kept"}, 0,
     {.francais = "Le compte le plus simple admis : celui qu'on écrit.",
      .anglais = "The simplest count allowed: the one written."},
     [](const TNiveauSimplification& n) { return Oui(n.Retenu); }},
};

}  // namespace

TDescription<TNiveauSimplification> DescriptionSimplification() { return NIVEAUX; }

}  // namespace korvalo
