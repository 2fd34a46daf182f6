// Fitting a count: the fast path gives the engine's count points, the search
// keeps the honour order and never ends worse than its start, and the
// simplifier's levels on a count where each change is known by hand.

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>

#include "AjustementCompte.h"
#include "DonneCompte.h"
#include "Simulation.h"

namespace korvalo {
namespace {

std::vector<TDonneReference> DonnesLivrees(int n) {
  TLignesReference lignes;
  const int lues =
      LitLignesReferenceAuPlus(std::string(KORVALO_SOURCE_DIR) + "/data/FichierReference.txt", n, lignes,
                               Idiome::Francais);
  std::vector<TDonneReference> donnes(static_cast<std::size_t>(lues));
  for (int d = 1; d <= lues; ++d) AnalyseDonne(lignes, d, donnes[static_cast<std::size_t>(d - 1)], Idiome::Francais);
  return donnes;
}

std::vector<std::int32_t> Numeros(std::size_t n) {
  std::vector<std::int32_t> v(n);
  for (std::size_t i = 0; i < n; ++i) v[i] = static_cast<std::int32_t>(i + 1);
  return v;
}

TRegleCompte Regle(std::initializer_list<int> points, std::initializer_list<std::pair<int, float>> cases = {}) {
  TRegleCompte r;
  r.PointsPropres = true;
  std::copy(points.begin(), points.end(), r.Points);
  for (const auto& [k, v] : cases) Emplacement(r.Parametres, k) = v;
  return r;
}

// The first deal whose points differ from the engine's count evaluation.
std::string Ecart(const std::vector<TDonneReference>& donnes, const TDonnesComptees& c, const TRegleCompte& r) {
  TPointsCandidat p;
  PointsMainsCompte(c, r, p);
  PointsFitsCompte(c, r, p.PHL, p);
  std::size_t f = 0;
  for (std::size_t i = 0; i < donnes.size(); ++i) {
    TObservationsCompte o;
    ObservationsCompte(donnes[i], r, o);
    const TDonneComptee& d = c.Donnes[i];
    const std::string ici = "deal " + std::to_string(i + 1);
    if (p.PHo[d.Nord] != o.Donne.PHo1 || p.PHo[d.Sud] != o.Donne.PHo3) return ici + ": honour points";
    if (PointsPHL(c, p.PHL, i) != std::min(o.Donne.PHL1 + o.Donne.PHL3, POINTS_MAX)) return ici + ": k = 2";
    for (int k = 0; k < o.Donne.NbFits; ++k, ++f)
      if (f >= c.Fits.size() || PointsFit(p, f) != o.Donne.Fits[k].Points) return ici + ": fit " + std::to_string(k);
  }
  return f == c.Fits.size() ? "" : "extra fits";
}

TEST(AjustementCompte, LeCheminRapideDonneLesPointsDuMoteur) {
  const std::vector<TDonneReference> donnes = DonnesLivrees(3000);
  ASSERT_EQ(donnes.size(), 3000u);
  const TDonnesComptees c = CompteDonnes(donnes, Numeros(donnes.size()));
  std::mt19937 hasard(2412);
  for (int essai = 0; essai < 120; ++essai) {
    TRegleCompte r;
    r.PointsPropres = essai % 10 != 0;  // now and then the M or Z scale
    r.Parametres.Honneurs = essai % 20 == 0 ? 'Z' : 'M';
    for (int& p : r.Points) p = std::uniform_int_distribution<int>(0, 1000)(hasard);
    for (int e = 1; e <= NB_PARAMETRES; ++e)
      if (std::uniform_int_distribution<int>(0, 3)(hasard) == 0)
        FixeValeur(r.Parametres, e, std::uniform_int_distribution<int>(0, NombreValeurs(e) - 1)(hasard));
    ASSERT_EQ(Ecart(donnes, c, r), "") << "rule " << essai;
  }
}

TEST(AjustementCompte, ValeursDesHonneursATousLesPas) {
  const int points[] = {400, 300, 200, 100, 0};
  EXPECT_EQ(ValeursHonneur(points, 0, {50, 0}),
            (std::vector<int>{300, 350, 450, 500, 550, 600, 650, 700, 750, 800, 850, 900, 950, 1000}));
  EXPECT_EQ(ValeursHonneur(points, 2, {50, 0}), (std::vector<int>{100, 150, 250, 300}));
  EXPECT_EQ(ValeursHonneur(points, 4, {50, 0}), (std::vector<int>{50, 100}));
  EXPECT_EQ(ValeursHonneur(points, 3, {10, 40}), (std::vector<int>{60, 70, 80, 90, 110, 120, 130, 140}));
  EXPECT_EQ(ValeursHonneur(points, 4, {5, 5}), (std::vector<int>{5}));
  const int serres[] = {1000, 280, 280, 100, 40};
  EXPECT_EQ(ValeursHonneur(serres, 0, {50, 0}), (std::vector<int>{300, 350, 400, 450, 500, 550, 600, 650, 700, 750,
                                                                   800, 850, 900, 950}));
  EXPECT_EQ(ValeursHonneur(serres, 1, {10, 40}), (std::vector<int>{290, 300, 310, 320}));
  EXPECT_EQ(ValeursHonneur(serres, 2, {5, 5}), (std::vector<int>{275}));
}

TEST(AjustementCompte, LaRechercheGardeLOrdreEtNeFinitJamaisPlusMal) {
  const std::vector<TDonneReference> donnes = DonnesLivrees(4000);
  TOptionsAjustement o;
  o.PassesMax = 1;
  o.Fils = 2;
  const TRapportAjustementCompte r = AjusteEtMesureCompte(donnes, Regle({400, 300, 200, 100, 0}), o);
  const TRegleCompte& a = r.Resultat.Ajuste;
  ASSERT_TRUE(a.PointsPropres);
  EXPECT_LE(r.Resultat.ObjectifAjuste, r.Resultat.ObjectifDepart);
  EXPECT_LE(a.Points[0], 1000);
  for (int i = 1; i < NB_HONNEURS_COMPTE; ++i) EXPECT_GE(a.Points[i - 1], a.Points[i]);
  EXPECT_GE(a.Points[4], 0);
  // Honour points and slots both move on these deals: shortness facing a fit pays.
  EXPECT_LT(r.Resultat.ObjectifAjuste, r.Resultat.ObjectifDepart - 0.01);
  ASSERT_TRUE(r.Tenue);
  EXPECT_LT(*r.Tenue->Ajuste.Rmse6, *r.Tenue->Depart.Rmse6);
  // The same search again gives the same count.
  const TRapportAjustementCompte bis = AjusteEtMesureCompte(donnes, Regle({400, 300, 200, 100, 0}), o);
  EXPECT_EQ(bis.Resultat.ObjectifAjuste, r.Resultat.ObjectifAjuste);
  EXPECT_TRUE(std::equal(a.Points, a.Points + 5, bis.Resultat.Ajuste.Points));
}

TEST(AjustementCompte, PointsDeDepartDansLOrdre) {
  int p[NB_HONNEURS_COMPTE];
  PointsDeDepart(Regle({400, 300, 100, 100, 250}), p);
  EXPECT_EQ(std::vector<int>(p, p + 5), (std::vector<int>{400, 300, 250, 100, 100}));
  TRegleCompte zar;
  zar.Parametres.Honneurs = 'Z';
  PointsDeDepart(zar, p);
  EXPECT_EQ(std::vector<int>(p, p + 5), (std::vector<int>{450, 300, 150, 50, 0}));
}

TEST(AjustementCompte, ArrondisDesHonneurs) {
  struct Cas {
    int centiemes, pas, attendu;
  };
  const Cas cas[] = {{402, 25, 400}, {412, 25, 400}, {413, 25, 425}, {288, 25, 300}, {25, 50, 50},
                     {24, 50, 0},    {75, 50, 100},  {150, 100, 200}, {149, 100, 100}, {50, 100, 100},
                     {0, 100, 0},    {1000, 25, 1000}, {-25, 50, -50}};
  for (const Cas& c : cas) EXPECT_EQ(ArrondiHonneur(c.centiemes, c.pas), c.attendu) << c.centiemes << " / " << c.pas;
}

TEST(AjustementCompte, AdmissionDUnChangement) {
  auto d = [](double v, double bas, double haut) { return TEstimation{v, bas, haut}; };
  EXPECT_TRUE(AdmisSimplification(d(0.02, -0.01, 0.05), d(0, 0, 0)));        // holds 0
  EXPECT_TRUE(AdmisSimplification(d(0.008, 0.006, 0.01), d(0, 0, 0)));       // above 0, within 0.01
  EXPECT_TRUE(AdmisSimplification(d(-0.05, -0.07, -0.03), d(0, 0, 0)));      // better
  EXPECT_FALSE(AdmisSimplification(d(0.012, 0.002, 0.022), d(0, 0, 0)));     // worse by more than 0.01
  EXPECT_FALSE(AdmisSimplification(d(0, 0, 0), d(0.03, 0.011, 0.05)));       // k = 6 alone
  EXPECT_TRUE(AdmisSimplification(TEstimation{}, d(0, 0, 0)));               // undefined
}

// A count where the answer is known by hand: the hundredths of the ace, the
// ten and the second doubleton never move a rounded point (at most
// 4 x 0.02 + 4 x 0.01 per partnership, 0.01 per hand facing a fit), so the
// three roundings and that slot's removal change nothing at all; a void's 3
// and a singleton's 2 points are what makes fits predictable, and the
// removal of either is refused.
TEST(AjustementCompte, SimplificationConnueALaMain) {
  const std::vector<TDonneReference> donnes = DonnesLivrees(6000);
  const TRegleCompte ajuste = Regle({402, 300, 200, 100, 1}, {{12, 3.0f}, {13, 2.0f}, {16, 0.01f}});
  const TSimplification s = SimplifieCompte(donnes, ajuste, ObjectifAjustement::LesDeux);
  ASSERT_EQ(s.Niveaux.size(), 6u);
  const char* const noms[] = {"fitted", "quarters", "halves", "whole", "slot 16 = 0"};
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(NomNiveau(s.Niveaux[i]), noms[i]);
  for (std::size_t i = 0; i < 5; ++i) {
    const TNiveauSimplification& n = s.Niveaux[i];
    EXPECT_EQ(*n.dRmse2.Valeur, 0.0) << i;
    EXPECT_EQ(*n.dRmse6.Valeur, 0.0) << i;
    EXPECT_EQ(*n.dRmse6.Haut, 0.0) << i;
    EXPECT_TRUE(n.Admis) << i;
  }
  for (std::size_t i = 1; i < 4; ++i) {
    const int* p = s.Niveaux[i].Regle.Points;
    EXPECT_EQ(std::vector<int>(p, p + 5), (std::vector<int>{400, 300, 200, 100, 0})) << i;
  }
  const TNiveauSimplification& refuse = s.Niveaux[5];
  EXPECT_TRUE(refuse.Case == 12 || refuse.Case == 13) << refuse.Case;
  EXPECT_FALSE(refuse.Admis);
  EXPECT_GT(*refuse.dRmse6.Bas, TOLERANCE_SIMPLIFICATION);
  EXPECT_EQ(*refuse.dRmse2.Valeur, 0.0);  // slots 12.. are read only facing a fit
  EXPECT_EQ(s.Retenu, 4u);
  const TRegleCompte& retenu = s.Niveaux[4].Regle;
  EXPECT_EQ(Emplacement(retenu.Parametres, 16), 0.0f);
  EXPECT_EQ(Emplacement(retenu.Parametres, 12), 3.0f);
  EXPECT_EQ(Emplacement(retenu.Parametres, 13), 2.0f);
  // The fast path's held-out figures are those of the engine's observations.
  const TTenue t = MesureTenueCompte(donnes, ajuste, refuse.Regle);
  EXPECT_NEAR(*t.Depart.Rmse2, *s.Niveaux[0].Rmse2, 1e-12);
  EXPECT_NEAR(*t.Depart.Rmse6, *s.Niveaux[0].Rmse6, 1e-12);
  EXPECT_NEAR(*t.Ajuste.Rmse6, *refuse.Rmse6, 1e-12);
  EXPECT_NEAR(*t.dRmse6.Bas, *refuse.dRmse6.Bas, 1e-12);
}

}  // namespace
}  // namespace korvalo
