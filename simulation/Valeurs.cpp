/*
 * Thin wrappers that pass a front end's values of the six systems to the value-file routines, plus
 * adoption of a run's new values.
 */
#include "Valeurs.h"

namespace korvalo {

void AdopteNouvellesValeurs(TValeurs& valeurs, const TValeursSysteme& nouvelles, int systeme) {
  if (systeme >= 1 && systeme <= 6) valeurs[systeme] = nouvelles;
}

void EnregistrerValeursDesComptesDePoints(const std::string& chemin, char separateur, const TValeurs& valeurs) {
  EcritValeurs(chemin, valeurs, separateur);
}

void LireValeursDesComptesDePoints(const std::string& chemin, TValeurs& valeurs) {
  // Parses straight into valeurs, which is why a bad line leaves earlier values in place.
  AnalyseLignesValeurs(LitLignes(chemin, TAILLE_MAX_VALEURS), chemin, valeurs);
}

void RelireValeursDesComptesDePoints(const std::string& chemin, TValeurs& valeurs) { LitValeurs(chemin, valeurs); }

}  // namespace korvalo
