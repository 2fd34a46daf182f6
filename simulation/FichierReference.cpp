#include "LectureReference.h"
#include "Simulation.h"

namespace korvalo {

std::string TexteReference;
std::vector<std::string_view> LignesReference;
std::string CheminReferenceCourant;

namespace {

int Lit(const std::string& chemin, int N, bool exige) {
  CheminReferenceCourant = chemin;
  return LitReference(chemin, N, exige, TexteReference, LignesReference);
}

}  // namespace

void LitLignesReference(const std::string& chemin, int N) { Lit(chemin, N, true); }

int LitLignesReferenceAuPlus(const std::string& chemin, int Nmax) { return Lit(chemin, Nmax, false); }

}  // namespace korvalo
