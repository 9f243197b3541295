// The national-structure queries: the headcount of a division part, stored or counted in a group.
#include "model/params/requetes_structures_gep.h"

#include "model/shared/constructeurs_requetes.h"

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
  if (partie.Effectif != 0) return partie.Effectif;
  if (ANumeroGroupeGEP == 0) return 0;
  const uint32_t division = FXiRelationGroupeDivisionGEP->NumeroDivisionGEPDePartieGEPNumero(ANumeroPartieGEP);
  uint32_t effectif = 0;
  for (uint32_t eleve : FXiRelationGroupeEleveGEP->NumerosElevesGEPDeGroupeGEPNumero(ANumeroGroupeGEP)) {
    TypeEleveGEP e;
    if (!FXiEleveGEP->TryGet(eleve, e) || FXiEleveGEP->AQuitteLEtablissement(eleve, 0)) continue;
    if (e.NumeroDivision == division) ++effectif;
  }
  return effectif;
}

namespace {
// The timetable base creates its national-structure queries by class name, given the national
// divisions, the divisions of groups and parts, the pupils of groups and the national pupils.
[[maybe_unused]] const bool GConstructeurRequetesStructuresGEPEnregistre =
    (TConstructeursRequetes::Enregistrer("TRequetesStructuresGEP",
                                         [](std::span<const TArgumentConstruction> AArguments) -> TRequetesXi* {
                                           if (AArguments.size() != 4) return nullptr;
                                           auto* divisions = AArguments[0].Vers<TXiDivisionGEP>();
                                           auto* groupesDivisions = AArguments[1].Vers<TXiRelationGroupeDivisionGEP>();
                                           auto* groupesEleves = AArguments[2].Vers<TXiRelationGroupeEleveGEP>();
                                           auto* eleves = AArguments[3].Vers<TXiEleveGEP>();
                                           if (!divisions || !groupesDivisions || !groupesEleves || !eleves)
                                             return nullptr;
                                           return Creer<TRequetesStructuresGEP>(divisions, eleves, groupesEleves,
                                                                                groupesDivisions);
                                         }),
     true);
}  // namespace

}  // namespace nv
