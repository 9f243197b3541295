// Resource occupation and deferred updates: how busy each resource is (the average weekly duration of
// its courses over the period chosen for display, a teacher's weighted occupation, the places a class or
// class part has placed each week, a teacher's half-days of absence and AHE and discharge totals), kept
// up to date lazily. Whatever changes a course marks its resources (`Marquer...`); a value is recomputed
// only when it is read while its resource is marked (`Rafraichir...`), so reading an unmarked resource
// costs one keyed search.
//
// State, kept with each base (`TOccupationsRessources`, one per base among the base's transactional
// singletons, created on first use), never process-wide, so two open bases keep their own:
//   - the occupation table (`TXiPointeurOccupationRessource`): one row per resource read so far, keyed
//     and ordered by (genre, number); created on first use, emptied by `RecreerTableOccupations`, freed
//     by `LibererTableOccupations` and when the base is emptied;
//   - the marks (`RessourcesAMettreAJour`): one set of numbers per genre, emptied when the table is
//     created and released when it is freed;
//   - the two flags the sorts of the teacher and class lists read and reset (`TriProfesseursARefaire`,
//     `TriClassesARefaire`), set when a teacher's weighted occupation or a class's or part's placed
//     durations are recomputed.
// Derived, never stored nor sent. The marks follow no transaction: a refresh inside a simulation marks
// the resource again, so that it is recomputed once the simulation is over.
//
// A teacher of several occurrences stands for several people: its occupation is the largest number of
// its courses at one place of the week over the display's weeks (its own annual timetable counting the
// courses at each place), as a duration of that many units (days) that readers compare with its number
// of occurrences; its weighted occupation is left as it is.
//
// The routines work on the current base (`BaseZyvCourante`); without one they do nothing and answer 0,
// false, the zero duration or the empty text. Number 0 is never refreshed; a missing article is never
// recomputed. The Acceder routines leave the occupation table on the row found or created; every other
// routine puts back the current article of each table it moves, also when an exception passes.
// Threads: the thread that works on the base.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/domaine.h"
#include "core/duree.h"
#include "kernel/objets_transactionnels.h"
#include "kernel/xi_courant.h"
#include "model/shared/genres_ressource.h"
#include "model/timetable/collections_genre_ressource.h"

namespace nv {

class TBaseXiZYV;

struct TypePointeurOccupationRessource {
  TypeGenreRessource GenreRessource = TypeGenreRessource::Professeur;
  uint32_t NumeroRessource = 0;
  // The average weekly duration of the resource's courses over the period chosen for display.
  TypeDuree Occupation;
  // Element w-1: the places of the placed courses the class or class part attends in week w.
  std::array<uint32_t, TypeDomaine::SemaineMax> DureePlacee{};
};

class TXiPointeurOccupationRessource : public TXiCourantType<TypePointeurOccupationRessource> {
  NV_CLASSE(TXiPointeurOccupationRessource, TXiCourant)
 public:
  // The table and its unique index 1 on (genre, number).
  TXiPointeurOccupationRessource();
  TIndexXi* IndexParGenreEtNumero() const { return IndexParNumero(1); }
  // The row of the resource; 0 when none.
  uint32_t NumeroDeRessource(TypeGenreRessource AGenre, uint32_t ANumero);
};

class TOccupationsRessources : public TObjetTransactionnel {
  NV_CLASSE(TOccupationsRessources, TObjetTransactionnel)
 public:
  TOccupationsRessources();
  ~TOccupationsRessources() override;

  // The base is emptied: the table and the marks are freed.
  void Initialiser() override;

  // The occupation table, created (with the marks emptied) when there is none.
  TXiPointeurOccupationRessource& Table();
  bool TableCreee() const { return FTable != nullptr; }
  void RecreerTable();
  void LibererTable();

  TypeEnsemblesRessources RessourcesAMettreAJour;
  bool TriProfesseursARefaire = false;
  bool TriClassesARefaire = false;

 private:
  TXiPointeurOccupationRessource* FTable = nullptr;
};

// The state of the base, created on first use.
TOccupationsRessources& OccupationsRessources(TBaseXiZYV& ABase);

// --- The occupation table of the current base ---
void RecreerTableOccupations();
void LibererTableOccupations();

// --- Marks ---
// The genre is taken modulo 128; a value that is then no genre marks nothing.
void MarquerRessourceAMettreAJour(uint32_t AGenre, uint32_t ANumero);
void MarquerRessourceAMettreAJour(TypeGenreRessource AGenre, uint32_t ANumero);
void MarquerRessourceCouranteAMettreAJour(TypeGenreRessource AGenre);
// Every resource of the course, all genres, whatever the weeks.
void MarquerRessourcesDuCoursAMettreAJour(uint32_t ANumeroCours);
void MarquerRessourcesDuCoursCourantAMettreAJour();
// Every live article of the genre's table; of the five tables.
void MarquerRessourcesDuGenreAMettreAJour(TypeGenreRessource AGenre);
void MarquerToutesRessourcesAMettreAJour();
// The current article of the genre's table is no longer marked, unless the base is in simulation.
void DemarquerRessourceCourante(TypeGenreRessource AGenre);
bool RessourceAMettreAJour(TypeGenreRessource AGenre, uint32_t ANumero);

// --- Refreshing ---
// False for number 0; the mark is removed and, when there was one, the resource is recomputed and, in
// simulation, marked again. Whether it was marked.
bool RafraichirRessourceSiMarquee(TypeGenreRessource AGenre, uint32_t ANumero);
// The same when the article exists in the genre's table, else false.
bool RafraichirRessourceExistanteSiMarquee(TypeGenreRessource AGenre, uint32_t ANumero);
void RafraichirRessourceCourante(TypeGenreRessource AGenre);
// The occupation of the resource and, for a teacher, its half-days of absence, AHE and discharge
// totals (the teacher article is modified); the genre's table is put back.
void RecalculerRessource(TypeGenreRessource AGenre, uint32_t ANumero);
// The occupation of the current article of the genre's table, stored in its row (created when needed),
// and its weighted occupation (a teacher) or placed durations (a class or part); then it is unmarked.
void CalculerOccupationRessourceCourante(TypeGenreRessource AGenre);

// --- Reading ---
// The occupation table on the resource's row, created (and the resource marked) when there is none;
// then RafraichirRessourceExistanteSiMarquee, whose answer is the answer.
bool AccederOccupationRessource(TypeGenreRessource AGenre, uint32_t ANumero);
bool AccederOccupationRessourceCourante(TypeGenreRessource AGenre);
void OccupationRessource(TypeGenreRessource AGenre, uint32_t ANumero, TypeDuree& ADuree);
void OccupationRessourceCourante(TypeGenreRessource AGenre, TypeDuree& ADuree);
// The occupation in the display mode of durations.
std::string StrOccupationRessource(TypeGenreRessource AGenre, uint32_t ANumero);
std::string StrOccupationRessourceCourante(TypeGenreRessource AGenre);
// The places the class or part has placed in each week 1..52 (all 0 for another genre), refreshed.
std::array<uint32_t, TypeDomaine::SemaineMax> DureePlaceeRessource(TypeGenreRessource AGenre, uint32_t ANumero);
// The current teacher's values, refreshed first.
void OccupationPondereeProfesseurCourant(TypeDuree& ADuree);
void AHEProfesseurCourant(TypeDuree& ADuree);
void DechargeProfesseurCourant(TypeDuree& ADuree);
uint32_t DemiJourneesAbsenceProfesseurCourant();

}  // namespace nv
