// Annual timetables of resources (`TZyVAnnuel`, `TZyVAnnuelRessource`): for every week of the school
// year and every place of the week grid, what occupies one resource (or a resource with its linked
// resources) and which availabilities apply there; and the cell encoding that the two-week timetables
// (zyv_quinzaine.h) share.
//
// Cells are one 32-bit word: a value in bits 0..23 and flags in bits 24..30 (bit 31 is never used).
//   value   0 free; the number of the one course at the place; CaseZyvPlusieursCours when more than one
//           course is there (the same course met again through a second linked resource included); in
//           count mode the number of courses
//   flags   meaning in a resource timetable (annual or two-week) | in a course's two-week timetable
//     CaseZyvIndispoDure        hard unavailability              | hard unavailability of the course
//     CaseZyvIndispoSouple      soft unavailability              | a wish of the course
//     CaseZyvVoeu               wish                             | not used
//     CaseZyvCompletDispo       (two-week only) the hard, soft or wish availability covers every week of
//                               the fortnight within the domain  | not used
//     CaseZyvPriorite1          (two-week only) first priority   | set by the first merge of a series,
//                                                                  removed where a later one differs
//     CaseZyvPriorite2          (two-week only) second priority  | soft unavailability of the course
//     CaseZyvCompletPriorite    (two-week only) the priority covers every week of the fortnight within
//                               the domain                       | the fortnight week the course's week
//                                                                  choice excludes
// An annual timetable stores only the first three flags.
//
// Storage: row 0 is the summary of the year (per place the largest value of any week and the union of
// the flags of all weeks), rows 1..52 the weeks; the 53 rows are one contiguous block, a row FTaille
// cells, so that one day of one week is copied with one block move. FTaille is the grid's places per week
// when the object is made; a grid change needs a new object. Reads outside week 0..52 or place
// 0..FTaille-1 answer 0 and writes there are ignored (`CopierSemaineJourDeLZYV` aside: its bounds are
// the caller's, as the constraint engine's hot path wants).
//
// Filling (`TZyVAnnuelRessource`): each adding operation walks the resource and its linked resources
// (parcours_ressources.h) and adds, per visited resource, its availabilities (a class part carries its
// class's, a room of a room group its outermost group's, a group none) and its courses, one relation at a
// time (normal teaching; with the substitutes option also replacement, cancelled and supervision courses,
// and a normal course's cancelled weeks left out). Courses of duration 0, father courses and courses that
// would run past the last place of the week add nothing. Availabilities of the priority kinds set no bit.
// Several adding calls accumulate. The base is never changed and every table position moved is put back,
// also when an exception passes.
//
// Cancelled weeks (`DomaineAnnulationCoursToutesCauses`) are those of every cause the substitute queries
// know: the four direct causes, substitutes, council sessions, class councils and public holidays (for a
// base without those queries, the direct causes and the substitutes).
//
// Threads: the thread that works on the base; no process-wide state.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/domaine.h"
#include "core/objet.h"
#include "model/shared/genres_ressource.h"
#include "model/timetable/table_zyv_cours.h"

namespace nv {

class TBaseXiZYV;
struct TypeRessourceParcourue;

inline constexpr uint32_t CaseZyvMasqueValeur = 0x00FFFFFF;
inline constexpr uint32_t CaseZyvMasqueIndicateurs = 0x7F000000;
inline constexpr uint32_t CaseZyvPlusieursCours = 0x00FFFFFF;
inline constexpr uint32_t CaseZyvIndispoDure = 0x40000000;
inline constexpr uint32_t CaseZyvIndispoSouple = 0x20000000;
inline constexpr uint32_t CaseZyvVoeu = 0x10000000;
inline constexpr uint32_t CaseZyvCompletDispo = 0x08000000;
inline constexpr uint32_t CaseZyvPriorite1 = 0x04000000;
inline constexpr uint32_t CaseZyvPriorite2 = 0x02000000;
inline constexpr uint32_t CaseZyvCompletPriorite = 0x01000000;
// The same bits under their meaning in a course's two-week timetable.
inline constexpr uint32_t CaseZyvCoursIndispoDure = CaseZyvIndispoDure;
inline constexpr uint32_t CaseZyvCoursVoeu = CaseZyvIndispoSouple;
inline constexpr uint32_t CaseZyvCoursSerie = CaseZyvPriorite1;
inline constexpr uint32_t CaseZyvCoursIndispoSouple = CaseZyvPriorite2;
inline constexpr uint32_t CaseZyvCoursSemaineExclue = CaseZyvCompletPriorite;

// One week of cells, one per place; two of them, the first fortnight week (element 0) and the second.
using TypeSimpleZYVRessource = std::vector<uint32_t>;
using TypeZYVRessource = std::array<TypeSimpleZYVRessource, 2>;
// The cells of one day.
using TypePtrSimpleZyVJourRessource = uint32_t*;

// The real place of the course (a child's through its father); false for a child whose father is
// missing, so that a damaged base leaves such a course out instead of failing.
bool PlaceVraieConnue(TBaseXiZYV& ABase, const TypeCours& ACours, uint64_t& APlace);

// The weeks of the domain on which the course is cancelled, whatever the cause (see above).
TypeDomaine DomaineAnnulationCoursToutesCauses(TBaseXiZYV& ABase, uint32_t ANumeroCours, const TypeDomaine& ADomaine);

class TZyVAnnuel : public TObject {
  NV_CLASSE(TZyVAnnuel, TObject)
 public:
  static constexpr int32_t NombreLignes = 53;

  // Sized on the base's grid (the current base's with the first form; 0 places without one).
  TZyVAnnuel();
  explicit TZyVAnnuel(TBaseXiZYV& ABase);
  explicit TZyVAnnuel(TBaseXiZYV* ABase);
  // Dupliquer: the source's size and 53 rows.
  TZyVAnnuel(const TZyVAnnuel& ASource);

  uint32_t Taille() const { return FTaille; }

  // -1: every row zeroed; 0..52: that row; any other value: nothing.
  virtual void Vider(int32_t ASemaine);

  uint32_t GetCase(uint32_t ASemaine, uint32_t APlace) const {
    return ASemaine < NombreLignes && APlace < FTaille ? FZyV[ASemaine * FTaille + APlace] : 0;
  }
  void SetCase(uint32_t ASemaine, uint32_t APlace, uint32_t AValeur) {
    if (ASemaine < NombreLignes && APlace < FTaille) FZyV[ASemaine * FTaille + APlace] = AValeur;
  }
  uint32_t GetValeur(uint32_t ASemaine, uint32_t APlace) const {
    return GetCase(ASemaine, APlace) & CaseZyvMasqueValeur;
  }
  uint32_t GetIndicateurs(uint32_t ASemaine, uint32_t APlace) const {
    return GetCase(ASemaine, APlace) & CaseZyvMasqueIndicateurs;
  }
  // The value keeps the cell's flags (and brings none); the flags keep the cell's value.
  void SetValeur(uint32_t ASemaine, uint32_t APlace, uint32_t AValeur) {
    SetCase(ASemaine, APlace, (AValeur & CaseZyvMasqueValeur) | GetIndicateurs(ASemaine, APlace));
  }
  void SetIndicateurs(uint32_t ASemaine, uint32_t APlace, uint32_t AIndicateurs) {
    SetCase(ASemaine, APlace, GetValeur(ASemaine, APlace) | (AIndicateurs & CaseZyvMasqueIndicateurs));
  }
  // APlacesParJour raw cells of row ANumeroSemaine from place AJour x APlacesParJour into AZYVSimple
  // (nothing when it is nil); no bound tested.
  void CopierSemaineJourDeLZYV(uint32_t ANumeroSemaine, uint32_t AJour, uint32_t APlacesParJour,
                               TypePtrSimpleZyVJourRessource& AZYVSimple) const;

 protected:
  uint32_t FTaille = 0;
  std::vector<uint32_t> FZyV;
};

class TZyVAnnuelRessource : public TZyVAnnuel {
  NV_CLASSE(TZyVAnnuelRessource, TZyVAnnuel)
 public:
  // On the base given (the current base with the first form; without a base nothing is ever added).
  explicit TZyVAnnuelRessource(bool APourSubstituts);
  TZyVAnnuelRessource(TBaseXiZYV& ABase, bool APourSubstituts);

  // The inherited emptying, then no resource added and the count mode off.
  void Vider(int32_t ASemaine) override;
  // With ACompter, the cells count the courses at their place whatever the resource added (as for a
  // room group); it lasts until the next emptying.
  void CompterCours(bool ACompter) { FCompterCours = ACompter; }

  // Availabilities and courses of the resource and its linked resources (parts linked with
  // AAvecPartiesLiees), on the domain, without one course or one relation (0: none); with
  // ATraiterCoursExtraits only the extracted courses.
  void AjouterRessourceNumeroDuGenre(TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
                                     bool AAvecPartiesLiees, const TypeDomaine& ADomaine, uint32_t ASaufCoursNumero,
                                     bool ATraiterCoursExtraits, uint32_t ASaufRelationNumero);
  // Normal courses only.
  void AjouterCoursDeRessourceNumeroDuGenre(TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
                                            bool AAvecPartiesLiees, const TypeDomaine& ADomaine,
                                            uint32_t ASaufCoursNumero, bool ATraiterCoursExtraits);
  void AjouterCoursDeRessourceCouranteDuGenre(TypeGenreRessource AGenreRessource, bool AAvecPartiesLiees,
                                              const TypeDomaine& ADomaine, uint32_t ASaufCoursNumero);
  // Availabilities only (ASaufCoursNumero is not used).
  void AjouterDisponibilitesDeRessourceNumeroDuGenre(TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
                                                     bool AAvecPartiesLiees, const TypeDomaine& ADomaine,
                                                     uint32_t ASaufCoursNumero);
  void AjouterDisponibilitesDeRessourceCouranteDuGenre(TypeGenreRessource AGenreRessource, bool AAvecPartiesLiees,
                                                       const TypeDomaine& ADomaine, uint32_t ASaufCoursNumero);

  // The weeks of the domain merged into the two fortnight weeks (sized to the grid's places by the
  // caller); into one week, the weeks entirely closed left out and the array not emptied first.
  void ConvertirEnZyVRessource(TypeZYVRessource& AZYVRessource, const TypeDomaine& ADomaine) const;
  void ConvertirEnSimpleZyVRessource(TypeSimpleZYVRessource& AZYVRessource, const TypeDomaine& ADomaine) const;

  bool PourGroupeDeSalles() const { return FPourGroupeDeSalles; }
  bool PourSubstituts() const { return FPourSubstituts; }
  uint32_t NumeroRessource() const { return FNumeroRessource; }
  TypeGenreRessource GenreRessource() const { return FGenreRessource; }
  uint32_t NombreRessource() const { return FNombreRessource; }

 private:
  enum class TypeEtapes : uint8_t { Tout, Cours, Disponibilites };
  struct TContexte {
    TypeDomaine Domaine;
    uint32_t SaufCours = 0;
    bool TraiterCoursExtraits = false;
    uint32_t SaufRelation = 0;
    TypeEtapes Etapes = TypeEtapes::Tout;
  };

  void Ajouter(TypeGenreRessource AGenre, uint32_t ANumero, bool AAvecPartiesLiees, const TContexte& AContexte);
  bool AjouterRessourceParcourue(TypeRessourceParcourue& ARessource, const TContexte& AContexte);
  void AjouterDisponibilitesDeRessourceParcourue(const TypeRessourceParcourue& ARessource, const TContexte& AContexte);
  void AjouterCoursDeRessourceParcourue(const TypeRessourceParcourue& ARessource, const TContexte& AContexte);
  void AjouterCoursCourant(const TContexte& AContexte);
  void AjouterDisponibiliteCourante(const TContexte& AContexte);
  // One week merged into a fortnight array; AEtat tells whether its first week is taken.
  void FusionnerSemaine(uint32_t ASemaine, TypeSimpleZYVRessource& ACible, bool& APremiereFaite) const;

  TBaseXiZYV* FBase;
  bool FPourGroupeDeSalles = false;
  bool FPourSubstituts = false;
  uint32_t FNumeroRessource = 0;
  TypeGenreRessource FGenreRessource = TypeGenreRessource::Professeur;
  uint32_t FNombreRessource = 0;
  bool FCompterCours = false;
};

}  // namespace nv
