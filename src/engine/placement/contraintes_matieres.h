// The subject rules of a class (the records of `TXiContrainteMatiereClasse`: a class, two subjects, a
// kind, a maximum of hours) as course constraints, a two-level tree rebuilt for each evaluated resource.
//
// `TContraintesMatieres` (stage 3, indirect, reports nothing itself) is applicable to classes and class
// parts only; a class part is judged by the rules of its class. Its `Initialiser` finds the couples of
// subjects that concern the evaluated course and makes one `TContrainteCoupleMatieres` per couple, on the
// lowest record number of the couple's records taken:
// - a record of class C whose first subject is a subject of the course is taken unless its kind is
//   `Rien`, or its second subject is also a subject of the course, smaller than the first, and its kind
//   is not `SuccessionInterdite` (the symmetric kinds between two subjects of the course give one couple:
//   the one whose second subject is the larger; a forbidden succession is oriented and taken either
//   way); of several records with the same two subjects only the first of the walk counts;
// - a record whose second subject is a subject of the course and whose first is not is taken only for
//   the oriented or sequencing kinds `SuccessionInterdite`, `OrdreHebdo` and `SuccessionImposee`, once
//   per pair (the couple reads every kind of its pair: a second record of the pair would only make its
//   children twice).
// A couple reads every record of its class and two subjects (one per kind: its `MaxHeures` in `Seuil`,
// its article number in `NumeroContrainte`, 0 when the couple has no record of that kind), notes in which
// weeks (and, for a heterogeneous father, at which relative places) the evaluated course holds either
// subject, then builds its children (`ConstruireContraintesMatieres`, construction_contraintes_cours.h)
// from the kinds it has and relays the framework's calls to them in array order, each child's violation
// prepared first; a cousin that holds neither of its subjects goes to none of them, which would all leave
// it alone. The children read the couple (subjects, thresholds, record numbers, presence) and the
// subjects of the cousin being applied, which the mother gathers once per cousin (`MatieresDuCousin`)
// from the answers its set keeps from one evaluation to the next
// (`TJeuDeContraintesCours::MatieresDuCoursPourRessource`).
//
// Presence: a simple course holds one entry per week of the evaluation domain, which is the couple's
// presence domain. A heterogeneous father holds, per week, duration + 1 entries: one per relative place
// (the child course there and whether it, or the father's own subject, is one of the couple's) and a
// summary entry (each flag set when set at some place, course 0); its presence domain is only the weeks
// in which some place holds either subject. `PlacesCoursAEvaluer` restricts the half-day counts of a
// placement of the evaluated course to the places holding either subject (optionally one child only).
//
// Ownership: the mother owns its couples, a couple its children. Each Initialiser lists the couples of
// the evaluation afresh and each Finaliser empties that list, but the objects are kept from one
// evaluation to the next, idle: the mother keeps every couple it made by the record number it stands on
// and takes it back (its records read again) when that record gives a couple again; a couple keeps its
// children while the kinds it has, its subjects and the diagnostics switched off are those they were built
// for, else builds them anew. Each Initialiser resets the objects it takes back: nothing of an evaluation
// reaches the next but storage. When a Finaliser below raises, the others still run, so that every
// counter goes back to the values' pool, then every couple and child is freed (pool included) and the
// first exception comes out; an Initialiser that raises frees them alike. Couples and children have the set of
// their mother without being listed in it. The mother saves the table's current record in Initialiser and puts it
// back in Finaliser.
// Shared by the children: the evaluated course's weeks in classes by what a day's maximum counts of it
// wherever it starts (`ClassesSemainesCoursAEvaluer`), worked out once an evaluation on the first child's
// asking instead of each child walking the course's weeks.
// Threads: the main thread; one evaluation at a time, like the set.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "core/domaine.h"
#include "core/listes.h"
#include "core/tableau_indices.h"
#include "engine/placement/contraintes_cours.h"
#include "engine/placement/types_moteur.h"
#include "model/timetable/diagnostic.h"
#include "model/timetable/table_zyv_contrainte_matiere_classe.h"

namespace nv {

class TContrainteCoupleMatieres;

// Whether a place (or a week) of the evaluated course holds the couple's first and second subject, and
// the course that holds it there (0 in a father's summary entry).
struct TypePresenceMatieresPlace {
  bool PresenceMatiere1 = false;
  bool PresenceMatiere2 = false;
  uint32_t NumeroCours = 0;
  bool operator==(const TypePresenceMatieresPlace&) const = default;
};

// One value per kind of subject rule, indexed by the kind's ordinal (`Rien` included).
inline constexpr size_t NombreIncompatibilitesMatiere = 9;
using TypeParIncompatibiliteMatiere = std::array<uint32_t, NombreIncompatibilitesMatiere>;

class TContraintesMatieres : public TContrainteIndirecteCours {
  NV_CLASSE(TContraintesMatieres, TContrainteIndirecteCours)
 public:
  TContraintesMatieres(TBaseXiZYV* ABase, const TypeDiagnostics& ADiagnostics, TypeDiagnostic ADiagnosticPourViolation,
                       TContrainte* AContrainteMere);
  // Every couple made (in use or idle) freed.
  ~TContraintesMatieres() override;

  // The inherited test, and the evaluated resource is a class or a class part.
  bool Applicable(const TypeDomaine& ADomaine) override;
  // The couples of the evaluated course for the class, each initialised.
  void Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  // The current course is the cousin: its subjects for the resource, then every couple applied (none for
  // a cousin without subject).
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  // Every couple finalised and put back idle (after one raised: every one finalised, then all freed, and
  // the first exception raised again), the table's record put back.
  void Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;

  // The couples of the evaluation under way (empty outside Initialiser..Finaliser).
  const std::vector<TContrainteCoupleMatieres*>& ContraintesFilles() const { return FContraintesFilles; }
  // The class whose rules are read (0 outside Initialiser..Finaliser).
  uint32_t NumeroClasse() const { return FNumeroClasse; }
  // The subjects of the cousin being applied, ascending, each once.
  const TypeTableauIndices& MatieresDuCousin() const { return FMatieresDuCousin; }
  bool CousinALaMatiere(uint32_t AMatiere) const { return IndiceEstDansTableau(FMatieresDuCousin, AMatiere); }

  // Weeks of the evaluated course alike for a day's count of it, wherever it starts: as many places from
  // its first to its last (Etendue) and as many of them held (Tenues).
  struct TypeClasseSemainesCours {
    uint64_t Semaines = 0;  // bit w: week w
    uint32_t Etendue = 0;
    uint32_t Tenues = 0;
  };
  // The weeks of ADomaine in which the course has places, in such classes in the order of their first
  // weeks, read from the course's mask of the evaluation under way; worked out on the first call of an
  // evaluation (and again for another domain), kept until its Finaliser. Empty without a mask or outside
  // Initialiser..Finaliser.
  std::span<const TypeClasseSemainesCours> ClassesSemainesCoursAEvaluer(const TypeDomaine& ADomaine);

 protected:
  // A couple on the table's current record, with this constraint as mother and its diagnostics.
  virtual TContrainteCoupleMatieres* CreerCouple();

 private:
  // Every couple made freed (not finalised), the idle ones too, and both arrays emptied.
  void LibererCouples();
  // The couple of the table's current record (number ANumero): the idle one kept for it, its records read
  // again, else a new one kept for it.
  TContrainteCoupleMatieres* CoupleDuNumero(uint32_t ANumero);
  // The table's record saved by Initialiser put back (once).
  void RestaurerPosition();
  // The record numbers of the couples of the evaluated course, ascending, in FNumerosContraintes: those
  // kept for the class and the course's subjects while the table holds the change stamp they were found
  // at, else searched in the table (and kept).
  void ChercherCouples();
  void ChercherCouplesDansTable(TXiContrainteMatiereClasse& ATable, const TypeTableauIndices& AMatieresCours);

  // The couples of the evaluation, in the order of their record numbers (owned through FCouplesParNumero).
  std::vector<TContrainteCoupleMatieres*> FContraintesFilles;
  // Every couple made, by the record number it was last made or taken back for (nil: none); owned.
  std::vector<TContrainteCoupleMatieres*> FCouplesParNumero;
  uint32_t FNumeroClasse = 0;
  // Some couple of the evaluation has children (they alone read the cousin's subjects).
  bool FAvecFilles = false;
  // The table's record is on its save stack between Initialiser and Finaliser.
  bool FPositionSauvee = false;
  // Working storage, emptied not freed: the cousin's subjects, the query's list, the records taken, the
  // first subjects already given a couple through their second one.
  TypeTableauIndices FMatieresDuCousin{};
  ListeCardinal FListeMatieres;
  TypeTableauIndices FNumerosContraintes{};
  std::vector<uint32_t> FPremieresMatieresVues;
  // By class: the records found for a course's subjects (ascending, as the course lists them), with the
  // table and its change stamp then (nil: none kept).
  struct TypeCouplesGardes {
    std::vector<uint32_t> Matieres;
    std::vector<uint32_t> Numeros;
    const TXiContrainteMatiereClasse* Table = nullptr;
    uint64_t Estampille = 0;
  };
  std::vector<std::vector<TypeCouplesGardes>> FCouplesGardes;
  // The course's classes of weeks (kept storage), whether they stand for this evaluation and the domain
  // they were worked out on.
  std::vector<TypeClasseSemainesCours> FClassesSemainesCours;
  bool FClassesSemainesConnues = false;
  bool FEnEvaluation = false;
  TypeDomaine FDomaineClassesSemaines;
};

class TContrainteCoupleMatieres : public TContrainteIndirecteCours {
  NV_CLASSE(TContrainteCoupleMatieres, TContrainteIndirecteCours)
 public:
  // On the current record of the subject rules' table: its class and subjects, then every record of the
  // same class and subjects, kind by kind. Reports under DiagAucun.
  TContrainteCoupleMatieres(TBaseXiZYV* ABase, const TypeDiagnostics& ADiagnostics, TContrainte* AContrainteMere);
  // Every child freed.
  ~TContrainteCoupleMatieres() override;

  // The subjects, thresholds and record numbers read again from the table's current record, as the
  // constructor does (a couple taken back by its mother for another evaluation); from the same record of
  // the table unchanged since, what that reading gave (its thresholds put back).
  void LireArticleCourant();

  // The presence of the two subjects in the evaluated course, then the children (those kept when they
  // were built for the same kinds, subjects and diagnostics switched off, else built anew) initialised.
  void Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  // Every child applied to the current cousin, when it holds a subject of the couple.
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  // Every child finalised (also after one raised) and kept idle for the next evaluation, the presence
  // emptied; after one raised, every child freed and the first exception raised again.
  void Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;

  // The counts of a placement of the evaluated course in ASemaine restricted to the places that hold one
  // of the couple's subjects (and, APourFils not 0, that child course): AEmpietees itself for a simple
  // course; for a heterogeneous father zeros outside the presence domain, else the morning, evening, day
  // and joker counts recounted over the mask's places of the week (the others 0).
  void PlacesCoursAEvaluer(uint32_t ASemaine, const TypeDJEmpietees& AEmpietees, uint32_t APourFils,
                           TypeDJEmpietees& AResult) const;
  // Whether PlacesCoursAEvaluer gives the same result for any counts on the two weeks: always for a
  // simple course; for a heterogeneous father when both weeks are outside the presence domain, or both in
  // it with the same first and last places and the same entries.
  bool PlacesCoursAEvaluerPareilles(uint32_t ASemaine, uint32_t AAutre) const;

  // The mother (nil when the couple has none of that class), fixed at creation.
  TContraintesMatieres* Mere() const { return FMere; }
  uint32_t NumeroClasse() const { return FNumeroClasse; }
  uint32_t Matiere1() const { return FMatiere1; }
  uint32_t Matiere2() const { return FMatiere2; }
  // The current cousin holds the first, the second subject (false without a mother).
  bool CousinAMatiere1() const;
  bool CousinAMatiere2() const;
  // MaxHeures of the record of each kind (0 when absent); the incompatibility child rewrites the
  // MemeDemiJournee and MemeJournee entries.
  uint32_t Seuil(TypeIncompatibiliteMatiereClasse AGenre) const { return FSeuil[static_cast<size_t>(AGenre)]; }
  void SetSeuil(TypeIncompatibiliteMatiereClasse AGenre, uint32_t AValeur) {
    FSeuil[static_cast<size_t>(AGenre)] = AValeur;
  }
  const TypeParIncompatibiliteMatiere& Seuils() const { return FSeuil; }
  // The article number of the record of each kind, 0 when the couple has none.
  uint32_t NumeroContrainte(TypeIncompatibiliteMatiereClasse AGenre) const {
    return FNumeroContrainte[static_cast<size_t>(AGenre)];
  }
  const TypeParIncompatibiliteMatiere& NumerosContraintes() const { return FNumeroContrainte; }

  // The weeks in which the evaluated course holds either subject.
  const TypeDomaine& DomainePresenceMatiereDansCoursAEvaluer() const {
    return FDomainePresenceMatiereDansCoursAEvaluer;
  }
  // The entries of a week 1..52: none outside the evaluation domain (and out of range); one for a simple
  // course; duration + 1 for a heterogeneous father (relative places, then the summary).
  std::span<const TypePresenceMatieresPlace> PresenceMatiereDansCoursAEvaluer(uint32_t ASemaine) const;
  // The entry that stands for the whole week (the summary of a father, the only one of a simple course);
  // nil when the week has none.
  const TypePresenceMatieresPlace* PresenceSemaine(uint32_t ASemaine) const;
  // The weeks whose entry for the whole week holds the first, the second subject.
  const TypeDomaine& SemainesMatiere1DansCoursAEvaluer() const { return FSemainesMatiere[0]; }
  const TypeDomaine& SemainesMatiere2DansCoursAEvaluer() const { return FSemainesMatiere[1]; }
  // The weeks of ASemaines on which a cousin holding the first subject (AMat1), the second (AMat2) or
  // both meets the other one in the course: those whose entry for the whole week holds it.
  TypeDomaine SemainesRencontrees(const TypeDomaine& ASemaines, bool AMat1, bool AMat2) const {
    return ASemaines * ((AMat1 ? FSemainesMatiere[1] : TypeDomaine()) + (AMat2 ? FSemainesMatiere[0] : TypeDomaine()));
  }
  // The evaluated course is a heterogeneous father (as of the last Initialiser).
  bool PourCoursPereHeterogene() const { return FPereHeterogene; }

  // The children, in their order of application (idle between evaluations).
  const std::vector<TContrainteIndirecteCours*>& ContraintesFilles() const { return FContraintesFilles; }

 protected:
  // Fills FContraintesFilles from the kinds the couple has (ConstruireContraintesMatieres).
  virtual void ConstruireFilles();

  // Owned; filled by ConstruireFilles.
  std::vector<TContrainteIndirecteCours*> FContraintesFilles;

 private:
  friend void ConstruireContraintesMatieres(TContrainteCoupleMatieres& ACouple);

  void CalculerPresencePere(const TypeDomaine& ADomaine);
  void CalculerPresenceSimple(const TypeDomaine& ADomaine);
  // Every child freed and the array emptied (the children then built anew).
  void LibererFilles();

  // What the children were built for: the kinds the couple has (bit per kind), its subjects and the
  // context's diagnostics switched off.
  struct TypeSignatureFilles {
    bool Construites = false;
    uint32_t Genres = 0;
    uint32_t Matiere1 = 0;
    uint32_t Matiere2 = 0;
    TypeDiagnostics Inactifs;
    bool operator==(const TypeSignatureFilles&) const = default;
  };
  TypeSignatureFilles SignatureFilles() const;

  // What the last reading of the table gave (the table, its change stamp, the record read, the thresholds
  // as read): read again only from another record or once the table changed.
  struct TypeLecture {
    const TXiContrainteMatiereClasse* Table = nullptr;
    uint64_t Estampille = 0;
    uint32_t Numero = 0;
    TypeParIncompatibiliteMatiere Seuils{};
  };
  TypeLecture FLecture;

  TContraintesMatieres* FMere = nullptr;
  uint32_t FNumeroClasse = 0;
  uint32_t FMatiere1 = 0;
  uint32_t FMatiere2 = 0;
  TypeParIncompatibiliteMatiere FSeuil{};
  TypeParIncompatibiliteMatiere FNumeroContrainte{};
  TypeDomaine FDomainePresenceMatiereDansCoursAEvaluer;
  // Entries per week (1 or duration + 1); a father's week w's entries start at (w - 1) * FEntreesParSemaine,
  // a simple course's one entry (the same every week) is kept once. FSemainesRemplies: the weeks that have
  // entries.
  std::vector<TypePresenceMatieresPlace> FPresenceMatiereDansCoursAEvaluer;
  uint32_t FEntreesParSemaine = 0;
  TypeDomaine FSemainesRemplies;
  // Of those, the weeks whose entry for the whole week holds the first, the second subject.
  std::array<TypeDomaine, 2> FSemainesMatiere{};
  bool FPereHeterogene = false;
  TypeSignatureFilles FSignatureFilles;
  // Between Initialiser and Finaliser: the children are in use.
  bool FFillesEnUsage = false;
};

}  // namespace nv
