// A count through the engine's code path: written as SEF (honour points
// 4 3 2 1 0 and SEF's slots) it gives SEF's observations on every shipped
// deal; on the M scale with no slot, SEF's PHo; with no slot at all, plain
// high-card points in every variant.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "DonneCompte.h"
#include "Evaluation.h"

namespace korvalo {
namespace {

// Reads at most NB_DONNES_MAX lines of the shipped reference file and analyses each one. The
// vector holds deal d at index d − 1.
std::vector<TDonneReference> DonnesLivrees() {
  TLignesReference lignes;
  const int lues =
      LitLignesReferenceAuPlus(std::string(KORVALO_SOURCE_DIR) + "/data/FichierReference.txt", NB_DONNES_MAX, lignes, Idiome::Francais);
  std::vector<TDonneReference> donnes(static_cast<std::size_t>(lues));
  for (int d = 1; d <= lues; ++d) AnalyseDonne(lignes, d, donnes[static_cast<std::size_t>(d - 1)], Idiome::Francais);
  return donnes;
}

// Built on first use and kept for every test in the file, so the shipped file is read once.
const std::vector<TDonneReference>& Donnes() {
  static const std::vector<TDonneReference> d = DonnesLivrees();
  return d;
}

// ParametresParDefaut fills the whole array, and the copy returned is the one at the index asked,
// 1 being SEF's.
TParametresSysteme Defauts(int systeme) {
  TParametresSysteme p[NB_SYSTEMES_PARAMETRIQUES + 1];
  ParametresParDefaut(p);
  return p[systeme];
}

// A points-counting rule that keeps the slots it is given and uses its own honour values, 400 down
// to 0.
TRegleCompte HonneursMilton(const TParametresSysteme& slots) {
  TRegleCompte r;
  r.Parametres = slots;
  r.PointsPropres = true;
  const int p[5] = {400, 300, 200, 100, 0};
  for (int i = 0; i < 5; ++i) r.Points[i] = p[i];
  return r;
}

// Deal by deal, the rule must reproduce SEF's fits (points, first seat's points, class, tricks)
// and its no-trump total.
TEST(CompteSurDonnesLivrees, HonneursMiltonEtCasesParDefautEgalentSEF) {
  // The shipped file must supply all NB_DONNES_MAX deals, so the comparison covers every one.
  ASSERT_EQ(Donnes().size(), static_cast<std::size_t>(NB_DONNES_MAX));
  const TParametresSysteme sef = Defauts(1);
  const TRegleCompte compte = HonneursMilton(sef);
  auto cumuls = std::make_unique<TCumuls>();
  for (std::size_t i = 0; i < Donnes().size(); ++i) {
    TObservationsDonne s;
    CompteDonne(Donnes()[i], 'F', sef, *cumuls, &s);
    TObservationsCompte c;
    ObservationsCompte(Donnes()[i], compte, c);
    const TObservationsDonne& o = c.Donne;
    ASSERT_EQ(o.NbFits, s.NbFits) << "deal " << i + 1;
    for (int f = 0; f < s.NbFits; ++f) {
      ASSERT_EQ(o.Fits[f].Points, s.Fits[f].Points) << "deal " << i + 1 << " fit " << f;
      ASSERT_EQ(o.Fits[f].PHS1, s.Fits[f].PHS1) << "deal " << i + 1;
      ASSERT_EQ(o.Fits[f].Classe, s.Fits[f].Classe) << "deal " << i + 1;
      ASSERT_EQ(o.Fits[f].Levees, s.Fits[f].Levees) << "deal " << i + 1;
    }
    // The count's no-trump points equal SEF's PHo1 + PHo3, capped at POINTS_MAX.
    ASSERT_EQ(c.PointsSansAtout, s.PHo1 + s.PHo3 > POINTS_MAX ? POINTS_MAX : s.PHo1 + s.PHo3) << "deal " << i + 1;
    // Only the pair's PHL total is compared, not each hand's.
    ASSERT_EQ(o.PHL1 + o.PHL3, s.PHL1 + s.PHL3) << "deal " << i + 1;
  }
}

// With an 'M' honour scale and every other field at its default, PHo comes out 100 times SEF's,
// while the no-trump total matches SEF's unscaled, capped sum.
TEST(CompteSurDonnesLivrees, EchelleMSansCaseDonneLePHoDeSEF) {
  TRegleCompte compte;
  compte.Parametres = TParametresSysteme{};
  compte.Parametres.Honneurs = 'M';
  const TParametresSysteme sef = Defauts(1);
  auto cumuls = std::make_unique<TCumuls>();
  for (std::size_t i = 0; i < Donnes().size(); ++i) {
    TObservationsDonne s;
    CompteDonne(Donnes()[i], 'F', sef, *cumuls, &s);
    TObservationsCompte c;
    ObservationsCompte(Donnes()[i], compte, c);
    ASSERT_EQ(c.Donne.PHo1, 100 * s.PHo1) << "deal " << i + 1;
    ASSERT_EQ(c.Donne.PHo3, 100 * s.PHo3) << "deal " << i + 1;
    ASSERT_EQ(c.PointsSansAtout, s.PHo1 + s.PHo3 > POINTS_MAX ? POINTS_MAX : s.PHo1 + s.PHo3) << "deal " << i + 1;
  }
}

TEST(CompteSurDonnesLivrees, SansCaseDesPointsDHonneursPartout) {
  // Every slot at 0: PHL is the hand's HCP, and facing a fit the pair's HCP (no length taken off).
  const TRegleCompte compte = HonneursMilton(TParametresSysteme{});
  // Only the first 5000 shipped deals are checked.
  for (std::size_t i = 0; i < 5000; ++i) {
    const TDonneReference& d = Donnes()[i];
    TObservationsCompte c;
    ObservationsCompte(d, compte, c);
    const int n = HonneursMiltonWork(d.Mains[1]), s = HonneursMiltonWork(d.Mains[3]);
    ASSERT_EQ(c.Donne.PHL1, n);
    ASSERT_EQ(c.Donne.PHL3, s);
    for (int f = 0; f < c.Donne.NbFits; ++f) {
      const TFitObserve& fit = c.Donne.Fits[f];
      // Camp + 2 is the partner seat, so a fit's points are the two hands' HCP added together.
      ASSERT_EQ(fit.Points, HonneursMiltonWork(d.Mains[fit.Camp]) + HonneursMiltonWork(d.Mains[fit.Camp + 2]));
    }
  }
}

// A losing-trick count never gives a no-trump count, and each fit is worth 24 less the two hands'
// losers.
TEST(CompteSurDonnesLivrees, LtcVingtQuatreMoinsLesPerdantes) {
  TRegleCompte ltc;
  ltc.Sorte = SorteCompte::Ltc;
  for (std::size_t i = 0; i < 2000; ++i) {
    const TDonneReference& d = Donnes()[i];
    TObservationsCompte c;
    ObservationsCompte(d, ltc, c);
    EXPECT_FALSE(c.SansAtout);
    for (int f = 0; f < c.Donne.NbFits; ++f) {
      const TFitObserve& fit = c.Donne.Fits[f];
      ASSERT_EQ(fit.Points, 24 - PerdantesLtc(d.Mains[fit.Camp]) - PerdantesLtc(d.Mains[fit.Camp + 2]));
    }
  }
}

}  // namespace
}  // namespace korvalo
