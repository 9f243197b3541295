// The absence services of the timetable, declared whole in the form of invokable interfaces
// (kernel/interfaces_invocables.h), methods in slot order: the absences of the resources
// (`IServiceAbsenceRessource`: an absence created with the cancellation of the courses under it, deleted
// with its cancellations and the teacher absences that only accompanied it, holed, merged with the next
// one of its resource) and the links of an absence with the teachers who accompany it
// (`IServiceRelationAbsenceProf`). The timetable-table services implement them; callers reach them
// through the base's proxies (`TBaseXi::GetService<IServiceAbsenceRessource>()`), nil when no service is
// registered. Places are annual places (see model/timetable/table_zyv_absences.h), except the hole's,
// which are places of the week grid. Threads: declarations only.
#pragma once

#include <cstdint>
#include <string>

#include "core/domaine.h"
#include "core/listes.h"
#include "core/resultat.h"
#include "kernel/interfaces_invocables.h"
#include "model/shared/genres_ressource.h"
#include "model/shared/option_operation_tableau.h"
#include "model/timetable/resultat_operation_tableau.h"
#include "model/timetable/table_zyv_absences.h"

namespace nv {

struct TypeClasse;
struct TypeGroupe;
struct TypePartieDeClasse;
struct TypeProfesseur;
struct TypeSalle;

#define NV_INTERFACE_IServiceAbsenceRessource(E)                                                                       \
  E(Guid, "{0D7E75D0-0C72-40EF-A4FD-DDF37B3E2FA2}")                                                                    \
  E(Methode, CreerSurModele, void, (Var, Article(TypeAbsenceRessource), AAbsence),                                     \
    (Out, Numero(TypeAbsenceRessource), ANumeroCree))                                                                  \
  E(Methode, Creer, void, (Valeur, uint32_t, APlaceDebut), (Valeur, uint32_t, APlaceFin),                              \
    (Valeur, Numero(TypeMotifAbsenceRessource), ANumeroMotif),                                                         \
    (Valeur, NumeroSelonGenre(AGenreRessource, TypeProfesseur, TypeGroupe, TypeClasse, TypePartieDeClasse, TypeSalle), \
     ANumeroRessource),                                                                                                \
    (Valeur, TypeGenreRessource, AGenreRessource), (Valeur, bool, AAnnulerCours),                                      \
    (Valeur, bool, AAnnulerAussiExceptionnelsSiAnnulation), (Out, Numero(TypeAbsenceRessource), ANumeroCree))          \
  E(Methode, Supprimer, void, (Valeur, Numero(TypeAbsenceRessource), ANumeroAbsenceRessource))                         \
  E(Methode, SupprimerTableau, IPtr<IResultat>, (Const, Numeros(TypeAbsenceRessource), ATableauAbsences),              \
    (Valeur, TypeOptionOperationTableau, AOption))                                                                     \
  E(Methode, SupprimerToutes, IPtr<IResultat>)                                                                         \
  E(Methode, RegrouperContinues, void,                                                                                 \
    (Valeur, NumeroSelonGenre(AGenreRessource, TypeProfesseur, TypeGroupe, TypeClasse, TypePartieDeClasse, TypeSalle), \
     ANumeroRessource),                                                                                                \
    (Valeur, TypeGenreRessource, AGenreRessource))                                                                     \
  E(Methode, Trouer, void, (Valeur, Numero(TypeAbsenceRessource), ANumeroAbsenceRessource),                            \
    (Valeur, uint32_t, APlaceZyvTrouDebut), (Valeur, uint32_t, APlaceZyvTrouFin),                                      \
    (Const, TypeDomaineHebdomadaire, ADomaineTrou), (Valeur, bool, ASupprimerSubstituts),                              \
    (Valeur, bool, ASupprimerSubstitutsStd))                                                                           \
  E(Tableau, TrouerTableau, Trouer, Modification, (Const, Numeros(TypeAbsenceRessource), ATableauAbsences),            \
    (Valeur, uint32_t, APlaceZyvTrouDebut), (Valeur, uint32_t, APlaceZyvTrouFin),                                      \
    (Const, TypeDomaineHebdomadaire, ADomaineTrou), (Valeur, bool, ASupprimerSubstituts),                              \
    (Valeur, bool, ASupprimerSubstitutsStd), (Valeur, TypeOptionOperationTableau, AOption))                            \
  E(Methode, ModifierLesPlaces, void, (Valeur, Numero(TypeAbsenceRessource), ANumeroAbsenceRessource),                 \
    (Valeur, uint32_t, APlaceDebut), (Valeur, uint32_t, APlaceFin))                                                    \
  E(Methode, ModifierMemoAbsence, void, (Valeur, Numero(TypeAbsenceRessource), ANumeroAbsenceRessource),               \
    (Const, std::string, AMemo))                                                                                       \
  E(Methode, TraiterSuppression, void, (Valeur, Numero(TypeAbsenceRessource), ANumeroAbsenceRessource),                \
    (Valeur, bool, ASupprimerSubstitutsStandard), (Valeur, bool, AGererSubstitutsLies))                                \
  E(Tableau, TraiterSuppressionTableau, TraiterSuppression, Suppression,                                               \
    (Const, Numeros(TypeAbsenceRessource), ATableauAbsences), (Valeur, bool, ASupprimerSubstitutsStandard),            \
    (Valeur, bool, AGererSubstitutsLies), (Valeur, TypeOptionOperationTableau, AOption))                               \
  E(Methode, CreerLesAnnulationsCoursManquantesDues, void)                                                             \
  E(Methode, CreerLesAnnulationsCoursManquantesDuesAuxAbsencesDeLaRessourceNumeroDuGenre, void,                        \
    (Valeur, NumeroSelonGenre(AGenreRessource, TypeProfesseur, TypeGroupe, TypeClasse, TypePartieDeClasse, TypeSalle), \
     ANumeroRessource),                                                                                                \
    (Valeur, TypeGenreRessource, AGenreRessource))                                                                     \
  E(Methode, RegrouperDeTouslesProfesseurs, void)
NV_INTERFACE(IServiceAbsenceRessource, IInterface)

#define NV_INTERFACE_IServiceRelationAbsenceProf(E)                                                                 \
  E(Guid, "{71AC478E-A146-4431-98B6-4798DDB1662C}")                                                                 \
  E(Methode, CreerSurModele, void, (Var, Article(TypeRelationAbsenceProf), ARelationAbsenceProf),                   \
    (Out, Numero(TypeRelationAbsenceProf), ANumeroCree))                                                            \
  E(Methode, Creer, void, (Valeur, Numero(TypeAbsenceRessource), ANumeroAbsence),                                   \
    (Valeur, Numero(TypeProfesseur), ANumeroProf), (Out, Numero(TypeRelationAbsenceProf), ANumeroCree))             \
  E(Methode, Supprimer, void, (Valeur, Numero(TypeRelationAbsenceProf), ANumeroRelationAbsenceProf))                \
  E(Tableau, SupprimerTableau, Supprimer, Suppression, (Const, Numeros(TypeRelationAbsenceProf), ATableauArticles), \
    (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceRelationAbsenceProf, IInterface)

}  // namespace nv
