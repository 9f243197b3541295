// Generated part and walks of the journeys between sites.
#include "model/shared/table_drv_trajet_site.h"

#include "model/shared/table_drv_site.h"

namespace nv {

NV_TABLE_DEFINITIONS(TrajetSite)

TCardinalDynArray TXiTrajetSite::NumerosSiteBsDeSiteANumero(uint32_t ANumero) {
  TCardinalDynArray sites;
  TypeTrajetSite masque{};
  masque.NumeroSiteA = ANumero;
  // The index sorts by site A, then site B, so one site's journeys are contiguous and their
  // arrival sites ascend.
  TypeIter<TypeTrajetSite> iter = FIndexParSiteAEtSiteB->InitSearch(masque, 1);
  // Without the test on site A the walk would run on into the next site's journeys: with (2,1),
  // (2,3), (3,1), site 2 gives 1 and 3.
  while (iter.Suivant() && iter.FArticle->FContenu.NumeroSiteA == ANumero)
    sites.push_back(iter.FArticle->FContenu.NumeroSiteB);
  return sites;
}

TCardinalDynArray TXiTrajetSite::NumerosSiteAsDeSiteBNumero(uint32_t ANumero) {
  TCardinalDynArray sites;
  TypeTrajetSite masque{};
  masque.NumeroSiteB = ANumero;
  TypeIter<TypeTrajetSite> iter = FIndexParSiteBEtSiteA->InitSearch(masque, 1);
  // No site comes out twice, since the other index keeps each (A, B) pair unique.
  while (iter.Suivant() && iter.FArticle->FContenu.NumeroSiteB == ANumero)
    sites.push_back(iter.FArticle->FContenu.NumeroSiteA);
  return sites;
}

}  // namespace nv
