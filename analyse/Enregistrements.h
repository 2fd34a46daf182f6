#pragma once
// One description per output record: each column's key (CSV header, JSON
// key), label in both languages (the window's column title), decimals (text
// reports and the window) and how to read it (the window's tooltip). The
// CSV, JSON and text reports and the window's tables are made from these.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Bilingue.h"
#include "Observations.h"
#include "Plancher.h"
#include "Precision.h"
#include "Reussites.h"
#include "Seuils.h"

namespace korvalo {

// A cell: undefined, a text, a whole number or a real.
using TValeurColonne = std::variant<std::monostate, std::string, long long, double>;

template <class R>
struct TColonne {
  const char* Cle;
  Bilingue Libelle;
  int Decimales;
  Bilingue Lecture;
  TValeurColonne (*Valeur)(const R&);
};

template <class R>
using TDescription = std::span<const TColonne<R>>;

// The floor of one strain ("nt" or "suit").
struct TLignePlancher {
  const char* Jeu;
  const TPlancher* Plancher;
  int K;
};
// One point X of a threshold curve.
struct TPointCourbe {
  const TLigneSeuil* Ligne;
  int X;
};

// One row of a make-rate table, with the table's contract and rule.
struct TLigneReussiteSortie {
  const TLigneReussite* Ligne;
  const TTableauReussites* Tableau;
};

// One observation a system or count (column 1..NB_COLONNES) misjudges most.
struct TLigneErreur {
  const TGrandeErreur* Erreur;
  int Colonne;
};

TDescription<TLignePrecision> DescriptionPrecision();
TDescription<TPairePrecision> DescriptionPairesPrecision();
TDescription<TLigneSeuil> DescriptionSeuils();
TDescription<TPaireSeuil> DescriptionPairesSeuils();
TDescription<TPointCourbe> DescriptionCourbes();
TDescription<TLignePlancher> DescriptionPlancher();
TDescription<TLigneReussiteSortie> DescriptionReussites();
TDescription<TLigneErreur> DescriptionErreurs();

// The column of `cle`; throws std::out_of_range when there is none.
template <class R>
const TColonne<R>& Colonne(TDescription<R> d, std::string_view cle) {
  for (const TColonne<R>& c : d)
    if (cle == c.Cle) return c;
  throw std::out_of_range(std::string(cle));
}

// The numbers of the reports: '.' as decimal separator, `decimales`
// decimals, no "-0"; empty when undefined or not finite.
std::string NombreCsv(const std::optional<double>& x, int decimales = 10);
// A JSON string (quotes, backslashes and control characters escaped).
std::string TexteJson(const std::string& s);
// A JSON number as in the CSV, null when undefined.
std::string NombreJson(const std::optional<double>& x);

// A cell as CSV text (empty when undefined) and as a JSON value (null).
std::string ValeurCsv(const TValeurColonne& v);
std::string ValeurJson(const TValeurColonne& v);
// A cell with `decimales` decimals; "-" when undefined.
std::string ValeurTexte(const TValeurColonne& v, int decimales);
// A real cell as a number (nullopt when undefined or a text).
std::optional<double> ValeurReelle(const TValeurColonne& v);

template <class R>
std::string EnTeteCsv(TDescription<R> d) {
  std::string s;
  for (const TColonne<R>& c : d) s += (s.empty() ? "" : ",") + std::string(c.Cle);
  return s;
}

template <class R>
std::string LigneCsv(TDescription<R> d, const R& r) {
  std::string s;
  bool premier = true;
  for (const TColonne<R>& c : d) {
    if (!premier) s += ',';
    s += ValeurCsv(c.Valeur(r));
    premier = false;
  }
  return s;
}

// {"key": value, ...}; `suite` is written before the closing brace.
template <class R>
std::string ObjetJson(TDescription<R> d, const R& r, const std::string& suite = "") {
  std::string s = "{";
  for (const TColonne<R>& c : d) s += (s.size() > 1 ? ", \"" : "\"") + std::string(c.Cle) + "\": " + ValeurJson(c.Valeur(r));
  return s + suite + "}";
}

// A report's CSV: the identity comment lines, the header, one line a record.
template <class R>
std::vector<std::string> TableauCsv(std::vector<std::string> lignes, TDescription<R> d, const std::vector<R>& enregistrements) {
  lignes.push_back(EnTeteCsv(d));
  for (const R& r : enregistrements) lignes.push_back(LigneCsv(d, r));
  return lignes;
}

// The objects of a JSON array, one a record.
template <class R>
std::vector<std::string> ObjetsJson(TDescription<R> d, const std::vector<R>& enregistrements) {
  std::vector<std::string> l;
  for (const R& r : enregistrements) l.push_back(ObjetJson(d, r));
  return l;
}

// The JSON document of the analysis reports: the identity, then each named
// array (objects as ObjetsJson gives them).
std::vector<std::string> DocumentJson(const std::string& identite,
                                      const std::vector<std::pair<std::string, std::vector<std::string>>>& tableaux);

}  // namespace korvalo
