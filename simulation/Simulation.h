#pragma once
// Scoring reference deals into the run tallies, and the evaluation run that
// turns the tallies into the new values of a system.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Emplacements.h"
#include "FichierParametres.h"
#include "LigneReference.h"
#include "Messages.h"
#include "Parametres.h"
#include "Valeurs.h"
#include "VariablesGlobales.h"

namespace korvalo {

inline constexpr int NB_VARIANTES = 6;  // k: 1 PHo, 2 PHL, 3 PS_NC, 4 PS_CST, 5 PS_CPT, 6 PS_Total
inline constexpr int POINTS_MAX = 50;   // points axis 0..50
inline constexpr int LEVEES_MAX = 13;   // tricks axis 0..13
inline constexpr int NB_DONNES_MAX = 100000;

// The run tallies; index k = 1..6 (0 unused), S = 0..50, t = 0..13.
struct TCumuls {
  std::int32_t Effectifs[NB_VARIANTES + 1][POINTS_MAX + 1][LEVEES_MAX + 1];
  std::int32_t EffectifsParPoints[NB_VARIANTES + 1][POINTS_MAX + 1];
  std::int32_t SommePoints[NB_VARIANTES + 1][LEVEES_MAX + 1];
  std::int32_t SommeCarresPoints[NB_VARIANTES + 1][LEVEES_MAX + 1];
  std::int32_t EffectifsParLevees[NB_VARIANTES + 1][LEVEES_MAX + 1];
};

void RemetAZero(TCumuls& cumuls);
// Adds the observation (k, S, t); S is kept inside 0..50.
void EnregistreObservation(TCumuls& cumuls, int k, int S, int t);

// Control class of partnership camp (1 = seats 1 and 3, 2 = seats 2 and 4)
// with suit atout as trumps: 0 PS_NC, 1 PS_CST, 2 PS_CPT.
int NiveauControles(const tcarreword& mains, int atout, int camp);

// What one deal gave, for korvalo-cli hands: the fits in the order their
// observations are recorded (NS suits 1..4, then EW suits 1..4), then NT.
struct TFitObserve {
  int Camp;      // 1 NS, 2 EW
  int Couleur;   // trump suit 1..4
  int PHS1;      // first seat (1 or 2), after the 50 cap
  int PHS2;      // second seat (3 or 4)
  int Classe;    // NiveauControles
  int Points;    // PHS1 + PHS2, as recorded
  int Levees;
};
struct TObservationsDonne {
  int NbFits = 0;
  TFitObserve Fits[8];
  int PHo1 = 0, PHL1 = 0, PHo3 = 0, PHL3 = 0;  // PHL after the 50 cap
  int LeveesSansAtout = 0;

  // Calls f(k, S, t, camp, couleur) for each observation, in the order the
  // tallies record them: each fit (its class, then PS_Total), then NT (NS).
  template <typename F>
  void PourChaque(F&& f) const {
    for (int i = 0; i < NbFits; ++i) {
      const TFitObserve& fit = Fits[i];
      f(3 + fit.Classe, fit.Points, fit.Levees, fit.Camp, fit.Couleur);
      f(6, fit.Points, fit.Levees, fit.Camp, fit.Couleur);
    }
    // A total above 50 is recorded as 50, so that every deal still gives its two observations.
    f(1, PHo1 + PHo3, LeveesSansAtout, 1, 0);
    f(2, PHL1 + PHL3, LeveesSansAtout, 1, 0);
  }
};

// Scores one parsed deal with the system of letter `lettre` for both
// partnerships: its observations. The parameters of the system are given
// (ignored by the fixed systems). Allocates nothing.
TObservationsDonne ObserveDonne(const TDonneReference& donne, char lettre, const TParametresSysteme& parametres);

// Adds the observations of one deal to the tallies.
void EnregistreObservations(TCumuls& cumuls, const TObservationsDonne& observations);

// Both: scores the deal and adds its observations to `cumuls`; fills *detail when given.
void CompteDonne(const TDonneReference& donne, char lettre, const TParametresSysteme& parametres,
                 TCumuls& cumuls, TObservationsDonne* detail = nullptr);

// Lines 1..N of a reference file (index 0 unused), views into Texte. Filled in
// place, never copied: the views would point into the copied text.
struct TLignesReference {
  std::string Chemin;
  std::string Texte;
  std::vector<std::string_view> Lignes;
  TLignesReference() = default;
  TLignesReference(const TLignesReference&) = delete;
  TLignesReference& operator=(const TLignesReference&) = delete;
};

// Reads the first N lines of the reference file into `lues`. Throws
// ErreurEvaluation (missing file with how to make one, fewer than N lines, a
// NUL byte, a CR-only line end, an overlong line), with the file and line.
void LitLignesReference(const std::string& chemin, int N, TLignesReference& lues, Idiome langue);

// Reads at most Nmax lines (as above, without the count check); returns how
// many were read, 0 for an empty file.
int LitLignesReferenceAuPlus(const std::string& chemin, int Nmax, TLignesReference& lues, Idiome langue);

// Parses line d of the lines read; throws ErreurEvaluation naming the file,
// the line and the field, in `langue`.
void AnalyseDonne(const TLignesReference& lues, int d, TDonneReference& donne, Idiome langue);

// Scores deal d of the lines read into the tallies with the system of `lettre`.
void EvalueDonne(const TLignesReference& lues, int d, char lettre, const TParametresSysteme& parametres,
                 TCumuls& cumuls, Idiome langue);

// Running statistics of the tallies (double precision, kept in single).
void MoyennesPointsParLevees(const TCumuls& cumuls, float moyenne[NB_VARIANTES + 1][LEVEES_MAX + 1],
                             float ecart[NB_VARIANTES + 1][LEVEES_MAX + 1]);
// The values of a finished run from its tallies.
void CalculeValeurs(const TCumuls& cumuls, int N, TValeursSysteme& valeurs);

// 64-bit FNV-1a of bytes, continuing from `empreinte`.
inline constexpr std::uint64_t FNV1A_DEPART = 0xcbf29ce484222325ULL;
std::uint64_t Fnv1a(const void* octets, std::size_t taille, std::uint64_t empreinte = FNV1A_DEPART);
// FNV-1a of the five tallies in this order (Effectifs, EffectifsParPoints,
// SommePoints, SommeCarresPoints, EffectifsParLevees), each over k = 1..6 then
// its other indexes, every value as 4 little-endian bytes: a change of a run's
// result changes it.
std::uint64_t EmpreinteCumuls(const TCumuls& cumuls);

// Progress display at deal d of N (lines of Memo2, cleared first).
std::vector<std::string> AfficheProgression(const TCumuls& cumuls, char lettre, int d, int N);

// Called at deal 2 and every 1000th deal with the AfficheProgression lines.
using ProgressionEvaluation = std::function<void(int d, const std::vector<std::string>& lignes)>;

// What the window or korvalo-cli works on, owned by it and handed down: the
// parameters of the editable systems, the stored values of the six systems
// and the last evaluation run.
struct TSession {
  TParametres ParametresSystemes{};  // index = system number 1..3
  TValeurs ValeursSystemes{};        // index = system number 1..6
  TValeursSysteme NouvellesValeurs;  // of the last complete run
  int SystemeEvalue = 0;             // 0 before the first complete run
  TCumuls Cumuls{};                  // tallies of the last run
};

// The parameters of the system of `lettre` in `parametres` (record 0, unused,
// for the fixed systems and any other letter).
inline const TParametresSysteme& ParametresDe(const TParametres& parametres, char lettre) {
  const int s = NumeroSysteme(lettre);
  return parametres[s <= NB_SYSTEMES_PARAMETRIQUES ? s : 0];
}

// The evaluation run: reads the first N lines of cheminReference once, scores
// them with system 1..6 and the session's parameters into its tallies, then
// fills its NouvellesValeurs and sets its SystemeEvalue. On any error
// (ErreurEvaluation) those two are left untouched. The caller checks systeme
// and N first (EntierValide).
void EvalueSysteme(TSession& session, int systeme, int N, const std::string& cheminReference, Idiome langue,
                   const ProgressionEvaluation& progression = {});

}  // namespace korvalo
