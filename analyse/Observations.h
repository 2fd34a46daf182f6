#pragma once
// The observations of the analysis layer: one streaming pass over the
// reference file scores every deal with each requested system and keeps, for
// every observation of the run tallies, its variant, tricks, deal and points.
// The file's identity (SHA-256 of its bytes, line count, manifest) is taken
// in the same pass.

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Bilingue.h"
#include "Compte.h"
#include "LigneReference.h"
#include "Parametres.h"
#include "Tranche.h"
#include "VariablesGlobales.h"

namespace korvalo {

// Counts scored beside the systems: count i (0..25) is the column after the
// six, coded 'a' + i in a list of letters (the systems are F A B Z K C).
inline constexpr int NB_COMPTES_MAX = 26;
inline constexpr int NB_COLONNES = NB_SYSTEMES + NB_COMPTES_MAX;
constexpr char LettreCompte(int i) { return static_cast<char>('a' + i); }
// Column 1..NB_COLONNES of a system letter (its number) or a count's code; 0 for anything else.
constexpr int NumeroColonne(char c) {
  if (const int s = NumeroSysteme(c)) return s;
  return (c >= 'a' && c < 'a' + NB_COMPTES_MAX) ? NB_SYSTEMES + 1 + (c - 'a') : 0;
}
constexpr char LettreColonne(int colonne) {
  return colonne <= NB_SYSTEMES ? LettreSysteme(colonne) : LettreCompte(colonne - NB_SYSTEMES - 1);
}
static_assert(NumeroColonne(LettreColonne(NB_COLONNES)) == NB_COLONNES && NumeroColonne('C') == 6);

// A count as the outputs name it: its stem, its names, and whether it has NT
// observations (the Losing Trick Count has none).
struct TNomCompte {
  std::string Cle, Nom, Name;
  bool SansAtout = true;
};

// One observation (k, S, t, d). The set of observations does not depend on
// the system: Points holds S for each system and count scored, index =
// column number (NumeroColonne) minus one (0 for one not scored).
struct TObservation {
  std::int32_t Donne = 0;      // deal number d, from 1
  std::uint8_t Variante = 0;   // k: 1 PHo, 2 PHL (North's NT tricks), 3..5 control class, 6 PS_Total
  std::uint8_t Levees = 0;     // t, 0..13
  std::uint8_t Camp = 0;       // 1 NS, 2 EW (NS for the NT observations)
  std::uint8_t Couleur = 0;    // trump suit 1..4 (spades, hearts, diamonds, clubs); 0 for NT
  std::uint8_t Points[NB_COLONNES] = {};
  std::uint8_t Hcp = 0;        // the side's high-card points, whatever the system
};

// The slice and declarer rule an output was computed on, with what it kept.
struct TDescriptionTranche {
  std::string Texte;  // the normalised slice; empty for every observation
  RegleDeclarant Regle = RegleDeclarant::Fixe;
  long Donnes = 0;    // deals with at least one observation kept
  bool AvecObservations = true;
  std::array<long, 7> Observations{};  // per variant 1..6 (index 0 unused)
};

// Fold of a deal: 1 odd numbers, 2 even.
inline int PliDe(std::int32_t donne) { return (donne & 1) ? 1 : 2; }

enum class EtatManifeste { Absent, Valide, Perime };

// Who the deals are: two users who see the same identity used the same deals.
struct TIdentiteReference {
  std::string Chemin;
  std::string Sha256;          // lowercase hex of the whole file's bytes
  long Lignes = 0;             // lines of the file
  long LignesUtilisees = 0;    // lines used (= Lignes unless fewer were asked)
  EtatManifeste Manifeste = EtatManifeste::Absent;
  std::string CheminManifeste;
  // The manifest's keys in file order, when it matches the file: only the
  // keys the tools write, each once, with printable UTF-8 values.
  std::vector<std::pair<std::string, std::string>> Cles;
  // Set when a slice or a declarer rule other than the fixed one was applied.
  std::optional<TDescriptionTranche> Tranche;
  // Lines used whose deal (the 16 holdings) is that of an earlier line.
  long DonnesRepetees = 0;
};

// Reads FILE.manifest (`key = value` lines) and checks its `sha256` and
// `lines` keys against the identity's; fills Manifeste, CheminManifeste, Cles.
void LitManifeste(TIdentiteReference& identite);

// Progress: deals scored so far, share of the file's bytes read (0..1).
using ProgressionAnalyse = std::function<void(long donnes, double part)>;

struct TOptionsPasse {
  std::string Lettres = "FABZKC";  // systems to score, by letter
  // Parameters of the parametric systems, index 1..3 (F, A, B): a copy.
  TParametresSysteme Parametres[NB_SYSTEMES_PARAMETRIQUES + 1]{};
  long NbDonnes = 0;  // lines to use; 0 = every line of the file
  ProgressionAnalyse Progression;                 // called every 4096 deals and at the end
  const std::atomic<bool>* Annulation = nullptr;  // stops the pass when set
  bool GardeDonnes = false;  // also keep the parsed deals (for refitting without reading again)
  TFiltre Filtre;  // the observations kept and whose tricks they take
  std::vector<TRegleCompte> Comptes;  // counts scored after the systems, coded 'a', 'b' ...
};

struct TPasseReference {
  TIdentiteReference Identite;
  std::string Lettres;
  long NbDonnes = 0;  // deals scored
  std::vector<TObservation> Observations;  // in deal order, then as the tallies record them
  std::vector<TDonneReference> Donnes;     // index d - 1, when GardeDonnes
  bool Annulee = false;
};

// Reads a file of reference lines in blocks, hashing every byte: calls
// `traitement` with each of lines 1..N (0 = all) parsed, and returns the
// file's identity (manifest read). Throws ErreurEvaluation naming the file and
// line, in `langue`. With `annulation` set, stops after the current block
// (*annulee).
using TraitementDonne = std::function<void(long numero, const TDonneReference& donne)>;
TIdentiteReference LitFichierDonnes(const std::string& chemin, long N, const ProgressionAnalyse& progression,
                                    const std::atomic<bool>* annulation, const TraitementDonne& traitement,
                                    Idiome langue, bool* annulee = nullptr);

// The pass. Throws ErreurEvaluation naming the file and line (missing file,
// unreadable or malformed line, fewer lines than asked) in `langue`, or a bad
// letter. Any thread may run it: its texts come from `langue` alone.
TPasseReference PasseReference(const std::string& chemin, const TOptionsPasse& options, Idiome langue);

// Appends the observations of one deal scored by the systems of `lettres`
// (parameters as in TOptionsPasse), those of the slice only, with the tricks
// of the declarer rule.
void AjouteObservationsDonne(const TDonneReference& donne, std::int32_t numero, const std::string& lettres,
                             const TParametresSysteme parametres[NB_SYSTEMES_PARAMETRIQUES + 1],
                             std::vector<TObservation>& observations, const TFiltre& filtre = {});

// Keeps, of observations[debut..], those of deal `donne` in the slice, with
// the tricks of the rule; fills their Hcp. The one place a slice is applied.
void FiltreObservations(const TDonneReference& donne, const TFiltre& filtre, std::vector<TObservation>& observations,
                        std::size_t debut);

// What a slice kept: its deals and observations per variant.
TDescriptionTranche DecritTranche(const std::vector<TObservation>& observations, const TFiltre& filtre);

// The observations of one system for given parameters on parsed deals (deal
// d at index d - 1): for refitting a parametric system.
std::vector<TObservation> ObservationsSysteme(const std::vector<TDonneReference>& donnes, char lettre,
                                              const TParametresSysteme& parametres, const TFiltre& filtre = {});

// The observations of one count on parsed deals, its points in the first
// count column (index NB_SYSTEMES of Points): for refitting a count.
std::vector<TObservation> ObservationsDUnCompte(const std::vector<TDonneReference>& donnes, const TRegleCompte& regle,
                                               const TFiltre& filtre = {});

// Checks a list of system letters (each of FABZKC once); returns the
// letters in the order given, or an empty string when invalid.
std::string LettresValides(const std::string& lettres);

}  // namespace korvalo
