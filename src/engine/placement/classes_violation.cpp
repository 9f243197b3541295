// The contributions of the violation classes, the subject weeks of a course and the declaration of the
// classes at start-up.
#include "engine/placement/classes_violation.h"

#include <cstddef>

#include "engine/domain/domaines_evaluation.h"
#include "engine/domain/parcours_articles.h"
#include "engine/placement/poids_cours.h"
#include "model/params/parametres_grille.h"
#include "model/params/requetes_contraintes.h"
#include "model/params/requetes_ressource.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/diagnostic.h"
#include "model/timetable/table_zyv_contrainte_matiere_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"

namespace nv {

namespace {

using G = TypeGenreRessource;

// The current course of the current base, with its number; null when there is none.
struct TypeCoursCourant {
  // Filled together or left at their defaults: a non-null `Cours` implies a non-null `Base` and a
  // non-null `Base->FCours`, so callers test `Cours` alone before they use the other two.
  TBaseXiZYV* Base = nullptr;
  uint32_t Numero = 0;
  const TypeCours* Cours = nullptr;
};
TypeCoursCourant CoursCourant() {
  TypeCoursCourant courant;
  courant.Base = BaseZyvCourante();
  if (!courant.Base || !courant.Base->FCours) return {};
  courant.Numero = courant.Base->FCours->NumArticleCourant();
  courant.Cours = courant.Base->FCours->Contenu(courant.Numero);
  // A current number without an article gives up the base and the number too, so no caller can act
  // on a half-filled result.
  return courant.Cours ? courant : TypeCoursCourant{};
}

// The weeks of a course tested at a place (the potential weeks of the frequency tested) or read where it
// stands (its own).
TypeDomaine SemainesDuCours(TBaseXiZYV& ABase, const TypeCours& ACours, const TypeInfosPoseViolation& AInfosPose) {
  // While the father is not deposed, the course keeps its own weeks and the tested frequency plays
  // no part. Otherwise only the potential weeks that also belong to that frequency count.
  if (!AInfosPose.PereEstDepose) return ACours.DomaineCours;
  TypeDomaine frequence;
  DomaineDuGenrePeriode(ABase, AInfosPose.FrequenceTestee, frequence);
  return ACours.DomainePotentiel * frequence;
}

// A count of a quantity: wraps in 8 bits.
constexpr int8_t Compte(int64_t AValeur) { return static_cast<int8_t>(AValeur); }

// Turns a number of places into a mere presence: 3 becomes 1, while 0 stays 0, so a course that
// contributes nothing is not made to count.
void PlafonnerA1(TypeContributionViolation& AContribution) {
  if (AContribution.FQuantiteContribuee.Places() > 1) AContribution.FQuantiteContribuee.SetPlaces(1);
}

// Day and slot of a place, with the grid's places per day; false without a day of the week there.
struct TypeJourEtCreneau {
  // Day and slot both count from zero. `PlacesParJour` is kept beside them because the
  // shortened-day rule needs it as the default end of the day.
  uint32_t Jour = 0, Creneau = 0, PlacesParJour = 0;
};
// With 10 places per day, place 23 gives day 2, slot 3. A zero number of places is refused before
// the division. A day outside the violation's week returns false although the fields are already
// written, so they may be read only after a true result. True also guarantees that
// `FParametresGrille` is not null.
bool JourEtCreneau(const TBaseXiZYV& ABase, uint32_t APlace, TypeJourEtCreneau& AResultat) {
  if (!ABase.FParametresGrille) return false;
  AResultat.PlacesParJour = ABase.FParametresGrille->PlacesParJour();
  if (AResultat.PlacesParJour == 0) return false;
  AResultat.Jour = APlace / AResultat.PlacesParJour;
  AResultat.Creneau = APlace % AResultat.PlacesParJour;
  return AResultat.Jour < static_cast<uint32_t>(NombreJoursViolation);
}

}  // namespace

// --- subject weeks --------------------------------------------------------------------------------------

TypeSemainesMatieres SemainesMatieresDuCours(TBaseXiZYV& ABase, uint32_t ANumeroCours,
                                             uint32_t ANumeroContrainteMatiere,
                                             const TypeInfosPoseViolation& AInfosPose) {
  // Both sets start empty and stay empty when the course or the subject constraint cannot be
  // found. Callers intersect them with the contributed weeks, so a missing article removes the
  // course from the rule instead of stopping the calculation.
  TypeSemainesMatieres semaines;
  const TypeCours* cours = ABase.FCours ? ABase.FCours->Contenu(ANumeroCours) : nullptr;
  const TypeContrainteMatiereClasse* contrainte =
      ABase.FContrainteMatiereClasse ? ABase.FContrainteMatiereClasse->Contenu(ANumeroContrainteMatiere) : nullptr;
  if (!cours || !contrainte) return semaines;

  TypeDomaine domaine;
  // Unlike `SemainesDuCours`, a course whose own weeks are empty also falls back to its potential
  // weeks at the tested frequency; otherwise it would seem to teach neither subject.
  if (AInfosPose.PereEstDepose || cours->DomaineCours.EstVide()) {
    TypeDomaine frequence;
    DomaineDuGenrePeriode(ABase, AInfosPose.FrequenceTestee, frequence);
    domaine = cours->DomainePotentiel * frequence;
  } else {
    domaine = cours->DomaineCours;
  }
  // A child course is also matched by its father's subject, so a rule on the father's subject
  // reaches the child even when the child carries another one. The father is looked up only for a
  // child course.
  const TypeCours* pere =
      cours->Parente == TypeParenteCours::CoursFils ? ABase.FCours->Contenu(cours->NumeroCoursPere) : nullptr;
  auto enseigne = [&](uint32_t AMatiere) {
    return cours->NumeroMatiere == AMatiere || (pere && pere->NumeroMatiere == AMatiere);
  };
  // The two tests are independent: when the constraint names the same subject twice, both sets
  // receive the weeks.
  if (enseigne(contrainte->NumeroMatiere1)) semaines.Matiere1 = domaine;
  if (enseigne(contrainte->NumeroMatiere2)) semaines.Matiere2 = domaine;

  // Relations can carry a subject of their own, and their weeks are added to those found above.
  // For a rule between subjects 12 and 30, a course of subject 12 on weeks 1 to 10 with a relation
  // of subject 30 on weeks 1 to 4 gives weeks 1 to 10 for the first and 1 to 4 for the second.
  // Relation weeks are not limited to the course's weeks here, so callers must intersect the
  // result with the contribution.
  if (TXiRelationCoursRessource* relations = ABase.FRelationCoursRessource)
    for (uint32_t numero : relations->NumerosArticlesDeCoursNumero(ANumeroCours)) {
      const TypeRelationCoursRessource* relation = relations->Contenu(numero);
      if (!relation) continue;
      if (relation->NumeroMatiere == contrainte->NumeroMatiere1)
        semaines.Matiere1 = semaines.Matiere1 + relation->DomaineRelation;
      if (relation->NumeroMatiere == contrainte->NumeroMatiere2)
        semaines.Matiere2 = semaines.Matiere2 + relation->DomaineRelation;
    }
  return semaines;
}

// --- between two courses --------------------------------------------------------------------------------

TViolationMaitreEsclave::TViolationMaitreEsclave(const TypePreViolation& APreViolation)
    : TViolationPotentielle(APreViolation),
      FCoursMaitre(APreViolation.FCoursMaitre),
      FCoursEsclave(APreViolation.FCoursEsclave) {}

// Three outcomes depend on the current course: the master gets the ordinary contribution with its
// slave named as accomplice, the slave gets weeks without a quantity, and a course outside the
// pair gets an empty contribution. Derived classes recognise that last case by its empty weeks.
TypeContributionViolation TViolationMaitreEsclave::ContributionCoursCourant(TypeInfosPoseViolation& AInfosPose,
                                                                            bool AEstCoursEvalue,
                                                                            uint32_t& ANumeroMaitre) {
  // Reset before any return, so a number left by the previous course cannot be taken for this
  // one's master.
  ANumeroMaitre = 0;
  const TypeCoursCourant courant = CoursCourant();
  if (!courant.Cours) return {};
  TXiCours& tableCours = *courant.Base->FCours;
  if (courant.Numero == FCoursMaitre) {
    TypeContributionViolation contribution =
        TViolationPotentielle::ContributionCoursCourant(AInfosPose, AEstCoursEvalue, ANumeroMaitre);
    contribution.FNumeroCompliceEsclave = FCoursEsclave;
    // The slave's article may be missing; its father is then given as 0, while the slave itself is
    // still named.
    const TypeCours* esclave = tableCours.Contenu(FCoursEsclave);
    contribution.FNumeroPereDeCompliceEsclave = esclave ? esclave->NumeroCoursPere : 0;
    return contribution;
  }
  if (courant.Numero != FCoursEsclave) return {};
  // The slave: its weeks, no quantity, and its master named.
  if (!AInfosPose.PereEstDepose) AInfosPose.PlaceTestee = tableCours.PlaceVraie(*courant.Cours);
  // `AInfosPose` is an in-out parameter: when the father is not deposed, the caller's tested place
  // has just been replaced by the slave's real place.
  TypeContributionViolation contribution;
  contribution.FDomaineContribue = SemainesDuCours(*courant.Base, *courant.Cours, AInfosPose);
  ANumeroMaitre = FCoursMaitre;
  return contribution;
}

// Merging needs the base rule and the same ordered pair: master 5 with slave 8 does not merge with
// master 8 with slave 5. The cast gives null for a violation of another kind, and it is tested
// first because the pair is read through it.
bool TViolationMaitreEsclave::EstFusionnableAvec(const TViolationPotentielle* AViolation) const {
  // varies: any class of violation may be offered for merging; only a two-course one can merge here
  const auto* autre = dynamic_cast<const TViolationMaitreEsclave*>(AViolation);
  return autre && TViolationPotentielle::EstFusionnableAvec(AViolation) && autre->FCoursMaitre == FCoursMaitre &&
         autre->FCoursEsclave == FCoursEsclave;
}

TypeContributionViolation TViolationSuccessionMatiere::ContributionCoursCourant(TypeInfosPoseViolation& AInfosPose,
                                                                                bool AEstCoursEvalue,
                                                                                uint32_t& ANumeroMaitre) {
  // The parent call decides whether the current course is one of the pair. Empty weeks end the
  // method at once, before the subject weeks of both courses are searched.
  TypeContributionViolation contribution =
      TViolationMaitreEsclave::ContributionCoursCourant(AInfosPose, AEstCoursEvalue, ANumeroMaitre);
  TBaseXiZYV* base = BaseZyvCourante();
  if (contribution.FDomaineContribue.EstVide() || !base) return contribution;
  // Master and slave each count for one, whatever their length; the parent gives the slave no
  // quantity at all.
  contribution.FQuantiteContribuee.SetPlaces(1);
  // The weeks the master teaches the first subject and the slave the second.
  const uint32_t regle = FIdentite.FNumeroContrainteMatiere;
  // Both courses are read with the same placing information, whichever of them is current, so
  // master and slave are narrowed to the same subject weeks.
  const TypeDomaine maitre = SemainesMatieresDuCours(*base, FCoursMaitre, regle, AInfosPose).Matiere1;
  const TypeDomaine esclave = SemainesMatieresDuCours(*base, FCoursEsclave, regle, AInfosPose).Matiere2;
  // The rule holds only on weeks common to all three sets: contributed weeks 1 to 10, master 1 to
  // 6 and slave 4 to 10 leave weeks 4 to 6.
  contribution.FDomaineContribue = contribution.FDomaineContribue * maitre * esclave;
  return contribution;
}

TypeContributionViolation TViolationSite::ContributionCoursCourant(TypeInfosPoseViolation& AInfosPose,
                                                                   bool AEstCoursEvalue, uint32_t& ANumeroMaitre) {
  TypeContributionViolation contribution =
      TViolationMaitreEsclave::ContributionCoursCourant(AInfosPose, AEstCoursEvalue, ANumeroMaitre);
  // A course that takes no part keeps a zero contribution.
  if (!contribution.FDomaineContribue.EstVide()) contribution.FQuantiteContribuee.SetPlaces(1);
  // Both courses of the pair reach this point with a quantity of 1, the slave included, although
  // the parent gives it none.
  return contribution;
}

// --- subject rules --------------------------------------------------------------------------------------

TypeContributionViolation TViolationCumulMatiere::ContributionCoursCourant(TypeInfosPoseViolation& AInfosPose,
                                                                           bool AEstCoursEvalue,
                                                                           uint32_t& ANumeroMaitre) {
  TypeContributionViolation contribution =
      TViolationPotentielle::ContributionCoursCourant(AInfosPose, AEstCoursEvalue, ANumeroMaitre);
  // These two fields pass the subject weeks to the derived classes, which read them straight after
  // this call. They are cleared before the first possible return because the same violation
  // handles several courses in turn, and the previous course's weeks would otherwise remain.
  FDomaineMat1 = TypeDomaine();
  FDomaineMat2 = TypeDomaine();
  const TypeCoursCourant courant = CoursCourant();
  if (!courant.Cours) return contribution;
  TBaseXiZYV& base = *courant.Base;
  const TypeSemainesMatieres semaines =
      SemainesMatieresDuCours(base, courant.Numero, FIdentite.FNumeroContrainteMatiere, AInfosPose);
  FDomaineMat1 = semaines.Matiere1;
  FDomaineMat2 = semaines.Matiere2;
  // Only the subjects the course teaches to the violation's resource on the weeks contributed.
  const TypeContrainteMatiereClasse* contrainte =
      base.FContrainteMatiereClasse ? base.FContrainteMatiereClasse->Contenu(FIdentite.FNumeroContrainteMatiere)
                                    : nullptr;
  // The list stays empty when the resource queries are not available; both subject sets are then
  // cleared below, as they are when the constraint is missing.
  ListeCardinal matieres;
  if (base.FRequetesRessource)
    base.FRequetesRessource->ChercherMatieresDuCoursNumeroPourLaRessourceNumeroDuGenre(
        courant.Numero, FIdentite.FGenreRessource, FIdentite.FNumeroRessource, true, contribution.FDomaineContribue,
        matieres);
  // A course may teach the rule's subject to another resource only, and must then not count for
  // this one. The contributed weeks themselves are left as they are: narrowing them is the work of
  // the derived classes.
  if (!contrainte || !matieres.Contains(contrainte->NumeroMatiere1)) FDomaineMat1 = TypeDomaine();
  if (!contrainte || !matieres.Contains(contrainte->NumeroMatiere2)) FDomaineMat2 = TypeDomaine();
  return contribution;
}

TypeContributionViolation TViolationCumulMatiereSymetrique::ContributionCoursCourant(TypeInfosPoseViolation& AInfosPose,
                                                                                     bool AEstCoursEvalue,
                                                                                     uint32_t& ANumeroMaitre) {
  TypeContributionViolation contribution =
      TViolationCumulMatiere::ContributionCoursCourant(AInfosPose, AEstCoursEvalue, ANumeroMaitre);
  // Either subject is enough, but only within the contributed weeks: with contributed weeks 1 to
  // 8, first subject on 1 to 3 and second on 6 to 12, the result is weeks 1 to 3 and 6 to 8. The
  // parent must run first, since it fills both sets.
  contribution.FDomaineContribue = (FDomaineMat1 + FDomaineMat2) * contribution.FDomaineContribue;
  return contribution;
}

TypeContributionViolation TViolationIncompatibiliteMatieres::ContributionCoursCourant(
    TypeInfosPoseViolation& AInfosPose, bool AEstCoursEvalue, uint32_t& ANumeroMaitre) {
  TypeContributionViolation contribution =
      TViolationCumulMatiereSymetrique::ContributionCoursCourant(AInfosPose, AEstCoursEvalue, ANumeroMaitre);
  // Incompatibility depends on presence, not duration, so a course of 3 places weighs the same as
  // a course of 1.
  PlafonnerA1(contribution);
  return contribution;
}

// Same calculation as for incompatible subjects: weeks of either subject, quantity capped at 1.
// The class stays separate because it is declared for other diagnostics.
TypeContributionViolation TViolationSuccessionImposee::ContributionCoursCourant(TypeInfosPoseViolation& AInfosPose,
                                                                                bool AEstCoursEvalue,
                                                                                uint32_t& ANumeroMaitre) {
  TypeContributionViolation contribution =
      TViolationCumulMatiereSymetrique::ContributionCoursCourant(AInfosPose, AEstCoursEvalue, ANumeroMaitre);
  PlafonnerA1(contribution);
  return contribution;
}

// The flag is fixed for the life of the violation and gives the side of the accomplices; the
// course evaluated is then read on the other subject.
TViolationOrdreHebdo::TViolationOrdreHebdo(const TypePreViolation& APreViolation)
    : TViolationCumulMatiere(APreViolation), FComplicesSontMat1(APreViolation.FComplicesSontMat1) {}

// The evaluated course must be processed before its accomplices: its call stores
// `FPlaceCoursEvalue`, against which each accomplice's place is then compared. Calling in another
// order would compare with a place left from an earlier evaluation or from the start.
TypeContributionViolation TViolationOrdreHebdo::ContributionCoursCourant(TypeInfosPoseViolation& AInfosPose,
                                                                         bool AEstCoursEvalue,
                                                                         uint32_t& ANumeroMaitre) {
  TypeContributionViolation contribution =
      TViolationCumulMatiere::ContributionCoursCourant(AInfosPose, AEstCoursEvalue, ANumeroMaitre);
  PlafonnerA1(contribution);
  // A reference into the contribution: each assignment to `semaines` below changes the value
  // returned.
  TypeDomaine& semaines = contribution.FDomaineContribue;
  if (AEstCoursEvalue) {
    FPlaceCoursEvalue = AInfosPose.PlaceTestee;
    // The evaluated course counts on the weeks of the subject opposite to the accomplices'; its
    // place needs no test, being the reference.
    semaines = semaines * (FComplicesSontMat1 ? FDomaineMat2 : FDomaineMat1);
    return contribution;
  }
  const TypeCoursCourant courant = CoursCourant();
  if (!courant.Cours) return contribution;
  // An accomplice takes part only on the wrong side of the course evaluated: a course of the first
  // subject after it, a course of the second subject before it.
  const uint32_t place = courant.Base->FCours->PlaceVraie(*courant.Cours);
  // With the evaluated course at place 20 and accomplices of the first subject, one at 25 takes
  // part while those at 20 or 15 get empty weeks. With accomplices of the second subject, 15 takes
  // part and 20 or 25 do not. An equal place is left out on both sides.
  if (FComplicesSontMat1)
    semaines = FPlaceCoursEvalue >= place ? TypeDomaine() : semaines * FDomaineMat1;
  else
    semaines = place >= FPlaceCoursEvalue ? TypeDomaine() : semaines * FDomaineMat2;
  return contribution;
}

// --- a resource's day -----------------------------------------------------------------------------------

TypeContributionViolation TViolationPoidsPedagogiques::ContributionCoursCourant(TypeInfosPoseViolation& AInfosPose,
                                                                                bool AEstCoursEvalue,
                                                                                uint32_t& ANumeroMaitre) {
  TypeContributionViolation contribution =
      TViolationPotentielle::ContributionCoursCourant(AInfosPose, AEstCoursEvalue, ANumeroMaitre);
  // The base contribution's places are multiplied by the course's weight for this resource: 2
  // places at weight 3 give 6. Zero places return early, without computing the weight.
  const int8_t places = contribution.FQuantiteContribuee.Places();
  const TypeCoursCourant courant = CoursCourant();
  if (places == 0 || !courant.Cours) return contribution;
  const uint32_t poids =
      PoidsCours(*courant.Base, FIdentite.FGenreRessource, FIdentite.FNumeroRessource, courant.Numero, true);
  // The product is made in 64 bits, which keeps the sign of `places` beside the unsigned weight,
  // and is only then cut to 8 bits: weight 50 over 3 places is 150 and is stored as -106.
  contribution.FQuantiteContribuee.SetPlaces(Compte(static_cast<int64_t>(poids) * places));
  return contribution;
}

TypeContributionViolation TViolationPicOccurrences::ContributionCoursCourant(TypeInfosPoseViolation& AInfosPose,
                                                                             bool AEstCoursEvalue,
                                                                             uint32_t& ANumeroMaitre) {
  TypeContributionViolation contribution =
      TViolationPotentielle::ContributionCoursCourant(AInfosPose, AEstCoursEvalue, ANumeroMaitre);
  const TypeCoursCourant courant = CoursCourant();
  // Zero places means the course does not occupy the resource here, so its relations must not be
  // counted.
  if (contribution.FQuantiteContribuee.Places() == 0 || !courant.Cours || !courant.Base->FRelationCoursRessource)
    return contribution;
  const size_t relations = courant.Base->FRelationCoursRessource
                               ->NumerosArticlesDuCoursDeRessource(courant.Numero, FIdentite.FGenreRessource,
                                                                   FIdentite.FNumeroRessource, FDomaine)
                               .size();
  // The length of the course is replaced by the number of its relations with the resource on the
  // violation's weeks: a course with two such relations counts 2, whether it lasts one place or
  // four.
  contribution.FQuantiteContribuee.SetPlaces(Compte(static_cast<int64_t>(relations)));
  return contribution;
}

TypeContributionViolation TViolationRepartitionDemiJournees::ContributionCoursCourant(
    TypeInfosPoseViolation& AInfosPose, bool AEstCoursEvalue, uint32_t& ANumeroMaitre) {
  TypeContributionViolation contribution =
      TViolationPotentielle::ContributionCoursCourant(AInfosPose, AEstCoursEvalue, ANumeroMaitre);
  // The quantity in places is dropped because this rule is expressed in half-days. If the day
  // cannot be found, the contribution keeps its weeks with an empty quantity.
  contribution.FQuantiteContribuee = TypeQuantiteViolation();
  const TypeCoursCourant courant = CoursCourant();
  TypeJourEtCreneau jc;
  if (!courant.Cours || !JourEtCreneau(*courant.Base, AInfosPose.PlaceTestee, jc)) return contribution;
  // The grid needs no null test here: `JourEtCreneau` has just returned true, which it cannot do
  // without one.
  const TypeDemiPension& dp = courant.Base->FParametresGrille->DemiPension();
  const uint64_t debut = jc.Creneau, fin = debut + courant.Cours->Duree;
  TypeNbCoursJour jour;
  // The end is exclusive and one course can count in several parts of the day. With a meal break
  // from slot 8 to 10, a course at slot 7 for 2 places counts for morning and midday; for 4 places
  // it ends at 11 and counts for the evening too. A course filling exactly 8 to 10 counts for
  // midday alone.
  jour.TotalMatin = debut < dp.FDebutDemiPension ? 1 : 0;
  jour.TotalMidi = dp.FDebutDemiPension < fin && debut < dp.FFinDemiPension ? 1 : 0;
  jour.TotalSoir = dp.FFinDemiPension < fin ? 1 : 0;
  contribution.FQuantiteContribuee.SetDemiJours(static_cast<int>(jc.Jour), jour);
  return contribution;
}

TypeContributionViolation TViolationJoursEcourtesGarantis::ContributionCoursCourant(TypeInfosPoseViolation& AInfosPose,
                                                                                    bool AEstCoursEvalue,
                                                                                    uint32_t& ANumeroMaitre) {
  TypeContributionViolation contribution =
      TViolationPotentielle::ContributionCoursCourant(AInfosPose, AEstCoursEvalue, ANumeroMaitre);
  contribution.FQuantiteContribuee = TypeQuantiteViolation();
  if (contribution.FDomaineContribue.EstVide()) return contribution;
  const TypeCoursCourant courant = CoursCourant();
  TypeJourEtCreneau jc;
  if (!courant.Cours || !JourEtCreneau(*courant.Base, AInfosPose.PlaceTestee, jc)) {
    // Without a course or a valid day there is nothing to compare with the limits, so the weeks
    // are emptied and the course takes no part.
    contribution.FDomaineContribue = TypeDomaine();
    return contribution;
  }
  // The guaranteed late start and early end of a teacher, a class, or a class part's class.
  uint64_t debutAuPlusTot = 0, finAuPlusTard = jc.PlacesParJour;
  // Other kinds of resource keep the default limits, 0 and the number of places per day; no start
  // lies before the first, and only a course running past the end of the day exceeds the second.
  const G genre = FIdentite.FGenreRessource;
  if ((genre == G::Professeur || genre == G::Classe || genre == G::PartieDivision) &&
      courant.Base->FRequetesContraintes) {
    const TypeContraintesRessource limites =
        courant.Base->FRequetesContraintes->ContraintesRessource(genre, FIdentite.FNumeroRessource);
    // A limit applies only if both the number of guaranteed days and the number of hours are
    // non-zero. With 2 hours, the day starts at slot 2, and a course at slot 1 breaks the late
    // start.
    if (limites.JoursEcourtesAuPlusTotGarantis != 0 && limites.NombreHeuresEcourteesAuPlusTot != 0)
      debutAuPlusTot = limites.NombreHeuresEcourteesAuPlusTot;
    // With 10 places per day and 3 hours, the day must end at 7, so a course from 6 to 8 breaks
    // it. Hours equal to or above the day's places give 0 instead of an unsigned subtraction that
    // would wrap to a huge limit.
    if (limites.JoursEcourtesAuPlusTardGarantis != 0 && limites.NombreHeuresEcourteesAuPlusTard != 0)
      finAuPlusTard = limites.NombreHeuresEcourteesAuPlusTard >= jc.PlacesParJour
                          ? 0
                          : jc.PlacesParJour - limites.NombreHeuresEcourteesAuPlusTard;
  }
  const uint64_t debut = jc.Creneau, fin = debut + courant.Cours->Duree;
  TypeLimitesAuPlusJour jour;
  jour.TotalAuPlusTot = debut < debutAuPlusTot ? 1 : 0;
  jour.TotalAuPlusTard = finAuPlusTard < fin ? 1 : 0;
  // A course inside both limits leaves the violation altogether; one outside is recorded on its
  // day, possibly for both ends at once.
  if (jour.TotalAuPlusTot == 0 && jour.TotalAuPlusTard == 0)
    contribution.FDomaineContribue = TypeDomaine();
  else
    contribution.FQuantiteContribuee.SetLimitesAuPlus(static_cast<int>(jc.Jour), jour);
  return contribution;
}

TypeContributionViolation TViolationDemiPension::ContributionCoursCourant(TypeInfosPoseViolation& AInfosPose,
                                                                          bool AEstCoursEvalue,
                                                                          uint32_t& ANumeroMaitre) {
  TypeContributionViolation contribution =
      TViolationPotentielle::ContributionCoursCourant(AInfosPose, AEstCoursEvalue, ANumeroMaitre);
  contribution.FQuantiteContribuee = TypeQuantiteViolation();
  // The active meal services the course's slots meet.
  BitSet services;
  const TypeCoursCourant courant = CoursCourant();
  // Without a current course or a grid, the set of services stays empty, which also empties the
  // weeks at the end of the method.
  const TParametresGrille* grille = courant.Cours ? courant.Base->FParametresGrille : nullptr;
  if (grille && grille->PlacesParJour() != 0) {
    // Only the slot within the day matters, so the day is not computed. Bounds are half-open: a
    // service from 4 to 5 meets a course from 4 to 6, but not one from 5 to 6. Each service met is
    // recorded by its position in the list, and inactive ones are skipped without shifting the
    // positions.
    const uint64_t debut = AInfosPose.PlaceTestee % grille->PlacesParJour(), fin = debut + courant.Cours->Duree;
    const TServicesDP& liste = grille->DemiPension().FServices;
    for (uint32_t i = 0; i < liste.size(); ++i)
      if (liste[i].FServiceActif && liste[i].FDebutService < fin && debut < liste[i].FFinService) services.Inclure(i);
  }
  contribution.FQuantiteContribuee.SetServicesOqp(services);
  if (services.EstVide()) contribution.FDomaineContribue = TypeDomaine();
  return contribution;
}

// --- start-up -------------------------------------------------------------------------------------------

namespace {

// The diagnostics from the first to the last, in the enumeration's order.
TypeDiagnostics DiagnosticsDeA(TypeDiagnostic APremier, TypeDiagnostic ADernier) {
  // Both ends are included. The set follows the enumeration's order, so a diagnostic inserted
  // between two bounds joins the range without any change here.
  TypeDiagnostics ensemble;
  for (auto d = static_cast<size_t>(APremier); d <= static_cast<size_t>(ADernier); ++d)
    ensemble.Inclure(static_cast<TypeDiagnostic>(d));
  return ensemble;
}

}  // namespace

// Ties each listed diagnostic to the maker of its violation class. `TViolationMaitreEsclave` and
// `TViolationCumulMatiere` do not appear in the table: here they serve only as bases for the
// classes declared.
bool DeclarerClassesViolation() {
  using D = TypeDiagnostic;
  struct Declaration {
    TypeDiagnostics Diagnostics;
    TViolationPotentielleClass Classe;
  };
  // In this order: a later declaration replaces an earlier one.
  const Declaration declarations[] = {
      {DiagnosticsDeA(D::DiagMaximumHoraireMatiereJourneeAB, D::DiagMaximumHoraireMatiereMatinOuSoirQ),
       FabriqueViolation<TViolationCumulMatiereSymetrique>},
      {DiagnosticsDeA(D::DiagPoidsPedagogiquesJournee, D::DiagPoidsPedagogiquesMatinOuSoir),
       FabriqueViolation<TViolationPoidsPedagogiques>},
      {TypeDiagnostics({D::DiagSuccessionMatiere}), FabriqueViolation<TViolationSuccessionMatiere>},
      {DiagnosticsDeA(D::DiagMatieresIncompatiblesJournee, D::DiagMatieresIncompatiblesDeuxJours),
       FabriqueViolation<TViolationIncompatibiliteMatieres>},
      {TypeDiagnostics({D::DiagSitesIncompatiblesHeureTransition, D::DiagSitesIncompatiblesDureeTrajet}),
       FabriqueViolation<TViolationSite>},
      {TypeDiagnostics({D::DiagPlageHoraireGarantie, D::DiagDemiJourneeTravaillee}),
       FabriqueViolation<TViolationRepartitionDemiJournees>},
      {TypeDiagnostics({D::DiagJoursEcourtesGarantis}), FabriqueViolation<TViolationJoursEcourtesGarantis>},
      {TypeDiagnostics({D::DiagDemiPensionPasDeService}), FabriqueViolation<TViolationDemiPension>},
      {TypeDiagnostics({D::DiagPicOccupation}), FabriqueViolation<TViolationPicOccurrences>},
      {TypeDiagnostics({D::DiagEnchainementImposeJournee, D::DiagEnchainementImposeDemiJournee}),
       FabriqueViolation<TViolationSuccessionImposee>},
      {TypeDiagnostics({D::DiagOrdreHebdo}), FabriqueViolation<TViolationOrdreHebdo>},
  };
  TViolationPotentielle::InitialiserClassesViolation();
  bool toutes = true;
  // The call stands to the left of `&&`, so it is made even after a failure: one refused
  // declaration does not prevent the following ones, and the result is true only if all succeeded.
  for (const Declaration& d : declarations)
    toutes = TViolationPotentielle::DeclarerClasseViolation(d.Diagnostics, d.Classe) && toutes;
  return toutes;
}

}  // namespace nv
