// The base of tables: the fixed order of its construction, the lookups of its tables, its emptying,
// its transaction level over every table and its singletons, its link to the transactional base and
// to the service proxies, and the publisher of its table events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kernel/base_xi.h"
#include "kernel/support/base_xi_fixtures.h"

namespace nv {
namespace NV_FICHIER {

using namespace nv_test_base;

class BaseXi : public ::testing::Test {
 protected:
  void SetUp() override { FBase.reset(Creer<TBaseXiTest>(2, &FJournal)); }

  Journal FJournal;
  UniqueObjet<TBaseXiTest> FBase;
};

TEST_F(BaseXi, BuildsInTheFixedOrder) {
  const Journal attendu = {"parametres",
                           "tables",
                           "genres",
                           "references:TXiMatieresCS",
                           "references:TXiMatieresOptionCS",
                           "references:TXiCoursCS",
                           "references:TXiNotesCS",
                           "references:TXiObservationsCS",
                           "requetes",
                           "requetesVisu"};
  EXPECT_EQ(FJournal, attendu);
  EXPECT_EQ(FBase->RangBase(), 2u);

  ASSERT_EQ(FBase->NombreParametresBase(), 1);
  // varies: the base hands its blocks by index, as any block
  auto* parametres = dynamic_cast<TParametresTest*>(FBase->ParametresBaseDIndice(0));
  ASSERT_NE(parametres, nullptr);
  EXPECT_EQ(parametres->FValeur, 7);
  EXPECT_EQ(parametres->Publisher(), &FBase->Publisher());

  const std::vector<std::string> tables = {"TXiMatieresCS", "TXiMatieresOptionCS", "TXiCoursCS", "TXiNotesCS",
                                           "TXiObservationsCS"};
  ASSERT_EQ(FBase->NombreTables(), static_cast<int32_t>(tables.size()));
  for (size_t i = 0; i < tables.size(); ++i)
    EXPECT_EQ(FBase->TableDIndice(static_cast<int32_t>(i))->ClassName(), tables[i]);

  ASSERT_EQ(FBase->NombreRequetes(), 2);
  EXPECT_EQ(FBase->RequeteDIndice(0)->ClassName(), "TRequetesTest");
  EXPECT_EQ(FBase->RequeteDIndice(1)->ClassName(), "TRequetesVisuTest");

  // The genre association was given before the references: the genre reference reaches both tables.
  const std::vector<TXiClientServeur_*> genres = FBase->InfoParGenre().Tables(InfoType<TypeGenreTest>());
  ASSERT_EQ(genres.size(), 2u);
  EXPECT_EQ(genres[0], FBase->Matieres());
  EXPECT_EQ(genres[1], FBase->Cours());
  EXPECT_EQ(FBase->Cours()->ReferencementsInverses().size(), 1u);     // the observations
  EXPECT_EQ(FBase->Matieres()->ReferencementsInverses().size(), 2u);  // the lessons and the observations
}

TEST_F(BaseXi, OutOfRangePositionsRaise) {
  EXPECT_THROW(FBase->TableDIndice(5), EListError);
  EXPECT_THROW(FBase->TableDIndice(-1), EListError);
  EXPECT_THROW(FBase->ParametresBaseDIndice(1), EListError);
  EXPECT_THROW(FBase->RequeteDIndice(2), EListError);
}

TEST_F(BaseXi, LooksTablesUpByClassAndByAncestor) {
  EXPECT_EQ(FBase->TableDeClasse(TXiMatieresCS::ClasseStatique()), FBase->TableDIndice(0));
  EXPECT_EQ(FBase->TableDeClasse(TXiMatieresOptionCS::ClasseStatique()), FBase->TableDIndice(1));
  // Exactly the class: the derived table is not the table of its ancestor's class.
  EXPECT_EQ(FBase->TableDeClasse<TXiMatieresCS>(), FBase->TableDIndice(0));
  EXPECT_EQ(FBase->TableDeClasse(TXiClientServeur_::ClasseStatique()), nullptr);
  // An ancestor shared by two tables gives the later one.
  EXPECT_EQ(FBase->TableDeriveeDe(TXiMatieresCS::ClasseStatique()), FBase->TableDIndice(1));
  EXPECT_EQ(FBase->TableDeriveeDe(TXiClientServeur_::ClasseStatique()), FBase->TableDIndice(4));
  EXPECT_EQ(FBase->TableDeriveeDe(TXi::ClasseStatique()), FBase->TableDIndice(4));
  EXPECT_EQ(FBase->TableDeriveeDe(TParametresBase::ClasseStatique()), nullptr);
}

TEST_F(BaseXi, ALaterTableOfTheSameClassTakesTheLookup) {
  auto* seconde = Creer<TXiNotesCS>(nullptr);
  FBase->AjouterTable(seconde);
  EXPECT_EQ(FBase->NombreTables(), 6);
  EXPECT_EQ(FBase->TableDIndice(3)->ClassName(), "TXiNotesCS");
  EXPECT_EQ(FBase->TableDeClasse<TXiNotesCS>(), seconde);
}

TEST_F(BaseXi, EmptyingKeepsTablesBlocksAndQueries) {
  FBase->Matieres()->CreerCS(nv_test_xi::Matiere("MATH"));
  FBase->Matieres()->CreerCS(nv_test_xi::Matiere("FRAN"));
  FBase->Cours()->CreerCS(TypeCoursTest{1, 10, 2});
  auto* compteur = FBase->ObjetsTransactionnels().Singleton<TCompteurTransactionnel>();
  compteur->SetValeur(5);

  FBase->Vider();
  EXPECT_EQ(FBase->Matieres()->NombreArticles(), 0u);
  EXPECT_EQ(FBase->Cours()->NombreArticles(), 0u);
  EXPECT_EQ(compteur->FValeur, 0);
  EXPECT_EQ(FBase->NombreTables(), 5);
  EXPECT_EQ(FBase->NombreParametresBase(), 1);
  EXPECT_EQ(FBase->NombreRequetes(), 2);
}

TEST_F(BaseXi, TransactionLevelRollsBackAndCommitsEveryTableAndSingleton) {
  auto* compteur = FBase->ObjetsTransactionnels().Singleton<TCompteurTransactionnel>();
  FBase->Matieres()->CreerCS(nv_test_xi::Matiere("MATH"));

  struct Cas {
    bool Commit;
    uint32_t MatieresApres;
    int32_t CompteurApres;
  };
  for (const Cas& c : {Cas{false, 1, 0}, Cas{true, 2, 3}}) {
    SCOPED_TRACE(c.Commit ? "commit" : "rollback");
    TypeTransactionBaseXi transaction = TSetupBaseXi::InitTransaction(FBase.get());
    for (int32_t i = 0; i < FBase->NombreTables(); ++i) EXPECT_EQ(FBase->TableDIndice(i)->NbDemandesTransaction(), 1);
    EXPECT_EQ(transaction.FObjetsTransactionnels, &FBase->ObjetsTransactionnels());
    FBase->Matieres()->CreerCS(nv_test_xi::Matiere("FRAN"));
    compteur->SetValeur(3);
    if (c.Commit)
      transaction.Commit();
    else
      transaction.Rollback();
    EXPECT_FALSE(transaction.Ouverte());
    EXPECT_EQ(transaction.FObjetsTransactionnels, nullptr);
    EXPECT_EQ(FBase->Matieres()->NombreArticles(), c.MatieresApres);
    for (int32_t i = 0; i < FBase->NombreTables(); ++i) EXPECT_FALSE(FBase->TableDIndice(i)->EnTransaction());
    EXPECT_EQ(compteur->FValeur, c.CompteurApres);
    EXPECT_FALSE(FBase->Matieres()->EnTransaction());
    EXPECT_FALSE(compteur->EnTransaction());
  }
}

TEST_F(BaseXi, ANestedLevelNeverClosesTheSingletonsEnclosingLevel) {
  auto* compteur = FBase->ObjetsTransactionnels().Singleton<TCompteurTransactionnel>();
  compteur->InitTransaction();  // a level opened around the base's transaction
  compteur->SetValeur(4);
  TypeTransactionBaseXi interne = TSetupBaseXi::InitTransaction(FBase.get());
  compteur->SetValeur(9);
  interne.Commit();
  EXPECT_EQ(compteur->FValeur, 9);
  compteur->Rollback();  // the enclosing level still holds the state before its first change
  EXPECT_EQ(compteur->FValeur, 0);
}

// A table counts the base's levels only once it takes part, the levels of its first change as
// requested ones: an inner level closes on the tables changed inside it, an outer one on those changed
// anywhere inside it, and each table ends with exactly what its own changes and the closings say.
TEST_F(BaseXi, TablesCountTheBasesLevelsOnlyOnceTheyTakePart) {
  TXiMatieresCS* matieres = FBase->Matieres();
  TXiCoursCS* cours = FBase->Cours();
  struct Cas {
    const char* Nom;
    bool CommitInterne;
    bool CommitExterne;
    uint32_t MatieresApres;
  };
  for (const Cas& c : {Cas{"inner and outer committed", true, true, 2}, Cas{"inner rolled back", false, true, 1},
                       Cas{"outer rolled back", true, false, 0}}) {
    SCOPED_TRACE(c.Nom);
    FBase->Vider();
    TypeTransactionBaseXi externe = TSetupBaseXi::InitTransaction(FBase.get());
    EXPECT_EQ(cours->NbDemandesTransaction(), 1);
    matieres->CreerCS(nv_test_xi::Matiere("MATH"));
    TypeTransactionBaseXi interne = TSetupBaseXi::InitTransaction(FBase.get());
    EXPECT_EQ(matieres->NiveauxOuverts(), 1);
    EXPECT_EQ(matieres->NbDemandesTransaction(), 1);
    matieres->CreerCS(nv_test_xi::Matiere("FRAN"));
    EXPECT_EQ(matieres->NiveauxOuverts(), 2);
    // A table opening a level of its own inside the base's counts the base's first.
    cours->InitTransaction();
    EXPECT_EQ(cours->NbDemandesTransaction(), 3);
    cours->Commit();
    if (c.CommitInterne)
      interne.Commit();
    else
      interne.Rollback();
    EXPECT_EQ(matieres->NiveauxOuverts(), 1);
    EXPECT_EQ(cours->NbDemandesTransaction(), 1);
    if (c.CommitExterne)
      externe.Commit();
    else
      externe.Rollback();
    EXPECT_EQ(matieres->NombreArticles(), c.MatieresApres);
    for (int32_t i = 0; i < FBase->NombreTables(); ++i) {
      EXPECT_FALSE(FBase->TableDIndice(i)->EnTransaction());
      EXPECT_EQ(FBase->TableDIndice(i)->NbDemandesTransaction(), 0);
    }
  }
}

TEST_F(BaseXi, AbandoningForgetsTheLevel) {
  TypeTransactionBaseXi transaction = TSetupBaseXi::InitTransaction(FBase.get());
  FBase->Matieres()->CreerCS(nv_test_xi::Matiere("MATH"));
  transaction.Abandonner();
  EXPECT_FALSE(transaction.Ouverte());
  EXPECT_EQ(transaction.FObjetsTransactionnels, nullptr);
  transaction.Commit();  // nothing left to close
  EXPECT_TRUE(FBase->Matieres()->EnTransaction());
  FBase->Matieres()->Rollback();
  EXPECT_EQ(FBase->Matieres()->NombreArticles(), 0u);
}

TEST_F(BaseXi, TransactionalBaseLink) {
  EXPECT_FALSE(FBase->EnSimulation());
  EXPECT_THROW(FBase->CreerTransaction(false), Exception);
  try {
    FBase->CreerTransaction(true);
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Aucune base transactionnelle pour la base de rang 2");
  }

  UniqueObjet<TBaseTransTest> trans(Creer<TBaseTransTest>());
  TSetupBaseXi::SetBaseTrans(FBase.get(), trans.get());
  EXPECT_EQ(FBase->BaseTrans(), trans.get());
  trans->FEnSimulation = true;
  EXPECT_TRUE(FBase->EnSimulation());
  EXPECT_TRUE(FBase->Publisher().NotificationsSuspendues());
  FBase->CreerTransaction(true);
  FBase->CreerTransaction(false);
  EXPECT_EQ(trans->FDemandes, (std::vector<bool>{true, false}));
  TSetupBaseXi::SetBaseTrans(FBase.get(), nullptr);
  EXPECT_FALSE(FBase->EnSimulation());
}

TEST_F(BaseXi, ServicesThroughTheProxyList) {
  EXPECT_FALSE(FBase->GetService<IBaseTrans>());  // no list yet

  TListeProxiesTest proxies;
  UniqueObjet<TBaseTransTest> service(Creer<TBaseTransTest>());
  UniqueObjet<TParametresTest> sansInterface(Creer<TParametresTest>());
  TSetupBaseXi::SetListeProxies(FBase.get(), &proxies);
  EXPECT_EQ(FBase->ListeProxies(), &proxies);

  EXPECT_FALSE(FBase->GetService<IBaseTrans>());  // not registered
  proxies.FServices[IBaseTrans::IID.ToString()] = static_cast<IInterface*>(static_cast<IBaseTrans*>(service.get()));
  IPtr<IBaseTrans> trouve = FBase->GetService<IBaseTrans>();
  EXPECT_EQ(trouve.get(), static_cast<IBaseTrans*>(service.get()));
  trouve = nullptr;

  // A registered object that does not answer the interface leaves the result unset.
  proxies.FServices[IBaseTrans::IID.ToString()] = static_cast<IInterface*>(sansInterface.get());
  IPtr<IInterface> resultat;
  EXPECT_FALSE(FBase->GetServiceParTypeInfo(IBaseTrans::IID, resultat));
  EXPECT_FALSE(resultat);
  TSetupBaseXi::SetListeProxies(FBase.get(), nullptr);
}

TEST_F(BaseXi, TableEventsReachOnlySubscribedTables) {
  struct Abonne {
    std::vector<std::string> recus;
    void Recevoir(TPublisher*, std::span<const std::string> AMots, void*) {
      std::string s;
      for (const std::string& m : AMots) s += "/" + m;
      recus.push_back(s);
    }
  } abonne;
  const auto methode = TypeCallbackNotification::De(&abonne, &Abonne::Recevoir);
  TPublisherBaseXi& publisher = FBase->Publisher();
  TXiMatieresCS* matieres = FBase->Matieres();

  EXPECT_EQ(TPublisherBaseXi::EvenementXiCS(matieres, cNotifApresCreation, 12),
            (TypeCheminEvenement{"XICS", "TXiMatieresCS", "ApresCreation", "12"}));
  EXPECT_EQ(TPublisherBaseXi::EvenementXiCS(nullptr, cNotifGenerique, 0), (TypeCheminEvenement{"XICS"}));

  EXPECT_TRUE(publisher.AbonnerXiCS(matieres, cNotifGenerique, 0, methode));
  EXPECT_FALSE(publisher.AbonnerXiCS(matieres, cNotifGenerique, 0, methode));  // already there
  EXPECT_EQ(publisher.NombreAbonnements(matieres), 1);

  publisher.NotifierXiCS(matieres, cNotifApresModification, nullptr, 3);
  publisher.NotifierXiCS(FBase->Cours(), cNotifApresModification, nullptr, 3);  // nobody for lessons
  EXPECT_EQ(abonne.recus, (std::vector<std::string>{"/ApresModification/3"}));

  UniqueObjet<TBaseTransTest> trans(Creer<TBaseTransTest>());
  TSetupBaseXi::SetBaseTrans(FBase.get(), trans.get());
  trans->FEnSimulation = true;
  publisher.NotifierXiCS(matieres, cNotifApresCreation, nullptr, 4);  // silent in simulation
  EXPECT_EQ(abonne.recus.size(), 1u);
  TSetupBaseXi::SetBaseTrans(FBase.get(), nullptr);

  EXPECT_TRUE(publisher.DesabonnerXiCS(matieres, cNotifGenerique, 0, methode));
  EXPECT_EQ(publisher.NombreAbonnements(matieres), 0);
  EXPECT_FALSE(publisher.DesabonnerXiCS(matieres, cNotifGenerique, 0, methode));
}

// A product base whose table creation fails is freed whole by Creer.
class TBaseXiEnEchec : public TBaseXiTest {
  NV_CLASSE(TBaseXiEnEchec, TBaseXiTest)
 public:
  using TBaseXiTest::TBaseXiTest;

 protected:
  void InstancierTables() override {
    TBaseXiTest::InstancierTables();
    throw Exception("table impossible");
  }
};

TEST(BaseXiConstruction, AFailingStepRaisesAndFreesWhatWasBuilt) {
  Journal journal;
  EXPECT_THROW(Creer<TBaseXiEnEchec>(0, &journal), Exception);
  EXPECT_EQ(journal, (Journal{"parametres", "tables"}));
}

}  // namespace NV_FICHIER
}  // namespace nv
