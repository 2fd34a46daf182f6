#pragma once
// The Fit view of the analysis window: Personnel A or B, or a count, fitted
// on the deals of the last analysis run (fold 1), on a worker thread with
// progress and Cancel; the start beside the fitted values, and what each
// delivers on the deals the fit never saw (fold 2). "Apply" hands a system's
// fitted values over as unsaved edits of the editor's grid; a count is made
// simpler on request and saved as a count file in Comptes/.

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QWidget>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AjustementCompte.h"
#include "ChaineAjustement.h"
#include "FichierCompte.h"
#include "LigneReference.h"
#include "Parametres.h"
#include "ElementsAnalyse.h"
#include "TravailAnalyse.h"

namespace korvalo {

// What a fit gave: a system's report, or a count's with its simpler levels
// and the count file that "Save as count" writes.
struct TIssueAjustement {
  std::optional<TRapportAjustement> Systeme;
  std::optional<TRapportAjustementCompte> Compte;
  TCompte Depart;                                 // the count fitted
  std::optional<TSimplification> Simplification;  // asked with "Simplify"
  TCompte Resultat;                               // keyed by the start's stem until saved
};

class TVueAjustement : public QWidget {
 public:
  explicit TVueAjustement(QWidget* parent = nullptr);
  ~TVueAjustement() override;

  // Every text in `langue`, the analysis window's.
  void FaitLangue(Idiome langue);
  // The deals of the last complete run (deal d at index d - 1); null: none.
  // The fit sees the slice of `filtre` only, with the tricks of its rule;
  // `identite` names the deals in a saved count's source line.
  void MontreDonnes(std::shared_ptr<const std::vector<TDonneReference>> donnes, const TFiltre& filtre = {},
                    const TIdentiteReference& identite = {});
  // The counts offered beside Personnel A and B (those with something to
  // fit), and the data folder whose Comptes/ "Save as count" writes to.
  void MontreComptes(const TBibliothequeComptes& bibliotheque, const std::string& dossierDonnees);
  // The same, read from the shipped folder and `dossierDonnees`'s Comptes/.
  void LitComptes(const std::string& dossierDonnees);
  void Lance();
  void Annule();
  // Waits for the worker (tests, closing).
  void Attend();
  bool EnCours() const { return execution_.EnCours(); }
  bool AUnResultat() const { return issue_ != nullptr; }
  const TIssueAjustement* Issue() const { return issue_.get(); }
  // "Save as count": asks a file name, writes the count found to Comptes/
  // through the data library; the path written, or empty (refused, kept
  // or cancelled: the state line says why).
  std::string EnregistreCompte();

  // Called once a count is saved, to read the counts again (the window's
  // list, which then shows them here); unset, the view reads them itself.
  std::function<void()> SurCompteEnregistre;
  // Called by "Apply" with the system (2 or 3) and its fitted parameters.
  std::function<void(int systeme, const TParametresSysteme& parametres)> SurApplique;
  // The editor's parameters of system 2 or 3 now, unsaved edits included: the
  // start of a fit (the defaults when unset).
  std::function<TParametresSysteme(int systeme)> ParametresEnCours;

  QLabel* Reponse;  // the answer in one sentence
  TCommentLire* CommentLire;
  QLabel *EtiquettePersonnel, *EtiquetteObjectif, *EtatAjustement, *TitreTenue, *TitreSimplification;
  QComboBox *PersonnelAjustement, *ChoixObjectif;  // P-A, P-B, then the counts
  QCheckBox* CaseSimplifier;
  QPushButton *BoutonAjuster, *BoutonAnnulerAjustement, *BoutonAppliquer, *BoutonEnregistrerCompte;
  QProgressBar* ProgressionAjustement;
  QTableWidget *TableAjustement, *TableTenue, *TableSimplification;

 private:
  // A text of the view in its language.
  QString T(TA id) const { return korvalo::T(id, langue_); }
  QString X(TX id) const { return korvalo::X(id, langue_); }
  Idiome langue_ = Idiome::Francais;
  // The count chosen in PersonnelAjustement; null for P-A and P-B.
  const TCompte* CompteChoisi() const;
  void MontreChoix();
  void MontreEtat();
  void MontreResultat();
  QHBoxLayout* tables_;  // the parameters beside the held-out measures
  std::shared_ptr<const std::vector<TDonneReference>> donnes_;
  TFiltre filtre_;
  TIdentiteReference identite_;
  std::string dossierDonnees_;
  TBibliothequeComptes bibliotheque_;
  std::shared_ptr<const TIssueAjustement> issue_;
  bool applique_ = false;  // Apply was used on this result
  TExecution execution_;
  QString message_;
};

}  // namespace korvalo
