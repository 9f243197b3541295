// Read-only course checks and counts; see verifications_cours.h.
#include "engine/domain/verifications_cours.h"

#include <set>

#include "engine/domain/parcours_articles.h"
#include "engine/domain/questions_cours.h"
#include "engine/placement/analyseur_superposition.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"

namespace nv {

namespace {

const TypeCours* LireCours(TBaseXiZYV& ABase, uint32_t ANumero) {
  const auto* article = ABase.FCours->GetArticle(ANumero);
  return article ? &article->FContenu : nullptr;
}

bool Inclus(const TypeDomaine& AInclus, const TypeDomaine& ADans) { return (AInclus - ADans).EstVide(); }

}  // namespace

bool CoursPlacableSansGenant(TBaseXiZYV& ABase, uint32_t ANumeroCours, uint32_t APlace, uint32_t ADuree,
                             const TypeDomaine& ADomaine, TypeGenrePeriode APeriode) {
  const TypeCours* cours = LireCours(ABase, ANumeroCours);
  if (!cours || cours->StatutCours != TypeStatutCours::EnseignementNormal) return false;
  using O = TypeObstacleSuperposition;
  const TypeObstaclesSuperposition arret{O::rasGenantsVerrouillesRouges,  O::rasGenantsClotures,
                                         O::rasGenantsCollectifs,         O::rasGenantsSimples,
                                         O::rasGenantsAvecResiduIllicite, O::rasHorsGrille};
  TAnalyseurSuperposition analyseur(ABase, TypeEnsembleStatut{TypeStatutCours::EnseignementNormal});
  return !analyseur.GenantsExistent(ANumeroCours, TypePlaceEtDuree::Create(APlace, ADuree, APeriode, ADomaine), arret);
}

bool CoursCourantPlacableSansGenant(TBaseXiZYV& ABase, uint32_t APlace, uint32_t ADuree, const TypeDomaine& ADomaine,
                                    TypeGenrePeriode APeriode) {
  return CoursPlacableSansGenant(ABase, ABase.FCours->NumArticleCourant(), APlace, ADuree, ADomaine, APeriode);
}

bool FilsDeMemeDureeEtPeriodeQueLePere(TBaseXiZYV& ABase, uint32_t ANumeroPere) {
  const TypeCours* pere = LireCours(ABase, ANumeroPere);
  if (!pere || pere->Parente != TypeParenteCours::CoursPere) return false;
  const uint32_t duree = pere->Duree;
  const TypeGenrePeriode periode = pere->Periode;
  for (uint32_t fils : ABase.FCours->ListeFils(ANumeroPere)) {
    const TypeCours* enfant = LireCours(ABase, fils);
    if (!enfant || enfant->Duree != duree || TCours::GetPeriode(ABase, *enfant) != periode) return false;
  }
  return true;
}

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
  return !ParcoursRessourcesDeCoursSurDomaine(ABase, ANumero, ADomaine, toutes,
                                              [](TypeRessourceParcourue&) { return true; });
}

bool ClassesEtPartiesCouvertesParLeGroupe(TBaseXiZYV& ABase, const TypeDomaine& ADomaine) {
  const uint32_t numeroCours = ABase.FCours->NumArticleCourant();
  if (!LireCours(ABase, numeroCours)) return false;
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

template <class F>
uint32_t CompterCours(TBaseXiZYV& ABase, F&& AGarder) {
  uint32_t nombre = 0;
  for (uint32_t numero : ABase.FCours->NumerosArticles())
    if (const TypeCours* cours = LireCours(ABase, numero); cours && AGarder(*cours)) ++nombre;
  return nombre;
}

}  // namespace

uint32_t NombreCoursNormauxNonFils(TBaseXiZYV& ABase) {
  return CompterCours(ABase, [](const TypeCours& ACours) {
    return ACours.StatutCours == TypeStatutCours::EnseignementNormal && ACours.Parente != TypeParenteCours::CoursFils;
  });
}

uint32_t NombreCoursDuStatut(TBaseXiZYV& ABase, TypeStatutCours AStatut) {
  return CompterCours(ABase, [AStatut](const TypeCours& ACours) { return ACours.StatutCours == AStatut; });
}

uint32_t NombreCoursDeMemeIdentifiant(TBaseXiZYV& ABase) {
  uint32_t nombre = 0;
  ParcoursCoursDeMemeIdentifiant(ABase, false, [&nombre] {
    ++nombre;
    return false;
  });
  return nombre;
}

}  // namespace nv
