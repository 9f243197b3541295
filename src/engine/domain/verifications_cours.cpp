// Read-only course checks and counts; see verifications_cours.h.
#include "engine/domain/verifications_cours.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "engine/domain/parcours_articles.h"
#include "engine/domain/periodes_cours.h"
#include "engine/domain/questions_cours.h"
#include "engine/placement/analyseur_superposition.h"
#include "model/params/requetes_domaines.h"
#include "model/params/requetes_ressource.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_matiere.h"
#include "model/timetable/place_et_duree.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"

namespace nv {

namespace {

// Gives the record where it lies in the table, not a copy, or nil when no article has that number.
// The callers rely on that nil to answer for a missing course, and should not hold the pointer
// across a change to the table.
const TypeCours* LireCours(TBaseXiZYV& ABase, uint32_t ANumero) {
  const auto* article = ABase.FCours->GetArticle(ANumero);
  return article ? &article->FContenu : nullptr;
}

// Set difference does the test: weeks {1, 2} minus {1, 2, 3} leave nothing, so they are included;
// {1, 4} leave 4, so they are not. An empty AInclus is included in any domain, and callers inherit
// that answer.
bool Inclus(const TypeDomaine& AInclus, const TypeDomaine& ADans) { return (AInclus - ADans).EstVide(); }

}  // namespace

// A true answer needs an existing course of normal teaching for which the analyser finds none of
// the listed obstacles at this place, duration, period and domain. A missing course or one of
// another status answers false before any analysis, so false does not prove that something is in
// the way.
bool CoursPlacableSansGenant(TBaseXiZYV& ABase, uint32_t ANumeroCours, uint32_t APlace, uint32_t ADuree,
                             const TypeDomaine& ADomaine, TypeGenrePeriode APeriode) {
  const TypeCours* cours = LireCours(ABase, ANumeroCours);
  if (!cours || cours->StatutCours != TypeStatutCours::EnseignementNormal) return false;
  using O = TypeObstacleSuperposition;
  // The kinds of obstacle that refuse the place. A place outside the grid is among them, so the
  // caller need not test the bounds first. A kind added to the enumeration has no effect here
  // until it is listed.
  const TypeObstaclesSuperposition arret{O::rasGenantsVerrouillesRouges,  O::rasGenantsClotures,
                                         O::rasGenantsCollectifs,         O::rasGenantsSimples,
                                         O::rasGenantsAvecResiduIllicite, O::rasHorsGrille};
  TAnalyseurSuperposition analyseur(ABase, TypeEnsembleStatut{TypeStatutCours::EnseignementNormal});
  return !analyseur.GenantsExistent(ANumeroCours, TypePlaceEtDuree::Create(APlace, ADuree, APeriode, ADomaine), arret);
}

// Works on whichever course the table is positioned on at the time of the call, so the caller
// positions the table first.
bool CoursCourantPlacableSansGenant(TBaseXiZYV& ABase, uint32_t APlace, uint32_t ADuree, const TypeDomaine& ADomaine,
                                    TypeGenrePeriode APeriode) {
  return CoursPlacableSansGenant(ABase, ABase.FCours->NumArticleCourant(), APlace, ADuree, ADomaine, APeriode);
}

// Compares each child with its father and stops at the first difference: a father of duration 4
// with children of 4 and 2 answers false at the second child. A father with no children answers
// true, while a course that is not a father answers false.
bool FilsDeMemeDureeEtPeriodeQueLePere(TBaseXiZYV& ABase, uint32_t ANumeroPere) {
  const TypeCours* pere = LireCours(ABase, ANumeroPere);
  if (!pere || pere->Parente != TypeParenteCours::CoursPere) return false;
  const uint32_t duree = pere->Duree;
  const TypeGenrePeriode periode = pere->Periode;
  for (uint32_t fils : ABase.FCours->ListeFils(ANumeroPere)) {
    const TypeCours* enfant = LireCours(ABase, fils);
    // The child's period goes through TCours::GetPeriode, whereas the father's was read straight
    // from its field. A listed child whose record cannot be read counts as a difference.
    if (!enfant || enfant->Duree != duree || TCours::GetPeriode(ABase, *enfant) != periode) return false;
  }
  return true;
}

// Every week of ADomaine must lie in the weeks of the course: a course placed on weeks 1 to 10
// holds for {3, 4} but not for {10, 11}. A father is refused even when its own state is placed.
// For a placed course that is not a father, an empty domain answers true.
bool CoursPlaceSurDomaine(TBaseXiZYV& ABase, uint32_t ANumero, const TypeDomaine& ADomaine) {
  const TypeCours* cours = LireCours(ABase, ANumero);
  if (!cours || cours->StatutCours != TypeStatutCours::EnseignementNormal || !EstPlace(cours->Etat) ||
      cours->Parente == TypeParenteCours::CoursPere)
    return false;
  return Inclus(ADomaine, cours->DomaineCours);
}

bool CoursCourantPlaceSurDomaine(TBaseXiZYV& ABase, const TypeDomaine& ADomaine) {
  return CoursPlaceSurDomaine(ABase, ABase.FCours->NumArticleCourant(), ADomaine);
}

// True only for a replacement, cancelled or supervised course with no resource attached. False
// therefore has three meanings: the course is missing, its status is another one, or it still has
// a resource.
bool CoursSubstitutSansRessource(TBaseXiZYV& ABase, uint32_t ANumero, const TypeDomaine& ADomaine) {
  const TypeCours* cours = LireCours(ABase, ANumero);
  if (!cours) return false;
  switch (cours->StatutCours) {
    case TypeStatutCours::EnseignementRemplacement:
    case TypeStatutCours::EnseignementAnnule:
    case TypeStatutCours::EnseignementPermanence: break;
    default: return false;
  }
  // Every relation counts, even one of empty weeks or outside the domain: a substitute keeps its meaning
  // as long as one resource is attached to it.
  const TypeOptionsParcoursCours toutes{.Forcer = true, .IgnorerDomaine = true, .SansFusion = true};
  // The callback returns true on the first resource, which ends the walk and makes its result
  // true; the negation turns that into "no resource found".
  return !ParcoursRessourcesDeCoursSurDomaine(ABase, ANumero, ADomaine, toutes,
                                              [](TypeRessourceParcourue&) { return true; });
}

// Works on the current course over the given weeks: exactly one group must be attached, and each
// class or class part attached must be a component of that group. With a single group and no class
// or part the answer is true, as nothing is left to cover.
bool ClassesEtPartiesCouvertesParLeGroupe(TBaseXiZYV& ABase, const TypeDomaine& ADomaine) {
  const uint32_t numeroCours = ABase.FCours->NumArticleCourant();
  if (!LireCours(ABase, numeroCours)) return false;
  // Sets, so that a resource attached by several relations counts once: two relations naming group
  // 8 still make one group, where a count of relations would give two and fail the test below.
  std::set<uint32_t> groupes;
  std::set<std::pair<TypeGenreRessource, uint32_t>> composantes;
  TXiRelationCoursRessource& relations = *ABase.FRelationCoursRessource;
  for (uint32_t numero : relations.NumerosArticlesDuCoursSurDomaine(numeroCours, ADomaine)) {
    const auto* article = relations.GetArticle(numero);
    if (!article) continue;
    const TypeRelationCoursRessource& relation = article->FContenu;
    switch (relation.GenreRessource) {
      case TypeGenreRessource::Groupe: groupes.insert(relation.NumeroRessource); break;
      case TypeGenreRessource::Classe:
      case TypeGenreRessource::PartieDivision:
        composantes.emplace(relation.GenreRessource, relation.NumeroRessource);
        break;
      default: break;
    }
  }
  if (groupes.size() != 1) return false;
  const uint32_t groupe = *groupes.begin();
  for (const auto& [genre, numero] : composantes)
    if (!ABase.FRelationGroupeComposante->LeGroupeNumeroALaComposanteDuGenreNumero(groupe, genre, numero)) return false;
  return true;
}

namespace {

// The course's relations over all weeks, as (genre, resource) pairs.
std::set<std::pair<TypeGenreRessource, uint32_t>> RessourcesSurAnnee(TBaseXiZYV& ABase, uint32_t ANumeroCours) {
  // Pairs, because numbers are unique only within a genre: class 3 and room 3 are different
  // resources. The set also merges several relations of one resource into a single entry.
  std::set<std::pair<TypeGenreRessource, uint32_t>> ressources;
  TXiRelationCoursRessource& relations = *ABase.FRelationCoursRessource;
  for (uint32_t numero : relations.NumerosArticlesDuCoursSurDomaine(ANumeroCours, TypeDomaine::DomainePlein()))
    if (const auto* article = relations.GetArticle(numero))
      ressources.emplace(article->FContenu.GenreRessource, article->FContenu.NumeroRessource);
  return ressources;
}

// 0 stands for no class, when the table is not there or the part does not exist.
// CalendrierDeClasse follows the same convention, so the two can be chained without a test between
// them.
uint32_t ClasseDePartie(TBaseXiZYV& ABase, uint32_t APartie) {
  const auto* partie = ABase.FPartieDeClasse ? ABase.FPartieDeClasse->GetArticle(APartie) : nullptr;
  return partie ? partie->FContenu.NumeroClasse : 0;
}

uint32_t CalendrierDeClasse(TBaseXiZYV& ABase, uint32_t AClasse) {
  const auto* classe = ABase.FClasse ? ABase.FClasse->GetArticle(AClasse) : nullptr;
  return classe ? classe->FContenu.NumeroCalendrier : 0;
}

}  // namespace

// Starts from the father's resources and strikes out those found in the children; what remains
// decides. Father with class 3, teacher 7 and group 2, child with teacher 7 and a part of class 3:
// teacher and class are struck out, the group is ignored, and the answer is false. Without any
// child, the father's teachers, classes and parts all remain and one is enough for true.
bool PereAvecRessourceHorsFils(TBaseXiZYV& ABase, uint32_t ANumeroPere, bool AAvecSalles) {
  const TypeCours* pere = LireCours(ABase, ANumeroPere);
  if (!pere || pere->Parente != TypeParenteCours::CoursPere) return false;
  auto restantes = RessourcesSurAnnee(ABase, ANumeroPere);
  for (uint32_t fils : ABase.FCours->ListeFils(ANumeroPere)) {
    for (const auto& [genre, numero] : RessourcesSurAnnee(ABase, fils)) {
      restantes.erase({genre, numero});
      // A child that takes only a part of a class accounts for the whole class on the father;
      // otherwise a father split by parts would be reported for its class.
      if (genre == TypeGenreRessource::PartieDivision)
        restantes.erase({TypeGenreRessource::Classe, ClasseDePartie(ABase, numero)});
      // The groups holding a child's class need no removal: groups left over never count.
    }
  }
  for (const auto& [genre, numero] : restantes) {
    (void)numero;
    if (genre == TypeGenreRessource::Groupe) continue;
    // A room left on the father alone counts only on request.
    if (genre == TypeGenreRessource::Salle && !AAvecSalles) continue;
    return true;
  }
  return false;
}

// True when a father has a resource its children lack or, with AVerifierCloture, when all the
// potential weeks of the course fall in the closure of its calendar. The father is looked up by
// the record's NumeroCoursPere, so a father's record must carry its own number there.
bool ControleRepartitionReelle(TBaseXiZYV& ABase, const TypeCours& ACours, bool AVerifierCloture, bool AAvecSalles) {
  const bool horsFils = ACours.Parente == TypeParenteCours::CoursPere &&
                        PereAvecRessourceHorsFils(ABase, ACours.NumeroCoursPere, AAvecSalles || AVerifierCloture);
  // The domain queries are needed only past this point, so a base without them throws only when
  // the closure really has to be read.
  if (horsFils || !AVerifierCloture) return horsFils;
  if (!ABase.FRequetesDomaines) throw std::logic_error("The base has no domain queries");
  return Inclus(ACours.DomainePotentiel, ABase.FRequetesDomaines->DomaineClotureDuCalendrier(ACours.NumeroCalendrier));
}

// Requires both a whole class and a class part whose classes follow the given calendar. The part
// need not belong to the class found: each is tested on its own.
bool CoursAvecClasseEtPartieDuCalendrier(TBaseXiZYV& ABase, uint32_t ANumero, uint32_t ACalendrier) {
  if (!LireCours(ABase, ANumero)) return false;
  const auto ressources = RessourcesSurAnnee(ABase, ANumero);
  bool classe = false;
  for (const auto& [genre, numero] : ressources)
    if (genre == TypeGenreRessource::Classe && CalendrierDeClasse(ABase, numero) == ACalendrier) {
      classe = true;
      break;
    }
  if (!classe) return false;
  for (const auto& [genre, numero] : ressources)
    if (genre == TypeGenreRessource::PartieDivision &&
        CalendrierDeClasse(ABase, ClasseDePartie(ABase, numero)) == ACalendrier)
      return true;
  return false;
}

// The callback answers true on the first period whose classes and parts are not covered by a
// single group, and that ends the walk with true.
bool ExistePeriodeSansGroupeCouvrant(TBaseXiZYV& ABase) {
  return ParcoursPeriodesDuCoursCourant(
      ABase, [&](const TypeDomaine& ASemaines) { return !ClassesEtPartiesCouvertesParLeGroupe(ABase, ASemaines); });
}

// The count is a maximum per period, not a total over the year: two teachers who follow one
// another in separate periods give 1 and are not reported.
bool SubstitutAvecPlusieursProfs(TBaseXiZYV& ABase) {
  const TypeCours* cours = LireCours(ABase, ABase.FCours->NumArticleCourant());
  return cours && cours->StatutCours == TypeStatutCours::EnseignementRemplacement &&
         NombreMaxProfsSurPeriodes(ABase) > 1;
}

// One class, or one part through its class, on another calendar is enough. Groups are not looked
// at, and a course with neither class nor part is never incoherent. ACalendrier may be 0, which
// then matches the classes without a calendar.
bool CalendrierCoursCourantIncoherent(TBaseXiZYV& ABase, uint32_t ACalendrier) {
  const uint32_t numero = ABase.FCours->NumArticleCourant();
  if (!LireCours(ABase, numero)) return false;
  for (const auto& [genre, ressource] : RessourcesSurAnnee(ABase, numero)) {
    if (genre == TypeGenreRessource::Classe && CalendrierDeClasse(ABase, ressource) != ACalendrier) return true;
    if (genre == TypeGenreRessource::PartieDivision &&
        CalendrierDeClasse(ABase, ClasseDePartie(ABase, ressource)) != ACalendrier)
      return true;
  }
  return false;
}

namespace {

// The subject and alternation tables have an article that means "none", whose number is not
// assumed to be 0. Comparing with 0 instead would take an ordinary relation for a precised one.
uint32_t MatiereVide(TBaseXiZYV& ABase) { return ABase.FMatiere ? ABase.FMatiere->NumeroArticleVide() : 0; }
uint32_t AlternanceVide(TBaseXiZYV& ABase) { return ABase.FAlternance ? ABase.FAlternance->NumeroArticleVide() : 0; }

// One field is enough: empty subject, empty alternation and weighting 0 is not precised, and the
// same relation with weighting 5 is.
bool RelationPrecisee(TBaseXiZYV& ABase, const TypeRelationCoursRessource& ARelation) {
  return ARelation.NumeroMatiere != MatiereVide(ABase) || ARelation.NumeroAlternance != AlternanceVide(ABase) ||
         ARelation.NumeroPonderation != 0;
}

// The course's relations meeting the domain (of one genre when AGenre is given) of which one is precised.
bool RelationPreciseeSurDomaine(TBaseXiZYV& ABase, uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                const TypeGenreRessource* AGenre) {
  TXiRelationCoursRessource& relations = *ABase.FRelationCoursRessource;
  for (uint32_t numero : relations.NumerosArticlesDuCoursSurDomaine(ANumeroCours, ADomaine)) {
    const TypeRelationCoursRessource* relation = relations.Contenu(numero);
    if (!relation || (AGenre && relation->GenreRessource != *AGenre)) continue;
    if (RelationPrecisee(ABase, *relation)) return true;
  }
  return false;
}

// No two teacher rows of the current course share a week.
bool ProfsDuCoursCourantDisjoints(TBaseXiZYV& ABase) {
  // Accumulates the weeks already taken and tests each row against them. Rows on weeks 1 to 10 and
  // 11 to 20 pass; a third on 20 to 30 meets the total at week 20 and answers false. No teacher,
  // or a single row, answers true.
  TXiRelationCoursRessource& relations = *ABase.FRelationCoursRessource;
  TypeDomaine cumul;
  for (uint32_t numero :
       relations.NumerosArticlesDuCoursDuGenre(ABase.FCours->NumArticleCourant(), TypeGenreRessource::Professeur)) {
    const TypeRelationCoursRessource* relation = relations.Contenu(numero);
    if (!relation) continue;
    if (cumul.Rencontre(relation->DomaineRelation)) return false;
    cumul = cumul + relation->DomaineRelation;
  }
  return true;
}

// Counts rows, not people: without merging, a teacher attached by two relations counts for two.
// The callback returns false so that the walk goes to its end.
uint32_t LignesProfesseurSurDomaine(TBaseXiZYV& ABase, uint32_t ANumeroCours, const TypeDomaine& ADomaine) {
  uint32_t lignes = 0;
  ParcoursRessourcesDuGenreDeCoursSurDomaine(ABase, ANumeroCours, TypeGenreRessource::Professeur, ADomaine,
                                             {.SansFusion = true}, [&lignes](TypeRessourceParcourue&) {
                                               ++lignes;
                                               return false;
                                             });
  return lignes;
}

}  // namespace

bool CoursAvecPrecisionsSurDomaine(TBaseXiZYV& ABase, uint32_t ANumeroCours, const TypeDomaine& ADomaine) {
  return RelationPreciseeSurDomaine(ABase, ANumeroCours, ADomaine, nullptr);
}

// Concerns only a father with at least two different teachers, since the set of resources holds a
// teacher once however many relations name him. AToutesRessources adds the rooms to the groups,
// classes and parts examined.
bool RessourceMalPreciseDansCoursCourant(TBaseXiZYV& ABase, bool AToutesRessources) {
  const uint32_t numero = ABase.FCours->NumArticleCourant();
  const TypeCours* cours = LireCours(ABase, numero);
  if (!cours || cours->Parente != TypeParenteCours::CoursPere || !ABase.FRequetesRessource) return false;
  const auto ressources = RessourcesSurAnnee(ABase, numero);
  const auto nombreProfs = std::count_if(ressources.begin(), ressources.end(), [](const auto& ARessource) {
    return ARessource.first == TypeGenreRessource::Professeur;
  });
  if (nombreProfs < 2) return false;
  using G = TypeGenreRessource;
  for (G genre : {G::Groupe, G::Classe, G::PartieDivision, G::Salle}) {
    if (genre == G::Salle && !AToutesRessources) continue;
    for (const auto& [g, ressource] : ressources)
      if (g == genre &&
          ABase.FRequetesRessource->LaRessourceNumeroDuGenreEstMalPreciseDansLeCoursNumero(genre, ressource, numero))
        return true;
  }
  return false;
}

// Gathers all the obstacles instead of stopping at the first, so that a caller can show each
// reason. A missing course answers with oceNonNormal alone, which keeps the set from being empty
// and so from meaning "allowed".
TypeObstaclesCoEnseignement ObstaclesCoEnseignement(TBaseXiZYV& ABase, uint32_t ANumero, const TypeDomaine& ADomaine) {
  using O = TypeObstacleCoEnseignement;
  TypeObstaclesCoEnseignement obstacles;
  const TypeCours* cours = LireCours(ABase, ANumero);
  if (!cours) return {O::oceNonNormal};
  if (cours->StatutCours != TypeStatutCours::EnseignementNormal) obstacles.Inclure(O::oceNonNormal);
  if (LignesProfesseurSurDomaine(ABase, ANumero, ADomaine) < 2) obstacles.Inclure(O::oceMoinsDeDeuxProfs);
  if (cours->Parente == TypeParenteCours::CoursPere) obstacles.Inclure(O::oceCoursPere);
  if (cours->Parente == TypeParenteCours::CoursFils) obstacles.Inclure(O::oceCoursFils);
  if (cours->ModeRepartition != TypeModeRepartition::Aucun) obstacles.Inclure(O::oceRepartition);
  if (CoursAvecPrecisionsSurDomaine(ABase, ANumero, ADomaine)) obstacles.Inclure(O::ocePrecisions);
  const TypeGenreRessource professeur = TypeGenreRessource::Professeur;
  // The same test as the one above, limited to teachers: a precised teacher relation therefore
  // sets both ocePrecisions and oceProfPrecise, while a precised class relation sets only the
  // first.
  if (RelationPreciseeSurDomaine(ABase, ANumero, ADomaine, &professeur)) obstacles.Inclure(O::oceProfPrecise);
  return obstacles;
}

bool CoursPeutEtreCoEnseignement(TBaseXiZYV& ABase, uint32_t ANumero, const TypeDomaine& ADomaine) {
  return ObstaclesCoEnseignement(ABase, ANumero, ADomaine).EstVide();
}

bool CoursCourantPeutEtreCoEnseignement(TBaseXiZYV& ABase, const TypeDomaine& ADomaine) {
  return CoursPeutEtreCoEnseignement(ABase, ABase.FCours->NumArticleCourant(), ADomaine);
}

// An empty set is also the answer for a missing course or one that is not of normal teaching, so
// it does not by itself say that the course can be exported.
TypeAnomaliesExportCours AnomaliesExportCoursCourant(TBaseXiZYV& ABase) {
  using A = TypeAnomalieExportCours;
  TypeAnomaliesExportCours anomalies;
  const TypeCours* lu = LireCours(ABase, ABase.FCours->NumArticleCourant());
  if (!lu || lu->StatutCours != TypeStatutCours::EnseignementNormal) return anomalies;
  // Works on a copy, so that the calls below, which go through several tables, do not depend on
  // the article staying in place.
  const TypeCours cours = *lu;
  const bool pere = cours.Parente == TypeParenteCours::CoursPere;

  if (!EstPlace(cours.Etat))
    anomalies.Inclure(cours.StatusExportationTamBrix == TypeStatusExportationTamBrix::STB_ExporterSeulementNotation
                          ? A::aecNonPlaceNotation
                          : A::aecNonPlace);

  // The minimum and maximum over the periods separate "never" from "not always". With teacher
  // counts of 1 and 0 in two periods, the maximum is 1 and the minimum 0, giving aecProfAbsent; a
  // maximum of 0 gives aecSansProf. Testing the maximum first keeps the two exclusive.
  const TypeComptesPeriodesCours comptes = ComptesPeriodesDuCoursCourant(ABase);
  if (comptes.MaxClassesEtParties == 0)
    anomalies.Inclure(A::aecSansClasse);
  else if (comptes.MinClassesEtParties == 0)
    anomalies.Inclure(A::aecClasseAbsente);
  if (comptes.MaxProfs == 0)
    anomalies.Inclure(A::aecSansProf);
  else if (comptes.MinProfs == 0)
    anomalies.Inclure(A::aecProfAbsent);

  const bool coEnseignement = EstUnCoursDeCoEnseignement(cours);
  const bool sansRepartition = cours.ModeRepartition == TypeModeRepartition::Aucun;
  // Maximum 2 and minimum 1 give the partial anomaly, 2 and 2 the full one. Co-teaching and a
  // distribution mode both make several teachers legitimate, so neither is reported.
  if (!coEnseignement && sansRepartition && comptes.MaxProfs >= 2)
    anomalies.Inclure(comptes.MinProfs < 2 ? A::aecMultiProfsPartiel : A::aecMultiProfs);

  if (RessourceMalPreciseDansCoursCourant(ABase, false))
    anomalies.Inclure(pere ? A::aecPrecisionPere : A::aecPrecisionCours);

  // A course whose potential weeks are the full domain is expected to have classes without a
  // calendar, hence 0 in place of its own calendar.
  const uint32_t calendrier = cours.DomainePotentiel == TypeDomaine::DomainePlein() ? 0 : cours.NumeroCalendrier;
  if (CalendrierCoursCourantIncoherent(ABase, calendrier)) anomalies.Inclure(A::aecCalendrier);

  // The walk over the periods comes last, after the conditions already at hand. A course with one
  // whole class and no part skips it, whereas a single part is enough to require a covering group.
  if (sansRepartition && (ProfsDuCoursCourantDisjoints(ABase) || coEnseignement) &&
      (comptes.MaxClassesEtParties > 1 || comptes.MaxParties == 1) && ExistePeriodeSansGroupeCouvrant(ABase))
    anomalies.Inclure(A::aecGroupesIncomplets);

  if (pere) anomalies.Inclure(A::aecCoursPere);
  if (cours.CoEnseignement) anomalies.Inclure(A::aecCoEnseignement);
  return anomalies;
}

namespace {

// The shared loop of the counts below: AGarder receives each record in place and must neither keep
// the reference nor change the table.
template <class F>
uint32_t CompterCours(TBaseXiZYV& ABase, F&& AGarder) {
  uint32_t nombre = 0;
  for (uint32_t numero : ABase.FCours->NumerosArticles())
    if (const TypeCours* cours = LireCours(ABase, numero); cours && AGarder(*cours)) ++nombre;
  return nombre;
}

}  // namespace

// A father and its children count for one: a father with three children adds 1, not 4.
uint32_t NombreCoursNormauxNonFils(TBaseXiZYV& ABase) {
  return CompterCours(ABase, [](const TypeCours& ACours) {
    return ACours.StatutCours == TypeStatutCours::EnseignementNormal && ACours.Parente != TypeParenteCours::CoursFils;
  });
}

uint32_t NombreCoursDuStatut(TBaseXiZYV& ABase, TypeStatutCours AStatut) {
  return CompterCours(ABase, [AStatut](const TypeCours& ACours) { return ACours.StatutCours == AStatut; });
}

uint32_t NombreCoursExtraits(TBaseXiZYV& ABase, bool AAvecFils) {
  return CompterCours(ABase, [AAvecFils](const TypeCours& ACours) {
    return ACours.StatutCours == TypeStatutCours::EnseignementNormal && ACours.DansDomaine && ACours.EstExtrait &&
           (AAvecFils || ACours.Parente != TypeParenteCours::CoursFils);
  });
}

// Both flags are compared for equality, not used as filters to switch on: false for AEstExtrait
// counts only the courses that are not extracted.
uint32_t NombreCoursSimplesOuPeres(TBaseXiZYV& ABase, TypeStatutCours AStatut, TypeEtatCours AEtat, bool ADansDomaine,
                                   bool AEstExtrait) {
  return CompterCours(ABase, [&](const TypeCours& ACours) {
    return ACours.StatutCours == AStatut && ACours.Parente != TypeParenteCours::CoursFils && ACours.Etat == AEtat &&
           ACours.DansDomaine == ADansDomaine && ACours.EstExtrait == AEstExtrait;
  });
}

uint32_t NombreCoursDeMemeIdentifiant(TBaseXiZYV& ABase) {
  uint32_t nombre = 0;
  // Returning false keeps the walk going, so every course it visits is counted.
  ParcoursCoursDeMemeIdentifiant(ABase, false, [&nombre] {
    ++nombre;
    return false;
  });
  return nombre;
}

// Looks the course up through the identifier index and compares what comes back. The test is on
// the identifier, not the number, so finding another course with the same identifier also answers
// true. A missing base, table or course answers false.
bool CoursDIdentifiantIndexe(uint32_t ANumero, uint32_t ARangBase) {
  TBaseXiZYV* base = BaseZyvDeRang(ARangBase);
  if (!base || !base->FCours) return false;
  TXiCours& table = *base->FCours;
  const TypeCours* cours = LireCours(*base, ANumero);
  if (!cours) return false;
  auto* index = table.FIndexParIdentifiant;
  const TypeCours* trouve = LireCours(*base, index->NumeroDuRang(index->RangArticle(cours, 0, 1)));
  return trouve && trouve->IdentifiantCours == cours->IdentifiantCours;
}

}  // namespace nv
