// The export of the base the server program serves: the program's base of rank 0 in a temporary folder,
// over its real local services, its changes sent to the logged-in clients of the server component (its
// test double with a scripted client). A change made in a treatment reaches the client; an export run in
// a treatment inside a simulation transaction rolled back makes the group of a course of two classes,
// exports it, and leaves the base's file (its journal is in it) byte-identical, its tables as they
// were, and the client receiving nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/support/application_essai.h"
#include "core/support/dossier_temporaire.h"
#include "core/support/versions.h"
#include "exchange/exports/export_base_dbase.h"
#include "kernel/interlocuteurs.h"
#include "kernel/liste_net_bases.h"
#include "kernel/net_base.h"
#include "kernel/net_donnees.h"
#include "kernel/transaction_gardee.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "net/services/appels_services_declares.h"
#include "serveur/support/programme_servi_essai.h"
#include "serveur/support/serveur_essai.h"
#include "verify/support/images_tables.h"

namespace nv {
namespace NV_FICHIER {

// Every file of the folder and its bytes.
std::map<std::string, std::string> Fichiers(const std::string& ADossier) {
  std::map<std::string, std::string> fichiers;
  for (const auto& entree : std::filesystem::directory_iterator(ADossier))
    if (entree.is_regular_file())
      fichiers[entree.path().filename().string()] = test::LireFichier(entree.path().string());
  return fichiers;
}

class ExportBaseServie : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { test::AssurerApplicationQt("exchange_exports_tests"); }
  void SetUp() override {
    ASSERT_TRUE(FDossier.Valide());
    Programme.PreparerUtilisateurs();
    ASSERT_TRUE(Programme.OuvrirBase(Dossier()));
    TGestionnaireInterlocuteurs::SetInterlocuteurClientsLogues(
        Creer<TInterlocuteurClientsLogues>(IPtr<ICommuniquantReseau>(&*Composant)));
    Composant.FUtilisateurs.Ajouter("DUPONT", "secret", GU_Standard);
    Composant.Connecter(Client);
    Client.Login = "DUPONT";
    Client.MotDePasse = "secret";
    ASSERT_EQ(Composant.Loguer(Client, DemandeModif).first, AutoriseModif);
  }
  void TearDown() override {
    TGestionnaireInterlocuteurs::SetInterlocuteurClientsLogues(nullptr);
    Programme.Arreter();
  }
  std::string Dossier() const { return FDossier.Chemin() + "/"; }
  TNetBase& Net() { return *Programme.Base->NetBase(); }
  TBaseXiZYV& B() { return *static_cast<TBaseXiZYV*>(Net().BaseXi()); }
  // One treatment of the served base, as a request is.
  template <class F>
  void Traitement(F AFaire) {
    ASSERT_TRUE(Net().CommencerTraitementServeur());
    AFaire();
    Net().TerminerTraitementServeur();
  }

  test::ApplicationEnregistree FApplication{test::Version("ZYV", 16, 0, 3, 1)};
  test::DossierTemporaire FDossier;
  test::TProgrammeServiEssai Programme;
  test::TComposantEssai Composant;
  test::TClientEssai Client;
};

TEST_F(ExportBaseServie, UnExportNeChangeNiLesFichiersNiLesTablesEtLeClientNeRecoitRien) {
  ASSERT_EQ(RangBaseCourante(), 0u);
  ASSERT_EQ(BaseZyvCourante(), &B());
  // The base's content, made in a treatment through the services and the tables: its changes are
  // journalled into the base's file and reach the client.
  const std::map<std::string, std::string> vide = Fichiers(Dossier());
  ASSERT_EQ(vide.size(), 1u);
  ASSERT_TRUE(vide.count("Base.zyv"));
  uint32_t cours = 0;
  Traitement([&] {
    const uint32_t classe1 = CreerViaServiceClasse("3A");
    const uint32_t classe2 = CreerViaServiceClasse("3B");
    ASSERT_NE(classe1, 0u);
    ASSERT_NE(classe2, 0u);
    TypeCours c;
    B().FCours->InitialiserArticle(c);
    c.StatutCours = TypeStatutCours::EnseignementNormal;
    cours = B().FCours->CreerCS(c);
    for (uint32_t classe : {classe1, classe2}) {
      TypeRelationCoursRessource r;
      B().FRelationCoursRessource->InitialiserArticle(r);
      r.NumeroCours = cours;
      r.GenreRessource = TypeGenreRessource::Classe;
      r.NumeroRessource = classe;
      B().FRelationCoursRessource->CreerCS(r);
    }
  });
  ASSERT_NE(cours, 0u);
  EXPECT_FALSE(Composant.Recus(Client).empty());

  const std::map<std::string, std::string> fichiers = Fichiers(Dossier());
  ASSERT_EQ(fichiers.size(), 1u);
  EXPECT_NE(fichiers.at("Base.zyv"), vide.at("Base.zyv"));
  const std::vector<std::string> tables = test::Images(B(), nullptr);
  const size_t groupes = B().FGroupe->NombreArticles();
  IPtr<ICollectionFluxImportExport> collection;
  size_t groupesPendant = 0;
  Traitement([&] {
    TTransactionGardee simulation(B(), true);
    ASSERT_TRUE(simulation.Active());
    bool filtre = false;
    EXPECT_TRUE(ExporterBaseVersDBase(filtre, collection, EncoderDate(2025, 1, 15)));
    groupesPendant = B().FGroupe->NombreArticles();
    simulation.Annuler();
  });
  EXPECT_EQ(groupesPendant, groupes + 1);
  ASSERT_TRUE(collection);
  int32_t declares = 0;
  for (const TFichierExportDBase& f : FichiersExportDBase()) declares += f.Declaration != nullptr;
  EXPECT_EQ(collection->Nombre(), declares);
  EXPECT_TRUE(Composant.Recus(Client).empty());
  EXPECT_EQ(B().FGroupe->NombreArticles(), groupes);
  EXPECT_EQ(test::Images(B(), nullptr), tables);
  const std::map<std::string, std::string> apres = Fichiers(Dossier());
  EXPECT_EQ(apres.size(), fichiers.size());
  for (const auto& [nom, octets] : fichiers) {
    SCOPED_TRACE(nom);
    ASSERT_TRUE(apres.count(nom));
    EXPECT_TRUE(apres.at(nom) == octets);
  }
}

}  // namespace NV_FICHIER
}  // namespace nv
