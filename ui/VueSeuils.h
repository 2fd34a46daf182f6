#pragma once
// The Thresholds view of the analysis window: for one question (bid game or
// not, slam or not, ...), a variant and a vulnerability, the value V(X) of
// bidding on from X points for each system, its best threshold X* marked,
// and the table of the thresholds with their cross-fitted values.

#include <QChartView>
#include <QComboBox>
#include <QLabel>
#include <QTableWidget>
#include <QWidget>

#include <memory>

#include "ElementsAnalyse.h"
#include "TravailAnalyse.h"

namespace korvalo {

class TVueSeuils : public QWidget {
 public:
  explicit TVueSeuils(QWidget* parent = nullptr);
  // Every text in `langue`, the analysis window's.
  void FaitLangue(Idiome langue);
  // The result shown; null: none.
  void Montre(std::shared_ptr<const TResultatAnalyse> resultat);

  QLabel* Reponse;  // the answer in one sentence
  TCommentLire* CommentLire;
  QLabel *EtiquetteQuestion, *EtiquetteVulnerabilite, *EtiquetteVariante;
  QComboBox *Question, *Variante, *Vulnerabilite, *Unite;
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
