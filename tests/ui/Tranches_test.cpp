// The analysis window's slice bar, on the real main window offscreen: a slice
// typed there gives every view the library's numbers for that slice, a
// refused one is said and runs nothing, a change of rule runs again, and a
// slice that holds nothing is said instead of empty charts.

#include <QLineEdit>
#include <QTest>

#include <set>

#include "FenetreAnalyse.h"
#include "Precision.h"
#include "Reussites.h"
#include "SupportFenetre.h"
#include "Tranche.h"

namespace korvalo::test {
namespace {

const auto* const environnement = testing::AddGlobalTestEnvironment(new EnvironnementQt);

class TranchesTest : public FenetreTest {
 protected:
  // The analysis window of a fresh main window on the 400 test deals.
  TFenetreAnalyse* Ouvre() {
    InstalleReference();
    TForm1* f = CreeFenetre();
    Clique(f->findChild<QPushButton*>(QStringLiteral("BoutonAnalyse")));
    return FenetreAnalyseDe(f);
  }

  // What the library (and so korvalo-cli with --where and --declarer) keeps
  // for this slice and rule.
  TPasseReference PasseDeLaBibliotheque(const TFenetreAnalyse* a, const std::string& tranche, RegleDeclarant regle) {
    TOptionsPasse options;
    for (int c = 0; c <= 3; ++c) options.Parametres[c] = a->Resultat()->Entree.Parametres[c];
    options.Filtre.Tranche = *AnalyseTranche(tranche).tranche;
    options.Filtre.Regle = regle;
    return PasseReference((dossierDonnees_ + "FichierReference.txt").toStdString(), options, Idiome::Francais);
  }

  // Types a text in the bar's field and presses Enter, as a user does.
  static void Tape(QLineEdit* champ, const QString& texte) {
    champ->clear();
    QTest::keyClicks(champ, texte);
    QTest::keyClick(champ, Qt::Key_Return);
  }
};

// The Make rates table, row by row, against the library's rows of system s, variant k.
void MemesReussites(const TVueReussites* vue, const TTableauReussites& attendu, char systeme, int k) {
  std::vector<const TLigneReussite*> lignes;
  for (const TLigneReussite& l : attendu.Lignes)
    if (l.Systeme == systeme && l.Variante == k) lignes.push_back(&l);
  ASSERT_FALSE(lignes.empty());
  QTableWidget* t = vue->Table;
  ASSERT_EQ(t->rowCount(), static_cast<int>(lignes.size()));
  t->sortItems(4, Qt::AscendingOrder);
  for (int i = 0; i < t->rowCount(); ++i) {
    const TLigneReussite& l = *lignes[static_cast<std::size_t>(i)];
    EXPECT_EQ(t->item(i, 4)->data(Qt::UserRole).toInt(), l.Points);
    EXPECT_EQ(t->item(i, 5)->data(Qt::UserRole).toLongLong(), l.n) << l.Points;
    EXPECT_EQ(t->item(i, 6)->data(Qt::UserRole).toLongLong(), l.Faites) << l.Points;
    EXPECT_EQ(t->item(i, 7)->data(Qt::UserRole).toDouble(), *l.Part.Valeur) << l.Points;
    EXPECT_EQ(t->item(i, 8)->data(Qt::UserRole).toDouble(), *l.Part.Bas) << l.Points;
    EXPECT_EQ(t->item(i, 9)->data(Qt::UserRole).toDouble(), *l.Part.Haut) << l.Points;
  }
}

TEST_F(TranchesTest, UneTrancheTapeeDonneAChaqueVueLesNombresDeLaBibliotheque) {
  TFenetreAnalyse* a = Ouvre();
  ASSERT_NE(a, nullptr);
  // Typed before the first run, in any order: the run takes it, normalised.
  Tape(a->Barre->Texte, QStringLiteral("majorfit=no and hcp=20.."));
  EXPECT_FALSE(a->Execution().EnCours());
  EXPECT_EQ(a->Barre->Texte->text(), QStringLiteral("hcp=20..40 and majorfit=no"));
  EXPECT_EQ(a->Barre->Hcp->text(), QStringLiteral("20..40"));
  EXPECT_EQ(a->Barre->FitMajeur->currentIndex(), 2);
  Clique(a->BoutonLancer);
  a->Execution().Attend();
  auto r = a->Resultat();
  ASSERT_NE(r, nullptr) << a->Etat->text().toStdString();

  const TPasseReference passe = PasseDeLaBibliotheque(a, "hcp=20.. and majorfit=no", RegleDeclarant::Fixe);
  ASSERT_TRUE(passe.Identite.Tranche);
  ASSERT_GT(passe.Identite.Tranche->Donnes, 0);
  ASSERT_LT(passe.Observations.size(), r->Origine->Passe.Observations.size());
  // The identity line names the slice and what it holds.
  EXPECT_TRUE(a->Identite->text().contains(QStringLiteral("hcp=20..40 and majorfit=no"))) << a->Identite->text().toStdString();
  EXPECT_TRUE(a->Identite->text().contains(QString::number(passe.Identite.Tranche->Donnes)));
  EXPECT_TRUE(a->Identite->text().contains(QString::number(passe.Identite.Tranche->Observations[6])));

  // The scoreboard: the library's numbers on the slice alone.
  const TTableauPrecision precision = CalculePrecision(passe.Observations, passe.Lettres);
  for (int k : {1, 6}) {
    a->Classement->Variante->setCurrentIndex(k - 1);
    QTableWidget* t = a->Classement->Table;
    ASSERT_EQ(t->rowCount(), 6);
    for (const auto& l : precision.Lignes) {
      if (l.Variante != k) continue;
      int rang = -1;
      for (int i = 0; i < t->rowCount(); ++i)
        if (LettreSysteme(t->item(i, 0)->data(Qt::UserRole).toInt()) == l.Systeme) rang = i;
      ASSERT_GE(rang, 0);
      EXPECT_EQ(t->item(rang, 1)->data(Qt::UserRole).toDouble(), static_cast<double>(l.n)) << k << l.Systeme;
      EXPECT_EQ(t->item(rang, 3)->data(Qt::UserRole).toDouble(), *l.Rmse.Valeur) << k << l.Systeme;
      EXPECT_EQ(t->item(rang, 4)->data(Qt::UserRole).toDouble(), *l.Rmse.Bas) << k << l.Systeme;
    }
  }
  // Make rates: those of korvalo-cli makes for the slice.
  a->Reussites->Contrat->setCurrentText(QStringLiteral("3NT"));
  a->Reussites->Variante->setCurrentIndex(0);
  for (int s = 2; s <= 6; ++s) a->Reussites->Systemes[s]->setChecked(false);
  a->Reussites->Systemes[1]->setChecked(true);
  MemesReussites(a->Reussites, CalculeReussites(passe.Observations, "F", *ContratDe("3NT"), RegleDeclarant::Fixe, false),
                 'F', 1);

  // Deals: only the slice's observations are listed.
  a->Donnes->Systeme->setCurrentIndex(0);
  a->Donnes->Variante->setCurrentIndex(0);
  ASSERT_GT(a->Donnes->Table->rowCount(), 0);
  std::set<int> dansLaTranche;
  for (const TObservation& o : passe.Observations)
    if (o.Variante == 1) dansLaTranche.insert(o.Donne);
  for (int i = 0; i < a->Donnes->Table->rowCount(); ++i) {
    const int d = a->Donnes->Table->item(i, 0)->text().toInt();
    EXPECT_TRUE(dansLaTranche.count(d)) << d;
    const TCote cote = CoteDe(r->Passe.Donnes[static_cast<std::size_t>(d - 1)].Mains, 1, 0);
    EXPECT_GE(cote.Hcp, 20) << d;
    EXPECT_FALSE(cote.FitMajeur) << d;
  }

  // Another rule runs again on the worker thread, without reading the file.
  // (In the test deals North and South take the same NT tricks: the rule
  // shows in the fits.)
  a->Barre->Declarant->setCurrentIndex(1);
  EXPECT_TRUE(a->Execution().EnCours());
  a->Execution().Attend();
  ASSERT_NE(a->Resultat(), r);
  r = a->Resultat();
  EXPECT_EQ(r->Entree.Filtre.Regle, RegleDeclarant::Meilleur);
  const TPasseReference meilleur = PasseDeLaBibliotheque(a, "hcp=20.. and majorfit=no", RegleDeclarant::Meilleur);
  const TTableauReussites attendu =
      CalculeReussites(meilleur.Observations, "F", *ContratDe("5m"), RegleDeclarant::Meilleur, false);
  bool differe = false;
  for (const auto& l : CalculeReussites(passe.Observations, "F", *ContratDe("5m"), RegleDeclarant::Fixe, false).Lignes)
    for (const auto& m : attendu.Lignes)
      if (l.Points == m.Points && l.Faites != m.Faites) differe = true;
  ASSERT_TRUE(differe) << "the rule would not show";
  a->Reussites->Contrat->setCurrentText(QStringLiteral("5m"));
  MemesReussites(a->Reussites, attendu, 'F', 6);
  EXPECT_EQ(a->Reussites->Table->item(0, 3)->text(), QStringLiteral("best"));
  EXPECT_TRUE(a->Identite->text().contains(QStringLiteral("meilleur des deux"))) << a->Identite->text().toStdString();

  // No condition and the fixed rule: the run itself again, at once.
  Tape(a->Barre->Texte, QString());
  a->Barre->Declarant->setCurrentIndex(0);
  a->Execution().Attend();
  EXPECT_EQ(a->Resultat(), r->Origine);
  EXPECT_FALSE(a->Resultat()->Passe.Identite.Tranche);
}

TEST_F(TranchesTest, UneTrancheRefuseeEstDiteDansLaLangueDeLaFenetreEtNeLanceRien) {
  TFenetreAnalyse* a = Ouvre();
  ASSERT_NE(a, nullptr);
  Clique(a->BoutonLancer);
  a->Execution().Attend();
  const auto r = a->Resultat();
  ASSERT_NE(r, nullptr);
  // A text, and a field, each refused with the condition or word at fault named.
  const struct {
    QLineEdit* champ;
    const char* texte;
    const char* nomme;
  } cas[] = {{a->Barre->Texte, "hcp=20 or shape=balanced", "\"or\""},
             {a->Barre->Texte, "hcp=25..20", "hcp=25..20"},
             {a->Barre->Hcp, "41", "hcp=41"}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.texte);
    Clique(Form1->SpeedButton10);
    Tape(c.champ, QString::fromUtf8(c.texte));
    EXPECT_FALSE(a->Execution().EnCours());
    EXPECT_FALSE(a->Barre->Erreur->isHidden());
    EXPECT_TRUE(a->Barre->Erreur->text().contains(QString::fromUtf8(c.nomme))) << a->Barre->Erreur->text().toStdString();
    EXPECT_TRUE(a->Barre->Erreur->text().startsWith(QStringLiteral("Slice refused"))) << a->Barre->Erreur->text().toStdString();
    // Run does not start either, and the views keep what they show.
    Clique(a->BoutonLancer);
    EXPECT_FALSE(a->Execution().EnCours());
    EXPECT_EQ(a->Resultat(), r);
    EXPECT_FALSE(a->Barre->Filtre().Actif());
    // Said again in French when the language changes.
    Clique(Form1->SpeedButton9);
    EXPECT_TRUE(a->Barre->Erreur->text().startsWith(QStringLiteral("Tranche refusée"))) << a->Barre->Erreur->text().toStdString();
    EXPECT_TRUE(a->Barre->Erreur->text().contains(QStringLiteral("tranche :")));
    c.champ->clear();
  }
  // Mended: said no more, and applied.
  Tape(a->Barre->Hcp, QStringLiteral("25"));
  EXPECT_TRUE(a->Barre->Erreur->isHidden());
  EXPECT_EQ(a->Barre->Texte->text(), QStringLiteral("hcp=25..25"));
  EXPECT_TRUE(a->Execution().EnCours());
  a->Execution().Attend();
  EXPECT_NE(a->Resultat(), r);
}

TEST_F(TranchesTest, UneTrancheSansObservationLeDitAuLieuDeGraphiquesVides) {
  TFenetreAnalyse* a = Ouvre();
  ASSERT_NE(a, nullptr);
  Clique(a->BoutonLancer);
  a->Execution().Attend();
  ASSERT_NE(a->Resultat(), nullptr);
  a->Barre->Forme->setCurrentIndex(1);  // both hands balanced
  a->Execution().Attend();
  EXPECT_TRUE(a->TrancheVide->isHidden());
  // Two balanced hands hold no fit longer than 10 cards.
  Tape(a->Barre->Fit, QStringLiteral("11.."));
  a->Execution().Attend();
  const auto r = a->Resultat();
  ASSERT_TRUE(r->Passe.Identite.Tranche);
  EXPECT_EQ(r->Passe.Identite.Tranche->Donnes, 0);
  EXPECT_FALSE(a->TrancheVide->isHidden());
  EXPECT_TRUE(a->Onglets->isHidden());
  EXPECT_TRUE(a->TrancheVide->text().contains(QStringLiteral("shape=balanced and fit=11..13")))
      << a->TrancheVide->text().toStdString();
  EXPECT_TRUE(a->TrancheVide->text().contains(QStringLiteral("n = 0")));
  Tape(a->Barre->Fit, QString());
  a->Execution().Attend();
  EXPECT_TRUE(a->TrancheVide->isHidden());
  EXPECT_FALSE(a->Onglets->isHidden());
}

}  // namespace
}  // namespace korvalo::test
