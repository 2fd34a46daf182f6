#include "VueDonnes.h"

#include <QSplitter>
#include <QVBoxLayout>

#include "Reponses.h"
#include "Simulation.h"
#include "TextesBullesAnalyse.h"

namespace korvalo {

namespace {

QString TexteCamp(const TObservation& o, Idiome langue) {
  if (o.Couleur == 0) return T(TA::SansAtout, langue);
  constexpr QStringView symboles[5] = {QStringView(), u"\u2660", u"\u2665", u"\u2666", u"\u2663"};
  return (o.Camp == 1 ? T(TA::NordSud, langue) : T(TA::EstOuest, langue)) + QLatin1Char(' ') + symboles[o.Couleur].toString();
}

}  // namespace

TVueDonnes::TVueDonnes(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("VueDonnes"));
  auto* l = new QVBoxLayout(this);
  Reponse = CreeReponse(this, QStringLiteral("ReponseDonnes"));
  l->addWidget(Reponse);
  CommentLire = new TCommentLire(this, TX::LireDonnes, langue_);
  l->addWidget(CommentLire);
  auto* haut = new QHBoxLayout;
  EtiquetteSysteme = Etiquette(this, QStringLiteral("EtiquetteSystemeDonnes"));
  Systeme = new QComboBox(this);
  Systeme->setObjectName(QStringLiteral("SystemeDonnes"));
  for (int s = 1; s <= NB_SYSTEMES; ++s) Systeme->addItem(NomCourtSysteme(s));
  EtiquetteVariante = Etiquette(this, QStringLiteral("EtiquetteVarianteDonnes"));
  Variante = new QComboBox(this);
  Variante->setObjectName(QStringLiteral("VarianteDonnes"));
  RetrecitChoix(Variante);
  haut->addWidget(EtiquetteSysteme);
  haut->addWidget(Systeme);
  haut->addSpacing(12);
  haut->addWidget(EtiquetteVariante);
  haut->addWidget(Variante);
  Table = CreeTable(this, QStringLiteral("TableErreurs"));
  Table->setSelectionMode(QAbstractItemView::SingleSelection);
  Diagramme = new TDiagrammeDonne(this);
  Exports = TBoutonsExport::Cree(this, Diagramme, Table, QStringLiteral("donnes"), langue_);
  Exports.Contexte->Nom = [this] {
    return X(TX::NomDonnes) + QLatin1Char('-') + QLatin1Char(LettreSysteme(Systeme->currentIndex() + 1)) +
           QLatin1Char('-') + CodeVariante(Variante->currentIndex() + 1);
  };
  Exports.Contexte->EnTeteCsv = [this] {
    return EnTeteCsvVue(resultat_ ? &resultat_->Passe.Identite : nullptr,
                        {{"system", std::string(1, LettreSysteme(Systeme->currentIndex() + 1))},
                         {"variant", std::to_string(Variante->currentIndex() + 1)}});
  };
  haut->addLayout(Exports.Ligne(), 1);
  l->addLayout(haut);
  auto* partage = new QSplitter(Qt::Horizontal, this);
  auto* gauche = new QWidget(partage);
  auto* lg = new QVBoxLayout(gauche);
  lg->setContentsMargins(0, 0, 0, 0);
  TitreErreurs = Etiquette(gauche, QStringLiteral("TitreErreurs"));
  lg->addWidget(TitreErreurs);
  lg->addWidget(Table, 1);
  partage->addWidget(gauche);
  partage->addWidget(Diagramme);
  partage->setStretchFactor(0, 2);
  partage->setStretchFactor(1, 3);
  partage->setSizes({2000, 3000});  // the table's whole width, the diagram the rest
  l->addWidget(partage, 1);
  for (QComboBox* c : {Systeme, Variante}) connect(c, &QComboBox::currentIndexChanged, this, [this] { Remplit(); });
  connect(Table, &QTableWidget::itemSelectionChanged, this, [this] { MontreDonneChoisie(); });
  FaitLangue(langue_);
}

void TVueDonnes::FaitLangue(Idiome langue) {
  langue_ = langue;
  Diagramme->FaitLangue(langue_);
  Relabel(Variante, NomsVariantes(langue_));
  EtiquetteVariante->setText(T(TA::Variante));
  EtiquetteSysteme->setText(T(TA::Systeme));
  TitreErreurs->setText(T(TA::GrandesErreurs));
  Systeme->setToolTip(QString::fromStdString(TexteBulle(TB::SystemeDonnes, langue_)));
  Variante->setToolTip(QString::fromStdString(TexteBulle(TB::Variante, langue_)));
  CommentLire->FaitLangue(langue_);
  Exports.FaitLangue(langue_);
  Remplit();
}

void TVueDonnes::Montre(std::shared_ptr<const TResultatAnalyse> resultat) {
  resultat_ = std::move(resultat);
  Remplit();
}

void TVueDonnes::Remplit() {
  korvalo::Remplit(Table, {T(TA::Donne), T(TA::Camp), T(TA::AxePoints), T(TA::Prevision), T(TA::Levees),
                           T(TA::Erreur)});
  ExpliqueColonnes(Table, {TexteExplication(TX::LectureDonne, langue_), TexteExplication(TX::LectureCamp, langue_),
                           TexteExplication(TX::LecturePoints, langue_), TexteExplication(TX::LecturePrevision, langue_),
                           TexteExplication(TX::LectureLevees, langue_), TexteExplication(TX::LectureErreur, langue_)});
  erreurs_.clear();
  Diagramme->Efface();
  Reponse->setVisible(resultat_ != nullptr);
  if (!resultat_) return;
  const int s = Systeme->currentIndex() + 1;
  const int k = Variante->currentIndex() + 1;
  erreurs_ = PlusGrandesErreurs(resultat_->Passe.Observations, s, k, 50);
  Reponse->setText(QString::fromStdString(ReponseDonnes(erreurs_, s, langue_)));
  Table->setRowCount(static_cast<int>(erreurs_.size()));
  for (int i = 0; i < static_cast<int>(erreurs_.size()); ++i) {
    const TGrandeErreur& e = erreurs_[static_cast<std::size_t>(i)];
    const TObservation& o = e.Observation;
    auto* numero = new TItemNombre(static_cast<double>(o.Donne), 0);
    numero->setData(Qt::UserRole + 1, i);
    Table->setItem(i, 0, numero);
    Table->setItem(i, 1, new QTableWidgetItem(TexteCamp(o, langue_)));
    Table->setItem(i, 2, new TItemNombre(static_cast<double>(o.Points[s - 1]), 0));
    Table->setItem(i, 3, new TItemNombre(e.Prediction, 2));
    Table->setItem(i, 4, new TItemNombre(static_cast<double>(o.Levees), 0));
    Table->setItem(i, 5, new TItemNombre(e.Erreur, 2));
  }
  Table->setSortingEnabled(true);
  Table->resizeColumnsToContents();
  if (!erreurs_.empty()) Table->selectRow(0);
}

void TVueDonnes::MontreDonneChoisie() {
  const auto choisis = Table->selectedItems();
  if (!resultat_ || choisis.isEmpty()) return;
  const QTableWidgetItem* premier = Table->item(choisis.front()->row(), 0);
  const int i = premier ? premier->data(Qt::UserRole + 1).toInt() : -1;
  if (i < 0 || i >= static_cast<int>(erreurs_.size())) return;
  const TGrandeErreur& e = erreurs_[static_cast<std::size_t>(i)];
  const TObservation& o = e.Observation;
  const auto& donnes = resultat_->Passe.Donnes;
  if (o.Donne < 1 || o.Donne > static_cast<int>(donnes.size())) return;
  const int s = Systeme->currentIndex() + 1;
  const int k = Variante->currentIndex() + 1;
  TDiagramme d = FaitDiagramme(donnes[static_cast<std::size_t>(o.Donne - 1)], o.Donne, s,
                               resultat_->Entree.Parametres[s <= NB_SYSTEMES_PARAMETRIQUES ? s : 0]);
  d.NomSysteme = NomCourtSysteme(s);
  d.Observation = T(TA::TexteObservation)
                      .arg(NomVariante(k, langue_), TexteCamp(o, langue_))
                      .arg(o.Points[s - 1])
                      .arg(e.Prediction, 0, 'f', 2)
                      .arg(o.Levees)
                      .arg(e.Erreur, 0, 'f', 2);
  Diagramme->Montre(d);
}

}  // namespace korvalo
