// The direct course service: the split of a course along whole calendar periods; see service_cours_direct.h.
#include "core/garde_echec.h"
#include "engine/domain/codes_refus.h"
#include "engine/placement/fractionnement_cours.h"
#include "model/params/requetes_domaines.h"
#include "model/timetable/table_zyv_cours.h"
#include "net/services/exceptions_services.h"
#include "services/courses/service_cours_direct.h"

namespace nv {

TypeRefus TServiceCoursDirect::Fractionner(uint32_t ACours, const TypeDomaineHebdomadaire& ADomaine,
                                           uint32_t& ANumeroCree) {
  ANumeroCree = 0;
  TypeCours cours{};
  if (!EssayerLireCours(ACours, cours)) return TypeRefus{TypeCodeRefus::CODE_REFUS_COURS_INEXISTANT};
  TBaseXiZYV& b = *FBaseXiZYV;
  const TypeDomaine domaine = SemainesValides(ADomaine);
  // A period the weeks meet without holding it whole would be cut in the middle.
  if (b.FRequetesDomaines &&
      !(b.FRequetesDomaines->DomaineDesPeriodesCalendrierConcerneesParLeDomaine(domaine, cours.NumeroCalendrier) -
        domaine)
           .EstVide())
    throw EArgumentInvalide(MsgFractionnementIncomplet);
  TypeRefus refus;
  IPtr<ITransactionBase> transaction = CreerTransaction(false);
  {
    auto annulation = EnCasDEchec([&] { transaction->Rollback(); });
    uint32_t copie = 0;
    FractionnerCoursSurDomaine(b, ACours, domaine, copie, refus);
    if (!refus.EstVide()) {
      transaction->Rollback();
      return refus;
    }
    transaction->Commit();
    ANumeroCree = copie;
  }
  return refus;
}

}  // namespace nv
