#include "Manifeste.h"

#include <dds/dll.h>
#include <openssl/evp.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <vector>

namespace korvalo {

namespace {

std::string Nettoie(const std::string& s) {
  const auto debut = s.find_first_not_of(" \t\r");
  if (debut == std::string::npos) return "";
  return s.substr(debut, s.find_last_not_of(" \t\r") - debut + 1);
}

std::string DateUtc() {
  const std::time_t maintenant = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&maintenant, &tm);
  char texte[32];
  std::strftime(texte, sizeof texte, "%Y-%m-%dT%H:%M:%SZ", &tm);
  return texte;
}

}  // namespace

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

Sha256::Sha256() : contexte_(EVP_MD_CTX_new()) {
  if (!contexte_ || EVP_DigestInit_ex(static_cast<EVP_MD_CTX*>(contexte_), EVP_sha256(), nullptr) != 1) {
    EVP_MD_CTX_free(static_cast<EVP_MD_CTX*>(contexte_));
    throw std::runtime_error("SHA-256 is not available from OpenSSL");
  }
}

Sha256::~Sha256() { EVP_MD_CTX_free(static_cast<EVP_MD_CTX*>(contexte_)); }

void Sha256::Ajoute(const char* octets, std::size_t taille) {
  if (EVP_DigestUpdate(static_cast<EVP_MD_CTX*>(contexte_), octets, taille) != 1)
    throw std::runtime_error("SHA-256 failed in OpenSSL");
}

std::string Sha256::Hex() {
  unsigned char condense[EVP_MAX_MD_SIZE];
  unsigned int taille = 0;
  if (EVP_DigestFinal_ex(static_cast<EVP_MD_CTX*>(contexte_), condense, &taille) != 1)
    throw std::runtime_error("SHA-256 failed in OpenSSL");
  static const char* hex = "0123456789abcdef";
  std::string texte;
  for (unsigned int j = 0; j < taille; ++j) {
    texte += hex[condense[j] >> 4];
    texte += hex[condense[j] & 15];
  }
  return texte;
}

EmpreinteFichier EmpreinteDe(const std::string& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  if (!f) throw std::runtime_error("cannot open " + chemin + ": " + std::strerror(errno));
  Sha256 sha;
  EmpreinteFichier e;
  std::vector<char> tampon(1 << 16);
  char dernier = '\n';
  while (f) {
    f.read(tampon.data(), static_cast<std::streamsize>(tampon.size()));
    const std::size_t lus = static_cast<std::size_t>(f.gcount());
    if (lus == 0) break;
    e.lignes += std::count(tampon.begin(), tampon.begin() + static_cast<std::ptrdiff_t>(lus), '\n');
    dernier = tampon[lus - 1];
    sha.Ajoute(tampon.data(), lus);
  }
  if (f.bad()) throw std::runtime_error("cannot read " + chemin + ": " + std::strerror(errno));
  if (dernier != '\n') ++e.lignes;
  e.sha256 = sha.Hex();
  return e;
}

EmpreinteFichier EmpreinteDeTexte(const std::string& octets) {
  Sha256 sha;
  sha.Ajoute(octets.data(), octets.size());
  EmpreinteFichier e;
  e.lignes = std::count(octets.begin(), octets.end(), '\n') + (!octets.empty() && octets.back() != '\n');
  e.sha256 = sha.Hex();
  return e;
}

Manifeste AnalyseManifeste(const std::string& texte, const std::string& chemin) {
  Manifeste m;
  std::size_t p = 0;
  long numero = 0;
  while (p < texte.size()) {
    std::size_t nl = texte.find('\n', p);
    if (nl == std::string::npos) nl = texte.size();
    std::string ligne = Nettoie(texte.substr(p, nl - p));
    p = nl + 1;
    ++numero;
    if (numero == 1 && ligne.rfind("\xEF\xBB\xBF", 0) == 0) ligne = Nettoie(ligne.substr(3));
    if (ligne.empty() || ligne[0] == '#') continue;
    const auto egal = ligne.find('=');
    const std::string cle = egal == std::string::npos ? "" : Nettoie(ligne.substr(0, egal));
    if (cle.empty())
      throw std::runtime_error(chemin + ", line " + std::to_string(numero) + ": not a \"key = value\" line");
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
  std::error_code ec;
  if (!std::filesystem::exists(chemin, ec)) return std::nullopt;
  std::ifstream f(chemin, std::ios::binary);
  if (!f) throw std::runtime_error("cannot open " + chemin + ": " + std::strerror(errno));
  std::string texte;
  char tampon[4096];
  // A manifest is a few hundred bytes: anything far larger is not one.
  while (f.read(tampon, sizeof tampon) || f.gcount() > 0) {
    texte.append(tampon, static_cast<std::size_t>(f.gcount()));
    if (texte.size() > (1u << 16)) throw std::runtime_error(chemin + ": over 64 KB, not a manifest");
  }
  return AnalyseManifeste(texte, chemin);
}

Manifeste NouveauManifeste(const std::string& genre) {
  Manifeste m;
  m.Pose("format", FORMAT_MANIFESTE);
  m.Pose("kind", genre);
  return m;
}

void CompleteManifeste(Manifeste& m, const EmpreinteFichier& empreinte) {
  m.Pose("lines", std::to_string(empreinte.lignes));
  m.Pose("generator", VERSION_GENERATEUR);
  m.Pose("dds", VersionDds());
  m.Pose("sha256", empreinte.sha256);
  m.Pose("created", DateUtc());
}

std::string VersionDds() {
  DDSInfo info{};
  GetDDSInfo(&info);
  char texte[32];
  std::snprintf(texte, sizeof texte, "%d.%d.%d", info.major, info.minor, info.patch);
  return texte;
}

std::vector<std::string> ClesEnDesaccord(const Manifeste& m, const EmpreinteFichier& empreinte) {
  std::vector<std::string> cles;
  const std::string* lignes = m.Cherche("lines");
  if (!lignes || *lignes != std::to_string(empreinte.lignes)) cles.push_back("lines");
  const std::string* sha = m.Cherche("sha256");
  if (!sha || *sha != empreinte.sha256) cles.push_back("sha256");
  return cles;
}

}  // namespace korvalo
