/*
 * Reads reference deal lines and keeps the path in lues for later messages. LitLignesReference
 * demands N deals; LitLignesReferenceAuPlus reads at most Nmax and returns LitReference's result.
 */
#include "LectureReference.h"
#include "Simulation.h"

namespace korvalo {

namespace {

int Lit(const std::string& chemin, int N, bool exige, TLignesReference& lues, Idiome langue) {
  lues.Chemin = chemin;
  return LitReference(chemin, N, exige, lues.Texte, lues.Lignes, langue);
}

}  // namespace

void LitLignesReference(const std::string& chemin, int N, TLignesReference& lues, Idiome langue) {
  Lit(chemin, N, true, lues, langue);
}

int LitLignesReferenceAuPlus(const std::string& chemin, int Nmax, TLignesReference& lues, Idiome langue) {
  return Lit(chemin, Nmax, false, lues, langue);
}

}  // namespace korvalo
