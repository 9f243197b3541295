// The services of a base made from its manifest: the rows of the local proxy lists
// (net/services/proxies_services_locaux.h), the creation of each row's service, and the rights of the
// built services.
//
// A row's service (manifeste_drv.h) gives the list row: the part (the level's, or the server's and the
// external-file part of their own rows), the class, one or two interfaces by their C++ type (the GUID
// is the interface's `IID`, its name the type's), each with its mask, kind and condition, and the
// routine that creates it: `CreerService<S>` for a built service (`Creer<S>(list, net base, base)`,
// the proxy management and the external-file service taking what their constructors take), the
// stand-in's for the others.
// `NV_MF_LIGNE_COMMUNE` / `NV_MF_LIGNE_PRODUIT` expand a level's rows into list rows of that part,
// `NV_MF_LIGNE_UTILISATEURS` the users base's rows into rows of its own part, registered apart
// (services/shared/services_base_utilisateurs.h).
//
// The rights of a built service (`NV_MF_DROITS`, in a function run at static initialisation): its row's
// subject with its class's `Actions` (the methods whose name does not give the action), its `Sujets`
// (the methods of another subject), its `SujetsParGenre` (the methods whose subject a parameter chooses), the teachers'
// numbers of its interface's rows, the teachers' records of its `ArticlesDeProfesseur` and its `ReglesPropres`, when
// the class has them, for its first interface and for a second one that peers may call (`Auto`); none for `SansDroits`.
// A stand-in declared with rights (`FacticeDroits`) has its row's subject and the `Actions` of `TDroitsFactice` of its
// first interface (manifeste_drv.h). The compiler checks that a built service implements its first interface and, where
// the class gives its mask (`Visibilite`), that the row gives the same, and the kind `Local` exactly for a local-only
// one.
//
// Threads: the rows are constants; the rights are declared at static initialisation.
#pragma once

#include <cstdint>
#include <string_view>
#include <type_traits>

#include "bases/assemblage.h"
#include "core/conversion_dynamique.h"
#include "model/shared/table_cp_fichier_externe.h"
#include "net/services/droits_services.h"
#include "net/services/proxies_services_locaux.h"
#include "net/services/service_fichier_externe.h"
#include "serveur/services_integres.h"
#include "services/shared/service_table.h"

namespace nv::manifeste {

template <class I>
constexpr TEnregistrementProxyLocal Enregistrement(const char* ANom, uint32_t AMasque, TypeProxyServiceLocal AGenre,
                                                   TypeConditionProxyLocal ACondition) {
  return {ANom, I::IID, AMasque, AGenre, ACondition};
}

// A built service on the context's list.
template <class S>
void CreerService(const TLigneServiceLocal&, const TContexteServicesLocaux& AContexte) {
  Creer<S>(AContexte.Liste, AContexte.NetBase, AContexte.BaseXi);
}
// The proxy management answers for its list alone.
template <>
inline void CreerService<TServiceGestionProxies>(const TLigneServiceLocal&, const TContexteServicesLocaux& AContexte) {
  Creer<TServiceGestionProxies>(AContexte.Liste);
}
// The published base's external files, kept with the base's control (nil: copies taken as when the
// save-modifications flag is off).
template <>
inline void CreerService<TServiceFichierExterne>(const TLigneServiceLocal&, const TContexteServicesLocaux& AContexte) {
  auto* base = ConversionDynamique<TBaseXiDrv>(AContexte.BaseXi);
  if (!base) throw EInvalidCast("TServiceFichierExterne sans base commune");
  Creer<TServiceFichierExterne>(AContexte.Liste, base->FFichierExterne,
                                AContexte.NetBase ? AContexte.NetBase->GetControleBase() : nullptr, AContexte.BaseXi);
}

// The row's mask is the class's, where the class gives one.
template <class S>
constexpr bool MasqueConforme(uint32_t AMasque) {
  if constexpr (requires { S::Visibilite; })
    return S::Visibilite == AMasque;
  else
    return true;
}

// The row's kind is `Local` exactly for a class that registers a local-only proxy (its mask
// `VisibiliteLocale`), where the class gives its mask.
template <class S>
constexpr bool GenreConforme(TypeProxyServiceLocal AGenre) {
  if constexpr (requires { S::Visibilite; })
    return (S::Visibilite == VisibiliteLocale) == (AGenre == TypeProxyServiceLocal::Local);
  else
    return true;
}

// Declares the rights of a built service over its first interface.
template <class S, class I>
void DeclarerDroits(const char* AClasse, TypeDroitQuoi ASujet) {
  TDroitsServiceDeclares droits;
  droits.Classe = AClasse;
  droits.Interface = &InterfaceDeclaree<I>();
  droits.Guid = I::IID;
  droits.Sujet = ASujet;
  if constexpr (requires { S::Actions; })
    for (const TActionDeclaree& a : S::Actions) droits.Actions.push_back({a.Methode, a.Action});
  if constexpr (requires { S::Sujets; })
    for (const TSujetDeclare& m : S::Sujets) droits.Sujets.push_back({m.Methode, m.Sujet});
  if constexpr (requires { S::SujetsParGenre; })
    for (const TSujetParGenreDeclare& g : S::SujetsParGenre)
      droits.SujetsParGenre.push_back({g.Methode, g.Parametre, {g.Sujets.begin(), g.Sujets.end()}});
  AjouterProfesseursDesRangees(droits, *droits.Interface);
  if constexpr (requires { S::ArticlesDeProfesseur; })
    for (const TArticleDeProfesseurDeclare& a : S::ArticlesDeProfesseur)
      droits.Professeurs.push_back({a.Methode, a.Parametre, a.ProfesseurDe});
  if constexpr (requires { S::ReglesPropres; })
    for (const char* methode : S::ReglesPropres) droits.ReglesPropres.push_back(methode);
  TDroitsServices::Declarer(std::move(droits));
}

}  // namespace nv::manifeste

// --- an interface of a row: (I, mask, kind [, condition]) ---------------------------------------------

#define NV_MF_MASQUE_Commune ::nv::VisibiliteCommune
#define NV_MF_MASQUE_Produit ::nv::VisibiliteProduit
#define NV_MF_MASQUE_Locale ::nv::VisibiliteLocale
#define NV_MF_MASQUE_Utilisateurs ::nv::VisibiliteBaseUtilisateurs
#define NV_MF_GENRE_Auto ::nv::TypeProxyServiceLocal::Auto
#define NV_MF_GENRE_Local ::nv::TypeProxyServiceLocal::Local
#define NV_MF_CONDITION_ ::nv::TypeConditionProxyLocal::Toujours
#define NV_MF_CONDITION_SiAbsent ::nv::TypeConditionProxyLocal::SiAbsent
#define NV_MF_INTERFACE(...) NV_MF_INTERFACE_AIDE(__VA_ARGS__, )
#define NV_MF_INTERFACE_AIDE(I, M, G, C, ...) \
  ::nv::manifeste::Enregistrement<I>(#I, NV_MF_MASQUE_##M, NV_MF_GENRE_##G, NV_MF_CONDITION_##C)
#define NV_MF_SECONDE(...) NV_MF_PREMIER(__VA_OPT__(NV_MF_INTERFACE __VA_ARGS__, )::nv::TEnregistrementProxyLocal{})
#define NV_MF_TYPE_INTERFACE(I, ...) I
#define NV_MF_MASQUE_INTERFACE(I, M, ...) NV_MF_MASQUE_##M
#define NV_MF_GENRE_INTERFACE(I, M, G, ...) NV_MF_GENRE_##G

// --- the service of a row, applied to a part ------------------------------------------------------------

#define NV_MF_APPEL(F, A) F A
#define NV_MF_SERVICE(P, Service) NV_MF_SERVICE_AIDE(P, NV_MF_SVC_##Service)
#define NV_MF_SERVICE_AIDE(P, ...) NV_MF_SERVICE_AIDE2(P, __VA_ARGS__)
#define NV_MF_SERVICE_AIDE2(P, F, Args) NV_MF_APPEL(F, (P, NV_MF_SANS_PARENS Args))
#define NV_MF_SVC_Aucun NV_MF_LIGNE_AUCUNE, ()
#define NV_MF_SVC_Construit(...) NV_MF_LIGNE_CONSTRUIT, (__VA_ARGS__)
#define NV_MF_SVC_Factice(...) NV_MF_LIGNE_FACTICE, (__VA_ARGS__)
#define NV_MF_SVC_FacticeDroits(Classe, Sujet, ...) NV_MF_LIGNE_FACTICE, (Classe, __VA_ARGS__)
#define NV_MF_LIGNE_AUCUNE(P, ...)
#define NV_MF_LIGNE_CONSTRUIT(P, Classe, Sujet, I1, ...)                                                               \
  ::nv::TLigneServiceLocal{::nv::TypePartieServicesLocaux::P, #Classe, NV_MF_INTERFACE I1, NV_MF_SECONDE(__VA_ARGS__), \
                           &::nv::manifeste::CreerService<Classe>},
#define NV_MF_LIGNE_FACTICE(P, Classe, I1, ...)                                                                        \
  ::nv::TLigneServiceLocal{::nv::TypePartieServicesLocaux::P, #Classe, NV_MF_INTERFACE I1, NV_MF_SECONDE(__VA_ARGS__), \
                           &::nv::CreerServiceLocalFactice},

// --- the list rows of a level -----------------------------------------------------------------------------

#define NV_MF_LIGNE_COMMUNE(K, ...) NV_MF_LIGNE_##K(Commune, __VA_ARGS__)
#define NV_MF_LIGNE_PRODUIT(K, ...) NV_MF_LIGNE_##K(Produit, __VA_ARGS__)
#define NV_MF_LIGNE_UTILISATEURS(K, ...) NV_MF_LIGNE_##K(Utilisateurs, __VA_ARGS__)
#define NV_MF_LIGNE_Bloc(P, Classe, Membre, Args, Forme, Service) NV_MF_SERVICE(P, Service)
#define NV_MF_LIGNE_Table(P, Classe, Membre, Args, Stockage, Service) NV_MF_SERVICE(P, Service)
#define NV_MF_LIGNE_Requete(...)
#define NV_MF_LIGNE_RequeteVisu(...)
#define NV_MF_LIGNE_Donnee(...)
#define NV_MF_LIGNE_Service(P, Service) NV_MF_SERVICE(P, Service)
#define NV_MF_LIGNE_ServiceServeur(P, Service) NV_MF_SERVICE(Serveur, Service)
#define NV_MF_LIGNE_ServiceFichierExterne(P, Service) NV_MF_SERVICE(FichierExterne, Service)

// --- the rights of a level's built services ---------------------------------------------------------------

#define NV_MF_SONDE_SUJET_SansDroits ~, NV_MF_SANS_DROITS
#define NV_MF_DECLARATION(Sujet) NV_MF_SECOND(NV_MF_SONDE_SUJET_##Sujet, NV_MF_AVEC_DROITS, ~)
#define NV_MF_AVEC_DROITS(Classe, I, Sujet) \
  ::nv::manifeste::DeclarerDroits<Classe, I>(#Classe, ::nv::TypeDroitQuoi::Sujet);
#define NV_MF_SANS_DROITS(Classe, I, Sujet)
#define NV_MF_DRS_Aucun
#define NV_MF_DRS_Factice(...)
#define NV_MF_DRS_FacticeDroits(Classe, Sujet, I1, ...)                                                               \
  ::nv::manifeste::DeclarerDroits<::nv::manifeste::TDroitsFactice<NV_MF_TYPE_INTERFACE I1>, NV_MF_TYPE_INTERFACE I1>( \
      #Classe, ::nv::TypeDroitQuoi::Sujet);
#define NV_MF_DRS_Construit(Classe, Sujet, I1, ...)                                                               \
  static_assert(std::is_base_of_v<NV_MF_TYPE_INTERFACE I1, Classe>, #Classe " does not implement its interface"); \
  static_assert(::nv::manifeste::MasqueConforme<Classe>(NV_MF_MASQUE_INTERFACE I1), #Classe " has another mask"); \
  static_assert(::nv::manifeste::GenreConforme<Classe>(NV_MF_GENRE_INTERFACE I1), #Classe " has another kind");   \
  NV_MF_DECLARATION(Sujet)                                                                                        \
  (Classe, NV_MF_TYPE_INTERFACE I1, Sujet) __VA_OPT__(NV_MF_DRS_SECONDE(Classe, Sujet, __VA_ARGS__))
// A second interface that peers may call has the same rights data; a local one none.
#define NV_MF_DRS_SECONDE(Classe, Sujet, I2) NV_MF_DRS_SECONDE_AIDE(Classe, Sujet, NV_MF_SANS_PARENS I2, )
#define NV_MF_DRS_SECONDE_AIDE(...) NV_MF_DRS_SECONDE_AIDE2(__VA_ARGS__)
#define NV_MF_DRS_SECONDE_AIDE2(Classe, Sujet, I, M, G, ...) NV_MF_DRS_GENRE_##G(Classe, I, Sujet)
#define NV_MF_DRS_GENRE_Auto(Classe, I, Sujet) NV_MF_DECLARATION(Sujet)(Classe, I, Sujet)
#define NV_MF_DRS_GENRE_Local(Classe, I, Sujet)
#define NV_MF_DROITS(K, ...) NV_MF_DROITS_##K(__VA_ARGS__)
#define NV_MF_DROITS_Bloc(Classe, Membre, Args, Forme, Service) NV_MF_DRS_##Service
#define NV_MF_DROITS_Table(Classe, Membre, Args, Stockage, Service) NV_MF_DRS_##Service
#define NV_MF_DROITS_Requete(...)
#define NV_MF_DROITS_RequeteVisu(...)
#define NV_MF_DROITS_Donnee(...)
#define NV_MF_DROITS_Service(Service) NV_MF_DRS_##Service
#define NV_MF_DROITS_ServiceServeur(Service) NV_MF_DRS_##Service
#define NV_MF_DROITS_ServiceFichierExterne(Service) NV_MF_DRS_##Service
