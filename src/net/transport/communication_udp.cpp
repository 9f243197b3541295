// The UDP transport of the server: present peers, presence answers, host records.
#include "net/transport/communication_udp.h"

#include <algorithm>
#include <cstring>

#include "core/adresses.h"
#include "core/horloge.h"
#include "core/octets.h"
#include "kernel/identifiants_cryptes.h"
#include "net/transport/codes_ordres.h"
#include "net/transport/exceptions_reseau.h"
#include "net/transport/internal/index_fonction.h"
#include "net/transport/trace_simple.h"

namespace nv {

namespace {

using internal::Comparer;
using internal::TIndexParFonction;

constexpr double SecondesParJour = 86400.0;

// The presence timer of a peer heard from at AMaintenant.
TypeTimerInactivite TimerPresence(TDateTime AMaintenant) {
  TypeTimerInactivite t;
  t.IntervalleMs = static_cast<uint32_t>(DelaiPresenceSecondes * 1000);
  t.Echeance = AMaintenant + DelaiPresenceSecondes / SecondesParJour;
  return t;
}
constexpr uint32_t TailleHostClientAncienUdp = 53;
constexpr uint32_t TailleDemandePresence = 12;

int ParAdresse(const TypeClient& A, const TypeClient& B, int32_t) {
  const int c = std::memcmp(&A.Adresse, &B.Adresse, sizeof A.Adresse);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}
int ParIdent(const TypeClient& A, const TypeClient& B, int32_t) { return Comparer(A.IdentConnexion, B.IdentConnexion); }
int ParAffichage(const TypeClient& A, const TypeClient& B, int32_t) {
  if (int c = Comparer(B.Affiche, A.Affiche)) return c;
  if (int c = Comparer(A.IdentConnexionParent, B.IdentConnexionParent)) return c;
  return Comparer(A.IdentConnexion, B.IdentConnexion);
}

uint64_t Id(const void* A) { return reinterpret_cast<uintptr_t>(A); }

}  // namespace

TXiClientPresent::TXiClientPresent() {
  new TIndexParFonction<TypeClient>(*this, IndexAdresse, true, &ParAdresse);
  new TIndexParFonction<TypeClient>(*this, IndexIdent, true, &ParIdent);
  new TIndexParFonction<TypeClient>(*this, IndexAffichage, false, &ParAffichage);
}

std::vector<uint32_t> TXiClientPresent::Numeros(int32_t AIndex) { return NumerosSelonIndex(*this, AIndex); }

TypeClient* TXiClientPresent::Client(uint32_t ANumero) const { return Contenu(ANumero); }

TCommunicationUdpServeur::TCommunicationUdpServeur()
    : FClients(Creer<TXiClientPresent>()), FLimitation(Creer<TClassLimitationDemandeDePresence>()) {
  FProtocole = UDP;
  FGenreApplication = GP_Serveur;
  using T = TCommunicationUdpServeur;
  DefinirOrdreReseau(CM_DEMANDER_PRESENCE, TypeTraitementOrdre::De(this, &T::TraiterDemandePresence));
  DefinirOrdreReseau(CM_SIGNALER_PRESENCE, TypeTraitementOrdre::De(this, &T::TraiterSignalPresence));
}

TCommunicationUdpServeur::~TCommunicationUdpServeur() {
  if (Actif()) Desactiver(MDA_Aucun, true);
  FDesactivation = true;
  for (uint32_t n : FClients->Numeros(TXiClientPresent::IndexIdent)) Supprimer(n, false);
  for (TFluxDistant* f : FFluxALiberer) delete f;
}

TDateTime TCommunicationUdpServeur::Maintenant() const { return FHorloge(); }

bool TCommunicationUdpServeur::ActiverCommunication() {
  TTraceSimple::FormatterEtTracer(
      NomTraceReseau,
      "TCommunicationUdpServeur(%x).ActiverCommunication (port serveur = \"%s\", adresse serveur = \"%s\") --->", 1,
      Id(this), FPortLocal, FAdresseLocal);
  FDesactivation = true;
  for (uint32_t n : FClients->Numeros(TXiClientPresent::IndexIdent)) Supprimer(n, false);
  FDesactivation = false;
  if (FSurChangementClientsPresents) FSurChangementClientsPresents();
  uint16_t port = 0;
  if (!ChaineEnPort(FPortLocal, "udp", port)) throw EConversionPortImpossible(FPortLocal);
  int32_t erreur = 0;
  if (FOuvrirSocket && !FOuvrirSocket(port, FAdresseLocal, erreur)) {
    if (erreur == ErreurSocketAdresseUtilisee) throw EActivationImpossible(FPortLocal);
    throw EErreurReseau(erreur, FAdresseLocal);
  }
  const bool ok = TCommunicationIp::ActiverCommunication();
  if (ok && FSurDetectionServeurPresent) {
    FPortDistant = FPortLocal;
    DemanderServeursPresents();
  }
  TTraceSimple::FormatterEtTracer(NomTraceReseau, "TCommunicationUdpServeur(%x).ActiverCommunication () <---", 1,
                                  Id(this));
  return ok;
}

bool TCommunicationUdpServeur::DesactiverCommunication(TypeModeDeconnexionApplicatif aMode) {
  const bool ok = TCommunicationIp::DesactiverCommunication(aMode);
  if (FFermerSocket) FFermerSocket();
  FDesactivation = true;
  for (uint32_t n : FClients->Numeros(TXiClientPresent::IndexIdent)) Supprimer(n, false);
  FDesactivation = false;
  if (FSurChangementClientsPresents) FSurChangementClientsPresents();
  return ok;
}

uint32_t TCommunicationUdpServeur::NumeroDe(const TypeAdresseSocket& AAdresse) {
  for (uint32_t n : FClients->Numeros(TXiClientPresent::IndexAdresse))
    if (std::memcmp(&FClients->Client(n)->Adresse, &AAdresse, sizeof AAdresse) == 0) return n;
  return 0;
}

bool TCommunicationUdpServeur::TrouverClientPresent(const TypeAdresseSocket& AAdresse) {
  const uint32_t n = NumeroDe(AAdresse);
  return n != 0 && FClients->AccederParNumero(n);
}

bool TCommunicationUdpServeur::TrouverClientPresent(int32_t AIdent) {
  for (uint32_t n : FClients->Numeros(TXiClientPresent::IndexIdent))
    if (FClients->Client(n)->IdentConnexion == AIdent) return FClients->AccederParNumero(n);
  return false;
}

void TCommunicationUdpServeur::DemanderServeursPresents() {
  uint8_t d[TailleDemandePresence] = {};
  d[0] = FGenreApplication;
  std::memcpy(d + 1, &FNomApplication, sizeof FNomApplication);
  EnvoyerOrdre({0, GE_Diffusion}, CM_DEMANDER_PRESENCE, d, sizeof d);
}

void TCommunicationUdpServeur::SignalerPresence(const TypeInfosEchange& aInfosEchange) {
  EnvoyerOrdre(aInfosEchange, CM_SIGNALER_PRESENCE);
}

uint32_t TCommunicationUdpServeur::TrouverOuCreer(const TypeAdresseSocket& AAdresse) {
  if (const uint32_t n = NumeroDe(AAdresse)) {
    TypeClient c = *FClients->Client(n);
    c.TimerInactivite = TimerPresence(Maintenant());
    FClients->ModifierArticle(n, c);
    return n;
  }
  if (FSurDemandeCreationInfosDistant && !FSurDemandeCreationInfosDistant(AAdresse)) return 0;
  TypeClient c;
  c.Adresse = AAdresse;
  c.BuffersCommunication[0] = new TBufferDynamique();
  c.BuffersCommunication[1] = new TBufferDynamique();
  c.Flux = new TFluxDistant();
  c.Proto = UDP;
  c.Statut = NonAutorise;
  c.HeureConnexion = Maintenant();
  c.TimerInactivite = TimerPresence(c.HeureConnexion);
  c.IdentConnexion = c.IdentConnexionParent = FIdentConnexion;
  c.Affiche = true;
  ChaineVersLoginCrypte(c.Login, "");
  c.LoginEtendu = c.Login;
  ChaineVersMotDePasseCrypte(c.MotDePasse, "");
  c.MotDePasseEtendu = c.MotDePasse;
  TArticleXi<TypeClient>* a = FClients->CreerArticle(c);
  if (!a) {
    c.BuffersCommunication[0]->ReleaseRef();
    c.BuffersCommunication[1]->ReleaseRef();
    delete c.Flux;
    return 0;
  }
  ++FIdentConnexion;
  if (FSurChangementClientsPresents) FSurChangementClientsPresents();
  DemanderHost({c.IdentConnexion, GE_Unique});
  return NumeroDe(AAdresse);
}

void TCommunicationUdpServeur::Supprimer(uint32_t ANumero, bool ANotifier) {
  TypeClient* p = FClients->Client(ANumero);
  if (!p) return;
  TypeClient c = *p;
  if (FSurSuppressionInfosDistant) FSurSuppressionInfosDistant(c.IdentConnexion, 0);
  for (TBufferDynamique* b : c.BuffersCommunication)
    if (b) b->ReleaseRef();
  if (c.Flux) {
    if (FProfondeurLecture > 0)
      FFluxALiberer.push_back(c.Flux);
    else
      delete c.Flux;
  }
  FClients->DetruireArticle(ANumero);
  if (ANotifier && !FDesactivation && FSurChangementClientsPresents) FSurChangementClientsPresents();
}

void TCommunicationUdpServeur::ExpirerClientsPresents() {
  const TDateTime maintenant = Maintenant();
  for (uint32_t n : FClients->Numeros(TXiClientPresent::IndexIdent)) {
    const TypeClient* c = FClients->Client(n);
    // A millisecond of tolerance: the clock's days do not hold every millisecond exactly.
    if (c && (maintenant - c->TimerInactivite.Echeance) * SecondesParJour >= -1e-3) Supprimer(n, true);
  }
}

void TCommunicationUdpServeur::RecevoirDatagramme(const TypeAdresseSocket& AAdresse, std::string_view ADatagramme) {
  if (!Actif() || ADatagramme.size() > TailleMaxDatagramme) return;
  // The server's own broadcast coming back.
  if (FPortSocket && AAdresse.Port == TIPAddress::HostToNetworkOrder(FPortSocket()) && FAdressesLocales) {
    const std::vector<uint32_t> locales = FAdressesLocales();
    if (std::find(locales.begin(), locales.end(), AAdresse.Adresse) != locales.end()) return;
  }
  if (!FLimitation->AutoriserSignalerPresence(AAdresse.Adresse) || ADatagramme.empty()) return;
  const uint32_t n = TrouverOuCreer(AAdresse);
  if (n == 0) return;
  const TypeClient c = *FClients->Client(n);
  TBufferDynamique* file = c.BuffersCommunication[0];
  TReferenceBuffer reference(*file);
  ++FProfondeurLecture;
  try {
    file->Put(ADatagramme.data(), ADatagramme.size());
    TraiterBufferReception(*file, AAdresse, *c.Flux);
  } catch (const std::bad_alloc&) {
  }
  // What a datagram leaves unread (the start of a frame) stays in the peer's queue for its next
  // datagram, up to TailleMaxFileUdp: beyond, the queue is emptied and the offence reported.
  if (NumeroDe(AAdresse) != 0 && file->GetSize() > TailleMaxFileUdp) {
    file->Clear();
    SignalerInfraction(AAdresse);
  }
  if (--FProfondeurLecture == 0) {
    for (TFluxDistant* f : FFluxALiberer) delete f;
    FFluxALiberer.clear();
  }
}

void TCommunicationUdpServeur::EnvoyerTrame(const TypeInfosEchange& aInfosEchange, std::string_view ATrame) {
  if (!FEnvoyerDatagramme) return;
  std::string trame;
  if (!CrypterTrame(ATrame, FFlux, trame)) return;
  switch (aInfosEchange.Genre) {
    case GE_TousConnectes:
      for (uint32_t n : FClients->Numeros(TXiClientPresent::IndexAdresse))
        FEnvoyerDatagramme(FClients->Client(n)->Adresse, trame);
      break;
    case GE_Unique:
      for (uint32_t n : FClients->Numeros(TXiClientPresent::IndexIdent))
        if (FClients->Client(n)->IdentConnexion == aInfosEchange.IdentConnexion) {
          FEnvoyerDatagramme(FClients->Client(n)->Adresse, trame);
          break;
        }
      break;
    case GE_Diffusion: {
      uint16_t port = 0;
      if (!ChaineEnPort(FPortDistant, "udp", port)) return;
      FEnvoyerDatagramme(AdresseSocket("255.255.255.255", port), trame);
      break;
    }
    default: break;
  }
}

bool TCommunicationUdpServeur::TraiterDemandePresence(const TypeAdresseSocket& aAdresseDistant, const TypeInfosEchange&,
                                                      uint32_t, const void* aParametre, uint32_t aTaille) {
  if (aTaille != TailleDemandePresence) return true;
  const auto* p = static_cast<const uint8_t*>(aParametre);
  const uint8_t longueur = p[1];
  const bool memeNom = longueur == FNomApplication.FLongueur && longueur <= TypeNomApplication::Capacite &&
                       std::memcmp(p + 2, FNomApplication.FCaracteres, longueur) == 0;
  if (memeNom && TrouverClientPresent(aAdresseDistant))
    SignalerPresence({GetPointeurClientPresent().IdentConnexion, GE_Unique});
  return true;
}

bool TCommunicationUdpServeur::TraiterSignalPresence(const TypeAdresseSocket& aAdresseDistant, const TypeInfosEchange&,
                                                     uint32_t, const void*, uint32_t) {
  if (TrouverClientPresent(aAdresseDistant) && FSurDetectionServeurPresent)
    FSurDetectionServeurPresent(aAdresseDistant, GetPointeurClientPresent());
  return false;
}

bool TCommunicationUdpServeur::TraiterDemandeHost(const TypeAdresseSocket& aAdresseDistant, const TypeInfosEchange&,
                                                  uint32_t, const void*, uint32_t) {
  if (TrouverClientPresent(aAdresseDistant)) EnvoyerHostServeur({GetPointeurClientPresent().IdentConnexion, GE_Unique});
  return true;
}

bool TCommunicationUdpServeur::TraiterEnvoiHost(const TypeAdresseSocket& aAdresseDistant,
                                                const TypeInfosEchange& aInfosEchange, uint32_t, const void* aParametre,
                                                uint32_t aTaille) {
  if (aTaille != TailleHostClient && aTaille != TailleHostClientAncienUdp) return true;
  if (!TrouverClientPresent(aAdresseDistant)) return true;
  TypeEnvoiHostClient hote;
  std::memset(static_cast<void*>(&hote), 0, sizeof hote);
  const auto* p = static_cast<const uint8_t*>(aParametre);
  TypeClient& c = GetPointeurClientPresent();
  if (aTaille == TailleHostClient) {
    std::memcpy(static_cast<void*>(&hote), p, sizeof hote);
    NormaliserChaines(hote);
    c.Version = hote.Version;
  } else {
    hote.Genre = p[0];
    std::memcpy(static_cast<void*>(&hote.Host), p + 1, sizeof hote.Host);
    NormaliserChaines(hote);
    hote.Version.NoVersion = LirePetitBoutiste<uint32_t>(p + 37);
    hote.Version.NoSousVersion = LirePetitBoutiste<uint32_t>(p + 41);
    hote.Version.NoRelease = LirePetitBoutiste<uint32_t>(p + 45);
    hote.Version.NoSousRelease = LirePetitBoutiste<uint32_t>(p + 49);
    c.Version = hote.Version;
  }
  c.GenreClient = hote.Genre;
  c.Host = TChaineCourteAnsi<40>(hote.Host.AnsiVersChaine());
  FClients->ModifierArticleCourant();
  if (FOnReceptionHostClient) FOnReceptionHostClient(this, aInfosEchange.IdentConnexion, hote);
  if (FSurChangementClientsPresents) FSurChangementClientsPresents();
  return true;
}

bool TCommunicationUdpServeur::TraiterDeconnexion(const TypeAdresseSocket& aAdresseDistant, const TypeInfosEchange&,
                                                  uint32_t, const void*, uint32_t) {
  if (const uint32_t n = NumeroDe(aAdresseDistant)) Supprimer(n, true);
  return false;
}

}  // namespace nv
