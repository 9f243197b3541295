// Publish/subscribe on event paths: the tree of event nodes, the standard events and the events of the
// list of open bases.
#include "kernel/chemins_evenements.h"

#include <algorithm>
#include <charconv>
#include <iterator>

#include "core/aleatoire.h"
#include "core/formatter.h"

namespace nv {

namespace {

// Indexed directly by the enumeration's value, so the words must stay in the order of the
// enumerators: `evApi` is 4 and gives "API". Paths are compared as text, so a changed word also
// stops matching any subscription that spells it out.
constexpr const char* MotsGenre[] = {"APPLICATION", "BASE", "XICS", "PARAMBASE", "API", "HEBDO", "RESSOURCE"};
// Read both ways: `MotOperation` goes from value to word, `QuelleOperation` from word back to
// index. Position 2, "ApresCreation", has to remain `cNotifApresCreation`.
constexpr const char* MotsOperation[] = {"NotifGenerique",    "AvantCreation",     "ApresCreation",
                                         "AvantModification", "ApresModification", "AvantSuppression",
                                         "ApresSuppression"};
constexpr const char* MotsOuverture[] = {"NotifAvantOuverture", "NotifApresOuverture", "NotifAvantFermeture",
                                         "NotifApresFermeture"};
constexpr const char* MotsHebdo[] = {"NotifAnnulation", "NotifApModifSubst", "NotifAvSupprSubst", "NotifApSupprSubst"};
constexpr const char* MotsListeBases[] = {"ELB_AjoutCreation", "ELB_AjoutManuel", "ELB_Suppression"};

// The bound comes from the array's own size, so a table can grow without a change here. With the
// seven operation words, 6 is the last value accepted and 7 raises.
template <size_t N>
const char* Mot(const char* const (&AMots)[N], unsigned AValeur) {
  if (AValeur >= N) throw ERangeError(MsgErreurVerificationEtendue);
  return AMots[AValeur];
}

}  // namespace

const char* MotGenreEvenement(TypeGenreEvenement AGenre) { return Mot(MotsGenre, AGenre); }
const char* MotOperation(TypeOperation AOperation) { return Mot(MotsOperation, AOperation); }
const char* MotOperationOuverture(TypeOperationOuverture AOperation) { return Mot(MotsOuverture, AOperation); }
const char* MotOperationAPIHebdo(TypeOperationAPIHebdo AOperation) { return Mot(MotsHebdo, AOperation); }
const char* MotEvenementListeBase(TypeEvenementListeBase AEvenement) { return Mot(MotsListeBases, AEvenement); }

// ---------------------------------------------------------------------------------------------------
// TNoeudEvenement

TNoeudEvenement::TNoeudEvenement(TNoeudEvenement* AParent, std::string AContenu, uint32_t AHashContenu)
    : FContenu(std::move(AContenu)),
      FParent(AParent),
      FNiveau(AParent ? AParent->FNiveau + 1 : 0),
      FHashContenu(AHashContenu) {}

// The hash only spares most of the string comparisons; the word still decides, since two words may
// share a hash. A word has at most one child here because `CreerChemin` adds a node only after
// this search has failed.
TNoeudEvenement* TNoeudEvenement::Suffixe(std::string_view AMot, uint32_t AHash) const {
  for (const auto& s : FSuffixes)
    if (s->FHashContenu == AHash && s->FContenu == AMot) return s.get();
  return nullptr;
}

// ---------------------------------------------------------------------------------------------------
// TPublisher

// Counts the notifications under way; the last one to end runs the sweep they put off.
class TPublisher::TGardeNotification {
 public:
  explicit TGardeNotification(TPublisher& APublisher) : FPublisher(APublisher) { ++FPublisher.FNotificationsEnCours; }
  ~TGardeNotification() {
    // Being in a destructor, this also runs when a subscriber raises. A subscriber that notifies
    // again takes the count from 1 to 2 and back, so the sweep waits until no loop is still
    // walking the nodes.
    if (--FPublisher.FNotificationsEnCours == 0 && FPublisher.FBalayageEnAttente) {
      FPublisher.FBalayageEnAttente = false;
      FPublisher.Balayer(FPublisher.FRacine.get());
    }
  }
  TGardeNotification(const TGardeNotification&) = delete;
  TGardeNotification& operator=(const TGardeNotification&) = delete;

 private:
  TPublisher& FPublisher;
};

// The root exists from the start and is never freed: the walks begin there without a nil test, and
// cleaning stops at it because it has no parent.
TPublisher::TPublisher() : FRacine(std::make_unique<TNoeudEvenement>(nullptr, std::string(), HashMot(""))) {}

TPublisher::~TPublisher() = default;

uint32_t TPublisher::HashMot(std::string_view AMot) {
  // FNV-1a: words of one table differ mostly near their end ("AvantCreation", "ApresCreation").
  uint32_t h = 2166136261u;
  // Reading the bytes as unsigned keeps the hash of accented words independent of the signedness
  // of char. The product wraps modulo 2^32.
  for (unsigned char c : AMot) h = (h ^ c) * 16777619u;
  return h;
}

// A node's depth is both the number of words already matched and the index of the next one. With
// only "API" then "X" in the tree, the path "API", "X", "ApresCreation" stops at depth 2.
TNoeudEvenement* TPublisher::NoeudLePlusProfond(const TypeCheminEvenement& AChemin, bool AHonorerDesactivation) const {
  TNoeudEvenement* noeud = FRacine.get();
  for (;;) {
    // Tested before the length, so that a deactivation on the path's last node silences it too,
    // and one on the root silences everything.
    if (AHonorerDesactivation && noeud->EstDesactive()) return nullptr;
    if (static_cast<size_t>(noeud->FNiveau) == AChemin.size()) return noeud;
    const std::string& mot = AChemin[static_cast<size_t>(noeud->FNiveau)];
    TNoeudEvenement* suivant = noeud->Suffixe(mot, HashMot(mot));
    if (!suivant) return noeud;
    noeud = suivant;
  }
}

// Depth equal to the path's length means that every word matched. Deactivation is ignored, so one
// can still unsubscribe under a silenced node.
TNoeudEvenement* TPublisher::NoeudExact(const TypeCheminEvenement& AChemin) const {
  TNoeudEvenement* noeud = NoeudLePlusProfond(AChemin, false);
  return static_cast<size_t>(noeud->FNiveau) == AChemin.size() ? noeud : nullptr;
}

// Nodes made here start empty: the caller must put a subscription or a deactivation on the last
// one, or have it cleaned. Nodes are held by pointer, so growing a list of children during a
// notification leaves the addresses in use valid.
TNoeudEvenement* TPublisher::CreerChemin(const TypeCheminEvenement& AChemin) {
  TNoeudEvenement* noeud = NoeudLePlusProfond(AChemin, false);
  while (static_cast<size_t>(noeud->FNiveau) < AChemin.size()) {
    const std::string& mot = AChemin[static_cast<size_t>(noeud->FNiveau)];
    noeud->FSuffixes.push_back(std::make_unique<TNoeudEvenement>(noeud, mot, HashMot(mot)));
    noeud = noeud->FSuffixes.back().get();
  }
  return noeud;
}

bool TPublisher::Abonner(const TypeCheminEvenement& AChemin, const TypeCallbackNotification& AMethode) {
  // Refused before the path is created, which would otherwise leave empty nodes. An unassigned
  // entry also has a meaning of its own in the array: a slot waiting to be swept.
  if (!AMethode.EstAssignee()) return false;
  TNoeudEvenement* noeud = CreerChemin(AChemin);
  if (std::find(noeud->FCallbacks.begin(), noeud->FCallbacks.end(), AMethode) != noeud->FCallbacks.end()) return false;
  noeud->FCallbacks.push_back(AMethode);
  return true;
}

bool TPublisher::AbonnerATout(const TypeCallbackNotification& AMethode) {
  return Abonner(TypeCheminEvenement(), AMethode);
}

bool TPublisher::AbonnerOuDesabonner(bool AAbonner, const TypeCheminEvenement& AChemin,
                                     const TypeCallbackNotification& AMethode) {
  return AAbonner ? Abonner(AChemin, AMethode) : Desabonner(AChemin, AMethode);
}

bool TPublisher::Desabonner(const TypeCheminEvenement& AChemin, const TypeCallbackNotification& AMethode) {
  // Only the exact path counts: unsubscribing from "XICS" leaves a subscription of the same method
  // on "XICS", "T" in place.
  TNoeudEvenement* noeud = NoeudExact(AChemin);
  if (!noeud || !AMethode.EstAssignee()) return false;
  auto& callbacks = noeud->FCallbacks;
  bool retire = false;
  if (FNotificationsEnCours > 0) {
    // A notification may be walking this array: the entry is only emptied.
    for (auto& c : callbacks)
      if (c == AMethode) {
        // Erasing would shift the entries under the index of `Notifier`: if the first of three
        // methods removed itself, the second would move to position 0 and be skipped.
        c = TypeCallbackNotification();
        retire = true;
      }
  } else {
    const auto fin = std::remove(callbacks.begin(), callbacks.end(), AMethode);
    retire = fin != callbacks.end();
    callbacks.erase(fin, callbacks.end());
  }
  // Must come last, since it may free the node and with it the array that `callbacks` refers to.
  if (retire) Nettoyer(noeud);
  return retire;
}

void TPublisher::ViderAbonnes() {
  std::vector<TNoeudEvenement*> pile{FRacine.get()};
  while (!pile.empty()) {
    TNoeudEvenement* noeud = pile.back();
    pile.pop_back();
    // During a notification the arrays keep their size and the sweep is put off; that sweep then
    // also frees the nodes left empty. Outside one, the nodes remain. Deactivation counts are
    // untouched in both cases.
    if (FNotificationsEnCours > 0) {
      std::fill(noeud->FCallbacks.begin(), noeud->FCallbacks.end(), TypeCallbackNotification());
      FBalayageEnAttente = FBalayageEnAttente || !noeud->FCallbacks.empty();
    } else {
      noeud->FCallbacks.clear();
    }
    for (const auto& s : noeud->FSuffixes) pile.push_back(s.get());
  }
}

// Deactivation is checked once, before the first call: a subscriber that deactivates the path does
// not stop the notification under way.
void TPublisher::Notifier(const TypeCheminEvenement& AChemin, void* AArg) {
  TNoeudEvenement* noeud = NoeudLePlusProfond(AChemin, true);
  if (!noeud) return;
  // Has to exist before the first call: while it lives, no node is freed and no array shrinks, so
  // `noeud` and its parents remain valid whatever the subscribers do.
  TGardeNotification garde(*this);
  for (; noeud; noeud = noeud->FParent) {
    // A view into the caller's path, not a copy: a subscriber that keeps the words must copy them.
    // For "XICS", "T", "ApresCreation", "12", a subscriber on the first two words receives the
    // last two, and one on the root all four.
    const std::span<const std::string> reste(AChemin.data() + noeud->FNiveau,
                                             AChemin.size() - static_cast<size_t>(noeud->FNiveau));
    // Methods subscribed meanwhile on this node wait for the next notification.
    const size_t nombre = noeud->FCallbacks.size();
    for (size_t i = 0; i < nombre; ++i) {
      const TypeCallbackNotification methode = noeud->FCallbacks[i];  // the array may grow during the call
      if (methode.EstAssignee()) methode(this, reste, AArg);
    }
  }
}

void TPublisher::ActivationEvenement(const TypeCheminEvenement& AChemin, bool AActiver) {
  // The path is created even without subscribers, because the count needs a node to live on;
  // subscriptions added below it later are silenced as well. Two deactivations need two
  // activations.
  TNoeudEvenement* noeud = CreerChemin(AChemin);
  if (!AActiver)
    ++noeud->FNbDesactivations;
  else if (noeud->FNbDesactivations > 0)
    --noeud->FNbDesactivations;
  // Frees the nodes just created when an activation found nothing to undo. A node still
  // deactivated is kept.
  Nettoyer(noeud);
}

void TPublisher::Nettoyer(TNoeudEvenement* ANoeud) {
  if (FNotificationsEnCours > 0) {
    FBalayageEnAttente = true;
    return;
  }
  // Climbs while the node serves no purpose: removing the only subscription on "XICS", "T",
  // "ApresCreation" frees all three nodes, but another subscriber on "T" stops the climb there.
  while (ANoeud->FParent && ANoeud->FCallbacks.empty() && ANoeud->FSuffixes.empty() && !ANoeud->EstDesactive()) {
    // Read before the erase, which destroys the node.
    TNoeudEvenement* parent = ANoeud->FParent;
    auto& freres = parent->FSuffixes;
    freres.erase(std::find_if(freres.begin(), freres.end(), [ANoeud](const auto& s) { return s.get() == ANoeud; }));
    ANoeud = parent;
  }
}

void TPublisher::Balayer(TNoeudEvenement* ANoeud) {
  auto& callbacks = ANoeud->FCallbacks;
  // Keeps the remaining methods in subscription order.
  callbacks.erase(std::remove(callbacks.begin(), callbacks.end(), TypeCallbackNotification()), callbacks.end());
  auto& suffixes = ANoeud->FSuffixes;
  // Children go first, so that a node whose last child has just been freed is seen as empty, and a
  // whole dead branch disappears in one pass.
  for (const auto& s : suffixes) Balayer(s.get());
  suffixes.erase(
      std::remove_if(suffixes.begin(), suffixes.end(),
                     [](const auto& s) { return s->FCallbacks.empty() && s->FSuffixes.empty() && !s->EstDesactive(); }),
      suffixes.end());
}

// ---------------------------------------------------------------------------------------------------
// TPublisherStd

TypeCheminEvenement TPublisherStd::EvenementOperation(std::string_view APremierMot, const std::string* AObjetRef,
                                                      TypeOperation AOperation, uint32_t ANumero) {
  TypeCheminEvenement chemin;
  chemin.reserve(4);
  chemin.emplace_back(APremierMot);
  if (AObjetRef) chemin.push_back(*AObjetRef);
  // The generic word is written when a number follows, to keep the number in its place for the
  // decoders: generic with 5 gives "NotifGenerique", "5", while generic with 0 adds nothing.
  if (AOperation != cNotifGenerique || ANumero != 0) chemin.emplace_back(MotOperation(AOperation));
  if (ANumero != 0) chemin.push_back(std::to_string(ANumero));
  return chemin;
}

TypeCheminEvenement TPublisherStd::EvenementApi(const std::string& AObjetRef, TypeOperation AOperation,
                                                uint32_t ANumero) {
  return EvenementOperation(MotsGenre[evApi], &AObjetRef, AOperation, ANumero);
}

TypeCheminEvenement TPublisherStd::EvenementApi(const TypeCheminEvenement& AMots) {
  TypeCheminEvenement chemin;
  chemin.reserve(AMots.size() + 1);
  chemin.emplace_back(MotsGenre[evApi]);
  chemin.insert(chemin.end(), AMots.begin(), AMots.end());
  return chemin;
}

TypeCheminEvenement TPublisherStd::EvenementApiHebdo(TypeOperationAPIHebdo AOperation, uint32_t ANumero) {
  TypeCheminEvenement chemin{MotsGenre[evHebdo], MotOperationAPIHebdo(AOperation)};
  if (ANumero != 0) chemin.push_back(std::to_string(ANumero));
  return chemin;
}

TypeCheminEvenement TPublisherStd::EvenementApiHebdo(TypeOperationAPIHebdo AOperation, uint32_t ANumero,
                                                     uint32_t ANumero2) {
  // Both numbers are written even when 0, so the second keeps its position: 0 and 7 end in "0",
  // "7". The one-number form drops a 0, so its path is then a prefix of this one.
  return {MotsGenre[evHebdo], MotOperationAPIHebdo(AOperation), std::to_string(ANumero), std::to_string(ANumero2)};
}

void TPublisherStd::NotifierApi(const std::string& AObjetRef, TypeOperation AOperation, void* AArg, uint32_t ANumero) {
  // The suspension is tested here and not in `Notifier`, so a direct call to `Notifier` goes out
  // even while notifications are suspended.
  if (!NotificationsSuspendues()) Notifier(EvenementApi(AObjetRef, AOperation, ANumero), AArg);
}

void TPublisherStd::NotifierApiHebdo(TypeOperationAPIHebdo AOperation, uint32_t ANumero, void* AArg) {
  if (!NotificationsSuspendues()) Notifier(EvenementApiHebdo(AOperation, ANumero), AArg);
}

void TPublisherStd::NotifierApiHebdo(TypeOperationAPIHebdo AOperation, uint32_t ANumero, void* AArg,
                                     uint32_t ANumero2) {
  if (!NotificationsSuspendues()) Notifier(EvenementApiHebdo(AOperation, ANumero, ANumero2), AArg);
}

TypeOperation TPublisherStd::QuelleOperation(std::string_view AMot) {
  for (size_t i = 0; i < std::size(MotsOperation); ++i)
    if (AMot == MotsOperation[i]) return static_cast<TypeOperation>(i);
  // An unknown word and "NotifGenerique" itself give the same result; the caller cannot tell them
  // apart.
  return cNotifGenerique;
}

uint32_t TPublisherStd::QuelArticle(std::string_view AMot) {
  uint32_t valeur = 0;
  if (AMot.empty() || !std::all_of(AMot.begin(), AMot.end(), [](char c) { return c >= '0' && c <= '9'; })) return 0;
  const auto [fin, erreur] = std::from_chars(AMot.data(), AMot.data() + AMot.size(), valeur);
  // "4294967295" is accepted, while "4294967296" overflows and gives 0. As the paths built from
  // one number omit a 0, the result 0 can stand for "no number".
  return erreur == std::errc() && fin == AMot.data() + AMot.size() ? valeur : 0;
}

// For a subscription that already includes the operation's word, so that the number comes first.
uint32_t TPublisherStd::Article(std::span<const std::string> AMots) {
  return AMots.empty() ? 0 : QuelArticle(AMots[0]);
}

// For a subscription that stops just before the operation: "ApresCreation", "12" gives
// `cNotifApresCreation` and 12.
void TPublisherStd::OpEtArticle(std::span<const std::string> AMots, TypeOperation& AOperation, uint32_t& ANumero) {
  AOperation = AMots.empty() ? cNotifGenerique : QuelleOperation(AMots[0]);
  ANumero = AMots.size() < 2 ? 0 : QuelArticle(AMots[1]);
}

// For a subscription on the first word alone, where the class name still precedes the operation.
void TPublisherStd::NetXiOpEtArticle(std::span<const std::string> AMots, std::string& AClasse,
                                     TypeOperation& AOperation, uint32_t& ANumero) {
  AClasse = AMots.empty() ? std::string() : AMots[0];
  AOperation = AMots.size() < 2 ? cNotifGenerique : QuelleOperation(AMots[1]);
  ANumero = AMots.size() < 3 ? 0 : QuelArticle(AMots[2]);
}

void TPublisherStd::OpEtParametre(std::span<const std::string> AMots, TypeOperation& AOperation,
                                  std::string& AParametre) {
  AOperation = AMots.empty() ? cNotifGenerique : QuelleOperation(AMots[0]);
  AParametre = AMots.size() < 2 ? std::string() : AMots[1];
}

void TPublisherStd::InhiberAffichage() {
  // Only the outermost call touches the tree: three nested calls put a single deactivation on the
  // "API" node.
  if (FCompteurInhibationAffichage == 0) ActivationEvenement({MotsGenre[evApi]}, false);
  ++FCompteurInhibationAffichage;
}

void TPublisherStd::DesinhiberAffichage() {
  // A surplus call is ignored; it would otherwise lift a deactivation that someone else put on
  // "API" through `ActivationEvenement`.
  if (FCompteurInhibationAffichage == 0) return;
  if (--FCompteurInhibationAffichage == 0) ActivationEvenement({MotsGenre[evApi]}, true);
}

// ---------------------------------------------------------------------------------------------------
// TPublisherListeBases

TypeCheminEvenement TPublisherListeBases::EvenementListeBases(TypeEvenementListeBase AEvenement) {
  // With a single word, a subscriber to one event receives no words; a subscriber to everything
  // receives that word and can decode it with `QuelEvenementListeBases`.
  return {MotEvenementListeBase(AEvenement)};
}

void TPublisherListeBases::NotifierEvenementListeBases(TypeEvenementListeBase AEvenement, void* AArg) {
  Notifier(EvenementListeBases(AEvenement), AArg);
}

int32_t TPublisherListeBases::QuelEvenementListeBases(std::string_view AMot) {
  for (size_t i = 0; i < std::size(MotsListeBases); ++i)
    if (AMot == MotsListeBases[i]) return static_cast<int32_t>(i);
  // No enumerator can mean "none" here, since 0 is already `ELB_AjoutCreation`; test for -1 before
  // converting to the enumeration.
  return -1;
}

}  // namespace nv
