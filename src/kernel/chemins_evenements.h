// Publish/subscribe on event paths.
//
// An event is a path of words ("XICS", a table's class name, "ApresCreation", "12"). A subscriber
// registers a method on a prefix of such paths and is called for every event that starts with it,
// receiving the words of the event that follow its prefix. A publisher keeps its subscriptions in a tree
// of event nodes, one node per word: a notification walks down one branch to the deepest node the path
// reaches, then calls the methods of that node and of each ancestor up to the root, the deepest first
// and each node's methods in subscription order. Deactivating a node (nested counter) silences every
// event whose path goes through it, subscribers of its ancestors included.
//
// `TPublisherStd` adds the words of the standard events, the paths of the "API" and "HEBDO" events with
// their decoders, the nested display inhibition of "API" events and the API-blocking counter.
// `TPublisherListeBases` announces the bases added to or removed from the list of open bases.
//
// Invariants: a method is subscribed at most once on one path; a node emptied by an unsubscription or
// an activation is freed with its emptied ancestors (ViderAbonnes alone keeps the emptied nodes).
//
// Ownership and lifetime: the publisher owns its tree. Subscriptions are plain method references:
// subscribers unsubscribe before they die. Subscribing, unsubscribing, emptying and (de)activating are
// allowed from inside a notification: a method unsubscribed during a notification is not called any
// more by it, and nodes emptied meanwhile are freed when the outermost notification ends. An exception
// raised by a subscriber reaches the notifier; the subscribers after it are not called.
//
// Threads: none of its own; a publisher is used by the thread that changes its base.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/evenements.h"
#include "core/objet.h"

namespace nv {

class TPublisher;

using TypeCheminEvenement = std::vector<std::string>;
// A subscriber's method: (publisher, the words of the event after the subscription's path, argument).
using TypeCallbackNotification = TMethode<void(TPublisher*, std::span<const std::string>, void*)>;

// The first word of a standard event.
enum TypeGenreEvenement : uint8_t { evApplication, evBase, evXiCS, evParamBase, evApi, evHebdo, evRessource };
// Operations on an article.
enum TypeOperation : uint8_t {
  cNotifGenerique,
  cNotifAvantCreation,
  cNotifApresCreation,
  cNotifAvantModification,
  cNotifApresModification,
  cNotifAvantSuppression,
  cNotifApresSuppression
};
// Opening and closing.
enum TypeOperationOuverture : uint8_t {
  cNotifAvantOuverture,
  cNotifApresOuverture,
  cNotifAvantFermeture,
  cNotifApresFermeture
};
// Changes of the weekly timetable.
enum TypeOperationAPIHebdo : uint8_t {
  cNotifAnnulationCours,
  cNotifApresModifSubstitut,
  cNotifAvantSupprSubstitut,
  cNotifApresSupprSubstitut
};
// Events of the list of open bases.
enum TypeEvenementListeBase : uint8_t { ELB_AjoutCreation, ELB_AjoutManuel, ELB_Suppression };

// The words of the values (ERangeError "Erreur de vérification d'étendue" for a value outside its
// enumeration).
const char* MotGenreEvenement(TypeGenreEvenement AGenre);
const char* MotOperation(TypeOperation AOperation);
const char* MotOperationOuverture(TypeOperationOuverture AOperation);
const char* MotOperationAPIHebdo(TypeOperationAPIHebdo AOperation);
const char* MotEvenementListeBase(TypeEvenementListeBase AEvenement);

// One node of a publisher's tree; a node of depth k holds word k - 1 of the paths through it.
class TNoeudEvenement {
 public:
  TNoeudEvenement(TNoeudEvenement* AParent, std::string AContenu, uint32_t AHashContenu);
  TNoeudEvenement(const TNoeudEvenement&) = delete;
  TNoeudEvenement& operator=(const TNoeudEvenement&) = delete;

  bool EstDesactive() const { return FNbDesactivations > 0; }
  // The child holding the word, or nullptr.
  TNoeudEvenement* Suffixe(std::string_view AMot, uint32_t AHash) const;

  std::string FContenu;  // empty for the root
  int32_t FNbDesactivations = 0;
  TNoeudEvenement* FParent;  // nullptr for the root
  int32_t FNiveau;           // 0 for the root
  uint32_t FHashContenu;
  std::vector<std::unique_ptr<TNoeudEvenement>> FSuffixes;
  // Unassigned entries stand for methods unsubscribed during a notification, until it ends.
  std::vector<TypeCallbackNotification> FCallbacks;
};

class TPublisher : public TObject {
  NV_CLASSE(TPublisher, TObject)
 public:
  TPublisher();
  ~TPublisher() override;

  // True when added (false when the method is already there or unassigned).
  bool Abonner(const TypeCheminEvenement& AChemin, const TypeCallbackNotification& AMethode);
  // Subscription at the root: every event.
  bool AbonnerATout(const TypeCallbackNotification& AMethode);
  bool AbonnerOuDesabonner(bool AAbonner, const TypeCheminEvenement& AChemin, const TypeCallbackNotification& AMethode);
  // True when the method was subscribed on exactly that path (and is not any more).
  bool Desabonner(const TypeCheminEvenement& AChemin, const TypeCallbackNotification& AMethode);
  // Removes every subscription; the nodes stay.
  void ViderAbonnes();
  void Notifier(const TypeCheminEvenement& AChemin, void* AArg);
  // Takes one deactivation off the node of the path (never below none) or adds one.
  void ActivationEvenement(const TypeCheminEvenement& AChemin, bool AActiver);

  const TNoeudEvenement& Racine() const { return *FRacine; }
  // The hash of a word compared before the word itself.
  static uint32_t HashMot(std::string_view AMot);

  // Diagnostic switch for the subscribers that trace what they receive.
  bool AvecTraceDebug = false;

 private:
  class TGardeNotification;

  // The deepest existing node of the path; nullptr when AHonorerDesactivation and a deactivated node
  // lies on the way.
  TNoeudEvenement* NoeudLePlusProfond(const TypeCheminEvenement& AChemin, bool AHonorerDesactivation) const;
  // The node of the whole path, or nullptr when it does not exist.
  TNoeudEvenement* NoeudExact(const TypeCheminEvenement& AChemin) const;
  // The node of the whole path, created with the missing nodes.
  TNoeudEvenement* CreerChemin(const TypeCheminEvenement& AChemin);
  // Frees the node when empty, then its parent when empty, up to the root (later during a notification).
  void Nettoyer(TNoeudEvenement* ANoeud);
  // Drops the entries unsubscribed during notifications and frees the empty nodes below ANoeud.
  void Balayer(TNoeudEvenement* ANoeud);

  std::unique_ptr<TNoeudEvenement> FRacine;
  int32_t FNotificationsEnCours = 0;
  bool FBalayageEnAttente = false;
};

class TPublisherStd : public TPublisher {
  NV_CLASSE(TPublisherStd, TPublisher)
 public:
  // Whether notifications are suspended (a base's publisher: its base is in simulation).
  virtual bool NotificationsSuspendues() const = 0;

  // APremierMot, AObjetRef when given, then the operation's word when the operation is not generic or
  // the number is not 0, then the number in decimal when it is not 0.
  static TypeCheminEvenement EvenementOperation(std::string_view APremierMot, const std::string* AObjetRef,
                                                TypeOperation AOperation, uint32_t ANumero);
  // "API", the object reference, the operation's word and the number as EvenementOperation.
  static TypeCheminEvenement EvenementApi(const std::string& AObjetRef, TypeOperation AOperation, uint32_t ANumero);
  // "API" followed by the words.
  static TypeCheminEvenement EvenementApi(const TypeCheminEvenement& AMots);
  // "HEBDO", the operation's word, then the number when it is not 0.
  static TypeCheminEvenement EvenementApiHebdo(TypeOperationAPIHebdo AOperation, uint32_t ANumero);
  // "HEBDO", the operation's word and both numbers.
  static TypeCheminEvenement EvenementApiHebdo(TypeOperationAPIHebdo AOperation, uint32_t ANumero, uint32_t ANumero2);

  // Notify the corresponding path, unless notifications are suspended.
  void NotifierApi(const std::string& AObjetRef, TypeOperation AOperation, void* AArg, uint32_t ANumero);
  void NotifierApiHebdo(TypeOperationAPIHebdo AOperation, uint32_t ANumero, void* AArg);
  void NotifierApiHebdo(TypeOperationAPIHebdo AOperation, uint32_t ANumero, void* AArg, uint32_t ANumero2);

  // Decoding the words a subscriber receives.
  // The operation whose word it is; cNotifGenerique when none.
  static TypeOperation QuelleOperation(std::string_view AMot);
  // The decimal number the word holds (digits only, 32 bits); 0 otherwise.
  static uint32_t QuelArticle(std::string_view AMot);
  // The number of the first word; 0 without words.
  static uint32_t Article(std::span<const std::string> AMots);
  // The operation of the first word and the number of the second (0 when missing).
  static void OpEtArticle(std::span<const std::string> AMots, TypeOperation& AOperation, uint32_t& ANumero);
  // The first word (a table's class name), the operation of the second and the number of the third.
  static void NetXiOpEtArticle(std::span<const std::string> AMots, std::string& AClasse, TypeOperation& AOperation,
                               uint32_t& ANumero);
  // The operation of the first word and the second word (a parameter name; empty when missing).
  static void OpEtParametre(std::span<const std::string> AMots, TypeOperation& AOperation, std::string& AParametre);

  // Nested silencing of every "API" event.
  void InhiberAffichage();
  void DesinhiberAffichage();
  // A nested blocking counter (never below 0) that the callers consult.
  void BloquerApi() { ++FCompteurBlocageApi; }
  void DebloquerApi() {
    if (FCompteurBlocageApi > 0) --FCompteurBlocageApi;
  }
  bool GetBlocageApi() const { return FCompteurBlocageApi > 0; }

 private:
  int32_t FCompteurInhibationAffichage = 0;
  int32_t FCompteurBlocageApi = 0;
};

class TPublisherListeBases : public TPublisher {
  NV_CLASSE(TPublisherListeBases, TPublisher)
 public:
  // The one-word path of the event.
  static TypeCheminEvenement EvenementListeBases(TypeEvenementListeBase AEvenement);
  void NotifierEvenementListeBases(TypeEvenementListeBase AEvenement, void* AArg);
  // The event of that name, -1 when none.
  static int32_t QuelEvenementListeBases(std::string_view AMot);
};

}  // namespace nv
