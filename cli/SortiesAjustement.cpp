/*
 * Formats the fit reports' figures as fixed-width text lines and as JSON fragments, showing an
 * undefined value as "-" in text and as null in JSON. Format is the printf core under every other
 * function here. TenueJson and LignesMesuresTexte walk the NB_QUESTIONS_AJUSTEMENT questions in
 * index order and name each one with NomQuestion, so the JSON keys and the text rows come out in
 * the same order.
 */
#include "SortiesAjustement.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>

#include "Ajustement.h"
#include "TextesAjustement.h"

namespace korvalo {

// Output longer than the 1024-byte buffer is cut by vsnprintf, which still ends the buffer with a
// terminator, so the returned string is the cut prefix.
std::string Format(const char* modele, ...) {
  char tampon[1024];
  va_list args;
  va_start(args, modele);
  std::vsnprintf(tampon, sizeof tampon, modele, args);
  va_end(args);
  return tampon;
}

// The precision comes from the argument through "%.*f": 0.1234567 with 6 decimals gives
// "0.123457".
std::string NombreAjustement(const std::optional<double>& x, int decimales) {
  if (!x) return "-";
  return Format("%.*f", decimales, *x);
}

// Infinite and NaN values also become null, because JSON has no literal for them. "%.10g" keeps
// ten significant digits: 1/3 gives 0.3333333333.
std::string ReelJson(const std::optional<double>& x) {
  if (!x || !std::isfinite(*x)) return "null";
  return Format("%.10g", *x);
}

// Builds {"rmse_2": …, "rmse_6": …, "n_2": …, "n_6": …, "v_imps": {question: value, …},
// "thresholds": {question: integer or null, …}}.
std::string TenueJson(const TMesuresTenues& m) {
  std::string r = "{\"rmse_2\": " + ReelJson(m.Rmse2) + ", \"rmse_6\": " + ReelJson(m.Rmse6) + ", \"n_2\": " +
                  std::to_string(m.N2) + ", \"n_6\": " + std::to_string(m.N6) + ", \"v_imps\": {";
  // The separator goes before every entry except the first, so no trailing comma is produced.
  for (int q = 0; q < NB_QUESTIONS_AJUSTEMENT; ++q)
    r += std::string(q ? ", " : "") + "\"" + NomQuestion(q) + "\": " + ReelJson(m.V[q]);
  r += "}, \"thresholds\": {";
  for (int q = 0; q < NB_QUESTIONS_AJUSTEMENT; ++q)
    r += std::string(q ? ", " : "") + "\"" + NomQuestion(q) + "\": " +
         (m.Seuil[q] ? std::to_string(*m.Seuil[q]) : std::string("null"));
  return r + "}}";
}

std::vector<std::string> LignesMesuresTexte(double objectifDepart, double objectifAjuste, const TTenue& tenue,
                                            Idiome langue) {
  auto T = [langue](TexteAjustement t) { return TexteDAjustement(t, langue); };
  std::vector<std::string> lignes{T(TexteAjustement::EnTeteMesures)};
  // Each row is the name left-aligned in 32 columns, then start and fitted in 10 columns each.
  // When an estimate is passed, its value and its [low, high] interval follow; rows without one
  // stop after the fitted column.
  auto rangee = [&](const std::string& nom, const std::optional<double>& a, const std::optional<double>& b,
                    const TEstimation* d) {
    std::string l = Format("%-32s %10s  %10s", nom.c_str(), NombreAjustement(a, 6).c_str(), NombreAjustement(b, 6).c_str());
    if (d)
      l += Format("  %10s  [%s, %s]", NombreAjustement(d->Valeur, 6).c_str(), NombreAjustement(d->Bas, 6).c_str(),
                  NombreAjustement(d->Haut, 6).c_str());
    lignes.push_back(l);
  };
  rangee(T(TexteAjustement::ObjectifEntrainement), objectifDepart, objectifAjuste, nullptr);
  rangee(T(TexteAjustement::RmseSansAtout), tenue.Depart.Rmse2, tenue.Ajuste.Rmse2, &tenue.dRmse2);
  rangee(T(TexteAjustement::RmseCouleur), tenue.Depart.Rmse6, tenue.Ajuste.Rmse6, &tenue.dRmse6);
  // A threshold that is absent is shown as "-".
  auto seuil = [](const std::optional<int>& x) { return x ? std::to_string(*x) : std::string("-"); };
  for (int q = 0; q < NB_QUESTIONS_AJUSTEMENT; ++q) {
    rangee(Format(T(TexteAjustement::ValeurQuestion), NomQuestion(q)), tenue.Depart.V[q], tenue.Ajuste.V[q], nullptr);
    // The threshold line sits under its question's row: 2 spaces plus a 30-column name make 32, so
    // its figures line up with the start and fitted columns above.
    lignes.push_back(Format("  %-30s %10s  %10s", T(TexteAjustement::Seuil), seuil(tenue.Depart.Seuil[q]).c_str(),
                            seuil(tenue.Ajuste.Seuil[q]).c_str()));
  }
  // The note on how the intervals were computed always closes the list.
  lignes.push_back(T(TexteAjustement::MethodeIntervalles));
  return lignes;
}

}  // namespace korvalo
