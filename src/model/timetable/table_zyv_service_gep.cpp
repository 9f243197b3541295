// Generated parts and look-ups of the national services and the national subject-MEF links.
#include "model/timetable/table_zyv_service_gep.h"

#include "model/shared/table_drv_discipline_gep.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_groupe_gep.h"
#include "model/shared/table_drv_matiere_gep.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/shared/table_drv_professeur_gep.h"
#include "model/timetable/parcours_liens.h"

namespace nv {

// Supplies the generated definitions of the two tables and answers look-ups on the national
// services. Establishment and subject searches fill a zeroed mask and match only the first field
// of an index, while group and division searches filter the creation index with a predicate, as no
// index starts with `NumeroGroupe`.
NV_TABLE_DEFINITIONS(ServiceGEP)
NV_TABLE_DEFINITIONS(RelationMatiereMEFGEP)

TCardinalDynArray TXiServiceGEP::NumerosArticlesDEtablissementNumero(uint32_t ANumero) {
  TypeServiceGEP masque{};
  masque.NumeroEtablissement = ANumero;
  return FIndexParEtablissementMatricule->TrouverNumeros(masque, 1).ToArray();
}

TCardinalDynArray TXiServiceGEP::NumerosArticlesDeMatiereNumero(uint32_t ANumero) {
  TypeServiceGEP masque{};
  masque.NumeroMatiere = ANumero;
  return FIndexParMatiereModaliteGroupeEtModaliteDElection->TrouverNumeros(masque, 1).ToArray();
}

TCardinalDynArray TXiServiceGEP::NumerosArticlesDeGroupeGEPNumero(uint32_t ANumero) {
  return ArticlesTels(*FIndexCreation, [ANumero](const TypeServiceGEP& s) {
    return s.NumeroGroupe == ANumero && s.GenreGroupe == TypeGenreGroupeServiceGEP::EstUnGroupeGEP;
  });
}

TCardinalDynArray TXiServiceGEP::NumerosArticlesDeDivisionGEPNumero(uint32_t ANumero) {
  return ArticlesTels(*FIndexCreation, [ANumero](const TypeServiceGEP& s) {
    return s.NumeroGroupe == ANumero && s.GenreGroupe == TypeGenreGroupeServiceGEP::EstUneDivisionGEP;
  });
}

uint32_t TXiServiceGEP::NumeroDisciplineAffecteALaMatiereDansLesServices(uint32_t ANoMatiereGEP) {
  TypeServiceGEP masque{};
  masque.NumeroMatiere = ANoMatiereGEP;
  // Only this first service is read. If a subject has a service for division 3 without discipline
  // and one for group 1 with discipline 8, the division sorts first and the answer is 0, not 8.
  const uint32_t premier = FIndexParMatiereEtGroupe->TrouverNumero(masque, 1);
  return premier != 0 ? GetArticleEx(premier)->FContenu.NumeroDiscipline : 0;
}

}  // namespace nv
