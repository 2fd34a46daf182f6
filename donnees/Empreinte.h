#pragma once
// What pins a deals file: the SHA-256 of its bytes (OpenSSL on Linux, the
// system's CNG on Windows) and its line count, as its manifest records them
// and every reader checks them.

#include <cstddef>
#include <string>

namespace korvalo {

// SHA-256 (OpenSSL or CNG), fed piece by piece.
class Sha256 {
 public:
  Sha256();
  ~Sha256();
  Sha256(const Sha256&) = delete;
  Sha256& operator=(const Sha256&) = delete;
  void Ajoute(const char* octets, std::size_t taille);
  std::string Hex();  // lowercase; ends the computation

 private:
  void* contexte_;
};

// The line count (line feeds, plus a last line without one) and the SHA-256
// (lowercase hex) of a file's bytes.
struct EmpreinteFichier {
  long lignes = 0;
  std::string sha256;
};

// Counts lines as EmpreinteFichier does, block after block.
struct TCompteLignes {
  long fins = 0;        // line feeds seen
  bool ouverte = false; // bytes after the last line feed
  void Ajoute(const char* octets, std::size_t taille);
  long Lignes() const { return fins + (ouverte ? 1 : 0); }
};

// Reads the file once, in blocks, through the data library's handle (a FIFO
// or a device is refused). Throws std::runtime_error naming the file.
EmpreinteFichier EmpreinteDe(const std::string& chemin);
EmpreinteFichier EmpreinteDeTexte(const std::string& octets);

}  // namespace korvalo
