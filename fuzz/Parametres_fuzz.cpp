// The parameters-file reader on arbitrary bytes: it either refuses the file
// with a message naming a line, or yields records that are finite, within
// +-1000, and that a save reads back unchanged.

#include <cmath>
#include <cstdint>
#include <string>

#include "OutilsFuzz.h"
#include "FichierParametres.h"
#include "Parametres.h"

using namespace korvalo;
using korvalo::fuzz::CompteLignes;
using korvalo::fuzz::FichierDeTravail;
using korvalo::fuzz::VerifieErreur;

// Nothing to prepare: the working paths are built on the first input, through the function-local
// statics below.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  // Both paths are computed once per process, so every input overwrites the same two files.
  static const std::string chemin = FichierDeTravail("parametres.txt");
  static const std::string copie = FichierDeTravail("parametres-copie.txt");
  fuzz::EcritOctets(chemin, donnees, taille);
  TParametres ParametresSystemes;
  // Each record starts with the scale '?' and 77 in every slot, so any slot the reader leaves
  // untouched still holds a known value when checked.
  for (int s = 1; s <= NB_SYSTEMES_PARAMETRIQUES; ++s) {
    ParametresSystemes[s].Honneurs = '?';
    for (int k = 1; k <= NB_PARAMETRES; ++k) Emplacement(ParametresSystemes[s], k) = 77;
  }
  try {
    LireParametresDesComptesDePoints(chemin, ParametresSystemes);
  } catch (const ErreurFichier& e) {
    // A refusal must be an ErreurFichier that VerifieErreur accepts against this path and the
    // input's line count; the input then ends here.
    VerifieErreur(e, chemin, CompteLignes(donnees, taille));
    return 0;
  }

  // Keeps the records as first read, because the reread below overwrites ParametresSystemes in
  // place; index 0 stays unused as systems run from 1.
  TParametresSysteme lus[NB_SYSTEMES_PARAMETRIQUES + 1];
  for (int s = 1; s <= NB_SYSTEMES_PARAMETRIQUES; ++s) {
    lus[s] = ParametresSystemes[s];
    for (int k = 1; k <= NB_PARAMETRES; ++k) {
      const float v = Emplacement(lus[s], k);
      // isfinite rules out NaN and infinities, which a bare fabs comparison would let NaN slip
      // through.
      KORVALO_VERIFIE(std::isfinite(v) && std::fabs(v) <= 1000, "system " + std::to_string(s) + " slot " + std::to_string(k));
    }
  }

  // Saved with either separator, the records read back as they were.
  const char separateur = (taille > 0 && (donnees[0] & 1)) ? ',' : '.';
  // The separator comes from the low bit of byte 0, so both the ',' and '.' writers are exercised.
  EnregistrerParametresDesComptesDePoints(copie, separateur, ParametresSystemes);
  LireParametresDesComptesDePoints(copie, ParametresSystemes);
  for (int s = 1; s <= NB_SYSTEMES_PARAMETRIQUES; ++s) {
    const TParametresSysteme& p = ParametresSystemes[s];
    // The scale is compared only as 'M' or not 'M'; the slots below must match exactly under ==,
    // so the save must keep every digit needed.
    KORVALO_VERIFIE((p.Honneurs == 'M') == (lus[s].Honneurs == 'M'), "scale of system " + std::to_string(s));
    for (int k = 1; k <= NB_PARAMETRES; ++k)
      KORVALO_VERIFIE(Emplacement(p, k) == Emplacement(lus[s], k),
                      "system " + std::to_string(s) + " slot " + std::to_string(k) + ": " +
                          std::to_string(Emplacement(lus[s], k)) + " read back as " + std::to_string(Emplacement(p, k)));
  }
  return 0;
}
