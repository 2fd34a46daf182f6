#pragma once
// Count files (NAME.compte): a count beside the six systems, written by a
// player or shipped in data/comptes/. UTF-8 `key = value` lines; blank lines
// and lines starting with '#' are ignored. Keys: nom, name (its names, at
// most 24 characters), source, sorte (parametrique or ltc), honneurs (M, Z,
// or the points of A K Q J T) and case.1 .. case.25 (slot values). Numbers
// use '.' and at most two decimals; honour points lie in 0..10, slot values
// in -10..10.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Bilingue.h"
#include "Compte.h"
#include "Fichier.h"

namespace korvalo {

inline constexpr const char* EXTENSION_COMPTE = ".compte";
inline constexpr const char* NOM_DOSSIER_COMPTES = "Comptes";
inline constexpr std::uint64_t TAILLE_MAX_COMPTE = 64 * 1024;
inline constexpr std::size_t LONGUEUR_MAX_CLE_COMPTE = 24;  // the stem
inline constexpr std::size_t LONGUEUR_MAX_NOM_COMPTE = 24;  // nom and name, in characters

struct TCompte {
  std::string Cle;     // the file's stem: its key in every output
  std::string Nom, Name, Source;
  std::string Chemin;  // the file read
  bool Livre = false;     // shipped with the program
  bool Remplace = false;  // the user's, in place of the shipped count of the same stem
  TRegleCompte Regle;
};

// Why a count file is refused.
enum class RefusCompte {
  Illisible,        // cannot be read (Trouve holds the system's reason), or a line the line reader refuses
  TropGrand,        // over 64 KiB
  NomFichier,       // the stem is not lower-case letters, digits and '-', at most 24
  SansEgal,         // a line that is not `key = value`
  CleInconnue,
  CleRepetee,       // Detail: the line of the first one
  CleSansObjet,     // honneurs or case.k in an ltc count
  CleManquante,     // Detail: the key
  NombreInvalide,   // not a number with '.' and at most two decimals
  HorsLimites,      // Detail: the range
  SorteInconnue,
  HonneursInvalides,  // not M, Z or five numbers
  NomTropLong,
  NomVide,
  NomPris,          // Detail: who has it
};

struct TRefusCompte {
  std::string Chemin;
  long Ligne = 0;  // 1-based; 0 when the fault is the whole file's
  RefusCompte Raison = RefusCompte::Illisible;
  std::string Trouve;  // the text at fault (shortened)
  std::string Detail;
  std::optional<ErreurFichier> Fichier;  // Illisible: what the file layer said
};

// Reads one count file. True and `compte` filled, or false and `refus` filled.
bool LitCompte(const std::string& chemin, TCompte& compte, TRefusCompte& refus);

// The counts found: the shipped ones (in the order of the shipped table, then
// any other by stem), then the user's by stem; a user count with the stem of
// a shipped one takes its place (Remplace). A count whose nom or name is a
// system's or an earlier count's is refused.
struct TBibliothequeComptes {
  std::vector<TCompte> Comptes;
  std::vector<TRefusCompte> Refus;
};
// dossierLivre: data/comptes of the program (empty: none); dossierUtilisateur:
// the data folder's Comptes/ (empty or missing: none).
TBibliothequeComptes LitBibliothequeComptes(const std::string& dossierLivre, const std::string& dossierUtilisateur);

// Who already has a count name (case ignored): a system's name, or the stem
// of a count of the library; empty when it is free.
std::string ProprietaireNomCompte(const std::string& nom, const TBibliothequeComptes& bibliotheque);

// The shipped counts' stems, in the order of their table.
std::span<const std::string_view> ClesComptesLivres();

// The refusal in `langue`: file, line and reason.
std::string MessageRefusCompte(const TRefusCompte& refus, Idiome langue);

// The lines of a count file for a record (numbers with two decimals at most),
// and writing it atomically (never over an existing file unless remplace).
std::vector<std::string> LignesCompte(const TCompte& compte);
void EcritCompte(const std::string& chemin, const TCompte& compte);
// The same, never over an existing file: false (nothing written) when one is there.
bool CreeCompte(const std::string& chemin, const TCompte& compte);

// Whether a stem is a valid count key.
bool CleCompteValide(const std::string& cle);

// A value in hundredths written with '.' and the fewest decimals (at most two): 150 -> "1.5".
std::string EcritCentiemes(int centiemes);

}  // namespace korvalo
