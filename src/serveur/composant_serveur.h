// The server component `TNvServeur`: it meets the clients over the TCP server transport. It takes a
// connection through identification, authentication and login, runs the requests and network orders
// of logged-in connections under their own user, brackets every request with its begin and end
// signals, forwards user messages, and is the sending side of the kernel's network interlocutors
// (`ICommuniquantReseau`). `TNvServeurDonnees` adds the network base it serves.
//
// A connection, in order (each step checked, not assumed):
//   1. identification (CM_DEMANDER_IDENTIFICATION): the client's 16-byte challenge, enciphered under a
//      key built from one user's identifiers, must decipher under the key of exactly one candidate of
//      the client's kind; an ambiguous challenge fails like an unknown one. The failures of a
//      connection are counted; from the tenth on, nothing is tried. The answer carries the server's
//      challenge enciphered under the four-part key of the identities found.
//   2. authentication (CM_DEMANDER_AUTHENTIFICATION): exactly 48 clear bytes, the server's challenge
//      hidden at the client's positions, then the client's own challenge; accepted, both frame
//      entries turn to mode 2 under a fresh session key. Any other length is an offence, unanswered.
//   3. login (CM_DEMANDER_LOGIN): status asked, server profile; answered with status and result.
// Sound choices where the design grants too much:
//   - a login before authentication is refused (NonAutorise / ConnexionRefusee);
//   - a refusal decided on the way never turns into a grant (profile 0, web-service clients);
//   - built-in accounts (super-user, guest) with an empty password are no candidates for a remote
//     identification unless FConnexionSansMotDePasse is set (off by default): a relay, whose key
//     holds both, needs both;
//   - requests and network orders run only for logged-in connections whose frames are enciphered
//     both ways (the transport's rule, checked again here), each under the user the connection
//     identified as: the connection's login, or its extended login when it works as the guest for a
//     real user; never under the super-user by default. The user is given through the request context
//     (`ContexteCourant`), never by changing a process-wide login;
//   - every service call passes FAdmissionAppelService, and a service whose proxy's mask shares no bit
//     with the client type of the connection's kind (TypeDeClientDuGenre: the proxies TableauProxies
//     answers that client type, whether the connection asked for them or not) is "Service non
//     recensé %s" (the published-base and proxy-management services excepted);
//   - messages are taken only from logged-in connections and name their real sender;
//   - streams go only to logged-in connections whose frames are enciphered, compressed by zlib and
//     sent in the pieces the client asks (each capped at the largest piece size);
//   - a stream a client sends up is taken only after the server asked it (the client offers it with
//     CM_SAUVER_STREAM, and only a logged-in connection with enciphered frames may; the base only from
//     the holder of the exclusive mode allowed to modify), and only of the kind asked. Its pieces are
//     stored as they arrive (never a buffer of the announced size made up front); a piece of another
//     kind, of no byte, longer than what is left or that cannot be stored refuses the stream and
//     drops what came. Only a whole stream that unfolds is given to FSurLireStream; a base it cannot
//     read disconnects its sender;
//   - the exclusive mode is granted only to a logged-in connection allowed to modify (AutoriseModif,
//     frames enciphered), for a known action, and left only by its holder (anyone else is answered 0
//     and changes nothing).
//
// Presence on UDP (clients broadcasting to find a server) is started only when FServeurUdp is set:
// Activer starts UDP, then TCP, and when TCP cannot start UDP is stopped again.
//
// Ownership: the component owns its UDP and TCP server transports and blacklist; it is not counted (its owner
// frees it; the interlocutors holding it as ICommuniquantReseau must go first). Threads: main thread.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/infos_serveur.h"
#include "app/mode_exclusif_operateur.h"
#include "kernel/interlocuteurs.h"
#include "kernel/net_base.h"
#include "net/transport/blacklist.h"
#include "net/transport/communication_tcp.h"
#include "net/transport/communication_udp.h"
#include "net/transport/serveur_clients_connectes.h"
#include "serveur/requete_reseau.h"
#include "serveur/synchronisation_journal.h"
#include "serveur/utilisateurs_serveur.h"

namespace nv {

inline constexpr const char* MsgOrdreNonRetransmis =
    "Impossible de retransmettre l'ordre réseau au destinataire approprié (non actif) !";
inline constexpr const char* MsgReentranceSynchrone = "EnvoyerOrdreReseauSynchrone : réentrance";
inline constexpr const char* MsgSansReponse = "TNvClientServeur.EnvoyerOrdreReseauSynchrone : BufferReponse = NIL";
inline constexpr const char* MsgAppelServiceRefuse = "Appel du service %s refusé";
inline constexpr const char* MsgNomOrdreDifferent = "L'ordre %s ne correspond pas à son contenu";
// The result of a consultation refused because the group's kind allows none.
inline constexpr TypeResultatReponseLogin ResultatGroupeSansConsultation = ConnexionInternetInterdite;
inline constexpr uint32_t NombreMaxEchecsIdentification = 10;
// The journal lines of a refused identification, authentication or login (address; login; result).
inline constexpr const char* MsgIdentificationRefusee = "Identification refusée : adresse %s";
inline constexpr const char* MsgAuthentificationRefusee = "Authentification refusée : login %s, adresse %s";
inline constexpr const char* MsgLoginRefuse = "Login refusé : login %s, adresse %s, résultat %s";
// The journal line of a refusal met while a connection's order runs (the refusal; login; address).
inline constexpr const char* MsgRefusDansRequete = "%s : login %s, adresse %s";

// The client-type bits of a connection of kind AGenreClient (TypeGenreProcess): every kind the server
// admits is a client of the product, handed the product's and the shared services and those of the
// users base; any other kind none.
uint32_t TypeDeClientDuGenre(uint8_t AGenreClient);

// Who an order or request runs for.
struct TypeContexteRequete {
  int32_t IdentConnexion = 0;
  uint32_t NumeroUtilisateur = 0;
  uint32_t IdentUtilisateur = 0;
  TypeLoginCrypte Login;
  uint8_t Statut = NonAutorise;
  uint8_t GenreClient = GP_Inconnu;
  // The connection held the exclusive mode when the order began.
  bool ModeExclusif = false;
};

class TNvServeur : public TObjetInterfacable,
                   public virtual ICommuniquantReseau,
                   public IClientsConnectes,
                   public virtual IServeurClientsConnectes,
                   public virtual IModeExclusifOperateur {
  NV_CLASSE(TNvServeur, TObjetInterfacable)
 public:
  // AUtilisateurs is borrowed and outlives the component.
  explicit TNvServeur(IUtilisateursServeur& AUtilisateurs);
  ~TNvServeur() override;

  TCommunicationTcpServeur& Tcp() { return *FTcp; }
  TCommunicationUdpServeur& Udp() { return *FUdp; }
  TClassBlackListageClientServeur& BlackListage() { return *FBlackListage; }
  IUtilisateursServeur& Utilisateurs() { return FUtilisateurs; }

  // --- Settings ---
  uint32_t FIdentProfilServeur = 0;
  // Built-in accounts with an empty password may identify remotely.
  bool FConnexionSansMotDePasse = false;
  // Activer starts the UDP presence server too.
  bool FServeurUdp = false;
  // The application name (at most 10 characters), copied into both transports: presence requests are
  // answered only when they name it exactly. Empty by default.
  void SetNomApplication(const std::string& ANom);
  std::string NomApplication() const { return FUdp->FNomApplication.AnsiVersChaine(); }
  // The name of the served base as the host record gives it to any machine that asks (its file name,
  // without the server's folders); empty while none is served. Setting it tells FOnNomBaseChange.
  const std::string& NomBase() const { return FNomBase; }
  void SetNomBase(const std::string& ANom);

  // --- Events ---
  std::function<void()> FOnNomBaseChange;
  // A connection can exchange orders, told once it has been sent its idents: for a client relayed
  // through another connection, the client's ident at the relay (0 for a direct connection), then its
  // ident here.
  std::function<void(int32_t AIdentLocal, int32_t AIdent)> FSurCommunicationPrete;
  std::function<void()> FSurDebutRequete;
  std::function<void()> FSurFinRequete;
  // A request admitted (the owner answers it through Tcp().RepondreRequete).
  std::function<void(int32_t AIdent, uint32_t ARequete, uint32_t AValeur, const void* AParametre, uint32_t ATaille)>
      FExecuterRequete;
  // The rights check of a service call; refusal answers the caller "Appel du service %s refusé".
  std::function<bool(const TypeContexteRequete& AContexte, const TGUID& AService, int32_t AIndiceMethode)>
      FAdmissionAppelService;
  // Fills the content of a stream a connection asked (its context given); false refuses it. Without
  // it every stream is refused.
  std::function<bool(TypeGenreStream AGenre, const TypeContexteRequete& AContexte, std::string& AContenu)>
      FSurPreparerStream;
  // The kinds of stream the owner takes from clients (bit 1 << kind); the others are refused.
  uint8_t FStreamsRecevables = 0;
  // Takes a whole stream a connection sent up at the server's request (its context given; AContenu
  // unfolded); false when it cannot be read. Without it every offered stream is refused.
  std::function<bool(TypeGenreStream AGenre, const TypeContexteRequete& AContexte, const std::string& AContenu)>
      FSurLireStream;
  // Runs one turn of the event loop during a synchronous wait; false when the loop is ending.
  std::function<bool()> FTraiterUnMessage;
  // One journal line per refusal: an identification, authentication or login of a direct connection,
  // what the transport refuses (Tcp().FSurRefus), an address entering the blacklist, a service call
  // refused (JournaliserRefusAppel); the address and the login when the server knows it, never a
  // password.
  std::function<void(const std::string& ALigne)> FSurConnexionRefusee;
  // Told after both transports were stopped by an exception that requires the server to stop (a change
  // that could not be written): the exception's message.
  std::function<void(const std::string& ARaison)> FSurArretNecessaire;

  // --- Activation ---
  // UDP first when FServeurUdp, then TCP; false (both stopped) when one cannot start.
  bool Activer();
  void Desactiver(TypeModeDeconnexionApplicatif AMotif = MDA_Aucun);
  bool Actif() const { return FTcp->Actif(); }

  // --- The request context ---
  // Journals a refusal met by the order being run (ALigne, then the login and address of its
  // connection); nothing outside an order.
  void JournaliserRefusAppel(const std::string& ALigne);
  // The context of the order or request being run; nil outside one.
  const TypeContexteRequete* ContexteCourant() const { return FContextes.empty() ? nullptr : &FContextes.back(); }

  // --- ICommuniquantReseau ---
  IPtr<IResultat> EnvoyerOrdreReseauSynchrone(const TypeInfosEchange& aInfosEchange, TOrdreReseau* aOrdreReseau,
                                              int32_t aAutorisationsSpeciales) override;
  IPtr<IResultat> EnvoyerOrdreReseauAsynchrone(const TypeInfosEchange& aInfosEchange, TOrdreReseau* aOrdreReseau,
                                               int32_t aAutorisationsSpeciales) override;
  bool GetActifUdp() override { return FUdp->Actif(); }
  bool GetActifTcp() override { return FTcp->Actif(); }
  bool GetModeExclusif() override { return FTcp->GetModeExclusifServeur(); }

  // --- IModeExclusifOperateur (registered while the program listens) ---
  // The transport's exclusive mode held by the operator: refused while a client holds it
  // (MsgModeExclusifDetenuParUnClient) or the base is locked (MsgModeExclusifVerrouille).
  bool PrendreModeExclusifOperateur(TypeActionExclusive AAction, std::string& ARaison) override;
  void QuitterModeExclusifOperateur() override { FTcp->QuitterModeExclusifOperateur(); }
  bool ModeExclusifOperateur() override { return FTcp->FModeExclusifOperateur; }

  // --- IClientsConnectes ---
  std::vector<TypeClientConnecte> Clients() override;
  uint32_t IdentConnexionCourante() override;
  void DeconnecterClient(uint32_t AIdentConnexion, int32_t AModeDeconnexion) override;

  // --- IServeurClientsConnectes (the component registered as the IServeur extension) ---
  int32_t ConnexionDeLAppel() override { return static_cast<int32_t>(IdentConnexionCourante()); }
  bool GetInfosClientConnecte(int32_t AIdentConnexion, TypeAdresseSocketIPv4& AAdresse) override;
  void SetIdentProfilServeurDeClientConnecte(int32_t AIdentConnexion, uint32_t AIdentProfil) override;

  // --- Messages ---
  // A zero-filled message from the server to one connection.
  void EnvoyerMessage(int32_t ADest, const std::string& AMsg, uint8_t AGenre = 0, uint32_t APrmCard = 0);

  // --- Handlers (public for the tests and the fuzz target) ---
  bool TraiterDemandeIdentification(const TypeAdresseSocket&, const TypeInfosEchange&, uint32_t, const void*, uint32_t);
  bool TraiterDemandeAuthentification(const TypeAdresseSocket&, const TypeInfosEchange&, uint32_t, const void*,
                                      uint32_t);
  bool TraiterDemandeLogin(const TypeAdresseSocket&, const TypeInfosEchange&, uint32_t, const void*, uint32_t);
  bool TraiterAnnulerLogin(const TypeAdresseSocket&, const TypeInfosEchange&, uint32_t, const void*, uint32_t);
  bool TraiterReceptionMessage(const TypeAdresseSocket&, const TypeInfosEchange&, uint32_t, const void*, uint32_t);
  bool TraiterDemandeStream(const TypeAdresseSocket&, const TypeInfosEchange&, uint32_t, const void*, uint32_t);
  bool TraiterDemandeStreamSuivant(const TypeAdresseSocket&, const TypeInfosEchange&, uint32_t, const void*, uint32_t);
  bool TraiterStreamBienRecu(const TypeAdresseSocket&, const TypeInfosEchange&, uint32_t, const void*, uint32_t);
  bool TraiterStreamPret(const TypeAdresseSocket&, const TypeInfosEchange&, uint32_t, const void*, uint32_t);
  bool TraiterEnvoiStream(const TypeAdresseSocket&, const TypeInfosEchange&, uint32_t, const void*, uint32_t);
  // CM_SAUVER_STREAM of a logged-in connection: the stream is asked when it may be taken, else refused.
  void TraiterSauverStream(int32_t AIdent, TypeGenreStream AGenre);
  bool TraiterDemandeModeExclusif(const TypeAdresseSocket&, const TypeInfosEchange&, uint32_t, const void*, uint32_t);
  bool TraiterQuitterModeExclusif(const TypeAdresseSocket&, const TypeInfosEchange&, uint32_t, const void*, uint32_t);
  void ExecuterOrdreReseau(const TypeAdresseSocket& AAdresse, const TypeInfosEchange& AInfos,
                           const std::string& ANomOrdre, int32_t AAutorisations, const void* AParametre,
                           uint32_t ATaille);
  void ExecuterRequeteIp(int32_t AIdent, uint32_t ARequete, uint32_t AValeur, const void* AParametre, uint32_t ATaille);

  // The identification of a challenge: the identities found and how many candidates matched.
  struct TypeIdentification {
    uint32_t NombreCorrespondances = 0;
    TypeLoginCrypte Login, LoginEtendu;
    TypeMotDePasseCrypte MotDePasse, MotDePasseEtendu;
    uint32_t IdentUtilisateur = 0;
    TypeMasqueCryptage Masque{};
    bool Reussie() const { return NombreCorrespondances == 1; }
  };
  TypeIdentification IdentifierClient(uint8_t AGenreClient, uint32_t AIdentProfil, const void* ADonnees,
                                      uint32_t ATaille);

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;
  // For an exception that requires the server to stop (`EExceptionArretServeurNecessaire`): both
  // transports deactivated, forced (every client told `MDA_ArretFonctionServeur`), and the stop written
  // to the event journals with AOperation, then FSurArretNecessaire told. Any other exception: nothing.
  void GererExceptionServeur(const std::exception& AException, const char* AOperation);
  virtual void NotifierDebutRequete();
  virtual void NotifierFinRequete();
  // The TCP server has just recorded a direct connection, its row the current one.
  virtual void TraiterConnexion(int32_t /*AIdent*/) {}
  // A connection (direct, or relayed: AIdentLocal its ident at the relay) can exchange orders.
  virtual void TraiterCommunicationPrete(int32_t AIdentLocal, int32_t AIdent);
  // The server's host record, for the presence answer on UDP and the answer to a client's host record
  // on TCP: the TCP port, the served base's name, the server profile (the transport then writes the
  // machine name).
  virtual void RemplirHostServeur(TypeEnvoiHostServeur& AHote);
  virtual void SignalerDebutRequete() {}
  virtual void SignalerFinRequete() {}
  // The answers held behind the synchronisation of a journal. While an order's request ends
  // (NotifierFinRequete, FinRequeteRetenable()), the base's treatment may hand the synchronisation of
  // what it wrote to another thread: RetenirReponse(its ticket) then keeps the order's answer, and every
  // later answer of that connection behind it, until SynchronisationTerminee tells a ticket at least
  // as late; each connection's answers keep their order. Meanwhile the frames the transport put aside
  // for the other connections (the change's notifications) wait too, and go once the answers that
  // waited for the last ticket have left. SynchronisationRefusee answers every answer held with
  // AException instead, and with AArreter handles it as an exception of the order.
  bool FinRequeteRetenable() const { return FFinRequeteRetenable; }
  void RetenirReponse(uint64_t ATicket);
  void SynchronisationTerminee(uint64_t ATicket);
  void SynchronisationRefusee(const std::exception& AException, bool AArreter);
  // Every answer held leaves, in order; the tickets start again from 1.
  void LibererReponsesRetenues();

 private:
  // The row acting for the frame being read (the reading connection or a client relayed through it);
  // 0 when none, the current row otherwise.
  int32_t Expediteur(const TypeInfosEchange& AInfos);
  // The same for an identification or an authentication: a frame acting for no row is a failed
  // identification of AAdresse.
  int32_t ExpediteurIdentification(const TypeAdresseSocket& AAdresse, const TypeInfosEchange& AInfos);
  void EnregistrerEvenement(const char* AEvenement, const TypeAdresseSocket& AAdresse, bool AEchec);
  // Tells FSurConnexionRefusee: the address, then the login when given, then the result when not negative.
  void JournaliserRefus(const char* AFormat, const TypeAdresseSocket& AAdresse, const TypeLoginCrypte* ALogin = nullptr,
                        int AResultat = -1);
  // The context of the current row: the user it runs as.
  TypeContexteRequete ContexteDuClient(const TypeClient& AClient);
  void RepondreException(int32_t AIdent, const std::exception& AException);
  void EnvoyerReponse(int32_t AIdent, TOrdreReseau& AOrdre, uint64_t ATicket);
  // The serialised answer sent, or held while the connection's ATicket or an answer of its own waits.
  void Repondre(int32_t AIdent, const std::string& AClasse, std::string AContenu, uint64_t ATicket);
  // The checks of a service call before it runs; raise on refusal.
  void AdmettreAppel(TOrdreInvocationService& AOrdre);
  bool EstCandidatAutorise(const TypeUtilisateurServeur& AUtilisateur);
  // The answer to a login request ADemande of AClient (the current row) for the profile AProfil (0:
  // none): the status granted, or NonAutorise and the cause; the first refusal met ends the decision.
  TypeReponseLogin DeciderLogin(const TypeClient& AClient, uint32_t AProfil, uint8_t ADemande);
  // Whether the connection (the current row) may send up a stream of that kind.
  bool PeutEnvoyerStream(const TypeClient& AClient, TypeGenreStream AGenre) const;
  // Drops what a connection sent of a stream and tells it the stream is refused.
  void RefuserStreamRecu(int32_t AIdent, TypeGenreStream AGenre);
  void OublierConnexion(int32_t AIdent);

  IUtilisateursServeur& FUtilisateurs;
  std::string FNomBase;
  UniqueObjet<TClassBlackListageClientServeur> FBlackListage;
  UniqueObjet<TCommunicationTcpServeur> FTcp;
  UniqueObjet<TCommunicationUdpServeur> FUdp;
  std::vector<TypeContexteRequete> FContextes;
  // Per connection: the kinds of stream asked of it (bit 1 << kind), and the kind it is sending.
  std::map<int32_t, uint8_t> FStreamsDemandes;
  std::map<int32_t, TypeGenreStream> FStreamsEnReception;
  struct TypeReponseRetenue {
    int32_t Ident = 0;
    uint64_t Ticket = 0;
    std::string Classe;
    std::string Contenu;
  };
  std::deque<TypeReponseRetenue> FReponsesRetenues;
  bool FFinRequeteRetenable = false;
  uint64_t FTicketRequete = 0;
  uint64_t FTicketTermine = 0;
  uint64_t FDernierTicket = 0;
  // The synchronous wait.
  bool FEnAttenteDeReponse = false;
  bool FReponseRecue = false;
  std::string FBufferReponse;
};

// The component bound to the network base it serves. Every new connection is first sent its idents
// (CM_ENVOYER_IDENT_CONNEXION: its ident at the relay, 0 for a direct connection, then its ident here)
// before anything else happens on it, and a direct connection's row takes the component's server
// profile. The host record names the served base (`NomBase`, set with the base) and its version. The
// base's begin and end of work around each
// request, the begin and end signals sent to every logged-in client, and the streams of the base: the
// whole base to a client that asks it, and each user's parameter file both ways (of the user the
// connection's stream bookkeeping names). A base sent up by a client is not taken here: replacing the
// served base belongs to its owner, which reloads and saves it.
class TNvServeurDonnees : public TNvServeur, private ISynchronisationDifferee {
  NV_CLASSE(TNvServeurDonnees, TNvServeur)
 public:
  explicit TNvServeurDonnees(IUtilisateursServeur& AUtilisateurs);
  // Borrowed; nil while no base is served. The owner sets it to nil before the base is closed or freed:
  // a request running meanwhile then ends without touching the base it began on. A base other than
  // the one served sets NomBase (its file name; empty for nil).
  void SetNetBase(TNetBase* ANetBase);
  TNetBase* NetBase() const { return FNetBase; }
  // The journal of each order's request forced to disk off the event loop (TSynchroniseurJournal), the
  // loop serving the other connections meanwhile: the order's answer, and those of its connection
  // after it, leave once the disk has it. A synchronisation refused closes the served base, answers
  // the answers held with the flush's error and stops the server, as a refused flush does. Off by
  // default: the treatment then forces its journal itself before the answer. It needs the event loop
  // of the component's thread. ASynchroniser stands for fdatasync (the tests refuse through it).
  void SynchroniserHorsBoucle(bool AOui, std::function<int(int)> ASynchroniser = nullptr);
  ~TNvServeurDonnees() override;

 protected:
  void TraiterConnexion(int32_t AIdent) override;
  void TraiterCommunicationPrete(int32_t AIdentLocal, int32_t AIdent) override;
  void RemplirHostServeur(TypeEnvoiHostServeur& AHote) override;
  void NotifierDebutRequete() override;
  void NotifierFinRequete() override;
  void SignalerDebutRequete() override { Tcp().SignalerDebutRequete(); }
  void SignalerFinRequete() override { Tcp().SignalerFinRequete(); }

 private:
  bool PreparerStream(TypeGenreStream AGenre, const TypeContexteRequete& AContexte, std::string& AContenu);
  bool LireStream(TypeGenreStream AGenre, const TypeContexteRequete& AContexte, const std::string& AContenu);

  // The served base's treatments hand their journal to FSynchroniseur, when there is one, at the end
  // of an order's request.
  bool PrendFinTraitement() override;
  void Synchroniser(std::vector<int>& ADescripteurs) override;
  void FinSynchronisation(uint64_t ATicket, const std::string& AErreur);

  TNetBase* FNetBase = nullptr;
  std::unique_ptr<TSynchroniseurJournal> FSynchroniseur;
  // A synchronisation was refused: the later treatments force their journal themselves.
  bool FSynchronisationRefusee = false;
  // Per request running (a synchronous wait may run another inside one), the base whose treatment it
  // began; nil when none was begun (no base, or the base already in a treatment) or the base was let go.
  std::vector<TNetBase*> FTraitements;
};

}  // namespace nv
