// The services of the dated changes of the resources' timetables (`IServiceModificationRessource`) and of
// their dated publications (`IServicePublication`), each declared whole in the form of an invokable
// interface (kernel/interfaces_invocables.h), methods in slot order. The timetable-table services
// implement them; callers reach them through the base's proxies (`GetService`). A creation gives the new
// record's number in ANumeroCree; the array methods report the elements that failed in their result;
// every other failure raises.
// Threads: declarations only.
#pragma once

#include <cstdint>

#include "core/date_heure.h"
#include "core/domaine.h"
#include "core/listes.h"
#include "core/resultat.h"
#include "core/type_info.h"
#include "kernel/interfaces_invocables.h"
#include "model/shared/option_operation_tableau.h"
#include "model/timetable/resultat_operation_tableau.h"
#include "model/timetable/table_zyv_modifications_publications.h"

namespace nv {

struct TypeCalendrier;
struct TypeClasse;
struct TypeCours;
struct TypeEleve;
struct TypeGroupe;
struct TypePartieDeClasse;
struct TypeProfesseur;
struct TypeResponsable;
struct TypeSalle;

// The kinds of timetable a marking concerns.
using TypeGenresModificationRessource = TEnsemble<TypeGenreModificationRessource, 2>;

// Creer: the record of that resource (its table follows the extended genre) and kind of timetable, its
// weeks of ADomaineTraitement dated now. ModifierDatesModification: the weeks of the domain dated now.
// MarquerModifiee...: the records of the resource (or of every resource of the course) for the kinds
// given, dated now on the weeks of the domain, created when missing.
#define NV_INTERFACE_IServiceModificationRessource(E)                                                             \
  E(Guid, "{739A4422-6E7A-4157-A6CB-09D59570DECB}")                                                               \
  E(Methode, CreerSurModele, void, (Var, Article(TypeModificationRessource), AModificationRessource),             \
    (Out, Numero(TypeModificationRessource), ANumeroCree))                                                        \
  E(Methode, Creer, void, (Valeur, TypeGenreRessourceEx, AGenreRessource),                                        \
    (Valeur,                                                                                                      \
     NumeroSelonGenre(AGenreRessource, TypeProfesseur, TypeGroupe, TypeClasse, TypePartieDeClasse, TypeSalle,     \
                      TypeEleve, TypeResponsable),                                                                \
     ANumeroRessource),                                                                                           \
    (Valeur, TypeGenreModificationRessource, AGenreModification),                                                 \
    (Valeur, TypeDomaineHebdomadaire, ADomaineTraitement), (Out, Numero(TypeModificationRessource), ANumeroCree)) \
  E(Methode, Supprimer, void, (Valeur, Numero(TypeModificationRessource), ANumeroModificationRessource))          \
  E(Tableau, SupprimerTableau, Supprimer, Suppression,                                                            \
    (Const, Numeros(TypeModificationRessource), ATableauModificationsRessource),                                  \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                \
  E(Methode, ModifierDatesModification, void,                                                                     \
    (Valeur, Numero(TypeModificationRessource), ANumeroModificationRessource),                                    \
    (Valeur, TypeDomaineHebdomadaire, ADomaineTraitement))                                                        \
  E(Methode, ModifierDatesModificationTableau, IPtr<IResultat>,                                                   \
    (Const, Numeros(TypeModificationRessource), ATableauModificationsRessource),                                  \
    (Valeur, TypeDomaineHebdomadaire, ADomaineTraitement), (Valeur, TypeOptionOperationTableau, AOption))         \
  E(Methode, MarquerModifieeALaDateRessourceNumeroDuGenre, void, (Valeur, TypeGenreRessourceEx, AGenreRessource), \
    (Valeur,                                                                                                      \
     NumeroSelonGenre(AGenreRessource, TypeProfesseur, TypeGroupe, TypeClasse, TypePartieDeClasse, TypeSalle,     \
                      TypeEleve, TypeResponsable),                                                                \
     ANumeroRessource),                                                                                           \
    (Valeur, TypeGenresModificationRessource, AGenresModification), (Valeur, TypeDomaine, ADomaine))              \
  E(Methode, MarquerModifieeALaDateRessourcesDeCoursNumero, void, (Valeur, Numero(TypeCours), ANumeroCours),      \
    (Valeur, TypeGenresModificationRessource, AGenresModification), (Valeur, TypeDomaine, ADomaine))
NV_INTERFACE(IServiceModificationRessource, IInterface)

// An infinite date (either sign) stands for the moment of the call. Creer: the record of that kind of
// publication, resource (its table follows the extended genre) and calendar (0: none), the date on its
// weeks of ADomaine. ModifierDatesPublication: the date on the weeks of the domain, the others kept.
// Only weeks 1 to 52 carry a date.
#define NV_INTERFACE_IServicePublication(E)                                                                     \
  E(Guid, "{327575B5-DF18-43E0-B2BD-0025C48DCA84}")                                                             \
  E(Methode, CreerSurModele, void, (Var, Article(TypePublication), APublication),                               \
    (Out, Numero(TypePublication), ANumeroCree))                                                                \
  E(Methode, Creer, void, (Valeur, TypeGenreRessourceEx, AGenreRessource),                                      \
    (Valeur,                                                                                                    \
     NumeroSelonGenre(AGenreRessource, TypeProfesseur, TypeGroupe, TypeClasse, TypePartieDeClasse, TypeSalle,   \
                      TypeEleve, TypeResponsable),                                                              \
     ANumeroRessource),                                                                                         \
    (Valeur, TypeGenrePublication, AGenrePublication), (Valeur, TDateTime, ADate),                              \
    (Valeur, TypeDomaineHebdomadaire, ADomaine), (Valeur, Numero(TypeCalendrier), ANumeroCalendrier),           \
    (Out, Numero(TypePublication), ANumeroCree))                                                                \
  E(Methode, Supprimer, void, (Valeur, Numero(TypePublication), ANumeroPublication))                            \
  E(Tableau, SupprimerTableau, Supprimer, Suppression, (Const, Numeros(TypePublication), ATableauPublications), \
    (Valeur, TypeOptionOperationTableau, AOption))                                                              \
  E(Methode, ModifierDatesPublication, void, (Valeur, Numero(TypePublication), ANumeroPublication),             \
    (Valeur, TDateTime, ADate), (Valeur, TypeDomaineHebdomadaire, ADomaine))                                    \
  E(Methode, ModifierDatesTableau, IPtr<IResultat>, (Const, Numeros(TypePublication), ATableauPublications),    \
    (Valeur, TDateTime, ADate), (Valeur, TypeDomaineHebdomadaire, ADomaine),                                    \
    (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServicePublication, IInterface)

}  // namespace nv
