// Tests of the layers of the application chain under the server: the database layer's subscriptions,
// the common layer (verification messages, the operator's boxes, exclusive mode, instance slots in a run
// folder of the test),
// the client-server layer (extensions, journal categories, base ranks, records of changes, status
// errors), the command line with its "--" separator and the publication of the base of rank 0.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>

#include "app/application_client_serveur.h"
#include "app/application_serveur_graphique.h"
#include "app/erreur_statut.h"
#include "app/fiches_donnees.h"
#include "app/instanciateur_base_application.h"
#include "app/ligne_commande.h"
#include "core/extensions.h"
#include "core/journaux_evenements.h"
#include "core/support/dossier_temporaire.h"
#include "core/support/journaux_espion.h"
#include "kernel/interlocuteurs.h"
#include "kernel/liste_net_bases.h"
#include "kernel/net_base_trans.h"
#include "kernel/service_verification.h"
#include "kernel/support/base_xi_fixtures.h"
#include "kernel/support/identifiants_doubles.h"

using namespace nv;

namespace NV_FICHIER {

// Records what the message windows were asked to show.
class TFenetresTest : public TObjetInterfacable, public virtual IFenetresMessages {
  NV_CLASSE(TFenetresTest, TObjetInterfacable)
 public:
  TFenetresTest() : TObjetInterfacable(false) {}
  void AfficherMessageSkinne(const std::string& ATitre, const std::string& AMessage, TypeMessageOperateur) override {
    Boites.push_back(ATitre + "|" + AMessage);
  }
  void AfficherFenetrePatience(const std::string&, const std::string& ATitre,
                               const std::vector<std::string>& ALignes) override {
    Patiences.push_back(ATitre);
    for (const std::string& l : ALignes) Patiences.back() += "|" + l;
  }
  bool DemanderConfirmationSkinnee(const std::string& ATitre, const std::string& AMessage) override {
    Questions.push_back(ATitre + "|" + AMessage);
    return Reponse;
  }
  std::vector<std::string> Boites, Patiences, Questions;
  bool Reponse = false;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IFenetresMessages>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

// The identity the test's maker registers its skin manager under.
constexpr TGUID IdentiteSkinEssai = Guid("{5C1E7A30-84B2-4F0D-9A61-2B7D3C8E9F14}");

class TApplicationTest : public TApplicationServeurGraphiqueZYV {
  NV_CLASSE(TApplicationTest, TApplicationServeurGraphiqueZYV)
 public:
  using TApplicationServeurGraphiqueZYV::TApplicationServeurGraphiqueZYV;
  void TraiterErreurVerification(const IPtr<IVerifiable>& AVerifiable, const IPtr<IErreur>& AErreur) override {
    ++ErreursRecues;
    TApplicationServeurGraphiqueZYV::TraiterErreurVerification(AVerifiable, AErreur);
  }
  int ErreursRecues = 0;
};

class CouchesApplication : public ::testing::Test {
 protected:
  void SetUp() override {
    FApplication = Creer<TApplicationTest>(std::vector<std::string>{"/chemin/serveur_test"});
    FApplication->SetFenetresMessages(&FFenetres);
    TInstanceApplicationNorvane::Enregistrer(FApplication);
  }
  void TearDown() override {
    TInstanceApplicationNorvane::Oublier();
    if (FApplication) FApplication->Free();
    ListeNetBasesGlobale()->Vider();
    ListeNetBasesGlobale()->SetInstanciateurBase(nullptr);
    SetRangBaseCourante(0);
  }
  void InvoquerErreur(TypeOptionsVerification AOptions) {
    TCustomVerifiable* verifiable = TSingletonVerifiables::Service(true)->DelegueVerifiable();
    verifiable->SetOptionsVerification(AOptions);
    IPtr<IVerifiable> v(TSingletonVerifiables::Service(true));
    EvenementsServices()->Event<TErreurVerificationEvent>()->Invoke(v, NouvelleErreur("Table abîmée"));
  }
  TFenetresTest FFenetres;
  TApplicationTest* FApplication = nullptr;
};

TEST_F(CouchesApplication, ErreurDeVerificationAuGestionnaireLePlusDeriveUneFois) {
  InvoquerErreur(OptionsVerificationParDefaut);
  EXPECT_EQ(FApplication->ErreursRecues, 1);
  ASSERT_EQ(FFenetres.Patiences.size(), 1u);
  EXPECT_EQ(FFenetres.Patiences[0], "Erreur Base de données|Table abîmée\r\n|Fin de traitement\r\n");
  // Without OV_AvecMessage nothing is shown.
  InvoquerErreur({OV_AvecCorrection});
  EXPECT_EQ(FApplication->ErreursRecues, 2);
  EXPECT_EQ(FFenetres.Patiences.size(), 1u);
  TInstanceApplicationNorvane::Oublier();
  FApplication->Free();
  FApplication = nullptr;
  InvoquerErreur(OptionsVerificationParDefaut);
  EXPECT_EQ(FFenetres.Patiences.size(), 1u);
}

// With the windows the operator answers; without them (none given, or no application) a message and a
// question are journalled and the question answers Cancel.
TEST_F(CouchesApplication, BoitesDeLOperateurParLesFenetresOuJournaliseesEtAnnulees) {
  TJournauxEspionEnregistre journaux;
  AfficherMessageOperateur("Titre", "Message");
  EXPECT_EQ(FFenetres.Boites, std::vector<std::string>{"Titre|Message"});
  FFenetres.Reponse = true;
  EXPECT_TRUE(DemanderConfirmationOperateur("Question", "Sûr ?"));
  FFenetres.Reponse = false;
  EXPECT_FALSE(DemanderConfirmationOperateur("Question", "Sûr ?"));
  EXPECT_EQ(FFenetres.Questions.size(), 2u);
  EXPECT_TRUE(journaux->Evenements.empty());

  FApplication->SetFenetresMessages(nullptr);
  EXPECT_FALSE(DemanderConfirmationOperateur("Question", "Sûr ?"));
  TInstanceApplicationNorvane::Oublier();
  AfficherMessageOperateur("", "Sans titre");
  EXPECT_FALSE(DemanderConfirmationOperateur("Question", "Encore ?"));
  TInstanceApplicationNorvane::Enregistrer(FApplication);
  EXPECT_EQ(FFenetres.Questions.size(), 2u);
  EXPECT_EQ(journaux->Textes({&TEvenementEspion::Categorie, &TEvenementEspion::Priorite, &TEvenementEspion::Description,
                              &TEvenementEspion::Detail}),
            (std::vector<std::string>{
                "Application|Avertissement|Question sans opérateur : réponse Annuler|Question : Sûr ?",
                "Application|Informations||Sans titre",
                "Application|Avertissement|Question sans opérateur : réponse Annuler|Question : Encore ?"}));
}

TEST_F(CouchesApplication, ModeExclusifFormeCourte) {
  struct TEspion : TApplicationCommuneNorvane {
    using TApplicationCommuneNorvane::ChangeModeExclusif;
    using TApplicationCommuneNorvane::TApplicationCommuneNorvane;
    bool ChangeModeExclusif(bool, TypeActionExclusive AAction, bool AMessage, const std::string& ACommande,
                            bool) override {
      Appel = std::to_string(AAction) + (AMessage ? "+" : "-") + ACommande;
      return false;
    }
    std::string Appel;
  };
  auto* espion = Creer<TEspion>(std::vector<std::string>{"x"});
  EXPECT_FALSE(espion->ChangeModeExclusif(true, "cmd", true));
  EXPECT_EQ(espion->Appel, "0+cmd");
  espion->Free();
  EXPECT_TRUE(FApplication->ChangeModeExclusif(true, AE_CopieDeBase, false, "", true));
  EXPECT_EQ(&ApplicationCommuneCourante(), FApplication);
  EXPECT_EQ(&ApplicationClientServeurCourante(), FApplication);
}

TEST_F(CouchesApplication, PlacesDInstancesDansUnDossierDExecution) {
  test::DossierTemporaire dossier;
  TInstancesPoste::SetDossier(dossier / "run");
  std::vector<std::string> premierPlan;
  TInstancesPoste::SetMiseAuPremierPlan(
      [&](const std::string& C, const std::string& T) { premierPlan.push_back(C + "/" + T); });
  FApplication->VerifierNombreInstances(true, "Serveur Test", "", 2);
  EXPECT_TRUE(std::filesystem::exists(dossier / "run/Global_Serveur Test.lock"));
  FApplication->VerifierNombreInstances(true, "Serveur Test", "", 2);
  EXPECT_TRUE(std::filesystem::exists(dossier / "run/Global_Serveur Test2.lock"));
  try {
    FApplication->VerifierNombreInstances(true, "Serveur Test", "", 2);
    ADD_FAILURE() << "troisième instance acceptée";
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(), "2ième Instance !");
  }
  EXPECT_EQ(FFenetres.Boites,
            std::vector<std::string>{"|Cette application ne peut être lancée que 2 fois sur ce poste"});
  // Each taken slot met brings the running instance forward: once for the second start, twice for the third.
  EXPECT_EQ(premierPlan, std::vector<std::string>(3, "TApplication/serveur_test"));
  // A single instance, without message; an empty name takes the program's title.
  EXPECT_FALSE(FApplication->InstanceDejaLancee("", "Fenetre"));
  EXPECT_TRUE(FApplication->InstanceDejaLancee("serveur_test", "Fenetre"));
  EXPECT_EQ(premierPlan.back(), "Fenetre/");
  EXPECT_THROW(FApplication->VerifierNombreInstances(false, "", "", 1), Exception);
  EXPECT_EQ(FFenetres.Boites.size(), 1u);
  // A name too long is cut, and an unusable run folder never refuses a start.
  EXPECT_EQ(TInstancesPoste::NomComplet(std::string(300, 'n')).size(), LongueurMaxNomInstance);
  // A folder under an ordinary file can never be created, whatever the machine mounts or the user's rights.
  TInstancesPoste::SetDossier(dossier.Ecrire("fichier") + "/run");
  EXPECT_NO_THROW(FApplication->VerifierNombreInstances(false, "Serveur Test", "", 1));
  TInstancesPoste::LibererTout();
  TInstancesPoste::SetDossier("");
  TInstancesPoste::SetMiseAuPremierPlan(nullptr);
}

TEST_F(CouchesApplication, LancementEtFinDesCouches) {
  // The windowed layer's maker of the skin manager.
  IPtr<IInterface> skinFait;
  std::string fichierSkin;
  TCreateurGestionSkin createurPrecedent = InstallerCreateurGestionSkin([&](const std::string& ANomFichierSkin) {
    fichierSkin = ANomFichierSkin;
    skinFait = IPtr<IInterface>(Creer<TObjetInterfacable>(true));
    return TGestionSkinCreee{IdentiteSkinEssai, skinFait};
  });
  // The operator's rights object is the one the users subsystem's maker gives.
  IPtr<test::TDroitDeZYVTest> fait;
  TFabriqueDroitDeZYV precedente = InstallerFabriqueDroitDeZYV([&fait] {
    fait = IPtr<test::TDroitDeZYVTest>(Creer<test::TDroitDeZYVTest>());
    fait->Visibles.Inclure(TypeDroitQuoi::DQ_Conseil);
    return IPtr<IDroitDeZYV>(fait.get());
  });
  FApplication->Initialize();
  InstallerFabriqueDroitDeZYV(std::move(precedente));
  EXPECT_TRUE(TSingletonDictionnaireExtensions::GetExtension(IDroitDeZYV::IID));
  ASSERT_TRUE(GetExtensionDroitDeZYV());
  ASSERT_TRUE(fait);
  EXPECT_EQ(GetExtensionDroitDeZYV().get(), static_cast<IDroitDeZYV*>(fait.get()));
  EXPECT_TRUE(GetExtensionDroitDeZYV()->PeutVoir(TypeDroitQuoi::DQ_Conseil));
  fait.reset();
  EXPECT_TRUE(TSingletonDictionnaireExtensions::GetExtension(IOptionsCouleurs::IID));
  // The skin manager is the maker's, registered under the identity it gave, made on the skin file.
  ASSERT_TRUE(skinFait);
  EXPECT_EQ(fichierSkin, "ZYVSkin2010.skn");
  EXPECT_EQ(TSingletonDictionnaireExtensions::GetExtension(IdentiteSkinEssai).get(), skinFait.get());
  EXPECT_TRUE(ListeNetBasesGlobale()->MajGlobalesTablesXi());
  ASSERT_TRUE(GetJournauxEvenements());
  TSingletonDictionnaireExtensions::SupprimerExtension(IModeCommitApplication::IID);
  FApplication->LancerApplication();
  EXPECT_EQ(ModeCommitApplication(), cCommitLocal);
  EXPECT_TRUE(GetModeCommitApplication());
  EXPECT_TRUE(EstImageDependanteCouleurs(TGestionCacheImages().CleImage("VerrouRougePetit", nullptr)));
  FApplication->Finalize();
  for (const TGUID& guid : {IDroitDeZYV::IID, IOptionsCouleurs::IID, IdentiteSkinEssai, IJournauxEvenements::IID})
    EXPECT_FALSE(TSingletonDictionnaireExtensions::GetExtension(guid));
  EXPECT_FALSE(GetExtensionDroitDeZYV());
  EXPECT_FALSE(ListeNetBasesGlobale()->MajGlobalesTablesXi());
  // The commit mode stays for the process.
  EXPECT_TRUE(GetModeCommitApplication());
  InstallerCreateurGestionSkin(std::move(createurPrecedent));
}

TEST_F(CouchesApplication, SansCreateurDeSkinAucunSkin) {
  TCreateurGestionSkin createurPrecedent = InstallerCreateurGestionSkin({});
  FApplication->Initialize();
  EXPECT_TRUE(TSingletonDictionnaireExtensions::GetExtension(IOptionsCouleurs::IID));
  EXPECT_FALSE(TSingletonDictionnaireExtensions::GetExtension(IdentiteSkinEssai));
  FApplication->Finalize();
  InstallerCreateurGestionSkin(std::move(createurPrecedent));
}

// The colour options: a change of mode sets the colour-blind flag and purges the registered cache of
// its images with a variant, once per change.
TEST(OptionsCouleurs, ChangementDeModeAppliqueEtPurgeUneFois) {
  IPtr<IGestionCacheImages> cache(Creer<TGestionCacheImages>());
  int chargements = 0;
  DefinirChargeurRessource([&](TClasseGraphique AClasse, const std::string&) {
    ++chargements;
    return AClasse->Creer();
  });
  DeclarerImageDependanteCouleurs(nullptr, "AvecVarianteOptions");
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionCacheImages::IID, cache.get());
  IPtr<IOptionsCouleurs> options(Creer<TOptionsCouleurs>(true));
  EXPECT_FALSE(options->GetAccessibilite());
  cache->GetGraphique(nullptr, "AvecVarianteOptions", false);
  cache->GetGraphique(nullptr, "SansVarianteOptions", false);
  options->SetAccessibilite(true);
  options->SetAccessibilite(true);
  EXPECT_TRUE(ModeDaltonien());
  EXPECT_TRUE(options->GetAccessibilite());
  cache->GetGraphique(nullptr, "AvecVarianteOptions", false);
  cache->GetGraphique(nullptr, "SansVarianteOptions", false);
  // The image with a variant loaded again once, the other kept.
  EXPECT_EQ(chargements, 3);
  options->SetAccessibilite(false);
  EXPECT_FALSE(ModeDaltonien());
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionCacheImages::IID);
  DefinirChargeurRessource({});
}

// The network bases ask the application's commit mode before they make modification commands.
TEST_F(CouchesApplication, LesBasesSuiventLeModeCommitDeLApplication) {
  class TModeDistant : public TModeCommitApplication {
   public:
    TypeModeCommit GetModeCommit() override { return cCommitDistant; }
  };
  TNetBaseTrans::TFonctionModeCommit modeDesBases = TNetBaseTrans::DefinirFonctionModeCommit(nullptr);
  TNetBaseTrans::DefinirFonctionModeCommit(modeDesBases);
  TSingletonDictionnaireExtensions::SupprimerExtension(IModeCommitApplication::IID);
  EXPECT_EQ(modeDesBases(), 0);
  IPtr<IModeCommitApplication> distant(Creer<TModeDistant>());
  TSingletonDictionnaireExtensions::AjouterExtension(IModeCommitApplication::IID, distant.get());
  EXPECT_EQ(modeDesBases(), static_cast<int32_t>(cCommitDistant));
  TSingletonDictionnaireExtensions::SupprimerExtension(IModeCommitApplication::IID);
}

TEST_F(CouchesApplication, ChangementsEtAbonnes) {
  EXPECT_FALSE(FApplication->ChangementEffectueDuType(TC_ZYV, false));
  SetRangBaseCourante(1);
  TApplicationClientServeur::NotifierChangement(TC_ABSENCE);
  EXPECT_FALSE(FApplication->ChangementEffectueDuType(TC_ABSENCE, false));
  SetRangBaseCourante(0);
  TApplicationClientServeur::NotifierChangement(TC_ABSENCE);
  // Created while no base is loaded in slot 0: the reset does nothing, the record stays empty.
  EXPECT_FALSE(FApplication->ChangementEffectueDuType(TC_ABSENCE, true));

  TFenetresTest abonne;
  FApplication->AjouterAbonne(static_cast<IFenetresMessages*>(&abonne));
  FApplication->AjouterAbonne(static_cast<IFenetresMessages*>(&abonne));
  EXPECT_EQ(FApplication->GetListeAbonnes(IFenetresMessages::IID).size(), 1u);
  EXPECT_TRUE(FApplication->GetListeAbonnes(IJournauxEvenements::IID).empty());
  FApplication->SupprimerAbonne(static_cast<IFenetresMessages*>(&abonne));
  EXPECT_TRUE(FApplication->GetListeAbonnes(IFenetresMessages::IID).empty());

  EXPECT_EQ(TApplicationClientServeur::DateTimeExecution(45000.5), 45000.5);
  EXPECT_GT(TApplicationClientServeur::DateTimeExecution(std::numeric_limits<double>::infinity()), 40000.0);
  // Either infinity is the moment of the clock given; a finite date does not read it.
  int lectures = 0;
  const THorloge horloge([&lectures] {
    ++lectures;
    return 45001.25;
  });
  EXPECT_EQ(TApplicationClientServeur::DateTimeExecution(-std::numeric_limits<double>::infinity(), horloge), 45001.25);
  EXPECT_EQ(TApplicationClientServeur::DateTimeExecution(std::numeric_limits<double>::infinity(), horloge), 45001.25);
  EXPECT_EQ(TApplicationClientServeur::DateTimeExecution(45000.5, horloge), 45000.5);
  EXPECT_EQ(lectures, 2);
  EXPECT_EQ(FApplication->RangBasePrincipale(), -1);
  EXPECT_EQ(FApplication->RangNetBaseLibre(0), 1);
  EXPECT_EQ(FApplication->RangNetBaseLibre(-1), 0);
}

TEST(FicheGlobale, EnregistreePourLeChangementDeLangueLeTempsDeSaVie) {
  const int32_t avant = TChangementDeLangue::NombreNotifiables();
  UniqueObjet<TFicheGlobale> fiche(Creer<TFicheGlobale>());
  EXPECT_EQ(TChangementDeLangue::NombreNotifiables(), avant + 1);
  fiche.reset();
  EXPECT_EQ(TChangementDeLangue::NombreNotifiables(), avant);
}

TEST(ErreurStatut, DrapeauxEtFabrique) {
  struct Cas {
    TypeErreurStatuts Statuts;
    bool Erreur, Warning, Trace, TraceUser, Stop, Annulation;
  };
  const Cas cas[] = {
      {{TS_TRACEUSER}, false, false, true, true, false, false},
      {{TS_TRACEDEBUG}, false, false, true, false, false, false},
      {{TS_ERREUR, TS_STOP}, true, false, false, false, true, false},
      {{TS_WARNING, TS_ANNULATION}, false, true, false, false, false, true},
  };
  for (const Cas& c : cas) {
    IPtr<IErreurStatut> e(Creer<TErreurStatut>("m", c.Statuts));
    EXPECT_EQ(e->GetEstErreur(), c.Erreur);
    EXPECT_EQ(e->GetEstWarning(), c.Warning);
    EXPECT_EQ(e->GetEstTrace(), c.Trace);
    EXPECT_EQ(e->GetEstTraceUser(), c.TraceUser);
    EXPECT_EQ(e->GetEstStop(), c.Stop);
    EXPECT_EQ(e->GetEstAnnulation(), c.Annulation);
  }
  EXPECT_FALSE(TErreurStatut::FactoryFromIErreur(nullptr, {TS_ERREUR}));
  IPtr<IErreurStatut> e = TErreurStatut::FactoryFromIErreur(NouvelleErreur("détail perdu"), {TS_ERREUR});
  ASSERT_TRUE(e);
  EXPECT_NE(e->GetMessage(), "détail perdu");
  EXPECT_TRUE(e->GetEstErreur());
  EXPECT_EQ(TypeErreurStatuts{TS_TRACEUSER}.Octet(), 0x80);
}

TEST(LigneDeCommande, SeparateurEtCommutateurs) {
  TCmdLine::DefinirLigneDeCommande({"/bin/prog", "-a", "x", "--", "-svc", "y"});
  EXPECT_EQ(TCmdLine::ParamCount(), 3);
  EXPECT_EQ(TCmdLine::ParamStr(0), "/bin/prog");
  EXPECT_EQ(TCmdLine::ParamStr(4), "");
  EXPECT_EQ(TCmdLine::ParamsDbg(), (std::vector<std::string>{"-svc", "y"}));
  std::string valeur;
  EXPECT_TRUE(TCmdLine::ValeurParam("a", valeur));
  EXPECT_EQ(valeur, "x");
  EXPECT_FALSE(TCmdLine::ValeurParam("svc", valeur));
  EXPECT_FALSE(TCmdLine::ValeurParam("A", valeur));

  TCmdLine::DefinirLigneDeCommande({"/bin/prog", "/x", "-z"});
  EXPECT_EQ(TCmdLine::ParamCount(), 2);
  EXPECT_TRUE(TCmdLine::ParamsDbg().empty());
  EXPECT_TRUE(TCmdLine::ValeurParam("x", valeur));
  EXPECT_EQ(valeur, "-z");
  valeur = "avant";
  EXPECT_TRUE(TCmdLine::ValeurParam("z", valeur));
  EXPECT_EQ(valeur, "");
  TCmdLine::DefinirLigneDeCommande({});
  EXPECT_GE(TCmdLine::ParamCount(), 0);
}

class TInstanciateurTest : public TCustomInstanciateurBase {
  NV_CLASSE(TInstanciateurTest, TCustomInstanciateurBase)
 public:
  void InstancierBaseEtNetBase(uint32_t, TBaseXi*& ABaseXi, TNetBase*& ANetBase) override {
    ABaseXi = nullptr;
    // A loaded base named "base", whatever its rank.
    auto* base = Creer<nv_test_base::TNetBaseTest>(0u, nullptr);
    base->FChargee = true;
    base->SetNomBaseTest("base");
    ANetBase = base;
  }
  TInterlocuteur* GetInterlocuteur() override { return &FInterlocuteur; }
  TInterlocuteur FInterlocuteur{TypeClasseComportementCS{}};
};

TEST_F(CouchesApplication, PublicationDeLaBaseDeRangZero) {
  IPtr<TInstanciateurTest> instanciateur(Creer<TInstanciateurTest>());
  ListeNetBasesGlobale()->SetInstanciateurBase(instanciateur.get());
  TNetBase* base0 = NetBaseDeRang(0);
  TNetBase* base2 = NetBaseDeRang(2);
  try {
    instanciateur->GetNetBasePubliee();
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(), "Aucune base n'est publiée");
  }
  instanciateur->PublierNetBase(base2);
  EXPECT_EQ(instanciateur->NetBasePubliee(), nullptr);
  instanciateur->PublierNetBase(base0);
  EXPECT_EQ(instanciateur->GetNetBasePubliee(), base0);
  IPtr<IContexteSerialisation> contexte = instanciateur->FInterlocuteur.ContexteSerialisation();
  ASSERT_TRUE(contexte);
  EXPECT_EQ(contexte->GetObjetConnu(NomObjetNetBasePubliee), base0);
  instanciateur->SetNetBasePubliee(base0);
  try {
    instanciateur->SetNetBasePubliee(base2);
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(), "Impossible de publier deux bases");
  }
  EXPECT_EQ(instanciateur->GetNetBasePubliee(), base0);
  instanciateur->DepublierNetBase(base2);
  EXPECT_EQ(instanciateur->NetBasePubliee(), base0);
  // Rank 0 now holds a loaded base: the main base and the free ranks follow.
  EXPECT_EQ(FApplication->RangBasePrincipale(), 0);
  EXPECT_EQ(FApplication->RangNetBaseLibre(1), 3);
  NetBaseDeRang(1);
  NetBaseDeRang(3);
  EXPECT_EQ(FApplication->RangNetBaseLibre(1), -1);
  // Records of changes on the main base.
  TApplicationClientServeur::NotifierChangement(TC_ABSENCE);
  for (bool socle : {false, true}) {
    EXPECT_TRUE(FApplication->ChangementEffectueDuType(TC_ABSENCE, socle));
    EXPECT_FALSE(FApplication->ChangementEffectueDuType(TC_ZYV, socle));
  }
  FApplication->CleanChangements(true);
  EXPECT_FALSE(FApplication->ChangementEffectueDuType(TC_ABSENCE, true));
  EXPECT_TRUE(FApplication->ChangementEffectueDuType(TC_ABSENCE, false));
  instanciateur->DepublierNetBase(base0);
  EXPECT_EQ(instanciateur->NetBasePubliee(), nullptr);
  EXPECT_FALSE(instanciateur->FInterlocuteur.ContexteSerialisation());
}

}  // namespace NV_FICHIER
