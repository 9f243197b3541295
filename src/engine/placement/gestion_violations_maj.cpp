// The violation manager's updates when courses are posed, removed, split or compacted, or when
// resources change (see gestion_violations.h for the invariants they keep).
#include <algorithm>
#include <memory>

#include "engine/domain/domaines_evaluation.h"
#include "engine/domain/parcours_articles.h"
#include "engine/placement/assouplissements.h"
#include "engine/placement/contexte_contraintes.h"
#include "engine/placement/contraintes_cours.h"
#include "engine/placement/cousins.h"
#include "engine/placement/etat_moteur.h"
#include "engine/placement/gestion_violations.h"
#include "engine/placement/valeurs_places_assouplies.h"
#include "model/params/parametres_grille.h"
#include "model/params/requetes_ressource.h"
#include "model/shared/genres_semaines.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/diagnostic.h"
#include "model/timetable/quantite_violation.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/table_zyv_violation.h"
#include "model/timetable/types_cours.h"

namespace nv {

// A stored violation being updated: its number and its working copy, written back once.
struct TGestionViolations::TypeViolationEnCours {
  uint32_t Numero = 0;
  TypeViolation R;
};

namespace {

// A link that names a slave accomplice stands for two courses, its contributing course and that
// accomplice. A two-course violation held by one such link therefore has a count of 2, the lowest
// count at which `RetirerContributionLien` lets it stand.
int32_t Poids(const TypeContributionViolation& AContribution) {
  return AContribution.FNumeroCompliceEsclave != 0 ? 2 : 1;
}

// Zero is the "no record" number and is ignored, so callers can pass an optional accomplice or
// father untested. The list keeps the order of first insertion.
void AjouterSansDoublon(std::vector<uint32_t>& AListe, uint32_t ANumero) {
  if (ANumero != 0 && std::find(AListe.begin(), AListe.end(), ANumero) == AListe.end()) AListe.push_back(ANumero);
}

bool Contient(const std::vector<uint32_t>& AListe, uint32_t ANumero) {
  return std::find(AListe.begin(), AListe.end(), ANumero) != AListe.end();
}

// The course table put back on its article whatever the way out, after moving it to another.
class TCoursPositionne {
 public:
  // The save is a member initialiser, so it runs before the constructor body moves the table: what
  // comes back at destruction is the caller's article, not `ANumero`.
  TCoursPositionne(TXiCours& ATable, uint32_t ANumero) : FSauvegarde({&ATable}) { ATable.AccederParNumero(ANumero); }

 private:
  TSauvegardeCourants FSauvegarde;
};

}  // namespace

// The count of places in a week is one past the last real place, so it serves as the "not placed"
// value: with 50 places, 0 to 49 are real and 50 is none. Without a grid it is 0, and then every
// place fails the test `APlace >= NonPlace()`.
uint32_t TGestionViolations::NonPlace() const {
  return FBase->FParametresGrille ? FBase->FParametresGrille->PlacesParSemaine() : 0;
}

// A course that no longer exists answers the no-place value, which the updates read as "nothing to
// withdraw".
uint32_t TGestionViolations::PlaceVraie(uint32_t ANumeroCours) const {
  const TypeCours* cours = FBase->FCours->Contenu(ANumeroCours);
  return cours ? FBase->FCours->PlaceVraie(*cours) : NonPlace();
}

// --- recording a violation ------------------------------------------------------------------------------

bool TGestionViolations::CalculerContribution(TViolationPotentielle& AViolation, TypeInfosPoseViolation& AInfosPose,
                                              bool AEstCoursEvalue, TypeDomaine& ASemaines,
                                              TypeContributionViolation& AContribution, uint32_t& ANumeroMaitre) {
  // Works on the current course, which the caller must have positioned. The outputs are reset
  // first, so a false answer leaves no contribution from an earlier call. `ANumeroMaitre` comes
  // back non-zero when another course must carry the link.
  ANumeroMaitre = 0;
  AContribution = {};
  const TypeCours* cours = FBase->FCours->Contenu(FBase->FCours->NumArticleCourant());
  if (!cours) return false;
  // `ASemaines` is read and written: it comes back narrowed to the course's weeks, and the caller
  // goes on with the narrowed value. A simulated pose takes the potential weeks, since the course
  // does not yet hold the weeks being tested.
  ASemaines = ASemaines * (AInfosPose.PereEstDepose ? cours->DomainePotentiel : cours->DomaineCours);
  if (ASemaines.EstVide()) return false;
  AContribution = AViolation.ContributionCoursCourant(AInfosPose, AEstCoursEvalue, ANumeroMaitre);
  AContribution.FDomaineContribue = AContribution.FDomaineContribue * ASemaines;
  return !AContribution.FDomaineContribue.EstVide();
}

// One link exists per violation, contributing course and slave accomplice. With `ARecalcul` this
// updates the link alone, and the caller must then run `RecalculerSemaines`; otherwise the
// quantities and counts of the working copy are raised here for the added weeks. The caller writes
// the working copy back in both cases.
void TGestionViolations::AjouterContribution(TypeViolationEnCours& AViolation, uint32_t ACours,
                                             const TypeContributionViolation& AC, bool ARecalcul) {
  TXiRelationViolationCours& liens = *FBase->FRelationViolationCours;
  TypeDomaine semaines = AC.FDomaineContribue;
  TypeQuantiteViolation quantite = AC.FQuantiteContribuee;
  if (const uint32_t numero =
          liens.NumeroArticleDeViolationEtCours(AViolation.Numero, ACours, AC.FNumeroCompliceEsclave)) {
    TypeRelationViolationCours lien = *liens.Contenu(numero);
    const TypeDomaine deja = lien.FContribution.FDomaineContribue;
    // A recomputation rebuilds the weeks from every link afterwards: only the link's weeks matter then.
    if ((semaines - deja).EstVide()) return;
    // Weeks the link already holds are counted already. A link on weeks 3 and 4 that receives
    // weeks 4 and 5 adds its quantity and weight to week 5 alone; adding week 4 again would break
    // the sums.
    if (!ARecalcul) semaines = semaines - deja;
    lien.FContribution.FDomaineContribue = deja + semaines;
    ModifierRelationViolationCours(numero, lien);
    // A link holds a single quantity for all its weeks, so the new weeks are added with the stored
    // one. `RetirerContributionLien` later subtracts that same quantity, and the totals balance.
    quantite = lien.FContribution.FQuantiteContribuee;
  } else {
    const TypeCours* cours = FBase->FCours->Contenu(ACours);
    TypeRelationViolationCours lien;
    lien.FNumeroCours = ACours;
    // A course without a father is recorded as its own root, so a search by root course finds its
    // links as well as those of children.
    lien.FNumeroCoursPere = cours && cours->NumeroCoursPere != 0 ? cours->NumeroCoursPere : ACours;
    lien.FNumeroViolation = AViolation.Numero;
    lien.FContribution = AC;
    // When the link could not be created the totals stay as they were: they must not count a link
    // that is not in the table.
    if (CreerRelationViolationCours(lien) == 0) return;
  }
  if (ARecalcul) return;
  const TypeDiagnostic diagnostic = AViolation.R.FIdentite.FDiagnostic;
  // Weeks are numbered from 1 and the weekly arrays from 0, hence `w - 1` here and in the other
  // week loops.
  PourChaqueSemaine(semaines, [&](int w) {
    AjouterQuantiteViolation(diagnostic, AViolation.R.FQuantiteHebdo[w - 1], quantite);
    AViolation.R.FNbComplicesHebdo[w - 1] += Poids(AC);
  });
}

// Clears the given weeks, then adds up every link of the violation on them; other weeks keep their
// values. It changes the record passed in, not the table, so the caller must write it back. One
// plain link and one link with a slave accomplice on the same week give a count of 1 + 2 = 3.
void TGestionViolations::RecalculerSemaines(TypeViolation& AViolation, uint32_t ANumeroViolation,
                                            const TypeDomaine& ASemaines) const {
  PourChaqueSemaine(ASemaines, [&](int w) {
    AViolation.FQuantiteHebdo[w - 1] = {};
    AViolation.FNbComplicesHebdo[w - 1] = 0;
  });
  TXiRelationViolationCours& liens = *FBase->FRelationViolationCours;
  for (uint32_t l : liens.NumerosArticlesDeViolationNumero(ANumeroViolation)) {
    const TypeRelationViolationCours* lien = liens.Contenu(l);
    if (!lien) continue;
    PourChaqueSemaine(lien->FContribution.FDomaineContribue * ASemaines, [&](int w) {
      AjouterQuantiteViolation(AViolation.FIdentite.FDiagnostic, AViolation.FQuantiteHebdo[w - 1],
                               lien->FContribution.FQuantiteContribuee);
      AViolation.FNbComplicesHebdo[w - 1] += Poids(lien->FContribution);
    });
  }
}

// The link numbers are read before anything is deleted. The violation goes first, so that no link
// deletion is left to decide whether it still has links.
void TGestionViolations::SupprimerViolationAvecRelations(uint32_t ANumeroViolation) {
  const std::vector<uint32_t> liens =
      FBase->FRelationViolationCours->NumerosArticlesDeViolationNumero(ANumeroViolation);
  SupprimerViolation(ANumeroViolation);
  for (uint32_t l : liens) SupprimerRelationViolationCours(l);
}

// For each link, works out the weeks on which the violation would still stand if that link's
// course were absent. It reads the stored violation, so a changed working copy must be written
// first. `AExclus` holds the links the caller is about to delete: they are still in the table and
// must be skipped.
void TGestionViolations::CalculerDomainesSiCoursAbsent(uint32_t ANumeroViolation,
                                                       const TAssouplissement* AAssouplissement,
                                                       const std::vector<uint32_t>& AExclus) {
  const TypeViolation* v = FBase->FViolation->Contenu(ANumeroViolation);
  if (!v) return;
  // Copied because the loop writes links through the service, and a table pointer should not be
  // relied on across those writes.
  const TypeViolation violation = *v;
  TXiRelationViolationCours& liens = *FBase->FRelationViolationCours;
  for (uint32_t l : liens.NumerosArticlesDeViolationNumero(ANumeroViolation)) {
    if (Contient(AExclus, l) || !liens.Contenu(l)) continue;
    TypeRelationViolationCours lien = *liens.Contenu(l);
    TypeDomaine sansLui = violation.FDomaineViole;
    PourChaqueSemaine(lien.FContribution.FDomaineContribue * violation.FDomaineViole, [&](int w) {
      // With a count of 2 or less, taking the course away leaves too few courses for a violation,
      // so the week is dropped. With three plain links two courses remain: the week is dropped
      // when the relaxation respects the quantity left, and kept when there is no relaxation.
      bool respectee = violation.FNbComplicesHebdo[w - 1] <= 2;
      if (!respectee && AAssouplissement) {
        TypeQuantiteViolation reste = violation.FQuantiteHebdo[w - 1];
        RetirerQuantiteViolation(violation.FIdentite.FDiagnostic, reste, lien.FContribution.FQuantiteContribuee);
        respectee = AAssouplissement->DeltaSeuilNormal(violation.FIdentite, reste).FRespecte;
      }
      if (respectee) sansLui.Exclure(w);
    });
    // An unchanged link is not written, which spares a journal entry and a notification.
    if (sansLui == lien.FDomaineVioleSiCoursAbsent) continue;
    lien.FDomaineVioleSiCoursAbsent = sansLui;
    ModifierRelationViolationCours(l, lien);
  }
}

// Answers true when the violation is stored and involves the current course, false when it was not
// recorded or was removed on the way. The steps depend on each other: links first, then the totals
// drawn from them, then the write, then the weeks-if-absent, which read what was written.
bool TGestionViolations::EnregistrerViolation(const TypeDomaine& ADomaine, TViolationPotentielle& AViolation,
                                              TypeInfosPoseViolation AInfosPose, const TJeuDAssouplissements* AJeu) {
  TXiCours& tableCours = *FBase->FCours;
  const uint32_t courant = tableCours.NumArticleCourant();
  const TypeCours* cours = tableCours.Contenu(courant);
  if (!cours) return false;
  // A copy, because the cousin loop below moves the table's current record and the link writes go
  // through the service.
  const TypeCours coursCourant = *cours;

  // 1. The weeks concerned.
  const TypeGenrePeriode frequence = AInfosPose.PereEstDepose ? AInfosPose.FrequenceTestee : coursCourant.Periode;
  TypeDomaine semainesFrequence = TypeDomaine::DomainePlein();
  // A fortnightly course has no weeks of its own kind: every week of the year stands for it.
  if (frequence != TypeGenrePeriode::SemaineQ) DomaineDuGenrePeriode(*FBase, frequence, semainesFrequence);
  const TypeDomaine d = ADomaine * DomaineTravailCourant(FBase) * semainesFrequence;
  // `w` is cut again by `CalculerContribution` to the course's own weeks. With weeks 1 to 10
  // asked, a violation on 5 to 20 and a course on 8 to 30, `w` is first 5 to 10, then 8 to 10.
  TypeDomaine w = d * AViolation.Domaine();
  // 2. The current course's contribution.
  TypeContributionViolation contribution;
  uint32_t maitre = 0;
  if (w.EstVide() || !CalculerContribution(AViolation, AInfosPose, true, w, contribution, maitre)) return false;

  // 3. The stored violation, made again when its meal-time range changed.
  TXiViolation& violations = *FBase->FViolation;
  uint32_t numero = violations.NumeroArticleDIdentite(AViolation.Identite());
  if (numero != 0) {
    const TypeViolation& stockee = *violations.Contenu(numero);
    // The identity does not tell two meal-time ranges apart, so the stored record can hold
    // quantities measured on another range. Deleting it with its links forces the path of a new
    // violation, which collects every course's contribution again.
    if (stockee.FDebutDP != AViolation.DebutDP() || stockee.FDureeDP != AViolation.DureeDP()) {
      SupprimerViolationAvecRelations(numero);
      numero = 0;
    }
  }
  bool nouvelle = false;
  if (numero == 0) {
    TypeViolation creee{};
    creee.FIdentite = AViolation.Identite();
    creee.FDebutDP = AViolation.DebutDP();
    creee.FDureeDP = AViolation.DureeDP();
    creee.FDomaineViole = w;
    numero = CreerViolation(creee);
    if (numero == 0 || !violations.Contenu(numero)) return false;
    nouvelle = true;
  }
  // 4. The working copy.
  TypeViolationEnCours v;
  v.Numero = numero;
  v.R = *violations.Contenu(numero);
  // A new violation was created with `w` already in its weeks. Taking its earlier weeks as empty
  // makes all of `w` count as new.
  const TypeDomaine d0 = nouvelle ? TypeDomaine() : v.R.FDomaineViole;
  v.R.FDomaineViole = d0 + w;
  // Cousins are examined again for a new violation, for weeks it did not hold, or when another
  // course carries the current one's link. If weeks 1 to 4 are stored and `w` is 3 to 5, week 5 is
  // new and weeks 3 to 5 are rebuilt; if `w` is 3 and 4, adding the current course's link is
  // enough.
  const bool recalcul = nouvelle || !(w - d0).EstVide() || maitre != 0;
  // 5. The current course's own link.
  if (maitre == 0) AjouterContribution(v, courant, contribution, recalcul);
  // True once a link naming the current course is known. When another course is the master, the
  // cousin loop has to find the link that names this one as slave accomplice.
  bool implique = maitre == 0;
  // 6. The other courses of the resource, when recomputing.
  if (recalcul) {
    TXiRelationCoursRessource& relations = *FBase->FRelationCoursRessource;
    const TypeIdentiteViolation& id = AViolation.Identite();
    // With these arguments the numbers returned are those of course-resource relations, not of
    // courses: the relation is needed for the weeks on which the course uses the resource.
    for (uint32_t r : CousinsDeRessourceEnTableau(*FBase, id.FGenreRessource, id.FNumeroRessource,
                                                  {TypeStatutCours::EnseignementNormal}, d,
                                                  TFiltreCousin::FiltreNonPerePlace, nullptr, true, false)) {
      const TypeRelationCoursRessource* relation = relations.Contenu(r);
      // The current course was dealt with in step 5, and a relation may outlast its course.
      if (!relation || relation->NumeroCours == courant || !tableCours.Contenu(relation->NumeroCours)) continue;
      const uint32_t cousin = relation->NumeroCours;
      TypeDomaine semaines = w * relation->DomaineRelation;
      TypeContributionViolation sienne;
      uint32_t maitreCousin = 0;
      // Left at its defaults even when the current course is being simulated: the cousins are
      // evaluated where they stand, not at the tested place.
      TypeInfosPoseViolation infos;
      bool contribue = false;
      {
        // The inner block puts the current course back as soon as the contribution is read, before
        // any link is written.
        TCoursPositionne position(tableCours, cousin);
        contribue = CalculerContribution(AViolation, infos, false, semaines, sienne, maitreCousin);
      }
      if (!contribue) continue;
      // A cousin whose master is another course gets no link of its own here; the link is made
      // when the loop evaluates the course that contributes directly.
      if (maitreCousin == 0) AjouterContribution(v, cousin, sienne, true);
      if (sienne.FNumeroCompliceEsclave == courant) implique = true;
    }
    // Quantities and accomplice counts of the weeks concerned, from every link.
    RecalculerSemaines(v.R, numero, w);
  }
  // 7. and 8.
  if (!implique) {
    // No link ties the current course to the violation, neither as contributor nor as accomplice.
    // The record goes with its links even if it was stored before this call.
    SupprimerViolationAvecRelations(numero);
    return false;
  }
  // Looked up with the working copy, whose weeks already include `w`, not with the stored record.
  const TAssouplissement* assouplissement = AJeu ? AJeu->Element(v.R) : nullptr;
  if (coursCourant.Parente == TypeParenteCours::CoursFils && assouplissement) {
    // A child is re-checked week by week: a week its relaxation respects leaves the violation.
    PourChaqueSemaine(w, [&](int s) {
      if (assouplissement->DeltaSeuilNormal(v.R.FIdentite, v.R.FQuantiteHebdo[s - 1]).FRespecte)
        v.R.FDomaineViole.Exclure(s);
    });
    // The relaxation may accept every week of a child's violation; a violation without weeks is
    // not kept.
    if (v.R.FDomaineViole.EstVide()) {
      SupprimerViolationAvecRelations(numero);
      return false;
    }
  }
  // The single write of the working copy. It must come before the next call, which reads the
  // violation back from the table.
  ModifierViolation(numero, v.R);
  CalculerDomainesSiCoursAbsent(numero, assouplissement, {});
  return true;
}

// --- posing ---------------------------------------------------------------------------------------------

void TGestionViolations::MajSurPoseCoursCourant(const TypeDomaine& ADomainePlacement,
                                                TValeursPlacesAssouplies& AValeursPlaces) {
  // Records what `AValeursPlaces` already holds for the place and evaluates nothing itself. The
  // values must therefore be up to date for this course, as `MajViolationsCoursCourant` ensures
  // when there is a constraint set.
  if (!GestionActive()) return;
  TXiCours& tableCours = *FBase->FCours;
  const uint32_t courant = tableCours.NumArticleCourant();
  const TypeCours* cours = tableCours.Contenu(courant);
  if (!cours) return;
  const TypeCours c = *cours;
  const TypeDomaine d = ADomainePlacement * c.DomaineCours;
  uint32_t place = c.Place;
  // A child's `Place` is an offset within its father, and the values keep violations under the
  // father's place, so the father's is the one to search.
  if (c.Parente == TypeParenteCours::CoursFils)
    if (const TypeCours* pere = tableCours.Contenu(c.NumeroCoursPere)) place = pere->Place;
  // The list is read first: recording reads no evaluation but may run a meal-time re-check, which
  // evaluates into values of its own.
  std::vector<TViolationPotentielle*> potentielles;
  for (TViolationPotentielle* v = AValeursPlaces.PremiereViolationALaPlace(place); v;
       v = AValeursPlaces.ViolationSuivanteMemePlace())
    if (v->Domaine().Rencontre(d) && v->Identite().FPlage != TypePlageViolation::pvTransitoire)
      potentielles.push_back(v);
  const TypeDomaine traitees = d * DomaineTravailCourant(FBase);
  for (TViolationPotentielle* v : potentielles)
    EnregistrerViolation(traitees, *v, TypeInfosPoseViolation{}, AValeursPlaces.Assouplissements());
  // Run after the course's own violations are stored, because the re-check goes through the stored
  // violations. It takes the true place, not the father's place used for the search above.
  MajSiRepasTouche(tableCours.PlaceVraie(c), c.Duree, d, AValeursPlaces.Assouplissements(), true);
}

void TGestionViolations::MajViolationsCoursCourant(const TypeDomaine& ADomaineModifie,
                                                   TValeursPlacesAssouplies& AValeursPlaces,
                                                   uint32_t AAnciennePlaceVraie) {
  if (!GestionActive()) return;
  TXiCours& tableCours = *FBase->FCours;
  const uint32_t courant = tableCours.NumArticleCourant();
  const TypeCours* cours = tableCours.Contenu(courant);
  // A father holds no contribution of its own; its children carry them and are updated one by one.
  if (!cours || cours->Parente == TypeParenteCours::CoursPere) return;
  // The no-place value means the course stood nowhere before. `MajViolationsListeCours` also
  // passes it to skip a withdrawal it has already made.
  if (AAnciennePlaceVraie != NonPlace())
    MajSurDeposeCoursCourant(ADomaineModifie, AValeursPlaces.Assouplissements(), AAnciennePlaceVraie);
  // Read again because the withdrawal wrote to the tables and may have run a meal-time re-check.
  cours = tableCours.Contenu(courant);
  if (!cours || !EstPlace(cours->Etat)) return;
  const TypeCours c = *cours;
  const uint32_t pere = c.NumeroCoursPere != 0 ? c.NumeroCoursPere : courant;
  uint32_t place = c.Place;
  bool filsVolatil = false;
  if (c.Parente == TypeParenteCours::CoursFils) {
    const TypeCours* p = tableCours.Contenu(pere);
    if (!p || !EstPlace(p->Etat)) return;
    place = p->Place;
    filsVolatil = p->CoursFilsVolatiles;
  }
  // The diagnosis is made on the father, at the father's place. When the children are volatile it
  // is done again even if the values claim to be valid. Without a constraint set, what the values
  // hold is recorded as it is.
  if (FContraintes &&
      (filsVolatil || !AValeursPlaces.EstValidePourCoursSurPlaceUnique(*FBase, pere, ADomaineModifie, {}, place)))
    FContraintes->DiagnosticCoursASaPlace(pere, ADomaineModifie, AValeursPlaces, {});
  MajSurPoseCoursCourant(ADomaineModifie, AValeursPlaces);
}

void TGestionViolations::MajViolationsCoursNumero(uint32_t ANumeroCours, const TypeDomaine& ADomaineModifie,
                                                  TValeursPlacesAssouplies& AValeursPlaces,
                                                  uint32_t AAnciennePlaceVraie) {
  if (!FBase->FCours->Contenu(ANumeroCours)) return;
  TCoursPositionne position(*FBase->FCours, ANumeroCours);
  MajViolationsCoursCourant(ADomaineModifie, AValeursPlaces, AAnciennePlaceVraie);
}

void TGestionViolations::MajViolationsListeCours(const std::vector<uint32_t>& AListeCours,
                                                 const TypeDomaine& ADomaineModifie,
                                                 TValeursPlacesAssouplies& AValeursPlaces) {
  if (!GestionActive()) return;
  // Every course withdrawn first, then every one recorded: withdrawing a course after another was
  // recorded would drop the links that one made for it as its accomplice, which a violation seen from
  // one side only (an oriented subject rule) would not get back.
  for (uint32_t n : AListeCours)
    if (FBase->FCours->Contenu(n))
      MajSurDeposeCours(n, ADomaineModifie, AValeursPlaces.Assouplissements(), PlaceVraie(n));
  // The old place given is the no-place value, so this second pass records without withdrawing
  // what the courses before it have just linked.
  for (uint32_t n : AListeCours)
    if (FBase->FCours->Contenu(n)) MajViolationsCoursNumero(n, ADomaineModifie, AValeursPlaces, NonPlace());
}

void TGestionViolations::SimulerCoursCourantPose(const TypeDomaine& ADomaine, uint32_t APlacePere,
                                                 TypeGenrePeriode AFrequencePere,
                                                 TValeursPlacesAssouplies& AValeursPlaces) {
  TXiCours& tableCours = *FBase->FCours;
  const TypeCours* cours = tableCours.Contenu(tableCours.NumArticleCourant());
  if (!cours) return;
  const TypeCours c = *cours;
  if (c.Parente == TypeParenteCours::CoursPere) {
    // A father is simulated through its children: each becomes the current course in turn and
    // takes the branch below, with the same father place and frequency.
    ParcoursFilsDuCoursCourant(*FBase, [&] {
      SimulerCoursCourantPose(ADomaine, APlacePere, AFrequencePere, AValeursPlaces);
      return false;
    });
    return;
  }
  const TypeDomaine d = ADomaine * c.DomainePotentiel;
  TypeInfosPoseViolation infos;
  infos.PereEstDepose = true;
  // A child is tested at the father's tested place plus its own offset: 12 and 2 give 14. A course
  // without a father is tested at `APlacePere` itself, since its present place has no bearing.
  infos.PlaceTestee = APlacePere + (c.Parente == TypeParenteCours::CoursFils ? c.Place : 0);
  // `EnregistrerViolation` uses this frequency instead of the course's own period because
  // `PereEstDepose` is set.
  infos.FrequenceTestee = AFrequencePere;
  std::vector<TViolationPotentielle*> potentielles;
  for (TViolationPotentielle* v = AValeursPlaces.PremiereViolationALaPlace(APlacePere); v;
       v = AValeursPlaces.ViolationSuivanteMemePlace())
    if (v->Domaine().Rencontre(d)) potentielles.push_back(v);
  for (TViolationPotentielle* v : potentielles) EnregistrerViolation(d, *v, infos, AValeursPlaces.Assouplissements());
}

// --- removing -------------------------------------------------------------------------------------------

void TGestionViolations::AjouterRelationsViolationsCoursCourant(const TypeDomaine& ADomaine,
                                                                const TypeDiagnostics& ADiagnostics,
                                                                std::vector<uint32_t>& AListeOuMaitre,
                                                                std::vector<uint32_t>& AListeOuEsclave) {
  TXiCours& tableCours = *FBase->FCours;
  const uint32_t courant = tableCours.NumArticleCourant();
  const TypeCours* cours = tableCours.Contenu(courant);
  if (!cours) return;
  TXiRelationViolationCours& liens = *FBase->FRelationViolationCours;
  // For a father the searches go by root course and by the slave's root, which brings in the links
  // of all its children; for another course they go by its own number.
  const bool pere = cours->Parente == TypeParenteCours::CoursPere;
  const auto garder = [&](const std::vector<uint32_t>& ALiens, std::vector<uint32_t>& AListe) {
    for (uint32_t l : ALiens) {
      const TypeRelationViolationCours* lien = liens.Contenu(l);
      if (!lien || !lien->FContribution.FDomaineContribue.Rencontre(ADomaine)) continue;
      const TypeViolation* v = FBase->FViolation->Contenu(lien->FNumeroViolation);
      // A link whose violation is gone is kept: removing the course takes it away.
      if (v && !ADiagnostics.EstVide() && !ADiagnostics.Contient(v->FIdentite.FDiagnostic)) continue;
      AjouterSansDoublon(AListe, l);
    }
  };
  garder(pere ? liens.NumerosArticlesDeCoursPereNumero(courant) : liens.NumerosArticlesDeCoursNumero(courant),
         AListeOuMaitre);
  garder(pere ? liens.NumerosArticlesDePereDeCompliceEsclaveNumero(courant)
              : liens.NumerosArticlesDeCompliceEsclaveNumero(courant),
         AListeOuEsclave);
}

// Takes one link's contribution off the weeks `AX` and updates its violation. Links that must
// disappear are added to `AASupprimer` rather than deleted, because the caller is still going
// through its lists; the caller must delete them afterwards. A link already marked, or without a
// week in `AX`, is left alone, so a link met both as master and as slave is withdrawn once.
void TGestionViolations::RetirerContributionLien(uint32_t ALien, const TypeDomaine& AX,
                                                 const TJeuDAssouplissements* AJeu,
                                                 std::vector<uint32_t>& AASupprimer) {
  TXiRelationViolationCours& liens = *FBase->FRelationViolationCours;
  if (Contient(AASupprimer, ALien) || !liens.Contenu(ALien)) return;
  TypeRelationViolationCours lien = *liens.Contenu(ALien);
  if (!lien.FContribution.FDomaineContribue.Rencontre(AX)) return;
  const uint32_t numero = lien.FNumeroViolation;
  const TypeViolation* stockee = FBase->FViolation->Contenu(numero);
  if (!stockee) {
    AASupprimer.push_back(ALien);
    return;
  }
  TypeViolation r = *stockee;
  const TypeDomaine avant = r.FDomaineViole;
  const TAssouplissement* assouplissement = AJeu ? AJeu->Element(r) : nullptr;
  // Limited to weeks the violation still holds, so nothing is subtracted from a week that has
  // already left it.
  PourChaqueSemaine(lien.FContribution.FDomaineContribue * AX * avant, [&](int w) {
    RetirerQuantiteViolation(r.FIdentite.FDiagnostic, r.FQuantiteHebdo[w - 1], lien.FContribution.FQuantiteContribuee);
    r.FNbComplicesHebdo[w - 1] -= Poids(lien.FContribution);
    // A week leaves when fewer than two courses remain or when the relaxation accepts what is
    // left. From a count of 3, a plain link leaves 2 and the quantity decides; from 2 it leaves 1
    // and the week goes. A link with a slave accomplice takes 2 off at once.
    if (r.FNbComplicesHebdo[w - 1] < 2 ||
        (assouplissement && assouplissement->DeltaSeuilNormal(r.FIdentite, r.FQuantiteHebdo[w - 1]).FRespecte))
      r.FDomaineViole.Exclure(w);
  });
  // Read before the violation may be deleted, since its remaining links are then marked by these
  // numbers.
  const std::vector<uint32_t> siens = liens.NumerosArticlesDeViolationNumero(numero);
  if (r.FDomaineViole.EstVide()) {
    SupprimerViolation(numero);
    for (uint32_t l : siens) AjouterSansDoublon(AASupprimer, l);
    return;
  }
  // Written before the links are trimmed and before `CalculerDomainesSiCoursAbsent` reads the
  // record back.
  ModifierViolation(numero, r);
  lien.FContribution.FDomaineContribue = lien.FContribution.FDomaineContribue - AX;
  if (lien.FContribution.FDomaineContribue.EstVide())
    AjouterSansDoublon(AASupprimer, ALien);
  else
    ModifierRelationViolationCours(ALien, lien);
  // When weeks left the violation, its other links must give them up too. If week 2 goes from
  // weeks 1 to 3, a link on weeks 2 and 3 keeps week 3, and a link on week 2 alone is marked for
  // deletion.
  if (!(r.FDomaineViole == avant))
    for (uint32_t l : siens) {
      if (Contient(AASupprimer, l) || !liens.Contenu(l)) continue;
      TypeRelationViolationCours autre = *liens.Contenu(l);
      const TypeDomaine coupe = autre.FContribution.FDomaineContribue * r.FDomaineViole;
      if (coupe == autre.FContribution.FDomaineContribue) continue;
      if (coupe.EstVide()) {
        AASupprimer.push_back(l);
        continue;
      }
      autre.FContribution.FDomaineContribue = coupe;
      ModifierRelationViolationCours(l, autre);
    }
  // The marked links are still in the table, so they are passed as excluded.
  CalculerDomainesSiCoursAbsent(numero, assouplissement, AASupprimer);
}

void TGestionViolations::MajSurDeposeCoursCourant(const TypeDomaine& ADomaineDepose,
                                                  const TJeuDAssouplissements* AAssouplissements,
                                                  uint32_t AAnciennePlaceVraie) {
  if (!GestionActive()) return;
  TXiCours& tableCours = *FBase->FCours;
  const TypeCours* cours = tableCours.Contenu(tableCours.NumArticleCourant());
  if (!cours) return;
  // Taken before the withdrawals, as the course pointer is not used after the tables are written.
  const uint32_t duree = cours->Duree;
  std::vector<uint32_t> maitres, esclaves, aSupprimer;
  // Both lists are complete before the first withdrawal, so changes to the links cannot disturb
  // the search.
  AjouterRelationsViolationsCoursCourant(ADomaineDepose, {}, maitres, esclaves);
  for (uint32_t l : maitres) RetirerContributionLien(l, ADomaineDepose, AAssouplissements, aSupprimer);
  for (uint32_t l : esclaves) RetirerContributionLien(l, ADomaineDepose, AAssouplissements, aSupprimer);
  for (uint32_t l : aSupprimer)
    if (FBase->FRelationViolationCours->Contenu(l)) SupprimerRelationViolationCours(l);
  // The course has left its place, so the meal times are checked at the old place given by the
  // caller.
  MajSiRepasTouche(AAnciennePlaceVraie, duree, ADomaineDepose, AAssouplissements, false);
}

void TGestionViolations::RetirerLiensOrphelins(const TJeuDAssouplissements* AAssouplissements) {
  TXiRelationViolationCours& liens = *FBase->FRelationViolationCours;
  std::vector<uint32_t> aSupprimer;
  // A link is an orphan when its contributing course is gone, or when it names a slave accomplice
  // that is gone.
  for (uint32_t l : liens.NumerosArticles()) {
    const TypeRelationViolationCours* lien = liens.Contenu(l);
    if (!lien || Contient(aSupprimer, l)) continue;
    const uint32_t esclave = lien->FContribution.FNumeroCompliceEsclave;
    if (FBase->FCours->Contenu(lien->FNumeroCours) && (esclave == 0 || FBase->FCours->Contenu(esclave))) continue;
    RetirerContributionLien(l, lien->FContribution.FDomaineContribue, AAssouplissements, aSupprimer);
    // Marked in every case: the withdrawal can end with the link still unmarked, for example when
    // it contributes on no week, and an orphan must not stay.
    AjouterSansDoublon(aSupprimer, l);
  }
  for (uint32_t l : aSupprimer)
    if (liens.Contenu(l)) SupprimerRelationViolationCours(l);
}

void TGestionViolations::MajSurDeposeCours(uint32_t ANumeroCours, const TypeDomaine& ADomaineDepose,
                                           const TJeuDAssouplissements* AAssouplissements,
                                           uint32_t AAnciennePlaceVraie) {
  if (!FBase->FCours->Contenu(ANumeroCours)) return;
  TCoursPositionne position(*FBase->FCours, ANumeroCours);
  MajSurDeposeCoursCourant(ADomaineDepose, AAssouplissements, AAnciennePlaceVraie);
}

// --- meal-time re-check ---------------------------------------------------------------------------------

void TGestionViolations::MajSiRepasTouche(uint32_t APlace, uint32_t ADuree, const TypeDomaine& ADomaine,
                                          const TJeuDAssouplissements* AAssouplissements, bool AApresPose) {
  const TParametresGrille* grille = FBase->FParametresGrille;
  // A course at no place touches no meal time; the test on places per day also protects the
  // divisions below.
  if (!grille || grille->PlacesParJour() == 0 || APlace >= NonPlace()) return;
  const TypeDemiPension& dp = grille->DemiPension();
  const uint32_t placesParJour = grille->PlacesParJour();
  // Positions within the day, with the end excluded. With 10 places a day, place 23 and duration 2
  // give day 2 and positions 3 to 5; a meal break from 4 to 6 is touched, while one that starts at
  // 5 is not.
  const uint32_t debut = APlace % placesParJour, fin = debut + ADuree;
  if (!dp.FActivation || !(debut < dp.FFinDemiPension && dp.FDebutDemiPension < fin)) return;
  TXiCours& tableCours = *FBase->FCours;
  const uint32_t courant = tableCours.NumArticleCourant();
  // The list guards the recursion: a course in it is never re-examined again below it.
  FCoursDejaRevusSiRepasTouche.push_back(courant);
  // Removes this call's entry on every way out. Nested calls remove theirs first, so the last
  // entry is this one's.
  struct TRetrait {
    std::vector<uint32_t>& Liste;
    ~TRetrait() { Liste.pop_back(); }
  } retrait{FCoursDejaRevusSiRepasTouche};

  const uint32_t jour = APlace / placesParJour;
  // The courses are gathered first and updated after the loop, because the updates create and
  // delete the violations being read here.
  std::vector<uint32_t> aRevoir;
  TXiRelationViolationCours& liens = *FBase->FRelationViolationCours;
  for (uint32_t n : FBase->FViolation->NumerosArticles()) {
    // Kept are the violations that have a meal-time range and whose days include the course's day.
    const TypeViolation* v = FBase->FViolation->Contenu(n);
    if (!v || v->FDebutDP == NonPlace() || v->FIdentite.FPremierJour > jour || v->FIdentite.FDernierJour < jour)
      continue;
    if (!FBase->FRequetesRessource ||
        !FBase->FRequetesRessource->LaRessourceNumeroDuGenreEstDansLeCoursNumero(
            v->FIdentite.FGenreRessource, v->FIdentite.FNumeroRessource, courant, ADomaine, false))
      continue;
    const uint32_t debutDP = v->FDebutDP % placesParJour;
    const bool surRepas = debut < debutDP + v->FDureeDP && debutDP < fin;
    // After a pose, the violations whose meal range the course now covers are re-examined; after a
    // removal, those whose range the course did not cover. With a range at position 4 for 1 place,
    // a course on 3 to 5 overlaps it and is handled after a pose, not after a removal.
    if (surRepas != AApresPose) continue;
    for (uint32_t l : liens.NumerosArticlesDeViolationNumero(n)) {
      const TypeRelationViolationCours& lien = *liens.Contenu(l);
      for (uint32_t k : {lien.FNumeroCours, lien.FContribution.FNumeroCompliceEsclave})
        if (k != 0 && !Contient(FCoursDejaRevusSiRepasTouche, k)) AjouterSansDoublon(aRevoir, k);
    }
  }
  if (aRevoir.empty()) return;
  TEtatMoteur& etat = EtatMoteur(*FBase);
  // Values of its own, so that diagnosing other courses does not overwrite the evaluations the
  // caller is still reading.
  TValeursPlacesAssouplies valeurs(etat.InfoGrilleCalcul(), etat.Reserves(),
                                   const_cast<TJeuDAssouplissements*>(AAssouplissements), FBase);
  // The set's evaluation context is the caller's: it is put back whatever the way out.
  std::unique_ptr<TContexteContraintesCours, void (*)(TContexteContraintesCours*)> contexte(
      nullptr, [](TContexteContraintesCours* AContexte) { AContexte->Free(); });
  if (FContraintes) {
    contexte.reset(Creer<TContexteContraintesCours>(*FBase, etat.InfoGrilleCalcul()));
    contexte->Copier(FContraintes->ContexteCours());
  }
  // Declared after the saved copy, so it is destroyed before it: the context is put back while the
  // copy still exists.
  struct TRemiseContexte {
    TJeuDeContraintesCours* Jeu;
    TContexteContraintesCours* Sauve;
    ~TRemiseContexte() {
      if (Jeu && Sauve) Jeu->ContexteCours().Copier(*Sauve);
    }
  } remise{FContraintes, contexte.get()};
  // Each course is withdrawn from its present place and recorded there again on its own weeks.
  // This can lead back to this method; the list of courses under re-check bounds the recursion.
  for (uint32_t k : aRevoir)
    if (const TypeCours* c = tableCours.Contenu(k))
      MajViolationsCoursNumero(k, c->DomaineCours, valeurs, PlaceVraie(k));
}

// --- splitting and compaction ---------------------------------------------------------------------------

void TGestionViolations::MajSurFractionnementCours(uint32_t ANumeroCopie, uint32_t ANumeroOrigine,
                                                   const TypeDomaine& ADomaineOrigine,
                                                   const TJeuDAssouplissements* AAssouplissements) {
  if (!GestionActive()) return;
  TXiCours& tableCours = *FBase->FCours;
  const TypeCours* copie = tableCours.Contenu(ANumeroCopie);
  if (!copie) return;
  const TypeDomaine semainesCopie = copie->DomaineCours;
  TXiRelationViolationCours& liens = *FBase->FRelationViolationCours;
  // The origin can stand in any of the four course fields of a link, and in two at once when it is
  // its own root. Without the duplicate check the same link would be rewritten twice.
  std::vector<uint32_t> concernes;
  for (const std::vector<uint32_t>& l :
       {liens.NumerosArticlesDeCoursNumero(ANumeroOrigine), liens.NumerosArticlesDeCoursPereNumero(ANumeroOrigine),
        liens.NumerosArticlesDeCompliceEsclaveNumero(ANumeroOrigine),
        liens.NumerosArticlesDePereDeCompliceEsclaveNumero(ANumeroOrigine)})
    for (uint32_t n : l) AjouterSansDoublon(concernes, n);
  for (uint32_t n : concernes) {
    TypeRelationViolationCours lien = *liens.Contenu(n);
    // Replaces the number field by field, so the other course of a two-course link keeps its own.
    auto remplacer = [&](uint32_t& AChamp) {
      if (AChamp == ANumeroOrigine) AChamp = ANumeroCopie;
    };
    remplacer(lien.FNumeroCours);
    remplacer(lien.FNumeroCoursPere);
    remplacer(lien.FContribution.FNumeroCompliceEsclave);
    remplacer(lien.FContribution.FNumeroPereDeCompliceEsclave);
    ModifierRelationViolationCours(n, lien);
  }
  TCoursPositionne position(tableCours, ANumeroCopie);
  // The links now name the copy but still carry all their weeks. With weeks 1 to 10 given and a
  // copy on 6 to 10, the contributions on 1 to 5 are withdrawn. The copy must be the current
  // course for this, hence the positioning above.
  MajSurDeposeCoursCourant(ADomaineOrigine - semainesCopie, AAssouplissements, PlaceVraie(ANumeroCopie));
}

void TGestionViolations::MajSurCompactageCoursCourant(uint32_t ANumeroFusionne) {
  if (!GestionActive()) return;
  TXiCours& tableCours = *FBase->FCours;
  const uint32_t courant = tableCours.NumArticleCourant();
  const TypeCours* cours = tableCours.Contenu(courant);
  if (!cours || ANumeroFusionne == courant) return;
  const uint32_t pereCourant = cours->NumeroCoursPere != 0 ? cours->NumeroCoursPere : courant;
  TXiRelationViolationCours& liens = *FBase->FRelationViolationCours;
  std::vector<uint32_t> aSupprimer, violationsTouchees;
  // The first pass takes the links the merged course contributes, the second those where it is the
  // slave accomplice.
  for (bool maitre : {true, false}) {
    const std::vector<uint32_t> siens = maitre ? liens.NumerosArticlesDeCoursNumero(ANumeroFusionne)
                                               : liens.NumerosArticlesDeCompliceEsclaveNumero(ANumeroFusionne);
    for (uint32_t n : siens) {
      if (Contient(aSupprimer, n) || !liens.Contenu(n)) continue;
      TypeRelationViolationCours lien = *liens.Contenu(n);
      AjouterSansDoublon(violationsTouchees, lien.FNumeroViolation);
      // Looks for a link that would have the same violation, course and accomplice once the merged
      // course is replaced by the current one. If there is one the two are joined; otherwise the
      // link is simply renamed.
      const uint32_t existant =
          maitre ? liens.NumeroArticleDeViolationEtCours(lien.FNumeroViolation, courant,
                                                         lien.FContribution.FNumeroCompliceEsclave)
                 : liens.NumeroArticleDeViolationEtCours(lien.FNumeroViolation, lien.FNumeroCours, courant);
      TypeRelationViolationCours cible = existant != 0 && existant != n ? *liens.Contenu(existant) : lien;
      if (existant != 0 && existant != n) {
        cible.FContribution.FDomaineContribue =
            cible.FContribution.FDomaineContribue + lien.FContribution.FDomaineContribue;
        // The violation stands without the joined course only where it stood without either of the
        // two: weeks 1 to 4 and weeks 3 to 6 give 3 and 4.
        cible.FDomaineVioleSiCoursAbsent = cible.FDomaineVioleSiCoursAbsent * lien.FDomaineVioleSiCoursAbsent;
        aSupprimer.push_back(n);
      }
      if (maitre) {
        cible.FNumeroCours = courant;
        cible.FNumeroCoursPere = pereCourant;
      } else {
        cible.FContribution.FNumeroCompliceEsclave = courant;
        cible.FContribution.FNumeroPereDeCompliceEsclave = pereCourant;
      }
      ModifierRelationViolationCours(existant != 0 && existant != n ? existant : n, cible);
    }
  }
  // The absorbed links go before the totals are rebuilt, otherwise they would still be added in.
  for (uint32_t n : aSupprimer)
    if (liens.Contenu(n)) SupprimerRelationViolationCours(n);
  // Merged links count once: the violations' weeks are rebuilt from their links.
  for (uint32_t v : violationsTouchees)
    if (const TypeViolation* stockee = FBase->FViolation->Contenu(v)) {
      TypeViolation r = *stockee;
      // Two plain links on the same week counted 2; joined into one link they count 1, and their
      // quantity is added once.
      RecalculerSemaines(r, v, r.FDomaineViole);
      ModifierViolation(v, r);
    }
}

// --- resources ------------------------------------------------------------------------------------------

void TGestionViolations::MajViolationsRessources(const TypeTableauDeRessources& ATabRessources,
                                                 const TypeDomaine& ADomaine,
                                                 TValeursPlacesAssouplies& AValeursPlaces) {
  if (!GestionActive()) return;
  // One list for all the resources: a course that uses two of them is withdrawn and recorded once.
  // The position in the table is the resource kind's own value, so the lists must follow the order
  // of `TypeGenreRessource`.
  std::vector<uint32_t> cours;
  for (size_t genre = 0; genre < ATabRessources.size(); ++genre)
    for (uint32_t numero : ATabRessources[genre])
      for (uint32_t k : CousinsDeRessourceEnTableau(*FBase, static_cast<TypeGenreRessource>(genre), numero,
                                                    {TypeStatutCours::EnseignementNormal}, ADomaine,
                                                    TFiltreCousin::FiltreNonPerePlace, nullptr, false, false))
        AjouterSansDoublon(cours, k);
  MajViolationsListeCours(cours, ADomaine, AValeursPlaces);
}

void TGestionViolations::MajViolationsRessource(TypeGenreRessource AGenre, uint32_t ANumero,
                                                const TypeDomaine& ADomaine, TValeursPlacesAssouplies& AValeursPlaces) {
  TypeTableauDeRessources tableau;
  const auto genre = static_cast<size_t>(AGenre);
  // A kind without a list of its own in the table is ignored.
  if (genre >= tableau.size()) return;
  tableau[genre].push_back(ANumero);
  MajViolationsRessources(tableau, ADomaine, AValeursPlaces);
}

void TGestionViolations::MajViolationsSpecifiques(const TypeDomaine& ADomaine, const TypeDiagnostics& ADiagnostics,
                                                  TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
                                                  TValeursPlacesAssouplies& AValeursPlaces) {
  if (!GestionActive()) return;
  TXiViolation& violations = *FBase->FViolation;
  TXiRelationViolationCours& liens = *FBase->FRelationViolationCours;
  std::vector<uint32_t> cours;
  // Collects courses without changing anything: the updates rewrite the violations being read, so
  // they wait for the single call at the end. A contributing course is kept if its link, and not
  // just the violation, meets the weeks asked.
  const auto retenir = [&](const TypeViolation& AViolation, uint32_t ANumero) {
    if (!AViolation.FDomaineViole.Rencontre(ADomaine)) return;
    if (!ADiagnostics.EstVide() && !ADiagnostics.Contient(AViolation.FIdentite.FDiagnostic)) return;
    for (uint32_t l : liens.NumerosArticlesDeViolationNumero(ANumero)) {
      const TypeRelationViolationCours* lien = liens.Contenu(l);
      if (lien && lien->FContribution.FDomaineContribue.Rencontre(ADomaine))
        AjouterSansDoublon(cours, lien->FNumeroCours);
    }
  };
  if (ANumeroRessource != 0) {
    // Resources linked to the one given are searched too, so the same course can turn up several
    // times; the duplicate check keeps it once.
    ParcourirRessourcesLiees(AGenreRessource, ANumeroRessource, [&](TypeGenreRessource AGenre, uint32_t ANumero) {
      for (uint32_t n : violations.NumerosArticlesDeRessourceIdentiteNumeroEtGenre(ANumero, AGenre))
        if (const TypeViolation* v = violations.Contenu(n)) retenir(*v, n);
    });
  } else {
    // The kind `Groupe` stands for any kind.
    for (uint32_t n : violations.NumerosArticles())
      if (const TypeViolation* v = violations.Contenu(n))
        if (AGenreRessource == TypeGenreRessource::Groupe || v->FIdentite.FGenreRessource == AGenreRessource)
          retenir(*v, n);
  }
  MajViolationsListeCours(cours, ADomaine, AValeursPlaces);
}

}  // namespace nv
