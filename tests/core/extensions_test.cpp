// The extension registry (registration, duplicates, removal of every GUID of one interface,
// re-entrant releases, finalisation), the application-information lookup and the GUID factory.
#include "core/extensions.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "core/support/application_essai.h"
#include "core/support/versions.h"
#include "core/type_version.h"

namespace nv {
namespace NV_FICHIER {

// Five distinct registry keys. GuidInconnu is registered by none of the tests, so it stands for a
// GUID the registry does not hold.
constexpr TGUID GuidA = Guid("{A0000000-0000-4000-8000-000000000001}");
constexpr TGUID GuidB = Guid("{B0000000-0000-4000-8000-000000000002}");
constexpr TGUID GuidC = Guid("{C0000000-0000-4000-8000-000000000003}");
constexpr TGUID GuidD = Guid("{D0000000-0000-4000-8000-000000000004}");
constexpr TGUID GuidInconnu = Guid("{E0000000-0000-4000-8000-000000000005}");

// A registered service that records its destruction and may run an action while being destroyed.
class TServiceTest : public TObjetInterfacable {
  NV_CLASSE(TServiceTest, TObjetInterfacable)
 public:
  // detruit may be null when a test does not watch the destruction. Otherwise it points to a
  // variable of the test, which must outlive the service because the destructor writes through it.
  explicit TServiceTest(bool* detruit, std::function<void()> aLaDestruction = {})
      : TObjetInterfacable(true), FDetruit(detruit), FALaDestruction(std::move(aLaDestruction)) {}
  ~TServiceTest() override {
    // The action runs before the flag is set and while the members still exist, so code called
    // from it sees the service as not yet recorded as destroyed.
    if (FALaDestruction) FALaDestruction();
    if (FDetruit) *FDetruit = true;
  }

 private:
  bool* FDetruit;
  std::function<void()> FALaDestruction;
};

class DictionnaireExtensions : public ::testing::Test {
 protected:
  // Google Test builds a new fixture for each test, so each one starts with its own empty
  // registry.
  UniqueObjet<TDictionnaireExtensions> FDico{Creer<TDictionnaireExtensions>()};
};

TEST_F(DictionnaireExtensions, RegistersAndFindsByGuid) {
  bool detruit = false;
  // Held by a raw pointer on purpose: the test takes no reference, so releasing the registry is
  // enough to destroy the service. After the reset below, service dangles and must not be used.
  IInterface* service = Creer<TServiceTest>(&detruit);
  EXPECT_FALSE(FDico->GetExtension(GuidA));
  FDico->AjouterExtension(GuidA, service);
  EXPECT_EQ(FDico->GetExtension(GuidA).get(), service);
  EXPECT_FALSE(FDico->GetExtension(GuidB));
  FDico.reset();
  EXPECT_TRUE(detruit);  // the registry held the only reference
}

TEST_F(DictionnaireExtensions, DuplicateGuidRaisesAndKeepsTheFirst) {
  IPtr<IInterface> premier(Creer<TServiceTest>(nullptr));
  IPtr<IInterface> second(Creer<TServiceTest>(nullptr));
  FDico->AjouterExtension(GuidA, premier.get());
  try {
    // The refused service stays owned by the smart pointer second, so the exception leaves nothing
    // for the test to free.
    FDico->AjouterExtension(GuidA, second.get());
    FAIL() << "duplicate accepted";
  } catch (const EListError& e) {
    EXPECT_EQ(e.Message(), "Doublons non autorisés");
  }
  EXPECT_EQ(FDico->GetExtension(GuidA), premier);
}

TEST_F(DictionnaireExtensions, ArrayFormStopsAtTheFirstDuplicate) {
  IPtr<IInterface> ancien(Creer<TServiceTest>(nullptr));
  IPtr<IInterface> service(Creer<TServiceTest>(nullptr));
  FDico->AjouterExtension(GuidA, ancien.get());
  // The GUIDs are taken in order and nothing is rolled back: GuidC is added, GuidA raises, and
  // GuidD is not reached. GuidC therefore stays registered after the exception.
  EXPECT_THROW(FDico->AjouterExtension({GuidC, GuidA, GuidD}, service.get()), EListError);
  EXPECT_EQ(FDico->GetExtension(GuidC), service);
  EXPECT_EQ(FDico->GetExtension(GuidA), ancien);
  EXPECT_FALSE(FDico->GetExtension(GuidD));

  // GuidD is accepted here because the earlier call stopped before it.
  FDico->AjouterExtension({GuidB, GuidD}, service.get());
  EXPECT_EQ(FDico->GetExtension(GuidB), service);
  EXPECT_EQ(FDico->GetExtension(GuidD), service);
}

TEST_F(DictionnaireExtensions, RemovingOneGuidRemovesEveryGuidOfThatInterface) {
  bool xDetruit = false, yDetruit = false;
  IInterface* x = Creer<TServiceTest>(&xDetruit);
  IInterface* y = Creer<TServiceTest>(&yDetruit);
  // One interface under three GUIDs, beside another under a fourth: four entries for two objects.
  FDico->AjouterExtension({GuidA, GuidB, GuidD}, x);
  FDico->AjouterExtension(GuidC, y);

  // Removing a GUID that is not registered raises nothing and leaves the four entries in place.
  FDico->SupprimerExtension(GuidInconnu);
  EXPECT_EQ(FDico->Count(), 4u);

  // The GUID given is the middle one of the three, so the entries registered before and after it
  // must both be found by their interface. With its last reference gone, x is destroyed at once.
  FDico->SupprimerExtension(GuidB);
  EXPECT_TRUE(xDetruit);
  EXPECT_FALSE(FDico->GetExtension(GuidA));
  EXPECT_FALSE(FDico->GetExtension(GuidB));
  EXPECT_FALSE(FDico->GetExtension(GuidD));
  EXPECT_EQ(FDico->GetExtension(GuidC).get(), y);
  EXPECT_FALSE(yDetruit);
  FDico.reset();
  EXPECT_TRUE(yDetruit);
}

TEST_F(DictionnaireExtensions, NilInterfaceIsRemovedAlone) {
  IPtr<IInterface> service(Creer<TServiceTest>(nullptr));
  FDico->AjouterExtension(GuidA, nullptr);
  FDico->AjouterExtension(GuidB, nullptr);
  FDico->AjouterExtension(GuidC, service.get());
  // GuidA and GuidB both hold nil, yet nil does not count as an interface they share: three
  // entries less one leaves two.
  FDico->SupprimerExtension(GuidA);
  EXPECT_EQ(FDico->Count(), 2u);
}

class SingletonDictionnaireExtensions : public ::testing::Test {
 protected:
  // The singleton registry belongs to the whole process, so it is finalised before and after each
  // test; otherwise entries left by one test would raise duplicates in another.
  void SetUp() override { TClasseFinalisable::FinaliserClasses(); }
  void TearDown() override { TClasseFinalisable::FinaliserClasses(); }
  using S = TSingletonDictionnaireExtensions;
};

// A service whose destruction uses the registry again finds it consistent, whichever operation
// released it.
TEST_F(SingletonDictionnaireExtensions, ReleasesMayUseTheRegistryAgain) {
  struct Cas {
    const char* nom;
    std::function<void()> operation;
  };
  const std::vector<Cas> cas = {
      {"SupprimerExtension", [] { S::SupprimerExtension(GuidA); }},
      {"ViderExtensions", [] { S::ViderExtensions(); }},
      {"Finaliser", [] { S::Finaliser(); }},
  };
  for (const Cas& c : cas) {
    bool xDetruit = false, yDetruit = false;
    S::AjouterExtension(GuidC, Creer<TServiceTest>(&yDetruit));
    // X removes C while it is destroyed, and looks A up again.
    S::AjouterExtension({GuidA, GuidB}, Creer<TServiceTest>(&xDetruit, [] {
                          // This runs inside the release of X. The lookup of GuidA must already
                          // fail, which requires the entry to leave the registry before its
                          // reference is released.
                          S::SupprimerExtension(GuidC);
                          EXPECT_FALSE(S::GetExtension(GuidA));
                        }));
    // With SupprimerExtension only GuidA is named, so Y is destroyed by the nested removal of
    // GuidC; the other two operations reach Y themselves as well.
    c.operation();
    EXPECT_TRUE(xDetruit) << c.nom;
    EXPECT_TRUE(yDetruit) << c.nom;
    EXPECT_FALSE(S::GetExtension(GuidC)) << c.nom;
    EXPECT_FALSE(S::GetExtension(GuidB)) << c.nom;
    // Empties the registry so that the next case can register the same three GUIDs without a
    // duplicate error.
    S::ViderExtensions();
  }
}

TEST_F(SingletonDictionnaireExtensions, FinaliserFreesEverythingAndANewRegistryFollows) {
  bool detruit = false;
  S::AjouterExtension(GuidA, Creer<TServiceTest>(&detruit));
  // Using the registry has enrolled its finaliser, which is how the general finalisation below
  // reaches it.
  EXPECT_TRUE(TClasseFinalisable::EstEnregistree(&S::Finaliser));
  TClasseFinalisable::FinaliserClasses();
  EXPECT_TRUE(detruit);
  EXPECT_FALSE(S::GetExtension(GuidA));
  S::AjouterExtension(GuidA, Creer<TServiceTest>(nullptr));  // no duplicate: a new, empty registry
  EXPECT_TRUE(S::GetExtension(GuidA));
}

TEST_F(SingletonDictionnaireExtensions, InformationApplication) {
  EXPECT_FALSE(GetInformationApplication());

  S::AjouterExtension(IInformationApplication::IID,
                      Creer<test::TInformationApplicationEssai>(test::Version("ZYV", 16, 0, 3, 11)));
  IPtr<IInformationApplication> info = GetInformationApplication();
  ASSERT_TRUE(info);
  // GetVersion fills a structure supplied by the caller.
  TypeVersion copie;
  info->GetVersion(copie);
  EXPECT_EQ(copie.NomApplication, "ZYV");
  EXPECT_EQ(copie.NoVersion, 16u);
  EXPECT_EQ(copie.NoRelease, 3u);
  EXPECT_EQ(copie.NoSousRelease, 11u);

  // Something else registered under that GUID: the interface cast fails.
  S::SupprimerExtension(IInformationApplication::IID);
  // Nothing registered gives nil, but a wrong object raises. The previous entry has to be removed
  // first, or this registration would fail as a duplicate.
  S::AjouterExtension(IInformationApplication::IID, Creer<TServiceTest>(nullptr));
  EXPECT_THROW(GetInformationApplication(), EIntfCastError);
}

TEST(NvFactoryGUID, CreatesDistinctVersion4Guids) {
  std::set<std::string> vus;
  for (int i = 0; i < 200; ++i) {
    const std::string texte = TNvFactoryGUID::CreateGUID();
    // 32 hexadecimal digits, 4 hyphens and 2 braces make 38 characters.
    ASSERT_EQ(texte.size(), 38u);
    EXPECT_EQ(texte.front(), '{');
    EXPECT_EQ(texte.back(), '}');
    for (char ch : texte) EXPECT_FALSE(ch >= 'a' && ch <= 'z') << texte;
    const auto g = TGUID::Parse(texte);
    ASSERT_TRUE(g.has_value()) << texte;
    // The top four bits of the third group hold the version: 0x4ABC shifted right by 12 gives 4.
    EXPECT_EQ(g->D3 >> 12, 4) << texte;
    // The top two bits of this byte must be 10, so it lies between 0x80 and 0xBF: 0xA7 & 0xC0
    // gives 0x80.
    EXPECT_EQ(g->D4[0] & 0xC0, 0x80) << texte;
    vus.insert(texte);
  }
  // The set drops repeated texts, so a size of 200 means that no two draws were equal.
  EXPECT_EQ(vus.size(), 200u);
}

}  // namespace NV_FICHIER
}  // namespace nv
