// Generated part and rules of the stage tables.
#include "model/shared/table_drv_paliers.h"

#include <algorithm>

#include "model/shared/table_drv_competences.h"

namespace nv {

// Answers list and look-up queries on stages, stage-pillar links and sub-items by walking the
// tables' sorted indexes. Simple queries fill the leading key fields of a blank record, search on
// that prefix and read on while the fields still match. The level-specific queries first ask the
// stage and pillar tables for article numbers, then turn each pair into a link number through
// Lien, where 0 stands for a missing piece. Results are built afresh at each call, so they reflect
// the tables at that moment.
NV_TABLE_DEFINITIONS(Palier)
NV_TABLE_DEFINITIONS(RelationPalierPilierDeCompetence)
NV_TABLE_DEFINITIONS(SousItem)

// --- stages ---

TCardinalDynArray TXiPalier::NumerosArticlesTriesParOrdre() {
  TCardinalDynArray numeros;
  // The rank index is not unique, so stages sharing a rank all appear in the result.
  TypeIter<TypePalier> iter = FIndexParOrdre->FromStart();
  while (iter.Suivant()) numeros.push_back(iter.Numero());
  return numeros;
}

// --- stage-pillar links ---

TCardinalDynArray TXiRelationPalierPilierDeCompetence::NumerosPiliersDeCompetenceDePalierNumero(uint32_t ANumero) {
  TCardinalDynArray piliers;
  TypeRelationPalierPilierDeCompetence masque{};
  masque.NumeroPalier = ANumero;
  TypeIter<TypeRelationPalierPilierDeCompetence> iter = FIndexParPalierEtPilierDeCompetence->InitSearch(masque, 1);
  // The index sorts by stage, then pillar, so the first entry of another stage ends the walk: with
  // links (2,5), (2,7) and (3,1), stage 2 gives 5 and 7.
  while (iter.Suivant() && iter.FArticle->FContenu.NumeroPalier == ANumero)
    piliers.push_back(iter.FArticle->FContenu.NumeroPilierDeCompetence);
  return piliers;
}

TCardinalDynArray TXiRelationPalierPilierDeCompetence::NumerosPaliersDePilierDeCompetenceNumero(uint32_t ANumero) {
  TCardinalDynArray paliers;
  TypeRelationPalierPilierDeCompetence masque{};
  masque.NumeroPilierDeCompetence = ANumero;
  // This walk needs the index that starts with the pillar; in the other one, a pillar's links are
  // scattered among the stages.
  TypeIter<TypeRelationPalierPilierDeCompetence> iter = FIndexParPilierDeCompetenceEtPalier->InitSearch(masque, 1);
  while (iter.Suivant() && iter.FArticle->FContenu.NumeroPilierDeCompetence == ANumero)
    paliers.push_back(iter.FArticle->FContenu.NumeroPalier);
  return paliers;
}

TCardinalDynArray TXiRelationPalierPilierDeCompetence::LiensParDefaut(uint32_t APalier,
                                                                      const TCardinalDynArray& APiliers) {
  TCardinalDynArray liens;
  // Lien gives 0 for a pair without a link, which is skipped; if APalier is 0 the result is
  // therefore empty.
  for (uint32_t pilier : APiliers)
    if (const uint32_t lien = Lien(APalier, pilier)) liens.push_back(lien);
  std::sort(liens.begin(), liens.end());
  // std::unique only drops adjacent repeats, so the sort must come first: 9, 4, 9 becomes 4, 9, 9,
  // then 4, 9.
  liens.erase(std::unique(liens.begin(), liens.end()), liens.end());
  return liens;
}

TCardinalDynArray TXiRelationPalierPilierDeCompetence::NumerosArticlesParDefautDeNiveauCollege() {
  return LiensParDefaut(FTablePalier->GetNumeroPalierCollege(),
                        FTablePilierDeCompetence->NumerosArticlesParDefautDeNiveauCollege());
}

TCardinalDynArray TXiRelationPalierPilierDeCompetence::NumerosArticlesParDefautDeNiveauLycee() {
  return LiensParDefaut(FTablePalier->GetNumeroPalierLycee(),
                        FTablePilierDeCompetence->NumerosArticlesParDefautDeNiveauLycee());
}

uint32_t TXiRelationPalierPilierDeCompetence::NumeroArticleDePilierLVENiveauA2() {
  return Lien(FTablePalier->GetNumeroPalierCollege(), FTablePilierDeCompetence->GetNumeroLVEA2());
}

uint32_t TXiRelationPalierPilierDeCompetence::NumeroArticleDePilierLVENiveauB1() {
  // Uses the same pillar as the A2 look-up; only the stage differs.
  return Lien(FTablePalier->GetNumeroPalierLycee(), FTablePilierDeCompetence->GetNumeroLVEA2());
}

uint32_t TXiRelationPalierPilierDeCompetence::NumeroArticleDePilierB2INiveauCollege() {
  return Lien(FTablePalier->GetNumeroPalierCollege(), FTablePilierDeCompetence->GetNumeroInfosEtCommunication());
}

uint32_t TXiRelationPalierPilierDeCompetence::NumeroArticleDePilierB2INiveauLycee() {
  return Lien(FTablePalier->GetNumeroPalierLycee(), FTablePilierDeCompetence->GetNumeroInfosEtCommunication());
}

TCardinalDynArray TXiRelationPalierPilierDeCompetence::NumerosPaliersUtilises() {
  TCardinalDynArray paliers;
  // Starting from the ranked stages, not from the links, gives the rank order and lists a stage
  // once however many links it has.
  for (uint32_t palier : FTablePalier->NumerosArticlesTriesParOrdre()) {
    TypeRelationPalierPilierDeCompetence masque{};
    masque.NumeroPalier = palier;
    // Only the first key field is compared, so the pillar left at 0 in the mask does not matter.
    if (FIndexParPalierEtPilierDeCompetence->NombreArticlesEgaux(masque, 1) > 0) paliers.push_back(palier);
  }
  return paliers;
}

// --- sub-items ---

TCardinalDynArray TXiSousItem::NumerosArticlesDeCompetenceEtPalier(uint32_t ANumeroCompetence, uint32_t ANumeroPalier) {
  TCardinalDynArray numeros;
  TypeSousItem masque{};
  masque.NumeroCompetence = ANumeroCompetence;
  masque.NumeroPalier = ANumeroPalier;
  TypeIter<TypeSousItem> iter = FIndexParCompetenceEtPalier->InitSearch(masque, 2);
  while (iter.Suivant() && iter.FArticle->FContenu.NumeroCompetence == ANumeroCompetence &&
         iter.FArticle->FContenu.NumeroPalier == ANumeroPalier)
    numeros.push_back(iter.Numero());
  return numeros;
}

TCardinalDynArray TXiSousItem::NumerosArticlesDePilierEtPalier(uint32_t ANumeroPilier, uint32_t ANumeroPalier) {
  TCardinalDynArray numeros;
  // The competence order comes from this outer loop; a competence without sub-items at the stage
  // adds nothing.
  for (uint32_t competence : FTableCompetence->NumeroArticlesSelonOrdreDePilier(ANumeroPilier)) {
    const TCardinalDynArray sousItems = NumerosArticlesDeCompetenceEtPalier(competence, ANumeroPalier);
    numeros.insert(numeros.end(), sousItems.begin(), sousItems.end());
  }
  return numeros;
}

std::string TXiSousItem::GetCodeUnique(uint32_t ANumeroCompetence, uint32_t ANumeroPalier) {
  const std::string prefixe = std::to_string(ANumeroCompetence) + "." + std::to_string(ANumeroPalier) + ".";
  // Gaps are reused: for competence 12 and stage 3, with "12.3.1" and "12.3.3" taken, the answer
  // is "12.3.2". The code is not reserved, so a second call before a sub-item is stored with it
  // returns the same one.
  for (uint32_t n = 1;; ++n) {
    std::string code = prefixe + std::to_string(n);
    if (NumeroArticleDeCode(code) == 0) return code;
  }
}

}  // namespace nv
