#pragma once
// korvalo-cli's usage text, in the language handed in.

#include <string>

#include "Bilingue.h"

namespace korvalo {

std::string MessageUsage(Idiome langue);

}  // namespace korvalo
