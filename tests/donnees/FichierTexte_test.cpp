/*
 * Tests the text-file layer: line splitting and refusal in LitLignes, bounded number parsing with
 * either decimal separator in LitReel and LitReelDeLigne, and fewest-digit output in EcritReel.
 * Also the locale-based separator choice and atomic saving through a temporary file. Failures
 * arrive as ErreurFichier, caught by Attrape and checked by genre, line, file name and the
 * printable excerpt in trouve. Some tests change process-wide state: environment variables, the
 * EchecEcritureApresLignes injection counter, the working folder and a forked child. Each test
 * puts that state back through a destructor or TearDown.
 */
#include <gtest/gtest.h>

#ifndef _WIN32
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <random>

#include "AttrapeFichier.h"
#include "support/DossierTemporaire.h"
#include "support/Systeme.h"
#include "FichierTexte.h"

using namespace korvalo;
using korvalo::test::Attrape;
using korvalo::test::DossierTemporaire;
using korvalo::test::EcritOctets;
using korvalo::test::Existe;
using korvalo::test::LitOctets;
using Genre = ErreurFichier::Genre;

namespace {

// ---------------------------------------------------------------- LitLignes

struct CasLignes {
  const char* nom;
  std::string octets;
  std::vector<std::string> lignes;  // when accepted
  // Lines are counted from 1, so 0 can mean the file was accepted.
  long ligneErreur;                 // 0: accepted
};

TEST(LitLignes, FinsDeLigneAccepteesEtRefusees) {
  const std::string longue(4096, 'x');
  const std::vector<CasLignes> cas = {
      {"crlf", "a\r\nb\r\n", {"a", "b"}, 0},
      {"lf", "a\nb\n", {"a", "b"}, 0},
      {"mixed", "a\r\nb\nc\r\n", {"a", "b", "c"}, 0},
      {"no final end", "a\r\nb", {"a", "b"}, 0},
      {"bom", "\xEF\xBB\xBF" "M\r\n1\r\n", {"M", "1"}, 0},
      {"bom only at start", "a\n\xEF\xBB\xBF" "b\n", {"a", "\xEF\xBB\xBF" "b"}, 0},
      {"empty file", "", {}, 0},
      {"bom only", "\xEF\xBB\xBF", {}, 0},
      {"empty lines kept", "a\r\n\r\n\nb\r\n", {"a", "", "", "b"}, 0},
      {"4096 characters", longue + "\r\n", {longue}, 0},
      {"cr only", "a\rb\r", {}, 1},
      {"cr only on line 3", "a\r\nb\r\nc\rd\r\n", {}, 3},
      {"final lone cr", "a\r\nb\r", {}, 2},
      {"cr cr lf", "a\r\r\n", {}, 1},
      {"nul", std::string("a\r\nb\0c\r\n", 8), {}, 2},
      {"nul alone", std::string("\0", 1), {}, 1},
      {"4097 characters", "a\n" + longue + "x\n", {}, 2},
      {"overlong last line", "a\n" + longue + "xy", {}, 2},
  };
  DossierTemporaire dossier;
  const std::string chemin = dossier.Fichier("lignes.txt");
  for (const CasLignes& c : cas) {
    SCOPED_TRACE(c.nom);
    EcritOctets(chemin, c.octets);
    if (c.ligneErreur == 0) {
      EXPECT_EQ(LitLignes(chemin), c.lignes);
    } else {
      const ErreurFichier e = Attrape([&] { LitLignes(chemin); });
      EXPECT_EQ(e.genre, Genre::LigneInvalide);
      EXPECT_EQ(e.ligne, c.ligneErreur);
      EXPECT_EQ(e.fichier, chemin);
      // The message must hold "path, line N:" for the same line as e.ligne.
      EXPECT_NE(std::string(e.what()).find(chemin + ", line " + std::to_string(c.ligneErreur) + ":"),
                std::string::npos)
          << e.what();
    }
  }
}

TEST(LitLignes, FichierAbsentEstUneErreurDOuverture) {
  DossierTemporaire dossier;
  const std::string chemin = dossier.Fichier("absent.txt");
  const ErreurFichier e = Attrape([&] { LitLignes(chemin); });
  EXPECT_EQ(e.genre, Genre::Ouverture);
  EXPECT_EQ(e.ligne, 0);
  EXPECT_NE(std::string(e.what()).find(chemin), std::string::npos);
}

TEST(LitLignes, TexteDErreurCourtEtImprimable) {
  DossierTemporaire dossier;
  const std::string chemin = dossier.Fichier("long.txt");
  EcritOctets(chemin, "ok\n" + std::string(5000, 'z') + "\n");
  const ErreurFichier e = Attrape([&] { LitLignes(chemin); });
  // The excerpt keeps 40 bytes and adds "..."; tab and other control bytes become '?'.
  EXPECT_EQ(e.trouve, std::string(40, 'z') + "...");
  EXPECT_EQ(ExtraitLigne(std::string("a\tb\x01", 4)), "a?b?");
  // A cut never splits a UTF-8 sequence.
  std::string accents;
  // 30 two-byte UTF-8 sequences make 60 bytes. A cut at 40 falls between sequences, so all 40
  // bytes stay. With "x" in front, byte 40 would split a sequence, so the cut moves back to 39
  // bytes: x plus 38.
  for (int i = 0; i < 30; ++i) accents += "\xC3\xA9";
  EXPECT_EQ(ExtraitLigne(accents), std::string(accents, 0, 40) + "...");
  EXPECT_EQ(ExtraitLigne("x" + accents), "x" + std::string(accents, 0, 38) + "...");
}

// ------------------------------------------------------------------ LitReel

struct CasReel {
  const char* texte;
  std::optional<double> valeur;  // nullopt: refused
  // Refused rows default to NombreInvalide unless they name another genre.
  Genre genre = Genre::NombreInvalide;
};

TEST(LitReel, LitLesDeuxSeparateursEtRefuseLeReste) {
  // The bound 1000 is inclusive: 1000 and -1000 read, while 1000.001, -1001, 1e4, NaN, infinities
  // and underflow give HorsLimites. A leading sign, outer whitespace, exponents, ",25" and "7."
  // are accepted; inner spaces, hex and doubled signs are not.
  const std::vector<CasReel> cas = {
      {"0,5", 0.5},
      {"0.5", 0.5},
      {"-0,5", -0.5},
      {"-4", -4},
      {"1", 1},
      {"+3", 3},
      {" 2\t", 2},
      {",25", 0.25},
      {"7.", 7},
      {"1e2", 100},
      {"2,5E-1", 0.25},
      {"1000", 1000},
      {"-1000", -1000},
      {"0.00001", 0.00001},
      {"1e-400", std::nullopt, Genre::HorsLimites},  // underflow is refused, not read as 0
      {"1000.001", std::nullopt, Genre::HorsLimites},
      {"-1001", std::nullopt, Genre::HorsLimites},
      {"1e4", std::nullopt, Genre::HorsLimites},
      {"1e999", std::nullopt, Genre::HorsLimites},
      {"nan", std::nullopt, Genre::HorsLimites},
      {"NaN", std::nullopt, Genre::HorsLimites},
      {"inf", std::nullopt, Genre::HorsLimites},
      {"-Infinity", std::nullopt, Genre::HorsLimites},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"-", std::nullopt},
      {",", std::nullopt},
      {"abc", std::nullopt},
      {"1,5,", std::nullopt},
      {"1.2.3", std::nullopt},
      {"1,2.3", std::nullopt},
      {"5x", std::nullopt},
      {"x5", std::nullopt},
      {"--1", std::nullopt},
      {"+-1", std::nullopt},
      {"1e", std::nullopt},
      {"1e+", std::nullopt},
      {"0x10", std::nullopt},
      {"1 2", std::nullopt},
      {"infinite", std::nullopt},
      {"e5", std::nullopt},
  };
  // Row i becomes line i + 1 of one file, so LitReelDeLigne can be checked for the line it
  // reports.
  const std::vector<std::string> lignes = [&] {
    std::vector<std::string> l;
    for (const CasReel& c : cas) l.push_back(c.texte);
    return l;
  }();
  for (std::size_t i = 0; i < cas.size(); ++i) {
    const CasReel& c = cas[i];
    SCOPED_TRACE(std::string("\"") + c.texte + "\"");
    // The sentinel shows whether a refused text writes to v.
    double v = -12345;
    const bool lu = LitReel(c.texte, 1000, v);
    ASSERT_EQ(lu, c.valeur.has_value());
    if (lu) {
      EXPECT_EQ(v, *c.valeur);
      EXPECT_EQ(LitReelDeLigne(lignes, i, "f.txt", 1000), *c.valeur);
    } else {
      EXPECT_EQ(v, -12345) << "a refused text leaves the value alone";
      const ErreurFichier e = Attrape([&] { LitReelDeLigne(lignes, i, "f.txt", 1000); });
      EXPECT_EQ(e.genre, c.genre);
      EXPECT_EQ(e.ligne, static_cast<long>(i) + 1);
      EXPECT_EQ(e.trouve, ExtraitLigne(c.texte));
    }
  }
}

TEST(LitReel, ApresLaDerniereLigneCEstUneFinPrematuree) {
  const std::vector<std::string> lignes = {"1", "2"};
  const ErreurFichier e = Attrape([&] { LitReelDeLigne(lignes, 2, "p.txt", 1000); });
  EXPECT_EQ(e.genre, Genre::FinPrematuree);
  EXPECT_EQ(e.ligne, 3);
  EXPECT_NE(std::string(e.what()).find("p.txt, line 3:"), std::string::npos) << e.what();
}

// ----------------------------------------------------------------- EcritReel

TEST(EcritReel, DecimalSimpleAvecLeSeparateurDonne) {
  struct Cas {
    float x;
    char separateur;
    const char* texte;
  };
  // Output is the shortest decimal that reads back as the same float, with no exponent. 1.0f / 3
  // needs eight digits, 0.33333334, and 1e10f is written out in full. Negative zero prints as "0".
  const Cas cas[] = {
      {1, '.', "1"},
      {0.5f, '.', "0.5"},
      {0.5f, ',', "0,5"},
      {-4, ',', "-4"},
      {-0.5f, ',', "-0,5"},
      {0, '.', "0"},
      {-0.0f, '.', "0"},
      {0.1f, '.', "0.1"},
      {0.00001f, ',', "0,00001"},
      {1.0f / 3, '.', "0.33333334"},
      {1e10f, '.', "10000000000"},
      {123456.75f, ',', "123456,75"},
      {16777216.0f, '.', "16777216"},
  };
  for (const Cas& c : cas) EXPECT_EQ(EcritReel(c.x, c.separateur), c.texte) << c.x;
  EXPECT_EQ(EcritReel(std::numeric_limits<float>::max(), '.').find('e'), std::string::npos);
  // NaN and infinities have no decimal form and throw std::invalid_argument.
  EXPECT_THROW(EcritReel(std::numeric_limits<float>::quiet_NaN(), '.'), std::invalid_argument);
  EXPECT_THROW(EcritReel(-std::numeric_limits<float>::infinity(), '.'), std::invalid_argument);
}

TEST(EcritReel, SeRelitEnLeMemeFlottant) {
  // A fixed seed makes every run test the same 20000 values.
  std::mt19937 alea(20240611);
  std::uniform_real_distribution<float> mantisse(1.0f, 2.0f);
  // The magnitudes span 2^-20 to just under 2^20. The sign alternates with i, and ',' is used
  // unless i is a multiple of 3.
  std::uniform_int_distribution<int> exposant(-20, 19);
  for (int i = 0; i < 20000; ++i) {
    const float x = std::ldexp(mantisse(alea), exposant(alea)) * (i % 2 ? -1.0f : 1.0f);
    const char separateur = i % 3 ? ',' : '.';
    const std::string texte = EcritReel(x, separateur);
    ASSERT_EQ(texte.find_first_of("eE"), std::string::npos) << texte;
    double v = 0;
    ASSERT_TRUE(LitReel(texte, 1e9, v)) << texte;
    ASSERT_EQ(static_cast<float>(v), x) << texte;
    // Fewest digits: dropping the last one no longer reads back.
    if (texte.find(separateur) != std::string::npos) {
      std::string court = texte.substr(0, texte.size() - 1);
      double w = 0;
      if (court.back() != separateur && LitReel(court, 1e9, w)) {
        ASSERT_NE(static_cast<float>(w), x) << texte;
      }
    }
  }
}

// ------------------------------------------------ SeparateurDecimalUtilisateur

class Environnement {
 public:
  // The three locale variables are saved at construction and restored by the destructor, with
  // nullptr where they were unset.
  Environnement() {
    for (int i = 0; i < 3; ++i) {
      const char* v = std::getenv(noms_[i]);
      sauves_[i] = v ? std::optional<std::string>(v) : std::nullopt;
    }
  }
  ~Environnement() {
    for (int i = 0; i < 3; ++i) Pose(noms_[i], sauves_[i] ? sauves_[i]->c_str() : nullptr);
  }
  static void Pose(const char* nom, const char* valeur) {
    test::PoseVariable(nom, valeur);
  }

 private:
  const char* noms_[3] = {"LC_ALL", "LC_NUMERIC", "LANG"};
  std::optional<std::string> sauves_[3];
};

TEST(SeparateurDecimal, SuitLesVariablesDeLocaleDansLOrdre) {
  struct Cas {
    const char* lcAll;
    const char* lcNumeric;
    const char* lang;
    char attendu;
  };
  // LC_ALL wins, then LC_NUMERIC, then LANG, and an empty value counts as unset. C, C.UTF-8,
  // POSIX, de_CH and no variable at all give '.', while the fr and de_DE locales give ','.
  const Cas cas[] = {
      {nullptr, nullptr, nullptr, '.'},
      {nullptr, nullptr, "fr_FR.UTF-8", ','},
      {nullptr, nullptr, "en_US.UTF-8", '.'},
      {nullptr, "de_DE.UTF-8", "en_US.UTF-8", ','},
      {nullptr, "en_GB.UTF-8", "fr_FR.UTF-8", '.'},
      {"fr_BE.UTF-8", "en_US.UTF-8", "en_US.UTF-8", ','},
      {"C", nullptr, "fr_FR.UTF-8", '.'},
      {"", "", "fr_FR", ','},
      {"C.UTF-8", nullptr, "de_DE.UTF-8", '.'},
      {nullptr, nullptr, "de_CH.UTF-8", '.'},
      {nullptr, nullptr, "POSIX", '.'},
  };
  // A single save covers the whole loop; each row sets all three variables, so no row depends on
  // an earlier one.
  Environnement sauvegarde;
  for (const Cas& c : cas) {
    Environnement::Pose("LC_ALL", c.lcAll);
    Environnement::Pose("LC_NUMERIC", c.lcNumeric);
    Environnement::Pose("LANG", c.lang);
    EXPECT_EQ(SeparateurDecimalUtilisateur(), c.attendu)
        << (c.lcAll ? c.lcAll : "-") << " " << (c.lcNumeric ? c.lcNumeric : "-") << " " << (c.lang ? c.lang : "-");
  }
}

// ------------------------------------------------------- EcritFichierAtomique

struct Ecriture : ::testing::Test {
  DossierTemporaire dossier;
  std::string chemin = dossier.Fichier("donnees.txt");
  // Resetting the counter after each test keeps an injected failure from carrying into the next
  // one.
  void TearDown() override { EchecEcritureApresLignes = -1; }
  bool TemporaireLaisse() const { return !TemporairesDe(chemin).empty(); }
};

TEST_F(Ecriture, EcritDesLignesCrLfEtRemplaceLAncienFichier) {
  EcritOctets(chemin, "old content that is longer than the new one\r\n");
  // Every line, including an empty last one, ends in CRLF. The old, longer content leaves no
  // trailing bytes, and an empty list gives an empty file.
  EcritFichierAtomique(chemin, {"M", "0,5", ""});
  EXPECT_EQ(LitOctets(chemin), "M\r\n0,5\r\n\r\n");
  EXPECT_FALSE(TemporaireLaisse());
  EcritFichierAtomique(chemin, {});
  EXPECT_EQ(LitOctets(chemin), "");
}

TEST_F(Ecriture, UnEchecInjecteGardeLAncienFichierEtNeLaissePasDeTemporaire) {
  const std::string ancien = "1\r\n2\r\n3\r\n";
  const std::vector<std::string> nouvelles = {"a", "b", "c", "d"};
  // A value of 4 fails after all four lines are written, yet the old file must still be intact.
  // The error names the target file, not the temporary.
  for (long apres : {0L, 1L, 3L, 4L}) {
    SCOPED_TRACE(apres);
    EcritOctets(chemin, ancien);
    EchecEcritureApresLignes = apres;
    const ErreurFichier e = Attrape([&] { EcritFichierAtomique(chemin, nouvelles); });
    EXPECT_EQ(e.genre, Genre::Ecriture);
    EXPECT_EQ(e.fichier, chemin);
    EXPECT_EQ(LitOctets(chemin), ancien);
    EXPECT_FALSE(TemporaireLaisse());
  }
  // Without an earlier file there is still nothing left behind.
  std::filesystem::remove(chemin);
  EchecEcritureApresLignes = 2;
  EXPECT_THROW(EcritFichierAtomique(chemin, nouvelles), ErreurFichier);
  EXPECT_FALSE(Existe(chemin));
  EXPECT_FALSE(TemporaireLaisse());
}

TEST_F(Ecriture, DossierAbsentEstUneErreurDEcriture) {
  const std::string ailleurs = dossier.Fichier("absent/donnees.txt");
  const ErreurFichier e = Attrape([&] { EcritFichierAtomique(ailleurs, {"1"}); });
  EXPECT_EQ(e.genre, Genre::Ecriture);
  EXPECT_NE(std::string(e.what()).find(ailleurs), std::string::npos) << e.what();
}

#ifndef _WIN32  // fork and SIGKILL: POSIX only
TEST_F(Ecriture, EnfantTuePendantUnEnregistrementLaisseUnFichierEntier) {
  // Two versions large enough that a save takes many write calls.
  auto version = [](char lettre) {
    // 60000 lines of 32 bytes each, about 1.9 MB, so one save takes many write calls and a kill is
    // likely to land mid-save.
    std::vector<std::string> lignes(60000, std::string(30, lettre));
    lignes.back() = "end";
    return lignes;
  };
  auto octets = [](const std::vector<std::string>& lignes) {
    std::string s;
    for (const std::string& l : lignes) s += l + "\r\n";
    return s;
  };
  const auto ancienne = version('o');
  const auto nouvelle = version('n');
  EcritFichierAtomique(chemin, ancienne);

  const pid_t enfant = ::fork();
  ASSERT_GE(enfant, 0);
  if (enfant == 0) {
    // The child saves over and over and never returns; only SIGKILL ends it.
    for (;;) EcritFichierAtomique(chemin, nouvelle);  // until killed
  }
  // Kill it while a temporary exists, which is mid-save.
  for (long essai = 0; essai < 100000000 && !TemporaireLaisse(); ++essai) {
  }
  ::kill(enfant, SIGKILL);
  int etat = 0;
  ASSERT_EQ(::waitpid(enfant, &etat, 0), enfant);
  ASSERT_TRUE(WIFSIGNALED(etat));

  const std::string contenu = LitOctets(chemin);
  // Whatever the moment of the kill, the target must hold exactly one full version, never a mix or
  // a truncation.
  EXPECT_TRUE(contenu == octets(ancienne) || contenu == octets(nouvelle)) << "size " << contenu.size();
  // The dead child's temporary is an orphan now; removing it must leave the target untouched.
  SupprimeTemporaireOrphelin(chemin);
  EXPECT_FALSE(TemporaireLaisse());
  EXPECT_EQ(LitOctets(chemin), contenu);
}
#endif

TEST_F(Ecriture, TemporaireOrphelinRetire) {
  EcritOctets(chemin, "kept\r\n");
  // The fixed name of earlier versions, and a writer that is gone.
  EcritOctets(chemin + SUFFIXE_TEMPORAIRE, "half writ");
  // The dead writer's temporary is named after the target, a process number, a random part and
  // SUFFIXE_TEMPORAIRE. The fixed-name form on the line above must go as well.
  EcritOctets(chemin + ".999999999.aB3dE5" + SUFFIXE_TEMPORAIRE, "half writ");
  // A live writer's (this process) stays.
  const std::string vivant = chemin + "." + std::to_string(test::IdProcessus()) + ".xY7zW2" + SUFFIXE_TEMPORAIRE;
  EcritOctets(vivant, "being written");
  // Of the three temporaries, only the one carrying this process's number stays.
  SupprimeTemporaireOrphelin(chemin);
  EXPECT_EQ(TemporairesDe(chemin), std::vector<std::string>{vivant});
  std::filesystem::remove(vivant);
  EXPECT_EQ(LitOctets(chemin), "kept\r\n");
  // With no earlier file, a third call still creates nothing and leaves no temporary.
  SupprimeTemporaireOrphelin(chemin);  // nothing to remove: no error
}

TEST_F(Ecriture, FichierIllisibleMisDeCoteJamaisSurUnPrecedent) {
  std::vector<std::string> misDeCote;
  for (int n = 1; n <= 3; ++n) {
    EcritOctets(chemin, "version " + std::to_string(n));
    // Each set-aside takes the first free name: .illisible, then .illisible.2, then .illisible.3.
    // An earlier one is never overwritten.
    misDeCote.push_back(MetDeCoteFichierIllisible(chemin));
    EXPECT_FALSE(Existe(chemin));
  }
  EXPECT_EQ(misDeCote[0], chemin + ".illisible");
  EXPECT_EQ(misDeCote[1], chemin + ".illisible.2");
  EXPECT_EQ(misDeCote[2], chemin + ".illisible.3");
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(LitOctets(misDeCote[n - 1]), "version " + std::to_string(n));

  // After the loop, the file itself no longer exists, so one more call fails with an Ecriture
  // error.
  const ErreurFichier e = Attrape([&] { MetDeCoteFichierIllisible(chemin); });
  EXPECT_EQ(e.genre, Genre::Ecriture);
}

}  // namespace
