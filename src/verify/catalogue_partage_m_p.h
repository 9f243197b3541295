// The checks of the shared school tables from the subjects to the skill pillars (`Matiere` to
// `PilierDeCompetence`, in the order of their names): the declaration rows of each table's checks, in
// the order they run, and the checks written by hand that the rows name, with the single checks offered
// on them.
//
// - Subjects: the code and label without blanks at their ends, under the unique index of label and code
//   (noms_uniques.h), renamed through the subjects' service.
// - National subjects: the same for the code under the establishment's unique index, the label trimmed
//   on its own; a subject whose label alone holds a blank finds itself under its unchanged code, so its
//   code gets a suffix too.
// - Calendar periods: one that no calendar link names, or whose weeks leave the school year, is deleted
//   (never the whole-year period).
//
// The checks read the tables of the verifier's base (the current base in every caller); their renamings
// and deletions go to the current base's services through the guarded wrappers of
// net/services/appels_services_declares.h.
// Ownership: a check is owned by its table verifier. Threads: the base's.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kernel/options_verification.h"
#include "model/shared/base_xi_drv.h"
#include "model/shared/table_drv_authentifiant.h"
#include "model/shared/table_drv_autorisation_personnel.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_civilite.h"
#include "model/shared/table_drv_coordonnees.h"
#include "model/shared/table_drv_discipline.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_fonction_personnel.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_matiere_gep.h"
#include "model/shared/table_drv_meta_matiere.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/shared/table_drv_personnel.h"
#include "model/timetable/base_xi_zyv.h"
#include "verify/catalogue_partage_a_l.h"
#include "verify/declaration_verifications.h"
#include "verify/noms_uniques.h"

namespace nv {

inline constexpr TTextesNomSansTrim TextesCodeEtLibelleMatiere{
    "La matiere courante existe déjà sans espaces", "Le code ou libelle de la matiere courante contient des espaces ",
    "Correction Code ou/et Libelle pour la Matiere ", "Suppression du Matiere",
    "Suppression impossible pour le Matiere"};
inline constexpr TTextesNomSansTrim TextesCodeEtLibelleMatiereGEP{
    "La matiere GEP courante existe déjà avec code sans espaces",
    "La matiere GEP courante contient des espaces sur code et/ou libelle", "Correction d'espaces pour la Matiere GEP ",
    "Suppression du MatiereGEP", "Suppression impossible pour le MatiereGEP"};

class TVerificateurCodeEtLibelleMatiereSansTrim : public TVerificationNomSansTrimDe<TextesCodeEtLibelleMatiere> {
  NV_CLASSE(TVerificateurCodeEtLibelleMatiereSansTrim, TVerificationNomSansTrim)
 public:
  using TVerificationNomSansTrimDe::TVerificationNomSansTrimDe;

 protected:
  // Label, then code.
  std::vector<TChampCle> Cle() const override;
  bool CleExiste(const std::vector<std::string>& ACle) const override;
  bool RenommerViaService(const std::vector<std::string>& ACle) override;
  bool SupprimerViaService() override;
};

class TVerificateurCodeEtLibelleMatiereGEPSansTrim : public TVerificationNomSansTrimDe<TextesCodeEtLibelleMatiereGEP> {
  NV_CLASSE(TVerificateurCodeEtLibelleMatiereGEPSansTrim, TVerificationNomSansTrim)
 public:
  using TVerificationNomSansTrimDe::TVerificationNomSansTrimDe;

 protected:
  // Label (trimmed, never suffixed), then code.
  std::vector<TChampCle> Cle() const override;
  // Under the record's establishment, by code alone.
  bool CleExiste(const std::vector<std::string>& ACle) const override;
  bool RenommerViaService(const std::vector<std::string>& ACle) override;
  bool SupprimerViaService() override;
};

class TVerificateurQueLaPeriodeCalendrierEstDansAuMoinsUnCalendrier : public TVerificationArticleCorrectionSuppression {
  NV_CLASSE(TVerificateurQueLaPeriodeCalendrierEstDansAuMoinsUnCalendrier, TVerificationArticleCorrectionSuppression)
 public:
  using TVerificationArticleCorrectionSuppression::TVerificationArticleCorrectionSuppression;
  IPtr<IErreur> Tester(TOptionsVerificationArticle* AOptions) override;
};

class TVerificateurQueLeDomainePeriodeCalendrierEstDansLAnneeScolaire
    : public TVerificationArticleCorrectionSuppression {
  NV_CLASSE(TVerificateurQueLeDomainePeriodeCalendrierEstDansLAnneeScolaire, TVerificationArticleCorrectionSuppression)
 public:
  using TVerificationArticleCorrectionSuppression::TVerificationArticleCorrectionSuppression;
  IPtr<IErreur> Tester(TOptionsVerificationArticle* AOptions) override;
};

// --- the rows ---

#define NV_VERIFICATIONS_Matiere(E)                                           \
  E(Reference, NumeroMetaMatiere, ZeroOuExiste, TXiMetaMatiere, Modification) \
  E(Reference, NumeroDiscipline, ZeroOuExiste, TXiDiscipline, Modification)   \
  E(Verification, TVerificateurCodeEtLibelleMatiereSansTrim)
NV_VERIFICATIONS(TXiMatiere, NV_VERIFICATIONS_Matiere)

#define NV_VERIFICATIONS_MatiereGEP(E)                                                                                \
  E(ReferenceVers, NumeroEtablissementBase, Existe, TXiEtablissementBase, valeurs_partage::EtablissementPrincipal(v)) \
  E(Verification, TVerificateurCodeEtLibelleMatiereGEPSansTrim)
NV_VERIFICATIONS(TXiMatiereGEP, NV_VERIFICATIONS_MatiereGEP)

#define NV_VERIFICATIONS_MEFGEP(E) E(Reference, NumeroMEFStat4, ZeroOuExiste, TXiMEFStat4GEP, Modification)
NV_VERIFICATIONS(TXiMEFGEP, NV_VERIFICATIONS_MEFGEP)

#define NV_VERIFICATIONS_PeriodeCalendrier(E)                                    \
  E(Verification, TVerificateurQueLaPeriodeCalendrierEstDansAuMoinsUnCalendrier) \
  E(Verification, TVerificateurQueLeDomainePeriodeCalendrierEstDansLAnneeScolaire)
NV_VERIFICATIONS(TXiPeriodeCalendrier, NV_VERIFICATIONS_PeriodeCalendrier)

#define NV_VERIFICATIONS_Personnel(E)                                                \
  E(Reference, NumeroCivilite, ZeroOuExiste, TXiCivilite, Modification)              \
  E(Reference, NumeroFonction, ZeroOuExiste, TXiFonctionPersonnel, Modification)     \
  E(Reference, NumeroAuthentifiant, Existe, TXiAuthentifiant, Modification)          \
  E(Reference, NumeroAuthentifiantCAS, ZeroOuExiste, TXiAuthentifiant, Modification) \
  E(Reference, NumeroCoordonnees, ZeroOuExiste, TXiCoordonnees, Modification)        \
  E(ReferenceVers, NumeroAutorisation, ZeroOuExiste, TXiAutorisationPersonnel,       \
    valeurs_partage::AutorisationPersonnelProfil1(v))
NV_VERIFICATIONS(TXiPersonnel, NV_VERIFICATIONS_Personnel)

// The single checks of these tables: whether the run found nothing.
bool VerifierSiCodeEtLibelleMatiereAvecTrim(TBaseXiDrv& ABase, TOptionsVerification* AOptions);
bool VerifierSiCodeEtLibelleMatiereGEPAvecTrim(TBaseXiDrv& ABase, TOptionsVerification* AOptions);

}  // namespace nv
