// The subject maxima, incompatibilities and two-day rule of a couple of subjects of a class.
#include "engine/placement/contraintes_matieres_maxima.h"

#include <algorithm>
#include <exception>

#include "core/garde_echec.h"
#include "engine/placement/contexte_contraintes.h"
#include "engine/placement/contraintes_matieres.h"
#include "engine/placement/evaluation_cours.h"
#include "engine/placement/masque_cours.h"
#include "engine/placement/valeurs_places.h"
#include "model/params/parametres_calculateur.h"
#include "model/params/parametres_grille.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_contrainte_matiere_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/types_cours.h"

namespace nv {

namespace {

using D = TypeDiagnostic;
using I = TypeIncompatibiliteMatiereClasse;
using P = TypePlageViolation;
// Passed with the soft values, the bans and the cumulated maxima below, so that what these
// constraints write is filed under the resource kind of diagnostic.
constexpr TypeGenreDiagnostic PourRessourceMatieresMaxima = TypeGenreDiagnostic::DiagnoPourRessource;
// Given as both the morning's end and the evening's start when a violation covers whole days,
// where no half-day limit applies.
constexpr uint32_t SansMatinMatieresMaxima = 0xFFFFFFFFu;

// The class test comes before the downcast: a constraint hung under another kind of mother, or
// under none, gets nil. The methods below therefore each handle a nil couple, by doing nothing, by
// leaving the counts as they are or by using 0 as threshold or record number.
TContrainteCoupleMatieres* CoupleDe(const TContrainte& AContrainte) {
  TContrainte* mere = AContrainte.ContrainteMere();
  return mere && mere->ClassType().HeriteDe(TContrainteCoupleMatieres::ClasseStatique())
             ? static_cast<TContrainteCoupleMatieres*>(mere)
             : nullptr;
}

// The calculator's subject-grouping weight.
int32_t PoidsRegroupementMatiere(const TBaseXiZYV* ABase) {
  // Without a base or calculator parameters the weight is 0, and a value multiplied by it is then
  // dropped by `Ajouter`.
  return ABase && ABase->FParametresCalculateur
             ? ABase->FParametresCalculateur->OptionsCalcul()[TypeGenreOption::RegroupementMatiere]
             : 0;
}

// The course of a cousin that blocks: its father for a child.
uint32_t CoursBloquant(const TypeCours& ACousin, uint32_t ANumero) {
  // Child 12 of father 7 gives 7; a child whose father number is 0 falls back to its own number,
  // so the result never names course 0 in place of the cousin.
  return ACousin.Parente == TypeParenteCours::CoursFils && ACousin.NumeroCoursPere != 0 ? ACousin.NumeroCoursPere
                                                                                        : ANumero;
}

// Every count that is not 0 set to 1.
void PlafonnerAUn(TypeDJEmpietees& AEmpietees) {
  // Turns the counts into presence flags: a morning of 3 places and a morning of 1 both count 1,
  // the scale of the thresholds of 1 that the incompatibility constraint sets.
  for (uint32_t* n : {&AEmpietees.NbPlacesMatin, &AEmpietees.NbPlacesSoir, &AEmpietees.NbPlacesJournee,
                      &AEmpietees.NbPlacesJoker, &AEmpietees.NbPlacesJokerMatin, &AEmpietees.NbPlacesJokerSoir})
    *n = std::min<uint32_t>(*n, 1);
}

// Adds a soft value to the start places of a course of ADuree that meet [ADebut, AFin] on the weeks given
// (nothing for an empty range or no value).
void Ajouter(TValeursPlaces& AValeursPlaces, const TypeDomaine& ASemaines, uint64_t ADebut, uint64_t AFin,
             uint32_t ADuree, int64_t AValeur) {
  // The bounds are 64-bit so that they are tested before being narrowed. An empty range is normal
  // here: with 10 places a day and a morning that fills the day, the rest of day 2 would be
  // 30..29. A range that ends past the week is dropped whole, not cut.
  if (AValeur == 0 || AFin < ADebut || AFin >= AValeursPlaces.InfoBase().PlacesParSemaine) return;
  // Callers multiply counts by the weight in 64 bits; the product is brought back into 32 bits
  // here, with symmetric bounds, instead of wrapping to the other sign.
  const auto valeur = static_cast<int32_t>(std::clamp<int64_t>(AValeur, -2147483647, 2147483647));
  AValeursPlaces.Incrementer(ASemaines, static_cast<uint32_t>(ADebut), static_cast<uint32_t>(AFin), ADuree, nullptr,
                             valeur, nullptr, D::DiagAucun, PourRessourceMatieresMaxima);
}

// The record of the couple that a violation of a half-day or a day range stands for.
uint32_t NumeroContraintePourPlage(const TContrainteCoupleMatieres* ACouple, P APlage, I AGenreDemiJournee,
                                   I AGenreJournee) {
  // The rules have one record for half-days and one for days, so morning, evening and either of
  // them lead to the same record. The result is 0 when the couple has no record of that kind.
  if (!ACouple) return 0;
  switch (APlage) {
    case P::pvMatin:
    case P::pvSoir:
    case P::pvMatinOuSoir: return ACouple->NumeroContrainte(AGenreDemiJournee);
    case P::pvJournee: return ACouple->NumeroContrainte(AGenreJournee);
    default: return 0;
  }
}

// The first meeting, in a best-place evaluation, of the current cousin's course (its father for a
// child): one day fewer for the course evaluation to reserve for the incompatibilities, never below 0.
void CompterCoursIncompatibleRencontre(const TContrainte& AContrainte) {
  // Both the incompatibility and the two-day constraints call this, possibly for the same cousin
  // under several couples. The set's memory of the courses already met is what keeps a course from
  // being deducted twice.
  TJeuDeContraintes* jeu = AContrainte.Jeu();
  TBaseXiZYV* base = AContrainte.BaseXiZYV();
  if (!jeu || !base || !jeu->ClassType().HeriteDe(TJeuDeContraintesCours::ClasseStatique())) return;
  auto& jeuCours = static_cast<TJeuDeContraintesCours&>(*jeu);
  // Outside a best-place evaluation the set keeps no such memory and nothing is deducted.
  if (!jeuCours.CoursIncompatiblesDejaTraitesTenus()) return;
  const uint32_t numero = base->FCours->NumArticleCourant();
  const TypeCours* cousin = base->FCours->Contenu(numero);
  // The father's number is noted, not the child's: two children of father 7 met one after the
  // other take off one day, not two. The noting answers true on the first meeting only.
  if (!cousin || !jeuCours.NoterCoursIncompatibleDejaTraite(CoursBloquant(*cousin, numero))) return;
  int32_t& jours = EtatEvaluationCours(*base).JoursAReserverIncompatibilites;
  if (jours > 0) --jours;
}

}  // namespace

// --- TContrainteMaxHeuresMatiere -------------------------------------------------------------------------

TContrainteMaxHeuresMatiere::TContrainteMaxHeuresMatiere(TBaseXiZYV* ABase, const TypeDiagnostics& ADiagnostics,
                                                         TypeDiagnostic ADiagnosticPourViolation,
                                                         bool ACumulerSemainesJumelles, TContrainte* AContrainteMere)
    : TContrainteCumulDemiJournee(ABase, ADiagnostics, ADiagnosticPourViolation, ACumulerSemainesJumelles,
                                  AContrainteMere) {}

// The inherited initialisation comes first, then the thresholds are read from the couple, which
// must already have read its records. Without base or calculator parameters the fortnight option
// counts as not strict.
void TContrainteMaxHeuresMatiere::Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
  TContrainteCumulDemiJournee::Initialiser(AValeursPlaces, ADomaine);
  const TContrainteCoupleMatieres* couple = Couple();
  const TBaseXiZYV* base = BaseXiZYV();
  const bool strict = base && base->FParametresCalculateur &&
                      base->FParametresCalculateur->OptionsCalculQuinzaines().Contient(
                          TypeOptionCalculQuinzaines::oqMaxHoraireMatiereStrictChaqueQuinzaine);
  const uint32_t demiJournee = couple ? couple->Seuil(I::MaxHDemiJournee) : 0;
  const uint32_t journee = couple ? couple->Seuil(I::MaxHJournee) : 0;
  // The single half-day maximum serves as both the morning's and the evening's threshold. A kind
  // the couple has no record for passes 0.
  InitialiserSeuils(demiJournee, demiJournee, !strict, ADomaine, journee);
}

// The evaluated course is counted only where it holds a subject of the couple. The 0 asks for the
// places of the whole father, not of one child.
void TContrainteMaxHeuresMatiere::FiltrerEmpieteesCoursAEvaluer(int32_t ASemaine, const TypeDJEmpietees& AEmpietees,
                                                                TypeDJEmpietees& AResult) {
  if (const TContrainteCoupleMatieres* couple = Couple())
    couple->PlacesCoursAEvaluer(static_cast<uint32_t>(ASemaine), AEmpietees, 0, AResult);
  else
    AResult = AEmpietees;
}

// Must stay in step with `FiltrerEmpieteesCoursAEvaluer`: answering true promises that the filter
// gives both weeks the same result for the same counts. Without a couple the filter changes
// nothing, so any two weeks are alike.
bool TContrainteMaxHeuresMatiere::FiltreCoursAEvaluerPareil(int32_t ASemaine, int32_t AAutre) const {
  const TContrainteCoupleMatieres* couple = Couple();
  return !couple ||
         couple->PlacesCoursAEvaluerPareilles(static_cast<uint32_t>(ASemaine), static_cast<uint32_t>(AAutre));
}

// Only a heterogeneous father has a filter that depends on the week; for a simple course the
// couple hands the counts back as they came.
bool TContrainteMaxHeuresMatiere::FiltreCoursAEvaluerUniforme() const {
  const TContrainteCoupleMatieres* couple = Couple();
  return !couple || !couple->PourCoursPereHeterogene();
}

// The cousin counts as soon as it holds either subject, since the maximum bears on the two
// subjects together. Weeks in which the evaluated course holds neither are removed first, as the
// cousin's hours cannot add to the course's there.
void TContrainteMaxHeuresMatiere::Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
  const TContrainteCoupleMatieres* couple = Couple();
  if (!couple || !(couple->CousinAMatiere1() || couple->CousinAMatiere2())) return;
  const TypeDomaine semaines = ADomaine * couple->DomainePresenceMatiereDansCoursAEvaluer();
  if (semaines.EstVide()) return;
  CumulerCousin(semaines, AValeursPlaces, GenantsDuCousin());
}

// Lets the cousin's counts and weeks through unchanged. Its real work is a side effect: soft
// values around the cousin's day, scaled by the subject-grouping weight, which shape the choice
// among places that the maximum still allows.
TypeDomaine TContrainteMaxHeuresMatiere::FiltrerEmpieteesCousin(const TypeDomaine& ASemaines, uint32_t AJour,
                                                                TypeDJEmpietees& AResult,
                                                                TValeursPlaces& AValeursPlaces,
                                                                const TypeDJEmpietees& AEmpietees) {
  AResult = AEmpietees;
  const TContexteContraintesCours* contexte = ContexteCours();
  // The variant that cumulates twin weeks adds no soft value, so a couple that has both variants
  // gets these values once.
  if (FCumulerSemainesJumelles || !contexte || ASemaines.EstVide()) return ASemaines;
  const TypeInfoGrilleCalcul& grille = contexte->InfoBase;
  const int64_t w = PoidsRegroupementMatiere(BaseXiZYV());
  if (w == 0 || AJour >= grille.JoursParSemaine) return ASemaines;
  const uint32_t parJour = grille.PlacesParJour;
  const uint32_t d = contexte->CoursAEvaluer.Duree;
  // First and last place of the day within the week: with 10 places a day, day 2 gives a = 20 and
  // b = 29.
  const uint64_t a = uint64_t{AJour} * parJour, b = a + parJour - 1;
  // These two tests guard the ranges below: on day 0, `a - parJour` would wrap around, and after
  // the last day there is no next day in the grid.
  const bool veille = AJour > 0, lendemain = AJour + 1 < grille.JoursParSemaine;
  if (FSeuilJourneeActif) {
    // Under a daily maximum the cousin's own day gets 50 times the weight and each neighbouring
    // day gets it once: with a weight of 3, 150 on 20..29 and 3 on 10..19 and on 30..39.
    Ajouter(AValeursPlaces, ASemaines, a, b, 0, 50 * w);
    if (veille) Ajouter(AValeursPlaces, ASemaines, a - parJour, a - 1, d, w);
    if (lendemain) Ajouter(AValeursPlaces, ASemaines, b + 1, b + parJour, d, w);
  }
  // The values that follow depend on the half-day split and are left out when neither half-day has
  // a threshold.
  if (!FSeuilMatinActif && !FSeuilSoirActif) return ASemaines;
  // The day's limits, those of every week given.
  const TypeLimitesDemiJournees& limites =
      contexte->InfosDJ()[IndiceJourSemaine(AJour, static_cast<uint32_t>(ASemaines.PremiereSemaine()))].DJAvant;
  // `FinMatin` is used as the place after the morning's last one, `DebutSoir` as the evening's
  // first. Both are held to the day's length so that a range built from them stays within the day.
  const uint64_t finMatin = std::min<uint64_t>(limites.FinMatin, parJour);
  const uint64_t debutSoir = std::min<uint64_t>(limites.DebutSoir, parJour);
  // With n = 2 morning places, a weight of 3, days of 10 places and a morning of 5, day 2 gives 48
  // to starts meeting 20..24 and 24 to those meeting 25..29. A start whose course crosses from one
  // range into the other meets both and gets both values.
  if (const uint32_t n = AEmpietees.NbPlacesMatin; n != 0) {
    if (finMatin != 0) Ajouter(AValeursPlaces, ASemaines, a, a + finMatin - 1, d, 8 * int64_t{n} * w);
    Ajouter(AValeursPlaces, ASemaines, a + finMatin, b, d, 4 * int64_t{n} * w);
  }
  // The mirror of the morning case, the larger value going to the evening. These values, like the
  // joker's below, follow the weight alone and not the number of places.
  if (AEmpietees.NbPlacesSoir != 0) {
    Ajouter(AValeursPlaces, ASemaines, a + debutSoir, b, d, 8 * w);
    if (debutSoir != 0) Ajouter(AValeursPlaces, ASemaines, a, a + debutSoir - 1, d, 4 * w);
  }
  if (AEmpietees.NbPlacesJoker != 0) Ajouter(AValeursPlaces, ASemaines, a, b, d, 8 * w);
  // The neighbouring days also get the weight times the places the cousin holds in the day, on top
  // of what the daily maximum may have given them above.
  const int64_t journee = int64_t{AEmpietees.NbPlacesJournee} * w;
  if (veille) Ajouter(AValeursPlaces, ASemaines, a - parJour, a - 1, 0, journee);
  if (lendemain) Ajouter(AValeursPlaces, ASemaines, b + 1, b + parJour, 0, journee);
  return ASemaines;
}

// The cumulated counts are turned into bans and values before the inherited Finaliser, which ends
// their use. If that step raises, the guard runs the inherited Finaliser while the exception goes
// out; otherwise the guard does nothing and the call after the block does it, so it runs once
// either way.
void TContrainteMaxHeuresMatiere::Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
  {
    auto finalisation = EnCasDEchec([&] { TContrainteCumulDemiJournee::Finaliser(AValeursPlaces, ADomaine); });
    // The two variants apply their cumuls alike and differ only in the diagnostics they report, so
    // that a violation tells whether it comes from cumulated twin weeks or from a single week.
    if (FCumulerSemainesJumelles)
      AppliquerCumuls(AValeursPlaces, ADomaine, PourRessourceMatieresMaxima, D::DiagMaximumHoraireMatiereMatinAB,
                      D::DiagMaximumHoraireMatiereSoirAB, D::DiagMaximumHoraireMatiereMatinOuSoirAB,
                      D::DiagMaximumHoraireMatiereJourneeAB);
    else
      AppliquerCumuls(AValeursPlaces, ADomaine, PourRessourceMatieresMaxima, D::DiagMaximumHoraireMatiereMatinQ,
                      D::DiagMaximumHoraireMatiereSoirQ, D::DiagMaximumHoraireMatiereMatinOuSoirQ,
                      D::DiagMaximumHoraireMatiereJourneeQ);
  }
  TContrainteCumulDemiJournee::Finaliser(AValeursPlaces, ADomaine);
}

void TContrainteMaxHeuresMatiere::PlagerViolation(uint32_t ADebutComplicite, uint32_t AFinComplicite,
                                                  TypePlageViolation APlage, uint32_t AFinMatin, uint32_t ADebutSoir) {
  TContrainteCumulDemiJournee::PlagerViolation(ADebutComplicite, AFinComplicite, APlage, AFinMatin, ADebutSoir);
  // Set after the inherited call has prepared the violation, so that the violation names the
  // record that was broken: the half-day maximum's or the day maximum's, according to the range.
  FViolable->PreViolation.FIdentite.FNumeroContrainteMatiere =
      NumeroContraintePourPlage(Couple(), APlage, I::MaxHDemiJournee, I::MaxHJournee);
}

// --- TContrainteIncompatibiliteMatiere -------------------------------------------------------------------

TContrainteIncompatibiliteMatiere::TContrainteIncompatibiliteMatiere(TBaseXiZYV* ABase,
                                                                     const TypeDiagnostics& ADiagnostics,
                                                                     TypeDiagnostic ADiagnosticPourViolation,
                                                                     bool ACumulerSemainesJumelles,
                                                                     TContrainte* AContrainteMere)
    : TContrainteCumulDemiJournee(ABase, ADiagnostics, ADiagnosticPourViolation, ACumulerSemainesJumelles,
                                  AContrainteMere) {}

// An incompatibility has no number of hours of its own: the existence of the record is what
// counts, and the thresholds are made from it.
void TContrainteIncompatibiliteMatiere::Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
  TContrainteCumulDemiJournee::Initialiser(AValeursPlaces, ADomaine);
  FMat1DansCousin = FMat2DansCousin = false;
  uint32_t demiJournee = 0, journee = 0;
  if (TContrainteCoupleMatieres* couple = Couple()) {
    // Replaces the record's hours in the couple itself, so the other children that read these two
    // entries see 0 or 1. A same-day record number 14 gives 1 whatever its `MaxHeures`; no record
    // gives 0. The couple puts the values read from the table back when its records are read
    // again.
    couple->SetSeuil(I::MemeJournee, couple->NumeroContrainte(I::MemeJournee) != 0 ? 1 : 0);
    couple->SetSeuil(I::MemeDemiJournee, couple->NumeroContrainte(I::MemeDemiJournee) != 0 ? 1 : 0);
    demiJournee = couple->Seuil(I::MemeDemiJournee);
    journee = couple->Seuil(I::MemeJournee);
  }
  InitialiserSeuils(demiJournee, demiJournee, false, ADomaine, journee);
}

// The counts are restricted to the places holding a subject first and capped afterwards. In the
// other order, a father's places of unrelated subjects could not be told apart from the relevant
// ones.
void TContrainteIncompatibiliteMatiere::FiltrerEmpieteesCoursAEvaluer(int32_t ASemaine,
                                                                      const TypeDJEmpietees& AEmpietees,
                                                                      TypeDJEmpietees& AResult) {
  if (const TContrainteCoupleMatieres* couple = Couple())
    couple->PlacesCoursAEvaluer(static_cast<uint32_t>(ASemaine), AEmpietees, 0, AResult);
  else
    AResult = AEmpietees;
  PlafonnerAUn(AResult);
}

// Capping at 1 treats both weeks alike, so the couple's answer about the uncapped counts holds for
// the capped ones too.
bool TContrainteIncompatibiliteMatiere::FiltreCoursAEvaluerPareil(int32_t ASemaine, int32_t AAutre) const {
  const TContrainteCoupleMatieres* couple = Couple();
  return !couple ||
         couple->PlacesCoursAEvaluerPareilles(static_cast<uint32_t>(ASemaine), static_cast<uint32_t>(AAutre));
}

bool TContrainteIncompatibiliteMatiere::FiltreCoursAEvaluerUniforme() const {
  const TContrainteCoupleMatieres* couple = Couple();
  return !couple || !couple->PourCoursPereHeterogene();
}

void TContrainteIncompatibiliteMatiere::Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
  const TContrainteCoupleMatieres* couple = Couple();
  // Kept in fields because `FiltrerEmpieteesCousin` needs them to know which subject to look for
  // in the course; they must be set before `CumulerCousin`.
  FMat1DansCousin = couple && couple->CousinAMatiere1();
  FMat2DansCousin = couple && couple->CousinAMatiere2();
  if (!FMat1DansCousin && !FMat2DansCousin) return;
  // These are the weeks where the course holds either subject. The finer choice, weeks where it
  // holds the subject opposite to the cousin's, is made in `FiltrerEmpieteesCousin`.
  const TypeDomaine semaines = ADomaine * couple->DomainePresenceMatiereDansCoursAEvaluer();
  if (semaines.EstVide()) return;
  CumulerCousin(semaines, AValeursPlaces, GenantsDuCousin());
  CompterCoursIncompatibleRencontre(*this);
}

// Narrows the weeks to those where the two subjects really face each other. For a couple (A, B)
// and a cousin holding only A, a week where the course also holds only A is dropped: two courses
// of the same subject do not clash under this rule.
TypeDomaine TContrainteIncompatibiliteMatiere::FiltrerEmpieteesCousin(const TypeDomaine& ASemaines, uint32_t AJour,
                                                                      TypeDJEmpietees& AResult,
                                                                      TValeursPlaces& AValeursPlaces,
                                                                      const TypeDJEmpietees& AEmpietees) {
  const TContrainteCoupleMatieres* couple = Couple();
  // The weeks on which the cousin meets the subject the course lacks; the others get nothing.
  const TypeDomaine semaines =
      couple ? couple->SemainesRencontrees(ASemaines, FMat1DansCousin, FMat2DansCousin) : TypeDomaine();
  // Both the counts and the weeks come back empty, so the cousin adds nothing to the cumuls.
  if (semaines.EstVide()) {
    AResult = TypeDJEmpietees();
    return semaines;
  }
  // The result starts as a copy and is capped only at the end; the soft values in between are
  // computed from the uncapped counts in `AEmpietees`.
  AResult = AEmpietees;
  const TContexteContraintesCours* contexte = ContexteCours();
  if (contexte && AJour < contexte->InfoBase.JoursParSemaine) {
    const TypeInfoGrilleCalcul& grille = contexte->InfoBase;
    const uint32_t parJour = grille.PlacesParJour;
    const uint32_t d = contexte->CoursAEvaluer.Duree;
    const uint64_t a = uint64_t{AJour} * parJour, b = a + parJour - 1;
    if (FSeuilMatinActif || FSeuilSoirActif) {
      // The day's limits, those of every week given.
      const TypeLimitesDemiJournees& limites =
          contexte->InfosDJ()[IndiceJourSemaine(AJour, static_cast<uint32_t>(semaines.PremiereSemaine()))].DJAvant;
      const uint64_t finMatin = std::min<uint64_t>(limites.FinMatin, parJour);
      const uint64_t debutSoir = std::min<uint64_t>(limites.DebutSoir, parJour);
      // The value goes to the part of the day outside the cousin's morning: 3 morning places on
      // day 2, with days of 10 places and a morning of 5, give 12 to starts meeting 25..29. The
      // grouping weight plays no part in these half-day values.
      if (AEmpietees.NbPlacesMatin != 0)
        Ajouter(AValeursPlaces, semaines, a + finMatin, b, d, 4 * int64_t{AEmpietees.NbPlacesMatin});
      if (AEmpietees.NbPlacesSoir != 0 && debutSoir != 0)
        Ajouter(AValeursPlaces, semaines, a, a + debutSoir - 1, d, 4 * int64_t{AEmpietees.NbPlacesSoir});
      // Joker places belong to neither half-day in particular, so their value covers the whole
      // day.
      if (AEmpietees.NbPlacesJoker != 0)
        Ajouter(AValeursPlaces, semaines, a, b, d, 4 * int64_t{AEmpietees.NbPlacesJoker});
    }
    // The neighbouring days get half the grouping weight, whichever threshold is active. The
    // division is on integers: 7 gives 3, and 1 gives 0, which adds nothing.
    const int64_t moitie = PoidsRegroupementMatiere(BaseXiZYV()) / 2;
    if (AJour > 0) Ajouter(AValeursPlaces, semaines, a - parJour, a - 1, d, moitie);
    if (AJour + 1 < grille.JoursParSemaine) Ajouter(AValeursPlaces, semaines, b + 1, b + parJour, d, moitie);
  }
  PlafonnerAUn(AResult);
  return semaines;
}

// Same order and same guard as for the maxima: the cumuls are applied first, and the inherited
// Finaliser runs once whether or not that raises.
void TContrainteIncompatibiliteMatiere::Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
  {
    auto finalisation = EnCasDEchec([&] { TContrainteCumulDemiJournee::Finaliser(AValeursPlaces, ADomaine); });
    AppliquerCumuls(AValeursPlaces, ADomaine, PourRessourceMatieresMaxima, D::DiagMatieresIncompatiblesMatin,
                    D::DiagMatieresIncompatiblesSoir, D::DiagMatieresIncompatiblesMatinOuSoir,
                    D::DiagMatieresIncompatiblesJournee);
  }
  TContrainteCumulDemiJournee::Finaliser(AValeursPlaces, ADomaine);
}

void TContrainteIncompatibiliteMatiere::PlagerViolation(uint32_t ADebutComplicite, uint32_t AFinComplicite,
                                                        TypePlageViolation APlage, uint32_t AFinMatin,
                                                        uint32_t ADebutSoir) {
  TContrainteCumulDemiJournee::PlagerViolation(ADebutComplicite, AFinComplicite, APlage, AFinMatin, ADebutSoir);
  // The same-half-day record or the same-day record of the couple, according to the range; set
  // after the inherited call for the same reason as for the maxima.
  FViolable->PreViolation.FIdentite.FNumeroContrainteMatiere =
      NumeroContraintePourPlage(Couple(), APlage, I::MemeDemiJournee, I::MemeJournee);
}

// --- TContrainteDeuxJoursMatiere -------------------------------------------------------------------------

TContrainteDeuxJoursMatiere::TContrainteDeuxJoursMatiere(TBaseXiZYV* ABase, const TypeDiagnostics& ADiagnostics,
                                                         TypeDiagnostic ADiagnosticPourViolation,
                                                         TContrainte* AContrainteMere)
    : TContrainteIndirecteCours(ABase, ADiagnostics, ADiagnosticPourViolation, AContrainteMere) {}

TContrainteCoupleMatieres* TContrainteDeuxJoursMatiere::Couple() const { return CoupleDe(*this); }

// The forbidden days gather over all the cousins of one evaluation and are read in `Finaliser`, so
// they must start empty here.
void TContrainteDeuxJoursMatiere::Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
  FJoursInterdits.reset();
  TContrainteIndirecteCours::Initialiser(AValeursPlaces, ADomaine);
}

void TContrainteDeuxJoursMatiere::PlagerViolation(uint32_t ADebutComplicite, uint32_t AFinComplicite,
                                                  TypePlageViolation APlage, uint32_t AFinMatin, uint32_t ADebutSoir) {
  TContrainteIndirecteCours::PlagerViolation(ADebutComplicite, AFinComplicite, APlage, AFinMatin, ADebutSoir);
  const TContrainteCoupleMatieres* couple = Couple();
  // This rule has a single record, so the range plays no part in the choice of its number.
  FViolable->PreViolation.FIdentite.FNumeroContrainteMatiere = couple ? couple->NumeroContrainte(I::DeuxJours) : 0;
}

// Bans the cousin's day and the open days touching it, on the weeks where the cousin meets the
// other subject in the course, and notes those days in `FJoursInterdits`. The notes do not keep
// the week: a day banned on one week counts as forbidden for the whole domain when `Finaliser`
// values the days.
void TContrainteDeuxJoursMatiere::Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
  const TContrainteCoupleMatieres* couple = Couple();
  const TContexteContraintesCours* contexte = ContexteCours();
  TBaseXiZYV* base = BaseXiZYV();
  if (!couple || !contexte || !base) return;
  const bool m1 = couple->CousinAMatiere1(), m2 = couple->CousinAMatiere2();
  if (!m1 && !m2) return;
  const TypeDomaine semaines =
      couple->SemainesRencontrees(ADomaine * couple->DomainePresenceMatiereDansCoursAEvaluer(), m1, m2);
  if (semaines.EstVide()) return;
  CompterCoursIncompatibleRencontre(*this);

  const uint32_t numero = base->FCours->NumArticleCourant();
  const TypeCours* cousin = base->FCours->Contenu(numero);
  const TypeInfoGrilleCalcul& grille = contexte->InfoBase;
  const uint32_t parJour = grille.PlacesParJour, jours = grille.JoursParSemaine;
  if (!cousin || parJour == 0) return;
  // The day is the cousin's real place divided by the places per day: place 23 with 10 a day gives
  // day 2. A place beyond the grid's days bans nothing.
  const uint32_t g = contexte->PlaceVraieCousin(*cousin) / parJour;
  if (g >= jours) return;
  // The cousin's whole day [debutJour, finJour], and the open days beside it.
  const uint32_t debutJour = g * parJour, finJour = debutJour + parJour - 1;
  FJoursInterdits.set(g);

  // The open weekdays beside the cousin's: a closed weekday is never skipped over.
  bool veilleOuverte = false, lendemainOuvert = false;
  if (const TParametresGrille* parametres = base->FParametresGrille) {
    // Grid days number only the open days, so two that follow each other may have a closed weekday
    // between them. If grid days 0, 1, 2 are weekdays 0, 1, 3, then for day 1 the next weekday, 2,
    // is not found and day 2 stays allowed.
    const int32_t h = parametres->JourZYVEnJourHebdo(static_cast<int32_t>(g));
    if (h >= 0 && h < 7) {
      bool trouve = false;
      parametres->JourHebdoEnJourZyV((h + 6) % 7, trouve);
      // The weekdays wrap around but the week does not: for grid day 0 the previous weekday may be
      // open, yet it stands at the other end of the same week and is not adjacent.
      veilleOuverte = trouve && g > 0;
      trouve = false;
      parametres->JourHebdoEnJourZyV((h + 1) % 7, trouve);
      lendemainOuvert = trouve && g + 1 < jours;
    }
  }
  if (veilleOuverte) FJoursInterdits.set(g - 1);
  if (lendemainOuvert) FJoursInterdits.set(g + 1);

  const uint32_t duree = contexte->CoursAEvaluer.Duree;
  const TMasqueCours* masque = contexte->CoursAEvaluerPlus.Masque;
  // The father is named as the blocking course when the cousin is a child.
  const uint32_t genants[] = {CoursBloquant(*cousin, numero)};
  const uint32_t mat1 = couple->Matiere1(), mat2 = couple->Matiere2();
  const D cause = D::DiagMatieresIncompatiblesDeuxJours;
  // Each violation must be prepared just before its ban, since the ban reports the one currently
  // prepared. With 10 places a day and the cousin on day 2, the ranges reported are 20..29, then
  // 10..29 and 20..39: a neighbour's range includes the cousin's day, while its ban covers the
  // neighbour alone.
  PlagerViolation(debutJour, finJour, P::pvJournee, SansMatinMatieresMaxima, SansMatinMatieresMaxima);
  AValeursPlaces.Interdire(semaines, debutJour, finJour, duree, masque, contexte->Genants(), cause,
                           PourRessourceMatieresMaxima, true, genants, mat1, mat2);
  // An open day before implies a day index above 0, so the subtractions cannot go below place 0.
  if (veilleOuverte) {
    PlagerViolation(debutJour - parJour, finJour, P::pvJournee, SansMatinMatieresMaxima, SansMatinMatieresMaxima);
    AValeursPlaces.Interdire(semaines, debutJour - parJour, debutJour - 1, 0, nullptr, nullptr, cause,
                             PourRessourceMatieresMaxima, true, genants, mat1, mat2);
  }
  if (lendemainOuvert) {
    PlagerViolation(debutJour, finJour + parJour, P::pvJournee, SansMatinMatieresMaxima, SansMatinMatieresMaxima);
    AValeursPlaces.Interdire(semaines, finJour + 1, finJour + parJour, 0, nullptr, nullptr, cause,
                             PourRessourceMatieresMaxima, true, genants, mat1, mat2);
  }
}

// Values the days that remain: finds the free days at each end of the week, grades them by their
// position in their run, and adds the result to the whole domain. It needs the forbidden days
// gathered by `Appliquer`, and the diagnostics that other constraints have already left on the
// places.
void TContrainteDeuxJoursMatiere::Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
  const TContexteContraintesCours* contexte = ContexteCours();
  if (contexte) {
    // The unavailabilities, soft or hard, that make a start place useless for this grading; other
    // diagnostics do not count against a day.
    static constexpr D Indisponibilites[] = {
        D::DiagIndisponibiliteSoupleClasse,  D::DiagIndisponibiliteSoupleProf, D::DiagIndisponibiliteSoupleSalle,
        D::DiagIndisponibiliteSoupleCours,   D::DiagIndisponibiliteCours,      D::DiagChoixSemaineCours,
        D::DiagIndisponibiliteDureRessource, D::DiagPeriodeCloturee,           D::DiagIndisponibiliteEtablissement};
    const TypeInfoGrilleCalcul& grille = contexte->InfoBase;
    // Held to the size of the day set, so that testing or marking a day stays within it.
    const uint32_t jours = std::min<uint32_t>(grille.JoursParSemaine, static_cast<uint32_t>(FJoursInterdits.size()));
    const uint32_t parJour = grille.PlacesParJour;
    // A duration of 0 is taken as 1; otherwise the scan below would accept a start just past the
    // day's last place, which belongs to the next day.
    const uint32_t duree = std::max<uint32_t>(contexte->CoursAEvaluer.Duree, 1);
    FValeursJours.assign(jours, 0);

    // A day none of whose start places is free of every unavailability is no run day.
    for (uint32_t j = 0; j < jours; ++j) {
      if (FJoursInterdits.test(j)) continue;
      bool libre = false;
      // Only starts from which the course ends within the day are tried: with 10 places and a
      // duration of 3, offsets 0 to 7. The first free one settles the day; a course longer than
      // the day has none, and the day is marked.
      for (uint32_t k = 0; !libre && k + duree <= parJour; ++k) {
        const TypeDiagnostics ici = AValeursPlaces.DiagnosticsALaPlace(j * parJour + k, ADomaine);
        libre = std::none_of(std::begin(Indisponibilites), std::end(Indisponibilites),
                             [&](D ADiag) { return ici.Contient(ADiag); });
      }
      // From here on the set mixes days banned by cousins with unavailable ones; the runs and the
      // bonus below treat them alike.
      if (!libre) FJoursInterdits.set(j);
    }

    // The first run of free days from the start of the week, and the last one from its end, not below
    // where the first stopped.
    const auto run = [&](uint32_t ADepart, bool AMontant, uint32_t ALimite, std::vector<uint32_t>& ARun) {
      // Skips the forbidden days, gathers the free ones up to the next forbidden day or the limit,
      // and returns where it stopped. Over 5 days with day 2 forbidden, going up gives 0, 1 and
      // stops at 2; going down from 4 with limit 2 gives 4, 3.
      ARun.clear();
      uint32_t j = ADepart;
      // Going down, the index past day 0 is `UINT32_MAX`, as an unsigned index cannot be negative.
      const auto dedans = [&] { return AMontant ? j < jours : (j != UINT32_MAX && j >= ALimite && j < jours); };
      const auto avancer = [&] { j = AMontant ? j + 1 : (j == 0 ? UINT32_MAX : j - 1); };
      while (dedans() && FJoursInterdits.test(j)) avancer();
      while (dedans() && !FJoursInterdits.test(j)) {
        ARun.push_back(j);
        avancer();
      }
      return j;
    };
    std::vector<uint32_t>& runA = FRunDebut;
    std::vector<uint32_t>& runB = FRunFin;
    // Emptied here because the second search is skipped when the first run reaches the end of the
    // week; the previous evaluation's days would otherwise remain.
    runB.clear();
    uint32_t arretA = jours;
    if (jours > 0) {
      arretA = run(0, true, 0, runA);
      // The first run's stopping day is the lower limit, so no day can belong to both runs and be
      // graded twice.
      if (arretA < jours) run(jours - 1, false, arretA, runB);
    }
    // The last run takes the opposite shift. When it is the shorter, the first run loses
    // `DecalageRunPlusCourt` and the last gains it; at equal lengths half of that moves the same
    // way; when the first is the shorter, neither is shifted.
    const int32_t k = runA.size() < runB.size()   ? 0
                      : runB.size() < runA.size() ? -DecalageRunPlusCourt
                                                  : -DecalageRunPlusCourt / 2;
    const auto valoriser = [&](const std::vector<uint32_t>& ARun, int32_t ADecalage) {
      const size_t n = ARun.size();
      for (size_t j = 0; n > 0 && j <= n / 2; ++j) {
        // Beyond the end of the `ValeursRun` table only the shift remains.
        const int32_t t = (j < std::size(ValeursRun) ? ValeursRun[j] : 0) + ADecalage;
        FValeursJours[ARun[j]] += t;
        // Position j and its mirror from the other end get the same value. In a run of 3, position
        // 1 is its own mirror and is counted once.
        if (n - 1 - j != j) FValeursJours[ARun[n - 1 - j]] += t;
      }
    };
    valoriser(runA, k);
    valoriser(runB, -k);
    if (jours > 0) {
      // The first and last days of the week get a bonus of their own, in addition to their grade,
      // unless they are forbidden or unavailable.
      if (!FJoursInterdits.test(0)) FValeursJours[0] += BonusJourExtreme;
      if (!FJoursInterdits.test(jours - 1)) FValeursJours[jours - 1] += BonusJourExtreme;
    }
    // One value per day over all its places: day 2 with 10 places a day covers 20..29, on each
    // week of the domain. Days left at 0 are passed over.
    for (uint32_t j = 0; j < jours; ++j)
      if (FValeursJours[j] != 0)
        AValeursPlaces.Incrementer(ADomaine, j * parJour, j * parJour + parJour - 1, 0, nullptr, FValeursJours[j],
                                   nullptr, D::DiagAucun, PourRessourceMatieresMaxima);
  }
  // Comes last, once the day values are written, and also runs when there is no course context.
  TContrainteIndirecteCours::Finaliser(AValeursPlaces, ADomaine);
}

}  // namespace nv
