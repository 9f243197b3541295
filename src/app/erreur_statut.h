// The status error: an error that carries a set of status flags, so that the XML helpers, the
// exchange readers and the import/export engine can say whether a reported problem is an error, a
// warning, a trace, a stop or a cancellation.
//
// The set is one byte, one bit per flag (TS_AUCUN bit 0 .. TS_TRACEUSER bit 7).
// Ownership: a result, destroyed at its last release (erreur.h). Threads: one thread per object.
#pragma once

#include <cstdint>
#include <string>

#include "core/erreur.h"

namespace nv {

enum TypeErreurStatut : uint8_t {
  TS_AUCUN,
  TS_OK,
  TS_ERREUR,
  TS_WARNING,
  TS_ANNULATION,
  TS_STOP,
  TS_TRACEDEBUG,
  TS_TRACEUSER
};

class TypeErreurStatuts {
 public:
  constexpr TypeErreurStatuts() = default;
  constexpr TypeErreurStatuts(std::initializer_list<TypeErreurStatut> AStatuts) {
    for (TypeErreurStatut s : AStatuts) FBits = static_cast<uint8_t>(FBits | (1u << s));
  }
  static constexpr TypeErreurStatuts DeOctet(uint8_t AOctet) {
    TypeErreurStatuts r;
    r.FBits = AOctet;
    return r;
  }
  constexpr bool Contient(TypeErreurStatut AStatut) const { return (FBits >> AStatut) & 1u; }
  constexpr uint8_t Octet() const { return FBits; }
  constexpr bool operator==(const TypeErreurStatuts&) const = default;

 private:
  uint8_t FBits = 0;
};

// The message of a status error made from an error of the database layer.
inline constexpr const char* CleErreurStatutDepuisBase = "TErreurStatutErreurDepuisSystemeBaseDeDonnees";

struct IErreurStatut : virtual IErreur {
  static constexpr TGUID IID = Guid("{EDED4606-67B7-4C97-AA7C-A96194223A5A}");
  virtual bool GetEstErreur() = 0;
  virtual bool GetEstWarning() = 0;
  virtual bool GetEstTrace() = 0;
  virtual bool GetEstTraceUser() = 0;
  virtual bool GetEstStop() = 0;
};

class TErreurStatut : public TErreur, public virtual IErreurStatut {
  NV_OBJET_SERIALISABLE(TErreurStatut, TErreur)
 public:
  explicit TErreurStatut(bool ADetacher = true) : TErreur(ADetacher) {}
  TErreurStatut(const std::string& AMessage, TypeErreurStatuts AErreurStatuts)
      : TErreur(AMessage), FErreurStatut(AErreurStatuts) {}

  // Nil for no error; otherwise a new status error with the fixed translated message (the error's own
  // message is not carried over) and the set.
  static IPtr<IErreurStatut> FactoryFromIErreur(const IPtr<IErreur>& AErreur, TypeErreurStatuts AErreurStatuts);

  TypeErreurStatuts ErreurStatut() const { return FErreurStatut; }
  void SetErreurStatut(TypeErreurStatuts AValeur) { FErreurStatut = AValeur; }

  bool GetEstErreur() override { return FErreurStatut.Contient(TS_ERREUR); }
  bool GetEstWarning() override { return FErreurStatut.Contient(TS_WARNING); }
  bool GetEstTrace() override { return FErreurStatut.Contient(TS_TRACEDEBUG) || FErreurStatut.Contient(TS_TRACEUSER); }
  bool GetEstTraceUser() override { return FErreurStatut.Contient(TS_TRACEUSER); }
  bool GetEstStop() override { return FErreurStatut.Contient(TS_STOP); }
  bool GetEstAnnulation() override { return FErreurStatut.Contient(TS_ANNULATION); }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;

 private:
  TypeErreurStatuts FErreurStatut;
};

}  // namespace nv
