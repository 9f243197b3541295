// Multicast events: handler identity, dispatch order, disabling, changes of the list during a dispatch,
// and the events manager.
#include "core/evenements.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace nv {
namespace NV_FICHIER {

using TEvenementTexte = TMulticastEvent<void(const std::string&)>;
using TMethodeTexte = TMethode<void(const std::string&)>;

// Records every call as "name:argument".
struct Abonne {
  std::string Nom;
  // The journal belongs to the fixture and is shared by the subscribers, so one list shows the
  // order of calls across different targets.
  std::vector<std::string>* Journal;
  void Recevoir(const std::string& a) { Journal->push_back(Nom + ":" + a); }
  void Autre(const std::string& a) { Journal->push_back(Nom + "/autre:" + a); }
  // The suffix tells which method ran, and being const it checks that a handler can also be made
  // from a const method.
  void Constante(const std::string& a) const { Journal->push_back(Nom + "/const:" + a); }
};
// It adds nothing to its base; it exists so that a handler can be made from a derived pointer and
// a base method.
struct AbonneDerive : Abonne {};

// A free function has no object to carry the journal, so it goes through this global. It points to
// the current test's journal from SetUp to TearDown and is null otherwise, so the free functions
// may be called only in between.
std::vector<std::string>* GJournalLibre = nullptr;
void FonctionLibre(const std::string& a) { GJournalLibre->push_back("libre:" + a); }
void AutreFonctionLibre(const std::string& a) { GJournalLibre->push_back("autre libre:" + a); }

class EvenementsTest : public ::testing::Test {
 protected:
  void SetUp() override { GJournalLibre = &journal; }
  void TearDown() override { GJournalLibre = nullptr; }

  // Members are destroyed in reverse order: the event goes first, then the subscribers its
  // handlers point to, then the journal they write in. Keep this order when adding members.
  std::vector<std::string> journal;
  Abonne a{"a", &journal};
  Abonne b{"b", &journal};
  TEvenementTexte evenement;
};

TEST_F(EvenementsTest, HandlersAreTheSameWhenCodeAndTargetAreEqual) {
  AbonneDerive d;
  d.Nom = "d";
  d.Journal = &journal;
  struct Cas {
    const char* nom;
    TMethodeTexte x, y;
    bool egaux;
  };
  // Equality needs both the same target and the same code, so the rows vary one at a time. In the
  // derived row the two pointers differ in type but lead to the same Abonne, and must count as one
  // target. Two unassigned handlers are equal.
  const std::vector<Cas> cas = {
      {"same object and method", TMethodeTexte::De(&a, &Abonne::Recevoir), TMethodeTexte::De(&a, &Abonne::Recevoir),
       true},
      {"other object", TMethodeTexte::De(&a, &Abonne::Recevoir), TMethodeTexte::De(&b, &Abonne::Recevoir), false},
      {"other method", TMethodeTexte::De(&a, &Abonne::Recevoir), TMethodeTexte::De(&a, &Abonne::Autre), false},
      {"derived and base pointer", TMethodeTexte::De(&d, &Abonne::Recevoir),
       TMethodeTexte::De(static_cast<Abonne*>(&d), &Abonne::Recevoir), true},
      {"const method", TMethodeTexte::De(&a, &Abonne::Constante), TMethodeTexte::De(&a, &Abonne::Constante), true},
      {"same free function", TMethodeTexte::De(&FonctionLibre), TMethodeTexte::De(&FonctionLibre), true},
      {"other free function", TMethodeTexte::De(&FonctionLibre), TMethodeTexte::De(&AutreFonctionLibre), false},
      {"free function and method", TMethodeTexte::De(&FonctionLibre), TMethodeTexte::De(&a, &Abonne::Recevoir), false},
      {"unassigned", TMethodeTexte(), TMethodeTexte(), true},
  };
  for (const Cas& c : cas) EXPECT_EQ(c.x == c.y, c.egaux) << c.nom;
}

TEST_F(EvenementsTest, DispatchCallsEveryHandlerInOrderWithTheSameArguments) {
  evenement.Add(TMethodeTexte::De(&a, &Abonne::Recevoir));
  evenement.Add(TMethodeTexte::De(&FonctionLibre));
  evenement.Add(TMethodeTexte::De(&b, &Abonne::Constante));
  evenement.Invoke("x");
  EXPECT_EQ(journal, (std::vector<std::string>{"a:x", "libre:x", "b/const:x"}));
}

TEST_F(EvenementsTest, SameHandlerTwiceIsCalledTwiceAndRemoveTakesTheFirstOnly) {
  const auto ha = TMethodeTexte::De(&a, &Abonne::Recevoir);
  const auto hb = TMethodeTexte::De(&b, &Abonne::Recevoir);
  evenement.Add(ha);
  evenement.Add(hb);
  evenement.Add(ha);
  evenement.Invoke("1");
  EXPECT_EQ(journal, (std::vector<std::string>{"a:1", "b:1", "a:1"}));

  // Remove answers the position it freed, or -1 when the handler is not in the list. From a, b, a
  // it takes position 0, which leaves b at 0 and the second a at 1.
  EXPECT_EQ(evenement.Remove(ha), 0);
  EXPECT_EQ(evenement.Count(), 2);
  EXPECT_EQ(evenement.IndexOf(ha), 1);
  EXPECT_EQ(evenement.IndexOf(hb), 0);

  // The target is registered but with another method, so nothing matches and the list keeps its
  // two handlers.
  EXPECT_EQ(evenement.Remove(TMethodeTexte::De(&a, &Abonne::Autre)), -1);
  EXPECT_EQ(evenement.Count(), 2);
}

TEST_F(EvenementsTest, DisabledEventIsSilentUntilEachDisableIsMatched) {
  evenement.Add(TMethodeTexte::De(&a, &Abonne::Recevoir));
  evenement.Disable();
  evenement.Disable();
  evenement.Invoke("1");
  // Two calls of Disable need two of Enable, so after this first one the event is still silent.
  // Calls made meanwhile are dropped, not kept for later: "1" and "2" never reach the journal.
  evenement.Enable();
  evenement.Invoke("2");
  EXPECT_TRUE(journal.empty());
  evenement.Enable();
  evenement.Invoke("3");
  EXPECT_EQ(journal, (std::vector<std::string>{"a:3"}));
}

TEST_F(EvenementsTest, HandlerAddedDuringADispatchWaitsForTheNextOne) {
  struct Ajouteur {
    TEvenementTexte* e;
    TMethodeTexte aAjouter;
    void Recevoir(const std::string&) { e->Add(aAjouter); }
  } ajouteur{&evenement, TMethodeTexte::De(&b, &Abonne::Recevoir)};
  evenement.Add(TMethodeTexte::De(&ajouteur, &Ajouteur::Recevoir));
  // The list grows from one handler to two during this call, and the new one is not reached.
  evenement.Invoke("1");
  EXPECT_TRUE(journal.empty());
  // The adder runs first and adds b a second time, then the b added by the previous dispatch is
  // called. The list now holds three handlers, yet b is recorded once.
  evenement.Invoke("2");
  EXPECT_EQ(journal, (std::vector<std::string>{"b:2"}));
}

TEST_F(EvenementsTest, HandlerRemovedDuringADispatchIsNotCalledAnyMore) {
  // The first handler removes itself and the third; the second still runs.
  struct Retireur {
    TEvenementTexte* e;
    std::vector<TMethodeTexte> aRetirer;
    void Recevoir(const std::string&) {
      for (const auto& m : aRetirer) e->Remove(m);
    }
  } retireur{&evenement, {}};
  const auto hr = TMethodeTexte::De(&retireur, &Retireur::Recevoir);
  const auto hb = TMethodeTexte::De(&b, &Abonne::Recevoir);
  // The list is filled after construction because hr holds the address of retireur, which must
  // exist first.
  retireur.aRetirer = {hr, hb};
  evenement.Add(hr);
  evenement.Add(TMethodeTexte::De(&a, &Abonne::Recevoir));
  evenement.Add(hb);
  // When hr removes itself, a moves from position 1 to 0. A dispatch that simply went on to
  // position 1 would skip it; the journal shows that a is still called, and that hb, removed
  // before its turn, is not.
  evenement.Invoke("1");
  EXPECT_EQ(journal, (std::vector<std::string>{"a:1"}));
  EXPECT_EQ(evenement.Count(), 1);
}

TEST_F(EvenementsTest, ExceptionOfAHandlerStopsTheDispatch) {
  struct Lanceur {
    void Recevoir(const std::string&) { throw std::runtime_error("refus"); }
  } lanceur;
  evenement.Add(TMethodeTexte::De(&a, &Abonne::Recevoir));
  evenement.Add(TMethodeTexte::De(&lanceur, &Lanceur::Recevoir));
  evenement.Add(TMethodeTexte::De(&b, &Abonne::Recevoir));
  // The exception leaves Invoke and reaches its caller. What a did before it stands, and b, placed
  // after the thrower, is not called.
  EXPECT_THROW(evenement.Invoke("1"), std::runtime_error);
  EXPECT_EQ(journal, (std::vector<std::string>{"a:1"}));
}

TEST_F(EvenementsTest, PositionOutOfTheListRaisesTheListError) {
  evenement.Add(TMethodeTexte::De(&a, &Abonne::Recevoir));
  EXPECT_TRUE(evenement.Items(0) == TMethodeTexte::De(&a, &Abonne::Recevoir));
  // With one handler only position 0 exists, so -1 and 1 are the nearest wrong values on either
  // side; 1 is also the count, the usual off-by-one.
  for (int32_t position : {-1, 1}) {
    try {
      evenement.Items(position);
      ADD_FAILURE() << position;
    } catch (const EListError& e) {
      EXPECT_EQ(e.Message(), "Argument hors limites");
    }
  }
}

// This type and the next have the same signature on purpose: the manager must tell events apart by
// their type, not by the arguments they take.
struct TEvenementUn {
  using Signature = void(int);
};
struct TEvenementDeux {
  using Signature = void(int);
};

TEST(EvenementsManager, OneEventPerEventTypeCreatedOnFirstRequest) {
  TMulticastEventsManager manager;
  TMulticastEvent<TEvenementUn>* un = manager.Event<TEvenementUn>();
  EXPECT_EQ(manager.Event<TEvenementUn>(), un);
  // The two pointers have unrelated types and cannot be compared directly, hence the casts to
  // void*.
  EXPECT_NE(static_cast<void*>(manager.Event<TEvenementDeux>()), static_cast<void*>(un));
  EXPECT_NE(static_cast<void*>(manager.Event<void(int)>()), static_cast<void*>(un));
  // Asking again for TEvenementUn created nothing: the three are the two event types and the bare
  // signature void(int), which counts as a type of its own.
  EXPECT_EQ(manager.NombreEvenements(), 3);

  int total = 0;
  struct Compteur {
    // A local struct cannot use the variables of the function around it, so it is given the
    // address of the total.
    int* total;
    void Ajouter(int n) { *total += n; }
  } compteur{&total};
  un->Add(TMethode<void(int)>::De(&compteur, &Compteur::Ajouter));
  // The event requested again is the one that received the handler through un, so 5 is added. The
  // 100 goes to the other event, which has no handler; a shared event would give 105.
  manager.Event<TEvenementUn>()->Invoke(5);
  manager.Event<TEvenementDeux>()->Invoke(100);
  EXPECT_EQ(total, 5);
}

}  // namespace NV_FICHIER
}  // namespace nv
