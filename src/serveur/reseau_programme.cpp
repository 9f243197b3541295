// The network side of the server program.
#include "serveur/reseau_programme.h"

#include "app/application_norvane.h"
#include "app/gestion_base_utilisateurs.h"
#include "core/extensions.h"
#include "kernel/liste_net_bases.h"
#include "kernel/net_base.h"
#include "serveur/recherche_serveur.h"
#include "serveur/services_integres.h"
#include "serveur/utilisateur_connecte_requete.h"

namespace nv {

namespace {

// The base published now; nil when none is.
TNetBase* BasePubliee() {
  // An Exception raised by the list is turned into nil here, so callers test one pointer instead
  // of catching. Exceptions of other types still pass through.
  try {
    return ListeNetBasesGlobale()->GetNetBasePubliee();
  } catch (const Exception&) {
    return nullptr;
  }
}

// The transport whose waiting requests the program's probe counts, while the network side listens.
TCommunicationTcpServeur*& TransportSonde() {
  // The probe is a function without arguments, so the transport reaches it through this static.
  // The reference returned lets EnregistrerComposant set it and Arreter clear it.
  static TCommunicationTcpServeur* transport = nullptr;
  return transport;
}

// The probe of waiting input: a client's request waits to be read.
bool RequetesEnAttente() {
  TCommunicationTcpServeur* transport = TransportSonde();
  return transport && transport->NombreConnexionsEnAttente() > 0;
}

// The list through which a base's services are reached: its remote list when it has one.
TListeProxiesServicesInvocables* ListeDe(TNetBase* ABase) {
  // A nil base gives a nil list, which TServiceBasePubliee turns into an exception for the caller.
  if (!ABase) return nullptr;
  return ABase->ProxiesServicesDistants() ? ABase->ProxiesServicesDistants() : ABase->ProxiesServicesLocaux();
}

}  // namespace

bool TDroitsInfosServeurConnexion::ADroit(uint32_t AIdentConnexion, const std::string& ASujet) {
  if (ASujet != DQ_UtilisateursServeur || AIdentConnexion == 0) return false;
  // FUtilisateur answers for the request being run. Without this test, another connection's ident
  // would be judged by the rights of the current one.
  if (FServeur.IdentConnexionCourante() != AIdentConnexion) return false;
  return FUtilisateur->AutoriseAction(TypeDroitDe::DE_Gerer, TypeDroitQuoi::DQ_UtilisateursServeur);
}

// Arreter withdraws the extensions and the probe while the members they point to still exist. It
// does nothing harmful on an object already stopped.
TReseauServeurProgramme::~TReseauServeurProgramme() { Arreter(); }

bool TReseauServeurProgramme::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IReseauServeurProgramme>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
}

// Gives 0 while stopped, when UDP is not active, or when the FPortSocket callable is not set; it
// is tested before being called.
uint16_t TReseauServeurProgramme::PortUdp() {
  return FServeur && FServeur->Udp().Actif() && FServeur->Udp().FPortSocket ? FServeur->Udp().FPortSocket() : 0;
}

uint16_t TReseauServeurProgramme::Demarrer(const std::string& APortTcp, const std::string& APortUdp,
                                           bool AConnexionSansMotDePasse) {
  // Makes a second call a restart. Without it, FSondePrecedente would be overwritten by this
  // program's own probe and FOperateur by the previous request user, and neither original could be
  // put back.
  Arreter();
  // May be nil when no manager is registered; the steps below accept that.
  IPtr<IGestionBaseUtilisateurs> gestion =
      Supports<IGestionBaseUtilisateurs>(TSingletonDictionnaireExtensions::GetExtension(IGestionBaseUtilisateurs::IID));
  CreerComposant(gestion.get(), AConnexionSansMotDePasse);
  if (!FDossierDonnees.empty()) DemarrerParametreSecurite();
  // Comes before the services are created, so a port that cannot be opened raises before the
  // request user replaces the operator's.
  Ecouter(APortTcp, APortUdp);
  CreerServices(gestion);
  EnregistrerUtilisateurConnecte();
  EnregistrerComposant();
  return FServeur->Tcp().GetPortNum();
}

void TReseauServeurProgramme::CreerComposant(IGestionBaseUtilisateurs* AGestion, bool AConnexionSansMotDePasse) {
  ITableUtilisateurs* table = nullptr;
  // The table stays nil both without a manager and with a manager that has no users base.
  if (AGestion && AGestion->GetBaseXiUTI()) table = AGestion->GetBaseXiUTI()->TableUtilisateurs();
  FUtilisateurs = std::make_unique<TUtilisateursDeTable>(table);
  // A login asking for a profile finds the user's group there.
  TBaseXiUtilisateurs* baseUtilisateurs = AGestion ? AGestion->GetBaseXiUTI() : nullptr;
  // The users base pointer is captured as it stands at this start, possibly nil, and is passed on
  // unchanged.
  FUtilisateurs->FGroupePourProfil = [baseUtilisateurs](uint32_t AUtilisateur, uint32_t AProfil,
                                                        TypeGenreAutorisation& AGenre) {
    return GroupeUtilisateurPourProfil(baseUtilisateurs, AUtilisateur, AProfil, AGenre);
  };
  // The component receives the users' reading by reference, so FUtilisateurs is created before it
  // and Arreter frees it after.
  FServeur.reset(Creer<TNvServeurDonnees>(*FUtilisateurs));
  FServeur->FConnexionSansMotDePasse = AConnexionSansMotDePasse;
  // The application is looked up when a line arrives, not captured; without an application the
  // line is dropped.
  FServeur->FSurConnexionRefusee = [](const std::string& ALigne) {
    if (TApplicationNorvane* application = TInstanceApplicationNorvane::Instance()) application->Tracer(1, ALigne);
  };
  // The base a client downloads, whose user files it sends up and around whose treatments each request
  // is bracketed: the published base, followed from now on through ServirNetBase.
  FServeur->SetNetBase(BasePubliee());
  // The loop serves the other connections while a change's journal goes to disk.
  FServeur->SynchroniserHorsBoucle(true);
  FServeur->FSurArretNecessaire = [](const std::string& ARaison) {
    if (TApplicationNorvane* application = TInstanceApplicationNorvane::Instance()) {
      // The reason goes to the journal before the program is asked to end.
      application->Tracer(1, FormaterMessage(MsgArretEcritureBaseImpossible, {ARaison}));
      application->TerminerEnEchec(CodeSortieEcritureImpossible);
    }
  };
  FServeur->BlackListage().FLimiteBlackListageIP = LimiteBlackListageProgramme;
  // The server's own state, whoever holds it: a connection's row changes first, then the server's.
  FServeur->Tcp().FOnChangementModeExclusif = [](TCommunicationTcp* ATcp, bool AMode, TypeGenreProcess AGenre, int32_t,
                                                 bool, TypeActionExclusive, int32_t AIdentDemandeur) {
    // Changes reported for other kinds of process are ignored, so that one change of mode does not
    // also write a line for a connection's row.
    if (AGenre != GP_Serveur) return;
    TApplicationNorvane* application = TInstanceApplicationNorvane::Instance();
    if (!application) return;
    // Leaving is tested first, since the holder matters only when the mode is taken. Taken by
    // connection 12 without the operator's flag, the line reads "Mode exclusif pris par la
    // connexion 12".
    if (!AMode)
      application->Tracer(1, MsgModeExclusifQuitte);
    else if (ATcp->FModeExclusifOperateur)
      application->Tracer(1, MsgModeExclusifPrisParOperateur);
    else
      application->Tracer(1, FormaterMessage(MsgModeExclusifPrisParConnexion, {std::to_string(AIdentDemandeur)}));
  };
}

void TReseauServeurProgramme::DemarrerParametreSecurite() {
  FParametreSecurite.reset(Creer<TParametreSecuriteClientServeur>());
  try {
    // The settings work on objects inside FServeur, which is why Arreter frees FParametreSecurite
    // before the component.
    FParametreSecurite->Demarrer(&FServeur->BlackListage(), &FServeur->Udp().GetLimitationDemandeDePresence(),
                                 FDossierDonnees);
    // A settings file that does not parse changes nothing; the program's journal says so.
    if (TApplicationNorvane* application = TInstanceApplicationNorvane::Instance();
        application && !FParametreSecurite->AnomalieDemarrage().empty())
      application->Tracer(1, FParametreSecurite->AnomalieDemarrage());
  } catch (...) {
    // Arreter frees the half-started settings and the component; the bare throw then passes on the
    // original exception with its type.
    Arreter();
    throw;
  }
}

void TReseauServeurProgramme::Ecouter(const std::string& APortTcp, const std::string& APortUdp) {
  FServeur->Tcp().FPortLocal = APortTcp;
  FEcoute = std::make_unique<TEcouteTcpQt>(FServeur->Tcp());
  // An empty UDP port means TCP alone: no UDP socket is made and FServeurUdp is left as it was.
  if (!APortUdp.empty()) {
    FServeur->FServeurUdp = true;
    FServeur->SetNomApplication(NomApplicationPresence);
    FServeur->Udp().FPortLocal = APortUdp;
    FSocketUdp = std::make_unique<TSocketUdpQt>(FServeur->Udp());
  }
  // Both listeners are in place before activation. On failure everything is undone first, and the
  // message uses the parameters, not the freed component: ports "5000" and "" give "Écoute TCP
  // impossible sur le port 5000".
  if (!FServeur->Activer()) {
    Arreter();
    throw Exception(APortUdp.empty() ? FormaterMessage(MsgEcouteImpossible, {APortTcp})
                                     : FormaterMessage(MsgEcouteTcpUdpImpossible, {APortTcp, APortUdp}));
  }
}

void TReseauServeurProgramme::CreerServices(IPtr<IGestionBaseUtilisateurs> AGestion) {
  // Both slots refer to the component, so Arreter empties them before freeing it.
  TGestionnaireInterlocuteurs::SetInterlocuteurClientsLogues(
      Creer<TInterlocuteurClientsLogues>(IPtr<ICommuniquantReseau>(FServeur.get())));
  TGestionnaireInterlocuteurs::SetInterlocuteurClientsConnectes(
      Creer<TInterlocuteurClientsConnectes>(IPtr<ICommuniquantReseau>(FServeur.get())));
  FDiffusionBaseUtilisateurs = std::make_unique<TDiffusionModificationsBaseUtilisateurs>();
  // The finder owns a counted reference to the manager, which lasts as long as the finder itself.
  // The bases are looked up at the time of the call, so a base published later is found without
  // registering the services again.
  CreerServicesIntegres([gestion = std::move(AGestion)](uint32_t AGenre) -> TListeProxiesServicesInvocables* {
    if (AGenre == 1) return ListeDe(ListeNetBasesGlobale()->GetNetBasePubliee());
    if (AGenre == 2 && gestion) return ListeDe(gestion->GetNetBaseUTI());
    return nullptr;
  });
}

void TReseauServeurProgramme::EnregistrerUtilisateurConnecte() {
  // The reference is taken before the extension is removed, so the operator's object survives
  // until Arreter registers it again.
  FOperateur = Supports<IGestionUtilisateurConnecte>(
      TSingletonDictionnaireExtensions::GetExtension(IGestionUtilisateurConnecte::IID));
  if (FOperateur) TSingletonDictionnaireExtensions::SupprimerExtension(IGestionUtilisateurConnecte::IID);
  auto* utilisateur = Creer<TUtilisateurConnecteRequete>(*FServeur, FOperateur);
  FUtilisateurConnecte = IPtr<TUtilisateurConnecteRequete>(utilisateur);
  FDroitsConnexions = std::make_unique<TDroitsConnexionsServeur>(*FServeur);
  TDroitsConnexionsServeur* droits = FDroitsConnexions.get();
  // The meetings of the consultation connections follow the base published at each computation.
  droits->FRencontresPossibles = [] {
    TNetBase* base = BasePubliee();
    return base && RencontresPossibles(base->BaseXi());
  };
  // The calculation captures a bare pointer to FDroitsConnexions; it has to be removed from the
  // connected user before that object is freed.
  utilisateur->SetCalculDroits(
      [droits](const TypeContexteRequete& AContexte, IDroitDeZYV& ADroits) { droits->Calculer(AContexte, ADroits); });
  FDroitsInfos = std::make_unique<TDroitsInfosServeurConnexion>(*FServeur, FUtilisateurConnecte);
  // The service is held by its proxy in the program's list and borrows FDroitsInfos, so Arreter
  // clears the proxy first.
  Creer<TServiceInfosServeur>(ListeProxiesExecutable(), *FServeur, *FDroitsInfos);
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionUtilisateurConnecte::IID,
                                                     static_cast<IGestionUtilisateurConnecte*>(utilisateur));
  TSingletonDictionnaireExtensions::AjouterExtension(IDemandeurRequete::IID,
                                                     static_cast<IDemandeurRequete*>(utilisateur));
  TSingletonDictionnaireExtensions::AjouterExtension(IDroitsAppelService::IID,
                                                     static_cast<IDroitsAppelService*>(utilisateur));
  // Tells Arreter that the three extensions are this object's. Without the flag, the stop at the
  // head of a first Demarrer would remove the operator's own extension.
  FUtilisateurConnecteEnregistre = true;
}

void TReseauServeurProgramme::EnregistrerComposant() {
  TSingletonDictionnaireExtensions::SupprimerExtension(IServeur::IID);
  TSingletonDictionnaireExtensions::AjouterExtension(IServeur::IID, static_cast<IServeur*>(FServeur.get()));
  TSingletonDictionnaireExtensions::SupprimerExtension(IModeExclusifOperateur::IID);
  TSingletonDictionnaireExtensions::AjouterExtension(IModeExclusifOperateur::IID,
                                                     static_cast<IModeExclusifOperateur*>(FServeur.get()));
  // The transport is set before the probe that reads it is installed.
  TransportSonde() = &FServeur->Tcp();
  FSondePrecedente = DefinirSondeMessagesEnAttente(&RequetesEnAttente);
  FSondeInstallee = true;
  // The clients' compaction locks, given back when the component drops their connection.
  TSingletonDictionnaireExtensions::SupprimerExtension(ICompactageServeur::IID);
  TSingletonDictionnaireExtensions::AjouterExtension(ICompactageServeur::IID,
                                                     static_cast<ICompactageServeur*>(Creer<TCompactageServeur>()));
}

// A call while stopped has no effect, and none is needed: CreerComposant reads the published base
// again at the next start.
void TReseauServeurProgramme::ServirNetBase(TNetBase* ANetBase) {
  if (FServeur) FServeur->SetNetBase(ANetBase);
}

void TReseauServeurProgramme::DeconnecterClients() {
  if (!FServeur) return;
  // A direct connection is its own parent. With rows 7 (parent 7) and 9 (parent 7), the call is
  // made for 7 alone.
  for (const TypeClientConnecte& client : FServeur->Clients())
    if (client.IdentConnexion == client.IdentConnexionParent)
      FServeur->DeconnecterClient(client.IdentConnexion, MDA_ArretFonctionServeur);
}

// Can be called at any stage, including from a failed start: flags and nil tests tell which steps
// were reached.
void TReseauServeurProgramme::Arreter() {
  if (FUtilisateurConnecteEnregistre) {
    TSingletonDictionnaireExtensions::SupprimerExtension(IDroitsAppelService::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IDemandeurRequete::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionUtilisateurConnecte::IID);
    if (FOperateur)
      TSingletonDictionnaireExtensions::AjouterExtension(IGestionUtilisateurConnecte::IID, FOperateur.get());
    FUtilisateurConnecteEnregistre = false;
  }
  if (FUtilisateurConnecte) {
    // FDroitsInfos still holds the connected user at this point, so the object outlives the
    // release below; emptying its calculation keeps it from using the freed rights.
    FUtilisateurConnecte->SetCalculDroits({});
    FUtilisateurConnecte = nullptr;
  }
  FDroitsConnexions.reset();
  FOperateur = nullptr;
  // A flag is needed because nil is a possible previous probe and must be put back too.
  if (FSondeInstallee) {
    DefinirSondeMessagesEnAttente(FSondePrecedente);
    TransportSonde() = nullptr;
    FSondeInstallee = false;
  }
  // What follows belongs to a created component; a second stop ends here.
  if (!FServeur) return;
  TSingletonDictionnaireExtensions::SupprimerExtension(ICompactageServeur::IID);
  TSingletonDictionnaireExtensions::SupprimerExtension(IModeExclusifOperateur::IID);
  TSingletonDictionnaireExtensions::SupprimerExtension(IServeur::IID);
  LibererServicesIntegres();
  ListeProxiesExecutable()->SetProxy(IServiceInfosServeur::IID, nullptr);
  FDroitsInfos.reset();
  FDiffusionBaseUtilisateurs.reset();
  TGestionnaireInterlocuteurs::SetInterlocuteurClientsLogues(nullptr);
  TGestionnaireInterlocuteurs::SetInterlocuteurClientsConnectes(nullptr);
  // Clients are disconnected with the reason while the listeners and sockets still exist.
  FServeur->Desactiver(MDA_ArretFonctionServeur);
  FParametreSecurite.reset();
  // The listener and the UDP socket were built over the component's transports, so they go before
  // it.
  FEcoute.reset();
  FSocketUdp.reset();
  FServeur.reset();
  FUtilisateurs.reset();
}

// Creates the object and makes it available as an extension; listening waits for Demarrer.
void EnregistrerReseauServeurProgramme() {
  TSingletonDictionnaireExtensions::AjouterExtension(
      IReseauServeurProgramme::IID, static_cast<IReseauServeurProgramme*>(Creer<TReseauServeurProgramme>()));
}

}  // namespace nv
