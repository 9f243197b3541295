// The five services that change the users database, declared in the form of invokable interfaces
// (kernel/interfaces_invocables.h): users, user groups, server profiles, assignments, and the import of
// another users base. Methods are in slot order, which travels in every call; none answers a value but
// the import. A refusal is an exception whose French message reaches the caller (the texts below).
// The services themselves live with the other table services (services/shared/services_base_utilisateurs.h);
// the initial-articles managers of the users base call them through the base's proxy list.
//
// The server-profile interface keeps two slots (6 and 7) that carry no operation here, so that the
// later methods keep their positions on the wire.
//
// What the profile service asks of the server component, `IServeurClientsConnectes`, is declared with
// the transport (net/transport/serveur_clients_connectes.h), where the component sees it.
#pragma once

#include <cstdint>
#include <string>

#include "core/erreur.h"
#include "core/objet_serialisable.h"
#include "kernel/interfaces_invocables.h"
#include "kernel/net_donnees.h"
#include "net/transport/publisher_serveur.h"
#include "net/transport/serveur_clients_connectes.h"
#include "users/tables_utilisateurs.h"

namespace nv {

struct TypeAffectationUtilisateur;
struct TypeGroupeUtilisateurs;
struct TypeProfilServeur;
struct TypeUtilisateur;

inline constexpr const char* MsgGenreUtilisateurUniqueExiste = "Un utilisateur de ce genre \"unique\" existe déjà !!";
inline constexpr const char* MsgMotDePasseNonModifiable = "Autorisation de modification du mot de passe refusée";
inline constexpr const char* MsgGroupeAdminExiste = "un groupe utilisateurs de type \"Admin\" existe déjà !!";
inline constexpr const char* MsgPlusieursProfilsEnMonoProfil =
    "Impossible de créer plusieurs profils serveur impossible en mono profil !";
inline constexpr const char* MsgViderAssociationPlanningCharge =
    "Impossible de vider l'association d'un planning chargé !";
inline constexpr const char* MsgBaseAssocieeSansPlanning =
    "Impossible de modifier la base associée sans avoir chargé le planning !";
inline constexpr const char* MsgBaseAssocieeDepuisCePoste = "Impossible de modifier la base associée depuis ce poste!";
inline constexpr const char* MsgEmetteurInconnu = "Emetteur inconnu !?!?!?";
inline constexpr const char* MsgDechargerDepuisCePoste = "Impossible de décharger ce planning depuis ce poste !";
inline constexpr const char* MsgChargerDepuisCePoste = "Impossible de charger ce planning depuis ce poste !";
inline constexpr const char* MsgMiseEnServiceDepuisCePoste =
    "Impossible de modifier la mise en service de ce profil serveur depuis ce poste !";
inline constexpr const char* MsgUtilisateurNonAdministrateur = "utilisateur non administrateur !!!";
inline constexpr const char* MsgPositionReservee = "Cette opération n'existe pas sur ce serveur";

// The connection ident that stands for the server itself (only in calls made inside the process).
inline constexpr int32_t IdentConnexionServeurLocal = 2147483647;

// ModifierMotDePasse is checked by the service itself: the super-user may change any password, any
// other caller only its own record's, and only when that record's MDPModifiable is true.
#define NV_INTERFACE_IServiceUtilisateur(E)                                                                            \
  E(Guid, "{962FC43B-DBEB-4C81-901F-C9CC16B65FCD}")                                                                    \
  E(Methode, Creer, void, (Const, std::string, aNom), (Const, TypeLoginCrypte, aLogin),                                \
    (Valeur, TypeGenreUtilisateur, aGenre), (Out, Numero(TypeUtilisateur), aNumeroCree))                               \
  E(Methode, ModifierNom, void, (Valeur, Numero(TypeUtilisateur), aNumeroUtilisateur), (Const, std::string, aNom))     \
  E(Methode, ModifierLogin, void, (Valeur, Numero(TypeUtilisateur), aNumeroUtilisateur),                               \
    (Const, TypeLoginCrypte, aLogin))                                                                                  \
  E(Methode, ModifierMotDePasse, void, (Valeur, Numero(TypeUtilisateur), aNumeroUtilisateur),                          \
    (Const, TypeMotDePasseCrypte, aMotDePasse))                                                                        \
  E(Methode, ModifierAdminPotentiel, void, (Valeur, Numero(TypeUtilisateur), aNumeroUtilisateur),                      \
    (Valeur, bool, aAdminPotentiel))                                                                                   \
  E(Methode, ModifierMDPModifiable, void, (Valeur, Numero(TypeUtilisateur), aNumeroUtilisateur),                       \
    (Valeur, bool, aMDPModifiable))                                                                                    \
  E(Methode, ModifierEmail, void, (Valeur, Numero(TypeUtilisateur), aNumeroUtilisateur), (Const, std::string, AEmail)) \
  E(Methode, ModifierIdentifiantLDAP, void, (Valeur, Numero(TypeUtilisateur), aNumeroUtilisateur),                     \
    (Const, std::string, AIdentifiantLDAP))                                                                            \
  E(Methode, Supprimer, void, (Valeur, Numero(TypeUtilisateur), aNumeroUtilisateur))
NV_INTERFACE(IServiceUtilisateur, IInterface)

#define NV_INTERFACE_IServiceGroupeUtilisateurs(E)                                                                   \
  E(Guid, "{CB0D3342-BFD7-4E40-BF10-0431D89D0CD8}")                                                                  \
  E(Methode, Creer, void, (Valeur, TypeGenreAutorisation, aAutorisation), (Const, std::string, aNom),                \
    (Const, TByteDynArray, aDroits), (Out, Numero(TypeGroupeUtilisateurs), aNumeroCree))                             \
  E(Methode, ModifierNom, void, (Valeur, Numero(TypeGroupeUtilisateurs), aNumeroGroupe), (Const, std::string, aNom)) \
  E(Methode, ModifierDroits, void, (Valeur, Numero(TypeGroupeUtilisateurs), aNumeroGroupe),                          \
    (Const, TByteDynArray, aDroits))                                                                                 \
  E(Methode, ModifierAutorisations, void, (Valeur, Numero(TypeGroupeUtilisateurs), aNumeroGroupe),                   \
    (Valeur, TypeGenreAutorisation, aAutorisations))                                                                 \
  E(Methode, ModifierOptionsDeconnexionAutomatique, void, (Valeur, Numero(TypeGroupeUtilisateurs), aNumeroGroupe),   \
    (Valeur, bool, aActive), (Valeur, int32_t, aDelai))                                                              \
  E(Methode, Supprimer, void, (Valeur, Numero(TypeGroupeUtilisateurs), aNumeroGroupeUtilisateurs))
NV_INTERFACE(IServiceGroupeUtilisateurs, IInterface)

// aIdentConnexion keeps its place on the wire, but a call from a peer must give its own connection
// ("Emetteur inconnu !?!?!?" otherwise): the service works with the connection of the call.
#define NV_INTERFACE_IServiceProfilServeur(E)                                                                          \
  E(Guid, "{3EFE287E-A0DB-49B0-AC54-F5AD6AF3D4C0}")                                                                    \
  E(Methode, Creer, void, (Const, std::string, aNom), (Const, std::string, aPortTcp),                                  \
    (Out, Numero(TypeProfilServeur), aNumeroCree))                                                                     \
  E(Methode, ModifierNom, void, (Valeur, Numero(TypeProfilServeur), aNumeroProfilServeur), (Const, std::string, aNom)) \
  E(Methode, ModifierPortTcp, void, (Valeur, Numero(TypeProfilServeur), aNumeroProfilServeur),                         \
    (Const, std::string, aPortTcp))                                                                                    \
  E(Methode, SupprimerAssociationPosteHote, void, (Valeur, Numero(TypeProfilServeur), aNumeroProfilServeur))           \
  E(Methode, ModifierBaseAssociee, void, (Valeur, Numero(TypeProfilServeur), aNumeroProfilServeur),                    \
    (Valeur, int32_t, aIdentConnexion), (Const, std::string, aNomBase))                                                \
  E(Methode, PositionReservee6, void)                                                                                  \
  E(Methode, PositionReservee7, void)                                                                                  \
  E(Methode, ModifierPlanningCharge, void, (Valeur, Numero(TypeProfilServeur), aNumeroProfilServeur),                  \
    (Valeur, int32_t, aIdentConnexion), (Valeur, bool, aCharge), (Const, std::string, aNomPosteHote))                  \
  E(Methode, ModifierPlanningEnService, void, (Valeur, Numero(TypeProfilServeur), aNumeroProfilServeur),               \
    (Valeur, int32_t, aIdentConnexion), (Valeur, bool, aEnService))                                                    \
  E(Methode, Supprimer, void, (Valeur, Numero(TypeProfilServeur), aNumeroProfilServeur))
NV_INTERFACE(IServiceProfilServeur, IInterface)

#define NV_INTERFACE_IServiceAffectationUtilisateur(E)                                                            \
  E(Guid, "{C6BA8A4C-97B3-4F82-9057-4BC9C5B9449B}")                                                               \
  E(Methode, Creer, void, (Const, Numero(TypeProfilServeur), aNumeroProfilServeur),                               \
    (Const, Numero(TypeUtilisateur), aNumeroUtilisateur), (Const, Numero(TypeGroupeUtilisateurs), aNumeroGroupe), \
    (Out, Numero(TypeAffectationUtilisateur), aNumeroCree))                                                       \
  E(Methode, ModifierGroupe, void, (Valeur, Numero(TypeAffectationUtilisateur), aNumeroAffectation),              \
    (Valeur, Numero(TypeGroupeUtilisateurs), aNumeroGroupe))                                                      \
  E(Methode, Supprimer, void, (Valeur, Numero(TypeAffectationUtilisateur), aNumeroAffectation))
NV_INTERFACE(IServiceAffectationUtilisateur, IInterface)

// Merges another users base, read from the stream, into this one (see the service).
#define NV_INTERFACE_IServiceImportBaseUtilisateurs(E)                                                \
  E(Guid, "{03638431-D4AB-4983-9913-2CD19A3CC7D0}")                                                   \
  E(Methode, RecupererDonnees, IPtr<IResultat>, (Valeur, TFluxSerialisable*, AFluxBaseUtilisateurs),  \
    (Const, bool, ACreer), (Const, bool, AMettreAJour), (Out, uint32_t, ANbGroupesUtilisateursCrees), \
    (Out, uint32_t, ANbGroupesUtilisateursModifies), (Out, uint32_t, ANbUtilisateursCrees),           \
    (Out, uint32_t, ANbUtilisateursModifies))
NV_INTERFACE(IServiceImportBaseUtilisateurs, IInterface)

}  // namespace nv
