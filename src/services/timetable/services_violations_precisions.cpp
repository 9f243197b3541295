/*
 * Two services maintain violations with their links to courses, and precision entries. A
 * violation's links are written straight through their table, after the references are checked and
 * the father courses derived from the course table. Deleting a violation removes its links first,
 * in one transaction. Precision entries rely on the inherited helpers, with each single-field
 * setter passing a lambda that writes its one field.
 */
#include "services/timetable/services_violations_precisions.h"

#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_violation.h"
#include "net/services/interfaces_declarees.h"

namespace nv {

NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceViolation)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceSaisiePrecision)

namespace {

using O = TypeOptionOperationTableau;

// The father of a course as a violation's link names it: the course's father, the course itself when it
// holds none (the course table keeps a course without father as its own, as the engine and the storage
// of the links read it, and a link's father may not be 0).
uint32_t PereDuCours(TXiCours& ACours, uint32_t ANumero) {
  // For example, course 40 with father 7 gives 7, while course 40 with father 0 gives 40.
  const uint32_t pere = ACours.Get(ANumero).NumeroCoursPere;
  return pere != 0 ? pere : ANumero;
}

}  // namespace

// --- violations and their links to the courses ---------------------------------------------------------

void TServiceViolation::CreerViolationSurModele(TypeViolation& AViolation, uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(AViolation);
}

void TServiceViolation::ModifierViolationSurModele(uint32_t ANumeroViolation, TypeViolation& AViolation) {
  ModifierSurModeleStandard(ANumeroViolation, AViolation);
}

void TServiceViolation::SupprimerViolation(uint32_t ANumeroViolation) {
  // Checked before the transaction opens, so an unknown number is refused before any link is
  // touched.
  TXi::VerifierReference(FBaseXiZYV->FViolation, ANumeroViolation, false);
  // The links first, each through the violations' service of the base as any of its deletions, then the
  // violation: all or nothing.
  EnTransaction(*this, [&] {
    IPtr<IServiceViolation> service = ServiceDeListe<IServiceViolation>(ListeProxies());
    for (uint32_t lien : FBaseXiZYV->FRelationViolationCours->NumerosArticlesDeViolationNumero(ANumeroViolation))
      service->SupprimerRelationViolationCours(lien);
    // The row is destroyed through the table because this method is itself the service's deletion;
    // calling SupprimerViolation here would start it over again.
    FBaseXiZYV->FViolation->DetruireCS(ANumeroViolation);
  });
}

void TServiceViolation::DeriverPeres(TypeRelationViolationCours& ARelation) {
  TXiCours& cours = *FBaseXiZYV->FCours;
  // Whatever father the caller put in the model is overwritten, so the stored link agrees with the
  // course table at the time of writing.
  ARelation.FNumeroCoursPere = PereDuCours(cours, ARelation.FNumeroCours);
  // An accomplice of 0 means there is none: no course is looked up, and the accomplice's father
  // field is left untouched.
  const uint32_t complice = ARelation.FContribution.FNumeroCompliceEsclave;
  if (complice != 0) ARelation.FContribution.FNumeroPereDeCompliceEsclave = PereDuCours(cours, complice);
}

void TServiceViolation::CreerRelationViolationCoursSurModele(TypeRelationViolationCours& ARelation,
                                                             uint32_t& ANumeroCree) {
  TXiRelationViolationCours* liens = FBaseXiZYV->FRelationViolationCours;
  // The references must be checked before DeriverPeres, which reads the named courses with Get and
  // counts on their existence.
  liens->ExceptionSurReferencesInvalides_(&ARelation);
  DeriverPeres(ARelation);
  ANumeroCree = liens->CreerCS(ARelation);
  // The number 0 means that no link was created, and it is turned into an error before the read
  // below could use it.
  if (ANumeroCree == 0) DeclencherCreationImpossible(liens);
  // The caller's model is replaced by the stored link, so it comes back with the derived fathers
  // and anything else the table set.
  ARelation = liens->Get(ANumeroCree);
}

void TServiceViolation::ModifierRelationViolationCoursSurModele(uint32_t ANumeroRelationViolationCours,
                                                                TypeRelationViolationCours& ARelation) {
  TXiRelationViolationCours* liens = FBaseXiZYV->FRelationViolationCours;
  // The link to change is checked first, then the courses named by its new content; both come
  // before the write.
  TXi::VerifierReference(liens, ANumeroRelationViolationCours, false);
  liens->ExceptionSurReferencesInvalides_(&ARelation);
  DeriverPeres(ARelation);
  // Unlike a creation, the link is not read back: the caller's model returns with the derived
  // fathers but otherwise as it was passed.
  liens->ModifierCS(ANumeroRelationViolationCours, ARelation);
}

void TServiceViolation::SupprimerRelationViolationCours(uint32_t ANumeroRelationViolationCours) {
  TXiRelationViolationCours* liens = FBaseXiZYV->FRelationViolationCours;
  TXi::VerifierReference(liens, ANumeroRelationViolationCours, false);
  liens->DetruireCS(ANumeroRelationViolationCours);
}

// --- precision entries --------------------------------------------------------------------------------

void TServiceSaisiePrecision::CreerSurModele(TypeSaisiePrecision& ASaisiePrecision, uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(ASaisiePrecision);
}

void TServiceSaisiePrecision::Supprimer(uint32_t ANumeroSaisiePrecision) { SupprimerStandard(ANumeroSaisiePrecision); }

IPtr<IResultat> TServiceSaisiePrecision::SupprimerToutes(O AOption) {
  // The list of numbers is taken from the table at the time of the call and handed to the array
  // deletion. AOption is passed on unchanged, and the result of that deletion is what the caller
  // receives.
  return SupprimerTableau(Table()->NumerosArticles(), AOption);
}

void TServiceSaisiePrecision::ModifierFormePrecision(uint32_t ANumeroSaisiePrecision,
                                                     TypeFormePrecision AFormePrecision) {
  // The lambda touches one field of the entry, so the precisions already entered in the other
  // fields are kept. The setters below work in the same way.
  ModifierChamp(ANumeroSaisiePrecision, [&](TypeSaisiePrecision& s) { s.FormePrecision = AFormePrecision; });
}

void TServiceSaisiePrecision::ModifierPartition(uint32_t ANumeroSaisiePrecision, uint32_t ANumeroPartitionImposee) {
  ModifierChamp(ANumeroSaisiePrecision,
                [&](TypeSaisiePrecision& s) { s.NumeroPartitionImposee = ANumeroPartitionImposee; });
}

void TServiceSaisiePrecision::ModifierMatiere(uint32_t ANumeroSaisiePrecision, uint32_t ANumeroMatiere) {
  ModifierChamp(ANumeroSaisiePrecision, [&](TypeSaisiePrecision& s) { s.NumeroMatierePrecisee = ANumeroMatiere; });
}

void TServiceSaisiePrecision::ModifierAlternance(uint32_t ANumeroSaisiePrecision, uint32_t ANumeroAlternance) {
  ModifierChamp(ANumeroSaisiePrecision,
                [&](TypeSaisiePrecision& s) { s.NumeroAlternancePrecisee = ANumeroAlternance; });
}

void TServiceSaisiePrecision::ModifierPonderation(uint32_t ANumeroSaisiePrecision, uint32_t ANumeroPonderation) {
  ModifierChamp(ANumeroSaisiePrecision,
                [&](TypeSaisiePrecision& s) { s.NumeroPonderationPrecisee = ANumeroPonderation; });
}

void TServiceSaisiePrecision::ModifierSurModele(uint32_t ANumeroSaisiePrecision,
                                                TypeSaisiePrecision& ASaisiePrecision) {
  // This replaces the entry from a full model, so fields the caller did not mean to change must
  // already hold their current values. To change one field, use the setters above.
  ModifierSurModeleGardantIdent(ANumeroSaisiePrecision, ASaisiePrecision);
}

}  // namespace nv
