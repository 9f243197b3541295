// The application-state controller: verifiers before putting a base in service, and the state events
// of the automatic archive and save turned into journal entries or supervisor messages.
#include "app/controleur_etat_application.h"

#include <utility>

#include "app/gestion_base_utilisateurs.h"
#include "core/journaux_evenements.h"
#include "kernel/liste_net_bases.h"

namespace nv {

namespace {

// Indexed by TypeRaccourciEvenementEtatApplication: the order must follow the enumeration. The
// same texts are compared in SurEvenementEtatApplication, so sender and receiver cannot differ.
constexpr const char* NomsRaccourcis[] = {"ECA_Tous", "ECA_EchecArchivage", "ECA_EchecSauvegarde"};

// The default supplier of the base's identifier. It throws when no base is current, or when the
// current one does not offer IIdentifiantBase, rather than give an empty identifier.
std::string IdentifiantBaseCourante() {
  TNetBase* netBase = NetBaseCourante();
  IPtr<IIdentifiantBase> identifiant =
      netBase ? Supports<IIdentifiantBase>(static_cast<IInterface*>(netBase)) : nullptr;
  if (!identifiant) throw Exception("Aucune base courante");
  return identifiant->GetIdentifiantBase();
}

}  // namespace

const char* NomRaccourciEvenementEtatApplication(TypeRaccourciEvenementEtatApplication AGenre) {
  // A value past the last name would read beyond the table.
  if (AGenre > ECA_EchecSauvegarde) throw ERangeError("Erreur de vérification d'étendue");
  return NomsRaccourcis[AGenre];
}

// ECA_Tous gives the one-word path that Abonner subscribes to; ECA_EchecArchivage gives that word
// followed by "ECA_EchecArchivage".
TypeCheminEvenement CheminEvenementEtatApplication(TypeRaccourciEvenementEtatApplication AGenre) {
  if (AGenre == ECA_Tous) return {MotEtatApplication};
  return {MotEtatApplication, NomRaccourciEvenementEtatApplication(AGenre)};
}

void NotifierEvenementEtatApplication(TPublisher* APublisher, TypeRaccourciEvenementEtatApplication AGenre,
                                      const std::string& AInfo) {
  // The argument travels as an untyped pointer, which the receiver reads back as a string. It
  // points to this local copy, so a subscriber must not keep it after the call.
  std::string info = AInfo;
  APublisher->Notifier(CheminEvenementEtatApplication(AGenre), &info);
}

NV_SERIALISABLE(TErreurVerifierAvantMiseEnService)
NV_SERIALISABLE(TResultatVerifierAvantMiseEnService)
NV_SERIALISABLE(TErrSauvegardeLectureSeule)
NV_SERIALISABLE(TErrArchivageLectureSeule)

// ---------------------------------------------------------------------------------------------------

TControleurEtatApplication::TControleurEtatApplication(bool AVersionHebergee)
    : TObjetInterfacable(true),
      FListeMessagesAEnvoyer(std::make_unique<TListeMessagesAEnvoyer>()),
      FVersionHebergee(AVersionHebergee),
      FFournisseurIdentifiantBase(IdentifiantBaseCourante) {}

TControleurEtatApplication::~TControleurEtatApplication() = default;

bool TControleurEtatApplication::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IControleurEtatApplication>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
}

// Nil is accepted: the queue then lives in memory only, and EcrireParametres does nothing.
void TControleurEtatApplication::SetPersistanceParametresApplicatif(
    IPersistanceParametresApplicatif* APersistanceParametresApp) {
  FPersistance = APersistanceParametresApp;
  try {
    FListeMessagesAEnvoyer->InitialiserPersistance(FPersistance ? FPersistance->GetNodeRoot() : nullptr);
  } catch (const std::exception&) {
    // The stored messages that could not be read stay in the document untouched: neither the queue
    // nor the file is written from now on.
    FPersistance = nullptr;
    // The queue is detached as well as the file: otherwise it would stay bound to a document that
    // it could not read.
    FListeMessagesAEnvoyer->InitialiserPersistance(nullptr);
  }
}

void TControleurEtatApplication::EcrireParametres() {
  if (FPersistance) FPersistance->EcrireFichier();
}

// Returns the position at the time of adding; a later removal shifts those that follow. Duplicates
// are not refused: a verifier added twice runs twice.
int32_t TControleurEtatApplication::AjouterVerificateur(IVerificateurAvantMiseEnService* AVerificateur) {
  FListeVerificateurs.emplace_back(AVerificateur);
  return static_cast<int32_t>(FListeVerificateurs.size()) - 1;
}

// Compares by address and removes the first match only, so a verifier added twice needs two
// removals. False when it is not in the list.
bool TControleurEtatApplication::EnleverVerificateur(IVerificateurAvantMiseEnService* AVerificateur) {
  for (auto it = FListeVerificateurs.begin(); it != FListeVerificateurs.end(); ++it)
    if (it->get() == AVerificateur) {
      // The erasure invalidates the iterator, hence the immediate return.
      FListeVerificateurs.erase(it);
      return true;
    }
  return false;
}

// Nil means that no verifier had anything to report. Otherwise the replies are gathered, in the
// order of adding, under one result created at the first reply. The copied list also holds a
// reference to each verifier, so one that removes itself stays alive until the walk ends.
IPtr<IResultat> TControleurEtatApplication::VerifierAvantMiseEnService() {
  IPtr<IResultat> resultat;
  // A verifier may remove itself while it runs: the list is walked over a copy.
  const std::vector<IPtr<IVerificateurAvantMiseEnService>> verificateurs = FListeVerificateurs;
  for (const auto& verificateur : verificateurs) {
    if (!verificateur) continue;
    IPtr<IResultat> reponse = verificateur->Verifier();
    if (!reponse) continue;
    if (!resultat) {
      if (reponse->GetEstUneErreur())
        resultat = IPtr<IResultat>(Creer<TErreurVerifierAvantMiseEnService>());
      else
        resultat = IPtr<IResultat>(Creer<TResultatVerifierAvantMiseEnService>());
    }
    resultat->Add(reponse);
  }
  return resultat;
}

// Abonner and Desabonner both take the callback from here, so that the unsubscription designates
// the same object and method as the subscription.
TypeCallbackNotification TControleurEtatApplication::Callback() {
  return TypeCallbackNotification::De(this, &TControleurEtatApplication::SurEvenementEtatApplication);
}

void TControleurEtatApplication::Abonner(TPublisher* APublisher) {
  // Subscribing to the first word alone covers the events below it; the handler then finds the
  // event's name as the first element of the path it receives.
  if (APublisher) APublisher->Abonner({MotEtatApplication}, Callback());
}

void TControleurEtatApplication::Desabonner(TPublisher* APublisher) {
  if (APublisher) APublisher->Desabonner({MotEtatApplication}, Callback());
}

// The result is the user's Ident as text, not the record number used to fetch it. It throws when
// there is no user table, when the supervisor's number is 0 or when the record cannot be read.
std::string TControleurEtatApplication::IdentifiantSuperviseur() {
  ITableUtilisateurs* table = GetTableUtilisateurs();
  TypeUtilisateur superviseur;
  const uint32_t numero = table ? table->NumeroArticleSuperviseur() : 0;
  if (numero == 0 || !table->TryGet(numero, superviseur)) throw Exception(MsgSPRNonTrouve);
  return std::to_string(superviseur.Ident);
}

// The recipient's key is the number as text, and must match what IdentifiantSuperviseur gives: a
// supervisor whose Ident is 12 has messages under "12". The caller therefore passes the Ident, not
// the record number.
TListeMessagesParDestinataire* TControleurEtatApplication::GetMessages(const std::string& AIdentifiantBase,
                                                                       uint32_t ANumeroUtilisateur) {
  TListeMessagesParDestinataire* messages =
      FListeMessagesAEnvoyer->GetMessages(AIdentifiantBase, std::to_string(ANumeroUtilisateur));
  // The messages are the caller's once taken: a failed write of the file keeps its older copy (which
  // may give them again after a restart) rather than losing them.
  try {
    // Saved at once so that messages already taken are not given again at the next start.
    EcrireParametres();
  } catch (const std::exception&) {
  }
  return messages;
}

// Reports no failure to the caller: if the supervisor cannot be found, the message is not queued.
// If only the writing fails, it has already been added to the queue in memory.
void TControleurEtatApplication::AjouterMessagePourSuperviseur(const std::string& AIdentifiantBase,
                                                               const IPtr<IResultat>& AMessage) {
  try {
    FListeMessagesAEnvoyer->AjouterMessage(AIdentifiantBase, IdentifiantSuperviseur(), AMessage);
    EcrireParametres();
  } catch (const std::exception&) {
  }
}

// Runs inside the publisher's notification, during an automatic archive or save: standard
// exceptions stop here so that a failure to report does not disturb the operation that reports it.
void TControleurEtatApplication::SurEvenementEtatApplication(TPublisher*, std::span<const std::string> AChemin,
                                                             void* AArg) {
  // No name is left in the path when the event was sent with ECA_Tous; it then designates no
  // particular failure.
  if (AChemin.empty()) return;
  try {
    // AArg must point to a std::string, as NotifierEvenementEtatApplication sends it; null stands
    // for no information.
    const std::string info = AArg ? *static_cast<const std::string*>(AArg) : std::string();
    IPtr<IResultat> message;
    if (AChemin[0] == NomsRaccourcis[ECA_EchecArchivage])
      message = IPtr<IResultat>(Creer<TMessageEchecArchivage>(info));
    else if (AChemin[0] == NomsRaccourcis[ECA_EchecSauvegarde])
      message = IPtr<IResultat>(Creer<TMessageEchecSauvegarde>(info));
    else
      return;
    // The hosted version writes to the event journal instead of queuing for the supervisor, so
    // this path needs neither a current base nor a user table.
    if (FVersionHebergee) {
      // One line for the message and one for each descendant: a message A with descendants B and C
      // gives "-A\r\n-B\r\n-C".
      std::string detail = "-" + message->GetMessage();
      for (const IPtr<IResultat>& descendant : message->Descendants())
        if (descendant) detail += "\r\n-" + descendant->GetMessage();
      if (IPtr<IJournauxEvenements> journaux = GetJournauxEvenements())
        journaux->AjouterEvenement("Base", "Anomalie", MsgEchecArchivageOuSauvegarde, detail, 1);
      return;
    }
    // Both identifiers are obtained before anything is added: if either call throws, the queue
    // stays as it was and the file is not written.
    FListeMessagesAEnvoyer->AjouterMessage(FFournisseurIdentifiantBase(), IdentifiantSuperviseur(), message);
    EcrireParametres();
  } catch (const std::exception&) {
  }
}

}  // namespace nv
