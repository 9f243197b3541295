// Generated part and rules of the forecast courses; the composition test.
#include "model/timetable/table_zyv_cours_previsionnel.h"

#include "model/shared/table_drv_niveau.h"
#include "model/timetable/parcours_liens.h"
#include "model/timetable/table_zyv_alignement_previsionnel.h"
#include "model/timetable/table_zyv_service_previsionnel.h"

namespace nv {

// Answers questions about forecast courses: which services and alignments they link, which
// weighting applies to them, and whether two of them are cut alike. The two link look-ups read
// opposite two-field indexes, one from the service side and one from the alignment side. The
// weighting is read from a service article, reached directly or through the alignment.
// CompositionsCompatibles serves both the comparison of courses and the equality of the list
// order.
NV_TABLE_DEFINITIONS(CoursPrevisionnel)

bool CompositionsCompatibles(const TypeCompositionCoursPrev& A, const TypeCompositionCoursPrev& B) {
  return A.DureeCours == B.DureeCours && A.Quinzaine == B.Quinzaine && A.Dedoublement == B.Dedoublement;
}

// Returns 0 in the same cases where CompositionsCompatibles is true, so a field added to one must
// be added to the other. False sorts before true for both flags.
int TOrdreCompositionCoursPrev::Comparer(const TypeCompositionCoursPrev& A, const TypeCompositionCoursPrev& B) {
  if (A.DureeCours != B.DureeCours) return A.DureeCours < B.DureeCours ? -1 : 1;
  if (A.Quinzaine != B.Quinzaine) return A.Quinzaine ? 1 : -1;
  if (A.Dedoublement != B.Dedoublement) return A.Dedoublement ? 1 : -1;
  return 0;
}

TCardinalDynArray TXiCoursPrevisionnel::NumerosAlignementPrevsDeServicePrevNumero(uint32_t ANumero) {
  return ChampsDesLiensDe(*FIndexParServiceEtAlignement, ANumero, &TypeCoursPrevisionnel::NumeroServicePrev,
                          &TypeCoursPrevisionnel::NumeroAlignementPrev);
}

TCardinalDynArray TXiCoursPrevisionnel::NumerosServicePrevsDAlignementPrevNumero(uint32_t ANumero) {
  return ChampsDesLiensDe(*FIndexParAlignementEtService, ANumero, &TypeCoursPrevisionnel::NumeroAlignementPrev,
                          &TypeCoursPrevisionnel::NumeroServicePrev);
}

uint32_t TXiCoursPrevisionnel::NumeroPonderation(const TypeCoursPrevisionnel& ACoursPrevisionnel) {
  uint32_t service = ACoursPrevisionnel.NumeroServicePrev;
  if (service == 0) {
    const TCardinalDynArray services =
        FTableServicePrevisionnel->NumerosArticlesDeAlignementPrevNumero(ACoursPrevisionnel.NumeroAlignementPrev);
    if (services.empty()) return 0;
    // Only the front service is tried: if its article is missing the result is 0, even when the
    // alignment has others.
    service = services.front();
  }
  const TArticleXi<TypeServicePrevisionnel>* article = FTableServicePrevisionnel->GetArticle(service);
  return article ? article->FContenu.NumeroPonderation : 0;
}

uint32_t TXiCoursPrevisionnel::NumeroPonderation(uint32_t ANumeroCoursPrev) {
  const TArticleXi<TypeCoursPrevisionnel>* cours = GetArticle(ANumeroCoursPrev);
  return cours ? NumeroPonderation(cours->FContenu) : 0;
}

bool TXiCoursPrevisionnel::DecompositionIdentique(uint32_t ANumeroCoursPrev1, uint32_t ANumeroCoursPrev2) {
  // Must come before the look-ups, since a missing article gives false: 9 and 9 are not identical
  // when there is no course 9.
  if (ANumeroCoursPrev1 == 0 && ANumeroCoursPrev2 == 0) return true;
  const TArticleXi<TypeCoursPrevisionnel>* cours1 = GetArticle(ANumeroCoursPrev1);
  const TArticleXi<TypeCoursPrevisionnel>* cours2 = GetArticle(ANumeroCoursPrev2);
  if (!cours1 || !cours2) return false;
  const TypeListeCompositionCoursPrev& liste1 = cours1->FContenu.ListeCompositions;
  const TypeListeCompositionCoursPrev& liste2 = cours2->FContenu.ListeCompositions;
  // Equal counts also keep the index i valid in liste2, where an index outside the list would
  // raise.
  if (liste1.Count() != liste2.Count()) return false;
  for (int32_t i = 0; i < liste1.Count(); ++i)
    if (!CompositionsCompatibles(liste1.GetItem(i), liste2.GetItem(i))) return false;
  return true;
}

}  // namespace nv
