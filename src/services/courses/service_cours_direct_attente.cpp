// The direct course service: the stand-ins of the changes, the splits and the compaction, until they are
// built; see service_cours_direct.h. A list change refuses each course with CODE_REFUS_NON_IMPLEMENTE (the
// caller sees every course refused, nothing written); no free place is found in a father; the others raise
// EOperationNonApplicable with the operation's name.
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

void TServiceCoursDirect::ModifierCoursSurModele(uint32_t, const TypeCours&) {
  NonDisponible("ModifierCoursSurModele");
}

TypeRefusMultiple TServiceCoursDirect::ModifierCoEnseignement(const TCardinalDynArray& AListeCours,
                                                              const TypeDomaineHebdomadaire&, bool) {
  return NonImplemente(AListeCours);
}
TypeRefusMultiple TServiceCoursDirect::ModifierAvecInterClasse(const TCardinalDynArray& AListeCours,
                                                               const TypeDomaineHebdomadaire&, bool) {
  return NonImplemente(AListeCours);
}
TypeRefusMultiple TServiceCoursDirect::ModifierSite(const TCardinalDynArray& AListeCours,
                                                    const TypeDomaineHebdomadaire&, uint32_t) {
  return NonImplemente(AListeCours);
}
TypeRefusMultiple TServiceCoursDirect::ModifierPonderation(const TCardinalDynArray& AListeCours,
                                                           const TypeDomaineHebdomadaire&, uint32_t) {
  return NonImplemente(AListeCours);
}
TypeRefusMultiple TServiceCoursDirect::ModifierAlternance(const TCardinalDynArray& AListeCours,
                                                          const TypeDomaineHebdomadaire&, uint32_t) {
  return NonImplemente(AListeCours);
}
TypeRefusMultiple TServiceCoursDirect::ModifierModalite(const TCardinalDynArray& AListeCours,
                                                        const TypeDomaineHebdomadaire&, uint32_t) {
  return NonImplemente(AListeCours);
}
TypeRefusMultiple TServiceCoursDirect::ModifierLibelle(const TCardinalDynArray& AListeCours,
                                                       const TypeDomaineHebdomadaire&, uint32_t) {
  return NonImplemente(AListeCours);
}
TypeRefusMultiple TServiceCoursDirect::ModifierStatutExportationSTS(const TCardinalDynArray& AListeCours,
                                                                    TypeStatutExportationSTSWEB,
                                                                    const TypeDomaineHebdomadaire&) {
  return NonImplemente(AListeCours);
}
TypeRefusMultiple TServiceCoursDirect::ModifierChoixSemaine(const TCardinalDynArray& AListeCours, TypeChoixSemaine,
                                                            const TypeDomaineHebdomadaire&) {
  return NonImplemente(AListeCours);
}
TypeRefusMultiple TServiceCoursDirect::ModifierModeRepartitionReel(const TCardinalDynArray& AListeCours,
                                                                   TypeModeRepartition) {
  return NonImplemente(AListeCours);
}
TypeRefusMultiple TServiceCoursDirect::ModifierStatutExportationTamBrix(const TCardinalDynArray& AListeCours,
                                                                        TypeStatusExportationTamBrix) {
  return NonImplemente(AListeCours);
}
TypeRefusMultiple TServiceCoursDirect::ModifierImpressionMonoBloc(const TCardinalDynArray& AListeCours,
                                                                  TypeImpsMonoBloc) {
  return NonImplemente(AListeCours);
}
TypeRefusMultiple TServiceCoursDirect::ModifierImpressionSeancesProfs(const TCardinalDynArray& AListeCours,
                                                                      TypeImpSeancesProfs) {
  return NonImplemente(AListeCours);
}
TypeRefusMultiple TServiceCoursDirect::ModifierCalendrier(const TCardinalDynArray& AListeCours, uint32_t) {
  return NonImplemente(AListeCours);
}
TypeRefusMultiple TServiceCoursDirect::ModifierMatiere(const TCardinalDynArray& AListeCours, uint32_t,
                                                       TypeModaliteDElection) {
  return NonImplemente(AListeCours);
}
TypeRefusMultiple TServiceCoursDirect::ModifierVerrou(const TCardinalDynArray& AListeCours, TypeVerrou) {
  return NonImplemente(AListeCours);
}
TypeRefusMultiple TServiceCoursDirect::ModifierVerrouSurDomaine(const TCardinalDynArray& AListeCours,
                                                                const TypeDomaineHebdomadaire&, TypeVerrou) {
  return NonImplemente(AListeCours);
}
TypeRefusMultiple TServiceCoursDirect::SetVerrouJaune(const TCardinalDynArray& AListeCours, bool) {
  return NonImplemente(AListeCours);
}
TypeRefusMultiple TServiceCoursDirect::ModifierRaisonEchec(const TCardinalDynArray& AListeCours, TypeRaisonEchec) {
  return NonImplemente(AListeCours);
}
TypeRefusMultiple TServiceCoursDirect::ModifierFractionnabilite(const TCardinalDynArray& AListeCours, bool) {
  return NonImplemente(AListeCours);
}
TypeRefusMultiple TServiceCoursDirect::CoursPeresEnSimples(const TCardinalDynArray& AListeCours, bool) {
  return NonImplemente(AListeCours);
}

TypeRefusMultiple TServiceCoursDirect::AncrerSeancesPere(uint32_t ACours, bool) { return NonImplemente({ACours}); }

void TServiceCoursDirect::MajDomainesTousCoursSurModificationPeriode(uint32_t, const TypeDomaineHebdomadaire&,
                                                                     const TypeDomaineHebdomadaire&,
                                                                     const TypeDomaineHebdomadaire&,
                                                                     const TypeDomaineHebdomadaire&) {
  NonDisponible("MajDomainesTousCoursSurModificationPeriode");
}

TypeRefusMultiple TServiceCoursDirect::RemplacerCalendrier(uint32_t, uint32_t) { NonDisponible("RemplacerCalendrier"); }

TypeRefusMultiple TServiceCoursDirect::CoursFilsEnSimples(const TCardinalDynArray& AListeCoursPeres,
                                                          TCardinalDynArray& ACoursSimplesFinaux) {
  ACoursSimplesFinaux.clear();
  return NonImplemente(AListeCoursPeres);
}

TCardinalDynArray TServiceCoursDirect::DupliquerPermuter(uint32_t, const TypeDomaineHebdomadaire&) {
  NonDisponible("DupliquerPermuter");
}

void TServiceCoursDirect::FractionnerCoursDuTableau(const TCardinalDynArray&, uint32_t) {
  NonDisponible("FractionnerCoursDuTableau");
}

bool TServiceCoursDirect::PlaceLibreDansPere(uint32_t, uint32_t&, uint32_t&, TypeGenrePeriode&) { return false; }

}  // namespace nv
