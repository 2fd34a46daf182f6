/*
 * Reads PBN text into games and imports their deals into a reference file. LitLignePbn is a
 * character scanner fed one line at a time, keeping its state in LecturePbn between calls. It
 * collects the Board, Deal, DoubleDummyTricks and OptimumResultTable tags and the table's cells,
 * and hands each finished game to a callback; LitPartiesPbn drives it over a whole string and
 * ImportePbn over a file stream. The Analyse functions turn a Deal into holdings and either table
 * tag into a [5][6] tricks array. ImportePbn first reads the existing output to catch duplicates,
 * checks each game as it ends, has DDS solve the deals that need it, compares carried tables, then
 * rewrites the output atomically and writes its manifest.
 */
#include "Pbn.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>

#include "Dds.h"
#include "Fichier.h"
#include "Generation.h"
#include "Hasard.h"
#include "LecteurLignes.h"
#include "LigneReference.h"
#include "Verification.h"

namespace korvalo {

namespace {

// '\n' is left out so the scanner still sees line ends; SansBlancs adds it where a value is
// trimmed whole.
bool Blanc(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; }

char Majuscule(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Index 0 is empty so seats 1..4 (N E S W) and suits 1..4 (S H D C) index these arrays directly;
// NomsRangs is indexed by rank bit, two first.
const char* const NomsSieges[] = {"", "North", "East", "South", "West"};
const char* const NomsCouleurs[] = {"", "spades", "hearts", "diamonds", "clubs"};
const char* const NomsRangs[] = {"two", "three", "four", "five", "six", "seven", "eight",
                                 "nine", "ten", "jack", "queen", "king", "ace"};

// Seat 1..4 of a letter N E S W, 0 otherwise.
int SiegeDeLettre(char c) {
  switch (Majuscule(c)) {
    case 'N': return 1;
    case 'E': return 2;
    case 'S': return 3;
    case 'W': return 4;
    default: return 0;
  }
}

// Bit 0..12 of a card letter, -1 otherwise.
int RangDeLettre(char c) {
  // The position in this string is the card's bit: '2' gives 0, 'T' gives 8, 'A' gives 12;
  // lowercase is accepted through Majuscule.
  constexpr std::string_view rangs = "23456789TJQKA";
  const std::size_t r = rangs.find(Majuscule(c));
  return r == std::string_view::npos ? -1 : static_cast<int>(r);
}

// Empty pieces are kept: "AK..Q." splits into "AK", "", "Q", "", so a void may also be written as
// nothing between dots, and an empty text gives one empty piece.
std::vector<std::string_view> Decoupe(std::string_view texte, char separateur) {
  std::vector<std::string_view> morceaux;
  std::size_t debut = 0;
  while (true) {
    const std::size_t fin = texte.find(separateur, debut);
    morceaux.push_back(texte.substr(debut, fin == std::string_view::npos ? std::string_view::npos : fin - debut));
    if (fin == std::string_view::npos) break;
    debut = fin + 1;
  }
  return morceaux;
}

std::string_view SansBlancs(std::string_view v) {
  while (!v.empty() && (Blanc(v.front()) || v.front() == '\n')) v.remove_prefix(1);
  while (!v.empty() && (Blanc(v.back()) || v.back() == '\n')) v.remove_suffix(1);
  return v;
}

}  // namespace

namespace {

// The game being read is over: handed over when it has a tag.
void FinitPartie(LecturePbn& l, const RecoitPartie& recoit) {
  // Only a game that got at least one tag is counted and handed over; the reset happens either
  // way, so several blank lines in a row are harmless.
  if (l.enCours) {
    ++l.parties;
    recoit(std::move(l.partie));
  }
  l.partie = PartiePbn{};
  l.enCours = false;
  // Clearing the section stops later tokens from being taken as cells of a table that is already
  // handed over.
  l.section.clear();
}

}  // namespace

// Each call gets one line, or the last line without its line feed; l.ligne is advanced only when a
// '\n' is consumed, so warnings and tag lines keep the file's numbering.
void LitLignePbn(LecturePbn& l, std::string_view texte, const RecoitPartie& recoit) {
  bool debutLigne = true;
  std::size_t i = 0;
  const std::size_t n = texte.size();

  auto termine = [&] { FinitPartie(l, recoit); };
  // Stops on the '\n' without consuming it, so the main loop still counts the line and marks the
  // next line start.
  auto finDeLigne = [&] {
    while (i < n && texte[i] != '\n') ++i;
  };
  // A { comment of earlier lines: up to its }, the rest of the line is not a line start.
  auto commentaire = [&] {
    while (i < n && texte[i] != '}') {
      if (texte[i] == '\n') ++l.ligne;
      ++i;
    }
    // When the line ends before the '}', dansCommentaire stays set and the next call resumes the
    // comment at the top.
    l.dansCommentaire = i >= n;
    if (!l.dansCommentaire) ++i;
  };
  if (l.dansCommentaire) {
    commentaire();
    if (l.dansCommentaire) return;
    // After a comment carried over from earlier lines, a '%' on this line is not an escape and a
    // blank rest does not end the game.
    debutLigne = false;
  }

  while (i < n) {
    if (debutLigne) {
      debutLigne = false;
      std::size_t j = i;
      while (j < n && Blanc(texte[j])) ++j;
      if (j >= n || texte[j] == '\n') {  // a blank line ends the game
        // i is left on the '\n' (or at the end), so the main loop still counts the line.
        termine();
        i = j;
        continue;
      }
      // Only a '%' in the first column is an escape: the test uses i, not j, so an indented '%' is
      // read as ordinary data.
      if (texte[i] == '%') {  // escape line
        finDeLigne();
        continue;
      }
    }
    const char c = texte[i];
    if (c == '\n') {
      ++l.ligne, ++i, debutLigne = true;
    } else if (Blanc(c)) {
      ++i;
    } else if (c == ';') {
      finDeLigne();
    } else if (c == '{') {
      // Kept for the "never closed" warning that TermineLecturePbn gives.
      l.debutCommentaire = l.ligne;
      commentaire();
    } else if (c == '[') {
      const std::int64_t ligneTag = l.ligne;
      ++i;
      while (i < n && Blanc(texte[i])) ++i;
      std::string nom;
      while (i < n && !Blanc(texte[i]) && texte[i] != '"' && texte[i] != ']' && texte[i] != '\n') nom += texte[i++];
      while (i < n && Blanc(texte[i])) ++i;
      std::string valeur;
      bool bon = i < n && texte[i] == '"' && !nom.empty();
      if (bon) {
        ++i;
        while (i < n && texte[i] != '"' && texte[i] != '\n') {
          if (texte[i] == '\\' && i + 1 < n && (texte[i + 1] == '"' || texte[i + 1] == '\\')) ++i;
          valeur += texte[i++];
        }
        bon = i < n && texte[i] == '"';
        if (bon) ++i;
        while (i < n && Blanc(texte[i])) ++i;
        bon = bon && i < n && texte[i] == ']';
      }
      // The rest of the line is dropped and the section cleared, so tokens after a bad tag are not
      // taken as cells.
      if (!bon) {
        l.avertissements.push_back({ligneTag, "unreadable tag, ignored"});
        l.section.clear();
        finDeLigne();
        continue;
      }
      ++i;
      PartiePbn& partie = l.partie;
      // A second Deal or Board closes the current game first, so games with no blank line between
      // them still split; partie then names the fresh game, since it refers to l.partie.
      if ((nom == "Deal" && partie.aDonne) || (nom == "Board" && partie.aPlanche)) termine();
      // The first tag of a game fixes its number (games handed over plus one) and its line.
      if (!l.enCours) {
        l.enCours = true;
        partie.numero = l.parties + 1;
        partie.ligne = ligneTag;
      }
      l.section = nom;
      if (nom == "Board") {
        partie.aPlanche = true, partie.planche = valeur;
      } else if (nom == "Deal") {
        partie.aDonne = true, partie.ligneDonne = ligneTag, partie.donne = valeur;
      } else if (nom == "DoubleDummyTricks") {
        partie.aDdt = true, partie.ligneDdt = ligneTag, partie.ddt = valeur;
      } else if (nom == "OptimumResultTable") {
        partie.aOrt = true, partie.ligneOrt = ligneTag, partie.enteteOrt = valeur;
        // A repeated OptimumResultTable tag drops the cells gathered under the earlier one.
        partie.cellulesOrt.clear();
      }
    } else {
      // A token of the section data: a string or a run of non-blank characters.
      JetonPbn jeton{"", l.ligne};
      if (c == '"') {
        ++i;
        while (i < n && texte[i] != '"' && texte[i] != '\n') jeton.texte += texte[i++];
        // A string that is not closed on its line ends at the line end and is still kept.
        if (i < n && texte[i] == '"') ++i;
      } else {
        while (i < n && !Blanc(texte[i]) && texte[i] != '\n' && texte[i] != '[' && texte[i] != '{' && texte[i] != ';')
          jeton.texte += texte[i++];
      }
      // Tokens under any other tag are read and dropped.
      if (l.section == "OptimumResultTable") l.partie.cellulesOrt.push_back(std::move(jeton));
    }
  }
}

// Ends the last game, which has no blank line after it when the text ends on a tag line.
void TermineLecturePbn(LecturePbn& l, const RecoitPartie& recoit) {
  if (l.dansCommentaire) l.avertissements.push_back({l.debutCommentaire, "comment { never closed"});
  l.dansCommentaire = false;
  FinitPartie(l, recoit);
}

// Each slice given to LitLignePbn includes its '\n', as that function expects; the last may have
// none.
FichierPbn LitPartiesPbn(std::string_view texte) {
  FichierPbn fichier;
  LecturePbn lecture;
  const RecoitPartie recoit = [&](PartiePbn&& partie) { fichier.parties.push_back(std::move(partie)); };
  while (!texte.empty()) {
    const std::size_t nl = texte.find('\n');
    const std::size_t taille = nl == std::string_view::npos ? texte.size() : nl + 1;
    LitLignePbn(lecture, texte.substr(0, taille), recoit);
    texte.remove_prefix(taille);
  }
  TermineLecturePbn(lecture, recoit);
  fichier.avertissements = std::move(lecture.avertissements);
  return fichier;
}

std::string AnalyseDealPbn(std::string_view valeur, tcarreword& mains) {
  valeur = SansBlancs(valeur);
  mains = tcarreword{};
  // At most eight characters of the bad start are quoted in the message.
  if (valeur.size() < 2 || valeur[1] != ':' || SiegeDeLettre(valeur[0]) == 0)
    return "the deal must begin with N:, E:, S: or W: (found \"" + std::string(valeur.substr(0, 8)) + "\")";
  const int premier = SiegeDeLettre(valeur[0]);
  std::vector<std::string_view> textes;
  std::string_view reste = valeur.substr(2);
  while (true) {
    while (!reste.empty() && Blanc(reste.front())) reste.remove_prefix(1);
    if (reste.empty()) break;
    std::size_t fin = 0;
    while (fin < reste.size() && !Blanc(reste[fin])) ++fin;
    textes.push_back(reste.substr(0, fin));
    reste.remove_prefix(fin);
  }
  if (textes.size() != 4) return std::to_string(textes.size()) + " hands instead of 4";
  int detenteur[5][13] = {};  // seat holding each card, 0 for nobody yet
  int inconnue = 0;
  for (int k = 0; k < 4; ++k) {
    // Seats follow clockwise from the first: with "E:", premier is 2 and k = 0..3 gives seats 2,
    // 3, 4, 1, i.e. East, South, West, North.
    const int siege = (premier - 1 + k) % 4 + 1;
    const std::string nom = NomsSieges[siege];
    // One hand may be "-"; it is skipped here and rebuilt after the others are checked.
    if (textes[static_cast<std::size_t>(k)] == "-") {
      if (inconnue != 0) return "more than one hand is unknown (-): a reference deal needs all four";
      inconnue = siege;
      continue;
    }
    const auto couleurs = Decoupe(textes[static_cast<std::size_t>(k)], '.');
    if (couleurs.size() != 4)
      return "the hand of " + nom + " has " + std::to_string(couleurs.size()) +
             " suits instead of 4 (spades.hearts.diamonds.clubs)";
    for (int i = 1; i <= 4; ++i) {
      const std::string_view cartes = couleurs[static_cast<std::size_t>(i - 1)];
      if (cartes == "-") continue;  // a void written as a dash
      for (char carte : cartes) {
        const int r = RangDeLettre(carte);
        if (r < 0)
          return "the hand of " + nom + ": '" + std::string(1, carte) + "' in " + NomsCouleurs[i] +
                 " is not a card (AKQJT98765432)";
        const std::string nomCarte = std::string("the ") + NomsRangs[r] + " of " + NomsCouleurs[i];
        // detenteur tells a card repeated in one hand apart from a card held by two seats, and
        // names the first holder in the message.
        if (detenteur[i][r] == siege) return nomCarte + " is twice in the hand of " + nom;
        if (detenteur[i][r] != 0) return nomCarte + " is held by " + NomsSieges[detenteur[i][r]] + " and by " + nom;
        detenteur[i][r] = siege;
        // Suit i of seat siege is a 13-bit mask, bit r set for rank r.
        mains[siege][i] = static_cast<std::uint16_t>(mains[siege][i] | (1u << r));
      }
    }
  }
  // Longueur gives the card count of a 16-bit holding; the unknown hand is skipped, since it holds
  // nothing yet.
  for (int p = 1; p <= 4; ++p) {
    if (p == inconnue) continue;
    int nombre = 0;
    for (int i = 1; i <= 4; ++i) nombre += Longueur[mains[p][i]];
    if (nombre != 13) return std::string(NomsSieges[p]) + " holds " + std::to_string(nombre) + " cards instead of 13";
  }
  // One unknown hand is the thirteen cards the others do not hold.
  if (inconnue != 0)
    for (int i = 1; i <= 4; ++i)
      for (int r = 0; r < 13; ++r)
        if (detenteur[i][r] == 0) mains[inconnue][i] = static_cast<std::uint16_t>(mains[inconnue][i] | (1u << r));
  return "";
}

// Fills only the 20 cells read; row 0, column 0 and anything not written keep what the caller put
// there, so callers zero the array.
std::string AnalyseDoubleDummyTricks(std::string_view valeur, std::uint8_t levees[5][6]) {
  valeur = SansBlancs(valeur);
  if (valeur.size() != 20)
    return "DoubleDummyTricks holds " + std::to_string(valeur.size()) + " characters instead of 20";
  static constexpr int sieges[4] = {1, 3, 2, 4};  // N S E W
  static constexpr int traits[5] = {5, 1, 2, 3, 4};  // NT S H D C
  // k / 5 picks the declarer and k % 5 the strain: k = 7 gives sieges[1] = 3 (South) and traits[2]
  // = 2 (hearts); 'a'..'d' give 10..13, in either case.
  for (int k = 0; k < 20; ++k) {
    const char c = Majuscule(valeur[static_cast<std::size_t>(k)]);
    int v = -1;
    if (c >= '0' && c <= '9') v = c - '0';
    if (c >= 'A' && c <= 'D') v = c - 'A' + 10;
    if (v < 0)
      return "DoubleDummyTricks character " + std::to_string(k + 1) + " '" + std::string(1, valeur[k]) +
             "' is not a trick count 0..9, a..d";
    levees[sieges[k / 5]][traits[k % 5]] = static_cast<std::uint8_t>(v);
  }
  return "";
}

std::string AnalyseOptimumResultTable(std::string_view entete, const std::vector<JetonPbn>& cellules,
                                      std::uint8_t levees[5][6]) {
  const auto colonnes = Decoupe(entete, ';');
  int colDeclarant = -1, colTrait = -1, colResultat = -1;
  for (std::size_t c = 0; c < colonnes.size(); ++c) {
    // A column's name is the text before any backslash, trimmed: "Denomination\2R" gives
    // "Denomination"; the columns may come in any order and there may be others.
    const std::string_view nom = SansBlancs(colonnes[c].substr(0, colonnes[c].find('\\')));
    if (nom == "Declarer") colDeclarant = static_cast<int>(c);
    if (nom == "Denomination") colTrait = static_cast<int>(c);
    if (nom == "Result") colResultat = static_cast<int>(c);
  }
  if (colDeclarant < 0 || colTrait < 0 || colResultat < 0)
    return "OptimumResultTable lacks one of the columns Declarer, Denomination, Result";
  // Cells are taken as consecutive rows of largeur: with three columns, 60 cells make 20 rows; a
  // count that is not a multiple is refused.
  const std::size_t largeur = colonnes.size();
  if (cellules.size() % largeur != 0)
    return "OptimumResultTable has " + std::to_string(cellules.size()) + " cells, not rows of " +
           std::to_string(largeur);
  bool vu[5][6] = {};
  int nombre = 0;
  for (std::size_t debut = 0; debut < cellules.size(); debut += largeur) {
    const JetonPbn& d = cellules[debut + static_cast<std::size_t>(colDeclarant)];
    const JetonPbn& t = cellules[debut + static_cast<std::size_t>(colTrait)];
    const JetonPbn& r = cellules[debut + static_cast<std::size_t>(colResultat)];
    const std::string ou = "OptimumResultTable line " + std::to_string(d.ligne) + ": ";
    // The declarer must be a single letter; "NS" or an empty cell gives seat 0 and an error.
    const int siege = d.texte.size() == 1 ? SiegeDeLettre(d.texte[0]) : 0;
    if (siege == 0) return ou + "declarer \"" + d.texte + "\" is not N, E, S or W";
    std::string nomTrait;
    for (char c : t.texte) nomTrait += Majuscule(c);
    int trait = 0;
    if (nomTrait == "S") trait = 1;
    if (nomTrait == "H") trait = 2;
    if (nomTrait == "D") trait = 3;
    if (nomTrait == "C") trait = 4;
    // A bare "N" is taken as no-trump, like "NT".
    if (nomTrait == "NT" || nomTrait == "N") trait = 5;
    if (trait == 0) return ou + "denomination \"" + t.texte + "\" is not S, H, D, C or NT";
    int valeur = -1;
    // The result must be one or two digits, so std::stoi cannot see a sign or letters; 0..13 is
    // checked next.
    if (!r.texte.empty() && r.texte.size() <= 2 &&
        std::all_of(r.texte.begin(), r.texte.end(), [](char c) { return c >= '0' && c <= '9'; }))
      valeur = std::stoi(r.texte);
    if (valeur < 0 || valeur > 13) return ou + "result \"" + r.texte + "\" is not a trick count 0..13";
    // A pair given twice with the same result is accepted and counted once.
    if (vu[siege][trait] && levees[siege][trait] != valeur)
      return ou + "two different results for declarer " + d.texte + " in " + t.texte;
    if (!vu[siege][trait]) ++nombre;
    vu[siege][trait] = true;
    levees[siege][trait] = static_cast<std::uint8_t>(valeur);
  }
  // Every one of the 4 declarers times 5 strains must be present.
  if (nombre != 20) return "OptimumResultTable gives " + std::to_string(nombre) + " of the 20 results";
  return "";
}

std::string NommePartie(const PartiePbn& partie) {
  if (partie.aPlanche && !SansBlancs(partie.planche).empty()) return "board " + std::string(SansBlancs(partie.planche));
  return "game " + std::to_string(partie.numero) + " (no Board tag)";
}

namespace {

// The 16 holdings, as the key that finds a deal already taken.
std::string CleMains(const tcarreword& mains) {
  std::string cle;
  for (int p = 1; p <= 4; ++p)
    for (int i = 1; i <= 4; ++i) {
      cle += static_cast<char>(mains[p][i] & 0xFF);
      cle += static_cast<char>(mains[p][i] >> 8);
    }
  return cle;
}

struct DonneImportee {
  std::int64_t ligneDonne = 0;  // of its Deal tag in the PBN file
  std::string nom;      // NommePartie of its game
  TDonneReference donne;
  bool portee = false;       // the file carries a readable table, in portant
  bool aResoudre = false;    // DDS solves it (no table, or picked for the check)
  TDonneReference portant;
};

// Writes the old bytes, block by block, then the new lines through the data library's atomic replace:
// readers see the old or the new file, with the old file's mode.
void RemplaceAtomiquement(const std::string& sortie, bool existe, const std::vector<DonneImportee>& donnes) {
  std::optional<TFichier> ancien;
  unsigned droits = 0644;
  if (existe) {
    try {
      ancien.emplace(TFichier::OuvreLecture(sortie, "cannot read"));
    } catch (const ErreurFichier& e) {
      // System errors are reworded with strerror; any other ErreurFichier is rethrown as it is.
      if (e.erreurSysteme != 0) throw std::runtime_error("cannot read " + sortie + ": " + std::strerror(e.erreurSysteme));
      throw;
    }
    struct stat etat {};
    // The old file's permission bits are kept; when stat fails, or the file is new, 0644 is used.
    if (::stat(sortie.c_str(), &etat) == 0) droits = etat.st_mode & 07777;
  }
  RemplaceFichier(
      sortie,
      [&](const Ecrivain& ecrit) {
        std::vector<char> bloc(1 << 16);
        if (ancien) {
          for (std::size_t lus; (lus = ancien->Lit(bloc.data(), bloc.size())) > 0;) ecrit(std::string_view(bloc.data(), lus));
          ancien.reset();  // closed before the rename: Windows does not replace a file that is still open
        }
        std::string lignes;
        for (const DonneImportee& d : donnes) {
          // Lines end in CRLF, and are written in chunks of about 64 KiB so a large import is not
          // held as one string.
          lignes += FormateLigneReference(d.donne) + "\r\n";
          if (lignes.size() >= (1 << 16)) {
            ecrit(lignes);
            lignes.clear();
          }
        }
        ecrit(lignes);
      },
      droits);
}

// The deals the output already holds, read line by line: false (with the message) when it cannot be added to.
bool LitSortie(const std::string& sortie, std::map<std::string, std::string>& prises, std::int64_t& existantes,
               std::string& refus) {
  std::int64_t lignes = 0;  // complete ones
  const ContenuFichier contenu = ParcourtFichierReference(sortie, [&](std::int64_t numero, std::string_view l) {
    lignes = numero;
    // Lines are still counted after the first bad one, so the cut-line message below names the
    // real last line.
    if (!refus.empty()) return;  // the first bad line is the one named, unless the file was cut
    TDonneReference d;
    const ResultatLigne r = AnalyseLigneReference(l, d);
    if (!r) {
      refus = sortie + ":" + std::to_string(numero) + ": " + DecritErreurLigne(r) + "; repair the file before adding to it";
      return;
    }
    // emplace keeps the first place of a deal, so a duplicate inside the output points at its
    // earliest line.
    prises.emplace(CleMains(d.Mains), "line " + std::to_string(numero) + " of " + sortie);
  });
  // A cut last line replaces any earlier refusal: the file cannot be added to until it ends in a
  // line end.
  if (contenu.ligneCoupee)
    refus = sortie + ":" + std::to_string(lignes + 1) + ": the last line has no line end; repair the file before adding to it";
  existantes = lignes;
  return refus.empty();
}

}  // namespace

// Messages come in this order: the PBN reader's warnings, then one refusal if any, then the
// per-game messages, then the check and write messages.
int ImportePbn(const OptionsImport& options, RapportImport& rapport) {
  auto message = [&](std::string texte) { rapport.messages.push_back(std::move(texte)); };
  std::optional<TFichier> pbn;
  try {
    pbn.emplace(TFichier::OuvreLecture(options.pbn, "cannot open"));
  } catch (const ErreurFichier& e) {
    message(e.erreurSysteme != 0 ? "cannot open " + options.pbn + ": " + std::strerror(e.erreurSysteme) : e.what());
    return 1;
  }

  // What the output already holds, read first so that each game is checked against it as it is read.
  std::map<std::string, std::string> prises;  // deal key -> where it already is
  std::int64_t existantes = 0;
  std::string refusSortie;
  // The output is examined before the PBN is read, so each game can be checked against it the
  // moment it ends.
  const bool existe = std::filesystem::exists(options.sortie);
  if (existe && !options.ajout)
    refusSortie = options.sortie + " already exists: use --append to add to it";
  else if (existe)
    LitSortie(options.sortie, prises, existantes, refusSortie);

  // The games, one at a time: only the deals to write are kept. Their messages follow the file's warnings.
  std::vector<std::string> messagesParties;
  std::vector<DonneImportee> donnes;
  std::int64_t donnesVues = 0, mauvaises = 0, doublons = 0, tablesLues = 0;
  bool desaccord = false;
  const RecoitPartie traite = [&](PartiePbn&& partie) {
    // When the output is refused, the PBN is still read through so its warnings are reported, but
    // no game is processed.
    if (!refusSortie.empty()) return;
    auto message = [&](std::string texte) { messagesParties.push_back(std::move(texte)); };
    const std::string ou = options.pbn + ":" + std::to_string(partie.aDonne ? partie.ligneDonne : partie.ligne) + ": " +
                           NommePartie(partie) + ": ";
    // A game with neither Deal nor Board (a header-only block, say) is ignored silently; one with
    // a Board but no Deal counts as bad.
    if (!partie.aDonne) {
      if (partie.aPlanche) {
        ++mauvaises;
        message(ou + "no Deal tag; skipped");
      }
      return;
    }
    ++donnesVues;
    DonneImportee d;
    d.ligneDonne = partie.ligneDonne;
    d.nom = NommePartie(partie);
    const std::string erreur = AnalyseDealPbn(partie.donne, d.donne.Mains);
    if (!erreur.empty()) {
      ++mauvaises;
      message(ou + erreur + "; skipped");
      return;
    }
    // Taking the key now also catches a deal repeated later in this same PBN file, named as "board
    // X of file".
    const auto [place, nouvelle] = prises.emplace(CleMains(d.donne.Mains), d.nom + " of " + options.pbn);
    if (!nouvelle) {
      ++doublons;
      message(ou + "the same deal as " + place->second + "; skipped");
      return;
    }
    // The carried tables, when readable; two that disagree make the file's tables doubtful.
    std::uint8_t ddt[5][6] = {}, ort[5][6] = {};
    bool aDdt = false, aOrt = false;
    // An empty DoubleDummyTricks tag counts as no table, with no message.
    if (partie.aDdt && !SansBlancs(partie.ddt).empty()) {
      const std::string e = AnalyseDoubleDummyTricks(partie.ddt, ddt);
      if (e.empty())
        aDdt = true;
      else
        message(options.pbn + ":" + std::to_string(partie.ligneDdt) + ": " + d.nom + ": " + e + "; ignored");
    }
    if (partie.aOrt) {
      const std::string e = AnalyseOptimumResultTable(partie.enteteOrt, partie.cellulesOrt, ort);
      if (e.empty())
        aOrt = true;
      else
        message(options.pbn + ":" + std::to_string(partie.ligneOrt) + ": " + d.nom + ": " + e + "; ignored");
    }
    if (aDdt && aOrt && !DecritDifferences(ddt, ort).empty()) {
      message(ou + "DoubleDummyTricks and OptimumResultTable disagree (" +
              DecritDifferences(ddt, ort, "DoubleDummyTricks", "OptimumResultTable") + ")");
      desaccord = true;
    }
    if (aDdt || aOrt) {
      d.portee = true;
      // When both tags are readable, DoubleDummyTricks is the one kept; a disagreement was already
      // flagged above.
      std::memcpy(d.portant.Levees, aDdt ? ddt : ort, sizeof ddt);
      ++tablesLues;
    } else {
      d.aResoudre = true;
    }
    donnes.push_back(std::move(d));
  };
  LecturePbn lecture;
  std::string refusPbn;
  try {
    TLecteurLignes lecteur(*pbn);
    for (std::string_view l; LigneDuFlux(lecteur, l);) LitLignePbn(lecture, l, traite);
    TermineLecturePbn(lecture, traite);
  } catch (const ErreurFichier& e) {
    refusPbn = std::string(e.what()) + "; nothing imported";
  }
  for (const ProblemeFichier& a : lecture.avertissements)
    message(options.pbn + ":" + std::to_string(a.ligne) + ": " + a.message);
  if (!refusPbn.empty()) {
    message(refusPbn);
    return 1;
  }
  if (!refusSortie.empty()) {
    message(refusSortie);
    return 1;
  }
  for (std::string& m : messagesParties) message(std::move(m));
  rapport.parties = lecture.parties;
  rapport.donnes = donnesVues;
  rapport.mauvaises = mauvaises;
  rapport.doublons = doublons;
  rapport.portees = tablesLues;
  rapport.desaccord = desaccord;

  // No game with a Deal tag means nothing to import; games whose deals were all duplicates do not
  // reach here.
  if (rapport.donnes == 0) {
    message("no deal found in " + options.pbn);
    return 1;
  }

  // By default DDS solves every deal and each carried table is compared with it. Trusted tables: one in
  // ten, at least five, chosen by the sample seed, must all agree.
  std::vector<std::size_t> portees;
  for (std::size_t j = 0; j < donnes.size(); ++j)
    if (donnes[j].portee) portees.push_back(j);
  std::size_t aControler = portees.size();
  if (options.confiance) {
    if (rapport.desaccord) {
      message(options.pbn + ": its two tags disagree: the whole file is refused with --trust-tables; nothing written");
      return 1;
    }
    // One in ten rounded up, at least five, never more than there are: 3 tables give 3, 37 give 5,
    // 120 give 12.
    aControler = std::min(portees.size(), std::max<std::size_t>(5, (portees.size() + 9) / 10));
    Xoshiro256 hasard = GenerateurDonne(options.graineEchantillon, 0);
    // A partial Fisher-Yates shuffle: after step j, the first j + 1 entries of portees are a
    // random sample without repeats, fixed by the sample seed.
    for (std::size_t j = 0; j < aControler; ++j) {
      const std::size_t choisi = j + static_cast<std::size_t>(hasard.Borne(portees.size() - j));
      std::swap(portees[j], portees[choisi]);
    }
  }
  // Without --trust-tables, aControler is every carried table, so each one is solved and compared;
  // deals with no table were marked already.
  for (std::size_t j = 0; j < aControler; ++j) donnes[portees[j]].aResoudre = true;
  rapport.controlees = static_cast<std::int64_t>(aControler);

  // places maps each solved deal in lot back to its index in donnes.
  std::vector<TDonneReference> lot;
  std::vector<std::size_t> places;
  for (std::size_t j = 0; j < donnes.size(); ++j)
    if (donnes[j].aResoudre) {
      lot.push_back(donnes[j].donne);
      places.push_back(j);
    }
  try {
    ResoutDonnes(lot);
  } catch (const std::exception& e) {
    message(std::string(e.what()) + "; nothing written");
    return 1;
  }
  for (std::size_t k = 0; k < lot.size(); ++k)
    std::memcpy(donnes[places[k]].donne.Levees, lot[k].Levees, sizeof lot[k].Levees);
  rapport.resolues = static_cast<std::int64_t>(lot.size());
  // Only the controlled tables were solved, so only they can be compared; portant holds the
  // carried values, donne.Levees DDS's.
  for (std::size_t j = 0; j < aControler; ++j) {
    const DonneImportee& d = donnes[portees[j]];
    const std::string ecarts = DecritDifferences(d.portant.Levees, d.donne.Levees);
    if (ecarts.empty()) continue;
    rapport.desaccord = true;
    ++rapport.desaccords;
    message(options.pbn + ":" + std::to_string(d.ligneDonne) + ": " + d.nom + ": the carried table disagrees with DDS (" +
            ecarts + ")");
  }
  if (options.confiance) {
    if (rapport.desaccords > 0) {
      message(options.pbn + ": a carried table disagrees with DDS: the whole file is refused with --trust-tables; "
              "nothing written (without it, DDS solves every deal)");
      return 1;
    }
    // The sample passed, so each deal left unsolved takes its carried table as its result.
    for (DonneImportee& d : donnes)
      if (!d.aResoudre) std::memcpy(d.donne.Levees, d.portant.Levees, sizeof d.portant.Levees);
  } else if (rapport.desaccord) {
    message(options.pbn + ": its double-dummy tables are not all right: DDS's results are used for every deal");
  }

  // donnes can be empty when every deal was a duplicate or bad; then neither file is touched.
  if (!donnes.empty()) {
    try {
      RemplaceAtomiquement(options.sortie, existe, donnes);
    } catch (const std::exception& e) {
      message(std::string(e.what()) + "; " + options.sortie + " is unchanged");
      return 1;
    }
    rapport.ecrites = static_cast<std::int64_t>(donnes.size());
    rapport.premiereLigne = existantes + 1;
    try {
      // Trusted tables anywhere in the file make the whole file's tables trusted ones.
      std::string tables = options.confiance ? "trusted (a sample checked with DDS, sample seed " +
                                                   std::to_string(options.graineEchantillon) + ")"
                                             : "dds";
      if (existe) {
        std::optional<Manifeste> avant;
        try {
          // A missing or unreadable manifest is treated as none.
          avant = LitManifeste(options.sortie);
        } catch (const std::exception&) {
        }
        const std::string* anciennes = avant ? avant->Cherche("tables") : nullptr;
        // A new trusted import writes its own description, replacing an older trusted one.
        if (anciennes && anciennes->rfind("trusted", 0) == 0 && tables == "dds") tables = *anciennes;
      }
      Manifeste m = NouveauManifeste("imported");
      m.Pose("source", options.pbn);
      m.Pose("tables", tables);
      EcritManifeste(options.sortie, std::move(m));
    } catch (const std::exception& e) {
      message(std::string(e.what()) + "; the deals were added, their manifest is not written");
      return 1;
    }
  }
  // Skipped bad deals give 1 even when other deals were written; duplicates alone still give 0.
  return rapport.mauvaises > 0 ? 1 : 0;
}

}  // namespace korvalo
