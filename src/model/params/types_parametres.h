// The small type units whose sets the parameter blocks store and send as Cardinal bit masks: the
// weekdays of a grid (`TypeJoursSemaine`, declared with the constraint tables), the calculator's
// options and the forecast preferences, with the conversions of their sets.
//
// One template converts every set (`TMethodesSetOf`), all on the low byte of the Cardinal (bit n for
// the member of ordinal n), under a mask of valid bits: by default the ordinals of the element
// enumeration, read from its type information (every bit for an element type that is not an
// enumeration); the weekdays take 7F hex, the hidden service columns copy the byte as it is.
// Everything here is pure.
#pragma once

#include <cstdint>

#include "core/date_heure.h"
#include "core/type_info.h"
#include "model/shared/table_drv_contraintes.h"

namespace nv {

// The calculator's weighted options.
NV_ENUM(TypeGenreOption, uint8_t, Esthetique, Regroupement, TrouProf, TrouClasse, DemiHeureStupide, JourneeLibre,
        VoeuRessource, VoeuCours, RegroupementMatiere, CoursImpair, TrouQuinzaine)
NV_ENUM(TypeOptionCalculQuinzaines, uint8_t, oqRepartirQuinzaineMemeMatiere, oqMaxHoraireMatiereStrictChaqueQuinzaine,
        oqMaxHoraireProfStrictChaqueQuinzaine, oqMaxHoraireClasseStrictChaqueQuinzaine)
// Who a meeting gathers.
NV_ENUM(TypeElementRegroupementRencontre, uint8_t, rrProfs, rrResponsables)
NV_ENUM(TypeGenreAssouplissement, uint8_t, aspMaxHoraireProf, aspMaxHoraireClasse, aspPlageLibreGarantie,
        aspDemiJourneesTravailleesProf, aspDemiJourneesTravailleesClasse, aspSuccessionMatiere,
        aspMatieresIncompatiblesJournees, aspMaxHoraireMatiereAB, aspPoidsPedagogiqueJournee,
        aspJoursEcourtesGarantisProf, aspJoursEcourtesGarantisClasse)
NV_ENUM(TypeChoixOptim, uint8_t, tcoDJLibres, tcoTrous, tcoIsoles, tcoAucun)
NV_ENUM(TypeTypeOptim, uint8_t, ttoProfs, ttoClasses)
// The columns of the forecast service lists that can be hidden.
NV_ENUM(TypeOptionColService, uint8_t, ColServicePond, ColServiceME, ColServiceHeuresGEP)

using TypeOptions = TTableauEnum<TypeGenreOption, int32_t, 11>;
using TypeOptionsCalculQuinzaines = TEnsemble<TypeOptionCalculQuinzaines, 4>;
using TypeRegroupementRencontre = TEnsemble<TypeElementRegroupementRencontre, 2>;
using TypeOptionsColService = TEnsemble<TypeOptionColService, 3>;

// The display preferences of the forecast screens.
struct TypePreferencesPrev {
  bool CalculParClassePrev = false;    // the forecast is computed per class
  TypeOptionsColService ColsMasquees;  // the hidden columns of the service lists
  TDateTime DateDerniereRecup = 0;     // the date of the last retrieval
  bool operator==(const TypePreferencesPrev&) const = default;
};

// False, no hidden column, date 0.
void InitialiserPreferencesPrev(TypePreferencesPrev& APreferences);

// The valid bits of the set type S: bits Min..Max of its element enumeration, every bit when the
// element type is not an enumeration.
template <class S>
uint32_t MasqueDepuisTypeElement() {
  const TTypeInfo* info = InfoType<S>()->TypeElement;
  if (!info || info->Kind != TTypeKind::tkEnumeration || info->Min < 0 || info->Max > 31) return 0xFFFFFFFFu;
  uint32_t masque = 0;
  for (int64_t i = info->Min; i <= info->Max; ++i) masque |= 1u << i;
  return masque;
}
constexpr uint32_t MasqueSeptJours() { return 0x7Fu; }
constexpr uint32_t MasqueSansFiltre() { return 0xFFFFFFFFu; }

// The conversions of a set of at most eight members to and from the low byte of a Cardinal.
template <class S, uint32_t (*Masque)() = &MasqueDepuisTypeElement<S>>
class TMethodesSetOf {
  static_assert(sizeof(S::Octets) == 1, "a set of at most eight members");

 public:
  TMethodesSetOf() = delete;

  static uint32_t MasqueValide() { return Masque(); }
  static uint32_t EnsembleEnCardinal(const S& AEnsemble) { return AEnsemble.Octets[0] & MasqueValide() & 0xFFu; }
  static S CardinalEnEnsemble(uint32_t AValeur) {
    S ensemble;
    ensemble.Octets[0] = static_cast<uint8_t>(AValeur & MasqueValide());
    return ensemble;
  }
  // No bit outside the valid ones is set.
  static bool CheckValue(uint32_t AValeur) { return (AValeur & ~MasqueValide()) == 0; }
};

using TMethodesJoursSemaine = TMethodesSetOf<TypeJoursSemaine, &MasqueSeptJours>;
using TMethodesOptionsCalculQuinzaines = TMethodesSetOf<TypeOptionsCalculQuinzaines>;
using TMethodesRegroupementRencontre = TMethodesSetOf<TypeRegroupementRencontre>;
using TMethodesOptionsColService = TMethodesSetOf<TypeOptionsColService, &MasqueSansFiltre>;

}  // namespace nv
