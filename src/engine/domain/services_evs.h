// The teacher-service table: the courses condensed into one row per teacher service (`TypeServiceEVS`:
// teacher, national subject, national modality, group and its kind, election mode, with the durations
// taught), which the national exchanges match with their own services; a course names the row it went
// into (`NumeroServiceEVS`, a memory field of the courses, never stored nor sent).
//
// The table (`TXiServiceEVS`) is made with its indexes, every key compared as an unsigned number,
// ascending: 1 (unique) teacher, subject, modality, kind of group, group, election mode, the exact match
// of a service; 2 subject, modality, kind of group, group, the rows of one group's teaching; 3 the GEP
// service the row was matched with; 4 teacher, kind of group, group.
//
// `RemplirTableServicesEVS` (the multi-establishment flag) first sets the year's number of weeks to 36
// through the year service when it is 0 (the caller puts the former value back when its work is done),
// then takes each normal course that is not a father, in creation order (with the flag, only a course
// with a class of the current establishment): its links to GEP services are taken off through their
// service, its `NumeroServiceEVS` is set to 0, written straight into the courses table, then the course
// joins its row on the working weeks of the display:
//   - no row for a course with more than one teacher, or a teacher of several occurrences;
//   - no row for a course already processed (a namesake that gave another course its alternation);
//   - the alternation: the course's; when it is 0 or 1 outside the PROSEC export (asked of the GEP
//     exchanges' port), the one determined with its namesakes not yet processed, which join the processed
//     set when it is above 1; no row while it stays 0 or 1, except in the PROSEC export;
//   - the key: the national subject of its subject in the current establishment; the national modality
//     (for a modality number 0 or 1, the national modality of code "CG", else 0 when there is none;
//     otherwise its modality's); its election mode; the teacher of its first teacher relation (0 when
//     none); its group when it has one with a component (the group's national group, kind `GroupeGEP`,
//     when it has one, else the group itself, `GroupeZyV`), else its class (the class's national
//     division, `DivisionGEP`, else the class itself, `ClasseZyV`); no row without a group or class;
//   - the row of that key, made when there is none, adds the course's duration alternated by that
//     alternation, DA, to the
//     teacher's duration, DA times the weighting (1 when none, raised to 1 below it) to the weighted
//     duration, DA to the placed duration when the course is placed or imposed; the course's
//     `NumeroServiceEVS` becomes the row's number (written straight into the courses table);
//   - the group's duration: the first row of the same subject, modality, kind and group (index 2) plus
//     DA, written into it and each next row of that key (a row after a zero value taking its own plus DA).
//
// State: kept with each base (`TServicesEVS`, one per base among the base's transactional singletons, as
// the occupation is), never process-wide: the table exists from `CreerTableServicesEVS` to
// `LibererTableServicesEVS` or until the base is emptied or freed. Derived, never stored nor sent.
// The routines work on the current base (`BaseZyvCourante`); without one they do nothing. Every table
// they move is put back, also when an exception passes.
// Threads: the thread that works on the base.
#pragma once

#include <cstdint>

#include "core/duree.h"
#include "core/tableau_indices.h"
#include "core/type_info.h"
#include "kernel/objets_transactionnels.h"
#include "kernel/xi_courant.h"
#include "model/timetable/types_cours.h"

namespace nv {

class TBaseXiZYV;

// What the group number of a service row designates.
NV_ENUM(TypeGenreGroupe, uint8_t, GroupeZyV, ClasseZyV, GroupeGEP, DivisionGEP)

struct TypeServiceEVS {
  uint32_t NumeroDiscipline = 0;  // left 0 here
  uint32_t NumeroProfesseur = 0;
  uint32_t NumeroMatiere = 0;   // a national subject
  uint32_t NumeroModalite = 0;  // a national modality
  uint32_t NumeroGroupe = 0;
  TypeGenreGroupe GenreGroupe = TypeGenreGroupe::GroupeZyV;
  TypeDuree DureeEnseignementGroupe;
  TypeDuree DureeEnseigneProfesseur;
  TypeDuree DureeProfesseurPonderee;
  TypeDuree DureeCoursPlaces;
  uint32_t NumeroServiceGenere = 0;  // set by the national exchanges
  uint32_t NumeroServiceGEP = 0;     // set by the national exchanges
  TypeModaliteDElection ModaliteDElection = TypeModaliteDElection::SansModalite;
};

class TXiServiceEVS : public TXiCourantType<TypeServiceEVS> {
  NV_CLASSE(TXiServiceEVS, TXiCourant)
 public:
  // The empty table with its four indexes.
  TXiServiceEVS();
  TIndexXi* IndexExact() const { return IndexParNumero(1); }
  TIndexXi* IndexParMatiereEtGroupe() const { return IndexParNumero(2); }
  TIndexXi* IndexParServiceGEP() const { return IndexParNumero(3); }
  TIndexXi* IndexParProfesseurEtGroupe() const { return IndexParNumero(4); }
  // The row whose key of index 1 is the record's; 0 when none.
  uint32_t NumeroDeService(const TypeServiceEVS& ACle);
};

class TServicesEVS : public TObjetTransactionnel {
  NV_CLASSE(TServicesEVS, TObjetTransactionnel)
 public:
  TServicesEVS() = default;
  ~TServicesEVS() override;

  // The base is emptied: the table is freed.
  void Initialiser() override { Liberer(); }

  // Nil while there is none.
  TXiServiceEVS* Table() const { return FTable; }
  // A new empty table in place of the one there was.
  TXiServiceEVS& Creer();
  void Liberer();

 private:
  TXiServiceEVS* FTable = nullptr;
};

// The state of the base, created on first use.
TServicesEVS& ServicesEVS(TBaseXiZYV& ABase);

// The current base's table; nil while it has none.
TXiServiceEVS* TableServicesEVS();
void LibererTableServicesEVS();
// A new empty table in place of the one there was.
void CreerTableServicesEVS();
// The table made when there is none, then `CalculerServicesEVS`.
void RemplirTableServicesEVS(bool AMultiEtablissement);
// Fills the table (nothing without one) from the courses, as the top of this file says, with a
// processed-course set of its own.
void CalculerServicesEVS(bool AEtablissementCourantSeul);
// The current course joins its row (see the top of this file); the processed set is the sorted set of the
// courses already taken into account, which the course then joins (its namesakes too when they gave it
// its alternation).
void CalculerLigneServiceCours(TypeTableauIndices& ACoursTraites);
// The alternation determined on the potential weeks of the current course and of its namesakes (the
// other courses of its identifier) not yet processed; the namesakes join the processed set when that
// alternation is above 1. 0 without a current course.
void DeterminerAlternanceCoursMemeIdentifiant(TypeTableauIndices& ACoursTraites, uint32_t& ANumeroAlternance);

}  // namespace nv
