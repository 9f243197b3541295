// The service of the pupils' memberships of classes, class parts and groups that the call wrappers
// reach, declared whole in the form of invokable interfaces (kernel/interfaces_invocables.h), methods in
// slot order. The timetable-table services implement it; callers reach it through the base's proxies
// (`GetService`). A creation gives the new membership's number in ANumeroCree; the deletions take
// whether the school manages its pupils one by one, whether hand-made links between class parts go too
// and whether leaving a class ends the pupil's delegate status; the array deletion reports the elements
// that failed in its result; `CreationRelationRessourceEleve` and `ChangerEleveDeRessource` keep the
// pupil's structure consistent and always give a nil result; every failure raises.
#pragma once

#include <cstdint>

#include "core/listes.h"
#include "core/resultat.h"
#include "kernel/interfaces_invocables.h"
#include "model/shared/genres_ressource.h"
#include "model/timetable/resultat_operation_tableau.h"
#include "model/timetable/table_zyv_relation_ressource_eleve.h"

namespace nv {

#define NV_INTERFACE_IServiceRelationRessourceEleve(E)                                                             \
  E(Guid, "{0A882881-09F7-4936-BF1F-26406E10EC8C}")                                                                \
  E(Methode, CreerSurModele, void, (Var, TypeRelationRessourceEleve, ARelationRessourceEleve),                     \
    (Out, uint32_t, ANumeroCree))                                                                                  \
  E(Methode, Creer, void, (Valeur, uint32_t, ANumeroRessource), (Valeur, TypeGenreRessource, AGenreRessource),     \
    (Valeur, uint32_t, ANumeroEleve), (Out, uint32_t, ANumeroCree))                                                \
  E(Methode, Supprimer, void, (Valeur, uint32_t, ANumeroRelationRessourceEleve), (Valeur, bool, AGestionParEleve), \
    (Valeur, bool, ASupprimerLiensAuto), (Valeur, bool, AGestionEleveDelegue))                                     \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, TCardinalDynArray, ATableauRelationsRessourceEleve),       \
    (Valeur, bool, AGestionParEleve), (Valeur, bool, ASupprimerLiensAuto), (Valeur, bool, AGestionEleveDelegue),   \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                 \
  E(Methode, CreationRelationRessourceEleve, IPtr<IResultat>, (Valeur, uint32_t, ANumeroEleve),                    \
    (Valeur, uint32_t, ANumeroRessource), (Valeur, TypeGenreRessource, AGenreRessource),                           \
    (Valeur, bool, AGestionEleveDelegue))                                                                          \
  E(Methode, ChangerEleveDeRessource, IPtr<IResultat>, (Valeur, uint32_t, ANumeroEleve),                           \
    (Valeur, uint32_t, ANumeroRessourceAvant), (Valeur, uint32_t, ANumeroRessourceApres),                          \
    (Valeur, TypeGenreRessource, AGenreRessource), (Valeur, bool, AGestionEleveDelegue))
NV_INTERFACE(IServiceRelationRessourceEleve, IInterface)

}  // namespace nv
