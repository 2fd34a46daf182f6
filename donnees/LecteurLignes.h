#pragma once
// A file read line after line, by blocks: memory stays one block and one
// line whatever the file's size, and a file that never ends a line is refused
// at that line instead of being read whole.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "Fichier.h"

namespace korvalo {

class Sha256;

// The longest line the streaming readers take, far above any real line of a
// deals or PBN file.
inline constexpr std::size_t LONGUEUR_MAX_LIGNE_FLUX = 1 << 20;

struct TLecteurLignes {
  explicit TLecteurLignes(TFichier& f) : fichier(f) {}
  TFichier& fichier;
  std::size_t longueurMax = LONGUEUR_MAX_LIGNE_FLUX;  // bytes before the line feed
  Sha256* empreinte = nullptr;  // fed with every byte read, when set
  bool sauteMarque = false;     // skip a UTF-8 mark at the start (still hashed)
  long numero = 0;              // of the last line given, from 1
  // What is read and not yet given.
  std::vector<char> bloc = std::vector<char>(1 << 20);
  std::size_t debut = 0, fin = 0;
  bool finFichier = false;
  std::string ligne;  // a line across two blocks
};

// The next line of the file into `ligne`, its line feed included when it has
// one (so that LigneSuivante reads it as in the whole text); valid until the
// next call. False at the end of the file. Throws ErreurFichier naming the
// file and line when a line runs over longueurMax bytes (nothing after it is
// read), or when the file cannot be read.
bool LigneDuFlux(TLecteurLignes& lecteur, std::string_view& ligne);

}  // namespace korvalo
