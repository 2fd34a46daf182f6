// Count files: a table of damaged files, each refused with its line and
// reason in both languages; good files read as written; the library's order,
// replacement of a shipped count, and names already taken.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "FichierCompte.h"
#include "Textes.h"
#include "support/DossierTemporaire.h"

namespace korvalo {
namespace {

using test::DossierTemporaire;
using test::EcritOctets;

const std::string BON = "nom = Essai\nname = Trial\nhonneurs = 4 3 2 1 0.5\n";

// One refused file: its bytes, the line the refusal must cite, with 0 for a refusal about the
// whole file, and the expected RefusCompte.
struct CasRefus {
  const char* nom;
  std::string octets;
  long ligne;
  RefusCompte raison;
  const char* francais;  // a piece of each language's message
  const char* anglais;
};

// The table is a function-local static, built once on the first call and shared by later calls.
const std::vector<CasRefus>& Refus() {
  static const std::vector<CasRefus> cas = {
      {"sans égal", BON + "case.1 1\n", 4, RefusCompte::SansEgal, "clé = valeur", "key = value"},
      {"clé inconnue", "nom = a\nnoms = b\n", 2, RefusCompte::CleInconnue, "clé inconnue", "unknown key"},
      {"case.0", BON + "case.0 = 1\n", 4, RefusCompte::CleInconnue, "« case.0 »", "\"case.0\""},
      {"case.26", BON + "case.26 = 1\n", 4, RefusCompte::CleInconnue, "case.26", "case.26"},
      {"case.01", BON + "case.01 = 1\n", 4, RefusCompte::CleInconnue, "case.01", "case.01"},
      {"clé répétée", BON + "\n# x\nnom = b\n", 6, RefusCompte::CleRepetee, "déjà donnée ligne 1", "already given on line 1"},
      {"trois décimales", BON + "case.3 = 0.125\n", 4, RefusCompte::NombreInvalide, "« 0.125 »", "\"0.125\""},
      {"virgule", BON + "case.3 = 0,5\n", 4, RefusCompte::NombreInvalide, "n'est pas un nombre", "is not a number"},
      {"point final", BON + "case.3 = 1.\n", 4, RefusCompte::NombreInvalide, "« 1. »", "\"1.\""},
      {"case hors limites", BON + "case.12 = 10.01\n", 4, RefusCompte::HorsLimites, "hors de -10..10", "outside -10..10"},
      {"honneur négatif", "nom = a\nname = b\nhonneurs = 4 3 2 1 -0.5\n", 3, RefusCompte::HorsLimites, "0..10", "0..10"},
      {"honneur au-delà de 10", "nom = a\nname = b\nhonneurs = 10.5 3 2 1 0\n", 3, RefusCompte::HorsLimites, "« 10.5 »", "\"10.5\""},
      {"trente décimales", "nom = a\nname = b\nhonneurs = 4 2.888888888888888888888888888888 1 0 0\n", 3,
       RefusCompte::NombreInvalide, "« 2.888888888888888888888888888888 »", "\"2.888888888888888888888888888888\""},
      {"quatre honneurs", "nom = a\nname = b\nhonneurs = 4 3 2 1\n", 3, RefusCompte::HonneursInvalides, "cinq nombres", "five numbers"},
      {"six honneurs", "nom = a\nname = b\nhonneurs = 4 3 2 1 0 0\n", 3, RefusCompte::HonneursInvalides, "cinq nombres", "five numbers"},
      {"échelle en minuscule", "nom = a\nname = b\nhonneurs = m\n", 3, RefusCompte::NombreInvalide, "« m »", "\"m\""},
      {"sorte inconnue", BON + "sorte = LTC\n", 4, RefusCompte::SorteInconnue, "parametrique ou ltc", "parametrique or ltc"},
      {"ltc avec honneurs", "nom = a\nname = b\nsorte = ltc\nhonneurs = M\n", 4, RefusCompte::CleSansObjet, "compte ltc", "ltc count"},
      {"ltc avec case", "nom = a\nname = b\ncase.2 = 1\nsorte = ltc\n", 3, RefusCompte::CleSansObjet, "compte ltc", "ltc count"},
      {"sans nom", "name = b\nhonneurs = M\n", 0, RefusCompte::CleManquante, "« nom » manque", "\"nom\" is missing"},
      {"sans name", "nom = b\nhonneurs = M\n", 0, RefusCompte::CleManquante, "« name » manque", "\"name\" is missing"},
      {"sans honneurs", "nom = a\nname = b\ncase.1 = 1\n", 0, RefusCompte::CleManquante, "honneurs", "honneurs"},
      {"nom vide", "nom =\nname = b\nhonneurs = M\n", 1, RefusCompte::NomVide, "est vide", "is empty"},
      {"nom trop long", "nom = " + std::string(25, 'a') + "\nname = b\nhonneurs = M\n", 1, RefusCompte::NomTropLong,
       "24 caractères", "24 characters"},
      {"octet nul", "nom = a\nname = b\nhonneurs = M\n" + std::string(1, '\0') + "\n", 4, RefusCompte::Illisible,
       "octet nul", "NUL byte"},
      {"trop grand", BON + std::string(70000, '#') + "\n", 0, RefusCompte::TropGrand, "64 Kio", "64 KiB"},
  };
  return cas;
}

// Every row rewrites the same essai.compte. Each message must begin with the location: the path
// plus ", ligne N" or ", line N", or the bare path when the row's line is 0. rfind(x, 0) == 0 is
// the starts-with test.
TEST(FichierCompte, ChaqueFichierAbimeEstRefuseASaLigne) {
  DossierTemporaire dossier;
  for (const CasRefus& c : Refus()) {
    const std::string chemin = dossier.Fichier("essai.compte");
    EcritOctets(chemin, c.octets);
    TCompte compte;
    TRefusCompte r;
    ASSERT_FALSE(LitCompte(chemin, compte, r)) << c.nom;
    EXPECT_EQ(r.Ligne, c.ligne) << c.nom;
    EXPECT_EQ(r.Raison, c.raison) << c.nom;
    const std::string fr = MessageRefusCompte(r, Idiome::Francais);
    const std::string en = MessageRefusCompte(r, Idiome::Anglais);
    const std::string lieuFr = c.ligne ? chemin + ", ligne " + std::to_string(c.ligne) : chemin;
    const std::string lieuEn = c.ligne ? chemin + ", line " + std::to_string(c.ligne) : chemin;
    EXPECT_EQ(fr.rfind(lieuFr, 0), 0u) << c.nom << ": " << fr;
    EXPECT_EQ(en.rfind(lieuEn, 0), 0u) << c.nom << ": " << en;
    EXPECT_NE(fr.find(c.francais), std::string::npos) << c.nom << ": " << fr;
    EXPECT_NE(en.find(c.anglais), std::string::npos) << c.nom << ": " << en;
  }
}

// The content is valid, so only the name is refused: an upper-case letter, an underscore, a
// 25-letter stem or an empty stem. Lower-case letters, digits and hyphens pass, as mon-compte-2
// shows.
TEST(FichierCompte, NomDeFichierRefuse) {
  DossierTemporaire dossier;
  for (const char* nom : {"Essai.compte", "un_deux.compte", "abcdefghijklmnopqrstuvwxy.compte", ".compte"}) {
    const std::string chemin = dossier.Fichier(nom);
    EcritOctets(chemin, BON);
    TCompte compte;
    TRefusCompte r;
    EXPECT_FALSE(LitCompte(chemin, compte, r)) << nom;
    EXPECT_EQ(r.Raison, RefusCompte::NomFichier) << nom;
  }
}

TEST(FichierCompte, LitCeQuiEstEcrit) {
  DossierTemporaire dossier;
  const std::string chemin = dossier.Fichier("mon-compte-2.compte");
  // This file has a byte-order mark, CRLF ends, a comment, spaces around keys and values, and an
  // empty line. It has a value that itself holds '=', a key without spaces and no final line end.
  EcritOctets(chemin, "\xEF\xBB\xBF# a comment\r\n  nom  =  Cinquièmes à moi  \r\nname=Mine\r\n\r\nsource = page 12 = ok\r\n"
                      "honneurs = 4  2.8 1.8 1 0.4\r\ncase.5 = 1\r\ncase.12 = -0.25\r\ncase.25=10");
  TCompte c;
  TRefusCompte r;
  ASSERT_TRUE(LitCompte(chemin, c, r)) << MessageRefusCompte(r, Idiome::Anglais);
  EXPECT_EQ(c.Cle, "mon-compte-2");
  // Outer spaces are trimmed and inner spaces kept; for source, only the first '=' splits key from
  // value.
  EXPECT_EQ(c.Nom, "Cinquièmes à moi");
  EXPECT_EQ(c.Name, "Mine");
  EXPECT_EQ(c.Source, "page 12 = ok");
  EXPECT_EQ(c.Regle.Sorte, SorteCompte::Parametrique);
  ASSERT_TRUE(c.Regle.PointsPropres);
  // Honours are stored as hundredths, so 4 is 400, 2.8 is 280 and 0.4 is 40.
  const int attendus[5] = {400, 280, 180, 100, 40};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(c.Regle.Points[i], attendus[i]);
  // case.5, case.12 and case.25 land in these three parameters. A slot the file does not give,
  // such as BonusTroisHonneurs here, reads as 0.
  EXPECT_EQ(c.Regle.Parametres.BonusLongueur, 1.0f);
  EXPECT_EQ(c.Regle.Parametres.Chicane, -0.25f);
  EXPECT_EQ(c.Regle.Parametres.MalusFitExactSansHonneur, 10.0f);
  EXPECT_EQ(c.Regle.Parametres.BonusTroisHonneurs, 0.0f);
  // Written back and read again: the same record.
  const std::string copie = dossier.Fichier("copie.compte");
  EcritCompte(copie, c);
  TCompte relu;
  ASSERT_TRUE(LitCompte(copie, relu, r)) << MessageRefusCompte(r, Idiome::Anglais);
  EXPECT_EQ(relu.Nom, c.Nom);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(relu.Regle.Points[i], c.Regle.Points[i]);
  // Every parameter slot from 1 to NB_PARAMETRES must survive the write and the reread, not just
  // the three that were set.
  for (int k = 1; k <= NB_PARAMETRES; ++k) EXPECT_EQ(Emplacement(relu.Regle.Parametres, k), Emplacement(c.Regle.Parametres, k)) << k;
}

// Shipped hcp, ltc and autre come first, in that order, and the user's hcp takes the shipped one's
// place. The user's only accepted new count, c, follows. notes.txt is neither a count nor a
// refusal. Two user files are refused with NomPris: a.compte, whose nom equals LTC's in another
// case, and b.compte, whose name is a system's.
TEST(FichierCompte, BibliothequeOrdreRemplacementEtNomsPris) {
  DossierTemporaire livre, propre;
  std::filesystem::create_directories(livre.Chemin());
  EcritOctets(livre.Fichier("ltc.compte"), "nom = LTC\nname = LTC\nsorte = ltc\n");
  EcritOctets(livre.Fichier("hcp.compte"), "nom = Points H\nname = HCP\nhonneurs = 4 3 2 1 0\n");
  EcritOctets(livre.Fichier("autre.compte"), "nom = Autre\nname = Other\nhonneurs = M\n");
  EcritOctets(propre.Fichier("hcp.compte"), "nom = Mes points H\nname = My HCP\nhonneurs = 4 3 2 1 0.5\n");
  EcritOctets(propre.Fichier("b.compte"), "nom = Bé\nname = SEF\nhonneurs = M\n");            // a system's name
  EcritOctets(propre.Fichier("a.compte"), "name = A\n# x\nnom = ltc\nhonneurs = M\n");  // LTC's, whatever the case
  EcritOctets(propre.Fichier("c.compte"), "nom = Cé\nname = C\nhonneurs = Z\n");
  EcritOctets(propre.Fichier("notes.txt"), "not a count");
  const TBibliothequeComptes b = LitBibliothequeComptes(livre.Chemin().string(), propre.Chemin().string());
  std::vector<std::string> cles;
  for (const TCompte& c : b.Comptes) cles.push_back(c.Cle);
  EXPECT_EQ(cles, (std::vector<std::string>{"hcp", "ltc", "autre", "c"}));
  EXPECT_TRUE(b.Comptes[0].Remplace);
  EXPECT_EQ(b.Comptes[0].Name, "My HCP");
  EXPECT_TRUE(b.Comptes[1].Livre);
  ASSERT_EQ(b.Refus.size(), 2u);
  EXPECT_EQ(b.Refus[0].Raison, RefusCompte::NomPris);
  EXPECT_EQ(b.Refus[0].Ligne, 3);  // a.compte's nom
  EXPECT_EQ(b.Refus[1].Ligne, 2);  // b.compte's name
  EXPECT_EQ(b.Refus[1].Detail, "SEF");
}

}  // namespace
}  // namespace korvalo
