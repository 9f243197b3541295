// The direct course service: the stand-ins of the restructurings and of the move of a period boundary, until
// they are built; see service_cours_direct.h. Turning fathers or children into simple courses refuses each course with
// CODE_REFUS_NON_IMPLEMENTE (the caller sees every course refused, nothing written); no free place is found
// in a father; the others raise EOperationNonApplicable with the operation's name.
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

TypeRefusMultiple TServiceCoursDirect::CoursFilsEnSimples(const TCardinalDynArray& AListeCoursPeres,
                                                          TCardinalDynArray& ACoursSimplesFinaux) {
  ACoursSimplesFinaux.clear();
  return NonImplemente(AListeCoursPeres);
}

TypeRefusMultiple TServiceCoursDirect::CoursPeresEnSimples(const TCardinalDynArray& AListeCours, bool) {
  return NonImplemente(AListeCours);
}

TCardinalDynArray TServiceCoursDirect::DupliquerPermuter(uint32_t, const TypeDomaineHebdomadaire&) {
  NonDisponible("DupliquerPermuter");
}

void TServiceCoursDirect::FractionnerCoursDuTableau(const TCardinalDynArray&, uint32_t) {
  NonDisponible("FractionnerCoursDuTableau");
}

bool TServiceCoursDirect::PlaceLibreDansPere(uint32_t, uint32_t&, uint32_t&, TypeGenrePeriode&) { return false; }

}  // namespace nv
