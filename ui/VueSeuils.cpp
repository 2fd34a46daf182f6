#include "VueSeuils.h"

#include <QChart>
#include <QLineSeries>
#include <QScatterSeries>
#include <QSplitter>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>

#include "ModeleEnregistrements.h"
#include "Reponses.h"
#include "Seuils.h"

namespace korvalo {

TVueSeuils::TVueSeuils(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("VueSeuils"));
  auto* l = new QVBoxLayout(this);
  Reponse = CreeReponse(this, QStringLiteral("ReponseSeuils"));
  l->addWidget(Reponse);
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
  Exports = TBoutonsExport::Cree(this, Graphique, Table, QStringLiteral("seuils"));
  haut->addStretch(1);
  l->addLayout(haut);
  l->addLayout(Exports.Ligne());
  auto* partage = new QSplitter(Qt::Vertical, this);
  partage->addWidget(Graphique);
  partage->addWidget(Table);
  partage->setStretchFactor(0, 3);
  partage->setStretchFactor(1, 2);
  l->addWidget(partage, 1);
  connect(Question, &QComboBox::currentIndexChanged, this, [this] {
    ChoixVariantes();
    Remplit();
  });
  for (QComboBox* c : {Variante, Vulnerabilite, Unite})
    connect(c, &QComboBox::currentIndexChanged, this, [this] { Remplit(); });
  FaitLangue();
}

void TVueSeuils::FaitLangue() {
  EtiquetteQuestion->setText(T(TA::Question));
  EtiquetteVulnerabilite->setText(T(TA::Vulnerabilite));
  EtiquetteVariante->setText(T(TA::Variante));
  ChoixVariantes();
  Relabel(Vulnerabilite, {T(TA::NonVulnerable), T(TA::Vulnerable)});
  Relabel(Unite, {T(TA::EnImps), T(TA::EnPoints)});
  Exports.FaitLangue();
  Remplit();
}

void TVueSeuils::Montre(std::shared_ptr<const TResultatAnalyse> resultat) {
  resultat_ = std::move(resultat);
  Remplit();
}

void TVueSeuils::ChoixVariantes() {
  QStringList noms;
  for (int k : VariantesDe(std::max(0, Question->currentIndex()))) noms << NomVariante(k);
  Relabel(Variante, noms);
}

void TVueSeuils::Remplit() {
  const bool imp = Unite->currentIndex() != 1;
  const TModeleEnregistrements<TLigneSeuil> modele(
      DescriptionSeuils(), {"system", "n", "xstar", "v", "vcf", "vcf_lo", "vcf_hi", "vmax", "efficiency", "precision",
                            "recall", "xstar_tpp", "v_tpp"});
  modele.Colonnes(Table);
  ViderGraphique(Graphique);
  Reponse->setVisible(resultat_ != nullptr);
  if (!resultat_) return;
  const int q = std::max(0, Question->currentIndex());
  const std::vector<int> variantes = VariantesDe(q);
  const int k = variantes[static_cast<std::size_t>(
      std::clamp(Variante->currentIndex(), 0, static_cast<int>(variantes.size()) - 1))];
  const bool vulnerable = Vulnerabilite->currentIndex() == 1;
  std::vector<const TLigneSeuil*> lignes;
  for (const auto& l : resultat_->Seuils.Lignes)
    if (l.Question == q && l.Variante == k && l.Vulnerable == vulnerable) lignes.push_back(&l);
  Reponse->setText(QString::fromStdString(ReponseSeuils(resultat_->Seuils, q, k, vulnerable, imp)));
  const std::vector<int> meilleurs = MeilleursSeuils(resultat_->Seuils, q, k, vulnerable, imp);
  modele.Remplit(Table, lignes);
  for (int rang = 0; rang < static_cast<int>(lignes.size()); ++rang)
    if (meilleurs.size() < lignes.size() &&
        std::ranges::count(meilleurs, IndiceSysteme(lignes[static_cast<std::size_t>(rang)]->Systeme)) > 0)
      MarqueMeilleur(Table, rang);
  Table->setSortingEnabled(true);
  Table->resizeColumnsToContents();

  // V(X) per system, its best threshold marked.
  QChart* chart = Graphique->chart();
  chart->setTitle(QStringLiteral("%1 · %2 · %3").arg(Question->currentText(), NomVariante(k),
                                                     Vulnerabilite->currentText()));
  double bas = 0, haut = 0;
  for (const TLigneSeuil* l : lignes) {
    if (l->n == 0) continue;
    for (double v : imp ? l->CourbeImp : l->CourbeTpp) {
      bas = std::min(bas, v);
      haut = std::max(haut, v);
    }
  }
  const double marge = std::max(0.05, (haut - bas) * 0.08);
  QValueAxis* x = Axe(chart, Qt::AlignBottom, T(TA::AxeSeuil), 0, SEUIL_MAX);
  x->setLabelFormat(QStringLiteral("%d"));
  x->setTickCount(18);
  QValueAxis* y = Axe(chart, Qt::AlignLeft, imp ? T(TA::AxeImps) : T(TA::AxePointsTotaux), bas - marge, haut + marge);
  y->applyNiceNumbers();
  for (const TLigneSeuil* l : lignes) {
    if (l->n == 0) continue;
    const int s = IndiceSysteme(l->Systeme);
    auto* courbe = new QLineSeries;
    courbe->setName(NomCourtSysteme(s));
    courbe->setPen(QPen(CouleurSysteme(s), 2));
    const auto& v = imp ? l->CourbeImp : l->CourbeTpp;
    for (int X = 0; X <= SEUIL_MAX; ++X) courbe->append(X, v[static_cast<std::size_t>(X)]);
    Attache(chart, courbe, x, y);
    const std::optional<int> etoile = imp ? l->XEtoile : l->XEtoileTpp;
    if (etoile) {
      auto* point = new QScatterSeries;
      point->setName(QStringLiteral("X* %1 = %2").arg(NomCourtSysteme(s)).arg(*etoile));
      point->setColor(CouleurSysteme(s));
      point->setMarkerSize(11);
      point->append(*etoile, v[static_cast<std::size_t>(*etoile)]);
      Attache(chart, point, x, y);
      CacheLegende(chart, point);
    }
  }
}

}  // namespace korvalo
