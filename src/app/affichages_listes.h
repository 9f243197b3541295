// The list displays as the engine and the domain model use them: the table of the 19 list-display
// slots, one per kind of list, each with the list it shows; the kind of list of the current display;
// clearing the selection of one slot or of every slot; refreshing the lists of the current display;
// holding a slot's list while a long change runs.
// The display framework registers its `IAffichagesListes` in the extension registry; without one (the
// headless server, the tests) every slot is empty, there is no current list display (kind -1) and the
// calls do nothing.
//
// A slot outside 0..18 has no list: its list is nil and clearing it does nothing. A slot's list is
// refreshed through `ActualiserAffichageListe`, which asks the list's refresh with True.
//
// Ownership: counted references. Threads: the main thread, as the displays.
#pragma once

#include <cstdint>

#include "core/interface.h"

namespace nv {

inline constexpr uint32_t NombreAffichagesListes = 19;
inline constexpr int32_t AucunGenreListeAffichage = -1;

// The list a list display shows.
struct IListeAffichee : virtual IInterface {
  static constexpr TGUID IID = Guid("{159AAF32-FEE0-4A8A-A973-CFB657C6C7BC}");
  virtual void Actualiser(bool AComplet) = 0;
  // Held (true), the list does not redraw until released (false).
  virtual void MettreEnAttente(bool AEnAttente) = 0;
};

struct IAffichagesListes : virtual IInterface {
  static constexpr TGUID IID = Guid("{B26CA8EC-276A-4DA4-BEDC-3FEC5ACC9089}");
  // The list of the slot; nil when the slot is empty.
  virtual IPtr<IListeAffichee> TableAffichagesListes(uint32_t AAffichage) = 0;
  // The kind of list of the current display; AucunGenreListeAffichage when none.
  virtual int32_t GenreListeAffichageCourant() = 0;
  virtual void ViderSelectionAffichageListe(uint32_t AAffichage) = 0;
  virtual void ViderSelectionsAffichagesListes() = 0;
  virtual void ActualiserListesAffichageCourant() = 0;
};

// The registered list displays; nil when none.
IPtr<IAffichagesListes> GetAffichagesListes();

// The same operations on the registered list displays, with the headless answers without them.
IPtr<IListeAffichee> TableAffichagesListes(uint32_t AAffichage);
int32_t GenreListeAffichageCourant();
void ViderSelectionAffichageListe(uint32_t AAffichage);
void ViderSelectionsAffichagesListes();
void ActualiserListesAffichageCourant();
// The slot's list refreshed with True, when the slot has one.
void ActualiserAffichageListe(uint32_t AAffichage);
// The slot's list held or released, when the slot has one.
void MettreEnAttenteAffichageListe(uint32_t AAffichage, bool AEnAttente);

}  // namespace nv
