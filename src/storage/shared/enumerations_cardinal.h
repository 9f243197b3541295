// An enumeration that a field-by-field layout stores as a 4-byte Cardinal: its ordinal written whole,
// read back from the low byte. A low byte the enumeration does not have is an error of the record
// (the formatter's range message); the field then keeps the default the record was given.
//
// Header only; pure functions over the record being converted.
#pragma once

#include <cstdint>

#include "core/flux.h"
#include "core/type_info.h"
#include "storage/shared/encodages_stockes.h"

namespace nv::stockage {

template <class E>
void LireEnumCardinal(TContexteCodec& AContexte, uint32_t AValeur, E& AChamp) {
  const auto ordinal = static_cast<uint8_t>(AValeur & 0xFFu);
  if (ordinal >= NbValeurs<E>()) {
    AContexte.AjouterErreur(MsgErreurLectureFlux, true);
    return;
  }
  AChamp = static_cast<E>(ordinal);
}

template <class E>
uint32_t EcrireEnumCardinal(E AChamp) {
  return static_cast<uint8_t>(AChamp);
}

}  // namespace nv::stockage
