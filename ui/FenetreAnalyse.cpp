#include "FenetreAnalyse.h"

#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCursor>
#include <QLegendMarker>
#include <QLineSeries>
#include <QScatterSeries>
#include <QToolTip>
#include <QValueAxis>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QRegularExpression>
#include <QSplitter>
#include <QVBoxLayout>

#include "Courbes.h"
#include "Emplacements.h"
#include "FormatsAnalyse.h"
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

QString TexteIdentite(const TIdentiteReference& identite) {
  QStringList lignes;
  // The report pads its labels into a column; here a label and its value are
  // one phrase.
  static const QRegularExpression colonne(QStringLiteral("^(\\S.*?) {2,}"));
  for (const auto& l : LignesIdentiteTexte(identite))
    lignes << QString::fromStdString(l).trimmed().replace(colonne, QStringLiteral("\\1 "));
  return lignes.join(QStringLiteral(" · "));
}

QString NomVariante(int k) { return Q(Textes[LibelleVariante1 + k - 1]).trimmed(); }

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

// A variant's name can be long: the list shows it whole, the closed box asks
// for no more than this, so that no view is wider than a 1024-pixel screen.
void RetrecitChoix(QComboBox* choix) {
  choix->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  choix->setMinimumContentsLength(26);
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

}  // namespace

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
  VueFit = new TVueAjustement;
  VueFit->SurApplique = [this](int systeme, const TParametresSysteme& P) {
    // Unsaved edits of the grid, kept by Save or the save question.
    ParametresSystemes[systeme] = P;
    if (auto* principale = dynamic_cast<TForm1*>(parentWidget())) principale->Initialise();
    VerifiePerime();
  };
  Onglets->addTab(VueFit, QString());
  racine->addWidget(Onglets, 1);

  connect(BoutonLancer, &QPushButton::clicked, this, [this] { Lance(); });
  connect(BoutonAnnuler, &QPushButton::clicked, this, [this] { Annule(); });
  execution_->SurProgression = [this](long donnes, double part) {
    fait_ = donnes;
    part_ = part;
    MontreEtat();
  };
  execution_->SurTermine = [this](std::shared_ptr<const TResultatAnalyse> r) {
    resultat_ = std::move(r);
    VueFit->MontreDonnes(std::shared_ptr<const std::vector<TDonneReference>>(resultat_, &resultat_->Passe.Donnes));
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
  RetrecitChoix(VarianteClassement);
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
  // Shares rather than the tables' size hints, which would squeeze the chart.
  bas->setSizes({3000, 2000});
  partage->setSizes({2000, 3000});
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
  RetrecitChoix(VarianteCourbes);
  EtiquetteSystemesCourbes = Etiquette(vue, QStringLiteral("EtiquetteSystemesCourbes"));
  haut->addWidget(EtiquetteVarianteCourbes);
  haut->addWidget(VarianteCourbes);
  haut->addSpacing(12);
  haut->addWidget(EtiquetteSystemesCourbes);
  for (int s = 1; s <= NB_SYSTEMES; ++s) {
    SystemesCourbes[s] = new QCheckBox(NomCourtSysteme(s), vue);
    SystemesCourbes[s]->setObjectName(QStringLiteral("SystemeCourbes%1").arg(s));
    SystemesCourbes[s]->setChecked(s == 1 || s == 4);
    haut->addWidget(SystemesCourbes[s]);
    connect(SystemesCourbes[s], &QCheckBox::toggled, this, [this] { RemplitCourbes(); });
  }
  haut->addStretch(1);
  // A second row, so that the view fits a 1024-pixel screen.
  auto* second = new QHBoxLayout;
  EtiquetteAuMoins = Etiquette(vue, QStringLiteral("EtiquetteAuMoins"));
  AuMoins = new QSpinBox(vue);
  AuMoins->setObjectName(QStringLiteral("AuMoins"));
  AuMoins->setRange(0, LEVEES_MAX);
  AuMoins->setValue(9);
  second->addWidget(EtiquetteAuMoins);
  second->addWidget(AuMoins);
  GraphiquesCourbes = new QWidget(vue);
  GraphiquesCourbes->setObjectName(QStringLiteral("GraphiquesCourbes"));
  auto* lg = new QHBoxLayout(GraphiquesCourbes);
  lg->setContentsMargins(0, 0, 0, 0);
  GraphiqueMoyennes = CreeGraphique(GraphiquesCourbes, QStringLiteral("GraphiqueMoyennes"));
  GraphiquePart = CreeGraphique(GraphiquesCourbes, QStringLiteral("GraphiquePart"));
  lg->addWidget(GraphiqueMoyennes);
  lg->addWidget(GraphiquePart);
  ExportCourbes = CreeExports(vue, GraphiquesCourbes, nullptr, QStringLiteral("courbes"));
  second->addLayout(LigneBoutons(ExportCourbes), 1);
  l->addLayout(haut);
  l->addLayout(second);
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
  for (int q = 0; q < NB_QUESTIONS; ++q) QuestionSeuils->addItem(QString::fromUtf8(Questions[q].Nom));
  EtiquetteVarianteSeuils = Etiquette(vue, QStringLiteral("EtiquetteVarianteSeuils"));
  VarianteSeuils = new QComboBox(vue);
  VarianteSeuils->setObjectName(QStringLiteral("VarianteSeuils"));
  RetrecitChoix(VarianteSeuils);
  haut->addWidget(EtiquetteQuestion);
  haut->addWidget(QuestionSeuils);
  haut->addSpacing(12);
  haut->addWidget(EtiquetteVarianteSeuils);
  haut->addWidget(VarianteSeuils);
  haut->addSpacing(12);
  haut->addWidget(EtiquetteVulnerabilite);
  haut->addWidget(VulnerabiliteSeuils);
  haut->addWidget(UniteSeuils);
  GraphiqueSeuils = CreeGraphique(vue, QStringLiteral("GraphiqueSeuils"));
  TableSeuils = CreeTable(vue, QStringLiteral("TableSeuils"));
  TableSeuils->setSortingEnabled(true);
  ExportSeuils = CreeExports(vue, GraphiqueSeuils, TableSeuils, QStringLiteral("seuils"));
  haut->addStretch(1);
  l->addLayout(haut);
  l->addLayout(LigneBoutons(ExportSeuils));
  auto* partage = new QSplitter(Qt::Vertical, vue);
  partage->addWidget(GraphiqueSeuils);
  partage->addWidget(TableSeuils);
  partage->setStretchFactor(0, 3);
  partage->setStretchFactor(1, 2);
  l->addWidget(partage, 1);
  connect(QuestionSeuils, &QComboBox::currentIndexChanged, this, [this] {
    ChoixVariantesSeuils();
    RemplitSeuils();
  });
  for (QComboBox* c : {VarianteSeuils, VulnerabiliteSeuils, UniteSeuils})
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
  for (int s = 1; s <= NB_SYSTEMES; ++s) SystemeDonnes->addItem(NomCourtSysteme(s));
  EtiquetteVarianteDonnes = Etiquette(vue, QStringLiteral("EtiquetteVarianteDonnes"));
  VarianteDonnes = new QComboBox(vue);
  VarianteDonnes->setObjectName(QStringLiteral("VarianteDonnes"));
  RetrecitChoix(VarianteDonnes);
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
  partage->setSizes({2000, 3000});  // the table's whole width, the diagram the rest
  l->addWidget(partage, 1);
  for (QComboBox* c : {SystemeDonnes, VarianteDonnes})
    connect(c, &QComboBox::currentIndexChanged, this, [this] { RemplitDonnes(); });
  connect(TableErreurs, &QTableWidget::itemSelectionChanged, this, [this] { MontreDonneChoisie(); });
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
  EtiquetteVarianteSeuils->setText(T(TA::Variante));
  ChoixVariantesSeuils();
  Relabel(VulnerabiliteSeuils, {T(TA::NonVulnerable), T(TA::Vulnerable)});
  Relabel(UniteSeuils, {T(TA::EnImps), T(TA::EnPoints)});
  EtiquetteSystemeDonnes->setText(T(TA::Systeme));
  TitreErreurs->setText(T(TA::GrandesErreurs));
  TitrePaires->setText(T(TA::Comparaisons));
  VueFit->FaitLangue();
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
  entree.CheminPlancherLivre = TrouveFichierLivre("data/FichierPlancher.txt");
  entree.NbDonnes = NbDonnes->value();
  fait_ = 0;
  part_ = 0;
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
    // The share of the file read, or of the deals asked.
    const double part = total_ > 0 ? static_cast<double>(fait_) / total_ : part_;
    Progression->setRange(0, 1000);
    Progression->setValue(static_cast<int>(std::clamp(part, 0.0, 1.0) * 1000));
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
    Identite->setText(T(TA::Identite) + TexteIdentite(resultat_->Passe.Identite));
    Identite->show();
  }
  RemplitClassement();
  RemplitCourbes();
  RemplitSeuils();
  RemplitDonnes();
  MontreEtat();
}

namespace {

// A number shown with fixed decimals and sorted by its value.
class TItemNombre : public QTableWidgetItem {
 public:
  TItemNombre(const std::optional<double>& x, int decimales)
      : QTableWidgetItem(x ? QString::number(*x, 'f', decimales) : QString()), valeur_(x ? *x : -1e300) {
    setData(Qt::UserRole, valeur_);
    setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }
  bool operator<(const QTableWidgetItem& autre) const override {
    return valeur_ < autre.data(Qt::UserRole).toDouble();
  }

 private:
  double valeur_;
};

int IndiceSysteme(char lettre) {
  for (int s = 1; s <= NB_SYSTEMES; ++s)
    if (LettreSysteme(s) == lettre) return s;
  return 0;
}

QTableWidgetItem* ItemSysteme(int s) {
  auto* item = new QTableWidgetItem(NomCourtSysteme(s));
  item->setData(Qt::UserRole, s);
  item->setForeground(CouleurSysteme(s));
  return item;
}

QString TexteVerdict(const std::string& verdict) {
  if (verdict == "better") return T(TA::Meilleur);
  if (verdict == "worse") return T(TA::Moins);
  if (verdict == "none") return T(TA::Indistinct);
  return QString();
}

void Remplit(QTableWidget* table, const QStringList& entetes) {
  table->setSortingEnabled(false);
  table->clearContents();
  table->setRowCount(0);
  table->setColumnCount(static_cast<int>(entetes.size()));
  table->setHorizontalHeaderLabels(entetes);
}

// A new chart each time: Qt Charts keeps drawing the titles of axes removed
// from a chart, so a relabelled chart would show both languages.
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

}  // namespace

void TFenetreAnalyse::RemplitClassement() {
  Remplit(TableClassement, {T(TA::Systeme), QStringLiteral("n"), T(TA::Biais), QStringLiteral("RMSE"),
                            T(TA::Bas95), T(TA::Haut95), QStringLiteral("MAE"), QStringLiteral("R²"),
                            QStringLiteral("r"), T(TA::Exactes), T(TA::AUneLevee), QStringLiteral("b"),
                            T(TA::PartExpliquee)});
  Remplit(TablePaires, {T(TA::Premier), T(TA::Second), QStringLiteral("d"), T(TA::Bas95), T(TA::Haut95),
                        T(TA::Verdict)});
  ViderGraphique(GraphiqueClassement);
  if (!resultat_) return;
  const int k = VarianteClassement->currentIndex() + 1;
  const TTableauPrecision& p = resultat_->Precision;
  std::vector<const TLignePrecision*> lignes;
  for (const auto& l : p.Lignes)
    if (l.Variante == k) lignes.push_back(&l);
  TableClassement->setRowCount(static_cast<int>(lignes.size()));
  int rang = 0;
  for (const TLignePrecision* l : lignes) {
    const int s = IndiceSysteme(l->Systeme);
    const std::optional<double> valeurs[] = {static_cast<double>(l->n), l->Biais, l->Rmse.Valeur, l->Rmse.Bas,
                                             l->Rmse.Haut, l->Mae.Valeur, l->R2, l->r.Valeur, l->Exact.Valeur,
                                             l->Within1.Valeur, l->b, l->Explique};
    const int decimales[] = {0, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4};
    TableClassement->setItem(rang, 0, ItemSysteme(s));
    for (int c = 0; c < 12; ++c) TableClassement->setItem(rang, c + 1, new TItemNombre(valeurs[c], decimales[c]));
    ++rang;
  }
  TableClassement->setSortingEnabled(true);
  TableClassement->resizeColumnsToContents();

  int nPaires = 0;
  for (const auto& q : p.Paires)
    if (q.Variante == k) ++nPaires;
  TablePaires->setRowCount(nPaires);
  rang = 0;
  for (const auto& q : p.Paires) {
    if (q.Variante != k) continue;
    TablePaires->setItem(rang, 0, ItemSysteme(IndiceSysteme(q.SystemeA)));
    TablePaires->setItem(rang, 1, ItemSysteme(IndiceSysteme(q.SystemeB)));
    TablePaires->setItem(rang, 2, new TItemNombre(q.Difference.Valeur, 4));
    TablePaires->setItem(rang, 3, new TItemNombre(q.Difference.Bas, 4));
    TablePaires->setItem(rang, 4, new TItemNombre(q.Difference.Haut, 4));
    TablePaires->setItem(rang, 5, new QTableWidgetItem(TexteVerdict(q.Verdict)));
    ++rang;
  }
  TablePaires->resizeColumnsToContents();

  // RMSE bars with their 95 % whiskers, one colour per system.
  QChart* chart = GraphiqueClassement->chart();
  chart->setTitle(T(TA::TitreRmse).arg(NomVariante(k)));
  double bas = 1e300, haut = -1e300;
  std::optional<double> plancher;
  for (const TLignePrecision* l : lignes) {
    if (!l->Rmse.Valeur) continue;
    bas = std::min({bas, *l->Rmse.Valeur, l->Rmse.Bas.value_or(*l->Rmse.Valeur)});
    haut = std::max({haut, *l->Rmse.Valeur, l->Rmse.Haut.value_or(*l->Rmse.Valeur)});
    if (l->Plancher) plancher = l->Plancher;
  }
  if (bas > haut) return;
  if (plancher) bas = std::min(bas, *plancher);
  const double marge = std::max(0.02, (haut - bas) * 0.25);
  auto* axeX = new QCategoryAxis;
  axeX->setTitleText(T(TA::Systeme));
  axeX->setLabelsPosition(QCategoryAxis::AxisLabelsPositionCenter);
  axeX->setRange(0.5, static_cast<double>(lignes.size()) + 0.5);
  axeX->setStartValue(0.5);
  chart->addAxis(axeX, Qt::AlignBottom);
  QValueAxis* axeY = Axe(chart, Qt::AlignLeft, T(TA::AxeRmse), std::max(0.0, bas - marge), haut + marge);
  axeY->applyNiceNumbers();
  const double pied = axeY->min();
  int i = 0;
  for (const TLignePrecision* l : lignes) {
    ++i;
    const int s = IndiceSysteme(l->Systeme);
    axeX->append(NomCourtSysteme(s), i + 0.5);
    if (!l->Rmse.Valeur) continue;
    const double v = *l->Rmse.Valeur;
    auto* dessus = new QLineSeries;
    dessus->append(i - 0.32, v);
    dessus->append(i + 0.32, v);
    auto* dessous = new QLineSeries;
    dessous->append(i - 0.32, pied);
    dessous->append(i + 0.32, pied);
    auto* barre = new QAreaSeries(dessus, dessous);
    barre->setName(NomCourtSysteme(s));
    barre->setColor(CouleurSysteme(s));
    barre->setBorderColor(CouleurSysteme(s).darker(130));
    Attache(chart, barre, axeX, axeY);
    if (l->Rmse.Bas && l->Rmse.Haut) {
      auto* moustache = new QLineSeries;
      moustache->setName(T(TA::Intervalle95));
      const double b = *l->Rmse.Bas, h = *l->Rmse.Haut;
      for (const QPointF& pt : {QPointF(i - 0.1, b), QPointF(i + 0.1, b), QPointF(i, b), QPointF(i, h),
                                QPointF(i - 0.1, h), QPointF(i + 0.1, h)})
        moustache->append(pt);
      moustache->setPen(QPen(Qt::black, 2));
      Attache(chart, moustache, axeX, axeY);
      if (i > 1) CacheLegende(chart, moustache);
    }
  }
  if (plancher) {
    auto* ligne = new QLineSeries;
    ligne->setName(T(TA::Plancher));
    ligne->append(0.5, *plancher);
    ligne->append(static_cast<double>(lignes.size()) + 0.5, *plancher);
    ligne->setPen(QPen(Qt::darkRed, 2, Qt::DashLine));
    Attache(chart, ligne, axeX, axeY);
  }
}

void TFenetreAnalyse::RemplitCourbes() {
  ViderGraphique(GraphiqueMoyennes);
  ViderGraphique(GraphiquePart);
  if (!resultat_) return;
  const int k = VarianteCourbes->currentIndex() + 1;
  const int n = AuMoins->value();
  const auto& obs = resultat_->Passe.Observations;
  QChart* moyennes = GraphiqueMoyennes->chart();
  QChart* part = GraphiquePart->chart();
  moyennes->setTitle(T(TA::LeveesMoyennes) + QStringLiteral(" · ") + NomVariante(k));
  part->setTitle(T(TA::PartAuMoins).arg(n) + QStringLiteral(" · ") + NomVariante(k));
  int smin = POINTS_MAX, smax = 0;
  std::vector<std::pair<int, std::vector<TPointsLevees>>> courbes;
  std::vector<std::pair<int, std::vector<TPartAuMoins>>> parts;
  for (int s = 1; s <= NB_SYSTEMES; ++s) {
    if (!SystemesCourbes[s]->isChecked()) continue;
    courbes.emplace_back(s, LeveesParPoints(obs, s, k));
    parts.emplace_back(s, PartAuMoinsParPoints(obs, s, k, n));
    for (const auto& p : courbes.back().second) {
      smin = std::min(smin, p.Points);
      smax = std::max(smax, p.Points);
    }
  }
  if (smin > smax) return;
  QValueAxis* x1 = Axe(moyennes, Qt::AlignBottom, T(TA::AxePoints), smin, smax);
  QValueAxis* y1 = Axe(moyennes, Qt::AlignLeft, T(TA::AxeLevees), 0, LEVEES_MAX);
  QValueAxis* x2 = Axe(part, Qt::AlignBottom, T(TA::AxePoints), smin, smax);
  QValueAxis* y2 = Axe(part, Qt::AlignLeft, T(TA::AxePart), 0, 100);
  // Points on round numbers, whatever the range of the totals.
  for (QValueAxis* a : {x1, x2}) {
    a->setLabelFormat(QStringLiteral("%d"));
    a->setTickType(QValueAxis::TicksDynamic);
    a->setTickAnchor(0);
    a->setTickInterval(5);
  }
  y2->setLabelFormat(QStringLiteral("%d"));
  y1->setTickCount(14);
  y1->setLabelFormat(QStringLiteral("%d"));
  for (const auto& [s, points] : courbes) {
    const QColor couleur = CouleurSysteme(s);
    auto* haut = new QLineSeries, *bas = new QLineSeries, *moyenne = new QLineSeries;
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
    moyenne->setName(NomCourtSysteme(s));
    moyenne->setPen(QPen(couleur, 2));
    moyenne->setPointsVisible(true);
    Attache(moyennes, moyenne, x1, y1);
    const QString nom = NomCourtSysteme(s);
    const auto copie = points;
    connect(moyenne, &QLineSeries::hovered, this, [this, copie, nom](const QPointF& pt, bool dedans) {
      if (!dedans) return;
      for (const auto& p : copie)
        if (p.Points == qRound(pt.x()))
          QToolTip::showText(QCursor::pos(), T(TA::BulleMoyenne).arg(nom).arg(p.Points).arg(p.Moyenne, 0, 'f', 2)
                                                 .arg(p.Ecart, 0, 'f', 2).arg(p.n), GraphiqueMoyennes);
    });
  }
  for (const auto& [s, points] : parts) {
    auto* serie = new QLineSeries;
    serie->setName(NomCourtSysteme(s));
    serie->setPen(QPen(CouleurSysteme(s), 2));
    serie->setPointsVisible(true);
    for (const auto& p : points) serie->append(p.Points, 100.0 * p.AuMoins / p.n);
    Attache(part, serie, x2, y2);
    const QString nom = NomCourtSysteme(s);
    const auto copie = points;
    connect(serie, &QLineSeries::hovered, this, [this, copie, nom, n](const QPointF& pt, bool dedans) {
      if (!dedans) return;
      for (const auto& p : copie)
        if (p.Points == qRound(pt.x()))
          QToolTip::showText(QCursor::pos(), T(TA::BullePart).arg(nom).arg(p.Points).arg(p.AuMoins).arg(p.n).arg(n)
                                                 .arg(100.0 * p.AuMoins / p.n, 0, 'f', 1), GraphiquePart);
    });
  }
}

void TFenetreAnalyse::ChoixVariantesSeuils() {
  QStringList noms;
  for (int k : VariantesDe(std::max(0, QuestionSeuils->currentIndex()))) noms << NomVariante(k);
  Relabel(VarianteSeuils, noms);
}

void TFenetreAnalyse::RemplitSeuils() {
  const bool imp = UniteSeuils->currentIndex() != 1;
  Remplit(TableSeuils, {T(TA::Systeme), QStringLiteral("n"), QStringLiteral("X*"), QStringLiteral("V(X*)"),
                        QStringLiteral("V_cf"), T(TA::Bas95), T(TA::Haut95), QStringLiteral("V_max"),
                        T(TA::Efficacite), T(TA::PrecisionSeuil), T(TA::Rappel), T(TA::XEtoilePoints),
                        T(TA::VPoints)});
  ViderGraphique(GraphiqueSeuils);
  if (!resultat_) return;
  const int q = std::max(0, QuestionSeuils->currentIndex());
  const std::vector<int> variantes = VariantesDe(q);
  const int k = variantes[static_cast<std::size_t>(std::clamp(VarianteSeuils->currentIndex(), 0,
                                                              static_cast<int>(variantes.size()) - 1))];
  const bool vulnerable = VulnerabiliteSeuils->currentIndex() == 1;
  std::vector<const TLigneSeuil*> lignes;
  for (const auto& l : resultat_->Seuils.Lignes)
    if (l.Question == q && l.Variante == k && l.Vulnerable == vulnerable) lignes.push_back(&l);
  TableSeuils->setRowCount(static_cast<int>(lignes.size()));
  int rang = 0;
  auto entier = [](const std::optional<int>& x) { return x ? std::optional<double>(*x) : std::nullopt; };
  for (const TLigneSeuil* l : lignes) {
    TableSeuils->setItem(rang, 0, ItemSysteme(IndiceSysteme(l->Systeme)));
    const std::optional<double> valeurs[] = {static_cast<double>(l->n), entier(l->XEtoile), l->V, l->Vcf.Valeur,
                                             l->Vcf.Bas, l->Vcf.Haut, l->Vmax, l->Efficacite, l->Precision,
                                             l->Rappel, entier(l->XEtoileTpp), l->VTpp};
    const int decimales[] = {0, 0, 3, 3, 3, 3, 3, 3, 3, 3, 0, 1};
    for (int c = 0; c < 12; ++c) TableSeuils->setItem(rang, c + 1, new TItemNombre(valeurs[c], decimales[c]));
    ++rang;
  }
  TableSeuils->setSortingEnabled(true);
  TableSeuils->resizeColumnsToContents();

  // V(X) per system, its best threshold marked.
  QChart* chart = GraphiqueSeuils->chart();
  chart->setTitle(QStringLiteral("%1 · %2 · %3").arg(QuestionSeuils->currentText(), NomVariante(k),
                                                     VulnerabiliteSeuils->currentText()));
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

void TFenetreAnalyse::RemplitDonnes() {
  Remplit(TableErreurs, {T(TA::Donne), T(TA::Camp), T(TA::AxePoints), T(TA::Prevision), T(TA::Levees),
                         T(TA::Erreur)});
  erreurs_.clear();
  Diagramme->Efface();
  if (!resultat_) return;
  const int s = SystemeDonnes->currentIndex() + 1;
  const int k = VarianteDonnes->currentIndex() + 1;
  erreurs_ = PlusGrandesErreurs(resultat_->Passe.Observations, s, k, 50);
  TableErreurs->setRowCount(static_cast<int>(erreurs_.size()));
  for (int i = 0; i < static_cast<int>(erreurs_.size()); ++i) {
    const TGrandeErreur& e = erreurs_[static_cast<std::size_t>(i)];
    const TObservation& o = e.Observation;
    auto* numero = new TItemNombre(static_cast<double>(o.Donne), 0);
    numero->setData(Qt::UserRole + 1, i);
    TableErreurs->setItem(i, 0, numero);
    TableErreurs->setItem(i, 1, new QTableWidgetItem(TexteCamp(o)));
    TableErreurs->setItem(i, 2, new TItemNombre(static_cast<double>(o.Points[s - 1]), 0));
    TableErreurs->setItem(i, 3, new TItemNombre(e.Prediction, 2));
    TableErreurs->setItem(i, 4, new TItemNombre(static_cast<double>(o.Levees), 0));
    TableErreurs->setItem(i, 5, new TItemNombre(e.Erreur, 2));
  }
  TableErreurs->resizeColumnsToContents();
  if (!erreurs_.empty()) TableErreurs->selectRow(0);
}

QString TFenetreAnalyse::TexteCamp(const TObservation& o) const {
  if (o.Couleur == 0) return T(TA::SansAtout);
  static const QString symboles[5] = {QString(), QStringLiteral("\u2660"), QStringLiteral("\u2665"),
                                      QStringLiteral("\u2666"), QStringLiteral("\u2663")};
  return (o.Camp == 1 ? T(TA::NordSud) : T(TA::EstOuest)) + QLatin1Char(' ') + symboles[o.Couleur];
}

void TFenetreAnalyse::MontreDonneChoisie() {
  const auto choisis = TableErreurs->selectedItems();
  if (!resultat_ || choisis.isEmpty()) return;
  const QTableWidgetItem* premier = TableErreurs->item(choisis.front()->row(), 0);
  const int i = premier ? premier->data(Qt::UserRole + 1).toInt() : -1;
  if (i < 0 || i >= static_cast<int>(erreurs_.size())) return;
  const TGrandeErreur& e = erreurs_[static_cast<std::size_t>(i)];
  const TObservation& o = e.Observation;
  const auto& donnes = resultat_->Passe.Donnes;
  if (o.Donne < 1 || o.Donne > static_cast<int>(donnes.size())) return;
  const int s = SystemeDonnes->currentIndex() + 1;
  const int k = VarianteDonnes->currentIndex() + 1;
  TDiagramme d = FaitDiagramme(donnes[static_cast<std::size_t>(o.Donne - 1)], o.Donne, s,
                               resultat_->Entree.Parametres[s <= NB_SYSTEMES_PARAMETRIQUES ? s : 0]);
  d.NomSysteme = NomCourtSysteme(s);
  d.Observation = T(TA::TexteObservation)
                      .arg(NomVariante(k), TexteCamp(o))
                      .arg(o.Points[s - 1])
                      .arg(e.Prediction, 0, 'f', 2)
                      .arg(o.Levees)
                      .arg(e.Erreur, 0, 'f', 2);
  Diagramme->Montre(d);
}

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
