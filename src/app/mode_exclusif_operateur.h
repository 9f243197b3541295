// The operator's exclusive mode: the server's operator (the server itself, through no connection)
// takes the base to itself as a client takes it, the clients then kept out exactly as when one of them
// holds it.
//
// The holder is the server's network side, which the application layer cannot see: the server component
// registers `IModeExclusifOperateur` in the extension registry while it listens. `ChangerModeExclusifOperateur`
// is the work of the server application's `ChangeModeExclusif`: without a registered holder (nothing
// listens, no client can be kept out) every change is granted; a refusal is journalled and, unless
// silent, shown to the operator.
//
// Threads: main thread only.
#pragma once

#include <string>

#include "app/application_commune.h"
#include "core/interface.h"

namespace nv {

inline constexpr const char* MsgTitreModeExclusif = "Mode exclusif";
// A client holds the exclusive mode: the operator cannot take it.
inline constexpr const char* MsgModeExclusifDetenuParUnClient = "Le mode exclusif est détenu par un client";
// The clients left locked by the last holder have not all caught up.
inline constexpr const char* MsgModeExclusifVerrouille =
    "Le mode exclusif est verrouillé : des clients n'ont pas encore repris la base";
// A refusal, journalled: the command asking for it ("%s" empty when none), then the reason.
inline constexpr const char* MsgModeExclusifOperateurRefuse = "Mode exclusif refusé à l'opérateur%s : %s";

struct IModeExclusifOperateur : virtual IInterface {
  static constexpr TGUID IID = Guid("{4E20627C-B833-4C7E-A056-78A7CA63AB04}");
  // Takes the exclusive mode for the operator; false with the reason in ARaison when it cannot be had
  // (a client holds it, or the base is locked). Taking it while the operator holds it is granted.
  virtual bool PrendreModeExclusifOperateur(TypeActionExclusive AAction, std::string& ARaison) = 0;
  // Gives the base back to the clients; nothing when the operator does not hold it.
  virtual void QuitterModeExclusifOperateur() = 0;
  virtual bool ModeExclusifOperateur() = 0;
};

// The registered holder; nil when none.
IPtr<IModeExclusifOperateur> GetModeExclusifOperateur();

// AOn takes the mode (for AAction), else leaves it. AChaineCommande names the command that asked
// (journalled and shown with a refusal); AbSilencieux shows no box. True when the operator now holds
// the mode (AOn) or has left it.
bool ChangerModeExclusifOperateur(bool AOn, TypeActionExclusive AAction, const std::string& AChaineCommande,
                                  bool AbSilencieux);

}  // namespace nv
