#pragma once
// The Scoreboard view of the analysis window: for one variant, how well each
// system's points predict the tricks (a table with 95 % intervals), the RMSE
// as bars, and the pairwise comparisons.

#include <QChartView>
#include <QComboBox>
#include <QLabel>
#include <QTableWidget>
#include <QWidget>

#include <memory>

#include "ElementsAnalyse.h"
#include "TravailAnalyse.h"

namespace korvalo {

class TVueClassement : public QWidget {
 public:
  explicit TVueClassement(QWidget* parent = nullptr);
  // Every text in `langue`, the analysis window's.
  void FaitLangue(Idiome langue);
  // The result shown; null: none.
  void Montre(std::shared_ptr<const TResultatAnalyse> resultat);

  QLabel* Reponse;  // the answer in one sentence
  TCommentLire* CommentLire;
  QLabel* EtiquetteVariante;
  QComboBox* Variante;
  QTableWidget *Table, *TablePaires;
  QLabel* TitrePaires;
  QChartView* Graphique;
  TBoutonsExport Exports;

 private:
  // A text of the view in its language.
  QString T(TA id) const { return korvalo::T(id, langue_); }
  QString X(TX id) const { return korvalo::X(id, langue_); }
  Idiome langue_ = Idiome::Francais;
  void Remplit();
  void RemplitGraphique(int k);
  std::shared_ptr<const TResultatAnalyse> resultat_;
};

}  // namespace korvalo
