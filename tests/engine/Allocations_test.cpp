// The evaluations run hundreds of thousands of times per run: they must not
// allocate. A counting operator new watches them.

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <random>

#include "Evaluation.h"
#include "support/Mains.h"
#include "Parametres.h"

namespace {
// Counts every call to the replaced allocating forms of operator new across the whole test binary.
long allocations = 0;
}

void* operator new(std::size_t taille) {
  ++allocations;
  // malloc(0) may return null, but operator new must give a non-null pointer even for zero bytes,
  // so a zero request asks for one byte.
  if (void* p = std::malloc(taille ? taille : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t taille) { return operator new(taille); }
void* operator new(std::size_t taille, const std::nothrow_t&) noexcept {
  ++allocations;
  return std::malloc(taille ? taille : 1);
}
void* operator new[](std::size_t taille, const std::nothrow_t& t) noexcept { return operator new(taille, t); }
// Every delete form calls free, matching the malloc behind each new form above.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

using namespace korvalo;

TEST(Allocations, LesEvaluationsNAllouentRien) {
  TParametresSysteme P[NB_SYSTEMES_PARAMETRIQUES + 1];
  ParametresParDefaut(P);
  P[2].Honneurs = 'Z';
  P[3].BonusLongueur = 2;
  std::mt19937 alea(5);
  std::vector<tcarreword> donnes;
  // The 200 deals come from a fixed seed and are built before counting starts, since filling the
  // vector allocates.
  for (int n = 0; n < 200; ++n) donnes.push_back(korvalo::test::DonneAleatoire(alea));

  const long avant = allocations;
  long somme = 0;
  for (const tcarreword& d : donnes)
    for (int p = 1; p <= 4; ++p) {
      int codes[5];
      CalculeCouleurLongue(d, p, codes);
      for (char lettre : {'F', 'A', 'B', 'Z', 'K', 'C'}) {
        const int s = NumeroSysteme(lettre);
        // Letters whose system number lies past the parametric ones read slot 0.
        const TParametresSysteme& parametres = P[s <= NB_SYSTEMES_PARAMETRIQUES ? s : 0];
        int PHo = 0;
        somme += EvalueMain(d[p], codes, PHo, lettre, parametres) + PHo;
        for (int atout = 1; atout <= 4; ++atout)
          somme += EvalueMainAvecFit(d[p], Longueur[d[Partenaire[p]][atout]], lettre, codes, atout, parametres);
      }
    }
  const long pendant = allocations - avant;
  EXPECT_EQ(pendant, 0);
  EXPECT_GT(somme, 0);
  // The counter does see allocations.
  auto* sonde = new std::vector<int>(10);
  // The probe must raise the count, which shows this operator new is the one in use; without that
  // check a zero count would prove nothing.
  EXPECT_GT(allocations - avant, pendant);
  delete sonde;
}
