// The lazily created global critical section: its state word through a life cycle, creation by
// exactly one of several threads entering at once, mutual exclusion, deletion by the last user to
// leave after the request, and re-use after deletion, all with real threads.
#include "core/section_critique.h"

#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <memory>
#include <thread>
#include <vector>

namespace nv {
namespace NV_FICHIER {

using S = TSectionCritiqueGlobale;

// Deletes the system lock of a section the test is done with (the section itself has no destructor).
void Detruire(S& section) {
  section.TerminerSectionCritiqueGlobale();
  section.EntrerSectionCritiqueGlobale();
  section.SortirSectionCritiqueGlobale();
  ASSERT_EQ(section.Etat(), S::EtatSuppressionDemandee);
}

// Waits, without a deadline, until the state word satisfies `condition`.
template <class F>
void AttendreEtat(const S& section, F condition) {
  while (!condition(section.Etat())) std::this_thread::yield();
}

enum class Op { Entrer, Sortir, Terminer };

TEST(SectionCritiqueGlobale, StateWordThroughALifeCycle) {
  struct Etape {
    Op op;
    uint32_t etat;
    uint32_t initialisations;
  };
  // clang-format off
  const std::vector<Etape> etapes = {
      {Op::Entrer,   0x40000001, 1},  // created by its first user
      {Op::Entrer,   0x40000002, 1},  // re-entered by the same thread
      {Op::Sortir,   0x40000001, 1},
      {Op::Sortir,   0x40000000, 1},  // kept while deletion is not requested
      {Op::Terminer, 0xC0000000, 1},  // deletion waits for the next leave
      {Op::Terminer, 0xC0000000, 1},  // only the first request counts
      {Op::Entrer,   0xC0000001, 1},
      {Op::Sortir,   0x80000000, 1},  // last user out: deleted
      {Op::Entrer,   0xC0000001, 2},  // a late user creates it again
      {Op::Sortir,   0x80000000, 2},  // and deletes it again
  };
  // clang-format on
  auto section = std::make_unique<S>();
  EXPECT_EQ(section->Etat(), 0u);
  for (size_t i = 0; i < etapes.size(); ++i) {
    switch (etapes[i].op) {
      case Op::Entrer: section->EntrerSectionCritiqueGlobale(); break;
      case Op::Sortir: section->SortirSectionCritiqueGlobale(); break;
      case Op::Terminer: section->TerminerSectionCritiqueGlobale(); break;
    }
    EXPECT_EQ(section->Etat(), etapes[i].etat) << "step " << i;
    EXPECT_EQ(section->NombreInitialisations(), etapes[i].initialisations) << "step " << i;
  }
}

TEST(SectionCritiqueGlobale, DeletionRequestedBeforeFirstUse) {
  auto section = std::make_unique<S>();
  section->TerminerSectionCritiqueGlobale();
  EXPECT_EQ(section->Etat(), S::EtatSuppressionDemandee);
  section->EntrerSectionCritiqueGlobale();
  EXPECT_EQ(section->Etat(), 0xC0000001u);
  section->SortirSectionCritiqueGlobale();
  EXPECT_EQ(section->Etat(), S::EtatSuppressionDemandee);
  EXPECT_EQ(section->NombreInitialisations(), 1u);
}

// Many rounds of threads released together on a fresh section: the lock is created once, the
// counter guarded by it loses no increment, and the word comes back to "initialised, nobody".
TEST(SectionCritiqueGlobale, ThreadsEnteringAtOnceCreateItOnceAndExcludeEachOther) {
  constexpr int kTours = 50;
  constexpr int kThreads = 8;
  constexpr int kIncrements = 200;
  for (int tour = 0; tour < kTours; ++tour) {
    auto section = std::make_unique<S>();
    long compteur = 0;  // deliberately not atomic: only the section protects it
    std::latch depart(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
      threads.emplace_back([&] {
        depart.arrive_and_wait();
        for (int i = 0; i < kIncrements; ++i) {
          section->EntrerSectionCritiqueGlobale();
          const long lu = compteur;
          std::this_thread::yield();
          compteur = lu + 1;
          section->SortirSectionCritiqueGlobale();
        }
      });
    }
    for (auto& t : threads) t.join();
    ASSERT_EQ(compteur, long{kThreads} * kIncrements) << "round " << tour;
    ASSERT_EQ(section->NombreInitialisations(), 1u) << "round " << tour;
    ASSERT_EQ(section->Etat(), S::EtatInitialise) << "round " << tour;
    Detruire(*section);
  }
}

TEST(SectionCritiqueGlobale, DeletedOnlyWhenTheLastUserLeavesThenUsableAgain) {
  auto section = std::make_unique<S>();
  std::atomic<bool> aDedans{false}, relacherA{false}, bDedans{false}, relacherB{false};

  std::thread a([&] {
    section->EntrerSectionCritiqueGlobale();
    aDedans = true;
    while (!relacherA) std::this_thread::yield();
    section->SortirSectionCritiqueGlobale();
  });
  while (!aDedans) std::this_thread::yield();
  section->TerminerSectionCritiqueGlobale();
  EXPECT_EQ(section->Etat(), 0xC0000001u);

  std::thread b([&] {
    section->EntrerSectionCritiqueGlobale();
    bDedans = true;
    while (!relacherB) std::this_thread::yield();
    section->SortirSectionCritiqueGlobale();
  });
  AttendreEtat(*section, [](uint32_t e) { return (e & S::MasqueUtilisateurs) == 2; });
  EXPECT_FALSE(bDedans);  // A holds the lock

  relacherA = true;
  a.join();
  while (!bDedans) std::this_thread::yield();
  // A left with B still inside: the lock survives.
  EXPECT_EQ(section->Etat(), 0xC0000001u);
  EXPECT_EQ(section->NombreInitialisations(), 1u);

  relacherB = true;
  b.join();
  EXPECT_EQ(section->Etat(), S::EtatSuppressionDemandee);

  // Re-use after deletion, from another thread.
  bool utilise = false;
  std::thread c([&] {
    section->EntrerSectionCritiqueGlobale();
    utilise = true;
    section->SortirSectionCritiqueGlobale();
  });
  c.join();
  EXPECT_TRUE(utilise);
  EXPECT_EQ(section->NombreInitialisations(), 2u);
  EXPECT_EQ(section->Etat(), S::EtatSuppressionDemandee);
}

// After the deletion request every last leave deletes the lock and the next enter creates it again:
// under contention the hand-over between deletion and creation must keep exclusion intact.
TEST(SectionCritiqueGlobale, RepeatedDeletionAndCreationUnderContention) {
  constexpr int kThreads = 6;
  constexpr int kIncrements = 2000;
  auto section = std::make_unique<S>();
  section->TerminerSectionCritiqueGlobale();
  long compteur = 0;
  std::latch depart(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&] {
      depart.arrive_and_wait();
      for (int i = 0; i < kIncrements; ++i) {
        section->EntrerSectionCritiqueGlobale();
        ++compteur;
        section->SortirSectionCritiqueGlobale();
      }
    });
  }
  for (auto& t : threads) t.join();
  EXPECT_EQ(compteur, long{kThreads} * kIncrements);
  EXPECT_EQ(section->Etat(), S::EtatSuppressionDemandee);
  EXPECT_GE(section->NombreInitialisations(), 1u);
}

}  // namespace NV_FICHIER
}  // namespace nv
