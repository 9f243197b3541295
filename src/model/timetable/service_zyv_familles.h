// The services of the families, sub-families and family relations, declared whole in the form of invokable
// interfaces (kernel/interfaces_invocables.h), methods in slot order. The timetable-table services
// implement them; callers reach them through the base's proxies (`GetService`). A creation gives the new
// record's number in ANumeroCree; the array methods report the elements that failed in their result; every
// other failure raises. A family classifies the records of its genre (`TypeGenreFamille`); a relation places
// one element of that genre in one sub-family of a family.
// Threads: declarations only.
#pragma once

#include <cstdint>
#include <string>

#include "core/listes.h"
#include "core/resultat.h"
#include "kernel/interfaces_invocables.h"
#include "model/shared/option_operation_tableau.h"
#include "model/timetable/resultat_operation_tableau.h"
#include "model/timetable/table_zyv_famille.h"

namespace nv {

struct TypeClasse;
struct TypeCours;
struct TypeEleve;
struct TypeGroupe;
struct TypeMatiere;
struct TypeProfesseur;
struct TypeSalle;

#define NV_INTERFACE_IServiceFamille(E)                                                                            \
  E(Guid, "{2738955B-6FD1-4D14-B1C0-5ABE12ED1A8C}")                                                                \
  E(Methode, CreerSurModele, void, (Var, Article(TypeFamille), AFamille), (Out, Numero(TypeFamille), ANumeroCree)) \
  E(Methode, Creer, void, (Const, std::string, ANom), (Valeur, TypeGenreFamille, AGenreFamille),                   \
    (Out, Numero(TypeFamille), ANumeroCree))                                                                       \
  E(Methode, Supprimer, void, (Valeur, Numero(TypeFamille), ANumeroFamille))                                       \
  E(Tableau, SupprimerTableau, Supprimer, Suppression, (Const, Numeros(TypeFamille), ATableauFamilles),            \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                 \
  E(Methode, ModifierNom, void, (Valeur, Numero(TypeFamille), ANumeroFamille), (Const, std::string, ANom))
NV_INTERFACE(IServiceFamille, IInterface)

#define NV_INTERFACE_IServiceSousFamille(E)                                                                     \
  E(Guid, "{A2F736F8-9D7C-443D-A1F3-B922DAF630D9}")                                                             \
  E(Methode, CreerSurModele, void, (Var, Article(TypeSousFamille), ASousFamille),                               \
    (Out, Numero(TypeSousFamille), ANumeroCree))                                                                \
  E(Methode, Creer, void, (Const, std::string, ANom), (Valeur, Numero(TypeFamille), ANumeroFamille),            \
    (Out, Numero(TypeSousFamille), ANumeroCree))                                                                \
  E(Methode, Supprimer, void, (Valeur, Numero(TypeSousFamille), ANumeroSousFamille))                            \
  E(Tableau, SupprimerTableau, Supprimer, Suppression, (Const, Numeros(TypeSousFamille), ATableauSousFamilles), \
    (Valeur, TypeOptionOperationTableau, AOption))                                                              \
  E(Methode, ModifierNom, void, (Valeur, Numero(TypeSousFamille), ANumeroSousFamille), (Const, std::string, ANom))
NV_INTERFACE(IServiceSousFamille, IInterface)

// AssocierSousFamilleAElement: the element placed in the sub-family, the relation it already has in the
// sub-family's family rewritten, or a new one; its number either way.
#define NV_INTERFACE_IServiceRelationFamille(E)                                                                     \
  E(Guid, "{F18DA70A-727D-42B2-A5F6-F686E26035AC}")                                                                 \
  E(Methode, CreerSurModele, void, (Var, Article(TypeRelationFamille), ARelationFamille),                           \
    (Out, Numero(TypeRelationFamille), ANumeroCree))                                                                \
  E(Methode, Creer, void, (Valeur, Numero(TypeSousFamille), ANumeroSousFamille),                                    \
    (Valeur, TypeGenreFamille, AGenreFamille),                                                                      \
    (Valeur,                                                                                                        \
     NumeroSelonGenre(AGenreFamille, Aucune, TypeMatiere, TypeProfesseur, TypeGroupe, TypeClasse, TypeSalle,        \
                      TypeCours, TypeEleve),                                                                        \
     ANumeroElement),                                                                                               \
    (Out, Numero(TypeRelationFamille), ANumeroCree))                                                                \
  E(Methode, AssocierSousFamilleAElement, void, (Valeur, Numero(TypeSousFamille), ANumeroSousFamille),              \
    (Valeur, TypeGenreFamille, AGenreFamille),                                                                      \
    (Valeur,                                                                                                        \
     NumeroSelonGenre(AGenreFamille, Aucune, TypeMatiere, TypeProfesseur, TypeGroupe, TypeClasse, TypeSalle,        \
                      TypeCours, TypeEleve),                                                                        \
     ANumeroElement),                                                                                               \
    (Out, Numero(TypeRelationFamille), ANumeroRelation))                                                            \
  E(Methode, Supprimer, void, (Valeur, Numero(TypeRelationFamille), ANumeroRelationFamille))                        \
  E(Tableau, SupprimerTableau, Supprimer, Suppression,                                                              \
    (Const, Numeros(TypeRelationFamille), ATableauRelationsFamille), (Valeur, TypeOptionOperationTableau, AOption)) \
  E(Methode, ModifierSurModele, void, (Valeur, Numero(TypeRelationFamille), ANumeroRelationFamille),                \
    (Var, Article(TypeRelationFamille), ARelationFamille))
NV_INTERFACE(IServiceRelationFamille, IInterface)

}  // namespace nv
