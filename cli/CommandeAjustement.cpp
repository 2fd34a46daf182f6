/*
 * Implements `fit` for one system: its parameters are fitted to the reference deals. The command
 * reads the deals, keeping only the chosen system's letter and the --where/--declarer filter. It
 * then runs AjusteEtMesure with progress lines on stderr, and turns a Ctrl-C during the search
 * into a cancellation. When --write is given and the fit improved, it saves the system's block
 * over a backup. It prints a text or JSON report to stdout and returns 0, 1 after a failed write,
 * or 130 after Ctrl-C.
 */
#include "CommandeAjustement.h"

#include <atomic>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <string>
#include <map>
#include <memory>
#include <thread>
#include <vector>

#include "Ajustement.h"
#include "ChaineAjustement.h"
#include "CommandeAjustementCompte.h"
#include "DossierDonnees.h"
#include "Emplacements.h"
#include "Fichier.h"
#include "FormatsAnalyse.h"
#include "Observations.h"
#include "FichierTexte.h"
#include "Messages.h"
#include "Rapports.h"
#include "Simulation.h"
#include "Textes.h"
#include "TextesAjustement.h"
#include "TextesFixes.h"
#include "OptionsCli.h"
#include "SortiesAjustement.h"

namespace korvalo {

namespace {

// Appended to the parameters file's path to name the byte-for-byte copy kept before the save.
constexpr const char* SUFFIXE_AVANT = ".avant-ajustement";

// Set by the first Ctrl-C; the search stops after the slot in progress.
volatile std::sig_atomic_t InterruptionDemandee = 0;

// Does only a sig_atomic_t store and a signal() call. The search sees the request through the
// progress callback, which copies the flag into the atomic `annulation`.
extern "C" void SurInterruption(int) {
  InterruptionDemandee = 1;
  std::signal(SIGINT, SIG_DFL);  // a second Ctrl-C ends the program at once
}

struct TArgumentsAjustement {
  std::optional<std::string> dossier;
  char systeme = 0;
  ObjectifAjustement objectif = ObjectifAjustement::LesDeux;
  long donnes = 0;  // 0: every line
  bool defauts = false;
  int passes = 10;
  bool ecrit = false;
  bool json = false;
  Idiome langue = Idiome::Francais;
  TFiltre filtre;  // the observations fitted and reported
};

// The values were checked as they were read (OptionsCli.cpp).
TArgumentsAjustement AnalyseArguments(const TArgumentsLus& lus, Idiome langue) {
  TArgumentsAjustement a;
  a.langue = langue;
  a.dossier = lus.Valeur("--data-dir");
  // --system is required here; without it the command line is refused before the folder is
  // prepared.
  if (!lus.A("--system")) RefuseArguments(TexteDAjustement(TexteAjustement::OptionManquante, langue), langue);
  // --output, --simplify and CSV are fit --count's.
  for (const char* option : {"--output", "--simplify"})
    if (lus.A(option)) RefuseArguments(MessageArgumentInconnu(option, langue), langue);
  // CSV is refused with the list of formats this form accepts.
  if (lus.Valeur("--format") == "csv")
    RefuseArguments(
        Format(TexteDAjustement(TexteAjustement::ValeurInvalide, langue), "--format", "csv", "text, json"), langue);
  // Only the first character of --system is used as the system letter.
  a.systeme = lus.Texte("--system")[0];
  if (const auto o = lus.Valeur("--objective")) a.objectif = *ObjectifDeNom(*o);
  if (lus.A("--deals")) a.donnes = static_cast<long>(lus.Entier("--deals"));
  // "--start defaults" starts from the built-in parameters; any other value, or none, starts from
  // the folder's parameters.
  a.defauts = lus.Valeur("--start") == "defaults";
  if (lus.A("--passes")) a.passes = static_cast<int>(lus.Entier("--passes"));
  a.ecrit = lus.A("--write");
  a.json = lus.Valeur("--format") == "json";
  if (const auto w = lus.Valeur("--where")) a.filtre.Tranche = *AnalyseTranche(*w).tranche;
  if (const auto d = lus.Valeur("--declarer")) a.filtre.Regle = *RegleDeclarantDe(*d);
  return a;
}

void Ecrit(std::FILE* f, const std::string& texte) {
  // The flush after each write makes progress lines on stderr appear as soon as they are produced.
  std::fwrite(texte.data(), 1, texte.size(), f);
  std::fflush(f);
}

// --- the report -----------------------------------------------------------

std::string ValeurEmplacement(const TParametresSysteme& P, int e) {
  // Slot 0 is the honour scale: 'M' shows as M and every other value as Z. Slots 1..NB_PARAMETRES
  // print as reals with '.' as decimal mark.
  if (e == 0) return std::string(1, P.Honneurs == 'M' ? 'M' : 'Z');
  return EcritReel(Emplacement(P, e), '.');
}

bool Change(const TParametresSysteme& a, const TParametresSysteme& b, int e) {
  // Slot 0 counts as changed only when one side is 'M' and the other is not.
  return e == 0 ? (a.Honneurs == 'M') != (b.Honneurs == 'M') : Emplacement(a, e) != Emplacement(b, e);
}

std::string ParametresJson(const TParametresSysteme& P) {
  // Gives, for example, {"scale": "M", "values": [v1, …, vNB_PARAMETRES]}.
  std::string r = "{\"scale\": \"" + ValeurEmplacement(P, 0) + "\", \"values\": [";
  for (int e = 1; e <= NB_PARAMETRES; ++e) r += (e > 1 ? ", " : "") + ValeurEmplacement(P, e);
  return r + "]}";
}

// The pipeline's record and what the command adds to it.
struct TRapport : TRapportAjustement {
  TIdentiteReference identite;
  double secondes = 0;
  std::string ecrit, avant;  // paths when written
  std::string echec;         // why --write wrote nothing, when it failed
  // Set from --write. It decides whether the report says anything about saving.
  bool ecritDemande = false;
};

std::string Json(const TRapport& r) {
  auto partie = [&](const TParametresSysteme& P, double objectif, const TMesuresTenues& m) {
    return "{\"parameters\": " + ParametresJson(P) + ", \"training_objective\": " + ReelJson(objectif) +
           ", \"heldout\": " + TenueJson(m) + "}";
  };
  auto diff = [](const char* nom, const TEstimation& d) {
    const std::string n = nom;
    return "\"" + n + "\": " + ReelJson(d.Valeur) + ", \"" + n + "_lo\": " + ReelJson(d.Bas) + ", \"" + n +
           "_hi\": " + ReelJson(d.Haut);
  };
  std::string changes;
  // Lists the changed slot numbers from 0 upward, for example "0, 3"; the list is empty when the
  // fit moved nothing.
  for (int e = 0; e <= NB_PARAMETRES; ++e)
    if (Change(r.Resultat.Depart, r.Resultat.Ajustes, e)) changes += (changes.empty() ? "" : ", ") + std::to_string(e);
  std::string s = "{\n";
  s += "  \"command\": \"fit\",\n";
  s += "  \"reference\": " + IdentiteJson(r.identite) + ",\n";
  s += "  \"deals\": {\"used\": " + std::to_string(r.Lignes) + ", \"fold_1\": " + std::to_string(r.Pli1) +
       ", \"fold_2\": " + std::to_string(r.Pli2) + "},\n";
  s += "  \"system\": \"" + std::string(1, r.Systeme) + "\",\n";
  s += "  \"objective\": \"" + std::string(NomObjectif(r.Objectif)) + "\",\n";
  s += "  \"passes\": " + std::to_string(r.Resultat.Passes) + ",\n";
  s += "  \"converged\": " + std::string(r.Resultat.Converge ? "true" : "false") + ",\n";
  s += "  \"cancelled\": " + std::string(r.Resultat.Annule ? "true" : "false") + ",\n";
  s += "  \"evaluations\": " + std::to_string(r.Resultat.Evaluations) + ",\n";
  s += "  \"start\": " + partie(r.Resultat.Depart, r.Resultat.ObjectifDepart, r.Tenue->Depart) + ",\n";
  s += "  \"fitted\": " + partie(r.Resultat.Ajustes, r.Resultat.ObjectifAjuste, r.Tenue->Ajuste) + ",\n";
  s += "  \"changed_slots\": [" + changes + "],\n";
  s += "  \"change\": {" + diff("d_rmse_2", r.Tenue->dRmse2) + ", " + diff("d_rmse_6", r.Tenue->dRmse6) + "},\n";
  // "written" is null unless the save succeeded, and "write_error" appears only after a failed
  // save.
  s += "  \"written\": " + (r.ecrit.empty() ? std::string("null") : TexteJson(r.ecrit)) + ",\n";
  if (!r.echec.empty()) s += "  \"write_error\": " + TexteJson(r.echec) + ",\n";
  s += "  \"seconds\": " + Format("%.3f", r.secondes) + "\n";
  return s + "}\n";
}

std::string Texte(const TRapport& r, Idiome langue) {
  auto T = [langue](TexteAjustement t) { return TexteDAjustement(t, langue); };
  std::string s;
  auto ligne = [&](const std::string& l) { s += l + "\n"; };
  ligne(Format(T(TexteAjustement::Titre), NomsSystemesAffichage[NumeroSysteme(r.Systeme)]));
  for (const std::string& l : LignesIdentiteTexte(r.identite, langue)) ligne(l);
  ligne(Format(T(TexteAjustement::Donnes), r.Lignes, r.Pli1, r.Pli2));
  // A stopped search is reported first, even if it had converged; otherwise the end is convergence
  // or running out of passes.
  const char* fin = r.Resultat.Annule     ? T(TexteAjustement::Arrete)
                    : r.Resultat.Converge ? T(TexteAjustement::Converge)
                                          : T(TexteAjustement::PassesEpuisees);
  ligne(Format(T(TexteAjustement::Objectif), NomObjectif(r.Objectif), r.Resultat.Passes, fin));
  ligne("");
  for (const std::string& l : LignesMesuresTexte(r.Resultat.ObjectifDepart, r.Resultat.ObjectifAjuste, *r.Tenue, langue))
    ligne(l);
  ligne("");
  ligne(T(TexteAjustement::EnTeteParametres));
  for (int e = 0; e <= NB_PARAMETRES; ++e) {
    const std::string nom = e == 0 ? T(TexteAjustement::Echelle) : TextesDe(langue)[e];
    const bool change = Change(r.Resultat.Depart, r.Resultat.Ajustes, e);
    ligne(Format("%2d %-33s %6s  %6s  %s", e, nom.c_str(), ValeurEmplacement(r.Resultat.Depart, e).c_str(),
                 ValeurEmplacement(r.Resultat.Ajustes, e).c_str(), change ? T(TexteAjustement::Change) : ""));
  }
  ligne("");
  // Without --write, nothing is said about saving. With it, the report gives the paths written,
  // the error, or why nothing was saved: a stopped search, or no gain.
  if (r.ecritDemande) {
    if (!r.ecrit.empty()) ligne(Format(T(TexteAjustement::Enregistre), r.ecrit.c_str(), r.avant.c_str()));
    else if (!r.echec.empty()) ligne(Format(T(TexteAjustement::PasEnregistreEchec), r.echec.c_str()));
    else ligne(r.Resultat.Annule ? T(TexteAjustement::PasEnregistreArrete) : T(TexteAjustement::PasEnregistreSansGain));
  }
  ligne(Format(T(TexteAjustement::Duree), r.secondes));
  return s;
}

// --- the command -----------------------------------------------------------

// Keeps the file byte for byte under FILE.avant-ajustement, then writes
// system s's block (the file's other blocks as they are now); both through
// the data library, the folder locked against another save.
void Enregistre(const std::string& dossier, TChargement& chargement, const std::string& avant, int s,
                const TParametresSysteme& ajustes) {
  // The folder lock lives until Enregistre returns, covering the whole save.
  TVerrouDossier verrou(dossier);
  TParametres parametres;
  // Starts from the blocks the load read and overwrites only system s's block with the fitted
  // values.
  std::copy(std::begin(chargement.parametresLus), std::end(chargement.parametresLus), std::begin(parametres));
  parametres[s] = ajustes;
  EnregistreParametresSousVerrou(dossier, parametres, SeparateurDecimalUtilisateur(), chargement, {}, {}, avant);
}

int Ajustement(const TArgumentsAjustement& a, const PreparationDossier& prepare) {
  const auto debut = std::chrono::steady_clock::now();
  const auto session = std::make_unique<TSession>();
  TDossierPrepare prepare_ = prepare(a.dossier, *session);
  const std::string& dossier = prepare_.dossier;
  InstalleFichierReference(dossier);
  const std::string chemin = dossier + NOM_FICHIER_REFERENCE;
  // The system's number indexes the parameter blocks of both the defaults and the session.
  const int s = NumeroSysteme(a.systeme);
  TOptionsPasse lecture;
  lecture.Lettres = std::string(1, a.systeme);
  lecture.NbDonnes = a.donnes;
  // Keeps the read deals in passe.Donnes, which the fit uses.
  lecture.GardeDonnes = true;
  lecture.Filtre = a.filtre;
  const TPasseReference passe = PasseReference(chemin, lecture, a.langue);
  // A warning about repeated deals goes to stderr so stdout holds only the report.
  if (const std::string avis = AvisDonnesRepetees(passe.Identite, a.langue); !avis.empty()) Ecrit(stderr, avis + "\n");

  TParametres defauts;
  ParametresParDefaut(defauts);
  const TParametresSysteme depart = a.defauts ? defauts[s] : session->ParametresSystemes[s];

  std::atomic<bool> annulation{false};
  TOptionsAjustement options;
  options.Objectif = a.objectif;
  options.PassesMax = a.passes;
  // Uses the machine's thread count clamped to 1..8. A machine with 16 threads gets 8, and a
  // hardware_concurrency() of 0 (unknown) gives 1.
  options.Fils = static_cast<int>(std::max(1u, std::min(8u, std::thread::hardware_concurrency())));
  options.Annulation = &annulation;
  options.Progression = [&](const TProgressionAjustement& p) {
    // A Ctrl-C takes effect only here, when progress is reported.
    if (InterruptionDemandee) annulation = true;
    Ecrit(stderr, Format(TexteDAjustement(TexteAjustement::Progression, a.langue), p.Passe, p.Emplacement, p.Objectif,
                         p.Evaluations) +
                      "\n");
  };
  // Ctrl-C stops the search only; before and after it, it ends the program.
  void (*ancien)(int) = SIG_DFL;
  TEtapesAjustement etapes;
  // Runs once the deals are counted. It clears any earlier request, then installs the handler and
  // keeps the previous one for ApresRecherche.
  etapes.ApresComptage = [&](long donnes) {
    Ecrit(stderr, Format(TexteDAjustement(TexteAjustement::Comptage, a.langue), donnes) + "\n");
    InterruptionDemandee = 0;
    ancien = std::signal(SIGINT, SurInterruption);
  };
  // Restores the saved handler, or the default one when the earlier signal() call failed and
  // returned SIG_ERR.
  etapes.ApresRecherche = [&] { std::signal(SIGINT, ancien == SIG_ERR ? SIG_DFL : ancien); };
  TRapport r;
  // Fills only the pipeline's part of the report; the command's own fields are set just below.
  static_cast<TRapportAjustement&>(r) = AjusteEtMesure(passe.Donnes, a.systeme, depart, options, etapes, a.filtre);
  r.identite = passe.Identite;
  r.ecritDemande = a.ecrit;
  // A failed write still prints the report and the fitted values: the search is never lost.
  std::string echec;
  // Saves only when asked, when the search was not stopped, and when the fitted training objective
  // is strictly lower than the start's. An equal value, such as 0.90 against 0.90, writes nothing.
  if (a.ecrit && !r.Resultat.Annule && r.Resultat.ObjectifAjuste < r.Resultat.ObjectifDepart) {
    const std::string chemin = dossier + NOM_FICHIER_PARAMETRES;
    try {
      Enregistre(dossier, prepare_.chargement, chemin + SUFFIXE_AVANT, s, r.Resultat.Ajustes);
      r.ecrit = chemin;
      r.avant = chemin + SUFFIXE_AVANT;
    } catch (const ErreurConflitParametres& e) {
      echec = MessageConflitParametres(e, a.langue);
    } catch (const ErreurFichier& e) {
      echec = MessageErreurFichier(e, a.langue);
    }
    r.echec = echec;
  }
  // The duration covers everything from folder preparation to the save.
  r.secondes = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
  Ecrit(stdout, a.json ? Json(r) : Texte(r, a.langue));
  // A failed save also goes to stderr and gives status 1. It cannot coincide with 130, because a
  // stopped search is never saved.
  if (!echec.empty()) {
    Ecrit(stderr, echec + "\n");
    return 1;
  }
  // Stopped by Ctrl-C: the best values so far are printed, nothing is written.
  return r.Resultat.Annule ? 130 : 0;
}

}  // namespace

int ExecuteCommandeAjustement(const TLigneDeCommande& ligne, const PreparationDossier& prepare) {
  // --count switches to the count fit, which reads the raw options itself and refuses those that
  // belong only to this form.
  if (ligne.lus.A("--count")) return ExecuteAjustementCompte(ligne.lus, prepare, ligne.langue);
  return Ajustement(AnalyseArguments(ligne.lus, ligne.langue), prepare);
}

}  // namespace korvalo
