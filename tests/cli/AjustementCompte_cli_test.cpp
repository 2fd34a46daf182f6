// korvalo-cli fit --count and makes --counts run as a process: the
// arguments refused with their culprit named, the count file written and
// read back, and a count's make rates.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "FichierCompte.h"
#include "support/DossierTemporaire.h"
#include "support/Processus.h"

namespace korvalo {
namespace {

namespace fs = std::filesystem;
using test::DossierTemporaire;
using test::EcritOctets;
using test::LignesSortie;
using Resultat = test::ResultatProcessus;

// Shipped lines 2..n+1: not a prefix of the shipped file, which the first
// start would replace by the whole file.
std::string PremieresLignes(int n) {
  std::ifstream f(std::string(KORVALO_SOURCE_DIR) + "/data/FichierReference.txt", std::ios::binary);
  std::string texte, ligne;
  std::getline(f, ligne);
  for (int i = 0; i < n && std::getline(f, ligne); ++i) texte += ligne + "\n";
  return texte;
}

std::string Lit(const std::string& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// The JSON value after "key": up to the closing bracket (an array) or the comma.
std::string ValeurJson(const std::string& json, const std::string& cle, std::size_t depuis = 0) {
  const std::size_t debut = json.find("\"" + cle + "\": ", depuis);
  if (debut == std::string::npos) return "";
  const std::size_t v = debut + cle.size() + 4;
  const std::size_t fin = json[v] == '[' ? json.find(']', v) + 1 : json.find_first_of(",}", v);
  return json.substr(v, fin - v);
}

class CliAjustementCompte : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(maison);
    fs::create_directories(dossier);
    EcritOctets(dossier + "/FichierReference.txt", PremieresLignes(1200));
  }

  Resultat Lance(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {"--data-dir", dossier});
    return test::LanceProcessus(KORVALO_CLI, arguments, {"HOME=" + maison, "LC_ALL=C", "PATH=/usr/bin:/bin"},
                                temporaire.Chemin());
  }

  DossierTemporaire temporaire;
  std::string maison = temporaire.Fichier("maison");
  std::string dossier = temporaire.Fichier("donnees");
};

TEST_F(CliAjustementCompte, ArgumentsRefusesLeFautifNomme) {
  const std::string comptes = dossier + "/Comptes/";
  fs::create_directories(comptes);
  EcritOctets(comptes + "deja.compte", "nom = Déjà\nname = Already\nhonneurs = 4 3 2 1 0\n");
  struct Cas {
    std::vector<std::string> arguments;
    std::string fautif;
  };
  const Cas cas[] = {
      {{"fit", "--count", "hcp", "--system", "A"}, "--system"},
      {{"fit", "--count", "hcp", "--write"}, "--write"},
      {{"fit", "--count", "hcp", "--start", "defaults"}, "--start"},
      {{"fit", "--count", "hcp,goren"}, "\"hcp,goren\""},
      {{"fit", "--count", "all"}, "\"all\""},
      {{"fit", "--count", "rien"}, "Unknown count for --count: rien"},
      {{"fit", "--count", "ltc"}, "--count ltc: the Losing Trick Count"},
      {{"fit", "--count", "hcp", "--count", "goren"}, "--count"},
      {{"fit", "--count"}, "--count"},
      {{"fit", "--count", "hcp", "--format", "xml"}, "--format: xml"},
      {{"fit", "--count", "hcp", "--passes", "x"}, "--passes: x"},
      {{"fit", "--count", "hcp", "--output", comptes + "a.txt"}, "a.txt: the file name must end in .compte"},
      {{"fit", "--count", "hcp", "--output", comptes + "Grand_A.compte"}, "Grand_A.compte: the stem"},
      {{"fit", "--count", "hcp", "--output", dossier + "/nulle/part/a.compte"}, "nulle/part does not exist"},
      {{"fit", "--count", "hcp", "--output", comptes + "goren.compte"}, "shipped count goren"},
      {{"fit", "--count", "hcp", "--output", comptes + "deja.compte"}, "deja.compte already exists"},
      {{"fit", "--system", "A", "--simplify"}, "--simplify"},
      {{"fit", "--system", "A", "--output", comptes + "a.compte"}, "--output"},
      {{"fit", "--system", "B", "--format", "csv"}, "--format: csv (expected text, json)"},
  };
  for (const Cas& c : cas) {
    std::vector<std::string> arguments = c.arguments;
    arguments.insert(arguments.begin(), {"--lang", "en"});
    const Resultat r = Lance(arguments);
    EXPECT_EQ(r.statut, 2) << c.fautif << "\n" << r.erreur;
    EXPECT_NE(r.erreur.find(c.fautif), std::string::npos) << r.erreur;
    EXPECT_NE(r.erreur.find("usage: korvalo-cli"), std::string::npos) << c.fautif;
    EXPECT_EQ(r.sortie, "") << c.fautif;
  }
  // Nothing was written, and the file that was there is as it was.
  EXPECT_EQ(Lit(comptes + "deja.compte"), "nom = Déjà\nname = Already\nhonneurs = 4 3 2 1 0\n");
  std::size_t fichiers = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(comptes)) ++fichiers;
  EXPECT_EQ(fichiers, 1u);
  // A damaged count file is a data error: exit 1, its line named.
  EcritOctets(comptes + "casse.compte", "nom = Cassé\nname = Broken\nhonneurs = 4 3 2 1\n");
  const Resultat casse = Lance({"--lang", "en", "fit", "--count", "casse"});
  EXPECT_EQ(casse.statut, 1);
  EXPECT_NE(casse.erreur.find("casse.compte, line 3"), std::string::npos) << casse.erreur;
  // Accepted: a stem or a path, in each format.
  for (const std::vector<std::string>& bons :
       {std::vector<std::string>{"fit", "--count", "hcp", "--passes", "0"},
        {"fit", "--count", comptes + "deja.compte", "--passes", "0", "--format", "csv", "--where", "strain=nt"},
        {"fit", "--count", "goren", "--passes", "0", "--simplify", "--format", "json", "--objective", "suit"}}) {
    const Resultat r = Lance(bons);
    EXPECT_EQ(r.statut, 0) << bons[2] << "\n" << r.erreur;
  }
}

// The file written is the fit's result: read back, it has the honour points
// and slots the report gives, and fitting it again from itself starts from
// the very training objective the first fit reached.
TEST_F(CliAjustementCompte, CompteEcritEtRelu) {
  const std::string chemin = dossier + "/Comptes/mes-cinquiemes.compte";
  const Resultat r = Lance({"--lang", "en", "fit", "--count", "cinquiemes", "--passes", "2", "--format", "json",
                            "--output", chemin});
  ASSERT_EQ(r.statut, 0) << r.erreur;
  std::string enJson;  // a Windows path's backslashes are escaped in JSON
  for (char c : chemin) enJson += c == '\\' ? std::string("\\\\") : std::string(1, c);
  EXPECT_EQ(ValeurJson(r.sortie, "written"), "\"" + enJson + "\"");
  TCompte relu;
  TRefusCompte refus;
  ASSERT_TRUE(LitCompte(chemin, relu, refus)) << MessageRefusCompte(refus, Idiome::Anglais);
  const std::size_t ajuste = r.sortie.find("\"fitted\": ");
  ASSERT_NE(ajuste, std::string::npos);
  std::string honneurs = "[", cases = "[";
  for (int i = 0; i < NB_HONNEURS_COMPTE; ++i) honneurs += (i ? ", " : "") + EcritCentiemes(relu.Regle.Points[i]);
  for (int e = 1; e <= NB_PARAMETRES; ++e)
    cases += (e > 1 ? ", " : "") + EcritCentiemes(static_cast<int>(Emplacement(relu.Regle.Parametres, e) * 100.0f));
  EXPECT_TRUE(relu.Regle.PointsPropres);
  EXPECT_EQ(ValeurJson(r.sortie, "honours", ajuste), honneurs + "]");
  EXPECT_EQ(ValeurJson(r.sortie, "slots", ajuste), cases + "]");
  EXPECT_NE(ValeurJson(r.sortie, "honours", ajuste), ValeurJson(r.sortie, "honours"));  // the search moved them
  EXPECT_EQ(relu.Name, "Fifths fitted");
  EXPECT_NE(relu.Source.find("fitted from cinquiemes on the deals of SHA-256 "), std::string::npos) << relu.Source;

  const Resultat encore = Lance({"fit", "--count", "mes-cinquiemes", "--passes", "0", "--format", "json"});
  ASSERT_EQ(encore.statut, 0) << encore.erreur;
  EXPECT_EQ(ValeurJson(encore.sortie, "training_objective"), ValeurJson(r.sortie, "training_objective", ajuste));
  // The library takes it beside the shipped counts; a second fit never replaces it.
  const Resultat liste = Lance({"--lang", "en", "counts"});
  EXPECT_NE(liste.sortie.find("mes-cinquiemes  Cinquièmes ajusté / Fifths fitted"), std::string::npos) << liste.sortie;
  EXPECT_EQ(liste.sortie.find("Refused"), std::string::npos) << liste.sortie;
  const std::string avant = Lit(chemin);
  EXPECT_EQ(Lance({"fit", "--count", "hcp", "--passes", "0", "--output", chemin}).statut, 2);
  EXPECT_EQ(Lit(chemin), avant);
}

// The HCP count's points are the side's high-card points in every variant,
// so its make rates are those of --by hcp.
TEST_F(CliAjustementCompte, ReussitesDuCompteHcpEgalesParHcp) {
  for (const char* contrat : {"3NT", "4M"}) {
    const Resultat compte = Lance({"makes", "--contract", contrat, "--systems", "F", "--counts", "hcp,ltc", "--format", "csv"});
    const Resultat hcp = Lance({"makes", "--contract", contrat, "--by", "hcp", "--format", "csv"});
    ASSERT_EQ(compte.statut, 0) << compte.erreur;
    ASSERT_EQ(hcp.statut, 0) << hcp.erreur;
    const int k = std::string(contrat) == "3NT" ? 1 : 6;
    std::vector<std::string> a, b;
    bool ltc = false;
    for (const std::string& l : LignesSortie(compte.sortie)) {
      if (l.rfind("hcp," + std::to_string(k) + ",", 0) == 0) a.push_back(l.substr(3));
      ltc = ltc || l.rfind("ltc,", 0) == 0;
    }
    for (const std::string& l : LignesSortie(hcp.sortie))
      if (l.rfind("," + std::to_string(k) + ",", 0) == 0) b.push_back(l);
    EXPECT_GT(a.size(), 10u) << contrat;
    EXPECT_EQ(a, b) << contrat;
    EXPECT_EQ(ltc, k == 6) << contrat;  // the Losing Trick Count has no NT observations
  }
}

}  // namespace
}  // namespace korvalo
