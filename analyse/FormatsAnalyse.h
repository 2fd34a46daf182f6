#pragma once
// The analysis reports as lines of text: fixed-width text in the language
// handed in, CSV and JSON. Pure functions of the computed records.

#include <optional>
#include <string>
#include <vector>

#include "Enregistrements.h"
#include "Observations.h"
#include "Precision.h"
#include "Reussites.h"
#include "Plancher.h"
#include "Seuils.h"

namespace korvalo {

// "# key = value" lines: sha256, lines, lines_used (when fewer), then the
// manifest (its keys, "stale" or "none").
std::vector<std::string> LignesIdentiteCsv(const TIdentiteReference& identite);
// The identity as a JSON object (one line).
std::string IdentiteJson(const TIdentiteReference& identite);
// The identity header of the text reports.
// What korvalo-cli says on stderr when the deals used repeat some: "" when none.
std::string AvisDonnesRepetees(const TIdentiteReference& id, Idiome langue);
std::vector<std::string> LignesIdentiteTexte(const TIdentiteReference& identite, Idiome langue);

std::vector<std::string> PrecisionCsv(const TIdentiteReference& identite, const TTableauPrecision& t, bool paires);
std::vector<std::string> PrecisionJson(const TIdentiteReference& identite, const TTableauPrecision& t);
std::vector<std::string> PrecisionTexte(const TIdentiteReference& identite, const TTableauPrecision& t,
                                        Idiome langue);

std::vector<std::string> SeuilsCsv(const TIdentiteReference& identite, const TTableauSeuils& t, bool paires,
                                   bool courbes);
std::vector<std::string> SeuilsJson(const TIdentiteReference& identite, const TTableauSeuils& t, bool courbes);
std::vector<std::string> SeuilsTexte(const TIdentiteReference& identite, const TTableauSeuils& t, Idiome langue);

std::vector<std::string> PlancherCsv(const TResultatPlancher& p);
std::vector<std::string> PlancherJson(const TResultatPlancher& p);
std::vector<std::string> PlancherTexte(const TResultatPlancher& p, Idiome langue);

std::vector<std::string> ReussitesCsv(const TIdentiteReference& identite, const TTableauReussites& t);
std::vector<std::string> ReussitesJson(const TIdentiteReference& identite, const TTableauReussites& t);
std::vector<std::string> ReussitesTexte(const TIdentiteReference& identite, const TTableauReussites& t,
                                        Idiome langue);

// System name of the reports for a letter.
std::string NomSysteme(char lettre);
// The same, or a count's name in `langue`.
std::string NomSysteme(char lettre, const TNomCompte& compte, Idiome langue);

}  // namespace korvalo
