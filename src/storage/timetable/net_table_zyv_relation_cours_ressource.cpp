// Storage of the course-resource relations: the codecs made from the declaration and the resource of
// the record's genre.
#include "storage/timetable/net_table_zyv_relation_cours_ressource.h"

#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_ponderation.h"

namespace nv {

void TReglesNetRelationCoursRessource::Ressource(stockage::TContexteCodec& AContexte, const uint32_t& AIdent,
                                                 TypeRelationCoursRessource& AArticle) {
  if (static_cast<uint8_t>(AArticle.GenreRessource) >= NombreGenresRessource) {
    AContexte.AjouterErreur(MsgRelationCoursRessourceGenreInvalide, true);
    AArticle.NumeroRessource = 0;
    return;
  }
  AArticle.NumeroRessource = ConvertirIdentEnNumero(stockage::TableDuGenre(AContexte, AArticle.GenreRessource), AIdent,
                                                    true, AContexte.Xi(), AContexte.Erreur, false, 0);
}

void TReglesNetRelationCoursRessource::Ressource(stockage::TContexteCodec& AContexte,
                                                 const TypeRelationCoursRessource& AArticle, uint32_t& AIdent) {
  AIdent = ConvertirNumeroEnIdent(stockage::TableDuGenre(AContexte, AArticle.GenreRessource), AArticle.NumeroRessource,
                                  true, AContexte.Xi(), AContexte.Erreur, false, 0);
}

NV_STOCKAGE_DEFINITIONS(RelationCoursRessource)

}  // namespace nv
