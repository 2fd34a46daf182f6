/*
 * Runs and shows a parameter fit from the analysis window, for system P-A, system P-B or a count
 * from the count library, and can save a fitted count. MontreDonnes and LitComptes/MontreComptes
 * store the deals, filter and counts. Lance copies what the worker needs into a TExecution job,
 * and the job's result or message comes back on the GUI thread. Each of those outcomes ends in
 * MontreEtat, which enables every control from the state held in issue_, applique_, message_ and
 * the running flag, and in MontreResultat, which rebuilds the three tables. Apply hands a fitted
 * system to SurApplique, and EnregistreCompte writes a fitted count.
 */
#include "VueAjustement.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <thread>

#include "CompteAjuste.h"
#include "Dialogues.h"
#include "Disposition.h"
#include "DossierDonnees.h"
#include "ElementsAnalyse.h"
#include "Emplacements.h"
#include "FichierParametres.h"
#include "MessagesDonnees.h"
#include "ModeleEnregistrements.h"
#include "Observations.h"
#include "Reponses.h"
#include "Grille.h"
#include "TextesFixes.h"
#include "Textes.h"
#include "TextesFenetreAjustement.h"
#include "TextesFenetreAnalyse.h"
#include "TextesBullesAnalyse.h"

namespace korvalo {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The order must match the items FaitLangue adds to ChoixObjectif (both, no-trump, suit, IMPs):
// Lance picks from this array by the chooser's index, clamped to 0..3.
const ObjectifAjustement Objectifs[] = {ObjectifAjustement::LesDeux, ObjectifAjustement::SansAtout,
                                        ObjectifAjustement::Couleur, ObjectifAjustement::Imps};

// The column keys in table order. "measure" is the key ItemMesure replaces with the window's own
// wording.
TModeleEnregistrements<TLigneTenue> ModeleTenue() {
  return {DescriptionTenue(), {"measure", "start", "fitted", "change", "change_lo", "change_hi"}};
}

// The view's parameter table: MontreResultat bolds column 2, "fitted", on every row whose fitted
// value differs from the start.
TModeleEnregistrements<TLigneParametre> ModeleParametres() {
  return {DescriptionParametres(), {"parameter", "start", "fitted"}};
}

// Every column of DescriptionSimplification is shown, in its order. MontreResultat finds the
// "allowed" column by its position in that same description, so the two orders must stay equal.
TModeleEnregistrements<TNiveauSimplification> ModeleSimplification() {
  std::vector<std::string> cles;
  for (const TColonne<TNiveauSimplification>& c : DescriptionSimplification()) cles.push_back(c.Cle);
  return {DescriptionSimplification(), cles};
}

// The measures as the window names them.
QTableWidgetItem* ItemMesure(const std::string& cle, const TValeurColonne& v, Idiome langue) {
  // Every other column returns null, as the simplification table's hook does for keys other than
  // its own.
  if (cle != "measure") return nullptr;
  const std::string& mesure = std::get<std::string>(v);
  if (mesure == "rmse_2") return new QTableWidgetItem(T(TA::RmseSansAtout, langue));
  if (mesure == "rmse_6") return new QTableWidgetItem(T(TA::RmseCouleur, langue));
  // Any other measure keeps the text after its first space. When there is no space, find gives
  // npos, npos + 1 wraps to 0, and the whole name follows "V(X*) ".
  return new QTableWidgetItem(QStringLiteral("V(X*) %1").arg(Q(mesure.substr(mesure.find(' ') + 1))));
}

QTableWidget* Table(QWidget* parent, const QString& nom) {
  auto* t = new QTableWidget(parent);
  t->setObjectName(nom);
  t->setEditTriggers(QAbstractItemView::NoEditTriggers);
  t->verticalHeader()->setVisible(false);
  // Three tables share the view: rows as tight as their text allows.
  t->verticalHeader()->setDefaultSectionSize(t->fontMetrics().height() + 8);
  // The last column is not stretched, so each column's width comes from resizeColumnsToContents.
  // The width share in MontreResultat sums those widths.
  t->horizontalHeader()->setStretchLastSection(false);
  FigePremiereColonne(t);
  return t;
}

void Gras(QTableWidgetItem* item, const QColor& fond) {
  QFont gras = item->font();
  gras.setBold(true);
  item->setFont(gras);
  item->setBackground(fond);
}

// A slot's value as the editor's chooser shows it (slot 2 stores 0.5 for
// its " 1").
QString Valeur(const TParametresSysteme& P, int j, Idiome langue) {
  // Slot 0 is the honour scale: 'M' shows the Milton scale's text, and any other letter shows
  // Petkov's. simplified() collapses its spacing.
  if (j == 0) return Q(TextesDe(langue)[P.Honneurs == 'M' ? EchelleMilton : EchellePetkov]).simplified();
  // A negative index means the stored value matches no entry of the chooser, so the raw number is
  // written instead.
  const int i = IndiceChoix(j, Emplacement(P, j));
  if (i >= 0) return QString::fromUtf8(ChoixDesRangs[j]->items[i]).trimmed();
  return QString::number(static_cast<double>(Emplacement(P, j)));
}

// An honour's points as the count file writes them, or its scale.
std::string Honneur(const TRegleCompte& r, int i) {
  // A count that uses a scale instead of its own points writes "M" for 'M' and "Z" for any other
  // letter, in every honour's row.
  if (!r.PointsPropres) return r.Parametres.Honneurs == 'M' ? "M" : "Z";
  return EcritCentiemes(r.Points[i]);
}

std::string Slot(int j, Idiome langue) { return QString::fromUtf8(TextesDe(langue)[j]).trimmed().toStdString(); }

// The rows of the parameter table: a system's scale and slots, or a count's
// five honours and slots.
std::vector<TLigneParametre> LignesParametres(const TIssueAjustement& issue, Idiome langue) {
  std::vector<TLigneParametre> l;
  // A system gives one scale row and then NB_RANGS_GRILLE slot rows. A count gives
  // NB_HONNEURS_COMPTE honour rows and then the same slots, read from its rule's parameters.
  if (issue.Systeme) {
    const TResultatAjustement& r = issue.Systeme->Resultat;
    l.push_back({T(TA::Echelle, langue).toStdString(), Valeur(r.Depart, 0, langue).toStdString(),
                 Valeur(r.Ajustes, 0, langue).toStdString()});
    for (int j = 1; j <= NB_RANGS_GRILLE; ++j)
      l.push_back({Slot(j, langue), Valeur(r.Depart, j, langue).toStdString(), Valeur(r.Ajustes, j, langue).toStdString()});
    return l;
  }
  // With no system result the issue is taken to hold a count; Lance only ever fills one of the
  // two.
  const TResultatAjustementCompte& r = issue.Compte->Resultat;
  // Five honours, in the order of the count's Points; the loop below reads only NB_HONNEURS_COMPTE
  // of them.
  constexpr TJ honneurs[] = {TJ::As, TJ::Roi, TJ::Dame, TJ::Valet, TJ::Dix};
  for (int i = 0; i < NB_HONNEURS_COMPTE; ++i)
    l.push_back({TexteAjustementFenetre(honneurs[i], langue), Honneur(r.Depart, i), Honneur(r.Ajuste, i)});
  for (int j = 1; j <= NB_RANGS_GRILLE; ++j)
    l.push_back({Slot(j, langue), Valeur(r.Depart.Parametres, j, langue).toStdString(),
                 Valeur(r.Ajuste.Parametres, j, langue).toStdString()});
  return l;
}

// English shows Name, and any other language shows Nom.
std::string NomCompte(const TCompte& c, Idiome langue) { return langue == Idiome::Anglais ? c.Name : c.Nom; }

// A stem for the count found that no file of `dossier` has yet.
std::string CleLibre(const TCompte& depart, bool simplifie, const std::string& dossier, Idiome langue) {
  const std::string fin = Traduit(simplifie ? Bilingue{.francais = "-simplifie", .anglais = "-simplified"}
                                            : Bilingue{.francais = "-ajuste", .anglais = "-fitted"},
                                  langue);
  // The stem is cut so that the suffix plus a "-n" of up to three characters ("-99") still fits
  // LONGUEUR_MAX_CLE_COMPTE. For example, with a limit of 20 and "-fitted" (7 characters), 10
  // characters of the stem are kept. A shorter stem is kept whole.
  const std::string base = depart.Cle.substr(0, LONGUEUR_MAX_CLE_COMPTE - fin.size() - 3) + fin;
  std::error_code ec;
  std::string cle = base;
  // Tries the base, then base-2 up to base-99, stopping at the first name with no file. After 99
  // tries the last name is returned even if taken. With the error_code overload, a filesystem
  // error counts as absent.
  for (int n = 2; n < 100 && std::filesystem::exists(dossier + cle + EXTENSION_COMPTE, ec); ++n)
    cle = base + "-" + std::to_string(n);
  return cle;
}

}  // namespace

TVueAjustement::TVueAjustement(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("VueAjustement"));
  auto* l = new QVBoxLayout(this);
  Reponse = CreeReponse(this, QStringLiteral("ReponseAjustement"));
  l->addWidget(Reponse);
  CommentLire = new TCommentLire(this, TX::LireAjustement, langue_);
  l->addWidget(CommentLire);
  auto etiquette = [this](const char* nom) {
    auto* e = new QLabel(this);
    e->setObjectName(QLatin1String(nom));
    return e;
  };
  EtiquettePersonnel = etiquette("EtiquettePersonnel");
  EtiquetteObjectif = etiquette("EtiquetteObjectif");
  PersonnelAjustement = new QComboBox(this);
  PersonnelAjustement->setObjectName(QStringLiteral("PersonnelAjustement"));
  PersonnelAjustement->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  ChoixObjectif = new QComboBox(this);
  ChoixObjectif->setObjectName(QStringLiteral("ChoixObjectif"));
  CaseSimplifier = new QCheckBox(this);
  CaseSimplifier->setObjectName(QStringLiteral("CaseSimplifier"));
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
  BoutonEnregistrerCompte = new QPushButton(this);
  BoutonEnregistrerCompte->setObjectName(QStringLiteral("BoutonEnregistrerCompte"));
  // What to fit on one line, the run and what to do with its result on the next.
  auto* choix = new QHBoxLayout;
  for (QWidget* w : std::initializer_list<QWidget*>{EtiquettePersonnel, PersonnelAjustement, EtiquetteObjectif,
                                                   ChoixObjectif, CaseSimplifier})
    choix->addWidget(w);
  choix->addStretch(1);
  l->addLayout(choix);
  auto* haut = new QHBoxLayout;
  haut->addWidget(BoutonAjuster);
  haut->addWidget(BoutonAnnulerAjustement);
  haut->addWidget(ProgressionAjustement, 1);
  haut->addWidget(BoutonAppliquer);
  haut->addWidget(BoutonEnregistrerCompte);
  l->addLayout(haut);
  EtatAjustement = etiquette("EtatAjustement");
  EtatAjustement->setWordWrap(true);
  EtatAjustement->setTextInteractionFlags(Qt::TextSelectableByMouse);
  l->addWidget(EtatAjustement);
  // tables_ is kept for MontreResultat's stretch factors. The table is added first and the
  // right-hand layout second, so itemAt(1) there is that layout.
  auto* tables = tables_ = new QHBoxLayout;
  TableAjustement = Table(this, QStringLiteral("TableAjustement"));
  auto* droite = new QVBoxLayout;
  TitreTenue = etiquette("TitreTenue");
  TitreTenue->setWordWrap(true);
  TableTenue = Table(this, QStringLiteral("TableTenue"));
  droite->addWidget(TitreTenue);
  droite->addWidget(TableTenue, 1);
  // Shared as their columns need it, once they are filled.
  tables->addWidget(TableAjustement, 1);
  tables->addLayout(droite, 1);
  // Fit tables and simplification table share the height 3 to 2.
  l->addLayout(tables, 3);
  TitreSimplification = etiquette("TitreSimplification");
  TitreSimplification->setWordWrap(true);
  TableSimplification = Table(this, QStringLiteral("TableSimplification"));
  l->addWidget(TitreSimplification);
  l->addWidget(TableSimplification, 2);
  connect(BoutonAjuster, &QPushButton::clicked, this, [this] { Lance(); });
  connect(BoutonAnnulerAjustement, &QPushButton::clicked, this, [this] { Annule(); });
  connect(BoutonEnregistrerCompte, &QPushButton::clicked, this, [this] { EnregistreCompte(); });
  // Rebuilds the controls on each new choice, because Simplify is enabled only while a count is
  // chosen.
  connect(PersonnelAjustement, &QComboBox::currentIndexChanged, this, [this] { MontreEtat(); });
  // Apply acts only on a system result that has not been applied yet. It passes the system's
  // number and its fitted parameters to the window.
  connect(BoutonAppliquer, &QPushButton::clicked, this, [this] {
    if (!issue_ || !issue_->Systeme || applique_) return;
    const TRapportAjustement& s = *issue_->Systeme;
    if (SurApplique) SurApplique(NumeroSysteme(s.Systeme), s.Resultat.Ajustes);
    // Said, and not twice: the next fit makes Apply available again.
    int changees = s.Resultat.Depart.Honneurs != s.Resultat.Ajustes.Honneurs ? 1 : 0;
    // The message counts one change for a new scale and one for each differing slot. For example,
    // the same scale and slots 2 and 5 changed gives 2.
    for (int j = 1; j <= NB_RANGS_GRILLE; ++j)
      if (Emplacement(s.Resultat.Depart, j) != Emplacement(s.Resultat.Ajustes, j)) ++changees;
    applique_ = true;
    message_ = X(TX::Applique).arg(QString::fromStdString(NomSysteme(NumeroSysteme(s.Systeme)))).arg(changees);
    MontreEtat();
  });
  MontreChoix();
  FaitLangue(langue_);
}

TVueAjustement::~TVueAjustement() = default;

void TVueAjustement::FaitLangue(Idiome langue) {
  langue_ = langue;
  EtiquettePersonnel->setText(T(TA::Personnel));
  EtiquetteObjectif->setText(T(TA::Objectif));
  // The objective index survives the rebuild of the list. On the first call the list is empty,
  // currentIndex is -1, and max makes it 0.
  const int i = ChoixObjectif->currentIndex();
  ChoixObjectif->clear();
  ChoixObjectif->addItems({T(TA::ObjectifLesDeux), T(TA::ObjectifSansAtout), T(TA::ObjectifCouleur), T(TA::ObjectifImps)});
  ChoixObjectif->setCurrentIndex(std::max(0, i));
  PersonnelAjustement->setToolTip(QString::fromStdString(TexteBulle(TB::Personnel, langue_)));
  ChoixObjectif->setToolTip(QString::fromStdString(TexteBulle(TB::Objectif, langue_)));
  auto J = [this](TJ id) { return Q(TexteAjustementFenetre(id, langue_)); };
  CaseSimplifier->setText(J(TJ::Simplifier));
  CaseSimplifier->setToolTip(J(TJ::BulleSimplifier));
  BoutonEnregistrerCompte->setText(J(TJ::EnregistrerCompte));
  BoutonEnregistrerCompte->setToolTip(J(TJ::BulleEnregistrer));
  TitreSimplification->setText(J(TJ::TitreSimplification));
  BoutonAjuster->setText(T(TA::Ajuster));
  BoutonAnnulerAjustement->setText(T(TA::Annuler));
  BoutonAppliquer->setText(T(TA::Appliquer));
  TitreTenue->setText(T(TA::TitreTenue));
  CommentLire->FaitLangue(langue_);
  // Refilled so that count names follow the language (Name or Nom); MontreChoix keeps the choice
  // by stem.
  MontreChoix();
  MontreEtat();
  MontreResultat();
}

void TVueAjustement::MontreDonnes(std::shared_ptr<const std::vector<TDonneReference>> donnes, const TFiltre& filtre,
                                  const TIdentiteReference& identite) {
  // The deals are shared, and Lance hands each run its own copy of the pointer. A new set arriving
  // here does not change a fit already running.
  donnes_ = std::move(donnes);
  filtre_ = filtre;
  identite_ = identite;
  MontreEtat();
}

void TVueAjustement::LitComptes(const std::string& dossierDonnees) {
  // Reads the shipped counts together with the user's counts folder under the data folder.
  MontreComptes(LitBibliothequeComptes(DossierComptesLivres(), CheminComptes(dossierDonnees)), dossierDonnees);
}

void TVueAjustement::MontreComptes(const TBibliothequeComptes& bibliotheque, const std::string& dossierDonnees) {
  dossierDonnees_ = dossierDonnees;
  bibliotheque_ = bibliotheque;
  bibliotheque_.Refus.clear();
  // The Losing Trick Count has nothing to fit.
  std::erase_if(bibliotheque_.Comptes, [](const TCompte& c) { return c.Regle.Sorte == SorteCompte::Ltc; });
  MontreChoix();
  MontreEtat();
}

void TVueAjustement::MontreChoix() {
  // The choice stays across languages and new readings: by stem for a count.
  const int ancien = PersonnelAjustement->currentIndex();
  // The systems' two rows carry no data, so an empty stem means a system was chosen, and the old
  // index is restored instead.
  const QString cle = PersonnelAjustement->currentData().toString();
  // Clearing and refilling would fire currentIndexChanged, and so MontreEtat, on a half-built
  // list; the blocker holds the signal until return.
  const QSignalBlocker bloque(PersonnelAjustement);
  PersonnelAjustement->clear();
  // Rows 0 and 1 are the systems; Lance maps row 1 to system 3 and any other system row to system
  // 2.
  PersonnelAjustement->addItems({QStringLiteral("P-A"), QStringLiteral("P-B")});
  for (const TCompte& c : bibliotheque_.Comptes) {
    PersonnelAjustement->addItem(Q(NomCompte(c, langue_)), Q(c.Cle));
    // Tooltip: the stem, its source when it has one, then the file path on the next line.
    PersonnelAjustement->setItemData(PersonnelAjustement->count() - 1,
                                     Q(c.Cle + (c.Source.empty() ? "" : " · " + c.Source) + "\n" + c.Chemin),
                                     Qt::ToolTipRole);
  }
  const int i = cle.isEmpty() ? ancien : PersonnelAjustement->findData(cle);
  // findData gives -1 when the chosen count is no longer listed, and the clamp turns that into row
  // 0 (P-A). An old index past a shorter list becomes the last row.
  PersonnelAjustement->setCurrentIndex(std::clamp(i, 0, PersonnelAjustement->count() - 1));
}

// Null for the two systems and for a stem no longer in the library. The pointer is into
// bibliotheque_ and is no longer valid after MontreComptes replaces it.
const TCompte* TVueAjustement::CompteChoisi() const {
  const std::string cle = PersonnelAjustement->currentData().toString().toStdString();
  if (cle.empty()) return nullptr;
  for (const TCompte& c : bibliotheque_.Comptes)
    if (c.Cle == cle) return &c;
  return nullptr;
}

void TVueAjustement::Lance() {
  // Does nothing while a run is going or when there are no deals.
  if (execution_.EnCours() || !donnes_ || donnes_->empty()) return;
  const ObjectifAjustement objectif = Objectifs[std::clamp(ChoixObjectif->currentIndex(), 0, 3)];
  const TCompte* compte = CompteChoisi();
  // The worker gets its own copies of the deals pointer and the filter, taken now.
  auto donnes = donnes_;
  const TFiltre filtre = filtre_;
  // The previous result and message are dropped before the run. Apply becomes possible again for
  // the new result.
  issue_.reset();
  applique_ = false;
  message_.clear();
  auto fin = [this] {
    MontreEtat();
    MontreResultat();
  };
  // Both jobs return a TIssueAjustement as a void pointer, so the cast back is to that type.
  execution_.SurTermine = [this, fin](std::shared_ptr<const void> issue) {
    issue_ = std::static_pointer_cast<const TIssueAjustement>(std::move(issue));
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
  // Built on the worker for each run, so the options point to that run's own cancel flag.
  auto options = [this, objectif](const std::atomic<bool>& annule) {
    TOptionsAjustement o;
    o.Objectif = objectif;
    o.Annulation = &annule;
    // Progress is posted to the GUI thread. The bar value is (pass − 1) × (NB_RANGS_GRILLE + 1) +
    // slot + 1, capped at the maximum set below for ten passes. Pass 2, slot 0 gives
    // NB_RANGS_GRILLE + 2. The objective is shown with six significant digits.
    o.Progression = [this](const TProgressionAjustement& p) {
      execution_.SurFilPrincipal([this, p] {
        ProgressionAjustement->setValue(
            std::min(ProgressionAjustement->maximum(), (p.Passe - 1) * (NB_RANGS_GRILLE + 1) + p.Emplacement + 1));
        ProgressionAjustement->setFormat(T(TA::PasseAjustement).arg(p.Passe).arg(p.Objectif, 0, 'g', 6));
      });
    };
    return o;
  };
  if (compte) {
    // A count: the pipeline of korvalo-cli fit --count, then its simpler levels when asked.
    const TCompte depart = *compte;
    const bool simplifie = CaseSimplifier->isChecked();
    const TIdentiteReference identite = identite_;
    execution_.Lance([this, donnes, depart, objectif, filtre, simplifie, identite, options](
                         const std::atomic<bool>& annule) -> std::shared_ptr<const void> {
      TOptionsAjustement o = options(annule);
      // A count's candidates cost more than a slot's: spread them as korvalo-cli does.
      o.Fils = static_cast<int>(std::max(1u, std::min(8u, std::thread::hardware_concurrency())));
      TEtapesAjustement etapes;
      etapes.MesureApresAnnulation = false;
      auto issue = std::make_shared<TIssueAjustement>();
      issue->Depart = depart;
      issue->Compte = AjusteEtMesureCompte(*donnes, depart.Regle, o, etapes, filtre);
      // A cancelled search, or one with no fit measures, returns null, so no partial result
      // reaches the view.
      if (issue->Compte->Resultat.Annule || annule || !issue->Compte->Tenue) return nullptr;
      if (simplifie) {
        // Only the bar's text changes: the simplification reports no steps of its own.
        execution_.SurFilPrincipal([this] {
          ProgressionAjustement->setFormat(Q(TexteAjustementFenetre(TJ::Simplification, langue_)));
        });
        // Simplifies the fitted rule, not the start. When cancelled it stops and null is returned
        // below.
        issue->Simplification = SimplifieCompte(*donnes, issue->Compte->Resultat.Ajuste, objectif, filtre, &annule);
        if (annule) return nullptr;
      }
      // The count that EnregistreCompte later saves, as issue_->Resultat.
      issue->Resultat = CompteAjuste(depart, *issue->Compte, issue->Simplification, identite, filtre);
      return issue;
    });
  } else {
    // Row 1 (P-B) is system 3, and any other system row is system 2. The worker then maps 2 to 'A'
    // and 3 to 'B'.
    const int systeme = PersonnelAjustement->currentIndex() == 1 ? 3 : 2;
    // The start: the editor's values now, unsaved edits included.
    TParametres defauts;
    ParametresParDefaut(defauts);
    // The start is the editor's current values, taken through ParametresEnCours. When no callback
    // is set, the program defaults for that system are used.
    const TParametresSysteme depart = ParametresEnCours ? ParametresEnCours(systeme) : defauts[systeme];
    execution_.Lance([donnes, depart, systeme, filtre, options](const std::atomic<bool>& annule)
                         -> std::shared_ptr<const void> {
      TEtapesAjustement etapes;
      etapes.MesureApresAnnulation = false;
      auto issue = std::make_shared<TIssueAjustement>();
      issue->Systeme = AjusteEtMesure(*donnes, systeme == 2 ? 'A' : 'B', depart, options(annule), etapes, filtre);
      if (issue->Systeme->Resultat.Annule || annule || !issue->Systeme->Tenue) return nullptr;
      return issue;
    });
  }
  // Set after the job starts, so MontreEtat sees the run in progress and leaves this range alone.
  // Ten passes of NB_RANGS_GRILLE + 1 steps each.
  ProgressionAjustement->setRange(0, 10 * (NB_RANGS_GRILLE + 1));
  ProgressionAjustement->setValue(0);
  ProgressionAjustement->setFormat(QString());
  MontreEtat();
  MontreResultat();
}

void TVueAjustement::Annule() { execution_.Annule(); }

void TVueAjustement::Attend() { execution_.Attend(); }

// Returns the path written, or an empty string on cancel or refusal. Each outcome leaves its
// message in the state line.
std::string TVueAjustement::EnregistreCompte() {
  if (!issue_ || !issue_->Compte || dossierDonnees_.empty()) return "";
  auto J = [this](TJ id) { return Q(TexteAjustementFenetre(id, langue_)); };
  auto dit = [this](const QString& m) {
    message_ = m;
    MontreEtat();
    return std::string();
  };
  const std::string dossier = CheminComptes(dossierDonnees_);
  const bool simplifie = issue_->Simplification.has_value();
  // The prompt names the folder and suggests a free stem; the entry field starts empty.
  const QString saisi = BoiteSaisie(J(TJ::TitreSaisie),
                                    J(TJ::InviteSaisie).arg(Q(dossier), Q(CleLibre(issue_->Depart, simplifie, dossier, langue_))),
                                    QString())
                            .trimmed();
  if (saisi.isEmpty()) return "";  // cancelled
  std::string cle = saisi.toStdString();
  // A typed extension is dropped: when the text ends with EXTENSION_COMPTE and is longer than
  // seven characters, seven are cut, so a stem remains.
  if (cle.size() > 7 && cle.ends_with(EXTENSION_COMPTE)) cle.resize(cle.size() - 7);
  if (!CleCompteValide(cle)) return dit(J(TJ::RefusRadical).arg(saisi));
  // The counts as they are now: one saved meanwhile elsewhere counts too.
  const TBibliothequeComptes maintenant = LitBibliothequeComptes(DossierComptesLivres(), dossier);
  // Only a clash with one of the user's own counts is refused here. Shipped stems go on to
  // PrepareSortieCompte, which can refuse them as Livre.
  for (const TCompte& c : maintenant.Comptes)
    if (c.Cle == cle && !c.Livre) return dit(J(TJ::RefusCompte).arg(Q(cle), Q(NomCompte(c, langue_)), Q(c.Chemin)));
  const std::string chemin = dossier + cle + EXTENSION_COMPTE;
  // First asked without leave to replace. Existe means a file is at the path that was not read as
  // a count.
  TSortieCompte s = PrepareSortieCompte(chemin, issue_->Depart, simplifie, maintenant, DossierComptesLivres());
  bool remplace = false;
  if (s.Refus == RefusSortieCompte::Existe) {
    // A file that is no count read: a refused count, or something else. Only the user may replace it.
    if (!BoiteConfirmation(QString(), J(TJ::Remplacer).arg(Q(chemin)), TBoutons::OuiNon))
      return dit(J(TJ::RienRemplace).arg(Q(chemin)));
    remplace = true;
    // Asked again with leave to replace, after the user agreed.
    s = PrepareSortieCompte(chemin, issue_->Depart, simplifie, maintenant, DossierComptesLivres(), true);
  }
  switch (s.Refus) {
    case RefusSortieCompte::Aucun: break;
    case RefusSortieCompte::Livre: return dit(J(TJ::RefusLivre).arg(Q(cle)));
    case RefusSortieCompte::NomPris: return dit(J(TJ::RefusNomPris).arg(Q(s.Cle), Q(s.Detail)));
    case RefusSortieCompte::Dossier: return dit(J(TJ::RefusDossier).arg(Q(s.Detail)));
    // Existe even with leave to replace is reported as nothing replaced.
    case RefusSortieCompte::Existe: return dit(J(TJ::RienRemplace).arg(Q(chemin)));
    default: return dit(J(TJ::RefusRadical).arg(saisi));
  }
  // The fitted count under the stem and names that PrepareSortieCompte settled on.
  TCompte compte = issue_->Resultat;
  compte.Cle = s.Cle;
  compte.Nom = s.Nom;
  compte.Name = s.Name;
  try {
    // After consent the file is overwritten. Otherwise CreeCompte returns false when a file
    // appeared at the path after the checks.
    if (remplace) EcritCompte(chemin, compte);
    // Written by someone else since the question: never replaced.
    else if (!CreeCompte(chemin, compte)) return dit(J(TJ::RienRemplace).arg(Q(chemin)));
  } catch (const ErreurFichier& e) {
    return dit(J(TJ::EchecEcriture).arg(Q(MessageErreurFichier(e, langue_))));
  }
  // Offered at once, here and (through the window) beside the systems.
  if (SurCompteEnregistre) SurCompteEnregistre();
  else LitComptes(dossierDonnees_);
  dit(J(TJ::Enregistre).arg(Q(chemin), Q(NomCompte(compte, langue_))));
  return chemin;
}

void TVueAjustement::MontreEtat() {
  const bool enCours = execution_.EnCours();
  const bool donnes = donnes_ && !donnes_->empty();
  // Every control is derived here from the running flag, the deals, the result and applique_,
  // never set elsewhere.
  BoutonAjuster->setEnabled(!enCours && donnes);
  BoutonAnnulerAjustement->setEnabled(enCours);
  PersonnelAjustement->setEnabled(!enCours);
  ChoixObjectif->setEnabled(!enCours);
  // Simplify applies only to counts.
  CaseSimplifier->setEnabled(!enCours && CompteChoisi() != nullptr);
  // Apply once per system result; the next fit enables it again.
  BoutonAppliquer->setEnabled(!enCours && issue_ && issue_->Systeme && !applique_);
  BoutonEnregistrerCompte->setEnabled(!enCours && issue_ && issue_->Compte && !dossierDonnees_.empty());
  // When idle, the bar is a 0..1 bar: full with "done" when there is a result, and empty
  // otherwise.
  if (!enCours) {
    ProgressionAjustement->setRange(0, 1);
    ProgressionAjustement->setValue(issue_ ? 1 : 0);
    ProgressionAjustement->setFormat(issue_ ? X(TX::Termine) : QString());
  }
  QString texte = message_;
  // With no deals and no run, the no-data text replaces any message.
  if (!donnes && !enCours) texte = T(TA::AjustementSansDonnes);
  EtatAjustement->setText(texte);
  EtatAjustement->setVisible(!texte.isEmpty());
}

void TVueAjustement::MontreResultat() {
  // Columns are set on every call, so headers follow the language even with no result.
  ModeleParametres().Colonnes(TableAjustement, langue_);
  ModeleTenue().Colonnes(TableTenue, langue_);
  ModeleSimplification().Colonnes(TableSimplification, langue_);
  const bool simplification = issue_ && issue_->Simplification;
  TitreSimplification->setVisible(simplification);
  TableSimplification->setVisible(simplification);
  Reponse->setVisible(issue_ != nullptr);
  // The width cap is lifted before the table is refilled and measured again below.
  TableAjustement->setMaximumWidth(QWIDGETSIZE_MAX);
  if (!issue_) return;
  // Tenue is always set here: both jobs return null when it is missing.
  const TTenue& tenue = issue_->Systeme ? *issue_->Systeme->Tenue : *issue_->Compte->Tenue;
  Reponse->setText(Q(issue_->Systeme ? ReponseAjustement(issue_->Systeme->Systeme, tenue.dRmse2, tenue.dRmse6, langue_)
                                     : ReponseAjustement(NomCompte(issue_->Depart, langue_), tenue.dRmse2, tenue.dRmse6,
                                                         langue_)));
  const std::vector<TLigneParametre> parametres = LignesParametres(*issue_, langue_);
  std::vector<const TLigneParametre*> rangs;
  for (const TLigneParametre& p : parametres) rangs.push_back(&p);
  ModeleParametres().Remplit(TableAjustement, rangs, langue_);
  // Rows match the entries of parametres one to one. A changed value is bolded on a yellow
  // background in the fitted column.
  for (int j = 0; j < TableAjustement->rowCount(); ++j)
    if (parametres[static_cast<std::size_t>(j)].Depart != parametres[static_cast<std::size_t>(j)].Ajuste)
      Gras(TableAjustement->item(j, 2), QColor(0xFF, 0xF2, 0xC0));
  TableAjustement->resizeColumnsToContents();

  const std::vector<TLigneTenue> lignes = LignesTenue(tenue);
  std::vector<const TLigneTenue*> mesures;
  for (const TLigneTenue& l : lignes) mesures.push_back(&l);
  ModeleTenue().Remplit(TableTenue, mesures, langue_, [this](const std::string& cle, const TValeurColonne& v) {
    return ItemMesure(cle, v, langue_);
  });
  TableTenue->resizeColumnsToContents();

  // Each side of the view in proportion to the width its columns take.
  auto largeur = [](const QTableWidget* t) {
    // Width = both frames + the scroll bar's hint + every column. A table at 300 beside one at 600
    // gets a third of the row.
    int l = 2 * t->frameWidth() + t->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < t->columnCount(); ++c) l += t->columnWidth(c);
    return l;
  };
  TableAjustement->setMaximumWidth(largeur(TableAjustement));
  tables_->setStretchFactor(TableAjustement, largeur(TableAjustement));
  // Item 1 of tables_ is the layout holding the fit measures and their title.
  tables_->setStretchFactor(tables_->itemAt(1)->layout(), largeur(TableTenue));

  if (!simplification) return;
  const std::vector<TNiveauSimplification>& niveaux = issue_->Simplification->Niveaux;
  std::vector<const TNiveauSimplification*> n;
  for (const TNiveauSimplification& x : niveaux) n.push_back(&x);
  const Idiome langue = langue_;
  // The "allowed" and "kept" values are "yes" or "no", and are shown as the window's words.
  ModeleSimplification().Remplit(TableSimplification, n, langue_, [langue](const std::string& cle, const TValeurColonne& v)
                                                                      -> QTableWidgetItem* {
    if (cle != "allowed" && cle != "kept") return nullptr;
    const bool oui = std::get<std::string>(v) == "yes";
    return new QTableWidgetItem(Q(TexteAjustementFenetre(oui ? TJ::Oui : TJ::Non, langue)));
  });
  // Position of "allowed" in the description, which is also its table column since every column is
  // shown in order.
  const int colonneAdmis = static_cast<int>(std::distance(
      DescriptionSimplification().begin(),
      std::find_if(DescriptionSimplification().begin(), DescriptionSimplification().end(),
                   [](const TColonne<TNiveauSimplification>& c) { return std::string_view(c.Cle) == "allowed"; })));
  for (int i = 0; i < static_cast<int>(niveaux.size()); ++i) {
    const TNiveauSimplification& x = niveaux[static_cast<std::size_t>(i)];
    // The level in words; the fitted count is not judged against itself.
    TableSimplification->item(i, 0)->setText(Q(NomNiveau(x, langue_)));
    // The fitted level's "allowed" cell is left blank.
    if (x.Genre == GenreNiveau::Ajuste) TableSimplification->item(i, colonneAdmis)->setText(QString());
    // The retained level is bolded across its whole row on a green background.
    if (x.Retenu)
      for (int c = 0; c < TableSimplification->columnCount(); ++c) Gras(TableSimplification->item(i, c), QColor(0xDD, 0xEE, 0xDD));
  }
  TableSimplification->resizeColumnsToContents();
}

}  // namespace korvalo
