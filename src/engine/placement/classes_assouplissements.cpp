// The relaxation of each relaxable rule and the set of the main base.
#include "engine/placement/classes_assouplissements.h"

#include <algorithm>
#include <bit>
#include <vector>

#include "core/garde_echec.h"
#include "engine/domain/parcours_articles.h"
#include "engine/domain/relations_assouplissement.h"
#include "engine/placement/contraintes.h"
#include "engine/placement/contraintes_cours.h"
#include "engine/placement/valeurs_intermediaires.h"
#include "model/params/parametres_calculateur.h"
#include "model/params/parametres_grille.h"
#include "model/params/requetes_contraintes.h"
#include "model/shared/genres_semaines.h"
#include "model/shared/table_drv_contraintes.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/diagnostic.h"
#include "model/timetable/table_zyv_annulation_cours.h"
#include "model/timetable/table_zyv_contrainte_matiere_classe.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_violation.h"

namespace nv {

namespace {
using D = TypeDiagnostic;
using G = TypeGenreRessource;
using P = TypePlageViolation;

// Inclusive on both ends and based on the numeric order of the enumerators, so the diagnostics of
// a family must stay contiguous in `TypeDiagnostic`: one inserted between the two bounds joins the
// family without any change here.
constexpr bool EntreClassesAssouplissements(TypeDiagnostic ADiagnostic, TypeDiagnostic APremier,
                                            TypeDiagnostic ADernier) {
  return ADiagnostic >= APremier && ADiagnostic <= ADernier;
}
// `DeltaSeuilNormal` and `ConditionEnPlus` of the subject relaxation both sort diagnostics through
// this range and the next one, so a change of bounds affects the threshold and the subject
// condition together.
constexpr bool MatieresIncompatibles(TypeDiagnostic ADiagnostic) {
  return EntreClassesAssouplissements(ADiagnostic, D::DiagMatieresIncompatiblesJournee,
                                      D::DiagMatieresIncompatiblesDeuxJours);
}
constexpr bool MaximumHoraireMatiere(TypeDiagnostic ADiagnostic) {
  return EntreClassesAssouplissements(ADiagnostic, D::DiagMaximumHoraireMatiereJourneeAB,
                                      D::DiagMaximumHoraireMatiereMatinOuSoirQ);
}

// A limit of the constraints query as the deltas use it: its low byte, signed.
int8_t Limite8(uint32_t AValeur) { return Enveloppe8(AValeur); }

// The limits of the resource for the relaxations of teachers and classes: a class part has its class's;
// any other kind none.
TypeContraintesRessource LimitesRessource(TBaseXiZYV& ABase, TypeGenreRessource AGenre, uint32_t ANumero) {
  // The kind is tested before the query, so a room or any other kind gets an empty record instead
  // of a lookup under a number that means something else.
  if ((AGenre != G::Professeur && AGenre != G::Classe && AGenre != G::PartieDivision) || !ABase.FRequetesContraintes)
    return {};
  return ABase.FRequetesContraintes->ContraintesRessource(AGenre, ANumero);
}

// The number of days of the grid the quantities are read on: at most the seven a quantity holds.
int NombreJoursQuantite(const TBaseXiZYV& ABase) {
  // Without a grid the answer is 0, and the day loops of the callers do not run: no day is then
  // counted as free or shortened.
  if (!ABase.FParametresGrille) return 0;
  // The grid stores its day count minus one, hence the + 1. The cap matters because callers use
  // the day as an index into arrays of `NombreJoursViolation` elements.
  return static_cast<int>(
      std::min<uint32_t>(ABase.FParametresGrille->JoursParSemaineMoins1() + 1, NombreJoursViolation));
}

// The subject-constraint record of a violation; all zero when it does not exist.
TypeContrainteMatiereClasse ContrainteMatiere(TBaseXiZYV& ABase, uint32_t ANumero) {
  // Zeroed first because the result of `TryGet` is not looked at: number 0, or a base without the
  // table, gives a `MaxHeures` of 0 and subject numbers of 0.
  TypeContrainteMatiereClasse contrainte{};
  if (ABase.FContrainteMatiereClasse && ANumero != 0) ABase.FContrainteMatiereClasse->TryGet(ANumero, contrainte);
  return contrainte;
}
}  // namespace

// --- TAssouplissementSeuils -----------------------------------------------------------------------------

int8_t TAssouplissementSeuils::Plus() const { return Seuil1(); }
int8_t TAssouplissementSeuils::Seuil1() const { return Reglages().Seuil1; }
int8_t TAssouplissementSeuils::Seuil2() const { return Reglages().Seuil2; }

// --- TAssouplissementSeuilSimple ------------------------------------------------------------------------

void TAssouplissementSeuilSimple::MettreSeuilPlusParDefaut(bool AForcer) {
  // Only an exact 0 counts as unset: a plus of 3 survives unless AForcer, which brings it back to
  // 1.
  if (AForcer || Plus() == 0) SetPlus(1);
}

// Works in place on a normal delta, so it must be applied once per delta: a second call would
// grant the plus twice. With a plus of 2, a delta of 3 becomes 1 and is still not respected, while
// a delta of 2 becomes 0 and is.
void TAssouplissementSeuilSimple::AjusterDeltaPourSeuilPlus(TypeDeltaSeuilViolation& ADeltaSeuil) const {
  ADeltaSeuil.FPlacesSupp = Enveloppe8(ADeltaSeuil.FPlacesSupp - Plus());
  // Read from the count after it is wrapped into 8 bits, so the flag and the stored count always
  // agree.
  ADeltaSeuil.FRespecte = ADeltaSeuil.FPlacesSupp <= 0;
}

// Two chances in order: the forced record of the week, then the plus margin weighed against the
// excess of the responsible counter. `CalculerReincrements` below gives the same answers for many
// weeks, so a change of rule here has to be made there too.
bool TAssouplissementSeuilSimple::CalculerReincrement(uint32_t ASemaine, uint32_t APlace, bool AForcee,
                                                      TViolable* AViolable, int32_t& AIncrement) const {
  // A forced week that is refused is not a final no: it falls through to the plus margin like an
  // ordinary week.
  if (TAssouplissement::CalculerReincrement(ASemaine, APlace, AForcee, AViolable, AIncrement)) return true;
  if (!AViolable || !AViolable->ValeursIntermediairesResponsable) return false;
  // The excess is signed: positive beyond the counter's threshold, negative while there is room
  // left.
  const int32_t depassement =
      AViolable->ValeursIntermediairesResponsable->ValeurDepassement(static_cast<int32_t>(ASemaine), APlace);
  const int8_t plus = Plus();
  // With a plus of 2, an excess of 3 is refused, an excess of 2 gives an increment of 1 and an
  // excess of 1 gives 2. An accepted week therefore has an increment of at least 1.
  if (plus < depassement) return false;
  // An excess far below zero saturates instead of overflowing.
  AIncrement = static_cast<int32_t>(std::min<int64_t>(int64_t{plus} - depassement + 1, MaxInt));
  return true;
}

// Same rule as the single-week method, but the plus setting and the counter's excesses are read
// once for all the weeks. The forced weeks are tried first, then whatever remains is weighed in
// one loop.
uint64_t TAssouplissementSeuilSimple::CalculerReincrements(
    uint64_t ASemaines, uint64_t AForcees, uint32_t APlace, TViolable* AViolable,
    std::array<int32_t, TypeDomaine::SemaineMax>& AIncrements) const {
  // The mask drops bits outside weeks 1 to 52, which keeps every w - 1 below inside the increments
  // array.
  const uint64_t semaines = ASemaines & TypeDomaine::Masque;
  // The forced weeks by the rule of every relaxation; those it refuses and the others by the excess.
  uint64_t acceptees = 0;
  // `mot &= mot - 1` clears the lowest set bit, so the loop runs once per week present. The
  // intersection ignores forced weeks that were not asked for.
  for (uint64_t mot = semaines & AForcees; mot; mot &= mot - 1) {
    const int w = std::countr_zero(mot);
    int32_t increment = 0;
    // The qualified name bypasses virtual dispatch: the override would also weigh the excess here,
    // week by week, which is the work the second loop does in one pass.
    if (TAssouplissement::CalculerReincrement(static_cast<uint32_t>(w), APlace, true, AViolable, increment)) {
      // Copied from a local only on acceptance, so the element of a refused week keeps the value
      // the caller put there.
      AIncrements[w - 1] = increment;
      acceptees |= uint64_t{1} << w;
    }
  }
  // Removes the accepted weeks, not the forced ones, so a forced week the record does not cover
  // still gets its chance with the plus margin.
  const uint64_t restantes = semaines & ~acceptees;
  // Returns the accepted forced weeks rather than 0: they do not depend on the counter, and the
  // counter is not read when no week is left to weigh.
  if (restantes == 0 || !AViolable || !AViolable->ValeursIntermediairesResponsable) return acceptees;
  const std::array<int32_t, TypeDomaine::SemaineMax> depassements =
      AViolable->ValeursIntermediairesResponsable->ValeursDepassement(APlace);
  // Held in 64 bits so that the subtraction below cannot overflow, even for the lowest 32-bit
  // excess.
  const int64_t plus = Plus();
  for (uint64_t mot = restantes; mot; mot &= mot - 1) {
    const int w = std::countr_zero(mot);
    const int32_t depassement = depassements[w - 1];
    // With a plus of 1 and weeks 3 and 5 remaining at excesses 0 and 2, week 3 is accepted with an
    // increment of 2 and week 5 is skipped, its element untouched.
    if (plus < depassement) continue;
    AIncrements[w - 1] = static_cast<int32_t>(std::min<int64_t>(plus - depassement + 1, MaxInt));
    acceptees |= uint64_t{1} << w;
  }
  return acceptees;
}

// --- TAssouplissementMaxHoraireRessource ----------------------------------------------------------------

TypeDeltaSeuilViolation TAssouplissementMaxHoraireRessource::DeltaSeuilNormal(
    const TypeIdentiteViolation& AIdentite, const TypeQuantiteViolation& AQuantite) const {
  const TypeContraintesRessource limites =
      LimitesRessource(*FBase, AIdentite.FGenreRessource, AIdentite.FNumeroRessource);
  // Stays 0 for a time range not listed below, in which case every place of the quantity counts as
  // beyond the threshold.
  int8_t seuil = 0;
  switch (AIdentite.FPlage) {
    case P::pvMatin: seuil = Limite8(limites.MaxHeuresMatin); break;
    case P::pvSoir: seuil = Limite8(limites.MaxHeuresApresMidi); break;
    // Morning and afternoon limits are added in 64 bits and wrapped once, so the sum itself cannot
    // overflow.
    case P::pvMatinOuSoir: seuil = Enveloppe8(limites.MaxHeuresMatin + int64_t{limites.MaxHeuresApresMidi}); break;
    case P::pvJournee: seuil = Limite8(limites.MaxHeuresParJour); break;
    default: break;
  }
  TypeDeltaSeuilViolation delta;
  // With a morning limit of 8, a quantity of 10 places gives a delta of 2, and one of 8 gives 0,
  // which is respected: reaching the limit exactly is allowed.
  delta.FPlacesSupp = Enveloppe8(AQuantite.Places() - seuil);
  delta.FRespecte = delta.FPlacesSupp < 1;
  return delta;
}

// --- TAssouplissementPoidsPedagogiques ------------------------------------------------------------------

TypeDeltaSeuilViolation TAssouplissementPoidsPedagogiques::DeltaSeuilNormal(
    const TypeIdentiteViolation& AIdentite, const TypeQuantiteViolation& AQuantite) const {
  // The limits are multiplied by this number to bring them to the unit of the quantity's places.
  // Without a grid it is 0, and so is every threshold.
  const int64_t p = FBase->FParametresGrille ? FBase->FParametresGrille->PlacesParSequence() : 0;
  const TypeInfosPoids poids =
      FBase->FParametresCalculateur ? FBase->FParametresCalculateur->InfosPoids() : TypeInfosPoids{};
  // A time range not listed below is allowed one sequence. With 4 places per sequence and limits
  // of 3 and 2, the morning threshold is 12, the afternoon one 8 and the two together 20; 14
  // places in the morning then give a delta of 2.
  int64_t seuil = p;
  switch (AIdentite.FPlage) {
    case P::pvMatin: seuil = p * poids.LimiteMatin; break;
    case P::pvSoir: seuil = p * poids.LimiteApMidi; break;
    case P::pvMatinOuSoir: seuil = p * (int64_t{poids.LimiteMatin} + poids.LimiteApMidi); break;
    case P::pvJournee: seuil = p * poids.LimiteJournee; break;
    default: break;
  }
  TypeDeltaSeuilViolation delta;
  delta.FPlacesSupp = Enveloppe8(AQuantite.Places() - seuil);
  delta.FRespecte = delta.FPlacesSupp <= 0;
  return delta;
}

// Adds a last chance to the simple rule: when the responsible counter alone is refused, or there
// is none, the excesses of all the counters of the violable's rule are added up and compared with
// the plus.
bool TAssouplissementPoidsPedagogiques::CalculerReincrement(uint32_t ASemaine, uint32_t APlace, bool AForcee,
                                                            TViolable* AViolable, int32_t& AIncrement) const {
  if (TAssouplissementSeuilSimple::CalculerReincrement(ASemaine, APlace, AForcee, AViolable, AIncrement)) return true;
  if (!AViolable) return false;
  // varies: the rule of a violable may be direct (no counters) or indirect
  const auto* regle = dynamic_cast<const TContrainteIndirecte*>(AViolable->ContrainteMere());
  // Covers both a violable without a rule and a direct rule, since a `dynamic_cast` of a null
  // pointer gives null.
  if (!regle) return false;
  int64_t somme = 0;
  // The loop ends at the first nil counter. Excesses are signed, so room left in one counter
  // offsets the excess of another: with a plus of 1, a responsible excess of 2 is refused alone,
  // but with another counter at -1 the sum is 1 and the week is accepted.
  for (int32_t i = 0; const TValeursIntermediaires* valeurs = regle->ValeursIntermediairesNumero(i); ++i)
    somme += valeurs->ValeurDepassement(static_cast<int32_t>(ASemaine), APlace);
  if (Plus() < somme) return false;
  // A fixed 1, not the margin left over: the sum spans several counters and does not measure the
  // room of the responsible one.
  AIncrement = 1;
  return true;
}

// Returns to the week-by-week version on purpose: the one-pass version inherited from the simple
// relaxation looks at the responsible counter only and would miss the weeks accepted through the
// sum over all the counters.
uint64_t TAssouplissementPoidsPedagogiques::CalculerReincrements(
    uint64_t ASemaines, uint64_t AForcees, uint32_t APlace, TViolable* AViolable,
    std::array<int32_t, TypeDomaine::SemaineMax>& AIncrements) const {
  return TAssouplissement::CalculerReincrements(ASemaines, AForcees, APlace, AViolable, AIncrements);
}

// --- TAssouplissementMatieres ---------------------------------------------------------------------------

TypeDeltaSeuilViolation TAssouplissementMatieres::DeltaSeuilNormal(const TypeIdentiteViolation& AIdentite,
                                                                   const TypeQuantiteViolation& AQuantite) const {
  TypeDeltaSeuilViolation delta;
  const TypeDiagnostic diagnostic = AIdentite.FDiagnostic;
  // The threshold depends on the violation's diagnostic: 0 for a succession, 1 for incompatible
  // subjects, the record's `MaxHeures` for a subject maximum. Three places thus give 3, 2 and,
  // with a maximum of 2, 1.
  if (diagnostic == D::DiagSuccessionMatiere)
    delta.FPlacesSupp = AQuantite.Places();
  else if (MatieresIncompatibles(diagnostic))
    delta.FPlacesSupp = Enveloppe8(AQuantite.Places() - 1);
  else if (MaximumHoraireMatiere(diagnostic))
    delta.FPlacesSupp = Enveloppe8(AQuantite.Places() -
                                   int64_t{ContrainteMatiere(*FBase, AIdentite.FNumeroContrainteMatiere).MaxHeures});
  delta.FRespecte = delta.FPlacesSupp <= 0;
  return delta;
}

// For a constraint between two subjects, being within the plus threshold is not enough: both
// subjects must also have been declared relaxed for the class concerned.
bool TAssouplissementMatieres::ConditionEnPlus(const TypeIdentiteViolation& AIdViolation) const {
  const TypeDiagnostic diagnostic = AIdViolation.FDiagnostic;
  const bool entreDeuxMatieres = diagnostic == D::DiagSuccessionMatiere || MatieresIncompatibles(diagnostic) ||
                                 MaximumHoraireMatiere(diagnostic) || diagnostic == D::DiagOrdreHebdo ||
                                 diagnostic == D::DiagEnchainementImposeJournee ||
                                 diagnostic == D::DiagEnchainementImposeDemiJournee;
  // Other diagnostics have no pair of subjects to check, so the condition holds without reading
  // the constraint record.
  if (!entreDeuxMatieres) return true;
  const TypeContrainteMatiereClasse contrainte = ContrainteMatiere(*FBase, AIdViolation.FNumeroContrainteMatiere);
  return MatiereAssouplie(AIdViolation.FGenreRessource, AIdViolation.FNumeroRessource, contrainte.NumeroMatiere1) &&
         MatiereAssouplie(AIdViolation.FGenreRessource, AIdViolation.FNumeroRessource, contrainte.NumeroMatiere2);
}

// The declarations are kept per class, so a class part is first turned into its class. A part that
// cannot be found counts as not relaxed.
bool TAssouplissementMatieres::MatiereAssouplie(TypeGenreRessource AGenre, uint32_t ANumeroRessource,
                                                uint32_t ANumeroMatiere) const {
  uint32_t ressource = ANumeroRessource;
  if (AGenre == G::PartieDivision) {
    TypePartieDeClasse partie;
    if (!FBase->FPartieDeClasse || !FBase->FPartieDeClasse->TryGet(ANumeroRessource, partie)) return false;
    ressource = partie.NumeroClasse;
  }
  // Looked up under the relaxation's own diagnostic, so a subject declared for one relaxation does
  // not count for another. The kind is fixed to the class, matching what `AjouterMatieres` writes.
  return ExisteRelationAssouplissementMatiereRessource(*FBase, FDiagnostic, G::Classe, ressource, ANumeroMatiere);
}

// Expects a class number: unlike `MatiereAssouplie`, it does not translate a class part. An empty
// list returns true.
bool TAssouplissementMatieres::AjouterMatieres(uint32_t ANumeroRessource, std::span<const uint32_t> AMatieres) {
  bool fait = true;
  // The call stands to the left of `&&`, so every subject is attempted even after a failure; with
  // the operands swapped, the first failure would stop the rest. Changes already made are kept
  // when false is returned.
  for (uint32_t matiere : AMatieres)
    fait = DefinirRelationAssouplissementMatiereRessource(*FBase, FDiagnostic, G::Classe, ANumeroRessource, true,
                                                          matiere) &&
           fait;
  return fait;
}

// Withdraws what `AjouterMatieres` declares, under the same diagnostic and class, and with the
// same handling of failures.
bool TAssouplissementMatieres::EnleverMatieres(uint32_t ANumeroRessource, std::span<const uint32_t> AMatieres) {
  bool fait = true;
  for (uint32_t matiere : AMatieres)
    fait = DefinirRelationAssouplissementMatiereRessource(*FBase, FDiagnostic, G::Classe, ANumeroRessource, false,
                                                          matiere) &&
           fait;
  return fait;
}

// --- TAssouplissementPLG --------------------------------------------------------------------------------

void TAssouplissementPLG::MettreSeuilPlusParDefaut(bool AForcer) {
  if (AForcer || MoinsDemiJourneesLibres() == 0) SetMoinsDemiJourneesLibres(1);
}

// Starts from the guaranteed free days and half-days and takes one off for each one found in the
// timetable. What stays positive is missing, and the guarantee is respected when neither count is
// above 0.
TypeDeltaSeuilViolation TAssouplissementPLG::DeltaSeuilNormal(const TypeIdentiteViolation& AIdentite,
                                                              const TypeQuantiteViolation& AQuantite) const {
  const TypeContraintesRessource limites = LimitesRessource(*FBase, G::Professeur, AIdentite.FNumeroRessource);
  TypeDeltaSeuilViolation delta;
  // References into the delta: the counting below writes straight into the result.
  int8_t& jours = delta.FPLG.FNbJoursHorsGarantie;
  int8_t& demiJours = delta.FPLG.FNbDemiJoursHorsGarantie;
  jours = Limite8(limites.JoursLibresGarantis);
  demiJours = Limite8(limites.DemiJoursLibresGarantis);

  const TypeDemiJoursLibres libresGrille =
      FBase->FParametresGrille ? FBase->FParametresGrille->JoursLibres() : TypeDemiJoursLibres{};
  const TypeJoursSemaine aIgnorer =
      FBase->FParametresCalculateur ? FBase->FParametresCalculateur->JourneesAIgnorer() : TypeJoursSemaine{};
  constexpr auto matin = static_cast<size_t>(TypeDemiJournee::Matin);
  constexpr auto soir = static_cast<size_t>(TypeDemiJournee::ApresMidi);
  const int nombreJours = NombreJoursQuantite(*FBase);

  // Free days: the days whose two half-days are free in the grid first, then those with one, then the
  // others.
  bool marque[NombreJoursViolation] = {};
  // The pass number k is the count of half-days the grid leaves open. Spending closed or
  // half-closed days first keeps fully open ones for the half-days: with one day and one half-day
  // guaranteed, and an empty full day and an empty half-closed day, taking the half-closed one
  // leaves two free half-days instead of one.
  for (int k = 0; k <= 2 && jours > 0; ++k) {
    for (int d = 0; d < nombreJours && jours > 0; ++d) {
      const int demiJoursOuvres = int{!libresGrille[matin][d]} + int{!libresGrille[soir][d]};
      // A day to ignore cannot serve as a free day, but it stays unmarked, so the half-day loop
      // still looks at it.
      if (demiJoursOuvres != k || aIgnorer.Contient(static_cast<TypeJourSemaine>(d))) continue;
      const TypeNbCoursJour jour = AQuantite.DemiJours(d);
      // A course at midday alone is enough to prevent a free day.
      if (jour.TotalMatin != 0 || jour.TotalMidi != 0 || jour.TotalSoir != 0) continue;
      jours = Enveloppe8(jours - 1);
      // Marked so that its halves are not counted again below. Once the guaranteed days are
      // reached the loops stop, and further free days stay unmarked and count as half-days.
      marque[d] = true;
    }
  }
  // Free half-days of the other days; a day free on both halves but at midday gives one back.
  for (int d = 0; d < nombreJours; ++d) {
    if (marque[d]) continue;
    const TypeNbCoursJour jour = AQuantite.DemiJours(d);
    // Only a half-day the grid leaves open counts; one already closed in the grid is no gain
    // towards the guarantee.
    const bool matinLibre = !libresGrille[matin][d] && jour.TotalMatin == 0;
    const bool soirLibre = !libresGrille[soir][d] && jour.TotalSoir == 0;
    if (matinLibre) demiJours = Enveloppe8(demiJours - 1);
    if (soirLibre) demiJours = Enveloppe8(demiJours - 1);
    // A day with courses at midday only takes off two and gives one back, so it is worth a single
    // free half-day.
    if (matinLibre && soirLibre && jour.TotalMidi > 0) demiJours = Enveloppe8(demiJours + 1);
  }
  delta.FRespecte = jours <= 0 && demiJours <= 0;
  return delta;
}

// Spends the margin one half-day at a time, on missing days first. Since a day is turned into a
// half-day, it costs two units: one missing day with a margin of 1 becomes one missing half-day,
// and a margin of 2 is needed to be respected.
void TAssouplissementPLG::AjusterDeltaPourSeuilPlus(TypeDeltaSeuilViolation& ADeltaSeuil) const {
  int8_t& jours = ADeltaSeuil.FPLG.FNbJoursHorsGarantie;
  int8_t& demiJours = ADeltaSeuil.FPLG.FNbDemiJoursHorsGarantie;
  for (int i = 0; i < MoinsDemiJourneesLibres(); ++i) {
    if (jours <= 0) {
      demiJours = Enveloppe8(demiJours - 1);
    } else {
      // A missing free day is traded for a missing free half-day.
      jours = Enveloppe8(jours - 1);
      demiJours = Enveloppe8(demiJours + 1);
    }
  }
  ADeltaSeuil.FRespecte = jours <= 0 && demiJours <= 0;
}

// --- TAssouplissementJEG --------------------------------------------------------------------------------

void TAssouplissementJEG::MettreSeuilPlusParDefaut(bool AForcer) {
  if (AForcer || MoinsDemiJoursEcourtesGarantis() == 0) SetMoinsDemiJoursEcourtesGarantis(1);
}

// Counts down like the free-time relaxation, with two independent guarantees: days shortened at
// the start and days shortened at the end. One day may serve both.
TypeDeltaSeuilViolation TAssouplissementJEG::DeltaSeuilNormal(const TypeIdentiteViolation& AIdentite,
                                                              const TypeQuantiteViolation& AQuantite) const {
  const TypeContraintesRessource limites =
      LimitesRessource(*FBase, AIdentite.FGenreRessource, AIdentite.FNumeroRessource);
  TypeDeltaSeuilViolation delta;
  int8_t& tot = delta.FJEG.FNbJoursHorsGarantieAuPlusTot;
  int8_t& tard = delta.FJEG.FNbJoursHorsGarantieAuPlusTard;
  // A guarantee exists only when both its number of days and its number of hours are set; with
  // either at 0 its days are not required.
  if (limites.JoursEcourtesAuPlusTotGarantis != 0 && limites.NombreHeuresEcourteesAuPlusTot != 0)
    tot = Limite8(limites.JoursEcourtesAuPlusTotGarantis);
  if (limites.JoursEcourtesAuPlusTardGarantis != 0 && limites.NombreHeuresEcourteesAuPlusTard != 0)
    tard = Limite8(limites.JoursEcourtesAuPlusTardGarantis);
  const int nombreJours = NombreJoursQuantite(*FBase);
  for (int d = 0; d < nombreJours; ++d) {
    const TypeLimitesAuPlusJour jour = AQuantite.LimitesAuPlus(d);
    // A total of 0 means the day meets the guarantee on that side. With 2 days guaranteed and a
    // single such day, 1 remains missing and the delta is not respected.
    if (jour.TotalAuPlusTot == 0) tot = Enveloppe8(tot - 1);
    if (jour.TotalAuPlusTard == 0) tard = Enveloppe8(tard - 1);
  }
  delta.FRespecte = tot <= 0 && tard <= 0;
  return delta;
}

// One margin is shared by the two sides, each unit going to the larger shortfall and to the late
// side on a tie. From 2 early and 1 late, a margin of 2 gives 1 and 0, not yet respected; a third
// unit gives 0 and 0.
void TAssouplissementJEG::AjusterDeltaPourSeuilPlus(TypeDeltaSeuilViolation& ADeltaSeuil) const {
  int8_t& tot = ADeltaSeuil.FJEG.FNbJoursHorsGarantieAuPlusTot;
  int8_t& tard = ADeltaSeuil.FJEG.FNbJoursHorsGarantieAuPlusTard;
  // When nothing is missing the margin is not spent, so the counts come out unchanged.
  if (tot > 0 || tard > 0) {
    for (int i = 0; i < MoinsDemiJoursEcourtesGarantis(); ++i) {
      if (tard < tot)
        tot = Enveloppe8(tot - 1);
      else if (tard > 0)
        tard = Enveloppe8(tard - 1);
    }
  }
  ADeltaSeuil.FRespecte = tot <= 0 && tard <= 0;
}

// --- TAssouplissementDJT --------------------------------------------------------------------------------

void TAssouplissementDJT::MettreSeuilPlusParDefaut(bool AForcer) {
  // The two values are one setting here: a morning plus of 0 beside an afternoon plus of 2 is a
  // deliberate choice and is kept.
  if (AForcer || (PlusMatin() == 0 && PlusSoir() == 0)) SetPlusMatinEtSoir(1, 1);
}

TypeDeltaSeuilViolation TAssouplissementDJT::DeltaSeuilNormal(const TypeIdentiteViolation& AIdentite,
                                                              const TypeQuantiteViolation& AQuantite) const {
  int matins = 0, soirs = 0, midis = 0, pleins = 0;
  // Runs over every day a quantity holds, whatever the grid, since only totals above 0 add to the
  // counts.
  for (int d = 0; d < NombreJoursViolation; ++d) {
    const TypeNbCoursJour jour = AQuantite.DemiJours(d);
    if (jour.TotalMatin > 0) ++matins;
    if (jour.TotalSoir > 0) ++soirs;
    // A day worked at midday only is neither a morning nor an afternoon, but it weighs as one
    // half-day in the overall count.
    if (jour.TotalMatin == 0 && jour.TotalSoir == 0 && jour.TotalMidi > 0) ++midis;
    if (jour.TotalMatin > 0 && jour.TotalSoir > 0) ++pleins;
  }
  const TypeContraintesRessource limites =
      LimitesRessource(*FBase, AIdentite.FGenreRessource, AIdentite.FNumeroRessource);
  const int8_t maxMatins = Limite8(limites.MaxMatinsTravailles);
  const int8_t maxSoirs = Limite8(limites.MaxApresMidisTravailles);
  TypeDeltaSeuilViolation delta;
  TypeDeltaDemiJoursTravailles& djt = delta.FDJT;
  // A maximum of 8 stands for no maximum.
  djt.FDeltaMatinsTravailles = Enveloppe8(matins - maxMatins);
  if (djt.FDeltaMatinsTravailles > 0 && maxMatins == 8) djt.FDeltaMatinsTravailles = 0;
  djt.FDeltaSoirsTravailles = Enveloppe8(soirs - maxSoirs);
  if (djt.FDeltaSoirsTravailles > 0 && maxSoirs == 8) djt.FDeltaSoirsTravailles = 0;
  // Checked besides the two separate counts because midday-only days appear only here: with maxima
  // of 3 mornings and 2 afternoons, both reached, one such day gives deltas of 0, 0 and 1.
  djt.FDeltaDemiJoursTravailles = Enveloppe8(matins + soirs + midis - maxMatins - maxSoirs);
  // Full days are held to 0 when the resource must work by half-days, so a single one is already a
  // violation; otherwise they do not count.
  djt.FDeltaJoursPleinsTravailles = limites.TravailEnDemiJournee ? Enveloppe8(pleins) : int8_t{0};
  delta.FRespecte = djt.FDeltaMatinsTravailles <= 0 && djt.FDeltaSoirsTravailles <= 0 &&
                    djt.FDeltaDemiJoursTravailles <= 0 && djt.FDeltaJoursPleinsTravailles <= 0;
  return delta;
}

void TAssouplissementDJT::AjusterDeltaPourSeuilPlus(TypeDeltaSeuilViolation& ADeltaSeuil) const {
  const int8_t plusMatin = PlusMatin();
  const int8_t plusSoir = PlusSoir();
  TypeDeltaDemiJoursTravailles& djt = ADeltaSeuil.FDJT;
  djt.FDeltaMatinsTravailles = Enveloppe8(djt.FDeltaMatinsTravailles - plusMatin);
  djt.FDeltaSoirsTravailles = Enveloppe8(djt.FDeltaSoirsTravailles - plusSoir);
  // The overall count receives both margins, since each allows its own extra half-days: with 1 for
  // the morning and 2 for the afternoon it drops by 3.
  djt.FDeltaDemiJoursTravailles = Enveloppe8(djt.FDeltaDemiJoursTravailles - plusMatin - plusSoir);
  // Full days receive the larger of the two margins, not their sum: 2 in the same example.
  djt.FDeltaJoursPleinsTravailles = Enveloppe8(djt.FDeltaJoursPleinsTravailles - std::max(plusMatin, plusSoir));
  ADeltaSeuil.FRespecte = djt.FDeltaMatinsTravailles <= 0 && djt.FDeltaSoirsTravailles <= 0 &&
                          djt.FDeltaDemiJoursTravailles <= 0 && djt.FDeltaJoursPleinsTravailles <= 0;
}

// --- TPseudoAssouplissementPicOccupation ----------------------------------------------------------------

TypeDeltaSeuilViolation TPseudoAssouplissementPicOccupation::DeltaSeuilNormal(
    const TypeIdentiteViolation& AIdentite, const TypeQuantiteViolation& AQuantite) const {
  // The threshold is the number of occurrences of the resource: 4 places for 3 occurrences give a
  // delta of 1. No plus margin is ever taken off it, as this is a pseudo relaxation.
  const uint32_t occurrences =
      NombreOccurrencesRessource(*FBase, AIdentite.FGenreRessource, AIdentite.FNumeroRessource);
  TypeDeltaSeuilViolation delta;
  delta.FPlacesSupp = Enveloppe8(AQuantite.Places() - int64_t{occurrences});
  delta.FRespecte = delta.FPlacesSupp <= 0;
  return delta;
}

// --- the set --------------------------------------------------------------------------------------------

TJeuDAssouplissements* ConstruireJeuDAssouplissements(TBaseXiZYV& ABase) {
  using A = TypeGenreAssouplissement;
  const TypeGenresRessource profs{G::Professeur};
  const TypeGenresRessource classes{G::Classe, G::PartieDivision};
  const TypeGenresRessource salles{G::Salle};
  // Every relaxation covers the whole year, so in this set the choice made by `Element` rests on
  // the diagnostic and the resource kind.
  const TypeDomaine annee = TypeDomaine::DomainePlein();
  std::vector<TAssouplissement*> liste;
  // Must be at least the number of entries added below: `push_back` then never reallocates, so it
  // cannot throw between the creation of a relaxation and its storage, which would lose the
  // object.
  liste.reserve(12);
  // Until the set takes them over, the raw pointers have no other owner: this frees those already
  // built if a later creation fails. Declared after the list it refers to, so it is destroyed
  // before it.
  auto liberation = EnCasDEchec([&] {
    for (TAssouplissement*& a : liste) Liberer(a);
  });
  // Several entries share a diagnostic and differ only by kind, teachers or classes. `Element`
  // returns the first match, so two entries must not overlap in both.
  liste.push_back(Creer<TAssouplissementMaxHoraireRessource>(ABase, A::aspMaxHoraireProf,
                                                             D::DiagMaximumHoraireRessourceJourneeAB, profs, annee));
  liste.push_back(Creer<TAssouplissementMaxHoraireRessource>(ABase, A::aspMaxHoraireClasse,
                                                             D::DiagMaximumHoraireRessourceJourneeAB, classes, annee));
  liste.push_back(
      Creer<TAssouplissementPLG>(ABase, A::aspPlageLibreGarantie, D::DiagPlageHoraireGarantie, profs, annee));
  liste.push_back(
      Creer<TAssouplissementDJT>(ABase, A::aspDemiJourneesTravailleesProf, D::DiagDemiJourneeTravaillee, profs, annee));
  liste.push_back(Creer<TAssouplissementDJT>(ABase, A::aspDemiJourneesTravailleesClasse, D::DiagDemiJourneeTravaillee,
                                             classes, annee));
  liste.push_back(
      Creer<TAssouplissementMatieres>(ABase, A::aspSuccessionMatiere, D::DiagSuccessionMatiere, classes, annee));
  liste.push_back(Creer<TAssouplissementMatieres>(ABase, A::aspMatieresIncompatiblesJournees,
                                                  D::DiagMatieresIncompatiblesJournee, classes, annee));
  liste.push_back(Creer<TAssouplissementMatieres>(ABase, A::aspMaxHoraireMatiereAB,
                                                  D::DiagMaximumHoraireMatiereJourneeAB, classes, annee));
  liste.push_back(Creer<TAssouplissementPoidsPedagogiques>(ABase, A::aspPoidsPedagogiqueJournee,
                                                           D::DiagPoidsPedagogiquesJournee, classes, annee));
  liste.push_back(
      Creer<TAssouplissementJEG>(ABase, A::aspJoursEcourtesGarantisProf, D::DiagJoursEcourtesGarantis, profs, annee));
  liste.push_back(Creer<TAssouplissementJEG>(ABase, A::aspJoursEcourtesGarantisClasse, D::DiagJoursEcourtesGarantis,
                                             classes, annee));
  // The pseudo relaxation goes last: `IndicePremierPseudo` marks where the real ones end, so a new
  // real relaxation belongs above this line.
  liste.push_back(Creer<TPseudoAssouplissementPicOccupation>(ABase, D::DiagPicOccupation, salles, annee));
  return Creer<TJeuDAssouplissements>(std::move(liste));
}

// Gives the builder the signature of an engine-state factory. The grid information is unused
// because the relaxations read the grid and the settings from the base when they are questioned.
TObject* FabriquerJeuDAssouplissements(TBaseXiZYV& ABase, const TypeInfoGrilleCalcul& /*AInfoGrille*/) {
  return ConstruireJeuDAssouplissements(ABase);
}

}  // namespace nv
