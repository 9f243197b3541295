// The calculator parameter service (`IServiceParametresCalculateur`), declared in the form of an
// invokable interface (kernel/interfaces_invocables.h): each method changes one setting of the
// calculator block of the base (parametres_calculateur.h) through its setter, which compares first and
// journals a change only. The relaxation methods change one field of the relaxation of a kind:
// switching one on with no violation allowed allows one; allowing none switches it off. Callers reach
// it through the base's proxies (`TBaseXi::GetService<IServiceParametresCalculateur>()`), nil when no
// service is registered. The method order is the order of the slots: never reorder, append only.
// Threads: declarations only.
#pragma once

#include <cstdint>

#include "kernel/interfaces_invocables.h"
#include "model/params/parametres_calculateur.h"
#include "model/params/types_parametres.h"
#include "model/shared/table_drv_contraintes.h"
#include "model/timetable/diagnostic.h"

namespace nv {

#define NV_INTERFACE_IServiceParametresCalculateur(E)                                                    \
  E(Guid, "{9A209BF7-8948-4EB1-BB06-08C6AA410F5C}")                                                      \
  E(Methode, ModifierOptionCalcul, void, (Valeur, TypeGenreOption, AGenre), (Valeur, int32_t, AVal))     \
  E(Methode, ModifierOptionMultiCalcul, void, (Valeur, int32_t, ACritere), (Valeur, int32_t, ADebut),    \
    (Valeur, int32_t, AFin), (Valeur, int32_t, APas))                                                    \
  E(Methode, ModifierRegrouperAutourDemiPension, void, (Valeur, bool, AVal))                             \
  E(Methode, ModifierOptionsCalculQuinzaines, void, (Valeur, TypeOptionsCalculQuinzaines, AVal))         \
  E(Methode, ModifierInfosPoids, void, (Valeur, uint32_t, ALimiteMax), (Valeur, uint32_t, ALimiteMatin), \
    (Valeur, uint32_t, ALimiteJournee), (Valeur, uint32_t, ALimiteApMidi))                               \
  E(Methode, ModifierJourneesAIgnorer, void, (Valeur, TypeJoursSemaine, AVal))                           \
  E(Methode, ModifierRepartitionServicesDP, void, (Valeur, bool, AVal))                                  \
  E(Methode, ModifierRegroupementRencontres, void, (Valeur, TypeRegroupementRencontre, AVal))            \
  E(Methode, ModifierMaxContraintesParRessource, void, (Valeur, uint32_t, AVal))                         \
  E(Methode, ModifierIndispANePasAppliquer, void, (Const, TypeDiagnostics, AVal))                        \
  E(Methode, ModifierEtalerCoursSurSemaine_Optim, void, (Valeur, bool, AVal))                            \
  E(Methode, ModifierAutoriserDepassementSeuils, void, (Valeur, bool, AVal))                             \
  E(Methode, ModifierAssouplissement_SetActif, void, (Valeur, TypeGenreAssouplissement, AGenre),         \
    (Valeur, bool, AActif))                                                                              \
  E(Methode, ModifierAssouplissement_SetNbViolations, void, (Valeur, TypeGenreAssouplissement, AGenre),  \
    (Valeur, uint8_t, ANbViolations))                                                                    \
  E(Methode, ModifierAssouplissement_SetSeuil1, void, (Valeur, TypeGenreAssouplissement, AGenre),        \
    (Valeur, int8_t, AVal))                                                                              \
  E(Methode, ModifierAssouplissement_SetSeuils, void, (Valeur, TypeGenreAssouplissement, AGenre),        \
    (Valeur, int8_t, AVal1), (Valeur, int8_t, AVal2))                                                    \
  E(Methode, ModifierViolationsActives, void, (Valeur, bool, AVal))                                      \
  E(Methode, ModifierPrioritesOptimisation, void, (Valeur, TypeTypeOptim, AGenre),                       \
    (Const, TypeListePrioOptim, AListe))                                                                 \
  E(Methode, ModifierEtalerCoursSurSemaine_Auto, void, (Valeur, bool, APourProfs), (Valeur, bool, APourClasses))
NV_INTERFACE(IServiceParametresCalculateur, IInterface)

}  // namespace nv
