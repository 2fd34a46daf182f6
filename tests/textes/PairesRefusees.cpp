// Compiled by ctest, never linked: each CAS other than 0 is a pair written
// wrongly and must not compile; CAS 0, written rightly, shows that the others
// fail for their own fault.
#include "Bilingue.h"

namespace korvalo {

const char* Paire() {
#if CAS == 0
  return Traduit({.francais = "Retour", .anglais = "Return"}, Idiome::Francais);
#elif CAS == 1  // in the other order
  return Traduit({.anglais = "Return", .francais = "Retour"}, Idiome::Francais);
#elif CAS == 2  // a language missing
  return Traduit({.francais = "Retour"}, Idiome::Francais);
#elif CAS == 3  // without the names
  return Traduit({"Retour", "Return"}, Idiome::Francais);
#endif
}

}  // namespace korvalo
