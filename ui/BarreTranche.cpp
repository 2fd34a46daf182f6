/*
 * A two-row widget edits a slice condition, either as free text or through seven fields and
 * choosers, and edits a declarer rule through one more chooser. Every edit becomes text, from the
 * text field or built by TexteDesChamps, and AnalyseTranche parses it. A parsed slice replaces
 * filtre_.Tranche, MontreTranche rewrites all the fields and the text from its normalised form,
 * and SurChangement is called only if the slice really changed. A refused text shows its error
 * under the fields and leaves filtre_ untouched. The declarer chooser goes through ChangeRegle to
 * filtre_.Regle, and FaitLangue sets every visible text in the chosen language.
 */
#include "BarreTranche.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QSignalBlocker>

#include <algorithm>

#include "ElementsAnalyse.h"
#include "TextesFenetreTranches.h"
#include "TextesTranches.h"

namespace korvalo {

namespace {

// Turns an entry of the slice text table into a QString.
QString TT_(TT id, Idiome langue) { return QString::fromStdString(TexteTranches(id, langue)); }

// The words of the choosers' conditions, as the text writes them; index 0
// of each chooser is "no condition".
const char* const MotsForme[] = {"", "balanced", "semibalanced", "unbalanced"};
// Each word's index is the chooser's item index. TexteDesChamps reads words by index and
// MontreTranche finds indexes by word, so the order must match the items that FaitLangue gives
// each chooser.
const char* const MotsDenomination[] = {"", "major", "minor", "nt"};
const char* const MotsFitMajeur[] = {"", "yes", "no"};

QLineEdit* ChampPlage(QWidget* parent, const QString& nom) {
  auto* c = new QLineEdit(parent);
  c->setObjectName(nom);
  // Room for "10..40" and no more: the conditions keep to one line on a
  // 1024-pixel screen.
  c->setFixedWidth(c->fontMetrics().horizontalAdvance(QStringLiteral("00..000")) + 14);
  c->setClearButtonEnabled(false);
  return c;
}

// The items are created empty; FaitLangue gives them their texts. Fitting the contents lets the
// width follow the longest label of the current language.
QComboBox* Choix(QWidget* parent, const QString& nom, int items) {
  auto* c = new QComboBox(parent);
  c->setObjectName(nom);
  for (int i = 0; i < items; ++i) c->addItem(QString());
  c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  return c;
}

}  // namespace

TBarreTranche::TBarreTranche(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("BarreTranche"));
  auto* racine = new QVBoxLayout(this);
  racine->setContentsMargins(0, 0, 0, 0);
  racine->setSpacing(2);

  auto* ligneTexte = new QHBoxLayout;
  EtiquetteTranche = Etiquette(this, QStringLiteral("EtiquetteTranche"));
  Texte = new QLineEdit(this);
  Texte->setObjectName(QStringLiteral("TexteTranche"));
  Texte->setClearButtonEnabled(true);
  EtiquetteDeclarant = Etiquette(this, QStringLiteral("EtiquetteDeclarant"));
  // Three items in the order fixed, best, natural, which ChangeRegle casts to RegleDeclarant by
  // index.
  Declarant = Choix(this, QStringLiteral("Declarant"), 3);
  ligneTexte->addWidget(EtiquetteTranche);
  ligneTexte->addWidget(Texte, 1);
  ligneTexte->addSpacing(8);
  ligneTexte->addWidget(EtiquetteDeclarant);
  ligneTexte->addWidget(Declarant);
  racine->addLayout(ligneTexte);

  auto* ligneChamps = new QHBoxLayout;
  ligneChamps->setSpacing(4);
  // Each label is made the buddy of its field, so the label's shortcut moves the focus to the
  // field.
  auto paire = [&](QLabel*& etiquette, QWidget* champ, const QString& nom) {
    etiquette = Etiquette(this, nom);
    etiquette->setBuddy(champ);
    ligneChamps->addWidget(etiquette);
    ligneChamps->addWidget(champ);
    ligneChamps->addSpacing(6);
  };
  Hcp = ChampPlage(this, QStringLiteral("TrancheHcp"));
  Ecart = ChampPlage(this, QStringLiteral("TrancheEcart"));
  Forme = Choix(this, QStringLiteral("TrancheForme"), 4);
  Fit = ChampPlage(this, QStringLiteral("TrancheFit"));
  Denomination = Choix(this, QStringLiteral("TrancheDenomination"), 4);
  FitMajeur = Choix(this, QStringLiteral("TrancheFitMajeur"), 3);
  Controles = ChampPlage(this, QStringLiteral("TrancheControles"));
  paire(EtiquetteHcp, Hcp, QStringLiteral("EtiquetteTrancheHcp"));
  paire(EtiquetteEcart, Ecart, QStringLiteral("EtiquetteTrancheEcart"));
  paire(EtiquetteForme, Forme, QStringLiteral("EtiquetteTrancheForme"));
  paire(EtiquetteFit, Fit, QStringLiteral("EtiquetteTrancheFit"));
  paire(EtiquetteDenomination, Denomination, QStringLiteral("EtiquetteTrancheDenomination"));
  paire(EtiquetteFitMajeur, FitMajeur, QStringLiteral("EtiquetteTrancheFitMajeur"));
  paire(EtiquetteControles, Controles, QStringLiteral("EtiquetteTrancheControles"));
  ligneChamps->addStretch(1);
  racine->addLayout(ligneChamps);

  Erreur = Etiquette(this, QStringLiteral("ErreurTranche"));
  Erreur->setStyleSheet(QStringLiteral("color: #B00000;"));
  Erreur->setWordWrap(true);
  // The error text can be selected, so it can be copied.
  Erreur->setTextInteractionFlags(Qt::TextSelectableByMouse);
  Erreur->hide();
  racine->addWidget(Erreur);

  // A text applies on Enter or when the field is left; a field the same way;
  // a chooser at once.
  connect(Texte, &QLineEdit::editingFinished, this, [this] { Accepte(Texte->text()); });
  // Any field or chooser rebuilds the whole text from all seven, so one change re-applies every
  // condition together.
  for (QLineEdit* c : {Hcp, Ecart, Fit, Controles})
    connect(c, &QLineEdit::editingFinished, this, [this] { Accepte(TexteDesChamps()); });
  for (QComboBox* c : {Forme, Denomination, FitMajeur})
    connect(c, &QComboBox::currentIndexChanged, this, [this] { Accepte(TexteDesChamps()); });
  // The declarer rule is kept apart from the slice text and bypasses AnalyseTranche.
  connect(Declarant, &QComboBox::currentIndexChanged, this, [this] { ChangeRegle(); });
  // The constructor's call fills every label, item and tooltip in the starting language; without
  // it the choosers would show empty items.
  FaitLangue(langue_);
}

void TBarreTranche::FaitLangue(Idiome langue) {
  langue_ = langue;
  EtiquetteTranche->setText(TT_(TT::EtiquetteTranche, langue_));
  Texte->setPlaceholderText(QString::fromUtf8(TexteDeTranche(TexteTranche::ToutesObservations, langue_)));
  Texte->setToolTip(TT_(TT::BulleTexteTranche, langue_));
  EtiquetteDeclarant->setText(TT_(TT::EtiquetteDeclarant, langue_));
  Relabel(Declarant, {TT_(TT::Fixe, langue_), TT_(TT::Meilleur, langue_), TT_(TT::Naturel, langue_)});
  const TexteTranche regles[] = {TexteTranche::RegleFixe, TexteTranche::RegleMeilleure, TexteTranche::RegleNaturelle};
  // Each rule's explanation is kept as the tooltip of its item. The chooser's own tooltip follows
  // the current item, here and in ChangeRegle.
  for (int i = 0; i < 3; ++i) Declarant->setItemData(i, QString::fromUtf8(TexteDeTranche(regles[i], langue_)), Qt::ToolTipRole);
  Declarant->setToolTip(Declarant->itemData(Declarant->currentIndex(), Qt::ToolTipRole).toString());
  const struct {
    QLabel* etiquette;
    QWidget* champ;
    TT nom, bulle;
  } conditions[] = {{EtiquetteHcp, Hcp, TT::Hcp, TT::BulleHcp},
                    {EtiquetteEcart, Ecart, TT::Ecart, TT::BulleEcart},
                    {EtiquetteForme, Forme, TT::Forme, TT::BulleForme},
                    {EtiquetteFit, Fit, TT::Fit, TT::BulleFit},
                    {EtiquetteDenomination, Denomination, TT::Denomination, TT::BulleDenomination},
                    {EtiquetteFitMajeur, FitMajeur, TT::FitMajeur, TT::BulleFitMajeur},
                    {EtiquetteControles, Controles, TT::Controles, TT::BulleControles}};
  for (const auto& c : conditions) {
    c.etiquette->setText(TT_(c.nom, langue_));
    c.etiquette->setToolTip(TT_(c.bulle, langue_));
    c.champ->setToolTip(TT_(c.bulle, langue_));
  }
  for (QLineEdit* c : {Hcp, Ecart, Fit, Controles}) c->setPlaceholderText(TT_(TT::Plage, langue_));
  Relabel(Forme, {TT_(TT::Quelconque, langue_), TT_(TT::Equilibree, langue_), TT_(TT::SemiEquilibree, langue_), TT_(TT::Desequilibree, langue_)});
  Relabel(Denomination, {TT_(TT::Quelconque, langue_), TT_(TT::Majeure, langue_), TT_(TT::Mineure, langue_), TT_(TT::SansAtout, langue_)});
  Relabel(FitMajeur, {TT_(TT::Quelconque, langue_), TT_(TT::Oui, langue_), TT_(TT::Non, langue_)});
  // erreur_ keeps the error, not its words, so a refused slice is said again in the new language.
  MontreErreur();
}

bool TBarreTranche::Applique(const QString& texte) {
  // setText does not emit editingFinished, so Accepte runs once. The result tells the caller
  // whether the text was taken.
  Texte->setText(texte);
  return Accepte(texte);
}

QString TBarreTranche::TexteDesChamps() const {
  QStringList conditions;
  auto plage = [&](const char* mot, const QLineEdit* champ) {
    const QString v = champ->text().trimmed();
    // Empty fields and "no condition" choices add nothing. Hcp "10..15" with shape balanced gives
    // "hcp=10..15 and shape=balanced".
    if (!v.isEmpty()) conditions << QLatin1String(mot) + QLatin1Char('=') + v;
  };
  auto choix = [&](const char* mot, const QComboBox* c, const char* const* mots) {
    if (c->currentIndex() > 0) conditions << QLatin1String(mot) + QLatin1Char('=') + QLatin1String(mots[c->currentIndex()]);
  };
  plage("hcp", Hcp);
  plage("split", Ecart);
  choix("shape", Forme, MotsForme);
  plage("fit", Fit);
  choix("strain", Denomination, MotsDenomination);
  choix("majorfit", FitMajeur, MotsFitMajeur);
  plage("controls", Controles);
  return conditions.join(QStringLiteral(" and "));
}

bool TBarreTranche::Accepte(const QString& texte) {
  // A refused text returns an error and no slice. An accepted one returns the parsed slice.
  const TResultatTranche r = AnalyseTranche(texte.toStdString());
  if (!r.tranche) {
    // Said, and nothing else changes: the views keep the slice they show.
    erreur_ = r.erreur;
    MontreErreur();
    return false;
  }
  erreur_.reset();
  MontreErreur();
  // The change is measured before the assignment. The display is refreshed even without a change,
  // so the text always takes the normalised form.
  const bool change = !(*r.tranche == filtre_.Tranche);
  filtre_.Tranche = *r.tranche;
  MontreTranche();
  if (change && SurChangement) SurChangement(filtre_);
  return true;
}

void TBarreTranche::ChangeRegle() {
  // The index is clamped so that an index of -1, given when nothing is selected, still maps to a
  // valid rule.
  const int i = std::clamp(Declarant->currentIndex(), 0, 2);
  Declarant->setToolTip(Declarant->itemData(i, Qt::ToolTipRole).toString());
  const auto regle = static_cast<RegleDeclarant>(i);
  if (regle == filtre_.Regle) return;
  filtre_.Regle = regle;
  if (SurChangement) SurChangement(filtre_);
}

void TBarreTranche::MontreTranche() {
  // The fields are filled from the normalised text, not from what was typed. A condition missing
  // from it leaves its field empty and its chooser at "no condition".
  const QString normal = QString::fromStdString(TexteNormalise(filtre_.Tranche));
  // The fields from the normalised text: its words are the choosers'.
  QString valeurs[7];
  const char* const noms[] = {"hcp", "split", "shape", "fit", "strain", "majorfit", "controls"};
  for (const QString& condition : normal.split(QStringLiteral(" and "), Qt::SkipEmptyParts)) {
    const qsizetype egal = condition.indexOf(QLatin1Char('='));
    for (int i = 0; i < 7; ++i)
      if (condition.left(egal) == QLatin1String(noms[i])) valeurs[i] = condition.mid(egal + 1);
  }
  // A word not in the list gives 0, "no condition".
  auto indice = [](const QString& mot, const char* const* mots, int n) {
    for (int i = 1; i < n; ++i)
      if (mot == QLatin1String(mots[i])) return i;
    return 0;
  };
  // The blockers stop currentIndexChanged from calling Accepte again during the refresh. The line
  // edits need none, since setText emits no editingFinished.
  const QSignalBlocker b1(Forme), b2(Denomination), b3(FitMajeur);
  Hcp->setText(valeurs[0]);
  Ecart->setText(valeurs[1]);
  Forme->setCurrentIndex(indice(valeurs[2], MotsForme, 4));
  Fit->setText(valeurs[3]);
  Denomination->setCurrentIndex(indice(valeurs[4], MotsDenomination, 4));
  FitMajeur->setCurrentIndex(indice(valeurs[5], MotsFitMajeur, 3));
  Controles->setText(valeurs[6]);
  // The text field is set last, to the same normalised text that the fields were read from.
  Texte->setText(normal);
}

void TBarreTranche::MontreErreur() {
  if (!erreur_) {
    Erreur->clear();
    Erreur->hide();
    Texte->setStyleSheet(QString());
    return;
  }
  // The refusal text is filled with the parser's message in the current language, and the text
  // field gets a red border until a slice is accepted.
  Erreur->setText(TT_(TT::TrancheRefusee, langue_).arg(QString::fromStdString(MessageTranche(*erreur_, langue_))));
  Erreur->show();
  Texte->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid #B00000; }"));
}

}  // namespace korvalo
