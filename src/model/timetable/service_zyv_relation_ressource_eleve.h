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

struct TypeClasse;
struct TypeEleve;
struct TypeGroupe;
struct TypePartieDeClasse;
struct TypeProfesseur;
struct TypeSalle;

#define NV_INTERFACE_IServiceRelationRessourceEleve(E)                                                                 \
  E(Guid, "{0A882881-09F7-4936-BF1F-26406E10EC8C}")                                                                    \
  E(Methode, CreerSurModele, void, (Var, Article(TypeRelationRessourceEleve), ARelationRessourceEleve),                \
    (Out, Numero(TypeRelationRessourceEleve), ANumeroCree))                                                            \
  E(Methode, Creer, void,                                                                                              \
    (Valeur, NumeroSelonGenre(AGenreRessource, TypeProfesseur, TypeGroupe, TypeClasse, TypePartieDeClasse, TypeSalle), \
     ANumeroRessource),                                                                                                \
    (Valeur, TypeGenreRessource, AGenreRessource), (Valeur, Numero(TypeEleve), ANumeroEleve),                          \
    (Out, Numero(TypeRelationRessourceEleve), ANumeroCree))                                                            \
  E(Methode, Supprimer, void, (Valeur, Numero(TypeRelationRessourceEleve), ANumeroRelationRessourceEleve),             \
    (Valeur, bool, AGestionParEleve), (Valeur, bool, ASupprimerLiensAuto), (Valeur, bool, AGestionEleveDelegue))       \
  E(Methode, SupprimerTableau, IPtr<IResultat>,                                                                        \
    (Const, Numeros(TypeRelationRessourceEleve), ATableauRelationsRessourceEleve), (Valeur, bool, AGestionParEleve),   \
    (Valeur, bool, ASupprimerLiensAuto), (Valeur, bool, AGestionEleveDelegue),                                         \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, CreationRelationRessourceEleve, IPtr<IResultat>, (Valeur, Numero(TypeEleve), ANumeroEleve),               \
    (Valeur, NumeroSelonGenre(AGenreRessource, TypeProfesseur, TypeGroupe, TypeClasse, TypePartieDeClasse, TypeSalle), \
     ANumeroRessource),                                                                                                \
    (Valeur, TypeGenreRessource, AGenreRessource), (Valeur, bool, AGestionEleveDelegue))                               \
  E(Methode, ChangerEleveDeRessource, IPtr<IResultat>, (Valeur, Numero(TypeEleve), ANumeroEleve),                      \
    (Valeur, NumeroSelonGenre(AGenreRessource, TypeProfesseur, TypeGroupe, TypeClasse, TypePartieDeClasse, TypeSalle), \
     ANumeroRessourceAvant),                                                                                           \
    (Valeur, NumeroSelonGenre(AGenreRessource, TypeProfesseur, TypeGroupe, TypeClasse, TypePartieDeClasse, TypeSalle), \
     ANumeroRessourceApres),                                                                                           \
    (Valeur, TypeGenreRessource, AGenreRessource), (Valeur, bool, AGestionEleveDelegue))
NV_INTERFACE(IServiceRelationRessourceEleve, IInterface)

}  // namespace nv
