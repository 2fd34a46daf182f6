#pragma once
// The search's inner loop, the same for a system's parameters and for a
// count's rule: a candidate's objective, and the candidates shared out over
// worker threads.

#include <algorithm>
#include <thread>
#include <vector>

#include "AjustementCompte.h"

namespace korvalo::candidats {

// Slots 12..25 are read only facing a fit: a hand's points do not depend on them.
constexpr int PREMIER_EMPLACEMENT_FIT = 12;

// A worker's scratch: the candidate's points and its counts.
struct TBrouillon {
  TPointsCandidat Points;
  THistogrammes Histogrammes;
};

inline void Mains(const TDonnesComptees& c, const TParametresSysteme& P, TPointsCandidat& s) { PointsMains(c, P, s); }
inline void Mains(const TDonnesComptees& c, const TRegleCompte& r, TPointsCandidat& s) { PointsMainsCompte(c, r, s); }
inline void Fits(const TDonnesComptees& c, const TParametresSysteme& P, const std::vector<std::int32_t>& PHL,
                 TPointsCandidat& s) {
  PointsFits(c, P, PHL, s);
}
inline void Fits(const TDonnesComptees& c, const TRegleCompte& r, const std::vector<std::int32_t>& PHL,
                 TPointsCandidat& s) {
  PointsFitsCompte(c, r, PHL, s);
}

// The objective of a candidate; `mains` holds the hands' points when the
// candidate changes none of the slots they depend on (the honours and slots 1..11).
template <class Candidat>
double Objectif(const TDonnesComptees& c, const Candidat& candidat, ObjectifAjustement o, TBrouillon& b,
                const TPointsCandidat* mains) {
  if (!mains) Mains(c, candidat, b.Points);
  const std::vector<std::int32_t>& PHL = mains ? mains->PHL : b.Points.PHL;
  Fits(c, candidat, PHL, b.Points);
  RemplitHistogrammes(c, PHL, b.Points, 1, b.Histogrammes);
  return ValeurObjectif(o, MesuresEntrainement(b.Histogrammes));
}

// The objectives of the candidates, shared out over the workers (one scratch each).
template <class Candidat>
void EvalueCandidats(const TDonnesComptees& c, const std::vector<Candidat>& candidats, ObjectifAjustement o,
                     const TPointsCandidat* mains, std::vector<TBrouillon>& brouillons, std::vector<double>& valeurs) {
  valeurs.assign(candidats.size(), 0);
  const std::size_t fils = std::min(brouillons.size(), candidats.size());
  auto travail = [&](std::size_t w) {
    for (std::size_t i = w; i < candidats.size(); i += fils)
      valeurs[i] = Objectif(c, candidats[i], o, brouillons[w], mains);
  };
  std::vector<std::thread> threads;
  for (std::size_t w = 1; w < fils; ++w) threads.emplace_back(travail, w);
  if (fils > 0) travail(0);
  for (std::thread& t : threads) t.join();
}

}  // namespace korvalo::candidats
