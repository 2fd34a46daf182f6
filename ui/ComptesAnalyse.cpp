/*
 * Names, colours and table items for the systems and counts of an analysis result, plus two rows
 * of check boxes. TListeComptes lists every count read from the shipped and user folders and lets
 * at most NB_COMPTES_MAX be ticked. TCasesComptes shows one box per count of a displayed result. A
 * count's colour follows its library index: the list colours box i with CouleurCompte(i), and
 * Choisis passes that i on as Teinte, which CouleurColonne reads later. Both rows fix their height
 * to one line of boxes, adding the sideways bar only when they overflow, and the ticked stems go
 * to and from a text file, one per line.
 */
#include "ComptesAnalyse.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QStyle>
#include <QSaveFile>
#include <QScrollArea>
#include <QScrollBar>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

#include "ElementsAnalyse.h"
#include "FormatsAnalyse.h"
#include "Reponses.h"
#include "TextesBullesAnalyse.h"
#include "TextesFenetreComptes.h"

namespace korvalo {

namespace {

QString TC_(TC id, Idiome langue) { return QString::fromStdString(TexteComptes(id, langue)); }

QString NomCompte(const TNomCompte& n, Idiome langue) {
  return QString::fromStdString(langue == Idiome::Anglais ? n.Name : n.Nom);
}

}  // namespace

QColor CouleurCompte(int teinte) {
  // Hues apart from the six systems' (blue, amber, bluish green, purple,
  // sky blue, near black), dark enough for a line or a name on grey:
  // vermillion, olive, magenta, brown, indigo, crimson, dark teal, leaf
  // green. No grey: a name in grey would look like a disabled box.
  static const QColor couleurs[8] = {QColor(0xD5, 0x5E, 0x00), QColor(0x8A, 0x8A, 0x00), QColor(0xE7, 0x29, 0x8A),
                                     QColor(0x8C, 0x51, 0x0A), QColor(0x33, 0x22, 0x88), QColor(0xC4, 0x12, 0x2F),
                                     QColor(0x01, 0x66, 0x5E), QColor(0x66, 0xA6, 0x1E)};
  // Negative hues count as 0, and the index wraps modulo eight: hue 9 gets the second colour, as
  // hue 1 does.
  return couleurs[static_cast<std::size_t>(std::max(0, teinte)) % std::size(couleurs)];
}

QColor CouleurColonne(char lettre, const TResultatAnalyse* r) {
  // A letter that names a count of r takes the count's colour and names. Otherwise, and whenever r
  // is null, the letter is read as a system's.
  if (const TCompteAnalyse* c = r ? CompteAnalyse(*r, lettre) : nullptr) return CouleurCompte(c->Teinte);
  return CouleurSysteme(IndiceSysteme(lettre));
}

QString NomCourtColonne(char lettre, const TResultatAnalyse* r, Idiome langue) {
  if (const TCompteAnalyse* c = r ? CompteAnalyse(*r, lettre) : nullptr) return NomCompte(c->Nom, langue);
  return NomCourtSysteme(IndiceSysteme(lettre));
}

std::string NomColonne(char lettre, const TResultatAnalyse* r, Idiome langue) {
  if (const TCompteAnalyse* c = r ? CompteAnalyse(*r, lettre) : nullptr) return NomSysteme(lettre, c->Nom, langue);
  return NomSysteme(IndiceSysteme(lettre));
}

QTableWidgetItem* ItemColonne(char lettre, const TResultatAnalyse* r, Idiome langue) {
  auto* item = new QTableWidgetItem(NomCourtColonne(lettre, r, langue));
  // The column number travels with the item in Qt::UserRole. Only a count's item gets a tooltip,
  // which is its stem.
  item->setData(Qt::UserRole, NumeroColonne(lettre));
  item->setForeground(CouleurColonne(lettre, r));
  if (const TCompteAnalyse* c = r ? CompteAnalyse(*r, lettre) : nullptr)
    item->setToolTip(QString::fromStdString(c->Nom.Cle));
  return item;
}

ItemParticulier ItemsComptes(std::shared_ptr<const TResultatAnalyse> r, Idiome langue) {
  return [r = std::move(r), langue](const std::string& cle, const TValeurColonne& v) -> QTableWidgetItem* {
    const auto* texte = std::get_if<std::string>(&v);
    // Only a text value of two or more characters, in a column whose key starts with "system", is
    // considered; anything else gives null. The text is matched against each count's stem, and the
    // position of the matching count gives its letter.
    if (!r || !texte || texte->size() < 2 || cle.rfind("system", 0) != 0) return nullptr;
    for (std::size_t i = 0; i < r->Entree.Comptes.size(); ++i)
      if (r->Entree.Comptes[i].Nom.Cle == *texte) return ItemColonne(LettreCompte(static_cast<int>(i)), r.get(), langue);
    return nullptr;
  };
}

std::string CodesComptes(const TResultatAnalyse& r, int k) {
  std::string codes;
  for (std::size_t i = 0; i < r.Entree.Comptes.size(); ++i)
    if (k > 2 || r.Entree.Comptes[i].Nom.SansAtout) codes += LettreCompte(static_cast<int>(i));
  return codes;
}

// ---------------------------------------------------------------- the list

TListeComptes::TListeComptes(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("ListeComptes"));
  auto* racine = new QVBoxLayout(this);
  racine->setContentsMargins(0, 0, 0, 0);
  racine->setSpacing(2);
  auto* ligne = new QHBoxLayout;
  Titre = Etiquette(this, QStringLiteral("TitreComptes"));
  ligne->addWidget(Titre);
  // The boxes scroll sideways when a window is too narrow for them all.
  defile_ = new QScrollArea(this);
  defile_->setObjectName(QStringLiteral("DefileComptes"));
  defile_->setFrameShape(QFrame::NoFrame);
  defile_->setWidgetResizable(true);
  defile_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  defile_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  // The filter catches the scroll area's resizes so that AjusteHauteur can add or drop the height
  // of the sideways bar.
  defile_->installEventFilter(this);
  defile_->viewport()->setAutoFillBackground(false);
  auto* interieur = new QWidget(defile_);
  interieur->setAutoFillBackground(false);
  lignes_ = new QHBoxLayout(interieur);
  lignes_->setContentsMargins(0, 0, 0, 0);
  aucun_ = Etiquette(interieur, QStringLiteral("AucunCompte"));
  lignes_->addWidget(aucun_);
  lignes_->addStretch(1);
  defile_->setWidget(interieur);
  ligne->addWidget(defile_, 1);
  // Icons, their words in their tooltips: the boxes need the width.
  BoutonRelire = new QToolButton(this);
  BoutonRelire->setObjectName(QStringLiteral("RelireComptes"));
  BoutonRelire->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
  BoutonRelire->setToolButtonStyle(Qt::ToolButtonIconOnly);
  BoutonRelire->setAutoRaise(true);
  BoutonDossier = new QToolButton(this);
  BoutonDossier->setObjectName(QStringLiteral("DossierComptes"));
  BoutonDossier->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
  BoutonDossier->setToolButtonStyle(Qt::ToolButtonIconOnly);
  BoutonDossier->setAutoRaise(true);
  ligne->addWidget(BoutonRelire);
  ligne->addWidget(BoutonDossier);
  racine->addLayout(ligne);
  Refus = Etiquette(this, QStringLiteral("RefusComptes"));
  Refus->setWordWrap(true);
  Refus->setTextInteractionFlags(Qt::TextSelectableByMouse);
  Refus->setStyleSheet(QStringLiteral("color: #B00000;"));
  Refus->hide();
  racine->addWidget(Refus);
  connect(BoutonRelire, &QToolButton::clicked, this, [this] {
    // Lit keeps the stems ticked before the reload. SurChangement is still called, because a
    // ticked count may have vanished from the folders.
    Lit(dossierLivre_, dossierUtilisateur_);
    if (SurChangement) SurChangement();
  });
  connect(BoutonDossier, &QToolButton::clicked, this, [this] {
    if (dossierUtilisateur_.empty()) return;
    // The folder is created before it is opened, so that it exists when the desktop opens it.
    QDir().mkpath(QString::fromStdString(dossierUtilisateur_));
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(dossierUtilisateur_)));
  });
  // This gives the labels and buttons their texts before the first Lit.
  FaitLangue(langue_);
}

void TListeComptes::Lit(const std::string& dossierLivre, const std::string& dossierUtilisateur) {
  // The ticked stems are read before bibliotheque_ is replaced, because cases_ is indexed into the
  // old library.
  const std::vector<std::string> coches = ClesChoisies();
  dossierLivre_ = dossierLivre;
  dossierUtilisateur_ = dossierUtilisateur;
  bibliotheque_ = LitBibliothequeComptes(dossierLivre, dossierUtilisateur);
  Construit(coches);
}

void TListeComptes::Construit(const std::vector<std::string>& coches) {
  // Every box is rebuilt, because cases_ must stay parallel to bibliotheque_.Comptes: the other
  // methods index both with the same i.
  for (QCheckBox* c : cases_) delete c;
  cases_.clear();
  for (std::size_t i = 0; i < bibliotheque_.Comptes.size(); ++i) {
    const TCompte& compte = bibliotheque_.Comptes[i];
    auto* c = new QCheckBox(lignes_->parentWidget());
    c->setObjectName(QStringLiteral("Compte_") + QString::fromStdString(compte.Cle));
    // Its name in its colour: no swatch, which would cost the width of a box.
    QPalette palette = c->palette();
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
      palette.setColor(role, CouleurCompte(static_cast<int>(i)));
    c->setPalette(palette);
    // A stem ticked before stays ticked only if the new library still has it.
    c->setChecked(std::ranges::count(coches, compte.Cle) > 0);
    // Box i goes in at index i, which puts the boxes ahead of aucun_ and the stretch added in the
    // constructor.
    lignes_->insertWidget(static_cast<int>(i), c);
    connect(c, &QCheckBox::toggled, this, [this] {
      Limite();
      if (SurChangement) SurChangement();
    });
    cases_.push_back(c);
  }
  aucun_->setVisible(cases_.empty());
  // Limite runs before FaitLangue so that the tooltips of the boxes it disables carry the limit
  // note.
  Limite();
  FaitLangue(langue_);
}

bool TListeComptes::eventFilter(QObject* objet, QEvent* e) {
  // The filter returns false so that the scroll area still handles its own resize.
  if (objet == defile_ && e->type() == QEvent::Resize) AjusteHauteur();
  return false;
}

// One line of boxes: the bar that scrolls them sideways only when they do
// not fit, so that the views keep their height.
void TListeComptes::AjusteHauteur() {
  const QWidget* interieur = defile_->widget();
  // Overflow is judged against the inner widget's minimum width, and only then is the bar's height
  // added. The fixed height is set only when it differs from the current one.
  const bool deborde = interieur->minimumSizeHint().width() > defile_->width();
  const int hauteur = interieur->minimumSizeHint().height() +
                      (deborde ? defile_->horizontalScrollBar()->sizeHint().height() : 0);
  if (defile_->height() != hauteur) defile_->setFixedHeight(hauteur);
}

void TListeComptes::FaitLangue(Idiome langue) {
  langue_ = langue;
  Titre->setText(TC_(TC::Etiquette, langue_));
  Titre->setToolTip(TC_(TC::BulleEtiquette, langue_));
  aucun_->setText(TC_(TC::Aucun, langue_));
  BoutonRelire->setText(TC_(TC::Relire, langue_));
  // The separator is " : " in French and ": " in English: right(3) keeps the whole literal, and
  // right(2) drops its leading space.
  BoutonRelire->setToolTip(TC_(TC::Relire, langue_) + QStringLiteral(" : ").right(langue_ == Idiome::Anglais ? 2 : 3) +
                           TC_(TC::BulleRelire, langue_));
  BoutonDossier->setText(TC_(TC::Dossier, langue_));
  BoutonDossier->setToolTip(TC_(TC::BulleDossier, langue_).arg(QDir::toNativeSeparators(QString::fromStdString(dossierUtilisateur_))));
  // The tooltip names the user folder with the platform's separators, and the button works only
  // when a folder is known.
  BoutonDossier->setEnabled(!dossierUtilisateur_.empty());
  for (std::size_t i = 0; i < cases_.size(); ++i) {
    const TCompte& c = bibliotheque_.Comptes[i];
    cases_[i]->setText(NomCompte({c.Cle, c.Nom, c.Name, true}, langue_));
    QString bulle = TC_(TC::BulleCase, langue_)
                        .arg(QString::fromStdString(c.Cle), QString::fromStdString(c.Source.empty() ? "-" : c.Source),
                             QDir::toNativeSeparators(QString::fromStdString(c.Chemin)));
    if (c.Remplace) bulle += QLatin1Char('\n') + TC_(TC::BulleRemplace, langue_);
    // A box that Limite disabled explains why in its tooltip, giving the limit.
    if (!cases_[i]->isEnabled()) bulle += QLatin1Char('\n') + TC_(TC::TropDeComptes, langue_).arg(NB_COMPTES_MAX);
    cases_[i]->setToolTip(bulle);
  }
  QStringList refus;
  for (const TRefusCompte& r : bibliotheque_.Refus)
    refus << TC_(TC::Refuse, langue_).arg(QString::fromStdString(MessageRefusCompte(r, langue_)));
  Refus->setText(refus.join(QLatin1Char('\n')));
  Refus->setToolTip(Refus->text());
  Refus->setVisible(!refus.isEmpty());
  AjusteHauteur();
}

// No more boxes than the pass scores counts.
void TListeComptes::Limite() {
  // Once the ticked boxes reach NB_COMPTES_MAX, only ticked boxes stay enabled, so one of them can
  // still be unticked. Below the limit every box is enabled.
  const auto coches = static_cast<int>(std::ranges::count_if(cases_, [](const QCheckBox* c) { return c->isChecked(); }));
  bool change = false;
  for (QCheckBox* c : cases_) {
    const bool actif = c->isChecked() || coches < NB_COMPTES_MAX;
    change = change || actif != c->isEnabled();
    c->setEnabled(actif);
  }
  // Texts are redone only when some box changed state, since the tooltip of a disabled box carries
  // the limit note.
  if (change) FaitLangue(langue_);
}

std::vector<TCompteAnalyse> TListeComptes::Choisis() const {
  std::vector<TCompteAnalyse> r;
  for (std::size_t i = 0; i < cases_.size(); ++i) {
    if (!cases_[i]->isChecked()) continue;
    const TCompte& c = bibliotheque_.Comptes[i];
    // Teinte is the library index, the same i that coloured the box, so the views draw the count
    // in its box's colour. SansAtout is true unless the rule is of the Ltc sort.
    r.push_back({c.Regle, {c.Cle, c.Nom, c.Name, c.Regle.Sorte != SorteCompte::Ltc}, static_cast<int>(i)});
  }
  return r;
}

std::vector<std::string> TListeComptes::ClesChoisies() const {
  std::vector<std::string> r;
  for (std::size_t i = 0; i < cases_.size(); ++i)
    if (cases_[i]->isChecked()) r.push_back(bibliotheque_.Comptes[i].Cle);
  return r;
}

void TListeComptes::Choisit(const std::vector<std::string>& cles) {
  for (std::size_t i = 0; i < cases_.size(); ++i) {
    // With signals blocked, ticking neither calls SurChangement nor runs the toggled handler's
    // Limite. That is why Limite is called once, after the loop.
    const QSignalBlocker bloque(cases_[i]);
    cases_[i]->setChecked(std::ranges::count(cles, bibliotheque_.Comptes[i].Cle) > 0);
  }
  Limite();
}

QCheckBox* TListeComptes::Case(const std::string& cle) const {
  for (std::size_t i = 0; i < cases_.size(); ++i)
    if (bibliotheque_.Comptes[i].Cle == cle) return cases_[i];
  return nullptr;
}

// The area stays hidden until Montre gives it boxes.
TCasesComptes::TCasesComptes(QWidget* parent, const QString& nom) : QScrollArea(parent) {
  setObjectName(nom);
  setFrameShape(QFrame::NoFrame);
  setWidgetResizable(true);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  auto* interieur = new QWidget(this);
  auto* l = new QHBoxLayout(interieur);
  l->setContentsMargins(0, 0, 0, 0);
  setWidget(interieur);
  // On the view's own background, as the systems' boxes beside.
  viewport()->setAutoFillBackground(false);
  interieur->setAutoFillBackground(false);
  hide();
}

// The inner widget's full hint lets a layout offer the width of every box; the area scrolls only
// when it is given less.
QSize TCasesComptes::sizeHint() const { return widget()->sizeHint(); }

void TCasesComptes::resizeEvent(QResizeEvent* e) {
  QScrollArea::resizeEvent(e);
  AjusteHauteur();
}

void TCasesComptes::AjusteHauteur() {
  const bool deborde = widget()->minimumSizeHint().width() > width();
  const int hauteur = widget()->minimumSizeHint().height() + (deborde ? horizontalScrollBar()->sizeHint().height() : 0);
  if (height() != hauteur) setFixedHeight(hauteur);
}

void TCasesComptes::Montre(const TResultatAnalyse* r, Idiome langue) {
  std::vector<std::string> cles;
  if (r)
    for (const TCompteAnalyse& c : r->Entree.Comptes) cles.push_back(c.Nom.Cle);
  // Boxes are rebuilt only when the list of stems differs, so ticks survive a new result that has
  // the same counts in the same order. A change of order also rebuilds, and rebuilt boxes start
  // ticked.
  if (cles != cles_) {
    for (QCheckBox* c : cases_) delete c;
    cases_.clear();
    cles_ = cles;
    for (std::size_t i = 0; i < cles_.size(); ++i) {
      auto* c = new QCheckBox(widget());
      c->setObjectName(objectName() + QLatin1Char('_') + QString::fromStdString(cles_[i]));
      c->setChecked(true);
      QPalette palette = c->palette();
      for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(role, CouleurColonne(LettreCompte(static_cast<int>(i)), r));
      c->setPalette(palette);
      widget()->layout()->addWidget(c);
      connect(c, &QCheckBox::toggled, this, [this] {
        if (SurChangement) SurChangement();
      });
      cases_.push_back(c);
    }
  }
  for (std::size_t i = 0; i < cases_.size(); ++i) {
    // Texts are reset on every call, so a change of language needs no rebuild.
    cases_[i]->setText(NomCourtColonne(LettreCompte(static_cast<int>(i)), r, langue));
    cases_[i]->setToolTip(QString::fromStdString(TexteBulle(TB::CaseSysteme, langue)));
  }
  setVisible(!cases_.empty());
  // The inner widget is resized and the geometry update is announced, so the parent layout sees
  // the new hint before the height is fixed.
  widget()->adjustSize();
  updateGeometry();
  AjusteHauteur();
}

std::string TCasesComptes::Codes() const {
  std::string codes;
  for (std::size_t i = 0; i < cases_.size(); ++i)
    if (cases_[i]->isChecked()) codes += LettreCompte(static_cast<int>(i));
  return codes;
}

QCheckBox* TCasesComptes::Case(const std::string& cle) const {
  for (std::size_t i = 0; i < cases_.size(); ++i)
    if (cles_[i] == cle) return cases_[i];
  return nullptr;
}

std::vector<std::string> LitComptesChoisis(const QString& chemin) {
  QFile f(chemin);
  std::vector<std::string> r;
  // A file larger than 64 KiB is ignored, as an unreadable one is, and gives no stems.
  if (!f.open(QIODevice::ReadOnly) || f.size() > 64 * 1024) return r;
  for (const QByteArray& ligne : f.readAll().split('\n')) {
    const std::string cle = ligne.trimmed().toStdString();
    // Lines are trimmed, which also strips a carriage return before the newline. Lines failing
    // CleCompteValide and repeated stems are dropped, and the first order is kept.
    if (CleCompteValide(cle) && std::ranges::count(r, cle) == 0) r.push_back(cle);
  }
  return r;
}

bool EcritComptesChoisis(const QString& chemin, const std::vector<std::string>& cles) {
  // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed write
  // leaves the old file in place. The result is commit's.
  QSaveFile f(chemin);
  if (!f.open(QIODevice::WriteOnly)) return false;
  for (const std::string& c : cles) f.write(QByteArray::fromStdString(c + "\n"));
  return f.commit();
}

}  // namespace korvalo
