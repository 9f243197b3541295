// A small doubly linked list of untyped pointers with 1-based positions: the list control keeps its
// displayed columns and their display order in two of them.
//
// Ownership: a list owns its elements, never the data they point to. Invariants: Tete and Queue are
// both null or both set; Tete->Precedent and Queue->Suivant are null; following Suivant from Tete
// reaches Queue; an element belongs to at most one list and a free element has both links null.
// Every position-based operation walks from Tete (linear in the position). No operation checks that an
// element given to `InsererElement` is free, and every operation but `DetruireListe` wants a list.
// Plain functions; no state of their own. One thread at a time per list.
#pragma once

#include <cstdint>

namespace nv {

struct T_Element;
using TPT_Element = T_Element*;

struct T_Element {
  void* InfoElement = nullptr;  // the caller's datum, not owned
  TPT_Element Suivant = nullptr;
  TPT_Element Precedent = nullptr;
};

struct T_Liste {
  TPT_Element Tete = nullptr;
  TPT_Element Queue = nullptr;
};
using TPT_Liste = T_Liste*;

TPT_Liste CreerListe();
// Every element destroyed, the list freed and the variable null; nothing when it is null already.
void DetruireListe(TPT_Liste& AListe);
TPT_Element CreerElement();
// Removed from the list when it belongs to it, then freed; nothing for a null element.
void DetruireElement(TPT_Element AElement, TPT_Liste AListe);
bool ElementDansListe(TPT_Element AElement, TPT_Liste AListe);
// Unlinked when it belongs to the list (its links then null); otherwise nothing.
void RetirerElement(TPT_Element AElement, TPT_Liste AListe);
// The free element becomes element number APosition (>= 1), or the last one when the list is shorter.
void InsererElement(TPT_Element AElement, uint32_t APosition, TPT_Liste AListe);
// Element number APosition (0 taken as 1) removed and returned; null when the list is shorter.
TPT_Element ExtraireElement(uint32_t APosition, TPT_Liste AListe);
// 1 for Tete, 0 when the element is not in the list.
uint32_t PositionElement(TPT_Element AElement, TPT_Liste AListe);
// Element number APosition (0 taken as 1) left in place; null when the list is shorter.
TPT_Element ElementALaPosition(uint32_t APosition, TPT_Liste AListe);
int32_t NombreElements(TPT_Liste AListe);

}  // namespace nv
