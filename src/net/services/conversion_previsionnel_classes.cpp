// Step 2 of the forecast conversion (conversion_previsionnel.h) with forecast classes: the current
// forecast tables emptied, one father service created per old class service, the old father-son and
// subject-MEF links carried to the new services, the class-structure links re-keyed to them and the class
// structures repaired.
#include <utility>
#include <vector>

#include "engine/domain/previsionnel.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/timetable/service_zyv_previsionnel.h"
#include "model/timetable/table_zyv_alignement_previsionnel.h"
#include "model/timetable/table_zyv_cours_previsionnel.h"
#include "model/timetable/table_zyv_professeur_previsionnel.h"
#include "model/timetable/table_zyv_relation_classe_prev_mef.h"
#include "model/timetable/table_zyv_service_previsionnel.h"
#include "model/timetable/table_zyv_structure_prv.h"
#include "net/services/conversion_previsionnel.h"
#include "net/services/internal/conversion_previsionnel_outils.h"

namespace nv {

using namespace conversion;

// Rebuilds the forecast tables from the old class services in a fixed order, because each step
// reads what the earlier ones wrote. The map association, from old service number to new one, is
// filled when the services are created and then read to carry over the father-son links, the
// relation links and the structure links. An old service that could not be recreated has no entry,
// and its links are dropped. Relation links are made before services without a valid relation are
// removed, and structure links are re-keyed before the structures are repaired, since the repair
// counts services through them.
bool TConversionPrevisionnelAvantV15::ConvertirServicesClassePrev() {
  ViderTablesPrevisionnel();
  TAssociationServices association;
  CreerServicesDepuisServicesClassePrev(association);
  CreerRelationsServicesDepuisAnciennes(association);
  // Comes after the old links are carried over, so that the test made on each father sees the
  // EstRegroupement and NombreDeFils those links gave it.
  CreerFilsDesServicesPeres();
  CreerRelationsMatiereMEFDepuisAnciennes(association);
  // Has to wait for the step above: the relation links were emptied at the start and are refilled
  // from the old ones there.
  SupprimerServicesSansRelationValide();
  RattacherStructuresAuxNouveauxServices(association);
  ReparerStructuresClassePrev();
  CreerServicesManquantsDesMEF();
  return true;
}

// The class structures and their links to services are not emptied here:
// RattacherStructuresAuxNouveauxServices still has to read those links to re-key them.
void TConversionPrevisionnelAvantV15::ViderTablesPrevisionnel() {
  TBaseXiZYV& base = FBaseXiZYV;
  base.FServicePrevisionnel->Vider();
  base.FRelationServicesPrevisionnels->Vider();
  base.FCoursPrevisionnel->Vider();
  base.FAlignementPrevisionnel->Vider();
  base.FAlignementMatierePrevisionnel->Vider();
  base.FProfesseurPrevisionnel->Vider();
  base.FRelationProfesseurPrevisionnel->Vider();
  base.FRelationServicePrevisionnelMatiereMEF->Vider();
}

// Each old service gives one father. Its entry in AAssociation is written once the creation has
// succeeded and the new record could be read back, so a refused service simply has no entry.
// Without the old table nothing is created and the map stays empty.
void TConversionPrevisionnelAvantV15::CreerServicesDepuisServicesClassePrev(TAssociationServices& AAssociation) {
  TXiServiceClassePrev* anciens = FAnciennes.ServicesClassePrev;
  if (!anciens) return;
  TXiServicePrevisionnel& services = *FBaseXiZYV.FServicePrevisionnel;
  Parcourir(*anciens, [&](uint32_t n) {
    TypeServiceClassePrev ancien;
    if (!anciens->TryGet(n, ancien)) return;
    TypeServicePrevisionnel service;
    services.InitialiserArticle(service);
    service.EstPere = true;
    service.EstRegroupement = false;
    service.Desactive = ancien.Desactive;
    // CreerRelationsServicesDepuisAnciennes raises this count link by link and turns
    // EstRegroupement on.
    service.NombreDeFils = 0;
    service.NumeroAlignementMatiere = 0;
    service.NumeroDiscipline = ancien.NumeroDiscipline;
    service.NumeroClassePrev = ancien.NumeroClassePrev;
    service.NumeroMatiere = ancien.NumeroMatiere;
    service.Effectif = ancien.Effectif;
    // The old record keeps its durations in another order: each is taken by its name.
    service.DureeClasse = ArrondiAuPas(ancien.DureeClasse);
    service.DureeDedoublee = ArrondiAuPas(ancien.DureeDedoublee);
    service.DureeReduite = ArrondiAuPas(ancien.DureeReduite);
    service.NumeroPonderation = ancien.NumeroPonderation;
    service.ModaliteDElection = ancien.ModaliteDElection;
    service.CreationManuelle = false;
    uint32_t cree = 0;
    if (!Appel<IServiceServicePrevisionnel>([&](IServiceServicePrevisionnel& s) { s.CreerSurModele(service, cree); }))
      return;
    TypeServicePrevisionnel nouveau;
    if (!services.TryGet(cree, nouveau)) return;
    AAssociation[n] = cree;
    // A father names itself as its own father. Its number is known once it is created, hence this
    // second write, made on the record read back so that what the creation set is kept.
    nouveau.NumeroServicePere = cree;
    services.ModifierArticle(cree, nouveau);
  });
}

// Translates both ends of each old link through the map: with old 3 now 12 and old 7 now 15, the
// link from 3 to 7 becomes 12 to 15. A link with an end missing from the map is skipped.
void TConversionPrevisionnelAvantV15::CreerRelationsServicesDepuisAnciennes(const TAssociationServices& AAssociation) {
  TXiRelationServicesClassePrev* anciennes = FAnciennes.RelationsServicesClassePrev;
  if (!anciennes) return;
  TXiServicePrevisionnel& services = *FBaseXiZYV.FServicePrevisionnel;
  Parcourir(*anciennes, [&](uint32_t n) {
    TypeRelationServicesClassePrev ancienne;
    if (!anciennes->TryGet(n, ancienne)) return;
    const auto pere = AAssociation.find(ancienne.NumeroServicePere);
    const auto fils = AAssociation.find(ancienne.NumeroServiceFils);
    if (pere == AAssociation.end() || fils == AAssociation.end()) return;
    if (!services.AccederParNumero(pere->second)) return;
    uint32_t cree = 0;
    // A link refused leaves the father's count as it was.
    if (!Appel<IServiceRelationServicesPrevisionnels>(
            [&](IServiceRelationServicesPrevisionnels& s) { s.Creer(pere->second, fils->second, cree); }))
      return;
    // Read after the link is made, so that the count starts from the stored record. Three accepted
    // links take NombreDeFils from 0 to 3.
    TypeServicePrevisionnel service;
    if (!services.TryGet(pere->second, service)) return;
    service.EstRegroupement = true;
    ++service.NombreDeFils;
    Appel<IServiceServicePrevisionnel>(
        [&](IServiceServicePrevisionnel& s) { s.ModifierSurModele(pere->second, service); });
  });
}

void TConversionPrevisionnelAvantV15::CreerFilsDesServicesPeres() {
  TXiServicePrevisionnel& services = *FBaseXiZYV.FServicePrevisionnel;
  Parcourir(services, [&](uint32_t n) {
    TypeServicePrevisionnel service;
    if (!services.TryGet(n, service) || !TXiServicePrevisionnel::PereDoitAvoirUnFils(service)) return;
    Appel<IServiceServicePrevisionnel>(
        [&](IServiceServicePrevisionnel& s) { s.CreerServicesPrevFilsDePere(n, false); });
  });
}

void TConversionPrevisionnelAvantV15::CreerRelationsMatiereMEFDepuisAnciennes(
    const TAssociationServices& AAssociation) {
  TXiRelationServiceClassePrevMatiereMef* anciennes = FAnciennes.RelationsServiceClassePrevMatiereMef;
  if (!anciennes) return;
  TXiRelationServicePrevisionnelMatiereMEF& liens = *FBaseXiZYV.FRelationServicePrevisionnelMatiereMEF;
  Parcourir(*anciennes, [&](uint32_t n) {
    TypeRelationServiceClassePrevMatiereMef ancienne;
    if (!anciennes->TryGet(n, ancienne)) return;
    const auto service = AAssociation.find(ancienne.NumeroServiceClassePrev);
    // Being in the map is not enough: the link table also decides, for the new service number,
    // whether the link has to exist.
    if (service == AAssociation.end() || !liens.LaRelationDoitExisterPourLeServicePrevNumero(service->second)) return;
    uint32_t cree = 0;
    Appel<IServiceRelationServicePrevisionnelMatiereMEF>([&](IServiceRelationServicePrevisionnelMatiereMEF& s) {
      s.Creer(service->second, ancienne.NumeroRelationMatiereMef, cree);
    });
  });
}

void TConversionPrevisionnelAvantV15::RattacherStructuresAuxNouveauxServices(const TAssociationServices& AAssociation) {
  TXiRelationStructureServiceClassePrev& liens = *FBaseXiZYV.FRelationStructureServiceClassePrev;
  // The links still name old class services, whose numbers the new services may reuse: every old link
  // goes before any new one is made, so that a new link never meets an old one of the same pair.
  std::vector<std::pair<uint32_t, uint32_t>> aRecreer;
  Parcourir(liens, [&](uint32_t n) {
    TypeRelationStructureServiceClassePrev lien;
    if (!liens.TryGet(n, lien)) return;
    // Deleted before the map is asked, so a link whose old service has no successor goes too. The
    // fields needed later are already in lien.
    liens.DetruireArticle(n);
    const auto service = AAssociation.find(lien.NumeroService);
    if (service != AAssociation.end() &&
        FBaseXiZYV.FServicePrevisionnel->DoitAvoirUneStructureClassPrev(service->second))
      aRecreer.emplace_back(lien.NumeroStructure, service->second);
  });
  // Suppose structure 2 was linked to old services 4 and 9, and old 4 became new 9. Creating the
  // pair (2, 9) during the walk could meet the old (2, 9); here the old one is already gone.
  for (const auto& lienARecreer : aRecreer) {
    const uint32_t structure = lienARecreer.first;
    const uint32_t service = lienARecreer.second;
    uint32_t cree = 0;
    Appel<IServiceRelationStructureServiceClassePrev>(
        [&](IServiceRelationStructureServiceClassePrev& s) { s.Creer(structure, service, cree); });
  }
}

// Three passes whose order matters: the first leaves one service per structure, the second can
// then change a discipline without touching another service's structure, and the third fills the
// services still without a structure.
bool TConversionPrevisionnelAvantV15::ReparerStructuresClassePrev() {
  TBaseXiZYV& base = FBaseXiZYV;
  TXiStructureClassePrev& structures = *base.FStructureClassePrev;
  TXiRelationStructureServiceClassePrev& liens = *base.FRelationStructureServiceClassePrev;
  constexpr uint32_t NonDedoublee = TXiStructureClassePrev::NombreStructuresParDefaut;
  // One structure per service: a shared one is split, the first service keeping its count.
  Parcourir(structures, [&](uint32_t n) {
    TypeStructureClassePrev structure;
    if (!structures.TryGet(n, structure)) return;
    const TCardinalDynArray services = liens.NumerosServicesDeStructureNumero(n);
    if (services.empty()) {
      structures.DetruireArticle(n);
      return;
    }
    const bool dedoublee = structure.GenreDuree == TypeGenreDureePrev::gdpDedoublee;
    // A structure with a single service is kept and just has its count corrected: 2 for
    // gdpDedoublee, the default count otherwise.
    if (services.size() == 1) {
      const uint32_t voulu = dedoublee ? 2 : NonDedoublee;
      if (structure.NombreStructures == voulu) return;
      structure.NombreStructures = voulu;
      structures.ModifierArticle(n, structure);
      return;
    }
    const uint32_t nombre = structure.NombreStructures == NonDedoublee ? 0 : structure.NombreStructures;
    for (uint32_t service : services) {
      // The links go before the structure they name. The loop runs over the list of services taken
      // earlier, so these deletions do not disturb it.
      const uint32_t lien =
          TRelationStructureServiceClassePrev::NumeroRelationStructureServiceClassePrevParStructureEtService(base, n,
                                                                                                             service);
      if (lien != 0) liens.DetruireArticle(lien);
    }
    structures.DetruireArticle(n);
    for (size_t i = 0; i < services.size(); ++i) {
      TypeStructureClassePrev copie = structure;
      copie.Effectif = -1;
      // A structure of count 3 shared by services 5 and 8 gives 3 to the copy of 5 and 0 to the
      // copy of 8, so the total stays 3. With gdpDedoublee both copies get 2.
      copie.NombreStructures = dedoublee ? 2 : (i == 0 ? nombre : 0);
      uint32_t cree = 0;
      if (!Appel<IServiceStructureClassePrev>([&](IServiceStructureClassePrev& s) { s.CreerSurModele(copie, cree); }))
        continue;
      // The link needs the number of the copy just created, so a refused copy gets none and the
      // loop goes on with the next service.
      uint32_t lien = 0;
      Appel<IServiceRelationStructureServiceClassePrev>(
          [&](IServiceRelationStructureServiceClassePrev& s) { s.Creer(cree, services[i], lien); });
    }
  });
  // One discipline for the structures of a service: the first non-zero one, given to all on a conflict.
  TXiServicePrevisionnel& services = *base.FServicePrevisionnel;
  Parcourir(services, [&](uint32_t n) {
    TCardinalDynArray siennes;
    for (uint32_t structure : liens.NumerosStructuresDeServiceNumero(n))
      if (structures.Existe(structure)) siennes.push_back(structure);
    uint32_t reference = 0;
    bool conflit = false;
    // Leading zeros do not set the reference: disciplines 0, 4, 6 give the reference 4 and a
    // conflict at 6, and then the three structures receive 4.
    for (uint32_t structure : siennes) {
      const uint32_t discipline = structures.Get(structure).NumeroDiscipline;
      if (reference == 0) {
        reference = discipline;
      } else if (discipline != reference) {
        conflit = true;
        break;
      }
    }
    if (!conflit) return;
    for (uint32_t structure : siennes)
      Appel<IServiceStructureClassePrev>(
          [&](IServiceStructureClassePrev& s) { s.ModifierDiscipline(structure, reference); });
  });
  // The services that must have structures and have none get them.
  Parcourir(services, [&](uint32_t n) {
    // Because this comes after the split, a service whose copy was refused above is caught here as
    // well, if it must have a structure.
    if (!services.DoitAvoirUneStructureClassPrev(n) || !liens.NumerosStructuresDeServiceNumero(n).empty()) return;
    Appel<IServiceStructureClassePrev>(
        [&](IServiceStructureClassePrev& s) { s.CreerDeServicePrevPourGenresDuree(n, TousGenresDureePrev); });
  });
  return true;
}

}  // namespace nv
