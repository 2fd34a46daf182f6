// Runs with their own parameters score deals at the same time: two threads
// with different parameters give what each gives alone through the
// parameters of a window's session.
#include <gtest/gtest.h>

#include <random>
#include <thread>

#include "Parametres.h"
#include "Simulation.h"
#include "support/Session.h"

namespace korvalo {
namespace {

// Reads at most n deals from the shipped data file; the vector has one slot for each line actually
// read, and deal d goes to index d - 1.
std::vector<TDonneReference> DonnesLivrees(int n) {
  TLignesReference lignes;
  const int lues =
      LitLignesReferenceAuPlus(std::string(KORVALO_SOURCE_DIR) + "/data/FichierReference.txt", n, lignes, Idiome::Francais);
  std::vector<TDonneReference> donnes(static_cast<std::size_t>(lues));
  for (int d = 1; d <= lues; ++d) AnalyseDonne(lignes, d, donnes[static_cast<std::size_t>(d - 1)], Idiome::Francais);
  return donnes;
}

TParametresSysteme ParametresAuHasard(std::mt19937& g, char echelle) {
  TParametresSysteme p;
  p.Honneurs = echelle;
  std::uniform_int_distribution<int> quarts(-8, 8);
  // Each parameter becomes a multiple of 0.25 between -2 and 2; e.g. a draw of -8 gives -2.0.
  for (int k = 1; k <= NB_PARAMETRES; ++k) Emplacement(p, k) = 0.25f * static_cast<float>(quarts(g));
  return p;
}

// Tallies every deal from zeroed totals with the given parameters, and reduces the totals to one
// fingerprint to compare.
std::uint64_t Serie(const std::vector<TDonneReference>& donnes, char lettre, const TParametresSysteme& p) {
  TCumuls c;
  RemetAZero(c);
  for (const TDonneReference& d : donnes) CompteDonne(d, lettre, p, c);
  return EmpreinteCumuls(c);
}

// What the window's run gives: the parameters of its session, its tallies.
std::uint64_t Specifie(const std::vector<TDonneReference>& donnes, char lettre, const TParametresSysteme& p) {
  test::SessionDeTest s;
  const int systeme = NumeroSysteme(lettre);
  // Only parametric systems take p into the session; the others keep whatever the session holds,
  // and ParametresDe picks the parameters by letter.
  if (systeme <= NB_SYSTEMES_PARAMETRIQUES) s.ParametresSystemes[systeme] = p;
  RemetAZero(s.Cumuls);
  for (const TDonneReference& d : donnes) CompteDonne(d, lettre, ParametresDe(s.ParametresSystemes, lettre), s.Cumuls);
  return EmpreinteCumuls(s.Cumuls);
}

TEST(Parallele, DeuxJeuxDeParametresALaFoisEgalentLeursRunsEnSerie) {
  const std::vector<TDonneReference> donnes = DonnesLivrees(3000);
  ASSERT_EQ(donnes.size(), 3000u);
  std::mt19937 g(4242);
  const struct {
    char lettre;
    TParametresSysteme p;
  } cas[] = {{'A', ParametresAuHasard(g, 'M')}, {'B', ParametresAuHasard(g, 'Z')}, {'Z', {}}, {'C', {}}};

  std::uint64_t attendu[4];
  // The expected fingerprints are computed one at a time before any thread starts.
  for (int i = 0; i < 4; ++i) attendu[i] = Specifie(donnes, cas[i].lettre, cas[i].p);
  test::SessionDeTest fenetre;
  ParametresParDefaut(fenetre.ParametresSystemes);

  std::uint64_t obtenu[4] = {};
  // Each thread scores two systems while the main thread runs system 'F' on its own window
  // session, so three runs are in progress together.
  std::thread t1([&] {
    obtenu[0] = Serie(donnes, cas[0].lettre, cas[0].p);
    obtenu[2] = Serie(donnes, cas[2].lettre, cas[2].p);
  });
  std::thread t2([&] {
    obtenu[1] = Serie(donnes, cas[1].lettre, cas[1].p);
    obtenu[3] = Serie(donnes, cas[3].lettre, cas[3].p);
  });
  // The window's run meanwhile changes nothing of theirs.
  RemetAZero(fenetre.Cumuls);
  for (const TDonneReference& d : donnes) CompteDonne(d, 'F', fenetre.ParametresSystemes[1], fenetre.Cumuls);
  t1.join();
  t2.join();
  for (int i = 0; i < 4; ++i) EXPECT_EQ(obtenu[i], attendu[i]) << "system " << cas[i].lettre;
  // A and B must differ, or matching results would not show that each thread kept its own
  // parameters.
  EXPECT_NE(attendu[0], attendu[1]);
}

}  // namespace
}  // namespace korvalo
