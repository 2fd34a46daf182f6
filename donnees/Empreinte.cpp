/*
 * Computes the fingerprint of a deals file: its SHA-256 in lowercase hex and its line count, both
 * fed from the same blocks. Sha256 wraps the system provider behind an opaque context pointer, CNG
 * on Windows and OpenSSL elsewhere, and is used as: construct, Ajoute any number of times, then
 * Hex once. TCompteLignes counts line feeds block by block and remembers whether the last block
 * left a line open. EmpreinteDe streams a file through both, and EmpreinteDeTexte does the same
 * for bytes already in memory.
 */
#include "Empreinte.h"

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
// windows.h first: bcrypt.h needs its types.
#include <bcrypt.h>
#else
#include <openssl/evp.h>
#endif

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "Fichier.h"

namespace korvalo {

namespace {
// Two hex digits per byte, high nibble first: a byte 0xA3 gives "a3", so 32 bytes give 64
// characters.
std::string EnHex(const unsigned char* condense, std::size_t taille) {
  static const char* hex = "0123456789abcdef";
  std::string texte;
  for (std::size_t j = 0; j < taille; ++j) {
    texte += hex[condense[j] >> 4];
    texte += hex[condense[j] & 15];
  }
  return texte;
}
}  // namespace

#ifdef _WIN32
// ---------------------------------------------------------------- Windows: CNG
// The system's hash provider; the context holds the hash object and its memory.
namespace {
struct ContexteCng {
  BCRYPT_ALG_HANDLE algorithme = nullptr;
  BCRYPT_HASH_HANDLE hachage = nullptr;
};
}  // namespace

Sha256::Sha256() : contexte_(new ContexteCng) {
  auto* c = static_cast<ContexteCng*>(contexte_);
  // If either step fails, the provider is closed and the context freed here, because a constructor
  // that throws never runs the destructor.
  if (!BCRYPT_SUCCESS(BCryptOpenAlgorithmProvider(&c->algorithme, BCRYPT_SHA256_ALGORITHM, nullptr, 0)) ||
      !BCRYPT_SUCCESS(BCryptCreateHash(c->algorithme, &c->hachage, nullptr, 0, nullptr, 0, 0))) {
    if (c->algorithme) BCryptCloseAlgorithmProvider(c->algorithme, 0);
    delete c;
    throw std::runtime_error("SHA-256 is not available from the system (CNG)");
  }
}

Sha256::~Sha256() {
  auto* c = static_cast<ContexteCng*>(contexte_);
  if (c->hachage) BCryptDestroyHash(c->hachage);
  BCryptCloseAlgorithmProvider(c->algorithme, 0);
  delete c;
}

void Sha256::Ajoute(const char* octets, std::size_t taille) {
  auto* c = static_cast<ContexteCng*>(contexte_);
  // BCryptHashData takes at most 4 GiB at a time.
  while (taille > 0) {
    // Each call gets at most 1 << 30 bytes, so the count fits the ULONG the call takes; a 3 GiB
    // buffer goes in three calls.
    const ULONG morceau = static_cast<ULONG>(std::min<std::size_t>(taille, 1UL << 30));
    if (!BCRYPT_SUCCESS(BCryptHashData(c->hachage, reinterpret_cast<PUCHAR>(const_cast<char*>(octets)), morceau, 0)))
      throw std::runtime_error("SHA-256 failed in the system (CNG)");
    octets += morceau;
    taille -= morceau;
  }
}

std::string Sha256::Hex() {
  auto* c = static_cast<ContexteCng*>(contexte_);
  unsigned char condense[32];
  if (!BCRYPT_SUCCESS(BCryptFinishHash(c->hachage, condense, sizeof condense, 0)))
    throw std::runtime_error("SHA-256 failed in the system (CNG)");
  return EnHex(condense, sizeof condense);
}

#else
// ---------------------------------------------------------------- POSIX: OpenSSL
Sha256::Sha256() : contexte_(EVP_MD_CTX_new()) {
  // The context is freed here before throwing, since the destructor does not run when the
  // constructor throws.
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
  return EnHex(condense, taille);
}

#endif

void TCompteLignes::Ajoute(const char* octets, std::size_t taille) {
  // An empty block changes nothing, so ouverte keeps the state left by the previous block.
  if (taille == 0) return;
  fins += static_cast<long>(std::count(octets, octets + taille, '\n'));
  // Only the block's last byte decides whether a line is open: "ab\ncd" gives fins 1 and ouverte
  // true, so Lignes is 2; "ab\n" gives 1; an empty file gives 0.
  ouverte = octets[taille - 1] != '\n';
}

EmpreinteFichier EmpreinteDe(const std::string& chemin) {
  // With an errno the text is "cannot read <path>: <system reason>"; without one it is the
  // ErreurFichier's own text, which already names the file.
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
    // Read errors are caught here so that they say "cannot read". The std::runtime_error thrown
    // from this handler is not an ErreurFichier, so it passes through the outer handler unchanged.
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
