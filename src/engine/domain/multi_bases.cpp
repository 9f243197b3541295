// The stack of current-base ranks and the conversions between the grids of two bases.
#include "engine/domain/multi_bases.h"

#include <cmath>

#include "engine/domain/outil_duree.h"
#include "engine/domain/parcours_articles.h"
#include "kernel/liste_net_bases.h"
#include "kernel/xi_courant.h"
#include "model/params/parametres_grille.h"
#include "model/timetable/base_xi_zyv.h"

namespace nv {

namespace {

TypePile& PileBases() {
  static TypePile pile;
  return pile;
}

// The grid block of the timetable base of the rank; nil when there is none.
TParametresGrille* GrilleDeLaBase(uint32_t ARang) {
  auto* base = BaseZyvDeRang(ARang);
  return base ? base->FParametresGrille : nullptr;
}

}  // namespace

void EmpilerBaseCourante() { PileBases().Empiler(RangBaseCourante()); }

void DepilerBaseCourante() {
  if (PileBases().EstVide()) return;
  SetRangBaseCourante(PileBases().Depiler());
}

uint32_t NombreBasesEmpilees() { return static_cast<uint32_t>(PileBases().FCount); }

TBaseCouranteTemporaire::TBaseCouranteTemporaire(uint32_t ARang) {
  EmpilerBaseCourante();
  SetRangBaseCourante(ARang);
}

TBaseCouranteTemporaire::~TBaseCouranteTemporaire() { DepilerBaseCourante(); }

bool ArrondirMinutesAuPasDeLaBase(uint32_t& AMinutes, uint32_t ARangBase, bool AAuMoinsUne) {
  const TParametresGrille* grille = GrilleDeLaBase(ARangBase);
  const uint32_t pas = grille ? grille->DureePlaceEnMinutes() : 0;
  // A grid without place duration has no step: nothing to round to.
  if (pas == 0) return false;
  uint32_t arrondi = AMinutes - AMinutes % pas;
  if (arrondi == 0 && AAuMoinsUne) arrondi = pas;
  const bool change = arrondi != AMinutes;
  AMinutes = arrondi;
  return change;
}

bool ArrondirDureeAuPasDeLaBase(TypeDuree& ADuree, uint32_t ARangBase, bool AAuMoinsUne) {
  const TParametresGrille* grille = GrilleDeLaBase(ARangBase);
  if (!grille || grille->DureePlaceEnMinutes() == 0) return false;
  const double minutes = std::round(ADuree.FValeur * TypeDuree::UnitesMinutes);
  if (!std::isfinite(minutes) || minutes < 0 || minutes > 4294967295.0) return false;
  uint32_t entieres = static_cast<uint32_t>(minutes);
  const bool change = ArrondirMinutesAuPasDeLaBase(entieres, ARangBase, AAuMoinsUne);
  ADuree = TypeDuree::Create(double(entieres) / TypeDuree::UnitesMinutes);
  return change;
}

uint32_t ConvertirNombrePlacesEntreBases(uint32_t ANombrePlaces, uint32_t ARangSource, uint32_t ARangCible) {
  const TParametresGrille* source = GrilleDeLaBase(ARangSource);
  const TParametresGrille* cible = GrilleDeLaBase(ARangCible);
  if (!source || !cible || cible->DureePlaceEnMinutes() == 0) return 0;
  const TypeDuree duree = TOutilDuree::NombrePlacesEnDuree(source->DureePlace(), ANombrePlaces);
  const int32_t places = TOutilDuree::DureeEnNombrePlaces(duree, cible->DureePlace());
  return places > 0 ? static_cast<uint32_t>(places) : 0;
}

}  // namespace nv
