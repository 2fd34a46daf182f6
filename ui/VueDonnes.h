#pragma once
// The Deals view of the analysis window: for one system and variant, the
// observations its points predict worst, and the deal of the row chosen
// drawn as players read it.

#include <QComboBox>
#include <QLabel>
#include <QTableWidget>
#include <QWidget>

#include <memory>
#include <vector>

#include "DiagrammeDonne.h"
#include "ElementsAnalyse.h"
#include "Precision.h"
#include "TravailAnalyse.h"

namespace korvalo {

class TVueDonnes : public QWidget {
 public:
  explicit TVueDonnes(QWidget* parent = nullptr);
  // Every text in `langue`, the analysis window's.
  void FaitLangue(Idiome langue);
  // The result shown; null: none.
  void Montre(std::shared_ptr<const TResultatAnalyse> resultat);

  QLabel* Reponse;  // the answer in one sentence
  TCommentLire* CommentLire;
  QLabel *EtiquetteSysteme, *EtiquetteVariante, *TitreErreurs;
  QComboBox *Systeme, *Variante;
  QTableWidget* Table;
  TDiagrammeDonne* Diagramme;
  TBoutonsExport Exports;

 private:
  // A text of the view in its language.
  QString T(TA id) const { return korvalo::T(id, langue_); }
  QString X(TX id) const { return korvalo::X(id, langue_); }
  Idiome langue_ = Idiome::Francais;
  void Remplit();
  void MontreDonneChoisie();
  std::shared_ptr<const TResultatAnalyse> resultat_;
  std::vector<TGrandeErreur> erreurs_;  // the rows, in the library's order
};

}  // namespace korvalo
