/*
 * Runs one evaluation: reads the reference lines once, zeroes the session tallies, scores every
 * deal into them, then derives the new values and records which system ran.
 */
#include "Simulation.h"

#include <stdexcept>

namespace korvalo {

void EvalueSysteme(TSession& session, int systeme, int N, const std::string& cheminReference, Idiome langue,
                   const ProgressionEvaluation& progression) {
  const char lettre = LettreSysteme(systeme);
  // Bad input throws here, before anything is read or the tallies are cleared.
  if (lettre == '\0' || N < 1 || N > NB_DONNES_MAX)
    throw std::invalid_argument("EvalueSysteme: system or deal count out of range");
  TLignesReference lues;
  LitLignesReference(cheminReference, N, lues, langue);
  const TParametresSysteme& parametres = ParametresDe(session.ParametresSystemes, lettre);
  RemetAZero(session.Cumuls);
  for (int d = 1; d <= N; ++d) {
    EvalueDonne(lues, d, lettre, parametres, session.Cumuls, langue);
    // With N = 2500, progress is reported at deals 2, 1000 and 2000.
    if (progression && (d == 2 || d % 1000 == 0)) progression(d, AfficheProgression(session.Cumuls, lettre, d, N));
  }
  // Nothing below can fail: the new values change only once the whole run went through.
  CalculeValeurs(session.Cumuls, N, session.NouvellesValeurs);
  session.SystemeEvalue = systeme;
}

}  // namespace korvalo
