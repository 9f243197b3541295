// The course-resource service: the stand-in of the replacement of resources in a list of courses, until it
// is built; see service_ressource_cours_direct.h. It raises EOperationNonApplicable with the operation's
// name.
#include "core/formatter.h"
#include "net/services/exceptions_services.h"
#include "services/courses/service_ressource_cours_direct.h"

namespace nv {

TypeRefusMultiple TServiceRessourceCoursDirect::RemplacerRessources(const TCardinalDynArray&, TypeGenreRessource,
                                                                    const TCardinalDynArray&, const TCardinalDynArray&,
                                                                    const TypeDomaine&, TypeOptionsModifRessource) {
  throw EOperationNonApplicable(FormaterMessage(MsgOperationCoursNonDisponible, {"ModifierRessources"}));
}

}  // namespace nv
