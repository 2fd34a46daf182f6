/*
 * Writes and reads the parameters file as NB_LIGNES_PARAMETRES lines: for systems 1 to
 * NB_SYSTEMES_PARAMETRIQUES, a scale line and then NB_PARAMETRES values taken through Emplacement.
 * LitParametres loads every line first and refuses any non-empty text past the last expected line.
 * Only then does it fill the records in order, so a bad line leaves the earlier records already
 * changed. The front-end wrappers add only the removal of an orphan temporary before reading.
 */
#include "FichierParametres.h"

namespace korvalo {

namespace {

// No slot's domain comes near this; beyond it the conversions to whole points would overflow.
constexpr double LIMITE_PARAMETRE = 1000;

}  // namespace

std::vector<std::string> LignesParametres(const TParametres& parametres, char separateur) {
  std::vector<std::string> lignes;
  lignes.reserve(NB_LIGNES_PARAMETRES);
  for (int s = 1; s <= NB_SYSTEMES_PARAMETRIQUES; ++s) {
    const TParametresSysteme& p = parametres[s];
    // Any scale other than 'M' is written "Z".
    lignes.emplace_back(p.Honneurs == 'M' ? "M" : "Z");
    for (int k = 1; k <= NB_PARAMETRES; ++k) lignes.push_back(EcritReel(Emplacement(p, k), separateur));
  }
  return lignes;
}

bool MemesParametres(const TParametresSysteme& a, const TParametresSysteme& b) {
  // Only "is it M" is compared, so two non-M scales match. The values are compared as floats, so
  // -0 equals 0.
  if ((a.Honneurs == 'M') != (b.Honneurs == 'M')) return false;
  for (int k = 1; k <= NB_PARAMETRES; ++k)
    if (Emplacement(a, k) != Emplacement(b, k)) return false;
  return true;
}

void EcritParametres(const std::string& chemin, const TParametres& parametres, char separateur) {
  EcritFichierAtomique(chemin, LignesParametres(parametres, separateur));
}

bool LitParametres(const std::string& chemin, TParametres& parametres) {
  const TLignesLues lues = LitLignesFichier(chemin, TAILLE_MAX_PARAMETRES);
  const std::vector<std::string>& lignes = lues.lignes;
  // Something other than a parameters file (or two files run together) is
  // refused before any record changes.
  for (std::size_t i = NB_LIGNES_PARAMETRES; i < lignes.size(); ++i)
    if (!lignes[i].empty())
      throw ErreurFichier(ErreurFichier::Genre::LigneInvalide, chemin, static_cast<long>(i) + 1,
                          ExtraitLigne(lignes[i]),
                          "text after the last of the " + std::to_string(NB_LIGNES_PARAMETRES) + " lines",
                          DefautLigne::TexteEnTrop);

  std::size_t i = 0;
  for (int s = 1; s <= NB_SYSTEMES_PARAMETRIQUES; ++s) {
    TParametresSysteme& p = parametres[s];
    if (i >= lignes.size())
      throw ErreurFichier(ErreurFichier::Genre::FinPrematuree, chemin, static_cast<long>(i) + 1, "",
                          "the file ends before this line (" + std::to_string(lignes.size()) + " lines)");
    // The whole line: a stray mark or byte must not switch the scale.
    if (lignes[i] != "M" && lignes[i] != "Z")
      throw ErreurFichier(ErreurFichier::Genre::EchelleInvalide, chemin, static_cast<long>(i) + 1,
                          ExtraitLigne(lignes[i]), "an honour scale must be M or Z");
    // The line is exactly "M" or "Z" here, so its first character is the scale.
    p.Honneurs = lignes[i][0];
    ++i;
    // i moves with k, so after system s it stands at s × 26.
    for (int k = 1; k <= NB_PARAMETRES; ++k, ++i)
      Emplacement(p, k) = static_cast<float>(LitReelDeLigne(lignes, i, chemin, LIMITE_PARAMETRE));
  }
  // True when the last line had no line end; the reading wrapper below drops this result.
  return lues.derniereSansFin;
}

void EnregistrerParametresDesComptesDePoints(const std::string& chemin, char separateur, const TParametres& parametres) {
  // Only reorders the arguments for EcritParametres.
  EcritParametres(chemin, parametres, separateur);
}

void LireParametresDesComptesDePoints(const std::string& chemin, TParametres& parametres) {
  // Clears a temporary left by a killed save before the file is read.
  SupprimeTemporaireOrphelin(chemin);
  LitParametres(chemin, parametres);
}

}  // namespace korvalo
