/*
 * Builds the Scoreboard view and refills it whenever the variant, the language or the result
 * changes. The constructor stacks the one-sentence answer, the reading help, and the variant
 * choice beside the export buttons. Below them a vertical splitter holds the accuracy table above
 * a horizontal splitter of the RMSE chart and the pairs table. Remplit clears both tables and the
 * chart. When a result is held, it keeps only the rows and pairs of variant k (combo index plus
 * one), marks the best group and hands k to RemplitGraphique. The export name and CSV header are
 * computed at export time from the current variant and the result's identity.
 */
#include "VueClassement.h"

#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QCursor>
#include <QToolTip>
#include <QLineSeries>
#include <QSplitter>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>

#include "ComptesAnalyse.h"
#include "ModeleEnregistrements.h"
#include "Precision.h"
#include "Reponses.h"
#include "TextesBullesAnalyse.h"

namespace korvalo {

namespace {


}  // namespace

TVueClassement::TVueClassement(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("VueClassement"));
  auto* l = new QVBoxLayout(this);
  Reponse = CreeReponse(this, QStringLiteral("ReponseClassement"));
  l->addWidget(Reponse);
  CommentLire = new TCommentLire(this, TX::LireClassement, langue_);
  l->addWidget(CommentLire);
  auto* haut = new QHBoxLayout;
  EtiquetteVariante = Etiquette(this, QStringLiteral("EtiquetteVarianteClassement"));
  Variante = new QComboBox(this);
  Variante->setObjectName(QStringLiteral("VarianteClassement"));
  RetrecitChoix(Variante);
  haut->addWidget(EtiquetteVariante);
  haut->addWidget(Variante);
  Table = CreeTable(this, QStringLiteral("TableClassement"));
  // Sorting is on for the headers from the start; Remplit switches it on again once the rows are
  // filled.
  Table->setSortingEnabled(true);
  FigePremiereColonne(Table);
  Graphique = CreeGraphique(this, QStringLiteral("GraphiqueClassement"));
  Exports = TBoutonsExport::Cree(this, Graphique, Table, QStringLiteral("classement"), langue_);
  // Evaluated at export time, so the name follows the variant chosen then: combo index 1 gives the
  // view's name, a dash, then CodeVariante(2).
  Exports.Contexte->Nom = [this] { return X(TX::NomClassement) + QLatin1Char('-') + CodeVariante(Variante->currentIndex() + 1); };
  Exports.Contexte->EnTeteCsv = [this] {
    // No result means a null identity; the variant is recorded by its 1-based number.
    return EnTeteCsvVue(resultat_ ? &resultat_->Passe.Identite : nullptr,
                        {{"variant", std::to_string(Variante->currentIndex() + 1)}});
  };
  haut->addLayout(Exports.Ligne(), 1);
  l->addLayout(haut);
  auto* partage = new QSplitter(Qt::Vertical, this);
  partage->addWidget(Table);
  auto* bas = new QSplitter(Qt::Horizontal, partage);
  bas->addWidget(Graphique);
  auto* paires = new QWidget(bas);
  auto* lp = new QVBoxLayout(paires);
  lp->setContentsMargins(0, 0, 0, 0);
  TitrePaires = Etiquette(paires, QStringLiteral("TitrePaires"));
  TitrePaires->setWordWrap(true);
  TablePaires = CreeTable(paires, QStringLiteral("TablePaires"));
  TablePaires->setSortingEnabled(true);
  FigePremiereColonne(TablePaires);
  lp->addWidget(TitrePaires);
  lp->addWidget(TablePaires);
  bas->addWidget(paires);
  // When the window grows, the bottom row gives the chart three parts to the pairs table's two.
  bas->setStretchFactor(0, 3);
  bas->setStretchFactor(1, 2);
  partage->addWidget(bas);
  partage->setStretchFactor(0, 2);
  partage->setStretchFactor(1, 3);
  // Shares rather than the tables' size hints, which would squeeze the chart.
  bas->setSizes({3000, 2000});
  // The table gets two shares of five in height, the bottom row of chart and pairs three.
  partage->setSizes({2000, 3000});
  l->addWidget(partage, 1);
  // A change of variant redraws everything from the held result.
  connect(Variante, &QComboBox::currentIndexChanged, this, [this] { Remplit(); });
  // Setting the texts also fills the view, empty until Montre gives a result.
  FaitLangue(langue_);
}

// Relabels the variant entries and every text, then refills, since headers, cell texts, the answer
// and the chart title all depend on the language.
void TVueClassement::FaitLangue(Idiome langue) {
  langue_ = langue;
  Relabel(Variante, NomsVariantes(langue_));
  EtiquetteVariante->setText(T(TA::Variante));
  Variante->setToolTip(QString::fromStdString(TexteBulle(TB::Variante, langue_)));
  TitrePaires->setText(T(TA::Comparaisons));
  CommentLire->FaitLangue(langue_);
  Graphique->setToolTip(X(TX::BulleGraphiqueRmse));
  Exports.FaitLangue(langue_);
  Remplit();
}

void TVueClassement::Montre(std::shared_ptr<const TResultatAnalyse> resultat) {
  // Shared ownership keeps the result alive while it is shown; null empties the view.
  resultat_ = std::move(resultat);
  Remplit();
}

void TVueClassement::Remplit() {
  // The keys choose which fields of the description become columns, and in what order.
  const TModeleEnregistrements<TLignePrecision> classement(
      DescriptionPrecision(),
      {"system", "n", "bias", "rmse", "rmse_lo", "rmse_hi", "mae", "r2", "r", "exact", "within1", "b", "explained"});
  const TModeleEnregistrements<TPairePrecision> paires(
      DescriptionPairesPrecision(), {"system_a", "system_b", "d_rmse", "d_rmse_lo", "d_rmse_hi", "verdict"});
  // Headers are set even with no result, so an empty view still shows its columns.
  classement.Colonnes(Table, langue_);
  paires.Colonnes(TablePaires, langue_);
  ViderGraphique(Graphique);
  Reponse->setVisible(resultat_ != nullptr);
  if (!resultat_) return;
  // Variants are numbered from one, the combo's entries from zero.
  const int k = Variante->currentIndex() + 1;
  const TTableauPrecision& p = resultat_->Precision;
  Reponse->setText(QString::fromStdString(ReponseClassement(p, k, langue_)));
  const std::vector<TGroupe> groupes = GroupesPrecision(p, k);
  std::vector<const TLignePrecision*> lignes;
  for (const auto& l : p.Lignes)
    if (l.Variante == k) lignes.push_back(&l);
  const ItemParticulier comptes = ItemsComptes(resultat_, langue_);
  classement.Remplit(Table, lignes, langue_, comptes);
  // A row is marked only when the systems split into more than one group and its system's column
  // number is in the first group; with a single group nothing stands out.
  for (int rang = 0; rang < static_cast<int>(lignes.size()); ++rang)
    if (groupes.size() > 1 &&
        std::ranges::count(groupes.front().Systemes, NumeroColonne(lignes[static_cast<std::size_t>(rang)]->Systeme)) > 0)
      MarqueMeilleur(Table, rang);
  Table->setSortingEnabled(true);
  Table->resizeColumnsToContents();

  std::vector<const TPairePrecision*> lesPaires;
  for (const auto& q : p.Paires)
    if (q.Variante == k) lesPaires.push_back(&q);
  paires.Remplit(TablePaires, lesPaires, langue_, comptes);
  TablePaires->setSortingEnabled(true);
  TablePaires->resizeColumnsToContents();
  RemplitGraphique(k);
}

// RMSE bars with their 95 % whiskers, one colour per system.
void TVueClassement::RemplitGraphique(int k) {
  // The same rows of variant k as the table, in the result's order, so bar i is the i-th row.
  std::vector<const TLignePrecision*> lignes;
  for (const auto& l : resultat_->Precision.Lignes)
    if (l.Variante == k) lignes.push_back(&l);
  QChart* chart = Graphique->chart();
  chart->setTitle(T(TA::TitreRmse).arg(CodeVariante(k)));
  // Eight entries: at the right they need no width the chart lacks.
  chart->legend()->setAlignment(Qt::AlignRight);
  // The bounds start beyond any value so the first RMSE sets them; rows without an RMSE are
  // skipped, and a missing interval end counts as the value itself.
  double bas = 1e300, haut = -1e300;
  std::optional<double> plancher;
  for (const TLignePrecision* l : lignes) {
    if (!l->Rmse.Valeur) continue;
    bas = std::min({bas, *l->Rmse.Valeur, l->Rmse.Bas.value_or(*l->Rmse.Valeur)});
    haut = std::max({haut, *l->Rmse.Valeur, l->Rmse.Haut.value_or(*l->Rmse.Valeur)});
    // The floor kept is that of the last row having both an RMSE and a floor.
    if (l->Plancher) plancher = l->Plancher;
  }
  // No row has an RMSE: the chart keeps only its title.
  if (bas > haut) return;
  // From zero: the bars' heights compare as the errors do.
  const double marge = std::max(0.02, haut * 0.08);
  auto* axeX = new QCategoryAxis;
  axeX->setTitleText(T(TA::Systeme));
  axeX->setLabelsPosition(QCategoryAxis::AxisLabelsPositionCenter);
  // Bar i is centred on i, so the axis runs half a unit beyond bars 1 and n.
  axeX->setRange(0.5, static_cast<double>(lignes.size()) + 0.5);
  axeX->setStartValue(0.5);
  chart->addAxis(axeX, Qt::AlignBottom);
  // The top clears the highest whisker or the floor, whichever is higher: haut 1.5 gives a margin
  // max(0.02, 0.12) = 0.12, so the axis reaches 1.62 before nice numbers round it.
  QValueAxis* axeY = Axe(chart, Qt::AlignLeft, T(TA::AxeRmse), 0, std::max(haut, plancher.value_or(0)) + marge);
  axeY->applyNiceNumbers();
  const double pied = 0;
  int i = 0;
  for (const TLignePrecision* l : lignes) {
    ++i;
    const char s = l->Systeme;
    const QString nom = NomCourtColonne(s, resultat_.get(), langue_);
    // A count's name is wider than its bar: the legend gives it, and the
    // axis an empty label (each one different, as the axis needs).
    const TCompteAnalyse* compte = CompteAnalyse(*resultat_, s);
    // Each category ends at i + 0.5 after starting at 0.5, so label i spans i - 0.5 to i + 0.5,
    // centred under its bar.
    axeX->append(compte ? QString(i, QChar(0x200B)) : nom, i + 0.5);
    if (!l->Rmse.Valeur) continue;
    const double v = *l->Rmse.Valeur;
    auto* dessus = new QLineSeries;
    // A bar is the area between a top line at the RMSE and a bottom line at zero, 0.64 units wide
    // around i.
    dessus->append(i - 0.32, v);
    dessus->append(i + 0.32, v);
    auto* dessous = new QLineSeries;
    dessous->append(i - 0.32, pied);
    dessous->append(i + 0.32, pied);
    auto* barre = new QAreaSeries(dessus, dessous);
    barre->setName(nom);
    barre->setColor(CouleurColonne(s, resultat_.get()));
    barre->setBorderColor(CouleurColonne(s, resultat_.get()).darker(130));
    Attache(chart, barre, axeX, axeY);
    // With counts the legend names them alone: the axis names the systems.
    if (!compte && lignes.size() > NB_SYSTEMES) CacheLegende(chart, barre);
    // The tooltip is formatted once per bar; a missing interval end shows the value instead.
    const QString bulle = X(TX::BulleBarre)
                              .arg(NomColonne(s, resultat_.get(), langue_).c_str())
                              .arg(NombreEnMots(v, 4, langue_).c_str())
                              .arg(NombreEnMots(l->Rmse.Bas.value_or(v), 4, langue_).c_str())
                              .arg(NombreEnMots(l->Rmse.Haut.value_or(v), 4, langue_).c_str());
    connect(barre, &QAreaSeries::hovered, this, [this, bulle](const QPointF&, bool dedans) {
      if (dedans) QToolTip::showText(QCursor::pos(), bulle, Graphique);
      else QToolTip::hideText();
    });
  }
  // The whiskers after every bar, so that the legend lists the systems first.
  i = 0;
  // Only the first whisker keeps its legend entry, so the 95 % interval is named once.
  bool premiere = true;
  for (const TLignePrecision* l : lignes) {
    ++i;
    if (l->Rmse.Bas && l->Rmse.Haut) {
      auto* moustache = new QLineSeries;
      moustache->setName(T(TA::Intervalle95));
      const double b = *l->Rmse.Bas, h = *l->Rmse.Haut;
      // One polyline per whisker: the lower cap, up the stem, then the upper cap.
      for (const QPointF& pt : {QPointF(i - 0.1, b), QPointF(i + 0.1, b), QPointF(i, b), QPointF(i, h),
                                QPointF(i - 0.1, h), QPointF(i + 0.1, h)})
        moustache->append(pt);
      moustache->setPen(QPen(Qt::black, 2));
      Attache(chart, moustache, axeX, axeY);
      if (!premiere) CacheLegende(chart, moustache);
      premiere = false;
    }
  }
  // The floor, when any row has one, is a dashed line spanning every bar.
  if (plancher) {
    auto* ligne = new QLineSeries;
    ligne->setName(T(TA::Plancher));
    ligne->append(0.5, *plancher);
    ligne->append(static_cast<double>(lignes.size()) + 0.5, *plancher);
    ligne->setPen(QPen(Qt::darkRed, 2, Qt::DashLine));
    Attache(chart, ligne, axeX, axeY);
  }
}

}  // namespace korvalo
