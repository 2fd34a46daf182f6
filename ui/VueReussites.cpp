/*
 * Builds and refills the make-rate view. The constructor lays out the contract and variant
 * choosers, the count boxes, a second row of system boxes with the HCP box and the export buttons,
 * then a vertical splitter with the chart over the table. Any control's change, a language change
 * or a new result ends in Remplit. Remplit rebuilds the table, the answer and the chart from
 * scratch out of resultat_ and the current choices. All three come from one list of curves built
 * there, so they keep the same order. A contract change must run ChoixVariantes before Remplit,
 * because Remplit reads the variant chooser's index.
 */
#include "VueReussites.h"

#include <QAreaSeries>
#include <QChart>
#include <QCursor>
#include <QLineSeries>
#include <QSplitter>
#include <QToolTip>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>

#include "ModeleEnregistrements.h"
#include "Reponses.h"
#include "Simulation.h"
#include "TextesFenetreTranches.h"
#include "TextesBullesAnalyse.h"

namespace korvalo {

namespace {

QString TT_(TT id, Idiome langue) { return QString::fromStdString(TexteTranches(id, langue)); }

// A share of 0..1 as a percentage with one decimal, as the answers write numbers.
QString Pourcent(const std::optional<double>& x, Idiome langue) {
  // An absent share gives an empty string, so answers and tooltips leave that slot blank; 0.537 is
  // passed on as 53.7 with one decimal.
  return x ? QString::fromStdString(NombreEnMots(100 * *x, 1, langue)) : QString();
}

// The curves drawn: a system's letter or a count's code, or 0 for the side's HCP.
struct TCourbe {
  // 0 marks the curve by HCP, which Remplit names and colours apart: black and dashed.
  char Systeme = 0;
  // Pointers into the result's tables; the hover tooltips copy the rows rather than keep these
  // pointers.
  std::vector<const TLigneReussite*> Lignes;
};

}  // namespace

TVueReussites::TVueReussites(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("VueReussites"));
  auto* l = new QVBoxLayout(this);
  Reponse = CreeReponse(this, QStringLiteral("ReponseReussites"));
  l->addWidget(Reponse);
  CommentLire = new TCommentLire(this, TX::LireReussites, langue_);
  l->addWidget(CommentLire);
  auto* haut = new QHBoxLayout;
  EtiquetteContrat = Etiquette(this, QStringLiteral("EtiquetteContrat"));
  Contrat = new QComboBox(this);
  Contrat->setObjectName(QStringLiteral("ContratReussites"));
  for (const char* nom : ContratsReussites) Contrat->addItem(QString::fromLatin1(nom));
  Contrat->setCurrentIndex(1);  // 3NT, the question players ask first
  EtiquetteVariante = Etiquette(this, QStringLiteral("EtiquetteVarianteReussites"));
  Variante = new QComboBox(this);
  Variante->setObjectName(QStringLiteral("VarianteReussites"));
  RetrecitChoix(Variante);
  haut->addWidget(EtiquetteContrat);
  haut->addWidget(Contrat);
  haut->addSpacing(12);
  haut->addWidget(EtiquetteVariante);
  haut->addWidget(Variante);
  haut->addSpacing(12);
  // The counts beside the contract: the systems' row is full.
  Comptes = new TCasesComptes(this, QStringLiteral("ComptesReussites"));
  // Ticking or unticking a count redraws at once.
  Comptes->SurChangement = [this] { Remplit(); };
  haut->addWidget(Comptes);
  haut->addStretch(1);
  // The systems on a second row, so that the view fits a 1024-pixel screen.
  auto* second = new QHBoxLayout;
  EtiquetteSystemes = Etiquette(this, QStringLiteral("EtiquetteSystemesReussites"));
  second->addWidget(EtiquetteSystemes);
  for (int s = 1; s <= NB_SYSTEMES; ++s) {
    Systemes[s] = new QCheckBox(NomCourtSysteme(s), this);
    Systemes[s]->setObjectName(QStringLiteral("SystemeReussites%1").arg(s));
    Systemes[s]->setChecked(s == 1 || s == 4);
    second->addWidget(Systemes[s]);
    // A box only triggers a full refill; which systems are drawn is read back from the boxes in
    // Remplit.
    connect(Systemes[s], &QCheckBox::toggled, this, [this] { Remplit(); });
  }
  ParHcp = new QCheckBox(this);
  ParHcp->setObjectName(QStringLiteral("ParHcpReussites"));
  second->addSpacing(12);
  second->addWidget(ParHcp);
  connect(ParHcp, &QCheckBox::toggled, this, [this] { Remplit(); });
  Graphique = CreeGraphique(this, QStringLiteral("GraphiqueReussites"));
  Table = CreeTable(this, QStringLiteral("TableReussites"));
  Table->setSortingEnabled(true);
  FigePremiereColonne(Table);
  Exports = TBoutonsExport::Cree(this, Graphique, Table, QStringLiteral("reussites"), langue_);
  // The contract chosen is appended after a dash, so exports of different contracts get different
  // names.
  Exports.Contexte->Nom = [this] { return X(TX::NomReussites) + QLatin1Char('-') + Contrat->currentText(); };
  Exports.Contexte->EnTeteCsv = [this] {
    // With no result the header gets no identity; the contract is always added as context.
    return EnTeteCsvVue(resultat_ ? &resultat_->Passe.Identite : nullptr, {{"contract", Contrat->currentText().toStdString()}});
  };
  second->addLayout(Exports.Ligne(), 1);
  l->addLayout(haut);
  l->addLayout(second);
  auto* partage = new QSplitter(Qt::Vertical, this);
  partage->addWidget(Graphique);
  partage->addWidget(Table);
  partage->setStretchFactor(0, 3);
  partage->setStretchFactor(1, 2);
  // A 3:2 start, the same ratio as the stretch factors.
  partage->setSizes({3000, 2000});
  l->addWidget(partage, 1);
  // Variants first: a new contract changes the variant list, and Remplit reads its index.
  connect(Contrat, &QComboBox::currentIndexChanged, this, [this] {
    ChoixVariantes();
    Remplit();
  });
  connect(Variante, &QComboBox::currentIndexChanged, this, [this] { Remplit(); });
  // Writes every text and, through it, runs the first Remplit.
  FaitLangue(langue_);
}

// Must end with Remplit: the column titles, the answer and the chart's titles and axes are all
// written in the language.
void TVueReussites::FaitLangue(Idiome langue) {
  langue_ = langue;
  EtiquetteContrat->setText(TT_(TT::Contrat, langue_));
  EtiquetteVariante->setText(T(TA::Variante));
  EtiquetteSystemes->setText(T(TA::Systemes));
  ParHcp->setText(TT_(TT::ParHcp, langue_));
  ParHcp->setToolTip(QString::fromStdString(TexteBulle(TB::ParHcp, langue_)));
  Variante->setToolTip(QString::fromStdString(TexteBulle(TB::Variante, langue_)));
  for (int s = 1; s <= 6; ++s) Systemes[s]->setToolTip(QString::fromStdString(TexteBulle(TB::CaseSysteme, langue_)));
  Contrat->setToolTip(QString::fromUtf8(Traduit(Colonne(DescriptionReussites(), "contract").Lecture, langue_)));
  Graphique->setToolTip(TT_(TT::BulleGraphique, langue_));
  CommentLire->FaitLangue(langue_);
  // Rebuilds the variant names in the new language before Remplit reads the index.
  ChoixVariantes();
  Exports.FaitLangue(langue_);
  Comptes->Montre(resultat_.get(), langue_);
  Remplit();
}

void TVueReussites::Montre(std::shared_ptr<const TResultatAnalyse> resultat) {
  resultat_ = std::move(resultat);
  // The count boxes follow the new result before Remplit reads their codes.
  Comptes->Montre(resultat_.get(), langue_);
  Remplit();
}

// Variants 1 and 2 for a no-trump contract, 6 for a suit one.
void TVueReussites::ChoixVariantes() {
  // An unknown contract name is treated as no-trump and offers variants 1 and 2.
  const auto contrat = ContratDe(Contrat->currentText().toStdString());
  QStringList noms;
  if (!contrat || contrat->SansAtout) noms << NomVariante(1, langue_) << NomVariante(2, langue_);
  else noms << NomVariante(6, langue_);
  Relabel(Variante, noms);
  // With one variant the chooser is locked; Remplit then takes variant 6 whatever the index.
  Variante->setEnabled(noms.size() > 1);
}

// Column titles and an empty chart come first, so a missing result or missing tables leave the
// view blank but titled.
void TVueReussites::Remplit() {
  const TModeleEnregistrements<TLigneReussiteSortie> modele(
      DescriptionReussites(),
      {"system", "variant", "contract", "declarer", "points", "n", "makes", "share", "share_lo", "share_hi"});
  modele.Colonnes(Table, langue_);
  ViderGraphique(Graphique);
  Reponse->setVisible(resultat_ != nullptr);
  if (!resultat_) return;
  const std::string nom = Contrat->currentText().toStdString();
  const TTableauReussites* parSysteme = ReussitesDe(*resultat_, nom, false);
  const TTableauReussites* parHcp = ReussitesDe(*resultat_, nom, true);
  // Both tables are needed, even when the HCP box is unticked.
  if (!parSysteme || !parHcp) return;
  const bool sansAtout = parSysteme->Contrat.SansAtout;
  // At no-trump, index 0..1 gives variant 1..2, and an index of -1 is clamped to variant 1; a suit
  // contract always uses 6, as ChoixVariantes offers.
  const int k = sansAtout ? 1 + std::clamp(Variante->currentIndex(), 0, 1) : 6;

  // The rows of the curves drawn, each with its table, in the table's order.
  std::vector<TCourbe> courbes;
  std::vector<TLigneReussiteSortie> sorties;
  // The codes of the curves: the ticked systems by number, then the ticked counts that have points
  // for variant k.
  std::string lettres;
  for (int s = 1; s <= NB_SYSTEMES; ++s)
    if (Systemes[s]->isChecked()) lettres += LettreSysteme(s);
  // A count without observations at no-trump (the LTC) has no curve there.
  const std::string avecPoints = CodesComptes(*resultat_, k);
  for (const char c : Comptes->Codes())
    if (avecPoints.find(c) != std::string::npos) lettres += c;
  // A curve is kept even with no rows, so the answer can still name it.
  for (const char s : lettres) {
    TCourbe c{s, {}};
    for (const TLigneReussite& l : parSysteme->Lignes)
      if (l.Systeme == s && l.Variante == k) {
        c.Lignes.push_back(&l);
        sorties.push_back({&l, parSysteme});
      }
    courbes.push_back(std::move(c));
  }
  // The HCP table is not filtered by system or variant: all its rows go in.
  if (ParHcp->isChecked()) {
    TCourbe c{0, {}};
    for (const TLigneReussite& l : parHcp->Lignes) {
      c.Lignes.push_back(&l);
      sorties.push_back({&l, parHcp});
    }
    courbes.push_back(std::move(c));
  }
  // sorties is complete before its addresses are taken, so no reallocation moves them.
  std::vector<const TLigneReussiteSortie*> rangs;
  for (const auto& s : sorties) rangs.push_back(&s);
  // The rows by HCP say so in the system column.
  const ItemParticulier comptes = ItemsComptes(resultat_, langue_);
  // A system cell holding no value gets the HCP curve's name; every other cell is made by the
  // counts' item maker.
  modele.Remplit(Table, rangs, langue_, [this, &comptes](const std::string& cle, const TValeurColonne& v) -> QTableWidgetItem* {
    if (cle != "system" || !std::holds_alternative<std::monostate>(v)) return comptes(cle, v);
    return new QTableWidgetItem(TT_(TT::CourbeHcp, langue_));
  });
  Table->setSortingEnabled(true);
  Table->resizeColumnsToContents();

  // Code 0 names and colours the HCP curve; other codes use their column's name and colour.
  auto nomCourbe = [this](char s) { return s ? NomCourtColonne(s, resultat_.get(), langue_) : TT_(TT::CourbeHcp, langue_); };
  auto couleur = [this](char s) { return s ? CouleurColonne(s, resultat_.get()) : QColor(Qt::black); };

  // The answer: from how many points each curve makes at least half the
  // time, at a total with enough observations to say so (30).
  QStringList depuis;
  bool observations = false;
  for (const TCourbe& c : courbes) {
    // Becomes true once any curve has a row, even one with fewer than 30 observations.
    observations = observations || !c.Lignes.empty();
    // Example: 23 points (n 40, 48 %), 24 (n 25, 60 %), 25 (n 50, 55 %): 23 fails on the share, 24
    // on the count, so the answer gives 25.
    const auto it = std::ranges::find_if(
        c.Lignes, [](const TLigneReussite* l) { return l->n >= 30 && l->Part.Valeur && *l->Part.Valeur >= 0.5; });
    if (it == c.Lignes.end()) {
      depuis << TT_(TT::ReponseJamais, langue_).arg(nomCourbe(c.Systeme));
      continue;
    }
    const TLigneReussite& l = **it;
    depuis << TT_(TT::ReponsePoint, langue_)
                  .arg(nomCourbe(c.Systeme))
                  .arg(l.Points)
                  .arg(Pourcent(l.Part.Valeur, langue_), Pourcent(l.Part.Bas, langue_), Pourcent(l.Part.Haut, langue_))
                  .arg(l.n);
  }
  const QString contrat = QString::fromStdString(nom);
  // No curve at all gives an empty answer, which is then hidden; curves without any row give the
  // "none" sentence. The French join puts a space before the semicolon.
  Reponse->setText(courbes.empty() ? QString()
                   : observations  ? TT_(TT::ReponseReussites, langue_).arg(contrat, depuis.join(langue_ == Idiome::Anglais ? QStringLiteral("; ") : QStringLiteral(" ; ")))
                                   : TT_(TT::ReponseAucune, langue_).arg(contrat));
  Reponse->setVisible(!Reponse->text().isEmpty());

  QChart* chart = Graphique->chart();
  chart->setTitle(TT_(TT::TitreReussites, langue_).arg(contrat, CodeVariante(k)));
  // Starting from POINTS_MAX and 0, no rows at all leave smin > smax, and the chart stays without
  // axes.
  int smin = POINTS_MAX, smax = 0;
  for (const TCourbe& c : courbes)
    for (const TLigneReussite* l : c.Lignes) {
      smin = std::min(smin, l->Points);
      smax = std::max(smax, l->Points);
    }
  if (smin > smax) return;
  // A single total is widened by one point on each side, or the axis would have no width.
  if (smin == smax) {
    --smin;
    ++smax;
  }
  QValueAxis* x = Axe(chart, Qt::AlignBottom, ParHcp->isChecked() ? TT_(TT::AxeHcp, langue_) : T(TA::AxePoints), smin, smax);
  QValueAxis* y = Axe(chart, Qt::AlignLeft, TT_(TT::AxePartFaits, langue_), 0, 100);
  x->setLabelFormat(QStringLiteral("%d"));
  x->setTickType(QValueAxis::TicksDynamic);
  x->setTickAnchor(0);
  // A tick every 5 points past a span of 24, every 2 past 12, else every point: 20..40 gives 2.
  x->setTickInterval(smax - smin > 24 ? 5 : smax - smin > 12 ? 2 : 1);
  // A label every 20 %: more are elided on a 768-pixel screen.
  y->setLabelFormat(QStringLiteral("%d"));
  y->setTickType(QValueAxis::TicksDynamic);
  y->setTickAnchor(0);
  y->setTickInterval(20);
  y->setMinorTickCount(1);
  bool premiereBande = true;
  for (const TCourbe& c : courbes) {
    if (c.Lignes.empty()) continue;
    auto *haut = new QLineSeries, *bas = new QLineSeries, *part = new QLineSeries;
    for (const TLigneReussite* l : c.Lignes) {
      // A row with no share is left out of all three lines; a missing bound falls back to the
      // share, so the band closes to the curve there.
      if (!l->Part.Valeur) continue;
      haut->append(l->Points, 100 * l->Part.Haut.value_or(*l->Part.Valeur));
      bas->append(l->Points, 100 * l->Part.Bas.value_or(*l->Part.Valeur));
      part->append(l->Points, 100 * *l->Part.Valeur);
    }
    // The band fills between the upper and lower bounds, in the curve's colour at alpha 45 of 255.
    auto* bande = new QAreaSeries(haut, bas);
    QColor voile = couleur(c.Systeme);
    voile.setAlpha(45);
    bande->setColor(voile);
    bande->setBorderColor(Qt::transparent);
    bande->setName(TT_(TT::BandeWilson, langue_));
    Attache(chart, bande, x, y);
    // One entry for the bands, the first.
    if (!premiereBande) CacheLegende(chart, bande);
    premiereBande = false;
    part->setName(nomCourbe(c.Systeme));
    part->setPen(QPen(couleur(c.Systeme), 2, c.Systeme ? Qt::SolidLine : Qt::DashLine));
    part->setPointsVisible(true);
    Attache(chart, part, x, y);
    const QString nomC = nomCourbe(c.Systeme);
    // The tooltip keeps its own copy of the rows, not pointers into resultat_, which Montre may
    // replace while the series still lives.
    const std::vector<TLigneReussite> copie = [&] {
      std::vector<TLigneReussite> r;
      for (const TLigneReussite* l : c.Lignes) r.push_back(*l);
      return r;
    }();
    // The hovered x is rounded to the nearest total and matched to its row; leaving the line hides
    // the tooltip.
    connect(part, &QLineSeries::hovered, this, [this, copie, nomC](const QPointF& pt, bool dedans) {
      if (!dedans) {
        QToolTip::hideText();
        return;
      }
      for (const TLigneReussite& l : copie)
        if (l.Points == qRound(pt.x()))
          QToolTip::showText(QCursor::pos(),
                             TT_(TT::BulleReussite, langue_)
                                 .arg(nomC)
                                 .arg(l.Points)
                                 .arg(l.Faites)
                                 .arg(l.n)
                                 .arg(Pourcent(l.Part.Valeur, langue_), Pourcent(l.Part.Bas, langue_), Pourcent(l.Part.Haut, langue_)),
                             Graphique);
    });
  }
}

}  // namespace korvalo
