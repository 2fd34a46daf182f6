#include "MasterUnit.h"

#include <QApplication>
#include <QImage>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLineEdit>
#include <QLocale>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QSignalBlocker>
#include <QTimer>

#include <filesystem>
#include <new>

#include "Bilingue.h"
#include "Dialogues.h"
#include "Emplacements.h"
#include "Encheres.h"
#include "FenetreAnalyse.h"
#include "FichierTexte.h"
#include "Grille.h"
#include "Messages.h"
#include "MessagesFenetre.h"
#include "MiseAJour.h"
#include "OuvertureDocument.h"
#include "FichierParametres.h"
#include "Parametres.h"
#include "Polices.h"
#include "Rapports.h"
#include "Simulation.h"
#include "StyleChoix.h"
#include "Textes.h"
#include "TraductionQt.h"
#include "TextesFixes.h"
#include "Valeurs.h"

namespace korvalo {

namespace {

const QColor Marine(0x00, 0x00, 0x80);        // $800000
const QColor VertClair(0xC0, 0xDC, 0xC0);     // $C0DCC0
const QColor RougeClair(0xFF, 0x77, 0x77);    // $7777FF
const QColor GrisClair(0xEE, 0xEE, 0xEE);     // $EEEEEE

QString Q(const std::string& texte) { return QString::fromStdString(texte); }

// The decimal separator of the system's regional settings, as Qt reads them;
// the parameters file is written with it.
char SeparateurDecimalSysteme() { return QLocale::system().decimalPoint() == QLatin1String(",") ? ',' : '.'; }

// Paths as the user's system writes them.
std::string Natif(const std::string& chemin) { return QDir::toNativeSeparators(Q(chemin)).toStdString(); }

bool Existe(const std::string& chemin) {
  std::error_code erreur;
  return std::filesystem::is_regular_file(chemin, erreur);
}

void FixeCouleurs(QWidget* w, const QColor& fond, const QColor& texte, bool opaque) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, fond);
  p.setColor(QPalette::Base, fond);
  p.setColor(QPalette::Button, fond);
  p.setColor(QPalette::WindowText, texte);
  p.setColor(QPalette::Text, texte);
  p.setColor(QPalette::ButtonText, texte);
  w->setPalette(p);
  w->setAutoFillBackground(opaque);
}

void Place(QWidget* w, const TRectangle& r) { w->setGeometry(r.Gauche, r.Haut, r.Largeur, r.Hauteur); }

TRectangle Rectangle(const QWidget* w) { return {w->x(), w->y(), w->width(), w->height()}; }

// Background and text colours of the labels of row j.
bool RangRouge(int j) { return (j >= 9 && j <= 11) || j >= 23; }

// Everything the evaluation needs from the file layer, in the user's words.
std::string TexteErreur(const std::exception& e, Idiome langue) {
  if (const auto* f = dynamic_cast<const ErreurFichier*>(&e)) return MessageErreurFichier(*f, langue);
  if (dynamic_cast<const ErreurEvaluation*>(&e)) return e.what();
  return MessageErreurInattendue(e.what(), langue);
}

}  // namespace

TForm1::TForm1(const QRect& zone, const QSize& ecran)
    : QWidget(nullptr), zone_(zone), ecranImpose_(ecran), styleChoix_(std::make_unique<TStyleChoix>()) {
  setWindowTitle(QString::fromUtf8(LegendeFenetre));
  for (int i = 1; i <= 10; ++i) {
    // Speed buttons take no focus; 1..8 keep their image 6 pixels from the
    // left edge, the flags centre theirs.
    auto* b = new TBoutonImage(this, i <= 8 ? 6 : -1, false);
    b->setObjectName(QStringLiteral("SpeedButton%1").arg(i));
    TBoutonImage** membres[] = {nullptr,        &SpeedButton1, &SpeedButton2, &SpeedButton3, &SpeedButton4,
                                &SpeedButton5, &SpeedButton6, &SpeedButton7, &SpeedButton8, &SpeedButton9,
                                &SpeedButton10};
    *membres[i] = b;
  }
  BitBtn1 = new TBoutonImage(this, 4, true);
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  BitBtn1->setText(QString::fromUtf8(LegendeBoutonTitre));
  FixeCouleurs(BitBtn1, palette().color(QPalette::Button), Marine, false);
  Label1 = new QLabel(this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Memo2 = new QPlainTextEdit(this);
  Memo2->setObjectName(QStringLiteral("Memo2"));
  Memo2->setReadOnly(true);
  Memo2->setFrameShape(QFrame::NoFrame);
  Memo2->setLineWrapMode(QPlainTextEdit::NoWrap);
  Memo2->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  Memo2->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  FixeCouleurs(Memo2, QApplication::palette().color(QPalette::Button), Marine, true);
  Button1 = new QPushButton(this);
  Button1->setObjectName(QStringLiteral("Button1"));
  // The flag buttons are bound by the design; the others when the window is
  // laid out.
  connect(SpeedButton9, &QAbstractButton::clicked, this, [this] {
    Protege([this] { SpeedButton9Click(); });
    RendFocusNeutre();
  });
  connect(SpeedButton10, &QAbstractButton::clicked, this, [this] {
    Protege([this] { SpeedButton10Click(); });
    RendFocusNeutre();
  });
  connect(Button1, &QAbstractButton::clicked, this, [this] {
    Protege([this] {
      if (ActionRetour) (this->*ActionRetour)();
    });
    RendFocusNeutre();
  });
  // The window itself holds the focus at rest (see RendFocusNeutre).
  setFocusPolicy(Qt::ClickFocus);
  FormCreate();
}

TForm1::~TForm1() {
  for (auto& colonne : Choix)
    for (QComboBox* choix : colonne)
      if (choix) choix->setStyle(nullptr);
}

TBoutonImage* TForm1::SpeedButton(int i) const {
  TBoutonImage* const boutons[] = {nullptr,      SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton5,
                                   SpeedButton6, SpeedButton7, SpeedButton8, SpeedButton9, SpeedButton10};
  return (i >= 1 && i <= 10) ? boutons[i] : nullptr;
}

void TForm1::Protege(const std::function<void()>& gestionnaire) {
  try {
    gestionnaire();
  } catch (const std::exception& e) {
    BoiteInformation(Q(TexteErreur(e, LangueCourante())));
  } catch (...) {
    BoiteInformation(Q(MessageErreurInattendue("?", LangueCourante())));
  }
}

// ---------------------------------------------------------------- start-up

void TForm1::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  // A zone already leaves room for the frame. Otherwise, when the frame is
  // known by now, the whole window, frame included, covers the screen.
  if (cadrePlace_ || zone_.isValid()) return;
  cadrePlace_ = true;
  const QRect dedans = geometry(), dehors = frameGeometry();
  if (dedans == dehors) return;
  const int gauche = dedans.left() - dehors.left(), haut = dedans.top() - dehors.top();
  setGeometry(gauche, haut, LargeurEcran - (dehors.width() - dedans.width()),
              HauteurEcran - (dehors.height() - dedans.height()));
}

void TForm1::FormCreate() {
  QSize ecran = zone_.isValid() ? zone_.size() : ecranImpose_;
  if (!ecran.isValid()) {
    const QScreen* principal = QGuiApplication::primaryScreen();
    ecran = principal ? principal->geometry().size() : QSize(1024, 768);
  }
  LargeurEcran = ecran.width();
  HauteurEcran = ecran.height();
  RapportX = static_cast<float>(LargeurEcran) / 1024.0f;
  RapportY = static_cast<float>(HauteurEcran) / 768.0f;
  Resolution = ResolutionPour(RapportY);
  // The whole screen, as the design has it, or the client area whose frame
  // fits on a desktop.
  setGeometry(zone_.isValid() ? zone_.x() : 0, zone_.isValid() ? zone_.y() : 0, LargeurEcran, HauteurEcran);
  FixeCouleurs(this, Qt::white, Qt::black, true);
  RapportOuvert = false;
  Memo2->hide();
  // Each step stands on its own: a failure is reported and the window is
  // still built.
  Protege([this] { FaitAdresses(); });
  Protege([this] { ChargeDonnees(); });
  Protege([this] { FaitGlyphs(); });
  Protege([this] { CreeFicheDynamique(); });
  Protege([this] { FaitPolices(); });
  Protege([this] { ChangeLangue(); });
  Protege([this] { FaitLangue(); });
  RendFocusNeutre();
}

// After a button, its dialogs and a language switch, the keyboard focus goes
// to the window itself, where a stray key changes nothing: Qt would give it
// back to the first list of honour scales, whose Space toggles the scale.
void TForm1::RendFocusNeutre() { setFocus(Qt::OtherFocusReason); }

void TForm1::FaitAdresses() {
  DossierProgramme = CalculeDossierProgramme();
  DossierImages = DossierProgramme + "Images/" + Resolution + "/";
  FaitFichierAide();
  DossierDonnees.clear();  // stays empty when the folder cannot be made
  DossierDonnees = CalculeDossierDonnees();
}

const std::string& TForm1::Donnees() {
  if (DossierDonnees.empty()) DossierDonnees = CalculeDossierDonnees();
  return DossierDonnees;
}

void TForm1::ChangeLangue() {
  Textes = TextesDe(LangueCourante());
  FaitFichierAide();
  AppliqueTraductionQt(traductionQt_, LangueCourante() == Idiome::Anglais);
}

void TForm1::FaitFichierAide() {
  const std::string relatif =
      Traduit({.francais = "Help/Aide_KV_Fr.pdf", .anglais = "Help/Aide_KV_An.pdf"}, LangueCourante());
  // The documents are made at build time: the build tree may hold them when
  // the program folder does not.
  const std::string trouve = TrouveFichierLivre(relatif);
  FichierAide = trouve.empty() ? DossierProgramme + relatif : trouve;
}

void TForm1::ChargeDonnees() {
  if (DossierDonnees.empty()) {
    // FaitAdresses could not make the data folder and said why: the window
    // still works on the defaults, and a save tries the folder again.
    ParametresParDefaut(session_->ParametresSystemes);
    return;
  }
  ChargementDonnees = korvalo::ChargeDonnees(DossierDonnees, PolitiqueChargement::DefautsEtAvis,
                                             session_->ParametresSystemes, session_->ValeursSystemes,
                                             SeparateurDecimalSysteme());
  // Never half a file: the defaults, and the file kept for the user.
  if (const auto& e = ChargementDonnees.parametresIllisibles)
    BoiteInformation(Q(MessageParametresIllisibles(MessageErreurFichier(*e, LangueCourante()), LangueCourante())));
  if (const auto& e = ChargementDonnees.valeursIllisibles)
    BoiteInformation(Q(MessageValeursIllisibles(MessageErreurFichier(*e, LangueCourante()), LangueCourante())));
  if (ChargementDonnees.parametresCoupes)
    BoiteInformation(Q(MessageFichierCoupe(Natif(korvalo::CheminParametres(DossierDonnees)), LangueCourante())));
  if (ChargementDonnees.valeursCoupees)
    BoiteInformation(Q(MessageFichierCoupe(Natif(korvalo::CheminValeurs(DossierDonnees)), LangueCourante())));

  // A newcomer's first evaluation works out of the box; when no deals are
  // shipped the evaluation says how to make some.
  if (InstalleFichierReference(DossierDonnees) == InstallationReference::Completee)
    BoiteInformation(Q(MessageReferenceCompletee(Natif(korvalo::CheminReference(DossierDonnees)), LangueCourante())));
}

void TForm1::FaitGlyphs() {
  const char* const noms[] = {"Bouee.bmp",  "Ecrire.bmp",  "Disquette.bmp", "Saut.bmp",
                              "Affiche.bmp", "Newton.bmp", "Balance.bmp",   "Luke.bmp",
                              "Francais.bmp", "Anglais.bmp", "Joker.bmp"};
  std::vector<std::string> manquantes;
  for (int i = 0; i < 11; ++i) {
    TBoutonImage* bouton = i < 10 ? SpeedButton(i + 1) : BitBtn1;
    const QPixmap image = ImageBouton(Q(DossierImages + noms[i]));
    if (image.isNull()) manquantes.emplace_back(noms[i]);
    bouton->setImage(image);
  }
  if (!manquantes.empty()) BoiteInformation(Q(MessageImagesManquantes(Natif(DossierImages), manquantes, LangueCourante())));
}

// ---------------------------------------------------------------- grid

void TForm1::CreeFicheDynamique() {
  for (int i = 1; i <= 4; ++i) {
    Entetes[i] = new QLabel(this);
    Entetes[i]->setObjectName(QStringLiteral("Entetes%1").arg(i));
    Entetes[i]->adjustSize();
  }
  // The column titles are still empty: their height is what the toolkit
  // gives an empty auto-sized label.
  Disposition = CalculeDisposition(LargeurEcran, HauteurEcran, Entetes[2]->height());
  const TDisposition& d = Disposition;
  Entetes[1]->move(d.GaucheTitreGrille, d.HautTitreGrille);
  for (int c = 1; c <= 3; ++c) Entetes[c + 1]->move(d.X[c], d.HautTitresColonnes);

  for (int c = 1; c <= 3; ++c) {
    auto* liste = new QListWidget(this);
    Echelles[c] = liste;
    liste->setObjectName(QStringLiteral("Echelles%1").arg(c));
    liste->setGeometry(d.X[c], d.HautEchelles, d.LargeurEchelles, d.HauteurEchelles);
    liste->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    liste->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FixeCouleurs(liste, VertClair, Marine, true);
    for (const auto& texte : {Textes[EchelleMilton], Textes[EchellePetkov]}) {
      auto* item = new QListWidgetItem(Q(texte), liste);
      item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
      item->setCheckState(Qt::Unchecked);
    }
    connect(liste, &QListWidget::itemChanged, this, [this, liste](QListWidgetItem* item) {
      if (miseAJourEnCours_) return;
      // The item whose box the user just toggled is the one to keep.
      liste->setCurrentItem(item);
      Protege([this, liste] { WhenCheck(liste); });
    });

    for (int j = 1; j <= NbParametres; ++j) {
      auto* libelle = new QLabel(this);
      Libelles[c][j] = libelle;
      libelle->setGeometry(d.X[c], d.T[j], d.LargeurLibelle, d.HauteurLigne);
      libelle->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
      FixeCouleurs(libelle, RangRouge(j) ? RougeClair : VertClair, RangRouge(j) ? Qt::black : Marine, true);

      auto* choix = new QComboBox(this);
      Choix[c][j] = choix;
      choix->setObjectName(QStringLiteral("Choix%1_%2").arg(c).arg(j));
      choix->setGeometry(d.X[c] + d.LargeurLibelle, d.T[j], d.LargeurChoix, d.HauteurLigne);
      // Typed text stays in the field: it neither adds an item nor selects
      // one, so only a choice from the list changes the table.
      choix->setEditable(true);
      choix->setInsertPolicy(QComboBox::NoInsert);
      choix->setCompleter(nullptr);
      disconnect(choix->lineEdit(), &QLineEdit::returnPressed, choix, nullptr);
      disconnect(choix->lineEdit(), &QLineEdit::editingFinished, choix, nullptr);
      FixeCouleurs(choix, GrisClair, Qt::black, true);
      choix->setStyle(styleChoix_.get());
      const TListeChoix& items = *ChoixDesRangs[j];
      for (int i = 0; i < items.nombre; ++i) choix->addItem(QString::fromUtf8(items.items[i]));
      connect(choix, &QComboBox::activated, this, [this, choix](int) {
        if (!miseAJourEnCours_) Protege([this, choix] { WhenCheck(choix); });
      });
    }
  }

  // The rest of the window.
  Place(Button1, d.RetourInitial);
  Button1->hide();
  for (int i = 1; i <= 10; ++i) Place(SpeedButton(i), d.Boutons[i]);
  Place(BitBtn1, d.BoutonTitre);
  Memo2->setGeometry(0, 0, 0, 0);
  LieBoutons();
  BitBtn1->setFont(PoliceCellule(NomTimes, d.HauteurTitreBouton, true, true));
  CreeEntreeAnalyse(this, d, [this] { return LangueCourante(); });
  Initialise();
  FaitLangue();
}

void TForm1::LieBoutons() {
  void (TForm1::*actions[])() = {nullptr,
                                 &TForm1::AffichePresentation,
                                 &TForm1::Modifier,
                                 &TForm1::Enregistrer,
                                 &TForm1::TableauEncheres,
                                 &TForm1::AfficheValeurs,
                                 &TForm1::Evaluer,
                                 &TForm1::ComparaisonSystemes,
                                 &TForm1::Quitter};
  for (int i = 1; i <= 8; ++i) {
    const auto action = actions[i];
    connect(SpeedButton(i), &QAbstractButton::clicked, this, [this, action] {
      Protege([this, action] { (this->*action)(); });
      RendFocusNeutre();
    });
  }
  ActionRetour = &TForm1::Retourne;
}

void TForm1::MontreChoix(int c, int j) {
  QComboBox* choix = Choix[c][j];
  const float valeur = Emplacement(session_->ParametresSystemes[c], j);
  const int indice = IndiceChoix(j, valeur);
  choix->setCurrentIndex(indice);
  // A value no item stores (a hand-edited file) is shown as it stands.
  if (indice < 0) choix->setEditText(Q(EcritReel(valeur, '.')));
}

void TForm1::Initialise() {
  miseAJourEnCours_ = true;
  for (int c = 1; c <= 3; ++c) {
    const char honneurs = session_->ParametresSystemes[c].Honneurs;
    if (Echelles[c]->count() == 2 && (honneurs == 'M' || honneurs == 'Z')) {
      Echelles[c]->item(0)->setCheckState(honneurs == 'M' ? Qt::Checked : Qt::Unchecked);
      Echelles[c]->item(1)->setCheckState(honneurs == 'Z' ? Qt::Checked : Qt::Unchecked);
    }
    for (int j = 1; j <= NbParametres; ++j) MontreChoix(c, j);
  }
  miseAJourEnCours_ = false;
}

void TForm1::WhenCheck(QObject* sender) {
  TParametres& parametres = session_->ParametresSystemes;
  for (int c = 1; c <= 3; ++c) {
    if (sender == Echelles[c]) {
      DecocheAutres(Echelles[c]);
      if (Echelles[c]->item(0)->checkState() == Qt::Checked) parametres[c].Honneurs = 'M';
      else if (Echelles[c]->item(1)->checkState() == Qt::Checked) parametres[c].Honneurs = 'Z';
      continue;
    }
    for (int j = 1; j <= NbParametres; ++j) {
      if (sender == Choix[c][j]) {
        const int indice = Choix[c][j]->currentIndex();
        if (indice >= 0) Emplacement(parametres[c], j) = ValeurChoix(j, indice);
        SignaleModificationParametres();
        return;
      }
    }
  }
  SignaleModificationParametres();
}

void TForm1::AbonneModificationParametres(std::function<void()> abonne) {
  abonnesParametres_.push_back(std::move(abonne));
}

void TForm1::SignaleModificationParametres() {
  for (const auto& abonne : abonnesParametres_) abonne();
}

void TForm1::DecocheAutres(QListWidget* liste) {
  const bool avant = miseAJourEnCours_;
  miseAJourEnCours_ = true;
  QListWidgetItem* clique = liste->currentItem();
  for (int i = 0; i < liste->count(); ++i)
    if (liste->item(i) != clique) liste->item(i)->setCheckState(Qt::Unchecked);
  liste->clearSelection();
  liste->setCurrentItem(nullptr);
  miseAJourEnCours_ = avant;
}

void TForm1::Modifier() { BoiteInformation(Q(Textes[AvisModification])); }

// ---------------------------------------------------------------- texts and fonts

void TForm1::FaitPolices() {
  const TDisposition& d = Disposition;
  auto police = [&d](int taille, bool gras = false) {
    return PoliceCellule(PoliceTexte, TaillePolice(d, taille), gras);
  };
  if (Entetes[1]) Entetes[1]->setFont(police(-18));
  for (int c = 1; c <= 3; ++c) {
    if (Entetes[c + 1]) Entetes[c + 1]->setFont(police(-14));
    if (Echelles[c]) {
      Echelles[c]->setFont(police(-11));
      // Two rows that share the list's height.
      const int hauteur = std::max(1, (Echelles[c]->height() - 2 * Echelles[c]->frameWidth()) / 2);
      for (int i = 0; i < Echelles[c]->count(); ++i) Echelles[c]->item(i)->setSizeHint(QSize(-1, hauteur));
    }
    for (int j = 1; j <= NbParametres; ++j) {
      if (Libelles[c][j]) Libelles[c][j]->setFont(police(-11));
      if (Choix[c][j]) Choix[c][j]->setFont(police(-11));
    }
  }
  Button1->setFont(police(-14, true));
  for (int i = 1; i <= 8; ++i) SpeedButton(i)->setFont(police(-15));
  Memo2->setFont(police(-11));
  for (int i = 1; i <= 4; ++i)
    if (Entetes[i]) Entetes[i]->adjustSize();
}

void TForm1::FaitLangue() {
  miseAJourEnCours_ = true;
  const int titres[] = {0, TitreGrille, TitreSEF, TitrePersonnelA, TitrePersonnelB};
  for (int i = 1; i <= 4; ++i) {
    if (!Entetes[i]) continue;
    Entetes[i]->setText(Q(Textes[titres[i]]));
    Entetes[i]->adjustSize();
  }
  for (int c = 1; c <= 3; ++c) {
    if (!Echelles[c]) continue;
    QListWidget* liste = Echelles[c];
    const Qt::CheckState etats[] = {liste->count() > 0 ? liste->item(0)->checkState() : Qt::Unchecked,
                                    liste->count() > 1 ? liste->item(1)->checkState() : Qt::Unchecked};
    const QSize taille = liste->count() > 0 ? liste->item(0)->sizeHint() : QSize();
    liste->clear();
    int i = 0;
    for (const auto& texte : {Textes[EchelleMilton], Textes[EchellePetkov]}) {
      auto* item = new QListWidgetItem(Q(texte), liste);
      item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
      item->setCheckState(etats[i++]);
      item->setSizeHint(taille);
    }
    for (int j = 1; j <= NbParametres; ++j) {
      Libelles[c][j]->setText(Q(Textes[j]));
      Libelles[c][j]->setToolTip(Q(Textes.Bulles[j]));
    }
  }
  miseAJourEnCours_ = false;
  AjustePolicesAuxTextes();
  Button1->setText(Q(Textes[TexteRetour]));
  for (int i = 1; i <= 8; ++i) SpeedButton(i)->setText(Q(Textes[TexteBouton51 + i - 1]));
  ChangeMemoValeurs(0);
  PlaceTitre();
  FaitLangueAnalyse(this, LangueCourante());
}

// The grid's captions in the language of the moment, each in the design's
// font or, where it would be cut, a little smaller.
void TForm1::AjustePolicesAuxTextes() {
  const QFont base = PoliceCellule(PoliceTexte, TaillePolice(Disposition, -11));
  for (int c = 1; c <= 3; ++c) {
    if (QListWidget* liste = Echelles[c]) {
      QStringList textes;
      for (int i = 0; i < liste->count(); ++i) textes << liste->item(i)->text();
      const QStyle* s = liste->style();
      const int marge = s->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, liste) +
                        4 * (s->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, liste) + 1) + 2;
      // The viewport is not laid out before the window shows: the frame gives its width.
      liste->setFont(PoliceQuiTient(base, textes, liste->width() - 2 * liste->frameWidth() - marge));
    }
    for (int j = 1; j <= NbParametres; ++j)
      if (QLabel* libelle = Libelles[c][j])
        libelle->setFont(PoliceQuiTient(base, {libelle->text()}, libelle->contentsRect().width() - 2));
  }
}

void TForm1::PlaceTitre() {
  FixeCouleurs(Label1, Qt::white, Marine, true);
  QFont police = PoliceCellule(NomTimes, TaillePolice(Disposition, -24), true);
  // In a client area smaller than the screen (under a window manager) the
  // title line is shrunk to end before the title plate; on a bare screen it
  // runs beneath the plate, as designed.
  const QRect ecran = screen() ? screen()->geometry() : QRect();
  if (zone_.isValid() && ecran.isValid() && (zone_.width() < ecran.width() || zone_.height() < ecran.height()))
    police = PoliceQuiTient(police, {Q(Textes.Titre)}, Disposition.BoutonTitre.Gauche - GaucheTitre(Disposition) - 8);
  Label1->setFont(police);
  Label1->setText(Q(Textes.Titre));
  Label1->move(GaucheTitre(Disposition), HautTitre(Disposition));
  Label1->adjustSize();
  // Painted beneath the buttons, as a label on a form is.
  Label1->lower();
}

void TForm1::SpeedButton9Click() {
  Langue = "francais";
  ChangeLangue();
  FaitLangue();
}

void TForm1::SpeedButton10Click() {
  Langue = "anglais";
  ChangeLangue();
  FaitLangue();
}

// ---------------------------------------------------------------- report area

void TForm1::ChangeMemoValeurs(int mode) {
  Memo2->clear();
  const TRectangle memo = RectangleMemo(Disposition, mode, width(), Rectangle(Memo2));
  Place(Memo2, memo);
  if (mode < 1 || mode > 4) return;
  QFont police = Memo2->font();
  police.setFamily(PoliceFixe);
  Memo2->setFont(police);
  Place(Button1, RectangleRetour(Disposition, memo));
  Button1->show();
  ActionRetour = mode == 3 ? &TForm1::DemandeEnregistrementParametresEtValeurs : &TForm1::Retourne;
  Memo2->show();
  Memo2->raise();
  Button1->raise();
  RapportOuvert = true;
}

void TForm1::Retourne() {
  Memo2->clear();
  Memo2->setGeometry(0, 0, 0, 0);
  Button1->setGeometry(0, 0, 0, 0);
  Button1->hide();
  RapportOuvert = false;
  Memo2->hide();
  ChangeMemoValeurs(0);
}

void TForm1::EcritRapport(const std::vector<std::string>& lignes) {
  QString texte;
  for (const auto& ligne : lignes) {
    texte += Q(ligne);
    texte += QLatin1Char('\n');
  }
  if (!texte.isEmpty()) texte.chop(1);
  Memo2->setPlainText(texte);
  Memo2->moveCursor(QTextCursor::Start);
  Memo2->verticalScrollBar()->setValue(0);
  Memo2->horizontalScrollBar()->setValue(0);
}

// ---------------------------------------------------------------- buttons

void TForm1::AffichePresentation() {
  if (!Existe(FichierAide)) {
    BoiteInformation(Q(MessageAideIntrouvable(Natif(FichierAide), LangueCourante())));
    return;
  }
  if (!OuvreDocument(Q(FichierAide))) BoiteInformation(Q(MessageAideNonOuverte(Natif(FichierAide), LangueCourante())));
}

bool TForm1::EnregistreFichiers(int systemeEvalue) {
  // A file read with its last line cut is written over only when the user says so.
  for (auto [coupe, chemin] : {std::pair{&ChargementDonnees.parametresCoupes, korvalo::CheminParametres(Donnees())},
                               std::pair{&ChargementDonnees.valeursCoupees, korvalo::CheminValeurs(Donnees())}}) {
    if (!*coupe) continue;
    if (!BoiteConfirmation(QString::fromUtf8(LegendeConfirmation), Q(QuestionEcraserFichierCoupe(Natif(chemin), LangueCourante())),
                           TBoutons::OkAnnuler))
      return false;
    *coupe = false;
  }
  const std::string fichier = Natif(korvalo::CheminParametres(Donnees()));
  EnregistreDonnees(
      Donnees(), session_->ParametresSystemes, session_->ValeursSystemes, systemeEvalue, SeparateurDecimalSysteme(),
      ChargementDonnees,
      [this](const std::string& ancien, const std::string& nouveau) {
        BoiteInformation(Q(MessageFichierMisDeCote(Natif(ancien), Natif(nouveau), LangueCourante())));
      },
      [this, &fichier](const TConflitParametres& c) {
        return BoiteChoix(Q(MessageConflitParametresFenetre(fichier, NomBlocParametres(c.systeme), LangueCourante())),
                          Q(TableauConflitParametres(c.fichier, c.demande, LangueCourante())),
                          Q(ReponseGarderFenetre(LangueCourante())),
                          Q(ReponseGarderFichier(LangueCourante())));
      });
  // The grid shows what was written: other programs' blocks, the file's when kept.
  Initialise();
  return true;
}

void TForm1::Enregistrer() {
  const QString question = Q(Textes[QuestionSauvegarde] + Natif(DossierDonnees) + Textes[SuiteSauvegarde]);
  if (BoiteConfirmation(QString::fromUtf8(LegendeConfirmation), question, TBoutons::OkAnnuler)) EnregistreFichiers(0);
}

void TForm1::RelitFichiers() {
  // Each file on its own: a failure keeps what is in memory for that file.
  const TRelecture r =
      RelitDonnees(Donnees(), session_->ParametresSystemes, session_->ValeursSystemes, &ChargementDonnees);
  if (r.parametres) BoiteInformation(Q(MessageErreurFichier(*r.parametres, LangueCourante())));
  if (r.valeurs) BoiteInformation(Q(MessageErreurFichier(*r.valeurs, LangueCourante())));
}

void TForm1::DemandeEnregistrementParametresEtValeurs() {
  const QString question = Q(Textes[QuestionSauvegarde] + Natif(DossierDonnees) + Textes[SuiteSauvegarde]);
  if (BoiteConfirmation(QString::fromUtf8(LegendeConfirmation), question, TBoutons::OkAnnuler)) {
    AdopteNouvellesValeurs(session_->ValeursSystemes, session_->NouvellesValeurs, session_->SystemeEvalue);
    // A failed write leaves the report open, so that the question can be
    // answered again.
    EnregistreFichiers(session_->SystemeEvalue);
  } else {
    RelitFichiers();
    Initialise();
    SignaleModificationParametres();
  }
  Retourne();
}

void TForm1::Quitter() { QCoreApplication::exit(0); }

namespace {

// How long the window handles the window system's events before a run.
constexpr int DELAI_EFFACEMENT_DIALOGUES_MS = 100;

// An input box whose answer must be an integer strictly between 0 and haut;
// 0 once the refusal has been shown.
int DemandeEntier(const QString& titre, const QString& invite, int haut, const QString& refus) {
  const std::string reponse = BoiteSaisie(titre, invite, QString::fromUtf8(ReponseParDefaut)).toStdString();
  if (!EntierValide(reponse, 0, haut)) {
    BoiteInformation(refus);
    return 0;
  }
  return std::stoi(reponse);
}

}  // namespace

bool TForm1::RefuseSiOccupe() {
  if (!RapportOuvert) return false;
  BoiteInformation(Q(Textes[PremierRetour]));
  return true;
}

void TForm1::Evaluer() {
  if (RefuseSiOccupe()) return;
  const int s = DemandeEntier(Q(Textes[TitreEvaluation]), Q(Textes[InviteSystemeEvaluation]), NB_SYSTEMES + 1,
                              Q(Textes[ValeurIncorrecte]));
  if (s == 0) return;
  const int N = DemandeEntier(QString::fromUtf8(TitreNombreDonnes), QString::fromUtf8(InviteNombreDonnes),
                              NB_DONNES_MAX + 1, QString::fromUtf8(NombreDonnesIncorrect));
  if (N == 0) return;
  ChangeMemoValeurs(4);
  // The closed dialogs leave their image on the window until the window
  // system's expose events are handled; a window manager unmaps their frames
  // a moment later. User input waits for the end of the run.
  {
    QEventLoop attente;
    QTimer::singleShot(DELAI_EFFACEMENT_DIALOGUES_MS, &attente, &QEventLoop::quit);
    attente.exec(QEventLoop::ExcludeUserInputEvents);
  }
  repaint();
  NbAffichagesProgression = 0;
  // The run blocks the window; only the progress is painted.
  EvalueSysteme(*session_, s, N, korvalo::CheminReference(Donnees()), LangueCourante(), [this](int, const std::vector<std::string>& lignes) {
    EcritRapport(lignes);
    Memo2->viewport()->repaint();
    ++NbAffichagesProgression;
  });
  Comparaison_old_new(s);
}

void TForm1::AfficheValeurs() {
  if (RefuseSiOccupe()) return;
  const int s = DemandeEntier(Q(Textes[TitreAffichage]), Q(Textes[InviteSystemeAffichage]), NB_SYSTEMES + 1,
                              Q(Textes[ValeurIncorrecte]));
  if (s == 0) return;
  if (session_->ValeursSystemes[s].NbDonnes == 0) {
    BoiteInformation(Q(Textes[SystemeNonEvalue]));
    return;
  }
  ChangeMemoValeurs(2);
  EcritRapport(korvalo::AfficheValeurs(session_->ValeursSystemes[s], s, LangueCourante()));
}

void TForm1::ComparaisonSystemes() {
  if (RefuseSiOccupe()) return;
  ChangeMemoValeurs(1);
  EcritRapport(korvalo::ComparaisonSystemes(session_->ValeursSystemes, LangueCourante()));
}

void TForm1::TableauEncheres() {
  // No busy test: the table replaces whatever report is open.
  ChangeMemoValeurs(1);
  EcritRapport(korvalo::TableauEncheres(LangueCourante()));
}

void TForm1::Comparaison_old_new(int s) {
  ChangeMemoValeurs(3);
  EcritRapport(korvalo::Comparaison_old_new(session_->ValeursSystemes[s], session_->NouvellesValeurs, s, LangueCourante()));
}

void TForm1::VerifieDate() {
  Protege([this] {
    TContexteMiseAJour contexte;
    contexte.Fenetre = this;
    contexte.LargeurEcran = LargeurEcran;
    contexte.HauteurEcran = HauteurEcran;
    contexte.DossierImages = Q(DossierImages);
    contexte.Version = QString::fromUtf8(Version);
    contexte.Langue = LangueCourante();
    korvalo::VerifieDate(contexte);
  });
  RendFocusNeutre();
}

}  // namespace korvalo
