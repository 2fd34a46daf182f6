// The fit's fast path against the engine: one candidate evaluation on the
// 50,000 training deals (fold 1 of the shipped file) and the evaluation run
// of the same system on 50,000 deals, both from deals already read. Then
// whole searches side by side: Personnel B from its defaults, and a count
// (honour points coarse to fine, and slots) from plain HCP, one thread each.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>

#include "Ajustement.h"
#include "AjustementCompte.h"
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
    const int n = LitLignesReferenceAuPlus(std::string(KORVALO_SOURCE_DIR) + "/data/FichierReference.txt", 100000,
                                           lignes, Idiome::Francais);
    r.donnes.resize(static_cast<std::size_t>(n));
    std::vector<TDonneReference> impaires;
    std::vector<std::int32_t> numeros;
    for (int i = 1; i <= n; ++i) {
      AnalyseDonne(lignes, i, r.donnes[static_cast<std::size_t>(i - 1)], Idiome::Francais);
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

TOptionsAjustement OptionsRecherche() {
  TOptionsAjustement o;
  o.Objectif = ObjectifAjustement::LesDeux;
  o.PassesMax = 10;
  o.Fils = 1;
  return o;
}

// The search of `fit --system B --start defaults` (without the held-out report).
void RecherchePersonnelB(benchmark::State& state) {
  const TDonneesBanc& d = Donnees();
  long evaluations = 0;
  for (auto _ : state) evaluations = Ajuste(d.pli1, d.defauts[3], OptionsRecherche()).Evaluations;
  state.counters["evaluations"] = static_cast<double>(evaluations);
}
BENCHMARK(RecherchePersonnelB)->Unit(benchmark::kSecond)->Iterations(1);

// The search of `fit --count hcp`: 4 3 2 1 0 and no slot to start.
void RechercheCompteHcp(benchmark::State& state) {
  const TDonneesBanc& d = Donnees();
  TRegleCompte hcp;
  hcp.PointsPropres = true;
  const int points[NB_HONNEURS_COMPTE] = {400, 300, 200, 100, 0};
  std::copy(points, points + NB_HONNEURS_COMPTE, hcp.Points);
  long evaluations = 0;
  for (auto _ : state) evaluations = AjusteCompte(d.pli1, hcp, OptionsRecherche()).Evaluations;
  state.counters["evaluations"] = static_cast<double>(evaluations);
}
BENCHMARK(RechercheCompteHcp)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace korvalo

BENCHMARK_MAIN();
