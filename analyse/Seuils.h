#pragma once
// Decision value: bid the higher contract H rather than the lower L when the
// points reach X, valued in IMPs and total points against the double-dummy
// tricks, with the best threshold X* fitted on one fold and applied to the
// other.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "Observations.h"
#include "Statistiques.h"

namespace korvalo {

inline constexpr int SEUIL_MAX = 51;  // X = 51: never bid H
inline constexpr int NB_QUESTIONS = 7;

struct TQuestion {
  const char* Nom;  // as in the reports: "3NT/1NT" ...
  bool SansAtout;   // NT family (variants 1 and 2) or fit family (variant 6)
  unsigned Couleurs;  // fit family: bit c for trump suit c allowed
  int Bas[5];       // L by trump suit (index 0 for NT)
  int Haut;         // H
};
// 3NT/1NT, 6NT/3NT, 7NT/6NT, 4M/2M, 5m/3m, 6/game, 7/6.
extern const TQuestion Questions[NB_QUESTIONS];
// The variants a question is asked on: {1, 2} or {6}.
std::vector<int> VariantesDe(int question);

// g = score(H, t) - score(L, t) of one observation, and its IMPs.
struct TGain {
  int Points = 0;
  int Imp = 0;
};
TGain GainDe(int question, int couleur, int levees, bool vulnerable);

struct TLigneSeuil {
  char Systeme = 'F';
  TNomCompte Compte;  // a count's stem and names (empty Cle for a system)
  bool Vulnerable = false;
  int Question = 0;  // index into Questions
  int Variante = 1;
  long n = 0;
  std::optional<int> XEtoile;  // on all observations, IMPs
  std::optional<double> V;     // V(X*) in IMPs per observation
  std::optional<int> XEtoilePlis[3];  // [1], [2]: best threshold of each fold
  TEstimation Vcf;                    // cross-fitted value, IMPs
  std::optional<double> Vmax, Efficacite, Precision, Rappel;
  std::optional<int> XEtoileTpp;  // the same in total points
  std::optional<double> VTpp;
  // V(X) for X = 0..51 on all observations (defined when n > 0).
  std::array<double, SEUIL_MAX + 1> CourbeImp{}, CourbeTpp{};
};

struct TPaireSeuil {
  char SystemeA = 'F', SystemeB = 'A';
  TNomCompte CompteA, CompteB;
  bool Vulnerable = false;
  int Question = 0;
  int Variante = 1;
  TEstimation Difference;  // V_cf(A) - V_cf(B)
  std::string Verdict;     // higher is better
};

struct TTableauSeuils {
  std::vector<TLigneSeuil> Lignes;  // system (order given), vulnerability, question, variant
  std::vector<TPaireSeuil> Paires;  // pair (F A B Z K C), vulnerability, question, variant
};

// Every question for the systems of `lettres` at the vulnerabilities asked
// (false = none, true = vulnerable).
TTableauSeuils CalculeSeuils(const std::vector<TObservation>& obs, const std::string& lettres,
                             const std::vector<bool>& vulnerabilites, const std::vector<TNomCompte>& comptes = {});

// One question for one system, variant and vulnerability (the fitter's V(X*)).
TLigneSeuil CalculeSeuil(const std::vector<TObservation>& obs, int systeme, int question, int variante,
                         bool vulnerable);

}  // namespace korvalo
