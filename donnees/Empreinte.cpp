#include "Empreinte.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "Fichier.h"

namespace korvalo {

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

void TCompteLignes::Ajoute(const char* octets, std::size_t taille) {
  if (taille == 0) return;
  fins += static_cast<long>(std::count(octets, octets + taille, '\n'));
  ouverte = octets[taille - 1] != '\n';
}

EmpreinteFichier EmpreinteDe(const std::string& chemin) {
  auto echec = [&](const char* quoi, const ErreurFichier& e) {
    return std::runtime_error(e.erreurSysteme != 0
                                  ? std::string(quoi) + " " + chemin + ": " + std::strerror(e.erreurSysteme)
                                  : std::string(e.what()));
  };
  try {
    TFichier f = TFichier::OuvreLecture(chemin, "cannot open");
    Sha256 sha;
    TCompteLignes compte;
    std::vector<char> tampon(1 << 16);
    try {
      for (std::size_t lus; (lus = f.Lit(tampon.data(), tampon.size())) > 0;) {
        compte.Ajoute(tampon.data(), lus);
        sha.Ajoute(tampon.data(), lus);
      }
    } catch (const ErreurFichier& e) {
      throw echec("cannot read", e);
    }
    return {compte.Lignes(), sha.Hex()};
  } catch (const ErreurFichier& e) {
    throw echec("cannot open", e);
  }
}

EmpreinteFichier EmpreinteDeTexte(const std::string& octets) {
  Sha256 sha;
  sha.Ajoute(octets.data(), octets.size());
  TCompteLignes compte;
  compte.Ajoute(octets.data(), octets.size());
  return {compte.Lignes(), sha.Hex()};
}

}  // namespace korvalo
