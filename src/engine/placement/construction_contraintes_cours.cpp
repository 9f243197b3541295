// The engine's two course sets from one table, and the children of a subject couple by the kinds of
// record it has.
#include "engine/placement/construction_contraintes_cours.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <utility>

#include "engine/placement/contexte_contraintes.h"
#include "engine/placement/contrainte_site.h"
#include "engine/placement/contraintes_calendrier.h"
#include "engine/placement/contraintes_cours.h"
#include "engine/placement/contraintes_cumul_demi_journee.h"
#include "engine/placement/contraintes_demi_journees.h"
#include "engine/placement/contraintes_demi_pension.h"
#include "engine/placement/contraintes_disponibilites.h"
#include "engine/placement/contraintes_matieres.h"
#include "engine/placement/contraintes_matieres_maxima.h"
#include "engine/placement/contraintes_non_simultaneite.h"
#include "engine/placement/contraintes_remplacement.h"
#include "engine/placement/contraintes_repartition.h"
#include "engine/placement/contraintes_successions.h"

namespace nv {

namespace {

using D = TypeDiagnostic;
using I = TypeIncompatibiliteMatiereClasse;

// Gives each kind of record one bit of a 16-bit mask, at its ordinal. The ordinals must stay below
// 16, and the loop that fills the mask in `ConstruireContraintesMatieres` uses the same numbering.
constexpr uint16_t Bit(I AGenre) { return static_cast<uint16_t>(1u << static_cast<unsigned>(AGenre)); }

constexpr TypeDiagnostics Intervalle(D ADebut, D AFin) { return IntervalleDiagnostics(ADebut, AFin); }

// An interval takes in whatever enumerators stand between its two ends, so the declaration order
// of `TypeDiagnostic` decides the content of this set and of the two below.
const TypeDiagnostics DiagnosticsIncompatibilite =
    Intervalle(D::DiagMatieresIncompatiblesJournee, D::DiagMatieresIncompatiblesDeuxJours);
const TypeDiagnostics DiagnosticsMaxHeuresQ =
    Intervalle(D::DiagMaximumHoraireMatiereJourneeQ, D::DiagMaximumHoraireMatiereMatinOuSoirQ);
const TypeDiagnostics DiagnosticsMaxHeuresAB =
    Intervalle(D::DiagMaximumHoraireMatiereJourneeAB, D::DiagMaximumHoraireMatiereMatinOuSoirAB);

// Every diagnostic of the list is switched off.
bool TousInactifs(const TypeDiagnostics& AInactifs, std::initializer_list<D> ADiagnostics) {
  // One diagnostic still active is enough to answer false, which keeps the kind of record alive;
  // an empty list would answer true.
  for (D d : ADiagnostics)
    if (!AInactifs.Contient(d)) return false;
  return true;
}

// --- the course sets -------------------------------------------------------------------------------

// The one argument a class of the table takes beyond (base, diagnostics, violation diagnostic, mother).
enum class TypeArgument : uint8_t {
  // The maker still receives a boolean, false, and ignores it.
  Aucun,
  PourSubstituts,     // the set's kind (meal information, resource availabilities)
  SemaineParSemaine,  // cumuls week by week (`ACumulerSemainesJumelles` false)
  SemainesJumelles,   // cumuls over twin weeks (true)
};

using TFabrique = TContrainte* (*)(TBaseXiZYV* ABase, const TypeDiagnostics& ADiagnostics, TypeDiagnostic AViolation,
                                   bool AArgument);

// The plain adapter for classes that take no extra argument. The unnamed boolean is there because
// the table's makers share one signature, `TFabrique`; the null last argument says that the
// constraint has no mother, unlike the children of a subject couple.
template <class C>
TContrainte* Fabriquer(TBaseXiZYV* ABase, const TypeDiagnostics& ADiagnostics, TypeDiagnostic AViolation, bool) {
  return Creer<C>(ABase, ADiagnostics, AViolation, nullptr);
}
// A separate adapter because this constructor expects the set's kind after the mother, in last
// place.
TContrainte* FabriquerInfosDP(TBaseXiZYV* ABase, const TypeDiagnostics& ADiagnostics, TypeDiagnostic AViolation,
                              bool APourSubstituts) {
  return Creer<TContrainteInitialisationInfosDP>(ABase, ADiagnostics, AViolation, nullptr, APourSubstituts);
}
// Here the boolean goes before the violation diagnostic. It is named after the constructor's
// argument, but the table's entry is marked `PourSubstituts`, so it receives the set's kind: false
// for the normal set, true for the substitutes' one.
TContrainte* FabriquerDisponibilitesRessource(TBaseXiZYV* ABase, const TypeDiagnostics& ADiagnostics,
                                              TypeDiagnostic AViolation, bool ASaufPriorite) {
  return Creer<TContrainteIndisponibilitesEtVoeuxRessource>(ABase, ADiagnostics, ASaufPriorite, AViolation, nullptr);
}
// For the classes that cumulate hours or weights: the boolean stands between the violation
// diagnostic and the mother. The table uses it twice for `TContrainteMaxHeureRessource`, once with
// each value, so one set can hold two constraints of that class.
template <class C>
TContrainte* FabriquerCumul(TBaseXiZYV* ABase, const TypeDiagnostics& ADiagnostics, TypeDiagnostic AViolation,
                            bool AJumelles) {
  return Creer<C>(ABase, ADiagnostics, AViolation, AJumelles, nullptr);
}

// One row of the table. It holds plain values and a function pointer, which lets the table be a
// compile-time constant; the set's kind is unknown at that point and is therefore only named by
// `Argument`, then resolved when a set is built.
struct TypeEntree {
  // The stage handed to `AjouterContraintes` with the constraint made from this row.
  uint8_t Etape;
  TFabrique Fabrique;
  TypeDiagnostics Diagnostics;
  // Passed to the constructor beside the diagnostics; rows that name no particular one give
  // `DiagAucun`.
  TypeDiagnostic Violation;
  // The default lets rows whose class takes no extra argument stop at the violation diagnostic.
  TypeArgument Argument = TypeArgument::Aucun;
};

// Shared by the two rows for room groups, in stages 3 and 4, so that both work on the same
// diagnostics: the occupation set with the occupation peak added.
constexpr TypeDiagnostics PicOccupation = UnionDiagnostics({D::DiagPicOccupation}, DiagnosticsOccupation);

// Both sets, in the order the evaluation walks each stage.
constexpr std::array<TypeEntree, 27> Table{{
    {0, Fabriquer<TContrainteInitialisationInfosDJ>, DiagnosticsDemiJournee, D::DiagAucun},
    {0, FabriquerInfosDP, DiagnosticsDemiJournee, D::DiagAucun, TypeArgument::PourSubstituts},
    {1, Fabriquer<TContraintePeriodesClotureesCours>, {D::DiagChoixSemaineCours, D::DiagPeriodeCloturee}, D::DiagAucun},
    {1,
     Fabriquer<TContrainteIndisponibilitesEtVoeuxCours>,
     {D::DiagVoeuCours, D::DiagIndisponibiliteSoupleCours, D::DiagIndisponibiliteCours, D::DiagChoixSemaineCours},
     D::DiagAucun},
    {1, Fabriquer<TContrainteJoursFeries>, {D::DiagJourFerie}, D::DiagAucun},
    {2,
     FabriquerDisponibilitesRessource,
     {D::DiagVoeuRessource, D::DiagIndisponibiliteSoupleClasse, D::DiagIndisponibiliteSoupleProf,
      D::DiagIndisponibiliteSoupleSalle, D::DiagIndisponibiliteDureRessource, D::DiagIndisponibiliteEtablissement},
     D::DiagAucun,
     TypeArgument::PourSubstituts},
    {2, Fabriquer<TContrainteRecreation>, {D::DiagRecreation}, D::DiagAucun},
    {2, Fabriquer<TContrainteRegroupementCoursDePartie>, {D::DiagAucun}, D::DiagAucun},
    {2, Fabriquer<TContrainteRepartitionSemaine>, {D::DiagAucun}, D::DiagAucun},
    {2, Fabriquer<TContrainteAbsenceRessource>, {D::DiagAbsenceRessource}, D::DiagAucun},
    {2, Fabriquer<TContrainteConseilDeClasse>, {D::DiagPresenceConseil}, D::DiagAucun},
    {2,
     Fabriquer<TContraintePrioriteRemplacementProf>,
     {D::DiagRemplacementHorsPriorite1, D::DiagRemplacementHorsPriorite2},
     D::DiagAucun},
    {3, Fabriquer<TContrainteNonSimultaneiteRessource>, DiagnosticsOccupation, D::DiagAucun},
    {3, Fabriquer<TContrainteNonSimultaneiteGroupeDeSalles>, PicOccupation, D::DiagPicOccupation},
    {3, Fabriquer<TContrainteRepartitionQuinzaineMemeMatiere>, {D::DiagRepartitionQuinzaine}, D::DiagAucun},
    {3, Fabriquer<TContrainteDeDemiPension>, DiagnosticsDemiJournee, D::DiagDemiPensionPasDeService},
    {3, Fabriquer<TContraintePlagesHorairesGaranties>, {D::DiagPlageHoraireGarantie}, D::DiagPlageHoraireGarantie},
    {3, Fabriquer<TContrainteJoursEcourtesGarantis>, {D::DiagJoursEcourtesGarantis}, D::DiagJoursEcourtesGarantis},
    {3, Fabriquer<TContrainteMaxDemiJourneesTravaillees>, {D::DiagDemiJourneeTravaillee}, D::DiagDemiJourneeTravaillee},
    {3,
     Fabriquer<TContrainteSite>,
     {D::DiagSitesIncompatiblesHeureTransition, D::DiagSitesIncompatiblesDureeTrajet,
      D::DiagSitesIncompatiblesNbTransitions},
     D::DiagSitesIncompatiblesHeureTransition},
    {3, FabriquerCumul<TContrainteMaxHeureRessource>,
     IntervalleDiagnostics(D::DiagMaximumHoraireRessourceJourneeQ, D::DiagMaximumHoraireRessourceMatinOuSoirQ),
     D::DiagMaximumHoraireRessourceJourneeAB, TypeArgument::SemaineParSemaine},
    {3, FabriquerCumul<TContrainteMaxHeureRessource>,
     IntervalleDiagnostics(D::DiagMaximumHoraireRessourceJourneeAB, D::DiagMaximumHoraireRessourceMatinOuSoirAB),
     D::DiagMaximumHoraireRessourceJourneeAB, TypeArgument::SemainesJumelles},
    {3, Fabriquer<TContraintesMatieres>, DiagnosticsMatieres, D::DiagAucun},
    {3, FabriquerCumul<TContraintePoidsPedagogiques>,
     IntervalleDiagnostics(D::DiagPoidsPedagogiquesJournee, D::DiagPoidsPedagogiquesMatinOuSoir),
     D::DiagPoidsPedagogiquesJournee, TypeArgument::SemaineParSemaine},
    {3, Fabriquer<TContrainteRemplacementDansTrou>, {D::DiagRemplacementHorsTrou}, D::DiagAucun},
    {3,
     Fabriquer<TContrainteRemplacementOuDejaPresent>,
     {D::DiagRemplacementHorsJourneePresence, D::DiagRemplacementHorsDemiJourneePresence},
     D::DiagAucun},
    {4, Fabriquer<TContrainteNonSimultaneiteGroupeDeSalles>, PicOccupation, D::DiagPicOccupation},
}};

// Turns the row's marker into the boolean its maker receives. Only `PourSubstituts` depends on the
// set being built: the meal information gets false in the normal set and true in the substitutes'
// one, while the two rows for resource maximum hours get false then true in both sets.
bool Argument(TypeArgument AArgument, bool APourSubstituts) {
  switch (AArgument) {
    case TypeArgument::PourSubstituts: return APourSubstituts;
    case TypeArgument::SemainesJumelles: return true;
    case TypeArgument::Aucun:
    case TypeArgument::SemaineParSemaine: break;
  }
  return false;
}

}  // namespace

void ConstruireJeuDeContraintesCours(TJeuDeContraintesCours*& AJeu, TBaseXiZYV& ABase,
                                     const TypeInfoGrilleCalcul& AInfoBase, bool APourSubstituts) {
  // The caller's pointer is cleared before `Free` runs, so it does not designate the former set
  // while that one is being destroyed.
  if (TJeuDeContraintesCours* precedent = std::exchange(AJeu, nullptr)) precedent->Free();
  // The context is made first because the set's constructor takes it. `release` then hands it
  // over, and `contexte` no longer owns anything.
  UniqueObjet<TContexteContraintesCours> contexte(Creer<TContexteContraintesCours>(ABase, AInfoBase));
  UniqueObjet<TJeuDeContraintesCours> jeu(Creer<TJeuDeContraintesCours>(
      ABase, contexte.release(), APourSubstituts ? DiagnosticsAEliminerSubstituts : DiagnosticsAEliminerCourant,
      APourSubstituts));
  // Each constraint goes to the set as soon as it is made: admitted to its stage or freed there.
  for (const TypeEntree& entree : Table)
    jeu->AjouterContraintes(entree.Etape, {entree.Fabrique(&ABase, entree.Diagnostics, entree.Violation,
                                                           Argument(entree.Argument, APourSubstituts))});
  // The caller's pointer is filled only once the whole table has been walked, so it does not show
  // a partly filled set.
  AJeu = jeu.release();
}

// The local pointer starts null, so nothing is freed by the builder here. The new set is returned
// under the base type `TObject`, and the caller becomes its owner.
TObject* FabriquerJeuDeContraintesCoursCourant(TBaseXiZYV& ABase, const TypeInfoGrilleCalcul& AInfoBase) {
  TJeuDeContraintesCours* jeu = nullptr;
  ConstruireJeuDeContraintesCours(jeu, ABase, AInfoBase, false);
  return jeu;
}

// The same path with true, which selects `DiagnosticsAEliminerSubstituts` and also reaches the
// rows marked `PourSubstituts`.
TObject* FabriquerJeuDeContraintesCoursSubstituts(TBaseXiZYV& ABase, const TypeInfoGrilleCalcul& AInfoBase) {
  TJeuDeContraintesCours* jeu = nullptr;
  ConstruireJeuDeContraintesCours(jeu, ABase, AInfoBase, true);
  return jeu;
}

// Works in three steps on one mask: a bit is set for each kind that has a record, cleared when its
// diagnostics are all switched off, then the remaining bits choose the children. A couple with
// `OrdreHebdo` and `DeuxJours` records, in a context where `DiagOrdreHebdo` is inactive, ends with
// the two-day child alone.
void ConstruireContraintesMatieres(TContrainteCoupleMatieres& ACouple) {
  // Done before anything can return, so a couple whose mask ends at 0 is left without children
  // rather than with those of an earlier build.
  ACouple.LibererFilles();
  uint16_t masque = 0;
  // A record number of 0 means that the couple has no record of that kind.
  for (size_t i = 0; i < NombreIncompatibilitesMatiere; ++i)
    if (ACouple.NumeroContrainte(static_cast<I>(i)) != 0) masque |= static_cast<uint16_t>(1u << i);

  // A null context gives an empty set of inactive diagnostics, so the clearing below removes
  // nothing.
  const TContexteContraintesCours* contexte = ACouple.ContexteCours();
  const TypeDiagnostics inactifs = contexte ? contexte->DiagnosticsInactifs() : TypeDiagnostics();
  // Clears the kind's bit when all its diagnostics are inactive; clearing a bit that was not set
  // changes nothing. The cast is needed because `~` works on an `int`.
  const auto eteindre = [&](I AGenre, std::initializer_list<D> ADiagnostics) {
    if (TousInactifs(inactifs, ADiagnostics)) masque &= static_cast<uint16_t>(~Bit(AGenre));
  };
  eteindre(I::MemeJournee, {D::DiagMatieresIncompatiblesJournee});
  eteindre(I::DeuxJours, {D::DiagMatieresIncompatiblesDeuxJours});
  // The three diagnostics are tested together: with the morning and evening ones switched off but
  // `DiagMatieresIncompatiblesMatinOuSoir` active, the kind stays.
  eteindre(I::MemeDemiJournee, {D::DiagMatieresIncompatiblesMatin, D::DiagMatieresIncompatiblesSoir,
                                D::DiagMatieresIncompatiblesMatinOuSoir});
  eteindre(I::SuccessionInterdite, {D::DiagSuccessionMatiere});
  eteindre(I::OrdreHebdo, {D::DiagOrdreHebdo});
  eteindre(I::SuccessionImposee, {D::DiagEnchainementImposeJournee, D::DiagEnchainementImposeDemiJournee});
  // Both the AB and the Q forms must be inactive, because this kind leads to the twin-week child
  // and to the week-by-week child alike.
  eteindre(I::MaxHJournee, {D::DiagMaximumHoraireMatiereJourneeAB, D::DiagMaximumHoraireMatiereJourneeQ});
  eteindre(I::MaxHDemiJournee, {D::DiagMaximumHoraireMatiereMatinAB, D::DiagMaximumHoraireMatiereSoirAB,
                                D::DiagMaximumHoraireMatiereMatinOuSoirAB, D::DiagMaximumHoraireMatiereMatinQ,
                                D::DiagMaximumHoraireMatiereSoirQ, D::DiagMaximumHoraireMatiereMatinOuSoirQ});
  // `Rien` makes no child.
  masque &= static_cast<uint16_t>(~Bit(I::Rien));
  // Leaves before the array is touched again, so no room is reserved for a couple that gets no
  // child.
  if (masque == 0) return;

  // Captures the mask by value, so it must stand after the last change to `masque`.
  const auto a = [masque](I AGenre) { return (masque & Bit(AGenre)) != 0; };
  TBaseXiZYV* base = static_cast<TBaseXiZYV*>(ACouple.BaseXiZYV());
  // A reference to the couple's own array, so that a child enters it directly. The room reserved
  // is the largest possible number of children, two for the maximum hours and one for each of the
  // five other tests, so the array does not reallocate while they are added.
  std::vector<TContrainteIndirecteCours*>& filles = ACouple.FContraintesFilles;
  // In the order of application; each child is owned by the couple as soon as it is made.
  filles.reserve(7);
  // Either kind brings in both children, whose intervals cover the day and half-day diagnostics
  // together: a couple with only a `MaxHJournee` record gets the same two children as one with
  // both kinds. The boolean is true for twin weeks, false for week by week.
  if (a(I::MaxHDemiJournee) || a(I::MaxHJournee)) {
    filles.push_back(Creer<TContrainteMaxHeuresMatiere>(base, DiagnosticsMaxHeuresAB,
                                                        D::DiagMaximumHoraireMatiereJourneeAB, true, &ACouple));
    filles.push_back(Creer<TContrainteMaxHeuresMatiere>(base, DiagnosticsMaxHeuresQ,
                                                        D::DiagMaximumHoraireMatiereJourneeAB, false, &ACouple));
  }
  // Tested apart from the incompatibility child made last: a couple with only a `DeuxJours` record
  // gets this child and not the other, although the other's interval also includes
  // `DiagMatieresIncompatiblesDeuxJours`.
  if (a(I::DeuxJours))
    filles.push_back(Creer<TContrainteDeuxJoursMatiere>(base, TypeDiagnostics{D::DiagMatieresIncompatiblesDeuxJours},
                                                        D::DiagMatieresIncompatiblesJournee, &ACouple));
  // One child carries the day and the half-day diagnostics, so it is made as soon as one of the
  // two is active.
  if (a(I::SuccessionImposee))
    filles.push_back(Creer<TContrainteSuccessionImposee>(
        base, TypeDiagnostics{D::DiagEnchainementImposeJournee, D::DiagEnchainementImposeDemiJournee},
        D::DiagEnchainementImposeJournee, &ACouple));
  if (a(I::OrdreHebdo))
    filles.push_back(
        Creer<TContrainteOrdreHebdo>(base, TypeDiagnostics{D::DiagOrdreHebdo}, D::DiagOrdreHebdo, &ACouple));
  if (a(I::SuccessionInterdite))
    filles.push_back(Creer<TContrainteSuccessionMatieres>(base, TypeDiagnostics{D::DiagSuccessionMatiere},
                                                          D::DiagSuccessionMatiere, &ACouple));
  // The two kinds share a single child: a couple with both records gets one, not two.
  if (a(I::MemeDemiJournee) || a(I::MemeJournee))
    filles.push_back(Creer<TContrainteIncompatibiliteMatiere>(base, DiagnosticsIncompatibilite,
                                                              D::DiagMatieresIncompatiblesJournee, false, &ACouple));
}

}  // namespace nv
