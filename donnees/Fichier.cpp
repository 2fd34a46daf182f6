/*
 * Implements the POSIX side of file access in the data folder: read and append handles that refuse
 * anything but a regular file, atomic replacement, create-only saves, setting a file aside, the
 * folder lock and path checks. A save runs CibleEcriture (which resolves a link to its target),
 * then EcritTemporaire (a uniquely named file beside the target, filled through the caller's
 * callback, fsynced and closed), then a rename over the target, then an fsync of the folder.
 * CreeFichier publishes the same kind of temporary file with link, so it never replaces a file.
 * Every failure throws ErreurFichier carrying the path, a reason and errno.
 */
#include "Fichier.h"

#include "FichierInterne.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;

namespace korvalo {

namespace fichier {

// The folder holding chemin, for the fsync that makes a rename durable.
std::string Dossier(const std::string& chemin) {
  // Examples: "a/b.txt" gives "a", "b.txt" gives ".", and "/b.txt" gives "/".
  const auto pos = chemin.find_last_of('/');
  if (pos == std::string::npos) return ".";
  if (pos == 0) return "/";
  return chemin.substr(0, pos);
}

std::string Nom(const std::string& chemin) {
  const auto pos = chemin.find_last_of('/');
  return pos == std::string::npos ? chemin : chemin.substr(pos + 1);
}

// Signal 0 only checks the pid. Only ESRCH counts as gone, so another user's process (EPERM)
// counts as alive and its files are kept.
bool ProcessusVivant(long pid) { return !(::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH); }

}  // namespace fichier

using fichier::Dossier;
using fichier::Echec;
using fichier::EchecEcriture;

namespace {

bool Existe(const std::string& chemin) {
  struct stat s;
  return ::lstat(chemin.c_str(), &s) == 0;
}

void SynchroniseDossier(const std::string& chemin) {
  // A folder that cannot be synced is no failure of the save.
  const int dossier = ::open(Dossier(chemin).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dossier >= 0) {
    ::fsync(dossier);
    ::close(dossier);
  }
}

const char* Sorte(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISSOCK(mode)) return "a socket";
  return "a special file";
}

// Writes into a fresh temporary file next to cible and returns its name;
// on failure nothing is left.
std::string EcritTemporaire(const std::string& chemin, const std::string& cible,
                            const std::function<void(const Ecrivain&)>& ecrit, unsigned droits) {
  // The name is <target>.<pid>.XXXXXX<suffix>. mkostemps fills the six X while leaving the suffix
  // alone, since it is told the suffix's length, and it creates the file exclusively.
  std::string temporaire = cible + "." + std::to_string(::getpid()) + ".XXXXXX" + SUFFIXE_TEMPORAIRE;
  const int fd = ::mkostemps(temporaire.data(), static_cast<int>(std::strlen(SUFFIXE_TEMPORAIRE)), O_CLOEXEC);
  if (fd < 0) EchecEcriture(chemin, "cannot create " + temporaire, errno);

  bool ouvert = true;
  // Closes the file at most once, removes it and throws; EchecEcriture never returns.
  auto abandonne = [&](const std::string& quoi, int err) {
    if (ouvert) ::close(fd);
    ouvert = false;
    ::unlink(temporaire.c_str());
    EchecEcriture(chemin, quoi, err);
  };
  if (::fchmod(fd, static_cast<mode_t>(droits)) != 0) abandonne("cannot create " + temporaire, errno);
  try {
    ecrit([&](std::string_view morceau) {
      if (!EcritTout(fd, morceau.data(), morceau.size())) abandonne("cannot write " + temporaire, errno);
    });
  } catch (...) {
    if (ouvert) {
      ::close(fd);
      ::unlink(temporaire.c_str());
    }
    throw;
  }
  // The content reaches the disk before any rename, so a crash cannot leave the target with part
  // of the new content.
  if (::fsync(fd) != 0) abandonne("cannot flush " + temporaire, errno);
  if (::close(fd) != 0) {
    const int err = errno;
    ::unlink(temporaire.c_str());
    EchecEcriture(chemin, "cannot close " + temporaire, err);
  }
  return temporaire;
}

}  // namespace

// ---------------------------------------------------------------- TFichier

TFichier TFichier::OuvreLecture(const std::string& chemin, const std::string& quoi) {
  // O_NONBLOCK: opening a FIFO must not wait for a writer; it is refused below.
  const int fd = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  // errno is saved first because EtatDe makes system calls that may change it.
  if (fd < 0) {
    const int err = errno;
    // A dangling link fails with ENOENT just like a missing file; EtatDe tells the two apart so
    // that the message says which.
    if (err == ENOENT && EtatDe(chemin) == EtatChemin::LienCasse)
      throw ErreurFichier(ErreurFichier::Genre::Ouverture, chemin, 0, "",
                          quoi + ": a symbolic link to a missing file", DefautLigne::Aucun, err);
    Echec(ErreurFichier::Genre::Ouverture, chemin, quoi, err);
  }
  // From here on the object owns the descriptor, so every throw below closes it through the
  // destructor.
  TFichier f(fd, chemin);
  struct stat s;
  if (::fstat(fd, &s) != 0) Echec(ErreurFichier::Genre::Ouverture, chemin, quoi, errno);
  if (!S_ISREG(s.st_mode))
    throw ErreurFichier(ErreurFichier::Genre::Ouverture, chemin, 0, "",
                        quoi + ": not a regular file but " + Sorte(s.st_mode));
  const int drapeaux = ::fcntl(fd, F_GETFL);
  // Once the file is known to be regular, blocking reads are restored.
  if (drapeaux != -1) ::fcntl(fd, F_SETFL, drapeaux & ~O_NONBLOCK);
  return f;
}

TFichier TFichier::OuvreAjout(const std::string& chemin) {
  // O_NONBLOCK serves the same purpose as in OuvreLecture: a FIFO in the file's place is refused
  // instead of holding up the open.
  const int fd = ::open(chemin.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0644);
  if (fd < 0) EchecEcriture(chemin, "cannot open for appending", errno);
  TFichier f(fd, chemin);
  struct stat s;
  if (::fstat(fd, &s) != 0) EchecEcriture(chemin, "cannot open for appending", errno);
  if (!S_ISREG(s.st_mode))
    throw ErreurFichier(ErreurFichier::Genre::Ecriture, chemin, 0, "",
                        std::string("cannot open for appending: not a regular file but ") + Sorte(s.st_mode));
  const int drapeaux = ::fcntl(fd, F_GETFL);
  if (drapeaux != -1) ::fcntl(fd, F_SETFL, drapeaux & ~O_NONBLOCK);
  return f;
}

void TFichier::Ecrit(std::string_view texte) {
  if (!EcritTout(fd_, texte.data(), texte.size())) EchecEcriture(chemin_, "cannot write", errno);
}

void TFichier::Synchronise() {
  if (::fsync(fd_) != 0) EchecEcriture(chemin_, "cannot flush", errno);
}

TFichier::TFichier(TFichier&& autre) noexcept : fd_(autre.fd_), chemin_(std::move(autre.chemin_)) { autre.fd_ = -1; }

TFichier::~TFichier() {
  if (fd_ >= 0) ::close(fd_);
}

std::uint64_t TFichier::Taille() const {
  struct stat s;
  if (::fstat(fd_, &s) != 0) Echec(ErreurFichier::Genre::Ouverture, chemin_, "cannot read the file", errno);
  return static_cast<std::uint64_t>(s.st_size);
}

std::size_t TFichier::Lit(char* tampon, std::size_t taille) {
  for (;;) {
    const ssize_t n = ::read(fd_, tampon, taille);
    // Returns 0 at end of file; a read interrupted by a signal is retried, and any other error
    // throws.
    if (n >= 0) return static_cast<std::size_t>(n);
    if (errno != EINTR) Echec(ErreurFichier::Genre::Ouverture, chemin_, "cannot read the file", errno);
  }
}

// ---------------------------------------------------------------- writing

bool EcritTout(int fd, const char* data, std::size_t taille) {
  // Short writes advance the pointer and write the rest; EINTR retries; any other error returns
  // false and leaves errno for the caller.
  while (taille > 0) {
    const ssize_t n = ::write(fd, data, taille);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    taille -= static_cast<std::size_t>(n);
  }
  return true;
}

std::string CibleEcriture(const std::string& chemin) {
  struct stat s;
  if (::lstat(chemin.c_str(), &s) != 0) return chemin;
  if (!S_ISLNK(s.st_mode) && !S_ISREG(s.st_mode))
    throw ErreurFichier(ErreurFichier::Genre::Ecriture, chemin, 0, "",
                        std::string("not a regular file but ") + Sorte(s.st_mode) + ": not written over");
  if (!S_ISLNK(s.st_mode)) return chemin;
  std::error_code ec;
  // canonical follows every link in the chain and fails when the final target is missing.
  const fs::path cible = fs::canonical(chemin, ec);
  if (ec)
    throw ErreurFichier(ErreurFichier::Genre::Ecriture, chemin, 0, "",
                        "a symbolic link to a missing file (" + ec.message() + "): not written over", DefautLigne::Aucun,
                        ec.value());
  if (::stat(cible.c_str(), &s) == 0 && !S_ISREG(s.st_mode))
    throw ErreurFichier(ErreurFichier::Genre::Ecriture, chemin, 0, "",
                        "a symbolic link to " + std::string(Sorte(s.st_mode)) + ": not written over");
  // Returning the resolved path makes the rename replace the target file, so the link itself stays
  // a link.
  return cible.string();
}

void RemplaceFichier(const std::string& chemin, const std::function<void(const Ecrivain&)>& ecrit, unsigned droits) {
  const std::string cible = CibleEcriture(chemin);
  // The temporary file sits in the target's folder, so the rename stays within one file system and
  // replaces the target in a single step.
  const std::string temporaire = EcritTemporaire(chemin, cible, ecrit, droits);
  if (::rename(temporaire.c_str(), cible.c_str()) != 0) {
    const int err = errno;
    ::unlink(temporaire.c_str());
    EchecEcriture(chemin, "cannot rename " + temporaire + " over it", err);
  }
  SynchroniseDossier(cible);
}

bool CreeFichier(const std::string& chemin, const std::function<void(const Ecrivain&)>& ecrit) {
  const std::string temporaire = EcritTemporaire(chemin, chemin, ecrit, 0644);
  // link() never replaces an existing file: one made meanwhile by another process wins.
  const int resultat = ::link(temporaire.c_str(), chemin.c_str());
  // errno is read before the unlink. The temporary name goes in every case; after a successful
  // link the content lives on under chemin.
  const int err = errno;
  ::unlink(temporaire.c_str());
  if (resultat != 0) {
    // Another writer's file is already there: nothing was written, and the caller learns this from
    // false.
    if (err == EEXIST) return false;
    EchecEcriture(chemin, "cannot rename " + temporaire, err);
  }
  SynchroniseDossier(chemin);
  return true;
}

std::string MetDeCoteFichierIllisible(const std::string& chemin) {
  if (!Existe(chemin))
    throw ErreurFichier(ErreurFichier::Genre::Ecriture, chemin, 0, "", "cannot rename it aside: no such file");
  // Tries ".illisible", then ".illisible.2", up to ".illisible.1000"; n = 1 adds no number.
  for (int n = 1; n <= 1000; ++n) {
    std::string cible = chemin + ".illisible";
    if (n > 1) {
      cible += '.';
      cible += std::to_string(n);
    }
    // link() refuses an existing target, so an earlier copy is never overwritten.
    if (::link(chemin.c_str(), cible.c_str()) == 0) {
      // If the old name cannot be removed, the new link is dropped so that the file keeps only one
      // name.
      if (::unlink(chemin.c_str()) != 0) {
        const int err = errno;
        ::unlink(cible.c_str());
        EchecEcriture(chemin, "cannot rename it aside to " + cible, err);
      }
      return cible;
    }
    if (errno == EEXIST) continue;
    // Folders without hard links: check, then rename.
    if (Existe(cible)) continue;
    if (::rename(chemin.c_str(), cible.c_str()) == 0) return cible;
    EchecEcriture(chemin, "cannot rename it aside to " + cible, errno);
  }
  throw ErreurFichier(ErreurFichier::Genre::Ecriture, chemin, 0, "",
                      "cannot rename it aside: 1000 earlier copies are in the way");
}

// ---------------------------------------------------------------- folder

TVerrouDossier::TVerrouDossier(const std::string& dossier) {
  fd_ = ::open(dossier.empty() ? "." : dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd_ < 0) EchecEcriture(dossier, "cannot lock the folder", errno);
  // flock waits until every other holder has released the lock, and a signal interruption retries.
  // On any other error the descriptor is closed here, because the destructor does not run when the
  // constructor throws.
  while (::flock(fd_, LOCK_EX) != 0) {
    if (errno == EINTR) continue;
    const int err = errno;
    ::close(fd_);
    EchecEcriture(dossier, "cannot lock the folder", err);
  }
}

TVerrouDossier::~TVerrouDossier() { ::close(fd_); }  // closing releases the lock

EtatChemin EtatDe(const std::string& chemin) {
  struct stat s;
  if (::lstat(chemin.c_str(), &s) != 0) return EtatChemin::Absent;
  // For a link, stat overwrites s with the target's status, so a link to a regular file counts as
  // Ordinaire.
  if (S_ISLNK(s.st_mode) && ::stat(chemin.c_str(), &s) != 0) return EtatChemin::LienCasse;
  return S_ISREG(s.st_mode) ? EtatChemin::Ordinaire : EtatChemin::PasOrdinaire;
}

}  // namespace korvalo
