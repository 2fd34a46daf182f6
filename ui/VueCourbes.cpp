/*
 * Builds the Tricks by points view and redraws its two charts whenever the variant, a system box,
 * a count box, the threshold, the language or the result changes. The constructor puts the variant
 * and system boxes on one row, and the threshold, count boxes and export buttons on a second. Both
 * charts sit side by side in one widget, exported as a whole. Remplit clears the charts and
 * gathers the ticked systems, then the ticked counts that have points for variant k. For each it
 * computes the mean tricks per point total and the share reaching the threshold, and draws them on
 * a point range shared by both charts.
 */
#include "VueCourbes.h"

#include <QAreaSeries>
#include <QChart>
#include <QCursor>
#include <QLineSeries>
#include <QToolTip>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>

#include "Courbes.h"
#include "Reponses.h"
#include "Simulation.h"
#include "TextesBullesAnalyse.h"

namespace korvalo {

TVueCourbes::TVueCourbes(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("VueCourbes"));
  auto* l = new QVBoxLayout(this);
  Reponse = CreeReponse(this, QStringLiteral("ReponseCourbes"));
  l->addWidget(Reponse);
  CommentLire = new TCommentLire(this, TX::LireCourbes, langue_);
  l->addWidget(CommentLire);
  auto* haut = new QHBoxLayout;
  EtiquetteVariante = Etiquette(this, QStringLiteral("EtiquetteVarianteCourbes"));
  Variante = new QComboBox(this);
  Variante->setObjectName(QStringLiteral("VarianteCourbes"));
  RetrecitChoix(Variante);
  EtiquetteSystemes = Etiquette(this, QStringLiteral("EtiquetteSystemesCourbes"));
  haut->addWidget(EtiquetteVariante);
  haut->addWidget(Variante);
  haut->addSpacing(12);
  haut->addWidget(EtiquetteSystemes);
  // Boxes are indexed by system number 1..NB_SYSTEMES, slot 0 unused; systems 1 and 4 start
  // ticked.
  for (int s = 1; s <= NB_SYSTEMES; ++s) {
    Systemes[s] = new QCheckBox(NomCourtSysteme(s), this);
    Systemes[s]->setObjectName(QStringLiteral("SystemeCourbes%1").arg(s));
    Systemes[s]->setChecked(s == 1 || s == 4);
    haut->addWidget(Systemes[s]);
    connect(Systemes[s], &QCheckBox::toggled, this, [this] { Remplit(); });
  }
  haut->addStretch(1);
  // A second row, so that the view fits a 1024-pixel screen.
  auto* second = new QHBoxLayout;
  EtiquetteAuMoins = Etiquette(this, QStringLiteral("EtiquetteAuMoins"));
  AuMoins = new QSpinBox(this);
  AuMoins->setObjectName(QStringLiteral("AuMoins"));
  AuMoins->setRange(0, LEVEES_MAX);
  // The threshold ranges over 0..LEVEES_MAX tricks and starts at nine.
  AuMoins->setValue(9);
  second->addWidget(EtiquetteAuMoins);
  second->addWidget(AuMoins);
  second->addSpacing(12);
  Comptes = new TCasesComptes(this, QStringLiteral("ComptesCourbes"));
  // Ticking a count redraws just as ticking a system does.
  Comptes->SurChangement = [this] { Remplit(); };
  second->addWidget(Comptes);
  Graphiques = new QWidget(this);
  Graphiques->setObjectName(QStringLiteral("GraphiquesCourbes"));
  auto* lg = new QHBoxLayout(Graphiques);
  lg->setContentsMargins(0, 0, 0, 0);
  GraphiqueMoyennes = CreeGraphique(Graphiques, QStringLiteral("GraphiqueMoyennes"));
  GraphiquePart = CreeGraphique(Graphiques, QStringLiteral("GraphiquePart"));
  lg->addWidget(GraphiqueMoyennes);
  lg->addWidget(GraphiquePart);
  // No table is given: only the widget holding both charts is exported.
  Exports = TBoutonsExport::Cree(this, Graphiques, nullptr, QStringLiteral("courbes"), langue_);
  Exports.Contexte->Nom = [this] { return X(TX::NomCourbes) + QLatin1Char('-') + CodeVariante(Variante->currentIndex() + 1); };
  second->addLayout(Exports.Ligne(), 1);
  l->addLayout(haut);
  l->addLayout(second);
  l->addWidget(Graphiques, 1);
  connect(Variante, &QComboBox::currentIndexChanged, this, [this] { Remplit(); });
  connect(AuMoins, &QSpinBox::valueChanged, this, [this] { Remplit(); });
  FaitLangue(langue_);
}

void TVueCourbes::FaitLangue(Idiome langue) {
  langue_ = langue;
  Relabel(Variante, NomsVariantes(langue_));
  EtiquetteVariante->setText(T(TA::Variante));
  EtiquetteSystemes->setText(T(TA::Systemes));
  EtiquetteAuMoins->setText(T(TA::AuMoins));
  Variante->setToolTip(QString::fromStdString(TexteBulle(TB::Variante, langue_)));
  for (int s = 1; s <= 6; ++s) Systemes[s]->setToolTip(QString::fromStdString(TexteBulle(TB::CaseSysteme, langue_)));
  AuMoins->setToolTip(QString::fromStdString(TexteBulle(TB::AuMoins, langue_)));
  CommentLire->FaitLangue(langue_);
  GraphiqueMoyennes->setToolTip(X(TX::BulleGraphiqueMoyennes));
  GraphiquePart->setToolTip(X(TX::BulleGraphiquePart));
  Exports.FaitLangue(langue_);
  // The count boxes get the language too, before the charts are redrawn.
  Comptes->Montre(resultat_.get(), langue_);
  Remplit();
}

void TVueCourbes::Montre(std::shared_ptr<const TResultatAnalyse> resultat) {
  resultat_ = std::move(resultat);
  // The count boxes follow the new result's counts before Remplit reads which are ticked.
  Comptes->Montre(resultat_.get(), langue_);
  Remplit();
}

void TVueCourbes::Remplit() {
  ViderGraphique(GraphiqueMoyennes);
  ViderGraphique(GraphiquePart);
  Reponse->setVisible(resultat_ != nullptr);
  if (!resultat_) return;
  const int k = Variante->currentIndex() + 1;
  const int n = AuMoins->value();
  const auto& obs = resultat_->Passe.Observations;
  // The systems ticked, then the counts ticked that have observations of k.
  std::vector<int> coches;
  for (int s = 1; s <= NB_SYSTEMES; ++s)
    if (Systemes[s]->isChecked()) coches.push_back(s);
  std::vector<TNomCompte> noms;
  for (const TCompteAnalyse& c : resultat_->Entree.Comptes) noms.push_back(c.Nom);
  const std::string avecPoints = CodesComptes(*resultat_, k);
  // A ticked count is drawn only if its code is among those with points for k; its letter becomes
  // a column number like a system's.
  for (const char c : Comptes->Codes())
    if (avecPoints.find(c) != std::string::npos) coches.push_back(NumeroColonne(c));
  Reponse->setText(QString::fromStdString(ReponseCourbes(obs, coches, k, n, langue_, noms)));
  QChart* moyennes = GraphiqueMoyennes->chart();
  QChart* part = GraphiquePart->chart();
  moyennes->setTitle(T(TA::LeveesMoyennes) + QStringLiteral(" · ") + CodeVariante(k));
  part->setTitle(T(TA::PartAuMoins).arg(n) + QStringLiteral(" · ") + CodeVariante(k));
  // The range starts inverted and only the mean curves widen it; if no curve has a point, both
  // charts keep just their titles.
  int smin = POINTS_MAX, smax = 0;
  std::vector<std::pair<int, std::vector<TPointsLevees>>> courbes;
  std::vector<std::pair<int, std::vector<TPartAuMoins>>> parts;
  for (const int s : coches) {
    courbes.emplace_back(s, LeveesParPoints(obs, s, k));
    parts.emplace_back(s, PartAuMoinsParPoints(obs, s, k, n));
    for (const auto& p : courbes.back().second) {
      smin = std::min(smin, p.Points);
      smax = std::max(smax, p.Points);
    }
  }
  if (smin > smax) return;
  // Both charts share the point range; the means run from 0 to LEVEES_MAX tricks, the shares from
  // 0 to 100 %.
  QValueAxis* x1 = Axe(moyennes, Qt::AlignBottom, T(TA::AxePoints), smin, smax);
  QValueAxis* y1 = Axe(moyennes, Qt::AlignLeft, T(TA::AxeLevees), 0, LEVEES_MAX);
  QValueAxis* x2 = Axe(part, Qt::AlignBottom, T(TA::AxePoints), smin, smax);
  QValueAxis* y2 = Axe(part, Qt::AlignLeft, T(TA::AxePart), 0, 100);
  // Points on round numbers, whatever the range of the totals.
  for (QValueAxis* a : {x1, x2}) {
    a->setLabelFormat(QStringLiteral("%d"));
    a->setTickType(QValueAxis::TicksDynamic);
    // Anchor 0 and interval 5 put the ticks on multiples of five: totals 12..31 show 15, 20, 25
    // and 30.
    a->setTickAnchor(0);
    a->setTickInterval(5);
  }
  y2->setLabelFormat(QStringLiteral("%d"));
  // A label every other trick: fourteen would crowd a small chart.
  y1->setTickType(QValueAxis::TicksDynamic);
  y1->setTickAnchor(0);
  y1->setTickInterval(2);
  y1->setLabelFormat(QStringLiteral("%d"));
  auto nomDe = [this](int s) { return NomCourtColonne(LettreColonne(s), resultat_.get(), langue_); };
  for (const auto& [s, points] : courbes) {
    const QColor couleur = CouleurColonne(LettreColonne(s), resultat_.get());
    // The band between mean + sd and mean − sd is a translucent area with no legend entry; the
    // mean line drawn over it carries the name and visible points.
    auto *haut = new QLineSeries, *bas = new QLineSeries, *moyenne = new QLineSeries;
    for (const auto& p : points) {
      haut->append(p.Points, p.Moyenne + p.Ecart);
      bas->append(p.Points, p.Moyenne - p.Ecart);
      moyenne->append(p.Points, p.Moyenne);
    }
    auto* bande = new QAreaSeries(haut, bas);
    QColor voile = couleur;
    voile.setAlpha(50);
    bande->setColor(voile);
    bande->setBorderColor(Qt::transparent);
    Attache(moyennes, bande, x1, y1);
    CacheLegende(moyennes, bande);
    moyenne->setName(nomDe(s));
    moyenne->setPen(QPen(couleur, 2));
    moyenne->setPointsVisible(true);
    Attache(moyennes, moyenne, x1, y1);
    const QString nom = nomDe(s);
    // The hover lambda holds its own copy of the points, since the local vectors end with Remplit
    // while the series lives on.
    const auto copie = points;
    connect(moyenne, &QLineSeries::hovered, this, [this, copie, nom](const QPointF& pt, bool dedans) {
      if (!dedans) return;
      // The hovered x is rounded to the nearest total; the matching point's mean and sd are shown
      // to two decimals, with its count.
      for (const auto& p : copie)
        if (p.Points == qRound(pt.x()))
          QToolTip::showText(QCursor::pos(), T(TA::BulleMoyenne).arg(nom).arg(p.Points).arg(p.Moyenne, 0, 'f', 2)
                                                 .arg(p.Ecart, 0, 'f', 2).arg(p.n), GraphiqueMoyennes);
    });
  }
  for (const auto& [s, points] : parts) {
    auto* serie = new QLineSeries;
    serie->setName(nomDe(s));
    serie->setPen(QPen(CouleurColonne(LettreColonne(s), resultat_.get()), 2));
    serie->setPointsVisible(true);
    // The share is the percentage of the observations at that total making the threshold: 6 of 8
    // plots as 75.
    for (const auto& p : points) serie->append(p.Points, 100.0 * p.AuMoins / p.n);
    Attache(part, serie, x2, y2);
    const QString nom = nomDe(s);
    const auto copie = points;
    // n is captured so the tooltip states the threshold the curve was drawn with.
    connect(serie, &QLineSeries::hovered, this, [this, copie, nom, n](const QPointF& pt, bool dedans) {
      if (!dedans) return;
      for (const auto& p : copie)
        if (p.Points == qRound(pt.x()))
          QToolTip::showText(QCursor::pos(), T(TA::BullePart).arg(nom).arg(p.Points).arg(p.AuMoins).arg(p.n).arg(n)
                                                 .arg(100.0 * p.AuMoins / p.n, 0, 'f', 1), GraphiquePart);
    });
  }
}

}  // namespace korvalo
