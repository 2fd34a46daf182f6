#include "FenetreAnalyse.h"

#include <QFile>
#include <QHBoxLayout>
#include <QRegularExpression>
#include <QVBoxLayout>

#include "Emplacements.h"
#include "FormatsAnalyse.h"
#include "MasterUnit.h"
#include "Polices.h"
#include "Simulation.h"

namespace korvalo {

namespace {

QString TexteIdentite(const TIdentiteReference& identite) {
  QStringList lignes;
  // The report pads its labels into a column; here a label and its value are
  // one phrase.
  static const QRegularExpression colonne(QStringLiteral("^(\\S.*?) {2,}"));
  for (const auto& l : LignesIdentiteTexte(identite))
    lignes << QString::fromStdString(l).trimmed().replace(colonne, QStringLiteral("\\1 "));
  return lignes.join(QStringLiteral(" · "));
}

// The deals of the data folder are the shipped ones, byte for byte.
bool DonnesLivrees() {
  const std::string livre = TrouveFichierLivre("data/FichierReference.txt");
  if (livre.empty()) return false;
  QFile a(QString::fromStdString((DossierDonnees.empty() ? CalculeDossierDonnees() : DossierDonnees) +
                                 NOM_FICHIER_REFERENCE));
  QFile b(QString::fromStdString(livre));
  if (!a.open(QIODevice::ReadOnly) || !b.open(QIODevice::ReadOnly) || a.size() != b.size()) return false;
  while (!a.atEnd())
    if (a.read(1 << 20) != b.read(1 << 20)) return false;
  return true;
}

bool MemesParametres(const TParametresSysteme& a, const TParametresSysteme& b) {
  if (a.Honneurs != b.Honneurs) return false;
  for (int j = 1; j <= NB_RANGS_GRILLE; ++j)
    if (Emplacement(a, j) != Emplacement(b, j)) return false;
  return true;
}

}  // namespace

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
  Classement = new TVueClassement;
  Courbes = new TVueCourbes;
  Seuils = new TVueSeuils;
  Donnes = new TVueDonnes;
  VueFit = new TVueAjustement;
  for (QWidget* vue : std::initializer_list<QWidget*>{Classement, Courbes, Seuils, Donnes}) Onglets->addTab(vue, QString());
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

void TFenetreAnalyse::FaitLangue() {
  setWindowTitle(T(TA::TitreFenetre));
  EtiquetteDonnes->setText(T(TA::Donnes));
  NbDonnes->setSpecialValueText(T(TA::Toutes));
  BoutonLancer->setText(T(TA::Lancer));
  BoutonAnnuler->setText(T(TA::Annuler));
  const TA onglets[] = {TA::OngletClassement, TA::OngletCourbes, TA::OngletSeuils, TA::OngletDonnes,
                        TA::OngletAjustement};
  for (int i = 0; i < 5; ++i) Onglets->setTabText(i, T(onglets[i]));
  Classement->FaitLangue();
  Courbes->FaitLangue();
  Seuils->FaitLangue();
  Donnes->FaitLangue();
  VueFit->FaitLangue();
  MontreEtat();
  MontreIdentite();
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
  MontreIdentite();
  Classement->Montre(resultat_);
  Courbes->Montre(resultat_);
  Seuils->Montre(resultat_);
  Donnes->Montre(resultat_);
  MontreEtat();
}

void TFenetreAnalyse::MontreIdentite() {
  if (!resultat_) {
    Identite->setText(QString());
    Identite->hide();
  } else {
    Identite->setText(T(TA::Identite) + TexteIdentite(resultat_->Passe.Identite));
    Identite->show();
  }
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
  const bool nouvelle = fenetre == nullptr;
  if (nouvelle) fenetre = new TFenetreAnalyse(principale);
  fenetre->show();
  // On the shipped deals the answers take a few seconds: shown at once
  // rather than an empty page.
  if (nouvelle && DonnesLivrees()) fenetre->Lance();
  fenetre->raise();
  fenetre->activateWindow();
  return fenetre;
}

}  // namespace korvalo
