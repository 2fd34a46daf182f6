// The fast path gives the engine's points: PHo, PHL and PHS after rounding,
// the pair's 50 cap, and the observations as the tallies record them.

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>

#include "Ajustement.h"
#include "Comptage.h"
#include "Simulation.h"

namespace korvalo {
namespace {

// Reads up to n lines of the shipped reference file and parses each one as a deal. The vector's
// length is the number of lines actually read, so a short file gives fewer deals. Deal numbers
// start at 1 and deal d is stored at index d - 1.
std::vector<TDonneReference> DonnesLivrees(int n) {
  TLignesReference lignes;
  const int lues =
      LitLignesReferenceAuPlus(std::string(KORVALO_SOURCE_DIR) + "/data/FichierReference.txt", n, lignes, Idiome::Francais);
  std::vector<TDonneReference> donnes(static_cast<std::size_t>(lues));
  for (int d = 1; d <= lues; ++d) AnalyseDonne(lignes, d, donnes[static_cast<std::size_t>(d - 1)], Idiome::Francais);
  return donnes;
}

// Returns the deal numbers 1..n handed to CompteDonnes; for example, n = 3 gives {1, 2, 3}.
std::vector<std::int32_t> Numeros(std::size_t n) {
  std::vector<std::int32_t> v(n);
  for (std::size_t i = 0; i < n; ++i) v[i] = static_cast<std::int32_t>(i + 1);
  return v;
}

// Compares every deal's observations under P; returns the first difference.
std::string Ecart(const std::vector<TDonneReference>& donnes, const TDonnesComptees& c,
                  const TParametresSysteme& P) {
  // The fast path scores every deal under P once, before the loop compares it deal by deal with
  // the engine.
  TPointsCandidat p;
  PointsCandidat(c, P, p);
  // One set of tallies is allocated on the heap and shared by every CompteDonne call in the loop.
  auto cumuls = std::make_unique<TCumuls>();
  // f indexes c.Fits across all deals, so the counted fits must come in the same order as the
  // engine observes them, deal after deal.
  std::size_t f = 0;
  for (std::size_t i = 0; i < donnes.size(); ++i) {
    TObservationsDonne o;
    CompteDonne(donnes[i], 'B', P, *cumuls, &o);
    const TDonneComptee& d = c.Donnes[i];
    const std::string ici = "deal " + std::to_string(i + 1);
    if (p.PHo[d.Nord] != o.PHo1 || p.PHo[d.Sud] != o.PHo3) return ici + ": PHo";
    // Each seat's PHL is capped before the comparison, because the observations already hold the
    // capped value.
    if (std::min(p.PHL[d.Nord], POINTS_MAX) != o.PHL1 || std::min(p.PHL[d.Sud], POINTS_MAX) != o.PHL3)
      return ici + ": PHL";
    // The pair total is also capped: with a cap of 50, 30 + 28 compares as 50.
    if (PointsPHL(c, p.PHL, i) != std::min(o.PHL1 + o.PHL3, POINTS_MAX)) return ici + ": k = 2";
    if (PointsPHo(c, p.PHo, i) != std::min(o.PHo1 + o.PHo3, POINTS_MAX)) return ici + ": k = 1";
    // k and f advance together, so each observed fit uses up exactly one counted fit.
    for (int k = 0; k < o.NbFits; ++k, ++f) {
      const TFitObserve& e = o.Fits[k];
      // f is checked against the end of c.Fits before it is indexed, and the fit must belong to
      // this same deal.
      if (f >= c.Fits.size() || c.Fits[f].Donne != d.Numero) return ici + ": a fit missing";
      const TFitCompte& fit = c.Fits[f];
      if (fit.Camp != e.Camp || fit.Couleur != e.Couleur || fit.Classe != e.Classe || fit.Levees != e.Levees)
        return ici + ": fit " + std::to_string(k) + " not the same";
      if (p.PHS1[f] != e.PHS1 || p.PHS2[f] != e.PHS2 || PointsFit(p, f) != e.Points)
        return ici + ": PHS of fit " + std::to_string(k);
    }
  }
  // Counted fits left over after the last deal are an error; an empty string means every deal
  // agreed.
  return f == c.Fits.size() ? "" : "extra fits";
}

TEST(Comptage, ParametresAuHasardDesListesDeLEditeur) {
  const std::vector<TDonneReference> donnes = DonnesLivrees(5000);
  // Fails early if the file holds fewer than 5000 lines.
  ASSERT_EQ(donnes.size(), 5000u);
  const TDonnesComptees c = CompteDonnes(donnes, Numeros(donnes.size()));
  // The fixed seed makes the 300 sets reproducible, and a failure names its set.
  std::mt19937 hasard(20261212);
  for (int essai = 0; essai < 300; ++essai) {
    TParametresSysteme P;
    // Slots 0 to NB_PARAMETRES inclusive each get an index drawn uniformly from 0 to
    // NombreValeurs(e) - 1.
    for (int e = 0; e <= NB_PARAMETRES; ++e)
      FixeValeur(P, e, std::uniform_int_distribution<int>(0, NombreValeurs(e) - 1)(hasard));
    const std::string ecart = Ecart(donnes, c, P);
    ASSERT_EQ(ecart, "") << "set " << essai;
  }
}

// Values no chooser offers (a hand-edited file) go through the same sums.
TEST(Comptage, ValeursHorsDesListes) {
  const std::vector<TDonneReference> donnes = DonnesLivrees(2000);
  const TDonnesComptees c = CompteDonnes(donnes, Numeros(donnes.size()));
  std::mt19937 hasard(7);
  std::uniform_int_distribution<int> centiemes(-300, 300);
  for (int essai = 0; essai < 40; ++essai) {
    TParametresSysteme P;
    // Odd sets use 'M' and even sets use 'Z'.
    P.Honneurs = essai % 2 ? 'M' : 'Z';
    for (int e = 1; e <= NB_PARAMETRES; ++e)
      Emplacement(P, e) = essai % 3 == 0 && e % 4 == 0 ? 0.0f : static_cast<float>(centiemes(hasard)) / 100.0f;
    ASSERT_EQ(Ecart(donnes, c, P), "") << "set " << essai;
  }
}

TEST(Comptage, DefautsSurToutesLesDonnesLivrees) {
  const std::vector<TDonneReference> donnes = DonnesLivrees(NB_DONNES_MAX);
  // Checks that the file really holds NB_DONNES_MAX deals.
  ASSERT_EQ(donnes.size(), static_cast<std::size_t>(NB_DONNES_MAX));
  const TDonnesComptees c = CompteDonnes(donnes, Numeros(donnes.size()));
  TParametres defauts;
  ParametresParDefaut(defauts);
  EXPECT_EQ(Ecart(donnes, c, defauts[3]), "");
}

}  // namespace
}  // namespace korvalo
