// Runs test steps in child processes (fork), for the tests of what must hold between processes (file
// sharing, locks, a process killed mid-write): a step whose exit status comes back, a step whose text
// comes back, and a child that takes hold of something and keeps it until the test lets it go. A child
// never returns into the test framework: it leaves with _exit.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <string>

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

// Runs AEssai (answering a std::string) in a child process and answers that text; nothing when the
// step raised or the child could not be started, did not send it whole or did not end normally.
template <class F>
std::optional<std::string> TexteDUnAutreProcessus(F AEssai) {
  int tube[2];
  if (::pipe(tube) != 0) return std::nullopt;
  std::fflush(nullptr);
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(tube[0]);
    bool envoye = false;
    try {
      const std::string texte = AEssai();
      envoye = ::write(tube[1], texte.data(), texte.size()) == static_cast<ssize_t>(texte.size());
    } catch (...) {
    }
    ::_exit(envoye ? 0 : 1);
  }
  ::close(tube[1]);
  std::string recu;
  char tampon[256];
  for (ssize_t n; pid > 0 && (n = ::read(tube[0], tampon, sizeof tampon)) > 0;)
    recu.append(tampon, static_cast<size_t>(n));
  ::close(tube[0]);
  int statut = 0;
  if (pid < 0 || ::waitpid(pid, &statut, 0) != pid || !WIFEXITED(statut) || WEXITSTATUS(statut) != 0)
    return std::nullopt;
  return recu;
}

// A child process that takes hold of something (a file opened exclusively...) and keeps it until the
// test lets it go. APrendre runs in the child and is handed a function to call while it holds: that
// call tells the parent and waits. The constructor comes back once the child holds (Tient()) or
// failed (the step raised or never called). Liberer, or the destruction, lets the child go (its end
// releases what it held) and waits for it.
class TDetenteurAutreProcessus {
 public:
  template <class F>
  explicit TDetenteurAutreProcessus(F APrendre) {
    int pret[2], liberer[2];
    if (::pipe(pret) != 0) return;
    if (::pipe(liberer) != 0) {
      ::close(pret[0]);
      ::close(pret[1]);
      return;
    }
    std::fflush(nullptr);
    FPid = ::fork();
    if (FPid == 0) {
      ::close(pret[0]);
      ::close(liberer[1]);
      bool signale = false;
      const std::function<void()> tenir = [&] {
        char c = '1';
        signale = ::write(pret[1], &c, 1) == 1;
        // Returns at the parent's word, or when its end of the pipe closes.
        while (::read(liberer[0], &c, 1) < 0) {
        }
      };
      int code = 0;
      try {
        APrendre(tenir);
      } catch (...) {
        code = 1;
      }
      if (!signale) {
        const char c = '0';
        if (::write(pret[1], &c, 1) != 1) code = 2;
      }
      ::_exit(code);
    }
    ::close(pret[1]);
    ::close(liberer[0]);
    FLiberer = liberer[1];
    char etat = 0;
    FTient = FPid > 0 && ::read(pret[0], &etat, 1) == 1 && etat == '1';
    ::close(pret[0]);
  }
  ~TDetenteurAutreProcessus() { Liberer(); }
  TDetenteurAutreProcessus(const TDetenteurAutreProcessus&) = delete;
  TDetenteurAutreProcessus& operator=(const TDetenteurAutreProcessus&) = delete;

  bool Tient() const { return FTient; }
  // Lets the child go and waits for its end; nothing the second time.
  void Liberer() {
    if (FLiberer >= 0) ::close(FLiberer);
    FLiberer = -1;
    if (FPid > 0) ::waitpid(FPid, nullptr, 0);
    FPid = -1;
    FTient = false;
  }

 private:
  pid_t FPid = -1;
  int FLiberer = -1;
  bool FTient = false;
};

}  // namespace nv::test
