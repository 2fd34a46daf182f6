#pragma once
// The slice bar of the analysis window, above every view: one field per
// condition of a slice, the slice's normalised text (editable: a text typed
// there fills the fields), and the declarer rule. The library parses every
// slice, fields and text alike; a refused one is said with the library's
// message, naming the condition, and changes nothing.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <functional>
#include <optional>

#include "Tranche.h"

namespace korvalo {

class TBarreTranche : public QWidget {
 public:
  explicit TBarreTranche(QWidget* parent = nullptr);
  // Every text in `langue`, the window's, the refusal shown included.
  void FaitLangue(Idiome langue);

  // The slice and rule last accepted.
  const TFiltre& Filtre() const { return filtre_; }
  // A text or field was refused and not corrected since.
  bool Refusee() const { return erreur_.has_value(); }
  // Puts `texte` in the text field and applies it, as Enter does; false
  // when the library refuses it.
  bool Applique(const QString& texte);

  // Called when the accepted slice or rule changes.
  std::function<void(const TFiltre&)> SurChangement;

  QLabel *EtiquetteTranche, *EtiquetteDeclarant;
  QLineEdit* Texte;  // the normalised slice, editable
  QComboBox* Declarant;  // fixed, best, natural
  // The conditions, in the library's order: hcp, split, shape, fit, strain,
  // majorfit, controls.
  QLabel *EtiquetteHcp, *EtiquetteEcart, *EtiquetteForme, *EtiquetteFit, *EtiquetteDenomination,
      *EtiquetteFitMajeur, *EtiquetteControles;
  QLineEdit *Hcp, *Ecart, *Fit, *Controles;  // ranges as the text writes them: A..B, A.., ..B, A
  QComboBox *Forme, *Denomination, *FitMajeur;  // index 0: no condition
  QLabel* Erreur;  // the refusal; hidden when there is none

 private:
  Idiome langue_ = Idiome::Francais;
  // The slice the fields describe, as text.
  QString TexteDesChamps() const;
  // Parses `texte`: accepted, it becomes the slice (fields and text
  // rewritten, SurChangement called when it differs); refused, it is said.
  bool Accepte(const QString& texte);
  void MontreTranche();
  void MontreErreur();
  void ChangeRegle();

  TFiltre filtre_;
  std::optional<TErreurTranche> erreur_;  // kept to be said again in the other language
};

}  // namespace korvalo
