// korvalo-cli run as a process: arguments, exit status, files, output.
#include <gtest/gtest.h>

#include <cstring>
#include <algorithm>
#include <filesystem>
#include <regex>
#include <cmath>
#include <thread>
#include <chrono>
#include <csignal>

#ifndef _WIN32
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#endif

#include "FichierParametres.h"
#include "FichierValeurs.h"

#include "Encheres.h"
#include "support/DossierTemporaire.h"
#include "support/Fixture.h"
#include "support/Processus.h"
#include "support/Systeme.h"
#include "FichierTexte.h"
#include "Textes.h"

namespace korvalo {
namespace {

namespace fs = std::filesystem;
using test::DossierTemporaire;
using test::EcritOctets;
using test::LitOctets;
using test::Natif;

using test::LignesSortie;
using Resultat = test::ResultatProcessus;

// Each test gets its own temporary home. The data folder is filled only when a test asks, and the
// default folder path is kept to check whether a run created it.
class Cli : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(maison);
  }

  // Runs korvalo-cli with HOME in the temporary folder, no APPDATA nor XDG_DATA_HOME.
  Resultat Lance(const std::vector<std::string>& arguments, const std::vector<std::string>& environnement = {},
                  const std::string& versSortie = "") {
    std::vector<std::string> env = {"HOME=" + maison, "LC_ALL=C", "PATH=/usr/bin:/bin"};
    env.insert(env.end(), environnement.begin(), environnement.end());
    return test::LanceProcessus(KORVALO_CLI, arguments, env, temporaire.Chemin(), versSortie);
  }

  // A data folder with the hand-worked fixture and every slot of the three systems at 0.
  void PrepareDossier() {
    fs::create_directories(dossier);
    EcritOctets(dossier + "/FichierReference.txt", test::Fichier(test::Fixture()));
    std::string parametres;
    // Three blocks of one "M" line and 25 zeros, with CRLF ends: 3 × 26 = 78 lines, the size
    // checked after each save.
    for (int s = 0; s < 3; ++s) {
      parametres += "M\r\n";
      for (int k = 0; k < 25; ++k) parametres += "0\r\n";
    }
    EcritOctets(dossier + "/ParametresDesComptesDePoints.txt", parametres);
  }

  DossierTemporaire temporaire;
  std::string maison = temporaire.Fichier("maison");
  std::string dossier = temporaire.Fichier("donnees");
  // With no --data-dir, APPDATA or XDG_DATA_HOME, the data folder goes here under HOME.
  std::string defaut = maison + "/.local/share/Korvalo";
};

TEST_F(Cli, ArgumentsRefusesCommeLesDialogues) {
  // Each refused value must exit 2 with exactly this message on stderr, leading space included,
  // and nothing on stdout. The ninth case shows --lang given after the command is not read as a
  // language.
  const std::pair<std::vector<std::string>, std::string> cas[] = {
      {{"evaluate", "--system", "7", "--deals", "10"}, " Valeur incorrecte\n"},
      {{"evaluate", "--system", "0", "--deals", "10"}, " Valeur incorrecte\n"},
      {{"evaluate", "--deals", "10"}, " Valeur incorrecte\n"},
      {{"evaluate", "--system", "x", "--deals", "0"}, " Valeur incorrecte\n"},
      {{"evaluate", "--system", "1", "--deals", "100001"}, "Valeur incorrecte\n"},
      {{"evaluate", "--system", "1", "--deals", "0"}, "Valeur incorrecte\n"},
      {{"evaluate", "--system", "1"}, "Valeur incorrecte\n"},
      {{"--lang", "en", "evaluate", "--system", "9", "--deals", "5"}, " Incorrect value\n"},
      {{"evaluate", "--system", "2", "--deals", "0", "--lang", "en"}, "Valeur incorrecte\n"},
      {{"values"}, " Valeur incorrecte\n"},
      {{"hands", "--system", "6", "--deals", "-3"}, "Valeur incorrecte\n"},
  };
  for (const auto& [arguments, message] : cas) {
    const Resultat r = Lance(arguments);
    EXPECT_EQ(r.statut, 2) << arguments[0];
    EXPECT_EQ(r.erreur, message) << arguments[0] << " " << arguments.back();
    EXPECT_EQ(r.sortie, "");
  }
  // These cases must print the usage: an unknown command, no command, a missing or stray argument,
  // an unknown language, and an option given twice.
  const std::vector<std::string> usages[] = {
      {"frob"}, {}, {"compare", "--system", "1"}, {"values", "--system", "1", "--save"}, {"--data-dir"},
      {"--lang", "de", "compare"}, {"compare", "extra"},
      {"evaluate", "--system", "1", "--system", "2", "--deals", "10", "--save"},
      {"--lang", "fr", "--lang", "fr", "compare"}, {"evaluate", "--system", "1", "--deals", "4", "--save", "--save"},
  };
  for (const auto& arguments : usages) {
    const Resultat r = Lance(arguments);
    EXPECT_EQ(r.statut, 2);
    EXPECT_NE(r.erreur.find("usage : korvalo-cli"), std::string::npos) << r.erreur;
  }
  EXPECT_EQ(Lance({"frob"}).erreur.substr(0, 24), "argument inconnu : frob\n");
  EXPECT_EQ(Lance({"--lang", "en", "frob"}).erreur.substr(0, 23), "unknown argument: frob\n");
  EXPECT_EQ(Lance({"--lang", "en", "evaluate", "--system", "1", "--system", "2", "--deals", "10", "--save"})
                .erreur.substr(0, 34),
            "the option --system is given twice");
  EXPECT_EQ(Lance({"values", "--system", "1", "--system", "1"}).erreur.substr(0, 39),
            "l'option --system est donnée deux fois");
  // "--system=1" and "--system 1" are the same option, so giving both is a repeat.
  EXPECT_EQ(Lance({"values", "--system=1", "--system", "1"}).erreur.substr(0, 39),
            "l'option --system est donnée deux fois");
  // A flag such as --save takes no "=value" form; with one it is an unknown argument.
  EXPECT_EQ(Lance({"compare", "--save=1"}).erreur.substr(0, 28), "argument inconnu : --save=1\n");
  // Nothing was created.
  EXPECT_FALSE(fs::exists(defaut));
}

TEST_F(Cli, EvaluationDeLaFixture) {
  PrepareDossier();
  // Read before the run, to prove evaluate without --save leaves the file unchanged.
  const std::string parametres = LitOctets(dossier + "/ParametresDesComptesDePoints.txt");
  const Resultat r = Lance({"--data-dir", dossier, "evaluate", "--system", "1", "--deals", "4"});
  ASSERT_EQ(r.statut, 0) << r.erreur;
  const std::vector<std::string> l = LignesSortie(r.sortie);
  ASSERT_EQ(l.size(), 133u);
  const std::string vide = "  ---    ";
  // "  ---    " is an empty cell; values are printed with a decimal comma.
  EXPECT_EQ(l[10], "  SEF_new   " + vide + "28,00    29,50    " + vide + vide + "39,00    " + vide);
  // The last field of the second row is the number of deals, 4.
  EXPECT_EQ(l[11], std::string(12, ' ') + vide + vide + " 1,50    " + vide + vide + vide + vide + "     4");
  // The data files use CRLF, but stdout uses bare '\n'.
  EXPECT_EQ(r.sortie.find('\r'), std::string::npos);
  // One progress display, at deal 2, on stderr.
  const std::vector<std::string> p = LignesSortie(r.erreur);
  // Stderr has 24 lines, with one progress line at deal 2 of 4.
  ASSERT_EQ(p.size(), 24u);
  EXPECT_EQ(p[1], " M et s des points pour n trics \"égal\". Compte F       2 /      4");
  // Without --save nothing is written.
  EXPECT_FALSE(fs::exists(dossier + "/ValeursDesComptesDePoints.txt"));
  EXPECT_EQ(LitOctets(dossier + "/ParametresDesComptesDePoints.txt"), parametres);
  // The "--option=value" form says the same.
  const Resultat egal = Lance({"--data-dir=" + dossier, "evaluate", "--system=1", "--deals=4"});
  EXPECT_EQ(egal.statut, 0) << egal.erreur;
  EXPECT_EQ(egal.sortie, r.sortie);
  EXPECT_EQ(egal.erreur, r.erreur);
}

TEST_F(Cli, EnregistrementPuisRapports) {
  PrepareDossier();
  ASSERT_EQ(Lance({"--data-dir", dossier, "evaluate", "--system", "1", "--deals", "4", "--save"}).statut, 0);
  const std::vector<std::string> fichier = LitLignes(dossier + "/ValeursDesComptesDePoints.txt");
  // Saving writes a values file of 32226 lines, the first being the deal count 4.
  ASSERT_EQ(fichier.size(), 32226u);
  EXPECT_EQ(fichier[0], "4");
  EXPECT_EQ(fichier[5371], "0");
  // The parameters file keeps its 78 lines.
  EXPECT_EQ(LitLignes(dossier + "/ParametresDesComptesDePoints.txt").size(), 78u);

  const Resultat v = Lance({"--data-dir", dossier, "values", "--system", "1"});
  ASSERT_EQ(v.statut, 0) << v.erreur;
  const std::vector<std::string> l = LignesSortie(v.sortie);
  ASSERT_EQ(l.size(), 189u);
  EXPECT_EQ(l[3], "   Valeurs du système  SEF calculées sur un échantillon de 4 donnes aléatoires.");
  // The row for total 27 sits at 10 + 5 × (27 − 10) + 1 = 96.
  EXPECT_EQ(l[10 + 5 * (27 - 10) + 1],
            "    27" + std::string(88, ' ') + "  100  100  100   50   --   --   --" + " " + "     2");

  const Resultat n = Lance({"--data-dir", dossier, "--lang", "en", "values", "--system", "2"});
  EXPECT_EQ(n.statut, 0);
  // A system without values is not an error: exit 0 and one line saying so.
  EXPECT_EQ(n.sortie, " You didn't value this system, you didn't have any value for it\n");

  const Resultat c = Lance({"--data-dir", dossier, "compare"});
  ASSERT_EQ(c.statut, 0);
  const std::vector<std::string> lc = LignesSortie(c.sortie);
  ASSERT_EQ(lc.size(), 277u);
  // System 1, just evaluated, shows its 4 deals; a system never evaluated shows "--".
  EXPECT_EQ(lc[8].substr(lc[8].size() - 6), "     4");
  EXPECT_EQ(lc[11].substr(lc[11].size() - 6), "    --");

  const Resultat o = Lance({"--data-dir", dossier, "--lang", "en", "overbids"});
  EXPECT_EQ(o.statut, 0);
  // overbids must print exactly the English table built by TableauEncheres.
  EXPECT_EQ(LignesSortie(o.sortie), TableauEncheres(Idiome::Anglais));
}

TEST_F(Cli, ObservationsDeChaqueDonne) {
  PrepareDossier();
  const Resultat r = Lance({"--data-dir", dossier, "hands", "--system", "1", "--deals", "3"});
  ASSERT_EQ(r.statut, 0) << r.erreur;
  // Each of the three deals gives tab-separated F rows for the sides, then one N row.
  EXPECT_EQ(r.sortie,
            "F\t1\tNS\t1\t15\t12\t1\t27\t10\n"
            "F\t1\tEW\t2\t12\t0\t0\t12\t7\n"
            "N\t1\t16\t16\t12\t12\t9\n"
            "N\t2\t19\t19\t20\t20\t12\n"
            "F\t3\tNS\t1\t19\t11\t2\t30\t12\n"
            "F\t3\tNS\t2\t20\t11\t2\t31\t11\n"
            "F\t3\tEW\t3\t8\t0\t0\t8\t6\n"
            "F\t3\tEW\t4\t9\t0\t0\t9\t5\n"
            "N\t3\t20\t20\t11\t11\t9\n");
}

TEST_F(Cli, ErreursDeDonneesSansRienChanger) {
  PrepareDossier();
  // A bad reference line: exit 1, the message names the line, nothing saved.
  std::string reference = test::Fichier(test::Fixture());
  // The start of the third line: past the first "\r\n", then past the second.
  const std::size_t ligne3 = reference.find("\r\n", reference.find("\r\n") + 2) + 2;
  reference.replace(ligne3, reference.find(' ', ligne3) - ligne3, "9999");
  EcritOctets(dossier + "/FichierReference.txt", reference);
  const std::string parametres = LitOctets(dossier + "/ParametresDesComptesDePoints.txt");
  Resultat r = Lance({"--data-dir", dossier, "evaluate", "--system", "1", "--deals", "4", "--save"});
  EXPECT_EQ(r.statut, 1);
  EXPECT_EQ(r.sortie, "");
  EXPECT_NE(r.erreur.find(Natif(dossier + "/FichierReference.txt") + ", ligne 3, champ 1 (main du siège 1, couleur 1) : la main 9999 dépasse 8191."),
            std::string::npos)
      << r.erreur;
  // The failed --save wrote neither file.
  EXPECT_FALSE(fs::exists(dossier + "/ValeursDesComptesDePoints.txt"));
  EXPECT_EQ(LitOctets(dossier + "/ParametresDesComptesDePoints.txt"), parametres);

  // Fewer deals than asked.
  r = Lance({"--data-dir", dossier, "--lang", "en", "evaluate", "--system", "1", "--deals", "10"});
  EXPECT_EQ(r.statut, 1);
  EXPECT_EQ(r.erreur, "The reference file " + Natif(dossier + "/FichierReference.txt") + " holds only 4 deals, 10 were asked.\n");

  // An unreadable parameters file stops every command before anything is written.
  std::string abime = parametres;
  abime.replace(abime.find("0\r\n", 3), 1, "zéro");
  EcritOctets(dossier + "/ParametresDesComptesDePoints.txt", abime);
  for (const std::vector<std::string>& commande :
       {std::vector<std::string>{"compare"}, {"evaluate", "--system", "1", "--deals", "2", "--save"}}) {
    std::vector<std::string> arguments = {"--data-dir", dossier};
    arguments.insert(arguments.end(), commande.begin(), commande.end());
    r = Lance(arguments);
    EXPECT_EQ(r.statut, 1);
    EXPECT_EQ(r.erreur.rfind(Natif(dossier + "/ParametresDesComptesDePoints.txt") + ", ligne 2 : « zéro", 0), 0u) << r.erreur;
    EXPECT_EQ(LitOctets(dossier + "/ParametresDesComptesDePoints.txt"), abime);
    EXPECT_FALSE(fs::exists(dossier + "/ValeursDesComptesDePoints.txt"));
  }

  // The same for a values file cut short.
  EcritOctets(dossier + "/ParametresDesComptesDePoints.txt", parametres);
  EcritOctets(dossier + "/ValeursDesComptesDePoints.txt", "4\r\n0\r\n");
  r = Lance({"--data-dir", dossier, "evaluate", "--system", "1", "--deals", "4", "--save"});
  EXPECT_EQ(r.statut, 1);
  EXPECT_EQ(r.erreur, Natif(dossier + "/ValeursDesComptesDePoints.txt") + ", ligne 3 : le fichier s'arrête avant sa dernière ligne.\n");
  EXPECT_EQ(LitOctets(dossier + "/ValeursDesComptesDePoints.txt"), "4\r\n0\r\n");
}

TEST_F(Cli, PremierDemarrage) {
  // No data folder yet: the whole path, the default parameters and the shipped deals.
  const Resultat r = Lance({"compare"});
  ASSERT_EQ(r.statut, 0) << r.erreur;
  // The first start creates the whole default path and writes the default parameters.
  EXPECT_TRUE(fs::is_directory(defaut));
  const std::vector<std::string> p = LitLignes(defaut + "/ParametresDesComptesDePoints.txt");
  ASSERT_EQ(p.size(), 78u);
  EXPECT_EQ(p[0], "M");
  EXPECT_EQ(p[2], "0.5");
  EXPECT_FALSE(fs::exists(defaut + "/ValeursDesComptesDePoints.txt"));

  const std::string livre = std::string(KORVALO_SOURCE_DIR) + "/data/FichierReference.txt";
  // With APPDATA set, the data folder goes under APPDATA/Korvalo rather than under HOME.
  const Resultat e = Lance({"evaluate", "--system", "5", "--deals", "3"}, {"APPDATA=" + temporaire.Fichier("app")});
  ASSERT_EQ(e.statut, 0) << e.erreur;
  // Only the first 2000 bytes are compared: the copy must begin with the shipped file.
  EXPECT_EQ(LitOctets(temporaire.Fichier("app") + "/Korvalo/FichierReference.txt").substr(0, 2000),
            LitOctets(livre).substr(0, 2000));
}

#ifndef _WIN32  // /dev/full: Linux only
// A report lost on a full disk is a failure, said on stderr.
TEST_F(Cli, SortieImpossibleEstUnEchec) {
  PrepareDossier();
  // Every write to /dev/full fails, so the report cannot reach stdout.
  const Resultat r = Lance({"--data-dir", dossier, "compare"}, {}, "/dev/full");
  EXPECT_EQ(r.statut, 1);
  // The message starts with this prefix; the system's reason follows in the parentheses.
  EXPECT_EQ(r.erreur.rfind("korvalo-cli : impossible d'écrire la sortie standard (", 0), 0u) << r.erreur;
}
#endif

// An empty or shortened copy of the shipped deals is completed, and said in one line.
TEST_F(Cli, ReparationDuFichierDeReferenceDite) {
  const std::string livre = LitOctets(std::string(KORVALO_SOURCE_DIR) + "/data/FichierReference.txt");
  // Two damaged copies: an empty file, and the shipped first line alone.
  for (const std::string& copie : {std::string(), livre.substr(0, livre.find('\n') + 1)}) {
    PrepareDossier();
    EcritOctets(dossier + "/FichierReference.txt", copie);
    const Resultat r = Lance({"--data-dir", dossier, "evaluate", "--system", "1", "--deals", "3"});
    ASSERT_EQ(r.statut, 0) << r.erreur;
    // The repair is stated on the first stderr line, and the run still succeeds.
    EXPECT_EQ(LignesSortie(r.erreur).at(0), Natif(dossier + "/FichierReference.txt") + " : fichier vide ou copie incomplète des donnes "
                                                "livrées, remplacé par le fichier livré complet.");
    // Afterwards the copy has the shipped file's full size.
    EXPECT_EQ(LitOctets(dossier + "/FichierReference.txt").size(), livre.size());
  }
}

TEST_F(Cli, Mesure) {
  const Resultat r = Lance({"bench"});
  ASSERT_EQ(r.statut, 0) << r.erreur;
  const std::vector<std::string> l = LignesSortie(r.sortie);
  ASSERT_EQ(l.size(), 7u);
  // The benchmark reads the shipped file from the source tree, with its 100000 deals.
  EXPECT_TRUE(std::regex_match(l[0], std::regex(".*[/\\\\]data[/\\\\]FichierReference.txt : 100000 donnes"))) << l[0];
  // The tallies of the shipped deals with the default parameters: a change of
  // these checksums is a change of results, to be made on purpose.
  const char* debuts[] = {"1 SEF              9a641525405ecd49 ", "2 Personnel A      9a641525405ecd49 ",
                          "3 Personnel B      9a641525405ecd49 ", "4 Zar              24c9fda314ed1e04 ",
                          "5 Kaplan-Rubens    1e5156368679ad29 ", "6 Charles-Gigault  1d5ec0999f76b2df "};
  for (int s = 1; s <= 6; ++s) {
    const std::string& ligne = l[static_cast<std::size_t>(s)];
    EXPECT_EQ(ligne.substr(0, std::strlen(debuts[s - 1])), debuts[s - 1]);
    EXPECT_TRUE(std::regex_match(ligne, std::regex("[1-6] .{16} [0-9a-f]{16} +[0-9]+\\.[0-9] ms"))) << ligne;
  }
  // No data folder is involved.
  EXPECT_FALSE(fs::exists(defaut));
}

namespace ajustement {

// A data folder with n shipped deals from the second (the first start would
// complete a file that is a start of the shipped one); parameters written at
// the first start.
std::string DossierLivre(const std::string& dossier, std::size_t n) {
  fs::create_directories(dossier);
  const std::string livre = LitOctets(std::string(KORVALO_SOURCE_DIR) + "/data/FichierReference.txt");
  // The copy starts after the first line, so the first start sees no prefix of the shipped file to
  // complete.
  const std::size_t debut = livre.find('\n') + 1;
  std::size_t fin = debut;
  // Each step moves fin past one more '\n'; n steps take n lines.
  for (std::size_t i = 0; i < n && fin != std::string::npos; ++i) fin = livre.find('\n', fin) + 1;
  EcritOctets(dossier + "/FichierReference.txt", livre.substr(debut, fin - debut));
  // The parameters file returned here is written by the first run in this folder.
  return dossier + "/ParametresDesComptesDePoints.txt";
}

// The number after "key": in the part of the JSON text that starts at `depuis`.
double NombreJson(const std::string& json, const std::string& cle, const std::string& depuis = "") {
  // The search starts at the first "depuis" key, so a key found there belongs to that part. If
  // depuis is absent, the search starts at npos and the result is NaN.
  const std::size_t debut = depuis.empty() ? 0 : json.find("\"" + depuis + "\"");
  const std::size_t i = json.find("\"" + cle + "\": ", debut);
  if (i == std::string::npos) return std::nan("");
  // Skips the key, its two quotes, the colon and the space: for "rmse", 4 + 4 = 8 characters. stod
  // then reads the leading number.
  return std::stod(json.substr(i + cle.size() + 4));
}

// The 25 values of the "values" array of the part `depuis`.
std::vector<std::string> ValeursJson(const std::string& json, const std::string& depuis) {
  const std::size_t i = json.find("\"values\": [", json.find("\"" + depuis + "\""));
  const std::size_t fin = json.find(']', i);
  std::vector<std::string> v;
  // 11 is the length of "\"values\": [", so liste is the text between the brackets.
  std::string liste = json.substr(i + 11, fin - i - 11);
  std::size_t debut = 0;
  // Splits at ", ". The last piece runs to the end; an empty list gives one empty string.
  while (debut <= liste.size()) {
    const std::size_t virgule = liste.find(", ", debut);
    v.push_back(liste.substr(debut, virgule == std::string::npos ? std::string::npos : virgule - debut));
    if (virgule == std::string::npos) break;
    debut = virgule + 2;
  }
  return v;
}

}  // namespace ajustement

TEST_F(Cli, AjustementArgumentsRefuses) {
  // Each case must exit 2 with this message first, the usage after it, and nothing on stdout.
  const std::pair<std::vector<std::string>, std::string> cas[] = {
      {{"fit"}, "fit demande --system A, --system B ou --count COMPTE\n"},
      {{"fit", "--system", "C"}, "l'option --system de fit prend A ou B, pas C\n"},
      {{"fit", "--system", "3"}, "l'option --system de fit prend A ou B, pas 3\n"},
      {{"fit", "--system", "A", "--system", "B"}, "option donnée deux fois : --system\n"},
      {{"fit", "--system", "A", "--write", "--write"}, "option donnée deux fois : --write\n"},
      {{"fit", "--system=A", "--lang", "fr", "--lang=fr"}, "option donnée deux fois : --lang\n"},
      {{"fit", "--system=C"}, "l'option --system de fit prend A ou B, pas C\n"},
      {{"fit", "--system", "A", "--objective", "rmse"}, "valeur incorrecte pour --objective : rmse (attendu nt, suit, both, imps)\n"},
      {{"fit", "--system", "A", "--deals", "0"}, "valeur incorrecte pour --deals : 0 (attendu 1..100000)\n"},
      {{"fit", "--system", "A", "--passes", "-1"}, "valeur incorrecte pour --passes : -1 (attendu 0..1000)\n"},
      {{"fit", "--system", "A", "--start", "saved"}, "valeur incorrecte pour --start : saved (attendu current, defaults)\n"},
      {{"fit", "--system", "B", "--format", "csv"}, "valeur incorrecte pour --format : csv (attendu text, json)\n"},
      {{"fit", "--system", "B", "--save"}, "argument inconnu : --save\n"},
      {{"fit", "--system"}, "l'option --system attend une valeur\n"},
      {{"--lang", "en", "fit", "--system", "F"}, "the option --system of fit takes A or B, not F\n"},
  };
  for (const auto& [arguments, message] : cas) {
    const Resultat r = Lance(arguments);
    EXPECT_EQ(r.statut, 2) << message;
    EXPECT_EQ(r.erreur.substr(0, message.size()), message);
    // The usage that follows includes the fit line.
    EXPECT_NE(r.erreur.find("fit --system A|B"), std::string::npos) << "the usage follows";
    EXPECT_EQ(r.sortie, "");
  }
  // No refused fit may create the default data folder.
  EXPECT_FALSE(fs::exists(defaut));
}

TEST_F(Cli, AjustementEnregistreSeulementSurUneAmelioration) {
  const std::string parametres = ajustement::DossierLivre(dossier, 2000);
  // Without --write nothing changes (the first start writes the defaults).
  ASSERT_EQ(Lance({"--data-dir", dossier, "compare"}).statut, 0);
  const std::string avant = LitOctets(parametres);
  const Resultat sans = Lance({"--data-dir", dossier, "fit", "--system", "A", "--passes", "1"});
  ASSERT_EQ(sans.statut, 0) << sans.erreur;
  EXPECT_EQ(LitOctets(parametres), avant);
  // Without --write no backup is made.
  EXPECT_FALSE(fs::exists(parametres + ".avant-ajustement"));
  // The search reports its progress on stderr; with one pass it reaches slot 25/25.
  EXPECT_NE(sans.erreur.find("passe 1, emplacement 25/25"), std::string::npos) << "progress on stderr";

  const Resultat r = Lance({"--data-dir", dossier, "fit", "--system", "B", "--start", "defaults", "--passes", "50",
                            "--format", "json", "--write"});
  ASSERT_EQ(r.statut, 0) << r.erreur;
  for (const char* cle : {"\"start\"", "\"fitted\"", "\"parameters\"", "\"scale\"", "\"training_objective\"",
                          "\"heldout\"", "\"rmse_2\"", "\"rmse_6\"", "\"v_imps\"", "\"change\"", "\"d_rmse_2_lo\"",
                          "\"d_rmse_6_hi\"", "\"objective\": \"both\"", "\"passes\"", "\"seconds\"", "\"converged\": true"})
    EXPECT_NE(r.sortie.find(cle), std::string::npos) << cle;
  // The objective is taken from the "start" and "fitted" parts of the JSON, and the write needs a
  // strict decrease.
  const double depart = ajustement::NombreJson(r.sortie, "training_objective", "start");
  const double ajuste = ajustement::NombreJson(r.sortie, "training_objective", "fitted");
  ASSERT_LT(ajuste, depart);
  // The previous file is kept byte for byte; block B holds the fitted values, A and F are as they were.
  EXPECT_EQ(LitOctets(parametres + ".avant-ajustement"), avant);
  const std::vector<std::string> lignes = LitLignes(parametres), anciennes = LitLignes(parametres + ".avant-ajustement");
  ASSERT_EQ(lignes.size(), 78u);
  // The first 52 lines are blocks 1 and 2, 26 lines each; they stay as they were.
  EXPECT_TRUE(std::equal(lignes.begin(), lignes.begin() + 52, anciennes.begin()));
  const std::vector<std::string> valeurs = ajustement::ValeursJson(r.sortie, "fitted");
  ASSERT_EQ(valeurs.size(), 25u);
  for (int k = 0; k < 25; ++k) EXPECT_EQ(lignes[53 + static_cast<std::size_t>(k)], valeurs[static_cast<std::size_t>(k)]) << k;

  // From that optimum a second fit finds nothing strictly better: the file stays.
  const std::string apres = LitOctets(parametres);
  // Starting from the values just fitted, 50 passes find no strict gain, so neither the file nor
  // its backup changes.
  const Resultat encore = Lance({"--data-dir", dossier, "--lang", "en", "fit", "--system", "B", "--passes", "50", "--write"});
  ASSERT_EQ(encore.statut, 0) << encore.erreur;
  EXPECT_NE(encore.sortie.find("Not written: no strict improvement of the training objective"), std::string::npos)
      << encore.sortie;
  EXPECT_EQ(LitOctets(parametres), apres);
  EXPECT_EQ(LitOctets(parametres + ".avant-ajustement"), avant);
}

// Many fits and saves at once, as processes, into one data folder: every
// block written is the last one asked for (a fit's block holds its fitted
// values, an evaluate --save keeps the others' blocks), the file stays
// readable, and two fits of one block from the same start either take turns
// or the later one refuses, naming the block, its values kept in the side file.
TEST_F(Cli, AjustementsEtEnregistrementsConcurrentsGardentChaqueBloc) {
  const std::string parametres = ajustement::DossierLivre(dossier, 400);
  ASSERT_EQ(Lance({"--data-dir", dossier, "compare"}).statut, 0);
  struct Tache {
    std::vector<std::string> arguments;
    Resultat resultat{};
  };
  // Each task runs as its own process on its own thread, in its own working folder p<i>, so
  // captures cannot collide. All threads are joined before the results are read.
  auto lanceEnsemble = [&](std::vector<Tache>& taches) {
    std::vector<std::thread> fils;
    for (std::size_t i = 0; i < taches.size(); ++i) {
      const fs::path captures = fs::path(temporaire.Chemin()) / ("p" + std::to_string(i));
      fs::create_directories(captures);
      // i and captures are copied into the lambda; taches and dossier are captured by reference
      // and outlive the threads, which are joined.
      fils.emplace_back([&, i, captures] {
        std::vector<std::string> a = {"--data-dir", dossier};
        a.insert(a.end(), taches[i].arguments.begin(), taches[i].arguments.end());
        taches[i].resultat = test::LanceProcessus(KORVALO_CLI, a, {"HOME=" + maison, "LC_ALL=C", "PATH=/usr/bin:/bin"},
                                                  captures);
      });
    }
    for (std::thread& f : fils) f.join();
  };
  auto bloc = [](const std::vector<std::string>& lignes, int s) {
    return std::vector<std::string>(lignes.begin() + 26 * (s - 1) + 1, lignes.begin() + 26 * s);
  };
  auto ajuste = [](char systeme, const char* depart, const char* objectif) {
    return std::vector<std::string>{"fit", "--system", std::string(1, systeme), "--passes", "1", "--start", depart,
                                    "--objective", objectif, "--format", "json", "--write"};
  };
  for (int tour = 0; tour < 3; ++tour) {
    SCOPED_TRACE("round " + std::to_string(tour));
    const std::vector<std::string> avant = LitLignes(parametres);
    // Two fits, of blocks 2 and 3, run beside three evaluate --save; fit A starts from the
    // defaults only in round 0.
    std::vector<Tache> taches = {{ajuste('A', tour == 0 ? "defaults" : "current", "both")},
                                 {ajuste('B', "defaults", tour % 2 ? "nt" : "suit")},
                                 {{"evaluate", "--system", "1", "--deals", "300", "--save"}},
                                 {{"evaluate", "--system", "2", "--deals", "200", "--save"}},
                                 {{"evaluate", "--system", "4", "--deals", "100", "--save"}}};
    lanceEnsemble(taches);
    for (const Tache& t : taches) EXPECT_EQ(t.resultat.statut, 0) << t.arguments[0] << ": " << t.resultat.erreur;
    const std::vector<std::string> apres = LitLignes(parametres);
    ASSERT_EQ(apres.size(), 78u);
    TParametres lu;
    // The file must still parse after the concurrent writes; LitParametres is expected to return
    // false.
    EXPECT_FALSE(LitParametres(parametres, lu));
    EXPECT_EQ(bloc(apres, 1), bloc(avant, 1)) << "SEF: nobody changed it";
    for (int s : {2, 3}) {
      // taches[0] fitted block 2 (A) and taches[1] block 3 (B).
      const Resultat& r = taches[static_cast<std::size_t>(s - 2)].resultat;
      // A report with "written": null did not write; its block must be as before.
      const bool ecrit = r.sortie.find("\"written\": null") == std::string::npos;
      EXPECT_EQ(bloc(apres, s), ecrit ? ajustement::ValeursJson(r.sortie, "fitted") : bloc(avant, s)) << s;
    }
    struct Valeurs {
      TValeurs v;
    };
    // The values are held on the heap, in a struct owned by a unique_ptr.
    auto valeurs = std::make_unique<Valeurs>();
    EXPECT_FALSE(LitValeurs(dossier + "/ValeursDesComptesDePoints.txt", valeurs->v));
    // Each of the three evaluated systems must have a positive deal count.
    for (int s : {1, 2, 4}) EXPECT_GT(valeurs->v[s].NbDonnes, 0) << s;
  }

  // Two fits of block A at once from the same start, to other values.
  for (int essai = 0; essai < 2; ++essai) {
    SCOPED_TRACE("conflict " + std::to_string(essai));
    // The side file is removed so the check below sees only this attempt's copy.
    fs::remove(parametres + ".conflit");
    std::vector<Tache> taches = {{ajuste('A', "defaults", "nt")}, {ajuste('A', "defaults", "suit")}};
    lanceEnsemble(taches);
    const std::vector<std::string> a = LitLignes(parametres);
    int ecrits = 0, egaux = 0;
    for (const Tache& t : taches) {
      const std::vector<std::string> valeurs = ajustement::ValeursJson(t.resultat.sortie, "fitted");
      // Both fits print their fitted values, whether or not they wrote.
      ASSERT_EQ(valeurs.size(), 25u) << "the report is printed whatever happens: " << t.resultat.erreur;
      if (t.resultat.statut == 0) {
        ++ecrits;
        egaux += bloc(a, 2) == valeurs;
        continue;
      }
      EXPECT_EQ(t.resultat.statut, 1);
      // The last stderr line must name block 2, Personnel A, and the side file.
      EXPECT_EQ(t.resultat.erreur.substr(t.resultat.erreur.rfind('\n', t.resultat.erreur.size() - 2) + 1),
                Natif(parametres) + " : le bloc 2 (Personnel A) a été changé par un autre programme depuis que "
                                    "celui-ci l'a lu ; rien n'est enregistré, les paramètres de ce programme sont "
                                    "dans " +
                    Natif(parametres) + ".conflit.\n");
      EXPECT_NE(t.resultat.sortie.find("\"write_error\": "), std::string::npos);
      // The refused fit's block 2 is in the side file, with exactly its fitted values.
      EXPECT_EQ(bloc(LitLignes(parametres + ".conflit"), 2), valeurs);
    }
    // One wrote and the other refused, or (had they taken turns) the block is the last one's.
    EXPECT_GE(ecrits, 1);
    // At least one writer's values must be in the file: the only one, or the later of two that
    // took turns.
    EXPECT_GE(egaux, 1);
  }
}

// A fit whose write fails still prints its report and fitted values, says why
// on stderr and exits 1; the parameters file is left as it was.
TEST_F(Cli, AjustementQuiNePeutEcrireGardeSonResultat) {
  const std::string parametres = ajustement::DossierLivre(dossier, 300);
  ASSERT_EQ(Lance({"--data-dir", dossier, "compare"}).statut, 0);
  const std::string avant = LitOctets(parametres);
  // A folder at the backup path makes the backup write fail.
  fs::create_directories(parametres + ".avant-ajustement");  // a folder where the backup goes
  for (const char* format : {"json", "text"}) {
    SCOPED_TRACE(format);
    const Resultat r = Lance({"--data-dir", dossier, "--lang", "en", "fit", "--system", "A", "--start", "defaults",
                              "--passes", "1", "--format", format, "--write"});
    EXPECT_EQ(r.statut, 1) << r.erreur;
    EXPECT_NE(r.erreur.find("Cannot write the file " + Natif(parametres) + ".avant-ajustement"), std::string::npos)
        << r.erreur;
    // JSON still has the 25 fitted values, with "written" null and the error beside it.
    if (std::string(format) == "json") {
      EXPECT_EQ(ajustement::ValeursJson(r.sortie, "fitted").size(), 25u) << r.sortie;
      EXPECT_NE(r.sortie.find("\"written\": null,\n  \"write_error\": \"Cannot write the file "), std::string::npos);
    } else {
      EXPECT_NE(r.sortie.find("Not written: Cannot write the file " + Natif(parametres) + ".avant-ajustement"),
                std::string::npos)
          << r.sortie;
      // The text report still prints the parameter table, "Bonus 2+ Aces" among its rows.
      EXPECT_NE(r.sortie.find("Bonus 2+ Aces"), std::string::npos) << r.sortie;
    }
    // The parameters file is unchanged after the failed write.
    EXPECT_EQ(LitOctets(parametres), avant);
  }
}

#ifndef _WIN32  // a signal sent to a child process: POSIX only
// Ctrl-C during a fit: the best values so far are printed, nothing is
// written, and the exit status says it was stopped (130).
TEST_F(Cli, AjustementInterrompuSortAvec130) {
  const std::string parametres = ajustement::DossierLivre(dossier, 2000);
  ASSERT_EQ(Lance({"--data-dir", dossier, "compare"}).statut, 0);
  const std::string avant = LitOctets(parametres);
  const std::string sortie = temporaire.Fichier("fit.out"), erreur = temporaire.Fichier("fit.err");
  // Launched here by hand with posix_spawn, so the child's pid is known and can receive SIGINT.
  std::vector<std::string> args = {KORVALO_CLI, "--data-dir", dossier, "fit",     "--system", "A",
                                   "--start",   "defaults",   "--passes", "1000", "--write"};
  std::vector<std::string> env = {"HOME=" + maison, "LC_ALL=C", "PATH=/usr/bin:/bin"};
  std::vector<char*> argv, envp;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // stdout and stderr go to files that the test reads while the child still runs.
  posix_spawn_file_actions_addopen(&actions, 1, sortie.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, erreur.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = 0;
  ASSERT_EQ(posix_spawn(&pid, args[0].c_str(), &actions, nullptr, argv.data(), envp.data()), 0);
  posix_spawn_file_actions_destroy(&actions);
  // Once the search is under way (its progress on stderr).
  for (int i = 0; i < 6000 && LitOctets(erreur).find("passe 1, emplacement") == std::string::npos; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ::kill(pid, SIGINT);
  int statut = 0;
  ASSERT_EQ(::waitpid(pid, &statut, 0), pid);
  // The child must end through its own exit, not by the signal, with status 130.
  ASSERT_TRUE(WIFEXITED(statut));
  EXPECT_EQ(WEXITSTATUS(statut), 130) << LitOctets(erreur);
  // The report that was printed says the search was stopped, and neither the file nor a backup was
  // written.
  EXPECT_NE(LitOctets(sortie).find("Pas enregistré : la recherche a été arrêtée"), std::string::npos);
  EXPECT_EQ(LitOctets(parametres), avant);
  EXPECT_FALSE(fs::exists(parametres + ".avant-ajustement"));
}
#endif

// A data file whose last line has no line end may be cut inside a value
// ("-0" of "-0,5"): korvalo-cli stops before anything, exit 1, the file untouched.
TEST_F(Cli, FichierCoupeArreteToutSansRienEcrire) {
  PrepareDossier();
  ASSERT_EQ(Lance({"--data-dir", dossier, "evaluate", "--system", "1", "--deals", "4", "--save"}).statut, 0);
  std::string parametres = LitOctets(dossier + "/ParametresDesComptesDePoints.txt");
  // The last value "0\r\n" becomes "-0" with no line end.
  parametres.replace(parametres.size() - 3, 3, "-0");  // the last value "0\r\n" cut to "-0", no line end
  std::string valeurs = LitOctets(dossier + "/ValeursDesComptesDePoints.txt");
  // Dropping the final "\r\n" leaves the last line without its end.
  valeurs.resize(valeurs.size() - 2);
  const std::pair<std::string, std::string> fichiers[] = {{"ParametresDesComptesDePoints.txt", parametres},
                                                          {"ValeursDesComptesDePoints.txt", valeurs}};
  // Each file is cut in turn while the other stays whole, and is restored before the next file.
  for (const auto& [nom, coupe] : fichiers) {
    const std::string chemin = dossier + "/" + nom;
    const std::string entier = LitOctets(chemin);
    EcritOctets(chemin, coupe);
    // Each command must stop before any output, with exit 1 and one message, leaving the cut file
    // as it was.
    for (const std::vector<std::string>& commande :
         {std::vector<std::string>{"evaluate", "--system", "2", "--deals", "4", "--save"},
          {"fit", "--system", "A", "--passes", "1", "--write"},
          {"compare"}}) {
      SCOPED_TRACE(nom + " " + commande[0]);
      std::vector<std::string> arguments = {"--data-dir", dossier};
      arguments.insert(arguments.end(), commande.begin(), commande.end());
      const Resultat r = Lance(arguments);
      EXPECT_EQ(r.statut, 1);
      EXPECT_EQ(r.sortie, "");
      EXPECT_EQ(r.erreur, Natif(chemin) + " : la dernière ligne n'a pas de fin de ligne : le fichier a peut-être été coupé.\n");
      EXPECT_EQ(LitOctets(chemin), coupe);
    }
    EcritOctets(chemin, entier);
  }
}

// The usage text, whole, in both languages (--help writes it on stdout).
TEST_F(Cli, UsageEntierDansLesDeuxLangues) {
  const std::pair<std::vector<std::string>, std::string> cas[] = {
      {{"--help"}, "usage_fr.txt"},
      {{"--lang", "en", "--help"}, "usage_en.txt"},
  };
  for (const auto& [arguments, fichier] : cas) {
    const Resultat r = Lance(arguments);
    EXPECT_EQ(r.statut, 0) << fichier;
    // --help writes the whole usage on stdout, identical to the expected file for each language.
    EXPECT_EQ(r.sortie, LitOctets(std::string(KORVALO_SOURCE_DIR) + "/tests/cli/" + fichier));
    EXPECT_EQ(r.erreur, "");
  }
}

}  // namespace
}  // namespace korvalo
