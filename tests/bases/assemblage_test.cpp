// The assembly of the bases from their manifests: every block, table, query and display query of a row,
// in the rows' order, in the base's lists and its directory (each table the table of its class); a block
// given to a table is the table's narrow interface of that very block; the services find a table by the
// name of its member; a manifest whose row takes an object no earlier row made is refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bases/manifeste_zyv.h"
#include "core/formatter.h"
#include "model/shared/support/base_drv_essai.h"
#include "model/shared/table_drv_contraintes.h"
#include "model/shared/table_drv_departement.h"
#include "model/shared/table_drv_internet.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_ville.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_famille.h"

namespace nv::test {
namespace NV_FICHIER {

// What the rows of a manifest put in a base: its blocks, tables, queries and display queries, in row
// order, each with its class.
struct TObjetsDesLignes {
  std::vector<std::pair<const TObject*, const TClasse*>> Blocs, Tables, Requetes, RequetesVisu;
};

template <class B>
void AjouterLignesDrv(B& b, TObjetsDesLignes& AObjets) {
#define NV_ESSAI_LIGNE(K, ...) NV_ESSAI_LIGNE_##K(__VA_ARGS__)
#define NV_ESSAI_LIGNE_Bloc(Classe, Membre, ...) AObjets.Blocs.push_back({b.Membre, &Classe::ClasseStatique()});
#define NV_ESSAI_LIGNE_Table(Classe, Membre, ...) AObjets.Tables.push_back({b.Membre, &Classe::ClasseStatique()});
#define NV_ESSAI_LIGNE_Requete(Classe, Membre, ...) AObjets.Requetes.push_back({b.Membre, &Classe::ClasseStatique()});
#define NV_ESSAI_LIGNE_RequeteVisu(Classe, Membre, ...) \
  AObjets.RequetesVisu.push_back({b.Membre, &Classe::ClasseStatique()});
#define NV_ESSAI_LIGNE_Donnee(...)
#define NV_ESSAI_LIGNE_Service(...)
#define NV_ESSAI_LIGNE_ServiceServeur(...)
#define NV_ESSAI_LIGNE_ServiceFichierExterne(...)
  NV_MANIFESTE_DRV(NV_ESSAI_LIGNE)
}
void AjouterLignesZYV(TBaseXiZYV& b, TObjetsDesLignes& AObjets) { NV_MANIFESTE_ZYV(NV_ESSAI_LIGNE) }

// The base holds exactly those objects in that order, each of its class (a table the table of its
// class), the queries before the display queries.
void VerifierOrdre(const TBaseXi& ABase, const TObjetsDesLignes& AObjets) {
  ASSERT_EQ(ABase.NombreParametresBase(), static_cast<int32_t>(AObjets.Blocs.size()));
  for (size_t i = 0; i < AObjets.Blocs.size(); ++i) {
    EXPECT_EQ(ABase.ParametresBaseDIndice(static_cast<int32_t>(i)), AObjets.Blocs[i].first) << i;
    EXPECT_EQ(&ABase.ParametresBaseDIndice(static_cast<int32_t>(i))->ClassType(), AObjets.Blocs[i].second) << i;
  }
  ASSERT_EQ(ABase.NombreTables(), static_cast<int32_t>(AObjets.Tables.size()));
  for (size_t i = 0; i < AObjets.Tables.size(); ++i) {
    TXiClientServeur_* table = ABase.TableDIndice(static_cast<int32_t>(i));
    EXPECT_EQ(table, AObjets.Tables[i].first) << i;
    EXPECT_EQ(&table->ClassType(), AObjets.Tables[i].second) << i;
    EXPECT_EQ(ABase.TableDeClasse(table->ClassTypeXiCS()), table) << table->ClassName();
  }
  std::vector<std::pair<const TObject*, const TClasse*>> requetes = AObjets.Requetes;
  requetes.insert(requetes.end(), AObjets.RequetesVisu.begin(), AObjets.RequetesVisu.end());
  ASSERT_EQ(ABase.NombreRequetes(), static_cast<int32_t>(requetes.size()));
  for (size_t i = 0; i < requetes.size(); ++i) {
    EXPECT_EQ(ABase.RequeteDIndice(static_cast<int32_t>(i)), requetes[i].first) << i;
    EXPECT_EQ(&ABase.RequeteDIndice(static_cast<int32_t>(i))->ClassType(), requetes[i].second) << i;
  }
}

TEST(Assemblage, TheSharedBaseHoldsTheObjectsOfItsRowsInTheirOrder) {
  TBaseDrvEssai base;
  TObjetsDesLignes objets;
  AjouterLignesDrv(*base.BaseXi, objets);
  EXPECT_EQ(objets.Tables.size(), 104u);
  VerifierOrdre(*base.BaseXi, objets);
}

TEST(Assemblage, TheProductBaseHoldsTheSharedRowsThenItsOwnInTheirKindsOrder) {
  TBaseEssai<TBaseXiZYV> base;
  TObjetsDesLignes drv, zyv;
  AjouterLignesDrv(*base.BaseXi, drv);
  AjouterLignesZYV(*base.BaseXi, zyv);
  TObjetsDesLignes objets = drv;
  for (auto TObjetsDesLignes::*liste : {&TObjetsDesLignes::Blocs, &TObjetsDesLignes::Tables,
                                        &TObjetsDesLignes::Requetes, &TObjetsDesLignes::RequetesVisu})
    (objets.*liste).insert((objets.*liste).end(), (zyv.*liste).begin(), (zyv.*liste).end());
  EXPECT_EQ(objets.Blocs.size(), 14u);
  EXPECT_EQ(objets.Tables.size(), 191u);
  EXPECT_EQ(objets.Requetes.size() + objets.RequetesVisu.size(), 51u);
  VerifierOrdre(*base.BaseXi, objets);
}

TEST(Assemblage, ATableGivenABlockReadsThatBlockThroughItsNarrowInterface) {
  TBaseEssai<TBaseXiZYV> base;
  EXPECT_EQ(base->FMatiere->FParametresPrevisionnel,
            static_cast<const TParametresPrevisionnelMatiere*>(base->FParametresPrevisionnel));
  EXPECT_EQ(base->FContraintesClasse->FParametresGrille,
            static_cast<const TParametresGrilleContraintes*>(base->FParametresGrille));
  EXPECT_EQ(base->FContraintesProfesseur->FParametresGrille,
            static_cast<const TParametresGrilleContraintes*>(base->FParametresGrille));
  EXPECT_EQ(base->FProfesseur->FParametresRessources,
            static_cast<const TParametresRessourcesProfesseur*>(base->FParametresRessources));
  // The family relations are made before the courses and take none.
  EXPECT_EQ(base->FRelationFamille->FTableCours, nullptr);
}

// A record type that no table of the bases holds.
struct TypeSansTableEssai;

TEST(Assemblage, TheServicesFindATableByTheTypeOfItsRecords) {
  TBaseEssai<TBaseXiZYV> base;
  const TAssemblageBase& assemblage = TAssemblagesBases::De(TBaseXiZYV::ClasseStatique());
  EXPECT_EQ(assemblage.TableDuType(*base.BaseXi, &MarqueTable<TypeInternetAliment>), base->FInternetAliment);
  EXPECT_EQ(assemblage.TableDuType(*base.BaseXi, &MarqueTable<TypeProfesseur>), base->FProfesseur);
  EXPECT_EQ(assemblage.TableDuType(*base.BaseXi, &MarqueTable<TypeCours>), base->FCours);
  EXPECT_EQ(assemblage.TableDuType(*base.BaseXi, &MarqueTable<TypeSansTableEssai>), nullptr);
  EXPECT_EQ(assemblage.TableDuType(*base.BaseXi, nullptr), nullptr);
}

// A base whose manifest names the departments after the towns that take them.
class TBaseXiDesordre : public TBaseXiDrv {
  NV_CLASSE(TBaseXiDesordre, TBaseXiDrv)
 public:
  using TBaseXiDrv::TBaseXiDrv;
};
#define NV_MANIFESTE_DESORDRE(E)                                \
  E(Table, TXiVille, FVille, (FDepartement), NonStockee, Aucun) \
  E(Table, TXiDepartement, FDepartement, (), NonStockee, Aucun)
NV_ASSEMBLAGE(TAssemblageDesordre, TBaseXiDesordre, manifeste::TAssemblageVide, NV_MANIFESTE_DESORDRE)
NV_ENREGISTRER_ASSEMBLAGE(TBaseXiDesordre, TAssemblageDesordre);

TEST(Assemblage, ARowTakingAnObjectNoEarlierRowMadeIsRefused) {
  try {
    UniqueObjet<TBaseXiDesordre> base(Creer<TBaseXiDesordre>(0));
    ADD_FAILURE() << "the base was made";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), FormaterMessage(manifeste::MsgArgumentNonCree, {"FDepartement", "TXiVille"}));
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test
