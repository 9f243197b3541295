/*
 * Serves the planned class structures by writing their shared table and, where forecast services
 * or links are involved, by reaching the product's base too. Creation and single-field changes go
 * through the standard bodies of TServiceTable, while deletion and the two bulk methods open
 * transactions themselves. The bulk methods are built on Creer and Supprimer, so the rules of
 * those two hold there as well, and links are created and deleted through the links' own service.
 */
#include "services/shared/service_structure_classe_prev.h"

#include <string_view>
#include <vector>

#include "model/shared/table_drv_division_gep.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_service_previsionnel.h"
#include "model/timetable/table_zyv_structure_prv.h"
#include "net/services/interfaces_declarees.h"

namespace nv {

NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceStructureClassePrev)

namespace {

using GStructureClassePrev = TypeGenreDureePrev;

}  // namespace

void TServiceStructureClassePrev::DefinirProxies() {
  IPtr<TProxyAutoServiceInvocable> proxy = ProxyAuto<IServiceStructureClassePrev>();
  // The inherited DefinirProxies keeps the default Refusees, under which a row naming a table the
  // base lacks raises during registration. NonTraduites lets this service register over such a
  // base.
  DeclarerNumerosDesRangees(proxy.get(), InterfaceDeclaree<IServiceStructureClassePrev>(), *FBaseXiDRV,
                            TypeTablesAbsentes::NonTraduites);
  AjouterProxy(IServiceStructureClassePrev::IID, proxy, Visibilite);
}

void TServiceStructureClassePrev::CreerSurModele(TypeStructureClassePrev& AStructureClassePrev, uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(AStructureClassePrev);
}

void TServiceStructureClassePrev::Creer(uint32_t ANumeroDiscipline, TypeGenreDureePrev AGenreDuree,
                                        uint32_t ANombreStructures, uint32_t& ANumeroCree) {
  // The table initialises the record before this runs, so Effectif keeps its initial value, and
  // references are checked afterwards. Asking for 5 structures stores 5 for gdpClasse but 2 for
  // gdpDedoublee.
  ANumeroCree = CreerStandard([&](TypeStructureClassePrev& s) {
    s.NumeroDiscipline = ANumeroDiscipline;
    s.GenreDuree = AGenreDuree;
    // A split class is always two structures.
    s.NombreStructures = AGenreDuree == GStructureClassePrev::gdpDedoublee ? 2 : ANombreStructures;
  });
}

void TServiceStructureClassePrev::Supprimer(uint32_t ANumeroStructureClassePrev) {
  TXiClientServeur<TypeStructureClassePrev>* table = Table();
  TXi::VerifierReference(table, ANumeroStructureClassePrev, false);
  EnTransaction(*this, [&] {
    const TCardinalDynArray liens =
        BaseXiZYV()->FRelationStructureServiceClassePrev->NumerosArticlesDeStructureNumero(ANumeroStructureClassePrev);
    // Links go before the structure they name. A link that cannot be deleted raises, so the
    // structure is not reached and the transaction is rolled back.
    if (!liens.empty()) SupprimerParService<IServiceRelationStructureServiceClassePrev>(ListeProxies(), liens);
    table->DetruireCS(ANumeroStructureClassePrev);
  });
}

void TServiceStructureClassePrev::ModifierDiscipline(uint32_t ANumeroStructureClassePrev, uint32_t ANumeroDiscipline) {
  ModifierStandard(ANumeroStructureClassePrev,
                   [&](TypeStructureClassePrev& s) { s.NumeroDiscipline = ANumeroDiscipline; });
}

void TServiceStructureClassePrev::ModifierEffectif(uint32_t ANumeroStructureClassePrev, int32_t AEffectif) {
  ModifierStandard(ANumeroStructureClassePrev, [&](TypeStructureClassePrev& s) { s.Effectif = AEffectif; });
}

void TServiceStructureClassePrev::ModifierNombreStructures(uint32_t ANumeroStructureClassePrev,
                                                           uint32_t ANombreStructures) {
  ModifierStandard(ANumeroStructureClassePrev,
                   [&](TypeStructureClassePrev& s) { s.NombreStructures = ANombreStructures; });
}

void TServiceStructureClassePrev::CreerDeServicePrevPourGenresDuree(uint32_t ANumeroServicePrev,
                                                                    TypeGenresDureePrev AGenresDureePrev) {
  TXiServicePrevisionnel& services = *BaseXiZYV()->FServicePrevisionnel;
  TXi::VerifierReference(&services, ANumeroServicePrev, true);
  EnTransaction(*this, [&] {
    const TypeServicePrevisionnel service = services.Get(ANumeroServicePrev);
    IPtr<IServiceRelationStructureServiceClassePrev> liens =
        ServiceDeListe<IServiceRelationStructureServiceClassePrev>(ListeProxies());
    for (GStructureClassePrev genre :
         {GStructureClassePrev::gdpClasse, GStructureClassePrev::gdpDedoublee, GStructureClassePrev::gdpReduite}) {
      if (!AGenresDureePrev.Contient(genre) || service.Desactive) continue;
      // If gdpClasse and gdpReduite are asked for with durations 3.0 and 0.0, only gdpClasse gets
      // a structure and a link.
      if (TXiServicePrevisionnel::ValeurDureeDuGenre(genre, service) == 0.0) continue;
      uint32_t structure = 0;
      // The link needs the number that Creer hands back, so the order is fixed. An exception from
      // either call also undoes the kinds already treated, since they share the outer transaction.
      Creer(service.NumeroDiscipline, genre, TXiStructureClassePrev::NombreStructuresParDefaut, structure);
      uint32_t lien = 0;
      liens->Creer(structure, ANumeroServicePrev, lien);
    }
  });
}

void TServiceStructureClassePrev::SupprimerDeServicePrevPourGenresDuree(uint32_t ANumeroServicePrev,
                                                                        TypeGenresDureePrev AGenresDureePrev) {
  TBaseXiZYV& produit = *BaseXiZYV();
  TXi::VerifierReference(produit.FServicePrevisionnel, ANumeroServicePrev, true);
  EnTransaction(*this, [&] {
    // Supprimer opens a transaction nested in this one, so a failure on a later structure also
    // brings back those already deleted.
    for (uint32_t structure :
         produit.FRelationStructureServiceClassePrev->NumerosStructuresDeServiceNumero(ANumeroServicePrev))
      if (AGenresDureePrev.Contient(Table()->Get(structure).GenreDuree)) Supprimer(structure);
  });
}

}  // namespace nv
