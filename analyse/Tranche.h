#pragma once
// Slices and declarer rules: which observations a question is about, and whose
// tricks they take.
//
// A slice is a list of conditions joined by `and`, each on the side of an
// observation (North-South for the NT observations, the fit side for the fit
// observations): hcp, split, shape, fit, strain, majorfit, controls. Its
// normalised text lists them in that order, ranges written A..B with an open
// end filled from the domain.

#include <cstdint>
#include <optional>
#include <string>

#include "Bilingue.h"
#include "LigneReference.h"

namespace korvalo {

// A closed range of integers.
struct TPlage {
  int Bas = 0, Haut = 0;
  bool Contient(int x) const { return Bas <= x && x <= Haut; }
  bool operator==(const TPlage&) const = default;
};

// Shape of one hand, worst first: 0 balanced (4333, 4432, 5332), 1 semi-balanced
// only (5422, 6322), 2 neither.
inline constexpr int FORME_EQUILIBREE = 0, FORME_SEMI_EQUILIBREE = 1, FORME_DESEQUILIBREE = 2;

enum class ConditionForme : std::uint8_t { Equilibree, SemiEquilibree, Desequilibree };
enum class ConditionDenomination : std::uint8_t { Majeure, Mineure, SansAtout };

struct TTranche {
  std::optional<TPlage> Hcp, Ecart;  // hcp, split
  std::optional<ConditionForme> Forme;
  std::optional<TPlage> Fit;
  std::optional<ConditionDenomination> Denomination;  // strain
  std::optional<bool> FitMajeur;
  std::optional<TPlage> Controles;
  bool Vide() const { return !Hcp && !Ecart && !Forme && !Fit && !Denomination && !FitMajeur && !Controles; }
  bool operator==(const TTranche&) const = default;
};

// Why a slice text is refused, and the condition (or word) at fault as written.
struct TErreurTranche {
  enum class Genre : std::uint8_t {
    Inconnue,    // not a condition of the table
    HorsDomaine, // value outside its domain, or not a value of it
    Inversee,    // a range A..B with A > B
    Repetee,     // the same condition twice
    Liaison,     // a word other than `and` between conditions
    Manquante,   // `and` with no condition after it
  };
  Genre genre = Genre::Inconnue;
  std::string condition;
};

struct TResultatTranche {
  std::optional<TTranche> tranche;  // set when the text is accepted
  TErreurTranche erreur;
};

// Parses a slice text (empty or blank: no condition).
TResultatTranche AnalyseTranche(const std::string& texte);

// The normalised text; empty for no condition.
std::string TexteNormalise(const TTranche& tranche);

// The refusal in the current language, naming the condition.
std::string MessageTranche(const TErreurTranche& erreur, Idiome langue);

// What the conditions look at on the side of one observation.
struct TCote {
  int Hcp = 0;         // both hands' high-card points (A 4, K 3, Q 2, J 1)
  int Ecart = 0;       // |HCP of the first hand - HCP of the second|
  int Forme = 0;       // the worse of the two hands' shapes (FORME_...)
  int Fit = 0;         // length of the fit; 0 for an NT observation
  int Couleur = 0;     // trump suit 1..4; 0 for NT
  bool FitMajeur = false;  // 8+ cards in spades or in hearts
  int Controles = 0;   // A 2, K 1
};

// The side of camp 1 (North-South) or 2 (East-West) for trump suit `couleur`
// (0 for an NT observation).
TCote CoteDe(const tcarreword& mains, int camp, int couleur);

bool Retient(const TTranche& tranche, const TCote& cote);

// Shape class of one hand (FORME_...).
int FormeMain(const TMain& main);
// High-card points of one hand.
int HcpMain(const TMain& main);

enum class RegleDeclarant : std::uint8_t { Fixe, Meilleur, Naturel };

// "fixed", "best", "natural"; nullopt for another word.
std::optional<RegleDeclarant> RegleDeclarantDe(const std::string& mot);
const char* NomRegle(RegleDeclarant regle);

// The seat (camp or camp + 2) that declares trump suit `couleur` (0: NT) for
// the side of `camp` under the rule; for `Meilleur` the seat with more tricks.
int Declarant(const TDonneReference& donne, int camp, int couleur, RegleDeclarant regle);

// The side's tricks under the rule.
int LeveesSelon(const TDonneReference& donne, int camp, int couleur, RegleDeclarant regle);

// What a pass keeps: the slice and the declarer rule.
struct TFiltre {
  TTranche Tranche;
  RegleDeclarant Regle = RegleDeclarant::Fixe;
  // False for no condition and the fixed rule: every output as without it.
  bool Actif() const { return !Tranche.Vide() || Regle != RegleDeclarant::Fixe; }
};

}  // namespace korvalo
