#include "services/timetable/services_relations_gep.h"

#include "model/shared/table_drv_matiere_gep.h"
#include "net/services/interfaces_declarees.h"

namespace nv {

NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceRelationMatiereEleveGEP)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceRelationGroupeEleveGEP)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceRelationGroupeDivisionGEP)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceRelationDivisionMEFGEP)

namespace {

using O = TypeOptionOperationTableau;

constexpr const char* MatieresEleves = "FRelationMatiereEleveGEP";
constexpr const char* GroupesEleves = "FRelationGroupeEleveGEP";
constexpr const char* GroupesDivisions = "FRelationGroupeDivisionGEP";
constexpr const char* DivisionsMEF = "FRelationDivisionMEFGEP";
constexpr const char* ElevesGEP = "FEleveGEP";
constexpr const char* GroupesGEP = "FGroupeGEP";
constexpr const char* DivisionsGEP = "FDivisionGEP";

}  // namespace

// --- a national pupil's subjects ------------------------------------------------------------------------

const TNumeroDeclare TServiceRelationMatiereEleveGEP::Numeros[11] = {
    {"CreerSurModele", "ARelationMatiereEleveGEP", MatieresEleves},
    {"CreerSurModele", "ANumeroCree", MatieresEleves},
    {"Creer", "ANumeroEleveGEP", ElevesGEP},
    {"Creer", "ANumeroMatiereGEP", "FMatiereGEP"},
    {"Creer", "ANumeroCree", MatieresEleves},
    {"Supprimer", "ANumeroRelationMatiereEleveGEP", MatieresEleves},
    {"SupprimerTableau", "ATableauRelationsMatiereEleveGEP.Elements", MatieresEleves},
    {"ModifierMatiereGEP", "ANumeroRelationMatiereEleveGEP", MatieresEleves},
    {"ModifierMatiereGEP", "ANumeroMatiereGEP", "FMatiereGEP"},
    {"ModifierMatiereGEPTableau", "ATableauRelationsMatiereEleveGEP.Elements", MatieresEleves},
    {"ModifierMatiereGEPTableau", "ANumeroMatiereGEP", "FMatiereGEP"}};

void TServiceRelationMatiereEleveGEP::CreerSurModele(TypeRelationMatiereEleveGEP& ARelationMatiereEleveGEP,
                                                     uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(ARelationMatiereEleveGEP);
}

void TServiceRelationMatiereEleveGEP::Creer(uint32_t ARang, uint32_t ANumeroEleveGEP, uint32_t ANumeroMatiereGEP,
                                            TypeModaliteDElection AModaliteDElection, uint32_t& ANumeroCree) {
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

IPtr<IResultat> TServiceRelationMatiereEleveGEP::SupprimerTableau(
    const TCardinalDynArray& ATableauRelationsMatiereEleveGEP, O AOption) {
  return SupprimerTableauStandard(ATableauRelationsMatiereEleveGEP, AOption);
}

void TServiceRelationMatiereEleveGEP::ModifierMatiereGEP(uint32_t ANumeroRelationMatiereEleveGEP,
                                                         uint32_t ANumeroMatiereGEP) {
  TXi::VerifierReference(FBaseXiZYV->FMatiereGEP, ANumeroMatiereGEP, false);
  ModifierStandard(
      ANumeroRelationMatiereEleveGEP, [&](TypeRelationMatiereEleveGEP& r) { r.NumeroMatiereGEP = ANumeroMatiereGEP; },
      TypeVerificationModification::Aucune);
}

IPtr<IResultat> TServiceRelationMatiereEleveGEP::ModifierMatiereGEPTableau(
    const TCardinalDynArray& ATableauRelationsMatiereEleveGEP, uint32_t ANumeroMatiereGEP, O AOption) {
  return TableauStandard(TypeOperationTableau::Modification, ATableauRelationsMatiereEleveGEP, AOption,
                         [&](uint32_t n) {
                           ModifierMatiereGEP(n, ANumeroMatiereGEP);
                           return IPtr<IResultat>();
                         });
}

// --- a national pupil's groups --------------------------------------------------------------------------

const TNumeroDeclare TServiceRelationGroupeEleveGEP::Numeros[7] = {
    {"CreerSurModele", "ARelationGroupeEleveGEP", GroupesEleves},
    {"CreerSurModele", "ANumeroCree", GroupesEleves},
    {"Creer", "ANumeroEleveGEP", ElevesGEP},
    {"Creer", "ANumeroGroupeGEP", GroupesGEP},
    {"Creer", "ANumeroCree", GroupesEleves},
    {"Supprimer", "ANumeroRelationGroupeEleveGEP", GroupesEleves},
    {"SupprimerTableau", "ATableauRelations.Elements", GroupesEleves}};

void TServiceRelationGroupeEleveGEP::CreerSurModele(TypeRelationGroupeEleveGEP& ARelationGroupeEleveGEP,
                                                    uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(ARelationGroupeEleveGEP);
}

void TServiceRelationGroupeEleveGEP::Creer(uint32_t ANumeroEleveGEP, uint32_t ANumeroGroupeGEP, uint32_t& ANumeroCree) {
  ANumeroCree = CreerStandard([&](TypeRelationGroupeEleveGEP& r) {
    r.NumeroEleveGEP = ANumeroEleveGEP;
    r.NumeroGroupeGEP = ANumeroGroupeGEP;
  });
}

void TServiceRelationGroupeEleveGEP::Supprimer(uint32_t ANumeroRelationGroupeEleveGEP) {
  SupprimerStandard(ANumeroRelationGroupeEleveGEP);
}

IPtr<IResultat> TServiceRelationGroupeEleveGEP::SupprimerTableau(const TCardinalDynArray& ATableauRelations,
                                                                 O AOption) {
  return SupprimerTableauStandard(ATableauRelations, AOption);
}

// --- what a national division is made of ----------------------------------------------------------------

const TNumeroDeclare TServiceRelationGroupeDivisionGEP::Numeros[8] = {
    {"CreerSurModele", "ARelationGroupeDivisionGEP", GroupesDivisions},
    {"CreerSurModele", "ANumeroCree", GroupesDivisions},
    {"Creer", "ANumeroGroupe", GroupesGEP},
    {"Creer", "ANumeroDivisionSiPasGroupe", DivisionsGEP},
    {"Creer", "ANumeroDivision", DivisionsGEP},
    {"Creer", "ANumeroCree", GroupesDivisions},
    {"Supprimer", "ANumeroRelationGroupeDivisionGEP", GroupesDivisions},
    {"SupprimerTableau", "ATableauRelationsGroupeDivisionGEP.Elements", GroupesDivisions}};

void TServiceRelationGroupeDivisionGEP::CreerSurModele(TypeRelationGroupeDivisionGEP& ARelationGroupeDivisionGEP,
                                                       uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(ARelationGroupeDivisionGEP);
}

void TServiceRelationGroupeDivisionGEP::Creer(TypeGenreRelationRessourceGEP AGenreRelationRessourceGEP,
                                              uint32_t ANumeroGroupe, uint32_t ANumeroDivisionSiPasGroupe,
                                              uint32_t ANumeroDivision, uint32_t& ANumeroCree) {
  ANumeroCree = CreerStandard([&](TypeRelationGroupeDivisionGEP& r) {
    r.GenreRelationRessourceGEP = AGenreRelationRessourceGEP;
    r.NumeroGroupe = AGenreRelationRessourceGEP == TypeGenreRelationRessourceGEP::tgr_GroupeComposante
                         ? ANumeroGroupe
                         : ANumeroDivisionSiPasGroupe;
    r.NumeroDivision = ANumeroDivision;
  });
}

void TServiceRelationGroupeDivisionGEP::Supprimer(uint32_t ANumeroRelationGroupeDivisionGEP) {
  SupprimerStandard(ANumeroRelationGroupeDivisionGEP);
}

IPtr<IResultat> TServiceRelationGroupeDivisionGEP::SupprimerTableau(
    const TCardinalDynArray& ATableauRelationsGroupeDivisionGEP, O AOption) {
  return SupprimerTableauStandard(ATableauRelationsGroupeDivisionGEP, AOption);
}

// --- a national division's MEF --------------------------------------------------------------------------

const TNumeroDeclare TServiceRelationDivisionMEFGEP::Numeros[7] = {
    {"CreerSurModele", "ARelationDivisionMEFGEP", DivisionsMEF},
    {"CreerSurModele", "ANumeroCree", DivisionsMEF},
    {"Creer", "ANumeroDivision", DivisionsGEP},
    {"Creer", "ANumeroMEF", "FMEFGEP"},
    {"Creer", "ANumeroCree", DivisionsMEF},
    {"Supprimer", "ANumeroRelationDivisionMEFGEP", DivisionsMEF},
    {"SupprimerTableau", "ATableauRelationsDivisionMEFGEP.Elements", DivisionsMEF}};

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

IPtr<IResultat> TServiceRelationDivisionMEFGEP::SupprimerTableau(
    const TCardinalDynArray& ATableauRelationsDivisionMEFGEP, O AOption) {
  return SupprimerTableauStandard(ATableauRelationsDivisionMEFGEP, AOption);
}

}  // namespace nv
