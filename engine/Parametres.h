#pragma once
// The parameters of the three parametric systems (SEF, Personnel A,
// Personnel B); their file is read and written by the data library
// (FichierParametres.h).

#include <string>

#include "VariablesGlobales.h"

namespace korvalo {

inline constexpr int NB_PARAMETRES = 25;
inline constexpr int NB_LIGNES_PARAMETRES = 3 * (1 + NB_PARAMETRES);
static_assert(NB_LIGNES_PARAMETRES == 78);

struct TParametresSysteme {
  char Honneurs = 'M';  // 'M' Milton Work, anything else Zar Petkov
  float BonusTroisHonneurs = 0;        // 1
  float BonusSequenceDix = 0;          // 2
  float BonusAs = 0;                   // 3
  float BonusDixNeuf = 0;              // 4
  float BonusLongueur = 0;             // 5
  float Bicolore54 = 0;                // 6
  float Bicolore55 = 0;                // 7
  float Bicolore11 = 0;                // 8
  float MalusHonneursSecs = 0;         // 9
  float MalusSansAs = 0;               // 10
  float MalusTroisPerdantes = 0;       // 11
  float Chicane = 0;                   // 12
  float Singleton = 0;                 // 13
  float DoubletonQuatreAtouts = 0;     // 14
  float DoubletonTroisAtouts = 0;      // 15
  float SecondDoubleton = 0;           // 16
  float Fit[6] = {};                   // 17..22: Fit[-2..+3], stored at index e + 2
  float Malus4333 = 0;                 // 23
  float MalusRegulier = 0;             // 24
  float MalusFitExactSansHonneur = 0;  // 25
};

// Fit[e] for a fit length e = -2..+3 beyond eight cards.
inline float& FitDe(TParametresSysteme& p, int e) { return p.Fit[e + 2]; }
inline float FitDe(const TParametresSysteme& p, int e) { return p.Fit[e + 2]; }

// Slot k = 1..25 of a record, in file and grid order.
float& Emplacement(TParametresSysteme& p, int k);
float Emplacement(const TParametresSysteme& p, int k);

// Stores the defaults into records 1..3 (index = system number; element 0 unused).
void ParametresParDefaut(TParametresSysteme (&parametres)[NB_SYSTEMES_PARAMETRIQUES + 1]);

}  // namespace korvalo
