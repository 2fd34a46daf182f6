#pragma once
// The "Make rates" view of the analysis window: for one contract and
// variant, the share of observations where the contract makes at each point
// total, with its Wilson 95 % band, one curve per system ticked (and one by
// the side's HCP); the table of `korvalo-cli makes` below.

#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTableWidget>
#include <QWidget>

#include <memory>
#include <vector>

#include "ComptesAnalyse.h"
#include "ElementsAnalyse.h"
#include "TravailAnalyse.h"

namespace korvalo {

class TVueReussites : public QWidget {
 public:
  explicit TVueReussites(QWidget* parent = nullptr);
  // Every text in `langue`, the analysis window's.
  void FaitLangue(Idiome langue);
  // The result shown; null: none.
  void Montre(std::shared_ptr<const TResultatAnalyse> resultat);

  QLabel* Reponse;  // the answer in one sentence
  TCommentLire* CommentLire;
  QLabel *EtiquetteContrat, *EtiquetteVariante, *EtiquetteSystemes;
  QComboBox *Contrat, *Variante;  // Contrat: ContratsReussites, in order
  QCheckBox* Systemes[7] = {};    // system 1..6
  TCasesComptes* Comptes;         // the counts of the result shown
  QCheckBox* ParHcp;              // adds the curve by the side's HCP
  QChartView* Graphique;
  QTableWidget* Table;
  TBoutonsExport Exports;

 private:
  // A text of the view in its language.
  QString T(TA id) const { return korvalo::T(id, langue_); }
  QString X(TX id) const { return korvalo::X(id, langue_); }
  Idiome langue_ = Idiome::Francais;
  void ChoixVariantes();
  void Remplit();
  std::shared_ptr<const TResultatAnalyse> resultat_;
};

}  // namespace korvalo
