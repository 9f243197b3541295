// Storage of the relation tables on the courses: the codecs made from the declarations and the father
// courses they give or compute.
#include "storage/timetable/net_table_zyv_relations_cours.h"

#include "model/shared/table_drv_etiquette_cours.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_relation_cours.h"
#include "model/timetable/table_zyv_service_gep.h"

namespace nv {

// The last relation applied wins: after 3 to 8 and then 5 to 8, course 8 has father 5.
void DonnerPereAuCoursFils(TBaseXiZYV* ABase, const TypeRelationCours& ARelation) {
  if (!ABase || !ABase->FCours) return;
  TypeCours fils;
  // The full course is fetched because ModifierArticle is given a whole article; its other fields
  // go back as read.
  if (!ABase->FCours->TryGet(ARelation.NumeroCoursFils, fils)) return;
  fils.NumeroCoursPere = ARelation.NumeroCoursPere;
  ABase->FCours->ModifierArticle(ARelation.NumeroCoursFils, fils);
}

// Both fathers come from the course relations, not from the courses' own father field, so those
// relations must be loaded first. Without a base or that table, the article keeps the values it
// came with.
void CompleterPeresRelationViolationCours(TBaseXiZYV* ABase, TypeRelationViolationCours& AArticle) {
  TXiRelationCours* relations = ABase ? ABase->FRelationCours : nullptr;
  if (!relations) return;
  AArticle.FNumeroCoursPere = relations->NumeroCoursPereDeCoursNumero(AArticle.FNumeroCours);
  AArticle.FContribution.FNumeroPereDeCompliceEsclave =
      relations->NumeroCoursPereDeCoursNumero(AArticle.FContribution.FNumeroCompliceEsclave);
}

NV_STOCKAGE_DEFINITIONS(RelationCours)
NV_STOCKAGE_DEFINITIONS(RelationCoursEtiquette)
NV_STOCKAGE_DEFINITIONS(RelationCoursServiceGEP)
NV_STOCKAGE_DEFINITIONS(RelationCoursSubstitut)
NV_STOCKAGE_DEFINITIONS(RelationViolationCours)

}  // namespace nv
