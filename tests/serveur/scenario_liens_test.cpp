// One scenario of orders on both links: the kernel's loopback and the server component reached by a
// logged-in client; and the interlocutor of the logged-in clients reaching real connections.
#include <functional>

#include <gtest/gtest.h>

#include "kernel/comportements_reseau.h"
#include "kernel/support/bouclage_reseau.h"
#include "kernel/support/ordres_fixtures.h"
#include "net/transport/codes_ordres.h"
#include "serveur/support/serveur_essai.h"

namespace nv::test {
namespace NV_FICHIER {

// Sends test orders through a fixture that logs one client into a server component, then checks
// what comes back or arrives. The first test runs the same block over the loopback and over the
// client's link, so both must give identical answers. The second registers a process-wide
// interlocutor and reads the orders queued for each connection.
class ScenarioLiens : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerClassesOrdresTest();
    E.FUtilisateurs.Ajouter("DUPONT", "secret", GU_Standard);
    E.Connecter(Client);
    Client.Login = "DUPONT";
    Client.MotDePasse = "secret";
    ASSERT_EQ(E.Loguer(Client, DemandeModif).first, AutoriseModif);
    Bouclage = IPtr<TCommuniquantBouclage>(Creer<TCommuniquantBouclage>());
    Lien = E.Lien(Client);
  }
  // The registration is static and outlasts the fixture, while the second test builds it on this
  // fixture's component, so it is cleared even when a test stops early.
  void TearDown() override { TGestionnaireInterlocuteurs::SetInterlocuteurClientsLogues(nullptr); }

  TComposantEssai E;
  TClientEssai Client;
  IPtr<TCommuniquantBouclage> Bouclage;
  IPtr<TLienClient> Lien;
};

TEST_F(ScenarioLiens, LesMemesReponsesEtLesMemesExceptionsSurLesDeuxLiens) {
  for (ICommuniquantReseau* lien :
       {static_cast<ICommuniquantReseau*>(Bouclage.get()), static_cast<ICommuniquantReseau*>(Lien.get())}) {
    UniqueObjet<TInterlocuteurClientUnique> interlocuteur(
        Creer<TInterlocuteurClientUnique>(IPtr<ICommuniquantReseau>(lien), 0));
    auto ordre = OrdreTrois(5, "abc", interlocuteur.get());
    IPtr<IResultat> resultat = ordre->Executer(TComportementSynchrone::ClasseComportement());
    // varies: the order's result is of the class its execution made
    auto* texte = dynamic_cast<TResultatTexte*>(resultat.get());
    // A fatal check, because the next line dereferences the cast: text "abc" and number 5 must
    // come back as "abc 5".
    ASSERT_NE(texte, nullptr);
    EXPECT_EQ(texte->Texte(), "abc 5");

    // A serialisable exception comes back with its class, message and result.
    auto abandon = OrdreTrois(1, TexteAbandon, interlocuteur.get());
    try {
      abandon->Executer(TComportementSynchrone::ClasseComportement());
      // Reached only if nothing was thrown; an exception of another class escapes this catch and
      // fails the test too.
      ADD_FAILURE() << "no exception";
    } catch (const EExceptionAbandonUtilisateur& e) {
      EXPECT_EQ(e.Message(), "refusé par le serveur");
      ASSERT_TRUE(e.GetResultat());
      EXPECT_TRUE(e.GetResultat()->GetEstUneErreur());
    }
    // Here only the general serialisable class and the message are expected on either link.
    auto simple = OrdreTrois(1, TexteNonSerialisable, interlocuteur.get());
    AttendreErreur<EExceptionSerialisable>([&] { simple->Executer(TComportementSynchrone::ClasseComportement()); },
                                           "Argument hors limites");
  }
}

TEST_F(ScenarioLiens, LInterlocuteurDesClientsLoguesAtteintLesConnexionsLoguees) {
  TClientEssai nonLogue("10.0.0.9");
  E.Connecter(nonLogue);
  TGestionnaireInterlocuteurs::SetInterlocuteurClientsLogues(
      Creer<TInterlocuteurClientsLogues>(IPtr<ICommuniquantReseau>(&*E)));
  // Reading empties the client's queue, so orders left from the login are not counted below.
  E.Recus(Client);
  auto ordre = OrdreTrois(2, "notifie", TGestionnaireInterlocuteurs::GetInterlocuteurClientsLogues());
  ordre->Executer(TComportementAsynchrone::ClasseComportement());
  const std::vector<TOrdreEmis> recus = E.Recus(Client);
  // Exactly one order must have arrived, which also makes the access to the first element below
  // valid.
  ASSERT_EQ(Codes(recus), (std::vector<uint32_t>{CM_ENVOYER_OrdreReseau}));
  TypeOrdreReseauLu lu;
  ASSERT_TRUE(LireOrdreReseauTcp(recus[0].Donnees.data(), static_cast<uint32_t>(recus[0].Donnees.size()), lu));
  EXPECT_EQ(lu.Nom, "TOrdreTrois");
  // A connection without a login receives nothing, although it was open when the order was sent.
  EXPECT_TRUE(E.Recus(nonLogue).empty());
}

}  // namespace NV_FICHIER
}  // namespace nv::test
