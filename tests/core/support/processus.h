// Runs a test step in a child process (fork), for the tests of what must hold between processes (file
// sharing, locks, a process killed mid-write). The child never returns into the test framework: it
// leaves with _exit and the status of the step.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

namespace nv::test {

// Runs AEssai in a child process and answers its exit status (0 to 97); 98 when the step raised, -1
// when the child could not be started or waited for, 100 + the signal when it died.
template <class F>
int DansUnAutreProcessus(F AEssai) {
  std::fflush(nullptr);
  const pid_t pid = ::fork();
  if (pid == 0) {
    int code = 98;
    try {
      code = AEssai();
    } catch (...) {
      code = 98;
    }
    ::_exit(code);
  }
  int statut = 0;
  if (pid < 0 || ::waitpid(pid, &statut, 0) != pid) return -1;
  return WIFEXITED(statut) ? WEXITSTATUS(statut) : 100 + WTERMSIG(statut);
}

}  // namespace nv::test
