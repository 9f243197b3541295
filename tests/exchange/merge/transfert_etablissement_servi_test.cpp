// The transfer of one establishment into the other on the base the server program serves, while a scripted
// client is logged into the server component (serveur/support/serveur_essai.h): every change the transfer
// makes through the service proxies of the served base reaches the client as a notification naming its
// table: the classes and pupils moved, the secondary establishment deleted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/support/application_essai.h"
#include "core/support/dossier_temporaire.h"
#include "core/support/octets.h"
#include "core/support/versions.h"
#include "exchange/merge/transfert_etablissement.h"
#include "kernel/interlocuteurs.h"
#include "kernel/net_base.h"
#include "kernel/net_donnees.h"
#include "model/shared/table_drv_etablissement.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_zyv_classes.h"
#include "model/timetable/table_zyv_classe.h"
#include "net/transport/codes_ordres.h"
#include "net/transport/ordres_tcp.h"
#include "serveur/support/programme_servi_essai.h"
#include "serveur/support/serveur_essai.h"

namespace nv::test {
namespace NV_FICHIER {

// The fixture serves a base, logs one scripted client into the component E, and lets a test read
// what that client was sent. The order in SetUp matters: the establishments and the two classes
// exist before the client logs in, and its received orders are emptied last, so Notifie starts
// with the transfer's own changes. The records are built through the served base's network tables
// and services, and the checks read the same base through Servie.
class TransfertEtablissementServi : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { AssurerApplicationQt("exchange_merge_tests"); }
  void SetUp() override {
    ASSERT_TRUE(FDossier.Valide());
    Programme.PreparerUtilisateurs();
    ASSERT_TRUE(Programme.OuvrirBase(FDossier.Chemin() + "/"));
    TNetBase& net = *Programme.Base->NetBase();
    // The ETABLISSEMENT record comes first because the ETABLISSEMENTBASE record, which carries the
    // rank, must hold its number. The number returned is that of the second record, the one that
    // classes refer to and that the transfer takes.
    const auto etablissement = [&](const char* ANom, const char* ARNE, TypeRangEtablissement ARang) {
      TypeEtablissement e;
      Servie().FEtablissement->InitialiserArticle(e);
      e.Nom = ANom;
      e.NumeroRNE = ARNE;
      const uint32_t numero = net.NetXiParNomDonnee("ETABLISSEMENT")->NetCreerArticle(&e);
      TypeEtablissementBase eb;
      Servie().FEtablissementBase->InitialiserArticle(eb);
      eb.Rang = ARang;
      eb.NumeroEtablissement = numero;
      return net.NetXiParNomDonnee("ETABLISSEMENTBASE")->NetCreerArticle(&eb);
    };
    // The opened base may already hold establishments. Its main one is then looked up by rank and
    // reused, so that two records never claim the main rank.
    if (Servie().FEtablissementBase->NombreArticles() == 0)
      Principal = etablissement("Lycée Nord", "0750001A", TypeRangEtablissement::Et_Principal);
    else
      Principal = Servie().FEtablissementBase->NumeroArticleDeRangEtablissement(TypeRangEtablissement::Et_Principal);
    Secondaire = etablissement("Collège Sud", "0750002B", TypeRangEtablissement::Et_Secondaire);
    IPtr<IServiceClasse> classes = Servie().GetService<IServiceClasse>();
    ASSERT_TRUE(classes);
    for (const char* nom : {"2NDE1", "2NDE2"}) {
      uint32_t numero = 0;
      classes->Creer(nom, numero, false);
      ASSERT_NE(numero, 0u);
      classes->ModifierEtablissement(numero, Secondaire);
      // Reading the class back proves the starting point: had the class not really been in the
      // secondary establishment, the transfer would have nothing to move and the test would prove
      // nothing.
      ASSERT_EQ(Servie().FClasse->Get(numero).NumeroEtablissement, Secondaire);
      Classes.push_back(numero);
    }
    E.FUtilisateurs.Ajouter("DUPONT", "secret", GU_Standard);
    E.Connecter(Client);
    Client.Login = "DUPONT";
    Client.MotDePasse = "secret";
    // The client asks for modification rights and must be granted them, otherwise SetUp stops here
    // and the test body does not run.
    ASSERT_EQ(E.Loguer(Client, DemandeModif).first, AutoriseModif);
    // The manager holds this interlocutor statically, beyond the life of one test, so TearDown has
    // to take it back.
    TGestionnaireInterlocuteurs::SetInterlocuteurClientsLogues(
        Creer<TInterlocuteurClientsLogues>(IPtr<ICommuniquantReseau>(&*E)));
    // Called only for its effect: the orders received during the login are taken out and dropped.
    E.Recus(Client);
  }
  void TearDown() override {
    // Withdrawn before the program stops and before the members are destroyed, since the
    // interlocutor was built on E, which dies with the fixture.
    TGestionnaireInterlocuteurs::SetInterlocuteurClientsLogues(nullptr);
    Programme.Arreter();
  }
  TBaseXiZYV& Servie() {
    // varies: the network base holds its tables' base as the kernel's base class, of the product it opened
    auto* base = ConversionDynamique<TBaseXiZYV>(Programme.Base->NetBase()->BaseXi());
    // The method returns a reference, so a failed conversion has to throw: there is no null to
    // hand back.
    if (!base) throw std::runtime_error("la base n'est pas une base du produit");
    return *base;
  }
  // The orders the client received since the last call, one line each: the datum's name and its bytes.
  std::string Notifie() {
    std::string octets;
    // Orders with another code, and those whose content cannot be decoded, are skipped, so the
    // text holds only readable network orders.
    for (const TOrdreEmis& o : E.Recus(Client)) {
      TypeOrdreReseauLu lu;
      if (o.Code == CM_ENVOYER_OrdreReseau &&
          LireOrdreReseauTcp(o.Donnees.data(), static_cast<uint32_t>(o.Donnees.size()), lu))
        octets += lu.Nom + ":" + std::string(lu.Buffer) + "\n";
    }
    return octets;
  }
  // Counts the places where the table's name, in the form Compte gives it, occurs in the bytes.
  // These are occurrences and not orders: one order naming the table twice counts for two, which
  // is why the test sets lower bounds. The search resumes one byte after each match, so a match at
  // 10 continues from 11.
  static size_t Changements(const std::string& AOctets, const std::string& ATable) {
    const std::string nom = Compte(ATable);
    size_t nombre = 0;
    for (size_t p = AOctets.find(nom); p != std::string::npos; p = AOctets.find(nom, p + 1)) ++nombre;
    return nombre;
  }

  // Members are built in this order and destroyed in reverse, so the client and the component go
  // before the program, and the program before its temporary folder.
  ApplicationEnregistree FApplication{Version("ZYV", 16, 0, 3, 1)};
  DossierTemporaire FDossier;
  TChiffrementInstalle FChiffrement;
  TProgrammeServiEssai Programme;
  TComposantEssai E;
  TClientEssai Client;
  uint32_t Principal = 0, Secondaire = 0;
  std::vector<uint32_t> Classes;
};

TEST_F(TransfertEtablissementServi, LeClientRecoitChaqueChangement) {
  TBaseXiZYV& base = Servie();
  // The transfer is handed the served base's own proxy list, the one whose changes are expected to
  // reach the client, so it must exist before the call.
  ASSERT_NE(base.ListeProxies(), nullptr);
  TRapportTransfert rapport;
  EXPECT_TRUE(ExecuterTransfertEtablissement(base, base.ListeProxies(), Principal, {Secondaire}, rapport));
  EXPECT_TRUE(rapport.Echecs.empty());
  for (uint32_t c : Classes) EXPECT_EQ(base.FClasse->Get(c).NumeroEtablissement, Principal);
  EXPECT_FALSE(base.FEtablissementBase->Existe(Secondaire));
  const std::string octets = Notifie();
  // Two classes were created, so at least two occurrences are required; further changes to the
  // same table do not fail the test.
  EXPECT_GE(Changements(octets, "CLASSE"), Classes.size()) << "the classes moved";
  EXPECT_GE(Changements(octets, "ETABLISSEMENTBASE"), 1u) << "the deletion of the secondary establishment";
}

}  // namespace NV_FICHIER
}  // namespace nv::test
