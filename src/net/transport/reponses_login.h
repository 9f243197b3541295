// The answers that turn a connection into a logged-in session, byte for byte (integers
// little-endian), and the small routines around them: the challenge hidden in a 32-byte proof block,
// its check, the key texts built from a user's identifiers, and the session key.
//
//   CM_REPONDRE_LOGIN (2 bytes)            : Statut | Resultat
//   CM_REPONDRE_IDENTIFICATION (82 + c)    : GenreUtilisateur | 3 zero | UInt32 IdUtilisateur |
//                                            enciphered login (68, or 68 zero bytes) | UInt32 IdEtendu |
//                                            Resultat | zero | the 16-byte challenge enciphered by the
//                                            frame cipher under the identification key (c bytes)
//   CM_REPONDRE_AUTHENTIFICATION (162 + c) : Resultat | proof block (32) | a 60-character short string
//                                            (122: the session key in clear, or another random text) |
//                                            zero | UInt32 c | the 122 bytes of the session key's short
//                                            string enciphered under the authentication key (c bytes) |
//                                            2 zero bytes
//
// Keys: no key is stored. The identification and authentication keys are texts built at run time from
// the user's identifiers: the parts joined by SeparateurCle, the whole between two MarqueurCle
// (docs/architecture.md, "The wire and a secure channel in front": clients build the same texts). The
// session key is 60 characters of "a..zA..Z0..9" drawn from the cryptographic generator for every
// authentication; the challenge and the proof block's filler come from the same generator.
//
// Everything here is pure apart from the generator; any thread.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "app/gestion_utilisateur_connecte.h"
#include "core/chaine_courte.h"
#include "kernel/utilisateurs_droits.h"

namespace nv {

using TypeChallenge = std::array<uint8_t, 16>;
using TypeMasqueCryptage = std::array<uint8_t, 16>;
using TypeReponseChallenge = std::array<uint8_t, 32>;
using TypeCleSession = TChaineCourte<60>;

inline constexpr size_t TailleCleSession = 60;
// The key texts' fixed characters (control characters, which no login or password holds).
inline constexpr char SeparateurCle = '\x1F';
inline constexpr char MarqueurCle = '\x1E';

#pragma pack(push, 1)
struct TypeReponseLogin {
  uint8_t Statut;    // TypeStatutConnection
  uint8_t Resultat;  // TypeResultatReponseLogin
};
// The fixed part of CM_REPONDRE_IDENTIFICATION; the enciphered challenge follows.
struct TypeParametresReponseIdentification {
  uint8_t GenreUtilisateur;
  uint8_t Zero1[3];
  uint32_t IdUtilisateur;
  TypeLoginCrypte LoginUtilisateur;
  uint32_t IdEtendu;
  uint8_t Resultat;
  uint8_t Zero2;
};
// The fixed part of CM_REPONDRE_AUTHENTIFICATION; the enciphered key and two zero bytes follow.
struct TypeParametresReponseAuthentification {
  uint8_t Resultat;
  TypeReponseChallenge ReponseChallenge;
  TypeCleSession CleSessionEnClair;
  uint8_t Zero;
  uint32_t TailleCryptee;
};
#pragma pack(pop)
static_assert(sizeof(TypeReponseLogin) == 2);
static_assert(sizeof(TypeParametresReponseIdentification) == 82);
static_assert(sizeof(TypeParametresReponseAuthentification) == 160);
inline constexpr size_t TailleMinReponseAuthentification = sizeof(TypeParametresReponseAuthentification) + 2;

// 16 bytes from the cryptographic generator.
TypeChallenge TirerChallenge();
// A new session key: 60 random characters of "a..zA..Z0..9".
TypeCleSession TirerCleSession();

// The 32-byte proof block: random bytes, then challenge byte i at position (mask byte i mod 32), i from
// 0 to 15 (a later byte wins a shared position).
void MasquerChallenge(const TypeChallenge& AChallenge, const TypeMasqueCryptage& AMasque,
                      TypeReponseChallenge& AReponse);
// Whether every challenge byte i is at position (mask byte i mod 32) of the block.
bool VerifierChallenge(const TypeChallenge& AChallenge, const TypeMasqueCryptage& AMasque,
                       const TypeReponseChallenge& AReponse);

// The key texts: marker, the parts separated, marker.
std::string ConstruireCleCryptage(const std::string& A1, const std::string& A2);
std::string ConstruireCleCryptage(const std::string& A1, const std::string& A2, const std::string& A3,
                                  const std::string& A4);
// The four-part key text of a connection's identifiers as the users base enciphers them (login,
// password, extended login, extended password), each deciphered by the process's enciphering. The key
// of the identification answer and of the authentication; never stored, traced or shown.
std::string CleCryptageIdentifiants(const TypeLoginCrypte& ALogin, const TypeMotDePasseCrypte& AMotDePasse,
                                    const TypeLoginCrypte& ALoginEtendu, const TypeMotDePasseCrypte& AMotDePasseEtendu);

// The data of CM_REPONDRE_IDENTIFICATION: ALogin null gives 68 zero bytes. False (data emptied) when
// the cipher fails.
bool ConstruireReponseIdentification(uint8_t AGenreUtilisateur, uint32_t AIdUtilisateur, uint32_t AIdEtendu,
                                     TypeResultatReponseLogin AResultat, const TypeLoginCrypte* ALogin,
                                     const TypeChallenge& AChallenge, const std::string& ACleCryptage,
                                     std::string& ADonnees);
// The data of CM_REPONDRE_AUTHENTIFICATION. With ACleEnClair false the clear field holds another random
// text, never the session key. False (data emptied) when the cipher fails.
bool ConstruireReponseAuthentification(TypeResultatReponseLogin AResultat, const TypeReponseChallenge& AReponse,
                                       const TypeCleSession& ACleSession, bool ACleEnClair,
                                       const std::string& ACleAuthentification, std::string& ADonnees);
// A record built by a caller, made ready to send: without AEnvoyerLogin its login becomes the
// enciphered empty text. False when the record is shorter than its fixed part.
bool PreparerReponseIdentification(std::string& ADonnees, bool AEnvoyerLogin);
// Without ACleEnClair its clear key becomes another random text. False when the record is shorter
// than its fixed part.
bool PreparerReponseAuthentification(std::string& ADonnees, bool ACleEnClair);

}  // namespace nv
