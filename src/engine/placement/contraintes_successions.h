// The subject rules of a class about the order of two subjects, as children of a subject couple
// (`TContrainteCoupleMatieres`, contraintes_matieres.h): each is made by the couple for one evaluated
// resource with the couple as mother, reads the couple (subjects, record numbers, presence of the
// subjects in the evaluated course) and the subjects of the cousin being applied, and lives until the
// couple's Finaliser. All are indirect constraints of stage 3 driven by their couple, never listed in a
// stage themselves.
//
// `TContrainteSuccessionMatieres` (kind `SuccessionInterdite`; the builder gives it
// [`DiagSuccessionMatiere`], reporting under `DiagSuccessionMatiere`): the first subject must not be
// followed by the second within one sequence of the day. A cousin of the first subject refuses the
// course of the second on the places of the sequence that follows the cousin; a cousin of the second
// subject refuses the course of the first on the sequence before it. The rule is one-way: the second
// subject followed by the first is allowed. The cousin's father is named as the course in the way; a
// place at which the cousin blocks the course anyway is left to that reason. Its violations cover the
// cousin's day and may be relaxed (classes and class parts).
//
// `TContrainteTransitoireGlobale`: the base of the rules whose violations concern the whole week
// (`PlagerViolationTransitoire`: complicity over the whole week, range `pvTransitoire`, the couple's
// record of the kind checked).
//
// `TContrainteSuccessionImposee` (kind `SuccessionImposee`; [`DiagEnchainementImposeJournee`,
// `DiagEnchainementImposeDemiJournee`], reporting under `DiagEnchainementImposeJournee`): in a week
// where a cousin holds one of the couple's subjects, the course must stand in a zone (a half-day, or a
// whole day for a record of kind J+1) chained to a zone filled by such a cousin: the zone itself, the
// next or the previous one, the free half-days (or days) of the grid passed over. A chain crossing the
// end or the start of the week counts only cousins of every week (`SemaineAB`). A zone reached from a
// filled zone on each side (a gap between two) is, when there is one, the only one allowed that week.
// Weeks without such a cousin forbid nothing.
//
// `TContrainteOrdreHebdo` (kind `OrdreHebdo`; [`DiagOrdreHebdo`], reporting under `DiagOrdreHebdo`): in
// every week the class's first course of the first subject comes before its courses of the second. A
// course of the second subject is refused before the earliest cousin of the first (before its end when
// there are several); a course of the first is refused from the end of the earliest cousin of the second
// onwards when no cousin of the first comes before it, and otherwise gets a bonus of 20 on the places
// before that cousin.
//
// Neither the imposed succession nor the weekly order has a relaxation: their forbids make places
// impossible, the relaxed values only recording the whole-week violations.
//
// Ownership: its couple makes each object for one evaluated resource and frees it in its Finaliser; the
// object owns its violable and its per-evaluation state (week sets, bounds, marks, chain and week-class
// buffers, emptied by Initialiser or Finaliser, never freed while it lives), so that it allocates only
// when first used.
// Threads: the main thread; one evaluation at a time, like the set.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/domaine.h"
#include "engine/placement/contraintes_cours.h"
#include "model/params/parametres_grille.h"
#include "model/timetable/diagnostic.h"
#include "model/timetable/table_zyv_contrainte_matiere_classe.h"
#include "model/timetable/table_zyv_violation.h"

namespace nv {

class TContrainteCoupleMatieres;

// The base of the children of a couple whose violations concern the whole week.
class TContrainteTransitoireGlobale : public TContrainteIndirecteCours {
  NV_CLASSE(TContrainteTransitoireGlobale, TContrainteIndirecteCours)
 public:
  using TContrainteIndirecteCours::TContrainteIndirecteCours;

  // The violation over the whole week ([0, places per week - 1], `pvTransitoire`, no meal range), with
  // the couple's record of that kind.
  void PlagerViolationTransitoire(TypeIncompatibiliteMatiereClasse AGenre);
  // The mother when it is a couple, else nil (the constraint then does nothing).
  TContrainteCoupleMatieres* Couple() const;
};

class TContrainteSuccessionMatieres : public TContrainteIndirecteCours {
  NV_CLASSE(TContrainteSuccessionMatieres, TContrainteIndirecteCours)
 public:
  TContrainteSuccessionMatieres(TBaseXiZYV* ABase, const TypeDiagnostics& ADiagnostics,
                                TypeDiagnostic ADiagnosticPourViolation, TContrainte* AContrainteMere);

  // The current course is the cousin: the places of the sequence after it (before it) refused to the
  // evaluated course of the other subject, on the weeks of ADomaine the couple is present.
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  // The inherited range, with the couple's `SuccessionInterdite` record.
  void PlagerViolation(uint32_t ADebutComplicite, uint32_t AFinComplicite, TypePlageViolation APlage,
                       uint32_t AFinMatin, uint32_t ADebutSoir) override;

  TContrainteCoupleMatieres* Couple() const;
};

// The zones of a day the imposed succession chains.
NV_ENUM(TypePlageJour, uint8_t, cMatin, cSoir, cJournee)
inline constexpr size_t NombrePlagesJour = 3;

// A zone met by a chain: its day, its zone, and whether reaching it crossed the end or the start of the
// week.
struct TypePlageConnexe {
  uint32_t JourConnexe = 0;
  TypePlageJour PlageConnexe = TypePlageJour::cMatin;
  bool SautSemaineConnexe = false;
  bool operator==(const TypePlageConnexe&) const = default;
};
using TypePlagesConnexes = std::vector<TypePlageConnexe>;

class TContrainteSuccessionImposee : public TContrainteTransitoireGlobale {
  NV_CLASSE(TContrainteSuccessionImposee, TContrainteTransitoireGlobale)
 public:
  static constexpr uint32_t NombreJours = 7;

  TContrainteSuccessionImposee(TBaseXiZYV* ABase, const TypeDiagnostics& ADiagnostics,
                               TypeDiagnostic ADiagnosticPourViolation, TContrainte* AContrainteMere);

  // The kind of chain read from the couple's record, the grid's half-day bounds and free half-days,
  // the filled zones emptied.
  void Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  // The current course is the cousin: the zones it fills on its weeks.
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  // The zones chained to no filled one refused, week by week.
  void Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;

  // The chain of a zone in one direction (AEnAvant: towards the end of the week), into AChaine
  // (emptied first): each neighbour in turn, up to and including the first zone that is not free, or
  // back to the zone itself when every other zone of the week is free. Valid after Initialiser.
  void ChainerPlage(uint32_t AJour, TypePlageJour APlage, bool AEnAvant, TypePlagesConnexes& AChaine) const;
  bool ParJoursEntiers() const { return FParJoursEntiers; }
  // The weeks in which a cousin of the couple fills the zone (ASemainesAB: of the `SemaineAB` ones only).
  const TypeDomaine& DomaineRempli(uint32_t AJour, TypePlageJour APlage, bool ASemainesAB) const {
    return FDomaineRempli[AJour][static_cast<size_t>(APlage)][ASemainesAB ? 1 : 0];
  }
  const TypeDomaine& DomaineAvecCousins() const { return FDomaineAvecCousins; }

 private:
  bool PlageLibre(uint32_t AJour, TypePlageJour APlage) const;
  TypePlageConnexe Voisine(const TypePlageConnexe& APlage, bool AEnAvant) const;
  // The marks of the chains of every filled zone: per zone, the weeks reached forward, reached backward,
  // filled.
  void Marquer();
  // Per zone, the weeks of FDomaineAvecCousins in which the course may not stand there.
  void CalculerRefus();
  // The refused zones forbidden to the course over the weeks, its places holding the couple's subjects
  // running from APremiere to ADerniere.
  void Interdire(TValeursPlaces& AValeursPlaces, const TypeDomaine& ASemaines, uint32_t APremiere, uint32_t ADerniere);

  enum : size_t { MarqueAvant, MarqueArriere, MarqueRempli, NombreMarques };
  using TypeParPlage = std::array<std::array<TypeDomaine, NombrePlagesJour>, NombreJours>;

  // Per day and zone: [0] the weeks a cousin of the couple fills it, [1] the same for `SemaineAB` cousins.
  std::array<std::array<std::array<TypeDomaine, 2>, NombrePlagesJour>, NombreJours> FDomaineRempli{};
  TypeDomaine FDomaineAvecCousins;
  bool FParJoursEntiers = true;
  // Read by Initialiser: the grid's days, places a day, half-board bounds and free half-days.
  uint32_t FJours = 0;
  uint32_t FPlacesParJour = 0;
  uint32_t FDebutDemiPension = 0;
  uint32_t FFinDemiPension = 0;
  TypeDemiJoursLibres FJoursLibres{};
  // Working storage of Finaliser, kept from one evaluation to the next: the marks, the refused weeks,
  // a chain, the weeks judged alike (a father's first and last places of the couple, as a key).
  std::array<TypeParPlage, NombreMarques> FMarques{};
  TypeParPlage FRefus{};
  TypePlagesConnexes FChaine;
  struct TypeClassePlaces {
    uint64_t Cle;
    TypeDomaine Semaines;
  };
  std::vector<TypeClassePlaces> FClasses;
};

class TContrainteOrdreHebdo : public TContrainteTransitoireGlobale {
  NV_CLASSE(TContrainteOrdreHebdo, TContrainteTransitoireGlobale)
 public:
  // No place: above every place of the week.
  static constexpr uint32_t AucunePlace = 0xFFFFFFFFu;
  using TypeCardinalParSemaine = std::array<uint32_t, TypeDomaine::SemaineMax>;

  TContrainteOrdreHebdo(TBaseXiZYV* ABase, const TypeDiagnostics& ADiagnostics, TypeDiagnostic ADiagnosticPourViolation,
                        TContrainte* AContrainteMere);

  // Every week without cousin.
  void Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  // The current course is the cousin: the earliest of each subject, week by week.
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  // The order judged week by week.
  void Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;

  // Of week ASemaine (1..52), as gathered so far.
  uint32_t PlaceAvecBloqueur(int ASemaine) const { return FPlaceAvecBloqueur[ASemaine - 1]; }
  uint32_t NbBloqueurs(int ASemaine) const { return FNbBloqueurs[ASemaine - 1]; }
  uint32_t PlaceAvecBloquable(int ASemaine) const { return FPlaceAvecBloquable[ASemaine - 1]; }

 private:
  // Weeks judged alike: those sharing the bound of what they forbid or favour.
  struct TypeClasseBorne {
    int64_t Borne;
    TypeDomaine Semaines;
  };
  static void Classer(std::vector<TypeClasseBorne>& AClasses, int64_t ABorne, int ASemaine);

  // The earliest cousin holding the first subject, its duration, how many there are; the earliest
  // holding the second (and not the first), its duration. Element w - 1 for week w.
  TypeCardinalParSemaine FPlaceAvecBloqueur{};
  TypeCardinalParSemaine FPremierBloqueur{};
  TypeCardinalParSemaine FDureeBloqueur{};
  TypeCardinalParSemaine FNbBloqueurs{};
  TypeCardinalParSemaine FPlaceAvecBloquable{};
  TypeCardinalParSemaine FPremierBloquable{};
  TypeCardinalParSemaine FDureeBloquable{};
  // Working storage of Finaliser, kept from one evaluation to the next: the weeks refused before a
  // bound, from a bound, favoured up to a bound.
  std::vector<TypeClasseBorne> FAvantBloqueur, FApresBloquable, FBonus;
};

}  // namespace nv
