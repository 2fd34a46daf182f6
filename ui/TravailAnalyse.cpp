/*
 * Runs the analysis away from the window's thread. CalculeAnalyse makes one reference pass over
 * all observations, and Conclut derives precision, thresholds and success tables from them.
 * TrancheAnalyse cuts a filtered slice from a finished result without a new pass. TExecution runs
 * one job on a QThread and reports success, cancel or failure back on its own thread;
 * TExecutionAnalyse wraps it for these results and relays progress.
 */
#include "TravailAnalyse.h"

#include <QCoreApplication>

#include "Plancher.h"


namespace korvalo {

namespace {

// The numbers of every view, on the observations of r.Passe, for the slice
// and rule of r.Entree.Filtre. False when cancelled.
bool Conclut(TResultatAnalyse& r, const std::atomic<bool>& annule) {
  const TFiltre& filtre = r.Entree.Filtre;
  const std::string lettres = LettresAnalyse(r);
  std::vector<TNomCompte> noms;
  for (const TCompteAnalyse& c : r.Entree.Comptes) noms.push_back(c.Nom);
  // The floor is applied when one is found. Cancel is checked between the long steps only, so each
  // step runs to its end.
  r.Precision = CalculePrecision(r.Passe.Observations, lettres, noms);
  if (const auto plancher = PlancherAssocie(r.Passe.Identite, r.Entree.Langue, r.Entree.CheminPlancherLivre, filtre))
    AppliquePlancher(r.Precision, *plancher);
  if (annule) return false;
  r.Seuils = CalculeSeuils(r.Passe.Observations, lettres, {false, true}, noms);
  if (annule) return false;
  // Success tables for each contract, twice: first on all letters with the counts' names, then by
  // HCP on the pass's own letters, with no count names.
  for (const bool parHcp : {false, true})
    for (const char* nom : ContratsReussites)
      r.Reussites.push_back(CalculeReussites(r.Passe.Observations, parHcp ? r.Passe.Lettres : lettres, *ContratDe(nom),
                                             filtre.Regle, parHcp, parHcp ? std::vector<TNomCompte>{} : noms));
  return !annule;
}

}  // namespace

std::string LettresAnalyse(const TResultatAnalyse& r) {
  std::string l = r.Passe.Lettres;
  // The pass's letters followed by one letter per count, in the counts' order.
  for (std::size_t i = 0; i < r.Entree.Comptes.size(); ++i) l += LettreCompte(static_cast<int>(i));
  return l;
}

const TCompteAnalyse* CompteAnalyse(const TResultatAnalyse& r, char lettre) {
  // 'a' gives the first count, 'b' the second; a character before 'a' or past the last count gives
  // null.
  const int i = lettre - 'a';
  return i >= 0 && i < static_cast<int>(r.Entree.Comptes.size()) ? &r.Entree.Comptes[static_cast<std::size_t>(i)] : nullptr;
}

const TTableauReussites* ReussitesDe(const TResultatAnalyse& r, const std::string& contrat, bool parHcp) {
  for (const TTableauReussites& t : r.Reussites)
    if (t.Contrat.Nom == contrat && t.ParHcp == parHcp) return &t;
  return nullptr;
}

std::optional<TResultatAnalyse> CalculeAnalyse(const TEntreeAnalyse& entree, const std::atomic<bool>& annule,
                                               const TProgressionAnalyse& progression) {
  // Every observation with the fixed rule first: the slice is cut from it,
  // and so is the next one the bar asks for.
  TResultatAnalyse r;
  r.Entree = entree;
  // The filter is cleared so the pass and Conclut see every observation; the wanted slice is cut
  // afterwards by TrancheAnalyse.
  r.Entree.Filtre = {};
  TOptionsPasse options;
  for (int c = 0; c <= NB_SYSTEMES_PARAMETRIQUES; ++c) options.Parametres[c] = entree.Parametres[c];
  options.NbDonnes = entree.NbDonnes;
  options.Progression = progression;
  options.Annulation = &annule;
  options.GardeDonnes = true;  // the Deals view draws them
  for (const TCompteAnalyse& c : entree.Comptes) options.Comptes.push_back(c.Regle);
  r.Passe = PasseReference(entree.CheminReference, options, entree.Langue);
  // A cancelled pass, or a cancel that comes after it, gives nullopt, never a partial result.
  if (r.Passe.Annulee || annule) return std::nullopt;
  if (!Conclut(r, annule)) return std::nullopt;
  if (!entree.Filtre.Actif()) return r;
  return TrancheAnalyse(std::make_shared<const TResultatAnalyse>(std::move(r)), entree.Filtre, annule);
}

std::optional<TResultatAnalyse> TrancheAnalyse(std::shared_ptr<const TResultatAnalyse> origine, const TFiltre& filtre,
                                               const std::atomic<bool>& annule) {
  origine = OrigineDe(std::move(origine));
  TResultatAnalyse r;
  r.Entree = origine->Entree;
  r.Entree.Filtre = filtre;
  const TPasseReference& toute = origine->Passe;
  r.Passe.Identite = toute.Identite;
  r.Passe.Lettres = toute.Lettres;
  r.Passe.NbDonnes = toute.NbDonnes;
  r.Passe.Donnes = toute.Donnes;
  // As the pass keeps them: deal by deal, the library's one filter.
  const std::vector<TObservation>& obs = toute.Observations;
  // Observations of one deal are consecutive. Each run is copied, then filtered in place from
  // debut on, with its deal found as Donnes[d - 1], so deals are numbered from 1.
  for (std::size_t i = 0; i < obs.size();) {
    const std::int32_t d = obs[i].Donne;
    const std::size_t debut = r.Passe.Observations.size();
    for (; i < obs.size() && obs[i].Donne == d; ++i) r.Passe.Observations.push_back(obs[i]);
    FiltreObservations(toute.Donnes[static_cast<std::size_t>(d - 1)], filtre, r.Passe.Observations, debut);
    // Cancel is tested only at deal numbers whose low 12 bits are zero: once every 4096 deals.
    if ((d & 0xFFF) == 0 && annule) return std::nullopt;
  }
  if (filtre.Actif()) r.Passe.Identite.Tranche = DecritTranche(r.Passe.Observations, filtre);
  if (!Conclut(r, annule)) return std::nullopt;
  // Only a real slice keeps a link to its full result.
  if (filtre.Actif()) r.Origine = std::move(origine);
  return r;
}

TExecution::TExecution(QObject* parent) : QObject(parent) {}

TExecution::~TExecution() {
  // The flag asks the job to stop, then the wait keeps the thread from outliving this object.
  if (!fil_) return;
  *annule_ = true;
  fil_->wait();
  delete fil_;
}

bool TExecution::Lance(TTravail travail) {
  // One job at a time: Lance is refused while a thread exists.
  if (fil_) return false;
  annule_ = std::make_shared<std::atomic<bool>>(false);
  auto annule = annule_;
  // Shared, so the thread and the finished handler see the same slots, whichever ends first.
  auto resultat = std::make_shared<std::shared_ptr<const void>>();
  auto erreur = std::make_shared<QString>();
  fil_ = QThread::create([annule, resultat, erreur, travail = std::move(travail)] {
    try {
      *resultat = travail(*annule);
    } catch (const std::exception& e) {
      *erreur = QString::fromStdString(e.what());
      // An empty message would read as no error, so it becomes "?".
      if (erreur->isEmpty()) *erreur = QStringLiteral("?");
    } catch (...) {
      *erreur = QStringLiteral("?");
    }
  });
  connect(fil_, &QThread::finished, this, [this, annule, resultat, erreur] {
    // The wait makes sure the thread has ended before deletion. fil_ is cleared before the
    // callbacks, so they can start a new job.
    fil_->wait();
    fil_->deleteLater();
    fil_ = nullptr;
    // A cancel wins over a result that came in meanwhile: no half result.
    if (*annule || (!*resultat && erreur->isEmpty())) {
      if (SurAnnulee) SurAnnulee();
    }
    else if (!erreur->isEmpty()) {
      if (SurEchec) SurEchec(*erreur);
    }
    else if (SurTermine) {
      SurTermine(std::move(*resultat));
    }
  });
  fil_->start(QThread::LowPriority);
  return true;
}

void TExecution::Annule() {
  if (annule_) *annule_ = true;
}

void TExecution::Attend() {
  while (fil_) {
    // Events are pumped so the queued finished handler can run and clear fil_, which ends the
    // loop.
    fil_->wait(20);
    QCoreApplication::processEvents();
  }
}

void TExecution::SurFilPrincipal(std::function<void()> f) {
  // Queued to this object's thread, so f runs later there, even when called from the worker.
  QMetaObject::invokeMethod(this, std::move(f), Qt::QueuedConnection);
}

TExecutionAnalyse::TExecutionAnalyse(QObject* parent, TCalcul calcul)
    : calcul_(std::move(calcul)), execution_(parent) {
  execution_.SurTermine = [this](std::shared_ptr<const void> r) {
    if (SurTermine) SurTermine(std::static_pointer_cast<const TResultatAnalyse>(std::move(r)));
  };
  execution_.SurAnnulee = [this] {
    if (SurAnnulee) SurAnnulee();
  };
  execution_.SurEchec = [this](const QString& message) {
    if (SurEchec) SurEchec(message);
  };
}

bool TExecutionAnalyse::LanceTranche(std::shared_ptr<const TResultatAnalyse> origine, const TFiltre& filtre) {
  return execution_.Lance([origine = std::move(origine), filtre](const std::atomic<bool>& annule) {
    auto r = TrancheAnalyse(origine, filtre, annule);
    return r ? std::make_shared<const TResultatAnalyse>(std::move(*r)) : nullptr;
  });
}

bool TExecutionAnalyse::Lance(const TEntreeAnalyse& entree) {
  return execution_.Lance([this, entree, calcul = calcul_](const std::atomic<bool>& annule) {
    // The progress callback runs on the worker, so each report is posted to this object's thread
    // before SurProgression is called.
    auto r = calcul(entree, annule, [this](long donnes, double part) {
      execution_.SurFilPrincipal([this, donnes, part] {
        if (SurProgression) SurProgression(donnes, part);
      });
    });
    return r ? std::make_shared<const TResultatAnalyse>(std::move(*r)) : nullptr;
  });
}

}  // namespace korvalo
