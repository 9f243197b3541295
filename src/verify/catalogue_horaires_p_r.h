// The checks of the timetable tables from the publications to the parent-child links of courses that check
// only their references (`Publication`, `RelationAbsenceProf`, `RelationClasseMatiere`, `RelationClasseMEF`,
// `RelationClasseSessionRencontre`, `RelationCours`): the declaration rows of each table's checks, in the
// order they run. Every reference is a fix by deletion; a publication's resource is tested for every genre
// of resource (pupils and guardians among them), a genre beyond its enumeration, which names no table,
// failing. Ownership: a check is owned by its table verifier. Threads: the base's.
#pragma once

#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_absences.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_modifications_publications.h"
#include "model/timetable/table_zyv_relation_classe_matiere.h"
#include "model/timetable/table_zyv_relation_classe_mef.h"
#include "model/timetable/table_zyv_relation_cours.h"
#include "model/timetable/table_zyv_relations_rencontre.h"
#include "model/timetable/table_zyv_rencontres.h"
#include "verify/declaration_verifications.h"
#include "verify/verifications_horaires.h"

namespace nv {

NV_VH_REFERENCE_DU_GENRE(TVerificateurRessourceDePublication)

// The calendar's reference, a row, runs before the resource's check.
#define NV_VERIFICATIONS_Publication(E)                                    \
  E(Reference, NumeroCalendrier, ZeroOuExiste, TXiCalendrier, Suppression) \
  E(RetraitReference, NumeroRessource)                                     \
  E(Verification, TVerificateurRessourceDePublication)
NV_VERIFICATIONS(TXiPublication, NV_VERIFICATIONS_Publication)

#define NV_VERIFICATIONS_RelationAbsenceProf(E)                         \
  E(Reference, NumeroAbsence, Existe, TXiAbsenceRessource, Suppression) \
  E(Reference, NumeroProf, Existe, TXiProfesseur, Suppression)
NV_VERIFICATIONS(TXiRelationAbsenceProf, NV_VERIFICATIONS_RelationAbsenceProf)

#define NV_VERIFICATIONS_RelationClasseMatiere(E)                   \
  E(Reference, NumeroClasse, ExisteNonVide, TXiClasse, Suppression) \
  E(Reference, NumeroMatiere, ExisteNonVide, TXiMatiere, Suppression)
NV_VERIFICATIONS(TXiRelationClasseMatiere, NV_VERIFICATIONS_RelationClasseMatiere)

#define NV_VERIFICATIONS_RelationClasseMEF(E)                       \
  E(Reference, NumeroClasse, ExisteNonVide, TXiClasse, Suppression) \
  E(Reference, NumeroMEF, Existe, TXiMEF, Suppression)
NV_VERIFICATIONS(TXiRelationClasseMEF, NV_VERIFICATIONS_RelationClasseMEF)

#define NV_VERIFICATIONS_RelationClasseSessionRencontre(E)   \
  E(Reference, NumeroClasse, Existe, TXiClasse, Suppression) \
  E(Reference, NumeroSession, Existe, TXiSessionRencontre, Suppression)
NV_VERIFICATIONS(TXiRelationClasseSessionRencontre, NV_VERIFICATIONS_RelationClasseSessionRencontre)

#define NV_VERIFICATIONS_RelationCours(E)                      \
  E(Reference, NumeroCoursPere, Existe, TXiCours, Suppression) \
  E(Reference, NumeroCoursFils, Existe, TXiCours, Suppression)
NV_VERIFICATIONS(TXiRelationCours, NV_VERIFICATIONS_RelationCours)

}  // namespace nv
