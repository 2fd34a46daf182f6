#pragma once
// Pieces of the reports of korvalo-cli fit, shared by --system and --count.

#include <optional>
#include <string>
#include <vector>

#include "Bilingue.h"
#include "Tenue.h"

namespace korvalo {

// printf into a string (at most 1023 bytes).
std::string Format(const char* modele, ...);

// A figure of the text report: `decimales` decimals, "-" when undefined.
std::string NombreAjustement(const std::optional<double>& x, int decimales = 4);

// The fit's figures in JSON: ten significant digits, null when undefined.
std::string ReelJson(const std::optional<double>& x);

// The held-out measures of one side (start or fitted) as a JSON object.
std::string TenueJson(const TMesuresTenues& m);

// The text report's measures, one line each: the training objective, then the
// held-out measures, start against fitted, with the changes' intervals.
std::vector<std::string> LignesMesuresTexte(double objectifDepart, double objectifAjuste, const TTenue& tenue,
                                            Idiome langue);

}  // namespace korvalo
