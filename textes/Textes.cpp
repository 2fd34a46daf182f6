/*
 * Builds three constant tables of texts while compiling: one French, one English and one with
 * every text empty. Each row pairs a number with both languages. TextesCalcules copies one
 * language of every row into a TTextes: numbered texts go to Numeros, tooltips to Bulles, and the
 * five unnumbered pairs go to their named fields. The static_asserts reject a table with a bad,
 * repeated or missing number before any table is built. TextesDe and TextesVides only hand out
 * references to these tables. Every pointer in them is to a string literal, so a reference can be
 * kept for the whole run.
 */
#include "Textes.h"

#include <iterator>

namespace korvalo {

namespace {

// One row per text, both languages together, so that the two cannot drift
// apart when a text is changed; named by its number.
using Traduction = LigneTexte<int>;

// The numbered texts. Rows 1..25 use bare numbers, with the parameter named in a trailing comment.
// The other rows use NumeroTexte names; TexteBouton51 + k and the like become plain ints in a
// LigneTexte<int>. Row order does not matter, because TextesCalcules stores each row at
// Numeros[nom]. Numbers with no row keep "": 43..47, 49, 50, 59, 75..80, 83, 84, 93 and 94, and
// also 0.
constexpr Traduction TraductionsTextes[] = {
    {1,  // BonusTroisHonneurs
     {.francais = " Bonus ARD ARV ADV RDV",
      .anglais = " Bonus AKQ AKJ AQJ KQJ"}},
    {2,  // BonusSequenceDix
     {.francais = " Bonus RDX(x) RVX(x) DVX(x)",
      .anglais = " Bonus KQT(x) KJT(x) QJT(x)"}},
    {3,  // BonusAs
     {.francais = " Bonus 2+ As",
      .anglais = " Bonus 2+ Aces"}},
    {4,  // BonusDixNeuf
     {.francais = " Bonus XX X99 999",
      .anglais = " Bonus 4 T/9"}},
    {5,  // BonusLongueur
     {.francais = " Longueur 5+",
      .anglais = " Length 5+"}},
    {6,  // Bicolore54
     {.francais = " Bicolore 54",
      .anglais = " Two-suiter 54"}},
    {7,  // Bicolore55
     {.francais = " Bicolore 55",
      .anglais = " Two-suiter 55"}},
    {8,  // Bicolore11
     {.francais = " Bicolore 11+ cartes",
      .anglais = " Two-suiter 11+ cards"}},
    {9,  // MalusHonneursSecs
     {.francais = " Malus R D V RD RV, DV",
      .anglais = " Malus K Q J KQ KJ, QJ"}},
    {10,  // MalusSansAs
     {.francais = " Malus 0 As",
      .anglais = " Malus 0 Ace"}},
    {11,  // MalusTroisPerdantes
     {.francais = " Malus 3 perdantes immédiates",
      .anglais = " Malus 3  immediate losers"}},
    {12,  // Chicane
     {.francais = " Chicane",
      .anglais = " Void"}},
    {13,  // Singleton
     {.francais = " Singleton",
      .anglais = " Singleton"}},
    {14,  // DoubletonQuatreAtouts
     {.francais = " Doubleton avec 4+ atouts",
      .anglais = " Doubleton with 4+ trumps"}},
    {15,  // DoubletonTroisAtouts
     {.francais = " Doubleton avec 3- atouts",
      .anglais = " Doubleton with 3- trumps"}},
    {16,  // SecondDoubleton
     {.francais = " Second doubleton",
      .anglais = " Second doubleton"}},
    {17,  // Fit`[-2]
     {.francais = " Fit -2 atouts",
      .anglais = " Fit -2 trumps"}},
    {18,  // Fit`[-1]
     {.francais = " Fit -1 atout",
      .anglais = " Fit -1 trump"}},
    {19,  // Fit`[0]
     {.francais = " Fit exact avec honneur",
      .anglais = " Fit exact with 1+ HC"}},
    {20,  // Fit`[+1]
     {.francais = " Fit +1 atout",
      .anglais = " Fit +1 trump"}},
    {21,  // Fit`[+2]
     {.francais = " Fit +2 atouts",
      .anglais = " Fit +2 trumps"}},
    {22,  // Fit`[+3]
     {.francais = " Fit +3+ atouts",
      .anglais = " Fit +3+ trumps"}},
    {23,  // Malus4333
     {.francais = " Malus main 4333",
      .anglais = " Malus hand 4333"}},
    {24,  // MalusRegulier
     {.francais = " Malus main régulière",
      .anglais = " Malus regular hand"}},
    {25,  // MalusFitExactSansHonneur
     {.francais = " Malus fit exact sans honneur",
      .anglais = " Malus fit exact without HC"}},
    {TitreGrille,
     {.francais = " Choix des paramètres de calcul des points",
      .anglais = " Choice of points computing parameters"}},
    {TitreSEF,
     {.francais = " système SEF",
      .anglais = " System SEF"}},
    {TitrePersonnelA,
     {.francais = " système Personnel A",
      .anglais = " System Personnel A"}},
    {TitrePersonnelB,
     {.francais = " système personnel B",
      .anglais = " System personnel B"}},
    {EchelleMilton,
     {.francais = " PHo compte Milton Work   4    3  2    1",
      .anglais = " PHo count Milton Work   4    3  2    1"}},
    {EchellePetkov,
     {.francais = " PHo compte Zar Petkov    4.5  3  1.5  0.5",
      .anglais = " PHo count Zar Petkov    4.5  3  1.5  0.5"}},
    {TitreAffichage,
     {.francais = "Affichage valeur des points",
      .anglais = "Display of points values"}},
    {InviteSystemeAffichage,
     {.francais = "Entrez le numéro du système : 1:SEF; 2:Personnel A; 3:Personnel B; 4:Zar; 5:Kaplan-Rubens; 6:Charles-Gigault",
      .anglais = "Enter the system number : 1:SEF; 2:Personal A; 3:Personal B; 4:Zar; 5:Kaplan-Rubens; 6:Charles-Gigault"}},
    {SystemeNonEvalue,
     {.francais = " Vous n'avez pas encore évalué ce système, vous n'avez aucune valeur pour lui",
      .anglais = " You didn't value this system, you didn't have any value for it"}},
    {AvisComparaison,
     {.francais = " Pour obtenir les valeurs moyennes et de dispersion cliquer sur Comparaison des systèmes",
      .anglais = " To obtain means and standard deviations click on Comparison of the systems"}},
    {ValeursDuSysteme,
     {.francais = "   Valeurs du système ",
      .anglais = "   Values of system "}},
    {CalculeesSur,
     {.francais = " calculées sur un échantillon de ",
      .anglais = " computed on a sample of "}},
    {DonnesAleatoires,
     {.francais = " donnes aléatoires.",
      .anglais = " random deals."}},
    {QuatreLignesAtout,
     {.francais = " Les contrats à l'atout sont présentés sur 4 lignes : PS_NC, PS_CST, PS_CPT et PS total",
      .anglais = " Trump contracts are displayed on four lines : SP_NC, SP_SRC, SP_FRC and total SP"}},
    {EnTeteTroisGroupes,
     {.francais = "                % de n+ trics à SA (PHO)                   % de n+ trics à SA (PHL)               % de n+ trics à l'atout (PHS)",
      .anglais = "              % for n+ tricks at NT (HCP)                % for n+ tricks at NT (HLP)              % for n+ tricks at ST (SP)"}},
    {TitreMoyennesPoints,
     {.francais = " Moyennes et écarts types des points correspondant à n trics juste faits",
      .anglais = " Means and standard déviations of points corresponding to n trics just made"}},
    {TitreMoyennesLevees,
     {.francais = " Moyennes et écarts types du nombre de levées réalisées avec n points",
      .anglais = " Means and standard deviations of the number of tricks made with n points"}},
    {TexteRetour,
     {.francais = " Retour",
      .anglais = " Return"}},
    {TexteBouton51 + 0,
     {.francais = " Présentation",
      .anglais = " Presentation"}},
    {TexteBouton51 + 1,
     {.francais = " Modifier un système",
      .anglais = " Modify a system"}},
    {TexteBouton51 + 2,
     {.francais = " Enregistrer les modifications",
      .anglais = " Save modifications"}},
    {TexteBouton51 + 3,
     {.francais = " Bornes des surenchères",
      .anglais = " Bounds of overbids"}},
    {TexteBouton51 + 4,
     {.francais = " Valeurs d'un système",
      .anglais = " Dispay the values of a count"}},
    {TexteBouton51 + 5,
     {.francais = " Evaluer un système",
      .anglais = " Evaluate a system"}},
    {TexteBouton51 + 6,
     {.francais = " Comparer les systèmes",
      .anglais = " Comparison of the systems"}},
    {TexteBouton51 + 7,
     {.francais = " Quitter",
      .anglais = " Quit"}},
    {AvisModification,
     {.francais = " Modifiez à votre guise les valeurs des paramètres dans la colonne de votre choix.\r Ces modifications ne seront enregistrées que si vous évaluez ensuite un système et que vous répondez positivement à la fin à l'invite de sauvegarde générale des paramètres et des nouvelles valeurs.",
      .anglais = " Modify the parameters values in the column of your choice.\r These changes will only be saved if you then evaluate a system and respond positively at the end to the general save settings and new values prompt."}},
    {LibelleVariante1 + 0,
     {.francais = " PHo et contrats à SA   ",
      .anglais = " HCP and NT contracts   "}},
    {LibelleVariante1 + 1,
     {.francais = " PHl et contrats à SA   ",
      .anglais = " HLP and NT contracts   "}},
    {LibelleVariante1 + 2,
     {.francais = " PS_NC : sans les contrôles de second tour et contrats à la couleur  ",
      .anglais = " SP_NC : without second round controls and suit trump   "}},
    {LibelleVariante1 + 3,
     {.francais = " PS_CST : avec tous les contrôles de second tour et contrats à la couleur ",
      .anglais = " SP_SRC : with second round controls and suit trump   "}},
    {LibelleVariante1 + 4,
     {.francais = " PS_CPT : avec tous les contrôles de premier tour et contrats à la couleur ",
      .anglais = " SP_FRC : with first round controls and suit trump   "}},
    {LibelleVariante1 + 5,
     {.francais = " PS_Total : ensemble de toutes les valeurs PHS : PS_NC + PS_CST + PS_CPT ",
      .anglais = " SP_Total : set of all values : SP_NC + SP_STC + SP_FRC "}},
    {TitreEvaluation,
     {.francais = "Evaluation système de points",
      .anglais = "Valuation of un system"}},
    {InviteSystemeEvaluation,
     {.francais = "Entrez le numéro du système : 1:SEF; 2:Personnel A; 3:Personnel B; 4:Zar; 5:Kaplan-Rubens; 6:Charles-Gigault",
      .anglais = "Enter the number of the system : 1:SEF; 2:PersonalA; 3:PersonalB; 4:Zar; 5:Kaplan-Rubens; 6:Charles-Gigault"}},
    {ValeurIncorrecte,
     {.francais = " Valeur incorrecte",
      .anglais = " Incorrect value"}},
    {ExplicationEncheres1 + 0,
     {.francais = " Ce tableau expose les % de réussite avec lesquels il est avantageux de surenchérir ",
      .anglais = " This table shows the % of success with which it is advantageous to overbid "}},
    {ExplicationEncheres1 + 1,
     {.francais = " au palier supérieur dans quatre conditions de vulnérabilité et de contre.",
      .anglais = " to the upper level in four vulnerability and double conditions."}},
    {ExplicationEncheres1 + 2,
     {.francais = " Par exemple, avec 33% on demandera le palier 5 en mineure V NC",
      .anglais = " For example, with 33% we will ask for level 5 in minor V ND"}},
    {ExplicationEncheres1 + 3,
     {.francais = " L'évaluation se fonde sur la comparaison des rémunérations des deux contrats ",
      .anglais = " The evaluation is based on the comparison of the remuneration of the two contracts"}},
    {ExplicationEncheres1 + 4,
     {.francais = " adjacents. On considère les points de TPP et les points IMP de match",
      .anglais = " adjacent. We consider the TPP points and the IMP points"}},
    {QuestionSauvegarde,
     {.francais = "Voulez-vous sauvegarder les changements ? Les paramètres et les valeurs  des comptes seront dans des fichiers du répertoire ",
      .anglais = "Do you want to save the changes? The parameters and values will be saved in files from the directory "}},
    {SuiteSauvegarde,
     {.francais = ", toutes vos données seront chargées chaque fois que le programme sera lancé.",
      .anglais = ", all your data will be loaded each time the program will be launched"}},
    {EnTeteEncheres,
     {.francais = "                       Points (TPP)                                IMP (match)",
      .anglais = "                       Points (PT)                                 IMP (match)"}},
    {TitreMineures,
     {.francais = "   Contrats en mineure, surenchère non-compétitive",
      .anglais = "   Minor contracts, non-competitive bid"}},
    {EnTeteColonnesEncheres,
     {.francais = "                NVNC VNC       NVC   VC                    NVNC VNC       NVC   VC",
      .anglais = "                NVND VND       NVD   VD                    NVND VND       NVD   VD"}},
    {DePalier,
     {.francais = "  de  ",
      .anglais = " from "}},
    {APalier,
     {.francais = "  à   ",
      .anglais = "  to  "}},
    {TitreMajeures,
     {.francais = "   Contrats en majeure, surenchère non-compétitive",
      .anglais = "   Major contracts, non-competitive bid"}},
    {TitreSansAtout,
     {.francais = "   Contrats à SA, surenchère non-compétitive",
      .anglais = "   NT contracts, non-competitive bid"}},
    {PremierRetour,
     {.francais = "  Quittez d'abord votre précédente requête SVP (Retour)",
      .anglais = "  First quit your previous research please (Return)"}},
};

// The tooltips of the 25 parameters, numbered like rows 1..25 of TraductionsTextes so that
// Bulles[n] explains the label Numeros[n]. Bulles has 26 slots; slot 0 is never filled and stays
// "".
constexpr Traduction TraductionsBulles[] = {
    {1,
     {.francais = " +1 point pour une telle séquence",
      .anglais = " +1 point for such a squence"}},
    {2,
     {.francais = " si 1 : +1 point pour une telle séquence seulement si elle est dans la couleur du partenaire ou du flanc droit, -1 si elle est dans la couleur du flanc gauche, 0 autrement",
      .anglais = " if 1 : +1 point for such a squence if it is in the suit of partner or RHO, -1 if it is in the suit of LHO, 0 otherwise."}},
    {3,
     {.francais = " +1 point par As à partir du second",
      .anglais = " +1 point for each ace from the second"}},
    {4,
     {.francais = " +1 points pour quatre X et 9",
      .anglais = " +1 points for four T and 9"}},
    {5,
     {.francais = " 1: +1 point pour une couleur quelconque pour chaque carte au-delà de 4; 2: +1 point pour une belle couleur seulement par carte au-delà de 4; si la couleur est laide +1 point par carte au-delà de 5 ",
      .anglais = " 1: +1 point for a any suit for each card beyond the fourth; 2: if a good suit : +1 point for each card beyond the fourth, if no +1 point for each card beyond the fifth "}},
    {6,
     {.francais = " +1 point pour un bicolore 54",
      .anglais = " +1 point for a two-suited 54"}},
    {7,
     {.francais = " +1 point pour un bicolore 55",
      .anglais = " +1 point for a two-suited  55"}},
    {8,
     {.francais = " +1 point pour un bicolore de 11 cartes, cumulé au précédent",
      .anglais = " +1 point for a two-suited of 11 cartes, added to the previous one"}},
    {9,
     {.francais = " -1 point pour RD, RV, DV ou R D V sec excepté pour RD et RV dans la couleur du partenaire",
      .anglais = " -1 point pour KQ, KJ, DJ or K Q J single, except KQ and KJ in partner's suit"}},
    {10,
     {.francais = " -1 point pour une main sans As ",
      .anglais = " -1 point for a hand without ace "}},
    {11,
     {.francais = " -1 point pour une couleur de 3 cartes inférieures au X, i.e. 3 perdantes immédiates",
      .anglais = " -1 point for a suit of three cards lower that T, i.e. 3 immediate losers"}},
    {12,
     {.francais = " Bonus Chicane",
      .anglais = " Bonus void"}},
    {13,
     {.francais = " Bonus singleton",
      .anglais = " Bonus singleton"}},
    {14,
     {.francais = " Bonus doubleton accompagné de 4 atouts",
      .anglais = " Bonus doubleton with 4 trumps"}},
    {15,
     {.francais = " Bonus doubleton accompagné de 3 atouts",
      .anglais = " Bonus doubleton with 3 atouts"}},
    {16,
     {.francais = " On compte ou pas un second doubleton",
      .anglais = " Bonus for the second doubleton"}},
    {17,
     {.francais = " Malus pour un fit de 6 cartes",
      .anglais = " Malus for a fit of 6 cards"}},
    {18,
     {.francais = " Malus pour un fit de 7 cartes",
      .anglais = " Malus for a fit of 7 cards"}},
    {19,
     {.francais = " Fit exact",
      .anglais = " Exact fit"}},
    {20,
     {.francais = " Bonus pour 1 atout surnuméraire",
      .anglais = " Bonus for 1 supernumerary trump"}},
    {21,
     {.francais = " Bonus pour 2 atouts surnuméraires",
      .anglais = " Bonus pour 2 supernumerary trumps"}},
    {22,
     {.francais = " Bonus pour 3+ atouts surnuméraires",
      .anglais = " Bonus pour 3+ supernumerary trumps"}},
    {23,
     {.francais = " Malus pour les jeux 4333",
      .anglais = " Malus for 4333 hands"}},
    {24,
     {.francais = " Malus pour les jeux non 4333 mais sans singleton",
      .anglais = " Malus for hand not 4333 but without singleton"}},
    {25,
     {.francais = " Malus pour un soutien exact sans carte supérieure au 9",
      .anglais = " Malus for an exact fit without cards above the 9"}},
};

// These four pairs have no number. Each is written straight into its own field of TTextes, so
// NumerosCorrects does not check them.
constexpr Bilingue TraductionAvisMiseAJour = {
    .francais = "Une version plus récente de Korvalo peut être téléchargée.\rLe chargement et l'installation automatiques durent une dizaine de secondes.",
    .anglais = "An updated version of Korvalo can be downloaded.\rAutomatic loading and installation takes about ten seconds."};
constexpr Bilingue TraductionFinTelechargement = {
    .francais = "Téléchargement terminé",
    .anglais = "UpLoading terminated"};
constexpr Bilingue TraductionFermezProgramme = {
    .francais = "Fermez ce programme",
    .anglais = "Close this program."};
constexpr Bilingue TraductionLancezInstallation = {
    .francais = "Et lancez SetupKorvalo.exe qui se trouve sur votre bureau.",
    .anglais = "And lauch SetupKorvalo.exe which is on your desktop."};

// Only the texte of this row is read, and it goes to TTextes::Titre. Its number 0 is never
// checked, which is just as well, since NumerosCorrects would reject 0.
constexpr Traduction TraductionTitre = {
    0,
    {.francais = "L'EVALUATION  DES  COMPTES  DE  POINTS  AU  BRIDGE",
     .anglais = "THE  EVALUATION  OF  POINTS  ACCOUNTS  AT  BRIDGE"}};

// Every number used once and inside the table, every parameter row labelled.
constexpr bool NumerosCorrects(const Traduction* debut, const Traduction* fin, int dernier,
                               int obligatoires) {
  // Marks each number already met. Its size, NB_TEXTES + 1, covers every number up to the largest
  // dernier passed, which is NB_TEXTES. The vu array is value-initialised to false.
  bool vu[NB_TEXTES + 1] = {};
  for (const Traduction* t = debut; t != fin; ++t) {
    // The range test runs before vu is read, so vu is never indexed out of range. A number seen
    // twice fails on its second row: with two rows numbered 5, the second finds vu[5] already true
    // and returns false.
    if (t->nom < 1 || t->nom > dernier || vu[t->nom]) return false;
    vu[t->nom] = true;
  }
  // Numbers 1..obligatoires must each have a row. Numbers above obligatoires, up to dernier, may
  // be missing; those slots keep "".
  for (int n = 1; n <= obligatoires; ++n)
    if (!vu[n]) return false;
  return true;
}
// Every number of the texts lies in 1..94 and is used once, and the 25 parameter labels are all
// present. A new row with a repeated or out-of-range number fails to compile rather than silently
// overwriting another text.
static_assert(NumerosCorrects(std::begin(TraductionsTextes), std::end(TraductionsTextes),
                              NB_TEXTES, 25));
// With dernier and obligatoires both 25 and no repeats allowed, the tooltip table must hold
// exactly 25 rows, one for each of 1..25.
static_assert(NumerosCorrects(std::begin(TraductionsBulles), std::end(TraductionsBulles), 25,
                              25));

// Every text empty, then those of the tables in one language.
consteval TTextes TextesVidesCalcules() {
  // The braces set every pointer to null. The loops and the chained assignment below then replace
  // each one with "", so a reader of a slot with no text gets an empty string, never a null
  // pointer.
  TTextes t{};
  for (const char*& n : t.Numeros) n = "";
  for (const char*& b : t.Bulles) b = "";
  t.Titre = t.AvisMiseAJour = t.FinTelechargement = t.FermezProgramme = t.LancezInstallation = "";
  return t;
}

// Being consteval, this runs only while compiling. Indexing Numeros and Bulles by r.nom stays in
// range because the static_asserts above already limit the numbers to 1..NB_TEXTES and 1..25.
// Since no number repeats, no row overwrites another.
consteval TTextes TextesCalcules(Idiome langue) {
  TTextes t = TextesVidesCalcules();
  // Traduit gives the pointer kept in the row's TexteLangue, so the table points at the same
  // literals as the rows and copies no text.
  for (const Traduction& r : TraductionsTextes) t.Numeros[r.nom] = Traduit(r.texte, langue);
  for (const Traduction& r : TraductionsBulles) t.Bulles[r.nom] = Traduit(r.texte, langue);
  t.Titre = Traduit(TraductionTitre.texte, langue);
  t.AvisMiseAJour = Traduit(TraductionAvisMiseAJour, langue);
  t.FinTelechargement = Traduit(TraductionFinTelechargement, langue);
  t.FermezProgramme = Traduit(TraductionFermezProgramme, langue);
  t.LancezInstallation = Traduit(TraductionLancezInstallation, langue);
  return t;
}

// Namespace-scope constexpr objects are constant-initialised. They are therefore ready before any
// dynamic initialisation, including that of other files that might call TextesDe early.
constexpr TTextes Vides = TextesVidesCalcules();
constexpr TTextes Francais = TextesCalcules(Idiome::Francais);
constexpr TTextes Anglais = TextesCalcules(Idiome::Anglais);

}  // namespace

// Any language other than Idiome::Anglais gets the French table.
const TTextes& TextesDe(Idiome langue) { return langue == Idiome::Anglais ? Anglais : Francais; }

// Every slot of this table is "", so code that reads texts before a language is chosen prints
// nothing rather than following a null pointer.
const TTextes& TextesVides() { return Vides; }

}  // namespace korvalo
