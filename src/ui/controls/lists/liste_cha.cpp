/*
 * Links and unlinks the nodes of a doubly linked list, the links of nodes in place being written
 * by RetirerElement and InsererElement. Destruction and extraction go through RetirerElement, so
 * Tete and Queue follow each removal. A move is a removal then an insertion, since insertion
 * overwrites both links of the node it is given.
 */
#include "ui/controls/lists/liste_cha.h"

namespace nv {

TPT_Liste CreerListe() { return new T_Liste(); }

void DetruireListe(TPT_Liste& AListe) {
  // Tete moves on at each turn because DetruireElement unlinks the node before freeing it.
  if (!AListe) return;
  while (AListe->Tete) DetruireElement(AListe->Tete, AListe);
  delete AListe;
  AListe = nullptr;
}

TPT_Element CreerElement() { return new T_Element(); }

void DetruireElement(TPT_Element AElement, TPT_Liste AListe) {
  if (!AElement) return;
  RetirerElement(AElement, AListe);
  delete AElement;
}

bool ElementDansListe(TPT_Element AElement, TPT_Liste AListe) {
  for (TPT_Element courant = AListe->Tete; courant; courant = courant->Suivant)
    if (courant == AElement) return true;
  return false;
}

void RetirerElement(TPT_Element AElement, TPT_Liste AListe) {
  // The membership test protects the other nodes: a free element has null links, so unlinking it
  // would set Tete and Queue to null and lose the whole list.
  if (!AElement || !ElementDansListe(AElement, AListe)) return;
  if (AElement->Precedent)
    AElement->Precedent->Suivant = AElement->Suivant;
  else
    AListe->Tete = AElement->Suivant;
  if (AElement->Suivant)
    AElement->Suivant->Precedent = AElement->Precedent;
  else
    AListe->Queue = AElement->Precedent;
  AElement->Suivant = nullptr;
  AElement->Precedent = nullptr;
}

void InsererElement(TPT_Element AElement, uint32_t APosition, TPT_Liste AListe) {
  if (APosition <= 1 || !AListe->Tete) {
    AElement->Precedent = nullptr;
    AElement->Suivant = AListe->Tete;
    if (AListe->Tete)
      AListe->Tete->Precedent = AElement;
    else
      AListe->Queue = AElement;
    AListe->Tete = AElement;
    return;
  }
  TPT_Element suivant = AListe->Tete;
  // Stops on the node now at APosition, which the new one pushes back: X at 2 in A, B, C stops on
  // B and gives A, X, B, C.
  for (uint32_t position = 1; suivant && position < APosition; ++position) suivant = suivant->Suivant;
  if (!suivant) {
    AElement->Precedent = AListe->Queue;
    AElement->Suivant = nullptr;
    AListe->Queue->Suivant = AElement;
    AListe->Queue = AElement;
    return;
  }
  AElement->Suivant = suivant;
  AElement->Precedent = suivant->Precedent;
  // Precedent is set here, as APosition is at least 2 and the head was handled above.
  suivant->Precedent->Suivant = AElement;
  suivant->Precedent = AElement;
}

TPT_Element ExtraireElement(uint32_t APosition, TPT_Liste AListe) {
  TPT_Element element = ElementALaPosition(APosition, AListe);
  RetirerElement(element, AListe);
  return element;
}

uint32_t PositionElement(TPT_Element AElement, TPT_Liste AListe) {
  uint32_t position = 1;
  for (TPT_Element courant = AListe->Tete; courant; courant = courant->Suivant, ++position)
    if (courant == AElement) return position;
  return 0;
}

TPT_Element ElementALaPosition(uint32_t APosition, TPT_Liste AListe) {
  TPT_Element courant = AListe->Tete;
  for (uint32_t position = 1; courant && position < APosition; ++position) courant = courant->Suivant;
  return courant;
}

int32_t NombreElements(TPT_Liste AListe) {
  int32_t nombre = 0;
  for (TPT_Element courant = AListe->Tete; courant; courant = courant->Suivant) ++nombre;
  return nombre;
}

}  // namespace nv
