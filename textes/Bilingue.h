#pragma once
// One text in both languages: the one way the workbench pairs its French and
// English texts (the tables of textes/ and every message). Each pair is
// written {.francais = "...", .anglais = "..."}; a pair in the other order or
// missing a language does not compile, so the two cannot be swapped unseen.

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace korvalo {

// The text of one language: a string literal, known while compiling. No
// default constructor, so that a pair missing a language does not compile.
class TexteLangue {
 public:
  consteval TexteLangue(const char* texte) : texte_(texte) {
    if (texte == nullptr) throw "a text of a pair is null";  // not a constant: a compile error
  }
  constexpr const char* c_str() const { return texte_; }

 private:
  const char* texte_;
};

struct Bilingue {
  // Written by no one: a pair written without designators, {"...", "..."},
  // would initialise it and does not compile.
  struct Garde {
    explicit Garde() = default;
  };
  [[no_unique_address]] Garde garde{};
  TexteLangue francais;
  TexteLangue anglais;
};

// The language of a text. The window and korvalo-cli each hold their own and
// hand it to every function that writes a text, threads included.
enum class Idiome : unsigned char { Francais, Anglais };

// The language named by the window's word: "anglais" is English; any other
// word (empty at start, "francais") French.
constexpr Idiome IdiomeDe(std::string_view langue) {
  return langue == "anglais" ? Idiome::Anglais : Idiome::Francais;
}

// The text in the given language.
constexpr const char* Traduit(const Bilingue& texte, Idiome langue) {
  return langue == Idiome::Anglais ? texte.anglais.c_str() : texte.francais.c_str();
}

// A row of a table of texts named by an enum.
template <class Nom>
struct LigneTexte {
  Nom nom;
  Bilingue texte;
};

// One row per name, in the order of the enum, whose last name `fin` counts
// the others: row i is then the text of name i.
template <class Nom, std::size_t N>
constexpr bool DansLOrdre(const LigneTexte<Nom> (&table)[N], Nom fin) {
  for (std::size_t i = 0; i < N; ++i)
    if (static_cast<std::size_t>(table[i].nom) != i) return false;
  return N == static_cast<std::size_t>(fin);
}

// modele with %1 .. %9 replaced by valeurs[0] .. valeurs[8], in one pass: a
// value holding "%1" is copied as it is. A sentence keeps its words around
// the values in each language.
inline std::string Insere(std::string_view modele, std::initializer_list<std::string_view> valeurs) {
  std::string texte;
  texte.reserve(modele.size());
  for (std::size_t i = 0; i < modele.size(); ++i) {
    const char c = modele[i];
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
