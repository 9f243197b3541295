// Generated parts and rules of the forecast classes' MEFs and of the services' subject-MEF relations.
#include "model/timetable/table_zyv_relation_classe_prev_mef.h"

#include <algorithm>

#include "model/shared/table_drv_niveau.h"
#include "model/timetable/parcours_liens.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_service_previsionnel.h"

namespace nv {

// Links forecast classes to their MEFs, with a headcount for each link, and forecast services to
// the subject-MEF relations they fulfil. The service side compares a service with a relation field
// by field, through two small helpers shared by several tests of different strictness. The last
// method combines those tests with the existing links to choose the service of a class that suits
// a relation. These methods only read the tables.
NV_TABLE_DEFINITIONS(RelationClassePrevMef)
NV_TABLE_DEFINITIONS(RelationServicePrevisionnelMatiereMEF)

// --- Class-MEF links ---

TCardinalDynArray TXiRelationClassePrevMef::NumerosMEFDeClassePrevNumero(uint32_t ANumero) {
  return ChampsDesLiensDe(*FIndexParClassePrevEtMEF, ANumero, &TypeRelationClassePrevMef::NumeroClassePrev,
                          &TypeRelationClassePrevMef::NumeroMef);
}

TCardinalDynArray TXiRelationClassePrevMef::NumerosClassesPrevDeMEFNumero(uint32_t ANumero) {
  return ChampsDesLiensDe(*FIndexParMEFEtClassePrev, ANumero, &TypeRelationClassePrevMef::NumeroMef,
                          &TypeRelationClassePrevMef::NumeroClassePrev);
}

// A result of 0 can mean that the link is absent or that its headcount is 0.
uint32_t TXiRelationClassePrevMef::EffectifDeLaClassePrevNumeroDansLeMefNumero(uint32_t ANumeroClassePrev,
                                                                               uint32_t ANumeroMef) {
  const TArticleXi<TypeRelationClassePrevMef>* lien =
      GetArticle(NumeroArticleParClassePrevEtMEF(ANumeroClassePrev, ANumeroMef));
  return lien ? lien->FContenu.Effectif : 0;
}

// Adds up the headcounts of the class's links: 20 in one MEF and 8 in another give 28, and a class
// without MEFs gives 0.
uint32_t TXiRelationClassePrevMef::EffectifDeLaClassePrevNumero(uint32_t ANumeroClassePrev) {
  uint32_t effectif = 0;
  for (uint32_t mef : NumerosMEFDeClassePrevNumero(ANumeroClassePrev))
    effectif += EffectifDeLaClassePrevNumeroDansLeMefNumero(ANumeroClassePrev, mef);
  return effectif;
}

// --- Service-relation links ---

namespace {

using TLienRelationClassePrevMef = TypeRelationServicePrevisionnelMatiereMEF;

// The service is held against the relation's Etablissement durations, and all three must be equal.
bool MemesDurees(const TypeServicePrevisionnel& AService, const TypeRelationMatiereMEF& ARelation) {
  return AService.DureeClasse == ARelation.DureeClasseEtablissement &&
         AService.DureeReduite == ARelation.DureeReduiteEtablissement &&
         AService.DureeDedoublee == ARelation.DureeDedoubleeEtablissement;
}

// The election modality is left out here; ServicePrevCompatibleAvecRelationMatiereMEF compares it
// separately.
bool MemesMatiereDisciplineEtPonderation(const TypeServicePrevisionnel& AService,
                                         const TypeRelationMatiereMEF& ARelation) {
  return AService.NumeroMatiere == ARelation.NumeroMatiere && AService.NumeroDiscipline == ARelation.NumeroDiscipline &&
         AService.NumeroPonderation == ARelation.NumeroPonderation;
}

}  // namespace

TCardinalDynArray TXiRelationServicePrevisionnelMatiereMEF::NumerosRelationsMatiereMEFDeServicePrevNumero(
    uint32_t ANumero) {
  return ChampsDesLiensDe(*FIndexParServiceEtRelation, ANumero, &TLienRelationClassePrevMef::NumeroServicePrev,
                          &TLienRelationClassePrevMef::NumeroRelationMatiereMEF);
}

TCardinalDynArray TXiRelationServicePrevisionnelMatiereMEF::NumerosServicePrevsDeRelationMatiereMEFNumero(
    uint32_t ANumero) {
  return ChampsDesLiensDe(*FIndexParRelationEtService, ANumero, &TLienRelationClassePrevMef::NumeroRelationMatiereMEF,
                          &TLienRelationClassePrevMef::NumeroServicePrev);
}

// Gives one entry per relation, in relation order, so a MEF can repeat: two relations of MEF 2
// give 2 twice.
TCardinalDynArray TXiRelationServicePrevisionnelMatiereMEF::NumerosMEFDeServicePrevNumero(uint32_t ANumero) {
  TCardinalDynArray mefs;
  for (uint32_t relation : NumerosRelationsMatiereMEFDeServicePrevNumero(ANumero))
    mefs.push_back(FTableRelationMatiereMEF->Get(relation).NumeroMEF);
  return mefs;
}

// Looks at the durations alone, so True says nothing about subject, discipline or weighting. A
// missing relation or service gives False.
bool TXiRelationServicePrevisionnelMatiereMEF::DureesServiceConformesAuMEF(uint32_t ANumeroRelationMatiereMEF,
                                                                           uint32_t ANumeroService) {
  const TArticleXi<TypeRelationMatiereMEF>* relation = FTableRelationMatiereMEF->GetArticle(ANumeroRelationMatiereMEF);
  const TArticleXi<TypeServicePrevisionnel>* service = FTableServicePrevisionnel->GetArticle(ANumeroService);
  return relation && service && MemesDurees(service->FContenu, relation->FContenu);
}

// Relies on the service's own EstPere and EstRegroupement flags and ignores the election modality,
// unlike ServicePrevCompatibleAvecRelationMatiereMEF.
bool TXiRelationServicePrevisionnelMatiereMEF::LeServiceEstConformeALaRelationMatiereMefNumero(
    uint32_t ANumeroService, uint32_t ANumeroRelationMatiereMEF) {
  const TArticleXi<TypeRelationMatiereMEF>* relation = FTableRelationMatiereMEF->GetArticle(ANumeroRelationMatiereMEF);
  const TArticleXi<TypeServicePrevisionnel>* service = FTableServicePrevisionnel->GetArticle(ANumeroService);
  if (!relation || !service) return false;
  const TypeServicePrevisionnel& s = service->FContenu;
  return s.EstPere && !s.EstRegroupement && MemesMatiereDisciplineEtPonderation(s, relation->FContenu) &&
         MemesDurees(s, relation->FContenu);
}

// Starts from the services already linked to the relation and drops those that no longer match, so
// a matching service without a link is not listed. The test is
// LeServiceEstConformeALaRelationMatiereMefNumero, without the election modality.
TCardinalDynArray TXiRelationServicePrevisionnelMatiereMEF::NumerosServicesPrevCompatiblesAvecRelationMatiereMEFNumero(
    uint32_t ANumeroRelationMatiereMEF) {
  TCardinalDynArray services = NumerosServicePrevsDeRelationMatiereMEFNumero(ANumeroRelationMatiereMEF);
  std::erase_if(services, [&](uint32_t service) {
    return !LeServiceEstConformeALaRelationMatiereMefNumero(service, ANumeroRelationMatiereMEF);
  });
  return services;
}

bool TXiRelationServicePrevisionnelMatiereMEF::LaRelationDoitExisterPourLeServicePrevNumero(
    uint32_t ANumeroServicePrev) {
  return FTableServicePrevisionnel->CEstUnAncetre(ANumeroServicePrev);
}

// Asks the service table whether the service is an ancestor instead of reading its flags, and also
// requires the same election modality.
bool TXiRelationServicePrevisionnelMatiereMEF::ServicePrevCompatibleAvecRelationMatiereMEF(
    uint32_t ANumeroService, uint32_t ANumeroRelationMatiereMEF) {
  const TArticleXi<TypeRelationMatiereMEF>* relation = FTableRelationMatiereMEF->GetArticle(ANumeroRelationMatiereMEF);
  const TArticleXi<TypeServicePrevisionnel>* service = FTableServicePrevisionnel->GetArticle(ANumeroService);
  if (!relation || !service) return false;
  const TypeServicePrevisionnel& s = service->FContenu;
  return LaRelationDoitExisterPourLeServicePrevNumero(ANumeroService) &&
         MemesMatiereDisciplineEtPonderation(s, relation->FContenu) &&
         s.ModaliteDElection == relation->FContenu.ModaliteDElection && MemesDurees(s, relation->FContenu);
}

// Prefers a compatible service already linked to this relation, then one with no relation of the
// same MEF, and gives 0 when neither exists. For a relation of MEF 2 that no compatible service
// has yet, service 8 holding another relation of MEF 2 is passed over, and service 9 holding only
// MEF 5 is returned.
uint32_t TXiRelationServicePrevisionnelMatiereMEF::
    NumeroServicePrevPereOuDeMEFDifferentDeClassePrevCompatibleAvecRelationMatiereMEF(
        uint32_t ANumeroClassePrev, uint32_t ANumeroRelationMatiereMEF) {
  EnsembleCardinal compatibles;
  for (uint32_t service : FTableServicePrevisionnel->NumerosArticlesDeClassePrevNumero(ANumeroClassePrev))
    if (ServicePrevCompatibleAvecRelationMatiereMEF(service, ANumeroRelationMatiereMEF)) compatibles.Add(service);
  // Also covers a missing relation, since no service passes the test against it; the Get below
  // depends on this return.
  if (compatibles.Count() == 0) return 0;
  // This pass must finish before the MEF test, which would reject the linked service because it
  // already has the relation's MEF.
  for (uint32_t service : compatibles)
    if (Existe(NumeroArticleParServiceEtRelation(service, ANumeroRelationMatiereMEF))) return service;
  // Compatible services exist, so the relation does.
  const uint32_t mef = FTableRelationMatiereMEF->Get(ANumeroRelationMatiereMEF).NumeroMEF;
  for (uint32_t service : compatibles) {
    const TCardinalDynArray mefs = NumerosMEFDeServicePrevNumero(service);
    // A service without relations has an empty list and so qualifies.
    if (std::find(mefs.begin(), mefs.end(), mef) == mefs.end()) return service;
  }
  return 0;
}

}  // namespace nv
