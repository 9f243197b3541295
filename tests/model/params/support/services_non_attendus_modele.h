// The doubles answering no method (kernel/support/services_non_attendus.h) of the services of the tables
// that the storage and call-wrapper tests fake: teachers, guardians, regimes, rooms, statuses, support
// natures, towns, departments, civilities, subject links to national subjects, relaxations, AHE entries, dated resource
// changes; alternations, calendar periods, teachers' functions, grades, assignment and service modalities, teachers'
// rights profiles, inspectors, establishment kinds, zones, competence sub-items,
// subjects, subject families, levels, course labels, disciplines, classes, groups, class parts and
// partitions; pupils' memberships and subjects,
// teacher-level and teacher-subject links,
// meetings and their guardians; subject-MEF relations and their mother/daughter links,
// level structures and their discipline links; forecast services and courses, their father-son links,
// subject-MEF relations and class-structure links, and the class structures; the services the engine
// calls: courses, substitutes, the direct write of a course, the course cancellations (direct and by cause),
// the substitute relations, the weekly course tags, the absences and their reasons, teacher links and bank
// holidays, the national services, violations, class-subject relations, the
// hindering courses of a session, the grid block; the contact details and the services that detach them
// (pupils, council chairs and other participants); the calendars and their links; and those the services'
// own tests fake: availabilities, sent letters and SMS, publications, the GEP exchange's tables, councils,
// meetings and their sessions, families, precisions, the relations of teachers, classes, groups and MEF.
//
// `TProfesseurParArticleEssai` gives the teacher creation with every field to its doubles as one record.
//
// Header only; no state.
#pragma once

#include <cstdint>
#include <cstring>

#include "kernel/support/services_non_attendus.h"
#include "model/params/service_drv_etablissement.h"
#include "model/params/service_drv_personnes_salles.h"
#include "model/params/service_parametres_calculateur.h"
#include "model/params/service_parametres_grille.h"
#include "model/params/services_parametres_drv.h"
#include "model/params/services_parametres_zyv.h"
#include "model/shared/service_drv_professeur.h"
#include "model/shared/support/services_non_attendus_partages.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/support/services_non_attendus_zyv.h"

namespace nv::test {

NV_NON_ATTENDU(IServiceEtablissement)
NV_NON_ATTENDU(IServiceEtablissementBase)
NV_NON_ATTENDU(IServiceEtablissementInterne)
NV_NON_ATTENDU(IServiceParametresCalculateur)
NV_NON_ATTENDU(IServiceParametresConfiguration)
NV_NON_ATTENDU(IServiceParametresContact)
NV_NON_ATTENDU(IServiceParametresGEP)
NV_NON_ATTENDU(IServiceParametresGrille)
NV_NON_ATTENDU(IServiceParametresIdentite)
NV_NON_ATTENDU(IServiceParametresLibelle)
NV_NON_ATTENDU(IServiceParametresPrevisionnel)
NV_NON_ATTENDU(IServiceParametresProprietes)
NV_NON_ATTENDU(IServiceParametresRessources)
NV_NON_ATTENDU(IServiceParametresStatistiques)
NV_NON_ATTENDU(IServiceParametresTachesAuto)
NV_NON_ATTENDU(IServiceProfesseur)
NV_NON_ATTENDU(IServiceRegimeEleve)
NV_NON_ATTENDU(IServiceRegimeSortie)
NV_NON_ATTENDU(IServiceResponsable)
NV_NON_ATTENDU(IServiceSalle)
NV_NON_ATTENDU(IServiceSite)
NV_NON_ATTENDU(IServiceTrajetSite)

// A teachers' double that receives the creation with every field as one record: the 54 values are put
// back into a record (`ProfesseurDesArguments` over a record with every field zero) and handed to
// `CreerAvecArticle`, which the double overrides; not overridden, the call raises like any other.
struct TProfesseurParArticleEssai : virtual TNonAttendu<IServiceProfesseur> {
  virtual void CreerAvecArticle(const TypeProfesseur& /*AProfesseur*/, uint32_t& /*ANumeroCree*/) {
    MethodeNonAttendue("CreerAvecInfosCompletAvecAuthEtContraintesDef");
  }
  void CreerAvecInfosCompletAvecAuthEtContraintesDef(NV_II_VIRGULES(NV_II_P_DECL, NV_PARAMETRES_CREATION_PROFESSEUR),
                                                     uint32_t& ANumeroCree) override {
    // Every byte zero, padding included (which a value-initialisation need not clear): a double may
    // compare the record's bytes.
    TypeProfesseur professeur;
    std::memset(static_cast<void*>(&professeur), 0, sizeof professeur);
    ProfesseurDesArguments(professeur, NV_II_VIRGULES(NV_II_P_ARG, NV_PARAMETRES_CREATION_PROFESSEUR));
    CreerAvecArticle(professeur, ANumeroCree);
  }
};

}  // namespace nv::test
