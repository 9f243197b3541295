// The checks of the shared school tables from the teachers to the zones, as rows (declaration_verifications.h),
// each table's in the order they run, and the load's steps that run their single checks
// (run by the load's steps: `NV_VERIFICATIONS_APRES_CHARGEMENT`, catalogue_verifications.h). The checks written
// by hand are in verifications_partage_p_z.h. The tables of these names not listed here (the professions,
// origins, board and exit regimes, sequences, sites, situations, web statistics, statuses, pupils'
// statuses, work placement subjects, subject groups and zones) have no check.
//
// Corrections to a predefined article: a teacher's status to the predefined definitive status, its
// preferred subject to the empty subject, its authorisation to the first predefined profile, a GEP
// teacher's establishment to the main one, a room's site to the main site; where that article is missing
// the value written is 0 and the check reports the article once (its retest ends).
#pragma once

#include "model/shared/base_xi_drv.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_authentifiant.h"
#include "model/shared/table_drv_autorisation_professeur.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_civilite.h"
#include "model/shared/table_drv_competences.h"
#include "model/shared/table_drv_contraintes.h"
#include "model/shared/table_drv_coordonnees.h"
#include "model/shared/table_drv_departement.h"
#include "model/shared/table_drv_discipline.h"
#include "model/shared/table_drv_discipline_gep.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_etablissement.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_fonction_prof.h"
#include "model/shared/table_drv_grades_statuts.h"
#include "model/shared/table_drv_inspecteur_pedagogique.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_matiere_gep.h"
#include "model/shared/table_drv_medical.h"
#include "model/shared/table_drv_modalites_professeur.h"
#include "model/shared/table_drv_paliers.h"
#include "model/shared/table_drv_pays.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_professeur_gep.h"
#include "model/shared/table_drv_professeur_historique.h"
#include "model/shared/table_drv_profession.h"
#include "model/shared/table_drv_relation_matiere_matiere_gep.h"
#include "model/shared/table_drv_relation_profession_situation.h"
#include "model/shared/table_drv_relation_salles.h"
#include "model/shared/table_drv_responsable.h"
#include "model/shared/table_drv_responsable_gep.h"
#include "model/shared/table_drv_salle.h"
#include "model/shared/table_drv_salle_gep.h"
#include "model/shared/table_drv_site.h"
#include "model/shared/table_drv_situation.h"
#include "model/shared/table_drv_trajet_site.h"
#include "model/shared/table_drv_ville.h"
#include "model/timetable/base_xi_zyv.h"
#include "verify/declaration_verifications.h"
#include "verify/verifications_partage_p_z.h"

namespace nv {

// --- teachers ---

#define NV_VERIFICATIONS_PROFESSEUR(E)                                                                           \
  E(Reference, NumeroCivilite, ZeroOuExiste, TXiCivilite, Modification)                                          \
  E(Reference, NumeroDiscipline, ZeroOuExiste, TXiDiscipline, Modification)                                      \
  E(ReferenceVers, NumeroStatut, Existe, TXiStatut, y.NumeroArticleStatutDefinitif())                            \
  E(Reference, NumeroEtablissementVS, ZeroOuExiste, TXiEtablissement, Modification)                              \
  E(Reference, NumeroInspecteur, ZeroOuExiste, TXiInspecteurPedagogique, Modification)                           \
  E(ReferenceVers, NumeroMatierePref, Existe, TXiMatiere, y.FNumeroArticleVide)                                  \
  E(ReferenceVers, NumeroAutorisation, Existe, TXiAutorisationProfesseur, y.NumeroProfil1())                     \
  E(Reference, NumeroContraintes, Existe, TXiContraintesProfesseur, Modification)                                \
  E(Reference, NumeroCoordonnees, ZeroOuExiste, TXiCoordonnees, Modification)                                    \
  E(Reference, NumeroAuthentifiant, Existe, TXiAuthentifiant, Modification)                                      \
  E(Reference, NumeroAuthentifiantENT, Existe, TXiAuthentifiant, Modification)                                   \
  E(Reference, NumeroAuthentifiantVestrel, Existe, TXiAuthentifiant, Modification)                               \
  E(Reference, NumeroAuthentifiantCAS, ZeroOuExiste, TXiAuthentifiant, Modification)                             \
  E(Reference, NumeroGrade, ZeroOuExiste, TXiGrade, Modification)                                                \
  E(Reference, NumeroModaliteAffectation, ZeroOuExiste, TXiModaliteAffectation, Modification)                    \
  E(Reference, NumeroModaliteService, ZeroOuExiste, TXiModaliteService, Modification)                            \
  E(Reference, NumeroFonctionProf, ZeroOuExiste, TXiFonctionProf, Modification)                                  \
  E(Reference, NumeroNatureSupport, ZeroOuExiste, TXiNatureSupport, Modification)                                \
  E(Reference, NumeroDisciplineRecrut, ZeroOuExiste, TXiDiscipline, Modification)                                \
  E(RemplacementReference, NumeroContraintes, TVerificateurContraintesDeProfesseur_Specifique)                   \
  E(RemplacementReference, NumeroAuthentifiant, TVerificateurAuthentifiantDeProfesseur_Specifique)               \
  E(RemplacementReference, NumeroAuthentifiantENT, TVerificateurAuthentifiantENTDeProfesseur_Specifique)         \
  E(RemplacementReference, NumeroAuthentifiantVestrel, TVerificateurAuthentifiantVestrelDeProfesseur_Specifique) \
  E(Verification, TVerificateurClesUniquesSansTrimDeProfesseur)                                                  \
  E(Verification, TVerificateurNumeroIndividuDeProfesseur)
// The expansion reads this list three times: once for the reference descriptions, once for the
// checks added after them, once for a filter, which stays null because no row names one. The
// RemplacementReference rows thus run when the reference checks are already in place: each takes
// off the check its Reference row made and appends its own class with the same description. Of the
// 19 reference rows, 15 keep their place; those of NumeroContraintes, NumeroAuthentifiant,
// NumeroAuthentifiantENT and NumeroAuthentifiantVestrel move behind them, before the two
// Verification rows. Dropping one of those four Reference rows leaves its replacement dependent on
// the table declaring that field.
NV_VERIFICATIONS(TXiProfesseur, NV_VERIFICATIONS_PROFESSEUR)

#define NV_VERIFICATIONS_PROFESSEUR_GEP(E)                                                     \
  E(Reference, NumeroDiscipline, ZeroOuExiste, TXiDisciplineGEP, Modification)                 \
  E(ReferenceVers, NumeroEtablissementBase, Existe, TXiEtablissementBase, y.NumeroPrincipal()) \
  E(Verification, TVerificateurNomPrenomSansTrimDeProfesseurGEP)
NV_VERIFICATIONS(TXiProfesseurGEP, NV_VERIFICATIONS_PROFESSEUR_GEP)

#define NV_VERIFICATIONS_PROFESSEUR_HISTORIQUE(E) E(Reference, NumeroCivilite, ZeroOuExiste, TXiCivilite, Modification)
NV_VERIFICATIONS(TXiProfesseurHistorique, NV_VERIFICATIONS_PROFESSEUR_HISTORIQUE)

// --- relations ---

#define NV_VERIFICATIONS_RELATION_ALTERNANCE_PERIODE_CALENDRIER_CALENDRIER(E)      \
  E(Reference, NumeroAlternance, Existe, TXiAlternance, Suppression)               \
  E(Reference, NumeroPeriodeCalendrier, Existe, TXiPeriodeCalendrier, Suppression) \
  E(Reference, NumeroCalendrier, ZeroOuExiste, TXiCalendrier, Suppression)         \
  E(Verification, TVerificateurQueLaPeriodeEtLeCalendrierSontAussiLiesParLAlternanceParDefaut)
NV_VERIFICATIONS(TXiRelationAlternancePeriodeCalendrierCalendrier,
                 NV_VERIFICATIONS_RELATION_ALTERNANCE_PERIODE_CALENDRIER_CALENDRIER)

#define NV_VERIFICATIONS_RELATION_DOSSIER_INFO_MEDICAL(E)                    \
  E(Reference, NumeroDossierMedical, Existe, TXiDossierMedical, Suppression) \
  E(Reference, NumeroInfoMedicale, Existe, TXiInfoMedicale, Suppression)
NV_VERIFICATIONS(TXiRelationDossierInfoMedical, NV_VERIFICATIONS_RELATION_DOSSIER_INFO_MEDICAL)

#define NV_VERIFICATIONS_RELATION_MATIERE_MATIERE_GEP(E)       \
  E(Reference, NumeroMatiere, Existe, TXiMatiere, Suppression) \
  E(Reference, NumeroMatiereGEP, ZeroOuExiste, TXiMatiereGEP, Suppression)
NV_VERIFICATIONS(TXiRelationMatiereMatiereGEP, NV_VERIFICATIONS_RELATION_MATIERE_MATIERE_GEP)

#define NV_VERIFICATIONS_RELATION_PALIER_PILIER_DE_COMPETENCE(E) \
  E(Reference, NumeroPalier, Existe, TXiPalier, Suppression)     \
  E(Reference, NumeroPilierDeCompetence, Existe, TXiPilierDeCompetence, Suppression)
NV_VERIFICATIONS(TXiRelationPalierPilierDeCompetence, NV_VERIFICATIONS_RELATION_PALIER_PILIER_DE_COMPETENCE)

#define NV_VERIFICATIONS_RELATION_PROFESSION_SITUATION(E)            \
  E(Reference, NumeroProfession, Existe, TXiProfession, Suppression) \
  E(Reference, NumeroSituation, Existe, TXiSituation, Suppression)
NV_VERIFICATIONS(TXiRelationProfessionSituation, NV_VERIFICATIONS_RELATION_PROFESSION_SITUATION)

#define NV_VERIFICATIONS_RELATION_SALLES(E)                        \
  E(Reference, NumeroGroupe, ExisteNonVide, TXiSalle, Suppression) \
  E(Reference, NumeroSalle, ExisteNonVide, TXiSalle, Suppression)  \
  E(Verification, TVerificateurNombreOccurencesGroupeDeRelationSalles)
NV_VERIFICATIONS(TXiRelationSalles, NV_VERIFICATIONS_RELATION_SALLES)

// --- guardians ---

#define NV_VERIFICATIONS_RESPONSABLE(E)                                                                   \
  E(Reference, NumeroSituation, ZeroOuExiste, TXiSituation, Modification)                                 \
  E(Reference, NumeroCivilite, ZeroOuExiste, TXiCivilite, Modification)                                   \
  E(Reference, NumeroProfession, ZeroOuExiste, TXiProfession, Modification)                               \
  E(Reference, NumeroCoordonnees, ZeroOuExiste, TXiCoordonnees, Modification)                             \
  E(Reference, NumeroAuthentifiant, Existe, TXiAuthentifiant, Modification)                               \
  E(Reference, NumeroAuthentifiantENT, Existe, TXiAuthentifiant, Modification)                            \
  E(Reference, NumeroAuthentifiantCAS, ZeroOuExiste, TXiAuthentifiant, Modification)                      \
  E(RemplacementReference, NumeroAuthentifiant, TVerificateurAuthentifiantDeResponsable_Specifique)       \
  E(RemplacementReference, NumeroAuthentifiantENT, TVerificateurAuthentifiantENTDeResponsable_Specifique) \
  E(Verification, TVerificateurClesUniquesDeResponsableSansTrim)
NV_VERIFICATIONS(TXiResponsable, NV_VERIFICATIONS_RESPONSABLE)

#define NV_VERIFICATIONS_RESPONSABLE_GEP(E)                                 \
  E(Reference, NumeroPays, ZeroOuExiste, TXiPays, Modification)             \
  E(Reference, NumeroCivilite, ZeroOuExiste, TXiCivilite, Modification)     \
  E(Reference, NumeroSituation, ZeroOuExiste, TXiSituation, Modification)   \
  E(Reference, NumeroProfession, ZeroOuExiste, TXiProfession, Modification) \
  E(Verification, TVerificateurClesUniquesDeResponsableGEPSansTrim)
NV_VERIFICATIONS(TXiResponsableGEP, NV_VERIFICATIONS_RESPONSABLE_GEP)

// --- rooms ---

#define NV_VERIFICATIONS_SALLE(E)                                        \
  E(ReferenceVers, NumeroSite, Existe, TXiSite, y.NumeroSitePrincipal()) \
  E(Reference, NumeroSalleGEP, ZeroOuExiste, TXiSalleGEP, Modification)  \
  E(Verification, TVerificateurClesUniquesSansTrimDeSalle)
NV_VERIFICATIONS(TXiSalle, NV_VERIFICATIONS_SALLE)

#define NV_VERIFICATIONS_SALLE_GEP(E) E(Verification, TVerificateurNomSansTrimDeSalleGEP)
NV_VERIFICATIONS(TXiSalleGEP, NV_VERIFICATIONS_SALLE_GEP)

// --- competences, forecast structures, journeys, towns ---

#define NV_VERIFICATIONS_SOUS_ITEM(E)                                \
  E(Reference, NumeroCompetence, Existe, TXiCompetence, Suppression) \
  E(Reference, NumeroPalier, Existe, TXiPalier, Suppression)
NV_VERIFICATIONS(TXiSousItem, NV_VERIFICATIONS_SOUS_ITEM)

#define NV_VERIFICATIONS_STRUCTURE_CLASSE_PREV(E)                           \
  E(Reference, NumeroDiscipline, ZeroOuExiste, TXiDiscipline, Modification) \
  E(Verification, TVerificateurServiceStructureClassePrev)                  \
  E(Verification, TVerificateurNbStructuresDedStructureClassePrev)
NV_VERIFICATIONS(TXiStructureClassePrev, NV_VERIFICATIONS_STRUCTURE_CLASSE_PREV)

#define NV_VERIFICATIONS_TRAJET_SITE(E)                   \
  E(Reference, NumeroSiteA, Existe, TXiSite, Suppression) \
  E(Reference, NumeroSiteB, Existe, TXiSite, Suppression) \
  E(Verification, TVerificateurSiteAEtBDeTrajetSite)
NV_VERIFICATIONS(TXiTrajetSite, NV_VERIFICATIONS_TRAJET_SITE)

#define NV_VERIFICATIONS_VILLE(E) E(Reference, NumeroDepartement, ZeroOuExiste, TXiDepartement, Modification)
NV_VERIFICATIONS(TXiVille, NV_VERIFICATIONS_VILLE)

// --- the load's steps ---

}  // namespace nv
