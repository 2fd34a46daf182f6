/*
 * Reads korvalo-cli's command line against a table of commands and their options. ChoisitLangue
 * picks the language from --lang. LitLigneDeCommande takes a language and uses it for the table's
 * validators and every refusal. It finds the command word, picks that command's options plus
 * --data-dir and --lang, and reads the arguments up to any --help through LitArguments. The first
 * fault becomes an Arret with the usage text. Each value-checking option carries a closure that
 * returns nullopt when the value is accepted and the message to show otherwise.
 */
#include "OptionsCli.h"

#include <cstdio>
#include <vector>

#include "Ajustement.h"
#include "Messages.h"
#include "Rapports.h"
#include "Simulation.h"
#include "Textes.h"
#include "TextesAjustement.h"
#include "TextesAnalyse.h"
#include "TextesTranches.h"
#include "Tranche.h"
#include "Usage.h"

namespace korvalo {

namespace {

struct TCommandeCli {
  std::vector<std::string> noms;  // the commands that take these options
  std::vector<TOption> options;   // besides --data-dir and --lang
  bool messagesAjustement = false;  // fit's own text for a repeated option
};

std::string ValeurInvalide(const std::string& option, const std::string& valeur, const char* attendu, Idiome langue) {
  // The message is formatted into 1024 bytes; snprintf cuts a longer text to 1023 characters.
  char texte[1024];
  std::snprintf(texte, sizeof texte, TexteDAjustement(TexteAjustement::ValeurInvalide, langue), option.c_str(),
                valeur.c_str(), attendu);
  return texte;
}

// One of `permises`, else fit's message naming `attendu`.
TOption ChoixAjustement(const std::string& nom, std::vector<std::string> permises, const char* attendu,
                        Idiome langue) {
  // The allowed values are taken by value and captured by copy, so the option does not depend on
  // the caller's vector.
  return {nom, true, [=](const std::string& v) -> std::optional<std::string> {
            for (const std::string& p : permises)
              if (v == p) return std::nullopt;
            return ValeurInvalide(nom, v, attendu, langue);
          }};
}

TOption EntierAjustement(const std::string& nom, int bas, int haut, const char* attendu, Idiome langue) {
  return {nom, true, [=](const std::string& v) -> std::optional<std::string> {
            if (EntierValide(v, bas - 1, haut + 1)) return std::nullopt;
            return ValeurInvalide(nom, v, attendu, langue);
          }};
}

// --where: a slice, refused with its condition named; --declarer: a rule.
TOption Tranche(Idiome langue) {
  return {"--where", true, [langue](const std::string& v) -> std::optional<std::string> {
            const TResultatTranche r = AnalyseTranche(v);
            if (r.tranche) return std::nullopt;
            return MessageTranche(r.erreur, langue);
          }};
}

TOption Declarant(Idiome langue) {
  return {"--declarer", true, [langue](const std::string& v) -> std::optional<std::string> {
            if (RegleDeclarantDe(v)) return std::nullopt;
            return TexteDAnalyse(TexteAnalyse::ValeurOption, langue) + std::string("--declarer") + DeuxPoints(langue) + v +
                   TexteDeTranche(TexteTranche::ValeurDeclarant, langue);
          }};
}

// The reports take --system, --deals and --save while reading; which of
// them takes which is checked after (korvalo-cli.cpp). fit checks each value
// as it comes, its messages in `langue`.
std::vector<TCommandeCli> Commandes(Idiome langue) {
  // The first entry, whose words include the empty string, serves both when no command word is
  // given and for an unknown word.
  const TOption aide{"--help", false}, h{"-h", false};
  return {
      {{"evaluate", "values", "compare", "overbids", "hands", "bench", ""},
       {{"--system"}, {"--deals"}, {"--save", false}, {"--counts"}, aide, h}},
      {{"scoreboard"}, {{"--deals"}, {"--systems"}, {"--format"}, {"--pairs", false}, {"--counts"}, Tranche(langue), Declarant(langue)}},
      {{"thresholds"},
       {{"--deals"}, {"--systems"}, {"--vul"}, {"--format"}, {"--pairs", false}, {"--curves", false}, {"--counts"},
        Tranche(langue), Declarant(langue)}},
      {{"counts"}, {}},
      {{"floor"}, {{"--file"}, {"--k"}, {"--format"}, Tranche(langue), Declarant(langue)}},
      {{"makes"},
       {{"--deals"}, {"--systems"}, {"--format"}, Tranche(langue), Declarant(langue), {"--contract"}, {"--by"}, {"--counts"}}},
      {{"fit"},
       {{"--system", true,
         [langue](const std::string& v) -> std::optional<std::string> {
           // fit's --system takes only "A" or "B".
           if (v == "A" || v == "B") return std::nullopt;
           return TexteDAjustement(TexteAjustement::SystemeInvalide, langue) + v;
         }},
        ChoixAjustement("--objective", {"nt", "suit", "both", "imps"}, "nt, suit, both, imps", langue),
        EntierAjustement("--deals", 1, NB_DONNES_MAX, "1..100000", langue),
        ChoixAjustement("--start", {"current", "defaults"}, "current, defaults", langue),
        EntierAjustement("--passes", 0, 1000, "0..1000", langue),
        ChoixAjustement("--format", {"text", "csv", "json"}, "text, csv, json", langue),
        {"--write", false}, {"--count"}, {"--output"}, {"--simplify", false}, Tranche(langue), Declarant(langue), aide, h},
       true},
  };
}

}  // namespace

void RefuseArguments(const std::string& message, Idiome langue) {
  // Status SORTIE_ARGUMENTS, with the message followed by the usage text.
  throw Arret{SORTIE_ARGUMENTS, message + "\n" + MessageUsage(langue)};
}

Idiome ChoisitLangue(int argc, char** argv) {
  // French unless a --lang says otherwise; the last --lang wins, in either the "--lang en" or the
  // "--lang=en" form. A --lang with nothing after it is skipped here, and an unknown language is
  // refused in the language chosen so far.
  Idiome langue = Idiome::Francais;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    std::string l;
    if (a == "--lang" && i + 1 < argc) l = argv[i + 1];
    else if (a.rfind("--lang=", 0) == 0) l = a.substr(7);
    else continue;
    if (l == "en") langue = Idiome::Anglais;
    else if (l == "fr") langue = Idiome::Francais;
    else throw Arret{SORTIE_ARGUMENTS, MessageLangueInconnue(l, langue) + "\n" + MessageUsage(langue)};
  }
  return langue;
}

TLigneDeCommande LitLigneDeCommande(int argc, char** argv, Idiome langue) {
  const std::vector<TCommandeCli> commandes = Commandes(langue);
  const std::vector<TOption> communes = {{"--data-dir"}, {"--lang"}};
  // True for an option that takes a value in any command, so its value is skipped while the
  // command word is looked for, e.g. in "--deals 10 evaluate" the word is evaluate, not 10.
  auto prendUneValeur = [&](const std::string& a) {
    for (const TOption& o : communes)
      if (o.nom == a) return true;
    for (const TCommandeCli& c : commandes)
      for (const TOption& o : c.options)
        if (o.nom == a && o.valeur) return true;
    return false;
  };
  // The command word, taken out of the arguments.
  std::vector<std::string> arguments(argv + 1, argv + argc);
  TLigneDeCommande l;
  l.langue = langue;
  // The first argument that is neither such a value nor starts with '-' is the command; it is
  // removed so that LitArguments sees only options. An empty argument is never the command.
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    if (prendUneValeur(arguments[i])) ++i;
    else if (!arguments[i].empty() && arguments[i][0] != '-') {
      l.commande = arguments[i];
      arguments.erase(arguments.begin() + static_cast<std::ptrdiff_t>(i));
      break;
    }
  }
  const TCommandeCli* commande = &commandes.front();  // an unknown word is refused after the reports' options
  // A word that matches no entry keeps the first entry's options, and the word itself stays in
  // l.commande.
  for (const TCommandeCli& c : commandes)
    for (const std::string& nom : c.noms)
      if (nom == l.commande) commande = &c;
  std::vector<TOption> table = communes;
  // --help ends the reading: what follows it is not looked at.
  std::size_t fin = arguments.size();
  // Stops at the first --help or -h that is not a value, and fin then includes it; e.g. "--help
  // --bogus" reads only --help, so --bogus is not refused.
  for (std::size_t i = 0; i < arguments.size() && fin == arguments.size(); ++i) {
    if (prendUneValeur(arguments[i])) ++i;
    else if (arguments[i] == "--help" || arguments[i] == "-h") fin = i + 1;
  }
  table.insert(table.end(), commande->options.begin(), commande->options.end());
  const TLectureArguments lecture =
      LitArguments(std::vector<std::string>(arguments.begin(), arguments.begin() + static_cast<std::ptrdiff_t>(fin)),
                   table, 0);
  if (lecture.faute) {
    const TFauteArgument& f = *lecture.faute;
    // Each case calls RefuseArguments, which always throws, so none falls through.
    switch (f.genre) {
      case TFauteArgument::Genre::Inconnu: RefuseArguments(MessageArgumentInconnu(f.argument, langue), langue);
      case TFauteArgument::Genre::ValeurManquante:
        RefuseArguments(MessageValeurManquante(f.argument, langue), langue);
      case TFauteArgument::Genre::Repete:
        RefuseArguments(commande->messagesAjustement
                            ? TexteDAjustement(TexteAjustement::OptionRepetee, langue) + f.argument
                            : MessageOptionRepetee(f.argument, langue),
                        langue);
      case TFauteArgument::Genre::ValeurRefusee: RefuseArguments(f.message, langue);
    }
  }
  l.lus = lecture.lus;
  // --help or -h stops with status 0 and the usage as the message.
  if (l.lus.A("--help") || l.lus.A("-h")) throw Arret{0, MessageUsage(langue)};
  return l;
}

}  // namespace korvalo
