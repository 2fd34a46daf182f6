/*
 * Implements `fit --count`, which fits one count's honour points and slot values to the reference
 * deals. ExecuteAjustementCompte checks the arguments, finds the count, and checks any --output
 * target before reading the deals. It then runs AjusteEtMesureCompte under the same Ctrl-C scheme
 * as `fit --system`, and can search for simpler counts afterwards. CompteAjuste builds the
 * resulting count file, which CreeCompte writes only when --output was given and the search was
 * not stopped. The Json, Csv and Texte functions all read one TRapport, and the exit status is 0,
 * 1 after a failed write, or 130 after Ctrl-C.
 */
#include "CommandeAjustementCompte.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "AjustementCompte.h"
#include "Bilingue.h"
#include "CommandeComptes.h"
#include "CompteAjuste.h"
#include "DossierDonnees.h"
#include "Emplacements.h"
#include "FichierCompte.h"
#include "FormatsAnalyse.h"
#include "Messages.h"
#include "MessagesDonnees.h"
#include "Observations.h"
#include "OptionsCli.h"
#include "Simulation.h"
#include "SortiesAjustement.h"
#include "Textes.h"
#include "TextesAjustement.h"
#include "Tranche.h"

namespace korvalo {

namespace {

// Set by the first Ctrl-C; the search stops after the step in progress.
volatile std::sig_atomic_t InterruptionDemandee = 0;

// This flag is this file's own copy, kept apart from the system fit's flag. The handler does only
// a sig_atomic_t store and a signal() call. The search learns of the request when the progress
// callback copies the flag into the atomic `annulation`.
extern "C" void SurInterruptionCompte(int) {
  InterruptionDemandee = 1;
  std::signal(SIGINT, SIG_DFL);  // a second Ctrl-C ends the program at once
}

// These are the defaults when an option is absent: both objectives, 10 passes, every line (donnes
// 0), text format, and no output file.
struct TArgumentsCompte {
  std::optional<std::string> dossier;
  std::string compte;                 // --count: a stem or a file
  std::optional<std::string> sortie;  // --output
  bool simplifie = false;
  ObjectifAjustement objectif = ObjectifAjustement::LesDeux;
  long donnes = 0;
  int passes = 10;
  std::string format = "text";
  TFiltre filtre;
  Idiome langue = Idiome::Francais;
};

// Picks the French or English side of a two-language text.
std::string T(const Bilingue& b, Idiome langue) { return Traduit(b, langue); }

// Fills the %1, %2 … placeholders of the chosen text with `valeurs` in order, then refuses the
// command line. It never returns, so callers need no code after it.
[[noreturn]] void Refuse(const Bilingue& modele, std::initializer_list<std::string_view> valeurs, Idiome langue) {
  RefuseArguments(Insere(T(modele, langue), valeurs), langue);
}

// The values were checked as they were read (OptionsCli.cpp); what goes
// with --count is checked here.
TArgumentsCompte AnalyseArguments(const TArgumentsLus& lus, Idiome langue) {
  // Options that belong only to `fit --system` are refused by name rather than ignored.
  for (const char* option : {"--system", "--start", "--write"})
    if (lus.A(option))
      Refuse({.francais = "fit --count ne prend pas %1 (c'est une option de fit --system)",
              .anglais = "fit --count does not take %1 (an option of fit --system)"},
             {option}, langue);
  TArgumentsCompte a;
  a.langue = langue;
  a.dossier = lus.Valeur("--data-dir");
  a.compte = lus.Texte("--count");
  // Exactly one count is accepted. An empty value, "all", or any comma list such as "a,b" is
  // refused here, before the data folder is touched.
  if (a.compte.empty() || a.compte == "all" || a.compte.find(',') != std::string::npos)
    Refuse({.francais = "--count prend un seul compte (un radical ou un fichier .compte), pas « %1 »",
            .anglais = "--count takes one count (a stem or a .compte file), not \"%1\""},
           {a.compte}, langue);
  a.sortie = lus.Valeur("--output");
  a.simplifie = lus.A("--simplify");
  if (const auto o = lus.Valeur("--objective")) a.objectif = *ObjectifDeNom(*o);
  if (lus.A("--deals")) a.donnes = static_cast<long>(lus.Entier("--deals"));
  if (lus.A("--passes")) a.passes = static_cast<int>(lus.Entier("--passes"));
  // Unlike `fit --system`, this command accepts csv as well as text and json.
  a.format = lus.Valeur("--format").value_or("text");
  if (const auto w = lus.Valeur("--where")) a.filtre.Tranche = *AnalyseTranche(*w).tranche;
  if (const auto d = lus.Valeur("--declarer")) a.filtre.Regle = *RegleDeclarantDe(*d);
  return a;
}

void Ecrit(std::FILE* f, const std::string& texte) {
  std::fwrite(texte.data(), 1, texte.size(), f);
  std::fflush(f);
}

// s padded with spaces to n characters (UTF-8 counted by character).
std::string Gauche(std::string s, std::size_t n) {
  // UTF-8 continuation bytes (10xxxxxx) are not counted, so each character counts once. "écart" is
  // 6 bytes but 5 characters, so Gauche("écart", 13) appends 8 spaces. Longer strings are returned
  // uncut.
  std::size_t caracteres = 0;
  for (char c : s) caracteres += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  if (caracteres < n) s.append(n - caracteres, ' ');
  return s;
}

// What --output will write: its path and the count's names, checked before
// the search so that a long fit never ends on a refused file.
TSortieCompte PrepareSortie(const std::string& chemin, const TCompte& origine, bool simplifie,
                            const TBibliothequeComptes& bibliotheque, Idiome langue) {
  // Every refusal case calls Refuse, which does not return, so the cases need no break. Only Aucun
  // reaches the return.
  const TSortieCompte s = PrepareSortieCompte(chemin, origine, simplifie, bibliotheque, DossierComptesLivres());
  switch (s.Refus) {
    case RefusSortieCompte::Aucun: break;
    case RefusSortieCompte::Extension:
      Refuse({.francais = "--output : %1 : le nom du fichier doit finir par .compte",
              .anglais = "--output: %1: the file name must end in .compte"},
             {chemin}, langue);
    case RefusSortieCompte::Radical:
      Refuse({.francais = "--output : %1 : le radical doit être fait de minuscules, de chiffres et de « - », 24 au plus",
              .anglais = "--output: %1: the stem must be lower-case letters, digits and '-', at most 24"},
             {chemin}, langue);
    case RefusSortieCompte::Dossier:
      Refuse({.francais = "--output : %1 : le dossier %2 n'existe pas", .anglais = "--output: %1: the folder %2 does not exist"},
             {chemin, s.Detail}, langue);
    case RefusSortieCompte::Livre:
      Refuse({.francais = "--output : %1 prendrait la place du compte livré %2 ; choisissez un autre nom",
              .anglais = "--output: %1 would take the place of the shipped count %2; choose another name"},
             {chemin, s.Detail}, langue);
    case RefusSortieCompte::Existe:
      Refuse({.francais = "--output : %1 existe déjà ; korvalo-cli ne remplace aucun fichier : choisissez un autre nom",
              .anglais = "--output: %1 already exists; korvalo-cli replaces no file: choose another name"},
             {chemin}, langue);
    case RefusSortieCompte::NomPris:
      Refuse({.francais = "--output : %1 : le nom %2 est déjà celui de %3 ; choisissez un autre nom de fichier",
              .anglais = "--output: %1: the name %2 is already %3's; choose another file name"},
             {chemin, s.Cle, s.Detail}, langue);
  }
  return s;
}

// --- the report -------------------------------------------------------------

struct TRapport : TRapportAjustementCompte {
  TIdentiteReference identite;
  TCompte compte;                       // the count fitted
  std::optional<TSimplification> simplification;
  TCompte resultat;                     // the count file of the result
  bool sortieDemandee = false;
  std::string ecrit, echec;
  double secondes = 0;
  Idiome langue = Idiome::Francais;  // of the text report
};

const char* const LETTRES_HONNEURS[] = {"A", "K", "Q", "J", "T"};

std::string Honneur(const TRegleCompte& r, int i) {
  // A count without points of its own shows only its honour scale: 'M' stays M, and any other
  // scale shows as Z. Otherwise honour i (A, K, Q, J, T) is shown in hundredths.
  if (!r.PointsPropres) return r.Parametres.Honneurs == 'M' ? "M" : "Z";
  return EcritCentiemes(r.Points[i]);
}

std::string Case(const TRegleCompte& r, int e) { return EcritReel(Emplacement(r.Parametres, e), '.'); }

// Honours are compared by their printed text, so two points that write the same in hundredths
// count as unchanged, and so do two scales that both show Z.
bool HonneurChange(const TRegleCompte& a, const TRegleCompte& b, int i) { return Honneur(a, i) != Honneur(b, i); }
bool CaseChange(const TRegleCompte& a, const TRegleCompte& b, int e) {
  return Emplacement(a.Parametres, e) != Emplacement(b.Parametres, e);
}

std::string HonneursJson(const TRegleCompte& r) {
  // Gives the scale as a JSON string ("M" or "Z") when the count has no own points, otherwise an
  // array of NB_HONNEURS_COMPTE numbers.
  if (!r.PointsPropres) return std::string("\"") + (r.Parametres.Honneurs == 'M' ? "M" : "Z") + "\"";
  std::string s = "[";
  for (int i = 0; i < NB_HONNEURS_COMPTE; ++i) s += (i ? ", " : "") + EcritCentiemes(r.Points[i]);
  return s + "]";
}

// Covers slots 1..NB_PARAMETRES only; the honours take the place of slot 0 in this command.
std::string CasesJson(const TRegleCompte& r) {
  std::string s = "[";
  for (int e = 1; e <= NB_PARAMETRES; ++e) s += (e > 1 ? ", " : "") + Case(r, e);
  return s + "]";
}

std::string Json(const TRapport& r) {
  const TResultatAjustementCompte& x = r.Resultat;
  auto partie = [&](const TRegleCompte& c, double objectif, const TMesuresTenues& m) {
    return "{\"honours\": " + HonneursJson(c) + ", \"slots\": " + CasesJson(c) +
           ", \"training_objective\": " + ReelJson(objectif) + ", \"heldout\": " + TenueJson(m) + "}";
  };
  auto diff = [](const char* nom, const TEstimation& d) {
    const std::string n = nom;
    return "\"" + n + "\": " + ReelJson(d.Valeur) + ", \"" + n + "_lo\": " + ReelJson(d.Bas) + ", \"" + n +
           "_hi\": " + ReelJson(d.Haut);
  };
  std::string honneurs, cases;
  // Changed honours are listed by letter (for example "A", "T") and changed slots by number. Both
  // lists are empty when the fit moved nothing.
  for (int i = 0; i < NB_HONNEURS_COMPTE; ++i)
    if (HonneurChange(x.Depart, x.Ajuste, i)) honneurs += (honneurs.empty() ? "\"" : ", \"") + std::string(LETTRES_HONNEURS[i]) + "\"";
  for (int e = 1; e <= NB_PARAMETRES; ++e)
    if (CaseChange(x.Depart, x.Ajuste, e)) cases += (cases.empty() ? "" : ", ") + std::to_string(e);
  std::string s = "{\n";
  s += "  \"command\": \"fit\",\n";
  s += "  \"reference\": " + IdentiteJson(r.identite) + ",\n";
  s += "  \"deals\": {\"used\": " + std::to_string(r.Lignes) + ", \"fold_1\": " + std::to_string(r.Pli1) +
       ", \"fold_2\": " + std::to_string(r.Pli2) + "},\n";
  s += "  \"count\": {\"stem\": " + TexteJson(r.compte.Cle) + ", \"nom\": " + TexteJson(r.compte.Nom) +
       ", \"name\": " + TexteJson(r.compte.Name) + ", \"file\": " + TexteJson(r.compte.Chemin) + "},\n";
  s += "  \"objective\": \"" + std::string(NomObjectif(r.Objectif)) + "\",\n";
  s += "  \"passes\": " + std::to_string(x.Passes) + ",\n";
  s += "  \"converged\": " + std::string(x.Converge ? "true" : "false") + ",\n";
  s += "  \"cancelled\": " + std::string(x.Annule ? "true" : "false") + ",\n";
  s += "  \"evaluations\": " + std::to_string(x.Evaluations) + ",\n";
  s += "  \"start\": " + partie(x.Depart, x.ObjectifDepart, r.Tenue->Depart) + ",\n";
  s += "  \"fitted\": " + partie(x.Ajuste, x.ObjectifAjuste, r.Tenue->Ajuste) + ",\n";
  s += "  \"changed_honours\": [" + honneurs + "],\n";
  s += "  \"changed_slots\": [" + cases + "],\n";
  s += "  \"change\": {" + diff("d_rmse_2", r.Tenue->dRmse2) + ", " + diff("d_rmse_6", r.Tenue->dRmse6) + "},\n";
  // The "simplify" key appears only when --simplify ran. Each level is written as one object laid
  // out by DescriptionSimplification.
  if (r.simplification) {
    s += "  \"simplify\": {\"tolerance\": " + ReelJson(TOLERANCE_SIMPLIFICATION) + ", \"levels\": [";
    bool premier = true;
    for (const TNiveauSimplification& n : r.simplification->Niveaux) {
      s += std::string(premier ? "\n    " : ",\n    ") + ObjetJson(DescriptionSimplification(), n);
      premier = false;
    }
    s += "\n  ]},\n";
  }
  std::string lignes;
  // The result's count file is embedded as an array of its lines, whether or not it was written to
  // disk.
  for (const std::string& l : LignesCompte(r.resultat)) lignes += (lignes.empty() ? "" : ", ") + TexteJson(l);
  s += "  \"count_file\": [" + lignes + "],\n";
  s += "  \"written\": " + (r.ecrit.empty() ? std::string("null") : TexteJson(r.ecrit)) + ",\n";
  if (!r.echec.empty()) s += "  \"write_error\": " + TexteJson(r.echec) + ",\n";
  s += "  \"seconds\": " + Format("%.3f", r.secondes) + "\n";
  return s + "}\n";
}

std::vector<std::string> TexteSimplification(const TSimplification& s, Idiome langue) {
  std::vector<std::string> l;
  l.push_back(T({.francais = "Comptes plus simples (REQM sur le pli 2 ; écart au compte ajusté, intervalle à 95 %)",
                 .anglais = "Simpler counts (RMSE on fold 2; change from the fitted count, 95 % interval)"}, langue));
  const std::string ecartTitre = T({.francais = "écart [95 %]", .anglais = "change [95 %]"}, langue);
  // The column widths (13, 25, 8+2, 27, 8+2, 27, 16) are the ones each row below pads to with
  // Gauche and Format.
  l.push_back(Gauche(T({.francais = "niveau", .anglais = "level"}, langue), 13) +
              Gauche(T({.francais = "honneurs A R D V 10", .anglais = "honours A K Q J T"}, langue), 25) +
              Format("%8s  ", "k = 2") + Gauche(ecartTitre, 27) + Format("%8s  ", "k = 6") + Gauche(ecartTitre, 27) +
              Gauche(T({.francais = "admis", .anglais = "allowed"}, langue), 16) +
              T({.francais = "cases (numéro=valeur)", .anglais = "slots (number=value)"}, langue));
  auto ecart = [](const TEstimation& d) {
    // A change with no value prints "-". A missing bound prints as 0 inside the interval.
    if (!d.Valeur) return std::string("-");
    return Format("%+.4f [%+.4f, %+.4f]", *d.Valeur, d.Bas.value_or(0), d.Haut.value_or(0));
  };
  for (const TNiveauSimplification& n : s.Niveaux) {
    // The fitted level is the reference the others are measured against, so its "allowed" column
    // stays blank.
    const std::string admis = n.Genre == GenreNiveau::Ajuste ? ""
                              : n.Admis ? T({.francais = "oui", .anglais = "yes"}, langue)
                                        : T({.francais = "non", .anglais = "no"}, langue);
    const std::string retenu = n.Retenu ? T({.francais = " (retenu)", .anglais = " (kept)"}, langue) : "";
    l.push_back(Gauche(NomNiveau(n, langue), 13) + Gauche(TexteHonneurs(n.Regle), 25) +
                Format("%8s  %-26s %8s  %-26s ", NombreAjustement(n.Rmse2).c_str(), ecart(n.dRmse2).c_str(),
                       NombreAjustement(n.Rmse6).c_str(), ecart(n.dRmse6).c_str()) +
                Gauche(admis + retenu, 16) + TexteCases(n.Regle));
  }
  // The footnote's %1 is filled with 0,01 in French and 0.01 in English, matching each language's
  // decimal mark.
  l.push_back(Insere(T({.francais = "Admis : pour k = 2 et k = 6, l'intervalle de l'écart contient 0 ou ne dépasse pas "
                                    "%1 levée. Les cases partent de l'arrondi le plus simple admis, la moins coûteuse d'abord.",
                        .anglais = "Allowed: for k = 2 and k = 6, the change's interval holds 0 or stays at or below %1 "
                                   "trick. The slots start from the simplest rounding allowed, the cheapest first."}, langue),
                     {T({.francais = "0,01", .anglais = "0.01"}, langue)}));
  return l;
}

std::string Texte(const TRapport& r) {
  const Idiome langue = r.langue;
  auto TA = [langue](TexteAjustement t) { return TexteDAjustement(t, langue); };
  const TResultatAjustementCompte& x = r.Resultat;
  std::string s;
  auto ligne = [&](const std::string& l) { s += l + "\n"; };
  // The title uses the English name in English and the French name otherwise, followed by the stem
  // in parentheses.
  const std::string nom = (langue == Idiome::Anglais ? r.compte.Name : r.compte.Nom) + " (" + r.compte.Cle + ")";
  ligne(Format(TA(TexteAjustement::Titre), nom.c_str()));
  for (const std::string& l : LignesIdentiteTexte(r.identite, langue)) ligne(l);
  ligne(Format(TA(TexteAjustement::Donnes), r.Lignes, r.Pli1, r.Pli2));
  const char* fin = x.Annule ? TA(TexteAjustement::Arrete) : x.Converge ? TA(TexteAjustement::Converge)
                                                                         : TA(TexteAjustement::PassesEpuisees);
  ligne(Format(TA(TexteAjustement::Objectif), NomObjectif(r.Objectif), x.Passes, fin));
  ligne("");
  for (const std::string& l : LignesMesuresTexte(x.ObjectifDepart, x.ObjectifAjuste, *r.Tenue, langue)) ligne(l);
  ligne("");
  ligne(T({.francais = "honneur / emplacement                départ  ajusté",
           .anglais = "honour / slot                         start  fitted"}, langue));
  const Bilingue honneurs[] = {{.francais = "As", .anglais = "Ace"},
                               {.francais = "Roi", .anglais = "King"},
                               {.francais = "Dame", .anglais = "Queen"},
                               {.francais = "Valet", .anglais = "Jack"},
                               {.francais = "Dix", .anglais = "Ten"}};
  for (int i = 0; i < NB_HONNEURS_COMPTE; ++i)
    ligne(Format("%2s  %-32s %6s  %6s  %s", LETTRES_HONNEURS[i], T(honneurs[i], langue).c_str(), Honneur(x.Depart, i).c_str(),
                 Honneur(x.Ajuste, i).c_str(), HonneurChange(x.Depart, x.Ajuste, i) ? TA(TexteAjustement::Change) : ""));
  for (int e = 1; e <= NB_PARAMETRES; ++e)
    ligne(Format("%2d %-33s %6s  %6s  %s", e, TextesDe(langue)[e], Case(x.Depart, e).c_str(), Case(x.Ajuste, e).c_str(),
                 CaseChange(x.Depart, x.Ajuste, e) ? TA(TexteAjustement::Change) : ""));
  ligne("");
  if (r.simplification) {
    for (const std::string& l : TexteSimplification(*r.simplification, langue)) ligne(l);
    ligne("");
  }
  // With --output, the report says where the file went, or why it did not. When nothing was
  // written and there is no error message, the only remaining cause is a stopped search. Without
  // --output, the report points to the option instead.
  if (r.sortieDemandee) {
    if (!r.ecrit.empty())
      ligne(Insere(T({.francais = "Compte écrit dans %1 :", .anglais = "Count written to %1:"}, langue), {r.ecrit}));
    else if (!r.echec.empty())
      ligne(Insere(T({.francais = "Compte pas écrit : %1. Son fichier :", .anglais = "Count not written: %1. Its file:"}, langue),
                   {r.echec}));
    else
      ligne(T({.francais = "Compte pas écrit : la recherche a été arrêtée. Son fichier :",
               .anglais = "Count not written: the search was stopped. Its file:"}, langue));
  } else {
    ligne(T({.francais = "Le fichier du compte (--output FICHIER.compte l'écrit) :",
             .anglais = "The count's file (--output FILE.compte writes it):"}, langue));
  }
  // The count file's lines are always printed, indented four spaces, so a failed or skipped write
  // still shows the result.
  for (const std::string& l : LignesCompte(r.resultat)) ligne("    " + l);
  ligne("");
  ligne(Format(TA(TexteAjustement::Duree), r.secondes));
  return s;
}

std::vector<std::string> Csv(const TRapport& r) {
  std::vector<std::string> l = LignesIdentiteCsv(r.identite);
  // After the identity lines, the CSV holds the simplification levels when they exist, otherwise
  // the held-out measures.
  if (r.simplification) return TableauCsv(l, DescriptionSimplification(), r.simplification->Niveaux);
  return TableauCsv(l, DescriptionTenue(), LignesTenue(*r.Tenue));
}

}  // namespace

int ExecuteAjustementCompte(const TArgumentsLus& lus, const PreparationDossier& prepare, Idiome langue) {
  const auto debut = std::chrono::steady_clock::now();
  const TArgumentsCompte a = AnalyseArguments(lus, langue);
  const auto session = std::make_unique<TSession>();
  TDossierPrepare prepare_ = prepare(a.dossier, *session);
  const std::string& dossier = prepare_.dossier;
  // The first count found is the one that is fitted.
  const TComptesDemandes demande = ComptesDemandes(a.compte, dossier, a.langue, "--count");
  const TCompte compte = demande.Comptes.front();
  // The Losing Trick Count is refused here, before any deal is read, because it has nothing this
  // search can fit.
  if (compte.Regle.Sorte == SorteCompte::Ltc)
    Refuse({.francais = "--count %1 : le compte des perdantes n'a ni points d'honneurs ni cases à ajuster",
            .anglais = "--count %1: the Losing Trick Count has no honour points or slots to fit"},
           {a.compte}, langue);
  std::optional<TSortieCompte> sortie;
  // The output file and its names are checked against the shipped and user counts before the long
  // read and search, so a refusal costs nothing.
  if (a.sortie)
    sortie = PrepareSortie(*a.sortie, compte, a.simplifie,
                           LitBibliothequeComptes(DossierComptesLivres(), CheminComptes(dossier)), a.langue);

  InstalleFichierReference(dossier);
  TOptionsPasse lecture;
  lecture.Lettres = "F";
  lecture.NbDonnes = a.donnes;
  lecture.GardeDonnes = true;
  lecture.Filtre = a.filtre;
  const TPasseReference passe = PasseReference(dossier + NOM_FICHIER_REFERENCE, lecture, a.langue);
  if (const std::string avis = AvisDonnesRepetees(passe.Identite, a.langue); !avis.empty()) Ecrit(stderr, avis + "\n");

  std::atomic<bool> annulation{false};
  TOptionsAjustement options;
  options.Objectif = a.objectif;
  options.PassesMax = a.passes;
  // Uses the machine's thread count clamped to 1..8. A machine with 16 threads gets 8, and a
  // hardware_concurrency() of 0 (unknown) gives 1.
  options.Fils = static_cast<int>(std::max(1u, std::min(8u, std::thread::hardware_concurrency())));
  options.Annulation = &annulation;
  options.Progression = [&](const TProgressionAjustement& p) {
    if (InterruptionDemandee) annulation = true;
    Ecrit(stderr, Format(TexteDAjustement(TexteAjustement::Progression, langue), p.Passe, p.Emplacement, p.Objectif,
                         p.Evaluations) +
                      "\n");
  };
  void (*ancien)(int) = SIG_DFL;
  TEtapesAjustement etapes;
  // The handler is installed only after the deals are counted. A Ctrl-C before that point keeps
  // the previous behaviour, and the flag is cleared so an old request cannot cancel the search.
  etapes.ApresComptage = [&](long donnes) {
    Ecrit(stderr, Format(TexteDAjustement(TexteAjustement::Comptage, langue), donnes) + "\n");
    InterruptionDemandee = 0;
    ancien = std::signal(SIGINT, SurInterruptionCompte);
  };
  // Restores the previous handler, or the default one when the earlier signal() call failed and
  // returned SIG_ERR.
  etapes.ApresRecherche = [&] { std::signal(SIGINT, ancien == SIG_ERR ? SIG_DFL : ancien); };

  TRapport r;
  r.langue = langue;
  // Fills only the pipeline's part of the report; the command's own fields are set just below.
  static_cast<TRapportAjustementCompte&>(r) = AjusteEtMesureCompte(passe.Donnes, compte.Regle, options, etapes, a.filtre);
  r.identite = passe.Identite;
  r.compte = compte;
  // Simpler counts are searched only when asked for, and never after a stopped search.
  if (a.simplifie && !r.Resultat.Annule) r.simplification = SimplifieCompte(passe.Donnes, r.Resultat.Ajuste, a.objectif, a.filtre);
  r.resultat = CompteAjuste(compte, r, r.simplification, r.identite, a.filtre);
  // The --output file's stem and names replace those in the result, so the file's lines carry the
  // new count's identity.
  if (sortie) {
    r.resultat.Cle = sortie->Cle;
    r.resultat.Nom = sortie->Nom;
    r.resultat.Name = sortie->Name;
  }
  r.sortieDemandee = sortie.has_value();
  // A failed write still prints the report and the count's lines: the search is never lost.
  if (sortie && !r.Resultat.Annule) {
    try {
      if (CreeCompte(sortie->Chemin, r.resultat)) r.ecrit = sortie->Chemin;
      else
        r.echec = Insere(T({.francais = "%1 existe maintenant (écrit pendant la recherche) ; rien n'est remplacé",
                            .anglais = "%1 exists now (written during the search); nothing is replaced"}, langue),
                         {sortie->Chemin});
    } catch (const ErreurFichier& e) {
      r.echec = MessageErreurFichier(e, a.langue);
    }
  }
  r.secondes = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
  if (a.format == "json") Ecrit(stdout, Json(r));
  else if (a.format == "csv") {
    std::string t;
    for (const std::string& l : Csv(r)) t += l + "\n";
    Ecrit(stdout, t);
  } else {
    Ecrit(stdout, Texte(r));
  }
  // A failed write also goes to stderr and gives status 1. It cannot coincide with 130, because a
  // stopped search writes nothing.
  if (!r.echec.empty()) {
    Ecrit(stderr, r.echec + "\n");
    return 1;
  }
  return r.Resultat.Annule ? 130 : 0;
}

}  // namespace korvalo
