// korvalo-donnes run as a process: exit statuses and messages of what the
// library tests cannot see (arguments, standard output).
#include <gtest/gtest.h>

#include <filesystem>

#include "OutilsTests.h"
#include "support/Processus.h"

namespace korvalo {
namespace {

using test::DossierTemporaire;

struct KorvaloDonnes : ::testing::Test {
  DossierTemporaire dossier;
  test::ResultatProcessus Lance(const std::vector<std::string>& arguments, const std::string& versSortie = "") {
    std::filesystem::create_directories(dossier.Fichier("captures"));
    return test::LanceProcessus(KORVALO_DONNES, arguments, {"HOME=" + dossier.Chemin().string(), "PATH=/usr/bin:/bin"},
                                dossier.Fichier("captures"), versSortie);
  }
};

// Numbers no command can honour are refused with the value named: exit 2 for
// arguments, 1 for files; nothing is written.
TEST_F(KorvaloDonnes, NombresImpossiblesRefuses) {
  const std::string sortie = dossier.Fichier("s.txt");
  const std::string cinq = test::PremieresLignes(test::LitOctets(test::Donnee("graine1.txt")), 5);
  struct Cas {
    const char* nom;
    std::vector<std::string> arguments;
    std::string contenu;  // of s.txt beforehand; empty: none
    int statut;
    std::string message;
  };
  const Cas cas[] = {
      {"--first at the last number", {"generate", "--first", "9223372036854775807", "--count", "2", "--seed", "1",
                                      "--output", sortie, "--threads", "1"},
       "", 2, "--first 9223372036854775807 with --count 2 goes past 9223372036854775807"},
      {"redeal --first at the last number", {"redeal", "--reference", sortie, "--pairs", "2", "--k", "2", "--seed",
                                             "1", "--first", "9223372036854775807", "--output", dossier.Fichier("p.txt")},
       "", 2, "--first 9223372036854775807 with --pairs 2 goes past"},
      {"--append with a count below the lines", {"generate", "--append", "--count", "3", "--seed", "1", "--output",
                                                 sortie, "--threads", "1"},
       cinq, 1, sortie + ": holds 5 lines, more than the 3 asked"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    std::filesystem::remove(sortie);
    if (!c.contenu.empty()) test::EcritOctets(sortie, c.contenu);
    const test::ResultatProcessus r = Lance(c.arguments);
    EXPECT_EQ(r.statut, c.statut) << r.erreur;
    EXPECT_NE(r.erreur.find(c.message), std::string::npos) << r.erreur;
    if (!c.contenu.empty()) EXPECT_EQ(test::LitOctets(sortie), c.contenu);
    else EXPECT_FALSE(std::filesystem::exists(sortie));
    EXPECT_FALSE(std::filesystem::exists(sortie + ".manifest"));
  }
}

#ifndef _WIN32  // /dev/full: Linux only
// A report that cannot be written is a failure with its reason, for every
// command that prints one.
TEST_F(KorvaloDonnes, SortieImpossibleEstUnEchec) {
  const std::string a = dossier.Fichier("a.txt");
  test::EcritOctets(a, test::PremieresLignes(test::LitOctets(test::Donnee("graine1.txt")), 4));
  const std::vector<std::vector<std::string>> commandes = {
      {"verify", a},
      {"merge", a, "--seed", "1", "--output", dossier.Fichier("m.txt")},
      {"import-pbn", test::Donnee("tournoi.pbn"), "--output", dossier.Fichier("i.txt"), "--threads", "1"},
  };
  for (const auto& arguments : commandes) {
    SCOPED_TRACE(arguments[0]);
    const test::ResultatProcessus r = Lance(arguments, "/dev/full");
    EXPECT_EQ(r.statut, 1) << r.erreur;
    EXPECT_NE(r.erreur.find("korvalo-donnes: cannot write the standard output (No space left on device)"),
              std::string::npos)
        << r.erreur;
  }
}
#endif

}  // namespace
}  // namespace korvalo
