// The maker of the rights objects and the source of the current remote call's rights (see
// utilisateurs_droits.h).
#include "kernel/utilisateurs_droits.h"

#include <utility>

#include "core/extensions.h"

namespace nv {

namespace {

TFabriqueDroitDeZYV& FabriqueDroitDeZYV() {
  static TFabriqueDroitDeZYV fabrique;
  return fabrique;
}

TSourceDroitDeZYVRequete& SourceDroitDeZYVRequete() {
  static TSourceDroitDeZYVRequete source;
  return source;
}

}  // namespace

TFabriqueDroitDeZYV InstallerFabriqueDroitDeZYV(TFabriqueDroitDeZYV AFabrique) {
  return std::exchange(FabriqueDroitDeZYV(), std::move(AFabrique));
}

IPtr<IDroitDeZYV> CreerDroitDeZYV() { return FabriqueDroitDeZYV() ? FabriqueDroitDeZYV()() : IPtr<IDroitDeZYV>(); }

TSourceDroitDeZYVRequete InstallerSourceDroitDeZYVRequete(TSourceDroitDeZYVRequete ASource) {
  return std::exchange(SourceDroitDeZYVRequete(), std::move(ASource));
}

IPtr<IDroitDeZYV> GetExtensionDroitDeZYV() {
  if (SourceDroitDeZYVRequete())
    if (IPtr<IDroitDeZYV> requete = SourceDroitDeZYVRequete()()) return requete;
  return Supports<IDroitDeZYV>(TSingletonDictionnaireExtensions::GetExtension(IDroitDeZYV::IID));
}

}  // namespace nv
