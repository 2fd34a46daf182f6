// Speed of the analysis layer on the shipped 100,000 deals: the pass that
// scores all six systems, the scoreboard and the decision values computed
// from its observations, against the six evaluation runs it replaces.
#include <benchmark/benchmark.h>

#include <memory>

#include "Emplacements.h"
#include "Observations.h"
#include "Parametres.h"
#include "Precision.h"
#include "Reussites.h"
#include "Seuils.h"
#include "Simulation.h"
#include "Textes.h"

namespace korvalo {
namespace {

const std::string& Fichier() {
  static const std::string chemin = [] {
    return TrouveFichierLivre("data/FichierReference.txt");
  }();
  return chemin;
}

TOptionsPasse Options() {
  TOptionsPasse o;
  ParametresParDefaut(o.Parametres);
  return o;
}

const TPasseReference& Passe() {
  static const TPasseReference p = PasseReference(Fichier(), Options(), Idiome::Francais);
  return p;
}

// Read, hash, parse once, score six systems.
void PasseSixSystemes(benchmark::State& state) {
  const TOptionsPasse o = Options();
  for (auto _ : state) benchmark::DoNotOptimize(PasseReference(Fichier(), o, Idiome::Francais).Observations.size());
}
BENCHMARK(PasseSixSystemes)->Unit(benchmark::kMillisecond)->Iterations(3);

void Scoreboard(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(CalculePrecision(Passe().Observations, "FABZKC").Paires.size());
}
BENCHMARK(Scoreboard)->Unit(benchmark::kMillisecond)->Iterations(3);

void SeuilsDeuxVulnerabilites(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(CalculeSeuils(Passe().Observations, "FABZKC", {false, true}).Paires.size());
}
BENCHMARK(SeuilsDeuxVulnerabilites)->Unit(benchmark::kMillisecond)->Iterations(3);

// A slice against the whole file, pass included (what a command costs): the
// same pass keeps fewer observations, so the sliced pair should cost no more.
TOptionsPasse OptionsTranche(bool tranche) {
  TOptionsPasse o = Options();
  if (tranche) o.Filtre = {*AnalyseTranche("hcp=24..26 and shape=semibalanced and majorfit=no").tranche,
                           RegleDeclarant::Naturel};
  return o;
}

void PasseEtScoreboard(benchmark::State& state) {
  const TOptionsPasse o = OptionsTranche(state.range(0) != 0);
  for (auto _ : state)
    benchmark::DoNotOptimize(CalculePrecision(PasseReference(Fichier(), o, Idiome::Francais).Observations, "FABZKC").Lignes.size());
}
BENCHMARK(PasseEtScoreboard)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

void PasseEtMakes(benchmark::State& state) {
  const TOptionsPasse o = OptionsTranche(state.range(0) != 0);
  for (auto _ : state)
    benchmark::DoNotOptimize(CalculeReussites(PasseReference(Fichier(), o, Idiome::Francais).Observations, "FABZKC", *ContratDe("3NT"),
                                              o.Filtre.Regle, false)
                                 .Lignes.size());
}
BENCHMARK(PasseEtMakes)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

// What the six `korvalo-cli evaluate --deals 100000` runs do, in one process.
void SixEvaluations(benchmark::State& state) {
  const std::string chemin = Fichier();
  auto session = std::make_unique<TSession>();
  ParametresParDefaut(session->ParametresSystemes);
  for (auto _ : state)
    for (int s = 1; s <= NB_SYSTEMES; ++s) EvalueSysteme(*session, s, NB_DONNES_MAX, chemin, Idiome::Francais);
}
BENCHMARK(SixEvaluations)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace korvalo

BENCHMARK_MAIN();
