// The labels of the courses of a week that differs from the plan (absent teacher, class away, course
// cancelled, moved, replaced, turned into supervision...): a code, a label text and a reason.
// - `TRequetesEtiquetteCours`: which labels may not be assigned to a course (the standard labels that
//   belong to the other kind of course: normal courses against replacement, cancelled and supervision
//   courses; operator labels are always assignable) and the weeks a label may be put on.
// - `TRequetesVisuEtiquetteCours`: the label a course shows on a set of weeks: the one the operator
//   chose for the first week of the set, else the "dynamic" one computed from the course's state on the
//   set (absences, cancellations by cause, comparison of a substitute with its initial course).
//
// The council-cancellation label shows only to a user allowed to see councils: the rights of the user
// the call serves are handed in by the caller (nil: a user who may see nothing).
//
// The course named in a `TRequetesVisuEtiquetteCours` operation is read strictly
// (EExceptionArticleInexistant); so is the code of a missing standard label. A missing label, or the
// text or reason of a missing standard label, gives the empty text.
// No state; the tables and queries are read, not owned. Ownership: the base's list of queries.
// Threads: the base's.
#pragma once

#include <cstdint>
#include <string>

#include "core/domaine.h"
#include "core/listes.h"
#include "kernel/base_xi.h"
#include "kernel/utilisateurs_droits.h"
#include "model/params/requetes_contraintes.h"
#include "model/params/requetes_substituts.h"
#include "model/shared/genres_ressource.h"
#include "model/shared/table_drv_etiquette_cours.h"
#include "model/timetable/table_zyv_absences.h"
#include "model/timetable/table_zyv_annulation_cours.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_etiquettes_services_cours.h"
#include "model/timetable/table_zyv_relation_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"

namespace nv {

class TRequetesVisuRessource;

class TRequetesEtiquetteCours : public TRequetesXi {
  NV_CLASSE(TRequetesEtiquetteCours, TRequetesXi)
 public:
  TRequetesEtiquetteCours(TXiEtiquetteCours* AXiEtiquetteCours, TXiCours* AXiCours,
                          TRequetesSubstituts* ARequetesSubstituts)
      : FXiEtiquetteCours(AXiEtiquetteCours), FXiCours(AXiCours), FRequetesSubstituts(ARequetesSubstituts) {}

  // The live labels, by number, that may not be assigned to the course; empty for a missing course.
  TCardinalDynArray ListeNumerosNonAffectables(uint32_t ANumeroCours) const;
  // The weeks a label may be put on: the course's weeks for a replacement, cancelled or supervision
  // course, the weeks it is cancelled on for any cause otherwise; empty for a missing course.
  TypeDomaine DomainePossiblePourEtiquettePourCours(uint32_t ANumeroCours) const;

 private:
  TXiEtiquetteCours* FXiEtiquetteCours;
  TXiCours* FXiCours;
  TRequetesSubstituts* FRequetesSubstituts;
};

class TRequetesVisuEtiquetteCours : public TRequetesVisu {
  NV_CLASSE(TRequetesVisuEtiquetteCours, TRequetesVisu)
 public:
  TRequetesVisuEtiquetteCours(TXiEtiquetteCours* AXiEtiquetteCours, TXiCours* AXiCours,
                              TXiAnnulationCours* AXiAnnulationCours, TXiAbsenceRessource* AXiAbsenceRessource,
                              TXiRelationCoursEtiquette* AXiRelationCoursEtiquette,
                              TXiRelationCoursRessource* AXiRelationCoursRessource,
                              TXiRelationCoursSubstitut* AXiRelationCoursSubstitut,
                              TRequetesSubstituts* ARequetesSubstituts,
                              TRequetesAbsenceRessource* ARequetesAbsenceRessource,
                              TRequetesVisuRessource* ARequetesVisuRessource);

  // The label shown for the course on the weeks: the operator's label of the first week, else the
  // dynamic one. The texts are those of the genre shown (a group shows the class text, a class part
  // the teacher text).
  std::string StrLibelleEtiquetteCoursActualise(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                                TypeGenreRessource AGenreRessourceAffichage, bool AAvecProfsRemplaces,
                                                IDroitDeZYV* ADroitsUtilisateur) const;
  std::string StrRaisonEtiquetteCoursActualise(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                               bool AAvecProfsRemplaces, IDroitDeZYV* ADroitsUtilisateur) const;
  std::string StrCodeCoursActualise(uint32_t ANumeroCours, const TypeDomaine& ADomaine, bool AAvecProfsRemplaces,
                                    IDroitDeZYV* ADroitsUtilisateur) const;

  // The dynamic label: "Absences de professeur" when the teachers are absent for different reasons;
  // for a replacement with pupils in common, "replacement of" the teachers gone (with
  // AAvecProfsRemplaces), or the kept label when it replaces one co-teaching course (without).
  std::string StrLibelleDynamiqueCoursActualise(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                                TypeGenreRessource AGenreRessourceAffichage, bool AAvecProfsRemplaces,
                                                IDroitDeZYV* ADroitsUtilisateur) const;
  std::string StrRaisonDynamiqueCoursActualise(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                               bool AAvecProfsRemplaces, IDroitDeZYV* ADroitsUtilisateur) const;
  // Empty when the state gives no standard label.
  std::string StrCodeDynamiqueCoursActualise(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                             bool AAvecProfsRemplaces, IDroitDeZYV* ADroitsUtilisateur) const;

  // The origin of the standard label the course's state on the weeks gives (OCEC_Utilisateur: none);
  // AAbsencesDiverses tells that its teachers are absent for different reasons.
  TypeOrigineCreationEtiquetteCours OrigineCreationDynamiqueCours(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                                                  bool AAvecProfsRemplaces,
                                                                  IDroitDeZYV* ADroitsUtilisateur,
                                                                  bool& AAbsencesDiverses) const;
  // The genre whose label text a resource genre shows.
  static TypeGenreRessource GenrePourLibelleDeGenreRessource(TypeGenreRessource AGenreRessource);

 private:
  std::string StrDynamiqueCoursActualise(uint32_t ANumeroCours, const TypeDomaine& ADomaine, TypeGenreRessource AGenre,
                                         bool AAvecLibelle, bool AAvecProfsRemplaces,
                                         IDroitDeZYV* ADroitsUtilisateur) const;
  // The operator's label of the course on the first week of the weeks; 0 when none.
  uint32_t EtiquetteChoisie(uint32_t ANumeroCours, const TypeDomaine& ADomaine) const;

  TXiEtiquetteCours* FXiEtiquetteCours;
  TXiCours* FXiCours;
  TXiAnnulationCours* FXiAnnulationCours;
  TXiAbsenceRessource* FXiAbsenceRessource;
  TXiRelationCoursEtiquette* FXiRelationCoursEtiquette;
  TXiRelationCoursRessource* FXiRelationCoursRessource;
  TXiRelationCoursSubstitut* FXiRelationCoursSubstitut;
  TRequetesSubstituts* FRequetesSubstituts;
  TRequetesAbsenceRessource* FRequetesAbsenceRessource;
  TRequetesVisuRessource* FRequetesVisuRessource;
};

}  // namespace nv
