// The server program's base: created in an empty data folder for its owner only, published while open,
// saved at the close and found again; a file it cannot read is refused and left as it was.
#include "net/serveur/base_programme.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "core/conversion_dynamique.h"
#include "core/support/application_essai.h"
#include "core/support/dossier_temporaire.h"
#include "kernel/liste_net_bases.h"
#include "model/shared/base_xi_drv.h"
#include "net/services/proxies_services_locaux.h"
#include "storage/timetable/net_base_drv.h"

namespace nv::test {
namespace {

class BaseProgramme : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(FDossier.Valide()); }
  std::string Dossier() const { return FDossier.Chemin() + "/"; }
  std::string Fichier() const { return Dossier() + NomFichierBaseServeur; }

  // The server writes its base in this product's current version, which its storage reads back.
  ApplicationEnregistree FApplication{Version("ZYV", 16, 0, 3, 1)};
  DossierTemporaire FDossier;
};

uint32_t CiviliteDeNom(TNetBase* ANetBase, const std::string& ANom) {
  return static_cast<TBaseXiDrv*>(ANetBase->BaseXi())->FCivilite->NumeroArticleDeNom(ANom);
}

TEST_F(BaseProgramme, CreatedForItsOwnerPublishedSavedAtTheCloseAndFoundAgain) {
  {
    IPtr<TBaseServeurProgramme> base(Creer<TBaseServeurProgramme>());
    EXPECT_TRUE(base->Ouvrir(Dossier()));
    EXPECT_EQ(base->NomFichier(), Fichier());
    ASSERT_NE(base->NetBase(), nullptr);
    EXPECT_EQ(ListeNetBasesGlobale()->GetNetBasePubliee(), base->NetBase());
    struct stat etat {};
    ASSERT_EQ(::stat(Fichier().c_str(), &etat), 0);
    EXPECT_EQ(etat.st_mode & 0777, 0600u);
    EXPECT_THROW(base->Ouvrir(Dossier()), Exception);
    // The base of the shared tables has the shared part of the local services, given to its tables.
    TListeProxiesServicesInvocables* proxies = base->NetBase()->ProxiesServicesLocaux();
    EXPECT_NE(ConversionDynamique<TProxiesServicesLocauxDrv>(proxies), nullptr);
    EXPECT_EQ(base->NetBase()->BaseXi()->ListeProxies(), proxies);
    EXPECT_TRUE(proxies->ProxyRecense(LigneServiceLocal("TServiceMatiere")->Premier.Guid));

    auto* baseXi = static_cast<TBaseXiDrv*>(base->NetBase()->BaseXi());
    TypeCivilite civilite;
    baseXi->FCivilite->InitialiserArticle(civilite);
    civilite.Nom = "Docteur";
    base->NetBase()->NetXiParNomDonnee("CIVILITE")->NetCreerArticle(&civilite);
    base->Fermer();
    EXPECT_EQ(base->NetBase(), nullptr);
    EXPECT_EQ(base->NomFichier(), "");
    EXPECT_FALSE(ListeNetBasesGlobale()->NetBaseAssignee(0));
    base->Fermer();  // nothing open: nothing done
  }
  struct stat etat {};
  ASSERT_EQ(::stat(Fichier().c_str(), &etat), 0);
  EXPECT_EQ(etat.st_mode & 0777, 0600u);

  IPtr<TBaseServeurProgramme> base(Creer<TBaseServeurProgramme>());
  EXPECT_FALSE(base->Ouvrir(Dossier()));
  EXPECT_NE(CiviliteDeNom(base->NetBase(), "Docteur"), 0u);
  base->Fermer();
}

TEST_F(BaseProgramme, AFileItCannotReadIsRefusedAndLeftAsItWas) {
  const struct {
    const char* Nom;
    std::string Octets;
  } cas[] = {
      {"empty", ""},
      {"not a base", "Ceci n'est pas une base de l'établissement."},
      {"a header cut short", std::string("\x45\x10\x01\x00ZYV", 7)},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    EcrireFichier(Fichier(), c.Octets);
    IPtr<TBaseServeurProgramme> base(Creer<TBaseServeurProgramme>());
    EXPECT_THROW(base->Ouvrir(Dossier()), Exception);
    EXPECT_EQ(base->NetBase(), nullptr);
    EXPECT_FALSE(ListeNetBasesGlobale()->NetBaseAssignee(0));
    EXPECT_EQ(LireFichier(Fichier()), c.Octets);
  }
}

}  // namespace
}  // namespace nv::test
