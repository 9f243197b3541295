// The checks written by hand of the shared school tables from the teachers to the zones: the
// corrections of a reference through the table's service, the unique names held with blanks at their
// ends, the teacher's national individual number, the link of a period and a calendar by the default
// alternation, the occurrences of a room group, the forecast class structures and the journeys between
// sites. The rows that put them in their verifiers are in catalogue_partage_p_z.h.
//
// Corrections through a service (`TVerificationReferenceViaService`): the check of a reference whose
// correction is a call of the table's service on the current article, unguarded (an exception leaves the
// check, the walk swallows it); the copy the framework writes back afterwards is read again after the call,
// so that the reference the service set stands and the retest passes.
//
// The checks read the tables of the base of their verifier (the current base when it is one, as every
// caller has it); the guarded service routines they call work on the current base.
// Ownership and threads: those of the checks (verifications_declarees.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kernel/verificateurs.h"
#include "verify/noms_uniques.h"
#include "verify/verifications_declarees.h"

namespace nv {

class TBaseXiDrv;

// --- corrections of a reference through the table's service ---

class TVerificationReferenceViaService : public TVerificationReferenceModification {
  NV_CLASSE(TVerificationReferenceViaService, TVerificationReferenceModification)
 public:
  using TVerificationReferenceModification::TVerificationReferenceModification;

 protected:
  void CorrigerArticle(void* AArticle) override;
  // The service's call on article ANumero of the verified table (may raise).
  virtual void AppelerService(uint32_t ANumero) = 0;
};

#define NV_VPZ_VIA_SERVICE(C)                                                 \
  class C : public TVerificationReferenceViaService {                         \
    NV_CLASSE(C, TVerificationReferenceViaService)                            \
   public:                                                                    \
    using TVerificationReferenceViaService::TVerificationReferenceViaService; \
                                                                              \
   protected:                                                                 \
    void AppelerService(uint32_t ANumero) override;                           \
  };
NV_VPZ_VIA_SERVICE(TVerificateurContraintesDeProfesseur_Specifique)
NV_VPZ_VIA_SERVICE(TVerificateurAuthentifiantDeProfesseur_Specifique)
NV_VPZ_VIA_SERVICE(TVerificateurAuthentifiantENTDeProfesseur_Specifique)
NV_VPZ_VIA_SERVICE(TVerificateurAuthentifiantVestrelDeProfesseur_Specifique)
NV_VPZ_VIA_SERVICE(TVerificateurAuthentifiantDeResponsable_Specifique)
NV_VPZ_VIA_SERVICE(TVerificateurAuthentifiantENTDeResponsable_Specifique)
#undef NV_VPZ_VIA_SERVICE

// --- unique names ---

// Name and first name (30 and 16 characters) of a teacher.
NV_VERIFICATION_NOM_SANS_TRIM(TVerificateurClesUniquesSansTrimDeProfesseur, "Le prof courant existe déjà sans espaces ",
                              "Le nom ou prenom du prof contient des espaces ", "Correction Nom et prenom pour  ",
                              "Suppression du Professeur", "Suppression impossible pour le Professeur")
// Name and first name of a GEP teacher, one text whether the trimmed pair is taken or not; the
// renaming looks the pair up in the teacher's establishment.
NV_VERIFICATION_NOM_SANS_TRIM(TVerificateurNomPrenomSansTrimDeProfesseurGEP, TexteContientDesEspaces(),
                              "Le nom ou prenom du prof gep contient des espaces ",
                              "Correction Nom ou/et prenom pour  ", "Suppression du ProfesseurGEP",
                              "Suppression impossible pour le ProfesseurGEP")
// Name, first names and first address line (that of its contact details) of a guardian.
NV_VERIFICATION_NOM_SANS_TRIM(TVerificateurClesUniquesDeResponsableSansTrim,
                              "Le responsable courant existe déjà sans espaces",
                              "Une des cles uniques du responsable courant contient des espaces ",
                              "Fait un trim sur cles uniques pour ", "Suppression du Responsable",
                              "Suppression impossible pour le Responsable")
// Name, first names and first address line (20, 25 and 32 characters) of a GEP guardian.
NV_VERIFICATION_NOM_SANS_TRIM(TVerificateurClesUniquesDeResponsableGEPSansTrim,
                              "Le responsable GEP courant existe déjà sans espaces",
                              "Un des cles uniques du responsable GEP courant contient des espaces ",
                              "Fait un trim sur cles uniques pour ", "Suppression du ResponsableGEP",
                              "Suppression impossible pour le ResponsableGEP")
// The name of a room.
NV_VERIFICATION_NOM_SANS_TRIM(TVerificateurClesUniquesSansTrimDeSalle, "La salle courante existe déjà sans espaces ",
                              "Le nom de la salle contient des espaces ", "Correction Nom pour  ",
                              "Suppression de la Salle", "Suppression impossible pour la Salle")
// The name of a GEP room (15 characters).
NV_VERIFICATION_NOM_SANS_TRIM(TVerificateurNomSansTrimDeSalleGEP, "La salle gep courante existe déjà sans espaces ",
                              "Le nom de la salle contient des espaces ", "Correction Nom pour  ",
                              "Suppression de la Salle GEP", "Suppression impossible pour la Salle GEP")

// --- teachers ---

// An individual number must be empty or carried by a GEP teacher of one of the base's establishments.
// The first correction writes the teacher back with an empty number through the service; a teacher it
// could not write is left as it is (never deleted), its checks ending.
class TVerificateurNumeroIndividuDeProfesseur : public TVerificationArticle {
  NV_CLASSE(TVerificateurNumeroIndividuDeProfesseur, TVerificationArticle)
 public:
  using TVerificationArticle::TVerificationArticle;
  IPtr<IErreur> Tester(TOptionsVerificationArticle* AOptions) override;
  IPtr<IErreur> Corriger(TOptionsVerificationArticle* AOptions) override;
};

// --- links of alternations, periods and calendars ---

// A period and a calendar linked by an alternation are linked by the default alternation too; the
// correction creates that link through the service, the created link becoming the current one (it finds
// itself at the retest).
NV_VD_CORRECTION_PROPRE(TVerificateurQueLaPeriodeEtLeCalendrierSontAussiLiesParLAlternanceParDefaut,
                        "Suppression de la RelationAlternancePeriodeCalendrier",
                        "Suppression impossible pour la RelationAlternancePeriodeCalendrier")

// --- rooms ---

// The group of a room relation has at least two occurrences; deleted otherwise.
NV_VD_SUPPRESSION(TVerificateurNombreOccurencesGroupeDeRelationSalles)

// --- forecast class structures ---

// A class structure is used by a forecast service of the timetable base; deleted otherwise.
NV_VD_SUPPRESSION(TVerificateurServiceStructureClassePrev)

// A split structure counts 2 structures; the correction sets 2 through the service.
NV_VD_CORRECTION_PROPRE(TVerificateurNbStructuresDedStructureClassePrev, "Suppression de la StructureClassePrev",
                        "Suppression impossible pour la StructureClassePrev")

// --- journeys ---

// A journey joins two different sites; deleted otherwise.
NV_VD_SUPPRESSION(TVerificateurSiteAEtBDeTrajetSite)

// --- single checks: one check alone on the base's table, with the options given; whether it found nothing
// (a run that corrected what it found answers false) ---

// The check C alone, without filter, on ATable of ABaseXi.
template <class C>
bool VerifierSeul(TBaseXi& ABaseXi, TXiClientServeur_* ATable, TOptionsVerification* AOptions) {
  return !TVerificateurTable::VerifierUnitaire(&ABaseXi, ATable, AOptions, Creer<C>(nullptr));
}

bool VerifierSiNomOuPrenomProfesseurAvecTrim(TBaseXiDrv& ABaseXi, TOptionsVerification* AOptions);
bool VerifierSiNomOuPrenomProfesseurGEPAvecTrim(TBaseXiDrv& ABaseXi, TOptionsVerification* AOptions);
bool VerifierSiClesUniquesDeResponsableAvecTrim(TBaseXiDrv& ABaseXi, TOptionsVerification* AOptions);
bool VerifierSiClesUniquesDeResponsableGEPAvecTrim(TBaseXiDrv& ABaseXi, TOptionsVerification* AOptions);
bool VerifierSiNomSalleAvecTrim(TBaseXiDrv& ABaseXi, TOptionsVerification* AOptions);
bool VerifierSiNomSalleGEPAvecTrim(TBaseXiDrv& ABaseXi, TOptionsVerification* AOptions);
bool VerifierNbStructuresDedStructureClassePrev(TBaseXiDrv& ABaseXi, TOptionsVerification* AOptions);

}  // namespace nv
