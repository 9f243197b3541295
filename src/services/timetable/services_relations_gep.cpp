/*
 * Serves four kinds of link record, mostly by handing each operation to the standard create,
 * modify and delete helpers of the table-service base. The creations take two forms: a complete
 * record handed over as a model, or separate values that a lambda writes into a new record; both
 * give the new link's number back through `ANumeroCree`. The four services hold no state of their
 * own and do not call one another. Only two operations add logic: the change of a pupil's subject
 * checks its reference first, and the creation of a division's component picks one of two numbers
 * by the genre.
 */
#include "services/timetable/services_relations_gep.h"

#include "model/shared/table_drv_matiere_gep.h"
#include "net/services/interfaces_declarees.h"

namespace nv {

NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceRelationMatiereEleveGEP)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceRelationGroupeEleveGEP)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceRelationGroupeDivisionGEP)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceRelationDivisionMEFGEP)

namespace {}  // namespace

// --- a national pupil's subjects ------------------------------------------------------------------------

void TServiceRelationMatiereEleveGEP::CreerSurModele(TypeRelationMatiereEleveGEP& ARelationMatiereEleveGEP,
                                                     uint32_t& ANumeroCree) {
  // The number is assigned once the helper has returned, so a creation that throws leaves
  // `ANumeroCree` as the caller had it.
  ANumeroCree = CreerSurModeleStandard(ARelationMatiereEleveGEP);
}

void TServiceRelationMatiereEleveGEP::Creer(uint32_t ARang, uint32_t ANumeroEleveGEP, uint32_t ANumeroMatiereGEP,
                                            TypeModaliteDElection AModaliteDElection, uint32_t& ANumeroCree) {
  // Only these four fields come from the caller; any other field keeps the value it has when the
  // helper hands the record to the lambda.
  ANumeroCree = CreerStandard([&](TypeRelationMatiereEleveGEP& r) {
    r.Rang = ARang;
    r.NumeroEleveGEP = ANumeroEleveGEP;
    r.NumeroMatiereGEP = ANumeroMatiereGEP;
    r.ModaliteDElection = AModaliteDElection;
  });
}

void TServiceRelationMatiereEleveGEP::Supprimer(uint32_t ANumeroRelationMatiereEleveGEP) {
  SupprimerStandard(ANumeroRelationMatiereEleveGEP);
}

void TServiceRelationMatiereEleveGEP::ModifierMatiereGEP(uint32_t ANumeroRelationMatiereEleveGEP,
                                                         uint32_t ANumeroMatiereGEP) {
  // Checked here because the modification below is asked for with no verification of its own
  // (`Aucune`). With `false`, 0 is refused too: a link cannot be left without a subject.
  TXi::VerifierReference(FBaseXiZYV->FMatiereGEP, ANumeroMatiereGEP, false);
  // The pupil, rank and election mode stay as they were; moving a link to another pupil takes a
  // deletion and a creation.
  ModifierStandard(
      ANumeroRelationMatiereEleveGEP, [&](TypeRelationMatiereEleveGEP& r) { r.NumeroMatiereGEP = ANumeroMatiereGEP; },
      TypeVerificationModification::Aucune);
}

// --- a national pupil's groups --------------------------------------------------------------------------

void TServiceRelationGroupeEleveGEP::CreerSurModele(TypeRelationGroupeEleveGEP& ARelationGroupeEleveGEP,
                                                    uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(ARelationGroupeEleveGEP);
}

void TServiceRelationGroupeEleveGEP::Creer(uint32_t ANumeroEleveGEP, uint32_t ANumeroGroupeGEP, uint32_t& ANumeroCree) {
  ANumeroCree = CreerStandard([&](TypeRelationGroupeEleveGEP& r) {
    // Both numbers are plain `uint32_t`, so the compiler would not notice a swap: the pupil comes
    // first, then the group.
    r.NumeroEleveGEP = ANumeroEleveGEP;
    r.NumeroGroupeGEP = ANumeroGroupeGEP;
  });
}

void TServiceRelationGroupeEleveGEP::Supprimer(uint32_t ANumeroRelationGroupeEleveGEP) {
  SupprimerStandard(ANumeroRelationGroupeEleveGEP);
}

// --- what a national division is made of ----------------------------------------------------------------

void TServiceRelationGroupeDivisionGEP::CreerSurModele(TypeRelationGroupeDivisionGEP& ARelationGroupeDivisionGEP,
                                                       uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(ARelationGroupeDivisionGEP);
}

void TServiceRelationGroupeDivisionGEP::Creer(TypeGenreRelationRessourceGEP AGenreRelationRessourceGEP,
                                              uint32_t ANumeroGroupe, uint32_t ANumeroDivisionSiPasGroupe,
                                              uint32_t ANumeroDivision, uint32_t& ANumeroCree) {
  ANumeroCree = CreerStandard([&](TypeRelationGroupeDivisionGEP& r) {
    r.GenreRelationRessourceGEP = AGenreRelationRessourceGEP;
    // One field holds either kind of number, so it can be read only together with the genre. Given
    // group 12 and division 7, a `tgr_GroupeComposante` link stores 12 and a link of another genre
    // stores 7.
    r.NumeroGroupe = AGenreRelationRessourceGEP == TypeGenreRelationRessourceGEP::tgr_GroupeComposante
                         ? ANumeroGroupe
                         : ANumeroDivisionSiPasGroupe;
    // This is the division being described, not the one that may stand in `NumeroGroupe` as its
    // component.
    r.NumeroDivision = ANumeroDivision;
  });
}

void TServiceRelationGroupeDivisionGEP::Supprimer(uint32_t ANumeroRelationGroupeDivisionGEP) {
  SupprimerStandard(ANumeroRelationGroupeDivisionGEP);
}

// --- a national division's MEF --------------------------------------------------------------------------

void TServiceRelationDivisionMEFGEP::CreerSurModele(TypeRelationDivisionMEFGEP& ARelationDivisionMEFGEP,
                                                    uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(ARelationDivisionMEFGEP);
}

void TServiceRelationDivisionMEFGEP::Creer(uint32_t ANumeroDivision, uint32_t ANumeroMEF, uint32_t& ANumeroCree) {
  ANumeroCree = CreerStandard([&](TypeRelationDivisionMEFGEP& r) {
    r.NumeroDivision = ANumeroDivision;
    r.NumeroMEF = ANumeroMEF;
  });
}

void TServiceRelationDivisionMEFGEP::Supprimer(uint32_t ANumeroRelationDivisionMEFGEP) {
  SupprimerStandard(ANumeroRelationDivisionMEFGEP);
}

}  // namespace nv
