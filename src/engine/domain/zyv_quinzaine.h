// Two-week timetables of resources and courses: one array of cells per fortnight week (element 0 the
// first, QZ1, courses of week kind SemaineA; element 1 the second, QZ2, SemaineB), one cell per place of
// the week, in the cell encoding of the annual timetables (zyv_annuel.h, where both meanings of the flag
// bits, for a resource and for a course, are written down). Built straight from the courses and
// availabilities of a base; merged; a course's availabilities marked; whether an availability covers a
// place; and the colours in which wishes and unavailabilities are drawn.
//
// Sizes: the builders size and clear the arrays to the grid's places per week; the merges run over the
// places both arrays hold. Nothing is ever written outside the week: a course that would run past the
// last place is left out, places of an availability beyond it are ignored.
//
// Count mode (a resource of several occurrences, and every resource met inside a room group): cells count
// the courses. Otherwise a resource's builder writes the course number (the last course written wins);
// collisions between resources show when pairs are merged (CaseZyvPlusieursCours).
//
// With the substitutes option, replacement, cancelled and supervision courses are taken too, and a
// course cancelled on every week of the domain is left out (DomaineAnnulationCoursToutesCauses).
//
// Colours (0x00BBGGRR): the second value of each pair as soon as the colour options registered in the
// extension registry report the accessibility mode; the first when none are registered.
//
// Every table position moved is put back, also when an exception passes. No state. Threads: the thread
// that works on the base.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/domaine.h"
#include "engine/domain/zyv_annuel.h"
#include "model/shared/genres_ressource.h"

namespace nv {

class TBaseXiZYV;

// A pair of raw blocks of cells (nil when not allocated).
using TypeZYVRessourceBrut = std::array<uint32_t*, 2>;

// Both arrays sized to the grid's places per week (new cells 0); places 0 .. places - 1 zeroed.
void DimensionnerJourneesSimples(TBaseXiZYV& ABase, TypeZYVRessource& AZYV);
void ViderZYVRessource(TBaseXiZYV& ABase, TypeZYVRessource& AZYV);

constexpr uint32_t ComposerCaseZYV(uint32_t AIndicateurs, uint32_t AValeur) { return AIndicateurs | AValeur; }
constexpr void DecomposerValeurCaseAnnuelle(uint32_t ACase, uint32_t& AValeur, uint32_t& AIndicateurs) {
  AValeur = ACase & CaseZyvMasqueValeur;
  AIndicateurs = ACase & CaseZyvMasqueIndicateurs;
}
constexpr uint32_t ComposerCaseZYVAvecVoeu(uint32_t AValeur, bool AVoeu, uint32_t AIndicateurs) {
  return AValeur | AIndicateurs | (AVoeu ? CaseZyvVoeu : 0u);
}
// Answers the wish.
constexpr bool DecomposerCaseZYVAvecVoeu(uint32_t ACase, uint32_t& AIndicateurs, bool& AVoeu, uint32_t& AValeur) {
  AIndicateurs = ACase & CaseZyvMasqueIndicateurs;
  AVoeu = (ACase & CaseZyvVoeu) != 0;
  AValeur = ACase & CaseZyvMasqueValeur;
  return AVoeu;
}

// The source merged into the target, array by array, place by place: values add in count mode, else a
// second different course gives CaseZyvPlusieursCours; flags OR together.
void FusionnerZYVRessource(bool AModeComptage, const TypeZYVRessource& ASource, TypeZYVRessource& ACible);

// The pair of the current article of the genre's table, that resource alone.
void ConstruireZYVRessourceParcourue(TBaseXiZYV& ABase, TypeGenreRessource AGenre, bool AModeComptage,
                                     const TypeDomaine& ADomaine, TypeZYVRessource& AZYV, bool APourSubstituts);
// The pair of the resource and of its linked resources (containing groups and linked ones with
// AAvecGroupesEtLies; a class or a room always brings its parts or its group's rooms), each built alone
// and merged in its own count mode.
void ConstruireZYVRessourceNumero(TBaseXiZYV& ABase, TypeGenreRessource AGenre, uint32_t ANumero,
                                  bool AAvecGroupesEtLies, TypeZYVRessource& AZYV, bool APourSubstituts,
                                  const TypeDomaine& ADomaine);
void ConstruireZYVRessourceCourante(TBaseXiZYV& ABase, TypeGenreRessource AGenre, bool AAvecGroupesEtLies,
                                    const TypeDomaine& ADomaine, TypeZYVRessource& AZYV, bool APourSubstituts);

// Every cell keeps only the unavailability and priority bits (0x67000000); a cell holding all five
// becomes 0.
void NettoyerIndicateursZYVRessource(TypeZYVRessource& AZYV);

// The availabilities of the current course (of its father for a child course) marked into the pair in
// a series of courses: the first of a series sets the flags, a later one keeps CaseZyvCoursSerie only
// where its flags are the same.
void MarquerDisponibilitesDuCoursCourant(TBaseXiZYV& ABase, TypeZYVRessource& AZYV, const TypeDomaine& ADomaine,
                                         bool APremierCours);

// Whether a hard unavailability (and, with AAvecSouples, a soft one) or a priority of the resource on
// the domain covers the week place; wishes never count.
bool PlaceIndisponiblePourRessource(TBaseXiZYV& ABase, TypeGenreRessource AGenre, uint32_t ANumero,
                                    const TypeDomaine& ADomaine, bool AAvecSouples, uint32_t APlace);

// Raw blocks: a pair of the current base's places per week (nil blocks without a current base) or
// bit-set words per week, zeroed; freeing (nil blocks left alone); single blocks and parts of them.
void AllouerZYVRessource(TypeZYVRessourceBrut& AZYV);
void AllouerZYVRessourceBitsets(TypeZYVRessourceBrut& AZYV);
void LibererZYVRessource(TypeZYVRessourceBrut& AZYV);
uint32_t* AllouerBlocZYV(size_t ANombreCases);
void LibererBlocZYV(uint32_t*& ABloc);
void ViderPartieBlocZYV(uint32_t* ABloc, size_t ADecalage, size_t ANombreCases);
void AllouerPaireBlocsZYV(TypeZYVRessourceBrut& AZYV, size_t ANombreCases);
void LibererPaireBlocsZYV(TypeZYVRessourceBrut& AZYV);

// The accessibility mode of the registered colour options; false when none are registered.
bool ModeAccessibiliteCouleurs();
uint32_t CouleurIndisponibilite();
uint32_t CouleurVoeu();
uint32_t CouleurIndisponibiliteSouple();
uint32_t CouleurIndisponibiliteGrille();
uint32_t CouleurVoeuGrille();
uint32_t CouleurIndisponibiliteSoupleGrille();

}  // namespace nv
