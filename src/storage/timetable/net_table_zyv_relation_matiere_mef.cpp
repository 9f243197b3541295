// Storage of the subject-MEF relations and of the tables around them: the codecs made from the
// declarations, the mothers while a file loads and the older layouts' disciplines.
#include "storage/timetable/net_table_zyv_relation_matiere_mef.h"

#include "core/conversion_dynamique.h"
#include "model/shared/table_drv_discipline.h"
#include "model/shared/table_drv_matiere.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_ponderation.h"

namespace nv {

namespace {

// The mother is itself a relation, so its ident is looked up in this same table, through the view
// TableVue gives for the context; both reading hooks share this lookup.
uint32_t MereConvertie(stockage::TContexteCodec& AContexte, uint32_t AIdent) {
  return ConvertirIdentEnNumero(stockage::TableVue(AContexte, AContexte.Xi()), AIdent, false, AContexte.Xi(),
                                AContexte.Erreur, false, 0);
}

}  // namespace

void TReglesNetRelationMatiereMEF::Mere(stockage::TContexteCodec& AContexte, const uint32_t& AIdent,
                                        TypeRelationMatiereMEF& AArticle) {
  // A creation read from a file gets 0 here, and the after-load functions below fill the mother
  // in; a creation command on an open base, or any other command, converts at once.
  if (AContexte.Commande != TypeNetCommande::C || !stockage::BaseEnChargement(AContexte))
    AArticle.NumeroRelationMere = MereConvertie(AContexte, AIdent);
  else
    AArticle.NumeroRelationMere = 0;
}

void TReglesNetRelationMatiereMEF::Mere(stockage::TContexteCodec& AContexte, const TypeRelationMatiereMEF& AArticle,
                                        uint32_t& AIdent) {
  AIdent = ConvertirNumeroEnIdent(AContexte.Xi(), AArticle.NumeroRelationMere, false, AContexte.Xi(), AContexte.Erreur,
                                  false, 0);
}

// Unlike Mere, this does not ask whether a file is loading: a creation command on an open base
// also gets 0.
void TReglesNetRelationMatiereMEF::MereSaufCreation(stockage::TContexteCodec& AContexte, const uint32_t& AIdent,
                                                    TypeRelationMatiereMEF& AArticle) {
  AArticle.NumeroRelationMere = AContexte.Commande != TypeNetCommande::C ? MereConvertie(AContexte, AIdent) : 0;
}

void TReglesNetRelationMatiereMEF::DisciplineAvant1600(stockage::TContexteCodec& AContexte, const uint32_t& AIdent,
                                                       TypeRelationMatiereMEF& AArticle) {
  stockage::DisciplineSaufAncienneVide(AContexte, AIdent, true, AArticle.NumeroDiscipline);
}

void TReglesNetRelationDisciplineStructurePRV::DisciplineAvant1600(stockage::TContexteCodec& AContexte,
                                                                   const uint32_t& AIdent,
                                                                   TypeRelationDisciplineStructurePRV& AArticle) {
  stockage::DisciplineSaufAncienneVide(AContexte, AIdent, false, AArticle.NumeroDiscipline);
}

// The codec declares byte 81 as ignored, so the mark is read from the raw record. One offset
// serves every layout: the oldest pads bytes 28 to 31, which puts its durations at 32 and this
// byte at 81 as in the others. ANet must not be null; the calling template tests it.
void NommerMereLueCommeSaPropreMere(TBaseXiZYV* ABase, uint32_t ANumero, const uint8_t* ANet,
                                    const TypeRelationMatiereMEF& AArticle) {
  if (!ABase || !ABase->FRelationMatiereMEF || ANet[OffsetEstMereRelationMatiereMEF] == 0) return;
  // AArticle is const, so a copy carries the change: relation 12 stored as a mother is rewritten
  // with mother 12, the equality SerialiserArticle later tests to write the byte back as 1.
  TypeRelationMatiereMEF relation = AArticle;
  relation.NumeroRelationMere = ANumero;
  ABase->FRelationMatiereMEF->ModifierArticle(ANumero, relation);
}

// Relations must be loaded before their links, since a link whose daughter is not found is passed
// over without error or retry. The mother's own existence is not checked here.
void DonnerMereALaRelationFille(TBaseXiZYV* ABase, const TypeRelationRelationsMatiereMEF& ALien) {
  if (!ABase || !ABase->FRelationMatiereMEF) return;
  TypeRelationMatiereMEF fille;
  // The whole daughter is read first so that rewriting it changes only its mother.
  if (!ABase->FRelationMatiereMEF->TryGet(ALien.NumeroRelationFille, fille)) return;
  fille.NumeroRelationMere = ALien.NumeroRelationMere;
  ABase->FRelationMatiereMEF->ModifierArticle(ALien.NumeroRelationFille, fille);
}

NV_STOCKAGE_DEFINITIONS(RelationMatiereMEF)
NV_STOCKAGE_DEFINITIONS(RelationRelationsMatiereMEF)
NV_STOCKAGE_DEFINITIONS(RelationStructureMatiereMEF)
NV_STOCKAGE_DEFINITIONS(RelationDisciplineStructurePRV)

}  // namespace nv
