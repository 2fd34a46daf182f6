// The Fit view alone, offscreen, on the deals of the test result.

#include "SupportVues.h"
#include "Grille.h"
#include "TextesFenetreAnalyse.h"
#include "TextesFixes.h"
#include "VueAjustement.h"

namespace korvalo::test {
namespace {

const auto* const environnement = testing::AddGlobalTestEnvironment(new EnvironnementQt);

class VueAjustementTest : public VueTest {
 protected:
  static std::shared_ptr<const std::vector<TDonneReference>> Donnes() {
    const auto r = ResultatDeTest();
    return {r, &r->Passe.Donnes};
  }
};

TEST_F(VueAjustementTest, SansDonnesRienALancer) {
  TVueAjustement vue;
  EXPECT_FALSE(vue.BoutonAjuster->isEnabled());
  EXPECT_TRUE(vue.EtatAjustement->text() == QString::fromStdString(TexteFenetre(TA::AjustementSansDonnes, Idiome::Francais)));
  vue.MontreDonnes(Donnes());
  EXPECT_TRUE(vue.BoutonAjuster->isEnabled());
}

TEST_F(VueAjustementTest, UnAjustementPuisAppliquerRendLesValeursAjustees) {
  TVueAjustement vue;
  vue.MontreDonnes(Donnes());
  int systeme = 0;
  TParametresSysteme appliques;
  vue.SurApplique = [&](int s, const TParametresSysteme& p) {
    systeme = s;
    appliques = p;
  };
  vue.PersonnelAjustement->setCurrentIndex(1);
  vue.ChoixObjectif->setCurrentIndex(1);
  vue.Lance();
  EXPECT_TRUE(vue.EnCours());
  EXPECT_FALSE(vue.BoutonAppliquer->isEnabled());
  vue.Attend();
  ASSERT_TRUE(vue.AUnResultat()) << vue.EtatAjustement->text().toStdString();
  EXPECT_EQ(vue.TableAjustement->rowCount(), 26);
  EXPECT_EQ(vue.TableTenue->rowCount(), 5);
  ASSERT_TRUE(vue.BoutonAppliquer->isEnabled());
  vue.BoutonAppliquer->click();
  EXPECT_EQ(systeme, 3);
  for (int j = 1; j <= 25; ++j)
    EXPECT_EQ(vue.TableAjustement->item(j, 2)->text(),
              QString::fromUtf8(ChoixDesRangs[j]->items[IndiceChoix(j, Emplacement(appliques, j))]).trimmed())
        << j;
  // Said, and not twice.
  EXPECT_FALSE(vue.BoutonAppliquer->isEnabled());
  EXPECT_TRUE(vue.EtatAjustement->text().startsWith("Appliqué à Personnel B : ")) << vue.EtatAjustement->text().toStdString();
  EXPECT_EQ(vue.ProgressionAjustement->format(), "terminé");
}

TEST_F(VueAjustementTest, AnnulerNeLaisseNiResultatNiAppliquer) {
  TVueAjustement vue;
  vue.MontreDonnes(Donnes());
  vue.Lance();
  vue.Attend();
  ASSERT_TRUE(vue.AUnResultat());
  vue.Lance();
  EXPECT_TRUE(vue.BoutonAnnulerAjustement->isEnabled());
  EXPECT_FALSE(vue.BoutonAppliquer->isEnabled());
  vue.Annule();
  vue.Attend();
  EXPECT_FALSE(vue.AUnResultat());
  EXPECT_EQ(vue.TableAjustement->rowCount(), 0);
  EXPECT_FALSE(vue.BoutonAppliquer->isEnabled());
  EXPECT_TRUE(vue.BoutonAjuster->isEnabled());
  EXPECT_EQ(vue.EtatAjustement->text(), QString::fromStdString(TexteFenetre(TA::Annule, Idiome::Francais)));
}

}  // namespace
}  // namespace korvalo::test
