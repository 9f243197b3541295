// Generated parts and rules of the MEFs, the subject-MEF relations and their mother-daughter links.
#include "model/timetable/table_zyv_mef.h"

#include "model/shared/table_drv_discipline.h"
#include "model/shared/table_drv_niveau.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/timetable/table_zyv_ponderation.h"

namespace nv {

// Fills new MEF and subject-MEF records with their defaults and answers look-ups over the three
// tables. The filtered list queries share RelationsDe, which walks one index from a given MEF or
// subject and keeps the relations a predicate accepts. Motherhood is read from the relation
// itself, but daughters are counted in the link table, so answers that combine the two hold only
// while both agree.
NV_TABLE_DEFINITIONS(MEF)
NV_TABLE_DEFINITIONS(RelationMatiereMEF)
NV_TABLE_DEFINITIONS(RelationRelationsMatiereMEF)

// --- MEFs ---

void TXiMEF::InitialiserArticle(TypeMEF& AMEF) {
  ViderArticle(AMEF);
  // Set after ViderArticle, which would otherwise wipe the default.
  AMEF.EffectifParClasse = FParametresPrevisionnel ? FParametresPrevisionnel->NombreElevesParClasseParDefaut() : 0;
}

uint32_t TXiMEF::NumeroNiveau(uint32_t ANumeroMEF) {
  const TArticleXi<TypeMEF>* mef = GetArticle(ANumeroMEF);
  return mef ? mef->FContenu.NumeroNiveau : 0;
}

uint32_t TXiMEF::NumeroMEFDeMEFGEPNumero(uint32_t ANumeroMEFGEP) {
  TypeMEF masque{};
  masque.NumeroMEFGEP = ANumeroMEFGEP;
  // The index is not unique: when several MEFs share a national MEF, one number comes back, and
  // NumerosArticlesDeMEFGEPNumero lists them all.
  return FIndexParsParMEFGEP->TrouverNumero(masque, 1);
}

// --- Subject-MEF relations ---

namespace {

using TRelation = TypeRelationMatiereMEF;

// The relations of an index whose first field AChamp is ANumero and that AGarder keeps, in index order.
template <class FGarder>
TCardinalDynArray RelationsDe(TIndexComparaison<TRelation>& AIndex, uint32_t ANumero, uint32_t TRelation::*AChamp,
                              FGarder AGarder) {
  // AChamp must be the first field of AIndex, since equal values are contiguous only then.
  TRelation masque{};
  masque.*AChamp = ANumero;
  TCardinalDynArray numeros;
  TypeIter<TRelation> iter = AIndex.InitSearch(masque, 1);
  // The first other value ends the walk, while a relation refused by AGarder is merely skipped:
  // with keys 3, 3, 5 and ANumero 3, two relations are tested.
  while (iter.Suivant() && iter.FArticle->FContenu.*AChamp == ANumero)
    if (AGarder(iter.FArticle->FContenu)) numeros.push_back(iter.Numero());
  return numeros;
}

}  // namespace

void TXiRelationMatiereMEF::InitialiserArticle(TypeRelationMatiereMEF& ARelation) {
  ViderArticle(ARelation);
  // The weighting reference is declared NullInterdit, unlike the discipline's, so 0 is no usable
  // weighting; it is set here when no table was given.
  ARelation.NumeroPonderation = FTablePonderation ? FTablePonderation->NumeroPonderationNeutre() : 0;
  ARelation.NumeroDiscipline = 0;
  ARelation.ModaliteDElection = TypeModaliteDElection::SansModalite;
  ARelation.EffectifParGroupe = FParametresPrevisionnel ? FParametresPrevisionnel->NombreElevesParGroupeParDefaut() : 0;
}

TCardinalDynArray TXiRelationMatiereMEF::NumerosArticlesDeMEFNumero(uint32_t ANumero) {
  return RelationsDe(*FIndexParMEFMatieModalPondeEtDurees, ANumero, &TRelation::NumeroMEF,
                     [](const TRelation&) { return true; });
}

TCardinalDynArray TXiRelationMatiereMEF::NumerosArticlesDeMEFNumeroEtEffectif(uint32_t ANumeroMEF, uint32_t AEffectif) {
  return RelationsDe(*FIndexParMEFMatieModalPondeEtDurees, ANumeroMEF, &TRelation::NumeroMEF,
                     [AEffectif](const TRelation& r) { return r.Effectif == AEffectif; });
}

void TXiRelationMatiereMEF::MatieresDeRelationMatiereMEF(uint32_t ANumeroRelationMatiereMEF, uint32_t& ANoMatiere,
                                                         uint32_t& ANoSousMatiere) {
  ANoMatiere = ANoSousMatiere = 0;
  const TArticleXi<TRelation>* relation = GetArticle(ANumeroRelationMatiereMEF);
  if (!relation) return;
  ANoSousMatiere = relation->FContenu.NumeroMatiere;
  // A mother finds itself here, so both results are equal. If relation 12 (subject 7) has mother
  // 10 (subject 4), the results are 4 and 7.
  const TArticleXi<TRelation>* mere = GetArticle(relation->FContenu.NumeroRelationMere);
  ANoMatiere = mere ? mere->FContenu.NumeroMatiere : relation->FContenu.NumeroMatiere;
}

TCardinalDynArray TXiRelationMatiereMEF::NumerosArticlesDeMatiereNumeroDEffectifParGroupe(uint32_t ANumeroMatiere,
                                                                                          uint32_t AEffectifParGroupe) {
  return RelationsDe(*FIndexParMatiereMEFModaliteEtMere, ANumeroMatiere, &TRelation::NumeroMatiere,
                     [AEffectifParGroupe](const TRelation& r) { return r.EffectifParGroupe == AEffectifParGroupe; });
}

TCardinalDynArray TXiRelationMatiereMEF::NumerosArticlesDeMatiereNumeroDeDiscipline(uint32_t ANumeroMatiere,
                                                                                    uint32_t ANumeroDiscipline) {
  // A discipline of 0 selects the subject's relations that have none.
  return RelationsDe(*FIndexParMatiereMEFModaliteEtMere, ANumeroMatiere, &TRelation::NumeroMatiere,
                     [ANumeroDiscipline](const TRelation& r) { return r.NumeroDiscipline == ANumeroDiscipline; });
}

bool TXiRelationMatiereMEF::EstMere(uint32_t ANumero) {
  const TArticleXi<TRelation>* relation = GetArticle(ANumero);
  // A relation whose mother number is still 0 is not a mother yet.
  return relation && relation->FContenu.NumeroRelationMere == ANumero;
}

// --- Mother-daughter links ---

uint32_t TXiRelationRelationsMatiereMEF::NombreFillesDeRelationMatiereMEFNumero(uint32_t ANumero) {
  // Counting links counts daughters, because the unique index on NumeroRelationFille allows each
  // daughter a single link.
  return static_cast<uint32_t>(NumerosArticlesDeRelationMereNumero(ANumero).size());
}

bool TXiRelationRelationsMatiereMEF::RelationMereSansFille(uint32_t ANumeroMatiereMEF) {
  // EstMere is needed because a daughter has no daughters either and would pass the count alone.
  return FTableRelationMatiereMEF->EstMere(ANumeroMatiereMEF) &&
         NombreFillesDeRelationMatiereMEFNumero(ANumeroMatiereMEF) == 0;
}

EnsembleCardinal TXiRelationRelationsMatiereMEF::EnsembleRelationMatiereMEFDeMEFNumero(uint32_t ANumeroMEF,
                                                                                       bool AAvecMeres,
                                                                                       bool AAvecDesactive) {
  EnsembleCardinal ensemble;
  // Daughters are counted through their links, deactivated or not, so a mother whose daughters are
  // all deactivated is still left out without AAvecMeres. If a MEF has mother 10 with daughters 11
  // and 12, and mother 20 without any, the set is 11, 12, 20, plus 10 with AAvecMeres.
  for (uint32_t numero :
       RelationsDe(*FTableRelationMatiereMEF->FIndexParMEFMatiereEtModalite, ANumeroMEF, &TRelation::NumeroMEF,
                   [AAvecDesactive](const TRelation& r) { return AAvecDesactive || !r.Desactivee; }))
    if (AAvecMeres || NombreFillesDeRelationMatiereMEFNumero(numero) == 0) ensemble.Add(numero);
  return ensemble;
}

}  // namespace nv
