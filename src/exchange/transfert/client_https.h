// The HTTPS client of the hosted upload: one POST a call, over Qt Network, waited for in a local event
// loop. Only "https://" addresses are taken (any other scheme is refused before anything is sent); the
// server's certificate and host name are checked against the system's authorities and those of a PEM
// file when one is given, and any TLS fault ends the call; a redirection is never followed (an answer
// of status 3xx is a failure); an answer longer than the bound is cut off and refused. The Basic
// credentials go in the authorization header only, and neither they nor that header are ever written
// to a log, a trace or a message.
//
// Needs a Qt application object (the program's, or the test's). Threads: the caller's, one call at a
// time per object.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/erreur.h"

class QByteArray;

namespace nv {

// A call that could not be made or completed: the network's own text and code (0 when the fault is
// ours: scheme, size, redirection), the HTTP status when there was one (0 otherwise).
class EErreurHTTPS : public Exception {
 public:
  EErreurHTTPS(const std::string& AMessage, int32_t ACodeReseau, int32_t AStatut)
      : Exception(AMessage), FCodeReseau(ACodeReseau), FStatut(AStatut) {}
  int32_t CodeReseau() const { return FCodeReseau; }
  int32_t Statut() const { return FStatut; }

 private:
  int32_t FCodeReseau;
  int32_t FStatut;
};

inline constexpr const char* MsgAdresseNonHTTPS = "L'adresse du service doit commencer par https:// : %s";
inline constexpr const char* MsgReponseTropLongue = "La réponse du service dépasse %s octets.";
inline constexpr const char* MsgRedirectionRefusee = "Le service a répondu par une redirection, qui n'est pas suivie.";

struct TypeReponseHTTPS {
  int32_t Statut = 0;
  std::string Corps;
  // The answer's Content-Type header as the server wrote it; empty without one.
  std::string TypeContenu;
};

class TClientHTTPS {
 public:
  // EErreurHTTPS when the address is not an https:// one (the scheme compared without case).
  explicit TClientHTTPS(const std::string& AAdresse);

  // Authorities added to the system's for the server's certificate (a PEM file); none by default.
  void DefinirAutorites(const std::string& AFichierPEM) { FAutorites = AFichierPEM; }
  // "Authorization: Basic " and the Base64 of the ANSI bytes of the upper-cased user, ":" and password.
  void DefinirIdentifiants(const std::string& AUtilisateur, const std::string& AMotDePasse);
  void DefinirTailleMaximale(size_t AOctets) { FTailleMaximale = AOctets; }
  void DefinirDelai(int32_t AMillisecondes) { FDelai = AMillisecondes; }

  // Posts the body (text/xml, UTF-8) with the SOAP action; the answer whatever its status but 3xx.
  // EErreurHTTPS on a network, TLS, size or redirection fault.
  TypeReponseHTTPS Poster(const std::string& AActionSOAP, const std::string& ACorps);
  // The same with the body as it is sent, shared with the request rather than copied.
  TypeReponseHTTPS Poster(const std::string& AActionSOAP, const QByteArray& ACorps);

  // One request of any verb (PUT, GET...) on a path of the address's scheme, host and port, with the
  // headers given (name, value) and the body (none when empty and the verb is GET); the answer whatever
  // its status but 3xx, under the same checks as Poster. While the request is pending, AEtapeAttente
  // (when set) runs every few milliseconds; an exception it throws aborts the request and leaves the
  // call unchanged.
  TypeReponseHTTPS Executer(const std::string& AVerbe, const std::string& AChemin, const std::string& ACorps,
                            const std::vector<std::pair<std::string, std::string>>& AEntetes,
                            const std::function<void()>& AEtapeAttente = {});
  TypeReponseHTTPS Executer(const std::string& AVerbe, const std::string& AChemin, const QByteArray& ACorps,
                            const std::vector<std::pair<std::string, std::string>>& AEntetes,
                            const std::function<void()>& AEtapeAttente = {});

  const std::string& Adresse() const { return FAdresse; }
  // The authorization line's value, for the wire only.
  const std::string& Authentification() const { return FAuthentification; }

 private:
  std::string FAdresse;
  std::string FAutorites;
  std::string FAuthentification;
  size_t FTailleMaximale = 1 << 20;
  int32_t FDelai = 60000;
};

}  // namespace nv
