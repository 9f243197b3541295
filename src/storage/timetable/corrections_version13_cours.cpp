// Corrections of the course identifiers and resource relations of version 13 bases.
#include "storage/timetable/corrections_version13_cours.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/objet.h"
#include "engine/domain/applicateur_substitution_ressource.h"
#include "engine/domain/maintenance_cours.h"
#include "engine/domain/parcours_articles.h"
#include "engine/domain/ponderations_calendriers.h"
#include "engine/placement/analyseur_superposition.h"
#include "kernel/proxies_services.h"
#include "model/timetable/collections_genre_ressource.h"
#include "model/timetable/place_et_duree.h"
#include "model/timetable/service_zyv_cours.h"
#include "model/timetable/table_zyv_annulation_cours.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_relation_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"

namespace nv {

namespace {

using G = TypeGenreRessource;
using S = TypeStatutCours;

// The service of the base's proxy list ("Service non recensé" when it has none).
template <class I>
IPtr<I> ServiceRequis(TBaseXiZYV& ABase) {
  IPtr<I> service;
  GetService(ABase.ListeProxies(), service);
  return service;
}

// Must name the same three statuses as `CoursSubstituts` walks: a status added there alone would
// be listed, then passed over by `CorrigerRelationsDesSubstituts`.
bool EstSubstitut(S AStatut) {
  return AStatut == S::EnseignementRemplacement || AStatut == S::EnseignementAnnule ||
         AStatut == S::EnseignementPermanence;
}

// The substitute courses in the order of the status, parentage and father index.
TCardinalDynArray CoursSubstituts(TBaseXiZYV& ABase) {
  // The numbers are copied into a list of their own, so the callers can change courses and
  // relations while they walk it.
  TCardinalDynArray cours;
  for (S statut : {S::EnseignementRemplacement, S::EnseignementAnnule, S::EnseignementPermanence})
    for (uint32_t n : ABase.FCours->NumerosArticlesDeStatut(statut)) cours.push_back(n);
  return cours;
}

// The relation loses all its weeks; whether the course service took it.
bool Retirer(IServiceCours& ACours, uint32_t ARelation) {
  return ACours.SetDomaineRelationCoursRessource(ARelation, TypeDomaine::DomaineVide(), {}, {}).EstVide();
}

// Every component of the group is in the course on the weeks.
bool GroupeConvientAuCours(TBaseXiZYV& ABase, const TypeRelationCoursRessource& ARelation) {
  // A group that is gone answers false, so its relation will lose its weeks; an existing group
  // without components passes, as the loop below finds nothing missing.
  if (!ABase.FGroupe->Existe(ARelation.NumeroRessource)) return false;
  ListeGenreRessourceEtNumero composantes;
  ABase.FRelationGroupeComposante->ListeComposantesDuGroupe(ARelation.NumeroRessource, composantes);
  const TypeDomaine semaines = ARelation.DomaineRelation * TypeDomaine::DomainePlein();
  for (int32_t i = 0; i < composantes.Count(); ++i) {
    const TypeGenreRessourceEtNumero& c = composantes.GetItem(i);
    TypeDomaine presence;
    // A component may be in the course through several relations, so their weeks are added up
    // before the comparison. For a group on weeks 1 to 10, a class held by one relation on 1 to 5
    // and another on 6 to 10 fits; if the second stops at 9, week 10 is left over and the group
    // does not fit.
    for (uint32_t r :
         ABase.FRelationCoursRessource->NumerosArticlesDuCoursDeRessource(ARelation.NumeroCours, c.Genre, c.Numero))
      presence = presence + ABase.FRelationCoursRessource->Get(r).DomaineRelation;
    if (!(semaines - presence).EstVide()) return false;
  }
  return true;
}

}  // namespace

void CorrigerRelationsDesSubstituts(TBaseXiZYV& ABase) {
  if (!ABase.FCours || !ABase.FRelationCoursRessource) return;
  TSauvegardeCourants sauvegarde{ABase.FCours, ABase.FRelationCoursRessource};
  IPtr<IServiceCours> service;
  TXiRelationCoursRessource& relations = *ABase.FRelationCoursRessource;
  // Group relations are only noted here and judged after the whole walk: their test adds up the
  // weeks of the class and part relations, which must first have lost the repeated and invalid
  // ones.
  std::vector<uint32_t> groupes;
  for (uint32_t cours : CoursSubstituts(ABase)) {
    if (!EstSubstitut(ABase.FCours->Get(cours).StatutCours)) continue;
    for (uint32_t r : relations.NumerosArticlesDeCoursNumero(cours)) {
      // The list of numbers was taken before the removals of this loop, so a number in it may no
      // longer have a relation.
      if (!relations.Existe(r)) continue;
      const TypeRelationCoursRessource relation = relations.Get(r);
      const G genre = relation.GenreRessource;
      if (genre != G::Groupe && genre != G::Classe && genre != G::PartieDivision) continue;
      // A relation that a later one of the same resource repeats (the index keeps equal keys in number
      // order: every one but the last of a key).
      const TCardinalDynArray memes =
          relations.NumerosArticlesDuCoursDeRessource(cours, genre, relation.NumeroRessource);
      // With relations 12, 15 and 20 on the same class, 12 and 15 lose their weeks and 20 keeps
      // its own. The list is asked again for each relation, and the last one survives whether or
      // not an emptied relation stays in the index.
      const bool repetee = memes.size() > 1 && memes.back() != r;
      const bool partieInvalide =
          genre == G::PartieDivision && (!ABase.FPartieDeClasse->Existe(relation.NumeroRessource) ||
                                         relation.NumeroRessource == ABase.FPartieDeClasse->NumeroArticleVide());
      if (repetee || partieInvalide) {
        // Asked for at the first removal only: a base with nothing to correct does not need the
        // service, and so does not raise when it is missing.
        if (!service) service = ServiceRequis<IServiceCours>(ABase);
        Retirer(*service, r);
      } else if (genre == G::Groupe) {
        groupes.push_back(r);
      }
    }
  }
  for (uint32_t r : groupes) {
    if (!relations.Existe(r) || GroupeConvientAuCours(ABase, relations.Get(r))) continue;
    if (!service) service = ServiceRequis<IServiceCours>(ABase);
    Retirer(*service, r);
  }
}

void RenumeroterCoursFils(TBaseXiZYV& ABase) {
  if (!ABase.FCours) return;
  TXiCours& table = *ABase.FCours;
  TSauvegardeCourants sauvegarde{&table};
  IPtr<IServiceCours_DirectBasNiveau> ecrivain;
  for (uint32_t pere : table.NumerosArticles()) {
    if (!table.Existe(pere)) continue;
    const TypeCours articlePere = table.Get(pere);
    if (articlePere.Parente != TypeParenteCours::CoursPere) continue;
    // x marks the children to renumber, then finds the later fathers that are pieces of the same
    // course.
    const uint32_t x = articlePere.IdentifiantCours;
    std::vector<uint32_t> identifiants;
    for (uint32_t fils : table.ListeFils(pere)) {
      TypeCours articleFils = table.Get(fils);
      if (articleFils.IdentifiantCours == x) {
        if (!ecrivain) ecrivain = ServiceRequis<IServiceCours_DirectBasNiveau>(ABase);
        articleFils.IdentifiantCours = 0;
        ecrivain->DoModifierCours(fils, articleFils);
        // Read again because the writer chose the identifier: the local copy still holds the 0
        // that asked for it, and that 0 would go into the list given to the other pieces.
        articleFils = table.Get(fils);
      }
      // Children that kept their identifier are listed too, so that position i in the list stays
      // the position of child i.
      identifiants.push_back(articleFils.IdentifiantCours);
    }
    // Children at 0 under a father at 0 have had their number by now, but 0 is not used to match
    // fathers with one another.
    if (x == 0) continue;
    for (uint32_t autre : table.ListeCoursDIdentifiant(x)) {
      // Say father 10 has identifier 500 and two children at 500, which become 901 and 902. Father
      // 20, also 500, has three children at 500: the first two take 901 and 902 here, and the
      // third keeps 500 until father 20 has its own turn in the outer loop, where it gets a new
      // one. Going back to lower numbers would disturb fathers already done.
      if (autre <= pere || !table.Existe(autre) || table.Get(autre).Parente != TypeParenteCours::CoursPere) continue;
      const TCardinalDynArray fils = table.ListeFils(autre);
      for (size_t i = 0; i < fils.size() && i < identifiants.size(); ++i) {
        TypeCours article = table.Get(fils[i]);
        // A child that already has an identifier of its own keeps it, but still uses up its
        // position in the list.
        if (article.IdentifiantCours != x) continue;
        article.IdentifiantCours = identifiants[i];
        table.ModifierArticle(fils[i], article);
      }
    }
  }
}

void CorrigerDomainesSalles(TBaseXiZYV& ABase) {
  if (!ABase.FCours || !ABase.FRelationCoursRessource) return;
  TXiCours& table = *ABase.FCours;
  TXiRelationCoursRessource& relations = *ABase.FRelationCoursRessource;
  TSauvegardeCourants sauvegarde{&table, &relations};
  TypeDomaine calendrier;
  DomaineDuCalendrier(0, calendrier);
  // The applier needs a substitution to be built; this one is given no resource to replace, as
  // only the correction of domains is used.
  TSubstitutionRessources aucune(ABase.RangBase(), TypeDomaine::DomainePlein());
  TApplicateurSubstitutionRessource applicateur(aucune);
  for (uint32_t n : table.NumerosArticles()) {
    TypeCours c{};
    if (!table.TryGet(n, c) || (c.Etat != TypeEtatCours::Impose && c.Etat != TypeEtatCours::Pose)) continue;
    applicateur.CorrigerDomainesRelationDuCours(n, G::Salle, c.Periode, calendrier);
  }
  // This second walk comes after the first has ended, so the rooms copied to the fathers carry the
  // weeks already corrected on the children.
  IPtr<IServiceRessourceCoursDirect> service;
  for (uint32_t n : table.NumerosArticles()) {
    TypeCours fils{};
    if (!table.TryGet(n, fils) || fils.StatutCours != S::EnseignementNormal ||
        fils.Parente != TypeParenteCours::CoursFils || !table.Existe(fils.NumeroCoursPere))
      continue;
    for (uint32_t r : relations.NumerosArticlesDuCoursDuGenre(n, G::Salle)) {
      TypeRelationCoursRessource salle = relations.Get(r);
      // The room alone is compared: a father that already has it, on whatever weeks, is left as it
      // is.
      if (relations.NumeroArticleDuCoursDeRessource(fils.NumeroCoursPere, G::Salle, salle.NumeroRessource) != 0)
        continue;
      if (!service) service = ServiceRequis<IServiceRessourceCoursDirect>(ABase);
      // The child's relation serves as the model: with its identifier cleared and its course
      // replaced by the father, what remains, the weeks included, is the child's. `salle` is a
      // copy, so the child's own relation does not change.
      salle.Ident = 0;
      salle.NumeroCours = fils.NumeroCoursPere;
      uint32_t cree = 0;
      service->CreerSurModele(salle, cree);
    }
  }
}

TCardinalDynArray CorrigerNomsDeGroupesDesPrecisions(TBaseXiZYV& ABase) {
  TCardinalDynArray corriges;
  if (!ABase.FCours || !ABase.FRelationCoursRessource) return corriges;
  TXiCours& table = *ABase.FCours;
  TXiRelationCoursRessource& relations = *ABase.FRelationCoursRessource;
  TSauvegardeCourants sauvegarde{&table, &relations};
  for (uint32_t n : table.NumerosArticles()) {
    TypeCours c{};
    if (!table.TryGet(n, c) || c.StatutCours != S::EnseignementNormal || c.Parente == TypeParenteCours::CoursFils)
      continue;
    const TCardinalDynArray siennes = relations.NumerosArticlesDeCoursNumero(n);
    // A set, because a relation can match several others. With the names A, B, A, A and an empty
    // one, the first, third and fourth relations are chosen, once each; empty names never match.
    EnsembleCardinal choisies;
    for (size_t i = 0; i < siennes.size(); ++i)
      for (size_t j = i + 1; j < siennes.size(); ++j) {
        const std::string nom = relations.Get(siennes[i]).NomGroupe.VersChaine();
        if (!nom.empty() && nom == relations.Get(siennes[j]).NomGroupe.VersChaine()) {
          choisies.Add(siennes[i]);
          choisies.Add(siennes[j]);
        }
      }
    if (choisies.Count() == 0) continue;
    // The call below receives the base and the relations but no course number, so the course is
    // first made the current article.
    table.AccederParNumero(n);
    SimplifierCoursPereSiFilsSuperposes(ABase, choisies);
    corriges.push_back(n);
  }
  return corriges;
}

void CorrigerAnnulationsDesSubstituts(TBaseXiZYV& ABase) {
  if (!ABase.FCours || !ABase.FRelationCoursSubstitut) return;
  TSauvegardeCourants sauvegarde{ABase.FCours};
  IPtr<IServiceSubstitut> service = ServiceRequis<IServiceSubstitut>(ABase);
  TypeEnsembleStatut normaux;
  normaux.Inclure(S::EnseignementNormal);
  TAnalyseurSuperposition analyseur(ABase, normaux);
  // The study goes on past every movable blocking course, to find them all.
  TypeObstaclesSuperposition arret;
  arret.Inclure(TypeObstacleSuperposition::rasGenantsCollectifs);
  for (uint32_t n : CoursSubstituts(ABase)) {
    TypeCours substitut{};
    if (!ABase.FCours->TryGet(n, substitut) || !EstPlace(substitut.Etat) || substitut.DomaineCours.EstVide()) continue;
    // One analyser serves the whole loop; its two answers, the blocking courses and the cousins
    // already cancelled, are read before the next search.
    analyseur.ChercherGenants(n, ABase.FCours->PlaceVraieEtDuree(n), arret);
    TCardinalDynArray genants = analyseur.GetListeGenantsSimples();
    // A course cancelled on those weeks for another reason keeps the room made too, so that lifting that
    // cancellation does not put it back over the substitute; the course it replaces is cancelled by the
    // replacement itself.
    const uint32_t remplace = ABase.FRelationCoursSubstitut->NumeroCoursRemplace(n);
    const TypeDomaine substitution = ABase.FRelationCoursSubstitut->DomaineSubstitutionDeSubstitutNumero(n);
    for (const TypeNumeroEtDomaine& deja : analyseur.CousinsDejaAnnules().GetListe()) {
      // If the substitute replaces course 40 on weeks 5 and 6 and course 40 is cancelled on 5 to
      // 8, weeks 7 and 8 remain and it joins the list; cancelled on 5 and 6 only, nothing remains
      // and it is left out. For another course the whole cancelled domain counts.
      const TypeDomaine reste = deja.Numero == remplace ? deja.Domaine - substitution : deja.Domaine;
      if (!reste.EstVide() && std::find(genants.begin(), genants.end(), deja.Numero) == genants.end())
        genants.push_back(deja.Numero);
    }
    for (uint32_t genant : genants) {
      TypeCours cours{};
      if (!ABase.FCours->TryGet(genant, cours)) continue;
      // Only the shared weeks are cancelled: a course on weeks 1 to 20 facing a substitute on 5
      // and 6 loses those two. Without a shared week the service is not called.
      const TypeDomaine semaines = cours.DomaineCours * substitut.DomaineCours;
      if (!semaines.EstVide())
        service->AnnulerCours(genant, semaines, TypeGenreCauseAnnulation::gcaPourFairePlace, 0, false);
    }
  }
}

}  // namespace nv
