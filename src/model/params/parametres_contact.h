// The contact parameter block (`TParametresContact`): the telephone dialling code of the
// establishment's country ("+33" by default).
//
// Its one setter follows the modification protocol of every block (descripteurs_parametres.h).
// Ownership: owned by the base's list of blocks. Threads: the base's.
#pragma once

#include <cstdint>
#include <string>

#include "kernel/parametres_base.h"

namespace nv {

class TParametresContact : public TParametresBase {
  NV_CLASSE(TParametresContact, TParametresBase)
 public:
  enum : int32_t { idSetIndicatifTelephonique = 0 };

  TParametresContact() = default;

  void Initialiser() override { FIndicatifTelephonique = "+33"; }
  void SetIndicatifTelephonique(const std::string& AValeur);  // 0: unnamed String
  void TraiterCommandeModification(int32_t AIdentifiantMethode, TDictionnaireParametres* AParametres) override;

  const std::string& IndicatifTelephonique() const { return FIndicatifTelephonique; }

 private:
  friend struct TSettersContact;

  std::string FIndicatifTelephonique = "+33";
};

}  // namespace nv
