// Reading and writing the values of a stored parameter block through a formatter, each short read a
// reading error (EReadError, as a formatter with exceptions raises it, also when the formatter was
// made without) and each refused write a writing error (EWriteError). Raw buffers go through the
// binary formatter's buffer operations, or byte by byte through any other formatter.
//
// Threads: the caller's.
#pragma once

#include <cstdint>
#include <string>

#include "core/binary_formatter.h"
#include "core/date_heure.h"
#include "core/flux.h"
#include "core/formatter.h"

namespace nv::parametres_internes {

class TLecteurParametres {
 public:
  explicit TLecteurParametres(IFormatter* AFormatter) : F(AFormatter) {}

  bool Booleen() {
    bool v = false;
    Verifier(F->ReadBool(v));
    return v;
  }
  uint32_t Cardinal() {
    uint32_t v = 0;
    Verifier(F->ReadCardinal(v));
    return v;
  }
  int32_t Entier() {
    int32_t v = 0;
    Verifier(F->ReadInteger(v));
    return v;
  }
  int64_t Int64() {
    int64_t v = 0;
    Verifier(F->ReadInt64(v));
    return v;
  }
  double Double() {
    double v = 0;
    Verifier(F->ReadDouble(v));
    return v;
  }
  TDateTime DateTime() {
    TDateTime v = 0;
    Verifier(F->ReadTDateTime(v));
    return v;
  }
  std::string Chaine() {
    std::string v;
    Verifier(F->ReadString(v));
    return v;
  }
  void Brut(void* ABuffer, int32_t ATaille) {
    if (IPtr<IBinaryFormatter> binaire = Supports<IBinaryFormatter>(F)) {
      if (binaire->ReadBuffer(ABuffer, ATaille) < ATaille) throw EReadError(MsgErreurLectureFlux);
      return;
    }
    auto* octets = static_cast<uint8_t*>(ABuffer);
    for (int32_t i = 0; i < ATaille; ++i) Verifier(F->ReadByte(octets[i]));
  }

 private:
  static void Verifier(int32_t AResultat) {
    if (AResultat < 0) throw EReadError(MsgErreurLectureFlux);
  }
  IFormatter* F;
};

class TEcrivainParametres {
 public:
  explicit TEcrivainParametres(IFormatter* AFormatter) : F(AFormatter) {}

  void Booleen(bool v) { Verifier(F->WriteBool(v)); }
  void Cardinal(uint32_t v) { Verifier(F->WriteCardinal(v)); }
  void Entier(int32_t v) { Verifier(F->WriteInteger(v)); }
  void Int64(int64_t v) { Verifier(F->WriteInt64(v)); }
  void Double(double v) { Verifier(F->WriteDouble(v)); }
  void DateTime(TDateTime v) { Verifier(F->WriteTDateTime(v)); }
  void Chaine(const std::string& v) { Verifier(F->WriteString(v)); }
  void Brut(const void* ABuffer, int32_t ATaille) {
    if (IPtr<IBinaryFormatter> binaire = Supports<IBinaryFormatter>(F)) {
      if (binaire->WriteBuffer(ABuffer, ATaille) < ATaille) throw EWriteError(MsgErreurEcritureFlux);
      return;
    }
    const auto* octets = static_cast<const uint8_t*>(ABuffer);
    for (int32_t i = 0; i < ATaille; ++i) Verifier(F->WriteByte(octets[i]));
  }

 private:
  static void Verifier(int32_t AResultat) {
    if (AResultat < 0) throw EWriteError(MsgErreurEcritureFlux);
  }
  IFormatter* F;
};

}  // namespace nv::parametres_internes
