/*
 * Tests the parameter file, a CRLF text of 78 lines in three blocks of 26: a scale line followed
 * by 25 numeric slots for records 1 to 3. EnregistrerParametresDesComptesDePoints writes it and
 * LireParametresDesComptesDePoints reads it back. The fixture gives each test a temporary folder
 * and a record array, and Sentinelles fills the records with 77 and '?' so that any slot the
 * reader leaves alone stays visible. The checks cover the slot-to-field order, the exact written
 * bytes, both decimal separators, exact scale lines and byte order marks. They also cover the
 * error kind, line and found text of a bad file, how much is read before a failure, the ±1000
 * bounds, and saves that fail through EchecEcritureApresLignes.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "support/DossierTemporaire.h"
#include "FichierParametres.h"
#include "Parametres.h"

using namespace korvalo;
using korvalo::test::DossierTemporaire;
using korvalo::test::EcritOctets;
using korvalo::test::Existe;
using korvalo::test::LitOctets;
using Genre = ErreurFichier::Genre;

namespace {

// Text of one default block as written with '.': index 0 is the scale line, index k is slot k.
const char* const DEFAUTS_TEXTE[NB_PARAMETRES + 1] = {"M",  "1",  "0.5", "0", "1", "1", "0", "1", "1",
                                                     "-1", "0",  "0",   "3", "2", "1", "1", "1", "-4",
                                                     "-2", "0",  "2",   "3", "4", "-0.5", "0", "0"};

// The same defaults as numbers; index 0 stands for the scale line and is never compared as a slot.
const float DEFAUTS[NB_PARAMETRES + 1] = {0, 1, 0.5f, 0, 1, 1, 0, 1, 1, -1, 0, 0,     3,
                                         2, 1, 1,    1, -4, -2, 0, 2, 3, 4, -0.5f, 0, 0};

std::vector<std::string> LignesParDefaut() {
  std::vector<std::string> lignes;
  // One identical block per system, in the order records 1, 2, 3.
  for (int s = 0; s < 3; ++s)
    for (const char* t : DEFAUTS_TEXTE) lignes.push_back(t);
  return lignes;
}

std::string Joint(const std::vector<std::string>& lignes) {
  std::string s;
  // Every line, the last included, ends in CRLF, so the result can be compared byte for byte with
  // a written file.
  for (const std::string& l : lignes) s += l + "\r\n";
  return s;
}

struct Parametres : ::testing::Test {
  DossierTemporaire dossier;
  // The path the reader and writer use, inside the temporary folder.
  std::string chemin = dossier.Fichier("ParametresDesComptesDePoints.txt");
  // The records of a front end.
  TParametres ParametresSystemes{};

  // -1 switches the write-failure hook off. Resetting it here keeps a test that stops early from
  // making later saves fail.
  void TearDown() override { EchecEcritureApresLignes = -1; }
  // Every slot 77 and an unusual letter, so that unread slots show.
  void Sentinelles() {
    for (int s = 1; s <= 3; ++s) {
      // No written letter is '?', so a scale line that was read always replaces it.
      ParametresSystemes[s].Honneurs = '?';
      // 77 is not among the defaults, so any slot still at 77 was not read.
      for (int k = 1; k <= NB_PARAMETRES; ++k) Emplacement(ParametresSystemes[s], k) = 77;
    }
  }
};

TEST_F(Parametres, LesEmplacementsSuiventLesChampsNommesDansLOrdre) {
  TParametresSysteme p;
  // The expected address of each slot, 1..25. FitDe(p, -2) to FitDe(p, 3) occupy slots 17 to 22.
  float* const champs[NB_PARAMETRES + 1] = {
      nullptr,           &p.BonusTroisHonneurs, &p.BonusSequenceDix,      &p.BonusAs,
      &p.BonusDixNeuf,   &p.BonusLongueur,      &p.Bicolore54,            &p.Bicolore55,
      &p.Bicolore11,     &p.MalusHonneursSecs,  &p.MalusSansAs,           &p.MalusTroisPerdantes,
      &p.Chicane,        &p.Singleton,          &p.DoubletonQuatreAtouts, &p.DoubletonTroisAtouts,
      &p.SecondDoubleton, &FitDe(p, -2),        &FitDe(p, -1),            &FitDe(p, 0),
      &FitDe(p, 1),      &FitDe(p, 2),          &FitDe(p, 3),             &p.Malus4333,
      &p.MalusRegulier,  &p.MalusFitExactSansHonneur};
  for (int k = 1; k <= NB_PARAMETRES; ++k) EXPECT_EQ(&Emplacement(p, k), champs[k]) << k;
  // The valid range is 1..NB_PARAMETRES; 0 and 26 throw std::out_of_range.
  EXPECT_THROW(Emplacement(p, 0), std::out_of_range);
  EXPECT_THROW(Emplacement(p, 26), std::out_of_range);
}

TEST_F(Parametres, LesDefautsEcritsSontTroisBlocsIdentiques) {
  // Sentinels first, so the check shows ParametresParDefaut sets every record it writes.
  Sentinelles();
  ParametresParDefaut(ParametresSystemes);
  EnregistrerParametresDesComptesDePoints(chemin, '.', ParametresSystemes);
  EXPECT_EQ(LitOctets(chemin), Joint(LignesParDefaut()));
  // 3 blocks × 26 lines.
  EXPECT_EQ(LitLignes(chemin).size(), 78u);
  EXPECT_EQ(ParametresSystemes[2].Honneurs, 'M');
  EXPECT_EQ(FitDe(ParametresSystemes[3], -2), -4);
  EXPECT_EQ(ParametresSystemes[1].Malus4333, -0.5f);

  // With ',' only the separator changes: slot 2 (index 2) and slot 23 (index 23) of each block are
  // written with a comma.
  EnregistrerParametresDesComptesDePoints(chemin, ',', ParametresSystemes);
  const std::vector<std::string> lignes = LitLignes(chemin);
  ASSERT_EQ(lignes.size(), 78u);
  for (int s = 0; s < 3; ++s) {
    EXPECT_EQ(lignes[26 * s + 2], "0,5");
    EXPECT_EQ(lignes[26 * s + 23], "-0,5");
  }
}

TEST_F(Parametres, EcrirePuisLireDonneLesMemesValeurs) {
  // 14 values cycled over the 75 slots, including 1/3, 0.001 and 999.5, must come back bit for bit
  // with either separator.
  const float valeurs[] = {0, 0.5f, 1, 2, -1, -0.5f, 3, 4, -4, 0.1f, -3.75f, 999.5f, 0.001f, 1.0f / 3};
  int n = 0;
  const char lettres[] = {0, 'M', 'Z', 'Z'};
  for (int s = 1; s <= 3; ++s) {
    ParametresSystemes[s].Honneurs = lettres[s];
    for (int k = 1; k <= NB_PARAMETRES; ++k) Emplacement(ParametresSystemes[s], k) = valeurs[n++ % std::size(valeurs)];
  }
  TParametresSysteme ecrits[4];
  // Keeps the written values, because each read overwrites ParametresSystemes.
  std::memcpy(ecrits, ParametresSystemes, sizeof ecrits);
  for (char separateur : {'.', ','}) {
    SCOPED_TRACE(separateur);
    EnregistrerParametresDesComptesDePoints(chemin, separateur, ParametresSystemes);
    // Sentinels between save and read ensure that every compared value came from the file.
    Sentinelles();
    LireParametresDesComptesDePoints(chemin, ParametresSystemes);
    for (int s = 1; s <= 3; ++s) {
      EXPECT_EQ(ParametresSystemes[s].Honneurs, ecrits[s].Honneurs);
      for (int k = 1; k <= NB_PARAMETRES; ++k)
        EXPECT_EQ(Emplacement(ParametresSystemes[s], k), Emplacement(ecrits[s], k)) << s << " " << k;
    }
  }
}

TEST_F(Parametres, LesDeuxSeparateursSeLisentPareil) {
  std::vector<std::string> lignes = LignesParDefaut();
  // Index 2 is system 1's slot 2, index 28 (26 + 2) system 2's, and index 49 (26 + 23) system 2's
  // slot 23. Index 75 (52 + 23) is system 3's slot 23, so each separator is used in more than one
  // place in one file.
  lignes[2] = "0,5";    // system 1 slot 2
  lignes[28] = "0.5";   // system 2 slot 2
  lignes[49] = "-0,5";  // system 2 slot 23
  lignes[75] = "-0.5";  // system 3 slot 23
  EcritOctets(chemin, Joint(lignes));
  Sentinelles();
  LireParametresDesComptesDePoints(chemin, ParametresSystemes);
  EXPECT_EQ(ParametresSystemes[1].BonusSequenceDix, 0.5f);
  EXPECT_EQ(ParametresSystemes[2].BonusSequenceDix, 0.5f);
  EXPECT_EQ(ParametresSystemes[2].Malus4333, -0.5f);
  EXPECT_EQ(ParametresSystemes[3].Malus4333, -0.5f);
}

// The whole line names the scale: a stray mark (UTF-16's FF FE) or word must
// not switch a system to another scale.
TEST_F(Parametres, LaLigneDEchelleEstExactementMOuZ) {
  struct Cas {
    const char* ligne;
    char attendu;  // 0: refused
  };
  // Only the exact lines "M" and "Z" are accepted; a word, a leading space, lowercase or a UTF-16
  // mark is refused.
  const Cas cas[] = {{"M", 'M'}, {"Z", 'Z'}, {"Milton", 0}, {"Zar", 0}, {" M", 0}, {"", 0}, {"m", 0},
                     {"\xFF\xFEM", 0}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.ligne);
    std::vector<std::string> lignes = LignesParDefaut();
    lignes[26] = c.ligne;
    EcritOctets(chemin, Joint(lignes));
    Sentinelles();
    if (c.attendu != 0) {
      LireParametresDesComptesDePoints(chemin, ParametresSystemes);
      EXPECT_EQ(ParametresSystemes[2].Honneurs, c.attendu);
      continue;
    }
    try {
      LireParametresDesComptesDePoints(chemin, ParametresSystemes);
      ADD_FAILURE() << "accepted";
    } catch (const ErreurFichier& e) {
      EXPECT_EQ(e.genre, ErreurFichier::Genre::EchelleInvalide);
      EXPECT_EQ(e.ligne, 27);
    }
  }
  // A UTF-8 mark before the first line is no part of it; a UTF-16 file is refused at line 1.
  EcritOctets(chemin, "\xEF\xBB\xBF" + Joint(LignesParDefaut()));
  LireParametresDesComptesDePoints(chemin, ParametresSystemes);
  EXPECT_EQ(ParametresSystemes[1].Honneurs, 'M');
  EcritOctets(chemin, "\xFF\xFE" + Joint(LignesParDefaut()));
  Sentinelles();
  // The UTF-16 mark is refused before any record changes, so record 1 keeps its sentinel '?'.
  EXPECT_THROW(LireParametresDesComptesDePoints(chemin, ParametresSystemes), ErreurFichier);
  EXPECT_EQ(ParametresSystemes[1].Honneurs, '?');
  // Any letter other than M is written "Z", which reads back.
  ParametresParDefaut(ParametresSystemes);
  // A newline as the letter must not add a line to the file; it is written as "Z", so there are
  // still 78 lines.
  ParametresSystemes[3].Honneurs = '\n';
  EnregistrerParametresDesComptesDePoints(chemin, '.', ParametresSystemes);
  ASSERT_EQ(LitLignes(chemin).size(), 78u);
  LireParametresDesComptesDePoints(chemin, ParametresSystemes);
  EXPECT_EQ(ParametresSystemes[3].Honneurs, 'Z');
}

// One malformed file: which line is replaced and by what, how many lines are kept, and the
// expected error kind and line. aucunChangement is true when no record may change at all.
struct CasMalforme {
  const char* nom;
  long ligne;          // 1-based line replaced (0: none)
  const char* texte;   // its new text
  std::size_t garder;  // lines kept (truncation); 0: all
  Genre genre;
  long ligneErreur;
  bool aucunChangement;  // refused before any record changed
};

TEST_F(Parametres, UnFichierMalformeNommeLaLigneEtGardeCeQuiEstLu) {
  const std::vector<CasMalforme> cas = {
      {"non-numeric", 30, "abc", 0, Genre::NombreInvalide, 30, false},
      {"empty value line", 2, "", 0, Genre::NombreInvalide, 2, false},
      {"trailing text", 60, "1 point", 0, Genre::NombreInvalide, 60, false},
      {"not finite", 5, "nan", 0, Genre::HorsLimites, 5, false},
      {"infinite", 78, "-inf", 0, Genre::HorsLimites, 78, false},
      {"too large", 44, "1000.5", 0, Genre::HorsLimites, 44, false},
      {"truncated", 0, "", 40, Genre::FinPrematuree, 41, false},
      {"truncated at a block", 0, "", 52, Genre::FinPrematuree, 53, false},
      {"empty file", 0, "", 0, Genre::FinPrematuree, 1, false},
      {"text after line 78", 79, "M", 0, Genre::LigneInvalide, 79, true},
      {"nul byte", 60, "", 0, Genre::LigneInvalide, 60, true},
  };
  for (const CasMalforme& c : cas) {
    SCOPED_TRACE(c.nom);
    std::vector<std::string> lignes = LignesParDefaut();
    if (std::strcmp(c.nom, "nul byte") == 0) {
      // Built with an explicit length, because a C string would end at the nul byte and write just
      // "1".
      lignes[59] = std::string("1\0", 2);
    } else if (c.ligne > 78) {
      lignes.push_back(c.texte);
    } else if (c.ligne > 0) {
      lignes[c.ligne - 1] = c.texte;
    }
    if (c.garder > 0) lignes.resize(c.garder);
    if (std::strcmp(c.nom, "empty file") == 0) lignes.clear();
    EcritOctets(chemin, Joint(lignes));
    Sentinelles();
    // A placeholder so that the caught error can be copied out of the catch block and checked
    // after it.
    ErreurFichier erreur(Genre::Ouverture, "", 0, "", "");
    try {
      LireParametresDesComptesDePoints(chemin, ParametresSystemes);
      ADD_FAILURE() << "accepted";
      // Skips the checks below, which read the placeholder.
      continue;
    } catch (const ErreurFichier& e) {
      erreur = e;
    }
    EXPECT_EQ(erreur.genre, c.genre);
    EXPECT_EQ(erreur.ligne, c.ligneErreur);
    EXPECT_EQ(erreur.fichier, chemin);
    const std::string quoi = erreur.what();
    EXPECT_NE(quoi.find(chemin + ", line " + std::to_string(c.ligneErreur) + ":"), std::string::npos) << quoi;
    if (c.genre == Genre::NombreInvalide || c.genre == Genre::HorsLimites) {
      EXPECT_EQ(erreur.trouve, c.texte);
      // An empty found text, as for the empty value line, has no quoted form to look for.
      if (!erreur.trouve.empty()) {
        EXPECT_NE(quoi.find("\"" + erreur.trouve + "\""), std::string::npos) << quoi;
      }
    }
    // Lines before the bad one took their new (default) values, the others kept 77.
    for (long l = 1; l <= 78; ++l) {
      const int s = static_cast<int>((l - 1) / 26) + 1;
      const int k = static_cast<int>((l - 1) % 26);
      // A line counts as read only if it comes before the error line and the file was not refused
      // as a whole.
      const bool lu = !c.aucunChangement && l < c.ligneErreur;
      if (k == 0) {
        EXPECT_EQ(ParametresSystemes[s].Honneurs, lu ? 'M' : '?') << "line " << l;
      } else {
        EXPECT_EQ(Emplacement(ParametresSystemes[s], k), lu ? DEFAUTS[k] : 77.0f) << "line " << l;
      }
    }
  }
}

TEST_F(Parametres, ValeursAuxBornesEtLignesVidesFinalesAcceptees) {
  std::vector<std::string> lignes = LignesParDefaut();
  // Index 1 is system 1's slot 1, BonusTroisHonneurs.
  lignes[1] = "1000";
  lignes[2] = "-1000";
  lignes.push_back("");
  lignes.push_back("");
  EcritOctets(chemin, Joint(lignes));
  LireParametresDesComptesDePoints(chemin, ParametresSystemes);
  EXPECT_EQ(ParametresSystemes[1].BonusTroisHonneurs, 1000);
  EXPECT_EQ(ParametresSystemes[1].BonusSequenceDix, -1000);
}

TEST_F(Parametres, UnEnregistrementRateGardeLAncienFichierEtLaLectureRetireUnTemporaireEgare) {
  ParametresParDefaut(ParametresSystemes);
  EnregistrerParametresDesComptesDePoints(chemin, '.', ParametresSystemes);
  const std::string ancien = LitOctets(chemin);
  ParametresSystemes[1].Chicane = 4;
  // The save fails after 40 lines are written; the old file must stay byte-identical and no
  // temporary file may remain.
  EchecEcritureApresLignes = 40;
  EXPECT_THROW(EnregistrerParametresDesComptesDePoints(chemin, '.', ParametresSystemes), ErreurFichier);
  EchecEcritureApresLignes = -1;
  EXPECT_EQ(LitOctets(chemin), ancien);
  EXPECT_FALSE(Existe(chemin + SUFFIXE_TEMPORAIRE));

  // A stray temporary file is removed by the next read and not read from. Chicane comes back as
  // the file's 3, not the 4 that never got saved.
  EcritOctets(chemin + SUFFIXE_TEMPORAIRE, "M\r\n1\r\n");
  LireParametresDesComptesDePoints(chemin, ParametresSystemes);
  EXPECT_FALSE(Existe(chemin + SUFFIXE_TEMPORAIRE));
  EXPECT_EQ(ParametresSystemes[1].Chicane, 3);
}

TEST_F(Parametres, FichierAbsentEstUneErreurDOuverture) {
  try {
    // A path that was never created must give the Ouverture kind.
    LireParametresDesComptesDePoints(dossier.Fichier("absent.txt"), ParametresSystemes);
    FAIL() << "accepted";
  } catch (const ErreurFichier& e) {
    EXPECT_EQ(e.genre, Genre::Ouverture);
  }
}

}  // namespace
