// The network order codes: the one list of every code that the server's transports and components
// register or send, with the name the traces show, the data bounds and the component that registers
// it. Components register their codes from this table (`TCommunicationIp::DefinirOrdreReseau` with a
// code alone), so a bound is written once.
//
// A code is a UInt32; its high half groups it by family (0x0000 transport basics, 0x0001 client
// information, 0x0004 login, 0x0005 streams, 0x0006 exclusive mode, 0x0007 requests and network
// orders, 0x0008 stream saving, 0x0009 user orders, 0x000A disconnection, 0x000C long processing,
// 0x0010 version, 0x0011 connection idents), its low half numbers the orders of the family.
//
// The registered names are the wire-visible trace texts, character for character: one of them ends
// with a comma ("CM_DEMANDER_INFOS_VERSION,") and two mix case ("CM_ENVOYER_OrdreReseau",
// "CM_REPONDRE_OrdreReseau"). Codes the server only sends are registered by nobody on the server: a
// client sending one commits an offence.
//
// Everything here is constant; any thread.
#pragma once

#include <cstdint>
#include <span>

namespace nv {

// Registered codes.
inline constexpr uint32_t CM_DEMANDER_PRESENCE = 0x1;
inline constexpr uint32_t CM_SIGNALER_PRESENCE = 0x2;
inline constexpr uint32_t CM_DEMANDER_HOST = 0x3;
inline constexpr uint32_t CM_ENVOYER_HOST = 0x6;
inline constexpr uint32_t CM_ENVOYER_MESSAGE = 0x12;
inline constexpr uint32_t CM_ENVOYER_INFO_CLIENT_CONNECTE = 0x10006;
inline constexpr uint32_t CM_DEMANDER_LOGIN = 0x40001;
inline constexpr uint32_t CM_ANNULER_LOGIN = 0x40002;
inline constexpr uint32_t CM_DEMANDER_IDENTIFICATION = 0x40101;
inline constexpr uint32_t CM_DEMANDER_AUTHENTIFICATION = 0x40103;
inline constexpr uint32_t CM_DEMANDER_STREAM = 0x50001;
inline constexpr uint32_t CM_STREAM_PRET = 0x50002;
inline constexpr uint32_t CM_STREAM_REFUSE = 0x50003;
inline constexpr uint32_t CM_DEMANDER_STREAM_SUIVANT = 0x50004;
inline constexpr uint32_t CM_ENVOYER_STREAM = 0x50005;
inline constexpr uint32_t CM_STREAM_BIEN_RECU = 0x50006;
inline constexpr uint32_t CM_DEMANDER_MODE_EXCLUSIF = 0x60001;
inline constexpr uint32_t CM_QUITTER_MODE_EXCLUSIF = 0x60003;
inline constexpr uint32_t CM_ENVOYER_REQUETE = 0x70001;
inline constexpr uint32_t CM_REPONDRE_REQUETE = 0x70002;
inline constexpr uint32_t CM_ENVOYER_OrdreReseau = 0x70003;
inline constexpr uint32_t CM_REPONDRE_OrdreReseau = 0x70004;
inline constexpr uint32_t CM_SAUVER_STREAM = 0x80001;
inline constexpr uint32_t CM_DECONNEXION = 0xA0001;
inline constexpr uint32_t CM_ENVOYER_TRAITEMENT_LONG = 0xC0001;
inline constexpr uint32_t CM_DEMANDER_INFOS_VERSION = 0x100001;
inline constexpr uint32_t CM_DEMANDER_IDENT_CONNEXION = 0x110001;

// Codes the server only sends.
inline constexpr uint32_t CM_REPONDRE_LOGIN = 0x40003;
inline constexpr uint32_t CM_REPONDRE_IDENTIFICATION = 0x40102;
inline constexpr uint32_t CM_REPONDRE_AUTHENTIFICATION = 0x40104;
inline constexpr uint32_t CM_REPONDRE_MODE_EXCLUSIF = 0x60002;
inline constexpr uint32_t CM_REPONDRE_QUITTER_MODE_EXCLUSIF = 0x60004;
inline constexpr uint32_t CM_SIGNALER_MODE_EXCLUSIF = 0x60005;
inline constexpr uint32_t CM_SIGNALER_VERROU_MODE_EXCLUSIF = 0x60011;
inline constexpr uint32_t CM_SIGNALER_DEBUT_REQUETE = 0x70010;
inline constexpr uint32_t CM_SIGNALER_FIN_REQUETE = 0x70011;
inline constexpr uint32_t CM_REPONDRE_ORDRE_UTILISATEUR = 0x90004;
inline constexpr uint32_t CM_SIGNALER_RECONNEXION = 0xA0002;
inline constexpr uint32_t CM_REPONDRE_TRAITEMENT_LONG = 0xC0002;
inline constexpr uint32_t CM_SIGNALER_TRAITEMENT_LONG = 0xC0003;
inline constexpr uint32_t CM_ENVOYER_INFOS_VERSION = 0x100002;
inline constexpr uint32_t CM_ENVOYER_IDENT_CONNEXION = 0x110002;

// A bound of 0xFFFFFFFF: the frame limit (registration clamps it to TailleMaxTrame).
inline constexpr uint32_t TailleSansLimite = 0xFFFFFFFF;

// Who registers a code; `CO_EnvoiSeul` for the codes the server only sends.
enum class TypeComposantOrdre : uint8_t {
  CO_Transport,      // the base transport: every transport
  CO_Tcp,            // the TCP transport
  CO_TcpServeur,     // the TCP server transport
  CO_UdpServeur,     // the UDP server transport
  CO_ClientServeur,  // the client-server component (inherited by the server component)
  CO_Serveur,        // the server component
  CO_EnvoiSeul
};

struct TypeCodeOrdre {
  uint32_t Code;
  const char* Nom;
  // Registered codes: the bounds of the data length. Sent codes: the fixed part of the data, and
  // TailleSansLimite as maximum when variable data follow it.
  uint32_t TailleMin;
  uint32_t TailleMax;
  TypeComposantOrdre Composant;
};

// Every code, registered ones first, in code order within each group.
std::span<const TypeCodeOrdre> CodesOrdres();
// The row of a code; nullptr for a code of no row.
const TypeCodeOrdre* ChercherCodeOrdre(uint32_t ACode);

}  // namespace nv
