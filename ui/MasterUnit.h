#pragma once
// The main window Form1 (class TForm1): start-up, folders, the parameter
// grid, the buttons, the report area Memo2 with its report modes and the busy
// state, the save question, the language switch. Every handler runs to its
// end on the GUI thread; none lets an exception out (see Protege).

#include <QComboBox>
#include <QLabel>
#include <QLatin1StringView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRect>
#include <QSize>
#include <QTranslator>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DossierDonnees.h"
#include "BoutonImage.h"
#include "Disposition.h"
#include "OuvertureDocument.h"
#include "Polices.h"
#include "Simulation.h"
#include "Textes.h"

namespace korvalo {

// The date of this version, which the update check compares with the
// server's.
inline constexpr char Version[] = "14-02-2024";
// The fonts of the grid and of the reports.
inline constexpr QLatin1StringView PoliceTexte = NomTahoma, PoliceFixe = NomCourier;

class TForm1 : public QWidget {
 public:
  // Creates the design controls, then runs FormCreate to its end. A valid
  // zone is the window's client area (ZoneFenetrePrincipale): the layout is
  // computed for its size and the window placed there; otherwise `ecran`
  // when valid (tests, screenshots) or the primary screen, at (0, 0).
  explicit TForm1(const QRect& zone = QRect(), const QSize& ecran = QSize());
  ~TForm1() override;

  // Start-up state: the screen the layout is made for and its ratios to
  // 1024 x 768.
  int LargeurEcran = 0, HauteurEcran = 0;
  float RapportX = 0, RapportY = 0;
  std::string Resolution;  // "XGA" or "SXGA": the set of button images
  static constexpr int NbParametres = NB_RANGS_GRILLE;  // rows of the grid
  // Each folder ends with a separator. DossierDonnees stays empty when the
  // folder could not be made; a save tries again.
  std::string DossierProgramme, DossierDonnees, DossierImages, FichierAide;
  TDisposition Disposition;  // the layout metrics of the screen
  // The busy state: a report is open in Memo2.
  bool RapportOuvert = false;
  // What the start found in the data folder; it holds the files that existed
  // but could not be read, renamed aside before the first save replaces them.
  TChargement ChargementDonnees;
  // Number of report-area repaints made by the progress display of the last
  // run (2 and every 1000th deal).
  int NbAffichagesProgression = 0;
  // Opens a document (the guides, this window's and the analysis window's)
  // with the application associated with its type; false when none could.
  // Tests replace it so that no viewer is started.
  std::function<bool(const QString& chemin)> OuvreDocument = OuvreDocumentDuBureau;

  // Design controls.
  TBoutonImage *SpeedButton1, *SpeedButton2, *SpeedButton3, *SpeedButton4, *SpeedButton5;
  TBoutonImage *SpeedButton6, *SpeedButton7, *SpeedButton8, *SpeedButton9, *SpeedButton10;
  TBoutonImage* BitBtn1;
  QLabel* Label1;
  QPlainTextEdit* Memo2;
  QPushButton* Button1;

  // The parameter grid (index 0 unused everywhere).
  QLabel* Entetes[5] = {};
  QListWidget* Echelles[4] = {};
  QLabel* Libelles[4][26] = {};
  QComboBox* Choix[4][26] = {};

  // The language word: empty at start (French), "francais" or "anglais"
  // after a flag button. Never saved.
  std::string Langue;
  // The texts on the controls: empty until the first ChangeLangue, then
  // those of Langue.
  TTextes Textes = TextesVides();
  // The language of every text the window writes or hands to a thread.
  Idiome LangueCourante() const { return IdiomeDe(Langue); }

  // SpeedButton1..10 by number.
  TBoutonImage* SpeedButton(int i) const;

  // What the Return button does in the current report mode.
  void (TForm1::*ActionRetour)() = nullptr;

  // What the window works on: the parameters of the editor, the stored
  // values, the last run.
  TSession& Session() { return *session_; }
  const TSession& Session() const { return *session_; }

  // The editor's change signal: `abonne` is called after every change of
  // the parameters (an edit of the grid, a reload, an applied fit).
  void AbonneModificationParametres(std::function<void()> abonne);
  void SignaleModificationParametres();

  // Start-up steps.
  void FormCreate();
  void FaitAdresses();
  void ChargeDonnees();
  void FaitGlyphs();
  void CreeFicheDynamique();
  void FaitPolices();
  // Textes, the help document and Qt's own texts from Langue.
  void ChangeLangue();
  void FaitLangue();
  void AjustePolicesAuxTextes();
  void FaitFichierAide();

  // Parameter grid.
  void Initialise();
  void WhenCheck(QObject* sender);
  void DecocheAutres(QListWidget* liste);
  void Modifier();

  // Report area.
  void ChangeMemoValeurs(int mode);
  void Retourne();

  // Buttons.
  void AffichePresentation();
  void Enregistrer();
  void DemandeEnregistrementParametresEtValeurs();
  void Quitter();
  void SpeedButton9Click();
  void SpeedButton10Click();
  void Evaluer();
  void AfficheValeurs();
  void ComparaisonSystemes();
  void TableauEncheres();
  void Comparaison_old_new(int s);

  // The update check, once after the window is shown.
  void VerifieDate();

  // Replaces the text of Memo2 by the lines and puts the caret at the start.
  void EcritRapport(const std::vector<std::string>& lignes);

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  // Runs a handler; an exception ends it with a message box holding its text.
  void Protege(const std::function<void()>& gestionnaire);
  void LieBoutons();
  void RendFocusNeutre();
  void PlaceTitre();
  // systemeEvalue: the system whose new values are saved (0: none). False
  // when the user chose not to write over a cut file.
  bool EnregistreFichiers(int systemeEvalue);
  void RelitFichiers();
  void MontreChoix(int c, int j);
  // The data folder, made again when it could not be at start: a path never
  // falls back to the working directory.
  const std::string& Donnees();
  // The busy rule of the report buttons: while a report is open they only
  // say so.
  bool RefuseSiOccupe();
  std::unique_ptr<TSession> session_ = std::make_unique<TSession>();
  std::vector<std::function<void()>> abonnesParametres_;
  bool miseAJourEnCours_ = false;
  bool cadrePlace_ = false;
  QRect zone_;
  QSize ecranImpose_;
  std::unique_ptr<QTranslator> traductionQt_;  // Qt's own texts in the window's language
  std::unique_ptr<QStyle> styleChoix_;  // of the choosers; they let go of it in ~TForm1  // grid filled by code: its events are not the user's
};

}  // namespace korvalo
