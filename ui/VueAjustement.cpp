#include "VueAjustement.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

#include <optional>

#include "ChaineAjustement.h"
#include "Disposition.h"
#include "ElementsAnalyse.h"
#include "FichierParametres.h"
#include "ModeleEnregistrements.h"
#include "Observations.h"
#include "Reponses.h"
#include "Grille.h"
#include "TextesFixes.h"
#include "Textes.h"
#include "TextesFenetreAnalyse.h"
#include "TextesBullesAnalyse.h"

namespace korvalo {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

const ObjectifAjustement Objectifs[] = {ObjectifAjustement::LesDeux, ObjectifAjustement::SansAtout,
                                        ObjectifAjustement::Couleur, ObjectifAjustement::Imps};

TModeleEnregistrements<TLigneTenue> ModeleTenue() {
  return {DescriptionTenue(), {"measure", "start", "fitted", "change", "change_lo", "change_hi"}};
}

// The measures as the window names them.
QTableWidgetItem* ItemMesure(const std::string& cle, const TValeurColonne& v, Idiome langue) {
  if (cle != "measure") return nullptr;
  const std::string& mesure = std::get<std::string>(v);
  if (mesure == "rmse_2") return new QTableWidgetItem(T(TA::RmseSansAtout, langue));
  if (mesure == "rmse_6") return new QTableWidgetItem(T(TA::RmseCouleur, langue));
  return new QTableWidgetItem(QStringLiteral("V(X*) %1").arg(Q(mesure.substr(mesure.find(' ') + 1))));
}

QTableWidget* Table(QWidget* parent, const QString& nom) {
  auto* t = new QTableWidget(parent);
  t->setObjectName(nom);
  t->setEditTriggers(QAbstractItemView::NoEditTriggers);
  t->verticalHeader()->setVisible(false);
  t->horizontalHeader()->setStretchLastSection(false);
  return t;
}

void Entetes(QTableWidget* t, const QStringList& entetes) {
  t->clearContents();
  t->setRowCount(0);
  t->setColumnCount(static_cast<int>(entetes.size()));
  t->setHorizontalHeaderLabels(entetes);
}

// A slot's value as the editor's chooser shows it (slot 2 stores 0.5 for
// its " 1").
QString Valeur(const TParametresSysteme& P, int j, Idiome langue) {
  if (j == 0) return Q(TextesDe(langue)[P.Honneurs == 'M' ? EchelleMilton : EchellePetkov]).simplified();
  const int i = IndiceChoix(j, Emplacement(P, j));
  if (i >= 0) return QString::fromUtf8(ChoixDesRangs[j]->items[i]).trimmed();
  return QString::number(static_cast<double>(Emplacement(P, j)));
}

}  // namespace

TVueAjustement::TVueAjustement(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("VueAjustement"));
  auto* l = new QVBoxLayout(this);
  Reponse = CreeReponse(this, QStringLiteral("ReponseAjustement"));
  l->addWidget(Reponse);
  CommentLire = new TCommentLire(this, TX::LireAjustement, langue_);
  l->addWidget(CommentLire);
  auto* haut = new QHBoxLayout;
  auto etiquette = [this](const char* nom) {
    auto* e = new QLabel(this);
    e->setObjectName(QLatin1String(nom));
    return e;
  };
  EtiquettePersonnel = etiquette("EtiquettePersonnel");
  EtiquetteObjectif = etiquette("EtiquetteObjectif");
  PersonnelAjustement = new QComboBox(this);
  PersonnelAjustement->setObjectName(QStringLiteral("PersonnelAjustement"));
  PersonnelAjustement->addItems({QStringLiteral("P-A"), QStringLiteral("P-B")});
  ChoixObjectif = new QComboBox(this);
  ChoixObjectif->setObjectName(QStringLiteral("ChoixObjectif"));
  BoutonAjuster = new QPushButton(this);
  BoutonAjuster->setObjectName(QStringLiteral("BoutonAjuster"));
  BoutonAnnulerAjustement = new QPushButton(this);
  BoutonAnnulerAjustement->setObjectName(QStringLiteral("BoutonAnnulerAjustement"));
  ProgressionAjustement = new QProgressBar(this);
  ProgressionAjustement->setObjectName(QStringLiteral("ProgressionAjustement"));
  // Room for its whole text ("pass 10, objective 1.30166").
  ProgressionAjustement->setMinimumWidth(ProgressionAjustement->fontMetrics().horizontalAdvance(
                                             QStringLiteral("passe 10, objectif 0.000000000")) + 24);
  BoutonAppliquer = new QPushButton(this);
  BoutonAppliquer->setObjectName(QStringLiteral("BoutonAppliquer"));
  for (QWidget* w : std::initializer_list<QWidget*>{EtiquettePersonnel, PersonnelAjustement, EtiquetteObjectif,
                                                   ChoixObjectif, BoutonAjuster, BoutonAnnulerAjustement})
    haut->addWidget(w);
  haut->addWidget(ProgressionAjustement, 1);
  haut->addWidget(BoutonAppliquer);
  l->addLayout(haut);
  EtatAjustement = etiquette("EtatAjustement");
  EtatAjustement->setWordWrap(true);
  l->addWidget(EtatAjustement);
  auto* tables = new QHBoxLayout;
  TableAjustement = Table(this, QStringLiteral("TableAjustement"));
  auto* droite = new QVBoxLayout;
  TitreTenue = etiquette("TitreTenue");
  TitreTenue->setWordWrap(true);
  TableTenue = Table(this, QStringLiteral("TableTenue"));
  droite->addWidget(TitreTenue);
  droite->addWidget(TableTenue, 1);
  tables->addWidget(TableAjustement, 5);
  tables->addLayout(droite, 4);  // the parameters need the wider half
  l->addLayout(tables, 1);
  connect(BoutonAjuster, &QPushButton::clicked, this, [this] { Lance(); });
  connect(BoutonAnnulerAjustement, &QPushButton::clicked, this, [this] { Annule(); });
  connect(BoutonAppliquer, &QPushButton::clicked, this, [this] {
    if (!issue_ || applique_) return;
    if (SurApplique) SurApplique(NumeroSysteme(issue_->Systeme), issue_->Resultat.Ajustes);
    // Said, and not twice: the next fit makes Apply available again.
    int changees = issue_->Resultat.Depart.Honneurs != issue_->Resultat.Ajustes.Honneurs ? 1 : 0;
    for (int j = 1; j <= NB_RANGS_GRILLE; ++j)
      if (Emplacement(issue_->Resultat.Depart, j) != Emplacement(issue_->Resultat.Ajustes, j)) ++changees;
    applique_ = true;
    message_ = X(TX::Applique).arg(QString::fromStdString(NomSysteme(NumeroSysteme(issue_->Systeme)))).arg(changees);
    MontreEtat();
  });
  FaitLangue(langue_);
}

TVueAjustement::~TVueAjustement() = default;

void TVueAjustement::FaitLangue(Idiome langue) {
  langue_ = langue;
  EtiquettePersonnel->setText(T(TA::Personnel));
  EtiquetteObjectif->setText(T(TA::Objectif));
  const int i = ChoixObjectif->currentIndex();
  ChoixObjectif->clear();
  ChoixObjectif->addItems({T(TA::ObjectifLesDeux), T(TA::ObjectifSansAtout), T(TA::ObjectifCouleur), T(TA::ObjectifImps)});
  ChoixObjectif->setCurrentIndex(std::max(0, i));
  PersonnelAjustement->setToolTip(QString::fromStdString(TexteBulle(TB::Personnel, langue_)));
  ChoixObjectif->setToolTip(QString::fromStdString(TexteBulle(TB::Objectif, langue_)));
  BoutonAjuster->setText(T(TA::Ajuster));
  BoutonAnnulerAjustement->setText(T(TA::Annuler));
  BoutonAppliquer->setText(T(TA::Appliquer));
  TitreTenue->setText(T(TA::TitreTenue));
  CommentLire->FaitLangue(langue_);
  MontreEtat();
  MontreResultat();
}

void TVueAjustement::MontreDonnes(std::shared_ptr<const std::vector<TDonneReference>> donnes, const TFiltre& filtre) {
  donnes_ = std::move(donnes);
  filtre_ = filtre;
  MontreEtat();
}

void TVueAjustement::Lance() {
  if (execution_.EnCours() || !donnes_ || donnes_->empty()) return;
  const int systeme = PersonnelAjustement->currentIndex() == 1 ? 3 : 2;
  const ObjectifAjustement objectif = Objectifs[std::clamp(ChoixObjectif->currentIndex(), 0, 3)];
  // The start: the editor's values now, unsaved edits included.
  TParametres defauts;
  ParametresParDefaut(defauts);
  const TParametresSysteme depart = ParametresEnCours ? ParametresEnCours(systeme) : defauts[systeme];
  auto donnes = donnes_;
  const TFiltre filtre = filtre_;
  issue_.reset();
  applique_ = false;
  message_.clear();
  auto fin = [this] {
    MontreEtat();
    MontreResultat();
  };
  execution_.SurTermine = [this, fin](std::shared_ptr<const void> issue) {
    issue_ = std::static_pointer_cast<const TRapportAjustement>(std::move(issue));
    fin();
  };
  // Cancelled: nothing of the half-done search is shown.
  execution_.SurAnnulee = [this, fin] {
    message_ = T(TA::Annule);
    fin();
  };
  execution_.SurEchec = [this, fin](const QString& erreur) {
    message_ = T(TA::ErreurCalcul).arg(erreur);
    fin();
  };
  execution_.Lance([this, donnes, depart, objectif, systeme, filtre](const std::atomic<bool>& annule)
                       -> std::shared_ptr<const void> {
    TOptionsAjustement options;
    options.Objectif = objectif;
    options.Annulation = &annule;
    options.Progression = [this](const TProgressionAjustement& p) {
      execution_.SurFilPrincipal([this, p] {
        ProgressionAjustement->setValue(
            std::min(ProgressionAjustement->maximum(), (p.Passe - 1) * (NB_RANGS_GRILLE + 1) + p.Emplacement + 1));
        ProgressionAjustement->setFormat(T(TA::PasseAjustement).arg(p.Passe).arg(p.Objectif, 0, 'g', 6));
      });
    };
    TEtapesAjustement etapes;
    etapes.MesureApresAnnulation = false;
    auto issue = std::make_shared<TRapportAjustement>(
        AjusteEtMesure(*donnes, systeme == 2 ? 'A' : 'B', depart, options, etapes, filtre));
    if (issue->Resultat.Annule || annule || !issue->Tenue) return nullptr;
    return issue;
  });
  ProgressionAjustement->setRange(0, 10 * (NB_RANGS_GRILLE + 1));
  ProgressionAjustement->setValue(0);
  ProgressionAjustement->setFormat(QString());
  MontreEtat();
  MontreResultat();
}

void TVueAjustement::Annule() { execution_.Annule(); }

void TVueAjustement::Attend() { execution_.Attend(); }

void TVueAjustement::MontreEtat() {
  const bool enCours = execution_.EnCours();
  const bool donnes = donnes_ && !donnes_->empty();
  BoutonAjuster->setEnabled(!enCours && donnes);
  BoutonAnnulerAjustement->setEnabled(enCours);
  PersonnelAjustement->setEnabled(!enCours);
  ChoixObjectif->setEnabled(!enCours);
  BoutonAppliquer->setEnabled(!enCours && issue_ != nullptr && !applique_);
  if (!enCours) {
    ProgressionAjustement->setRange(0, 1);
    ProgressionAjustement->setValue(issue_ ? 1 : 0);
    ProgressionAjustement->setFormat(issue_ ? X(TX::Termine) : QString());
  }
  QString texte = message_;
  if (!donnes && !enCours) texte = T(TA::AjustementSansDonnes);
  EtatAjustement->setText(texte);
  EtatAjustement->setVisible(!texte.isEmpty());
}

void TVueAjustement::MontreResultat() {
  Entetes(TableAjustement, {T(TA::Parametre), T(TA::Depart), T(TA::Ajuste)});
  ModeleTenue().Colonnes(TableTenue, langue_);
  ExpliqueColonnes(TableAjustement, {TexteExplication(TX::LectureParametre, langue_), TexteExplication(TX::LectureDepart, langue_),
                                     TexteExplication(TX::LectureAjuste, langue_)});
  Reponse->setVisible(issue_ != nullptr);
  if (!issue_) return;
  Reponse->setText(QString::fromStdString(
      ReponseAjustement(issue_->Systeme, issue_->Tenue->dRmse2, issue_->Tenue->dRmse6, langue_)));
  const TResultatAjustement& r = issue_->Resultat;
  TableAjustement->setRowCount(NB_RANGS_GRILLE + 1);
  for (int j = 0; j <= NB_RANGS_GRILLE; ++j) {
    const QString depart = Valeur(r.Depart, j, langue_), ajuste = Valeur(r.Ajustes, j, langue_);
    TableAjustement->setItem(j, 0, new QTableWidgetItem(j == 0 ? T(TA::Echelle) : Q(TextesDe(langue_)[j]).trimmed()));
    TableAjustement->setItem(j, 1, new QTableWidgetItem(depart));
    auto* item = new QTableWidgetItem(ajuste);
    if (depart != ajuste) {
      QFont gras = item->font();
      gras.setBold(true);
      item->setFont(gras);
      item->setBackground(QColor(0xFF, 0xF2, 0xC0));
    }
    TableAjustement->setItem(j, 2, item);
  }
  TableAjustement->resizeColumnsToContents();

  const std::vector<TLigneTenue> lignes = LignesTenue(*issue_->Tenue);
  std::vector<const TLigneTenue*> rangs;
  for (const TLigneTenue& l : lignes) rangs.push_back(&l);
  ModeleTenue().Remplit(TableTenue, rangs, langue_, [this](const std::string& cle, const TValeurColonne& v) {
    return ItemMesure(cle, v, langue_);
  });
  TableTenue->resizeColumnsToContents();
}

}  // namespace korvalo
