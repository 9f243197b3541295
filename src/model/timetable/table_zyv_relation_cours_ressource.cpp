// Generated part and look-ups of the course-resource relation.
#include "model/timetable/table_zyv_relation_cours_ressource.h"

#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_ponderation.h"

namespace nv {

// Answers which resources a course uses and which courses use a resource, on given weeks. Two
// walks carry most look-ups: one follows the index by course, the other the index by resource, and
// each hands the matching relations to a lambda that filters and collects them. Resource look-ups
// that depend on status, parentage or place also read the course table. The last methods start
// from a relation number and choose between the relation's own value and its course's, using the
// same empty values that InitialiserArticle writes.
NV_TABLE_DEFINITIONS(RelationCoursRessource)

namespace {

using TLienCoursRessource = TypeRelationCoursRessource;
using G = TypeGenreRessource;

}  // namespace

// The article is emptied first, so the defaults set afterwards survive. The alternation and
// subject tables may be absent, and 0 then serves as the empty value.
// NumeroAlternanceDeLaRelationCoursRessourceNumero and
// NumeroMatiereDeLaRelationCoursRessourceNumero work out the same values to recognise an unset
// field, so a change here must be made there too.
void TXiRelationCoursRessource::InitialiserArticle(TLienCoursRessource& AArticle) {
  ViderArticle(AArticle);
  AArticle.DomaineRelation = TypeDomaine::DomainePlein();
  AArticle.NumeroAlternance =
      FTableAlternance ? FTableAlternance->NumeroAlternanceStd(TypeOrigineCreationAlternance::OCA_Vide) : 0;
  AArticle.NumeroMatiere = FTableMatiere ? FTableMatiere->NumeroArticleVide() : 0;
  AArticle.RessourceObligatoire = true;
}

// --- Walks ---

template <class F>
void TXiRelationCoursRessource::PourChaqueRelationDuCours(uint32_t ANumeroCours, G AGenre, uint32_t ANumero,
                                                          int32_t ANiveau, F AFaire) {
  // ANiveau says how many key fields count, in the order course, kind, number: 1 takes all
  // relations of the course, 2 those of one kind, 3 those of one resource. Fields beyond the level
  // are ignored, so callers at level 1 pass G::Professeur and 0 as mere fillers and still get
  // every kind.
  TLienCoursRessource masque{};
  masque.NumeroCours = ANumeroCours;
  masque.GenreRessource = AGenre;
  masque.NumeroRessource = ANumero;
  TypeIter<TLienCoursRessource> iter = FIndexParCoursEtRessource->InitSearch(masque, ANiveau);
  while (iter.Suivant()) {
    // The lambda receives the stored record by reference, not a copy, so whatever must outlast the
    // walk has to be copied out.
    const TLienCoursRessource& relation = iter.FArticle->FContenu;
    // The index is sorted, so the first relation outside the asked prefix ends the walk. Each
    // extra field is compared only when the level includes it.
    if (relation.NumeroCours != ANumeroCours || (ANiveau >= 2 && relation.GenreRessource != AGenre) ||
        (ANiveau >= 3 && relation.NumeroRessource != ANumero))
      break;
    AFaire(iter.Numero(), relation);
  }
}

// Both fields of the resource are always compared, because numbers are meaningful only within a
// kind: teacher 5 and room 5 are different resources.
template <class F>
void TXiRelationCoursRessource::PourChaqueRelationDeRessource(G AGenre, uint32_t ANumero, F AFaire) {
  TLienCoursRessource masque{};
  masque.GenreRessource = AGenre;
  masque.NumeroRessource = ANumero;
  TypeIter<TLienCoursRessource> iter = FIndexParRessourceEtCours->InitSearch(masque, 2);
  while (iter.Suivant()) {
    const TLienCoursRessource& relation = iter.FArticle->FContenu;
    if (relation.GenreRessource != AGenre || relation.NumeroRessource != ANumero) break;
    AFaire(iter.Numero(), relation);
  }
}

// --- Relations of a resource ---

TCardinalDynArray TXiRelationCoursRessource::NumerosArticlesDeRessourceNumeroEtGenre(uint32_t ANumero, G AGenre) {
  TCardinalDynArray numeros;
  NumerosArticlesDeRessourceNumeroEtGenre(ANumero, AGenre, numeros);
  return numeros;
}

void TXiRelationCoursRessource::NumerosArticlesDeRessourceNumeroEtGenre(uint32_t ANumero, G AGenre,
                                                                        TCardinalDynArray& ANumeros) {
  // The caller's list is emptied first, so it never mixes results of two calls, and a resource
  // without relations leaves it empty.
  ANumeros.clear();
  PourChaqueRelationDeRessource(AGenre, ANumero,
                                [&](uint32_t n, const TLienCoursRessource&) { ANumeros.push_back(n); });
}

TCardinalDynArray TXiRelationCoursRessource::NumerosArticlesDeRessource(G AGenre, uint32_t ANumero,
                                                                        const TypeEnsembleStatut& AStatutsDuCours,
                                                                        const TypeDomaine& ADomaine, bool ATout) {
  TCardinalDynArray numeros;
  PourChaqueRelationDeRessource(AGenre, ANumero, [&](uint32_t n, const TLienCoursRessource& ARelation) {
    // ATout lifts only the week test. The status filter still applies, and a relation whose course
    // is not found is left out without an exception.
    if (!ATout && !ARelation.DomaineRelation.Rencontre(ADomaine)) return;
    const TArticleXi<TypeCours>* cours = FTableCours->GetArticle(ARelation.NumeroCours);
    if (cours && AStatutsDuCours.Contient(cours->FContenu.StatutCours)) numeros.push_back(n);
  });
  return numeros;
}

TCardinalDynArray TXiRelationCoursRessource::NumerosArticlesDeRessource(G AGenre, uint32_t ANumero,
                                                                        const TypeDomaine& ADomaine) {
  TCardinalDynArray numeros;
  PourChaqueRelationDeRessource(AGenre, ANumero, [&](uint32_t n, const TLienCoursRessource& ARelation) {
    if (ARelation.DomaineRelation.Rencontre(ADomaine)) numeros.push_back(n);
  });
  return numeros;
}

TCardinalDynArray TXiRelationCoursRessource::NumerosCoursDeRessource(G AGenre, uint32_t ANumero,
                                                                     const TypeEnsembleStatut& AStatutsDuCours,
                                                                     const TypeDomaine& ADomaine,
                                                                     const TypeEnsembleParenteCours& AParentesRefusees,
                                                                     bool ATout) {
  // Courses are gathered in a set because one course can have several relations to the same
  // resource, for instance on different weeks; it must come out once. As above, ATout lifts only
  // the week test, while status and refused parentages still count.
  EnsembleCardinal cours;
  PourChaqueRelationDeRessource(AGenre, ANumero, [&](uint32_t, const TLienCoursRessource& ARelation) {
    if (!ATout && !ARelation.DomaineRelation.Rencontre(ADomaine)) return;
    const TArticleXi<TypeCours>* article = FTableCours->GetArticle(ARelation.NumeroCours);
    if (!article || !AStatutsDuCours.Contient(article->FContenu.StatutCours) ||
        AParentesRefusees.Contient(article->FContenu.Parente))
      return;
    cours.Add(ARelation.NumeroCours);
  });
  return cours.ToArray();
}

TypeNumerosEtDomaines TXiRelationCoursRessource::ListeCoursDeRessourceNumeroDuGenre(
    G AGenre, uint32_t ANumero, const TypeEnsembleStatut& AStatutsDuCours, const TypeDomaine& ADomaineDeReference) {
  TypeNumerosEtDomaines liste;
  // One entry per relation, not per course: a course tied twice to the resource on the reference
  // weeks appears twice. Each entry carries the relation's whole domain, not its part within
  // ADomaineDeReference.
  for (uint32_t n : NumerosArticlesDeRessource(AGenre, ANumero, AStatutsDuCours, ADomaineDeReference, false)) {
    const TLienCoursRessource& relation = GetArticleEx(n)->FContenu;
    liste.push_back(TypeNumeroEtDomaine{relation.NumeroCours, relation.DomaineRelation, 0});
  }
  return liste;
}

TCardinalDynArray TXiRelationCoursRessource::NumerosCoursDeRessourceChevauchantSur(
    G AGenre, uint32_t ANumero, const TypeEnsembleStatut& AStatutsDuCours, const TypePlaceEtDuree& APlaceDuree) {
  // The asked weeks are cut to the domain mask once; the later intersections start from this value
  // and so cannot bring other weeks back.
  const uint64_t semaines = APlaceDuree.Domaine.Valeur() & TypeDomaine::Masque;
  const uint32_t debut = APlaceDuree.Place;
  // The end is exclusive: place 10 with duration 4 occupies places 10 to 13, and fin is 14.
  const uint32_t fin = APlaceDuree.Place + APlaceDuree.Duree;
  EnsembleCardinal cours;
  PourChaqueRelationDeRessource(AGenre, ANumero, [&](uint32_t, const TLienCoursRessource& ARelation) {
    const uint64_t semainesRelation = ARelation.DomaineRelation.Valeur() & semaines;
    if (semainesRelation == 0) return;
    const TArticleXi<TypeCours>* article = FTableCours->GetArticle(ARelation.NumeroCours);
    if (!article) return;
    const TypeCours& c = article->FContenu;
    // Father courses are left out; their children are examined through their own relations and
    // counted at their real place.
    if (!AStatutsDuCours.Contient(c.StatutCours) || c.Parente == TypeParenteCours::CoursPere) return;
    // A week must be shared by all three domains: the asked one, the relation's and the course's.
    // A relation on weeks 1 to 10 of a course held on weeks 6 to 20 does not count when only week
    // 3 is asked.
    if ((semainesRelation & c.DomaineCours.Valeur()) == 0) return;
    // A child stands at its father's place; its real place cannot be known without its father.
    if (c.Parente == TypeParenteCours::CoursFils && !FTableCours->Existe(c.NumeroCoursPere)) return;
    const uint32_t place = FTableCours->PlaceVraie(c);
    // Both bounds are strict, so courses that merely touch do not overlap. With places 10 to 13
    // asked, a course starting at 14 is refused because fin is not above its place, and one at 8
    // with duration 2 is refused because it ends at 10; one starting at 13 is taken.
    if (fin > place && debut < place + c.Duree) cours.Add(ARelation.NumeroCours);
  });
  return cours.ToArray();
}

TCardinalDynArray TXiRelationCoursRessource::NumerosDArticlesDeProfesseurProprietaireNumero(uint32_t ANumero) {
  TCardinalDynArray numeros;
  // The search key holds no owner, so this walks the relations of all rooms and filters them, at a
  // cost that grows with their number. Passing 0 lists the room relations without an owner.
  TLienCoursRessource masque{};
  masque.GenreRessource = G::Salle;
  TypeIter<TLienCoursRessource> iter = FIndexParRessourceEtCours->InitSearch(masque, 1);
  // Only the kind may end the loop. Owners are not grouped in this order, so the owner test has to
  // stay in the body; as a loop condition it would stop at the first room of someone else.
  while (iter.Suivant() && iter.FArticle->FContenu.GenreRessource == G::Salle)
    if (iter.FArticle->FContenu.NumeroProfesseurProprietaire == ANumero) numeros.push_back(iter.Numero());
  return numeros;
}

// --- Relations of a course ---

TCardinalDynArray TXiRelationCoursRessource::NumerosArticlesDuCoursSurDomaine(uint32_t ANumeroCours,
                                                                              const TypeDomaine& ADomaine) {
  TCardinalDynArray numeros;
  PourChaqueRelationDuCours(ANumeroCours, G::Professeur, 0, 1, [&](uint32_t n, const TLienCoursRessource& ARelation) {
    if (ARelation.DomaineRelation.Rencontre(ADomaine)) numeros.push_back(n);
  });
  return numeros;
}

TCardinalDynArray TXiRelationCoursRessource::NumerosArticlesDuCoursDuGenreSurDomaine(uint32_t ANumeroCours, G AGenre,
                                                                                     const TypeDomaine& ADomaine) {
  TCardinalDynArray numeros;
  PourChaqueRelationDuCours(ANumeroCours, AGenre, 0, 2, [&](uint32_t n, const TLienCoursRessource& ARelation) {
    if (ARelation.DomaineRelation.Rencontre(ADomaine)) numeros.push_back(n);
  });
  return numeros;
}

TCardinalDynArray TXiRelationCoursRessource::NumerosArticlesDuCoursDuGenre(uint32_t ANumeroCours, G AGenre) {
  TCardinalDynArray numeros;
  PourChaqueRelationDuCours(ANumeroCours, AGenre, 0, 2,
                            [&](uint32_t n, const TLienCoursRessource&) { numeros.push_back(n); });
  return numeros;
}

uint32_t TXiRelationCoursRessource::NumeroArticleDuCoursDeRessource(uint32_t ANumeroCours, G AGenre, uint32_t ANumero) {
  TLienCoursRessource masque{};
  masque.NumeroCours = ANumeroCours;
  masque.GenreRessource = AGenre;
  masque.NumeroRessource = ANumero;
  // Gives a single relation number whatever its weeks. Where a resource may be tied to the course
  // more than once, the list forms below give all its relations.
  return FIndexParCoursEtRessource->TrouverNumero(masque, 3);
}

TCardinalDynArray TXiRelationCoursRessource::NumerosArticlesDuCoursDeRessource(uint32_t ANumeroCours, G AGenre,
                                                                               uint32_t ANumero) {
  TCardinalDynArray numeros;
  PourChaqueRelationDuCours(ANumeroCours, AGenre, ANumero, 3,
                            [&](uint32_t n, const TLienCoursRessource&) { numeros.push_back(n); });
  return numeros;
}

TCardinalDynArray TXiRelationCoursRessource::NumerosArticlesDuCoursDeRessource(uint32_t ANumeroCours, G AGenre,
                                                                               uint32_t ANumero,
                                                                               const TypeDomaine& ADomaine) {
  TCardinalDynArray numeros;
  PourChaqueRelationDuCours(ANumeroCours, AGenre, ANumero, 3, [&](uint32_t n, const TLienCoursRessource& ARelation) {
    if (ARelation.DomaineRelation.Rencontre(ADomaine)) numeros.push_back(n);
  });
  return numeros;
}

void TXiRelationCoursRessource::ListesRessourcesDeCoursNumero(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                                              TypeListesRessources& AListes) {
  // Emptied before the walk, so a course without relations on these weeks leaves empty lists
  // rather than those of an earlier call.
  AListes.Vider();
  PourChaqueRelationDuCours(ANumeroCours, G::Professeur, 0, 1, [&](uint32_t, const TLienCoursRessource& ARelation) {
    if (ARelation.DomaineRelation.Rencontre(ADomaine)) AListes[ARelation.GenreRessource].Add(ARelation.NumeroRessource);
  });
}

void TXiRelationCoursRessource::EnsemblesRessourcesDeCoursNumero(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                                                 TypeEnsemblesRessources& AEnsembles) {
  AEnsembles.Vider();
  PourChaqueRelationDuCours(ANumeroCours, G::Professeur, 0, 1, [&](uint32_t, const TLienCoursRessource& ARelation) {
    if (ARelation.DomaineRelation.Rencontre(ADomaine))
      AEnsembles[ARelation.GenreRessource].Add(ARelation.NumeroRessource);
  });
}

TCardinalDynArray TXiRelationCoursRessource::NumerosRessourcesDuCoursDuGenre(uint32_t ANumeroCours, G AGenre,
                                                                             const TypeDomaine& ADomaine) {
  // The set merges repeated relations of one resource. NombreRessourcesDuCoursDuGenre depends on
  // this: a teacher present through two relations counts as one.
  EnsembleCardinal ressources;
  PourChaqueRelationDuCours(ANumeroCours, AGenre, 0, 2, [&](uint32_t, const TLienCoursRessource& ARelation) {
    if (ARelation.DomaineRelation.Rencontre(ADomaine)) ressources.Add(ARelation.NumeroRessource);
  });
  return ressources.ToArray();
}

int32_t TXiRelationCoursRessource::NombreRessourcesDuCoursDuGenre(uint32_t ANumeroCours, G AGenre,
                                                                  const TypeDomaine& ADomaine) {
  return static_cast<int32_t>(NumerosRessourcesDuCoursDuGenre(ANumeroCours, AGenre, ADomaine).size());
}

namespace {

// The selection rule of ListeRessourcesDeCoursNumero and MappingRessourcesDeCoursNumero.
bool EstPrise(const TLienCoursRessource& ARelation, bool ATout, bool AAussiDomaineVide, const TypeDomaine& ADomaine) {
  // A relation with an empty domain has no week to share with ADomaine, so it needs its own flag
  // to be taken. ATout takes everything and makes the other two conditions irrelevant.
  return ATout || ARelation.DomaineRelation.Rencontre(ADomaine) ||
         (AAussiDomaineVide && ARelation.DomaineRelation.EstVide());
}

}  // namespace

void TXiRelationCoursRessource::ListeRessourcesDeCoursNumero(uint32_t ANumeroCours, bool ATout, bool AAussiDomaineVide,
                                                             bool AAvecDoublons, const TypeDomaine& ADomaine,
                                                             ListeGenreRessourceEtNumero& AListe) {
  AListe.Clear();
  PourChaqueRelationDuCours(ANumeroCours, G::Professeur, 0, 1, [&](uint32_t, const TLienCoursRessource& ARelation) {
    if (!EstPrise(ARelation, ATout, AAussiDomaineVide, ADomaine)) return;
    const TypeGenreRessourceEtNumero ressource{ARelation.GenreRessource, ARelation.NumeroRessource};
    // Without duplicates, the first occurrence keeps its position and later ones are skipped. The
    // list is searched for each relation, which costs little only while a course has few
    // resources.
    if (AAvecDoublons || AListe.IndexOf(ressource) < 0) AListe.Add(ressource);
  });
}

void TXiRelationCoursRessource::MappingRessourcesDeCoursNumero(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                                               bool ATout, bool AAussiDomaineVide,
                                                               TypeEnsemblesRessources& AEnsembles) {
  AEnsembles.Vider();
  PourChaqueRelationDuCours(ANumeroCours, G::Professeur, 0, 1, [&](uint32_t, const TLienCoursRessource& ARelation) {
    if (EstPrise(ARelation, ATout, AAussiDomaineVide, ADomaine))
      AEnsembles[ARelation.GenreRessource].Add(ARelation.NumeroRessource);
  });
}

TypeDomaine TXiRelationCoursRessource::DomaineDeRessourceDuCours(uint32_t ANumeroCours, G AGenre, uint32_t ANumero) {
  TypeDomaine domaine;
  PourChaqueRelationDuCours(ANumeroCours, AGenre, ANumero, 3, [&](uint32_t, const TLienCoursRessource& ARelation) {
    // Several relations can tie the same resource to the course, so their weeks are joined: weeks
    // 1 to 10 and 15 to 20 yield both ranges.
    domaine = domaine + ARelation.DomaineRelation;
  });
  return domaine;
}

TypeChaineCourte16 TXiRelationCoursRessource::NomDuGroupePreciseSiUnSeulProfDansCoursNumero(
    uint32_t ANumeroCours, const TypeDomaine& ADomaine) {
  TypeChaineCourte16 nom{};
  int32_t nombre = 0;
  PourChaqueRelationDuCours(ANumeroCours, G::Professeur, 0, 2, [&](uint32_t, const TLienCoursRessource& ARelation) {
    if (!ARelation.DomaineRelation.Rencontre(ADomaine)) return;
    // What is counted is the teacher relations that meet the domain. The name is taken from the
    // first, and a second one makes the final test answer an empty name, so a group name is never
    // picked among several.
    if (++nombre == 1) nom = ARelation.NomGroupe;
  });
  return nombre == 1 ? nom : TypeChaineCourte16{};
}

uint32_t TXiRelationCoursRessource::NumeroProfesseurProprietaireDuCoursDeRessource(uint32_t ANumeroCours, G AGenre,
                                                                                   uint32_t ANumero) {
  uint32_t proprietaire = 0;
  PourChaqueRelationDuCours(ANumeroCours, AGenre, ANumero, 3, [&](uint32_t, const TLienCoursRessource& ARelation) {
    // Keeps the first owner found that is not 0, in index order; later relations cannot replace
    // it. The answer is 0 when no relation of the resource names an owner.
    if (proprietaire == 0) proprietaire = ARelation.NumeroProfesseurProprietaire;
  });
  return proprietaire;
}

bool TXiRelationCoursRessource::EstProfesseurProprietaireDuCoursDuGenreRessource(uint32_t ANumeroProfesseur,
                                                                                 uint32_t ANumeroCours, G AGenre) {
  // Teacher 0 is accepted at once, without reading any relation, even for a course that has none
  // of this kind.
  if (ANumeroProfesseur == 0) return true;
  bool trouve = false;
  PourChaqueRelationDuCours(ANumeroCours, AGenre, 0, 2, [&](uint32_t, const TLienCoursRessource& ARelation) {
    trouve = trouve || ARelation.NumeroProfesseurProprietaire == ANumeroProfesseur;
  });
  return trouve;
}

// --- Values of a relation number ---

uint32_t TXiRelationCoursRessource::NumeroMatiereDeLaRelationCoursRessourceNumero(uint32_t ANumero) {
  const TLienCoursRessource relation = Get(ANumero);
  const uint32_t vide = FTableMatiere ? FTableMatiere->NumeroArticleVide() : 0;
  // Only a teacher relation can override the course's subject, and only when its own is not the
  // empty one. A relation fresh from InitialiserArticle therefore follows its course, as do rooms
  // and other kinds.
  if (relation.GenreRessource == G::Professeur && relation.NumeroMatiere != vide) return relation.NumeroMatiere;
  return FTableCours->Get(relation.NumeroCours).NumeroMatiere;
}

uint32_t TXiRelationCoursRessource::NumeroPonderationDeLaRelationCoursRessourceNumero(uint32_t ANumero) {
  const TLienCoursRessource relation = Get(ANumero);
  // Same choice as for the subject, but the unset weighting is plainly 0, so no other table is
  // needed to recognise it.
  if (relation.GenreRessource == G::Professeur && relation.NumeroPonderation != 0) return relation.NumeroPonderation;
  return FTableCours->Get(relation.NumeroCours).NumeroPonderation;
}

uint32_t TXiRelationCoursRessource::NumeroAlternanceDeLaRelationCoursRessourceNumero(uint32_t ANumero) {
  const TLienCoursRessource relation = Get(ANumero);
  const uint32_t vide =
      FTableAlternance ? FTableAlternance->NumeroAlternanceStd(TypeOrigineCreationAlternance::OCA_Vide) : 0;
  // The unset value is the standard empty alternation, not necessarily 0. Comparing with 0 instead
  // would take that empty alternation for a real one and hide the course's.
  if (relation.GenreRessource == G::Professeur && relation.NumeroAlternance != vide) return relation.NumeroAlternance;
  return FTableCours->Get(relation.NumeroCours).NumeroAlternance;
}

TypeChampsRelationCoursRessource TXiRelationCoursRessource::ChampsDifferentsEntreRelations(
    const TLienCoursRessource& A, const TLienCoursRessource& B) {
  using C = TypeChampRelationCoursRessource;
  // Each field is compared on its own, so the result names all differences at once: two relations
  // that differ only in room number and weeks give rcrNumeroRessource and rcrDomaineRelation.
  // Equal relations give an empty set. A field added to the relation stays unnoticed until it gets
  // a line here.
  TypeChampsRelationCoursRessource champs;
  if (A.NumeroCours != B.NumeroCours) champs.Inclure(C::rcrNumeroCours);
  if (A.NumeroRessource != B.NumeroRessource) champs.Inclure(C::rcrNumeroRessource);
  if (A.GenreRessource != B.GenreRessource) champs.Inclure(C::rcrGenreRessource);
  if (!(A.NomGroupe == B.NomGroupe)) champs.Inclure(C::rcrNomGroupe);
  if (!(A.DomaineRelation == B.DomaineRelation)) champs.Inclure(C::rcrDomaineRelation);
  if (A.NumeroAlternance != B.NumeroAlternance) champs.Inclure(C::rcrNumeroAlternance);
  if (A.NumeroPonderation != B.NumeroPonderation) champs.Inclure(C::rcrNumeroPonderation);
  if (A.NumeroMatiere != B.NumeroMatiere) champs.Inclure(C::rcrNumeroMatiere);
  if (A.RessourceObligatoire != B.RessourceObligatoire) champs.Inclure(C::rcrRessourceObligatoire);
  if (A.NumeroProfesseurProprietaire != B.NumeroProfesseurProprietaire)
    champs.Inclure(C::rcrNumeroProfesseurProprietaire);
  return champs;
}

}  // namespace nv
