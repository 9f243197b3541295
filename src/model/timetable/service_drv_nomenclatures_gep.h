// The services of the national (GEP) nomenclature tables: constants, disciplines, divisions, groups, MEF and
// their statistics codes, modalities, other teaching hours, teachers and the links of subjects to national
// subjects, declared whole in the form of invokable interfaces (kernel/interfaces_invocables.h), methods in slot
// order (the rooms by their identifier only). The shared-table services implement them
// (services/shared/services_gep.h, the alternation codes services/shared/services_calendriers.h); callers reach them
// through the base's proxies (`GetService`). A creation gives the new article's number in ANumeroCree; the array
// methods report the elements that failed in their result; every other failure raises.
#pragma once

#include <cstdint>
#include <string>

#include "core/listes.h"
#include "core/resultat.h"
#include "kernel/interfaces_invocables.h"
#include "model/shared/option_operation_tableau.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_discipline_gep.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_groupe_gep.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/shared/table_drv_professeur_gep.h"
#include "model/shared/table_drv_relation_matiere_matiere_gep.h"
#include "model/shared/table_drv_salle_gep.h"
#include "model/shared/table_famille.h"
#include "model/timetable/resultat_operation_tableau.h"

namespace nv {

// Declares twelve service interfaces, each as a macro that lists its entries and a `NV_INTERFACE`
// line that turns the list into the interface. An entry is handed to the parameter `E` with its
// kind first: the identifier, a method, or an array method tied to the method for one element.
// Arguments carry their passing mode and, for article numbers, the table they belong to, so
// whatever expands the list can tell a number to translate from a plain value. The order of
// entries is the order of the slots, so inserting, moving or removing one shifts those after it.
struct TypeContrat;
// Named only inside `Numero(...)`, as the table of the establishment number given to divisions,
// groups and teachers. No entry takes or returns a whole article of this type, so its name is
// enough for these lists.
struct TypeEtablissementBase;
// Needed by one entry only, `Creer` of the links between subjects and national subjects, where it
// marks the first number as belonging to the subject table.
struct TypeMatiere;
// The other side of the same `Creer`. Giving the two numbers distinct types keeps them apart: both
// are article numbers, but they must be resolved against different tables. The code and
// registration number travel beside them as plain strings.
struct TypeMatiereGEP;

// An entry reads as kind, name, return type, then one group per argument: mode, type, name. A
// `Tableau` entry has no return type; it names the method for one element and the kind of
// operation instead. Its arguments follow that method's, with the list of numbers in place of the
// single number and the option added last: `Supprimer(number)` becomes `SupprimerTableau(numbers,
// option)`. When the method for one element gains an argument, the array entry must gain it too,
// before the option. `SupprimerToutes` takes no list, so it is a plain `Methode` with its result
// type written out.
#define NV_INTERFACE_IServiceConstanteGEP(E)                                                                      \
  E(Guid, "{9C1326D1-AAAC-46EA-A401-18ED3AA2F8EA}")                                                               \
  E(Methode, CreerSurModele, void, (Var, Article(TypeConstanteGEP), AConstanteGEP),                               \
    (Out, Numero(TypeConstanteGEP), ANumeroCree))                                                                 \
  E(Methode, Supprimer, void, (Valeur, Numero(TypeConstanteGEP), ANumeroConstanteGEP))                            \
  E(Tableau, SupprimerTableau, Supprimer, Suppression, (Const, Numeros(TypeConstanteGEP), ATableauConstantesGEP), \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                \
  E(Methode, SupprimerToutes, IPtr<IResultat>, (Valeur, TypeOptionOperationTableau, AOption))                     \
  E(Methode, ModifierNombreSemainesAnnuelles, void, (Valeur, Numero(TypeConstanteGEP), ANumeroConstanteGEP),      \
    (Valeur, uint32_t, ANombreSemainesAnnuelles))
// Must come after the list of the same name, and the two names must stay in step, since this line
// refers to the list only through the interface's name. Each line of a list but the last ends with
// a backslash; a line comment placed inside would swallow the entries that follow, as lines are
// joined before comments are removed, which is why remarks stand above the `#define`. The lists
// below keep this pattern, but not every change has an array form: divisions have
// `ModifierTraiteTableau`, groups have only `ModifierTraite`.
NV_INTERFACE(IServiceConstanteGEP, IInterface)

#define NV_INTERFACE_IServiceDivisionGEP(E)                                                                          \
  E(Guid, "{F1EDFFAF-3E72-428F-AFDC-5D57C63BEC5C}")                                                                  \
  E(Methode, CreerSurModele, void, (Var, Article(TypeDivisionGEP), ADivisionGEP),                                    \
    (Out, Numero(TypeDivisionGEP), ANumeroCree))                                                                     \
  E(Methode, Supprimer, void, (Valeur, Numero(TypeDivisionGEP), ANumeroDivisionGEP))                                 \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, Numeros(TypeDivisionGEP), ATableauDivisionsGEP),             \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                   \
  E(Methode, ModifierNom, void, (Valeur, Numero(TypeDivisionGEP), ANumeroDivisionGEP), (Const, std::string, ANom))   \
  E(Methode, ModifierEffectif, void, (Valeur, Numero(TypeDivisionGEP), ANumeroDivisionGEP),                          \
    (Valeur, uint32_t, AEffectif))                                                                                   \
  E(Methode, ModifierProfesseurGEP, void, (Valeur, Numero(TypeDivisionGEP), ANumeroDivisionGEP),                     \
    (Valeur, Numero(TypeProfesseurGEP), ANumeroProfPrincipal))                                                       \
  E(Tableau, ModifierProfesseurGEPTableau, ModifierProfesseurGEP, Modification,                                      \
    (Const, Numeros(TypeDivisionGEP), ATableauDivisionsGEP),                                                         \
    (Valeur, Numero(TypeProfesseurGEP), ANumeroProfPrincipal), (Valeur, TypeOptionOperationTableau, AOption))        \
  E(Methode, ModifierTraite, void, (Valeur, Numero(TypeDivisionGEP), ANumeroDivisionGEP), (Valeur, bool, ATraite))   \
  E(Tableau, ModifierTraiteTableau, ModifierTraite, Modification,                                                    \
    (Const, Numeros(TypeDivisionGEP), ATableauDivisionsGEP), (Valeur, bool, ATraite),                                \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                   \
  E(Methode, ModifierANFF, void, (Valeur, Numero(TypeDivisionGEP), ANumeroDivisionGEP), (Const, std::string, AANFF)) \
  E(Methode, ModifierEtablissementBase, void, (Valeur, Numero(TypeDivisionGEP), ANumeroDivisionGEP),                 \
    (Valeur, Numero(TypeEtablissementBase), ANumeroEtablissementBase))                                               \
  E(Methode, ModifierContrat, void, (Valeur, Numero(TypeDivisionGEP), ANumeroDivisionGEP),                           \
    (Valeur, Numero(TypeContrat), ANumeroContrat))                                                                   \
  E(Tableau, ModifierContratTableau, ModifierContrat, Modification,                                                  \
    (Const, Numeros(TypeDivisionGEP), ATableauDivisions), (Valeur, Numero(TypeContrat), ANumeroContrat),             \
    (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceDivisionGEP, IInterface)

#define NV_INTERFACE_IServiceGroupeGEP(E)                                                                              \
  E(Guid, "{F1366307-9674-4B7D-BBCC-BFC2B83F7459}")                                                                    \
  E(Methode, CreerSurModele, void, (Var, Article(TypeGroupeGEP), AGroupeGEP),                                          \
    (Out, Numero(TypeGroupeGEP), ANumeroCree))                                                                         \
  E(Methode, Creer, void, (Valeur, Numero(TypeEtablissementBase), ANumeroEtablissementBase),                           \
    (Const, std::string, ANom), (Out, Numero(TypeGroupeGEP), ANumeroCree))                                             \
  E(Methode, Supprimer, void, (Valeur, Numero(TypeGroupeGEP), ANumeroGroupeGEP))                                       \
  E(Tableau, SupprimerTableau, Supprimer, Suppression, (Const, Numeros(TypeGroupeGEP), ATableauGroupesGEP),            \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierNom, void, (Valeur, Numero(TypeGroupeGEP), ANumeroGroupeGEP), (Const, std::string, ANom))         \
  E(Methode, ModifierEffectif, void, (Valeur, Numero(TypeGroupeGEP), ANumeroGroupeGEP), (Valeur, uint32_t, AEffectif)) \
  E(Methode, ModifierTraite, void, (Valeur, Numero(TypeGroupeGEP), ANumeroGroupeGEP), (Valeur, bool, ATraite))         \
  E(Methode, ModifierANFF, void, (Valeur, Numero(TypeGroupeGEP), ANumeroGroupeGEP), (Const, std::string, AANFF))       \
  E(Methode, ModifierEtablissementBase, void, (Valeur, Numero(TypeGroupeGEP), ANumeroGroupeGEP),                       \
    (Valeur, Numero(TypeEtablissementBase), ANumeroEtablissementBase))                                                 \
  E(Methode, ModifierContrat, void, (Valeur, Numero(TypeGroupeGEP), ANumeroGroupeGEP),                                 \
    (Valeur, Numero(TypeContrat), ANumeroContrat))                                                                     \
  E(Tableau, ModifierContratTableau, ModifierContrat, Modification, (Const, Numeros(TypeGroupeGEP), ATableauGroupes),  \
    (Valeur, Numero(TypeContrat), ANumeroContrat), (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceGroupeGEP, IInterface)

#define NV_INTERFACE_IServiceMEFGEP(E)                                                                               \
  E(Guid, "{C58ABEE0-38DE-4B22-8F11-8D005C36FA42}")                                                                  \
  E(Methode, CreerSurModele, void, (Var, Article(TypeMEFGEP), AMEFGEP), (Out, Numero(TypeMEFGEP), ANumeroCree))      \
  E(Methode, Supprimer, void, (Valeur, Numero(TypeMEFGEP), ANumeroMEFGEP))                                           \
  E(Tableau, SupprimerTableauDeMEFsGEP, Supprimer, Suppression, (Const, Numeros(TypeMEFGEP), ATableauMEFsGEP),       \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                   \
  E(Methode, ModifierMatricule, void, (Valeur, Numero(TypeMEFGEP), ANumeroMEFGEP), (Const, std::string, AMatricule)) \
  E(Methode, ModifierLibelle, void, (Valeur, Numero(TypeMEFGEP), ANumeroMEFGEP), (Const, std::string, ALibelle))     \
  E(Methode, ModifierLibelleLong, void, (Valeur, Numero(TypeMEFGEP), ANumeroMEFGEP),                                 \
    (Const, std::string, ALibelleLong))                                                                              \
  E(Methode, ModifierEffectif, void, (Valeur, Numero(TypeMEFGEP), ANumeroMEFGEP), (Valeur, uint32_t, AEffectif))     \
  E(Methode, ModifierNumeroMEFStat4, void, (Valeur, Numero(TypeMEFGEP), ANumeroMEFGEP),                              \
    (Valeur, Numero(TypeMEFStat4GEP), ANumeroMEFStat4))                                                              \
  E(Tableau, ModifierNumeroMEFStat4TableauMEFsGEP, ModifierNumeroMEFStat4, Modification,                             \
    (Const, Numeros(TypeMEFGEP), ATableauMEFsGEP), (Valeur, Numero(TypeMEFStat4GEP), ANumeroMEFStat4),               \
    (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceMEFGEP, IInterface)

#define NV_INTERFACE_IServiceAHE(E)                                                                                \
  E(Guid, "{57CC010E-90E4-4706-BA38-3A7E5B628F5A}")                                                                \
  E(Methode, CreerSurModele, void, (Var, Article(TypeAHE), AAHE), (Out, Numero(TypeAHE), ANumeroCree))             \
  E(Methode, Supprimer, void, (Valeur, Numero(TypeAHE), ANumeroAHE))                                               \
  E(Methode, ModifierCode, void, (Valeur, Numero(TypeAHE), ANumeroAHE), (Const, std::string, ACode))               \
  E(Methode, ModifierLibelle, void, (Valeur, Numero(TypeAHE), ANumeroAHE), (Const, std::string, ALibelle))         \
  E(Methode, ModifierLibelleLong, void, (Valeur, Numero(TypeAHE), ANumeroAHE), (Const, std::string, ALibelleLong)) \
  E(Methode, ModifierGenre, void, (Valeur, Numero(TypeAHE), ANumeroAHE), (Valeur, TypeGenreAHE, AGenre))           \
  E(Tableau, ModifierGenreTableau, ModifierGenre, Modification, (Const, Numeros(TypeAHE), ATableauAHE),            \
    (Valeur, TypeGenreAHE, AGenre), (Valeur, TypeOptionOperationTableau, AOption))                                 \
  E(Methode, ModifierDepuisGEP, void, (Valeur, Numero(TypeAHE), ANumeroAHE), (Valeur, bool, ADepuisGEP))           \
  E(Tableau, ModifierDepuisGEPTableau, ModifierDepuisGEP, Modification, (Const, Numeros(TypeAHE), ATableauAHE),    \
    (Valeur, bool, ADepuisGEP), (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceAHE, IInterface)

#define NV_INTERFACE_IServiceProfesseurGEP(E)                                                                          \
  E(Guid, "{136B2BC1-DB5A-4A70-A113-3CA320F47A46}")                                                                    \
  E(Methode, CreerSurModele, void, (Var, Article(TypeProfesseurGEP), AProfesseurGEP),                                  \
    (Out, Numero(TypeProfesseurGEP), ANumeroCree))                                                                     \
  E(Methode, Supprimer, void, (Valeur, Numero(TypeProfesseurGEP), ANumeroProfesseurGEP),                               \
    (Valeur, bool, ADeleteRelationsGEP))                                                                               \
  E(Tableau, SupprimerTableau, Supprimer, Suppression, (Const, Numeros(TypeProfesseurGEP), ATableauProfesseursGEP),    \
    (Valeur, bool, ADeleteRelationsGEP), (Valeur, TypeOptionOperationTableau, AOption))                                \
  E(Methode, ModifierDisciplineSconet, void, (Valeur, Numero(TypeProfesseurGEP), ANumeroProfesseurGEP),                \
    (Valeur, Numero(TypeDisciplineGEP), ANumeroDiscipline))                                                            \
  E(Methode, ModifierNom, void, (Valeur, Numero(TypeProfesseurGEP), ANumeroProfesseurGEP), (Const, std::string, ANom)) \
  E(Methode, ModifierPrenom, void, (Valeur, Numero(TypeProfesseurGEP), ANumeroProfesseurGEP),                          \
    (Const, std::string, APrenom))                                                                                     \
  E(Methode, ModifierTraite, void, (Valeur, Numero(TypeProfesseurGEP), ANumeroProfesseurGEP), (Valeur, bool, ATraite)) \
  E(Tableau, ModifierTraiteTableau, ModifierTraite, Modification,                                                      \
    (Const, Numeros(TypeProfesseurGEP), ATableauProfesseursGEP), (Valeur, bool, ATraite),                              \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierEtablissementBase, void, (Valeur, Numero(TypeProfesseurGEP), ANumeroProfesseurGEP),               \
    (Valeur, Numero(TypeEtablissementBase), ANumeroEtablissementBase))
NV_INTERFACE(IServiceProfesseurGEP, IInterface)

// The links between subjects and national subjects.
// Creer: links the subject and the national subject, recording the national code and registration
// number (6 characters kept of each); ANumeroCree: the new link. DeferencerGEP: the link stays, without
// its national subject.
#define NV_INTERFACE_IServiceRelationMatiereMatiereGEP(E)                                                            \
  E(Guid, "{EFF20587-CA7D-4FDF-B798-12C364C6F972}")                                                                  \
  E(Methode, CreerSurModele, void, (Var, Article(TypeRelationMatiereMatiereGEP), ARelationMatiereMatiereGEP),        \
    (Out, Numero(TypeRelationMatiereMatiereGEP), ANumeroCree))                                                       \
  E(Methode, Creer, void, (Valeur, Numero(TypeMatiere), ANumeroMatiere),                                             \
    (Valeur, Numero(TypeMatiereGEP), ANumeroMatiereGEP), (Const, std::string, ACodeMatiereGEP),                      \
    (Const, std::string, AMatriculeMatiereGEP), (Out, Numero(TypeRelationMatiereMatiereGEP), ANumeroCree))           \
  E(Methode, Supprimer, void, (Valeur, Numero(TypeRelationMatiereMatiereGEP), ANumeroRelationMatiereMatiereGEP))     \
  E(Tableau, SupprimerTableau, Supprimer, Suppression,                                                               \
    (Const, Numeros(TypeRelationMatiereMatiereGEP), ATableauRelationMatiereMatiereGEPs),                             \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                   \
  E(Methode, DeferencerGEP, void, (Valeur, Numero(TypeRelationMatiereMatiereGEP), ANumeroRelationMatiereMatiereGEP)) \
  E(Tableau, DeferencerGEPTableau, DeferencerGEP, Modification,                                                      \
    (Const, Numeros(TypeRelationMatiereMatiereGEP), ATableauRelationMatiereMatiereGEPs),                             \
    (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceRelationMatiereMatiereGEP, IInterface)

// The national alternation codes: CreerSurModele creates the record as it stands (no reference to check).
#define NV_INTERFACE_IServiceAlternanceGEP(E)                                                     \
  E(Guid, "{F2BD3487-986A-4126-AC60-7711B886C06A}")                                               \
  E(Methode, CreerSurModele, void, (Var, Article(TypeAlternanceGEP), AAlternanceGEP),             \
    (Out, Numero(TypeAlternanceGEP), ANumeroCree))                                                \
  E(Methode, ModifierNumerateur, void, (Valeur, Numero(TypeAlternanceGEP), ANumeroAlternanceGEP), \
    (Valeur, uint32_t, ANumerateur))
NV_INTERFACE(IServiceAlternanceGEP, IInterface)

// The national disciplines: no deletion. Creer: a discipline of that name (5 characters kept).
#define NV_INTERFACE_IServiceDisciplineGEP(E)                                                        \
  E(Guid, "{6960DC87-1658-4E86-B200-B79FB3F08947}")                                                  \
  E(Methode, CreerSurModele, void, (Var, Article(TypeDisciplineGEP), ADisciplineGEP),                \
    (Out, Numero(TypeDisciplineGEP), ANumeroCree))                                                   \
  E(Methode, Creer, void, (Const, std::string, ANom), (Out, Numero(TypeDisciplineGEP), ANumeroCree)) \
  E(Methode, ModifierLibelle, void, (Valeur, Numero(TypeDisciplineGEP), ANumeroDisciplineGEP),       \
    (Const, std::string, ALibelle))
NV_INTERFACE(IServiceDisciplineGEP, IInterface)

// The national teaching modalities. Creer: a modality of that code (2 characters kept). TransfererVersZyV:
// copies them into the product's modalities and marks them processed.
#define NV_INTERFACE_IServiceModaliteGEP(E)                                                                        \
  E(Guid, "{24F87EC7-08F3-43C2-9CB9-91E170135ABA}")                                                                \
  E(Methode, CreerSurModele, void, (Var, Article(TypeModaliteGEP), AModaliteGEP),                                  \
    (Out, Numero(TypeModaliteGEP), ANumeroCree))                                                                   \
  E(Methode, Creer, void, (Const, std::string, ACode), (Out, Numero(TypeModaliteGEP), ANumeroCree))                \
  E(Methode, Supprimer, void, (Valeur, Numero(TypeModaliteGEP), ANumeroModaliteGEP))                               \
  E(Methode, ModifierTraite, void, (Valeur, Numero(TypeModaliteGEP), ANumeroModaliteGEP), (Valeur, bool, ATraite)) \
  E(Tableau, ModifierTraiteTableau, ModifierTraite, Modification,                                                  \
    (Const, Numeros(TypeModaliteGEP), ATableauModalitesGEP), (Valeur, bool, ATraite),                              \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                 \
  E(Methode, ModifierCoEns, void, (Valeur, Numero(TypeModaliteGEP), ANumeroModaliteGEP), (Valeur, bool, ACoEns))   \
  E(Methode, TransfererVersZyV, void)
NV_INTERFACE(IServiceModaliteGEP, IInterface)

// The rooms of the national data, whole (slot order). Creer: a national room of that name (15 characters
// kept). Supprimer: the rooms linked to it lose the link first. ModifierNom: its number travels as a
// plain value, untranslated.
#define NV_INTERFACE_IServiceSalleGEP(E)                                                                              \
  E(Guid, "{B9ABBA79-DAD9-4FB5-A845-2D789CD2CC18}")                                                                   \
  E(Methode, CreerSurModele, void, (Var, Article(TypeSalleGEP), ASalleGEP), (Out, Numero(TypeSalleGEP), ANumeroCree)) \
  E(Methode, Creer, void, (Const, std::string, ANom), (Out, Numero(TypeSalleGEP), ANumeroCree))                       \
  E(Methode, Supprimer, void, (Valeur, Numero(TypeSalleGEP), ANumeroSalleGEP))                                        \
  E(Methode, ModifierNom, void, (Valeur, NumeroSansTable, ANumeroSalleGEP), (Const, std::string, ANom))               \
  E(Methode, ModifierTraite, void, (Valeur, Numero(TypeSalleGEP), ANumeroSalleGEP), (Valeur, bool, ATraite))
NV_INTERFACE(IServiceSalleGEP, IInterface)

// The four-digit statistics codes of the MEF. Creer: a code (4 characters kept). Supprimer: the national
// MEF of that code lose it.
#define NV_INTERFACE_IServiceMEFStat4GEP(E)                                                         \
  E(Guid, "{5585DEE7-B80F-4E06-9A3B-404486E60635}")                                                 \
  E(Methode, CreerSurModele, void, (Var, Article(TypeMEFStat4GEP), AMEFStat4GEP),                   \
    (Out, Numero(TypeMEFStat4GEP), ANumeroCree))                                                    \
  E(Methode, Creer, void, (Const, std::string, ACode), (Out, Numero(TypeMEFStat4GEP), ANumeroCree)) \
  E(Methode, Supprimer, void, (Valeur, Numero(TypeMEFStat4GEP), ANumeroMEFStat4GEP))                \
  E(Methode, ModifierIndemnitePP, void, (Valeur, Numero(TypeMEFStat4GEP), ANumeroMEFStat4GEP),      \
    (Valeur, bool, AIndemnitePP))
NV_INTERFACE(IServiceMEFStat4GEP, IInterface)

}  // namespace nv
