#pragma once
// Scoring a deal with a count: the observations CompteDonne records for a
// system, the points the count's.

#include "Compte.h"
#include "Simulation.h"

namespace korvalo {

struct TObservationsCompte {
  // As a system's, but PHo1 and PHo3 in hundredths (the hands' honour points).
  TObservationsDonne Donne;
  int PointsSansAtout = 0;  // variant 1: PointsPaireCompte of the two hands
  bool SansAtout = true;    // false for the Losing Trick Count: no NT observation
};

// The observations of one parsed deal under a count, in CompteDonne's order.
// An LTC fit gives each hand 12 less its losers, so that S = 24 less the
// fit side's losers.
void ObservationsCompte(const TDonneReference& donne, const TRegleCompte& regle, TObservationsCompte& o);

}  // namespace korvalo
