/*
 * Applies set operations to an array that holds one set of weeks per position, where + on two
 * domains is union, - is difference and * is intersection. The editing methods change elements in
 * place and never resize the array. The query methods leave it untouched and build a new position
 * list or a new domain. Edits by week number pass through one range check, while edits by domain
 * rely on the operators of TypeDomaine. Some queries work on the raw 64-bit value instead, so that
 * one mask handles all the weeks at once.
 */
#include "engine/domain/tableau_domaine.h"

#include <algorithm>

namespace nv {

namespace {
// Guards the edits by week number and IndicesDeLaSemaine: 1 and SemaineMax pass, while 0,
// negatives and SemaineMax + 1 make the caller do nothing.
bool SemaineValide(int32_t ASemaine) { return ASemaine >= 1 && ASemaine <= TypeDomaine::SemaineMax; }
}  // namespace

void TTableauDomaine::Vider() { std::fill(FTabDomaines.begin(), FTabDomaines.end(), TypeDomaine::DomaineVide()); }

void TTableauDomaine::Initialiser(const TypeDomaine& ADomaine) {
  std::fill(FTabDomaines.begin(), FTabDomaines.end(), ADomaine);
}

void TTableauDomaine::Copier(const TTableauDomaine& AAutre) {
  const size_t n = std::min(FTabDomaines.size(), AAutre.FTabDomaines.size());
  std::copy_n(AAutre.FTabDomaines.begin(), n, FTabDomaines.begin());
}

void TTableauDomaine::Copier(const TTableauDomaine& AAutre, const TypeDomaine& ADomaine) {
  const size_t n = std::min(FTabDomaines.size(), AAutre.FTabDomaines.size());
  for (size_t i = 0; i < n; ++i) FTabDomaines[i] = AAutre.FTabDomaines[i] * ADomaine;
}

void TTableauDomaine::Inverser() {
  const TypeDomaine plein = TypeDomaine::DomainePlein();
  // The full domain is the left operand, so the result stays within the valid weeks: an element
  // holding 1 to 10 becomes 11 to 52.
  for (TypeDomaine& domaine : FTabDomaines) domaine = plein - domaine;
}

void TTableauDomaine::Ajouter(int32_t ASemaine, uint32_t APosition) {
  if (SemaineValide(ASemaine)) FTabDomaines[APosition].Inclure(ASemaine);
}

void TTableauDomaine::Enlever(int32_t ASemaine, uint32_t APosition) {
  if (SemaineValide(ASemaine)) FTabDomaines[APosition].Exclure(ASemaine);
}

void TTableauDomaine::Ajouter(const TypeDomaine& ADomaine, uint32_t APosition) {
  FTabDomaines[APosition] = FTabDomaines[APosition] + ADomaine;
}

void TTableauDomaine::Enlever(const TypeDomaine& ADomaine, uint32_t APosition) {
  FTabDomaines[APosition] = FTabDomaines[APosition] - ADomaine;
}

void TTableauDomaine::Ajouter(int32_t ASemaine, const TCardinalDynArray& APositions) {
  if (!SemaineValide(ASemaine)) return;
  // A position listed twice does no harm, since including a week already present changes nothing.
  for (uint32_t position : APositions) FTabDomaines[position].Inclure(ASemaine);
}

void TTableauDomaine::Enlever(int32_t ASemaine, const TCardinalDynArray& APositions) {
  if (!SemaineValide(ASemaine)) return;
  for (uint32_t position : APositions) FTabDomaines[position].Exclure(ASemaine);
}

void TTableauDomaine::Ajouter(const TypeDomaine& ADomaine, const TCardinalDynArray& APositions) {
  // Union with an empty domain adds no week, so the list is not walked at all.
  if (ADomaine.EstVide()) return;
  for (uint32_t position : APositions) Ajouter(ADomaine, position);
}

void TTableauDomaine::Enlever(const TypeDomaine& ADomaine, const TCardinalDynArray& APositions) {
  if (ADomaine.EstVide()) return;
  for (uint32_t position : APositions) Enlever(ADomaine, position);
}

void TTableauDomaine::Ajouter(const TypeDomaine& ADomaine) {
  for (TypeDomaine& domaine : FTabDomaines) domaine = domaine + ADomaine;
}

void TTableauDomaine::Enlever(const TypeDomaine& ADomaine) {
  for (TypeDomaine& domaine : FTabDomaines) domaine = domaine - ADomaine;
}

void TTableauDomaine::Enlever(const TTableauDomaine& AAutre) {
  const size_t n = std::min(FTabDomaines.size(), AAutre.FTabDomaines.size());
  for (size_t i = 0; i < n; ++i) FTabDomaines[i] = FTabDomaines[i] - AAutre.FTabDomaines[i];
}

void TTableauDomaine::CalculerIntersection(const TTableauDomaine& AAutre) {
  const size_t n = std::min(FTabDomaines.size(), AAutre.FTabDomaines.size());
  for (size_t i = 0; i < n; ++i) FTabDomaines[i] = FTabDomaines[i] * AAutre.FTabDomaines[i];
}

bool TTableauDomaine::Present(uint32_t APosition, int32_t ASemaine) const {
  return FTabDomaines[APosition].Contient(ASemaine);
}

bool TTableauDomaine::Present(uint32_t APosition, const TypeDomaine& ADomaine) const {
  // One shared week is enough: weeks 3 and 4 against 4 and 5 give true, and the domain need not be
  // wholly contained.
  return !(FTabDomaines[APosition] * ADomaine).EstVide();
}

TCardinalDynArray TTableauDomaine::IndicesDeLaSemaine(int32_t ASemaine) const {
  TCardinalDynArray indices;
  // A starting capacity only; the list grows past 16 when more elements hold the week.
  indices.reserve(16);
  if (!SemaineValide(ASemaine)) return indices;
  for (size_t i = 0; i < FTabDomaines.size(); ++i)
    if (FTabDomaines[i].Contient(ASemaine)) indices.push_back(static_cast<uint32_t>(i));
  return indices;
}

TCardinalDynArray TTableauDomaine::IndicesAuDomaine(const TypeDomaine& ADomaine) const {
  TCardinalDynArray indices;
  // The domain is masked once here, so the elements' raw values can be tested unmasked: a bit
  // outside the valid weeks cannot survive the AND.
  const uint64_t bits = ADomaine.ValeurMasquee();
  if (bits == 0) return indices;
  for (size_t i = 0; i < FTabDomaines.size(); ++i)
    if ((FTabDomaines[i].Valeur() & bits) != 0) indices.push_back(static_cast<uint32_t>(i));
  return indices;
}

TypeDomaine TTableauDomaine::DomaineAuxIndices(const TCardinalDynArray& APositions) const {
  // Accumulates from a default domain, which is also the result for an empty list.
  TypeDomaine resultat;
  for (uint32_t position : APositions) resultat = resultat + FTabDomaines[position];
  return resultat;
}

TypeDomaine TTableauDomaine::DomaineSansIndice() const {
  uint64_t reste = TypeDomaine::Masque;
  // Starts from all valid weeks and strikes out those of each element, stopping once none is left.
  // With elements 1 to 20 and 15 to 50, weeks 51 and 52 remain.
  for (size_t i = 0; i < FTabDomaines.size() && reste != 0; ++i) reste &= ~FTabDomaines[i].Valeur();
  return TypeDomaine::DepuisValeur(reste);
}

TypeDomaine TTableauDomaine::IntersectionElements() const {
  uint64_t reste = TypeDomaine::Masque;
  // Keeps only the weeks common to the elements read so far; an empty element ends the loop at
  // once. Elements 1 to 20 and 15 to 50 leave 15 to 20.
  for (size_t i = 0; i < FTabDomaines.size() && reste != 0; ++i) reste &= FTabDomaines[i].Valeur();
  return TypeDomaine::DepuisValeur(reste);
}

}  // namespace nv
