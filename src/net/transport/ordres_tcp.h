// The data of the orders carried over TCP above the frames (integers little-endian; offsets within
// an order's data, after its 15-byte header): requests, network orders and their answers, user
// messages, the pieces of streams, exclusive mode, long processing, connection idents.
//
//   CM_ENVOYER_REQUETE (19 + n)     : 2 zero | UInt32 request ident | Int32 sender ident | sender genre |
//                                     UInt32 simple value | UInt32 n | n bytes
//   CM_ENVOYER_OrdreReseau (273 + n): 2 zero | Int32 sender ident | sender genre | order name (258: a
//                                     128-character short string, UTF-16) | Int32 special
//                                     authorisations | UInt32 n | n bytes (the order, request form)
//   CM_REPONDRE_OrdreReseau (262 + n): order name (258) | UInt32 n | n bytes (the order, answer form)
//   CM_REPONDRE_REQUETE             : the answer's bytes alone
//   CM_ENVOYER_MESSAGE (424)        : TypeMessageStr
//   streams                         : TypeInfosStream (8), TypeDemandeStreamSuivant (12), a piece
//                                     (kind | UInt32 n | n bytes | one byte without meaning)
//   exclusive mode                  : TypeSignalModeExclusif (8), lock (2), TypeEtatTraitementLong (403)
//
// Reading: a declared inner length (bytes 15, 269 and 258) must equal what follows it in the data;
// any other value is refused (the caller reports the offence), so nothing is ever read past the data.
//
// Everything here is pure; any thread.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "app/application_commune.h"
#include "core/chaine_courte.h"
#include "kernel/utilisateurs_droits.h"
#include "net/transport/format_trame.h"

namespace nv {

using TypeNomOrdreReseau = TChaineCourte<128>;

inline constexpr size_t TailleEnteteRequete = 19;
inline constexpr size_t TailleEnteteOrdreReseauTcp = 273;
inline constexpr size_t TailleEnteteReponseOrdreReseau = 262;
inline constexpr size_t TailleEnveloppeStream = 6;  // kind, length, trailing byte

enum TypeGenreMessage : uint8_t { GM_Libre = 0, GM_PerteCnxControleur = 1, GM_RetablissementCnxControleur = 2 };
enum TypeGenreStream : uint8_t { StreamBase = 0, StreamInfosUtilisateur = 1 };
// `TypeActionExclusive` (its four actions, 0 to 3 on the wire): app/application_commune.h.

#pragma pack(push, 1)
struct TypeMessageStr {
  uint8_t Genre;  // TypeGenreMessage
  uint8_t Reserve1[3];
  int32_t Emetteur;
  int32_t Destinataire;
  TypeLoginCrypte UtilisateurEmet;
  TypeLoginCrypte UtilisateurDest;
  uint8_t Reserve2[4];
  double Heure;
  TChaineCourteAnsi<255> Msg;
  uint32_t PrmCard1;
  uint8_t Reserve3[4];
};
struct TypeInfosStream {
  uint8_t StreamDemande;
  uint8_t Bourrage[3];
  int32_t TailleStream;
};
struct TypeDemandeStreamSuivant {
  uint8_t StreamDemande;
  uint8_t Reserve[3];
  uint32_t PositionStream;
  uint32_t Longueur;
};
struct TypeSignalModeExclusif {
  uint8_t GenreProcess;
  uint8_t Valeur;
  uint8_t ChangementsValides;
  uint8_t Action;
  int32_t IdentDemandeur;
};
struct TypeSignalVerrouModeExclusif {
  uint8_t GenreProcess;
  uint8_t Valeur;
};
struct TypeEtatTraitementLong {
  uint8_t Active;
  TChaineCourte<200> InfosDemandeur;
};
struct TypeReponseOrdreUtilisateur {
  uint8_t Resultat;
  uint32_t Ident;
};
struct TypeIdentsConnexion {
  int32_t IdentLocal;
  int32_t IdentFinal;
};
#pragma pack(pop)
static_assert(sizeof(TypeNomOrdreReseau) == 258);
static_assert(sizeof(TypeMessageStr) == 424);
static_assert(sizeof(TypeInfosStream) == 8 && sizeof(TypeDemandeStreamSuivant) == 12);
static_assert(sizeof(TypeSignalModeExclusif) == 8 && sizeof(TypeSignalVerrouModeExclusif) == 2);
static_assert(sizeof(TypeEtatTraitementLong) == 403 && sizeof(TypeReponseOrdreUtilisateur) == 5);
static_assert(sizeof(TypeIdentsConnexion) == 8);

// --- Building ---
std::string DonneesRequete(uint32_t ARequeteID, int32_t AIdentConnexion, uint8_t AGenre, uint32_t AParametreSimple,
                           std::string_view ABuffer);
std::string DonneesOrdreReseau(int32_t AIdentConnexion, uint8_t AGenre, const std::string& ANomOrdre,
                               int32_t AAutorisations, std::string_view ABuffer);
std::string DonneesReponseOrdreReseau(const std::string& ANomOrdre, std::string_view ABuffer);
std::string DonneesStreamSuivant(TypeGenreStream AStream, std::string_view APiece);

// --- Reading (false when the data are shorter than the fixed part or the inner length disagrees) ---
struct TypeRequeteLue {
  uint32_t RequeteID = 0;
  int32_t IdentConnexion = 0;
  uint8_t Genre = 0;
  uint32_t ParametreSimple = 0;
  std::string_view Buffer;
};
bool LireRequete(const void* ADonnees, uint32_t ATaille, TypeRequeteLue& ARequete);

struct TypeOrdreReseauLu {
  int32_t IdentConnexion = 0;
  uint8_t Genre = 0;
  std::string Nom;
  int32_t Autorisations = 0;
  std::string_view Buffer;
};
bool LireOrdreReseauTcp(const void* ADonnees, uint32_t ATaille, TypeOrdreReseauLu& AOrdre);
// The answer form: Genre, IdentConnexion and Autorisations stay 0.
bool LireReponseOrdreReseauTcp(const void* ADonnees, uint32_t ATaille, TypeOrdreReseauLu& AOrdre);

}  // namespace nv
