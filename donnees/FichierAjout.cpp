#include "FichierAjout.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "Fichier.h"

namespace korvalo {

namespace {
[[noreturn]] void Echec(const std::string& chemin, const std::string& quoi, int err) {
  throw ErreurFichier(ErreurFichier::Genre::Ecriture, chemin, 0, "", quoi + ": " + std::strerror(err),
                      DefautLigne::Aucun, err);
}
}  // namespace

TFichierAjout TFichierAjout::Ouvre(const std::string& chemin) {
  const int fd = ::open(chemin.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) Echec(chemin, "cannot open for writing", errno);
  return TFichierAjout(fd, chemin);
}

TFichierAjout::TFichierAjout(TFichierAjout&& autre) noexcept : fd_(autre.fd_), chemin_(std::move(autre.chemin_)) {
  autre.fd_ = -1;
}

TFichierAjout::~TFichierAjout() {
  if (fd_ >= 0) ::close(fd_);
}

void TFichierAjout::AjouteDurablement(std::string_view texte) {
  if (!EcritTout(fd_, texte.data(), texte.size())) Echec(chemin_, "cannot write", errno);
  if (::fsync(fd_) != 0) Echec(chemin_, "cannot flush", errno);
}

}  // namespace korvalo
