/*
 * Builds the counted form of the deals once and recomputes a candidate's points from it.
 * CompteDonnes appends North and South hands for each deal, and East and West only when that side
 * holds an eight-card fit, then records each eight-card fit with indexes into Mains.
 * FiltreComptees then compacts deals and fits to the slice and replaces their tricks under the
 * filter's rule. PointsMains fills PHo and PHL per hand, and PointsFits needs those PHL for each
 * fit's PHS, so it must run second, as PointsCandidat does.
 */
#include "Comptage.h"

#include "Simulation.h"

namespace korvalo {

namespace {

// The fits of one partnership, as CompteDonne finds them: the first hand
// reckons an exact eight-card fit, the second knows its partner's length.
void CompteFitsCamp(const TDonneReference& donne, std::int32_t numero, int camp, std::uint32_t premier,
                    std::uint32_t second, TDonnesComptees& r) {
  const tcarreword& m = donne.Mains;
  for (int i = 1; i <= NB_COULEURS; ++i) {
    // The suit word is masked with TOUTES_CARTES before its length is looked up.
    const int l1 = Longueur[m[camp][i] & TOUTES_CARTES];
    const int l2 = Longueur[m[camp + 2][i] & TOUTES_CARTES];
    // Only fits of eight cards or more are kept: 5 + 3 is recorded, 4 + 3 is skipped.
    if (l1 + l2 < 8) continue;
    TFitCompte f;
    f.Donne = numero;
    f.Premier = premier;
    f.Second = second;
    f.Camp = static_cast<std::uint8_t>(camp);
    f.Couleur = static_cast<std::uint8_t>(i);
    f.Classe = static_cast<std::uint8_t>(NiveauControles(m, i, camp));
    f.Levees = donne.Levees[camp][i];
    // The first hand assumes partner holds exactly the rest of eight: with l1 = 5 it reckons on 3
    // cards. The second hand is given l1 itself.
    f.ComptesPremier = ComptesFit(m[camp], 8 - l1, i);
    f.ComptesSecond = ComptesFit(m[camp + 2], l1, i);
    r.Fits.push_back(f);
  }
}

// True as soon as any suit gives the side eight cards or more together.
bool AFit(const tcarreword& m, int camp) {
  for (int i = 1; i <= NB_COULEURS; ++i)
    if (Longueur[m[camp][i] & TOUTES_CARTES] + Longueur[m[camp + 2][i] & TOUTES_CARTES] >= 8) return true;
  return false;
}

// Appends the counts of seat p's hand; returns its index.
std::uint32_t AjouteMain(const tcarreword& m, int p, TDonnesComptees& r) {
  int codes[5];
  // Fills the five long-suit codes that ComptesMain needs for this seat.
  CalculeCouleurLongue(m, p, codes);
  r.Mains.push_back(ComptesMain(m[p], codes));
  // The index is taken right after the push, so it is the index that the deal and its fits store.
  return static_cast<std::uint32_t>(r.Mains.size() - 1);
}

}  // namespace

void FiltreComptees(TDonnesComptees& c, const std::vector<TDonneReference>& toutes, const TFiltre& filtre) {
  // An inactive filter leaves the counts as they are, tricks included.
  if (!filtre.Actif()) return;
  const auto donne = [&](std::int32_t numero) -> const TDonneReference& { return toutes[static_cast<std::size_t>(numero - 1)]; };
  const auto garde = [&](const TDonneReference& d, int camp, int couleur) {
    // An empty slice keeps everything; otherwise the side and suit's position decides.
    return filtre.Tranche.Vide() || Retient(filtre.Tranche, CoteDe(d.Mains, camp, couleur));
  };
  std::size_t n = 0;
  // In-place compaction: the element is copied by value and n never passes the read position, so
  // the writes only overwrite entries already read.
  for (TDonneComptee d : c.Donnes) {
    const TDonneReference& r = donne(d.Numero);
    // A deal's NT observation is judged as North-South in suit 0.
    if (!garde(r, 1, 0)) continue;
    d.LeveesSansAtout = static_cast<std::uint8_t>(LeveesSelon(r, 1, 0, filtre.Regle));
    c.Donnes[n++] = d;
  }
  c.Donnes.resize(n);
  n = 0;
  for (TFitCompte f : c.Fits) {
    const TDonneReference& r = donne(f.Donne);
    if (!garde(r, f.Camp, f.Couleur)) continue;
    f.Levees = static_cast<std::uint8_t>(LeveesSelon(r, f.Camp, f.Couleur, filtre.Regle));
    c.Fits[n++] = f;
  }
  c.Fits.resize(n);
}

TDonnesComptees CompteDonnes(const std::vector<TDonneReference>& donnes, const std::vector<std::int32_t>& numeros) {
  TDonnesComptees r;
  r.Donnes.reserve(donnes.size());
  // Only capacity: each deal adds two hands, plus two when East-West have a fit, and the vector
  // grows past this if needed.
  r.Mains.reserve(donnes.size() * 3);
  r.Fits.reserve(donnes.size() * 2);
  // Stops at the shorter of the two vectors.
  for (std::size_t k = 0; k < donnes.size() && k < numeros.size(); ++k) {
    const TDonneReference& donne = donnes[k];
    TDonneComptee d;
    d.Numero = numeros[k];
    d.Nord = AjouteMain(donne.Mains, 1, r);
    d.Sud = AjouteMain(donne.Mains, 3, r);
    d.LeveesSansAtout = donne.Levees[1][5];
    r.Donnes.push_back(d);
    CompteFitsCamp(donne, d.Numero, 1, d.Nord, d.Sud, r);
    // East-West hands enter Mains only with a fit, so the hands per deal vary; indexes must come
    // from the records, not from arithmetic on k.
    if (AFit(donne.Mains, 2)) {
      const std::uint32_t est = AjouteMain(donne.Mains, 2, r);
      const std::uint32_t ouest = AjouteMain(donne.Mains, 4, r);
      CompteFitsCamp(donne, d.Numero, 2, est, ouest, r);
    }
  }
  return r;
}

void PointsMains(const TDonnesComptees& c, const TParametresSysteme& P, TPointsCandidat& s) {
  const std::size_t nMains = c.Mains.size();
  s.PHo.resize(nMains);
  s.PHL.resize(nMains);
  // PHLDepuisComptes returns PHL and writes PHo through its last argument.
  for (std::size_t h = 0; h < nMains; ++h) s.PHL[h] = PHLDepuisComptes(c.Mains[h], P, s.PHo[h]);
}

void PointsFits(const TDonnesComptees& c, const TParametresSysteme& P, const std::vector<std::int32_t>& PHL,
                TPointsCandidat& s) {
  const std::size_t nFits = c.Fits.size();
  s.PHS1.resize(nFits);
  s.PHS2.resize(nFits);
  for (std::size_t f = 0; f < nFits; ++f) {
    const TFitCompte& fit = c.Fits[f];
    int ps1 = PHSDepuisComptes(fit.ComptesPremier, PHL[fit.Premier], P);
    const int ps2 = PHSDepuisComptes(fit.ComptesSecond, PHL[fit.Second], P);
    // The pair is held to POINTS_MAX by cutting the first hand's share: if POINTS_MAX is 50, 30
    // and 25 become 25 and 25.
    if (ps1 + ps2 > POINTS_MAX) ps1 = POINTS_MAX - ps2;
    s.PHS1[f] = static_cast<std::int16_t>(ps1);
    s.PHS2[f] = static_cast<std::int16_t>(ps2);
  }
}

void PointsCandidat(const TDonnesComptees& c, const TParametresSysteme& P, TPointsCandidat& s) {
  PointsMains(c, P, s);
  PointsFits(c, P, s.PHL, s);
}

namespace {
// Clamps to the range 0..POINTS_MAX.
int DansLesPoints(int S) { return S < 0 ? 0 : (S > POINTS_MAX ? POINTS_MAX : S); }
int Plafond(int x) { return x > POINTS_MAX ? POINTS_MAX : x; }
}  // namespace

int PointsPHo(const TDonnesComptees& c, const std::vector<std::int32_t>& PHo, std::size_t i) {
  const TDonneComptee& d = c.Donnes[i];
  return DansLesPoints(PHo[d.Nord] + PHo[d.Sud]);
}

int PointsPHL(const TDonnesComptees& c, const std::vector<std::int32_t>& PHL, std::size_t i) {
  const TDonneComptee& d = c.Donnes[i];
  // Each hand's PHL is capped before the sum, and then the sum is clamped: 55 and 10 become 50 +
  // 10 = 60, then 50 if POINTS_MAX is 50.
  return DansLesPoints(Plafond(PHL[d.Nord]) + Plafond(PHL[d.Sud]));
}

}  // namespace korvalo
