/*
 * Maintains three link tables around the forecast services. The tree links need the most care,
 * because the father's number and the father flag are also held in the services themselves: both
 * creations go through `CreerLien`, which writes the link and then updates the father and the son,
 * and the deletion resets the son before destroying the link. The other two tables use the
 * standard helpers, with a reference check ahead of each change of a link's end.
 */
#include "services/timetable/services_relations_previsionnel.h"

#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_service_previsionnel.h"
#include "net/services/interfaces_declarees.h"

namespace nv {

NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceRelationServicesPrevisionnels)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceRelationServicePrevisionnelMatiereMEF)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceRelationStructureServiceClassePrev)

namespace {}  // namespace

// --- the service tree ------------------------------------------------------------------------------------

uint32_t TServiceRelationServicesPrevisionnels::CreerLien(TypeRelationServicesPrevisionnels& ALien) {
  // Declared outside the lambda so that the number is still there to return after the transaction.
  uint32_t numero = 0;
  EnTransaction(*this, [&] {
    // The link comes first, so a creation refused by an exception reaches neither service.
    numero = CreerSurModeleStandard(ALien);
    TXiServicePrevisionnel& services = *FBaseXiZYV->FServicePrevisionnel;
    // The services are changed through their own service, not written in the table here, so that
    // its handling of fathers applies.
    IPtr<IServiceServicePrevisionnel> service = ServiceDeListe<IServiceServicePrevisionnel>(ListeProxies());
    // The father stays under its own father; one that names none becomes its own.
    const uint32_t pere = ALien.NumeroServicePere;
    // If father 10 names 4, it stays under 4; if it names 0, it is given 10, its own number. A top
    // father thus points to itself.
    const uint32_t grandPere = services.Get(pere).NumeroServicePere;
    service->ModifierPere(pere, true, grandPere != 0 ? grandPere : pere);
    const uint32_t fils = ALien.NumeroServiceFils;
    // The flag is read back and passed unchanged, so a son that is itself a father remains one
    // when it is put under `pere`.
    service->ModifierPere(fils, services.Get(fils).EstPere, pere);
  });
  return numero;
}

void TServiceRelationServicesPrevisionnels::CreerSurModele(
    TypeRelationServicesPrevisionnels& ARelationServicesPrevisionnels, uint32_t& ANumeroCree) {
  ANumeroCree = CreerLien(ARelationServicesPrevisionnels);
}

void TServiceRelationServicesPrevisionnels::Creer(uint32_t ANumeroServicePere, uint32_t ANumeroServiceFils,
                                                  uint32_t& ANumeroCree) {
  // A whole record is built here, not by `CreerStandard`, because `CreerLien` must set the father
  // and son in the same transaction as the link. It is initialised before its two numbers are
  // filled in.
  TypeRelationServicesPrevisionnels lien;
  Table()->InitialiserArticle_(&lien);
  lien.NumeroServicePere = ANumeroServicePere;
  lien.NumeroServiceFils = ANumeroServiceFils;
  ANumeroCree = CreerLien(lien);
}

void TServiceRelationServicesPrevisionnels::Supprimer(uint32_t ANumeroRelationServicesPrevisionnels) {
  TXiClientServeur<TypeRelationServicesPrevisionnels>* table = Table();
  // Refuses an unknown number before `Get` reads the link.
  TXi::VerifierReference(table, ANumeroRelationServicesPrevisionnels, false);
  // Copied, not referenced, so the son's number stays available whatever happens to the table's
  // record.
  const TypeRelationServicesPrevisionnels lien = table->Get(ANumeroRelationServicesPrevisionnels);
  // Deleting the link from father 10 to son 20 gives service 20 the father 20 and the father flag.
  // No call is made here for service 10, whose own father and flag are not passed again.
  EnTransaction(*this, [&] {
    // The former son becomes a top father of its own.
    ServiceDeListe<IServiceServicePrevisionnel>(ListeProxies())
        ->ModifierPere(lien.NumeroServiceFils, true, lien.NumeroServiceFils);
    table->DetruireCS(ANumeroRelationServicesPrevisionnels);
  });
}

// --- a service's subject-MEF relations ------------------------------------------------------------------

void TServiceRelationServicePrevisionnelMatiereMEF::CreerSurModele(
    TypeRelationServicePrevisionnelMatiereMEF& ARelationServicePrevisionnelMatiereMEF, uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(ARelationServicePrevisionnelMatiereMEF);
}

void TServiceRelationServicePrevisionnelMatiereMEF::Creer(uint32_t ANumeroServicePrev,
                                                          uint32_t ANumeroRelationMatiereMef, uint32_t& ANumeroCree) {
  // The second number is that of a subject-MEF relation, not of a subject or a MEF.
  ANumeroCree = CreerStandard([&](TypeRelationServicePrevisionnelMatiereMEF& l) {
    l.NumeroServicePrev = ANumeroServicePrev;
    l.NumeroRelationMatiereMEF = ANumeroRelationMatiereMef;
  });
}

void TServiceRelationServicePrevisionnelMatiereMEF::Supprimer(uint32_t ANumeroRelationServicePrevisionnelMatiereMEF) {
  SupprimerStandard(ANumeroRelationServicePrevisionnelMatiereMEF);
}

void TServiceRelationServicePrevisionnelMatiereMEF::ModifierServicePrev(
    uint32_t ANumeroRelationServicePrevisionnelMatiereMEF, uint32_t ANumeroService) {
  // Checks the new service before the link is touched. No verification mode is passed to
  // `ModifierStandard`, so its default applies as well.
  TXi::VerifierReference(FBaseXiZYV->FServicePrevisionnel, ANumeroService, false);
  ModifierStandard(ANumeroRelationServicePrevisionnelMatiereMEF,
                   [&](TypeRelationServicePrevisionnelMatiereMEF& l) { l.NumeroServicePrev = ANumeroService; });
}

void TServiceRelationServicePrevisionnelMatiereMEF::ModifierRelationMatiereMEF(
    uint32_t ANumeroRelationServicePrevisionnelMatiereMEF, uint32_t ANumeroRelationMatiereMef) {
  // Same order as in `ModifierServicePrev`, but against the table of subject-MEF relations.
  TXi::VerifierReference(FBaseXiZYV->FRelationMatiereMEF, ANumeroRelationMatiereMef, false);
  ModifierStandard(ANumeroRelationServicePrevisionnelMatiereMEF, [&](TypeRelationServicePrevisionnelMatiereMEF& l) {
    l.NumeroRelationMatiereMEF = ANumeroRelationMatiereMef;
  });
}

// --- a service's class structures -----------------------------------------------------------------------

void TServiceRelationStructureServiceClassePrev::CreerSurModele(
    TypeRelationStructureServiceClassePrev& ARelationStructureServiceClassePrev, uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(ARelationStructureServiceClassePrev);
}

void TServiceRelationStructureServiceClassePrev::Creer(uint32_t ANumeroStructure, uint32_t ANumeroService,
                                                       uint32_t& ANumeroCree) {
  // The structure comes first, then the service; both are `uint32_t`, so swapped arguments would
  // still compile.
  ANumeroCree = CreerStandard([&](TypeRelationStructureServiceClassePrev& l) {
    l.NumeroStructure = ANumeroStructure;
    l.NumeroService = ANumeroService;
  });
}

void TServiceRelationStructureServiceClassePrev::Supprimer(uint32_t ANumeroRelationStructureServiceClassePrev) {
  SupprimerStandard(ANumeroRelationStructureServiceClassePrev);
}

}  // namespace nv
