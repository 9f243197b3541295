// Resources reached through a course's groups.
#include "engine/domain/atteinte_par_groupe.h"

#include "engine/domain/parcours_articles.h"
#include "engine/domain/parcours_ressources.h"
#include "model/params/requetes_precisions.h"
#include "model/shared/table_drv_matiere.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"

namespace nv {

namespace {

using G = TypeGenreRessource;

// Classes and class parts are the genres looked for behind a group: the routines below use this
// test to leave early, or to keep only those components when a group is expanded.
bool ClasseOuPartie(G AGenre) { return AGenre == G::Classe || AGenre == G::PartieDivision; }

// The groups having the resource as a component, ascending.
EnsembleCardinal GroupesDeComposante(TBaseXiZYV& ABase, G AGenre, uint32_t ANumero) {
  EnsembleCardinal groupes;
  ParcoursGroupesDeComposante(ABase, AGenre, ANumero, [&] {
    groupes.Add(ABase.FGroupe->NumArticleCourant());
    return false;
  });
  return groupes;
}

bool CoursALaRessource(TBaseXiZYV& ABase, uint32_t ACours, G AGenre, uint32_t ANumero, const TypeDomaine& ADomaine) {
  return !ABase.FRelationCoursRessource->NumerosArticlesDuCoursDeRessource(ACours, AGenre, ANumero, ADomaine).empty();
}

EnsembleCardinal GroupesDuCours(TBaseXiZYV& ABase, uint32_t ACours) {
  EnsembleCardinal groupes;
  for (uint32_t g :
       ABase.FRelationCoursRessource->NumerosRessourcesDuCoursDuGenre(ACours, G::Groupe, TypeDomaine::DomainePlein()))
    groupes.Add(g);
  return groupes;
}

}  // namespace

uint32_t AnalyserAtteinteParGroupe(TypeGenreRessource AGenre, uint32_t ANumeroRessource, const EnsembleCardinal& ACours,
                                   uint32_t& AGroupe, const TypeDomaine& ADomaine) {
  // Cleared before the first return, so the caller reads no group on an early exit.
  AGroupe = 0;
  if (!ClasseOuPartie(AGenre)) return AtteinteDirecte;
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base) return 0;
  // The candidate groups depend on the resource alone, so they are looked up once for all the
  // courses.
  const EnsembleCardinal groupes = GroupesDeComposante(*base, AGenre, ANumeroRessource);
  uint32_t bits = 0, propose = 0;
  bool plusieurs = false;
  for (uint32_t cours : ACours) {
    // A course that does not hold the resource on the domain sets no bit; when none of them holds
    // it the result is 0.
    if (!CoursALaRessource(*base, cours, AGenre, ANumeroRessource, ADomaine)) continue;
    uint32_t groupe = 0;
    // The first match in set order wins: a course holding groups 4 and 9, both having the class,
    // proposes 4 only.
    for (uint32_t g : groupes)
      if (CoursALaRessource(*base, cours, G::Groupe, g, ADomaine)) {
        groupe = g;
        break;
      }
    if (groupe != 0) {
      bits |= AtteinteParGroupe;
      if (propose == 0)
        propose = groupe;
      else if (propose != groupe)
        plusieurs = true;
    } else {
      bits |= AtteinteDirecte;
    }
    // Further courses can change nothing once both bits are set, as the direct bit already forces
    // AGroupe to 0.
    if (bits == (AtteinteDirecte | AtteinteParGroupe)) break;
  }
  // Courses proposing 4 and 4 yield 4, while 4 and 9, or 4 and a course without such a group,
  // yield 0.
  AGroupe = (bits & AtteinteDirecte) || plusieurs ? 0 : propose;
  return bits;
}

bool RessourceAtteinteParGroupeDansCours(TypeGenreRessource AGenre, uint32_t ANumeroRessource, uint32_t ANumeroCours,
                                         const TypeDomaine& ADomaine) {
  EnsembleCardinal cours;
  cours.Add(ANumeroCours);
  uint32_t groupe = 0;
  // Another genre gives the direct bit and a course without the resource gives 0, so both answer
  // false; the proposed group is dropped.
  return (AnalyserAtteinteParGroupe(AGenre, ANumeroRessource, cours, groupe, ADomaine) & AtteinteParGroupe) != 0;
}

void RelationsAtteintesParGroupe(uint32_t ANumeroCours, TypeGenreRessource AGenre, EnsembleCardinal& ARelations,
                                 const TypeDomaine& ADomaine) {
  if (!ClasseOuPartie(AGenre)) return;
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base) return;
  for (uint32_t relation : base->FRelationCoursRessource->NumerosArticlesDuCoursDuGenre(ANumeroCours, AGenre)) {
    const uint32_t ressource = base->FRelationCoursRessource->Get(relation).NumeroRessource;
    // The test bears on the resource, not on the relation: two relations of one class in the
    // course are both added or both left out.
    if (RessourceAtteinteParGroupeDansCours(AGenre, ressource, ANumeroCours, ADomaine)) ARelations.Add(relation);
  }
}

void RessourcesDeCoursAvecComposantesDeGroupes(uint32_t ANumeroCours, TypeEnsemblesRessources& ARessources,
                                               EnsembleCardinal* AGroupes) {
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base) return;
  TypeEnsemblesRessources duCours;
  base->FRelationCoursRessource->EnsemblesRessourcesDeCoursNumero(ANumeroCours, TypeDomaine::DomainePlein(), duCours);
  // A reference into the local sets: restricting it below also restricts what is merged into
  // ARessources and which groups are expanded.
  EnsembleCardinal& groupes = duCours[G::Groupe];
  const auto* cours = base->FCours->GetArticle(ANumeroCours);
  if (cours && cours->FContenu.Parente == TypeParenteCours::CoursFils) {
    const EnsembleCardinal duPere = GroupesDuCours(*base, cours->FContenu.NumeroCoursPere);
    // Must come before the intersection, which drops the groups the parent lacks. With groups 3
    // and 5 in the course and 5 and 8 in its parent, AGroupes gains 3 and only 5 goes on to be
    // expanded.
    if (AGroupes) {
      AGroupes->Union(groupes);
      AGroupes->Subtract(duPere);
    }
    groupes.Intersect(duPere);
  }
  for (size_t genre = 0; genre < NombreGenresRessource; ++genre)
    ARessources.Ensembles[genre].Union(duCours.Ensembles[genre]);
  for (uint32_t groupe : groupes)
    ParcoursComposantesDeGroupe(*base, groupe, [&](TypeRessourceParcourue& AComposante) {
      if (ClasseOuPartie(AComposante.Genre)) ARessources[AComposante.Genre].Add(AComposante.Numero);
      return false;
    });
}

int32_t MatieresDuCoursCourant(EnsembleCardinal& AMatieres) {
  AMatieres.Clear();
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base) return 0;
  const uint32_t numeroCours = base->FCours->NumArticleCourant();
  const auto* article = base->FCours->GetArticle(numeroCours);
  if (!article) return 0;
  const TypeCours& cours = article->FContenu;
  // The empty list given to a child course leads to the branch below that adds the course's own
  // subject.
  const TCardinalDynArray relations =
      cours.Parente == TypeParenteCours::CoursFils
          ? TCardinalDynArray()
          : base->FRelationCoursRessource->NumerosArticlesDuCoursDuGenre(numeroCours, G::Professeur);
  const auto* requetes = base->FRequetesPrecisions;
  if (relations.empty() || !requetes) {
    AMatieres.Add(cours.NumeroMatiere);
    return AMatieres.Count();
  }
  TypePrecisionsDuCours precisions;
  for (uint32_t relation : relations) {
    requetes->ChercherPrecisionsDeLaRelationCoursRessourceNumero(relation, TypeGenreRecherchePrecision::RP_Matiere,
                                                                 TypeDomaine::DomainePlein(), precisions, true);
    const TCardinalDynArray propres = precisions.Autres(TypeAutrePrecision::apMatiere);
    // With course subject 12, a teacher relation without a subject and another carrying 15 give 12
    // and 15; if both carried 15, subject 12 would not be added.
    if (propres.empty()) AMatieres.Add(cours.NumeroMatiere);
    for (uint32_t matiere : propres) AMatieres.Add(matiere);
  }
  return AMatieres.Count();
}

bool MatiereCouranteEstDuCoursCourant() {
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base) return false;
  const auto* cours = base->FCours->GetArticle(base->FCours->NumArticleCourant());
  if (!cours) return false;
  // Decided before the subjects table is read, so a child course accepts whichever subject is
  // current.
  if (cours->FContenu.Parente == TypeParenteCours::CoursFils) return true;
  EnsembleCardinal matieres;
  MatieresDuCoursCourant(matieres);
  return matieres.Contains(base->FMatiere->NumArticleCourant());
}

}  // namespace nv
