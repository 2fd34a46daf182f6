#pragma once
// A deal drawn as bridge players read it: the four hands around the table
// with suit symbols, each hand's high-card points and its points under the
// chosen system, the 4 x 5 double-dummy table and the observation shown.

#include <QString>
#include <QWidget>

#include "LigneReference.h"
#include "Bilingue.h"
#include "Compte.h"
#include "Parametres.h"

namespace korvalo {

struct TDiagramme {
  TDonneReference Donne;
  int Numero = 0;              // line of the reference file
  int Hcp[5] = {};             // seat 1..4 (N E S W)
  int Points[5] = {};          // PHL of each seat under the system
  QString NomSysteme;
  QString Unite;               // what Points counts, when not the system's points (an LTC count's losers)
  QString Observation;         // points, prediction, tricks of the chosen observation
};

// High-card points (4 3 2 1) of a hand.
int PointsHonneursMain(const TMain& main);

// The diagram of deal `numero` valued with system 1..6 (parameters as given;
// the fixed systems ignore them).
TDiagramme FaitDiagramme(const TDonneReference& donne, int numero, int systeme, const TParametresSysteme& parametres);

// The same valued with a count: its PHL, or an LTC count's losers.
TDiagramme FaitDiagrammeCompte(const TDonneReference& donne, int numero, const TRegleCompte& compte);

// The cards of a holding, highest first, in the letters of `langue`
// ("AKT72", French "AR1072"; "—" for a void).
QString CartesEnTexte(std::uint16_t holding, Idiome langue);

class TDiagrammeDonne : public QWidget {
 public:
  explicit TDiagrammeDonne(QWidget* parent = nullptr);
  void Montre(const TDiagramme& diagramme);
  void Efface();
  // The captions in `langue`, the analysis window's.
  void FaitLangue(Idiome langue);
  bool Vide() const { return vide_; }
  const TDiagramme& Contenu() const { return d_; }
  QSize sizeHint() const override { return {520, 420}; }
  QSize minimumSizeHint() const override { return {420, 340}; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  TDiagramme d_;
  bool vide_ = true;
  Idiome langue_ = Idiome::Francais;
};

}  // namespace korvalo
