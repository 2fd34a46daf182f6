#include "support/Processus.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include "support/DossierTemporaire.h"

namespace korvalo::test {

ResultatProcessus LanceProcessus(const std::string& programme, const std::vector<std::string>& arguments,
                                 const std::vector<std::string>& environnement, const std::filesystem::path& captures,
                                 const std::string& versSortie) {
  std::vector<std::string> args = arguments, env = environnement;
  args.insert(args.begin(), programme);
  std::vector<char*> argv, envp;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  const std::string sortie = (captures / "stdout").string(), erreur = (captures / "stderr").string();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, versSortie.empty() ? sortie.c_str() : versSortie.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, erreur.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = 0;
  EXPECT_EQ(posix_spawn(&pid, programme.c_str(), &actions, nullptr, argv.data(), envp.data()), 0);
  posix_spawn_file_actions_destroy(&actions);
  int statut = 0;
  waitpid(pid, &statut, 0);
  return {WIFEXITED(statut) ? WEXITSTATUS(statut) : -1, LitOctets(sortie), LitOctets(erreur)};
}

std::vector<std::string> LignesSortie(const std::string& texte) {
  std::vector<std::string> l;
  std::size_t debut = 0;
  while (debut < texte.size()) {
    const std::size_t fin = texte.find('\n', debut);
    l.push_back(texte.substr(debut, fin - debut));
    debut = fin == std::string::npos ? texte.size() : fin + 1;
  }
  return l;
}

}  // namespace korvalo::test
