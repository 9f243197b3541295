// `TMasqueCours`: a course seen from its own start, for one resource under evaluation. For each offset
// 0 .. duration - 1 (a single one for a single-place mask) and each week: whether the resource is needed
// there (`DomaineALaPlace`), how many occurrences of the "after" resource are needed, and which course
// holds the offset (the course itself, or for a father the child placed there; 2147483647 when several
// different ones). Per week: the offsets in use, the summed pedagogical weight, the first and last
// offsets in use (a week is empty when its first is past its last).
//
// A father's mask is the union of its children, each at its place inside the father; a child of a weekly
// father counts only in its own fortnight. Only the relations whose resource meets the "before" resource
// are entered (all without one); only those lying within the "after" resource count as needed
// occurrences (all without one). The mask reads the course, its children and their relations by number:
// it moves no table. A course that does not exist gives a mask without offsets.
//
// A mask may be computed again for another course or resource (`Calculer`): it is then the mask a new
// one would be, and its storage is kept (nothing is allocated unless the duration grows past every
// earlier one, or a course holds more relations than any before).
//
// The week arrays are kept as plain integers while the mask is built; the week-value arrays it shows
// (`PoidsHebdomadaires`...) are written from them when first read after a change.
//
// Ownership: a plain object owned by its user. Threads: the thread that works on the base.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/domaine.h"
#include "core/objet.h"
#include "engine/placement/cle_tables.h"
#include "engine/placement/occupation_ressource.h"
#include "engine/placement/valeurs_fixes.h"
#include "model/params/requetes_ressource.h"
#include "model/shared/genres_ressource.h"

namespace nv {

class TBaseXiZYV;
struct TypeCours;

// One integer per week (element w - 1 for week w), saturating as TFixedArrayOfTypeValeur does.
using TypeSemainesMasque = std::array<int32_t, TypeDomaine::SemaineMax>;

struct TypeMasqueALaPlace {
  TypeDomaine DomaineALaPlace;
  TypeSemainesMasque NombreNecessairesALaPlace{};
  TypeSemainesMasque NumeroCoursALaPlace{};
};

// A distinct resource of a course as a mask reads it: the union of its relations' weeks (as bits).
struct TypeRessourceMasque {
  TypeGenreRessource Genre;
  uint32_t Numero;
  uint64_t Semaines;
};

// What the masks share, read from the base: per course number, the distinct resources of the course on
// the weeks, and the pedagogical weight of the course for a class or part. Kept from one evaluation to the
// next behind the change stamps of the tables those reads depend on (the courses, their relations and
// links, the resources and their relations, the subjects and what the subject search reads, the
// class-subject relations, the base's weights): its owner calls `Valider` at the start of each
// evaluation, which empties it when one of them has changed since the last call, and at its end, so that
// the weights an evaluation stores do not empty it; the reads of the stamps before the last change stand
// again when the tables' stamps stand for those again (cle_tables.h). Its storage is kept from one emptying to the
// next.
class TMemoireMasques {
 public:
  void Valider(TBaseXiZYV& ABase);
  void Vider();

 private:
  friend class TMasqueCours;
  struct TypeCoursLu {
    uint64_t Semaines;
    size_t Debut, Fin;  // in the course's Ressources
  };
  // A weight as PoidsCours gave it (AStocker as asked).
  struct TypePoidsLu {
    TypeGenreRessource Genre;
    uint32_t Numero;
    bool Stocker;
    uint32_t Poids;
  };
  // One course's reads; void when of another generation than the memory's.
  struct TypeEntree {
    uint64_t Generation = 0;
    std::vector<TypeCoursLu> Lus;
    std::vector<TypeRessourceMasque> Ressources;
    std::vector<TypePoidsLu> Poids;
  };
  // The course's reads of this generation (emptied when of another).
  TypeEntree& Entree(uint32_t ACours);
  const TypeEntree* EntreeLue(uint32_t ACours) const {
    return ACours < FParCours.size() && FParCours[ACours].Generation == FGeneration ? &FParCours[ACours] : nullptr;
  }
  static constexpr size_t NombreTables = 14 + TRequetesRessource::NombreTablesLues;
  std::vector<TypeEntree> FParCours;  // by course number
  uint64_t FGeneration = 1;
  TCleTables<NombreTables> FCle;
};

class TMasqueCours : public TObject {
 public:
  static constexpr int32_t PlusieursCours = 2147483647;

  TMasqueCours(TBaseXiZYV& ABase, uint32_t ANumeroCours, uint32_t ANoRessourceAvant, uint32_t ANoRessourceApres,
               TypeGenreRessource AGenreRessourceAvant, TypeGenreRessource AGenreRessourceApres, bool ASurUneSeulePlace,
               const TypeDomaine& ADomaine);

  // The mask of the course and resources given, as the constructor makes it, in this object.
  void Calculer(uint32_t ANumeroCours, uint32_t ANoRessourceAvant, uint32_t ANoRessourceApres,
                TypeGenreRessource AGenreRessourceAvant, TypeGenreRessource AGenreRessourceApres,
                bool ASurUneSeulePlace, const TypeDomaine& ADomaine);

  // The shared reads used by the next computations (nil: none); the memory must outlive them.
  void SetMemoire(TMemoireMasques* AMemoire) { FMemoire = AMemoire; }

  uint32_t Duree() const { return FDuree; }
  const TypeDomaine& Domaine() const { return FDomaine; }
  bool CoursPere() const { return FCoursPere; }
  bool CoursPereEnHebdo() const { return FCoursPereEnHebdo; }

  // Of one offset (nothing past the last).
  TypeDomaine GetDomaine(uint32_t APlace) const;
  uint32_t GetNombreNecessairesHebdomadaire(int ASemaine, uint32_t APlace) const;
  // The largest over the weeks of the domain; 0 without a week.
  uint32_t GetNombreNecessaires(const TypeDomaine& ADomaine, uint32_t APlace) const;
  uint32_t GetNumeroCoursHebdomadaire(int ASemaine, uint32_t APlace) const;
  uint32_t GetNumeroCours(const TypeDomaine& ADomaine, uint32_t APlace) const;
  // One course's need at one offset on the weeks, with its weight (nothing for course 0 or no week).
  void Ajouter(const TypeDomaine& ADomaine, uint32_t APlace, uint32_t ANumeroCours, uint32_t APoids);
  // No offset holds a week (also without offsets).
  bool EstVide() const;
  // The places the offsets holding the week take from the first place; past 255 left out.
  EnsemblePlacesJour MasqueHebdomadaire(int ASemaine, uint32_t APremierePlace) const;
  // The course at each offset on the weeks of the domain, as a text table.
  std::string InfosDebug(const TypeDomaine& ADomaine, const std::string& ATitre) const;

  const TFixedArrayOfTypeValeur& PoidsHebdomadaires() const {
    Publier();
    return FPoidsHebdomadaires;
  }
  const TFixedArrayOfTypeValeur& DureesHebdomadaires() const {
    Publier();
    return FDureesHebdomadaires;
  }
  const TFixedArrayOfTypeValeur& PlacesDebut() const {
    Publier();
    return FPlacesDebut;
  }
  const TFixedArrayOfTypeValeur& PlacesFin() const {
    Publier();
    return FPlacesFin;
  }

 private:
  void RemplirMasqueCours(uint32_t ANumeroCours, const TypeCours& ACours);
  void RemplirMasquePourRessource(const TypeRessourceMasque& ARessource, uint64_t ASemainesParcours,
                                  uint32_t ANumeroCours, const TypeCours& ACours);
  // The distinct resources of the course on the weeks, as the engine's walk of a course's resources
  // merges them (from the memory when it holds them).
  std::span<const TypeRessourceMasque> RessourcesDistinctes(uint32_t ANumeroCours, uint64_t ASemaines);
  void LireRessourcesDistinctes(uint32_t ANumeroCours, uint64_t ASemaines);
  // The weight of the course for a class or part resource (PoidsCours; from the memory when it holds it).
  uint32_t Poids(const TypeRessourceMasque& ARessource, uint32_t ANumeroCours, bool AStocker);
  // Every value back to 0 and no week at any offset (only the weeks and offsets written hold something).
  void Effacer();
  // Ajouter on weeks of 1 to 52 (not empty), an existing offset and a course.
  void AjouterSurPlace(uint64_t ASemaines, uint32_t APlace, int32_t ANumeroCours, uint32_t APoids);
  // The week-value arrays written from the plain ones when they changed.
  void Publier() const {
    if (FAPublier) PublierTout();
  }
  void PublierTout() const;

  TBaseXiZYV& FBase;
  uint32_t FNumeroCours = 0;
  uint32_t FNoRessourceAvant = 0;
  uint32_t FNoRessourceApres = 0;
  uint32_t FDuree = 0;
  TypeGenreRessource FGenreRessourceAvant;
  TypeGenreRessource FGenreRessourceApres;
  TypeDomaine FDomaine;
  std::unique_ptr<TypeMasqueALaPlace[]> FTable;  // FCapacite entries, the first FDuree in use
  uint32_t FCapacite = 0;
  TypeSemainesMasque FPoids{}, FDurees{}, FDebuts{}, FFins{};
  // Written from the four plain arrays above when FAPublier.
  mutable TFixedArrayOfTypeValeur FPoidsHebdomadaires;
  mutable TFixedArrayOfTypeValeur FDureesHebdomadaires;
  mutable TFixedArrayOfTypeValeur FPlacesDebut;
  mutable TFixedArrayOfTypeValeur FPlacesFin;
  mutable bool FAPublier = false;
  std::vector<TypeRessourceMasque> FRessources;  // working storage of RessourcesDistinctes
  TMemoireMasques* FMemoire = nullptr;
  // The weeks at which a value of the arrays or of an offset may be other than 0.
  uint64_t FSemainesEcrites = 0;
  bool FCoursPere = false;
  bool FCoursPereEnHebdo = false;
};

// Resource 2 lies within resource 1: the same one; a class or part component of a group; a part of a
// class; a part's class or a linked part of a part; a room of a room group. False across families.
bool RessourceContient(TBaseXiZYV& ABase, TypeGenreRessource AGenre1, uint32_t ANumero1, TypeGenreRessource AGenre2,
                       uint32_t ANumero2);

}  // namespace nv
