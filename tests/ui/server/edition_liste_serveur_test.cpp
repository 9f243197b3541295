// The grades' editor over the base the server program serves, with the server's network side running in
// the process on 127.0.0.1 and a logged-in client on the same event loop (the program's base in a
// temporary folder): a grade created on the creation line, renamed on its row and deleted after the
// confirmation reaches the client each time and the base file, closed and read again; a grade a teacher
// holds is refused with its box, the client receives nothing and every table of the served base is
// unchanged.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/support/application_essai.h"
#include "core/support/dossier_temporaire.h"
#include "core/support/versions.h"
#include "kernel/net_base.h"
#include "model/shared/table_drv_grades_statuts.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/base_xi_zyv.h"
#include "net/services/appels_services_declares.h"
#include "net/transport/codes_ordres.h"
#include "net/transport/ordres_tcp.h"
#include "serveur/client_serveur.h"
#include "serveur/support/programme_servi_essai.h"
#include "serveur/support/serveur_essai.h"
#include "ui/controls/dialogs/boite_dialogue.h"
#include "ui/controls/dialogs/messages.h"
#include "ui/controls/support/application_qt.h"
#include "ui/server/editer_et_selectionner.h"
#include "verify/support/images_tables.h"

namespace nv::test {
namespace NV_FICHIER {

TBaseXiZYV& ProduitServi(TNetBase& ANetBase) {
  // varies: the net base holds a base of tables of whatever class its file opened
  auto* base = ConversionDynamique<TBaseXiZYV>(ANetBase.BaseXi());
  if (!base) throw std::runtime_error("la base n'est pas une base du produit");
  return *base;
}

class EditionListeServeur : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { AssurerApplicationQt(); }
  void SetUp() override {
    ASSERT_TRUE(FDossier.Valide());
    Programme.PreparerUtilisateurs();
    ASSERT_TRUE(Programme.OuvrirBase(FDossier.Chemin() + "/"));
    Programme.Base->Fermer();
    ASSERT_FALSE(Programme.OuvrirBase(FDossier.Chemin() + "/")) << "the base saved in the folder is read";
    Programme.DemarrerReseau();
    ASSERT_EQ(&BaseXiZYVCourante(), &Serveur()) << "the served base is the current one";
  }
  void TearDown() override { Programme.Arreter(); }

  TBaseXiZYV& Serveur() { return ProduitServi(*Programme.Base->NetBase()); }
  void Ouvrir() {
    M = std::make_unique<TModeleListeEdition>();
    M->GenreEdition = TypeGenreEdition::EditionGrade;
    M->Remplir(Serveur());
    DefinirColonnesEdition(*M, Serveur(), nullptr);
  }
  uint32_t Grade(const std::string& ALibelle) {
    return Serveur().FGrade->NumeroArticleDeLibelle(TypeChaineCourte25(ALibelle));
  }
  // The orders the client received that carry changes of the base.
  static std::vector<std::string> ChangementsRecus(TSessionClient& ASession, uint32_t ADelaiMs) {
    std::vector<std::string> recus;
    ASession.Client.FDelaiMs = ADelaiMs;
    TypeOrdreServeur ordre;
    while (ASession.Client.AttendreOrdre(CM_ENVOYER_OrdreReseau, ordre)) {
      TypeOrdreReseauLu lu;
      if (LireOrdreReseauTcp(ordre.Donnees.data(), static_cast<uint32_t>(ordre.Donnees.size()), lu))
        recus.push_back(lu.Nom);
      ASession.Client.FDelaiMs = 300;
    }
    return recus;
  }
  // The served base closed and read again from its file, served again.
  void Relire() {
    Programme.Arreter();
    Programme.PreparerUtilisateurs();
    ASSERT_FALSE(Programme.OuvrirBase(FDossier.Chemin() + "/"));
    Programme.DemarrerReseau();
  }

  ApplicationEnregistree FApplication{Version("ZYV", 16, 0, 3, 1)};
  DossierTemporaire FDossier;
  TChiffrementInstalle FChiffrement;
  TProgrammeServiEssai Programme;
  std::unique_ptr<TModeleListeEdition> M;
  std::vector<std::string> Boites;
  TCrochetMessagesTemporaire Crochet{[this](bool, const std::string& AMessage, const std::string& ATitre,
                                            TZyVMsgDlgType, TZyVMsgDlgButtons ABoutons, QWidget*, int32_t, int32_t,
                                            int32_t, bool) {
    Boites.push_back(ATitre + "|" + AMessage);
    return ABoutons == TZyVMsgDlgButtons{TZyVMsgDlgBtn::MDBYes, TZyVMsgDlgBtn::MDBNo} ? mrYes : mrOk;
  }};
};

TEST_F(EditionListeServeur, UnGradeCreeRenommeEtSupprimeAtteintLeClientEtLeFichier) {
  auto client = OuvrirSession(Programme.Port, "DUPONT", "secret");
  Ouvrir();
  const uint32_t lignes = M->NombreLignes();
  ASSERT_TRUE(M->ValiderSaisie(0, 0, "Hors classe"));
  const uint32_t grade = Grade("Hors classe");
  ASSERT_NE(grade, 0u);
  EXPECT_EQ(M->NombreLignes(), lignes + 1);
  EXPECT_FALSE(ChangementsRecus(*client, 5000).empty()) << "the creation reaches the client";
  ASSERT_TRUE(M->ValiderSaisie(0, M->Table.RangDeNumeroPointeur(grade), "Classe exceptionnelle"));
  EXPECT_EQ(ChangementsRecus(*client, 5000), std::vector<std::string>{"TCommandeModificationArticle"});
  EXPECT_TRUE(Boites.empty());
  client.reset();
  Relire();
  EXPECT_EQ(Grade("Hors classe"), 0u);
  const uint32_t relu = Grade("Classe exceptionnelle");
  ASSERT_NE(relu, 0u) << "the file holds the renamed grade";

  client = OuvrirSession(Programme.Port, "DUPONT", "secret");
  Ouvrir();
  M->Selectionner({M->Table.RangDeNumeroPointeur(relu)});
  M->Supprimer();
  EXPECT_EQ(Boites, std::vector<std::string>{"|FicLstSelectionSupprimerGrade"});
  EXPECT_EQ(Grade("Classe exceptionnelle"), 0u);
  EXPECT_EQ(M->NombreLignes(), lignes);
  EXPECT_FALSE(ChangementsRecus(*client, 5000).empty()) << "the deletion reaches the client";
  client.reset();
  Relire();
  EXPECT_EQ(Grade("Classe exceptionnelle"), 0u) << "the file no longer holds it";
}

TEST_F(EditionListeServeur, UnGradeDUnProfesseurEstRefuseEtRienNeChange) {
  ASSERT_TRUE(CreerViaServiceGrade("Certifié"));
  const uint32_t grade = Grade("Certifié");
  TypeProfesseur professeur;
  Serveur().FProfesseur->InitialiserArticle(professeur);
  professeur.Nom = "DURAND";
  professeur.Prenom = "Anne";
  professeur.NumeroGrade = grade;
  ASSERT_NE(CreerAvecInfosCompletAvecAuthEtContraintesDefViaServiceProfesseur(professeur), 0u);
  auto client = OuvrirSession(Programme.Port, "DUPONT", "secret");
  ChangementsRecus(*client, 300);
  const std::vector<std::string> avant = Images(Serveur(), nullptr);
  Ouvrir();
  M->Selectionner({M->Table.RangDeNumeroPointeur(grade)});
  M->Supprimer();
  EXPECT_EQ(Boites,
            std::vector<std::string>{"FicLstSelectionSuppressionImpossible|FicLstSelectionRefGradeParInfosProfesseur"});
  EXPECT_EQ(Images(Serveur(), nullptr), avant) << "every table unchanged";
  EXPECT_TRUE(ChangementsRecus(*client, 500).empty());
  EXPECT_NE(M->Table.RangDeNumeroPointeur(grade), 0u);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
