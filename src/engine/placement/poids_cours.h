// The course weights kept with each base: the weight of a course for a class (the highest pedagogical
// weight among the subjects the course teaches to that class), cached in a table of the base
// (`TXiPoidsCours`) that holds non-zero weights only.
//
// The table (`TypePoidsCours` articles) has one unique sort order, by course then class, both
// ascending; a search on its first level compares the course alone. It is never stored nor sent.
//
// State: one table per open base, kept with the base (`TPoidsCoursBase`, among the base's transactional
// singletons, as the occupation is), so two open bases keep their own and no process-wide variable
// holds it. The server's base creates it when the base is opened and frees it when the base is closed
// (the engine side of the server base, storage/timetable/net_base_serveur.h); emptying the base frees
// it too. `CreerTablePoidsCours` and `LibererTablePoidsCours` without a base work on the current base
// (`BaseZyvCourante`) and do nothing without one.
//
// The weights: `PoidsCours` computes the weight of a course for the class of a class or class part (0 for
// another kind of resource, and for a father, whose children's cached weights it refreshes instead),
// caching non-zero weights when asked to store; asked not to store, it counts the course's own subject too
// and answers 1 rather than 0. The class-subject relations are kept up to date by
// `MaJPointeurRelationClasseMatiere`: those no course uses any more are removed (under the wait window
// past 700 courses, when asked), the default ones created from the courses, and every cached weight
// dropped. A relation of class 0 or subject 0 always counts as used. The service calls are guarded: a
// failure answers false and changes nothing here.
//
// Threads: the thread that works on the base.
#pragma once

#include <cstdint>

#include "core/listes.h"
#include "model/shared/genres_ressource.h"

#include "kernel/objets_transactionnels.h"
#include "kernel/xi_courant.h"

namespace nv {

class TBaseXiZYV;

struct TypePoidsCours {
  uint32_t NCours = 0;
  uint32_t NClasse = 0;
  uint32_t PCours = 0;
};

class TXiPoidsCours : public TXiCourantType<TypePoidsCours> {
  NV_CLASSE(TXiPoidsCours, TXiCourant)
 public:
  // The table and its unique index 1 on (course, class).
  TXiPoidsCours();
  TIndexXi* IndexParCoursEtClasse() const { return IndexParNumero(1); }
  // The article of the course for the class; 0 when none.
  uint32_t NumeroDePoids(uint32_t ANumeroCours, uint32_t ANumeroClasse);
};

class TPoidsCoursBase : public TObjetTransactionnel {
  NV_CLASSE(TPoidsCoursBase, TObjetTransactionnel)
 public:
  TPoidsCoursBase() = default;
  ~TPoidsCoursBase() override;

  // The base is emptied: the table is freed.
  void Initialiser() override { LibererTable(); }

  // Nil while the base has none.
  TXiPoidsCours* Table() const { return FTable; }
  // A new empty table, the previous one freed.
  void CreerTable();
  void LibererTable();
  // The subjects gathered while a weight is worked out: emptied by each weight, kept between them so
  // that the engine's evaluations allocate nothing for it.
  ListeCardinal& MatieresTampon() { return FMatieres; }

 private:
  TXiPoidsCours* FTable = nullptr;
  ListeCardinal FMatieres;
};

// The state of the base, created on first use.
TPoidsCoursBase& PoidsCoursBase(TBaseXiZYV& ABase);
// The weights table of the base; nil while it has none.
TXiPoidsCours* TablePoidsCours(TBaseXiZYV& ABase);

void CreerTablePoidsCours(TBaseXiZYV& ABase);
void LibererTablePoidsCours(TBaseXiZYV& ABase);
// The same on the current base.
void CreerTablePoidsCours();
void LibererTablePoidsCours();

// The weight of the course for the class of the resource (a class, or a class part's class).
uint32_t PoidsCours(TBaseXiZYV& ABase, TypeGenreRessource AGenre, uint32_t ARessource, uint32_t ACours, bool AStocker);

inline constexpr uint32_t SeuilCoursPatienceRelationsClasseMatiere = 700;
inline constexpr const char* CleTexteRelationClasseMatiere = "WinRelationClasseMatiereTraitementEnCours";
void MaJPointeurRelationClasseMatiere(TBaseXiZYV& ABase, bool AAvecPatienter);
// Some normal course of the class, or of one of its parts, teaches the subject to it.
bool RelationClasseMatiereUtilisee(TBaseXiZYV& ABase, uint32_t AClasse, uint32_t AMatiere);
void SupprimerRelationsClasseMatiereInutilisees(TBaseXiZYV& ABase);
bool CreerRelationsClasseMatiereParDefaut(TBaseXiZYV& ABase);
// Through the service, going on past a failed relation; an empty array does nothing and answers true.
bool SupprimerTableauRelationsClasseMatiere(TBaseXiZYV& ABase, const TCardinalDynArray& ARelations);

}  // namespace nv
