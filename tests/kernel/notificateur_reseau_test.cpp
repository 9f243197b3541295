// The network notifier over the loopback interlocutor of the logged-in clients: commands leave one by
// one outside a server treatment and in bundles inside it (threshold, bundle size, the remainder at
// the end), the bytes of a bundle, the commands run on the receiving side in order (a modification
// command replays on the client's table), the thresholds' setters; and the work session's event.
#include "kernel/notificateur_reseau.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/support/octets.h"
#include "kernel/interlocuteurs.h"
#include "kernel/support/bouclage_reseau.h"
#include "kernel/support/net_donnees_fixtures.h"

namespace nv::test_notificateur {
namespace {

using namespace ::nv::test;

// The class name that opens a request, and the number of sub-commands of a bundle's request.
std::string ClasseRequete(const std::string& ARequete) {
  // A request starts with the name's length as a 4-byte little-endian integer, followed by the
  // letters. For "TNOTIFICATIONSRESEAU" bytes 0 to 3 hold 20 and the name is bytes 4 to 23.
  return ARequete.substr(4, static_cast<size_t>(LirePetitBoutiste<int32_t>(ARequete.data())));
}

// Meaningful only for a bundle's request: in any other class these four bytes would be something
// else, so Envois tests the class name before calling this.
int32_t TaillePaquet(const std::string& ARequete) {
  // The extra 1 skips the zero byte that follows the name. With the 20-letter bundle class the
  // count therefore starts at 4 + 20 + 1 = 25.
  const size_t debut = 4 + ClasseRequete(ARequete).size() + 1;
  return LirePetitBoutiste<int32_t>(ARequete.data() + debut);
}

// Puts the loopback behind the global interlocutor of the logged-in clients, so one call on a
// notifier leaves two traces: the raw request in Bouclage->Echanges and, once run on the receiving
// side, the command's number in TNotificationTest::Executees.
class NotificateurReseau : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerClassesCommandesTest();
    // The list is static and survives from one test to the next, so it must be emptied before the
    // tests compare it with an exact sequence.
    TNotificationTest::Executees.clear();
    Bouclage = Creer<TCommuniquantBouclage>();
    Lien = IPtr<ICommuniquantReseau>(Bouclage);
    TGestionnaireInterlocuteurs::SetInterlocuteurClientsLogues(Creer<TInterlocuteurClientsLogues>(Lien));
  }
  void TearDown() override { TGestionnaireInterlocuteurs::SetInterlocuteurClientsLogues(nullptr); }

  // What went over the link: "1" for a command sent alone, "P<n>" for a bundle of n.
  std::vector<std::string> Envois() const {
    // Besides summarising, each call checks how every exchange was sent: to all logged-in clients,
    // without waiting for an answer, and with the special authorisation 1, the same value the
    // tests give as third constructor argument.
    std::vector<std::string> r;
    for (const TEchangeBouclage& e : Bouclage->Echanges) {
      EXPECT_EQ(e.Infos.Genre, GE_TousLogues);
      EXPECT_FALSE(e.Synchrone);
      EXPECT_EQ(e.AutorisationsSpeciales, 1);
      // Any class other than the bundle's counts as a lone command, so modification commands also
      // show as "1". A bundle holding a single command stays distinct, as "P1".
      if (ClasseRequete(e.Requete) == "TNOTIFICATIONSRESEAU")
        r.push_back("P" + std::to_string(TaillePaquet(e.Requete)));
      else
        r.push_back("1");
    }
    return r;
  }

  // Both bounds are included, and a range whose end is below its start adds nothing: the case with
  // 0 commands calls it with 1 and 0.
  void Ajouter(TNetNotifiantReseau& ANotifiant, int32_t ADe, int32_t AA) {
    for (int32_t n = ADe; n <= AA; ++n) ANotifiant.AjouterCommandeModif(NotificationTest(n));
  }

  // Follows the same bounds as Ajouter, so Suite(1, 0) is the empty list expected when nothing was
  // queued.
  static std::vector<int32_t> Suite(int32_t ADe, int32_t AA) {
    std::vector<int32_t> r;
    for (int32_t n = ADe; n <= AA; ++n) r.push_back(n);
    return r;
  }

  // Typed view of the object that Lien also refers to, kept because the tests read the recorded
  // exchanges, which they don't reach through the interface.
  TCommuniquantBouclage* Bouclage = nullptr;
  IPtr<ICommuniquantReseau> Lien;
};

}  // namespace

TEST_F(NotificateurReseau, OutsideATreatmentEachCommandLeavesAtOnceAndAlone) {
  TNetNotifiantReseau notifiant(20, 10, 1);
  Ajouter(notifiant, 1, 3);
  EXPECT_EQ(notifiant.NombreEnAttente(), 0);
  EXPECT_EQ(Envois(), (std::vector<std::string>{"1", "1", "1"}));
  EXPECT_EQ(Bouclage->Echanges[0].Requete, RequeteNotificationTest(1));
  EXPECT_EQ(TNotificationTest::Executees, Suite(1, 3));
}

// PendantTraitement is what has left before the treatment ends, ALaFin the whole history
// afterwards, so ALaFin always begins with the entries of PendantTraitement.
TEST_F(NotificateurReseau, DuringATreatmentCommandsLeaveInBundles) {
  struct Cas {
    const char* Nom;
    int32_t Seuil, NbNotifications, Commandes;
    std::vector<std::string> PendantTraitement, ALaFin;
  };
  // With threshold 20 and bundles of 10, the 20th command sends 10 and leaves 10, and the 30th and
  // 40th do the same. After 45 commands 15 wait, and the end sends them as one P15: the bundle
  // size does not split the remainder. With threshold 5 the size 10 is cut to 5, so 12 commands
  // give 5, 5, then 2.
  const std::vector<Cas> cas = {
      {"threshold 20, bundles of 10, 25 commands", 20, 10, 25, {"P10"}, {"P10", "P15"}},
      {"threshold 20, bundles of 10, 45 commands", 20, 10, 45, {"P10", "P10", "P10"}, {"P10", "P10", "P10", "P15"}},
      {"bundle size above the threshold: all leave", 5, 10, 12, {"P5", "P5"}, {"P5", "P5", "P2"}},
      {"a single queued command leaves in a bundle of one", 20, 10, 1, {}, {"P1"}},
      {"nothing queued: nothing sent", 20, 10, 0, {}, {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    // The loopback and the static list are shared by all the cases, so both records must start
    // empty for each one.
    Bouclage->Echanges.clear();
    TNotificationTest::Executees.clear();
    TNetNotifiantReseau notifiant(c.Seuil, c.NbNotifications, 1);
    notifiant.CommencerTraitementReseau();
    Ajouter(notifiant, 1, c.Commandes);
    // Must be read before the treatment is ended, since ending it flushes the queue and would hide
    // which bundles the threshold alone released.
    EXPECT_EQ(Envois(), c.PendantTraitement);
    notifiant.TerminerTraitementReseau();
    EXPECT_FALSE(notifiant.TraitementReseauEnCours());
    EXPECT_EQ(notifiant.NombreEnAttente(), 0);
    EXPECT_EQ(Envois(), c.ALaFin);
    // The receiving side ran every command once, in the order they were committed.
    EXPECT_EQ(TNotificationTest::Executees, Suite(1, c.Commandes));
  }
}

TEST_F(NotificateurReseau, TwentyFiveCommandsOfATreatmentStepByStep) {
  TNetNotifiantReseau notifiant(20, 10, 1);
  notifiant.CommencerTraitementReseau();
  notifiant.CommencerTraitementReseau();  // not re-entrant: nothing changes
  // One command short of the threshold: everything still waits.
  Ajouter(notifiant, 1, 19);
  EXPECT_TRUE(Bouclage->Echanges.empty());
  EXPECT_EQ(notifiant.NombreEnAttente(), 19);
  // The 20th command reaches the threshold. Only one bundle of 10 leaves, not the whole queue, so
  // 10 remain.
  Ajouter(notifiant, 20, 20);
  ASSERT_EQ(Bouclage->Echanges.size(), 1u);
  EXPECT_EQ(notifiant.NombreEnAttente(), 10);
  // The bundle of the 10 oldest, byte for byte.
  std::string attendu = Compte("TNOTIFICATIONSRESEAU") + H("00") + Entier(10);
  // The sub-requests follow the count end to end with no separator, each with the same bytes as
  // when it is sent alone.
  for (int32_t n = 1; n <= 10; ++n) attendu += RequeteNotificationTest(n);
  EXPECT_EQ(Bouclage->Echanges[0].Requete, attendu);
  // 10 left over plus 5 new ones make 15, under the threshold, so nothing more is sent until the
  // treatment ends.
  Ajouter(notifiant, 21, 25);
  EXPECT_EQ(notifiant.NombreEnAttente(), 15);
  notifiant.TerminerTraitementReseau();
  EXPECT_EQ(Envois(), (std::vector<std::string>{"P10", "P15"}));
  // After the treatment, commands leave alone again.
  Ajouter(notifiant, 26, 26);
  EXPECT_EQ(Envois(), (std::vector<std::string>{"P10", "P15", "1"}));
}

TEST_F(NotificateurReseau, ModificationCommandsReachTheClientsTable) {
  // Two separate bases hold a table of the same name. The commands are built on the server's
  // table, and their replay must act on the client's.
  UniqueObjet<TNetBaseTest> serveur(Creer<TNetBaseTest>()), client(Creer<TNetBaseTest>());
  auto* table = serveur->Ajouter(Creer<TNetXiTest>(serveur.get(), "MATIERES"));
  auto* tableClient = client->Ajouter(Creer<TNetXiTest>(client.get(), "MATIERES"));
  // The receiving side reads with the local interlocutor's context: the client's base.
  TInterlocuteur* local = TGestionnaireInterlocuteurs::InterlocuteurLocalCourant();
  local->SetContexteSerialisation(client->Contexte());
  TNetXiTest::Rejeux.clear();

  TNetNotifiantReseau notifiant(20, 10, 1);
  const uint32_t a = table->Ajouter(ArticleTest(1, 10, "AAAA"));
  // No treatment is open yet, so this one leaves alone, while the next two wait for the end and
  // share a bundle.
  notifiant.AjouterCommandeModif(Creer<TCommandeModificationArticle>(table, TypeNetCommande::C, a, nullptr));
  notifiant.CommencerTraitementReseau();
  const uint32_t b = table->Ajouter(ArticleTest(2, 20, "BBBB"));
  notifiant.AjouterCommandeModif(Creer<TCommandeModificationArticle>(table, TypeNetCommande::C, b, nullptr));
  notifiant.AjouterCommandeModif(Creer<TCommandeModificationArticle>(table, TypeNetCommande::S, a, nullptr));
  // The article leaves the server's table while the S command naming it is still queued; the
  // bundle goes out only at the next line.
  table->Articles.erase(a);
  notifiant.TerminerTraitementReseau();
  // The local interlocutor is not owned by the test, so it must let go of the client's context
  // before the client base is destroyed.
  local->SetContexteSerialisation(nullptr);

  EXPECT_EQ(Envois(), (std::vector<std::string>{"1", "P2"}));
  EXPECT_EQ(Bouclage->Echanges[0].Requete, RequeteArticle("MATIERES", 0, 1, OctetsArticle(ArticleTest(1, 10, "AAAA"))));
  // Each entry reads table, operation, article identifier. The operation shows as 0 for the two C
  // commands and 2 for the S one, so article 1 is created, then 2, then 1 is removed, leaving only
  // 2 on the client.
  EXPECT_EQ(TNetXiTest::Rejeux, (std::vector<std::string>{"MATIERES:0:1", "MATIERES:0:2", "MATIERES:2:1"}));
  ASSERT_EQ(tableClient->Articles.size(), 1u);
  EXPECT_EQ(tableClient->Articles.begin()->second.Ident, 2u);
  EXPECT_TRUE(Bouclage->DerniereExceptionDistante.empty()) << Bouclage->DerniereExceptionDistante;
}

TEST_F(NotificateurReseau, InvalidThresholdsAreIgnored) {
  struct Cas {
    const char* Nom;
    int32_t Seuil, NbNotifications;
    int32_t NouveauSeuil, NouveauNb;
    int32_t SeuilAttendu, NbAttendu;
  };
  // In the fourth case SetSeuil(4) pulls the bundle size from 10 down to 4, and the 0 that follows
  // is ignored, giving 4 and 4. In the last one the constructor has already cut 10 to 5, and both
  // setters are ignored.
  const std::vector<Cas> cas = {
      {"valid", 20, 10, 30, 15, 30, 15},
      {"zero and negative ignored", 20, 10, 0, -1, 20, 10},
      {"bundle above the threshold ignored", 20, 10, 20, 21, 20, 10},
      {"a lower threshold lowers the bundle size", 20, 10, 4, 0, 4, 4},
      {"bundle size above the threshold at creation", 5, 10, -1, 0, 5, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TNetNotifiantReseau notifiant(c.Seuil, c.NbNotifications, 1);
    // The threshold goes first because it limits the bundle size: in the first case 15 is checked
    // against 30.
    notifiant.SetSeuil(c.NouveauSeuil);
    notifiant.SetNbNotifications(c.NouveauNb);
    EXPECT_EQ(notifiant.Seuil(), c.SeuilAttendu);
    EXPECT_EQ(notifiant.NbNotifications(), c.NbAttendu);
  }
}

TEST_F(NotificateurReseau, CommandsNeverSentAreFreedWithTheNotifier) {
  auto notifiant = std::make_unique<TNetNotifiantReseau>(20, 10, 1);
  notifiant->CommencerTraitementReseau();
  Ajouter(*notifiant, 1, 3);
  // Destroying the notifier with its treatment still open does not flush: the three commands, well
  // under the threshold, are neither sent nor run.
  notifiant.reset();
  EXPECT_TRUE(Bouclage->Echanges.empty());
  EXPECT_TRUE(TNotificationTest::Executees.empty());
}

namespace {

// Makes the permission switchable. The plain TNetSessionDeTravail refuses to report changes, as
// the end of the test below shows, so without this override no event would ever fire.
class TSessionServeurTest : public TNetSessionDeTravail {
 public:
  using TNetSessionDeTravail::TNetSessionDeTravail;
  bool PeutSignalerModification() override { return Autorise; }
  bool Autorise = true;
};

// Reads the state from the session during the event itself, which shows that the new state is
// already in place when listeners are called.
struct TEcouteSession {
  void Changement(ISessionDeTravail* ASession) { Etats.push_back(ASession->GetSessionModifiee()); }
  std::vector<bool> Etats;
};

}  // namespace

TEST(SessionDeTravail, EachChangeOfStateFiresTheEventOnce) {
  TMulticastEventsManager evenements;
  TEcouteSession ecoute;
  evenements.Event<TSessionDeTravailChangeEvent>()->Add(
      TMethode<void(ISessionDeTravail*)>::De(&ecoute, &TEcouteSession::Changement));
  // Declared after the events manager and the listener, so it is destroyed before both.
  UniqueObjet<TSessionServeurTest> session(Creer<TSessionServeurTest>(&evenements, nullptr, nullptr));

  session->ReInitialiserSession();  // not modified: nothing
  EXPECT_TRUE(ecoute.Etats.empty());
  session->DeclencherSessionModifiee();
  session->DeclencherSessionModifiee();
  EXPECT_TRUE(session->SessionModifiee());
  session->ReInitialiserSession();
  session->ReInitialiserSession();
  // Two triggers and three resets give only two events: a call that leaves the state as it was
  // stays silent.
  EXPECT_EQ(ecoute.Etats, (std::vector<bool>{true, false}));

  // A session that may not report changes stays unmodified.
  session->Autorise = false;
  session->DeclencherSessionModifiee();
  EXPECT_FALSE(session->SessionModifiee());
  UniqueObjet<TNetSessionDeTravail> base(Creer<TNetSessionDeTravail>(&evenements, nullptr, nullptr));
  base->DeclencherSessionModifiee();
  EXPECT_FALSE(base->SessionModifiee());
  // Neither refused trigger fired an event, although both sessions use the manager the listener is
  // attached to.
  EXPECT_EQ(ecoute.Etats.size(), 2u);
}

}  // namespace nv::test_notificateur
