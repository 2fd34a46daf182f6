// The language while an analysis pass runs on another thread: the window's
// flag buttons change its language at any moment, and a pass already started
// keeps the language it was handed. The test command runs this under
// ThreadSanitizer: a pass reading a language that the window's thread writes
// is a data race it reports.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "Bilingue.h"
#include "Encheres.h"
#include "FormatsAnalyse.h"
#include "Observations.h"
#include "Parametres.h"
#include "Precision.h"
#include "Textes.h"
#include "TextesAnalyse.h"
#include "support/DossierTemporaire.h"

namespace korvalo {
namespace {

using test::DossierTemporaire;
using test::EcritOctets;

TOptionsPasse Options() {
  TOptionsPasse o;
  o.Lettres = "FZ";
  ParametresParDefaut(o.Parametres);
  return o;
}

// What a pass in `langue` says: the scoreboard of the good file, then the
// message of the file whose last line is wrong.
std::vector<std::string> CeQueDitUnePasse(const std::string& bon, const std::string& mauvais, const TOptionsPasse& o,
                                          Idiome langue) {
  const TPasseReference passe = PasseReference(bon, o, langue);
  std::vector<std::string> dit = PrecisionTexte(passe.Identite, CalculePrecision(passe.Observations, passe.Lettres),
                                                langue);
  try {
    PasseReference(mauvais, o, langue);
    dit.push_back("(no error)");
  } catch (const ErreurEvaluation& e) {
    dit.push_back(e.what());
  }
  return dit;
}

TEST(LangueEtFils, UnePasseGardeSaLangueQuandLaFenetreEnChange) {
  DossierTemporaire dossier;
  const std::string bon = dossier.Fichier("bon.txt"), mauvais = dossier.Fichier("mauvais.txt");
  const char* source = std::getenv("KORVALO_SOURCE_DIR");
  std::ifstream livre(std::string(source ? source : KORVALO_SOURCE_DIR) + "/data/FichierReference.txt",
                      std::ios::binary);
  std::string texte, ligne;
  for (int i = 0; i < 200 && std::getline(livre, ligne); ++i) texte += ligne + "\n";
  EcritOctets(bon, texte);
  EcritOctets(mauvais, texte + "1 2 x\r\n");
  const TOptionsPasse o = Options();

  // Alone, one pass in each language.
  const std::vector<std::string> attendus[2] = {CeQueDitUnePasse(bon, mauvais, o, Idiome::Francais),
                                                CeQueDitUnePasse(bon, mauvais, o, Idiome::Anglais)};
  ASSERT_NE(attendus[0], attendus[1]);
  EXPECT_NE(attendus[1].back().find(", line 201, field 3 (holding of seat 1, suit 3): "), std::string::npos)
      << attendus[1].back();

  // Each pass thread says everything in the language it started with, while
  // the window's thread flips its own language and writes its texts.
  std::atomic<int> finis{0};
  std::vector<std::string> dits[2];
  std::vector<std::thread> fils;
  for (const Idiome langue : {Idiome::Francais, Idiome::Anglais})
    fils.emplace_back([&, langue] {
      std::vector<std::string>& dit = dits[static_cast<int>(langue)];
      for (int passe = 0; passe < 6; ++passe) {
        dit = CeQueDitUnePasse(bon, mauvais, o, langue);
        if (dit != attendus[static_cast<int>(langue)]) break;
      }
      ++finis;
    });
  Idiome fenetre = Idiome::Francais;
  std::size_t lus = 0;
  for (int changements = 0; finis < 2 || changements < 2000; ++changements) {
    fenetre = fenetre == Idiome::Anglais ? Idiome::Francais : Idiome::Anglais;
    const TTextes& textes = TextesDe(fenetre);
    lus += std::string(textes.Titre).size() + TableauEncheres(fenetre).size() +
           std::string(TexteDAnalyse(TexteAnalyse::TitrePrecision, fenetre)).size();
  }
  for (std::thread& f : fils) f.join();
  EXPECT_GT(lus, 0u);
  EXPECT_EQ(dits[0], attendus[0]);
  EXPECT_EQ(dits[1], attendus[1]);
}

}  // namespace
}  // namespace korvalo
