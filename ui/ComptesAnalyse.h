#pragma once
// The counts of the analysis window: a check box for each count found (the
// shipped ones, then the data folder's Comptes/), every refused file shown
// with its reason, and how the views name and colour a system or a count,
// the same in every view.

#include <QCheckBox>
#include <QColor>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <QString>
#include <QTableWidgetItem>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

#include "FichierCompte.h"
#include "ModeleEnregistrements.h"
#include "TravailAnalyse.h"

class QHBoxLayout;

namespace korvalo {

// The colour of a count: one of eight hues none of the six systems has,
// then the same hues again.
QColor CouleurCompte(int teinte);

// A system or a count of a result, by its letter or code, as the views show
// it: colour, short name (a system's abbreviation, a count's name in
// `langue`) and full name. `r` may be null (systems only).
QColor CouleurColonne(char lettre, const TResultatAnalyse* r);
QString NomCourtColonne(char lettre, const TResultatAnalyse* r, Idiome langue);
std::string NomColonne(char lettre, const TResultatAnalyse* r, Idiome langue);
// Its short name in its colour, its column number (NumeroColonne) in Qt::UserRole.
QTableWidgetItem* ItemColonne(char lettre, const TResultatAnalyse* r, Idiome langue);
// The cells of a record table's system columns for the counts of `r` (their
// stems in the records): named and coloured as ItemColonne.
ItemParticulier ItemsComptes(std::shared_ptr<const TResultatAnalyse> r, Idiome langue);
// The counts of `r` that have observations of variant k (an LTC count has
// none at no-trump), by their codes.
std::string CodesComptes(const TResultatAnalyse& r, int k);

// The row of check boxes above the views.
class TListeComptes : public QWidget {
 public:
  explicit TListeComptes(QWidget* parent = nullptr);
  // Reads the counts again (shipped folder, the user's Comptes/ folder,
  // either may be empty); the boxes of the stems ticked stay ticked.
  void Lit(const std::string& dossierLivre, const std::string& dossierUtilisateur);
  void FaitLangue(Idiome langue);

  // The counts ticked, in the library's order, each with its colour.
  std::vector<TCompteAnalyse> Choisis() const;
  std::vector<std::string> ClesChoisies() const;
  // Ticks exactly these stems (those found); SurChangement is not called.
  void Choisit(const std::vector<std::string>& cles);
  const TBibliothequeComptes& Bibliotheque() const { return bibliotheque_; }
  // The check box of a stem; null when no such count was found.
  QCheckBox* Case(const std::string& cle) const;

  // Called when a box is ticked or unticked.
  std::function<void()> SurChangement;

  QLabel* Titre;
  QLabel* Refus;  // the refused files with their reasons; hidden when none
  QToolButton *BoutonDossier, *BoutonRelire;

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void AjusteHauteur();
  QScrollArea* defile_ = nullptr;
  void Construit(const std::vector<std::string>& coches);
  void Limite();
  Idiome langue_ = Idiome::Francais;
  std::string dossierLivre_, dossierUtilisateur_;
  TBibliothequeComptes bibliotheque_;
  std::vector<QCheckBox*> cases_;  // one per count of bibliotheque_, in its order
  QHBoxLayout* lignes_ = nullptr;
  QLabel* aucun_ = nullptr;
};

// The file of the data folder that keeps the counts ticked.
inline constexpr const char* NOM_FICHIER_COMPTES_CHOISIS = "ComptesAnalyse.txt";
// The check boxes of a view's curves for the counts of the result shown, one
// a count in its colour; ticked when they appear, kept while the result
// holds the same counts.
class TCasesComptes : public QScrollArea {
 public:
  // Scrolls sideways when narrower than its boxes, so that no view gets wider.
  TCasesComptes(QWidget* parent, const QString& nom);
  void Montre(const TResultatAnalyse* r, Idiome langue);
  // The codes of the counts ticked ('a' + i), in the result's order.
  std::string Codes() const;
  QCheckBox* Case(const std::string& cle) const;
  std::function<void()> SurChangement;
  // All its boxes when there is room; less (scrolling) when there is not.
  QSize sizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void AjusteHauteur();
  std::vector<std::string> cles_;
  std::vector<QCheckBox*> cases_;
};

// The stems kept in the data folder between sessions (one a line), and
// writing them (QSaveFile); a missing or unreadable file gives none.
std::vector<std::string> LitComptesChoisis(const QString& chemin);
bool EcritComptesChoisis(const QString& chemin, const std::vector<std::string>& cles);

}  // namespace korvalo
