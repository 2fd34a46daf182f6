#pragma once
// A program of ours run as a process, as a user runs it: its exit status and
// what it wrote on its outputs.

#include <filesystem>
#include <string>
#include <vector>

namespace korvalo::test {

struct ResultatProcessus {
  int statut;  // the exit status, -1 when killed by a signal
  std::string sortie, erreur;
};

// Runs `programme` with `arguments` and only the variables of `environnement`
// (nothing inherited), its outputs captured through files of `captures`;
// standard output goes to `versSortie` instead when that is given.
ResultatProcessus LanceProcessus(const std::string& programme, const std::vector<std::string>& arguments,
                                 const std::vector<std::string>& environnement, const std::filesystem::path& captures,
                                 const std::string& versSortie = "");

// The lines of an output, without their '\n' and nothing else taken off, so
// that a stray '\r' shows.
std::vector<std::string> LignesSortie(const std::string& texte);

}  // namespace korvalo::test
