#include "VariablesGlobales.h"

namespace korvalo {

void CalculeCouleurLongue(const tcarreword& donne, int p, int codes[5]) {
  const TMain& partenaire = donne[Partenaire[p]];
  const TMain& droit = donne[FlancDroit[p]];
  const TMain& gauche = donne[FlancGauche[p]];
  for (int i = 1; i <= 4; ++i) {
    // Partner first, then the right-hand then the left-hand opponent; written
    // without branches, as the three tests go either way at random.
    const int chezPartenaire = Longueur[partenaire[i] & TOUTES_CARTES] >= 4;
    const int aDroite = Longueur[droit[i] & TOUTES_CARTES] >= 4;
    const int aGauche = Longueur[gauche[i] & TOUTES_CARTES] >= 4;
    const int adverse = aDroite - (1 - aDroite) * aGauche;  // 1, -1 or 0
    codes[i] = chezPartenaire * 2 + (1 - chezPartenaire) * adverse;
  }
}

}  // namespace korvalo
