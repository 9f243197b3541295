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
// occurrences (all without one). The mask is built on the base's current tables; their positions are
// put back. A course that does not exist gives a mask without offsets.
//
// A mask may be computed again for another course or resource (`Calculer`): it is then the mask a new
// one would be, and its storage is kept (nothing is allocated unless the duration grows past every
// earlier one).
//
// Ownership: a plain object owned by its user. Threads: the thread that works on the base.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/domaine.h"
#include "core/objet.h"
#include "engine/placement/occupation_ressource.h"
#include "engine/placement/valeurs_fixes.h"
#include "model/shared/genres_ressource.h"

namespace nv {

class TBaseXiZYV;
struct TypeRessourceParcourue;

struct TypeMasqueALaPlace {
  TypeDomaine DomaineALaPlace;
  TFixedArrayOfTypeValeur NombreNecessairesALaPlace;
  TFixedArrayOfTypeValeur NumeroCoursALaPlace;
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

  const TFixedArrayOfTypeValeur& PoidsHebdomadaires() const { return FPoidsHebdomadaires; }
  const TFixedArrayOfTypeValeur& DureesHebdomadaires() const { return FDureesHebdomadaires; }
  const TFixedArrayOfTypeValeur& PlacesDebut() const { return FPlacesDebut; }
  const TFixedArrayOfTypeValeur& PlacesFin() const { return FPlacesFin; }

 private:
  void RemplirMasqueCoursCourant();
  bool RemplirMasquePourRessource(const TypeRessourceParcourue& ARessource, const TypeDomaine& ADomaineParcours);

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
  TFixedArrayOfTypeValeur FPoidsHebdomadaires;
  TFixedArrayOfTypeValeur FDureesHebdomadaires;
  TFixedArrayOfTypeValeur FPlacesDebut;
  TFixedArrayOfTypeValeur FPlacesFin;
  bool FCoursPere = false;
  bool FCoursPereEnHebdo = false;
};

// Resource 2 lies within resource 1: the same one; a class or part component of a group; a part of a
// class; a part's class or a linked part of a part; a room of a room group. False across families.
bool RessourceContient(TBaseXiZYV& ABase, TypeGenreRessource AGenre1, uint32_t ANumero1, TypeGenreRessource AGenre2,
                       uint32_t ANumero2);

}  // namespace nv
