// The links of a forecast service to its subject-in-MEF records; see relations_service_previsionnel.h.
#include "exchange/national/relations_service_previsionnel.h"

#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_relation_classe_prev_mef.h"
#include "model/timetable/table_zyv_service_previsionnel.h"
#include "net/services/appels_services.h"

namespace nv {

// Copies the link numbers into a set; a base without the link table gives the empty set.
EnsembleCardinal
TRelationServicePrevisionnelMatiereMEF::EnsembleRelationsServicePrevisionnelMatiereMEFDeServicePrevNumero(
    uint32_t ANumero) {
  EnsembleCardinal ensemble;
  TBaseXiZYV& base = BaseXiZYVCourante();
  if (!base.FRelationServicePrevisionnelMatiereMEF) return ensemble;
  for (uint32_t n : base.FRelationServicePrevisionnelMatiereMEF->NumerosArticlesDeServicePrevNumero(ANumero))
    ensemble.Add(n);
  return ensemble;
}

EnsembleCardinal TRelationServicePrevisionnelMatiereMEF::EnsembleMEFsDeServicePrevNumeroParAncetre(uint32_t ANumero) {
  EnsembleCardinal ensemble;
  TBaseXiZYV& base = BaseXiZYVCourante();
  if (!base.FServicePrevisionnel || !base.FRelationServicePrevisionnelMatiereMEF || !base.FRelationMatiereMEF)
    return ensemble;
  // The links are read from the root ancestor, so links held by ANumero itself count only when it
  // is its own ancestor.
  const uint32_t ancetre = base.FServicePrevisionnel->NumeroAncetre(ANumero);
  for (uint32_t relation :
       base.FRelationServicePrevisionnelMatiereMEF->NumerosRelationsMatiereMEFDeServicePrevNumero(ancetre))
    if (base.FRelationMatiereMEF->Existe(relation)) ensemble.Add(base.FRelationMatiereMEF->Get(relation).NumeroMEF);
  return ensemble;
}

// Walks a snapshot of the link numbers and positions the three tables before each call, because
// the routine receives nothing but ADonnees and reads the link, its record and the MEF as current
// articles.
bool ParcourirRelationsDuServicePrevisionnel(uint32_t ANumeroServicePrev,
                                             const TRoutineRelationServicePrevisionnel& ATraitement, void* ADonnees) {
  TBaseXiZYV& base = BaseXiZYVCourante();
  if (!base.FRelationServicePrevisionnelMatiereMEF || !base.FRelationMatiereMEF || !base.FMEF) return false;
  auto& liens = *base.FRelationServicePrevisionnelMatiereMEF;
  auto& relations = *base.FRelationMatiereMEF;
  auto& mefs = *base.FMEF;
  // The links taken before the first call: a routine may move the tables or delete the current link.
  const TCardinalDynArray numeros = liens.NumerosArticlesDeServicePrevNumero(ANumeroServicePrev);
  liens.SauverCourant();
  relations.SauverCourant();
  mefs.SauverCourant();
  // Puts the current articles back in the reverse order of their saving. Being a destructor, it
  // also runs when the routine raises or the walk stops early.
  struct TRestaurer {
    TXiRelationServicePrevisionnelMatiereMEF& L;
    TXiRelationMatiereMEF& R;
    TXiMEF& M;
    ~TRestaurer() {
      M.RestaurerCourant();
      R.RestaurerCourant();
      L.RestaurerCourant();
    }
  } restaurer{liens, relations, mefs};
  bool resultat = false;
  for (uint32_t lien : numeros) {
    // A link of the snapshot may have been deleted by an earlier call of the routine; it is then
    // passed over without a call.
    if (!liens.Existe(lien)) continue;
    liens.AccederParNumero(lien);
    const uint32_t relation = liens.Get(lien).NumeroRelationMatiereMEF;
    // The routine is called even when the subject-in-MEF record or its MEF no longer exists; the
    // table concerned then keeps the current article it had.
    if (relations.Existe(relation)) {
      relations.AccederParNumero(relation);
      const uint32_t mef = relations.Get(relation).NumeroMEF;
      if (mefs.Existe(mef)) mefs.AccederParNumero(mef);
    }
    // With three links and the answers false then true, the third is not visited and the walk
    // answers true; three false answers give false.
    resultat = ATraitement(ADonnees);
    if (resultat) break;
  }
  return resultat;
}

bool ParcourirRelationsDuServicePrevisionnelCourant(const TRoutineRelationServicePrevisionnel& ATraitement,
                                                    void* ADonnees) {
  TBaseXiZYV& base = BaseXiZYVCourante();
  // The test of the table comes first, as the current number is read through it; a base without
  // forecast services answers false.
  return base.FServicePrevisionnel &&
         ParcourirRelationsDuServicePrevisionnel(base.FServicePrevisionnel->NumArticleCourant(), ATraitement, ADonnees);
}

}  // namespace nv
