/*
 * Merges reference shards into one file. LitMorceau reads one shard and checks its manifest
 * against the file. It takes the seed and first deal from that manifest, or from --seed and a
 * search over the first line. It then checks that every line is the expected deal of that seed.
 * Fusionne first compares the seeds of all shards by reading their manifests only, then reads each
 * shard fully, sorts them by first deal, rejects gaps and overlaps, joins the lines in deal order
 * and writes the output with a manifest. Each failure adds one message to erreurs and returns 1
 * before the output is created, or removes the output this merge wrote.
 */
#include "Fusion.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <filesystem>

#include "FichierTexte.h"
#include "Generation.h"
#include "Hasard.h"
#include "Manifeste.h"

namespace korvalo {

namespace {

// One shard as read: its entry for the report, its lines (moved into the merged output later) and
// the seed its deals are checked against.
struct Morceau {
  MorceauFusionne infos;
  std::vector<std::string> lignes;
  std::uint64_t graine = 0;
};

// Reads one shard and its manifest; "" or what is wrong with it.
std::string LitMorceau(const std::string& chemin, const OptionsFusion& options, Morceau& m) {
  m.infos.chemin = chemin;
  ContenuFichier contenu = LitFichierReference(chemin);
  // The cut line is numbered one past the complete lines, so three whole lines followed by a cut
  // one is reported as ":4:".
  if (contenu.ligneCoupee)
    return chemin + ":" + std::to_string(contenu.lignes.size() + 1) +
           ": a partial last line (an unfinished shard): resume it with generate --append";
  if (contenu.lignes.empty()) return chemin + ": no deal in this shard";
  std::optional<Manifeste> manifeste;
  // A manifest that cannot be read throws; its message becomes the shard's problem. An empty
  // optional means there is no manifest beside the shard.
  try {
    manifeste = LitManifeste(chemin);
  } catch (const std::exception& e) {
    return e.what();
  }
  if (manifeste) {
    // The manifest is compared with the shard's current line count and SHA-256 before any key is
    // used, so seed and first are never taken from a manifest of a different file.
    const std::vector<std::string> cles = ClesEnDesaccord(*manifeste, EmpreinteDe(chemin));
    if (!cles.empty())
      return CheminManifeste(chemin) + ": key \"" + cles.front() +
             "\" disagrees with the shard (a stale manifest: was the shard changed after it was made?)";
    const std::string* genre = manifeste->Cherche("kind");
    const std::string* graine = manifeste->Cherche("seed");
    const std::string* premiere = manifeste->Cherche("first");
    if (!genre || *genre != "reference" || !graine || !premiere)
      return CheminManifeste(chemin) + ": not a shard made by generate (kind reference, seed and first)";
    // Both keys exist, as checked above. A malformed value throws here; the exception leaves
    // LitMorceau and is caught in Fusionne.
    m.graine = *NombreDuManifeste(*manifeste, chemin, "seed", 0, UINT64_MAX);
    m.infos.premiere = static_cast<std::int64_t>(*NombreDuManifeste(*manifeste, chemin, "first", 1, INT64_MAX));
    // The last deal is premiere + lines - 1, and it must fit in int64. The test is written so that
    // neither side can overflow.
    if (m.infos.premiere - 1 > INT64_MAX - static_cast<std::int64_t>(contenu.lignes.size()))
      return CheminManifeste(chemin) + ": key \"first\" = " + *premiere + " with " +
             std::to_string(contenu.lignes.size()) + " lines goes past deal " + std::to_string(INT64_MAX);
    m.infos.parManifeste = true;
    // A --seed that differs from the manifest's seed is refused rather than silently overridden.
    if (options.graine && *options.graine != m.graine)
      return chemin + ": a shard of seed " + *graine + ", not of seed " + std::to_string(*options.graine);
  } else if (!options.graine) {
    return chemin + ": no manifest (" + CheminManifeste(chemin) + "): give --seed S to merge it";
  } else {
    // No manifest: the seed comes from --seed, and premiere stays 0 until the first line is found
    // among the seed's deals below.
    m.graine = *options.graine;
  }
  m.infos.lignes = static_cast<std::int64_t>(contenu.lignes.size());
  m.lignes = std::move(contenu.lignes);

  TDonneReference donne;
  // Line j must be deal premiere + j. For example, with premiere 401 the third line (j = 2) must
  // be deal 403 of the seed.
  for (std::size_t j = 0; j < m.lignes.size(); ++j) {
    const ResultatLigne r = AnalyseLigneReference(m.lignes[j], donne);
    if (!r) return chemin + ":" + std::to_string(j + 1) + ": " + DecritErreurLigne(r);
    if (j == 0 && !m.infos.parManifeste) {
      // No manifest: the first line tells which deal the shard starts at.
      for (std::int64_t i = 1; i <= options.rechercheMax && m.infos.premiere == 0; ++i)
        if (DonneAleatoire(m.graine, static_cast<std::uint64_t>(i)) == donne.Mains) m.infos.premiere = i;
      if (m.infos.premiere == 0)
        return chemin + ":1: not one of deals 1 to " + std::to_string(options.rechercheMax) + " of seed " +
               std::to_string(m.graine);
    }
    const std::int64_t i = m.infos.premiere + static_cast<std::int64_t>(j);
    if (donne.Mains != DonneAleatoire(m.graine, static_cast<std::uint64_t>(i)))
      return chemin + ":" + std::to_string(j + 1) + ": this is not deal " + std::to_string(i) + " of seed " +
             std::to_string(m.graine);
  }
  return "";
}

// An inclusive range: premiere 1 with 200 lines gives "deals 1 to 200".
std::string Plage(const MorceauFusionne& m) {
  return "deals " + std::to_string(m.premiere) + " to " + std::to_string(m.premiere + m.lignes - 1);
}

}  // namespace

int Fusionne(const OptionsFusion& options, RapportFusion& rapport, std::string& erreurs) {
  if (options.morceaux.empty()) {
    erreurs += "no shard to merge\n";
    return 1;
  }
  std::error_code ec;
  // Anything at the output path, a dangling link included, is left as it is.
  if (std::filesystem::symlink_status(options.sortie, ec).type() != std::filesystem::file_type::not_found) {
    erreurs += options.sortie + " already exists: remove it first, or merge into another file\n";
    return 1;
  }
  std::vector<Morceau> morceaux(options.morceaux.size());
  try {
    // Seeds first: a shard of another seed is named as such, not by its first line that differs.
    std::optional<std::pair<std::string, std::string>> premiere;  // shard, seed
    // This pre-pass reads manifests only, so a shard of another seed is reported by its seed. A
    // shard whose seed is unknown (no manifest and no --seed) is skipped here and reported by
    // LitMorceau.
    for (const std::string& chemin : options.morceaux) {
      const std::optional<Manifeste> m = LitManifeste(chemin);
      const std::string* graine = m ? m->Cherche("seed") : nullptr;
      const std::string s = graine ? *graine : options.graine ? std::to_string(*options.graine) : "";
      if (s.empty()) continue;
      if (!premiere) premiere.emplace(chemin, s);
      if (s != premiere->second) {
        erreurs += chemin + ": a shard of seed " + s + ", while " + premiere->first + " is of seed " +
                   premiere->second + "\n";
        return 1;
      }
    }
    for (std::size_t j = 0; j < morceaux.size(); ++j) {
      const std::string probleme = LitMorceau(options.morceaux[j], options, morceaux[j]);
      if (!probleme.empty()) {
        erreurs += probleme + "\n";
        return 1;
      }
      // Numeric seeds are compared again after the full read. By then each shard's seed has come
      // either from its manifest or from --seed.
      if (morceaux[j].graine != morceaux[0].graine) {
        erreurs += options.morceaux[j] + ": a shard of seed " + std::to_string(morceaux[j].graine) + ", while " +
                   options.morceaux[0] + " is of seed " + std::to_string(morceaux[0].graine) + "\n";
        return 1;
      }
    }
  } catch (const std::exception& e) {
    // Exceptions from reading a manifest or from a malformed numeric key end here.
    erreurs += std::string(e.what()) + "\n";
    return 1;
  }
  // The shards are sorted by first deal, so the order of the arguments does not matter. Two shards
  // with the same first deal keep their given order and are then reported as an overlap.
  std::stable_sort(morceaux.begin(), morceaux.end(),
                   [](const Morceau& a, const Morceau& b) { return a.infos.premiere < b.infos.premiere; });
  for (std::size_t j = 1; j < morceaux.size(); ++j) {
    const MorceauFusionne& avant = morceaux[j - 1].infos;
    const MorceauFusionne& apres = morceaux[j].infos;
    // The deal the next shard must start at. With a first shard covering deals 1 to 200, this is
    // 201: a next shard at 250 is a gap of deals 201 to 249, and one at 150 is an overlap.
    const std::int64_t suivante = avant.premiere + avant.lignes;
    if (apres.premiere > suivante) {
      erreurs += apres.chemin + ": starts at deal " + std::to_string(apres.premiere) + ", but " + avant.chemin +
                 " ends at deal " + std::to_string(suivante - 1) + ": a gap (deals " + std::to_string(suivante) +
                 " to " + std::to_string(apres.premiere - 1) + " are in no shard)\n";
      return 1;
    }
    if (apres.premiere < suivante) {
      erreurs += apres.chemin + ": starts at deal " + std::to_string(apres.premiere) + ", inside " + avant.chemin +
                 " (" + Plage(avant) + "): an overlap\n";
      return 1;
    }
  }
  std::vector<std::string> lignes;
  // Each shard's lines are moved and its buffer is freed at once, so each line is held only once
  // while the output is assembled.
  for (Morceau& m : morceaux) {
    for (std::string& l : m.lignes) lignes.push_back(std::move(l));
    m.lignes.clear();
    m.lignes.shrink_to_fit();
    rapport.morceaux.push_back(m.infos);
  }
  // Seed and first come from the lowest shard. Because the shards are contiguous, the count covers
  // deals premiere to premiere + count - 1.
  rapport.graine = morceaux[0].graine;
  rapport.premiere = morceaux[0].infos.premiere;
  rapport.lignes = static_cast<std::int64_t>(lignes.size());
  Manifeste manifeste = NouveauManifeste("reference");
  manifeste.Pose("seed", std::to_string(rapport.graine));
  manifeste.Pose("first", std::to_string(rapport.premiere));
  manifeste.Pose("count", std::to_string(rapport.lignes));
  manifeste.Pose("shards", std::to_string(morceaux.size()));
  // ecrit tells a failure of the data write, which left nothing of this merge on disk, from a
  // failure of the manifest write after it.
  bool ecrit = false;
  try {
    EcritFichierAtomique(options.sortie, lignes);
    ecrit = true;
    // The lines are freed before the manifest is written, because EcritManifeste reads the
    // finished file back to hash it.
    lignes = {};
    EcritManifeste(options.sortie, std::move(manifeste));
  } catch (const std::exception& e) {
    // The merged file without its manifest is no merge: neither stays. Only a file this merge wrote is removed.
    if (ecrit) std::filesystem::remove(options.sortie, ec);
    erreurs += std::string(e.what()) + "\n";
    return 1;
  }
  return 0;
}

}  // namespace korvalo
