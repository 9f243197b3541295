// Conversions between place frequencies and period week kinds.
#include "model/shared/genres_semaines.h"

namespace nv {

TypeGenrePeriode GenrePeriodeDeFrequencePlace(TypeFrequencePlace AFrequence) {
  switch (AFrequence) {
    case TypeFrequencePlace::QZ1: return TypeGenrePeriode::SemaineA;
    case TypeFrequencePlace::QZ2: return TypeGenrePeriode::SemaineB;
    default: return TypeGenrePeriode::SemaineAB;
  }
}

TypeFrequencePlace FrequencePlaceDeGenrePeriode(TypeGenrePeriode AGenre) {
  switch (AGenre) {
    case TypeGenrePeriode::SemaineA: return TypeFrequencePlace::QZ1;
    case TypeGenrePeriode::SemaineB: return TypeFrequencePlace::QZ2;
    default: return TypeFrequencePlace::H;
  }
}

}  // namespace nv
