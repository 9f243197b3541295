// The shared part of the transports: orders, frames, reception, offences, host records, activation.
#include "net/transport/communication_ip.h"

#include <chrono>
#include <cstring>
#include <new>
#include <thread>

#include "core/adresses.h"
#include "core/octets.h"
#include "net/transport/blacklist.h"
#include "net/transport/codes_ordres.h"
#include "net/transport/trace_simple.h"

namespace nv {

namespace {

// Carries orders between handlers and the byte level. On emission, an order is built into a
// payload, compressed into a frame and given to EnvoyerTrame; CrypterTrame puts a clear frame into
// the mode a peer expects. On reception, TraiterBufferReception cuts complete frames from a peer's
// queue, decodes them, checks each order against the registry and calls its handler. Malformed
// input is reported against the sender's address. Activation sets FActif, which the reception loop
// tests, and wraps the work in veto and notification callbacks. Cipher, registry and frame buffers
// are members reused from call to call.
constexpr int32_t NiveauTraceActivation = 1;
constexpr int32_t NiveauTraceOrdres = 3;

// The component in the traces.
uint64_t Id(const TCommunicationIp* AComposant) { return reinterpret_cast<uintptr_t>(AComposant); }

// False also when the trace does not exist. Callers on the order path test it first, to spare the
// name lookup and formatting for each order.
bool TraceActive(int32_t ANiveau) {
  const TTraceSimple* t = TTraceSimple::Trouver(NomTraceReseau);
  return t && t->NiveauActivation() >= ANiveau;
}

// Marks a member buffer in use for a block; Premier is false inside a nested use.
struct TDrapeauEnCours {
  // Premier is initialised from the flag before the body sets it. A nested use therefore sees it
  // already set, takes local buffers, and leaves the flag alone when it ends; only the outermost
  // use clears it.
  explicit TDrapeauEnCours(bool& ADrapeau) : Drapeau(ADrapeau), Premier(!ADrapeau) { Drapeau = true; }
  ~TDrapeauEnCours() {
    if (Premier) Drapeau = false;
  }
  bool& Drapeau;
  bool Premier;
};

// Empty, its payload's room kept for the next frame.
void Vider(TypeTrameLue& ATrame) {
  ATrame.OrdreId = 0;
  ATrame.InfosEchange = TypeInfosEchange();
  ATrame.Charge.clear();
}

// A frame that must be dropped (no order, no offence).
bool TrameIgnoree(TypeTrameLue& ATrame) {
  // An emptied frame has order 0 and no data, which TraiterOrdreReseau passes over. Answering true
  // lets the loop go on to the next frame.
  Vider(ATrame);
  return true;
}

}  // namespace

// Registers the three orders that the code table gives to the base transport. Names and bounds
// come from that table, and a code missing there would make construction throw.
TCommunicationIp::TCommunicationIp()
    : FAdresseLocal(TIPAddress::EnChaine(0)),
      FAdresseDistant(TIPAddress::Loopback()->ToString()),
      FCrypteur(Creer<TClassCryptageClientServeur>()),
      FPointeurOrdreReseau(Creer<TXiOrdreReseau>()) {
  FCrypteur->SetGenreCryptage(Genre_Cryptage_AES);
  DefinirOrdreReseau(CM_DEMANDER_HOST, TypeTraitementOrdre::De(this, &TCommunicationIp::TraiterDemandeHost));
  DefinirOrdreReseau(CM_ENVOYER_HOST, TypeTraitementOrdre::De(this, &TCommunicationIp::TraiterEnvoiHost));
  DefinirOrdreReseau(CM_DECONNEXION, TypeTraitementOrdre::De(this, &TCommunicationIp::TraiterDeconnexion));
}

TCommunicationIp::~TCommunicationIp() = default;

std::string TCommunicationIp::NomProtocole() const {
  if (FProtocoleInconnu) return "???";
  // Any protocol value other than UDP is shown as TCP.
  return FProtocole == UDP ? "UDP" : "TCP";
}

// --- Order registry ---

void TCommunicationIp::DefinirOrdreReseau(uint32_t aOrdreID, const std::string& aNom, uint32_t aTailleMin,
                                          uint32_t aTailleMax, const TypeTraitementOrdre& aTraitement) {
  FPointeurOrdreReseau->AjouterOrdreReseau(aOrdreID, aNom, aTailleMin, aTailleMax, aTraitement);
}

void TCommunicationIp::DefinirOrdreReseau(uint32_t aOrdreID, const TypeTraitementOrdre& aTraitement) {
  const TypeCodeOrdre* code = ChercherCodeOrdre(aOrdreID);
  // Stops a wrong registration at once: CM_REPONDRE_LOGIN, which the server only sends, throws
  // like an unknown code. Whether the row's component matches this object is not checked.
  if (!code || code->Composant == TypeComposantOrdre::CO_EnvoiSeul)
    throw Exception("Code d'ordre réseau non enregistrable : " + EntierEnHexadecimal(aOrdreID, 0));
  DefinirOrdreReseau(aOrdreID, code->Nom, code->TailleMin, code->TailleMax, aTraitement);
}

std::string TCommunicationIp::StrOrdreReseau(uint32_t aOrdreId) {
  TXiOrdreReseau& ordres = *FPointeurOrdreReseau;
  // The registry has one current record, and looking up a name moves it. It is saved and put back
  // so that a trace written during another lookup's work does not change the record that work
  // relies on.
  ordres.SauverCourant();
  std::string nom = ordres.ChercherOrdreReseau(aOrdreId) ? ordres.ArticleCourant().Nom.VersChaine()
                                                         : EntierEnHexadecimal(aOrdreId, 0);
  ordres.RestaurerCourant();
  return nom;
}

// --- Emission ---

void TCommunicationIp::EnvoyerOrdre(const TypeInfosEchange& aInfosEchange, uint32_t aOrdreID, uint8_t aVersion) {
  EnvoyerOrdre(aInfosEchange, aOrdreID, nullptr, 0, aVersion);
}

void TCommunicationIp::EnvoyerOrdre(const TypeInfosEchange& aInfosEchange, uint32_t aOrdreID, const void* aBuffer,
                                    uint32_t aTailleBuffer, uint8_t aVersion) {
  // An oversized order, or a length without a buffer, is dropped without error or trace; the
  // caller gets no sign of it.
  if (aTailleBuffer > TailleMaxTrame || (aTailleBuffer > 0 && !aBuffer)) return;
  std::string chargeLocale, trameLocale;
  TDrapeauEnCours drapeau(FEmissionEnCours);
  // The member buffers keep their room between orders. If sending leads to another EnvoyerOrdre on
  // this object, the inner call uses local strings and does not overwrite the frame being sent.
  std::string& charge = drapeau.Premier ? FTamponCharge : chargeLocale;
  std::string& trame = drapeau.Premier ? FTamponTrame : trameLocale;
  ConstruireChargeOrdre(aInfosEchange, aOrdreID, aBuffer, aTailleBuffer, aVersion, charge);
  if (!ConstruireTrameCompressee(charge, trame)) return;
  if (TraceActive(NiveauTraceOrdres))
    TTraceSimple::FormatterEtTracer(NomTraceReseau, "TCommunicationIp(%x, #%d).EnvoyerOrdre (Ordre : %s)",
                                    NiveauTraceOrdres, Id(this), aInfosEchange.IdentConnexion,
                                    StrOrdreReseau(aOrdreID));
  EnvoyerTrame(aInfosEchange, trame);
}

void TCommunicationIp::SignalerDeconnexion(const TypeInfosEchange& aInfosEchange, TypeModeDeconnexionApplicatif aMode,
                                           TDateTime aParam) {
  // Zeroed first, so that bytes covered by neither the mode nor the parameter go out as 0. The
  // order table allows exactly 16 bytes for this order.
  uint8_t donnees[TailleDonneesDeconnexion] = {};
  donnees[OffsetModeDeconnexion] = static_cast<uint8_t>(aMode);
  std::memcpy(donnees + OffsetParametreDeconnexion, &aParam, sizeof aParam);
  EnvoyerOrdre(aInfosEchange, CM_DECONNEXION, donnees, sizeof donnees);
}

void TCommunicationIp::SignalerArretImminent(const TypeInfosEchange& aInfosEchange, TypeModeDeconnexionApplicatif aMode,
                                             TDateTime aParam) {
  SignalerDeconnexion(aInfosEchange, aMode, aParam);
  // Blocks the calling thread after the notice, which leaves time for it to go out before the
  // caller continues the shutdown. A delay of 0 skips the wait.
  if (FDelaiArretImminentMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(FDelaiArretImminentMs));
}

void TCommunicationIp::DemanderHost(const TypeInfosEchange& aInfosEchange) {
  EnvoyerOrdre(aInfosEchange, CM_DEMANDER_HOST);
}

void TCommunicationIp::EnvoyerHostClient(const TypeInfosEchange& aInfosEchange, const TypeEnvoiHostClient& aHost) {
  EnvoyerOrdre(aInfosEchange, CM_ENVOYER_HOST, &aHost, sizeof aHost);
}

void TCommunicationIp::EnvoyerHostClient(const TypeInfosEchange& aInfosEchange) {
  TypeEnvoiHostClient hote;
  // The structure is sent as raw bytes, padding included, so it is cleared first. Without a
  // callback, the peer gets it all zero.
  std::memset(static_cast<void*>(&hote), 0, sizeof hote);
  if (FOnRemplirInfosHostClient) FOnRemplirInfosHostClient(this, aInfosEchange.IdentConnexion, hote);
  EnvoyerHostClient(aInfosEchange, hote);
}

void TCommunicationIp::EnvoyerHostServeur(const TypeInfosEchange& aInfosEchange, const TypeEnvoiHostServeur& aHost) {
  EnvoyerOrdre(aInfosEchange, CM_ENVOYER_HOST, &aHost, sizeof aHost);
}

void TCommunicationIp::EnvoyerHostServeur(const TypeInfosEchange& aInfosEchange) {
  TypeEnvoiHostServeur hote;
  std::memset(static_cast<void*>(&hote), 0, sizeof hote);
  if (FOnRemplirInfosHostServeur) FOnRemplirInfosHostServeur(this, aInfosEchange.IdentConnexion, hote);
  try {
    // Set after the callback, so the local host name replaces whatever the callback put in Host.
    // If the lookup fails, the callback's value, or zeros, is sent.
    hote.Host = TypeChaineCourte31Ansi(NomHoteLocal());
  } catch (const ESocketError&) {
    // The name stays as filled.
  }
  EnvoyerHostServeur(aInfosEchange, hote);
}

// Gives the bytes to send for one peer, from a clear frame that includes its head. A false answer
// means nothing may be sent.
bool TCommunicationIp::CrypterTrame(std::string_view ATrame, TFluxDistant& AFlux, std::string& ATrameEnvoyee) {
  ATrameEnvoyee.clear();
  const TypeFormatFlux& entree = AFlux.Infos.Format[EntreeEmission];
  if (ATrame.size() < TailleEnteteTrame) return false;
  // Both clear modes share the same content; only the mode byte of the head differs, so the frame
  // is copied and that byte replaced.
  if (entree.Mode == ModeTrameCompressee || entree.Mode == ModeTrameCompresseeAncienne) {
    ATrameEnvoyee.assign(ATrame);
    ATrameEnvoyee[OffsetModeTrame] = static_cast<char>(entree.Mode);
    return true;
  }
  if (entree.Mode != ModeTrameCryptee) return false;
  if (ATrame.size() > TailleEnteteTrame + TailleMaxTrame) return false;
  TClassCryptageClientServeur& c = *FCrypteur;
  c.SetClef(entree.Clef.VersChaine(), AFlux.CleEmission);
  c.SetAction(Action_Cryptage);
  // The whole clear frame is encrypted, head included, and the result gets a new head of its own.
  // The receiver thus finds a second length inside the decrypted block. The result's size can be
  // asked for only once the input is set.
  c.InitialiserFluxATraiter(reinterpret_cast<const uint8_t*>(ATrame.data()), static_cast<uint32_t>(ATrame.size()));
  const uint32_t taille = c.DimensionDuFluxResultat();
  if (taille > TailleMaxTrame) return false;
  // The block is written in place, behind the head of the new frame.
  ATrameEnvoyee.resize(TailleEnteteTrame + taille);
  // The cipher object serves every peer, so this peer's counters are attached just for the run and
  // detached after it.
  c.SetSuiviCompteurs(&AFlux.Compteurs);
  const bool ok = c.TraiterLeFlux(reinterpret_cast<uint8_t*>(ATrameEnvoyee.data()) + TailleEnteteTrame, taille);
  c.SetSuiviCompteurs(nullptr);
  if (!ok) {
    ATrameEnvoyee.clear();
    return false;
  }
  ATrameEnvoyee[OffsetMarqueurTrame] = static_cast<char>(MarqueurTrame);
  ATrameEnvoyee[OffsetModeTrame] = static_cast<char>(ModeTrameCryptee);
  // The outer length counts the encrypted block alone, without the head.
  EcrirePetitBoutiste(ATrameEnvoyee.data() + OffsetLongueurTrame, static_cast<int32_t>(taille));
  return true;
}

// --- Reception ---

void TCommunicationIp::TraiterBufferReception(TBufferDynamique& AFile, const TypeAdresseSocket& AAdresse,
                                              TFluxDistant& AFlux) {
  // The peer (and its queue) may be removed by a handler: the queue stays alive until the loop ends.
  TReferenceBuffer reference(AFile);
  TypeTrameLue trameLocale;
  // A handler may lead back here while its data still lies in FTrameLue. The nested call then
  // reads into its own frame, so the outer handler's bytes stay as they were.
  TDrapeauEnCours drapeau(FLectureEnCours);
  TypeTrameLue& trame = drapeau.Premier ? FTrameLue : trameLocale;
  // FActif is tested before each frame, since a handler may have deactivated the transport.
  while (FActif && ExtraireTrameDuBuffer(AFile, AAdresse, AFlux, trame)) {
    // A handler answering false, as the base disconnection does, ends the loop before AFlux is
    // used again. Frames still queued are left there.
    if (!TraiterOrdreReseau(AAdresse, trame.InfosEchange, trame.TailleDonnees(), trame.Donnees(), trame.OrdreId)) break;
  }
}

bool TCommunicationIp::DecrypterTrame(std::string_view ABloc, TFluxDistant& AFlux, std::string& ATrameClaire) {
  ATrameClaire.clear();
  const TypeFormatFlux& entree = AFlux.Infos.Format[EntreeReception];
  if (entree.Mode != ModeTrameCryptee) return false;
  TClassCryptageClientServeur& c = *FCrypteur;
  c.SetClef(entree.Clef.VersChaine(), AFlux.CleReception);
  c.SetSuiviCompteurs(&AFlux.Compteurs);
  const bool ok = c.Decrypter(ABloc, ATrameClaire);
  c.SetSuiviCompteurs(nullptr);
  return ok;
}

// Answers true when the loop should go on, with an order or an emptied frame to skip, and false
// when bytes are missing or an offence was found. Missing bytes leave the queue as it was, while
// an offence empties it, since the start of the next frame can no longer be trusted.
bool TCommunicationIp::ExtraireTrameDuBuffer(TBufferDynamique& AFile, const TypeAdresseSocket& AAdresse,
                                             TFluxDistant& AFlux, TypeTrameLue& ATrame) {
  Vider(ATrame);
  auto infraction = [&] {
    AFile.Clear();
    SignalerInfraction(AAdresse);
    return false;
  };
  AFile.Sauver();
  uint8_t tete[TailleEnteteTrame];
  if (!AFile.Get(tete, 1)) {
    AFile.Restaurer();
    return false;
  }
  // Each part of the head is checked as soon as it is there, so a wrong first byte is refused
  // without waiting for the rest.
  if (tete[OffsetMarqueurTrame] != MarqueurTrame) return infraction();
  if (!AFile.Get(tete + OffsetModeTrame, 1)) {
    AFile.Restaurer();
    return false;
  }
  const uint8_t mode = tete[OffsetModeTrame];
  if (mode > ModeTrameCryptee) return infraction();
  if (!AFile.Get(tete + OffsetLongueurTrame, 4)) {
    AFile.Restaurer();
    return false;
  }
  const int32_t longueur = LirePetitBoutiste<int32_t>(tete + OffsetLongueurTrame);
  // Read as signed, so FF FF FF FF gives -1 and is refused here. The test must come before the
  // conversions to size_t, where a negative value would become huge.
  if (longueur < 0 || static_cast<uint32_t>(longueur) > TailleMaxTrame) return infraction();  // "Taille erronée !"
  // If the length says 100 and 40 bytes follow the head, the position goes back to the marker, and
  // the next arrival parses the frame again from its start.
  if (AFile.GetSize() < static_cast<size_t>(longueur)) {
    AFile.Restaurer();
    return false;
  }
  try {
    std::string& contenu = FTamponContenu;
    contenu.resize(static_cast<size_t>(longueur));
    AFile.Get(contenu.data(), contenu.size());
    // Committed before decoding, so the frame is consumed whatever comes next; one that cannot be
    // decrypted is skipped and not read again.
    AFile.ReInitSauvegarde();

    TypeResultatDecompression r;
    if (mode == ModeTrameCryptee) {
      std::string& claire = FTamponClair;
      if (!DecrypterTrame(contenu, AFlux, claire)) return TrameIgnoree(ATrame);
      // The clear frame's own length must fit what was decrypted.
      if (claire.size() < TailleEnteteTrame) return infraction();
      const int32_t interne = LirePetitBoutiste<int32_t>(claire.data() + OffsetLongueurTrame);
      // The inner length may be shorter than what was decrypted, and the surplus is then ignored;
      // a longer one would make decompression read past the buffer.
      if (interne < 0 || static_cast<size_t>(interne) > claire.size() - TailleEnteteTrame) return infraction();
      r = DecompresserCharge(reinterpret_cast<const uint8_t*>(claire.data()) + TailleEnteteTrame,
                             static_cast<size_t>(interne), ATrame.Charge);
    } else {
      // Orders of a peer whose reception is encrypted must come encrypted.
      if (AFlux.Infos.Format[EntreeReception].Mode == ModeTrameCryptee) return TrameIgnoree(ATrame);
      r = DecompresserCharge(reinterpret_cast<const uint8_t*>(contenu.data()), contenu.size(), ATrame.Charge);
    }
    if (r != TypeResultatDecompression::Ok) return infraction();
    const auto* p = reinterpret_cast<const uint8_t*>(ATrame.Charge.data());
    ATrame.OrdreId = LirePetitBoutiste<uint32_t>(p + OffsetCodeOrdre);
    ATrame.InfosEchange.IdentConnexion = LirePetitBoutiste<int32_t>(p + OffsetIdentConnexionOrdre);
    ATrame.InfosEchange.Genre = static_cast<TypeGenreEchange>(p[OffsetGenreOrdre]);
    return true;
  } catch (const std::bad_alloc&) {
    // Running out of memory is not held against the peer: the queue is emptied and the error
    // passed on, with no offence recorded. Any other exception counts as one.
    AFile.Clear();
    throw;
  } catch (const std::exception&) {
    return infraction();
  }
}

bool TCommunicationIp::TraiterOrdreReseau(const TypeAdresseSocket& aAdresseDistant,
                                          const TypeInfosEchange& aInfosEchange, uint32_t aTaille, const void* aDonnees,
                                          uint32_t aOrdreId) {
  if (aOrdreId == 0) {
    // Order 0 without data is what a dropped frame looks like and passes silently; with data, it
    // was sent that way.
    if (aTaille > 0) SignalerInfraction(aAdresseDistant);
    return true;
  }
  TXiOrdreReseau& ordres = *FPointeurOrdreReseau;
  if (!ordres.ChercherOrdreReseau(aOrdreId)) {
    SignalerInfraction(aAdresseDistant);
    // Unknown orders and wrong sizes are reported but answer true, so the frames behind them are
    // still handled.
    return true;
  }
  const uint32_t min = ordres.ArticleCourant().TailleMin;
  const uint32_t max = ordres.ArticleCourant().TailleMax;
  if (TraceActive(NiveauTraceOrdres))
    TTraceSimple::FormatterEtTracer(NomTraceReseau, "TCommunicationIp(%x, #%d).TraiterOrdreReseau (Ordre : %s(%x)) !",
                                    NiveauTraceOrdres, Id(this), aInfosEchange.IdentConnexion,
                                    ordres.ArticleCourant().Nom.VersChaine(), aOrdreId);
  // Both bounds are allowed values: for an order bounded 12 to 12, 12 bytes reach the handler, and
  // 11 or 13 are an offence.
  if (aTaille < min || aTaille > max) {
    SignalerInfraction(aAdresseDistant);
    return true;
  }
  return ordres.TraiterOrdreReseauRecu(aAdresseDistant, aInfosEchange, aOrdreId, aDonnees, aTaille);
}

void TCommunicationIp::SignalerInfraction(const TypeAdresseSocket& AAdresse) {
  // Without a blacklist attached, offences have no effect beyond the dropped data.
  if (FBlackListageClientServeur)
    FBlackListageClientServeur->EnregistrerResultatEvenement(EvenementEchangeDonnees, TexteAdresseSocket(AAdresse), "",
                                                             true);
}

// --- Base handlers ---

void TCommunicationIp::EnvoyerTrame(const TypeInfosEchange&, std::string_view) {}

bool TCommunicationIp::TraiterEnvoiHost(const TypeAdresseSocket&, const TypeInfosEchange&, uint32_t, const void*,
                                        uint32_t) {
  return true;
}

// False ends the reception loop for this peer, whereas the two host handlers answer true and let
// it continue.
bool TCommunicationIp::TraiterDeconnexion(const TypeAdresseSocket&, const TypeInfosEchange&, uint32_t, const void*,
                                          uint32_t) {
  return false;
}

bool TCommunicationIp::TraiterDemandeHost(const TypeAdresseSocket&, const TypeInfosEchange&, uint32_t, const void*,
                                          uint32_t) {
  return true;
}

// --- Activation ---

bool TCommunicationIp::ActiverCommunication() {
  FActif = true;
  TTraceSimple::FormatterEtTracer(NomTraceReseau, "TCommunicationIp(%x-%s).ActiverCommunication () !",
                                  NiveauTraceActivation, Id(this), NomProtocole());
  return true;
}

bool TCommunicationIp::DesactiverCommunication(TypeModeDeconnexionApplicatif aMode) {
  // The notice goes to every connected peer while FActif is still true, and may wait; MDA_Aucun
  // skips both.
  if (aMode != MDA_Aucun) SignalerArretImminent(AToutLeMondeConnecte(), aMode, 0);
  FActif = false;
  TTraceSimple::FormatterEtTracer(NomTraceReseau, "TCommunicationIp(%x-%s).DesactiverCommunication () !",
                                  NiveauTraceActivation, Id(this), NomProtocole());
  return true;
}

bool TCommunicationIp::Activer() {
  // False here means already active, so a false result does not tell that the transport is
  // stopped.
  if (FActif) return false;
  TTraceSimple::FormatterEtTracer(NomTraceReseau, "TCommunicationIp(%x-%s).Activer () --->", NiveauTraceActivation,
                                  Id(this), NomProtocole());
  TTraceSimple::Indenter(NomTraceReseau);
  // With no request callback, activation is allowed. The notification comes only after success, so
  // its handler finds FActif true.
  if (!FSurRequeteActivation || FSurRequeteActivation(this)) {
    FActif = ActiverCommunication();
    if (FActif && FSurActivation) FSurActivation(this);
  }
  TTraceSimple::Desindenter(NomTraceReseau);
  TTraceSimple::FormatterEtTracer(NomTraceReseau, "TCommunicationIp(%x-%s).Activer () <---", NiveauTraceActivation,
                                  Id(this), NomProtocole());
  return FActif;
}

bool TCommunicationIp::Desactiver(TypeModeDeconnexionApplicatif aMode, bool aForcer) {
  if (!FActif) return false;
  TTraceSimple::FormatterEtTracer(NomTraceReseau, "TCommunicationIp(%x-%s).Desactiver () --->", NiveauTraceActivation,
                                  Id(this), NomProtocole());
  TTraceSimple::Indenter(NomTraceReseau);
  // When forced, the request callback is not even called. A refusal leaves FActif true, and the
  // method answers false.
  if (aForcer || !FSurRequeteDesactivation || FSurRequeteDesactivation(this)) {
    // DesactiverCommunication answers true on success, hence the negation: a failure keeps the
    // transport marked active and skips the notification.
    FActif = !DesactiverCommunication(aMode);
    if (!FActif && FSurDesactivation) FSurDesactivation(this);
  }
  TTraceSimple::Desindenter(NomTraceReseau);
  TTraceSimple::FormatterEtTracer(NomTraceReseau, "TCommunicationIp(%x-%s).Desactiver () <---", NiveauTraceActivation,
                                  Id(this), NomProtocole());
  return !FActif;
}

}  // namespace nv
