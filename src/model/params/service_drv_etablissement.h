// The service of the establishments' table, as far as the domain model and the storage of older
// establishments call it, declared in the form of invokable interfaces (kernel/interfaces_invocables.h).
// The shared-table services complete it and implement it; callers reach it through the base's proxies
// (`GetService`). Every operation raises on failure; a creation gives the new article's number in ANumeroCree.
// `IServiceEtablissementBase` is the service of the base's own establishments (`TXiEtablissementBase`):
// their rank, national settings and automatic-export folders; its array operation answers the partial
// result of the elements that failed.
#pragma once

#include <cstdint>
#include <string>

#include "core/date_heure.h"
#include "core/listes.h"
#include "core/resultat.h"
#include "kernel/interfaces_invocables.h"
#include "model/params/requetes_etablissement.h"
#include "model/shared/table_drv_etablissement.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/timetable/resultat_operation_tableau.h"

namespace nv {

// CreerSurModele: an establishment from the model, never sharing another's contact details; Creer: an
// establishment of that name, national number and uses; ModifierSurModele: the record replaced, its Ident
// and contact details kept; ModifierCoordonnees: the whole contact details replaced.
#define NV_INTERFACE_IServiceEtablissement(E)                                                                     \
  E(Guid, "{2C25FF07-E67B-4C56-B771-2F43F28226A6}")                                                               \
  E(Methode, CreerSurModele, void, (Var, TypeEtablissement, AEtablissement), (Out, uint32_t, ANumeroCree))        \
  E(Methode, Creer, void, (Const, std::string, ANom), (Const, std::string, ANumeroRNE),                           \
    (Valeur, TypeUtilisationsEtablissement, AUtilisation), (Out, uint32_t, ANumeroCree))                          \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumeroEtablissement))                                           \
  E(Methode, ModifierSurModele, void, (Valeur, uint32_t, ANumeroEtablissement),                                   \
    (Var, TypeEtablissement, AEtablissement))                                                                     \
  E(Methode, ModifierNom, void, (Valeur, uint32_t, ANumeroEtablissement), (Const, std::string, ANom))             \
  E(Methode, ModifierGenreEtablissement, void, (Valeur, uint32_t, ANumeroEtablissement),                          \
    (Valeur, uint32_t, ANumeroGenreEtablissement))                                                                \
  E(Methode, ModifierAcademie, void, (Valeur, uint32_t, ANumeroEtablissement), (Const, std::string, AAcademie))   \
  E(Methode, ModifierNumeroRNE, void, (Valeur, uint32_t, ANumeroEtablissement), (Const, std::string, ANumeroRNE)) \
  E(Methode, ModifierCoordonnees, void, (Valeur, uint32_t, ANumeroEtablissement),                                 \
    (Var, TypeCoordonneesEtablissement, ACoordonnees))
NV_INTERFACE(IServiceEtablissement, IInterface)

// Creer: a base establishment of that rank over a new establishment of that name and national number.
#define NV_INTERFACE_IServiceEtablissementBase(E)                                                                      \
  E(Guid, "{DCA30121-CDF0-490C-B863-C402429402F1}")                                                                    \
  E(Methode, Creer, void, (Valeur, TypeRangEtablissement, ARang), (Const, std::string, ANom),                          \
    (Const, std::string, ANumeroRNE), (Out, uint32_t, ANumeroCree))                                                    \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumeroEtablissementBase))                                            \
  E(Methode, ModifierRang, void, (Valeur, uint32_t, ANumeroEtablissementBase), (Valeur, TypeRangEtablissement, ARang)) \
  E(Methode, ModifierSensible, void, (Valeur, uint32_t, ANumeroEtablissementBase), (Valeur, bool, ASensible))          \
  E(Methode, ModifierNumeroRNESconet, void, (Valeur, uint32_t, ANumeroEtablissementBase),                              \
    (Const, std::string, ANumeroRNESconet))                                                                            \
  E(Methode, ModifierDateFichiersSconet, void, (Valeur, uint32_t, ANumeroEtablissementBase),                           \
    (Valeur, TDateTime, ADateFichiersSconet))                                                                          \
  E(Methode, ModifierAnneeScolaireSconetEtablissement, void, (Valeur, uint32_t, ANumeroEtablissementBase),             \
    (Valeur, int32_t, AAnneeScolaireSconet))                                                                           \
  E(Methode, ModifierOrigineConstructionEtablissement, void, (Valeur, uint32_t, ANumeroEtablissementBase),             \
    (Valeur, TypeOrigineConstruction, AOrigineConstruction))                                                           \
  E(Methode, ModifierOrigineConstructionTableauEtablissements, IPtr<IResultat>,                                        \
    (Const, TCardinalDynArray, ATableauEtablissements), (Valeur, TypeOrigineConstruction, AOrigineConstruction),       \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierCheminExportTamBrixEtablissement, void, (Valeur, uint32_t, ANumeroEtablissementBase),             \
    (Const, std::string, ACheminExportTamBrix))                                                                        \
  E(Methode, ModifierNumeroHebergementEtablissement, void, (Valeur, uint32_t, ANumeroEtablissementBase),               \
    (Const, std::string, ANumeroHebergement))                                                                          \
  E(Methode, ModifierCheminExportSocleEntEtablissement, void, (Valeur, uint32_t, ANumeroEtablissementBase),            \
    (Const, std::string, ACheminExportSocleEnt))
NV_INTERFACE(IServiceEtablissementBase, IInterface)

// Declared with their identifiers only: the base's local proxy lists register them, and their methods
// come with their services.
#define NV_INTERFACE_IServiceEtablissementInterne(E) E(Guid, "{8855B2A4-5B74-4EF4-AA0E-1E84C6F020DF}")
NV_INTERFACE(IServiceEtablissementInterne, IInterface)

}  // namespace nv
