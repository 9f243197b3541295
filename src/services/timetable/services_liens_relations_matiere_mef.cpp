/*
 * Maintains the links between mother and daughter subject-MEF relations, and those between
 * forecast structures and these relations. For the first kind, the link row and the mother
 * recorded on the relations are two copies of one fact, so creation and deletion change both
 * inside one transaction, going through the relations' own service. For the second kind the row
 * stands alone, except when detaching it leaves its structure without a relation, in which case
 * the structure is deleted through its service.
 */
#include "services/timetable/services_liens_relations_matiere_mef.h"

#include "model/timetable/service_zyv_relation_matiere_mef.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_structure_prv.h"
#include "net/services/interfaces_declarees.h"

namespace nv {

NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceRelationRelationsMatiereMEF)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceRelationStructureMatiereMEF)

// --- mothers and daughters ----------------------------------------------------------------------------------

uint32_t TServiceRelationRelationsMatiereMEF::CreerLien(TypeRelationRelationsMatiereMEF& ALien) {
  // Declared outside the lambda so that the number outlives the transaction block and can be
  // returned.
  uint32_t numero = 0;
  EnTransaction(*this, [&] {
    numero = CreerSurModeleStandard(ALien);
    // The mother is made a mother of itself, even when it was the daughter of another.
    IPtr<IServiceRelationMatiereMEF> relations = ServiceDeListe<IServiceRelationMatiereMEF>(ListeProxies());
    // For a link from mother 12 to daughter 30, relation 12 ends with mother 12 and relation 30
    // with mother 12. A failure in either call takes the new link away with it.
    relations->ModifierRelationMere(ALien.NumeroRelationMere, ALien.NumeroRelationMere);
    relations->ModifierRelationMere(ALien.NumeroRelationFille, ALien.NumeroRelationMere);
  });
  return numero;
}

void TServiceRelationRelationsMatiereMEF::CreerSurModele(TypeRelationRelationsMatiereMEF& ARelationRelationsMatiereMEF,
                                                         uint32_t& ANumeroCree) {
  ANumeroCree = CreerLien(ARelationRelationsMatiereMEF);
}

void TServiceRelationRelationsMatiereMEF::Creer(uint32_t ANumeroRelationMere, uint32_t ANumeroRelationFille,
                                                uint32_t& ANumeroCree) {
  TypeRelationRelationsMatiereMEF lien;
  // The defaults are laid down first, since initialising after the two assignments could overwrite
  // them.
  Table()->InitialiserArticle_(&lien);
  lien.NumeroRelationMere = ANumeroRelationMere;
  lien.NumeroRelationFille = ANumeroRelationFille;
  ANumeroCree = CreerLien(lien);
}

void TServiceRelationRelationsMatiereMEF::Supprimer(uint32_t ANumeroRelationRelationsMatiereMEF) {
  TXiClientServeur<TypeRelationRelationsMatiereMEF>* table = Table();
  // Checked before the read and outside the transaction: an unknown link, or number 0, raises with
  // nothing started.
  TXi::VerifierReference(table, ANumeroRelationRelationsMatiereMEF, false);
  // The copy supplies the daughter's number. Deleting link 12 to 30 gives relation 30 the mother
  // 30, then removes the row.
  const TypeRelationRelationsMatiereMEF lien = table->Get(ANumeroRelationRelationsMatiereMEF);
  EnTransaction(*this, [&] {
    // The daughter becomes a mother of itself; the mother is left as it is.
    ServiceDeListe<IServiceRelationMatiereMEF>(ListeProxies())
        ->ModifierRelationMere(lien.NumeroRelationFille, lien.NumeroRelationFille);
    table->DetruireCS(ANumeroRelationRelationsMatiereMEF);
  });
}

// --- the structures of the relations ------------------------------------------------------------------------

const TActionDeclaree TServiceRelationStructureMatiereMEF::Actions[2] = {
    {MethodeDe<IServiceRelationStructureMatiereMEF>("DetacherStructure"), TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceRelationStructureMatiereMEF>("DetacherStructureTableau"), TypeDroitDe::DE_Modifier}};

void TServiceRelationStructureMatiereMEF::CreerSurModele(TypeRelationStructureMatiereMEF& ARelationStructureMatiereMEF,
                                                         uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(ARelationStructureMatiereMEF);
}

void TServiceRelationStructureMatiereMEF::Creer(uint32_t ANumeroStructure, uint32_t ANumeroRelation,
                                                uint32_t& ANumeroCree) {
  ANumeroCree = CreerStandard([&](TypeRelationStructureMatiereMEF& l) {
    l.NumeroStructure = ANumeroStructure;
    l.NumeroRelationMatiereMEF = ANumeroRelation;
  });
}

void TServiceRelationStructureMatiereMEF::Supprimer(uint32_t ANumeroRelationStructureMatiereMEF) {
  SupprimerStandard(ANumeroRelationStructureMatiereMEF);
}

// Exactly one of the two deletions is asked for here. A structure tied to relations 5 and 8 loses
// only the link when detached from 5; detached from 8 afterwards, it is deleted itself.
void TServiceRelationStructureMatiereMEF::DetacherStructure(uint32_t ANumeroRelationStructureMatiereMEF) {
  const TypeRelationStructureMatiereMEF lien = Table()->Get(ANumeroRelationStructureMatiereMEF);
  // A structure of this relation alone goes, and its cascade takes the link.
  if (FBaseXiZYV->FRelationStructureMatiereMEF->StructurePRVNumeroLieeARelationUnique(lien.NumeroStructure))
    ServiceDeListe<IServiceStructurePRV>(ListeProxies())->Supprimer(lien.NumeroStructure);
  else
    Supprimer(ANumeroRelationStructureMatiereMEF);
}

void TServiceRelationStructureMatiereMEF::ModifierStructure(uint32_t ANumeroRelationStructureMatiereMEF,
                                                            uint32_t ANumeroStructure) {
  // The new structure is checked before the link is touched, so a refused number leaves the old
  // one in place. As 0 is refused, a link cannot be left without a structure this way.
  TXi::VerifierReference(FBaseXiZYV->FStructurePRV, ANumeroStructure, false);
  ModifierStandard(ANumeroRelationStructureMatiereMEF,
                   [&](TypeRelationStructureMatiereMEF& l) { l.NumeroStructure = ANumeroStructure; });
}

void TServiceRelationStructureMatiereMEF::ModifierRelationMatiereMEF(uint32_t ANumeroRelationStructureMatiereMEF,
                                                                     uint32_t ANumeroRelationMatiereMEF) {
  // Same order as for the structure: the relation must exist before the link points to it. Only
  // the link row is written, and the structure formerly reached through the old relation is kept
  // even if that relation has no other.
  TXi::VerifierReference(FBaseXiZYV->FRelationMatiereMEF, ANumeroRelationMatiereMEF, false);
  ModifierStandard(ANumeroRelationStructureMatiereMEF,
                   [&](TypeRelationStructureMatiereMEF& l) { l.NumeroRelationMatiereMEF = ANumeroRelationMatiereMEF; });
}

}  // namespace nv
