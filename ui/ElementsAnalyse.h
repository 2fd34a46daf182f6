#pragma once
// What the views of the analysis window share: the colour and short name of
// each system, the variant names, the tables and charts as every view builds
// them, and the row of export buttons.

#include <QChartView>
#include <QColor>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTableWidget>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Enregistrements.h"
#include "ExportAnalyse.h"
#include "TextesExplications.h"
#include "TextesFenetreAnalyse.h"

class QAbstractAxis;
class QToolButton;
class QAbstractSeries;
class QChart;
class QValueAxis;

namespace korvalo {

// A text of the window in `langue`; each view holds the window's language
// and has its own T(id) giving it.
QString T(TA id, Idiome langue);
QString X(TX id, Idiome langue);

// One colour per system 1..6, the same in every view.
QColor CouleurSysteme(int systeme);
// Short name of system 1..6 (SEF, P-A, P-B, Zar, K-R, C-G).
QString NomCourtSysteme(int systeme);
// System 1..6 of a letter of the analysis records; 0 for none.
int IndiceSysteme(char lettre);
// The name of variant 1..NB_VARIANTES, as the reports print it.
QString NomVariante(int k, Idiome langue);

// A number shown with fixed decimals and sorted by its value.
class TItemNombre : public QTableWidgetItem {
 public:
  TItemNombre(const std::optional<double>& x, int decimales);
  bool operator<(const QTableWidgetItem& autre) const override;

 private:
  double valeur_;
};

// The system's short name in its colour, its number in Qt::UserRole.
QTableWidgetItem* ItemSysteme(int s);

QChart* NouveauGraphique();
QChartView* CreeGraphique(QWidget* parent, const QString& nom);
// A new chart each time: Qt Charts keeps drawing the titles of axes removed
// from a chart, so a relabelled chart would show both languages.
void ViderGraphique(QChartView* vue);
QValueAxis* Axe(QChart* chart, Qt::Alignment ou, const QString& titre, double bas, double haut);
void Attache(QChart* chart, QAbstractSeries* serie, QAbstractAxis* x, QAbstractAxis* y);
void CacheLegende(QChart* chart, QAbstractSeries* serie);

// The answer of a view in one sentence, above everything else in it.
QLabel* CreeReponse(QWidget* parent, const QString& nom);
// Marks a row as best: bold on a pale green, the same in every view.
void MarqueMeilleur(QTableWidget* table, int rang);

QTableWidget* CreeTable(QWidget* parent, const QString& nom);
// Keeps the first column (the systems) in view while the table scrolls
// sideways.
void FigePremiereColonne(QTableWidget* table);
// A tooltip on each column title: what it is, its unit, which way is better.
void ExpliqueColonnes(QTableWidget* table, const std::vector<std::string>& textes);
// Empties a table and gives it these column titles.
void Remplit(QTableWidget* table, const QStringList& entetes);
QLabel* Etiquette(QWidget* parent, const QString& nom);
// A variant's name can be long: the list shows it whole, the closed box asks
// for no more than this, so that no view is wider than a 1024-pixel screen.
void RetrecitChoix(QComboBox* choix);
// Refills a chooser's items in another language, keeping the choice.
void Relabel(QComboBox* choix, const QStringList& items);
// The short code of variant k (PHo, PHl, PS_NC, ...), for chart titles.
QString CodeVariante(int k);
// The names of the variants.
QStringList NomsVariantes(Idiome langue);

// How to read the columns of a record, in the order of `cles`.
template <class R>
std::vector<std::string> Lectures(TDescription<R> d, std::initializer_list<const char*> cles, Idiome langue) {
  std::vector<std::string> r;
  for (const char* cle : cles) r.emplace_back(Traduit(Colonne(d, cle).Lecture, langue));
  return r;
}

// The folded "How to read this view" panel: a button that unfolds a short
// text.
class TCommentLire : public QWidget {
 public:
  TCommentLire(QWidget* parent, TX texte, Idiome langue);
  void FaitLangue(Idiome langue);
  QToolButton* Bouton;
  QLabel* Texte;

 private:
  TX texte_;
};

// The export buttons of a view: PNG, SVG, CSV (null where a view has no such
// export).
struct TBoutonsExport {
  QPushButton *Png = nullptr, *Svg = nullptr, *Csv = nullptr;
  // Read at each click; the view fills it (file name, CSV identity lines).
  std::shared_ptr<TContexteExport> Contexte;
  // Builds them; `graphique` and `table` may be null. `langue`, the view's,
  // is read at each click (a failed write is said in it).
  static TBoutonsExport Cree(QWidget* vue, QWidget* graphique, QTableWidget* table, const QString& nom,
                             const Idiome& langue);
  // A row with the buttons at its right.
  QHBoxLayout* Ligne() const;
  void FaitLangue(Idiome langue) const;
};

}  // namespace korvalo
