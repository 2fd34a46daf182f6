#pragma once
// The option reader of both command-line programs: a table of options, each
// read once, as `--name value` or `--name=value`.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace korvalo {

// A value's check, run as the value is read: the refusal message, or nothing.
using VerificationOption = std::function<std::optional<std::string>(const std::string& valeur)>;

struct TOption {
  std::string nom;  // "--deals"
  bool valeur = true;  // false: a flag
  VerificationOption verifie = {};
};

// A whole number in [min, max]: anything else is refused (with an empty message).
VerificationOption EntierEntre(long long min, long long max);

// What the command line gave: each option once, and the plain arguments.
struct TArgumentsLus {
  std::map<std::string, std::string> options;
  std::vector<std::string> mots;

  bool A(const std::string& nom) const { return options.count(nom) > 0; }
  const std::string& Texte(const std::string& nom) const { return options.at(nom); }
  std::optional<std::string> Valeur(const std::string& nom) const;
  long long Entier(const std::string& nom) const { return std::stoll(options.at(nom)); }
};

// The first fault of a command line, in the order of its arguments.
struct TFauteArgument {
  enum class Genre { Inconnu, ValeurManquante, Repete, ValeurRefusee } genre;
  std::string argument;  // the option (without "=value") or the plain word
  std::string message;   // ValeurRefusee: the check's message
};

struct TLectureArguments {
  TArgumentsLus lus;
  std::optional<TFauteArgument> faute;
};

// Reads `arguments` against `table`: up to motsMax plain arguments (not
// starting with '-') are taken, anything else is a fault.
TLectureArguments LitArguments(const std::vector<std::string>& arguments, const std::vector<TOption>& table,
                               std::size_t motsMax);

}  // namespace korvalo
