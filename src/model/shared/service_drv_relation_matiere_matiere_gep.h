// The service of the links between subjects and national subjects (`IServiceRelationMatiereMatiereGEP`),
// as far as it is called so far: the creation of a link by the conversion of an older marks-product
// base. The shared-table services complete and implement this interface.
#pragma once

#include <cstdint>
#include <string>

#include "kernel/interfaces_invocables.h"

namespace nv {

// Creer: links the subject and the national subject, recording the national code and registration
// number (6 characters kept of each); ANumeroCree: the new link.
#define NV_INTERFACE_IServiceRelationMatiereMatiereGEP(E)                                            \
  E(Guid, "{EFF20587-CA7D-4FDF-B798-12C364C6F972}")                                                  \
  E(Methode, Creer, void, (Valeur, uint32_t, ANumeroMatiere), (Valeur, uint32_t, ANumeroMatiereGEP), \
    (Const, std::string, ACodeMatiereGEP), (Const, std::string, AMatriculeMatiereGEP), (Out, uint32_t, ANumeroCree))
NV_INTERFACE(IServiceRelationMatiereMatiereGEP, IInterface)

}  // namespace nv
