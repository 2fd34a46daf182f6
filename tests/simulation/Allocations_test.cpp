// Scoring a deal allocates nothing: a counting operator new watches the run's inner loop.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "support/DossierTemporaire.h"
#include "support/Donnes.h"
#include "Parametres.h"
#include "Simulation.h"

namespace {
// Counts every call of the replaced global new, whoever makes it.
std::atomic<long> Allocations{0};
}

// These replacements pair malloc with free by design.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t n) {
  ++Allocations;
  // malloc(0) may return null, so a zero-byte request asks for one byte. Each new then returns a
  // distinct pointer or throws.
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
// The array form goes through the counting new, so it is counted too.
void* operator new[](std::size_t n) { return operator new(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace korvalo {
namespace {

// Builds 500 random deals into a reference file and reads them once. Allocations are then counted
// only around the EvalueDonne loop, for six system letters.
TEST(Allocations, EvalueDonneNAlloueRien) {
  TParametres parametres;
  ParametresParDefaut(parametres);
  test::DossierTemporaire dossier;
  const std::string chemin = dossier.Fichier("FichierReference.txt");
  std::mt19937_64 g(3);
  std::string texte;
  for (int i = 0; i < 500; ++i) texte += FormateLigneReference(test::DonneReferenceAleatoire(g)) + "\r\n";
  test::EcritOctets(chemin, texte);
  TLignesReference lues;
  LitLignesReference(chemin, 500, lues, Idiome::Francais);
  auto cumuls = std::make_unique<TCumuls>();
  RemetAZero(*cumuls);

  // The counter itself works.
  const long avantTemoin = Allocations;
  // 100 characters exceed the short-string buffer of the common libraries, so this string
  // allocates exactly once. A counter that was not wired in fails here instead of letting the real
  // check pass on zero.
  std::string temoin(100, 'x');
  ASSERT_EQ(Allocations - avantTemoin, 1);

  for (char lettre : {'F', 'A', 'B', 'Z', 'K', 'C'}) {
    const TParametresSysteme& P = ParametresDe(parametres, lettre);
    const long avant = Allocations;
    for (int d = 1; d <= 500; ++d) EvalueDonne(lues, d, lettre, P, *cumuls, Idiome::Francais);
    // For each letter, all 500 deals must be scored without a single allocation.
    EXPECT_EQ(Allocations - avant, 0) << lettre;
  }
}

}  // namespace
}  // namespace korvalo
