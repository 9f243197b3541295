// `TNvClientServeur`: a client's session with a server over TCP, the other end of `TNvServeur`.
//
// A session, in order (each answer checked, never assumed):
//   1. connection and host records (the client says it is a GP_Client and reads the server's record);
//   2. identification: a 16-byte mask drawn at random, enciphered under the key of the login alone;
//      the answer's challenge deciphers under the four-part key of login and password;
//   3. authentication: 48 clear bytes, the server's challenge hidden in a 32-byte proof at the
//      mask's positions, then the client's own challenge. The server must prove it knows the
//      password too: its answer hides the client's challenge the same way, or the session stops
//      there (MotDePasseIncorrect). Accepted, both frame entries turn to mode 2 under the session
//      key, which only the four-part key deciphers; the login and password are then forgotten;
//   4. login: the status asked and the server profile, answered with status and result.
// Then network orders (`Lien`, for an interlocutor: the service calls of proxies go through it),
// streams (`Telecharger`: the size announced, the pieces asked in turn at 0, 65536, ..., each piece
// checked against the position asked; a piece that does not fit, a stream that ends early or unfolds
// beyond TailleMaxFluxDeplie is an error and gives nothing; `Televerser`: offered with CM_SAUVER_STREAM,
// sent once the server asks it, each piece from the position the server asks), messages, and the
// disconnection.
//
// Waits: each wait turns the event loop (FTournerBoucle, the Qt loop by default) until its answer
// arrives, the connection goes or FDelaiMs passes. A synchronous order sent while one waits is
// refused (the link's rule).
//
// Ownership: the session owns its transport. Threads: the thread of the event loop.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "net/transport/communication_tcp_client.h"
#include "serveur/lien_client.h"

namespace nv {

// The result of a step whose answer never came (the connection went or the delay passed).
inline constexpr uint8_t ResultatSansReponse = 0xFF;
inline constexpr const char* MsgFluxRefuse = "Le serveur refuse le flux demandé";
inline constexpr const char* MsgFluxIncomplet = "Flux interrompu ou incohérent : rien n'est retenu";
inline constexpr const char* MsgSansReponseServeur = "Le serveur ne répond pas";

class TNvClientServeur {
 public:
  TNvClientServeur();
  ~TNvClientServeur();
  TNvClientServeur(const TNvClientServeur&) = delete;
  TNvClientServeur& operator=(const TNvClientServeur&) = delete;

  TCommunicationTcpClient& Tcp() { return *FTcp; }
  uint32_t FDelaiMs = 10000;
  // One turn of the event loop during a wait.
  std::function<void()> FTournerBoucle;
  // The host name this client gives the server.
  std::string FNomPoste = "nv_client";

  // --- The session's steps ---
  // Connects and exchanges the host records; false with AErreur set.
  bool Connecter(const std::string& AHote, uint16_t APort, std::string& AErreur);
  // The results are those of TypeResultatReponseLogin, or ResultatSansReponse. A password the server
  // does not know (its challenge does not decipher) gives MotDePasseIncorrect once the server has
  // refused an authentication made with it.
  uint8_t Identifier(const std::string& ALogin, const std::string& AMotDePasse);
  uint8_t Authentifier();
  // The answer {Statut, Resultat}; {NonAutorise, ResultatSansReponse} when none came.
  TypeReponseLogin Loguer(uint8_t AStatut, uint32_t AProfil = 0);
  bool Authentifie() const { return FTcp->EntreesCryptees(); }

  // --- After login ---
  // The link of the session's network orders (for an interlocutor).
  IPtr<TLienClient> Lien();
  // The whole stream of that kind, uncompressed; false with AErreur set (nothing in AContenu).
  bool Telecharger(TypeGenreStream AGenre, std::string& AContenu, std::string& AErreur);
  // Sends AContenu up as the stream of that kind (the server asks it, then each piece, and says when
  // it has the whole); false with AErreur set when the server refuses it or the session goes.
  bool Televerser(TypeGenreStream AGenre, const std::string& AContenu, std::string& AErreur);
  // A message to every connection of a user (the server writes the real sender in).
  void EnvoyerMessage(const std::string& ALoginDestinataire, const std::string& ATexte);
  // Says goodbye (CM_DECONNEXION) and closes; returns once what was sent has left (at most FDelaiMs).
  void Deconnecter();

  // --- Waiting ---
  bool Attendre(const std::function<bool()>& ACondition);
  // Waits for the next order of that code (kept orders first).
  bool AttendreOrdre(uint32_t ACode, TypeOrdreServeur& AOrdre);

 private:
  std::string Echanger(const std::string& ANomOrdre, int32_t AAutorisations, const std::string& ARequete,
                       bool ASynchrone);
  void Envoyer(uint32_t ACode, std::string_view ADonnees, TypeGenreEchange AGenre = GE_TousConnectes);
  std::string CleQuatre() const;

  UniqueObjet<TCommunicationTcpClient> FTcp;
  // Kept from identification to authentication only.
  std::string FLogin, FMotDePasse;
  TypeMasqueCryptage FMasque{};
  TypeChallenge FChallengeServeur{};
  bool FChallengeLu = false;
};

// A change of the users base the server pushed (CM_ENVOYER_OrdreReseau carrying one users-base
// modification order): the order's own body applies it to this process's copy of the users base (it
// does nothing when the process holds none), and ALigne describes it in one line ("Base des
// utilisateurs : création de l'utilisateur 31"). False, with nothing done, for any other order, an
// order of another class or bytes that do not read as one.
bool ModificationBaseUtilisateursRecue(const TypeOrdreServeur& AOrdre, std::string& ALigne);

}  // namespace nv
