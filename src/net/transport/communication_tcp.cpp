// The TCP transports: the connection table, acceptance, reading, queued writing, frames per genre,
// host records, relays, disconnection, requests and orders, exclusive mode and long processing.
#include "net/transport/communication_tcp.h"

#include <algorithm>
#include <cstring>
#include <exception>

#include "app/base_utilisateurs.h"
#include "app/information_application.h"
#include "app/options_librairies.h"
#include "app/taches_planifiees.h"
#include "core/adresses.h"
#include "core/binary_formatter.h"
#include "core/journaux_evenements.h"
#include "core/octets.h"
#include "kernel/net_fichier.h"
#include "kernel/ordre_declencher_exception.h"
#include "kernel/ordres_reseau.h"
#include "net/transport/blacklist.h"
#include "net/transport/codes_ordres.h"
#include "net/transport/exceptions_reseau.h"
#include "net/transport/internal/index_fonction.h"
#include "net/transport/trace_simple.h"

namespace nv {

namespace {

using internal::Comparer;
using internal::TIndexParFonction;

int ParIdent(const TypeClient& A, const TypeClient& B, int32_t) { return Comparer(A.IdentConnexion, B.IdentConnexion); }
int ParUtilisateur(const TypeClient& A, const TypeClient& B, int32_t) {
  if (int c = Comparer(B.GenreUtilisateur, A.GenreUtilisateur)) return c;
  return Comparer(A.IdentUtilisateur, B.IdentUtilisateur);
}
int ParAffichage(const TypeClient& A, const TypeClient& B, int32_t) {
  if (int c = Comparer(B.Affiche, A.Affiche)) return c;
  if (int c = Comparer(A.IdentConnexionParent, B.IdentConnexionParent)) return c;
  return Comparer(A.IdentConnexion, B.IdentConnexion);
}
int ParSocket(const TypeClient& A, const TypeClient& B, int32_t) {
  if (int c = Comparer(reinterpret_cast<uintptr_t>(A.SocketClient), reinterpret_cast<uintptr_t>(B.SocketClient)))
    return c;
  return Comparer(A.IdentConnexion, B.IdentConnexion);
}
int ParIdentServeur(const TypeClient& A, const TypeClient& B, int32_t) {
  return Comparer(A.IdentConnexionServeur, B.IdentConnexionServeur);
}
int ParParent(const TypeClient& A, const TypeClient& B, int32_t) {
  if (int c = Comparer(A.IdentConnexionParent, B.IdentConnexionParent)) return c;
  return Comparer(A.IdentConnexion, B.IdentConnexion);
}
int ParAdresse(const TypeClient& A, const TypeClient& B, int32_t) {
  const int c = std::memcmp(&A.Adresse, &B.Adresse, sizeof A.Adresse);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}
int ParProfil(const TypeClient& A, const TypeClient& B, int32_t) {
  if (int c = Comparer(A.GenreClient, B.GenreClient)) return c;
  return Comparer(A.IdentProfilServeur, B.IdentProfilServeur);
}

uint64_t Id(const void* A) { return reinterpret_cast<uintptr_t>(A); }

std::string Adresse4(const TypeAdresseSocket& A) { return TexteAdresseSocket(A); }

TypeLoginCrypte LoginVide() {
  TypeLoginCrypte l;
  ChaineVersLoginCrypte(l, "");
  return l;
}
TypeMotDePasseCrypte MotDePasseVide() {
  TypeMotDePasseCrypte m;
  ChaineVersMotDePasseCrypte(m, "");
  return m;
}

template <class T>
std::string_view Octets(const T& AValeur) {
  return std::string_view(reinterpret_cast<const char*>(&AValeur), sizeof AValeur);
}

IPtr<IBinaryFormatter> Formatter(TStream& AFlux) {
  return IPtr<IBinaryFormatter>(Creer<TBinaryFormatter>(nullptr, true, &AFlux, false));
}

// The older 53-byte client host record.
constexpr uint32_t TailleHostClientAncien = 53;

constexpr double MsParJour = 86400000.0;

}  // namespace

void JournaliserExceptionLecture(const std::exception& AException) {
  const auto* e = dynamic_cast<const Exception*>(&AException);
  const std::string texte = std::string("Exception ") + (e ? e->NomClasse() : "Exception") + " : " + AException.what();
  if (IPtr<IJournauxEvenements> journaux = GetJournauxEvenements())
    journaux->AjouterEvenement(CategorieJournalBase, PrioriteAnomalie, OrigineExceptionCommunication, texte, 1);
}

uint32_t TaillePaquetsFlux() {
  uint32_t ko = OptionsLibrairiesCourantes.ReseauTaillePaquetsFlux;
  if (ko == 0) ko = OptionsLibrairiesParDefaut.ReseauTaillePaquetsFlux;
  return std::min(ko, TaillePaquetsFluxMaxKo) * 1024;
}

// ---------------------------------------------------------------------------------------------------
// The connection table

TXiClientConnecte::TXiClientConnecte() {
  new TIndexParFonction<TypeClient>(*this, IndexIdent, true, &ParIdent);
  new TIndexParFonction<TypeClient>(*this, IndexUtilisateur, false, &ParUtilisateur);
  new TIndexParFonction<TypeClient>(*this, IndexAffichage, false, &ParAffichage);
  new TIndexParFonction<TypeClient>(*this, IndexSocket, false, &ParSocket);
  new TIndexParFonction<TypeClient>(*this, IndexIdentServeur, false, &ParIdentServeur);
  new TIndexParFonction<TypeClient>(*this, IndexParent, false, &ParParent);
  new TIndexParFonction<TypeClient>(*this, IndexAdresse, false, &ParAdresse);
  new TIndexParFonction<TypeClient>(*this, IndexProfilServeur, false, &ParProfil);
}

std::vector<uint32_t> TXiClientConnecte::Numeros(int32_t AIndex) {
  std::vector<uint32_t> numeros;
  SauverCourant();
  TIndexXi* index = IndexParNumero(AIndex);
  for (uint32_t rang = 1; AccederParRang(index, rang); ++rang) numeros.push_back(NumArticleCourant());
  RestaurerCourant();
  return numeros;
}

uint32_t TXiClientConnecte::NumeroDe(int32_t AIdent) {
  const uint32_t max = NumeroMax();
  for (uint32_t n = 1; n <= max; ++n)
    if (const TArticleXi<TypeClient>* a = GetArticle(n); a && a->FContenu.IdentConnexion == AIdent) return n;
  return 0;
}

TypeClient* TXiClientConnecte::Client(uint32_t ANumero) const {
  TArticleXi<TypeClient>* a = GetArticle(ANumero);
  return a ? &a->FContenu : nullptr;
}

bool ChaineEnPort(const std::string& APort, const std::string& AProtocole, uint16_t& APortNum) {
  APortNum = 0;
  if (!APort.empty() && APort.size() <= 5 &&
      std::all_of(APort.begin(), APort.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    const unsigned long valeur = std::stoul(APort);
    if (valeur > 0xFFFF) return false;
    APortNum = static_cast<uint16_t>(valeur);
    return true;
  }
  const std::optional<TypeServiceReseau> service = ChercherServiceReseau(APort, AProtocole);
  if (!service) return false;
  APortNum = TIPAddress::NetworkToHostOrder(service->Port);
  return true;
}

TypeInfosEchange ATousLesClientsLogues() { return {0, GE_TousLogues}; }
TypeInfosEchange ATousLesClientsConnectes() { return {0, GE_TousConnectes}; }
TypeInfosEchange ATousLesClientsConnectesSauf(int32_t AIdent) { return {AIdent, GE_TousConnectesSauf}; }
TypeInfosEchange ATousLesClientsLoguesSauf(int32_t AIdent) { return {AIdent, GE_TousLoguesSauf}; }
TypeInfosEchange AuClient(int32_t AIdent) { return {AIdent, GE_Unique}; }
TypeInfosEchange AuClientOuATousLesClientsLogues(int32_t AIdent) {
  return AIdent != 0 ? AuClient(AIdent) : ATousLesClientsLogues();
}
TypeInfosEchange DuClientOuAuClient(int32_t AIdent) { return AuClient(AIdent); }
TypeInfosEchange DuClientOuATousLesClientsLogues(int32_t) { return ATousLesClientsLogues(); }
TypeInfosEchange DuClientOuATousLesClientsConnectes(int32_t) { return ATousLesClientsConnectes(); }

// ---------------------------------------------------------------------------------------------------
// TCommunicationTcp: sending

TCommunicationTcp::TCommunicationTcp() { FProtocole = TCP; }

void TCommunicationTcp::EnvoyerRequete(const TypeInfosEchange& aInfosEchange, uint32_t aRequeteID,
                                       uint32_t aParametreSimple, std::string_view aBuffer) {
  const std::string d =
      DonneesRequete(aRequeteID, aInfosEchange.IdentConnexion, FGenreApplication, aParametreSimple, aBuffer);
  EnvoyerOrdre(aInfosEchange, CM_ENVOYER_REQUETE, d.data(), static_cast<uint32_t>(d.size()));
}

void TCommunicationTcp::EnvoyerOrdreReseau(const TypeInfosEchange& aInfosEchange, const std::string& ANomOrdre,
                                           int32_t AAutorisations, std::string_view aBuffer) {
  const std::string d =
      DonneesOrdreReseau(aInfosEchange.IdentConnexion, FGenreApplication, ANomOrdre, AAutorisations, aBuffer);
  EnvoyerOrdre(aInfosEchange, CM_ENVOYER_OrdreReseau, d.data(), static_cast<uint32_t>(d.size()));
}

void TCommunicationTcp::RepondreRequete(const TypeInfosEchange& aInfosEchange, std::string_view aBuffer) {
  EnvoyerOrdre(aInfosEchange, CM_REPONDRE_REQUETE, aBuffer.data(), static_cast<uint32_t>(aBuffer.size()));
}

void TCommunicationTcp::RepondreOrdreReseau(const TypeInfosEchange& aInfosEchange, const std::string& ANomOrdre,
                                            std::string_view aBuffer) {
  const std::string d = DonneesReponseOrdreReseau(ANomOrdre, aBuffer);
  EnvoyerOrdre(aInfosEchange, CM_REPONDRE_OrdreReseau, d.data(), static_cast<uint32_t>(d.size()));
}

void TCommunicationTcp::EnvoyerMessage(const TypeInfosEchange& aInfosEchange, const TypeMessageStr& aMsg) {
  EnvoyerOrdre(aInfosEchange, CM_ENVOYER_MESSAGE, &aMsg, sizeof aMsg);
}

void TCommunicationTcp::DemanderStream(const TypeInfosEchange& aInfosEchange, TypeGenreStream aStream) {
  TTraceSimple::FormatterEtTracer(NomTraceTempsTransfertFlux, "TCommunicationTcp.DemanderStream ()", 1);
  const uint8_t genre = aStream;
  EnvoyerOrdre(aInfosEchange, CM_DEMANDER_STREAM, &genre, 1);
}

void TCommunicationTcp::SignalerStreamPret(const TypeInfosEchange& aInfosEchange, TypeGenreStream aStream,
                                           int32_t aTaille) {
  TypeInfosStream infos{};
  infos.StreamDemande = aStream;
  infos.TailleStream = aTaille;
  EnvoyerOrdre(aInfosEchange, CM_STREAM_PRET, &infos, sizeof infos);
}

void TCommunicationTcp::RefuserStream(const TypeInfosEchange& aInfosEchange, TypeGenreStream aStream) {
  TypeInfosStream infos{};
  infos.StreamDemande = aStream;
  EnvoyerOrdre(aInfosEchange, CM_STREAM_REFUSE, &infos, sizeof infos);
}

void TCommunicationTcp::DemanderStreamSuivant(const TypeInfosEchange& aInfosEchange, TypeGenreStream aStream,
                                              uint32_t aPosition) {
  TypeDemandeStreamSuivant d{};
  d.StreamDemande = aStream;
  d.PositionStream = aPosition;
  d.Longueur = TaillePaquetsFlux();
  EnvoyerOrdre(aInfosEchange, CM_DEMANDER_STREAM_SUIVANT, &d, sizeof d);
}

void TCommunicationTcp::EnvoyerStreamSuivant(const TypeInfosEchange& aInfosEchange, TypeGenreStream aStream,
                                             TStream& aFlux, uint32_t aPosition, uint32_t aLongueur) {
  const int64_t taille = aFlux.Size();
  const uint32_t disponible =
      aPosition < taille ? static_cast<uint32_t>(std::min<int64_t>(aLongueur, taille - aPosition)) : 0;
  std::string piece(disponible, '\0');
  if (disponible > 0) {
    aFlux.Seek(aPosition, soBeginning);
    piece.resize(static_cast<size_t>(aFlux.Read(piece.data(), disponible)));
  }
  const std::string d = DonneesStreamSuivant(aStream, piece);
  EnvoyerOrdre(aInfosEchange, CM_ENVOYER_STREAM, d.data(), static_cast<uint32_t>(d.size()));
}

void TCommunicationTcp::SignalerStreamBienRecu(const TypeInfosEchange& aInfosEchange, TypeGenreStream aStream) {
  const uint8_t genre = aStream;
  EnvoyerOrdre(aInfosEchange, CM_STREAM_BIEN_RECU, &genre, 1);
}

void TCommunicationTcp::RepondreOrdreUtilisateur(int32_t aIdentConnexion, bool aResult, uint32_t aIdent) {
  TypeReponseOrdreUtilisateur r{static_cast<uint8_t>(aResult ? 1 : 0), aIdent};
  EnvoyerOrdre(AuClient(aIdentConnexion), CM_REPONDRE_ORDRE_UTILISATEUR, &r, sizeof r);
}

void TCommunicationTcp::SignalerDebutRequete() { EnvoyerOrdre(ATousLesClientsLogues(), CM_SIGNALER_DEBUT_REQUETE); }
void TCommunicationTcp::SignalerFinRequete() { EnvoyerOrdre(ATousLesClientsLogues(), CM_SIGNALER_FIN_REQUETE); }

void TCommunicationTcp::RepondreLogin(int32_t aIdentConnexion, const TypeReponseLogin& aReponse) {
  EnvoyerOrdre(AuClient(aIdentConnexion), CM_REPONDRE_LOGIN, &aReponse, sizeof aReponse);
}

void TCommunicationTcp::RepondreDemandeModeExclusif(const TypeInfosEchange& aInfosEchange, bool aValeur) {
  const uint8_t v = aValeur ? 1 : 0;
  EnvoyerOrdre(aInfosEchange, CM_REPONDRE_MODE_EXCLUSIF, &v, 1);
}

void TCommunicationTcp::RepondreLiberationModeExclusif(const TypeInfosEchange& aInfosEchange, bool aValeur) {
  const uint8_t v = aValeur ? 1 : 0;
  EnvoyerOrdre(aInfosEchange, CM_REPONDRE_QUITTER_MODE_EXCLUSIF, &v, 1);
}

void TCommunicationTcp::RepondreDemandeTraitementLong(const TypeInfosEchange& aInfosEchange, bool aRetour) {
  const uint8_t v = aRetour ? 1 : 0;
  EnvoyerOrdre(aInfosEchange, CM_REPONDRE_TRAITEMENT_LONG, &v, 1);
}

bool TCommunicationTcp::GetInfosFlux(ISocketConnexion*, TypeInfosFluxDonnees&) { return false; }
bool TCommunicationTcp::SetInfosFlux(ISocketConnexion*, const TypeInfosFluxDonnees&) { return false; }
void TCommunicationTcp::OuvrirInfosStreamEmission(int32_t) {}
bool TCommunicationTcp::GetInfosStreamEmission(int32_t, TypeInfosStreamEmission&) { return false; }
void TCommunicationTcp::SetInfosStreamEmission(int32_t, const TypeInfosStreamEmission&) {}
void TCommunicationTcp::FermerInfosStreamEmission(int32_t) {}
void TCommunicationTcp::OuvrirInfosStreamReception(int32_t) {}
bool TCommunicationTcp::GetInfosStreamReception(int32_t, TypeInfosStreamReception&) { return false; }
void TCommunicationTcp::SetInfosStreamReception(int32_t, const TypeInfosStreamReception&) {}
void TCommunicationTcp::FermerInfosStreamReception(int32_t) {}

bool TCommunicationTcp::DesactiverCommunication(TypeModeDeconnexionApplicatif aMode) {
  const bool ok = TCommunicationIp::DesactiverCommunication(aMode);
  FModeExclusif = false;
  FModeExclusifVerrouille = false;
  FTraitementLongEnCours = false;
  FChangementsModeExclusifValides = false;
  FIdentDemandeurModeExclusif = 0;
  return ok;
}

// ---------------------------------------------------------------------------------------------------
// TCommunicationTcpServeur: life

TCommunicationTcpServeur::TCommunicationTcpServeur() {
  FGenreApplication = GP_Serveur;
  using T = TCommunicationTcpServeur;
  DefinirOrdreReseau(CM_ENVOYER_REQUETE, TypeTraitementOrdre::De(this, &T::TraiterRequete));
  DefinirOrdreReseau(CM_ENVOYER_OrdreReseau, TypeTraitementOrdre::De(this, &T::TraiterOrdreReseauTcp));
  DefinirOrdreReseau(CM_REPONDRE_REQUETE, TypeTraitementOrdre::De(this, &T::TraiterReponseRequete));
  DefinirOrdreReseau(CM_REPONDRE_OrdreReseau, TypeTraitementOrdre::De(this, &T::TraiterReponseOrdreReseau));
  DefinirOrdreReseau(CM_DEMANDER_INFOS_VERSION, TypeTraitementOrdre::De(this, &T::TraiterDemandeInfosVersion));
  DefinirOrdreReseau(CM_DEMANDER_IDENT_CONNEXION, TypeTraitementOrdre::De(this, &T::TraiterDemandeIdentConnexion));
  DefinirOrdreReseau(CM_ENVOYER_INFO_CLIENT_CONNECTE, TypeTraitementOrdre::De(this, &T::TraiterInfoClientConnecte));
  DefinirOrdreReseau(CM_ENVOYER_TRAITEMENT_LONG, TypeTraitementOrdre::De(this, &T::TraiterTraitementLong));
  DefinirOrdreReseau(CM_SAUVER_STREAM, TypeTraitementOrdre::De(this, &T::TraiterSauverStream));
  FClients.reset(Creer<TXiClientConnecte>());
}

TCommunicationTcpServeur::~TCommunicationTcpServeur() {
  if (Actif()) Desactiver(MDA_Aucun, true);
  // Rows left (never activated, or sockets that never reported): free what they own.
  if (FClients)
    for (uint32_t n : FClients->Numeros(TXiClientConnecte::IndexIdent)) {
      TypeClient* c = FClients->Client(n);
      if (c->SocketClient) c->SocketClient->Liberer();
      LibererRessources(*c);
    }
}

bool TCommunicationTcpServeur::ActiverCommunication() {
  TTraceSimple::FormatterEtTracer(
      NomTraceReseau,
      "TCommunicationTcpServeur(%x).ActiverCommunication (port serveur = \"%s\", adresse serveur = \"%s\") --->", 1,
      Id(this), FPortLocal, FAdresseLocal);
  FClients.reset(Creer<TXiClientConnecte>());
  NotifierChangementClientsConnectes(0, GCCC_Initialisation, 0);
  uint16_t port = 0;
  if (!ChaineEnPort(FPortLocal, "tcp", port)) throw EConversionPortImpossible(FPortLocal);
  bool adresseUtilisee = false;
  bool ok = false;
  try {
    ok = !FOuvrirEcoute || FOuvrirEcoute(port, FAdresseLocal, adresseUtilisee);
    if (ok) ok = TCommunicationIp::ActiverCommunication();
  } catch (const std::exception&) {
    throw EActivationImpossible(FPortLocal);
  }
  if (!ok) throw EActivationImpossible(FPortLocal);
  TTraceSimple::FormatterEtTracer(NomTraceReseau, "TCommunicationTcpServeur(%x).ActiverCommunication () <---", 1,
                                  Id(this));
  return ok;
}

bool TCommunicationTcpServeur::DesactiverCommunication(TypeModeDeconnexionApplicatif aMode) {
  const bool ok = TCommunicationTcp::DesactiverCommunication(aMode);
  // Every direct connection is closed and its row (with the rows relayed through it) removed now.
  for (;;) {
    const std::vector<uint32_t> numeros = FClients->Numeros(TXiClientConnecte::IndexParent);
    if (numeros.empty()) break;
    const TypeClient c = *FClients->Client(numeros.front());
    if (c.SocketClient) c.SocketClient->Fermer();
    TrouverClientConnecte(c.IdentConnexion);
    ClientCourantDeconnecte(false);
    if (c.SocketClient) c.SocketClient->Liberer();
  }
  NotifierChangementClientsConnectes(0, GCCC_Finalisation, 0);
  if (FFermerEcoute) FFermerEcoute();
  return ok;
}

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
  c.Login = c.LoginEtendu = LoginVide();
  c.MotDePasse = c.MotDePasseEtendu = MotDePasseVide();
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
  const std::string ip = Adresse4(adresse);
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
    TrouverClientConnecte(c.IdentConnexion);
    DeconnecterClientCourant(MDA_AdresseIpInterdite, 0);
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
  const std::string ip = Adresse4(c.Adresse);
  if (BlackListage() && !BlackListage()->AutoriserEvenement(ip, "")) {
    DeconnecterClientCourant(MDA_AdresseIpBlacklistee, BlackListage()->FDelaiSortieBlackListMachine);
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
    file->LireSocket(*ASocket);
    TraiterBufferReception(*file, c.Adresse, *flux);
  } catch (const std::exception& e) {
    if (TrouverClientConnecte(c.IdentConnexion)) DeconnecterClientCourant(MDA_Aucun, 0);
    JournaliserExceptionLecture(e);
  }
  FIdentLecture = identPrecedent;
  if (--FProfondeurLecture == 0) FFluxALiberer.clear();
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

// --- Inactivity timers ---

void TCommunicationTcpServeur::ArmerTimerInactivite(int32_t aIdentConnexion, uint32_t AIntervalleMs) {
  const uint32_t n = FClients->NumeroDe(aIdentConnexion);
  if (n == 0) return;
  TypeClient c = *FClients->Client(n);
  c.TimerInactivite.IntervalleMs = AIntervalleMs;
  c.TimerInactivite.Echeance = AIntervalleMs != 0 ? FHorloge() + AIntervalleMs / MsParJour : 0;
  FClients->ModifierArticle(n, c);
}

void TCommunicationTcpServeur::RelancerTimerInactivite(int32_t aIdentConnexion) {
  const uint32_t n = FClients->NumeroDe(aIdentConnexion);
  if (n != 0 && FClients->Client(n)->TimerInactivite.Actif())
    ArmerTimerInactivite(aIdentConnexion, FClients->Client(n)->TimerInactivite.IntervalleMs);
}

void TCommunicationTcpServeur::VerifierTimersInactivite() {
  const TDateTime maintenant = FHorloge();
  std::vector<int32_t> dus;
  for (uint32_t n : FClients->Numeros(TXiClientConnecte::IndexIdent)) {
    const TypeClient& c = *FClients->Client(n);
    // A tenth of a millisecond of tolerance: a date in days does not hold every millisecond exactly.
    if (c.TimerInactivite.Actif() && maintenant >= c.TimerInactivite.Echeance - 0.1 / MsParJour)
      dus.push_back(c.IdentConnexion);
  }
  // The handler may remove rows (its own or others): each ident is looked up again.
  for (int32_t ident : dus) {
    const uint32_t n = FClients->NumeroDe(ident);
    if (n == 0 || !FClients->Client(n)->TimerInactivite.Actif()) continue;
    RelancerTimerInactivite(ident);
    if (FSurInactivite) FSurInactivite(ident);
  }
}

// --- Per-connection state ---

bool TCommunicationTcpServeur::GetInfosFlux(ISocketConnexion* ASocket, TypeInfosFluxDonnees& AInfosFlux) {
  FClients->SauverCourant();
  const bool trouve = TrouverClientConnecte(ASocket) && FClients->ArticleCourant().Flux;
  if (trouve) AInfosFlux = FClients->ArticleCourant().Flux->Infos;
  FClients->RestaurerCourant();
  return trouve;
}

bool TCommunicationTcpServeur::SetInfosFlux(ISocketConnexion* ASocket, const TypeInfosFluxDonnees& AInfosFlux) {
  FClients->SauverCourant();
  const bool trouve = TrouverClientConnecte(ASocket) && FClients->ArticleCourant().Flux;
  // The counter ranges stay: they are kept per key, and a key seen again must not reuse them.
  if (trouve) FClients->ArticleCourant().Flux->Infos = AInfosFlux;
  FClients->RestaurerCourant();
  return trouve;
}

namespace {

// Replaces an owned stream (nil frees it).
void RemplacerStream(TMemoryStream*& AStream, TMemoryStream* ANouveau) {
  if (AStream == ANouveau) return;
  if (AStream) AStream->Free();
  AStream = ANouveau;
}

uint32_t IdentUtilisateurStream(const TypeClient& AClient) {
  return AClient.GenreUtilisateur != 0 ? AClient.IdentEtendu : AClient.IdentUtilisateur;
}

}  // namespace

void TCommunicationTcpServeur::RemplacerStreamClient(int32_t aIdentConnexion, bool AEmission, TMemoryStream* AStream) {
  const uint32_t n = FClients->NumeroDe(aIdentConnexion);
  if (n == 0) return;
  TypeClient c = *FClients->Client(n);
  RemplacerStream(AEmission ? c.StreamEmission : c.StreamReception, AStream);
  FClients->ModifierArticle(n, c);
}

void TCommunicationTcpServeur::OuvrirInfosStreamEmission(int32_t aIdentConnexion) {
  if (FClients->NumeroDe(aIdentConnexion)) RemplacerStreamClient(aIdentConnexion, true, Creer<TMemoryStream>());
}

bool TCommunicationTcpServeur::GetInfosStreamEmission(int32_t aIdentConnexion, TypeInfosStreamEmission& AInfos) {
  const uint32_t n = FClients->NumeroDe(aIdentConnexion);
  if (n == 0) return false;
  const TypeClient& c = *FClients->Client(n);
  AInfos.Stream = c.StreamEmission;
  AInfos.GenreUtilisateur = c.GenreUtilisateur;
  AInfos.IdentUtilisateur = IdentUtilisateurStream(c);
  AInfos.Taille = c.InfosEmissionFichier.Taille;
  AInfos.NbRecu = c.InfosEmissionFichier.NbRecu;
  return true;
}

void TCommunicationTcpServeur::SetInfosStreamEmission(int32_t aIdentConnexion, const TypeInfosStreamEmission& AInfos) {
  const uint32_t n = FClients->NumeroDe(aIdentConnexion);
  if (n == 0) return;
  TypeClient c = *FClients->Client(n);
  RemplacerStream(c.StreamEmission, AInfos.Stream);
  c.InfosEmissionFichier = {AInfos.Taille, AInfos.NbRecu};
  FClients->ModifierArticle(n, c);
}

void TCommunicationTcpServeur::FermerInfosStreamEmission(int32_t aIdentConnexion) {
  RemplacerStreamClient(aIdentConnexion, true, nullptr);
}

void TCommunicationTcpServeur::OuvrirInfosStreamReception(int32_t aIdentConnexion) {
  if (FClients->NumeroDe(aIdentConnexion)) RemplacerStreamClient(aIdentConnexion, false, Creer<TMemoryStream>());
}

bool TCommunicationTcpServeur::GetInfosStreamReception(int32_t aIdentConnexion, TypeInfosStreamReception& AInfos) {
  const uint32_t n = FClients->NumeroDe(aIdentConnexion);
  if (n == 0) return false;
  const TypeClient& c = *FClients->Client(n);
  AInfos.Stream = c.StreamReception;
  AInfos.Taille = c.InfosReceptionFichier.Taille;
  AInfos.NbRecu = c.InfosReceptionFichier.NbRecu;
  AInfos.GenreUtilisateur = c.GenreUtilisateur;
  AInfos.IdentUtilisateur = IdentUtilisateurStream(c);
  return true;
}

void TCommunicationTcpServeur::SetInfosStreamReception(int32_t aIdentConnexion,
                                                       const TypeInfosStreamReception& AInfos) {
  const uint32_t n = FClients->NumeroDe(aIdentConnexion);
  if (n == 0) return;
  TypeClient c = *FClients->Client(n);
  RemplacerStream(c.StreamReception, AInfos.Stream);
  c.InfosReceptionFichier = {AInfos.Taille, AInfos.NbRecu};
  FClients->ModifierArticle(n, c);
}

void TCommunicationTcpServeur::FermerInfosStreamReception(int32_t aIdentConnexion) {
  RemplacerStreamClient(aIdentConnexion, false, nullptr);
}

void TCommunicationTcpServeur::SignalerReconnexion(int32_t aIdentConnexion) {
  EnvoyerOrdre(AuClient(aIdentConnexion), CM_SIGNALER_RECONNEXION);
}

void TCommunicationTcpServeur::EnvoyerOrdreNul(int32_t aIdentConnexion) { EnvoyerOrdre(AuClient(aIdentConnexion), 0); }

void TCommunicationTcpServeur::EnvoyerIdentConnexion(int32_t aIdentConnexion, int32_t aIdentLocal,
                                                     int32_t aIdentFinal) {
  const TypeIdentsConnexion d{aIdentLocal, aIdentFinal};
  EnvoyerOrdre(AuClient(aIdentConnexion), CM_ENVOYER_IDENT_CONNEXION, &d, sizeof d);
}

void TCommunicationTcpServeur::DemanderIdentConnexion(int32_t aIdentConnexion, int32_t AValeur) {
  char d[4];
  EcrirePetitBoutiste(d, AValeur);
  EnvoyerOrdre(AuClient(aIdentConnexion), CM_DEMANDER_IDENT_CONNEXION, d, sizeof d);
}

void TCommunicationTcpServeur::DemanderLogin(int32_t aIdentConnexion, uint32_t aIdentProfilServeur, int32_t AValeur) {
  char d[8];
  EcrirePetitBoutiste(d, aIdentProfilServeur);
  EcrirePetitBoutiste(d + 4, AValeur);
  EnvoyerOrdre(AuClient(aIdentConnexion), CM_DEMANDER_LOGIN, d, sizeof d);
}

// ---------------------------------------------------------------------------------------------------
// Frames

void TCommunicationTcpServeur::EnvoyerTrame(const TypeInfosEchange& aInfosEchange, std::string_view ATrame) {
  std::vector<uint32_t> destinataires;
  switch (aInfosEchange.Genre) {
    case GE_TousConnectes:
    case GE_TousLogues:
    case GE_TousConnectesSauf:
    case GE_TousLoguesSauf: {
      const bool logues = aInfosEchange.Genre == GE_TousLogues || aInfosEchange.Genre == GE_TousLoguesSauf;
      for (uint32_t n : FClients->Numeros(TXiClientConnecte::IndexIdent)) {
        const TypeClient& c = *FClients->Client(n);
        if (c.EstDirect() && c.IdentConnexion != aInfosEchange.IdentConnexion && (!logues || c.EstLogue()))
          destinataires.push_back(n);
      }
      break;
    }
    case GE_Unique:
      FClients->SauverCourant();
      if (TrouverParentClientConnecte(aInfosEchange.IdentConnexion))
        destinataires.push_back(FClients->NumArticleCourant());
      FClients->RestaurerCourant();
      break;
    default: break;
  }
  std::string trame;
  for (uint32_t n : destinataires) {
    TypeClient* c = FClients->Client(n);
    if (!c || !c->SocketClient || !c->Flux) break;
    TBufferDynamique* file = c->BuffersCommunication[0];
    TReferenceBuffer reference(*file);
    if (CrypterTrame(ATrame, *c->Flux, trame)) EcrireSurSocket(n, trame);
  }
}

void TCommunicationTcpServeur::SignalerStreamPret(const TypeInfosEchange& aInfosEchange, TypeGenreStream aStream,
                                                  int32_t aTaille) {
  TCommunicationTcp::SignalerStreamPret(aInfosEchange, aStream, aTaille);
  if (aStream != StreamBase) return;
  FClients->SauverCourant();
  if (TrouverClientConnecte(aInfosEchange.IdentConnexion) && FClients->ArticleCourant().EstDirect()) {
    FClients->ArticleCourant().BaseDejaDemandee = true;
    FClients->ModifierArticleCourant();
  }
  FClients->RestaurerCourant();
}

// ---------------------------------------------------------------------------------------------------
// Login answers

void TCommunicationTcpServeur::RepondreIdentification(int32_t aIdentConnexion, uint8_t aGenreUtilisateur,
                                                      uint32_t aIdUtilisateur, uint32_t aIdEtendu,
                                                      TypeResultatReponseLogin aResultat, bool aEnvoyerLogin,
                                                      const std::string& aCleCryptage) {
  if (!TrouverClientConnecte(aIdentConnexion)) return;
  TypeClient& c = FClients->ArticleCourant();
  c.Challenge = TirerChallenge();
  const TypeLoginCrypte login = c.Login;
  const TypeChallenge challenge = c.Challenge;
  FClients->ModifierArticleCourant();
  std::string d;
  if (!ConstruireReponseIdentification(aGenreUtilisateur, aIdUtilisateur, aIdEtendu, aResultat,
                                       aEnvoyerLogin ? &login : nullptr, challenge, aCleCryptage, d))
    return;
  EnvoyerOrdre(AuClient(aIdentConnexion), CM_REPONDRE_IDENTIFICATION, d.data(), static_cast<uint32_t>(d.size()));
}

void TCommunicationTcpServeur::RepondreIdentification(int32_t aIdentConnexion, bool aEnvoyerLogin,
                                                      std::string aParametre) {
  if (!TrouverClientConnecte(aIdentConnexion) || !PreparerReponseIdentification(aParametre, aEnvoyerLogin)) return;
  EnvoyerOrdre(AuClient(aIdentConnexion), CM_REPONDRE_IDENTIFICATION, aParametre.data(),
               static_cast<uint32_t>(aParametre.size()));
}

void TCommunicationTcpServeur::RepondreAuthentification(int32_t aIdentConnexion, std::string aParametre,
                                                        bool aCleEnClair) {
  if (!TrouverClientConnecte(aIdentConnexion) || !PreparerReponseAuthentification(aParametre, aCleEnClair)) return;
  EnvoyerOrdre(AuClient(aIdentConnexion), CM_REPONDRE_AUTHENTIFICATION, aParametre.data(),
               static_cast<uint32_t>(aParametre.size()));
}

void TCommunicationTcpServeur::RepondreAuthentification(int32_t aIdentConnexion, TypeResultatReponseLogin aResultat,
                                                        const TypeReponseChallenge& aReponseChallenge,
                                                        TypeCleSession& aCleSession, bool aCleEnClair) {
  if (!TrouverClientConnecte(aIdentConnexion)) return;
  aCleSession = TirerCleSession();
  const TypeClient& c = FClients->ArticleCourant();
  const std::string cle = CleCryptageIdentifiants(c.Login, c.MotDePasse, c.LoginEtendu, c.MotDePasseEtendu);
  std::string d;
  if (!ConstruireReponseAuthentification(aResultat, aReponseChallenge, aCleSession, aCleEnClair, cle, d)) return;
  EnvoyerOrdre(AuClient(aIdentConnexion), CM_REPONDRE_AUTHENTIFICATION, d.data(), static_cast<uint32_t>(d.size()));
}

// ---------------------------------------------------------------------------------------------------
// Exclusive mode, its lock and long processing

void TCommunicationTcpServeur::EnvoyerSignalModeExclusif(const TypeInfosEchange& AInfos, TypeGenreProcess AGenre,
                                                         bool AValeur) {
  TypeSignalModeExclusif s{};
  s.GenreProcess = AGenre;
  s.Valeur = AValeur ? 1 : 0;
  s.ChangementsValides = FChangementsModeExclusifValides ? 1 : 0;
  s.Action = FActionModeExclusif;
  s.IdentDemandeur = FIdentDemandeurModeExclusif;
  EnvoyerOrdre(AInfos, CM_SIGNALER_MODE_EXCLUSIF, &s, sizeof s);
}

bool TCommunicationTcpServeur::SetModeExclusif(bool aValeur, TypeGenreProcess aGenre, int32_t aIdentConnexion) {
  TypeInfosEchange destinataires;
  if (aGenre == GP_Serveur) {
    if (aValeur == FModeExclusif || FModeExclusifVerrouille) return false;
    FModeExclusif = aValeur;
    destinataires = ATousLesClientsLogues();
  } else if (aGenre == GP_Client) {
    FClients->SauverCourant();
    bool change = false;
    if (TrouverClientConnecte(aIdentConnexion)) {
      TypeClient& c = FClients->ArticleCourant();
      if (c.ModeExclusif != aValeur && !FModeExclusifVerrouille) {
        c.ModeExclusif = aValeur;
        FClients->ModifierArticleCourant();
        change = true;
      }
    }
    FClients->RestaurerCourant();
    if (!change) return false;
    destinataires = AuClient(aIdentConnexion);
  } else {
    return false;
  }
  if (FOnChangementModeExclusif)
    FOnChangementModeExclusif(this, aValeur, aGenre, aIdentConnexion, FChangementsModeExclusifValides,
                              FActionModeExclusif, FIdentDemandeurModeExclusif);
  if (aGenre == GP_Client) Recalculer(true, false, false);
  if (Actif()) EnvoyerSignalModeExclusif(destinataires, aGenre, aValeur);
  return true;
}

bool TCommunicationTcpServeur::SetVerrouModeExclusif(bool aValeur, TypeGenreProcess aGenre, int32_t aIdentConnexion) {
  TypeInfosEchange destinataires;
  bool change = false;
  if (aGenre == GP_Serveur) {
    if (aValeur == FModeExclusifVerrouille) return false;
    FModeExclusifVerrouille = aValeur;
    destinataires = ATousLesClientsLogues();
    change = true;
  } else if (aGenre == GP_Client) {
    bool unVerrouille = false;
    for (uint32_t n : FClients->Numeros(TXiClientConnecte::IndexIdent)) {
      TypeClient c = *FClients->Client(n);
      const bool genreConcerne =
          c.GenreClient == GP_Client || c.GenreClient == GP_ServeurHttp || c.GenreClient == GP_ServiceWeb;
      if ((aIdentConnexion == 0 || aIdentConnexion == c.IdentConnexion) && c.ModeExclusifVerrouille != aValeur &&
          c.EstLogue() && genreConcerne) {
        c.ModeExclusifVerrouille = aValeur;
        FClients->ModifierArticle(n, c);
        change = true;
      }
      if (c.ModeExclusifVerrouille) unVerrouille = true;
    }
    SetVerrouModeExclusif(unVerrouille, GP_Serveur, 0);
    destinataires = aIdentConnexion != 0 ? AuClient(aIdentConnexion) : ATousLesClientsConnectes();
  } else {
    return false;
  }
  if (!change) return false;
  if (FOnChangementVerrouModeExclusif) FOnChangementVerrouModeExclusif(this, aValeur, aGenre, aIdentConnexion);
  if (Actif()) {
    const TypeSignalVerrouModeExclusif s{static_cast<uint8_t>(aGenre), static_cast<uint8_t>(aValeur ? 1 : 0)};
    EnvoyerOrdre(destinataires, CM_SIGNALER_VERROU_MODE_EXCLUSIF, &s, sizeof s);
  }
  return true;
}

bool TCommunicationTcpServeur::SetTraitementLongEnCours(bool aValeur, TypeGenreProcess aGenre,
                                                        int32_t aIdentConnexion) {
  if (aGenre == GP_Serveur) {
    if (aValeur == FTraitementLongEnCours) return false;
    FTraitementLongEnCours = aValeur;
  } else if (aGenre == GP_Client) {
    FClients->SauverCourant();
    bool change = false;
    if (TrouverClientConnecte(aIdentConnexion) && FClients->ArticleCourant().TraitementLongEnCours != aValeur) {
      FClients->ArticleCourant().TraitementLongEnCours = aValeur;
      FClients->ModifierArticleCourant();
      change = true;
    }
    FClients->RestaurerCourant();
    if (!change) return false;
  } else {
    return false;
  }
  if (FOnChangementTraitementLongEnCours) FOnChangementTraitementLongEnCours(this, aValeur, aGenre, aIdentConnexion);
  if (aGenre == GP_Client) {
    Recalculer(false, false, true);
  } else if (Actif()) {
    TypeEtatTraitementLong e{};
    e.Active = aValeur ? 1 : 0;
    EnvoyerOrdre(ATousLesClientsLogues(), CM_SIGNALER_TRAITEMENT_LONG, &e, sizeof e);
  }
  return true;
}

bool TCommunicationTcpServeur::AccorderModeExclusif(int32_t aIdentConnexion, TypeActionExclusive aAction) {
  FChangementsModeExclusifValides = false;
  if (FModeExclusif || FModeExclusifVerrouille) return false;
  FActionModeExclusif = aAction;
  FIdentDemandeurModeExclusif = aIdentConnexion;
  return SetModeExclusif(true, GP_Client, aIdentConnexion);
}

void TCommunicationTcpServeur::QuitterModeExclusif(int32_t aIdentConnexion, bool aChangementsValides) {
  if (aChangementsValides) FChangementsModeExclusifValides = true;
  SetModeExclusif(false, GP_Client, aIdentConnexion);
  if (FChangementsModeExclusifValides) {
    SetVerrouModeExclusif(true, GP_Client, 0);
    SetVerrouModeExclusif(false, GP_Client, aIdentConnexion);
  } else {
    SetVerrouModeExclusif(true, GP_Client, aIdentConnexion);
  }
}

void TCommunicationTcpServeur::Recalculer(bool AModeExclusif, bool AVerrou, bool ATraitementLong) {
  bool exclusif = false, verrou = false, traitementLong = false;
  for (uint32_t n : FClients->Numeros(TXiClientConnecte::IndexIdent)) {
    const TypeClient& c = *FClients->Client(n);
    if (!c.EstLogue()) continue;
    exclusif = exclusif || c.ModeExclusif;
    verrou = verrou || c.ModeExclusifVerrouille;
    traitementLong = traitementLong || c.TraitementLongEnCours;
  }
  if (AModeExclusif) SetModeExclusif(exclusif, GP_Serveur, 0);
  if (AVerrou) SetVerrouModeExclusif(verrou, GP_Serveur, 0);
  if (ATraitementLong) SetTraitementLongEnCours(traitementLong, GP_Serveur, 0);
}

void TCommunicationTcpServeur::NotifierChangementClientsConnectes(uint32_t aIdentProfilServeur,
                                                                  TypeGenreChangementClientsConnectes aChangement,
                                                                  int32_t aIdentConnexion) {
  if (aChangement != GCCC_Initialisation && aChangement != GCCC_Finalisation) Recalculer(true, true, true);
  if (FSurChangementClientsConnectes) FSurChangementClientsConnectes(aIdentProfilServeur, aChangement, aIdentConnexion);
}

// ---------------------------------------------------------------------------------------------------
// Handlers

int32_t TCommunicationTcpServeur::Expediteur(const TypeAdresseSocket& AAdresse, const TypeInfosEchange& AInfos) {
  const int32_t direct = FIdentLecture;
  if (direct == 0) return 0;
  if (AInfos.IdentConnexion == 0 || AInfos.IdentConnexion == direct) return FClients->NumeroDe(direct) ? direct : 0;
  const uint32_t n = FClients->NumeroDe(AInfos.IdentConnexion);
  if (n != 0 && FClients->Client(n)->IdentConnexionParent == direct) return AInfos.IdentConnexion;
  SignalerInfraction(AAdresse);
  return 0;
}

bool TCommunicationTcpServeur::EntreesCryptees(const TypeClient& AClient) const {
  return AClient.Flux && AClient.Flux->Infos.Format[EntreeEmission].Mode == ModeTrameCryptee &&
         AClient.Flux->Infos.Format[EntreeReception].Mode == ModeTrameCryptee;
}

bool TCommunicationTcpServeur::AutoriseAgir(int32_t AIdent) {
  const uint32_t n = FClients->NumeroDe(AIdent);
  const uint32_t d = FClients->NumeroDe(FIdentLecture);
  if (n == 0 || d == 0) return false;
  return FClients->Client(n)->EstLogue() && EntreesCryptees(*FClients->Client(d));
}

bool TCommunicationTcpServeur::TraiterEnvoiHost(const TypeAdresseSocket& aAdresseDistant,
                                                const TypeInfosEchange& aInfosEchange, uint32_t, const void* aParametre,
                                                uint32_t aTaille) {
  if (aTaille != TailleHostClientAncien && aTaille != TailleHostClient) return true;
  const int32_t ident = Expediteur(aAdresseDistant, aInfosEchange);
  if (!TrouverClientConnecte(ident)) return true;
  TypeEnvoiHostClient hote;
  std::memset(static_cast<void*>(&hote), 0, sizeof hote);
  const auto* p = static_cast<const uint8_t*>(aParametre);
  if (aTaille == TailleHostClient) {
    std::memcpy(static_cast<void*>(&hote), p, sizeof hote);
  } else {
    hote.Genre = p[0];
    std::memcpy(static_cast<void*>(&hote.Host), p + 1, sizeof hote.Host);
    hote.Version.NoVersion = LirePetitBoutiste<uint32_t>(p + 37);
    hote.Version.NoSousVersion = LirePetitBoutiste<uint32_t>(p + 41);
    hote.Version.NoRelease = LirePetitBoutiste<uint32_t>(p + 45);
    hote.Version.NoSousRelease = LirePetitBoutiste<uint32_t>(p + 49);
  }
  NormaliserChaines(hote);
  TypeClient& c = FClients->ArticleCourant();
  if (c.EstDirect()) {
    const std::string ip = Adresse4(c.Adresse);
    bool autorise = false;
    if (TClassBlackListageClientServeur* b = BlackListage()) {
      switch (hote.Genre) {
        case GP_Serveur: autorise = b->EstUneIPServeurAutorise(ip); break;
        case GP_Client: autorise = b->EstUneIPClientAutorise(ip); break;
        case GP_ServeurHttp: autorise = b->EstUneIPServeurHttpAutorise(ip); break;
        case GP_Relais: autorise = b->EstUneIPRelaisAutorise(ip); break;
        case GP_ServiceWeb: autorise = b->EstUneIPServiceWebAutorise(ip); break;
        default: autorise = false;
      }
    } else {
      autorise = hote.Genre >= GP_Serveur && hote.Genre <= GP_ServiceWeb;
    }
    if (!autorise) {
      DeconnecterClientCourant(MDA_AdresseIpInterditeACeTypeDeClient, 0);
      return false;
    }
  }
  c.GenreClient = hote.Genre;
  c.Host = TChaineCourteAnsi<40>(hote.Host.AnsiVersChaine());
  if (aTaille == TailleHostClient) {
    c.Version = hote.Version;
  } else {
    c.Version = TypeVersion();
    c.Version.NoVersion = hote.Version.NoVersion;
    c.Version.NoSousVersion = hote.Version.NoSousVersion;
    c.Version.NoRelease = hote.Version.NoRelease;
    c.Version.NoSousRelease = hote.Version.NoSousRelease;
  }
  const bool direct = c.EstDirect();
  ModifierPointeurClientConnecte(false);
  if (FOnReceptionHostClient) FOnReceptionHostClient(this, ident, hote);
  if (!direct) return true;
  if (aTaille == TailleHostClient) {
    EnvoyerHostServeur(AuClient(ident));
  } else {
    TypeEnvoiHostServeur s;
    std::memset(static_cast<void*>(&s), 0, sizeof s);
    if (FOnRemplirInfosHostServeur) FOnRemplirInfosHostServeur(this, ident, s);
    try {
      s.Host = TypeChaineCourte31Ansi(NomHoteLocal());
    } catch (const ESocketError&) {
    }
    std::string ancien(TailleHostServeurOldTB, '\0');
    std::memcpy(ancien.data(), &s.NomFichier, 51);
    std::memcpy(ancien.data() + 51, &s.Host, 32);
    EcrirePetitBoutiste(ancien.data() + 83, s.PortTCP);
    EcrirePetitBoutiste(ancien.data() + 89, s.VersionBase.NoVersion);
    EcrirePetitBoutiste(ancien.data() + 93, s.VersionBase.NoSousVersion);
    EcrirePetitBoutiste(ancien.data() + 97, s.VersionBase.NoRelease);
    EcrirePetitBoutiste(ancien.data() + 101, s.VersionBase.NoSousRelease);
    EcrirePetitBoutiste(ancien.data() + 105, s.IdentProfilServeur);
    EnvoyerOrdre(AuClient(ident), CM_ENVOYER_HOST, ancien.data(), static_cast<uint32_t>(ancien.size()));
  }
  return true;
}

bool TCommunicationTcpServeur::TraiterDemandeHost(const TypeAdresseSocket& aAdresseDistant,
                                                  const TypeInfosEchange& aInfosEchange, uint32_t, const void*,
                                                  uint32_t) {
  const int32_t ident = Expediteur(aAdresseDistant, aInfosEchange);
  if (ident != 0) EnvoyerHostServeur(AuClient(ident));
  return true;
}

bool TCommunicationTcpServeur::TraiterDeconnexion(const TypeAdresseSocket& aAdresseDistant,
                                                  const TypeInfosEchange& aInfosEchange, uint32_t,
                                                  const void* aParametre, uint32_t aTaille) {
  const int32_t ident = Expediteur(aAdresseDistant, aInfosEchange);
  if (ident != 0 && aTaille == TailleDonneesDeconnexion && FOnDeconnexionApplicatif) {
    const auto* p = static_cast<const uint8_t*>(aParametre);
    TDateTime param;
    std::memcpy(&param, p + OffsetParametreDeconnexion, sizeof param);
    FOnDeconnexionApplicatif(this, ident, static_cast<TypeModeDeconnexionApplicatif>(p[OffsetModeDeconnexion]), param);
  }
  return false;
}

bool TCommunicationTcpServeur::TraiterDemandeIdentConnexion(const TypeAdresseSocket& aAdresseDistant,
                                                            const TypeInfosEchange& aInfosEchange, uint32_t,
                                                            const void* aParametre, uint32_t aTaille) {
  TTraceSimple::FormatterEtTracer(NomTraceReseau, "TCommunicationTcpServeur.TraiterDemandeIdentConnexion () --->", 2);
  const int32_t relais = Expediteur(aAdresseDistant, aInfosEchange);
  const uint32_t nr = relais != 0 ? FClients->NumeroDe(relais) : 0;
  const TypeClient* r = nr != 0 ? FClients->Client(nr) : nullptr;
  // Only an authenticated direct connection that announced itself as a relay from an address allowed
  // as relay may make relayed rows.
  const bool autorise = aTaille == 4 && r && r->EstDirect() && r->EstLogue() && EntreesCryptees(*r) &&
                        r->GenreClient == GP_Relais &&
                        (!BlackListage() || BlackListage()->EstUneIPRelaisAutorise(Adresse4(r->Adresse)));
  if (autorise) {
    const TypeClient relaisLu = *r;
    const int32_t identLocal = LirePetitBoutiste<int32_t>(aParametre);
    TypeClient c = NouveauClient(FIdentConnexion, relais);
    c.Affiche = relaisLu.Deploye;
    c.IdentProfilServeur = relaisLu.IdentProfilServeur;
    if (FClients->CreerArticle(c)) {
      TTraceSimple::FormatterEtTracer(NomTraceReseau, "Client #%d connecté à travers un intermédiaire (adresse:%s)", 2,
                                      c.IdentConnexion, Adresse4(relaisLu.Adresse));
      if (FSurCommunicationPrete) FSurCommunicationPrete(this, identLocal, c.IdentConnexion);
      ++FIdentConnexion;
      NotifierChangementClientsConnectes(relaisLu.IdentProfilServeur, GCCC_Creation, c.IdentConnexion);
    } else {
      LibererRessources(c);
    }
  }
  TTraceSimple::FormatterEtTracer(NomTraceReseau, "TCommunicationTcpServeur.TraiterDemandeIdentConnexion () <---", 2);
  return true;
}

bool TCommunicationTcpServeur::TraiterInfoClientConnecte(const TypeAdresseSocket& aAdresseDistant,
                                                         const TypeInfosEchange& aInfosEchange, uint32_t,
                                                         const void* aParametre, uint32_t aTaille) {
  const int32_t ident = Expediteur(aAdresseDistant, aInfosEchange);
  if (ident == 0 || aTaille != sizeof(TChaineCourteAnsi<100>)) return true;
  TChaineCourteAnsi<100> info;
  std::memcpy(static_cast<void*>(&info), aParametre, sizeof info);
  if (info.FLongueur > 100) info.FLongueur = 100;
  if (TrouverClientConnecte(ident)) {
    FClients->ArticleCourant().Information = info;
    ModifierPointeurClientConnecte(false);
  }
  if (FSurReceptionInfoClientConnecte) FSurReceptionInfoClientConnecte(ident, info.AnsiVersChaine());
  return true;
}

bool TCommunicationTcpServeur::TraiterDemandeInfosVersion(const TypeAdresseSocket& aAdresseDistant,
                                                          const TypeInfosEchange& aInfosEchange, uint32_t, const void*,
                                                          uint32_t) {
  const int32_t ident = Expediteur(aAdresseDistant, aInfosEchange);
  if (ident == 0) return true;
  const TypeVersion v = VersionApplicationCourante();
  EnvoyerOrdre(AuClient(ident), CM_ENVOYER_INFOS_VERSION, &v, sizeof v);
  return true;
}

bool TCommunicationTcpServeur::TraiterTraitementLong(const TypeAdresseSocket& aAdresseDistant,
                                                     const TypeInfosEchange& aInfosEchange, uint32_t,
                                                     const void* aParametre, uint32_t aTaille) {
  const int32_t ident = Expediteur(aAdresseDistant, aInfosEchange);
  if (ident == 0 || aTaille != sizeof(TypeEtatTraitementLong) || !TrouverClientConnecte(ident)) return true;
  const bool active = static_cast<const uint8_t*>(aParametre)[0] != 0;
  bool reponse = false;
  if (active != FTraitementLongEnCours) {
    SetTraitementLongEnCours(active, GP_Client, ident);
    reponse = active;
  }
  RepondreDemandeTraitementLong(AuClient(ident), reponse);
  return true;
}

bool TCommunicationTcpServeur::TraiterSauverStream(const TypeAdresseSocket& aAdresseDistant,
                                                   const TypeInfosEchange& aInfosEchange, uint32_t,
                                                   const void* aParametre, uint32_t) {
  const int32_t ident = Expediteur(aAdresseDistant, aInfosEchange);
  if (ident == 0 || !AutoriseAgir(ident)) return true;
  const uint8_t genre = static_cast<const uint8_t*>(aParametre)[0];
  if (genre > StreamInfosUtilisateur) {
    SignalerInfraction(aAdresseDistant);
    return true;
  }
  if (FSurSauverStream)
    FSurSauverStream(ident, static_cast<TypeGenreStream>(genre));
  else
    DemanderStream(AuClient(ident), static_cast<TypeGenreStream>(genre));
  return true;
}

bool TCommunicationTcpServeur::TraiterRequete(const TypeAdresseSocket& aAdresseDistant,
                                              const TypeInfosEchange& aInfosEchange, uint32_t, const void* aParametre,
                                              uint32_t aTaille) {
  const int32_t ident = Expediteur(aAdresseDistant, aInfosEchange);
  if (ident == 0) return true;
  TypeRequeteLue r;
  if (!LireRequete(aParametre, aTaille, r)) {
    SignalerInfraction(aAdresseDistant);
    return true;
  }
  const bool autorise =
      AutoriseAgir(ident) && (!FSurTraitementRequeteAutorise || FSurTraitementRequeteAutorise(ident, r.RequeteID));
  if (autorise) {
    if (FExecuterRequete)
      FExecuterRequete(this, ident, r.RequeteID, r.ParametreSimple, r.Buffer.data(),
                       static_cast<uint32_t>(r.Buffer.size()));
  } else {
    const char zero = 0;
    RepondreRequete(AuClient(ident), std::string_view(&zero, 1));
  }
  return true;
}

void TCommunicationTcpServeur::RefuserOrdreReseau(const TypeInfosEchange& AInfos, std::string_view ABuffer) {
  bool reponseAttendue = true;
  try {
    TStringStream flux(ABuffer);
    IPtr<IBinaryFormatter> f = Formatter(flux);
    UniqueObjet<TOrdreReseau> ordre = LireOrdreReseau(f.get(), TFSModeRequete::ClasseFormat());
    reponseAttendue = ordre->ReponseAttendue();
  } catch (const std::exception&) {
    reponseAttendue = true;
  }
  if (!reponseAttendue) return;
  const Exception e(MsgReponseForcee);
  UniqueObjet<TOrdreDeclencherException> refus(Creer<TOrdreDeclencherException>(e, nullptr));
  TMemoryStream sortie;
  Formatter(sortie)->SerialiserObjet(refus.get(), TFSModeReponse::ClasseFormat());
  RepondreOrdreReseau(AInfos, TOrdreDeclencherException::ClasseStatique().Nom, std::string(sortie.Contenu()));
}

bool TCommunicationTcpServeur::TraiterOrdreReseauTcp(const TypeAdresseSocket& aAdresseDistant,
                                                     const TypeInfosEchange& aInfosEchange, uint32_t,
                                                     const void* aParametre, uint32_t aTaille) {
  const int32_t ident = Expediteur(aAdresseDistant, aInfosEchange);
  if (ident == 0) return true;
  TypeOrdreReseauLu o;
  if (!LireOrdreReseauTcp(aParametre, aTaille, o)) {
    SignalerInfraction(aAdresseDistant);
    return true;
  }
  const bool autorise = AutoriseAgir(ident) && (!FSurTraitementOrdreReseauAutorise ||
                                                FSurTraitementOrdreReseauAutorise(ident, o.Nom, o.Autorisations));
  const TypeInfosEchange infos{ident, aInfosEchange.Genre};
  if (autorise) {
    if (FExecuterOrdreReseau)
      FExecuterOrdreReseau(this, aAdresseDistant, infos, o.Nom, o.Autorisations, o.Buffer.data(),
                           static_cast<uint32_t>(o.Buffer.size()));
  } else {
    RefuserOrdreReseau(AuClient(ident), o.Buffer);
  }
  return true;
}

bool TCommunicationTcpServeur::TraiterReponseRequete(const TypeAdresseSocket& aAdresseDistant,
                                                     const TypeInfosEchange& aInfosEchange, uint32_t,
                                                     const void* aParametre, uint32_t aTaille) {
  const int32_t ident = Expediteur(aAdresseDistant, aInfosEchange);
  if (ident != 0 && FOnReceptionReponseRequete) FOnReceptionReponseRequete(ident, aParametre, aTaille);
  return true;
}

bool TCommunicationTcpServeur::TraiterReponseOrdreReseau(const TypeAdresseSocket& aAdresseDistant,
                                                         const TypeInfosEchange& aInfosEchange, uint32_t,
                                                         const void* aParametre, uint32_t aTaille) {
  const int32_t ident = Expediteur(aAdresseDistant, aInfosEchange);
  if (ident == 0) return true;
  TypeOrdreReseauLu o;
  if (!LireReponseOrdreReseauTcp(aParametre, aTaille, o)) {
    SignalerInfraction(aAdresseDistant);
    return true;
  }
  if (FOnReceptionReponseOrdre)
    FOnReceptionReponseOrdre({ident, aInfosEchange.Genre}, o.Nom, o.Buffer.data(),
                             static_cast<uint32_t>(o.Buffer.size()));
  return true;
}

}  // namespace nv
