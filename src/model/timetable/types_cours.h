// The enumerations and sets of the course record (`TypeCours`, table_zyv_cours.h) and the conversions
// the course services make between them: the lock that goes with a placement state
// (`VerrouDEtatCours`), and the distribution mode stored in a course for the mode chosen when the
// sessions of a complex course are generated (`ModeRepartitionDeModeRepartitionCours`); `NeRienFaire`
// is the empty routine that branches with nothing to do call.
//
// Enumerations are one byte, ordinal from 0 in the order given. The conversions are pure and
// thread-safe.
#pragma once

#include <cstdint>

#include "core/bits.h"
#include "core/type_info.h"

namespace nv {

// What a slot of the week grid is.
NV_ENUM(TypeStatutCours, uint8_t, EnseignementNormal, ConseilDeClasse, EnseignementRemplacement, EnseignementAnnule,
        EnseignementPermanence)
inline constexpr size_t NombreStatutsCours = 5;
using TypeEnsembleStatut = TEnsemble<TypeStatutCours, NombreStatutsCours>;
// A substitute course: a replacement, a cancelled slot or a study period.
constexpr bool EstStatutSubstitut(TypeStatutCours AStatut) {
  return AStatut == TypeStatutCours::EnseignementRemplacement || AStatut == TypeStatutCours::EnseignementAnnule ||
         AStatut == TypeStatutCours::EnseignementPermanence;
}

// The week frequencies chosen for a course.
NV_ENUM(TypeSemaineFrequence, uint8_t, S1, S2)
using TypeChoixSemaine = TEnsemble<TypeSemaineFrequence, 2>;

// The placement state of a course.
NV_ENUM(TypeEtatCours, uint8_t, EnEchec, Impose, Pose, APoser)
// A course imposed or placed stands at its place; the others hold none.
inline constexpr bool EstPlace(TypeEtatCours AEtat) {
  return AEtat == TypeEtatCours::Impose || AEtat == TypeEtatCours::Pose;
}

// Why the last placement of a course failed.
NV_ENUM(TypeRaisonEchec, uint8_t, Indetermine, DomaineCloture, PasDePlace, PlageTropPetite, TropCoursMM,
        TropDureeCoursMM, PlageAvecInterclasse, PasDePlaceAvecPlagesLibres, PlageAvecDP, AucuneSolution,
        QuinzaineCoursFilsIncompatibleDomaine, PasEnEchec)

// How the children of a father course are spread over the weeks (requested, and in force).
NV_ENUM(TypeModeRepartition, uint8_t, Aucun, Simple, Alterne, SimpleQ, AlterneQ, Personnalise, QUnProf, AUnProf)

NV_ENUM(TypeHomogeneite, uint8_t, hHomogeneOccupation, hHomogeneMatiere, hHomogeneSite, hHomogene)
using TypeHomogeneiteCours = TEnsemble<TypeHomogeneite, 4>;

// A simple course, a father or a child.
NV_ENUM(TypeParenteCours, uint8_t, CoursSimple, CoursPere, CoursFils)
using TypeEnsembleParenteCours = TEnsemble<TypeParenteCours, 3>;

// How pupils elect the subject of a course.
NV_ENUM(TypeModaliteDElection, uint8_t, SansModalite, Sans, Obligatoire, Facultative, Normale, Extra)

// Bits 0..15 of the course's information; their meaning belongs to their users.
using TypeInfosCours = TEnsembleMot<uint16_t>;

NV_ENUM(TypeStatusExportationTamBrix, uint8_t, STB_ExporterNotation, STB_ExporterZYV, STB_NonExporte,
        STB_ExporterSeulementNotation)
NV_ENUM(TypeStatutExportationSTSWEB, uint8_t, SESTS_ManuelAutoriserExportAPriori, SESTS_ManuelNonExporter)

// The printing options of a course, and how its teachers' sessions are printed.
NV_ENUM(TypeImpMonoBloc, uint8_t, TISC_Regroupement, TISC_Groupes, TISC_Parties)
using TypeImpsMonoBloc = TEnsemble<TypeImpMonoBloc, 3>;
NV_ENUM(TypeImpSeancesProfs, uint8_t, TISP_Aucun, TISP_Classes, TISP_Parties, TISP_Groupes)

// One tag per field that ChampsDifferentsEntreCours compares (chNumeroDiscipline has no field left and
// is never set).
NV_ENUM(TypeChampCours, uint8_t, chIdent, chStatutCours, chChoixSemaine, chDomaineCours, chDomainePotentiel, chPlace,
        chDuree, chNumeroLibelle, chEtat, chPeriode, chRaisonEchec, chModeRepartition, chModeRepartitionReel, chParente,
        chIdentifiantCours, chModaliteDElection, chAvecInterClasse, chInfosCours, chDerniereModif, chFractionnable,
        chNumeroMatiere, chNumeroDiscipline, chNumeroSite, chNumeroPonderation, chNumeroAlternance, chNumeroModalite,
        chNumeroCalendrier, chCoursFilsVolatiles, chNumeroPresident, chStatusExportationTamBrix, chCoEnseignement,
        chPersonnaliseForce, chImpressionMonoBloc, chImpressionSeancesProfs)
inline constexpr size_t NombreChampsCours = 34;
using TypeChampsCours = TEnsemble<TypeChampCours, NombreChampsCours>;

// --- Conversions -----------------------------------------------------------------------------------------

// The lock of a placed course.
NV_ENUM(TypeVerrou, uint8_t, NonVerrouille, VerrouilleMemePlace)

// The distribution mode chosen when the sessions of a complex course are generated.
NV_ENUM(TypeModeRepartitionCours, uint8_t, rModeRepartitionQuelconque, rModeRepartitionStd, rModeRepartitionQuinzaines,
        rModeRepartitionAlternance, rModeRepartitionAlternanceQuinzaines)

// Impose keeps the course at its place; every other state leaves it free.
TypeVerrou VerrouDEtatCours(TypeEtatCours AEtat);
// Quelconque -> Personnalise, Std -> Simple, Quinzaines -> SimpleQ, Alternance -> Alterne,
// AlternanceQuinzaines -> AlterneQ, any other value -> Aucun (the two enumerations order alternation and
// fortnight differently).
TypeModeRepartition ModeRepartitionDeModeRepartitionCours(TypeModeRepartitionCours AMode);
// Does nothing.
void NeRienFaire();

}  // namespace nv
