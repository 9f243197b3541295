// The course-resource service: the change of the weeks of one relation, with its refusals, its propagation
// to a father's children and the components of its groups; see service_ressource_cours_direct.h.
#include <algorithm>

#include "core/exceptions_serialisables.h"
#include "engine/domain/codes_refus.h"
#include "engine/placement/analyseur_superposition.h"
#include "model/params/requetes_domaines.h"
#include "model/params/requetes_ressource.h"
#include "model/timetable/collections_genre_ressource.h"
#include "model/timetable/compactage_verrouille.h"
#include "model/timetable/place_et_duree.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"
#include "services/courses/service_ressource_cours_direct.h"

namespace nv {

namespace {

using C = TypeCodeRefus;
using G = TypeGenreRessource;
using O = TypeOptionModifRessource;
using P = TypeParenteCours;
using R = TypeObstacleSuperposition;

}  // namespace

// Changes the weeks of one relation and carries the change to the children of a father course and
// to the groups or components tied to the resource. This entry point locks the compaction and
// turns a refusal raised in `ChangerDomaineRelation` into a returned value. That body first runs
// its checks, then updates the children, then the relation, then the group side.
// `PropagerDomaineAuxFils` comes back through this same entry point for each child relation, so a
// child meets the same checks as its father. Empty weeks mean removal throughout.
TypeRefus TServiceRessourceCoursDirect::_SetDomaineRelationCoursRessource(
    uint32_t ARelation, const TypeDomaine& ADomaine, const TCardinalDynArray& ARessourcesMemeGenreRemplacantes,
    TypeOptionsModifRessource AOptions, TCardinalDynArray& AFilsOuRessourcePereARemplacer) {
  // Emptied first and filled only on success: the children are gathered in a local list, so a
  // refusal met halfway leaves the caller with an empty one.
  AFilsOuRessourcePereARemplacer.clear();
  const IPtr<IServiceCours> cours = ServiceDeListe<IServiceCours>(ListeProxies());
  // Declared outside the `try`, so that it lasts until the method returns, by either way out.
  TCompactageVerrouille verrou(*cours);
  TCardinalDynArray fils;
  // Only `ETransmetteurRefus` becomes an answer. Any other exception goes on to the caller.
  try {
    ChangerDomaineRelation(ARelation, ADomaine, ARessourcesMemeGenreRemplacantes, AOptions, fils);
  } catch (const ETransmetteurRefus& e) {
    return e.Codes();
  }
  AFilsOuRessourcePereARemplacer = std::move(fils);
  return {};
}

// The checks up to the first branch write nothing. Refusals raised later, from the children, from
// making the father simple or from the components, can come after writes, so their order against
// the writes matters.
void TServiceRessourceCoursDirect::ChangerDomaineRelation(uint32_t ARelation, const TypeDomaine& ADomaine,
                                                          const TCardinalDynArray& ARemplacantes,
                                                          TypeOptionsModifRessource AOptions,
                                                          TCardinalDynArray& AFils) {
  TBaseXiZYV& b = *FBaseXiZYV;
  TypeRelationCoursRessource relation = b.FRelationCoursRessource->Get(ARelation);
  const uint32_t numeroCours = relation.NumeroCours;
  const TypeCours cours = LireCours(numeroCours);

  // The weeks asked, widened to the whole periods of the course's calendar they touch.
  TypeDomaine nouveau = ADomaine * TypeDomaine::DomainePlein();
  // Asked for weeks 10 to 12 in a calendar with a period on weeks 8 to 14, the relation gets 8 to
  // 14. An empty request is not widened, as it stands for removal. The product with the full
  // domain drops weeks outside its range.
  if (!nouveau.EstVide() && b.FRequetesDomaines)
    nouveau = (nouveau + b.FRequetesDomaines->DomaineDesPeriodesCalendrierConcerneesParLeDomaine(
                             nouveau, cours.NumeroCalendrier)) *
              TypeDomaine::DomainePlein();
  const bool collective = AOptions.Contient(O::cModificationCollective);
  // An empty closed domain meets no week, so the two options switch the test below off without a
  // branch of its own.
  const TypeDomaine clos = AOptions.Contient(O::cAussiDomaineCloture) || collective
                               ? TypeDomaine::DomaineVide()
                               : DomaineClotureDuCours(numeroCours);
  // With the relation on weeks 1 to 10 and 5 to 12 asked, 11 and 12 are added and 1 to 4 removed.
  // The checks below work on these differences, not on the whole domain.
  const TypeDomaine ajout = nouveau - relation.DomaineRelation;
  const TypeDomaine retrait = relation.DomaineRelation - nouveau;

  if (ajout.Rencontre(clos) || retrait.Rencontre(clos)) throw ETransmetteurRefus(C::CODE_REFUS_COURS_CLOTURE);
  if (!collective && !CoEnseignementPreserve(relation, retrait, ARemplacantes))
    throw ETransmetteurRefus(C::CODE_REFUS_COENSEIGNEMENT);
  if (!MultipliciteRespectee(relation, cours, AOptions, ARemplacantes, ajout, retrait))
    throw ETransmetteurRefus(C::CODE_REFUS_MULTIPLICITE);
  // Removed weeks cannot bring a new overlap, and a course without a place has nothing to overlap,
  // so the search runs only for a placed course that gains weeks.
  if (!ajout.EstVide() && EstPlace(cours.Etat) && !AucuneSuperpositionSurAjout(numeroCours, ajout))
    throw ETransmetteurRefus(C::CODE_REFUS_SUPERPOSITION);
  // The relations of a father or a child cover the whole course or nothing.
  if (!nouveau.EstVide() && cours.Parente != P::CoursSimple && !(cours.DomainePotentiel - nouveau).EstVide())
    throw ETransmetteurRefus(C::CODE_REFUS_COURS_NON_SIMPLE);

  IPtr<IServiceCours> api = ServiceDeListe<IServiceCours>(ListeProxies());
  if (nouveau.EstVide()) {
    bool simplifier = false;
    // A teacher who leaves a father without a replacement takes along the children he teaches:
    // they are deleted, not emptied. With a replacement, or for another genre, the children's
    // relations are changed instead.
    if (relation.GenreRessource == G::Professeur && cours.Parente == P::CoursPere && ARemplacantes.empty()) {
      TCardinalDynArray aSupprimer;
      for (uint32_t f : b.FCours->ListeFils(numeroCours))
        if (b.FRequetesRessource->LaRessourceNumeroDuGenreEstDansLeCoursNumero(G::Professeur, relation.NumeroRessource,
                                                                               f, relation.DomaineRelation, false))
          aSupprimer.push_back(f);
      // Locked children are deleted too. A non-empty answer from `Supprimer` is treated as a
      // refusal of the whole change.
      if (!aSupprimer.empty() &&
          !api->Supprimer(aSupprimer,
                          TypeOptionsSuppressionCours{TypeOptionSuppressionCours::cAutoriserSuppressionVerrouilles})
               .empty())
        throw ETransmetteurRefus(C::CODE_REFUS_CORRECTION_FILS);
      // Counted before the relation is deleted, so 1 means that the leaving teacher is the only
      // one. After the deletion the same test would pick out a father that still has another
      // teacher.
      simplifier = b.FRelationCoursRessource->NombreRessourcesDuCoursDuGenre(numeroCours, G::Professeur, retrait) == 1;
    } else if (!PropagerDomaineAuxFils(relation, TypeDomaine::DomaineVide(), AFils, AOptions, ARemplacantes)
                    .EstVide()) {
      throw ETransmetteurRefus(C::CODE_REFUS_CORRECTION_FILS);
    }
    DoSupprimerRelationCoursRessource(ARelation);
    if (simplifier) {
      // The father is cleaned up only for a teacher, a class part or a room. `cSansAjouterAuPere`
      // blocks it, and `PropagerDomaineAuxFils` sets that option, so a change coming down from the
      // father does not go back up to it.
      if (!api->CoursPereEnSimple(numeroCours, true).EstVide()) throw ETransmetteurRefus(C::CODE_REFUS_CORRECTION_FILS);
    } else if (cours.Parente == P::CoursFils && AOptions.Contient(O::cSupprimerDePereSiInutilisee) &&
               !AOptions.Contient(O::cSansAjouterAuPere) &&
               (relation.GenreRessource == G::Professeur || relation.GenreRessource == G::PartieDivision ||
                relation.GenreRessource == G::Salle) &&
               b.FRequetesRessource->LaRessourceNumeroDuGenreEstMalPreciseDansLeCoursNumero(
                   relation.GenreRessource, relation.NumeroRessource, cours.NumeroCoursPere)) {
      // A number of 0 means that the father does not hold the resource, and there is nothing to
      // remove.
      if (const uint32_t duPere = b.FRelationCoursRessource->NumeroArticleDuCoursDeRessource(
              cours.NumeroCoursPere, relation.GenreRessource, relation.NumeroRessource))
        DoSupprimerRelationCoursRessource(duPere);
    }
  } else {
    // The children come first, while the father's relation still holds its old weeks.
    if (!PropagerDomaineAuxFils(relation, nouveau, AFils, AOptions, ARemplacantes).EstVide())
      throw ETransmetteurRefus(C::CODE_REFUS_CORRECTION_FILS);
    // Read again because changes in the children have run since the first read; only the weeks are
    // then replaced in the record as it now stands.
    relation = b.FRelationCoursRessource->Get(ARelation);
    relation.DomaineRelation = nouveau;
    DoModifierRelationCoursRessource(ARelation, relation);
  }
  // Needed after a removal as well: the stored relation is gone, but the two corrections below
  // read the new weeks from this copy and delete when they are empty.
  relation.DomaineRelation = nouveau;

  if (!AOptions.Contient(O::cSansGererComposantes)) {
    if (relation.GenreRessource == G::Groupe && !CorrigerComposantesDuGroupe(relation))
      throw ETransmetteurRefus(C::CODE_REFUS_OPERATION_COMPOSANTE);
    if ((relation.GenreRessource == G::Classe || relation.GenreRessource == G::PartieDivision) &&
        !CorrigerGroupesDeComposante(relation))
      throw ETransmetteurRefus(C::CODE_REFUS_OPERATION_COMPOSANTE);
  }
}

// Returns no refusal at once when the course is not a father. That also ends the recursion, since
// each child relation passes through here again.
TypeRefus TServiceRessourceCoursDirect::PropagerDomaineAuxFils(const TypeRelationCoursRessource& ARelation,
                                                               const TypeDomaine& ADomaine, TCardinalDynArray& AFils,
                                                               TypeOptionsModifRessource AOptions,
                                                               const TCardinalDynArray& ARemplacantes) {
  TBaseXiZYV& b = *FBaseXiZYV;
  TypeCours pere{};
  if (!EssayerLireCours(ARelation.NumeroCours, pere) || pere.Parente != P::CoursPere) return {};
  TCardinalDynArray candidats;
  // A child may hold only parts of the class its father holds, so a class looks for its parts too.
  // Other genres look for the resource itself alone.
  const TCardinalDynArray parties = ARelation.GenreRessource == G::Classe
                                        ? b.FPartieDeClasse->NumerosArticlesDeClasseNumero(ARelation.NumeroRessource)
                                        : TCardinalDynArray{};
  // All candidates are gathered before the first change, because the calls below can delete
  // relations of these same children.
  for (uint32_t f : b.FCours->ListeFils(ARelation.NumeroCours)) {
    if (const uint32_t q = b.FRelationCoursRessource->NumeroArticleDuCoursDeRessource(f, ARelation.GenreRessource,
                                                                                      ARelation.NumeroRessource))
      candidats.push_back(q);
    for (uint32_t partie : parties)
      if (const uint32_t q = b.FRelationCoursRessource->NumeroArticleDuCoursDeRessource(f, G::PartieDivision, partie))
        candidats.push_back(q);
  }
  const TypeOptionsModifRessource options = AvecOption(AOptions, O::cSansAjouterAuPere);
  for (uint32_t q : candidats) {
    // An earlier candidate may have taken this one with it, for instance through the handling of
    // components, so its existence is tested again before it is read.
    if (!b.FRelationCoursRessource->Existe(q)) continue;
    const TypeRelationCoursRessource candidat = b.FRelationCoursRessource->Get(q);
    // The comparison uses the father's weeks before the change: a child relation that shares none
    // of them is left alone.
    if (!candidat.DomaineRelation.Rencontre(ARelation.DomaineRelation)) continue;
    // A child reached only through a class part is changed but not reported. The entry made here
    // is harmless on a refusal, as the list is then dropped.
    if (candidat.GenreRessource == ARelation.GenreRessource) AFils.push_back(candidat.NumeroCours);
    TCardinalDynArray ignores;
    // The replacing resources are passed on unchanged, so the child's own checks count them as
    // well.
    const TypeRefus refus = _SetDomaineRelationCoursRessource(q, ADomaine, ARemplacantes, options, ignores);
    if (!refus.EstVide()) return refus;
  }
  return {};
}

bool TServiceRessourceCoursDirect::CoEnseignementPreserve(const TypeRelationCoursRessource& ARelation,
                                                          const TypeDomaine& ARetrait,
                                                          const TCardinalDynArray& ARemplacantes) {
  TBaseXiZYV& b = *FBaseXiZYV;
  // Only weeks taken from a teacher can break co-teaching; added weeks and other genres pass.
  if (ARetrait.EstVide() || ARelation.GenreRessource != G::Professeur ||
      !b.FCours->LeCoursNumeroEstUnCoursDeCoEnseignement(ARelation.NumeroCours))
    return true;
  const size_t profs =
      b.FRelationCoursRessource->NumerosArticlesDuCoursDuGenreSurDomaine(ARelation.NumeroCours, G::Professeur, ARetrait)
          .size();
  // The count still includes the leaving teacher, hence 3 for two to remain. Two teachers and no
  // replacement give 2, refused; two teachers and one replacement give 3, accepted.
  return profs + ARemplacantes.size() >= 3;
}

bool TServiceRessourceCoursDirect::MultipliciteRespectee(const TypeRelationCoursRessource& ARelation,
                                                         const TypeCours& ACours, TypeOptionsModifRessource AOptions,
                                                         const TCardinalDynArray& ARemplacantes,
                                                         const TypeDomaine& AAjout, const TypeDomaine& ARetrait) {
  TBaseXiZYV& b = *FBaseXiZYV;
  const G genre = ARelation.GenreRessource;
  if (genre == G::Professeur && ACours.Parente == P::CoursFils && !AOptions.Contient(O::cModificationCollective)) {
    // A child changes its teacher one for one only.
    if (!AAjout.EstVide()) return false;
    // When the weeks removed all lie within the child's potential weeks, exactly one replacing
    // teacher is needed: none or two are refused.
    if (!ARetrait.EstVide() && (ARetrait - ACours.DomainePotentiel).EstVide() && ARemplacantes.size() != 1)
      return false;
  }
  TypeEnsemblesRessources restantes;
  // Gathers by genre the resources the course has on the removed weeks. What is about to leave is
  // then taken out, to see whether something is left.
  b.FRelationCoursRessource->EnsemblesRessourcesDeCoursNumero(ARelation.NumeroCours, ARetrait, restantes);
  // The same resource can have more than one relation on these weeks. It is taken out only when no
  // second one would still keep it in the course.
  if (b.FRelationCoursRessource
          ->NumerosArticlesDuCoursDeRessource(ARelation.NumeroCours, genre, ARelation.NumeroRessource, ARetrait)
          .size() <= 1)
    restantes[genre].Remove(ARelation.NumeroRessource);
  // A replacing resource fills the gap, so the course can be left empty only without one, and only
  // on weeks it may really use.
  if (ARemplacantes.empty() && ARetrait.Rencontre(ACours.DomainePotentiel)) {
    // The components leave with their group, as `CorrigerComposantesDuGroupe` will remove them, so
    // they must not count as what remains. With `cSansGererComposantes` they stay and do count.
    if (genre == G::Groupe && !AOptions.Contient(O::cSansGererComposantes)) {
      ListeGenreRessourceEtNumero composantes;
      b.FRelationGroupeComposante->ListeComposantesDuGroupe(ARelation.NumeroRessource, composantes);
      for (const TypeGenreRessourceEtNumero& c : composantes) restantes[c.Genre].Remove(c.Numero);
    } else if (genre == G::Classe || genre == G::PartieDivision) {
      // Groups are not counted as remaining when a class or a part leaves: a course with just a
      // class and its group is refused, while one that also has a teacher passes.
      restantes[G::Groupe].Clear();
    }
    if (std::all_of(std::begin(restantes.Ensembles), std::end(restantes.Ensembles),
                    [](const EnsembleCardinal& e) { return e.Count() == 0; }))
      return false;
  }
  return true;
}

// The course is tested at its true place but with the added weeks alone, so an overlap on weeks it
// already had does not block the change.
bool TServiceRessourceCoursDirect::AucuneSuperpositionSurAjout(uint32_t ACours, const TypeDomaine& AAjout) {
  TBaseXiZYV& b = *FBaseXiZYV;
  TypeEnsembleStatut normaux;
  normaux.Inclure(TypeStatutCours::EnseignementNormal);
  TAnalyseurSuperposition analyseur(b, normaux);
  const TypePlaceEtDuree vraie = b.FCours->PlaceVraieEtDuree(ACours);
  const TypePlaceEtDuree emplacement = TypePlaceEtDuree::Create(vraie.Place, vraie.Duree, vraie.Periode, AAjout);
  // The same set guides the search and judges its result; an obstacle outside these five kinds
  // does not refuse the change.
  TypeObstaclesSuperposition arret;
  for (R r :
       {R::rasGenantsCollectifs, R::rasGenantsSimples, R::rasGenantsFreres, R::rasRessourceAbsente, R::rasJourFerie})
    arret.Inclure(r);
  return !ObstaclesSeRencontrent(analyseur.ChercherGenants(ACours, emplacement, arret), arret);
}

// Corrects the groups directly through the writer, not through
// `_SetDomaineRelationCoursRessource`, so a corrected group does not set off a correction of its
// components in turn.
bool TServiceRessourceCoursDirect::CorrigerGroupesDeComposante(const TypeRelationCoursRessource& ARelation) {
  TBaseXiZYV& b = *FBaseXiZYV;
  try {
    for (uint32_t groupe :
         b.FRelationGroupeComposante->ListeGroupesDeComposante(ARelation.GenreRessource, ARelation.NumeroRessource)) {
      const uint32_t q =
          b.FRelationCoursRessource->NumeroArticleDuCoursDeRessource(ARelation.NumeroCours, G::Groupe, groupe);
      if (q == 0) continue;
      ListeGenreRessourceEtNumero composantes;
      b.FRelationGroupeComposante->ListeComposantesDuGroupe(groupe, composantes);
      // A group made of this component alone follows its weeks. With two or more components the
      // group's relation is deleted even if the component keeps some weeks, since the group no
      // longer matches one component's weeks.
      if (ARelation.DomaineRelation.EstVide() || composantes.Count() > 1) {
        DoSupprimerRelationCoursRessource(q);
      } else {
        TypeRelationCoursRessource r = b.FRelationCoursRessource->Get(q);
        r.DomaineRelation = ARelation.DomaineRelation;
        DoModifierRelationCoursRessource(q, r);
      }
    }
  } catch (const EExceptionSerialisable&) {
    // The caller turns this into `CODE_REFUS_OPERATION_COMPOSANTE`. Groups handled before the
    // failure stay written until the transaction decides.
    return false;
  }
  return true;
}

// Gives each component of the group the group's new weeks, or removes it when they are empty.
// Unlike the correction of groups, it lets an exception from the writer through.
bool TServiceRessourceCoursDirect::CorrigerComposantesDuGroupe(const TypeRelationCoursRessource& ARelation) {
  TBaseXiZYV& b = *FBaseXiZYV;
  ListeGenreRessourceEtNumero composantes;
  b.FRelationGroupeComposante->ListeComposantesDuGroupe(ARelation.NumeroRessource, composantes);
  for (const TypeGenreRessourceEtNumero& c : composantes) {
    const uint32_t q =
        b.FRelationCoursRessource->NumeroArticleDuCoursDeRessource(ARelation.NumeroCours, c.Genre, c.Numero);
    if (q == 0) {
      // A component absent from the course has nothing to remove, but it cannot be given weeks
      // either: the change is then refused and no relation is created for it.
      if (!ARelation.DomaineRelation.EstVide()) return false;
      continue;
    }
    if (ARelation.DomaineRelation.EstVide()) {
      DoSupprimerRelationCoursRessource(q);
    } else {
      TypeRelationCoursRessource r = b.FRelationCoursRessource->Get(q);
      r.DomaineRelation = ARelation.DomaineRelation;
      DoModifierRelationCoursRessource(q, r);
    }
  }
  return true;
}

}  // namespace nv
