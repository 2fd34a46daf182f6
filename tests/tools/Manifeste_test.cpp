/*
 * Tests the manifest kept beside each data file. It covers the fingerprint and line count taken
 * from a file's bytes, the reading of "key = value" text, when generation writes or removes a
 * manifest, and how Verifie compares a file, and for a floor set its reference file, against it.
 * The fixture sets DDS up once per suite and gives each test a fresh temporary folder. The tests
 * make files with Genere or Redonne, then edit the file or the manifest bytes and look for
 * fragments of the messages Verifie reports.
 */
#include "Manifeste.h"

#include <gtest/gtest.h>

#include "Dds.h"
#include "Generation.h"
#include "OutilsTests.h"
#include "Plancher.h"
#include "Verification.h"

using namespace korvalo;
using namespace korvalo::test;

namespace {
struct Manifestes : ::testing::Test {
  static void SetUpTestSuite() {
    ConfigureDds(1);
  }
  DossierTemporaire dossier;
};

// Cherche gives a null pointer for a missing key; turning that into the text "(absent)" lets one
// EXPECT_EQ cover both a present and a missing key.
std::string Cle(const Manifeste& m, const std::string& cle) {
  const std::string* v = m.Cherche(cle);
  return v ? *v : "(absent)";
}

// Matches a fragment anywhere in any problem message, so tests pin the part of the wording that
// matters rather than the whole sentence.
bool Contient(const RapportVerification& r, const std::string& texte) {
  for (const ProblemeFichier& p : r.problemes)
    if (p.message.find(texte) != std::string::npos) return true;
  return false;
}
}  // namespace

// The published SHA-256 test vectors, and lines counted as the readers count them.
TEST_F(Manifestes, EmpreinteDesOctets) {
  struct Cas {
    std::string octets;
    std::int64_t lignes;
    const char* sha;
  };
  // Line counts follow the readers: "a\r\nb\r\n" is 2 lines, because CRLF is one line end, and
  // "a\nb" is also 2, because a last line without an end still counts. The last two cases pin no
  // fingerprint.
  const Cas cas[] = {
      {"", 0, "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", 1, "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"a\r\nb\r\n", 2, nullptr},
      {"a\nb", 2, nullptr},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.octets);
    EcritOctets(dossier.Fichier("f"), c.octets);
    const EmpreinteFichier e = EmpreinteDe(dossier.Fichier("f"));
    EXPECT_EQ(e.lignes, c.lignes);
    if (c.sha) {
      EXPECT_EQ(e.sha256, c.sha);
    }
    // The file reader and the in-memory reader must agree on every case, so a manifest computed
    // from either side matches the other.
    EXPECT_EQ(e.sha256, EmpreinteDeTexte(c.octets).sha256);
    EXPECT_EQ(e.lignes, EmpreinteDeTexte(c.octets).lignes);
  }
}

TEST_F(Manifestes, LitLesClesEtRefuseLesAutresLignes) {
  // The text holds a UTF-8 byte order mark, a comment, CRLF and LF ends, a blank line, spaces
  // around and without '=', and a last line with no end; exactly three keys come out, trimmed.
  const Manifeste m = AnalyseManifeste("\xEF\xBB\xBF# made by hand\r\nkind = floor\r\n\r\n  seed=12 \nk = 20", "m");
  ASSERT_EQ(m.cles.size(), 3u);
  EXPECT_EQ(Cle(m, "kind"), "floor");
  EXPECT_EQ(Cle(m, "seed"), "12");
  EXPECT_EQ(Cle(m, "k"), "20");
  // Writing the keys back with TexteManifeste and reading them again gives the same keys, in the
  // same order.
  EXPECT_EQ(AnalyseManifeste(TexteManifeste(m), "m").cles, m.cles);
  // Both texts fail on their second line, one without '=' and one with an empty key; the strict
  // reading throws runtime_error naming the source and the line, counted from 1.
  for (const char* faux : {"kind = floor\njust text\n", "kind = floor\n= 3\n"}) {
    try {
      AnalyseManifeste(faux, "dir/m.manifest");
      ADD_FAILURE() << faux;
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "dir/m.manifest, line 2: not a \"key = value\" line");
    }
    // Read for showing (the analysis' reports), the bad line is passed over.
    const Manifeste tolere = AnalyseManifeste(faux, "dir/m.manifest", true);
    ASSERT_EQ(tolere.cles.size(), 1u);
    EXPECT_EQ(Cle(tolere, "kind"), "floor");
  }
}

// generate writes the manifest once the file is complete, never beside an
// unfinished one; --append on the complete file writes it again.
TEST_F(Manifestes, LaGenerationLEcritUneFoisComplete) {
  OptionsGeneration o;
  o.sortie = dossier.Fichier("g.txt");
  o.graine = 1;
  o.premiere = 3;
  o.total = 4;
  o.lot = 2;
  std::string erreurs;
  DrapeauArret arret = 0;
  std::int64_t lots = 0;
  // Sets the stop flag on the first progress call only, so a run of o.lot = 2 deals per batch ends
  // early and leaves the range 3..6 unfinished, yet Genere still returns 0.
  const SuiviGeneration arreteApresUnLot = [&](std::int64_t, std::int64_t) { arret = ++lots == 1; };
  ASSERT_EQ(Genere(o, arreteApresUnLot, &arret, erreurs), 0) << erreurs;
  EXPECT_FALSE(LitManifeste(o.sortie));
  o.ajout = true;
  // Appending with no stop finishes the range; only now is a manifest written, whose first, count
  // and lines are 3, 4 and 4.
  ASSERT_EQ(Genere(o, nullptr, nullptr, erreurs), 0) << erreurs;
  const std::optional<Manifeste> m = LitManifeste(o.sortie);
  ASSERT_TRUE(m);
  const EmpreinteFichier e = EmpreinteDe(o.sortie);
  EXPECT_EQ(Cle(*m, "format"), "1");
  EXPECT_EQ(Cle(*m, "kind"), "reference");
  EXPECT_EQ(Cle(*m, "seed"), "1");
  EXPECT_EQ(Cle(*m, "first"), "3");
  EXPECT_EQ(Cle(*m, "count"), "4");
  EXPECT_EQ(Cle(*m, "lines"), "4");
  EXPECT_EQ(Cle(*m, "sha256"), e.sha256);
  EXPECT_EQ(Cle(*m, "dds"), VersionDds());
  EXPECT_NE(Cle(*m, "created"), "(absent)");

  // A longer run: the old manifest goes before new lines are added.
  o.total = 8;
  // Growing total to 8 and stopping again: the manifest of the 4-line file must be gone, as it no
  // longer describes what is being written.
  arret = 0, lots = 0;
  ASSERT_EQ(Genere(o, arreteApresUnLot, &arret, erreurs), 0) << erreurs;
  EXPECT_FALSE(LitManifeste(o.sortie));
}

// verify names the key that disagrees, and checks line i against the deal the
// manifest says.
TEST_F(Manifestes, LaVerificationControleLeManifeste) {
  OptionsGeneration o;
  o.sortie = dossier.Fichier("g.txt");
  o.graine = 1;
  o.premiere = 2;
  o.total = 3;
  std::string erreurs;
  ASSERT_EQ(Genere(o, nullptr, nullptr, erreurs), 0) << erreurs;
  OptionsVerification v;
  v.fichier = o.sortie;
  RapportVerification r = Verifie(v);
  // gtest evaluates the streamed message only when the check fails, so front() is never called on
  // an empty list.
  EXPECT_TRUE(r.problemes.empty()) << r.problemes.front().message;
  EXPECT_TRUE(r.manifesteAccorde);

  const std::string manifeste = LitOctets(CheminManifeste(o.sortie));
  const std::string fichier = LitOctets(o.sortie);
  struct Cas {
    const char* nom;
    std::string fichier, manifeste;
    std::vector<std::string> messages;
  };
  const std::string autre = PremieresLignes(LitOctets(Donnee("graine1.txt")), 3);  // deals 1..3: one off
  std::string compte = manifeste;
  // Each search text is 9 characters, which is the length that replace swaps; the edits rely on
  // the writer's "key = value" spacing.
  compte.replace(compte.find("lines = 3"), 9, "lines = 4");
  std::string premiere = manifeste;
  premiere.replace(premiere.find("first = 2"), 9, "first = 1");
  std::string sha = manifeste;
  // The +9 skips "sha256 = " and the 64 that follow are the hex digits of the fingerprint.
  sha.replace(sha.find("sha256 = ") + 9, 64, EmpreinteDeTexte(autre).sha256);
  const Cas cas[] = {
      {"the deals replaced", autre, manifeste, {"manifest key \"sha256\" disagrees"}},
      {"a line more", fichier + PremieresLignes(fichier, 1), manifeste,
       {"manifest key \"lines\" disagrees", "manifest key \"sha256\" disagrees"}},
      {"a line count changed by hand", fichier, compte, {"manifest key \"lines\" disagrees with the file: the manifest says \"4\", the file's is 3"}},
      {"another range, fingerprint made to match", autre, sha, {"this is not deal 2 of seed 1 (by the manifest)"}},
      {"first changed, fingerprint kept", fichier, premiere, {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    EcritOctets(o.sortie, c.fichier);
    EcritOctets(CheminManifeste(o.sortie), c.manifeste);
    r = Verifie(v);
    for (const std::string& m : c.messages) EXPECT_TRUE(Contient(r, m)) << m;
    // When no wording is pinned, at least one problem must still be reported.
    if (c.messages.empty()) {
      EXPECT_FALSE(r.problemes.empty());
    }
  }
}

// The floor set's own checks: North-South hands of the reference line, its
// re-deal, and the reference file named by SHA-256.
TEST_F(Manifestes, LaVerificationControleUnJeuDePlancher) {
  const std::string reference = dossier.Fichier("ref.txt");
  EcritOctets(reference, PremieresLignes(LitOctets(Donnee("graine1.txt")), 6));
  OptionsRedonne o;
  o.reference = reference;
  o.sortie = dossier.Fichier("p.txt");
  o.graine = 4;
  o.premiere = 2;
  o.paires = 2;
  o.k = 3;
  std::string erreurs;
  ASSERT_EQ(Redonne(o, nullptr, nullptr, erreurs), 0) << erreurs;
  const std::optional<Manifeste> m = LitManifeste(o.sortie);
  ASSERT_TRUE(m);
  EXPECT_EQ(Cle(*m, "kind"), "floor");
  EXPECT_EQ(Cle(*m, "pairs"), "2");
  EXPECT_EQ(Cle(*m, "k"), "3");
  EXPECT_EQ(Cle(*m, "reference_sha256"), EmpreinteDe(reference).sha256);

  OptionsVerification v;
  v.fichier = o.sortie;
  v.reference = reference;
  RapportVerification r = Verifie(v);
  EXPECT_TRUE(r.problemes.empty()) << r.problemes.front().message;
  EXPECT_TRUE(r.plancher);
  EXPECT_EQ(r.pairesVerifiees, 2);

  // With no reference given, the floor checks cannot run, and verify asks for the file.
  v.reference.clear();
  EXPECT_TRUE(Contient(Verifie(v), "give --reference FILE"));

  // Another reference file: its line 2 is not the pairs' North-South.
  const std::string autre = dossier.Fichier("autre.txt");
  EcritOctets(autre, PremieresLignes(LitOctets(Donnee("graine1.txt")), 7).substr(
                          PremieresLignes(LitOctets(Donnee("graine1.txt")), 1).size()));
  v.reference = autre;
  r = Verifie(v);
  EXPECT_TRUE(Contient(r, "key \"reference_sha256\" disagrees with " + autre));
  EXPECT_TRUE(Contient(r, "the North-South hands are not those of " + autre + ":2"));
}
