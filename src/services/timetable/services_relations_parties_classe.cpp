/*
 * Keeps directed links between class parts, so that two parts linked both ways take two records.
 * The single-record methods forward to the standard helpers, and the linking methods are built on
 * them: `LierLaPartieAuxParties` calls `LierLesParties` for each part given, which checks the pair
 * and calls `LierDansUnSens` once per direction. That last step either changes the flags through
 * the two setters or creates the record through `CreerSurModele`.
 */
#include "services/timetable/services_relations_parties_classe.h"

#include "model/timetable/table_zyv_partie_de_classe.h"
#include "net/services/interfaces_declarees.h"

namespace nv {

NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceRelationPartiesDeClasse)

namespace {}  // namespace

// The methods are found by their names as strings, so a method renamed in the interface must be
// renamed here too.
const TActionDeclaree TServiceRelationPartiesDeClasse::Actions[2] = {
    {MethodeDe<IServiceRelationPartiesDeClasse>("LierLesParties"), TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceRelationPartiesDeClasse>("LierLaPartieAuxParties"), TypeDroitDe::DE_Modifier}};

void TServiceRelationPartiesDeClasse::CreerSurModele(TypeRelationPartiesDeClasse& ARelationPartiesDeClasse,
                                                     uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(ARelationPartiesDeClasse);
}

void TServiceRelationPartiesDeClasse::Creer(uint32_t ANumeroPartie1, uint32_t ANumeroPartie2, bool AObligatoire,
                                            uint32_t& ANumeroCree) {
  // `CreationManuelle` is not among the values taken; a caller who wants it set goes through a
  // model or `ModifierCreationManuelle`.
  ANumeroCree = CreerStandard([&](TypeRelationPartiesDeClasse& r) {
    r.NumeroPartie1 = ANumeroPartie1;
    r.NumeroPartie2 = ANumeroPartie2;
    r.Obligatoire = AObligatoire;
  });
}

void TServiceRelationPartiesDeClasse::Supprimer(uint32_t ANumeroRelationPartiesDeClasse) {
  SupprimerStandard(ANumeroRelationPartiesDeClasse);
}

void TServiceRelationPartiesDeClasse::ModifierObligatoire(uint32_t ANumeroRelationPartiesDeClasse, bool AObligatoire) {
  // Only this direction changes: the opposite link, if there is one, keeps its own flag.
  ModifierStandard(
      ANumeroRelationPartiesDeClasse, [&](TypeRelationPartiesDeClasse& r) { r.Obligatoire = AObligatoire; },
      TypeVerificationModification::Aucune);
}

void TServiceRelationPartiesDeClasse::ModifierCreationManuelle(uint32_t ANumeroRelationPartiesDeClasse,
                                                               bool ACreationManuelle) {
  ModifierStandard(
      ANumeroRelationPartiesDeClasse, [&](TypeRelationPartiesDeClasse& r) { r.CreationManuelle = ACreationManuelle; },
      TypeVerificationModification::Aucune);
}

void TServiceRelationPartiesDeClasse::LierDansUnSens(uint32_t APartie1, uint32_t APartie2, bool AObligatoire,
                                                     bool ACreationManuelle) {
  // 0 means no such link, and the order of the parts counts: with only (3, 5) stored, (5, 3) is
  // not found. Creating without this search would run into the unique index on the ordered pair.
  if (const uint32_t lien = FBaseXiZYV->FRelationPartiesDeClasse->NumeroDePartie1Et2(APartie1, APartie2)) {
    ModifierObligatoire(lien, AObligatoire);
    ModifierCreationManuelle(lien, ACreationManuelle);
    return;
  }
  TypeRelationPartiesDeClasse relation{};
  // Initialised before the fields are set, since doing it afterwards could overwrite them.
  Table()->InitialiserArticle_(&relation);
  relation.NumeroPartie1 = APartie1;
  relation.NumeroPartie2 = APartie2;
  relation.Obligatoire = AObligatoire;
  relation.CreationManuelle = ACreationManuelle;
  uint32_t cree = 0;
  // The model form is used because `Creer` has no parameter for `CreationManuelle`. The new number
  // is not needed and is dropped.
  CreerSurModele(relation, cree);
}

void TServiceRelationPartiesDeClasse::LierLesParties(uint32_t ANumeroPartie1, uint32_t ANumeroPartie2,
                                                     bool AObligatoire, bool ACreationManuelle) {
  TXiClientServeur<TypePartieDeClasse>* parties = FBaseXiZYV->FPartieDeClasse;
  // Both parts are checked before `Get` reads their classes and before the transaction opens.
  TXi::VerifierReference(parties, ANumeroPartie1, false);
  TXi::VerifierReference(parties, ANumeroPartie2, false);
  // Only two distinct parts of one class are linked; any other pair is left alone without error.
  if (ANumeroPartie1 == ANumeroPartie2 ||
      parties->Get(ANumeroPartie1).NumeroClasse != parties->Get(ANumeroPartie2).NumeroClasse)
    return;
  // Each direction is settled separately. If (3, 5) exists and (5, 3) does not, the first call
  // changes the flags of the existing link and the second creates the missing one, so both end
  // with the same flags.
  EnTransaction(*this, [&] {
    LierDansUnSens(ANumeroPartie1, ANumeroPartie2, AObligatoire, ACreationManuelle);
    LierDansUnSens(ANumeroPartie2, ANumeroPartie1, AObligatoire, ACreationManuelle);
  });
}

void TServiceRelationPartiesDeClasse::LierLaPartieAuxParties(uint32_t ANumeroPartie,
                                                             const TCardinalDynArray& ATableauPartiesDeClasse,
                                                             bool AObligatoire, bool ACreationManuelle) {
  // An empty array does nothing. The part's own number in the array is skipped without ending the
  // loop, and a number given twice only sets the same flags again.
  for (uint32_t partie : ATableauPartiesDeClasse)
    LierLesParties(ANumeroPartie, partie, AObligatoire, ACreationManuelle);
}

}  // namespace nv
