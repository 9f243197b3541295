// The overlap analyser: which placed courses stand in the way of a course put at a place, for a duration,
// on weeks, and of what kind each obstacle is (`TypeObstaclesSuperposition`): simple blocking courses
// that could be moved, courses that cannot (locked, on closed weeks, leaving an illicit remainder),
// collective overloads of a multi-occurrence room or room group, a place off the grid. It also counts
// the occurrences of a multi-occurrence room still free for a course, and the weeks on which a room
// could take the place of the room of a course-resource relation.
//
// A study starts from the course and its place (`ChercherGenants`). A child course, when normal courses
// are among the statuses looked at and its father is not the one being customised, is studied through
// its father: the father's block, every child at its place in it. For each course studied (a simple
// course, or each child of a studied father), the cousins on the weeks (`ParcoursCousinsCoursParNumero`,
// room-group expansion on, records read by number) are visited: a cousin that overlaps the studied
// places, on weeks where it is neither cancelled nor outside its own weeks, blocks by itself through a
// teacher (not the undesignated placeholder), a class, a class part, or a single room the studied
// course holds too; through a room of several occurrences it only counts, per family (a course's father
// number), in that room and in each enclosing room group of several occurrences (`TInfoGroupe`,
// `TInfoOccurrences`). The families of a room over its occurrences are then weighed: the movable ones
// that take part in the overload become simple blocking courses, unless what cannot move overloads the
// room by itself (`rasGenantsCollectifs`, no candidate). The rooms of several occurrences the studied
// course reaches are gathered only when its cousins did not already stop the study. A normal course
// studied outside a customisation and without a room reaching several occurrences walks the relations
// of a linked resource only where the base's places taken (`TPlacesPrisesRessources`) show a course of
// another family on the studied places and weeks: no other cousin can change such a study.
//
// Invariants: after a call, `GetListeGenantsSimples` answers the simple blocking courses ascending, each
// once, and `CousinsDejaAnnules` the normal courses already cancelled on some studied weeks (for a
// studied substitute course); both are emptied at the start of the next call. The studied course and
// its own family never block it.
//
// Every table position a call moves (courses, relations, rooms) is put back on every way out, an
// exception included. A course or relation that does not exist raises the table's missing-article
// exception.
//
// Ownership: the analyser owns its results; the base is borrowed and must outlive it. Threads: the
// thread that works on the base.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "core/associations.h"
#include "core/domaine.h"
#include "core/listes.h"
#include "core/objet.h"
#include "core/tableau_indices.h"
#include "engine/domain/vecteur_semaine.h"
#include "engine/placement/cousins.h"
#include "model/shared/genres_ressource.h"
#include "model/timetable/place_et_duree.h"
#include "model/timetable/types_cours.h"

namespace nv {

class TBaseXiZYV;
class TPlacesPrisesRessources;
struct TypeCours;

// The set operations the obstacle sets need.
TypeObstaclesSuperposition UnionObstacles(const TypeObstaclesSuperposition& A, const TypeObstaclesSuperposition& B);
bool ObstaclesSeRencontrent(const TypeObstaclesSuperposition& A, const TypeObstaclesSuperposition& B);

// The obstacle kinds one blocking course brings on the weeks: `rasGenantsSimples`; locked
// (`rasGenantsVerrouillesRouges`) when imposed; `rasGenantsClotures` when the weeks meet its calendar's
// closed weeks, or when it cannot be split and its weeks do; `rasGenantsAvecResiduIllicite` when the
// weeks it would keep (its potential weeks outside ADomaine) leave its father's fortnight children out
// of their fortnight.
TypeObstaclesSuperposition ObstaclesDuGenant(TBaseXiZYV& ABase, uint32_t ANumeroCours, const TypeCours& ACours,
                                             const TypeDomaine& ADomaine);

// Per offset 0 .. Duree - 1 of a studied emplacement, an integer per week: how many occurrences the
// courses added take there, and the union of their obstacle kinds.
class TInfoOccurrences : public TListeVecteursSemaineInteger {
 public:
  TInfoOccurrences(TBaseXiZYV& ABase, const TypePlaceEtDuree& AEmplacement);

  // The course's obstacle kinds on ADomaine, then 1 on every week of ADomaine at each offset the course,
  // from APlaceVraie for its duration, covers.
  void AjouterOccurrence(uint32_t ANumeroCours, uint32_t APlaceVraie, const TypeDomaine& ADomaine);
  void Vider();
  void AjouterInfo(const TInfoOccurrences& AInfo);
  // The weeks, over every offset, whose count exceeds the threshold.
  TypeDomaine DomaineOuDepasse(int32_t ASeuil) const;
  // The weeks, over every offset k, whose count exceeds the count of ASeuils at offset k.
  TypeDomaine DomaineOuDepasse(const TInfoOccurrences& ASeuils) const;
  // The weeks, over every offset, whose count is above 0.
  TypeDomaine DomaineOccupe() const;
  // The largest count of an offset over the weeks (0 without a week).
  int32_t MaxALaPlace(uint32_t AOffset, const TypeDomaine& ASemaines) const;

  const TypeObstaclesSuperposition& Obstacles() const { return FObstacles; }
  const TypePlaceEtDuree& Emplacement() const { return FEmplacement; }

 private:
  TBaseXiZYV& FBaseXi;
  TypeObstaclesSuperposition FObstacles;
  TypePlaceEtDuree FEmplacement;
};

// A multi-occurrence room or room group: its allowed occurrences and, per family, what the cousins take.
class TInfoGroupe : public TObject {
 public:
  TInfoGroupe(TBaseXiZYV& ABaseXi, uint32_t ANumeroGroupe);

  void DecrementerOccurrencesAutorisees() { --FNbOccurrencesAutorisees; }
  int32_t NbOccurrencesAutorisees() const { return FNbOccurrencesAutorisees; }
  // The family's counts, made on first use over the emplacement.
  TInfoOccurrences& Occurrences(uint32_t AFamille, const TypePlaceEtDuree& AEmplacement);
  // By ascending family number.
  const std::map<uint32_t, std::unique_ptr<TInfoOccurrences>>& Familles() const { return FOccurrences; }

 private:
  TBaseXiZYV& FBaseXi;
  int32_t FNbOccurrencesAutorisees;
  std::map<uint32_t, std::unique_ptr<TInfoOccurrences>> FOccurrences;
};

class TAnalyseurSuperposition : public TObject {
 public:
  // AStatuts: the statuses of the courses that count as possible obstacles.
  TAnalyseurSuperposition(TBaseXiZYV& ABaseXi, TypeEnsembleStatut AStatuts);
  ~TAnalyseurSuperposition() override;
  TAnalyseurSuperposition(const TAnalyseurSuperposition&) = delete;
  TAnalyseurSuperposition& operator=(const TAnalyseurSuperposition&) = delete;

  // The obstacle kinds met putting the course at the emplacement; the search stops as soon as a kind of
  // AConditionsArret is found.
  TypeObstaclesSuperposition ChercherGenants(uint32_t ANumeroCours, const TypePlaceEtDuree& AEmplacement,
                                             const TypeObstaclesSuperposition& AConditionsArret);
  // ChercherGenants meets AConditionsArret.
  bool GenantsExistent(uint32_t ANumeroCours, const TypePlaceEtDuree& AEmplacement,
                       const TypeObstaclesSuperposition& AConditionsArret);
  // Empties the array, then copies the simple blocking courses into it.
  void GetGenantsSimples(TTableauIndices& ATabEnRetour) const;
  // The simple blocking courses, ascending.
  TCardinalDynArray GetListeGenantsSimples() const;
  // For a studied substitute course: the normal courses already cancelled on some studied weeks (not by
  // the studied course), with those weeks.
  const TAssociationCardinalDomaine& CousinsDejaAnnules() const { return *FCousinsDejaAnnules; }

  // The occurrences of the room or room group still free for the course at its place on ADomaine (0 at
  // least); for a father, the smallest over its children, or with AMaxDesFils the largest.
  int32_t GetNbOccurrencesLibres(uint32_t ANumeroCours, uint32_t ANumeroGroupe, const TypeDomaine& ADomaine,
                                 bool AMaxDesFils);
  // The weeks of ADomaine (within the course's and the relation's) on which room ASalleCandidate, and
  // each room group above it, keeps an occurrence free at the course's places for the course.
  TypeDomaine DomaineOuRemplacementPossibleParSalle(uint32_t ARelationCoursRessource, uint32_t ASalleCandidate,
                                                    const TypeDomaine& ADomaine);

  // A father being customised: its children count as the studied course's family even unplaced.
  void SetPereEnPersonnalisation(uint32_t ANumeroPere) { FPereEnPersonnalisation = ANumeroPere; }
  // A course that is never an obstacle.
  void SetCousinAIgnorer(uint32_t ANumeroCours) { FCousinAIgnorer = ANumeroCours; }
  // Substitute courses block even on weeks where the studied normal course is cancelled.
  void SetSubstitutsGenantsSurDomaineAnnule(bool AValeur) { FSubstitutsGenantsSurDomaineAnnule = AValeur; }

 private:
  void LibererResultats();
  TypeObstaclesSuperposition ChercherGenantsDesFils(uint32_t ANumeroPere, const TypePlaceEtDuree& AEmplacement);
  TypeObstaclesSuperposition ChercherGenantsCours(uint32_t ANumeroCours, const TypePlaceEtDuree& AEmplacement);
  bool AnalyserCousin(const TypeCousinTrouve& ACousin);
  // Whether a placed course of another family may take the resource at the studied places and weeks.
  bool RessourcePrise(TypeGenreRessource AGenre, uint32_t ANumero);
  // The cousin search's choice for a linked resource: left when nothing of another family is there,
  // else read for the courses there when each place holds one, else walked.
  TypeChoixRessource ChoixRessource(TypeGenreRessource AGenre, uint32_t ANumero, std::vector<uint32_t>& ACours);
  // What the cousin search of the course gets: its relations, and with the places taken the choices and
  // the rooms' trees kept there.
  TypeAidesCousins AidesCousins(const std::span<const uint32_t>& ARelationsDuCours);
  // Whether a placed course of another family may take a resource of the course, or what the cousin
  // search reaches from it (a part's class, a room's tree), at the studied places and weeks.
  bool LieePrise(TypeGenreRessource AGenre, uint32_t ANumero);
  void AjouterGenantSimple(uint32_t ANumeroCousin, const TypeCours& ACousin, const TypeDomaine& ADomaine);
  void AjouterOccurrenceGenant(uint32_t ANumeroCousin, uint32_t AFamille, uint32_t APlace, uint32_t ASalle,
                               const TypeDomaine& ADomaine);
  TypeObstaclesSuperposition AnalyserGroupe(uint32_t ASalle, std::vector<uint32_t>& ACandidats);
  bool CompterOccurrenceCousin(const TypeDomaine& ASemaines);
  // The cancellation weeks of the studied course (all causes), read once per studied course.
  const TypeDomaine& AnnulationsCoursEtudie();
  // The room's number of occurrences (0 for a room that does not exist).
  uint32_t OccurrencesSalle(uint32_t ASalle) const;
  // The room, then each group above it, nearest first; at most a few levels, so that a cycle read from
  // a file cannot hold the climb.
  std::vector<uint32_t> SalleEtGroupes(uint32_t ASalle) const;
  bool Chevauche(uint32_t APlace, uint32_t ADuree) const;
  // A duration of at most the week's places: the counts of a studied emplacement are kept per offset,
  // and a duration read from a damaged record or asked off the grid must not size them.
  uint32_t DureeBornee(uint32_t ADuree) const;

  TBaseXiZYV& FBaseXi;
  uint32_t FCoursEtudie = 0;
  uint32_t FFamilleEtudiee = 0;  // the studied course's father number
  TypePlaceEtDuree FEmplacementEtudie;
  TypeDomaine FDomaineEtendu;
  TypeObstaclesSuperposition FConditionsArret;
  uint32_t FCoursPereEtudie = 0;
  uint32_t FPlacePereEtudiee = 0;
  TypeStatutCours FStatutEtudie = TypeStatutCours::EnseignementNormal;
  TypeEnsembleStatut FStatutsCours;
  uint32_t FPereEnPersonnalisation = 0;
  uint32_t FCousinAIgnorer = 0;
  bool FSubstitutsGenantsSurDomaineAnnule = false;
  UniqueObjet<TTableauIndices> FGenantsSimples;
  UniqueObjet<TAssociationCardinalDomaine> FCousinsDejaAnnules;
  std::map<uint32_t, std::unique_ptr<TInfoGroupe>> FInfosGroupe;
  // What the course being studied has found so far (its cousins' visits add to it).
  TypeObstaclesSuperposition FResultatCours;
  TypeDomaine FAnnulationsCoursEtudie;
  bool FAnnulationsLues = false;
  // The cousin search's storage, kept from one study to the next.
  TypeTamponsCousins FTampons;
  // The base's places taken, while the study of a course reads them (nil: every linked resource walked).
  TPlacesPrisesRessources* FPlacesPrises = nullptr;
  // The same once found, for every later study: they stay the base's as long as the hooks of its tables,
  // which go only with the tables, and an analyser lives for one operation on the base.
  TPlacesPrisesRessources* FPlacesPrisesTrouvees = nullptr;
};

}  // namespace nv
