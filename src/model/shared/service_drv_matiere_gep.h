// The service of the national (GEP) subjects (`IServiceMatiereGEP`), declared whole: the national
// subjects' table asks for a creation from a model record when the conversion of an older marks-product
// base makes a national subject (nomenclature_matieres_gep.h), the call wrappers for the rest. The record
// comes with the national subjects' table; the shared-table services implement this interface.
#pragma once

#include <cstdint>
#include <string>

#include "core/listes.h"
#include "core/resultat.h"
#include "kernel/interfaces_invocables.h"
#include "model/shared/option_operation_tableau.h"
#include "model/shared/table_drv_matiere_gep.h"

namespace nv {

struct TypeEtablissementBase;

// Whole, methods in slot order. CreerSurModele: a national subject from the record (not changed);
// ANumeroCree: the new article. Supprimer: with ADeleteRelationGEP, the subjects' links to it go too. The
// array method reports the elements that failed in its result; every other failure raises.
#define NV_INTERFACE_IServiceMatiereGEP(E)                                                                             \
  E(Guid, "{EF787B64-8454-40C5-B86F-DC3650CFFCBA}")                                                                    \
  E(Methode, CreerSurModele, void, (Var, Article(TypeMatiereGEP), AMatiereGEP),                                        \
    (Out, Numero(TypeMatiereGEP), ANumeroCree))                                                                        \
  E(Methode, Supprimer, void, (Valeur, Numero(TypeMatiereGEP), ANumeroMatiereGEP), (Valeur, bool, ADeleteRelationGEP)) \
  E(Tableau, SupprimerTableau, Supprimer, Suppression, (Const, Numeros(TypeMatiereGEP), ATableauMatieresGEP),          \
    (Valeur, bool, ADeleteRelationGEP), (Valeur, TypeOptionOperationTableau, AOption))                                 \
  E(Methode, ModifierMatricule, void, (Valeur, Numero(TypeMatiereGEP), ANumeroMatiereGEP),                             \
    (Const, std::string, AMatricule))                                                                                  \
  E(Methode, ModifierCode, void, (Valeur, Numero(TypeMatiereGEP), ANumeroMatiereGEP), (Const, std::string, ACode))     \
  E(Methode, ModifierLibelle, void, (Valeur, Numero(TypeMatiereGEP), ANumeroMatiereGEP),                               \
    (Const, std::string, ALibelle))                                                                                    \
  E(Methode, ModifierLibelleLong, void, (Valeur, Numero(TypeMatiereGEP), ANumeroMatiereGEP),                           \
    (Const, std::string, ALibelleLong))                                                                                \
  E(Methode, ModifierETP, void, (Valeur, Numero(TypeMatiereGEP), ANumeroMatiereGEP), (Valeur, bool, AETP))             \
  E(Methode, ModifierTraite, void, (Valeur, Numero(TypeMatiereGEP), ANumeroMatiereGEP), (Valeur, bool, ATraite))       \
  E(Methode, ModifierEtablissementBase, void, (Valeur, Numero(TypeMatiereGEP), ANumeroMatiereGEP),                     \
    (Valeur, Numero(TypeEtablissementBase), ANumeroEtablissementBase))
NV_INTERFACE(IServiceMatiereGEP, IInterface)

}  // namespace nv
