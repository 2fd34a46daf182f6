/*
 * Tests merging shards of reference deals into one file. Morceau cuts a shard from the checked-in
 * seed-1 lines with CRLF ends and can add the manifest generate writes (seed, first, count). Lance
 * runs Fusionne writing fusion.txt in the temporary folder and returns its status. One test merges
 * contiguous shards given out of order. A table of refusals expects status 1, a given message and
 * no output or output manifest. The last test checks that a refused merge leaves an existing
 * output path as it was.
 */
#include "Fusion.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "Dds.h"
#include "Generation.h"
#include "Manifeste.h"
#include "OutilsTests.h"

using namespace korvalo;
using namespace korvalo::test;

namespace {
// Shards of seed 1 cut from the checked-in deals 1..16 of seed 1, with the
// manifests generate writes.
struct Fusion : ::testing::Test {
  // ConfigureDds(1) is called once before the suite's first test.
  static void SetUpTestSuite() {
    ConfigureDds(1);
  }
  DossierTemporaire dossier;
  // Line i - 1 holds deal i of seed 1.
  const std::vector<std::string> graine1 = Lignes(LitOctets(Donnee("graine1.txt")));

  std::string Morceau(const std::string& nom, std::int64_t premiere, std::int64_t n, std::uint64_t graine = 1,
                      bool manifeste = true) const {
    const std::string chemin = dossier.Fichier(nom);
    std::string texte;
    for (std::int64_t i = premiere; i < premiere + n; ++i) texte += graine1[static_cast<std::size_t>(i - 1)] + "\r\n";
    EcritOctets(chemin, texte);
    // A shard written without a manifest can only be merged when Lance is given a seed.
    if (manifeste) {
      Manifeste m = NouveauManifeste("reference");
      m.Pose("seed", std::to_string(graine));
      m.Pose("first", std::to_string(premiere));
      m.Pose("count", std::to_string(n));
      EcritManifeste(chemin, m);
    }
    return chemin;
  }

  int Lance(const std::vector<std::string>& morceaux, std::string& erreurs,
            std::optional<std::uint64_t> graine = std::nullopt) const {
    OptionsFusion o;
    o.morceaux = morceaux;
    o.sortie = dossier.Fichier("fusion.txt");
    o.graine = graine;
    // Bounds the search for where a shard without a manifest sits among the seed's deals. This is
    // why the last refusal case names "deals 1 to 1000".
    o.rechercheMax = 1000;
    RapportFusion r;
    return Fusionne(o, r, erreurs);
  }
};
}  // namespace

// Given in any order, with or without manifests, the merge is the one file.
TEST_F(Fusion, FusionneDesMorceauxContigusDansNImporteQuelOrdre) {
  // a holds deals 1 to 4, b holds 5 to 7 without a manifest, and c holds 8 to 13. Together they
  // cover 1 to 13 with no gap, and seed 1 is passed for b's sake.
  const std::string a = Morceau("a", 1, 4), b = Morceau("b", 5, 3, 1, false), c = Morceau("c", 8, 6);
  std::string erreurs;
  ASSERT_EQ(Lance({c, a, b}, erreurs, 1), 0) << erreurs;
  std::string attendu;
  for (std::int64_t i = 0; i < 13; ++i) attendu += graine1[static_cast<std::size_t>(i)] + "\r\n";
  EXPECT_EQ(LitOctets(dossier.Fichier("fusion.txt")), attendu);
  const std::optional<Manifeste> m = LitManifeste(dossier.Fichier("fusion.txt"));
  ASSERT_TRUE(m);
  EXPECT_EQ(*m->Cherche("first"), "1");
  EXPECT_EQ(*m->Cherche("count"), "13");
  EXPECT_EQ(*m->Cherche("seed"), "1");
  // The output manifest must agree with the fingerprint of the merged bytes on every key.
  EXPECT_TRUE(ClesEnDesaccord(*m, EmpreinteDe(dossier.Fichier("fusion.txt"))).empty());
}

TEST_F(Fusion, RefuseEtNEcritRien) {
  struct Cas {
    const char* nom;
    std::function<std::vector<std::string>()> morceaux;
    std::optional<std::uint64_t> graine;
    std::string message;
  };
  const Cas cas[] = {
      {"a gap", [&] { return std::vector{Morceau("a", 1, 4), Morceau("c", 6, 3)}; }, std::nullopt,
       "c: starts at deal 6, but " + dossier.Fichier("a") + " ends at deal 4: a gap (deals 5 to 5 are in no shard)"},
      {"an overlap", [&] { return std::vector{Morceau("b", 4, 3), Morceau("a", 1, 4)}; }, std::nullopt,
       "b: starts at deal 4, inside " + dossier.Fichier("a") + " (deals 1 to 4): an overlap"},
      {"a shard of another seed", [&] { return std::vector{Morceau("a", 1, 4), Morceau("b", 5, 3, 2)}; }, std::nullopt,
       "b: a shard of seed 2, while " + dossier.Fichier("a") + " is of seed 1"},
      {"--seed against a manifest", [&] { return std::vector{Morceau("a", 1, 4)}; }, 3,
       "a: a shard of seed 1, not of seed 3"},
      {"a damaged line",
       [&] {
         const std::string b = Morceau("b", 5, 3, 1, false);
         EcritOctets(b, graine1[4] + "\r\n" + "1 2 3\r\n" + graine1[6] + "\r\n");
         return std::vector{Morceau("a", 1, 4), b};
       },
       1, "b:2: field 3: value \"3\" is not followed by a space"},
      {"a line that is not its deal",
       [&] {
         const std::string b = Morceau("b", 5, 3, 1, false);
         // The second line holds deal 10 where deal 6 belongs, and the check against the seed
         // catches it.
         EcritOctets(b, graine1[4] + "\r\n" + graine1[9] + "\r\n");
         return std::vector{b};
       },
       1, "b:2: this is not deal 6 of seed 1"},
      {"a partial last line",
       [&] {
         const std::string b = Morceau("b", 5, 3, 1, false);
         EcritOctets(b, LitOctets(b) + graine1[7].substr(0, 20));
         return std::vector{Morceau("a", 1, 4), b};
       },
       1, "b:4: a partial last line (an unfinished shard): resume it with generate --append"},
      {"a shard changed after its manifest",
       [&] {
         const std::string a = Morceau("a", 1, 4);
         // A fifth line is added after the manifest recorded four, so its "lines" key no longer
         // matches.
         EcritOctets(a, LitOctets(a) + graine1[4] + "\r\n");
         return std::vector{a};
       },
       std::nullopt, "a.manifest: key \"lines\" disagrees with the shard"},
      {"a first deal that is no number",
       [&] {
         const std::string a = Morceau("a", 1, 4);
         Manifeste m = *LitManifeste(a);
         // This value exceeds the largest 64-bit signed number, 9223372036854775807, so it cannot
         // be read as a first deal.
         m.Pose("first", "99999999999999999999");
         EcritOctets(CheminManifeste(a), TexteManifeste(m));
         return std::vector{a};
       },
       std::nullopt, "a.manifest: key \"first\" = \"99999999999999999999\" is not a whole number from 1 to "},
      {"a first deal whose shard goes past the last number",
       [&] {
         const std::string a = Morceau("a", 1, 4);
         Manifeste m = *LitManifeste(a);
         // Starting at 9223372036854775806, four lines would end at deal 9223372036854775809, past
         // the largest 64-bit signed number.
         m.Pose("first", "9223372036854775806");
         EcritOctets(CheminManifeste(a), TexteManifeste(m));
         return std::vector{a};
       },
       std::nullopt, "a.manifest: key \"first\" = 9223372036854775806 with 4 lines goes past deal"},
      {"no manifest and no --seed", [&] { return std::vector{Morceau("a", 1, 4, 1, false)}; }, std::nullopt,
       "a: no manifest (" + dossier.Fichier("a.manifest") + "): give --seed S to merge it"},
      {"no manifest and not a deal of the seed", [&] { return std::vector{Morceau("a", 1, 4, 1, false)}; }, 2,
       "a:1: not one of deals 1 to 1000 of seed 2"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    std::string erreurs;
    EXPECT_EQ(Lance(c.morceaux(), erreurs, c.graine), 1);
    EXPECT_NE(erreurs.find(c.message), std::string::npos) << erreurs;
    EXPECT_FALSE(std::filesystem::exists(dossier.Fichier("fusion.txt")));
    EXPECT_FALSE(std::filesystem::exists(dossier.Fichier("fusion.txt.manifest")));
    // Empties the folder so that no shard or output from one case is seen by the next.
    for (const auto& f : std::filesystem::directory_iterator(dossier.Chemin())) std::filesystem::remove(f.path());
  }
}

// A refused merge leaves whatever is at its output path exactly as it was: a
// link (dangling or not) stays a link, a file keeps its bytes.
TEST_F(Fusion, UnRefusLaisseLaSortieTelleQuelle) {
  namespace fs = std::filesystem;
  const std::string sortie = dossier.Fichier("fusion.txt"), cible = dossier.Fichier("cible.txt");
  // Each case says whether it could be set up: Windows may refuse symbolic links.
  auto lien = [](const std::string& vers, const std::string& nom) {
    std::error_code e;
    fs::create_symlink(vers, nom, e);
    // Reports whether the link was made, so a case that cannot be set up is skipped rather than
    // failed.
    return !e;
  };
  const std::vector<std::pair<const char*, std::function<bool()>>> cas = {
      {"a dangling link", [&] { return lien(dossier.Fichier("absent.txt"), sortie); }},
      {"a link to a file", [&] { EcritOctets(cible, "mine\n"); return lien(cible, sortie); }},
      {"a file", [&] { EcritOctets(sortie, "mine\n"); return true; }},
  };
  for (const auto& [nom, cree] : cas) {
    SCOPED_TRACE(nom);
    for (const auto& f : fs::directory_iterator(dossier.Chemin())) fs::remove(f.path());
    if (!cree()) continue;
    const fs::file_status avant = fs::symlink_status(sortie);
    // The link's target is recorded so it can be compared after the refusal; it stays empty when
    // the path is not a link.
    const std::string cibleAvant = fs::is_symlink(avant) ? fs::read_symlink(sortie).string() : "";
    std::string erreurs;
    // No seed is given, but the shard has a manifest, so the refusal comes from the output path
    // already existing.
    EXPECT_EQ(Lance({Morceau("a", 1, 4)}, erreurs), 1);
    EXPECT_NE(erreurs.find("already exists"), std::string::npos) << erreurs;
    EXPECT_EQ(fs::symlink_status(sortie).type(), avant.type());
    if (!cibleAvant.empty()) {
      EXPECT_EQ(fs::read_symlink(sortie).string(), cibleAvant);
    }
    // exists follows links, so a dangling link skips the byte check while a link to a file reads
    // the target's bytes.
    if (fs::exists(sortie)) {
      EXPECT_EQ(LitOctets(sortie), "mine\n");
    }
    // The refused merge must not create a file through the dangling link.
    EXPECT_FALSE(fs::exists(dossier.Fichier("absent.txt")));
  }
}
