#pragma once
// The analysis window: a separate, non-modal window opened from the main
// window's entry control. It runs the analysis of the six systems on a worker
// thread (a copy of the parameters taken at the click, the reference file of
// the data folder) and shows the results in five views: scoreboard, tricks
// by points, thresholds, deals and fit. It follows the main window's
// language.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

#include "DiagrammeDonne.h"
#include "Disposition.h"
#include "TextesFenetreAnalyse.h"
#include "TravailAnalyse.h"
#include "VueAjustement.h"

class QChartView;
class QChart;

namespace korvalo {

// One colour per system 1..6, the same in every view.
QColor CouleurSysteme(int systeme);
// Short name of system 1..6 (SEF, P-A, P-B, Zar, K-R, C-G).
QString NomCourtSysteme(int systeme);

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

  QSpinBox* NbDonnes;
  QPushButton *BoutonLancer, *BoutonAnnuler;
  QProgressBar* Progression;
  QLabel *Etat, *Identite, *EtiquetteDonnes;
  QTabWidget* Onglets;

  // Scoreboard.
  QLabel* EtiquetteVarianteClassement;
  QComboBox* VarianteClassement;
  QTableWidget *TableClassement, *TablePaires;
  QLabel* TitrePaires;
  QChartView* GraphiqueClassement;
  // Tricks by points.
  QLabel *EtiquetteVarianteCourbes, *EtiquetteSystemesCourbes, *EtiquetteAuMoins;
  QComboBox* VarianteCourbes;
  QCheckBox* SystemesCourbes[7] = {};
  QSpinBox* AuMoins;
  QChartView *GraphiqueMoyennes, *GraphiquePart;
  QWidget* GraphiquesCourbes;
  // Thresholds.
  QLabel *EtiquetteQuestion, *EtiquetteVulnerabilite;
  QLabel* EtiquetteVarianteSeuils;
  QComboBox *QuestionSeuils, *VarianteSeuils, *VulnerabiliteSeuils, *UniteSeuils;
  QChartView* GraphiqueSeuils;
  QTableWidget* TableSeuils;
  // Deals.
  QLabel *EtiquetteSystemeDonnes, *EtiquetteVarianteDonnes, *TitreErreurs;
  QComboBox *SystemeDonnes, *VarianteDonnes;
  QTableWidget* TableErreurs;
  TDiagrammeDonne* Diagramme;
  // Fit.
  TVueAjustement* VueFit;

  // The export buttons of each view: PNG, SVG, CSV (null where a view has
  // no such export).
  struct TBoutonsExport {
    QPushButton *Png = nullptr, *Svg = nullptr, *Csv = nullptr;
  };
  TBoutonsExport ExportClassement, ExportCourbes, ExportSeuils, ExportDonnes;

 private:
  QWidget* CreeVueClassement();
  QWidget* CreeVueCourbes();
  QWidget* CreeVueSeuils();
  QWidget* CreeVueDonnes();
  TBoutonsExport CreeExports(QWidget* parent, QWidget* graphique, QTableWidget* table, const QString& nom);
  void MontreResultat();
  void MontreEtat();
  void RemplitClassement();
  void RemplitCourbes();
  void RemplitSeuils();
  void ChoixVariantesSeuils();
  void RemplitDonnes();
  void MontreDonneChoisie();
  QString TexteCamp(const TObservation& o) const;
  // A text of the window, the label of variant k, in the window's language.
  QString T(TA id) const;
  QString NomVariante(int k) const;

  std::unique_ptr<TExecutionAnalyse> execution_;
  Idiome langue_;
  std::shared_ptr<const TResultatAnalyse> resultat_;
  bool perime_ = false;
  enum class TEtat { Vide, EnCours, Annule, Echec, Pret } etat_ = TEtat::Vide;
  QString echec_;
  long fait_ = 0, total_ = 0;
  double part_ = 0;
  std::vector<TGrandeErreur> erreurs_;  // the rows of the Deals view, in the library's order
  QTimer surveillance_;
};

// The entry control on the main window, in the free band above the button
// column (no control of the layout moves); takes no keyboard focus. `langue`
// gives the main window's language when the control is clicked.
QPushButton* CreeEntreeAnalyse(QWidget* principale, const TDisposition& d, std::function<Idiome()> langue);
// Relabels the entry control and the analysis window, when open, in `langue`.
void FaitLangueAnalyse(QWidget* principale, Idiome langue);
// The analysis window of the main window; null until first opened.
TFenetreAnalyse* FenetreAnalyseDe(QWidget* principale);
// Shows the analysis window of the main window, creating it the first time
// in `langue`.
TFenetreAnalyse* OuvreFenetreAnalyse(QWidget* principale, Idiome langue);

}  // namespace korvalo
