#pragma once
// Fitting a count to the deals: its five honour points, coarse to fine, and
// its slots over the editor's lists, on fold 1 with the fitter's objectives;
// then making the fitted count simpler (rounder honour points, fewer slots)
// while its held-out error allows it. The points come from the fitter's fast
// path (Comptage.h) with the count's rules: the engine's count evaluation to
// the bit.

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Ajustement.h"
#include "ChaineAjustement.h"
#include "Compte.h"
#include "Enregistrements.h"
#include "Comptage.h"
#include "Statistiques.h"
#include "Tenue.h"

namespace korvalo {

// A count's points on counted deals: PHo in hundredths (the honour points),
// PHL and the fits' PHS as the engine's count evaluation gives them.
void PointsMainsCompte(const TDonnesComptees& c, const TRegleCompte& regle, TPointsCandidat& sortie);
void PointsFitsCompte(const TDonnesComptees& c, const TRegleCompte& regle, const std::vector<std::int32_t>& PHL,
                      TPointsCandidat& sortie);

// The honour points the search starts from: the count's own, or the scale's
// five values (M: 4 3 2 1 0, which gives the same points; Z: 4.5 3 1.5 0.5 0),
// put in order (ace >= king >= queen >= jack >= ten) when they are not.
void PointsDeDepart(const TRegleCompte& regle, int points[NB_HONNEURS_COMPTE]);

// The steps of the honour search, in hundredths: every multiple of 0.5 the
// order allows, then 0.1 and 0.05 around the best.
struct TPasHonneurs {
  int Pas = 50;
  int Portee = 0;  // 0: the whole range; otherwise up to this far from the current value
};
inline constexpr TPasHonneurs PAS_HONNEURS[] = {{50, 0}, {10, 40}, {5, 5}};
// The values honour i (0 ace .. 4 ten) may take at a step, in increasing
// order, without its current value: within 0..10 and between its neighbours
// (ace >= king >= queen >= jack >= ten >= 0).
std::vector<int> ValeursHonneur(const int points[NB_HONNEURS_COMPTE], int i, TPasHonneurs pas);

struct TResultatAjustementCompte {
  TRegleCompte Depart, Ajuste;
  double ObjectifDepart = 0, ObjectifAjuste = 0;
  int Passes = 0;
  bool Converge = false;
  bool Annule = false;
  long Evaluations = 0;
};

// The search on the deals of fold 1 of `comptees`. Each pass takes the
// honour points through the steps of PAS_HONNEURS (at each step, honour by
// honour from the ace, again until a round changes nothing), then every
// value of slots 1..25 in turn, keeping a value only when strictly better;
// passes end as the fitter's do. A parametric count only.
TResultatAjustementCompte AjusteCompte(const TDonnesComptees& comptees, const TRegleCompte& depart,
                                       const TOptionsAjustement& options);

// The whole fit of a count: fold 1 counted and searched, then the start and
// the fitted count measured on fold 2 (the engine's count evaluation).
struct TRapportAjustementCompte {
  ObjectifAjustement Objectif = ObjectifAjustement::LesDeux;
  long Lignes = 0, Pli1 = 0, Pli2 = 0;
  TResultatAjustementCompte Resultat;
  std::optional<TTenue> Tenue;
};
TRapportAjustementCompte AjusteEtMesureCompte(const std::vector<TDonneReference>& donnes, const TRegleCompte& depart,
                                              const TOptionsAjustement& options,
                                              const TEtapesAjustement& etapes = {}, const TFiltre& filtre = {});

// --- making it simple -----------------------------------------------------

// Honour points rounded to a multiple of `pas` hundredths, ties away from zero.
int ArrondiHonneur(int centiemes, int pas);

// The held-out RMSEs of a count (table predictor of fold 1 applied to fold 2)
// on deals counted in both folds, with the per-deal sums of fold 2.
struct TMesureTenueRapide {
  std::optional<double> Rmse2, Rmse6;
  std::vector<TSommeDonne> Sommes[2];  // k = 2, k = 6
};
TMesureTenueRapide MesureTenueRapide(const TDonnesComptees& toutes, const TRegleCompte& regle);

// A level of simplicity: the count, its held-out RMSEs and the paired change
// from the fitted count.
enum class GenreNiveau { Ajuste, Quarts, Demis, Entiers, SansCase };
struct TNiveauSimplification {
  GenreNiveau Genre = GenreNiveau::Ajuste;
  int Case = 0;  // SansCase: the slot set to 0 at this level
  TRegleCompte Regle;
  std::optional<double> Rmse2, Rmse6;
  TEstimation dRmse2, dRmse6;  // this level minus the fitted count
  bool Admis = false;          // the change is allowed (see AdmisSimplification)
  bool Retenu = false;         // the simplest count allowed
};
// "fitted", "quarters", "halves", "whole", "slot k = 0".
std::string NomNiveau(const TNiveauSimplification& n);
// The same in words of `langue` (the text report and the window).
std::string NomNiveau(const TNiveauSimplification& n, Idiome langue);
// A count's honour points as a count file writes them ("4 3 2 1 0.5", or "M", "Z"),
// and its slots other than 0 ("12=3 13=2", empty when none).
std::string TexteHonneurs(const TRegleCompte& r);
std::string TexteCases(const TRegleCompte& r);

// A change is allowed when, for k = 2 and k = 6, its 95 % interval contains 0
// or its high end is at most 0.01 trick (a simpler count that predicts
// better is allowed too); an undefined change does not stop it.
inline constexpr double TOLERANCE_SIMPLIFICATION = 0.01;
bool AdmisSimplification(const TEstimation& d2, const TEstimation& d6);

struct TSimplification {
  std::vector<TNiveauSimplification> Niveaux;  // the fitted count, the three roundings, then the slots set to 0
  std::size_t Retenu = 0;                      // the simplest count allowed
  std::size_t Base = 0;                        // the level the slots started from
};

// From the fitted count: its honour points rounded to quarters, halves and
// whole points (no rounding when they are a scale); then, from the simplest
// rounding allowed (or the fitted count), its slots set to 0 one at a time,
// the one whose removal raises the objective's RMSE least first (k = 2 for
// `nt`, k = 6 for `suit`, their mean otherwise), while the change stays
// allowed. The last level shown is the first one refused, if any.
// `annulation` true stops it after the level in progress (what it gives then is half done).
TSimplification SimplifieCompte(const std::vector<TDonneReference>& donnes, const TRegleCompte& ajuste,
                                ObjectifAjustement objectif, const TFiltre& filtre = {},
                                const std::atomic<bool>* annulation = nullptr);

// The levels' table (CSV, JSON, text and the window).
TDescription<TNiveauSimplification> DescriptionSimplification();

}  // namespace korvalo
