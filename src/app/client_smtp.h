// The SMTP client (`TClientSmtp`) over Qt Network: one session to the server of the mail parameters
// (parametres_internet.h), encrypted before anything of the account goes: TLS from the first byte, or
// STARTTLS on a plain connection (a server that does not offer it is refused). The server's certificate
// is checked against the authorities of the parameters' file (the system's when none) and the server's
// name; an untrusted or mismatched certificate ends the session. The account, when given, logs in by
// AUTH PLAIN (else LOGIN); its password goes only to the encrypted socket, never into a message.
//
// Every failure raises ESmtp with the server's answer or the socket's error. Blocking, with the
// parameters' delay for each step; main thread (no event loop needed).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/parametres_internet.h"
#include "core/objet.h"

namespace nv {

NV_EXCEPTION(ESmtp, Exception)

class TClientSmtp {
 public:
  explicit TClientSmtp(TypeParametresInternet AParametres);
  ~TClientSmtp();
  TClientSmtp(const TClientSmtp&) = delete;
  TClientSmtp& operator=(const TClientSmtp&) = delete;

  // Opens a session, gives the sender, closes.
  void Tester();

  // A session: opened (greeting, EHLO, encryption, login), mails sent in it, closed by QUIT.
  void Ouvrir();
  // One mail: the envelope's sender and recipients (bare addresses), the message with its headers, lines
  // ended by CRLF (a line's leading dot doubled here).
  void Envoyer(const std::string& AExpediteur, const std::vector<std::string>& ADestinataires,
               const std::string& AMessage);
  void Fermer();

 private:
  struct TSession;
  TypeParametresInternet FParametres;
  std::unique_ptr<TSession> FSession;
};

// The bare address of "Name <address>" or "<address>" (the text trimmed when it has no brackets).
std::string AdresseNue(const std::string& AAdresse);

}  // namespace nv
