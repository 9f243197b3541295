// A throw-away SMTP server for the mail tests: `TPuitsSmtp` writes a test certificate (openssl, for
// 127.0.0.1) and a second, untrusted one, then starts the system's python3 (/usr/bin/python3, where Debian's
// python3-aiosmtpd lives) with aiosmtpd on a free port of 127.0.0.1, STARTTLS required and the login "assistance" /
// "secret" required after it; each mail it receives is written to its folder ("courrierN.eml", the envelope in
// "enveloppeN.txt"). Missing python3, aiosmtpd or openssl is a failure of the test, never a skip (scripts/install-deps
// installs them). The server stops, and its folder goes, with the object.
#pragma once

#include <signal.h>
#include <stdio.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/support/dossier_temporaire.h"

namespace nv::test {

inline constexpr const char* ScriptPuitsSmtp = R"PY(
import os, socket, ssl, sys
from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult, LoginPassword
dossier, certificat, cle = sys.argv[1:4]
class Puits:
    n = 0
    async def handle_DATA(self, server, session, envelope):
        Puits.n += 1
        with open(os.path.join(dossier, 'enveloppe%d.txt' % Puits.n), 'w') as f:
            f.write(envelope.mail_from + '\n' + '\n'.join(envelope.rcpt_tos) + '\n')
        with open(os.path.join(dossier, 'courrier%d.eml' % Puits.n), 'wb') as f:
            f.write(envelope.original_content or envelope.content)
        return '250 OK'
def authentifier(server, session, envelope, mechanism, auth_data):
    ok = isinstance(auth_data, LoginPassword) and auth_data.login == b'assistance' and auth_data.password == b'secret'
    return AuthResult(success=ok, handled=False)
contexte = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
contexte.load_cert_chain(certificat, cle)
s = socket.socket(); s.bind(('127.0.0.1', 0)); port = s.getsockname()[1]; s.close()
c = Controller(Puits(), hostname='127.0.0.1', port=port, tls_context=contexte, require_starttls=True,
               authenticator=authentifier, auth_require_tls=True)
c.start()
print(port, flush=True)
sys.stdin.read()
c.stop()
)PY";

class TPuitsSmtp {
 public:
  TPuitsSmtp() {
    Certificat = FDossier / "certificat.pem";
    Etranger = FDossier / "etranger.pem";
    for (const auto& [certificat, cle] :
         {std::pair{Certificat, FDossier / "cle.pem"}, std::pair{Etranger, FDossier / "cle_etrangere.pem"}}) {
      const std::string commande =
          "openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=127.0.0.1 "
          "-addext subjectAltName=IP:127.0.0.1,DNS:localhost -keyout '" +
          cle + "' -out '" + certificat + "' >/dev/null 2>&1";
      if (std::system(commande.c_str()) != 0) throw std::runtime_error("openssl: no test certificate");
    }
    Courriers = FDossier.CreerDossier("courriers");
    EcrireFichier(FDossier / "puits.py", ScriptPuitsSmtp);
    int entree[2], sortie[2];
    if (::pipe(entree) != 0 || ::pipe(sortie) != 0) throw std::runtime_error("pipe");
    FPid = ::fork();
    if (FPid == 0) {
      ::dup2(entree[0], 0);
      ::dup2(sortie[1], 1);
      const std::string journal = FDossier / "puits.journal";
      if (FILE* f = std::fopen(journal.c_str(), "w")) ::dup2(::fileno(f), 2);
      ::close(entree[1]);
      ::close(sortie[0]);
      const std::string script = FDossier / "puits.py", cle = FDossier / "cle.pem";
      ::execl("/usr/bin/python3", "python3", script.c_str(), Courriers.c_str(), Certificat.c_str(), cle.c_str(),
              nullptr);
      ::_exit(127);
    }
    ::close(entree[0]);
    ::close(sortie[1]);
    FEntree = entree[1];
    FILE* lecture = ::fdopen(sortie[0], "r");
    if (!lecture || std::fscanf(lecture, "%d", &Port) != 1 || Port <= 0) {
      if (lecture) std::fclose(lecture);
      Arreter();
      throw std::runtime_error("the SMTP sink did not start (python3-aiosmtpd missing?)");
    }
    std::fclose(lecture);
  }
  ~TPuitsSmtp() { Arreter(); }
  TPuitsSmtp(const TPuitsSmtp&) = delete;
  TPuitsSmtp& operator=(const TPuitsSmtp&) = delete;

  // The mails received, in order.
  std::vector<std::string> Recus() const {
    std::vector<std::string> courriers;
    for (int n = 1; std::filesystem::exists(Courriers + "/courrier" + std::to_string(n) + ".eml"); ++n)
      courriers.push_back(LireFichier(Courriers + "/courrier" + std::to_string(n) + ".eml"));
    return courriers;
  }
  std::string Enveloppe(int ANumero) const {
    return LireFichier(Courriers + "/enveloppe" + std::to_string(ANumero) + ".txt");
  }

  std::string Certificat;  // the server's, to trust
  std::string Etranger;    // another one, that vouches for nothing of this server
  std::string Courriers;
  int Port = 0;

 private:
  void Arreter() {
    if (FEntree >= 0) ::close(FEntree);  // the sink's end
    FEntree = -1;
    if (FPid > 0) {
      int etat = 0;
      for (int i = 0; i < 50 && ::waitpid(FPid, &etat, WNOHANG) == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
      if (::waitpid(FPid, &etat, WNOHANG) == 0) {
        ::kill(FPid, SIGKILL);
        ::waitpid(FPid, &etat, 0);
      }
    }
    FPid = -1;
  }

  DossierTemporaire FDossier;
  pid_t FPid = -1;
  int FEntree = -1;
};

}  // namespace nv::test
