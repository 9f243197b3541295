// Relaxations, the pseudo relaxation, the set, and the rule comparing deltas.
#include "engine/placement/assouplissements.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "engine/placement/contraintes_cours.h"
#include "engine/placement/etat_moteur.h"
#include "engine/placement/gestion_violations_requetes.h"
#include "engine/placement/valeurs_intermediaires.h"
#include "engine/placement/valeurs_places.h"
#include "model/params/parametres_calculateur.h"
#include "model/params/service_parametres_calculateur.h"
#include "model/timetable/base_xi_zyv.h"

namespace nv {

namespace {
using D = TypeDiagnostic;

// Both bounds count as inside. The test compares enumerator values, so the ranges below depend on
// the declaration order of `TypeDiagnostic`: a diagnostic inserted or moved between two bounds
// silently changes what is compared.
constexpr bool Entre(TypeDiagnostic ADiagnostic, TypeDiagnostic APremier, TypeDiagnostic ADernier) {
  return ADiagnostic >= APremier && ADiagnostic <= ADernier;
}

// The diagnostics whose places beyond the threshold are compared with a stored delta's.
constexpr bool ComparePlacesSupp(TypeDiagnostic ADiagnostic) {
  // Four separate ranges. A diagnostic outside them makes `DeltaDansLimite` accept whatever number
  // of places the delta holds.
  return Entre(ADiagnostic, D::DiagMaximumHoraireRessourceJourneeAB, D::DiagMaximumHoraireRessourceMatinOuSoirQ) ||
         Entre(ADiagnostic, D::DiagMatieresIncompatiblesJournee, D::DiagMatieresIncompatiblesDeuxJours) ||
         Entre(ADiagnostic, D::DiagMaximumHoraireMatiereJourneeAB, D::DiagMaximumHoraireMatiereMatinOuSoirQ) ||
         Entre(ADiagnostic, D::DiagPoidsPedagogiquesJournee, D::DiagPoidsPedagogiquesMatinOuSoir);
}
}  // namespace

// --- deltas ---------------------------------------------------------------------------------------------

TypeVarianteDeltaSeuil VarianteDeltaSeuil(TypeDiagnostic ADiagnostic) {
  // Chooses which counters of a delta are meaningful for the diagnostic. The default also takes in
  // diagnostics whose places are not compared, so `PlacesSupp` alone does not mean that a limit
  // applies.
  switch (ADiagnostic) {
    case D::DiagPlageHoraireGarantie: return TypeVarianteDeltaSeuil::PLG;
    case D::DiagDemiJourneeTravaillee: return TypeVarianteDeltaSeuil::DJT;
    case D::DiagJoursEcourtesGarantis: return TypeVarianteDeltaSeuil::JEG;
    default: return TypeVarianteDeltaSeuil::PlacesSupp;
  }
}

// Counter by counter, equality accepted: one counter over its limit refuses the delta, and slack
// on another does not make up for it. With 1 day and 3 half-days outside the guarantee against a
// limit of 2 and 2, the answer is false because 3 > 2.
bool DeltaDansLimite(TypeDiagnostic ADiagnostic, const TypeDeltaSeuilViolation& ADelta,
                     const TypeDeltaSeuilViolation& ALimite) {
  switch (VarianteDeltaSeuil(ADiagnostic)) {
    case TypeVarianteDeltaSeuil::PLG:
      return ADelta.FPLG.FNbJoursHorsGarantie <= ALimite.FPLG.FNbJoursHorsGarantie &&
             ADelta.FPLG.FNbDemiJoursHorsGarantie <= ALimite.FPLG.FNbDemiJoursHorsGarantie;
    case TypeVarianteDeltaSeuil::DJT:
      return ADelta.FDJT.FDeltaMatinsTravailles <= ALimite.FDJT.FDeltaMatinsTravailles &&
             ADelta.FDJT.FDeltaSoirsTravailles <= ALimite.FDJT.FDeltaSoirsTravailles &&
             ADelta.FDJT.FDeltaDemiJoursTravailles <= ALimite.FDJT.FDeltaDemiJoursTravailles &&
             ADelta.FDJT.FDeltaJoursPleinsTravailles <= ALimite.FDJT.FDeltaJoursPleinsTravailles;
    case TypeVarianteDeltaSeuil::JEG:
      return ADelta.FJEG.FNbJoursHorsGarantieAuPlusTot <= ALimite.FJEG.FNbJoursHorsGarantieAuPlusTot &&
             ADelta.FJEG.FNbJoursHorsGarantieAuPlusTard <= ALimite.FJEG.FNbJoursHorsGarantieAuPlusTard;
    case TypeVarianteDeltaSeuil::PlacesSupp:
      // The places matter just for the diagnostics of `ComparePlacesSupp`; for the others this
      // variant answers true before reading either count.
      return !ComparePlacesSupp(ADiagnostic) || ADelta.FPlacesSupp <= ALimite.FPlacesSupp;
  }
  // Reached only with a value outside the four variants, since each case above returns.
  return true;
}

// --- TAssouplissement -----------------------------------------------------------------------------------

TAssouplissement::TAssouplissement(TBaseXiZYV& ABase, TypeGenreAssouplissement AGenre, TypeDiagnostic ADiagnostic,
                                   TypeGenresRessource AGenresRessource, const TypeDomaine& ADomaine)
    : TAssouplissement(ABase, AGenre, ADiagnostic, AGenresRessource, ADomaine, true) {}

// The base is kept as a borrowed pointer and must outlive the relaxation. The persistence flag
// goes straight to `TPersistable`: the public constructor passes true, the pseudo relaxation
// false.
TAssouplissement::TAssouplissement(TBaseXiZYV& ABase, TypeGenreAssouplissement AGenre, TypeDiagnostic ADiagnostic,
                                   TypeGenresRessource AGenresRessource, const TypeDomaine& ADomaine,
                                   bool AEstPersistant)
    : TPersistable(AEstPersistant),
      FBase(&ABase),
      FGenre(AGenre),
      FDiagnostic(ADiagnostic),
      FGenresRessource(AGenresRessource),
      FDomaine(ADomaine) {}

bool TAssouplissement::ConcerneGenre(TypeGenreRessource AGenre) const {
  // The set is one byte, bit n for kind n: a kind past it is never a member.
  const auto rang = static_cast<uint32_t>(AGenre);
  // The range test comes first so that the shift stays within the byte. `>>` binds tighter than
  // `&`: for kind 3 the byte is shifted by 3, then its lowest bit is kept.
  return rang < 8 && (FGenresRessource.Octets[0] >> rang & 1u) != 0;
}

// Read again from the base's parameters at each call, with nothing cached here, so a change made
// through the service shows at the next read. Without parameters, or with a kind past the table,
// the answer is a default-built record.
TypeAssouplissement TAssouplissement::Reglages() const {
  const TParametresCalculateur* calculateur = FBase->FParametresCalculateur;
  if (!calculateur || static_cast<uint32_t>(FGenre) >= NombreGenresAssouplissement) return {};
  return calculateur->Assouplissements()[FGenre];
}

uint8_t TAssouplissement::GetNbViolationsAutoriseesParRessource() const { return Reglages().NbViolations; }

bool TAssouplissement::GetActif() const { return Reglages().Actif; }

// The write goes through the service and is keyed by kind, not by object: two relaxations of the
// same kind on the same base share the setting. Without the service nothing is written.
void TAssouplissement::SetActif(bool AVal) {
  if (IPtr<IServiceParametresCalculateur> service = FBase->GetService<IServiceParametresCalculateur>())
    service->ModifierAssouplissement_SetActif(FGenre, AVal);
  // Switching on also calls for the default threshold, with false where `MettreSeuilsParDefaut`
  // passes true; switching off leaves the thresholds alone. This runs even when no service was
  // found.
  if (AVal) MettreSeuilPlusParDefaut(false);
}

void TAssouplissement::SetNbViolations(uint8_t AVal) {
  if (IPtr<IServiceParametresCalculateur> service = FBase->GetService<IServiceParametresCalculateur>())
    service->ModifierAssouplissement_SetNbViolations(FGenre, AVal);
}

void TAssouplissement::ModifierSeuil1(int8_t AValeur) {
  if (IPtr<IServiceParametresCalculateur> service = FBase->GetService<IServiceParametresCalculateur>())
    service->ModifierAssouplissement_SetSeuil1(FGenre, AValeur);
}

void TAssouplissement::ModifierSeuils(int8_t AValeur1, int8_t AValeur2) {
  if (IPtr<IServiceParametresCalculateur> service = FBase->GetService<IServiceParametresCalculateur>())
    service->ModifierAssouplissement_SetSeuils(FGenre, AValeur1, AValeur2);
}

// The quantity's places are taken as the excess itself: 0 or less respects the threshold, 1
// already breaks it. The identity plays no part here.
TypeDeltaSeuilViolation TAssouplissement::DeltaSeuilNormal(const TypeIdentiteViolation& /*AIdentite*/,
                                                           const TypeQuantiteViolation& AQuantite) const {
  TypeDeltaSeuilViolation delta;
  delta.FPlacesSupp = AQuantite.Places();
  delta.FRespecte = delta.FPlacesSupp <= 0;
  return delta;
}

// Accepts without looking at the excess, so with this version an active relaxation lets any delta
// through `DansSeuilPlus`. The counts stay as they were, and a later comparison with a forced
// limit can still refuse them.
void TAssouplissement::AjusterDeltaPourSeuilPlus(TypeDeltaSeuilViolation& ADeltaSeuil) const {
  ADeltaSeuil.FRespecte = true;
}

bool TAssouplissement::ConditionEnPlus(const TypeIdentiteViolation& /*AIdViolation*/) const { return true; }

const TypeViolationForcee* TAssouplissement::ViolationForceeCourante() const {
  IGestionViolations* gestion = GestionViolationsCourante(*FBase);
  return gestion ? gestion->ViolationForceeCourante() : nullptr;
}

// Needs a forced week, a violable carrying its responsible intermediate values, and a current
// forced violation covering that week. On false, `AIncrement` is left as the caller had it.
bool TAssouplissement::CalculerReincrement(uint32_t ASemaine, uint32_t APlace, bool AForcee, TViolable* AViolable,
                                           int32_t& AIncrement) const {
  if (!AForcee || !AViolable || !AViolable->ValeursIntermediairesResponsable) return false;
  const TypeViolationForcee* forcee = ViolationForceeCourante();
  // The bounds are tested before the week is used: `FDeltaHebdo` keeps week 1 at index 0, so week
  // 0 would wrap the unsigned index below.
  if (!forcee || ASemaine < 1 || ASemaine > NombreSemainesViolation ||
      !forcee->FDomaineForce.Contient(static_cast<int>(ASemaine)))
    return false;
  const int32_t depassement =
      AViolable->ValeursIntermediairesResponsable->ValeurDepassement(static_cast<int32_t>(ASemaine), APlace);
  return CalculerReincrementForce(depassement, forcee->FDeltaHebdo[ASemaine - 1], AIncrement);
}

// Bit w of both words, and of the result, stands for week w, while its increment sits at index w -
// 1. Refused weeks leave their entry unwritten, so the caller must read the array through the
// returned word.
uint64_t TAssouplissement::CalculerReincrements(uint64_t ASemaines, uint64_t AForcees, uint32_t APlace,
                                                TViolable* AViolable,
                                                std::array<int32_t, TypeDomaine::SemaineMax>& AIncrements) const {
  uint64_t acceptees = 0;
  // Visits the set bits from the lowest up, `mot & (mot - 1)` clearing the one just handled. For
  // weeks 3 and 5 the word is 40: w = 3, then 40 & 39 = 32 gives w = 5, then 0 ends the loop.
  // `Masque` has to leave bit 0 out, because w - 1 is an index.
  for (uint64_t mot = ASemaines & TypeDomaine::Masque; mot; mot &= mot - 1) {
    const int w = std::countr_zero(mot);
    int32_t increment = 0;
    if (CalculerReincrement(static_cast<uint32_t>(w), APlace, (AForcees >> w & 1) != 0, AViolable, increment)) {
      AIncrements[w - 1] = increment;
      acceptees |= uint64_t{1} << w;
    }
  }
  return acceptees;
}

// The increment is the room left under the forced maximum plus one, hence at least 1 when
// accepted. With a maximum of 4, an excess of 1 gives 4, an excess of 4 gives 1, and an excess of
// 5 is refused with `AIncrement` untouched.
bool TAssouplissement::CalculerReincrementForce(int32_t ADepassement, const TypeDeltaSeuilViolation& ADeltaMax,
                                                int32_t& AIncrement) const {
  if (ADeltaMax.FPlacesSupp < ADepassement) return false;
  // An excess far below zero (a counter well above its threshold) saturates instead of overflowing.
  AIncrement = static_cast<int32_t>(std::min<int64_t>(int64_t{ADeltaMax.FPlacesSupp} - ADepassement + 1, MaxInt));
  return true;
}

// The normal delta comes first and is adjusted only when the relaxation is active; inactive, both
// thresholds give the same answer.
TypeDeltaSeuilViolation TAssouplissement::DeltaSeuilPlus(const TypeIdentiteViolation& AIdentite,
                                                         const TypeQuantiteViolation& AQuantite) const {
  TypeDeltaSeuilViolation delta = DeltaSeuilNormal(AIdentite, AQuantite);
  if (GetActif()) AjusterDeltaPourSeuilPlus(delta);
  return delta;
}

bool TAssouplissement::DansSeuilPlus(const TypeDeltaSeuilViolation& ADeltaSeuilNormal) const {
  // Works on a copy, so the caller can still pass the unadjusted delta to `DansSeuilForce`. When
  // inactive, the `FRespecte` received is returned as it is.
  TypeDeltaSeuilViolation copie = ADeltaSeuilNormal;
  if (GetActif()) AjusterDeltaPourSeuilPlus(copie);
  return copie.FRespecte;
}

bool TAssouplissement::DansSeuilForce(const TypeDeltaSeuilViolation& ADeltaSeuilNormal,
                                      const TypeDomaine& ADomaine) const {
  const TypeViolationForcee* forcee = ViolationForceeCourante();
  // Nothing is forced at the moment, so there is no limit that could admit the delta.
  if (!forcee) return false;
  // Just the weeks common to the request, the forced violation and this relaxation are checked. If
  // there are none, the loop refuses nothing and the answer is true.
  const TypeDomaine semaines = ADomaine * forcee->FDomaineForce * FDomaine;
  // The same delta is held against the limit of each common week, and a single week over its own
  // limit is enough to refuse.
  for (int w = 1; w <= NombreSemainesViolation; ++w)
    if (semaines.Contient(w) && !DeltaDansLimite(FDiagnostic, ADeltaSeuilNormal, forcee->FDeltaHebdo[w - 1]))
      return false;
  return true;
}

// --- TPseudoAssouplissement -----------------------------------------------------------------------------

TPseudoAssouplissement::TPseudoAssouplissement(TBaseXiZYV& ABase, TypeDiagnostic ADiagnostic,
                                               TypeGenresRessource AGenresRessource, const TypeDomaine& ADomaine)
    : TAssouplissement(ABase, TypeGenreAssouplissement::aspMaxHoraireProf, ADiagnostic, AGenresRessource, ADomaine,
                       false) {}

// Activity and count live in this object's own fields, not in the calculator's parameters.
// Together with `SetNbViolations` this keeps one rule: active means at least one violation
// allowed. From a count of 0, switching on gives 1; a count of 3 is kept, also when switching off.
void TPseudoAssouplissement::SetActif(bool AVal) {
  FActif = AVal;
  if (AVal && FNbViolations == 0) FNbViolations = 1;
}

// Zero switches the relaxation off, but a positive count does not switch it back on: that takes
// `SetActif`.
void TPseudoAssouplissement::SetNbViolations(uint8_t AVal) {
  FNbViolations = AVal;
  if (AVal == 0) FActif = false;
}

// Unlike the base version, being active does not waive the excess: a delta with 1 place too many
// stays refused.
void TPseudoAssouplissement::AjusterDeltaPourSeuilPlus(TypeDeltaSeuilViolation& ADeltaSeuil) const {
  ADeltaSeuil.FRespecte = ADeltaSeuil.FPlacesSupp <= 0;
}

bool TPseudoAssouplissement::CalculerReincrement(uint32_t /*ASemaine*/, uint32_t /*APlace*/, bool /*AForcee*/,
                                                 TViolable* /*AViolable*/, int32_t& /*AIncrement*/) const {
  // Refuses any week, forced or not, and leaves `AIncrement` untouched.
  return false;
}

// --- TJeuDAssouplissements ------------------------------------------------------------------------------

TJeuDAssouplissements::TJeuDAssouplissements(std::vector<TAssouplissement*> AListeAssouplissements)
    : FTab(std::move(AListeAssouplissements)) {
  // The loops and searches below dereference the entries without a test, so nulls must go here.
  // The remaining entries keep their order, on which `IndicePremierPseudo` depends.
  std::erase(FTab, nullptr);
}

TJeuDAssouplissements::~TJeuDAssouplissements() {
  // The set owns the relaxations it was given; a pointer obtained from `Element` must not be used
  // after this.
  for (TAssouplissement*& a : FTab) Liberer(a);
}

TAssouplissement* TJeuDAssouplissements::Element(int32_t ANumero) const {
  return ANumero >= 0 && ANumero < Count() ? FTab[static_cast<size_t>(ANumero)] : nullptr;
}

// The first match in list order wins, so order decides between overlapping relaxations. One shared
// week is enough: a relaxation on weeks 1 to 10 is found for a violation on weeks 10 to 12.
TAssouplissement* TJeuDAssouplissements::Element(TypeDiagnostic ADiagnostic, TypeGenreRessource AGenre,
                                                 const TypeDomaine& ADomaine) const {
  for (TAssouplissement* a : FTab)
    if (a->Diagnostic() == ADiagnostic && a->ConcerneGenre(AGenre) && a->Domaine().Rencontre(ADomaine)) return a;
  return nullptr;
}

TAssouplissement* TJeuDAssouplissements::Element(const TViolationPotentielle* AViolation) const {
  if (!AViolation) return nullptr;
  const TypeIdentiteViolation& identite = AViolation->Identite();
  return Element(identite.FDiagnostic, identite.FGenreRessource, AViolation->Domaine());
}

TAssouplissement* TJeuDAssouplissements::Element(const TypeViolation& AViolation) const {
  // Searches on the violated weeks, whereas the overload above takes the whole domain of the
  // potential violation.
  return Element(AViolation.FIdentite.FDiagnostic, AViolation.FIdentite.FGenreRessource, AViolation.FDomaineViole);
}

// Callers treat everything from this index on as pseudo, so the ordinary relaxations must come
// first in the list. With 5 entries and the first pseudo at index 3, indices 0 to 2 are ordinary.
// Without a pseudo the answer is `Count()`, which makes the whole list ordinary.
int32_t TJeuDAssouplissements::IndicePremierPseudo() const {
  for (int32_t i = 0; i < Count(); ++i)
    if (FTab[static_cast<size_t>(i)]->InheritsFrom(TPseudoAssouplissement::ClasseStatique())) return i;
  return Count();
}

void TJeuDAssouplissements::MettreSeuilsParDefaut() {
  const int32_t premierPseudo = IndicePremierPseudo();
  for (int32_t i = 0; i < Count(); ++i) {
    TAssouplissement& a = *FTab[static_cast<size_t>(i)];
    if (i < premierPseudo) {
      a.MettreSeuilPlusParDefaut(true);
      a.SetNbViolations(1);
    } else {
      // For a pseudo relaxation a count of 0 also makes it inactive, so no separate
      // `SetActif(false)` is needed.
      a.SetNbViolations(0);
    }
  }
}

// Records the state of the set, then passes it to the ordinary relaxations alone; pseudo ones keep
// their own. Switching on goes through `SetActif`, and so also touches their thresholds.
void TJeuDAssouplissements::ToutActiver(bool AVal) {
  FJeuActif = AVal;
  const int32_t premierPseudo = IndicePremierPseudo();
  for (int32_t i = 0; i < premierPseudo; ++i) FTab[static_cast<size_t>(i)]->SetActif(AVal);
}

// The set stays the property of the engine state. An empty slot or an object of another type gives
// null, which the caller has to test.
TJeuDAssouplissements* JeuDAssouplissementsCourant(TBaseXiZYV& ABase) {
  // varies: the slot holds the set the loader made, or a test's, or nothing
  return dynamic_cast<TJeuDAssouplissements*>(EtatMoteur(ABase).Objet(TypeObjetMoteur::JeuDAssouplissementsCourant));
}

}  // namespace nv
