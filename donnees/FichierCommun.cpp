// The part of Fichier.h that is the same on every system.
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "Chemins.h"
#include "Fichier.h"
#include "FichierInterne.h"

namespace fs = std::filesystem;

namespace korvalo {

// A negative value leaves saves alone.
long EchecEcritureApresLignes = -1;

namespace fichier {

[[noreturn]] void Echec(ErreurFichier::Genre genre, const std::string& chemin, const std::string& quoi, int err) {
  throw ErreurFichier(genre, chemin, 0, "", quoi + ": " + std::strerror(err), DefautLigne::Aucun, err);
}

[[noreturn]] void EchecEcriture(const std::string& chemin, const std::string& quoi, int err) {
  Echec(ErreurFichier::Genre::Ecriture, chemin, quoi, err);
}

// Examples: "1234.Ab3xYz" and "1234" give 1234; "", "txt" and "12x" give 0, as does any value that
// is not above 0.
long PidDuTemporaire(const std::string& reste) {
  // reste is "<pid>.<XXXXXX>" or "<pid>" or "" (fixed name)
  const std::string chiffres = reste.substr(0, reste.find('.'));
  if (chiffres.empty()) return 0;
  char* fin = nullptr;
  const long n = std::strtol(chiffres.c_str(), &fin, 10);
  return (*fin == '\0' && n > 0) ? n : 0;
}

bool EstTemporaire(const std::string& nom) {
  const std::size_t s = std::strlen(SUFFIXE_TEMPORAIRE);
  // The name must be strictly longer than the suffix, so a file named only by the suffix does not
  // count.
  return nom.size() > s && nom.compare(nom.size() - s, s, SUFFIXE_TEMPORAIRE) == 0;
}

}  // namespace fichier

using namespace fichier;

namespace {

std::string Compose(const std::string& fichier, long ligne, const std::string& trouve, const std::string& message) {
  std::string texte = fichier;
  if (ligne > 0) texte += ", line " + std::to_string(ligne);
  texte += ": " + message;
  if (!trouve.empty()) texte += " (found \"" + trouve + "\")";
  return texte;
}

}  // namespace

ErreurFichier::ErreurFichier(Genre genre_, std::string fichier_, long ligne_, std::string trouve_,
                             const std::string& message, Cause cause_, int erreurSysteme_)
    : std::runtime_error(Compose(fichier_, ligne_, trouve_, message)),
      genre(genre_),
      cause(cause_),
      fichier(std::move(fichier_)),
      ligne(ligne_),
      trouve(std::move(trouve_)),
      erreurSysteme(erreurSysteme_) {}

std::string TFichier::LitTout(std::uint64_t limite) {
  auto tropGrand = [&] {
    throw ErreurFichier(ErreurFichier::Genre::Ouverture, chemin_, 0, "",
                        "the file is larger than " + std::to_string(limite) +
                            " bytes, far more than such a file holds");
  };
  const std::uint64_t taille = Taille();
  if (taille > limite) tropGrand();
  // The buffer is one byte larger than the reported size, so a file that grew since fstat is
  // noticed when the buffer fills.
  std::string contenu(static_cast<std::size_t>(taille) + 1, '\0');
  std::size_t lus = 0;
  for (;;) {
    if (lus == contenu.size()) {
      // The file grew while read.
      if (contenu.size() > limite) tropGrand();
      // Doubles the buffer but never beyond limite + 1, which is one byte past the limit and
      // enough to prove the file too large. With limite 100, a buffer of 11 grows to 22, 44, 88,
      // then 101.
      contenu.resize(std::min<std::uint64_t>(contenu.size() * 2, limite + 1));
    }
    const std::size_t n = Lit(contenu.data() + lus, contenu.size() - lus);
    if (n == 0) break;
    lus += n;
  }
  if (lus > limite) tropGrand();
  // A file that shrank simply ends early; the string is cut to the bytes actually read.
  contenu.resize(lus);
  return contenu;
}

std::vector<std::string> TemporairesDe(const std::string& chemin) {
  std::vector<std::string> trouves;
  const std::string prefixe = Nom(chemin) + ".";
  std::error_code ec;
  // A folder that cannot be listed leaves ec set and yields no entries.
  for (const auto& entree : fs::directory_iterator(CheminSysteme(Dossier(chemin)), ec)) {
    const std::string nom = TexteChemin(entree.path().filename());
    // Both the <name>.<pid>.<random><suffix> files and the fixed <name><suffix> file count.
    if ((nom.rfind(prefixe, 0) == 0 || nom == Nom(chemin) + SUFFIXE_TEMPORAIRE) && EstTemporaire(nom))
      trouves.push_back(TexteChemin(entree.path()));
  }
  return trouves;
}

void SupprimeTemporairesPerimes(const std::string& dossier) {
  std::error_code ec;
  for (const auto& entree : fs::directory_iterator(CheminSysteme(dossier.empty() ? "." : dossier), ec)) {
    const std::string nom = TexteChemin(entree.path().filename());
    if (!EstTemporaire(nom)) continue;
    // "<name of the file>.<pid>.<XXXXXX>.korvalo-tmp": the pid is the first
    // all-digit part after a dot.
    const std::string sans = nom.substr(0, nom.size() - std::strlen(SUFFIXE_TEMPORAIRE));
    long pid = 0;
    // Example: "deals.txt.1234.Ab3xYz" first tries "txt.1234.Ab3xYz", which has no pid, then
    // "1234.Ab3xYz", which gives pid 1234.
    for (std::size_t pos = sans.find('.'); pos != std::string::npos && pid == 0; pos = sans.find('.', pos + 1))
      pid = PidDuTemporaire(sans.substr(pos + 1));
    // A file with no pid is removed like a dead writer's file; a failure to remove it is ignored.
    if (pid != 0 && ProcessusVivant(pid)) continue;  // a live writer's
    fs::remove(entree.path(), ec);
  }
}

void SupprimeTemporaireOrphelin(const std::string& chemin) { SupprimeTemporairesPerimes(Dossier(chemin)); }

}  // namespace korvalo
