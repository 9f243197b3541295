// The services of the competence tables (pillars and their elements, competences, levels of mastery, the
// links of levels and pillars, sub-items), declared in the form of invokable interfaces
// (kernel/interfaces_invocables.h), all six whole (methods in slot order). The shared-table services
// implement them (services/shared/services_competences.h, services_listes.h); callers
// reach them through the base's proxies (`GetService`). Each method answers nil on success and raises on
// failure, but an array method reports the elements that failed in its result; a creation gives the new
// article's number in ANumeroCree.
// Threads: declarations only.
#pragma once

#include <cstdint>
#include <string>

#include "core/listes.h"
#include "core/resultat.h"
#include "kernel/interfaces_invocables.h"
#include "model/shared/option_operation_tableau.h"
#include "model/shared/table_drv_competences.h"
#include "model/shared/table_drv_paliers.h"

namespace nv {

// Creer: a pillar of that label, code and order; Supprimer: refused while an element or a level names it.
#define NV_INTERFACE_IServicePilierDeCompetence(E)                                                                  \
  E(Guid, "{AF1647B0-ED33-4C27-831E-273204389F3B}")                                                                 \
  E(Methode, CreerSurModele, IPtr<IResultat>, (Var, Article(TypePilierDeCompetence), APilierDeCompetence),          \
    (Out, Numero(TypePilierDeCompetence), ANumeroCree))                                                             \
  E(Methode, Creer, IPtr<IResultat>, (Const, std::string, ALibelle), (Const, std::string, ACode),                   \
    (Valeur, int32_t, AOrdre), (Out, Numero(TypePilierDeCompetence), ANumeroCree))                                  \
  E(Methode, ModifierCode, IPtr<IResultat>, (Valeur, Numero(TypePilierDeCompetence), ANumeroPilierDeCompetence),    \
    (Const, std::string, ACode))                                                                                    \
  E(Methode, ModifierLibelle, IPtr<IResultat>, (Valeur, Numero(TypePilierDeCompetence), ANumeroPilierDeCompetence), \
    (Const, std::string, ALibelle))                                                                                 \
  E(Methode, ModifierLibelleCourt, IPtr<IResultat>,                                                                 \
    (Valeur, Numero(TypePilierDeCompetence), ANumeroPilierDeCompetence), (Const, std::string, ALibelleCourt))       \
  E(Methode, Supprimer, IPtr<IResultat>, (Valeur, Numero(TypePilierDeCompetence), ANumeroPilierDeCompetence))       \
  E(Tableau, SupprimerTableau, Supprimer, Suppression,                                                              \
    (Const, Numeros(TypePilierDeCompetence), ATableauPiliersDeCompetence),                                          \
    (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServicePilierDeCompetence, IInterface)

// Creer: an element of that pillar, order and label; Supprimer: the element with its competences.
#define NV_INTERFACE_IServiceElementPilierDeCompetence(E)                                                              \
  E(Guid, "{C90AFCFE-C755-4E8E-89B3-42EAA9608E18}")                                                                    \
  E(Methode, CreerSurModele, IPtr<IResultat>,                                                                          \
    (Var, Article(TypeElementPilierDeCompetence), AElementPilierDeCompetence),                                         \
    (Out, Numero(TypeElementPilierDeCompetence), ANumeroCree))                                                         \
  E(Methode, Creer, IPtr<IResultat>, (Valeur, NumeroSansTable, ANumeroPilierDeCompetence), (Valeur, int32_t, AOrdre),  \
    (Const, std::string, ALibelle), (Out, Numero(TypeElementPilierDeCompetence), ANumeroCree))                         \
  E(Methode, ModifierCode, IPtr<IResultat>,                                                                            \
    (Valeur, Numero(TypeElementPilierDeCompetence), ANumeroElementPilierDeCompetence), (Const, std::string, ACode))    \
  E(Methode, ModifierLibelle, IPtr<IResultat>,                                                                         \
    (Valeur, Numero(TypeElementPilierDeCompetence), ANumeroElementPilierDeCompetence), (Const, std::string, ALibelle)) \
  E(Methode, Supprimer, IPtr<IResultat>,                                                                               \
    (Valeur, Numero(TypeElementPilierDeCompetence), ANumeroElementPilierDeCompetence))                                 \
  E(Tableau, SupprimerTableau, Supprimer, Suppression,                                                                 \
    (Const, Numeros(TypeElementPilierDeCompetence), ATableauElementsPilierDeCompetence),                               \
    (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceElementPilierDeCompetence, IInterface)

// Creer: a competence of that element, order and label; Supprimer: the competence with its sub-items.
#define NV_INTERFACE_IServiceCompetence(E)                                                                        \
  E(Guid, "{AD7F0E46-AFBE-47F9-90FE-EF34C89F946D}")                                                               \
  E(Methode, CreerSurModele, IPtr<IResultat>, (Var, Article(TypeCompetence), ACompetence),                        \
    (Out, Numero(TypeCompetence), ANumeroCree))                                                                   \
  E(Methode, Creer, IPtr<IResultat>,                                                                              \
    (Valeur, Numero(TypeElementPilierDeCompetence), ANumeroElementPilierDeCompetence), (Valeur, int32_t, AOrdre), \
    (Const, std::string, ALibelle), (Out, Numero(TypeCompetence), ANumeroCree))                                   \
  E(Methode, ModifierSurModele, IPtr<IResultat>, (Valeur, Numero(TypeCompetence), ANumeroCompetence),             \
    (Var, Article(TypeCompetence), ACompetence))                                                                  \
  E(Methode, ModifierCode, IPtr<IResultat>, (Valeur, Numero(TypeCompetence), ANumeroCompetence),                  \
    (Const, std::string, ACode))                                                                                  \
  E(Methode, ModifierTexteLibelle, IPtr<IResultat>, (Valeur, Numero(TypeCompetence), ANumeroCompetence),          \
    (Const, std::string, ALibelle))                                                                               \
  E(Methode, Supprimer, IPtr<IResultat>, (Valeur, Numero(TypeCompetence), ANumeroCompetence))                     \
  E(Tableau, SupprimerTableau, Supprimer, Suppression, (Const, Numeros(TypeCompetence), ATableauCompetences),     \
    (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServiceCompetence, IInterface)

// The levels of mastery. Supprimer: the level with its links to pillars and its sub-items;
// SupprimerTableauPiliersDeCompetence, despite its name, deletes levels so.
#define NV_INTERFACE_IServicePalier(E)                                                                                \
  E(Guid, "{383A090F-3D78-47CB-A7BB-7E7B8E9CEE05}")                                                                   \
  E(Methode, CreerSurModele, IPtr<IResultat>, (Var, Article(TypePalier), APalier),                                    \
    (Out, Numero(TypePalier), ANumeroCree))                                                                           \
  E(Methode, Creer, IPtr<IResultat>, (Const, std::string, ALibelle), (Const, std::string, ACode),                     \
    (Valeur, int32_t, AOrdre), (Const, std::string, AEquivalenceCadreEuropeen),                                       \
    (Out, Numero(TypePalier), ANumeroCree))                                                                           \
  E(Methode, ModifierLibelle, IPtr<IResultat>, (Valeur, Numero(TypePalier), ANumeroPalier),                           \
    (Const, std::string, ALibelle))                                                                                   \
  E(Methode, ModifierCode, IPtr<IResultat>, (Valeur, Numero(TypePalier), ANumeroPalier), (Const, std::string, ACode)) \
  E(Methode, ModifierEquivalenceCadreEuropeen, IPtr<IResultat>, (Valeur, Numero(TypePalier), ANumeroPalier),          \
    (Const, std::string, AEquivalenceCadreEuropeen))                                                                  \
  E(Methode, ModifierOrdre, IPtr<IResultat>, (Valeur, Numero(TypePalier), ANumeroPalier), (Valeur, int32_t, AOrdre))  \
  E(Methode, Supprimer, IPtr<IResultat>, (Valeur, Numero(TypePalier), ANumeroPalier))                                 \
  E(Tableau, SupprimerTableauPiliersDeCompetence, Supprimer, Suppression,                                             \
    (Const, Numeros(TypePalier), ATableauPiliersDeCompetence), (Valeur, TypeOptionOperationTableau, AOption))
NV_INTERFACE(IServicePalier, IInterface)

// Creer: the link of a level with a pillar.
#define NV_INTERFACE_IServiceRelationPalierPilierDeCompetence(E)                  \
  E(Guid, "{0C6213B5-F409-4545-80C2-59ED0A634555}")                               \
  E(Methode, Creer, IPtr<IResultat>, (Valeur, Numero(TypePalier), ANumeroPalier), \
    (Valeur, Numero(TypePilierDeCompetence), ANumeroPilierDeCompetence),          \
    (Out, Numero(TypeRelationPalierPilierDeCompetence), ANumeroCree))             \
  E(Methode, Supprimer, IPtr<IResultat>,                                          \
    (Valeur, Numero(TypeRelationPalierPilierDeCompetence), ANumeroRelationPalierPilierDeCompetence))
NV_INTERFACE(IServiceRelationPalierPilierDeCompetence, IInterface)

// The sub-items, whole (slot order). Supprimer: one sub-item (the deletions of competences and levels
// call it for theirs), refused while another record refers to it. Modifier: every field of the stored
// sub-item replaced by ASousItem's but its ident, which ASousItem gets back.
#define NV_INTERFACE_IServiceSousItem(E)                                                        \
  E(Guid, "{A2512A19-6E7F-4D5C-AFB1-71DB920CE41D}")                                             \
  E(Methode, CreerSurModele, IPtr<IResultat>, (Var, Article(TypeSousItem), ASousItem),          \
    (Out, Numero(TypeSousItem), ANumeroCree))                                                   \
  E(Methode, Supprimer, IPtr<IResultat>, (Valeur, Numero(TypeSousItem), ANumeroSousItem))       \
  E(Methode, ModifierLibelle, IPtr<IResultat>, (Valeur, Numero(TypeSousItem), ANumeroSousItem), \
    (Const, std::string, ALibelle))                                                             \
  E(Methode, ModifierCode, IPtr<IResultat>, (Valeur, Numero(TypeSousItem), ANumeroSousItem),    \
    (Const, std::string, ACode))                                                                \
  E(Methode, Modifier, IPtr<IResultat>, (Valeur, Numero(TypeSousItem), ANumeroSousItem),        \
    (Var, Article(TypeSousItem), ASousItem))
NV_INTERFACE(IServiceSousItem, IInterface)

}  // namespace nv
