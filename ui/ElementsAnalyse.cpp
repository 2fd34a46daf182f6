#include "ElementsAnalyse.h"

#include <QChart>
#include <QHeaderView>
#include <QLegendMarker>
#include <QValueAxis>

#include "ExportAnalyse.h"
#include "Simulation.h"
#include "Textes.h"
#include "TextesFixes.h"

namespace korvalo {

QString T(TA id) { return QString::fromStdString(TexteFenetre(id)); }

QColor CouleurSysteme(int systeme) {
  // Distinct for colour-blind readers too (Okabe-Ito).
  static const QColor couleurs[7] = {QColor(0, 0, 0),       QColor(0x00, 0x72, 0xB2), QColor(0xE6, 0x9F, 0x00),
                                     QColor(0x00, 0x9E, 0x73), QColor(0xCC, 0x79, 0xA7), QColor(0xD5, 0x5E, 0x00),
                                     QColor(0x56, 0x56, 0x56)};
  return couleurs[systeme >= 1 && systeme <= NB_SYSTEMES ? systeme : 0];
}

QString NomCourtSysteme(int systeme) {
  return systeme >= 1 && systeme <= NB_SYSTEMES ? QString::fromUtf8(NomsCourtsAncienNouveau[systeme]) : QString();
}

int IndiceSysteme(char lettre) {
  for (int s = 1; s <= NB_SYSTEMES; ++s)
    if (LettreSysteme(s) == lettre) return s;
  return 0;
}

QString NomVariante(int k) { return QString::fromStdString(Textes[LibelleVariante1 + k - 1]).trimmed(); }

QStringList NomsVariantes() {
  QStringList noms;
  for (int k = 1; k <= NB_VARIANTES; ++k) noms << NomVariante(k);
  return noms;
}

TItemNombre::TItemNombre(const std::optional<double>& x, int decimales)
    : QTableWidgetItem(x ? QString::number(*x, 'f', decimales) : QString()), valeur_(x ? *x : -1e300) {
  setData(Qt::UserRole, valeur_);
  setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

bool TItemNombre::operator<(const QTableWidgetItem& autre) const {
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
  vue->setChart(NouveauGraphique());
  delete ancien;
}

QValueAxis* Axe(QChart* chart, Qt::Alignment ou, const QString& titre, double bas, double haut) {
  auto* axe = new QValueAxis;
  axe->setTitleText(titre);
  axe->setRange(bas, haut);
  chart->addAxis(axe, ou);
  return axe;
}

void Attache(QChart* chart, QAbstractSeries* serie, QAbstractAxis* x, QAbstractAxis* y) {
  chart->addSeries(serie);
  serie->attachAxis(x);
  serie->attachAxis(y);
}

void CacheLegende(QChart* chart, QAbstractSeries* serie) {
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
  t->horizontalHeader()->setStretchLastSection(true);
  return t;
}

void Remplit(QTableWidget* table, const QStringList& entetes) {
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
  choix->setMinimumContentsLength(26);
}

void Relabel(QComboBox* choix, const QStringList& items) {
  const int i = choix->currentIndex();
  const QSignalBlocker bloque(choix);
  choix->clear();
  choix->addItems(items);
  choix->setCurrentIndex(i >= 0 && i < items.size() ? i : 0);
}

TBoutonsExport TBoutonsExport::Cree(QWidget* vue, QWidget* graphique, QTableWidget* table, const QString& nom) {
  TBoutonsExport b;
  auto bouton = [&](QPushButton*& p, QWidget* source, TFormatExport format, const char* suffixe) {
    p = new QPushButton(vue);
    p->setObjectName(nom + QLatin1String(suffixe));
    QObject::connect(p, &QPushButton::clicked, vue, [vue, source, format, nom] { Exporte(vue, source, format, nom); });
  };
  if (graphique) {
    bouton(b.Png, graphique, TFormatExport::Png, "Png");
    bouton(b.Svg, graphique, TFormatExport::Svg, "Svg");
  }
  if (table) bouton(b.Csv, table, TFormatExport::Csv, "Csv");
  return b;
}

QHBoxLayout* TBoutonsExport::Ligne() const {
  auto* l = new QHBoxLayout;
  l->addStretch(1);
  for (QPushButton* p : {Png, Svg, Csv})
    if (p) l->addWidget(p);
  return l;
}

void TBoutonsExport::FaitLangue() const {
  if (Png) Png->setText(T(TA::ExporterPng));
  if (Svg) Svg->setText(T(TA::ExporterSvg));
  if (Csv) Csv->setText(T(TA::ExporterCsv));
}

}  // namespace korvalo
