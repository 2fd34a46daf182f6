#include "LectureReference.h"
#include "Simulation.h"

namespace korvalo {

std::string TexteReference;
std::vector<std::string_view> LignesReference;
std::string CheminReferenceCourant;

namespace {

int Lit(const std::string& chemin, int N, bool exige, Idiome langue) {
  CheminReferenceCourant = chemin;
  return LitReference(chemin, N, exige, TexteReference, LignesReference, langue);
}

}  // namespace

void LitLignesReference(const std::string& chemin, int N, Idiome langue) { Lit(chemin, N, true, langue); }

int LitLignesReferenceAuPlus(const std::string& chemin, int Nmax, Idiome langue) {
  return Lit(chemin, Nmax, false, langue);
}

}  // namespace korvalo
