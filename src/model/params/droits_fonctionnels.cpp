// The functional-rights presets, masks, byte forms and adjustments.
#include "model/params/droits_fonctionnels.h"

#include <cstring>

#include "core/octets.h"

namespace nv {

namespace {

// Any value other than Elementaires selects the second half, so ContientDroit and its sister
// functions share this single rule for where a set begins.
constexpr size_t DebutEnsemble(TypeEnsembleDroits AEnsemble) {
  return AEnsemble == TypeEnsembleDroits::Elementaires ? 0 : TailleEnsembleDroits;
}
// The two sets lie back to back and the two week counts follow, four bytes each. DroitsVersOctets
// copies this layout out whole, so moving a position changes the byte form as well as the
// accessors.
constexpr size_t PositionNbSemainesAvant = 2 * TailleEnsembleDroits;
constexpr size_t PositionNbSemainesApres = PositionNbSemainesAvant + 4;

constexpr auto E = TypeEnsembleDroits::Elementaires;
constexpr auto T = TypeEnsembleDroits::Transversaux;

// Rights that RestreindreDroitsAuGenreAutorisation switches on whatever the input held. No mask
// covers them, so they can only come from these two tables.
constexpr TPlageDroits ToujoursElementaires[] = {{152, 255}};
constexpr TPlageDroits ToujoursTransversaux[] = {{177, 255}};

// --- masks ---
constexpr TPlageDroits MasqueAdminElementaires[] = {{1, 106}, {110, 142}};
// Differs from the Modif mask at two numbers: Admin keeps 145 and drops 134, Modif does the
// reverse. The elementary masks of the two kinds are identical.
constexpr TPlageDroits MasqueAdminTransversaux[] = {{1, 118},   {120, 125}, {127, 127}, {133, 133}, {136, 137},
                                                    {139, 140}, {142, 159}, {162, 167}, {176, 176}};
constexpr TPlageDroits MasqueConsultElementaires[] = {{1, 2},     {6, 28},    {47, 52},   {59, 61},
                                                      {68, 71},   {78, 81},   {97, 97},   {116, 119},
                                                      {124, 124}, {128, 129}, {134, 135}, {139, 139}};
constexpr TPlageDroits MasqueConsultTransversaux[] = {{1, 7},     {31, 31},   {46, 48},   {62, 67},   {80, 80},
                                                      {89, 116},  {132, 133}, {135, 136}, {138, 139}, {142, 144},
                                                      {146, 146}, {157, 159}, {162, 164}, {166, 166}};
constexpr TPlageDroits MasqueModifElementaires[] = {{1, 106}, {110, 142}};
constexpr TPlageDroits MasqueModifTransversaux[] = {{1, 118},   {120, 125}, {127, 127}, {133, 134}, {136, 137},
                                                    {139, 140}, {142, 144}, {146, 159}, {162, 167}, {176, 176}};

// --- defaults ---
constexpr TPlageDroits DefautAdminElementaires[] = {{1, 106}, {110, 142}, {152, 255}};
// Equals the Admin mask plus the always-on range: 176 comes from the mask and 177 to 255 from
// ToujoursTransversaux. Restricting the Admin default to its own kind therefore changes nothing;
// keep the tables in step.
constexpr TPlageDroits DefautAdminTransversaux[] = {{1, 118},   {120, 125}, {127, 127}, {133, 133}, {136, 137},
                                                    {139, 140}, {142, 159}, {162, 167}, {176, 255}};
constexpr TPlageDroits DefautConsultElementaires[] = {{1, 2},     {6, 28},    {47, 52},   {59, 61},   {68, 71},
                                                      {78, 81},   {97, 97},   {116, 119}, {124, 124}, {128, 129},
                                                      {134, 135}, {139, 139}, {152, 255}};
// Leaves out 94, 132, 135 and 138, which the Consult mask would allow. With 94 off, the week
// counts of the preset (0 and 1) go with it.
constexpr TPlageDroits DefautConsultTransversaux[] = {
    {1, 7},     {31, 31},   {46, 48},   {62, 67},   {80, 80},   {89, 93},   {95, 116},  {133, 133},
    {136, 136}, {139, 139}, {142, 144}, {146, 146}, {157, 159}, {162, 164}, {166, 166}, {177, 255}};
// Narrower than the Modif mask: 100, 101, 111 and 114 are permitted to the kind but not granted by
// default.
constexpr TPlageDroits DefautModifElementaires[] = {{1, 99},    {102, 106}, {110, 110},
                                                    {112, 113}, {115, 142}, {152, 255}};
constexpr TPlageDroits DefautModifTransversaux[] = {{1, 67},    {80, 116},  {133, 133}, {136, 137}, {139, 139},
                                                    {142, 144}, {146, 159}, {162, 167}, {177, 255}};

// --- restricted consultation ---
constexpr TPlageDroits RestreinteElementaires[] = {
    {1, 2},     {6, 6},     {8, 9},     {11, 12},   {14, 15},   {17, 18},   {20, 20},
    {24, 25},   {27, 28},   {47, 52},   {59, 61},   {68, 71},   {78, 81},   {97, 97},
    {116, 116}, {118, 118}, {124, 124}, {128, 129}, {134, 135}, {139, 139}, {152, 255}};
// Holds 134 and 137, which the Consult mask lacks but the Modif mask has;
// DroitsConsultationRestreinteEnOctets depends on this.
constexpr TPlageDroits RestreinteTransversaux[] = {{1, 7},     {31, 31},   {65, 67},   {80, 80},   {89, 89},
                                                   {91, 91},   {93, 93},   {97, 97},   {99, 99},   {110, 110},
                                                   {116, 116}, {133, 134}, {136, 137}, {139, 139}, {142, 144},
                                                   {146, 146}, {162, 164}, {166, 166}, {177, 255}};

// A set built from ranges.
TypeOctetsEnsembleDroits EnsembleDePlages(std::span<const TPlageDroits> APlages) {
  // Starts from all zeros because the loop only sets bits. Both ends of a range are included, and
  // overlapping ranges do no harm. Right 152 goes to byte 19, bit 0; right 255 needs byte 31, so a
  // set must have at least 32 bytes.
  TypeOctetsEnsembleDroits ensemble{};
  for (const TPlageDroits& plage : APlages)
    for (unsigned n = plage.Debut; n <= plage.Fin; ++n) ensemble[n / 8] |= static_cast<uint8_t>(1u << (n % 8));
  return ensemble;
}

void SetEnsemble(TypeDroitsFonctionnelsZYV& ADroits, TypeEnsembleDroits AEnsemble,
                 const TypeOctetsEnsembleDroits& AOctets) {
  // Overwrites one set entirely and leaves the other set and the week counts as they were.
  std::memcpy(ADroits.Octets.data() + DebutEnsemble(AEnsemble), AOctets.data(), TailleEnsembleDroits);
}

}  // namespace

bool ContientDroit(const TypeDroitsFonctionnelsZYV& ADroits, TypeEnsembleDroits AEnsemble, uint8_t ADroit) {
  // For the transversal right 94, 94 / 8 gives byte 11 of the second set and 94 % 8 gives bit 6.
  // The shift binds tighter than the mask, so bit 6 is brought down to bit 0 before the test.
  return (ADroits.Octets[DebutEnsemble(AEnsemble) + ADroit / 8u] >> (ADroit % 8u) & 1u) != 0;
}

void InclureDroits(TypeDroitsFonctionnelsZYV& ADroits, TypeEnsembleDroits AEnsemble, uint8_t ADebut, uint8_t AFin) {
  // The counter is wider than a byte on purpose: with AFin at 255, a uint8_t would wrap to 0 and
  // the loop would never end. When ADebut is above AFin nothing is changed.
  for (unsigned n = ADebut; n <= AFin; ++n)
    ADroits.Octets[DebutEnsemble(AEnsemble) + n / 8] |= static_cast<uint8_t>(1u << (n % 8));
}

void ExclureDroits(TypeDroitsFonctionnelsZYV& ADroits, TypeEnsembleDroits AEnsemble, uint8_t ADebut, uint8_t AFin) {
  for (unsigned n = ADebut; n <= AFin; ++n)
    ADroits.Octets[DebutEnsemble(AEnsemble) + n / 8] &= static_cast<uint8_t>(~(1u << (n % 8)));
}

// Returns a copy: changes made to it reach the rights only through SetEnsemble.
TypeOctetsEnsembleDroits EnsembleDroits(const TypeDroitsFonctionnelsZYV& ADroits, TypeEnsembleDroits AEnsemble) {
  TypeOctetsEnsembleDroits ensemble;
  std::memcpy(ensemble.data(), ADroits.Octets.data() + DebutEnsemble(AEnsemble), TailleEnsembleDroits);
  return ensemble;
}

uint32_t NbSemainesAvant(const TypeDroitsFonctionnelsZYV& ADroits) {
  return LirePetitBoutiste<uint32_t>(ADroits.Octets.data() + PositionNbSemainesAvant);
}

uint32_t NbSemainesApres(const TypeDroitsFonctionnelsZYV& ADroits) {
  return LirePetitBoutiste<uint32_t>(ADroits.Octets.data() + PositionNbSemainesApres);
}

// Both counts are written together and without a range check; to change one, pass the current
// value of the other.
void SetNbSemaines(TypeDroitsFonctionnelsZYV& ADroits, uint32_t AAvant, uint32_t AApres) {
  EcrirePetitBoutiste(ADroits.Octets.data() + PositionNbSemainesAvant, AAvant);
  EcrirePetitBoutiste(ADroits.Octets.data() + PositionNbSemainesApres, AApres);
}

// No mask is applied here: the result holds exactly the ranges of the preset, so the always-on
// rights are present only if its tables list them.
TypeDroitsFonctionnelsZYV DroitsDuPreset(const TPresetDroits& APreset) {
  TypeDroitsFonctionnelsZYV droits;
  SetEnsemble(droits, E, EnsembleDePlages(APreset.Elementaires));
  SetEnsemble(droits, T, EnsembleDePlages(APreset.Transversaux));
  SetNbSemaines(droits, APreset.NbSemainesAvant, APreset.NbSemainesApres);
  return droits;
}

// Any kind other than Admin and Consult gets the Modif mask. The zero week counts are
// placeholders: the restriction reads only the ranges.
TPresetDroits MasqueDuGenreAutorisation(TypeGenreAutorisation AGenre) {
  switch (AGenre) {
    case TypeGenreAutorisation::GA_Admin: return {MasqueAdminElementaires, MasqueAdminTransversaux, 0, 0};
    case TypeGenreAutorisation::GA_Consult: return {MasqueConsultElementaires, MasqueConsultTransversaux, 0, 0};
    default: return {MasqueModifElementaires, MasqueModifTransversaux, 0, 0};
  }
}

TPresetDroits PresetParDefautDuGenreAutorisation(TypeGenreAutorisation AGenre) {
  switch (AGenre) {
    case TypeGenreAutorisation::GA_Admin: return {DefautAdminElementaires, DefautAdminTransversaux, 52, 52};
    case TypeGenreAutorisation::GA_Consult: return {DefautConsultElementaires, DefautConsultTransversaux, 0, 1};
    default: return {DefautModifElementaires, DefautModifTransversaux, 52, 52};
  }
}

TPresetDroits PresetConsultationRestreinte() { return {RestreinteElementaires, RestreinteTransversaux, 0, 1}; }

// Leaves the week counts alone. Applying it twice with the same kind gives the same result as
// once.
void RestreindreDroitsAuGenreAutorisation(TypeDroitsFonctionnelsZYV& ADroits, TypeGenreAutorisation AGenre) {
  const TPresetDroits masque = MasqueDuGenreAutorisation(AGenre);
  const auto restreindre = [&](TypeEnsembleDroits AEnsemble, std::span<const TPlageDroits> AMasque,
                               std::span<const TPlageDroits> AToujours) {
    const TypeOctetsEnsembleDroits garde = EnsembleDePlages(AMasque);
    const TypeOctetsEnsembleDroits toujours = EnsembleDePlages(AToujours);
    TypeOctetsEnsembleDroits ensemble = EnsembleDroits(ADroits, AEnsemble);
    // The OR must come after the AND, since the masks would clear the always-on rights. In
    // transversal byte 22 (rights 176 to 183) under Admin, the mask keeps only bit 0 and the OR
    // adds bits 1 to 7: 176 follows the input, 177 to 183 come out set.
    for (size_t i = 0; i < TailleEnsembleDroits; ++i)
      ensemble[i] = static_cast<uint8_t>((ensemble[i] & garde[i]) | toujours[i]);
    SetEnsemble(ADroits, AEnsemble, ensemble);
  };
  restreindre(E, masque.Elementaires, ToujoursElementaires);
  restreindre(T, masque.Transversaux, ToujoursTransversaux);
}

void DroitsParDefautDuGenreAutorisation(TypeDroitsFonctionnelsZYV& ADroits, TypeGenreAutorisation AGenre) {
  ADroits = DroitsDuPreset(PresetParDefautDuGenreAutorisation(AGenre));
}

// The kind is ignored: the preset is the same for all of them, and it replaces the week counts
// too.
void DroitsConsultationRestreinte(TypeDroitsFonctionnelsZYV& ADroits, TypeGenreAutorisation) {
  ADroits = DroitsDuPreset(PresetConsultationRestreinte());
}

void DroitsVides(TypeDroitsFonctionnelsZYV& ADroits) { ADroits = TypeDroitsFonctionnelsZYV{}; }

// Compares the raw bytes, week counts included, so two values that differ only in rights outside a
// kind's mask are unequal until both are restricted.
bool DroitsEgaux(const TypeDroitsFonctionnelsZYV& A, const TypeDroitsFonctionnelsZYV& B) {
  return A.Octets == B.Octets;
}

void DroitsVersOctets(const TypeDroitsFonctionnelsZYV& ADroits, TypeGenreAutorisation AGenre,
                      TypeOctetsDroits& AOctets) {
  // Works on a copy so that the caller's rights keep what the mask removes; only the bytes sent
  // out are restricted.
  TypeDroitsFonctionnelsZYV restreints = ADroits;
  RestreindreDroitsAuGenreAutorisation(restreints, AGenre);
  AOctets = restreints.Octets;
}

void OctetsVersDroits(TypeDroitsFonctionnelsZYV& ADroits, TypeGenreAutorisation AGenre,
                      const TypeOctetsDroits& AOctets) {
  ADroits.Octets = AOctets;
  // Received bytes are masked too: a right outside the kind's mask is dropped on reading, while
  // the week counts are taken as they come.
  RestreindreDroitsAuGenreAutorisation(ADroits, AGenre);
}

// Unlike DroitsVersOctets, gives the set as stored, with no mask and no always-on rights added.
void EnsembleDroitsVersOctets(const TypeDroitsFonctionnelsZYV& ADroits, TypeEnsembleDroits AEnsemble,
                              TypeOctetsEnsembleDroits& AOctets) {
  AOctets = EnsembleDroits(ADroits, AEnsemble);
}

void DroitsConsultationRestreinteEnOctets(TypeGenreAutorisation AGenre, TypeOctetsDroits& AOctets) {
  TypeDroitsFonctionnelsZYV droits;
  DroitsConsultationRestreinte(droits, AGenre);
  // Written under Modif, not AGenre: that mask lets the whole preset through, whereas Consult
  // would clear the transversal rights 134 and 137.
  DroitsVersOctets(droits, TypeGenreAutorisation::GA_Modif, AOctets);
}

void AjouterNouveauxDroits(TypeDroitsFonctionnelsZYV& ADroits) {
  // None of the rights added here is in the Admin or Modif masks, so a later restriction to either
  // kind, including the one inside DroitsVersOctets, takes them out again.
  InclureDroits(ADroits, E, 107, 109);
  for (uint8_t n : {119, 126, 135, 138, 141}) InclureDroit(ADroits, T, n);
  InclureDroits(ADroits, T, 128, 132);
  InclureDroits(ADroits, T, 160, 161);
}

void RetirerDroitTransversal146(TypeDroitsFonctionnelsZYV& ADroits) { ExclureDroit(ADroits, T, 146); }

void RetirerDroitsModeExclusif(TypeDroitsFonctionnelsZYV& ADroits) {
  ExclureDroits(ADroits, T, 52, 61);
  ExclureDroits(ADroits, T, 147, 149);
}

// Right 167 ends up equal to 81, and 81 requires 80; the incoming value of 167 never counts. With
// 80 and 81 set, 167 is set; with 80 alone, it is cleared.
void AjusterDroits167(TypeDroitsFonctionnelsZYV& ADroits) {
  if (!ContientDroit(ADroits, T, 80)) {
    ExclureDroit(ADroits, T, 81);
    ExclureDroit(ADroits, T, 167);
  }
  // Must follow the test of 80, which may just have cleared 81.
  if (ContientDroit(ADroits, T, 81))
    InclureDroit(ADroits, T, 167);
  else
    ExclureDroit(ADroits, T, 167);
}

// Converts in place. Here 81 is moved into 167 rather than copied: 80 and 81 set become 80 and
// 167, and a 167 already set beside 80 stays. Do not run AjusterDroits167 on the result: finding
// 81 clear, it would clear 167. A second conversion changes nothing.
void ConvertirDroitsAvant1602(TypeOctetsDroits& AOctets) {
  TypeDroitsFonctionnelsZYV droits;
  OctetsVersDroits(droits, TypeGenreAutorisation::GA_Modif, AOctets);
  if (!ContientDroit(droits, T, 80)) {
    ExclureDroit(droits, T, 81);
    ExclureDroit(droits, T, 167);
  }
  if (ContientDroit(droits, T, 81)) {
    ExclureDroit(droits, T, 81);
    InclureDroit(droits, T, 167);
  }
  DroitsVersOctets(droits, TypeGenreAutorisation::GA_Modif, AOctets);
}

// Only takes rights away, so a feature that is on never grants a right the caller lacked. The week
// counts are the one thing it may overwrite.
void RestreindreDroitsParFonctionnalitesConsult(TypeDroitsFonctionnelsZYV& ADroits,
                                                const TypeFonctionnalitesConsult& F) {
  if (!F.FStructuresTRMD) ExclureDroits(ADroits, T, 46, 48);
  if (!F.FConseils) ExclureDroit(ADroits, T, 31);
  if (!F.FAvecRencontre) ExclureDroits(ADroits, T, 1, 7);
  if (!F.FImpression) ExclureDroits(ADroits, T, 142, 144);
  if (!F.FAccesCourrierSMS) {
    ExclureDroits(ADroits, T, 63, 64);
    ExclureDroits(ADroits, T, 158, 159);
  }
  if (F.FAbsences) {
    if (!F.FAvecMotifAbsProf) ExclureDroits(ADroits, E, 117, 119);
    if (!F.FAvecOngletProf) {
      ExclureDroits(ADroits, T, 90, 92);
      ExclureDroits(ADroits, T, 96, 98);
      for (uint8_t n : {103, 106, 109, 114, 166}) ExclureDroit(ADroits, T, n);
    }
    if (!F.FAvecBilanZYV) ExclureDroits(ADroits, T, 101, 104);
    // Every week stays open only when the features open 52 weeks on both sides: a limit on one side
    // alone limits the consultation too.
    if (ContientDroit(ADroits, T, 94) && (F.FNbSemainesAvant != 52 || F.FNbSemainesApres != 52)) {
      // With 52 weeks before and 10 after, 94 goes and the counts become 52 and 10. If 94 was
      // already off, the counts in ADroits are kept, even when they exceed those of the features.
      ExclureDroit(ADroits, T, 94);
      SetNbSemaines(ADroits, F.FNbSemainesAvant, F.FNbSemainesApres);
    }
  } else {
    // This range includes 94, so without absences neither the every-week right nor any week count
    // remains.
    ExclureDroits(ADroits, T, 82, 116);
    ExclureDroit(ADroits, T, 166);
    ExclureDroits(ADroits, E, 116, 127);
    SetNbSemaines(ADroits, 0, 0);
  }
  if (!F.FServices) {
    ExclureDroit(ADroits, E, 22);
    ExclureDroit(ADroits, E, 52);
  }
  // Elementary right 19 is also removed below with the teachers' personal data, so it survives
  // only when both features are on.
  if (!F.FAvecVSProf) ExclureDroits(ADroits, E, 19, 21);
  if (!F.FDonneesPersonnellesProf)
    for (uint8_t n : {16, 19, 135}) ExclureDroit(ADroits, E, n);
  if (!F.FDonneesPersonnellesEleve) {
    ExclureDroit(ADroits, E, 61);
    ExclureDroit(ADroits, E, 129);
  }
}

}  // namespace nv
