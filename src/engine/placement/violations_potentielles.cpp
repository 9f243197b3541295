// Persistable objects, the base contribution of a potential violation and the violation class of each
// kind of the diagnostics table.
#include "engine/placement/violations_potentielles.h"

#include <algorithm>

#include "engine/domain/domaines_evaluation.h"
#include "engine/domain/parcours_articles.h"
#include "engine/domain/parcours_ressources.h"
#include "engine/domain/relation_cours_ressource.h"
#include "model/params/parametres_grille.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_cours.h"

namespace nv {

namespace {

// The virtual constructor declared for each violation kind; nil: the plain class. A hook slot written
// at start-up (see the header).
constinit TViolationPotentielleClass GClassesViolation[NombreClassesViolation] = {};

// The resources a violation of a resource also concerns: a class's parts, a class part's class.
TypeOptionsParcoursRessource OptionsRessourcesLiees(TypeGenreRessource AGenre) {
  TypeOptionsParcoursRessource options;
  // Both flags are set from the kind, so any other kind of resource is walked without relatives.
  options.AvecLies = AGenre == TypeGenreRessource::Classe;
  options.AvecParents = AGenre == TypeGenreRessource::PartieDivision;
  return options;
}

// The number of places shared by [ADebut1, ADebut1 + ALongueur1) and [ADebut2, ADebut2 + ALongueur2).
uint32_t Recouvrement(uint64_t ADebut1, uint64_t ALongueur1, uint64_t ADebut2, uint64_t ALongueur2) {
  // The 64-bit arguments keep start plus length from wrapping when the callers pass 32-bit values.
  // [10, 14) and [12, 20) share 2 places; ranges that merely touch, or an empty one, give 0, and
  // the test on fin prevents an unsigned underflow.
  const uint64_t debut = std::max(ADebut1, ADebut2);
  const uint64_t fin = std::min(ADebut1 + ALongueur1, ADebut2 + ALongueur2);
  return fin > debut ? static_cast<uint32_t>(fin - debut) : 0;
}

}  // namespace

// --- TPersistable -------------------------------------------------------------------------------------

TypeModeCommit TPersistable::GetModeCommit() const {
  // Tested first so that a local object gets its answer without the application's commit mode
  // being looked up.
  if (!FEstPersistant) return cCommitLocal;
  IPtr<IModeCommitApplication> mode = GetModeCommitApplication();
  return mode ? mode->GetModeCommit() : cCommitInterdit;
}

void TPersistable::BeforeDestruction() {
  // Cleared before the inherited call, so GetModeCommit already answers cCommitLocal to whatever
  // runs from there on.
  FEstPersistant = false;
  TObject::BeforeDestruction();
}

// --- TViolationPotentielle ----------------------------------------------------------------------------

TViolationPotentielle::TViolationPotentielle(const TypePreViolation& APreViolation)
    : FIdentite(APreViolation.FIdentite),
      FDomaine(APreViolation.FDomaine),
      FDebutDP(APreViolation.FDebutDP),
      FDureeDP(APreViolation.FDureeDP),
      FDebutComplicite(APreViolation.FDebutComplicite),
      FDureeComplicite(APreViolation.FDureeComplicite) {}

// The base version ignores the second parameter and reports no master course. The checks run from
// cheap to costly, and each early exit returns the untouched, empty contribution.
TypeContributionViolation TViolationPotentielle::ContributionCoursCourant(TypeInfosPoseViolation& AInfosPose, bool,
                                                                          uint32_t& ANumeroMaitre) {
  TypeContributionViolation contribution;
  ANumeroMaitre = 0;
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base) return contribution;
  TXiCours& tableCours = *base->FCours;
  const auto* article = tableCours.GetArticle(tableCours.NumArticleCourant());
  if (!article) return contribution;
  const TypeCours& cours = article->FContenu;
  // Written before the overlap test, so the caller gets the real place even when the course
  // contributes nothing. The exits above, for no base or no current course, leave PlaceTestee as
  // it was.
  if (!AInfosPose.PereEstDepose) AInfosPose.PlaceTestee = tableCours.PlaceVraie(cours);

  const uint32_t places = Recouvrement(AInfosPose.PlaceTestee, cours.Duree, FDebutComplicite, FDureeComplicite);
  if (places == 0) return contribution;

  // The weeks on which the violation's resource, or one linked to it, takes part in the course.
  TypeDomaine semaines;
  // The callback returns false to keep the walk going, because the weeks of every linked resource
  // are needed. They are united, not added up: parts present on weeks 1 to 3 and 3 to 5 give weeks
  // 1 to 5.
  ParcoursRessourceNumero(
      *base, FIdentite.FGenreRessource, FIdentite.FNumeroRessource,
      [&](TypeRessourceParcourue& ARessource) {
        TypeDomaine dansCours;
        DomaineRessourceDansCoursCourant(ARessource.Genre, ARessource.Numero, FDomaine, dansCours);
        semaines = semaines + dansCours;
        return false;
      },
      nullptr, OptionsRessourcesLiees(FIdentite.FGenreRessource));
  semaines = semaines * FDomaine;
  // A course under test has no settled weeks yet, so its potential weeks are cut down to the
  // tested frequency. A course read where it stands uses its actual weeks.
  if (AInfosPose.PereEstDepose) {
    TypeDomaine frequence;
    DomaineDuGenrePeriode(*base, AInfosPose.FrequenceTestee, frequence);
    semaines = semaines * cours.DomainePotentiel * frequence;
  } else {
    semaines = semaines * cours.DomaineCours;
  }
  if (semaines.EstVide()) return contribution;
  contribution.FDomaineContribue = semaines;

  int32_t quantite = static_cast<int32_t>(places);
  // A course over the meal time of a morning-or-afternoon violation counts for both half-days.
  const uint32_t nonPlace = base->FParametresGrille ? base->FParametresGrille->PlacesParSemaine() : 0;
  // A meal range starting at PlacesParSemaine means there is none, hence the comparison before the
  // overlap is computed. With 3 shared places and a course that meets the meal range, the quantity
  // becomes 2 × 3 − 1 = 5.
  if (FIdentite.FPlage == TypePlageViolation::pvMatinOuSoir && FDebutDP != nonPlace &&
      Recouvrement(AInfosPose.PlaceTestee, cours.Duree, FDebutDP, FDureeDP) > 0)
    quantite = 2 * quantite - 1;
  contribution.FQuantiteContribuee.SetPlaces(static_cast<int8_t>(quantite));  // counts wrap in 8 bits
  return contribution;
}

bool TViolationPotentielle::EstFusionnableAvec(const TViolationPotentielle* AViolation) const {
  // Only identities are compared: two violations with different weeks or complicity ranges can
  // still be merged. The null test must come first, since the address of the other identity is
  // taken next.
  return AViolation && TComparerIdentiteViolation::ComparerIdentitesViolations(&FIdentite, &AViolation->FIdentite) == 0;
}

bool TViolationPotentielle::ConcerneLaMemeRessourceQue(const TypeIdentiteViolation& AIdentite) const {
  if (AIdentite.FDiagnostic != FIdentite.FDiagnostic) return false;
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base) return false;
  // The walk starts from the resource of the identity received, and its kind selects the
  // relatives. A class therefore matches a violation held by one of its parts, and a part matches
  // one held by its class. Here the callback returns true on a match, which becomes the method's
  // result.
  return ParcoursRessourceNumero(
      *base, AIdentite.FGenreRessource, AIdentite.FNumeroRessource,
      [&](TypeRessourceParcourue& ARessource) {
        return ARessource.Genre == FIdentite.FGenreRessource && ARessource.Numero == FIdentite.FNumeroRessource;
      },
      nullptr, OptionsRessourcesLiees(AIdentite.FGenreRessource));
}

void TViolationPotentielle::InitialiserClassesViolation() {
  std::fill(std::begin(GClassesViolation), std::end(GClassesViolation), nullptr);
}

bool TViolationPotentielle::DeclarerClasseViolation(const TypeDiagnostics& ADiagnostics,
                                                    TViolationPotentielleClass AClasse) {
  bool toutes = true;
  // The loop runs over the diagnostics table, not the set, so an empty set changes nothing and
  // returns true. A refused diagnostic does not stop the loop: the others in the set are still
  // declared although the result is false.
  for (const TypeProprietesDiagnostic& p : ProprietesDiagnostics) {
    if (!ADiagnostics.Contient(p.Diagnostic)) continue;
    if (p.Violation == TypeClasseViolation::Potentielle)
      toutes = false;
    else
      GClassesViolation[static_cast<size_t>(p.Violation)] = AClasse;
  }
  return toutes;
}

TViolationPotentielleClass TViolationPotentielle::ClasseViolationDeclaree(TypeDiagnostic ADiagnostic) {
  // The index goes through ClasseViolationDuDiagnostic, which turns an out-of-range diagnostic
  // into the plain kind. DeclarerClasseViolation never writes that kind's slot, so the answer for
  // it is null.
  return GClassesViolation[static_cast<size_t>(ClasseViolationDuDiagnostic(ADiagnostic))];
}

TViolationPotentielle* TViolationPotentielle::InstancierViolation(const TypePreViolation& APreViolation) {
  // A null maker is a normal case and leads to the plain class below. Declarations must therefore
  // be made before the first violation is created, or it silently gets the plain behaviour.
  if (TViolationPotentielleClass classe = ClasseViolationDeclaree(APreViolation.FIdentite.FDiagnostic))
    return classe(APreViolation);
  return Creer<TViolationPotentielle>(APreViolation);
}

IPtr<IServiceViolation> GetServiceViolation(TBaseXiZYV& ABase) { return ABase.GetService<IServiceViolation>(); }

}  // namespace nv
