// Storage of the class-structure and pupil relations: the codecs made from the declarations, the
// component of a group, the element of a placing and the course elements resolved once the courses are
// loaded.
#include "storage/timetable/net_table_zyv_relations_structure.h"

#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_famille.h"
#include "model/timetable/table_zyv_partie_de_classe.h"

namespace nv {

namespace {
TXiClientServeur_* TableDeComposante(stockage::TContexteCodec& AContexte, TypeGenreRessource AGenre) {
  return AGenre == TypeGenreRessource::Classe ? stockage::TableDe<TXiClasse>(AContexte)
                                              : stockage::TableDe<TXiPartieDeClasse>(AContexte);
}

// The genre of the family; FamAucun when it does not exist.
TypeGenreFamille GenreDeFamille(stockage::TContexteCodec& AContexte, uint32_t ANumeroFamille) {
  TBaseXi* base = AContexte.BaseXi();
  TXiFamille* familles = base ? base->TableDeClasse<TXiFamille>() : nullptr;
  return familles ? familles->GenreFamilleDeFamilleNumero(ANumeroFamille) : TypeGenreFamille::FamAucun;
}
}  // namespace

void TReglesNetRelationGroupeComposante::Composante(stockage::TContexteCodec& AContexte, const uint32_t& AIdent,
                                                    TypeRelationGroupeComposante& AArticle) {
  AArticle.NumeroComposante = ConvertirIdentEnNumero(TableDeComposante(AContexte, AArticle.GenreComposante), AIdent,
                                                     true, AContexte.Xi(), AContexte.Erreur, false, 0);
}

void TReglesNetRelationGroupeComposante::Composante(stockage::TContexteCodec& AContexte,
                                                    const TypeRelationGroupeComposante& AArticle, uint32_t& AIdent) {
  AIdent = ConvertirNumeroEnIdent(TableDeComposante(AContexte, AArticle.GenreComposante), AArticle.NumeroComposante,
                                  true, AContexte.Xi(), AContexte.Erreur, false, 0);
}

void TReglesNetRelationFamille::Element(stockage::TContexteCodec& AContexte, const uint32_t& AIdent,
                                        TypeRelationFamille& AArticle) {
  AArticle.GenreFamille = GenreDeFamille(AContexte, AArticle.NumeroFamille);
  if (AArticle.GenreFamille == TypeGenreFamille::FamCours && AIdent != 0) {
    // While the base loads, the courses may not be read yet: the Ident waits for them.
    TXiClientServeur_* cours = stockage::TableDuGenre(AContexte, AArticle.GenreFamille);
    // varies: the codec's context holds its table as any table; only some wait for the courses
    auto* attente = dynamic_cast<TAttenteElementsCours*>(&AContexte.Table);
    if (cours && !cours->IdentEnNumero(AIdent) && attente && attente->EnChargement()) {
      AArticle.NumeroElement = AIdent;
      attente->MettreEnAttente(AArticle.Ident);
      return;
    }
  }
  AArticle.NumeroElement =
      stockage::NumeroDuGenre(AContexte, AArticle.GenreFamille, AIdent, true, false, 0, MsgElementFamilleInexistant);
}

void TReglesNetRelationFamille::Element(stockage::TContexteCodec& AContexte, const TypeRelationFamille& AArticle,
                                        uint32_t& AIdent) {
  AIdent = stockage::IdentDuGenre(AContexte, GenreDeFamille(AContexte, AArticle.NumeroFamille), AArticle.NumeroElement,
                                  true, false, 0, MsgElementFamilleInexistant);
}

void TReglesNetRelationFamille::ResoudreElementsCours(TNetXi& ATable, const std::vector<uint32_t>& AIdentsRelations) {
  // varies: the rules serve the table in whichever base holds it, the timetable base or a test's
  auto* base = dynamic_cast<TBaseXiZYV*>(ATable.BaseXi());
  if (!base || !base->FRelationFamille || !base->FCours) return;
  TXiRelationFamille* relations = base->FRelationFamille;
  for (uint32_t ident : AIdentsRelations) {
    const uint32_t numero = relations->IdentEnNumero(ident);
    TypeRelationFamille relation;
    if (!numero || !relations->TryGet(numero, relation)) continue;
    // An Ident that names no course leaves no element.
    relation.NumeroElement = base->FCours->IdentEnNumero(relation.NumeroElement);
    relations->ModifierArticle(numero, relation);
  }
}

NV_STOCKAGE_DEFINITIONS(RelationGroupeComposante)
NV_STOCKAGE_DEFINITIONS(RelationPartiesDeClasse)
NV_STOCKAGE_DEFINITIONS(RelationRessourceEleve)
NV_STOCKAGE_DEFINITIONS(RelationMatiereEleve)
NV_STOCKAGE_DEFINITIONS(RelationFamille)

}  // namespace nv
