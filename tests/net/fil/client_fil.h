// A client of the server's wire written from the frame, order and record tables alone, for the
// conformance program: it links none of the server's libraries, so that a mistake the server's writer
// and reader share cannot hide. zlib compresses and inflates, OpenSSL gives AES-128 in counter mode,
// MD5 and the random bytes; the sockets are plain POSIX ones.
//
// What it knows (docs/formats/trames.md): a frame is marker 1, mode (1 zlib, 2 enciphered, 0 read as 1),
// Int32 length, then the zlib stream of the payload or the enciphered block of a whole mode-1 frame; the
// payload is the 15-byte order header (version, 0, UInt32 code, Int32 connection ident, genre, UInt32
// data length) and the data. An enciphered block is IV (16), MD5 of the clear data (16), UInt32 total,
// UInt32 clear length, then the clear data and 1 to 16 padding bytes under AES-128-CTR, whose key is the
// MD5 of the key text's UTF-16LE bytes. Key texts join their parts with 0x1F between two 0x1E.
//
// The server is the real program: `TServeurLance` starts it in a fresh folder on free TCP and UDP ports
// (read back from its journal) with the supervisor's password on its standard input, and kills it at
// the end. A connection may leave from any 127.0.0.N, so that what the server scores against one
// address (its blacklist) never reaches another case.
//
// Threads: the test's thread. Everything here is the test's own; nothing is shared with the server.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fil {

// --- Codes, values and sizes, as the tables give them ---
inline constexpr uint32_t CM_DEMANDER_PRESENCE = 0x1, CM_SIGNALER_PRESENCE = 0x2, CM_DEMANDER_HOST = 0x3,
                          CM_ENVOYER_HOST = 0x6, CM_ENVOYER_MESSAGE = 0x12, CM_ENVOYER_INFO_CLIENT_CONNECTE = 0x10006,
                          CM_DEMANDER_LOGIN = 0x40001, CM_ANNULER_LOGIN = 0x40002, CM_REPONDRE_LOGIN = 0x40003,
                          CM_DEMANDER_IDENTIFICATION = 0x40101, CM_REPONDRE_IDENTIFICATION = 0x40102,
                          CM_DEMANDER_AUTHENTIFICATION = 0x40103, CM_REPONDRE_AUTHENTIFICATION = 0x40104,
                          CM_DEMANDER_MODE_EXCLUSIF = 0x60001, CM_REPONDRE_MODE_EXCLUSIF = 0x60002,
                          CM_SIGNALER_MODE_EXCLUSIF = 0x60005, CM_ENVOYER_REQUETE = 0x70001,
                          CM_REPONDRE_REQUETE = 0x70002, CM_DECONNEXION = 0xA0001, CM_DEMANDER_INFOS_VERSION = 0x100001,
                          CM_ENVOYER_INFOS_VERSION = 0x100002, CM_DEMANDER_IDENT_CONNEXION = 0x110001,
                          CM_ENVOYER_IDENT_CONNEXION = 0x110002;
inline constexpr uint8_t GE_TousConnectes = 0, GE_Unique = 2;
inline constexpr uint8_t GP_Controleur = 1, GP_Client = 3, GP_Relais = 5;
inline constexpr uint8_t AutoriseModif = 0, AutoriseConsult = 2, DemandeModif = 3, NonAutorise = 6, DemandeInvite = 7;
inline constexpr uint8_t LoginOk = 0, UtilisateurDejaLogue = 1, MotDePasseIncorrect = 3, LoginInconnu = 4,
                         ConnexionRefusee = 8;
inline constexpr uint8_t MDA_ArretFonctionServeur = 4, MDA_AdresseIpBlacklistee = 8;
inline constexpr uint32_t TailleMaxTrame = 0xC800000;
inline constexpr size_t TailleHoteServeur = 361, TailleHoteServeurAncien = 109, TailleVersion = 272;

// --- Bytes ---
std::string U16(uint16_t V);
std::string U32(uint32_t V);
uint32_t Lire32(std::string_view S, size_t AOffset);
uint16_t Lire16(std::string_view S, size_t AOffset);
// An ANSI short string of that capacity (length byte, the characters, zeros).
std::string ChaineCourte(std::string_view ATexte, size_t ACapacite);
// The text of an ANSI short string at that offset.
std::string LireChaineCourte(std::string_view S, size_t AOffset, size_t ACapacite);
std::string Aleatoire(size_t ATaille);

// --- Frames ---
// The payload: the order header and the data.
std::string Charge(uint32_t ACode, int32_t AIdent, uint8_t AGenre, std::string_view ADonnees);
// A frame of mode 0 or 1 (zlib at its default level).
std::string TrameCompressee(std::string_view ACharge, uint8_t AMode = 1);
// Two-part and four-part key texts.
std::string Cle(std::string_view A, std::string_view B);
std::string Cle(std::string_view A, std::string_view B, std::string_view C, std::string_view D);
// The enciphered block of the clear data under the key text, and back (nothing when a check fails).
std::string Chiffrer(std::string_view AClair, std::string_view ACle);
std::optional<std::string> Dechiffrer(std::string_view ABloc, std::string_view ACle);
// A mode-2 frame: the whole mode-1 frame enciphered.
std::string TrameChiffree(std::string_view ACharge, std::string_view ACle);

struct Ordre {
  uint32_t Code = 0;
  int32_t Ident = 0;
  uint8_t Genre = 0;
  uint8_t Mode = 0;  // of the frame it came in
  std::string Donnees;
};

// --- The client's records ---
// The 305-byte client host record.
std::string HoteClient(uint8_t AGenre, std::string_view AMachine);
// The 53-byte record of older clients.
std::string HoteClientAncien(uint8_t AGenre, std::string_view AMachine);

// --- A TCP connection ---
class Connexion {
 public:
  // Connects from 127.0.0.<ASource> to 127.0.0.1:APort; Ouverte() tells whether it could.
  Connexion(uint16_t APort, uint8_t ASource);
  ~Connexion();
  Connexion(const Connexion&) = delete;
  Connexion& operator=(const Connexion&) = delete;
  bool Ouverte() const { return FSocket >= 0; }

  void EnvoyerOctets(std::string_view AOctets);
  // One order, in the mode the connection is in (enciphered once it has a session key).
  void Envoyer(uint32_t ACode, std::string_view ADonnees = {}, uint8_t AGenre = GE_Unique);
  // The next order the server sent (waiting at most ADelaiMs); nothing on a timeout or a closed connection.
  std::optional<Ordre> Suivant(int ADelaiMs = 5000);
  // The next order of that code, the others kept aside.
  std::optional<Ordre> Attendre(uint32_t ACode, int ADelaiMs = 5000);
  // The server closed the connection (seen by a read).
  bool FermeeParLeServeur(int ADelaiMs = 5000);
  // Whether anything arrives within ADelaiMs.
  bool Silence(int ADelaiMs = 300);

  // The steps of a session. The host record (305 bytes) and the server's answer.
  std::optional<Ordre> EnvoyerHote(uint8_t AGenre);
  // An identification under the two-part key (the result; the server's challenge, which comes under the
  // four-part key of the identities found, kept when accepted).
  uint8_t Identifier(std::string_view A, std::string_view B, std::string_view ACle4);
  // The proof under the four-part key (the result; the session key taken when accepted and the server's
  // own proof right). AClair overrides the 48 clear bytes.
  uint8_t Authentifier(std::string_view ACle4, std::optional<std::string> AClair = std::nullopt);
  // The login answer {Statut, Resultat}.
  std::pair<uint8_t, uint8_t> Loguer(uint8_t AStatut, uint32_t AProfil = 0);

  std::string FCleSession;   // empty until authenticated
  std::string FMasque;       // the client's 16 positions
  std::string FDefiServeur;  // the last challenge the server sent
  std::string FDefiClient;   // the client's own challenge
  bool FPreuveServeurJuste = false;
  std::vector<Ordre> FAutres;  // what Attendre set aside

 private:
  bool LireDisponible(int ADelaiMs);
  int FSocket = -1;
  std::string FRecu;
  bool FFin = false;
};

// --- A datagram socket ---
class Datagrammes {
 public:
  explicit Datagrammes(uint8_t ASource);
  ~Datagrammes();
  Datagrammes(const Datagrammes&) = delete;
  Datagrammes& operator=(const Datagrammes&) = delete;
  void Envoyer(uint16_t APort, uint32_t ACode, std::string_view ADonnees = {});
  // The orders of the datagrams that arrive within ADelaiMs (one frame each).
  std::vector<Ordre> Recevoir(int ADelaiMs = 1000);

 private:
  int FSocket = -1;
};

// --- The server program ---
class TServeurLance {
 public:
  // Starts nv_serveur (beside this program, or NV_PROGRAMME_SERVEUR) with these further options.
  explicit TServeurLance(const std::vector<std::string>& AOptions);
  ~TServeurLance();
  TServeurLance(const TServeurLance&) = delete;
  TServeurLance& operator=(const TServeurLance&) = delete;
  bool Pret() const { return FPortTcp != 0; }
  uint16_t PortTcp() const { return FPortTcp; }
  uint16_t PortUdp() const { return FPortUdp; }
  std::string Journal() const;
  // What it wrote on its standard output and error.
  std::string Sortie() const;
  // SIGTERM; the exit status (-1 when it did not end in time).
  int Arreter();
  static constexpr const char* MotDePasse = "CONFORME87";

 private:
  std::string FDossier;
  pid_t FPid = 0;
  uint16_t FPortTcp = 0, FPortUdp = 0;
};

}  // namespace fil
