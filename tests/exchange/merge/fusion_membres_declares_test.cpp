// Every member the rows give is registered for its table class with its modes: the shared school
// tables (the merge and the conversion; the calendars, periods, establishments of the base and teachers
// also the conformity test; the national constants the conversion only) and the product's tables whose
// rule is their row (the pupils' national subjects the conversion only).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/domain/support/base_zyv_courante.h"
#include "exchange/merge/fusion_bases_zyv.h"
#include "exchange/merge/fusion_tables_partagees.h"
#include "exchange/merge/fusion_tables_zyv.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_authentifiant.h"
#include "model/shared/table_drv_autorisation_professeur.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_civilite.h"
#include "model/shared/table_drv_contraintes.h"
#include "model/shared/table_drv_coordonnees.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_etablissement.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_relation_salles.h"
#include "model/shared/table_drv_responsable.h"
#include "model/shared/table_drv_salle.h"
#include "model/shared/table_drv_site.h"
#include "model/shared/table_drv_trajet_site.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_contrainte_matiere_classe.h"
#include "model/timetable/table_zyv_eleve_gep.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/table_zyv_preferences_placement.h"
#include "model/timetable/table_zyv_relation_cours.h"
#include "model/timetable/table_zyv_structure_prv.h"

namespace nv {
namespace {

using test::TBaseZyvCourante;

class TFusionToutesEssai : public TCustomFusionBasesZYV {
  NV_CLASSE(TFusionToutesEssai, TCustomFusionBasesZYV)
 public:
  using TCustomFusionBasesZYV::TCustomFusionBasesZYV;

 protected:
  void DeclarerFusionTables() override {
    DeclarerFusionTablesPartagees(*this);
    DeclarerFusionTablesZYV(*this);
  }
};

struct TypeLigneMembre {
  const TClasse* Classe;
  TypeModesFusion Modes;
};

const TypeModesFusion FC{MF_Fusion, MF_Conversion};
const TypeModesFusion TFC{MF_TestConformite, MF_Fusion, MF_Conversion};
const TypeModesFusion C{MF_Conversion};

TEST(MembresDeclares, ChaqueLigneASonMembreEtSesModes) {
  const TypeLigneMembre lignes[] = {
      {&TXiAlternance::ClasseStatique(), FC},
      {&TXiAuthentifiant::ClasseStatique(), FC},
      {&TXiAutorisationProfesseur::ClasseStatique(), FC},
      {&TXiCalendrier::ClasseStatique(), TFC},
      {&TXiCivilite::ClasseStatique(), FC},
      {&TXiConstanteGEP::ClasseStatique(), C},
      {&TXiContraintesClasse::ClasseStatique(), FC},
      {&TXiContraintesProfesseur::ClasseStatique(), FC},
      {&TXiCoordonnees::ClasseStatique(), FC},
      {&TXiEtablissement::ClasseStatique(), FC},
      {&TXiEtablissementBase::ClasseStatique(), TFC},
      {&TXiMatiere::ClasseStatique(), FC},
      {&TXiPeriodeCalendrier::ClasseStatique(), TFC},
      {&TXiProfesseur::ClasseStatique(), TFC},
      {&TXiRelationAlternancePeriodeCalendrierCalendrier::ClasseStatique(), FC},
      {&TXiRelationSalles::ClasseStatique(), FC},
      {&TXiResponsable::ClasseStatique(), FC},
      {&TXiSalle::ClasseStatique(), FC},
      {&TXiSite::ClasseStatique(), FC},
      {&TXiTrajetSite::ClasseStatique(), FC},
      {&TXiContrainteMatiereClasse::ClasseStatique(), FC},
      {&TXiPonderation::ClasseStatique(), FC},
      {&TXiPrefsOptim::ClasseStatique(), FC},
      {&TXiRelationCoursSubstitut::ClasseStatique(), FC},
      {&TXiRelationMatiereEleveGEP::ClasseStatique(), C},
      {&TXiRelationPartiesDeClasse::ClasseStatique(), FC},
      {&TXiStructureClassePrev::ClasseStatique(), FC},
      {&TXiRelationStructureServiceClassePrev::ClasseStatique(), FC},
  };
  TBaseZyvCourante source, dest;
  auto net = [](const TBaseZyvCourante& B) { return ListeNetBasesGlobale()->GetNetBase(B.Rang(), nullptr); };
  UniqueObjet<TFusionToutesEssai> fusion(Creer<TFusionToutesEssai>(net(source), net(dest)));
  for (const TypeLigneMembre& l : lignes) {
    SCOPED_TRACE(l.Classe->Nom);
    const TFusionTable_* membre = fusion->FusionTableDeClasse(*l.Classe);
    ASSERT_NE(membre, nullptr);
    EXPECT_TRUE(membre->ModesFusion() == l.Modes);
  }
}

}  // namespace
}  // namespace nv
