// The violable of a course constraint and the two course-constraint bases (contraintes_cours.h): the
// violation prepared for the values, its complicity and meal-time ranges; the direct base, and the base
// over the cousins with its walk of the cousins' relations and its day tables of blocking places.
#include <algorithm>

#include "engine/domain/options_moteur.h"
#include "engine/placement/contexte_contraintes.h"
#include "engine/placement/contraintes_cours.h"
#include "engine/placement/valeurs_places.h"
#include "model/params/parametres_grille.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"

namespace nv {

namespace {

// Passed as AFinMatin for a range without a morning end. PlagerViolationSurPlage tests for it
// before comparing with ADebutSoir: taken as a plain number it would exceed any start of evening
// and select the branch for overlapping half-days.
constexpr uint32_t SansMatinCours = 0xFFFFFFFFu;

// Whether the cousin's span, its real place for its duration, meets the evaluated course's span from the
// single place (a duration of 0 counts as one place on both sides).
bool RencontreLaPlaceUnique(const TContexteContraintesCours& AContexte, const TypeCours& ACousin) {
  const uint64_t debut = AContexte.PlaceVraieCousin(ACousin);
  // Both spans are closed at each end. A cousin at place 10 lasting 3 covers 10 to 12: an
  // evaluated course at 8 lasting 3 covers 8 to 10 and meets it, one lasting 2 ends at 9 and does
  // not. The 64-bit sums cannot wrap for a place near the top of the 32-bit range.
  const uint64_t fin = debut + std::max<uint32_t>(ACousin.Duree, 1) - 1;
  const uint64_t place = AContexte.CoursAEvaluer.PlaceUnique;
  return place <= fin && place + std::max<uint32_t>(AContexte.CoursAEvaluer.Duree, 1) - 1 >= debut;
}

}  // namespace

// --- TViolable ------------------------------------------------------------------------------------------

void TViolable::PreparerViolation(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
  // Puts the violation back to a neutral state: full domain, no valid range, threshold respected.
  // AppliquerSurCousins calls it again between cousins, so that a range set for one does not carry
  // over to the next.
  FInfoGrille = AValeursPlaces.InfoBase();
  PreViolation = TypePreViolation();
  TypeIdentiteViolation& identite = PreViolation.FIdentite;
  identite.FDiagnostic = FDiagnosticPourViolation;
  identite.FPremierJour = 0;
  identite.FDernierJour = 6;
  identite.FPlage = TypePlageViolation::pvInvalide;
  // Without a mother constraint, or when it has no context, the resource number and kind stay as
  // the fresh TypePreViolation left them.
  if (const TContexteContraintes* contexte = FContrainteMere ? FContrainteMere->Contexte() : nullptr) {
    identite.FNumeroRessource = contexte->RessourceAEvaluer.Numero;
    identite.FGenreRessource = contexte->RessourceAEvaluer.Genre;
  }
  PreViolation.FDomaine = ADomaine;
  PreViolation.FDebutDP = 0;
  // The meal range starts as the whole week; both range methods below overwrite its start and its
  // length.
  PreViolation.FDureeDP = FInfoGrille.PlacesParSemaine;
  // Copied whole from a ready value: built field by field on the stack it costs a stalled store, and
  // this runs for every cousin of every constraint.
  static constexpr TypeDeltaSeuilViolation Respecte = [] {
    TypeDeltaSeuilViolation d;
    d.FRespecte = true;
    return d;
  }();
  DeltaSeuilViolation = Respecte;
  // The values hold a plain pointer to this violable from here on;
  // TContrainteIndirecteCours::Finaliser detaches it.
  AValeursPlaces.SetContrainteViolable(this);
}

void TViolable::PlagerViolationSurPlage(uint32_t ADebutComplicite, uint32_t AFinComplicite, TypePlageViolation APlage,
                                        uint32_t AFinMatin, uint32_t ADebutSoir) {
  // Stands in for a grid with no places per day, which would otherwise divide by zero below.
  const uint32_t placesParJour = FInfoGrille.PlacesParJour ? FInfoGrille.PlacesParJour : 1;
  const uint32_t placesParSemaine = FInfoGrille.PlacesParSemaine;
  PreViolation.FDebutComplicite = ADebutComplicite;
  // Both ends are places of the week and belong to the range, hence the + 1; the end must not
  // precede the start, or the unsigned length wraps. With 10 places a day, 23 to 27 gives a length
  // of 5 and day 2 as both first and last day.
  PreViolation.FDureeComplicite = AFinComplicite - ADebutComplicite + 1;
  PreViolation.FIdentite.FPremierJour = static_cast<TypeJourViole>(ADebutComplicite / placesParJour);
  PreViolation.FIdentite.FDernierJour = static_cast<TypeJourViole>(AFinComplicite / placesParJour);
  PreViolation.FIdentite.FPlage = APlage;
  // Length for the branches without a computed break; only the last branch replaces it.
  PreViolation.FDureeDP = 0;
  // The start is then one past the week's last place, so with the zero length it designates no
  // place of the grid.
  if (AFinMatin == SansMatinCours || AFinMatin == ADebutSoir) {
    PreViolation.FDebutDP = placesParSemaine;  // no meal break
  } else if (AFinMatin > ADebutSoir) {
    // The half-days overlap: the grid's meal time when half-board concerns the day.
    PreViolation.FDebutDP = placesParSemaine;
    TBaseXiZYV* base = FContrainteMere ? static_cast<TBaseXiZYV*>(FContrainteMere->BaseXiZYV()) : nullptr;
    if (base && base->FParametresGrille) {
      const TypeDemiPension& dp = base->FParametresGrille->DemiPension();
      const auto& jours = base->FParametresGrille->JoursConcernesDemiPension();
      const uint32_t jour = PreViolation.FIdentite.FPremierJour;
      if (dp.FActivation && jour < jours.size() && jours[jour]) PreViolation.FDebutDP = dp.FFinDemiPension;
    }
  } else {
    // AFinMatin and ADebutSoir count from the start of the day, so the first place of the day is
    // added back. With 10 places a day, a range starting at 23, a morning ending at 4 and an
    // evening starting at 6, the break starts at 20 + 4 = 24 and lasts 2.
    PreViolation.FDebutDP = (ADebutComplicite / placesParJour) * placesParJour + AFinMatin;
    PreViolation.FDureeDP = ADebutSoir - AFinMatin;
  }
}

void TViolable::PlagerViolationSemaine() {
  PreViolation.FDebutComplicite = 0;
  PreViolation.FDureeComplicite = FInfoGrille.PlacesParSemaine;
  PreViolation.FIdentite.FPremierJour = 0;
  // Days count from 0, so 5 days give 4 as the last one; a grid with no days stays at 0 instead of
  // wrapping below it.
  PreViolation.FIdentite.FDernierJour =
      static_cast<TypeJourViole>(FInfoGrille.JoursParSemaine ? FInfoGrille.JoursParSemaine - 1 : 0);
  PreViolation.FIdentite.FPlage = TypePlageViolation::pvSemaine;
  // Same encoding as a range without meal break: start just past the week, length zero.
  PreViolation.FDebutDP = FInfoGrille.PlacesParSemaine;
  PreViolation.FDureeDP = 0;
}

// --- TContrainteCours -----------------------------------------------------------------------------------

TContrainteCours::TContrainteCours(TBaseXiZYV* ABase, const TypeDiagnostics& ADiagnostics,
                                   TypeDiagnostic ADiagnosticPourViolation, TContrainte* AContrainteMere)
    : TContrainte(ABase, ADiagnostics, AContrainteMere), FViolable(Creer<TViolable>(ADiagnosticPourViolation, this)) {}

// A direct constraint prepares its violation once for each application; a derived class that sets
// a range must do it after this call, which erases the previous one.
void TContrainteCours::Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
  TContrainte::Appliquer(AValeursPlaces, ADomaine);
  FViolable->PreparerViolation(AValeursPlaces, ADomaine);
}

TContexteContraintesCours* TContrainteCours::ContexteCours() const {
  // The static cast rests on the class handed to ContexteDeClasse. The result can be null, and the
  // methods below test it before reading from it.
  return static_cast<TContexteContraintesCours*>(ContexteDeClasse(TContexteContraintesCours::ClasseStatique()));
}

// --- TContrainteIndirecteCours --------------------------------------------------------------------------

TContrainteIndirecteCours::TContrainteIndirecteCours(TBaseXiZYV* ABase, const TypeDiagnostics& ADiagnostics,
                                                     TypeDiagnostic ADiagnosticPourViolation,
                                                     TContrainte* AContrainteMere)
    : TContrainteIndirecte(ABase, ADiagnostics, AContrainteMere),
      FViolable(Creer<TViolable>(ADiagnosticPourViolation, this)) {}

TContexteContraintesCours* TContrainteIndirecteCours::ContexteCours() const {
  return static_cast<TContexteContraintesCours*>(ContexteDeClasse(TContexteContraintesCours::ClasseStatique()));
}

void TContrainteIndirecteCours::Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
  TContrainteIndirecte::Initialiser(AValeursPlaces, ADomaine);
  // Read before the tables are sized, since both the number of days and the places per day come
  // from it.
  FInfoGrille = AValeursPlaces.InfoBase();
  // The last resource's tables emptied; made again only for a grid of another size.
  PlacesOuCousinGenantParJour.resize(FInfoGrille.JoursParSemaine);
  for (UniqueObjet<TTableauDomaine>& jour : PlacesOuCousinGenantParJour) {
    // Days added by the resize hold null and so fall in the branch that creates a table. A table
    // of 10 places is emptied for another grid of 10, but replaced for a grid of 12.
    if (jour && jour->GetNombreElements() == FInfoGrille.PlacesParJour)
      jour->Vider();
    else
      jour.reset(Creer<TTableauDomaine>(FInfoGrille.PlacesParJour));
  }
}

void TContrainteIndirecteCours::Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
  // Undoes the registration made by PreparerViolation, so the values no longer point to this
  // constraint's violable once it has finished.
  AValeursPlaces.SetContrainteViolable(nullptr);
  TContrainteIndirecte::Finaliser(AValeursPlaces, ADomaine);
}

void TContrainteIndirecteCours::AppliquerSurCousins(const TypeTableauIndices& ACousins, TValeursPlaces& AValeursPlaces,
                                                    const TypeDomaine& ADomaine) {
  // Control runs in three phases: Initialiser once, the constraint once for each retained cousin
  // on the weeks they share, then Finaliser once on the whole domain. Without a base the walk is
  // skipped, but the first and last phases still run.
  auto* base = static_cast<TBaseXiZYV*>(BaseXiZYV());
  TContexteContraintesCours* contexte = ContexteCours();
  const bool surdiagnostic = OptionsExpertMoteurCourantes.ActiverSurdiagnostics;
  // What the constraint reads of a cousin decides what moves: both tables (the default), the course
  // table alone (a gathering), nothing (read by number).
  const bool parNumero = CousinsParNumero();
  // Reading by number wins over gathering: when both are declared, the violation is still prepared
  // afresh for each cousin.
  const bool recueil = !parNumero && RecueilSeulement();
  // The filter on the single place needs the constraint's consent, the option, and a place inside
  // the week. A place beyond the week turns the filter off rather than leaving out every cousin.
  const bool surLaPlace = contexte && CousinsSurLaPlaceSeulement() &&
                          contexte->OptionsEvaluation.Contient(TypeOptionEvaluation::oeAvecPlaceUnique) &&
                          contexte->CoursAEvaluer.PlaceUnique < contexte->InfoBase.PlacesParSemaine;
  {
    // This guard lives only as long as the inner block, so it is gone before the closing phase
    // opens its own.
    TSauvegardeCourants sauvegarde{base ? base->FCours : nullptr, base ? base->FRelationCoursRessource : nullptr};
    FViolable->PreparerViolation(AValeursPlaces, ADomaine);
    AValeursPlaces.ActiverSurdiagnostic(surdiagnostic);
    Initialiser(AValeursPlaces, ADomaine);
    if (base) {
      TXiRelationCoursRessource& relations = *base->FRelationCoursRessource;
      TXiCours& cours = *base->FCours;
      bool surdiagnosticEteint = false;
      // Positions in the index table run from 1 to NombreElements inclusive.
      for (uint32_t i = 1; i <= ACousins.NombreElements; ++i) {
        const uint32_t numeroRelation = IemeIndiceDuTableau(ACousins, i);
        const auto* relation = relations.GetArticle(numeroRelation);
        if (!relation) continue;
        const uint32_t numeroCousin = relation->FContenu.NumeroCours;
        const auto* cousin = cours.GetArticle(numeroCousin);
        // Tested before the tables move, so a cousin left out costs no access by number.
        if (!cousin || (surLaPlace && !RencontreLaPlaceUnique(*contexte, cousin->FContenu))) continue;
        if (!parNumero) {
          if (!recueil) relations.AccederParNumero(numeroRelation);
          cours.AccederParNumero(numeroCousin);
        }
        // The constraint sees only the weeks common to the request, the relation and the cousin. A
        // request for weeks 1 to 10, a relation on 5 to 20 and a cousin on 8 to 30 leave 8 to 10.
        TypeDomaine semaines = ADomaine * relation->FContenu.DomaineRelation;
        if (contexte) {
          // Done before the constraint is applied, because it may read the context's blocking
          // places for this very cousin, as NoterPlacesOuCousinGenantDuJour does through
          // Genants().
          contexte->AccederPlacesGenantesPourRelationEtCousin(relation->FContenu, numeroCousin, cousin->FContenu);
          semaines = semaines * contexte->DomaineVraiCousin(cousin->FContenu);
        } else {
          semaines = semaines * cousin->FContenu.DomaineCours;
        }
        // A cousin sharing no week is dropped here, so neither form of application receives an
        // empty domain from this walk.
        if (semaines.EstVide()) continue;
        if (!recueil) {
          FViolable->PreparerViolation(AValeursPlaces, ADomaine);
          AValeursPlaces.ActiverSurdiagnostic(false);
        } else if (!surdiagnosticEteint) {
          // A gathering changes neither: once for the whole walk.
          AValeursPlaces.ActiverSurdiagnostic(false);
          surdiagnosticEteint = true;
        }
        // A constraint reading by number gets the cousin as an argument, because the course table
        // was not moved to it.
        if (parNumero)
          AppliquerCousin(AValeursPlaces, numeroCousin, cousin->FContenu, semaines);
        else
          Appliquer(AValeursPlaces, semaines);
      }
    }
  }
  TSauvegardeCourants sauvegarde{base ? base->FCours : nullptr};
  // Clears whatever range the last cousin left and restores the diagnostic setting turned off
  // during the walk: Finaliser judges the totals over the whole ADomaine, not one cousin's weeks.
  FViolable->PreparerViolation(AValeursPlaces, ADomaine);
  AValeursPlaces.ActiverSurdiagnostic(surdiagnostic);
  Finaliser(AValeursPlaces, ADomaine);
}

// Fallback for a constraint walked by number that does not override this method: it makes the
// cousin the current course and goes through the ordinary Appliquer. The relation table is not
// moved, so such an Appliquer must not rely on the current relation.
void TContrainteIndirecteCours::AppliquerCousin(TValeursPlaces& AValeursPlaces, uint32_t ANumeroCousin,
                                                const TypeCours& /*ACousin*/, const TypeDomaine& ASemaines) {
  auto* base = static_cast<TBaseXiZYV*>(BaseXiZYV());
  if (!base) return;
  TSauvegardeCourants sauvegarde{base->FCours};
  base->FCours->AccederParNumero(ANumeroCousin);
  Appliquer(AValeursPlaces, ASemaines);
}

void TContrainteIndirecteCours::PlagerViolation(uint32_t ADebutComplicite, uint32_t AFinComplicite,
                                                TypePlageViolation APlage, uint32_t AFinMatin, uint32_t ADebutSoir) {
  FViolable->PlagerViolationSurPlage(ADebutComplicite, AFinComplicite, APlage, AFinMatin, ADebutSoir);
}

void TContrainteIndirecteCours::ViderPlacesOuCousinGenantParJour() {
  const TContexteContraintes* contexte = Contexte();
  // Allows a call before Initialiser has read a grid: zero days means none is known yet, and the
  // context's grid is taken.
  if (contexte && FInfoGrille.JoursParSemaine == 0) FInfoGrille = contexte->InfoBase;
  // Only grows the list here, whereas Initialiser sets its exact size; tables already present are
  // emptied without checking their size against the grid.
  if (PlacesOuCousinGenantParJour.size() < FInfoGrille.JoursParSemaine)
    PlacesOuCousinGenantParJour.resize(FInfoGrille.JoursParSemaine);
  for (UniqueObjet<TTableauDomaine>& jour : PlacesOuCousinGenantParJour) {
    if (jour)
      jour->Vider();
    else
      jour.reset(Creer<TTableauDomaine>(FInfoGrille.PlacesParJour));
  }
}

void TContrainteIndirecteCours::NoterPlacesOuCousinGenantDuJour() {
  const TContexteContraintesCours* contexte = ContexteCours();
  auto* base = static_cast<TBaseXiZYV*>(BaseXiZYV());
  const TTableauDomaine* genants = contexte ? contexte->Genants() : nullptr;
  if (!genants || !base) return;
  // The cousin is taken from the current record of the course table, so the caller must have moved
  // that table to it first.
  const TypeCours* cours = base->FCours->Contenu(base->FCours->NumArticleCourant());
  if (!cours) return;
  const TypeInfoGrilleCalcul& grille = contexte->InfoBase;
  const uint32_t place = base->FCours->PlaceVraie(*cours);
  // A place at or past the end of the week belongs to no day, so the course records nothing.
  // Otherwise, with 10 places a day, place 27 goes to the table of day 2.
  if (place >= grille.PlacesParSemaine || grille.PlacesParJour == 0) return;
  const uint32_t jour = place / grille.PlacesParJour;
  if (jour >= PlacesOuCousinGenantParJour.size() || !PlacesOuCousinGenantParJour[jour]) return;
  TTableauDomaine& tableJour = *PlacesOuCousinGenantParJour[jour];
  const uint32_t n = std::min(genants->GetNombreElements(), tableJour.GetNombreElements());
  // Slot k of the blocking table feeds slot k of the day, so cousins placed on the same day gather
  // in one table. The smaller of the two sizes bounds the walk.
  for (uint32_t k = 0; k < n; ++k) tableJour.Ajouter(genants->GetDomaine(k), k);
}

}  // namespace nv
