// What a client reads of every service the server program publishes: the description of each proxy on
// the published base's list and on the users base's (its methods, their parameters' types and modes,
// each parameter's serialiser and the stored table of the record numbers and records it carries), as the
// bytes the server writes, compared with data/descriptions_proxies.txt. The file holds the descriptions
// the services gave before their declarations moved into their interfaces' rows: whatever the way a
// service declares its record numbers, a client reads the same bytes.
//
// One block per proxy, in the order of the GUIDs: "{GUID} mask bytes", then the bytes, 96 to a line,
// printable ASCII as it stands (a backslash doubled) and every other byte as \xNN. Set
// NV_DESCRIPTIONS_SORTIE to a file name to have the test write there the document it made.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/base_utilisateurs.h"
#include "app/gestion_base_utilisateurs.h"
#include "core/conversion_dynamique.h"
#include "core/flux.h"
#include "core/guid.h"
#include "core/support/aller_retour.h"
#include "core/support/application_essai.h"
#include "core/support/dossier_temporaire.h"
#include "core/support/versions.h"
#include "kernel/base_xi.h"
#include "kernel/net_base.h"
#include "kernel/proxies_services.h"
#include "net/transport/support/sockets_essai.h"
#include "serveur/support/programme_servi_essai.h"
#include "services/shared/services_base_utilisateurs.h"
#include "users/instanciateur_base_utilisateurs.h"
#include "users/tables_utilisateurs.h"

namespace nv::test {
namespace NV_FICHIER {

std::string Echappe(std::string_view AOctets) {
  std::string texte;
  for (unsigned char c : AOctets) {
    if (c == '\\') {
      texte += "\\\\";
    } else if (c >= 0x20 && c < 0x7F) {
      texte += static_cast<char>(c);
    } else {
      char hexa[5];
      std::snprintf(hexa, sizeof hexa, "\\x%02X", c);
      texte += hexa;
    }
  }
  return texte;
}

// The blocks of every proxy of the list, whatever its client types.
std::string Descriptions(TListeProxiesServicesInvocables& AListe) {
  std::string document;
  for (const IPtr<IProxyServiceInvocable>& proxy : AListe.TableauProxies(0xFFFFFFFFu)) {
    TMemoryStream flux;
    FormatterSur(flux)->SerialiserObjet(ConversionDynamique<TObject>(proxy.get()), TFSComplet::ClasseFormat());
    const std::string octets = Octets(flux);
    document += proxy->GetService().ToString() + " " + std::to_string(proxy->GetVisibilite()) + " " +
                std::to_string(octets.size()) + "\n";
    const std::string texte = Echappe(octets);
    for (size_t i = 0; i < texte.size(); i += 96) document += "  " + texte.substr(i, 96) + "\n";
  }
  return document;
}

class DescriptionsProxies : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { AssurerApplicationQt("serveur_composant_tests"); }
  void SetUp() override {
    ASSERT_TRUE(FDossier.Valide());
    Programme.PreparerUtilisateurs();
    ASSERT_TRUE(Programme.OuvrirBase(FDossier.Chemin() + "/"));
  }
  void TearDown() override { Programme.Arreter(); }

  ApplicationEnregistree FApplication{Version("ZYV", 16, 0, 3, 1)};
  DossierTemporaire FDossier;
  TChiffrementInstalle FChiffrement;
  TProgrammeServiEssai Programme;
};

TEST_F(DescriptionsProxies, EveryPublishedProxyIsDescribedAsBeforeTheMigration) {
  TListeProxiesServicesInvocables* publiee = Programme.Base->NetBase()->BaseXi()->ListeProxies();
  ASSERT_NE(publiee, nullptr);
  std::string document = "# published base\n" + Descriptions(*publiee);

  // The server's users base, in a file of its own, its services created as the program creates them.
  InstallerTablesUtilisateurs();
  TCreationServicesLocauxUTI precedente = DefinirCreationServicesLocauxUTI(&CreerServicesBaseUtilisateurs);
  {
    IPtr<TGestionBaseUtilisateurs> gestion(Creer<TGestionBaseUtilisateurs>(
        Creer<TInstanciateurBaseUTIZYVServeur>(modeSrv), FDossier.Chemin() + "/Base.profils"));
    gestion->InstancierBases();
    const bool ouverte = gestion->OuvrirBase(true);
    TListeProxiesServicesInvocables* utilisateurs = ouverte ? gestion->GetBaseXiUTI()->ListeProxies() : nullptr;
    EXPECT_NE(utilisateurs, nullptr);
    if (utilisateurs) document += "# users base\n" + Descriptions(*utilisateurs);
  }
  DefinirCreationServicesLocauxUTI(std::move(precedente));

  if (const char* sortie = std::getenv("NV_DESCRIPTIONS_SORTIE")) EcrireFichier(sortie, document);
  const std::string attendu =
      LireFichier(std::string(NV_RACINE_SOURCES) + "/tests/serveur/data/descriptions_proxies.txt");
  ASSERT_FALSE(attendu.empty());
  EXPECT_TRUE(document == attendu) << "a proxy's description changed: set NV_DESCRIPTIONS_SORTIE and compare";
}

}  // namespace NV_FICHIER
}  // namespace nv::test
