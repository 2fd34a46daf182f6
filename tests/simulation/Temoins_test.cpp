// Golden files: the reports and the values file of runs on 3,000 seeded random
// deals under the default parameters. Any change of a line is a functional
// change; regenerate with KORVALO_REGENERE_GOLDEN=1 once it is understood.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "support/DossierTemporaire.h"
#include "FichierTexte.h"
#include "support/Donnes.h"
#include "Parametres.h"
#include "Rapports.h"
#include "Simulation.h"
#include "support/Session.h"
#include "Textes.h"

namespace korvalo {
namespace {

namespace fs = std::filesystem;
using test::DossierTemporaire;

// Built from KORVALO_SOURCE_DIR, so regeneration writes into the source tree.
const fs::path DOSSIER_GOLDEN = fs::path(KORVALO_SOURCE_DIR) / "tests" / "simulation" / "golden";

// Every line gets a trailing "\n", so a missing or extra last line shows up as a difference.
std::string Texte(const std::vector<std::string>& lignes) {
  std::string t;
  for (const std::string& l : lignes) t += l + "\n";
  return t;
}

void Compare(const std::string& nom, const std::string& obtenu) {
  const fs::path chemin = DOSSIER_GOLDEN / nom;
  // Only the exact value "1" regenerates: the file is written and the check is skipped, so the
  // test passes.
  if (const char* r = std::getenv("KORVALO_REGENERE_GOLDEN"); r != nullptr && std::string(r) == "1") {
    fs::create_directories(DOSSIER_GOLDEN);
    test::EcritOctets(chemin.string(), obtenu);
    return;
  }
  ASSERT_TRUE(fs::exists(chemin)) << chemin;
  const std::string attendu = test::LitOctets(chemin.string());
  if (attendu == obtenu) return;
  // Show the first line that differs rather than two whole files.
  std::size_t ligne = 1, i = 0;
  while (i < attendu.size() && i < obtenu.size() && attendu[i] == obtenu[i]) ligne += attendu[i++] == '\n';
  // Counts the newlines before the first differing byte; when one text is a prefix of the other,
  // this is the line where the shorter one ends.
  ADD_FAILURE() << nom << " differs from line " << ligne;
}

// Provides the session passed to EvalueSysteme below.
struct Temoins : ::testing::Test, protected test::SessionDeTest {};

// The order matters. The first pass evaluates 3000 deals and adopts each result, so all six
// systems are filled before ComparaisonSystemes. The second pass evaluates 2000 deals without
// adopting, so each Comparaison_old_new sets the adopted values against the fresh
// NouvellesValeurs.
TEST_F(Temoins, RapportsEtFichierDesValeurs) {
  ParametresParDefaut(ParametresSystemes);
  DossierTemporaire dossier;
  const std::string chemin = dossier.Fichier("FichierReference.txt");
  // A fixed seed keeps the 3000 deals, and so every golden file, the same from run to run.
  std::mt19937_64 g(424242);
  std::string texte;
  for (int i = 0; i < 3000; ++i) texte += FormateLigneReference(test::DonneReferenceAleatoire(g)) + "\r\n";
  test::EcritOctets(chemin, texte);

  for (int s = 1; s <= 6; ++s) {
    EvalueSysteme(session, s, 3000, chemin, Idiome::Francais);
    AdopteNouvellesValeurs(ValeursSystemes, NouvellesValeurs, SystemeEvalue);
    Compare("AfficheValeurs_" + std::to_string(s) + ".txt", Texte(AfficheValeurs(ValeursSystemes[s], s, Idiome::Francais)));
  }
  Compare("ComparaisonSystemes_fr.txt", Texte(ComparaisonSystemes(ValeursSystemes, Idiome::Francais)));
  for (int s = 1; s <= 6; ++s) {
    std::vector<std::string> progression;
    // Each call of the callback replaces progression, so only the last lines reported are kept.
    EvalueSysteme(session, s, 2000, chemin, Idiome::Francais, [&](int, const std::vector<std::string>& l) { progression = l; });
    Compare("Comparaison_old_new_" + std::to_string(s) + ".txt", Texte(Comparaison_old_new(ValeursSystemes[s], NouvellesValeurs, s, Idiome::Francais)));
    if (s == 4) Compare("Progression_4.txt", Texte(progression));
  }
  // Written with ',' as separator, so the golden file also fixes that decimal form.
  EnregistrerValeursDesComptesDePoints(dossier.Fichier("valeurs.txt"), ',', ValeursSystemes);
  Compare("ValeursDesComptesDePoints.txt", test::LitOctets(dossier.Fichier("valeurs.txt")));

  Compare("ComparaisonSystemes_en.txt", Texte(ComparaisonSystemes(ValeursSystemes, Idiome::Anglais)));
  Compare("AfficheValeurs_3_en.txt", Texte(AfficheValeurs(ValeursSystemes[3], 3, Idiome::Anglais)));
}

}  // namespace
}  // namespace korvalo
