// The checks of the timetable tables from the pupils to the councils' unavailabilities, as rows
// (declaration_verifications.h), each table's in the order they run; the checks written by hand are in
// verifications_horaires_e_i.h, the load's steps that run their single checks in
// `NV_VERIFICATIONS_APRES_CHARGEMENT` (catalogue_verifications.h).
//
// Pupils and national pupils: the references of their birth and of the record first, then the four checks
// of each year's information (in place of the references the table declares for each year), then the
// other references, then the checks written by hand. Families have no reference to check.
#pragma once

#include "model/shared/table_drv_contrat.h"
#include "model/shared/table_drv_coordonnees.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_groupe_gep.h"
#include "model/shared/table_drv_niveau.h"
#include "model/shared/table_drv_pays.h"
#include "model/shared/table_drv_provenance.h"
#include "model/shared/table_drv_regimes_examens.h"
#include "model/shared/table_drv_ville.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_conseils.h"
#include "model/timetable/table_zyv_convocations_conseil.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_eleve_gep.h"
#include "model/timetable/table_zyv_famille.h"
#include "model/timetable/table_zyv_groupe.h"
#include "verify/declaration_verifications.h"
#include "verify/verifications_horaires_e_i.h"

namespace nv {

// --- pupils ---

#define NV_VERIFICATIONS_ELEVE(E)                                                                  \
  E(ReferenceImbriquee, InfoNaissance, NumeroVilleNaissance, ZeroOuExiste, TXiVille, Modification) \
  E(ReferenceImbriquee, InfoNaissance, NumeroPaysNat, ZeroOuExiste, TXiPays, Modification)         \
  E(ReferenceImbriquee, InfoNaissance, NumeroPaysNaissance, ZeroOuExiste, TXiPays, Modification)   \
  E(Reference, NumeroEleveGEP, ZeroOuExiste, TXiEleveGEP, Modification)                            \
  E(Reference, NumeroProvenance, ZeroOuExiste, TXiProvenance, Modification)                        \
  E(Reference, NumeroMotifDeSortie, ZeroOuExiste, TXiMotifDeSortie, Modification)                  \
  E(Reference, NumeroDefautEtablissement, ZeroOuExiste, TXiEtablissementBase, Modification)        \
  E(Reference, NumeroCoordonnees, ZeroOuExiste, TXiCoordonnees, Modification)                      \
  E(RetraitReferencesDe, InfosAnnees)                                                              \
  E(Verification, TVerificateurMEFDEleve)                                                          \
  E(Verification, TVerificateurRegimeEleveDEleve)                                                  \
  E(Verification, TVerificateurRegimeSortieDEleve)                                                 \
  E(Verification, TVerificateurStatutEleveDEleve)                                                  \
  E(RemplacementReference, NumeroEleveGEP, TVerificationReferenceModification)                     \
  E(RemplacementReference, NumeroProvenance, TVerificationReferenceModification)                   \
  E(RemplacementReference, NumeroMotifDeSortie, TVerificationReferenceModification)                \
  E(RemplacementReference, NumeroDefautEtablissement, TVerificationReferenceModification)          \
  E(RemplacementReference, NumeroCoordonnees, TVerificationReferenceModification)                  \
  E(Verification, TVerificateurDivisionGEPDEleve)                                                  \
  E(Verification, TVerificateurNomPrenomEleveSansTrim)
// Each RemplacementReference row names a field that a Reference row above has already declared,
// and its place after the four year checks is what puts that reference behind them. The three
// birth references have no such row and so keep their place at the head. A new reference of the
// pupil that must run after the year checks therefore needs two rows, one of each kind, with the
// same field name. Each reference here accepts 0 or an existing number and is corrected by
// Modification, where the council tables further down require an existing number and use
// Suppression.
NV_VERIFICATIONS(TXiEleve, NV_VERIFICATIONS_ELEVE)

#define NV_VERIFICATIONS_ELEVE_GEP(E)                                                              \
  E(Reference, NumeroResponsablesEleveGEP, ZeroOuExiste, TXiResponsablesEleveGEP, Modification)    \
  E(ReferenceImbriquee, InfoNaissance, NumeroVilleNaissance, ZeroOuExiste, TXiVille, Modification) \
  E(ReferenceImbriquee, InfoNaissance, NumeroPaysNat, ZeroOuExiste, TXiPays, Modification)         \
  E(ReferenceImbriquee, InfoNaissance, NumeroPaysNaissance, ZeroOuExiste, TXiPays, Modification)   \
  E(Reference, NumeroDivision, ZeroOuExiste, TXiDivisionGEP, Modification)                         \
  E(Reference, NumeroVille, ZeroOuExiste, TXiVille, Modification)                                  \
  E(Reference, NumeroPays, ZeroOuExiste, TXiPays, Modification)                                    \
  E(Reference, NumeroProvenance, ZeroOuExiste, TXiProvenance, Modification)                        \
  E(Reference, NumeroMotifDeSortie, ZeroOuExiste, TXiMotifDeSortie, Modification)                  \
  E(RetraitReferencesDe, InfosAnnees)                                                              \
  E(Verification, TVerificateurMEFDEleveGEP)                                                       \
  E(Verification, TVerificateurRegimeEleveDEleveGEP)                                               \
  E(Verification, TVerificateurRegimeSortieDEleveGEP)                                              \
  E(Verification, TVerificateurStatutEleveDEleveGEP)                                               \
  E(RemplacementReference, NumeroDivision, TVerificationReferenceModification)                     \
  E(RemplacementReference, NumeroVille, TVerificationReferenceModification)                        \
  E(RemplacementReference, NumeroPays, TVerificationReferenceModification)                         \
  E(RemplacementReference, NumeroProvenance, TVerificationReferenceModification)                   \
  E(RemplacementReference, NumeroMotifDeSortie, TVerificationReferenceModification)                \
  E(Verification, TVerificateurNomPrenomEleveGEPSansTrim)
NV_VERIFICATIONS(TXiEleveGEP, NV_VERIFICATIONS_ELEVE_GEP)

// --- families and groups ---

#define NV_VERIFICATIONS_FAMILLE(E) E(Verification, TVerificateurGenreFamille)
NV_VERIFICATIONS(TXiFamille, NV_VERIFICATIONS_FAMILLE)

#define NV_VERIFICATIONS_GROUPE(E)                                        \
  E(Reference, NumeroNiveau, ZeroOuExiste, TXiNiveau, Modification)       \
  E(Reference, NumeroGroupeGEP, ZeroOuExiste, TXiGroupeGEP, Modification) \
  E(Reference, NumeroContrat, ZeroOuExiste, TXiContrat, Modification)     \
  E(Verification, TVerificateurValiditeContratDeGroupe)                   \
  E(Verification, TVerificateurClesUniquesSansTrimDeGroupe)               \
  E(Verification, TVerificateurLiensPartiesDeGroupe)
NV_VERIFICATIONS(TXiGroupe, NV_VERIFICATIONS_GROUPE)

// --- councils ---

#define NV_VERIFICATIONS_HORAIRE_SESSION(E) E(Reference, NumeroSession, Existe, TXiSessionConseil, Suppression)
NV_VERIFICATIONS(TXiHoraireSession, NV_VERIFICATIONS_HORAIRE_SESSION)

#define NV_VERIFICATIONS_INDISPONIBILITE_CONSEIL(E)                    \
  E(Reference, NumeroConseil, Existe, TXiConseilDeClasse, Suppression) \
  E(Verification, TVerificateurPlacesDeIndisponibiliteConseil)         \
  E(Verification, TVerificateurDoublonIndisponibiliteConseil)
NV_VERIFICATIONS(TXiIndisponibiliteConseil, NV_VERIFICATIONS_INDISPONIBILITE_CONSEIL)

}  // namespace nv
