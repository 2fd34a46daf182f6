#pragma once
// Reading the reference file: its first lines, in one block, as views.

#include <string>
#include <string_view>
#include <vector>

#include "Bilingue.h"

namespace korvalo {

// Reads lines 1..N of the reference file at chemin into texte; lignes[d] is a
// view of line d (index 0 unused). With `exige`, fewer lines than N is an
// error; without it the count read is returned (0 for an empty file). A
// larger file is not read to its end. Throws ErreurEvaluation with the text
// for the user: missing file with how to make one, not a regular file, fewer
// than N lines, a NUL byte, a CR-only line end, an overlong line, with the
// file and line, in `langue`.
int LitReference(const std::string& chemin, int N, bool exige, std::string& texte,
                 std::vector<std::string_view>& lignes, Idiome langue);

}  // namespace korvalo
