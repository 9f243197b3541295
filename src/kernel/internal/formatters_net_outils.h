// Helpers shared by the files of the database formatter: the raising of a reading or a writing fault,
// the byte count of a block tag, and small transfers that answer false instead of raising.
#pragma once

#include <cstdint>
#include <string>

#include "core/binary_formatter.h"
#include "core/erreur.h"
#include "core/exceptions_serialisables.h"
#include "core/formatter.h"

namespace nv::internal {

[[noreturn]] inline void LeverLectureStream(const std::string& AMessage, IInterface* ACause = nullptr) {
  IPtr<IErreur> erreur = NouvelleErreur(AMessage);
  if (ACause) AjouterSousErreur(ACause, erreur, AMessage);
  throw EExceptionLectureStream(IPtr<IResultat>(erreur.get()));
}

[[noreturn]] inline void LeverEcriture() { throw EExceptionEcritureFichier(IPtr<IResultat>()); }

// The bytes of a block tag: its 4-byte count and its ASCII characters (the same in every encoding the
// formatter classes use).
constexpr int32_t TailleTag(const char* ATag) { return 4 + static_cast<int32_t>(std::char_traits<char>::length(ATag)); }

inline bool LireBrut(TBinaryFormatter* AFormatter, void* ADestination, int32_t ATaille) {
  try {
    return AFormatter->ReadBuffer(ADestination, ATaille) == ATaille;
  } catch (const EStreamError&) {
    return false;
  }
}

inline bool LireEntier(TBinaryFormatter* AFormatter, int32_t& AValeur) {
  try {
    return AFormatter->ReadInteger(AValeur) == 4;
  } catch (const EStreamError&) {
    return false;
  }
}

inline bool LireChaine(TBinaryFormatter* AFormatter, std::string& AValeur) {
  try {
    return AFormatter->ReadString(AValeur) >= 4;
  } catch (const EStreamError&) {
    return false;
  }
}

// The size read may be skipped: not negative and no more than what remains.
inline bool TailleLisible(IFormatter* AFormatter, int32_t ATaille) {
  return ATaille >= 0 && ATaille <= OctetsRestants(AFormatter);
}

}  // namespace nv::internal
