/*
 * Checks command-line words against a table of options and stops at the first fault, returning it
 * together with what was read before it. Each option is kept once, with its value, and plain words
 * are kept up to a limit.
 */
#include "LigneDeCommande.h"

#include <cerrno>
#include <cstdlib>

namespace korvalo {

VerificationOption EntierEntre(long long min, long long max) {
  return [min, max](const std::string& texte) -> std::optional<std::string> {
    char* fin = nullptr;
    errno = 0;
    const long long v = texte.empty() ? 0 : std::strtoll(texte.c_str(), &fin, 10);
    // An empty text is refused before strtoll runs, so fin is never read unset. A refusal carries
    // an empty message, as does text after the digits, a value past long long's range, or one
    // outside [min, max].
    if (texte.empty() || errno != 0 || *fin != '\0' || v < min || v > max) return std::string();
    return std::nullopt;
  };
}

std::optional<std::string> TArgumentsLus::Valeur(const std::string& nom) const {
  const auto it = options.find(nom);
  if (it == options.end()) return std::nullopt;
  return it->second;
}

TLectureArguments LitArguments(const std::vector<std::string>& arguments, const std::vector<TOption>& table,
                               std::size_t motsMax) {
  TLectureArguments r;
  auto faute = [&r](TFauteArgument::Genre g, const std::string& argument, const std::string& message = "") {
    r.faute = TFauteArgument{g, argument, message};
    return r;
  };
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& arg = arguments[i];
    // Only an argument starting with "--" is split at its first '='. For example, "--deals=5"
    // gives nom "--deals", while "-x=1" keeps its whole text as the name.
    const std::size_t egal = arg.rfind("--", 0) == 0 ? arg.find('=') : std::string::npos;
    const std::string nom = arg.substr(0, egal);
    const TOption* option = nullptr;
    for (const TOption& o : table)
      if (o.nom == nom && (egal == std::string::npos || o.valeur)) option = &o;
    if (!option) {
      if (egal != std::string::npos || r.lus.mots.size() >= motsMax || arg.empty() || arg[0] == '-')
        return faute(TFauteArgument::Genre::Inconnu, arg);
      r.lus.mots.push_back(arg);
      continue;
    }
    if (r.lus.A(nom)) return faute(TFauteArgument::Genre::Repete, nom);
    std::string valeur;
    if (option->valeur) {
      // Without '=', the next argument is taken as the value, and i skips past it, even when it
      // starts with '-'.
      if (egal != std::string::npos) valeur = arg.substr(egal + 1);
      else if (i + 1 < arguments.size()) valeur = arguments[++i];
      else return faute(TFauteArgument::Genre::ValeurManquante, nom);
      if (option->verifie)
        if (const auto refus = option->verifie(valeur)) return faute(TFauteArgument::Genre::ValeurRefusee, nom, *refus);
    }
    // A flag is stored with an empty value, so A() is how its presence is tested.
    r.lus.options[nom] = valeur;
  }
  return r;
}

}  // namespace korvalo
