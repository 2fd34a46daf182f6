#pragma once
// Paths are UTF-8 text in the whole program; std::filesystem takes and gives
// them through these two, so that on Windows (where a narrow path is in the
// ANSI code page) an accented name stays the same name.

#include <filesystem>
#include <string>

namespace korvalo {

inline std::filesystem::path CheminSysteme(const std::string& utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

inline std::string TexteChemin(const std::filesystem::path& chemin) {
  const std::u8string u8 = chemin.u8string();
  return std::string(u8.begin(), u8.end());
}

}  // namespace korvalo
