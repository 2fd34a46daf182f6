#include "SortiesAjustement.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>

namespace korvalo {

std::string Format(const char* modele, ...) {
  char tampon[1024];
  va_list args;
  va_start(args, modele);
  std::vsnprintf(tampon, sizeof tampon, modele, args);
  va_end(args);
  return tampon;
}

std::string NombreAjustement(const std::optional<double>& x, int decimales) {
  if (!x) return "-";
  return Format("%.*f", decimales, *x);
}

std::string ReelJson(const std::optional<double>& x) {
  if (!x || !std::isfinite(*x)) return "null";
  return Format("%.10g", *x);
}

std::string TenueJson(const TMesuresTenues& m) {
  std::string r = "{\"rmse_2\": " + ReelJson(m.Rmse2) + ", \"rmse_6\": " + ReelJson(m.Rmse6) + ", \"n_2\": " +
                  std::to_string(m.N2) + ", \"n_6\": " + std::to_string(m.N6) + ", \"v_imps\": {";
  for (int q = 0; q < NB_QUESTIONS_AJUSTEMENT; ++q)
    r += std::string(q ? ", " : "") + "\"" + NomQuestion(q) + "\": " + ReelJson(m.V[q]);
  r += "}, \"thresholds\": {";
  for (int q = 0; q < NB_QUESTIONS_AJUSTEMENT; ++q)
    r += std::string(q ? ", " : "") + "\"" + NomQuestion(q) + "\": " +
         (m.Seuil[q] ? std::to_string(*m.Seuil[q]) : std::string("null"));
  return r + "}}";
}

}  // namespace korvalo
