// Publish/subscribe on event paths: who is called with which words and in which order, duplicates,
// unsubscription and the cleaning of the tree, deactivation, changes made by subscribers during a
// notification, and the standard events with their decoders.
#include "kernel/chemins_evenements.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/formatter.h"

namespace nv {
namespace NV_FICHIER {

using Mots = std::vector<std::string>;

// A publisher whose notifications can be suspended, as a base in simulation.
class PublisherEssai : public TPublisherStd {
 public:
  // Set directly by the tests. It is read again at each call of NotificationsSuspendues, so a
  // change applies from the next notification without rebuilding the publisher.
  bool Simulation = false;
  bool NotificationsSuspendues() const override { return Simulation; }
};

// A subscriber that writes "name:word/word/...=argument" for every call and may run an action.
struct Abonne {
  std::string Nom;
  // Not owned. Several subscribers write to the same vector, so the order of its entries is the
  // order of the calls across all of them.
  std::vector<std::string>* Journal;
  // Runs after the entry is written, so a call stays recorded even when the action unsubscribes
  // its own subscriber or throws.
  std::function<void()> Action;

  // AMots holds the words that follow the subscribed path. For the name "xics", the words
  // "TXiMatiere" and "12" and an argument of 5, the entry is "xics:TXiMatiere/12=5"; with no words
  // and a null argument it is just "xics:".
  void Recevoir(TPublisher*, std::span<const std::string> AMots, void* AArg) {
    std::string ligne = Nom + ":";
    for (size_t i = 0; i < AMots.size(); ++i) ligne += (i ? "/" : "") + AMots[i];
    // The cast is unchecked: a test that passes an argument must pass the address of an int that
    // lives until the notification returns.
    if (AArg) ligne += "=" + std::to_string(*static_cast<int*>(AArg));
    Journal->push_back(ligne);
    if (Action) Action();
  }
  // Each call builds a new callback from the same object and member function. The publisher has to
  // recognise two of them as equal, because the tests unsubscribe with a fresh callback and not
  // with the one they subscribed. The callback is made from this, so the subscriber must stay in
  // place while it is subscribed.
  TypeCallbackNotification Methode() { return TypeCallbackNotification::De(this, &Abonne::Recevoir); }
};

// Counts the node itself and then its descendants through FSuffixes. A tree with nothing in it
// gives 1, since the root is counted too.
int NombreNoeuds(const TNoeudEvenement& n) {
  int total = 1;
  for (const auto& s : n.FSuffixes) total += NombreNoeuds(*s);
  return total;
}

class PublisherTest : public ::testing::Test {
 protected:
  std::vector<std::string> journal;
  Abonne racine{"racine", &journal, {}};
  Abonne xics{"xics", &journal, {}};
  Abonne table{"table", &journal, {}};
  Abonne autre{"autre", &journal, {}};
  // Declared last, so it is destroyed first, while the subscribers its callbacks were made from
  // still exist.
  PublisherEssai publisher;
};

TEST_F(PublisherTest, SubscribersOnPrefixesReceiveTheRestDeepestFirst) {
  ASSERT_TRUE(publisher.AbonnerATout(racine.Methode()));
  ASSERT_TRUE(publisher.Abonner({"XICS"}, xics.Methode()));
  ASSERT_TRUE(publisher.Abonner({"XICS", "TXiMatiere"}, table.Methode()));
  ASSERT_TRUE(publisher.Abonner({"XICS", "TXiMatiere"}, autre.Methode()));
  // Every expected entry ends in "=5", which shows that each subscriber receives the caller's
  // pointer, at whatever depth it subscribed.
  int arg = 5;
  struct Cas {
    Mots chemin;
    std::vector<std::string> appels;
  };
  // In the first case the path has four words. The two subscribers on "XICS"/"TXiMatiere" get the
  // last two, in the order they subscribed; then "xics" gets three and the root subscriber all
  // four. A path that leaves the known nodes still reaches the subscribers on the part that
  // matched, and the empty path reaches the root alone.
  const std::vector<Cas> cas = {
      {{"XICS", "TXiMatiere", "ApresCreation", "12"},
       {"table:ApresCreation/12=5", "autre:ApresCreation/12=5", "xics:TXiMatiere/ApresCreation/12=5",
        "racine:XICS/TXiMatiere/ApresCreation/12=5"}},
      {{"XICS", "TXiSalle", "ApresCreation"},
       {"xics:TXiSalle/ApresCreation=5", "racine:XICS/TXiSalle/ApresCreation=5"}},
      {{"XICS", "TXiMatiere"}, {"table:=5", "autre:=5", "xics:TXiMatiere=5", "racine:XICS/TXiMatiere=5"}},
      {{"API"}, {"racine:API=5"}},
      {{}, {"racine:=5"}},
      {{"xics", "TXiMatiere"}, {"racine:xics/TXiMatiere=5"}},  // words are case-sensitive
  };
  for (const Cas& c : cas) {
    // The subscriptions are shared by the cases, so the journal is emptied to keep only the calls
    // of the current one.
    journal.clear();
    publisher.Notifier(c.chemin, &arg);
    EXPECT_EQ(journal, c.appels);
  }
}

TEST_F(PublisherTest, ASecondSubscriptionOfTheSameMethodIsRefused) {
  EXPECT_TRUE(publisher.Abonner({"A", "B"}, table.Methode()));
  EXPECT_FALSE(publisher.Abonner({"A", "B"}, table.Methode()));
  EXPECT_TRUE(publisher.Abonner({"A"}, table.Methode()));  // another path
  // An empty callback is refused with false, even on a path that exists.
  EXPECT_FALSE(publisher.Abonner({"A"}, TypeCallbackNotification()));
  publisher.Notifier({"A", "B"}, nullptr);
  // Two entries, one for each path subscribed, the deeper first: "A"/"B" leaves no words and "A"
  // leaves "B". Had the refused duplicate been stored, "table:" would appear twice.
  EXPECT_EQ(journal, (std::vector<std::string>{"table:", "table:B"}));
}

TEST_F(PublisherTest, UnsubscribingTheLastSubscriberFreesTheEmptyNodes) {
  publisher.Abonner({"XICS"}, xics.Methode());
  publisher.Abonner({"XICS", "T", "Op", "1"}, table.Methode());
  publisher.Abonner({"XICS", "T", "Op", "1"}, autre.Methode());
  // Five nodes are the root, "XICS", "T", "Op" and "1". The two subscribers on the full path share
  // its nodes.
  EXPECT_EQ(NombreNoeuds(publisher.Racine()), 5);

  struct Cas {
    Mots chemin;
    Abonne* abonne;
    bool retire;
    int noeuds;
  };
  // The rows depend on their order, as each starts from the tree left by the one before. When
  // "autre" goes, the nodes "1", "Op" and "T" hold nothing and are freed upwards, from 5 nodes to
  // 2; the climb stops at "XICS", which still has a subscriber.
  const std::vector<Cas> cas = {
      {{"XICS", "T", "Op", "1", "plus"}, &table, false, 5},  // deeper than any node
      {{"XICS", "T"}, &table, false, 5},                     // not subscribed there
      {{"XICS", "T", "Op", "1"}, &table, true, 5},           // another subscriber stays
      {{"XICS", "T", "Op", "1"}, &table, false, 5},
      {{"XICS", "T", "Op", "1"}, &autre, true, 2},  // only "XICS" keeps a subscriber
      {{"XICS"}, &xics, true, 1},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(publisher.Desabonner(c.chemin, c.abonne->Methode()), c.retire) << c.abonne->Nom;
    EXPECT_EQ(NombreNoeuds(publisher.Racine()), c.noeuds) << c.abonne->Nom;
  }
  // A path whose nodes are gone can still be notified: nobody is called and nothing is raised.
  publisher.Notifier({"XICS", "T", "Op", "1"}, nullptr);
  EXPECT_TRUE(journal.empty());
}

TEST_F(PublisherTest, AbonnerOuDesabonnerAndViderAbonnes) {
  // The flag chooses the operation, true to subscribe and false to unsubscribe, and the result is
  // that of the operation chosen: removing the same method a second time gives false.
  EXPECT_TRUE(publisher.AbonnerOuDesabonner(true, {"A"}, table.Methode()));
  EXPECT_TRUE(publisher.AbonnerOuDesabonner(false, {"A"}, table.Methode()));
  EXPECT_FALSE(publisher.AbonnerOuDesabonner(false, {"A"}, table.Methode()));
  publisher.Abonner({"A", "B"}, table.Methode());
  publisher.AbonnerATout(racine.Methode());
  publisher.ViderAbonnes();
  // Root, "A" and "B" remain without subscribers. Unlike Desabonner, ViderAbonnes does not free
  // the nodes it empties when called outside a notification.
  EXPECT_EQ(NombreNoeuds(publisher.Racine()), 3);  // the nodes stay
  publisher.Notifier({"A", "B"}, nullptr);
  EXPECT_TRUE(journal.empty());
}

TEST_F(PublisherTest, DeactivationSilencesEveryEventBelowIncludingTheRootSubscribers) {
  publisher.AbonnerATout(racine.Methode());
  publisher.Abonner({"XICS", "T"}, table.Methode());
  // The whole path is examined before anyone is called: a deactivated node on the way also
  // silences the subscribers above it, here the one on the root.
  publisher.ActivationEvenement({"XICS"}, false);
  publisher.Notifier({"XICS", "T", "ApresCreation"}, nullptr);
  publisher.Notifier({"XICS"}, nullptr);
  EXPECT_TRUE(journal.empty());
  publisher.Notifier({"API"}, nullptr);
  EXPECT_EQ(journal, std::vector<std::string>{"racine:API"});

  journal.clear();
  // Deactivations are counted. "XICS" is at 1 from the first call, this one makes 2, the next
  // activation brings it back to 1 and the event stays silent; the second activation reaches 0 and
  // delivery resumes.
  publisher.ActivationEvenement({"XICS"}, false);  // nested
  publisher.ActivationEvenement({"XICS"}, true);
  publisher.Notifier({"XICS", "T"}, nullptr);
  EXPECT_TRUE(journal.empty());
  publisher.ActivationEvenement({"XICS"}, true);
  publisher.Notifier({"XICS", "T"}, nullptr);
  EXPECT_EQ(journal, (std::vector<std::string>{"table:", "racine:XICS/T"}));

  // Deactivating a path below the event's own node does not silence it.
  journal.clear();
  // The event "XICS"/"T" ends above the deactivated node and never passes through it, so both
  // "table" and the root subscriber are called.
  publisher.ActivationEvenement({"XICS", "T", "ApresCreation"}, false);
  publisher.Notifier({"XICS", "T"}, nullptr);
  EXPECT_EQ(journal.size(), 2u);
  publisher.ActivationEvenement({"XICS", "T", "ApresCreation"}, true);

  // The root itself.
  journal.clear();
  // The empty path names the root, which every event goes through, so this silences them all.
  publisher.ActivationEvenement({}, false);
  publisher.Notifier({"API"}, nullptr);
  EXPECT_TRUE(journal.empty());
  publisher.ActivationEvenement({}, true);
}

TEST_F(PublisherTest, ActivatingAnActiveNodeCountsNothingAndLeavesNoNode) {
  publisher.Abonner({"A"}, table.Methode());
  // No node "B" is made just to record that it is active: the count stays at 2, the root and "A".
  publisher.ActivationEvenement({"A", "B"}, true);
  EXPECT_EQ(NombreNoeuds(publisher.Racine()), 2);
  // The surplus activation must be dropped and not kept as a credit. If it took the counter to -1,
  // the deactivation that follows would only bring it back to 0 and "table" would be called.
  publisher.ActivationEvenement({"A"}, true);  // one activation too many
  publisher.ActivationEvenement({"A"}, false);
  publisher.Notifier({"A"}, nullptr);
  EXPECT_TRUE(journal.empty());  // the deactivation holds
  publisher.ActivationEvenement({"A"}, true);
  publisher.Desabonner({"A"}, table.Methode());
  EXPECT_EQ(NombreNoeuds(publisher.Racine()), 1);
  // Deactivation creates the nodes it needs, "X" and "Y", though nobody subscribes there, because
  // the counter has to live somewhere. Once it is back to 0 nothing holds them and both are freed.
  publisher.ActivationEvenement({"X", "Y"}, false);
  EXPECT_EQ(NombreNoeuds(publisher.Racine()), 3);  // a deactivated node is kept
  publisher.ActivationEvenement({"X", "Y"}, true);
  EXPECT_EQ(NombreNoeuds(publisher.Racine()), 1);
}

TEST_F(PublisherTest, SubscribersMayChangeTheTreeDuringANotification) {
  publisher.Abonner({"A", "B"}, table.Methode());
  publisher.Abonner({"A", "B"}, autre.Methode());
  publisher.Abonner({"A"}, xics.Methode());
  // The first subscriber unsubscribes itself and the next one, and subscribes a newcomer.
  table.Action = [&] {
    // These changes touch the very list of subscribers being walked, so the walk must cope with
    // entries that vanish or appear under it.
    EXPECT_TRUE(publisher.Desabonner({"A", "B"}, table.Methode()));
    EXPECT_TRUE(publisher.Desabonner({"A", "B"}, autre.Methode()));
    EXPECT_TRUE(publisher.Abonner({"A", "B"}, racine.Methode()));
    EXPECT_TRUE(publisher.Abonner({"A", "B", "C", "D"}, racine.Methode()));
  };
  publisher.Notifier({"A", "B"}, nullptr);
  // "autre" was removed before its turn and is skipped. "racine" was added to the node being
  // walked and waits for the next notification. The walk then goes on up to "A".
  EXPECT_EQ(journal, (std::vector<std::string>{"table:", "xics:B"}));
  // Root, "A", "B", "C" and "D": the last two come from the subscription made during the walk.
  EXPECT_EQ(NombreNoeuds(publisher.Racine()), 5);

  journal.clear();
  // "xics" is called last, after "racine" on the deeper node, so its action empties every list
  // while the walk is still on "A".
  xics.Action = [&] {
    publisher.ViderAbonnes();
    publisher.Desabonner({"A", "B", "C", "D"}, racine.Methode());
  };
  publisher.Notifier({"A", "B"}, nullptr);
  EXPECT_EQ(journal, (std::vector<std::string>{"racine:", "xics:B"}));
  EXPECT_EQ(NombreNoeuds(publisher.Racine()), 1);  // nodes emptied during the walk are freed after it

  // Without this the next call of "xics" would empty the tree again. It must also subscribe anew,
  // since ViderAbonnes removed it.
  xics.Action = nullptr;
  publisher.Abonner({"A"}, xics.Methode());
  journal.clear();
  publisher.Notifier({"A", "B"}, nullptr);
  EXPECT_EQ(journal, std::vector<std::string>{"xics:B"});  // nothing left on A/B
}

TEST_F(PublisherTest, AnExceptionOfASubscriberStopsTheNotification) {
  publisher.Abonner({"A"}, table.Methode());
  publisher.Abonner({"A"}, autre.Methode());
  // The action changes the list and then throws, so the exception leaves Notifier in the middle of
  // a walk with a removal already made.
  table.Action = [&] {
    publisher.Desabonner({"A"}, table.Methode());
    throw std::runtime_error("refus");
  };
  EXPECT_THROW(publisher.Notifier({"A"}, nullptr), std::runtime_error);
  // The exception reaches the caller at once, and "autre", next in the list, is not called.
  EXPECT_EQ(journal, std::vector<std::string>{"table:"});
  journal.clear();
  publisher.Notifier({"A"}, nullptr);  // the walk after the exception is clean
  EXPECT_EQ(journal, std::vector<std::string>{"autre:"});
}

TEST(PublisherStd, EventPaths) {
  struct Cas {
    Mots chemin;
    Mots attendu;
  };
  // An article of 0 is left out of the path, and the generic operation with it. With article 7 the
  // word "NotifGenerique" is written, so the number keeps its place after an operation. The form
  // with two numbers writes the second even when it is 0, hence "4", "0".
  const std::vector<Cas> cas = {
      {TPublisherStd::EvenementApi("TAPICoursNormal", cNotifApresCreation, 12),
       {"API", "TAPICoursNormal", "ApresCreation", "12"}},
      {TPublisherStd::EvenementApi("conseil", cNotifGenerique, 0), {"API", "conseil"}},
      {TPublisherStd::EvenementApi("conseil", cNotifGenerique, 7), {"API", "conseil", "NotifGenerique", "7"}},
      {TPublisherStd::EvenementApi("conseil", cNotifAvantSuppression, 0), {"API", "conseil", "AvantSuppression"}},
      {TPublisherStd::EvenementApi(Mots{"a", "b"}), {"API", "a", "b"}},
      {TPublisherStd::EvenementApiHebdo(cNotifAnnulationCours, 4), {"HEBDO", "NotifAnnulation", "4"}},
      {TPublisherStd::EvenementApiHebdo(cNotifApresSupprSubstitut, 0), {"HEBDO", "NotifApSupprSubst"}},
      {TPublisherStd::EvenementApiHebdo(cNotifApresModifSubstitut, 4, 0), {"HEBDO", "NotifApModifSubst", "4", "0"}},
      {TPublisherListeBases::EvenementListeBases(ELB_AjoutManuel), {"ELB_AjoutManuel"}},
  };
  for (const Cas& c : cas) EXPECT_EQ(c.chemin, c.attendu);
  EXPECT_STREQ(MotOperationOuverture(cNotifApresFermeture), "NotifApresFermeture");
  EXPECT_STREQ(MotGenreEvenement(evRessource), "RESSOURCE");
  // A value that is no known operation raises an error instead of giving a word.
  EXPECT_THROW(MotOperation(static_cast<TypeOperation>(7)), ERangeError);
}

TEST(PublisherStd, DecodingTheWordsReceived) {
  struct CasArticle {
    const char* mot;
    uint32_t numero;
  };
  // Only plain digits up to 4294967295 are read; a sign, a space, a letter, an empty word or a
  // larger number gives 0. A result of 0 therefore does not tell "0" from an unreadable word.
  for (const CasArticle& c : std::vector<CasArticle>{{"12", 12},
                                                     {"0", 0},
                                                     {"4294967295", 4294967295u},
                                                     {"4294967296", 0},
                                                     {"-3", 0},
                                                     {"+3", 0},
                                                     {" 3", 0},
                                                     {"3a", 0},
                                                     {"", 0}}) {
    EXPECT_EQ(TPublisherStd::QuelArticle(c.mot), c.numero) << c.mot;
  }
  EXPECT_EQ(TPublisherStd::QuelleOperation("ApresSuppression"), cNotifApresSuppression);
  // Words are compared with their case, and an unknown one counts as the generic operation, not as
  // an error.
  EXPECT_EQ(TPublisherStd::QuelleOperation("apressuppression"), cNotifGenerique);
  EXPECT_EQ(TPublisherStd::Article(Mots{}), 0u);
  EXPECT_EQ(TPublisherStd::Article(Mots{"8", "9"}), 8u);

  // These variables are reused from call to call on purpose: each still holds the previous result,
  // so a decoder that left an output untouched for a missing word would be caught. The article,
  // for example, must go from 31 to 0.
  TypeOperation op;
  uint32_t numero;
  std::string texte;
  TPublisherStd::OpEtArticle(Mots{"AvantModification", "31"}, op, numero);
  EXPECT_EQ(op, cNotifAvantModification);
  EXPECT_EQ(numero, 31u);
  TPublisherStd::OpEtArticle(Mots{"AvantModification"}, op, numero);
  EXPECT_EQ(numero, 0u);
  TPublisherStd::OpEtArticle(Mots{}, op, numero);
  EXPECT_EQ(op, cNotifGenerique);
  TPublisherStd::NetXiOpEtArticle(Mots{"TXiMatiere", "ApresCreation", "12"}, texte, op, numero);
  EXPECT_EQ(texte, "TXiMatiere");
  EXPECT_EQ(op, cNotifApresCreation);
  EXPECT_EQ(numero, 12u);
  TPublisherStd::NetXiOpEtArticle(Mots{"TXiMatiere"}, texte, op, numero);
  EXPECT_EQ(op, cNotifGenerique);
  EXPECT_EQ(numero, 0u);
  TPublisherStd::OpEtParametre(Mots{"ApresModification", "Duree"}, op, texte);
  EXPECT_EQ(op, cNotifApresModification);
  EXPECT_EQ(texte, "Duree");
  TPublisherStd::OpEtParametre(Mots{"ApresModification"}, op, texte);
  EXPECT_EQ(texte, "");

  EXPECT_EQ(TPublisherListeBases::QuelEvenementListeBases("ELB_Suppression"), ELB_Suppression);
  // An unknown word gives -1 here, where QuelleOperation falls back on a generic value.
  EXPECT_EQ(TPublisherListeBases::QuelEvenementListeBases("ELB_Autre"), -1);
}

TEST_F(PublisherTest, ApiNotificationsInhibitionAndSuspension) {
  publisher.Abonner({"API"}, xics.Methode());
  publisher.Abonner({"HEBDO"}, table.Methode());
  int arg = 3;
  // NotifierApi takes the argument before the article, while NotifierApiHebdo takes the article
  // first, with an optional second number after the argument that becomes one more word.
  publisher.NotifierApi("conseil", cNotifApresCreation, &arg, 4);
  publisher.NotifierApiHebdo(cNotifAnnulationCours, 9, nullptr);
  publisher.NotifierApiHebdo(cNotifAvantSupprSubstitut, 9, nullptr, 2);
  EXPECT_EQ(journal, (std::vector<std::string>{"xics:conseil/ApresCreation/4=3", "table:NotifAnnulation/9",
                                               "table:NotifAvSupprSubst/9/2"}));

  // Inhibited twice, released once: still silent; released again: delivered.
  struct Etape {
    std::function<void()> action;
    size_t appels;
  };
  // The counter goes 1, 2, 1, 0 and stays at 0, so the probe sent after each step is heard 0, 0,
  // 0, 1 and 1 times.
  const std::vector<Etape> etapes = {
      {[&] { publisher.InhiberAffichage(); }, 0},    {[&] { publisher.InhiberAffichage(); }, 0},
      {[&] { publisher.DesinhiberAffichage(); }, 0}, {[&] { publisher.DesinhiberAffichage(); }, 1},
      {[&] { publisher.DesinhiberAffichage(); }, 1},  // nothing below 0
  };
  for (size_t i = 0; i < etapes.size(); ++i) {
    etapes[i].action();
    journal.clear();
    publisher.NotifierApi("x", cNotifGenerique, nullptr, 0);
    EXPECT_EQ(journal.size(), etapes[i].appels) << "step " << i;
  }
  publisher.InhiberAffichage();
  journal.clear();
  publisher.NotifierApiHebdo(cNotifAnnulationCours, 1, nullptr);  // only "API" is inhibited
  EXPECT_EQ(journal.size(), 1u);
  // Released before the next part, so that the silence checked there comes from the suspension
  // alone.
  publisher.DesinhiberAffichage();

  // Suspension silences both families of events, including the form with two numbers, whereas the
  // inhibition above touches "API" alone.
  publisher.Simulation = true;
  journal.clear();
  publisher.NotifierApi("x", cNotifGenerique, nullptr, 0);
  publisher.NotifierApiHebdo(cNotifAnnulationCours, 1, nullptr);
  publisher.NotifierApiHebdo(cNotifAnnulationCours, 1, nullptr, 2);
  EXPECT_TRUE(journal.empty());
}

TEST(PublisherStd, ApiBlockingCounterNeverGoesBelowZero) {
  PublisherEssai p;
  EXPECT_FALSE(p.GetBlocageApi());
  // Unblocking at 0 must do nothing. If it went to -1, the block that follows would only return to
  // 0 and GetBlocageApi would answer false.
  p.DebloquerApi();
  p.BloquerApi();
  EXPECT_TRUE(p.GetBlocageApi());
  p.BloquerApi();
  p.DebloquerApi();
  EXPECT_TRUE(p.GetBlocageApi());
  p.DebloquerApi();
  EXPECT_FALSE(p.GetBlocageApi());
}

TEST(PublisherListeBases, NotifiesTheEventWithItsArgument) {
  std::vector<std::string> journal;
  Abonne a{"a", &journal, {}};
  TPublisherListeBases p;
  p.AbonnerATout(a.Methode());
  int rang = 2;
  // The path is the single word of the event, without a family word in front, and the root
  // subscriber receives it whole with the int behind the pointer.
  p.NotifierEvenementListeBases(ELB_AjoutCreation, &rang);
  EXPECT_EQ(journal, std::vector<std::string>{"a:ELB_AjoutCreation=2"});
}

}  // namespace NV_FICHIER
}  // namespace nv
