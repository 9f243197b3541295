// The forecast conversion of old bases (net/services/conversion_previsionnel.h) plugged into the after-load
// corrections of the server's product bases: the step "17 ConversionPrevisionnelAvant15" of a base runs the
// conversion over the old forecast tables and the converter of service classes that its read kept; every
// other step goes to the steps registered before (none: nothing). The conversion is all or nothing: it
// runs as one level of the base's transaction, and a step that fails takes back every change made before
// it (the tables stay as read, not half converted). A conversion that fails is written to the event
// journal (category "Base", with the base's name and the message); the load itself goes on.
//
// `EnregistrerConversionPrevisionnelApresChargement` is called once by the server program at start-up.
// Threads: the main thread, while a base is being loaded.
#pragma once

#include <string>

#include "core/objet_interfacable.h"
#include "net/services/conversion_previsionnel.h"
#include "storage/timetable/corrections_apres_chargement.h"

namespace nv {

class TNetBaseZYV;

inline constexpr const char* MsgConversionPrevisionnelEchec = "Conversion du prévisionnel en échec";

// The old forecast tables the persistent base holds after reading a file (each null when not read) and the
// class of an old service by its Ident through the base's converter, looked up at each call.
TAnciennesTablesPrevisionnel AnciennesTablesPrevisionnel(TNetBaseZYV& ANetBase);

class TEtapesConversionPrevisionnel : public TEtapesApresChargementChainees {
  NV_CLASSE(TEtapesConversionPrevisionnel, TEtapesApresChargementChainees)
 public:
  explicit TEtapesConversionPrevisionnel(IPtr<IEtapesApresChargementExternes> ASuivantes = nullptr)
      : TEtapesApresChargementChainees(std::move(ASuivantes)) {}
  void Executer(TypeEtapeApresChargement AEtape, TBaseXiZYV& ABase, bool ASilencieux) override;
  // The conversion of that base: true when it ended without error (nothing to do, true, for a base
  // without persistent product base at its rank).
  static bool Convertir(TBaseXiZYV& ABase);
};

// Registers the steps in the extension registry, ahead of the steps already registered there.
void EnregistrerConversionPrevisionnelApresChargement();

}  // namespace nv
