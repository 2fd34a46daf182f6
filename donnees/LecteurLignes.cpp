#include "LecteurLignes.h"

#include <cstring>

#include "Empreinte.h"
#include "FichierTexte.h"

namespace korvalo {

namespace {

[[noreturn]] void TropLongue(const TLecteurLignes& l, std::string_view debutLigne) {
  throw ErreurFichier(ErreurFichier::Genre::LigneInvalide, l.fichier.Chemin(), l.numero + 1,
                      ExtraitLigne(std::string(debutLigne.substr(0, 64))),
                      "no line end in the first " + std::to_string(l.longueurMax) +
                          " bytes of the line: not a text file of lines; not read further",
                      DefautLigne::TropLongue);
}

// Fills the block when it is used up; false at the end of the file.
bool Remplit(TLecteurLignes& l) {
  if (l.debut < l.fin) return true;
  if (l.finFichier) return false;
  l.debut = 0;
  l.fin = l.fichier.Lit(l.bloc.data(), l.bloc.size());
  if (l.fin == 0) {
    l.finFichier = true;
    return false;
  }
  if (l.empreinte) l.empreinte->Ajoute(l.bloc.data(), l.fin);
  return true;
}

// Gives one line; a UTF-8 mark that starts the first is dropped when asked (a file of the mark alone has no line).
bool Rend(TLecteurLignes& l, std::string_view texte, std::string_view& ligne) {
  if (l.numero == 0 && l.sauteMarque && texte.substr(0, 3) == "\xEF\xBB\xBF") {
    texte.remove_prefix(3);
    if (texte.empty()) return false;
  }
  ligne = texte;
  ++l.numero;
  return true;
}

}  // namespace

bool LigneDuFlux(TLecteurLignes& l, std::string_view& ligne) {
  l.ligne.clear();
  while (Remplit(l)) {
    const char* p = l.bloc.data() + l.debut;
    const std::size_t n = l.fin - l.debut;
    const char* nl = static_cast<const char*>(std::memchr(p, '\n', n));
    const std::size_t longueur = nl != nullptr ? static_cast<std::size_t>(nl - p) : n;  // line feed excluded
    if (l.ligne.size() + longueur > l.longueurMax)
      TropLongue(l, l.ligne.empty() ? std::string_view(p, longueur) : std::string_view(l.ligne));
    if (nl != nullptr && l.ligne.empty()) {  // the whole line in the block: no copy
      l.debut += longueur + 1;
      return Rend(l, std::string_view(p, longueur + 1), ligne);
    }
    const std::size_t pris = nl != nullptr ? longueur + 1 : n;
    l.ligne.append(p, pris);
    l.debut += pris;
    if (nl != nullptr) return Rend(l, l.ligne, ligne);
  }
  return !l.ligne.empty() && Rend(l, l.ligne, ligne);
}

}  // namespace korvalo
