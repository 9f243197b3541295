// A client's session with a server over TCP.
#include "serveur/client_serveur.h"

#include <algorithm>
#include <chrono>
#include <cstring>

#include "app/information_application.h"
#include "core/binary_formatter.h"
#include "core/chaines.h"
#include "core/date_heure.h"
#include "core/flux.h"
#include "core/octets.h"
#include "kernel/identifiants_cryptes.h"
#include "net/transport/codes_ordres.h"
#include "net/transport/cryptage_client_serveur.h"
#include "net/transport/ordres_tcp.h"
#include "net/transport/reponses_login.h"
#include "net/transport/sockets_qt.h"
#include "net/transport/trames.h"
#include "users/ordres_modification_base_utilisateurs.h"

namespace nv {

namespace {

// The caller owns the object returned; Chiffrer and Dechiffrer each put it in a UniqueObjet, so
// one cipher object serves one block and the key is set anew for each.
TClassCryptageClientServeur* Crypteur(TypeActionCryptage AAction, const std::string& ACle) {
  auto* c = Creer<TClassCryptageClientServeur>();
  c->SetGenreCryptage(Genre_Cryptage_AES);
  c->SetAction(AAction);
  c->SetClef(ACle);
  return c;
}

bool Chiffrer(std::string_view AClair, const std::string& ACle, std::string& ABloc) {
  UniqueObjet<TClassCryptageClientServeur> c(Crypteur(Action_Cryptage, ACle));
  return c->Crypter(AClair, ABloc);
}

bool Dechiffrer(std::string_view ABloc, const std::string& ACle, std::string& AClair) {
  UniqueObjet<TClassCryptageClientServeur> c(Crypteur(Action_Decryptage, ACle));
  return c->Decrypter(ABloc, AClair);
}

// Identifiers as the users base enciphers them: upper-cased, a login trimmed too.
std::string FormeLogin(const std::string& ALogin) { return MajusculesAscii(Rogner(ALogin)); }
// Unlike the login, the password keeps its outer spaces, since they are part of the secret: " ab "
// gives the login "AB" but the password " AB ". Trimming here would change the key built from it.
std::string FormeMotDePasse(const std::string& AMotDePasse) { return MajusculesAscii(AMotDePasse); }

// The header of every order to the server: no connection named (the server knows the sender by its
// socket).
const TypeInfosEchange AuServeur{0, GE_TousConnectes};

// Forgets a secret's bytes before its memory is given back.
void Effacer(std::string& ASecret) {
  // The overwrite has to come before clear: once the length is zero, begin and end meet and there
  // would be nothing left to fill.
  std::fill(ASecret.begin(), ASecret.end(), '\0');
  ASecret.clear();
}

// A random mask whose 16 positions (each byte mod 32) are all different: a challenge byte hidden at a
// shared position would be overwritten, and the proof would fail.
TypeMasqueCryptage TirerMasque() {
  // The first 32 random bytes drive the shuffle of the positions; the last 16 choose the high bits
  // of the mask bytes.
  uint8_t aleas[32 + 16];
  OctetsAleatoires(aleas, sizeof aleas);
  uint8_t positions[32];
  for (uint8_t i = 0; i < 32; ++i) positions[i] = i;
  // A swap shuffle from the top down: the index drawn is at most i, and swapping only reorders
  // 0..31, so the positions stay distinct whatever the random bytes are.
  for (uint8_t i = 31; i > 0; --i) std::swap(positions[i], positions[aleas[i] % (i + 1)]);
  TypeMasqueCryptage m;
  // Adding a multiple of 32 varies the byte without moving its position. Position 5 with random
  // byte 10 gives 5 + 32 * 2 = 69, and 69 mod 32 is 5 again. The largest value is 31 + 32 * 7 =
  // 255, which still fits a byte.
  for (size_t i = 0; i < m.size(); ++i) m[i] = static_cast<uint8_t>(positions[i] + 32 * (aleas[32 + i] % 8));
  return m;
}

}  // namespace

TNvClientServeur::TNvClientServeur() : FTcp(Creer<TCommunicationTcpClient>()) {
  FTournerBoucle = [] { TournerBoucleQt(20); };
}

TNvClientServeur::~TNvClientServeur() {
  // Covers a session dropped between identification and a successful authentication, when both
  // secrets are still held.
  Effacer(FLogin);
  Effacer(FMotDePasse);
}

bool TNvClientServeur::Attendre(const std::function<bool()>& ACondition) {
  // The deadline is fixed on entry and belongs to this wait alone; a session step made of several
  // waits can therefore last several times FDelaiMs.
  const auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(FDelaiMs);
  while (!ACondition()) {
    // The condition gets a last chance after the delay or a disconnection. Conditions passed here
    // often take an order out of the transport, so one that has returned true must not be
    // evaluated again: its order would already be gone.
    if (!FTcp->Connecte() || std::chrono::steady_clock::now() > limite) return ACondition();
    FTournerBoucle();
  }
  return true;
}

bool TNvClientServeur::AttendreOrdre(uint32_t ACode, TypeOrdreServeur& AOrdre) {
  return Attendre([&] { return FTcp->Prendre(ACode, AOrdre); });
}

void TNvClientServeur::Envoyer(uint32_t ACode, std::string_view ADonnees, TypeGenreEchange AGenre) {
  FTcp->EnvoyerOrdre({0, AGenre}, ACode, ADonnees.data(), static_cast<uint32_t>(ADonnees.size()));
}

bool TNvClientServeur::Connecter(const std::string& AHote, uint16_t APort, std::string& AErreur) {
  // A transport already active is reused, so Activer is called only when needed.
  if (!FTcp->Actif() && !FTcp->Activer()) {
    AErreur = "Transport inactif";
    return false;
  }
  if (!ConnecterClientTcpQt(*FTcp, AHote, APort, static_cast<int>(FDelaiMs), AErreur)) return false;
  TypeEnvoiHostClient hote;
  // Clears the whole record, padding included, so that no leftover stack bytes remain in the parts
  // not set below.
  std::memset(static_cast<void*>(&hote), 0, sizeof hote);
  hote.Genre = GP_Client;
  hote.Host = TypeChaineCourte31Ansi(FNomPoste);
  hote.Version = VersionApplicationCourante();
  FTcp->EnvoyerHostClient(AuServeur, hote);
  TypeOrdreServeur reponse;
  // Only the arrival of the server's record matters here; its content is not examined.
  if (!AttendreOrdre(CM_ENVOYER_HOST, reponse)) {
    // A wait that fails with the connection still up means silence; one that fails with the
    // connection gone is reported as a refusal.
    AErreur = FTcp->Connecte() ? MsgSansReponseServeur : "Connexion refusée par le serveur";
    return false;
  }
  return true;
}

// Built afresh from the stored login and password at each use, with the last two parts empty. It
// deciphers the challenge, enciphers the proof and deciphers the session key, so both fields must
// stay untouched until Authentifier has finished.
std::string TNvClientServeur::CleQuatre() const {
  return ConstruireCleCryptage(FLogin, FMotDePasse, std::string(), std::string());
}

uint8_t TNvClientServeur::Identifier(const std::string& ALogin, const std::string& AMotDePasse) {
  // The secrets of an earlier attempt are overwritten before the new ones are stored. The
  // challenge flag is lowered too, so a failed attempt cannot leave an old challenge usable with
  // the new login.
  Effacer(FLogin);
  Effacer(FMotDePasse);
  FLogin = FormeLogin(ALogin);
  FMotDePasse = FormeMotDePasse(AMotDePasse);
  FChallengeLu = false;
  FMasque = TirerMasque();
  std::string bloc;
  if (!Chiffrer(std::string_view(reinterpret_cast<const char*>(FMasque.data()), FMasque.size()),
                ConstruireCleCryptage(FLogin, std::string()), bloc))
    return ResultatSansReponse;
  Envoyer(CM_DEMANDER_IDENTIFICATION, bloc);
  TypeOrdreServeur o;
  // The answer must hold at least the fixed record before it is copied out; the enciphered
  // challenge is whatever follows that record.
  if (!AttendreOrdre(CM_REPONDRE_IDENTIFICATION, o) || o.Donnees.size() < sizeof(TypeParametresReponseIdentification))
    return ResultatSansReponse;
  TypeParametresReponseIdentification r;
  std::memcpy(&r, o.Donnees.data(), sizeof r);
  if (r.Resultat != LoginOk) return r.Resultat;
  std::string clair;
  // Deciphering alone is not enough: the clear text must have exactly the challenge's size, which
  // also keeps the copy below within the array.
  FChallengeLu = Dechiffrer(std::string_view(o.Donnees).substr(sizeof r), CleQuatre(), clair) &&
                 clair.size() == FChallengeServeur.size();
  if (FChallengeLu) std::memcpy(FChallengeServeur.data(), clair.data(), clair.size());
  Effacer(clair);
  if (FChallengeLu) return LoginOk;
  // A challenge that does not decipher: the server does not know this password. It is told so by an
  // authentication it cannot accept, so that it refuses the attempt where it counts and journals
  // refusals.
  FChallengeServeur = TirerChallenge();
  // Raised by hand because Authentifier returns at once without it. Its result is ignored: the
  // answer is MotDePasseIncorrect whatever the server says to the made-up challenge.
  FChallengeLu = true;
  Authentifier();
  return MotDePasseIncorrect;
}

// Needs a challenge left by Identifier, whose mask serves twice: to hide the server's challenge in
// the proof, then to check the server's own proof against the challenge drawn here.
uint8_t TNvClientServeur::Authentifier() {
  if (!FChallengeLu) return MotDePasseIncorrect;
  TypeReponseChallenge preuve;
  MasquerChallenge(FChallengeServeur, FMasque, preuve);
  const TypeChallenge moi = TirerChallenge();
  std::string clair(reinterpret_cast<const char*>(preuve.data()), preuve.size());
  clair.append(reinterpret_cast<const char*>(moi.data()), moi.size());
  std::string bloc;
  if (!Chiffrer(clair, CleQuatre(), bloc)) return ResultatSansReponse;
  Envoyer(CM_DEMANDER_AUTHENTIFICATION, bloc);
  // The challenge is spent once the proof has been sent, whatever the answer, so another try has
  // to go through Identifier again.
  FChallengeLu = false;
  TypeOrdreServeur o;
  if (!AttendreOrdre(CM_REPONDRE_AUTHENTIFICATION, o) || o.Donnees.size() < TailleMinReponseAuthentification)
    return ResultatSansReponse;
  TypeParametresReponseAuthentification r;
  std::memcpy(&r, o.Donnees.data(), sizeof r);
  if (r.Resultat != LoginOk) return r.Resultat;
  std::string cle;
  // TailleCryptee comes from the server, so it is compared with the bytes that really follow the
  // record; substr would silently shorten a block announced too long. The size test on the clear
  // key then makes the copy into the session record exact.
  const bool lue = r.TailleCryptee <= o.Donnees.size() - sizeof r &&
                   Dechiffrer(std::string_view(o.Donnees).substr(sizeof r, r.TailleCryptee), CleQuatre(), cle) &&
                   cle.size() == sizeof(TypeCleSession);
  // The server proves it read the client's challenge: else it is not the server of this account.
  if (!lue || !VerifierChallenge(moi, FMasque, r.ReponseChallenge)) {
    Effacer(cle);
    return MotDePasseIncorrect;
  }
  TypeCleSession session;
  std::memcpy(&session, cle.data(), sizeof session);
  Effacer(cle);
  // Reached only after the server's proof has been verified. From here Authentifie() reads true,
  // and the four-part key is no longer needed, so the secrets can be wiped.
  FTcp->CrypterEntrees(session);
  Effacer(FLogin);
  Effacer(FMotDePasse);
  return LoginOk;
}

TypeReponseLogin TNvClientServeur::Loguer(uint8_t AStatut, uint32_t AProfil) {
  // Eight bytes: the profile in bytes 0 to 3, low byte first, the status in byte 4, the rest zero.
  // Profile 258 is written 02 01 00 00.
  std::string d(8, '\0');
  EcrirePetitBoutiste(d.data(), AProfil);
  d[4] = static_cast<char>(AStatut);
  Envoyer(CM_DEMANDER_LOGIN, d);
  TypeOrdreServeur o;
  if (!AttendreOrdre(CM_REPONDRE_LOGIN, o) || o.Donnees.size() != sizeof(TypeReponseLogin))
    return {NonAutorise, ResultatSansReponse};
  return {static_cast<uint8_t>(o.Donnees[0]), static_cast<uint8_t>(o.Donnees[1])};
}

// An empty string covers several cases: an asynchronous order, no answer in time, an answer that
// does not read, or one that is really empty. The caller cannot tell them apart.
std::string TNvClientServeur::Echanger(const std::string& ANomOrdre, int32_t AAutorisations,
                                       const std::string& ARequete, bool ASynchrone) {
  Envoyer(CM_ENVOYER_OrdreReseau, DonneesOrdreReseau(0, GE_Unique, ANomOrdre, AAutorisations, ARequete), GE_Unique);
  if (!ASynchrone) return std::string();
  TypeOrdreServeur o;
  TypeOrdreReseauLu lu;
  if (!AttendreOrdre(CM_REPONDRE_OrdreReseau, o) ||
      !LireReponseOrdreReseauTcp(o.Donnees.data(), static_cast<uint32_t>(o.Donnees.size()), lu))
    return std::string();
  return std::string(lu.Buffer);
}

IPtr<TLienClient> TNvClientServeur::Lien() {
  // The link calls back into this session through the captured pointer and does not keep it alive,
  // so the session must outlive every use of the link.
  return IPtr<TLienClient>(Creer<TLienClient>(
      [this](const TypeInfosEchange&, const std::string& ANom, int32_t AAutorisations, const std::string& ARequete,
             bool ASynchrone) { return Echanger(ANom, AAutorisations, ARequete, ASynchrone); }));
}

bool TNvClientServeur::Telecharger(TypeGenreStream AGenre, std::string& AContenu, std::string& AErreur) {
  AContenu.clear();
  const uint8_t genre = AGenre;
  Envoyer(CM_DEMANDER_STREAM, std::string_view(reinterpret_cast<const char*>(&genre), 1));
  TypeOrdreServeur o;
  bool refuse = false;
  // Two different orders can answer the request, so one wait watches for both and the flag records
  // which one came.
  if (!Attendre([&] {
        refuse = FTcp->Prendre(CM_STREAM_REFUSE, o);
        return refuse || FTcp->Prendre(CM_STREAM_PRET, o);
      })) {
    AErreur = MsgSansReponseServeur;
    return false;
  }
  TypeInfosStream infos;
  if (refuse || o.Donnees.size() != sizeof infos) {
    AErreur = MsgFluxRefuse;
    return false;
  }
  std::memcpy(&infos, o.Donnees.data(), sizeof infos);
  // The sign is tested before the conversion to unsigned below, where -1 would become a size of
  // 4294967295.
  if (infos.StreamDemande != AGenre || infos.TailleStream < 0) {
    AErreur = MsgFluxIncomplet;
    return false;
  }
  const auto taille = static_cast<uint32_t>(infos.TailleStream);
  std::string compresse;
  compresse.reserve(taille);
  while (compresse.size() < taille) {
    // The bytes already received give the next position, so pieces are appended in order and
    // without gaps. With 100000 announced and a first piece of 65536, the next request is at 65536
    // and at most 34464 bytes are accepted. An announced size of 0 skips the loop.
    FTcp->DemanderStreamSuivant(AuServeur, AGenre, static_cast<uint32_t>(compresse.size()));
    if (!AttendreOrdre(CM_ENVOYER_STREAM, o) || o.Donnees.size() < TailleEnveloppeStream) {
      AErreur = FTcp->Connecte() ? MsgSansReponseServeur : MsgFluxIncomplet;
      return false;
    }
    // The envelope is the stream kind in byte 0 and the piece length in bytes 1 to 4, low byte
    // first; the data starts at byte 5, where the append below begins.
    const uint32_t n = LirePetitBoutiste<uint32_t>(reinterpret_cast<const uint8_t*>(o.Donnees.data()) + 1);
    // A piece of another stream, of no byte, longer than its data or than what is left: the stream
    // cannot be trusted.
    if (static_cast<uint8_t>(o.Donnees[0]) != AGenre || n == 0 || n != o.Donnees.size() - TailleEnveloppeStream ||
        n > taille - compresse.size()) {
      AErreur = MsgFluxIncomplet;
      return false;
    }
    compresse.append(o.Donnees, 5, n);
  }
  // Confirms that all the compressed bytes arrived, not that they unfold: a failed decompression
  // is reported to the caller only.
  FTcp->SignalerStreamBienRecu(AuServeur, AGenre);
  std::string contenu;
  if (!DecompresserFlux(compresse, contenu)) {
    AErreur = MsgFluxIncomplet;
    return false;
  }
  // Filled only once everything has succeeded, so every failure leaves the caller's string empty.
  AContenu = std::move(contenu);
  return true;
}

bool TNvClientServeur::Televerser(TypeGenreStream AGenre, const std::string& AContenu, std::string& AErreur) {
  TMemoryStream compresse;
  {
    // The inner scope frees this intermediate copy before the exchange starts; only the memory
    // stream, from which the pieces are read, remains.
    std::string octets;
    if (!CompresserFlux(AContenu, octets)) {
      AErreur = MsgFluxIncomplet;
      return false;
    }
    compresse.WriteBuffer(octets.data(), static_cast<int64_t>(octets.size()));
  }
  // The size announced to the server, and the one its requests are checked against, is that of the
  // compressed stream.
  const auto taille = static_cast<uint32_t>(compresse.Size());
  const uint8_t genre = AGenre;
  Envoyer(CM_SAUVER_STREAM, std::string_view(reinterpret_cast<const char*>(&genre), 1));
  TypeOrdreServeur o;
  bool refuse = false;
  if (!Attendre([&] {
        refuse = FTcp->Prendre(CM_STREAM_REFUSE, o);
        return refuse || FTcp->Prendre(CM_DEMANDER_STREAM, o);
      })) {
    AErreur = FTcp->Connecte() ? MsgSansReponseServeur : MsgFluxIncomplet;
    return false;
  }
  if (refuse || o.Donnees.size() != 1 || static_cast<uint8_t>(o.Donnees[0]) != genre) {
    AErreur = MsgFluxRefuse;
    return false;
  }
  FTcp->SignalerStreamPret(AuServeur, AGenre, static_cast<int32_t>(taille));
  // The server leads this loop: it names each position, may ask for one again, and ends the
  // exchange with a receipt or a refusal. Each turn is a new wait with its own full delay.
  for (;;) {
    bool recu = false;
    // A refusal is looked for first, then the receipt, then a request for a piece. When the wait
    // succeeds with neither flag set, the order held is such a request.
    if (!Attendre([&] {
          refuse = FTcp->Prendre(CM_STREAM_REFUSE, o);
          recu = !refuse && FTcp->Prendre(CM_STREAM_BIEN_RECU, o);
          return refuse || recu || FTcp->Prendre(CM_DEMANDER_STREAM_SUIVANT, o);
        })) {
      AErreur = FTcp->Connecte() ? MsgSansReponseServeur : MsgFluxIncomplet;
      return false;
    }
    // The only successful way out: having sent the last byte proves nothing until the server
    // confirms the whole stream.
    if (recu) return true;
    TypeDemandeStreamSuivant demande;
    if (refuse || o.Donnees.size() != sizeof demande) {
      AErreur = MsgFluxRefuse;
      return false;
    }
    std::memcpy(&demande, o.Donnees.data(), sizeof demande);
    // The server only asks pieces inside the stream: anything else ends the upload.
    if (demande.StreamDemande != genre || demande.PositionStream >= taille) {
      AErreur = MsgFluxIncomplet;
      return false;
    }
    // A longer request is cut to the packet limit rather than refused; the server then asks for
    // the rest from the position it has reached.
    const uint32_t longueur = std::min<uint32_t>(demande.Longueur, TaillePaquetsFluxMaxKo * 1024);
    FTcp->EnvoyerStreamSuivant(AuServeur, AGenre, compresse, demande.PositionStream, longueur);
  }
}

// No answer is awaited and no failure is reported.
void TNvClientServeur::EnvoyerMessage(const std::string& ALoginDestinataire, const std::string& ATexte) {
  TypeMessageStr m{};
  m.Genre = GM_Libre;
  ChaineVersLoginCrypte(m.UtilisateurDest, ALoginDestinataire);
  m.Heure = MaintenantLocal();
  m.Msg = ATexte;
  FTcp->EnvoyerMessage(AuServeur, m);
}

void TNvClientServeur::Deconnecter() {
  if (!FTcp->Connecte()) return;
  // Everything but the mode byte stays zero. The goodbye has to be queued before Fermer, which
  // ends the connection.
  std::string d(TailleDonneesDeconnexion, '\0');
  d[OffsetModeDeconnexion] = static_cast<char>(MDA_Aucun);
  Envoyer(CM_DECONNEXION, d);
  FTcp->Fermer();
  // The socket closes only once the frames still waiting in it (a message just sent, the goodbye) have
  // left: until then it is held, though no longer connected. Leaving earlier would drop them.
  const auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(FDelaiMs);
  while (FTcp->SocketTenue() && std::chrono::steady_clock::now() <= limite) FTournerBoucle();
}

bool ModificationBaseUtilisateursRecue(const TypeOrdreServeur& AOrdre, std::string& ALigne) {
  if (AOrdre.Code != CM_ENVOYER_OrdreReseau) return false;
  TypeOrdreReseauLu lu;
  if (!LireOrdreReseauTcp(AOrdre.Donnees.data(), static_cast<uint32_t>(AOrdre.Donnees.size()), lu)) return false;
  UniqueObjet<TOrdreReseau> ordre;
  try {
    // Declared before the formatter that reads it, so it is destroyed after it.
    TStringStream flux(lu.Buffer);
    IPtr<IBinaryFormatter> f(Creer<TBinaryFormatter>(nullptr, true, &flux, false));
    TInterlocuteur* local = TGestionnaireInterlocuteurs::InterlocuteurLocalCourant();
    f->SetContexte(local->ContexteSerialisation().get());
    // Only an order of the users-base family is made from the bytes; any other name is refused first.
    ordre = LireOrdreReseauDeClasse(f.get(), TFSModeRequete::ClasseFormat(), local,
                                    TOrdreModificationBaseUtilisateurs::ClasseStatique(),
                                    "%s n'est pas une modification de la base des utilisateurs");
  } catch (const std::exception&) {
    // Bytes that do not read, or a class outside the family, end here before anything has been
    // applied.
    return false;
  }
  // Read as a class of that family, or refused above.
  auto* modification = static_cast<TOrdreModificationBaseUtilisateurs*>(ordre.get());
  if (!modification) return false;
  // Any kind other than creation or modification is described as a deletion; likewise, a class
  // that matches none of the three tests below is described as a server profile.
  const char* genre = modification->GenreModification() == GM_Creation       ? "création"
                      : modification->GenreModification() == GM_Modification ? "modification"
                                                                             : "suppression";
  const char* quoi =
      modification->InheritsFrom(TOrdreModificationUtilisateur::ClasseStatique())          ? "de l'utilisateur"
      : modification->InheritsFrom(TOrdreModificationGroupeUtilisateurs::ClasseStatique()) ? "du groupe d'utilisateurs"
      : modification->InheritsFrom(TOrdreModificationAffectationUtilisateur::ClasseStatique()) ? "de l'affectation"
                                                                                               : "du profil de serveur";
  // The line is composed before the order is applied, so a failure can be added to a description
  // that is already complete.
  ALigne =
      std::string("Base des utilisateurs : ") + genre + " " + quoi + " " + std::to_string(modification->IdentArticle());
  try {
    // A failure here does not change the result: true means the order was recognised, and only the
    // text of ALigne tells that it was not applied.
    modification->TraiterLocalement();
  } catch (const std::exception& e) {
    ALigne += std::string(" (non appliquée : ") + e.what() + ")";
  }
  return true;
}

}  // namespace nv
