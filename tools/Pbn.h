#pragma once
// Deals from PBN files (Portable Bridge Notation): the games of a file, their
// Deal tag and the double-dummy tables some files carry, and the import of
// those deals into a reference file.
//
//   [Deal "E:hand hand hand hand"]: the first hand is the seat named before the
//     colon, the others follow clockwise; a hand is spades.hearts.diamonds.clubs
//     with the cards AKQJT98765432; "-" is an unknown hand.
//   [DoubleDummyTricks "20 hex digits"]: declarers N, S, E, W; within each the
//     strains NT, S, H, D, C; each digit 0..d is the declarer's tricks.
//   [OptimumResultTable "Declarer;Denomination\2R;Result\2R"] followed by rows
//     such as "N NT 13": declarer, strain (S H D C NT), tricks.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Generation.h"
#include "VariablesGlobales.h"

namespace korvalo {

struct JetonPbn {
  std::string texte;
  std::int64_t ligne = 0;
};

// One game of a PBN file, with the tags the import needs.
struct PartiePbn {
  std::int64_t numero = 0;  // 1-based, in file order
  std::int64_t ligne = 0;   // line of its first tag
  bool aPlanche = false;
  std::string planche;  // the Board tag
  bool aDonne = false;
  std::int64_t ligneDonne = 0;
  std::string donne;  // the Deal tag
  bool aDdt = false;
  std::int64_t ligneDdt = 0;
  std::string ddt;  // the DoubleDummyTricks tag
  bool aOrt = false;
  std::int64_t ligneOrt = 0;
  std::string enteteOrt;  // the OptimumResultTable tag, its columns
  std::vector<JetonPbn> cellulesOrt;  // the cells of its rows
};

struct FichierPbn {
  std::vector<PartiePbn> parties;
  std::vector<ProblemeFichier> avertissements;  // text that could not be read
};

// Splits the text of a PBN file into games (a blank line, or a second Deal or
// Board tag, starts the next one); skips % lines, { } and ; comments.
FichierPbn LitPartiesPbn(std::string_view texte);

// The same, line after line, for a file read as a stream: each game is handed
// to `recoit` as soon as it ends. What carries from one line to the next:
struct LecturePbn {
  std::vector<ProblemeFichier> avertissements;  // text that could not be read
  std::int64_t parties = 0;  // games handed over
  PartiePbn partie;  // the game being read
  bool enCours = false;  // partie has at least one tag
  std::string section;   // the tag whose data the following tokens are
  std::int64_t ligne = 1;
  bool dansCommentaire = false;  // inside a { comment begun on line debutCommentaire
  std::int64_t debutCommentaire = 0;
};
using RecoitPartie = std::function<void(PartiePbn&&)>;
// One line of the text, its line feed included when it has one.
void LitLignePbn(LecturePbn& lecture, std::string_view ligne, const RecoitPartie& recoit);
// The end of the text: the last game, and a comment never closed.
void TermineLecturePbn(LecturePbn& lecture, const RecoitPartie& recoit);

// Each returns "" on success, otherwise what is wrong.
std::string AnalyseDealPbn(std::string_view valeur, tcarreword& mains);
std::string AnalyseDoubleDummyTricks(std::string_view valeur, std::uint8_t levees[5][6]);
std::string AnalyseOptimumResultTable(std::string_view entete, const std::vector<JetonPbn>& cellules,
                                      std::uint8_t levees[5][6]);

// "board 7", or "game 3 (no Board tag)".
std::string NommePartie(const PartiePbn& partie);

struct OptionsImport {
  std::string pbn;
  std::string sortie;
  bool ajout = false;  // --append
  // --trust-tables: carried tables are used once a random sample of them (one
  // in ten, at least five; graineEchantillon picks which) agrees with DDS; any
  // disagreement refuses the whole file. Otherwise DDS solves every deal.
  bool confiance = false;
  std::uint64_t graineEchantillon = 0;
};

struct RapportImport {
  std::int64_t parties = 0;     // games in the PBN file
  std::int64_t donnes = 0;      // games with a Deal tag
  std::int64_t mauvaises = 0;   // bad deals, skipped
  std::int64_t doublons = 0;    // deals already in the output or earlier in the file, skipped
  std::int64_t portees = 0;     // deals whose carried table was readable
  std::int64_t controlees = 0;  // carried tables checked against DDS
  std::int64_t resolues = 0;    // deals solved by DDS
  bool desaccord = false;  // a carried table disagreed with DDS or with the other tag
  std::int64_t desaccords = 0;     // carried tables that disagree with DDS
  std::int64_t ecrites = 0;        // lines added to the output
  std::int64_t premiereLigne = 0;  // line number of the first of them
  std::vector<std::string> messages;
};

// Imports the deals of a PBN file. Returns 0 when every deal was imported (or
// already there), 1 when deals were skipped as bad or nothing could be done;
// the output file changes only by whole lines added in one atomic replace, then its
// manifest (kind imported, tables dds or trusted) is written.
int ImportePbn(const OptionsImport& options, RapportImport& rapport);

}  // namespace korvalo
