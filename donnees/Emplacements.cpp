/*
 * Finds the per-user data folder and the folders of shipped files, and installs the shipped
 * reference deals with their companion files in the data folder. Paths cross std::filesystem
 * through CheminSysteme and TexteChemin so that UTF-8 names survive, and the environment and
 * executable lookups have a Windows and a POSIX form. DossiersLivres gives the search order that
 * TrouveFichierLivre, DossierComptesLivres and CalculeDossierProgramme walk.
 * InstalleFichierReferenceDepuis compares any existing copy with the source to keep, complete or
 * create it, then calls InstalleCompagnons for the manifest and noise-floor files.
 */
#include "Emplacements.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>

#include "Chemins.h"
#include "Fichier.h"

#ifdef _WIN32
#include "SystemeWindows.h"
#endif

namespace fs = std::filesystem;

namespace korvalo {

namespace {

std::string AvecSeparateur(const fs::path& p) {
  std::string s = TexteChemin(p);
  // Adds the platform separator only when missing: "/a/b" becomes "/a/b/", and "/a/b/" stays.
  if (s.empty() || s.back() != fs::path::preferred_separator) s += fs::path::preferred_separator;
  return s;
}

#ifdef _WIN32
// ---------------------------------------------------------------- Windows
// The environment in UTF-8 (the narrow one is in the ANSI code page).
std::optional<std::string> Variable(const char* nom) {
  const std::wstring large = windows::Large(nom);
  const wchar_t* v = _wgetenv(large.c_str());
  // An empty variable counts as unset, so callers fall through to the next choice.
  if (v == nullptr || *v == L'\0') return std::nullopt;
  return windows::Etroit(v);
}

// The running program's own file.
fs::path Executable(std::error_code& ec) {
  std::wstring chemin(MAX_PATH, L'\0');
  for (;;) {
    const DWORD n = GetModuleFileNameW(nullptr, chemin.data(), static_cast<DWORD>(chemin.size()));
    if (n == 0) {
      ec.assign(windows::DerniereErreur(), std::generic_category());
      return {};
    }
    // A result equal to the buffer size means the path was cut: the buffer doubles from MAX_PATH
    // and the call is repeated.
    if (n < chemin.size()) {
      chemin.resize(n);
      return fs::path(chemin);
    }
    chemin.resize(chemin.size() * 2);
  }
}
#else
// ---------------------------------------------------------------- POSIX
std::optional<std::string> Variable(const char* nom) {
  const char* v = std::getenv(nom);
  if (v == nullptr || *v == '\0') return std::nullopt;
  return std::string(v);
}

// Reads the procfs link; where it does not exist, ec is set and DossiersLivres keeps only the
// working directory.
fs::path Executable(std::error_code& ec) { return fs::read_symlink("/proc/self/exe", ec); }
#endif

// Exactly n bytes of f; false when it ends before.
bool LitBloc(TFichier& f, char* bloc, std::size_t n) {
  // Lit may return fewer bytes than asked, so reading repeats until n are in; a zero return ends
  // it as end of file.
  for (std::size_t lus = 0; lus < n;) {
    const std::size_t k = f.Lit(bloc + lus, n - lus);
    if (k == 0) return false;
    lus += k;
  }
  return true;
}

// Copies the file source through ecrit.
void Copie(const std::string& source, const Ecrivain& ecrit) {
  TFichier entree = TFichier::OuvreLecture(source, "cannot open");
  // 64 KiB chunks, so the file is never held whole in memory.
  std::vector<char> bloc(1 << 16);
  for (std::size_t n; (n = entree.Lit(bloc.data(), bloc.size())) > 0;) ecrit(std::string_view(bloc.data(), n));
}

// True when the file at cible is a whole-line start of the file at source,
// shorter than it (an empty file included): a copy of an earlier, incomplete
// shipment, which the complete one can replace without losing anything.
bool EstDebutDe(const std::string& cible, const std::string& source) {
  std::error_code ec;
  // symlink_status: a link at cible, even to a regular file, is never a start, so it stays.
  if (!fs::is_regular_file(fs::symlink_status(CheminSysteme(cible), ec))) return false;
  const std::uintmax_t tailleCible = fs::file_size(CheminSysteme(cible), ec);
  if (ec) return false;
  const std::uintmax_t tailleSource = fs::file_size(CheminSysteme(source), ec);
  // A target of equal or greater size is never a start, so only a strictly shorter file can be
  // completed.
  if (ec || tailleCible >= tailleSource) return false;
  try {
    TFichier a = TFichier::OuvreLecture(cible), b = TFichier::OuvreLecture(source);
    std::vector<char> blocA(1 << 16), blocB(1 << 16);
    // Starting at a line end makes an empty target a start: size 0 skips the loop and returns
    // true.
    char dernier = '\n';
    for (std::uintmax_t reste = tailleCible; reste > 0;) {
      const std::size_t n = static_cast<std::size_t>(std::min<std::uintmax_t>(reste, blocA.size()));
      if (!LitBloc(a, blocA.data(), n) || !LitBloc(b, blocB.data(), n) ||
          std::memcmp(blocA.data(), blocB.data(), n) != 0)
        return false;
      dernier = blocA[n - 1];
      reste -= n;
    }
    // Whole lines only: target "a\nb" against source "a\nbc\n" matches byte for byte but ends on
    // b, so it is false.
    return dernier == '\n';
  } catch (const ErreurFichier&) {
    return false;
  }
}

}  // namespace

std::string CalculeDossierDonnees() {
  fs::path dossier;
  if (const auto appdata = Variable("APPDATA")) {
    dossier = CheminSysteme(*appdata) / "Korvalo";
  } else if (const auto xdg = Variable("XDG_DATA_HOME"); xdg && CheminSysteme(*xdg).is_absolute()) {
    dossier = CheminSysteme(*xdg) / "Korvalo";
  } else if (const auto home = Variable("HOME")) {
    dossier = CheminSysteme(*home) / ".local" / "share" / "Korvalo";
  } else {
    throw ErreurFichier(ErreurFichier::Genre::Ecriture, "Korvalo", 0, "",
                        "no folder for the data: APPDATA, XDG_DATA_HOME and HOME are all unset");
  }
  dossier.make_preferred();
  std::error_code ec;
  // The error does not throw here; whether a folder now exists decides, so an existing folder
  // passes even when creation reported an error.
  fs::create_directories(dossier, ec);
  if (!fs::is_directory(dossier))
    throw ErreurFichier(ErreurFichier::Genre::Ecriture, TexteChemin(dossier), 0, "",
                        "cannot create the folder: " + (ec ? ec.message() : std::string("not a folder")));
  return AvecSeparateur(dossier);
}

std::string PrepareDossierDonnees(const std::string& chemin) {
  const fs::path p = CheminSysteme(chemin);
  std::error_code ec;
  fs::create_directories(p, ec);
  if (!fs::is_directory(p))
    throw ErreurFichier(ErreurFichier::Genre::Ecriture, chemin, 0, "",
                        "cannot create the folder: " + (ec ? ec.message() : std::string("not a folder")));
  std::string s = chemin;
  // A slash also counts as a final separator, so "data/" is returned unchanged.
  if (s.back() != '/' && s.back() != fs::path::preferred_separator) s += fs::path::preferred_separator;
  return s;
}

std::vector<std::string> DossiersLivres() {
  std::vector<std::string> dossiers;
  std::error_code ec;
  const fs::path courant = fs::current_path(ec);
  if (!ec) dossiers.push_back(AvecSeparateur(courant));
  const fs::path exe = Executable(ec);
  if (ec) return dossiers;
  // <prefix>/bin/x finds <prefix>/share/korvalo; in a build tree, a program
  // or test one or two folders down finds <build>/share/korvalo.
  fs::path partage;
  // Example: /opt/k/bin/x has parent /opt/k/bin; the first level tries /opt/k/share/korvalo, then
  // up to two more levels up, stopping at the first existing folder.
  fs::path ancetre = exe.parent_path();
  for (int niveau = 0; niveau < 3 && ancetre.has_parent_path(); ++niveau) {
    ancetre = ancetre.parent_path();
    const fs::path candidat = (ancetre / "share" / "korvalo").lexically_normal();
    // The first candidate is kept even when missing, so one level up is listed when none exists.
    if (partage.empty()) partage = candidat;
    if (fs::is_directory(candidat, ec)) {
      partage = candidat;
      break;
    }
  }
  if (!partage.empty()) dossiers.push_back(AvecSeparateur(partage));
  return dossiers;
}

std::string TrouveFichierLivre(const std::string& relatif) {
  std::error_code ec;
  for (const std::string& dossier : DossiersLivres()) {
    const fs::path chemin = CheminSysteme(dossier) / CheminSysteme(relatif).make_preferred();
    if (fs::is_regular_file(chemin, ec)) return TexteChemin(chemin);
  }
  return "";
}

std::string DossierComptesLivres() {
  std::error_code ec;
  for (const std::string& d : DossiersLivres()) {
    const std::filesystem::path p = std::filesystem::path(d) / "data" / "comptes";
    if (std::filesystem::is_directory(p, ec)) return p.string();
  }
  return "";
}

std::string CalculeDossierProgramme() {
  std::error_code ec;
  const std::vector<std::string> dossiers = DossiersLivres();
  for (const std::string& dossier : dossiers)
    if (fs::is_directory(CheminSysteme(dossier) / "Images", ec)) return dossier;
  // When no folder has Images/: the first searched folder, or "./" when none could be found.
  return dossiers.empty() ? AvecSeparateur(fs::path(".")) : dossiers.front();
}

namespace {

// True when both files hold the same bytes.
bool MemesOctets(const std::string& a, const std::string& b) {
  std::error_code ec;
  const std::uintmax_t taille = fs::file_size(CheminSysteme(a), ec);
  // Different sizes, or a size that cannot be read, end the comparison before any byte is read.
  if (ec || fs::file_size(CheminSysteme(b), ec) != taille || ec) return false;
  try {
    TFichier x = TFichier::OuvreLecture(a), y = TFichier::OuvreLecture(b);
    std::vector<char> bx(1 << 16), by(1 << 16);
    for (std::uintmax_t reste = taille; reste > 0;) {
      const std::size_t n = static_cast<std::size_t>(std::min<std::uintmax_t>(reste, bx.size()));
      if (!LitBloc(x, bx.data(), n) || !LitBloc(y, by.data(), n) || std::memcmp(bx.data(), by.data(), n) != 0)
        return false;
      reste -= n;
    }
    return true;
  } catch (const ErreurFichier&) {
    return false;
  }
}

}  // namespace

void InstalleCompagnons(const std::string& cible, const std::string& source, bool copieNeuve) {
  // Each is optional: a failed copy leaves the deals usable, without their identity or floor set.
  const auto copie = [](const std::string& de, const std::string& vers, bool remplace) {
    std::error_code ec;
    // A missing source file skips that companion without error.
    if (!fs::is_regular_file(CheminSysteme(de), ec)) return;
    try {
      const auto ecrit = [&](const Ecrivain& e) { Copie(de, e); };
      // symlink_status: a dangling link at vers counts as present, so CreeFichier is not tried
      // there.
      if (!fs::exists(fs::symlink_status(CheminSysteme(vers), ec)))
        CreeFichier(vers, ecrit);
      else if (remplace)
        RemplaceFichier(vers, ecrit);
    } catch (const ErreurFichier&) {
    }
  };
  const std::string manifeste = cible + SUFFIXE_MANIFESTE;
  std::error_code ec;
  // Manifest: replaced when the deals were just copied; otherwise created only when none exists
  // and the deals are byte for byte the shipped ones.
  if (copieNeuve || (!fs::exists(fs::symlink_status(CheminSysteme(manifeste), ec)) && MemesOctets(cible, source)))
    copie(source + SUFFIXE_MANIFESTE, manifeste, copieNeuve);
  const fs::path livres = CheminSysteme(source).parent_path(), dossier = CheminSysteme(cible).parent_path();
  const std::string plancher = TexteChemin(dossier / NOM_FICHIER_PLANCHER);
  // The floor file and its manifest are created only when missing, never replaced.
  copie(TexteChemin(livres / NOM_FICHIER_PLANCHER), plancher, false);
  copie(TexteChemin(livres / NOM_FICHIER_PLANCHER) + SUFFIXE_MANIFESTE, plancher + SUFFIXE_MANIFESTE, false);
}

InstallationReference InstalleFichierReferenceDepuis(const std::string& dossierDonnees, const std::string& source) {
  const fs::path dossier = CheminSysteme(dossierDonnees);
  const std::string cible = TexteChemin(dossier / NOM_FICHIER_REFERENCE);
  std::error_code ec;
  SupprimeTemporairesPerimes(dossierDonnees);
  // Anything at the path, a dangling link included, counts as present.
  const bool remplace = fs::exists(fs::symlink_status(CheminSysteme(cible), ec));
  if (source.empty()) return remplace ? InstallationReference::DejaPresente : InstallationReference::Introuvable;
  // Present and not a shorter whole-line start: the user's file stays, and only companions are
  // added under the rules for kept deals.
  if (remplace && !EstDebutDe(cible, source)) {
    InstalleCompagnons(cible, source, false);
    return InstallationReference::DejaPresente;
  }

  const auto copie = [&](const Ecrivain& ecrit) { Copie(source, ecrit); };
  if (remplace) {
    // The earlier copy is replaced as a whole: a reader sees the old file or the new one.
    RemplaceFichier(cible, copie);
    InstalleCompagnons(cible, source, true);
    return InstallationReference::Completee;
  }
  // Never over an existing file: a copy installed meanwhile by another start wins.
  const bool installee = CreeFichier(cible, copie);
  // Companions are renewed only when this call created the deals; when another start won, they
  // follow the rule for kept deals.
  InstalleCompagnons(cible, source, installee);
  return installee ? InstallationReference::Installee : InstallationReference::DejaPresente;
}

InstallationReference InstalleFichierReference(const std::string& dossierDonnees) {
  // The shipped file is searched through DossiersLivres; none found gives an empty source, so
  // Introuvable, or DejaPresente when a file is there.
  return InstalleFichierReferenceDepuis(dossierDonnees, TrouveFichierLivre("data/FichierReference.txt"));
}

}  // namespace korvalo
