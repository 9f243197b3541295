// Enumeration declarations that must not compile, one per case (NV_CAS_...), each compiled alone by a
// test of its own (cmake/NvTables.cmake), which passes when the compiler refuses it with the expected
// message; NV_CAS_TEMOIN is the same declaration without the fault, which must compile.
#include <cstdint>

#include "core/type_info.h"

namespace nv {

#if defined(NV_CAS_NOMBRE_HORS_POSITION)
// A stored number that is not the value's position: the names would be shifted against the values.
NV_ENUM(TypeEssaiRefusee, uint8_t, Premiere, Deuxieme = 2, Troisieme)
#elif defined(NV_CAS_VIRGULE_FINALE)
// A trailing comma, which the enumeration takes and the list of names would not.
NV_ENUM(TypeEssaiRefusee, uint8_t, Premiere, Deuxieme = 1, Troisieme, )
#else
NV_ENUM(TypeEssaiRefusee, uint8_t, Premiere, Deuxieme = 1, Troisieme)
#endif

const TTypeInfo* InfoEssaiRefusee() { return InfoType<TypeEssaiRefusee>(); }

}  // namespace nv
