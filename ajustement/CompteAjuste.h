#pragma once
// The count file that a fit of a count writes, for korvalo-cli and the
// window alike: where it may go, its names and its source line.

#include <optional>
#include <string>

#include "AjustementCompte.h"
#include "FichierCompte.h"
#include "Observations.h"

namespace korvalo {

// Why a fitted count may not go to a path, in the order the checks are made.
enum class RefusSortieCompte {
  Aucun,
  Extension,  // the name does not end in .compte
  Radical,    // the stem is not a count's key
  Dossier,    // the folder does not exist (Detail)
  Livre,      // a shipped count's stem, or the shipped folder (Detail: the stem)
  Existe,     // a file is there
  NomPris,    // its names fell back to the stem, which a system or a count already has (Detail: who)
};

struct TSortieCompte {
  std::string Chemin, Cle, Nom, Name;
  RefusSortieCompte Refus = RefusSortieCompte::Aucun;
  std::string Detail;
};

// The names of a fitted count: the start's with " ajusté" / " fitted" (or
// " simplifié" / " simplified"), cut at 24 characters.
void NomsCompteAjuste(const TCompte& depart, bool simplifie, std::string& nom, std::string& name);

// Checks `chemin` for the count fitted from `depart` and gives its names:
// the fitted names when free among the systems and `bibliotheque`'s counts,
// else the stem. `dossierLivre`: the shipped counts' folder. With
// `remplace`, a file already there is no refusal (the user said so).
TSortieCompte PrepareSortieCompte(const std::string& chemin, const TCompte& depart, bool simplifie,
                                  const TBibliothequeComptes& bibliotheque, const std::string& dossierLivre,
                                  bool remplace = false);

// The count a fit gives: the simplest level kept when simplified, else the
// fitted count, keyed by the start's stem with the fitted names, and a
// source line naming the start, the deals' SHA-256, the fold, the objective,
// the slice and declarer rule when not the default, and the levels kept.
TCompte CompteAjuste(const TCompte& depart, const TRapportAjustementCompte& rapport,
                     const std::optional<TSimplification>& simplification, const TIdentiteReference& identite,
                     const TFiltre& filtre);

}  // namespace korvalo
