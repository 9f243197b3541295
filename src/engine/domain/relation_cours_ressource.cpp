// The course-resource relations seen from the model.
#include "engine/domain/relation_cours_ressource.h"

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <vector>

#include "engine/domain/parcours_articles.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/timetable/service_zyv_cours.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"

namespace nv {

namespace {
using G = TypeGenreRessource;

// The table is looked up again at each call, so nothing here keeps a pointer across a change of
// base. Callers must test for null, which means that no base is open.
TXiRelationCoursRessource* Relations() {
  TBaseXiZYV* base = BaseZyvCourante();
  return base ? base->FRelationCoursRessource : nullptr;
}

// The result points into the table's own row, so callers that change or move things copy the
// fields they need first. A null result is treated everywhere here as "no such relation".
const TypeRelationCoursRessource* Relation(uint32_t ANumero) {
  TXiRelationCoursRessource* relations = Relations();
  return relations ? relations->Contenu(ANumero) : nullptr;
}

// A row is taken: all with ATout, those meeting the domain, and with AAussiDomaineVide those without
// any valid week.
bool RelationRetenue(const TypeRelationCoursRessource& ARelation, bool ATout, bool AAussiDomaineVide,
                     const TypeDomaine& ADomaine) {
  // An empty domain meets nothing, so rows without weeks need their own flag. The product with the
  // full domain drops weeks outside the valid range before the emptiness test.
  return ATout || ARelation.DomaineRelation.Rencontre(ADomaine) ||
         (AAussiDomaineVide && (ARelation.DomaineRelation * TypeDomaine::DomainePlein()).EstVide());
}

// Positions the relation table on the first row whose key (the first ANiveau fields of the index) is
// >= the mask's; true when that row's key equals it.
bool Positionner(TXiRelationCoursRessource& ARelations, TIndexComparaison<TypeRelationCoursRessource>* AIndex,
                 const TypeRelationCoursRessource& AMasque, int32_t ANiveau) {
  const uint32_t rang = AIndex->RangArticle(&AMasque, 0, ANiveau);
  // False has two meanings: there is no row at that rank, or the table now stands on the first row
  // of a later key. In the second case the position has changed all the same.
  if (!ARelations.AccederParRang(AIndex, rang)) return false;
  return AIndex->ComparaisonArticles(&ARelations.ArticleCourant(), &AMasque, ANiveau) == 0;
}

// The value initialisation gives the fields outside the key a defined content. A resource number
// of 0 serves as a lower bound when the search is for a course and genre as a whole.
TypeRelationCoursRessource Masque(uint32_t ANumeroCours, TypeGenreRessource AGenre, uint32_t ANumero) {
  TypeRelationCoursRessource masque{};
  masque.NumeroCours = ANumeroCours;
  masque.GenreRessource = AGenre;
  masque.NumeroRessource = ANumero;
  return masque;
}

// The N-th row meeting the domain from the current position, while the first ANiveau fields of the
// index equal the mask's.
bool AvancerJusquALaNieme(TXiRelationCoursRessource& ARelations, TIndexComparaison<TypeRelationCoursRessource>* AIndex,
                          const TypeRelationCoursRessource& AMasque, int32_t ANiveau, uint32_t N,
                          const TypeDomaine& ADomaine) {
  // The count starts at the current row, so the caller must have positioned the table on the first
  // row of the key. Rows that miss the domain are passed over without counting. With N at 0 no row
  // can match: the walk runs to the end of the key and returns false.
  uint32_t compte = 0;
  bool present = ARelations.NumArticleCourant() != 0;
  while (present && AIndex->ComparaisonArticles(&ARelations.ArticleCourant(), &AMasque, ANiveau) == 0) {
    if (ARelations.ArticleCourant().DomaineRelation.Rencontre(ADomaine) && ++compte == N) return true;
    present = ARelations.Avancer(AIndex);
  }
  return false;
}

// The current row of the base's relation table; nil without base or current row.
const TypeRelationCoursRessource* RelationCourante(TBaseXiZYV* ABase) {
  // The row is read through the current base again, so ABase must be the one BaseZyvCourante
  // returns.
  return ABase ? Relation(ABase->FRelationCoursRessource->NumArticleCourant()) : nullptr;
}

uint32_t CoursCourant() {
  TBaseXiZYV* base = BaseZyvCourante();
  return base ? base->FCours->NumArticleCourant() : 0;
}
}  // namespace

// --- TRelationCoursRessource ---

EnsembleCardinal TRelationCoursRessource::ListeCoursDeRessource(TypeGenreRessource AGenre, uint32_t ANumero) {
  // A resource can have several rows in one course, for different weeks; collecting into a set
  // keeps the course once.
  EnsembleCardinal cours;
  if (TXiRelationCoursRessource* relations = Relations())
    for (uint32_t r : relations->NumerosArticlesDeRessourceNumeroEtGenre(ANumero, AGenre))
      cours.Add(relations->GetArticle(r)->FContenu.NumeroCours);
  return cours;
}

EnsembleCardinal TRelationCoursRessource::ListeCoursDeRessource(TypeGenreRessource AGenre, uint32_t ANumero,
                                                                const TypeDomaine& ADomaine) {
  EnsembleCardinal cours;
  if (TXiRelationCoursRessource* relations = Relations())
    for (uint32_t r : relations->NumerosArticlesDeRessourceNumeroEtGenre(ANumero, AGenre)) {
      const TypeRelationCoursRessource& relation = relations->GetArticle(r)->FContenu;
      if (relation.DomaineRelation.Rencontre(ADomaine)) cours.Add(relation.NumeroCours);
    }
  return cours;
}

// Classes attached directly come first, then the class of each class part. Repetitions are kept:
// class 4 attached directly and through two of its parts appears three times. Callers that need
// distinct classes must reduce the list, as NombreClassesDuCours does.
TCardinalDynArray TRelationCoursRessource::ListeClassesDuCours(uint32_t ANumeroCours, const TypeDomaine& ADomaine) {
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base) return {};
  TCardinalDynArray classes =
      base->FRelationCoursRessource->NumerosRessourcesDuCoursDuGenre(ANumeroCours, G::Classe, ADomaine);
  for (uint32_t partie :
       base->FRelationCoursRessource->NumerosRessourcesDuCoursDuGenre(ANumeroCours, G::PartieDivision, ADomaine))
    if (const auto* article = base->FPartieDeClasse->GetArticle(partie))
      classes.push_back(article->FContenu.NumeroClasse);
  return classes;
}

// The numbers come in the order of the table's rows and a resource with several retained rows is
// repeated, unlike in RessourcesDeCoursParGenre, which sorts and can drop repetitions.
TCardinalDynArray TRelationCoursRessource::ListeRessourcesDuCoursDuGenre(uint32_t ANumeroCours,
                                                                         TypeGenreRessource AGenreRessource, bool ATout,
                                                                         bool AAussiDomaineVide,
                                                                         const TypeDomaine& ADomaine) {
  TCardinalDynArray ressources;
  if (TXiRelationCoursRessource* relations = Relations())
    for (uint32_t r : relations->NumerosArticlesDuCoursDuGenre(ANumeroCours, AGenreRessource)) {
      const TypeRelationCoursRessource& relation = relations->GetArticle(r)->FContenu;
      if (RelationRetenue(relation, ATout, AAussiDomaineVide, ADomaine)) ressources.push_back(relation.NumeroRessource);
    }
  return ressources;
}

TypeDomaine TRelationCoursRessource::DomaineDeRelation(uint32_t ANumeroRelation) {
  const TypeRelationCoursRessource* relation = Relation(ANumeroRelation);
  return relation ? relation->DomaineRelation : TypeDomaine::DomaineVide();
}
uint32_t TRelationCoursRessource::NumeroCoursDeRelation(uint32_t ANumeroRelation) {
  const TypeRelationCoursRessource* relation = Relation(ANumeroRelation);
  return relation ? relation->NumeroCours : 0;
}
uint32_t TRelationCoursRessource::NumeroRessourceDeRelation(uint32_t ANumeroRelation) {
  const TypeRelationCoursRessource* relation = Relation(ANumeroRelation);
  return relation ? relation->NumeroRessource : 0;
}
TypeGenreRessource TRelationCoursRessource::GenreRessourceDeRelation(uint32_t ANumeroRelation) {
  const TypeRelationCoursRessource* relation = Relation(ANumeroRelation);
  // Groupe is also a real genre, so this result alone does not tell a missing relation from a
  // group's. RessourceDeRelation returns a bool that does.
  return relation ? relation->GenreRessource : G::Groupe;
}
uint32_t TRelationCoursRessource::NumeroMatiereDeRelation(uint32_t ANumeroRelation) {
  const TypeRelationCoursRessource* relation = Relation(ANumeroRelation);
  return relation ? relation->NumeroMatiere : 0;
}
// Both outputs are written in every case, with Groupe and 0 when the relation does not exist, so
// the caller's earlier values do not survive a false result.
bool TRelationCoursRessource::RessourceDeRelation(uint32_t ANumeroRelation, TypeGenreRessource& AGenre,
                                                  uint32_t& ANumero) {
  const TypeRelationCoursRessource* relation = Relation(ANumeroRelation);
  AGenre = relation ? relation->GenreRessource : G::Groupe;
  ANumero = relation ? relation->NumeroRessource : 0;
  return relation != nullptr;
}

TypeDomaine DomaineDeRelation(uint32_t ANumeroRelation) {
  return TRelationCoursRessource::DomaineDeRelation(ANumeroRelation);
}
uint32_t NumeroCoursDeRelation(uint32_t ANumeroRelation) {
  return TRelationCoursRessource::NumeroCoursDeRelation(ANumeroRelation);
}
uint32_t NumeroRessourceDeRelation(uint32_t ANumeroRelation) {
  return TRelationCoursRessource::NumeroRessourceDeRelation(ANumeroRelation);
}
TypeGenreRessource GenreRessourceDeRelation(uint32_t ANumeroRelation) {
  return TRelationCoursRessource::GenreRessourceDeRelation(ANumeroRelation);
}
uint32_t NumeroMatiereDeRelation(uint32_t ANumeroRelation) {
  return TRelationCoursRessource::NumeroMatiereDeRelation(ANumeroRelation);
}
bool RessourceDeRelation(uint32_t ANumeroRelation, TypeGenreRessource& AGenre, uint32_t& ANumero) {
  return TRelationCoursRessource::RessourceDeRelation(ANumeroRelation, AGenre, ANumero);
}

// --- Positioning ---

bool AccederRelationRessourceCours(TypeGenreRessource AGenre, uint32_t ANumero, uint32_t ANumeroCours) {
  TXiRelationCoursRessource* relations = Relations();
  return relations &&
         Positionner(*relations, relations->FIndexParRessourceEtCours, Masque(ANumeroCours, AGenre, ANumero), 3);
}

// Same key as AccederRelationRessourceCours but on the course index, so advancing from here goes
// through the rows of the course rather than those of the resource.
bool AccederRelationCoursRessource(uint32_t ANumeroCours, TypeGenreRessource AGenre, uint32_t ANumero) {
  TXiRelationCoursRessource* relations = Relations();
  return relations &&
         Positionner(*relations, relations->FIndexParCoursEtRessource, Masque(ANumeroCours, AGenre, ANumero), 3);
}

uint32_t NumeroRelationCoursRessource(uint32_t ANumeroCours, TypeGenreRessource AGenre, uint32_t ANumero) {
  TXiRelationCoursRessource* relations = Relations();
  return relations ? relations->NumeroArticleDuCoursDeRessource(ANumeroCours, AGenre, ANumero) : 0;
}

bool AccederNiemeRelationDuGenreDeCoursSurDomaine(TypeGenreRessource AGenre, uint32_t ANumeroCours, uint32_t N,
                                                  const TypeDomaine& ADomaine) {
  TXiRelationCoursRessource* relations = Relations();
  if (!relations) return false;
  const TypeRelationCoursRessource masque = Masque(ANumeroCours, AGenre, 0);
  // The result is ignored on purpose: the mask has resource 0, so the search normally lands on a
  // greater key, which is the first row of the genre. The walk then compares two fields, course
  // and genre. For a course with teachers 7 and 9, both meeting the domain, the search stops on 7
  // and N = 2 gives 9.
  Positionner(*relations, relations->FIndexParCoursEtRessource, masque, 3);
  return AvancerJusquALaNieme(*relations, relations->FIndexParCoursEtRessource, masque, 2, N, ADomaine);
}

bool AccederNiemeRelationDeRessourceDansCoursSurDomaine(TypeGenreRessource AGenre, uint32_t ANumero,
                                                        uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                                        uint32_t N) {
  TXiRelationCoursRessource* relations = Relations();
  if (!relations) return false;
  const TypeRelationCoursRessource masque = Masque(ANumeroCours, AGenre, ANumero);
  Positionner(*relations, relations->FIndexParRessourceEtCours, masque, 3);
  // Here all three key fields are compared, so the walk stays on the rows of one resource in one
  // course, which differ by their weeks.
  return AvancerJusquALaNieme(*relations, relations->FIndexParRessourceEtCours, masque, 3, N, ADomaine);
}

// Moves from the current relation to the matching one of the current course: same genre, same
// resource, and same place among the rows sharing that key. On success the table stays on the row
// found; otherwise it goes back to where it was.
bool AccederRelationHomologueDansCoursCourant() {
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base) return false;
  TXiRelationCoursRessource& relations = *base->FRelationCoursRessource;
  TIndexComparaison<TypeRelationCoursRessource>* index = relations.FIndexParCoursEtRessource;
  const uint32_t r = relations.NumArticleCourant();
  const auto* article = relations.GetArticle(r);
  if (!article) return false;
  // The key is copied because the table moves below while the mask still needs the genre and
  // resource.
  const TypeRelationCoursRessource cle = article->FContenu;
  // The rank of r among the rows of its key.
  uint32_t k = 0;
  // Ranks start at 1, hence the stop before rank 0. If the row is the third of its key, two
  // predecessors match and k becomes 2.
  for (uint32_t rang = index->RangDuNumero(r); rang > 1; --rang) {
    const auto* precedente = relations.GetArticle(index->NumeroDuRang(rang - 1));
    if (!precedente || index->ComparaisonArticles(&precedente->FContenu, &cle, 3) != 0) break;
    ++k;
  }
  const TypeRelationCoursRessource masque =
      Masque(base->FCours->NumArticleCourant(), cle.GenreRessource, cle.NumeroRessource);
  bool trouve = Positionner(relations, index, masque, 3);
  // The first row of the target key is already reached, so k steps lead to the row of the same
  // place. A course with fewer rows for this resource makes the key comparison fail and the search
  // ends with false.
  for (uint32_t i = 0; trouve && i < k; ++i)
    trouve = relations.Avancer(index) && index->ComparaisonArticles(&relations.ArticleCourant(), &masque, 3) == 0;
  if (!trouve) relations.AccederParNumero(r);
  return trouve;
}

// A true result has a side effect that callers use: the weighting table then stands on the
// relation's own weighting. The tests run in order, so that table is not touched for other genres
// or for a zero number.
bool RelationCouranteAPonderationPropre() {
  TBaseXiZYV* base = BaseZyvCourante();
  const TypeRelationCoursRessource* relation = RelationCourante(base);
  return relation && relation->GenreRessource == G::Professeur && relation->NumeroPonderation != 0 &&
         base->FPonderation->AccederParNumero(relation->NumeroPonderation);
}

bool RelationCouranteAAlternancePropre() {
  TBaseXiZYV* base = BaseZyvCourante();
  const TypeRelationCoursRessource* relation = RelationCourante(base);
  // The standard empty alternance counts as none of its own. As with the weighting, the last test
  // positions the alternance table, and a true result leaves it on the relation's row.
  return relation && relation->GenreRessource == G::Professeur &&
         relation->NumeroAlternance !=
             base->FAlternance->NumeroAlternanceStd(TypeOrigineCreationAlternance::OCA_Vide) &&
         base->FAlternance->AccederParNumero(relation->NumeroAlternance);
}

// Positions the weighting table on the weighting that applies to the current relation: its own if
// it has one, otherwise that of its course.
bool AccederPonderationDeRelationCourante() {
  TBaseXiZYV* base = BaseZyvCourante();
  const TypeRelationCoursRessource* relation = RelationCourante(base);
  if (!relation) return false;
  // The course table has to move to the relation's course to read the fallback. The guard covers
  // that table alone, since the position of the weighting table is the result.
  TSauvegardeCourants sauvegarde{base->FCours};
  if (!base->FCours->AccederParNumero(relation->NumeroCours)) return false;
  if (RelationCouranteAPonderationPropre()) return true;
  return base->FPonderation->AccederParNumero(base->FCours->ArticleCourant().NumeroPonderation);
}

bool AccederAlternanceDeRelationCourante() {
  TBaseXiZYV* base = BaseZyvCourante();
  const TypeRelationCoursRessource* relation = RelationCourante(base);
  if (!relation) return false;
  TSauvegardeCourants sauvegarde{base->FCours};
  if (!base->FCours->AccederParNumero(relation->NumeroCours)) return false;
  // True means that the relation and its course were reached; the outcome of this fallback is not
  // passed on. The weighting counterpart does return it.
  if (!RelationCouranteAAlternancePropre())
    base->FAlternance->AccederParNumero(base->FCours->ArticleCourant().NumeroAlternance);
  return true;
}

bool AccederAlternanceDeRelation(uint32_t ANumeroRelation) {
  TXiRelationCoursRessource* relations = Relations();
  if (!relations) return false;
  // The relation table returns to its former row when the function ends, while the alternance
  // table keeps the position found.
  TSauvegardeCourants sauvegarde{relations};
  return relations->AccederParNumero(ANumeroRelation) && AccederAlternanceDeRelationCourante();
}

// --- Questions and collections ---

void DomaineRessourceDansCours(TypeGenreRessource AGenre, uint32_t ANumero, uint32_t ANumeroCours,
                               TypeDomaine& ADomaine, const TypeDomaine& AFiltre) {
  // The result is cleared before the filter is read, so ADomaine and AFiltre must be different
  // objects. Clearing first also gives an empty result when there is no base.
  ADomaine = TypeDomaine::DomaineVide();
  TXiRelationCoursRessource* relations = Relations();
  if (!relations) return;
  // Each row adds its weeks cut to the filter. Rows on weeks {1, 3} and {3, 5} with a filter of
  // {3, 4, 5} give {3, 5}.
  for (uint32_t r : relations->NumerosArticlesDuCoursDeRessource(ANumeroCours, AGenre, ANumero, AFiltre))
    ADomaine = ADomaine + relations->GetArticle(r)->FContenu.DomaineRelation * AFiltre;
}

void DomaineRessourceDansCoursCourant(TypeGenreRessource AGenre, uint32_t ANumero, const TypeDomaine& AFiltre,
                                      TypeDomaine& ADomaine) {
  // The filter and the result come in the opposite order in the two functions; with two modifiable
  // domains a swapped call would still compile.
  DomaineRessourceDansCours(AGenre, ANumero, CoursCourant(), ADomaine, AFiltre);
}

uint32_t NombreRessourcesDuGenreDeCoursSurDomaine(uint32_t ANumeroCours, TypeGenreRessource AGenre,
                                                  const TypeDomaine& ADomaine) {
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base) return 0;
  TypeOptionsParcoursCours options;
  options.SansFusion = true;
  uint32_t visites = 0;
  // The count is the number of visits, so the callback returns false to let the walk go on to the
  // end.
  ParcoursRessourcesDuGenreDeCoursSurDomaine(*base, ANumeroCours, AGenre, ADomaine, options,
                                             [&](TypeRessourceParcourue&) {
                                               ++visites;
                                               return false;
                                             });
  return visites;
}

uint32_t NombreRessourcesDuGenreDuCoursCourantSurDomaine(TypeGenreRessource AGenre, const TypeDomaine& ADomaine) {
  return NombreRessourcesDuGenreDeCoursSurDomaine(CoursCourant(), AGenre, ADomaine);
}

uint32_t NombreRessourcesDuCoursCourantSurDomaine(bool AAvecGroupes, const TypeDomaine& ADomaine) {
  uint32_t visites = 0;
  // The counts of the genres are added as they are, so a class and one of its parts in the same
  // course count for two.
  for (G genre : {G::Professeur, G::Groupe, G::Classe, G::PartieDivision, G::Salle})
    if (AAvecGroupes || genre != G::Groupe) visites += NombreRessourcesDuGenreDuCoursCourantSurDomaine(genre, ADomaine);
  return visites;
}

uint32_t NombreClassesDuCours(uint32_t ANumeroCours, const TypeDomaine& ADomaine) {
  TCardinalDynArray classes = TRelationCoursRessource::ListeClassesDuCours(ANumeroCours, ADomaine);
  // std::unique removes neighbouring repetitions only, so the sort is needed. The list {4, 7, 4}
  // becomes {4, 4, 7} and counts 2.
  std::sort(classes.begin(), classes.end());
  return static_cast<uint32_t>(std::unique(classes.begin(), classes.end()) - classes.begin());
}

// Groups are not looked at: a course whose only pupils' resource is a group gives true.
bool CoursSansClasseNiPartie(uint32_t ANumeroCours, const TypeDomaine& ADomaine) {
  return NombreRessourcesDuGenreDeCoursSurDomaine(ANumeroCours, G::Classe, ADomaine) == 0 &&
         NombreRessourcesDuGenreDeCoursSurDomaine(ANumeroCours, G::PartieDivision, ADomaine) == 0;
}

// Collects relation numbers, not resource numbers. The lists are added to and not cleared, so the
// caller provides empty ones unless it wants to accumulate. The relation table has moved on
// return.
void RelationsDuCoursCourantParGenre(bool ATout, bool AAussiDomaineVide, const TypeDomaine& ADomaine,
                                     TypeNumerosParGenre& ARelations) {
  TXiRelationCoursRessource* relations = Relations();
  if (!relations) return;
  const uint32_t cours = CoursCourant();
  // Every row of the course in the course order, the weeks aside: the selection is ours.
  TCardinalDynArray lignes;
  for (G genre : {G::Professeur, G::Groupe, G::Classe, G::PartieDivision, G::Salle})
    for (uint32_t r : relations->NumerosArticlesDuCoursDuGenre(cours, genre)) lignes.push_back(r);
  for (uint32_t r : lignes) {
    const TypeRelationCoursRessource& relation = relations->GetArticle(r)->FContenu;
    if (RelationRetenue(relation, ATout, AAussiDomaineVide, ADomaine))
      ARelations[static_cast<size_t>(relation.GenreRessource)].push_back(r);
  }
  // The table after the course's rows: the first row of the next course on the course key.
  Positionner(*relations, relations->FIndexParCoursEtRessource, Masque(cours + 1, G::Professeur, 0), 3);
}

// ARessources is not cleared, so successive calls merge several courses into the same lists. Each
// list must already be sorted on entry, because the insertion point is found by binary search.
void RessourcesDeCoursParGenre(uint32_t ANumeroCours, bool ATout, bool AAussiDomaineVide,
                               TypeNumerosParGenre& ARessources, const TypeDomaine& ADomaine, bool AAvecRepetitions) {
  TXiRelationCoursRessource* relations = Relations();
  if (!relations) return;
  for (G genre : {G::Professeur, G::Groupe, G::Classe, G::PartieDivision, G::Salle})
    for (uint32_t r : relations->NumerosArticlesDuCoursDuGenre(ANumeroCours, genre)) {
      const TypeRelationCoursRessource& relation = relations->GetArticle(r)->FContenu;
      if (!RelationRetenue(relation, ATout, AAussiDomaineVide, ADomaine)) continue;
      TCardinalDynArray& tableau = ARessources[static_cast<size_t>(genre)];
      // With {3, 8} in the list, 5 goes between them. A second 8 is dropped unless
      // AAvecRepetitions is set, in which case it is inserted beside the first.
      const auto place = std::lower_bound(tableau.begin(), tableau.end(), relation.NumeroRessource);
      if (AAvecRepetitions || place == tableau.end() || *place != relation.NumeroRessource)
        tableau.insert(place, relation.NumeroRessource);
    }
}

void RessourcesDuCoursCourantParGenre(bool ATout, bool AAussiDomaineVide, TypeNumerosParGenre& ARessources,
                                      const TypeDomaine& ADomaine, bool AAvecRepetitions) {
  RessourcesDeCoursParGenre(CoursCourant(), ATout, AAussiDomaineVide, ARessources, ADomaine, AAvecRepetitions);
}

// Compares the sorted lists of each genre, so the order of the rows has no effect. Repetitions are
// kept and count: {5, 5} differs from {5}. The weeks decide which rows are taken but are not
// compared themselves.
bool CoursOntMemesRessources(uint32_t ANumeroCours1, uint32_t ANumeroCours2, const TypeDomaine& ADomaine) {
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base) return false;
  auto ressources = [&](uint32_t ANumeroCours) {
    TypeNumerosParGenre r;
    const auto* cours = base->FCours->GetArticle(ANumeroCours);
    // Each course is limited to its own potential weeks within ADomaine. An unknown course gets an
    // empty domain, hence empty lists, and so equals another course without retained resources.
    const TypeDomaine domaine = cours ? cours->FContenu.DomainePotentiel * ADomaine : TypeDomaine::DomaineVide();
    RessourcesDeCoursParGenre(ANumeroCours, false, false, r, domaine, true);
    return r;
  };
  return ressources(ANumeroCours1) == ressources(ANumeroCours2);
}

uint32_t NombreFilsDuCoursCourantAvecRessource(TypeGenreRessource AGenre, uint32_t ANumero,
                                               const TypeDomaine& ADomaine) {
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base) return 0;
  const auto* cours = base->FCours->GetArticle(base->FCours->NumArticleCourant());
  // The count makes sense for a parent course of ordinary teaching; any other course, or no
  // current course, gives 0.
  if (!cours || cours->FContenu.Parente != TypeParenteCours::CoursPere ||
      cours->FContenu.StatutCours != TypeStatutCours::EnseignementNormal)
    return 0;
  EnsembleCardinal fils;
  // The walk makes each child the current course, which is why the callback reads its number from
  // the course table. Returning false continues the walk.
  ParcoursFilsDuCoursCourant(*base, [&] {
    const uint32_t enfant = base->FCours->NumArticleCourant();
    // One matching row is enough, so a child where the resource has several rows counts once.
    if (!base->FRelationCoursRessource->NumerosArticlesDuCoursDeRessource(enfant, AGenre, ANumero, ADomaine).empty())
      fils.Add(enfant);
    return false;
  });
  return static_cast<uint32_t>(fils.Count());
}

// True when no two teacher rows of the current course share a week of ADomaine. That includes a
// course with no teacher or a single one, and the absence of a base.
bool ProfesseursDuCoursCourantDisjoints(const TypeDomaine& ADomaine) {
  TXiRelationCoursRessource* relations = Relations();
  if (!relations) return true;
  TypeDomaine cumul;
  for (uint32_t r : relations->NumerosArticlesDuCoursDuGenre(CoursCourant(), G::Professeur)) {
    const TypeDomaine semaines = relations->GetArticle(r)->FContenu.DomaineRelation * ADomaine;
    // Comparing with the weeks gathered so far replaces a comparison of all pairs. With {1, 2},
    // {3} and {2, 4}, the third meets {1, 2, 3} and the result is false.
    if (cumul.Rencontre(semaines)) return false;
    cumul = cumul + semaines;
  }
  return true;
}

bool RessourceObligatoireRelationCourante() {
  const TypeRelationCoursRessource* relation = RelationCourante(BaseZyvCourante());
  return relation && relation->RessourceObligatoire;
}

namespace {
// The counts of the current course's genres on each period of its calendar meeting its potential weeks.
std::vector<uint32_t> ComptesParPeriode(std::initializer_list<G> AGenres) {
  std::vector<uint32_t> comptes;
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base) return comptes;
  const auto* cours = base->FCours->GetArticle(base->FCours->NumArticleCourant());
  if (!cours) return comptes;
  // The loop moves the period table to read each period's weeks; the guard gives callers their
  // current period back.
  TSauvegardeCourants sauvegarde{base->FPeriodeCalendrier};
  for (uint32_t periode : base->FRelationAlternancePeriodeCalendrierCalendrier->NumerosPeriodesCalendrierDeCalendrier(
           cours->FContenu.NumeroCalendrier, false)) {
    if (!base->FPeriodeCalendrier->AccederParNumero(periode)) continue;
    const TypeDomaine semaines = base->FPeriodeCalendrier->ArticleCourant().DomainePeriode;
    // A period outside the course's potential weeks adds no entry. An entry of 0 there would pull
    // the minimum down to 0.
    if (!semaines.Rencontre(cours->FContenu.DomainePotentiel)) continue;
    uint32_t compte = 0;
    // The genres are added up within a period before any maximum is taken. With 2 classes and 1
    // part in one period, then 1 class and 3 parts in the next, the entries are 3 and 4, so the
    // maximum is 4 and the minimum 3.
    for (G genre : AGenres) compte += NombreRessourcesDuGenreDuCoursCourantSurDomaine(genre, semaines);
    comptes.push_back(compte);
  }
  return comptes;
}
uint32_t Plus(const std::vector<uint32_t>& AComptes) {
  // An empty list must be caught here, since max_element would return the end iterator, which
  // cannot be dereferenced.
  return AComptes.empty() ? 0 : *std::max_element(AComptes.begin(), AComptes.end());
}
// Without a period the minimum is the largest uint32_t, not 0. Callers must expect that value
// before adding to it or displaying it.
uint32_t Moins(const std::vector<uint32_t>& AComptes) {
  return AComptes.empty() ? std::numeric_limits<uint32_t>::max() : *std::min_element(AComptes.begin(), AComptes.end());
}
}  // namespace

uint32_t NombreMaxClassesEtPartiesParPeriode() { return Plus(ComptesParPeriode({G::Classe, G::PartieDivision})); }
// With no base, no current course or no period kept, this returns the largest uint32_t, while the
// maximum counterpart returns 0.
uint32_t NombreMinClassesEtPartiesParPeriode() { return Moins(ComptesParPeriode({G::Classe, G::PartieDivision})); }
uint32_t NombreMaxPartiesParPeriode() { return Plus(ComptesParPeriode({G::PartieDivision})); }
uint32_t NombreMaxProfesseursParPeriode() { return Plus(ComptesParPeriode({G::Professeur})); }
uint32_t NombreMinProfesseursParPeriode() { return Moins(ComptesParPeriode({G::Professeur})); }

std::string StrNomGroupeDeRelation(uint32_t ANumeroRelation) {
  const TypeRelationCoursRessource* relation = Relation(ANumeroRelation);
  // The name is copied into a string of its own, so the result stays valid after the table moves
  // or changes.
  return relation ? std::string(relation->NomGroupe) : std::string();
}

// --- Changes ---

void RenumeroterRelationsCoursRessource() {
  TXiRelationCoursRessource* relations = Relations();
  if (!relations || !relations->IndexParIdent()) return;
  // Both passes move the relation table; the guard puts it back on the caller's row at the end.
  TSauvegardeCourants sauvegarde{relations};
  TIndexXi* index = relations->IndexParIdent();
  // First from 0 upwards in identifier order, so that no identifier given meets one still to change;
  // then each one up by 1, from the last down.
  uint32_t compteur = 0;
  // Ranks start at 1 and the loop ends when no row has the next one. Identifiers 3, 7 and 9 become
  // 0, 1 and 2: none goes above its old value, so the rows keep their ranks while the index is
  // being walked.
  for (uint32_t rang = 1; relations->AccederParRang(index, rang); ++rang) {
    TypeRelationCoursRessource relation = relations->ArticleCourant();
    relation.Ident = compteur;
    // The counter advances only when the change is accepted, so a refused row leaves its number to
    // the next one.
    if (relations->ModifierArticle(relations->NumArticleCourant(), relation)) ++compteur;
  }
  // With three rows changed, this sets 4, one above the highest identifier that the second pass
  // gives.
  relations->SetCompteurIdent(compteur + 1);
  // Going down from the last row frees each number before it is needed: 2 becomes 3, then 1
  // becomes 2, then 0 becomes 1. Going up, 0 would become 1 while another row still holds it. The
  // test on rang comes before the access and ends the loop at 0; an empty index does not enter it.
  for (uint32_t rang = index->NombreArticlesIndex(); rang >= 1 && relations->AccederParRang(index, rang); --rang) {
    // The row is changed on a copy and written back through ModifierArticle, as in the first pass,
    // rather than in place under the index that sorts on this field.
    TypeRelationCoursRessource relation = relations->ArticleCourant();
    ++relation.Ident;
    relations->ModifierArticle(relations->NumArticleCourant(), relation);
  }
}

// Empties the weeks of the current relation but does not delete its row. Afterwards the row meets
// no domain, so the collecting functions here return it only with ATout or AAussiDomaineVide.
bool ViderDomaineRelationCoursRessourceCourante() {
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base) return false;
  IPtr<IServiceCours> service = base->GetService<IServiceCours>();
  if (!service) return false;
  // The change goes through the course service, which can refuse it, instead of writing to the
  // table directly. An empty refusal means that it was accepted; false also covers a missing base
  // or service.
  const TypeRefus refus = service->SetDomaineRelationCoursRessource(
      base->FRelationCoursRessource->NumArticleCourant(), TypeDomaine::DomaineVide(),
      {TypeOptionModifRessource::cSansGererComposantes}, {});
  return refus.EstVide();
}

}  // namespace nv
