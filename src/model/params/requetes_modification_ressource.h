// The resource-modification queries of the timetable base (`TRequetesModificationRessource`): the last
// moment the timetable of a resource changed over a set of weeks.
//
// The resources looked at: for a pupil, the classes and class parts it belongs to (not the pupil
// itself); for a guardian, none; for a teacher, a group, a class, a class part or a room, the resource
// and the resources linked to it (the related parts of a group or a class, the mother class of a class
// part; no containing group, no room expansion). For each of them the modification article of the kind
// asked for contributes the latest of its dates over the weeks of the domain; the answer is the latest
// of all, 0 when none.
//
// No state; the tables and queries are read, not owned. Ownership: the base's list of queries. Threads:
// the base's.
#pragma once

#include <cstdint>

#include "core/date_heure.h"
#include "core/domaine.h"
#include "kernel/base_xi.h"
#include "model/params/requetes_ressource.h"
#include "model/timetable/table_zyv_modifications_publications.h"
#include "model/timetable/table_zyv_relation_ressource_eleve.h"

namespace nv {

class TRequetesModificationRessource : public TRequetesXi {
  NV_CLASSE(TRequetesModificationRessource, TRequetesXi)
 public:
  TRequetesModificationRessource(TXiModificationRessource* AXiModificationRessource,
                                 TRequetesRessource* ARequeteRessource,
                                 TXiRelationRessourceEleve* AXiRelationRessourceEleve);

  TDateTime DerniereDateDeModificationRessourceNumeroDuGenre(TypeGenreRessourceEx AGenreRessourceEx,
                                                             uint32_t ANumeroRessource, const TypeDomaine& ADomaine,
                                                             TypeGenreModificationRessource AGenreModification) const;

 private:
  TXiModificationRessource* FXiModificationRessource;
  TRequetesRessource* FRequeteRessource;
  TXiRelationRessourceEleve* FXiRelationRessourceEleve;
};

}  // namespace nv
