// Pupil memberships, guardians, meetings and civilities over the tables of a timetable base.
#include "engine/domain/eleves_responsables.h"

#include <algorithm>

#include "engine/domain/acces_articles.h"
#include "engine/domain/predicats_cours_ressource.h"
#include "model/shared/table_drv_civilite.h"
#include "model/shared/table_drv_responsable.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_relation_ressource_eleve.h"
#include "model/timetable/table_zyv_relations_rencontre.h"
#include "model/timetable/table_zyv_rencontres.h"

namespace nv {

using G = TypeGenreRessource;

namespace eleves_detail {

// The pupil's resources of one genre, in the order of its relation rows and without removing
// duplicates. A pupil with no such relation gives an empty array, so callers need no separate
// test.
TCardinalDynArray RessourcesDEleve(TBaseXiZYV& ABase, uint32_t ANumeroEleve, TypeGenreRessource AGenre) {
  TCardinalDynArray ressources;
  for (uint32_t relation :
       ABase.FRelationRessourceEleve->NumerosArticlesDeEleveNumeroDansGenreRessource(ANumeroEleve, AGenre))
    ressources.push_back(ABase.FRelationRessourceEleve->GetArticleEx(relation)->FContenu.NumeroRessource);
  return ressources;
}

// The relations are queried for classes and class parts alone; another genre gives an empty array,
// which the walks and counts built on this take as "no pupils".
TCardinalDynArray ElevesDeRessource(TBaseXiZYV& ABase, TypeGenreRessource AGenre, uint32_t ANumeroRessource) {
  if (AGenre != G::Classe && AGenre != G::PartieDivision) return {};
  return ABase.FRelationRessourceEleve->NumerosElevesDeRessourceNumeroEtGenre(ANumeroRessource, AGenre);
}

// Null marks a genre that is not a pupil membership, so callers test the pointer before using it.
// The table still belongs to the base.
TXiCourant* TableDuGenre(TBaseXiZYV& ABase, TypeGenreRessource AGenre) {
  if (AGenre == G::Classe) return ABase.FClasse;
  if (AGenre == G::PartieDivision) return ABase.FPartieDeClasse;
  return nullptr;
}

}  // namespace eleves_detail

namespace {

// Positions the relation table on the row (genre, resource, pupil) found through AIndex.
bool AccederRelation(TBaseXiZYV& ABase, TIndexComparaison<TypeRelationRessourceEleve>& AIndex,
                     TypeGenreRessource AGenre, uint32_t ANumeroRessource, uint32_t ANumeroEleve) {
  // The key fields are set by name, so the same mask serves both indexes, whatever order each one
  // compares them in. The 3 passed below matches the three fields filled here.
  TypeRelationRessourceEleve masque{};
  masque.GenreRessource = AGenre;
  masque.NumeroRessource = ANumeroRessource;
  masque.NumeroEleve = ANumeroEleve;
  return Positionner(*ABase.FRelationRessourceEleve, AIndex.TrouverNumero(masque, 3));
}

}  // namespace

// This and the next routine reach the same row through different indexes, and their number
// parameters come in a different order. Both numbers are plain uint32_t, so a swapped call
// compiles without complaint.
bool AccederRelationRessourceEleve(TBaseXiZYV& ABase, TypeGenreRessource AGenre, uint32_t ANumeroRessource,
                                   uint32_t ANumeroEleve) {
  return AccederRelation(ABase, *ABase.FRelationRessourceEleve->FIndexParGenreRessourceEtEleve, AGenre,
                         ANumeroRessource, ANumeroEleve);
}

bool AccederRelationEleveRessource(TBaseXiZYV& ABase, uint32_t ANumeroEleve, TypeGenreRessource AGenre,
                                   uint32_t ANumeroRessource) {
  return AccederRelation(ABase, *ABase.FRelationRessourceEleve->FIndexParEleveGenreEtRessource, AGenre,
                         ANumeroRessource, ANumeroEleve);
}

bool AccederPremiereRelationDEleveDuGenre(TBaseXiZYV& ABase, TypeGenreRessource AGenre, uint32_t ANumeroEleve) {
  // The list is tested before front() is read, since front() on an empty array is undefined.
  const TCardinalDynArray relations =
      ABase.FRelationRessourceEleve->NumerosArticlesDeEleveNumeroDansGenreRessource(ANumeroEleve, AGenre);
  return !relations.empty() && Positionner(*ABase.FRelationRessourceEleve, relations.front());
}

// The test bears on the relation rows alone: the class itself is not read.
bool EleveCourantAUneClasse(TBaseXiZYV& ABase) {
  return !eleves_detail::RessourcesDEleve(ABase, ABase.FEleve->NumArticleCourant(), G::Classe).empty();
}
bool EleveCourantSansClasse(TBaseXiZYV& ABase) { return !EleveCourantAUneClasse(ABase); }

uint32_t NombreElevesDeRessourceCourante(TBaseXiZYV& ABase, TypeGenreRessource AGenre) {
  TXiCourant* table = eleves_detail::TableDuGenre(ABase, AGenre);
  // Another genre has no table whose current article could be read, so the answer is 0 before the
  // pointer is used.
  if (!table) return 0;
  return static_cast<uint32_t>(eleves_detail::ElevesDeRessource(ABase, AGenre, table->NumArticleCourant()).size());
}

bool ParcoursRessourcesDEleve(TBaseXiZYV& ABase, uint32_t ANumeroEleve, const TRoutineRessource& ARoutine,
                              void* ADonnees) {
  // Both tables may move during the walk, whichever genre comes up. The guard puts them back when
  // it goes out of scope, which covers the early return and an exception from the routine.
  TSauvegardeCourants sauvegarde{ABase.FClasse, ABase.FPartieDeClasse};
  for (uint32_t relation : ABase.FRelationRessourceEleve->NumerosArticlesDEleveNumero(ANumeroEleve)) {
    // A copy of the row, not a reference, so the genre and number stay valid whatever the routine
    // does to the relations table.
    const TypeRelationRessourceEleve r = ABase.FRelationRessourceEleve->GetArticleEx(relation)->FContenu;
    TXiCourant* table = eleves_detail::TableDuGenre(ABase, r.GenreRessource);
    // A relation of another genre, or one whose resource cannot be made current, is passed over
    // and the walk goes on.
    if (!table || !Positionner(*table, r.NumeroRessource)) continue;
    TypeRessourceParcourue ressource;
    ressource.Donnees = ADonnees;
    ressource.Genre = r.GenreRessource;
    ressource.Numero = r.NumeroRessource;
    ressource.NombreOccurrences = 1;
    ressource.Domaine = TypeDomaine::DomaineVide();
    if (ARoutine(ressource)) return true;
  }
  return false;
}

// The set keeps a group once even when several memberships lead to it: with class 4 and part 9
// both components of group 20, the pupil gets 20 a single time. Groups already in AGroupes stay
// there.
void GroupesDEleve(TBaseXiZYV& ABase, uint32_t ANumeroEleve, EnsembleCardinal& AGroupes) {
  for (G genre : {G::Classe, G::PartieDivision})
    for (uint32_t ressource : eleves_detail::RessourcesDEleve(ABase, ANumeroEleve, genre))
      for (uint32_t groupe : ABase.FRelationGroupeComposante->ListeGroupesDeComposante(genre, ressource))
        AGroupes.Add(groupe);
}

uint32_t NombreGroupesDEleve(TBaseXiZYV& ABase, uint32_t ANumeroEleve) {
  // The count needs a fresh set, because GroupesDEleve adds to what it is given.
  EnsembleCardinal groupes;
  GroupesDEleve(ABase, ANumeroEleve, groupes);
  return static_cast<uint32_t>(groupes.Count());
}
uint32_t NombreGroupesDEleveCourant(TBaseXiZYV& ABase) {
  return NombreGroupesDEleve(ABase, ABase.FEleve->NumArticleCourant());
}

// Recomputes the group set of each pupil, so the cost grows with the pupils and their memberships.
// Counts of 2, 5 and 3 give 5; a base with no pupil gives 0.
uint32_t NombreMaxGroupesParEleve(TBaseXiZYV& ABase) {
  uint32_t maximum = 0;
  TypeIter<TypeEleve> iter = ABase.FEleve->FIndexCreation->FromStart();
  while (iter.Suivant()) maximum = std::max(maximum, NombreGroupesDEleve(ABase, iter.Numero()));
  return maximum;
}

bool DerniereClasseEleveDansEtablissement(TBaseXiZYV& ABase, uint32_t ANumeroEleve, uint32_t ANumeroEtablissement,
                                          bool ADefaut) {
  // An unknown pupil answers false even when ADefaut is true; the default is kept for an existing
  // pupil without a class.
  if (ANumeroEleve == 0 || !ABase.FEleve->GetArticle(ANumeroEleve)) return false;
  const uint32_t classe = ABase.FRelationRessourceEleve->NumeroDerniereClasseDeLEleve(ANumeroEleve);
  if (classe == 0) return ADefaut;
  TypeClasse c;
  if (!ABase.FClasse->TryGet(classe, c)) return false;
  return c.NumeroEtablissement == ANumeroEtablissement;
}

// Unlike the form by number, this does not check that the pupil exists: when the current number
// leads to no class, the answer is ADefaut.
bool DerniereClasseEleveCouranteDansEtablissement(TBaseXiZYV& ABase, uint32_t ANumeroEtablissement, bool ADefaut) {
  const uint32_t classe =
      ABase.FRelationRessourceEleve->NumeroDerniereClasseDeLEleve(ABase.FEleve->NumArticleCourant());
  if (classe == 0) return ADefaut;
  TypeClasse c;
  if (!ABase.FClasse->TryGet(classe, c)) return false;
  return c.NumeroEtablissement == ANumeroEtablissement;
}

namespace {

// Part AQ conflicts with part AP: a group has both as components, or a normal-teaching course of AP is
// incompatible with AQ.
bool PartiesEnConflit(TBaseXiZYV& ABase, uint32_t AP, uint32_t AQ) {
  // Without this test a part belonging to any group would conflict with itself, since it shares
  // all its groups with itself.
  if (AP == AQ) return false;
  const TCardinalDynArray groupesP = ABase.FRelationGroupeComposante->ListeGroupesDeComposante(G::PartieDivision, AP);
  for (uint32_t groupe : ABase.FRelationGroupeComposante->ListeGroupesDeComposante(G::PartieDivision, AQ))
    if (std::find(groupesP.begin(), groupesP.end(), groupe) != groupesP.end()) return true;
  // Reached only when no group is shared. The test runs one way: the courses of AP are walked and
  // each, while current, is tried against AQ. The first incompatible one stops the walk with true.
  return ParcoursCoursDeRessourceSurDomaine(ABase, G::PartieDivision, AP, TypeStatutCours::EnseignementNormal,
                                            TypeDomaine::DomainePlein(), {},
                                            [&] { return CoursCourantIncompatibleAvecPartie(ABase, AQ); });
}

}  // namespace

bool ElevePeutEtreDansPartie(TBaseXiZYV& ABase, uint32_t ANumeroPartie, uint32_t ANumeroEleve) {
  TypePartieDeClasse partie;
  if (!ABase.FPartieDeClasse->TryGet(ANumeroPartie, partie)) return false;
  // NumeroDerniereClasseDeLEleve gives 0 for a pupil without a class, which would equal the 0 of a
  // part without a class; the second condition refuses that match.
  if (ABase.FRelationRessourceEleve->NumeroDerniereClasseDeLEleve(ANumeroEleve) != partie.NumeroClasse ||
      partie.NumeroClasse == 0)
    return false;
  // The wanted part goes first, so its courses are the ones walked. A pupil with no part yet
  // passes straight through, and a part it already has raises no conflict.
  for (uint32_t autre : eleves_detail::RessourcesDEleve(ABase, ANumeroEleve, G::PartieDivision))
    if (PartiesEnConflit(ABase, ANumeroPartie, autre)) return false;
  return true;
}

bool AccederResponsablesEleveCourant(TBaseXiZYV& ABase) {
  return Positionner(*ABase.FResponsablesEleve,
                     ABase.FResponsablesEleve->NumeroArticleDEleveNumero(ABase.FEleve->NumArticleCourant()));
}

bool AccederResponsablesEleveNumero(TBaseXiZYV& ABase, uint32_t ANumeroEleve) {
  return Positionner(*ABase.FResponsablesEleve, ABase.FResponsablesEleve->NumeroArticleDEleveNumero(ANumeroEleve));
}

// AResponsables is filled on both paths, so the caller never reads what it held before. The 0 test
// comes first and spares the read when the pupil has no row.
void ResponsablesDEleve(TBaseXiZYV& ABase, uint32_t ANumeroEleve, TypeResponsablesEleve& AResponsables) {
  const uint32_t article = ABase.FResponsablesEleve->NumeroArticleDEleveNumero(ANumeroEleve);
  if (article == 0 || !ABase.FResponsablesEleve->TryGet(article, AResponsables))
    ABase.FResponsablesEleve->InitialiserArticle(AResponsables);
}

bool ResponsableCourantEstDelegue(TBaseXiZYV& ABase) {
  const auto* article = ABase.FResponsable->GetArticle(ABase.FResponsable->NumArticleCourant());
  return article && article->FContenu.EstDelegue;
}

uint32_t DureeRencontresIndispensablesDeProfesseur(TBaseXiZYV& ABase, uint32_t ANumeroProfesseur,
                                                   uint32_t ANumeroSession) {
  uint32_t duree = 0;
  for (uint32_t rencontre : ABase.FRencontre->NumerosArticlesDeProfesseurNumero(ANumeroProfesseur)) {
    const TypeRencontre& r = ABase.FRencontre->GetArticleEx(rencontre)->FContenu;
    // Both conditions must hold: for session 1, indispensable meetings of 2 and 3 there and an
    // optional one of 4 add up to 5, in the unit of Duree.
    if (r.NumeroSessionRencontre == ANumeroSession && r.EstIndispensable) duree += r.Duree;
  }
  return duree;
}

// Starts from the guardian's relation rows, then checks session, teacher and pupil on each
// meeting, as a guardian may have meetings about several pupils.
bool RencontreExisteAvecResponsable(TBaseXiZYV& ABase, uint32_t ANumeroSession, uint32_t ANumeroResponsable,
                                    uint32_t ANumeroProfesseur, uint32_t ANumeroEleve) {
  for (uint32_t rencontre :
       ABase.FRelationRencontreResponsable->NumerosRencontresDeResponsableNumero(ANumeroResponsable)) {
    const auto* article = ABase.FRencontre->GetArticle(rencontre);
    // A relation whose meeting cannot be found is skipped and does not end the search.
    if (!article) continue;
    const TypeRencontre& r = article->FContenu;
    if (r.NumeroSessionRencontre == ANumeroSession && r.NumeroProfesseur == ANumeroProfesseur &&
        r.NumeroEleve == ANumeroEleve)
      return true;
  }
  return false;
}

bool TousResponsablesOntRencontre(TBaseXiZYV& ABase, uint32_t ANumeroSession, uint32_t ANumeroProfesseur,
                                  uint32_t ANumeroEleve) {
  const TCardinalDynArray responsables = ABase.FResponsablesEleve->NumerosResponsablesDEleveNumero(
      ANumeroEleve, TypeIndiceRechercheResponsable::tRechercheTous);
  // Without this test the loop below would have nothing to refuse and a pupil with no guardian
  // would answer true.
  if (responsables.empty()) return false;
  for (uint32_t responsable : responsables)
    if (!RencontreExisteAvecResponsable(ABase, ANumeroSession, responsable, ANumeroProfesseur, ANumeroEleve))
      return false;
  return true;
}

namespace {
// Walks the whole meetings table and counts the rows AGarder accepts. The filter is called during
// the walk and not kept, so a lambda may capture its caller's parameters by reference.
template <class F>
uint32_t CompterRencontres(TBaseXiZYV& ABase, F AGarder) {
  uint32_t nombre = 0;
  TypeIter<TypeRencontre> iter = ABase.FRencontre->FIndexCreation->FromStart();
  while (iter.Suivant())
    if (AGarder(iter.FArticle->FContenu)) ++nombre;
  return nombre;
}
}  // namespace

uint32_t NombreRencontresIndispensables(TBaseXiZYV& ABase) {
  return CompterRencontres(ABase, [](const TypeRencontre& r) { return r.EstIndispensable; });
}

uint32_t NombreRencontresSelonEtat(TBaseXiZYV& ABase, TypeEtatCours AEtat, TypeVoeuRencontre AVoeuEleve,
                                   TypeVoeuRencontre AVoeuProfesseur, bool AEstExtraite) {
  return CompterRencontres(ABase, [&](const TypeRencontre& r) {
    // All four criteria are compared for equality: AEstExtraite false counts the meetings that are
    // not extracted, it does not lift the condition.
    return r.Etat == AEtat && r.VoeuEleve == AVoeuEleve && r.VoeuProfesseur == AVoeuProfesseur &&
           r.EstExtraite == AEstExtraite;
  });
}

std::string StrNomCiviliteCourante(TBaseXiZYV& ABase) {
  // The article is null when the current number designates none, and the answer is then the empty
  // text.
  const auto* article = ABase.FCivilite->GetArticle(ABase.FCivilite->NumArticleCourant());
  return article ? article->FContenu.Nom : std::string();
}

std::string StrNomCiviliteNumero(TBaseXiZYV& ABase, uint32_t ANumeroCivilite) {
  if (ANumeroCivilite == 0) return {};
  const auto* article = ABase.FCivilite->GetArticle(ANumeroCivilite);
  return article ? article->FContenu.Nom : std::string();
}

}  // namespace nv
