// The services of the classes, groups and class parts, as far as the storage of the product tables calls
// them (the reserved empty class, group and class part of a base), declared in the form of invokable
// interfaces (kernel/interfaces_invocables.h). The timetable-table services complete these interfaces
// and implement them; callers reach them through the base's proxies (`GetService`). Every operation
// raises on failure; a creation gives the new article's number in ANumeroCree.
// Threads: declarations only.
#pragma once

#include <cstdint>
#include <string>

#include "kernel/interfaces_invocables.h"

namespace nv {

// Creer: a class of that name with its own default constraints article (ACreationClasseParDefaut: the
// class's other fields take the defaults of a new class).
#define NV_INTERFACE_IServiceClasse(E)                                              \
  E(Guid, "{762CCFC5-4394-40AC-970E-2153198B3CDC}")                                 \
  E(Methode, Creer, void, (Const, std::string, ANom), (Out, uint32_t, ANumeroCree), \
    (Valeur, bool, ACreationClasseParDefaut))
NV_INTERFACE(IServiceClasse, IInterface)

// Creer: a group of that name.
#define NV_INTERFACE_IServiceGroupe(E)              \
  E(Guid, "{A9BBD7EE-8FC0-490B-94E6-B985971E8B5B}") \
  E(Methode, Creer, void, (Const, std::string, ANom), (Out, uint32_t, ANumeroCree))
NV_INTERFACE(IServiceGroupe, IInterface)

// Creer: a part of that name of the class, in the partition (0: none); AOptionsCreerRelations: the part's
// links to the class's other parts are made with it.
#define NV_INTERFACE_IServicePartieDeClasse(E)                                           \
  E(Guid, "{D76966B2-6BD9-492E-AA88-237EAA35719E}")                                      \
  E(Methode, Creer, void, (Const, std::string, ANom), (Valeur, uint32_t, ANumeroClasse), \
    (Valeur, uint32_t, ANumeroPartition), (Valeur, bool, AOptionsCreerRelations), (Out, uint32_t, ANumeroCree))
NV_INTERFACE(IServicePartieDeClasse, IInterface)

}  // namespace nv
