// Base of the property-tree savers: the update of a reference tree from storage.
#include "app/sauvegardeur.h"

namespace nv {

int TSauvegardeur::MettreAJour(TProprietes& APropsRef, TProprietes* APropsInconnues) {
  TProprietes temporaire;
  TProprietes& source = APropsInconnues ? *APropsInconnues : temporaire;
  source.Vider();
  const int resultat = Lire(source);
  APropsRef.Update(source, APropsInconnues != nullptr);
  return resultat;
}

}  // namespace nv
