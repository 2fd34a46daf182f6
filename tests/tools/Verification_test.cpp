#include "Verification.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "Dds.h"
#include "OutilsTests.h"

using namespace korvalo;
using namespace korvalo::test;

namespace {
struct Verification : ::testing::Test {
  static void SetUpTestSuite() {
    // DDS is configured once for the suite; sampled lines are solved with it.
    ConfigureDds(1);
  }
  DossierTemporaire dossier;
  // Eight deals of seed 1 with their true tables.
  const std::string huit = PremieresLignes(LitOctets(Donnee("graine1.txt")), 8);

  // Each call overwrites the same f.txt, so one test can check several texts in turn.
  RapportVerification Verifie(const std::string& texte, std::int64_t echantillon = 0,
                              std::optional<std::uint64_t> graine = std::nullopt) {
    const std::string chemin = dossier.Fichier("f.txt");
    EcritOctets(chemin, texte);
    OptionsVerification o;
    o.fichier = chemin;
    o.echantillon = echantillon;
    o.graineEchantillon = 5;
    o.graine = graine;
    return korvalo::Verifie(o);
  }
};

// Every line, the last included, gets a CR LF end.
std::string Joint(const std::vector<std::string>& lignes) {
  std::string texte;
  for (const std::string& l : lignes) texte += l + "\r\n";
  return texte;
}

// Line n (1-based) of a CR LF text passed through f.
std::string ChangeLigne(const std::string& texte, int n, const std::function<std::string(std::string)>& f) {
  std::vector<std::string> lignes = Lignes(texte);
  lignes[static_cast<std::size_t>(n - 1)] = f(lignes[static_cast<std::size_t>(n - 1)]);
  return Joint(lignes);
}

// Value k (1-based) of a reference line replaced.
std::string ChangeChamp(const std::string& ligne, int k, const std::function<std::int64_t(std::int64_t)>& f) {
  std::size_t debut = 0;
  // Value k starts after the (k - 1)-th space; for k = 3, debut lands just past the second space.
  for (int j = 1; j < k; ++j) debut = ligne.find(' ', debut) + 1;
  const std::size_t fin = ligne.find(' ', debut);
  const std::int64_t v = std::stol(ligne.substr(debut, fin - debut));
  // Everything from the space after the value on is kept, so the line's other values and spaces
  // are unchanged.
  return ligne.substr(0, debut) + std::to_string(f(v)) + ligne.substr(fin);
}

// The same lines, each ended by a bare LF.
std::string EnLf(const std::string& texte) {
  std::string lf;
  for (const std::string& l : Lignes(texte)) lf += l + "\n";
  return lf;
}

// Reads value k through ChangeChamp: the lambda records the value and returns it unchanged, and
// the rebuilt line is discarded.
std::int64_t Champ(const std::string& ligne, int k) {
  std::int64_t v = 0;
  ChangeChamp(ligne, k, [&](std::int64_t x) { return v = x; });
  return v;
}
}  // namespace

TEST_F(Verification, TrouveChaqueSorteDeLigneFautive) {
  const std::vector<std::string> lignes = Lignes(huit);
  struct Attendu {
    std::int64_t ligne;
    const char* message;
  };
  struct Cas {
    const char* nom;
    std::string texte;
    std::int64_t echantillon;
    std::vector<Attendu> attendus;
  };
  // Each case lists its expected problems in order, matched by line number and by a substring of
  // the message; an empty list means a clean report.
  const Cas cas[] = {
      {"a good file", huit, 8, {}},
      {"text after the 36th value", ChangeLigne(huit, 2, [](std::string l) { return l + "x 99 "; }), 0,
       {{2, "\"x 99 \" after the 36th value"}}},
      {"a 37th value before the trick table",
       ChangeLigne(huit, 3,
                   [](std::string l) {
                     std::size_t p = 0;
                     // The first 16 values are holdings, and the trick table of 20 counts follows:
                     // 16 + 20 = 36 values. After 16 spaces, p is the start of value 17.
                     for (int j = 0; j < 16; ++j) p = l.find(' ', p) + 1;
                     // The inserted value pushes the whole table one place right, giving 37
                     // values.
                     return l.insert(p, "7 ");
                   }),
       0,
       {{3, "after the 36th value"}}},
      {"bare LF line ends are accepted", EnLf(huit), 0, {}},
      {"a changed trick count",
       ChangeLigne(huit, 3, [](std::string l) { return ChangeChamp(l, 30, [](std::int64_t v) { return v == 13 ? 12 : v + 1; }); }),
       8, {{3, "differs from DDS: declarer S in C: file "}}},
      {"a card held twice",
       ChangeLigne(huit, 2, [&](std::string l) { return ChangeChamp(l, 5, [&](std::int64_t v) { return v | Champ(lignes[1], 1); }); }),
       0, {{2, "not four disjoint hands"}}},
      {"a line without its last space", ChangeLigne(huit, 4, [](std::string l) { return l.substr(0, l.size() - 1); }), 0,
       {{4, "field 36: value"}}},
      {"a holding above 8191", ChangeLigne(huit, 5, [](std::string l) { return ChangeChamp(l, 2, [](std::int64_t) { return 8192; }); }),
       0, {{5, "field 2: holding 8192 is above 8191"}}},
      {"a trick count above 13", ChangeLigne(huit, 6, [](std::string l) { return ChangeChamp(l, 20, [](std::int64_t) { return 14; }); }),
       0, {{6, "field 20: trick count 14"}}},
      {"a repeated deal", ChangeLigne(huit, 7, [&](std::string) { return lignes[1]; }), 0, {{7, "the same deal as line 2"}}},
      {"an empty line", ChangeLigne(huit, 2, [&](std::string l) { return "\r\n" + l; }), 0, {{2, "field 1: empty value"}}},
      {"a leading space", ChangeLigne(huit, 1, [](std::string l) { return " " + l; }), 0, {{1, "field 1: empty value"}}},
      {"a letter in a value", ChangeLigne(huit, 1, [](std::string l) { return "x" + l; }), 0, {{1, "is not a whole number"}}},
      {"a last line without its line end", huit.substr(0, huit.size() - 2), 0, {{8, "no line end"}}},
      {"a carriage return inside a line", ChangeLigne(huit, 2, [](std::string l) { return l + "\r7 "; }), 0,
       {{2, "carriage return inside"}}},
      {"an empty file", "", 0, {{0, "empty"}}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const RapportVerification r = Verifie(c.texte, c.echantillon);
    // ASSERT the count, so the indexing by j below stays within both vectors.
    ASSERT_EQ(r.problemes.size(), c.attendus.size());
    for (std::size_t j = 0; j < c.attendus.size(); ++j) {
      EXPECT_EQ(r.problemes[j].ligne, c.attendus[j].ligne);
      EXPECT_NE(r.problemes[j].message.find(c.attendus[j].message), std::string::npos) << r.problemes[j].message;
    }
  }
}

TEST_F(Verification, CompteCeQuElleALu) {
  // The sample of 100 exceeds the 8 lines, so every line is solved.
  const RapportVerification r = Verifie(EnLf(huit), 100);
  EXPECT_EQ(r.lignes, 8);
  EXPECT_EQ(r.lignesValides, 8);
  EXPECT_EQ(r.lignesLfSeul, 8);
  EXPECT_EQ(r.resolues, 8);  // a sample larger than the file takes every line
  // Eight deals of four hands each give 32 hands in the pattern counts.
  EXPECT_EQ(r.formes.mains, 32);
}

TEST_F(Verification, ResoutExactementLEchantillonDemande) {
  std::vector<std::string> lignes = Lignes(huit);
  // Value 36 is lowered by one, with 0 going to 1, so every line disagrees with DDS; only the 3
  // sampled lines are solved, so exactly 3 disagreements appear.
  for (std::string& l : lignes) l = ChangeChamp(l, 36, [](std::int64_t v) { return v == 0 ? 1 : v - 1; });
  const RapportVerification r = Verifie(Joint(lignes), 3);
  EXPECT_EQ(r.resolues, 3);
  EXPECT_EQ(r.desaccords, 3);
  ASSERT_EQ(r.problemes.size(), 3u);
  EXPECT_LT(r.problemes[0].ligne, r.problemes[1].ligne);  // reported in line order
  EXPECT_LT(r.problemes[1].ligne, r.problemes[2].ligne);
}

TEST_F(Verification, ControleLaGraineQuandElleEstDonnee) {
  // huit holds deals 1 to 8 of seed 1: seed 1 gives no problem, and seed 2 flags each of the 8
  // lines.
  EXPECT_TRUE(Verifie(huit, 0, 1).problemes.empty());
  const RapportVerification r = Verifie(huit, 0, 2);
  ASSERT_EQ(r.problemes.size(), 8u);
  EXPECT_EQ(r.problemes[7].ligne, 8);
  EXPECT_NE(r.problemes[7].message.find("not deal 8 of seed 2"), std::string::npos) << r.problemes[7].message;
}

// A file that never ends a line (8 GiB that take no disk) is refused at that
// line, with the file named, instead of being read whole.
TEST_F(Verification, RefuseUneLigneQuiNeFinitJamais) {
  const std::string chemin = dossier.Fichier("f.txt");
  for (const auto& [debut, ligne] : {std::pair<std::string, int>{"", 1}, {huit, 9}}) {
    SCOPED_TRACE(ligne);
    EcritOctets(chemin, debut);
    // The added bytes are zeros, with no LF among them, so the line never ends.
    std::filesystem::resize_file(chemin, std::uintmax_t{8} << 30);
    OptionsVerification o;
    o.fichier = chemin;
    try {
      korvalo::Verifie(o);
      // Verifie must throw rather than return a report.
      ADD_FAILURE() << "not refused";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(chemin + ", line " + std::to_string(ligne) + ": no line end in the first"),
                std::string::npos)
          << e.what();
    }
  }
}

// Distinct, complete deals whose hands are far too lopsided for random ones:
// North and East each give one card of their suit to the other.
TEST_F(Verification, RefuseDesFormesDeMainsQuiNeSontPasAuHasard) {
  std::string texte;
  // Each pair (a, b), with a and b from 0 to 12, gives one of 169 distinct deals.
  for (int a = 0; a < 13; ++a)
    for (int b = 0; b < 13; ++b) {
      TDonneReference d;
      // Hand 1 holds suit 1 without card a plus card b of suit 2; hand 2 mirrors it. Hands 1 and 2
      // are 12-1-0-0, and hands 3 and 4 are 13-0-0-0.
      d.Mains[1][1] = static_cast<std::uint16_t>(TOUTES_CARTES & ~(1u << a));
      d.Mains[1][2] = static_cast<std::uint16_t>(1u << b);
      d.Mains[2][2] = static_cast<std::uint16_t>(TOUTES_CARTES & ~(1u << b));
      d.Mains[2][1] = static_cast<std::uint16_t>(1u << a);
      d.Mains[3][3] = TOUTES_CARTES;
      d.Mains[4][4] = TOUTES_CARTES;
      texte += FormateLigneReference(d) + "\r\n";
    }
  const RapportVerification r = Verifie(texte);
  EXPECT_EQ(r.lignesValides, 169);
  EXPECT_EQ(r.doublons, 0);
  ASSERT_EQ(r.problemes.size(), 1u);
  EXPECT_EQ(r.problemes[0].ligne, 0);
  EXPECT_NE(r.problemes[0].message.find("hand patterns are not those of random deals"), std::string::npos);
}

// The deals we ship: exactly deals 1..100,000 of the documented seed, as the
// program reads them, and a few lines whose tables DDS confirms.
TEST_F(Verification, LeFichierLivreEstCeluiDocumente) {
  OptionsVerification o;
  o.fichier = std::string(KORVALO_SOURCE_DIR) + "/data/FichierReference.txt";
  o.graine = 20261211;
  o.echantillon = 4;
  o.graineEchantillon = 1;
  const RapportVerification r = korvalo::Verifie(o);
  // All 100,000 lines must be valid and end in CR LF, with no bare LF.
  EXPECT_EQ(r.lignes, 100000);
  EXPECT_EQ(r.lignesValides, 100000);
  EXPECT_EQ(r.lignesLfSeul, 0);
  EXPECT_EQ(r.resolues, 4);
  for (const ProblemeFichier& p : r.problemes) ADD_FAILURE() << "line " << p.ligne << ": " << p.message;
}
