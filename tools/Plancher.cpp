/*
 * Builds or extends a floor set. It takes reference lines first to first + pairs - 1 as the pairs
 * and gives ContinueFichierDeDonnes a sequence that maps each output line to one re-deal of one
 * pair. It also gives a manifest that records the seed, first, pairs, k and the reference file's
 * SHA-256. Every pair is parsed before the call, so a short or bad reference file stops the run
 * before any deal is produced.
 */
#include "Plancher.h"

#include <vector>

#include "Hasard.h"

namespace korvalo {

int Redonne(const OptionsRedonne& options, const SuiviGeneration& suivi, const DrapeauArret* arret,
            std::string& erreurs) {
  const ContenuFichier reference = LitFichierReference(options.reference);
  const std::int64_t derniere = options.premiere + options.paires - 1;
  // The reference must hold every line up to derniere; e.g. --first 5 --pairs 10 needs at least 14
  // lines.
  if (static_cast<std::int64_t>(reference.lignes.size()) < derniere) {
    erreurs += options.reference + ": " + std::to_string(reference.lignes.size()) + " whole lines; pairs " +
               std::to_string(options.premiere) + " to " + std::to_string(derniere) + " need line " +
               std::to_string(derniere) + "\n";
    return 1;
  }
  std::vector<tcarreword> mainsNordSud;
  mainsNordSud.reserve(static_cast<std::size_t>(options.paires));
  for (std::int64_t j = options.premiere; j <= derniere; ++j) {
    TDonneReference donne;
    // Reference lines are numbered from 1, the vector from 0.
    const ResultatLigne r = AnalyseLigneReference(reference.lignes[static_cast<std::size_t>(j - 1)], donne);
    if (!r) {
      erreurs += options.reference + ":" + std::to_string(j) + ": " + DecritErreurLigne(r) + "\n";
      return 1;
    }
    mainsNordSud.push_back(donne.Mains);
  }
  const std::uint64_t graine = options.graine;
  const std::int64_t k = options.k, premiere = options.premiere, paires = options.paires;
  SuiteDeDonnes suite;
  suite.attendue = [&mainsNordSud, graine, k, premiere, paires](std::int64_t n) {
    const std::int64_t paire = (n - 1) / k;  // 0-based within the file
    if (paire >= paires) return tcarreword{};
    return RedonneEstOuest(mainsNordSud[static_cast<std::size_t>(paire)], graine,
                           static_cast<std::uint64_t>(premiere + paire), static_cast<std::uint64_t>((n - 1) % k + 1));
  };
  suite.nomme = [graine, k, premiere](std::int64_t n) {
    return "re-deal " + std::to_string((n - 1) % k + 1) + " of pair " + std::to_string(premiere + (n - 1) / k) +
           " of seed " + std::to_string(graine);
  };
  suite.indice = "was the file made with another seed, --k, --first or reference file?";
  Manifeste manifeste = NouveauManifeste("floor");
  manifeste.Pose("seed", std::to_string(graine));
  manifeste.Pose("first", std::to_string(premiere));  // first pair: line of the reference file
  manifeste.Pose("count", std::to_string(paires));    // pairs
  manifeste.Pose("pairs", std::to_string(paires));
  manifeste.Pose("k", std::to_string(k));
  manifeste.Pose("reference_sha256", EmpreinteDe(options.reference).sha256);
  // The set totals paires x k lines, produced in batches of lot.
  return ContinueFichierDeDonnes(options.sortie, options.ajout, options.paires * options.k, options.lot, suite,
                                 std::move(manifeste), suivi, arret, erreurs);
}

}  // namespace korvalo
