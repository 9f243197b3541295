// The forecast queries of the timetable base (`TRequetesPrevisionnels`): the next school year's
// forecast classes, services, subject alignments and alignments, courses (weekly patterns as lists of
// compositions), teachers (needs given to a wished or proposed teacher, possibly split into children)
// and structures.
//
// It answers: the annualised weekly duration of a forecast course (fortnightly compositions count half,
// split ones double, optionally weighted), the default discipline of a teacher or a subject alignment,
// the classes, levels and subjects of a forecast teacher, the default headcount of a service (the sum,
// over its subject-MEF relations taken by every pupil of their MEF, of its class's pupils in that MEF),
// the structure that matches a subject-MEF relation, the level of an alignment, the forecast course of a
// service.
//
// A number that designates nothing gives 0, an empty result or the zero duration; nothing raises. The
// children of forecast teachers are followed once each, so a cycle in the links ends.
// No state; the tables are not owned. No operation changes a table or moves a current article.
// Ownership: the base's list of queries. Threads: the base's.
#pragma once

#include <cstdint>

#include "core/duree.h"
#include "core/listes.h"
#include "kernel/base_xi.h"
#include "model/shared/table_drv_discipline.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_niveau.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/table_zyv_alignement_previsionnel.h"
#include "model/timetable/table_zyv_cours_previsionnel.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/table_zyv_professeur_previsionnel.h"
#include "model/timetable/table_zyv_relation_classe_prev_mef.h"
#include "model/timetable/table_zyv_service_previsionnel.h"
#include "model/timetable/table_zyv_structure_prv.h"

namespace nv {

class TRequetesPrevisionnels : public TRequetesXi {
  NV_CLASSE(TRequetesPrevisionnels, TRequetesXi)
 public:
  TRequetesPrevisionnels(TXiCoursPrevisionnel* AXiCoursPrevisionnel, TXiPonderation* AXiPonderation,
                         TXiServicePrevisionnel* AXiServicePrevisionnel,
                         TXiProfesseurPrevisionnel* AXiProfesseurPrevisionnel,
                         TXiRelationProfesseurPrevisionnel* AXiRelationProfesseurPrevisionnel,
                         TXiAlignementMatierePrevisionnel* AXiAlignementMatierePrevisionnel,
                         TXiClassePrev* AXiClassePrev, TXiRelationClassePrevMef* AXiRelationClassePrevMEF,
                         TXiRelationServicePrevisionnelMatiereMEF* AXiRelationServicePrevisionnelMatiereMEF,
                         TXiRelationMatiereMEF* AXiRelationMatiereMEF, TXiMEF* AXiMEF, TXiStructurePRV* AXiStructurePRV,
                         TXiDiscipline* AXiDiscipline, TXiProfesseur* AXiProfesseur, TXiMatiere* AXiMatiere);

  // Each composition of a non-zero count adds count x length, halved when fortnightly, doubled when
  // split; ADureePonderee then weights the total by the course's weighting (unchanged when missing).
  TypeDuree DureeAnnualise(const TypeCoursPrevisionnel& ACoursPrevisionnel, bool ADureePonderee) const;
  TypeDuree DureeAnnualise(uint32_t ANumeroCoursPrev, bool ADureePonderee) const;
  // The teacher's discipline when the teacher exists; otherwise the discipline all the subjects of the
  // subject alignment's services share (missing subjects skipped); 0 unless that discipline exists.
  uint32_t GetNumeroDisciplineParDefaut(uint32_t ANumeroProfesseur, uint32_t ANumeroAlignementMatiere) const;
  // The classes of the subject alignment's services, once each, in the order of the services.
  TCardinalDynArray NumerosClassesPrevDAlignementMatiere(uint32_t ANumeroAlignementMatiere) const;
  // Its subject alignment's classes, or the ascending union of its children's.
  TCardinalDynArray NumerosClassesPrevDeProfesseurPrevisionnel(uint32_t ANumeroProfesseurPrev) const;
  // The non-zero levels of those classes, ascending.
  TCardinalDynArray NumerosNiveauxDeProfesseurPrevisionnel(uint32_t ANumeroProfesseurPrev) const;
  // The subjects of its children, or its own (0 when it has none), ascending.
  TCardinalDynArray NumerosMatieresDeProfesseurPrevisionnel(uint32_t ANumeroProfesseurPrev) const;
  // A forecast teacher (children included) wishing that teacher, with a subject alignment, covers a class
  // of that level.
  bool IlExisteUnProfSouhaiteDuNiveau(uint32_t ANumeroProfesseur, uint32_t ANumeroNiveau) const;
  uint32_t ValeurEffectifParDefautDeService(uint32_t ANumeroServicePrev) const;
  bool LeServiceEstEnEffectifComplet(uint32_t ANumeroServicePrev) const;
  // The structure keyed by the relation's MEF level, subject and sub-subject, modality, discipline, the
  // duration kind, the relation's establishment duration of that kind and its weighting.
  bool TrouverStructurePrvCompatibleAvecRelationMatiereMEFNumero(uint32_t ANumeroRelationMatiereMEF,
                                                                 TypeGenreDureePrev AGenreDuree,
                                                                 uint32_t& ANumeroTrouve) const;
  // 0 without services or when two levels differ; 0xFFFFFFFF when no service has an existing class.
  uint32_t NiveauDeLAlignementPrevNumero(uint32_t ANumeroAlignementPrev) const;
  // The forecast teachers of every subject alignment of the course's alignment, ascending.
  TCardinalDynArray NumerosProfesseursPrevisionnelDeCoursPrevisionnelNumero(uint32_t ANumeroCoursPrev) const;
  uint32_t NumeroCoursPrevisionnelDeServicePrev(uint32_t ANumeroServicePrev) const;
  EnsembleCardinal EnsembleServicesDEffectifCompletDeClassePrevNumero(uint32_t ANumeroClassePrev) const;
  // The father services of the class whose headcount is the class's (summed over its MEFs).
  EnsembleCardinal EnsembleServicesDeMemeEffectifDeClassePrevNumero(uint32_t ANumeroClassePrev) const;

 private:
  void AjouterClassesDeProfesseur(uint32_t ANumeroProfesseurPrev, EnsembleCardinal& AClasses,
                                  EnsembleCardinal& AVus) const;
  EnsembleCardinal NiveauxDAlignementMatiere(uint32_t ANumeroAlignementMatiere) const;

  TXiCoursPrevisionnel* FXiCoursPrevisionnel;
  TXiPonderation* FXiPonderation;
  TXiServicePrevisionnel* FXiServicePrevisionnel;
  TXiProfesseurPrevisionnel* FXiProfesseurPrevisionnel;
  TXiRelationProfesseurPrevisionnel* FXiRelationProfesseurPrevisionnel;
  TXiAlignementMatierePrevisionnel* FXiAlignementMatierePrevisionnel;
  TXiClassePrev* FXiClassePrev;
  TXiRelationClassePrevMef* FXiRelationClassePrevMEF;
  TXiRelationServicePrevisionnelMatiereMEF* FXiRelationServicePrevisionnelMatiereMEF;
  TXiRelationMatiereMEF* FXiRelationMatiereMEF;
  TXiMEF* FXiMEF;
  TXiStructurePRV* FXiStructurePRV;
  TXiDiscipline* FXiDiscipline;
  TXiProfesseur* FXiProfesseur;
  TXiMatiere* FXiMatiere;
};

}  // namespace nv
