// What the test programs that work on a server's data folder share: the folder's path with its final
// "/", and the server's application information and real enciphering installed, so that a base is read
// and written as the server does. Header only; one thread.
#pragma once

#include <string>

#include "app/information_application.h"
#include "core/extensions.h"
#include "users/chiffrement_identifiants.h"

namespace nv::test {

// The data folder given, with its final "/".
inline std::string DossierDonneesOutil(std::string ADossier) {
  if (ADossier.empty() || ADossier.back() != '/') ADossier += '/';
  return ADossier;
}

inline void InstallerCommeServeur() {
  TSingletonDictionnaireExtensions::AjouterExtension(
      {IInformationApplication::IID, IInformationApplicationZYV::IID},
      static_cast<IInformationApplication*>(
          Creer<TInformationApplicationZYV>("ZYV", "SERVEUR", "ServeurZYV", "Serveur ZYV", TA_Serveur)));
  InstallerChiffrementReel();
}

}  // namespace nv::test
