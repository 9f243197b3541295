// Block allocators: block growth, free-list reuse, freeing in one step, enlarged elements, zeroed
// buffers, and the objects built in elements (destruction one by one only when needed).
#include "kernel/allocateurs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace nv {
namespace test_allocateurs {
namespace {

// Objects whose destruction is counted. TObjetSimple declares that its destruction releases nothing.
struct CompteursObjets {
  int Construits = 0;
  int AvantDestruction = 0;
  int Detruits = 0;
};
CompteursObjets gCompteurs;

class TObjetCompte : public TObject {
  NV_CLASSE(TObjetCompte, TObject)
 public:
  TObjetCompte() { ++gCompteurs.Construits; }
  ~TObjetCompte() override { ++gCompteurs.Detruits; }
  void BeforeDestruction() override { ++gCompteurs.AvantDestruction; }
  int32_t FEntier;  // left to the zero-fill on purpose
  std::string FTexte;
};

class TObjetSimple : public TObject {
  NV_CLASSE(TObjetSimple, TObject)
 public:
  TObjetSimple() { ++gCompteurs.Construits; }
  ~TObjetSimple() override { ++gCompteurs.Detruits; }
  int64_t FValeurs[3];
};

// Declares no constructor: built value-initialised, it is zeroed whole first.
class TObjetNeutre : public TObject {
  NV_CLASSE(TObjetNeutre, TObject)
 public:
  int64_t FValeurs[3];
};

}  // namespace
}  // namespace test_allocateurs

template <>
inline constexpr bool ObjetSansChampsGeres<test_allocateurs::TObjetSimple> = true;
template <>
inline constexpr bool ObjetSansChampsGeres<test_allocateurs::TObjetNeutre> = true;

namespace test_allocateurs {
namespace {

class TObjetRefuse : public TObject {
  NV_CLASSE(TObjetRefuse, TObject)
 public:
  TObjetRefuse() { throw std::runtime_error("refus"); }
};

// Refuses its construction once the counter reaches zero (a failure in the middle of a run).
int gConstructionsAvantRefus = 0;
class TObjetRefuseApres : public TObject {
  NV_CLASSE(TObjetRefuseApres, TObject)
 public:
  TObjetRefuseApres() {
    if (gConstructionsAvantRefus-- == 0) throw std::runtime_error("refus");
    ++gCompteurs.Construits;
  }
  ~TObjetRefuseApres() override { ++gCompteurs.Detruits; }
};

std::vector<int32_t> TaillesBlocs(const TAllocateurParBloc& AAllocateur) {
  std::vector<int32_t> tailles;
  for (const TypeBlocMemoire* b = AAllocateur.DernierBloc(); b; b = b->BlocPrecedent)
    tailles.insert(tailles.begin(), b->NbElems);
  return tailles;
}

class AllocateurObjets : public ::testing::Test {
 protected:
  void SetUp() override { gCompteurs = {}; }
};

TEST(AllocateurParBloc, BlocksGrowByHalfFromTheFirstCount) {
  struct Cas {
    int32_t premier;
    int32_t allocations;
    std::vector<int32_t> blocs;
  };
  const Cas cas[] = {
      {3, 1, {3}},       {3, 3, {3}},        {3, 4, {3, 5}}, {3, 9, {3, 5, 8}}, {3, 30, {3, 5, 8, 13, 20}},
      {1, 4, {1, 2, 4}}, {10, 11, {10, 16}}, {0, 2, {1, 2}},  // a first count below 1 is taken as 1
  };
  for (const Cas& c : cas) {
    TAllocateurParBloc allocateur(24, c.premier);
    for (int32_t i = 0; i < c.allocations; ++i) allocateur.Allouer();
    EXPECT_EQ(TaillesBlocs(allocateur), c.blocs) << c.premier << " / " << c.allocations;
    EXPECT_EQ(allocateur.NbElemsAlloues(), c.allocations);
  }
}

// A run announced by Prevoir takes what the current block lacks in one block; the usual growth then
// takes up where it stood.
TEST(AllocateurParBloc, AnnouncedRunsTakeOneBlockOfTheirOwn) {
  struct Cas {
    int32_t avant;   // elements handed out before the announcement
    int32_t prevus;  // announced
    int32_t apres;   // handed out after it
    std::vector<int32_t> blocs;
  };
  const Cas cas[] = {
      {0, 100, 100, {100}},       // nothing made yet: one block for the run
      {2, 100, 101, {3, 99, 5}},  // the current block first, then what it lacks, then the growth
      {3, 100, 100, {3, 100}},    // the current block full
      {2, 1, 1, {3}},             // the current block has room: nothing more
      {1, 100, 2, {3}},           // fewer made than announced: the block is made when needed only
      {2, 100, 120, {3, 99, 5, 8, 13}},
  };
  for (const Cas& c : cas) {
    TAllocateurParBloc allocateur(24, 3);
    for (int32_t i = 0; i < c.avant; ++i) allocateur.Allouer();
    allocateur.Prevoir(c.prevus);
    for (int32_t i = 0; i < c.apres; ++i) allocateur.Allouer();
    EXPECT_EQ(TaillesBlocs(allocateur), c.blocs) << c.avant << " / " << c.prevus << " / " << c.apres;
    EXPECT_EQ(allocateur.NbElemsAlloues(), c.avant + c.apres);
  }
}

TEST(AllocateurParBloc, ElementsAreDistinctAlignedAndLargeEnough) {
  for (int32_t taille : {1, 8, 16, 17, 40}) {
    TAllocateurParBloc allocateur(taille, 3);
    EXPECT_GE(allocateur.TailleElement(), std::max<int32_t>(taille, sizeof(void*)));
    EXPECT_EQ(allocateur.TailleElement() % AlignementElements, 0);
    std::set<char*> vus;
    for (int i = 0; i < 50; ++i) {
      auto* e = static_cast<char*>(allocateur.Allouer());
      EXPECT_EQ(reinterpret_cast<uintptr_t>(e) % AlignementElements, 0u);
      std::memset(e, 0xAB, static_cast<size_t>(taille));  // the whole element is usable
      vus.insert(e);
    }
    EXPECT_EQ(vus.size(), 50u);
  }
}

TEST(AllocateurParBloc, FreedElementsAreReusedLastFreedFirst) {
  TAllocateurParBloc allocateur(16, 3);
  void* a = allocateur.Allouer();
  void* b = allocateur.Allouer();
  void* c = allocateur.Allouer();
  allocateur.Liberer(a);
  allocateur.Liberer(c);
  EXPECT_EQ(allocateur.NbElemsAlloues(), 1);
  EXPECT_EQ(allocateur.Allouer(), c);
  EXPECT_EQ(allocateur.Allouer(), a);
  EXPECT_EQ(allocateur.NombreBlocs(), 1);
  void* d = allocateur.Allouer();  // free list empty, block used up: a second block
  EXPECT_NE(d, b);
  EXPECT_EQ(TaillesBlocs(allocateur), (std::vector<int32_t>{3, 5}));
  allocateur.Liberer(nullptr);
  EXPECT_EQ(allocateur.NbElemsAlloues(), 4);
}

TEST(AllocateurParBloc, FreeingTheBlocksStartsAgainFromTheFirstCount) {
  TAllocateurParBloc allocateur(16, 3);
  for (int i = 0; i < 20; ++i) allocateur.Allouer();
  void* libre = allocateur.Allouer();
  allocateur.Liberer(libre);
  allocateur.LibererBlocs();
  EXPECT_EQ(allocateur.NombreBlocs(), 0);
  EXPECT_EQ(allocateur.NbElemsAlloues(), 0);
  EXPECT_EQ(allocateur.NbElementsProchaineAlloc(), 3);
  allocateur.Allouer();  // the free list was emptied with the blocks
  EXPECT_EQ(TaillesBlocs(allocateur), (std::vector<int32_t>{3}));
}

// Starting again keeps the most recent block when it is small enough, whole and first in line; the
// growth goes on after it. A larger one goes with the others.
TEST(AllocateurParBloc, StartingAgainKeepsOnlyASmallLastBlock) {
  TAllocateurParBloc allocateur(16, 3);
  for (int i = 0; i < 10; ++i) allocateur.Allouer();
  allocateur.Liberer(allocateur.Allouer());
  EXPECT_EQ(TaillesBlocs(allocateur), (std::vector<int32_t>{3, 5, 8}));
  allocateur.Recommencer(8);
  EXPECT_EQ(TaillesBlocs(allocateur), (std::vector<int32_t>{8}));
  EXPECT_EQ(allocateur.NbElemsAlloues(), 0);
  EXPECT_EQ(allocateur.Allouer(), allocateur.DernierBloc()->Adresse);  // not the freed element
  for (int i = 1; i < 8; ++i) allocateur.Allouer();
  EXPECT_EQ(TaillesBlocs(allocateur), (std::vector<int32_t>{8}));
  allocateur.Allouer();
  EXPECT_EQ(TaillesBlocs(allocateur), (std::vector<int32_t>{8, 13}));
  allocateur.Recommencer(12);
  EXPECT_EQ(allocateur.NombreBlocs(), 0);
  EXPECT_EQ(allocateur.NbElementsProchaineAlloc(), 3);
  allocateur.Recommencer(12);  // without blocks
  allocateur.Allouer();
  EXPECT_EQ(TaillesBlocs(allocateur), (std::vector<int32_t>{3}));
}

TEST(AllocateurParBloc, EnlargingElementsKeepsTheOldOnesAndNeverReusesThem) {
  TAllocateurParBloc allocateur(16, 4);
  auto* a = static_cast<char*>(allocateur.Allouer());
  auto* b = static_cast<char*>(allocateur.Allouer());
  std::memset(a, 1, 16);
  allocateur.Liberer(b);
  EXPECT_EQ(allocateur.AgrandirElement(20), 16);
  EXPECT_EQ(allocateur.TailleElement(), 48);
  EXPECT_EQ(allocateur.AgrandirElement(0), 48);
  auto* c = static_cast<char*>(allocateur.Allouer());
  EXPECT_NE(c, b);  // b is too small for the new size
  std::memset(c, 2, 48);
  EXPECT_EQ(a[15], 1);
  EXPECT_EQ(TaillesBlocs(allocateur), (std::vector<int32_t>{2, 7}));  // the first block ends at its used part
  EXPECT_EQ(allocateur.DernierBloc()->TailleElement, 48);
}

TEST(AllocateurParBloc, TemporaryBuffersAreZeroedOnRequest) {
  TAllocateurBufferTmp allocateur(40, 1);
  auto* buffer = static_cast<unsigned char*>(allocateur.AllouerBuffer(true));
  std::memset(buffer, 0xFF, 40);
  allocateur.LibererBuffer(buffer);
  auto* reutilise = static_cast<unsigned char*>(allocateur.AllouerBuffer(true));
  ASSERT_EQ(reutilise, buffer);
  for (int i = 0; i < allocateur.TailleElement(); ++i) ASSERT_EQ(reutilise[i], 0) << i;
  std::memset(reutilise, 0xFF, 40);
  allocateur.LibererBuffer(reutilise);
  auto* brut = static_cast<unsigned char*>(allocateur.AllouerBuffer(false));
  EXPECT_EQ(brut, buffer);
  EXPECT_EQ(brut[39], 0xFF);  // not zeroed: only the free-list link was written
}

TEST_F(AllocateurObjets, DestructionIsNeededForManagedFieldsOrWhenForced) {
  struct Cas {
    const char* libelle;
    TypeClasseObjets classe;
    bool force;
    bool necessaire;
  };
  const Cas cas[] = {
      {"managed fields", ClasseObjets<TObjetCompte>(), false, true},
      {"declared without managed fields", ClasseObjets<TObjetSimple>(), false, false},
      {"forced", ClasseObjets<TObjetSimple>(), true, true},
  };
  for (const Cas& c : cas) {
    TAllocateurRawObjects allocateur(c.classe, c.force, 3);
    EXPECT_EQ(allocateur.DestructeurNecessaire(), c.necessaire) << c.libelle;
    EXPECT_EQ(allocateur.AvecProprietaire(), c.necessaire) << c.libelle;
    EXPECT_GE(allocateur.TailleElement(), c.classe.TailleInstance + (c.necessaire ? 8 : 0)) << c.libelle;
  }
}

TEST_F(AllocateurObjets, ObjectsAreBuiltZeroedAndDestroyedOnce) {
  TAllocateurRawObjects allocateur(ClasseObjets<TObjetCompte>(), false, 3);
  EXPECT_STREQ(allocateur.Classe().Nom, "TObjetCompte");
  auto* objet = static_cast<TObjetCompte*>(allocateur.AllouerObjet());
  EXPECT_EQ(objet->ClassName(), "TObjetCompte");
  EXPECT_EQ(objet->FEntier, 0);
  objet->FEntier = 77;
  objet->FTexte = std::string(100, 'x');  // heap-held: a missed destructor leaks (seen by the sanitizer)
  EXPECT_EQ(allocateur.Proprietaire(objet), &allocateur);

  allocateur.DetruireObjet(objet);
  EXPECT_EQ(gCompteurs.AvantDestruction, 1);
  EXPECT_EQ(gCompteurs.Detruits, 1);
  EXPECT_EQ(allocateur.Proprietaire(objet), nullptr);
  allocateur.DetruireObjet(objet);  // a second give-back changes nothing
  allocateur.DetruireObjet(nullptr);
  EXPECT_EQ(gCompteurs.Detruits, 1);
  EXPECT_EQ(allocateur.NbElemsAlloues(), 0);

  auto* nouveau = static_cast<TObjetCompte*>(allocateur.AllouerObjet());
  EXPECT_EQ(static_cast<void*>(nouveau), static_cast<void*>(objet));  // the freed element is reused
  EXPECT_EQ(nouveau->FEntier, 0);
  EXPECT_TRUE(nouveau->FTexte.empty());
}

TEST_F(AllocateurObjets, ClearDestroysOnlyTheLivingObjects) {
  std::vector<TObject*> objets;
  {
    TAllocateurRawObjects allocateur(ClasseObjets<TObjetCompte>(), false, 3);
    for (int i = 0; i < 10; ++i) objets.push_back(allocateur.AllouerObjet());
    for (int i : {0, 4, 9}) allocateur.DetruireObjet(objets[static_cast<size_t>(i)]);
    EXPECT_EQ(gCompteurs.Detruits, 3);
    allocateur.Clear();
    EXPECT_EQ(gCompteurs.Detruits, 10);
    EXPECT_EQ(allocateur.NombreBlocs(), 0);
    for (int i = 0; i < 4; ++i) allocateur.AllouerObjet();
  }  // the destructor clears as well
  EXPECT_EQ(gCompteurs.Construits, 14);
  EXPECT_EQ(gCompteurs.Detruits, 14);
}

TEST_F(AllocateurObjets, ObjectsWithoutDestructorAreForgottenWithTheirBlocks) {
  TAllocateurRawObjects allocateur(ClasseObjets<TObjetSimple>(), false, 3);
  TObject* a = allocateur.AllouerObjet();
  TObject* b = allocateur.AllouerObjet();
  allocateur.DetruireObjet(a);
  EXPECT_EQ(gCompteurs.Detruits, 0);
  EXPECT_EQ(allocateur.AllouerObjet(), a);
  allocateur.DetruireTousLesObjets();
  allocateur.Clear();
  EXPECT_EQ(gCompteurs.Construits, 3);
  EXPECT_EQ(gCompteurs.Detruits, 0);
  (void)b;
}

TEST_F(AllocateurObjets, RoomAppendedToObjectsIsZeroedAndKeepsTheOwnerWord) {
  TAllocateurRawObjects allocateur(ClasseObjets<TObjetCompte>(), false, 2);
  const int32_t offset = allocateur.AgrandirElement(64);
  EXPECT_GE(offset, static_cast<int32_t>(sizeof(TObjetCompte) + sizeof(void*)));
  EXPECT_EQ(offset % AlignementElements, 0);
  TObject* objet = allocateur.AllouerObjet();
  char* contenu = reinterpret_cast<char*>(objet) + offset;
  for (int i = 0; i < 64; ++i) ASSERT_EQ(contenu[i], 0);
  std::memset(contenu, 0x5A, 64);
  EXPECT_EQ(allocateur.Proprietaire(objet), &allocateur);
  allocateur.DetruireObjet(objet);
  TObject* reutilise = allocateur.AllouerObjet();
  ASSERT_EQ(reutilise, objet);
  for (int i = 0; i < 64; ++i) ASSERT_EQ(contenu[i], 0);
  allocateur.Clear();
  EXPECT_EQ(gCompteurs.Detruits, 2);
}

TEST_F(AllocateurObjets, AFailedConstructionGivesTheElementBack) {
  TAllocateurRawObjects allocateur(ClasseObjets<TObjetRefuse>(), true, 3);
  EXPECT_THROW(allocateur.AllouerObjet(), std::runtime_error);
  EXPECT_EQ(allocateur.NbElemsAlloues(), 0);
  allocateur.Clear();  // nothing left to destroy
}

TEST_F(AllocateurObjets, RunsComeFromTheCurrentBlockAfterTheFreedElements) {
  TAllocateurRawObjects allocateur(ClasseObjets<TObjetCompte>(), false, 5);
  std::vector<TObject*> objets(8, nullptr);
  // The first block holds 5: a run of 8 stops at its end, the next run opens a block of 8.
  ASSERT_EQ(allocateur.AllouerObjets(8, objets.data()), 5);
  ASSERT_EQ(allocateur.AllouerObjets(2, objets.data() + 5), 2);
  EXPECT_EQ(TaillesBlocs(allocateur), (std::vector<int32_t>{5, 8}));
  EXPECT_EQ(allocateur.NbElemsAlloues(), 7);
  std::set<TObject*> distincts(objets.begin(), objets.begin() + 7);
  EXPECT_EQ(distincts.size(), 7u);
  for (int i = 0; i < 7; ++i) {
    auto* o = static_cast<TObjetCompte*>(objets[static_cast<size_t>(i)]);
    EXPECT_EQ(o->ClassName(), "TObjetCompte");
    EXPECT_EQ(o->FEntier, 0);
    EXPECT_EQ(allocateur.Proprietaire(o), &allocateur) << i;
    o->FTexte = std::string(100, 'x');
  }
  // A freed element waits: it is handed out alone, before any run.
  allocateur.DetruireObjet(objets[3]);
  TObject* seul = nullptr;
  ASSERT_EQ(allocateur.AllouerObjets(4, &seul), 1);
  EXPECT_EQ(seul, objets[3]);
  EXPECT_EQ(static_cast<TObjetCompte*>(seul)->FEntier, 0);
  EXPECT_EQ(allocateur.AllouerObjets(4, objets.data()), 4);
  EXPECT_EQ(allocateur.NbElemsAlloues(), 11);
  allocateur.Clear();
  EXPECT_EQ(gCompteurs.Construits, 12);
  EXPECT_EQ(gCompteurs.Detruits, 12);
}

// Objects of a run are zero whatever their memory held: blocks freed and made again (the heap gives
// the same memory back), the last block kept by Recommencer; blocks of a few kibibytes and blocks
// larger than a large page (a table's articles announced at a load).
TEST_F(AllocateurObjets, RunsAreZeroWhateverTheirMemoryHeldBefore) {
  struct Cas {
    const char* libelle;
    int32_t premierBloc;
    int32_t objets;
    void (*entre)(TAllocateurRawObjects&);
  };
  const Cas cas[] = {
      {"blocks freed and made again", 256, 200, [](TAllocateurRawObjects& A) { A.Clear(); }},
      {"the last block kept", 256, 200, [](TAllocateurRawObjects& A) { A.Recommencer(1 << 20); }},
      {"large blocks freed and made again", 120'000, 100'000, [](TAllocateurRawObjects& A) { A.Clear(); }},
      {"a large last block kept", 120'000, 100'000, [](TAllocateurRawObjects& A) { A.Recommencer(1 << 20); }},
  };
  for (const Cas& c : cas) {
    TAllocateurRawObjects allocateur(ClasseObjets<TObjetSimple>(), false, c.premierBloc);
    std::vector<TObject*> objets(static_cast<size_t>(c.objets), nullptr);
    const auto faire = [&] {
      for (int32_t faits = 0; faits < c.objets;)
        faits += allocateur.AllouerObjets(std::min(64, c.objets - faits), &objets[static_cast<size_t>(faits)]);
    };
    faire();
    for (TObject* o : objets)
      std::memset(static_cast<TObjetSimple*>(o)->FValeurs, 0xA5, sizeof(TObjetSimple::FValeurs));
    c.entre(allocateur);
    faire();
    for (size_t i = 0; i < objets.size(); ++i) {
      const auto* o = static_cast<TObjetSimple*>(objets[i]);
      ASSERT_EQ(o->ClassName(), "TObjetSimple") << c.libelle << " " << i;
      for (const int64_t v : o->FValeurs) ASSERT_EQ(v, 0) << c.libelle << " " << i;
    }
  }
}

// Objects whose building zeroes them whole are zero in blocks left unzeroed, whatever the memory held
// (blocks made again, the last block kept, an element of the free list); the room an enlarged element
// appends is zero too (those blocks are zeroed again).
TEST_F(AllocateurObjets, ObjectsThatZeroThemselvesAreZeroInBlocksLeftUnzeroed) {
  TypeClasseObjets classe = ClasseObjets<TObjetNeutre>();
  classe.ConstructionAZero = true;
  struct Cas {
    const char* libelle;
    int32_t agrandir;  // bytes appended to the elements first
    void (*entre)(TAllocateurRawObjects&, std::vector<TObject*>&);
  };
  const Cas cas[] = {
      {"blocks freed and made again", 0, [](TAllocateurRawObjects& A, std::vector<TObject*>&) { A.Clear(); }},
      {"the last block kept", 0, [](TAllocateurRawObjects& A, std::vector<TObject*>&) { A.Recommencer(1 << 20); }},
      {"elements of the free list", 0,
       [](TAllocateurRawObjects& A, std::vector<TObject*>& AObjets) {
         for (TObject* o : AObjets) A.DetruireObjet(o);
       }},
      {"enlarged elements, blocks made again", 16, [](TAllocateurRawObjects& A, std::vector<TObject*>&) { A.Clear(); }},
  };
  constexpr int32_t nombre = 300;
  for (const Cas& c : cas) {
    TAllocateurRawObjects allocateur(classe, false, 256);
    const int32_t offset = c.agrandir > 0 ? allocateur.AgrandirElement(c.agrandir) : 0;
    EXPECT_EQ(allocateur.BlocsSansMiseAZero(), c.agrandir == 0) << c.libelle;
    const auto taille = static_cast<size_t>(allocateur.TailleElement());
    std::vector<TObject*> objets(nombre, nullptr);
    const auto faire = [&] {
      for (int32_t faits = 0; faits < nombre;)
        faits += allocateur.AllouerObjets(std::min(64, nombre - faits), &objets[static_cast<size_t>(faits)]);
    };
    faire();
    for (TObject* o : objets) {
      std::memset(static_cast<TObjetNeutre*>(o)->FValeurs, 0xA5, sizeof(TObjetNeutre::FValeurs));
      if (offset > 0) std::memset(reinterpret_cast<char*>(o) + offset, 0xA5, taille - static_cast<size_t>(offset));
    }
    c.entre(allocateur, objets);
    faire();
    for (size_t i = 0; i < objets.size(); ++i) {
      const auto* o = static_cast<TObjetNeutre*>(objets[i]);
      ASSERT_EQ(o->ClassName(), "TObjetNeutre") << c.libelle << " " << i;
      for (const int64_t v : o->FValeurs) ASSERT_EQ(v, 0) << c.libelle << " " << i;
      for (size_t k = static_cast<size_t>(offset); offset > 0 && k < taille; ++k)
        ASSERT_EQ(reinterpret_cast<const char*>(o)[k], 0) << c.libelle << " " << i;
    }
  }
}

TEST_F(AllocateurObjets, AFailedConstructionInARunGivesEveryElementOfTheRunBack) {
  TAllocateurRawObjects allocateur(ClasseObjets<TObjetRefuseApres>(), false, 8);
  gConstructionsAvantRefus = 3;
  std::vector<TObject*> objets(6, nullptr);
  EXPECT_THROW(allocateur.AllouerObjets(6, objets.data()), std::runtime_error);
  EXPECT_EQ(allocateur.NbElemsAlloues(), 0);
  EXPECT_EQ(gCompteurs.Construits, 3);
  EXPECT_EQ(gCompteurs.Detruits, 3);
  // The elements went to the free list: they come back one at a time, every one of them.
  gConstructionsAvantRefus = 100;
  std::set<TObject*> repris;
  for (int i = 0; i < 6; ++i) {
    TObject* o = nullptr;
    ASSERT_EQ(allocateur.AllouerObjets(6, &o), 1);
    repris.insert(o);
  }
  EXPECT_EQ(repris.size(), 6u);
  EXPECT_EQ(TaillesBlocs(allocateur), (std::vector<int32_t>{8}));
  allocateur.Clear();
  EXPECT_EQ(gCompteurs.Detruits, 9);
}

TEST_F(AllocateurObjets, RandomAllocationsAndReleasesKeepEveryObjectIntact) {
  std::mt19937 hasard(1234);
  TAllocateurRawObjects allocateur(ClasseObjets<TObjetCompte>(), false, 3);
  std::vector<TObjetCompte*> vivants;
  int32_t prochain = 1;
  for (int tour = 0; tour < 5000; ++tour) {
    if (vivants.empty() || hasard() % 3 != 0) {
      auto* o = static_cast<TObjetCompte*>(allocateur.AllouerObjet());
      ASSERT_EQ(o->FEntier, 0);
      o->FEntier = prochain;
      o->FTexte = std::to_string(prochain++);
      vivants.push_back(o);
    } else {
      const size_t i = hasard() % vivants.size();
      allocateur.DetruireObjet(vivants[i]);
      vivants.erase(vivants.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  for (TObjetCompte* o : vivants) ASSERT_EQ(o->FTexte, std::to_string(o->FEntier));
  EXPECT_EQ(allocateur.NbElemsAlloues(), static_cast<int32_t>(vivants.size()));
  allocateur.Clear();
  EXPECT_EQ(gCompteurs.Construits, gCompteurs.Detruits);
}

}  // namespace
}  // namespace test_allocateurs
}  // namespace nv
