// What the TCP server keeps per connection besides its row's identity: the inactivity timers, the
// frame entries by socket, the streams being sent and received, the connection idents told to peers.
#include "net/transport/communication_tcp.h"

#include "core/octets.h"
#include "net/transport/codes_ordres.h"

namespace nv {

namespace {

// Dates are counted in days, so a delay in milliseconds is divided by this: 30000 ms is about
// 0.000347 of a day.
constexpr double MsParJour = 86400000.0;

}  // namespace

// --- Inactivity timers ---

void TCommunicationTcpServeur::ArmerTimerInactivite(int32_t aIdentConnexion, uint32_t AIntervalleMs) {
  const uint32_t n = FClients->NumeroDe(aIdentConnexion);
  // NumeroDe returns 0 for an unknown ident, so 0 cannot be a row; the methods below rely on the
  // same test.
  if (n == 0) return;
  TypeClient c = *FClients->Client(n);
  c.TimerInactivite.IntervalleMs = AIntervalleMs;
  // An interval of 0 clears the deadline as well, which is how a timer is disarmed. Otherwise the
  // deadline counts from now, so calling again pushes it back.
  c.TimerInactivite.Echeance = AIntervalleMs != 0 ? FHorloge() + AIntervalleMs / MsParJour : 0;
  FClients->ModifierArticle(n, c);
}

void TCommunicationTcpServeur::RelancerTimerInactivite(int32_t aIdentConnexion) {
  const uint32_t n = FClients->NumeroDe(aIdentConnexion);
  // The interval stored in the row is used again, and a timer that is not active stays so.
  if (n != 0 && FClients->Client(n)->TimerInactivite.Actif())
    ArmerTimerInactivite(aIdentConnexion, FClients->Client(n)->TimerInactivite.IntervalleMs);
}

void TCommunicationTcpServeur::VerifierTimersInactivite() {
  const TDateTime maintenant = FHorloge();
  // Due idents are gathered first and handled in a second pass, because the handler may change the
  // table that the first loop walks.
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
    // An earlier handler in this same pass may have removed this row or disarmed its timer; the
    // connection is then left alone.
    if (n == 0 || !FClients->Client(n)->TimerInactivite.Actif()) continue;
    // The timer is rearmed before the handler runs, so that a handler which disarms it or sets
    // another interval has the last word. If the connection stays, the handler is called again
    // after each further interval of silence.
    RelancerTimerInactivite(ident);
    if (FSurInactivite) FSurInactivite(ident);
  }
  // The connection delays are checked on each call, even when no inactivity timer was due.
  VerifierDelaisConnexions();
}

int32_t TCommunicationTcpServeur::NombreConnexionsEnAttente() const {
  int32_t n = 0;
  for (uint32_t numero : FClients->Numeros(TXiClientConnecte::IndexIdent)) {
    const TypeClient& c = *FClients->Client(numero);
    // Rows without a socket of their own are not counted.
    if (c.SocketClient && c.SocketClient->OctetsRecusEnAttente()) ++n;
  }
  return n;
}

// --- Per-connection state ---

bool TCommunicationTcpServeur::GetInfosFlux(ISocketConnexion* ASocket, TypeInfosFluxDonnees& AInfosFlux) {
  FClients->SauverCourant();
  // A row without a Flux counts as not found, and the output is then left as it was.
  const bool trouve = TrouverClientConnecte(ASocket) && FClients->ArticleCourant().Flux;
  if (trouve) AInfosFlux = FClients->ArticleCourant().Flux->Infos;
  FClients->RestaurerCourant();
  return trouve;
}

bool TCommunicationTcpServeur::SetInfosFlux(ISocketConnexion* ASocket, const TypeInfosFluxDonnees& AInfosFlux) {
  FClients->SauverCourant();
  // What was put aside for the connection goes under the entries it was given under.
  if (TrouverClientConnecte(ASocket)) EmettreTramesDiffereesDe(FClients->ArticleCourant().IdentConnexion);
  // The row is searched again because writing the frames put aside may have cut the connection or
  // moved the current row.
  const bool trouve = TrouverClientConnecte(ASocket) && FClients->ArticleCourant().Flux;
  // The counter ranges stay: they are kept per key, and a key seen again must not reuse them.
  if (trouve) FClients->ArticleCourant().Flux->Infos = AInfosFlux;
  FClients->RestaurerCourant();
  return trouve;
}

namespace {

// Replaces an owned stream (nil frees it).
void RemplacerStream(TMemoryStream*& AStream, TMemoryStream* ANouveau) {
  // Giving back the same pointer must not free it: a caller that reads the infos, changes a
  // counter and sets them again passes the stream the row already owns.
  if (AStream == ANouveau) return;
  if (AStream) AStream->Free();
  AStream = ANouveau;
}

uint32_t IdentUtilisateurStream(const TypeClient& AClient) {
  // The extended ident applies as soon as the user genre is not 0.
  return AClient.GenreUtilisateur != 0 ? AClient.IdentEtendu : AClient.IdentUtilisateur;
}

}  // namespace

void TCommunicationTcpServeur::RemplacerStreamClient(int32_t aIdentConnexion, bool AEmission, TMemoryStream* AStream) {
  const uint32_t n = FClients->NumeroDe(aIdentConnexion);
  // With no row the stream is neither kept nor freed, so it remains the caller's to release.
  if (n == 0) return;
  TypeClient c = *FClients->Client(n);
  RemplacerStream(AEmission ? c.StreamEmission : c.StreamReception, AStream);
  FClients->ModifierArticle(n, c);
}

void TCommunicationTcpServeur::OuvrirInfosStreamEmission(int32_t aIdentConnexion) {
  // The row is checked before the stream is created, since RemplacerStreamClient would not take it
  // for an unknown ident and it would leak. A stream already open is freed and replaced by an
  // empty one.
  if (FClients->NumeroDe(aIdentConnexion)) RemplacerStreamClient(aIdentConnexion, true, Creer<TMemoryStream>());
}

bool TCommunicationTcpServeur::GetInfosStreamEmission(int32_t aIdentConnexion, TypeInfosStreamEmission& AInfos) {
  const uint32_t n = FClients->NumeroDe(aIdentConnexion);
  if (n == 0) return false;
  const TypeClient& c = *FClients->Client(n);
  // The pointer is lent: the row still owns the stream, which may be null, and the caller must not
  // free it.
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
  // The row takes ownership of the stream given, and null frees the current one. The user genre
  // and ident in AInfos are ignored, as they come from the row itself.
  RemplacerStream(c.StreamEmission, AInfos.Stream);
  c.InfosEmissionFichier = {AInfos.Taille, AInfos.NbRecu};
  FClients->ModifierArticle(n, c);
}

void TCommunicationTcpServeur::FermerInfosStreamEmission(int32_t aIdentConnexion) {
  // Closing frees the stream but leaves the size and the received count in the row until they are
  // next set.
  RemplacerStreamClient(aIdentConnexion, true, nullptr);
}

void TCommunicationTcpServeur::OuvrirInfosStreamReception(int32_t aIdentConnexion) {
  if (FClients->NumeroDe(aIdentConnexion)) RemplacerStreamClient(aIdentConnexion, false, Creer<TMemoryStream>());
}

bool TCommunicationTcpServeur::GetInfosStreamReception(int32_t aIdentConnexion, TypeInfosStreamReception& AInfos) {
  const uint32_t n = FClients->NumeroDe(aIdentConnexion);
  if (n == 0) return false;
  const TypeClient& c = *FClients->Client(n);
  // The stream is lent here too, on the same terms as for emission.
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
  // Ownership passes to the row as in SetInfosStreamEmission, with separate counters, so a
  // connection can send and receive at once.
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

// Order code 0 with no data.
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
  // Two four-byte values side by side, the server profile at offset 0 and AValeur at offset 4;
  // writing them by hand keeps the layout free of any structure padding.
  char d[8];
  EcrirePetitBoutiste(d, aIdentProfilServeur);
  EcrirePetitBoutiste(d + 4, AValeur);
  EnvoyerOrdre(AuClient(aIdentConnexion), CM_DEMANDER_LOGIN, d, sizeof d);
}

}  // namespace nv
