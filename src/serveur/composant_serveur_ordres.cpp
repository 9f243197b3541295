// The orders of logged-in connections run by the server component: user messages, exclusive mode,
// requests and network orders in a request context, service calls admitted; and the sending side of
// the kernel's network interlocutors.
#include "serveur/composant_serveur.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <deque>
#include <limits>
#include <vector>

#include "core/binary_formatter.h"
#include "core/conversion_dynamique.h"
#include "core/flux.h"
#include "core/garde_echec.h"
#include "core/journaux_evenements.h"
#include "core/meta_info.h"
#include "kernel/identifiants_cryptes.h"
#include "kernel/net_fichier.h"
#include "kernel/ordre_declencher_exception.h"
#include "kernel/proxies_services.h"
#include "net/services/droits_services.h"
#include "net/transport/codes_ordres.h"
#include "net/transport/ordres_base_utilisateurs.h"
#include "serveur/internal/composant_serveur_aides.h"
#include "serveur/services_integres.h"

namespace nv {

using internal::EntreesCryptees;
using internal::TEntreeContexte;

namespace {

// The services every connection may call, whatever it was handed.
constexpr TGUID ServiceBasePubliee = IServiceBasePubliee::IID;
constexpr TGUID ServiceGestionProxies = IServiceGestionProxies::IID;

// For the time of an order's request end: its journal's synchronisation may be handed over, the
// ticket noted (none before).
struct TFinRequeteRetenable {
  // The ticket goes back to 0 first: if the end of the request hands no synchronisation over, 0
  // remains, and the answer has nothing of its own to wait for.
  TFinRequeteRetenable(bool& ARetenable, uint64_t& ATicket) : FRetenable(ARetenable) {
    FRetenable = true;
    ATicket = 0;
  }
  // Runs on an exception as well, so a later end of request outside such a scope cannot be taken
  // for one whose answer may wait.
  ~TFinRequeteRetenable() { FRetenable = false; }
  // A copy would clear the flag when it dies, while the original scope is still open.
  TFinRequeteRetenable(const TFinRequeteRetenable&) = delete;
  TFinRequeteRetenable& operator=(const TFinRequeteRetenable&) = delete;
  bool& FRetenable;
};

// The formatter works on AFlux by address: the stream must outlive it, which is why callers
// declare the stream first.
IPtr<IBinaryFormatter> Formatter(TStream& AFlux) {
  return IPtr<IBinaryFormatter>(Creer<TBinaryFormatter>(nullptr, true, &AFlux, false));
}

// The sizes are compared first because std::equal reads as many characters of B as A has. The
// casts keep tolower defined for characters that are negative as plain char.
bool MemeNom(const std::string& A, const std::string& B) {
  return A.size() == B.size() && std::equal(A.begin(), A.end(), B.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Messages

void TNvServeur::EnvoyerMessage(int32_t ADest, const std::string& AMsg, uint8_t AGenre, uint32_t APrmCard) {
  // Sends a message of the server's own; the value-initialised structure leaves the fields not set
  // below at their defaults, the sender among them.
  TypeMessageStr m{};
  m.Genre = AGenre;
  m.Destinataire = ADest;
  m.Heure = MaintenantLocal();
  m.Msg = AMsg;
  m.PrmCard1 = APrmCard;
  FTcp->EnvoyerMessage(AuClient(ADest), m);
}

// Passes a user's message on to the connections of the login it names. A message that is badly
// sized, from a connection not logged in or without an addressee is dropped with no answer.
bool TNvServeur::TraiterReceptionMessage(const TypeAdresseSocket&, const TypeInfosEchange& AInfos, uint32_t,
                                         const void* ADonnees, uint32_t ATaille) {
  if (ATaille != sizeof(TypeMessageStr)) return true;
  const int32_t ident = Expediteur(AInfos);
  if (ident == 0) return true;
  // A copy, because the table is walked below and the current client may change with it.
  const TypeClient emetteur = FTcp->GetPointeurClientConnecte();
  if (!emetteur.EstLogue()) return true;
  TypeMessageStr m;
  std::memcpy(&m, ADonnees, sizeof m);
  // Clients address each other by login only: a message carrying a connection ident is dropped.
  if (m.Destinataire != 0) return true;
  // The sender is the connection the message came on, whatever the message says.
  m.Emetteur = ident;
  m.UtilisateurEmet = emetteur.Login;
  const std::string dest = LoginCrypteVersChaine(m.UtilisateurDest);
  if (dest.empty()) return true;
  // Every connection of the addressee but the sender's own and those relayed through it; the other
  // clients behind the sender's relay are addressees like any other.
  std::vector<int32_t> destinataires;
  TXiClientConnecte* table = FTcp->ClientsConnectes();
  for (uint32_t numero : table->Numeros(TXiClientConnecte::IndexIdent)) {
    // With sender 5, a client 7 relayed through 5 and a client 9, both logged in under the
    // addressee's login, only 9 gets the message.
    const TypeClient* c = table->Client(numero);
    if (c && c->EstLogue() && c->IdentConnexion != ident && c->IdentConnexionParent != ident &&
        LoginCrypteVersChaine(c->Login) == dest)
      destinataires.push_back(c->IdentConnexion);
  }
  // Sending starts only once the list is complete, so nothing it does to the table can disturb the
  // walk above.
  for (int32_t d : destinataires) FTcp->EnvoyerMessage(AuClient(d), m);
  return true;
}

// ---------------------------------------------------------------------------------------------------
// Exclusive mode

bool TNvServeur::TraiterDemandeModeExclusif(const TypeAdresseSocket&, const TypeInfosEchange& AInfos, uint32_t,
                                            const void* ADonnees, uint32_t ATaille) {
  // The request is a single byte, the action. Once the sender is known it is always answered, with
  // the refusal as well as the grant.
  if (ATaille != 1) return true;
  const int32_t ident = Expediteur(AInfos);
  if (ident == 0) return true;
  const TypeClient c = FTcp->GetPointeurClientConnecte();
  const uint8_t action = *static_cast<const uint8_t*>(ADonnees);
  bool accorde = false;
  // The range is tested before the byte is cast to the enumeration. The mode also needs full
  // modification rights and encrypted entries; a request lacking one of these never reaches
  // AccorderModeExclusif.
  if (c.Statut == AutoriseModif && EntreesCryptees(c) && action <= AE_FusionFichier)
    accorde = FTcp->AccorderModeExclusif(ident, static_cast<TypeActionExclusive>(action));
  else
    FTcp->FChangementsModeExclusifValides = false;
  FTcp->RepondreDemandeModeExclusif(AuClient(ident), accorde);
  return true;
}

bool TNvServeur::TraiterQuitterModeExclusif(const TypeAdresseSocket&, const TypeInfosEchange& AInfos, uint32_t,
                                            const void* ADonnees, uint32_t ATaille) {
  if (ATaille != 2) return true;
  const int32_t ident = Expediteur(AInfos);
  if (ident == 0) return true;
  // Read before the mode is left, as it is both the condition for leaving and the answer sent: a
  // client without the mode is told false and changes nothing.
  const bool detenteur = FTcp->GetPointeurClientConnecte().ModeExclusif;
  // Only the first of the two bytes is read, any value but 0 counting as true.
  if (detenteur) FTcp->QuitterModeExclusif(ident, *static_cast<const uint8_t*>(ADonnees) != 0);
  FTcp->RepondreLiberationModeExclusif(AuClient(ident), detenteur);
  return true;
}

// ---------------------------------------------------------------------------------------------------
// Orders and requests

TypeContexteRequete TNvServeur::ContexteDuClient(const TypeClient& AClient) {
  // Builds the identity a request runs under from the client record. For a server identified
  // through an administrator, Login is the guest and LoginEtendu the administrator, so the context
  // carries the administrator's login, number and ident.
  TypeContexteRequete x;
  x.IdentConnexion = AClient.IdentConnexion;
  x.Statut = AClient.Statut;
  x.GenreClient = AClient.GenreClient;
  x.ModeExclusif = AClient.ModeExclusif;
  TypeUtilisateurServeur invite;
  const uint32_t numeroInvite = FUtilisateurs.NumeroInvite();
  const bool estInvite = numeroInvite != 0 && FUtilisateurs.TryGet(numeroInvite, invite) &&
                         LoginsCryptesEgaux(AClient.Login, invite.Login);
  // The guest working for a real user runs as that user; anybody else as itself.
  const TypeLoginCrypte& login =
      estInvite && !LoginsCryptesEgaux(AClient.LoginEtendu, LoginCrypteDe("")) ? AClient.LoginEtendu : AClient.Login;
  x.Login = login;
  // An unknown login gives 0, and IdentUtilisateur then keeps its initial value.
  x.NumeroUtilisateur = FUtilisateurs.NumeroDeLogin(login);
  TypeUtilisateurServeur u;
  if (x.NumeroUtilisateur != 0 && FUtilisateurs.TryGet(x.NumeroUtilisateur, u)) x.IdentUtilisateur = u.Ident;
  return x;
}

// The result is a mask to be compared with a service's visibility. An unlisted kind gets 0, which
// shares no bit with any service, so AdmettreAppel refuses it everything but the two built-in
// ones.
uint32_t TypeDeClientDuGenre(uint8_t AGenreClient) {
  switch (AGenreClient) {
    case GP_Serveur:
    case GP_Client:
    case GP_ServeurHttp:
    case GP_Relais:
    case GP_ServiceWeb: return VisibiliteProduit | VisibiliteBaseUtilisateurs;
    default: return 0;
  }
}

// Decides by throwing: a normal return admits the call, and an exception reaches
// ExecuterOrdreReseau, which sends it back as the answer. It reads the current context, so the
// sender's must have been entered before.
void TNvServeur::AdmettreAppel(TOrdreInvocationService& AOrdre) {
  const TypeContexteRequete* contexte = ContexteCourant();
  IPtr<IProxyServiceInvocable> proxy = ProxyDeListeReseau(AOrdre.IdentifiantCible(), AOrdre.Service());
  const bool integre = AOrdre.Service() == ServiceBasePubliee || AOrdre.Service() == ServiceGestionProxies;
  // One common bit is enough: a service visible as VisibiliteProduit alone passes for a GP_Relais.
  // Without a context only the built-in services pass.
  if (!integre && (!contexte || (proxy->GetVisibilite() & TypeDeClientDuGenre(contexte->GenreClient)) == 0)) {
    const std::string refus = FormaterMessage(MsgServiceNonRecense, {AOrdre.Service().ToString()});
    JournaliserRefusAppel(refus);
    throw EServiceInvocable(refus);
  }
  // The built-in services go through this second check too. Without a handler, or without a
  // context, it admits the call.
  if (FAdmissionAppelService && contexte &&
      !FAdmissionAppelService(*contexte, AOrdre.Service(), AOrdre.IndiceMethode())) {
    const std::string refus = FormaterMessage(MsgAppelServiceRefuse, {AOrdre.Service().ToString()});
    JournaliserRefusAppel(refus);
    throw Exception(refus);
  }
}

// The line needs the connection's ident, so outside a request context nothing is written.
void TNvServeur::JournaliserRefusAppel(const std::string& ALigne) {
  if (const TypeContexteRequete* contexte = ContexteCourant())
    FTcp->JournaliserRefusConnexion(MsgRefusDansRequete, ALigne, contexte->IdentConnexion);
}

// The ticket is 0, as a failure has nothing on disk to wait for; Repondre still keeps it behind an
// answer of the same connection that waits.
void TNvServeur::RepondreException(int32_t AIdent, const std::exception& AException) {
  UniqueObjet<TOrdreDeclencherException> ordre(Creer<TOrdreDeclencherException>(AException, nullptr));
  TMemoryStream sortie;
  Formatter(sortie)->SerialiserObjet(ordre.get(), TFSModeReponse::ClasseFormat());
  Repondre(AIdent, TOrdreDeclencherException::ClasseStatique().Nom, std::string(sortie.Contenu()), 0);
}

// The order is serialised at once, even if its answer must wait: what is held is the finished
// text, so the order can be destroyed when its execution ends.
void TNvServeur::EnvoyerReponse(int32_t AIdent, TOrdreReseau& AOrdre, uint64_t ATicket) {
  TMemoryStream sortie;
  IPtr<IBinaryFormatter> f = Formatter(sortie);
  if (TInterlocuteur* i = AOrdre.Interlocuteur()) f->SetContexte(i->ContexteSerialisation().get());
  f->SerialiserObjet(&AOrdre, TFSModeReponse::ClasseFormat());
  Repondre(AIdent, AOrdre.ClassType().Nom, std::string(sortie.Contenu()), ATicket);
}

// Sends an answer, or holds it until its ticket has ended. With ticket 4 ended and an answer of
// connection 5 waiting on 7, a new answer for 5 with ticket 0 is raised to 7 and held behind it,
// while one for connection 6 with ticket 0 leaves at once.
void TNvServeur::Repondre(int32_t AIdent, const std::string& AClasse, std::string AContenu, uint64_t ATicket) {
  // An answer never passes one of its connection's that waits.
  for (auto r = FReponsesRetenues.rbegin(); r != FReponsesRetenues.rend(); ++r)
    if (r->Ident == AIdent) {
      // The search runs from the back, and the first hit is enough: the last answer held for a
      // connection already has its highest ticket.
      ATicket = std::max(ATicket, r->Ticket);
      break;
    }
  if (ATicket > FTicketTermine) {
    FReponsesRetenues.push_back({AIdent, ATicket, AClasse, std::move(AContenu)});
    return;
  }
  FTcp->RepondreOrdreReseau(AuClient(AIdent), AClasse, AContenu);
}

// Called while a request ends, when its synchronisation has been handed over. The ticket kept in
// FTicketRequete is what ExecuterOrdreReseau then gives to the answer.
void TNvServeur::RetenirReponse(uint64_t ATicket) {
  FTicketRequete = ATicket;
  FDernierTicket = std::max(FDernierTicket, ATicket);
  // The change's notifications leave once it is on disk, behind its answer.
  FTcp->RetenirTramesDifferees(true);
}

void TNvServeur::SynchronisationTerminee(uint64_t ATicket) {
  // The maximum keeps the mark from moving back if a lower ticket is reported later.
  FTicketTermine = std::max(FTicketTermine, ATicket);
  // Each connection's answers wait behind its own in ticket order: those now due leave in order.
  std::vector<TypeReponseRetenue> parties;
  std::deque<TypeReponseRetenue> restantes;
  for (TypeReponseRetenue& r : FReponsesRetenues) {
    // With ticket 6 ended, answers waiting on 5 and 6 leave and one on 8 stays.
    if (r.Ticket <= FTicketTermine)
      parties.push_back(std::move(r));
    else
      restantes.push_back(std::move(r));
  }
  // The queue is put in order before anything is sent, so an answer given meanwhile finds it
  // consistent.
  FReponsesRetenues.swap(restantes);
  for (const TypeReponseRetenue& r : parties) FTcp->RepondreOrdreReseau(AuClient(r.Ident), r.Classe, r.Contenu);
  // The deferred frames go after the answers, and only when no later ticket is pending: with 8 as
  // the last one handed over, the end of 6 still keeps them back.
  if (FTicketTermine >= FDernierTicket) FTcp->RetenirTramesDifferees(false);
}

void TNvServeur::LibererReponsesRetenues() {
  SynchronisationTerminee(std::numeric_limits<uint64_t>::max());
  // The highest value served only to let everything go. Left in place it would make each later
  // ticket look ended, and no answer would be held again.
  FTicketTermine = 0;
  FDernierTicket = 0;
}

void TNvServeur::SynchronisationRefusee(const std::exception& AException, bool AArreter) {
  std::deque<TypeReponseRetenue> retenues;
  // The queue is emptied before answering, so the held answers, which announce changes that did
  // not reach the disk, are replaced by the exception and never sent.
  retenues.swap(FReponsesRetenues);
  // From here on each ticket counts as ended, and later answers leave without waiting.
  FTicketTermine = std::numeric_limits<uint64_t>::max();
  for (const TypeReponseRetenue& r : retenues) RepondreException(r.Ident, AException);
  FTcp->RetenirTramesDifferees(false);
  // The stop comes last because it takes the transport down, and the refusals above need it. The
  // caller asks for it on the first refusal only.
  if (AArreter) GererExceptionServeur(AException, "DeserialiserEtGererOrdreReseau");
}

// Runs an order from reading to answer: the login and the class are checked, the order is read,
// the sender's context entered, the call admitted, and a request is also bracketed by its begin
// and end. Failures meet in one handler, which answers with the exception.
void TNvServeur::ExecuterOrdreReseau(const TypeAdresseSocket&, const TypeInfosEchange& AInfos,
                                     const std::string& ANomOrdre, int32_t, const void* AParametre, uint32_t ATaille) {
  if (AInfos.Genre != GE_Unique) return;
  const int32_t ident = AInfos.IdentConnexion;
  if (!FTcp->TrouverClientConnecte(ident)) return;
  // A copy, since running the order may change the client table or end the connection.
  const TypeClient client = FTcp->GetPointeurClientConnecte();
  // Until the order has been read nobody knows whether it wants an answer, so a failure before
  // that is answered.
  bool reponseAttendue = true;
  try {
    if (!client.EstLogue()) throw Exception(MsgReponseForcee);
    if (!TSingletonMetaInfo::GetMetaInfoParNom(ANomOrdre)) throw Exception(MsgOrdreNonRetransmis);
    TStringStream flux(std::string_view(static_cast<const char*>(AParametre), ATaille));
    IPtr<IBinaryFormatter> f = Formatter(flux);
    TInterlocuteur* local = TGestionnaireInterlocuteurs::InterlocuteurLocalCourant();
    f->SetContexte(local->ContexteSerialisation().get());
    UniqueObjet<TOrdreReseau> ordre = LireOrdreReseau(f.get(), TFSModeRequete::ClasseFormat(), local);
    // The class was checked under the announced name, but the content decides what is really
    // built: the two must agree, case apart.
    if (!MemeNom(ordre->ClassType().Nom, ANomOrdre))
      throw Exception(FormaterMessage(MsgNomOrdreDifferent, {ANomOrdre}));
    reponseAttendue = ordre->ReponseAttendue();
    ordre->SetIdentConnexion(static_cast<uint32_t>(ident));
    // The context lasts to the end of the try block, covering the admission, the execution and the
    // end of the request.
    TEntreeContexte entree(FContextes, ContexteDuClient(client));
    if (auto* appel = ConversionDynamique<TOrdreInvocationService>(ordre.get())) AdmettreAppel(*appel);
    // The users base, whole or partial, holds the passwords: only to who may manage the server's users.
    if (ConversionDynamique<TCommandeRecupererBaseUtilisateurs>(ordre.get()))
      TDroitsServices::VerifierAction(ordre->ClassType().Nom, TypeDroitDe::DE_Gerer,
                                      TypeDroitQuoi::DQ_UtilisateursServeur);
    const bool requete = ConversionDynamique<TRequeteReseau>(ordre.get()) != nullptr;
    if (requete) {
      NotifierDebutRequete();
      SignalerDebutRequete();
    }
    {
      // Ends the request only if the execution throws; the normal end is below. Each begin thus
      // has one end. On this path the end is not marked as one that may wait, so no ticket is
      // taken.
      auto fin = EnCasDEchec([&] {
        if (requete) {
          NotifierFinRequete();
          SignalerFinRequete();
        }
      });
      ordre->TraiterLocalement(ordre.get());
    }
    uint64_t ticket = 0;
    if (requete) {
      {
        // Only the end of the request runs under this mark. The ticket is copied out of the member
        // before anything else can end a request and change it.
        TFinRequeteRetenable retenable(FFinRequeteRetenable, FTicketRequete);
        NotifierFinRequete();
        ticket = FTicketRequete;
      }
      SignalerFinRequete();
    }
    // Sent after the end of the request, so a failure while ending is answered with an exception
    // instead of a success.
    if (reponseAttendue) EnvoyerReponse(ident, *ordre, ticket);
  } catch (const std::exception& e) {
    // The answer goes first, because an exception that calls for a stop makes the next line
    // deactivate the transport.
    if (reponseAttendue) RepondreException(ident, e);
    GererExceptionServeur(e, "DeserialiserEtGererOrdreReseau");
  }
}

// Runs a request whose answer is left to the handler. It has the same begin and end as an order,
// but its end is never marked as one that may wait.
void TNvServeur::ExecuterRequeteIp(int32_t AIdent, uint32_t ARequete, uint32_t AValeur, const void* AParametre,
                                   uint32_t ATaille) {
  if (!FTcp->TrouverClientConnecte(AIdent)) return;
  const TypeClient client = FTcp->GetPointeurClientConnecte();
  const char zero = 0;
  // A client not logged in, or a server with no handler, gets a single zero byte, so the caller
  // does not wait in vain.
  if (!client.EstLogue() || !FExecuterRequete) {
    FTcp->RepondreRequete(AuClient(AIdent), std::string_view(&zero, 1));
    return;
  }
  TEntreeContexte entree(FContextes, ContexteDuClient(client));
  NotifierDebutRequete();
  SignalerDebutRequete();
  try {
    {
      auto fin = EnCasDEchec([&] {
        NotifierFinRequete();
        SignalerFinRequete();
      });
      FExecuterRequete(AIdent, ARequete, AValeur, AParametre, ATaille);
    }
    NotifierFinRequete();
    SignalerFinRequete();
  } catch (const std::exception& e) {
    GererExceptionServeur(e, "ExecuterRequeteIp");
    // Unlike an order's failure, this one is not turned into an answer here: it goes on to the
    // caller after a possible stop.
    throw;
  }
}

// Does nothing for ordinary exceptions. One that calls for a stop takes down both transports, is
// journalled and then reported to the owner.
void TNvServeur::GererExceptionServeur(const std::exception& AException, const char* AOperation) {
  // varies: the exception caught is of any class
  if (!dynamic_cast<const EExceptionArretServeurNecessaire*>(&AException)) return;
  // The test for activity keeps a second such exception from deactivating a transport again.
  if (FUdp->Actif()) FUdp->Desactiver(MDA_ArretFonctionServeur, true);
  if (FTcp->Actif()) FTcp->Desactiver(MDA_ArretFonctionServeur, true);
  if (IPtr<IJournauxEvenements> journaux = GetJournauxEvenements())
    journaux->AjouterEvenement(CategorieJournalBase, PrioriteAnomalie, "GestionExceptionArretServeur", AOperation, 1);
  if (FSurArretNecessaire) FSurArretNecessaire(AException.what());
}

void TNvServeur::NotifierDebutRequete() {
  if (FSurDebutRequete) FSurDebutRequete();
}

void TNvServeur::NotifierFinRequete() {
  if (FSurFinRequete) FSurFinRequete();
}

// ---------------------------------------------------------------------------------------------------
// Sending orders (the network interlocutors)

IPtr<IResultat> TNvServeur::EnvoyerOrdreReseauAsynchrone(const TypeInfosEchange& aInfosEchange,
                                                         TOrdreReseau* aOrdreReseau, int32_t aAutorisationsSpeciales) {
  // Returns null in all cases, since sending yields no result; the synchronous version relies on
  // this method for the sending alone.
  if (!aOrdreReseau) return nullptr;
  TMemoryStream flux;
  IPtr<IBinaryFormatter> f = Formatter(flux);
  if (TInterlocuteur* i = aOrdreReseau->Interlocuteur()) f->SetContexte(i->ContexteSerialisation().get());
  f->SerialiserObjet(aOrdreReseau, TFSModeRequete::ClasseFormat());
  FTcp->EnvoyerOrdreReseau(aInfosEchange, aOrdreReseau->ClassType().Nom, aAutorisationsSpeciales,
                           std::string(flux.Contenu()));
  return nullptr;
}

// Sends an order and waits for its answer by turning the event loop. Failures to get one come back
// as an error result, not as an exception.
IPtr<IResultat> TNvServeur::EnvoyerOrdreReseauSynchrone(const TypeInfosEchange& aInfosEchange,
                                                        TOrdreReseau* aOrdreReseau, int32_t aAutorisationsSpeciales) {
  // An order that expects no answer is not sent from here, as the wait could never end with one.
  if (!aOrdreReseau || !aOrdreReseau->ReponseAttendue()) return nullptr;
  // There is one answer buffer. An order handled by the loop during the wait may itself want to
  // send synchronously, and would take or erase the answer of the first: it gets an error instead.
  if (FEnAttenteDeReponse) return IPtr<IResultat>(NouvelleErreur(MsgReentranceSynchrone));
  FEnAttenteDeReponse = true;
  // Cleared before the sending, so that an answer left from an earlier exchange cannot end this
  // wait.
  FReponseRecue = false;
  FBufferReponse.clear();
  // Frees the wait on each way out, exceptions included; otherwise later synchronous sends would
  // all be refused as re-entrant. Being declared before the stream and the formatter, it is
  // destroyed after them, and the buffer is still there while the answer is read.
  struct TFin {
    TNvServeur& S;
    ~TFin() {
      S.FEnAttenteDeReponse = false;
      S.FBufferReponse.clear();
    }
  } fin{*this};
  EnvoyerOrdreReseauAsynchrone(aInfosEchange, aOrdreReseau, aAutorisationsSpeciales);
  // The wait turns the event loop; it ends with the answer, the transport going down or the loop's end.
  while (!FReponseRecue && FTcp->Actif() && FTraiterUnMessage && FTraiterUnMessage()) {
  }
  // An empty buffer counts as no answer, even when one was announced as received.
  if (!FReponseRecue || FBufferReponse.empty()) return IPtr<IResultat>(NouvelleErreur(MsgSansReponse));
  TStringStream flux(FBufferReponse);
  IPtr<IBinaryFormatter> f = Formatter(flux);
  if (TInterlocuteur* i = aOrdreReseau->Interlocuteur()) f->SetContexte(i->ContexteSerialisation().get());
  return LireReponseOrdreReseau(f.get(), *aOrdreReseau);
}

}  // namespace nv
