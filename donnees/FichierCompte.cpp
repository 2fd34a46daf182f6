/*
 * Reads, checks, lists and writes the .compte files that define a count: "key = value" lines with
 * nom, name, source, sorte, honneurs and case.k slots. Lit parses one file and throws the internal
 * Refus at the first fault; LitCompte turns that, or any other exception, into a TRefusCompte and
 * false. LitBibliothequeComptes reads a shipped folder and a user folder and lets a user count
 * replace the shipped one with the same stem. It then refuses any count whose name belongs to a
 * system or to an earlier count, ignoring case. LignesCompte writes a count back as lines, and
 * MessageRefusCompte turns a refusal into French or English text.
 */
#include "FichierCompte.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>

#include "Bilingue.h"
#include "FichierTexte.h"
#include "MessagesDonnees.h"

namespace korvalo {

namespace {

constexpr int HONNEURS_MAX = 1000;  // 10 points, in hundredths
constexpr int CASE_MAX = 1000;      // a slot lies in -10..10

// The names no count may take: the six systems', in both languages.
constexpr const char* NOMS_SYSTEMES[] = {"SEF",         "Personnel A",   "Personnel B",     "Personal A",
                                         "Personal B",  "Zar",           "Kaplan-Rubens",   "Charles-Gigault"};

// Trims only spaces and tabs, at both ends.
std::string SansEspaces(std::string_view s) {
  std::size_t debut = 0, fin = s.size();
  while (debut < fin && (s[debut] == ' ' || s[debut] == '\t')) ++debut;
  while (fin > debut && (s[fin - 1] == ' ' || s[fin - 1] == '\t')) --fin;
  return std::string(s.substr(debut, fin - debut));
}

// Characters of a UTF-8 text (the bytes that do not continue a character).
std::size_t Caracteres(const std::string& s) {
  // UTF-8 continuation bytes have the form 10xxxxxx, so counting the other bytes gives characters:
  // "é", two bytes, counts as one.
  return static_cast<std::size_t>(
      std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string Minuscules(std::string s) {
  // Only ASCII letters change, so the name comparisons ignore case for those letters alone.
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// "-12.34" into hundredths: an optional minus, digits, then optionally '.'
// and one or two digits. False for anything else.
bool LitCentiemes(const std::string& texte, int& centiemes) {
  std::size_t i = 0;
  const bool negatif = i < texte.size() && texte[i] == '-';
  if (negatif) ++i;
  long entier = 0;
  std::size_t chiffres = 0;
  for (; i < texte.size() && texte[i] >= '0' && texte[i] <= '9'; ++i, ++chiffres) {
    // Refuses once the integer part passes 100000, before further digits and the later times 100
    // could carry it beyond int.
    if (entier > 100000) return false;
    entier = entier * 10 + (texte[i] - '0');
  }
  if (chiffres == 0) return false;
  long fraction = 0;
  if (i < texte.size() && texte[i] == '.') {
    ++i;
    std::size_t decimales = 0;
    // Digits past the second are counted, not added: the value is refused, and
    // a long run of them would overflow.
    for (; i < texte.size() && texte[i] >= '0' && texte[i] <= '9'; ++i, ++decimales)
      if (decimales < 2) fraction = fraction * 10 + (texte[i] - '0');
    if (decimales == 0 || decimales > 2) return false;
    if (decimales == 1) fraction *= 10;
  }
  // Anything left over refuses the text. "-12.34" gives -1234, "3.5" gives 350 and "7" gives 700;
  // "1.", ".5", "1.234" and "1,5" are refused.
  if (i != texte.size()) return false;
  const long v = entier * 100 + fraction;
  centiemes = static_cast<int>(negatif ? -v : v);
  return true;
}

// The slot number of "case.k", 0 when the key is not one.
int NumeroCase(const std::string& cle) {
  if (cle.rfind("case.", 0) != 0 || cle.size() < 6 || cle.size() > 7) return 0;
  int k = 0;
  for (std::size_t i = 5; i < cle.size(); ++i) {
    if (cle[i] < '0' || cle[i] > '9') return 0;
    k = k * 10 + (cle[i] - '0');
  }
  // A leading zero is refused, so "case.07" is not a slot; "case.5" gives 5 when 5 is within
  // NB_PARAMETRES.
  if (cle[5] == '0') return 0;
  return k >= 1 && k <= NB_PARAMETRES ? k : 0;
}

// The exception Lit throws to stop at the first fault; LitCompte catches it.
struct Refus {
  TRefusCompte r;
};

[[noreturn]] void Refuse(const std::string& chemin, long ligne, RefusCompte raison, const std::string& trouve = "",
                         const std::string& detail = "") {
  throw Refus{{chemin, ligne, raison, ExtraitLigne(trouve), detail, std::nullopt}};
}

std::string Radical(const std::string& chemin) {
  const std::filesystem::path p(chemin);
  // "d/hcp.compte" gives "hcp".
  return p.stem().string();
}

void Lit(const std::string& chemin, TCompte& compte) {
  const std::string cle = Radical(chemin);
  // The file's stem is the count's key, and it is checked before the file is read.
  if (!CleCompteValide(cle)) Refuse(chemin, 0, RefusCompte::NomFichier, cle);
  TLignesLues lues;
  try {
    lues = LitLignesFichier(chemin, TAILLE_MAX_COMPTE);
  } catch (const ErreurFichier& e) {
    // A file over the limit is refused unread, as every reader does.
    std::error_code ec;
    // A regular file over the size limit is refused as TropGrand. Any other open or read error
    // becomes Illisible and keeps the ErreurFichier for its message. !ec is tested because a
    // failed file_size gives no usable size.
    if (e.genre == ErreurFichier::Genre::Ouverture && EtatDe(chemin) == EtatChemin::Ordinaire &&
        std::filesystem::file_size(chemin, ec) > TAILLE_MAX_COMPTE && !ec)
      Refuse(chemin, 0, RefusCompte::TropGrand);
    throw Refus{{chemin, e.ligne, RefusCompte::Illisible, e.trouve, "", e}};
  }
  // The count is reset only after the file has been read; a refusal after this point leaves it
  // partly filled.
  compte = TCompte{};
  compte.Cle = cle;
  compte.Chemin = chemin;
  std::map<std::string, long> vues;  // key -> its line
  std::optional<std::string> honneurs;
  long ligneHonneurs = 0;
  bool cases[NB_PARAMETRES + 1] = {};
  long ligneCase = 0;
  int valeursCases[NB_PARAMETRES + 1] = {};
  for (std::size_t i = 0; i < lues.lignes.size(); ++i) {
    const long n = static_cast<long>(i) + 1;
    const std::string ligne = SansEspaces(lues.lignes[i]);
    // Blank lines and lines starting with '#' are skipped; n stays the file's 1-based line number.
    if (ligne.empty() || ligne[0] == '#') continue;
    const std::size_t egal = ligne.find('=');
    if (egal == std::string::npos) Refuse(chemin, n, RefusCompte::SansEgal, ligne);
    const std::string k = SansEspaces(std::string_view(ligne).substr(0, egal));
    const std::string v = SansEspaces(std::string_view(ligne).substr(egal + 1));
    const int numeroCase = NumeroCase(k);
    if (k != "nom" && k != "name" && k != "source" && k != "sorte" && k != "honneurs" && numeroCase == 0)
      Refuse(chemin, n, RefusCompte::CleInconnue, k);
    if (auto it = vues.find(k); it != vues.end())
      Refuse(chemin, n, RefusCompte::CleRepetee, k, std::to_string(it->second));
    vues[k] = n;
    if (k == "nom" || k == "name") {
      if (v.empty()) Refuse(chemin, n, RefusCompte::NomVide, k);
      if (Caracteres(v) > LONGUEUR_MAX_NOM_COMPTE) Refuse(chemin, n, RefusCompte::NomTropLong, v);
      (k == "nom" ? compte.Nom : compte.Name) = v;
    } else if (k == "source") {
      compte.Source = v;
    } else if (k == "sorte") {
      if (v == "parametrique") compte.Regle.Sorte = SorteCompte::Parametrique;
      else if (v == "ltc") compte.Regle.Sorte = SorteCompte::Ltc;
      else Refuse(chemin, n, RefusCompte::SorteInconnue, v);
    } else if (k == "honneurs") {
      // honneurs is only stored here, because its meaning depends on sorte, which may come on a
      // later line.
      honneurs = v;
      ligneHonneurs = n;
    } else {
      int c = 0;
      if (!LitCentiemes(v, c)) Refuse(chemin, n, RefusCompte::NombreInvalide, v);
      if (c < -CASE_MAX || c > CASE_MAX) Refuse(chemin, n, RefusCompte::HorsLimites, v, "-10..10");
      cases[numeroCase] = true;
      valeursCases[numeroCase] = c;
      // Keeps the first slot line so that slots in an ltc count can be refused at that line.
      if (ligneCase == 0) ligneCase = n;
    }
  }
  // An empty value was already refused above, so an empty name here means the key is absent.
  if (compte.Nom.empty()) Refuse(chemin, 0, RefusCompte::CleManquante, "", "nom");
  if (compte.Name.empty()) Refuse(chemin, 0, RefusCompte::CleManquante, "", "name");
  TRegleCompte& r = compte.Regle;
  if (r.Sorte == SorteCompte::Ltc) {
    // Honour points and slots mean nothing to the Losing Trick Count.
    if (honneurs) Refuse(chemin, ligneHonneurs, RefusCompte::CleSansObjet, "honneurs");
    // The refusal quotes the raw text of the first slot line.
    if (ligneCase != 0) Refuse(chemin, ligneCase, RefusCompte::CleSansObjet, lues.lignes[static_cast<std::size_t>(ligneCase - 1)]);
    return;
  }
  if (!honneurs) Refuse(chemin, 0, RefusCompte::CleManquante, "", "honneurs");
  r.Parametres = TParametresSysteme{};
  if (*honneurs == "M" || *honneurs == "Z") {
    r.Parametres.Honneurs = (*honneurs)[0];
  } else {
    int points[NB_HONNEURS_COMPTE] = {};
    std::size_t n = 0, i = 0;
    const std::string& h = *honneurs;
    while (i < h.size()) {
      while (i < h.size() && (h[i] == ' ' || h[i] == '\t')) ++i;
      if (i >= h.size()) break;
      std::size_t j = i;
      while (j < h.size() && h[j] != ' ' && h[j] != '\t') ++j;
      const std::string nombre = h.substr(i, j - i);
      // Checked before reading the value, so points[n] never goes past the array; too few values
      // are refused after the loop.
      if (n >= NB_HONNEURS_COMPTE) Refuse(chemin, ligneHonneurs, RefusCompte::HonneursInvalides, h);
      if (!LitCentiemes(nombre, points[n])) Refuse(chemin, ligneHonneurs, RefusCompte::NombreInvalide, nombre);
      // Each honour is worth 0..10 points: "4.5" gives 450, and "11" is refused.
      if (points[n] < 0 || points[n] > HONNEURS_MAX) Refuse(chemin, ligneHonneurs, RefusCompte::HorsLimites, nombre, "0..10");
      ++n;
      i = j;
    }
    if (n != NB_HONNEURS_COMPTE) Refuse(chemin, ligneHonneurs, RefusCompte::HonneursInvalides, h);
    r.PointsPropres = true;
    // With points of its own, the scale letter is set to 'M' and the values go to r.Points;
    // LignesCompte writes the numbers back, not the letter.
    r.Parametres.Honneurs = 'M';
    std::copy(points, points + NB_HONNEURS_COMPTE, r.Points);
  }
  for (int k = 1; k <= NB_PARAMETRES; ++k)
    if (cases[k]) Emplacement(r.Parametres, k) = static_cast<float>(valeursCases[k]) / 100.0f;
}

}  // namespace

bool CleCompteValide(const std::string& cle) {
  // A key is 1 to LONGUEUR_MAX_CLE_COMPTE bytes of lower-case ASCII letters, digits and '-'.
  if (cle.empty() || cle.size() > LONGUEUR_MAX_CLE_COMPTE) return false;
  return std::all_of(cle.begin(), cle.end(),
                     [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'; });
}

bool LitCompte(const std::string& chemin, TCompte& compte, TRefusCompte& refus) {
  try {
    Lit(chemin, compte);
    return true;
  } catch (const Refus& r) {
    refus = r.r;
    return false;
  } catch (const std::exception& e) {
    refus = {chemin, 0, RefusCompte::Illisible, "", e.what(), std::nullopt};
    return false;
  }
}

namespace {
constexpr std::string_view CLES_COMPTES_LIVRES[] = {"hcp",   "hcp-dix",      "bumrap", "cinquiemes",
                                                    "goren", "hcp-longueur", "ltc"};
}  // namespace

std::span<const std::string_view> ClesComptesLivres() { return CLES_COMPTES_LIVRES; }

namespace {

// The .compte files of a folder, by stem.
std::vector<std::string> FichiersComptes(const std::string& dossier) {
  std::vector<std::string> fichiers;
  // No folder given means no files; a listing error ends the loop quietly, keeping what was found
  // so far.
  if (dossier.empty()) return fichiers;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(dossier, ec), fin; !ec && it != fin; it.increment(ec))
    if (it->path().extension() == EXTENSION_COMPTE) fichiers.push_back(it->path().string());
  std::sort(fichiers.begin(), fichiers.end(),
            [](const std::string& a, const std::string& b) { return Radical(a) < Radical(b); });
  return fichiers;
}

}  // namespace

TBibliothequeComptes LitBibliothequeComptes(const std::string& dossierLivre, const std::string& dossierUtilisateur) {
  std::vector<std::string> livres = FichiersComptes(dossierLivre);
  // The shipped table's order first, then any other shipped file by stem.
  const auto ordre = ClesComptesLivres();
  // A stem missing from the table gets the table's size as its rank, so those files come last, and
  // stable_sort keeps them in stem order. For example, ltc, zzz, goren become goren, ltc, zzz.
  auto rang = [&](const std::string& f) {
    const auto it = std::find(ordre.begin(), ordre.end(), Radical(f));
    return static_cast<std::size_t>(it - ordre.begin());
  };
  std::stable_sort(livres.begin(), livres.end(), [&](const std::string& a, const std::string& b) { return rang(a) < rang(b); });
  const std::vector<std::string> propres = FichiersComptes(dossierUtilisateur);

  TBibliothequeComptes b;
  std::vector<TCompte> lus;
  // A refused file is only recorded in b.Refus; each accepted one is kept along with its origin.
  auto lit = [&](const std::string& f, bool livre) {
    TCompte c;
    TRefusCompte r;
    if (!LitCompte(f, c, r)) {
      b.Refus.push_back(r);
      return;
    }
    c.Livre = livre;
    lus.push_back(std::move(c));
  };
  for (const auto& f : livres) lit(f, true);
  for (const auto& f : propres) lit(f, false);
  // A user count replaces the shipped one of its stem, in its place.
  std::vector<TCompte> ordonnes;
  for (TCompte& c : lus) {
    if (!c.Livre) continue;
    // Marked Remplace so that the loop below does not append it a second time.
    const auto propre = std::find_if(lus.begin(), lus.end(), [&](const TCompte& u) { return !u.Livre && u.Cle == c.Cle; });
    if (propre != lus.end()) {
      propre->Remplace = true;
      ordonnes.push_back(*propre);
    } else {
      // If a shipped file was refused, it holds no place here, so a user count with its stem goes
      // with the other user counts at the end.
      ordonnes.push_back(c);
    }
  }
  for (TCompte& c : lus)
    if (!c.Livre && !c.Remplace) ordonnes.push_back(c);

  // Names: none of a system's, none of an earlier count's.
  std::map<std::string, std::string> pris;  // lower-case name -> who has it
  for (const char* s : NOMS_SYSTEMES) pris[Minuscules(s)] = s;
  // Counts are checked in order, so the first count keeps a name and a later count with the same
  // name is refused.
  for (TCompte& c : ordonnes) {
    const std::string nom = Minuscules(c.Nom), name = Minuscules(c.Name);
    std::optional<TRefusCompte> refus;
    // nom is checked before name, and only the first clash is reported. A count whose nom and name
    // are equal does not clash with itself, because its names are claimed only after this check.
    for (const std::string* n : {&nom, &name})
      if (auto it = pris.find(*n); it != pris.end() && !refus) {
        // Reads the file again to find the line of the clashing key; 0 when the file is gone or
        // the key is not found.
        const long ligne = [&] {
          // The line that gave the name.
          TLignesLues l;
          try {
            l = LitLignesFichier(c.Chemin, TAILLE_MAX_COMPTE);
          } catch (const ErreurFichier&) {
            return 0L;  // gone since it was read: the refusal names the file alone
          }
          const std::string cle = n == &nom ? "nom" : "name";
          for (std::size_t i = 0; i < l.lignes.size(); ++i) {
            const std::string t = SansEspaces(l.lignes[i]);
            const std::size_t e = t.find('=');
            if (e != std::string::npos && SansEspaces(std::string_view(t).substr(0, e)) == cle) return static_cast<long>(i) + 1;
          }
          return 0L;
        }();
        refus = TRefusCompte{c.Chemin, ligne, RefusCompte::NomPris, n == &nom ? c.Nom : c.Name, it->second, std::nullopt};
      }
    if (refus) {
      b.Refus.push_back(*refus);
      continue;
    }
    // A refused count claims no name, so a later count may still use it.
    pris[nom] = c.Cle;
    pris[name] = c.Cle;
    b.Comptes.push_back(std::move(c));
  }
  return b;
}

std::string MessageRefusCompte(const TRefusCompte& r, Idiome langue) {
  // The place reads "<path>, line <n>: ", or "<path>: " when the refusal is not about one line.
  std::string lieu = r.Chemin;
  if (r.Ligne > 0) lieu += Traduit({.francais = ", ligne ", .anglais = ", line "}, langue) + std::to_string(r.Ligne);
  lieu += DeuxPoints(langue);
  const std::string t = Insere(Traduit({.francais = "« %1 »", .anglais = "\"%1\""}, langue), {r.Trouve});
  switch (r.Raison) {
    case RefusCompte::Illisible:
      // A refusal that carries the reader's ErreurFichier gets that error's own message.
      if (r.Fichier) return MessageErreurFichier(*r.Fichier, langue);
      return lieu + Traduit({.francais = "fichier illisible", .anglais = "unreadable file"}, langue) +
             (r.Detail.empty() ? "" : " (" + r.Detail + ")") + ".";
    case RefusCompte::TropGrand:
      return lieu + Traduit({.francais = "fichier de plus de 64 Kio.", .anglais = "file over 64 KiB."}, langue);
    case RefusCompte::NomFichier:
      return lieu + Insere(Traduit({.francais = "le nom %1 n'est pas fait de minuscules, chiffres et « - » (24 au plus).",
                                    .anglais = "the name %1 is not lower-case letters, digits and \"-\" (at most 24)."}, langue),
                           {t});
    case RefusCompte::SansEgal:
      return lieu + Insere(Traduit({.francais = "%1 n'est pas de la forme « clé = valeur ».",
                                    .anglais = "%1 is not of the form \"key = value\"."}, langue),
                           {t});
    case RefusCompte::CleInconnue:
      return lieu + Insere(Traduit({.francais = "clé inconnue %1 (nom, name, source, sorte, honneurs, case.1 à case.25).",
                                    .anglais = "unknown key %1 (nom, name, source, sorte, honneurs, case.1 to case.25)."}, langue),
                           {t});
    case RefusCompte::CleRepetee:
      return lieu + Insere(Traduit({.francais = "la clé %1 est déjà donnée ligne %2.",
                                    .anglais = "the key %1 is already given on line %2."}, langue),
                           {t, r.Detail});
    case RefusCompte::CleSansObjet:
      return lieu + Insere(Traduit({.francais = "%1 n'a pas de sens pour un compte ltc.",
                                    .anglais = "%1 means nothing to an ltc count."}, langue),
                           {t});
    case RefusCompte::CleManquante:
      return lieu + Insere(Traduit({.francais = "la clé « %1 » manque.", .anglais = "the key \"%1\" is missing."}, langue),
                           {r.Detail});
    case RefusCompte::NombreInvalide:
      return lieu + Insere(Traduit({.francais = "%1 n'est pas un nombre (séparateur « . », deux décimales au plus).",
                                    .anglais = "%1 is not a number (\".\" separator, at most two decimals)."}, langue),
                           {t});
    case RefusCompte::HorsLimites:
      return lieu + Insere(Traduit({.francais = "la valeur %1 est hors de %2.", .anglais = "the value %1 is outside %2."}, langue),
                           {t, r.Detail});
    case RefusCompte::SorteInconnue:
      return lieu + Insere(Traduit({.francais = "sorte %1 inconnue (parametrique ou ltc).",
                                    .anglais = "unknown sorte %1 (parametrique or ltc)."}, langue),
                           {t});
    case RefusCompte::HonneursInvalides:
      return lieu + Insere(Traduit({.francais = "honneurs %1 : M, Z ou cinq nombres (as, roi, dame, valet, dix) attendus.",
                                    .anglais = "honneurs %1: M, Z or five numbers (ace, king, queen, jack, ten) expected."}, langue),
                           {t});
    case RefusCompte::NomTropLong:
      return lieu + Insere(Traduit({.francais = "le nom %1 dépasse 24 caractères.", .anglais = "the name %1 is over 24 characters."}, langue),
                           {t});
    case RefusCompte::NomVide:
      return lieu + Insere(Traduit({.francais = "%1 est vide.", .anglais = "%1 is empty."}, langue), {t});
    case RefusCompte::NomPris:
      return lieu + Insere(Traduit({.francais = "le nom %1 est déjà celui de %2.", .anglais = "the name %1 is already %2's."}, langue),
                           {t, r.Detail});
  }
  // Reached only for a Raison value outside the listed cases.
  return lieu;
}

// Writes hundredths with trailing zeros dropped: 1234 gives "12.34", 350 gives "3.5", 700 gives
// "7" and -5 gives "-0.05", each of which LitCentiemes reads back.
std::string EcritCentiemes(int c) {
  std::string s = c < 0 ? "-" : "";
  const int a = c < 0 ? -c : c;
  s += std::to_string(a / 100);
  const int f = a % 100;
  if (f != 0) {
    s += '.';
    s += static_cast<char>('0' + f / 10);
    if (f % 10 != 0) s += static_cast<char>('0' + f % 10);
  }
  return s;
}

std::vector<std::string> LignesCompte(const TCompte& c) {
  std::vector<std::string> l;
  l.push_back("nom = " + c.Nom);
  l.push_back("name = " + c.Name);
  if (!c.Source.empty()) l.push_back("source = " + c.Source);
  // An ltc count gets no honneurs or slot lines, matching what Lit accepts for ltc.
  if (c.Regle.Sorte == SorteCompte::Ltc) {
    l.push_back("sorte = ltc");
    return l;
  }
  std::string h;
  if (c.Regle.PointsPropres) {
    for (int i = 0; i < NB_HONNEURS_COMPTE; ++i) h += (i ? " " : "") + EcritCentiemes(c.Regle.Points[i]);
  } else {
    h = c.Regle.Parametres.Honneurs == 'M' ? "M" : "Z";
  }
  l.push_back("honneurs = " + h);
  for (int k = 1; k <= NB_PARAMETRES; ++k) {
    const float v = Emplacement(c.Regle.Parametres, k);
    // Slots at zero are not written.
    if (v == 0) continue;
    // Rounds to the nearest hundredth, so 1.5f is written as "1.5".
    const long centiemes = std::lround(static_cast<double>(v) * 100.0);
    l.push_back("case." + std::to_string(k) + " = " + EcritCentiemes(static_cast<int>(centiemes)));
  }
  return l;
}

void EcritCompte(const std::string& chemin, const TCompte& compte) { EcritFichierAtomique(chemin, LignesCompte(compte)); }

// Returns the system name or the key of the count that holds nom, ignoring case; returns empty
// when the name is free.
std::string ProprietaireNomCompte(const std::string& nom, const TBibliothequeComptes& b) {
  const std::string n = Minuscules(nom);
  for (const char* s : NOMS_SYSTEMES)
    if (Minuscules(s) == n) return s;
  for (const TCompte& c : b.Comptes)
    if (Minuscules(c.Nom) == n || Minuscules(c.Name) == n) return c.Cle;
  return "";
}

bool CreeCompte(const std::string& chemin, const TCompte& compte) {
  std::string texte;
  for (const std::string& l : LignesCompte(compte)) texte += l + "\n";
  // Each line ends with a line feed. Returns false, writing nothing, when the file already exists.
  return CreeFichier(chemin, [&](const Ecrivain& ecrit) { ecrit(texte); });
}

}  // namespace korvalo
