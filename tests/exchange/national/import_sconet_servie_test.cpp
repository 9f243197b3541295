// The SCONET import on the base the server program serves (its base side over a temporary data folder)
// while a scripted client is logged into the server component (serveur/support/serveur_essai.h): the
// import's GEP records and pupils reach the client as notifications naming their tables;
// the base closed without being saved holds what the import wrote from its journal alone, and saved,
// closed and reopened it holds the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/support/application_essai.h"
#include "core/support/dossier_temporaire.h"
#include "core/support/octets.h"
#include "core/support/versions.h"
#include "exchange/national/import_sconet.h"
#include "exchange/national/support/base_sconet_essai.h"
#include "kernel/interlocuteurs.h"
#include "kernel/net_base.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_matiere_gep.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_eleve_gep.h"
#include "net/transport/codes_ordres.h"
#include "net/transport/ordres_tcp.h"
#include "serveur/support/programme_servi_essai.h"
#include "serveur/support/serveur_essai.h"

namespace nv::test {
namespace NV_FICHIER {

TBaseXiZYV& Produit(TNetBase& ANetBase) {
  // varies: the network base holds its tables' base as the kernel's base class, of the product it opened
  auto* base = ConversionDynamique<TBaseXiZYV>(ANetBase.BaseXi());
  if (!base) throw std::runtime_error("la base n'est pas une base du produit");
  return *base;
}

// What the import leaves that the base stores: the GEP pupils with their division, the GEP divisions and
// subjects, the timetable's pupils; sorted (the GEP responsibles live in memory only).
std::vector<std::string> Importes(TBaseXiZYV& ABase) {
  std::vector<std::string> lignes;
  for (uint32_t n : ABase.FEleveGEP->NumerosArticles()) {
    const TypeEleveGEP e = ABase.FEleveGEP->Get(n);
    lignes.push_back("eleve_gep " + e.Nom.VersChaine() + " " + e.Prenom.VersChaine() + " " +
                     std::to_string(e.NumeroDivision));
  }
  for (uint32_t n : ABase.FDivisionGEP->NumerosArticles())
    lignes.push_back("division_gep " + ABase.FDivisionGEP->Get(n).Nom.VersChaine());
  for (uint32_t n : ABase.FMatiereGEP->NumerosArticles())
    lignes.push_back("matiere_gep " + ABase.FMatiereGEP->Get(n).Code.VersChaine());
  for (uint32_t n : ABase.FEleve->NumerosArticles())
    lignes.push_back("eleve " + ABase.FEleve->Get(n).Nom.VersChaine() + " " + ABase.FEleve->Get(n).Prenom.VersChaine());
  std::sort(lignes.begin(), lignes.end());
  return lignes;
}

class ImportSconetServie : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { AssurerApplicationQt("exchange_national_tests"); }
  void SetUp() override {
    ASSERT_TRUE(FDossier.Valide());
    Programme.PreparerUtilisateurs();
    // The new base gets its main establishment (its RNE number empty, which the files' UAJ fills) and is
    // saved at its close.
    ASSERT_TRUE(Programme.OuvrirBase(Donnees()));
    {
      TNetBase& net = *Programme.Base->NetBase();
      TBaseXiZYV& base = Produit(net);
      if (base.FEtablissementBase->NombreArticles() == 0) {
        TypeEtablissementBase e;
        base.FEtablissementBase->InitialiserArticle(e);
        e.Rang = TypeRangEtablissement::Et_Principal;
        net.NetXiParNomDonnee("ETABLISSEMENTBASE")->NetCreerArticle(&e);
      }
    }
    Programme.Base->Fermer();
    ASSERT_FALSE(Programme.OuvrirBase(Donnees()));
    E.FUtilisateurs.Ajouter("DUPONT", "secret", GU_Standard);
    E.Connecter(Client);
    Client.Login = "DUPONT";
    Client.MotDePasse = "secret";
    ASSERT_EQ(E.Loguer(Client, DemandeModif).first, AutoriseModif);
    TGestionnaireInterlocuteurs::SetInterlocuteurClientsLogues(
        Creer<TInterlocuteurClientsLogues>(IPtr<ICommuniquantReseau>(&*E)));
    E.Recus(Client);
  }
  void TearDown() override {
    TGestionnaireInterlocuteurs::SetInterlocuteurClientsLogues(nullptr);
    Programme.Arreter();
  }
  std::string Donnees() { return FDossier.Chemin() + "/"; }
  TBaseXiZYV& Servie() { return Produit(*Programme.Base->NetBase()); }

  // The bytes of the orders the client received since the last call.
  std::string Notifie() {
    std::string octets;
    for (const TOrdreEmis& o : E.Recus(Client)) {
      TypeOrdreReseauLu lu;
      if (o.Code == CM_ENVOYER_OrdreReseau &&
          LireOrdreReseauTcp(o.Donnees.data(), static_cast<uint32_t>(o.Donnees.size()), lu))
        octets += lu.Nom + ":" + std::string(lu.Buffer) + "\n";
    }
    return octets;
  }
  // How many changes of articles of that table the bytes carry (each names its table's datum).
  static size_t Changements(const std::string& AOctets, const std::string& ATable) {
    const std::string nom = Compte(ATable);
    size_t nombre = 0;
    for (size_t p = AOctets.find(nom); p != std::string::npos; p = AOctets.find(nom, p + 1)) ++nombre;
    return nombre;
  }

  ApplicationEnregistree FApplication{Version("ZYV", 16, 0, 3, 1)};
  DossierTemporaire FDossier;
  TChiffrementInstalle FChiffrement;
  TProgrammeServiEssai Programme;
  TComposantEssai E;
  TClientEssai Client;
};

TEST_F(ImportSconetServie, LImportEstNotifieAuClientJournaliseEtEnregistre) {
  TParametresImportSconet p;
  for (const auto& [racine, chemin] : FichiersBEE()) p.Chemins.push_back(chemin);
  const TResultatImportSconet r = ImporterFichiersSconet(p);
  std::string lignes;
  for (const std::string& l : r.Lignes) lignes += l + "\n";
  ASSERT_TRUE(r.Reussi) << lignes;
  const std::string octets = Notifie();
  for (const char* table : {"MATIEREGEP", "MEFGEP", "DIVISIONGEP", "ELEVEGEP", "ELEVE"})
    EXPECT_GT(Changements(octets, table), 0u) << table;
  const std::vector<std::string> importes = Importes(Servie());
  for (const char* ligne : {"eleve MARTIN LEA", "eleve PETIT ZOE", "matiere_gep MATHS"})
    EXPECT_NE(std::find(importes.begin(), importes.end(), ligne), importes.end())
        << ligne << " " << testing::PrintToString(importes);

  // Closed without being saved: the journal alone gives the import back; saved and reopened, the same.
  Programme.Base = nullptr;
  ASSERT_FALSE(Programme.OuvrirBase(Donnees()));
  EXPECT_EQ(Importes(Servie()), importes);
  Programme.Base->Fermer();
  ASSERT_FALSE(Programme.OuvrirBase(Donnees()));
  EXPECT_EQ(Importes(Servie()), importes);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
