#pragma once
// The whole fit, as korvalo-cli and the window run it: the deals split into
// folds (odd numbers fold 1, even fold 2), fold 1 counted, the search on it,
// then the start and the fitted values measured on fold 2.

#include <functional>
#include <optional>
#include <vector>

#include "Ajustement.h"
#include "Enregistrements.h"
#include "LigneReference.h"
#include "Tenue.h"

namespace korvalo {

struct TRapportAjustement {
  char Systeme = 'B';  // 'A' or 'B'
  ObjectifAjustement Objectif = ObjectifAjustement::LesDeux;
  long Lignes = 0, Pli1 = 0, Pli2 = 0;  // deals used, and in each fold
  TResultatAjustement Resultat;
  std::optional<TTenue> Tenue;  // none when the search was cancelled and MesureApresAnnulation is false
};

// What the front end does between the steps.
struct TEtapesAjustement {
  std::function<void(long donnes)> ApresComptage;  // before the search
  std::function<void()> ApresRecherche;            // before the held-out measure
  bool MesureApresAnnulation = true;
};

// donnes[d - 1] is deal d; lettre 'A' or 'B'; options.Objectif is the one
// reported. The search and the measure see the filter's slice only, with the
// tricks of its rule.
TRapportAjustement AjusteEtMesure(const std::vector<TDonneReference>& donnes, char lettre,
                                  const TParametresSysteme& depart, const TOptionsAjustement& options,
                                  const TEtapesAjustement& etapes = {}, const TFiltre& filtre = {});

// One row of the held-out measures: the start's and the fitted values'
// figure on fold 2, and the change (with its 95 % interval for the RMSEs).
struct TLigneTenue {
  std::string Mesure;  // "rmse_2", "rmse_6", then "v_imps 3NT/1NT" ... (NomQuestion)
  std::optional<double> Depart, Ajuste;
  TEstimation Ecart;
};
std::vector<TLigneTenue> LignesTenue(const TTenue& t);
TDescription<TLigneTenue> DescriptionTenue();

// One row of the window's parameter table: the honour scale, an honour or a
// slot, with its start and fitted values as the editor shows them.
struct TLigneParametre {
  std::string Parametre, Depart, Ajuste;
};
TDescription<TLigneParametre> DescriptionParametres();

}  // namespace korvalo
