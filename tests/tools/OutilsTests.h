#pragma once
// Helpers of the tools tests: their checked-in files and the lines of a text.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/DossierTemporaire.h"

namespace korvalo::test {

// A checked-in file of tests/tools/data.
inline std::string Donnee(const std::string& nom) { return std::string(KORVALO_SOURCE_DIR) + "/tests/tools/data/" + nom; }

// The first n lines of a text, with their line ends.
inline std::string PremieresLignes(const std::string& texte, int n) {
  std::size_t fin = 0;
  for (int k = 0; k < n && fin < texte.size(); ++k) {
    const std::size_t lf = texte.find('\n', fin);
    fin = lf == std::string::npos ? texte.size() : lf + 1;
  }
  return texte.substr(0, fin);
}

// The lines of a text, without their line ends.
inline std::vector<std::string> Lignes(const std::string& texte) {
  std::vector<std::string> lignes;
  std::size_t debut = 0;
  while (debut < texte.size()) {
    std::size_t fin = texte.find('\n', debut);
    if (fin == std::string::npos) fin = texte.size();
    std::string ligne = texte.substr(debut, fin - debut);
    if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    lignes.push_back(ligne);
    debut = fin + 1;
  }
  return lignes;
}

}  // namespace korvalo::test
