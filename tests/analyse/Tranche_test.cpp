// Slices: the parser's accepted and refused texts, the side of an observation,
// the declarer rules, and the one place the pass applies them.
#include <gtest/gtest.h>

#include "Observations.h"
#include "Parametres.h"
#include "Textes.h"
#include "Tranche.h"
#include "support/CasMessages.h"
#include "support/Fixture.h"

namespace korvalo {
namespace {

// Normalising lowercases keys and values and fills open ends from each domain (hcp 0..40, split
// 0..3x, controls 0..12). A lone value becomes A..A, and a blank text becomes the empty slice.
// Conditions are reordered to hcp, split, fit, shape, strain, majorfit, controls.
TEST(Tranche, TextesAcceptesEtLeurFormeNormalisee) {
  const std::pair<const char*, const char*> cas[] = {
      {"", ""},
      {"   ", ""},
      {"hcp=24..26", "hcp=24..26"},
      {"hcp=25..", "hcp=25..40"},
      {"hcp=..20", "hcp=0..20"},
      {"hcp=25", "hcp=25..25"},
      {"hcp=0..40", "hcp=0..40"},
      {"majorfit=no and shape=semibalanced and hcp=24..26 and split=..3",
       "hcp=24..26 and split=0..3 and shape=semibalanced and majorfit=no"},
      {"controls=5.. and strain=major and fit=9", "fit=9..9 and strain=major and controls=5..12"},
      {"  HCP=20   AND Shape=Balanced ", "hcp=20..20 and shape=balanced"},
      {"split=37 and fit=8..13 and strain=nt", "split=37..37 and fit=8..13 and strain=nt"},
      {"shape=unbalanced and majorfit=yes and strain=minor and controls=..0",
       "shape=unbalanced and strain=minor and majorfit=yes and controls=0..0"},
  };
  // Each normalised text must parse back to a slice equal to the first one, so printing and
  // parsing stay inverse.
  for (const auto& [texte, normal] : cas) {
    const TResultatTranche r = AnalyseTranche(texte);
    ASSERT_TRUE(r.tranche) << texte;
    EXPECT_EQ(TexteNormalise(*r.tranche), normal) << texte;
    // The normalised text reads back as the same slice.
    const TResultatTranche relu = AnalyseTranche(normal);
    ASSERT_TRUE(relu.tranche) << normal;
    EXPECT_EQ(*relu.tranche, *r.tranche) << normal;
  }
}

// Inconnue covers an unknown key or a condition with no "=". HorsDomaine covers values outside the
// domain or unreadable numbers. Inversee covers A > B. Repetee covers a repeated key and names its
// second occurrence. Liaison covers a joiner other than "and", or none. Manquante covers a
// dangling or doubled "and".
TEST(Tranche, TextesRefusesNommantLaCondition) {
  using G = TErreurTranche::Genre;
  const std::tuple<const char*, G, const char*> cas[] = {
      {"points=25", G::Inconnue, "points=25"},
      {"hcp", G::Inconnue, "hcp"},
      {"balanced", G::Inconnue, "balanced"},
      {"=3", G::Inconnue, "=3"},
      {"hcp=41", G::HorsDomaine, "hcp=41"},
      {"hcp=-1", G::HorsDomaine, "hcp=-1"},
      {"hcp=abc", G::HorsDomaine, "hcp=abc"},
      {"hcp=", G::HorsDomaine, "hcp="},
      {"hcp=..", G::HorsDomaine, "hcp=.."},
      {"hcp=20..30..35", G::HorsDomaine, "hcp=20..30..35"},
      {"split=38", G::HorsDomaine, "split=38"},
      {"fit=7..9", G::HorsDomaine, "fit=7..9"},
      {"fit=14", G::HorsDomaine, "fit=14"},
      {"controls=13", G::HorsDomaine, "controls=13"},
      {"shape=round", G::HorsDomaine, "shape=round"},
      {"strain=spades", G::HorsDomaine, "strain=spades"},
      {"majorfit=maybe", G::HorsDomaine, "majorfit=maybe"},
      {"hcp=26..24", G::Inversee, "hcp=26..24"},
      {"shape=balanced and hcp=20 and hcp=22", G::Repetee, "hcp=22"},
      {"hcp=20 or shape=balanced", G::Liaison, "or"},
      {"hcp=20 shape=balanced", G::Liaison, "shape=balanced"},
      {"hcp=20 and", G::Manquante, "and"},
      {"and hcp=20", G::Manquante, "and"},
      {"hcp=20 and and shape=balanced", G::Manquante, "and"},
  };
  // The error carries the exact condition text (or joiner) to blame.
  for (const auto& [texte, genre, condition] : cas) {
    const TResultatTranche r = AnalyseTranche(texte);
    EXPECT_FALSE(r.tranche) << texte;
    EXPECT_EQ(r.erreur.genre, genre) << texte;
    EXPECT_EQ(r.erreur.condition, condition) << texte;
  }
}

// The message quotes the culprit and, for domain errors, lists the allowed range or words.
TEST(Tranche, MessagesDansLesDeuxLangues) {
  auto message = [](const char* texte) {
    return [texte](Idiome langue) { return MessageTranche(AnalyseTranche(texte).erreur, langue); };
  };
  const test::CasMessage cas[] = {
      {message("fit=7"), "tranche : « fit=7 » : valeur hors du domaine de la condition (8..13)",
       "slice: \"fit=7\": value outside the condition's domain (8..13)"},
      {message("shape=round"),
       "tranche : « shape=round » : valeur hors du domaine de la condition (balanced, semibalanced, unbalanced)",
       "slice: \"shape=round\": value outside the condition's domain (balanced, semibalanced, unbalanced)"},
      {message("hcp=20 or split=2"), "tranche : « or » entre deux conditions : seul « and » les joint",
       "slice: \"or\" between conditions: only \"and\" joins them"},
      {message("hcp=9..8"), "tranche : « hcp=9..8 » : plage A..B avec A > B",
       "slice: \"hcp=9..8\": range A..B with A > B"},
  };
  test::VerifieDansLesDeuxLangues(cas);
}

// 4333, 4432 and 5332 are balanced. 5422 and 6322 are semi-balanced. Any singleton or void makes a
// hand unbalanced, 4441 included.
TEST(Tranche, FormeDUneMain) {
  const std::pair<const char*, int> cas[] = {
      {"AKQ2/K32/A32/432", FORME_EQUILIBREE},       {"AKQ2/K432/A32/32", FORME_EQUILIBREE},
      {"AKQ32/K32/A32/32", FORME_EQUILIBREE},       {"AKQ32/K432/32/32", FORME_SEMI_EQUILIBREE},
      {"AKQ432/K32/32/32", FORME_SEMI_EQUILIBREE},  {"AKQ32/K432/A32/2", FORME_DESEQUILIBREE},
      {"AKQ32/AK432/432/", FORME_DESEQUILIBREE},    {"AKQ5432/K32/32/2", FORME_DESEQUILIBREE},
      {"AKQ2/K432/A432/2", FORME_DESEQUILIBREE},
  };
  for (const auto& [main, forme] : cas) EXPECT_EQ(FormeMain(test::Main(main)), forme) << main;
}

// Fixture deal A: N AKQ32/K2/A32/432 (16 HCP, 5332), S JT9/543/KQ4/AQ65 (12, 4333);
// E 87/AQJ9/JT98/KJ7 (12, 4432), W 654/T876/765/T98 (0, 4333).
TEST(Tranche, CoteDUneObservation) {
  // On side 1 (NS) in NT, Hcp is 16 + 12 = 28 and Ecart is 16 − 12 = 4. Controls count an ace as 2
  // and a king as 1: N 6 plus S 3 gives 9. For EW in hearts, Ecart is 12 − 0, all 3 controls are
  // East's, and the fit is 4 + 4 = 8.
  const TDonneReference a = test::Fixture()[0];
  const TCote ns = CoteDe(a.Mains, 1, 0);
  EXPECT_EQ(ns.Hcp, 28);
  EXPECT_EQ(ns.Ecart, 4);
  EXPECT_EQ(ns.Forme, FORME_EQUILIBREE);
  EXPECT_EQ(ns.Fit, 0);
  EXPECT_TRUE(ns.FitMajeur);
  EXPECT_EQ(ns.Controles, 9);  // N: A K of spades, K of hearts, A of diamonds; S: K of diamonds, A of clubs
  const TCote pique = CoteDe(a.Mains, 1, 1);
  EXPECT_EQ(pique.Fit, 8);
  EXPECT_EQ(pique.Couleur, 1);
  const TCote eo = CoteDe(a.Mains, 2, 2);
  EXPECT_EQ(eo.Hcp, 12);
  EXPECT_EQ(eo.Ecart, 12);
  EXPECT_EQ(eo.Controles, 3);
  EXPECT_EQ(eo.Fit, 8);

  // Retient checks one side's figures against a parsed slice, and the empty slice keeps
  // everything.
  auto retient = [](const char* texte, const TCote& c) { return Retient(*AnalyseTranche(texte).tranche, c); };
  EXPECT_TRUE(retient("", ns));
  EXPECT_TRUE(retient("hcp=28 and split=4 and shape=balanced and majorfit=yes and controls=9 and strain=nt", ns));
  // shape=semibalanced also accepts a balanced side, while unbalanced does not.
  EXPECT_TRUE(retient("shape=semibalanced", ns));
  EXPECT_FALSE(retient("shape=unbalanced", ns));
  EXPECT_FALSE(retient("hcp=29..", ns));
  // Ecart is 4, above the upper bound of 3.
  EXPECT_FALSE(retient("split=..3", ns));
  EXPECT_FALSE(retient("fit=8..13", ns));  // NT observations never hold a fit condition
  EXPECT_FALSE(retient("strain=major", ns));
  EXPECT_TRUE(retient("fit=8 and strain=major", pique));
  EXPECT_FALSE(retient("strain=minor", pique));
  EXPECT_FALSE(retient("strain=nt", pique));
  // A spade fit of 8 is a major fit, so majorfit=no refuses it.
  EXPECT_FALSE(retient("majorfit=no", pique));
  EXPECT_TRUE(retient("hcp=..12 and controls=3", eo));
}

TEST(Tranche, ReglesDuDeclarant) {
  using R = RegleDeclarant;
  // Both hands 4333 with 10 HCP and four spades: every tie goes to the first seat.
  TDonneReference egal = test::Donne("A432/K32/Q32/J32", "QJT98/QJT/AK/AKT", "K765/A54/J54/Q54",
                                     "/9876/T9876/9876", {8, 0, 0, 0, 8}, {0, 0, 0, 0, 0});
  // South's NT entry (column 5) becomes 9 and its spades (column 1) 7. Fixe keeps North's 8, while
  // Meilleur takes the larger value for each strain.
  egal.Levees[3][5] = 9;
  egal.Levees[3][1] = 7;
  EXPECT_EQ(LeveesSelon(egal, 1, 0, R::Fixe), 8);
  EXPECT_EQ(LeveesSelon(egal, 1, 0, R::Meilleur), 9);
  // Naturel gives ties to seat 1, North.
  EXPECT_EQ(Declarant(egal, 1, 0, R::Naturel), 1);
  EXPECT_EQ(Declarant(egal, 1, 1, R::Naturel), 1);
  EXPECT_EQ(LeveesSelon(egal, 1, 1, R::Meilleur), 8);  // North's 8 against South's 7

  const auto f = test::Fixture();
  // A: both balanced, North more HCP; D (A with North and South swapped): South.
  EXPECT_EQ(Declarant(f[0], 1, 0, R::Naturel), 1);
  EXPECT_EQ(Declarant(f[3], 1, 0, R::Naturel), 3);
  // Spades: the five-card holder; East-West hearts 4-4: East's 12 HCP.
  EXPECT_EQ(Declarant(f[0], 1, 1, R::Naturel), 1);
  EXPECT_EQ(Declarant(f[3], 1, 1, R::Naturel), 3);
  EXPECT_EQ(Declarant(f[0], 2, 2, R::Naturel), 2);
  // C: N AKQ54/AK2/A432/2 against S J32/QJ543/5/AK43, both unbalanced: North's 20 HCP in NT; hearts: South's five.
  EXPECT_EQ(Declarant(f[2], 1, 0, R::Naturel), 1);
  EXPECT_EQ(Declarant(f[2], 1, 2, R::Naturel), 3);
  // Under Naturel, the tricks are read from the declarer's row, here South's (seat 3).
  EXPECT_EQ(LeveesSelon(f[2], 1, 2, R::Naturel), f[2].Levees[3][2]);
  // Each rule name reads back to itself, and an unknown name gives an empty optional.
  for (const char* m : {"fixed", "best", "natural"}) EXPECT_STREQ(NomRegle(*RegleDeclarantDe(m)), m);
  EXPECT_FALSE(RegleDeclarantDe("north"));
}

// SetUp fills the parameters with defaults before any test. Observations runs every fixture deal,
// numbered from 1, through systems F and Z into one vector.
class FiltrePasse : public ::testing::Test {
 protected:
  void SetUp() override {
      ParametresParDefaut(parametres);
  }
  std::vector<TObservation> Observations(const TFiltre& filtre) {
    std::vector<TObservation> obs;
    const auto f = test::Fixture();
    for (std::size_t d = 0; d < f.size(); ++d)
      AjouteObservationsDonne(f[d], static_cast<std::int32_t>(d + 1), "FZ", parametres, obs, filtre);
    return obs;
  }
  static TFiltre Filtre(const char* texte, RegleDeclarant regle = RegleDeclarant::Fixe) {
    return {*AnalyseTranche(texte).tranche, regle};
  }
  TParametresSysteme parametres[NB_SYSTEMES_PARAMETRIQUES + 1]{};
};

TEST_F(FiltrePasse, LaTrancheGardeSesObservationsEtLaRegleChangeLesLevees) {
  // The empty filter keeps every observation: 24 in all.
  const std::vector<TObservation> tout = Observations({});
  // A 6, B 2, C 10, D 6 observations.
  ASSERT_EQ(tout.size(), 24u);
  for (const TObservation& o : tout)
    if (o.Donne == 1) {
      // In deal A, the EW side has 12 HCP and the NS side 28, as CoteDe computes above.
      EXPECT_EQ(o.Hcp, o.Camp == 2 ? 12 : 28);
    }

  const std::vector<TObservation> sa = Observations(Filtre("strain=nt"));
  ASSERT_EQ(sa.size(), 8u);
  // The NT variants are 1 and 2.
  for (const TObservation& o : sa) EXPECT_LE(o.Variante, 2);

  // East-West's 4-4 hearts of A and D (12 HCP), nothing of C (EW 9 and 9 HCP... 17 in all).
  const std::vector<TObservation> eo = Observations(Filtre("hcp=..12 and strain=major"));
  ASSERT_EQ(eo.size(), 4u);
  for (const TObservation& o : eo) {
    EXPECT_EQ(o.Camp, 2);
    EXPECT_EQ(o.Couleur, 2);
  }
  // DecritTranche reports two deals, two observations in variant 6, and the normalised slice text.
  const TDescriptionTranche d = DecritTranche(eo, Filtre("hcp=..12 and strain=major"));
  EXPECT_EQ(d.Donnes, 2);
  EXPECT_EQ(d.Observations[6], 2);
  EXPECT_EQ(d.Texte, "hcp=0..12 and strain=major");

  // The fixture's rows 3 and 4 hold 13 and 0 tricks: the best rule takes South's 13, and East's own.
  const std::vector<TObservation> meilleur = Observations(Filtre("", RegleDeclarant::Meilleur));
  ASSERT_EQ(meilleur.size(), tout.size());
  for (std::size_t i = 0; i < tout.size(); ++i) {
    // Meilleur changes only the tricks: each NS observation becomes 13, EW keeps its own, and the
    // points stay the same.
    EXPECT_EQ(meilleur[i].Levees, tout[i].Camp == 1 ? 13 : tout[i].Levees) << i;
    EXPECT_EQ(meilleur[i].Points[0], tout[i].Points[0]);
  }
  // Natural: South declares D's no-trump and spades.
  for (const TObservation& o : Observations(Filtre("", RegleDeclarant::Naturel)))
    if (o.Donne == 4 && o.Camp == 1) {
      EXPECT_EQ(o.Levees, 13);
    }
  // No fixture side holds 40 HCP, so the slice keeps nothing.
  EXPECT_TRUE(Observations(Filtre("hcp=40")).empty());
}

}  // namespace
}  // namespace korvalo
