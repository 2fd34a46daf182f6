#include "CommandesAnalyse.h"

#include <cstdio>
#include <map>
#include <set>
#include <vector>

#include "Emplacements.h"
#include "FormatsAnalyse.h"
#include "Messages.h"
#include "Observations.h"
#include "Parametres.h"
#include "Precision.h"
#include "Seuils.h"
#include "Textes.h"
#include "TextesAnalyse.h"
#include "TextesTranches.h"
#include "Tranche.h"
#include "Usage.h"

namespace korvalo {

namespace {

constexpr int SORTIE_ARGUMENTS = 2;

struct ErreurArguments {
  std::string message;
};

// The options of each analysis command: those that take a value, and flags.
struct TCommande {
  std::set<std::string> valeurs;
  std::set<std::string> drapeaux;
};

const std::map<std::string, TCommande>& Commandes() {
  static const std::map<std::string, TCommande> c = {
      {"scoreboard", {{"--deals", "--systems", "--format", "--where", "--declarer"}, {"--pairs"}}},
      {"thresholds", {{"--deals", "--systems", "--vul", "--format", "--where", "--declarer"}, {"--pairs", "--curves"}}},
      {"floor", {{"--file", "--k", "--format", "--where", "--declarer"}, {}}},
      {"makes", {{"--deals", "--systems", "--format", "--where", "--declarer", "--contract", "--by"}, {}}},
  };
  return c;
}

bool PrendUneValeur(const std::string& a) {
  return a == "--lang" || a == "--data-dir" || a == "--system" || a == "--deals" || a == "--systems" ||
         a == "--format" || a == "--vul" || a == "--file" || a == "--k" || a == "--where" || a == "--declarer" ||
         a == "--contract" || a == "--by";
}

struct TArguments {
  std::string commande;
  std::optional<std::string> dossier;
  std::map<std::string, std::string> valeurs;
  std::set<std::string> drapeaux;
};

[[noreturn]] void Refuse(const std::string& message) { throw ErreurArguments{message + "\n" + MessageUsage()}; }

std::string ValeurIncorrecte(const std::string& option, const std::string& valeur) {
  return TexteDAnalyse(TexteAnalyse::ValeurOption) + option + DeuxPoints() + valeur;
}

TArguments Lit(int argc, char** argv, const TCommande& commande) {
  TArguments a;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--lang") {
      ++i;
    } else if (arg == "--data-dir" || commande.valeurs.count(arg)) {
      if (i + 1 >= argc) Refuse(MessageValeurManquante(arg));
      const std::string v = argv[++i];
      if (arg == "--data-dir") a.dossier = v;
      else a.valeurs[arg] = v;
    } else if (commande.drapeaux.count(arg)) {
      a.drapeaux.insert(arg);
    } else if (a.commande.empty() && !arg.empty() && arg[0] != '-') {
      a.commande = arg;
    } else {
      Refuse(MessageArgumentInconnu(arg));
    }
  }
  return a;
}

long NombreDeDonnes(const TArguments& a) {
  auto it = a.valeurs.find("--deals");
  if (it == a.valeurs.end()) return 0;
  const std::string& v = it->second;
  long n = 0;
  bool valide = !v.empty() && v.size() <= 10;
  for (char c : v) valide = valide && c >= '0' && c <= '9';
  if (valide) n = std::stol(v);
  if (!valide || n < 1 || n > 2147483647L) Refuse(ValeurIncorrecte("--deals", v));
  return n;
}

std::string Systemes(const TArguments& a) {
  auto it = a.valeurs.find("--systems");
  if (it == a.valeurs.end()) return "FABZKC";
  const std::string l = LettresValides(it->second);
  if (l.empty()) Refuse(ValeurIncorrecte("--systems", it->second));
  return l;
}

std::string Format(const TArguments& a) {
  auto it = a.valeurs.find("--format");
  if (it == a.valeurs.end()) return "text";
  if (it->second != "text" && it->second != "csv" && it->second != "json")
    Refuse(ValeurIncorrecte("--format", it->second));
  return it->second;
}

void Ecrit(const std::vector<std::string>& lignes) {
  std::string texte;
  for (const std::string& l : lignes) {
    texte += l;
    texte += '\n';
  }
  std::fwrite(texte.data(), 1, texte.size(), stdout);
}

// The slice of --where and the rule of --declarer; a refused slice names its condition.
TFiltre Filtre(const TArguments& a) {
  TFiltre f;
  if (auto it = a.valeurs.find("--where"); it != a.valeurs.end()) {
    const TResultatTranche r = AnalyseTranche(it->second);
    if (!r.tranche) Refuse(MessageTranche(r.erreur));
    f.Tranche = *r.tranche;
  }
  if (auto it = a.valeurs.find("--declarer"); it != a.valeurs.end()) {
    const auto regle = RegleDeclarantDe(it->second);
    if (!regle) Refuse(ValeurIncorrecte("--declarer", it->second) + TexteDeTranche(TexteTranche::ValeurDeclarant));
    f.Regle = *regle;
  }
  return f;
}

TOptionsPasse Options(const TArguments& a, const std::string& lettres) {
  TOptionsPasse o;
  o.Lettres = lettres;
  o.NbDonnes = NombreDeDonnes(a);
  o.Filtre = Filtre(a);
  for (int s = 1; s <= NB_SYSTEMES_PARAMETRIQUES; ++s) o.Parametres[s] = ParametresSystemes[s];
  return o;
}

int TableauDePrecision(const TArguments& a, const PreparationDonnees& prepare) {
  const std::string lettres = Systemes(a);
  const std::string format = Format(a);
  Options(a, lettres);  // the arguments checked before the data folder is touched
  const std::string chemin = prepare(a.dossier);
  // The parameters are those the data folder holds: read once it is prepared.
  const TOptionsPasse options = Options(a, lettres);
  const TPasseReference passe = PasseReference(chemin, options);
  TTableauPrecision t = CalculePrecision(passe.Observations, lettres);
  if (const auto plancher =
          PlancherAssocie(passe.Identite, TrouveFichierLivre("data/FichierPlancher.txt"), options.Filtre))
    AppliquePlancher(t, *plancher);
  if (format == "csv") Ecrit(PrecisionCsv(passe.Identite, t, a.drapeaux.count("--pairs") > 0));
  else if (format == "json") Ecrit(PrecisionJson(passe.Identite, t));
  else Ecrit(PrecisionTexte(passe.Identite, t));
  return 0;
}

std::vector<bool> Vulnerabilites(const TArguments& a) {
  auto it = a.valeurs.find("--vul");
  if (it == a.valeurs.end() || it->second == "both") return {false, true};
  if (it->second == "none") return {false};
  if (it->second == "vul") return {true};
  Refuse(ValeurIncorrecte("--vul", it->second));
}

int TableauDesSeuils(const TArguments& a, const PreparationDonnees& prepare) {
  const std::string lettres = Systemes(a);
  const std::string format = Format(a);
  const std::vector<bool> vul = Vulnerabilites(a);
  const bool paires = a.drapeaux.count("--pairs") > 0, courbes = a.drapeaux.count("--curves") > 0;
  // One table per CSV output.
  if (paires && courbes) Refuse(MessageArgumentInconnu("--curves"));
  Options(a, lettres);  // the arguments checked before the data folder is touched
  const std::string chemin = prepare(a.dossier);
  // The parameters are those the data folder holds: read once it is prepared.
  const TOptionsPasse options = Options(a, lettres);
  const TPasseReference passe = PasseReference(chemin, options);
  const TTableauSeuils t = CalculeSeuils(passe.Observations, lettres, vul);
  if (format == "csv") Ecrit(SeuilsCsv(passe.Identite, t, paires, courbes));
  else if (format == "json") Ecrit(SeuilsJson(passe.Identite, t, courbes));
  else Ecrit(SeuilsTexte(passe.Identite, t));
  return 0;
}

int Reussites(const TArguments& a, const PreparationDonnees& prepare) {
  const std::string lettres = Systemes(a);
  const std::string format = Format(a);
  const auto contrat = a.valeurs.count("--contract") ? ContratDe(a.valeurs.at("--contract")) : std::nullopt;
  if (!a.valeurs.count("--contract")) Refuse(MessageValeurManquante("--contract"));
  if (!contrat) Refuse(ValeurIncorrecte("--contract", a.valeurs.at("--contract")) + TexteDeTranche(TexteTranche::ValeurContrat));
  bool parHcp = false;
  if (auto it = a.valeurs.find("--by"); it != a.valeurs.end()) {
    if (it->second != "hcp") Refuse(ValeurIncorrecte("--by", it->second) + TexteDeTranche(TexteTranche::ValeurPar));
    parHcp = true;
  }
  Options(a, lettres);
  const std::string chemin = prepare(a.dossier);
  const TOptionsPasse options = Options(a, parHcp ? std::string("F") : lettres);
  const TPasseReference passe = PasseReference(chemin, options);
  const TTableauReussites t = CalculeReussites(passe.Observations, lettres, *contrat, options.Filtre.Regle, parHcp);
  if (format == "csv") Ecrit(ReussitesCsv(passe.Identite, t));
  else if (format == "json") Ecrit(ReussitesJson(passe.Identite, t));
  else Ecrit(ReussitesTexte(passe.Identite, t));
  return 0;
}

int Plancher(const TArguments& a, const PreparationDonnees& prepare) {
  const std::string format = Format(a);
  const TFiltre filtre = Filtre(a);
  int K = 0;
  if (auto it = a.valeurs.find("--k"); it != a.valeurs.end()) {
    const std::string& v = it->second;
    if (v.empty() || v.size() > 5 || v.find_first_not_of("0123456789") != std::string::npos || std::stoi(v) < 2)
      Refuse(ValeurIncorrecte("--k", v));
    K = std::stoi(v);
  }
  TResultatPlancher p;
  if (auto it = a.valeurs.find("--file"); it != a.valeurs.end()) {
    p = CalculePlancher(it->second, K, filtre);
  } else {
    // The floor set of the deals in use: beside the reference file, or the shipped one.
    const std::string reference = prepare(a.dossier);
    const TIdentiteReference id = LitFichierDonnes(reference, 0, {}, nullptr, [](long, const TDonneReference&) {});
    const auto associe = PlancherAssocie(id, TrouveFichierLivre("data/FichierPlancher.txt"), filtre);
    if (!associe) throw ErreurEvaluation(TexteDAnalyse(TexteAnalyse::PlancherAbsent) + reference);
    p = K ? CalculePlancher(associe->Identite.Chemin, K, filtre) : *associe;
  }
  if (format == "csv") Ecrit(PlancherCsv(p));
  else if (format == "json") Ecrit(PlancherJson(p));
  else Ecrit(PlancherTexte(p));
  return 0;
}

}  // namespace

std::optional<int> ExecuteCommandeAnalyse(int argc, char** argv, const PreparationDonnees& prepare) {
  std::string nom;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (PrendUneValeur(arg)) ++i;
    else if (!arg.empty() && arg[0] != '-') {
      nom = arg;
      break;
    }
  }
  const auto it = Commandes().find(nom);
  if (it == Commandes().end()) return std::nullopt;
  try {
    const TArguments a = Lit(argc, argv, it->second);
    if (nom == "thresholds") return TableauDesSeuils(a, prepare);
    if (nom == "floor") return Plancher(a, prepare);
    if (nom == "makes") return Reussites(a, prepare);
    return TableauDePrecision(a, prepare);
  } catch (const ErreurArguments& e) {
    const std::string m = e.message + "\n";
    std::fflush(stdout);
    std::fwrite(m.data(), 1, m.size(), stderr);
    return SORTIE_ARGUMENTS;
  }
}

}  // namespace korvalo
