/*
 * Finds the links between substitute and normal courses by searching two indexes of the relation
 * table, one ordered by substitute course and one by normal course. A search starts from a mask
 * whose second key is 0, the lowest, and the results are read until the first key changes. The
 * list queries work on copied records and move no table, while the positioning routines build on
 * one another: relation first, then normal course. The walk with a routine goes by article numbers
 * and restores both tables. A base without the relation table answers 0, false or an empty list.
 */
#include "engine/domain/substituts.h"

#include "engine/domain/parcours_articles.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_relation_cours.h"

namespace nv {

namespace {

// The search key placed just before the first relation of the normal course: the record is
// emptied, then given that course and substitute 0.
TypeRelationCoursSubstitut MasqueNormal(TXiRelationCoursSubstitut& ATable, uint32_t ANumeroCoursNormal) {
  TypeRelationCoursSubstitut masque;
  ATable.ViderArticle(masque);
  masque.NumeroCoursNormal = ANumeroCoursNormal;
  masque.NumeroCoursSubstitut = 0;
  return masque;
}

// The first relation at or after (substitute, normal 0) on the index by substitute, when its substitute
// is the course; 0 otherwise.
uint32_t PremiereRelationDeSubstitut(TXiRelationCoursSubstitut& ATable, uint32_t ANumeroCoursSubstitut) {
  TypeRelationCoursSubstitut masque;
  ATable.ViderArticle(masque);
  masque.NumeroCoursSubstitut = ANumeroCoursSubstitut;
  masque.NumeroCoursNormal = 0;
  auto iter = ATable.FIndexParSubstitutEtNormal->InitSearch(masque);
  TypeRelationCoursSubstitut trouve;
  // The search stops at the first key not below the mask, which may belong to another course:
  // looking for 12 when only 10 and 15 have relations lands on 15, which is refused here.
  if (!iter.SuivantEtCopier(trouve) || trouve.NumeroCoursSubstitut != ANumeroCoursSubstitut) return 0;
  return iter.Numero();
}

// Walks the relations of the normal course meeting the weeks, in index order, giving each number and
// record to AFaire.
template <class F>
void ParcourirRelationsDeNormal(TXiRelationCoursSubstitut& ATable, uint32_t ANumeroCoursNormal,
                                const TypeDomaine& ADomaine, F&& AFaire) {
  auto iter = ATable.FIndexParNormalEtSubstitut->InitSearch(MasqueNormal(ATable, ANumeroCoursNormal));
  TypeRelationCoursSubstitut relation;
  // The index keeps the relations of one normal course together, so the first other course ends
  // the walk. A relation that misses the weeks is only passed over, as later ones may meet them.
  while (iter.SuivantEtCopier(relation) && relation.NumeroCoursNormal == ANumeroCoursNormal)
    if (relation.Domaine.Rencontre(ADomaine)) AFaire(iter.Numero(), relation);
}

}  // namespace

uint32_t TRelationCoursSubstitut::DeCoursSubstitut(TBaseXiZYV& ABase, uint32_t ANumeroCoursSubstitut) {
  if (!ABase.FRelationCoursSubstitut) return 0;
  return PremiereRelationDeSubstitut(*ABase.FRelationCoursSubstitut, ANumeroCoursSubstitut);
}

uint32_t TRelationCoursSubstitut::DeCoursSubstitut(TBaseXiZYV& ABase, uint32_t ANumeroCoursSubstitut,
                                                   TypeRelationCoursSubstitut& ARelation) {
  TXiRelationCoursSubstitut* table = ABase.FRelationCoursSubstitut;
  if (!table) {
    // There is no table to supply its empty record, so the caller gets a default one rather than
    // what ARelation held before.
    ARelation = TypeRelationCoursSubstitut{};
    return 0;
  }
  const uint32_t numero = PremiereRelationDeSubstitut(*table, ANumeroCoursSubstitut);
  // ARelation is reset on both failures, so it never keeps the caller's old content when the
  // answer is 0.
  if (numero == 0 || !table->TryGet(numero, ARelation)) {
    table->InitialiserArticle(ARelation);
    return 0;
  }
  return numero;
}

TCardinalDynArray TRelationCoursSubstitut::ListeRelationsPourCoursNormal(TBaseXiZYV& ABase, uint32_t ANumeroCoursNormal,
                                                                         const TypeDomaine& ADomaine) {
  TCardinalDynArray liste;
  if (!ABase.FRelationCoursSubstitut) return liste;
  ParcourirRelationsDeNormal(*ABase.FRelationCoursSubstitut, ANumeroCoursNormal, ADomaine,
                             [&](uint32_t ANumero, const TypeRelationCoursSubstitut&) { liste.push_back(ANumero); });
  return liste;
}

TCardinalDynArray TRelationCoursSubstitut::ListeSubstitutsDeCoursNormal(TBaseXiZYV& ABase, uint32_t ANumeroCoursNormal,
                                                                        const TypeDomaine& ADomaine) {
  TCardinalDynArray liste;
  if (!ABase.FRelationCoursSubstitut) return liste;
  // Nothing removes duplicates: a substitute linked by two relations that both meet the weeks
  // appears twice.
  ParcourirRelationsDeNormal(
      *ABase.FRelationCoursSubstitut, ANumeroCoursNormal, ADomaine,
      [&](uint32_t, const TypeRelationCoursSubstitut& ARelation) { liste.push_back(ARelation.NumeroCoursSubstitut); });
  return liste;
}

bool AccederRelationDeCoursSubstitut(TBaseXiZYV& ABase, uint32_t ANumeroCoursSubstitut) {
  TXiRelationCoursSubstitut* table = ABase.FRelationCoursSubstitut;
  if (!table) return false;
  const uint32_t numero = PremiereRelationDeSubstitut(*table, ANumeroCoursSubstitut);
  // The table moves only once a relation is found; a 0 leaves it where it was.
  return numero != 0 && table->AccederParNumero(numero);
}

bool AccederCoursNormalDeCoursSubstitut(TBaseXiZYV& ABase, uint32_t ANumeroCoursSubstitut) {
  // The relation must be reached first, because the next line reads the normal course from the
  // relation table's current article. When the course is then missing, the relation table stays
  // moved although the answer is false.
  if (!AccederRelationDeCoursSubstitut(ABase, ANumeroCoursSubstitut) || !ABase.FCours) return false;
  return ABase.FCours->AccederParNumero(ABase.FRelationCoursSubstitut->ArticleCourant().NumeroCoursNormal);
}

bool AccederCoursNormalDuCoursCourant(TBaseXiZYV& ABase) {
  if (!ABase.FCours) return false;
  // The current number is passed by value before anything moves; on success the courses table has
  // left the substitute for its normal course.
  return AccederCoursNormalDeCoursSubstitut(ABase, ABase.FCours->NumArticleCourant());
}

bool ParcoursSubstitutsDeCoursNormal(TBaseXiZYV& ABase, uint32_t ANumeroCoursNormal, TRoutineSubstitut ARoutine,
                                     void* AParametre, const TypeDomaine& ADomaine) {
  TXiRelationCoursSubstitut* relations = ABase.FRelationCoursSubstitut;
  TXiCours* cours = ABase.FCours;
  if (!relations || !cours || !ARoutine) return false;
  TSauvegardeCourants sauvegarde({cours, relations});
  auto* index = relations->FIndexParNormalEtSubstitut;
  // Numbers, not ranks: the routine may delete the relation it is given, which moves the ranks after it.
  auto iter = index->InitSearch(MasqueNormal(*relations, ANumeroCoursNormal));
  // The iterator serves only to find the first relation; from here on the walk holds numbers.
  uint32_t numero = iter.Suivant() ? iter.Numero() : 0;
  bool resultat = false;
  while (!resultat && numero != 0) {
    TypeRelationCoursSubstitut relation;
    // The record is read again at each turn, since the routine may have changed the table. The
    // walk ends if the relation taken as next has been deleted meanwhile, or when it belongs to
    // another normal course.
    if (!relations->TryGet(numero, relation) || relation.NumeroCoursNormal != ANumeroCoursNormal) break;
    // Taken before the routine runs: once the current relation is deleted, its rank could no
    // longer be asked for.
    const uint32_t suivant = index->NumeroDuRang(index->RangDuNumero(numero) + 1);
    relations->AccederParNumero(numero);
    // The relation table is already in place for the routine. A substitute course that cannot be
    // found, or weeks that do not meet, skip the call but not the relations that follow.
    if (cours->AccederParNumero(relation.NumeroCoursSubstitut) && relation.Domaine.Rencontre(ADomaine))
      resultat = ARoutine(AParametre);
    numero = suivant;
  }
  return resultat;
}

}  // namespace nv
