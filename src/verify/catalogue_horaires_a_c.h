// The checks of the timetable tables from the resource absences to the council convocations (`AbsenceRessource` to
// `ConvocationConseil`, in the order of their names): the declaration rows of each table's checks, in the order they
// run, the checks written by hand that the rows name, and the single checks offered on them (verifications_horaires.h
// says what they share).
//
// - Absences: a teacher's or a class's absence names a live resource other than the genre's empty one (the other genres
//   are not tested); its end is not before its start.
// - Forecast subject alignments: one that no forecast service uses is deleted; one without a forecast teacher gets one,
//   made through the forecast teachers' service for its alignment's forecast course.
// - Forecast alignments: with exactly one forecast service, its subject is that service's and it has no colour of its
//   own; one that no forecast course or no forecast service uses is deleted.
// - Cancellations: a course that exists and can be cancelled on the weeks (a normal course imposed or placed, not a
//   parent, holding every cancelled week), weeks not all zero and those expected on weeks 1 to 52, no temporary
//   cancellation, an absence that exists; an absence that no longer concerns a resource of the course (or the part or
//   class of that resource) has its cancellation deleted through the direct cancellation service, the article not
//   tested again.
// - Classes: calendar 0 only while the base has no calendar (else the first calendar in display order); the name
//   without blanks at its ends, renamed through the classes' service ("6A_1" when 6A is taken).
// - Subject constraints: the mirror of a constraint whose subjects' order does not matter exists (with the same hours
//   for the hour limits); a class's constraint has its all-classes same-day constraint, created once through the
//   service ("impossible de creer ContrainteMatiereClasse pour la classe nulle" when refused); hours only on the hour
//   limits and an imposed succession only on the imposed successions, mended through the service, deleted with its
//   mirror on a second correction.
// - Convocations: a pupil, a parent or another participant convoked exists; a genre beyond the known ones is deleted.
//
// The checks read the tables of their verifier's base (the current base for every caller); their
// corrections go to the current base's services through the guarded wrappers. Ownership: a check is owned
// by its table verifier. Threads: the base's.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kernel/options_verification.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_civilite.h"
#include "model/shared/table_drv_contraintes.h"
#include "model/shared/table_drv_coordonnees.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_niveau.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_absences.h"
#include "model/timetable/table_zyv_alignement_previsionnel.h"
#include "model/timetable/table_zyv_annulation_cours.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_conseils.h"
#include "model/timetable/table_zyv_contrainte_matiere_classe.h"
#include "model/timetable/table_zyv_convocations_conseil.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_participants_conseil.h"
#include "verify/catalogue_partage_a_l.h"
#include "verify/declaration_verifications.h"
#include "verify/noms_uniques.h"
#include "verify/verifications_horaires.h"

namespace nv {

// --- absences ---

NV_VH_REFERENCE_DU_GENRE(TVerificateurRessourceDAbsenceRessource)
NV_VH_SUPPRESSION(TVerificateurDatesDAbsenceRessource)

// --- forecast subject alignments ---

NV_VH_SUPPRESSION(TVerificateurUtilisationServicePrevDAlignementMatierePrevisionnel)
NV_VH_CORRECTION_PROPRE(TVerificateurExistanceProfesseurPrevDAlignementMatierePrevisionnel,
                        "Suppression de l'AlignementMatierePrevisionnel",
                        "Suppression impossible pour l'AlignementMatierePrevisionnel")

// --- forecast alignments ---

// The subject of the alignment's first forecast service, kept from the test for the correction.
class TVerificateurCoherenceMatiereDAlignementPrevisionnel : public TVerificationModificationDeclaree {
  NV_CLASSE(TVerificateurCoherenceMatiereDAlignementPrevisionnel, TVerificationModificationDeclaree)
 public:
  using TVerificationModificationDeclaree::TVerificationModificationDeclaree;
  IPtr<IErreur> Tester(TOptionsVerificationArticle* AOptions) override;

 protected:
  void CorrigerArticle(void* AArticle) override;

 private:
  uint32_t FNumeroMatiere = 0;
};
NV_VH_MODIFICATION(TVerificateurCoherenceCouleurDAlignementPrevisionnel)
NV_VH_SUPPRESSION(TVerificateurUtilisationParCoursPrevisionnelDAlignementPrevisionnel)
NV_VH_SUPPRESSION(TVerificateurUtilisationParServicePrevisionnelDAlignementPrevisionnel)

// --- cancellations ---

NV_VH_REFERENCE_DU_GENRE(TVerificateurCauseAnnulationDAnnulationCours)
NV_VH_SUPPRESSION(TVerificateurReferencementCritiqueDAnnulation)
NV_VH_SUPPRESSION(TVerificateurCoursAnnulableDAnnulation)
NV_VH_SUPPRESSION(TVerificateurDomaineDAnnulation)

// A cause that no longer concerns the course: the cancellation deleted through the direct cancellation service on the
// first correction, whatever its answer, and not tested again.
class TVerificateurCauseAnnulationTjsValable : public TVerificationArticleCorrectionSuppression {
  NV_CLASSE(TVerificateurCauseAnnulationTjsValable, TVerificationArticleCorrectionSuppression)
 public:
  using TVerificationArticleCorrectionSuppression::TVerificationArticleCorrectionSuppression;
  IPtr<IErreur> Tester(TOptionsVerificationArticle* AOptions) override;
  IPtr<IErreur> Corriger(TOptionsVerificationArticle* AOptions) override;
};

// A course that can be cancelled on the weeks: a normal course imposed or placed, not a parent, whose weeks hold every
// valid week of the domain.
bool CoursEstAnnulableSurDomaine(const TypeCours& ACours, const TypeDomaine& ADomaine);

// --- classes ---

// The calendar 0 only while the base has no calendar (current base); the reserved empty class passes.
class TVerificateurCalendrierDeClasse_Specifique : public TVerificationReferenceModification {
  NV_CLASSE(TVerificateurCalendrierDeClasse_Specifique, TVerificationReferenceModification)
 public:
  using TVerificationReferenceModification::TVerificationReferenceModification;
  IPtr<IErreur> Tester(TOptionsVerificationArticle* AOptions) override;
};

inline constexpr TTextesNomSansTrim TextesNomClasse{
    "La classe courante existe déjà sans espaces ", "Le nom de la classe courante contient des espaces ",
    "Correction Nom pour la classe ", "Suppression de la Classe", "Suppression impossible pour la Classe"};

class TVerificateurNomClasseSansTrim : public TVerificationNomSansTrimDe<TextesNomClasse> {
  NV_CLASSE(TVerificateurNomClasseSansTrim, TVerificationNomSansTrim)
 public:
  using TVerificationNomSansTrimDe::TVerificationNomSansTrimDe;

 protected:
  std::vector<TChampCle> Cle() const override;
  bool CleExiste(const std::vector<std::string>& ACle) const override;
  bool RenommerViaService(const std::vector<std::string>& ACle) override;
  bool SupprimerViaService() override;
};

// --- subject constraints ---

NV_VH_SUPPRESSION(TVerificateurSymetriqueDeContrainteMatiereClasse)

// The all-classes same-day constraint of a class's constraint, created once (no retest).
NV_VD_TEST_ET_CORRECTION(TVerificateurContrainteMatiereClasseDeClasseNulleMemeJourneeExiste)

// A field mended through the constraints' service on the first correction; the constraint deleted with its mirror on a
// later one.
class TVerificationChampContrainteMatiereClasse : public TVerificationArticle {
  NV_CLASSE(TVerificationChampContrainteMatiereClasse, TVerificationArticle)
 public:
  using TVerificationArticle::TVerificationArticle;
  IPtr<IErreur> Corriger(TOptionsVerificationArticle* AOptions) override;

 protected:
  // The service's correction of the current constraint; whether it went through.
  virtual bool CorrigerViaService() = 0;
  virtual std::string TexteCorrection() const = 0;
  virtual std::string TexteCorrectionImpossible() const = 0;
};

class TVerificateurContrainteMatiereClasseMaxHeuresNull : public TVerificationChampContrainteMatiereClasse {
  NV_CLASSE(TVerificateurContrainteMatiereClasseMaxHeuresNull, TVerificationChampContrainteMatiereClasse)
 public:
  using TVerificationChampContrainteMatiereClasse::TVerificationChampContrainteMatiereClasse;
  IPtr<IErreur> Tester(TOptionsVerificationArticle* AOptions) override;

 protected:
  bool CorrigerViaService() override;
  std::string TexteCorrection() const override { return "Correction MaxHeure pour la ContrainteMatiereClasse "; }
  std::string TexteCorrectionImpossible() const override {
    return "Correction impossible de MaxHeure pour ContrainteMatiereClasse ";
  }
};

class TVerificateurContrainteMatiereClasseAucuneSuccessionImposee : public TVerificationChampContrainteMatiereClasse {
  NV_CLASSE(TVerificateurContrainteMatiereClasseAucuneSuccessionImposee, TVerificationChampContrainteMatiereClasse)
 public:
  using TVerificationChampContrainteMatiereClasse::TVerificationChampContrainteMatiereClasse;
  IPtr<IErreur> Tester(TOptionsVerificationArticle* AOptions) override;

 protected:
  bool CorrigerViaService() override;
  std::string TexteCorrection() const override {
    return "Correction GenreSuccessionImposee pour la ContrainteMatiereClasse ";
  }
  std::string TexteCorrectionImpossible() const override {
    return "Correction impossible de GenreSuccessionImposee pour ContrainteMatiereClasse ";
  }
};

inline constexpr const char* MsgCreationContrainteClasseNulleImpossible =
    "impossible de creer ContrainteMatiereClasse pour la classe nulle";

// --- convocations ---

NV_VH_REFERENCE_DU_GENRE(TVerificateurConvoqueDeConvocationConseil)
NV_VH_SUPPRESSION(TVerificateurGenreParticipantDeConvocationConseil)

// --- the rows ---

#define NV_VERIFICATIONS_AbsenceRessource(E)                               \
  E(Reference, NumeroMotif, Existe, TXiMotifAbsenceRessource, Suppression) \
  E(RetraitReference, NumeroRessource)                                     \
  E(Verification, TVerificateurRessourceDAbsenceRessource)                 \
  E(Verification, TVerificateurDatesDAbsenceRessource)
NV_VERIFICATIONS(TXiAbsenceRessource, NV_VERIFICATIONS_AbsenceRessource)

#define NV_VERIFICATIONS_AlignementMatierePrevisionnel(E)                            \
  E(Reference, NumeroMatiere, ExisteNonVide, TXiMatiere, Suppression)                \
  E(Reference, NumeroAlignementPrev, Existe, TXiAlignementPrevisionnel, Suppression) \
  E(Verification, TVerificateurUtilisationServicePrevDAlignementMatierePrevisionnel) \
  E(Verification, TVerificateurExistanceProfesseurPrevDAlignementMatierePrevisionnel)
NV_VERIFICATIONS(TXiAlignementMatierePrevisionnel, NV_VERIFICATIONS_AlignementMatierePrevisionnel)

#define NV_VERIFICATIONS_AlignementPrevisionnel(E)                                     \
  E(ReferenceVers, NumeroMatiere, Existe, TXiMatiere, y.FNumeroArticleVide)            \
  E(Verification, TVerificateurCoherenceMatiereDAlignementPrevisionnel)                \
  E(Verification, TVerificateurCoherenceCouleurDAlignementPrevisionnel)                \
  E(Verification, TVerificateurUtilisationParCoursPrevisionnelDAlignementPrevisionnel) \
  E(Verification, TVerificateurUtilisationParServicePrevisionnelDAlignementPrevisionnel)
NV_VERIFICATIONS(TXiAlignementPrevisionnel, NV_VERIFICATIONS_AlignementPrevisionnel)

#define NV_VERIFICATIONS_AnnulationCours(E)                      \
  E(Reference, NumeroCours, Existe, TXiCours, Suppression)       \
  E(RetraitReference, NumeroCauseAnnulation)                     \
  E(Verification, TVerificateurCauseAnnulationDAnnulationCours)  \
  E(Verification, TVerificateurReferencementCritiqueDAnnulation) \
  E(Verification, TVerificateurCoursAnnulableDAnnulation)        \
  E(Verification, TVerificateurDomaineDAnnulation)               \
  E(Verification, TVerificateurCauseAnnulationTjsValable)
NV_VERIFICATIONS(TXiAnnulationCours, NV_VERIFICATIONS_AnnulationCours)

#define NV_VERIFICATIONS_AutreParticipantConseil(E)                     \
  E(Reference, NumeroCivilite, ZeroOuExiste, TXiCivilite, Modification) \
  E(Reference, NumeroCoordonnees, ZeroOuExiste, TXiCoordonnees, Modification)
NV_VERIFICATIONS(TXiAutreParticipantConseil, NV_VERIFICATIONS_AutreParticipantConseil)

#define NV_VERIFICATIONS_Classe(E)                                                                         \
  E(ReferenceVers, NumeroCalendrier, ZeroOuExiste, TXiCalendrier, y.NumeroCalendrierAffectableParDefaut()) \
  E(Reference, NumeroNiveau, ZeroOuExiste, TXiNiveau, Modification)                                        \
  E(ReferenceVers, NumeroProfPrincipal, Existe, TXiProfesseur, y.FNumeroArticleVide)                       \
  E(ReferenceVers, NumeroProfPrincipal2, Existe, TXiProfesseur, y.FNumeroArticleVide)                      \
  E(Reference, NumeroDivisionGEP, ZeroOuExiste, TXiDivisionGEP, Modification)                              \
  E(ReferenceVers, NumeroEtablissement, Existe, TXiEtablissementBase, y.NumeroPrincipal())                 \
  E(Reference, NumeroContraintes, Existe, TXiContraintesClasse, Modification)                              \
  E(RemplacementReference, NumeroCalendrier, TVerificateurCalendrierDeClasse_Specifique)                   \
  E(Verification, TVerificateurNomClasseSansTrim)
NV_VERIFICATIONS(TXiClasse, NV_VERIFICATIONS_Classe)

#define NV_VERIFICATIONS_ConseilDeClasse(E)                           \
  E(Reference, NumeroSession, Existe, TXiSessionConseil, Suppression) \
  E(Reference, NumeroCours, Existe, TXiCours, Suppression)
NV_VERIFICATIONS(TXiConseilDeClasse, NV_VERIFICATIONS_ConseilDeClasse)

#define NV_VERIFICATIONS_ContrainteMatiereClasse(E)                                   \
  E(Reference, NumeroClasse, ZeroOuExisteNonVide, TXiClasse, Suppression)             \
  E(Reference, NumeroMatiere1, ExisteNonVide, TXiMatiere, Suppression)                \
  E(Reference, NumeroMatiere2, ExisteNonVide, TXiMatiere, Suppression)                \
  E(Verification, TVerificateurSymetriqueDeContrainteMatiereClasse)                   \
  E(Verification, TVerificateurContrainteMatiereClasseDeClasseNulleMemeJourneeExiste) \
  E(Verification, TVerificateurContrainteMatiereClasseMaxHeuresNull)                  \
  E(Verification, TVerificateurContrainteMatiereClasseAucuneSuccessionImposee)
NV_VERIFICATIONS(TXiContrainteMatiereClasse, NV_VERIFICATIONS_ContrainteMatiereClasse)

#define NV_VERIFICATIONS_ConvocationConseil(E)                         \
  E(Reference, NumeroConseil, Existe, TXiConseilDeClasse, Suppression) \
  E(RetraitReference, NumeroConvoque)                                  \
  E(Verification, TVerificateurConvoqueDeConvocationConseil)           \
  E(Verification, TVerificateurGenreParticipantDeConvocationConseil)
NV_VERIFICATIONS(TXiConvocationConseil, NV_VERIFICATIONS_ConvocationConseil)

// The single checks of these tables: whether the run found nothing. The two of the subject constraints run the hours
// check first, the imposed-succession check only when it found nothing.
bool VerifierSiAnnulationsInvalides(TBaseXiZYV& ABase, TOptionsVerification* AOptions);
bool VerifierSiNomClasseAvecTrim(TBaseXiZYV& ABase, TOptionsVerification* AOptions);
bool VerifierSiContraintesAvecClasseNulleExistent(TBaseXiZYV& ABase, TOptionsVerification* AOptions);
bool VerifierMaxHeuresNullEtGenreSuccessionAucune(TBaseXiZYV& ABase, TOptionsVerification* AOptions);

}  // namespace nv
