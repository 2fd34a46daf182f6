#include "TravailAnalyse.h"

#include <QCoreApplication>

#include "Plancher.h"


namespace korvalo {

std::optional<TResultatAnalyse> CalculeAnalyse(const TEntreeAnalyse& entree, const std::atomic<bool>& annule,
                                               const TProgressionAnalyse& progression) {
  TResultatAnalyse r;
  r.Entree = entree;
  TOptionsPasse options;
  for (int c = 0; c <= NB_SYSTEMES_PARAMETRIQUES; ++c) options.Parametres[c] = entree.Parametres[c];
  options.NbDonnes = entree.NbDonnes;
  options.Progression = progression;
  options.Annulation = &annule;
  options.GardeDonnes = true;  // the Deals view draws them
  r.Passe = PasseReference(entree.CheminReference, options);
  if (r.Passe.Annulee || annule) return std::nullopt;
  r.Precision = CalculePrecision(r.Passe.Observations, r.Passe.Lettres);
  if (const auto plancher = PlancherAssocie(r.Passe.Identite, entree.CheminPlancherLivre))
    AppliquePlancher(r.Precision, *plancher);
  if (annule) return std::nullopt;
  r.Seuils = CalculeSeuils(r.Passe.Observations, r.Passe.Lettres, {false, true});
  if (annule) return std::nullopt;
  return r;
}

TExecution::TExecution(QObject* parent) : QObject(parent) {}

TExecution::~TExecution() {
  if (!fil_) return;
  *annule_ = true;
  fil_->wait();
  delete fil_;
}

bool TExecution::Lance(TTravail travail) {
  if (fil_) return false;
  annule_ = std::make_shared<std::atomic<bool>>(false);
  auto annule = annule_;
  auto resultat = std::make_shared<std::shared_ptr<const void>>();
  auto erreur = std::make_shared<QString>();
  fil_ = QThread::create([annule, resultat, erreur, travail = std::move(travail)] {
    try {
      *resultat = travail(*annule);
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
    fil_->wait(20);
    QCoreApplication::processEvents();
  }
}

void TExecution::SurFilPrincipal(std::function<void()> f) {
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

bool TExecutionAnalyse::Lance(const TEntreeAnalyse& entree) {
  return execution_.Lance([this, entree, calcul = calcul_](const std::atomic<bool>& annule) {
    auto r = calcul(entree, annule, [this](long donnes, double part) {
      execution_.SurFilPrincipal([this, donnes, part] {
        if (SurProgression) SurProgression(donnes, part);
      });
    });
    return r ? std::make_shared<const TResultatAnalyse>(std::move(*r)) : nullptr;
  });
}

}  // namespace korvalo
