// The course-resource service: the stand-ins of the replacement of resources in a list of courses and of the
// room substitution applier, until they are built; see service_ressource_cours_direct.h. They raise
// EOperationNonApplicable with the operation's name.
#include "core/formatter.h"
#include "net/services/exceptions_services.h"
#include "services/courses/service_ressource_cours_direct.h"

namespace nv {

TypeRefusMultiple TServiceRessourceCoursDirect::RemplacerRessources(const TCardinalDynArray&, TypeGenreRessource,
                                                                    const TCardinalDynArray&, const TCardinalDynArray&,
                                                                    const TypeDomaine&, TypeOptionsModifRessource) {
  throw EOperationNonApplicable(FormaterMessage(MsgOperationCoursNonDisponible, {"ModifierRessources"}));
}

bool TServiceRessourceCoursDirect::AppliquerSubstitution(TSubstitutionRessources&) {
  throw EOperationNonApplicable(FormaterMessage(MsgOperationCoursNonDisponible, {"AppliquerSubstitutionRessources"}));
}

}  // namespace nv
