// The applier of a week-by-week substitution of rooms (`TApplicateurSubstitutionRessource`): for the
// course-resource relations of a `TSubstitutionRessources`, each week's room takes the place of the
// relation's room. Applying it takes the courses concerned off the grid, splits the courses whose
// substitution differs between calendar periods or between the two fortnights (a weekly course becomes an
// A course and a B course), moves each relation's weeks to the relation of the substituting room,
// corrects the room weeks of the single-fortnight courses and puts every course back at its former place
// (locked again when it was imposed). `CorrigerDomainesRelationDuCours` alone is the correction of the
// relation weeks of a course that lives on one fortnight only (the after-load corrections use it).
//
// Every change goes through the course interface (`IServiceCours`), the course writer
// (`IServiceCours_DirectBasNiveau`) and the direct course service's duplication (`IServiceCoursDirect`) of
// the proxy list of the substitution's base, so that each is checked and journalled like a client's; a
// missing one raises "Service non recensé {GUID}". That base must be the current one (the calendar's weeks and
// the marks of the resources to bring up to date are the current base's).
//
// `AppliquerSubstitution` answers false when a course could not be taken off the grid, when a transfer
// of weeks was refused, or when a course could not be put back (a refused placing): the caller then rolls
// its transaction back; the compaction is unlocked and run in every case, also when an exception passes.
// Once the courses are back, each room met (substituted or substituting) that has not exactly one
// occurrence goes to the room-occurrence update its user gives (the shared-table services' routine, which
// this layer cannot reach), so that the courses using it are spread again over its occurrences; without
// one, nothing is done for them.
//
// Ownership: the substitution is borrowed (its vectors grow with the pieces of split courses); the
// emplacements of the courses taken off live from the taking off to the putting back. The cursors of the
// course and relation tables are put back, also when an exception passes. One thread (the base's).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "core/domaine.h"
#include "engine/domain/substitution_ressources.h"
#include "model/shared/genres_semaines.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/types_cours.h"

namespace nv {

class TBaseXiZYV;

class TApplicateurSubstitutionRessource {
 public:
  // What is done to a course once put back.
  enum class TypePost : uint8_t { cFixNone, cFixSupprimer, cFixEtendreAB };

  // Where a course was, to be put back there.
  struct TEmplacementCours {
    TypeDomaine Domaine;
    uint32_t Place = 0;
    TypeEtatCours Etat = TypeEtatCours::EnEchec;
    TypeGenrePeriode Periode = TypeGenrePeriode::SemaineA;
    bool FilsVolatils = false;
    TypePost Post = TypePost::cFixNone;

    TEmplacementCours() = default;
    // From the course (all zero when it does not exist).
    TEmplacementCours(TBaseXiZYV& ABase, uint32_t ACours);
  };

  // The room-occurrence update, given a room's number.
  using TMiseAJourOccurrencesSalle = std::function<void(uint32_t ANumeroSalle)>;

  explicit TApplicateurSubstitutionRessource(TSubstitutionRessources& ASubst,
                                             TMiseAJourOccurrencesSalle AMiseAJourOccurrences = {})
      : FSubst(ASubst), FMiseAJourOccurrences(std::move(AMiseAJourOccurrences)) {}

  // The substitution applied to every course (0) or to the relations of one course; true on success.
  bool AppliquerSubstitution(uint32_t ARestreindreAuCours = 0);
  // The relations of the genre of a course that lives on one fortnight (a father of weekly period whose
  // children are all of one fortnight, or a course of period Q taking AQuinzaine) keep the weeks of that
  // fortnight: a relation lying within the other fortnight goes, the others widen to the other
  // fortnight's weeks of ADomaineMonoquinzaine, by whole calendar periods.
  void CorrigerDomainesRelationDuCours(uint32_t ACours, TypeGenreRessource AGenre, TypeGenrePeriode AQuinzaine,
                                       const TypeDomaine& ADomaineMonoquinzaine);

  // The emplacements recorded, while a substitution is being applied.
  const std::optional<std::map<uint32_t, TEmplacementCours>>& InfosPoseCours() const { return FInfosPoseCours; }

 private:
  TBaseXiZYV& Base() const;
  TypeDomaine Freq(TypeGenrePeriode APeriode) const;
  TypeDomaine Periodes(const TypeDomaine& ADomaine, uint32_t ACalendrier) const;
  // The relations of the substitution, in key order (the walks add keys as they go).
  std::vector<uint32_t> Cles() const;
  TypeDomaine Filtre() const { return FSubst.FDomaineFiltre * TypeDomaine::DomainePlein(); }

  bool DeposerCoursConcernes();
  bool SeparerCoursNonHomogenes(uint32_t ARestreindreAuCours);
  bool TransfererSubstitutions(uint32_t ARestreindreAuCours);
  bool Transferer(uint32_t ARelation, uint32_t ACours, TypeGenreRessource AGenre, uint32_t ANouvelle, TypeDomaine AX,
                  const TypeDomaine& ABase);
  void EtendreSubstitutionAuDuplicata(uint32_t AK, uint32_t AY, const TypeDomaine& ADsource,
                                      const TypeDomaine& ADcible);
  void ModifierQuinzaineCours(uint32_t ACours, TypeGenrePeriode APeriode, const TypeDomaine& AP);
  std::set<uint32_t> ListerCoursDeMemeIdentifiant(uint32_t ACours);
  void EnregistrerCousins(uint32_t AK, const TypeDomaine& AP, const std::set<uint32_t>& AL);
  bool ReposerCours();
  void SupprimerSeancesQuinzaineAbsente();
  void CorrigerDomaineRelation(uint32_t ARelation, uint32_t ACours, TypeGenrePeriode AQ,
                               const TypeDomaine& ADomaineMonoquinzaine);
  // The relation of Y that matches the relation of another course (same genre and resource, same rank).
  uint32_t RelationHomologue(uint32_t ARelation, uint32_t AY);

  TSubstitutionRessources& FSubst;
  TMiseAJourOccurrencesSalle FMiseAJourOccurrences;
  std::optional<std::map<uint32_t, TEmplacementCours>> FInfosPoseCours;
  std::set<uint32_t> FSalles, FCours;
  TypeDomaine FDomaineCalendrier;
};

}  // namespace nv
