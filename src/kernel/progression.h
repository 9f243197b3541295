// The progress indicator of a wait window, as the long operations of the kernel drive it (loading,
// saving, user files, compaction). Every operation that takes one accepts nil: no progress shown.
// The window itself comes with the user interface; the kernel only sees this interface.
// Threads: the thread of the operation that drives it.
#pragma once

#include <cstdint>
#include <string>

#include "core/interface.h"

namespace nv {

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
  // How the indicator shows progress (0: a gauge between the bounds; other values: a busy marker).
  virtual int32_t GetModeAffichage() = 0;
  virtual void SetModeAffichage(int32_t AMode) = 0;
  virtual void Afficher() = 0;
  virtual void Masquer() = 0;
};

}  // namespace nv
