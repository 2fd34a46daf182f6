// The reference file and its lines against damaged or foreign input: each
// case shows the message that stops the run, or is scored when accepted.

#include <gtest/gtest.h>

#include <memory>
#ifndef _WIN32
#include <unistd.h>
#endif

#include <string>
#include <vector>

#include "support/DossierTemporaire.h"
#include "LignesFichier.h"
#include "Simulation.h"
#include "Textes.h"

namespace korvalo {
namespace {

using test::DossierTemporaire;
using test::EcritOctets;
using test::AvecChemin;
using test::BOM;

// North all spades, East all hearts, South all diamonds, West all clubs; each
// declarer makes 13 tricks in its own suit.
const std::vector<std::string> CHAMPS = {
    "8191", "0", "0", "0", "0", "8191", "0", "0", "0", "0", "8191", "0", "0", "0", "0", "8191",
    "13", "0", "0", "0", "1", "0", "13", "0", "0", "1", "0", "0", "13", "0", "1", "0", "0", "0", "13", "1"};

// The line with field `champ` (1..36) replaced; 0 changes nothing.
std::string Ligne(int champ = 0, const std::string& texte = "") {
  // Every field, the 36th included, is followed by one space. So L ends in "1 ", and dropping its
  // last two characters leaves 35 values.
  std::string l;
  for (int i = 1; i <= 36; ++i) l += (i == champ ? texte : CHAMPS[i - 1]) + " ";
  return l;
}

// The intact line. Cases build on it by appending text, trimming its end or repeating it.
const std::string L = Ligne();

struct Cas {
  const char* nom;
  std::string octets;
  // The number of deals asked of the reader. A file may hold more lines than this, but not fewer.
  int N;
  // Refused: the English message, {F} standing for the path. Accepted: empty.
  std::string message;
};


TEST(ReferenceMalformee, ChaqueFichierAbimeEstCompteOuRefuseAvecSonMessage) {
  // Fields 1 to 16 are holdings, seat by suit. Tricks follow at field 16+5*(d-1)+t for declarer d
  // and strain t. For example, field 21 is declarer 1, strain 5, and field 36 is declarer 4,
  // strain 5.
  const std::string f1 = "{F}, line 1, field 1 (holding of seat 1, suit 1): ";
  const std::string f2 = "{F}, line 2, field 2 (holding of seat 1, suit 2): ";
  const std::string f21 = "{F}, line 1, field 21 (tricks of declarer 1, strain 5): ";
  const std::string f36 = "{F}, line 1, field 36 (tricks of declarer 4, strain 5): ";
  // Appended after L's final space, this padding brings the line to exactly 4096 characters. The
  // case using it adds one more "x" to go over the limit.
  const std::string ajout(4096 - L.size(), 'x');  // makes a line of exactly 4096 characters
  const std::vector<Cas> cas = {
      {"CR LF", L + "\r\n" + L + "\r\n", 2, ""},
      {"UTF-8 BOM", BOM + L + "\r\n", 1, ""},
      {"LF line ends", L + "\n" + L + "\n", 2, ""},
      {"no final line end", L + "\r\n" + L, 2, ""},
      {"line of exactly 4096 characters", Ligne(1, std::string(4096 - L.size(), '0') + "8191") + "\r\n", 1, ""},
      {"leading zeros", Ligne(1, "08191") + "\r\n", 1, ""},
      {"more lines than asked", L + "\r\nnot a deal\r\n", 1, ""},

      {"empty file", "", 1, "The reference file {F} holds only 0 deals, 1 were asked."},
      {"BOM only", BOM, 1, "The reference file {F} holds only 0 deals, 1 were asked."},
      {"short file", L + "\r\n" + L + "\r\n", 3, "The reference file {F} holds only 2 deals, 3 were asked."},
      {"NUL byte", L + "\r\n" + L + std::string(1, '\0') + "\r\n", 2, "{F}, line 2: the line holds a NUL byte."},
      {"UTF-16 file", std::string("\xFF\xFE" "8\0001\0009\0001\0", 10), 1, "{F}, line 1: the line holds a NUL byte."},
      {"line over 4096 characters", L + ajout + "x\r\n", 1, "{F}, line 1: line over 4096 characters."},
      {"CR-only line ends", L + "\r" + L + "\r", 2, "{F}, line 1: CR-only line end (lines end with CR LF or LF)."},
      {"negative holding", L + "\n" + Ligne(2, "-1") + "\n", 2, f2 + "\"-1\" is not an integer."},
      {"negative trick count", Ligne(21, "-3"), 1, f21 + "\"-3\" is not an integer."},
      {"holding above 8191", Ligne(1, "8192"), 1, f1 + "the holding 8192 is above 8191."},
      {"holding far above 8191", Ligne(1, "123456789012"), 1, f1 + "the holding 123456789012 is above 8191."},
      {"trick count above 13", Ligne(21, "14"), 1, f21 + "the trick count 14 is above 13."},
      {"tab instead of a space", Ligne(1, "8191\t0"), 1, f1 + "\"8191?0\" is not an integer."},
      {"escape sequence", Ligne(1, "\x1b[2J"), 1, f1 + "\"?[2J\" is not an integer."},
      {"last space missing", L.substr(0, L.size() - 1) + "\r\n", 1, f36 + "the value \"1\" is not followed by a space."},
      {"leading space", " " + L, 1, f1 + "empty value (a leading or doubled space, or the line ends too early)."},
      {"35 values", L.substr(0, L.size() - 2) + "\r\n", 1,
       f36 + "empty value (a leading or doubled space, or the line ends too early)."},
      {"empty line", "\r\n", 1, f1 + "empty value (a leading or doubled space, or the line ends too early)."},
      // Exactly 36 values: a 37th number shifts the trick table.
      {"text after the 36th value", L + "13 comment\r\n", 1,
       "{F}, line 1: \"13 comment\" after the 36th value (a line holds exactly 36)."},
      {"37 values, one before the table", Ligne(17, "0 13") + "\r\n", 1,
       "{F}, line 1: \"1 \" after the 36th value (a line holds exactly 36)."},
      {"a space after the last value", L + " \n", 1, "{F}, line 1: \" \" after the 36th value (a line holds exactly 36)."},
      {"text after the last value of line 2", L + "\r\n" + L + "x", 2,
       "{F}, line 2: \"x\" after the 36th value (a line holds exactly 36)."},
      {"a card held twice", Ligne(2, "1"), 1,
       "{F}, line 1: the four hands are not a complete deal (13 cards each, no card held twice)."},
      {"a twelve-card hand", Ligne(1, "8190"), 1,
       "{F}, line 1: the four hands are not a complete deal (13 cards each, no card held twice)."},
  };
  DossierTemporaire dossier;
  const std::string chemin = dossier.Fichier("FichierReference.txt");
  // A single TCumuls is created for the whole test and cleared by RemetAZero before each case.
  auto cumuls = std::make_unique<TCumuls>();
  TParametres parametres;
  ParametresParDefaut(parametres);
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    EcritOctets(chemin, c.octets);
    RemetAZero(*cumuls);
    try {
      // A fresh line table for each case, so no line read in one case can carry into the next.
      TLignesReference lues;
      LitLignesReference(chemin, c.N, lues, Idiome::Anglais);
      // System 'F' is system 1, hence parametres[1]. Some refusals, like a card held twice, may
      // come from this call rather than the reader; the try covers both.
      for (int d = 1; d <= c.N; ++d) EvalueDonne(lues, d, 'F', parametres[1], *cumuls, Idiome::Anglais);
      if (!c.message.empty()) {
        ADD_FAILURE() << "accepted";
        continue;
      }
      // Every deal gave its no-trump observations, with row 1 strain 5.
      EXPECT_EQ(cumuls->EffectifsParLevees[1][1], c.N);
      EXPECT_EQ(cumuls->EffectifsParLevees[2][1], c.N);
    } catch (const ErreurEvaluation& e) {
      if (c.message.empty()) {
        ADD_FAILURE() << "refused: " << e.what();
        continue;
      }
      // AvecChemin replaces {F} with the path. Control characters in the file appear as "?" in the
      // quoted text.
      EXPECT_EQ(e.what(), AvecChemin(c.message, chemin));
    }
  }
  // A device is refused before anything is read from it.
#ifdef _WIN32
  const std::string zeros = "NUL";  // Windows' null device
#else
  // A link to /dev/zero under an ordinary-looking name. A reader that started reading it would
  // never reach the end, so the refusal has to come from the file's type.
  const std::string zeros = dossier.Fichier("zeros.txt");
  ASSERT_EQ(::symlink("/dev/zero", zeros.c_str()), 0);
#endif
  try {
    TLignesReference lues;
    LitLignesReference(zeros, 1, lues, Idiome::Anglais);
    ADD_FAILURE() << "accepted";
  } catch (const ErreurEvaluation& e) {
    // The type is checked when the file is opened, before any line is read.
    EXPECT_EQ(e.what(), "Cannot read the file " + zeros + " (cannot open: not a regular file but a character device).");
  }
}

}  // namespace
}  // namespace korvalo
