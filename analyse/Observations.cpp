#include "Observations.h"

#include <openssl/evp.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

#include "Messages.h"
#include "Simulation.h"

namespace korvalo {

namespace {

constexpr std::size_t BLOC = 1 << 20;

std::string Nettoie(std::string s) {
  const auto debut = s.find_first_not_of(" \t\r");
  if (debut == std::string::npos) return "";
  const auto fin = s.find_last_not_of(" \t\r");
  return s.substr(debut, fin - debut + 1);
}

std::string Minuscules(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

struct FermeFichier {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
struct LibereContexte {
  void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};

// The scoring of the pass: one tally block per pass (CompteDonne fills it; the
// analysis keeps its own records).
struct TBrouillon {
  TCumuls Cumuls;
};

void Ajoute(const TDonneReference& donne, std::int32_t numero, const std::string& lettres,
            const TParametresSysteme parametres[NB_SYSTEMES_PARAMETRIQUES + 1], TCumuls& cumuls,
            std::vector<TObservation>& observations) {
  const std::size_t debut = observations.size();
  bool premier = true;
  for (char lettre : lettres) {
    const int s = NumeroSysteme(lettre);
    TObservationsDonne o;
    CompteDonne(donne, lettre, parametres[s <= NB_SYSTEMES_PARAMETRIQUES ? s : 0], cumuls, &o);
    auto borne = [](int S) { return static_cast<std::uint8_t>(S < 0 ? 0 : S > POINTS_MAX ? POINTS_MAX : S); };
    std::size_t i = debut;
    auto place = [&](int k, int S, int t, int camp, int couleur) {
      if (premier) {
        TObservation ob;
        ob.Donne = numero;
        ob.Variante = static_cast<std::uint8_t>(k);
        ob.Levees = static_cast<std::uint8_t>(t < 0 ? 0 : t > LEVEES_MAX ? LEVEES_MAX : t);
        ob.Camp = static_cast<std::uint8_t>(camp);
        ob.Couleur = static_cast<std::uint8_t>(couleur);
        observations.push_back(ob);
      }
      observations[i++].Points[s - 1] = borne(S);
    };
    // The order of the tallies: each fit (its class, then PS_Total), then NT.
    for (int f = 0; f < o.NbFits; ++f) {
      const TFitObserve& fit = o.Fits[f];
      place(3 + fit.Classe, fit.Points, fit.Levees, fit.Camp, fit.Couleur);
      place(6, fit.Points, fit.Levees, fit.Camp, fit.Couleur);
    }
    place(1, o.PHo1 + o.PHo3, o.LeveesSansAtout, 1, 0);
    place(2, o.PHL1 + o.PHL3, o.LeveesSansAtout, 1, 0);
    premier = false;
  }
}

}  // namespace

std::string LettresValides(const std::string& lettres) {
  if (lettres.empty()) return "";
  bool vue[NB_SYSTEMES + 1] = {};
  for (char c : lettres) {
    const int s = NumeroSysteme(c);
    if (s == 0 || vue[s]) return "";
    vue[s] = true;
  }
  return lettres;
}

std::vector<std::pair<std::string, std::string>> AnalyseManifeste(const std::string& texte) {
  std::vector<std::pair<std::string, std::string>> cles;
  std::size_t p = 0;
  while (p <= texte.size()) {
    std::size_t nl = texte.find('\n', p);
    if (nl == std::string::npos) nl = texte.size();
    const std::string ligne = Nettoie(texte.substr(p, nl - p));
    p = nl + 1;
    if (ligne.empty() || ligne[0] == '#') continue;
    const auto egal = ligne.find('=');
    if (egal == std::string::npos) continue;
    cles.emplace_back(Nettoie(ligne.substr(0, egal)), Nettoie(ligne.substr(egal + 1)));
  }
  return cles;
}

namespace {

// The text of a small file (at most 1 MiB read); nullopt when it cannot be opened.
std::optional<std::string> LitPetitFichier(const std::string& chemin) {
  std::unique_ptr<std::FILE, FermeFichier> f(std::fopen(chemin.c_str(), "rb"));
  if (!f) return std::nullopt;
  std::string texte;
  char tampon[4096];
  std::size_t lus;
  while ((lus = std::fread(tampon, 1, sizeof tampon, f.get())) > 0 && texte.size() < (1 << 20))
    texte.append(tampon, lus);
  return texte;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> LitClesManifeste(const std::string& chemin) {
  const auto texte = LitPetitFichier(chemin);
  return texte ? AnalyseManifeste(*texte) : std::vector<std::pair<std::string, std::string>>{};
}

void LitManifeste(TIdentiteReference& id) {
  id.CheminManifeste = id.Chemin + ".manifest";
  id.Cles.clear();
  const auto texte = LitPetitFichier(id.CheminManifeste);
  if (!texte) {
    id.Manifeste = EtatManifeste::Absent;
    return;
  }
  auto cles = AnalyseManifeste(*texte);
  std::string sha, lignes;
  for (const auto& [cle, valeur] : cles) {
    if (cle == "sha256") sha = Minuscules(valeur);
    if (cle == "lines") lignes = valeur;
  }
  if (sha == id.Sha256 && lignes == std::to_string(id.Lignes)) {
    id.Manifeste = EtatManifeste::Valide;
    id.Cles = std::move(cles);
  } else {
    id.Manifeste = EtatManifeste::Perime;
  }
}

void AjouteObservationsDonne(const TDonneReference& donne, std::int32_t numero, const std::string& lettres,
                             const TParametresSysteme parametres[NB_SYSTEMES_PARAMETRIQUES + 1],
                             std::vector<TObservation>& observations) {
  auto brouillon = std::make_unique<TBrouillon>();
  Ajoute(donne, numero, lettres, parametres, brouillon->Cumuls, observations);
}

std::vector<TObservation> ObservationsSysteme(const std::vector<TDonneReference>& donnes, char lettre,
                                              const TParametresSysteme& parametres) {
  TParametresSysteme p[NB_SYSTEMES_PARAMETRIQUES + 1];
  for (auto& x : p) x = parametres;
  const std::string lettres(1, lettre);
  if (LettresValides(lettres).empty()) throw ErreurEvaluation("unknown system letter");
  auto brouillon = std::make_unique<TBrouillon>();
  std::vector<TObservation> obs;
  obs.reserve(donnes.size() * 5);
  for (std::size_t d = 0; d < donnes.size(); ++d)
    Ajoute(donnes[d], static_cast<std::int32_t>(d + 1), lettres, p, brouillon->Cumuls, obs);
  return obs;
}

TIdentiteReference LitFichierDonnes(const std::string& chemin, long N, const ProgressionAnalyse& progression,
                                    const std::atomic<bool>* annulation, const TraitementDonne& traitement,
                                    bool* annulee) {
  TIdentiteReference identite;
  identite.Chemin = chemin;
  if (annulee) *annulee = false;
  std::unique_ptr<std::FILE, FermeFichier> f(std::fopen(chemin.c_str(), "rb"));
  if (!f) {
    const int err = errno;
    struct stat s;
    if (err == ENOENT && ::stat(chemin.c_str(), &s) != 0) throw ErreurEvaluation(MessageReferenceIntrouvable(chemin));
    throw ErreurEvaluation(MessageErreurFichier(
        ErreurFichier(ErreurFichier::Genre::Ouverture, chemin, 0, "", "cannot open: " + std::string(std::strerror(err)))));
  }
  struct stat etat;
  const double tailleFichier =
      (::fstat(::fileno(f.get()), &etat) == 0 && etat.st_size > 0) ? static_cast<double>(etat.st_size) : 0.0;

  std::unique_ptr<EVP_MD_CTX, LibereContexte> ctx(EVP_MD_CTX_new());
  if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_sha256(), nullptr) != 1)
    throw ErreurEvaluation("SHA-256: OpenSSL could not start a digest");

  std::vector<char> tampon(BLOC);
  std::string reste;  // start of a line not yet ended, while it is still to be parsed
  long lignes = 0, traitees = 0;
  bool ligneOuverte = false;  // bytes after the last line end
  bool debutFichier = true;
  double lusTotal = 0;

  auto traite = [&](long numero, std::string_view ligne) {
    if (!ligne.empty() && ligne.back() == '\r') ligne.remove_suffix(1);
    DefautLigne defaut{};
    bool refusee = true;
    if (ligne.size() > LONGUEUR_MAX_LIGNE) defaut = DefautLigne::TropLongue;
    else if (ligne.find('\0') != std::string_view::npos) defaut = DefautLigne::OctetNul;
    else if (ligne.find('\r') != std::string_view::npos) defaut = DefautLigne::RetourChariotSeul;
    else refusee = false;
    if (refusee) throw ErreurEvaluation(MessageLigneIllisible(chemin, numero, defaut));
    TDonneReference donne;
    const ResultatLigne r = AnalyseLigneReference(ligne, donne);
    if (!r) throw ErreurEvaluation(MessageLigneReference(chemin, numero, r));
    traitement(numero, donne);
    traitees = numero;
    if ((numero & 4095) == 0 && progression) progression(numero, tailleFichier > 0 ? lusTotal / tailleFichier : 0.0);
  };

  for (;;) {
    const std::size_t lus = std::fread(tampon.data(), 1, BLOC, f.get());
    if (lus == 0) {
      if (std::ferror(f.get()))
        throw ErreurEvaluation(
            MessageErreurFichier(ErreurFichier(ErreurFichier::Genre::Ouverture, chemin, 0, "", "read error")));
      break;
    }
    lusTotal += static_cast<double>(lus);
    EVP_DigestUpdate(ctx.get(), tampon.data(), lus);
    const char* p = tampon.data();
    const char* const fin = p + lus;
    if (debutFichier) {
      debutFichier = false;
      if (lus >= 3 && std::memcmp(p, "\xEF\xBB\xBF", 3) == 0) p += 3;
    }
    while (p < fin) {
      const char* nl = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(fin - p)));
      const bool aAnalyser = N == 0 || lignes < N;
      if (nl == nullptr) {
        ligneOuverte = true;
        if (aAnalyser) {
          reste.append(p, static_cast<std::size_t>(fin - p));
          // A line already too long is refused now: a file that never ends a line is not kept.
          if (reste.size() > LONGUEUR_MAX_LIGNE + 1)
            throw ErreurEvaluation(MessageLigneIllisible(chemin, lignes + 1, DefautLigne::TropLongue));
        }
        break;
      }
      ++lignes;
      ligneOuverte = false;
      if (aAnalyser) {
        if (reste.empty()) {
          traite(lignes, std::string_view(p, static_cast<std::size_t>(nl - p)));
        } else {
          reste.append(p, static_cast<std::size_t>(nl - p));
          traite(lignes, reste);
          reste.clear();
        }
      }
      p = nl + 1;
    }
    if (annulation && annulation->load()) {
      if (annulee) *annulee = true;
      return identite;
    }
  }
  if (ligneOuverte) {
    ++lignes;
    if (N == 0 || lignes <= N) traite(lignes, reste);
  }

  unsigned char empreinte[EVP_MAX_MD_SIZE];
  unsigned int taille = 0;
  EVP_DigestFinal_ex(ctx.get(), empreinte, &taille);
  static const char hex[] = "0123456789abcdef";
  for (unsigned int i = 0; i < taille; ++i) {
    identite.Sha256 += hex[empreinte[i] >> 4];
    identite.Sha256 += hex[empreinte[i] & 15];
  }
  identite.Lignes = lignes;
  if (lignes == 0 || (N > 0 && lignes < N)) throw ErreurEvaluation(MessageReferenceTropCourte(chemin, lignes, N > 0 ? N : 1));
  identite.LignesUtilisees = traitees;
  LitManifeste(identite);
  if (progression) progression(traitees, 1.0);
  return identite;
}

TPasseReference PasseReference(const std::string& chemin, const TOptionsPasse& options) {
  TPasseReference passe;
  passe.Lettres = LettresValides(options.Lettres);
  if (passe.Lettres.empty()) throw ErreurEvaluation("unknown system letters: " + options.Lettres);
  auto brouillon = std::make_unique<TBrouillon>();
  passe.Identite = LitFichierDonnes(
      chemin, options.NbDonnes, options.Progression, options.Annulation,
      [&](long numero, const TDonneReference& donne) {
        Ajoute(donne, static_cast<std::int32_t>(numero), passe.Lettres, options.Parametres, brouillon->Cumuls,
               passe.Observations);
        if (options.GardeDonnes) passe.Donnes.push_back(donne);
        passe.NbDonnes = numero;
      },
      &passe.Annulee);
  return passe;
}

}  // namespace korvalo
