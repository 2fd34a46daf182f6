// The count-file reader on arbitrary bytes: it either refuses the file with
// a line inside the file and a message in both languages, or yields a count
// whose values lie in their ranges and that a save reads back unchanged.

#include <cmath>
#include <cstdint>
#include <string>

#include "FichierCompte.h"
#include "OutilsFuzz.h"
#include "Textes.h"

using namespace korvalo;
using korvalo::fuzz::CompteLignes;
using korvalo::fuzz::FichierDeTravail;

// Writes the input bytes to a fixed work file and reads them as a count; returns 0 on every path,
// so only the KORVALO_VERIFIE checks can report a problem.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  // Static, so both paths are built once and every input overwrites the same two files.
  static const std::string chemin = FichierDeTravail("essai.compte");
  static const std::string copie = FichierDeTravail("copie.compte");
  fuzz::EcritOctets(chemin, donnees, taille);
  TCompte c;
  TRefusCompte r;
  // On refusal, r must name this very path and a line between 0 and the number of lines
  // CompteLignes finds in the bytes, and the French and English messages must both begin with the
  // path.
  if (!LitCompte(chemin, c, r)) {
    KORVALO_VERIFIE(r.Chemin == chemin, "refusal names another file: " + r.Chemin);
    KORVALO_VERIFIE(r.Ligne >= 0 && r.Ligne <= CompteLignes(donnees, taille), "line " + std::to_string(r.Ligne));
    for (const Idiome langue : {Idiome::Francais, Idiome::Anglais}) {
      const std::string m = MessageRefusCompte(r, langue);
      KORVALO_VERIFIE(m.rfind(chemin, 0) == 0, "message without the file: " + m);
    }
    return 0;
  }
  // An accepted count must have both names, honour points within 0..1000 and all 25 slots finite
  // within -10..10.
  KORVALO_VERIFIE(!c.Nom.empty() && !c.Name.empty(), "a count without its names");
  for (int i = 0; i < NB_HONNEURS_COMPTE; ++i)
    KORVALO_VERIFIE(c.Regle.Points[i] >= 0 && c.Regle.Points[i] <= 1000, "honour " + std::to_string(i));
  for (int k = 1; k <= NB_PARAMETRES; ++k) {
    const float v = Emplacement(c.Regle.Parametres, k);
    KORVALO_VERIFIE(std::isfinite(v) && std::fabs(v) <= 10, "slot " + std::to_string(k));
  }
  // Round trip: the saved copy must read back without refusal and compare equal field by field,
  // the float slots exactly.
  EcritCompte(copie, c);
  TCompte relu;
  KORVALO_VERIFIE(LitCompte(copie, relu, r), "its own save refused: " + MessageRefusCompte(r, Idiome::Anglais));
  KORVALO_VERIFIE(relu.Nom == c.Nom && relu.Name == c.Name && relu.Source == c.Source, "names read back");
  KORVALO_VERIFIE(relu.Regle.Sorte == c.Regle.Sorte && relu.Regle.PointsPropres == c.Regle.PointsPropres, "kind read back");
  for (int i = 0; i < NB_HONNEURS_COMPTE; ++i)
    KORVALO_VERIFIE(relu.Regle.Points[i] == c.Regle.Points[i], "honour " + std::to_string(i) + " read back");
  for (int k = 1; k <= NB_PARAMETRES; ++k)
    KORVALO_VERIFIE(Emplacement(relu.Regle.Parametres, k) == Emplacement(c.Regle.Parametres, k),
                    "slot " + std::to_string(k) + " read back");
  return 0;
}
