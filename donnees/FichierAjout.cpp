/*
 * Implements the append-only file that grows block by block, with the open, close and flush calls
 * chosen per system. AjouteDurablement writes the whole text and then flushes it before returning,
 * so each block is on disk before the next call.
 */
#include "FichierAjout.h"

#ifdef _WIN32
#include "SystemeWindows.h"
#else
#include <fcntl.h>
#include <unistd.h>
#endif

#include <cerrno>
#include <cstring>

#include "Fichier.h"

namespace korvalo {

namespace {
// Builds an Ecriture error from the system reason and the given errno.
[[noreturn]] void Echec(const std::string& chemin, const std::string& quoi, int err) {
  throw ErreurFichier(ErreurFichier::Genre::Ecriture, chemin, 0, "", quoi + ": " + std::strerror(err),
                      DefautLigne::Aucun, err);
}
}  // namespace

#ifdef _WIN32
// ---------------------------------------------------------------- Windows
namespace {
int OuvreSysteme(const std::string& chemin) { return windows::OuvreAjout(chemin); }
int Ferme(int fd) { return _close(fd); }
int Synchronise(int fd) { return windows::Synchronise(fd) ? 0 : -1; }
}  // namespace
#else
// ---------------------------------------------------------------- POSIX
namespace {
int OuvreSysteme(const std::string& chemin) { return ::open(chemin.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644); }
int Ferme(int fd) { return ::close(fd); }
int Synchronise(int fd) { return ::fsync(fd); }
}  // namespace
#endif

TFichierAjout TFichierAjout::Ouvre(const std::string& chemin) {
  const int fd = OuvreSysteme(chemin);
  if (fd < 0) Echec(chemin, "cannot open for writing", errno);
  return TFichierAjout(fd, chemin);
}

// The source is left with -1 so that only one object closes the descriptor.
TFichierAjout::TFichierAjout(TFichierAjout&& autre) noexcept : fd_(autre.fd_), chemin_(std::move(autre.chemin_)) {
  autre.fd_ = -1;
}

TFichierAjout::~TFichierAjout() {
  if (fd_ >= 0) Ferme(fd_);
}

void TFichierAjout::AjouteDurablement(std::string_view texte) {
  if (!EcritTout(fd_, texte.data(), texte.size())) Echec(chemin_, "cannot write", errno);
  // Runs only once the whole text is written; errno is read right after the call that failed.
  if (Synchronise(fd_) != 0) Echec(chemin_, "cannot flush", errno);
}

}  // namespace korvalo
