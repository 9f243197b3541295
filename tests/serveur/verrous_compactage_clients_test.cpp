// The compaction locks the clients of the server program take on its published base, over real TCP on
// 127.0.0.1 with the program's base in a temporary folder and a users base in memory: each client locks
// through the direct course service with the ident the server knows its connection by; a client whose
// connection drops while it holds locks gives back its own, the base's counter keeping the other
// client's, which that client still holds and releases itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "core/support/application_essai.h"
#include "core/support/dossier_temporaire.h"
#include "core/support/versions.h"
#include "kernel/net_base.h"
#include "model/timetable/service_zyv_cours.h"
#include "model/timetable/verrous_compactage.h"
#include "net/services/interfaces_declarees.h"
#include "net/transport/sockets_qt.h"
#include "net/transport/support/sockets_essai.h"
#include "serveur/client_serveur.h"
#include "serveur/services_integres.h"
#include "serveur/support/programme_servi_essai.h"
#include "serveur/support/serveur_essai.h"

namespace nv::test {
namespace NV_FICHIER {

class VerrousCompactageClients : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { AssurerApplicationQt("serveur_composant_tests"); }
  void SetUp() override {
    ASSERT_TRUE(FDossier.Valide());
    // The supervisor, and a user of a modifying group with its default rights (courses among them).
    Programme.PreparerUtilisateurs();
    ASSERT_TRUE(Programme.OuvrirBase(FDossier.Chemin() + "/"));
    Programme.DemarrerReseau();
    Port = Programme.Port;
  }
  void TearDown() override { Programme.Arreter(); }

  std::vector<uint32_t> Connexions() {
    std::vector<uint32_t> idents;
    for (const TypeClientConnecte& c : Programme.Reseau->Serveur()->Clients()) idents.push_back(c.IdentConnexion);
    return idents;
  }
  // A session of DUPONT and the ident the server knows its connection by.
  std::pair<std::unique_ptr<TSessionClient>, uint32_t> Session() {
    const std::vector<uint32_t> avant = Connexions();
    auto session = OuvrirSession(Port, "DUPONT", "secret");
    for (uint32_t ident : Connexions())
      if (std::find(avant.begin(), avant.end(), ident) == avant.end()) return {std::move(session), ident};
    ADD_FAILURE() << "no new connection";
    return {std::move(session), 0};
  }
  // Turns the event loop until the server no longer holds that connection.
  bool AttendreDeconnexion(uint32_t AIdent) {
    for (int i = 0; i < 250; ++i) {
      const std::vector<uint32_t> idents = Connexions();
      if (std::find(idents.begin(), idents.end(), AIdent) == idents.end()) return true;
      TournerBoucleQt(20);
    }
    return false;
  }
  // The calling side's proxy of the published base's direct course service, handed to the session's
  // connection first.
  static IPtr<IServiceCoursDirect> CoursDirect(TSessionClient& S) {
    const TGUID liste = ServiceDuProgramme<IServiceBasePubliee>(S.Interlocuteur.get())->IdentifiantReseauBasePubliee(1);
    auto distant = [&](auto* AType) {
      using I = std::remove_pointer_t<decltype(AType)>;
      IPtr<TProxyAutoServiceInvocable> proxy = NouveauProxyAuto<I>();
      proxy->SetInvocateur(IPtr<IInvocateurService>(Creer<TInvocateurReseau>(S.Interlocuteur.get(), liste)));
      return As<I>(proxy.get());
    };
    distant(static_cast<IServiceGestionProxies*>(nullptr))->TableauProxies(VisibiliteProduit);
    return distant(static_cast<IServiceCoursDirect*>(nullptr));
  }
  TVerrousCompactage& Verrous() { return VerrousCompactage(*Programme.Base->NetBase()->BaseXi()); }

  ApplicationEnregistree FApplication{Version("ZYV", 16, 0, 3, 1)};
  DossierTemporaire FDossier;
  TChiffrementInstalle FChiffrement;
  TProgrammeServiEssai Programme;
  uint16_t Port = 0;
};

TEST_F(VerrousCompactageClients, AClientDroppedWhileItHoldsLocksGivesBackOnlyItsOwn) {
  auto [premier, identPremier] = Session();
  auto [second, identSecond] = Session();
  ASSERT_NE(identPremier, 0u);
  ASSERT_NE(identSecond, 0u);
  IPtr<IServiceCoursDirect> coursPremier = CoursDirect(*premier);
  IPtr<IServiceCoursDirect> coursSecond = CoursDirect(*second);
  coursPremier->VerrouillerCompactage(1, {}, identPremier);
  coursPremier->VerrouillerCompactage(1, {}, identPremier);
  coursSecond->VerrouillerCompactage(1, {}, identSecond);
  EXPECT_EQ(Verrous().Compteur(), 3);
  EXPECT_EQ(Verrous().VerrousDeConnexion(identPremier), 2);

  // The first client's connection drops with its locks held.
  coursPremier = nullptr;
  premier.reset();
  ASSERT_TRUE(AttendreDeconnexion(identPremier));
  EXPECT_EQ(Verrous().Compteur(), 1);
  EXPECT_EQ(Verrous().VerrousDeConnexion(identPremier), 0);
  EXPECT_EQ(Verrous().VerrousDeConnexion(identSecond), 1);

  // The second still holds its lock, and gives it back.
  coursSecond->VerrouillerCompactage(-1, {}, identSecond);
  EXPECT_EQ(Verrous().Compteur(), 0);
  EXPECT_EQ(Verrous().VerrousDeConnexion(identSecond), 0);
  coursSecond = nullptr;
  second->Client.Deconnecter();
  ASSERT_TRUE(AttendreDeconnexion(identSecond));
  EXPECT_EQ(Verrous().Compteur(), 0);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
