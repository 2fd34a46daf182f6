/*
 * Creates a uniquely named folder under the system's temporary folder when constructed, and
 * removes it with everything inside when destroyed. Tests get paths inside it through Fichier. The
 * two free helpers write and read whole files in binary mode, so CRLF line ends pass through
 * unchanged. Copying is deleted because two copies would each remove the same folder.
 */
#pragma once
// A fresh folder under the system's temporary folder, removed with its content.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <string>

namespace korvalo::test {

class DossierTemporaire {
 public:
  DossierTemporaire() {
#ifdef _WIN32
    // No mkdtemp: a name of our own, until one is free.
    std::random_device alea;
    // Up to 100 random names are tried; create_directory returns false for a name that already
    // exists, so an existing folder is never taken over.
    for (int essai = 0; essai < 100 && chemin_.empty(); ++essai) {
      const auto candidat = std::filesystem::temp_directory_path() / ("korvalo-test-" + std::to_string(alea()));
      if (std::filesystem::create_directory(candidat)) chemin_ = candidat;
    }
    if (chemin_.empty()) throw std::runtime_error("cannot create a temporary folder");
#else
    std::string modele = (std::filesystem::temp_directory_path() / "korvalo-test-XXXXXX").string();
    // mkdtemp rewrites the XXXXXX in place inside modele's buffer, so after success modele holds
    // the path of the folder it created.
    if (::mkdtemp(modele.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    chemin_ = modele;
#endif
  }
  ~DossierTemporaire() {
    std::error_code ec;
    // The error_code overload keeps the destructor from throwing when removal fails.
    std::filesystem::remove_all(chemin_, ec);
  }
  DossierTemporaire(const DossierTemporaire&) = delete;
  DossierTemporaire& operator=(const DossierTemporaire&) = delete;

  std::string Fichier(const std::string& nom) const { return (chemin_ / nom).string(); }
  const std::filesystem::path& Chemin() const { return chemin_; }

 private:
  std::filesystem::path chemin_;
};

inline void EcritOctets(const std::string& chemin, const std::string& octets) {
  std::ofstream sortie(chemin, std::ios::binary | std::ios::trunc);
  sortie << octets;
  // Only the stream state after the write is checked, so a failed open also ends up here.
  if (!sortie) throw std::runtime_error("cannot write " + chemin);
}

inline std::string LitOctets(const std::string& chemin) {
  std::ifstream entree(chemin, std::ios::binary);
  // A missing file gives an empty string, not an error.
  return std::string((std::istreambuf_iterator<char>(entree)), std::istreambuf_iterator<char>());
}

inline bool Existe(const std::string& chemin) { return std::filesystem::exists(chemin); }

}  // namespace korvalo::test
