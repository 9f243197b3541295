// The option of the service methods that apply to an array of articles, named for the shared-table
// service interfaces: the enumeration (what a failing element does) and the array results are defined
// with the timetable's array results (model/timetable/resultat_operation_tableau.h), a layer above; a
// caller that passes one of its values includes that header.
#pragma once

#include <cstdint>

namespace nv {

enum class TypeOptionOperationTableau : uint8_t;

}  // namespace nv
