// Substitutions of resources (`TSubstitutionRessources`): for course-resource relations, which resource
// stands in for the planned one in each week. Key: the number of a relation; value: a week vector
// whose value in week w is the number of the resource that replaces the relation's resource that week
// (0: no substitution). The conversion of old forecast data builds one and hands it to
// `IServiceRessourceCoursDirect.AppliquerSubstitutionRessources`.
//
// `DomainePresence` answers on which weeks a resource is present in a course once the substitutions
// are taken into account, on the base of rank `FIBase` (not necessarily the current one; no base at
// that rank gives the empty domain). The tables it moves are put back, also when an exception passes.
//
// It travels as a serialisable object (a parameter of the course-resource service): after the inherited
// part, the base rank (Cardinal), the filter (its 8 bytes as an Int64), the number of vectors (Integer),
// then per vector in relation order the relation number and its 52 week values (Cardinals). A reader
// refuses a negative count, one the rest of the stream cannot hold and a repeated relation (EReadError).
//
// The object owns its vectors. One thread at a time (the thread that works on the base).
#pragma once

#include <cstdint>
#include <map>

#include "core/domaine.h"
#include "core/listes.h"
#include "core/objet_serialisable.h"
#include "engine/domain/vecteur_semaine.h"
#include "model/shared/genres_ressource.h"

namespace nv {

class TBaseXiZYV;

class TSubstitutionRessources : public TObjetSerialisable {
  NV_OBJET_SERIALISABLE(TSubstitutionRessources, TObjetSerialisable)
 public:
  // The reader's: rank 0, no week filtered.
  explicit TSubstitutionRessources(bool ADetacher) : TObjetSerialisable(ADetacher) {}
  TSubstitutionRessources(uint32_t AIBase, const TypeDomaine& ADomaineFiltre)
      : TObjetSerialisable(false), FDomaineFiltre(ADomaineFiltre), FIBase(AIBase) {}

  void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

  // The vector of the relation, created empty on first use.
  TVecteurSemaineCardinal& Vecteur(uint32_t ANumeroRelation) { return FVecteurs[ANumeroRelation]; }
  // The vector of the relation; nil when there is none.
  const TVecteurSemaineCardinal* TrouverVecteur(uint32_t ANumeroRelation) const;
  const std::map<uint32_t, TVecteurSemaineCardinal>& Vecteurs() const { return FVecteurs; }

  // Adds to ATab every relation whose vector holds AValeur on at least one week of ADomaine (masked):
  // the relations in which that resource substitutes during those weeks.
  void AjouterNumerosSubstituesPar(uint32_t AValeur, const TypeDomaine& ADomaine, EnsembleCardinal& ATab) const;
  // The weeks on which the resource is present in the course, on the base of rank FIBase (empty when
  // that rank holds no timetable base), or on the base given.
  TypeDomaine DomainePresence(TypeGenreRessource AGenre, uint32_t ANumeroRessource, uint32_t ANumeroCours) const;
  TypeDomaine DomainePresence(TBaseXiZYV& ABase, TypeGenreRessource AGenre, uint32_t ANumeroRessource,
                              uint32_t ANumeroCours) const;

  TypeDomaine FDomaineFiltre;
  uint32_t FIBase = 0;

 private:
  std::map<uint32_t, TVecteurSemaineCardinal> FVecteurs;
};

}  // namespace nv
