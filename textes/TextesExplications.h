#pragma once
// The texts that explain the analysis window: the variant names of every
// view, the tooltips of the columns, axes and bars its own records do not
// describe, the "How to read this view" panels, and the window's few words
// about its state. English and French side by side.

#include <string>

#include "Bilingue.h"

namespace korvalo {

enum class TX : int {
  Variante1,  // the names of the variants 1..6, the same in every view
  Variante2,
  Variante3,
  Variante4,
  Variante5,
  Variante6,
  CommentLire,          // title of the folded panel
  LireClassement,
  LireCourbes,
  LireSeuils,
  LireDonnes,
  LireReussites,
  LireAjustement,
  Aide,                 // the Help button
  AideAbsente,          // %1 the file looked for
  Details,              // the identity's expander
  AnnuleAvecPrecedent,  // cancelled, the results of the previous run stay
  Precedent,            // the mark of the previous run's results
  Termine,              // the progress bar at the end
  Applique,             // %1 system, %2 values changed
  BulleGraphiqueRmse,   // axes of the RMSE chart
  BulleBarre,           // %1 system, %2 RMSE, %3 low, %4 high
  BulleGraphiqueMoyennes,
  BulleGraphiquePart,
  BulleGraphiqueSeuils,
  BulleSeuil,           // %1 system, %2 X, %3 value, %4 unit
  Jamais,               // the x = 51 label
  LectureDonne,
  LectureCamp,
  LecturePoints,
  LecturePrevision,
  LectureLevees,
  LectureErreur,
  TailleExport,         // the size dialog of the chart exports
  Largeur,
  Hauteur,
  NomClassement,        // default export names
  NomCourbes,
  NomSeuils,
  NomDonnes,
  NomReussites,
  NB
};

// The text in `langue`.
std::string TexteExplication(TX id, Idiome langue);

}  // namespace korvalo
