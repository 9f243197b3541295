// Mutual references: two objects reaching each other through links without keeping each other alive,
// the lifetime of links and registry, questions about GUIDs without link, duplicates, and a registry
// freed before its links. Leaks and dangling pointers are left to AddressSanitizer.
#include "core/references_mutuelles.h"

#include <gtest/gtest.h>

namespace nv::test_references_mutuelles {
namespace {

constexpr TGUID GA = Guid("{11111111-0000-0000-0000-000000000001}");
constexpr TGUID GB = Guid("{11111111-0000-0000-0000-000000000002}");
constexpr TGUID GC = Guid("{11111111-0000-0000-0000-000000000003}");

// A self-destroying object that holds the link to the other side, as an extension would.
class TCote : public TObjetInterfacable {
 public:
  explicit TCote(bool* ADetruit) : TObjetInterfacable(true), FDetruit(ADetruit) {}
  ~TCote() override { *FDetruit = true; }
  IPtr<ILienInterfaces> Autre;

 private:
  bool* FDetruit;
};

// Tells when the registry destroys itself.
class TReferencementObserve : public TReferencementMutuelDInterfaces {
 public:
  explicit TReferencementObserve(bool* ADetruit) : FDetruit(ADetruit) {}
  ~TReferencementObserve() override { *FDetruit = true; }

 private:
  bool* FDetruit;
};

IInterface* Base(TObjetInterfacable* o) { return static_cast<IInterface*>(o); }

}  // namespace

TEST(ReferencesMutuelles, DeuxObjetsSeRejoignentSansSeGarderEnVie) {
  bool aDetruit = false, bDetruit = false, registreDetruit = false;
  auto* registre = Creer<TReferencementObserve>(&registreDetruit);
  auto* coteA = Creer<TCote>(&aDetruit);
  auto* coteB = Creer<TCote>(&bDetruit);
  IPtr<IInterface> a(Base(coteA));
  IPtr<IInterface> b(Base(coteB));
  {
    IPtr<ILienInterfaces> la = registre->GetLienInterfaces(GA);
    IPtr<ILienInterfaces> lb = registre->GetLienInterfaces(GB);
    la->SetSource(a.get());
    lb->SetSource(b.get());
    coteA->Autre = lb;
    coteB->Autre = la;
  }
  EXPECT_EQ(registre->NombreLiens(), 2);
  EXPECT_EQ(coteA->CompteurReferences(), 1) << "the link holds no reference on its source";

  EXPECT_EQ(coteA->Autre->GetSource(), b);
  EXPECT_EQ(coteB->Autre->GetSource(), a);
  EXPECT_EQ(coteA->Autre->GetSourceLiee(GA), a) << "any link reaches every source of the registry";

  // B goes first: its link to A goes with it, then A's side drops its link when A dies.
  b.reset();
  EXPECT_TRUE(bDetruit);
  EXPECT_EQ(registre->NombreLiens(), 1);
  EXPECT_FALSE(registreDetruit);
  coteA->Autre.reset();  // the holder drops the link to a dead source
  EXPECT_TRUE(registreDetruit) << "the last link takes the registry with it";
  a.reset();
  EXPECT_TRUE(aDetruit);
}

TEST(ReferencesMutuelles, LiensEtQuestions) {
  bool registreDetruit = false;
  auto* registre = Creer<TReferencementObserve>(&registreDetruit);
  IPtr<ILienInterfaces> la = registre->GetLienInterfaces(GA);
  EXPECT_EQ(registre->GetLienInterfaces(GA), la) << "the same link while it is held";
  EXPECT_EQ(la->GetSource(), nullptr);

  // A question about a GUID without link answers nil and leaves nothing behind.
  EXPECT_EQ(la->GetSourceLiee(GB), nullptr);
  EXPECT_EQ(registre->NombreLiens(), 1);

  // A source set on a link nobody holds goes with that link.
  bool sourceDetruite = false;
  IPtr<IInterface> source(Base(Creer<TCote>(&sourceDetruite)));
  la->SetSourceLiee(GB, source.get());
  EXPECT_EQ(registre->NombreLiens(), 1);
  EXPECT_EQ(la->GetSourceLiee(GB), nullptr);
  // On a held link it stays.
  IPtr<ILienInterfaces> lb = registre->GetLienInterfaces(GB);
  la->SetSourceLiee(GB, source.get());
  EXPECT_EQ(lb->GetSource(), source);
  EXPECT_EQ(la->GetSourceLiee(GB), source);

  // Duplicates are refused; nil removes.
  try {
    registre->EnregistrerLien(GA, lb.get());
    ADD_FAILURE() << "duplicate accepted";
  } catch (const EListError& e) {
    EXPECT_EQ(e.Message(), "Doublons non autorisés");
  }
  registre->EnregistrerLien(GC, lb.get());
  EXPECT_EQ(registre->NombreLiens(), 3);
  registre->EnregistrerLien(GC, nullptr);
  EXPECT_EQ(registre->NombreLiens(), 2);
  registre->EnregistrerLien(GC, nullptr);  // nothing there: nothing happens
  EXPECT_EQ(registre->NombreLiens(), 2);

  la.reset();
  EXPECT_FALSE(registreDetruit);
  lb.reset();
  EXPECT_TRUE(registreDetruit);
}

// A registry freed by its creator while a link lives leaves the link detached, not dangling.
TEST(ReferencesMutuelles, RegistreLibereAvantSesLiens) {
  auto* registre = Creer<TReferencementMutuelDInterfaces>();
  IPtr<ILienInterfaces> la = registre->GetLienInterfaces(GA);
  IPtr<ILienInterfaces> lb = registre->GetLienInterfaces(GB);
  bool detruit = false;
  IPtr<IInterface> source(Base(Creer<TCote>(&detruit)));
  lb->SetSource(source.get());
  registre->Free();
  EXPECT_EQ(la->GetSourceLiee(GB), nullptr);
  la->SetSourceLiee(GB, nullptr);
  EXPECT_EQ(lb->GetSource(), source) << "a link keeps its own source";
  // varies: the registry answers its links through an interface
  EXPECT_EQ(dynamic_cast<TLienInterfaces*>(la.get())->ReferencementMutuel(), nullptr);
}

}  // namespace nv::test_references_mutuelles
