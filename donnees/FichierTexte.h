#pragma once
// Text files of the data folder: the one line reader, numbers in either
// decimal separator, errors that name file, line and text.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Fichier.h"

namespace korvalo {

// The decimal separator of the user's regional settings (LC_NUMERIC / LANG).
char SeparateurDecimalUtilisateur();

// Replaces chemin by the given lines, each ended by CR LF, through
// RemplaceFichier (a fresh temporary file, fsync, rename). On failure the old
// file is intact and the temporary file removed.
void EcritFichierAtomique(const std::string& chemin, const std::vector<std::string>& lignes);

inline constexpr std::size_t LONGUEUR_MAX_LIGNE = 4096;

// One line of a text in memory: its text without the line end, the start of
// the next line, and what is wrong with it. A line with a fault holds the text
// up to the fault. The one line rule of every data file: lines end with CR LF
// or LF; a NUL byte, a CR not followed by LF and a line over 4096 characters
// are faults, the first of them in the line counting.
struct TLigne {
  std::string_view texte;
  const char* suite;
  DefautLigne defaut;
  bool sansFin;  // the last line, without a line end
};
TLigne LigneSuivante(const char* debut, const char* fin);

// Reads a data file as lines (CR LF or LF; a UTF-8 BOM at the start and a
// missing final line end are accepted; NUL bytes, lines over 4096 characters
// and CR-only line ends are refused). Refuses anything but a regular file and
// a file over `limite` bytes. Throws ErreurFichier.
struct TLignesLues {
  std::vector<std::string> lignes;
  bool derniereSansFin = false;  // the last line has no line end: the file may have been cut
};
TLignesLues LitLignesFichier(const std::string& chemin, std::uint64_t limite);
std::vector<std::string> LitLignes(const std::string& chemin, std::uint64_t limite = TAILLE_MAX_VALEURS);


// Parses a decimal number written with "." or "," ; false when the whole text
// is not one finite number of magnitude <= limite.
bool LitReel(const std::string& texte, double limite, double& valeur);

// Reads line index (0-based) of a file's lines as such a number; throws
// ErreurFichier naming chemin and line index + 1: FinPrematuree past the last
// line, NombreInvalide for a text that is no number, HorsLimites for nan, inf,
// a magnitude above limite or one too small for a double.
double LitReelDeLigne(const std::vector<std::string>& lignes, std::size_t index, const std::string& chemin,
                      double limite);

// A line shortened for an error message (40 characters, control bytes as '?').
std::string ExtraitLigne(const std::string& ligne);

// Writes a float in plain decimal notation (never an exponent), with the
// fewest digits that read back to the same float, and the given separator;
// -0 is written "0". Throws std::invalid_argument for nan and infinities,
// which no reader would take back.
std::string EcritReel(float x, char separateur);

}  // namespace korvalo
