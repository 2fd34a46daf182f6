#include "FenetreAnalyse.h"

#include <QChart>
#include <QChartView>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QSplitter>
#include <QVBoxLayout>

#include "Emplacements.h"
#include "MasterUnit.h"
#include "ExportAnalyse.h"
#include "Messages.h"
#include "Polices.h"
#include "Simulation.h"
#include "Textes.h"
#include "TextesFenetreAnalyse.h"
#include "TextesFixes.h"

namespace korvalo {

namespace {

QString T(TA id) { return QString::fromStdString(TexteFenetre(id)); }
QString Q(const std::string& s) { return QString::fromStdString(s); }

QString NomVariante(int k) { return Q(Textes[LibelleVariante1 + k - 1]).trimmed(); }

QChartView* CreeGraphique(QWidget* parent, const QString& nom) {
  auto* chart = new QChart;
  chart->setAnimationOptions(QChart::NoAnimation);
  chart->legend()->setAlignment(Qt::AlignBottom);
  auto* vue = new QChartView(chart, parent);
  vue->setObjectName(nom);
  vue->setRenderHint(QPainter::Antialiasing);
  vue->setMinimumSize(320, 240);
  return vue;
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

QLabel* Etiquette(QWidget* parent, const QString& nom) {
  auto* l = new QLabel(parent);
  l->setObjectName(nom);
  return l;
}

// Refills a chooser's items in the current language, keeping the choice.
void Relabel(QComboBox* choix, const QStringList& items) {
  const int i = choix->currentIndex();
  const QSignalBlocker bloque(choix);
  choix->clear();
  choix->addItems(items);
  choix->setCurrentIndex(i >= 0 && i < items.size() ? i : 0);
}

bool MemesParametres(const TParametresSysteme& a, const TParametresSysteme& b) {
  if (a.Honneurs != b.Honneurs) return false;
  for (int j = 1; j <= NB_RANGS_GRILLE; ++j)
    if (Emplacement(a, j) != Emplacement(b, j)) return false;
  return true;
}

}  // namespace

QColor CouleurSysteme(int systeme) {
  // Distinct for colour-blind readers too (Okabe-Ito).
  static const QColor couleurs[7] = {QColor(0, 0, 0),       QColor(0x00, 0x72, 0xB2), QColor(0xE6, 0x9F, 0x00),
                                     QColor(0x00, 0x9E, 0x73), QColor(0xCC, 0x79, 0xA7), QColor(0xD5, 0x5E, 0x00),
                                     QColor(0x56, 0x56, 0x56)};
  return couleurs[systeme >= 1 && systeme <= NB_SYSTEMES ? systeme : 0];
}

QString NomSysteme(int systeme) {
  return systeme >= 1 && systeme <= NB_SYSTEMES ? QString::fromUtf8(NomsCourtsAncienNouveau[systeme]) : QString();
}

TFenetreAnalyse::TFenetreAnalyse(QWidget* principale, TExecutionAnalyse::TCalcul calcul)
    : QWidget(principale, Qt::Window), execution_(std::make_unique<TExecutionAnalyse>(nullptr, std::move(calcul))) {
  setObjectName(QStringLiteral("FenetreAnalyse"));
  setAttribute(Qt::WA_DeleteOnClose, false);
  auto* racine = new QVBoxLayout(this);

  auto* barre = new QHBoxLayout;
  EtiquetteDonnes = Etiquette(this, QStringLiteral("EtiquetteDonnes"));
  NbDonnes = new QSpinBox(this);
  NbDonnes->setObjectName(QStringLiteral("NbDonnes"));
  NbDonnes->setRange(0, NB_DONNES_MAX);
  NbDonnes->setSingleStep(1000);
  NbDonnes->setValue(0);
  BoutonLancer = new QPushButton(this);
  BoutonLancer->setObjectName(QStringLiteral("BoutonLancer"));
  BoutonAnnuler = new QPushButton(this);
  BoutonAnnuler->setObjectName(QStringLiteral("BoutonAnnuler"));
  Progression = new QProgressBar(this);
  Progression->setObjectName(QStringLiteral("Progression"));
  Progression->setRange(0, 1);
  Progression->setValue(0);
  barre->addWidget(EtiquetteDonnes);
  barre->addWidget(NbDonnes);
  barre->addWidget(BoutonLancer);
  barre->addWidget(BoutonAnnuler);
  barre->addWidget(Progression, 1);
  racine->addLayout(barre);
  Etat = Etiquette(this, QStringLiteral("Etat"));
  Etat->setWordWrap(true);
  Identite = Etiquette(this, QStringLiteral("Identite"));
  Identite->setWordWrap(true);
  Identite->setTextInteractionFlags(Qt::TextSelectableByMouse);
  racine->addWidget(Etat);
  racine->addWidget(Identite);

  Onglets = new QTabWidget(this);
  Onglets->setObjectName(QStringLiteral("Onglets"));
  Onglets->addTab(CreeVueClassement(), QString());
  Onglets->addTab(CreeVueCourbes(), QString());
  Onglets->addTab(CreeVueSeuils(), QString());
  Onglets->addTab(CreeVueDonnes(), QString());
  Onglets->addTab(CreeVueAjustement(), QString());
  racine->addWidget(Onglets, 1);

  connect(BoutonLancer, &QPushButton::clicked, this, [this] { Lance(); });
  connect(BoutonAnnuler, &QPushButton::clicked, this, [this] { Annule(); });
  execution_->SurProgression = [this](long fait, long total) {
    fait_ = fait;
    total_ = total;
    MontreEtat();
  };
  execution_->SurTermine = [this](std::shared_ptr<const TResultatAnalyse> r) {
    resultat_ = std::move(r);
    etat_ = TEtat::Pret;
    perime_ = false;
    VerifiePerime();
    MontreResultat();
  };
  execution_->SurAnnulee = [this] {
    etat_ = TEtat::Annule;
    MontreEtat();
  };
  execution_->SurEchec = [this](const QString& message) {
    etat_ = TEtat::Echec;
    echec_ = message;
    MontreEtat();
  };
  // An edit of the grid marks the shown results as stale.
  connect(&surveillance_, &QTimer::timeout, this, [this] { VerifiePerime(); });
  surveillance_.start(400);

  const QRect ecran = principale ? principale->geometry() : QRect(0, 0, 1024, 768);
  resize(std::max(800, ecran.width() * 4 / 5), std::max(600, ecran.height() * 4 / 5));
  FaitLangue();
}

TFenetreAnalyse::~TFenetreAnalyse() = default;

TFenetreAnalyse::TBoutonsExport TFenetreAnalyse::CreeExports(QWidget* parent, QWidget* graphique, QTableWidget* table,
                                                             const QString& nom) {
  TBoutonsExport b;
  auto bouton = [&](QPushButton*& p, QWidget* source, TFormatExport format, const char* suffixe) {
    p = new QPushButton(parent);
    p->setObjectName(nom + QLatin1String(suffixe));
    connect(p, &QPushButton::clicked, this, [this, source, format, nom] { Exporte(this, source, format, nom); });
  };
  if (graphique) {
    bouton(b.Png, graphique, TFormatExport::Png, "Png");
    bouton(b.Svg, graphique, TFormatExport::Svg, "Svg");
  }
  if (table) bouton(b.Csv, table, TFormatExport::Csv, "Csv");
  return b;
}

namespace {

QHBoxLayout* LigneBoutons(const TFenetreAnalyse::TBoutonsExport& b) {
  auto* l = new QHBoxLayout;
  l->addStretch(1);
  for (QPushButton* p : {b.Png, b.Svg, b.Csv})
    if (p) l->addWidget(p);
  return l;
}

}  // namespace

QWidget* TFenetreAnalyse::CreeVueClassement() {
  auto* vue = new QWidget;
  vue->setObjectName(QStringLiteral("VueClassement"));
  auto* l = new QVBoxLayout(vue);
  auto* haut = new QHBoxLayout;
  EtiquetteVarianteClassement = Etiquette(vue, QStringLiteral("EtiquetteVarianteClassement"));
  VarianteClassement = new QComboBox(vue);
  VarianteClassement->setObjectName(QStringLiteral("VarianteClassement"));
  haut->addWidget(EtiquetteVarianteClassement);
  haut->addWidget(VarianteClassement);
  TableClassement = CreeTable(vue, QStringLiteral("TableClassement"));
  TableClassement->setSortingEnabled(true);
  GraphiqueClassement = CreeGraphique(vue, QStringLiteral("GraphiqueClassement"));
  ExportClassement = CreeExports(vue, GraphiqueClassement, TableClassement, QStringLiteral("classement"));
  haut->addLayout(LigneBoutons(ExportClassement), 1);
  l->addLayout(haut);
  auto* partage = new QSplitter(Qt::Vertical, vue);
  partage->addWidget(TableClassement);
  auto* bas = new QSplitter(Qt::Horizontal, partage);
  bas->addWidget(GraphiqueClassement);
  auto* paires = new QWidget(bas);
  auto* lp = new QVBoxLayout(paires);
  lp->setContentsMargins(0, 0, 0, 0);
  TitrePaires = Etiquette(paires, QStringLiteral("TitrePaires"));
  TitrePaires->setWordWrap(true);
  TablePaires = CreeTable(paires, QStringLiteral("TablePaires"));
  lp->addWidget(TitrePaires);
  lp->addWidget(TablePaires);
  bas->addWidget(paires);
  bas->setStretchFactor(0, 3);
  bas->setStretchFactor(1, 2);
  partage->addWidget(bas);
  partage->setStretchFactor(0, 2);
  partage->setStretchFactor(1, 3);
  l->addWidget(partage, 1);
  connect(VarianteClassement, &QComboBox::currentIndexChanged, this, [this] { RemplitClassement(); });
  return vue;
}

QWidget* TFenetreAnalyse::CreeVueCourbes() {
  auto* vue = new QWidget;
  vue->setObjectName(QStringLiteral("VueCourbes"));
  auto* l = new QVBoxLayout(vue);
  auto* haut = new QHBoxLayout;
  EtiquetteVarianteCourbes = Etiquette(vue, QStringLiteral("EtiquetteVarianteCourbes"));
  VarianteCourbes = new QComboBox(vue);
  VarianteCourbes->setObjectName(QStringLiteral("VarianteCourbes"));
  EtiquetteSystemesCourbes = Etiquette(vue, QStringLiteral("EtiquetteSystemesCourbes"));
  haut->addWidget(EtiquetteVarianteCourbes);
  haut->addWidget(VarianteCourbes);
  haut->addSpacing(12);
  haut->addWidget(EtiquetteSystemesCourbes);
  for (int s = 1; s <= NB_SYSTEMES; ++s) {
    SystemesCourbes[s] = new QCheckBox(NomSysteme(s), vue);
    SystemesCourbes[s]->setObjectName(QStringLiteral("SystemeCourbes%1").arg(s));
    SystemesCourbes[s]->setChecked(s == 1 || s == 4);
    haut->addWidget(SystemesCourbes[s]);
    connect(SystemesCourbes[s], &QCheckBox::toggled, this, [this] { RemplitCourbes(); });
  }
  haut->addSpacing(12);
  EtiquetteAuMoins = Etiquette(vue, QStringLiteral("EtiquetteAuMoins"));
  AuMoins = new QSpinBox(vue);
  AuMoins->setObjectName(QStringLiteral("AuMoins"));
  AuMoins->setRange(0, LEVEES_MAX);
  AuMoins->setValue(9);
  haut->addWidget(EtiquetteAuMoins);
  haut->addWidget(AuMoins);
  GraphiquesCourbes = new QWidget(vue);
  GraphiquesCourbes->setObjectName(QStringLiteral("GraphiquesCourbes"));
  auto* lg = new QHBoxLayout(GraphiquesCourbes);
  lg->setContentsMargins(0, 0, 0, 0);
  GraphiqueMoyennes = CreeGraphique(GraphiquesCourbes, QStringLiteral("GraphiqueMoyennes"));
  GraphiquePart = CreeGraphique(GraphiquesCourbes, QStringLiteral("GraphiquePart"));
  lg->addWidget(GraphiqueMoyennes);
  lg->addWidget(GraphiquePart);
  ExportCourbes = CreeExports(vue, GraphiquesCourbes, nullptr, QStringLiteral("courbes"));
  haut->addLayout(LigneBoutons(ExportCourbes), 1);
  l->addLayout(haut);
  l->addWidget(GraphiquesCourbes, 1);
  connect(VarianteCourbes, &QComboBox::currentIndexChanged, this, [this] { RemplitCourbes(); });
  connect(AuMoins, &QSpinBox::valueChanged, this, [this] { RemplitCourbes(); });
  return vue;
}

QWidget* TFenetreAnalyse::CreeVueSeuils() {
  auto* vue = new QWidget;
  vue->setObjectName(QStringLiteral("VueSeuils"));
  auto* l = new QVBoxLayout(vue);
  auto* haut = new QHBoxLayout;
  EtiquetteQuestion = Etiquette(vue, QStringLiteral("EtiquetteQuestion"));
  QuestionSeuils = new QComboBox(vue);
  QuestionSeuils->setObjectName(QStringLiteral("QuestionSeuils"));
  EtiquetteVulnerabilite = Etiquette(vue, QStringLiteral("EtiquetteVulnerabilite"));
  VulnerabiliteSeuils = new QComboBox(vue);
  VulnerabiliteSeuils->setObjectName(QStringLiteral("VulnerabiliteSeuils"));
  UniteSeuils = new QComboBox(vue);
  UniteSeuils->setObjectName(QStringLiteral("UniteSeuils"));
  haut->addWidget(EtiquetteQuestion);
  haut->addWidget(QuestionSeuils);
  haut->addSpacing(12);
  haut->addWidget(EtiquetteVulnerabilite);
  haut->addWidget(VulnerabiliteSeuils);
  haut->addWidget(UniteSeuils);
  GraphiqueSeuils = CreeGraphique(vue, QStringLiteral("GraphiqueSeuils"));
  TableSeuils = CreeTable(vue, QStringLiteral("TableSeuils"));
  TableSeuils->setSortingEnabled(true);
  ExportSeuils = CreeExports(vue, GraphiqueSeuils, TableSeuils, QStringLiteral("seuils"));
  haut->addLayout(LigneBoutons(ExportSeuils), 1);
  l->addLayout(haut);
  auto* partage = new QSplitter(Qt::Vertical, vue);
  partage->addWidget(GraphiqueSeuils);
  partage->addWidget(TableSeuils);
  partage->setStretchFactor(0, 3);
  partage->setStretchFactor(1, 2);
  l->addWidget(partage, 1);
  for (QComboBox* c : {QuestionSeuils, VulnerabiliteSeuils, UniteSeuils})
    connect(c, &QComboBox::currentIndexChanged, this, [this] { RemplitSeuils(); });
  return vue;
}

QWidget* TFenetreAnalyse::CreeVueDonnes() {
  auto* vue = new QWidget;
  vue->setObjectName(QStringLiteral("VueDonnes"));
  auto* l = new QVBoxLayout(vue);
  auto* haut = new QHBoxLayout;
  EtiquetteSystemeDonnes = Etiquette(vue, QStringLiteral("EtiquetteSystemeDonnes"));
  SystemeDonnes = new QComboBox(vue);
  SystemeDonnes->setObjectName(QStringLiteral("SystemeDonnes"));
  for (int s = 1; s <= NB_SYSTEMES; ++s) SystemeDonnes->addItem(NomSysteme(s));
  EtiquetteVarianteDonnes = Etiquette(vue, QStringLiteral("EtiquetteVarianteDonnes"));
  VarianteDonnes = new QComboBox(vue);
  VarianteDonnes->setObjectName(QStringLiteral("VarianteDonnes"));
  haut->addWidget(EtiquetteSystemeDonnes);
  haut->addWidget(SystemeDonnes);
  haut->addSpacing(12);
  haut->addWidget(EtiquetteVarianteDonnes);
  haut->addWidget(VarianteDonnes);
  TableErreurs = CreeTable(vue, QStringLiteral("TableErreurs"));
  TableErreurs->setSelectionMode(QAbstractItemView::SingleSelection);
  Diagramme = new TDiagrammeDonne(vue);
  ExportDonnes = CreeExports(vue, Diagramme, TableErreurs, QStringLiteral("donnes"));
  haut->addLayout(LigneBoutons(ExportDonnes), 1);
  l->addLayout(haut);
  auto* partage = new QSplitter(Qt::Horizontal, vue);
  auto* gauche = new QWidget(partage);
  auto* lg = new QVBoxLayout(gauche);
  lg->setContentsMargins(0, 0, 0, 0);
  TitreErreurs = Etiquette(gauche, QStringLiteral("TitreErreurs"));
  lg->addWidget(TitreErreurs);
  lg->addWidget(TableErreurs, 1);
  partage->addWidget(gauche);
  partage->addWidget(Diagramme);
  partage->setStretchFactor(0, 2);
  partage->setStretchFactor(1, 3);
  l->addWidget(partage, 1);
  for (QComboBox* c : {SystemeDonnes, VarianteDonnes})
    connect(c, &QComboBox::currentIndexChanged, this, [this] { RemplitDonnes(); });
  connect(TableErreurs, &QTableWidget::itemSelectionChanged, this, [this] { MontreDonneChoisie(); });
  return vue;
}

QWidget* TFenetreAnalyse::CreeVueAjustement() {
  auto* vue = new QWidget;
  vue->setObjectName(QStringLiteral("VueAjustement"));
  auto* l = new QVBoxLayout(vue);
  auto* haut = new QHBoxLayout;
  EtiquettePersonnel = Etiquette(vue, QStringLiteral("EtiquettePersonnel"));
  PersonnelAjustement = new QComboBox(vue);
  PersonnelAjustement->setObjectName(QStringLiteral("PersonnelAjustement"));
  PersonnelAjustement->addItems({NomSysteme(2), NomSysteme(3)});
  EtiquetteObjectif = Etiquette(vue, QStringLiteral("EtiquetteObjectif"));
  ObjectifAjustement = new QComboBox(vue);
  ObjectifAjustement->setObjectName(QStringLiteral("ObjectifAjustement"));
  BoutonAjuster = new QPushButton(vue);
  BoutonAjuster->setObjectName(QStringLiteral("BoutonAjuster"));
  BoutonAnnulerAjustement = new QPushButton(vue);
  BoutonAnnulerAjustement->setObjectName(QStringLiteral("BoutonAnnulerAjustement"));
  ProgressionAjustement = new QProgressBar(vue);
  ProgressionAjustement->setObjectName(QStringLiteral("ProgressionAjustement"));
  ProgressionAjustement->setRange(0, 1);
  ProgressionAjustement->setValue(0);
  BoutonAppliquer = new QPushButton(vue);
  BoutonAppliquer->setObjectName(QStringLiteral("BoutonAppliquer"));
  for (QWidget* w : std::initializer_list<QWidget*>{EtiquettePersonnel, PersonnelAjustement, EtiquetteObjectif,
                                                   ObjectifAjustement, BoutonAjuster, BoutonAnnulerAjustement})
    haut->addWidget(w);
  haut->addWidget(ProgressionAjustement, 1);
  haut->addWidget(BoutonAppliquer);
  l->addLayout(haut);
  EtatAjustement = Etiquette(vue, QStringLiteral("EtatAjustement"));
  EtatAjustement->setWordWrap(true);
  l->addWidget(EtatAjustement);
  TableAjustement = CreeTable(vue, QStringLiteral("TableAjustement"));
  l->addWidget(TableAjustement, 1);
  for (QWidget* w : std::initializer_list<QWidget*>{BoutonAjuster, BoutonAnnulerAjustement, BoutonAppliquer,
                                                   ObjectifAjustement, PersonnelAjustement})
    w->setEnabled(false);
  return vue;
}

void TFenetreAnalyse::FaitLangue() {
  setWindowTitle(T(TA::TitreFenetre));
  EtiquetteDonnes->setText(T(TA::Donnes));
  NbDonnes->setSpecialValueText(T(TA::Toutes));
  BoutonLancer->setText(T(TA::Lancer));
  BoutonAnnuler->setText(T(TA::Annuler));
  const TA onglets[] = {TA::OngletClassement, TA::OngletCourbes, TA::OngletSeuils, TA::OngletDonnes,
                        TA::OngletAjustement};
  for (int i = 0; i < 5; ++i) Onglets->setTabText(i, T(onglets[i]));
  QStringList variantes;
  for (int k = 1; k <= NB_VARIANTES; ++k) variantes << NomVariante(k);
  for (QComboBox* c : {VarianteClassement, VarianteCourbes, VarianteDonnes}) Relabel(c, variantes);
  for (QLabel* e : {EtiquetteVarianteClassement, EtiquetteVarianteCourbes, EtiquetteVarianteDonnes})
    e->setText(T(TA::Variante));
  EtiquetteSystemesCourbes->setText(T(TA::Systemes));
  EtiquetteAuMoins->setText(T(TA::AuMoins));
  EtiquetteQuestion->setText(T(TA::Question));
  EtiquetteVulnerabilite->setText(T(TA::Vulnerabilite));
  Relabel(VulnerabiliteSeuils, {T(TA::NonVulnerable), T(TA::Vulnerable)});
  Relabel(UniteSeuils, {T(TA::EnImps), T(TA::EnPoints)});
  EtiquetteSystemeDonnes->setText(T(TA::Systeme));
  TitreErreurs->setText(T(TA::GrandesErreurs));
  TitrePaires->setText(T(TA::Comparaisons));
  EtiquettePersonnel->setText(T(TA::Personnel));
  EtiquetteObjectif->setText(T(TA::Objectif));
  BoutonAjuster->setText(T(TA::Ajuster));
  BoutonAnnulerAjustement->setText(T(TA::Annuler));
  BoutonAppliquer->setText(T(TA::Appliquer));
  EtatAjustement->setText(T(TA::AjustementIndisponible));
  for (const TBoutonsExport* b : {&ExportClassement, &ExportCourbes, &ExportSeuils, &ExportDonnes}) {
    if (b->Png) b->Png->setText(T(TA::ExporterPng));
    if (b->Svg) b->Svg->setText(T(TA::ExporterSvg));
    if (b->Csv) b->Csv->setText(T(TA::ExporterCsv));
  }
  MontreEtat();
  MontreResultat();
}

void TFenetreAnalyse::Lance() {
  if (execution_->EnCours()) return;
  TEntreeAnalyse entree;
  // The parameters in use now, unsaved edits of the grid included.
  for (int c = 0; c <= NB_SYSTEMES_PARAMETRIQUES; ++c) entree.Parametres[c] = ParametresSystemes[c];
  entree.CheminReference = (DossierDonnees.empty() ? CalculeDossierDonnees() : DossierDonnees) +
                           NOM_FICHIER_REFERENCE;
  entree.NbDonnes = NbDonnes->value();
  fait_ = 0;
  total_ = entree.NbDonnes;
  etat_ = TEtat::EnCours;
  execution_->Lance(entree);
  MontreEtat();
}

void TFenetreAnalyse::Annule() { execution_->Annule(); }

void TFenetreAnalyse::VerifiePerime() {
  if (!resultat_) return;
  bool perime = false;
  for (int c = 1; c <= NB_SYSTEMES_PARAMETRIQUES; ++c)
    if (!MemesParametres(resultat_->Entree.Parametres[c], ParametresSystemes[c])) perime = true;
  if (perime == perime_) return;
  perime_ = perime;
  MontreEtat();
}

void TFenetreAnalyse::MontreEtat() {
  const bool enCours = execution_->EnCours();
  BoutonLancer->setEnabled(!enCours);
  BoutonAnnuler->setEnabled(enCours);
  NbDonnes->setEnabled(!enCours);
  if (enCours) {
    Progression->setRange(0, static_cast<int>(std::max(1L, total_)));
    Progression->setValue(static_cast<int>(fait_));
    Progression->setFormat(T(TA::EnCours).arg(fait_).arg(total_ > 0 ? QString::number(total_) : QStringLiteral("…")));
  } else {
    Progression->setRange(0, 1);
    Progression->setValue(etat_ == TEtat::Pret ? 1 : 0);
    Progression->setFormat(QString());
  }
  QString texte;
  QString style;
  switch (etat_) {
    case TEtat::Vide: texte = T(TA::AucunResultat); break;
    case TEtat::EnCours: break;
    case TEtat::Annule: texte = T(TA::Annule); break;
    case TEtat::Echec: texte = T(TA::ErreurCalcul).arg(echec_); style = QStringLiteral("color: #B00000;"); break;
    case TEtat::Pret: break;
  }
  if (resultat_ && perime_) {
    texte = texte.isEmpty() ? T(TA::Perime) : texte + QLatin1Char(' ') + T(TA::Perime);
    style = QStringLiteral("color: #B00000; font-weight: bold;");
  }
  Etat->setText(texte);
  Etat->setStyleSheet(style);
  Etat->setVisible(!texte.isEmpty());
}

void TFenetreAnalyse::MontreResultat() {
  if (!resultat_) {
    Identite->setText(QString());
    Identite->hide();
  } else {
    const TResultatAnalyse& r = *resultat_;
    Identite->setText(T(TA::Identite) + QString::fromStdString(r.Entree.CheminReference) +
                      QStringLiteral(" · %1 / %2").arg(r.Donnes.size()).arg(r.NbLignesFichier));
    Identite->show();
  }
  RemplitClassement();
  RemplitCourbes();
  RemplitSeuils();
  RemplitDonnes();
  MontreEtat();
}

void TFenetreAnalyse::RemplitClassement() {}
void TFenetreAnalyse::RemplitCourbes() {}
void TFenetreAnalyse::RemplitSeuils() {}
void TFenetreAnalyse::RemplitDonnes() {}
void TFenetreAnalyse::MontreDonneChoisie() {}

// ---------------------------------------------------------------- entry

QPushButton* CreeEntreeAnalyse(QWidget* principale, const TDisposition& d) {
  auto* bouton = new QPushButton(principale);
  bouton->setObjectName(QStringLiteral("BoutonAnalyse"));
  bouton->setFocusPolicy(Qt::NoFocus);
  // Above the button column, between the top of the window and the column
  // titles, where the layout has nothing.
  const int hauteur = std::min(2 * d.HauteurLigne, d.HautTitresColonnes - 6);
  const int haut = std::max(2, (d.HautTitresColonnes - hauteur) / 2 - 1);
  bouton->setGeometry(d.X0, haut, d.LargeurBouton, hauteur);
  bouton->setFont(PoliceCellule(NomTahoma, TaillePolice(d, -15)));
  bouton->setText(T(TA::BoutonEntree));
  QObject::connect(bouton, &QPushButton::clicked, principale, [principale] { OuvreFenetreAnalyse(principale); });
  bouton->show();
  return bouton;
}

TFenetreAnalyse* FenetreAnalyseDe(QWidget* principale) {
  // The class has no meta-object of its own: found by name, then checked.
  return dynamic_cast<TFenetreAnalyse*>(
      principale->findChild<QWidget*>(QStringLiteral("FenetreAnalyse"), Qt::FindDirectChildrenOnly));
}

void FaitLangueAnalyse(QWidget* principale) {
  if (!principale) return;
  if (auto* bouton = principale->findChild<QPushButton*>(QStringLiteral("BoutonAnalyse"), Qt::FindDirectChildrenOnly))
    bouton->setText(T(TA::BoutonEntree));
  if (auto* fenetre = FenetreAnalyseDe(principale)) fenetre->FaitLangue();
}

TFenetreAnalyse* OuvreFenetreAnalyse(QWidget* principale) {
  auto* fenetre = FenetreAnalyseDe(principale);
  if (!fenetre) fenetre = new TFenetreAnalyse(principale);
  fenetre->show();
  fenetre->raise();
  fenetre->activateWindow();
  return fenetre;
}

}  // namespace korvalo
