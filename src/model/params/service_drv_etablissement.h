// The service of the establishments' table, as far as the domain model and the storage of older
// establishments call it, declared in the form of invokable interfaces (kernel/interfaces_invocables.h).
// The shared-table services complete it and implement it; callers reach it through the base's proxies
// (`GetService`). Every operation raises on failure; a creation gives the new article's number in ANumeroCree.
#pragma once

#include <cstdint>
#include <string>

#include "kernel/interfaces_invocables.h"
#include "model/params/requetes_etablissement.h"
#include "model/shared/table_drv_etablissement.h"

namespace nv {

// CreerSurModele: an establishment from the model, never sharing another's contact details; Creer: an
// establishment of that name, national number and uses; ModifierSurModele: the record replaced, its Ident
// and contact details kept; ModifierCoordonnees: the whole contact details replaced.
#define NV_INTERFACE_IServiceEtablissement(E)                                                                   \
  E(Guid, "{2C25FF07-E67B-4C56-B771-2F43F28226A6}")                                                             \
  E(Methode, CreerSurModele, void, (Var, TypeEtablissement, AEtablissement), (Out, uint32_t, ANumeroCree))      \
  E(Methode, Creer, void, (Const, std::string, ANom), (Const, std::string, ANumeroRNE),                         \
    (Valeur, TypeUtilisationsEtablissement, AUtilisation), (Out, uint32_t, ANumeroCree))                        \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumeroEtablissement))                                         \
  E(Methode, ModifierSurModele, void, (Valeur, uint32_t, ANumeroEtablissement),                                 \
    (Var, TypeEtablissement, AEtablissement))                                                                   \
  E(Methode, ModifierNom, void, (Valeur, uint32_t, ANumeroEtablissement), (Const, std::string, ANom))           \
  E(Methode, ModifierGenreEtablissement, void, (Valeur, uint32_t, ANumeroEtablissement),                        \
    (Valeur, uint32_t, ANumeroGenreEtablissement))                                                              \
  E(Methode, ModifierAcademie, void, (Valeur, uint32_t, ANumeroEtablissement), (Const, std::string, AAcademie)) \
  E(Methode, ModifierNumeroRNE, void, (Valeur, uint32_t, ANumeroEtablissement), (Const, std::string, ANumeroRNE)) \
  E(Methode, ModifierCoordonnees, void, (Valeur, uint32_t, ANumeroEtablissement),                               \
    (Var, TypeCoordonneesEtablissement, ACoordonnees))
NV_INTERFACE(IServiceEtablissement, IInterface)

}  // namespace nv
