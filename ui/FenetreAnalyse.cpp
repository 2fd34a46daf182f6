#include "FenetreAnalyse.h"

#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPointer>
#include <QRegularExpression>
#include <QVBoxLayout>

#include "Bilingue.h"
#include "Dialogues.h"
#include "DossierDonnees.h"
#include "Emplacements.h"
#include "FichierParametres.h"
#include "FormatsAnalyse.h"
#include "MasterUnit.h"
#include "PlacementFenetre.h"
#include "Polices.h"
#include "Simulation.h"
#include "TextesFenetreComptes.h"
#include "TextesFenetreTranches.h"
#include "TextesTranches.h"

namespace korvalo {

namespace {

QString TexteIdentite(const TIdentiteReference& identite, Idiome langue) {
  QStringList lignes;
  // The report pads its labels into a column; here a label and its value are
  // one phrase.
  const QRegularExpression colonne(QStringLiteral("^(\\S.*?) {2,}"));
  for (const auto& l : LignesIdentiteTexte(identite, langue))
    lignes << QString::fromStdString(l).trimmed().replace(colonne, QStringLiteral("\\1 "));
  return lignes.join(QStringLiteral(" · "));
}

QString NomRegleFenetre(RegleDeclarant regle, Idiome langue) {
  return QString::fromStdString(TexteTranches(regle == RegleDeclarant::Meilleur  ? TT::Meilleur
                                              : regle == RegleDeclarant::Naturel ? TT::Naturel
                                                                                 : TT::Fixe,
                                              langue));
}

// The slice, the rule and what they hold, in one phrase.
QString PhraseTranche(const TDescriptionTranche& t, Idiome langue) {
  QStringList obs;
  for (int k = 1; k <= NB_VARIANTES; ++k) obs << QString::number(t.Observations[static_cast<std::size_t>(k)]);
  return QString::fromStdString(TexteTranches(TT::IdentiteTranche, langue))
      .arg(QString::fromUtf8(t.Texte.empty() ? TexteDeTranche(TexteTranche::ToutesObservations, langue)
                                             : t.Texte.c_str()),
           NomRegleFenetre(t.Regle, langue))
      .arg(t.Donnes)
      .arg(obs.join(QStringLiteral(", ")));
}

bool MemeFiltre(const TFiltre& a, const TFiltre& b) { return a.Tranche == b.Tranche && a.Regle == b.Regle; }

// The main window's data folder; without one, the user's.
std::string DossierDonneesDe(const QWidget* principale) {
  const auto* f = dynamic_cast<const TForm1*>(principale);
  return f && !f->DossierDonnees.empty() ? f->DossierDonnees : CalculeDossierDonnees();
}

// The deals of the data folder are the shipped ones, byte for byte.
bool DonnesLivrees(const std::string& dossierDonnees) {
  const std::string livre = TrouveFichierLivre("data/FichierReference.txt");
  if (livre.empty()) return false;
  QFile a(QString::fromStdString(dossierDonnees + NOM_FICHIER_REFERENCE));
  QFile b(QString::fromStdString(livre));
  if (!a.open(QIODevice::ReadOnly) || !b.open(QIODevice::ReadOnly) || a.size() != b.size()) return false;
  while (!a.atEnd())
    if (a.read(1 << 20) != b.read(1 << 20)) return false;
  return true;
}

// The lines of a file (0 when it cannot be read): the total of the progress
// bar when every line is asked.
long CompteLignes(const std::string& chemin) {
  QFile f(QString::fromStdString(chemin));
  if (!f.open(QIODevice::ReadOnly)) return 0;
  long n = 0;
  while (!f.atEnd()) {
    const QByteArray bloc = f.read(1 << 20);
    n += bloc.count('\n');
  }
  return std::min<long>(n, NB_DONNES_MAX);
}

// The analysis guide in `langue`, with the main window's opener, or a
// message saying why not.
void OuvreGuide(const QWidget* principale, Idiome langue) {
  const std::string relatif = Traduit({.francais = "Help/Analyse_KV_Fr.pdf", .anglais = "Help/Analyse_KV_An.pdf"}, langue);
  const std::string trouve = TrouveFichierLivre(relatif);
  const auto* f = dynamic_cast<const TForm1*>(principale);
  const QString chemin = QString::fromStdString(trouve);
  if (trouve.empty() || !(f ? f->OuvreDocument(chemin) : OuvreDocumentDuBureau(chemin)))
    BoiteInformation(X(TX::AideAbsente, langue).arg(QString::fromStdString(trouve.empty() ? relatif : trouve)));
}

}  // namespace

TFenetreAnalyse::TFenetreAnalyse(QWidget* principale, Idiome langue, TExecutionAnalyse::TCalcul calcul)
    : QWidget(principale, Qt::Window),
      execution_(std::make_unique<TExecutionAnalyse>(nullptr, std::move(calcul))),
      langue_(langue) {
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
  BoutonAide = new QPushButton(this);
  BoutonAide->setObjectName(QStringLiteral("BoutonAide"));
  barre->addWidget(BoutonAide);
  racine->addLayout(barre);
  Barre = new TBarreTranche(this);
  racine->addWidget(Barre);
  Comptes = new TListeComptes(this);
  racine->addWidget(Comptes);
  {
    const std::string dossier = DossierDonneesDe(principale);
    const QString fichier = QString::fromStdString(dossier + NOM_FICHIER_COMPTES_CHOISIS);
    Comptes->Lit(DossierComptesLivres(), CheminComptes(dossier));
    Comptes->Choisit(LitComptesChoisis(fichier));
    // Kept for the next session; a failed write only forgets the choice.
    Comptes->SurChangement = [this, fichier, dossier] {
      EcritComptesChoisis(fichier, Comptes->ClesChoisies());
      VueFit->MontreComptes(Comptes->Bibliotheque(), dossier);
      VerifiePerime();
    };
  }
  // The state (stale, cancelled, failed) on a line of its own that is
  // always there, so that nothing below moves when it appears.
  Etat = Etiquette(this, QStringLiteral("Etat"));
  Etat->setWordWrap(false);
  // The identity in one line; the expander shows all of it.
  auto* ligneIdentite = new QHBoxLayout;
  BoutonIdentite = new QToolButton(this);
  BoutonIdentite->setObjectName(QStringLiteral("BoutonIdentite"));
  BoutonIdentite->setCheckable(true);
  BoutonIdentite->setAutoRaise(true);
  BoutonIdentite->setArrowType(Qt::RightArrow);
  BoutonIdentite->setToolButtonStyle(Qt::ToolButtonIconOnly);
  Identite = Etiquette(this, QStringLiteral("Identite"));
  Identite->setWordWrap(false);
  Identite->setTextInteractionFlags(Qt::TextSelectableByMouse);
  Identite->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  ligneIdentite->addWidget(BoutonIdentite, 0, Qt::AlignTop);
  ligneIdentite->addWidget(Identite, 1);
  // The state (stale, cancelled, failed) at the end of the identity's line,
  // which is always there: nothing moves when it appears.
  ligneIdentite->addWidget(Etat, 0, Qt::AlignTop);
  racine->addLayout(ligneIdentite);
  connect(BoutonIdentite, &QToolButton::toggled, this, [this](bool ouvert) {
    BoutonIdentite->setArrowType(ouvert ? Qt::DownArrow : Qt::RightArrow);
    MontreIdentite();
  });
  connect(BoutonAide, &QPushButton::clicked, this, [this] { OuvreGuide(parentWidget(), langue_); });

  TrancheVide = CreeReponse(this, QStringLiteral("TrancheVide"));
  TrancheVide->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  TrancheVide->hide();
  racine->addWidget(TrancheVide);
  Onglets = new QTabWidget(this);
  Onglets->setObjectName(QStringLiteral("Onglets"));
  Classement = new TVueClassement;
  Courbes = new TVueCourbes;
  Seuils = new TVueSeuils;
  Reussites = new TVueReussites;
  Donnes = new TVueDonnes;
  VueFit = new TVueAjustement;
  for (QWidget* vue : std::initializer_list<QWidget*>{Classement, Courbes, Seuils, Reussites, Donnes})
    Onglets->addTab(vue, QString());
  auto* fenetrePrincipale = dynamic_cast<TForm1*>(principale);
  if (fenetrePrincipale) {
    parametres_ = &fenetrePrincipale->Session().ParametresSystemes;
    // An edit of the grid marks the shown results as stale.
    fenetrePrincipale->AbonneModificationParametres([moi = QPointer<TFenetreAnalyse>(this)] {
      if (moi) moi->VerifiePerime();
    });
  } else {
    ParametresParDefaut(propres_);
  }
  VueFit->ParametresEnCours = [this](int systeme) { return (*parametres_)[systeme]; };
  VueFit->SurApplique = [this, fenetrePrincipale](int systeme, const TParametresSysteme& P) {
    // Unsaved edits of the grid, kept by Save or the save question.
    (*parametres_)[systeme] = P;
    if (fenetrePrincipale) {
      fenetrePrincipale->Initialise();
      fenetrePrincipale->SignaleModificationParametres();
    } else {
      VerifiePerime();
    }
  };
  // The fit view offers the counts of the list, and a count it saves joins the list.
  VueFit->MontreComptes(Comptes->Bibliotheque(), DossierDonneesDe(principale));
  VueFit->SurCompteEnregistre = [this, dossier = DossierDonneesDe(principale)] {
    Comptes->Lit(DossierComptesLivres(), CheminComptes(dossier));
    VueFit->MontreComptes(Comptes->Bibliotheque(), dossier);
  };
  Onglets->addTab(VueFit, QString());
  racine->addWidget(Onglets, 1);

  connect(BoutonLancer, &QPushButton::clicked, this, [this] { Lance(); });
  connect(BoutonAnnuler, &QPushButton::clicked, this, [this] { Annule(); });
  Barre->SurChangement = [this](const TFiltre&) { AppliqueTranche(); };
  execution_->SurProgression = [this](long donnes, double part) {
    fait_ = donnes;
    part_ = part;
    MontreEtat();
  };
  execution_->SurTermine = [this](std::shared_ptr<const TResultatAnalyse> r) {
    resultat_ = std::move(r);
    precedent_ = false;
    decoupe_ = false;
    VueFit->MontreDonnes(std::shared_ptr<const std::vector<TDonneReference>>(resultat_, &resultat_->Passe.Donnes),
                         resultat_->Entree.Filtre, resultat_->Passe.Identite);
    etat_ = TEtat::Pret;
    perime_ = false;
    VerifiePerime();
    MontreResultat();
    // The bar changed while this ran.
    AppliqueTranche();
  };
  execution_->SurAnnulee = [this] {
    etat_ = TEtat::Annule;
    decoupe_ = false;
    // What is shown stays, marked as the previous run's.
    precedent_ = resultat_ != nullptr;
    MontreIdentite();
    MontreEtat();
  };
  execution_->SurEchec = [this](const QString& message) {
    etat_ = TEtat::Echec;
    decoupe_ = false;
    echec_ = message;
    MontreEtat();
  };
  const QRect ecran = principale ? principale->geometry() : QRect(0, 0, 1024, 768);
  resize(std::max(800, ecran.width() * 4 / 5), std::max(600, ecran.height() * 4 / 5));
  FaitLangue(langue_);
  // Where the user left it last time, on a screen that still exists; the
  // first time, where it hides the fewest of the main window's controls.
  // After the texts: they set the smallest size it can take.
  if (!GardePlacement(this, QString::fromStdString(DossierDonneesDe(principale) + NOM_FICHIER_PLACEMENT), langue_) &&
      principale)
    PlaceAPremiereOuverture(this, principale);
}

TFenetreAnalyse::~TFenetreAnalyse() = default;

void TFenetreAnalyse::FaitLangue(Idiome langue) {
  langue_ = langue;
  setWindowTitle(T(TA::TitreFenetre));
  EtiquetteDonnes->setText(T(TA::Donnes));
  NbDonnes->setSpecialValueText(T(TA::Toutes));
  BoutonLancer->setText(T(TA::Lancer));
  BoutonAnnuler->setText(T(TA::Annuler));
  BoutonAide->setText(X(TX::Aide));
  BoutonIdentite->setToolTip(X(TX::Details));
  Onglets->setTabText(Onglets->indexOf(Classement), T(TA::OngletClassement));
  Onglets->setTabText(Onglets->indexOf(Courbes), T(TA::OngletCourbes));
  Onglets->setTabText(Onglets->indexOf(Seuils), T(TA::OngletSeuils));
  Onglets->setTabText(Onglets->indexOf(Reussites), QString::fromStdString(TexteTranches(TT::OngletReussites, langue_)));
  Onglets->setTabText(Onglets->indexOf(Donnes), T(TA::OngletDonnes));
  Onglets->setTabText(Onglets->indexOf(VueFit), T(TA::OngletAjustement));
  Barre->FaitLangue(langue_);
  Comptes->FaitLangue(langue_);
  Classement->FaitLangue(langue_);
  Courbes->FaitLangue(langue_);
  Seuils->FaitLangue(langue_);
  Reussites->FaitLangue(langue_);
  Donnes->FaitLangue(langue_);
  VueFit->FaitLangue(langue_);
  MontreEtat();
  MontreIdentite();
  MontreTrancheVide();
}

void TFenetreAnalyse::Lance() {
  // A refused slice stays said under the bar; nothing runs until it is mended.
  if (execution_->EnCours() || Barre->Refusee()) return;
  TEntreeAnalyse entree;
  entree.Filtre = Barre->Filtre();
  // The parameters in use now, unsaved edits of the grid included.
  for (int c = 0; c <= NB_SYSTEMES_PARAMETRIQUES; ++c) entree.Parametres[c] = (*parametres_)[c];
  entree.CheminReference = DossierDonneesDe(parentWidget()) + NOM_FICHIER_REFERENCE;
  entree.CheminPlancherLivre = TrouveFichierLivre("data/FichierPlancher.txt");
  entree.NbDonnes = NbDonnes->value();
  entree.Langue = langue_;
  entree.Comptes = Comptes->Choisis();
  fait_ = 0;
  part_ = 0;
  // Every line asked: the total is the file's line count, known at once.
  total_ = entree.NbDonnes > 0 ? entree.NbDonnes : CompteLignes(entree.CheminReference);
  etat_ = TEtat::EnCours;
  decoupe_ = false;
  execution_->Lance(entree);
  MontreEtat();
}

void TFenetreAnalyse::AppliqueTranche() {
  // Before the first run the next one takes the bar's slice; during a run,
  // its end comes back here.
  if (execution_->EnCours() || !resultat_) return;
  const TFiltre filtre = Barre->Filtre();
  if (MemeFiltre(resultat_->Entree.Filtre, filtre)) return;
  const auto origine = OrigineDe(resultat_);
  if (!filtre.Actif()) {
    // Every observation with the fixed rule: the run itself, at once.
    execution_->SurTermine(origine);
    return;
  }
  etat_ = TEtat::EnCours;
  decoupe_ = true;
  execution_->LanceTranche(origine, filtre);
  MontreEtat();
}

void TFenetreAnalyse::Annule() { execution_->Annule(); }

void TFenetreAnalyse::VerifiePerime() {
  if (!resultat_) return;
  bool perime = false;
  for (int c = 1; c <= NB_SYSTEMES_PARAMETRIQUES; ++c)
    if (!MemesParametres(resultat_->Entree.Parametres[c], (*parametres_)[c])) perime = true;
  std::vector<std::string> cles;
  for (const TCompteAnalyse& c : resultat_->Entree.Comptes) cles.push_back(c.Nom.Cle);
  const bool comptes = cles != Comptes->ClesChoisies();
  if (perime == perime_ && comptes == comptesChanges_) return;
  perime_ = perime;
  comptesChanges_ = comptes;
  MontreEtat();
}

void TFenetreAnalyse::MontreEtat() {
  const bool enCours = execution_->EnCours();
  BoutonLancer->setEnabled(!enCours);
  BoutonAnnuler->setEnabled(enCours);
  NbDonnes->setEnabled(!enCours);
  if (enCours && decoupe_) {
    // No file read: the slice is cut from the observations in memory.
    Progression->setRange(0, 0);
    Progression->setFormat(QString());
  } else if (enCours) {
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
    case TEtat::Annule: texte = precedent_ ? X(TX::AnnuleAvecPrecedent) : T(TA::Annule); break;
    case TEtat::Echec: texte = T(TA::ErreurCalcul).arg(echec_); style = QStringLiteral("color: #B00000;"); break;
    case TEtat::Pret: break;
  }
  if (resultat_ && perime_) {
    texte = texte.isEmpty() ? T(TA::Perime) : texte + QLatin1Char(' ') + T(TA::Perime);
    style = QStringLiteral("color: #B00000; font-weight: bold;");
  }
  if (resultat_ && comptesChanges_ && !perime_) {
    const QString dit = QString::fromStdString(TexteComptes(TC::Perime, langue_));
    texte = texte.isEmpty() ? dit : texte + QLatin1Char(' ') + dit;
    style = QStringLiteral("color: #B00000; font-weight: bold;");
  }
  Etat->setText(texte);
  Etat->setToolTip(texte);
  Etat->setStyleSheet(style);
}

void TFenetreAnalyse::MontreResultat() {
  MontreIdentite();
  MontreTrancheVide();
  Classement->Montre(resultat_);
  Courbes->Montre(resultat_);
  Seuils->Montre(resultat_);
  Reussites->Montre(resultat_);
  Donnes->Montre(resultat_);
  MontreEtat();
}

void TFenetreAnalyse::MontreTrancheVide() {
  // A slice that holds nothing is said plainly, instead of empty charts.
  const TDescriptionTranche* tranche =
      resultat_ && resultat_->Passe.Identite.Tranche ? &*resultat_->Passe.Identite.Tranche : nullptr;
  const bool vide = tranche && tranche->Donnes == 0;
  if (vide)
    TrancheVide->setText(
        QString::fromStdString(TexteTranches(TT::TrancheVide, langue_))
            .arg(QString::fromUtf8(tranche->Texte.empty() ? TexteDeTranche(TexteTranche::ToutesObservations, langue_)
                                                          : tranche->Texte.c_str()),
                 NomRegleFenetre(tranche->Regle, langue_)));
  TrancheVide->setVisible(vide);
  Onglets->setVisible(!vide);
}

void TFenetreAnalyse::MontreIdentite() {
  if (!resultat_) {
    Identite->setText(QString());
    Identite->hide();
    BoutonIdentite->hide();
  } else {
    const TIdentiteReference& id = resultat_->Passe.Identite;
    QString texte = BoutonIdentite->isChecked()
                        ? TexteIdentite(id, langue_)
                        : QStringLiteral("%1 · %2 · SHA-256 %3…")
                              .arg(QFileInfo(QString::fromStdString(resultat_->Entree.CheminReference)).fileName())
                              .arg(id.LignesUtilisees)
                              .arg(QString::fromStdString(id.Sha256.substr(0, 12)));
    // The slice on a line of its own: the file's identity keeps its place.
    if (id.Tranche && !BoutonIdentite->isChecked()) texte += QLatin1Char('\n') + PhraseTranche(*id.Tranche, langue_);
    if (precedent_) texte += QStringLiteral(" (%1)").arg(X(TX::Precedent));
    Identite->setText(T(TA::Identite) + texte);
    Identite->setToolTip(TexteIdentite(id, langue_));
    Identite->setWordWrap(BoutonIdentite->isChecked());
    Identite->show();
    BoutonIdentite->show();
  }
}

// ---------------------------------------------------------------- entry

QPushButton* CreeEntreeAnalyse(QWidget* principale, const TDisposition& d, std::function<Idiome()> langue) {
  auto* bouton = new QPushButton(principale);
  bouton->setObjectName(QStringLiteral("BoutonAnalyse"));
  bouton->setFocusPolicy(Qt::NoFocus);
  // Above the button column, between the top of the window and the column
  // titles, where the layout has nothing.
  const int hauteur = std::min(2 * d.HauteurLigne, d.HautTitresColonnes - 6);
  const int haut = std::max(2, (d.HautTitresColonnes - hauteur) / 2 - 1);
  bouton->setGeometry(d.X0, haut, d.LargeurBouton, hauteur);
  bouton->setFont(PoliceCellule(NomTahoma, TaillePolice(d, -15)));
  bouton->setText(korvalo::T(TA::BoutonEntree, langue()));
  QObject::connect(bouton, &QPushButton::clicked, principale,
                   [principale, langue] { OuvreFenetreAnalyse(principale, langue()); });
  bouton->show();
  return bouton;
}

TFenetreAnalyse* FenetreAnalyseDe(QWidget* principale) {
  // The class has no meta-object of its own: found by name, then checked.
  return dynamic_cast<TFenetreAnalyse*>(
      principale->findChild<QWidget*>(QStringLiteral("FenetreAnalyse"), Qt::FindDirectChildrenOnly));
}

void FaitLangueAnalyse(QWidget* principale, Idiome langue) {
  if (!principale) return;
  if (auto* bouton = principale->findChild<QPushButton*>(QStringLiteral("BoutonAnalyse"), Qt::FindDirectChildrenOnly))
    bouton->setText(korvalo::T(TA::BoutonEntree, langue));
  if (auto* fenetre = FenetreAnalyseDe(principale)) fenetre->FaitLangue(langue);
}

TFenetreAnalyse* OuvreFenetreAnalyse(QWidget* principale, Idiome langue) {
  auto* fenetre = FenetreAnalyseDe(principale);
  const bool nouvelle = fenetre == nullptr;
  if (nouvelle) fenetre = new TFenetreAnalyse(principale, langue);
  fenetre->show();
  // On the shipped deals the answers take a few seconds: shown at once
  // rather than an empty page.
  if (nouvelle && DonnesLivrees(DossierDonneesDe(principale))) fenetre->Lance();
  fenetre->raise();
  fenetre->activateWindow();
  return fenetre;
}

}  // namespace korvalo
