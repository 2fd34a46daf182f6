#pragma once
// Make rates: at each point total, the share of observations where a contract
// makes (tricks >= level + 6), with a Wilson 95 % interval over observations.

#include <optional>
#include <string>
#include <vector>

#include "Observations.h"
#include "Statistiques.h"

namespace korvalo {

struct TContrat {
  std::string Nom;     // as asked: "3NT", "4M", "5m", "6", "7" ...
  int Niveau = 3;
  bool SansAtout = true;  // NT observations (variants 1, 2) or fits (variant 6)
  unsigned Couleurs = 1;  // trump suits allowed, bit c for suit c (bit 0: NT)
};

// 1NT, 3NT, 6NT, 7NT, 4M (major fits), 5m (minor fits), 6, 7 (every fit).
std::optional<TContrat> ContratDe(const std::string& nom);

// The Wilson score interval for `faites` successes out of n; undefined for n = 0.
TEstimation Wilson(long faites, long n);

struct TLigneReussite {
  char Systeme = 0;  // 0 for the rows by high-card points; a count's code 'a' ...
  TNomCompte Compte; // the count's stem and names (empty Cle for a system)
  int Variante = 1;
  int Points = 0;
  long n = 0, Faites = 0;
  TEstimation Part;
};

struct TTableauReussites {
  TContrat Contrat;
  RegleDeclarant Regle = RegleDeclarant::Fixe;
  bool ParHcp = false;
  std::vector<TLigneReussite> Lignes;  // system in the order given, variant, points rising; totals with observations
};

// Per system of `lettres` and variant of the contract (1 and 2, or 6), or
// with `parHcp` one set by the side's HCP (variant 1 or 6). Counts (codes
// 'a' + i in lettres) are named by comptes[i]; one without NT observations
// has no rows for an NT contract.
TTableauReussites CalculeReussites(const std::vector<TObservation>& obs, const std::string& lettres,
                                   const TContrat& contrat, RegleDeclarant regle, bool parHcp,
                                   const std::vector<TNomCompte>& comptes = {});

}  // namespace korvalo
