/*
 * Runs the analysis commands scoreboard, thresholds, makes and floor. Each command checks its own
 * arguments first, so a bad value is refused before the data folder is prepared. It then builds
 * TOptionsPasse from the systems, deals, slice and session parameters, adds the rules of any
 * --counts, runs one PasseReference over the reference file and hands its observations to a
 * calculator. The result is printed on stdout as text, CSV or JSON according to --format.
 * ExecuteCommandeAnalyse picks the command by its word and returns nullopt for any other.
 */
#include "CommandesAnalyse.h"

#include <cstdio>
#include <memory>
#include <vector>

#include <filesystem>

#include "CommandeComptes.h"
#include "Emplacements.h"
#include "FormatsAnalyse.h"
#include "Messages.h"
#include "Observations.h"
#include "Parametres.h"
#include "Precision.h"
#include "Seuils.h"
#include "Simulation.h"
#include "Textes.h"
#include "TextesAnalyse.h"
#include "TextesTranches.h"
#include "Tranche.h"
#include "OptionsCli.h"

namespace korvalo {

namespace {

// The command's options and the language of its texts.
struct TArguments {
  // Held by reference: the arguments read must outlive this object.
  const TArgumentsLus& lus;
  Idiome langue;
  bool A(const std::string& nom) const { return lus.A(nom); }
  std::optional<std::string> Valeur(const std::string& nom) const { return lus.Valeur(nom); }
};

[[noreturn]] void Refuse(const std::string& message, Idiome langue) { RefuseArguments(message, langue); }

std::string ValeurIncorrecte(const std::string& option, const std::string& valeur, Idiome langue) {
  return TexteDAnalyse(TexteAnalyse::ValeurOption, langue) + option + DeuxPoints(langue) + valeur;
}

// An absent --deals gives 0, passed on as NbDonnes. A value is kept only when it is 1 to 10 digits
// and between 1 and 2147483647: "0" and "12345678901" are refused, "500" gives 500.
long NombreDeDonnes(const TArguments& a) {
  const auto valeur = a.Valeur("--deals");
  if (!valeur) return 0;
  const std::string& v = *valeur;
  long n = 0;
  bool valide = !v.empty() && v.size() <= 10;
  for (char c : v) valide = valide && c >= '0' && c <= '9';
  if (valide) n = std::stol(v);
  if (!valide || n < 1 || n > 2147483647L) Refuse(ValeurIncorrecte("--deals", v, a.langue), a.langue);
  return n;
}

std::string Systemes(const TArguments& a) {
  const auto v = a.Valeur("--systems");
  // Without --systems the letters are "FABZKC"; a value in which LettresValides keeps no letter is
  // refused.
  if (!v) return "FABZKC";
  const std::string l = LettresValides(*v);
  if (l.empty()) Refuse(ValeurIncorrecte("--systems", *v, a.langue), a.langue);
  return l;
}

std::string Format(const TArguments& a) {
  const std::string v = a.Valeur("--format").value_or("text");
  if (v != "text" && v != "csv" && v != "json") Refuse(ValeurIncorrecte("--format", v, a.langue), a.langue);
  return v;
}

// Repeated deals are said on stderr too, where a script's reader sees them.
void DitDonnesRepetees(const TIdentiteReference& id, Idiome langue) {
  const std::string avis = AvisDonnesRepetees(id, langue);
  if (!avis.empty()) std::fprintf(stderr, "%s\n", avis.c_str());
}

// Joins the lines, each ended by a newline, and writes them in one call.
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
  if (const auto v = a.Valeur("--where")) {
    const TResultatTranche r = AnalyseTranche(*v);
    if (!r.tranche) Refuse(MessageTranche(r.erreur, a.langue), a.langue);
    f.Tranche = *r.tranche;
  }
  if (const auto v = a.Valeur("--declarer")) {
    const auto regle = RegleDeclarantDe(*v);
    if (!regle) Refuse(ValeurIncorrecte("--declarer", *v, a.langue) + TexteDeTranche(TexteTranche::ValeurDeclarant, a.langue),
                       a.langue);
    f.Regle = *regle;
  }
  return f;
}

// Parameters are copied for indices 1 to NB_SYSTEMES_PARAMETRIQUES; index 0 is left as
// TOptionsPasse sets it.
TOptionsPasse Options(const TArguments& a, const std::string& lettres, const TParametres& parametres) {
  TOptionsPasse o;
  o.Lettres = lettres;
  o.NbDonnes = NombreDeDonnes(a);
  o.Filtre = Filtre(a);
  for (int s = 1; s <= NB_SYSTEMES_PARAMETRIQUES; ++s) o.Parametres[s] = parametres[s];
  return o;
}

// The counts of --counts (none without it), read from the data folder of the reference file.
TComptesDemandes Comptes(const TArguments& a, const std::string& reference) {
  const auto v = a.Valeur("--counts");
  if (!v) return {};
  // The reference file's folder with a separator appended, as ComptesDemandes expects.
  return ComptesDemandes(*v, std::filesystem::path(reference).parent_path().string() + "/", a.langue);
}

// The systems' letters, then the counts' codes 'a', 'b' ...
std::string AvecComptes(const std::string& lettres, const TComptesDemandes& c) {
  std::string l = lettres;
  for (std::size_t i = 0; i < c.Regles.size(); ++i) l += LettreCompte(static_cast<int>(i));
  return l;
}

int TableauDePrecision(const TArguments& a, const PreparationDonnees& prepare) {
  const std::string lettres = Systemes(a);
  const std::string format = Format(a);
  // Called for its refusal only: the value is read again in Options, after the data is prepared.
  NombreDeDonnes(a);
  const TFiltre filtre = Filtre(a);
  const auto session = std::make_unique<TSession>();
  const std::string chemin = prepare(a.Valeur("--data-dir"), *session);
  const TComptesDemandes comptes = Comptes(a, chemin);
  TOptionsPasse options = Options(a, lettres, session->ParametresSystemes);
  options.Comptes = comptes.Regles;
  const TPasseReference passe = PasseReference(chemin, options, a.langue);
  DitDonnesRepetees(passe.Identite, a.langue);
  // The counts' codes follow the systems' letters, and comptes.Noms is in the same order, so the
  // calculator can name each code.
  TTableauPrecision t = CalculePrecision(passe.Observations, AvecComptes(lettres, comptes), comptes.Noms);
  // When a floor set matches the reference deals under the same filter, the table is adjusted by
  // it; otherwise it is printed as calculated.
  if (const auto plancher =
          PlancherAssocie(passe.Identite, a.langue, TrouveFichierLivre("data/FichierPlancher.txt"), filtre))
    AppliquePlancher(t, *plancher);
  // Only the CSV form takes --pairs.
  if (format == "csv") Ecrit(PrecisionCsv(passe.Identite, t, a.A("--pairs")));
  else if (format == "json") Ecrit(PrecisionJson(passe.Identite, t));
  else Ecrit(PrecisionTexte(passe.Identite, t, a.langue));
  return 0;
}

// "both" gives non-vulnerable then vulnerable; Refuse throws for any other value, so the function
// never falls off its end.
std::vector<bool> Vulnerabilites(const TArguments& a) {
  const std::string v = a.Valeur("--vul").value_or("both");
  if (v == "both") return {false, true};
  if (v == "none") return {false};
  if (v == "vul") return {true};
  Refuse(ValeurIncorrecte("--vul", v, a.langue), a.langue);
}

int TableauDesSeuils(const TArguments& a, const PreparationDonnees& prepare) {
  const std::string lettres = Systemes(a);
  const std::string format = Format(a);
  const std::vector<bool> vul = Vulnerabilites(a);
  const bool paires = a.A("--pairs"), courbes = a.A("--curves");
  // One table per CSV output.
  if (paires && courbes) Refuse(MessageArgumentInconnu("--curves", a.langue), a.langue);
  NombreDeDonnes(a);
  // Called for its refusal only; the filter reaches the pass through Options.
  Filtre(a);
  const auto session = std::make_unique<TSession>();
  const std::string chemin = prepare(a.Valeur("--data-dir"), *session);
  const TComptesDemandes comptes = Comptes(a, chemin);
  TOptionsPasse options = Options(a, lettres, session->ParametresSystemes);
  options.Comptes = comptes.Regles;
  const TPasseReference passe = PasseReference(chemin, options, a.langue);
  DitDonnesRepetees(passe.Identite, a.langue);
  const TTableauSeuils t = CalculeSeuils(passe.Observations, AvecComptes(lettres, comptes), vul, comptes.Noms);
  if (format == "csv") Ecrit(SeuilsCsv(passe.Identite, t, paires, courbes));
  else if (format == "json") Ecrit(SeuilsJson(passe.Identite, t, courbes));
  else Ecrit(SeuilsTexte(passe.Identite, t, a.langue));
  return 0;
}

int Reussites(const TArguments& a, const PreparationDonnees& prepare) {
  const std::string lettres = Systemes(a);
  const std::string format = Format(a);
  const auto nom = a.Valeur("--contract");
  // --contract is required, and ContratDe must also know its value.
  if (!nom) Refuse(MessageValeurManquante("--contract", a.langue), a.langue);
  const auto contrat = ContratDe(*nom);
  if (!contrat) Refuse(ValeurIncorrecte("--contract", *nom, a.langue) + TexteDeTranche(TexteTranche::ValeurContrat, a.langue),
                        a.langue);
  bool parHcp = false;
  if (const auto par = a.Valeur("--by")) {
    if (*par != "hcp") Refuse(ValeurIncorrecte("--by", *par, a.langue) + TexteDeTranche(TexteTranche::ValeurPar, a.langue), a.langue);
    parHcp = true;
  }
  NombreDeDonnes(a);
  const TFiltre filtre = Filtre(a);
  const auto session = std::make_unique<TSession>();
  const std::string chemin = prepare(a.Valeur("--data-dir"), *session);
  // By HCP the points of no system or count are needed; one system is scored for the pass.
  const TComptesDemandes comptes = parHcp ? TComptesDemandes{} : Comptes(a, chemin);
  TOptionsPasse options =
      Options(a, parHcp ? std::string(1, lettres[0]) : lettres, session->ParametresSystemes);
  options.Comptes = comptes.Regles;
  const TPasseReference passe = PasseReference(chemin, options, a.langue);
  const TTableauReussites t =
      CalculeReussites(passe.Observations, AvecComptes(lettres, comptes), *contrat, filtre.Regle, parHcp, comptes.Noms);
  if (format == "csv") Ecrit(ReussitesCsv(passe.Identite, t));
  else if (format == "json") Ecrit(ReussitesJson(passe.Identite, t));
  else Ecrit(ReussitesTexte(passe.Identite, t, a.langue));
  return 0;
}

int Plancher(const TArguments& a, const PreparationDonnees& prepare) {
  const std::string format = Format(a);
  const TFiltre filtre = Filtre(a);
  int K = 0;
  if (const auto k = a.Valeur("--k")) {
    const std::string& v = *k;
    // --k must be 1 to 5 digits and at least 2, e.g. "1" and "123456" are refused; without --k, K
    // stays 0.
    if (v.empty() || v.size() > 5 || v.find_first_not_of("0123456789") != std::string::npos || std::stoi(v) < 2)
      Refuse(ValeurIncorrecte("--k", v, a.langue), a.langue);
    K = std::stoi(v);
  }
  TResultatPlancher p;
  // With --file the floor is computed from that file.
  if (const auto fichier = a.Valeur("--file")) {
    p = CalculePlancher(*fichier, a.langue, K, filtre);
  } else {
    // The floor set of the deals in use: beside the reference file, or the shipped one.
    const auto session = std::make_unique<TSession>();
    const std::string reference = prepare(a.Valeur("--data-dir"), *session);
    // Reads the reference file's identity with no deals and a callback that does nothing, only to
    // find the floor set associated with it.
    const TIdentiteReference id =
        LitFichierDonnes(reference, 0, {}, nullptr, [](long, const TDonneReference&) {}, a.langue);
    const auto associe = PlancherAssocie(id, a.langue, TrouveFichierLivre("data/FichierPlancher.txt"), filtre);
    if (!associe) throw ErreurEvaluation(TexteDAnalyse(TexteAnalyse::PlancherAbsent, a.langue) + reference);
    // A K other than 0 recomputes the associated set's file with that K; otherwise the associated
    // result is used as found.
    p = K ? CalculePlancher(associe->Identite.Chemin, a.langue, K, filtre) : *associe;
  }
  if (format == "csv") Ecrit(PlancherCsv(p));
  else if (format == "json") Ecrit(PlancherJson(p));
  else Ecrit(PlancherTexte(p, a.langue));
  return 0;
}

}  // namespace

// Each handled command returns 0; argument and data errors leave by exception.
std::optional<int> ExecuteCommandeAnalyse(const TLigneDeCommande& ligne, const PreparationDonnees& prepare) {
  const TArguments a{ligne.lus, ligne.langue};
  if (ligne.commande == "scoreboard") return TableauDePrecision(a, prepare);
  if (ligne.commande == "thresholds") return TableauDesSeuils(a, prepare);
  if (ligne.commande == "floor") return Plancher(a, prepare);
  if (ligne.commande == "makes") return Reussites(a, prepare);
  return std::nullopt;
}

}  // namespace korvalo
