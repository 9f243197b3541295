// Generated parts and look-ups of the families, sub-families and family relations.
#include "model/timetable/table_zyv_famille.h"

#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/parcours_liens.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_groupe.h"

namespace nv {

NV_TABLE_DEFINITIONS(Famille)
NV_TABLE_DEFINITIONS(SousFamille)
NV_TABLE_DEFINITIONS(RelationFamille)

TypeGenreFamille TXiFamille::GenreFamilleDeFamilleNumero(uint32_t ANumeroFamille) const {
  const TArticleXi<TypeFamille>* article = GetArticle(ANumeroFamille);
  return article ? article->FContenu.GenreFamille : TypeGenreFamille::FamAucun;
}

uint32_t TXiSousFamille::NumeroFamilleDeSousFamilleNumero(uint32_t ANumeroSousFamille) const {
  const TArticleXi<TypeSousFamille>* article = GetArticle(ANumeroSousFamille);
  return article ? article->FContenu.NumeroFamille : 0;
}

TCardinalDynArray TXiRelationFamille::NumerosArticlesDElementNumeroEtGenre(uint32_t ANumero, TypeGenreFamille AGenre) {
  return ArticlesTels(*FIndexCreation, [ANumero, AGenre](const TypeRelationFamille& ARelation) {
    return ARelation.NumeroElement == ANumero && ARelation.GenreFamille == AGenre;
  });
}

TCardinalDynArray TXiRelationFamille::NumerosElementsDeFamilleNumero(uint32_t ANumero) {
  return ChampsDesLiensDe(*FIndexParFamilleEtElement, ANumero, &TypeRelationFamille::NumeroFamille,
                          &TypeRelationFamille::NumeroElement);
}

TCardinalDynArray TXiRelationFamille::NumerosFamillesDElementNumero(uint32_t ANumero) {
  return ChampsDesLiensDe(*FIndexParElementEtFamille, ANumero, &TypeRelationFamille::NumeroElement,
                          &TypeRelationFamille::NumeroFamille);
}

}  // namespace nv
