// The national-structure queries: the headcount of a division part, stored or counted in a group.
#include "model/params/requetes_structures_gep.h"

namespace nv {

TRequetesStructuresGEP::TRequetesStructuresGEP(TXiDivisionGEP* AXiDivisionGEP, TXiEleveGEP* AXiEleveGEP,
                                               TXiRelationGroupeEleveGEP* AXiRelationGroupeEleveGEP,
                                               TXiRelationGroupeDivisionGEP* AXiRelationGroupeDivisionGEP)
    : FXiDivisionGEP(AXiDivisionGEP),
      FXiEleveGEP(AXiEleveGEP),
      FXiRelationGroupeEleveGEP(AXiRelationGroupeEleveGEP),
      FXiRelationGroupeDivisionGEP(AXiRelationGroupeDivisionGEP) {}

uint32_t TRequetesStructuresGEP::EffectifDePartieGEPNumero(uint32_t ANumeroPartieGEP, uint32_t ANumeroGroupeGEP) const {
  TypeDivisionGEP partie;
  if (ANumeroPartieGEP == 0 || !FXiDivisionGEP->TryGet(ANumeroPartieGEP, partie) || !partie.Partie) return 0;
  // A stored headcount wins even when a group is given; 0 means not stored, so only then are the
  // pupils counted.
  if (partie.Effectif != 0) return partie.Effectif;
  if (ANumeroGroupeGEP == 0) return 0;
  // Pupils carry the number of their division, not of the part, so the part is turned into its
  // division before the count.
  const uint32_t division = FXiRelationGroupeDivisionGEP->NumeroDivisionGEPDePartieGEPNumero(ANumeroPartieGEP);
  uint32_t effectif = 0;
  for (uint32_t eleve : FXiRelationGroupeEleveGEP->NumerosElevesGEPDeGroupeGEPNumero(ANumeroGroupeGEP)) {
    TypeEleveGEP e;
    // A pupil listed in the group but missing from the pupils table is skipped rather than
    // raising. With three pupils of the division in the group, one of them gone, the answer is 2.
    if (!FXiEleveGEP->TryGet(eleve, e) || FXiEleveGEP->AQuitteLEtablissement(eleve, 0)) continue;
    if (e.NumeroDivision == division) ++effectif;
  }
  return effectif;
}

}  // namespace nv
