#pragma once
// The "Tricks by points" view of the analysis window: for one variant and
// the systems ticked, the mean tricks at each point total (± 1 sd) and the
// share of observations making at least n tricks.

#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <QWidget>

#include <memory>

#include "ComptesAnalyse.h"
#include "ElementsAnalyse.h"
#include "TravailAnalyse.h"

namespace korvalo {

class TVueCourbes : public QWidget {
 public:
  explicit TVueCourbes(QWidget* parent = nullptr);
  // Every text in `langue`, the analysis window's.
  void FaitLangue(Idiome langue);
  // The result shown; null: none.
  void Montre(std::shared_ptr<const TResultatAnalyse> resultat);

  QLabel* Reponse;  // the answer in one sentence
  TCommentLire* CommentLire;
  QLabel *EtiquetteVariante, *EtiquetteSystemes, *EtiquetteAuMoins;
  QComboBox* Variante;
  QCheckBox* Systemes[7] = {};  // system 1..6
  TCasesComptes* Comptes;       // the counts of the result shown
  QSpinBox* AuMoins;
  QChartView *GraphiqueMoyennes, *GraphiquePart;
  QWidget* Graphiques;  // both charts, exported together
  TBoutonsExport Exports;

 private:
  // A text of the view in its language.
  QString T(TA id) const { return korvalo::T(id, langue_); }
  QString X(TX id) const { return korvalo::X(id, langue_); }
  Idiome langue_ = Idiome::Francais;
  void Remplit();
  std::shared_ptr<const TResultatAnalyse> resultat_;
};

}  // namespace korvalo
