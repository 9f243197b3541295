// Service calls through the server component: the built-in services, the proxies a connection's client
// type is handed, the run-as context, the request signals and the exceptions that come back.
#include <gtest/gtest.h>

#include "core/extensions.h"
#include "core/support/octets.h"
#include "kernel/comportements_reseau.h"
#include "kernel/identifiants_cryptes.h"
#include "kernel/support/identifiants_doubles.h"
#include "net/services/droits_services.h"
#include "net/services/support/services_essai.h"
#include "net/transport/codes_ordres.h"
#include "serveur/services_integres.h"
#include "serveur/support/serveur_essai.h"
#include "serveur/utilisateur_connecte_requete.h"

namespace nv::test {
namespace NV_FICHIER {

// Both ends of the network live in one process. A call goes from a proxy made by Distant to a
// network invoker, then the interlocutor and the link of the logged-in client DUPONT, reaches the
// component E, and is executed by the service registered on the list Publiee. The tests then look
// at what the component's hooks saw and what came back.
class AppelsServices : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerClassesServicesEssai();
    E.FUtilisateurs.Ajouter("SPR", "maitre", GU_SuperUtilisateur);
    FDupont = E.FUtilisateurs.Ajouter("DUPONT", "secret", GU_Standard);
    Publiee.reset(Creer<TListeProxiesServicesInvocables>());
    // The services register on the published list, which therefore has to exist before them.
    Service = IPtr<TServiceEssai>(Creer<TServiceEssai>(Publiee.get()));
    Creer<TServiceGestionProxies>(Publiee.get());
    // Only base kind 1 is published; any other kind gives null, which the test of the unknown kind
    // relies on.
    CreerServicesIntegres([this](uint32_t AGenre) { return AGenre == 1 ? Publiee.get() : nullptr; });
    E.Connecter(Client);
    Client.Login = "DUPONT";
    Client.MotDePasse = "secret";
    // A fatal failure here also keeps the test body from running, since without a login every call
    // would fail for an unrelated reason.
    ASSERT_EQ(E.Loguer(Client, DemandeModif).first, AutoriseModif);
    Lien = E.Lien(Client);
    Interlocuteur.reset(Creer<TInterlocuteurClientUnique>(IPtr<ICommuniquantReseau>(Lien.get()), 0));
  }
  void TearDown() override {
    // The built-in services go first because the function they were given returns Publiee through
    // this fixture. The test service is let go before the list it was built on.
    LibererServicesIntegres();
    Interlocuteur.reset();
    Service = nullptr;
    Publiee.reset();
  }
  // The calling side's proxy of I on the list.
  template <class I>
  IPtr<I> Distant(const TGUID& AListe) {
    IPtr<TProxyAutoServiceInvocable> proxy = NouveauProxyAuto<I>();
    // The list's identifier chooses who answers: the executable's identifier reaches the built-in
    // services, and the published list's reaches the services of the base.
    proxy->SetInvocateur(IPtr<IInvocateurService>(Creer<TInvocateurReseau>(Interlocuteur.get(), AListe)));
    // The returned pointer keeps the proxy alive once the local one is gone, so a call may be
    // chained directly on Distant's temporary.
    return As<I>(proxy.get());
  }
  std::vector<uint32_t> CodesAutres() {
    std::vector<uint32_t> codes = Codes(Client.Autres);
    // Emptied at each reading, so a test sees only the signals received since the last one.
    Client.Autres.clear();
    return codes;
  }

  // Declared first and so destroyed last: the client, the link and the interlocutor declared below
  // disappear before the component they talk to.
  TComposantEssai E;
  uint32_t FDupont = 0;
  TClientEssai Client;
  UniqueObjet<TListeProxiesServicesInvocables> Publiee;
  IPtr<TServiceEssai> Service;
  IPtr<TLienClient> Lien;
  UniqueObjet<TInterlocuteurClientUnique> Interlocuteur;
};

TEST_F(AppelsServices, LaBasePublieePuisSesProxiesPuisUnService) {
  // The client knows only the executable's fixed identifier at first. It asks there for the list
  // of base kind 1, then addresses that list for its proxies and services.
  const TGUID liste =
      Distant<IServiceBasePubliee>(TListeProxiesExecutable::IdentifiantExecutable)->IdentifiantReseauBasePubliee(1);
  EXPECT_EQ(liste, Publiee->GetIdentifiantReseau());
  const TypeTableauProxies proxies = Distant<IServiceGestionProxies>(liste)->TableauProxies(VisibiliteProduit);
  std::vector<TGUID> services;
  for (const auto& p : proxies) services.push_back(p->GetService());
  EXPECT_NE(std::find(services.begin(), services.end(), IServiceEssaiDerive::IID), services.end());
  EXPECT_EQ(Distant<IServiceEssaiDerive>(liste)->Compter(41), 42u);
  // Each request was signalled to the logged-in clients, begin then end.
  const std::vector<uint32_t> signaux = CodesAutres();
  // Three calls (the base's identifier, the proxies, Compter) with two signals each make six. The
  // check is fatal because the loop reads the signals in pairs.
  ASSERT_EQ(signaux.size(), 6u);
  for (size_t i = 0; i < signaux.size(); i += 2) {
    EXPECT_EQ(signaux[i], CM_SIGNALER_DEBUT_REQUETE);
    EXPECT_EQ(signaux[i + 1], CM_SIGNALER_FIN_REQUETE);
  }
}

// A connection calls the services its client type is handed without asking for them first; one whose
// mask shares no bit with that client type stays "Service non recensé", whatever bits the connection
// asked for; so does a service registered nowhere.
TEST_F(AppelsServices, UnServiceEstAppeleSelonLeTypeDeClientDeLaConnexionDemandeOuNon) {
  const TGUID liste = Publiee->GetIdentifiantReseau();
  // Nothing has asked for the proxies on this connection yet, so this success shows that asking is
  // not a condition.
  EXPECT_EQ(Distant<IServiceEssaiDerive>(liste)->Compter(1), 2u);
  const std::string nonRecense = FormaterMessage(MsgServiceNonRecense, {IServiceEssaiDerive::IID.ToString()});
  struct Cas {
    uint32_t Masque;
    bool Appele;
  };
  // This is the proxy on the server's side, not a copy held by the client: a mask set on it counts
  // from the next call.
  IPtr<IProxyServiceInvocable> proxy = Publiee->GetProxy(IServiceEssaiDerive::IID);
  for (const Cas& c : {Cas{VisibiliteProduit, true}, Cas{VisibiliteCommune, true},
                       Cas{VisibiliteBaseUtilisateurs, true}, Cas{8, false}, Cas{VisibiliteLocale, false}}) {
    SCOPED_TRACE(c.Masque);
    proxy->SetVisibilite(c.Masque);
    // The same answer is expected before and after asking with every bit set: what decides is the
    // service's mask against the client type, not the request.
    for (const bool demande : {false, true}) {
      if (demande) Distant<IServiceGestionProxies>(liste)->TableauProxies(0xFFFFFFFFu);
      if (c.Appele)
        EXPECT_EQ(Distant<IServiceEssaiDerive>(liste)->Compter(1), 2u);
      else
        AttendreErreur<Exception>([&] { Distant<IServiceEssaiDerive>(liste)->Compter(1); }, nonRecense);
    }
  }
  // The normal mask is put back, so the refusal below can come only from the unknown identifier.
  proxy->SetVisibilite(VisibiliteProduit);
  const TGUID inconnu = Guid("{11111111-2222-3333-4444-555555555555}");
  IPtr<TInvocateurReseau> invocateur(Creer<TInvocateurReseau>(Interlocuteur.get(), liste));
  TMemoryStream vide;
  // No proxy class exists for an invented identifier, so the call is made on the invoker directly.
  AttendreErreur<Exception>([&] { invocateur->InvoquerService(inconnu, 3, 0, vide); },
                            FormaterMessage(MsgServiceNonRecense, {inconnu.ToString()}));
}

TEST_F(AppelsServices, ChaqueAppelPasseLAdmissionAvecLeContexteDeSaConnexion) {
  const TGUID liste = Publiee->GetIdentifiantReseau();
  // Made before the hook is installed, so that it is not counted among the contexts seen.
  Distant<IServiceGestionProxies>(liste)->TableauProxies(VisibiliteProduit);
  std::vector<TypeContexteRequete> vus;
  // The hook runs during the request, before the service, and its answer decides whether the call
  // goes on. Here it also keeps a copy of the context to examine afterwards.
  E->FAdmissionAppelService = [&](const TypeContexteRequete& AContexte, const TGUID&, int32_t) {
    vus.push_back(AContexte);
    return AContexte.NumeroUtilisateur == FDupont;
  };
  EXPECT_EQ(Distant<IServiceEssaiDerive>(liste)->Doubler(4), 8u);
  ASSERT_EQ(vus.size(), 1u);
  EXPECT_EQ(vus[0].IdentConnexion, Client.Ident);
  // The user's identifier is distinct from the user's number: it is 100 higher in this setup, so
  // mixing up the two fields would show.
  EXPECT_EQ(vus[0].IdentUtilisateur, 100 + FDupont);
  EXPECT_EQ(LoginCrypteVersChaine(vus[0].Login), "DUPONT");
  // Once the call has returned, no context may remain, or later work would appear to be done for
  // DUPONT.
  EXPECT_EQ(E->ContexteCourant(), nullptr);
  E->FAdmissionAppelService = [](const TypeContexteRequete&, const TGUID&, int32_t) { return false; };
  // The same user and the same call as before: only the hook's answer has changed, and the error
  // names the refused service.
  AttendreErreur<Exception>([&] { Distant<IServiceEssaiDerive>(liste)->Doubler(4); },
                            FormaterMessage(MsgAppelServiceRefuse, {IServiceEssaiDerive::IID.ToString()}));
}

TEST_F(AppelsServices, UneConnexionNonLogueeNeFaitRienExecuter) {
  TClientEssai autre("10.0.0.9");
  E.Connecter(autre);
  IPtr<TLienClient> lien = E.Lien(autre);
  UniqueObjet<TInterlocuteurClientUnique> interlocuteur(
      Creer<TInterlocuteurClientUnique>(IPtr<ICommuniquantReseau>(lien.get()), 0));
  // Built by hand because Distant always uses the interlocutor of DUPONT, who is logged in.
  IPtr<TProxyAutoServiceInvocable> proxy = NouveauProxyAuto<IServiceBasePubliee>();
  proxy->SetInvocateur(IPtr<IInvocateurService>(
      Creer<TInvocateurReseau>(interlocuteur.get(), TListeProxiesExecutable::IdentifiantExecutable)));
  // Connected but never logged in, the caller gets the forced answer as an error instead of the
  // identifier, even from a built-in service.
  AttendreErreur<Exception>([&] { As<IServiceBasePubliee>(proxy.get())->IdentifiantReseauBasePubliee(1); },
                            MsgReponseForcee);
}

TEST_F(AppelsServices, UnGenreDeBaseInconnuEstRefuse) {
  AttendreErreur<Exception>(
      [&] {
        // The function given in SetUp answers null for kind 3; that null has to become an error
        // quoting the number, not an empty identifier.
        Distant<IServiceBasePubliee>(TListeProxiesExecutable::IdentifiantExecutable)->IdentifiantReseauBasePubliee(3);
      },
      FormaterMessage(MsgGenreBaseInconnu, {"3"}));
}

TEST_F(AppelsServices, LesEvenementsDeRequeteEntourentChaqueRequete) {
  std::vector<std::string> suite;
  E->FSurDebutRequete = [&] { suite.push_back("debut"); };
  E->FSurFinRequete = [&] { suite.push_back("fin"); };
  // One call must give one pair both to the component's own events and to the logged-in clients.
  Distant<IServiceBasePubliee>(TListeProxiesExecutable::IdentifiantExecutable)->IdentifiantReseauBasePubliee(1);
  EXPECT_EQ(suite, (std::vector<std::string>{"debut", "fin"}));
  EXPECT_EQ(CodesAutres(), (std::vector<uint32_t>{CM_SIGNALER_DEBUT_REQUETE, CM_SIGNALER_FIN_REQUETE}));
}

TEST_F(AppelsServices, LUtilisateurConnecteEstCeluiDeLaRequetePuisLOperateur) {
  // The second argument, the operator used outside requests, is null here; that explains the 0 at
  // the end of the test.
  IPtr<TUtilisateurConnecteRequete> utilisateur(Creer<TUtilisateurConnecteRequete>(*E, nullptr));
  const TGUID liste = Publiee->GetIdentifiantReseau();
  Distant<IServiceGestionProxies>(liste)->TableauProxies(VisibiliteProduit);
  std::string login;
  uint32_t numero = 0;
  // The starting values are the opposite of those expected, so a hook that never ran could not
  // pass the test.
  bool superUtilisateur = true;
  E->FAdmissionAppelService = [&](const TypeContexteRequete&, const TGUID&, int32_t) {
    login = LoginCrypteVersChaine(utilisateur->GetLogin());
    numero = utilisateur->GetNumero();
    superUtilisateur = utilisateur->EstSuperUtilisateur();
    // During a request the login belongs to the connection, so changing it, even to an existing
    // user, is refused.
    AttendreErreur<Exception>([&] { utilisateur->SetValeurLogin("SPR"); }, MsgLoginFixeParRequete);
    return true;
  };
  EXPECT_EQ(Distant<IServiceEssaiDerive>(liste)->Doubler(1), 2u);
  EXPECT_EQ(login, "DUPONT");
  EXPECT_EQ(numero, FDupont);
  EXPECT_FALSE(superUtilisateur);
  // Outside a request: the operator's (none here).
  EXPECT_EQ(utilisateur->GetNumero(), 0u);
}

TEST_F(AppelsServices, LeDemandeurDUneRequeteDitSonModeExclusifEtSiLAdministre) {
  IPtr<TUtilisateurConnecteRequete> utilisateur(Creer<TUtilisateurConnecteRequete>(*E, nullptr));
  IDemandeurRequete* demandeur = utilisateur.get();
  const TGUID liste = Publiee->GetIdentifiantReseau();
  Distant<IServiceGestionProxies>(liste)->TableauProxies(VisibiliteProduit);
  std::vector<std::string> vus;
  E->FAdmissionAppelService = [&](const TypeContexteRequete&, const TGUID&, int32_t) {
    // Three digits per call: in a request, holding the exclusive mode, administrator. "110" thus
    // means in a request and exclusive, but not administrator.
    vus.push_back(std::to_string(demandeur->DansRequete()) + std::to_string(demandeur->DetientModeExclusif()) +
                  std::to_string(demandeur->EstAdministrateur()));
    return true;
  };
  Distant<IServiceEssaiDerive>(liste)->Doubler(1);
  // The mode is granted to this connection's identifier between two identical calls, so the second
  // digit is all that may change.
  ASSERT_TRUE(E->Tcp().AccorderModeExclusif(Client.Ident, AE_CopieDeBase));
  Distant<IServiceEssaiDerive>(liste)->Doubler(1);
  // DUPONT holds the exclusive mode but administers nothing; outside a request nobody asks.
  EXPECT_EQ(vus, (std::vector<std::string>{"100", "110"}));
  EXPECT_FALSE(demandeur->DansRequete());
  EXPECT_FALSE(demandeur->DetientModeExclusif());
  EXPECT_FALSE(demandeur->EstAdministrateur());
}

// Until each connection carries its user's rights: a user other than the supervisor may only see what
// needs no right; a call that needs more is refused before the service runs, as an annulation.
TEST_F(AppelsServices, HorsSuperviseurSeulsLesServicesSansDroitSontVus) {
  IPtr<TUtilisateurConnecteRequete> utilisateur(Creer<TUtilisateurConnecteRequete>(*E, nullptr));
  // From here on, service calls are checked against this object. The dictionary is shared by the
  // whole process, so the entry has to be removed before the object disappears.
  TSingletonDictionnaireExtensions::AjouterExtension(IDroitsAppelService::IID,
                                                     static_cast<IDroitsAppelService*>(utilisateur.get()));
  const TGUID liste = Publiee->GetIdentifiantReseau();
  Distant<IServiceGestionProxies>(liste)->TableauProxies(VisibiliteProduit);  // DE_Voir, DQ_SansDroit
  std::vector<bool> reponses;
  E->FAdmissionAppelService = [&](const TypeContexteRequete&, const TGUID&, int32_t) {
    using D = TypeDroitDe;
    using Q = TypeDroitQuoi;
    for (auto [action, quoi] :
         {std::pair{D::DE_Voir, Q::DQ_SansDroit}, std::pair{D::DE_Voir, Q::DQ_UtilisateursServeur},
          std::pair{D::DE_Modifier, Q::DQ_SansDroit}, std::pair{D::DE_Voir, Q::DQ_Matiere}})
      reponses.push_back(utilisateur->AutoriseAction(action, quoi));
    // The question about one given teacher has its own method and must be refused in the same way.
    reponses.push_back(utilisateur->AutoriseActionPourProfesseur(D::DE_Modifier, Q::DQ_Professeur, 1));
    // Admission accepts the call, so the refusal that follows can come only from the rights.
    return true;
  };
  // The trial service declares no subject: refused to DUPONT.
  try {
    Distant<IServiceEssaiDerive>(liste)->Doubler(1);
    ADD_FAILURE() << "the call was taken";
  } catch (const EResultatAnnulation& e) {
    EXPECT_EQ(std::string(e.what()), MsgDroitsInsuffisants);
  }
  // Compared before the last call, whose pass through the hook would add five more answers.
  EXPECT_EQ(reponses, (std::vector<bool>{true, true, false, false, false}));
  TSingletonDictionnaireExtensions::SupprimerExtension(IDroitsAppelService::IID);
  // The same call succeeds once the rights object is withdrawn, which confirms where the refusal
  // came from.
  EXPECT_EQ(Distant<IServiceEssaiDerive>(liste)->Doubler(1), 2u);
}

// With the computation of a connection's rights, each connection answers from its own rights object,
// recomputed before every question: a change of the user's rights applies to the next call, and
// GetExtensionDroitDeZYV answers the connection's object during the request, the operator's outside.
TEST_F(AppelsServices, ChaqueConnexionRepondAvecSonObjetDeDroits) {
  // The previous factory is kept and put back at the end, because it too is shared with the other
  // tests.
  TFabriqueDroitDeZYV fabrique =
      InstallerFabriqueDroitDeZYV([] { return IPtr<IDroitDeZYV>(Creer<test::TDroitDeZYVTest>()); });
  IPtr<TUtilisateurConnecteRequete> utilisateur(Creer<TUtilisateurConnecteRequete>(*E, nullptr));
  TSingletonDictionnaireExtensions::AjouterExtension(IDroitsAppelService::IID,
                                                     static_cast<IDroitsAppelService*>(utilisateur.get()));
  // The rights given to DUPONT's connection: the subjects it may see, changed by the test between calls.
  TEnsemble<TypeDroitQuoi, NombreDroitsQuoi> visibles;
  visibles.Inclure(TypeDroitQuoi::DQ_SansDroit);
  std::vector<uint32_t> calculesPour;
  // The function reads "visibles" by reference: changing the set between two calls is enough,
  // provided the rights are computed again for each question. The cast to a reference throws if
  // the object handed over is not the one made by the factory above.
  utilisateur->SetCalculDroits([&](const TypeContexteRequete& AContexte, IDroitDeZYV& ADroits) {
    calculesPour.push_back(AContexte.NumeroUtilisateur);
    // varies: the server hands the rights object as its interface
    dynamic_cast<test::TDroitDeZYVTest&>(ADroits).Visibles = visibles;
  });
  const TGUID liste = Publiee->GetIdentifiantReseau();
  std::vector<bool> reponses;
  IDroitDeZYV* pendant = nullptr;
  E->FAdmissionAppelService = [&](const TypeContexteRequete&, const TGUID&, int32_t) {
    reponses.push_back(utilisateur->AutoriseAction(TypeDroitDe::DE_Voir, TypeDroitQuoi::DQ_Matiere));
    // A plain pointer, kept only to identify the object; it is examined below before the user
    // object is released.
    pendant = GetExtensionDroitDeZYV().get();
    return true;
  };
  Distant<IServiceGestionProxies>(liste)->TableauProxies(VisibiliteProduit);  // DE_Voir, DQ_SansDroit
  visibles.Inclure(TypeDroitQuoi::DQ_Matiere);
  // Matiere has just been added, so the same question now gets true where the first call got
  // false, without a new login.
  Distant<IServiceGestionProxies>(liste)->TableauProxies(VisibiliteProduit);
  visibles.Exclure(TypeDroitQuoi::DQ_Matiere);
  visibles.Exclure(TypeDroitQuoi::DQ_SansDroit);
  // Lowered: the next call is refused before the service runs.
  EXPECT_THROW(Distant<IServiceGestionProxies>(liste)->TableauProxies(VisibiliteProduit), EResultatAnnulation);
  EXPECT_EQ(reponses, (std::vector<bool>{false, true, false}));
  // Without this check, the loop below would pass on an empty list.
  ASSERT_FALSE(calculesPour.empty());
  for (uint32_t numero : calculesPour) EXPECT_EQ(numero, FDupont);
  // varies: the server hands the rights object as its interface
  EXPECT_TRUE(dynamic_cast<test::TDroitDeZYVTest*>(pendant));
  EXPECT_EQ(GetExtensionDroitDeZYV().get() == pendant, false);
  // The computation refers to local variables, so it is detached first; then the extension is
  // removed while its object still exists, the object is released, and the old factory returns.
  utilisateur->SetCalculDroits({});
  TSingletonDictionnaireExtensions::SupprimerExtension(IDroitsAppelService::IID);
  utilisateur.reset();
  InstallerFabriqueDroitDeZYV(std::move(fabrique));
}

TEST_F(AppelsServices, UnServeurPairTravailleSousLAdministrateurQuIlAPresenteJamaisSousLeSuperviseur) {
  E.FUtilisateurs.Ajouter("INVITE", "", GU_Invite);
  E.FUtilisateurs.Ajouter("ADMIN", "cle", GU_Standard, true);
  TClientEssai pair("10.0.0.20");
  E.Connecter(pair, GP_Serveur);
  // The peer enters as a guest while presenting the name and password of ADMIN; the pair holds the
  // access granted and the result of checking that login.
  ASSERT_EQ(E.LoguerCommeInvite(pair, "ADMIN", "cle"), (std::pair<uint8_t, uint8_t>{AutoriseModif, LoginOk}));
  std::vector<std::string> logins;
  E->FAdmissionAppelService = [&](const TypeContexteRequete& AContexte, const TGUID&, int32_t) {
    logins.push_back(LoginCrypteVersChaine(AContexte.Login));
    return true;
  };
  IPtr<TLienClient> lien = E.Lien(pair);
  UniqueObjet<TInterlocuteurClientUnique> interlocuteur(
      Creer<TInterlocuteurClientUnique>(IPtr<ICommuniquantReseau>(lien.get()), 0));
  IPtr<TProxyAutoServiceInvocable> proxy = NouveauProxyAuto<IServiceBasePubliee>();
  proxy->SetInvocateur(IPtr<IInvocateurService>(
      Creer<TInvocateurReseau>(interlocuteur.get(), TListeProxiesExecutable::IdentifiantExecutable)));
  EXPECT_EQ(As<IServiceBasePubliee>(proxy.get())->IdentifiantReseauBasePubliee(1), Publiee->GetIdentifiantReseau());
  // One call, one name: the request runs as ADMIN, neither as INVITE, under which the peer
  // connected, nor as SPR.
  EXPECT_EQ(logins, (std::vector<std::string>{"ADMIN"}));
}

}  // namespace NV_FICHIER
}  // namespace nv::test
