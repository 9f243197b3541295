// The menus that reopen a recently opened base, kept in step with the list of recent bases of the
// user's session values (core/valeurs_session.h: "Base 1".."Base N", N = NombreBasesMemorisees).
//
// The menus are reached through two small interfaces, so that the rules run without a display: a menu
// item (`IElementMenuRouvrir`: caption, visible, tag) and the menu that holds them (`IMenuRouvrir`).
// The windows implement them over their widgets (ui/server/menu_rouvrir_qt.h); tests use plain doubles.
//
// - `ConstruireMenuRouvrir`: empties the menu, adds N hidden items tagged 1..N whose click opens the
//   base of that number, then, when N >= 1, a separator, and an item "Paramétrage..." (a resource string) that
//   opens the settings form. Answers the N items.
// - `MettreAJourMenuRouvrir`: for each remembered number a = 1..N, the path stored under it is shown
//   at the next visible position when it is neither empty nor a single blank and is accessible (it
//   exists and is not on a removable volume); captions "%d:  %s" (position, path), with a leading blank
//   for positions 1 to 9 when N >= 10, or "date - path" with dates. A path not shown hides the item of
//   its slot; when a path that was not blank is dropped, the stored list is rewritten: the shown paths
//   renumbered from 1, a single blank in each slot after them.
//
// Threads: the main thread (session values are).
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace nv {

class IElementMenuRouvrir {
 public:
  virtual ~IElementMenuRouvrir() = default;
  virtual std::string Caption() const = 0;
  virtual void SetCaption(const std::string& ACaption) = 0;
  virtual bool Visible() const = 0;
  virtual void SetVisible(bool AVisible) = 0;
  virtual int32_t Tag() const = 0;
};

class IMenuRouvrir {
 public:
  virtual ~IMenuRouvrir() = default;
  // Frees every item of the menu.
  virtual void Vider() = 0;
  // A new item at the end; AClic runs when it is chosen. The item belongs to the menu.
  virtual IElementMenuRouvrir* AjouterElement(const std::string& ACaption, int32_t ATag, bool AVisible,
                                              std::function<void()> AClic) = 0;
  virtual void AjouterSeparateur() = 0;
};

// Whether a remembered path is shown: it exists and is not on a removable volume.
using TCheminBaseAffichable = std::function<bool(const std::string& APath)>;
bool CheminBaseAffichable(const std::string& APath);

// The caption of the settings item.
std::string CaptionParametrageMenuRouvrir();

std::vector<IElementMenuRouvrir*> ConstruireMenuRouvrir(IMenuRouvrir& AMenu,
                                                        const std::function<void(int32_t ANumero)>& AOuvrirBase,
                                                        const std::function<void()>& AParametrer);

void MettreAJourMenuRouvrir(std::span<IElementMenuRouvrir* const> AElements, bool AAvecDates,
                            const TCheminBaseAffichable& AAffichable = CheminBaseAffichable);

}  // namespace nv
