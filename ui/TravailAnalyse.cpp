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
  r.Passe = PasseReference(entree.CheminReference, options, entree.Langue);
  if (r.Passe.Annulee || annule) return std::nullopt;
  r.Precision = CalculePrecision(r.Passe.Observations, r.Passe.Lettres);
  if (const auto plancher = PlancherAssocie(r.Passe.Identite, entree.Langue, entree.CheminPlancherLivre))
    AppliquePlancher(r.Precision, *plancher);
  if (annule) return std::nullopt;
  r.Seuils = CalculeSeuils(r.Passe.Observations, r.Passe.Lettres, {false, true});
  if (annule) return std::nullopt;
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
      *resultat = calcul(entree, *annule, [this](long donnes, double part) {
        QMetaObject::invokeMethod(
            this, [this, donnes, part] { if (SurProgression) SurProgression(donnes, part); }, Qt::QueuedConnection);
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
