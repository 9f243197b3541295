// The services of the tables the school publishes on its web space (table_drv_internet.h): foods,
// meals and their links, events, answer lists and their answers, declared in the form of invokable
// interfaces (kernel/interfaces_invocables.h). Every method answers an IResultat, nil on success; a
// refusal is an exception. The shared-table services implement them (services/shared).
#pragma once

#include <cstdint>
#include <string>

#include "core/date_heure.h"
#include "core/erreur.h"
#include "kernel/interfaces_invocables.h"
#include "model/shared/option_operation_tableau.h"
#include "model/shared/table_drv_internet.h"
#include "model/timetable/resultat_operation_tableau.h"

namespace nv {

// Describes the remote calls that maintain the web space's tables, each interface being a macro
// list of E(...) entries: one Guid, then the operations, with each parameter written as passing
// mode, type and name. Records refer to one another by number, so the order of calls matters: a
// food and a meal must exist before AjouterRelationAlimentAuRepas can link them, and an answer
// list before Creer can attach an answer to it. The new number comes back through ANumeroCree,
// apart from the IResultat. A Tableau entry names the single-record operation it repeats, here
// Supprimer. Keep // comments out of the lists: continued lines are joined first, so one would
// swallow the entries after it.
#define NV_INTERFACE_IServiceInternetAliment(E)                                                           \
  E(Guid, "{0E99FE23-D6B9-466E-B48B-FFE06BD11CB4}")                                                       \
  E(Methode, CreerSurModele, IPtr<IResultat>, (Var, Article(TypeInternetAliment), AInternetAliment),      \
    (Out, Numero(TypeInternetAliment), ANumeroCree))                                                      \
  E(Methode, Creer, IPtr<IResultat>, (Const, std::string, ANom), (Valeur, TypeGenrePlat, APlat),          \
    (Out, Numero(TypeInternetAliment), ANumeroCree))                                                      \
  E(Methode, ModifierNom, IPtr<IResultat>, (Valeur, Numero(TypeInternetAliment), ANumeroInternetAliment), \
    (Const, std::string, ANom))                                                                           \
  E(Methode, Supprimer, IPtr<IResultat>, (Valeur, Numero(TypeInternetAliment), ANumeroInternetAliment))
// The list above is only text until this line, so the types it names must be visible by here,
// which the includes at the top ensure. A food's APlat is given at creation, by Creer or through
// the record passed to CreerSurModele; afterwards this interface offers a change of name or a
// deletion, but no change of APlat. Unlike the meal links and the events, foods have no array
// deletion: several are deleted by one Supprimer call each, every call with its own result.
NV_INTERFACE(IServiceInternetAliment, IInterface)

#define NV_INTERFACE_IServiceInternetRepas(E)                                                                         \
  E(Guid, "{9A714FA5-B16D-4D81-99A9-C9D89A2AEBC2}")                                                                   \
  E(Methode, CreerSurModele, IPtr<IResultat>, (Var, Article(TypeInternetRepas), AInternetRepas),                      \
    (Out, Numero(TypeInternetRepas), ANumeroCree))                                                                    \
  E(Methode, Creer, IPtr<IResultat>, (Valeur, TDateTime, ADate), (Const, std::string, ANom), (Valeur, bool, APublie), \
    (Out, Numero(TypeInternetRepas), ANumeroCree))                                                                    \
  E(Methode, ModifierDate, IPtr<IResultat>, (Valeur, Numero(TypeInternetRepas), ANumeroInternetRepas),                \
    (Valeur, TDateTime, ADate))                                                                                       \
  E(Methode, ModifierNom, IPtr<IResultat>, (Valeur, Numero(TypeInternetRepas), ANumeroInternetRepas),                 \
    (Const, std::string, ANom))                                                                                       \
  E(Methode, ModifierPublie, IPtr<IResultat>, (Valeur, Numero(TypeInternetRepas), ANumeroInternetRepas),              \
    (Valeur, bool, APublie))                                                                                          \
  E(Methode, Supprimer, IPtr<IResultat>, (Valeur, Numero(TypeInternetRepas), ANumeroInternetRepas))
NV_INTERFACE(IServiceInternetRepas, IInterface)

#define NV_INTERFACE_IServiceInternetRelationRepasAliment(E)                                                  \
  E(Guid, "{824A86E6-48B2-42E9-A2FE-A02D7143FD7B}")                                                           \
  E(Methode, CreerSurModele, IPtr<IResultat>,                                                                 \
    (Var, Article(TypeInternetRelationRepasAliment), AInternetRelationRepasAliment),                          \
    (Out, Numero(TypeInternetRelationRepasAliment), ANumeroCree))                                             \
  E(Methode, AjouterRelationAlimentAuRepas, IPtr<IResultat>,                                                  \
    (Valeur, Numero(TypeInternetAliment), ANumeroInternetAliment),                                            \
    (Valeur, Numero(TypeInternetRepas), ANumeroInternetRepas),                                                \
    (Out, Numero(TypeInternetRelationRepasAliment), ANumeroCree))                                             \
  E(Methode, AjouterTableauRelationAlimentAuRepas, IPtr<IResultat>,                                           \
    (Const, Numeros(TypeInternetAliment), ATableauInternetAliments),                                          \
    (Valeur, Numero(TypeInternetRepas), ANumeroInternetRepas), (Valeur, TypeOptionOperationTableau, AOption)) \
  E(Methode, Supprimer, IPtr<IResultat>,                                                                      \
    (Valeur, Numero(TypeInternetRelationRepasAliment), ANumeroInternetRelationRepasAliment))                  \
  E(Tableau, SupprimerTableauRelationAlimentDuRepas, Supprimer, Suppression,                                  \
    (Const, Numeros(TypeInternetRelationRepasAliment), ATableauRelations),                                    \
    (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceInternetRelationRepasAliment, IInterface)

#define NV_INTERFACE_IServiceInternetEvenement(E)                                                                      \
  E(Guid, "{8C7BF32A-4741-404B-B087-4B1D3C563732}")                                                                    \
  E(Methode, CreerSurModele, IPtr<IResultat>, (Var, Article(TypeInternetEvenement), AInternetEvenement),               \
    (Out, Numero(TypeInternetEvenement), ANumeroCree))                                                                 \
  E(Methode, Creer, IPtr<IResultat>, (Const, std::string, ATitre), (Valeur, TDateTime, ADateDeDebut),                  \
    (Valeur, TDateTime, ADateDeFin), (Valeur, TDateTime, AHeureDeDebut), (Valeur, TDateTime, AHeureDeFin),             \
    (Valeur, bool, ASansHoraire), (Valeur, TColor, ACouleur), (Const, std::string, ACommentaire),                      \
    (Valeur, TypeListeInternetPublics, AListePublics), (Valeur, bool, APublie),                                        \
    (Valeur, TypeGenreInternetEvenement, AGenre), (Valeur, uint32_t, AIdentZYVSession),                                \
    (Out, Numero(TypeInternetEvenement), ANumeroCree))                                                                 \
  E(Methode, ModifierTitre, IPtr<IResultat>, (Valeur, Numero(TypeInternetEvenement), ANumeroInternetEvenement),        \
    (Const, std::string, ATitre))                                                                                      \
  E(Methode, ModifierDateDeDebut, IPtr<IResultat>, (Valeur, Numero(TypeInternetEvenement), ANumeroInternetEvenement),  \
    (Valeur, TDateTime, ADateDeDebut))                                                                                 \
  E(Methode, ModifierDateDeFin, IPtr<IResultat>, (Valeur, Numero(TypeInternetEvenement), ANumeroInternetEvenement),    \
    (Valeur, TDateTime, ADateDeFin))                                                                                   \
  E(Methode, ModifierHeureDeDebut, IPtr<IResultat>, (Valeur, Numero(TypeInternetEvenement), ANumeroInternetEvenement), \
    (Valeur, TDateTime, AHeureDeDebut))                                                                                \
  E(Methode, ModifierHeureDeFin, IPtr<IResultat>, (Valeur, Numero(TypeInternetEvenement), ANumeroInternetEvenement),   \
    (Valeur, TDateTime, AHeureDeFin))                                                                                  \
  E(Methode, ModifierSansHoraire, IPtr<IResultat>, (Valeur, Numero(TypeInternetEvenement), ANumeroInternetEvenement),  \
    (Valeur, bool, ASansHoraire))                                                                                      \
  E(Methode, ModifierCouleur, IPtr<IResultat>, (Valeur, Numero(TypeInternetEvenement), ANumeroInternetEvenement),      \
    (Valeur, TColor, ACouleur))                                                                                        \
  E(Methode, ModifierCommentaire, IPtr<IResultat>, (Valeur, Numero(TypeInternetEvenement), ANumeroInternetEvenement),  \
    (Const, std::string, ACommentaire))                                                                                \
  E(Methode, ModifierListePublics, IPtr<IResultat>, (Valeur, Numero(TypeInternetEvenement), ANumeroInternetEvenement), \
    (Valeur, TypeListeInternetPublics, AListePublics))                                                                 \
  E(Methode, ModifierPublie, IPtr<IResultat>, (Valeur, Numero(TypeInternetEvenement), ANumeroInternetEvenement),       \
    (Valeur, bool, APublie))                                                                                           \
  E(Methode, Supprimer, IPtr<IResultat>, (Valeur, Numero(TypeInternetEvenement), ANumeroInternetEvenement))            \
  E(Tableau, SupprimerTableau, Supprimer, Suppression,                                                                 \
    (Const, Numeros(TypeInternetEvenement), ATableauInternetEvenements),                                               \
    (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceInternetEvenement, IInterface)

#define NV_INTERFACE_IServiceInternetEnumere(E)                                                                     \
  E(Guid, "{6FEDA771-CDBC-42B8-843F-2103ED79DA4A}")                                                                 \
  E(Methode, CreerSurModele, IPtr<IResultat>, (Var, Article(TypeInternetEnumere), AInternetEnumere),                \
    (Out, Numero(TypeInternetEnumere), ANumeroCree))                                                                \
  E(Methode, Creer, IPtr<IResultat>, (Const, std::string, ANom), (Valeur, bool, AChoixMultiple),                    \
    (Out, Numero(TypeInternetEnumere), ANumeroCree))                                                                \
  E(Methode, ModifierNom, IPtr<IResultat>, (Valeur, Numero(TypeInternetEnumere), ANumeroInternetEnumere),           \
    (Const, std::string, ANom))                                                                                     \
  E(Methode, ModifierChoixMultiple, IPtr<IResultat>, (Valeur, Numero(TypeInternetEnumere), ANumeroInternetEnumere), \
    (Valeur, bool, AChoixMultiple))                                                                                 \
  E(Methode, Supprimer, IPtr<IResultat>, (Valeur, Numero(TypeInternetEnumere), ANumeroInternetEnumere))
NV_INTERFACE(IServiceInternetEnumere, IInterface)

#define NV_INTERFACE_IServiceInternetListeReponse(E)                                                                  \
  E(Guid, "{2F227C19-453C-4606-B77B-F5BF63321748}")                                                                   \
  E(Methode, CreerSurModele, IPtr<IResultat>, (Var, Article(TypeInternetListeReponse), AInternetListeReponse),        \
    (Out, Numero(TypeInternetListeReponse), ANumeroCree))                                                             \
  E(Methode, Creer, IPtr<IResultat>, (Valeur, Numero(TypeInternetEnumere), ANumeroEnumere),                           \
    (Valeur, uint32_t, ARangAffiche), (Const, std::string, ATexte),                                                   \
    (Out, Numero(TypeInternetListeReponse), ANumeroCree))                                                             \
  E(Methode, ModifierInternetNumeroEnumere, IPtr<IResultat>,                                                          \
    (Valeur, Numero(TypeInternetListeReponse), ANumeroInternetListeReponse),                                          \
    (Valeur, Numero(TypeInternetEnumere), ANumeroEnumere))                                                            \
  E(Methode, ModifierRangAffiche, IPtr<IResultat>,                                                                    \
    (Valeur, Numero(TypeInternetListeReponse), ANumeroInternetListeReponse), (Valeur, uint32_t, ARangAffiche))        \
  E(Methode, ModifierTexte, IPtr<IResultat>, (Valeur, Numero(TypeInternetListeReponse), ANumeroInternetListeReponse), \
    (Const, std::string, ATexte))                                                                                     \
  E(Methode, Supprimer, IPtr<IResultat>, (Valeur, Numero(TypeInternetListeReponse), ANumeroInternetListeReponse))
NV_INTERFACE(IServiceInternetListeReponse, IInterface)

// The statistics of the web space's pages, whole (slot order). Creer: the statistics of a tab of a space
// on a date, every field from the arguments.
#define NV_INTERFACE_IServiceStatsPageInternet(E)                                                                      \
  E(Guid, "{0AF5C0B3-C76E-4676-8822-9BCFBF72C76E}")                                                                    \
  E(Methode, CreerSurModele, IPtr<IResultat>, (Var, Article(TypeStatsPageInternet), AStatsPageInternet),               \
    (Out, Numero(TypeStatsPageInternet), ANumeroCree))                                                                 \
  E(Methode, Creer, IPtr<IResultat>, (Valeur, TypeGenreOngletInternet, AOnglet), (Valeur, TypeGenreEspace, AEspace),   \
    (Valeur, TDateTime, ADate), (Valeur, uint32_t, ANombreDAcces), (Valeur, uint32_t, ANombreDeVisualisation),         \
    (Valeur, TDateTime, ATempsSurPage), (Out, Numero(TypeStatsPageInternet), ANumeroCree))                             \
  E(Methode, ModifierNombreDAcces, IPtr<IResultat>, (Valeur, Numero(TypeStatsPageInternet), ANumeroStatsPageInternet), \
    (Valeur, uint32_t, ANombreDAcces))                                                                                 \
  E(Methode, Supprimer, IPtr<IResultat>, (Valeur, Numero(TypeStatsPageInternet), ANumeroStatsPageInternet))
NV_INTERFACE(IServiceStatsPageInternet, IInterface)

}  // namespace nv
