// Telephone numbers as text (`TUtilitaireTelephone`, class operations only): a number written in pairs
// separated by blanks for display, a mobile number with its dialling code, a number padded for a
// masked entry field, and the bare number an entry leaves once its separators are removed.
//
// Lengths count characters (code points), not bytes; blanks are those of core/chaines.h.
// No state. Threads: any.
#pragma once

#include <string>

#include "core/objet_interfacable.h"
#include "model/shared/table_drv_coordonnees.h"

namespace nv {

class TUtilitaireTelephone : public TClasseNonInstanciable {
 public:
  // The trimmed number in five pairs "12 34 56 78 90" when the text, blanks included, holds at most 10
  // characters (the missing pairs are empty, the four blanks always there: "123" gives "12 3   ");
  // otherwise the trimmed text as it is.
  static std::string FormateNumeroDeTelephoneAvecEspaces(const std::string& ANoTelephone);
  // The number in pairs, after "(code) " when asked and the trimmed dialling code is not empty; empty
  // when the number is.
  static std::string FormateNumeroDeTelephonePortable(const TypeTelephonePortable& ATelephonePortable,
                                                      bool AAvecIndicatif);
  // The trimmed number padded with blanks to 12 characters (a longer one is kept whole); empty when
  // only blanks were given.
  static std::string FormateNumeroDeTelephonePourTMaskEdit(const std::string& ANoTelephone);
  // The trimmed text without its blanks, dots, slashes and hyphens.
  static std::string StrTelephoneToNumeroTelephone(const std::string& AStrTelephone);
};

}  // namespace nv
