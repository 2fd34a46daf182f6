// The values file against damaged or foreign files: each case shows the
// message, or what is read when the file is accepted.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/DossierTemporaire.h"
#include "LignesFichier.h"
#include "Messages.h"
#include "FichierParametres.h"
#include "Parametres.h"
#include "Textes.h"
#include "Valeurs.h"
#include "support/Session.h"

namespace korvalo {
namespace {

using test::DossierTemporaire;
using test::EcritOctets;
using test::Avec;
using test::AvecChemin;
using test::BOM;
using test::Joint;
using test::Premieres;

// Line numbers (1-based) of a few values, from the file layout.
long LigneNbDonnes(int s) { return 5371L * (s - 1) + 1; }
// After a system's count line, each k takes a block of 895 lines, and the mean for t sits 1 + 2t
// lines into it. LigneMoyenne(2, 1, 9) = 5372 + 1 + 0 + 18 = 5391, the line Base sets to 24.375.
long LigneMoyenne(int s, int k, int t) { return LigneNbDonnes(s) + 1 + 895L * (k - 1) + 2 * t; }
// Percentages start 28 lines into the k block, with 17 lines per points value S and one line per t
// from 0. LignePourcentage(1, 3, 20, 8) = 1 + 1 + 1790 + 28 + 340 + 8 = 2168.
long LignePourcentage(int s, int k, int S, int t) { return LigneNbDonnes(s) + 1 + 895L * (k - 1) + 28 + 17 * S + t; }
// The observation count is the seventeenth line of the S group, after its percentages. For (6, 6,
// 50) this gives 26856 + 1 + 4475 + 28 + 850 + 16 = 32226, the line the short-file case expects as
// the last.
long LigneNbObservations(int s, int k, int S) { return LignePourcentage(s, k, S, 0) + 16; }

// Only system 2 evaluated, as after one saved run.
std::vector<std::string> Base() {
  // Every line "0" parses, so the base is a complete file that is accepted. Indices are the
  // 1-based line numbers less one.
  std::vector<std::string> l(NB_LIGNES_VALEURS, "0");
  l[LigneNbDonnes(2) - 1] = "1000";
  l[LigneMoyenne(2, 1, 9) - 1] = "24.375";
  l[LigneNbObservations(2, 1, 24) - 1] = "412";
  return l;
}

// One damaged file and its expected outcome. An empty message means the read must succeed.
struct Cas {
  const char* nom;
  std::string octets;
  // Refused: what() with {F} for the path. Accepted: empty, and one value checked.
  std::string message;
  // Cases that rewrite line m override this default, so an accepted file is checked for the value
  // it actually carries.
  float moyenne = 24.375f;  // Moyenne(2, 1, 9) read
};


// All cases share one file path and one session. Each case writes its bytes, clears the values and
// reads, then checks either the three Base values or the exact message.
TEST(ValeursMalformees, ChaqueFichierAbimeEstAccepteOuRefuseAvecSonMessage) {
  test::SessionDeTest s;
  TValeurs& ValeursSystemes = s.ValeursSystemes;
  const long m = LigneMoyenne(2, 1, 9);
  const std::string ligneM = std::to_string(m);
  const std::vector<Cas> cas = {
      {"UTF-8 BOM", BOM + Joint(Base()), ""},
      {"LF line ends", Joint(Base(), "\n"), ""},
      {"no final line end", Joint(Base(), "\r\n", false), ""},
      {"BOM, LF and no final line end", BOM + Joint(Base(), "\n", false), ""},
      {"comma separator", Joint(Avec(Base(), m, "24,375")), ""},
      {"negative mean", Joint(Avec(Base(), m, "-0.5")), "", -0.5f},
      {"magnitude 1,000,000", Joint(Avec(Base(), m, "-1000000")), "", -1000000},
      {"exponent", Joint(Avec(Base(), m, "1e6")), "", 1000000},
      {"smallest float", Joint(Avec(Base(), m, "0.00001")), "", 0.00001f},
      {"lines after the last value", Joint(Base()) + "more\r\n", ""},

      {"NUL byte", Joint(Avec(Base(), 100, std::string("0\0", 2))), "{F}, line 100: NUL byte in the line (found \"0\")"},
      {"line over 4096 characters", Joint(Avec(Base(), 5000, std::string(4097, '1'))),
       "{F}, line 5000: line longer than 4096 characters (found \"" + std::string(40, '1') + "...\")"},
      {"CR-only line ends", Joint(Base(), "\r"), "{F}, line 1: line ended by CR alone (found \"0\")"},
      {"nan", Joint(Avec(Base(), m, "nan")),
       "{F}, line " + ligneM + ": not a finite number of magnitude at most 1000000 (found \"nan\")"},
      {"infinity", Joint(Avec(Base(), m, "-inf")),
       "{F}, line " + ligneM + ": not a finite number of magnitude at most 1000000 (found \"-inf\")"},
      {"beyond 1,000,000", Joint(Avec(Base(), m, "1000000.5")),
       "{F}, line " + ligneM + ": not a finite number of magnitude at most 1000000 (found \"1000000.5\")"},
      {"negative deal count", Joint(Avec(Base(), LigneNbDonnes(2), "-1000")),
       "{F}, line 5372: a whole number from 0 to 100000 was expected (found \"-1000\")"},
      {"negative observation count", Joint(Avec(Base(), LigneNbObservations(6, 6, 50), "-1")),
       "{F}, line 32226: a whole number from 0 to 400000 was expected (found \"-1\")"},
      {"negative percentage", Joint(Avec(Base(), LignePourcentage(1, 3, 20, 8), "-7")),
       "{F}, line " + std::to_string(LignePourcentage(1, 3, 20, 8)) +
           ": a whole number from 0 to 100 was expected (found \"-7\")"},
      {"percentage above 100", Joint(Avec(Base(), LignePourcentage(1, 3, 20, 8), "101")),
       "{F}, line " + std::to_string(LignePourcentage(1, 3, 20, 8)) +
           ": a whole number from 0 to 100 was expected (found \"101\")"},
      {"count beyond 32 bits", Joint(Avec(Base(), LigneNbDonnes(1), "4294967296")),
       "{F}, line 1: a whole number from 0 to 100000 was expected (found \"4294967296\")"},
      {"count with a fraction", Joint(Avec(Base(), LigneNbDonnes(1), "1000.0")),
       "{F}, line 1: not a whole number (found \"1000.0\")"},
      {"empty count line", Joint(Avec(Base(), LigneNbDonnes(3), "")), "{F}, line 10743: not a whole number"},
      {"parameters file instead", "M\r\n1\r\n0.5\r\n", "{F}, line 1: not a whole number (found \"M\")"},
      {"empty file", "", "{F}, line 1: the file ends before its last line"},
      {"BOM only", BOM, "{F}, line 1: the file ends before its last line"},
      {"short file", Joint(Premieres(Base(), NB_LIGNES_VALEURS - 1)), "{F}, line 32226: the file ends before its last line"},
      {"one system only", Joint(Premieres(Base(), 5371)), "{F}, line 5372: the file ends before its last line"},
  };
  // The file takes the name the reader expects, inside a temporary folder.
  DossierTemporaire dossier;
  const std::string chemin = dossier.Fichier(NOM_FICHIER_VALEURS);
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // The same path is overwritten for each case.
    EcritOctets(chemin, c.octets);
    // Clearing every system first keeps values left by an earlier accepted case from satisfying
    // the checks below.
    for (TValeursSysteme& v : ValeursSystemes) v = TValeursSysteme{};
    try {
      LireValeursDesComptesDePoints(chemin, ValeursSystemes);
      // A file that should have been refused skips the value checks.
      if (!c.message.empty()) {
        ADD_FAILURE() << "accepted";
        continue;
      }
      // These are the three values Base sets. The "comma separator" case shows that "24,375" reads
      // as 24.375.
      EXPECT_EQ(ValeursSystemes[2].NbDonnes, 1000);
      EXPECT_EQ(ValeursSystemes[2].Moyenne[1][9], c.moyenne);
      EXPECT_EQ(ValeursSystemes[2].NbObservations[1][24], 412);
    } catch (const ErreurFichier& e) {
      if (c.message.empty()) {
        ADD_FAILURE() << "refused: " << e.what();
        continue;
      }
      // {F} in the expected text is replaced by the path, so the message must name the file that
      // was written.
      EXPECT_EQ(e.what(), AvecChemin(c.message, chemin));
      // The user's message names the same file and line.
      const std::string lieu = chemin + ", line " + std::to_string(e.ligne) + ": ";
      // rfind at position 0 tests for a prefix: the English user message must begin with the same
      // path and the line carried in e.ligne.
      EXPECT_EQ(MessageErreurFichier(e, Idiome::Anglais).rfind(lieu, 0), 0u) << MessageErreurFichier(e, Idiome::Anglais);
    }
  }
}

// An unreadable line's message names the fault found, not a list of possible ones.
TEST(MessagesLigneInvalide, NommentLeDefautTrouve) {
  test::SessionDeTest s;
  TValeurs& ValeursSystemes = s.ValeursSystemes;
  TParametres& ParametresSystemes = s.ParametresSystemes;
  struct Cas {
    const char* nom;
    std::string octets;
    const char* francais;
    const char* anglais;
  };
  const std::vector<Cas> cas = {
      {"NUL byte", std::string("1\r\n2\0\r\n", 6), "ligne illisible : elle contient un octet nul.",
       "unreadable line: it holds a NUL byte."},
      {"overlong line", "1\r\n" + std::string(4097, '7') + "\r\n", "ligne illisible : plus de 4096 caractères.",
       "unreadable line: over 4096 characters."},
      {"CR alone", "1\r2\r", "ligne illisible : fin de ligne CR seule.", "unreadable line: CR-only line end."},
  };
  DossierTemporaire dossier;
  const std::string chemin = dossier.Fichier(NOM_FICHIER_VALEURS);
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    EcritOctets(chemin, c.octets);
    try {
      LireValeursDesComptesDePoints(chemin, ValeursSystemes);
      ADD_FAILURE() << "accepted";
    } catch (const ErreurFichier& e) {
      const long ligne = c.octets[1] == '\r' && c.octets[2] != '\n' ? 1 : 2;
      // French puts a space before the colon and says "ligne"; English does neither.
      EXPECT_EQ(MessageErreurFichier(e, Idiome::Francais),
                chemin + ", ligne " + std::to_string(ligne) + " : " + c.francais);
      EXPECT_EQ(MessageErreurFichier(e, Idiome::Anglais), chemin + ", line " + std::to_string(ligne) + ": " + c.anglais);
    }
  }
  // Text after a parameters file's last line is no unreadable line.
  const std::string parametres = dossier.Fichier("ParametresDesComptesDePoints.txt");
  ParametresParDefaut(ParametresSystemes);
  // A full parameters file is saved with '.' as decimal separator before text is appended to it.
  EnregistrerParametresDesComptesDePoints(parametres, '.', ParametresSystemes);
  {
    // Binary append keeps "\r\n" as written. The temporary stream closes at the end of the
    // statement, before the read.
    std::ofstream(parametres, std::ios::binary | std::ios::app) << "M\r\n";
  }
  try {
    LireParametresDesComptesDePoints(parametres, ParametresSystemes);
    ADD_FAILURE() << "accepted";
  } catch (const ErreurFichier& e) {
    EXPECT_EQ(MessageErreurFichier(e, Idiome::Francais), parametres + ", ligne 79 : texte après la dernière ligne attendue.");
  }
}

}  // namespace
}  // namespace korvalo
