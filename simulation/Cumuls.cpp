/*
 * Accumulates, for each variant k, counts of (points S, tricks t) observations and the sums needed
 * for means, then turns them into report values. EnregistreObservation feeds the five arrays of
 * TCumuls together. MoyennesPointsParLevees and CalculeValeurs read them back into
 * TValeursSysteme, AfficheProgression prints the running means, and EmpreinteCumuls reduces the
 * whole state to one 64-bit fingerprint. RemetAZero must come before the first observation,
 * because each array holds a running count or sum.
 */
#include <cmath>
#include <cstring>

#include "Rapports.h"
#include "Simulation.h"
#include "TextesFixes.h"

namespace korvalo {

// Every byte becomes zero, which is the starting state the first EnregistreObservation adds to.
void RemetAZero(TCumuls& cumuls) { std::memset(&cumuls, 0, sizeof cumuls); }

void EnregistreObservation(TCumuls& c, int k, int S, int t) {
  // The axes bound every index, whatever the evaluations return.
  S = S < 0 ? 0 : (S > POINTS_MAX ? POINTS_MAX : S);
  t = t < 0 ? 0 : (t > LEVEES_MAX ? LEVEES_MAX : t);
  // k is used as given; only S and t are clamped. Each call adds one to the cell and to both
  // marginal counts, and adds S and S² to the sums for tricks t. Starting from zero, a row of
  // Effectifs therefore always sums to the matching EffectifsParLevees or EffectifsParPoints
  // entry.
  ++c.Effectifs[k][S][t];
  c.SommePoints[k][t] += S;
  c.SommeCarresPoints[k][t] += S * S;
  ++c.EffectifsParLevees[k][t];
  ++c.EffectifsParPoints[k][S];
}

// Computes the mean and population standard deviation of the points for each variant and trick
// count, from the sums alone: variance = (ΣS² − m·ΣS)/n. For S values 20 and 24: ΣS is 44, ΣS² is
// 976, m is 22, the variance is (976 − 968)/2 = 4 and the deviation is 2. Row 0 of the outputs is
// not written. An empty cell gives 0 for both values, which FormateReel shows as dashes.
void MoyennesPointsParLevees(const TCumuls& c, float moyenne[NB_VARIANTES + 1][LEVEES_MAX + 1],
                             float ecart[NB_VARIANTES + 1][LEVEES_MAX + 1]) {
  for (int k = 1; k <= NB_VARIANTES; ++k)
    for (int t = 0; t <= LEVEES_MAX; ++t) {
      const int n = c.EffectifsParLevees[k][t];
      if (n == 0) {
        moyenne[k][t] = 0;
        ecart[k][t] = 0;
        continue;
      }
      const double somme = c.SommePoints[k][t];
      const double m = somme / n;
      // Population deviation; the difference cannot go below 0 with these integer sums, the guard keeps it so.
      const double variance = (static_cast<double>(c.SommeCarresPoints[k][t]) - m * somme) / n;
      moyenne[k][t] = static_cast<float>(m);
      ecart[k][t] = static_cast<float>(std::sqrt(variance > 0 ? variance : 0.0));
    }
}

// Fills v for one system. Points by tricks come from MoyennesPointsParLevees. Then, for each
// variant and point total, it computes the mean and sample deviation (divisor n − 1) of the
// tricks, and the share of each trick count in whole percent. With tricks 9 and 11 for the same S:
// A is 20, B is 202, the variance is (202 − 400/2)/1 = 2, the deviation is about 1.41 and the mean
// is 10.
void CalculeValeurs(const TCumuls& c, int N, TValeursSysteme& v) {
  v.NbDonnes = N;
  MoyennesPointsParLevees(c, v.Moyenne, v.EcartType);
  for (int k = 1; k <= NB_VARIANTES; ++k)
    for (int S = 0; S <= POINTS_MAX; ++S) {
      const int n = c.EffectifsParPoints[k][S];
      // Each partial sum is kept in single precision, the addition itself being exact.
      float A = 0, B = 0;
      for (int t = 0; t <= LEVEES_MAX; ++t) {
        const int e = c.Effectifs[k][S][t];
        A = static_cast<float>(static_cast<double>(A) + static_cast<double>(t) * e);
        B = static_cast<float>(static_cast<double>(B) + static_cast<double>(t) * t * e);
      }
      if (n > 1) {
        float variance =
            static_cast<float>((static_cast<double>(B) - static_cast<double>(A) * A / n) / (n - 1));
        if (variance < 0) variance = 0;
        v.EcartTypeLevees[k][S] = static_cast<float>(std::sqrt(static_cast<double>(variance)));
        v.MoyenneLevees[k][S] = static_cast<float>(static_cast<double>(A) / n);
      } else {
        // With one observation, A is its trick count, which is already the mean; with none, A
        // stays 0.
        v.EcartTypeLevees[k][S] = 0;
        v.MoyenneLevees[k][S] = A;
      }
      v.NbObservations[k][S] = n;
      // A point total never observed divides by 1, so its percentages are all 0 instead of
      // dividing by zero.
      const int diviseur = n > 1 ? n : 1;
      for (int t = 0; t <= LEVEES_MAX; ++t) {
        // 100 e / n rounded, an exact half going to the even neighbour; integers keep it exact.
        const long long num = 100LL * c.Effectifs[k][S][t];
        long long q = num / diviseur;
        const long long r2 = 2 * (num % diviseur);
        // Worked example: e = 1 and n = 8 give num 100, q 12 and r2 8. r2 equals n and q is even,
        // so 12.5 stays 12. With e = 3, q is 37, which is odd, so 37.5 becomes 38. The rounded
        // shares of one point total need not add up to 100.
        if (r2 > diviseur || (r2 == diviseur && (q % 2) != 0)) ++q;
        v.Pourcentage[k][S][t] = static_cast<std::int32_t>(q);
      }
    }
}

// Runs one FNV-1a step per byte: xor, then multiply by the 64-bit FNV prime, wrapping modulo 2^64.
// Because the starting value is passed in, one hash can be continued over several buffers.
std::uint64_t Fnv1a(const void* octets, std::size_t taille, std::uint64_t empreinte) {
  const auto* o = static_cast<const unsigned char*>(octets);
  for (std::size_t i = 0; i < taille; ++i) {
    empreinte ^= o[i];
    empreinte *= 0x100000001b3ULL;
  }
  return empreinte;
}

// Each value is fed as four bytes, lowest first, so the result does not depend on the host's byte
// order. The arrays are fed in a fixed order, for variants 1..NB_VARIANTES only. Reordering the
// loops or feeding other fields changes the fingerprints.
std::uint64_t EmpreinteCumuls(const TCumuls& c) {
  std::uint64_t e = FNV1A_DEPART;
  auto ajoute = [&e](std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    const unsigned char octets[4] = {static_cast<unsigned char>(u), static_cast<unsigned char>(u >> 8),
                                     static_cast<unsigned char>(u >> 16), static_cast<unsigned char>(u >> 24)};
    e = Fnv1a(octets, 4, e);
  };
  for (int k = 1; k <= NB_VARIANTES; ++k)
    for (int S = 0; S <= POINTS_MAX; ++S)
      for (int t = 0; t <= LEVEES_MAX; ++t) ajoute(c.Effectifs[k][S][t]);
  for (int k = 1; k <= NB_VARIANTES; ++k)
    for (int S = 0; S <= POINTS_MAX; ++S) ajoute(c.EffectifsParPoints[k][S]);
  for (int k = 1; k <= NB_VARIANTES; ++k)
    for (int t = 0; t <= LEVEES_MAX; ++t) ajoute(c.SommePoints[k][t]);
  for (int k = 1; k <= NB_VARIANTES; ++k)
    for (int t = 0; t <= LEVEES_MAX; ++t) ajoute(c.SommeCarresPoints[k][t]);
  for (int k = 1; k <= NB_VARIANTES; ++k)
    for (int t = 0; t <= LEVEES_MAX; ++t) ajoute(c.EffectifsParLevees[k][t]);
  return e;
}

// Builds the progress display after d of N deals for system lettre. It has a title, a rule and a
// header of seven column heads numbered 1 to 7. Then each variant gets a line of mean points and a
// line of deviations for tricks 7..LEVEES_MAX, followed by an empty line. Labels are padded or cut
// to 20 characters so the value columns line up.
std::vector<std::string> AfficheProgression(const TCumuls& c, char lettre, int d, int N) {
  float moyenne[NB_VARIANTES + 1][LEVEES_MAX + 1], ecart[NB_VARIANTES + 1][LEVEES_MAX + 1];
  MoyennesPointsParLevees(c, moyenne, ecart);
  const std::string regle(60, '-');
  std::vector<std::string> lignes;
  lignes.reserve(26);
  lignes.emplace_back();
  lignes.push_back(std::string(TitreProgression) + lettre + "  " + FormateEntier(d) + " / " + FormateEntier(N));
  lignes.push_back(regle);
  std::string entete(17, ' ');
  for (int niveau = 1; niveau <= 7; ++niveau) entete += FormatePourcent(niveau) + " ";
  lignes.push_back(entete);
  lignes.push_back(regle);
  for (int k = 1; k <= NB_VARIANTES; ++k) {
    std::string ligne = EtiquettesProgression[k];
    ligne.resize(20, ' ');
    std::string dispersion(20, ' ');
    for (int t = 7; t <= LEVEES_MAX; ++t) {
      ligne += FormateReel(1, moyenne[k][t]) + " ";
      dispersion += FormateReel(1, ecart[k][t]) + " ";
    }
    lignes.push_back(ligne);
    lignes.push_back(dispersion);
    lignes.emplace_back();
  }
  lignes.push_back(regle);
  return lignes;
}

}  // namespace korvalo
