// The display settings of the timetable views, held in memory for the whole program and independent of
// the bases (`TParametresAffCours` and the routines beside it): whether durations show as hours and
// minutes, which parent courses show deployed (with their child courses), and which groups, classes and
// rooms show deployed (a group with its components, a room group with its rooms). Nothing here is stored
// in a base or sent to a client.
//
// Resources and courses are remembered by their persistent ident, not by article number. A parent course
// is deployed when the default of parent courses differs from the membership of its ident in the course
// exceptions; a group, class or room when its genre's default differs from the membership of its ident in
// its genre's exceptions. A teacher or class part, or a number without ident, takes its genre's default.
//
// State: one copy for the process (`Etat()`), read and changed by the main thread only; code that sets a
// genre's default or its exceptions writes it directly. The initialisation of the timetable layer's
// transient state (`InitialiserEtatAffichageCours`) shows durations as hours and minutes and every parent
// course not deployed.
#pragma once

#include <array>
#include <cstdint>

#include "core/listes.h"
#include "core/objet_interfacable.h"
#include "model/shared/genres_ressource.h"
#include "model/timetable/base_xi_zyv.h"

namespace nv {

struct TypeParametresAffCours {
  bool DureesEnHeuresEtMinutes = true;
  std::array<bool, NombreGenresRessource> DeploiementParDefautParGenre{};
  std::array<EnsembleCardinal, NombreGenresRessource> IdentsExceptionsDeploiementParGenre;
  bool ModeDeploiementCours = false;
  EnsembleCardinal IdentsExceptionsDeploiementCours;
};

class TParametresAffCours : public TClasseNonInstanciable {
 public:
  static TypeParametresAffCours& Etat();
  static void ViderIdentsExceptionsDeploiementCours();
  // A normal course that is a parent or a child (standing for its parent) is recorded as deployed or not:
  // its parent's ident joins the exceptions when ADeployer differs from the default of parent courses.
  // An ident is never taken out here. Anything else (missing course, other status, simple course) is left
  // alone.
  static void DeployerCoursNumero(TBaseXiZYV* ABase, uint32_t ANumeroCours, bool ADeployer);
  static void DeployerCoursNumero(uint32_t ANumeroCours, bool ADeployer);
  // The parent course of that ident shows deployed.
  static bool CoursIdentEstDeploye(uint32_t AIdentCours);
};

// Sets the setting and the duration display mode of the duration tools (0 hours and minutes, 1 hours and
// hundredths).
void DefinirDureesEnHeuresEtMinutes(bool AValeur);
// On the base given (nil: the genre's default alone), or on the current base.
bool RessourceEstDeployee(TBaseXiZYV* ABase, TypeGenreRessource AGenre, uint32_t ANumero);
bool RessourceEstDeployee(TypeGenreRessource AGenre, uint32_t ANumero);
// Empties the course exceptions, then every parent course takes the state AMode.
void ReinitialiserDeploiementCours(bool AMode);
void InitialiserEtatAffichageCours();

}  // namespace nv
