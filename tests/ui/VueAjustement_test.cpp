// The Fit view alone, offscreen, on the deals of the test result.

#include "SupportVues.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include "Dialogues.h"
#include "Grille.h"
#include "TextesFenetreAnalyse.h"
#include "TextesFixes.h"
#include "VueAjustement.h"

namespace korvalo::test {
namespace {

// Google Test takes ownership of the environment and sets it up before any test of the binary
// runs; the pointer is kept only so the call happens during static initialisation.
const auto* const environnement = testing::AddGlobalTestEnvironment(new EnvironnementQt);

class VueAjustementTest : public VueTest {
 protected:
  // Uses the aliasing constructor of shared_ptr: the pointer shares ownership of the whole test
  // result but points at its deal vector. The deals therefore stay alive as long as the view keeps
  // the pointer, even after r goes out of scope.
  static std::shared_ptr<const std::vector<TDonneReference>> Donnes() {
    const auto r = ResultatDeTest();
    return {r, &r->Passe.Donnes};
  }
};

// Without deals the Fit button stays disabled and the state line shows the French no-data text;
// showing deals is enough to enable it.
TEST_F(VueAjustementTest, SansDonnesRienALancer) {
  TVueAjustement vue;
  EXPECT_FALSE(vue.BoutonAjuster->isEnabled());
  EXPECT_TRUE(vue.EtatAjustement->text() == QString::fromStdString(TexteFenetre(TA::AjustementSansDonnes, Idiome::Francais)));
  vue.MontreDonnes(Donnes());
  EXPECT_TRUE(vue.BoutonAjuster->isEnabled());
}

// A full run on a system: the second staff entry and the second objective are chosen, and the run
// is asynchronous. Apply then hands SurApplique system 3, with parameters whose labels must match
// the fitted column of the table.
TEST_F(VueAjustementTest, UnAjustementPuisAppliquerRendLesValeursAjustees) {
  TVueAjustement vue;
  vue.MontreDonnes(Donnes());
  int systeme = 0;
  TParametresSysteme appliques;
  // The callback only records what Apply passes, so the checks can compare it with what the table
  // shows.
  vue.SurApplique = [&](int s, const TParametresSysteme& p) {
    systeme = s;
    appliques = p;
  };
  vue.PersonnelAjustement->setCurrentIndex(1);
  vue.ChoixObjectif->setCurrentIndex(1);
  // Lance returns at once: the run is still going, and Apply stays disabled until a result exists.
  vue.Lance();
  EXPECT_TRUE(vue.EnCours());
  EXPECT_FALSE(vue.BoutonAppliquer->isEnabled());
  // Attend blocks until the run ends, so the checks that follow see the finished state.
  vue.Attend();
  ASSERT_TRUE(vue.AUnResultat()) << vue.EtatAjustement->text().toStdString();
  // 26 rows: one row, then the 25 parameter slots that the loop below checks, with slot j on row
  // j.
  EXPECT_EQ(vue.TableAjustement->rowCount(), 26);
  EXPECT_EQ(vue.TableTenue->rowCount(), 5);
  ASSERT_TRUE(vue.BoutonAppliquer->isEnabled());
  vue.BoutonAppliquer->click();
  EXPECT_EQ(systeme, 3);
  // For each slot, the fitted label in column 2 must be the trimmed choice text at the index that
  // the applied parameters hold for that slot. A mismatch means Apply handed over other values
  // than those shown.
  for (int j = 1; j <= 25; ++j)
    EXPECT_EQ(vue.TableAjustement->item(j, 2)->text(),
              QString::fromUtf8(ChoixDesRangs[j]->items[IndiceChoix(j, Emplacement(appliques, j))]).trimmed())
        << j;
  // Said, and not twice.
  EXPECT_FALSE(vue.BoutonAppliquer->isEnabled());
  // The state line names the staff applied to, and the progress bar's text reads finished.
  EXPECT_TRUE(vue.EtatAjustement->text().startsWith("Appliqué à Personnel B : ")) << vue.EtatAjustement->text().toStdString();
  EXPECT_EQ(vue.ProgressionAjustement->format(), "terminé");
}

// A second run is started over a finished one: while it runs, Cancel is enabled and Apply is not.
// Once it is cancelled and waited for, the earlier result is gone too, the table is empty, Fit is
// enabled again and the state line says cancelled.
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

// A data folder whose deals are the test's 400, with an empty Comptes/.
class DossierDeTest {
 public:
  // Builds the folder in a fresh temporary directory, with the Comptes subfolder and the reference
  // file copied as FichierReference.txt. Each step is checked with EXPECT, so a failure is
  // reported while the object is still built.
  DossierDeTest() {
    EXPECT_TRUE(dossier_.isValid());
    EXPECT_TRUE(QDir(dossier_.path()).mkpath(QStringLiteral("Comptes")));
    EXPECT_TRUE(QFile::copy(QStringLiteral(KORVALO_DONNEES_TEST "/Reference400.txt"),
                            dossier_.path() + QStringLiteral("/FichierReference.txt")));
  }
  // Ends with a slash, so callers append file and folder names directly; Comptes() builds on it.
  std::string Chemin() const { return dossier_.path().toStdString() + "/"; }
  std::string Comptes() const { return Chemin() + "Comptes/"; }

 private:
  // QTemporaryDir removes the folder and its contents when destroyed, so every test gets its own
  // fresh folder.
  QTemporaryDir dossier_;
};

// korvalo-cli's standard output, on that folder.
QByteArray Cli(const DossierDeTest& d, const QStringList& arguments) {
  // Runs the program with --data-dir first, then the given arguments, and waits up to 120000 ms. A
  // timeout or a non-zero exit is reported, with the error output, but the standard output read so
  // far is still returned.
  QProcess p;
  p.start(QStringLiteral(KORVALO_CLI), QStringList{QStringLiteral("--data-dir"), QString::fromStdString(d.Chemin())} + arguments);
  EXPECT_TRUE(p.waitForFinished(120000));
  EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
  return p.readAllStandardOutput();
}

// The lines of a CSV without its identity comments.
std::vector<std::string> SansIdentite(const QByteArray& csv) {
  // Splitting on newline leaves an empty last piece after a final newline. Empty pieces and lines
  // starting with '#' are both dropped, so the comparison ignores them.
  std::vector<std::string> l;
  for (const QByteArray& ligne : csv.split('\n'))
    if (!ligne.isEmpty() && !ligne.startsWith('#')) l.push_back(ligne.toStdString());
  return l;
}

// A count fitted and simplified in the view on the folder's deals.
void AjusteCompte(TVueAjustement& vue, const DossierDeTest& d, const char* cle, bool simplifie) {
  // Reads the counts from the folder, shows the test deals with their identity, selects the count
  // whose item data is its key, sets Simplify and runs to completion. Count entries are expected
  // from index 2 on. Its ASSERTs end only this helper, so a caller goes on after a failure here.
  const auto r = ResultatDeTest();
  vue.LitComptes(d.Chemin());
  vue.MontreDonnes({r, &r->Passe.Donnes}, {}, r->Passe.Identite);
  const int i = vue.PersonnelAjustement->findData(QString::fromLatin1(cle));
  ASSERT_GE(i, 2) << cle << " not offered";
  vue.PersonnelAjustement->setCurrentIndex(i);
  ASSERT_TRUE(vue.CaseSimplifier->isEnabled());
  vue.CaseSimplifier->setChecked(simplifie);
  vue.Lance();
  EXPECT_TRUE(vue.EnCours());
  vue.Attend();
  ASSERT_TRUE(vue.AUnResultat()) << vue.EtatAjustement->text().toStdString();
}

// Fitting a count fills the count and simplification parts of the issue and leaves the system part
// empty. Apply is then off and Save is on, the opposite of a system fit.
TEST_F(VueAjustementTest, UnCompteAjusteDonneLesNombresDeFitCount) {
  DossierDeTest d;
  TVueAjustement vue;
  AjusteCompte(vue, d, "bumrap", true);
  const TIssueAjustement& issue = *vue.Issue();
  ASSERT_TRUE(issue.Compte && issue.Simplification);
  EXPECT_FALSE(issue.Systeme);
  EXPECT_EQ(vue.PersonnelAjustement->findData(QStringLiteral("ltc")), -1);  // nothing to fit
  EXPECT_FALSE(vue.BoutonAppliquer->isEnabled());
  EXPECT_TRUE(vue.BoutonEnregistrerCompte->isEnabled());

  // The held-out table and the levels, as korvalo-cli writes them for the same deals.
  const std::vector<TLigneTenue> tenue = LignesTenue(*issue.Compte->Tenue);
  // The same count key must give identical CSV lines from the CLI and from the tables built on the
  // view's own issue.
  EXPECT_EQ(SansIdentite(Cli(d, {"fit", "--count", "bumrap", "--format", "csv"})),
            TableauCsv({}, DescriptionTenue(), tenue));
  EXPECT_EQ(SansIdentite(Cli(d, {"fit", "--count", "bumrap", "--simplify", "--format", "csv"})),
            TableauCsv({}, DescriptionSimplification(), issue.Simplification->Niveaux));
  // The count file it would save: the same lines, source included.
  const QJsonObject json =
      QJsonDocument::fromJson(Cli(d, {"fit", "--count", "bumrap", "--simplify", "--format", "json"})).object();
  std::vector<std::string> lignes;
  // The JSON's count_file array holds the file as lines. They must equal the lines the view would
  // write for its result, and passes must match the view's pass count.
  for (const QJsonValue& l : json["count_file"].toArray()) lignes.push_back(l.toString().toStdString());
  EXPECT_EQ(lignes, LignesCompte(issue.Resultat));
  EXPECT_EQ(json["passes"].toInt(), issue.Compte->Resultat.Passes);

  // What the tables show: honours then slots; the measures; one row a level, the kept one said.
  ASSERT_EQ(vue.TableAjustement->rowCount(), 5 + 25);
  EXPECT_EQ(vue.TableAjustement->item(0, 0)->text(), "As");
  EXPECT_EQ(vue.TableAjustement->item(0, 1)->text(), "4.5");
  EXPECT_EQ(vue.TableAjustement->item(4, 2)->text().toStdString(), EcritCentiemes(issue.Compte->Resultat.Ajuste.Points[4]));
  EXPECT_EQ(vue.TableTenue->rowCount(), static_cast<int>(tenue.size()));
  const auto& niveaux = issue.Simplification->Niveaux;
  ASSERT_EQ(vue.TableSimplification->rowCount(), static_cast<int>(niveaux.size()));
  // The simplification table is shown only when a simplification exists. Each level row has the
  // honours of its rule in column 1, and oui or non in column 12 depending on whether that level
  // is the kept one.
  EXPECT_TRUE(vue.TableSimplification->isVisibleTo(&vue));
  EXPECT_EQ(vue.TableSimplification->item(0, 0)->text(), "ajusté");
  for (int i = 0; i < static_cast<int>(niveaux.size()); ++i) {
    EXPECT_EQ(vue.TableSimplification->item(i, 1)->text().toStdString(), TexteHonneurs(niveaux[i].Regle)) << i;
    EXPECT_EQ(vue.TableSimplification->item(i, 12)->text(), niveaux[i].Retenu ? "oui" : "non") << i;
  }
  EXPECT_TRUE(vue.Reponse->text().contains("BUM-RAP")) << vue.Reponse->text().toStdString();

  // In English, the same numbers in its words; the new controls explain themselves in each language.
  const QString bulles[] = {vue.BoutonEnregistrerCompte->toolTip(), vue.CaseSimplifier->toolTip()};
  // Changing language rebuilds the texts in place: honour names and level labels are translated,
  // while the selected count stays the same item.
  vue.FaitLangue(Idiome::Anglais);
  EXPECT_TRUE(vue.BoutonEnregistrerCompte->toolTip().startsWith("Writes the fitted count"));
  EXPECT_NE(vue.BoutonEnregistrerCompte->toolTip(), bulles[0]);
  EXPECT_NE(vue.CaseSimplifier->toolTip(), bulles[1]);
  EXPECT_FALSE(bulles[0].isEmpty());
  EXPECT_EQ(vue.TableAjustement->item(0, 0)->text(), "Ace");
  EXPECT_EQ(vue.TableSimplification->item(0, 0)->text(), "fitted");
  EXPECT_EQ(vue.PersonnelAjustement->currentData().toString(), "bumrap");
}

// Starting a new run over a finished count disables Save and Simplify at once. After cancelling
// there is nothing to save: EnregistreCompte writes nothing and returns an empty path, and the
// simplification table is hidden again.
TEST_F(VueAjustementTest, UnCompteAnnuleNeLaisseRienAEnregistrer) {
  DossierDeTest d;
  TVueAjustement vue;
  AjusteCompte(vue, d, "cinquiemes", true);
  ASSERT_TRUE(vue.BoutonEnregistrerCompte->isEnabled());
  vue.Lance();
  EXPECT_FALSE(vue.BoutonEnregistrerCompte->isEnabled());
  EXPECT_FALSE(vue.CaseSimplifier->isEnabled());
  vue.Annule();
  vue.Attend();
  EXPECT_FALSE(vue.AUnResultat());
  EXPECT_FALSE(vue.BoutonEnregistrerCompte->isEnabled());
  EXPECT_EQ(vue.TableAjustement->rowCount(), 0);
  EXPECT_FALSE(vue.TableSimplification->isVisibleTo(&vue));
  EXPECT_EQ(vue.EnregistreCompte(), "");
  EXPECT_TRUE(QDir(QString::fromStdString(d.Comptes())).isEmpty());
}

// Answers the next input box with `saisie` and the next question with `oui`; counts the questions.
struct DialoguesDeTest {
  // Returned by the input box hook; an empty value plays a cancelled input.
  QString saisie;
  bool oui = false;
  int questions = 0;
  // The hooks capture this, so the object must stay where it is while the view may call them. The
  // destructor restores the Qt dialogs so later tests get real ones.
  DialoguesDeTest() {
    Dialogues.Saisie = [this](const QString&, const QString&, const QString&) { return saisie; };
    Dialogues.Confirmation = [this](const QString&, const QString&, TBoutons) {
      ++questions;
      return oui;
    };
  }
  ~DialoguesDeTest() { Dialogues = DialoguesQt(); }
};

// An unreadable or absent file reads as "(none)", so comparing before and after also catches a
// file created where none existed.
QByteArray Contenu(const std::string& chemin) {
  QFile f(QString::fromStdString(chemin));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
}

// Saving as a count never overwrites an existing count, asks before replacing a file that is not a
// count, and refuses some names outright.
TEST_F(VueAjustementTest, EnregistrerCommeCompteNeRemplaceRienSansDemander) {
  DossierDeTest d;
  // One file is a readable count named Le mien; the other two hold text that is not a count.
  const QByteArray mien = "nom = Le mien\nname = Mine\nhonneurs = 4 3 2 1 0\n";
  const QByteArray casse = "ce fichier n'est pas un compte\n";
  for (const char* f : {"mien", "casse", "casse2"}) {
    QFile fichier(QString::fromStdString(d.Comptes() + f + ".compte"));
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    fichier.write(std::string_view(f) == "mien" ? mien : casse);
  }
  TVueAjustement vue;
  // Fits hcp without simplification, then takes over the dialogs for the saves below.
  AjusteCompte(vue, d, "hcp", false);
  DialoguesDeTest dialogues;
  struct Cas {
    const char* saisie;
    bool oui;         // the answer to "replace?"
    int questions;    // asked or not
    bool ecrit;
    const char* dit;  // in the state line
  };
  // Cases in order: an empty input writes nothing and asks nothing; a name with a space and the
  // delivered key hcp are refused. An existing count, mien, is refused without a question even
  // with yes ready. casse is asked about and kept on no, while casse2 is asked about and replaced
  // on yes. A name ending in .compte is saved under its stem, and that stem given again is then
  // refused as a count.
  const Cas cas[] = {
      {"", false, 0, false, ""},                                     // cancelled
      {"Mon Compte", false, 0, false, "ne peut pas nommer un compte"},
      {"hcp", false, 0, false, "compte livré"},
      {"mien", true, 0, false, "est déjà le compte « Le mien »"},  // a count: never replaced
      {"casse", false, 1, false, "gardé tel quel"},                 // not a count: asked, kept
      {"casse2", true, 1, true, "Compte enregistré"},               // asked, replaced
      {"hcp-ajuste.compte", false, 0, true, "Compte enregistré"},
      {"hcp-ajuste", true, 0, false, "est déjà le compte « hcp-ajuste »"},  // just saved, named by its stem (casse2 took "HCP ajusté")
  };
  for (const Cas& c : cas) {
    // The key is the input without a final .compte: hcp-ajuste.compte gives key hcp-ajuste and
    // path Comptes/hcp-ajuste.compte, the same file the later hcp-ajuste case finds.
    std::string cle = c.saisie;
    if (cle.ends_with(".compte")) cle.resize(cle.size() - 7);
    const std::string chemin = d.Comptes() + cle + ".compte";
    const QByteArray avant = Contenu(chemin);
    dialogues.saisie = QString::fromUtf8(c.saisie);
    dialogues.oui = c.oui;
    // The counter is reset for each case, so each case counts only its own questions.
    dialogues.questions = 0;
    const std::string ecrit = vue.EnregistreCompte();
    EXPECT_EQ(dialogues.questions, c.questions) << c.saisie;
    EXPECT_TRUE(vue.EtatAjustement->text().contains(QString::fromUtf8(c.dit))) << c.saisie << ": "
                                                                               << vue.EtatAjustement->text().toStdString();
    // Nothing written: the returned path is empty, and the file at the derived path is byte for
    // byte as before, or still absent.
    if (!c.ecrit) {
      EXPECT_EQ(ecrit, "") << c.saisie;
      EXPECT_EQ(Contenu(chemin), avant) << c.saisie;
      continue;
    }
    EXPECT_EQ(ecrit, chemin);
    // It reads back as the count found, and the view offers it.
    TCompte lu;
    TRefusCompte refus;
    // The saved file must read back as a count; on a refusal, the English message explains why.
    ASSERT_TRUE(LitCompte(chemin, lu, refus)) << MessageRefusCompte(refus, Idiome::Anglais);
    const TCompte& attendu = vue.Issue()->Resultat;
    // The key comes from the file name; the source, rule kind, own points, honour points and each
    // parameter slot must equal the view's fitted result.
    EXPECT_EQ(lu.Cle, cle);
    EXPECT_EQ(lu.Source, attendu.Source);
    EXPECT_EQ(lu.Regle.Sorte, attendu.Regle.Sorte);
    EXPECT_EQ(lu.Regle.PointsPropres, attendu.Regle.PointsPropres);
    EXPECT_TRUE(std::equal(lu.Regle.Points, lu.Regle.Points + NB_HONNEURS_COMPTE, attendu.Regle.Points));
    for (int e = 1; e <= NB_PARAMETRES; ++e)
      EXPECT_EQ(Emplacement(lu.Regle.Parametres, e), Emplacement(attendu.Regle.Parametres, e)) << e;
    // After saving, the view lists the new count among the count entries.
    EXPECT_GE(vue.PersonnelAjustement->findData(QString::fromStdString(cle)), 2);
  }
  // After all cases, the count that was never to be replaced is unchanged.
  EXPECT_EQ(Contenu(d.Comptes() + "mien.compte"), mien);

  // The refusal in English too.
  vue.FaitLangue(Idiome::Anglais);
  dialogues.saisie = "mien";
  EXPECT_EQ(vue.EnregistreCompte(), "");
  EXPECT_TRUE(vue.EtatAjustement->text().startsWith("\"mien\" is already the count \"Mine\""))
      << vue.EtatAjustement->text().toStdString();
}

}  // namespace
}  // namespace korvalo::test
