// Speed of the evaluation run on 100,000 deals already read (parse, score,
// statistics), per system, and of the pieces around it.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <memory>

#include "support/Donnes.h"
#include "Parametres.h"
#include "Rapports.h"
#include "Simulation.h"
#include "Textes.h"
#include "Valeurs.h"

namespace korvalo {
namespace {

// The deal count shared by the file writer and every benchmark below.
constexpr int N = 100000;

// The bench's session: the default parameters.
TSession& Session() {
  // Built once on first use; each benchmark shares the same session, its parameters and its
  // cumulative totals.
  static const auto session = [] {
    auto s = std::make_unique<TSession>();
    ParametresParDefaut(s->ParametresSystemes);
    return s;
  }();
  return *session;
}

// 100,000 random complete deals (made-up trick counts) in a temporary file.
const std::string& Fichier() {
  // The file is written once, on first use, with a fixed seed, so every run of the benchmark reads
  // the same deals.
  static const std::string chemin = [] {
    std::string modele = "/tmp/korvalo-bench-XXXXXX";
    const int fd = ::mkstemp(modele.data());
    std::mt19937_64 g(20261211);
    std::string texte;
    // Each line ends in "\r\n".
    for (int i = 0; i < N; ++i) texte += FormateLigneReference(test::DonneReferenceAleatoire(g)) + "\r\n";
    if (::write(fd, texte.data(), texte.size()) != static_cast<ssize_t>(texte.size())) std::abort();
    ::close(fd);
    // Registered inside the initializer, so Fichier() at exit returns the already-built path and
    // the file is removed when the program ends.
    std::atexit([] { std::remove(Fichier().c_str()); });
    return modele;
  }();
  return chemin;
}

// Times only the reading of the 100,000-line file into memory, with a fresh result object on each
// iteration.
void Lecture(benchmark::State& state) {
  for (auto _ : state) {
    TLignesReference lues;
    LitLignesReference(Fichier(), N, lues, Idiome::Francais);
  }
}
BENCHMARK(Lecture)->Unit(benchmark::kMillisecond);

void Analyse(benchmark::State& state) {
  TLignesReference lues;
  LitLignesReference(Fichier(), N, lues, Idiome::Francais);
  TDonneReference d;
  for (auto _ : state)
    for (int i = 1; i <= N; ++i) benchmark::DoNotOptimize(AnalyseLigneReference(lues.Lignes[i], d));
}
BENCHMARK(Analyse)->Unit(benchmark::kMillisecond);

// The run without its file read: what a run costs once the lines are in memory.
void Run(benchmark::State& state) {
  TLignesReference lues;
  LitLignesReference(Fichier(), N, lues, Idiome::Francais);
  // DenseRange(1, 6) runs this once per system number. LettreSysteme turns the number into the
  // letter that selects that system's parameters.
  const int systeme = static_cast<int>(state.range(0));
  const char lettre = LettreSysteme(systeme);
  const TParametresSysteme& P = ParametresDe(Session().ParametresSystemes, lettre);
  TCumuls& cumuls = Session().Cumuls;
  auto valeurs = std::make_unique<TValeursSysteme>();
  for (auto _ : state) {
    // The totals are reset on each iteration, so every timed pass starts from empty cumulative
    // counts over the same N deals.
    RemetAZero(cumuls);
    for (int d = 1; d <= N; ++d) EvalueDonne(lues, d, lettre, P, cumuls, Idiome::Francais);
    CalculeValeurs(cumuls, N, *valeurs);
    benchmark::DoNotOptimize(valeurs->NbDonnes);
  }
  state.SetLabel(std::string(1, LettreSysteme(systeme)));
}
BENCHMARK(Run)->DenseRange(1, 6)->Unit(benchmark::kMillisecond);

// The whole run as the window does it, file read and progress displays included.
void EvalueSystemeComplet(benchmark::State& state) {
  // Called once so the file is written before timing starts; otherwise the first iteration would
  // include it.
  Fichier();
  for (auto _ : state)
    EvalueSysteme(Session(), static_cast<int>(state.range(0)), N, Fichier(), Idiome::Francais,
                  [](int, const std::vector<std::string>& l) { benchmark::DoNotOptimize(l.data()); });
}
BENCHMARK(EvalueSystemeComplet)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

void Rapports(benchmark::State& state) {
  for (auto _ : state) {
    const TSession& s = Session();
    // Uses whatever values the shared session holds when this benchmark runs.
    benchmark::DoNotOptimize(AfficheValeurs(s.ValeursSystemes[1], 1, Idiome::Francais));
    benchmark::DoNotOptimize(ComparaisonSystemes(s.ValeursSystemes, Idiome::Francais));
    benchmark::DoNotOptimize(Comparaison_old_new(s.ValeursSystemes[1], s.NouvellesValeurs, 1, Idiome::Francais));
  }
}
BENCHMARK(Rapports)->Unit(benchmark::kMicrosecond);

void FichierValeurs(benchmark::State& state) {
  const std::string chemin = Fichier() + ".valeurs";
  for (auto _ : state) {
    // Each iteration writes the values with '.' as decimal mark, reads them back, and the file is
    // removed after the loop.
    EnregistrerValeursDesComptesDePoints(chemin, '.', Session().ValeursSystemes);
    LireValeursDesComptesDePoints(chemin, Session().ValeursSystemes);
  }
  std::remove(chemin.c_str());
}
BENCHMARK(FichierValeurs)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace korvalo

BENCHMARK_MAIN();
