// The search: its objective on hand-made counts, and the descent's promises
// (never worse than the start, strict improvements only, deterministic,
// cancellable, blind to fold 2).

#include <gtest/gtest.h>

#include <atomic>
#include <string>

#include "Ajustement.h"
#include "ChaineAjustement.h"
#include "Observations.h"
#include "Precision.h"
#include "Seuils.h"
#include "Simulation.h"

namespace korvalo {
namespace {

TEST(Objectif, TableEtDroiteSurDesEffectifsFaitsALaMain) {
  THistogrammes h;
  // 40 observations at S = 20 (tricks 8 and 10, 20 each): the table takes their mean, 9.
  h.SansAtout[20][8] = 20;
  h.SansAtout[20][10] = 20;
  // 2 observations at S = 30 (tricks 11 and 13): too few, the line through all 42 applies.
  h.SansAtout[30][11] = 1;
  h.SansAtout[30][13] = 1;
  const TPredicteur t = TableDe(h.SansAtout);
  ASSERT_TRUE(t.Defini);
  EXPECT_DOUBLE_EQ(t.Table[20], 9.0);
  // Least squares through (20, 9) x40 and (30, 12) x2: b = 0.3, a = 3.
  EXPECT_NEAR(t.Table[30], 12.0, 1e-12);
  EXPECT_NEAR(t.Table[0], 3.0, 1e-12);
  // Errors: 40 of 1, 2 of 1: MSE 1.
  EXPECT_NEAR(EqmSur(t, h.SansAtout), 1.0, 1e-12);
  // A single points total: the line is flat at the mean.
  THistogrammes plat;
  plat.Majeures[15][7] = 3;
  plat.Mineures[15][10] = 1;
  const TPredicteur p = TableDe(plat.Majeures, plat.Mineures);
  EXPECT_DOUBLE_EQ(p.Table[0], 7.75);
  EXPECT_DOUBLE_EQ(p.Table[50], 7.75);
  EXPECT_FALSE(TableDe(THistogrammes{}.SansAtout).Defini);
}

TEST(Objectif, GainsEnImps) {
  struct Cas {
    int q, t, imps;
  };
  const Cas cas[] = {
      {0, 9, 6},    // 3NT 400 against 1NT+2 150: 250
      {0, 7, -5},   // 3NT-2 -100 against 1NT 90: -190
      {0, 8, -5},   // 3NT-1 -50 against 1NT+1 120: -170
      {0, 13, 6},   // 3NT+4 520 against 1NT+6 270: 250
      {1, 10, 6},   // 4M 420 against 2M+2 170: 250
      {1, 9, -5},   // 4M-1 -50 against 2M+1 140: -190
      {1, 7, -3},   // 4M-3 -150 against 2M-1 -50: -100
      {2, 11, 6},   // 5m 400 against 3m+2 150: 250
      {2, 10, -5},  // 5m-1 -50 against 3m+1 130: -180
  };
  for (const Cas& c : cas) EXPECT_EQ(GainImps(c.q, c.t), c.imps) << c.q << " " << c.t;
}

TEST(Objectif, MeilleurSeuil) {
  THistogrammes h;
  // Game makes (9 tricks, +6) at 26+, fails by one (-5) at 24 and 25.
  h.SansAtout[24][8] = 10;
  h.SansAtout[25][8] = 10;
  h.SansAtout[26][9] = 10;
  h.SansAtout[27][9] = 10;
  EXPECT_EQ(MeilleurSeuil(h, 0), 26);
  EXPECT_DOUBLE_EQ(ValeurSeuil(h, 0, 26), 120.0 / 40.0);
  EXPECT_DOUBLE_EQ(ValeurSeuil(h, 0, 24), 20.0 / 40.0);
  // X = 3..5 and 9..10 all give +30: ties go to the smallest.
  THistogrammes egal;
  egal.Majeures[10][10] = 5;  // +30
  egal.Majeures[8][9] = 6;    // -30
  egal.Majeures[5][10] = 5;   // +30
  egal.Majeures[2][9] = 1;    // -5
  EXPECT_EQ(MeilleurSeuil(egal, 1), 3);
  EXPECT_EQ(MeilleurSeuil(egal, 0), 0);  // no NT observation: every X ties at 0
  // Nothing pays: the smallest X above every observation, here 41.
  THistogrammes jamais;
  jamais.Mineures[40][7] = 5;
  EXPECT_EQ(MeilleurSeuil(jamais, 2), 41);
  EXPECT_EQ(ValeurSeuil(jamais, 2, 41), 0.0);
  jamais.Mineures[50][7] = 1;
  EXPECT_EQ(MeilleurSeuil(jamais, 2), 51);
}

class Recherche : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    TLignesReference lignes;
    const int n = LitLignesReferenceAuPlus(std::string(KORVALO_SOURCE_DIR) + "/data/FichierReference.txt", 3000, lignes, Idiome::Francais);
    donnes_.resize(static_cast<std::size_t>(n));
    std::vector<std::int32_t> numeros;
    for (int d = 1; d <= n; ++d) {
      AnalyseDonne(lignes, d, donnes_[static_cast<std::size_t>(d - 1)], Idiome::Francais);
      numeros.push_back(d);
    }
    comptees_ = CompteDonnes(donnes_, numeros);
    TParametres defauts;
    ParametresParDefaut(defauts);
    defauts_ = defauts[3];
  }
  static inline std::vector<TDonneReference> donnes_;
  static inline TDonnesComptees comptees_;
  static inline TParametresSysteme defauts_;
};

bool Egaux(const TParametresSysteme& a, const TParametresSysteme& b) {
  for (int e = 1; e <= NB_PARAMETRES; ++e)
    if (Emplacement(a, e) != Emplacement(b, e)) return false;
  return a.Honneurs == b.Honneurs;
}

TEST_F(Recherche, AmelioreSansJamaisDegraderEtDeterministe) {
  for (ObjectifAjustement o : {ObjectifAjustement::LesDeux, ObjectifAjustement::Imps}) {
    TOptionsAjustement options;
    options.Objectif = o;
    options.PassesMax = 2;
    options.Fils = 2;
    const TResultatAjustement r = Ajuste(comptees_, defauts_, options);
    EXPECT_LT(r.ObjectifAjuste, r.ObjectifDepart) << NomObjectif(o);
    // Each fitted value is one of its chooser's.
    for (int e = 1; e <= NB_PARAMETRES; ++e) {
      bool trouve = false;
      for (int i = 0; i < NombreValeurs(e); ++i) trouve |= ValeurEgale(r.Ajustes, e, i);
      EXPECT_TRUE(trouve) << "slot " << e;
    }
    options.Fils = 1;
    const TResultatAjustement r1 = Ajuste(comptees_, defauts_, options);
    EXPECT_TRUE(Egaux(r.Ajustes, r1.Ajustes));
    EXPECT_EQ(r.ObjectifAjuste, r1.ObjectifAjuste);
    // The objective reported is the fitted parameters' own.
    options.PassesMax = 0;
    EXPECT_EQ(Ajuste(comptees_, r.Ajustes, options).ObjectifDepart, r.ObjectifAjuste);
  }
}

TEST_F(Recherche, UnOptimumNeChangePlus) {
  TOptionsAjustement options;
  options.Objectif = ObjectifAjustement::SansAtout;
  options.PassesMax = 20;
  const TResultatAjustement r = Ajuste(comptees_, defauts_, options);
  ASSERT_TRUE(r.Converge);
  const TResultatAjustement encore = Ajuste(comptees_, r.Ajustes, options);
  EXPECT_EQ(encore.Passes, 1);
  EXPECT_TRUE(encore.Converge);
  EXPECT_TRUE(Egaux(encore.Ajustes, r.Ajustes));
  EXPECT_EQ(encore.ObjectifAjuste, encore.ObjectifDepart);
}

TEST_F(Recherche, AnnulationApresLEmplacementEnCours) {
  std::atomic<bool> stop{false};
  TOptionsAjustement options;
  options.Annulation = &stop;
  std::vector<int> vus;
  options.Progression = [&](const TProgressionAjustement& p) {
    vus.push_back(p.Emplacement);
    if (p.Emplacement == 3) stop = true;
  };
  const TResultatAjustement r = Ajuste(comptees_, defauts_, options);
  EXPECT_TRUE(r.Annule);
  EXPECT_FALSE(r.Converge);
  EXPECT_EQ(vus, (std::vector<int>{0, 1, 2, 3}));
  EXPECT_LE(r.ObjectifAjuste, r.ObjectifDepart);
  // Slots after the third keep their start values.
  for (int e = 4; e <= NB_PARAMETRES; ++e) EXPECT_EQ(Emplacement(r.Ajustes, e), Emplacement(defauts_, e));
}

TEST_F(Recherche, LePli2NeComptePas) {
  // The even deals' tricks changed: the training sees nothing of it.
  TDonnesComptees autre = comptees_;
  for (TDonneComptee& d : autre.Donnes)
    if (d.Numero % 2 == 0) d.LeveesSansAtout = static_cast<std::uint8_t>(13 - d.LeveesSansAtout);
  for (TFitCompte& f : autre.Fits)
    if (f.Donne % 2 == 0) f.Levees = 0;
  TOptionsAjustement options;
  options.PassesMax = 1;
  const TResultatAjustement a = Ajuste(comptees_, defauts_, options);
  const TResultatAjustement b = Ajuste(autre, defauts_, options);
  EXPECT_EQ(a.ObjectifAjuste, b.ObjectifAjuste);
  EXPECT_TRUE(Egaux(a.Ajustes, b.Ajustes));
}

// The training figures taken from counts are the analysis library's on the
// engine's own observations of fold 1.
TEST_F(Recherche, MesuresDeLaBibliothequeDAnalyse) {
  for (const TParametresSysteme& P : {defauts_, TParametresSysteme{}}) {
    TPointsCandidat p;
    PointsCandidat(comptees_, P, p);
    THistogrammes h;
    RemplitHistogrammes(comptees_, p.PHL, p, 1, h);
    const TMesuresEntrainement m = MesuresEntrainement(h);
    const std::vector<TObservation> obs = ObservationsSysteme(donnes_, 'B', P);
    for (int k : {2, 6}) {
      const TPredicteur t = AjustePredicteur(obs, 3, k, 1);
      double e2 = 0;
      long n = 0;
      for (const TObservation& o : obs)
        if (o.Variante == k && PliDe(o.Donne) == 1) {
          const double e = o.Levees - t.Table[o.Points[2]];
          e2 += e * e;
          ++n;
        }
      EXPECT_NEAR(k == 2 ? m.Eqm2 : m.Eqm6, e2 / static_cast<double>(n), 1e-12) << k;
    }
    for (int q = 0; q < NB_QUESTIONS_AJUSTEMENT; ++q) {
      const int question = QUESTIONS_AJUSTEMENT[q];
      const TLigneSeuil l = CalculeSeuil(obs, 3, question, Questions[question].SansAtout ? 2 : 6, false);
      ASSERT_TRUE(l.XEtoilePlis[1].has_value());
      EXPECT_EQ(MeilleurSeuil(h, q), *l.XEtoilePlis[1]) << NomQuestion(q);
    }
  }
}

// The pipeline both front ends call: fold 1 (odd deals) searched, the steps
// in order, the held-out measure skipped only when cancelled and so asked.
TEST_F(Recherche, LaChaineCherchePuisMesure) {
  const std::vector<TDonneReference> donnes(donnes_.begin(), donnes_.begin() + 301);
  TOptionsAjustement options;
  options.PassesMax = 1;
  std::vector<std::string> etapes;
  options.Progression = [&](const TProgressionAjustement&) {
    if (etapes.empty() || etapes.back() != "recherche") etapes.push_back("recherche");
  };
  TEtapesAjustement suivi;
  suivi.ApresComptage = [&](long n) { etapes.push_back("comptage " + std::to_string(n)); };
  suivi.ApresRecherche = [&] { etapes.push_back("fin"); };
  const TRapportAjustement r = AjusteEtMesure(donnes, 'B', defauts_, options, suivi);
  EXPECT_EQ(etapes, (std::vector<std::string>{"comptage 301", "recherche", "fin"}));
  EXPECT_EQ(r.Lignes, 301);
  EXPECT_EQ(r.Pli1, 151);
  EXPECT_EQ(r.Pli2, 150);
  EXPECT_EQ(r.Systeme, 'B');

  std::vector<TDonneReference> impaires;
  std::vector<std::int32_t> numeros;
  for (std::int32_t d = 1; d <= 301; d += 2) {
    impaires.push_back(donnes[static_cast<std::size_t>(d - 1)]);
    numeros.push_back(d);
  }
  options.Progression = nullptr;
  const TResultatAjustement seul = Ajuste(CompteDonnes(impaires, numeros), defauts_, options);
  EXPECT_EQ(r.Resultat.ObjectifAjuste, seul.ObjectifAjuste);
  EXPECT_TRUE(Egaux(r.Resultat.Ajustes, seul.Ajustes));
  ASSERT_TRUE(r.Tenue.has_value());
  const TTenue t = MesureTenue(donnes, 'B', defauts_, seul.Ajustes);
  EXPECT_EQ(r.Tenue->Ajuste.Rmse2, t.Ajuste.Rmse2);
  EXPECT_EQ(r.Tenue->dRmse6.Bas, t.dRmse6.Bas);

  const std::atomic<bool> stop{true};
  options.Annulation = &stop;
  EXPECT_TRUE(AjusteEtMesure(donnes, 'B', defauts_, options).Tenue.has_value());
  suivi = {};
  suivi.MesureApresAnnulation = false;
  const TRapportAjustement annule = AjusteEtMesure(donnes, 'B', defauts_, options, suivi);
  EXPECT_TRUE(annule.Resultat.Annule);
  EXPECT_FALSE(annule.Tenue.has_value());
}

}  // namespace
}  // namespace korvalo
