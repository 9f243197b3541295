// Storage of the relations of the national data: the codecs made from the declarations and the group of
// a group-division link.
#include "storage/timetable/net_table_zyv_relations_gep.h"

#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_groupe_gep.h"
#include "model/shared/table_drv_matiere_gep.h"
#include "model/shared/table_drv_nomenclatures_gep.h"

namespace nv {

namespace {
// Both hooks choose the table here, so load and save can't disagree. Genre 1 gives the national
// groups; any other byte, known or not, gives the national divisions.
TXiClientServeur_* TableDuGroupe(stockage::TContexteCodec& AContexte, TypeGenreRelationRessourceGEP AGenre) {
  return AGenre == TypeGenreRelationRessourceGEP::tgr_GroupeComposante ? stockage::TableDe<TXiGroupeGEP>(AContexte)
                                                                       : stockage::TableDe<TXiDivisionGEP>(AContexte);
}
}  // namespace

// Load: the genre must already be in AArticle, which is why both layouts declare it ahead of this
// hook.
void TReglesNetRelationGroupeDivisionGEP::Groupe(stockage::TContexteCodec& AContexte, const uint32_t& AIdent,
                                                 TypeRelationGroupeDivisionGEP& AArticle) {
  AArticle.NumeroGroupe = ConvertirIdentEnNumero(TableDuGroupe(AContexte, AArticle.GenreRelationRessourceGEP), AIdent,
                                                 true, AContexte.Xi(), AContexte.Erreur, false, 0);
}

// Save: the mirror of the load hook; the const argument tells the two overloads apart.
void TReglesNetRelationGroupeDivisionGEP::Groupe(stockage::TContexteCodec& AContexte,
                                                 const TypeRelationGroupeDivisionGEP& AArticle, uint32_t& AIdent) {
  // Keep the table and flags the same as on load: number 7 among the groups and number 7 among the
  // divisions are different articles.
  AIdent = ConvertirNumeroEnIdent(TableDuGroupe(AContexte, AArticle.GenreRelationRessourceGEP), AArticle.NumeroGroupe,
                                  true, AContexte.Xi(), AContexte.Erreur, false, 0);
}

// Each name needs its declaration and its NV_STOCKAGE line in the header.
NV_STOCKAGE_DEFINITIONS(RelationDivisionMEFGEP)
NV_STOCKAGE_DEFINITIONS(RelationGroupeDivisionGEP)
NV_STOCKAGE_DEFINITIONS(RelationGroupeEleveGEP)
NV_STOCKAGE_DEFINITIONS(RelationMatiereEleveGEP)
NV_STOCKAGE_DEFINITIONS(RelationMatiereMEFGEP)

}  // namespace nv
