/*
 * Reads a reference deal file in 1 MiB blocks, hashing every byte, splitting lines and counting
 * deals that repeat. It hands each parsed deal in the first N lines to a callback.
 * PasseReference's callback uses Ajoute to append one observation record per tally, with the
 * points of every system letter and count. FiltreObservations then rewrites and compacts those
 * records from the index where that deal began, so the two calls must run in that order on the
 * same range. After the last line, LitManifeste compares the sibling ".manifest" with the computed
 * hash and line count.
 */
#include "Observations.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <unordered_set>
#include <optional>

#include "Empreinte.h"
#include "FichierManifeste.h"
#include "FichierTexte.h"
#include "Messages.h"
#include "DonneCompte.h"
#include "Simulation.h"

namespace korvalo {

namespace {

constexpr std::size_t BLOC = 1 << 20;

std::string Minuscules(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// Clamps a point total to 0..POINTS_MAX so it fits a byte. For example, -2 becomes 0.
std::uint8_t Borne(int S) { return static_cast<std::uint8_t>(S < 0 ? 0 : S > POINTS_MAX ? POINTS_MAX : S); }

// The analysis's consumer of a deal's observations: one record per
// observation, in the order of the tallies, with the points of each system
// and of each count.
void Ajoute(const TDonneReference& donne, std::int32_t numero, const std::string& lettres,
            const TParametresSysteme parametres[NB_SYSTEMES_PARAMETRIQUES + 1],
            std::vector<TObservation>& observations, const std::vector<TRegleCompte>& comptes = {}) {
  // Records of this deal start at debut. Each system and count writes into that same range by
  // position.
  const std::size_t debut = observations.size();
  bool premier = true;
  for (char lettre : lettres) {
    const int s = NumeroSysteme(lettre);
    // Letters past the parametric systems use the parameters in slot 0.
    const TObservationsDonne o = ObserveDonne(donne, lettre, parametres[s <= NB_SYSTEMES_PARAMETRIQUES ? s : 0]);
    std::size_t i = debut;
    o.PourChaque([&](int k, int S, int t, int camp, int couleur) {
      // Only the first letter creates the records. Later letters overwrite their own Points slot
      // at the same indices, so every letter has to yield the same observations in the same order.
      if (premier) {
        TObservation ob;
        ob.Donne = numero;
        ob.Variante = static_cast<std::uint8_t>(k);
        // Tricks are clamped to 0..LEVEES_MAX before narrowing to a byte.
        ob.Levees = static_cast<std::uint8_t>(t < 0 ? 0 : t > LEVEES_MAX ? LEVEES_MAX : t);
        ob.Camp = static_cast<std::uint8_t>(camp);
        ob.Couleur = static_cast<std::uint8_t>(couleur);
        observations.push_back(ob);
      }
      // System number s goes in column s - 1, and counts follow from column NB_SYSTEMES.
      observations[i++].Points[s - 1] = Borne(S);
    });
    premier = false;
  }
  // The counts: the same observations, their own points (none in NT for the LTC).
  for (std::size_t c = 0; c < comptes.size(); ++c) {
    TObservationsCompte oc;
    ObservationsCompte(donne, comptes[c], oc);
    const int colonne = NB_SYSTEMES + static_cast<int>(c);
    std::size_t i = debut;
    // Each fit fills two consecutive records with the same points, then two more records close the
    // deal's range. Without a no-trump value those two get 0.
    for (int f = 0; f < oc.Donne.NbFits; ++f) {
      const std::uint8_t S = Borne(oc.Donne.Fits[f].Points);
      observations[i++].Points[colonne] = S;
      observations[i++].Points[colonne] = S;
    }
    observations[i++].Points[colonne] = oc.SansAtout ? Borne(oc.PointsSansAtout) : 0;
    observations[i++].Points[colonne] = oc.SansAtout ? Borne(oc.Donne.PHL1 + oc.Donne.PHL3) : 0;
  }
}

}  // namespace

std::string LettresValides(const std::string& lettres) {
  // An empty string, an unknown letter (number 0) or a letter given twice all give "", which
  // callers treat as an error. For example, "AA" returns "".
  if (lettres.empty()) return "";
  bool vue[NB_SYSTEMES + 1] = {};
  for (char c : lettres) {
    const int s = NumeroSysteme(c);
    if (s == 0 || vue[s]) return "";
    vue[s] = true;
  }
  return lettres;
}

namespace {

// The keys the tools write; outputs carry no other (a key such as
// "lines_used" or "manifest" would contradict the identity's own lines).
bool CleConnue(const std::string& cle) {
  static const char* const connues[] = {"format", "kind", "seed",  "first",  "count",  "pairs",  "k",
                                        "reference_sha256", "lines", "generator", "dds", "sha256", "created",
                                        "shards", "source", "tables"};
  for (const char* c : connues)
    if (cle == c) return true;
  return false;
}

// Well-formed UTF-8 without control characters (C0, DEL, C1): a value that
// can go into CSV comments, JSON and text as it is.
bool ValeurAffichable(const std::string& v) {
  for (std::size_t i = 0; i < v.size();) {
    const auto c = static_cast<unsigned char>(v[i]);
    if (c < 0x20 || c == 0x7F) return false;
    if (c < 0x80) {
      ++i;
      continue;
    }
    int n = 0;
    std::uint32_t cp = 0;
    // Lead bytes C0, C1 and F5 to FF are refused at once, along with stray continuation bytes. n
    // is the number of continuation bytes that must follow.
    if (c >= 0xC2 && c <= 0xDF) n = 1, cp = c & 0x1F;
    else if (c >= 0xE0 && c <= 0xEF) n = 2, cp = c & 0x0F;
    else if (c >= 0xF0 && c <= 0xF4) n = 3, cp = c & 0x07;
    else return false;
    // A sequence cut off by the end of the value is refused.
    if (i + static_cast<std::size_t>(n) >= v.size()) return false;
    for (int k = 1; k <= n; ++k) {
      const auto d = static_cast<unsigned char>(v[i + static_cast<std::size_t>(k)]);
      if ((d & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (d & 0x3F);
    }
    // Overlong forms, surrogates, beyond U+10FFFF, C1 controls.
    if ((n == 2 && cp < 0x800) || (n == 3 && (cp < 0x10000 || cp > 0x10FFFF)) || (cp >= 0xD800 && cp <= 0xDFFF) ||
        (cp >= 0x80 && cp <= 0x9F))
      return false;
    // The value "\xC2\x85" decodes to 0x85 and is refused above as a C1 control, while "é" passes.
    i += static_cast<std::size_t>(n) + 1;
  }
  return true;
}

// A deal by its 16 holdings, to find the lines that repeat one.
using CleDonne = std::array<std::uint16_t, 16>;
struct HacheDonne {
  std::size_t operator()(const CleDonne& c) const {
    std::uint64_t h = 0x9E3779B97F4A7C15ULL;
    // Folds the 16 holdings in a fixed order, so the same deal always hashes alike. Equal keys,
    // not hashes, decide whether a deal repeats.
    for (std::uint16_t v : c) h = (h ^ v) * 0x100000001B3ULL;
    return static_cast<std::size_t>(h ^ (h >> 29));
  }
};
CleDonne Cle(const tcarreword& mains) {
  CleDonne c;
  // Hand p, suit i maps to index 4(p - 1) + i - 1. For example, p = 2 and i = 3 give index 6.
  for (int p = 1; p <= 4; ++p)
    for (int i = 1; i <= 4; ++i) c[static_cast<std::size_t>(4 * (p - 1) + i - 1)] = mains[p][i];
  return c;
}

}  // namespace

void LitManifeste(TIdentiteReference& id) {
  // Keys are cleared first, so a stale or absent manifest never leaves keys from an earlier call.
  id.CheminManifeste = id.Chemin + ".manifest";
  id.Cles.clear();
  // Needs id.Sha256 and id.Lignes to be set already; LitFichierDonnes calls this only after both
  // are.
  std::optional<Manifeste> lu = LitManifesteTolerant(id.CheminManifeste);
  if (!lu) {
    id.Manifeste = EtatManifeste::Absent;
    return;
  }
  auto cles = std::move(lu->cles);
  std::string sha, lignes;
  for (const auto& [cle, valeur] : cles) {
    if (cle == "sha256") sha = Minuscules(valeur);
    if (cle == "lines") lignes = valeur;
  }
  // The hash is compared in lower case, and the line count as text, exactly. A missing key leaves
  // an empty string that cannot match, so the manifest is marked stale.
  if (sha == id.Sha256 && lignes == std::to_string(id.Lignes)) {
    id.Manifeste = EtatManifeste::Valide;
    // Known keys, once each, with values fit to be shown.
    for (auto& [cle, valeur] : cles) {
      if (!CleConnue(cle) || !ValeurAffichable(valeur)) continue;
      bool vue = false;
      // A repeated key keeps its first acceptable value.
      for (const auto& deja : id.Cles) vue = vue || deja.first == cle;
      if (!vue) id.Cles.emplace_back(std::move(cle), std::move(valeur));
    }
  } else {
    id.Manifeste = EtatManifeste::Perime;
  }
}

void FiltreObservations(const TDonneReference& donne, const TFiltre& filtre, std::vector<TObservation>& observations,
                        std::size_t debut) {
  // Index 1 sums hands 1 and 3, index 2 sums hands 2 and 4. Any camp other than 2 uses index 1.
  const int hcpCamp[3] = {0, HcpMain(donne.Mains[1]) + HcpMain(donne.Mains[3]),
                          HcpMain(donne.Mains[2]) + HcpMain(donne.Mains[4])};
  const bool tranche = !filtre.Tranche.Vide(), regle = filtre.Regle != RegleDeclarant::Fixe;
  // Kept records are moved down to garde in place. Records before debut are never touched.
  std::size_t garde = debut;
  for (std::size_t i = debut; i < observations.size(); ++i) {
    TObservation o = observations[i];
    o.Hcp = static_cast<std::uint8_t>(hcpCamp[o.Camp == 2 ? 2 : 1]);
    // A record outside the slice is dropped. Kept records get their side's HCP and, under a
    // non-fixed rule, the tricks of that rule.
    if (tranche && !Retient(filtre.Tranche, CoteDe(donne.Mains, o.Camp == 2 ? 2 : 1, o.Couleur))) continue;
    if (regle) o.Levees = static_cast<std::uint8_t>(LeveesSelon(donne, o.Camp == 2 ? 2 : 1, o.Couleur, filtre.Regle));
    observations[garde++] = o;
  }
  observations.resize(garde);
}

TDescriptionTranche DecritTranche(const std::vector<TObservation>& observations, const TFiltre& filtre) {
  TDescriptionTranche d;
  d.Texte = TexteNormalise(filtre.Tranche);
  d.Regle = filtre.Regle;
  // Counts deals by a change of Donne number, so each deal's records must be contiguous, as Ajoute
  // lays them out.
  std::int32_t derniere = -1;
  for (const TObservation& o : observations) {
    if (o.Donne != derniere) {
      derniere = o.Donne;
      ++d.Donnes;
    }
    // Variants outside 1..NB_VARIANTES are not tallied.
    if (o.Variante >= 1 && o.Variante <= NB_VARIANTES) ++d.Observations[o.Variante];
  }
  return d;
}

void AjouteObservationsDonne(const TDonneReference& donne, std::int32_t numero, const std::string& lettres,
                             const TParametresSysteme parametres[NB_SYSTEMES_PARAMETRIQUES + 1],
                             std::vector<TObservation>& observations, const TFiltre& filtre) {
  const std::size_t debut = observations.size();
  // No counts are passed, so count columns stay as the records were default-built.
  Ajoute(donne, numero, lettres, parametres, observations);
  FiltreObservations(donne, filtre, observations, debut);
}

std::vector<TObservation> ObservationsSysteme(const std::vector<TDonneReference>& donnes, char lettre,
                                              const TParametresSysteme& parametres, const TFiltre& filtre) {
  TParametresSysteme p[NB_SYSTEMES_PARAMETRIQUES + 1];
  // Every slot gets the same parameters, so the letter finds them whichever slot it maps to.
  for (auto& x : p) x = parametres;
  const std::string lettres(1, lettre);
  if (LettresValides(lettres).empty()) throw ErreurEvaluation("unknown system letter");
  std::vector<TObservation> obs;
  obs.reserve(donnes.size() * 5);
  for (std::size_t d = 0; d < donnes.size(); ++d) {
    const std::size_t debut = obs.size();
    // Deal numbers start at 1, matching the file's line numbers.
    Ajoute(donnes[d], static_cast<std::int32_t>(d + 1), lettres, p, obs);
    FiltreObservations(donnes[d], filtre, obs, debut);
  }
  return obs;
}

std::vector<TObservation> ObservationsDUnCompte(const std::vector<TDonneReference>& donnes, const TRegleCompte& regle,
                                               const TFiltre& filtre) {
  // SEF lays the observations out (they do not depend on the count); the count fills its column.
  TParametresSysteme p[NB_SYSTEMES_PARAMETRIQUES + 1];
  // The letter only lays out the records; its own points go to its column while the count fills
  // column NB_SYSTEMES.
  const std::string lettres = "F";
  const std::vector<TRegleCompte> comptes = {regle};
  std::vector<TObservation> obs;
  obs.reserve(donnes.size() * 5);
  for (std::size_t d = 0; d < donnes.size(); ++d) {
    const std::size_t debut = obs.size();
    Ajoute(donnes[d], static_cast<std::int32_t>(d + 1), lettres, p, obs, comptes);
    FiltreObservations(donnes[d], filtre, obs, debut);
  }
  return obs;
}

TIdentiteReference LitFichierDonnes(const std::string& chemin, long N, const ProgressionAnalyse& progression,
                                    const std::atomic<bool>* annulation, const TraitementDonne& traitement,
                                    Idiome langue, bool* annulee) {
  TIdentiteReference identite;
  identite.Chemin = chemin;
  if (annulee) *annulee = false;
  // A missing path or broken link gets its own not-found message before any open is attempted.
  if (const EtatChemin etat = EtatDe(chemin); etat == EtatChemin::Absent || etat == EtatChemin::LienCasse)
    throw ErreurEvaluation(MessageReferenceIntrouvable(chemin, langue));
  std::optional<TFichier> f;
  double tailleFichier = 0;
  try {
    f.emplace(TFichier::OuvreLecture(chemin, "cannot open"));
    tailleFichier = static_cast<double>(f->Taille());
  } catch (const ErreurFichier& e) {
    throw ErreurEvaluation(MessageErreurFichier(e, langue));
  }

  Sha256 sha;
  std::vector<char> tampon(BLOC);
  std::string reste;  // start of a line not yet ended, while it is still to be parsed
  long lignes = 0, traitees = 0;
  bool ligneOuverte = false;  // bytes after the last line end
  // The byte order mark is looked for only at the very start of the file.
  bool debutFichier = true;
  double lusTotal = 0;

  std::unordered_set<CleDonne, HacheDonne> vues;

  // debut..fin: one line, with its line feed when it has one; the program's line rule.
  auto traite = [&](long numero, const char* debut, const char* fin) {
    const TLigne ligne = LigneSuivante(debut, fin);
    if (ligne.defaut != DefautLigne::Aucun) throw ErreurEvaluation(MessageLigneIllisible(chemin, numero, ligne.defaut, langue));
    TDonneReference donne;
    const ResultatLigne r = AnalyseLigneReference(ligne.texte, donne);
    if (!r) throw ErreurEvaluation(MessageLigneReference(chemin, numero, r, langue));
    // The first sighting of a deal is not counted. Three identical deals add 2.
    if (!vues.insert(Cle(donne.Mains)).second) ++identite.DonnesRepetees;
    traitement(numero, donne);
    traitees = numero;
    // Progress is reported every 4096 lines, as the share of bytes read so far.
    if ((numero & 4095) == 0 && progression) progression(numero, tailleFichier > 0 ? lusTotal / tailleFichier : 0.0);
  };

  for (;;) {
    std::size_t lus = 0;
    try {
      lus = f->Lit(tampon.data(), BLOC);
    } catch (const ErreurFichier&) {
      throw ErreurEvaluation(
          MessageErreurFichier(ErreurFichier(ErreurFichier::Genre::Ouverture, chemin, 0, "", "read error"), langue));
    }
    if (lus == 0) break;
    lusTotal += static_cast<double>(lus);
    // The hash covers every byte read, including a leading BOM and the lines past N, so it
    // identifies the whole file.
    sha.Ajoute(tampon.data(), lus);
    const char* p = tampon.data();
    const char* const fin = p + lus;
    if (debutFichier) {
      debutFichier = false;
      // The standard UTF-8 byte order mark is skipped only if the first read returned at least
      // three bytes.
      if (lus >= 3 && std::memcmp(p, "\xEF\xBB\xBF", 3) == 0) p += 3;
    }
    while (p < fin) {
      const char* nl = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(fin - p)));
      const bool aAnalyser = N == 0 || lignes < N;
      if (nl == nullptr) {
        ligneOuverte = true;
        if (aAnalyser) {
          // A line without its feed is carried into the next block in reste, but only while it is
          // still to be parsed.
          reste.append(p, static_cast<std::size_t>(fin - p));
          // A line already too long is refused now: a file that never ends a line is not kept.
          if (reste.size() > LONGUEUR_MAX_LIGNE + 1)
            throw ErreurEvaluation(MessageLigneIllisible(chemin, lignes + 1, DefautLigne::TropLongue, langue));
        }
        break;
      }
      ++lignes;
      ligneOuverte = false;
      if (aAnalyser) {
        if (reste.empty()) {
          traite(lignes, p, nl + 1);
        } else {
          reste.append(p, static_cast<std::size_t>(nl + 1 - p));
          traite(lignes, reste.data(), reste.data() + reste.size());
          reste.clear();
        }
      }
      p = nl + 1;
    }
    // Cancellation is checked after each block. The identity returns without hash or line count,
    // and the manifest is not read.
    if (annulation && annulation->load()) {
      if (annulee) *annulee = true;
      return identite;
    }
  }
  if (ligneOuverte) {
    ++lignes;
    // A last line with no line feed is still counted and parsed if it lies within N.
    if (N == 0 || lignes <= N) traite(lignes, reste.data(), reste.data() + reste.size());
  }

  identite.Sha256 = sha.Hex();
  identite.Lignes = lignes;
  // An empty file, or one with fewer lines than the N requested, is an error. A file of exactly N
  // lines is accepted.
  if (lignes == 0 || (N > 0 && lignes < N)) throw ErreurEvaluation(MessageReferenceTropCourte(chemin, lignes, N > 0 ? N : 1, langue));
  // This is the number of the last parsed line, not the file's line count.
  identite.LignesUtilisees = traitees;
  LitManifeste(identite);
  if (progression) progression(traitees, 1.0);
  return identite;
}

TPasseReference PasseReference(const std::string& chemin, const TOptionsPasse& options, Idiome langue) {
  TPasseReference passe;
  passe.Lettres = LettresValides(options.Lettres);
  if (passe.Lettres.empty()) throw ErreurEvaluation("unknown system letters: " + options.Lettres);
  // Both checks run before the file is opened, so bad options fail without reading it.
  if (options.Comptes.size() > static_cast<std::size_t>(NB_COMPTES_MAX))
    throw ErreurEvaluation("more than " + std::to_string(NB_COMPTES_MAX) + " counts");
  passe.Identite = LitFichierDonnes(
      chemin, options.NbDonnes, options.Progression, options.Annulation,
      [&](long numero, const TDonneReference& donne) {
        const std::size_t debut = passe.Observations.size();
        Ajoute(donne, static_cast<std::int32_t>(numero), passe.Lettres, options.Parametres, passe.Observations,
               options.Comptes);
        FiltreObservations(donne, options.Filtre, passe.Observations, debut);
        // Deals are kept only on request, in file order, whether or not the filter kept any of
        // their records.
        if (options.GardeDonnes) passe.Donnes.push_back(donne);
        passe.NbDonnes = numero;
      },
      langue, &passe.Annulee);
  // The slice is described from the filtered records once all deals are in, and only when the
  // filter is active.
  if (options.Filtre.Actif()) passe.Identite.Tranche = DecritTranche(passe.Observations, options.Filtre);
  return passe;
}

}  // namespace korvalo
