// The product's call wrappers and service getters, declared once as rows (net/services/appels_services.h
// tells the shapes). A row E(base, service, name, method, shape, options) gives the wrapper
// `<name>ViaService<service>` calling `IService<service>.<method>` on the current base (`Drv`: the
// shared school base, `Zyv`: the product's base), its table being the base's field `F<service>`;
// the options are `Simple`, `Courant` (the current-article form `<name>ViaService<service>Courant`
// exists too), `Ignore` (the method's result is not examined) or `Annuler` (the array option passed is
// `OOT_AnnulerSiErreur`). Rows are listed per service in the order of its wrappers; append new rows,
// never reorder. The wrappers that depart from every shape are written by hand below the tables.
//
// A getter `GetService<service>` (`NV_GETTERS_APPELS`) answers the interface registered under its GUID
// in a proxy list: EServiceInvocable "Service non recensé %s" when none, EIntfCastError when the object
// registered lacks the interface.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/shared/service_drv_nomenclatures_contact.h"
#include "model/shared/service_drv_nomenclatures_eleve.h"
#include "net/services/appels_services.h"

namespace nv {

#define NV_GETTERS_APPELS(E) \
  E(LienParente)             \
  E(MotifDeSortie)           \
  E(Pays)                    \
  E(Profession)              \
  E(Provenance)

// The wrappers of the services of the shared school tables.
#define NV_APPELS_SERVICES_DRV(E)                                                  \
  E(Drv, LienParente, CreerSurModele, CreerSurModele, Cree, Simple)                \
  E(Drv, LienParente, Creer, Creer, Cree, Simple)                                  \
  E(Drv, LienParente, ModifierLibelleLong, ModifierLibelleLong, Appel, Courant)    \
  E(Drv, LienParente, ModifierLibelleCourt, ModifierLibelleCourt, Appel, Courant)  \
  E(Drv, LienParente, ModifierCodeSconet, ModifierCodeSconet, Appel, Simple)       \
  E(Drv, MotifDeSortie, CreerSurModele, CreerSurModele, Cree, Simple)              \
  E(Drv, MotifDeSortie, ModifierLibelleLong, ModifierLibelleLong, Appel, Courant)  \
  E(Drv, MotifDeSortie, ModifierLibelleCourt, ModifierLibelleCourt, Appel, Simple) \
  E(Drv, MotifDeSortie, ModifierCodeSconet, ModifierCodeSconet, Appel, Simple)     \
  E(Drv, Pays, Creer, Creer, Cree, Simple)                                         \
  E(Drv, Pays, ModifierCode, ModifierCode, Appel, Courant)                         \
  E(Drv, Profession, CreerSurModele, CreerSurModele, Cree, Simple)                 \
  E(Drv, Profession, Creer, Creer, Cree, Simple)                                   \
  E(Drv, Profession, ModifierLibelleLong, ModifierLibelleLong, Appel, Courant)     \
  E(Drv, Profession, ModifierLibelleCourt, ModifierLibelleCourt, Appel, Courant)   \
  E(Drv, Profession, ModifierCodeSconet, ModifierCodeSconet, Appel, Simple)        \
  E(Drv, Provenance, CreerSurModele, CreerSurModele, Cree, Simple)                 \
  E(Drv, Provenance, Creer, Creer, Cree, Simple)                                   \
  E(Drv, Provenance, ModifierLibelleLong, ModifierLibelleLong, Appel, Courant)     \
  E(Drv, Provenance, ModifierLibelleCourt, ModifierLibelleCourt, Appel, Courant)   \
  E(Drv, Provenance, ModifierCodeSconet, ModifierCodeSconet, Appel, Simple)

// The wrappers of the services of the product's tables.
#define NV_APPELS_SERVICES_ZYV(E)

// --- the expansions -----------------------------------------------------------------------------------

#define NV_AS_BASE_Drv TBaseXiDrv
#define NV_AS_BASE_Zyv TBaseXiZYV
#define NV_AS_OPT_Simple (TOptionsAppel{})
#define NV_AS_OPT_Courant (TOptionsAppel{true, false, TypeOptionOperationTableau::OOT_ContinuerSiErreur})
#define NV_AS_OPT_Ignore (TOptionsAppel{false, true, TypeOptionOperationTableau::OOT_ContinuerSiErreur})
#define NV_AS_OPT_Annuler (TOptionsAppel{false, false, TypeOptionOperationTableau::OOT_AnnulerSiErreur})
#define NV_AS_SI_COURANT_Simple(...)
#define NV_AS_SI_COURANT_Courant(...) __VA_ARGS__
#define NV_AS_SI_COURANT_Ignore(...)
#define NV_AS_SI_COURANT_Annuler(...)

// The line of a row.
#define NV_AS_LIGNE(B, S, NOM, M, FORME, O)                                                                            \
  TLigneAppel<NV_AS_BASE_##B, TDeclarationInterface<IService##S>::M_##M, &NV_AS_BASE_##B::F##S, TypeFormeAppel::FORME, \
              NV_AS_OPT_##O>
#define NV_AS_DECLARER(B, S, NOM, M, FORME, O)                                           \
  inline constexpr TEnveloppe<NV_AS_LIGNE(B, S, NOM, M, FORME, O)> NOM##ViaService##S{}; \
  NV_AS_SI_COURANT_##O(                                                                  \
      inline constexpr TEnveloppeCourant<NV_AS_LIGNE(B, S, NOM, M, FORME, O)> NOM##ViaService##S##Courant{};)
// In the unit that compiles the bodies (after internal/appels_services_corps.h).
#define NV_AS_DEFINIR(B, S, NOM, M, FORME, O)                      \
  template struct TEnveloppe<NV_AS_LIGNE(B, S, NOM, M, FORME, O)>; \
  NV_AS_SI_COURANT_##O(template struct TEnveloppeCourant<NV_AS_LIGNE(B, S, NOM, M, FORME, O)>;)
// The names of a row's wrappers, for the list of wrappers.
#define NV_AS_NOMS(B, S, NOM, M, FORME, O) #NOM "ViaService" #S, NV_AS_SI_COURANT_##O(#NOM "ViaService" #S "Courant", )
#define NV_AS_GETTER(S)                                                             \
  inline IPtr<IService##S> GetService##S(TListeProxiesServicesInvocables* AListe) { \
    IPtr<IService##S> service;                                                      \
    GetService(AListe, service);                                                    \
    return service;                                                                 \
  }

NV_GETTERS_APPELS(NV_AS_GETTER)
NV_APPELS_SERVICES_DRV(NV_AS_DECLARER)
NV_APPELS_SERVICES_ZYV(NV_AS_DECLARER)

// --- the wrappers written by hand ----------------------------------------------------------------------

// The names of every wrapper, table rows first (each followed by its current-article form), then the
// wrappers written by hand.
std::vector<std::string> NomsAppelsServices();

// Sets `EstExtraite` on subject ASubject of the current base's local table (no service, no journal):
// nothing for a missing subject.
void MarquerMatiereExtraite(uint32_t AMatiere);

}  // namespace nv
