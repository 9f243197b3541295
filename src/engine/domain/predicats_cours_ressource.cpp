/*
 * Answers yes-or-no questions about courses, their resources and the relations joining them, and
 * supplies small actions to run on the current relation. Some functions take numbers; others read
 * the current course or relation, which the caller must have positioned first. Several are meant
 * for walks, where false means "go on", so those that act or collect return false on every path.
 * Cursor moves are guarded with TSauvegardeCourants, except where leaving the relation on the
 * match is part of the result. Domains are compared as sets, by intersection, difference and
 * equality.
 */
#include "engine/domain/predicats_cours_ressource.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "engine/domain/parcours_articles.h"
#include "engine/domain/parcours_ressources.h"
#include "engine/domain/zyv_annuel.h"
#include "model/params/requetes_domaines.h"
#include "model/params/requetes_ressource.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_matiere.h"
#include "model/timetable/place_et_duree.h"
#include "model/timetable/service_zyv_cours.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"

namespace nv {

namespace {

using G = TypeGenreRessource;

// Turns a missing query object into an exception, so callers can use the reference without a test;
// the exception passes through them.
TRequetesRessource& RequetesRessource(TBaseXiZYV& ABase) {
  auto* requetes = ABase.FRequetesRessource;
  if (!requetes) throw std::logic_error("The base has no resource queries");
  return *requetes;
}

// ADomaine covers AAutre when nothing of AAutre remains once ADomaine is removed: {1,2,3} covers
// {2,3} but not {3,4}, which leaves {4}. An empty AAutre is covered by whatever domain is given.
bool Couvre(const TypeDomaine& ADomaine, const TypeDomaine& AAutre) { return (AAutre - ADomaine).EstVide(); }

// The result can be null, so callers test it before reading a field.
const TypeRelationCoursRessource* RelationCourantePredicat(TBaseXiZYV& ABase) {
  return ABase.FRelationCoursRessource->Contenu(ABase.FRelationCoursRessource->NumArticleCourant());
}

// One course incomplete on the domain (algorithm of CoursIncompletSurDomaine, without the parentage).
bool CoursSeulIncomplet(TBaseXiZYV& ABase, uint32_t ANumeroCours, const TypeDomaine& ADomaine, bool ASansSalles) {
  const TypeCours* cours = ABase.FCours->Contenu(ANumeroCours);
  if (!cours) return false;
  const TypeDomaine& potentiel = cours->DomainePotentiel;
  // A course that does not meet the domain at all has nothing to complete there, so it is not
  // incomplete. One that meets it without covering it is: potential {1,2} against {1,2,3,4} gives
  // true on the next test, before the relations are read.
  if (!potentiel.Rencontre(ADomaine)) return false;
  if (!Couvre(potentiel, ADomaine)) return true;
  TXiRelationCoursRessource& relations = *ABase.FRelationCoursRessource;
  for (uint32_t numero : relations.NumerosArticlesDuCoursSurDomaine(ANumeroCours, ADomaine)) {
    const auto* relation = relations.GetArticle(numero);
    if (!relation || (ASansSalles && relation->FContenu.GenreRessource == G::Salle)) continue;
    // One relation present on just part of the domain is enough. Relations are judged singly, so
    // two that share the domain between them, {1,2} and {3,4}, still make the course incomplete on
    // {1,2,3,4}.
    if (!Couvre(relation->FContenu.DomaineRelation, ADomaine)) return true;
  }
  return false;
}

// The class or part component's resources linked to it: a class's parts, a part's class.
TypeNumerosParGenre LieesAComposante(TBaseXiZYV& ABase, G AGenre, uint32_t ANumero) {
  // The lists are indexed by resource kind, and callers cast the index back to the kind. For kinds
  // other than class and part they stay empty.
  TypeNumerosParGenre liees;
  if (AGenre == G::Classe) {
    ParcoursPartiesDeClasse(ABase, ANumero, [&] {
      liees[static_cast<size_t>(G::PartieDivision)].push_back(ABase.FPartieDeClasse->NumArticleCourant());
      return false;
    });
  } else if (AGenre == G::PartieDivision) {
    const uint32_t classe = ABase.FPartieDeClasse->NumeroClasseDePartieDeClasseNumero(ANumero);
    if (classe != 0) liees[static_cast<size_t>(G::Classe)].push_back(classe);
  }
  return liees;
}

}  // namespace

bool CoursCourantAUneRessourceMultiOccurrences(TBaseXiZYV& ABase, TypeGenreRessource AGenre,
                                               const TypeDomaine& ADomaine) {
  // Only teachers and rooms are examined for several occurrences; for other kinds the answer is
  // false without a walk.
  if (AGenre != G::Professeur && AGenre != G::Salle) return false;
  return ParcoursRessourcesDuGenreDuCoursCourantSurDomaine(
      ABase, AGenre, ADomaine, {}, [](TypeRessourceParcourue& ARessource) { return ARessource.NombreOccurrences > 1; });
}

// Looks for one relation of the resource that spans the course's whole potential within ADomaine.
// With ASauverRelation false, the relation cursor is left on the match, which is how a caller can
// reach it after a true answer.
bool RessourceSuitToutLeCours(TBaseXiZYV& ABase, TypeGenreRessource AGenre, uint32_t ANumero, uint32_t ANumeroCours,
                              bool ASauverRelation, const TypeDomaine& ADomaine) {
  TXiCours& tableCours = *ABase.FCours;
  TXiRelationCoursRessource& relations = *ABase.FRelationCoursRessource;
  TSauvegardeCourants sauvegarde{&tableCours, ASauverRelation ? &relations : nullptr};
  if (!tableCours.AccederParNumero(ANumeroCours)) return false;
  const TypeDomaine potentiel = tableCours.ArticleCourant().DomainePotentiel * ADomaine;
  for (uint32_t numero : relations.NumerosArticlesDuCoursDeRessource(ANumeroCours, AGenre, ANumero)) {
    const auto* relation = relations.GetArticle(numero);
    if (!relation) continue;
    relations.AccederParNumero(numero);
    const TypeDomaine semaines = relation->FContenu.DomaineRelation * ADomaine;
    // Both sides are cut by ADomaine before comparison: potential {1..10} and domain {5..12} give
    // {5..10}, which the relation must equal. The empty test prevents a true answer when neither
    // side meets ADomaine. Two relations holding {5..7} and {8..10} are not added together, so
    // they give false.
    if (!semaines.EstVide() && semaines == potentiel) return true;
  }
  return false;
}

bool RessourceLieeSuitToutLeCours(TBaseXiZYV& ABase, TypeGenreRessource AGenre, uint32_t ANumero, uint32_t ANumeroCours,
                                  bool ASauverRelation, bool AAussiCoursFils, bool ASansComposantes, bool AChoixEtendu,
                                  const TypeDomaine& ADomaine) {
  TXiCours& tableCours = *ABase.FCours;
  TSauvegardeCourants sauvegarde{&tableCours};
  const TypeCours* cours = ABase.FCours->Contenu(ANumeroCours);
  if (!cours) return false;
  tableCours.AccederParNumero(ANumeroCours);
  TCardinalDynArray aInterroger;
  // For a parent course the children are questioned in its place, the parent itself being left
  // out; one child followed throughout is enough.
  if (AAussiCoursFils && cours->Parente == TypeParenteCours::CoursPere)
    aInterroger = tableCours.ListeFils(ANumeroCours);
  else
    aInterroger.push_back(ANumeroCours);
  TypeOptionsParcoursRessource options;
  // The extended choice adds parents for kinds other than rooms, and linked resources for classes,
  // plus the remaining non-room kinds unless ASansComposantes is set. The plain choice goes from a
  // part to its parents and from a class to its linked resources; a teacher, for instance, is then
  // tested alone.
  if (AChoixEtendu) {
    options.AvecParents = AGenre != G::Salle;
    options.AvecLies = !(AGenre == G::Salle || (AGenre != G::Classe && ASansComposantes));
  } else {
    options.AvecParents = AGenre == G::PartieDivision;
    options.AvecLies = AGenre == G::Classe;
  }
  return ParcoursRessourceNumero(
      ABase, AGenre, ANumero,
      [&](TypeRessourceParcourue& ARessource) {
        return std::any_of(aInterroger.begin(), aInterroger.end(), [&](uint32_t ACours) {
          return RessourceSuitToutLeCours(ABase, ARessource.Genre, ARessource.Numero, ACours, ASauverRelation,
                                          ADomaine);
        });
      },
      nullptr, options);
}

// Walks the group's classes and parts and searches the course for what is linked to them: the
// parts of a class, or the class of a part. Relations in ARelationsAIgnorer are handed to the
// query to be left out of the search.
bool CoursContientRessourceLieeAuGroupe(TBaseXiZYV& ABase, uint32_t AGroupe, uint32_t ANumeroCours,
                                        const TypeDomaine& ADomaine, bool ASansPositionner,
                                        const TCardinalDynArray& ARelationsAIgnorer) {
  TXiCours& tableCours = *ABase.FCours;
  TSauvegardeCourants sauvegarde{&tableCours};
  if (!tableCours.AccederParNumero(ANumeroCours)) return false;
  TRequetesRessource& requetes = RequetesRessource(ABase);
  uint32_t trouvee = 0;
  TypeOptionsParcoursRessource options;
  options.AvecLies = true;
  const bool resultat = ParcoursRessourceNumero(
      ABase, G::Groupe, AGroupe,
      [&](TypeRessourceParcourue& AComposante) {
        if (AComposante.Genre != G::Classe && AComposante.Genre != G::PartieDivision) return false;
        const TypeNumerosParGenre liees = LieesAComposante(ABase, AComposante.Genre, AComposante.Numero);
        for (size_t genre = 0; genre < liees.size(); ++genre)
          for (uint32_t numero : liees[genre])
            if (requetes.LaRessourceNumeroDuGenreEstDansLeCoursNumero(
                    trouvee, static_cast<G>(genre), numero, ANumeroCours, ADomaine, false, ARelationsAIgnorer))
              return true;
        return false;
      },
      nullptr, options);
  // The cursor is placed after the walk has ended, and on success alone; on failure trouvee holds
  // no match. The guard above covers the course table but not the relations, so this position
  // outlives the call.
  if (resultat && !ASansPositionner) ABase.FRelationCoursRessource->AccederParNumero(trouvee);
  return resultat;
}

bool CoursAUnGroupeLieAuGroupe(TBaseXiZYV& ABase, uint32_t AGroupe, uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                               bool AAutreGroupe) {
  if (!ABase.FCours->Contenu(ANumeroCours)) return false;
  TXiRelationGroupeComposante& composantes = *ABase.FRelationGroupeComposante;
  const auto estComposante = [&](G AGenre, uint32_t ANumero) {
    return composantes.LeGroupeNumeroALaComposanteDuGenreNumero(AGroupe, AGenre, ANumero);
  };
  TypeOptionsParcoursCours options;
  return ParcoursRessourcesDuGenreDeCoursSurDomaine(
      ABase, ANumeroCours, G::Groupe, ADomaine, options, [&](TypeRessourceParcourue& AGroupeDuCours) {
        // With AAutreGroupe the group is not compared with itself; otherwise its own presence in
        // the course could give a true answer through its own components.
        if (AAutreGroupe && AGroupeDuCours.Numero == AGroupe) return false;
        TypeOptionsParcoursRessource lies;
        lies.AvecLies = true;
        return ParcoursRessourceNumero(
            ABase, G::Groupe, AGroupeDuCours.Numero,
            [&](TypeRessourceParcourue& AComposante) {
              if (AComposante.Genre != G::Classe && AComposante.Genre != G::PartieDivision) return false;
              // A shared component settles it at once; failing that, the link between class and
              // part is tried. If AGroupe holds class 3 and the course's group holds part 31 of
              // class 3, part 31 leads to class 3 and the answer is true.
              if (estComposante(AComposante.Genre, AComposante.Numero)) return true;
              const TypeNumerosParGenre liees = LieesAComposante(ABase, AComposante.Genre, AComposante.Numero);
              for (size_t genre = 0; genre < liees.size(); ++genre)
                for (uint32_t numero : liees[genre])
                  if (estComposante(static_cast<G>(genre), numero)) return true;
              return false;
            },
            nullptr, lies);
      });
}

bool CoursIncompletSurDomaine(TBaseXiZYV& ABase, uint32_t ANumeroCours, const TypeDomaine& ADomaine, bool ASansSalles) {
  TXiCours& tableCours = *ABase.FCours;
  TSauvegardeCourants sauvegarde{&tableCours};
  const TypeCours* cours = ABase.FCours->Contenu(ANumeroCours);
  if (!cours || cours->StatutCours != TypeStatutCours::EnseignementNormal) return false;
  uint32_t numero = ANumeroCours;
  // A child course is replaced by its parent, so the answer concerns the whole family. Asked about
  // child 12 of parent 10 with children 11 and 12, the code tests 11, 12 and finally 10.
  if (cours->Parente == TypeParenteCours::CoursFils) {
    numero = cours->NumeroCoursPere;
    cours = ABase.FCours->Contenu(numero);
    if (!cours) return false;
  }
  tableCours.AccederParNumero(numero);
  if (cours->Parente == TypeParenteCours::CoursPere)
    for (uint32_t fils : tableCours.ListeFils(numero))
      if (CoursSeulIncomplet(ABase, fils, ADomaine, ASansSalles)) return true;
  return CoursSeulIncomplet(ABase, numero, ADomaine, ASansSalles);
}

// ---------------------------------------------------------------------------------------------------------
// Routines of the walks

bool RemettrePonderationNeutreRelationCourante(TBaseXiZYV& ABase) {
  try {
    IPtr<IServiceRessourceCoursDirect> service = ABase.GetService<IServiceRessourceCoursDirect>();
    // The precision set names the weighting alone; the zeros and the empty string fill the
    // arguments for precisions that are not being changed.
    if (service)
      service->ModifierPrecisionDeRelation(ABase.FRelationCoursRessource->NumArticleCourant(),
                                           {TypePrecisionRelation::cccPonderationRelation}, 0, 0,
                                           ABase.FPonderation->NumeroPonderationNeutre(), std::string());
  } catch (const std::exception&) {
    // The walk goes on with the next relation: the weighting of this one stays as it was.
  }
  return false;
}

// Empties the relation's domain instead of removing the relation, so its row is still there while
// the walk goes on. Exceptions are not caught here and would end the walk.
bool ViderDomaineRelationCoursRessourceCouranteRappel(TBaseXiZYV& ABase) {
  IPtr<IServiceCours> service = ABase.GetService<IServiceCours>();
  if (service)
    service->SetDomaineRelationCoursRessource(ABase.FRelationCoursRessource->NumArticleCourant(),
                                              TypeDomaine::DomaineVide(),
                                              {TypeOptionModifRessource::cSansGererComposantes}, {});
  return false;
}

bool AlternanceRelationCouranteDiffereDuCours(TBaseXiZYV& ABase) {
  const TypeRelationCoursRessource* relation = RelationCourantePredicat(ABase);
  // An empty alternation means the teacher relation has none of its own, so it does not count as a
  // difference from the course.
  if (!relation || relation->GenreRessource != G::Professeur ||
      relation->NumeroAlternance == ABase.FAlternance->NumeroAlternanceStd(TypeOrigineCreationAlternance::OCA_Vide))
    return false;
  const TypeCours* cours = ABase.FCours->Contenu(relation->NumeroCours);
  return cours && relation->NumeroAlternance != cours->NumeroAlternance;
}

bool PonderationRelationCouranteDiffereDuCours(TBaseXiZYV& ABase) {
  const TypeRelationCoursRessource* relation = RelationCourantePredicat(ABase);
  // Both 0 and the neutral weighting count as having none: with the course on 5, a relation on 3
  // differs, while one on 0 or neutral does not.
  if (!relation || relation->GenreRessource != G::Professeur || relation->NumeroPonderation == 0 ||
      relation->NumeroPonderation == ABase.FPonderation->NumeroPonderationNeutre())
    return false;
  const TypeCours* cours = ABase.FCours->Contenu(relation->NumeroCours);
  return cours && relation->NumeroPonderation != cours->NumeroPonderation;
}

bool RelationCouranteEstPrecisee(TBaseXiZYV& ABase) {
  const TypeRelationCoursRessource* relation = RelationCourantePredicat(ABase);
  if (!relation) return false;
  // One precision among alternation, weighting and subject is enough. The weighting is compared
  // with 0 alone, so a neutral weighting with a nonzero number counts as a precision here, unlike
  // in PonderationRelationCouranteDiffereDuCours.
  return !(relation->NumeroAlternance ==
               ABase.FAlternance->NumeroAlternanceStd(TypeOrigineCreationAlternance::OCA_Vide) &&
           relation->NumeroPonderation == 0 && relation->NumeroMatiere == ABase.FMatiere->NumeroArticleVide());
}

bool RelationCouranteHorsPeriodesDuCalendrier(TBaseXiZYV& ABase, uint32_t ANumeroCalendrier) {
  const TypeRelationCoursRessource* relation = RelationCourantePredicat(ABase);
  if (!relation) return false;
  TypeDomaine periodes = TypeDomaine::DomainePlein();
  // Calendar 0 stands for no calendar and compares with the full domain. Otherwise the relation
  // must equal the periods it touches: if they make up {1..4}, a relation on {1,2} gives true and
  // one on {1..4} gives false.
  if (ANumeroCalendrier != 0) {
    auto* domaines = ABase.FRequetesDomaines;
    if (!domaines) throw std::logic_error("The base has no domain queries");
    periodes =
        domaines->DomaineDesPeriodesCalendrierConcerneesParLeDomaine(relation->DomaineRelation, ANumeroCalendrier);
  }
  return !(relation->DomaineRelation == periodes);
}

bool RelationCouranteCouvrePartiellementDomaine(TBaseXiZYV& ABase, const TypeDomaine& ADomaine, bool ASansSalles) {
  const TypeRelationCoursRessource* relation = RelationCourantePredicat(ABase);
  if (!relation || (ASansSalles && relation->GenreRessource == G::Salle)) return false;
  // Partial means meeting the domain without covering it. Against a relation on {1,2,3}, the
  // domain {3,4} gives true, while {2,3}, which is covered, and {7}, which is not met, give false.
  return relation->DomaineRelation.Rencontre(ADomaine) && !Couvre(relation->DomaineRelation, ADomaine);
}

bool RessourceAbsenteDuCoursCourant(TBaseXiZYV& ABase, const TypeRessourceParcourue& ARessource) {
  return !RequetesRessource(ABase).LaRessourceNumeroDuGenreEstDansLeCoursNumero(
      ARessource.Genre, ARessource.Numero, ABase.FCours->NumArticleCourant(), TypeDomaine::DomainePlein(), false);
}

bool AjouterCoursChevauchant(TBaseXiZYV& ABase, uint32_t APlace, uint32_t ADuree, const TypeDomaine& ADomaine,
                             TCardinalDynArray& ACours) {
  TXiCours& tableCours = *ABase.FCours;
  const uint32_t numero = tableCours.NumArticleCourant();
  const TypeCours* cours = ABase.FCours->Contenu(numero);
  const TypeRelationCoursRessource* relation = RelationCourantePredicat(ABase);
  // Parent courses are left out, as are courses whose true place is not known, since no overlap
  // can be computed for them.
  if (!cours || !relation || cours->Parente == TypeParenteCours::CoursPere) return false;
  uint64_t place = 0;
  if (!PlaceVraieConnue(ABase, *cours, place)) return false;
  // Ends are exclusive and sums are made in 64 bits so they cannot wrap. A course at 10 lasting 4
  // ends at 14: a request starting at 14 does not overlap it, one starting at 13 does.
  const bool chevauche = place < uint64_t{APlace} + ADuree && APlace < place + cours->Duree;
  if (chevauche && !(ADomaine * cours->DomaineCours * relation->DomaineRelation).EstVide()) ACours.push_back(numero);
  return false;
}

bool CoursCourantIncompatibleAvecPartie(TBaseXiZYV& ABase, uint32_t ANumeroPartie) {
  TXiCours& tableCours = *ABase.FCours;
  TXiRelationCoursRessource& relations = *ABase.FRelationCoursRessource;
  // The queries below may move both cursors, and the caller is still standing on this course and
  // relation.
  TSauvegardeCourants sauvegarde{&tableCours, &relations};
  const uint32_t numero = tableCours.NumArticleCourant();
  const TypeCours* cours = ABase.FCours->Contenu(numero);
  const TypeRelationCoursRessource* relation = RelationCourantePredicat(ABase);
  if (!cours || cours->StatutCours != TypeStatutCours::EnseignementNormal) return false;
  const TypeDomaine domaine = relation ? relation->DomaineRelation * TypeDomaine::DomainePlein() : TypeDomaine{};
  TRequetesRessource& requetes = RequetesRessource(ABase);
  // Tests run from the nearest conflict outwards: the part already in this course, then in a
  // sibling course, then busy elsewhere at the same time.
  if (cours->Parente != TypeParenteCours::CoursPere &&
      requetes.LaRessourceNumeroDuGenreEstDansLeCoursNumero(G::PartieDivision, ANumeroPartie, numero, domaine, false))
    return true;
  if (cours->Parente == TypeParenteCours::CoursFils)
    for (uint32_t frere : tableCours.NumerosCoursFreresVoisins(numero))
      if (requetes.LaRessourceNumeroDuGenreEstDansLeCoursNumero(G::PartieDivision, ANumeroPartie, frere, domaine,
                                                                false))
        return true;
  const bool place = EstPlace(cours->Etat);
  // The time test needs a placed course that is not a parent; without a known place there is no
  // occupation to compare.
  if (!place || cours->Parente == TypeParenteCours::CoursPere) return false;
  uint64_t debut = 0;
  if (!PlaceVraieConnue(ABase, *cours, debut)) return false;
  TypePlaceEtDuree occupation;
  occupation.Place = static_cast<uint32_t>(debut);
  occupation.Duree = cours->Duree;
  occupation.Periode = cours->Periode;
  occupation.Domaine = domaine * cours->DomaineCours;
  const TypeEnsembleStatut normaux{TypeStatutCours::EnseignementNormal};
  if (!relations.NumerosCoursDeRessourceChevauchantSur(G::PartieDivision, ANumeroPartie, normaux, occupation).empty())
    return true;
  // A course given to the whole class also occupies its parts, so the class is checked over the
  // same slot. Class 0 means none was found.
  const uint32_t classe = ABase.FPartieDeClasse->NumeroClasseDePartieDeClasseNumero(ANumeroPartie);
  return classe != 0 &&
         !relations.NumerosCoursDeRessourceChevauchantSur(G::Classe, classe, normaux, occupation).empty();
}

bool AjouterClasseOuPartieSuivantToutLeCours(TBaseXiZYV& ABase, const TypeRessourceParcourue& ARessource,
                                             TypeNumerosParGenre& ARessources, const TypeDomaine& ADomaine) {
  if (ARessource.Genre != G::Classe && ARessource.Genre != G::PartieDivision) return false;
  // Passing true restores the relation cursor after the search, so this call does not disturb a
  // walk that relies on it.
  if (!RessourceSuitToutLeCours(ABase, ARessource.Genre, ARessource.Numero, ABase.FCours->NumArticleCourant(), true,
                                ADomaine))
    return false;
  TCardinalDynArray& liste = ARessources[static_cast<size_t>(ARessource.Genre)];
  // A resource may be met several times in a walk; it is listed once, under its kind, in order of
  // first meeting.
  if (std::find(liste.begin(), liste.end(), ARessource.Numero) == liste.end()) liste.push_back(ARessource.Numero);
  return false;
}

}  // namespace nv
