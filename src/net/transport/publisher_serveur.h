// The server's publisher and the two accessors of the server's extensions.
//
// `TPublisherServeur` announces the events of the server component to the windows that follow it:
// each event is a one-word path, the event's name ("ES_OnNomBaseChange"), on the kernel's publisher.
// What each event means and when it is raised is the server component's.
//
// `GetExtensionServeur` and `GetExtensionGestionUtilisateurConnecte` find the running server and the
// connected-user manager in the process's extension registry; nil while nothing is registered under
// their GUID. `IServeur` is declared here with its GUID so that the lower windows and tasks can ask for
// it; the server component, which implements it, adds its operations.
//
// Threads: main thread only.
#pragma once

#include <cstdint>
#include <string_view>

#include "app/gestion_utilisateur_connecte.h"
#include "core/interface.h"
#include "core/type_info.h"
#include "kernel/chemins_evenements.h"

namespace nv {

NV_ENUM_NON_SCOPEE(TypeEvenementServeur, uint8_t, ES_OnRefusActivation, ES_QueryDesactivation,
                   ES_OnChangementActivationTcp, ES_OnChangementsBasesUtilisateurs, ES_OnChangementModeExclusif,
                   ES_OnAvantExecutionRequete, ES_OnApresExecutionRequete, ES_OnErreurSocketTCP, ES_OnNomBaseChange,
                   ES_OnChangementClientsPresents, ES_OnChangementClientsConnectes, ES_OnChangementClientsAContacter,
                   ES_OnChargementBase)
// What QuelEvenementServeur answers for a text that names no event.
inline constexpr uint8_t EvenementServeurInconnu = 255;

class TPublisherServeur : public TPublisher {
  NV_CLASSE(TPublisherServeur, TPublisher)
 public:
  // The path of a server event: one word, its name.
  static TypeCheminEvenement EvenementServeur(TypeEvenementServeur AEvt);
  // Notifies the subscribers of the event's path (and of its ancestors: the root).
  void NotifierEvenementServeur(TypeEvenementServeur AEvt, void* AArg);
  // The event named exactly by the text; EvenementServeurInconnu (255) otherwise.
  static uint8_t QuelEvenementServeur(std::string_view AMorceauEvt);
};

// The server component, as the extension registry knows it.
struct IServeur : virtual IInterface {
  static constexpr TGUID IID = Guid("{4BB83311-72B8-4400-A065-56720087C40D}");
};

// The registered extensions; nil when none is registered. EIntfCastError when the registered object
// lacks the interface.
IPtr<IServeur> GetExtensionServeur();
IPtr<IGestionUtilisateurConnecte> GetExtensionGestionUtilisateurConnecte();

}  // namespace nv
