// The journal's synchroniser: tickets end in order on the loop's thread, those that waited together in
// one round; every descriptor handed over is synchronised once and closed; a refusal ends that ticket
// and every later one refused, without synchronising again; the destruction synchronises what is left
// and tells nothing.
#include "serveur/synchronisation_journal.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "core/flux.h"
#include "net/transport/sockets_qt.h"
#include "serveur/support/serveur_essai.h"

namespace nv::test {
namespace NV_FICHIER {

struct TFin {
  uint64_t Ticket;
  std::string Erreur;
  std::thread::id Fil;
};

// A descriptor of its own per call (a duplicate of the null device's), for the synchroniser to close.
std::vector<int> Descripteurs(int ANombre) {
  std::vector<int> d;
  for (int i = 0; i < ANombre; ++i) d.push_back(::open("/dev/null", O_WRONLY | O_CLOEXEC));
  return d;
}

bool Ouvert(int ADescripteur) { return ::fcntl(ADescripteur, F_GETFD) != -1; }

class SynchroniseurJournal : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { AssurerApplicationQt("serveur_synchronisation_tests"); }
  // Turns the event loop until ACondition holds or 5 s have passed; whether it holds.
  static bool Tourner(const std::function<bool()>& ACondition) {
    for (int i = 0; i < 250 && !ACondition(); ++i) TournerBoucleQt(20);
    return ACondition();
  }
  // The synchronisation blocks while FRetenir holds, and notes each descriptor.
  int Synchroniser(int ADescripteur) {
    while (FRetenir) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::lock_guard<std::mutex> verrou(FVerrou);
    FSynchronises.push_back(ADescripteur);
    if (FRefuserDes != -1 && ADescripteur == FRefuserDes) {
      errno = EIO;
      return -1;
    }
    return 0;
  }
  std::vector<int> Synchronises() {
    std::lock_guard<std::mutex> verrou(FVerrou);
    return FSynchronises;
  }

  std::atomic<bool> FRetenir{false};
  std::atomic<int> FRefuserDes{-1};
  std::mutex FVerrou;
  std::vector<int> FSynchronises;
  std::vector<TFin> FFins;
};

TEST_F(SynchroniseurJournal, TicketsEndInOrderOnTheLoopThoseThatWaitedTogetherInOneRound) {
  TSynchroniseurJournal s(
      [&](uint64_t T, const std::string& E) {
        FFins.push_back({T, E, std::this_thread::get_id()});
      },
      [&](int D) { return Synchroniser(D); });
  FRetenir = true;
  std::vector<int> premier = Descripteurs(1);
  const int d1 = premier[0];
  EXPECT_EQ(s.Demander(premier), 1u);
  EXPECT_TRUE(premier.empty()) << "the descriptors are taken";
  // While the disk holds the first, two more wait together.
  std::vector<int> second = Descripteurs(2), troisieme = Descripteurs(1);
  const std::vector<int> suivants = {second[0], second[1], troisieme[0]};
  EXPECT_EQ(s.Demander(second), 2u);
  EXPECT_EQ(s.Demander(troisieme), 3u);
  FRetenir = false;
  ASSERT_TRUE(Tourner([&] { return s.DernierTermine() == 3; }));
  ASSERT_FALSE(FFins.empty());
  for (const TFin& f : FFins) {
    EXPECT_EQ(f.Erreur, "");
    EXPECT_EQ(f.Fil, std::this_thread::get_id()) << "told on the loop's thread";
  }
  EXPECT_EQ(FFins.back().Ticket, 3u);
  EXPECT_LE(FFins.size(), 2u) << "the tickets that waited together end in one round";
  for (size_t i = 1; i < FFins.size(); ++i) EXPECT_LT(FFins[i - 1].Ticket, FFins[i].Ticket);
  std::vector<int> attendus = {d1};
  attendus.insert(attendus.end(), suivants.begin(), suivants.end());
  EXPECT_EQ(Synchronises(), attendus) << "each descriptor once, in the order handed over";
  for (int d : attendus) EXPECT_FALSE(Ouvert(d)) << d;
}

TEST_F(SynchroniseurJournal, ARefusalEndsThatTicketAndEveryLaterOneWithoutTouchingTheDiskAgain) {
  TSynchroniseurJournal s(
      [&](uint64_t T, const std::string& E) {
        FFins.push_back({T, E, std::this_thread::get_id()});
      },
      [&](int D) { return Synchroniser(D); });
  std::vector<int> bon = Descripteurs(1);
  s.Demander(bon);
  ASSERT_TRUE(Tourner([&] { return s.DernierTermine() == 1; }));
  std::vector<int> refuse = Descripteurs(2);
  const int refusDe = refuse[0], apresRefus = refuse[1];
  FRefuserDes = refusDe;
  s.Demander(refuse);
  ASSERT_TRUE(Tourner([&] { return s.DernierTermine() == 2; }));
  std::vector<int> plusTard = Descripteurs(1);
  const int tardif = plusTard[0];
  s.Demander(plusTard);
  ASSERT_TRUE(Tourner([&] { return s.DernierTermine() == 3; }));

  ASSERT_EQ(FFins.size(), 3u);
  EXPECT_EQ(FFins[0].Erreur, "");
  for (size_t i : {1u, 2u}) EXPECT_EQ(FFins[i].Erreur, TexteErreurSysteme(EIO)) << "the system's reason";
  const std::vector<int> synchronises = Synchronises();
  ASSERT_EQ(synchronises.size(), 2u) << "nothing synchronised after the refusal";
  EXPECT_EQ(synchronises[1], refusDe);
  for (int d : {refusDe, apresRefus, tardif}) EXPECT_FALSE(Ouvert(d)) << "closed all the same";
}

TEST_F(SynchroniseurJournal, ItsDestructionSynchronisesWhatIsLeftAndTellsNothing) {
  std::vector<int> laisses;
  FRetenir = true;
  {
    // The disk gives way while the synchroniser is being destroyed (the thread is joined after it).
    std::jthread liberer([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      FRetenir = false;
    });
    TSynchroniseurJournal s(
        [&](uint64_t T, const std::string& E) {
          FFins.push_back({T, E, std::this_thread::get_id()});
        },
        [&](int D) { return Synchroniser(D); });
    std::vector<int> a = Descripteurs(1), b = Descripteurs(2);
    laisses = {a[0], b[0], b[1]};
    s.Demander(a);
    s.Demander(b);
  }
  EXPECT_EQ(Synchronises(), laisses);
  for (int d : laisses) EXPECT_FALSE(Ouvert(d));
  TournerBoucleQt(20);
  EXPECT_TRUE(FFins.empty()) << "nothing told once gone";
}

}  // namespace NV_FICHIER
}  // namespace nv::test
