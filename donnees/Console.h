#pragma once
// What a command-line program sets up first. On Windows: standard input and
// outputs in binary mode (a report keeps its bytes: no CR added before LF),
// the console told that the output is UTF-8, and the arguments taken from the
// wide command line in UTF-8. Elsewhere the arguments are used as given.

#include <string>
#include <vector>

namespace korvalo {

class TArgumentsProgramme {
 public:
  TArgumentsProgramme(int argc, char** argv);
  TArgumentsProgramme(const TArgumentsProgramme&) = delete;
  TArgumentsProgramme& operator=(const TArgumentsProgramme&) = delete;
  int Nombre() const { return static_cast<int>(textes_.size()); }
  // argv as main receives it (ends with a null pointer); lives as long as this object.
  char** Valeurs() { return pointeurs_.data(); }

 private:
  std::vector<std::string> textes_;
  std::vector<char*> pointeurs_;
};

void PrepareConsole();

}  // namespace korvalo
