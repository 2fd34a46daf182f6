/*
 * Reads and writes the line-based text of data files, and parses decimal numbers in them.
 * LitLignesFichier loads a whole file through TFichier, skips a leading UTF-8 BOM and cuts the
 * data with LigneSuivante. Each line fault becomes an ErreurFichier that quotes the line through
 * ExtraitLigne. AnalyseReel sorts a text into a number, not a number, out of range or too small;
 * LitReel and LitReelDeLigne turn that result into a boolean or a typed error. On the writing
 * side, EcritReel formats floats without an exponent and EcritFichierAtomique hands CR LF lines to
 * RemplaceFichier in 64 KiB blocks.
 */
#include "FichierTexte.h"

#ifdef _WIN32
#include "SystemeWindows.h"
#else
#include <langinfo.h>
#include <locale.h>
#endif

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace korvalo {

namespace {

// Counts bytes, not characters, so an extract of a multibyte UTF-8 line shows fewer than 40
// characters.
constexpr std::size_t LONGUEUR_EXTRAIT = 40;

// Languages whose usual decimal separator is a comma, used when the locale
// named by the environment is not installed on the machine (or on Windows).
bool LangueAVirgule(const std::string& nom) {
  static const char* const langues[] = {
      "af", "az", "be", "bg", "bs", "ca", "cs", "da", "de", "el", "es", "et", "eu", "fi", "fo", "fr", "gl",
      "hr", "hu", "hy", "id", "is", "it", "ka", "kk", "ky", "lb", "lt", "lv", "mk", "nb", "nl", "nn", "no",
      "oc", "pl", "pt", "ro", "ru", "sk", "sl", "sq", "sr", "sv", "tr", "uk", "uz", "vi", "wa"};
  // Countries where these languages write a point.
  static const char* const exceptions[] = {"de_CH", "de_LI", "it_CH", "es_MX", "es_US", "es_PR", "es_DO",
                                           "es_GT", "es_HN", "es_NI", "es_PA", "es_SV", "es_CU"};
  // Exceptions are tested first and as prefixes, so "de_CH.UTF-8" gives a point even though "de"
  // is in the language list.
  for (const char* e : exceptions)
    if (nom.rfind(e, 0) == 0) return false;
  // The language is cut at the first '_', '.' or '@': both "fr_FR.UTF-8" and "fr@euro" give "fr".
  // A name with none of these characters is compared whole.
  const std::string langue = nom.substr(0, nom.find_first_of("_.@"));
  for (const char* l : langues)
    if (langue == l) return true;
  return false;
}

// TropPetit is kept apart from HorsLimites so that callers can report a nonzero value that
// underflows a double differently from one that is too large.
enum class Lecture { Ok, PasUnNombre, HorsLimites, TropPetit };

bool EstBlanc(char c) { return c == ' ' || c == '\t'; }

// Accepts optional blanks, a sign, digits with at most one '.' or ',' and an optional exponent,
// and nothing else. It sets valeur only on Ok. It builds a copy with '.' as the separator for
// std::from_chars, which ignores the locale, and counts digits on the way so that out-of-range
// results can be sorted.
Lecture AnalyseReel(const std::string& texte, double limite, double& valeur) {
  std::size_t debut = 0, fin = texte.size();
  while (debut < fin && EstBlanc(texte[debut])) ++debut;
  while (fin > debut && EstBlanc(texte[fin - 1])) --fin;
  std::size_t i = debut;
  // The sign is kept apart so that a '+' is dropped from copie: from_chars takes a leading '-' but
  // not a '+'.
  const bool negatif = i < fin && texte[i] == '-';
  if (i < fin && (texte[i] == '+' || texte[i] == '-')) ++i;
  // A lone sign, or a text made only of blanks, is not a number.
  if (i == fin) return Lecture::PasUnNombre;

  // Words for infinity and not-a-number name numbers, but not finite ones.
  if (fin - i <= 8) {
    // The rest of a short text is lowercased and compared, so "-Inf", "NaN" and "INFINITY" are
    // refused as out of range. Without this check, the digit loop below would reject them as not a
    // number.
    std::string mot;
    for (std::size_t j = i; j < fin; ++j) mot += static_cast<char>(std::tolower(static_cast<unsigned char>(texte[j])));
    if (mot == "inf" || mot == "infinity" || mot == "nan") return Lecture::HorsLimites;
  }

  // Mantissa: digits with at most one separator, "." or ",".
  std::string copie = negatif ? "-" : "";
  // chiffresEntiers counts the digits before the separator. premierSignificatif is the position,
  // among all digits, of the first nonzero one, or -1 when every digit is zero.
  int chiffres = 0, chiffresEntiers = 0, premierSignificatif = -1;
  bool separateur = false;
  for (; i < fin; ++i) {
    const char c = texte[i];
    if (c >= '0' && c <= '9') {
      if (c != '0' && premierSignificatif < 0) premierSignificatif = chiffres;
      ++chiffres;
      if (!separateur) ++chiffresEntiers;
    } else if ((c == '.' || c == ',') && !separateur) {
      separateur = true;
    } else {
      // A second separator or any other character ends the mantissa. Unless an exponent follows,
      // the end check below then refuses the text.
      break;
    }
    // Every accepted character, separator included, goes into copie, with ',' turned into '.'.
    copie += c == ',' ? '.' : c;
  }
  // A separator alone, without a digit, is refused.
  if (chiffres == 0) return Lecture::PasUnNombre;
  // Exponent: e, optional sign, at least one digit.
  long exposant = 0;
  if (i < fin && (texte[i] == 'e' || texte[i] == 'E')) {
    copie += 'e';
    ++i;
    bool exposantNegatif = false;
    if (i < fin && (texte[i] == '+' || texte[i] == '-')) {
      exposantNegatif = texte[i] == '-';
      copie += texte[i++];
    }
    int chiffresExposant = 0;
    for (; i < fin && texte[i] >= '0' && texte[i] <= '9'; ++i, ++chiffresExposant) {
      copie += texte[i];
      // The exponent is capped at 1,000,000 so that a long run of digits cannot overflow the long.
      // It serves only to tell underflow from overflow; from_chars reads the real exponent from
      // copie.
      exposant = std::min(exposant * 10 + (texte[i] - '0'), 1000000L);
    }
    // "1e" and "1e+" are refused.
    if (chiffresExposant == 0) return Lecture::PasUnNombre;
    if (exposantNegatif) exposant = -exposant;
  }
  // Anything left after the exponent, or after a mantissa that stopped at a second separator,
  // makes the whole text not a number.
  if (i != fin) return Lecture::PasUnNombre;

  double v = 0;
  const auto [fin_lue, erreur] = std::from_chars(copie.data(), copie.data() + copie.size(), v);
  // Overflow and underflow are both refused, never read as infinity or 0; the
  // decimal order of the first significant digit tells them apart.
  if (erreur == std::errc::result_out_of_range) {
    // ordre is the power of ten of the first significant digit. For "0.00012e-400":
    // chiffresEntiers is 1, premierSignificatif is 4 and the exponent is -400, so ordre =
    // 1-4-1-400 = -404, giving TropPetit. For "12e400": 2-0-1+400 = 401, giving HorsLimites.
    const long ordre = chiffresEntiers - premierSignificatif - 1 + exposant;
    return premierSignificatif >= 0 && ordre < 0 ? Lecture::TropPetit : Lecture::HorsLimites;
  }
  // A parse that stops short of the end of copie is refused, even though the grammar was already
  // checked above.
  if (erreur != std::errc() || fin_lue != copie.data() + copie.size()) return Lecture::PasUnNombre;
  // limite bounds the magnitude on both sides. With limite 1000000, "-1000000" is accepted and
  // "1000000.5" is out of range.
  if (!std::isfinite(v) || std::fabs(v) > limite) return Lecture::HorsLimites;
  valeur = v;
  return Lecture::Ok;
}

}  // namespace

// Keeps at most LONGUEUR_EXTRAIT bytes, replaces control bytes 0–31 and 127 with '?', and marks a
// cut with "...".
std::string ExtraitLigne(const std::string& ligne) {
  std::string extrait;
  for (char c : ligne) {
    if (extrait.size() >= LONGUEUR_EXTRAIT) break;
    const auto u = static_cast<unsigned char>(c);
    extrait += (u < 32 || u == 127) ? '?' : c;
  }
  // The test is on the original length, so a line of exactly 40 bytes is shown whole, without
  // "...".
  if (ligne.size() > LONGUEUR_EXTRAIT) {
    // Do not cut a UTF-8 sequence in two: drop a last sequence left incomplete.
    std::size_t debut = extrait.size();
    while (debut > 0 && (static_cast<unsigned char>(extrait[debut - 1]) & 0xC0) == 0x80) --debut;
    // debut now stands just after the last byte that is not a UTF-8 continuation byte (10xxxxxx).
    // If it is zero, the extract holds only continuation bytes and is left as is.
    if (debut > 0) {
      const auto tete = static_cast<unsigned char>(extrait[debut - 1]);
      // The lead byte gives the sequence length: 0xF0 and above means 4, 0xE0 means 3, 0xC0 means
      // 2. For example, if the cut leaves lead 0xE2 and one continuation byte, 2 of 3 bytes are
      // present, so both are dropped.
      const std::size_t attendu = tete >= 0xF0 ? 4 : tete >= 0xE0 ? 3 : tete >= 0xC0 ? 2 : 1;
      if (extrait.size() - (debut - 1) < attendu) extrait.resize(debut - 1);
    }
    extrait += "...";
  }
  return extrait;
}

// Returns only ',' or '.'; any other radix character the locale may name is reported as '.'.
char SeparateurDecimalUtilisateur() {
  // The same precedence as setlocale(LC_NUMERIC, ""), read without touching
  // the process locale.
  const char* noms[] = {std::getenv("LC_ALL"), std::getenv("LC_NUMERIC"), std::getenv("LANG")};
  std::string nom;
  // The first variable that is set and not empty wins, as with setlocale.
  for (const char* n : noms)
    if (n != nullptr && *n != '\0') {
      nom = n;
      break;
    }
#ifdef _WIN32
  // Windows: no variable set means the user's regional settings.
  if (nom.empty()) {
    wchar_t separateur[4] = {};
    if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separateur, 4) > 0 && separateur[0] == L',')
      return ',';
    return '.';
  }
  // On Windows, a name taken from a variable is judged by the language table alone. "C", "POSIX"
  // and names starting with "C." give a point.
  if (nom == "C" || nom == "POSIX" || nom.rfind("C.", 0) == 0) return '.';
  return LangueAVirgule(nom) ? ',' : '.';
#else
  if (nom.empty() || nom == "C" || nom == "POSIX" || nom.rfind("C.", 0) == 0) return '.';
  // newlocale builds a separate locale object, so the process locale is left alone. It fails when
  // the named locale is not installed, and the language table then decides.
  if (locale_t loc = ::newlocale(LC_NUMERIC_MASK, nom.c_str(), static_cast<locale_t>(nullptr))) {
    const char* radix = ::nl_langinfo_l(RADIXCHAR, loc);
    const char sep = (radix != nullptr && radix[0] == ',') ? ',' : '.';
    ::freelocale(loc);
    return sep;
  }
  return LangueAVirgule(nom) ? ',' : '.';
#endif
}

// Each line gets CR LF. Lines are gathered into a block that is written whenever it reaches 64
// KiB, and once more at the end, even if it is empty.
void EcritFichierAtomique(const std::string& chemin, const std::vector<std::string>& lignes) {
  RemplaceFichier(chemin, [&](const Ecrivain& ecrit) {
    // Lines are gathered into blocks so that a large file costs few system calls.
    std::string bloc;
    bloc.reserve(1 << 16);
    long ecrites = 0;
    // Writes the lines gathered so far, then throws an EIO ErreurFichier. RemplaceFichier thus
    // sees a failure after part of the temporary file was written.
    auto echecInjecte = [&] {
      ecrit(bloc);
      throw ErreurFichier(ErreurFichier::Genre::Ecriture, chemin, 0, "",
                          "cannot write after line " + std::to_string(ecrites) + ": " + std::strerror(EIO),
                          DefautLigne::Aucun, EIO);
    };
    for (const std::string& ligne : lignes) {
      if (ecrites == EchecEcritureApresLignes) echecInjecte();
      bloc += ligne;
      bloc += "\r\n";
      ++ecrites;
      if (bloc.size() >= (1 << 16)) {
        ecrit(bloc);
        bloc.clear();
      }
    }
    // The check also runs after the last line, so a value equal to the line count still fails,
    // just before the final block.
    if (ecrites == EchecEcritureApresLignes) echecInjecte();
    ecrit(bloc);
  });
}

// Finds the line end with memchr, strips the CR of a CR LF, then scans the line for NUL and CR;
// whichever comes first is the fault, and the text is cut there. For example, "ab\rc\0d\n" has its
// CR at 2 and its NUL at 4, so the result is "ab" with RetourChariotSeul.
TLigne LigneSuivante(const char* debut, const char* fin) {
  const char* nl = static_cast<const char*>(std::memchr(debut, '\n', static_cast<std::size_t>(fin - debut)));
  const char* bout = nl != nullptr ? nl : fin;
  std::size_t n = static_cast<std::size_t>(bout - debut);
  // Only a CR just before an LF is removed. A CR at the very end of the data, with no LF after it,
  // stays in the line and is reported as a lone CR.
  if (nl != nullptr && n > 0 && debut[n - 1] == '\r') --n;  // CR LF
  // Only the first 4097 characters are looked at: past them the line is too long anyway.
  const std::size_t examen = std::min(n, LONGUEUR_MAX_LIGNE + 1);
  const char* nul = static_cast<const char*>(std::memchr(debut, '\0', examen));
  const char* cr = static_cast<const char*>(std::memchr(debut, '\r', examen));
  // suite points past the LF, or to the end of the data for the last line; a faulty line still
  // reports it.
  const char* suite = nl != nullptr ? nl + 1 : fin;
  if (nul != nullptr && (cr == nullptr || nul < cr))
    return {std::string_view(debut, static_cast<std::size_t>(nul - debut)), suite, DefautLigne::OctetNul, nl == nullptr};
  if (cr != nullptr)
    return {std::string_view(debut, static_cast<std::size_t>(cr - debut)), suite, DefautLigne::RetourChariotSeul,
            nl == nullptr};
  // The text is cut to LONGUEUR_MAX_LIGNE + 1 bytes, the part that was scanned.
  if (n > LONGUEUR_MAX_LIGNE)
    return {std::string_view(debut, LONGUEUR_MAX_LIGNE + 1), suite, DefautLigne::TropLongue, nl == nullptr};
  return {std::string_view(debut, n), suite, DefautLigne::Aucun, nl == nullptr};
}

// Reads the whole file at once, bounded by limite, and numbers each line by counting the lines
// already accepted plus one. Any faulty line stops the read with an ErreurFichier that carries its
// number and an extract.
TLignesLues LitLignesFichier(const std::string& chemin, std::uint64_t limite) {
  const std::string contenu = TFichier::OuvreLecture(chemin).LitTout(limite);
  const char* p = contenu.data();
  const char* const fin = p + contenu.size();
  // A UTF-8 BOM is skipped only at the very start of the data.
  if (contenu.size() >= 3 && contenu.compare(0, 3, "\xEF\xBB\xBF") == 0) p += 3;
  TLignesLues lues;
  // An empty file gives no lines and derniereSansFin false. A file ending with LF gets no empty
  // line after it, since the loop stops at fin.
  while (p < fin) {
    const long numero = static_cast<long>(lues.lignes.size()) + 1;
    const TLigne l = LigneSuivante(p, fin);
    switch (l.defaut) {
      case DefautLigne::Aucun:
        break;
      case DefautLigne::OctetNul:
        throw ErreurFichier(ErreurFichier::Genre::LigneInvalide, chemin, numero, ExtraitLigne(std::string(l.texte)),
                            "NUL byte in the line", l.defaut);
      case DefautLigne::RetourChariotSeul:
        throw ErreurFichier(ErreurFichier::Genre::LigneInvalide, chemin, numero, ExtraitLigne(std::string(l.texte)),
                            "line ended by CR alone", l.defaut);
      case DefautLigne::TropLongue:
      // TexteEnTrop is reported as TropLongue, with the same message.
      case DefautLigne::TexteEnTrop:
        throw ErreurFichier(ErreurFichier::Genre::LigneInvalide, chemin, numero, ExtraitLigne(std::string(l.texte)),
                            "line longer than 4096 characters", DefautLigne::TropLongue);
    }
    lues.lignes.emplace_back(l.texte);
    // Overwritten for each line, so it ends up describing the last line only.
    lues.derniereSansFin = l.sansFin;
    p = l.suite;
  }
  return lues;
}

std::vector<std::string> LitLignes(const std::string& chemin, std::uint64_t limite) {
  return LitLignesFichier(chemin, limite).lignes;
}

bool LitReel(const std::string& texte, double limite, double& valeur) {
  return AnalyseReel(texte, limite, valeur) == Lecture::Ok;
}

// Errors carry line number index + 1. A missing line is FinPrematuree, and an empty line gets its
// own message. The words for infinity and nan end in the out-of-range error, which gives the limit
// in fixed notation.
double LitReelDeLigne(const std::vector<std::string>& lignes, std::size_t index, const std::string& chemin,
                      double limite) {
  const long numero = static_cast<long>(index) + 1;
  if (index >= lignes.size())
    throw ErreurFichier(ErreurFichier::Genre::FinPrematuree, chemin, numero, "",
                        "the file ends before this line (" + std::to_string(lignes.size()) + " lines)");
  double valeur = 0;
  switch (AnalyseReel(lignes[index], limite, valeur)) {
    case Lecture::Ok:
      return valeur;
    case Lecture::PasUnNombre:
      throw ErreurFichier(ErreurFichier::Genre::NombreInvalide, chemin, numero, ExtraitLigne(lignes[index]),
                          lignes[index].empty() ? "empty line where a number is expected" : "not a number");
    case Lecture::TropPetit:
      throw ErreurFichier(ErreurFichier::Genre::HorsLimites, chemin, numero, ExtraitLigne(lignes[index]),
                          "a number too close to zero to be represented");
    case Lecture::HorsLimites:
      break;
  }
  // Plain decimal: a user reads "1000000", not "1e+06".
  char limiteTexte[64];
  // Fixed notation with the shortest digits, so limite 1000000 prints as "1000000".
  const auto fin = std::to_chars(limiteTexte, limiteTexte + sizeof limiteTexte, limite, std::chars_format::fixed).ptr;
  throw ErreurFichier(ErreurFichier::Genre::HorsLimites, chemin, numero, ExtraitLigne(lignes[index]),
                      "not a finite number of magnitude at most " + std::string(limiteTexte, fin));
}

std::string EcritReel(float x, char separateur) {
  if (!std::isfinite(x)) throw std::invalid_argument("EcritReel: not a finite number");
  // Zero is tested first so that -0 does not come out as "-0".
  if (x == 0) return "0";  // also for -0
  char tampon[128];
  // Fixed notation with no precision gives the shortest digits that read back to the same float,
  // without an exponent. The largest float has 39 integer digits and the smallest has under 50
  // characters, so 128 is enough.
  const auto [fin, erreur] = std::to_chars(tampon, tampon + sizeof tampon, x, std::chars_format::fixed);
  if (erreur != std::errc()) throw std::invalid_argument("EcritReel: conversion failed");
  std::string texte(tampon, fin);
  // Only the '.' is replaced, so output written with ',' still reads back through AnalyseReel.
  if (separateur != '.')
    for (char& c : texte)
      if (c == '.') c = separateur;
  return texte;
}

}  // namespace korvalo
