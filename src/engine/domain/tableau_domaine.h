// Arrays of week domains (`TTableauDomaine`): one `TypeDomaine` per element (typically per place of the
// week grid or per resource number), with the set operations the placement engine combines them with
// (for each place, the weeks in which it is impossible or doubtful).
//
// Weeks: every operation works on the valid weeks 1 to 52. Unions, removals and intersections between
// domains are masked by them; the single-week operations set, clear or read a week of 1 to 52 and
// ignore any other number (week 53 included: it is no week of the school year), so a week outside the
// year can never be stored nor read back.
//
// Positions are not checked: callers pass positions inside the array (0 .. length - 1); the operations
// over two arrays run over the shorter length. The length is fixed at creation.
//
// Ownership: whoever creates the array owns it; the position lists it returns belong to the caller.
// No process-wide state. Threads: one at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/domaine.h"
#include "core/listes.h"
#include "core/objet.h"

namespace nv {

class TTableauDomaine : public TObject {
  NV_CLASSE(TTableauDomaine, TObject)
 public:
  explicit TTableauDomaine(uint32_t ANombreElements) : FTabDomaines(ANombreElements) {}

  uint32_t GetNombreElements() const { return static_cast<uint32_t>(FTabDomaines.size()); }
  const TypeDomaine& GetDomaine(uint32_t APosition) const { return FTabDomaines[APosition]; }
  void SetDomaine(uint32_t APosition, const TypeDomaine& ADomaine) { FTabDomaines[APosition] = ADomaine; }

  // Every element empty; every element the domain.
  void Vider();
  void Initialiser(const TypeDomaine& ADomaine);
  // Elements 0 .. min(lengths) - 1 take the other array's (within the domain with the second form);
  // the elements beyond keep theirs.
  void Copier(const TTableauDomaine& AAutre);
  void Copier(const TTableauDomaine& AAutre, const TypeDomaine& ADomaine);
  // Every element becomes the valid weeks it does not hold.
  void Inverser();

  // One week (1 to 52; any other number is ignored) or a domain, on one element, on the listed elements
  // (nothing for an empty domain) or on every element.
  void Ajouter(int32_t ASemaine, uint32_t APosition);
  void Enlever(int32_t ASemaine, uint32_t APosition);
  void Ajouter(const TypeDomaine& ADomaine, uint32_t APosition);
  void Enlever(const TypeDomaine& ADomaine, uint32_t APosition);
  void Ajouter(int32_t ASemaine, const TCardinalDynArray& APositions);
  void Enlever(int32_t ASemaine, const TCardinalDynArray& APositions);
  void Ajouter(const TypeDomaine& ADomaine, const TCardinalDynArray& APositions);
  void Enlever(const TypeDomaine& ADomaine, const TCardinalDynArray& APositions);
  void Ajouter(const TypeDomaine& ADomaine);
  void Enlever(const TypeDomaine& ADomaine);
  // Element by element, over min(lengths): the other array's weeks removed; the intersection (longer
  // elements keep their value).
  void Enlever(const TTableauDomaine& AAutre);
  void CalculerIntersection(const TTableauDomaine& AAutre);

  // The element holds the week (false outside 1 to 52); shares a valid week with the domain.
  bool Present(uint32_t APosition, int32_t ASemaine) const;
  bool Present(uint32_t APosition, const TypeDomaine& ADomaine) const;

  // The positions, ascending, whose element holds the week; shares a valid week with the domain (none for
  // an empty domain).
  TCardinalDynArray IndicesDeLaSemaine(int32_t ASemaine) const;
  TCardinalDynArray IndicesAuDomaine(const TypeDomaine& ADomaine) const;
  // The union of the listed elements.
  TypeDomaine DomaineAuxIndices(const TCardinalDynArray& APositions) const;
  // The valid weeks in no element; in every element (weeks 1 to 52 for an array of length 0).
  TypeDomaine DomaineSansIndice() const;
  TypeDomaine IntersectionElements() const;

 private:
  std::vector<TypeDomaine> FTabDomaines;
};

}  // namespace nv
