// Table unit of the journeys between the sites of the establishment (`TXiTrajetSite`): one article is one
// directed journey, from site A to site B, with its travel time. The journey from B to A is another
// article; a pair (A, B) has one journey at most (index 2). Both sites are required references.
//
// The placement engine reads the journey between the sites of two courses; the lists give the journeys
// leaving or reaching a site, and the sites on their other end, in the order of that other site's number.
// Threads: the tables' (main thread only).
#pragma once

#include <cstdint>

#include "core/duree.h"
#include "model/shared/table_declaration.h"

namespace nv {

#define NV_TABLE_TrajetSite(E)                                                \
  E(Champ, uint32_t, Ident)                                                   \
  E(Champ, uint32_t, NumeroSiteA)                                             \
  E(Champ, uint32_t, NumeroSiteB)                                             \
  E(Champ, TypeDuree, DureeTrajet)                                            \
  E(Table, Site)                                                              \
  E(Index, SiteAEtSiteB, Unique, "NumeroSiteA", "NumeroSiteB")                \
  E(Index, SiteBEtSiteA, NonUnique, "NumeroSiteB", "NumeroSiteA")             \
  E(Reference, "NumeroSiteA", Site, NullInterdit)                             \
  E(Reference, "NumeroSiteB", Site, NullInterdit)                             \
  E(Cle, NumeroArticleDeSiteAEtSiteB, SiteAEtSiteB, NumeroSiteA, NumeroSiteB) \
  E(Liste, NumerosArticlesDeSiteANumero, NumeroSiteA)                         \
  E(Liste, NumerosArticlesDeSiteBNumero, NumeroSiteB)

NV_TABLE(TrajetSite)

class TXiTrajetSite : public TXiTrajetSite_Base {
  NV_CLASSE(TXiTrajetSite, TXiTrajetSite_Base)
 public:
  using TXiTrajetSite_Base::TXiTrajetSite_Base;

  // The arrival sites of the journeys leaving site ANumero, by ascending site number.
  TCardinalDynArray NumerosSiteBsDeSiteANumero(uint32_t ANumero);
  // The departure sites of the journeys reaching site ANumero, by ascending site number.
  TCardinalDynArray NumerosSiteAsDeSiteBNumero(uint32_t ANumero);
};

}  // namespace nv
