// korvalo-cli: the workbench's evaluation run, reports and measures from a
// terminal, on the same data directory and with the same code as the window.
//
// Exit status: 0 done, 1 a data file could not be read or written (message on
// stderr, no file changed), 2 invalid arguments.

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CommandeAjustement.h"
#include "CommandeComptes.h"
#include "CommandesAnalyse.h"
#include "Console.h"
#include "DonneCompte.h"
#include "DossierDonnees.h"
#include "Emplacements.h"
#include "Encheres.h"
#include "FichierTexte.h"
#include "Messages.h"
#include "OptionsCli.h"
#include "FichierParametres.h"
#include "Parametres.h"
#include "Rapports.h"
#include "Simulation.h"
#include "Textes.h"
#include "TextesFixes.h"
#include "Usage.h"
#include "Valeurs.h"

namespace korvalo {
namespace {

struct Arguments {
  std::string commande;
  std::optional<std::string> dossier;
  std::optional<std::string> systeme;
  std::optional<std::string> donnes;
  std::optional<std::string> comptes;  // --counts (hands)
  bool enregistre = false;
  Idiome langue = Idiome::Francais;
};

void Ecrit(std::FILE* f, const std::vector<std::string>& lignes) {
  std::string texte;
  for (const std::string& l : lignes) {
    texte += l;
    texte += '\n';
  }
  std::fwrite(texte.data(), 1, texte.size(), f);
}

void EcritLigne(std::FILE* f, const std::string& ligne) { Ecrit(f, {ligne}); }

Arguments Analyse(const TLigneDeCommande& l) {
  Arguments a;
  a.commande = l.commande;
  a.dossier = l.lus.Valeur("--data-dir");
  a.systeme = l.lus.Valeur("--system");
  a.donnes = l.lus.Valeur("--deals");
  a.enregistre = l.lus.A("--save");
  a.langue = l.langue;
  a.comptes = l.lus.Valeur("--counts");

  // Each command takes only its own options.
  const bool systeme = a.commande == "evaluate" || a.commande == "values" || a.commande == "hands";
  const bool donnes = a.commande == "evaluate" || a.commande == "hands";
  const bool connue = systeme || a.commande == "compare" || a.commande == "overbids" || a.commande == "bench" ||
                      a.commande == "counts";
  if (!connue)
    throw Arret{SORTIE_ARGUMENTS, (a.commande.empty() ? std::string() : MessageArgumentInconnu(a.commande, a.langue) + "\n") +
                                      MessageUsage(a.langue)};
  if ((a.systeme && !systeme) || (a.donnes && !donnes) || (a.enregistre && a.commande != "evaluate"))
    RefuseArguments(MessageArgumentInconnu(a.systeme && !systeme ? "--system" : a.donnes && !donnes ? "--deals" : "--save",
                                           a.langue),
                    a.langue);
  if (a.comptes && a.commande != "hands") RefuseArguments(MessageArgumentInconnu("--counts", a.langue), a.langue);
  return a;
}

// The two input boxes of the run: the system, then the deal count; a missing
// option is a cancelled box, which answers "0".
int Systeme(const Arguments& a) {
  const std::string texte = a.systeme.value_or(ReponseParDefaut);
  if (!EntierValide(texte, 0, 7)) throw Arret{SORTIE_ARGUMENTS, TextesDe(a.langue)[NumeroTexte::ValeurIncorrecte]};
  return std::stoi(texte);
}

int NombreDeDonnes(const Arguments& a) {
  const std::string texte = a.donnes.value_or(ReponseParDefaut);
  if (!EntierValide(texte, 0, NB_DONNES_MAX + 1)) throw Arret{SORTIE_ARGUMENTS, NombreDonnesIncorrect};
  return std::stoi(texte);
}

std::string Dossier(const Arguments& a) {
  return a.dossier ? PrepareDossierDonnees(*a.dossier) : CalculeDossierDonnees();
}

// As at the program's start (ChargeDonnees), into the command's session: any
// file that exists but cannot be read stops everything before a file is
// written.
struct Demarrage {
  std::string dossier;
  TChargement chargement;
};

Demarrage Demarre(const Arguments& a, TSession& session) {
  Demarrage d{Dossier(a), {}};
  d.chargement = ChargeDonnees(d.dossier, PolitiqueChargement::Arret, session.ParametresSystemes,
                               session.ValeursSystemes, SeparateurDecimalUtilisateur());
  // Never on with a partly read file: a last line without its end may be a cut value ("-0" of "-0,5").
  if (d.chargement.parametresCoupes) throw Arret{SORTIE_DONNEES, MessageFichierCoupe(CheminParametres(d.dossier), a.langue)};
  if (d.chargement.valeursCoupees) throw Arret{SORTIE_DONNEES, MessageFichierCoupe(CheminValeurs(d.dossier), a.langue)};
  return d;
}

// The reference file of the folder, the shipped deals copied there first when
// it has none; a repair of the copy there is said on stderr.
std::string FichierReferenceDe(const std::string& dossier, Idiome langue) {
  if (InstalleFichierReference(dossier) == InstallationReference::Completee)
    EcritLigne(stderr, MessageReferenceCompletee(CheminReference(dossier), langue));
  return CheminReference(dossier);
}

int Evalue(const Arguments& a) {
  const int s = Systeme(a);
  const int N = NombreDeDonnes(a);
  // On the heap: the values of six systems are large.
  const auto proprietaire = std::make_unique<TSession>();
  TSession& session = *proprietaire;
  Demarrage d = Demarre(a, session);
  EvalueSysteme(session, s, N, FichierReferenceDe(d.dossier, a.langue), a.langue,
                [](int, const std::vector<std::string>& lignes) { Ecrit(stderr, lignes); });
  Ecrit(stdout, Comparaison_old_new(session.ValeursSystemes[s], session.NouvellesValeurs, s, a.langue));
  if (a.enregistre) {
    AdopteNouvellesValeurs(session.ValeursSystemes, session.NouvellesValeurs, session.SystemeEvalue);
    EnregistreDonnees(d.dossier, session.ParametresSystemes, session.ValeursSystemes, session.SystemeEvalue,
                      SeparateurDecimalUtilisateur(), d.chargement);
  }
  return 0;
}

int Valeurs(const Arguments& a) {
  const int s = Systeme(a);
  // On the heap: the values of six systems are large.
  const auto proprietaire = std::make_unique<TSession>();
  TSession& session = *proprietaire;
  Demarre(a, session);
  if (session.ValeursSystemes[s].NbDonnes == 0) EcritLigne(stdout, TextesDe(a.langue)[NumeroTexte::SystemeNonEvalue]);
  else Ecrit(stdout, AfficheValeurs(session.ValeursSystemes[s], s, a.langue));
  return 0;
}

// hands --counts: each count's records after the system's, under a "# count STEM"
// line, in the same format; honour points of its own with two decimals, and
// for the LTC S alone ("-" for the hands' points, no NT line).
void EcritMainsComptes(const TComptesDemandes& comptes, const TLignesReference& lues, int N, Idiome langue) {
  for (std::size_t c = 0; c < comptes.Comptes.size(); ++c) {
    const TCompte& compte = comptes.Comptes[c];
    const bool ltc = compte.Regle.Sorte == SorteCompte::Ltc;
    std::string texte = "# count " + compte.Cle + "\n";
    auto champ = [&texte](const std::string& v) {
      texte += '\t';
      texte += v;
    };
    auto honneurs = [&](int centiemes) {
      if (!compte.Regle.PointsPropres) return std::to_string(centiemes / 100);
      char t[32];
      std::snprintf(t, sizeof t, "%d.%02d", centiemes / 100, centiemes % 100);
      return std::string(t);
    };
    for (int d = 1; d <= N; ++d) {
      TDonneReference donne;
      AnalyseDonne(lues, d, donne, langue);
      TObservationsCompte o;
      ObservationsCompte(donne, compte.Regle, o);
      for (int f = 0; f < o.Donne.NbFits; ++f) {
        const TFitObserve& fit = o.Donne.Fits[f];
        texte += 'F';
        champ(std::to_string(d));
        champ(fit.Camp == 1 ? "NS" : "EW");
        champ(std::to_string(fit.Couleur));
        champ(ltc ? "-" : std::to_string(fit.PHS1));
        champ(ltc ? "-" : std::to_string(fit.PHS2));
        champ(std::to_string(fit.Classe));
        champ(std::to_string(fit.Points));
        champ(std::to_string(fit.Levees));
        texte += '\n';
      }
      if (!ltc) {
        texte += 'N';
        champ(std::to_string(d));
        champ(honneurs(o.Donne.PHo1));
        champ(std::to_string(o.Donne.PHL1));
        champ(honneurs(o.Donne.PHo3));
        champ(std::to_string(o.Donne.PHL3));
        champ(std::to_string(o.Donne.LeveesSansAtout));
        texte += '\n';
      }
      if (texte.size() > (1 << 16)) {
        std::fwrite(texte.data(), 1, texte.size(), stdout);
        texte.clear();
      }
    }
    std::fwrite(texte.data(), 1, texte.size(), stdout);
  }
}

int Mains(const Arguments& a) {
  const int s = Systeme(a);
  const int N = NombreDeDonnes(a);
  // On the heap: the values of six systems are large.
  const auto proprietaire = std::make_unique<TSession>();
  TSession& session = *proprietaire;
  const std::string dossier = Demarre(a, session).dossier;
  const std::string chemin = FichierReferenceDe(dossier, a.langue);
  TLignesReference lues;
  LitLignesReference(chemin, N, lues, a.langue);
  const char lettre = LettreSysteme(s);
  const TParametresSysteme& parametres = ParametresDe(session.ParametresSystemes, lettre);
  std::string texte;
  auto champ = [&texte](const auto& v) {
    texte += '\t';
    if constexpr (std::is_convertible_v<decltype(v), std::string>) texte += v;
    else texte += std::to_string(v);
  };
  for (int d = 1; d <= N; ++d) {
    TDonneReference donne;
    AnalyseDonne(lues, d, donne, a.langue);
    const TObservationsDonne o = ObserveDonne(donne, lettre, parametres);
    for (int f = 0; f < o.NbFits; ++f) {
      const TFitObserve& fit = o.Fits[f];
      texte += 'F';
      champ(d);
      champ(std::string(fit.Camp == 1 ? "NS" : "EW"));
      champ(fit.Couleur);
      champ(fit.PHS1);
      champ(fit.PHS2);
      champ(fit.Classe);
      champ(fit.Points);
      champ(fit.Levees);
      texte += '\n';
    }
    texte += 'N';
    champ(d);
    champ(o.PHo1);
    champ(o.PHL1);
    champ(o.PHo3);
    champ(o.PHL3);
    champ(o.LeveesSansAtout);
    texte += '\n';
    if (texte.size() > (1 << 16)) {
      std::fwrite(texte.data(), 1, texte.size(), stdout);
      texte.clear();
    }
  }
  std::fwrite(texte.data(), 1, texte.size(), stdout);
  if (a.comptes) EcritMainsComptes(ComptesDemandes(*a.comptes, dossier, a.langue), lues, N, a.langue);
  return 0;
}

// The six systems under the default parameters on the shipped deals: a
// checksum of the tallies (a functional change moves it) and the time.
int Mesure(Idiome langue) {
  const std::string chemin = TrouveFichierLivre("data/FichierReference.txt");
  if (chemin.empty()) throw ErreurEvaluation(MessageReferenceIntrouvable("data/FichierReference.txt", langue));
  TLignesReference lues;
  const int N = LitLignesReferenceAuPlus(chemin, NB_DONNES_MAX, lues, langue);
  if (N == 0) throw ErreurEvaluation(MessageReferenceTropCourte(chemin, 0, NB_DONNES_MAX, langue));
  TParametres defauts;
  ParametresParDefaut(defauts);
  EcritLigne(stdout, MessageFichierMesure(chemin, N, langue));
  auto cumuls = std::make_unique<TCumuls>();
  auto valeurs = std::make_unique<TValeursSysteme>();
  for (int s = 1; s <= NB_SYSTEMES; ++s) {
    const auto debut = std::chrono::steady_clock::now();
    const char lettre = LettreSysteme(s);
    RemetAZero(*cumuls);
    for (int d = 1; d <= N; ++d) EvalueDonne(lues, d, lettre, ParametresDe(defauts, lettre), *cumuls, langue);
    CalculeValeurs(*cumuls, N, *valeurs);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut).count();
    char ligne[128];
    std::snprintf(ligne, sizeof ligne, "%d %-16s %016llx %8.1f ms", s, NomsSystemesAffichage[s] + (s == 1),
                  static_cast<unsigned long long>(EmpreinteCumuls(*cumuls)), ms);
    EcritLigne(stdout, ligne);
  }
  return 0;
}

int Execute(int argc, char** argv, Idiome& langue) {
  langue = ChoisitLangue(argc, argv);
  const TLigneDeCommande ligne = LitLigneDeCommande(argc, argv, langue);
  if (const auto statut =
          ExecuteCommandeAnalyse(ligne, [langue](const std::optional<std::string>& dossier, TSession& session) {
            Arguments a;
            a.dossier = dossier;
            a.langue = langue;
            return FichierReferenceDe(Demarre(a, session).dossier, langue);
          }))
    return *statut;
  if (ligne.commande == "fit")
    return ExecuteCommandeAjustement(ligne, [langue](const std::optional<std::string>& dossier, TSession& session) {
      Arguments a;
      a.dossier = dossier;
      a.langue = langue;
      Demarrage d = Demarre(a, session);
      return TDossierPrepare{std::move(d.dossier), std::move(d.chargement)};
    });
  const Arguments a = Analyse(ligne);
  if (a.commande == "evaluate") return Evalue(a);
  if (a.commande == "values") return Valeurs(a);
  if (a.commande == "hands") return Mains(a);
  if (a.commande == "bench") return Mesure(langue);
  // On the heap: the values of six systems are large.
  const auto proprietaire = std::make_unique<TSession>();
  TSession& session = *proprietaire;
  if (a.commande == "counts") {
    Ecrit(stdout, ListeComptes(Demarre(a, session).dossier, a.langue));
    return 0;
  }
  if (a.commande == "compare") {
    Demarre(a, session);
    Ecrit(stdout, ComparaisonSystemes(session.ValeursSystemes, langue));
    return 0;
  }
  Demarre(a, session);
  Ecrit(stdout, TableauEncheres(langue));
  return 0;
}

}  // namespace
}  // namespace korvalo

int main(int argc, char** argv) {
  using namespace korvalo;
  PrepareConsole();
  TArgumentsProgramme arguments(argc, argv);
  argc = arguments.Nombre();
  argv = arguments.Valeurs();
  // Large reports go out in few writes.
  static char tampon[1 << 16];
  std::setvbuf(stdout, tampon, _IOFBF, sizeof tampon);
  int statut = SORTIE_DONNEES;
  std::string message;
  // The language of the messages: French until --lang is read.
  Idiome langue = Idiome::Francais;
  try {
    statut = Execute(argc, argv, langue);
  } catch (const Arret& a) {
    statut = a.statut;
    message = a.message;
  } catch (const ErreurFichier& e) {
    message = MessageErreurFichier(e, langue);
  } catch (const ErreurConflitParametres& e) {
    message = MessageConflitParametres(e, langue);
  } catch (const std::exception& e) {
    message = e.what();
  }
  // A report that could not be written (a full disk, a closed pipe) is a failure, not a success.
  if ((std::fflush(stdout) != 0 || std::ferror(stdout)) && statut == 0) {
    statut = SORTIE_DONNEES;
    if (message.empty()) message = MessageSortieImpossible(errno, langue);
  }
  if (!message.empty()) {
    message += '\n';
    std::FILE* f = statut == 0 ? stdout : stderr;
    std::fwrite(message.data(), 1, message.size(), f);
    if (std::fflush(f) != 0 && statut == 0) statut = SORTIE_DONNEES;
  }
  if (std::ferror(stderr) && statut == 0) statut = SORTIE_DONNEES;
  return statut;
}
