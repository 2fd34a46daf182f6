#pragma once
// A file that grows by whole blocks (the reference deals being generated):
// each block is written whole and made durable before the next, so a kill
// leaves whole blocks and a power cut at most one partial last line.

#include <string>
#include <string_view>

namespace korvalo {

class TFichierAjout {
 public:
  // Opens chemin for appending, creating it when missing. Throws ErreurFichier.
  static TFichierAjout Ouvre(const std::string& chemin);
  TFichierAjout(TFichierAjout&& autre) noexcept;
  TFichierAjout& operator=(TFichierAjout&&) = delete;
  TFichierAjout(const TFichierAjout&) = delete;
  ~TFichierAjout();

  // Appends texte and flushes it to the disk. Throws ErreurFichier.
  void AjouteDurablement(std::string_view texte);

 private:
  TFichierAjout(int fd, std::string chemin) : fd_(fd), chemin_(std::move(chemin)) {}
  int fd_;
  std::string chemin_;
};

}  // namespace korvalo
