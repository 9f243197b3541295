// The server information service called as a client calls it: through a calling-side proxy read from
// the serving proxy's description, looped back to the serving list. The registration (every client
// type), the bytes of the three methods, the rights taken from the connection being served, and a
// refused disconnection that disconnects nobody.
#include "net/services/service_infos_serveur.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/support/infos_serveur_doubles.h"
#include "core/exceptions_serialisables.h"
#include "core/support/aller_retour.h"
#include "core/support/octets.h"
#include "net/services/support/services_essai.h"

namespace nv::test_service_infos_serveur {
namespace {

using namespace ::nv::test;
using GP = TypeGenreProcess;

// Every client shares port 4000 and one address, so a direct client's expected label follows from
// its host alone: ADMIN becomes "ADMIN : 4000". A client that is its own parent is directly
// connected; one whose parent is another identifier sits behind that relay.
TypeClientConnecte Client(uint32_t AIdent, uint32_t AParent, const std::string& AHost, const std::string& AInfo,
                          GP AGenre = GP::GP_Client) {
  return ClientConnecte(AIdent, AParent, AHost, AInfo, AGenre, 4000, "10.0.0.7");
}

// Writes the serving proxy in the class format and returns the raw bytes, the only thing the
// calling side is given to rebuild its own proxy from.
std::string DescriptionDe(IProxyServiceInvocable* AProxy) {
  TMemoryStream flux;
  FormatterSur(flux)->SerialiserObjet(ConversionDynamique<TObject>(AProxy), TFSComplet::ClasseFormat());
  return Octets(flux);
}

class ServiceInfosServeur : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerClassesServicesEssai();
    // One client for each situation: 1 is direct, 3 is a relay, 4 hangs under relay 3, and 5 is a
    // guest. The tests below expect the guest in neither the list nor the counts.
    FServeur.FClients = {Client(1, 1, "ADMIN", "Administrateur"), Client(3, 3, "RELAIS1", "Relais", GP::GP_Relais),
                         Client(4, 3, "POSTE1", "Professeur"), Client(5, 5, "INVITE", "Invité")};
    FDroits.FAutorises = {1};
    FListe.reset(Creer<TListeProxiesServicesInvocables>());
    Creer<TServiceInfosServeur>(FListe.get(), FServeur, FDroits);  // kept alive by its proxy
    FInvocateur = IPtr<TInvocateurBouclage>(Creer<TInvocateurBouclage>(FListe.get()));
    // The calling proxy is rebuilt from bytes and not taken from the list, so each call goes
    // through the written form of its arguments and results.
    TStringStream flux(DescriptionDe(FListe->GetProxy(IServiceInfosServeur::IID).get()));
    IPtr<TProxyServiceInvocable> proxy = LireProxyServiceInvocable(FormatterSur(flux).get());
    proxy->SetInvocateur(IPtr<IInvocateurService>(FInvocateur.get()));
    FClient = As<IServiceInfosServeur>(proxy.get());
  }
  void TearDown() override {
    // The calling proxy goes first because its calls end in FListe, which is freed next.
    FClient = nullptr;
    FListe.reset();
  }

  // The two doubles are declared before the list and so outlive it. The tests change their fields
  // after SetUp and the service sees the change at its next call.
  TClientsConnectesFaux FServeur;
  TDroitsInfosServeurFaux FDroits;
  UniqueObjet<TListeProxiesServicesInvocables> FListe;
  IPtr<TInvocateurBouclage> FInvocateur;
  IPtr<IServiceInfosServeur> FClient;
};

TEST_F(ServiceInfosServeur, IsOpenToEveryClientTypeUnderItsGuid) {
  IPtr<IProxyServiceInvocable> proxy = FListe->GetProxy(IServiceInfosServeur::IID);
  ASSERT_TRUE(proxy);
  // With all 32 bits set, the mask meets whatever bit a client type uses.
  EXPECT_EQ(proxy->GetVisibilite(), 0xFFFFFFFFu);
  EXPECT_EQ(IServiceInfosServeur::IID, *TGUID::Parse("{515466C2-8F10-4456-A893-DC85B95C1558}"));
}

TEST_F(ServiceInfosServeur, ListsTheClientsForAConnectionWithTheRight) {
  FServeur.FCourante = 1;
  // The array starts filled to show that the call replaces the content of an out argument and does
  // not append to it.
  TStringDynArray noms{"reste"};
  TStringDynArray postes;
  TIntegerDynArray idents;
  FClient->GetInfosClientsConnectes(noms, postes, idents);
  EXPECT_EQ(noms, (TStringDynArray{"Administrateur", "Professeur"}));
  // Client 4 has parent 3, so its label says it comes through the relay where a direct client
  // shows its port.
  EXPECT_EQ(postes, (TStringDynArray{"ADMIN : 4000", "POSTE1 : Via Relais"}));
  EXPECT_EQ(idents, (TIntegerDynArray{1, 4}));
  EXPECT_EQ(FDroits.FDemandeurs, std::vector<uint32_t>{1});
  EXPECT_EQ(FInvocateur->Requete, "");  // only outs
  // The reply carries the outs from the last to the first.
  EXPECT_EQ(Hex(FInvocateur->Reponse),
            Hex(Entier(2) + Entier(1) + Entier(4) + Entier(2) + Compte("ADMIN : 4000") + Compte("POSTE1 : Via Relais") +
                Entier(2) + Compte("Administrateur") + Compte("Professeur")));
}

TEST_F(ServiceInfosServeur, CountsTakeTheRequesterFromTheCallAndNeedNoRight) {
  struct Cas {
    uint32_t demandeur;
    bool viaRelais;
  };
  FServeur.FCourante = 4;  // a connection without the right
  // Client 4 has parent 3 and is via a relay, client 1 is its own parent and is not, and 0 names
  // no connected client, which gives false and no error.
  for (const Cas& c : {Cas{4, true}, Cas{1, false}, Cas{0, false}}) {
    SCOPED_TRACE(c.demandeur);
    // The counts start at 9 and the flag at the opposite of the expected answer, so an out
    // argument left unwritten fails the test.
    uint32_t directs = 9, viaRelais = 9, relais = 9;
    bool demandeurViaRelais = !c.viaRelais;
    FClient->NombreClientsConnectes(directs, viaRelais, relais, demandeurViaRelais, c.demandeur);
    EXPECT_EQ(directs, 1u);
    EXPECT_EQ(viaRelais, 1u);
    EXPECT_EQ(relais, 1u);
    EXPECT_EQ(demandeurViaRelais, c.viaRelais);
    // The requester is the single input, so the request holds that integer and nothing for the
    // four outs.
    EXPECT_EQ(Hex(FInvocateur->Requete), Hex(Entier(static_cast<int32_t>(c.demandeur))));
    EXPECT_EQ(Hex(FInvocateur->Reponse),
              Hex(std::string(1, c.viaRelais ? '\x01' : '\x00') + Entier(1) + Entier(1) + Entier(1)));
  }
  EXPECT_TRUE(FDroits.FDemandeurs.empty());
}

TEST_F(ServiceInfosServeur, ADisconnectionIsCheckedAgainstTheConnectionBeingServed) {
  FServeur.FCourante = 4;
  try {
    // The target, 1, is the authorised client while the connection being served, 4, is not. A
    // check made on the argument would let this call through.
    FClient->DeconnecterClientConnecte(1);
    ADD_FAILURE() << "no refusal";
  } catch (const EResultatAnnulation& e) {  // received by the client as a cancellation of that class
    EXPECT_STREQ(e.what(), "Droits insuffisants");
    ASSERT_TRUE(e.GetResultat());
    EXPECT_TRUE(ConversionDynamique<TResultatBaseDroitsInsuffisants>(e.GetResultat().get()));
  }
  EXPECT_TRUE(FServeur.FDeconnexions.empty());

  FServeur.FCourante = 1;
  FClient->DeconnecterClientConnecte(4);
  EXPECT_EQ(Hex(FInvocateur->Requete), Hex(Entier(4)));
  ASSERT_EQ(FServeur.FDeconnexions.size(), 1u);
  EXPECT_EQ(FServeur.FDeconnexions[0], (std::pair<uint32_t, int32_t>{4, MDA_DeconnexionParAdministrateur}));
  // The refused asker is recorded as well as the accepted one: the right is asked once per call,
  // for 4 and then for 1.
  EXPECT_EQ(FDroits.FDemandeurs, (std::vector<uint32_t>{4, 1}));
}

}  // namespace
}  // namespace nv::test_service_infos_serveur
