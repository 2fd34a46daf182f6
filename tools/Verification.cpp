#include "Verification.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <unordered_map>

#include "Dds.h"
#include "FichierTexte.h"
#include "Hasard.h"

namespace korvalo {

namespace {

// A complete deal as an exact 104-bit key: two bits (the seat) per card.
struct CleDonne {
  std::uint64_t haut = 0, bas = 0;
  bool operator==(const CleDonne&) const = default;
};

struct HacheCle {
  std::size_t operator()(const CleDonne& c) const { return static_cast<std::size_t>(Mix64(c.haut ^ Mix64(c.bas))); }
};

CleDonne Cle(const tcarreword& mains) {
  CleDonne cle;
  for (int p = 1; p <= 4; ++p)
    for (int i = 1; i <= 4; ++i)
      for (int r = 0; r < 13; ++r)
        if (mains[p][i] & (1u << r)) {
          const int carte = (i - 1) * 13 + r;  // 0..51
          const std::uint64_t siege = static_cast<std::uint64_t>(p - 1);
          if (carte < 32)
            cle.bas |= siege << (2 * carte);
          else
            cle.haut |= siege << (2 * (carte - 32));
        }
  return cle;
}

// Through the data library's handle: a FIFO or a device in place of the file is refused, never read.
std::string LitTout(const std::string& chemin) {
  return TFichier::OuvreLecture(chemin, "cannot open").LitTout(std::uint64_t{16} << 30);
}

std::string Nombre(double x, int decimales) {
  char texte[64];
  std::snprintf(texte, sizeof texte, "%.*f", decimales, x);
  return texte;
}

}  // namespace

const char* NomSiege(int siege) {
  static const char* const noms[] = {"?", "N", "E", "S", "W"};
  return (siege >= 1 && siege <= 4) ? noms[siege] : noms[0];
}

const char* NomTrait(int trait) {
  static const char* const noms[] = {"?", "S", "H", "D", "C", "NT"};
  return (trait >= 1 && trait <= 5) ? noms[trait] : noms[0];
}

std::string DecritDifferences(const std::uint8_t a[5][6], const std::uint8_t b[5][6], const char* nomA,
                              const char* nomB) {
  std::string texte;
  for (int s = 1; s <= 4; ++s)
    for (int t = 1; t <= 5; ++t)
      if (a[s][t] != b[s][t]) {
        if (!texte.empty()) texte += "; ";
        texte += std::string("declarer ") + NomSiege(s) + " in " + NomTrait(t) + ": " + nomA + " " +
                 std::to_string(a[s][t]) + ", " + nomB + " " + std::to_string(b[s][t]);
      }
  return texte;
}

namespace {

// What line n of the file must hold, by the manifest: deal first + n - 1 of
// the seed, or for a floor set re-deal r of pair j around line j of the
// reference file. Empty when nothing is known.
struct Attendu {
  std::function<tcarreword(long)> donne;
  std::function<std::string(long)> nomme;
  long paires = 0, k = 0, premiere = 1;
  std::vector<tcarreword> nordSud;  // floor: the reference lines' hands, pair by pair
};

long Entier(const Manifeste& m, const char* cle, long defaut) {
  const std::string* v = m.Cherche(cle);
  if (!v) return defaut;
  char* fin = nullptr;
  const long x = std::strtol(v->c_str(), &fin, 10);
  return (fin && *fin == '\0' && !v->empty()) ? x : defaut;
}

}  // namespace

RapportVerification Verifie(const OptionsVerification& options) {
  RapportVerification rapport;
  const std::string texte = LitTout(options.fichier);
  auto probleme = [&](long ligne, std::string message) { rapport.problemes.push_back({ligne, std::move(message)}); };

  const EmpreinteFichier empreinte = EmpreinteDeTexte(texte);
  rapport.sha256 = empreinte.sha256;
  const std::string cheminManifeste = CheminManifeste(options.fichier);
  try {
    rapport.manifeste = LitManifeste(options.fichier);
  } catch (const std::exception& e) {
    probleme(0, e.what());
  }
  Attendu attendu;
  if (rapport.manifeste) {
    const Manifeste& m = *rapport.manifeste;
    const std::vector<std::string> cles = ClesEnDesaccord(m, empreinte);
    rapport.manifesteAccorde = cles.empty();
    for (const std::string& cle : cles) {
      const std::string* v = m.Cherche(cle);
      const std::string fichier = cle == "lines" ? std::to_string(empreinte.lignes) : empreinte.sha256;
      probleme(0, "manifest key \"" + cle + "\" disagrees with the file: the manifest says " +
                      (v ? "\"" + *v + "\"" : std::string("nothing")) + ", the file's is " + fichier +
                      " (a stale manifest: the deals were replaced?)");
    }
    const std::string* genre = rapport.manifesteAccorde ? m.Cherche("kind") : nullptr;  // stale: ignored
    const std::string* graine = rapport.manifesteAccorde ? m.Cherche("seed") : nullptr;
    const std::uint64_t s = graine ? std::strtoull(graine->c_str(), nullptr, 10) : 0;
    if (genre && *genre == "floor") {
      rapport.plancher = true;
      attendu.premiere = Entier(m, "first", 1);
      attendu.paires = Entier(m, "pairs", 0);
      attendu.k = Entier(m, "k", 0);
      if (!graine || attendu.paires <= 0 || attendu.k <= 0 || attendu.premiere <= 0) {
        probleme(0, cheminManifeste + ": a floor set's manifest needs seed, first, pairs and k");
      } else if (options.reference.empty()) {
        probleme(0, "a floor set: give --reference FILE (the file its pairs come from) to check its North-South hands");
      } else {
        const EmpreinteFichier ref = EmpreinteDe(options.reference);
        const std::string* refSha = m.Cherche("reference_sha256");
        if (!refSha || *refSha != ref.sha256)
          probleme(0, cheminManifeste + ": key \"reference_sha256\" disagrees with " + options.reference + " (" +
                          ref.sha256 + "): the pairs come from another reference file");
        const ContenuFichier contenu = LitFichierReference(options.reference);
        const long derniere = attendu.premiere + attendu.paires - 1;
        if (static_cast<long>(contenu.lignes.size()) < derniere) {
          probleme(0, options.reference + " has " + std::to_string(contenu.lignes.size()) + " lines; the floor set needs " +
                          std::to_string(derniere));
        } else {
          for (long j = attendu.premiere; j <= derniere; ++j) {
            TDonneReference d;
            if (!AnalyseLigneReference(contenu.lignes[static_cast<std::size_t>(j - 1)], d))
              probleme(0, options.reference + ":" + std::to_string(j) + ": not a reference line");
            attendu.nordSud.push_back(d.Mains);
          }
          attendu.donne = [&attendu, s](long n) {
            const long paire = (n - 1) / attendu.k;
            if (paire >= attendu.paires) return tcarreword{};
            return RedonneEstOuest(attendu.nordSud[static_cast<std::size_t>(paire)], s,
                                   static_cast<std::uint64_t>(attendu.premiere + paire),
                                   static_cast<std::uint64_t>((n - 1) % attendu.k + 1));
          };
          attendu.nomme = [&attendu, s](long n) {
            return "re-deal " + std::to_string((n - 1) % attendu.k + 1) + " of pair " +
                   std::to_string(attendu.premiere + (n - 1) / attendu.k) + " of seed " + std::to_string(s);
          };
          rapport.pairesVerifiees = attendu.paires;
        }
      }
      if (attendu.paires > 0 && attendu.k > 0 && empreinte.lignes != attendu.paires * attendu.k)
        probleme(0, "the file holds " + std::to_string(empreinte.lignes) + " lines, not pairs x k = " +
                        std::to_string(attendu.paires * attendu.k));
    } else if (graine && !options.graine) {
      const long premiere = Entier(m, "first", 1);
      attendu.donne = [s, premiere](long n) { return DonneAleatoire(s, static_cast<std::uint64_t>(n + premiere - 1)); };
      attendu.nomme = [s, premiere](long n) {
        return "deal " + std::to_string(n + premiere - 1) + " of seed " + std::to_string(s) + " (by the manifest)";
      };
    }
  }

  std::vector<TDonneReference> donnes;  // the valid lines
  std::vector<long> numeros;            // their line numbers
  std::unordered_map<CleDonne, long, HacheCle> vues;
  std::array<long, NB_FORMES> effectifs{};

  // The program's own line reader: a UTF-8 mark at the start is skipped, NUL bytes, CR without LF and
  // lines over 4096 characters are faults.
  const char* p = texte.data();
  const char* const finTexte = p + texte.size();
  if (texte.size() >= 3 && texte.compare(0, 3, "\xEF\xBB\xBF") == 0) p += 3;
  while (p < finTexte) {
    const TLigne l = LigneSuivante(p, finTexte);
    p = l.suite;
    const std::string_view ligne = l.texte;
    const long numero = ++rapport.lignes;
    if (l.sansFin)
      probleme(numero, "the last line has no line end (a write cut short?); generate --append drops and redoes it");
    else if (l.defaut == DefautLigne::Aucun && (l.suite - 2 < texte.data() || l.suite[-2] != '\r'))
      ++rapport.lignesLfSeul;
    if (l.defaut == DefautLigne::RetourChariotSeul) {
      probleme(numero, "carriage return inside the line: lines must end with CR LF");
      continue;
    }
    if (l.defaut == DefautLigne::OctetNul) {
      probleme(numero, "a NUL byte in the line");
      continue;
    }
    if (l.defaut == DefautLigne::TropLongue) {
      probleme(numero, "over " + std::to_string(LONGUEUR_MAX_LIGNE) + " characters");
      continue;
    }
    TDonneReference donne;
    const ResultatLigne r = AnalyseLigneReference(ligne, donne);
    if (!r) {
      probleme(numero, DecritErreurLigne(r));
      continue;
    }
    ++rapport.lignesValides;
    if (options.graine && donne.Mains != DonneAleatoire(*options.graine, static_cast<std::uint64_t>(numero)))
      probleme(numero, "this is not deal " + std::to_string(numero) + " of seed " + std::to_string(*options.graine));
    if (attendu.donne && donne.Mains != attendu.donne(numero)) {
      const long paire = attendu.k > 0 ? (numero - 1) / attendu.k : 0;
      if (rapport.plancher && paire < attendu.paires &&
          (donne.Mains[1] != attendu.nordSud[static_cast<std::size_t>(paire)][1] ||
           donne.Mains[3] != attendu.nordSud[static_cast<std::size_t>(paire)][3]))
        probleme(numero, "the North-South hands are not those of " + options.reference + ":" +
                             std::to_string(attendu.premiere + paire));
      else
        probleme(numero, "this is not " + attendu.nomme(numero));
    }
    const auto [place, nouvelle] = vues.emplace(Cle(donne.Mains), numero);
    if (!nouvelle) {
      ++rapport.doublons;
      probleme(numero, "the same deal as line " + std::to_string(place->second));
    }
    // A floor set repeats North-South K times: only each pair's first re-deal is a random deal.
    if (!rapport.plancher || attendu.k <= 0 || (numero - 1) % attendu.k == 0)
      for (int p = 1; p <= 4; ++p) ++effectifs[static_cast<std::size_t>(IndexForme(donne.Mains[p]))];
    donnes.push_back(donne);
    numeros.push_back(numero);
  }
  if (rapport.lignes == 0) probleme(0, "the file is empty");

  rapport.formes = TesteFormes(effectifs);
  if (rapport.formes.fait && rapport.formes.p < options.seuil)
    probleme(0, "the hand patterns are not those of random deals: chi-square " + Nombre(rapport.formes.khiDeux, 1) +
                    " on " + std::to_string(rapport.formes.degres) + " degrees of freedom, p = " +
                    Nombre(rapport.formes.p, 6) + " (below " + Nombre(options.seuil, 3) + ")");

  // The sample: a partial Fisher-Yates over the valid lines, then in file order.
  const std::size_t k = static_cast<std::size_t>(std::clamp<long>(options.echantillon, 0, static_cast<long>(donnes.size())));
  if (k > 0) {
    std::vector<std::size_t> indices(donnes.size());
    for (std::size_t j = 0; j < indices.size(); ++j) indices[j] = j;
    Xoshiro256 hasard = GenerateurDonne(options.graineEchantillon, 0);
    for (std::size_t j = 0; j < k; ++j) {
      const std::size_t choisi = j + static_cast<std::size_t>(hasard.Borne(indices.size() - j));
      std::swap(indices[j], indices[choisi]);
    }
    indices.resize(k);
    std::sort(indices.begin(), indices.end());
    std::vector<TDonneReference> echantillon;
    echantillon.reserve(k);
    for (std::size_t j : indices) echantillon.push_back(donnes[j]);
    ResoutDonnes(echantillon);
    rapport.resolues = static_cast<long>(k);
    for (std::size_t j = 0; j < k; ++j) {
      const std::string ecarts = DecritDifferences(donnes[indices[j]].Levees, echantillon[j].Levees);
      if (ecarts.empty()) continue;
      ++rapport.desaccords;
      probleme(numeros[indices[j]], "the trick table differs from DDS: " + ecarts);
    }
  }
  std::stable_sort(rapport.problemes.begin(), rapport.problemes.end(),
                   [](const ProblemeFichier& a, const ProblemeFichier& b) { return a.ligne < b.ligne; });
  return rapport;
}

}  // namespace korvalo
