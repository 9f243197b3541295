// The one routine that builds an address out of the address data an older record kept inside itself
// (guardians now; pupils, councils and presidents read the same way): the data and what differs from
// one caller to the other come as a `TAdresseExtraite`; the address is created through the addresses'
// service and its number answered, 0 when the record held no address datum or the service failed (its
// failure is swallowed, as a missing address is no error of the read).
//
// Threads: the base's.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "model/shared/base_xi_drv.h"

namespace nv {

class TConvertisseurVilleDepartement;

struct TAdresseExtraite {
  std::string Adresse1, Adresse2, Adresse3, Adresse4, CodePostal;
  // A town given by its label: found or created through the converter (with no department code)
  // when the address is made; ignored without converter.
  std::string LibelleVille;
  uint32_t NumeroVille = 0;
  uint32_t NumeroPays = 0;
  std::string EMail, TelephoneFixe, NumeroPortable, AutreTelephone;
  // The mobile's dialling code; none keeps the addresses table's default.
  std::optional<std::string> IndicatifPortable;
  bool SMSAutorise = false;
  // None: allowed when the e-mail trimmed of blanks is not empty.
  std::optional<bool> EMailAutorise;
  bool AdressePrivee = false;
  // Whether the SMS permission alone makes an address of a record without any other datum (the dialling
  // code, the e-mail permission and the private flag never do).
  bool SMSSeulFaitUneAdresse = true;
};

// The address made from the data (see the top of this file); 0 when none.
uint32_t CreerCoordonneesExtraites(TBaseXiDrv* ABaseXiDrv, const TAdresseExtraite& AAdresse,
                                   TConvertisseurVilleDepartement* AConvertisseurVilles = nullptr);

}  // namespace nv
