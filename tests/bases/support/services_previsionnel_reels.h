// The real forecast services on the proxy list of a base of the 14 format read by a server base
// (serveur/support/conversion_previsionnel_fichiers_essai.h), as the server gives them to the forecast's
// conversion after the load: forecast services, courses, alignments, teachers, level and class structures
// and their relation tables, the subject-MEF relations with their links, the teachers' subjects and levels;
// the service of the forecast classes stays the double the conversion's own tests use (its calls in
// `Journal`). Ownership: the list keeps each service alive; the object keeps the double and its journal.
// Threads: one.
#pragma once

#include "net/services/support/doubles_conversion_previsionnel_essai.h"
#include "serveur/support/conversion_previsionnel_fichiers_essai.h"
#include "services/shared/service_structure_classe_prev.h"
#include "services/timetable/service_relation_matiere_mef.h"
#include "services/timetable/service_service_previsionnel.h"
#include "services/timetable/services_alignements_previsionnels.h"
#include "services/timetable/services_cours_previsionnels.h"
#include "services/timetable/services_liens_relations_matiere_mef.h"
#include "services/timetable/services_professeurs_previsionnels.h"
#include "services/timetable/services_relations_previsionnel.h"
#include "services/timetable/services_relations_professeurs_matieres_niveaux.h"
#include "services/timetable/services_structures_prv.h"

namespace nv::test {

// The real services on the read base's proxy list, the double of the forecast classes beside them.
struct TServicesReels {
  explicit TServicesReels(fichiers14::TBaseLue& ALue) : Classes(Journal, *ALue.BaseXi) {
    TListeProxiesServicesInvocables* p = ALue.BaseXi->ListeProxies();
    p->SetProxy(IServiceClassePrev::IID,
                NouveauProxy(IServiceClassePrev::IID, static_cast<IServiceClassePrev*>(&Classes)));
    TNetBase* net = ALue.Base;
    TBaseXi* base = ALue.BaseXi;
    // Each registers its proxy on the list, which keeps it alive.
    Creer<TServiceServicePrevisionnel>(p, net, base);
    Creer<TServiceRelationServicesPrevisionnels>(p, net, base);
    Creer<TServiceRelationServicePrevisionnelMatiereMEF>(p, net, base);
    Creer<TServiceRelationStructureServiceClassePrev>(p, net, base);
    Creer<TServiceStructureClassePrev>(p, net, base);
    Creer<TServiceCoursPrevisionnel>(p, net, base);
    Creer<TServiceAlignementPrevisionnel>(p, net, base);
    Creer<TServiceAlignementMatierePrevisionnel>(p, net, base);
    Creer<TServiceProfesseurPrevisionnel>(p, net, base);
    Creer<TServiceRelationProfesseurPrevisionnel>(p, net, base);
    Creer<TServiceStructurePRV>(p, net, base);
    Creer<TServiceRelationDisciplineStructurePRV>(p, net, base);
    Creer<TServiceRelationMatiereMEF>(p, net, base);
    Creer<TServiceRelationRelationsMatiereMEF>(p, net, base);
    Creer<TServiceRelationStructureMatiereMEF>(p, net, base);
    Creer<TServiceRelationProfNiveau>(p, net, base);
    Creer<TServiceRelationProfMatiere>(p, net, base);
  }
  TJournalAppels Journal;
  TClassePrevEssai Classes;
};

}  // namespace nv::test
