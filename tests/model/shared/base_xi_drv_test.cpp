// The shared base as a whole: its 104 tables in creation order, each found by its class (the letter
// table by the base's own class); the genres of message recipients it declares; its five blocks and its
// queries, created through the registered constructors or else as stand-ins keeping their arguments,
// each argument made before the object that takes it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/shared/base_xi_drv.h"
#include "model/shared/support/base_drv_essai.h"

namespace nv::test {
namespace {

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

// Every argument a stand-in query recorded, by query, as "class: field, field...".
std::vector<std::string> ArgumentsDesRequetes(const TBaseXi& ABase) {
  std::vector<std::string> lignes;
  for (int32_t i = 0; i < ABase.NombreRequetes(); ++i) {
    const auto* substitut = dynamic_cast<const TArgumentsSubstitut*>(ABase.RequeteDIndice(i));
    if (!substitut) continue;
    std::string ligne = substitut->NomClasse() + ":";
    for (const TArgumentConstruction& a : substitut->Arguments()) ligne += " " + std::string(a.Nom);
    lignes.push_back(ligne);
  }
  return lignes;
}

class BasePartagee : public ::testing::Test {
 protected:
  TBaseDrvEssai B;
  TBaseXiDrv& FBase = *B.BaseXi;
};

TEST_F(BasePartagee, HoldsTheSharedTablesInCreationOrderEachFoundByItsClass) {
  ASSERT_EQ(FBase.NombreTables(), static_cast<int32_t>(TablesPartagees.size()));
  for (int32_t i = 0; i < FBase.NombreTables(); ++i) {
    TXiClientServeur_* table = FBase.TableDIndice(i);
    EXPECT_EQ(table->ClassName(), TablesPartagees[static_cast<size_t>(i)]) << i;
    EXPECT_EQ(FBase.TableDeClasse(table->ClassTypeXiCS()), table) << table->ClassName();
  }
  EXPECT_EQ(FBase.TableDeClasse<TXiLettreTypeDRV>(), FBase.FLettreType);
  EXPECT_EQ(FBase.TableDeClasse<TXiTrajetSite>(), FBase.FTrajetSite);
  EXPECT_EQ(FBase.TableDeClasse<TXiSousItem>(), FBase.FSousItem);
}

TEST_F(BasePartagee, DeclaresTheResponsiblesAndInspectorsAsMessageRecipients) {
  const std::vector<TXiClientServeur_*> tables = FBase.InfoParGenre().Tables(InfoType<TypeGenreIndividuMessage>());
  const std::vector<TXiClientServeur_*> attendues = {nullptr, FBase.FResponsable,          nullptr, nullptr, nullptr,
                                                     nullptr, FBase.FInspecteurPedagogique};
  EXPECT_EQ(tables, attendues);
}

TEST_F(BasePartagee, UnregisteredBlocksAndQueriesAreNamedStandInsKeepingTheirArguments) {
  // The blocks live in a layer this program does not link: every one is a stand-in.
  const std::vector<std::string> blocs = {"TParametresGrille", "TParametresAnnee", "TParametresPrevisionnel",
                                          "TParametresContact", "TParametresRessources"};
  ASSERT_EQ(FBase.NombreParametresBase(), 5);
  for (int32_t i = 0; i < 5; ++i) {
    const auto* bloc = dynamic_cast<const TParametresSubstitut*>(FBase.ParametresBaseDIndice(i));
    ASSERT_NE(bloc, nullptr);
    EXPECT_EQ(bloc->NomClasse(), blocs[static_cast<size_t>(i)]);
  }
  EXPECT_EQ(dynamic_cast<TParametresSubstitut*>(FBase.FParametresAnnee)->Arguments(),
            std::vector<TParametresBase*>{FBase.FParametresGrille});
  // No table reads a stand-in: the subjects take no forecast defaults.
  EXPECT_EQ(FBase.FMatiere->FParametresPrevisionnel, nullptr);

  EXPECT_EQ(ArgumentsDesRequetes(FBase),
            (std::vector<std::string>{
                "TRequetesCoordonnees: FCoordonnees FVille FPays FDepartement",
                "TRequetesEtablissement: FEtablissement FCoordonnees FVille FPays FDepartement FRequetesCoordonnees",
                "TRequetesAuthentifiant: FAuthentifiant FInspecteurPedagogique FResponsable FProfesseur FPersonnel",
                "TRequetesPersonne: FProfesseur FResponsable FPersonnel FInspecteurPedagogique FRequetesCoordonnees",
                "TRequetesSconet: FResponsable",
                "TRequetesEtablissementBase: FEtablissement FEtablissementBase FCoordonnees FRequetesCoordonnees "
                "FRequetesEtablissement",
                "TRequetesVisuAuthentifiants: FRequetesAuthentifiant",
                "TRequetesVisuEtablissement: FEtablissement FRequetesEtablissement",
                "TRequetesVisuEtablissementBase: FEtablissementBase FEtablissement FRequetesEtablissement "
                "FRequetesEtablissementBase FRequetesVisuEtablissement",
                "TRequetesVisuInspecteurPedagogique: FCivilite FInspecteurPedagogique",
                "TRequetesVisuCivilite: FCivilite",
                "TRequetesVisuCoordonnees: FCoordonnees FVille FDepartement FPays",
                "TRequetesVisuDepartement: FDepartement",
                "TRequetesVisuProfession: FProfession",
                "TRequetesVisuSituation: FSituation",
                "TRequetesVisuLienParente: FLienParente",
                "TRequetesVisuPays: FPays",
                "TRequetesVisuPersonne: FCivilite FResponsable",
                "TRequetesVisuVille: FVille FDepartement",
            }));
  // The first six are queries, the others display queries; every argument existed when it was given.
  for (int32_t i = 0; i < FBase.NombreRequetes(); ++i) {
    EXPECT_EQ(dynamic_cast<TRequetesVisu*>(FBase.RequeteDIndice(i)) != nullptr, i >= 6) << i;
    for (const TArgumentConstruction& a : dynamic_cast<TArgumentsSubstitut*>(FBase.RequeteDIndice(i))->Arguments())
      EXPECT_NE(a.Objet, nullptr) << i << " " << a.Nom;
  }
  auto* etablissementBase = dynamic_cast<TArgumentsSubstitut*>(FBase.FRequetesVisuEtablissementBase);
  EXPECT_EQ(etablissementBase->Arguments().back().Objet, FBase.FRequetesVisuEtablissement);
}

TEST(ConstructeursRequetes, ARegisteredConstructorReplacesTheStandInAndItsRemovalBringsItBack) {
  struct TRequetesSconetEssai : TRequetesXi {
    explicit TRequetesSconetEssai(TObject* AResponsable) : FResponsable(AResponsable) {}
    TObject* FResponsable;
  };
  TConstructeursRequetes::Enregistrer("TRequetesSconet", [](std::span<const TArgumentConstruction> AArguments) {
    return AArguments.size() == 1 ? static_cast<TRequetesXi*>(new TRequetesSconetEssai(AArguments[0].Objet)) : nullptr;
  });
  {
    TBaseDrvEssai base;
    auto* sconet = dynamic_cast<TRequetesSconetEssai*>(base->FRequetesSconet);
    ASSERT_NE(sconet, nullptr);
    EXPECT_EQ(sconet->FResponsable, base->FResponsable);
    EXPECT_EQ(base->RequeteDIndice(4), base->FRequetesSconet);
  }
  TConstructeursRequetes::Enregistrer("TRequetesSconet", nullptr);
  EXPECT_EQ(TConstructeursRequetes::Constructeur("TRequetesSconet"), nullptr);
  TBaseDrvEssai base;
  EXPECT_NE(dynamic_cast<TRequetesSubstitut*>(base->FRequetesSconet), nullptr);
}

}  // namespace
}  // namespace nv::test
