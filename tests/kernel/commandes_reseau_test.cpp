// Commands and composite commands: a command wishes no reply, a notification goes to the logged-in
// clients; the composite's request byte for byte, its empty reply, the in-order execution of its
// sub-commands, and the refusal of streams that name a class that is not a command, of corrupt
// counts and of runaway nesting.
#include "kernel/commandes_reseau.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/binary_formatter.h"
#include "core/support/octets.h"
#include "kernel/interlocuteurs.h"
#include "kernel/support/bouclage_reseau.h"
#include "kernel/support/net_donnees_fixtures.h"
#include "kernel/support/ordres_fixtures.h"

namespace nv::test_commandes {
namespace {

using namespace ::nv::test;

std::string Ecrire(TOrdreReseau& AOrdre, TypeClasseFormatSerialisation AFormat) {
  TMemoryStream flux;
  FormatterCommandes(flux, nullptr, false)->SerialiserObjet(&AOrdre, AFormat);
  return Octets(flux);
}

UniqueObjet<TCommandeReseau> Lire(const std::string& AOctets) {
  TStringStream flux(AOctets);
  return LireCommandeReseau(FormatterCommandes(flux, nullptr, false).get(), TFSModeRequete::ClasseFormat());
}

UniqueObjet<TCommandeReseauComposee> ComposeeDe(const std::vector<int32_t>& ANumeros) {
  UniqueObjet<TCommandeReseauComposee> composee(Creer<TCommandeReseauComposee>(nullptr));
  for (int32_t n : ANumeros) composee->AjouterSousCommande(NotificationTest(n));
  return composee;
}

std::string RequeteComposee(const std::string& ANomClasse, const std::vector<std::string>& ASousRequetes) {
  std::string r = Compte(ANomClasse) + H("00") + Entier(static_cast<int32_t>(ASousRequetes.size()));
  for (const std::string& s : ASousRequetes) r += s;
  return r;
}

class CommandesReseau : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerClassesOrdresTest();
    DeclarerClassesCommandesTest();
    TNotificationTest::Executees.clear();
  }
};

}  // namespace

TEST_F(CommandesReseau, ACommandWishesNoReplyAndANotificationGoesToTheLoggedInClients) {
  IPtr<ICommuniquantReseau> lien(Creer<TCommuniquantBouclage>());
  auto* logues = Creer<TInterlocuteurClientsLogues>(lien);
  TGestionnaireInterlocuteurs::SetInterlocuteurClientsLogues(logues);
  UniqueObjet<TNotificationTest> notification(NotificationTest(1));
  EXPECT_FALSE(notification->AvecReponse());
  EXPECT_EQ(notification->Interlocuteur(), logues);
  UniqueObjet<TCommandeReseauComposee> composee(Creer<TCommandeReseauComposee>(true, nullptr));
  EXPECT_TRUE(composee->AvecReponse());
  // A notification read gets the reader's interlocutor, as any order.
  TStringStream flux(RequeteNotificationTest(3));
  UniqueObjet<TCommandeReseau> lue =
      LireCommandeReseau(FormatterCommandes(flux, nullptr, false).get(), TFSModeRequete::ClasseFormat());
  EXPECT_EQ(lue->Interlocuteur(), TGestionnaireInterlocuteurs::InterlocuteurLocalCourant());
  EXPECT_FALSE(lue->AvecReponse());
  TGestionnaireInterlocuteurs::SetInterlocuteurClientsLogues(nullptr);
}

TEST_F(CommandesReseau, ACompositeOfThreeNotificationsByteForByte) {
  auto composee = ComposeeDe({4, 5, 6});
  const std::string attendu = RequeteComposee(
      "TCOMMANDERESEAUCOMPOSEE", {RequeteNotificationTest(4), RequeteNotificationTest(5), RequeteNotificationTest(6)});
  EXPECT_EQ(Ecrire(*composee, TFSModeRequete::ClasseFormat()), attendu);
  // The reply carries nothing after the class name, not even the result.
  EXPECT_EQ(Ecrire(*composee, TFSModeReponse::ClasseFormat()), Compte("TCOMMANDERESEAUCOMPOSEE"));

  // Read back: the same sub-commands, in order, owned by the composite alone; written again, the same bytes.
  UniqueObjet<TCommandeReseau> lu = Lire(attendu);
  // varies: read back from bytes, the object is of the class they name
  auto* relue = dynamic_cast<TCommandeReseauComposee*>(lu.get());
  ASSERT_NE(relue, nullptr);
  ASSERT_EQ(relue->NombreSousCommandes(), 3);
  for (int32_t i = 0; i < 3; ++i) EXPECT_FALSE(relue->SousCommande(i)->EstTemporaire());
  EXPECT_EQ(Ecrire(*relue, TFSModeRequete::ClasseFormat()), attendu);
}

TEST_F(CommandesReseau, ExecutingACompositeRunsItsSubCommandsInOrderInProcess) {
  auto composee = ComposeeDe({3, 1, 2});
  IPtr<IResultat> resultat = composee->Executer(TComportementLocal::ClasseComportement());
  EXPECT_FALSE(resultat);
  EXPECT_EQ(TNotificationTest::Executees, (std::vector<int32_t>{3, 1, 2}));

  // Nested composites run depth first, still in order.
  UniqueObjet<TNotificationsReseau> paquet(Creer<TNotificationsReseau>(nullptr));
  paquet->AjouterSousCommande(NotificationTest(7));
  paquet->AjouterSousCommande(ComposeeDe({8, 9}).release());
  paquet->AjouterSousCommande(nullptr);
  TNotificationTest::Executees.clear();
  paquet->Executer(TComportementLocal::ClasseComportement());
  EXPECT_EQ(TNotificationTest::Executees, (std::vector<int32_t>{7, 8, 9}));
}

TEST_F(CommandesReseau, StreamsThatAreNotCommandsAreRefusedBeforeAnythingIsCreated) {
  struct Cas {
    const char* Nom;
    std::string Octets;
    std::string Message;
  };
  const std::string pasUneCommande = "Un objet de classe %s a été lu à la place d'une commande réseau";
  const std::vector<Cas> cas = {
      {"an order that is not a command", RequeteTrois(false, 1, "x"), FormaterMessage(pasUneCommande, {"TORDRETROIS"})},
      {"a serialisable class", Compte("TSENTINELLE") + H("00"), FormaterMessage(pasUneCommande, {"TSENTINELLE"})},
      {"nil", Compte("NIL"), FormaterMessage(pasUneCommande, {"NIL"})},
      {"an order inside a composite",
       RequeteComposee("TNOTIFICATIONSRESEAU", {RequeteNotificationTest(1), RequeteTrois(false, 1, "x")}),
       FormaterMessage(pasUneCommande, {"TORDRETROIS"})},
      {"a sentinel inside a composite", RequeteComposee("TCOMMANDERESEAUCOMPOSEE", {Compte("TSENTINELLE") + H("00")}),
       FormaterMessage(pasUneCommande, {"TSENTINELLE"})},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TOrdreTrois::Executions = 0;
    TSentinelle::Constructions = 0;
    AttendreErreur<EFormatterError>([&] { Lire(c.Octets); }, c.Message);
    EXPECT_EQ(TSentinelle::Constructions, 0);
    EXPECT_EQ(TOrdreTrois::Executions, 0);
  }
  // A reader restricted to composites refuses a plain notification.
  TStringStream flux(RequeteNotificationTest(1));
  AttendreErreur<EFormatterError>(
      [&] {
        LireCommandeReseau(FormatterCommandes(flux, nullptr, false).get(), TFSModeRequete::ClasseFormat(),
                           TCommandeReseauComposee::ClasseStatique());
      },
      FormaterMessage(pasUneCommande, {"TNOTIFICATIONTEST"}));
}

TEST_F(CommandesReseau, CorruptCompositesFailCleanly) {
  const std::string entete = Compte("TCOMMANDERESEAUCOMPOSEE") + H("00");
  const std::string complete =
      RequeteComposee("TCOMMANDERESEAUCOMPOSEE", {RequeteNotificationTest(1), RequeteNotificationTest(2)});
  AttendreErreur<EReadError>([&] { Lire(entete + Entier(-1)); }, "Nombre de sous-commandes invalide : -1");
  AttendreErreur<EReadError>([&] { Lire(entete + Entier(1000000)); }, "Nombre de sous-commandes invalide : 1000000");
  // Every truncation of a sound composite raises a stream error and leaks nothing.
  for (size_t n = 0; n < complete.size(); ++n) {
    SCOPED_TRACE(n);
    EXPECT_THROW(Lire(complete.substr(0, n)), Exception);
  }
  EXPECT_NO_THROW(Lire(complete));
}

TEST_F(CommandesReseau, RunawayNestingIsRefused) {
  // 600 composites each holding the next: deeper than any real message.
  std::string octets;
  for (int i = 0; i < 600; ++i) octets += Compte("TCOMMANDERESEAUCOMPOSEE") + H("00") + Entier(1);
  octets += RequeteNotificationTest(1);
  EXPECT_THROW(Lire(octets), EFormatterError);
  // Shallow nesting reads.
  std::string peuProfond;
  for (int i = 0; i < 5; ++i) peuProfond += Compte("TCOMMANDERESEAUCOMPOSEE") + H("00") + Entier(1);
  peuProfond += RequeteNotificationTest(1);
  EXPECT_NO_THROW(Lire(peuProfond));
}

}  // namespace nv::test_commandes
