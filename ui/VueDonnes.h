#pragma once
// The Deals view of the analysis window: for one system or count and a
// variant, the observations its points predict worst (with the points of
// every count of the result beside), and the deal of the row chosen drawn as
// players read it.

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
  QWidget* CoteTable;  // the table and its title, left of the splitter
  TDiagrammeDonne* Diagramme;
  TBoutonsExport Exports;

 private:
  // A text of the view in its language.
  QString T(TA id) const { return korvalo::T(id, langue_); }
  QString X(TX id) const { return korvalo::X(id, langue_); }
  Idiome langue_ = Idiome::Francais;
  void Remplit();
  void MontreDonneChoisie();
  // The systems, then the counts of the result, in the chooser's order.
  void ChoixSystemes();
  // The letter or count code of the chooser's item.
  char Lettre() const;
  std::shared_ptr<const TResultatAnalyse> resultat_;
  std::vector<std::string> cles_;  // the counts in the chooser
  std::vector<TGrandeErreur> erreurs_;  // the rows, in the library's order
};

}  // namespace korvalo
