// korvalo-donnes: makes and checks reference-deal files with DDS.
#include <chrono>
#include <functional>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <climits>
#include <cstdint>
#include <cstring>
#include <cerrno>
#include <map>
#include <optional>
#include <vector>
#include <iostream>
#include <memory>
#include <string>
#include <unistd.h>

#include <random>

#include "Console.h"
#include "Dds.h"
#include "Fusion.h"
#include "Generation.h"
#include "LigneDeCommande.h"
#include "Pbn.h"
#include "Plancher.h"
#include "Verification.h"
#include "VariablesGlobales.h"

using namespace korvalo;

namespace {

// Set by SurSignal and never cleared. LongueExecution reads it after the work to choose the exit
// code. Genere and Redonne get its address so that they can stop after the batch they are in.
DrapeauArret arretDemande = 0;

// This only raises the flag. The running work notices it between batches, so the file is never cut
// in the middle of a line.
void SurSignal(int) { arretDemande = 1; }

// Every command returns this 2 on a bad command line, after printing all five command forms.
int Usage() {
  std::cerr << "usage:\n"
               "  korvalo-donnes generate --count N --seed S --output FILE [--first F] [--append] [--threads T]\n"
               "  korvalo-donnes verify FILE [--sample K] [--sample-seed X] [--seed S] [--reference FILE] [--threads T]\n"
               "  korvalo-donnes import-pbn FILE.pbn --output FILE [--append] [--trust-tables [--sample-seed X]] [--threads T]\n"
               "  korvalo-donnes redeal --reference FILE --pairs M --k K --seed S --output FILE [--first J] [--append]\n"
               "                        [--threads T]\n"
               "  korvalo-donnes merge SHARD... --output FILE [--seed S]\n";
  return 2;
}

// Reads argv[2..] against the command's table; fichiersMax plain arguments
// are taken. On any fault, says which argument and returns nothing: the
// caller prints the usage and exits 2.
std::optional<TArgumentsLus> LitOptions(const std::string& commande, const std::vector<TOption>& table,
                                        std::size_t fichiersMax, int argc, char** argv) {
  // argv[0] is the program and argv[1] the command, so only the words after them are read.
  // LitArguments returns either the options read or the first fault.
  const TLectureArguments l = LitArguments(std::vector<std::string>(argv + 2, argv + argc), table, fichiersMax);
  if (!l.faute) return l.lus;
  // Only two messages are possible: an option given twice, or any other fault, which is reported
  // as an unexpected or invalid word.
  if (l.faute->genre == TFauteArgument::Genre::Repete)
    std::cerr << "korvalo-donnes " << commande << ": the option " << l.faute->argument << " is given twice\n";
  else
    std::cerr << "korvalo-donnes " << commande << ": unexpected or invalid argument \"" << l.faute->argument << "\"\n";
  return std::nullopt;
}

// This is the upper bound of --threads for every command that takes it. 0 stays allowed and lets
// DDS choose.
constexpr long long THREADS_MAX = 256;

// The last number of a range (first + count - 1) must be a number too: past
// INT64_MAX it would wrap into negative deal numbers.
bool DansLesNumeros(const char* commande, const char* optionPremiere, std::int64_t premiere, const char* optionNombre,
                    std::int64_t nombre) {
  // The test is written as a subtraction so that it cannot overflow when both numbers are at least
  // 1, as the option ranges make them. With premiere = INT64_MAX, nombre = 1 passes (last deal
  // INT64_MAX), but nombre = 2 fails.
  if (premiere - 1 <= INT64_MAX - nombre) return true;
  std::cerr << "korvalo-donnes " << commande << ": " << optionPremiere << " " << premiere << " with " << optionNombre
            << " " << nombre << " goes past " << INT64_MAX << "\n";
  return false;
}

// Formats a time as hours, minutes and seconds: 3725 s gives "1h02m05s". A negative value, which
// callers pass when no rate is known, or one above 1e7 s gives "?".
std::string Duree(double secondes) {
  if (secondes < 0 || secondes > 1e7) return "?";
  const std::int64_t s = static_cast<std::int64_t>(secondes);
  char texte[32];
  std::snprintf(texte, sizeof texte, "%lldh%02lldm%02llds", static_cast<long long>(s / 3600),
                static_cast<long long>((s / 60) % 60), static_cast<long long>(s % 60));
  return texte;
}

// Progress on stderr: a bar redrawn on a terminal, one line a minute otherwise.
SuiviGeneration SuiviDeProgression(std::int64_t total) {
  // The closure captures by value and is not mutable, so the time of the last report sits behind a
  // shared pointer to be updated. Copies of the returned function share it.
  const auto debut = std::chrono::steady_clock::now();
  const bool terminal = ::isatty(STDERR_FILENO);
  auto dernier = std::make_shared<std::chrono::steady_clock::time_point>(debut);
  return [=](std::int64_t faites, std::int64_t nouvelles) {
    const auto maintenant = std::chrono::steady_clock::now();
    // Off a terminal, a report is printed at most once a minute, except when faites reaches total,
    // so the final count always appears. On a terminal every call redraws.
    if (!terminal && maintenant - *dernier < std::chrono::seconds(60) && faites < total) return;
    *dernier = maintenant;
    const double secondes = std::chrono::duration<double>(maintenant - debut).count();
    // The rate counts nouvelles, not faites, over the time since this progress began. The time
    // left is (total - faites) / rythme: 1000 deals left at 4 deals/s gives 250 s, "0h04m10s".
    const double rythme = secondes > 0 ? nouvelles / secondes : 0;
    const int largeur = 30;
    // The bar's filled part is truncated: 50 of 200 deals gives 30 × 0.25 = 7.5, so 7 '#', padded
    // with '.' to 30.
    const int plein = static_cast<int>(largeur * static_cast<double>(faites) / total);
    std::string barre(static_cast<std::size_t>(plein), '#');
    barre.resize(largeur, '.');
    // On a terminal the line starts with \r and ends with three spaces, so a shorter redraw covers
    // what the longer one left. Otherwise each report is a line of its own.
    std::fprintf(stderr, "%s[%s] %lld/%lld deals  %.2f deals/s  %s left%s", terminal ? "\r" : "", barre.c_str(),
                 static_cast<long long>(faites), static_cast<long long>(total), rythme, Duree(rythme > 0 ? (total - faites) / rythme : -1).c_str(), terminal ? "   " : "\n");
    std::fflush(stderr);
  };
}

// DDS's threads from --threads (0: DDS chooses).
void ConfigureDdsDepuis(const TArgumentsLus& lus) {
  // Each command that solves deals calls this before any DDS work; merge does not.
  ConfigureDds(static_cast<int>(lus.A("--threads") ? lus.Entier("--threads") : 0));
}

// A run of DDS batches writing a file: Ctrl-C or SIGTERM stops it after the
// current batch, the file holding whole lines only (130 then).
int LongueExecution(std::int64_t total, const std::function<int(const SuiviGeneration&, std::string&)>& travail) {
  // The handlers are installed before the work starts, so a stop asked at any moment of the run is
  // seen.
  std::signal(SIGINT, SurSignal);
  std::signal(SIGTERM, SurSignal);
  const bool terminal = ::isatty(STDERR_FILENO);
  std::string erreurs;
  // The work collects its error messages in erreurs instead of printing them, so they do not break
  // the bar. They are printed once the bar's line is ended.
  const int code = travail(SuiviDeProgression(total), erreurs);
  if (terminal) std::fputc('\n', stderr);
  std::cerr << erreurs;
  if (arretDemande) std::cerr << "interrupted: the file holds whole lines only; run again with --append to go on\n";
  // A nonzero code from the work wins. Otherwise an interrupted run gives 130, the usual status of
  // a Ctrl-C stop, and a full one gives 0.
  return code != 0 ? code : (arretDemande ? 130 : 0);
}

int Generate(int argc, char** argv) {
  // With 0 plain arguments, any word that is not one of these options is a fault.
  const auto lus = LitOptions("generate",
                                {{"--append", false},
                                 {"--count", true, EntierEntre(1, INT64_MAX)},
                                 {"--seed", true, EntierEntre(0, LLONG_MAX)},
                                 {"--output"},
                                 {"--first", true, EntierEntre(1, INT64_MAX)},
                                 {"--threads", true, EntierEntre(0, THREADS_MAX)}},
                                0, argc, argv);
  if (!lus) return Usage();
  // Options that are missing, or an --output given empty, all give the usage message.
  if (!lus->A("--count") || !lus->A("--seed") || !lus->A("--output") || lus->Texte("--output").empty()) return Usage();
  OptionsGeneration options;
  options.ajout = lus->A("--append");
  options.total = static_cast<std::int64_t>(lus->Entier("--count"));
  options.graine = static_cast<std::uint64_t>(lus->Entier("--seed"));
  options.sortie = lus->Texte("--output");
  if (lus->A("--first")) options.premiere = static_cast<std::int64_t>(lus->Entier("--first"));
  // With --first F and --count N, the last deal number is F + N - 1; a range that would pass
  // INT64_MAX is refused before any work starts.
  if (!DansLesNumeros("generate", "--first", options.premiere, "--count", options.total)) return Usage();
  ConfigureDdsDepuis(*lus);
  return LongueExecution(options.total, [&](const SuiviGeneration& suivi, std::string& erreurs) {
    // Genere gets the stop flag's address and the progress callback, and its result becomes the
    // exit code through LongueExecution.
    return Genere(options, suivi, &arretDemande, erreurs);
  });
}

// Problems listed one a line, the first ones only: a broken file would flood the terminal.
constexpr std::size_t PROBLEMES_AFFICHES = 100;

// Takes exactly one file, as the single plain argument. Verifie does the checks; the rest of the
// function prints its report and turns the problem list into the exit code.
int Verify(int argc, char** argv) {
  const auto lus = LitOptions("verify",
                                {{"--sample", true, EntierEntre(0, INT64_MAX)},
                                 {"--sample-seed", true, EntierEntre(0, LLONG_MAX)},
                                 {"--seed", true, EntierEntre(0, LLONG_MAX)},
                                 {"--reference"},
                                 {"--threads", true, EntierEntre(0, THREADS_MAX)}},
                                1, argc, argv);
  if (!lus || lus->mots.empty()) return Usage();
  OptionsVerification options;
  options.fichier = lus->mots[0];
  if (lus->A("--sample")) options.echantillon = static_cast<std::int64_t>(lus->Entier("--sample"));
  const bool graineEchantillon = lus->A("--sample-seed");
  if (graineEchantillon) options.graineEchantillon = static_cast<std::uint64_t>(lus->Entier("--sample-seed"));
  if (lus->A("--seed")) options.graine = static_cast<std::uint64_t>(lus->Entier("--seed"));
  if (lus->A("--reference")) options.reference = lus->Texte("--reference");
  // Without --sample-seed, a random 31-bit seed is drawn. It is printed with the DDS summary so
  // that the same sample can be drawn again.
  if (!graineEchantillon) options.graineEchantillon = std::random_device{}() & 0x7FFFFFFF;
  ConfigureDdsDepuis(*lus);
  // This is announced only when a sample is asked for, because the DDS solving is the slow part.
  if (options.echantillon > 0)
    std::cerr << "korvalo-donnes: checking " << options.fichier << ", then solving up to " << options.echantillon
              << " random lines with DDS...\n";
  const RapportVerification r = Verifie(options);

  // At most PROBLEMES_AFFICHES problems are listed, and the rest are only counted. A problem with
  // ligne 0 belongs to the whole file and is printed without a line number.
  for (std::size_t j = 0; j < r.problemes.size() && j < PROBLEMES_AFFICHES; ++j) {
    const ProblemeFichier& p = r.problemes[j];
    std::cout << options.fichier << (p.ligne > 0 ? ":" + std::to_string(p.ligne) : std::string()) << ": " << p.message
              << "\n";
  }
  if (r.problemes.size() > PROBLEMES_AFFICHES)
    std::cout << "... and " << r.problemes.size() - PROBLEMES_AFFICHES << " more problems\n";

  std::cout << options.fichier << ": " << r.lignes << " lines\n";
  // Bad lines are all the lines that the program's own reading rejects, that is lignes minus
  // lignesValides.
  std::cout << "  read as the program reads them: " << r.lignesValides << " good, " << r.lignes - r.lignesValides
            << " bad\n";
  if (r.lignesLfSeul > 0) std::cout << "  " << r.lignesLfSeul << " lines end with a bare LF (the program accepts it)\n";
  std::cout << "  repeated deals: " << r.doublons << "\n";
  if (options.graine) std::cout << "  every good line checked against deal i of seed " << *options.graine << "\n";
  std::cout << "  sha256 " << r.sha256 << "\n";
  if (r.manifeste) {
    const std::string* genre = r.manifeste->Cherche("kind");
    std::cout << "  manifest " << CheminManifeste(options.fichier) << ": kind " << (genre ? *genre : "?") << ", "
              << (r.manifesteAccorde ? "lines and sha256 agree with the file" : "stale, ignored (see above)") << "\n";
    const std::string* graine = r.manifeste->Cherche("seed");
    // The manifest's seed is reported only when the manifest agrees with the file, the set is not
    // a floor set and no --seed was given. With --seed, that seed's line is printed instead. A
    // manifest without "first" is shown as starting at deal 1.
    if (r.manifesteAccorde && !r.plancher && graine && !options.graine)
      std::cout << "  every good line checked against its deal of seed " << *graine << " from deal "
                << (r.manifeste->Cherche("first") ? *r.manifeste->Cherche("first") : "1") << " (by the manifest)\n";
    if (r.plancher && r.pairesVerifiees > 0)
      std::cout << "  floor set: every line checked against its re-deal of the North-South hands of "
                << options.reference << " (" << r.pairesVerifiees << " pairs)\n";
  }
  // The chi-square result of the hand patterns is printed only when Verifie could run the test.
  if (r.formes.fait) {
    char texte[200];
    std::snprintf(texte, sizeof texte,
                  "  hand patterns of %lld hands: chi-square %.1f on %d degrees of freedom (%d classes), p = %.4f\n",
                  static_cast<long long>(r.formes.mains), r.formes.khiDeux, r.formes.degres, r.formes.classes, r.formes.p);
    std::cout << texte;
  } else {
    std::cout << "  hand patterns: too few hands for the test\n";
  }
  if (r.resolues > 0)
    std::cout << "  DDS: " << r.resolues << " random lines solved again (--sample-seed " << options.graineEchantillon
              << "), " << r.desaccords << " with a different table\n";
  // The exit status depends only on the problem list: 0 when it is empty, 1 otherwise. The
  // statistics above count only if Verifie listed them as problems.
  if (r.problemes.empty()) {
    std::cout << "OK: no problem found\n";
    return 0;
  }
  std::cout << "FAILED: " << r.problemes.size() << " problem" << (r.problemes.size() > 1 ? "s" : "") << "\n";
  return 1;
}

int ImportPbn(int argc, char** argv) {
  const auto lus = LitOptions("import-pbn",
                                {{"--append", false},
                                 {"--output"},
                                 {"--trust-tables", false},
                                 {"--sample-seed", true, EntierEntre(0, LLONG_MAX)},
                                 {"--threads", true, EntierEntre(0, THREADS_MAX)}},
                                1, argc, argv);
  // The one plain argument is the PBN file, and a non-empty --output is required.
  if (!lus || lus->mots.empty() || !lus->A("--output") || lus->Texte("--output").empty()) return Usage();
  // Without --trust-tables every carried table is solved again, so no sample is drawn and a sample
  // seed would be ignored. It is refused instead.
  if (lus->A("--sample-seed") && !lus->A("--trust-tables")) {
    std::cerr << "korvalo-donnes import-pbn: --sample-seed goes with --trust-tables (without it every deal is "
                 "solved)\n";
    return Usage();
  }
  OptionsImport options;
  options.pbn = lus->mots[0];
  options.sortie = lus->Texte("--output");
  options.ajout = lus->A("--append");
  options.confiance = lus->A("--trust-tables");
  // A seed is always set, random when not given, but it is used and printed only in trusted mode.
  options.graineEchantillon = lus->A("--sample-seed") ? static_cast<std::uint64_t>(lus->Entier("--sample-seed"))
                                                      : std::random_device{}() & 0x7FFFFFFF;
  ConfigureDdsDepuis(*lus);
  RapportImport r;
  // The report is printed even when ImportePbn fails, and its code becomes the exit status. Its
  // messages go to stderr before the summary on stdout.
  const int code = ImportePbn(options, r);
  for (const std::string& m : r.messages) std::cerr << m << "\n";
  std::cout << options.pbn << ": " << r.parties << " games, " << r.donnes << " deals";
  if (r.mauvaises > 0) std::cout << ", " << r.mauvaises << " bad (skipped)";
  if (r.doublons > 0) std::cout << ", " << r.doublons << " already taken (skipped)";
  std::cout << "\n  carried double-dummy tables: " << r.portees;
  if (!options.confiance)
    std::cout << ", every one checked against DDS"
              << (r.desaccords > 0 ? ", " + std::to_string(r.desaccords) + " wrong: DDS's results used" : "");
  else
    std::cout << ", " << r.controlees << " random ones checked against DDS (--sample-seed "
              << options.graineEchantillon << "): "
              << (r.desaccord ? "a disagreement, the file is refused" : "they agree, the others are trusted");
  std::cout << "\n  solved by DDS: " << r.resolues << "\n";
  if (r.ecrites > 0)
    std::cout << options.sortie << ": lines " << r.premiereLigne << " to " << r.premiereLigne + r.ecrites - 1
              << " added\n";
  else
    std::cout << options.sortie << ": nothing added\n";
  return code;
}

int Redeal(int argc, char** argv) {
  const auto lus = LitOptions("redeal",
                                {{"--append", false},
                                 {"--reference"},
                                 {"--output"},
                                 {"--pairs", true, EntierEntre(1, 10000000)},
                                 {"--k", true, EntierEntre(2, 10000)},
                                 {"--seed", true, EntierEntre(0, LLONG_MAX)},
                                 {"--first", true, EntierEntre(1, INT64_MAX)},
                                 {"--threads", true, EntierEntre(0, THREADS_MAX)}},
                                0, argc, argv);
  if (!lus) return Usage();
  // These five are required, and the text of each must be non-empty.
  for (const char* requise : {"--reference", "--output", "--pairs", "--k", "--seed"})
    if (!lus->A(requise) || lus->Texte(requise).empty()) return Usage();
  OptionsRedonne options;
  options.ajout = lus->A("--append");
  options.reference = lus->Texte("--reference");
  options.sortie = lus->Texte("--output");
  options.paires = static_cast<std::int64_t>(lus->Entier("--pairs"));
  options.k = static_cast<std::int64_t>(lus->Entier("--k"));
  options.graine = static_cast<std::uint64_t>(lus->Entier("--seed"));
  if (lus->A("--first")) options.premiere = static_cast<std::int64_t>(lus->Entier("--first"));
  // Here the range checked is --first with --pairs, not with pairs × k.
  if (!DansLesNumeros("redeal", "--first", options.premiere, "--pairs", options.paires)) return Usage();
  ConfigureDdsDepuis(*lus);
  // Progress counts every re-deal, pairs × k. At the largest allowed values that is 10^11, well
  // inside int64.
  return LongueExecution(options.paires * options.k, [&](const SuiviGeneration& suivi, std::string& erreurs) {
    return Redonne(options, suivi, &arretDemande, erreurs);
  });
}

int Merge(int argc, char** argv) {
  // SIZE_MAX plain arguments means any number of shards; at least one is required just below.
  const auto lus = LitOptions("merge", {{"--output"}, {"--seed", true, EntierEntre(0, LLONG_MAX)}}, SIZE_MAX, argc, argv);
  if (!lus || lus->mots.empty() || !lus->A("--output") || lus->Texte("--output").empty()) return Usage();
  OptionsFusion options;
  options.morceaux = lus->mots;
  options.sortie = lus->Texte("--output");
  if (lus->A("--seed")) options.graine = static_cast<std::uint64_t>(lus->Entier("--seed"));
  RapportFusion r;
  std::string erreurs;
  // Fusionne fills erreurs and returns nonzero on failure, and then nothing is printed but the
  // errors.
  if (Fusionne(options, r, erreurs) != 0) {
    std::cerr << erreurs << "korvalo-donnes merge: nothing written\n";
    return 1;
  }
  // Each shard's deal range, e.g. premiere 1 with 1000 lines gives "deals 1 to 1000". A shard
  // whose place was not given by a manifest is marked.
  for (const MorceauFusionne& m : r.morceaux)
    std::cout << m.chemin << ": deals " << m.premiere << " to " << m.premiere + m.lignes - 1
              << (m.parManifeste ? "" : " (found by its first line)") << "\n";
  std::cout << options.sortie << ": deals " << r.premiere << " to " << r.premiere + r.lignes - 1 << " of seed "
            << r.graine << ", " << r.lignes << " lines, with " << CheminManifeste(options.sortie) << "\n";
  return 0;
}

// An exception from any command becomes a message and exit 1. An unknown command falls through to
// the usage message and exit 2.
int Commande(int argc, char** argv) {
  const std::string commande = argv[1];
  try {
    if (commande == "generate") return Generate(argc, argv);
    if (commande == "verify") return Verify(argc, argv);
    if (commande == "import-pbn") return ImportPbn(argc, argv);
    if (commande == "redeal") return Redeal(argc, argv);
    if (commande == "merge") return Merge(argc, argv);
  } catch (const std::exception& e) {
    std::cerr << "korvalo-donnes: " << e.what() << "\n";
    return 1;
  }
  return Usage();
}

}  // namespace

int main(int argc, char** argv) {
  // The console is prepared before anything is printed. argc and argv are then replaced by those
  // of TArgumentsProgramme, which every command reads.
  PrepareConsole();
  TArgumentsProgramme arguments(argc, argv);
  argc = arguments.Nombre();
  argv = arguments.Valeurs();
  if (argc < 2) return Usage();
  int code = Commande(argc, argv);
  // A report that could not be written (a full disk, a closed pipe) is a failure, said on stderr.
  errno = 0;
  std::cout.flush();
  if (!std::cout) {
    const int erreur = errno;
    std::cerr << "korvalo-donnes: cannot write the standard output"
              << (erreur != 0 ? std::string(" (") + std::strerror(erreur) + ")" : std::string()) << "\n";
    if (code == 0) code = 1;
  }
  return code;
}
