// The TCP transports: `TCommunicationTcp` (what every TCP endpoint keeps: exclusive mode, its lock,
// long processing, and the events of requests and network orders) and `TCommunicationTcpServeur`, the
// server's listening side.
//
// The server accepts connections, keeps one row per connection in the connection table
// (`TXiClientConnecte`), records the clients that reach it through a relay, sends each frame to the
// right connections with each connection's own frame entries, queues what a socket does not take at
// once, and removes a connection with everything that hangs on it (the clients relayed through it, its
// queues and streams), with one GCCC_Suppression notification.
//
// Sockets: the transport works on `ISocketConnexion` (bytes in and out, the peer's address, closing);
// the socket layer (communication_tcp_qt.h on Qt Network, or a test double) reports acceptance,
// arrival of bytes, room to write and disconnection by calling ConnexionSocket, LectureSocket,
// EcritureSocket and DeconnexionSocket, always from the main loop (never from inside Fermer).
//
// Who acts: the sender of a frame is its socket's connection. The header's IdentConnexion may name
// that connection (or be 0), or a client relayed through it; any other ident (another client's, or a
// row that does not exist) makes the frame act for nobody: the order is dropped and reported as the
// offence "EchangeDonnées". A relay request (CM_DEMANDER_IDENT_CONNEXION) is accepted only from a
// direct connection that is logged in (Statut below 3) with both frame entries in mode 2, that announced
// GP_Relais in its host record, and whose address the blacklist allows as a relay; otherwise it is
// ignored (no row). Requests and network orders are executed only for a logged-in connection whose
// direct connection's two frame entries are in mode 2, and when the owner's question agrees; a
// refused request is answered with one byte 0, a refused order that expects an answer with the
// exception order " Réponse forcée sur requete non autorisée". Inner lengths that disagree with the
// data are offences.
//
// Queue cap: once more than FTailleMaxFileEmission bytes (0xC800000) wait in a connection's emission
// queue the connection is cut (the client does not read).
//
// Limits per address (communication_tcp_limites.cpp; each 0 for none, from the library options
// "reseau.*" at creation): an address holding FConnexionsMaxParAdresse direct connections has the next
// one closed at once (counted as a failed "Connexion" event); a frame begun and not completed within
// FDelaiTrameIncompleteMs, and a direct connection not logged in that sends nothing for
// FDelaiNonAuthentifieMs, are closed by the tick of the inactivity timers. A refusal (an address
// forbidden or blacklisted at acceptance or read, a kind of client refused for its address, a request
// or network order refused, a limit) never waits for its CM_DECONNEXION to leave, so that a flood from
// one address never holds up the main loop, and each is told to FSurRefus as one journal line with the
// address and the login when one is known, never a password; the lines of one address and text come
// at most once a second, those left out counted in one line ("répété n fois") at the next tick.
//
// Per connection the transport also keeps the streams being sent and received with their size and
// progress (Ouvrir/Get/Set/FermerInfosStream*), its frame entries (GetInfosFlux / SetInfosFlux, by
// socket), and an inactivity timer that the owner arms: it fires FSurInactivite every interval until
// it is restarted or stopped, on the transport's clock, ticked by the socket layer
// (VerifierTimersInactivite); bytes arriving from the connection restart it. When a row of a server peer goes, the
// server-profile service is told that the profile's planning is no longer loaded.
//
// Ownership: the transport owns its rows' queues, frame state and streams, and asks the socket layer
// to free a socket (`ISocketConnexion::Liberer`) once its row is gone or its connection refused. A row
// removed while its bytes are being read keeps its frame state until the read returns.
// Threads: main thread only.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/gestion_utilisateur_connecte.h"
#include "core/chaine_courte.h"
#include "core/date_heure.h"
#include "core/flux.h"
#include "core/horloge.h"
#include "core/type_version.h"
#include "kernel/utilisateurs_droits.h"
#include "kernel/xi_courant.h"
#include "net/transport/communication_ip.h"
#include "net/transport/ordres_tcp.h"
#include "net/transport/reponses_login.h"

namespace nv {

inline constexpr const char* MsgReponseForcee = " Réponse forcée sur requete non autorisée";
// The origin of the journal entry written when reading a connection raised ("Exception %s : %s").
inline constexpr const char* OrigineExceptionCommunication = "GestionExceptionErreurCommunication";
inline constexpr uint32_t TailleMaxFileEmission = 0xC800000;

// The journal lines of the transport's refusals.
inline constexpr const char* MsgRefusAdresseInterdite = "Connexion refusée : adresse %s interdite";
inline constexpr const char* MsgRefusAdresseBlackListee = "Connexion refusée : adresse %s en liste noire";
inline constexpr const char* MsgRefusNombreConnexions = "Connexion refusée : adresse %s, %s connexions déjà ouvertes";
inline constexpr const char* MsgCoupureBlackListe = "Connexion #%s coupée : adresse %s en liste noire";
inline constexpr const char* MsgRefusGenreClient =
    "Connexion #%s refusée : adresse %s interdite aux clients du genre %s";
inline constexpr const char* MsgRefusRequete = "Requête %s refusée : login %s, adresse %s";
inline constexpr const char* MsgRefusOrdreReseau = "Ordre %s refusé : login %s, adresse %s";
inline constexpr const char* MsgCoupureTrameIncomplete =
    "Connexion #%s fermée : trame incomplète depuis %s s, adresse %s";
inline constexpr const char* MsgCoupureNonAuthentifiee =
    "Connexion #%s fermée : non authentifiée et muette depuis %s s, adresse %s";
// The line that counts the refusals of one address and text left out within a second of the last.
inline constexpr const char* MsgRefusRepetes = "%s (répété %s fois)";

// One TCP connection as the transport sees it.
class ISocketConnexion : public ISocketOctets {
 public:
  virtual TypeAdresseSocket AdresseDistante() const = 0;
  virtual bool Connectee() const = 0;
  // Closes the connection once what it holds is sent; DeconnexionSocket follows from the main loop.
  virtual void Fermer() = 0;
  // The transport is done with the socket (its row is gone, or it was never recorded).
  virtual void Liberer() = 0;
  // Bytes from the peer wait to be read, in the socket layer or still in the system's buffer, which
  // the socket layer has not yet been told of (the main loop is busy): a request is on its way.
  virtual bool OctetsRecusEnAttente() { return OctetsEnAttente() > 0; }
  // What the socket layer holds back of what was given to this connection (a group of emissions still
  // open) goes to the system now, ahead of what is given to the other connections after it.
  virtual void EnvoyerRetenus() {}
};

enum TypeGenreChangementClientsConnectes : uint8_t {
  GCCC_Initialisation = 0,
  GCCC_Finalisation = 1,
  GCCC_Creation = 2,
  GCCC_Modification = 3,
  GCCC_Suppression = 4
};

struct TypeInfosFichier {
  uint32_t Taille = 0;
  uint32_t NbRecu = 0;
};

// A row's timer (a TCP connection's inactivity timer, a present UDP peer's presence timer): stopped
// while IntervalleMs is 0, else due at Echeance.
struct TypeTimerInactivite {
  uint32_t IntervalleMs = 0;
  TDateTime Echeance = 0;
  bool Actif() const { return IntervalleMs != 0; }
};

// The stream a connection is sent or sends, as the stream bookkeeping reads and writes it: the stream
// (the row's, owned by the row), the user's genre and ident, the total size and what has passed.
struct TypeInfosStreamEmission {
  TMemoryStream* Stream = nullptr;
  uint8_t GenreUtilisateur = 0;
  uint32_t IdentUtilisateur = 0;
  uint32_t Taille = 0;
  uint32_t NbRecu = 0;
};
struct TypeInfosStreamReception {
  TMemoryStream* Stream = nullptr;
  uint32_t Taille = 0;
  uint32_t NbRecu = 0;
  uint8_t GenreUtilisateur = 0;
  uint32_t IdentUtilisateur = 0;
};

// What the transport needs of the users base's server profiles (the server-profile service offers it).
struct IPlanningsProfilsServeurs : virtual IInterface {
  static constexpr TGUID IID = Guid("{8F3B2C71-4D5E-4A96-B0C8-1E7F6A2D9C54}");
  // The article number of the profile of that ident; 0 when there is none.
  virtual uint32_t NumeroProfilServeur(uint32_t AIdentProfilServeur) = 0;
  // Whether the profile's planning is marked loaded.
  virtual bool PlanningCharge(uint32_t ANumeroProfilServeur) = 0;
  // Records whether the profile's planning is loaded, by which connection and on which host.
  virtual void ModifierPlanningCharge(uint32_t ANumeroProfilServeur, int32_t AIdentConnexion, bool ACharge,
                                      const std::string& ANomPosteHote) = 0;
};
// The connection ident told with a planning no longer loaded because its server went.
inline constexpr int32_t IdentConnexionPlanningLibere = 0x7FFFFFFF;

// The piece size of stream transfers: the option "reseau.TaillePaquetsFlux" in KB; 0 gives the
// default (64), and the size is held under TaillePaquetsFluxMaxKo so that a piece always fits a frame.
inline constexpr uint32_t TaillePaquetsFluxMaxKo = 64 * 1024;
uint32_t TaillePaquetsFlux();

// The journal entry of an exception raised while a connection was read (category "Base", priority
// "Anomalie", level 1, "Exception <class> : <message>"); nothing without the journals.
void JournaliserExceptionLecture(const std::exception& AException);

// The row of one connection (or of one present UDP peer).
struct TypeClient {
  TypeAdresseSocket Adresse;
  uint8_t GenreClient = GP_Inconnu;  // TypeGenreProcess
  TChaineCourteAnsi<40> Host;
  TypeVersion Version;
  ISocketConnexion* SocketClient = nullptr;  // none for a relayed client
  int32_t IdentConnexion = 0;
  int32_t IdentConnexionParent = 0;
  int32_t IdentConnexionServeur = 0;
  uint32_t IdentEtendu = 0;
  uint32_t IdentProfilServeur = 0;
  uint8_t Proto = TCP;           // TypeDefinitionProtocole
  uint8_t Statut = NonAutorise;  // TypeStatutConnection
  bool EnService = false;
  uint8_t GenreUtilisateur = 0;
  uint32_t IdentUtilisateur = 0;
  TypeLoginCrypte Login, LoginEtendu;
  TypeMotDePasseCrypte MotDePasse, MotDePasseEtendu;
  TDateTime HeureConnexion = 0;
  TMemoryStream* StreamEmission = nullptr;   // owned
  TMemoryStream* StreamReception = nullptr;  // owned
  TypeInfosFichier InfosReceptionFichier, InfosEmissionFichier;
  bool ModeExclusif = false;
  bool ModeExclusifVerrouille = false;
  bool TraitementLongEnCours = false;
  bool BaseDejaDemandee = false;
  TChaineCourteAnsi<100> Information;
  TBufferDynamique* BuffersCommunication[2] = {nullptr, nullptr};  // [0] emission, [1] reception; owned
  uint32_t NbEchecsConnexionConsecutifs = 0;
  uint32_t NbEchecsConnexionTotal = 0;
  bool Affiche = false;
  bool Deploye = false;
  // The frame entries (InfosFluxDonnees) and the counter ranges used under their keys; owned.
  TFluxDistant* Flux = nullptr;
  TypeChallenge Challenge{};
  TypeMasqueCryptage Masque{};
  int32_t NbRequetesHttpEnCours = 0;
  int32_t NbReponsesHttpEnAttente = 0;
  TypeTimerInactivite TimerInactivite;
  // When the last bytes arrived (the connection's time until then), and when the frame waiting
  // incomplete in the reception queue began (0: none waits).
  TDateTime DerniereReception = 0;
  TDateTime DebutTrameIncomplete = 0;

  bool EstDirect() const { return IdentConnexion == IdentConnexionParent; }
  bool EstLogue() const { return Statut < DemandeModif; }
};

// A client that the server connects to itself (the texts as the operator gave them: an address or a
// host name, a port number or service name, a name); its ident once connected (0 before), whether an
// attempt is under way, the socket of the attempt (the socket layer's, released by the transport).
struct TypeClientAContacter {
  std::string Adresse;
  std::string Port;
  std::string Nom;
  int32_t IdentConnexion = 0;
  bool CnxEnCours = false;
  ISocketConnexion* Socket = nullptr;
};

// The connection table: index 1 by ident (unique), 2 by user (genre descending, ident), 3 by display
// (shown rows first, parent, ident), 4 by socket, 5 by server ident, 6 by parent (a direct connection
// followed by the clients relayed through it), 7 by address (16 bytes), 8 by server profile.
class TXiClientConnecte : public TXiCourantType<TypeClient> {
  NV_CLASSE(TXiClientConnecte, TXiCourant)
 public:
  enum : int32_t {
    IndexIdent = 1,
    IndexUtilisateur,
    IndexAffichage,
    IndexSocket,
    IndexIdentServeur,
    IndexParent,
    IndexAdresse,
    IndexProfilServeur
  };
  TXiClientConnecte();
  // The article numbers in the order of the index.
  std::vector<uint32_t> Numeros(int32_t AIndex);
  // The number of the row of that ident (0 when none).
  uint32_t NumeroDe(int32_t AIdent);
  TypeClient* Client(uint32_t ANumero) const;
};

// The numbers of a table's rows in the order of one of its indexes, read from the index alone: no row
// is made current, which would copy each of them (the server walks its connections for every frame it
// sends to all of them and for every socket that has written).
std::vector<uint32_t> NumerosSelonIndex(const TXi& AXi, int32_t AIndex);

// A port given as a number, or else as a service name of the protocol ("tcp", "udp"); false when it
// is neither.
bool ChaineEnPort(const std::string& APort, const std::string& AProtocole, uint16_t& APortNum);

// Who receives an order: {ident, genre}.
TypeInfosEchange ATousLesClientsLogues();
TypeInfosEchange ATousLesClientsConnectes();
TypeInfosEchange ATousLesClientsConnectesSauf(int32_t AIdent);
TypeInfosEchange ATousLesClientsLoguesSauf(int32_t AIdent);
TypeInfosEchange AuClient(int32_t AIdent);
TypeInfosEchange AuClientOuATousLesClientsLogues(int32_t AIdent);
// The answer to whoever asked: that client alone, or every logged-in / connected client.
TypeInfosEchange DuClientOuAuClient(int32_t AIdent);
TypeInfosEchange DuClientOuATousLesClientsLogues(int32_t AIdent);
TypeInfosEchange DuClientOuATousLesClientsConnectes(int32_t AIdent);

class TCommunicationTcp : public TCommunicationIp {
  NV_CLASSE(TCommunicationTcp, TCommunicationIp)
 public:
  TCommunicationTcp();

  // --- Exclusive mode, its lock and long processing ---
  bool FModeExclusif = false;
  bool FModeExclusifVerrouille = false;
  TypeActionExclusive FActionModeExclusif = AE_ChangementManuelMode;
  int32_t FIdentDemandeurModeExclusif = 0;
  bool FChangementsModeExclusifValides = false;
  // The operator (the server itself, no connection) holds the exclusive mode; the holder's ident is
  // then 0.
  bool FModeExclusifOperateur = false;
  bool FTraitementLongEnCours = false;
  bool FKeepAlive = false;

  std::function<void(TCommunicationTcp*, int32_t AIdent, int32_t AIdent2)> FSurConnexion;
  std::function<void(TCommunicationTcp*, int32_t AIdent, int32_t AIdentServeur)> FSurDeconnexion;
  std::function<void(TCommunicationTcp*, int32_t AIdentLocal, int32_t AIdent)> FSurCommunicationPrete;
  std::function<void(TCommunicationTcp*, int32_t AIdent, TypeModeDeconnexionApplicatif, TDateTime)>
      FOnDeconnexionApplicatif;
  std::function<void(TCommunicationTcp*, int32_t AIdent, uint32_t ARequete, uint32_t AValeur, const void* AParametre,
                     uint32_t ATaille)>
      FExecuterRequete;
  std::function<void(TCommunicationTcp*, const TypeAdresseSocket& AAdresse, const TypeInfosEchange& AInfos,
                     const std::string& ANomOrdre, int32_t AAutorisations, const void* AParametre, uint32_t ATaille)>
      FExecuterOrdreReseau;
  std::function<void(int32_t AIdent, const void* AParametre, uint32_t ATaille)> FOnReceptionReponseRequete;
  std::function<void(const TypeInfosEchange& AInfos, const std::string& ANomOrdre, const void* AParametre,
                     uint32_t ATaille)>
      FOnReceptionReponseOrdre;
  std::function<void(TCommunicationTcp*, bool AMode, TypeGenreProcess, int32_t AIdent, bool AValider,
                     TypeActionExclusive, int32_t AIdentDemandeur)>
      FOnChangementModeExclusif;
  std::function<void(TCommunicationTcp*, bool AVerrou, TypeGenreProcess, int32_t AIdent)>
      FOnChangementVerrouModeExclusif;
  std::function<void(TCommunicationTcp*, bool AEnCours, TypeGenreProcess, int32_t AIdent)>
      FOnChangementTraitementLongEnCours;

  // --- Sending (layouts in ordres_tcp.h) ---
  void EnvoyerRequete(const TypeInfosEchange& aInfosEchange, uint32_t aRequeteID, uint32_t aParametreSimple,
                      std::string_view aBuffer);
  void EnvoyerOrdreReseau(const TypeInfosEchange& aInfosEchange, const std::string& ANomOrdre, int32_t AAutorisations,
                          std::string_view aBuffer);
  void RepondreRequete(const TypeInfosEchange& aInfosEchange, std::string_view aBuffer);
  void RepondreOrdreReseau(const TypeInfosEchange& aInfosEchange, const std::string& ANomOrdre,
                           std::string_view aBuffer);
  void EnvoyerMessage(const TypeInfosEchange& aInfosEchange, const TypeMessageStr& aMsg);
  void DemanderStream(const TypeInfosEchange& aInfosEchange, TypeGenreStream aStream);
  virtual void SignalerStreamPret(const TypeInfosEchange& aInfosEchange, TypeGenreStream aStream, int32_t aTaille);
  void RefuserStream(const TypeInfosEchange& aInfosEchange, TypeGenreStream aStream);
  // Asks the piece at aPosition of the option's size (TaillePaquetsFlux()).
  void DemanderStreamSuivant(const TypeInfosEchange& aInfosEchange, TypeGenreStream aStream, uint32_t aPosition);
  // Reads up to aLongueur bytes of aStream from aPosition and sends what was read.
  void EnvoyerStreamSuivant(const TypeInfosEchange& aInfosEchange, TypeGenreStream aStream, TStream& aFlux,
                            uint32_t aPosition, uint32_t aLongueur);
  void SignalerStreamBienRecu(const TypeInfosEchange& aInfosEchange, TypeGenreStream aStream);
  void RepondreOrdreUtilisateur(int32_t aIdentConnexion, bool aResult, uint32_t aIdent);
  void SignalerDebutRequete();
  void SignalerFinRequete();
  void RepondreLogin(int32_t aIdentConnexion, const TypeReponseLogin& aReponse);
  void RepondreDemandeModeExclusif(const TypeInfosEchange& aInfosEchange, bool aValeur);
  void RepondreLiberationModeExclusif(const TypeInfosEchange& aInfosEchange, bool aValeur);
  void RepondreDemandeTraitementLong(const TypeInfosEchange& aInfosEchange, bool aRetour);
  bool GetModeExclusifServeur() const { return FModeExclusif; }

  // --- Per-connection state (nothing here: the server transport keeps it) ---
  // The frame entries of a socket's connection; false (nothing changed) when the socket is unknown.
  virtual bool GetInfosFlux(ISocketConnexion* ASocket, TypeInfosFluxDonnees& AInfosFlux);
  virtual bool SetInfosFlux(ISocketConnexion* ASocket, const TypeInfosFluxDonnees& AInfosFlux);
  // Stream bookkeeping by connection ident; nothing (false) for an unknown connection.
  virtual void OuvrirInfosStreamEmission(int32_t aIdentConnexion);
  virtual bool GetInfosStreamEmission(int32_t aIdentConnexion, TypeInfosStreamEmission& AInfos);
  virtual void SetInfosStreamEmission(int32_t aIdentConnexion, const TypeInfosStreamEmission& AInfos);
  virtual void FermerInfosStreamEmission(int32_t aIdentConnexion);
  virtual void OuvrirInfosStreamReception(int32_t aIdentConnexion);
  virtual bool GetInfosStreamReception(int32_t aIdentConnexion, TypeInfosStreamReception& AInfos);
  virtual void SetInfosStreamReception(int32_t aIdentConnexion, const TypeInfosStreamReception& AInfos);
  virtual void FermerInfosStreamReception(int32_t aIdentConnexion);

 protected:
  bool DesactiverCommunication(TypeModeDeconnexionApplicatif aMode) override;
};

class TCommunicationTcpServeur : public TCommunicationTcp {
  NV_CLASSE(TCommunicationTcpServeur, TCommunicationTcp)
 public:
  TCommunicationTcpServeur();
  ~TCommunicationTcpServeur() override;

  uint32_t FTailleMaxFileEmission = TailleMaxFileEmission;
  // --- Limits per address (0: none; see the top of this file) ---
  uint32_t FConnexionsMaxParAdresse = 0;
  uint32_t FDelaiTrameIncompleteMs = 0;
  uint32_t FDelaiNonAuthentifieMs = 0;
  // One journal line per refusal (see the top of this file).
  std::function<void(const std::string& ALigne)> FSurRefus;

  std::function<void(uint32_t AIdentProfilServeur, TypeGenreChangementClientsConnectes, int32_t AIdent)>
      FSurChangementClientsConnectes;
  std::function<bool(int32_t AIdent, uint32_t ARequete)> FSurTraitementRequeteAutorise;
  std::function<bool(int32_t AIdent, const std::string& ANomOrdre, int32_t AAutorisations)>
      FSurTraitementOrdreReseauAutorise;
  std::function<void(int32_t AIdent, const std::string& AInformation)> FSurReceptionInfoClientConnecte;
  // A connection's inactivity timer fired.
  std::function<void(int32_t AIdent)> FSurInactivite;
  // A logged-in connection offers its stream of that kind (CM_SAUVER_STREAM): the owner asks it
  // (DemanderStream) or refuses it. Without it the stream is asked.
  std::function<void(int32_t AIdent, TypeGenreStream AGenre)> FSurSauverStream;
  // The server-profile service told when a server peer's row goes (none: nobody is told).
  IPtr<IPlanningsProfilsServeurs> FServiceProfilServeur;
  // The clock of the connection times and the inactivity timers (local time when empty).
  THorloge FHorloge;
  // The listening socket's opening (port number, address): true when it listens; AAdresseUtilisee set
  // when the port is taken. Set by the socket layer.
  std::function<bool(uint16_t APort, const std::string& AAdresse, bool& AAdresseUtilisee)> FOuvrirEcoute;
  std::function<void()> FFermerEcoute;
  std::function<uint16_t()> FPortEcoute;
  // Starts a connection to a client (address without spaces, port number): the socket of the attempt,
  // whose success the socket layer reports with ClientContacte and failure with ErreurContact; nil when
  // no attempt could start. Set by the socket layer.
  std::function<ISocketConnexion*(const std::string& AAdresse, uint16_t APort)> FContacter;
  std::function<void()> FSurChangementClientsAContacter;

  // --- The table and its current row ---
  TXiClientConnecte* ClientsConnectes() const { return FClients.get(); }
  bool TrouverClientConnecte(int32_t AIdent);
  bool TrouverClientConnecte(const TypeAdresseSocket& AAdresse);
  bool TrouverClientConnecte(ISocketConnexion* ASocket);
  // The first connection of that user whose Statut is in the mask (bit s for Statut s).
  bool TrouverClientConnecte(uint8_t AGenreUtilisateur, uint32_t AIdentUtilisateur, uint32_t AStatuts);
  bool TrouverClientConnecte(TypeGenreProcess AGenreProcess, uint32_t AIdentProfilServeur);
  // Follows the parents from AIdent up to the direct connection; false when a link is missing.
  bool TrouverParentClientConnecte(int32_t AIdent);
  bool TrouverClientConnecteAuRelais(int32_t AIdentConnexionServeur);
  TypeClient& GetPointeurClientConnecte() { return FClients->ArticleCourant(); }
  // Stores the current row, notifies GCCC_Modification and, when asked and the server is exclusive,
  // sends the server's exclusive-mode state to that client.
  void ModifierPointeurClientConnecte(bool aSignalerModeExclusifServeur);

  // --- Connections ---
  std::string GetPortServeur() override { return FPortLocal; }
  uint16_t GetPortNum() const { return FPortEcoute ? FPortEcoute() : 0; }
  void ConnexionSocket(ISocketConnexion* ASocket);
  // The one receive path, run for the socket layer's event and for whoever stands in for a socket
  // (the fuzz targets hand their input to a socket double and call it): the socket's connection is
  // found (nothing for an unknown socket); an address the blacklist refuses is disconnected
  // (MDA_AdresseIpBlacklistee, the blacklist's exit delay) and nothing is read; the connection's
  // inactivity timer counts again; the socket's waiting bytes join the reception queue and its frames
  // are read and dispatched, IdentLectureCourante() naming the connection meanwhile; an exception
  // cuts the connection and is journalled (JournaliserExceptionLecture); the frame state of rows
  // removed meanwhile is freed when the outermost read returns. The frames the read sends to several
  // connections (the starts and ends of its requests, the notifications of a change) are put aside for
  // the connections other than its own (a frame to one connection goes at once, behind what was put
  // aside for it); when the outermost read returns, the socket sends what it holds for its own connection
  // (EnvoyerRetenus), so that the answers leave first, and the frames put aside are enciphered and
  // written then, or later by the socket layer when it is told of them (FSurTramesDifferees). Each
  // connection's frames keep the order they were given in: the connection being read never has frames
  // put aside (its own go first when its read begins, and when a read nested in its own returns); a
  // connection's go before its frame entries change (SetInfosFlux) and before the transport closes it;
  // all go before a frame for several connections given outside a read, and before the transport stops.
  void LectureSocket(ISocketConnexion* ASocket);
  // Told when frames put aside by a read remain as it returns: the socket layer has them written
  // (EmettreTramesDifferees), a piece at a time while no request waits. Without it they are written as
  // the read returns.
  std::function<void()> FSurTramesDifferees;
  // The frames put aside for up to AConnexions connections, enciphered and written in their order, one
  // connection after the other in the order of their first frame; whether some remain.
  bool EmettreTramesDifferees(size_t AConnexions);
  // While held, the frames put aside wait (a change's notifications until its journal is on disk): the
  // reads' ends and the socket layer leave them; a frame to one of their connections still goes behind
  // what was put aside for it, and the stop writes them all. Let go, what remains goes as after a read.
  void RetenirTramesDifferees(bool ARetenir);
  bool TramesDiffereesRetenues() const { return FTramesDiffereesRetenues; }
  void EcritureSocket(ISocketConnexion* ASocket);
  void DeconnexionSocket(ISocketConnexion* ASocket);
  void DeconnecterClient(int32_t aIdent, TypeModeDeconnexionApplicatif aSignal, TDateTime aParam);
  void DeconnecterClientCourant(TypeModeDeconnexionApplicatif aSignal, TDateTime aParam);
  void ClientCourantDeconnecte(bool aNotifier);
  void SignalerReconnexion(int32_t aIdentConnexion);
  void EnvoyerOrdreNul(int32_t aIdentConnexion);
  void EnvoyerIdentConnexion(int32_t aIdentConnexion, int32_t aIdentLocal, int32_t aIdentFinal);
  // The requests of a relay to the server it reaches through aIdentConnexion: an ident for a client
  // (4 bytes: Int32 AValeur) and a login (8 bytes: UInt32 the server profile, Int32 AValeur).
  void DemanderIdentConnexion(int32_t aIdentConnexion, int32_t AValeur);
  void DemanderLogin(int32_t aIdentConnexion, uint32_t aIdentProfilServeur, int32_t AValeur);
  int32_t ProchainIdent() const { return FIdentConnexion; }

  // --- Inactivity timers ---
  // Arms (or restarts) the connection's timer: due AIntervalleMs from now, then every AIntervalleMs;
  // 0 stops it. Nothing for an unknown connection.
  void ArmerTimerInactivite(int32_t aIdentConnexion, uint32_t AIntervalleMs);
  // Restarts the countdown of an armed timer (the connection was active).
  void RelancerTimerInactivite(int32_t aIdentConnexion);
  // The tick (every second from the socket layer): each due timer is restarted and FSurInactivite told.
  void VerifierTimersInactivite();
  // The connections from which bytes wait to be read (`ISocketConnexion::OctetsRecusEnAttente`): the
  // clients whose requests the main loop has not yet taken.
  int32_t NombreConnexionsEnAttente() const;

  // --- Per-connection state ---
  bool GetInfosFlux(ISocketConnexion* ASocket, TypeInfosFluxDonnees& AInfosFlux) override;
  bool SetInfosFlux(ISocketConnexion* ASocket, const TypeInfosFluxDonnees& AInfosFlux) override;
  // The row's stream is replaced by a new empty one.
  void OuvrirInfosStreamEmission(int32_t aIdentConnexion) override;
  // The user ident is IdentEtendu when GenreUtilisateur is not 0, else IdentUtilisateur.
  bool GetInfosStreamEmission(int32_t aIdentConnexion, TypeInfosStreamEmission& AInfos) override;
  // Stores the stream (the row takes it, freeing the one it replaces), the size and the progress;
  // for an unknown connection nothing is stored and the stream stays the caller's.
  void SetInfosStreamEmission(int32_t aIdentConnexion, const TypeInfosStreamEmission& AInfos) override;
  void FermerInfosStreamEmission(int32_t aIdentConnexion) override;
  void OuvrirInfosStreamReception(int32_t aIdentConnexion) override;
  bool GetInfosStreamReception(int32_t aIdentConnexion, TypeInfosStreamReception& AInfos) override;
  void SetInfosStreamReception(int32_t aIdentConnexion, const TypeInfosStreamReception& AInfos) override;
  void FermerInfosStreamReception(int32_t aIdentConnexion) override;

  // --- Clients to contact ---
  void AjouterClientAContacter(const std::string& AAdresse, const std::string& APort, const std::string& ANom);
  const std::vector<TypeClientAContacter>& ClientsAContacter() const { return FClientsAContacter; }
  // The connection timer's tick (every 10 s while active): an attempt for every client neither
  // connected nor being contacted.
  void ContacterClients();
  // An attempt succeeded: the connection is recorded like an accepted one (GCCC_Modification).
  void ClientContacte(ISocketConnexion* ASocket);
  // An attempt failed: the next tick tries again.
  void ErreurContact(ISocketConnexion* ASocket);

  // --- Frames ---
  void EnvoyerTrame(const TypeInfosEchange& aInfosEchange, std::string_view ATrame) override;
  TypeInfosEchange AToutLeMondeConnecte() override { return ATousLesClientsConnectes(); }
  void SignalerStreamPret(const TypeInfosEchange& aInfosEchange, TypeGenreStream aStream, int32_t aTaille) override;

  // --- Login answers ---
  // A new challenge stored in the row, sent enciphered under aCleCryptage; nothing when the connection
  // does not exist.
  void RepondreIdentification(int32_t aIdentConnexion, uint8_t aGenreUtilisateur, uint32_t aIdUtilisateur,
                              uint32_t aIdEtendu, TypeResultatReponseLogin aResultat, bool aEnvoyerLogin,
                              const std::string& aCleCryptage);
  // A record built by the caller: without aEnvoyerLogin its login becomes the enciphered empty text.
  // Nothing when the connection does not exist or the record is shorter than its fixed part.
  void RepondreIdentification(int32_t aIdentConnexion, bool aEnvoyerLogin, std::string aParametre);
  // A record built by the caller: without aCleEnClair its clear key becomes another random text.
  // Nothing when the connection does not exist or the record is shorter than its fixed part.
  void RepondreAuthentification(int32_t aIdentConnexion, std::string aParametre, bool aCleEnClair);
  // Draws the session key (returned), sends it enciphered under the authentication key, built from the
  // connection's stored identifiers (CleCryptageIdentifiants); nothing when the connection does not
  // exist.
  void RepondreAuthentification(int32_t aIdentConnexion, TypeResultatReponseLogin aResultat,
                                const TypeReponseChallenge& aReponseChallenge, TypeCleSession& aCleSession,
                                bool aCleEnClair);

  // --- Exclusive mode, its lock and long processing (each answers whether something changed) ---
  bool SetModeExclusif(bool aValeur, TypeGenreProcess aGenre, int32_t aIdentConnexion);
  bool SetVerrouModeExclusif(bool aValeur, TypeGenreProcess aGenre, int32_t aIdentConnexion);
  bool SetTraitementLongEnCours(bool aValeur, TypeGenreProcess aGenre, int32_t aIdentConnexion);
  // The state changes of granting (false when the server is exclusive or locked) and leaving.
  bool AccorderModeExclusif(int32_t aIdentConnexion, TypeActionExclusive aAction);
  void QuitterModeExclusif(int32_t aIdentConnexion, bool aChangementsValides);
  // The operator as the holder: granted on the same condition as a connection (false when the server
  // is exclusive or locked), the server's exclusive mode then on and told to every logged-in client;
  // the recomputations keep it on while the operator holds it. Leaving gives the clients the base back
  // unlocked (the operator's changes reached them as any other change): false when the operator did
  // not hold it.
  bool AccorderModeExclusifOperateur(TypeActionExclusive aAction);
  bool QuitterModeExclusifOperateur();
  void NotifierChangementClientsConnectes(uint32_t aIdentProfilServeur, TypeGenreChangementClientsConnectes aChangement,
                                          int32_t aIdentConnexion);

  // --- Handlers ---
  bool TraiterEnvoiHost(const TypeAdresseSocket& aAdresseDistant, const TypeInfosEchange& aInfosEchange,
                        uint32_t aOrdreId, const void* aParametre, uint32_t aTaille) override;
  bool TraiterDemandeHost(const TypeAdresseSocket& aAdresseDistant, const TypeInfosEchange& aInfosEchange,
                          uint32_t aOrdreId, const void* aParametre, uint32_t aTaille) override;
  bool TraiterDeconnexion(const TypeAdresseSocket& aAdresseDistant, const TypeInfosEchange& aInfosEchange,
                          uint32_t aOrdreId, const void* aParametre, uint32_t aTaille) override;
  bool TraiterDemandeIdentConnexion(const TypeAdresseSocket&, const TypeInfosEchange&, uint32_t, const void*, uint32_t);
  bool TraiterInfoClientConnecte(const TypeAdresseSocket&, const TypeInfosEchange&, uint32_t, const void*, uint32_t);
  bool TraiterDemandeInfosVersion(const TypeAdresseSocket&, const TypeInfosEchange&, uint32_t, const void*, uint32_t);
  bool TraiterTraitementLong(const TypeAdresseSocket&, const TypeInfosEchange&, uint32_t, const void*, uint32_t);
  bool TraiterSauverStream(const TypeAdresseSocket&, const TypeInfosEchange&, uint32_t, const void*, uint32_t);
  bool TraiterRequete(const TypeAdresseSocket&, const TypeInfosEchange&, uint32_t, const void*, uint32_t);
  bool TraiterOrdreReseauTcp(const TypeAdresseSocket&, const TypeInfosEchange&, uint32_t, const void*, uint32_t);
  bool TraiterReponseRequete(const TypeAdresseSocket&, const TypeInfosEchange&, uint32_t, const void*, uint32_t);
  bool TraiterReponseOrdreReseau(const TypeAdresseSocket&, const TypeInfosEchange&, uint32_t, const void*, uint32_t);

  // The connection whose bytes are being read (0 outside a read).
  int32_t IdentLectureCourante() const { return FIdentLecture; }

  // Journals a refusal of what the connection asked: AFormat's three "%s" are AObjet, the login (the
  // extended one when there is one, "?" when none is known) and the address (a relayed client's
  // relay's); nothing for an unknown connection.
  void JournaliserRefusConnexion(const char* AFormat, const std::string& AObjet, int32_t AIdent);

 protected:
  bool ActiverCommunication() override;
  bool DesactiverCommunication(TypeModeDeconnexionApplicatif aMode) override;

 private:
  // The row acting for a frame read from the current socket: the socket's own connection (header
  // ident 0 or its own) or a client relayed through it; 0 for anyone else (an offence is reported).
  int32_t Expediteur(const TypeAdresseSocket& AAdresse, const TypeInfosEchange& AInfos);
  TypeClient NouveauClient(int32_t AIdent, int32_t AParent);
  // Frees what the row owns (queues, frame state, streams); the frame state waits for the end of a
  // read when one runs.
  void LibererRessources(TypeClient& AClient);
  void EcrireSurSocket(uint32_t ANumero, std::string_view AOctets);
  void SupprimerLigne(int32_t AIdent);
  void Recalculer(bool AModeExclusif, bool AVerrou, bool ATraitementLong);
  void EnvoyerSignalModeExclusif(const TypeInfosEchange& AInfos, TypeGenreProcess AGenre, bool AValeur);
  bool EntreesCryptees(const TypeClient& AClient) const;
  bool AutoriseAgir(int32_t AIdent);
  // Replaces the row's stream of that direction by AStream (the row then owns it); nothing when the
  // connection is unknown.
  void RemplacerStreamClient(int32_t aIdentConnexion, bool AEmission, TMemoryStream* AStream);
  void RefuserOrdreReseau(const TypeInfosEchange& AInfos, std::string_view ABuffer);

  // --- The frames put aside during a read (see LectureSocket) ---
  struct TypeEnvoiDiffere {
    uint32_t Numero;  // the row, checked against its ident when the frame goes
    int32_t IdentConnexion;
    uint32_t Trame;    // rank in FTramesDifferees
    uint32_t Suivant;  // the connection's next entry (0: none; the first entry is never one's next)
  };
  // The first and last entries of each connection with frames aside.
  struct TypeChaineDifferee {
    uint32_t Premier, Dernier;
  };
  // Whether a frame sent to several connections is put aside for that one: during a read, for another
  // connection than the one being read.
  bool Differer(int32_t AIdent) const { return FProfondeurLecture > 0 && AIdent != FIdentLecture; }
  // The frames put aside for that connection, enciphered and written in their order.
  void EmettreTramesDiffereesDe(int32_t AIdent);
  // The frames put aside handed to the socket layer (FSurTramesDifferees), or written at once without it.
  void EmettreTramesDiffereesOuLesConfier();
  // The frame enciphered for the row and written, when the row is still that connection's.
  void EmettreTrame(uint32_t ANumero, int32_t AIdent, std::string_view ATrame, std::string& ATravail);
  std::vector<std::string> FTramesDifferees;
  std::vector<TypeEnvoiDiffere> FEnvoisDifferes;  // those before FPremierEnvoi written; ident 0 once written
  size_t FPremierEnvoi = 0;
  bool FTramesDiffereesRetenues = false;
  std::unordered_map<int32_t, TypeChaineDifferee> FChainesDifferees;

  UniqueObjet<TXiClientConnecte> FClients;
  int32_t FIdentConnexion = 1;
  int32_t FIdentLecture = 0;
  int32_t FProfondeurLecture = 0;
  std::vector<std::unique_ptr<TFluxDistant>> FFluxALiberer;
  std::vector<TypeClientAContacter> FClientsAContacter;
  // Records a new direct connection of the socket (acceptance and contact); its ident, 0 when refused.
  int32_t EnregistrerConnexion(ISocketConnexion* ASocket, TypeGenreChangementClientsConnectes AChangement);

  // --- Limits and refusals (communication_tcp_limites.cpp) ---
  // The direct connections of that IPv4 address.
  uint32_t ConnexionsDeLAdresse(uint32_t AAdresse);
  // Sends CM_DECONNEXION with the mode to the current connection without waiting, closes its socket.
  void RefuserClientCourant(TypeModeDeconnexionApplicatif aSignal, TDateTime aParam);
  // Tells FSurRefus the line of that address (at most once a second for one address and text).
  void JournaliserRefus(const std::string& AIp, const std::string& ALigne);
  // Tells FSurRefus how many lines were left out of each address and text whose second has passed;
  // with AOublier, forgets those entries.
  void JournaliserRefusOmis(bool AOublier);
  // Notes the bytes the connection's read left waiting: ALus read, AConsommes taken off by frames.
  void NoterReception(int32_t AIdent, size_t ALus, size_t AConsommes);
  // Closes the connections whose incomplete frame or silence without login has lasted too long.
  void VerifierDelaisConnexions();
  // The last line of each address and text, and the lines left out since.
  struct TypeDernierRefus {
    TDateTime Moment = 0;
    uint32_t Omis = 0;
  };
  std::map<std::string, TypeDernierRefus> FDerniersRefus;
  TypeClientAContacter* ClientAContacter(ISocketConnexion* ASocket);
};

}  // namespace nv
