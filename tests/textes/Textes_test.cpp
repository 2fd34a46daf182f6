/*
 * Checks the window's text tables in English and French. Sampled entries are compared to the
 * character, along with the title and update notice and the choice of language from a word. It
 * also checks the table shown before any language is chosen, that the named entries are filled in
 * both languages, the fixed texts common to both, and the choice lists of each rank. Instantane
 * flattens one table into a single vector of strings so that two tables compare whole and any
 * entry can be reached by one position.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Textes.h"
#include "TextesFixes.h"

namespace korvalo {
namespace {

// One entry with its expected text in each language. For CasTextes the number goes through the
// table's operator[]; for CasBulles it indexes Bulles directly.
struct CasTexte {
  int numero;
  const char* anglais;
  const char* francais;
};

// Chosen to catch a swapped column, a lost leading or trailing space, a lost
// accent, a collapsed double space and a lost carriage return.
const CasTexte CasTextes[] = {
    {1, " Bonus AKQ AKJ AQJ KQJ", " Bonus ARD ARV ADV RDV"},
    {11, " Malus 3  immediate losers", " Malus 3 perdantes immédiates"},
    {24, " Malus regular hand", " Malus main régulière"},
    {25, " Malus fit exact without HC", " Malus fit exact sans honneur"},
    {TitrePersonnelB, " System personnel B", " système personnel B"},
    {EchellePetkov, " PHo count Zar Petkov    4.5  3  1.5  0.5",
     " PHo compte Zar Petkov    4.5  3  1.5  0.5"},
    {ValeursDuSysteme, "   Values of system ", "   Valeurs du système "},
    {LibelleVariante1 + 2, " SP_NC : without second round controls and suit trump   ",
     " PS_NC : sans les contrôles de second tour et contrats à la couleur  "},
    {TexteRetour, " Return", " Retour"},
    {TexteBouton51 + 4, " Dispay the values of a count", " Valeurs d'un système"},
    {AvisModification,
     " Modify the parameters values in the column of your choice.\r These changes will only be "
     "saved if you then evaluate a system and respond positively at the end to the general save "
     "settings and new values prompt.",
     " Modifiez à votre guise les valeurs des paramètres dans la colonne de votre choix.\r Ces "
     "modifications ne seront enregistrées que si vous évaluez ensuite un système et que vous "
     "répondez positivement à la fin à l'invite de sauvegarde générale des paramètres et des "
     "nouvelles valeurs."},
    {ValeurIncorrecte, " Incorrect value", " Valeur incorrecte"},
    {ExplicationEncheres1, " This table shows the % of success with which it is advantageous to overbid ",
     " Ce tableau expose les % de réussite avec lesquels il est avantageux de surenchérir "},
    {ExplicationEncheres1 + 4, " adjacent. We consider the TPP points and the IMP points",
     " adjacents. On considère les points de TPP et les points IMP de match"},
    {QuestionSauvegarde,
     "Do you want to save the changes? The parameters and values will be saved in files from the "
     "directory ",
     "Voulez-vous sauvegarder les changements ? Les paramètres et les valeurs  des comptes seront "
     "dans des fichiers du répertoire "},
    {EnTeteEncheres, "                       Points (PT)                                 IMP (match)",
     "                       Points (TPP)                                IMP (match)"},
    {DePalier, " from ", "  de  "},
    {APalier, "  to  ", "  à   "},
    {PremierRetour, "  First quit your previous research please (Return)",
     "  Quittez d'abord votre précédente requête SVP (Retour)"},
};

// Tooltip texts, checked the same way but read from t.Bulles.
const CasTexte CasBulles[] = {
    {5,
     " 1: +1 point for a any suit for each card beyond the fourth; 2: if a good suit : +1 point "
     "for each card beyond the fourth, if no +1 point for each card beyond the fifth ",
     " 1: +1 point pour une couleur quelconque pour chaque carte au-delà de 4; 2: +1 point pour "
     "une belle couleur seulement par carte au-delà de 4; si la couleur est laide +1 point par "
     "carte au-delà de 5 "},
    {7, " +1 point for a two-suited  55", " +1 point pour un bicolore 55"},
    {16, " Bonus for the second doubleton", " On compte ou pas un second doubleton"},
    {25, " Malus for an exact fit without cards above the 9",
     " Malus pour un soutien exact sans carte supérieure au 9"},
};

// Every text of one table, to compare one table with another.
std::vector<std::string> Instantane(const TTextes& t) {
  // The order is Numeros first, then Bulles, then the five single texts. Position n of the result
  // is Numeros[n], which the named-entries test relies on.
  std::vector<std::string> tout(std::begin(t.Numeros), std::end(t.Numeros));
  tout.insert(tout.end(), std::begin(t.Bulles), std::end(t.Bulles));
  tout.insert(tout.end(), {t.Titre, t.AvisMiseAJour, t.FinTelechargement, t.FermezProgramme, t.LancezInstallation});
  return tout;
}

TEST(Textes, AnglaisEtFrancaisALeurPlace) {
  for (const Idiome langue : {Idiome::Anglais, Idiome::Francais}) {
    const TTextes& t = TextesDe(langue);
    // Picks which expected column each case is compared with.
    const bool anglais = langue == Idiome::Anglais;
    for (const CasTexte& c : CasTextes)
      EXPECT_STREQ(t[c.numero], anglais ? c.anglais : c.francais) << "Textes[" << c.numero << "] " << anglais;
    for (const CasTexte& c : CasBulles)
      EXPECT_STREQ(t.Bulles[c.numero], anglais ? c.anglais : c.francais) << "Bulles[" << c.numero << "] " << anglais;
  }
}

TEST(Textes, TitreEtMiseAJour) {
  const TTextes& en = TextesDe(Idiome::Anglais);
  EXPECT_STREQ(en.Titre, "THE  EVALUATION  OF  POINTS  ACCOUNTS  AT  BRIDGE");
  EXPECT_STREQ(en.AvisMiseAJour,
               "An updated version of Korvalo can be downloaded.\rAutomatic loading and installation "
               "takes about ten seconds.");
  EXPECT_STREQ(en.FinTelechargement, "UpLoading terminated");
  EXPECT_STREQ(en.FermezProgramme, "Close this program.");
  EXPECT_STREQ(en.LancezInstallation, "And lauch SetupKorvalo.exe which is on your desktop.");

  const TTextes& fr = TextesDe(Idiome::Francais);
  EXPECT_STREQ(fr.Titre, "L'EVALUATION  DES  COMPTES  DE  POINTS  AU  BRIDGE");
  EXPECT_STREQ(fr.AvisMiseAJour,
               "Une version plus récente de Korvalo peut être téléchargée.\rLe chargement et "
               "l'installation automatiques durent une dizaine de secondes.");
  EXPECT_STREQ(fr.FinTelechargement, "Téléchargement terminé");
  EXPECT_STREQ(fr.FermezProgramme, "Fermez ce programme");
  EXPECT_STREQ(fr.LancezInstallation, "Et lancez SetupKorvalo.exe qui se trouve sur votre bureau.");
}

// IdiomeDe falls back to French for any word but exactly "anglais", so a change of case, an
// English spelling or a trailing space still gives French.
TEST(Textes, SeulLeMotExactChoisitLAnglais) {
  // Empty at start; only the exact word selects English.
  for (const char* mot : {"", "francais", "Anglais", "english", "anglais "})
    EXPECT_EQ(IdiomeDe(mot), Idiome::Francais) << "\"" << mot << "\"";
  EXPECT_EQ(IdiomeDe("anglais"), Idiome::Anglais);
  // "english" must give the French table whole, not merely the same language value.
  EXPECT_EQ(Instantane(TextesDe(IdiomeDe("english"))), Instantane(TextesDe(Idiome::Francais)));
}

// The window's texts before its first change of language.
TEST(Textes, TableVidePartout) {
  // TextesVides holds an empty string in every numbered, tooltip and single text.
  for (const std::string& t : Instantane(TextesVides())) EXPECT_EQ(t, "");
}

TEST(Textes, EntreesNommeesRempliesDansLesDeuxLangues) {
  std::vector<int> numeros;
  // Named entries are 1 to 42 plus the listed numbers from 48 to 92; numbers left out here may be
  // empty.
  for (int n = 1; n <= 42; ++n) numeros.push_back(n);
  for (int n : {48, 51, 52, 53, 54, 55, 56, 57, 58, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70,
                71, 72, 73, 74, 81, 82, 85, 86, 87, 88, 89, 90, 91, 92})
    numeros.push_back(n);
  // The same word in both languages.
  const std::vector<int> identiques = {13, 16};

  const std::vector<std::string> anglais = Instantane(TextesDe(Idiome::Anglais));
  const std::vector<std::string> francais = Instantane(TextesDe(Idiome::Francais));
  for (int n : numeros) {
    EXPECT_FALSE(anglais[n].empty()) << "Textes[" << n << "] anglais vide";
    EXPECT_FALSE(francais[n].empty()) << "Textes[" << n << "] français vide";
    const bool identique = std::find(identiques.begin(), identiques.end(), n) != identiques.end();
    // The two languages must differ at every named entry except 13 and 16, which must be equal. A
    // new word spelt alike in both languages has to be added to identiques.
    EXPECT_EQ(anglais[n] == francais[n], identique) << "Textes[" << n << "]";
  }
  for (int b = 1; b <= 25; ++b) {
    // Tooltip b is read at position NB_TEXTES + 1 + b of the snapshot. This matches t.Bulles[b]
    // only while Numeros holds NB_TEXTES + 1 entries, numbers 0 to NB_TEXTES.
    EXPECT_FALSE(francais[NB_TEXTES + 1 + b].empty()) << "Bulles[" << b << "]";
    EXPECT_FALSE(anglais[NB_TEXTES + 1 + b].empty()) << "Bulles[" << b << "] anglais";
  }
}

// Number of characters of a UTF-8 text.
int NombreCaracteres(const std::string& s) {
  int n = 0;
  // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx). A two-byte "é" therefore
  // counts once.
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

TEST(TextesFixes, TextesCommunsAuxDeuxLangues) {
  // The title is 47 characters but 48 bytes, the extra byte coming from the "é" of "égal".
  EXPECT_EQ(NombreCaracteres(TitreProgression), 47);
  EXPECT_EQ(std::string(TitreProgression), " M et s des points pour n trics \"égal\". Compte ");
  EXPECT_EQ(std::string(LegendeFenetre), "Choix et évaluation des paramètres de calcul des points");
  EXPECT_EQ(std::string(InviteNombreDonnes), "Entrez un nombre (max 100 000)");
  EXPECT_EQ(std::string(NombreDonnesIncorrect), "Valeur incorrecte");
  EXPECT_EQ(std::string(NomsSystemesAffichage[1]), " SEF");
  // The same system slot has a different short name in the two lists: "P-b " with a trailing space
  // for comparisons, "P-B" for old against new.
  EXPECT_EQ(std::string(NomsCourtsComparaison[3]), "P-b ");
  EXPECT_EQ(std::string(NomsCourtsAncienNouveau[3]), "P-B");
}

// ChoixDesRangs maps each rank from 1 to 25 to its list of choices. Items must come in order, and
// a non-negative value is padded with a leading space to the width of a minus sign.
TEST(TextesFixes, ChoixDesRangs) {
  struct Cas {
    int rang;
    std::vector<std::string> items;
  };
  const Cas cas[] = {
      {1, {" 0", " 0.5", " 1"}},
      {2, {" 0", " 1"}},
      {5, {" 0", " 0.5", " 1", " 2"}},
      {9, {"-1", "-0.5", " 0"}},
      {14, {" 0", " 1", " 2", " 3", " 4"}},
      {16, {" 0", " 0.5", " 1"}},
      {17, {"-4", "-3", "-2", "-1", " 0", " 1", " 2", " 3", " 4"}},
      {22, {"-4", "-3", "-2", "-1", " 0", " 1", " 2", " 3", " 4"}},
      {23, {"-1", "-0.5", " 0"}},
      {25, {"-1", "-0.5", " 0"}},
  };
  for (const Cas& c : cas) {
    const TListeChoix& liste = *ChoixDesRangs[c.rang];
    // Copies the nombre C strings into a vector so that a whole list compares at once and prints
    // on failure.
    std::vector<std::string> items(liste.items, liste.items + liste.nombre);
    EXPECT_EQ(items, c.items) << "rang " << c.rang;
  }
  // Every rank from 1 to 25 must have a list, not only the sampled ones.
  for (int rang = 1; rang <= 25; ++rang) ASSERT_NE(ChoixDesRangs[rang], nullptr) << rang;
}

}  // namespace
}  // namespace korvalo
