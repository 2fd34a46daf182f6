#include "Verification.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <unordered_map>

#include "Dds.h"
#include "Empreinte.h"
#include "FichierTexte.h"
#include "LecteurLignes.h"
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

// Reads the file line after line through the data library's handle (a FIFO or a device in place of the
// file is refused, never read; a line over LONGUEUR_MAX_LIGNE_FLUX bytes stops the reading with the line
// named). `ligne` gets each line with its line feed, numbered from 1.
void ParcourtLignes(const std::string& chemin, Sha256* empreinte, bool sauteMarque,
                    const std::function<void(std::int64_t numero, std::string_view ligne)>& ligne) {
  TFichier f = TFichier::OuvreLecture(chemin, "cannot open");
  TLecteurLignes lecteur(f);
  lecteur.empreinte = empreinte;
  lecteur.sauteMarque = sauteMarque;
  for (std::string_view l; LigneDuFlux(lecteur, l);) ligne(lecteur.numero, l);
}

// The file's fingerprint, read as the lines are (a file that never ends a line is refused here, unread).
EmpreinteFichier EmpreinteFlux(const std::string& chemin) {
  Sha256 sha;
  std::int64_t lignes = 0;
  ParcourtLignes(chemin, &sha, false, [&](std::int64_t numero, std::string_view) { lignes = numero; });
  return {static_cast<long>(lignes), sha.Hex()};
}

// A line as the program reads it: its deal when it has no fault and parses.
bool LigneValide(std::string_view ligne, TDonneReference& donne) {
  const TLigne l = LigneSuivante(ligne.data(), ligne.data() + ligne.size());
  return l.defaut == DefautLigne::Aucun && AnalyseLigneReference(l.texte, donne);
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
  std::function<tcarreword(std::int64_t)> donne;
  std::function<std::string(std::int64_t)> nomme;
  std::int64_t paires = 0, k = 0, premiere = 1;
  std::vector<tcarreword> nordSud;  // floor: the reference lines' hands, pair by pair
};

// A manifest number; a value that is none (or out of range) is a problem named
// with its key, and the default is used.
std::int64_t Entier(const Manifeste& m, const std::string& fichier, const char* cle, std::int64_t defaut,
            std::vector<ProblemeFichier>& problemes) {
  try {
    return static_cast<std::int64_t>(NombreDuManifeste(m, fichier, cle, 1, INT64_MAX).value_or(static_cast<std::uint64_t>(defaut)));
  } catch (const std::exception& e) {
    problemes.push_back({0, e.what()});
    return defaut;
  }
}

}  // namespace

RapportVerification Verifie(const OptionsVerification& options) {
  RapportVerification rapport;
  auto probleme = [&](std::int64_t ligne, std::string message) { rapport.problemes.push_back({ligne, std::move(message)}); };

  // Three readings, none of which holds the file: its fingerprint (the manifest's checks depend on it), its
  // lines, then the lines of the DDS sample.
  const EmpreinteFichier empreinte = EmpreinteFlux(options.fichier);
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
    std::uint64_t s = 0;
    try {
      if (graine) s = *NombreDuManifeste(m, options.fichier, "seed", 0, UINT64_MAX);
    } catch (const std::exception& e) {
      probleme(0, e.what());
      graine = nullptr;
    }
    if (genre && *genre == "floor") {
      rapport.plancher = true;
      attendu.premiere = Entier(m, options.fichier, "first", 1, rapport.problemes);
      attendu.paires = Entier(m, options.fichier, "pairs", 0, rapport.problemes);
      attendu.k = Entier(m, options.fichier, "k", 0, rapport.problemes);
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
        const std::int64_t derniere = attendu.premiere + attendu.paires - 1;
        if (static_cast<std::int64_t>(contenu.lignes.size()) < derniere) {
          probleme(0, options.reference + " has " + std::to_string(contenu.lignes.size()) + " lines; the floor set needs " +
                          std::to_string(derniere));
        } else {
          for (std::int64_t j = attendu.premiere; j <= derniere; ++j) {
            TDonneReference d;
            if (!AnalyseLigneReference(contenu.lignes[static_cast<std::size_t>(j - 1)], d))
              probleme(0, options.reference + ":" + std::to_string(j) + ": not a reference line");
            attendu.nordSud.push_back(d.Mains);
          }
          attendu.donne = [&attendu, s](std::int64_t n) {
            const std::int64_t paire = (n - 1) / attendu.k;
            if (paire >= attendu.paires) return tcarreword{};
            return RedonneEstOuest(attendu.nordSud[static_cast<std::size_t>(paire)], s,
                                   static_cast<std::uint64_t>(attendu.premiere + paire),
                                   static_cast<std::uint64_t>((n - 1) % attendu.k + 1));
          };
          attendu.nomme = [&attendu, s](std::int64_t n) {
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
      const std::int64_t premiere = Entier(m, options.fichier, "first", 1, rapport.problemes);
      attendu.donne = [s, premiere](std::int64_t n) { return DonneAleatoire(s, static_cast<std::uint64_t>(n + premiere - 1)); };
      attendu.nomme = [s, premiere](std::int64_t n) {
        return "deal " + std::to_string(n + premiere - 1) + " of seed " + std::to_string(s) + " (by the manifest)";
      };
    }
  }

  std::unordered_map<CleDonne, std::int64_t, HacheCle> vues;
  std::array<std::int64_t, NB_FORMES> effectifs{};

  // The program's own line reader: a UTF-8 mark at the start is skipped, NUL bytes, CR without LF and
  // lines over 4096 characters are faults.
  ParcourtLignes(options.fichier, nullptr, true, [&](std::int64_t numero, std::string_view brute) {
    const TLigne l = LigneSuivante(brute.data(), brute.data() + brute.size());
    const std::string_view ligne = l.texte;
    rapport.lignes = numero;
    if (l.sansFin)
      probleme(numero, "the last line has no line end (a write cut short?); generate --append drops and redoes it");
    else if (l.defaut == DefautLigne::Aucun && (l.suite - 2 < brute.data() || l.suite[-2] != '\r'))
      ++rapport.lignesLfSeul;
    if (l.defaut == DefautLigne::RetourChariotSeul) {
      probleme(numero, "carriage return inside the line: lines must end with CR LF");
      return;
    }
    if (l.defaut == DefautLigne::OctetNul) {
      probleme(numero, "a NUL byte in the line");
      return;
    }
    if (l.defaut == DefautLigne::TropLongue) {
      probleme(numero, "over " + std::to_string(LONGUEUR_MAX_LIGNE) + " characters");
      return;
    }
    TDonneReference donne;
    const ResultatLigne r = AnalyseLigneReference(ligne, donne);
    if (!r) {
      probleme(numero, DecritErreurLigne(r));
      return;
    }
    ++rapport.lignesValides;
    if (options.graine && donne.Mains != DonneAleatoire(*options.graine, static_cast<std::uint64_t>(numero)))
      probleme(numero, "this is not deal " + std::to_string(numero) + " of seed " + std::to_string(*options.graine));
    if (attendu.donne && donne.Mains != attendu.donne(numero)) {
      const std::int64_t paire = attendu.k > 0 ? (numero - 1) / attendu.k : 0;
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
  });
  if (rapport.lignes == 0) probleme(0, "the file is empty");

  rapport.formes = TesteFormes(effectifs);
  if (rapport.formes.fait && rapport.formes.p < options.seuil)
    probleme(0, "the hand patterns are not those of random deals: chi-square " + Nombre(rapport.formes.khiDeux, 1) +
                    " on " + std::to_string(rapport.formes.degres) + " degrees of freedom, p = " +
                    Nombre(rapport.formes.p, 6) + " (below " + Nombre(options.seuil, 3) + ")");

  // The sample: a partial Fisher-Yates over the ranks of the valid lines (only the moved places kept), then
  // in file order; its lines are read again.
  const std::size_t valides = static_cast<std::size_t>(rapport.lignesValides);
  const std::size_t k = static_cast<std::size_t>(std::clamp<std::int64_t>(options.echantillon, 0, rapport.lignesValides));
  if (k > 0) {
    std::unordered_map<std::size_t, std::size_t> deplaces;
    auto rang = [&](std::size_t j) {
      const auto it = deplaces.find(j);
      return it == deplaces.end() ? j : it->second;
    };
    std::vector<std::size_t> indices(k);
    Xoshiro256 hasard = GenerateurDonne(options.graineEchantillon, 0);
    for (std::size_t j = 0; j < k; ++j) {
      const std::size_t choisi = j + static_cast<std::size_t>(hasard.Borne(valides - j));
      indices[j] = rang(choisi);
      deplaces[choisi] = rang(j);
    }
    std::sort(indices.begin(), indices.end());
    std::vector<TDonneReference> donnes, echantillon;  // as the file has them, then as DDS solves them
    std::vector<std::int64_t> numeros;
    donnes.reserve(k);
    numeros.reserve(k);
    std::size_t r = 0;
    ParcourtLignes(options.fichier, nullptr, true, [&](std::int64_t numero, std::string_view brute) {
      TDonneReference donne;
      if (donnes.size() == k || !LigneValide(brute, donne)) return;
      if (r++ != indices[donnes.size()]) return;
      donnes.push_back(donne);
      numeros.push_back(numero);
    });
    if (donnes.size() != k) throw std::runtime_error(options.fichier + " changed while it was checked");
    echantillon = donnes;
    ResoutDonnes(echantillon);
    rapport.resolues = static_cast<std::int64_t>(k);
    for (std::size_t j = 0; j < k; ++j) {
      const std::string ecarts = DecritDifferences(donnes[j].Levees, echantillon[j].Levees);
      if (ecarts.empty()) continue;
      ++rapport.desaccords;
      probleme(numeros[j], "the trick table differs from DDS: " + ecarts);
    }
  }
  std::stable_sort(rapport.problemes.begin(), rapport.problemes.end(),
                   [](const ProblemeFichier& a, const ProblemeFichier& b) { return a.ligne < b.ligne; });
  return rapport;
}

}  // namespace korvalo
