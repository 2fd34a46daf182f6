#pragma once
// The tooltips of the choosers of the analysis views (variant, systems,
// question, ...): what each choice changes in the view. English and French
// side by side.

#include <string>

#include "Bilingue.h"

namespace korvalo {

enum class TB : int {
  Variante,       // every view's variant chooser
  CaseSysteme,    // a system's check box
  AuMoins,        // tricks by points: n
  SystemeDonnes,  // deals: the system whose errors are listed
  Personnel,      // fit: the system fitted
  Objectif,       // fit: what it makes best
  Question,       // thresholds: the two contracts
  Vulnerabilite,  // thresholds
  Unite,          // thresholds: IMPs or total points
  ParHcp,         // make rates: the curve by the side's HCP
  NB
};

std::string TexteBulle(TB id, Idiome langue);

}  // namespace korvalo
