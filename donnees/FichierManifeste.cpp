/*
 * Reads and writes manifest text. AnalyseManifeste splits the text on '\n', trims each line with
 * Nettoie and keeps the key/value pairs in file order, repeated keys included. TexteManifeste
 * writes the pairs back as `key = value` lines. LitManifeste finds the manifest beside a file,
 * caps its size and turns file-layer errors that carry a system code into std::runtime_error.
 * LitManifesteTolerant skips bad lines instead of refusing them.
 */
#include "FichierManifeste.h"

#include <cstring>
#include <stdexcept>

#include "Fichier.h"

namespace korvalo {

namespace {

std::string Nettoie(const std::string& s) {
  const auto debut = s.find_first_not_of(" \t\r");
  if (debut == std::string::npos) return "";
  // Keeps the span from the first to the last character that is not a space, tab or CR: " a = b\r"
  // gives "a = b".
  return s.substr(debut, s.find_last_not_of(" \t\r") - debut + 1);
}

// A manifest is a few hundred bytes: anything far larger is not one.
constexpr std::uint64_t TAILLE_MAX_MANIFESTE = 1 << 16;

}  // namespace

// Linear search that returns the first pair with the key, so a key repeated in the file yields its
// first value.
const std::string* Manifeste::Cherche(const std::string& cle) const {
  for (const auto& [c, v] : cles)
    if (c == cle) return &v;
  return nullptr;
}

void Manifeste::Pose(const std::string& cle, const std::string& valeur) {
  for (auto& [c, v] : cles)
    if (c == cle) {
      v = valeur;
      return;
    }
  cles.emplace_back(cle, valeur);
}

Manifeste AnalyseManifeste(const std::string& texte, const std::string& chemin, bool tolerant) {
  Manifeste m;
  std::size_t p = 0;
  long numero = 0;
  while (p < texte.size()) {
    std::size_t nl = texte.find('\n', p);
    if (nl == std::string::npos) nl = texte.size();
    std::string ligne = Nettoie(texte.substr(p, nl - p));
    // A final '\n' ends the loop here, so no empty extra line is counted.
    p = nl + 1;
    ++numero;
    if (numero == 1 && ligne.rfind("\xEF\xBB\xBF", 0) == 0) ligne = Nettoie(ligne.substr(3));
    if (ligne.empty() || ligne[0] == '#') continue;
    const auto egal = ligne.find('=');
    // Splits at the first '=', so "a = b = c" has the value "b = c". A line with no '=' or nothing
    // before it gets an empty key.
    const std::string cle = egal == std::string::npos ? "" : Nettoie(ligne.substr(0, egal));
    if (cle.empty()) {
      if (tolerant) continue;
      throw std::runtime_error(chemin + ", line " + std::to_string(numero) + ": not a \"key = value\" line");
    }
    m.cles.emplace_back(cle, Nettoie(ligne.substr(egal + 1)));
  }
  return m;
}

std::string TexteManifeste(const Manifeste& m) {
  std::string texte;
  for (const auto& [c, v] : m.cles) texte += c + " = " + v + "\n";
  return texte;
}

std::optional<Manifeste> LitManifeste(const std::string& fichier) {
  const std::string chemin = CheminManifeste(fichier);
  if (const EtatChemin etat = EtatDe(chemin); etat == EtatChemin::Absent || etat == EtatChemin::LienCasse)
    return std::nullopt;
  std::string texte;
  try {
    TFichier f = TFichier::OuvreLecture(chemin, "cannot open");
    // This runtime_error is not an ErreurFichier, so it passes the handler below.
    if (f.Taille() > TAILLE_MAX_MANIFESTE) throw std::runtime_error(chemin + ": over 64 KB, not a manifest");
    texte = f.LitTout(TAILLE_MAX_MANIFESTE);
  } catch (const ErreurFichier& e) {
    // A failure with a system code becomes runtime_error with strerror's text; the others are
    // rethrown unchanged.
    if (e.erreurSysteme != 0) throw std::runtime_error("cannot open " + chemin + ": " + std::strerror(e.erreurSysteme));
    throw;
  }
  return AnalyseManifeste(texte, chemin);
}

std::optional<Manifeste> LitManifesteTolerant(const std::string& chemin) {
  try {
    // With tolerant set the parse never throws, so only file-layer errors reach the handler;
    // reading stops at 1 MiB.
    return AnalyseManifeste(TFichier::OuvreLecture(chemin).LitTout(1 << 20), chemin, true);
  } catch (const ErreurFichier&) {
    return std::nullopt;
  }
}

}  // namespace korvalo
