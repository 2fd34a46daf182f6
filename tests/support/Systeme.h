#pragma once
// The few system calls tests make, on Linux and on Windows.

#include <cstdlib>
#include <filesystem>
#include <string>

#ifdef _WIN32
#include <process.h>
#else
#include <unistd.h>
#endif

namespace korvalo::test {

// Sets (valeur != nullptr) or removes an environment variable.
inline void PoseVariable(const char* nom, const char* valeur) {
#ifdef _WIN32
  _putenv_s(nom, valeur ? valeur : "");  // an empty value removes it
#else
  if (valeur)
    ::setenv(nom, valeur, 1);
  else
    ::unsetenv(nom);
#endif
}

// A path as the system writes it in messages (backslashes on Windows).
inline std::string Natif(const std::string& chemin) {
  return std::filesystem::path(chemin).make_preferred().string();
}

inline long IdProcessus() {
#ifdef _WIN32
  return static_cast<long>(_getpid());
#else
  return static_cast<long>(::getpid());
#endif
}

}  // namespace korvalo::test
