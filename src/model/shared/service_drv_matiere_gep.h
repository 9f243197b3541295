// The service of the national (GEP) subjects (`IServiceMatiereGEP`), as far as it is called so far: the
// creation from a model record, asked for by the national subjects' table when the conversion of an
// older marks-product base makes a national subject (nomenclature_matieres_gep.h). The record comes with
// the national subjects' table; the shared-table services complete and implement this interface.
#pragma once

#include <cstdint>

#include "kernel/interfaces_invocables.h"

namespace nv {

struct TypeMatiereGEP;

// CreerSurModele: a national subject from the record (not changed); ANumeroCree: the new article.
#define NV_INTERFACE_IServiceMatiereGEP(E)          \
  E(Guid, "{EF787B64-8454-40C5-B86F-DC3650CFFCBA}") \
  E(Methode, CreerSurModele, void, (Var, TypeMatiereGEP, AMatiereGEP), (Out, uint32_t, ANumeroCree))
NV_INTERFACE(IServiceMatiereGEP, IInterface)

}  // namespace nv
