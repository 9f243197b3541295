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

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/base_utilisateurs.h"
#include "app/gestion_base_utilisateurs.h"
#include "core/conversion_dynamique.h"
#include "core/flux.h"
#include "core/guid.h"
#include "core/support/aller_retour.h"
#include "core/support/application_essai.h"
#include "core/support/dossier_temporaire.h"
#include "core/support/versions.h"
#include "engine/domain/support/services_non_attendus_moteur.h"
#include "kernel/base_xi.h"
#include "kernel/net_base.h"
#include "kernel/proxies_services.h"
#include "kernel/support/services_non_attendus.h"
#include "model/params/support/services_non_attendus_modele.h"
#include "net/services/interfaces_declarees.h"
#include "net/services/support/services_non_attendus_reseau.h"
#include "net/transport/support/sockets_essai.h"
#include "serveur/support/programme_servi_essai.h"
#include "serveur/support/services_non_attendus_serveur.h"
#include "services/shared/services_base_utilisateurs.h"
#include "users/instanciateur_base_utilisateurs.h"
#include "users/support/services_non_attendus_utilisateurs.h"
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

  // Visits the published base's list of proxies, then the server's users base's, in a file of its own,
  // its services created as the program creates them.
  void ParcourirBases(const std::function<void(const char* ABase, TListeProxiesServicesInvocables& AListe)>& AVisite) {
    TListeProxiesServicesInvocables* publiee = Programme.Base->NetBase()->BaseXi()->ListeProxies();
    ASSERT_NE(publiee, nullptr);
    AVisite("published base", *publiee);

    InstallerTablesUtilisateurs();
    TCreationServicesLocauxUTI precedente = DefinirCreationServicesLocauxUTI(&CreerServicesBaseUtilisateurs);
    {
      IPtr<TGestionBaseUtilisateurs> gestion(Creer<TGestionBaseUtilisateurs>(
          Creer<TInstanciateurBaseUTIZYVServeur>(modeSrv), FDossier.Chemin() + "/Base.profils"));
      gestion->InstancierBases();
      const bool ouverte = gestion->OuvrirBase(true);
      TListeProxiesServicesInvocables* utilisateurs = ouverte ? gestion->GetBaseXiUTI()->ListeProxies() : nullptr;
      EXPECT_NE(utilisateurs, nullptr);
      if (utilisateurs) AVisite("users base", *utilisateurs);
    }
    DefinirCreationServicesLocauxUTI(std::move(precedente));
  }

  ApplicationEnregistree FApplication{Version("ZYV", 16, 0, 3, 1)};
  DossierTemporaire FDossier;
  TChiffrementInstalle FChiffrement;
  TProgrammeServiEssai Programme;
};

TEST_F(DescriptionsProxies, EveryPublishedProxyIsDescribedAsBeforeTheMigration) {
  std::string document;
  ParcourirBases([&](const char* ABase, TListeProxiesServicesInvocables& AListe) {
    document += std::string("# ") + ABase + "\n" + Descriptions(AListe);
  });

  if (const char* sortie = std::getenv("NV_DESCRIPTIONS_SORTIE")) EcrireFichier(sortie, document);
  const std::string attendu =
      LireFichier(std::string(NV_RACINE_SOURCES) + "/tests/serveur/data/descriptions_proxies.txt");
  ASSERT_FALSE(attendu.empty());
  EXPECT_TRUE(document == attendu) << "a proxy's description changed: set NV_DESCRIPTIONS_SORTIE and compare";
}

// A test double of any service a base publishes starts from its interface's default double, made from
// the interface's rows: one missing here is an interface whose support header lacks its NV_NON_ATTENDU.
TEST_F(DescriptionsProxies, EveryPublishedServiceHasItsDefaultDouble) {
  const std::vector<TGUID>& doubles = DoublesParDefaut();
  size_t services = 0;
  ParcourirBases([&](const char* ABase, TListeProxiesServicesInvocables& AListe) {
    for (const IPtr<IProxyServiceInvocable>& proxy : AListe.TableauProxies(0xFFFFFFFFu)) {
      ++services;
      const TGUID service = proxy->GetService();
      const TInterfaceDeclaree* declaree = TRegistreInterfacesInvocables::Chercher(service);
      EXPECT_NE(std::find(doubles.begin(), doubles.end(), service), doubles.end())
          << ABase << ": " << (declaree ? declaree->Nom : service.ToString()) << " has no default double";
    }
  });
  EXPECT_GT(services, 200u);
}
}  // namespace NV_FICHIER
}  // namespace nv::test
