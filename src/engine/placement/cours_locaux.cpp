// Courses and relations in memory only; see cours_locaux.h.
#include "engine/placement/cours_locaux.h"

#include <vector>

#include "model/params/requetes_alternance.h"
#include "model/shared/table_drv_alternance.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"

namespace nv {

namespace {

using G = TypeGenreRessource;

// The first of -1, -2, ... the table holds no article of.
uint32_t PremierIdentLocalLibre(TXiClientServeur_& ATable) {
  // The search starts at -1 read as unsigned and goes down: with 0xFFFFFFFF and 0xFFFFFFFE already
  // held, it returns 0xFFFFFFFD. An ident given up by a destroyed article is found free again, so
  // it identifies an article only while that article exists.
  uint32_t ident = 0xFFFFFFFFu;
  while (ATable.IdentEnNumero(ident) != 0) --ident;
  return ident;
}

// Destroys a relation of the course table's relations, nothing for a missing one.
void DetruireRelation(TBaseXiZYV& ABase, uint32_t ANumero) {
  // The existence test lets callers pass a list gathered earlier, in which a number may appear
  // twice or have gone in the meantime.
  if (ABase.FRelationCoursRessource->Existe(ANumero)) ABase.FRelationCoursRessource->DetruireArticle(ANumero);
}

}  // namespace

uint32_t AlternanceDeRangUn(TBaseXiZYV& ABase) {
  // 0 stands both for a base without the table and for an empty table; callers store it as it is.
  if (!ABase.FAlternance) return 0;
  const std::vector<uint32_t> numeros = ABase.FAlternance->NumerosArticles();
  return numeros.empty() ? 0 : numeros.front();
}

uint32_t CreerCoursLocal(TBaseXiZYV& ABase, TypeCours ACours) {
  // ACours is a copy, so the caller's structure keeps its own ident, whatever it was.
  ACours.Ident = PremierIdentLocalLibre(*ABase.FCours);
  // The flag is true only when the alternance received is the one the query finds for this course.
  // Without the query object, the caller's value stays.
  if (ABase.FRequetesAlternance)
    ACours.AlternanceAutomatique =
        ACours.NumeroAlternance == ABase.FRequetesAlternance->DeterminerNumeroAlternanceDuCours(ACours);
  const uint32_t numero = ABase.FCours->CreerArticle_Untyped(&ACours);
  // Creation refused: leave before the second write, which needs a real number.
  if (numero == 0) return 0;
  // A course of its own family.
  ACours.NumeroCoursPere = numero;
  // The article is written twice because its number, needed as its own father, is known only once
  // it has been created.
  ABase.FCours->ModifierArticle(numero, ACours);
  return numero;
}

void DetruireCoursLocal(TBaseXiZYV& ABase, uint32_t ANumeroCours) {
  if (ANumeroCours == 0 || !ABase.FCours->Existe(ANumeroCours)) return;
  // The numbers are gathered first and destroyed after the walk, so the table does not change
  // while it is being traversed.
  std::vector<uint32_t> relations;
  ABase.FRelationCoursRessource->ParcourirRelationsDuCours(ANumeroCours, G::Professeur, 0, 1,
                                                           [&](uint32_t ANumero, const TypeRelationCoursRessource&) {
                                                             relations.push_back(ANumero);
                                                             return false;
                                                           });
  for (uint32_t r : relations) DetruireRelation(ABase, r);
  // The course goes last, so that no relation is left naming a course that no longer exists.
  ABase.FCours->DetruireArticle(ANumeroCours);
}

uint32_t CreerRelationLocale(TBaseXiZYV& ABase, TypeRelationCoursRessource ARelation) {
  // Idents are searched per table: a local course and a local relation may both hold 0xFFFFFFFF.
  ARelation.Ident = PremierIdentLocalLibre(*ABase.FRelationCoursRessource);
  return ABase.FRelationCoursRessource->CreerArticle_Untyped(&ARelation);
}

uint32_t CreerRelationCoursRessource(TBaseXiZYV& ABase, uint32_t ANumeroCours, TypeGenreRessource AGenre,
                                     uint32_t ANumeroRessource, const TypeDomaine& ADomaine) {
  TypeRelationCoursRessource relation{};
  // Must come before the assignments below, which replace the defaults it sets.
  ABase.FRelationCoursRessource->InitialiserArticle(relation);
  relation.NumeroCours = ANumeroCours;
  relation.GenreRessource = AGenre;
  relation.NumeroRessource = ANumeroRessource;
  relation.DomaineRelation = ADomaine;
  relation.NumeroAlternance = AlternanceDeRangUn(ABase);
  return CreerRelationLocale(ABase, relation);
}

void EnleverRessourcesDeCoursSurDomaine(TBaseXiZYV& ABase, uint32_t ANumeroCours,
                                        const TypeEnsemblesRessources& ARessources, const TypeDomaine& ADomaine) {
  std::vector<uint32_t> relations;
  ABase.FRelationCoursRessource->ParcourirRelationsDuCours(
      ANumeroCours, G::Professeur, 0, 1, [&](uint32_t ANumero, const TypeRelationCoursRessource& ARelation) {
        // One common week is enough, and the relation goes whole: with a relation on weeks 1 to 10
        // and ADomaine on weeks 8 to 20, weeks 1 to 7 are lost too.
        if (!(ARelation.DomaineRelation * ADomaine).EstVide() &&
            ARessources[ARelation.GenreRessource].Contains(ARelation.NumeroRessource))
          relations.push_back(ANumero);
        return false;
      });
  for (uint32_t r : relations) DetruireRelation(ABase, r);
}

void CompleterComposantesGroupeLocal(TBaseXiZYV& ABase, uint32_t ANumeroRelation) {
  const TypeRelationCoursRessource groupe = ABase.FRelationCoursRessource->Get(ANumeroRelation);
  if (groupe.GenreRessource != G::Groupe || !ABase.FRelationGroupeComposante) return;
  ListeGenreRessourceEtNumero composantes;
  ABase.FRelationGroupeComposante->ListeComposantesDuGroupe(groupe.NumeroRessource, composantes);
  for (const TypeGenreRessourceEtNumero& c : composantes) {
    // A component already attached to the course is skipped, so a second call adds nothing. The
    // lookup takes no weeks: the existing relation keeps its own.
    if (ABase.FRelationCoursRessource->NumeroArticleDuCoursDeRessource(groupe.NumeroCours, c.Genre, c.Numero) != 0)
      continue;
    // Starting from the group's relation gives the component the same course, weeks and
    // alternance; the copied ident is replaced on creation.
    TypeRelationCoursRessource relation = groupe;
    relation.GenreRessource = c.Genre;
    relation.NumeroRessource = c.Numero;
    CreerRelationLocale(ABase, relation);
  }
}

// The links are followed one step only, from a group to its components or from a component to its
// groups. For a group made of classes A and B, destroying A's relation also removes the group's,
// but B's stays.
void DetruireRelationLocaleEtComposantes(TBaseXiZYV& ABase, uint32_t ANumeroRelation) {
  TypeRelationCoursRessource relation;
  // The copy keeps the course and resource readable for the lookups, and a missing relation ends
  // the call here.
  if (!ABase.FRelationCoursRessource->TryGet(ANumeroRelation, relation)) return;
  std::vector<uint32_t> liees;
  if (ABase.FRelationGroupeComposante) {
    if (relation.GenreRessource == G::Groupe) {
      ListeGenreRessourceEtNumero composantes;
      ABase.FRelationGroupeComposante->ListeComposantesDuGroupe(relation.NumeroRessource, composantes);
      for (const TypeGenreRessourceEtNumero& c : composantes)
        for (uint32_t r :
             ABase.FRelationCoursRessource->NumerosArticlesDuCoursDeRessource(relation.NumeroCours, c.Genre, c.Numero))
          liees.push_back(r);
    } else if (relation.GenreRessource == G::Classe || relation.GenreRessource == G::PartieDivision) {
      for (uint32_t groupe :
           ABase.FRelationGroupeComposante->ListeGroupesDeComposante(relation.GenreRessource, relation.NumeroRessource))
        for (uint32_t r :
             ABase.FRelationCoursRessource->NumerosArticlesDuCoursDeRessource(relation.NumeroCours, G::Groupe, groupe))
          liees.push_back(r);
    }
  }
  // Nothing is destroyed until every linked number has been gathered.
  DetruireRelation(ABase, ANumeroRelation);
  for (uint32_t r : liees) DetruireRelation(ABase, r);
}

TCoursLocalGarde::~TCoursLocalGarde() {
  // A destructor is noexcept by default: an exception leaving it would end the program through
  // std::terminate.
  try {
    // Does nothing when FNumero is 0 or the course has already been destroyed.
    DetruireCoursLocal(FBase, FNumero);
  } catch (...) {
    // Destroying in memory does not fail for a course that exists; nothing is to hide the call's outcome.
  }
}

}  // namespace nv
