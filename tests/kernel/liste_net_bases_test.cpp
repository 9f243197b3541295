// The list of open bases by rank: creation of a rank's pair through the instantiator, unknown and free
// ranks, freeing one rank and emptying the list, with the global table variables and the list's
// events; the names of a rank's base; the program-wide list and its routines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/objet_interfacable.h"
#include "kernel/liste_net_bases.h"
#include "kernel/support/base_xi_fixtures.h"

namespace nv {
namespace NV_FICHIER {

using namespace nv_test_base;

// Writes down the events of the list, with the pair each one carries.
struct TAbonneListe {
  std::vector<std::string> evenements;
  std::vector<TypeCoupleBaseXiNetBase> couples;
  // Both vectors grow on each call, even when the event has no words, so the same index names an
  // event and its pair. The pair is copied, but its pointers are not kept alive: after a removal
  // they may be compared, not followed.
  void Recevoir(TPublisher*, std::span<const std::string> AMots, void* AArg) {
    evenements.push_back(AMots.empty() ? std::string() : AMots[0]);
    couples.push_back(*static_cast<TypeCoupleBaseXiNetBase*>(AArg));
  }
};

class ListeNetBases : public ::testing::Test {
 protected:
  // The instantiator writes to the fixture's journal, and the subscriber is attached before any
  // base exists, so a test sees the events of its own calls from the first creation on.
  void SetUp() override {
    FInstanciateur = Creer<TInstanciateurTest>(&FJournal);
    FListe.reset(Creer<TListeNetBases>());
    FListe->SetInstanciateurBase(FInstanciateur.get());
    FListe->SetMajGlobalesTablesXi(Creer<TMajGlobalesTest>(FGlobales));
    FListe->Publisher().AbonnerATout(TypeCallbackNotification::De(&FAbonne, &TAbonneListe::Recevoir));
  }
  // The list goes first: freeing the bases it still holds writes to the journal and clears the
  // global variables, which must both still exist.
  void TearDown() override {
    FListe.reset();
    FInstanciateur = nullptr;
  }

  // The explicit null makes this a lookup that creates no base, though it still lengthens the
  // array if the rank is beyond it. The unchecked cast holds only for bases made by the test
  // instantiator.
  TNetBaseTest* NetBase(uint32_t ARang) { return static_cast<TNetBaseTest*>(FListe->GetNetBase(ARang, nullptr)); }

  Journal FJournal;
  TGlobalesTest FGlobales;
  TAbonneListe FAbonne;
  IPtr<TInstanciateurTest> FInstanciateur;
  UniqueObjet<TListeNetBases> FListe;
};

// The fixture's list does have an instantiator; passing null for one call suppresses creation,
// whereas leaving the argument out falls back on the list's own.
TEST_F(ListeNetBases, UnknownRanksWithoutInstantiator) {
  EXPECT_EQ(FListe->GetBaseXi(4), nullptr);
  EXPECT_EQ(FListe->NombreRangs(), 0u);  // reading does not grow the array
  EXPECT_EQ(FListe->GetNetBase(4, nullptr), nullptr);
  EXPECT_EQ(FListe->NombreRangs(), 5u);  // asking for a rank does
  EXPECT_EQ(FListe->RangLibre(), 0u);
  EXPECT_FALSE(FListe->NetBaseAssignee(4));
  // Rank 40 lies beyond the five entries now held; these queries answer false instead of throwing.
  EXPECT_FALSE(FListe->NetBaseAssignee(40));
  EXPECT_FALSE(FListe->NetBaseChargee(40));
  EXPECT_FALSE(FListe->NetBaseModifiee(40));
  // Ranks 0 to 4 all hold no base here, yet a null base is not matched with an empty rank: the
  // answer is -1, not 0.
  EXPECT_EQ(FListe->RangNetBase(nullptr), -1);
  FListe->FreeNetBase(2);   // an empty rank: nothing
  FListe->FreeNetBase(50);  // beyond the array: nothing
  EXPECT_TRUE(FAbonne.evenements.empty());
  EXPECT_EQ(FInstanciateur->FNbInstanciations, 0);
}

TEST_F(ListeNetBases, ARankTooHighIsRefused) {
  EXPECT_THROW(FListe->GetNetBase(NbMaxRangsNetBases), EListError);
  // The bound is checked before the array grows, so a refused rank leaves the length at 0. The
  // highest rank accepted is one below the limit, and asking for it brings the length exactly to
  // the limit.
  EXPECT_EQ(FListe->NombreRangs(), 0u);
  EXPECT_EQ(FListe->GetNetBase(NbMaxRangsNetBases - 1, nullptr), nullptr);
  EXPECT_EQ(FListe->NombreRangs(), NbMaxRangsNetBases);
}

TEST_F(ListeNetBases, CreatesThePairOfARankOnce) {
  TNetBase* net = FListe->GetNetBase(1);
  ASSERT_NE(net, nullptr);
  // A second request finds the pair in place: same pointer, and the instantiation count stays at
  // 1.
  EXPECT_EQ(FListe->GetNetBase(1), net);
  EXPECT_EQ(FInstanciateur->FNbInstanciations, 1);
  EXPECT_EQ(FListe->NombreRangs(), 2u);
  // varies: the list hands its bases as any base
  auto* base = dynamic_cast<TBaseXiTest*>(FListe->GetBaseXi(1));
  ASSERT_NE(base, nullptr);
  EXPECT_EQ(base->RangBase(), 1u);
  EXPECT_EQ(static_cast<TNetBaseTest*>(net)->BaseXi(), base);
  EXPECT_EQ(FListe->RangNetBase(net), 1);
  EXPECT_TRUE(FListe->NetBaseAssignee(1));
  EXPECT_FALSE(FListe->NetBaseAssignee(0));
  // Creating rank 1 first lengthened the array to 2 but left rank 0 empty, so the lowest free rank
  // is still 0.
  EXPECT_EQ(FListe->RangLibre(), 0u);

  // The variables of rank 1 point into the new base; the variable bound to rank 0 does not move.
  EXPECT_EQ(FGlobales.Matieres[1], base->Matieres());
  // This variable holds the address of the table's own current article, so it is valid only as
  // long as the base is.
  EXPECT_EQ(FGlobales.FenetresMatieres[1], &base->Matieres()->ArticleCourant());
  EXPECT_EQ(FGlobales.Cours[1], base->Cours());
  EXPECT_EQ(FGlobales.Bases[1], base);
  EXPECT_EQ(FGlobales.Base0, nullptr);
  EXPECT_EQ(FGlobales.Matieres[0], nullptr);

  // A single event, although the rank was asked for twice: finding an existing pair announces
  // nothing.
  ASSERT_EQ(FAbonne.evenements, (std::vector<std::string>{"ELB_AjoutCreation"}));
  EXPECT_EQ(FAbonne.couples[0].NetBase, net);
  EXPECT_EQ(FAbonne.couples[0].BaseXi, base);
  EXPECT_EQ(FJournal, (Journal{"net1:baseXi"}));
}

TEST_F(ListeNetBases, AGivenInstantiatorOverridesTheListsOwn) {
  IPtr<TInstanciateurTest> autre(Creer<TInstanciateurTest>(&FJournal));
  EXPECT_NE(FListe->GetNetBase(0, autre.get()), nullptr);
  EXPECT_EQ(autre->FNbInstanciations, 1);
  EXPECT_EQ(FInstanciateur->FNbInstanciations, 0);
  // The override concerns only who makes the pair; the list still installs it and updates its
  // global variables.
  EXPECT_EQ(FGlobales.Base0, FListe->GetBaseXi(0));
}

// A rank holds both bases or neither: without a network base, no base of tables is kept, no
// variable is set and no event is sent.
TEST_F(ListeNetBases, AnInstantiatorThatMakesNoNetworkBaseLeavesTheRankEmpty) {
  FInstanciateur->FSansNetBase = true;
  EXPECT_EQ(FListe->GetNetBase(0), nullptr);
  EXPECT_EQ(FListe->GetBaseXi(0), nullptr);
  EXPECT_EQ(FGlobales.Base0, nullptr);
  EXPECT_TRUE(FAbonne.evenements.empty());
}

TEST_F(ListeNetBases, FreeingARankLeavesTheOthersAlone) {
  FListe->GetNetBase(0);
  FListe->GetNetBase(1);
  FListe->GetNetBase(2);
  // The pointers are taken before the removal, because the list no longer gives them for rank 1
  // afterwards.
  TBaseXi* base0 = FListe->GetBaseXi(0);
  TNetBase* net1 = FListe->GetNetBase(1);
  TBaseXi* base1 = FListe->GetBaseXi(1);
  EXPECT_EQ(FListe->RangLibre(), 3u);  // full: the array's length
  FJournal.clear();
  FAbonne.evenements.clear();
  FAbonne.couples.clear();

  FListe->FreeNetBase(1);
  EXPECT_EQ(FListe->RangLibre(), 1u);
  EXPECT_FALSE(FListe->NetBaseAssignee(1));
  EXPECT_EQ(FListe->GetBaseXi(1), nullptr);
  // The base is already destroyed at this point; its old address serves only as a value to search
  // for.
  EXPECT_EQ(FListe->RangNetBase(net1), -1);
  // Freeing a rank empties its entry without shortening the array or shifting the others, so rank
  // 2 keeps its number.
  EXPECT_EQ(FListe->NombreRangs(), 3u);
  // The network base is detached before it goes; the base of tables goes after it.
  EXPECT_EQ(FJournal, (Journal{"net1:baseXi:nil", "net1:liberee"}));
  ASSERT_EQ(FAbonne.evenements, (std::vector<std::string>{"ELB_Suppression"}));
  EXPECT_EQ(FAbonne.couples[0].NetBase, net1);
  EXPECT_EQ(FAbonne.couples[0].BaseXi, base1);

  EXPECT_EQ(FGlobales.Matieres[1], nullptr);
  EXPECT_EQ(FGlobales.FenetresMatieres[1], nullptr);
  EXPECT_EQ(FGlobales.Bases[1], nullptr);
  EXPECT_EQ(FGlobales.Bases[0], base0);
  EXPECT_EQ(FGlobales.Base0, base0);
  EXPECT_NE(FGlobales.Matieres[0], nullptr);
  EXPECT_NE(FGlobales.Matieres[2], nullptr);

  // The free rank is the one given again.
  EXPECT_NE(FListe->GetNetBase(FListe->RangLibre()), nullptr);
  EXPECT_EQ(FListe->RangLibre(), 3u);
}

TEST_F(ListeNetBases, RanksBeyondAVariableArrayLeaveItUntouched) {
  FListe->GetNetBase(5);  // the test arrays hold ranks 0 to 2
  EXPECT_NE(FListe->GetBaseXi(5), nullptr);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(FGlobales.Bases[i], nullptr);
  // The removal has to respect the bounds of the variable arrays just as the creation did.
  FListe->FreeNetBase(5);
}

TEST_F(ListeNetBases, EmptyingFreesEveryRankAndClearsTheVariables) {
  FListe->GetNetBase(0);
  FListe->GetNetBase(2);
  FJournal.clear();
  FListe->Vider();
  EXPECT_EQ(FListe->NombreRangs(), 0u);
  // Ranks are freed in ascending order, each base detached and destroyed before the next is
  // touched; rank 1, never filled, leaves no trace. Unlike freeing one rank, emptying also brings
  // the length back to 0.
  EXPECT_EQ(FJournal, (Journal{"net0:baseXi:nil", "net0:liberee", "net2:baseXi:nil", "net2:liberee"}));
  EXPECT_EQ(FGlobales.Base0, nullptr);
  EXPECT_EQ(FGlobales.Bases[0], nullptr);
  EXPECT_EQ(FGlobales.Bases[2], nullptr);
  EXPECT_EQ(FGlobales.Matieres[2], nullptr);
  EXPECT_EQ(FGlobales.FenetresMatieres[0], nullptr);
}

TEST_F(ListeNetBases, NamesOfALoadedBase) {
  FListe->GetNetBase(0);
  TNetBaseTest* net = NetBase(0);
  net->SetNomBaseTest("/srv/bases/College 2026.zyv");
  EXPECT_EQ(FListe->NomFichierNetBase(0), "");  // not loaded
  EXPECT_EQ(FListe->RepertoireNetBase(0), "");
  net->FChargee = true;
  EXPECT_TRUE(FListe->NetBaseChargee(0));
  EXPECT_EQ(FListe->NomFichierNetBase(0), "College 2026.zyv");
  // The directory keeps its final slash, so directory and file name joined give the full name
  // again.
  EXPECT_EQ(FListe->RepertoireNetBase(0), "/srv/bases/");
  EXPECT_FALSE(FListe->NetBaseModifiee(0));
  net->FModifiee = true;
  EXPECT_TRUE(FListe->NetBaseModifiee(0));
}

TEST_F(ListeNetBases, PublishedBaseComesFromTheInstantiator) {
  // An instantiator with no published base makes the call throw, while a list without any
  // instantiator, as below, answers null.
  EXPECT_THROW(FListe->GetNetBasePubliee(), Exception);
  TNetBase* net = FListe->GetNetBase(0);
  FInstanciateur->FPubliee = net;
  EXPECT_EQ(FListe->GetNetBasePubliee(), net);
  FListe->SetInstanciateurBase(nullptr);
  EXPECT_EQ(FListe->GetNetBasePubliee(), nullptr);
  EXPECT_EQ(FListe->GetNetBase(1), nullptr);  // no instantiator any more
}

// A subscriber that refuses the removal of a base.
struct TAbonneRefus {
  void Recevoir(TPublisher*, std::span<const std::string>, void*) { throw Exception("refus"); }
};

TEST_F(ListeNetBases, AFailingSubscriberDoesNotKeepAFreedRankInstalled) {
  FListe->GetNetBase(0);
  TAbonneRefus refus;
  // Only the removal event is subscribed to, and after the creation, so the exception can come
  // from nowhere but the freeing below.
  FListe->Publisher().Abonner(TPublisherListeBases::EvenementListeBases(ELB_Suppression),
                              TypeCallbackNotification::De(&refus, &TAbonneRefus::Recevoir));
  EXPECT_THROW(FListe->FreeNetBase(0), Exception);
  // The exception reaches the caller, yet the rank is already empty and its variable cleared: a
  // subscriber can report a failure but cannot cancel the removal.
  EXPECT_FALSE(FListe->NetBaseAssignee(0));
  EXPECT_EQ(FGlobales.Base0, nullptr);
}

TEST(ListeNetBasesGlobale, RoutinesOverTheProgramWideList) {
  // The list is shared by the whole process, so this sweep drops what an earlier test may have
  // left and the ranks start from 0.
  TClasseFinalisable::FinaliserClasses();
  Journal journal;
  IPtr<TInstanciateurTest> instanciateur(Creer<TInstanciateurTest>(&journal));
  ListeNetBasesGlobale()->SetInstanciateurBase(instanciateur.get());
  EXPECT_EQ(ListeNetBasesGlobale(), TSingletonListeNetBases::Liste());

  EXPECT_EQ(RangBaseLibre(), 0u);
  TNetBase* net0 = NetBaseDeRang(0);
  ASSERT_NE(net0, nullptr);
  auto* net1 = static_cast<TNetBaseTest*>(NetBaseDeRang(1));
  EXPECT_EQ(RangDeNetBase(net1), 1);
  EXPECT_TRUE(NetBaseDeRangAssignee(1));
  EXPECT_EQ(BaseXiDeRang(1), ListeNetBasesGlobale()->GetBaseXi(1));

  struct Cas {
    std::string Nom, Fichier, Court, Repertoire;
  };
  // The short name loses only what follows the last dot: College.2026.zyv gives College.2026. A
  // name without a slash has an empty directory, and one without a dot is its own short name.
  for (const Cas& c : {Cas{"/srv/bases/College.2026.zyv", "College.2026.zyv", "College.2026", "/srv/bases/"},
                       Cas{"base", "base", "base", ""}, Cas{"", "", "", ""}}) {
    SCOPED_TRACE(c.Nom);
    net1->SetNomBaseTest(c.Nom);
    EXPECT_EQ(NomBaseDeRang(1), c.Nom);
    // Rank 1 is not marked loaded yet, and these routines still answer; the list's own
    // NomFichierNetBase gives an empty string in that state.
    EXPECT_EQ(NomFichierBaseDeRang(1), c.Fichier);
    EXPECT_EQ(NomCourtBaseDeRang(1), c.Court);
    EXPECT_EQ(RepertoireBaseDeRang(1), c.Repertoire);
  }
  EXPECT_EQ(NomBaseDeRang(7), "");
  EXPECT_FALSE(NetBaseDeRangChargee(1));
  net1->FChargee = true;
  EXPECT_TRUE(NetBaseDeRangChargee(1));
  EXPECT_FALSE(SessionBaseDeRangModifiee(1));
  net1->FModifiee = true;
  EXPECT_TRUE(SessionBaseDeRangModifiee(1));
  EXPECT_FALSE(SessionBaseDeRangModifiee(9));

  EXPECT_EQ(RangBaseCourante(), 0u);
  EXPECT_EQ(NetBaseCourante(), net0);
  SetRangBaseCourante(1);
  EXPECT_EQ(NetBaseCourante(), net1);
  // The current rank is program-wide state; it goes back to 0 so that it does not designate the
  // base freed next.
  SetRangBaseCourante(0);

  LibererNetBaseDeRang(1);
  EXPECT_FALSE(NetBaseDeRangAssignee(1));
  EXPECT_EQ(RangBaseLibre(), 1u);

  // The finalisation sweep frees the list with the bases it still holds.
  journal.clear();
  TClasseFinalisable::FinaliserClasses();
  // Only rank 0 appears, since rank 1 was freed before the journal was cleared.
  EXPECT_EQ(journal, (Journal{"net0:baseXi:nil", "net0:liberee"}));
  // The sweep also removes the list's finaliser from the register; the next access then makes a
  // fresh list.
  EXPECT_FALSE(TClasseFinalisable::EstEnregistree(&TSingletonListeNetBases::Finaliser));
  EXPECT_EQ(ListeNetBasesGlobale()->NombreRangs(), 0u);  // a new, empty list
  // The check above created that new list, so a last sweep is needed to leave none behind for
  // later tests.
  TClasseFinalisable::FinaliserClasses();
}

}  // namespace NV_FICHIER
}  // namespace nv
