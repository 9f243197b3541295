// Generated parts and rules of the national pupils, their responsibles records, groups and subjects.
#include "model/timetable/table_zyv_eleve_gep.h"

#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_grades_statuts.h"
#include "model/shared/table_drv_groupe_gep.h"
#include "model/shared/table_drv_historiques_eleves.h"
#include "model/shared/table_drv_matiere_gep.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/shared/table_drv_pays.h"
#include "model/shared/table_drv_provenance.h"
#include "model/shared/table_drv_regimes_examens.h"
#include "model/shared/table_drv_responsable_gep.h"
#include "model/shared/table_drv_ville.h"
#include "model/timetable/parcours_liens.h"

namespace nv {

// Supplies the macro-generated definitions of four tables, then their handwritten rules: a blank
// pupil is built from the record down to each school year, and group membership is read in both
// directions from one link table through two indexes.
NV_TABLE_DEFINITIONS(ResponsablesEleveGEP)
NV_TABLE_DEFINITIONS(EleveGEP)
NV_TABLE_DEFINITIONS(RelationGroupeEleveGEP)
NV_TABLE_DEFINITIONS(RelationMatiereEleveGEP)

// --- National pupils ---

void TXiEleveGEP::InitialiserInfoAnnee(TypeInfoAnnee& AInfoAnnee) {
  AInfoAnnee = TypeInfoAnnee{};
  // Must follow the reset, which would wipe it. The reference forbids null, yet 0 is stored when
  // no regime table is attached.
  AInfoAnnee.NumeroRegimeSortie = FTableRegimeSortie ? FTableRegimeSortie->NumeroArticleVide() : 0;
}

void TXiEleveGEP::InitialiserInfosAnnees(TypeInfosAnnees& AInfosAnnees) {
  InitialiserInfoAnnee(AInfosAnnees[TypeGenreAnnee::IA_EnCours]);
  InitialiserInfoAnnee(AInfosAnnees[TypeGenreAnnee::IA_Precedente]);
}

void TXiEleveGEP::InitialiserArticle(TypeEleveGEP& AEleveGEP) {
  // Emptying comes first because it would erase the regimes and IdPrv set below.
  ViderArticle(AEleveGEP);
  InitialiserInfosAnnees(AEleveGEP.InfosAnnees);
  AEleveGEP.IdPrv = 0xFFFFFFFF;
}

bool TXiEleveGEP::AQuitteLEtablissement(uint32_t ANumeroEleveGEP, TDateTime ADate) {
  return EstSorti(ANumeroEleveGEP, ADate);
}

// --- Groups of national pupils ---

TCardinalDynArray TXiRelationGroupeEleveGEP::NumerosGroupesGEPDEleveGEPNumero(uint32_t ANumero) {
  // The index sorts by pupil, then group, so links (7,2) and (7,5) are neighbours and pupil 7
  // yields 2, 5.
  return ChampsDesLiensDe(*FIndexParEleveGEPEtGroupeGEP, ANumero, &TypeRelationGroupeEleveGEP::NumeroEleveGEP,
                          &TypeRelationGroupeEleveGEP::NumeroGroupeGEP);
}

TCardinalDynArray TXiRelationGroupeEleveGEP::NumerosElevesGEPDeGroupeGEPNumero(uint32_t ANumero) {
  // Mirror look-up: index and field roles swap together. This index is NonUnique, but the other
  // one's unique pair keeps a pupil from appearing twice.
  return ChampsDesLiensDe(*FIndexParGroupeGEPEtEleveGEP, ANumero, &TypeRelationGroupeEleveGEP::NumeroGroupeGEP,
                          &TypeRelationGroupeEleveGEP::NumeroEleveGEP);
}

}  // namespace nv
