// Table unit of the course-resource relation (`TXiRelationCoursRessource`): which resources take part in
// which course, one article per (course, resource) pair, the resource being a reference by genre (a
// teacher, a group, a class, a class part or a room, resolved through the base's association of resource
// genres to tables). A relation carries the weeks on which the resource is in the course and, for a
// teacher, the subject, weighting and alternation under which that teacher teaches it when they differ
// from the course's: a teacher relation overrides the course only with a subject other than the empty
// subject, a weighting other than 0, an alternation other than the empty alternation; for the other
// genres the course's values always apply. A room relation may name the teacher who owns it.
//
// Weeks: a relation lies on a domain when their weeks share a valid week (1 to 52); a relation with no
// valid week lies on none. Walks of the course index (index 3) and of the resource index (index 2) stop
// at the first relation that no longer matches, so their results keep the index order; the look-ups
// that answer courses or resource numbers answer them ascending and each once.
// The look-ups of a relation number read it with Get (EExceptionArticleInexistant for a missing one) and
// its course likewise. The tables given to the constructor are borrowed. No reserved article.
// Threads: the base's.
#pragma once

#include <cstdint>

#include "core/associations_types.h"
#include "core/chaine_courte.h"
#include "core/domaine.h"
#include "core/listes.h"
#include "model/shared/genres_ressource.h"
#include "model/shared/table_declaration.h"
#include "model/timetable/collections_genre_ressource.h"
#include "model/timetable/place_et_duree.h"
#include "model/timetable/types_cours.h"

namespace nv {

// The fields of a relation, as ChampsDifferentsEntreRelations names them.
NV_ENUM(TypeChampRelationCoursRessource, uint8_t, rcrNumeroCours, rcrNumeroRessource, rcrGenreRessource, rcrNomGroupe,
        rcrDomaineRelation, rcrNumeroAlternance, rcrNumeroPonderation, rcrNumeroMatiere, rcrRessourceObligatoire,
        rcrNumeroProfesseurProprietaire)
using TypeChampsRelationCoursRessource = TEnsemble<TypeChampRelationCoursRessource, 10>;

#define NV_TABLE_RelationCoursRessource(E)                                                  \
  E(Champ, uint32_t, Ident)                                                                 \
  E(Champ, uint32_t, NumeroCours)                                                           \
  E(Champ, uint32_t, NumeroRessource)                                                       \
  E(Champ, TypeGenreRessource, GenreRessource)                                              \
  E(Champ, TypeChaineCourte16, NomGroupe)                                                   \
  E(Champ, TypeDomaine, DomaineRelation)                                                    \
  E(Champ, uint32_t, NumeroAlternance)                                                      \
  E(Champ, uint32_t, NumeroPonderation)                                                     \
  E(Champ, uint32_t, NumeroMatiere)                                                         \
  E(Champ, bool, RessourceObligatoire)                                                      \
  E(Champ, uint32_t, NumeroProfesseurProprietaire)                                          \
  E(Table, Alternance)                                                                      \
  E(Table, Classe)                                                                          \
  E(Table, Cours)                                                                           \
  E(Table, Groupe)                                                                          \
  E(Table, Matiere)                                                                         \
  E(Table, PartieDeClasse)                                                                  \
  E(Table, Ponderation)                                                                     \
  E(Table, Professeur)                                                                      \
  E(Table, Salle)                                                                           \
  E(Index, RessourceEtCours, NonUnique, "GenreRessource", "NumeroRessource", "NumeroCours") \
  E(Index, CoursEtRessource, NonUnique, "NumeroCours", "GenreRessource", "NumeroRessource") \
  E(Index, GenreRessourceEtMatiere, NonUnique, "GenreRessource", "NumeroMatiere")           \
  E(Index, NomGroupe, NonUnique, "NomGroupe")                                               \
  E(Reference, "NumeroAlternance", Alternance, NullInterdit)                                \
  E(Reference, "NumeroCours", Cours, NullInterdit)                                          \
  E(Reference, "NumeroMatiere", Matiere, NullInterdit)                                      \
  E(Reference, "NumeroPonderation", Ponderation, NullAutorise)                              \
  E(Reference, "NumeroProfesseurProprietaire", Professeur, NullAutorise)                    \
  E(ReferenceDuGenre, "NumeroRessource", GenreRessource, NullInterdit)                      \
  E(Liste, NumerosArticlesDAlternanceNumero, NumeroAlternance)                              \
  E(Liste, NumerosArticlesDeCoursNumero, NumeroCours)                                       \
  E(Liste, NumerosArticlesDeMatiereNumero, NumeroMatiere)                                   \
  E(Liste, NumerosArticlesDePonderationNumero, NumeroPonderation)                           \
  E(Liste, NumerosArticlesDeProfesseurProprietaireNumero, NumeroProfesseurProprietaire)

NV_TABLE(RelationCoursRessource)

class TXiRelationCoursRessource : public TXiRelationCoursRessource_Base {
  NV_CLASSE(TXiRelationCoursRessource, TXiRelationCoursRessource_Base)
 public:
  using TXiRelationCoursRessource_Base::TXiRelationCoursRessource_Base;

  // Emptied record (a teacher relation), on every valid week, with the empty alternation and the empty
  // subject (0 while their tables have not registered them), the resource required.
  void InitialiserArticle(TypeRelationCoursRessource& AArticle) override;

  // --- Relations of a resource (index 2) ---
  TCardinalDynArray NumerosArticlesDeRessourceNumeroEtGenre(uint32_t ANumero, TypeGenreRessource AGenre);
  // The same into the caller's array (emptied first; its storage kept).
  void NumerosArticlesDeRessourceNumeroEtGenre(uint32_t ANumero, TypeGenreRessource AGenre,
                                               TCardinalDynArray& ANumeros);
  // The same relations, in the same order, given to AFaire(number, record) without a list until it
  // answers true; whether it did. The index is read in place: AFaire must not change this table.
  template <class F>
  bool ParcourirRelationsDeRessource(TypeGenreRessource AGenre, uint32_t ANumero, F&& AFaire) {
    TypeRelationCoursRessource masque{};
    masque.GenreRessource = AGenre;
    masque.NumeroRessource = ANumero;
    TypeIter<TypeRelationCoursRessource> iter = FIndexParRessourceEtCours->InitSearch(masque, 2);
    while (iter.Suivant()) {
      const TypeRelationCoursRessource& relation = iter.FArticle->FContenu;
      if (relation.GenreRessource != AGenre || relation.NumeroRessource != ANumero) break;
      if (AFaire(iter.Numero(), relation)) return true;
    }
    return false;
  }
  // Those lying on the domain (or all with ATout) whose course's status is in the set.
  TCardinalDynArray NumerosArticlesDeRessource(TypeGenreRessource AGenre, uint32_t ANumero,
                                               const TypeEnsembleStatut& AStatutsDuCours, const TypeDomaine& ADomaine,
                                               bool ATout);
  TCardinalDynArray NumerosArticlesDeRessource(TypeGenreRessource AGenre, uint32_t ANumero,
                                               const TypeDomaine& ADomaine);
  // The courses of a resource: relations on the domain (or all with ATout), course status in the set,
  // course parentage not refused.
  TCardinalDynArray NumerosCoursDeRessource(TypeGenreRessource AGenre, uint32_t ANumero,
                                            const TypeEnsembleStatut& AStatutsDuCours, const TypeDomaine& ADomaine,
                                            const TypeEnsembleParenteCours& AParentesRefusees, bool ATout);
  // One element per relation of NumerosArticlesDeRessource: its course and its weeks.
  TypeNumerosEtDomaines ListeCoursDeRessourceNumeroDuGenre(TypeGenreRessource AGenre, uint32_t ANumero,
                                                           const TypeEnsembleStatut& AStatutsDuCours,
                                                           const TypeDomaine& ADomaineDeReference);
  // The courses of the resource (status in the set, fathers left out) whose real place and duration
  // overlap the given ones and whose weeks, the relation's and the given ones share a valid week. The
  // given week kind is not consulted.
  TCardinalDynArray NumerosCoursDeRessourceChevauchantSur(TypeGenreRessource AGenre, uint32_t ANumero,
                                                          const TypeEnsembleStatut& AStatutsDuCours,
                                                          const TypePlaceEtDuree& APlaceDuree);
  // The room relations owned by a teacher, in index 2 order.
  TCardinalDynArray NumerosDArticlesDeProfesseurProprietaireNumero(uint32_t ANumero);

  // --- Relations of a course (index 3) ---
  // The relations of the course (ANiveau 1), of the course and genre (2) or of the triple (3), in index
  // order, given to AFaire(number, record) without a list until it answers true; whether it did. The
  // index is read in place: AFaire must not change this table.
  template <class F>
  bool ParcourirRelationsDuCours(uint32_t ANumeroCours, TypeGenreRessource AGenre, uint32_t ANumero, int32_t ANiveau,
                                 F&& AFaire) {
    TypeRelationCoursRessource masque{};
    masque.NumeroCours = ANumeroCours;
    masque.GenreRessource = AGenre;
    masque.NumeroRessource = ANumero;
    TypeIter<TypeRelationCoursRessource> iter = FIndexParCoursEtRessource->InitSearch(masque, ANiveau);
    while (iter.Suivant()) {
      const TypeRelationCoursRessource& relation = iter.FArticle->FContenu;
      if (relation.NumeroCours != ANumeroCours || (ANiveau >= 2 && relation.GenreRessource != AGenre) ||
          (ANiveau >= 3 && relation.NumeroRessource != ANumero))
        break;
      if (AFaire(iter.Numero(), relation)) return true;
    }
    return false;
  }
  TCardinalDynArray NumerosArticlesDuCoursSurDomaine(uint32_t ANumeroCours, const TypeDomaine& ADomaine);
  TCardinalDynArray NumerosArticlesDuCoursDuGenreSurDomaine(uint32_t ANumeroCours, TypeGenreRessource AGenre,
                                                            const TypeDomaine& ADomaine);
  TCardinalDynArray NumerosArticlesDuCoursDuGenre(uint32_t ANumeroCours, TypeGenreRessource AGenre);
  // The first relation of the triple; 0 when none.
  uint32_t NumeroArticleDuCoursDeRessource(uint32_t ANumeroCours, TypeGenreRessource AGenre, uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDuCoursDeRessource(uint32_t ANumeroCours, TypeGenreRessource AGenre,
                                                      uint32_t ANumero);
  TCardinalDynArray NumerosArticlesDuCoursDeRessource(uint32_t ANumeroCours, TypeGenreRessource AGenre,
                                                      uint32_t ANumero, const TypeDomaine& ADomaine);
  // The resources of the course on the domain, per genre, in index order (lists) or ascending (sets);
  // the five lists or sets are emptied first.
  void ListesRessourcesDeCoursNumero(uint32_t ANumeroCours, const TypeDomaine& ADomaine, TypeListesRessources& AListes);
  void EnsemblesRessourcesDeCoursNumero(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                        TypeEnsemblesRessources& AEnsembles);
  // The resources of a genre of the course on the domain, ascending, each once; their number.
  TCardinalDynArray NumerosRessourcesDuCoursDuGenre(uint32_t ANumeroCours, TypeGenreRessource AGenre,
                                                    const TypeDomaine& ADomaine);
  int32_t NombreRessourcesDuCoursDuGenre(uint32_t ANumeroCours, TypeGenreRessource AGenre, const TypeDomaine& ADomaine);
  // The resources of the course whose relation is taken: all with ATout, else those on the domain, and
  // with AAussiDomaineVide those without any valid week too. Without AAvecDoublons a resource appears
  // once. The result is emptied first.
  void ListeRessourcesDeCoursNumero(uint32_t ANumeroCours, bool ATout, bool AAussiDomaineVide, bool AAvecDoublons,
                                    const TypeDomaine& ADomaine, ListeGenreRessourceEtNumero& AListe);
  void MappingRessourcesDeCoursNumero(uint32_t ANumeroCours, const TypeDomaine& ADomaine, bool ATout,
                                      bool AAussiDomaineVide, TypeEnsemblesRessources& AEnsembles);
  // The union of the weeks of the relations of the triple, on the valid weeks; empty when none.
  TypeDomaine DomaineDeRessourceDuCours(uint32_t ANumeroCours, TypeGenreRessource AGenre, uint32_t ANumero);
  // The group name of the course's only teacher relation on the domain; empty when none or several.
  TypeChaineCourte16 NomDuGroupePreciseSiUnSeulProfDansCoursNumero(uint32_t ANumeroCours, const TypeDomaine& ADomaine);
  // The first owner teacher (not 0) of the relations of the triple; 0 when none.
  uint32_t NumeroProfesseurProprietaireDuCoursDeRessource(uint32_t ANumeroCours, TypeGenreRessource AGenre,
                                                          uint32_t ANumero);
  // True for teacher 0; else some relation of the course and genre has that owner.
  bool EstProfesseurProprietaireDuCoursDuGenreRessource(uint32_t ANumeroProfesseur, uint32_t ANumeroCours,
                                                        TypeGenreRessource AGenre);

  // --- Values of a relation number (EExceptionArticleInexistant for a missing relation or course) ---
  uint32_t NumeroMatiereDeLaRelationCoursRessourceNumero(uint32_t ANumero);
  uint32_t NumeroPonderationDeLaRelationCoursRessourceNumero(uint32_t ANumero);
  uint32_t NumeroAlternanceDeLaRelationCoursRessourceNumero(uint32_t ANumero);

  // The fields that differ, domains compared on the valid weeks; the ident is not compared.
  static TypeChampsRelationCoursRessource ChampsDifferentsEntreRelations(const TypeRelationCoursRessource& A,
                                                                         const TypeRelationCoursRessource& B);

 private:
  // Calls AFaire(number, record) for each relation of the course (of the genre, of the resource when
  // given: ANiveau 1, 2 or 3), in index 3 order.
  template <class F>
  void PourChaqueRelationDuCours(uint32_t ANumeroCours, TypeGenreRessource AGenre, uint32_t ANumero, int32_t ANiveau,
                                 F AFaire);
  // The same for each relation of the resource, in index 2 order.
  template <class F>
  void PourChaqueRelationDeRessource(TypeGenreRessource AGenre, uint32_t ANumero, F AFaire);
};

}  // namespace nv
