// The standard grid's window over the base the server program serves, with the server's network side
// running in the process on 127.0.0.1 and a logged-in client on the same event loop (the program's base in
// a temporary folder, a users base in memory), for the teachers and for the classes. Valider makes one call
// of the availability service with the grid's records; the client receives the changes; the base's file,
// closed and read again, holds them. A refusal of the server (the records named for another article) keeps
// the window open with its edits and the refusal shown; the client receives nothing, and neither the served
// base nor its file holds anything.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/support/application_essai.h"
#include "core/support/dossier_temporaire.h"
#include "core/support/versions.h"
#include "kernel/net_base.h"
#include "model/params/parametres_annee.h"
#include "model/params/parametres_grille.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_zyv_disponibilite.h"
#include "model/timetable/support/services_non_attendus_zyv.h"
#include "model/timetable/table_zyv_classe.h"
#include "net/transport/codes_ordres.h"
#include "net/transport/ordres_tcp.h"
#include "serveur/client_serveur.h"
#include "serveur/support/programme_servi_essai.h"
#include "serveur/support/serveur_essai.h"
#include "ui/controls/support/application_qt.h"
#include "ui/server/fiche_standard.h"
#include "ui/server/support/disponibilites_essai.h"

namespace nv::test {
namespace NV_FICHIER {

using A = TypeAffDispo;
using G = TypeGenreArticleDispo;

TypeDomaine Semaines(int ADebut, int AFin) {
  TypeDomaine d;
  d.InclureIntervalle(ADebut, AFin);
  return d;
}

TBaseXiZYV& Produit(TNetBase& ANetBase) {
  // varies: the net base holds a base of tables of whatever class its file opened
  auto* base = ConversionDynamique<TBaseXiZYV>(ANetBase.BaseXi());
  if (!base) throw std::runtime_error("la base n'est pas une base du produit");
  return *base;
}

// Stands between the window and the served base's availability service: notes each call of
// AffecterValeursStandards with its records, then hands it to the real service, with every record named
// for another article when told to (which the server refuses).
class TDisponibilitesIntermediaire : public TObjetInterfacable, public virtual TNonAttendu<IServiceDisponibilite> {
  NV_CLASSE(TDisponibilitesIntermediaire, TObjetInterfacable)
 public:
  TDisponibilitesIntermediaire(IPtr<IServiceDisponibilite> AReel, uint32_t AAutreArticle)
      : TObjetInterfacable(false), FReel(std::move(AReel)), FAutreArticle(AAutreArticle) {}
  void AffecterValeursStandards(TypeGenreArticleDispo AGenre, TTypeDisponibiliteDynArray ATabArticles) override {
    std::vector<std::string> lignes;
    for (const TypeDisponibilite& d : ATabArticles)
      lignes.push_back(std::to_string(d.NumeroArticle) + " " + std::to_string(d.PlaceDebut) + "-" +
                       std::to_string(d.PlaceFin) + "/" + std::to_string(static_cast<int>(d.GenreDisponibilite)) + ":" +
                       d.DomaineDisponibilite.ToString());
    Appels.push_back(lignes);
    if (Detourner)
      for (TypeDisponibilite& d : ATabArticles) d.NumeroArticle = FAutreArticle;
    FReel->AffecterValeursStandards(AGenre, ATabArticles);
  }
  std::vector<std::vector<std::string>> Appels;
  bool Detourner = false;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceDisponibilite>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  IPtr<IServiceDisponibilite> FReel;
  uint32_t FAutreArticle;
};

class FicheStandardServeur : public ::testing::TestWithParam<G> {
 protected:
  static void SetUpTestSuite() { AssurerApplicationQt(); }
  void SetUp() override {
    ASSERT_TRUE(FDossier.Valide());
    Programme.PreparerUtilisateurs();
    // A new base in the folder, with a grid and the year's weeks, saved at its close and read again.
    ASSERT_TRUE(Programme.OuvrirBase(FDossier.Chemin() + "/"));
    {
      TBaseXiZYV& base = Serveur();
      TypeParametresGrilleNouvelleBase grille;
      TParametresGrille::InitialiserParametresGrilleNouvelleBase(grille);
      base.FParametresGrille->InitialiserParametresGrille(grille);
      base.FParametresAnnee->SetDomainesFrequences(TypeFrequencePlace::H, Semaines(1, 52));
    }
    Programme.Base->Fermer();
    ASSERT_FALSE(Programme.OuvrirBase(FDossier.Chemin() + "/")) << "the base saved in the folder is read";
    Programme.DemarrerReseau();
    ASSERT_NE(Modele(Serveur()), 0u) << "the base has its empty article";
  }
  void TearDown() override {
    RetirerIntermediaire();
    Programme.Arreter();
  }

  TBaseXiZYV& Serveur() { return Produit(*Programme.Base->NetBase()); }
  uint32_t Modele(TBaseXiZYV& B) {
    return GetParam() == G::GA_Professeur ? B.FProfesseur->NumeroArticleVide() : B.FClasse->NumeroArticleVide();
  }
  // The window's calls of the service go through the intermediary until it is taken away.
  TDisponibilitesIntermediaire& PoserIntermediaire() {
    FProxy = Serveur().ListeProxies()->GetProxy(IServiceDisponibilite::IID);
    FReel = FProxy->GetServiceImpl();
    FIntermediaire =
        std::make_unique<TDisponibilitesIntermediaire>(As<IServiceDisponibilite>(FReel), Modele(Serveur()) + 1);
    FProxy->SetServiceImpl(IPtr<IInterface>(static_cast<IServiceDisponibilite*>(FIntermediaire.get())));
    return *FIntermediaire;
  }
  void RetirerIntermediaire() {
    if (FProxy) FProxy->SetServiceImpl(FReel);
    FProxy = nullptr;
    FReel = nullptr;
  }
  // The orders the client received that carry changes of the base, by class.
  static std::vector<std::string> ChangementsRecus(TSessionClient& ASession, uint32_t ADelaiMs) {
    std::vector<std::string> recus;
    ASession.Client.FDelaiMs = ADelaiMs;
    TypeOrdreServeur ordre;
    while (ASession.Client.AttendreOrdre(CM_ENVOYER_OrdreReseau, ordre)) {
      TypeOrdreReseauLu lu;
      if (LireOrdreReseauTcp(ordre.Donnees.data(), static_cast<uint32_t>(ordre.Donnees.size()), lu))
        recus.push_back(lu.Nom);
      ASession.Client.FDelaiMs = 300;  // the rest of the changes come together
    }
    return recus;
  }
  // The model article's rows in the base file, closed and read again by a new base side.
  std::vector<std::string> LignesDuFichier() {
    Programme.Arreter();
    EXPECT_FALSE(Programme.OuvrirBase(FDossier.Chemin() + "/"));
    return LignesDisponibilites(Serveur(), Modele(Serveur()), GetParam());
  }

  ApplicationEnregistree FApplication{Version("ZYV", 16, 0, 3, 1)};
  DossierTemporaire FDossier;
  TChiffrementInstalle FChiffrement;
  TProgrammeServiEssai Programme;
  IPtr<IProxyServiceInvocable> FProxy;
  IPtr<IInterface> FReel;
  std::unique_ptr<TDisponibilitesIntermediaire> FIntermediaire;
};

TEST_P(FicheStandardServeur, ValiderEnvoieUnAppelQueLeClientRecoitEtQueLeFichierGarde) {
  auto client = OuvrirSession(Programme.Port, "DUPONT", "secret");
  TDisponibilitesIntermediaire& service = PoserIntermediaire();
  const uint32_t modele = Modele(Serveur());
  const uint32_t places = static_cast<uint32_t>(FormeSemaineDe(Serveur()).PlacesParJour);
  ASSERT_GE(places, 3u);
  TFicheStandard fiche(Serveur(), GetParam(), Semaines(1, 52));
  // The hard pen over the first two places of the first day, the wish over the third place of the second.
  fiche.DebuterTrait(0, 0);
  fiche.ContinuerTrait(1, 0);
  fiche.TerminerTrait();
  fiche.ChoisirPinceau(A::indVoeu);
  fiche.DebuterTrait(2, 1);
  fiche.TerminerTrait();
  fiche.BtnValider()->click();
  EXPECT_EQ(fiche.result(), 1);
  EXPECT_TRUE(fiche.Refus().isEmpty()) << fiche.Refus().toStdString();

  const std::string m = std::to_string(modele) + " ";
  const std::string voeu = std::to_string(places + 2) + "-" + std::to_string(places + 2);
  ASSERT_EQ(service.Appels.size(), 1u) << "one call for the whole grid";
  EXPECT_EQ(service.Appels[0], (std::vector<std::string>{m + voeu + "/0:[1..52]", m + "0-1/2:[1..52]"}));
  const std::vector<std::string> attendues{"0-1/2:[1..52]", voeu + "/0:[1..52]"};
  EXPECT_EQ(LignesDisponibilites(Serveur(), modele, GetParam()), attendues);

  // One change a row created, each sent alone: the window's call is the server's own, outside any
  // client's request.
  EXPECT_EQ(ChangementsRecus(*client, 5000), std::vector<std::string>(2, "TCommandeModificationArticle"));

  RetirerIntermediaire();
  client.reset();
  EXPECT_EQ(LignesDuFichier(), attendues);
}

TEST_P(FicheStandardServeur, UnRefusDuServeurGardeLesModificationsEtNeStockeRien) {
  auto client = OuvrirSession(Programme.Port, "DUPONT", "secret");
  TDisponibilitesIntermediaire& service = PoserIntermediaire();
  service.Detourner = true;
  TFicheStandard fiche(Serveur(), GetParam(), Semaines(1, 52));
  fiche.DebuterTrait(0, 0);
  fiche.TerminerTrait();
  fiche.BtnValider()->click();
  EXPECT_EQ(service.Appels.size(), 1u);
  EXPECT_EQ(fiche.result(), 0) << "the window stays open";
  EXPECT_FALSE(fiche.Refus().isEmpty()) << "the refusal is shown";
  EXPECT_FALSE(fiche.DataIndispo().GetDomaine(0, A::indDure).EstVide()) << "the edits stay";
  EXPECT_TRUE(LignesDisponibilites(Serveur(), Modele(Serveur()), GetParam()).empty());
  EXPECT_TRUE(ChangementsRecus(*client, 500).empty());

  RetirerIntermediaire();
  client.reset();
  EXPECT_TRUE(LignesDuFichier().empty());
}

INSTANTIATE_TEST_SUITE_P(ProfesseursEtClasses, FicheStandardServeur, ::testing::Values(G::GA_Professeur, G::GA_Classe));

}  // namespace NV_FICHIER
}  // namespace nv::test
