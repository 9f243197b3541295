// An availability interval added to one resource so that its articles never overlap within one kind of
// availability and keep the precedence between kinds (`AppliquerDisponibiliteRessource`): an
// unavailability removes the wishes under it, a hard one also the soft ones, a priority the other
// priority; a soft unavailability gives way to a hard one and a wish to both; articles of the same kind
// that overlap are split and their weeks joined, those with the same weeks that overlap or touch become
// one. A refused call of the store ends the routine with false; the calls made before are not undone.
//
// The routine reads and writes through `IStockDisponibilites`; `TStockDisponibilitesBase` reads a base's
// availability table and writes through that base's availability service. Main thread.
#pragma once

#include <cstdint>
#include <vector>

#include "core/domaine.h"
#include "model/timetable/table_zyv_disponibilite.h"

namespace nv {

class TBaseXiZYV;

struct TypeArticleDisponibilite {
  uint32_t Numero = 0;
  uint32_t PlaceDebut = 0;
  uint32_t PlaceFin = 0;
  TypeDomaine Domaine;
};

class IStockDisponibilites {
 public:
  virtual ~IStockDisponibilites() = default;
  // The resource's articles of that kind of availability, in the table's index order.
  virtual std::vector<TypeArticleDisponibilite> Articles(TypeGenreArticleDispo AGenreArticle, uint32_t ANumeroArticle,
                                                         TypeGenreDisponibilite AGenre) = 0;
  // Each answers false when the call was refused.
  virtual bool Creer(TypeGenreArticleDispo AGenreArticle, uint32_t ANumeroArticle, TypeGenreDisponibilite AGenre,
                     uint32_t APlaceDebut, uint32_t APlaceFin, const TypeDomaine& ADomaine) = 0;
  virtual bool Supprimer(uint32_t ANumero) = 0;
  virtual bool Modifier(uint32_t ANumero, uint32_t APlaceDebut, uint32_t APlaceFin, const TypeDomaine& ADomaine) = 0;
};

// The base's table read, its service called inside a guard (an exception is a refusal). The base is
// borrowed; without a service every write is refused.
class TStockDisponibilitesBase : public IStockDisponibilites {
 public:
  explicit TStockDisponibilitesBase(TBaseXiZYV& ABase);
  std::vector<TypeArticleDisponibilite> Articles(TypeGenreArticleDispo AGenreArticle, uint32_t ANumeroArticle,
                                                 TypeGenreDisponibilite AGenre) override;
  bool Creer(TypeGenreArticleDispo AGenreArticle, uint32_t ANumeroArticle, TypeGenreDisponibilite AGenre,
             uint32_t APlaceDebut, uint32_t APlaceFin, const TypeDomaine& ADomaine) override;
  bool Supprimer(uint32_t ANumero) override;
  bool Modifier(uint32_t ANumero, uint32_t APlaceDebut, uint32_t APlaceFin, const TypeDomaine& ADomaine) override;

 private:
  TBaseXiZYV& FBase;
};

// Adds the kind AGenre on places APlaceDebut to APlaceFin over ADomaine to the resource; true with
// nothing written when the range or the weeks are empty.
bool AppliquerDisponibiliteRessource(IStockDisponibilites& AStock, TypeGenreDisponibilite AGenre,
                                     TypeGenreArticleDispo AGenreArticle, uint32_t ANumeroArticle, uint32_t APlaceDebut,
                                     uint32_t APlaceFin, const TypeDomaine& ADomaine);

// Takes the kind AGenre off places APlaceDebut to APlaceFin on the weeks of ADomaine: an article left
// without weeks there is deleted, its parts outside the range keep their weeks.
bool RetirerDisponibiliteRessource(IStockDisponibilites& AStock, TypeGenreDisponibilite AGenre,
                                   TypeGenreArticleDispo AGenreArticle, uint32_t ANumeroArticle, uint32_t APlaceDebut,
                                   uint32_t APlaceFin, const TypeDomaine& ADomaine);

}  // namespace nv
