// The shared base as a whole: its 104 tables in creation order, each found by its class (the letter
// table by the base's own class); the genres of message recipients it declares; its five blocks and its
// queries in creation order, made by the assembly of its class (a base without one is refused).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/formatter.h"
#include "model/shared/base_xi_drv.h"
#include "model/shared/messages_cp.h"
#include "model/shared/support/base_drv_essai.h"
#include "model/shared/table_cp_fichier_externe.h"
#include "model/shared/table_cp_lettres.h"
#include "model/shared/table_cp_sms.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_authentifiant.h"
#include "model/shared/table_drv_autorisation_personnel.h"
#include "model/shared/table_drv_autorisation_professeur.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_civilite.h"
#include "model/shared/table_drv_competences.h"
#include "model/shared/table_drv_contraintes.h"
#include "model/shared/table_drv_contrat.h"
#include "model/shared/table_drv_coordonnees.h"
#include "model/shared/table_drv_departement.h"
#include "model/shared/table_drv_discipline.h"
#include "model/shared/table_drv_discipline_gep.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_dossiers.h"
#include "model/shared/table_drv_etablissement.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_etiquette_cours.h"
#include "model/shared/table_drv_fonction_personnel.h"
#include "model/shared/table_drv_fonction_prof.h"
#include "model/shared/table_drv_genre_etablissement.h"
#include "model/shared/table_drv_grades_statuts.h"
#include "model/shared/table_drv_groupe_gep.h"
#include "model/shared/table_drv_historiques_eleves.h"
#include "model/shared/table_drv_inspecteur_pedagogique.h"
#include "model/shared/table_drv_internet.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_matiere_gep.h"
#include "model/shared/table_drv_medical.h"
#include "model/shared/table_drv_meta_matiere.h"
#include "model/shared/table_drv_modalites_professeur.h"
#include "model/shared/table_drv_niveau.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/shared/table_drv_options.h"
#include "model/shared/table_drv_orientation.h"
#include "model/shared/table_drv_paliers.h"
#include "model/shared/table_drv_pays.h"
#include "model/shared/table_drv_personnel.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_professeur_gep.h"
#include "model/shared/table_drv_professeur_historique.h"
#include "model/shared/table_drv_profession.h"
#include "model/shared/table_drv_provenance.h"
#include "model/shared/table_drv_regimes_examens.h"
#include "model/shared/table_drv_relation_matiere_matiere_gep.h"
#include "model/shared/table_drv_relation_profession_situation.h"
#include "model/shared/table_drv_relation_salles.h"
#include "model/shared/table_drv_responsable.h"
#include "model/shared/table_drv_responsable_gep.h"
#include "model/shared/table_drv_salle.h"
#include "model/shared/table_drv_salle_gep.h"
#include "model/shared/table_drv_sequence.h"
#include "model/shared/table_drv_site.h"
#include "model/shared/table_drv_situation.h"
#include "model/shared/table_drv_trajet_site.h"
#include "model/shared/table_drv_ville.h"
#include "model/shared/table_drv_zone.h"

namespace nv::test {
namespace NV_FICHIER {

// The creation order of the shared tables, from the design.
const std::vector<std::string> TablesPartagees = {"TXiFichierExterne",
                                                  "TXiAHE",
                                                  "TXiAlternance",
                                                  "TXiCalendrier",
                                                  "TXiPeriodeCalendrier",
                                                  "TXiRelationAlternancePeriodeCalendrierCalendrier",
                                                  "TXiAlternanceGEP",
                                                  "TXiConstanteGEP",
                                                  "TXiDisciplineGEP",
                                                  "TXiFonctionProf",
                                                  "TXiActeMedical",
                                                  "TXiAvisOrientation",
                                                  "TXiControleDemiPension",
                                                  "TXiEtiquetteCours",
                                                  "TXiDomaineProfessionnel",
                                                  "TXiInternetAliment",
                                                  "TXiInternetEnumere",
                                                  "TXiInternetRepas",
                                                  "TXiInternetRelationRepasAliment",
                                                  "TXiInternetEvenement",
                                                  "TXiInternetListeReponse",
                                                  "TXiOption",
                                                  "TXiOrientation",
                                                  "TXiLV1",
                                                  "TXiPilierDeCompetence",
                                                  "TXiSequence",
                                                  "TXiSequenceGrille",
                                                  "TXiStatsPageInternet",
                                                  "TXiSujetDeStage",
                                                  "TXiSurMatiere",
                                                  "TXiPays",
                                                  "TXiDepartement",
                                                  "TXiVille",
                                                  "TXiDossierMedical",
                                                  "TXiElementPilierDeCompetence",
                                                  "TXiMEFStat4GEP",
                                                  "TXiMEFGEP",
                                                  "TXiSalleGEP",
                                                  "TXiModaliteGEP",
                                                  "TXiInfoMedicale",
                                                  "TXiRelationDossierInfoMedical",
                                                  "TXiActeurDossier",
                                                  "TXiLieuDossier",
                                                  "TXiObjetDossier",
                                                  "TXiCivilite",
                                                  "TXiCoordonnees",
                                                  "TXiProfession",
                                                  "TXiSite",
                                                  "TXiTrajetSite",
                                                  "TXiAuthentifiant",
                                                  "TXiSalle",
                                                  "TXiRelationSalles",
                                                  "TXiSituation",
                                                  "TXiRegimeSortie",
                                                  "TXiMotifDeSortie",
                                                  "TXiRegimeEleve",
                                                  "TXiRelationProfessionSituation",
                                                  "TXiContraintesClasse",
                                                  "TXiContrat",
                                                  "TXiExamenScolaire",
                                                  "TXiProvenance",
                                                  "TXiZone",
                                                  "TXiStatutEleve",
                                                  "TXiGenreEtablissement",
                                                  "TXiEtablissement",
                                                  "TXiEtablissementBase",
                                                  "TXiDiscipline",
                                                  "TXiFonctionEntreprise",
                                                  "TXiFonctionPersonnel",
                                                  "TXiStructureClassePrev",
                                                  "TXiNiveau",
                                                  "TXiResponsable",
                                                  "TXiResponsableGEP",
                                                  "TXiClassePrev",
                                                  "TXiContraintesProfesseur",
                                                  "TXiLettreTypeDRV",
                                                  "TXiLettreEnvoyeeDRV",
                                                  "TXiSMSTypeDRV",
                                                  "TXiSMSEnvoyeDRV",
                                                  "TXiGroupeGEP",
                                                  "TXiProfesseurGEP",
                                                  "TXiProfesseurHistorique",
                                                  "TXiClasseHistorique",
                                                  "TXiInspecteurPedagogique",
                                                  "TXiCompetence",
                                                  "TXiEleveHistorique",
                                                  "TXiPalier",
                                                  "TXiRelationPalierPilierDeCompetence",
                                                  "TXiSousItem",
                                                  "TXiMatiereGEP",
                                                  "TXiDivisionGEP",
                                                  "TXiGrade",
                                                  "TXiStatut",
                                                  "TXiModaliteAffectation",
                                                  "TXiMetaMatiere",
                                                  "TXiAutorisationProfesseur",
                                                  "TXiModaliteService",
                                                  "TXiNatureSupport",
                                                  "TXiMatiere",
                                                  "TXiRelationMatiereMatiereGEP",
                                                  "TXiLienParente",
                                                  "TXiAutorisationPersonnel",
                                                  "TXiPersonnel",
                                                  "TXiProfesseur"};

// Fixture for the tests that only read a finished base. GoogleTest constructs a new fixture object
// for each TEST_F, so each of them starts from a base of its own and nothing one test does to it
// reaches the next.
class BasePartagee : public ::testing::Test {
 protected:
  // Owns the base under test for the length of one test. It must stay declared before FBase:
  // members are initialised in declaration order, and FBase is bound by dereferencing a member of
  // B.
  TBaseDrvEssai B;
  // A plain alias, not a second base: it is valid only while B lives, which the shared lifetime of
  // the two members ensures.
  TBaseXiDrv& FBase = *B.BaseXi;
};

// Goes round in a circle for each table: from index to table, from table to class, and from class
// back to the same table. As names are compared by position, a table inserted in the middle makes
// each later index fail too, so the first index reported is the one to look at.
TEST_F(BasePartagee, HoldsTheSharedTablesInCreationOrderEachFoundByItsClass) {
  // Fatal on purpose: the loop runs to the base's count but indexes the expected list with it.
  // With 105 tables against 104 names, i = 104 would read past the end of the vector. The cast
  // keeps the comparison between two signed numbers.
  ASSERT_EQ(FBase.NombreTables(), static_cast<int32_t>(TablesPartagees.size()));
  for (int32_t i = 0; i < FBase.NombreTables(); ++i) {
    // The static type is the common ancestor of the tables, so what follows relies on the class
    // each object reports at run time.
    TXiClientServeur_* table = FBase.TableDIndice(i);
    // Positions count from 0: TXiFichierExterne is expected at 0 and TXiProfesseur at 103. The
    // index is added to the message because the names alone do not tell which place is wrong.
    EXPECT_EQ(table->ClassName(), TablesPartagees[static_cast<size_t>(i)]) << i;
    // Compares addresses, not names: the lookup must return this very object. If two tables
    // answered to the same class key, the lookup could return only one of them and the check would
    // fail at the index of the other.
    EXPECT_EQ(FBase.TableDeClasse(table->ClassTypeXiCS()), table) << table->ClassName();
  }
  // The loop cannot see the base's named fields, so three of them are tied here to the lookup by a
  // class fixed at compile time. This one should be the table the list places at index 75.
  EXPECT_EQ(FBase.TableDeClasse<TXiLettreTypeDRV>(), FBase.FLettreType);
  // The same tie for a table in the middle of the order, expected at index 48.
  EXPECT_EQ(FBase.TableDeClasse<TXiTrajetSite>(), FBase.FTrajetSite);
  // And for one created late, expected at index 88. A field left unset or assigned another table
  // would pass the loop above and fail here.
  EXPECT_EQ(FBase.TableDeClasse<TXiSousItem>(), FBase.FSousItem);
}

// Checks the whole answer for one enumeration, the places without a table included, so that a
// declaration added, lost or moved to another genre is noticed.
TEST_F(BasePartagee, DeclaresTheResponsiblesAndInspectorsAsMessageRecipients) {
  // The enumeration is passed as a type descriptor, which selects the set of genres asked about.
  // The result is a list of pointers to tables the base already holds.
  const std::vector<TXiClientServeur_*> tables = FBase.InfoParGenre().Tables(InfoType<TypeGenreIndividuMessage>());
  // Seven places, of which two hold a table: the responsibles at index 1 and the inspectors at
  // index 6. The null entries keep the others at their index and must not be dropped when this
  // list is edited.
  const std::vector<TXiClientServeur_*> attendues = {nullptr, FBase.FResponsable,          nullptr, nullptr, nullptr,
                                                     nullptr, FBase.FInspecteurPedagogique};
  // Vector equality checks the length first, then each pointer in turn, so the right two tables at
  // the wrong places, or one null too few, still fail.
  EXPECT_EQ(tables, attendues);
}

// Blocks and queries are kept under separate counts and separate indexes, each starting at 0, so
// the two lists are checked one after the other and independently.
TEST_F(BasePartagee, HoldsItsBlocksThenItsQueriesThenItsDisplayQueriesInCreationOrder) {
  // The order matters as much as the names: entry i is compared with the block the base returns
  // for index i.
  const std::vector<std::string> blocs = {"TParametresGrille", "TParametresAnnee", "TParametresPrevisionnel",
                                          "TParametresContact", "TParametresRessources"};
  // Stops the test on a wrong count, since the loop below uses the same 5 as its bound, both for
  // the base's blocks and for the names above. A new block means changing this number, the loop
  // and the list together.
  ASSERT_EQ(FBase.NombreParametresBase(), 5);
  for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(FBase.ParametresBaseDIndice(i)->ClassName(), blocs[static_cast<size_t>(i)]);
  // Nineteen names, six queries followed by thirteen display queries. A new plain query belongs
  // before the display ones and moves the boundary tested in the loop below.
  const std::vector<std::string> requetes = {"TRequetesCoordonnees",
                                             "TRequetesEtablissement",
                                             "TRequetesAuthentifiant",
                                             "TRequetesPersonne",
                                             "TRequetesSconet",
                                             "TRequetesEtablissementBase",
                                             "TRequetesVisuAuthentifiants",
                                             "TRequetesVisuEtablissement",
                                             "TRequetesVisuEtablissementBase",
                                             "TRequetesVisuInspecteurPedagogique",
                                             "TRequetesVisuCivilite",
                                             "TRequetesVisuCoordonnees",
                                             "TRequetesVisuDepartement",
                                             "TRequetesVisuProfession",
                                             "TRequetesVisuSituation",
                                             "TRequetesVisuLienParente",
                                             "TRequetesVisuPays",
                                             "TRequetesVisuPersonne",
                                             "TRequetesVisuVille"};
  // Fatal for the same reason as the table count: the loop is bounded by the base's number and
  // indexes the names with it.
  ASSERT_EQ(FBase.NombreRequetes(), static_cast<int32_t>(requetes.size()));
  // The first six are queries, the others display queries.
  for (int32_t i = 0; i < FBase.NombreRequetes(); ++i) {
    // Held through the common query class, so that both kinds go through one loop and the real
    // class is asked of the object.
    const TRequetesXi* requete = FBase.RequeteDIndice(i);
    EXPECT_EQ(requete->ClassName(), requetes[static_cast<size_t>(i)]);
    // Comparing two booleans checks both directions: index 5, TRequetesEtablissementBase, must not
    // descend from the display class, and index 6, TRequetesVisuAuthentifiants, must. The name
    // check alone would not notice a class given the wrong ancestor.
    EXPECT_EQ(requete->InheritsFrom(TRequetesVisu::ClasseStatique()), i >= 6) << i;
  }
}

// A base whose class, and every ancestor of it, has no assembly registered is refused with a clear
// message: the program does not link the bases' library.
TEST(AssemblageBase, ABaseWithoutAnAssemblyIsRefused) {
  // Read before the entry is overwritten, since this address is the only means the test has to put
  // the assembly back. The test does not own the object and never deletes it.
  const TAssemblageBase* assemblage = &TAssemblagesBases::De(TBaseXiDrv::ClasseStatique());
  // A null entry stands for no assembly. The registry is reached through static calls and not
  // through a base, so from here to the second registration the change affects other bases of this
  // class as well, not just the one made below.
  TAssemblagesBases::Enregistrer(TBaseXiDrv::ClasseStatique(), nullptr);
  // The exception has to be caught inside the test: were it to leave the body, the registration
  // below would be skipped and later tests would find no assembly.
  try {
    // The refusal is expected while the base is being made, so in the passing case control goes
    // straight to the handler and the next line is not reached.
    UniqueObjet<TBaseXiDrv> base(Creer<TBaseXiDrv>(0));
    // ADD_FAILURE records the failure and carries on. FAIL would return from the test at once and
    // leave the null entry in the registry.
    ADD_FAILURE() << "a base without an assembly was made";
  } catch (const Exception& e) {
    // The expected text is built from the same message constant, so rewording the message does not
    // break the test, while a wrong message or a wrong class name does. A non-fatal check again,
    // to reach the restoration.
    EXPECT_EQ(e.Message(), FormaterMessage(MsgAssemblageAbsent, {"TBaseXiDrv"}));
  }
  // Must come before the next base is made, and must run whether the checks above passed or
  // failed.
  TAssemblagesBases::Enregistrer(TBaseXiDrv::ClasseStatique(), assemblage);
  // Making a base again shows that the restored entry works, and that the refused attempt left
  // nothing behind that prevents a new one.
  TBaseDrvEssai base;
  // A complete base has its tables, not merely a successful construction. The number is written
  // out here, so adding a shared table means updating it as well as the list of names.
  EXPECT_EQ(base->NombreTables(), 104);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
