// What the national exports decide of the subject-MEF relations and of the national teachers' links.
#include "engine/domain/relations_mef_gep.h"

#include "engine/domain/acces_articles.h"
#include "engine/domain/parcours_articles.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_relations_professeur.h"

namespace nv {

namespace {

// The relation when it exists, is not deactivated and has no daughter; nil otherwise.
const TypeRelationMatiereMEF* RelationActiveSansFille(TBaseXiZYV& ABase, uint32_t ARelation) {
  const auto* relation = Article(ABase.FRelationMatiereMEF, ARelation);
  if (!relation || relation->FContenu.Desactivee) return nullptr;
  // A base without the table of links between relations is treated as having no daughters, so the
  // relation still qualifies.
  if (ABase.FRelationRelationsMatiereMEF &&
      ABase.FRelationRelationsMatiereMEF->NombreFillesDeRelationMatiereMEFNumero(ARelation) != 0)
    return nullptr;
  // The pointer leads into the article itself, not to a copy, so it is to be used at once and not
  // kept across a change of the table.
  return &relation->FContenu;
}

// A duration left null counts for nothing in a sum.
double Jours(TypeDuree ADuree) { return ADuree.EstNulle() ? 0.0 : ADuree.EnJours(); }

}  // namespace

bool TRelationMatiereMEF::DoitAvoirUneRelationStructureMatiereMEF(TBaseXiZYV& ABase, uint32_t ARelation) {
  const TypeRelationMatiereMEF* relation = RelationActiveSansFille(ABase, ARelation);
  if (!relation) return false;
  // The three durations are added in days: 0.5, a null one and 0.25 give 0.75, so a single filled
  // duration is enough to pass the next test.
  const double total = Jours(relation->DureeClasseEtablissement) + Jours(relation->DureeDedoubleeEtablissement) +
                       Jours(relation->DureeReduiteEtablissement);
  if (!(TypeDuree{total} > 0.0)) return false;
  const auto* mef = Article(ABase.FMEF, relation->NumeroMEF);
  // Level 0 means that the MEF has none. A missing MEF article is caught first and also gives
  // false.
  return mef && mef->FContenu.NumeroNiveau != 0;
}

bool TRelationMatiereMEF::DoitAvoirUneRelationServicePrevisionnelMatiereMEF(TBaseXiZYV& ABase, uint32_t ARelation) {
  return RelationActiveSansFille(ABase, ARelation) != nullptr;
}

bool ParcoursRelationsProfesseurProfesseurGEPDeProfesseurGEP(TBaseXiZYV& ABase, uint32_t ANumeroProfesseurGEP,
                                                             const TRoutineParcoursPrevisionnel& ARoutine,
                                                             void* ADonnees) {
  TXiRelationProfesseurProfesseurGEP* table = ABase.FRelationProfesseurProfesseurGEP;
  if (!table) return false;
  const TCardinalDynArray liens = table->NumerosArticlesDeProfesseurGEPNumero(ANumeroProfesseurGEP);
  // The restoring object outlives the loop, so the early return and an exception from the routine
  // both pass through it.
  TSauvegardeCourants sauvegarde{table};
  for (uint32_t lien : liens) {
    // A link that can't be reached any more, for instance one deleted by the routine during an
    // earlier step, is passed over without a call.
    if (!table->AccederParNumero(lien)) continue;
    if (ARoutine(ADonnees)) return true;
  }
  return false;
}

}  // namespace nv
