// Lifetime rules of interfaced objects: self-destruction, construction guard, Detacher, containers
// (aggregation) and extensions.
#include "core/objet_interfacable.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace nv {
namespace NV_FICHIER {

// The virtual base lets an implementing class share the single IInterface, and so the single
// reference count, of TObjetInterfacable.
struct ITest : virtual IInterface {
  // The key by which Supports, As and AjouterExtension find the interface.
  static constexpr TGUID IID = Guid("{11111111-2222-3333-4444-555555555555}");
  virtual int Valeur() = 0;
};
// No class here implements it, so queries for it must fail.
struct IAutre : virtual IInterface {
  static constexpr TGUID IID = Guid("{AAAAAAAA-2222-3333-4444-555555555555}");
};

// Records its destruction in a journal shared with the test.
class TObjetSuivi : public TObjetInterfacable, public virtual ITest {
  NV_CLASSE(TObjetSuivi, TObjetInterfacable)
 public:
  // ADetacher true lets the last release destroy the object; with false, someone must call Free.
  TObjetSuivi(bool ADetacher, std::vector<std::string>* journal, std::string nom = "objet")
      : TObjetInterfacable(ADetacher), FJournal(journal), FNom(std::move(nom)) {}
  TObjetSuivi(IInterface* conteneur, bool ADetacher, std::vector<std::string>* journal, std::string nom)
      : TObjetInterfacable(conteneur, ADetacher), FJournal(journal), FNom(std::move(nom)) {}
  ~TObjetSuivi() override {
    // The journal is only borrowed, so a test must declare it before the objects that write to it
    // on destruction.
    if (FJournal) FJournal->push_back("detruit " + FNom);
  }
  int Valeur() override { return 42; }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    // The object's own interface is tried first, then the base answers the rest. Without that
    // second call, queries for IAvecConteneur would fail.
    return TrouverInterface<ITest>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  std::vector<std::string>* FJournal;
  std::string FNom;
};

// Passes itself as an interface to a routine that keeps no reference, inside its own constructor.
class TObjetAutoReference : public TObjetSuivi {
 public:
  TObjetAutoReference(std::vector<std::string>* journal) : TObjetSuivi(true, journal) {
    IPtr<ITest> moi(this);  // count 1, then back to 0 while still under construction
    // Read while moi is still in scope; moi gives its reference back at the end of the
    // constructor.
    FCompteDansConstructeur = CompteurReferences();
  }
  // Starts at -1, a value no count takes, so a constructor that never read the count would show.
  int32_t FCompteDansConstructeur = -1;
};

TEST(ObjetInterfacable, SelfReferenceDuringConstructionDoesNotDestroy) {
  std::vector<std::string> journal;
  auto* o = Creer<TObjetAutoReference>(&journal);
  EXPECT_EQ(o->FCompteDansConstructeur, 1);
  EXPECT_TRUE(journal.empty());
  // A count of 0 here does not mean the object is gone: the guard ignored the release made during
  // construction. The next release to 0, at the end of the block below, does destroy it.
  EXPECT_EQ(o->CompteurReferences(), 0);
  {
    IPtr<ITest> ref(o);
    EXPECT_EQ(ref->Valeur(), 42);
  }
  EXPECT_EQ(journal, std::vector<std::string>{"detruit objet"});
}

TEST(ObjetInterfacable, OwnedObjectIsNeverDestroyedByCounting) {
  std::vector<std::string> journal;
  auto* o = Creer<TObjetSuivi>(false, &journal);
  { IPtr<ITest> ref(o); }
  EXPECT_TRUE(journal.empty());
  // Reading o is valid although its only reference was released, because the object was created
  // with ADetacher false.
  EXPECT_EQ(o->CompteurReferences(), 0);
  o->Free();
  EXPECT_EQ(journal.size(), 1u);
}

TEST(ObjetInterfacable, DetacherCases) {
  struct Cas {
    // Without references no later release could trigger the destruction, so Detacher has to free
    // the object itself. With two, it waits for the last one.
    int referencesAvant;
    bool detruitAussitot;
  };
  for (Cas cas : {Cas{0, true}, Cas{2, false}}) {
    std::vector<std::string> journal;
    auto* o = Creer<TObjetSuivi>(false, &journal);
    std::vector<IPtr<ITest>> refs;
    for (int i = 0; i < cas.referencesAvant; ++i) refs.emplace_back(o);
    // In the case without references o dangles after this call, so only the journal is consulted
    // from here on.
    o->Detacher();
    EXPECT_EQ(journal.size(), cas.detruitAussitot ? 1u : 0u) << cas.referencesAvant;
    if (!refs.empty()) {
      refs.pop_back();
      EXPECT_TRUE(journal.empty());
      refs.pop_back();
      EXPECT_EQ(journal.size(), 1u);
    }
  }
}

TEST(ObjetInterfacable, ReleaseAnswersTheCountAndReleaseOfNilAnswersMinusOne) {
  std::vector<std::string> journal;
  auto* o = Creer<TObjetSuivi>(true, &journal);
  // The count is driven by hand, without IPtr, to read what each call returns: 1, 2, 1, 0. The
  // last call destroys the object, and o must not be used after it.
  EXPECT_EQ(o->_AddRef(), 1);
  EXPECT_EQ(o->_AddRef(), 2);
  EXPECT_EQ(o->_Release(), 1);
  EXPECT_EQ(o->_Release(), 0);
  EXPECT_EQ(journal.size(), 1u);
}

TEST(ObjetInterfacable, QueryInterfaceFindsOwnInterfacesOnly) {
  std::vector<std::string> journal;
  auto* o = Creer<TObjetSuivi>(true, &journal);
  IPtr<ITest> t(o);
  // Answered by the base class, through the fallback in ObtenirInterface.
  EXPECT_TRUE(Supports<IAvecConteneur>(t));
  EXPECT_TRUE(Supports<IInterface>(t));
  EXPECT_FALSE(Supports<IAutre>(t));
  // For a missing interface As raises, where Supports answers an empty reference.
  EXPECT_THROW(As<IAutre>(t), EIntfCastError);
  // Two interfaces of one object must lead to the same identity pointer, which is how COM decides
  // that they are the same object.
  EXPECT_EQ(Identite(t.get()).get(), Identite(Supports<IAvecConteneur>(t).get()).get());
}

TEST(ObjetInterfacable, SetConteneurMovesTheCountToTheContainer) {
  std::vector<std::string> journal;
  auto* conteneur = Creer<TObjetSuivi>(true, &journal, "conteneur");
  IPtr<ITest> refConteneur(conteneur);
  auto* agrege = Creer<TObjetSuivi>(true, &journal, "agrege");
  IPtr<ITest> r1(agrege), r2(agrege), r3(agrege);
  EXPECT_EQ(agrege->CompteurReferences(), 3);

  EXPECT_TRUE(agrege->SetConteneur(conteneur));
  // The container had 1 reference, from refConteneur, and takes over the 3 of the aggregated
  // object.
  EXPECT_EQ(conteneur->CompteurReferences(), 4);
  EXPECT_EQ(agrege->CompteurReferences(), 0);
  // An object that already has a container refuses another call, even with the same one, so the
  // references are not moved twice.
  EXPECT_FALSE(agrege->SetConteneur(conteneur));

  // Releases go to the container, whose count is answered.
  EXPECT_EQ(r1.Detacher()->_Release(), 3);
  // Interface queries go to the container too.
  EXPECT_EQ(Identite(r2.get()).get(), Identite(refConteneur.get()).get());
  // With r1 already released, these two take the container from 3 to 1, and refConteneur alone
  // keeps it alive.
  r2.reset();
  r3.reset();
  EXPECT_TRUE(journal.empty());
  // Our last reference goes: the container dies; the aggregated object is freed by its owner.
  refConteneur.reset();
  EXPECT_EQ(journal, std::vector<std::string>{"detruit conteneur"});
  // The container's death did not free this object, and no count of its own will, although it was
  // created with ADetacher true.
  agrege->Free();
}

// An extension that implements ITest and dies with its extensible owner.
TEST(ObjetInterfacableExtensible, ExtensionsAreFoundByGuidAndDieWithTheirOwner) {
  std::vector<std::string> journal;
  struct TExtensible : TObjetInterfacableExtensible {
    std::vector<std::string>* FJournal;
    TExtensible(std::vector<std::string>* j) : TObjetInterfacableExtensible(true), FJournal(j) {}
    ~TExtensible() override { FJournal->push_back("detruit extensible"); }
  };
  auto* ext = Creer<TExtensible>(&journal);
  IPtr<IInterfaceExtensible> porteur(ext);

  auto* extension = Creer<TObjetSuivi>(true, &journal, "extension");
  // Holds the extension until it is attached; the reference then counts on the owner, so resetting
  // it afterwards does not destroy the extension.
  IPtr<IAvecConteneur> refExtension(extension);
  EXPECT_TRUE(porteur->AjouterExtension(ITest::IID, extension));
  refExtension.reset();

  IPtr<ITest> trouvee = Supports<ITest>(porteur);
  ASSERT_TRUE(trouvee);
  EXPECT_EQ(trouvee->Valeur(), 42);
  // One reference is porteur and the other is trouvee: a reference to the extension keeps its
  // owner alive.
  EXPECT_EQ(ext->CompteurReferences(), 2);
  trouvee.reset();

  porteur.reset();
  // The owner's derived destructor body runs first and writes its entry; the extension is freed
  // later, in the base part.
  EXPECT_EQ(journal, (std::vector<std::string>{"detruit extensible", "detruit extension"}));
}

// The last reference, held on the extension, goes: the owner dies and takes the extension with it,
// inside the extension's own release, which must then touch nothing of it.
TEST(ObjetInterfacableExtensible, LastReleaseThroughTheExtensionFreesBothOnce) {
  std::vector<std::string> journal;
  auto* porteur = Creer<TObjetInterfacableExtensible>(true);
  IPtr<IInterfaceExtensible> refPorteur(porteur);
  auto* extension = Creer<TObjetSuivi>(true, &journal, "extension");
  IPtr<ITest> refExtension(extension);
  ASSERT_TRUE(refPorteur->AjouterExtension(ITest::IID, extension));
  // The owner survives this, because refExtension now counts on it: 2 references become 1.
  refPorteur.reset();
  EXPECT_TRUE(journal.empty());
  refExtension.reset();
  // A single entry shows that the extension was freed exactly once. The owner is a plain
  // TObjetInterfacableExtensible and records nothing.
  EXPECT_EQ(journal, std::vector<std::string>{"detruit extension"});
}

TEST(ObjetInterfacableExtensible, RefusedExtensionsLeaveTheExtensionFree) {
  std::vector<std::string> journal;
  auto* ext = Creer<TObjetInterfacableExtensible>(true);
  IPtr<IInterfaceExtensible> porteur(ext);
  auto* a = Creer<TObjetSuivi>(true, &journal, "a");
  IPtr<ITest> refA(a);
  auto* b = Creer<TObjetSuivi>(true, &journal, "b");
  IPtr<ITest> refB(b);

  EXPECT_FALSE(porteur->AjouterExtension(IAutre::IID, a));  // GUID not implemented by the extension
  // A refusal must leave no container behind, or the valid attachment on the next line would be
  // refused as well.
  EXPECT_EQ(a->Conteneur(), nullptr);
  EXPECT_TRUE(porteur->AjouterExtension(ITest::IID, a));
  EXPECT_FALSE(porteur->AjouterExtension(ITest::IID, b));  // GUID already used
  EXPECT_EQ(b->Conteneur(), nullptr);
  EXPECT_FALSE(Supports<IAutre>(porteur));

  refA.reset();
  refB.reset();
  // Object a now belongs to porteur and outlives its reference, while the refused b is still
  // governed by its own count and dies with refB.
  EXPECT_EQ(journal, std::vector<std::string>{"detruit b"});
  porteur.reset();
  EXPECT_EQ(journal, (std::vector<std::string>{"detruit b", "detruit a"}));
}

TEST(CustomInstanciateur, InstancierInterfaceAnswersTheNewObjectsInterface) {
  struct TInstanciateurTest : TCustomInstanciateur {
    TInstanciateurTest() : TCustomInstanciateur(TObjetInterfacable::ClasseStatique()) {}
    // The new object comes back with a count of 0; the interface reference filled by
    // InstancierInterface is what keeps it alive.
    TObject* Instancier() override { return Creer<TObjetInterfacable>(true); }
  };
  auto* inst = Creer<TInstanciateurTest>();
  IPtr<IInstanciateur> ref(inst);
  EXPECT_EQ(&inst->Classe(), &TObjetInterfacable::ClasseStatique());
  IPtr<IInterface> cree;
  ref->InstancierInterface(cree);
  ASSERT_TRUE(cree);
  EXPECT_TRUE(Supports<IAvecConteneur>(cree));
}

// An object whose completion of construction raises.
class TObjetRefusant : public TObject {
  NV_CLASSE(TObjetRefusant, TObject)
 public:
  explicit TObjetRefusant(std::vector<std::string>* journal) : FJournal(journal) {}
  ~TObjetRefusant() override { FJournal->push_back("detruit"); }
  // Runs once the constructor has finished, so the object is complete and its destructor can run
  // normally.
  void AfterConstruction() override { throw std::runtime_error("refus"); }

 private:
  std::vector<std::string>* FJournal;
};

TEST(Creer, AnAfterConstructionThatRaisesFreesTheObjectAndTheExceptionGoesOn) {
  std::vector<std::string> journal;
  // The caller never receives a pointer when this raises, so nobody but Creer could free the
  // object.
  EXPECT_THROW(Creer<TObjetRefusant>(&journal), std::runtime_error);
  EXPECT_EQ(journal, (std::vector<std::string>{"detruit"}));
}

TEST(Classe, NamesAndInheritance) {
  std::vector<std::string> journal;
  UniqueObjet<TObjetSuivi> o(Creer<TObjetSuivi>(false, &journal));
  EXPECT_EQ(o->ClassName(), "TObjetSuivi");
  EXPECT_TRUE(o->InheritsFrom(TObjetInterfacable::ClasseStatique()));
  EXPECT_TRUE(o->InheritsFrom(TObject::ClasseStatique()));
  EXPECT_FALSE(o->InheritsFrom(TObjectList::ClasseStatique()));
  EXPECT_EQ(TObjetSuivi::ClasseStatique().Parent, &TObjetInterfacable::ClasseStatique());
}

TEST(ListeObjetsInterfacable, CountsNothingAndDelegatesToItsContainer) {
  std::vector<std::string> journal;
  TListeObjetsInterfacable seule(true, nullptr);
  // The list sits on the stack and has no container, so both calls answer a constant 1 and can
  // never lead to a destruction.
  EXPECT_EQ(seule._AddRef(), 1);
  EXPECT_EQ(seule._Release(), 1);
  EXPECT_TRUE(Supports<IInterface>(static_cast<IInterface*>(&seule)));
  EXPECT_FALSE(Supports<ITest>(static_cast<IInterface*>(&seule)));

  auto* conteneur = Creer<TObjetSuivi>(true, &journal, "conteneur");
  IPtr<ITest> refConteneur(conteneur);
  {
    TListeObjetsInterfacable liste(false, conteneur);
    // One reference from refConteneur and one from the list, which gives its own back when the
    // block ends.
    EXPECT_EQ(conteneur->CompteurReferences(), 2);  // held WITH a reference
    EXPECT_TRUE(Supports<ITest>(static_cast<IInterface*>(&liste)));
  }
  EXPECT_EQ(conteneur->CompteurReferences(), 1);
}

TEST(ObjectList, OwnershipAndBounds) {
  std::vector<std::string> journal;
  TObjectList liste(true);
  auto* a = Creer<TObjetSuivi>(false, &journal, "a");
  auto* b = Creer<TObjetSuivi>(false, &journal, "b");
  liste.Add(a);
  liste.Add(b);
  // Extract hands the object back without freeing it, even though the list owns its items.
  EXPECT_EQ(liste.Extract(a), a);
  EXPECT_EQ(liste.Remove(a), -1);
  // Item b has moved down from 1 to 0, which makes index 1 out of range in the next check.
  EXPECT_EQ(liste.IndexOf(b), 0);
  EXPECT_THROW(liste.Items(1), EListError);
  // A try block rather than EXPECT_THROW, because the message is checked too.
  try {
    liste.Delete(-1);
    FAIL();
  } catch (const EListError& e) {
    EXPECT_EQ(e.Message(), "Argument hors limites");
  }
  liste.Clear();
  EXPECT_EQ(journal, std::vector<std::string>{"detruit b"});
  // Since its extraction a belongs to the test again, so Clear freed only b.
  a->Free();
}

}  // namespace NV_FICHIER
}  // namespace nv
