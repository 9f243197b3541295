/*
 * Edits three tables of national (GEP) data: teaching services, subject-MEF links, and links from
 * school teachers to national ones. A setter checks the referenced record when its field names
 * one, then lets ModifierStandard apply a lambda that changes that single field. The last argument
 * of VerifierReference decides whether 0, meaning no record, is accepted. Deleting a teaching
 * service does not use the shared deletion helper: it removes the links held by courses itself,
 * inside its own transaction.
 */
#include "services/timetable/services_gep_produit.h"

#include "model/shared/table_drv_discipline_gep.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_matiere_gep.h"
#include "model/shared/table_drv_professeur_gep.h"
#include "model/timetable/table_zyv_etiquettes_services_cours.h"
#include "model/timetable/table_zyv_service_gep.h"
#include "net/services/interfaces_declarees.h"

namespace nv {

NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceServiceGEP)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceRelationMatiereMEFGEP)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceRelationProfesseurProfesseurGEP)

namespace {

using O = TypeOptionOperationTableau;
using V = TypeVerificationModification;

}  // namespace

// --- the national services -----------------------------------------------------------------------------

void TServiceServiceGEP::CreerSurModele(TypeServiceGEP& AServiceGEP, uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(AServiceGEP);
}

// The Cascades of this class are empty, so the dependent records are handled here and not by
// SupprimerStandard.
void TServiceServiceGEP::Supprimer(uint32_t ANumeroServiceGEP) {
  // Checked before the transaction is opened, so an unknown number or 0 is refused with nothing to
  // roll back.
  TXi::VerifierReference(FBaseXiZYV->FServiceGEP, ANumeroServiceGEP, false);
  EnTransaction(CreerTransaction(false), [&] {
    // The links name the service, so they are collected and deleted while it still exists.
    const TCardinalDynArray liens =
        FBaseXiZYV->FRelationCoursServiceGEP->NumerosArticlesDeServiceGEPNumero(ANumeroServiceGEP);
    // A service that no course uses skips the call to the links' service and goes straight to its
    // own deletion. Otherwise the links are deleted as one batch, with the option that cancels on
    // error.
    if (!liens.empty())
      ServiceDeListe<IServiceRelationCoursServiceGEP>(ListeProxies())->SupprimerTableau(liens, O::OOT_AnnulerSiErreur);
    FBaseXiZYV->FServiceGEP->DetruireCS(ANumeroServiceGEP);
  });
}

void TServiceServiceGEP::ModifierMatiereGEP(uint32_t ANumeroServiceGEP, uint32_t ANumeroMatiere) {
  // With false, 0 is refused: a national service cannot lose its subject, only change it for
  // another.
  TXi::VerifierReference(FBaseXiZYV->FMatiereGEP, ANumeroMatiere, false);
  ModifierStandard(ANumeroServiceGEP, [&](TypeServiceGEP& s) { s.NumeroMatiere = ANumeroMatiere; });
}

void TServiceServiceGEP::ModifierProfesseurGEP(uint32_t ANumeroServiceGEP, uint32_t ANumeroProfesseur) {
  // With true, 0 passes the check, and storing it leaves the service without a teacher.
  TXi::VerifierReference(FBaseXiZYV->FProfesseurGEP, ANumeroProfesseur, true);
  ModifierStandard(ANumeroServiceGEP, [&](TypeServiceGEP& s) { s.NumeroProfesseur = ANumeroProfesseur; });
}

void TServiceServiceGEP::ModifierDisciplineGEP(uint32_t ANumeroServiceGEP, uint32_t ANumeroDiscipline) {
  // As for the teacher, 0 is accepted and removes the discipline.
  TXi::VerifierReference(FBaseXiZYV->FDisciplineGEP, ANumeroDiscipline, true);
  ModifierStandard(ANumeroServiceGEP, [&](TypeServiceGEP& s) { s.NumeroDiscipline = ANumeroDiscipline; });
}

void TServiceServiceGEP::ModifierTraite(uint32_t ANumeroServiceGEP, bool ATraite) {
  ModifierStandard(ANumeroServiceGEP, [&](TypeServiceGEP& s) { s.Traite = ATraite; });
}

void TServiceServiceGEP::ModifierEtablissement(uint32_t ANumeroServiceGEP, uint32_t ANumeroEtablissement) {
  // As for the subject, 0 is refused, so the establishment can be replaced but not cleared.
  TXi::VerifierReference(FBaseXiZYV->FEtablissementBase, ANumeroEtablissement, false);
  ModifierStandard(ANumeroServiceGEP, [&](TypeServiceGEP& s) { s.NumeroEtablissement = ANumeroEtablissement; });
}

// --- the national subject-MEF links ------------------------------------------------------------------------

void TServiceRelationMatiereMEFGEP::CreerSurModele(TypeRelationMatiereMEFGEP& ARelationMatiereMEFGEP,
                                                   uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(ARelationMatiereMEFGEP);
}

void TServiceRelationMatiereMEFGEP::Creer(uint32_t ANumeroMatiere, uint32_t ANumeroMEF,
                                          TypeModaliteDElection AModaliteDElection, uint32_t& ANumeroCree) {
  // Only the two ends of the link and its election mode are set here. The four durations keep the
  // values of the fresh record until the ModifierDuree methods below change them.
  ANumeroCree = CreerStandard([&](TypeRelationMatiereMEFGEP& r) {
    r.NumeroMatiere = ANumeroMatiere;
    r.NumeroMEF = ANumeroMEF;
    r.ModaliteDElection = AModaliteDElection;
  });
}

void TServiceRelationMatiereMEFGEP::Supprimer(uint32_t ANumeroRelationMatiereMEFGEP) {
  SupprimerStandard(ANumeroRelationMatiereMEFGEP);
}

void TServiceRelationMatiereMEFGEP::ModifierMatiere(uint32_t ANumeroRelationMatiereMEFGEP, uint32_t ANumeroMatiere) {
  // The number is looked up among the national subjects, not the school's own, and 0 is refused.
  TXi::VerifierReference(FBaseXiZYV->FMatiereGEP, ANumeroMatiere, false);
  ModifierStandard(ANumeroRelationMatiereMEFGEP,
                   [&](TypeRelationMatiereMEFGEP& r) { r.NumeroMatiere = ANumeroMatiere; });
}

void TServiceRelationMatiereMEFGEP::ModifierDureeService(uint32_t ANumeroRelationMatiereMEFGEP,
                                                         uint32_t ADureeService) {
  ModifierStandard(ANumeroRelationMatiereMEFGEP, [&](TypeRelationMatiereMEFGEP& r) { r.DureeService = ADureeService; });
}

// Neither this method nor ModifierDureeMaximum compares the two bounds, so a caller moving both
// may do it in either order. For example, going from 60-90 to 120-150 can start with the minimum,
// although it is above the old maximum for a moment.
void TServiceRelationMatiereMEFGEP::ModifierDureeMinimum(uint32_t ANumeroRelationMatiereMEFGEP,
                                                         uint32_t ADureeMinimum) {
  ModifierStandard(ANumeroRelationMatiereMEFGEP, [&](TypeRelationMatiereMEFGEP& r) { r.DureeMinimum = ADureeMinimum; });
}

void TServiceRelationMatiereMEFGEP::ModifierDureeMaximum(uint32_t ANumeroRelationMatiereMEFGEP,
                                                         uint32_t ADureeMaximum) {
  ModifierStandard(ANumeroRelationMatiereMEFGEP, [&](TypeRelationMatiereMEFGEP& r) { r.DureeMaximum = ADureeMaximum; });
}

// Stored independently of the service duration: changing one does not recompute the other.
void TServiceRelationMatiereMEFGEP::ModifierDureeDedoublee(uint32_t ANumeroRelationMatiereMEFGEP,
                                                           uint32_t ADureeDedoublee) {
  ModifierStandard(ANumeroRelationMatiereMEFGEP,
                   [&](TypeRelationMatiereMEFGEP& r) { r.DureeDedoublee = ADureeDedoublee; });
}

// --- the teachers' national teachers -----------------------------------------------------------------------

const TActionDeclaree TServiceRelationProfesseurProfesseurGEP::Actions[2] = {
    {MethodeDe<IServiceRelationProfesseurProfesseurGEP>("DeferencerGEP"), TypeDroitDe::DE_Modifier},
    {MethodeDe<IServiceRelationProfesseurProfesseurGEP>("DeferencerGEPTableau"), TypeDroitDe::DE_Modifier}};
void TServiceRelationProfesseurProfesseurGEP::CreerSurModele(
    TypeRelationProfesseurProfesseurGEP& ARelationProfesseurProfesseurGEP, uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(ARelationProfesseurProfesseurGEP);
}

// The link joins two different number spaces: ANumeroProfesseur is a teacher of the school,
// ANumeroProfesseurGEP a national one. They are not interchangeable even when the values happen to
// be equal.
void TServiceRelationProfesseurProfesseurGEP::Creer(uint32_t ANumeroProfesseur, uint32_t ANumeroProfesseurGEP,
                                                    const std::string& AIndividuGEP, uint32_t& ANumeroCree) {
  ANumeroCree = CreerStandard([&](TypeRelationProfesseurProfesseurGEP& r) {
    r.NumeroProfesseur = ANumeroProfesseur;
    r.NumeroProfesseurGEP = ANumeroProfesseurGEP;
    // Despite its name this field holds text, so leading zeros survive: "0042" is not reduced to
    // 42.
    r.NumeroIndividuGEP = AIndividuGEP;
  });
}

// Removes the whole link, individual number included; DeferencerGEP is the method that drops only
// the national teacher.
void TServiceRelationProfesseurProfesseurGEP::Supprimer(uint32_t ANumeroRelation) {
  SupprimerStandard(ANumeroRelation);
}

// Writes 0, the value for no national teacher, and leaves the school teacher and the individual
// number in place. It is listed in Actions as a modification, together with its array form.
void TServiceRelationProfesseurProfesseurGEP::DeferencerGEP(uint32_t ANumeroRelationProfesseurProfesseurGEP) {
  ModifierStandard(
      ANumeroRelationProfesseurProfesseurGEP, [](TypeRelationProfesseurProfesseurGEP& r) { r.NumeroProfesseurGEP = 0; },
      V::Modifiable);
}

}  // namespace nv
