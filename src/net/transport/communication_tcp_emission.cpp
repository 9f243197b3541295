// Sending over TCP: the orders every TCP endpoint sends (requests, network orders, messages,
// streams, login and exclusive-mode answers), the server's frames to the connections a genre names,
// and its login answers.
#include "net/transport/communication_tcp.h"

#include <algorithm>

#include "net/transport/codes_ordres.h"
#include "net/transport/trace_simple.h"

namespace nv {

// ---------------------------------------------------------------------------------------------------
// TCommunicationTcp: sending

TCommunicationTcp::TCommunicationTcp() { FProtocole = TCP; }

// DonneesRequete packs the request id, the connection ident, the kind of application, the simple
// parameter and the buffer into one string. EnvoyerOrdre gets a pointer into that local string, so
// it must have finished with the bytes when it returns.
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

// The buffer goes out as it is, with no header in front, whereas RepondreOrdreReseau first joins
// the order's name to it.
void TCommunicationTcp::RepondreRequete(const TypeInfosEchange& aInfosEchange, std::string_view aBuffer) {
  EnvoyerOrdre(aInfosEchange, CM_REPONDRE_REQUETE, aBuffer.data(), static_cast<uint32_t>(aBuffer.size()));
}

void TCommunicationTcp::RepondreOrdreReseau(const TypeInfosEchange& aInfosEchange, const std::string& ANomOrdre,
                                            std::string_view aBuffer) {
  const std::string d = DonneesReponseOrdreReseau(ANomOrdre, aBuffer);
  EnvoyerOrdre(aInfosEchange, CM_REPONDRE_OrdreReseau, d.data(), static_cast<uint32_t>(d.size()));
}

// The structure's memory is the payload: changing a field, its order or its padding changes what
// the peer receives.
void TCommunicationTcp::EnvoyerMessage(const TypeInfosEchange& aInfosEchange, const TypeMessageStr& aMsg) {
  EnvoyerOrdre(aInfosEchange, CM_ENVOYER_MESSAGE, &aMsg, sizeof aMsg);
}

void TCommunicationTcp::DemanderStream(const TypeInfosEchange& aInfosEchange, TypeGenreStream aStream) {
  TTraceSimple::FormatterEtTracer(NomTraceTempsTransfertFlux, "TCommunicationTcp.DemanderStream ()", 1);
  // The genre is narrowed to one byte so that the payload stays one byte long whatever the size of
  // the enum.
  const uint8_t genre = aStream;
  EnvoyerOrdre(aInfosEchange, CM_DEMANDER_STREAM, &genre, 1);
}

void TCommunicationTcp::SignalerStreamPret(const TypeInfosEchange& aInfosEchange, TypeGenreStream aStream,
                                           int32_t aTaille) {
  // The braces zero the whole structure first, so a field left unset goes out as zero and not as
  // stack content.
  TypeInfosStream infos{};
  infos.StreamDemande = aStream;
  infos.TailleStream = aTaille;
  EnvoyerOrdre(aInfosEchange, CM_STREAM_PRET, &infos, sizeof infos);
}

void TCommunicationTcp::RefuserStream(const TypeInfosEchange& aInfosEchange, TypeGenreStream aStream) {
  // The size is left at 0: a refusal uses the same structure as a ready stream and differs by its
  // order code.
  TypeInfosStream infos{};
  infos.StreamDemande = aStream;
  EnvoyerOrdre(aInfosEchange, CM_STREAM_REFUSE, &infos, sizeof infos);
}

void TCommunicationTcp::DemanderStreamSuivant(const TypeInfosEchange& aInfosEchange, TypeGenreStream aStream,
                                              uint32_t aPosition) {
  TypeDemandeStreamSuivant d{};
  d.StreamDemande = aStream;
  d.PositionStream = aPosition;
  // The receiving side chooses the length of each piece, and states it with the position in every
  // request; the sender may return less near the end of the stream.
  d.Longueur = TaillePaquetsFlux();
  EnvoyerOrdre(aInfosEchange, CM_DEMANDER_STREAM_SUIVANT, &d, sizeof d);
}

void TCommunicationTcp::EnvoyerStreamSuivant(const TypeInfosEchange& aInfosEchange, TypeGenreStream aStream,
                                             TStream& aFlux, uint32_t aPosition, uint32_t aLongueur) {
  const int64_t taille = aFlux.Size();
  // The length asked for is cut to what is left of the stream. With 1000 bytes, position 900 and
  // length 400 give 100; position 1000 or beyond gives 0. The test comes first because the
  // difference would otherwise be negative and turn into a huge unsigned length.
  const uint32_t disponible =
      aPosition < taille ? static_cast<uint32_t>(std::min<int64_t>(aLongueur, taille - aPosition)) : 0;
  std::string piece(disponible, '\0');
  if (disponible > 0) {
    aFlux.Seek(aPosition, soBeginning);
    // Read may deliver fewer bytes than asked, and the piece is shortened to that count so that no
    // filler zeros are sent as data.
    piece.resize(static_cast<size_t>(aFlux.Read(piece.data(), disponible)));
  }
  // An order goes out even when the piece is empty, so a request past the end still gets an
  // answer.
  const std::string d = DonneesStreamSuivant(aStream, piece);
  EnvoyerOrdre(aInfosEchange, CM_ENVOYER_STREAM, d.data(), static_cast<uint32_t>(d.size()));
}

void TCommunicationTcp::SignalerStreamBienRecu(const TypeInfosEchange& aInfosEchange, TypeGenreStream aStream) {
  const uint8_t genre = aStream;
  EnvoyerOrdre(aInfosEchange, CM_STREAM_BIEN_RECU, &genre, 1);
}

void TCommunicationTcp::RepondreOrdreUtilisateur(int32_t aIdentConnexion, bool aResult, uint32_t aIdent) {
  // The result is written as an explicit 1 or 0 in a byte, followed by the ident of the user order
  // being answered.
  TypeReponseOrdreUtilisateur r{static_cast<uint8_t>(aResult ? 1 : 0), aIdent};
  EnvoyerOrdre(AuClient(aIdentConnexion), CM_REPONDRE_ORDRE_UTILISATEUR, &r, sizeof r);
}

// The start and end signals carry no data: the order code says everything, and it goes to the
// logged-in clients rather than to one connection.
void TCommunicationTcp::SignalerDebutRequete() { EnvoyerOrdre(ATousLesClientsLogues(), CM_SIGNALER_DEBUT_REQUETE); }
void TCommunicationTcp::SignalerFinRequete() { EnvoyerOrdre(ATousLesClientsLogues(), CM_SIGNALER_FIN_REQUETE); }

void TCommunicationTcp::RepondreLogin(int32_t aIdentConnexion, const TypeReponseLogin& aReponse) {
  EnvoyerOrdre(AuClient(aIdentConnexion), CM_REPONDRE_LOGIN, &aReponse, sizeof aReponse);
}

void TCommunicationTcp::RepondreDemandeModeExclusif(const TypeInfosEchange& aInfosEchange, bool aValeur) {
  // The answer travels as one byte of value 1 or 0, which does not depend on how the compiler
  // stores a bool. The two answers below do the same under their own order codes.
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

// At this level nothing is kept per connection: the getters report that nothing was found and
// leave their output untouched, and the setters drop what they are given. TCommunicationTcpServeur
// has its own versions, which work on the connection's row.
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
  // The inherited shutdown runs first, while the exclusive-mode fields still hold their values.
  // They are then reset whatever it returned, so a later activation does not start with an
  // exclusive mode or a long treatment left from the previous session.
  const bool ok = TCommunicationIp::DesactiverCommunication(aMode);
  FModeExclusif = false;
  FModeExclusifVerrouille = false;
  FTraitementLongEnCours = false;
  FChangementsModeExclusifValides = false;
  FIdentDemandeurModeExclusif = 0;
  FModeExclusifOperateur = false;
  return ok;
}

// ---------------------------------------------------------------------------------------------------
// Frames

void TCommunicationTcpServeur::EnvoyerTrame(const TypeInfosEchange& aInfosEchange, std::string_view ATrame) {
  // Row numbers are collected before anything is written, because a write may cut a connection and
  // change the rows under a loop that walks the index.
  std::vector<uint32_t> destinataires;
  switch (aInfosEchange.Genre) {
    case GE_TousConnectes:
    case GE_TousLogues:
    case GE_TousConnectesSauf:
    case GE_TousLoguesSauf: {
      const bool logues = aInfosEchange.Genre == GE_TousLogues || aInfosEchange.Genre == GE_TousLoguesSauf;
      // Relayed clients are passed over, as they have no direct connection. The ident given is
      // left out in all four genres, not just in the two "Sauf" ones, so a plain broadcast must
      // carry an ident that names no recipient.
      for (uint32_t n : FClients->Numeros(TXiClientConnecte::IndexIdent)) {
        const TypeClient& c = *FClients->Client(n);
        if (c.EstDirect() && c.IdentConnexion != aInfosEchange.IdentConnexion && (!logues || c.EstLogue()))
          destinataires.push_back(n);
      }
      break;
    }
    case GE_Unique:
      // The search moves the current row, which the caller may still be using, hence the save and
      // restore around it. When nothing is found the list stays empty and the frame goes nowhere.
      FClients->SauverCourant();
      if (TrouverParentClientConnecte(aInfosEchange.IdentConnexion))
        destinataires.push_back(FClients->NumArticleCourant());
      FClients->RestaurerCourant();
      break;
    default: break;
  }
  // A frame to one connection goes at once (whoever waits for its answer turns the loop meanwhile),
  // behind what was put aside for it; one for several, given outside a read, behind all the reads put
  // aside.
  const bool diffusion = aInfosEchange.Genre != GE_Unique;
  if (diffusion && FProfondeurLecture == 0) EmettreTramesDifferees(SIZE_MAX);
  std::string trame;
  bool gardee = false;
  for (uint32_t n : destinataires) {
    // The row is looked up again at each turn, since writing to an earlier recipient may have
    // changed the table.
    TypeClient* c = FClients->Client(n);
    if (!c || !c->SocketClient || !c->Flux) break;
    if (!diffusion || !Differer(c->IdentConnexion)) {
      // Frames already put aside for this connection must leave before this one, otherwise the
      // peer would receive them out of order.
      if (!FChainesDifferees.empty()) EmettreTramesDiffereesDe(c->IdentConnexion);
      EmettreTrame(n, c->IdentConnexion, ATrame, trame);
      continue;
    }
    // The text is stored once per broadcast, and each entry refers to it by index: a frame put
    // aside for three connections makes one text and three entries.
    if (!gardee) FTramesDifferees.emplace_back(ATrame);
    gardee = true;
    // Entries of one connection form a chain through Suivant, where 0 means the end. Rank 0 can
    // serve as that mark because a successor is appended after its predecessor and so has rank 1
    // or more. With idents 7, 9, 7 at ranks 0, 1, 2, the chain of 7 runs from 0 to 2 and entry 0
    // gets Suivant = 2.
    const auto rang = static_cast<uint32_t>(FEnvoisDifferes.size());
    FEnvoisDifferes.push_back({n, c->IdentConnexion, static_cast<uint32_t>(FTramesDifferees.size() - 1), 0});
    const auto [chaine, nouvelle] = FChainesDifferees.try_emplace(c->IdentConnexion, TypeChaineDifferee{rang, rang});
    if (!nouvelle) {
      FEnvoisDifferes[chaine->second.Dernier].Suivant = rang;
      chaine->second.Dernier = rang;
    }
  }
}

void TCommunicationTcpServeur::EmettreTrame(uint32_t ANumero, int32_t AIdent, std::string_view ATrame,
                                            std::string& ATravail) {
  TypeClient* c = FClients->Client(ANumero);
  // A frame put aside may be written much later. The row number alone is not enough, as the row
  // may be gone or belong to another connection by then, so the ident must still match.
  if (!c || c->IdentConnexion != AIdent || !c->SocketClient || !c->Flux) return;
  TBufferDynamique* file = c->BuffersCommunication[0];
  TReferenceBuffer reference(*file);
  // Encryption happens here, per recipient and at the moment of writing, with the entries the
  // connection has now; ATravail is a work buffer the caller reuses from one recipient to the
  // next. If encryption fails, nothing is written.
  if (CrypterTrame(ATrame, *c->Flux, ATravail)) EcrireSurSocket(ANumero, ATravail);
}

// A frame written may cut its connection (its queue too long), which writes what that connection has
// aside first and finds it as the current row: a connection's entries are taken off before its frames
// go, the lists are emptied only once every entry is written, and the caller's current row stays.
bool TCommunicationTcpServeur::EmettreTramesDifferees(size_t AConnexions) {
  // The limit counts connections, not entries, and FPremierEnvoi keeps the place between calls.
  // With idents 7, 9, 7 and a limit of 1, the first call writes ranks 0 and 2, the second writes
  // rank 1, and the third passes over rank 2, already marked 0, then empties the lists and returns
  // false.
  for (size_t faites = 0; faites < AConnexions && FPremierEnvoi < FEnvoisDifferes.size(); ++FPremierEnvoi) {
    const int32_t ident = FEnvoisDifferes[FPremierEnvoi].IdentConnexion;
    if (ident == 0) continue;
    EmettreTramesDiffereesDe(ident);
    ++faites;
  }
  if (FPremierEnvoi < FEnvoisDifferes.size()) return true;
  FEnvoisDifferes.clear();
  FTramesDifferees.clear();
  FChainesDifferees.clear();
  FPremierEnvoi = 0;
  return false;
}

void TCommunicationTcpServeur::RetenirTramesDifferees(bool ARetenir) {
  if (FTramesDiffereesRetenues == ARetenir) return;
  FTramesDiffereesRetenues = ARetenir;
  // Releasing the frames during a read writes nothing yet: the flush needs a read depth of zero.
  if (!ARetenir && FProfondeurLecture == 0 && FPremierEnvoi < FEnvoisDifferes.size())
    EmettreTramesDiffereesOuLesConfier();
}

void TCommunicationTcpServeur::EmettreTramesDiffereesOuLesConfier() {
  // When a handler is set it takes charge of the flush, for instance in portions through
  // EmettreTramesDifferees; without one everything goes out now.
  if (FSurTramesDifferees)
    FSurTramesDifferees();
  else
    EmettreTramesDifferees(SIZE_MAX);
}

void TCommunicationTcpServeur::EmettreTramesDiffereesDe(int32_t AIdent) {
  const auto chaine = FChainesDifferees.find(AIdent);
  if (chaine == FChainesDifferees.end()) return;
  uint32_t rang = chaine->second.Premier;
  // The chain is removed and its entries set to ident 0 before any write. A nested call for the
  // same connection then finds nothing, and no frame goes out twice.
  FChainesDifferees.erase(chaine);
  std::vector<uint32_t> rangs;
  for (;;) {
    rangs.push_back(rang);
    FEnvoisDifferes[rang].IdentConnexion = 0;
    if (FEnvoisDifferes[rang].Suivant == 0) break;
    rang = FEnvoisDifferes[rang].Suivant;
  }
  FClients->SauverCourant();
  std::string trame;
  for (uint32_t r : rangs) {
    // A write can lead to a nested flush that empties the lists, so each rank is checked again
    // before use. The entry is copied for the same reason: the vector may change during the write.
    if (r >= FEnvoisDifferes.size()) break;
    const TypeEnvoiDiffere e = FEnvoisDifferes[r];
    EmettreTrame(e.Numero, AIdent, FTramesDifferees[e.Trame], trame);
  }
  FClients->RestaurerCourant();
}

void TCommunicationTcpServeur::SignalerStreamPret(const TypeInfosEchange& aInfosEchange, TypeGenreStream aStream,
                                                  int32_t aTaille) {
  TCommunicationTcp::SignalerStreamPret(aInfosEchange, aStream, aTaille);
  // For StreamBase the server also records in the row that the base has been asked for, if the
  // client is directly connected; the current row is put back afterwards.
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
  // The fresh challenge is stored in the row and the same value goes into the answer. Both it and
  // the login are copied out before ModifierArticleCourant, so the answer does not depend on the
  // reference staying valid. If building fails, nothing is sent but the row keeps the new
  // challenge.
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
  // The preparation is not given the ident, so the lookup must come first to make the right row
  // current.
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
  // The session key goes back to the caller through the reference and is not stored in the row
  // here. It is drawn once the row is found, so it stays unchanged for an unknown ident but is
  // already replaced if building the answer then fails.
  aCleSession = TirerCleSession();
  const TypeClient& c = FClients->ArticleCourant();
  const std::string cle = CleCryptageIdentifiants(c.Login, c.MotDePasse, c.LoginEtendu, c.MotDePasseEtendu);
  std::string d;
  if (!ConstruireReponseAuthentification(aResultat, aReponseChallenge, aCleSession, aCleEnClair, cle, d)) return;
  EnvoyerOrdre(AuClient(aIdentConnexion), CM_REPONDRE_AUTHENTIFICATION, d.data(), static_cast<uint32_t>(d.size()));
}

}  // namespace nv
