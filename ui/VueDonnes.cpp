/*
 * Builds the deals view: for one system or count and one variant, a table of up to 50 errors from
 * PlusGrandesErreurs beside a diagram of the deal chosen in it. The system combo lists the
 * systems, then the result's counts. ChoixSystemes rebuilds it when the result or the language
 * changes, keeping a chosen count by its key. Remplit adds a column for each other count with
 * points for k, fills the table and tags each row with its index in erreurs_. It then selects the
 * first row, which makes MontreDonneChoisie draw that deal. Lettre maps the combo index to the
 * column letter that every other step works with.
 */
#include "VueDonnes.h"

#include <algorithm>

#include <QHeaderView>
#include <QScrollBar>
#include <QSplitter>
#include <QVBoxLayout>

#include "ComptesAnalyse.h"
#include "ModeleEnregistrements.h"
#include "Reponses.h"
#include "TextesFenetreComptes.h"
#include "Simulation.h"
#include "TextesBullesAnalyse.h"

namespace korvalo {

namespace {

QString TexteCamp(const TObservation& o, Idiome langue) {
  // Colour 0 is no trump and names no side; colours 1..4 index the suit symbols, side 1 reads as
  // North-South and any other as East-West.
  if (o.Couleur == 0) return T(TA::SansAtout, langue);
  constexpr QStringView symboles[5] = {QStringView(), u"\u2660", u"\u2665", u"\u2666", u"\u2663"};
  return (o.Camp == 1 ? T(TA::NordSud, langue) : T(TA::EstOuest, langue)) + QLatin1Char(' ') + symboles[o.Couleur].toString();
}

// The same from the record's code ("nt", "ns-1" .. "ew-4").
QString TexteCamp(const std::string& code, Idiome langue) {
  TObservation o;
  // Only four-character codes set a side and colour: "ns-3" gives side 1, colour 3, and "ew-4"
  // side 2, colour 4; any other code keeps a default observation.
  if (code.size() == 4) {
    o.Camp = code[0] == 'n' ? 1 : 2;
    o.Couleur = static_cast<std::uint8_t>(code[3] - '0');
  }
  return TexteCamp(o, langue);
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
  // As wide as its longest name: a count's is longer than a system's.
  Systeme->setSizeAdjustPolicy(QComboBox::AdjustToContents);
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
  FigePremiereColonne(Table);
  // One row at a time: the selected row names the deal the diagram draws.
  Table->setSelectionMode(QAbstractItemView::SingleSelection);
  Diagramme = new TDiagrammeDonne(this);
  Exports = TBoutonsExport::Cree(this, Diagramme, Table, QStringLiteral("donnes"), langue_);
  // A system by its letter, a count by its stem.
  const auto cle = [this] {
    const TCompteAnalyse* c = resultat_ ? CompteAnalyse(*resultat_, Lettre()) : nullptr;
    return c ? c->Nom.Cle : std::string(1, Lettre());
  };
  // The file name joins the view's name, the key and the variant code with dashes.
  Exports.Contexte->Nom = [this, cle] {
    return X(TX::NomDonnes) + QLatin1Char('-') + QString::fromStdString(cle()) + QLatin1Char('-') +
           CodeVariante(Variante->currentIndex() + 1);
  };
  Exports.Contexte->EnTeteCsv = [this, cle] {
    return EnTeteCsvVue(resultat_ ? &resultat_->Passe.Identite : nullptr,
                        {{"system", cle()}, {"variant", std::to_string(Variante->currentIndex() + 1)}});
  };
  haut->addLayout(Exports.Ligne(), 1);
  l->addLayout(haut);
  auto* partage = new QSplitter(Qt::Horizontal, this);
  auto* gauche = CoteTable = new QWidget(partage);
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
  // Any selection, Remplit's own choice of row 0 included, redraws the diagram.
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
  // The combo is rebuilt before filling, since the count names it lists follow the language.
  ChoixSystemes();
  Remplit();
}

void TVueDonnes::Montre(std::shared_ptr<const TResultatAnalyse> resultat) {
  resultat_ = std::move(resultat);
  ChoixSystemes();
  Remplit();
}

void TVueDonnes::ChoixSystemes() {
  std::vector<std::string> cles;
  if (resultat_)
    for (const TCompteAnalyse& c : resultat_->Entree.Comptes) cles.push_back(c.Nom.Cle);
  QStringList noms;
  for (int s = 1; s <= NB_SYSTEMES; ++s) noms << NomCourtSysteme(s);
  for (std::size_t i = 0; i < cles.size(); ++i)
    noms << NomCourtColonne(LettreCompte(static_cast<int>(i)), resultat_.get(), langue_);
  // The count chosen stays chosen while the result holds it.
  int choix = Systeme->currentIndex();
  // cles_ still holds the previous result's keys, so the old index is mapped to its key and looked
  // up among the new; a count no longer there falls back to the first system.
  if (choix >= NB_SYSTEMES) {
    const std::string avant = static_cast<std::size_t>(choix - NB_SYSTEMES) < cles_.size()
                                  ? cles_[static_cast<std::size_t>(choix - NB_SYSTEMES)] : std::string();
    const auto it = std::ranges::find(cles, avant);
    choix = it == cles.end() ? 0 : NB_SYSTEMES + static_cast<int>(it - cles.begin());
  }
  cles_ = cles;
  // Signals are blocked while the items are replaced, so clearing does not call Remplit with a
  // passing index; every caller refills once afterwards.
  const QSignalBlocker bloque(Systeme);
  Systeme->clear();
  Systeme->addItems(noms);
  // Count entries are drawn in their count's colour.
  for (std::size_t i = 0; i < cles_.size(); ++i)
    Systeme->setItemData(NB_SYSTEMES + static_cast<int>(i), CouleurColonne(LettreCompte(static_cast<int>(i)), resultat_.get()),
                         Qt::ForegroundRole);
  Systeme->setCurrentIndex(std::max(0, choix));
}

char TVueDonnes::Lettre() const {
  // An empty combo (index -1) reads as the first system; indices past the systems map to count
  // letters, so NB_SYSTEMES + 2 gives LettreCompte(2).
  const int i = std::max(0, Systeme->currentIndex());
  return i < NB_SYSTEMES ? LettreSysteme(i + 1) : LettreCompte(i - NB_SYSTEMES);
}

void TVueDonnes::Remplit() {
  TModeleEnregistrements<TLigneErreur> modele(DescriptionErreurs(),
                                              {"deal", "side", "points", "prediction", "tricks", "error"});
  const int k = Variante->currentIndex() + 1;
  const char lettre = Lettre();
  const int s = NumeroColonne(lettre);
  // The points of every other count with observations of k, one column each.
  if (resultat_)
    for (const char c : CodesComptes(*resultat_, k)) {
      // The chosen column is skipped: its points are already the table's own.
      if (c == lettre) continue;
      const QString nom = NomCourtColonne(c, resultat_.get(), langue_);
      const int colonne = NumeroColonne(c);
      modele.AjouteColonne(nom, QString::fromStdString(TexteComptes(TC::BullePointsCompte, langue_)).arg(nom), 0,
                           [colonne](const TLigneErreur& e) {
                             // Points are indexed by column number minus one, as for a system.
                             return TValeurColonne(static_cast<long long>(e.Erreur->Observation.Points[colonne - 1]));
                           });
    }
  modele.Colonnes(Table, langue_);
  // The old errors and diagram are dropped before the early return, so a cleared result leaves an
  // empty table.
  erreurs_.clear();
  Diagramme->Efface();
  Reponse->setVisible(resultat_ != nullptr);
  if (!resultat_) return;
  // A count without no-trump observations (the LTC) lists none there.
  if (CompteAnalyse(*resultat_, lettre) == nullptr || CodesComptes(*resultat_, k).find(lettre) != std::string::npos)
    erreurs_ = PlusGrandesErreurs(resultat_->Passe.Observations, s, k, 50);
  std::vector<TNomCompte> noms;
  for (const TCompteAnalyse& c : resultat_->Entree.Comptes) noms.push_back(c.Nom);
  Reponse->setText(QString::fromStdString(ReponseDonnes(erreurs_, s, langue_, noms)));
  std::vector<TLigneErreur> lignes;
  // The rows point into erreurs_, and the row list into lignes; both live until the table is
  // filled.
  for (const TGrandeErreur& e : erreurs_) lignes.push_back({&e, s});
  std::vector<const TLigneErreur*> rangs;
  for (const TLigneErreur& l : lignes) rangs.push_back(&l);
  // Only the side column gets its own item, its record code turned into words; for every other
  // column the callback returns null.
  modele.Remplit(Table, rangs, langue_, [this](const std::string& cle, const TValeurColonne& v) -> QTableWidgetItem* {
    if (cle != "side") return nullptr;
    return new QTableWidgetItem(TexteCamp(std::get<std::string>(v), langue_));
  });
  // Each row knows its observation, whatever the order the user sorts in.
  for (int i = 0; i < Table->rowCount(); ++i) Table->item(i, 0)->setData(Qt::UserRole + 1, i);
  Table->setSortingEnabled(true);
  Table->resizeColumnsToContents();
  // The splitter never squeezes the table below its columns (the error, last,
  // was cut at 1024 x 768); the cap leaves the diagram its smallest size there.
  int largeur = 2 * Table->frameWidth() + Table->verticalScrollBar()->sizeHint().width() +
                (Table->verticalHeader()->isVisible() ? Table->verticalHeader()->width() : 0);
  for (int c = 0; c < Table->columnCount(); ++c) largeur += Table->columnWidth(c);
  // The cap keeps the diagram room: columns totalling 520 pixels give a minimum of 460.
  CoteTable->setMinimumWidth(std::min(largeur, 460));
  // Selecting row 0 draws the first listed error's deal at once.
  if (!erreurs_.empty()) Table->selectRow(0);
}

void TVueDonnes::MontreDonneChoisie() {
  const auto choisis = Table->selectedItems();
  if (!resultat_ || choisis.isEmpty()) return;
  const QTableWidgetItem* premier = Table->item(choisis.front()->row(), 0);
  // The index comes from the first cell's stored data, not the visual row, so sorting never
  // changes which error is drawn; a missing cell gives -1 and is ignored.
  const int i = premier ? premier->data(Qt::UserRole + 1).toInt() : -1;
  if (i < 0 || i >= static_cast<int>(erreurs_.size())) return;
  const TGrandeErreur& e = erreurs_[static_cast<std::size_t>(i)];
  const TObservation& o = e.Observation;
  const auto& donnes = resultat_->Passe.Donnes;
  // Deal numbers outside 1..donnes.size() are ignored, as deal d is stored at index d - 1.
  if (o.Donne < 1 || o.Donne > static_cast<int>(donnes.size())) return;
  const char lettre = Lettre();
  const int s = NumeroColonne(lettre);
  const int k = Variante->currentIndex() + 1;
  const TDonneReference& donne = donnes[static_cast<std::size_t>(o.Donne - 1)];
  const TCompteAnalyse* compte = CompteAnalyse(*resultat_, lettre);
  // A count draws with its rule, a system with its parameters; systems beyond
  // NB_SYSTEMES_PARAMETRIQUES take entry 0.
  TDiagramme d = compte ? FaitDiagrammeCompte(donne, o.Donne, compte->Regle)
                        : FaitDiagramme(donne, o.Donne, s, resultat_->Entree.Parametres[s <= NB_SYSTEMES_PARAMETRIQUES ? s : 0]);
  d.NomSysteme = NomCourtColonne(lettre, resultat_.get(), langue_);
  // An LTC count shows the TC::Perdantes text as its unit.
  if (compte && compte->Regle.Sorte == SorteCompte::Ltc) d.Unite = QString::fromStdString(TexteComptes(TC::Perdantes, langue_));
  // The line gives the variant and side, the chosen column's points, the prediction and the error
  // to two decimals, and the tricks made.
  d.Observation = T(TA::TexteObservation)
                      .arg(NomVariante(k, langue_), TexteCamp(o, langue_))
                      .arg(o.Points[s - 1])
                      .arg(e.Prediction, 0, 'f', 2)
                      .arg(o.Levees)
                      .arg(e.Erreur, 0, 'f', 2);
  Diagramme->Montre(d);
}

}  // namespace korvalo
