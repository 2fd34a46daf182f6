/*
 * Finds the folders the program uses and installs the reference deal file into the per-user data
 * folder. CalculeDossierDonnees picks and creates the data folder. DossiersLivres lists, in search
 * order, where shipped files may lie; TrouveFichierLivre and CalculeDossierProgramme scan that
 * list. InstalleFichierReferenceDepuis first removes temporary copies left by dead processes. It
 * then copies the source to a temporary named after this process, flushes it, and publishes it
 * under the final name in one step.
 */
#include "Emplacements.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "FichierTexte.h"
#include "Simulation.h"

namespace fs = std::filesystem;

namespace korvalo {

namespace {

// Adds a separator only when the path does not already end with one; an empty path becomes just
// the separator.
std::string AvecSeparateur(const fs::path& p) {
  std::string s = p.string();
  if (s.empty() || s.back() != fs::path::preferred_separator) s += fs::path::preferred_separator;
  return s;
}

// A variable set to the empty string counts as unset.
const char* Variable(const char* nom) {
  const char* v = std::getenv(nom);
  return (v != nullptr && *v != '\0') ? v : nullptr;
}

// Always throws; the errno text is appended after what failed.
[[noreturn]] void EchecCopie(const std::string& cible, const std::string& quoi, int err) {
  throw ErreurFichier(ErreurFichier::Genre::Ecriture, cible, 0, "", quoi + ": " + std::strerror(err));
}

// Temporary copies are named after the process that writes them, so that two
// programs starting together never write into the same file.
const std::string SUFFIXE_COPIE = SUFFIXE_TEMPORAIRE;

// Removes the temporary copies left by killed processes.
void SupprimeCopiesOrphelines(const fs::path& dossier) {
  std::error_code ec;
  const std::string prefixe = std::string(NOM_FICHIER_REFERENCE) + ".";
  // A listing error is kept in ec and ends the scan without an exception.
  for (const auto& entree : fs::directory_iterator(dossier, ec)) {
    const std::string nom = entree.path().filename().string();
    if (nom.rfind(prefixe, 0) != 0 || nom.size() <= prefixe.size() + SUFFIXE_COPIE.size() ||
        nom.compare(nom.size() - SUFFIXE_COPIE.size(), SUFFIXE_COPIE.size(), SUFFIXE_COPIE) != 0)
      continue;
    const std::string pid = nom.substr(prefixe.size(), nom.size() - prefixe.size() - SUFFIXE_COPIE.size());
    char* fin = nullptr;
    const long n = std::strtol(pid.c_str(), &fin, 10);
    // Only a name whose middle part is a whole positive decimal number counts as a copy; a middle
    // part such as 12x or 0 keeps the file.
    if (fin == pid.c_str() || *fin != '\0' || n <= 0) continue;
    // Signal 0 only tests whether the process exists. The copy is removed only on ESRCH, so a live
    // process keeps its file even when this user may not signal it.
    if (::kill(static_cast<pid_t>(n), 0) != 0 && errno == ESRCH) fs::remove(entree.path(), ec);
  }
}

// True when the file at cible is a whole-line start of the file at source,
// shorter than it (an empty file included): a copy of an earlier, incomplete
// shipment, which the complete one can replace without losing anything.
bool EstDebutDe(const std::string& cible, const std::string& source) {
  std::error_code ec;
  // Because symlink_status is used, a symbolic link at cible is never taken for an earlier copy.
  if (!fs::is_regular_file(fs::symlink_status(cible, ec))) return false;
  const std::uintmax_t tailleCible = fs::file_size(cible, ec);
  if (ec) return false;
  const std::uintmax_t tailleSource = fs::file_size(source, ec);
  if (ec || tailleCible >= tailleSource) return false;
  std::ifstream a(cible, std::ios::binary), b(source, std::ios::binary);
  if (!a || !b) return false;
  std::vector<char> blocA(1 << 16), blocB(1 << 16);
  char dernier = '\n';
  // Compares both files in 64 KiB blocks over the length of cible only; a short read or any
  // differing byte returns false.
  for (std::uintmax_t reste = tailleCible; reste > 0;) {
    const std::streamsize n = static_cast<std::streamsize>(std::min<std::uintmax_t>(reste, blocA.size()));
    if (!a.read(blocA.data(), n) || !b.read(blocB.data(), n) ||
        std::memcmp(blocA.data(), blocB.data(), static_cast<std::size_t>(n)) != 0)
      return false;
    dernier = blocA[static_cast<std::size_t>(n - 1)];
    reste -= static_cast<std::uintmax_t>(n);
  }
  // The match must end on a line end. If cible holds "a", a newline, then "b", and source holds
  // "a", a newline, "bc" and a newline, the last byte b fails. An empty cible keeps the initial
  // newline and passes.
  return dernier == '\n';
}

}  // namespace

std::string CalculeDossierDonnees() {
  fs::path dossier;
  // Checks APPDATA first, then XDG_DATA_HOME when it is an absolute path, then HOME under
  // .local/share. A relative XDG_DATA_HOME is skipped, not treated as an error.
  if (const char* appdata = Variable("APPDATA")) {
    dossier = fs::path(appdata) / "Korvalo";
  } else if (const char* xdg = Variable("XDG_DATA_HOME"); xdg != nullptr && fs::path(xdg).is_absolute()) {
    dossier = fs::path(xdg) / "Korvalo";
  } else if (const char* home = Variable("HOME")) {
    dossier = fs::path(home) / ".local" / "share" / "Korvalo";
  } else {
    throw ErreurFichier(ErreurFichier::Genre::Ecriture, "Korvalo", 0, "",
                        "no folder for the data: APPDATA, XDG_DATA_HOME and HOME are all unset");
  }
  std::error_code ec;
  fs::create_directories(dossier, ec);
  // The create_directories error is reported only if the folder is still missing afterwards, so an
  // existing folder passes.
  if (!fs::is_directory(dossier))
    throw ErreurFichier(ErreurFichier::Genre::Ecriture, dossier.string(), 0, "",
                        "cannot create the folder: " + (ec ? ec.message() : std::string("not a folder")));
  return AvecSeparateur(dossier);
}

// The order is the search order. First the current folder. Next, share/korvalo beside the
// executable's parent folder, found through /proc/self/exe and so listed only where that link can
// be read. Last, the build-time folders when they are defined.
std::vector<std::string> DossiersLivres() {
  std::vector<std::string> dossiers;
  std::error_code ec;
  const fs::path courant = fs::current_path(ec);
  if (!ec) dossiers.push_back(AvecSeparateur(courant));
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) dossiers.push_back(AvecSeparateur((exe.parent_path() / ".." / "share" / "korvalo").lexically_normal()));
#ifdef KORVALO_BINARY_DIR
  dossiers.push_back(AvecSeparateur(fs::path(KORVALO_BINARY_DIR)));
#endif
#ifdef KORVALO_SOURCE_DIR
  dossiers.push_back(AvecSeparateur(fs::path(KORVALO_SOURCE_DIR)));
#endif
  return dossiers;
}

std::string TrouveFichierLivre(const std::string& relatif) {
  std::error_code ec;
  // The first folder holding a regular file at that relative path wins. An empty string means
  // none, which InstalleFichierReferenceDepuis treats as having no source.
  for (const std::string& dossier : DossiersLivres()) {
    const fs::path chemin = fs::path(dossier) / fs::path(relatif).make_preferred();
    if (fs::is_regular_file(chemin, ec)) return chemin.string();
  }
  return "";
}

std::string CalculeDossierProgramme() {
  std::error_code ec;
  const std::vector<std::string> dossiers = DossiersLivres();
  // Returns the first folder with an Images subfolder. Otherwise it returns the first folder
  // listed, or "." with a separator when none could be listed.
  for (const std::string& dossier : dossiers)
    if (fs::is_directory(fs::path(dossier) / "Images", ec)) return dossier;
  return dossiers.empty() ? AvecSeparateur(fs::path(".")) : dossiers.front();
}

InstallationReference InstalleFichierReferenceDepuis(const std::string& dossierDonnees, const std::string& source) {
  const fs::path dossier(dossierDonnees);
  const std::string cible = (dossier / NOM_FICHIER_REFERENCE).string();
  std::error_code ec;
  SupprimeCopiesOrphelines(dossier);
  // Because symlink_status is used, anything at cible counts as present, a dangling link included.
  const bool remplace = fs::exists(fs::symlink_status(cible, ec));
  if (source.empty()) return remplace ? InstallationReference::DejaPresente : InstallationReference::Introuvable;
  // An existing file is replaced only when it is a shorter whole-line start of the source; any
  // other content is left alone.
  if (remplace && !EstDebutDe(cible, source)) return InstallationReference::DejaPresente;

  const int entree = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
  if (entree < 0) {
    const int err = errno;
    throw ErreurFichier(ErreurFichier::Genre::Ouverture, source, 0, "", std::string("cannot open: ") + std::strerror(err));
  }
  // The name is cible, a dot, this process id, then the suffix. This is the exact form
  // SupprimeCopiesOrphelines parses back.
  const std::string temporaire = cible + "." + std::to_string(::getpid()) + SUFFIXE_COPIE;
  const int sortie = ::open(temporaire.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (sortie < 0) {
    const int err = errno;
    ::close(entree);
    EchecCopie(cible, "cannot create " + temporaire, err);
  }
  // Every failure after both files are open goes through here. Both descriptors are closed and the
  // temporary is removed before EchecCopie throws.
  auto abandonne = [&](const std::string& quoi, int err) {
    ::close(entree);
    ::close(sortie);
    ::unlink(temporaire.c_str());
    EchecCopie(cible, quoi, err);
  };
  char bloc[1 << 16];
  for (;;) {
    const ssize_t lus = ::read(entree, bloc, sizeof bloc);
    if (lus < 0) {
      if (errno == EINTR) continue;
      abandonne("cannot read " + source, errno);
    }
    if (lus == 0) break;
    // write may accept fewer bytes than asked. The loop resumes at the first unwritten byte and
    // retries on EINTR.
    for (ssize_t ecrits = 0; ecrits < lus;) {
      const ssize_t n = ::write(sortie, bloc + ecrits, static_cast<std::size_t>(lus - ecrits));
      if (n < 0) {
        if (errno == EINTR) continue;
        abandonne("cannot write " + temporaire, errno);
      }
      ecrits += n;
    }
  }
  // The data are flushed to disk before the final name is published by rename or link.
  if (::fsync(sortie) != 0) abandonne("cannot flush " + temporaire, errno);
  ::close(entree);
  if (::close(sortie) != 0) {
    const int err = errno;
    ::unlink(temporaire.c_str());
    EchecCopie(cible, "cannot close " + temporaire, err);
  }
  if (remplace) {
    // The earlier copy is replaced as a whole: a reader sees the old file or the new one.
    if (::rename(temporaire.c_str(), cible.c_str()) != 0) {
      const int err = errno;
      ::unlink(temporaire.c_str());
      EchecCopie(cible, "cannot rename " + temporaire, err);
    }
    return InstallationReference::Completee;
  }
  // link() never replaces an existing file: a copy installed meanwhile by another start wins.
  const int resultat = ::link(temporaire.c_str(), cible.c_str());
  // errno is read right after link, before unlink can overwrite it. The temporary name is removed
  // whether link worked or not; on success the data stay reachable under cible.
  const int err = errno;
  ::unlink(temporaire.c_str());
  if (resultat != 0) {
    if (err == EEXIST) return InstallationReference::DejaPresente;
    EchecCopie(cible, "cannot rename " + temporaire, err);
  }
  return InstallationReference::Installee;
}

InstallationReference InstalleFichierReference(const std::string& dossierDonnees) {
  // Uses the shipped data/FichierReference.txt. When no folder holds it, the result is
  // DejaPresente or Introuvable, depending on whether the data folder already has the file.
  return InstalleFichierReferenceDepuis(dossierDonnees, TrouveFichierLivre("data/FichierReference.txt"));
}

}  // namespace korvalo
