// Direct writes of the course table and the course-resource relation table of a base: temporary courses
// and relations created and deleted without the course services, their checks or their notifications
// (the what-if evaluations, the class-council availability and the substitute drafts use them), and the
// direct changes of a course's resources (a group relation completed with its components, a relation
// deleted with those it implies).
//
// Temporary identifiers: a record created here takes the first identifier free in its table counting
// down from 4294967295 (-1 as a signed number): -1, -2, ... An identifier freed by a deletion is taken
// again by the next creation, the first gap from -1 down. Temporary records never outlive the operation
// that made them: the maker deletes them before it returns (`TCoursTemporaire` does it on every way out).
//
// Ownership: the records belong to the base's tables; nothing is kept here. No table position is moved.
// Threads: the thread that works on the base.
#pragma once

#include <array>
#include <cstdint>

#include "core/domaine.h"
#include "model/shared/genres_ressource.h"
#include "model/timetable/collections_genre_ressource.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"

namespace nv {

class TBaseXiZYV;
class TXiClientServeur_;
struct TypeCours;
struct TypeRelationCoursRessource;

// The first identifier counting down from -1 that no article of the table holds.
uint32_t PremierIdentTemporaireLibre(TXiClientServeur_& ATable);

// The relation created with the first free temporary identifier (the record's is replaced); its number,
// 0 when the table refused it.
uint32_t CreerRelationTemporaire(TBaseXiZYV& ABase, TypeRelationCoursRessource ARelation);
// A relation of the table's defaults for the course, resource, owner teacher and weeks, created as a
// temporary relation.
uint32_t CreerRelationCoursRessource(TBaseXiZYV& ABase, uint32_t ANumeroCours, uint32_t ANumeroRessource,
                                     TypeGenreRessource AGenreRessource, uint32_t ANumeroProfesseurProprietaire,
                                     const TypeDomaine& ADomaine);
// The course created with the first free temporary identifier; then its own father (`NumeroCoursPere`
// its new number) and its automatic alternation (whether the alternation the base determines for it is
// its own) written back. Its number, 0 when the table refused it.
uint32_t CreerCoursTemporaire(TBaseXiZYV& ABase, TypeCours ACours);
// Every relation of the course, then the course.
void SupprimerCoursTemporaire(TBaseXiZYV& ABase, uint32_t ANumeroCours);
void SupprimerRelationTemporaire(TBaseXiZYV& ABase, uint32_t ANumeroRelation);
// The relations of the course lying on the weeks whose resource is in the set of its genre.
void SupprimerRelationsDeRessourcesDuCours(TBaseXiZYV& ABase, uint32_t ANumeroCours,
                                           TypeEnsemblesRessources& ARessources, const TypeDomaine& ADomaine);
// For a group relation: a relation of the course with each class or class part of the group that has
// none on any weeks, on the group relation's weeks (owner 0), in the group's component order. A failure
// ends the walk silently, the relations made until then staying. Other genres: nothing.
void CompleterRelationsComposantesDeGroupe(TBaseXiZYV& ABase, const TypeRelationCoursRessource& ARelation);
// The relation deleted with those it implies: for a group, the course's relations with its classes then
// its class parts; for a class or a class part, the course's relations with the groups containing it. A
// teacher's or a room's relation deletes only itself. Nothing for a relation that does not exist.
void SupprimerRelationEtLiees(TBaseXiZYV& ABase, uint32_t ANumeroRelation);

// A temporary course deleted with its relations when the holder goes, also when an exception passes.
class TCoursTemporaire {
 public:
  TCoursTemporaire(TBaseXiZYV& ABase, const TypeCours& ACours);
  ~TCoursTemporaire();
  TCoursTemporaire(const TCoursTemporaire&) = delete;
  TCoursTemporaire& operator=(const TCoursTemporaire&) = delete;

  // 0 when the table refused the course.
  uint32_t Numero() const { return FNumero; }
  // Told by a holder that has written nothing into the course and relation tables since the course was
  // made but the course's own relations, and will write nothing more there: when, at the deletion,
  // neither table has changed since this call and neither is in a transaction, each table's stamp after
  // the deletion stands for the one it held before the course was made (cle_tables.h), each holding then
  // what it held, so that the engine's caches kept with those stamps stand again.
  void EcrituresTerminees();

 private:
  TBaseXiZYV& FBase;
  // The stamps of the course and relation tables before the course, and at EcrituresTerminees.
  std::array<uint64_t, 2> FEstampillesAvant{};
  std::array<uint64_t, 2> FEstampillesApres{};
  bool FEcrituresTerminees = false;
  uint32_t FNumero;
};

}  // namespace nv
