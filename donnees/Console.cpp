/*
 * Builds a main-style argument array and prepares the standard streams. On Windows the arguments
 * come from the wide command line in UTF-8, and the streams switch to binary with UTF-8 console
 * output; elsewhere argv is copied as given and nothing is set up.
 */
#include "Console.h"

#ifdef _WIN32
#include "SystemeWindows.h"

#include <shellapi.h>

#include <cstdio>
#endif

namespace korvalo {

#ifdef _WIN32
// ---------------------------------------------------------------- Windows
TArgumentsProgramme::TArgumentsProgramme(int argc, char** argv) {
  int n = 0;
  if (LPWSTR* larges = CommandLineToArgvW(GetCommandLineW(), &n)) {
    for (int i = 0; i < n; ++i) textes_.push_back(windows::Etroit(larges[i]));
    LocalFree(larges);
  } else {
    // When the wide command line cannot be split, the narrow argv is copied as given.
    textes_.assign(argv, argv + argc);
  }
  // Pointers are taken only once textes_ is complete, since growing the vector could move the
  // strings' buffers.
  for (std::string& t : textes_) pointeurs_.push_back(t.data());
  pointeurs_.push_back(nullptr);
}

void PrepareConsole() {
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
  SetConsoleOutputCP(CP_UTF8);
}
#else
// ---------------------------------------------------------------- POSIX
TArgumentsProgramme::TArgumentsProgramme(int argc, char** argv) : textes_(argv, argv + argc) {
  for (std::string& t : textes_) pointeurs_.push_back(t.data());
  pointeurs_.push_back(nullptr);
}

void PrepareConsole() {}
#endif

}  // namespace korvalo
