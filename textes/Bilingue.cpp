/*
 * Defines the one-argument Traduit, which picks the English or French text by LangueAnglaise(),
 * and Insere, which fills %1..%9 in a single left-to-right pass.
 */
#include "Bilingue.h"

#include "Textes.h"

namespace korvalo {

const char* Traduit(const Bilingue& texte) {
  return LangueAnglaise() ? texte.anglais.c_str() : texte.francais.c_str();
}

std::string Insere(std::string_view modele, std::initializer_list<std::string_view> valeurs) {
  std::string texte;
  texte.reserve(modele.size());
  for (std::size_t i = 0; i < modele.size(); ++i) {
    const char c = modele[i];
    // A % at the end, %0, or %n beyond the values given is copied as written. Insere("%1 et %3",
    // {"a", "b"}) gives "a et %3".
    if (c == '%' && i + 1 < modele.size() && modele[i + 1] >= '1' && modele[i + 1] <= '9') {
      const auto n = static_cast<std::size_t>(modele[i + 1] - '1');
      if (n < valeurs.size()) {
        texte += valeurs.begin()[n];
        ++i;
        continue;
      }
    }
    texte += c;
  }
  return texte;
}

}  // namespace korvalo
