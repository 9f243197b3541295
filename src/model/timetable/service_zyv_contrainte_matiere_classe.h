// The service of the subject constraints of the classes that the call wrappers reach, declared whole in
// the form of invokable interfaces (kernel/interfaces_invocables.h), methods in slot order. The
// timetable-table services implement it; callers reach it through the base's proxies (`GetService`). A
// creation gives the new constraint's number in ANumeroCree (0 when nothing was created); the array
// methods report the elements that failed in their result; every other failure raises. A class 0 names
// the school-level constraints that serve as every class's defaults.
#pragma once

#include <cstdint>

#include "core/listes.h"
#include "core/resultat.h"
#include "kernel/interfaces_invocables.h"
#include "model/shared/option_operation_tableau.h"
#include "model/timetable/resultat_operation_tableau.h"
#include "model/timetable/table_zyv_contrainte_matiere_classe.h"
#include "model/timetable/table_zyv_relation_classe_matiere.h"

namespace nv {

struct TypeClasse;
struct TypeMatiere;

#define NV_INTERFACE_IServiceContrainteMatiereClasse(E)                                                                \
  E(Guid, "{D1879DE9-3582-40E9-9D2B-819A26591A69}")                                                                    \
  E(Methode, CreerSurModele, void, (Var, Article(TypeContrainteMatiereClasse), AContrainteMatiereClasse),              \
    (Out, Numero(TypeContrainteMatiereClasse), ANumeroCree))                                                           \
  E(Methode, Creer, void, (Valeur, Numero(TypeClasse), ANumeroClasse), (Valeur, Numero(TypeMatiere), ANumeroMatiere1), \
    (Valeur, Numero(TypeMatiere), ANumeroMatiere2), (Valeur, TypeIncompatibiliteMatiereClasse, AIncompatibilite),      \
    (Valeur, uint32_t, AMaxHeures), (Valeur, TypeGenreSuccessionImposee, AGenreSuccessionImposee),                     \
    (Valeur, bool, ASupprimerIncoherence), (Valeur, bool, AUniquementSiPossible),                                      \
    (Out, Numero(TypeContrainteMatiereClasse), ANumeroCree))                                                           \
  E(Methode, Supprimer, void, (Valeur, Numero(TypeContrainteMatiereClasse), ANumeroContrainteMatiereClasse),           \
    (Valeur, bool, ASupprimerSymetrique))                                                                              \
  E(Tableau, SupprimerTableau, Supprimer, Suppression,                                                                 \
    (Const, Numeros(TypeContrainteMatiereClasse), ATableauContraintes), (Valeur, bool, ASupprimerSymetrique),          \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, SupprimerToutes, IPtr<IResultat>, (Valeur, TypeOptionOperationTableau, AOption))                          \
  E(Methode, ModifierMaxHeures, void, (Valeur, Numero(TypeContrainteMatiereClasse), ANumeroContrainteMatiereClasse),   \
    (Valeur, uint32_t, AMaxHeures))                                                                                    \
  E(Methode, ModifierGenreSuccessionImposee, void,                                                                     \
    (Valeur, Numero(TypeContrainteMatiereClasse), ANumeroContrainteMatiereClasse),                                     \
    (Valeur, TypeGenreSuccessionImposee, AGenreSuccessionImposee))                                                     \
  E(Methode, InitialiserContrainteMatiere, void, (Valeur, Numero(TypeMatiere), ANumeroMatiere1),                       \
    (Valeur, Numero(TypeMatiere), ANumeroMatiere2), (Valeur, TypeIncompatibiliteMatiereClasse, AIncompatibilite))      \
  E(Methode, Reinitialiser, void)                                                                                      \
  E(Methode, InitialiserContraintesMatieresDeLaClasse, void, (Valeur, Numero(TypeClasse), ANumeroClasse))
NV_INTERFACE(IServiceContrainteMatiereClasse, IInterface)

// The class-subject relations, declared whole (methods in slot order): Construire links a class to the
// subjects it lacks among those given (weight 1), each refusal absorbed; CreerParDefautSelonCours makes
// every class's links from the subjects its normal courses teach. A failure raises.
#define NV_INTERFACE_IServiceRelationClasseMatiere(E)                                                                  \
  E(Guid, "{B0DBB813-0247-43FC-BBEA-5D78EEFC6691}")                                                                    \
  E(Methode, CreerSurModele, void, (Var, Article(TypeRelationClasseMatiere), ARelationClasseMatiere),                  \
    (Out, Numero(TypeRelationClasseMatiere), ANumeroCree))                                                             \
  E(Methode, Creer, void, (Valeur, Numero(TypeClasse), ANumeroClasse), (Valeur, Numero(TypeMatiere), ANumeroMatiere),  \
    (Valeur, uint32_t, APoids), (Out, Numero(TypeRelationClasseMatiere), ANumeroCree))                                 \
  E(Methode, Supprimer, void, (Valeur, Numero(TypeRelationClasseMatiere), ANumeroRelationClasseMatiere))               \
  E(Tableau, SupprimerTableau, Supprimer, Suppression, (Const, Numeros(TypeRelationClasseMatiere), ATableauRelations), \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierPoids, void, (Valeur, Numero(TypeRelationClasseMatiere), ANumeroRelationClasseMatiere),           \
    (Valeur, uint32_t, APoids))                                                                                        \
  E(Methode, Construire, void, (Valeur, Numero(TypeClasse), ANumeroClasse),                                            \
    (Const, Numeros(TypeMatiere), ATableauMatieres))                                                                   \
  E(Methode, CreerParDefautSelonCours, void)
NV_INTERFACE(IServiceRelationClasseMatiere, IInterface)

}  // namespace nv
