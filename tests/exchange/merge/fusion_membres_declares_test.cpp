// Every member the rows give is registered for its table class with its modes: the shared school
// tables (the merge and the conversion; the calendars, periods, establishments of the base and teachers
// also the conformity test; the national constants the conversion only) and the product's tables whose
// rule is their row (the pupils' national subjects the conversion only).
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/domain/support/base_zyv_courante.h"
#include "exchange/merge/fusion_bases_zyv.h"
#include "exchange/merge/fusion_tables_partagees.h"
#include "exchange/merge/fusion_tables_zyv.h"
#include "kernel/base_xi.h"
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

// A merge that registers every member the two tests look up. It inherits the constructors of
// TCustomFusionBasesZYV and supplies only the registration, so what FusionTableDeClasse returns
// depends on the functions called in DeclarerFusionTables. The tests never run Fusionner: the
// lookup must find its members on an object that has merely been created.
class TFusionToutesEssai : public TCustomFusionBasesZYV {
  NV_CLASSE(TFusionToutesEssai, TCustomFusionBasesZYV)
 public:
  using TCustomFusionBasesZYV::TCustomFusionBasesZYV;

 protected:
  void DeclarerFusionTables() override {
    // Both registrations are needed. A class that only one of them registers would come back null
    // from FusionTableDeClasse if that call were dropped, and the test would stop at its row.
    DeclarerFusionTablesPartagees(*this);
    DeclarerFusionTablesZYV(*this);
  }
};

// One expected row: the table class itself, held by pointer because the lookup takes the class
// object and not a name, and the exact set of modes its member must report.
struct TypeLigneMembre {
  const TClasse* Classe;
  TypeModesFusion Modes;
};

// The three expected sets. They are compared for equality, not inclusion: a member reporting TFC
// where its row says FC fails just as one missing MF_Fusion would. They stand at namespace scope
// because the rows of the second test keep their addresses.
const TypeModesFusion FC{MF_Fusion, MF_Conversion};
const TypeModesFusion TFC{MF_TestConformite, MF_Fusion, MF_Conversion};
const TypeModesFusion C{MF_Conversion};

// Checks chosen classes named directly in code, so a renamed or removed class breaks the build
// here. It goes one way only, from row to member; a member with no row is caught by the second
// test.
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
  // The bases are left without records, since registration is tested and not merging. They are
  // declared before the merge object, so they are destroyed after it and outlive the net bases'
  // use by it.
  TBaseZyvCourante source, dest;
  // The merge is built on net bases, which the global list finds by the rank of each opened base.
  auto net = [](const TBaseZyvCourante& B) { return ListeNetBasesGlobale()->GetNetBase(B.Rang(), nullptr); };
  UniqueObjet<TFusionToutesEssai> fusion(Creer<TFusionToutesEssai>(net(source), net(dest)));
  for (const TypeLigneMembre& l : lignes) {
    // Each row runs through the same assertions, so the class name in the trace is what tells
    // which row failed.
    SCOPED_TRACE(l.Classe->Nom);
    const TFusionTable_* membre = fusion->FusionTableDeClasse(*l.Classe);
    // Stops the whole test on a missing member, because the next line dereferences it. Wrong
    // modes, by contrast, let the remaining rows run.
    ASSERT_NE(membre, nullptr);
    EXPECT_TRUE(membre->ModesFusion() == l.Modes);
  }
}

// Every table the product's merge registers, in the driver's order, with its member's modes. No member
// is registered for a table outside the list.
struct TypeInscription {
  const char* Nom;  // the table class without its "TXi"
  // Points to one of the shared sets. A null pointer would mean that the table exists but must
  // have no member, which the test accepts as an expectation of its own.
  const TypeModesFusion* Modes;
};

// Compares the list and the registration in both directions: each row must have its member with
// its modes, then each table of the base that has a member must have its row. Lookups go by name,
// so the order of the rows is not checked. Registering a member for another table of the base
// means adding a row here.
TEST(MembresDeclares, ChaqueTableDeLInscriptionASesModes) {
  const TypeInscription inscriptions[] = {
      {"Civilite", &FC},
      {"InspecteurPedagogique", &FC},
      {"MEF", &FC},
      {"Ville", &FC},
      {"Statut", &FC},
      {"TrajetSite", &FC},
      {"StatutEleve", &FC},
      {"Authentifiant", &FC},
      {"Zone", &FC},
      {"MetaMatiere", &FC},
      {"AbsenceRessource", &FC},
      {"AHE", &FC},
      {"AlignementMatierePrevisionnel", &FC},
      {"AlignementPrevisionnel", &FC},
      {"Alternance", &FC},
      {"AlternanceGEP", &FC},
      {"AnnulationCours", &FC},
      {"AutorisationProfesseur", &FC},
      {"AutreParticipantConseil", &FC},
      {"Calendrier", &TFC},
      {"Classe", &TFC},
      {"ClassePrev", &FC},
      {"Coordonnees", &FC},
      {"ConseilDeClasse", &FC},
      {"ConstanteGEP", &C},
      {"ContrainteMatiereClasse", &FC},
      {"Contrat", &FC},
      {"ConvocationConseil", &FC},
      {"Cours", &FC},
      {"CoursGenantSession", &FC},
      {"CoursPrevisionnel", &FC},
      {"Departement", &FC},
      {"Discipline", &FC},
      {"DisciplineGEP", &FC},
      {"Disponibilite", &FC},
      {"DisponibiliteRencontre", &FC},
      {"DivisionGEP", &FC},
      {"Eleve", &FC},
      {"EleveGEP", &FC},
      {"Etablissement", &FC},
      {"EtablissementBase", &TFC},
      {"EtiquetteCours", &FC},
      {"Famille", &FC},
      {"FonctionProf", &FC},
      {"GenreEtablissement", &FC},
      {"Grade", &FC},
      {"Groupe", &FC},
      {"GroupeGEP", &FC},
      {"HoraireSession", &FC},
      {"IndisponibiliteConseil", &FC},
      {"IndisponibiliteParticipantConseil", &FC},
      {"JourFerie", &FC},
      {"LibelleCours", &FC},
      {"LienParente", &FC},
      {"Matiere", &FC},
      {"MatiereGEP", &FC},
      {"MEFGEP", &FC},
      {"MEFStat4GEP", &FC},
      {"Modalite", &FC},
      {"ModaliteAffectation", &FC},
      {"ModaliteGEP", &FC},
      {"ModaliteService", &FC},
      {"ModificationRessource", &FC},
      {"MotifAbsenceRessource", &FC},
      {"MotifDeSortie", &FC},
      {"NatureSupport", &FC},
      {"Niveau", &FC},
      {"PartieDeClasse", &FC},
      {"Partition", &FC},
      {"Pays", &FC},
      {"PeriodeCalendrier", &TFC},
      {"PeriodeNotation", &FC},
      {"PoleDisciplinaire", &FC},
      {"Ponderation", &FC},
      {"PrefsOptim", &FC},
      {"PresidentConseil", &FC},
      {"PrioriteRessourceGroupeDeSalles", &FC},
      {"ContraintesClasse", &FC},
      {"ContraintesProfesseur", &FC},
      {"Professeur", &TFC},
      {"ProfesseurGEP", &FC},
      {"ProfesseurPrevisionnel", &FC},
      {"Profession", &FC},
      {"Provenance", &FC},
      {"Publication", &FC},
      {"RegimeEleve", &FC},
      {"RegimeSortie", &FC},
      {"RelationAbsenceProf", &FC},
      {"RelationAlternancePeriodeCalendrierCalendrier", &FC},
      {"RelationAssouplissementMatiereRessource", &FC},
      {"RelationClasseMatiere", &FC},
      {"RelationClasseMEF", &FC},
      {"RelationClassePrevMef", &FC},
      {"RelationClasseSessionRencontre", &FC},
      {"RelationCours", &FC},
      {"RelationCoursEtiquette", &FC},
      {"RelationCoursRessource", &FC},
      {"RelationCoursServiceGEP", &FC},
      {"RelationCoursSubstitut", &FC},
      {"RelationDisciplineStructurePRV", &FC},
      {"RelationDivisionMEFGEP", &FC},
      {"RelationFamille", &FC},
      {"RelationGroupeComposante", &FC},
      {"RelationGroupeDivisionGEP", &FC},
      {"RelationGroupeEleveGEP", &FC},
      {"RelationMatiereEleve", &FC},
      {"RelationMatiereEleveGEP", &C},
      {"RelationMatiereMatiereGEP", &FC},
      {"RelationMatiereMEF", &FC},
      {"RelationMatiereMEFGEP", &FC},
      {"RelationPartiesDeClasse", &FC},
      {"RelationProfAHE", &FC},
      {"RelationProfesseurPrevisionnel", &FC},
      {"RelationProfesseurProfesseurGEP", &FC},
      {"RelationProfessionSituation", &FC},
      {"RelationProfMatiere", &FC},
      {"RelationProfNiveau", &FC},
      {"RelationProfPoleDisciplinaire", &FC},
      {"RelationProfsIncompatibles", &FC},
      {"RelationRelationsMatiereMEF", &FC},
      {"RelationRemplacantMatiere", &FC},
      {"RelationRencontreResponsable", &FC},
      {"RelationRessourceEleve", &FC},
      {"RelationSalles", &FC},
      {"RelationServicePrevisionnelMatiereMEF", &FC},
      {"RelationServicesPrevisionnels", &FC},
      {"RelationSessionRencontreProfSalle", &FC},
      {"RelationStructureMatiereMEF", &FC},
      {"RelationStructureServiceClassePrev", &FC},
      {"Rencontre", &FC},
      {"Responsable", &FC},
      {"ResponsablesEleve", &FC},
      {"SaisiePrecision", &FC},
      {"Salle", &FC},
      {"SalleGEP", &FC},
      {"ServiceGEP", &FC},
      {"ServicePrevisionnel", &FC},
      {"SessionConseil", &FC},
      {"SessionRencontre", &FC},
      {"Site", &FC},
      {"Situation", &FC},
      {"SousFamille", &FC},
      {"StructureClassePrev", &FC},
      {"StructurePRV", &FC},
  };
  TBaseZyvCourante source, dest;
  auto net = [](const TBaseZyvCourante& B) { return ListeNetBasesGlobale()->GetNetBase(B.Rang(), nullptr); };
  UniqueObjet<TFusionToutesEssai> fusion(Creer<TFusionToutesEssai>(net(source), net(dest)));
  // Only the list of tables is read from this base; the reference is valid as long as dest lives.
  const TBaseXi& base = *dest.operator->();
  // Class objects by run-time name. This lets the rows be plain strings, with no header needed for
  // each table class.
  std::map<std::string, const TClasse*> classes;
  for (int32_t i = 0; i < base.NombreTables(); ++i) {
    const TClasse& classe = base.TableDIndice(i)->ClassType();
    classes[classe.Nom] = &classe;
  }
  std::set<std::string> inscrites;
  for (const TypeInscription& l : inscriptions) {
    SCOPED_TRACE(l.Nom);
    // The row "MEF" becomes "TXiMEF", the same key as in the map. The set serves the reverse pass
    // below.
    inscrites.insert(std::string("TXi") + l.Nom);
    const auto classe = classes.find(std::string("TXi") + l.Nom);
    // A misspelled name, or a table the base does not hold, stops here, before the end iterator is
    // dereferenced.
    ASSERT_NE(classe, classes.end());
    const TFusionTable_* membre = fusion->FusionTableDeClasse(*classe->second);
    // Member and expected modes must be both present or both absent. Past this line a non-null
    // member therefore implies a non-null Modes, which makes the dereference below valid.
    ASSERT_EQ(membre != nullptr, l.Modes != nullptr);
    if (membre) {
      EXPECT_TRUE(membre->ModesFusion() == *l.Modes);
    }
  }
  // The reverse pass starts from the base's tables, not from the rows, so that a member registered
  // without a row shows up.
  for (const auto& [nom, classe] : classes) {
    if (fusion->FusionTableDeClasse(*classe)) {
      // No trace is active in this loop, so the name is added to the message. The check does not
      // stop the test, and one run reports all the tables lacking a row.
      EXPECT_TRUE(inscrites.contains(nom)) << nom;
    }
  }
}

}  // namespace
}  // namespace nv
