// The two controls of the main window that a display engine drives, as interfaces: the windows
// implement them over their widgets, the headless server has none, and tests use doubles that record
// what they are asked.
//
// - `IControleCollectionAffichage` (the workgroups control): switches to a dotted address and answers
//   the tab it made current (nil when none); refreshes, repaints, is enabled or not; refreshes the skin
//   of its window.
// - `IControleOngletsEtAffichages` (the tabs and displays of the current workgroup): switches to an
//   address within the workgroup ("tab.display"); visible or not.
//
// The engine does not own them: they belong to the main window, which gives them to the engine once
// they exist (IMoteurAffichage::SetControles) and outlives it or gives nil first. Main thread only.
#pragma once

#include <string>

namespace nv {

class TOnglet;

class IControleCollectionAffichage {
 public:
  virtual ~IControleCollectionAffichage() = default;
  // The tab made current by the switch; nil when none matches the address.
  virtual TOnglet* PermuterSurAffichage(const std::string& AAdresse, bool AForce) = 0;
  virtual void Actualiser(bool AComplet) = 0;
  virtual void Repaint() = 0;
  virtual bool GetEnabled() const = 0;
  virtual void SetEnabled(bool AEnabled) = 0;
  // The control's top-level window takes its skin again: its skin data and its children's reset, then
  // the skin manager's data of kind 1; nothing when that window is not skinnable.
  virtual void ReinitialiserSkinFenetre() = 0;
};

class IControleOngletsEtAffichages {
 public:
  virtual ~IControleOngletsEtAffichages() = default;
  // The tab made current by the switch; nil when none matches the address.
  virtual TOnglet* PermuterSurAffichage(const std::string& AAdresse, bool AForce) = 0;
  virtual bool GetVisible() const = 0;
  virtual void SetVisible(bool AVisible) = 0;
};

}  // namespace nv
