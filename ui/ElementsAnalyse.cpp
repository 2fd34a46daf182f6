/*
 * Provides the building blocks shared by the analysis views. These cover per-system colours and
 * names, variant names, table items that sort by value, charts and axes, answer labels, tables
 * with a frozen first column, and rows of export buttons. Most functions create a widget with an
 * object name, set it up, and return it with ownership given to the parent passed in. The views
 * rebuild their tables with Remplit and their charts with ViderGraphique when data or language
 * changes. TBoutonsExport shares one TContexteExport between its buttons, and each button reads it
 * when clicked.
 */
#include "ElementsAnalyse.h"

#include <algorithm>

#include <QChart>
#include <QHeaderView>
#include <QToolButton>
#include <QVBoxLayout>
#include <QScrollBar>
#include <QTableView>
#include <QLegendMarker>
#include <QValueAxis>

#include "ExportAnalyse.h"
#include "Simulation.h"
#include "Textes.h"
#include "TextesFixes.h"

namespace korvalo {

QString T(TA id, Idiome langue) { return QString::fromStdString(TexteFenetre(id, langue)); }
QString X(TX id, Idiome langue) { return QString::fromStdString(TexteExplication(id, langue)); }

// The explanation starts hidden; the checkable button unfolds it and turns its arrow from right to
// down.
TCommentLire::TCommentLire(QWidget* parent, TX texte, Idiome langue) : QWidget(parent), texte_(texte) {
  setObjectName(QStringLiteral("CommentLire"));
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  l->setSpacing(2);
  Bouton = new QToolButton(this);
  Bouton->setObjectName(QStringLiteral("BoutonCommentLire"));
  Bouton->setCheckable(true);
  Bouton->setChecked(false);
  Bouton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  Bouton->setArrowType(Qt::RightArrow);
  Bouton->setAutoRaise(true);
  Texte = new QLabel(this);
  Texte->setObjectName(QStringLiteral("TexteCommentLire"));
  Texte->setWordWrap(true);
  Texte->setTextInteractionFlags(Qt::TextSelectableByMouse);
  Texte->setContentsMargins(18, 0, 4, 4);
  Texte->hide();
  l->addWidget(Bouton, 0, Qt::AlignLeft);
  l->addWidget(Texte);
  connect(Bouton, &QToolButton::toggled, this, [this](bool ouvert) {
    Bouton->setArrowType(ouvert ? Qt::DownArrow : Qt::RightArrow);
    Texte->setVisible(ouvert);
  });
  FaitLangue(langue);
}

// texte_ is kept so that the same explanation can be translated again on each language change.
void TCommentLire::FaitLangue(Idiome langue) {
  Bouton->setText(X(TX::CommentLire, langue));
  Texte->setText(X(texte_, langue));
}

QColor CouleurSysteme(int systeme) {
  // Six hues apart, told apart by colour-blind readers too (mostly
  // Okabe-Ito): blue, orange, green, strong purple, sky blue, near black.
  static const QColor couleurs[7] = {QColor(0, 0, 0),       QColor(0x00, 0x72, 0xB2), QColor(0xE6, 0x9F, 0x00),
                                     QColor(0x00, 0x9E, 0x73), QColor(0xAA, 0x33, 0x77), QColor(0x56, 0xB4, 0xE9),
                                     QColor(0x33, 0x33, 0x33)};
  // Any number outside 1..NB_SYSTEMES gets entry 0, the black fallback.
  return couleurs[systeme >= 1 && systeme <= NB_SYSTEMES ? systeme : 0];
}

QString NomCourtSysteme(int systeme) {
  return systeme >= 1 && systeme <= NB_SYSTEMES ? QString::fromUtf8(NomsCourtsAncienNouveau[systeme]) : QString();
}

// Linear search returning the first system with this letter, or 0 when none matches.
int IndiceSysteme(char lettre) {
  for (int s = 1; s <= NB_SYSTEMES; ++s)
    if (LettreSysteme(s) == lettre) return s;
  return 0;
}

QString NomVariante(int k, Idiome langue) {
  // Assumes TX::Variante1..NB_VARIANTES are consecutive enumerators: k = 3 gives Variante1 + 2.
  // Out of range gives an empty string.
  return k >= 1 && k <= NB_VARIANTES ? X(static_cast<TX>(static_cast<int>(TX::Variante1) + k - 1), langue) : QString();
}

QString CodeVariante(int k) {
  return k >= 1 && k <= NB_VARIANTES ? QString::fromUtf8(EtiquettesProgression[k]).trimmed() : QString();
}

QStringList NomsVariantes(Idiome langue) {
  QStringList noms;
  for (int k = 1; k <= NB_VARIANTES; ++k) noms << NomVariante(k, langue);
  return noms;
}

TItemNombre::TItemNombre(const std::optional<double>& x, int decimales)
    : QTableWidgetItem(x ? QString::number(*x, 'f', decimales) : QString()), valeur_(x ? *x : -1e300) {
  setData(Qt::UserRole, valeur_);
  setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

bool TItemNombre::operator<(const QTableWidgetItem& autre) const {
  // The other item's value is read from Qt::UserRole; an item without it compares as 0.
  return valeur_ < autre.data(Qt::UserRole).toDouble();
}

QTableWidgetItem* ItemSysteme(int s) {
  auto* item = new QTableWidgetItem(NomCourtSysteme(s));
  item->setData(Qt::UserRole, s);
  item->setForeground(CouleurSysteme(s));
  return item;
}

QChart* NouveauGraphique() {
  auto* chart = new QChart;
  chart->setAnimationOptions(QChart::NoAnimation);
  chart->legend()->setAlignment(Qt::AlignBottom);
  return chart;
}

QChartView* CreeGraphique(QWidget* parent, const QString& nom) {
  auto* vue = new QChartView(NouveauGraphique(), parent);
  vue->setObjectName(nom);
  vue->setRenderHint(QPainter::Antialiasing);
  vue->setMinimumSize(320, 240);
  return vue;
}

void ViderGraphique(QChartView* vue) {
  QChart* ancien = vue->chart();
  // The new chart is installed before the old one is deleted, so the view never holds a deleted
  // chart.
  vue->setChart(NouveauGraphique());
  delete ancien;
}

QValueAxis* Axe(QChart* chart, Qt::Alignment ou, const QString& titre, double bas, double haut) {
  auto* axe = new QValueAxis;
  axe->setTitleText(titre);
  axe->setRange(bas, haut);
  // Qt Charts takes ownership of the axis once it is added to the chart.
  chart->addAxis(axe, ou);
  return axe;
}

void Attache(QChart* chart, QAbstractSeries* serie, QAbstractAxis* x, QAbstractAxis* y) {
  // The series is added before its axes are attached, because Qt Charts attaches axes only to a
  // series already in the chart.
  chart->addSeries(serie);
  serie->attachAxis(x);
  serie->attachAxis(y);
}

void CacheLegende(QChart* chart, QAbstractSeries* serie) {
  // Only this series' legend markers are hidden; the others keep theirs.
  for (QLegendMarker* m : chart->legend()->markers(serie)) m->setVisible(false);
}

QLabel* CreeReponse(QWidget* parent, const QString& nom) {
  auto* l = new QLabel(parent);
  l->setObjectName(nom);
  l->setWordWrap(true);
  l->setTextInteractionFlags(Qt::TextSelectableByMouse);
  QFont police = l->font();
  police.setBold(true);
  police.setPointSizeF(police.pointSizeF() * 1.15);
  l->setFont(police);
  l->setStyleSheet(QStringLiteral("QLabel { background: #EEF5FB; border-left: 4px solid #0072B2; padding: 4px 8px; }"));
  return l;
}

void MarqueMeilleur(QTableWidget* table, int rang) {
  for (int c = 0; c < table->columnCount(); ++c) {
    QTableWidgetItem* item = table->item(rang, c);
    // Empty cells are skipped.
    if (!item) continue;
    QFont gras = item->font();
    gras.setBold(true);
    item->setFont(gras);
    item->setBackground(QColor(0xE2, 0xF2, 0xE0));
  }
}

QTableWidget* CreeTable(QWidget* parent, const QString& nom) {
  auto* t = new QTableWidget(parent);
  t->setObjectName(nom);
  t->setEditTriggers(QAbstractItemView::NoEditTriggers);
  t->setSelectionBehavior(QAbstractItemView::SelectRows);
  t->verticalHeader()->setVisible(false);
  // Columns as wide as their content: a stretched last column only pushes
  // the numbers apart on a wide screen.
  t->horizontalHeader()->setStretchLastSection(false);
  t->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  return t;
}

namespace {

// The first column drawn again over the table's left edge, so that it stays
// while the table scrolls sideways (Qt's frozen-column example).
class TColonneFigee : public QObject {
 public:
  // The overlay view is a child of the table, and this object is parented to the table too, so
  // both are deleted with it. Sharing the table's model and selection model keeps the overlay's
  // contents and selection the same as the table's.
  explicit TColonneFigee(QTableWidget* table) : QObject(table), table_(table), vue_(new QTableView(table)) {
    vue_->setObjectName(table->objectName() + QStringLiteral("Figee"));
    vue_->setModel(table->model());
    vue_->setSelectionModel(table->selectionModel());
    vue_->setFocusPolicy(Qt::NoFocus);
    vue_->verticalHeader()->hide();
    vue_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    vue_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    vue_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    vue_->setVerticalScrollMode(table->verticalScrollMode());
    vue_->setSelectionBehavior(QAbstractItemView::SelectRows);
    vue_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    vue_->setStyleSheet(QStringLiteral("QTableView { border: none; border-right: 1px solid palette(mid); }"));
    vue_->horizontalHeader()->setSortIndicatorShown(false);
    // Together with the next line, this raises the overlay above the table's viewport so that its
    // column covers the scrolled cells.
    vue_->viewport()->stackUnder(table->viewport());
    table->viewport()->stackUnder(vue_);
    connect(table->horizontalHeader(), &QHeaderView::sectionResized, this, [this] { Place(); });
    connect(table->verticalHeader(), &QHeaderView::sectionResized, this,
            [this](int rang, int, int taille) {
              vue_->setRowHeight(rang, taille);
              Place();
            });
    // Vertical scrolling is mirrored both ways. setValue emits only when the value changes, so the
    // pair does not loop.
    connect(vue_->verticalScrollBar(), &QAbstractSlider::valueChanged, table->verticalScrollBar(),
            &QAbstractSlider::setValue);
    connect(table->verticalScrollBar(), &QAbstractSlider::valueChanged, vue_->verticalScrollBar(),
            &QAbstractSlider::setValue);
    // Queued: the model resets while the table is being destroyed, when the
    // headers are gone; a queued call to a deleted receiver is dropped.
    connect(table->model(), &QAbstractItemModel::modelReset, this, [this] { Place(); }, Qt::QueuedConnection);
    connect(table->model(), &QAbstractItemModel::layoutChanged, this, [this] { Place(); }, Qt::QueuedConnection);
    connect(table->model(), &QAbstractItemModel::columnsInserted, this, [this] { Place(); }, Qt::QueuedConnection);
    connect(table->model(), &QAbstractItemModel::rowsInserted, this, [this] { Place(); }, Qt::QueuedConnection);
    table->installEventFilter(this);
    // Clicking the frozen header sorts like the table's own.
    connect(vue_->horizontalHeader(), &QHeaderView::sectionClicked, table->horizontalHeader(),
            &QHeaderView::sectionClicked);
    Place();
  }

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override {
    // Returning false lets the table handle every event as usual.
    if (objet == table_ && (e->type() == QEvent::Resize || e->type() == QEvent::Show)) Place();
    return false;
  }

 private:
  void Place() {
    // Every column but the first is hidden on each call, because columns may be added after
    // construction.
    for (int c = 1; c < table_->columnCount(); ++c) vue_->setColumnHidden(c, true);
    if (table_->columnCount() == 0) {
      vue_->hide();
      return;
    }
    vue_->setColumnHidden(0, false);
    vue_->setColumnWidth(0, table_->columnWidth(0));
    for (int r = 0; r < table_->rowCount(); ++r) vue_->setRowHeight(r, table_->rowHeight(r));
    vue_->horizontalHeader()->setFixedHeight(table_->horizontalHeader()->height());
    // No taller than the rows: below them its edge would draw a line down the empty table.
    int hauteur = table_->horizontalHeader()->height();
    for (int r = 0; r < table_->rowCount(); ++r) hauteur += table_->rowHeight(r);
    // Capped at the visible area. For example, a 24-pixel header and three 30-pixel rows give 114;
    // an 80-pixel viewport caps this at 104.
    hauteur = std::min(hauteur, table_->viewport()->height() + table_->horizontalHeader()->height());
    vue_->setGeometry(table_->verticalHeader()->width() + table_->frameWidth(), table_->frameWidth(),
                      table_->columnWidth(0), hauteur);
    vue_->show();
  }

  QTableWidget* table_;
  QTableView* vue_;
};

}  // namespace

// The object is owned by the table, so the result need not be kept.
void FigePremiereColonne(QTableWidget* table) { new TColonneFigee(table); }

void ExpliqueColonnes(QTableWidget* table, const std::vector<std::string>& textes) {
  // Stops at whichever of the columns or the texts runs out first; columns without a header item
  // get no tooltip.
  for (int c = 0; c < table->columnCount() && c < static_cast<int>(textes.size()); ++c)
    if (QTableWidgetItem* entete = table->horizontalHeaderItem(c))
      entete->setToolTip(QString::fromStdString(textes[static_cast<std::size_t>(c)]));
}

void Remplit(QTableWidget* table, const QStringList& entetes) {
  // Sorting is switched off so that rows are not reordered while the caller inserts them, and it
  // stays off after this returns.
  table->setSortingEnabled(false);
  table->clearContents();
  table->setRowCount(0);
  table->setColumnCount(static_cast<int>(entetes.size()));
  table->setHorizontalHeaderLabels(entetes);
}

QLabel* Etiquette(QWidget* parent, const QString& nom) {
  auto* l = new QLabel(parent);
  l->setObjectName(nom);
  return l;
}

void RetrecitChoix(QComboBox* choix) {
  choix->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  // The closed box asks for room for 26 characters, whatever the length of its longest item.
  choix->setMinimumContentsLength(26);
}

void Relabel(QComboBox* choix, const QStringList& items) {
  const int i = choix->currentIndex();
  // Signals are blocked so that clearing and refilling do not report a change of choice.
  const QSignalBlocker bloque(choix);
  choix->clear();
  choix->addItems(items);
  // The old index is kept when it still exists. For example, index 4 with three items falls back
  // to 0.
  choix->setCurrentIndex(i >= 0 && i < items.size() ? i : 0);
}

TBoutonsExport TBoutonsExport::Cree(QWidget* vue, QWidget* graphique, QTableWidget* table, const QString& nom,
                                    const Idiome& langue) {
  TBoutonsExport b;
  b.Contexte = std::make_shared<TContexteExport>();
  // The file name defaults to the given name; the view can replace Nom.
  b.Contexte->Nom = [nom] { return nom; };
  auto bouton = [&](QPushButton*& p, QWidget* source, TFormatExport format, const char* suffixe) {
    p = new QPushButton(vue);
    p->setObjectName(nom + QLatin1String(suffixe));
    QObject::connect(p, &QPushButton::clicked, vue,
                     [vue, source, format, contexte = b.Contexte, langue = &langue] {
                       Exporte(vue, source, format, *contexte, *langue);
                     });
  };
  // PNG and SVG buttons exist only with a chart, and a CSV button only with a table.
  if (graphique) {
    bouton(b.Png, graphique, TFormatExport::Png, "Png");
    bouton(b.Svg, graphique, TFormatExport::Svg, "Svg");
  }
  if (table) bouton(b.Csv, table, TFormatExport::Csv, "Csv");
  return b;
}

QHBoxLayout* TBoutonsExport::Ligne() const {
  auto* l = new QHBoxLayout;
  // The leading stretch pushes the existing buttons to the right.
  l->addStretch(1);
  for (QPushButton* p : {Png, Svg, Csv})
    if (p) l->addWidget(p);
  return l;
}

void TBoutonsExport::FaitLangue(Idiome langue) const {
  if (Png) Png->setText(T(TA::ExporterPng, langue));
  if (Svg) Svg->setText(T(TA::ExporterSvg, langue));
  if (Csv) Csv->setText(T(TA::ExporterCsv, langue));
}

}  // namespace korvalo
