// The forecast parameter block (`TParametresPrevisionnel`): the settings of the forecast of next
// year's structure (default class and group sizes, the two hour totals, the display preferences of the
// forecast screens). It answers the subjects' and the MEF tables' questions of default class and group
// sizes.
//
// Setters follow the modification protocol of every block (descripteurs_parametres.h). The
// preferences travel field by field: only the changed ones, each under its key.
// Ownership: owned by the base's list of blocks. Threads: the base's.
#pragma once

#include <cstdint>

#include "core/duree.h"
#include "kernel/parametres_base.h"
#include "model/params/types_parametres.h"
#include "model/timetable/table_zyv_mef.h"

namespace nv {

class TParametresPrevisionnel : public TParametresBase, public TParametresPrevisionnelMEF {
  NV_CLASSE(TParametresPrevisionnel, TParametresBase)
 public:
  enum : int32_t {
    idSetPreferencesPrev = 0,
    idSetAffecterServicesSansDiscipline = 1,
    idSetTenirCompteIndisposRepartition = 2,
    idSetTotalDGH = 3,
    idSetTotalHS = 4,
    idSetNombreElevesParClasseParDefaut = 5,
    idSetNombreElevesParGroupeParDefaut = 6
  };

  TParametresPrevisionnel() = default;

  // Preferences cleared, services not assigned without a discipline, unavailabilities taken into
  // account, totals 0, 30 pupils a class, 15 a group.
  void Initialiser() override;

  // 0: "CALCLASSE" Boolean, "COLSMASQ" Cardinal (the set's mask), "DATERECUP" DateTime, the changed
  // ones only.
  void SetPreferencesPrev(const TypePreferencesPrev& AValeur);
  void SetAffecterServicesSansDiscipline(bool AValeur);      // 1: unnamed Boolean
  void SetTenirCompteIndisposRepartition(bool AValeur);      // 2: unnamed Boolean
  void SetTotalDGH(double AValeur);                          // 3: unnamed Real (days)
  void SetTotalHS(double AValeur);                           // 4: unnamed Real (days)
  void SetNombreElevesParClasseParDefaut(uint32_t AValeur);  // 5: unnamed Cardinal
  void SetNombreElevesParGroupeParDefaut(uint32_t AValeur);  // 6: unnamed Cardinal

  void TraiterCommandeModification(int32_t AIdentifiantMethode, TDictionnaireParametres* AParametres) override;

  const TypePreferencesPrev& PreferencesPrev() const { return FPreferencesPrev; }
  bool AffecterServicesSansDiscipline() const { return FAffecterServicesSansDiscipline; }
  bool TenirCompteIndisposRepartition() const { return FTenirCompteIndisposRepartition; }
  double ValeurTotalDGH() const { return FValeurTotalDGH; }
  double ValeurTotalHS() const { return FValeurTotalHS; }
  TypeDuree GetTotalDGH() const { return TypeDuree::Create(FValeurTotalDGH); }
  TypeDuree GetTotalHS() const { return TypeDuree::Create(FValeurTotalHS); }
  uint32_t NombreElevesParClasseParDefaut() const override { return FNombreElevesParClasseParDefaut; }
  uint32_t NombreElevesParGroupeParDefaut() const override { return FNombreElevesParGroupeParDefaut; }

 private:
  friend struct TSettersPrevisionnel;

  TypePreferencesPrev FPreferencesPrev;
  bool FAffecterServicesSansDiscipline = false;
  bool FTenirCompteIndisposRepartition = true;
  double FValeurTotalDGH = 0;
  double FValeurTotalHS = 0;
  uint32_t FNombreElevesParClasseParDefaut = 30;
  uint32_t FNombreElevesParGroupeParDefaut = 15;
};

}  // namespace nv
