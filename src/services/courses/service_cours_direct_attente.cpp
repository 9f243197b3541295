// The direct course service: the stand-in of the move of a period boundary, until it is built; see
// service_cours_direct.h. It raises EOperationNonApplicable with the operation's name.
#include "core/formatter.h"
#include "engine/domain/codes_refus.h"
#include "net/services/exceptions_services.h"
#include "services/courses/service_cours_direct.h"

namespace nv {

namespace {

TypeRefusMultiple NonImplemente(const TCardinalDynArray& ACours) {
  TypeRefusMultiple refus;
  for (size_t k = 0; k < ACours.size(); ++k) AjouterCodeRefus(refus, TypeCodeRefus::CODE_REFUS_NON_IMPLEMENTE);
  return refus;
}

[[noreturn]] void NonDisponible(const char* AOperation) {
  throw EOperationNonApplicable(FormaterMessage(MsgOperationCoursNonDisponible, {AOperation}));
}

}  // namespace

void TServiceCoursDirect::MajDomainesTousCoursSurModificationPeriode(uint32_t, const TypeDomaineHebdomadaire&,
                                                                     const TypeDomaineHebdomadaire&,
                                                                     const TypeDomaineHebdomadaire&,
                                                                     const TypeDomaineHebdomadaire&) {
  NonDisponible("MajDomainesTousCoursSurModificationPeriode");
}

}  // namespace nv
