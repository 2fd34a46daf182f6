/*
 * Tests the import of PBN tournament files into reference lines. Helpers are checked on their own:
 * a Deal tag read into four hands by seat, DoubleDummyTricks and OptimumResultTable read into a
 * trick table indexed [declarer][strain] from 1, and a file split into games with its tags,
 * comments and warnings. The whole import is then checked for its report counts, manifest,
 * duplicates, DDS checks of carried tables and refusals that leave the output untouched. The
 * fixture sets DDS up once and keeps donnes_pbn.txt, whose lines are the expected output with true
 * tables.
 */
#include "Pbn.h"

#include <gtest/gtest.h>

#include "Dds.h"
#include "Hasard.h"
#include "LigneReference.h"
#include "Manifeste.h"
#include "OutilsTests.h"
#include "Verification.h"

using namespace korvalo;
using namespace korvalo::test;

namespace {
struct Pbn : ::testing::Test {
  static void SetUpTestSuite() {
    ConfigureDds(1);
  }
  DossierTemporaire dossier;
  // The deals of the PBN fixtures with their true tables.
  const std::string donnesPbn = LitOctets(Donnee("donnes_pbn.txt"));

  // Returns ImportePbn's exit status and fills r. The fixed sample seed keeps the set of tables
  // checked under confiance the same on every run; the manifest quotes that seed.
  int Importe(const std::string& pbn, const std::string& sortie, bool ajout, RapportImport& r,
              bool confiance = false) {
    OptionsImport o;
    o.pbn = pbn;
    o.sortie = sortie;
    o.ajout = ajout;
    o.confiance = confiance;
    o.graineEchantillon = 20261211;
    return ImportePbn(o, r);
  }
  // Lines premiere..derniere of donnes_pbn.txt, with their line ends.
  std::string LignesDonnesPbn(int premiere, int derniere) const {
    // With premiere 1, debut is empty and the first derniere lines are returned;
    // LignesDonnesPbn(15, 16) skips 14 lines and keeps 2.
    const std::string debut = PremieresLignes(donnesPbn, premiere - 1);
    return PremieresLignes(donnesPbn, derniere).substr(debut.size());
  }
};

// Deal 1 of the PBN fixtures, hand by hand: N, E, S, W.
const char* const N1 = "A92.T876.K63.Q53";
const char* const E1 = "KJ873.52.QJ94.87";
const char* const S1 = "QT5.KJ3.85.K9642";
const char* const W1 = "64.AQ94.AT72.AJT";

// The named seat holds the first hand and the next three follow it clockwise, so Deal("E", E1, S1,
// W1, N1) is the same deal as Deal("N", N1, E1, S1, W1).
std::string Deal(const char* premier, const std::string& a, const std::string& b, const std::string& c,
                 const std::string& d) {
  return std::string(premier) + ":" + a + " " + b + " " + c + " " + d;
}

bool Contient(const std::vector<std::string>& messages, const std::string& texte) {
  for (const std::string& m : messages)
    if (m.find(texte) != std::string::npos) return true;
  return false;
}

// Joins the messages one per line, for a readable failure output.
std::string Messages(const std::vector<std::string>& messages) {
  std::string t;
  for (const std::string& m : messages) t += m + "\n";
  return t;
}
}  // namespace

TEST_F(Pbn, LEtiquetteDealDonneNosSieges) {
  TDonneReference premiere;
  ASSERT_TRUE(AnalyseLigneReference(PremieresLignes(donnesPbn, 1), premiere));
  // Every spelling below must give the hands of the first reference line.
  const tcarreword attendue = premiere.Mains;
  // Besides the four rotations, these check lower case with extra spaces, and a "-" hand filled
  // with the missing cards whether it comes last or first in the text.
  const std::string deals[] = {
      Deal("N", N1, E1, S1, W1),
      Deal("E", E1, S1, W1, N1),
      Deal("S", S1, W1, N1, E1),
      Deal("W", W1, N1, E1, S1),
      "  n:a92.t876.k63.q53   kj873.52.qj94.87 qt5.kj3.85.k9642 64.aq94.at72.ajt ",
      Deal("N", N1, E1, S1, "-"),  // one unknown hand: the cards left
      Deal("S", "-", W1, N1, E1),
  };
  for (const std::string& d : deals) {
    tcarreword mains;
    EXPECT_EQ(AnalyseDealPbn(d, mains), "") << d;
    EXPECT_EQ(mains, attendue) << d;
  }
  // Voids written empty or as a dash.
  tcarreword mains;
  // mains is indexed [seat][suit], N..W and S..C from 1: North holds every spade and West every
  // club.
  const std::string vide = "N:AKQJT98765432... .AKQJT98765432.. ..AKQJT98765432. ...AKQJT98765432";
  ASSERT_EQ(AnalyseDealPbn(vide, mains), "");
  EXPECT_EQ(mains[1][1], TOUTES_CARTES);
  EXPECT_EQ(mains[4][4], TOUTES_CARTES);
  // Dealt from East, the hands run E, S, W, N, so the all-spade hand written last is North's.
  const std::string tirets = "E:-.AKQJT98765432.-.- -.-.AKQJT98765432.- -.-.-.AKQJT98765432 AKQJT98765432.-.-.-";
  ASSERT_EQ(AnalyseDealPbn(tirets, mains), "");
  EXPECT_EQ(mains[1][1], TOUTES_CARTES);  // North, the fourth hand from East
  EXPECT_EQ(mains[2][2], TOUTES_CARTES);
}

TEST_F(Pbn, DesDonnesFautivesDisentCeQuiNeVaPas) {
  struct Cas {
    std::string deal;
    const char* message;
  };
  // N1, E1 and S1 are 16 characters each, so the cut at 52 keeps "N:" and exactly three hands. The
  // ace-twice case keeps 13 cards for West, so only the shared ace is reported.
  const Cas cas[] = {
      {"", "must begin with N:, E:, S: or W:"},
      {"X:" + std::string(N1), "must begin with N:, E:, S: or W:"},
      {Deal("N", N1, E1, S1, W1).substr(0, 52), "3 hands instead of 4"},
      {Deal("N", N1, E1, S1, W1) + " AKQ...", "5 hands instead of 4"},
      {Deal("N", N1, "KJ873.52.QJ9487", S1, W1), "the hand of East has 3 suits instead of 4"},
      {Deal("N", N1, E1, S1, "64.AQ9X.AT72.AJT"), "the hand of West: 'X' in hearts is not a card"},
      {Deal("N", N1, E1, S1, "64.AQ94.10972.AJT"), "'1' in diamonds is not a card"},
      {Deal("N", "A92.T876.K63.Q53", E1, S1, "A64.AQ94.AT72.AJ"), "the ace of spades is held by North and by West"},
      {Deal("N", "AA2.T876.K63.Q53", E1, S1, W1), "the ace of spades is twice in the hand of North"},
      {Deal("N", "A9.T876.K63.Q53", E1, S1, W1), "North holds 12 cards instead of 13"},
      {Deal("N", N1, E1, "-", "-"), "more than one hand is unknown"},
  };
  for (const Cas& c : cas) {
    tcarreword mains;
    const std::string erreur = AnalyseDealPbn(c.deal, mains);
    EXPECT_NE(erreur.find(c.message), std::string::npos) << c.deal << "\n -> " << erreur;
  }
}

// Deal 1 of seed 1: North and South make S 4, H 6, D 3, C 6, NT 5; East and West S 9, H 7, D 10, C 6, NT 8.
TEST_F(Pbn, OrdreDesLeveesADoubleMort) {
  // Row 0 and column 0 stay unused; declarers and strains count from 1.
  std::uint8_t l[5][6] = {};
  // The string has four groups of five, one per declarer in the order N, S, E, W, each in the
  // order NT, S, H, D, C. Each character is a hex digit, so 'a' is 10.
  ASSERT_EQ(AnalyseDoubleDummyTricks("5463654636897a6897a6", l), "");
  const std::uint8_t attendu[5][6] = {{}, {0, 4, 6, 3, 6, 5}, {0, 9, 7, 10, 6, 8}, {0, 4, 6, 3, 6, 5},
                                      {0, 9, 7, 10, 6, 8}};
  for (int s = 1; s <= 4; ++s)
    for (int t = 1; t <= 5; ++t) EXPECT_EQ(l[s][t], attendu[s][t]) << NomSiege(s) << " " << NomTrait(t);
  // North and South differ: the third group of five is East's.
  ASSERT_EQ(AnalyseDoubleDummyTricks("0123456789abcdABCD01", l), "");
  // Traced: "01234" is North (NT 0, clubs 4), "56789" South (NT 5), "abcdA" East (NT 10, spades
  // 11) and "BCD01" West (NT 11 from upper-case 'B', clubs 1).
  EXPECT_EQ(l[1][5], 0);
  EXPECT_EQ(l[1][4], 4);
  EXPECT_EQ(l[3][5], 5);
  EXPECT_EQ(l[2][5], 10);
  EXPECT_EQ(l[2][1], 11);
  EXPECT_EQ(l[4][5], 11);
  EXPECT_EQ(l[4][4], 1);
  EXPECT_NE(AnalyseDoubleDummyTricks("5463654636897a6897a", l).find("19 characters instead of 20"), std::string::npos);
  // 'e' would be 14, above the 13 tricks a declarer can take, so it is refused by position and
  // character.
  EXPECT_NE(AnalyseDoubleDummyTricks("5463654636897a6897ae", l).find("character 20 'e'"), std::string::npos);
}

TEST_F(Pbn, RangeesDeLaTableOptimumResult) {
  // Rows of declarer, denomination, tricks = 4 * declarer + strain - 5, any order.
  auto cellules = [](const std::vector<int>& ordre, const std::vector<int>& colonnes) {
    std::vector<JetonPbn> c;
    const char* sieges[] = {"", "N", "E", "S", "W"};
    const char* traits[] = {"", "S", "H", "D", "C", "NT"};
    for (int k : ordre) {
      const int s = k / 5 + 1, t = k % 5 + 1;
      const std::string valeurs[3] = {sieges[s], traits[t], std::to_string((4 * s + t - 5) % 14)};
      for (int col : colonnes) c.push_back({valeurs[col], 100 + k});
    }
    return c;
  };
  std::vector<int> ordre;
  for (int k = 19; k >= 0; --k) ordre.push_back(k);
  std::uint8_t l[5][6] = {};
  // "\2R" after a column name is accepted. The second call reorders both the header and the cells,
  // showing that columns are matched by name.
  ASSERT_EQ(AnalyseOptimumResultTable("Declarer;Denomination\\2R;Result\\2R", cellules(ordre, {0, 1, 2}), l), "");
  for (int s = 1; s <= 4; ++s)
    for (int t = 1; t <= 5; ++t) EXPECT_EQ(l[s][t], (4 * s + t - 5) % 14);
  ASSERT_EQ(AnalyseOptimumResultTable("Result\\2R;Declarer;Denomination", cellules(ordre, {2, 0, 1}), l), "");
  EXPECT_EQ(l[4][5], (16 + 5 - 5) % 14);

  struct Cas {
    std::string entete;
    std::vector<JetonPbn> cellules;
    const char* message;
  };
  std::vector<int> dixNeuf(ordre.begin(), ordre.end() - 1);
  std::vector<JetonPbn> quatorze = cellules(ordre, {0, 1, 2});
  // Index 2 is the result of the first row, k = 19.
  quatorze[2].texte = "14";
  std::vector<JetonPbn> siege = cellules(ordre, {0, 1, 2});
  siege[3].texte = "X";
  std::vector<JetonPbn> deuxFois = cellules(ordre, {0, 1, 2});
  // Adds a second W NT row with result 3 against the 2 already given, plus 3 cells, so the row
  // count still divides.
  deuxFois.push_back(deuxFois[0]), deuxFois.push_back(deuxFois[1]), deuxFois.push_back({"3", 7});
  std::vector<JetonPbn> incomplete = cellules(ordre, {0, 1, 2});
  // Removing one cell of 60 leaves 59, which no longer divides into rows of 3.
  incomplete.erase(incomplete.begin());
  const Cas cas[] = {
      {"Declarer;Denomination;Result", cellules(dixNeuf, {0, 1, 2}), "gives 19 of the 20 results"},
      {"Declarer;Denomination;Result", quatorze, "result \"14\" is not a trick count"},
      {"Declarer;Denomination;Result", siege, "line 118: declarer \"X\""},
      {"Declarer;Denomination;Result", deuxFois, "two different results for declarer W in NT"},
      {"Declarer;Strain;Result", cellules(ordre, {0, 1, 2}), "lacks one of the columns"},
      {"Declarer;Denomination;Result", incomplete, "59 cells, not rows of 3"},
  };
  for (const Cas& c : cas) {
    const std::string erreur = AnalyseOptimumResultTable(c.entete, c.cellules, l);
    EXPECT_NE(erreur.find(c.message), std::string::npos) << c.message << "\n -> " << erreur;
  }
}

TEST_F(Pbn, PartiesEtiquettesEtCommentaires) {
  const std::string texte =
      "% PBN 2.1\n"
      "%[Deal \"N:not a tag\"]\n"
      "[Event \"x\"]\n"
      "[Board \"7\"]\n"
      "{ [Deal \"N:inside a comment\"]\n"
      "  still the comment }\n"
      "[Deal \"N:first\"] ; [Deal \"N:after a semicolon\"]\n"
      "[OptimumResultTable \"Declarer;Denomination;Result\"]\n"
      "N NT 13\n"
      "S \"S\" 12\n"
      "[Board \"8\"]\n"  // a new Board without a blank line starts the next game
      "[Deal \"E:second\"]\n"
      "\n"
      "  \t\n"
      "[Deal \"W:third \\\"quoted\\\"\"]\n"
      "[Broken tag\n"
      "[Board \"9\"]\n";
  const FichierPbn f = LitPartiesPbn(texte);
  ASSERT_EQ(f.parties.size(), 3u);
  EXPECT_EQ(f.parties[0].planche, "7");
  EXPECT_EQ(f.parties[0].donne, "N:first");
  EXPECT_EQ(f.parties[0].ligneDonne, 7);
  ASSERT_EQ(f.parties[0].cellulesOrt.size(), 6u);
  EXPECT_EQ(f.parties[0].cellulesOrt[4].texte, "S");
  EXPECT_EQ(f.parties[0].cellulesOrt[5].ligne, 10);
  EXPECT_EQ(f.parties[1].planche, "8");
  EXPECT_EQ(f.parties[1].donne, "E:second");
  EXPECT_EQ(f.parties[1].numero, 2);
  EXPECT_EQ(f.parties[2].donne, "W:third \"quoted\"");
  EXPECT_EQ(f.parties[2].planche, "9");
  EXPECT_EQ(f.parties[2].ligne, 15);
  EXPECT_EQ(NommePartie(f.parties[2]), "board 9");
  ASSERT_EQ(f.avertissements.size(), 1u);
  EXPECT_EQ(f.avertissements[0].ligne, 16);
}

// Boards 1-12 carry correct tables (DoubleDummyTricks, OptimumResultTable or
// both), some dealt from E, S or W; 13 and 15 carry none; 14 holds a card twice.
// Boards 1-13 and 15 are deals 1-14 of seed 1.
TEST_F(Pbn, ImporteLeTournoiDuDepot) {
  const std::string sortie = dossier.Fichier("ref.txt");
  EcritOctets(sortie, LignesDonnesPbn(15, 16));  // two deals already there
  RapportImport r;
  // Fifteen games give fifteen deals; board 14 is skipped, which makes the status 1 while the
  // other 14 are still written.
  EXPECT_EQ(Importe(Donnee("tournoi.pbn"), sortie, true, r), 1) << Messages(r.messages);  // one bad deal
  EXPECT_EQ(LitOctets(sortie), LignesDonnesPbn(15, 16) + LignesDonnesPbn(1, 14));
  EXPECT_EQ(r.parties, 15);
  EXPECT_EQ(r.donnes, 15);
  EXPECT_EQ(r.mauvaises, 1);
  EXPECT_EQ(r.portees, 12);
  EXPECT_EQ(r.controlees, 12);  // every carried table
  EXPECT_EQ(r.resolues, 14);    // every deal
  EXPECT_FALSE(r.desaccord);
  EXPECT_EQ(r.ecrites, 14);
  const std::optional<Manifeste> m = LitManifeste(sortie);
  ASSERT_TRUE(m);
  EXPECT_EQ(*m->Cherche("kind"), "imported");
  EXPECT_EQ(*m->Cherche("tables"), "dds");
  // After the append, the manifest agrees with the file as it now stands.
  EXPECT_TRUE(ClesEnDesaccord(*m, EmpreinteDe(sortie)).empty());
  EXPECT_EQ(r.premiereLigne, 3);
  EXPECT_TRUE(Contient(r.messages, "tournoi.pbn:311: board 14: the ace of spades is held by North and by East; skipped"))
      << Messages(r.messages);
  EXPECT_EQ(r.messages.size(), 1u) << Messages(r.messages);

  // Again: every deal is already there, nothing changes.
  RapportImport encore;
  // A second import finds each of the 14 deals already in the file by its hands. It solves and
  // writes nothing and names the line of the earlier copy.
  Importe(Donnee("tournoi.pbn"), sortie, true, encore);
  EXPECT_EQ(encore.doublons, 14);
  EXPECT_EQ(encore.ecrites, 0);
  EXPECT_EQ(encore.resolues, 0);
  EXPECT_TRUE(Contient(encore.messages, "board 1: the same deal as line 3 of " + sortie));
  EXPECT_EQ(LitOctets(sortie), LignesDonnesPbn(15, 16) + LignesDonnesPbn(1, 14));
}

// Trusted tables: a sample of one in ten, at least five, solved; the same lines.
TEST_F(Pbn, TablesCruesApresUnEchantillon) {
  const std::string sortie = dossier.Fichier("ref.txt");
  RapportImport r;
  // Without append, the file holds only the 14 good deals, and the written lines are the same as
  // when every table is checked.
  EXPECT_EQ(Importe(Donnee("tournoi.pbn"), sortie, false, r, true), 1) << Messages(r.messages);  // one bad deal
  EXPECT_EQ(LitOctets(sortie), LignesDonnesPbn(1, 14));
  EXPECT_EQ(r.controlees, 5);
  EXPECT_EQ(r.resolues, 7);  // those five and boards 13 and 15
  const std::optional<Manifeste> m = LitManifeste(sortie);
  ASSERT_TRUE(m);
  EXPECT_EQ(*m->Cherche("tables"), "trusted (a sample checked with DDS, sample seed 20261211)");

  // A wrong table in the sample refuses the whole file.
  const std::string autre = dossier.Fichier("autre.txt");
  RapportImport faux;
  // With trusted tables, one wrong table in the sample stops the whole import before any output or
  // manifest is created.
  EXPECT_EQ(Importe(Donnee("faux.pbn"), autre, false, faux, true), 1);
  EXPECT_TRUE(Contient(faux.messages, "faux.pbn:27: board 2: the carried table disagrees with DDS")) << Messages(faux.messages);
  EXPECT_TRUE(Contient(faux.messages, "the whole file is refused with --trust-tables; nothing written"));
  EXPECT_EQ(faux.ecrites, 0);
  EXPECT_FALSE(std::filesystem::exists(autre));
  EXPECT_FALSE(std::filesystem::exists(autre + ".manifest"));
}

// Three boards, all checked; board 2's table is one trick off for North at no-trump.
TEST_F(Pbn, UneTableFausseFaitPasserChaqueDonneParDds) {
  const std::string sortie = dossier.Fichier("ref.txt");
  RapportImport r;
  // When every table is checked, a wrong one is not a failure: the file is written with DDS's
  // tables, status 0, and the disagreement is counted and reported.
  EXPECT_EQ(Importe(Donnee("faux.pbn"), sortie, false, r), 0) << Messages(r.messages);
  EXPECT_EQ(LitOctets(sortie), LignesDonnesPbn(14, 16));
  EXPECT_TRUE(r.desaccord);
  EXPECT_EQ(r.controlees, 3);
  EXPECT_EQ(r.resolues, 3);
  EXPECT_TRUE(Contient(r.messages, "faux.pbn:27: board 2: the carried table disagrees with DDS (declarer N in NT: file 4, DDS 3)"))
      << Messages(r.messages);
  EXPECT_TRUE(Contient(r.messages, "DDS's results are used for every deal")) << Messages(r.messages);
  EXPECT_EQ(r.desaccords, 1);
}

TEST_F(Pbn, TablesAuxquellesOnNePeutSeFier) {
  const std::string deal = "[Deal \"" + Deal("N", N1, E1, S1, W1) + "\"]\n";
  struct Cas {
    const char* nom;
    std::string pbn;
    bool desaccord;
    const char* message;
  };
  // An unreadable tag is ignored without counting as a disagreement. Two readable tags that differ
  // for E in C set desaccord. In both cases DDS solves the deal and the written line carries the
  // true table.
  const Cas cas[] = {
      {"an unreadable DoubleDummyTricks", "[Board \"4\"]\n" + deal + "[DoubleDummyTricks \"546365463689\"]\n", false,
       "p.pbn:3: board 4: DoubleDummyTricks holds 12 characters instead of 20; ignored"},
      {"two tags that disagree",
       "[Board \"5\"]\n" + deal + "[DoubleDummyTricks \"5463654636897a6897a6\"]\n" +
           "[OptimumResultTable \"Declarer;Denomination;Result\"]\n"
           "N NT 5\nN S 4\nN H 6\nN D 3\nN C 6\nS NT 5\nS S 4\nS H 6\nS D 3\nS C 6\n"
           "E NT 8\nE S 9\nE H 7\nE D 10\nE C 7\nW NT 8\nW S 9\nW H 7\nW D 10\nW C 6\n",
       true,
       "board 5: DoubleDummyTricks and OptimumResultTable disagree (declarer E in C: DoubleDummyTricks 6, "
       "OptimumResultTable 7)"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const std::string pbn = dossier.Fichier("p.pbn"), sortie = dossier.Fichier(std::string(c.nom) + ".txt");
    EcritOctets(pbn, c.pbn);
    RapportImport r;
    EXPECT_EQ(Importe(pbn, sortie, false, r), 0);
    EXPECT_EQ(r.desaccord, c.desaccord);
    EXPECT_EQ(r.resolues, 1);
    EXPECT_TRUE(Contient(r.messages, c.message)) << Messages(r.messages);
    EXPECT_EQ(LitOctets(sortie), LignesDonnesPbn(1, 1));
  }
}

TEST_F(Pbn, RefuseCeQuIlNePeutCompleter) {
  const std::string sortie = dossier.Fichier("ref.txt");
  struct Cas {
    const char* nom;
    std::string existant;  // "" for no file
    bool ajout;
    std::string pbn;
    const char* message;
  };
  const std::string un = LignesDonnesPbn(1, 1);
  // 8 GiB that take no disk and have no line end: refused at line 1, not read whole.
  DossierTemporaire ailleurs;
  const std::string geant = ailleurs.Fichier("geant.pbn");
  EcritOctets(geant, "");
  std::filesystem::resize_file(geant, std::uintmax_t{8} << 30);
  // Each case is refused with status 1: an endless first line, an existing output without
  // --append, an existing output whose last line is cut or whose line is bad, a missing PBN file,
  // and a file with no Deal tag.
  const Cas cas[] = {
      {"a PBN file that never ends a line", "", false, geant, "geant.pbn, line 1: no line end in the first"},
      {"output exists without --append", un, false, Donnee("faux.pbn"), "already exists: use --append"},
      {"output's last line cut", un.substr(0, un.size() - 2), true, Donnee("faux.pbn"), "ref.txt:1: the last line has no line end"},
      {"output has a bad line", "1 2 3\r\n", true, Donnee("faux.pbn"), "ref.txt:1: field 3"},
      {"no PBN file", "", false, dossier.Fichier("absent.pbn"), "cannot open"},
      {"no deal in the file", "", false, Donnee("graine1.txt"), "no deal found"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // Each case starts with no output, except the one it writes itself.
    std::filesystem::remove(sortie);
    if (!c.existant.empty()) EcritOctets(sortie, c.existant);
    RapportImport r;
    EXPECT_EQ(Importe(c.pbn, sortie, c.ajout, r), 1);
    EXPECT_TRUE(Contient(r.messages, c.message)) << Messages(r.messages);
    EXPECT_EQ(r.ecrites, 0);
    if (c.existant.empty()) {
      EXPECT_FALSE(std::filesystem::exists(sortie));
    } else {
      EXPECT_EQ(LitOctets(sortie), c.existant);
    }
    // The folder holds nothing, or only the existing output, so no manifest or partial file was
    // left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dossier.Chemin()), std::filesystem::directory_iterator()),
              c.existant.empty() ? 0 : 1)
        << "a temporary file was left behind";
  }
}
