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
#include <QThread>
#include <QWidget>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include "LigneReference.h"
#include "Parametres.h"
#include "TextesFenetreAnalyse.h"

namespace korvalo {

struct TIssueAjustement;  // the fitter's result and held-out measures

class TVueAjustement : public QWidget {
 public:
  explicit TVueAjustement(Idiome langue, QWidget* parent = nullptr);
  ~TVueAjustement() override;

  // Puts every text in `langue`, the main window's.
  void FaitLangue(Idiome langue);
  // The deals of the last complete run (deal d at index d - 1); null: none.
  void MontreDonnes(std::shared_ptr<const std::vector<TDonneReference>> donnes);
  void Lance();
  void Annule();
  // Waits for the worker (tests, closing).
  void Attend();
  bool EnCours() const { return fil_ != nullptr; }
  bool AUnResultat() const { return issue_ != nullptr; }

  // Called by "Apply" with the system (2 or 3) and its fitted parameters.
  std::function<void(int systeme, const TParametresSysteme& parametres)> SurApplique;

  QLabel *EtiquettePersonnel, *EtiquetteObjectif, *EtatAjustement, *TitreTenue;
  QComboBox *PersonnelAjustement, *ChoixObjectif;
  QPushButton *BoutonAjuster, *BoutonAnnulerAjustement, *BoutonAppliquer;
  QProgressBar* ProgressionAjustement;
  QTableWidget *TableAjustement, *TableTenue;

 private:
  void MontreEtat();
  void MontreResultat();
  // A text of the view in its language.
  QString T(TA id) const;
  Idiome langue_;
  std::shared_ptr<const std::vector<TDonneReference>> donnes_;
  std::shared_ptr<const TIssueAjustement> issue_;
  QThread* fil_ = nullptr;
  std::shared_ptr<std::atomic<bool>> annule_;
  QString message_;
};

}  // namespace korvalo
