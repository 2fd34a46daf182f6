#include "Valeurs.h"

namespace korvalo {

TValeursSysteme ValeursSystemes[7];
TValeursSysteme NouvellesValeurs;
int SystemeEvalue = 0;

void AdopteNouvellesValeurs() {
  if (SystemeEvalue >= 1 && SystemeEvalue <= 6) ValeursSystemes[SystemeEvalue] = NouvellesValeurs;
}

void EnregistrerValeursDesComptesDePoints(const std::string& chemin, char separateur) {
  EcritValeurs(chemin, ValeursSystemes, separateur);
}

void LireValeursDesComptesDePoints(const std::string& chemin) {
  AnalyseLignesValeurs(LitLignes(chemin, TAILLE_MAX_VALEURS), chemin, ValeursSystemes);
}

void RelireValeursDesComptesDePoints(const std::string& chemin) { LitValeurs(chemin, ValeursSystemes); }

}  // namespace korvalo
