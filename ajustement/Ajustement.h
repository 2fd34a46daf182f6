#pragma once
// Fitting Personnel A or B to the deals: coordinate descent over the values
// of the editor's choosers (and the honour scale), training on fold 1 (odd
// deals) only. The state is explicit: the counted deals and the start go in,
// the result comes out; progress goes to a callback and a flag cancels, so
// that a window can run it on a worker thread.

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Comptage.h"
#include "Parametres.h"
#include "Precision.h"

namespace korvalo {

enum class ObjectifAjustement {
  SansAtout,  // "nt": MSE of the table predictor, k = 2
  Couleur,    // "suit": the same, k = 6
  LesDeux,    // "both": the mean of the two
  Imps,       // "imps": minus the summed V(X*) of 3NT/1NT, 4M/2M, 5m/3m, not vulnerable
};

// "nt", "suit", "both", "imps"; nullopt for anything else.
std::optional<ObjectifAjustement> ObjectifDeNom(const std::string& nom);
const char* NomObjectif(ObjectifAjustement o);

// The search space. Slot 0 is the honour scale ('M', 'Z'); slots 1..25 take
// the values of their chooser in the parameter editor, in list order.
int NombreValeurs(int emplacement);
void FixeValeur(TParametresSysteme& P, int emplacement, int indice);
// Whether P's slot holds value `indice` of its list.
bool ValeurEgale(const TParametresSysteme& P, int emplacement, int indice);

// The three decision questions of the objective `imps`: 3NT/1NT (k = 2),
// 4M/2M and 5m/3m (k = 6), as indexes of the analysis library's Questions.
inline constexpr int NB_QUESTIONS_AJUSTEMENT = 3;
inline constexpr int QUESTIONS_AJUSTEMENT[NB_QUESTIONS_AJUSTEMENT] = {0, 3, 4};
// Its name in the reports ("3NT/1NT", ...).
const char* NomQuestion(int q);

// Observation counts of one fold by points and tricks: NT (k = 2), and the
// fits (k = 6) of major and minor suits.
struct THistogrammes {
  std::int64_t SansAtout[51][14] = {};
  std::int64_t Majeures[51][14] = {};
  std::int64_t Mineures[51][14] = {};
};

// The counts of a candidate's observations in fold `pli` (1 odd deals, 2
// even): its hands' PHL, and its fits' points in p.
void RemplitHistogrammes(const TDonnesComptees& c, const std::vector<std::int32_t>& PHL, const TPointsCandidat& p,
                         int pli, THistogrammes& h);

// The analysis library's table predictor on one fold's counts (summed over
// the rows given): mean tricks at S with 30+ observations, otherwise the
// least-squares line.
TPredicteur TableDe(const std::int64_t (*h)[14], const std::int64_t (*h2)[14] = nullptr);

// Mean squared error of a table on counts (0 when there is no observation).
double EqmSur(const TPredicteur& t, const std::int64_t (*h)[14], const std::int64_t (*h2)[14] = nullptr);

// IMPs won by bidding the higher contract of question q (0..2) with t tricks,
// not vulnerable (a major suit for 4M/2M, a minor for 5m/3m).
int GainImps(int q, int t);
// The best threshold X* (0..51, ties to the smallest) of question q on counts,
// and V(X) of any threshold, in IMPs per observation.
int MeilleurSeuil(const THistogrammes& h, int q);
double ValeurSeuil(const THistogrammes& h, int q, int X);

// The training figures of a candidate (fold 1).
struct TMesuresEntrainement {
  double Eqm2 = 0, Eqm6 = 0;
  double V[NB_QUESTIONS_AJUSTEMENT] = {};
};
TMesuresEntrainement MesuresEntrainement(const THistogrammes& pli1);
// Lower is better.
double ValeurObjectif(ObjectifAjustement o, const TMesuresEntrainement& m);

struct TProgressionAjustement {
  int Passe = 0;          // 1..
  int Emplacement = 0;    // slot just tried, 0 the scale
  double Objectif = 0;    // best so far
  long Evaluations = 0;   // candidates evaluated so far
};

struct TOptionsAjustement {
  ObjectifAjustement Objectif = ObjectifAjustement::LesDeux;
  int PassesMax = 10;
  int Fils = 1;  // worker threads for the candidates of a slot
  std::function<void(const TProgressionAjustement&)> Progression;  // after every slot
  const std::atomic<bool>* Annulation = nullptr;  // checked before every slot
};

struct TResultatAjustement {
  TParametresSysteme Depart, Ajustes;
  double ObjectifDepart = 0, ObjectifAjuste = 0;
  int Passes = 0;           // passes begun
  bool Converge = false;    // the last pass improved by less than 1e-9 relative
  bool Annule = false;      // stopped by the flag, Ajustes the best so far
  long Evaluations = 0;
};

// The search on the deals of fold 1 of `comptees` (deals of fold 2 there are
// ignored). Deterministic: each pass tries every value of every slot in turn
// and keeps the slot's best value only when it is strictly better.
TResultatAjustement Ajuste(const TDonnesComptees& comptees, const TParametresSysteme& depart,
                           const TOptionsAjustement& options);

}  // namespace korvalo
