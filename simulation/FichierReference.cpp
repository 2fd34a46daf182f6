#include "LectureReference.h"
#include "Simulation.h"

namespace korvalo {

namespace {

int Lit(const std::string& chemin, int N, bool exige, TLignesReference& lues) {
  lues.Chemin = chemin;
  return LitReference(chemin, N, exige, lues.Texte, lues.Lignes);
}

}  // namespace

void LitLignesReference(const std::string& chemin, int N, TLignesReference& lues) { Lit(chemin, N, true, lues); }

int LitLignesReferenceAuPlus(const std::string& chemin, int Nmax, TLignesReference& lues) {
  return Lit(chemin, Nmax, false, lues);
}

}  // namespace korvalo
