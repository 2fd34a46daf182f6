/*
 * Runs a program as a child process with exactly the given environment and waits for it to end.
 * Its stdout goes to captures/stdout, or to versSortie when that is not empty, and its stderr goes
 * to captures/stderr. The exit code is returned with the text of both capture files. The Windows
 * branch builds a quoted UTF-16 command line and an environment block, and the child inherits the
 * file handles. The POSIX branch uses posix_spawn with file actions. LignesSortie then splits a
 * captured text into lines.
 */
#include "support/Processus.h"

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#endif

#include <gtest/gtest.h>

#include "support/DossierTemporaire.h"

namespace korvalo::test {

#ifdef _WIN32
// ---------------------------------------------------------------- Windows
namespace {

// Two calls: the first returns the UTF-16 length, the second converts into a buffer of that size.
// An empty input returns early because a length of 0 cannot be told apart from a failure.
std::wstring Large(const std::string& utf8) {
  if (utf8.empty()) return {};
  const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring large(static_cast<std::size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), large.data(), n);
  return large;
}

// One argument quoted as CommandLineToArgvW reads it back.
std::wstring Cite(const std::wstring& arg) {
  // An argument with no space, tab, newline, vertical tab or quote is passed as it stands. An
  // empty argument is still quoted as "", or it would vanish from the command line.
  if (!arg.empty() && arg.find_first_of(L" \t\n\v\"") == std::wstring::npos) return arg;
  std::wstring cite = L"\"";
  for (std::size_t i = 0;; ++i) {
    std::size_t barres = 0;
    while (i < arg.size() && arg[i] == L'\\') {
      ++i;
      ++barres;
    }
    if (i == arg.size()) {
      cite.append(barres * 2, L'\\');
      break;
    }
    // Backslashes before a quote are doubled and one more is added to escape the quote, so \"
    // becomes \\\"; backslashes elsewhere stay literal.
    if (arg[i] == L'"')
      cite.append(barres * 2 + 1, L'\\');
    else
      cite.append(barres, L'\\');
    cite.push_back(arg[i]);
  }
  return cite + L"\"";
}

HANDLE CreeSortie(const std::string& chemin) {
  // The handle is made inheritable so the child can write to it. The share flags let other opens
  // of the file proceed, and CREATE_ALWAYS truncates any earlier capture.
  SECURITY_ATTRIBUTES heritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  return CreateFileW(Large(chemin).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                     &heritable, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
}

}  // namespace

ResultatProcessus LanceProcessus(const std::string& programme, const std::vector<std::string>& arguments,
                                 const std::vector<std::string>& environnement, const std::filesystem::path& captures,
                                 const std::string& versSortie) {
  std::wstring ligne = Cite(Large(programme));
  for (const std::string& a : arguments) ligne += L" " + Cite(Large(a));
  // The given variables only, but the system's own and this PATH: the program
  // finds its DLLs and the system's as the test does.
  std::wstring bloc;
  // A PATH in the given list is dropped; the test's own PATH is added below instead. Each entry
  // ends with its own NUL.
  for (const std::string& e : environnement)
    if (e.rfind("PATH=", 0) != 0) bloc += Large(e) + L'\0';
  for (const wchar_t* nom : {L"PATH", L"SystemRoot", L"windir"}) {
    wchar_t valeur[32768];
    const DWORD n = GetEnvironmentVariableW(nom, valeur, 32768);
    // A result of 0 (variable not set) or 32768 or more (value too long for the buffer) leaves
    // that variable out.
    if (n > 0 && n < 32768) bloc += std::wstring(nom) + L"=" + valeur + L'\0';
  }
  // A second NUL ends the environment block.
  bloc += L'\0';
  const std::string sortie = (captures / "stdout").string(), erreur = (captures / "stderr").string();
  const HANDLE hSortie = CreeSortie(versSortie.empty() ? sortie : versSortie), hErreur = CreeSortie(erreur);
  STARTUPINFOW demarrage{};
  demarrage.cb = sizeof demarrage;
  demarrage.dwFlags = STARTF_USESTDHANDLES;
  // The child gets no standard input.
  demarrage.hStdInput = INVALID_HANDLE_VALUE;
  demarrage.hStdOutput = hSortie;
  demarrage.hStdError = hErreur;
  PROCESS_INFORMATION processus{};
  const BOOL lance = CreateProcessW(nullptr, ligne.data(), nullptr, nullptr, TRUE, CREATE_UNICODE_ENVIRONMENT,
                                    bloc.data(), nullptr, &demarrage, &processus);
  // The child holds its own inherited copies, so the parent closes its copies right after the
  // launch.
  CloseHandle(hSortie);
  CloseHandle(hErreur);
  EXPECT_TRUE(lance) << "cannot start " << programme << " (error " << GetLastError() << ")";
  // Stays -1 when the process could not be started.
  DWORD code = static_cast<DWORD>(-1);
  if (lance) {
    WaitForSingleObject(processus.hProcess, INFINITE);
    GetExitCodeProcess(processus.hProcess, &code);
    CloseHandle(processus.hProcess);
    CloseHandle(processus.hThread);
  }
  // The stdout text always comes from captures/stdout, even when stdout was sent to versSortie.
  return {static_cast<int>(code), LitOctets(sortie), LitOctets(erreur)};
}
#else
// ---------------------------------------------------------------- POSIX
ResultatProcessus LanceProcessus(const std::string& programme, const std::vector<std::string>& arguments,
                                 const std::vector<std::string>& environnement, const std::filesystem::path& captures,
                                 const std::string& versSortie) {
  // Copies are made because argv and envp need mutable char pointers; argv[0] is the program
  // itself.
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
  // Descriptor 1 is opened to versSortie or captures/stdout, created or truncated with mode 0644;
  // descriptor 2 goes to captures/stderr the same way.
  posix_spawn_file_actions_addopen(&actions, 1, versSortie.empty() ? sortie.c_str() : versSortie.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, erreur.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = 0;
  // posix_spawn does not search PATH, so programme must be a path to the executable.
  EXPECT_EQ(posix_spawn(&pid, programme.c_str(), &actions, nullptr, argv.data(), envp.data()), 0);
  posix_spawn_file_actions_destroy(&actions);
  int statut = 0;
  waitpid(pid, &statut, 0);
  // The exit status is used only for a normal exit; a child ended by a signal gives -1.
  return {WIFEXITED(statut) ? WEXITSTATUS(statut) : -1, LitOctets(sortie), LitOctets(erreur)};
}

#endif

// Splits on '\n' and keeps any '\r'. A final newline adds no empty last line: "a\nb\n" gives
// {"a","b"}, while "a\n\nb" gives {"a","","b"}.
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
