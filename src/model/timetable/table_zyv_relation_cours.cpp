// Generated parts and rules of the course relation and the substitute-course relation.
#include "model/timetable/table_zyv_relation_cours.h"

#include "model/timetable/table_zyv_cours.h"

namespace nv {

// Expands the generated members of the two tables, then answers parentage and substitution
// questions by walking sorted indexes. An index keeps the relations of one course side by side, so
// a search on its first field starts at the first of them and the walk ends at the first other
// number. For substitutions, RelationsDe does that walk and the public methods filter, project or
// merge the records it copied. The two status tests also read the course table, which must hold
// the course asked about.
NV_TABLE_DEFINITIONS(RelationCours)
NV_TABLE_DEFINITIONS(RelationCoursSubstitut)

// --- Course relation ---

TCardinalDynArray TXiRelationCours::NumerosCoursFilsDeCoursPereNumero(uint32_t ANumeroPere) {
  TCardinalDynArray fils;
  for (uint32_t relation : NumerosArticlesDeCoursPereNumero(ANumeroPere))
    fils.push_back(GetArticleEx(relation)->FContenu.NumeroCoursFils);
  return fils;
}

// The index by child is unique, so one look-up settles the father. A course without a relation
// gets its own number back, so an answer equal to the argument does not prove that the course
// exists.
uint32_t TXiRelationCours::NumeroCoursPereDeCoursNumero(uint32_t ANumeroFils) {
  const uint32_t relation = NumeroArticleDeCoursFilsNumero(ANumeroFils);
  return relation != 0 ? GetArticleEx(relation)->FContenu.NumeroCoursPere : ANumeroFils;
}

uint32_t TXiRelationCours::NombreFilsDeCoursNumero(uint32_t ANumeroPere) {
  TypeRelationCours masque{};
  masque.NumeroCoursPere = ANumeroPere;
  // Counted on the run of equal entries read in place, without a list.
  return static_cast<uint32_t>(FIndexParPereEtFils->NumerosEgaux(&masque, 1).size());
}

// --- Substitute-course relation ---

namespace {

using TRelation = TypeRelationCoursSubstitut;

// The records of the relations of an index whose first field is ANumero, in index order.
template <class FChamp>
std::vector<TRelation> RelationsDe(TIndexComparaison<TRelation>* AIndex, uint32_t ANumero, FChamp AChamp) {
  // AChamp must be the first key field of AIndex: the mask sets only that field, and the loop
  // takes the first different value as the end of the run. With another field the walk could stop
  // before reaching all matches.
  TRelation masque{};
  masque.*AChamp = ANumero;
  std::vector<TRelation> relations;
  TypeIter<TRelation> iter = AIndex->InitSearch(masque, 1);
  while (iter.Suivant() && iter.FArticle->FContenu.*AChamp == ANumero) relations.push_back(iter.FArticle->FContenu);
  return relations;
}

}  // namespace

TCardinalDynArray TXiRelationCoursSubstitut::NumerosCoursSubstitutsDeCoursNormalNumero(uint32_t ANumeroNormal) {
  TCardinalDynArray substituts;
  for (const TRelation& r : RelationsDe(FIndexParNormalEtSubstitut, ANumeroNormal, &TRelation::NumeroCoursNormal))
    substituts.push_back(r.NumeroCoursSubstitut);
  return substituts;
}

TCardinalDynArray TXiRelationCoursSubstitut::NumerosCoursNormalsDeCoursSubstitutNumero(uint32_t ANumeroSubstitut) {
  TCardinalDynArray normaux;
  for (const TRelation& r : RelationsDe(FIndexParSubstitutEtNormal, ANumeroSubstitut, &TRelation::NumeroCoursSubstitut))
    normaux.push_back(r.NumeroCoursNormal);
  return normaux;
}

TRelationsCoursSubstitutDynArray TXiRelationCoursSubstitut::GetTableauRelationsCoursSubstitutDeCoursNormalNumero(
    uint32_t ANumeroNormal, const TypeDomaine& ADomaine) {
  TRelationsCoursSubstitutDynArray relations;
  // The product keeps the weeks common to both domains. A relation on weeks 3 to 5 is kept for a
  // domain of weeks 5 to 8, since week 5 remains, and dropped for weeks 6 to 8. The kept record
  // carries its whole domain, not the common part.
  for (const TRelation& r : RelationsDe(FIndexParNormalEtSubstitut, ANumeroNormal, &TRelation::NumeroCoursNormal))
    if (!(r.Domaine * ADomaine).EstVide()) relations.push_back(r);
  return relations;
}

TCardinalDynArray TXiRelationCoursSubstitut::NumerosCoursSubstitutsDeCoursNormalNumeroSurDomaine(
    uint32_t ANumeroNormal, const TypeDomaine& ADomaine) {
  TCardinalDynArray substituts;
  for (const TRelation& r : GetTableauRelationsCoursSubstitutDeCoursNormalNumero(ANumeroNormal, ADomaine))
    substituts.push_back(r.NumeroCoursSubstitut);
  return substituts;
}

// Relations come by ascending normal course, so the first one names the lowest number: a
// substitute standing in for courses 12 and 7 answers 7.
uint32_t TXiRelationCoursSubstitut::NumeroCoursRemplace(uint32_t ANumeroCoursSubstitution) {
  const std::vector<TRelation> relations =
      RelationsDe(FIndexParSubstitutEtNormal, ANumeroCoursSubstitution, &TRelation::NumeroCoursSubstitut);
  return relations.empty() ? 0 : relations.front().NumeroCoursNormal;
}

// The status is tested first, so the relations are searched only for a replacement course.
bool TXiRelationCoursSubstitut::LeCoursEstUnCoursExceptionnel(uint32_t ANumero) {
  return FTableCours->Get(ANumero).StatutCours == TypeStatutCours::EnseignementRemplacement &&
         NumeroCoursRemplace(ANumero) == 0;
}

bool TXiRelationCoursSubstitut::LeCoursEstUnCoursDeSubstitut(uint32_t ANumero) {
  const TypeStatutCours statut = FTableCours->Get(ANumero).StatutCours;
  return (statut == TypeStatutCours::EnseignementRemplacement || statut == TypeStatutCours::EnseignementAnnule ||
          statut == TypeStatutCours::EnseignementPermanence) &&
         NumeroCoursRemplace(ANumero) != 0;
}

TypeDomaine TXiRelationCoursSubstitut::DomaineSubstitutionDeCoursNormalNumero(uint32_t ANumeroNormal) {
  TypeDomaine domaine = TypeDomaine::DomaineVide();
  // Weeks add up over all substitutes: relations on weeks 3 to 4 and 4 to 6 give 3 to 6.
  for (const TRelation& r : RelationsDe(FIndexParNormalEtSubstitut, ANumeroNormal, &TRelation::NumeroCoursNormal))
    domaine = domaine + r.Domaine;
  return domaine;
}

TypeDomaine TXiRelationCoursSubstitut::DomaineSubstitutionDeSubstitutNumero(uint32_t ANumeroSubstitut) {
  const std::vector<TRelation> relations =
      RelationsDe(FIndexParSubstitutEtNormal, ANumeroSubstitut, &TRelation::NumeroCoursSubstitut);
  return relations.empty() ? TypeDomaine::DomaineVide() : relations.front().Domaine;
}

}  // namespace nv
