// The client's side of a TCP connection.
#include "net/transport/communication_tcp_client.h"

#include "net/transport/codes_ordres.h"

namespace nv {

namespace {

// The orders the server sends a client beside those it only sends: messages, streams (the server's
// own, and the asks of a stream the client sends up), requests and network orders pushed to the
// client, their answers.
constexpr uint32_t CodesRecusDuServeur[] = {CM_ENVOYER_MESSAGE,         CM_STREAM_PRET,         CM_STREAM_REFUSE,
                                            CM_ENVOYER_STREAM,          CM_SAUVER_STREAM,       CM_DEMANDER_STREAM,
                                            CM_DEMANDER_STREAM_SUIVANT, CM_STREAM_BIEN_RECU,    CM_REPONDRE_REQUETE,
                                            CM_ENVOYER_OrdreReseau,     CM_REPONDRE_OrdreReseau};

}  // namespace

TCommunicationTcpClient::TCommunicationTcpClient() : FFile(new TBufferDynamique()) {
  FGenreApplication = GP_Client;
  const auto garder = TypeTraitementOrdre::De(this, &TCommunicationTcpClient::Garder);
  // The codes the server only sends, with the bounds of their row (the fixed part, and the frame
  // limit where variable data follow).
  for (const TypeCodeOrdre& c : CodesOrdres())
    if (c.Composant == TypeComposantOrdre::CO_EnvoiSeul)
      DefinirOrdreReseau(c.Code, c.Nom, c.TailleMin, c.TailleMax, garder);
  for (uint32_t code : CodesRecusDuServeur) DefinirOrdreReseau(code, garder);
}

TCommunicationTcpClient::~TCommunicationTcpClient() {
  if (FSocket) {
    FSocket->Liberer();
    FSocket = nullptr;
  }
  FFile->ReleaseRef();
}

void TCommunicationTcpClient::ConnexionSocket(ISocketConnexion* ASocket) {
  if (FSocket && FSocket != ASocket) FSocket->Liberer();
  FSocket = ASocket;
  FFlux = TFluxDistant();
  FRecus.clear();
  // A new connection starts from an empty queue.
  FFile->ReleaseRef();
  FFile = new TBufferDynamique();
}

void TCommunicationTcpClient::LectureSocket() {
  if (!FSocket) return;
  TReferenceBuffer reference(*FFile);
  const size_t avant = FFile->GetSize();
  FFile->LireSocket(*FSocket);
  FOctetsRecus += FFile->GetSize() - avant;
  TraiterBufferReception(*FFile, FSocket->AdresseDistante(), FFlux);
}

void TCommunicationTcpClient::DeconnexionSocket() {
  if (!FSocket) return;
  FSocket->Liberer();
  FSocket = nullptr;
  if (FSurFinConnexion) FSurFinConnexion();
}

void TCommunicationTcpClient::Fermer() {
  if (FSocket) FSocket->Fermer();
}

void TCommunicationTcpClient::EnvoyerTrame(const TypeInfosEchange&, std::string_view ATrame) {
  if (!Connecte()) return;
  std::string trame;
  if (!CrypterTrame(ATrame, FFlux, trame)) return;
  size_t envoye = 0;
  while (envoye < trame.size()) {
    const size_t n = FSocket->Envoyer(trame.data() + envoye, trame.size() - envoye);
    if (n == 0) break;
    envoye += n;
  }
  FOctetsEmis += envoye;
}

void TCommunicationTcpClient::CrypterEntrees(const TypeCleSession& ACle) {
  for (TypeFormatFlux& f : FFlux.Infos.Format) {
    f.Mode = ModeTrameCryptee;
    f.Clef = ACle;
  }
}

bool TCommunicationTcpClient::EntreesCryptees() const {
  return FFlux.Infos.Format[EntreeEmission].Mode == ModeTrameCryptee &&
         FFlux.Infos.Format[EntreeReception].Mode == ModeTrameCryptee;
}

bool TCommunicationTcpClient::Prendre(uint32_t ACode, TypeOrdreServeur& AOrdre) {
  for (auto i = FRecus.begin(); i != FRecus.end(); ++i)
    if (i->Code == ACode) {
      AOrdre = std::move(*i);
      FRecus.erase(i);
      return true;
    }
  return false;
}

bool TCommunicationTcpClient::Garder(const TypeAdresseSocket&, const TypeInfosEchange& AInfos, uint32_t ACode,
                                     const void* ADonnees, uint32_t ATaille) {
  TypeOrdreServeur ordre{ACode, AInfos, std::string(static_cast<const char*>(ADonnees), ATaille)};
  if (FRecus.size() >= NombreMaxOrdresGardes) FRecus.pop_front();
  FRecus.push_back(ordre);
  if (FSurOrdreRecu) FSurOrdreRecu(ordre);
  return true;
}

bool TCommunicationTcpClient::TraiterEnvoiHost(const TypeAdresseSocket& aAdresseDistant,
                                               const TypeInfosEchange& aInfosEchange, uint32_t aOrdreId,
                                               const void* aParametre, uint32_t aTaille) {
  return Garder(aAdresseDistant, aInfosEchange, aOrdreId, aParametre, aTaille);
}

bool TCommunicationTcpClient::TraiterDeconnexion(const TypeAdresseSocket& aAdresseDistant,
                                                 const TypeInfosEchange& aInfosEchange, uint32_t aOrdreId,
                                                 const void* aParametre, uint32_t aTaille) {
  Garder(aAdresseDistant, aInfosEchange, aOrdreId, aParametre, aTaille);
  return true;
}

bool TCommunicationTcpClient::TraiterDemandeHost(const TypeAdresseSocket&, const TypeInfosEchange&, uint32_t,
                                                 const void*, uint32_t) {
  EnvoyerHostClient({0, GE_Unique});
  return true;
}

}  // namespace nv
