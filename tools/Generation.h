#pragma once
// Building reference files: deals from a seed, solved by DDS, appended as
// whole lines so that an interrupted run can be resumed.

#include <csignal>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "FichierTexte.h"
#include "LigneReference.h"
#include "Manifeste.h"

namespace korvalo {

// A problem found in a reference file: its 1-based line and what is wrong.
struct ProblemeFichier {
  std::int64_t ligne = 0;
  std::string message;
};

// Explains a parse error in words, naming the field.
std::string DecritErreurLigne(const ResultatLigne& r);

// Reads FILE for --append: the complete lines (ended by LF), and whether a
// partial last line followed them (a write cut short).
struct ContenuFichier {
  std::vector<std::string> lignes;  // without their CR LF
  std::uintmax_t octetsComplets = 0;  // size of the complete lines
  bool ligneCoupee = false;
  std::string fin;  // the partial last line, when there is one
};
ContenuFichier LitFichierReference(const std::string& chemin);
// The same line after line: `ligne` gets each complete line (without CR LF),
// numbered from 1; the result holds no lines.
ContenuFichier ParcourtFichierReference(const std::string& chemin,
                                        const std::function<void(std::int64_t numero, std::string_view ligne)>& ligne);


struct OptionsGeneration {
  std::string sortie;
  std::uint64_t graine = 1;
  std::int64_t premiere = 1;    // --first: line 1 of the file is this deal of the seed
  std::int64_t total = 0;       // the file holds this many deals at the end
  bool ajout = false;   // --append
  int lot = 200;        // deals solved and written at a time
};

// Called after each written batch with the number of deals the file holds.
using SuiviGeneration = std::function<void(std::int64_t faites, std::int64_t nouvelles)>;

// The stop flag a signal handler sets.
using DrapeauArret = volatile std::sig_atomic_t;

// Generates (or continues) a reference file. Returns 0 on success, writes
// messages to erreurs; stops cleanly between batches when *arret becomes true.
int Genere(const OptionsGeneration& options, const SuiviGeneration& suivi, const DrapeauArret* arret,
           std::string& erreurs);

// What a file of deals must hold: line n (1-based) is the deal attendue(n),
// described by nomme(n) in messages ("deal 12 of seed 5").
struct SuiteDeDonnes {
  std::function<tcarreword(std::int64_t ligne)> attendue;
  std::function<std::string(std::int64_t ligne)> nomme;
  std::string indice;  // said after a mismatch: the likely cause
};

// Makes (or, with ajout, checks and continues) sortie until it holds total
// lines of the suite, each solved by DDS, written lot lines at a time. Once
// the file is complete, writes its manifest: the given keys, then lines,
// generator, dds, sha256, created. A manifest beside an unfinished file is
// removed before lines are added.
int ContinueFichierDeDonnes(const std::string& sortie, bool ajout, std::int64_t total, int lot, const SuiteDeDonnes& suite,
                            Manifeste manifeste, const SuiviGeneration& suivi, const DrapeauArret* arret,
                            std::string& erreurs);

// Writes fichier's manifest: m completed with the file's lines and SHA-256.
void EcritManifeste(const std::string& fichier, Manifeste m);

}  // namespace korvalo
