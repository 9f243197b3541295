// The progress indicator of a wait window, as the long operations of the kernel drive it (loading,
// saving, user files, compaction). Every operation that takes one accepts nil: no progress shown.
// The window itself comes with the user interface; the kernel only sees this interface.
// The options say how the window shows the progress (`TNvPatienceOptions`, 16 bits, bit n = option
// n); an operation that changes them for its own display puts the caller's back when it ends.
// Threads: the thread of the operation that drives it.
#pragma once

#include <cstdint>
#include <string>

#include "core/interface.h"
#include "core/type_info.h"

namespace nv {

enum TNvPatienceOption : uint8_t {
  NvPOAvecInterruption,        // the interrupt button is shown
  NvPOInfinie,                 // an endless gauge instead of the bounded one
  NvPODecroissant,             // the value counts down
  NvPOInfoSecondaire,          // the secondary text is shown
  NvPOActualisationSurTimer,   // the gauge is refreshed at most every 500 ms by the value's changes
  NvPOProgressionSouple,       // no effect
  NvPOPourcentageProgression,  // the gauge shows a percentage
  NvPOChiffreProgression,      // the gauge shows a number
  NvPOAfficherRestant          // the number is the remaining count (unless counting down)
};
using TNvPatienceOptions = TEnsemble<TNvPatienceOption, 16>;
static_assert(sizeof(TNvPatienceOptions) == 2);

struct IProgression : virtual IInterface {
  static constexpr TGUID IID = Guid("{6690DAC9-3298-4B0B-85A8-3BD4688EC613}");
  // The operator asked to stop.
  virtual bool Interruption() = 0;
  virtual void SetChangeTitre(const std::string& ATexte) = 0;
  virtual void SetTexteInfo(const std::string& ATexte) = 0;
  virtual void SetValeur(uint32_t AValeur) = 0;
  virtual void SetValeurMin(uint32_t AValeurMin) = 0;
  virtual void SetValeurMax(uint32_t AValeurMax) = 0;
  virtual void Progresser(uint32_t AVariation) = 0;
  // Replaces the options and applies them at once.
  virtual void SetOptions(TNvPatienceOptions AOptions) = 0;
  virtual TNvPatienceOptions GetOptions() = 0;
  virtual void Afficher() = 0;
  virtual void Masquer() = 0;
};

}  // namespace nv
