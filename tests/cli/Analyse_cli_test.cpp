// korvalo-cli's analysis commands run as a process: arguments, exit status,
// output formats.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/DossierTemporaire.h"
#include "support/Processus.h"
#include "support/Systeme.h"

namespace korvalo {
namespace {

namespace fs = std::filesystem;
using test::DossierTemporaire;
using test::EcritOctets;

using test::LignesSortie;
using test::Natif;
using Resultat = test::ResultatProcessus;

// Shipped lines 2..n+1: not a prefix of the shipped file, which the first
// start would replace by the whole file.
std::string PremieresLignes(int n) {
  // Binary mode keeps each line's bytes as stored; getline splits at '\n' only, so any '\r' before
  // it stays inside the returned line.
  std::ifstream f(std::string(KORVALO_SOURCE_DIR) + "/data/FichierReference.txt", std::ios::binary);
  std::string texte, ligne;
  std::getline(f, ligne);
  // Each kept line is ended again with '\n', so PremieresLignes(3) is three '\n'-terminated lines.
  for (int i = 0; i < n && std::getline(f, ligne); ++i) texte += ligne + "\n";
  return texte;
}

// Each test gets its own temporary tree: a home folder and a data folder whose reference file
// holds 300 shipped deals, so identity counts such as "# lines = 300" follow from SetUp.
class CliAnalyse : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(maison);
    fs::create_directories(dossier);
    // Runs before each test body, so a test that rewrites this file replaces these 300 lines.
    EcritOctets(dossier + "/FichierReference.txt", PremieresLignes(300));
  }

  // The data folder is put first, as a global option, on every run. A test that passes --data-dir
  // again therefore gives the option twice, which the refusal cases expect to fail.
  Resultat Lance(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {"--data-dir", dossier});
    // The child gets only HOME (inside the temporary tree), LC_ALL=C and a fixed PATH, and runs in
    // the temporary folder. Nothing from the caller's environment can change its output.
    return test::LanceProcessus(KORVALO_CLI, arguments, {"HOME=" + maison, "LC_ALL=C", "PATH=/usr/bin:/bin"},
                                temporaire.Chemin());
  }

  // Declared before maison and dossier: members are initialised in declaration order, so the
  // temporary folder exists before Fichier builds the two paths from it.
  DossierTemporaire temporaire;
  std::string maison = temporaire.Fichier("maison");
  std::string dossier = temporaire.Fichier("donnees");
};

TEST_F(CliAnalyse, ArgumentsRefusesAvecLUsage) {
  // Each case must be refused with exit 2, the usage on stderr and an empty stdout. The --data-dir
  // case counts as a repeat because Lance already supplies that option.
  const std::vector<std::string> cas[] = {
      {"scoreboard", "--format", "xml"},  {"scoreboard", "--systems", "FX"}, {"scoreboard", "--systems", "FF"},
      {"scoreboard", "--deals", "0"},     {"scoreboard", "--deals", "-3"},   {"scoreboard", "--deals", "x"},
      {"scoreboard", "--vul", "none"},    {"scoreboard", "--deals"},         {"scoreboard", "extra"},
      {"thresholds", "--vul", "yes"},     {"thresholds", "--curves", "--pairs"}, {"thresholds", "--k", "3"},
      {"floor", "--k", "1"},              {"floor", "--k", "x"},             {"floor", "--pairs"},
      // Every option once: a repeated one is refused, never "the last wins".
      {"scoreboard", "--deals", "5", "--deals", "6"}, {"scoreboard", "--pairs", "--pairs"},
      {"scoreboard", "--data-dir", "x"},  {"thresholds", "--vul", "none", "--vul=vul"},
      {"thresholds", "--curves", "--curves"}, {"floor", "--k", "3", "--k", "4"},
      {"floor", "--format", "csv", "--format", "json"}, {"floor", "--lang", "fr", "--lang", "fr"},
  };
  for (const auto& arguments : cas) {
    const Resultat r = Lance(arguments);
    // The last argument is logged, so a failing case can be told from the others.
    EXPECT_EQ(r.statut, 2) << arguments.back();
    EXPECT_NE(r.erreur.find("usage : korvalo-cli"), std::string::npos) << r.erreur;
    EXPECT_EQ(r.sortie, "");
  }
}

TEST_F(CliAnalyse, LigneAbimeeNommeeFichierEtLigne) {
  // Five valid lines; the bad line is inserted after the first, giving a six-line file.
  std::string texte = PremieresLignes(5);
  texte.insert(texte.find('\n') + 1, "12 x\n");
  EcritOctets(dossier + "/FichierReference.txt", texte);
  const Resultat r = Lance({"--lang", "en", "scoreboard"});
  EXPECT_EQ(r.statut, 1);
  EXPECT_NE(r.erreur.find("FichierReference.txt, line 2"), std::string::npos) << r.erreur;
  EXPECT_EQ(r.sortie, "");
  // The first line alone is fine.
  EXPECT_EQ(Lance({"scoreboard", "--deals", "1"}).statut, 0);
  EXPECT_EQ(Lance({"scoreboard", "--deals", "7"}).statut, 1);
}

TEST_F(CliAnalyse, TableauCsvPairesJsonTexte) {
  // Limiting the run to 200 of the 300 lines adds the "# lines_used" identity line checked below.
  Resultat r = Lance({"scoreboard", "--format", "csv", "--deals", "200"});
  ASSERT_EQ(r.statut, 0) << r.erreur;
  auto l = LignesSortie(r.sortie);
  // Four identity lines, the header, then 36 system × variant rows running from F,1 to C,6.
  ASSERT_EQ(l.size(), 4u + 1 + 36);
  EXPECT_EQ(l[0].substr(0, 11), "# sha256 = ");
  EXPECT_EQ(l[1], "# lines = 300");
  EXPECT_EQ(l[2], "# lines_used = 200");
  EXPECT_EQ(l[3], "# manifest = none");
  EXPECT_EQ(l[4],
            "system,variant,n,b,bias,rmse,rmse_lo,rmse_hi,mae,mae_lo,mae_hi,r,r_lo,r_hi,r2,exact,exact_lo,exact_hi,"
            "within1,within1_lo,within1_hi,floor,explained");
  EXPECT_EQ(l[5].substr(0, 10), "F,1,200,0.");
  EXPECT_EQ(l.back().substr(0, 4), "C,6,");

  // Without --deals there is no lines_used line, so the identity is three lines. The header is
  // followed by one pair row for each of variants 1 to 6.
  r = Lance({"scoreboard", "--format", "csv", "--pairs", "--systems", "ZF"});
  ASSERT_EQ(r.statut, 0) << r.erreur;
  l = LignesSortie(r.sortie);
  ASSERT_EQ(l.size(), 3u + 1 + 6);
  EXPECT_EQ(l[3], "system_a,system_b,variant,d_rmse,d_rmse_lo,d_rmse_hi,verdict");
  // The pair is printed as F,Z although --systems gave ZF.
  EXPECT_EQ(l[4].substr(0, 6), "F,Z,1,");

  r = Lance({"scoreboard", "--format", "json", "--systems", "K"});
  ASSERT_EQ(r.statut, 0) << r.erreur;
  EXPECT_EQ(r.sortie.substr(0, 2), "{\n");
  EXPECT_NE(r.sortie.find("\"identity\": {\"sha256\": \""), std::string::npos);
  EXPECT_NE(r.sortie.find("\"system\": \"K\", \"variant\": 6"), std::string::npos);
  // With a single system there is no pair, so the pairs array is printed empty.
  EXPECT_NE(r.sortie.find("\"pairs\": [\n  ]"), std::string::npos);

  // The text format is the default; its labels are padded to a fixed column, as "Lines" followed
  // by spaces shows.
  r = Lance({"--lang", "en", "scoreboard", "--systems", "FZ"});
  ASSERT_EQ(r.statut, 0) << r.erreur;
  EXPECT_NE(r.sortie.find("Variant 6 (PS_Total)"), std::string::npos) << r.sortie;
  EXPECT_NE(r.sortie.find("Lines                 300"), std::string::npos) << r.sortie;
}

// Takes the 64 hex digits after the 11-character "# sha256 = " prefix. It works on a whole CSV
// output because the hash line comes first.
std::string Empreinte(const std::string& sortie) { return sortie.substr(11, 64); }

// A floor set beside the reference file, named by its manifest: the floor
// command reads it, and the scoreboard gains its floor and explained columns.
TEST_F(CliAnalyse, PlancherEtColonnesDuTableau) {
  // Without a floor set of its own, the floor command fails with exit 1 and names the floor file
  // it needs.
  Resultat r = Lance({"floor"});
  EXPECT_EQ(r.statut, 1);
  EXPECT_NE(r.erreur.find("FichierPlancher.txt"), std::string::npos) << r.erreur;

  // Each of shipped lines 2..4 twice: the same tricks, so both floors are 0.
  std::string plancher;
  // Three lines, each written twice, make a six-line floor set in which every deal appears exactly
  // twice.
  for (const std::string& l : LignesSortie(PremieresLignes(3))) plancher += l + "\n" + l + "\n";
  const std::string chemin = dossier + "/FichierPlancher.txt";
  // The first start put the shipped set (of other deals) and its manifest there.
  fs::remove(chemin + ".manifest");
  // The test's floor set is written only after the old manifest is removed, so nothing yet ties
  // the two.
  EcritOctets(chemin, plancher);
  // --k 2 matches each deal's two copies; with no manifest the identity says so.
  r = Lance({"floor", "--file", chemin, "--k", "2", "--format", "csv"});
  ASSERT_EQ(r.statut, 0) << r.erreur;
  auto l = LignesSortie(r.sortie);
  // Four identity lines, the header and two strain rows; the first strain row is nt.
  ASSERT_EQ(l.size(), 4u + 3);
  EXPECT_EQ(l[2], "# repeated_deals = 3");  // each deal twice, said
  EXPECT_EQ(l[3], "# manifest = none");
  EXPECT_EQ(l[4], "strain,pairs,k,floor,floor_lo,floor_hi");
  // Three deals, each with two copies of the same tricks, give a floor and interval of exactly 0.
  EXPECT_EQ(l[5], "nt,3,2,0.0000000000,0.0000000000,0.0000000000");
  // This hash is written into the manifest below, which ties the floor set to the reference.
  const std::string shaPlancher = Empreinte(l[0]);
  // The same file with --k 4 fails, since each deal here appears only twice.
  EXPECT_EQ(Lance({"floor", "--file", chemin, "--k", "4"}).statut, 1);

  r = Lance({"scoreboard", "--format", "csv", "--systems", "Z"});
  ASSERT_EQ(r.statut, 0) << r.erreur;
  l = LignesSortie(r.sortie);
  EXPECT_EQ(l[3].substr(l[3].size() - 16), ",floor,explained");
  // Both columns stay empty while no manifest links a floor set to this reference file.
  EXPECT_EQ(l[4].substr(l[4].size() - 2), ",,");  // no floor set yet
  const std::string shaReference = Empreinte(l[0]);

  // The manifest names the floor set's own hash and size, k, and the reference's hash taken above.
  // After it, the scoreboard fills its floor and explained columns.
  EcritOctets(chemin + ".manifest", "kind = floor\nk = 2\nlines = 6\nsha256 = " + shaPlancher +
                                        "\nreference_sha256 = " + shaReference + "\n");
  r = Lance({"scoreboard", "--format", "csv", "--systems", "Z"});
  ASSERT_EQ(r.statut, 0) << r.erreur;
  l = LignesSortie(r.sortie);
  // Three identity lines, the header, then variants 1 to 6 of system Z.
  ASSERT_EQ(l.size(), 4u + 6);
  EXPECT_NE(l[4].find(",0.0000000000,0."), std::string::npos) << l[4];  // variant 1: floor 0, explained
  EXPECT_EQ(l[6].substr(l[6].size() - 2), ",,");                         // variant 3: none
  // Without --file the floor command now finds the set through its manifest and repeats the
  // reference hash in its JSON identity.
  r = Lance({"floor", "--format", "json"});
  ASSERT_EQ(r.statut, 0) << r.erreur;
  EXPECT_NE(r.sortie.find("\"reference_sha256\": \"" + shaReference), std::string::npos) << r.sortie;
}

TEST_F(CliAnalyse, SeuilsCsvPairesCourbes) {
  Resultat r = Lance({"thresholds", "--format", "csv", "--vul", "vul", "--systems", "KZ"});
  ASSERT_EQ(r.statut, 0) << r.erreur;
  auto l = LignesSortie(r.sortie);
  // Three identity lines, the header, then 10 question × variant rows for each of K and Z.
  ASSERT_EQ(l.size(), 3u + 1 + 2 * 10);
  EXPECT_EQ(l[3], "system,vul,question,variant,n,xstar,v,vcf,vcf_lo,vcf_hi,vmax,efficiency,precision,recall,xstar_tpp,v_tpp");
  EXPECT_EQ(l[4].substr(0, 20), "K,vul,3NT/1NT,1,300,");
  // l[13] is K's tenth row: question 7/6, variant 6, as the vulnerability chosen by --vul vul.
  EXPECT_EQ(l[13].substr(0, 12), "K,vul,7/6,6,");

  r = Lance({"thresholds", "--format", "csv", "--pairs", "--systems", "ZF"});
  ASSERT_EQ(r.statut, 0) << r.erreur;
  l = LignesSortie(r.sortie);
  // Without --vul, the one pair F,Z still gives 20 rows, the first with vul none.
  ASSERT_EQ(l.size(), 3u + 1 + 2 * 10);
  EXPECT_EQ(l[3], "system_a,system_b,vul,question,variant,d_vcf,d_vcf_lo,d_vcf_hi,verdict");
  EXPECT_EQ(l[4].substr(0, 19), "F,Z,none,3NT/1NT,1,");

  r = Lance({"thresholds", "--format", "csv", "--curves", "--systems", "C", "--vul", "none"});
  ASSERT_EQ(r.statut, 0) << r.erreur;
  l = LignesSortie(r.sortie);
  // Each of the 10 question × variant rows becomes a curve of 52 points, x = 0 to 51.
  ASSERT_EQ(l.size(), 3u + 1 + 10 * 52);
  EXPECT_EQ(l[3], "system,vul,question,variant,x,v_imp,v_tpp");
  EXPECT_EQ(l[4].substr(0, 19), "C,none,3NT/1NT,1,0,");
  // l[55] is l[4 + 51], the last point of the first curve, where both values are 0.
  EXPECT_EQ(l[55], "C,none,3NT/1NT,1,51,0.0000000000,0.0000000000");

  r = Lance({"--lang", "en", "thresholds", "--systems", "FZ"});
  ASSERT_EQ(r.statut, 0) << r.erreur;
  // The text report names the question, the vulnerability and the variant in English under --lang
  // en.
  EXPECT_NE(r.sortie.find("Question 4M/2M, vulnerable, Variant 6 (PS_Total)"), std::string::npos) << r.sortie;
}

TEST_F(CliAnalyse, TranchesRefuseesSortie2EtConditionNommee) {
  // Each refused slice, declarer or makes argument must exit 2 with an empty stdout. Stderr must
  // quote the offending term (a bad key, a range out of order, a trailing "and", "or") or name the
  // option.
  const std::pair<std::vector<std::string>, const char*> cas[] = {
      {{"scoreboard", "--where", "points=25"}, "\"points=25\""},
      {{"thresholds", "--where", "hcp=41"}, "\"hcp=41\""},
      {{"makes", "--contract", "3NT", "--where", "hcp=26..24"}, "\"hcp=26..24\""},
      {{"floor", "--where", "hcp=20 or shape=balanced"}, "\"or\""},
      {{"scoreboard", "--where", "shape=balanced and hcp=20 and hcp=21"}, "\"hcp=21\""},
      {{"scoreboard", "--where", "fit=7"}, "\"fit=7\""},
      {{"makes", "--contract", "4M", "--where", "strain=spades"}, "\"strain=spades\""},
      {{"thresholds", "--where", "hcp=20 and"}, "\"and\""},
      {{"scoreboard", "--declarer", "north"}, "--declarer"},
      {{"makes"}, "--contract"},
      {{"makes", "--contract", "2NT"}, "--contract"},
      {{"makes", "--contract", "3NT", "--by", "system"}, "--by"},
      {{"makes", "--contract", "3NT", "--pairs"}, "--pairs"},
  };
  for (const auto& [arguments, nomme] : cas) {
    // --lang en goes first as a global option so that every message comes out in English.
    std::vector<std::string> a = {"--lang", "en"};
    a.insert(a.end(), arguments.begin(), arguments.end());
    const Resultat r = Lance(a);
    EXPECT_EQ(r.statut, 2) << arguments.back();
    EXPECT_NE(r.erreur.find(nomme), std::string::npos) << r.erreur;
    EXPECT_EQ(r.sortie, "");
  }
}

TEST_F(CliAnalyse, TrancheDansLIdentiteEtLesLignes) {
  // No condition and the fixed rule: the output of today.
  const Resultat base = Lance({"scoreboard", "--format", "csv", "--systems", "Z"});
  ASSERT_EQ(base.statut, 0) << base.erreur;
  // A blank --where and --declarer fixed must give byte for byte the output of the plain run, so
  // both act as the defaults.
  EXPECT_EQ(Lance({"scoreboard", "--format", "csv", "--systems", "Z", "--where", " ", "--declarer", "fixed"}).sortie,
            base.sortie);

  Resultat r = Lance({"scoreboard", "--format", "csv", "--systems", "Z", "--where", "strain=nt and hcp=..25",
                      "--declarer", "best"});
  ASSERT_EQ(r.statut, 0) << r.erreur;
  auto l = LignesSortie(r.sortie);
  // Three identity lines, nine slice lines, the header, then six variant rows.
  ASSERT_EQ(l.size(), 3u + 9 + 1 + 6);
  // The condition is written back in one form: the open range "..25" as 0..25, and hcp placed
  // before strain.
  EXPECT_EQ(l[3], "# where = hcp=0..25 and strain=nt");
  EXPECT_EQ(l[4], "# declarer = best");
  // n1 is whatever the slice_observations_1 line gives; the Z,1 row must report the same n.
  const std::string n1 = l[6].substr(l[6].find(" = ") + 3);
  EXPECT_EQ(l[6], "# slice_observations_1 = " + n1);
  // Variant 3 has no observation in this slice, yet its row (l[15]) is still printed, with n = 0.
  EXPECT_EQ(l[8], "# slice_observations_3 = 0");
  EXPECT_EQ(l[13].substr(0, 5 + n1.size()), "Z,1," + n1 + ",");
  EXPECT_EQ(l[15].substr(0, 6), "Z,3,0,");

  // A slice that holds nothing: said, exit 0.
  r = Lance({"--lang", "en", "makes", "--contract", "7NT", "--where", "hcp=40"});
  ASSERT_EQ(r.statut, 0) << r.erreur;
  EXPECT_NE(r.sortie.find("No observation in the slice (n = 0)."), std::string::npos) << r.sortie;
  EXPECT_NE(r.sortie.find("0 deals; observations of variants 1 to 6: 0, 0, 0, 0, 0, 0"), std::string::npos);

  // The fitter fits and reports on the slice alone.
  r = Lance({"--lang", "en", "fit", "--system", "A", "--passes", "0", "--where", "strain=nt", "--declarer", "best"});
  ASSERT_EQ(r.statut, 0) << r.erreur;
  EXPECT_NE(r.sortie.find("Slice                 strain=nt\nDeclarer              best"), std::string::npos) << r.sortie;
  // Under strain=nt only variants 1 and 2 get observations, 300 each, one per deal.
  EXPECT_NE(r.sortie.find("observations of variants 1 to 6: 300, 300, 0, 0, 0, 0"), std::string::npos) << r.sortie;
  // The fitter refuses the same bad condition as the analysis commands, with exit 2.
  EXPECT_EQ(Lance({"fit", "--system", "A", "--where", "fit=5"}).statut, 2);
}

TEST_F(CliAnalyse, TauxDeReussiteCsvJson) {
  Resultat r = Lance({"makes", "--contract", "3NT", "--format", "csv", "--systems", "ZF"});
  ASSERT_EQ(r.statut, 0) << r.erreur;
  auto l = LignesSortie(r.sortie);
  ASSERT_GT(l.size(), 4u);
  EXPECT_EQ(l[3], "system,variant,contract,declarer,points,n,makes,share,share_lo,share_hi");
  EXPECT_EQ(l[4].substr(0, 14), "Z,1,3NT,fixed,");
  // Each of variants 1 and 2 of each system counts every deal once.
  long n[2][3] = {};
  for (std::size_t i = 4; i < l.size(); ++i) {
    const char s = l[i][0];
    // The variant is read as the single digit at column 2, which relies on one-letter system names
    // as in "Z,1,".
    const int k = l[i][2] - '0';
    std::size_t p = 0;
    // Skipping five commas lands on the sixth field, n. Rows of one variant split by declarer and
    // points, so their n are summed.
    for (int c = 0; c < 5; ++c) p = l[i].find(',', p) + 1;
    n[s == 'F'][k] += std::stol(l[i].substr(p));
  }
  // 300 for a variant means each deal falls in exactly one of its rows.
  EXPECT_EQ(n[0][1], 300);
  EXPECT_EQ(n[0][2], 300);
  EXPECT_EQ(n[1][1], 300);

  // With --by hcp the rows are not per system, and the JSON writes system as null.
  r = Lance({"makes", "--contract", "4M", "--by", "hcp", "--declarer", "natural", "--format", "json"});
  ASSERT_EQ(r.statut, 0) << r.erreur;
  EXPECT_NE(r.sortie.find("\"declarer\": \"natural\""), std::string::npos);
  EXPECT_NE(r.sortie.find("{\"system\": null, \"variant\": 6, \"contract\": \"4M\", \"declarer\": \"natural\", "
                          "\"points\": "),
            std::string::npos)
      << r.sortie;
}

// The JSON identity object of an output, on its line.
std::string IdentiteJson(const std::string& sortie) {
  // Finds the "identity" key and takes the text from there to the end of its line, as the JSON
  // output puts the whole object on one line.
  const std::size_t debut = sortie.find("\"identity\": ");
  return sortie.substr(debut, sortie.find('\n', debut) - debut);
}

// A manifest's keys reach the outputs only when they are the tools' own, once,
// with printable UTF-8 values: never a byte that breaks JSON or a CSV line,
// never a key the identity writes itself.
TEST_F(CliAnalyse, IdentiteNePorteQueLesClesConnuesDuManifeste) {
  Resultat r = Lance({"scoreboard", "--format", "csv", "--systems", "Z"});
  ASSERT_EQ(r.statut, 0) << r.erreur;
  // The hash read from this first run lets the manifest below match the reference file.
  const std::string sha = Empreinte(r.sortie);
  // Known keys sit beside values with a carriage return or a NUL byte, other odd bytes, a repeated
  // seed, and the keys lines_used and manifest that the identity writes itself.
  EcritOctets(dossier + "/FichierReference.txt.manifest",
              std::string("format = 1\nkind = reference\nlines_used = 9\nsource = caf\xE9.pbn\n") +
                  "generator = a\rb\ncreated = x" + std::string(1, '\0') + "y\nmanifest = none\nseed = 7\nseed = 8\n" +
                  "dds = \xC2\x85\nlines = 300\nsha256 = " + sha + "\n");
  r = Lance({"scoreboard", "--format", "csv", "--systems", "Z"});
  ASSERT_EQ(r.statut, 0) << r.erreur;
  const std::vector<std::string> l = LignesSortie(r.sortie);
  const std::vector<std::string> identite(l.begin(), l.begin() + 6);
  // Of the manifest, CSV keeps only format, kind and the first seed, after its own lines. Its
  // lines and sha256 are not repeated, since the identity already writes them.
  EXPECT_EQ(identite, (std::vector<std::string>{"# sha256 = " + sha, "# lines = 300", "# manifest = valid",
                                                "# format = 1", "# kind = reference", "# seed = 7"}));
  EXPECT_EQ(l[6].substr(0, 7), "system,");

  r = Lance({"scoreboard", "--format", "json", "--systems", "Z"});
  ASSERT_EQ(r.statut, 0) << r.erreur;
  // JSON nests the kept keys, as strings, in a "manifest" object. There lines and sha256 do
  // appear, next to the identity's own numeric lines and lines_used.
  EXPECT_EQ(IdentiteJson(r.sortie), "\"identity\": {\"sha256\": \"" + sha +
                                        "\", \"lines\": 300, \"lines_used\": 300, \"manifest\": {\"format\": \"1\", "
                                        "\"kind\": \"reference\", \"seed\": \"7\", \"lines\": \"300\", \"sha256\": \"" +
                                        sha + "\"}},");
}

// A file that holds deals twice: counted in the pass, said in the identity of
// every format and on stderr; nothing of it when no deal repeats.
TEST_F(CliAnalyse, DonnesRepeteesDitesDansLIdentiteEtSurStderr) {
  const std::string cent = PremieresLignes(100);
  // 100 lines twice, then the first 3 again: 203 lines, of which 103 repeat an earlier deal.
  EcritOctets(dossier + "/FichierReference.txt", cent + cent + PremieresLignes(3));
  // The native form of the path, as the warning on stderr prints it.
  const std::string chemin = Natif(dossier + "/FichierReference.txt");
  struct Cas {
    std::vector<std::string> arguments;
    std::string ligne;
  };
  const Cas cas[] = {
      {{"scoreboard", "--format", "csv", "--systems", "Z"}, "\n# repeated_deals = 103\n"},
      {{"thresholds", "--format", "json", "--systems", "Z"}, "\"lines_used\": 203, \"repeated_deals\": 103, "},
      {{"scoreboard", "--systems", "Z"}, "\nDonnes répétées       103\n"},
      {{"--lang", "en", "scoreboard", "--systems", "Z", "--deals", "150"}, "\nRepeated deals        50\n"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.arguments.back());
    const Resultat r = Lance(c.arguments);
    ASSERT_EQ(r.statut, 0) << r.erreur;
    EXPECT_NE(r.sortie.find(c.ligne), std::string::npos) << r.sortie.substr(0, 400);
    EXPECT_NE(r.erreur.find(chemin), std::string::npos) << r.erreur;
    // The warning may be in either language: the last case runs under --lang en, the others in
    // French.
    EXPECT_TRUE(r.erreur.find(" donnes répétées (une donne déjà vue") != std::string::npos ||
                r.erreur.find(" repeated deals (a deal already seen") != std::string::npos)
        << r.erreur;
  }
  // A file of 100 distinct deals: stderr must be empty and no "repeated" key may appear.
  EcritOctets(chemin, cent);
  const Resultat r = Lance({"scoreboard", "--format", "json", "--systems", "Z"});
  ASSERT_EQ(r.statut, 0) << r.erreur;
  EXPECT_EQ(r.erreur, "");
  EXPECT_EQ(r.sortie.find("repeated"), std::string::npos);
}

// Counts beside the systems: listed with their files, asked by stem, file
// or all; a user count replaces the shipped one of its stem; the LTC has no
// NT row; an unknown stem and a refused file are said.
TEST_F(CliAnalyse, ComptesListesEtJuges) {
  const Resultat liste = Lance({"--lang", "en", "counts"});
  ASSERT_EQ(liste.statut, 0) << liste.erreur;
  // Each count is listed with two spaces after its stem, before its file.
  for (const char* cle : {"hcp", "hcp-dix", "bumrap", "cinquiemes", "goren", "hcp-longueur", "ltc"})
    EXPECT_NE(liste.sortie.find(std::string(cle) + "  "), std::string::npos) << cle;
  // Listing the counts leaves a Comptes folder in the data folder, where user counts are put
  // below.
  EXPECT_TRUE(fs::is_directory(dossier + "/Comptes"));

  // A user count with the stem hcp replaces the shipped one of that stem, and the run says so on
  // stderr.
  EcritOctets(dossier + "/Comptes/hcp.compte", "nom = Mes points\nname = My points\nhonneurs = 4 3 2 1 0.5\n");
  EcritOctets(dossier + "/Comptes/casse.compte", "nom = Cassé\nname = Broken\nhonneurs = 4 3 2 1\n");
  // casse.compte exists but is not asked for, so this run succeeds.
  const Resultat r = Lance({"scoreboard", "--systems", "F", "--counts", "ltc,hcp", "--format", "csv"});
  ASSERT_EQ(r.statut, 0) << r.erreur;
  EXPECT_NE(r.erreur.find("hcp"), std::string::npos);  // the replacement is said
  std::vector<std::string> systemes;
  for (const std::string& l : LignesSortie(r.sortie))
    if (!l.empty() && l[0] != '#' && l.rfind("system,", 0) != 0) systemes.push_back(l.substr(0, l.find(',', l.find(',') + 1)));
  // The rows follow the order of --counts after the systems: ltc has no rows for variants 1 and 2,
  // while hcp has all six.
  EXPECT_EQ(systemes, (std::vector<std::string>{"F,1", "F,2", "F,3", "F,4", "F,5", "F,6", "ltc,3", "ltc,4", "ltc,5",
                                                "ltc,6", "hcp,1", "hcp,2", "hcp,3", "hcp,4", "hcp,5", "hcp,6"}));

  // An unknown stem is an argument error (exit 2); a count file that cannot be read is a data
  // error (exit 1), named by file and line.
  const Resultat inconnu = Lance({"--lang", "en", "scoreboard", "--counts", "nothing"});
  EXPECT_EQ(inconnu.statut, 2);
  EXPECT_NE(inconnu.erreur.find("Unknown count for --counts: nothing"), std::string::npos) << inconnu.erreur;
  const Resultat casse = Lance({"--lang", "en", "thresholds", "--counts", "casse"});
  EXPECT_EQ(casse.statut, 1);
  EXPECT_NE(casse.erreur.find("casse.compte, line 3: honneurs \"4 3 2 1\""), std::string::npos) << casse.erreur;
}

}  // namespace
}  // namespace korvalo
