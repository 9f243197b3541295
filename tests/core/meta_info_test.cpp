// The class meta-information registry: class entries and their chain of ancestors, type entries with
// GUIDs and aliases, case-blind names (accented letters included), ambiguous names, process GUIDs of
// class entries, lifetime of entries and of their extensions, and the process-wide singleton with
// its critical section.
#include "core/meta_info.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <thread>
#include <vector>

#include "core/extensions.h"
#include "core/section_critique.h"

namespace nv {
namespace NV_FICHIER {

class TAnimal : public TObject {
  NV_CLASSE(TAnimal, TObject)
};
class TChien : public TAnimal {
  NV_CLASSE(TChien, TAnimal)
};

constexpr TGUID GuidBooleen = Guid("{D5381AE6-CC50-4DE4-A078-91796D74706F}");
constexpr TGUID GuidEntier = Guid("{0D7D3C1E-6F1A-4C55-9A0B-2A7C5E1B9D01}");

struct IExtensionTest : virtual IInterface {
  static constexpr TGUID IID = Guid("{6B0E2C71-52D4-4F0A-9C3B-8E1F7A2D4C65}");
};

// An extension that records its destruction.
class TExtensionTest : public TObjetInterfacable, public virtual IExtensionTest {
  NV_CLASSE(TExtensionTest, TObjetInterfacable)
 public:
  explicit TExtensionTest(bool* detruite) : TObjetInterfacable(true), FDetruite(detruite) {}
  ~TExtensionTest() override { *FDetruite = true; }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IExtensionTest>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  bool* FDetruite;
};

// Same object, whichever interface it is reached through.
template <class A, class B>
bool MemeObjet(const IPtr<A>& a, const IPtr<B>& b) {
  return Identite(a.get()) == Identite(b.get());
}

class ListeMetaInfo : public ::testing::Test {
 protected:
  UniqueObjet<TListeMetaInfo> FListe{Creer<TListeMetaInfo>()};
};

TEST_F(ListeMetaInfo, ClassEntryIsCreatedOnceWithItsAncestors) {
  IPtr<IMetaInfoClasse> chien = FListe->GetMetaInfoClasse(TChien::ClasseStatique());
  ASSERT_TRUE(chien);
  EXPECT_EQ(&chien->GetClasse(), &TChien::ClasseStatique());
  EXPECT_EQ(FListe->GetMetaInfoClasse(TChien::ClasseStatique()), chien);

  std::vector<std::string> chaine;
  for (IPtr<IMetaInfoClasse> c = chien; c; c = c->GetMetaInfoClasseMere()) chaine.push_back(c->GetNom());
  EXPECT_EQ(chaine, (std::vector<std::string>{"TCHIEN", "TANIMAL", "TOBJECT"}));
  EXPECT_EQ(FListe->GetMetaInfoClasse(TAnimal::ClasseStatique()), chien->GetMetaInfoClasseMere());

  IPtr<IMetaInfoGuid> guid = As<IMetaInfoGuid>(chien);
  EXPECT_TRUE(guid->GetGuid().EstNul());
  EXPECT_FALSE(guid->GetGuidAffecte());
  EXPECT_FALSE(FListe->GetMetaInfoClasse(nullptr));
}

TEST_F(ListeMetaInfo, NamesAreComparedUpperCased) {
  static const TClasse classeAccentuee("Tàbÿ", &TObject::ClasseStatique());
  EXPECT_EQ(FListe->GetMetaInfoClasse(classeAccentuee)->GetNom(), "TÀBŸ");
  FListe->GetMetaInfoClasse(TChien::ClasseStatique());
  FListe->GetMetaInfo(GuidBooleen, "élève");

  struct Cas {
    const char* demande;
    const char* trouve;  // name of the entry found, nullptr for none
  };
  const std::vector<Cas> cas = {
      {"tchien", "TCHIEN"}, {"TChien", "TCHIEN"}, {"TCHIEN", "TCHIEN"}, {"tchat", nullptr},
      {"ÉLÈVE", "élève"},   {"ÉlÈvE", "élève"},   {"eleve", nullptr},   {"tàbÿ", "TÀBŸ"},
      {"TÀBŸ", "TÀBŸ"},     {"TÀBÿ", "TÀBŸ"},     {"TABY", nullptr},
  };
  for (const Cas& c : cas) {
    IPtr<IMetaInfo> m = FListe->GetMetaInfoParNom(c.demande);
    if (c.trouve) {
      ASSERT_TRUE(m) << c.demande;
      EXPECT_EQ(m->GetNom(), c.trouve) << c.demande;
    } else {
      EXPECT_FALSE(m) << c.demande;
    }
  }
}

TEST_F(ListeMetaInfo, SignsThatAreNotLettersKeepTheirCase) {
  FListe->GetMetaInfo(GuidBooleen, "a÷ß");  // ÷ is not the lower case of ×, ß has no capital here
  EXPECT_TRUE(FListe->GetMetaInfoParNom("A÷ß"));
  EXPECT_FALSE(FListe->GetMetaInfoParNom("A×ß"));
  EXPECT_EQ(FListe->GetListeParNom("a÷ß").size(), 1u);
}

TEST_F(ListeMetaInfo, TypeEntryIsFoundByGuidNameAndAliases) {
  IPtr<IMetaInfo> booleen = FListe->GetMetaInfo(GuidBooleen, "Boolean", {"Bool", "LongBool"});
  EXPECT_EQ(booleen->GetNom(), "Boolean");
  EXPECT_EQ(FListe->GetGuidMetaInfo(booleen), GuidBooleen);
  for (const char* nom : {"BOOLEAN", "bool", "LONGBOOL"}) EXPECT_EQ(FListe->GetMetaInfoParNom(nom), booleen) << nom;

  // Known GUID: the same entry; the other name does not become an alias.
  EXPECT_EQ(FListe->GetMetaInfo(GuidBooleen, "Autre", {"Encore"}), booleen);
  EXPECT_FALSE(FListe->GetMetaInfoParNom("Autre"));
  EXPECT_FALSE(FListe->GetMetaInfoParNom("Encore"));
}

TEST_F(ListeMetaInfo, AnAliasRepeatingTheNameLeavesItUnambiguous) {
  IPtr<IMetaInfo> entier = FListe->GetMetaInfo(GuidEntier, "Integer", {"INTEGER", "integer", "Int"});
  EXPECT_EQ(FListe->GetMetaInfoParNom("Integer"), entier);
  EXPECT_EQ(FListe->GetListeParNom("INTEGER").size(), 1u);
}

TEST_F(ListeMetaInfo, ASharedNameFindsNothingButClassesAreStillToldApart) {
  // A type named like a class.
  IPtr<IMetaInfo> type = FListe->GetMetaInfo(GuidEntier, "TChien");
  IPtr<IMetaInfoClasse> chien = FListe->GetMetaInfoClasse(TChien::ClasseStatique());
  EXPECT_FALSE(MemeObjet(type, chien));
  EXPECT_FALSE(FListe->GetMetaInfoParNom("TCHIEN"));
  EXPECT_EQ(FListe->GetMetaInfoClasse(TChien::ClasseStatique()), chien);

  // Two classes of one name, as declared by two modules.
  static const TClasse doublon1("TDoublon", &TAnimal::ClasseStatique());
  static const TClasse doublon2("TDoublon", &TObject::ClasseStatique());
  IPtr<IMetaInfoClasse> d1 = FListe->GetMetaInfoClasse(doublon1);
  IPtr<IMetaInfoClasse> d2 = FListe->GetMetaInfoClasse(doublon2);
  EXPECT_NE(d1, d2);
  EXPECT_EQ(&d1->GetClasse(), &doublon1);
  EXPECT_EQ(&d2->GetClasse(), &doublon2);
  EXPECT_EQ(FListe->GetMetaInfoClasse(doublon1), d1);
  EXPECT_EQ(FListe->GetMetaInfoClasse(doublon2), d2);
  EXPECT_EQ(FListe->GetListeParNom("tdoublon").size(), 2u);
  EXPECT_FALSE(FListe->GetMetaInfoParNom("TDoublon"));
}

TEST_F(ListeMetaInfo, ClassEntryGetsAProcessGuidOnFirstRequest) {
  IPtr<IMetaInfoClasse> chien = FListe->GetMetaInfoClasse(TChien::ClasseStatique());
  const TGUID g = FListe->GetGuidMetaInfo(chien);
  EXPECT_FALSE(g.EstNul());
  EXPECT_EQ(FListe->GetGuidMetaInfo(chien), g);
  EXPECT_NE(FListe->GetGuidMetaInfo(FListe->GetMetaInfoClasse(TAnimal::ClasseStatique())), g);
  EXPECT_TRUE(As<IMetaInfoGuid>(chien)->GetGuidAffecte());
  // Entered in the GUID map: asking for that GUID answers the class entry.
  EXPECT_TRUE(MemeObjet(FListe->GetMetaInfo(g, "ignoré"), chien));
  EXPECT_FALSE(FListe->GetMetaInfoParNom("ignoré"));
  EXPECT_TRUE(FListe->GetGuidMetaInfo(nullptr).EstNul());
}

TEST_F(ListeMetaInfo, EntriesAndTheirExtensionsLiveAsLongAsTheyAreReferenced) {
  bool extensionGardeeDetruite = false;
  bool extensionLibreDetruite = false;
  IPtr<IMetaInfo> gardee = FListe->GetMetaInfo(GuidBooleen, "Boolean");
  {
    IPtr<IMetaInfoClasse> libre = FListe->GetMetaInfoClasse(TChien::ClasseStatique());
    EXPECT_TRUE(libre->AjouterExtension(IExtensionTest::IID, Creer<TExtensionTest>(&extensionLibreDetruite)));
    EXPECT_TRUE(Supports<IExtensionTest>(libre));
  }
  EXPECT_TRUE(gardee->AjouterExtension(IExtensionTest::IID, Creer<TExtensionTest>(&extensionGardeeDetruite)));
  EXPECT_FALSE(extensionLibreDetruite);  // the registry keeps the entry alive

  FListe.reset();
  EXPECT_TRUE(extensionLibreDetruite);
  EXPECT_FALSE(extensionGardeeDetruite);  // still referenced by the test
  EXPECT_EQ(gardee->GetNom(), "Boolean");
  gardee = nullptr;
  EXPECT_TRUE(extensionGardeeDetruite);
}

class SingletonMetaInfo : public ::testing::Test {
 protected:
  void SetUp() override { TClasseFinalisable::FinaliserClasses(); }
  void TearDown() override { TClasseFinalisable::FinaliserClasses(); }
};

TEST_F(SingletonMetaInfo, AMetaInfoKnowsTheEntryOfItsOwnClass) {
  IPtr<IMetaInfo> booleen = TSingletonMetaInfo::GetMetaInfo(GuidBooleen, "BOOLEAN");
  IPtr<IMetaInfoClasse> classe = As<IAvecMetaInfoClasse>(booleen)->GetMetaInfoClasse();
  EXPECT_EQ(classe->GetNom(), "TMETAINFO");
  EXPECT_EQ(classe->GetMetaInfoClasseMere()->GetNom(), "TOBJETINTERFACABLEEXTENSIBLE");
  EXPECT_EQ(TSingletonMetaInfo::GetMetaInfoClasse(TMetaInfo::ClasseStatique()), classe);
  // A class entry answers its own class, TMetaInfoClasse.
  EXPECT_EQ(As<IAvecMetaInfoClasse>(classe)->GetMetaInfoClasse()->GetNom(), "TMETAINFOCLASSE");
}

TEST_F(SingletonMetaInfo, FinaliserFreesTheRegistryAndItsExtensions) {
  bool detruite = false;
  TSingletonMetaInfo::GetMetaInfoClasse(TChien::ClasseStatique())
      ->AjouterExtension(IExtensionTest::IID, Creer<TExtensionTest>(&detruite));
  EXPECT_TRUE(TClasseFinalisable::EstEnregistree(&TSingletonMetaInfo::Finaliser));

  TSingletonMetaInfo::Finaliser();
  EXPECT_TRUE(detruite);
  // A new, empty registry afterwards.
  EXPECT_FALSE(TSingletonMetaInfo::GetMetaInfoParNom("TCHIEN"));
  EXPECT_FALSE(Supports<IExtensionTest>(TSingletonMetaInfo::GetMetaInfoClasse(TChien::ClasseStatique())));

  // Deletion of the section was requested: the next leave with nobody inside deletes it.
  const uint32_t etat = TSingletonMetaInfo::EtatSectionCritique();
  EXPECT_TRUE(etat & TSectionCritiqueGlobale::EtatSuppressionDemandee);
  EXPECT_EQ(etat & TSectionCritiqueGlobale::MasqueUtilisateurs, 0u);
  { TVerrouMetaInfo verrou; }
  EXPECT_EQ(TSingletonMetaInfo::EtatSectionCritique(), TSectionCritiqueGlobale::EtatSuppressionDemandee);
}

// Threads that bracket their registry work with the section see a consistent registry.
TEST_F(SingletonMetaInfo, ConcurrentDeclarationsUnderTheSection) {
  constexpr int kThreads = 6;
  constexpr int kTypes = 100;
  std::vector<std::vector<TGUID>> guids(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([t, &guids] {
      for (int i = 0; i < kTypes; ++i) {
        const TGUID g = TNvFactoryGUID::CreateTGUID();
        TVerrouMetaInfo verrou;
        TSingletonMetaInfo::GetMetaInfo(g, "Type" + std::to_string(t) + "_" + std::to_string(i));
        TSingletonMetaInfo::GetMetaInfoClasse(TChien::ClasseStatique());
        guids[static_cast<size_t>(t)].push_back(g);
      }
    });
  }
  for (auto& th : threads) th.join();

  std::set<const IMetaInfo*> vues;
  for (int t = 0; t < kThreads; ++t) {
    for (int i = 0; i < kTypes; ++i) {
      IPtr<IMetaInfo> m = TSingletonMetaInfo::GetMetaInfoParNom("TYPE" + std::to_string(t) + "_" + std::to_string(i));
      ASSERT_TRUE(m);
      EXPECT_EQ(TSingletonMetaInfo::GetGuidMetaInfo(m), guids[static_cast<size_t>(t)][static_cast<size_t>(i)]);
      vues.insert(m.get());
    }
  }
  EXPECT_EQ(vues.size(), size_t{kThreads} * kTypes);
  EXPECT_EQ(TSingletonMetaInfo::GetMetaInfoParNom("TChien")->GetNom(), "TCHIEN");
}

}  // namespace NV_FICHIER
}  // namespace nv
