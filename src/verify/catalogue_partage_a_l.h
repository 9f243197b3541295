// The checks of the shared school tables from the alternations to the languages (`Alternance` to `LV1`,
// in the order of their names): the declaration rows of each table's checks, in the order they run, and
// the checks written by hand that the rows name, with the single checks offered on them.
//
// - Alternations: the numerator within the year's weeks, the week set that the code and the
//   calendar links give, the frequency choice of the predefined fortnights (tied to the whole year or
//   not); each mends once through the alternations' service, then deletes.
// - Logins, teachers' constraint records, addresses: exactly one article refers to each; one referred to
//   by nothing is deleted, one referred to by several is reported once and left; a login's kinds and date
//   within their ranges.
// - Calendars: the links of the whole-year period of the empty and of the weekly and fortnightly
//   alternations, created through the links' service once, then "Creation impossible".
// - Civilities and school examinations: a predefined origin held by one article only, the others made
//   user articles through their service.
// - National divisions and groups: a division part that no relation names is deleted; names without
//   blanks at their ends (noms_uniques.h), renamed through their service.
// - Base establishments: a main establishment exists (the only one promoted), an establishment reference
//   that names none gets a new empty establishment.
//
// The checks read the tables of the verifier's base (the current base in every caller); their service
// calls go to the current base's services (the guarded wrappers of net/services/appels_services_declares.h)
// or, unguarded, to the verifier's base's proxy list, as each check says.
// Ownership: a check is owned by its table verifier. Threads: the base's.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/domaine.h"
#include "kernel/options_verification.h"
#include "model/shared/base_xi_drv.h"
#include "model/shared/genres_semaines.h"
#include "model/shared/service_drv_articles_vocabulaire.h"
#include "model/shared/service_drv_dossiers_eleves.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_authentifiant.h"
#include "model/shared/table_drv_autorisation_personnel.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_civilite.h"
#include "model/shared/table_drv_competences.h"
#include "model/shared/table_drv_contraintes.h"
#include "model/shared/table_drv_contrat.h"
#include "model/shared/table_drv_coordonnees.h"
#include "model/shared/table_drv_departement.h"
#include "model/shared/table_drv_discipline.h"
#include "model/shared/table_drv_discipline_gep.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_etablissement.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_genre_etablissement.h"
#include "model/shared/table_drv_groupe_gep.h"
#include "model/shared/table_drv_inspecteur_pedagogique.h"
#include "model/shared/table_drv_internet.h"
#include "model/shared/table_drv_niveau.h"
#include "model/shared/table_drv_pays.h"
#include "model/shared/table_drv_professeur_gep.h"
#include "model/shared/table_drv_regimes_examens.h"
#include "model/shared/table_drv_ville.h"
#include "model/shared/table_drv_zone.h"
#include "verify/declaration_verifications.h"
#include "verify/noms_uniques.h"

namespace nv {

// The values the reference corrections of the shared tables write.
namespace valeurs_partage {
uint32_t EtablissementPrincipal(TVerificationArticle& ACheck);
uint32_t ContratVide(TVerificationArticle& ACheck);
uint32_t AutorisationPersonnelProfil1(TVerificationArticle& ACheck);
// A new establishment, with an empty name, RNE number and uses, made by the establishments' service of
// the verifier's base (its exception goes on: the walk swallows it).
uint32_t EtablissementVide(TVerificationArticle& ACheck);
}  // namespace valeurs_partage

// A check of the alternations: mends through the alternations' service, then deletes through it.
class TVerificationAlternance : public TVerificationCorrectionPropre {
  NV_CLASSE(TVerificationAlternance, TVerificationCorrectionPropre)
 public:
  using TVerificationCorrectionPropre::TVerificationCorrectionPropre;

 protected:
  std::string TexteSuppression() const override { return "Suppression de l'alternance"; }
  std::string TexteSuppressionImpossible() const override { return "Suppression impossible pour l'Alternance"; }
  bool SupprimerViaService() override;
};

class TVerificateurNumerateurAlternance : public TVerificationAlternance {
  NV_CLASSE(TVerificateurNumerateurAlternance, TVerificationAlternance)
 public:
  using TVerificationAlternance::TVerificationAlternance;
  IPtr<IErreur> Tester(TOptionsVerificationArticle* AOptions) override;

 protected:
  std::string CorrigerArticleCourant(TOptionsVerificationArticle* AOptions) override;
};

class TVerificateurDomaineAlternance : public TVerificationAlternance {
  NV_CLASSE(TVerificateurDomaineAlternance, TVerificationAlternance)
 public:
  using TVerificationAlternance::TVerificationAlternance;
  IPtr<IErreur> Tester(TOptionsVerificationArticle* AOptions) override;

 protected:
  std::string CorrigerArticleCourant(TOptionsVerificationArticle* AOptions) override;

 private:
  TypeDomaine Attendu() const;
};

class TVerificateurChoixFrequenceAlternance : public TVerificationAlternance {
  NV_CLASSE(TVerificateurChoixFrequenceAlternance, TVerificationAlternance)
 public:
  using TVerificationAlternance::TVerificationAlternance;
  IPtr<IErreur> Tester(TOptionsVerificationArticle* AOptions) override;

 protected:
  std::string CorrigerArticleCourant(TOptionsVerificationArticle* AOptions) override;

 private:
  // Set by the test: the alternation is tied to the whole year, and the choice it expects.
  bool FAlternanceLieeAAnnee = false;
  TypeChoixFrequencePlace FAttendu;
};

// The text of a frequency choice: "[H,Qz1,Qz2]", "[]" when empty.
std::string TexteChoixFrequence(const TypeChoixFrequencePlace& AChoix);

// Exactly one article refers to the tested one (counted at the test). One referred to by nothing is
// deleted (`SupprimerNonReference`) and the other checks skip it; one referred to by several is reported
// once and left, the other checks still running on it.
class TVerificationUnSeulReferencement : public TVerificationArticle {
  NV_CLASSE(TVerificationUnSeulReferencement, TVerificationArticle)
 public:
  using TVerificationArticle::TVerificationArticle;
  IPtr<IErreur> Tester(TOptionsVerificationArticle* AOptions) override;
  IPtr<IErreur> Corriger(TOptionsVerificationArticle* AOptions) override;

 protected:
  virtual std::string TexteTropReference() const = 0;
  virtual void SupprimerNonReference(uint32_t ANumero) = 0;

 private:
  int32_t FNbreReferencants = 0;
};

class TVerificateurUnSeulReferencementDeAuthentifiant : public TVerificationUnSeulReferencement {
  NV_CLASSE(TVerificateurUnSeulReferencementDeAuthentifiant, TVerificationUnSeulReferencement)
 public:
  using TVerificationUnSeulReferencement::TVerificationUnSeulReferencement;

 protected:
  std::string TexteTropReference() const override;
  void SupprimerNonReference(uint32_t ANumero) override;
};

class TVerificateurUnSeulReferencementDeContraintesProfesseur : public TVerificationUnSeulReferencement {
  NV_CLASSE(TVerificateurUnSeulReferencementDeContraintesProfesseur, TVerificationUnSeulReferencement)
 public:
  using TVerificationUnSeulReferencement::TVerificationUnSeulReferencement;

 protected:
  std::string TexteTropReference() const override { return "Article est trop referencé!!!"; }
  void SupprimerNonReference(uint32_t ANumero) override;
};

class TVerificateurUnSeulReferencementDeCoordonnees : public TVerificationUnSeulReferencement {
  NV_CLASSE(TVerificateurUnSeulReferencementDeCoordonnees, TVerificationUnSeulReferencement)
 public:
  using TVerificationUnSeulReferencement::TVerificationUnSeulReferencement;

 protected:
  std::string TexteTropReference() const override;
  void SupprimerNonReference(uint32_t ANumero) override;
};

// A login's kinds within their ranges and its password date not beyond a thousand years from now; the
// correction mends the password kind and date only (a login whose other kinds are out of range is
// reported once with its outcome).
class TVerificateurCoherenceAuthentifiant : public TVerificationModificationDeclaree {
  NV_CLASSE(TVerificateurCoherenceAuthentifiant, TVerificationModificationDeclaree)
 public:
  using TVerificationModificationDeclaree::TVerificationModificationDeclaree;
  IPtr<IErreur> Tester(TOptionsVerificationArticle* AOptions) override;

 protected:
  void CorrigerArticle(void* AArticle) override;
};

// The whole-year links of the current calendar; the first correction creates the yearly links through
// the links' service, a later one ends the checks of the calendar ("Creation impossible" when they are
// still missing).
class TVerificateurPresenceToutesRelationsAnneeCompleteAvecCalendrier : public TVerificationArticle {
  NV_CLASSE(TVerificateurPresenceToutesRelationsAnneeCompleteAvecCalendrier, TVerificationArticle)
 public:
  using TVerificationArticle::TVerificationArticle;
  IPtr<IErreur> Tester(TOptionsVerificationArticle* AOptions) override;
  IPtr<IErreur> Corriger(TOptionsVerificationArticle* AOptions) override;

 private:
  bool RelationsAnneeCompletePresentes() const;
};

// A predefined origin held by no other article of the table ("Trop d'articles preexistants de type
// <origin> !!!"): the article walked first while another holds the origin becomes a user article through
// the table's service, unguarded.
NV_VD_TEST_ET_CORRECTION(TVerificateurDesOriginesCreationsUniques)

// The examinations' check of the same name (its own unit among the shared tables' verifiers): a fix by
// modification whose correction goes through the service, the record written back holding the user
// origin too.
class TVerificateurDesOriginesCreationsUniquesExamenScolaire : public TVerificationModificationDeclaree {
  NV_CLASSE(TVerificateurDesOriginesCreationsUniquesExamenScolaire, TVerificationModificationDeclaree)
 public:
  using TVerificationModificationDeclaree::TVerificationModificationDeclaree;
  IPtr<IErreur> Tester(TOptionsVerificationArticle* AOptions) override;

 protected:
  void CorrigerArticle(void* AArticle) override;
};

// A national division part that some class-part relation of the product base names.
class TVerificateurDivisionGEPSiPartie : public TVerificationArticleCorrectionSuppression {
  NV_CLASSE(TVerificateurDivisionGEPSiPartie, TVerificationArticleCorrectionSuppression)
 public:
  using TVerificationArticleCorrectionSuppression::TVerificationArticleCorrectionSuppression;
  IPtr<IErreur> Tester(TOptionsVerificationArticle* AOptions) override;
};

// The texts of a shared table's unique-name check: its two findings, its correction, its two deletion
// texts.
struct TTextesNomSansTrim {
  const char* ExisteDejaSansEspaces;
  const char* ContientDesEspaces;
  const char* Correction;
  const char* Suppression;
  const char* SuppressionImpossible;
};

template <const TTextesNomSansTrim& Textes>
class TVerificationNomSansTrimDe : public TVerificationNomSansTrim {
 public:
  using TVerificationNomSansTrim::TVerificationNomSansTrim;

 protected:
  std::string TexteExisteDejaSansEspaces() const override { return Textes.ExisteDejaSansEspaces; }
  std::string TexteContientDesEspaces() const override { return Textes.ContientDesEspaces; }
  std::string TexteCorrection() const override { return Textes.Correction; }
  std::string TexteSuppression() const override { return Textes.Suppression; }
  std::string TexteSuppressionImpossible() const override { return Textes.SuppressionImpossible; }
};

inline constexpr TTextesNomSansTrim TextesNomDivisionGEP{
    "Le nom de la divisiongep courante existe déjà sans espaces ", "Le nom de la classe courante contient des espaces ",
    "Correction Nom pour la division GEP ", "Suppression du DivisionGEP", "Suppression impossible pour le DivisionGEP"};
inline constexpr TTextesNomSansTrim TextesNomGroupeGEP{
    "Le groupe gep courant existe déjà sans espaces ", "Le nom du groupe gep contient des espaces ",
    "Correction Nom pour groupe GEP", "Suppression du GroupeGEP", "Suppression impossible pour le GroupeGEP"};

class TVerificateurNomDivisionGEPSansTrim : public TVerificationNomSansTrimDe<TextesNomDivisionGEP> {
  NV_CLASSE(TVerificateurNomDivisionGEPSansTrim, TVerificationNomSansTrim)
 public:
  using TVerificationNomSansTrimDe::TVerificationNomSansTrimDe;

 protected:
  std::vector<TChampCle> Cle() const override;
  bool CleExiste(const std::vector<std::string>& ACle) const override;
  bool RenommerViaService(const std::vector<std::string>& ACle) override;
  bool SupprimerViaService() override;
};

class TVerificateurNomSansTrimDeGroupeGEP : public TVerificationNomSansTrimDe<TextesNomGroupeGEP> {
  NV_CLASSE(TVerificateurNomSansTrimDeGroupeGEP, TVerificationNomSansTrim)
 public:
  using TVerificationNomSansTrimDe::TVerificationNomSansTrimDe;

 protected:
  std::vector<TChampCle> Cle() const override;
  bool CleExiste(const std::vector<std::string>& ACle) const override;
  bool RenommerViaService(const std::vector<std::string>& ACle) override;
  bool SupprimerViaService() override;
};

// The base has a main establishment; with exactly one base establishment, it is promoted.
class TVerificateurPresenceEtablissementPrincipal : public TVerificationArticle {
  NV_CLASSE(TVerificateurPresenceEtablissementPrincipal, TVerificationArticle)
 public:
  using TVerificationArticle::TVerificationArticle;
  IPtr<IErreur> Tester(TOptionsVerificationArticle* AOptions) override;
  IPtr<IErreur> Corriger(TOptionsVerificationArticle* AOptions) override;
};

// --- the rows ---

#define NV_VERIFICATIONS_Alternance(E)               \
  E(Verification, TVerificateurNumerateurAlternance) \
  E(Verification, TVerificateurDomaineAlternance)    \
  E(Verification, TVerificateurChoixFrequenceAlternance)
NV_VERIFICATIONS(TXiAlternance, NV_VERIFICATIONS_Alternance)

#define NV_VERIFICATIONS_Authentifiant(E)                          \
  E(Verification, TVerificateurUnSeulReferencementDeAuthentifiant) \
  E(Verification, TVerificateurCoherenceAuthentifiant)
NV_VERIFICATIONS(TXiAuthentifiant, NV_VERIFICATIONS_Authentifiant)

#define NV_VERIFICATIONS_Calendrier(E) E(Verification, TVerificateurPresenceToutesRelationsAnneeCompleteAvecCalendrier)
NV_VERIFICATIONS(TXiCalendrier, NV_VERIFICATIONS_Calendrier)

#define NV_VERIFICATIONS_Civilite(E) E(VerificationSansFiltre, TVerificateurDesOriginesCreationsUniques)
NV_VERIFICATIONS(TXiCivilite, NV_VERIFICATIONS_Civilite)

#define NV_VERIFICATIONS_ClassePrev(E) E(Reference, NumeroNiveau, ZeroOuExiste, TXiNiveau, Modification)
NV_VERIFICATIONS(TXiClassePrev, NV_VERIFICATIONS_ClassePrev)

#define NV_VERIFICATIONS_Competence(E) \
  E(Reference, NumeroElementPilierDeCompetence, Existe, TXiElementPilierDeCompetence, Suppression)
NV_VERIFICATIONS(TXiCompetence, NV_VERIFICATIONS_Competence)

#define NV_VERIFICATIONS_ContraintesProfesseur(E) \
  E(Verification, TVerificateurUnSeulReferencementDeContraintesProfesseur)
NV_VERIFICATIONS(TXiContraintesProfesseur, NV_VERIFICATIONS_ContraintesProfesseur)

#define NV_VERIFICATIONS_Coordonnees(E)                                       \
  E(Reference, NumeroVille, ZeroOuExiste, TXiVille, Modification)             \
  E(Reference, NumeroDepartement, ZeroOuExiste, TXiDepartement, Modification) \
  E(Reference, NumeroPays, ZeroOuExiste, TXiPays, Modification)               \
  E(Verification, TVerificateurUnSeulReferencementDeCoordonnees)
NV_VERIFICATIONS(TXiCoordonnees, NV_VERIFICATIONS_Coordonnees)

#define NV_VERIFICATIONS_Discipline(E) E(Reference, NumeroDisciplineGEP, ZeroOuExiste, TXiDisciplineGEP, Modification)
NV_VERIFICATIONS(TXiDiscipline, NV_VERIFICATIONS_Discipline)

#define NV_VERIFICATIONS_DivisionGEP(E)                                                                               \
  E(Reference, NumeroProfPrincipal, ZeroOuExiste, TXiProfesseurGEP, Modification)                                     \
  E(ReferenceVers, NumeroEtablissementBase, Existe, TXiEtablissementBase, valeurs_partage::EtablissementPrincipal(v)) \
  E(ReferenceVers, NumeroContrat, Existe, TXiContrat, valeurs_partage::ContratVide(v))                                \
  E(Verification, TVerificateurDivisionGEPSiPartie)                                                                   \
  E(Verification, TVerificateurNomDivisionGEPSansTrim)
NV_VERIFICATIONS(TXiDivisionGEP, NV_VERIFICATIONS_DivisionGEP)

#define NV_VERIFICATIONS_ElementPilierDeCompetence(E) \
  E(Reference, NumeroPilierDeCompetence, Existe, TXiPilierDeCompetence, Suppression)
NV_VERIFICATIONS(TXiElementPilierDeCompetence, NV_VERIFICATIONS_ElementPilierDeCompetence)

#define NV_VERIFICATIONS_Etablissement(E)                                                   \
  E(Reference, NumeroCoordonnees, ZeroOuExiste, TXiCoordonnees, Modification)               \
  E(Reference, NumeroGenreEtablissement, ZeroOuExiste, TXiGenreEtablissement, Modification) \
  E(Reference, NumeroZone, ZeroOuExiste, TXiZone, Modification)
NV_VERIFICATIONS(TXiEtablissement, NV_VERIFICATIONS_Etablissement)

#define NV_VERIFICATIONS_EtablissementBase(E)                                                            \
  E(ReferenceVers, NumeroEtablissement, Existe, TXiEtablissement, valeurs_partage::EtablissementVide(v)) \
  E(Verification, TVerificateurPresenceEtablissementPrincipal)
NV_VERIFICATIONS(TXiEtablissementBase, NV_VERIFICATIONS_EtablissementBase)

#define NV_VERIFICATIONS_ExamenScolaire(E) \
  E(VerificationSansFiltre, TVerificateurDesOriginesCreationsUniquesExamenScolaire)
NV_VERIFICATIONS(TXiExamenScolaire, NV_VERIFICATIONS_ExamenScolaire)

#define NV_VERIFICATIONS_GroupeGEP(E)                                                                                 \
  E(ReferenceVers, NumeroEtablissementBase, Existe, TXiEtablissementBase, valeurs_partage::EtablissementPrincipal(v)) \
  E(ReferenceVers, NumeroContrat, Existe, TXiContrat, valeurs_partage::ContratVide(v))                                \
  E(Verification, TVerificateurNomSansTrimDeGroupeGEP)
NV_VERIFICATIONS(TXiGroupeGEP, NV_VERIFICATIONS_GroupeGEP)

#define NV_VERIFICATIONS_InspecteurPedagogique(E)                                    \
  E(Reference, NumeroCivilite, ZeroOuExiste, TXiCivilite, Modification)              \
  E(Reference, NumeroAuthentifiant, Existe, TXiAuthentifiant, Modification)          \
  E(Reference, NumeroAuthentifiantCAS, ZeroOuExiste, TXiAuthentifiant, Modification) \
  E(Reference, NumeroCoordonnees, ZeroOuExiste, TXiCoordonnees, Modification)
NV_VERIFICATIONS(TXiInspecteurPedagogique, NV_VERIFICATIONS_InspecteurPedagogique)

#define NV_VERIFICATIONS_InternetListeReponse(E) E(Reference, NumeroEnumere, Existe, TXiInternetEnumere, Suppression)
NV_VERIFICATIONS(TXiInternetListeReponse, NV_VERIFICATIONS_InternetListeReponse)

#define NV_VERIFICATIONS_InternetRelationRepasAliment(E)                   \
  E(Reference, NumeroInternetRepas, Existe, TXiInternetRepas, Suppression) \
  E(Reference, NumeroInternetAliment, Existe, TXiInternetAliment, Suppression)
NV_VERIFICATIONS(TXiInternetRelationRepasAliment, NV_VERIFICATIONS_InternetRelationRepasAliment)

// The single checks of these tables: whether the run found nothing.
bool VerifierRelationsOKAvecAnneeComplete(TBaseXiDrv& ABase, TOptionsVerification* AOptions);
bool VerifierSiNomDivisionGEPAvecTrim(TBaseXiDrv& ABase, TOptionsVerification* AOptions);
bool VerifierSiNomGroupeGEPAvecTrim(TBaseXiDrv& ABase, TOptionsVerification* AOptions);

}  // namespace nv
