// The grid parameter service (`IServiceParametresGrille`), declared in the form of an invokable interface
// (kernel/interfaces_invocables.h): the half-board (its days, its four meal services: filling [week][day],
// activity, number of diners, start and end; its own start and end; its activations), the continuous day,
// the breaks of the two half-days, the free half-days, the full afternoon hours and the grid imposed by
// the product. The four structural methods (working days, places per sequence, sequences per day,
// sequence duration) keep their slots and change nothing; the first day of the week is not stored by its
// method, which only realigns the school year on it when asked. The shared-table services implement it
// (services/shared/services_parametres.h); callers reach it through the base's proxies
// (`TBaseXi::GetService<IServiceParametresGrille>()`), nil when no service is registered. The method order
// is the order of the slots: never reorder, append only.
// Threads: declarations only.
#pragma once

#include <cstdint>

#include "kernel/interfaces_invocables.h"
#include "model/params/parametres_grille.h"
#include "model/shared/genres_semaines.h"

namespace nv {

// The half-day of a break: 1 the morning, 2 the afternoon (one byte; any other value changes nothing).
using TypeInterClasseDemiJournee = uint8_t;

#define NV_INTERFACE_IServiceParametresGrille(E)                                                                  \
  E(Guid, "{ED765BCC-8A3D-48A7-AC51-601735673F8E}")                                                               \
  E(Methode, ModifierJourOuvre, void, (Valeur, uint32_t, AIndiceJour), (Valeur, bool, AEstOuvre))                 \
  E(Methode, ModifierPlacesParSequence, void, (Valeur, uint32_t, AValeur))                                        \
  E(Methode, ModifierSequencesParJour, void, (Valeur, uint32_t, AValeur))                                         \
  E(Methode, ModifierDureeSequence, void, (Valeur, double, AValeur))                                              \
  E(Methode, ModifierPremierJourSemaine, void, (Valeur, uint32_t, AValeur), (Valeur, bool, AAvecMiseAjourBase))   \
  E(Methode, ModifierJoursConcernesDemiPension, void, (Valeur, uint32_t, AJour), (Valeur, bool, AValeur))         \
  E(Methode, ModifierDemiPensionServiceRemplissage, void, (Valeur, uint32_t, AService),                           \
    (Const, TypeRemplissage, AValeur))                                                                            \
  E(Methode, ModifierDemiPensionServiceActif, void, (Valeur, uint32_t, AService), (Valeur, bool, AValeur))        \
  E(Methode, MettreDemiPensionServicesInactifFrom, void, (Valeur, uint32_t, AService))                            \
  E(Methode, ModifierDemiPensionServiceEffectif, void, (Valeur, uint32_t, AService), (Valeur, uint32_t, AValeur)) \
  E(Methode, ModifierDemiPensionServiceDebutFin, void, (Valeur, uint32_t, AService), (Valeur, uint32_t, ADebut),  \
    (Valeur, uint32_t, AFin))                                                                                     \
  E(Methode, ModifierDemiPensionDebutFin, void, (Valeur, uint32_t, ADebut), (Valeur, uint32_t, AFin))             \
  E(Methode, ModifierDemiPensionActivations, void, (Valeur, bool, AActivation),                                   \
    (Valeur, bool, AActivationRepartition))                                                                       \
  E(Methode, ModifierJourneeContinue, void, (Valeur, bool, AValeur))                                              \
  E(Methode, ModifierInterClasseActive, void, (Valeur, TypeInterClasseDemiJournee, AInterClasse),                 \
    (Valeur, bool, AValeur))                                                                                      \
  E(Methode, ModifierInterClassePlace, void, (Valeur, TypeInterClasseDemiJournee, AInterClasse),                  \
    (Valeur, uint8_t, AValeur))                                                                                   \
  E(Methode, ModifierJoursLibres, void, (Valeur, TypeDemiJournee, ADemiJour), (Valeur, uint32_t, AJour),          \
    (Valeur, bool, AVAleur))                                                                                      \
  E(Methode, ModifierAvecHeuresPleinesApresMidi, void, (Valeur, bool, AValeur))                                   \
  E(Methode, ModifierGrilleImposeeparZYV, void, (Valeur, bool, AValeur))
NV_INTERFACE(IServiceParametresGrille, IInterface)

}  // namespace nv
