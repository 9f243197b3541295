// The services of the calendars, of the links between an alternation, a calendar period and a
// calendar, and of the day grid's sequences and grid sequences, declared whole in the form of invokable
// interfaces (kernel/interfaces_invocables.h), methods in slot order. The shared-table services implement
// them (services/shared/services_calendriers.h, services_listes.h); callers reach them through the
// base's proxies (`GetService`). A creation gives the new article's number in ANumeroCree; the array
// methods report the elements that failed in their result; every other failure raises.
#pragma once

#include <cstdint>
#include <string>

#include "core/date_heure.h"
#include "core/listes.h"
#include "core/resultat.h"
#include "kernel/interfaces_invocables.h"
#include "model/shared/option_operation_tableau.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_sequence.h"
#include "model/shared/table_famille.h"

namespace nv {

// The links. Creer: a link of that origin between the alternation, the period and the calendar (0: none).
// Supprimer: the link, then the weeks of its alternation recomputed from the links left.
// CreerRelationsAlternancesAnnuellesCalendrier: the links of the yearly alternations in the calendar (0:
// outside any calendar). Detacher...: the period leaves the calendar (deleted when it was its only one); its
// two numbers travel as plain numbers. Remplacer...: the links of the period in the calendar move to the other
// period, which takes its place there.
#define NV_INTERFACE_IServiceRelationAlternancePeriodeCalendrierCalendrier(E)                                          \
  E(Guid, "{EDC1E850-3839-4614-AC12-4756319F6289}")                                                                    \
  E(Methode, CreerSurModele, void,                                                                                     \
    (Var, Article(TypeRelationAlternancePeriodeCalendrierCalendrier), ARelationAlternancePeriodeCalendrierCalendrier), \
    (Out, Numero(TypeRelationAlternancePeriodeCalendrierCalendrier), ANumeroCree))                                     \
  E(Methode, Creer, void, (Valeur, TypeOrigineCreationRAPCC, AOrigineCreation),                                        \
    (Valeur, Numero(TypeAlternance), ANumeroAlternance),                                                               \
    (Valeur, Numero(TypePeriodeCalendrier), ANumeroPeriodeCalendrier),                                                 \
    (Valeur, Numero(TypeCalendrier), ANumeroCalendrier),                                                               \
    (Out, Numero(TypeRelationAlternancePeriodeCalendrierCalendrier), ANumeroCree))                                     \
  E(Methode, Supprimer, void,                                                                                          \
    (Valeur, Numero(TypeRelationAlternancePeriodeCalendrierCalendrier),                                                \
     ANumeroRelationAlternancePeriodeCalendrierCalendrier))                                                            \
  E(Tableau, SupprimerTableau, Supprimer, Suppression,                                                                 \
    (Const, Numeros(TypeRelationAlternancePeriodeCalendrierCalendrier), ATableauRelations),                            \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, ModifierPeriodeCalendrier, void,                                                                          \
    (Valeur, Numero(TypeRelationAlternancePeriodeCalendrierCalendrier),                                                \
     ANumeroRelationAlternancePeriodeCalendrierCalendrier),                                                            \
    (Valeur, Numero(TypePeriodeCalendrier), ANumeroPeriodeCalendrier))                                                 \
  E(Tableau, ModifierPeriodeCalendrierTableau, ModifierPeriodeCalendrier, Modification,                                \
    (Const, Numeros(TypeRelationAlternancePeriodeCalendrierCalendrier), ATableauRelations),                            \
    (Valeur, Numero(TypePeriodeCalendrier), ANumeroPeriodeCalendrier), (Valeur, TypeOptionOperationTableau, AOption))  \
  E(Methode, CreerRelationsAlternancesAnnuellesCalendrier, void, (Valeur, Numero(TypeCalendrier), ANumeroCalendrier))  \
  E(Methode, DetacherPeriodeCalendrierDuCalendrier, void, (Valeur, NumeroSansTable, ANumeroPeriodeCalendrier),         \
    (Valeur, NumeroSansTable, ANumeroCalendrier))                                                                      \
  E(Methode, RemplacerPeriodeCalendrierDuCalendrierParPeriodeCalendrier, void,                                         \
    (Valeur, Numero(TypePeriodeCalendrier), ANumeroPeriodeARemplacer),                                                 \
    (Valeur, Numero(TypeCalendrier), ANumeroCalendrier),                                                               \
    (Valeur, Numero(TypePeriodeCalendrier), ANumeroPeriodeRemplacante))
NV_INTERFACE(IServiceRelationAlternancePeriodeCalendrierCalendrier, IInterface)

// The calendars. Supprimer: its classes and courses move to the first other calendar by rank (none when it
// was the only one), its own periods, links and publications are deleted. ReinitialiserDeModele: the calendar
// of that model rebuilt over the dates (the three frequency domains indexed by TypeFrequencePlace).
// MettreAJourhebdomadaireSurChangementFrequences: every week of the weekly calendar follows the year's
// frequencies.
#define NV_INTERFACE_IServiceCalendrier(E)                                                                       \
  E(Guid, "{5AF30104-D380-4818-AC2F-8A783B3AC410}")                                                              \
  E(Methode, Creer, void, (Const, std::string, ALibelle), (Valeur, TypeModeleCalendrier, AModele),               \
    (Valeur, uint32_t, ARang), (Out, Numero(TypeCalendrier), ANumeroCree))                                       \
  E(Methode, Supprimer, void, (Valeur, Numero(TypeCalendrier), ANumeroCalendrier))                               \
  E(Methode, ModifierLibelle, void, (Valeur, Numero(TypeCalendrier), ANumeroCalendrier),                         \
    (Const, std::string, ALibelle))                                                                              \
  E(Methode, ModifierRang, void, (Valeur, Numero(TypeCalendrier), ANumeroCalendrier), (Valeur, uint32_t, ARang)) \
  E(Methode, ReinitialiserDeModele, void, (Valeur, TypeModeleCalendrier, AModeleCalendrier),                     \
    (Valeur, TDateTime, APremiereDate), (Valeur, TDateTime, ADerniereDate),                                      \
    (Const, TDomaineDynArray, ADomainesFrequences))                                                              \
  E(Methode, MettreAJourhebdomadaireSurChangementFrequences, void)
NV_INTERFACE(IServiceCalendrier, IInterface)

// The sequences of the day grid, whole (slot order). Creer: a sequence of that code (cut to 2
// characters), first place and length in places. Modifier: every field of the stored sequence replaced by
// ASequence's but its ident, which ASequence gets back. Every method answers nil on success.
#define NV_INTERFACE_IServiceSequence(E)                                                           \
  E(Guid, "{AC46F093-F6C4-47CD-93CE-2805C0B0FF40}")                                                \
  E(Methode, CreerSurModele, IPtr<IResultat>, (Var, Article(TypeSequence), ASequence),             \
    (Out, Numero(TypeSequence), ANumeroCree))                                                      \
  E(Methode, Creer, IPtr<IResultat>, (Const, std::string, ACode), (Valeur, uint32_t, APlaceDebut), \
    (Valeur, uint32_t, Duree), (Out, Numero(TypeSequence), ANumeroCree))                           \
  E(Methode, Modifier, IPtr<IResultat>, (Valeur, Numero(TypeSequence), ANumeroSequence),           \
    (Var, Article(TypeSequence), ASequence))                                                       \
  E(Methode, Supprimer, IPtr<IResultat>, (Valeur, Numero(TypeSequence), ANumeroSequence))
NV_INTERFACE(IServiceSequence, IInterface)

// The named grid sequences, whole (slot order). Creer: a grid sequence of that name (cut to 3
// characters), shown on screen and in print as told. The array deletion reports the elements that failed
// (and counts those deleted) in its result; the single methods answer nil on success.
#define NV_INTERFACE_IServiceSequenceGrille(E)                                                                       \
  E(Guid, "{6402234B-E533-445B-A3CD-41217ED46C98}")                                                                  \
  E(Methode, CreerSurModele, IPtr<IResultat>, (Var, Article(TypeSequenceGrille), ASequenceGrille),                   \
    (Out, Numero(TypeSequenceGrille), ANumeroCree))                                                                  \
  E(Methode, Creer, IPtr<IResultat>, (Const, std::string, ANom), (Valeur, bool, AffEcran),                           \
    (Valeur, bool, AffImpression), (Out, Numero(TypeSequenceGrille), ANumeroCree))                                   \
  E(Methode, Supprimer, IPtr<IResultat>, (Valeur, Numero(TypeSequenceGrille), ANumeroSequenceGrille))                \
  E(Tableau, SupprimerTableau, Supprimer, Suppression, (Const, Numeros(TypeSequenceGrille), ATableauSequenceGrille), \
    (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceSequenceGrille, IInterface)

}  // namespace nv
