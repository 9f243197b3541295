// The server component's life (its handlers registered, activation, deactivation) and what it tells
// of its connections (IClientsConnectes). The other concerns are the siblings
// composant_serveur_<concern>.cpp: login, streams, orders, the served network base.
#include "serveur/composant_serveur.h"

#include "core/formatter.h"
#include "core/garde_echec.h"
#include "net/transport/codes_ordres.h"

namespace nv {

// ---------------------------------------------------------------------------------------------------
// Creation, activation

TNvServeur::TNvServeur(IUtilisateursServeur& AUtilisateurs)
    : TObjetInterfacable(false),
      FUtilisateurs(AUtilisateurs),
      FBlackListage(Creer<TClassBlackListageClientServeur>()),
      FTcp(Creer<TCommunicationTcpServeur>()),
      FUdp(Creer<TCommunicationUdpServeur>()) {
  // The events are declared before the blacklist is given to either transport. Both transports
  // share this one object through a plain pointer, and FBlackListage is declared before them in
  // the class, so it is destroyed after them.
  FBlackListage->DeclarerEvenement(EvenementConnexion, false, true, 25, 0);
  FBlackListage->DeclarerEvenement(EvenementIdentification, false, true, 100, 0);
  FBlackListage->DeclarerEvenement(EvenementAuthentification, false, true, 330, 25);
  FBlackListage->DeclarerEvenement(EvenementEchangeDonnees, false, true, 500, 0);
  FTcp->SetBlackListage(FBlackListage.get());
  FTcp->FGenreApplication = GP_Serveur;
  // FSurConnexionRefusee is tested when a refusal arrives, not here, so the owner may set or
  // replace it after construction. The test is needed because calling an empty std::function
  // throws.
  FTcp->FSurRefus = [this](const std::string& ALigne) {
    if (FSurConnexionRefusee) FSurConnexionRefusee(ALigne);
  };
  FBlackListage->FSurEntreeBlackListeIP = [this](const std::string& AIp, const std::string& AEvenement,
                                                 uint32_t APoints) {
    if (FSurConnexionRefusee)
      FSurConnexionRefusee(FormaterMessage(MsgEntreeBlackListe, {AIp, AEvenement, std::to_string(APoints)}));
  };
  FUdp->SetBlackListage(FBlackListage.get());
  FUdp->FGenreApplication = GP_Serveur;
  using T = TNvServeur;
  // The handlers hold this as a plain pointer. That holds because the component owns the transport
  // and stops it in its destructor.
  FTcp->DefinirOrdreReseau(CM_DEMANDER_IDENTIFICATION, TypeTraitementOrdre::De(this, &T::TraiterDemandeIdentification));
  FTcp->DefinirOrdreReseau(CM_DEMANDER_AUTHENTIFICATION,
                           TypeTraitementOrdre::De(this, &T::TraiterDemandeAuthentification));
  FTcp->DefinirOrdreReseau(CM_DEMANDER_LOGIN, TypeTraitementOrdre::De(this, &T::TraiterDemandeLogin));
  FTcp->DefinirOrdreReseau(CM_ANNULER_LOGIN, TypeTraitementOrdre::De(this, &T::TraiterAnnulerLogin));
  FTcp->DefinirOrdreReseau(CM_ENVOYER_MESSAGE, TypeTraitementOrdre::De(this, &T::TraiterReceptionMessage));
  FTcp->DefinirOrdreReseau(CM_DEMANDER_STREAM, TypeTraitementOrdre::De(this, &T::TraiterDemandeStream));
  FTcp->DefinirOrdreReseau(CM_DEMANDER_STREAM_SUIVANT, TypeTraitementOrdre::De(this, &T::TraiterDemandeStreamSuivant));
  FTcp->DefinirOrdreReseau(CM_STREAM_BIEN_RECU, TypeTraitementOrdre::De(this, &T::TraiterStreamBienRecu));
  FTcp->DefinirOrdreReseau(CM_STREAM_PRET, TypeTraitementOrdre::De(this, &T::TraiterStreamPret));
  FTcp->DefinirOrdreReseau(CM_ENVOYER_STREAM, TypeTraitementOrdre::De(this, &T::TraiterEnvoiStream));
  // The offer of a stream comes through this callback rather than an order handler. The pieces
  // that follow come through TraiterEnvoiStream.
  FTcp->FSurSauverStream = [this](int32_t AIdent, TypeGenreStream AGenre) { TraiterSauverStream(AIdent, AGenre); };
  FTcp->DefinirOrdreReseau(CM_DEMANDER_MODE_EXCLUSIF, TypeTraitementOrdre::De(this, &T::TraiterDemandeModeExclusif));
  FTcp->DefinirOrdreReseau(CM_QUITTER_MODE_EXCLUSIF, TypeTraitementOrdre::De(this, &T::TraiterQuitterModeExclusif));
  FTcp->FExecuterOrdreReseau = [this](TCommunicationTcp*, const TypeAdresseSocket& AAdresse,
                                      const TypeInfosEchange& AInfos, const std::string& ANom, int32_t AAutorisations,
                                      const void* AParametre, uint32_t ATaille) {
    ExecuterOrdreReseau(AAdresse, AInfos, ANom, AAutorisations, AParametre, ATaille);
  };
  FTcp->FExecuterRequete = [this](TCommunicationTcp*, int32_t AIdent, uint32_t ARequete, uint32_t AValeur,
                                  const void* AParametre, uint32_t ATaille) {
    ExecuterRequeteIp(AIdent, ARequete, AValeur, AParametre, ATaille);
  };
  FTcp->FOnReceptionReponseOrdre = [this](const TypeInfosEchange&, const std::string&, const void* AParametre,
                                          uint32_t ATaille) {
    // An answer is kept only while a synchronous wait is open. One that comes outside a wait is
    // dropped, so it cannot pass for the answer to a later order.
    if (!FEnAttenteDeReponse) return;
    FBufferReponse.assign(static_cast<const char*>(AParametre), ATaille);
    // The arrival has its own flag because the buffer cannot tell it: an answer of no bytes leaves
    // FBufferReponse empty, yet it has been received.
    FReponseRecue = true;
  };
  FTcp->FSurDeconnexion = [this](TCommunicationTcp*, int32_t AIdent, int32_t) { OublierConnexion(AIdent); };
  // TraiterConnexion is virtual and runs when a connection arrives, after construction, so the
  // override of TNvServeurDonnees is reached. TraiterCommunicationPrete and RemplirHostServeur are
  // reached the same way.
  FTcp->FSurConnexion = [this](TCommunicationTcp*, int32_t AIdent, int32_t) { TraiterConnexion(AIdent); };
  FTcp->FSurCommunicationPrete = [this](TCommunicationTcp*, int32_t AIdentLocal, int32_t AIdent) {
    TraiterCommunicationPrete(AIdentLocal, AIdent);
  };
  // One function serves both transports, so a client reads the same record whether it asks over
  // UDP or TCP.
  const auto remplirHost = [this](TCommunicationIp*, int32_t, TypeEnvoiHostServeur& AHote) {
    RemplirHostServeur(AHote);
  };
  FTcp->FOnRemplirInfosHostServeur = remplirHost;
  FUdp->FOnRemplirInfosHostServeur = remplirHost;
  // Both maps are keyed by connection ident. Emptying them when TCP stops keeps what was asked of
  // one session's connections from being applied to those of the next.
  FTcp->FSurDesactivation = [this](TCommunicationIp*) {
    FStreamsDemandes.clear();
    FStreamsEnReception.clear();
  };
}

// The transports are stopped here, while all the members still exist: stopping TCP may call
// FSurDesactivation, which clears the stream maps, and those are destroyed before FTcp.
TNvServeur::~TNvServeur() {
  if (FTcp->Actif()) FTcp->Desactiver(MDA_Aucun, true);
  if (FUdp->Actif()) FUdp->Desactiver(MDA_Aucun, true);
}

// The interfaces are tried in turn. The first that matches iid ends the search, and
// TObjetInterfacable is asked last.
bool TNvServeur::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<ICommuniquantReseau>(this, iid, obj) ||
         TrouverInterface<IServeurClientsConnectes>(this, iid, obj) || TrouverInterface<IServeur>(this, iid, obj) ||
         TrouverInterface<IModeExclusifOperateur>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
}

bool TNvServeur::PrendreModeExclusifOperateur(TypeActionExclusive AAction, std::string& ARaison) {
  // A mode the operator already holds counts as a success: AAction is not passed on and ARaison
  // stays as it was.
  if (FTcp->FModeExclusifOperateur) return true;
  if (FTcp->AccorderModeExclusifOperateur(AAction)) return true;
  // Reached only after the grant failed. FModeExclusif set means a client holds the mode;
  // otherwise the refusal is put down to the lock.
  ARaison = FTcp->FModeExclusif ? MsgModeExclusifDetenuParUnClient : MsgModeExclusifVerrouille;
  return false;
}

bool TNvServeur::Activer() {
  auto desactivation = EnCasDEchec([&] {
    if (FUdp->Actif()) FUdp->Desactiver(MDA_Aucun, false);
    if (FTcp->Actif()) FTcp->Desactiver(MDA_Aucun, false);
  });
  // A transport already running is left alone, so a second call on an active server returns true
  // without restarting anything. With FServeurUdp false, UDP is skipped and TCP alone decides the
  // result.
  if (FServeurUdp && !FUdp->Actif() && !FUdp->Activer()) return false;
  if (!FTcp->Actif() && !FTcp->Activer()) {
    // This also stops a UDP server that was running before the call, so a false return leaves no
    // presence answer pointing to a TCP server that is not there.
    if (FUdp->Actif()) FUdp->Desactiver(MDA_Aucun, false);
    return false;
  }
  return true;
}

void TNvServeur::SetNomApplication(const std::string& ANom) {
  FTcp->FNomApplication = TypeNomApplication(ANom);
  // Copied from the converted TCP value rather than from ANom, so both transports hold the same
  // name. NomApplication reads it back from the UDP side.
  FUdp->FNomApplication = FTcp->FNomApplication;
}

void TNvServeur::SetNomBase(const std::string& ANom) {
  FNomBase = ANom;
  // Told after the assignment, so a listener that calls NomBase() reads the new name. It is told
  // even when the name has not changed.
  if (FOnNomBaseChange) FOnNomBaseChange();
}

void TNvServeur::TraiterCommunicationPrete(int32_t AIdentLocal, int32_t AIdent) {
  if (FSurCommunicationPrete) FSurCommunicationPrete(AIdentLocal, AIdent);
}

void TNvServeur::RemplirHostServeur(TypeEnvoiHostServeur& AHote) {
  // The port, name and profile are read at each request, so a change shows in the next answer
  // without registering anything again.
  AHote.PortTCP = FTcp->GetPortNum();
  AHote.NomFichier = TypeChaineCourte50Ansi(FNomBase);
  AHote.IdentProfilServeur = FIdentProfilServeur;
}

void TNvServeur::Desactiver(TypeModeDeconnexionApplicatif AMotif) {
  // UDP stops first, so the server no longer answers presence requests while TCP is closing its
  // connections.
  if (FUdp->Actif()) FUdp->Desactiver(AMotif, false);
  if (FTcp->Actif()) FTcp->Desactiver(AMotif, false);
}

// ---------------------------------------------------------------------------------------------------
// IClientsConnectes

std::vector<TypeClientConnecte> TNvServeur::Clients() {
  // The result is a copy of the table's rows, so it stays usable after a client leaves, but it
  // does not follow later changes.
  std::vector<TypeClientConnecte> clients;
  TXiClientConnecte* table = FTcp->ClientsConnectes();
  // These are row numbers, taken through the ident index, not the idents themselves. A number that
  // gives no row is skipped.
  for (uint32_t numero : table->Numeros(TXiClientConnecte::IndexIdent)) {
    const TypeClient* c = table->Client(numero);
    if (!c) continue;
    TypeClientConnecte x;
    x.Adresse = c->Adresse.Adresse;
    x.Port = c->Adresse.Port;
    x.GenreClient = static_cast<TypeGenreProcess>(c->GenreClient);
    x.Host = c->Host.AnsiVersChaine();
    x.IdentConnexion = static_cast<uint32_t>(c->IdentConnexion);
    x.IdentConnexionParent = static_cast<uint32_t>(c->IdentConnexionParent);
    x.Information = c->Information.AnsiVersChaine();
    clients.push_back(std::move(x));
  }
  return clients;
}

uint32_t TNvServeur::IdentConnexionCourante() {
  // When a synchronous wait runs one request inside another, this is the inner one's connection.
  // Outside any request it is 0, an ident GetInfosClientConnecte refuses.
  const TypeContexteRequete* c = ContexteCourant();
  return c ? static_cast<uint32_t>(c->IdentConnexion) : 0;
}

void TNvServeur::DeconnecterClient(uint32_t AIdentConnexion, int32_t AModeDeconnexion) {
  FTcp->DeconnecterClient(static_cast<int32_t>(AIdentConnexion),
                          static_cast<TypeModeDeconnexionApplicatif>(AModeDeconnexion), MaintenantLocal());
}

bool TNvServeur::GetInfosClientConnecte(int32_t AIdentConnexion, TypeAdresseSocketIPv4& AAdresse) {
  TXiClientConnecte* table = FTcp->ClientsConnectes();
  // The table finds rows by number, so the ident is first turned into one. Zero and negative
  // idents are never looked up.
  const TypeClient* client = AIdentConnexion > 0 ? table->Client(table->NumeroDe(AIdentConnexion)) : nullptr;
  if (!client) return false;
  // Reset first, so the fields not copied below hold their defaults rather than the caller's old
  // values. On a false return AAdresse is untouched.
  AAdresse = TypeAdresseSocketIPv4{};
  AAdresse.Famille = client->Adresse.Famille;
  AAdresse.Port = client->Adresse.Port;
  AAdresse.Adresse = client->Adresse.Adresse;
  return true;
}

void TNvServeur::SetIdentProfilServeurDeClientConnecte(int32_t AIdentConnexion, uint32_t AIdentProfil) {
  TXiClientConnecte* table = FTcp->ClientsConnectes();
  // An ident with no row is ignored and the caller is not told, unlike GetInfosClientConnecte,
  // which returns false.
  if (TypeClient* client = AIdentConnexion > 0 ? table->Client(table->NumeroDe(AIdentConnexion)) : nullptr)
    client->IdentProfilServeur = AIdentProfil;
}

}  // namespace nv
