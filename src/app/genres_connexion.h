// The kinds of process a peer announces (TypeGenreProcess) and the reasons given when a connection is
// ended by the application (TypeModeDeconnexionApplicatif): the values the wire carries, shared by the
// server's information about its clients and by the transports.
//
// Everything here is constant; any thread.
#pragma once

#include <cstdint>

namespace nv {

enum TypeGenreProcess : uint8_t {
  GP_Inconnu = 0,
  GP_Controleur = 1,
  GP_Serveur = 2,
  GP_Client = 3,
  GP_ServeurHttp = 4,
  GP_Relais = 5,
  GP_ServiceWeb = 6
};

enum TypeModeDeconnexionApplicatif : uint8_t {
  MDA_Aucun = 0,
  MDA_Silencieux = 1,
  MDA_DeconnexionParAdministrateur = 2,
  MDA_ArretFonctionServeur = 4,
  MDA_VersionsIncompatibles = 5,
  MDA_AdresseIpInterdite = 6,
  MDA_AdresseIpInterditeACeTypeDeClient = 7,
  MDA_AdresseIpBlacklistee = 8,
  MDA_DeconnexionParAdministrateurAvantRedemarrage = 9
};

}  // namespace nv
