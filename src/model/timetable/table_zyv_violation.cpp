// Generated parts and look-ups of the violations and of their courses.
#include "model/timetable/table_zyv_violation.h"

#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/parcours_liens.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_contrainte_matiere_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_partie_de_classe.h"

namespace nv {

// Finds violations by identity, resource or subject constraint, and the links that tie them to
// courses. Look-ups on the leading fields of an index fill a zeroed mask and search; the others
// test a condition on the articles of the creation index, so their cost grows with the table. A
// link can name a course in four roles: the course itself, its parent, the slave accomplice and
// that accomplice's parent. ReferenceLeCours covers all four, while each list look-up covers one.
NV_TABLE_DEFINITIONS(Violation)
NV_TABLE_DEFINITIONS(RelationViolationCours)

// --- Violations ---

uint32_t TXiViolation::NumeroArticleDIdentite(const TypeIdentiteViolation& AIdentite) {
  TypeViolation masque{};
  masque.FIdentite = AIdentite;
  return FIndexParIdentite->TrouverNumero(masque, 0);
}

TCardinalDynArray TXiViolation::NumerosArticlesDeRessourceIdentiteNumeroEtGenre(uint32_t ANumero,
                                                                                TypeGenreRessource AGenre) {
  return ArticlesTels(*FIndexCreation, [&](const TypeViolation& A) {
    // Genre and number must both match, since a number alone does not say which kind of resource
    // it names: class 12 and class part 12 are different resources.
    return A.FIdentite.FGenreRessource == AGenre && A.FIdentite.FNumeroRessource == ANumero;
  });
}

TCardinalDynArray TXiViolation::NumerosArticlesDeContrainteMatiereNumero(uint32_t ANumero) {
  return ArticlesTels(*FIndexCreation, [&](const TypeViolation& A) {
    // The constraint number counts only when the resource is a class or a class part; a violation
    // on another genre is left out even if it holds the same number.
    return (A.FIdentite.FGenreRessource == TypeGenreRessource::Classe ||
            A.FIdentite.FGenreRessource == TypeGenreRessource::PartieDivision) &&
           A.FIdentite.FNumeroContrainteMatiere == ANumero;
  });
}

// --- Courses of the violations ---

uint32_t TXiRelationViolationCours::NumeroArticleDeViolationEtCours(uint32_t ANumeroViolation, uint32_t ANumeroCours,
                                                                    uint32_t ANumeroCompliceEsclave) {
  TypeRelationViolationCours masque{};
  masque.FNumeroViolation = ANumeroViolation;
  masque.FNumeroCours = ANumeroCours;
  // The accomplice is part of the key: passing 0 looks for the link without one, not for just any
  // link of that violation and course.
  masque.FContribution.FNumeroCompliceEsclave = ANumeroCompliceEsclave;
  return FIndexParViolationEtCours->TrouverNumero(masque, 0);
}

TCardinalDynArray TXiRelationViolationCours::NumerosArticlesDeViolationNumero(uint32_t ANumero) {
  TypeRelationViolationCours masque{};
  masque.FNumeroViolation = ANumero;
  return FIndexParViolationEtCours->TrouverNumeros(masque, 1).ToArray();
}

TCardinalDynArray TXiRelationViolationCours::NumerosArticlesDeCoursNumero(uint32_t ANumero) {
  TypeRelationViolationCours masque{};
  masque.FNumeroCours = ANumero;
  return FIndexParCoursMaitreEtViolation->TrouverNumeros(masque, 1).ToArray();
}

TCardinalDynArray TXiRelationViolationCours::NumerosArticlesDeCoursPereNumero(uint32_t ANumero) {
  TypeRelationViolationCours masque{};
  masque.FNumeroCoursPere = ANumero;
  return FIndexParCoursPereMaitreEtViolation->TrouverNumeros(masque, 1).ToArray();
}

TCardinalDynArray TXiRelationViolationCours::NumerosArticlesDeCompliceEsclaveNumero(uint32_t ANumero) {
  return ArticlesTels(*FIndexCreation, [ANumero](const TypeRelationViolationCours& A) {
    // Asking for 0 returns the links that have no slave accomplice.
    return A.FContribution.FNumeroCompliceEsclave == ANumero;
  });
}

TCardinalDynArray TXiRelationViolationCours::NumerosArticlesDePereDeCompliceEsclaveNumero(uint32_t ANumero) {
  return ArticlesTels(*FIndexCreation, [ANumero](const TypeRelationViolationCours& A) {
    return A.FContribution.FNumeroPereDeCompliceEsclave == ANumero;
  });
}

bool TXiRelationViolationCours::ReferenceLeCours(uint32_t ANumeroCours) {
  // Four searches, one per role, ending at the first hit. ANumeroCours should be a real course
  // number, as 0 would match a link that merely leaves one of the roles empty.
  TypeRelationViolationCours masque{};
  masque.FNumeroCours = ANumeroCours;
  if (FIndexParCoursMaitreEtViolation->TrouverNumero(masque, 1) != 0) return true;
  // The mask is cleared between searches so that it holds only the field leading the next index,
  // the one field that length 1 compares.
  masque = {};
  masque.FContribution.FNumeroCompliceEsclave = ANumeroCours;
  if (FIndexParCoursEsclaveEtViolation->TrouverNumero(masque, 1) != 0) return true;
  masque = {};
  masque.FContribution.FNumeroPereDeCompliceEsclave = ANumeroCours;
  if (FIndexParCoursPereEsclaveEtViolation->TrouverNumero(masque, 1) != 0) return true;
  masque = {};
  masque.FNumeroCoursPere = ANumeroCours;
  return FIndexParCoursPereMaitreEtViolation->TrouverNumero(masque, 1) != 0;
}

}  // namespace nv
