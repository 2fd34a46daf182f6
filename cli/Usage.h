#pragma once
// korvalo-cli's usage text, in the current language.

#include <string>

namespace korvalo {

std::string MessageUsage();

}  // namespace korvalo
