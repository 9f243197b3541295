// The registry of the users base's assembly.
#include "users/assemblage_utilisateurs.h"

#include "core/objet.h"

namespace nv {

namespace {

// Set during static initialisation and never freed.
const TAssemblageBaseUtilisateurs*& Assemblage() {
  static const TAssemblageBaseUtilisateurs* assemblage = nullptr;
  return assemblage;
}

}  // namespace

void TAssemblagesBaseUtilisateurs::Enregistrer(const TAssemblageBaseUtilisateurs* AAssemblage) {
  Assemblage() = AAssemblage;
}

const TAssemblageBaseUtilisateurs& TAssemblagesBaseUtilisateurs::Enregistre() {
  if (!Assemblage()) throw Exception(MsgAssemblageUtilisateursAbsent);
  return *Assemblage();
}

}  // namespace nv
