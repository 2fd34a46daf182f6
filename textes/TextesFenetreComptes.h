#pragma once
// The texts of the analysis window's counts: the row of check boxes, the
// refused files and what a count's curve or column says, French and English
// side by side.

#include <string>

#include "Bilingue.h"

namespace korvalo {

enum class TC : int {
  Etiquette,        // before the check boxes
  BulleEtiquette,
  BulleCase,        // %1 stem, %2 source, %3 file
  BulleRemplace,    // added when the user's count takes a shipped one's place
  Aucun,            // no count found
  Refuse,           // %1 the refusal (file, line, reason)
  Dossier,          // the button opening the user's folder
  BulleDossier,     // %1 the folder
  Relire,
  BulleRelire,
  Perime,           // the counts ticked differ from the result's
  TropDeComptes,    // %1 the most at a time
  BullePointsCompte,  // %1 the count's name
  Perdantes,        // what an LTC count's hand value counts, in the deal diagram
  NB
};

std::string TexteComptes(TC id, Idiome langue);

}  // namespace korvalo
