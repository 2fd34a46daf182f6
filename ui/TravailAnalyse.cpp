#include "TravailAnalyse.h"

#include <QCoreApplication>

#include <algorithm>
#include <fstream>

#include "Messages.h"
#include "Simulation.h"

namespace korvalo {

namespace {

// How often the worker reports, in deals.
constexpr long PAS_PROGRESSION = 1000;

int Borne(int S) { return std::clamp(S, 0, POINTS_MAX); }

}  // namespace

std::optional<TResultatAnalyse> CalculeAnalyse(const TEntreeAnalyse& entree, const std::atomic<bool>& annule,
                                               const TProgressionAnalyse& progression) {
  TResultatAnalyse r;
  r.Entree = entree;
  std::ifstream fichier(entree.CheminReference, std::ios::binary);
  if (!fichier) throw ErreurEvaluation(MessageReferenceIntrouvable(entree.CheminReference));
  std::string ligne;
  const long voulues = entree.NbDonnes > 0 ? entree.NbDonnes : NB_DONNES_MAX;
  while (r.NbLignesFichier < voulues && std::getline(fichier, ligne)) {
    ++r.NbLignesFichier;
    TDonneReference donne;
    const ResultatLigne lu = AnalyseLigneReference(ligne, donne);
    if (!lu) throw ErreurEvaluation(MessageLigneReference(entree.CheminReference, r.NbLignesFichier, lu));
    r.Donnes.push_back(donne);
    if (annule) return std::nullopt;
  }
  // The file's own line count, for the identity of the deals.
  while (std::getline(fichier, ligne)) ++r.NbLignesFichier;
  const long n = static_cast<long>(r.Donnes.size());
  if (entree.NbDonnes > 0 && n < entree.NbDonnes)
    throw ErreurEvaluation(MessageReferenceTropCourte(entree.CheminReference, n, entree.NbDonnes));

  auto cumuls = std::make_unique<TCumuls>();  // scratch: the window's own tallies are never used
  r.Observations.reserve(static_cast<std::size_t>(n) * 7);
  for (auto& p : r.Points) p.reserve(static_cast<std::size_t>(n) * 7);
  TObservationsDonne detail;
  for (long d = 1; d <= n; ++d) {
    if (annule) return std::nullopt;
    const TDonneReference& donne = r.Donnes[static_cast<std::size_t>(d - 1)];
    for (int s = 1; s <= NB_SYSTEMES; ++s) {
      const TParametresSysteme& P = entree.Parametres[s <= NB_SYSTEMES_PARAMETRIQUES ? s : 0];
      CompteDonne(donne, LettreSysteme(s), P, *cumuls, &detail);
      // The observations are the same for every system, only S differs.
      auto& points = r.Points[s];
      for (int f = 0; f < detail.NbFits; ++f) {
        const TFitObserve& fit = detail.Fits[f];
        if (s == 1) {
          r.Observations.push_back({static_cast<std::uint8_t>(3 + fit.Classe), static_cast<std::uint8_t>(fit.Levees),
                                    static_cast<std::int32_t>(d)});
          r.Observations.push_back({6, static_cast<std::uint8_t>(fit.Levees), static_cast<std::int32_t>(d)});
        }
        points.push_back(static_cast<std::uint8_t>(Borne(fit.Points)));
        points.push_back(static_cast<std::uint8_t>(Borne(fit.Points)));
      }
      if (s == 1) {
        const auto t = static_cast<std::uint8_t>(detail.LeveesSansAtout);
        r.Observations.push_back({1, t, static_cast<std::int32_t>(d)});
        r.Observations.push_back({2, t, static_cast<std::int32_t>(d)});
      }
      points.push_back(static_cast<std::uint8_t>(Borne(detail.PHo1 + detail.PHo3)));
      points.push_back(static_cast<std::uint8_t>(Borne(detail.PHL1 + detail.PHL3)));
    }
    if (progression && (d % PAS_PROGRESSION == 0 || d == n)) progression(d, n);
  }
  return r;
}

TExecutionAnalyse::TExecutionAnalyse(QObject* parent, TCalcul calcul) : QObject(parent), calcul_(std::move(calcul)) {}

TExecutionAnalyse::~TExecutionAnalyse() {
  if (!fil_) return;
  *annule_ = true;
  fil_->wait();
  delete fil_;
}

bool TExecutionAnalyse::Lance(const TEntreeAnalyse& entree) {
  if (fil_) return false;
  annule_ = std::make_shared<std::atomic<bool>>(false);
  auto annule = annule_;
  auto resultat = std::make_shared<std::optional<TResultatAnalyse>>();
  auto erreur = std::make_shared<QString>();
  fil_ = QThread::create([this, entree, annule, resultat, erreur, calcul = calcul_] {
    try {
      *resultat = calcul(entree, *annule, [this](long fait, long total) {
        QMetaObject::invokeMethod(this, [this, fait, total] { if (SurProgression) SurProgression(fait, total); }, Qt::QueuedConnection);
      });
    } catch (const std::exception& e) {
      *erreur = QString::fromStdString(e.what());
      if (erreur->isEmpty()) *erreur = QStringLiteral("?");
    } catch (...) {
      *erreur = QStringLiteral("?");
    }
  });
  connect(fil_, &QThread::finished, this, [this, annule, resultat, erreur] {
    fil_->wait();
    fil_->deleteLater();
    fil_ = nullptr;
    // A cancel wins over a result that came in meanwhile: no half result.
    if (*annule || (!resultat->has_value() && erreur->isEmpty())) {
      if (SurAnnulee) SurAnnulee();
    }
    else if (!erreur->isEmpty()) {
      if (SurEchec) SurEchec(*erreur);
    }
    else if (SurTermine) {
      SurTermine(std::make_shared<const TResultatAnalyse>(std::move(**resultat)));
    }
  });
  fil_->start(QThread::LowPriority);
  return true;
}

void TExecutionAnalyse::Annule() {
  if (annule_) *annule_ = true;
}

void TExecutionAnalyse::Attend() {
  while (fil_) {
    fil_->wait(20);
    QCoreApplication::processEvents();
  }
}

}  // namespace korvalo
