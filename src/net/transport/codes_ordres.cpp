// The rows of the network order codes.
#include "net/transport/codes_ordres.h"

#include <algorithm>

namespace nv {

namespace {

using C = TypeComposantOrdre;

// Holds one constant row per order code: value, trace name, lowest and highest data length, and
// the component that registers it. CodesOrdres gives the whole table for walking through, and
// ChercherCodeOrdre finds one row by its code. Registration by code alone copies name and bounds
// from here, so changing a row changes what reception accepts: with 8 and 8, CM_DEMANDER_LOGIN
// takes exactly 8 bytes, and 7 or 9 count as an offence. The rows whose component is CO_EnvoiSeul
// are refused at registration.
constexpr TypeCodeOrdre GCodes[] = {
    {CM_DEMANDER_PRESENCE, "CM_DEMANDER_PRESENCE", 12, 12, C::CO_UdpServeur},
    {CM_SIGNALER_PRESENCE, "CM_SIGNALER_PRESENCE", 0, 0, C::CO_UdpServeur},
    {CM_DEMANDER_HOST, "CM_DEMANDER_HOST", 0, 0, C::CO_Transport},
    {CM_ENVOYER_HOST, "CM_ENVOYER_HOST", 33, 10240, C::CO_Transport},
    {CM_ENVOYER_MESSAGE, "CM_ENVOYER_MESSAGE", 424, 424, C::CO_ClientServeur},
    {CM_ENVOYER_INFO_CLIENT_CONNECTE, "CM_ENVOYER_INFO_CLIENT_CONNECTE", 101, 101, C::CO_TcpServeur},
    {CM_DEMANDER_LOGIN, "CM_DEMANDER_LOGIN", 8, 8, C::CO_Serveur},
    {CM_ANNULER_LOGIN, "CM_ANNULER_LOGIN", 0, 0, C::CO_Serveur},
    {CM_DEMANDER_IDENTIFICATION, "CM_DEMANDER_IDENTIFICATION", 0, 500, C::CO_Serveur},
    {CM_DEMANDER_AUTHENTIFICATION, "CM_DEMANDER_AUTHENTIFICATION", 0, 800, C::CO_Serveur},
    {CM_DEMANDER_STREAM, "CM_DEMANDER_STREAM", 1, 1, C::CO_ClientServeur},
    {CM_STREAM_PRET, "CM_STREAM_PRET", 8, 8, C::CO_ClientServeur},
    {CM_STREAM_REFUSE, "CM_STREAM_REFUSE", 8, 8, C::CO_ClientServeur},
    {CM_DEMANDER_STREAM_SUIVANT, "CM_DEMANDER_STREAM_SUIVANT", 12, 12, C::CO_ClientServeur},
    {CM_ENVOYER_STREAM, "CM_ENVOYER_STREAM", 7, TailleSansLimite, C::CO_ClientServeur},
    {CM_STREAM_BIEN_RECU, "CM_STREAM_BIEN_RECU", 1, 1, C::CO_ClientServeur},
    {CM_DEMANDER_MODE_EXCLUSIF, "CM_DEMANDER_MODE_EXCLUSIF", 1, 1, C::CO_Serveur},
    {CM_QUITTER_MODE_EXCLUSIF, "CM_QUITTER_MODE_EXCLUSIF", 2, 2, C::CO_Serveur},
    {CM_ENVOYER_REQUETE, "CM_ENVOYER_REQUETE", 19, TailleSansLimite, C::CO_Tcp},
    {CM_REPONDRE_REQUETE, "CM_REPONDRE_REQUETE", 0, TailleSansLimite, C::CO_Tcp},
    {CM_ENVOYER_OrdreReseau, "CM_ENVOYER_OrdreReseau", 273, TailleSansLimite, C::CO_Tcp},
    {CM_REPONDRE_OrdreReseau, "CM_REPONDRE_OrdreReseau", 262, TailleSansLimite, C::CO_Tcp},
    {CM_SAUVER_STREAM, "CM_SAUVER_STREAM", 1, 1, C::CO_TcpServeur},
    {CM_DECONNEXION, "CM_DECONNEXION", 16, 16, C::CO_Transport},
    {CM_ENVOYER_TRAITEMENT_LONG, "CM_ENVOYER_TRAITEMENT_LONG", 403, 403, C::CO_TcpServeur},
    {CM_DEMANDER_INFOS_VERSION, "CM_DEMANDER_INFOS_VERSION,", 0, 0, C::CO_TcpServeur},
    {CM_DEMANDER_IDENT_CONNEXION, "CM_DEMANDER_IDENT_CONNEXION", 4, 4, C::CO_TcpServeur},

    {CM_REPONDRE_LOGIN, "CM_REPONDRE_LOGIN", 2, 2, C::CO_EnvoiSeul},
    {CM_REPONDRE_IDENTIFICATION, "CM_REPONDRE_IDENTIFICATION", 82, TailleSansLimite, C::CO_EnvoiSeul},
    {CM_REPONDRE_AUTHENTIFICATION, "CM_REPONDRE_AUTHENTIFICATION", 162, TailleSansLimite, C::CO_EnvoiSeul},
    {CM_REPONDRE_MODE_EXCLUSIF, "CM_REPONDRE_MODE_EXCLUSIF", 1, 1, C::CO_EnvoiSeul},
    {CM_REPONDRE_QUITTER_MODE_EXCLUSIF, "CM_REPONDRE_QUITTER_MODE_EXCLUSIF", 1, 1, C::CO_EnvoiSeul},
    {CM_SIGNALER_MODE_EXCLUSIF, "CM_SIGNALER_MODE_EXCLUSIF", 8, 8, C::CO_EnvoiSeul},
    {CM_SIGNALER_VERROU_MODE_EXCLUSIF, "CM_SIGNALER_VERROU_MODE_EXCLUSIF", 2, 2, C::CO_EnvoiSeul},
    {CM_SIGNALER_DEBUT_REQUETE, "CM_SIGNALER_DEBUT_REQUETE", 0, 0, C::CO_EnvoiSeul},
    {CM_SIGNALER_FIN_REQUETE, "CM_SIGNALER_FIN_REQUETE", 0, 0, C::CO_EnvoiSeul},
    {CM_REPONDRE_ORDRE_UTILISATEUR, "CM_REPONDRE_ORDRE_UTILISATEUR", 5, 5, C::CO_EnvoiSeul},
    {CM_SIGNALER_RECONNEXION, "CM_SIGNALER_RECONNEXION", 0, 0, C::CO_EnvoiSeul},
    {CM_REPONDRE_TRAITEMENT_LONG, "CM_REPONDRE_TRAITEMENT_LONG", 1, 1, C::CO_EnvoiSeul},
    {CM_SIGNALER_TRAITEMENT_LONG, "CM_SIGNALER_TRAITEMENT_LONG", 403, 403, C::CO_EnvoiSeul},
    {CM_ENVOYER_INFOS_VERSION, "CM_ENVOYER_INFOS_VERSION", 272, 272, C::CO_EnvoiSeul},
    {CM_ENVOYER_IDENT_CONNEXION, "CM_ENVOYER_IDENT_CONNEXION", 8, 8, C::CO_EnvoiSeul},
};

}  // namespace

// The span looks straight into the constant table, whose storage lasts as long as the program, so
// a caller may keep it. Its length follows the number of rows, with no count to update when one is
// added.
std::span<const TypeCodeOrdre> CodesOrdres() { return GCodes; }

// Reads the rows from the first on, so finding a code does not depend on their order. Two rows
// with the same code would compile, and only the first would be found.
const TypeCodeOrdre* ChercherCodeOrdre(uint32_t ACode) {
  const auto it =
      std::find_if(std::begin(GCodes), std::end(GCodes), [&](const TypeCodeOrdre& c) { return c.Code == ACode; });
  // The pointer leads into the table itself: the caller must not free it, and it stays valid. A
  // code such as 0x5, which has no row, gives nullptr, to be tested before use.
  return it == std::end(GCodes) ? nullptr : &*it;
}

}  // namespace nv
