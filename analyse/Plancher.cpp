/*
 * Measures the noise floor of a floor file and attaches it to precision tables. CalculePlancher
 * hashes and parses every line once through LitFichierDonnes, keeping per line only the tricks,
 * fit bits and North-South holdings. Once K is settled, it groups the lines into pairs of K,
 * checks that each pair shares its North-South hands, and turns the within-pair trick variances
 * into the NT and suit floors through Racine's resampling. PlancherAssocie finds a floor file
 * whose manifest names a reference's hash and runs CalculePlancher on it. AppliquePlancher then
 * copies the floors into a TTableauPrecision's rows and derives each row's explained share.
 */
#include "Plancher.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <filesystem>
#include <optional>
#include <random>

#include "FichierManifeste.h"
#include "Messages.h"
#include "TextesAnalyse.h"

namespace korvalo {

namespace {

// Unbiased sample variance (divisor size - 1), so v needs at least two values; CalculePlancher
// guarantees this by refusing any K below 2. Example: {8, 9, 10} has mean 9 and squared deviations
// summing to 2, so the variance is 2 / 2 = 1.
double Variance(const std::vector<int>& v) {
  double m = 0;
  for (int x : v) m += x;
  m /= static_cast<double>(v.size());
  double s = 0;
  for (int x : v) s += (x - m) * (x - m);
  return s / static_cast<double>(v.size() - 1);
}

// sqrt(ΣY/ΣN) with the 2.5 and 97.5 % points of REPLIQUES_PLANCHER resamplings
// of the pairs (fixed seed: the same file gives the same interval).
TEstimation Racine(const std::vector<TSommeDonne>& paires) {
  double Y = 0, N = 0;
  for (const auto& p : paires) {
    Y += p.Y;
    N += p.N;
  }
  TEstimation e;
  // No units at all, as with an empty list or no fitting suit in any pair, leave the estimate
  // empty, with neither value nor interval.
  if (N <= 0) return e;
  e.Valeur = std::sqrt(Y / N);
  // A single pair gives a value but no interval.
  if (paires.size() < 2) return e;
  std::mt19937_64 hasard(20261211);
  std::uniform_int_distribution<std::size_t> tirage(0, paires.size() - 1);
  std::vector<double> repliques;
  repliques.reserve(REPLIQUES_PLANCHER);
  for (int b = 0; b < REPLIQUES_PLANCHER; ++b) {
    double y = 0, n = 0;
    for (std::size_t i = 0; i < paires.size(); ++i) {
      const TSommeDonne& p = paires[tirage(hasard)];
      y += p.Y;
      n += p.N;
    }
    // A resampling that drew only pairs with N = 0 (suit entries without a fit) has no ratio and
    // is dropped, so fewer than REPLIQUES_PLANCHER values may be sorted.
    if (n > 0) repliques.push_back(std::sqrt(y / n));
  }
  if (repliques.size() < 2) return e;
  std::sort(repliques.begin(), repliques.end());
  const auto rang = [&](double q) {
    // Nearest rank on the sorted replicates: with 2000 kept, 0.025 gives index lround(49.975) = 50
    // and 0.975 gives lround(1949.025) = 1949.
    return repliques[static_cast<std::size_t>(std::lround(q * static_cast<double>(repliques.size() - 1)))];
  };
  e.Bas = rang(0.025);
  e.Haut = rang(0.975);
  return e;
}

// First value of key nom among the manifest keys, or an empty string when the key is absent.
std::string Cle(const TIdentiteReference& id, const std::string& nom) {
  for (const auto& [cle, valeur] : id.Cles)
    if (cle == nom) return valeur;
  return "";
}

}  // namespace

TResultatPlancher CalculePlancher(const std::string& chemin, Idiome langue, int K, const TFiltre& filtre) {
  TResultatPlancher r;
  // K may come from the manifest, known valid only once the file is hashed:
  // the few values needed are kept per line and grouped afterwards.
  std::vector<std::uint8_t> nt;            // North's NT tricks, per line
  std::vector<std::array<std::uint8_t, 4>> couleurs;  // North's tricks per suit, per line
  std::vector<std::uint8_t> fits;          // bit c - 1: NS hold 8+ cards in suit c
  std::vector<std::array<std::uint16_t, 8>> mainsNS;
  // Every line is read (N = 0) and hashed; the callback only records, so the pairing checks below
  // run once the whole file and its manifest are known.
  r.Identite = LitFichierDonnes(chemin, 0, {}, nullptr, [&](long, const TDonneReference& d) {
    // The declarer rule per re-deal (the fixed rule: North's tricks).
    auto levees = [&](int c) { return static_cast<std::uint8_t>(LeveesSelon(d, 1, c, filtre.Regle)); };
    nt.push_back(levees(0));
    couleurs.push_back({levees(1), levees(2), levees(3), levees(4)});
    std::uint8_t f = 0;
    std::array<std::uint16_t, 8> ns{};
    for (int c = 1; c <= 4; ++c) {
      // A fit is 8 or more cards between hands 1 and 3 in suit c, counting the set bits of each
      // holding's low 13 bits.
      if (std::popcount(static_cast<unsigned>(d.Mains[1][c] & 8191)) +
              std::popcount(static_cast<unsigned>(d.Mains[3][c] & 8191)) >= 8)
        f = static_cast<std::uint8_t>(f | (1u << (c - 1)));
      // The raw holdings of hands 1 and 3, compared whole between the lines of a pair.
      ns[c - 1] = static_cast<std::uint16_t>(d.Mains[1][c]);
      ns[c + 3] = static_cast<std::uint16_t>(d.Mains[3][c]);
    }
    fits.push_back(f);
    mainsNS.push_back(ns);
  }, langue);
  // With no K given, K comes from the manifest key k when the manifest is valid and k is all
  // digits and under six characters, so std::stoi cannot overflow; otherwise it is
  // K_PLANCHER_DEFAUT. An empty k falls to the default, while k = 0 passes and is refused just
  // after.
  if (K <= 0) {
    const std::string k = r.Identite.Manifeste == EtatManifeste::Valide ? Cle(r.Identite, "k") : "";
    K = K_PLANCHER_DEFAUT;
    if (!k.empty() && k.find_first_not_of("0123456789") == std::string::npos && k.size() < 6) K = std::stoi(k);
  }
  if (r.Identite.Manifeste == EtatManifeste::Valide) r.ReferenceSha256 = Cle(r.Identite, "reference_sha256");
  const long lignes = static_cast<long>(nt.size());
  // K below 2 would leave Variance without a divisor, and a line count not a multiple of K means
  // an incomplete pair. Example: 1000 lines with K = 20 give M = 50 pairs.
  if (K < 2 || lignes % K != 0)
    throw ErreurEvaluation(chemin + TexteDAnalyse(TexteAnalyse::PlancherNonMultiple, langue) + std::to_string(K) + " (" +
                           std::to_string(lignes) + ")");
  r.K = K;
  r.M = lignes / K;
  std::vector<TSommeDonne> sNt, sCouleur;
  std::vector<int> valeurs(static_cast<std::size_t>(K));
  const bool tranche = !filtre.Tranche.Vide();
  long pairesTranche = 0;
  for (long j = 0; j < r.M; ++j) {
    const std::size_t premiere = static_cast<std::size_t>(j * K);
    for (int x = 1; x < K; ++x)
      if (mainsNS[premiere + static_cast<std::size_t>(x)] != mainsNS[premiere])
        throw ErreurEvaluation(chemin + TexteDAnalyse(TexteAnalyse::Ligne, langue) +
                               std::to_string(premiere + static_cast<std::size_t>(x) + 1) +
                               TexteDAnalyse(TexteAnalyse::PlancherMainsNordSud, langue) + std::to_string(premiere + 1));
    // A deal holding only the pair's North-South hands, built for the slice test, since those are
    // the hands shared by all K lines.
    tcarreword ns{};
    for (int c = 1; c <= 4; ++c) {
      ns[1][c] = mainsNS[premiere][c - 1];
      ns[3][c] = mainsNS[premiere][c + 3];
    }
    auto dansTranche = [&](int c) { return !tranche || Retient(filtre.Tranche, CoteDe(ns, 1, c)); };
    bool dedans = false;
    if (dansTranche(0)) {
      for (int x = 0; x < K; ++x) valeurs[static_cast<std::size_t>(x)] = nt[premiere + static_cast<std::size_t>(x)];
      // One NT unit per pair in the slice: the variance of its K NT trick counts.
      sNt.push_back({Variance(valeurs), 1});
      dedans = true;
    }
    // A pair's suit variances are summed into a single entry, so the suit bootstrap resamples
    // pairs rather than pair-suits; a pair with no kept fit still enters with N = 0.
    TSommeDonne s;
    for (int c = 0; c < 4; ++c) {
      if (!(fits[premiere] >> c & 1u) || !dansTranche(c + 1)) continue;
      dedans = true;
      for (int x = 0; x < K; ++x) valeurs[static_cast<std::size_t>(x)] = couleurs[premiere + static_cast<std::size_t>(x)][static_cast<std::size_t>(c)];
      s.Y += Variance(valeurs);
      s.N += 1;
    }
    sCouleur.push_back(s);
    // A pair counts for the slice description when its NT or any fitting suit was kept.
    pairesTranche += dedans;
  }
  r.SansAtout.Paires = static_cast<long>(sNt.size());
  r.SansAtout.Unites = static_cast<long>(sNt.size());
  r.SansAtout.Valeur = Racine(sNt);
  for (const auto& s : sCouleur) {
    // Pairs counted here are those with at least one kept fitting suit; units are the pair-suits.
    r.Couleur.Paires += s.N > 0;
    r.Couleur.Unites += static_cast<long>(s.N);
  }
  r.Couleur.Valeur = Racine(sCouleur);
  // Only a slice can empty a floor this way; without one, every pair counts however few there are.
  if (tranche) {
    // Too few pairs give no floor worth comparing with.
    if (r.SansAtout.Paires < MIN_PAIRES_TRANCHE) r.SansAtout.Valeur = {};
    if (r.Couleur.Paires < MIN_PAIRES_TRANCHE) r.Couleur.Valeur = {};
  }
  // Here the deals counted are pairs and no per-variant observation counts are given, hence
  // AvecObservations is false.
  if (filtre.Actif()) {
    TDescriptionTranche d;
    d.Texte = TexteNormalise(filtre.Tranche);
    d.Regle = filtre.Regle;
    d.Donnes = pairesTranche;
    d.AvecObservations = false;
    r.Identite.Tranche = d;
  }
  return r;
}

std::optional<TResultatPlancher> PlancherAssocie(const TIdentiteReference& reference, Idiome langue,
                                                 const std::string& autre, const TFiltre& filtre) {
  namespace fs = std::filesystem;
  std::vector<std::string> lieux = {(fs::path(reference.Chemin).parent_path() / NOM_FICHIER_PLANCHER).string()};
  if (!autre.empty()) lieux.push_back(autre);
  // Looks beside the reference file first, then at autre; the first candidate passing every check
  // is returned and later ones are not read.
  for (const std::string& chemin : lieux) {
    std::error_code ec;
    if (!fs::is_regular_file(chemin, ec)) continue;
    // Only the manifest is read first: a floor set of other deals is not read at all.
    bool nomme = false;
    // A missing or unreadable manifest leaves nomme false, and the file is skipped.
    if (const std::optional<Manifeste> m = LitManifesteTolerant(CheminManifeste(chemin)))
      for (const auto& [cle, valeur] : m->cles) nomme = nomme || (cle == "reference_sha256" && valeur == reference.Sha256);
    if (!nomme) continue;
    // A manifest that no longer matches its file (stale) is ignored with the set.
    const TIdentiteReference id = LitFichierDonnes(chemin, 0, {}, nullptr, [](long, const TDonneReference&) {}, langue);
    if (id.Manifeste != EtatManifeste::Valide) continue;
    // K = 0 takes K from the manifest. A malformed floor file throws from here rather than being
    // skipped.
    TResultatPlancher r = CalculePlancher(chemin, langue, 0, filtre);
    if (r.Identite.Manifeste == EtatManifeste::Valide && r.ReferenceSha256 == reference.Sha256) return r;
  }
  return std::nullopt;
}

void AppliquePlancher(TTableauPrecision& tableau, const TResultatPlancher& plancher) {
  for (TLignePrecision& l : tableau.Lignes) {
    // Variants 1 and 2 take the NT floor and 6 the suit floor; variants 3 to 5 have none and their
    // rows are left unchanged.
    const TEstimation* p = l.Variante <= 2 ? &plancher.SansAtout.Valeur : l.Variante == 6 ? &plancher.Couleur.Valeur : nullptr;
    if (!p || !p->Valeur) continue;
    l.Plancher = p->Valeur;
    if (!l.Rmse0 || !l.Rmse.Valeur) continue;
    const double r0 = *l.Rmse0 * *l.Rmse0, f = *p->Valeur * *p->Valeur, e = *l.Rmse.Valeur * *l.Rmse.Valeur;
    // The share is set only when RMSE0 exceeds the floor. Example: RMSE0 2.0, RMSE 1.2 and floor
    // 1.0 give (4 - 1.44) / (4 - 1) ≈ 0.853; an RMSE below the floor gives more than 1.
    if (r0 - f > 0) l.Explique = (r0 - e) / (r0 - f);
  }
}

}  // namespace korvalo
