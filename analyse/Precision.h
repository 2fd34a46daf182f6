#pragma once
// The accuracy scoreboard: how well each system's points predict tricks,
// variant by variant, with two-fold cross-fitting (fold 1 odd deals, fold 2
// even) and 95 % intervals over deals.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Observations.h"
#include "Statistiques.h"
#include "Simulation.h"

namespace korvalo {

inline constexpr int MIN_OBSERVATIONS_TABLE = 30;

// Tricks from points fitted on one fold: the linear fit a + b·S, and the
// table m(S) (mean tricks at S when at least 30 observations, else a + b·S).
struct TPredicteur {
  bool Defini = false;  // false when the fold has no observation
  double a = 0, b = 0;
  std::array<double, POINTS_MAX + 1> Table{};
};

// The predictor of a fold from its integer sums by points total: compte[S]
// observations at S making sommeT[S] tricks in all. Exact, whatever the
// order of the observations: the scoreboard and the fitter use this one.
TPredicteur PredicteurDeSommes(const std::int64_t (&compte)[POINTS_MAX + 1],
                               const std::int64_t (&sommeT)[POINTS_MAX + 1]);

// Fits the predictor of system `systeme` (1..6) on the observations of
// variant k in fold `pli` (1 or 2; 0 for both folds).
TPredicteur AjustePredicteur(const std::vector<TObservation>& obs, int systeme, int k, int pli);

// Mean squared error on fold 2 of the table predictor fitted on fold 1
// (nullopt when either fold is empty): the fitter's criterion.
std::optional<double> EqmPli1SurPli2(const std::vector<TObservation>& obs, int systeme, int k);

// One row of the scoreboard.
struct TLignePrecision {
  char Systeme = 'F';   // a system's letter, or a count's code ('a' ...)
  TNomCompte Compte;    // the count's stem and names (empty Cle for a system)
  int Variante = 1;
  long n = 0;           // observations
  long Predites = 0;    // observations with a prediction
  std::optional<double> b, Biais, R2;
  TEstimation Rmse, Mae, r, Exact, Within1;
  // Noise floor and explained share, when a matching floor set is known.
  std::optional<double> Plancher, Explique;
  std::optional<double> Rmse0;  // RMSE of the cross-fitted constant predictor
};

// The paired RMSE difference of two systems on one variant.
struct TPairePrecision {
  char SystemeA = 'F', SystemeB = 'A';
  TNomCompte CompteA, CompteB;
  int Variante = 1;
  TEstimation Difference;  // RMSE(A) - RMSE(B)
  std::string Verdict;     // "better", "worse", "none" (empty when undefined)
};

struct TTableauPrecision {
  std::vector<TLignePrecision> Lignes;  // system in the order given, then variant 1..6
  std::vector<TPairePrecision> Paires;  // pairs in the order F A B Z K C, then variant
};

// Verdict of a difference where lower is better (`plusPetitMieux`) or higher.
std::string Verdict(const TEstimation& d, bool plusPetitMieux);

// Systems of `lettres` in the order F A B Z K C, then its counts in the order given.
std::string OrdreCanonique(const std::string& lettres);
// The letters of `lettres` that have observations of variant k: a count
// without NT observations (comptes[i].SansAtout false) has none for k = 1, 2.
std::string LettresDeVariante(const std::string& lettres, int k, const std::vector<TNomCompte>& comptes);
// The names of the system or count of letter c (empty for a system).
TNomCompte NomCompteDe(char c, const std::vector<TNomCompte>& comptes);

// The scoreboard of the systems of `lettres` (scored in the pass).
// Counts (codes 'a' + i in lettres) are named by comptes[i].
TTableauPrecision CalculePrecision(const std::vector<TObservation>& obs, const std::string& lettres,
                                   const std::vector<TNomCompte>& comptes = {});

// Mean and standard deviation of tricks for each point total (the chart of
// tricks by points), variant k, system 1..6.
struct TPointsLevees {
  int Points = 0;
  long n = 0;
  double Moyenne = 0, Ecart = 0;  // Ecart: sample standard deviation (0 when n < 2)
};
std::vector<TPointsLevees> LeveesParPoints(const std::vector<TObservation>& obs, int systeme, int k);

// The observations with the largest cross-fitted errors |t - prediction|.
struct TGrandeErreur {
  TObservation Observation;
  double Prediction = 0, Erreur = 0;
};
std::vector<TGrandeErreur> PlusGrandesErreurs(const std::vector<TObservation>& obs, int systeme, int k,
                                              std::size_t combien = 50);

}  // namespace korvalo
