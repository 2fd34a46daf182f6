#pragma once
// The analysis window: a separate, non-modal window opened from the main
// window's entry control. It runs the analysis of the six systems on a worker
// thread (a copy of the parameters taken at the click, the reference file of
// the data folder) and hands the result to its views, one widget each:
// scoreboard, tricks by points, thresholds, deals and fit. It holds only the
// tabs, the run bar and the identity of the deals; it follows the main
// window's language.

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QWidget>

#include <functional>
#include <memory>

#include "BarreTranche.h"
#include "ComptesAnalyse.h"
#include "Disposition.h"
#include "ElementsAnalyse.h"
#include "FichierParametres.h"
#include "TravailAnalyse.h"
#include "VueAjustement.h"
#include "VueClassement.h"
#include "VueCourbes.h"
#include "VueDonnes.h"
#include "VueReussites.h"
#include "VueSeuils.h"

namespace korvalo {

class TFenetreAnalyse : public QWidget {
 public:
  // A top-level window owned by `principale` (closed with it).
  // `langue`: the main window's at the opening.
  TFenetreAnalyse(QWidget* principale, Idiome langue, TExecutionAnalyse::TCalcul calcul = CalculeAnalyse);
  ~TFenetreAnalyse() override;

  // Puts every text in `langue`, the main window's; the next run's messages too.
  void FaitLangue(Idiome langue);
  Idiome Langue() const { return langue_; }
  // The Run button: copies the parameters of SEF, A and B now and starts.
  void Lance();
  void Annule();
  TExecutionAnalyse& Execution() { return *execution_; }
  std::shared_ptr<const TResultatAnalyse> Resultat() const { return resultat_; }
  bool Perime() const { return perime_; }
  // Compares the parameters of the shown result with those in use now.
  void VerifiePerime();

  // The run bar and the identity of the deals.
  QSpinBox* NbDonnes;
  QPushButton *BoutonLancer, *BoutonAnnuler;
  QProgressBar* Progression;
  QLabel *Etat, *Identite, *EtiquetteDonnes;
  QToolButton* BoutonIdentite;  // unfolds the whole identity
  QPushButton* BoutonAide;      // the analysis guide
  // The slice and declarer rule of every view; a change cuts the last run's
  // observations again on the worker thread.
  TBarreTranche* Barre;
  // The counts judged beside the systems at the next run.
  TListeComptes* Comptes;
  QLabel* TrancheVide;  // in place of the tabs when the slice holds nothing
  QTabWidget* Onglets;

  // The views, in the order of the tabs.
  TVueClassement* Classement;
  TVueCourbes* Courbes;
  TVueSeuils* Seuils;
  TVueReussites* Reussites;
  TVueDonnes* Donnes;
  TVueAjustement* VueFit;

 private:
  void MontreResultat();
  void MontreIdentite();
  void MontreTrancheVide();
  void MontreEtat();
  // A text of the window in its language.
  QString T(TA id) const { return korvalo::T(id, langue_); }
  QString X(TX id) const { return korvalo::X(id, langue_); }
  // The bar's slice or rule differs from the result's: cut it again.
  void AppliqueTranche();

  std::unique_ptr<TExecutionAnalyse> execution_;
  Idiome langue_;
  std::shared_ptr<const TResultatAnalyse> resultat_;
  bool perime_ = false;
  bool comptesChanges_ = false;  // the counts ticked are not the result's
  enum class TEtat { Vide, EnCours, Annule, Echec, Pret } etat_ = TEtat::Vide;
  QString echec_;
  bool precedent_ = false;  // the results shown are those of an earlier run
  bool decoupe_ = false;    // the run going on cuts a slice, without reading the file
  long fait_ = 0, total_ = 0;
  double part_ = 0;
  // The editor's parameters: the main window's, or defaults of its own without one.
  TParametres propres_{};
  TParametres* parametres_ = &propres_;
};

// The entry control on the main window, in the free band above the button
// column (no control of the layout moves); takes no keyboard focus.
// `langue` gives the main window's language when the control is clicked.
QPushButton* CreeEntreeAnalyse(QWidget* principale, const TDisposition& d, std::function<Idiome()> langue);
// Relabels the entry control and the analysis window, when open.
void FaitLangueAnalyse(QWidget* principale, Idiome langue);
// The analysis window of the main window; null until first opened.
TFenetreAnalyse* FenetreAnalyseDe(QWidget* principale);
// Shows the analysis window of the main window, creating it the first time.
TFenetreAnalyse* OuvreFenetreAnalyse(QWidget* principale, Idiome langue);

}  // namespace korvalo
