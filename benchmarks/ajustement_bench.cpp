// The fit's fast path against the engine: one candidate evaluation on the
// 50,000 training deals (fold 1 of the shipped file) and the evaluation run
// of the same system on 50,000 deals, both from deals already read.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Ajustement.h"
#include "Simulation.h"

namespace korvalo {
namespace {

struct TDonneesBanc {
  std::vector<TDonneReference> donnes;  // the first 100,000 shipped deals
  TDonnesComptees pli1;                  // their 50,000 odd deals, counted
  TParametres defauts;
};

const TDonneesBanc& Donnees() {
  static const TDonneesBanc d = [] {
    TDonneesBanc r;
    ParametresParDefaut(r.defauts);
    TLignesReference lignes;
    const int n =
        LitLignesReferenceAuPlus(std::string(KORVALO_SOURCE_DIR) + "/data/FichierReference.txt", 100000, lignes);
    r.donnes.resize(static_cast<std::size_t>(n));
    std::vector<TDonneReference> impaires;
    std::vector<std::int32_t> numeros;
    for (int i = 1; i <= n; ++i) {
      AnalyseDonne(lignes, i, r.donnes[static_cast<std::size_t>(i - 1)]);
      if (i % 2) {
        impaires.push_back(r.donnes[static_cast<std::size_t>(i - 1)]);
        numeros.push_back(i);
      }
    }
    r.pli1 = CompteDonnes(impaires, numeros);
    return r;
  }();
  return d;
}

// Everything a candidate of slots 1..11 costs: every hand and fit, the counts, the objective.
void CandidatRapide(benchmark::State& state) {
  const TDonneesBanc& d = Donnees();
  TPointsCandidat p;
  THistogrammes h;
  for (auto _ : state) {
    PointsCandidat(d.pli1, d.defauts[3], p);
    RemplitHistogrammes(d.pli1, p.PHL, p, 1, h);
    benchmark::DoNotOptimize(ValeurObjectif(ObjectifAjustement::LesDeux, MesuresEntrainement(h)));
  }
}
BENCHMARK(CandidatRapide)->Unit(benchmark::kMillisecond);

// The engine on the same number of deals (tallies only, no statistics).
void MoteurCinquanteMille(benchmark::State& state) {
  const TDonneesBanc& d = Donnees();
  auto cumuls = std::make_unique<TCumuls>();
  for (auto _ : state) {
    RemetAZero(*cumuls);
    for (std::size_t i = 0; i < 50000; ++i) CompteDonne(d.donnes[i], 'B', d.defauts[3], *cumuls);
    benchmark::DoNotOptimize(cumuls->Effectifs[6][20][9]);
  }
}
BENCHMARK(MoteurCinquanteMille)->Unit(benchmark::kMillisecond);

// Counting the training deals once, before a search.
void Comptage(benchmark::State& state) {
  const TDonneesBanc& d = Donnees();
  std::vector<std::int32_t> numeros(50000);
  for (std::size_t i = 0; i < numeros.size(); ++i) numeros[i] = static_cast<std::int32_t>(i + 1);
  const std::vector<TDonneReference> premieres(d.donnes.begin(), d.donnes.begin() + 50000);
  for (auto _ : state) benchmark::DoNotOptimize(CompteDonnes(premieres, numeros).Mains.size());
}
BENCHMARK(Comptage)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvalo

BENCHMARK_MAIN();
