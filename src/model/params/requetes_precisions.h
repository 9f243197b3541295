// The precision queries of the timetable base (`TRequetesPrecisions`): the details a relation row of a
// course carries beside its resource (the groups, classes, parts, rooms or teachers it goes with, its own
// subject, weighting, alternation, site or label), read one kind of detail at a time for a course seen
// from a resource, for a pupil's course or for one relation row; and the teaching staff of a class
// derived from them.
//
// A course seen from a resource (g, n) on weeks D: the resource and its linked resources (its parts for a
// class, its class for a part) are walked in order; each one holding rows in the course meeting D gives
// the precisions of its first such row. When none does, the course's own subject, weighting,
// alternation, site or label stands (added even when 0).
//
// One row r of course c, on D' = r's weeks within D ("linked" = holding a row of c meeting D'):
//   kind         teacher's row                    group's, class's, part's row   room's row
//   teachers     nothing                          linked teachers                linked teachers
//   groups       its group name (not in a child   linked groups                  nothing
//                course), linked groups
//   classes      as groups, then linked classes   nothing                        linked groups, then linked
//                and parts outside those groups                                  classes and parts outside them
//   rooms        linked rooms                     linked rooms                   nothing
//   subject      its own (the empty subject       the course's                   the course's
//                counts as none)
//   weighting    its own when any                 the course's                   the course's
//   alternation  its own when any, in a normal    its own unless standard        as a group's row
//                course or council, unless
//                standard
//   site         the course's when any, then      as a teacher's row             the course's when any, else
//                the linked rooms' sites                                         its room's when any
//   label        the course's when any            the same                       the same
// An alternation is standard when the course's potential weeks are the whole year and the alternation is
// the predefined one of the course's week kind (weekly for every week, fortnightly otherwise, first and
// second fortnight for weeks A and B).
//
// No state; the tables are read, not owned, and no current article moves. A missing course or relation
// row raises the kernel's missing-article error. Ownership: the base's list of queries. Threads: the
// base's.
#pragma once

#include <cstdint>

#include "core/domaine.h"
#include "core/listes.h"
#include "core/tableau_indices.h"
#include "kernel/base_xi.h"
#include "model/params/parametres_configuration.h"
#include "model/params/requetes_ressource.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/table_zyv_relation_ressource_eleve.h"

namespace nv {

NV_ENUM(TypeGenreRecherchePrecision, uint8_t, RP_Professeur, RP_Groupe, RP_Classe, RP_Salle, RP_Matiere, RP_Ponderation,
        RP_Alternance, RP_Site, RP_LibelleCours)

// The five sets of the other precisions, in this order.
enum class TypeAutrePrecision : uint8_t { apMatiere, apPonderation, apAlternance, apSite, apLibelleCours };

// What a search found: sorted sets of numbers (resources by genre, in genre order; the other precisions
// in the order of TypeAutrePrecision), the group name of the teacher's row, and whether the value found
// is the row's own. The record owns its sets' storage (not copyable).
struct TypePrecisionsDuCours {
  TypeCinqTableauxIndices RessourcesPrecisees;
  TypeCinqTableauxIndices AutresPrecisions;
  TypeChaineCourte16 NomDuGroupe;
  bool SiPrecision = false;

  TypePrecisionsDuCours();
  ~TypePrecisionsDuCours();
  TypePrecisionsDuCours(const TypePrecisionsDuCours&) = delete;
  TypePrecisionsDuCours& operator=(const TypePrecisionsDuCours&) = delete;

  // Every set emptied (capacity 5), no group name, no precision.
  void Ouvrir();
  TCardinalDynArray Ressources(TypeGenreRessource AGenre) const;
  TCardinalDynArray Autres(TypeAutrePrecision AGenre) const;
};

class TRequetesPrecisions : public TRequetesXi {
  NV_CLASSE(TRequetesPrecisions, TRequetesXi)
 public:
  TRequetesPrecisions(TXiCours* AXiCours, TXiAlternance* AXiAlternance,
                      TXiRelationCoursRessource* AXiRelationCoursRessource,
                      TXiRelationGroupeComposante* AXiRelationGroupeComposante, TXiSalle* AXiSalle,
                      TXiMatiere* AXiMatiere, TXiProfesseur* AXiProfesseur,
                      TXiRelationRessourceEleve* AXiRelationRessourceEleve, TXiPartieDeClasse* AXiPartieDeClasse,
                      TParametresSite* AParametresSite, TRequetesRessource* ARequetesRessources);

  void ChercherPrecisionsDuCours(TypeGenreRecherchePrecision AGenreRecherchePrecision, uint32_t ANumeroCours,
                                 uint32_t ANumeroRessource, TypeGenreRessource AGenreRessource,
                                 const TypeDomaine& ADomaine, TypePrecisionsDuCours& APrecisionsDuCours,
                                 bool AOuvrirNouvellesPrecisions) const;
  // The record is emptied; then the pupil's first part taking part in the course or its children on the
  // weeks, else the pupil's last class when it does, is the resource seen from. Without one the record
  // stays empty.
  void ChercherPrecisionsDuCoursPourLEleveNumero(uint32_t ANumeroEleve,
                                                 TypeGenreRecherchePrecision AGenreRecherchePrecision,
                                                 uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                                 TypePrecisionsDuCours& APrecisionsDuCours) const;
  // The precisions of one existing row, read by the row's genre in the row's course.
  void ChercherPrecisionsDeLaRelationCoursRessourceNumero(uint32_t ANumeroRelationCoursRessource,
                                                          TypeGenreRecherchePrecision AGenreRecherchePrecision,
                                                          const TypeDomaine& ADomaine,
                                                          TypePrecisionsDuCours& APrecisionsDuCours,
                                                          bool AOuvrirNouvellesPrecisions) const;
  // The single teachers (one occurrence) precised for the resource in the normal, non-father courses of
  // it and its linked resources on the weeks, each once, ascending.
  TCardinalDynArray ChercherEquipePedagogiqueDeLaRessourceNumeroDuGenre(TypeGenreRessource AGenreRessource,
                                                                        uint32_t ANumeroRessource,
                                                                        const TypeDomaine& ADomaine) const;
  // The union of the classes' teaching staffs, ascending, without ASaufProfesseurNumero.
  TCardinalDynArray EquipePedagogiqueDeClasses(const TCardinalDynArray& ATableauClasses, const TypeDomaine& ADomaine,
                                               uint32_t ASaufProfesseurNumero) const;

 private:
  void PrecisionsDeRelation(TypeGenreRecherchePrecision AGenre, const TypeRelationCoursRessource& ARelation,
                            const TypeCours& ACours, const TypeDomaine& ADomaine, TypePrecisionsDuCours& AP) const;
  bool AlternanceStandard(const TypeCours& ACours, uint32_t ANumeroAlternance) const;
  // Adds the linked resources of the genre on the weeks; answers them.
  TCardinalDynArray AjouterLiees(uint32_t ANumeroCours, TypeGenreRessource AGenre, const TypeDomaine& ADomaine,
                                 TypePrecisionsDuCours& AP) const;
  // Adds the linked classes and parts that are no component of the groups given.
  void AjouterClassesHorsGroupes(uint32_t ANumeroCours, const TCardinalDynArray& AGroupes, const TypeDomaine& ADomaine,
                                 TypePrecisionsDuCours& AP) const;

  TXiCours* FXiCours;
  TXiAlternance* FXiAlternance;
  TXiRelationCoursRessource* FXiRelationCoursRessource;
  TRequetesRessource* FRequetesRessources;
  TXiSalle* FXiSalle;
  TParametresSite* FParametresSite;
  TXiRelationGroupeComposante* FXiRelationGroupeComposante;
  TXiMatiere* FXiMatiere;
  TXiProfesseur* FXiProfesseur;
  TXiRelationRessourceEleve* FXiRelationRessourceEleve;
  TXiPartieDeClasse* FXiPartieDeClasse;
};

}  // namespace nv
