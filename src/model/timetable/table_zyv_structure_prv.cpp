// Generated parts and rules of the forecast structures and of their discipline, subject-MEF and
// class-structure links.
#include "model/timetable/table_zyv_structure_prv.h"

#include "model/shared/table_drv_discipline.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_niveau.h"
#include "model/timetable/parcours_liens.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/table_zyv_service_previsionnel.h"

namespace nv {

// Reads forecast structures and follows their links to disciplines, subject-MEF relations and
// services. The discipline look-ups go from subject to structures to links and return link
// numbers, while the other link walks return the numbers at the far end. Each direction of a walk
// has its own index, led by the field searched. Longer paths are built on the shorter ones: the
// MEFs come from the structure's relations, and the filter by discipline from the service's
// structures.
NV_TABLE_DEFINITIONS(StructurePRV)
NV_TABLE_DEFINITIONS(RelationDisciplineStructurePRV)
NV_TABLE_DEFINITIONS(RelationStructureMatiereMEF)
NV_TABLE_DEFINITIONS(RelationStructureServiceClassePrev)

// --- Structures ---

void TXiStructurePRV::InitialiserArticle(TypeStructurePRV& AStructurePRV) {
  ViderArticle(AStructurePRV);
  AStructurePRV.NumeroDiscipline = 0;
}

uint32_t TXiStructurePRV::NombreStructureDuGenre(uint32_t ANumero, TypeGenreStructure AGenre) {
  // The counts are stored in the structure itself, not taken from its discipline links; a genre
  // other than GS_Classe reads the group count.
  const TArticleXi<TypeStructurePRV>* structure = GetArticle(ANumero);
  if (!structure) return 0;
  return AGenre == TypeGenreStructure::GS_Classe ? structure->FContenu.NombreClasses
                                                 : structure->FContenu.NombreGroupes;
}

// --- Discipline links ---

TCardinalDynArray TXiRelationDisciplineStructurePRV::GetTableauDeStructurePRVEtDisciplineParDefautOuDiscipline(
    uint32_t ANumeroStructurePRV, uint32_t ANumeroDiscipline) {
  TCardinalDynArray liens;
  for (uint32_t lien : NumerosArticlesDeStructureNumero(ANumeroStructurePRV)) {
    const uint32_t discipline = GetArticleEx(lien)->FContenu.NumeroDiscipline;
    // Discipline 0 stands for the structure's default and is kept whatever is asked: with links of
    // disciplines 0, 4 and 7, asking for 4 keeps the first two. Asking for 0 keeps the default
    // links only.
    if (discipline == 0 || discipline == ANumeroDiscipline) liens.push_back(lien);
  }
  return liens;
}

TCardinalDynArray TXiRelationDisciplineStructurePRV::GetTableauDeMatiereEtDisciplineParDefautOuDiscipline(
    uint32_t ANumeroMatiere, uint32_t ANumeroDiscipline) {
  TCardinalDynArray liens;
  for (uint32_t structure : FTableStructurePRV->NumerosArticlesDeMatiereNumero(ANumeroMatiere)) {
    const TCardinalDynArray deLaStructure =
        GetTableauDeStructurePRVEtDisciplineParDefautOuDiscipline(structure, ANumeroDiscipline);
    // No duplicates need removing: a structure has one subject and a link has one structure, so a
    // link can be reached by one path only.
    liens.insert(liens.end(), deLaStructure.begin(), deLaStructure.end());
  }
  return liens;
}

// --- Subject-MEF links ---

TCardinalDynArray TXiRelationStructureMatiereMEF::NumerosRelationsMatiereMEFDeStructureNumero(uint32_t ANumero) {
  return ChampsDesLiensDe(*FIndexParStructureEtRelation, ANumero, &TypeRelationStructureMatiereMEF::NumeroStructure,
                          &TypeRelationStructureMatiereMEF::NumeroRelationMatiereMEF);
}

TCardinalDynArray TXiRelationStructureMatiereMEF::NumerosStructuresDeRelationMatiereMEFNumero(uint32_t ANumero) {
  return ChampsDesLiensDe(*FIndexParRelationEtStructure, ANumero,
                          &TypeRelationStructureMatiereMEF::NumeroRelationMatiereMEF,
                          &TypeRelationStructureMatiereMEF::NumeroStructure);
}

TCardinalDynArray TXiRelationStructureMatiereMEF::NumerosMEFDeStructurePRVNumero(uint32_t ANumeroStructure) {
  TCardinalDynArray mefs;
  // Keeps one entry per relation, even when two lead to the same MEF.
  // StructurePRVNumeroLieeARelationUnique counts these entries: relations 3 and 8 both on MEF 2
  // give a size of 2 and so False, which removing duplicates would turn into True.
  for (uint32_t relation : NumerosRelationsMatiereMEFDeStructureNumero(ANumeroStructure))
    mefs.push_back(FTableRelationMatiereMEF->Get(relation).NumeroMEF);
  return mefs;
}

// --- Class-structure links ---

TCardinalDynArray TXiRelationStructureServiceClassePrev::NumerosServicesDeStructureNumero(uint32_t ANumero) {
  return ChampsDesLiensDe(*FIndexParRelationsStructureServiceClasseParStructureEtService, ANumero,
                          &TypeRelationStructureServiceClassePrev::NumeroStructure,
                          &TypeRelationStructureServiceClassePrev::NumeroService);
}

TCardinalDynArray TXiRelationStructureServiceClassePrev::NumerosStructuresDeServiceNumero(uint32_t ANumero) {
  return ChampsDesLiensDe(*FIndexParRelationsStructureServicePrevParServiceEtStructure, ANumero,
                          &TypeRelationStructureServiceClassePrev::NumeroService,
                          &TypeRelationStructureServiceClassePrev::NumeroStructure);
}

TCardinalDynArray TXiRelationStructureServiceClassePrev::NumerosStructuresClassePrevDeServiceEtDiscipline(
    uint32_t ANumeroService, uint32_t ANumeroDiscipline) {
  TCardinalDynArray structures;
  for (uint32_t structure : NumerosStructuresDeServiceNumero(ANumeroService)) {
    const TArticleXi<TypeStructureClassePrev>* article = FTableStructureClassePrev->GetArticle(structure);
    // The discipline must match exactly, unlike in the discipline links above: a class structure
    // of discipline 0 is left out when 4 is asked for. A structure number without an article is
    // skipped.
    if (article && article->FContenu.NumeroDiscipline == ANumeroDiscipline) structures.push_back(structure);
  }
  return structures;
}

}  // namespace nv
