// The types every part of the engine speaks: the places of the week grid and their arithmetic over the
// grid figures (`TypeInfoGrilleCalcul`), the walk of a domain's weeks, the diagnostics with the groupings
// the engine applies to them, the options of one evaluation request, and the half-day and meal-service
// records of a course's context (a half-day record's per-start entries are views of lists its context
// keeps, see `TypeInfoDJ`).
//
// Places: a place is day × `PlacesParJour` + slot, day 0 first. A course of duration d at place p holds
// p .. p + d - 1 and ends inside the day of p, so the last d - 1 slots of a day are no start. A place at
// or past `PlacesParSemaine` asks for every place where an operation may be restricted to one.
//
// Diagnostics: the enumeration lives with the tables (model/timetable/diagnostic.h), which store it; the
// engine's groupings of them are one table, a row per diagnostic (`ProprietesDiagnostics`), from which
// each set used by the engine is made at compile time; a column also names the violation class that
// stands for each diagnostic (`TypeClasseViolation`). A later column goes into that table, never into
// a set of its own.
//
// Plain values, any thread; a half-day record's views are valid only as long as their lists.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "core/bits.h"
#include "core/domaine.h"
#include "core/type_info.h"
#include "model/timetable/diagnostic.h"

namespace nv {

// --- places ---------------------------------------------------------------------------------------------

constexpr uint32_t JourDePlace(const TypeInfoGrilleCalcul& AInfo, uint32_t APlace) {
  return APlace / AInfo.PlacesParJour;
}
constexpr uint32_t CreneauDePlace(const TypeInfoGrilleCalcul& AInfo, uint32_t APlace) {
  return APlace % AInfo.PlacesParJour;
}
constexpr uint32_t PlaceDe(const TypeInfoGrilleCalcul& AInfo, uint32_t AJour, uint32_t ACreneau) {
  return AJour * AInfo.PlacesParJour + ACreneau;
}
constexpr uint32_t PremierePlaceDuJour(const TypeInfoGrilleCalcul& AInfo, uint32_t APlace) {
  return AInfo.PlacesParJour * (APlace / AInfo.PlacesParJour);
}
constexpr uint32_t PremierePlaceDuJourSuivant(const TypeInfoGrilleCalcul& AInfo, uint32_t APlace) {
  return PremierePlaceDuJour(AInfo, APlace) + AInfo.PlacesParJour;
}
// Whether a course of the duration may start at the place: inside the week, ending inside its day.
constexpr bool DepartPossible(const TypeInfoGrilleCalcul& AInfo, uint32_t APlace, uint32_t ADuree) {
  return APlace < AInfo.PlacesParSemaine && ADuree >= 1 &&
         CreneauDePlace(AInfo, APlace) + ADuree <= AInfo.PlacesParJour;
}
// Whether a place restricting an operation stands for every place.
constexpr bool ToutesLesPlaces(const TypeInfoGrilleCalcul& AInfo, uint32_t APlace) {
  return APlace >= AInfo.PlacesParSemaine;
}

// --- weeks ----------------------------------------------------------------------------------------------

// AAction(w) for each week of the domain, ascending.
template <class F>
void PourChaqueSemaine(const TypeDomaine& ADomaine, F&& AAction) {
  for (int w = 1; w <= TypeDomaine::SemaineMax; ++w)
    if (ADomaine.Contient(w)) AAction(w);
}

// --- diagnostics ----------------------------------------------------------------------------------------

// Where the reason of a diagnostic lies: with the course evaluated, or with the resource evaluated.
NV_ENUM(TypeGenreDiagnostic, uint8_t, DiagnoPourCours, DiagnoPourRessource)

// The diagnostics of each week, element w - 1 for week w.
using TypeDiagnosticsHebdo = std::array<TypeDiagnostics, TypeDomaine::SemaineMax>;

// The display group of a diagnostic in the reports of a place: the unavailabilities and occupations,
// the pedagogical rules, or none.
enum class TypeGroupeAffichageDiagnostic : uint8_t { Aucun, Occupations, Pedagogie };

// The class of violation object that stands for a broken relaxable rule of the diagnostic while a course
// is evaluated: the plain potential violation, or one of the classes that refine what a course
// contributes to it (violations_potentielles.h, where each class is declared for its kind).
NV_ENUM(TypeClasseViolation, uint8_t, Potentielle, CumulMatiereSymetrique, PoidsPedagogiques, SuccessionMatiere,
        IncompatibiliteMatieres, Site, RepartitionDemiJournees, JoursEcourtesGarantis, DemiPension, PicOccupation,
        SuccessionImposee, OrdreHebdo)
inline constexpr size_t NombreClassesViolation = 12;

struct TypeProprietesDiagnostic {
  TypeDiagnostic Diagnostic;
  // Never counted among the inactive diagnostics of an evaluation.
  bool JamaisInactif;
  // Notified over a course's whole domain when it is raised over a range of places.
  bool CauseDomaineEntier;
  TypeGroupeAffichageDiagnostic Affichage;
  // The violation class of the diagnostic; the rows that leave it out take the plain one.
  TypeClasseViolation Violation = TypeClasseViolation::Potentielle;
};

// One row per diagnostic, in the enumeration's order. Its short names are the lambda's own: a header
// is read after the sources before it in a unit of several files, whose own short names they would meet.
inline constexpr std::array<TypeProprietesDiagnostic, NombreDiagnostics> ProprietesDiagnostics = [] {
  using D = TypeDiagnostic;
  using A = TypeGroupeAffichageDiagnostic;
  using V = TypeClasseViolation;
  constexpr A O = A::Occupations;
  constexpr A P = A::Pedagogie;
  constexpr A N = A::Aucun;
  return std::array<TypeProprietesDiagnostic, NombreDiagnostics>{{
      {D::DiagAucun, false, false, N},
      {D::DiagVoeuCours, false, false, N},
      {D::DiagVoeuRessource, false, false, N},
      {D::DiagRepartitionQuinzaine, false, false, P},
      {D::DiagMaximumHoraireRessourceJourneeAB, false, false, P},
      {D::DiagMaximumHoraireRessourceMatinAB, false, false, P},
      {D::DiagMaximumHoraireRessourceSoirAB, false, false, P},
      {D::DiagMaximumHoraireRessourceMatinOuSoirAB, false, false, P},
      {D::DiagMaximumHoraireRessourceJourneeQ, false, false, P},
      {D::DiagMaximumHoraireRessourceMatinQ, false, false, P},
      {D::DiagMaximumHoraireRessourceSoirQ, false, false, P},
      {D::DiagMaximumHoraireRessourceMatinOuSoirQ, false, false, P},
      {D::DiagPlageHoraireGarantie, false, false, P, V::RepartitionDemiJournees},
      {D::DiagDemiJourneeTravaillee, false, false, P, V::RepartitionDemiJournees},
      {D::DiagSuccessionMatiere, false, false, P, V::SuccessionMatiere},
      {D::DiagMatieresIncompatiblesJournee, false, false, P, V::IncompatibiliteMatieres},
      {D::DiagMatieresIncompatiblesMatin, false, false, P, V::IncompatibiliteMatieres},
      {D::DiagMatieresIncompatiblesSoir, false, false, P, V::IncompatibiliteMatieres},
      {D::DiagMatieresIncompatiblesMatinOuSoir, false, false, P, V::IncompatibiliteMatieres},
      {D::DiagMatieresIncompatiblesDeuxJours, false, false, P, V::IncompatibiliteMatieres},
      {D::DiagRecreation, false, false, N},
      {D::DiagMaximumHoraireMatiereJourneeAB, false, false, P, V::CumulMatiereSymetrique},
      {D::DiagMaximumHoraireMatiereMatinAB, false, false, P, V::CumulMatiereSymetrique},
      {D::DiagMaximumHoraireMatiereSoirAB, false, false, P, V::CumulMatiereSymetrique},
      {D::DiagMaximumHoraireMatiereMatinOuSoirAB, false, false, P, V::CumulMatiereSymetrique},
      {D::DiagMaximumHoraireMatiereJourneeQ, false, false, P, V::CumulMatiereSymetrique},
      {D::DiagMaximumHoraireMatiereMatinQ, false, false, P, V::CumulMatiereSymetrique},
      {D::DiagMaximumHoraireMatiereSoirQ, false, false, P, V::CumulMatiereSymetrique},
      {D::DiagMaximumHoraireMatiereMatinOuSoirQ, false, false, P, V::CumulMatiereSymetrique},
      {D::DiagIndisponibiliteSoupleClasse, false, true, P},
      {D::DiagIndisponibiliteSoupleProf, false, true, P},
      {D::DiagIndisponibiliteSoupleSalle, false, true, P},
      {D::DiagIndisponibiliteSoupleCours, false, true, P},
      {D::DiagPoidsPedagogiquesJournee, false, false, P, V::PoidsPedagogiques},
      {D::DiagPoidsPedagogiquesMatin, false, false, P, V::PoidsPedagogiques},
      {D::DiagPoidsPedagogiquesSoir, false, false, P, V::PoidsPedagogiques},
      {D::DiagPoidsPedagogiquesMatinOuSoir, false, false, P, V::PoidsPedagogiques},
      {D::DiagSitesIncompatiblesHeureTransition, false, false, O, V::Site},
      {D::DiagSitesIncompatiblesDureeTrajet, false, false, O, V::Site},
      {D::DiagSitesIncompatiblesNbTransitions, false, false, O},
      {D::DiagDemiPensionPasDeService, false, false, O, V::DemiPension},
      {D::DiagDemiPensionMaximaDepasses, false, false, O},
      {D::DiagIndisponibiliteCours, false, true, P},
      {D::DiagChoixSemaineCours, false, true, P},
      {D::DiagIndisponibiliteDureRessource, false, true, O},
      {D::DiagPicOccupation, false, false, N, V::PicOccupation},
      {D::DiagOccupeCoursPrioritaire, true, false, N},
      {D::DiagOccupe, true, false, O},
      {D::DiagOrdreHebdo, false, false, P, V::OrdreHebdo},
      {D::DiagOccupeVerrouilleDure, true, false, O},
      {D::DiagProblemeSurSalle, false, false, N},
      {D::DiagPeriodeCloturee, false, true, O},
      {D::DiagIndisponibiliteEtablissement, false, true, O},
      {D::DiagHorsGrille, true, false, N},
      {D::DiagJoursEcourtesGarantis, false, false, P, V::JoursEcourtesGarantis},
      {D::DiagAbsenceRessource, false, false, O},
      {D::DiagRemplacementHorsTrou, false, false, N},
      {D::DiagRemplacementHorsJourneePresence, false, false, N},
      {D::DiagRemplacementHorsDemiJourneePresence, false, false, N},
      {D::DiagRemplacementHorsPriorite1, false, false, N},
      {D::DiagRemplacementHorsPriorite2, false, false, N},
      {D::DiagJourFerie, false, false, O},
      {D::DiagPresenceConseil, false, false, O},
      {D::DiagEnchainementImposeJournee, false, false, P, V::SuccessionImposee},
      {D::DiagEnchainementImposeDemiJournee, false, false, P, V::SuccessionImposee},
  }};
}();

namespace types_moteur_detail {
constexpr bool TableDansLOrdre() {
  for (size_t i = 0; i < ProprietesDiagnostics.size(); ++i)
    if (static_cast<size_t>(ProprietesDiagnostics[i].Diagnostic) != i) return false;
  return true;
}
static_assert(TableDansLOrdre(), "one row per diagnostic, in the enumeration's order");
static_assert(static_cast<size_t>(TypeClasseViolation::OrdreHebdo) + 1 == NombreClassesViolation);

template <class F>
constexpr TypeDiagnostics Selon(F ACritere) {
  TypeDiagnostics ensemble;
  for (const TypeProprietesDiagnostic& p : ProprietesDiagnostics)
    if (ACritere(p)) ensemble.Inclure(p.Diagnostic);
  return ensemble;
}
}  // namespace types_moteur_detail

// Removed from any set of inactive diagnostics.
inline constexpr TypeDiagnostics DiagnosticsJamaisInactifs =
    types_moteur_detail::Selon([](const TypeProprietesDiagnostic& p) { return p.JamaisInactif; });
// Notified over the whole domain when raised over a range of places.
inline constexpr TypeDiagnostics DiagnosticsCauseDomaineEntier =
    types_moteur_detail::Selon([](const TypeProprietesDiagnostic& p) { return p.CauseDomaineEntier; });
inline constexpr TypeDiagnostics DiagnosticsAffichageOccupations = types_moteur_detail::Selon(
    [](const TypeProprietesDiagnostic& p) { return p.Affichage == TypeGroupeAffichageDiagnostic::Occupations; });
inline constexpr TypeDiagnostics DiagnosticsAffichagePedagogie = types_moteur_detail::Selon(
    [](const TypeProprietesDiagnostic& p) { return p.Affichage == TypeGroupeAffichageDiagnostic::Pedagogie; });

// The meal rule on causes read back for a place: no meal service left makes the exceeded maxima moot.
constexpr void AppliquerRegleDemiPension(TypeDiagnostics& ACauses) {
  if (ACauses.Contient(TypeDiagnostic::DiagDemiPensionPasDeService))
    ACauses.Exclure(TypeDiagnostic::DiagDemiPensionMaximaDepasses);
}
// The inactive diagnostics of an evaluation, those that are never inactive taken out.
constexpr TypeDiagnostics DiagnosticsInactifsEffectifs(TypeDiagnostics AInactifs) {
  for (const TypeProprietesDiagnostic& p : ProprietesDiagnostics)
    if (p.JamaisInactif) AInactifs.Exclure(p.Diagnostic);
  return AInactifs;
}

// --- evaluation options ---------------------------------------------------------------------------------

NV_ENUM(TypeOptionEvaluation, uint8_t, oeAvecMeilleurePlace, oeAvecSolutionEchec, oeAvecDiagnostic, oeAvecPlaceUnique,
        oeAvecRessourceARemplacer, oeAvecPermutations)
using TypeOptionsEvaluation = TEnsemble<TypeOptionEvaluation, 6>;

// --- half-days and meal services of a course's context ------------------------------------------------

// The last place of the morning and the first of the afternoon of a day.
struct TypeLimitesDemiJournees {
  uint32_t FinMatin = 0;
  uint32_t DebutSoir = 0;
  bool operator==(const TypeLimitesDemiJournees&) const = default;
};

// Places used in the morning (with and without gaps), jokers counting for either half-day, the afternoon
// and the whole day.
struct TypeDJEmpietees {
  uint32_t NbPlacesMatinPlusTrous = 0;
  uint32_t NbPlacesMatin = 0;
  uint32_t NbPlacesJokerMatin = 0;
  uint32_t NbPlacesJoker = 0;
  uint32_t NbPlacesJokerSoir = 0;
  uint32_t NbPlacesSoirPlusTrous = 0;
  uint32_t NbPlacesSoir = 0;
  uint32_t NbPlacesJourneePlusTrous = 0;
  uint32_t NbPlacesJournee = 0;

  // Field by field.
  TypeDJEmpietees& operator+=(const TypeDJEmpietees& AAutre);
  bool operator==(const TypeDJEmpietees&) const = default;
};

// The half-day record of a day and week: its limits, and per start slot the limits once the course stands
// there and the course's places in each zone. The per-start entries are views of lists kept by the
// context the record belongs to (`TContexteContraintesCours::NouvellesEntreesDJ`), which the days and
// weeks alike share: they are valid while the context keeps them, that is until it empties its records
// or goes, and a copy of a record made outside its context is valid no longer.
struct TypeInfoDJ {
  TypeLimitesDemiJournees DJAvant;
  std::span<const TypeLimitesDemiJournees> DJApres;
  std::span<const TypeDJEmpietees> DJEmpietees;
};

// The per-start entries a half-day record's views show.
struct TypeEntreesDJ {
  std::vector<TypeLimitesDemiJournees> DJApres;
  std::vector<TypeDJEmpietees> DJEmpietees;
};

// Free, not yet full and priority meal services, a bit each.
struct TypeInfoDP {
  BitSet ServicesLibres{};
  BitSet ServicesNonPleins{};
  BitSet ServicesPrioritaires{};
  bool operator==(const TypeInfoDP&) const = default;
};

// One record per day 0..6 and week 1..52: element day × 52 + week - 1.
inline constexpr size_t NombreJoursSemainesInfos = 7 * TypeDomaine::SemaineMax;
constexpr size_t IndiceJourSemaine(uint32_t AJour, uint32_t ASemaine) {
  return AJour * TypeDomaine::SemaineMax + (ASemaine - 1);
}
using TypeInfosDJ = std::array<TypeInfoDJ, NombreJoursSemainesInfos>;
using TypeInfosDP = std::array<TypeInfoDP, NombreJoursSemainesInfos>;

}  // namespace nv
