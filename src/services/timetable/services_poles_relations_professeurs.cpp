/*
 * Creates, changes and deletes the discipline poles and four kinds of teacher relation by handing
 * small field-setting lambdas to the shared table-service operations. Each creation, from a model
 * or from values, ends in one standard call whose returned number goes to the caller's out
 * parameter. Deletions take the standard path too, and the pole's cascade table ties that path to
 * the service of its teachers' links. The methods keep no state of their own between calls; the
 * coordinator change also reads the teachers' table, to check its reference first.
 */
#include "services/timetable/services_poles_relations_professeurs.h"

#include <string>

#include "model/shared/table_drv_professeur.h"
#include "model/timetable/table_zyv_relations_professeur.h"
#include "net/services/interfaces_declarees.h"

namespace nv {

// One definition line for each interface implemented by the five services below, at namespace
// scope beside them.
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServicePoleDisciplinaire)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceRelationProfPoleDisciplinaire)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceRelationProfsIncompatibles)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceRelationRemplacantMatiere)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceRelationProfAHE)

namespace {

using O = TypeOptionOperationTableau;

}  // namespace

// --- discipline poles ---------------------------------------------------------------------------------

const TCascadeZYV TServicePoleDisciplinaire::Cascades[1] = {
    {"the teachers' links of the pole deleted through IServiceRelationProfPoleDisciplinaire",
     [](TBaseXiZYV& b, uint32_t n) { return b.FRelationProfPoleDisciplinaire->NumerosArticlesDePoleNumero(n); },
     SupprimerParService<IServiceRelationProfPoleDisciplinaire>}};

void TServicePoleDisciplinaire::CreerSurModele(TypePoleDisciplinaire& APoleDisciplinaire, uint32_t& ANumeroCree) {
  // The out parameter is written only once the standard creation has returned; if that raises, the
  // caller's variable keeps its previous value. The other creations here behave the same way.
  ANumeroCree = CreerSurModeleStandard(APoleDisciplinaire);
}

void TServicePoleDisciplinaire::Creer(const std::string& ALibelle, uint32_t& ANumeroCree) {
  // The lambda captures by reference, so it relies on being run before this method returns. It
  // sets the label alone and leaves the coordinator as the standard creation prepared it.
  ANumeroCree = CreerStandard([&](TypePoleDisciplinaire& p) { p.Libelle = ALibelle; });
}

void TServicePoleDisciplinaire::Supprimer(uint32_t ANumeroPoleDisciplinaire) {
  // The links are not visible here: the Cascades entry above lists them by pole number and deletes
  // them through their service. Without that entry, links would keep the number of a deleted pole.
  SupprimerStandard(ANumeroPoleDisciplinaire);
}

void TServicePoleDisciplinaire::ModifierLibelle(uint32_t ANumeroPoleDisciplinaire, const std::string& ALibelle) {
  // The label is assigned as received, with no cut in this method, so a caller should not expect a
  // 35-character label to read back unchanged.
  ModifierStandard(ANumeroPoleDisciplinaire, [&](TypePoleDisciplinaire& p) { p.Libelle = ALibelle; });
}

void TServicePoleDisciplinaire::ModifierCoordinateur(uint32_t ANumeroPoleDisciplinaire, uint32_t ANumeroCoordinateur) {
  // Checked before the modification starts, so a refused teacher number leaves the pole untouched.
  // Zero passes, meaning no coordinator.
  TXi::VerifierReference(FBaseXiZYV->FProfesseur, ANumeroCoordinateur, true);
  ModifierStandard(ANumeroPoleDisciplinaire,
                   [&](TypePoleDisciplinaire& p) { p.NumeroCoordinateur = ANumeroCoordinateur; });
}

// --- a pole's teachers ---------------------------------------------------------------------------------

void TServiceRelationProfPoleDisciplinaire::CreerSurModele(
    TypeRelationProfPoleDisciplinaire& ARelationProfPoleDisciplinaire, uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(ARelationProfPoleDisciplinaire);
}

// Teacher first, then pole: both are plain 32-bit numbers, so swapped arguments would compile
// without complaint.
void TServiceRelationProfPoleDisciplinaire::Creer(uint32_t ANumeroProf, uint32_t ANumeroPole, uint32_t& ANumeroCree) {
  ANumeroCree = CreerStandard([&](TypeRelationProfPoleDisciplinaire& r) {
    r.NumeroProf = ANumeroProf;
    r.NumeroPole = ANumeroPole;
  });
}

void TServiceRelationProfPoleDisciplinaire::Supprimer(uint32_t ANumeroRelationProfPoleDisciplinaire) {
  SupprimerStandard(ANumeroRelationProfPoleDisciplinaire);
}

// --- teachers never at the same time -----------------------------------------------------------------

void TServiceRelationProfsIncompatibles::CreerSurModele(TypeRelationProfsIncompatibles& ARelationProfsIncompatibles,
                                                        uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(ARelationProfsIncompatibles);
}

void TServiceRelationProfsIncompatibles::Creer(uint32_t ANumeroProf1, uint32_t ANumeroProf2, uint32_t& ANumeroCree) {
  // The pair is stored in the order given, without sorting: teachers 7 and 3 are set as 7 then 3.
  // Code looking for a pair must therefore consider both orders.
  ANumeroCree = CreerStandard([&](TypeRelationProfsIncompatibles& r) {
    r.NumeroProf1 = ANumeroProf1;
    r.NumeroProf2 = ANumeroProf2;
  });
}

void TServiceRelationProfsIncompatibles::Supprimer(uint32_t ANumeroRelationProfsIncompatibles) {
  SupprimerStandard(ANumeroRelationProfsIncompatibles);
}

// --- the subjects a substitute can teach ---------------------------------------------------------------

void TServiceRelationRemplacantMatiere::CreerSurModele(TypeRelationRemplacantMatiere& ARelationRemplacantMatiere,
                                                       uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(ARelationRemplacantMatiere);
}

void TServiceRelationRemplacantMatiere::Creer(uint32_t ANumeroRemplacant, uint32_t ANumeroMatiere,
                                              uint32_t& ANumeroCree) {
  // Only the two numbers are set here; this method makes no check of its own that they name an
  // existing substitute or subject.
  ANumeroCree = CreerStandard([&](TypeRelationRemplacantMatiere& r) {
    r.NumeroRemplacant = ANumeroRemplacant;
    r.NumeroMatiere = ANumeroMatiere;
  });
}

void TServiceRelationRemplacantMatiere::Supprimer(uint32_t ANumeroRelationRemplacantMatiere) {
  SupprimerStandard(ANumeroRelationRemplacantMatiere);
}

// --- a teacher's AHE entries ---------------------------------------------------------------------------

void TServiceRelationProfAHE::CreerSurModele(TypeRelationProfAHE& ARelationProfAHE, uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(ARelationProfAHE);
}

void TServiceRelationProfAHE::Creer(uint32_t ANumeroProfesseur, uint32_t ANumeroAHE, TypeDuree ADureeAHE,
                                    uint32_t& ANumeroCree) {
  // The duration is set along with both numbers, so the entry is complete in a single creation and
  // needs no later call to ModifierDuree.
  ANumeroCree = CreerStandard([&](TypeRelationProfAHE& r) {
    r.NumeroProfesseur = ANumeroProfesseur;
    r.NumeroAHE = ANumeroAHE;
    r.DureeAHE = ADureeAHE;
  });
}

void TServiceRelationProfAHE::Supprimer(uint32_t ANumeroRelationProfAHE) { SupprimerStandard(ANumeroRelationProfAHE); }

void TServiceRelationProfAHE::ModifierDuree(uint32_t ANumeroRelationProfAHE, TypeDuree ADureeAHE) {
  // Only the duration changes; the teacher and the AHE number stay as created. This call names its
  // verification explicitly, whereas the pole's changes rely on the default one.
  ModifierStandard(
      ANumeroRelationProfAHE, [&](TypeRelationProfAHE& r) { r.DureeAHE = ADureeAHE; },
      TypeVerificationModification::Aucune);
}

}  // namespace nv
