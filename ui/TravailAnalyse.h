#pragma once
// The analysis window's run: what it starts from (a copy of the parameters
// taken at the click, the reference file, a number of deals) and the worker
// thread that runs it. This is the one place where the program starts a
// thread: the main window's run tallies, stored values, parameters and busy
// state are never touched from here.

#include <QObject>
#include <QThread>

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "LigneReference.h"
#include "Observations.h"
#include "Precision.h"
#include "Reussites.h"
#include "Seuils.h"
#include "Tranche.h"
#include "Parametres.h"
#include "VariablesGlobales.h"

namespace korvalo {

using TParametresAnalyse = std::array<TParametresSysteme, NB_SYSTEMES_PARAMETRIQUES + 1>;

// A count ticked in the window: what the pass scores, how the views name it,
// and its colour (CouleurCompte), the same in every view.
struct TCompteAnalyse {
  TRegleCompte Regle;
  TNomCompte Nom;
  int Teinte = 0;
};

struct TEntreeAnalyse {
  TParametresAnalyse Parametres{};  // SEF, A, B at index 1..3 (0 unused)
  std::string CheminReference;
  std::string CheminPlancherLivre;  // the shipped floor set, used when it names these deals
  int NbDonnes = 0;  // 0: every line of the file
  // The language of the run's messages, the main window's at the click: the
  // thread never reads the window's.
  Idiome Langue = Idiome::Francais;
  TFiltre Filtre;    // the slice bar: the observations of every view and whose tricks they take
  // The counts ticked, scored in the same pass after the six systems: count
  // i has the code 'a' + i in the records.
  std::vector<TCompteAnalyse> Comptes;
};

// Everything a run gives the window: the library's records, unchanged.
struct TResultatAnalyse {
  TEntreeAnalyse Entree;
  TPasseReference Passe;         // identity, observations, the deals themselves
  TTableauPrecision Precision;   // the scoreboard of the six systems
  TTableauSeuils Seuils;         // every question, not vulnerable and vulnerable
  // The make rates of every contract of ContratsReussites, per system, then
  // by the side's HCP in the same order.
  std::vector<TTableauReussites> Reussites;
  // The result on every observation with the fixed rule that this one was
  // cut from by Entree.Filtre; null when this one is it. A new slice or rule
  // is cut from it without reading the file again.
  std::shared_ptr<const TResultatAnalyse> Origine;
};

// The systems' letters of a result, then its counts' codes 'a', 'b' ...
std::string LettresAnalyse(const TResultatAnalyse& r);
// The count of code `lettre` ('a' + i) in a result; null for a system.
const TCompteAnalyse* CompteAnalyse(const TResultatAnalyse& r, char lettre);

// The contracts of the "Make rates" view, in its order.
inline constexpr const char* ContratsReussites[] = {"1NT", "3NT", "6NT", "7NT", "4M", "5m", "6", "7"};
// The make rates of `contrat` in a result (by the side's HCP or per system); null when absent.
const TTableauReussites* ReussitesDe(const TResultatAnalyse& r, const std::string& contrat, bool parHcp);
// The unsliced result a result was cut from, or itself.
inline std::shared_ptr<const TResultatAnalyse> OrigineDe(std::shared_ptr<const TResultatAnalyse> r) {
  return r && r->Origine ? r->Origine : r;
}

// Progress: deals done, share of the file read (0..1).
using TProgressionAnalyse = std::function<void(long donnes, double part)>;

// The run itself, on any thread: one pass of the analysis library over the
// reference file with the six systems, then the scoreboard. Returns nothing
// when `annule` became true; throws ErreurEvaluation on a bad file or line.
std::optional<TResultatAnalyse> CalculeAnalyse(const TEntreeAnalyse& entree, const std::atomic<bool>& annule,
                                               const TProgressionAnalyse& progression);

// `origine` (an unsliced result) cut to the slice and rule of `filtre`: the
// numbers of a pass of the library with that filter, on any thread, without
// reading the reference file again. Nothing when `annule` became true.
std::optional<TResultatAnalyse> TrancheAnalyse(std::shared_ptr<const TResultatAnalyse> origine, const TFiltre& filtre,
                                               const std::atomic<bool>& annule);

// One piece of work on a worker thread, its news reported on the GUI thread.
// Every run of the analysis window goes through one of these: the analysis
// and the fit alike. The work gets a copy of what it needs; nothing it
// touches is shared with the window while it runs.
class TExecution : public QObject {
 public:
  // On the worker thread: the result, or null when it stopped because
  // `annule` became true; throws on a failure.
  using TTravail = std::function<std::shared_ptr<const void>(const std::atomic<bool>& annule)>;
  explicit TExecution(QObject* parent = nullptr);
  // Cancels and waits for the thread.
  ~TExecution() override;

  bool EnCours() const { return fil_ != nullptr; }
  // Starts the work; false when one is already running.
  bool Lance(TTravail travail);
  // Asks the work to stop; `SurAnnulee` follows once the thread has ended.
  void Annule();
  // Waits for the thread to end (tests, closing).
  void Attend();
  // Runs `f` on the GUI thread, later; callable from the worker (progress).
  void SurFilPrincipal(std::function<void()> f);

  // Called on the GUI thread once the thread has ended: exactly one of them.
  std::function<void(std::shared_ptr<const void>)> SurTermine;
  std::function<void()> SurAnnulee;
  std::function<void(const QString& message)> SurEchec;

 private:
  QThread* fil_ = nullptr;
  std::shared_ptr<std::atomic<bool>> annule_;
};

// The analysis run on a TExecution: CalculeAnalyse, or a stand-in (tests).
class TExecutionAnalyse {
 public:
  using TCalcul = std::function<std::optional<TResultatAnalyse>(const TEntreeAnalyse&, const std::atomic<bool>&,
                                                                const TProgressionAnalyse&)>;
  explicit TExecutionAnalyse(QObject* parent = nullptr, TCalcul calcul = CalculeAnalyse);

  bool EnCours() const { return execution_.EnCours(); }
  // Starts a run; false when one is already running.
  bool Lance(const TEntreeAnalyse& entree);
  // Cuts `origine` to another slice or rule (TrancheAnalyse); news as a run's.
  bool LanceTranche(std::shared_ptr<const TResultatAnalyse> origine, const TFiltre& filtre);
  void Annule() { execution_.Annule(); }
  void Attend() { execution_.Attend(); }

  // What the window does with the run's news, called on the GUI thread.
  std::function<void(long donnes, double part)> SurProgression;
  std::function<void(std::shared_ptr<const TResultatAnalyse>)> SurTermine;
  std::function<void()> SurAnnulee;
  std::function<void(const QString& message)> SurEchec;

 private:
  TCalcul calcul_;
  TExecution execution_;
};

}  // namespace korvalo
