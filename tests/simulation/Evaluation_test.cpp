// The evaluation run on a fixture of four deals worked out by hand, the caps,
// and the invariants of runs on random deals.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <numeric>

#include "support/DossierTemporaire.h"
#include "support/Session.h"
#include "Evaluation.h"
#include "support/Fixture.h"
#include "Parametres.h"
#include "Rapports.h"
#include "Simulation.h"
#include "Textes.h"

namespace korvalo {
namespace {

using test::Donne;
using test::Fichier;
using test::Fixture;
using test::DossierTemporaire;
using test::EcritOctets;

// Each test gets a new SessionDeTest as a base, so its members (ParametresSystemes, Cumuls,
// NouvellesValeurs, SystemeEvalue, session) are used unqualified.
class Evaluation : public ::testing::Test, protected test::SessionDeTest {
 protected:
  void SetUp() override {
  }
  // A fresh session: every parameter record 'M', every slot 0.
  DossierTemporaire dossier;
  // Members initialise in declaration order, and this one comes after dossier, so the folder
  // exists before Fichier is called.
  std::string chemin = dossier.Fichier("FichierReference.txt");
};

// Deal C of the fixture is scored directly with system 'F' into fresh tallies.
TEST_F(Evaluation, ObservationsDeLaDonneC) {
  TCumuls* cumuls = new TCumuls;
  RemetAZero(*cumuls);
  TObservationsDonne o;
  CompteDonne(Fixture()[2], 'F', ParametresDe(ParametresSystemes, 'F'), *cumuls, &o);
  ASSERT_EQ(o.NbFits, 4);
  const TFitObserve attendus[] = {
      {1, 1, 19, 11, 2, 30, 12}, {1, 2, 20, 11, 2, 31, 11}, {2, 3, 8, 0, 0, 8, 6}, {2, 4, 9, 0, 0, 9, 5}};
  for (int i = 0; i < 4; ++i) {
    const TFitObserve& f = o.Fits[i];
    const TFitObserve& a = attendus[i];
    EXPECT_EQ(std::tie(f.Camp, f.Couleur, f.PHS1, f.PHS2, f.Classe, f.Points, f.Levees),
              std::tie(a.Camp, a.Couleur, a.PHS1, a.PHS2, a.Classe, a.Points, a.Levees))
        << "fit " << i;
  }
  EXPECT_EQ(o.PHo1, 20);
  EXPECT_EQ(o.PHL1, 20);
  EXPECT_EQ(o.PHo3, 11);
  EXPECT_EQ(o.PHL3, 11);
  EXPECT_EQ(o.LeveesSansAtout, 9);
  // A fit of class c is tallied under 3 + c and again under 6, at its points and tricks. The
  // class-2 fit of 30 points and 12 tricks lands in 5 and 6, and the class-0 fit lands in 3.
  EXPECT_EQ(cumuls->Effectifs[5][30][12], 1);
  EXPECT_EQ(cumuls->Effectifs[6][30][12], 1);
  EXPECT_EQ(cumuls->Effectifs[3][8][6], 1);
  // No-trump is tallied twice at 9 tricks: under 1 with the honour points PHo1 + PHo3 = 31, and
  // under 2 with PHL1 + PHL3, also 31 here.
  EXPECT_EQ(cumuls->Effectifs[1][31][9], 1);
  EXPECT_EQ(cumuls->Effectifs[2][31][9], 1);
  int total = 0;
  for (int k = 1; k <= 6; ++k)
    for (int S = 0; S <= 50; ++S) total += cumuls->EffectifsParPoints[k][S];
  EXPECT_EQ(total, 10);  // 4 fits twice, 2 no-trump observations
  delete cumuls;
}

// Runs system 1 over the four fixture deals through the file and compares every tally and
// statistic with figures worked out by hand.
TEST_F(Evaluation, FixtureCalculeeALaMain) {
  EcritOctets(chemin, Fichier(Fixture()));
  std::vector<int> progressions;
  EvalueSysteme(session, 1, 4, chemin, Idiome::Francais, [&](int d, const std::vector<std::string>&) { progressions.push_back(d); });
  // With four deals, the progress callback runs once, at deal 2.
  EXPECT_EQ(progressions, std::vector<int>{2});
  // The run records which system its new values belong to.
  EXPECT_EQ(SystemeEvalue, 1);
  const TValeursSysteme& v = NouvellesValeurs;
  EXPECT_EQ(v.NbDonnes, 4);

  // Tallies: (k, S, t) of every observation.
  const int observations[][3] = {{1, 28, 9},  {1, 39, 12}, {1, 31, 9},  {1, 28, 8},  {2, 28, 9},  {2, 39, 12},
                                 {2, 31, 9},  {2, 28, 8},  {3, 12, 7},  {3, 8, 6},   {3, 9, 5},   {3, 12, 8},
                                 {4, 27, 10}, {4, 27, 9},  {5, 30, 12}, {5, 31, 11}, {6, 27, 10}, {6, 12, 7},
                                 {6, 30, 12}, {6, 31, 11}, {6, 8, 6},   {6, 9, 5},   {6, 27, 9},  {6, 12, 8}};
  auto attendu = std::make_unique<TCumuls>();
  RemetAZero(*attendu);
  for (const auto& o : observations) {
    ++attendu->Effectifs[o[0]][o[1]][o[2]];
    ++attendu->EffectifsParPoints[o[0]][o[1]];
  }
  // memcmp compares the whole arrays, so a stray count anywhere fails.
  EXPECT_EQ(std::memcmp(Cumuls.Effectifs, attendu->Effectifs, sizeof attendu->Effectifs), 0);
  EXPECT_EQ(std::memcmp(Cumuls.EffectifsParPoints, attendu->EffectifsParPoints, sizeof attendu->EffectifsParPoints),
            0);

  // Points by tricks: at 9 tricks NT, 28 and 31 points: mean 29.5, population deviation 1.5.
  EXPECT_FLOAT_EQ(v.Moyenne[1][9], 29.5f);
  // EcartType uses the population formula: sqrt(((28 − 29.5)² + (31 − 29.5)²) / 2) = 1.5.
  EXPECT_FLOAT_EQ(v.EcartType[1][9], 1.5f);
  EXPECT_FLOAT_EQ(v.Moyenne[1][8], 28);
  EXPECT_FLOAT_EQ(v.Moyenne[1][12], 39);
  // A trick count that was never observed stays 0.
  EXPECT_EQ(v.Moyenne[1][10], 0);
  EXPECT_FLOAT_EQ(v.Moyenne[6][9], 27);
  EXPECT_FLOAT_EQ(v.Moyenne[6][11], 31);
  EXPECT_FLOAT_EQ(v.Moyenne[3][7], 12);
  EXPECT_EQ(v.EcartType[6][9], 0);
  // Tricks by points: 28 points made 9 and 8 tricks: mean 8.5, sample deviation sqrt(0.5).
  EXPECT_FLOAT_EQ(v.MoyenneLevees[1][28], 8.5f);
  // Sample deviation: sqrt((0.5² + 0.5²) / 1) = 0.7071.
  EXPECT_FLOAT_EQ(v.EcartTypeLevees[1][28], 0.70710677f);
  EXPECT_FLOAT_EQ(v.MoyenneLevees[6][27], 9.5f);
  EXPECT_FLOAT_EQ(v.EcartTypeLevees[6][27], 0.70710677f);
  EXPECT_FLOAT_EQ(v.MoyenneLevees[6][12], 7.5f);
  EXPECT_FLOAT_EQ(v.MoyenneLevees[1][39], 12);
  EXPECT_EQ(v.EcartTypeLevees[1][39], 0);
  // Pourcentage[k][S][t] is the whole-number share of the S-point observations that made t tricks.
  // 28 points made 8 tricks once and 9 once, so each gets 50.
  EXPECT_EQ(v.Pourcentage[1][28][8], 50);
  EXPECT_EQ(v.Pourcentage[1][28][9], 50);
  EXPECT_EQ(v.Pourcentage[1][31][9], 100);
  EXPECT_EQ(v.Pourcentage[5][31][11], 100);
  // NbObservations counts per tally and points value. Tally 6 had two fits at 27 points; tally 3
  // had none.
  EXPECT_EQ(v.NbObservations[6][27], 2);
  EXPECT_EQ(v.NbObservations[6][12], 2);
  EXPECT_EQ(v.NbObservations[4][27], 2);
  EXPECT_EQ(v.NbObservations[3][27], 0);

  // The report after the run, with nothing stored yet for system 1.
  const std::vector<std::string> l = Comparaison_old_new(ValeursSystemes[1], NouvellesValeurs, 1, Idiome::Francais);
  const std::string vide = "  ---    ";
  // The old row is all dashes across seven trick columns, 7 to 13.
  EXPECT_EQ(l[7], "  SEF_old   " + vide + vide + vide + vide + vide + vide + vide);
  // The means at tricks 8, 9 and 12 fall in columns 2, 3 and 6.
  EXPECT_EQ(l[10], "  SEF_new   " + vide + "28,00    29,50    " + vide + vide + "39,00    " + vide);
  // The deviation row has 1,50 under trick 9, the other columns empty, and the deal count 4 at the
  // end.
  EXPECT_EQ(l[11], std::string(12, ' ') + vide + vide + " 1,50    " + vide + vide + vide + vide + "     4");
  const std::string v6 = "  --- ";
  // The tricks-by-points row has 13 columns starting at 25 points, so 28 and 31 are the fourth and
  // seventh.
  EXPECT_EQ(l[74], "  SEF_new   " + v6 + v6 + v6 + " 8,50 " + v6 + v6 + " 9,00 " + v6 + v6 + v6 + v6 + v6 + v6);
  // Below 1 the leading zero is dropped, so 0.7071 shows as "  ,70".
  EXPECT_EQ(l[75], std::string(12, ' ') + v6 + v6 + v6 + "  ,70 " + v6 + v6 + v6 + v6 + v6 + v6 + v6 + v6 + v6 +
                       "     4");

  // Adopted, then shown by AfficheValeurs: 28 points and 27 points.
  AdopteNouvellesValeurs(ValeursSystemes, NouvellesValeurs, SystemeEvalue);
  const std::vector<std::string> a = AfficheValeurs(ValeursSystemes[1], 1, Idiome::Francais);
  EXPECT_EQ(a[3], "   Valeurs du système  SEF calculées sur un échantillon de 4 donnes aléatoires.");
  const std::string vide7 = "   --   --   --   --   --   --   --";
  // Each points value S takes five lines starting at 10 + 5(S − 10). The 28-point figures read as
  // the share making at least 7, 8, 9… tricks: tricks 8 and 9 give 100 100 50, over two
  // observations.
  EXPECT_EQ(a[10 + 5 * (28 - 10)], "    28  " + std::string("  100  100   50   --   --   --   --") + "     2" + "  " +
                                       "  100  100   50   --   --   --   --" + "     2" + "  " + vide7 + " " + "    --");
  // At 27 points, tally 4 made 10 and 9 tricks, giving 100 100 100 50. The left part is blank
  // because neither no-trump tally had 27.
  EXPECT_EQ(a[10 + 5 * (27 - 10) + 1], "    27" + std::string(88, ' ') + "  100  100  100   50   --   --   --" +
                                           " " + "     2");
  // Lines +1 and +3 match because tallies 4 and 6 saw the same tricks at 27 points. Line +2 is
  // empty because tally 5 had no observation there.
  EXPECT_EQ(a[10 + 5 * (27 - 10) + 3], a[10 + 5 * (27 - 10) + 1]);
  EXPECT_EQ(a[10 + 5 * (27 - 10) + 2], "    27" + std::string(88, ' ') + vide7 + " " + "    --");
}

// Point totals above 50 are cut to 50.
TEST_F(Evaluation, LesSoixanteCinquanteBornesDesPoints) {
  const TDonneReference a = Fixture()[0];
  auto cumuls = std::make_unique<TCumuls>();
  // An exact-fit value of 20: NS 35 + 32 is brought to 50 by lowering the first seat to 18,
  // EW 32 + 20 by lowering East to 30.
  FitDe(ParametresSystemes[2], 0) = 20;
  RemetAZero(*cumuls);
  TObservationsDonne o;
  CompteDonne(a, 'A', ParametresDe(ParametresSystemes, 'A'), *cumuls, &o);
  ASSERT_EQ(o.NbFits, 2);
  EXPECT_EQ(o.Fits[0].PHS1, 18);
  EXPECT_EQ(o.Fits[0].PHS2, 32);
  EXPECT_EQ(o.Fits[1].PHS1, 30);
  EXPECT_EQ(o.Fits[1].PHS2, 20);
  // Both capped totals are tallied at 50: 18 + 32 and 30 + 20.
  EXPECT_EQ(cumuls->Effectifs[6][50][10], 1);
  EXPECT_EQ(cumuls->Effectifs[3][50][7], 1);

  // A bonus of 20 per ace beyond the first: North (three aces) 20 + 40 = 60 -> 50; with
  // South's 11 the no-trump total 61 is recorded as 50.
  ParametresSystemes[3].BonusAs = 20;
  RemetAZero(*cumuls);
  CompteDonne(Fixture()[2], 'B', ParametresDe(ParametresSystemes, 'B'), *cumuls, &o);
  // PHL1 is capped at 50 while PHo1 keeps the raw 20 honour points, so tally 1 stays at 31 and
  // tally 2 records 50.
  EXPECT_EQ(o.PHL1, 50);
  EXPECT_EQ(o.PHL3, 11);
  EXPECT_EQ(o.PHo1, 20);
  EXPECT_EQ(cumuls->Effectifs[2][50][9], 1);
  EXPECT_EQ(cumuls->Effectifs[1][31][9], 1);
}

TEST_F(Evaluation, LePremierSiegeCompteUnFitExact) {
  // Five and four trumps on both sides; only a nine-card fit scores (Fit[+1] = 10). The
  // first seat reckons an exact fit (partner 3 for five trumps), the second knows the
  // real length (partner 5 for four trumps).
  FitDe(ParametresSystemes[2], 1) = 10;
  const TDonneReference e = Donne("AKQ32/K2/A32/432", "76/AQJ98/JT9/KJ7", "JT98/54/KQ4/AQ65", "54/T763/8765/T98",
                                  {9, 4, 6, 7, 8}, {4, 9, 7, 6, 5});
  auto cumuls = std::make_unique<TCumuls>();
  RemetAZero(*cumuls);
  TObservationsDonne o;
  CompteDonne(e, 'A', ParametresDe(ParametresSystemes, 'A'), *cumuls, &o);
  ASSERT_EQ(o.NbFits, 2);
  EXPECT_EQ(o.Fits[0].PHS1, 15);  // 16 less one for AKQ32, no fit value
  EXPECT_EQ(o.Fits[0].PHS2, 22);  // 12 + 10
  EXPECT_EQ(o.Fits[1].PHS1, 11);  // 12 less one for AQJ98
  EXPECT_EQ(o.Fits[1].PHS2, 10);  // 0 + 10
  // The fit totals are 15 + 22 = 37 and 11 + 10 = 21, both tallied under 6 at 9 tricks.
  EXPECT_EQ(cumuls->Effectifs[6][37][9], 1);
  EXPECT_EQ(cumuls->Effectifs[6][21][9], 1);
}

// A one-deal run on system 4 never reaches deal 2, so there is no progress call.
TEST_F(Evaluation, UneDonneSansProgression) {
  EcritOctets(chemin, Fichier(Fixture()));
  int appels = 0;
  EvalueSysteme(session, 4, 1, chemin, Idiome::Francais, [&](int, const std::vector<std::string>&) { ++appels; });
  EXPECT_EQ(appels, 0);
  EXPECT_EQ(NouvellesValeurs.NbDonnes, 1);
  EXPECT_EQ(SystemeEvalue, 4);
}

// A failing run must leave the previous new values and system number as they were.
TEST_F(Evaluation, UneErreurNeTouchePasAuxNouvellesValeurs) {
  std::vector<TDonneReference> donnes = Fixture();
  std::string texte = Fichier(donnes);
  // The first character after the first line end becomes 'x'.
  texte.replace(texte.find("\r\n") + 2, 1, "x");  // line 2 starts with a letter
  EcritOctets(chemin, texte);
  NouvellesValeurs.NbDonnes = 777;
  SystemeEvalue = 6;
  EXPECT_THROW(EvalueSysteme(session, 1, 4, chemin, Idiome::Francais), ErreurEvaluation);
  EXPECT_EQ(NouvellesValeurs.NbDonnes, 777);
  EXPECT_EQ(SystemeEvalue, 6);
  // Too few lines: refused before any deal is scored.
  EcritOctets(chemin, Fichier(donnes));
  RemetAZero(Cumuls);
  Cumuls.Effectifs[1][1][1] = 5;
  // Five deals are asked for and the file holds four. The run is refused before any scoring, as
  // the untouched sentinel in Cumuls shows.
  EXPECT_THROW(EvalueSysteme(session, 1, 5, chemin, Idiome::Francais), ErreurEvaluation);
  EXPECT_EQ(Cumuls.Effectifs[1][1][1], 5);
  EXPECT_EQ(NouvellesValeurs.NbDonnes, 777);
}

class Invariants : public Evaluation {};

// Random deals are checked against facts computed straight from the hands, then against the runs
// of all six systems.
TEST_F(Invariants, SurDesDonnesAleatoires) {
  ParametresParDefaut(ParametresSystemes);
  // A fixed seed makes the deals, and any failure, reproducible.
  std::mt19937_64 g(20261211);
  std::vector<TDonneReference> donnes;
  for (int i = 0; i < 2500; ++i) donnes.push_back(test::DonneReferenceAleatoire(g));
  EcritOctets(chemin, Fichier(donnes));
  // Fits counted straight from the hands.
  int fits = 0;
  for (const TDonneReference& d : donnes)
    for (int i = 1; i <= 4; ++i)
      for (int camp = 1; camp <= 2; ++camp)
        fits += Longueur[d.Mains[camp][i]] + Longueur[d.Mains[camp + 2][i]] >= 8;

  // Each hand is valued with the suit-ownership codes of its own seat for this deal.
  auto cumuls = std::make_unique<TCumuls>();
  for (char lettre : {'F', 'A', 'B'})
    for (const TDonneReference& d : donnes) {
      const TParametresSysteme& P = ParametresDe(ParametresSystemes, lettre);
      TObservationsDonne o;
      CompteDonne(d, lettre, P, *cumuls, &o);
      for (int f = 0; f < o.NbFits; ++f) {
        const TFitObserve& fit = o.Fits[f];
        const int premier = fit.Camp, second = fit.Camp + 2, i = fit.Couleur;
        const int L1 = Longueur[d.Mains[premier][i]];
        int codes[5];
        // Codes are computed for the seat being valued. The second hand is valued knowing the
        // first's real length L1, while the first assumes an exact eight-card fit, 8 − L1.
        CalculeCouleurLongue(d.Mains, second, codes);
        const int PS2 = EvalueMainAvecFit(d.Mains[second], L1, lettre, codes, i, P);
        CalculeCouleurLongue(d.Mains, premier, codes);
        int PS1 = EvalueMainAvecFit(d.Mains[premier], 8 - L1, lettre, codes, i, P);
        // The cap takes the excess off the first seat only.
        if (PS1 + PS2 > 50) PS1 = 50 - PS2;
        ASSERT_EQ(fit.PHS1, PS1);
        ASSERT_EQ(fit.PHS2, PS2);
      }
      int codes[5];
      CalculeCouleurLongue(d.Mains, 1, codes);
      int PHo = 0;
      // PHL1 is the hand's value capped at 50. EvalueMain returns the honour points through PHo.
      ASSERT_EQ(o.PHL1, std::min(50, EvalueMain(d.Mains[1], codes, PHo, lettre, P)));
      ASSERT_EQ(o.PHo1, PHo);
    }

  for (int s = 1; s <= 6; ++s) {
    std::vector<int> progressions;
    // Each progress call carries 24 lines of text.
    EvalueSysteme(session, s, 2500, chemin, Idiome::Francais, [&](int d, const std::vector<std::string>& lignes) {
      progressions.push_back(d);
      EXPECT_EQ(lignes.size(), 24u);
    });
    // With 2500 deals, progress comes at deals 2, 1000 and 2000.
    EXPECT_EQ(progressions, (std::vector<int>{2, 1000, 2000})) << s;
    const TValeursSysteme v = NouvellesValeurs;
    int total[7] = {};
    for (int k = 1; k <= 6; ++k)
      for (int S = 0; S <= 50; ++S) {
        total[k] += v.NbObservations[k][S];
        // Pourcentage holds 14 trick counts per points value. Their sum is 0 when nothing was
        // seen; otherwise it must be within 7 of 100, since each share is rounded.
        const int somme = std::accumulate(v.Pourcentage[k][S], v.Pourcentage[k][S] + 14, 0);
        if (v.NbObservations[k][S] == 0) EXPECT_EQ(somme, 0);
        else EXPECT_NEAR(somme, 100, 7) << s << " " << k << " " << S;
      }
    // The no-trump tallies get one observation per deal, and tally 6 gets one per fit.
    EXPECT_EQ(total[1], 2500) << s;
    EXPECT_EQ(total[2], 2500) << s;
    EXPECT_EQ(total[6], fits) << s;
    // At every points value, tally 6 is the sum of the three class tallies.
    for (int S = 0; S <= 50; ++S)
      EXPECT_EQ(v.NbObservations[6][S], v.NbObservations[3][S] + v.NbObservations[4][S] + v.NbObservations[5][S])
          << s << " " << S;
    // The same run again gives the same values.
    EvalueSysteme(session, s, 2500, chemin, Idiome::Francais);
    // Rerunning with the same inputs must give byte-identical values.
    EXPECT_EQ(std::memcmp(&v, &NouvellesValeurs, sizeof v), 0) << s;
  }
}

}  // namespace
}  // namespace korvalo
