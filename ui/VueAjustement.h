#pragma once
// The Fit view of the analysis window: Personnel A or B fitted on the deals
// of the last analysis run (fold 1), on a worker thread with progress and
// Cancel; the start beside the fitted values, and what each delivers on the
// deals the fit never saw (fold 2). "Apply" hands the fitted values over as
// unsaved edits of the editor's grid.

#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QWidget>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include "LigneReference.h"
#include "Parametres.h"
#include "ElementsAnalyse.h"
#include "TravailAnalyse.h"

namespace korvalo {

struct TRapportAjustement;  // the fitter's result and held-out measures

class TVueAjustement : public QWidget {
 public:
  explicit TVueAjustement(QWidget* parent = nullptr);
  ~TVueAjustement() override;

  // Every text in `langue`, the analysis window's.
  void FaitLangue(Idiome langue);
  // The deals of the last complete run (deal d at index d - 1); null: none.
  // The fit sees the slice of `filtre` only, with the tricks of its rule.
  void MontreDonnes(std::shared_ptr<const std::vector<TDonneReference>> donnes, const TFiltre& filtre = {});
  void Lance();
  void Annule();
  // Waits for the worker (tests, closing).
  void Attend();
  bool EnCours() const { return execution_.EnCours(); }
  bool AUnResultat() const { return issue_ != nullptr; }

  // Called by "Apply" with the system (2 or 3) and its fitted parameters.
  std::function<void(int systeme, const TParametresSysteme& parametres)> SurApplique;
  // The editor's parameters of system 2 or 3 now, unsaved edits included: the
  // start of a fit (the defaults when unset).
  std::function<TParametresSysteme(int systeme)> ParametresEnCours;

  QLabel* Reponse;  // the answer in one sentence
  TCommentLire* CommentLire;
  QLabel *EtiquettePersonnel, *EtiquetteObjectif, *EtatAjustement, *TitreTenue;
  QComboBox *PersonnelAjustement, *ChoixObjectif;
  QPushButton *BoutonAjuster, *BoutonAnnulerAjustement, *BoutonAppliquer;
  QProgressBar* ProgressionAjustement;
  QTableWidget *TableAjustement, *TableTenue;

 private:
  // A text of the view in its language.
  QString T(TA id) const { return korvalo::T(id, langue_); }
  QString X(TX id) const { return korvalo::X(id, langue_); }
  Idiome langue_ = Idiome::Francais;
  void MontreEtat();
  void MontreResultat();
  std::shared_ptr<const std::vector<TDonneReference>> donnes_;
  TFiltre filtre_;
  std::shared_ptr<const TRapportAjustement> issue_;
  bool applique_ = false;  // Apply was used on this result
  TExecution execution_;
  QString message_;
};

}  // namespace korvalo
