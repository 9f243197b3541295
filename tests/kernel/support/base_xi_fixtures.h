// Fixtures of the base-of-tables tests: client-server tables over the records of xi_fixtures.h, a
// small product base that writes down the order of its construction steps, test doubles of the
// network base, the base instantiator, the transactional base and the proxy list, and an updater of
// global table variables.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "kernel/base_xi.h"
#include "kernel/globales_xi.h"
#include "kernel/instanciateur_base.h"
#include "kernel/net_base.h"
#include "kernel/objets_transactionnels.h"
#include "xi_fixtures.h"

namespace nv_test_base {

using Journal = std::vector<std::string>;

NV_ENUM(TypeGenreTest, uint8_t, gMatiere, gCours)

// An observation on a subject or a lesson, chosen by its genre.
struct TypeObservationTest {
  uint32_t Ident;
  TypeGenreTest Genre;
  uint32_t Ressource;
};

}  // namespace nv_test_base

NV_RECORD(nv_test_base::TypeObservationTest, Ident, Genre, Ressource)

namespace nv_test_base {

using nv_test_xi::TypeCoursTest;
using nv_test_xi::TypeMatiereTest;
using nv_test_xi::TypeNoteTest;

// Writes "references:<class>" when the table declares its references.
template <class T>
class TXiJournalisee : public nv::TXiClientServeur<T> {
 public:
  explicit TXiJournalisee(Journal* AJournal) : FJournal(AJournal) {}
  void InitialiserReferencement() override {
    if (FJournal) FJournal->push_back("references:" + this->ClassName());
    DeclarerReferences();
  }
  virtual void DeclarerReferences() {}

  Journal* FJournal;
};

class TXiMatieresCS : public TXiJournalisee<TypeMatiereTest> {
  NV_CLASSE(TXiMatieresCS, TXiJournalisee<TypeMatiereTest>)
 public:
  using TXiJournalisee::TXiJournalisee;
};

// A second subject table derived from the first (lookups by ancestor).
class TXiMatieresOptionCS : public TXiMatieresCS {
  NV_CLASSE(TXiMatieresOptionCS, TXiMatieresCS)
 public:
  using TXiMatieresCS::TXiMatieresCS;
};

class TXiCoursCS : public TXiJournalisee<TypeCoursTest> {
  NV_CLASSE(TXiCoursCS, TXiJournalisee<TypeCoursTest>)
 public:
  TXiCoursCS(Journal* AJournal, TXiMatieresCS* AMatieres) : TXiJournalisee(AJournal), FMatieres(AMatieres) {}
  int32_t ModeGestionIdent() const override { return 0; }
  void DeclarerReferences() override { DeclarerReference("NumeroMatiere", FMatieres, true); }
  TXiMatieresCS* FMatieres;
};

class TXiNotesCS : public TXiJournalisee<TypeNoteTest> {
  NV_CLASSE(TXiNotesCS, TXiJournalisee<TypeNoteTest>)
 public:
  using TXiJournalisee::TXiJournalisee;
  int32_t ModeGestionIdent() const override { return 0; }
};

// Its reference by genre can only be declared once the base gave the genre association.
class TXiObservationsCS : public TXiJournalisee<TypeObservationTest> {
  NV_CLASSE(TXiObservationsCS, TXiJournalisee<TypeObservationTest>)
 public:
  using TXiJournalisee::TXiJournalisee;
  void DeclarerReferences() override {
    DeclarerReferenceDuGenre(nv::InfoType<TypeGenreTest>(), false, true, "Genre", "Ressource");
  }
};

class TParametresTest : public nv::TParametresBase {
  NV_CLASSE(TParametresTest, nv::TParametresBase)
 public:
  explicit TParametresTest(int32_t AValeur = 0) : FValeur(AValeur) {}
  void Initialiser() override { FValeur = 0; }
  int32_t FValeur;
};

class TRequetesTest : public nv::TRequetesXi {
  NV_CLASSE(TRequetesTest, nv::TRequetesXi)
};
class TRequetesVisuTest : public nv::TRequetesVisu {
  NV_CLASSE(TRequetesVisuTest, nv::TRequetesVisu)
};

// A transactional singleton holding one value.
class TCompteurTransactionnel : public nv::TObjetTransactionnel {
  NV_CLASSE(TCompteurTransactionnel, nv::TObjetTransactionnel)
 public:
  void Initialiser() override {
    SauvegarderAvantModification();
    FValeur = 0;
  }
  void SetValeur(int32_t AValeur) {
    SauvegarderAvantModification();
    FValeur = AValeur;
  }
  int32_t FValeur = 0;

 protected:
  nv::TObjetTransactionnel* CreerBackup() const override {
    auto* b = nv::Creer<TCompteurTransactionnel>();
    b->FValeur = FValeur;
    return b;
  }
  void RestaurerDepuisBackup(const nv::TObjetTransactionnel& ABackup) override {
    FValeur = static_cast<const TCompteurTransactionnel&>(ABackup).FValeur;
  }
};

// The product base of the tests: one parameter block, subjects, optional subjects, lessons, notes
// and observations, both genres, one query object and one display-query object. Each step writes
// its name into the journal.
class TBaseXiTest : public nv::TBaseXi {
  NV_CLASSE(TBaseXiTest, nv::TBaseXi)
 public:
  TBaseXiTest(uint32_t ARang, Journal* AJournal) : TBaseXi(ARang), FJournal(AJournal) {}

  TXiMatieresCS* Matieres() const { return TableDeClasse<TXiMatieresCS>(); }
  TXiCoursCS* Cours() const { return TableDeClasse<TXiCoursCS>(); }

 protected:
  void Noter(const std::string& AEtape) {
    if (FJournal) FJournal->push_back(AEtape);
  }
  void InstancierParametresBase() override {
    Noter("parametres");
    AjouterParametresBase(nv::Creer<TParametresTest>(7));
  }
  void InstancierTables() override {
    Noter("tables");
    auto* matieres = nv::Creer<TXiMatieresCS>(FJournal);
    AjouterTable(matieres);
    AjouterTable(nv::Creer<TXiMatieresOptionCS>(FJournal));
    AjouterTable(nv::Creer<TXiCoursCS>(FJournal, matieres));
    AjouterTable(nv::Creer<TXiNotesCS>(FJournal));
    AjouterTable(nv::Creer<TXiObservationsCS>(FJournal));
  }
  void InstancierInfoParGenre() override {
    Noter("genres");
    InfoParGenre().Declarer(TypeGenreTest::gMatiere, TableDeClasse<TXiMatieresCS>());
    InfoParGenre().Declarer(TypeGenreTest::gCours, TableDeClasse<TXiCoursCS>());
  }
  void InstancierRequetes() override {
    Noter("requetes");
    AjouterRequete(nv::Creer<TRequetesTest>());
  }
  void InstancierRequetesVisu() override {
    Noter("requetesVisu");
    AjouterRequete(nv::Creer<TRequetesVisuTest>());
  }

  Journal* FJournal;
};

// A network base that writes down what it is told and when it goes. Its name, loaded state and
// modified state are set by the tests.
class TNetBaseTest : public nv::TNetBase {
  NV_CLASSE(TNetBaseTest, nv::TNetBase)
 public:
  TNetBaseTest(uint32_t ARang, Journal* AJournal)
      : nv::TNetBase(ARang, nullptr, {}, nullptr, nullptr, nullptr), FRang(ARang), FJournal(AJournal) {}
  ~TNetBaseTest() override { Noter("liberee"); }

  void AffecterBaseXi(nv::TBaseXi* ABaseXi) override {
    nv::TNetBase::AffecterBaseXi(ABaseXi);
    Noter(ABaseXi ? "baseXi" : "baseXi:nil");
  }
  bool GetEstChargee() override { return FChargee; }
  bool GetEstModifiee() override { return FModifiee; }
  void SetNomBaseTest(const std::string& ANom) { FNomBase = ANom; }

  uint32_t FRang;
  bool FChargee = false;
  bool FModifiee = false;

 private:
  void Noter(const std::string& AQuoi) {
    if (FJournal) FJournal->push_back("net" + std::to_string(FRang) + ":" + AQuoi);
  }
  Journal* FJournal;
};

// Makes a TBaseXiTest and a TNetBaseTest for each rank asked for.
class TInstanciateurTest : public nv::TObjetInterfacable, public virtual nv::IInstanciateurBase {
  NV_CLASSE(TInstanciateurTest, nv::TObjetInterfacable)
 public:
  explicit TInstanciateurTest(Journal* AJournal) : TObjetInterfacable(true), FJournal(AJournal) {}

  void InstancierBaseEtNetBase(uint32_t ARang, nv::TBaseXi*& ABaseXi, nv::TNetBase*& ANetBase) override {
    ++FNbInstanciations;
    ABaseXi = nv::Creer<TBaseXiTest>(ARang, nullptr);
    ANetBase = FSansNetBase ? nullptr : nv::Creer<TNetBaseTest>(ARang, FJournal);
  }
  nv::TNetBase* GetNetBasePubliee() override {
    if (!FPubliee) throw nv::Exception("Aucune base n'est publiée");
    return FPubliee;
  }

  Journal* FJournal;
  int32_t FNbInstanciations = 0;
  bool FSansNetBase = false;
  nv::TNetBase* FPubliee = nullptr;

 protected:
  bool ObtenirInterface(const nv::TGUID& iid, nv::IInterface** obj) override {
    return nv::TrouverInterface<nv::IInstanciateurBase>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

// A transactional base that only says whether it simulates and counts the transactions asked for.
class TBaseTransTest : public nv::TObjetInterfacable, public virtual nv::IBaseTrans {
  NV_CLASSE(TBaseTransTest, nv::TObjetInterfacable)
 public:
  TBaseTransTest() : TObjetInterfacable(false) {}
  nv::IPtr<nv::ITransactionBase> CreerTransaction(bool APourSimulation) override {
    FDemandes.push_back(APourSimulation);
    return nullptr;
  }
  bool EnSimulation() override { return FEnSimulation; }

  bool FEnSimulation = false;
  std::vector<bool> FDemandes;

 protected:
  bool ObtenirInterface(const nv::TGUID& iid, nv::IInterface** obj) override {
    return nv::TrouverInterface<nv::IBaseTrans>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

// A proxy list over a map from service identifier to the object that serves it.
class TListeProxiesTest : public nv::TListeProxiesServicesInvocables {
  NV_CLASSE(TListeProxiesTest, nv::TListeProxiesServicesInvocables)
 public:
  bool ProxyRecense(const nv::TGUID& AService) override { return FServices.contains(AService.ToString()); }
  void ServiceDuProxy(const nv::TGUID& AService, nv::IPtr<nv::IInterface>& AServiceImpl) override {
    auto it = FServices.find(AService.ToString());
    if (it == FServices.end()) throw nv::Exception("Service non recensé");
    AServiceImpl = it->second;
  }
  std::map<std::string, nv::IInterface*> FServices;
};

// Global variables of the tests: subjects (objects and windows) and bases by rank, the base of rank 0.
struct TGlobalesTest {
  TXiMatieresCS* Matieres[3] = {};
  TypeMatiereTest* FenetresMatieres[3] = {};
  TXiCoursCS* Cours[3] = {};
  TBaseXiTest* Bases[3] = {};
  nv::TBaseXi* Base0 = nullptr;
};

class TMajGlobalesTest : public nv::TMajGlobalesTablesXi {
  NV_CLASSE(TMajGlobalesTest, nv::TMajGlobalesTablesXi)
 public:
  explicit TMajGlobalesTest(TGlobalesTest& AGlobales) : FGlobales(AGlobales) {}

 protected:
  void AjouterGlobalesAGerer() override {
    AjouterObjetXi(FGlobales.Matieres);
    AjouterPointeurXi(TXiMatieresCS::ClasseStatique(), FGlobales.FenetresMatieres);
    AjouterObjetXi(FGlobales.Cours);
    AjouterBaseXi(FGlobales.Bases);
    AjouterBaseXi(0, FGlobales.Base0);
  }
  TGlobalesTest& FGlobales;
};

}  // namespace nv_test_base
