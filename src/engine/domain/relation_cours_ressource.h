// The course-resource relations seen from the model (`TRelationCoursRessource` and the plain routines
// beside it): which resources a course holds and on which weeks, the courses of a resource, the
// positioning of the relation table on a relation, counts and collections by genre, the renumbering of
// the relations' identifiers, and the one change made here, the emptying of a relation's weeks through
// the course service. Nothing else writes a relation.
//
// Everything works on the current base (`BaseZyvCourante`); with no timetable base current, the answers
// are the neutral ones (0, false, empty). A missing relation or course is no error: the values stated
// below.
//
// Positions: the positioning routines (Acceder...) leave the relation table on the row found, or where
// the search stopped, and answer true only for a row of exactly the key searched;
// `RelationsDuCoursCourantParGenre` leaves it after the course's rows. Every other routine puts back the
// current article of each table it moves, also when an exception passes (`TSauvegardeCourants`).
//
// No state. Threads: the thread that works on the current base.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/domaine.h"
#include "core/listes.h"
#include "core/objet_interfacable.h"
#include "model/shared/genres_ressource.h"

namespace nv {

// Numbers per resource genre, in genre order (teacher, group, class, class part, room).
using TypeNumerosParGenre = std::array<TCardinalDynArray, NombreGenresRessource>;

class TRelationCoursRessource : public TClasseNonInstanciable {
 public:
  // The courses holding a row of the resource (whatever its weeks; with a domain, rows meeting it).
  static EnsembleCardinal ListeCoursDeRessource(TypeGenreRessource AGenre, uint32_t ANumero);
  static EnsembleCardinal ListeCoursDeRessource(TypeGenreRessource AGenre, uint32_t ANumero,
                                                const TypeDomaine& ADomaine);
  // The course's classes on the domain (ascending), then the class of each of its parts (ascending
  // parts): a class present directly and through a part is listed twice.
  static TCardinalDynArray ListeClassesDuCours(uint32_t ANumeroCours, const TypeDomaine& ADomaine);
  // The resources of the genre whose rows are taken (all with ATout, those meeting the domain, and with
  // AAussiDomaineVide those without weeks), once per row, in the course order.
  static TCardinalDynArray ListeRessourcesDuCoursDuGenre(uint32_t ANumeroCours, TypeGenreRessource AGenreRessource,
                                                         bool ATout, bool AAussiDomaineVide,
                                                         const TypeDomaine& ADomaine);
  // The fields of a relation; the empty domain, 0, or the genre Groupe for a missing one.
  static TypeDomaine DomaineDeRelation(uint32_t ANumeroRelation);
  static uint32_t NumeroCoursDeRelation(uint32_t ANumeroRelation);
  static uint32_t NumeroRessourceDeRelation(uint32_t ANumeroRelation);
  static TypeGenreRessource GenreRessourceDeRelation(uint32_t ANumeroRelation);
  static uint32_t NumeroMatiereDeRelation(uint32_t ANumeroRelation);
  // True and the relation's resource; false and (Groupe, 0) for a missing relation.
  static bool RessourceDeRelation(uint32_t ANumeroRelation, TypeGenreRessource& AGenre, uint32_t& ANumero);
};

TypeDomaine DomaineDeRelation(uint32_t ANumeroRelation);
uint32_t NumeroCoursDeRelation(uint32_t ANumeroRelation);
uint32_t NumeroRessourceDeRelation(uint32_t ANumeroRelation);
TypeGenreRessource GenreRessourceDeRelation(uint32_t ANumeroRelation);
uint32_t NumeroMatiereDeRelation(uint32_t ANumeroRelation);
bool RessourceDeRelation(uint32_t ANumeroRelation, TypeGenreRessource& AGenre, uint32_t& ANumero);

// --- Positioning ---
// The first row of (resource, course) on the resource key, of (course, resource) on the course key.
bool AccederRelationRessourceCours(TypeGenreRessource AGenre, uint32_t ANumero, uint32_t ANumeroCours);
bool AccederRelationCoursRessource(uint32_t ANumeroCours, TypeGenreRessource AGenre, uint32_t ANumero);
// The first row of (course, resource), the current article untouched; 0 when none.
uint32_t NumeroRelationCoursRessource(uint32_t ANumeroCours, TypeGenreRessource AGenre, uint32_t ANumero);
// The N-th (from 1) row of the course's genre, or of (resource, course), whose weeks meet the domain;
// false, the table after those rows, when there are fewer.
bool AccederNiemeRelationDuGenreDeCoursSurDomaine(TypeGenreRessource AGenre, uint32_t ANumeroCours, uint32_t N,
                                                  const TypeDomaine& ADomaine);
bool AccederNiemeRelationDeRessourceDansCoursSurDomaine(TypeGenreRessource AGenre, uint32_t ANumero,
                                                        uint32_t ANumeroCours, const TypeDomaine& ADomaine, uint32_t N);
// The row of the current row's (course, resource) of the same rank among that key's rows, in the current
// article of the courses table; false, the current row kept, when there is none or no row is current.
bool AccederRelationHomologueDansCoursCourant();
// The current row is a teacher's with a weighting (an alternation other than the empty one) of its own,
// on which the weightings (alternations) table is then positioned.
bool RelationCouranteAPonderationPropre();
bool RelationCouranteAAlternancePropre();
// The weightings table on the current row's own weighting, else on its course's; false when the course
// or the weighting is missing. The courses table is put back.
bool AccederPonderationDeRelationCourante();
// The alternations table likewise; the answer is whether the row's course exists, whatever became of
// the alternation's positioning.
bool AccederAlternanceDeRelationCourante();
// The same for the row of that number, the relation table put back; false for a missing row.
bool AccederAlternanceDeRelation(uint32_t ANumeroRelation);

// --- Questions and collections ---
// The union of the weeks within the filter of the rows of (resource, course) meeting it.
void DomaineRessourceDansCours(TypeGenreRessource AGenre, uint32_t ANumero, uint32_t ANumeroCours,
                               TypeDomaine& ADomaine, const TypeDomaine& AFiltre);
void DomaineRessourceDansCoursCourant(TypeGenreRessource AGenre, uint32_t ANumero, const TypeDomaine& AFiltre,
                                      TypeDomaine& ADomaine);
// Visits of the genre's resources of the course on the domain, every row its own visit.
uint32_t NombreRessourcesDuGenreDeCoursSurDomaine(uint32_t ANumeroCours, TypeGenreRessource AGenre,
                                                  const TypeDomaine& ADomaine);
uint32_t NombreRessourcesDuGenreDuCoursCourantSurDomaine(TypeGenreRessource AGenre, const TypeDomaine& ADomaine);
// Visits of every genre, the groups' left out unless AAvecGroupes.
uint32_t NombreRessourcesDuCoursCourantSurDomaine(bool AAvecGroupes, const TypeDomaine& ADomaine);
// Distinct classes among the course's classes and its parts' classes on the domain.
uint32_t NombreClassesDuCours(uint32_t ANumeroCours, const TypeDomaine& ADomaine);
bool CoursSansClasseNiPartie(uint32_t ANumeroCours, const TypeDomaine& ADomaine);
// The relation numbers of the current course's rows taken (as ListeRessourcesDuCoursDuGenre), per genre,
// unsorted; the relation table is left after the course's rows.
void RelationsDuCoursCourantParGenre(bool ATout, bool AAussiDomaineVide, const TypeDomaine& ADomaine,
                                     TypeNumerosParGenre& ARelations);
// The resources of the rows taken, per genre, ascending, a resource of several rows repeated with
// AAvecRepetitions; the arrays are added to, not emptied.
void RessourcesDeCoursParGenre(uint32_t ANumeroCours, bool ATout, bool AAussiDomaineVide,
                               TypeNumerosParGenre& ARessources, const TypeDomaine& ADomaine, bool AAvecRepetitions);
void RessourcesDuCoursCourantParGenre(bool ATout, bool AAussiDomaineVide, TypeNumerosParGenre& ARessources,
                                      const TypeDomaine& ADomaine, bool AAvecRepetitions);
// Both courses hold the same resources, rows counted, each on its potential weeks within the domain.
bool CoursOntMemesRessources(uint32_t ANumeroCours1, uint32_t ANumeroCours2, const TypeDomaine& ADomaine);
// The number of distinct children of the current (normal, father) course holding the resource on the
// domain; 0 for another course.
uint32_t NombreFilsDuCoursCourantAvecRessource(TypeGenreRessource AGenre, uint32_t ANumero,
                                               const TypeDomaine& ADomaine);
// No two teacher rows of the current course share a week of the domain.
bool ProfesseursDuCoursCourantDisjoints(const TypeDomaine& ADomaine);
bool RessourceObligatoireRelationCourante();
// Over the periods of the current course's calendar that meet its potential weeks (the whole-year period
// aside when others remain), the greatest or smallest count, on a period's weeks, of classes and class
// parts, of class parts, of teachers (every row a visit); 0 for a greatest and the largest cardinal for
// a smallest when no period qualifies.
uint32_t NombreMaxClassesEtPartiesParPeriode();
uint32_t NombreMinClassesEtPartiesParPeriode();
uint32_t NombreMaxPartiesParPeriode();
uint32_t NombreMaxProfesseursParPeriode();
uint32_t NombreMinProfesseursParPeriode();
std::string StrNomGroupeDeRelation(uint32_t ANumeroRelation);

// --- Changes ---
// Gives the rows the identifiers 1..n in their identifier order, and the table's counter n + 1.
void RenumeroterRelationsCoursRessource();
// Asks the course service to empty the current row's weeks (without handling components); false when it
// refuses or no course service is registered.
bool ViderDomaineRelationCoursRessourceCourante();

}  // namespace nv
