// The results of the shared-table services: their declaration at start-up.
#include "services/shared/resultats_services.h"

#include "services/timetable/service_conseil_de_classe.h"
#include "services/timetable/service_relation_matiere_eleve.h"

namespace nv {

namespace {

template <class C>
TResultatServiceDeclare Entree() {
  return {&C::ClasseStatique(), &C::DeclarerMetaInfoClasse};
}

}  // namespace

const std::array<TResultatServiceDeclare, 11>& ClassesResultatsServices() {
  static const std::array<TResultatServiceDeclare, 11> classes = {
      Entree<TResultatBaseSuppressionTableauPartielle>(),
      Entree<TResultatBaseModificationTableauPartielle>(),
      Entree<TResultatBaseCreationTableauPartielle>(),
      Entree<TResultatBaseDroitsInsuffisants>(),
      Entree<TResultatBaseSuppressionElementImpossible>(),
      Entree<TResultatBaseModificationElementImpossible>(),
      Entree<TResultatBaseModificationElementParDefautImpossible>(),
      Entree<TResultatBaseAnnulationTraitementAvecErreur>(),
      Entree<TResultatBaseAnnulationTraitementSansErreur>(),
      Entree<TResultatBaseCreationTableauPartielleAPartirEleve>(),
      Entree<TResultatBaseCreationConseilsTableauPartielle>(),
  };
  return classes;
}

void DeclarerResultatsServices() {
  for (const TResultatServiceDeclare& entree : ClassesResultatsServices()) entree.Declarer();
}

NV_SERIALISABLE(TResultatBaseContexteIncorrect)

namespace {
[[maybe_unused]] const bool GResultatsServicesDeclares = (DeclarerResultatsServices(), true);
}  // namespace

}  // namespace nv
