// Fichier.h on Windows (Fichier.cpp is the POSIX one): the same behaviour with
// the system's wide calls. A save writes a fresh temporary file, flushes it,
// and moves it over the old one with MoveFileExW (replace, write-through); the
// folder lock is LockFileEx on a lock file inside the folder. Descriptors are
// the C runtime's, on handles shared for delete, so that a file open for
// reading can still be replaced as on Linux.
#include "Fichier.h"

#include "FichierInterne.h"
#include "SystemeWindows.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>

#include "Chemins.h"

namespace fs = std::filesystem;

namespace korvalo {

using windows::DerniereErreur;
using windows::Large;

namespace fichier {

// Both '/' and '\' count as separators.
std::size_t DernierSeparateur(const std::string& chemin) { return chemin.find_last_of("/\\"); }

std::string Dossier(const std::string& chemin) {
  const auto pos = DernierSeparateur(chemin);
  if (pos == std::string::npos) return ".";
  // A root keeps its separator: "/x" gives "/" and "C:\x" gives "C:\". Other paths drop the
  // trailing separator, and a bare name gives ".".
  if (pos == 0 || (pos == 2 && chemin[1] == ':')) return chemin.substr(0, pos + 1);
  return chemin.substr(0, pos);
}

std::string Nom(const std::string& chemin) {
  const auto pos = DernierSeparateur(chemin);
  return pos == std::string::npos ? chemin : chemin.substr(pos + 1);
}

bool ProcessusVivant(long pid) {
  const HANDLE h = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(pid));
  // Any failure other than an invalid parameter, access denied for instance, means a process with
  // that id exists, so it counts as alive.
  if (h == nullptr) return GetLastError() != ERROR_INVALID_PARAMETER;  // denied: someone's live process
  DWORD code = 0;
  // An exited process can still be opened while handles to it remain; its exit code tells it
  // apart.
  const bool vivant = GetExitCodeProcess(h, &code) && code == STILL_ACTIVE;
  CloseHandle(h);
  return vivant;
}

}  // namespace fichier

using fichier::Echec;
using fichier::EchecEcriture;

namespace {

DWORD Attributs(const std::string& chemin) { return GetFileAttributesW(Large(chemin).c_str()); }

bool Existe(const std::string& chemin) { return Attributs(chemin) != INVALID_FILE_ATTRIBUTES; }

// What a handle that is not a file on a disk is.
const char* SorteDe(HANDLE h) {
  switch (GetFileType(h)) {
    case FILE_TYPE_CHAR:
      return "a character device";
    case FILE_TYPE_PIPE:
      return "a FIFO";
    default:
      return "a special file";
  }
}

// A new file of a fresh name "<cible>.<pid>.<six characters>.korvalo-tmp";
// its descriptor, the name in `temporaire`.
int CreeTemporaire(const std::string& chemin, const std::string& cible, std::string& temporaire) {
  static const char lettres[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::random_device alea;
  // Each try builds a name from the process id and six random characters out of 62. CREATE_NEW
  // fails on an existing name, which leads to the next of at most 100 tries.
  for (int essai = 0; essai < 100; ++essai) {
    std::string six;
    for (int i = 0; i < 6; ++i) six += lettres[alea() % (sizeof lettres - 1)];
    temporaire = cible + "." + std::to_string(GetCurrentProcessId()) + "." + six + SUFFIXE_TEMPORAIRE;
    const HANDLE h = CreateFileW(Large(temporaire).c_str(), GENERIC_WRITE, windows::PARTAGE_TOUT, nullptr,
                                 CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE && GetLastError() == ERROR_FILE_EXISTS) continue;
    const int fd = windows::Descripteur(h, _O_WRONLY);
    if (fd < 0) EchecEcriture(chemin, "cannot create " + temporaire, errno);
    return fd;
  }
  // When all 100 names are taken, the failure is reported as EEXIST.
  EchecEcriture(chemin, "cannot create " + temporaire, EEXIST);
}

void Supprime(const std::string& chemin) { DeleteFileW(Large(chemin).c_str()); }

// MoveFileExW, again for a while when the target is held open: Windows refuses
// to replace a file while another handle (a reader's, briefly) has it open,
// where POSIX replaces it under the reader. False with the last error set.
bool Deplace(const std::string& source, const std::string& cible, DWORD drapeaux) {
  const std::wstring de = Large(source), vers = Large(cible);
  // Retries every 10 ms, up to 500 times (about 5 s), while the error is access denied, a sharing
  // violation or a lock violation. Any other error returns false at once.
  for (int essai = 0;; ++essai) {
    if (MoveFileExW(de.c_str(), vers.c_str(), drapeaux)) return true;
    const DWORD code = GetLastError();
    const bool occupe = code == ERROR_ACCESS_DENIED || code == ERROR_SHARING_VIOLATION || code == ERROR_LOCK_VIOLATION;
    if (!occupe || essai == 500) return false;  // about 5 s
    Sleep(10);
    SetLastError(code);
  }
}

// Creates the temporary file, lets ecrit fill it, flushes and closes it, and returns its name. On
// any failure the temporary file is deleted before the error leaves.
std::string EcritTemporaire(const std::string& chemin, const std::string& cible,
                            const std::function<void(const Ecrivain&)>& ecrit) {
  std::string temporaire;
  const int fd = CreeTemporaire(chemin, cible, temporaire);
  bool ouvert = true;
  // Closes the descriptor once, deletes the file and throws through EchecEcriture. ouvert stops
  // the catch below from closing and deleting again when the throw came from here.
  auto abandonne = [&](const std::string& quoi, int err) {
    if (ouvert) _close(fd);
    ouvert = false;
    Supprime(temporaire);
    EchecEcriture(chemin, quoi, err);
  };
  try {
    ecrit([&](std::string_view morceau) {
      if (!EcritTout(fd, morceau.data(), morceau.size())) abandonne("cannot write " + temporaire, errno);
    });
  } catch (...) {
    if (ouvert) {
      _close(fd);
      Supprime(temporaire);
    }
    throw;
  }
  // The data are flushed before the rename that puts the file in place of the old one.
  if (!windows::Synchronise(fd)) abandonne("cannot flush " + temporaire, errno);
  if (_close(fd) != 0) {
    const int err = errno;
    Supprime(temporaire);
    EchecEcriture(chemin, "cannot close " + temporaire, err);
  }
  return temporaire;
}

// Opens an existing file on the disk for reading; a folder or a device is
// refused, with what it is.
int OuvreFichierDisque(const std::string& chemin, const std::string& quoi, ErreurFichier::Genre genre) {
  // A folder is refused from its attributes before opening. Other objects that are not disk files
  // are caught after opening, by GetFileType.
  const DWORD attributs = Attributs(chemin);
  if (attributs != INVALID_FILE_ATTRIBUTES && (attributs & FILE_ATTRIBUTE_DIRECTORY))
    throw ErreurFichier(genre, chemin, 0, "", quoi + ": not a regular file but a folder");
  const HANDLE h = CreateFileW(Large(chemin).c_str(), GENERIC_READ, windows::PARTAGE_TOUT, nullptr, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) {
    const int err = DerniereErreur();
    // EtatDe tells a link to a missing target apart from a plain missing file.
    if (err == ENOENT && EtatDe(chemin) == EtatChemin::LienCasse)
      throw ErreurFichier(genre, chemin, 0, "", quoi + ": a symbolic link to a missing file", DefautLigne::Aucun, err);
    Echec(genre, chemin, quoi, err);
  }
  if (GetFileType(h) != FILE_TYPE_DISK) {
    const std::string sorte = SorteDe(h);
    CloseHandle(h);
    throw ErreurFichier(genre, chemin, 0, "", quoi + ": not a regular file but " + sorte);
  }
  const int fd = windows::Descripteur(h, _O_RDONLY);
  if (fd < 0) Echec(genre, chemin, quoi, errno);
  return fd;
}

}  // namespace

// ---------------------------------------------------------------- TFichier

TFichier TFichier::OuvreLecture(const std::string& chemin, const std::string& quoi) {
  return TFichier(OuvreFichierDisque(chemin, quoi, ErreurFichier::Genre::Ouverture), chemin);
}

TFichier TFichier::OuvreAjout(const std::string& chemin) {
  const DWORD attributs = Attributs(chemin);
  if (attributs != INVALID_FILE_ATTRIBUTES && (attributs & FILE_ATTRIBUTE_DIRECTORY))
    throw ErreurFichier(ErreurFichier::Genre::Ecriture, chemin, 0, "",
                        "cannot open for appending: not a regular file but a folder");
  // The descriptor is wrapped in f before the type check, so that the destructor closes it if the
  // check throws.
  const int fd = windows::OuvreAjout(chemin);
  if (fd < 0) EchecEcriture(chemin, "cannot open for appending", errno);
  TFichier f(fd, chemin);
  const HANDLE h = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
  if (GetFileType(h) != FILE_TYPE_DISK)
    throw ErreurFichier(ErreurFichier::Genre::Ecriture, chemin, 0, "",
                        std::string("cannot open for appending: not a regular file but ") + SorteDe(h));
  return f;
}

void TFichier::Ecrit(std::string_view texte) {
  if (!EcritTout(fd_, texte.data(), texte.size())) EchecEcriture(chemin_, "cannot write", errno);
}

void TFichier::Synchronise() {
  if (!windows::Synchronise(fd_)) EchecEcriture(chemin_, "cannot flush", errno);
}

// The moved-from object gets -1, so its destructor closes nothing.
TFichier::TFichier(TFichier&& autre) noexcept : fd_(autre.fd_), chemin_(std::move(autre.chemin_)) { autre.fd_ = -1; }

TFichier::~TFichier() {
  if (fd_ >= 0) _close(fd_);
}

std::uint64_t TFichier::Taille() const {
  const long long taille = _filelengthi64(fd_);
  if (taille < 0) Echec(ErreurFichier::Genre::Ouverture, chemin_, "cannot read the file", errno);
  return static_cast<std::uint64_t>(taille);
}

std::size_t TFichier::Lit(char* tampon, std::size_t taille) {
  // _read takes an unsigned count and returns an int, so one call reads at most INT_MAX bytes and
  // may return fewer than asked; 0 means end of file.
  const unsigned morceau = static_cast<unsigned>(std::min<std::size_t>(taille, INT_MAX));
  const int n = _read(fd_, tampon, morceau);
  if (n < 0) Echec(ErreurFichier::Genre::Ouverture, chemin_, "cannot read the file", errno);
  return static_cast<std::size_t>(n);
}

// ---------------------------------------------------------------- writing

bool EcritTout(int fd, const char* data, std::size_t taille) {
  while (taille > 0) {
    // Writes in chunks of at most INT_MAX bytes and loops on partial writes. It returns false,
    // with errno set, on the first failed call.
    const unsigned morceau = static_cast<unsigned>(std::min<std::size_t>(taille, INT_MAX));
    const int n = _write(fd, data, morceau);
    if (n < 0) return false;
    data += n;
    taille -= static_cast<std::size_t>(n);
  }
  return true;
}

// Gives the path a save must replace: the path itself when absent or not a reparse point, or else
// the resolved target. A save through a link thus replaces the target and keeps the link.
std::string CibleEcriture(const std::string& chemin) {
  const DWORD attributs = Attributs(chemin);
  if (attributs == INVALID_FILE_ATTRIBUTES) return chemin;
  if (attributs & FILE_ATTRIBUTE_DIRECTORY)
    throw ErreurFichier(ErreurFichier::Genre::Ecriture, chemin, 0, "",
                        "not a regular file but a folder: not written over");
  if (!(attributs & FILE_ATTRIBUTE_REPARSE_POINT)) return chemin;
  std::error_code ec;
  const fs::path cible = fs::canonical(CheminSysteme(chemin), ec);
  if (ec)
    throw ErreurFichier(ErreurFichier::Genre::Ecriture, chemin, 0, "",
                        "a symbolic link to a missing file (" + ec.message() + "): not written over", DefautLigne::Aucun,
                        ec.value());
  if (fs::is_directory(cible, ec))
    throw ErreurFichier(ErreurFichier::Genre::Ecriture, chemin, 0, "",
                        "a symbolic link to a folder: not written over");
  return TexteChemin(cible);
}

// The unnamed unsigned parameter is ignored here.
void RemplaceFichier(const std::string& chemin, const std::function<void(const Ecrivain&)>& ecrit, unsigned) {
  const std::string cible = CibleEcriture(chemin);
  const std::string temporaire = EcritTemporaire(chemin, cible, ecrit);
  // Replace with write-through. If the move fails, the old file stays in place and the temporary
  // file is removed.
  if (!Deplace(temporaire, cible, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    const int err = DerniereErreur();
    Supprime(temporaire);
    EchecEcriture(chemin, "cannot rename " + temporaire + " over it", err);
  }
}

bool CreeFichier(const std::string& chemin, const std::function<void(const Ecrivain&)>& ecrit) {
  // The temporary file is named after chemin itself; no link is resolved here.
  const std::string temporaire = EcritTemporaire(chemin, chemin, ecrit);
  // Without MOVEFILE_REPLACE_EXISTING the move never replaces a file: one made
  // meanwhile by another process wins.
  if (!Deplace(temporaire, chemin, MOVEFILE_WRITE_THROUGH)) {
    const DWORD code = GetLastError();
    Supprime(temporaire);
    // A file of that name that appeared meanwhile gives false, not an error.
    if (code == ERROR_ALREADY_EXISTS || code == ERROR_FILE_EXISTS) return false;
    EchecEcriture(chemin, "cannot rename " + temporaire, windows::ErrnoDe(code));
  }
  return true;
}

std::string MetDeCoteFichierIllisible(const std::string& chemin) {
  if (!Existe(chemin))
    throw ErreurFichier(ErreurFichier::Genre::Ecriture, chemin, 0, "", "cannot rename it aside: no such file");
  // Tries chemin.illisible, then chemin.illisible.2 and so on up to .1000, skipping names already
  // taken.
  for (int n = 1; n <= 1000; ++n) {
    std::string cible = chemin + ".illisible";
    if (n > 1) {
      cible += '.';
      cible += std::to_string(n);
    }
    // Without MOVEFILE_REPLACE_EXISTING an earlier copy is never overwritten.
    if (Deplace(chemin, cible, MOVEFILE_WRITE_THROUGH)) return cible;
    const DWORD code = GetLastError();
    if (code == ERROR_ALREADY_EXISTS || code == ERROR_FILE_EXISTS) continue;
    EchecEcriture(chemin, "cannot rename it aside to " + cible, windows::ErrnoDe(code));
  }
  throw ErreurFichier(ErreurFichier::Genre::Ecriture, chemin, 0, "",
                      "cannot rename it aside: 1000 earlier copies are in the way");
}

// ---------------------------------------------------------------- folder

// A folder cannot be locked itself on Windows: the lock is on this file in it.
static const char* const NOM_VERROU = ".korvalo-verrou";

TVerrouDossier::TVerrouDossier(const std::string& dossier) {
  const std::string base = dossier.empty() ? "." : dossier;
  // A separator is added only when the folder path does not end with one; an empty path stands for
  // the current folder.
  const std::string chemin = base + ((base.back() == '/' || base.back() == '\\') ? "" : "\\") + NOM_VERROU;
  // OPEN_ALWAYS creates the hidden lock file on first use and reuses it afterwards; nothing here
  // deletes it.
  const HANDLE h = CreateFileW(Large(chemin).c_str(), GENERIC_READ | GENERIC_WRITE, windows::PARTAGE_TOUT, nullptr,
                               OPEN_ALWAYS, FILE_ATTRIBUTE_HIDDEN, nullptr);
  if (h == INVALID_HANDLE_VALUE) EchecEcriture(dossier, "cannot lock the folder", DerniereErreur());
  OVERLAPPED zone{};
  // Exclusive lock on the first byte, without LOCKFILE_FAIL_IMMEDIATELY, so the call waits while
  // another process holds the lock.
  if (!LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &zone)) {
    const int err = DerniereErreur();
    CloseHandle(h);
    EchecEcriture(dossier, "cannot lock the folder", err);
  }
  fd_ = windows::Descripteur(h, _O_RDWR);
  if (fd_ < 0) EchecEcriture(dossier, "cannot lock the folder", errno);
}

TVerrouDossier::~TVerrouDossier() { _close(fd_); }  // closing releases the lock

// Folders are not ordinary. A reparse point is opened with its target followed: if it cannot be
// opened it is a broken link, a folder target is not ordinary, and anything else is ordinary.
EtatChemin EtatDe(const std::string& chemin) {
  const DWORD attributs = Attributs(chemin);
  if (attributs == INVALID_FILE_ATTRIBUTES) return EtatChemin::Absent;
  if (attributs & FILE_ATTRIBUTE_DIRECTORY) return EtatChemin::PasOrdinaire;
  if (attributs & FILE_ATTRIBUTE_REPARSE_POINT) {
    // The link's target, followed.
    const HANDLE h = CreateFileW(Large(chemin).c_str(), FILE_READ_ATTRIBUTES, windows::PARTAGE_TOUT, nullptr,
                                 OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE) return EtatChemin::LienCasse;
    BY_HANDLE_FILE_INFORMATION info{};
    const bool lu = GetFileInformationByHandle(h, &info);
    CloseHandle(h);
    if (lu && (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) return EtatChemin::PasOrdinaire;
  }
  return EtatChemin::Ordinaire;
}

}  // namespace korvalo
