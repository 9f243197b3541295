// The server information logic over a fake table of connected clients: guests and relays left out of
// the list, "POSTE1 : Via Relais" for a client behind a relay, the address for a client without host;
// the counts and the requester behind a relay (never for 0); a caller without the right lists and
// disconnects nobody; a disconnection asks the administrator's reason and is journalled.
#include "app/infos_serveur.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/support/infos_serveur_doubles.h"
#include "core/adresses.h"
#include "core/erreur.h"
#include "core/exceptions_serialisables.h"
#include "core/support/journaux_espion.h"

namespace nv::test {
namespace NV_FICHIER {

using GP = TypeGenreProcess;

TypeClientConnecte Client(uint32_t AIdent, uint32_t AParent, const std::string& AHost, const std::string& AInfo,
                          GP AGenre = GP::GP_Client, uint16_t APort = 4000) {
  return ClientConnecte(AIdent, AParent, AHost, AInfo, AGenre, APort);
}

class InfosServeur : public ::testing::Test {
 protected:
  InfosServeur() {
    FClients.FClients = {
        Client(1, 1, "ADMIN", "Administrateur"),             // direct, with host
        Client(2, 2, "", "Sans hote", GP::GP_Client, 4100),  // direct, no host
        Client(3, 3, "RELAIS1", "Relais", GP::GP_Relais),    // a relay
        Client(4, 3, "POSTE1", "Professeur"),                // behind the relay
        Client(5, 5, "INVITE", "Invité"),                    // a guest
        Client(6, 3, "POSTE2", "  "),                        // behind the relay, blank name
    };
    FDroits.FAutorises = {1};
  }

  TClientsConnectesFaux FClients;
  TDroitsInfosServeurFaux FDroits;
  TInfosServeur FInfos{FClients, FDroits};
};

TEST_F(InfosServeur, ListsTheClientsButGuestsAndRelays) {
  const TypeInfosClientsConnectes infos = FInfos.GetInfosClientsConnectes(1);
  EXPECT_EQ(infos.Noms, (std::vector<std::string>{"Administrateur", "Sans hote", "Professeur", "  "}));
  EXPECT_EQ(infos.Postes, (std::vector<std::string>{"ADMIN : 4000", "192.168.1.20:4100", "POSTE1 : Via Relais",
                                                    "POSTE2 : Via Relais"}));
  EXPECT_EQ(infos.IdentsConnexion, (std::vector<int32_t>{1, 2, 4, 6}));
  EXPECT_EQ(FDroits.FSujets, std::vector<std::string>{"DQ_UtilisateursServeur"});
}

TEST_F(InfosServeur, CountsAndTheRequesterBehindARelay) {
  struct Cas {
    uint32_t demandeur;
    bool viaRelais;
  };
  for (const Cas& c : {Cas{4, true}, Cas{6, true}, Cas{1, false}, Cas{0, false}, Cas{3, false}}) {
    SCOPED_TRACE(c.demandeur);
    const TypeNombreClientsConnectes n = FInfos.NombreClientsConnectes(c.demandeur);
    EXPECT_EQ(n.Directs, 2u);
    EXPECT_EQ(n.ViaRelais, 2u);
    EXPECT_EQ(n.Relais, 1u);
    EXPECT_EQ(n.DemandeurViaRelais, c.viaRelais);
  }
  // A client behind a relay whose identifier is 0 never makes a requester of 0 "behind a relay".
  FClients.FClients.push_back(Client(0, 3, "POSTE0", "Zero"));
  EXPECT_FALSE(FInfos.NombreClientsConnectes(0).DemandeurViaRelais);
}

TEST_F(InfosServeur, ACallerWithoutTheRightListsAndDisconnectsNobody) {
  TJournauxEspionEnregistre journaux;
  try {
    FInfos.DeconnecterClientConnecte(4, 1);
    ADD_FAILURE() << "no refusal";
  } catch (const EResultatAnnulation& e) {
    EXPECT_STREQ(e.what(), "Droits insuffisants");
    EXPECT_TRUE(ConversionDynamique<TResultatBaseDroitsInsuffisants>(e.GetResultat().get()));
  }
  EXPECT_THROW(FInfos.GetInfosClientsConnectes(4), EResultat);
  EXPECT_TRUE(FClients.FDeconnexions.empty());
  EXPECT_TRUE(journaux->Evenements.empty());
}

TEST_F(InfosServeur, ADisconnectionGivesTheAdministratorsReasonAndIsJournalled) {
  TJournauxEspionEnregistre journaux;
  FInfos.DeconnecterClientConnecte(1, 4);
  ASSERT_EQ(FClients.FDeconnexions.size(), 1u);
  EXPECT_EQ(FClients.FDeconnexions[0], (std::pair<uint32_t, int32_t>{4, MDA_DeconnexionParAdministrateur}));
  ASSERT_EQ(journaux->Evenements.size(), 1u);
  const auto& evenement = journaux->Evenements[0];
  EXPECT_EQ(evenement.Description, "Déconnexion d'un client par l'administrateur");
  EXPECT_NE(evenement.Detail.find("Professeur"), std::string::npos);
  EXPECT_NE(evenement.Detail.find("POSTE1 : Via Relais"), std::string::npos);
  EXPECT_NE(evenement.Detail.find("connexion 1"), std::string::npos);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
