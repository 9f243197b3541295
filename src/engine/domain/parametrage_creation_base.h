// The settings of a base to create (`TParametrageCreationBaseZYV`): the grid chosen for the new base,
// handed to the base-creation service as `IParametrageCreationBase`; once the new base is open the
// service calls `Parametrer`, which sets the grid, then every other parameter block to its defaults.
//
// The object travels between client and server by its class name. After the serialisable object's own
// data comes the grid as one raw block of 32 bytes, little-endian:
//   0-6    working flag of weekday numbers 0..6 (1 = working)
//   7      reserved, 0
//   8-11   first day of the week        12-15  places per sequence      16-19  sequences per day
//   20-23  reserved, 0                  24-31  sequence duration, IEEE 754 double, in days
// A block cut short raises the stream's reading error. Settings that cannot make a grid (no working
// day, no place per sequence, no sequence per day, a sequence duration not finite or not positive) are
// refused with EParametrageCreationBase: when read, and by `Parametrer` before it touches the base (the
// creation service then closes the base it opened, and no file is made).
//
// Ownership: as any serialisable object. Threads: the thread that creates the base.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/objet_serialisable.h"
#include "kernel/verrouillage_base.h"
#include "model/timetable/parametres_nouvelle_base.h"

namespace nv {

NV_EXCEPTION(EParametrageCreationBase, Exception)

inline constexpr size_t TailleBlocGrilleNouvelleBase = 32;
using TypeBlocGrilleNouvelleBase = std::array<uint8_t, TailleBlocGrilleNouvelleBase>;

// The block of the settings, and the settings of a block (values as they stand, not checked).
TypeBlocGrilleNouvelleBase BlocDeGrilleNouvelleBase(const TypeParametresGrilleNouvelleBase& AParametres);
TypeParametresGrilleNouvelleBase GrilleNouvelleBaseDeBloc(const TypeBlocGrilleNouvelleBase& ABloc);
// Empty when the settings can make a grid; otherwise why they cannot.
std::string DefautGrilleNouvelleBase(const TypeParametresGrilleNouvelleBase& AParametres);

class TParametrageCreationBaseZYV : public TObjetSerialisable, public virtual IParametrageCreationBase {
  NV_OBJET_SERIALISABLE(TParametrageCreationBaseZYV, TObjetSerialisable)
 public:
  // The defaults of a new base's grid.
  explicit TParametrageCreationBaseZYV(bool ADetacher = true);

  const TypeParametresGrilleNouvelleBase& ParametresGrilleNouvelleBase() const { return FParametresGrilleNouvelleBase; }
  void SetParametresGrilleNouvelleBase(const TypeParametresGrilleNouvelleBase& AParametres) {
    FParametresGrilleNouvelleBase = AParametres;
  }

  // Sets the blocks of the net base's timetable base: EParametrageCreationBase for settings that cannot
  // make a grid or a base that is not a timetable base, before anything is set.
  void Parametrer(TNetBase* ANetBase) override;

  void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;

 private:
  TypeParametresGrilleNouvelleBase FParametresGrilleNouvelleBase;
};

}  // namespace nv
