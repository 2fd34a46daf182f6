#pragma once
// The answer of each view of the analysis window in one sentence of plain
// words, computed from the numbers it shows, in the language handed in.
// Systems that give identical points on these observations are named
// together: they are one answer, not a tie to break.

#include <string>
#include <vector>

#include "Bilingue.h"
#include "Courbes.h"
#include "Precision.h"
#include "Seuils.h"

namespace korvalo {

// A number with `decimales` decimals and the language's decimal separator.
std::string NombreEnMots(double x, int decimales, Idiome langue);
// "A", "A and B", "A, B and C" (French "et").
std::string Enumeration(const std::vector<std::string>& noms, Idiome langue);
// The full name of system 1..6 (SEF, Personnel A, ..., Charles-Gigault).
std::string NomSysteme(int systeme);

// The name of column 1..NB_COLONNES: a system's full name, or count i's
// (comptes[i], column NB_SYSTEMES + 1 + i) in `langue`.
std::string NomDeColonne(int colonne, const std::vector<TNomCompte>& comptes, Idiome langue);

// The systems and counts of the rows of one variant, grouped: a group holds the
// systems whose paired RMSE difference is exactly 0 with the interval
// [0, 0] (identical points on every observation), in increasing RMSE.
struct TGroupe {
  std::vector<int> Systemes;  // columns: systems 1..6, then the counts (NumeroColonne)
  double Valeur = 0;          // RMSE (scoreboard) or V_cf (thresholds)
};
std::vector<TGroupe> GroupesPrecision(const TTableauPrecision& p, int k);

// The scoreboard of variant k: which count predicts best, by how much, and
// whether beyond chance.
std::string ReponseClassement(const TTableauPrecision& p, int k, Idiome langue);

// Question q, variant k, a vulnerability, in IMPs or in total points: from
// how many points to bid the higher contract, what it earns per deal and
// which share of what knowing the tricks would earn.
std::string ReponseSeuils(const TTableauSeuils& s, int q, int k, bool vulnerable, bool imps, Idiome langue);
// The systems with the best cross-fitted value of that choice, grouped as
// above (identical thresholds and values).
std::vector<int> MeilleursSeuils(const TTableauSeuils& s, int q, int k, bool vulnerable, bool imps);

// Tricks by points: from how many points each system or count (columns, as
// in TGroupe; counts named by `comptes`) makes at least `levees` tricks half
// the time or more (point totals with 30 observations at least).
std::string ReponseCourbes(const std::vector<TObservation>& obs, const std::vector<int>& systemes, int k,
                           int levees, Idiome langue, const std::vector<TNomCompte>& comptes = {});

// The Deals view: how far the listed observations are off, the worst named
// (a column, as above).
std::string ReponseDonnes(const std::vector<TGrandeErreur>& erreurs, int systeme, Idiome langue,
                          const std::vector<TNomCompte>& comptes = {});

// The Fit view: what the fitted values change on the deals the fit never
// saw, at no-trump (k = 2) and in suit contracts (k = 6).
std::string ReponseAjustement(char lettre, const TEstimation& dRmse2, const TEstimation& dRmse6, Idiome langue);
// The same for a count fitted, named `nom`.
std::string ReponseAjustement(const std::string& nom, const TEstimation& dRmse2, const TEstimation& dRmse6,
                              Idiome langue);

}  // namespace korvalo
