// Base of the property-tree savers: an object that writes a tree to some storage (an XML element, a
// TLV stream) and reads it back.
//
// `MettreAJour` reads the stored tree and updates a reference tree from it: every value of the
// reference whose path was stored takes the stored value, values of other paths are not added, and
// the stored values that the reference does not know can be collected in a second tree. A saver does
// not own its storage; it is used by one thread at a time.
#pragma once

#include "app/proprietes.h"
#include "core/objet.h"

namespace nv {

class TSauvegardeur : public TObject {
  NV_CLASSE(TSauvegardeur, TObject)
 public:
  // Fills AProps from storage; answers the number of stored items that were not understood.
  virtual int Lire(TProprietes& AProps) = 0;
  // Writes AProps to storage; nothing for a null tree.
  virtual void Ecrire(const TProprietes* AProps) = 0;
  // Back to the start of the storage.
  virtual void Rewind() = 0;

  // Reads into APropsInconnues (emptied first) or, when it is null, into a temporary tree, then
  // updates APropsRef from what was read; with APropsInconnues the values taken over are removed from
  // it, so it ends holding exactly the stored values that APropsRef does not know. Answers Lire's result.
  int MettreAJour(TProprietes& APropsRef, TProprietes* APropsInconnues);
};

}  // namespace nv
