#include "LectureReference.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "FichierTexte.h"
#include "MessagesDonnees.h"

namespace korvalo {

// Reads lines 1..N; with `exige`, fewer lines than N is an error.
int LitReference(const std::string& chemin, int N, bool exige, std::string& texte,
                 std::vector<std::string_view>& lignes, Idiome langue) {
  lignes.clear();
  texte.clear();
  if (const EtatChemin etat = EtatDe(chemin); etat == EtatChemin::Absent || etat == EtatChemin::LienCasse)
    throw ErreurEvaluation(MessageReferenceIntrouvable(chemin, langue));
  std::optional<TFichier> f;
  try {
    f.emplace(TFichier::OuvreLecture(chemin, "cannot open"));
  } catch (const ErreurFichier& e) {
    throw ErreurEvaluation(MessageErreurFichier(e, langue));
  }
  // Read by blocks until N line ends are in: a larger file is not read to its end.
  // The buffer is sized once from the file's size, capped at what N lines can take.
  constexpr std::size_t BLOC = 1 << 20;
  const std::size_t plafond = static_cast<std::size_t>(N) * (LONGUEUR_MAX_LIGNE + 2) + 3;
  std::size_t prevu = BLOC;
  try {
    if (const std::uint64_t t = f->Taille(); t > 0) prevu = static_cast<std::size_t>(std::min<std::uint64_t>(t, plafond));
  } catch (const ErreurFichier&) {
  }
  texte.resize(prevu);
  std::size_t taille = 0;
  long fins = 0;
  std::size_t debutLigne = 0;  // where the line not yet ended starts
  bool erreur = false;
  for (;;) {
    if (texte.size() - taille < BLOC) texte.resize(taille + BLOC);
    std::size_t lus = 0;
    try {
      for (std::size_t n = 1; lus < BLOC && n > 0; lus += n) n = f->Lit(texte.data() + taille + lus, BLOC - lus);
    } catch (const ErreurFichier&) {
      erreur = true;
    }
    for (const char *p = texte.data() + taille, *fin = p + lus;
         (p = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(fin - p)))) != nullptr; ++p) {
      ++fins;
      debutLigne = static_cast<std::size_t>(p - texte.data()) + 1;
    }
    taille += lus;
    if (lus < BLOC || erreur) break;
    // A line already too long is refused below: a file that never ends a line is not read on.
    if (fins >= N || taille - debutLigne > LONGUEUR_MAX_LIGNE + 1) break;
  }
  texte.resize(taille);
  f.reset();
  if (erreur)
    throw ErreurEvaluation(
        MessageErreurFichier(ErreurFichier(ErreurFichier::Genre::Ouverture, chemin, 0, "", "read error"), langue));

  const char* const debutTexte = texte.data();
  const char* const finTexte = debutTexte + texte.size();
  const char* p = debutTexte;
  if (texte.size() >= 3 && std::memcmp(p, "\xEF\xBB\xBF", 3) == 0) p += 3;
  lignes.reserve(static_cast<std::size_t>(N) + 1);
  lignes.emplace_back();
  for (long d = 1; d <= N; ++d) {
    if (p >= finTexte) {
      if (!exige) return static_cast<int>(d - 1);
      lignes.clear();
      throw ErreurEvaluation(MessageReferenceTropCourte(chemin, d - 1, N, langue));
    }
    const TLigne l = LigneSuivante(p, finTexte);
    if (l.defaut != DefautLigne::Aucun) {
      lignes.clear();
      throw ErreurEvaluation(MessageLigneIllisible(chemin, d, l.defaut, langue));
    }
    lignes.push_back(l.texte);
    p = l.suite;
  }
  return N;
}

}  // namespace korvalo
