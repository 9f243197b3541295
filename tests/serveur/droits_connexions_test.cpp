// The rights of each connection of the server program, over real TCP on a free port with a users base
// in memory: two groups' users get different answers to one call; a group's rights lowered apply to
// the next call, and so does the exclusive mode; a consultation connection cannot modify; the users base
// goes only to who may manage the server's users, and so do the list of the connected clients and their
// disconnection; a wrong password is refused by the server, which journals it. The operator's exclusive
// mode keeps the clients out as a client's does, and is refused to the operator while a client holds it.
#include "serveur/droits_connexions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "app/application_serveur_graphique.h"
#include "app/mode_exclusif_operateur.h"
#include "core/erreur.h"
#include "core/exceptions_serialisables.h"
#include "core/support/journaux_espion.h"
#include "core/traceur.h"
#include "kernel/comportements_reseau.h"
#include "kernel/identifiants_cryptes.h"
#include "net/services/droits_services.h"
#include "net/services/support/services_essai.h"
#include "net/transport/support/sockets_essai.h"
#include "serveur/client_serveur.h"
#include "serveur/reseau_programme.h"
#include "serveur/services_integres.h"
#include "serveur/support/serveur_essai.h"
#include "serveur/support/utilisateurs_droits_essai.h"
#include "users/mode_commit_serveur.h"
#include "users/regles_droit_de_zyv.h"
#include "users/support/bases_utilisateurs_essai.h"
#include "users/tables_utilisateurs.h"

namespace nv::test {
namespace NV_FICHIER {

constexpr uint32_t IdentProfil = 500;

// Runs the call; "ok", "refusé" (the insufficient-rights result) or the message of another error.
std::string Reponse(const std::function<void()>& AAppel) {
  try {
    AAppel();
    return "ok";
  } catch (const EResultat& e) {
    return dynamic_cast<TResultatBaseDroitsInsuffisants*>(e.GetResultat().get()) ? "refusé" : e.what();
  } catch (const std::exception& e) {
    return e.what();
  }
}

class DroitsConnexions : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { AssurerApplicationQt("serveur_composant_tests"); }
  void SetUp() override {
    DeclarerClassesServicesEssai();
    Gestion = GestionnaireUtilisateursEssai(modeSrv);
    EnregistrerGestionnaireUtilisateurs(Gestion.get());
    TBaseXiUtilisateurs& b = *Gestion->GetBaseXiUTI();
    TypeProfilServeur profil{};
    profil.Ident = IdentProfil;
    profil.Nom = "MonoProfil";
    profil.PortTcpEcoute = "49500";
    b.FXiProfilServeur->SetNumeroMonoProfil(b.FXiProfilServeur->CreerArticle_Untyped(&profil));
    b.FXiGroupeUtilisateurs->SetNumeroGroupeAdministration(
        Groupe(1, "Administration", TypeGenreAutorisation::GA_Admin, OctetsParDefaut(TypeGenreAutorisation::GA_Admin)));
    Modification =
        Groupe(2, "Modification", TypeGenreAutorisation::GA_Modif, OctetsParDefaut(TypeGenreAutorisation::GA_Modif));
    // A modifying group whose rights are a consultation group's.
    const uint32_t lecture =
        Groupe(3, "Lecture", TypeGenreAutorisation::GA_Modif, OctetsParDefaut(TypeGenreAutorisation::GA_Consult));
    b.FXiUtilisateur->SetNumeroSuperviseur(Utilisateur(1, "SPR", "maitre", GU_SuperUtilisateur, 0));
    Utilisateur(2, "DUPONT", "secret", GU_Standard, Modification);
    Utilisateur(3, "MARTIN", "autre", GU_Standard, lecture);
    Utilisateur(4, "DURAND", "admin", GU_Standard, b.FXiGroupeUtilisateurs->NumeroGroupeAdministration());

    Reseau = IPtr<TReseauServeurProgramme>(Creer<TReseauServeurProgramme>());
    Port = Reseau->Demarrer("0", "", false);
    Reseau->Serveur()->BlackListage().FLimiteBlackListageIP = 0xFFFFFFFF;
    Service = IPtr<TServiceEssai>(Creer<TServiceEssai>(ListeProxiesExecutable()));
    // Deleting asks E5 (subjects), doubling modifies what needs no right.
    TDroitsServiceDeclares alternance;
    alternance.Classe = "TServiceEssai";
    alternance.Interface = &InterfaceDeclaree<IServiceAlternanceEssai>();
    alternance.Guid = IServiceAlternanceEssai::IID;
    alternance.Sujet = TypeDroitQuoi::DQ_Matiere;
    TDroitsServices::Declarer(alternance);
    DeclarerDroitsService<IServiceEssaiDerive>("TServiceEssai", TypeDroitQuoi::DQ_SansDroit,
                                               {{"Doubler", TypeDroitDe::DE_Modifier}});
  }
  void TearDown() override {
    TDroitsServices::Retirer(IServiceAlternanceEssai::IID);
    TDroitsServices::Retirer(IServiceEssaiDerive::IID);
    ListeProxiesExecutable()->SetProxy(IServiceAlternanceEssai::IID, nullptr);
    ListeProxiesExecutable()->SetProxy(IServiceEssaiDerive::IID, nullptr);
    Service = nullptr;
    Reseau->Arreter();
    Reseau = nullptr;
    EnregistrerGestionnaireUtilisateurs(nullptr);
    Gestion = nullptr;
  }

  uint32_t Groupe(uint32_t AIdent, const std::string& ANom, TypeGenreAutorisation AGenre, TypeDroitsGroupe ADroits) {
    return CreerGroupeUtilisateurs(*Gestion->GetBaseXiUTI(), AIdent, ANom, AGenre, std::move(ADroits));
  }
  uint32_t Utilisateur(uint32_t AIdent, const std::string& ALogin, const std::string& AMotDePasse,
                       TypeGenreUtilisateur AGenre, uint32_t AGroupe) {
    return CreerUtilisateur(*Gestion->GetBaseXiUTI(), AIdent, ALogin, AMotDePasse, AGenre, AGroupe);
  }

  using TSession = TSessionClient;
  std::unique_ptr<TSession> Session(const std::string& ALogin, const std::string& AMotDePasse,
                                    uint8_t ADemande = DemandeModif, uint32_t AProfil = 0,
                                    uint8_t AStatutAttendu = AutoriseModif) {
    return OuvrirSession(Port, ALogin, AMotDePasse, ADemande, AProfil, AStatutAttendu);
  }
  static std::string Supprimer(TSession& S) {
    return Reponse([&] { ServiceDuProgramme<IServiceAlternanceEssai>(S.Interlocuteur.get())->Supprimer(7); });
  }
  static std::string Doubler(TSession& S) {
    return Reponse([&] { ServiceDuProgramme<IServiceEssaiDerive>(S.Interlocuteur.get())->Doubler(4); });
  }
  static std::string BaseUtilisateurs(TSession& S, bool APartielle) {
    return Reponse([&] {
      UniqueObjet<TCommandeRecupererBaseUtilisateurs> c(
          Creer<TCommandeRecupererBaseUtilisateurs>(APartielle, S.Interlocuteur.get()));
      c->Executer(TComportementSynchrone::ClasseComportement());
    });
  }

  // The connections the server holds, in table order.
  std::vector<uint32_t> Connexions() {
    std::vector<uint32_t> idents;
    for (const TypeClientConnecte& c : Reseau->Serveur()->Clients()) idents.push_back(c.IdentConnexion);
    return idents;
  }
  // A session and the ident of its connection on the server.
  std::pair<std::unique_ptr<TSession>, uint32_t> SessionEtConnexion(const std::string& ALogin,
                                                                    const std::string& AMotDePasse,
                                                                    uint8_t ADemande = DemandeModif,
                                                                    uint32_t AProfil = 0,
                                                                    uint8_t AStatutAttendu = AutoriseModif) {
    const std::vector<uint32_t> avant = Connexions();
    auto session = Session(ALogin, AMotDePasse, ADemande, AProfil, AStatutAttendu);
    for (uint32_t ident : Connexions())
      if (std::find(avant.begin(), avant.end(), ident) == avant.end()) return {std::move(session), ident};
    ADD_FAILURE() << "no new connection for " << ALogin;
    return {std::move(session), 0};
  }
  static std::string ListerClients(TSession& S, TIntegerDynArray& AIdents) {
    return Reponse([&] {
      TStringDynArray noms, postes;
      ServiceDuProgramme<IServiceInfosServeur>(S.Interlocuteur.get())->GetInfosClientsConnectes(noms, postes, AIdents);
    });
  }
  static std::string DeconnecterClient(TSession& S, uint32_t AIdent) {
    return Reponse(
        [&] { ServiceDuProgramme<IServiceInfosServeur>(S.Interlocuteur.get())->DeconnecterClientConnecte(AIdent); });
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

  TChiffrementInstalle FChiffrement;
  IPtr<IGestionBaseUtilisateurs> Gestion;
  IPtr<TReseauServeurProgramme> Reseau;
  IPtr<TServiceEssai> Service;
  uint16_t Port = 0;
  uint32_t Modification = 0;
};

TEST_F(DroitsConnexions, TwoGroupsUsersGetDifferentAnswersToOneCall) {
  auto spr = Session("SPR", "maitre");
  auto dupont = Session("DUPONT", "secret");
  auto martin = Session("MARTIN", "autre");
  EXPECT_EQ(Supprimer(*spr), "ok");
  EXPECT_EQ(Supprimer(*dupont), "ok");
  EXPECT_EQ(Supprimer(*martin), "refusé");
  // What needs no right is open to every modifying connection.
  EXPECT_EQ(Doubler(*martin), "ok");
  EXPECT_EQ(Service->DernierNumero, 7u);
}

TEST_F(DroitsConnexions, AGroupsRightsLoweredApplyToTheNextCall) {
  auto dupont = Session("DUPONT", "secret");
  ASSERT_EQ(Supprimer(*dupont), "ok");
  TXiGroupeUtilisateurs& groupes = *Gestion->GetBaseXiUTI()->FXiGroupeUtilisateurs;
  TypeGroupeUtilisateurs g = groupes.Get(Modification);
  g.Droits = OctetsParDefaut(TypeGenreAutorisation::GA_Consult);
  ASSERT_TRUE(groupes.ModifierArticle(Modification, g));
  NotificationsGroupesUtilisateurs().Notifier(GM_Modification, g.Ident, &groupes);
  EXPECT_EQ(Supprimer(*dupont), "refusé");
  // And raised again.
  g.Droits = OctetsParDefaut(TypeGenreAutorisation::GA_Modif);
  ASSERT_TRUE(groupes.ModifierArticle(Modification, g));
  NotificationsGroupesUtilisateurs().Notifier(GM_Modification, g.Ident, &groupes);
  EXPECT_EQ(Supprimer(*dupont), "ok");
}

TEST_F(DroitsConnexions, AConsultationConnectionCannotModify) {
  auto modification = Session("DUPONT", "secret");
  auto consultation = Session("DUPONT", "secret", DemandeConsult, IdentProfil, AutoriseConsult);
  EXPECT_EQ(Doubler(*modification), "ok");
  EXPECT_EQ(Doubler(*consultation), "refusé");
  EXPECT_EQ(Supprimer(*consultation), "refusé");
}

// While the base is in exclusive mode the letters' rights (T52..T61) are withdrawn from every
// connection, and given back when it ends.
TEST_F(DroitsConnexions, TheExclusiveModeAppliesToTheNextCall) {
  DeclarerDroitsService<IServiceEssaiDerive>("TServiceEssai", TypeDroitQuoi::DQ_CourrierType,
                                             {{"Doubler", TypeDroitDe::DE_Modifier}});  // T53
  auto dupont = Session("DUPONT", "secret");
  EXPECT_EQ(Doubler(*dupont), "ok");
  Reseau->Serveur()->Tcp().FModeExclusif = true;
  EXPECT_EQ(Doubler(*dupont), "refusé");
  Reseau->Serveur()->Tcp().FModeExclusif = false;
  EXPECT_EQ(Doubler(*dupont), "ok");
}

// The server application, registered with its journal and the server's commit mode over the component
// the network side registers, for the time of one test.
struct TApplicationServeurJournalisee {
  TApplicationServeurJournalisee() {
    FTraceur->SetOnTraceChangeEvent([this](TCustomTraceur*, const std::string& ALigne) {
      std::string ligne = ALigne;
      while (!ligne.empty() && (ligne.back() == '\n' || ligne.back() == '\r')) ligne.pop_back();
      Lignes.push_back(ligne);
    });
    FApplication->SetTraceur(FTraceur.get(), 1);
    TInstanceApplicationNorvane::Enregistrer(FApplication);
    FModeCommit->SignalerDemarrageTermine();
    TSingletonDictionnaireExtensions::AjouterExtension(IModeCommitApplication::IID,
                                                       static_cast<IModeCommitApplication*>(FModeCommit.get()));
  }
  ~TApplicationServeurJournalisee() {
    TSingletonDictionnaireExtensions::SupprimerExtension(IModeCommitApplication::IID);
    TInstanceApplicationNorvane::Oublier();
    FApplication->SetTraceur(nullptr);
    FApplication->Free();
  }
  // The journal's lines about the exclusive mode, each once, the time stamp left out.
  std::vector<std::string> LignesModeExclusif() const {
    std::vector<std::string> lignes;
    for (const std::string& l : Lignes)
      if (const size_t p = l.find("Mode exclusif"); p != std::string::npos) lignes.push_back(l.substr(p));
    return lignes;
  }
  UniqueObjet<TCustomTraceur> FTraceur{Creer<TCustomTraceur>()};
  TApplicationServeurGraphiqueZYV* FApplication =
      Creer<TApplicationServeurGraphiqueZYV>(std::vector<std::string>{"serveur"});
  IPtr<TModeCommitApplicationServeurZYV> FModeCommit{Creer<TModeCommitApplicationServeurZYV>()};
  std::vector<std::string> Lignes;
};

// While the operator holds the exclusive mode a client's modification is refused (the letters' rights
// withdrawn, the base's commits forbidden) and no client may take the mode; once the operator leaves the
// client modifies again. Each change is told to the clients and journalled.
TEST_F(DroitsConnexions, WhileTheOperatorHoldsTheExclusiveModeAClientCannotModify) {
  DeclarerDroitsService<IServiceEssaiDerive>("TServiceEssai", TypeDroitQuoi::DQ_CourrierType,
                                             {{"Doubler", TypeDroitDe::DE_Modifier}});  // T53
  TApplicationServeurJournalisee application;
  auto [dupont, ident] = SessionEtConnexion("DUPONT", "secret");
  TCommunicationTcpServeur& tcp = Reseau->Serveur()->Tcp();
  ASSERT_EQ(Doubler(*dupont), "ok");
  ASSERT_EQ(ModeCommitApplication(), cCommitLocal);

  ASSERT_TRUE(application.FApplication->ChangeModeExclusif(true, "", true));
  TypeOrdreServeur signal;
  ASSERT_TRUE(dupont->Client.AttendreOrdre(CM_SIGNALER_MODE_EXCLUSIF, signal));
  ASSERT_EQ(signal.Donnees.size(), sizeof(TypeSignalModeExclusif));
  EXPECT_EQ(signal.Donnees[0], GP_Serveur);
  EXPECT_EQ(signal.Donnees[1], 1) << "the clients are told the server is exclusive";
  EXPECT_EQ(Doubler(*dupont), "refusé");
  EXPECT_EQ(ModeCommitApplication(), cCommitInterdit);
  EXPECT_FALSE(tcp.AccorderModeExclusif(static_cast<int32_t>(ident), AE_CopieDeBase))
      << "no client takes the mode from the operator";
  // A client logging in meanwhile leaves the operator the holder.
  auto martin = Session("MARTIN", "autre");
  EXPECT_TRUE(tcp.GetModeExclusifServeur());

  ASSERT_TRUE(application.FApplication->ChangeModeExclusif(false, "", true));
  EXPECT_FALSE(tcp.GetModeExclusifServeur());
  EXPECT_FALSE(tcp.FModeExclusifVerrouille) << "the clients get the base back";
  EXPECT_EQ(ModeCommitApplication(), cCommitLocal);
  EXPECT_EQ(Doubler(*dupont), "ok");
  EXPECT_EQ(application.LignesModeExclusif(),
            (std::vector<std::string>{MsgModeExclusifPrisParOperateur, MsgModeExclusifQuitte}));
}

// While a client holds the exclusive mode the operator is refused, the box shown unless silent and the
// refusal journalled; the client's leaving lets the operator take it.
TEST_F(DroitsConnexions, TheOperatorIsRefusedTheExclusiveModeWhileAClientHoldsIt) {
  TApplicationServeurJournalisee application;
  auto [dupont, ident] = SessionEtConnexion("DUPONT", "secret");
  TCommunicationTcpServeur& tcp = Reseau->Serveur()->Tcp();
  ASSERT_TRUE(tcp.AccorderModeExclusif(static_cast<int32_t>(ident), AE_CopieDeBase));

  TJournauxEspionEnregistre boites;
  EXPECT_FALSE(application.FApplication->ChangeModeExclusif(true, AE_FusionFichier, true, "Fusion", false));
  EXPECT_FALSE(application.FApplication->ChangeModeExclusif(true, "", true));
  EXPECT_FALSE(tcp.FModeExclusifOperateur);
  EXPECT_EQ(tcp.FIdentDemandeurModeExclusif, static_cast<int32_t>(ident)) << "the client still holds it";
  EXPECT_EQ(tcp.FActionModeExclusif, AE_CopieDeBase);
  // The box, without windows, goes to the event journals; the silent refusal shows none.
  EXPECT_EQ(boites->Textes({&TEvenementEspion::Categorie, &TEvenementEspion::Priorite, &TEvenementEspion::Description,
                            &TEvenementEspion::Detail}),
            (std::vector<std::string>{std::string("Application|Informations|") + MsgTitreModeExclusif + "|" +
                                      MsgTitreModeExclusif + " : " + MsgModeExclusifDetenuParUnClient}));

  // The client leaves without changes: it stays locked until it has caught up, and so does the base.
  tcp.QuitterModeExclusif(static_cast<int32_t>(ident), false);
  EXPECT_FALSE(application.FApplication->ChangeModeExclusif(true, "", true));
  tcp.SetVerrouModeExclusif(false, GP_Client, static_cast<int32_t>(ident));
  EXPECT_TRUE(application.FApplication->ChangeModeExclusif(true, "", true));
  EXPECT_TRUE(tcp.FModeExclusifOperateur);
  EXPECT_EQ(application.LignesModeExclusif(),
            (std::vector<std::string>{
                FormaterMessage(MsgModeExclusifPrisParConnexion, {std::to_string(ident)}),
                FormaterMessage(MsgModeExclusifOperateurRefuse, {" (Fusion)", MsgModeExclusifDetenuParUnClient}),
                FormaterMessage(MsgModeExclusifOperateurRefuse, {"", MsgModeExclusifDetenuParUnClient}),
                MsgModeExclusifQuitte, FormaterMessage(MsgModeExclusifOperateurRefuse, {"", MsgModeExclusifVerrouille}),
                MsgModeExclusifPrisParOperateur}));
}

// A client with a wrong password still has the server refuse it, so that the refusal is journalled:
// the login and the address, never the password.
TEST_F(DroitsConnexions, AWrongPasswordIsRefusedByTheServerAndJournalled) {
  std::vector<std::string> journal;
  Reseau->Serveur()->FSurConnexionRefusee = [&](const std::string& ALigne) { journal.push_back(ALigne); };
  TNvClientServeur client;
  std::string erreur;
  ASSERT_TRUE(client.Connecter("127.0.0.1", Port, erreur)) << erreur;
  EXPECT_EQ(client.Identifier("DUPONT", "pas-le-bon"), MotDePasseIncorrect);
  ASSERT_TRUE(client.Attendre([&] { return !journal.empty(); }));
  EXPECT_EQ(journal, (std::vector<std::string>{"Authentification refusée : login DUPONT, adresse 127.0.0.1"}));
}

// A rights object counted while it lives.
class TDroitDeZYVCompte : public TDroitDeZYV {
 public:
  TDroitDeZYVCompte() { ++Vivants; }
  ~TDroitDeZYVCompte() override { --Vivants; }
  static inline int Vivants = 0;
};

// The rights of a closed connection are let go when a new connection first asks.
TEST_F(DroitsConnexions, TheRightsOfAClosedConnectionAreLetGo) {
  TFabriqueDroitDeZYV fabrique =
      InstallerFabriqueDroitDeZYV([] { return IPtr<IDroitDeZYV>(Creer<TDroitDeZYVCompte>()); });
  {
    auto premiere = Session("DUPONT", "secret");
    ASSERT_EQ(Supprimer(*premiere), "ok");
    EXPECT_EQ(TDroitDeZYVCompte::Vivants, 1);
    premiere->Client.Deconnecter();
    TXiClientConnecte* table = Reseau->Serveur()->Tcp().ClientsConnectes();
    for (int i = 0; i < 250 && !table->Numeros(TXiClientConnecte::IndexIdent).empty(); ++i) TournerBoucleQt(20);
    ASSERT_TRUE(table->Numeros(TXiClientConnecte::IndexIdent).empty());
  }
  auto seconde = Session("DUPONT", "secret");
  EXPECT_EQ(Supprimer(*seconde), "ok");
  EXPECT_EQ(TDroitDeZYVCompte::Vivants, 1);
  InstallerFabriqueDroitDeZYV(std::move(fabrique));
}

TEST_F(DroitsConnexions, TheUsersBaseGoesOnlyToWhoMayManageTheServersUsers) {
  auto spr = Session("SPR", "maitre");
  auto dupont = Session("DUPONT", "secret");
  for (bool partielle : {false, true}) {
    SCOPED_TRACE(partielle ? "partielle" : "entière");
    // The supervisor passes the check (this users base in memory has no file to write from, so the
    // writing itself fails after it); DUPONT is refused before anything is written.
    EXPECT_NE(BaseUtilisateurs(*spr, partielle), "refusé");
    EXPECT_EQ(BaseUtilisateurs(*dupont, partielle), "refusé");
  }
}

// Listing the connected clients and disconnecting one ask the right to manage the server's users of the
// requesting connection's rights: the supervisor's rights hold it; an administrators' group, a modifying
// group and the supervisor in consultation do not, and a refusal changes nothing.
TEST_F(DroitsConnexions, OnlyWhoMayManageTheServersUsersListsAndDisconnectsClients) {
  auto [spr, identSpr] = SessionEtConnexion("SPR", "maitre");
  auto [dupont, identDupont] = SessionEtConnexion("DUPONT", "secret");
  auto [durand, identDurand] = SessionEtConnexion("DURAND", "admin");
  auto [consultation, identConsultation] =
      SessionEtConnexion("SPR", "maitre", DemandeConsult, IdentProfil, AutoriseConsult);
  const std::vector<uint32_t> toutes = Connexions();
  ASSERT_EQ(toutes.size(), 4u);

  const std::pair<const char*, TSession*> refuses[] = {
      {"groupe de modification", dupont.get()},
      {"groupe d'administration", durand.get()},
      {"superviseur en consultation", consultation.get()},
  };
  for (const auto& [nom, session] : refuses) {
    SCOPED_TRACE(nom);
    TIntegerDynArray idents;
    EXPECT_EQ(ListerClients(*session, idents), "refusé");
    EXPECT_TRUE(idents.empty());
    EXPECT_EQ(DeconnecterClient(*session, identSpr), "refusé");
    TournerBoucleQt(20);
    EXPECT_EQ(Connexions(), toutes);
  }

  TIntegerDynArray idents;
  ASSERT_EQ(ListerClients(*spr, idents), "ok");
  std::vector<uint32_t> listees(idents.begin(), idents.end());
  std::sort(listees.begin(), listees.end());
  std::vector<uint32_t> attendues = toutes;
  std::sort(attendues.begin(), attendues.end());
  EXPECT_EQ(listees, attendues);
  EXPECT_EQ(DeconnecterClient(*spr, identDupont), "ok");
  EXPECT_TRUE(AttendreDeconnexion(identDupont));
  EXPECT_EQ(Connexions(), (std::vector<uint32_t>{identSpr, identDurand, identConsultation}));
}

// A rights object whose holder may always manage the server's users.
class TDroitDeZYVGestionUtilisateurs : public TDroitDeZYV {
 public:
  void Initialiser(TypeStatutConnection AStatut, const TypeDroitsFonctionnelsZYV& ADroits,
                   const TypeLoginCrypte& ALogin, uint32_t ANumeroProfesseur,
                   const std::vector<uint32_t>& AEquipePedagogique, bool ASuperviseur) override {
    TypeDroitsFonctionnelsZYV droits = ADroits;
    InclureDroit(droits, TypeEnsembleDroits::Transversaux, 130);
    TDroitDeZYV::Initialiser(AStatut, droits, ALogin, ANumeroProfesseur, AEquipePedagogique, ASuperviseur);
  }
};

// The answer is the connection's rights object's, not the supervisor's identity: another user whose
// rights hold the right lists the clients and disconnects one.
TEST_F(DroitsConnexions, TheServerInformationRightsAreTheConnectionsRights) {
  TFabriqueDroitDeZYV fabrique =
      InstallerFabriqueDroitDeZYV([] { return IPtr<IDroitDeZYV>(Creer<TDroitDeZYVGestionUtilisateurs>()); });
  auto [dupont, identDupont] = SessionEtConnexion("DUPONT", "secret");
  auto [martin, identMartin] = SessionEtConnexion("MARTIN", "autre");
  TIntegerDynArray idents;
  EXPECT_EQ(ListerClients(*dupont, idents), "ok");
  EXPECT_EQ(idents.size(), 2u);
  EXPECT_EQ(DeconnecterClient(*dupont, identMartin), "ok");
  EXPECT_TRUE(AttendreDeconnexion(identMartin));
  EXPECT_EQ(Connexions(), std::vector<uint32_t>{identDupont});
  InstallerFabriqueDroitDeZYV(std::move(fabrique));
}

}  // namespace NV_FICHIER
}  // namespace nv::test
