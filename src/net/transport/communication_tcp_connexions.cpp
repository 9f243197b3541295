// The server's connections: the current row found by each key, a connection accepted or refused, the
// clients to contact, a socket's bytes read (the one receive path) and written, disconnection and the
// removal of a row with what hangs on it.
#include "net/transport/communication_tcp.h"

#include <algorithm>
#include <cstring>
#include <exception>

#include "core/adresses.h"
#include "core/formatter.h"
#include "kernel/identifiants_cryptes.h"
#include "net/transport/blacklist.h"
#include "net/transport/trace_simple.h"

namespace nv {

// ---------------------------------------------------------------------------------------------------
// The current row

bool TCommunicationTcpServeur::TrouverClientConnecte(int32_t AIdent) {
  const uint32_t n = AIdent != 0 ? FClients->NumeroDe(AIdent) : 0;
  return n != 0 && FClients->AccederParNumero(n);
}

bool TCommunicationTcpServeur::TrouverClientConnecte(const TypeAdresseSocket& AAdresse) {
  for (uint32_t n : FClients->Numeros(TXiClientConnecte::IndexAdresse))
    if (std::memcmp(&FClients->Client(n)->Adresse, &AAdresse, sizeof AAdresse) == 0)
      return FClients->AccederParNumero(n);
  return false;
}

bool TCommunicationTcpServeur::TrouverClientConnecte(ISocketConnexion* ASocket) {
  if (!ASocket) return false;
  for (uint32_t n : FClients->Numeros(TXiClientConnecte::IndexSocket))
    if (FClients->Client(n)->SocketClient == ASocket) return FClients->AccederParNumero(n);
  return false;
}

bool TCommunicationTcpServeur::TrouverClientConnecte(uint8_t AGenreUtilisateur, uint32_t AIdentUtilisateur,
                                                     uint32_t AStatuts) {
  for (uint32_t n : FClients->Numeros(TXiClientConnecte::IndexUtilisateur)) {
    const TypeClient& c = *FClients->Client(n);
    if (c.GenreUtilisateur == AGenreUtilisateur && c.IdentUtilisateur == AIdentUtilisateur && c.Statut < 32 &&
        (AStatuts >> c.Statut & 1))
      return FClients->AccederParNumero(n);
  }
  return false;
}

bool TCommunicationTcpServeur::TrouverClientConnecte(TypeGenreProcess AGenreProcess, uint32_t AIdentProfilServeur) {
  for (uint32_t n : FClients->Numeros(TXiClientConnecte::IndexProfilServeur)) {
    const TypeClient& c = *FClients->Client(n);
    if (c.GenreClient == AGenreProcess && c.IdentProfilServeur == AIdentProfilServeur)
      return FClients->AccederParNumero(n);
  }
  return false;
}

bool TCommunicationTcpServeur::TrouverParentClientConnecte(int32_t AIdent) {
  // A chain longer than the table is a cycle: no direct connection.
  for (uint32_t pas = 0; pas <= FClients->NombreArticles(); ++pas) {
    const uint32_t n = FClients->NumeroDe(AIdent);
    if (n == 0) return false;
    const TypeClient& c = *FClients->Client(n);
    if (c.EstDirect()) return FClients->AccederParNumero(n);
    AIdent = c.IdentConnexionParent;
  }
  return false;
}

bool TCommunicationTcpServeur::TrouverClientConnecteAuRelais(int32_t AIdentConnexionServeur) {
  for (uint32_t n : FClients->Numeros(TXiClientConnecte::IndexIdentServeur))
    if (FClients->Client(n)->IdentConnexionServeur == AIdentConnexionServeur) return FClients->AccederParNumero(n);
  return false;
}

void TCommunicationTcpServeur::ModifierPointeurClientConnecte(bool aSignalerModeExclusifServeur) {
  const TypeClient c = FClients->ArticleCourant();
  FClients->ModifierArticleCourant();
  NotifierChangementClientsConnectes(c.IdentProfilServeur, GCCC_Modification, c.IdentConnexion);
  if (aSignalerModeExclusifServeur && FModeExclusif)
    EnvoyerSignalModeExclusif(AuClient(c.IdentConnexion), GP_Serveur, true);
}

// ---------------------------------------------------------------------------------------------------
// Connections

TypeClient TCommunicationTcpServeur::NouveauClient(int32_t AIdent, int32_t AParent) {
  TypeClient c;
  // The empty identities first: they raise without the credentials' enciphering, before anything is
  // allocated.
  c.Login = c.LoginEtendu = LoginCrypteDe("");
  c.MotDePasse = c.MotDePasseEtendu = MotDePasseCrypteDe("");
  c.IdentConnexion = AIdent;
  c.IdentConnexionParent = AParent;
  c.BuffersCommunication[0] = new TBufferDynamique();
  c.BuffersCommunication[1] = new TBufferDynamique();
  c.Flux = new TFluxDistant();
  c.HeureConnexion = FHorloge();
  c.Proto = TCP;
  c.Statut = NonAutorise;
  c.Deploye = true;
  return c;
}

void TCommunicationTcpServeur::LibererRessources(TypeClient& AClient) {
  for (TBufferDynamique*& b : AClient.BuffersCommunication) {
    if (b) b->ReleaseRef();
    b = nullptr;
  }
  if (AClient.StreamEmission) AClient.StreamEmission->Free();
  if (AClient.StreamReception) AClient.StreamReception->Free();
  AClient.StreamEmission = AClient.StreamReception = nullptr;
  if (AClient.Flux) {
    // The receive loop may still work on it: freed when the read returns.
    if (FProfondeurLecture > 0)
      FFluxALiberer.emplace_back(AClient.Flux);
    else
      delete AClient.Flux;
    AClient.Flux = nullptr;
  }
}

void TCommunicationTcpServeur::ConnexionSocket(ISocketConnexion* ASocket) {
  TTraceSimple::FormatterEtTracer(NomTraceReseau, "TCommunicationTcpServeur.ConnexionSocket () --->", 2);
  TTraceSimple::Indenter(NomTraceReseau);
  EnregistrerConnexion(ASocket, GCCC_Creation);
  TTraceSimple::Desindenter(NomTraceReseau);
  TTraceSimple::FormatterEtTracer(NomTraceReseau, "TCommunicationTcpServeur.ConnexionSocket () <---", 2);
}

int32_t TCommunicationTcpServeur::EnregistrerConnexion(ISocketConnexion* ASocket,
                                                       TypeGenreChangementClientsConnectes AChangement) {
  const TypeAdresseSocket adresse = ASocket->AdresseDistante();
  if (FSurDemandeCreationInfosDistant && !FSurDemandeCreationInfosDistant(adresse)) {
    // Refused: closed, never left open unread.
    ASocket->Fermer();
    ASocket->Liberer();
    return 0;
  }
  const std::string ip = TexteAdresseSocket(adresse);
  if (FConnexionsMaxParAdresse != 0) {
    const uint32_t ouvertes = ConnexionsDeLAdresse(adresse.Adresse);
    if (ouvertes >= FConnexionsMaxParAdresse) {
      // Closed before anything is made for it, and counted against its own address only.
      if (BlackListage()) BlackListage()->EnregistrerResultatEvenement(EvenementConnexion, ip, "", true);
      JournaliserRefus(ip, FormaterMessage(MsgRefusNombreConnexions, {ip, std::to_string(ouvertes)}));
      ASocket->Fermer();
      ASocket->Liberer();
      return 0;
    }
  }
  TypeClient c;
  try {
    c = NouveauClient(FIdentConnexion, FIdentConnexion);
  } catch (const std::exception& e) {
    // No row can be made (the credentials' enciphering is missing): the connection is closed at
    // once, never left open unread.
    JournaliserExceptionLecture(e);
    ASocket->Fermer();
    ASocket->Liberer();
    return 0;
  }
  c.Adresse = adresse;
  c.SocketClient = ASocket;
  c.Affiche = true;
  if (!FClients->CreerArticle(c)) {
    LibererRessources(c);
    if (BlackListage()) BlackListage()->EnregistrerResultatEvenement(EvenementConnexion, ip, "", true);
    ASocket->Fermer();
    ASocket->Liberer();
    return 0;
  }
  TTraceSimple::FormatterEtTracer(NomTraceReseau, "Connexion tcp acceptée (cnx #%d, adresse:%s)", 2, c.IdentConnexion,
                                  ip);
  ++FIdentConnexion;
  if (BlackListage() && !BlackListage()->AutoriserEvenement(ip, "")) {
    const bool blacklistee = BlackListage()->EstEnBlackListe(DecomposerAdresseIP(ip));
    JournaliserRefus(ip, FormaterMessage(blacklistee ? MsgRefusAdresseBlackListee : MsgRefusAdresseInterdite, {ip}));
    TrouverClientConnecte(c.IdentConnexion);
    RefuserClientCourant(MDA_AdresseIpInterdite, 0);
    return c.IdentConnexion;
  }
  if (BlackListage()) BlackListage()->EnregistrerResultatEvenement(EvenementConnexion, ip, "", true);
  if (FSurConnexion) FSurConnexion(this, c.IdentConnexion, 0);
  if (FSurCommunicationPrete) FSurCommunicationPrete(this, 0, c.IdentConnexion);
  NotifierChangementClientsConnectes(0, AChangement, c.IdentConnexion);
  return c.IdentConnexion;
}

// --- Clients to contact ---

void TCommunicationTcpServeur::AjouterClientAContacter(const std::string& AAdresse, const std::string& APort,
                                                       const std::string& ANom) {
  FClientsAContacter.push_back({AAdresse, APort, ANom, 0, false, nullptr});
  if (FSurChangementClientsAContacter) FSurChangementClientsAContacter();
}

TypeClientAContacter* TCommunicationTcpServeur::ClientAContacter(ISocketConnexion* ASocket) {
  for (TypeClientAContacter& c : FClientsAContacter)
    if (ASocket && c.Socket == ASocket) return &c;
  return nullptr;
}

void TCommunicationTcpServeur::ContacterClients() {
  if (!Actif() || !FContacter) return;
  bool tentative = false;
  for (size_t i = 0; i < FClientsAContacter.size(); ++i) {
    TypeClientAContacter& c = FClientsAContacter[i];
    if (c.IdentConnexion != 0 || c.CnxEnCours) continue;
    uint16_t port = 0;
    if (!ChaineEnPort(c.Port, "tcp", port)) continue;
    std::string adresse = c.Adresse;
    adresse.erase(std::remove(adresse.begin(), adresse.end(), ' '), adresse.end());
    ISocketConnexion* s = FContacter(adresse, port);
    if (!s) continue;
    FClientsAContacter[i].Socket = s;
    FClientsAContacter[i].CnxEnCours = true;
    tentative = true;
  }
  if (tentative && FSurChangementClientsAContacter) FSurChangementClientsAContacter();
}

void TCommunicationTcpServeur::ClientContacte(ISocketConnexion* ASocket) {
  TTraceSimple::FormatterEtTracer(NomTraceReseau, "TCommunicationTcpServeur.ClientContacte () --->", 2);
  if (ClientAContacter(ASocket)) {
    const int32_t ident = EnregistrerConnexion(ASocket, GCCC_Modification);
    // The socket may have been released on refusal: the row is found again by the socket.
    for (TypeClientAContacter& c : FClientsAContacter)
      if (c.Socket == ASocket) {
        c.IdentConnexion = ident;
        c.CnxEnCours = false;
        if (ident == 0) c.Socket = nullptr;
      }
    if (FSurChangementClientsAContacter) FSurChangementClientsAContacter();
  }
  TTraceSimple::FormatterEtTracer(NomTraceReseau, "TCommunicationTcpServeur.ClientContacte () <---", 2);
}

void TCommunicationTcpServeur::ErreurContact(ISocketConnexion* ASocket) {
  TypeClientAContacter* c = ClientAContacter(ASocket);
  if (!c || c->IdentConnexion != 0) return;
  c->CnxEnCours = false;
  c->Socket = nullptr;
  ASocket->Liberer();
  if (FSurChangementClientsAContacter) FSurChangementClientsAContacter();
}

void TCommunicationTcpServeur::LectureSocket(ISocketConnexion* ASocket) {
  if (!TrouverClientConnecte(ASocket)) return;
  const TypeClient c = FClients->ArticleCourant();
  // Put aside by a read that this one interrupts: they go before anything the connection is sent now.
  EmettreTramesDiffereesDe(c.IdentConnexion);
  const std::string ip = TexteAdresseSocket(c.Adresse);
  if (BlackListage() && !BlackListage()->AutoriserEvenement(ip, "")) {
    JournaliserRefus(ip, FormaterMessage(MsgCoupureBlackListe, {std::to_string(c.IdentConnexion), ip}));
    RefuserClientCourant(MDA_AdresseIpBlacklistee, BlackListage()->FDelaiSortieBlackListMachine);
    return;
  }
  // The connection is active: its inactivity timer, when armed, counts again from now.
  RelancerTimerInactivite(c.IdentConnexion);
  TBufferDynamique* file = c.BuffersCommunication[1];
  TFluxDistant* flux = c.Flux;
  TReferenceBuffer reference(*file);
  const int32_t identPrecedent = FIdentLecture;
  FIdentLecture = c.IdentConnexion;
  ++FProfondeurLecture;
  try {
    const size_t avant = file->GetSize();
    file->LireSocket(*ASocket);
    const size_t lus = file->GetSize() - avant;
    TraiterBufferReception(*file, c.Adresse, *flux);
    NoterReception(c.IdentConnexion, lus, avant + lus - std::min(file->GetSize(), avant + lus));
  } catch (const std::exception& e) {
    if (TrouverClientConnecte(c.IdentConnexion)) DeconnecterClientCourant(MDA_Aucun, 0);
    JournaliserExceptionLecture(e);
  }
  FIdentLecture = identPrecedent;
  if (--FProfondeurLecture > 0) {
    // The interrupted read goes on: what its connection was given meanwhile goes first.
    EmettreTramesDiffereesDe(identPrecedent);
    return;
  }
  if (FPremierEnvoi < FEnvoisDifferes.size()) {
    // What the read made for its own connection (its answers) leaves before what it made for the others.
    const uint32_t n = FClients->NumeroDe(c.IdentConnexion);
    if (const TypeClient* lu = n ? FClients->Client(n) : nullptr; lu && lu->SocketClient == ASocket)
      ASocket->EnvoyerRetenus();
    if (!FTramesDiffereesRetenues) EmettreTramesDiffereesOuLesConfier();
  }
  FFluxALiberer.clear();
}

void TCommunicationTcpServeur::EcritureSocket(ISocketConnexion* ASocket) {
  if (!TrouverClientConnecte(ASocket)) return;
  TBufferDynamique* file = FClients->ArticleCourant().BuffersCommunication[0];
  if (file && !file->EstVide()) file->EcrireSocket(*ASocket);
}

void TCommunicationTcpServeur::EcrireSurSocket(uint32_t ANumero, std::string_view AOctets) {
  TypeClient* c = FClients->Client(ANumero);
  if (!c || !c->SocketClient) return;
  ISocketConnexion& s = *c->SocketClient;
  TBufferDynamique& file = *c->BuffersCommunication[0];
  size_t envoyes = 0;
  if (file.EstVide()) {
    while (envoyes < AOctets.size() && s.Connectee()) {
      const size_t morceau = std::min(AOctets.size() - envoyes, TBufferDynamique::TailleMorceauEmission);
      size_t pris = 0;
      try {
        pris = s.Envoyer(AOctets.data() + envoyes, morceau);
      } catch (const std::exception&) {
        return;  // nothing left to queue
      }
      envoyes += pris;
      if (pris < morceau) break;
    }
  } else {
    file.EcrireSocket(s);
  }
  if (envoyes < AOctets.size() && s.Connectee()) {
    file.Put(AOctets.data() + envoyes, AOctets.size() - envoyes);
    if (file.GetSize() > FTailleMaxFileEmission) {
      const int32_t ident = c->IdentConnexion;
      file.Clear();
      if (TrouverClientConnecte(ident)) DeconnecterClientCourant(MDA_Aucun, 0);
    }
  }
}

void TCommunicationTcpServeur::DeconnecterClient(int32_t aIdent, TypeModeDeconnexionApplicatif aSignal,
                                                 TDateTime aParam) {
  if (TrouverClientConnecte(aIdent)) DeconnecterClientCourant(aSignal, aParam);
}

void TCommunicationTcpServeur::DeconnecterClientCourant(TypeModeDeconnexionApplicatif aSignal, TDateTime aParam) {
  const TypeClient c = FClients->ArticleCourant();
  if (aSignal != MDA_Aucun) SignalerArretImminent(AuClient(c.IdentConnexion), aSignal, aParam);
  if (!c.SocketClient) return;  // a relayed client has no socket of its own
  EmettreTramesDiffereesDe(c.IdentConnexion);
  try {
    c.SocketClient->Fermer();
  } catch (const std::exception&) {
  }
}

void TCommunicationTcpServeur::DeconnexionSocket(ISocketConnexion* ASocket) {
  TTraceSimple::FormatterEtTracer(NomTraceReseau, "TCommunicationTcpServeur.DeconnexionSocket() --->", 2);
  if (TrouverClientConnecte(ASocket)) {
    const TypeClient c = FClients->ArticleCourant();
    ClientCourantDeconnecte(true);
    if (FSurDeconnexion) FSurDeconnexion(this, c.IdentConnexion, c.IdentConnexionServeur);
    ASocket->Liberer();
  }
  TTraceSimple::FormatterEtTracer(NomTraceReseau, "TCommunicationTcpServeur.DeconnexionSocket() <---", 2);
}

void TCommunicationTcpServeur::SupprimerLigne(int32_t AIdent) {
  // The rows relayed through it first, recursively.
  for (uint32_t n : FClients->Numeros(TXiClientConnecte::IndexParent)) {
    const TypeClient* r = FClients->Client(n);
    if (r && r->IdentConnexionParent == AIdent && r->IdentConnexion != AIdent) SupprimerLigne(r->IdentConnexion);
  }
  const uint32_t n = FClients->NumeroDe(AIdent);
  if (n == 0) return;
  TypeClient c = *FClients->Client(n);
  TTraceSimple::FormatterEtTracer(NomTraceReseau, "Suppression du client #%d --->", 2, AIdent);
  LibererRessources(c);
  FClients->DetruireArticle(n);
  // A server that goes no longer holds its profile's planning.
  if (c.GenreClient == GP_Serveur && FServiceProfilServeur) {
    const uint32_t profil = FServiceProfilServeur->NumeroProfilServeur(c.IdentProfilServeur);
    if (profil != 0 && FServiceProfilServeur->PlanningCharge(profil))
      FServiceProfilServeur->ModifierPlanningCharge(profil, IdentConnexionPlanningLibere, false, "");
  }
  if (FSurSuppressionInfosDistant) FSurSuppressionInfosDistant(c.IdentConnexion, c.IdentConnexionServeur);
}

void TCommunicationTcpServeur::ClientCourantDeconnecte(bool aNotifier) {
  TTraceSimple::FormatterEtTracer(NomTraceReseau, "TCommunicationTcpServeur.ClientCourantDeconnecte() --->", 2);
  const TypeClient c = FClients->ArticleCourant();
  SupprimerLigne(c.IdentConnexion);
  // A client to contact on that socket is contacted again by the next tick.
  for (TypeClientAContacter& a : FClientsAContacter)
    if (c.SocketClient && a.Socket == c.SocketClient) {
      a.IdentConnexion = 0;
      a.CnxEnCours = false;
      a.Socket = nullptr;
    }
  if (aNotifier) NotifierChangementClientsConnectes(c.IdentProfilServeur, GCCC_Suppression, c.IdentConnexion);
  TTraceSimple::FormatterEtTracer(NomTraceReseau, "TCommunicationTcpServeur.ClientCourantDeconnecte() <---", 2);
}

}  // namespace nv
