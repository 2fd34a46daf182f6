/*
 * Builds and refills the thresholds view: question, variant, vulnerability and unit choosers, the
 * export buttons, then the chart over the table in a splitter. A chooser change, a language change
 * or a new result ends in Remplit, which rebuilds everything from resultat_->Seuils. A question
 * change first refreshes the variant list through ChoixVariantes. Remplit keeps the rows of the
 * chosen question, variant and vulnerability and marks the systems MeilleursSeuils names. It draws
 * one value curve per system with observations, zoomed on the thresholds where the curves move,
 * with each best threshold as a dot. The unit chooser picks the IMP curves and thresholds or the
 * total-point ones.
 */
#include "VueSeuils.h"

#include <QCategoryAxis>
#include <QChart>
#include <QCursor>
#include <QToolTip>
#include <QLineSeries>
#include <QScatterSeries>
#include <QSplitter>
#include <QValueAxis>
#include <QVBoxLayout>

#include <tuple>

#include <algorithm>
#include <cmath>

#include "ComptesAnalyse.h"
#include "ModeleEnregistrements.h"
#include "Reponses.h"
#include "Seuils.h"
#include "TextesBullesAnalyse.h"

namespace korvalo {

TVueSeuils::TVueSeuils(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("VueSeuils"));
  auto* l = new QVBoxLayout(this);
  Reponse = CreeReponse(this, QStringLiteral("ReponseSeuils"));
  l->addWidget(Reponse);
  CommentLire = new TCommentLire(this, TX::LireSeuils, langue_);
  l->addWidget(CommentLire);
  auto* haut = new QHBoxLayout;
  EtiquetteQuestion = Etiquette(this, QStringLiteral("EtiquetteQuestion"));
  Question = new QComboBox(this);
  Question->setObjectName(QStringLiteral("QuestionSeuils"));
  EtiquetteVulnerabilite = Etiquette(this, QStringLiteral("EtiquetteVulnerabilite"));
  Vulnerabilite = new QComboBox(this);
  Vulnerabilite->setObjectName(QStringLiteral("VulnerabiliteSeuils"));
  Unite = new QComboBox(this);
  Unite->setObjectName(QStringLiteral("UniteSeuils"));
  for (int q = 0; q < NB_QUESTIONS; ++q) Question->addItem(QString::fromUtf8(Questions[q].Nom));
  EtiquetteVariante = Etiquette(this, QStringLiteral("EtiquetteVarianteSeuils"));
  Variante = new QComboBox(this);
  Variante->setObjectName(QStringLiteral("VarianteSeuils"));
  RetrecitChoix(Variante);
  haut->addWidget(EtiquetteQuestion);
  haut->addWidget(Question);
  haut->addSpacing(12);
  haut->addWidget(EtiquetteVariante);
  haut->addWidget(Variante);
  haut->addSpacing(12);
  haut->addWidget(EtiquetteVulnerabilite);
  haut->addWidget(Vulnerabilite);
  haut->addWidget(Unite);
  Graphique = CreeGraphique(this, QStringLiteral("GraphiqueSeuils"));
  Table = CreeTable(this, QStringLiteral("TableSeuils"));
  Table->setSortingEnabled(true);
  FigePremiereColonne(Table);
  Exports = TBoutonsExport::Cree(this, Graphique, Table, QStringLiteral("seuils"), langue_);
  // The question, variant and vulnerability shown.
  const auto choix = [this] {
    // An index of -1 reads as question 0, and the variant index is clamped into the question's
    // list, so a stale index still picks one of its variants.
    const int q = std::max(0, Question->currentIndex());
    const std::vector<int> variantes = VariantesDe(q);
    const int k = variantes[static_cast<std::size_t>(
        std::clamp(Variante->currentIndex(), 0, static_cast<int>(variantes.size()) - 1))];
    // Vulnerable only at index 1, as in Remplit.
    return std::tuple(q, k, Vulnerabilite->currentIndex() == 1);
  };
  Exports.Contexte->Nom = [this, choix] {
    const auto [q, k, vul] = choix();
    // A '/' in the question's name becomes '-', so it cannot split the file name into folders;
    // "-vul" is added when vulnerable.
    return X(TX::NomSeuils) + QLatin1Char('-') + QString::fromLatin1(Questions[q].Nom).replace(QLatin1Char('/'), QLatin1Char('-')) +
           QLatin1Char('-') + CodeVariante(k) + (vul ? QStringLiteral("-vul") : QString());
  };
  Exports.Contexte->EnTeteCsv = [this, choix] {
    const auto [q, k, vul] = choix();
    return EnTeteCsvVue(resultat_ ? &resultat_->Passe.Identite : nullptr,
                        {{"question", Questions[q].Nom}, {"vul", vul ? "vul" : "none"}, {"variant", std::to_string(k)}});
  };
  haut->addStretch(1);
  l->addLayout(haut);
  l->addLayout(Exports.Ligne());
  auto* partage = new QSplitter(Qt::Vertical, this);
  partage->addWidget(Graphique);
  partage->addWidget(Table);
  partage->setStretchFactor(0, 3);
  partage->setStretchFactor(1, 2);
  l->addWidget(partage, 1);
  // Variants first: a new question changes the variant list, and Remplit reads its index.
  connect(Question, &QComboBox::currentIndexChanged, this, [this] {
    ChoixVariantes();
    Remplit();
  });
  for (QComboBox* c : {Variante, Vulnerabilite, Unite})
    connect(c, &QComboBox::currentIndexChanged, this, [this] { Remplit(); });
  FaitLangue(langue_);
}

void TVueSeuils::FaitLangue(Idiome langue) {
  langue_ = langue;
  EtiquetteQuestion->setText(T(TA::Question));
  EtiquetteVulnerabilite->setText(T(TA::Vulnerabilite));
  EtiquetteVariante->setText(T(TA::Variante));
  // Variant, vulnerability and unit names are rewritten before Remplit, which reads the three
  // indices.
  ChoixVariantes();
  Relabel(Vulnerabilite, {T(TA::NonVulnerable), T(TA::Vulnerable)});
  Relabel(Unite, {T(TA::EnImps), T(TA::EnPoints)});
  Question->setToolTip(QString::fromStdString(TexteBulle(TB::Question, langue_)));
  Vulnerabilite->setToolTip(QString::fromStdString(TexteBulle(TB::Vulnerabilite, langue_)));
  Unite->setToolTip(QString::fromStdString(TexteBulle(TB::Unite, langue_)));
  Variante->setToolTip(QString::fromStdString(TexteBulle(TB::Variante, langue_)));
  CommentLire->FaitLangue(langue_);
  Graphique->setToolTip(X(TX::BulleGraphiqueSeuils));
  Exports.FaitLangue(langue_);
  Remplit();
}

void TVueSeuils::Montre(std::shared_ptr<const TResultatAnalyse> resultat) {
  resultat_ = std::move(resultat);
  Remplit();
}

void TVueSeuils::ChoixVariantes() {
  QStringList noms;
  // One name per variant of the question, in VariantesDe's order, which Remplit maps the index
  // back onto.
  for (int k : VariantesDe(std::max(0, Question->currentIndex()))) noms << NomVariante(k, langue_);
  Relabel(Variante, noms);
}

void TVueSeuils::Remplit() {
  // Any index but 1, including -1 for an empty chooser, means IMPs.
  const bool imp = Unite->currentIndex() != 1;
  const TModeleEnregistrements<TLigneSeuil> modele(
      DescriptionSeuils(), {"system", "n", "xstar", "v", "vcf", "vcf_lo", "vcf_hi", "vmax", "efficiency", "precision",
                            "recall", "xstar_tpp", "v_tpp"});
  modele.Colonnes(Table, langue_);
  ViderGraphique(Graphique);
  Reponse->setVisible(resultat_ != nullptr);
  if (!resultat_) return;
  const int q = std::max(0, Question->currentIndex());
  const std::vector<int> variantes = VariantesDe(q);
  const int k = variantes[static_cast<std::size_t>(
      std::clamp(Variante->currentIndex(), 0, static_cast<int>(variantes.size()) - 1))];
  const bool vulnerable = Vulnerabilite->currentIndex() == 1;
  std::vector<const TLigneSeuil*> lignes;
  // The result's rows for this question, variant and vulnerability, in their stored order.
  for (const auto& l : resultat_->Seuils.Lignes)
    if (l.Question == q && l.Variante == k && l.Vulnerable == vulnerable) lignes.push_back(&l);
  Reponse->setText(QString::fromStdString(ReponseSeuils(resultat_->Seuils, q, k, vulnerable, imp, langue_)));
  const std::vector<int> meilleurs = MeilleursSeuils(resultat_->Seuils, q, k, vulnerable, imp);
  modele.Remplit(Table, lignes, langue_, ItemsComptes(resultat_, langue_));
  // Marks rows only when not every row is among the best, so a tie of all systems marks none; rows
  // are marked by position, which still matches lignes because sorting is re-enabled only
  // afterwards.
  for (int rang = 0; rang < static_cast<int>(lignes.size()); ++rang)
    if (meilleurs.size() < lignes.size() &&
        std::ranges::count(meilleurs, NumeroColonne(lignes[static_cast<std::size_t>(rang)]->Systeme)) > 0)
      MarqueMeilleur(Table, rang);
  Table->setSortingEnabled(true);
  Table->resizeColumnsToContents();

  // V(X) per system, its best threshold marked.
  QChart* chart = Graphique->chart();
  chart->setTitle(QStringLiteral("%1 · %2 · %3").arg(Question->currentText(), CodeVariante(k),
                                                     Vulnerabilite->currentText()));
  // Zoomed on the thresholds where the curves move: below, every system
  // always bids; above, none does, and the curves are flat.
  std::vector<const TLigneSeuil*> tracees;
  // Systems with no observations get no curve and do not move the zoom.
  for (const TLigneSeuil* l : lignes)
    if (l->n > 0) tracees.push_back(l);
  auto courbeDe = [imp](const TLigneSeuil* l) -> const std::array<double, SEUIL_MAX + 1>& {
    return imp ? l->CourbeImp : l->CourbeTpp;
  };
  // The largest gap of any point from either end of its curve: values 0, 4, 1 give 4.
  double etendue = 0;
  for (const TLigneSeuil* l : tracees)
    for (double v : courbeDe(l)) etendue = std::max({etendue, std::abs(v - courbeDe(l)[0]), std::abs(v - courbeDe(l)[SEUIL_MAX])});
  int debut = SEUIL_MAX, fin = 0;
  for (const TLigneSeuil* l : tracees) {
    const auto& v = courbeDe(l);
    for (int X = 0; X <= SEUIL_MAX; ++X) {
      // debut is the first threshold where some curve is more than 2 % of etendue away from its
      // start, fin the last where it is away from its end; each X* joins the window.
      if (std::abs(v[static_cast<std::size_t>(X)] - v[0]) > 0.02 * etendue) debut = std::min(debut, X);
      if (std::abs(v[static_cast<std::size_t>(X)] - v[SEUIL_MAX]) > 0.02 * etendue) fin = std::max(fin, X);
    }
    for (const std::optional<int>& e : {l->XEtoile, l->XEtoileTpp})
      if (e) {
        debut = std::min(debut, *e);
        fin = std::max(fin, *e);
      }
  }
  // Flat curves, or none, show the whole range.
  if (debut > fin) {
    debut = 0;
    fin = SEUIL_MAX;
  }
  // Two thresholds of margin on each side, kept within 0..SEUIL_MAX.
  debut = std::max(0, debut - 2);
  fin = std::min(SEUIL_MAX, fin + 2);
  // Both start at 0, so the value axis always includes zero.
  double bas = 0, haut = 0;
  for (const TLigneSeuil* l : tracees)
    for (int X = debut; X <= fin; ++X) {
      bas = std::min(bas, courbeDe(l)[static_cast<std::size_t>(X)]);
      haut = std::max(haut, courbeDe(l)[static_cast<std::size_t>(X)]);
    }
  // 8 % of the spread, at least 0.05: a spread of 10 gets 0.8.
  const double marge = std::max(0.05, (haut - bas) * 0.08);
  auto* x = new QCategoryAxis;
  x->setTitleText(T(TA::AxeSeuil));
  x->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  // Half a step around each end, so the first and last thresholds sit inside the axis.
  x->setRange(debut - 0.5, fin + 0.5);
  x->setStartValue(debut - 0.5);
  // A label every 3 thresholds past a span of 26, every 2 past 14, else each one: a window of
  // 10..40 gives 3.
  const int pas = fin - debut > 26 ? 3 : fin - debut > 14 ? 2 : 1;
  for (int v = debut; v <= fin; ++v)
    // 51 stands for "never bid the higher contract": said in words.
    if (v == SEUIL_MAX) x->append(X(TX::Jamais), v);
    else if ((v - debut) % pas == 0 && v + pas / 2 < SEUIL_MAX) x->append(QString::number(v), v);
  chart->addAxis(x, Qt::AlignBottom);
  const QString unite = imp ? T(TA::EnImps) : T(TA::EnPoints);
  QValueAxis* y = Axe(chart, Qt::AlignLeft, imp ? T(TA::AxeImps) : T(TA::AxePointsTotaux), bas - marge, haut + marge);
  // Rounds the range to plain values, which may widen it.
  y->applyNiceNumbers();
  for (const TLigneSeuil* l : tracees) {
    const char s = l->Systeme;
    const QString nom = NomCourtColonne(s, resultat_.get(), langue_);
    const QColor couleur = CouleurColonne(s, resultat_.get());
    auto* courbe = new QLineSeries;
    courbe->setName(nom);
    courbe->setPen(QPen(couleur, 2));
    const auto& v = courbeDe(l);
    for (int X = debut; X <= fin; ++X) courbe->append(X, v[static_cast<std::size_t>(X)]);
    Attache(chart, courbe, x, y);
    // The tooltip holds a copy of the whole curve, so the hovered x is only clamped to
    // 0..SEUIL_MAX; IMPs print with three decimals, points with one.
    auto bulle = [this, nom, v, unite, imp](const QPointF& pt, bool dedans) {
      if (!dedans) return;
      const int seuil = std::clamp(qRound(pt.x()), 0, SEUIL_MAX);
      QToolTip::showText(
          QCursor::pos(),
          X(TX::BulleSeuil)
              .arg(nom, seuil == SEUIL_MAX ? X(TX::Jamais) : QString::number(seuil))
              .arg(QString::fromStdString(NombreEnMots(v[static_cast<std::size_t>(seuil)], imp ? 3 : 1, langue_)), unite),
          Graphique);
    };
    connect(courbe, &QLineSeries::hovered, this, bulle);
    // The dot marks X* in the unit chosen, has no legend entry and shares the curve's tooltip.
    const std::optional<int> etoile = imp ? l->XEtoile : l->XEtoileTpp;
    if (etoile) {
      auto* point = new QScatterSeries;
      point->setName(QStringLiteral("X* %1 = %2").arg(nom).arg(*etoile));
      point->setColor(couleur);
      point->setBorderColor(Qt::black);
      point->setMarkerSize(12);
      point->append(*etoile, v[static_cast<std::size_t>(*etoile)]);
      Attache(chart, point, x, y);
      CacheLegende(chart, point);
      connect(point, &QScatterSeries::hovered, this, bulle);
    }
  }
}

}  // namespace korvalo
