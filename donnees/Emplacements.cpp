#include "Emplacements.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "Fichier.h"

namespace fs = std::filesystem;

namespace korvalo {

namespace {

std::string AvecSeparateur(const fs::path& p) {
  std::string s = p.string();
  if (s.empty() || s.back() != fs::path::preferred_separator) s += fs::path::preferred_separator;
  return s;
}

const char* Variable(const char* nom) {
  const char* v = std::getenv(nom);
  return (v != nullptr && *v != '\0') ? v : nullptr;
}

// Exactly n bytes of f; false when it ends before.
bool LitBloc(TFichier& f, char* bloc, std::size_t n) {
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
  std::vector<char> bloc(1 << 16);
  for (std::size_t n; (n = entree.Lit(bloc.data(), bloc.size())) > 0;) ecrit(std::string_view(bloc.data(), n));
}

// True when the file at cible is a whole-line start of the file at source,
// shorter than it (an empty file included): a copy of an earlier, incomplete
// shipment, which the complete one can replace without losing anything.
bool EstDebutDe(const std::string& cible, const std::string& source) {
  std::error_code ec;
  if (!fs::is_regular_file(fs::symlink_status(cible, ec))) return false;
  const std::uintmax_t tailleCible = fs::file_size(cible, ec);
  if (ec) return false;
  const std::uintmax_t tailleSource = fs::file_size(source, ec);
  if (ec || tailleCible >= tailleSource) return false;
  try {
    TFichier a = TFichier::OuvreLecture(cible), b = TFichier::OuvreLecture(source);
    std::vector<char> blocA(1 << 16), blocB(1 << 16);
    char dernier = '\n';
    for (std::uintmax_t reste = tailleCible; reste > 0;) {
      const std::size_t n = static_cast<std::size_t>(std::min<std::uintmax_t>(reste, blocA.size()));
      if (!LitBloc(a, blocA.data(), n) || !LitBloc(b, blocB.data(), n) ||
          std::memcmp(blocA.data(), blocB.data(), n) != 0)
        return false;
      dernier = blocA[n - 1];
      reste -= n;
    }
    return dernier == '\n';
  } catch (const ErreurFichier&) {
    return false;
  }
}

}  // namespace

std::string CalculeDossierDonnees() {
  fs::path dossier;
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
  if (!fs::is_directory(dossier))
    throw ErreurFichier(ErreurFichier::Genre::Ecriture, dossier.string(), 0, "",
                        "cannot create the folder: " + (ec ? ec.message() : std::string("not a folder")));
  return AvecSeparateur(dossier);
}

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
  for (const std::string& dossier : DossiersLivres()) {
    const fs::path chemin = fs::path(dossier) / fs::path(relatif).make_preferred();
    if (fs::is_regular_file(chemin, ec)) return chemin.string();
  }
  return "";
}

std::string CalculeDossierProgramme() {
  std::error_code ec;
  const std::vector<std::string> dossiers = DossiersLivres();
  for (const std::string& dossier : dossiers)
    if (fs::is_directory(fs::path(dossier) / "Images", ec)) return dossier;
  return dossiers.empty() ? AvecSeparateur(fs::path(".")) : dossiers.front();
}

InstallationReference InstalleFichierReferenceDepuis(const std::string& dossierDonnees, const std::string& source) {
  const fs::path dossier(dossierDonnees);
  const std::string cible = (dossier / NOM_FICHIER_REFERENCE).string();
  std::error_code ec;
  SupprimeTemporairesPerimes(dossierDonnees);
  const bool remplace = fs::exists(fs::symlink_status(cible, ec));
  if (source.empty()) return remplace ? InstallationReference::DejaPresente : InstallationReference::Introuvable;
  if (remplace && !EstDebutDe(cible, source)) return InstallationReference::DejaPresente;

  const auto copie = [&](const Ecrivain& ecrit) { Copie(source, ecrit); };
  if (remplace) {
    // The earlier copy is replaced as a whole: a reader sees the old file or the new one.
    RemplaceFichier(cible, copie);
    return InstallationReference::Completee;
  }
  // Never over an existing file: a copy installed meanwhile by another start wins.
  return CreeFichier(cible, copie) ? InstallationReference::Installee : InstallationReference::DejaPresente;
}

InstallationReference InstalleFichierReference(const std::string& dossierDonnees) {
  return InstalleFichierReferenceDepuis(dossierDonnees, TrouveFichierLivre("data/FichierReference.txt"));
}

}  // namespace korvalo
