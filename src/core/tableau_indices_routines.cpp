// Sorted number arrays: the routines of the record form `TypeTableauIndices` (pages of 5 slots) and
// its iterator.
#include <vector>

#include "core/internal/tableau_indices_vue.h"
#include "core/tableau_indices.h"

namespace nv {

using namespace indices;

namespace {
TVueIndices Vue(TypeTableauIndices& t) {
  return TVueIndices{t.Table, t.NombreMaxElements, t.NombreElements, TaillePageTypeTableauIndices};
}
}  // namespace

void InitTableauIndices(TypeTableauIndices& ATableau) {
  ATableau = TypeTableauIndices{};
  ATableau.Table = new uint32_t[TaillePageTypeTableauIndices]();
  ATableau.NombreMaxElements = TaillePageTypeTableauIndices;
}

void LibererTableauIndices(TypeTableauIndices& ATableau) {
  delete[] ATableau.Table;
  ATableau = TypeTableauIndices{};
}

void ReinitTableauIndices(TypeTableauIndices& ATableau) {
  LibererTableauIndices(ATableau);
  InitTableauIndices(ATableau);
}

uint32_t RangIndiceDansTableau(uint32_t AIndice, const TypeTableauIndices& ATableau) {
  return Rang(ATableau.Table, ATableau.NombreElements, AIndice);
}

bool TrouverIndiceDansTableau(uint32_t AIndice, const TypeTableauIndices& ATableau, uint32_t& APosition) {
  return Trouver(ATableau.Table, ATableau.NombreElements, AIndice, APosition);
}

bool IndiceEstDansTableau(const TypeTableauIndices& ATableau, uint32_t AIndice) {
  uint32_t p = 0;
  return Trouver(ATableau.Table, ATableau.NombreElements, AIndice, p);
}

bool AjouterIndiceDansTableau(uint32_t AIndice, TypeTableauIndices& ATableau) {
  return AjouterTrie(Vue(ATableau), AIndice, false);
}

bool AjouterIndiceAuTableau(TypeTableauIndices& ATableau, uint32_t AIndice) {
  return AjouterTrie(Vue(ATableau), AIndice, false);
}

bool AjouterIndiceAvecDoublonDansTableau(uint32_t AIndice, TypeTableauIndices& ATableau) {
  return AjouterTrie(Vue(ATableau), AIndice, true);
}

bool AjouterIndiceNonTrieDansTableau(uint32_t AIndice, TypeTableauIndices& ATableau) {
  return AjouterNonTrie(Vue(ATableau), AIndice);
}

bool AjouterIndiceEnIemePositionDansTableau(uint32_t AIndice, uint32_t APosition, TypeTableauIndices& ATableau) {
  return AjouterEnIeme(Vue(ATableau), AIndice, APosition);
}

void SupprimerIemeIndiceDuTableau(uint32_t APosition, TypeTableauIndices& ATableau) {
  SupprimerIeme(Vue(ATableau), APosition);
}

bool SupprimerIndiceDuTableau(uint32_t AIndice, TypeTableauIndices& ATableau) {
  return SupprimerTrie(Vue(ATableau), AIndice);
}

void CopierTableauIndices(const TypeTableauIndices& ASource, TypeTableauIndices& ACible) {
  if (&ASource == &ACible) return;
  ACible = TypeTableauIndices{};
  ACible.NombreMaxElements = ASource.NombreMaxElements;
  ACible.NombreElements = ASource.NombreElements;
  if (ASource.Table && ASource.NombreMaxElements) {
    ACible.Table = new uint32_t[ASource.NombreMaxElements];
    std::memcpy(ACible.Table, ASource.Table, sizeof(uint32_t) * ASource.NombreMaxElements);
  }
}

void FusionnerTableauxIndices(const TypeTableauIndices& ASource, TypeTableauIndices& ACible) {
  if (!ACible.Table) return CopierTableauIndices(ASource, ACible);
  // The source may share the target's storage (a record copied by assignment), which the merge may
  // reallocate: it is read from a copy then.
  std::vector<uint32_t> copie;
  std::span<const uint32_t> source = Valeurs(ASource.Table, ASource.NombreElements);
  if (ASource.Table == ACible.Table) {
    copie.assign(source.begin(), source.end());
    source = copie;
  }
  Fusionner(Vue(ACible), source);
}

void SoustraireTableauIndices(const TypeTableauIndices& ASource, TypeTableauIndices& ACible) {
  if (!ACible.Table) return InitTableauIndices(ACible);
  const std::vector<uint32_t> valeurs(ASource.Table, ASource.Table + (ASource.Table ? ASource.NombreElements : 0));
  for (uint32_t v : valeurs) SupprimerTrie(Vue(ACible), v);
}

bool IntersecterTableauIndices(TypeTableauIndices& ATableau, const TypeTableauIndices& AAutre) {
  std::vector<uint32_t> copie;
  const uint32_t* b = AAutre.Table;
  if (AAutre.Table == ATableau.Table) {  // shared storage: removals must not change b under us
    copie.assign(AAutre.Table, AAutre.Table + AAutre.NombreElements);
    b = copie.data();
  }
  const TVueIndices a = Vue(ATableau);
  uint32_t i = AAutre.NombreElements;
  for (uint32_t j = a.Nombre; j >= 1; --j) {
    while (i >= 1 && a.At(j) < b[i - 1]) --i;
    if (i == 0 || b[i - 1] < a.At(j)) SupprimerIeme(a, j);
  }
  return ATableau.NombreElements > 0;
}

int32_t ComparerTableauxIndices(const TypeTableauIndices& A, const TypeTableauIndices& B) {
  if (A.NombreElements != B.NombreElements) return A.NombreElements < B.NombreElements ? -1 : 1;
  for (uint32_t k = 0; k < A.NombreElements; ++k)
    if (A.Table[k] != B.Table[k]) return A.Table[k] < B.Table[k] ? -1 : 1;
  return 0;
}

TCardinalDynArray TableauIndicesEnTableauCardinal(const TypeTableauIndices& ATableau) {
  const auto valeurs = Valeurs(ATableau.Table, ATableau.NombreElements);
  return TCardinalDynArray(valeurs.begin(), valeurs.end());
}

TypeTableauIndices CreerTableauIndicesDepuisValeurs(std::span<const uint32_t> AValeurs) {
  const uint64_t n = AValeurs.size();
  const uint64_t capacite =
      n / TaillePageTypeTableauIndices * TaillePageTypeTableauIndices + TaillePageTypeTableauIndices;
  if (capacite > CapaciteMax) throw std::bad_alloc();
  TypeTableauIndices t;
  t.Table = new uint32_t[capacite]();
  std::copy(AValeurs.begin(), AValeurs.end(), t.Table);
  t.NombreMaxElements = static_cast<uint32_t>(capacite);
  t.NombreElements = static_cast<uint32_t>(n);
  return t;
}

uint32_t IemeIndiceDuTableau(const TypeTableauIndices& ATableau, uint32_t APosition) {
  return APosition >= 1 && APosition <= ATableau.NombreElements ? ATableau.Table[APosition - 1] : 0;
}

void InitCinqTableauxIndices(TypeCinqTableauxIndices& ATableaux) {
  for (auto& t : ATableaux) InitTableauIndices(t);
}
void ReinitCinqTableauxIndices(TypeCinqTableauxIndices& ATableaux) {
  for (auto& t : ATableaux) ReinitTableauIndices(t);
}
void LibererCinqTableauxIndices(TypeCinqTableauxIndices& ATableaux) {
  for (auto& t : ATableaux) LibererTableauIndices(t);
}
void CopierCinqTableauxIndices(const TypeCinqTableauxIndices& ASources, TypeCinqTableauxIndices& ACibles) {
  for (int k = 0; k < 5; ++k) CopierTableauIndices(ASources[k], ACibles[k]);
}
void FusionnerCinqTableauxIndices(const TypeCinqTableauxIndices& ASources, TypeCinqTableauxIndices& ACibles) {
  for (int k = 0; k < 5; ++k) FusionnerTableauxIndices(ASources[k], ACibles[k]);
}
void SoustraireCinqTableauxIndices(const TypeCinqTableauxIndices& ASources, TypeCinqTableauxIndices& ACibles) {
  for (int k = 0; k < 5; ++k) SoustraireTableauIndices(ASources[k], ACibles[k]);
}
int32_t ComparerCinqTableauxIndices(const TypeCinqTableauxIndices& A, const TypeCinqTableauxIndices& B) {
  for (int k = 0; k < 5; ++k)
    if (const int32_t r = ComparerTableauxIndices(A[k], B[k])) return r;
  return 0;
}
void LibererDixTableauxIndices(TypeTableauIndices (&ATableaux)[10]) {
  for (auto& t : ATableaux) LibererTableauIndices(t);
}

// ---------------------------------------------------------------------------------------------------
// TIterateurIndices

TIterateurIndices::TIterateurIndices(const TypeTableauIndices& ATableau, bool AForward)
    : FForward(AForward),
      I(AForward ? 0 : ATableau.NombreElements + 1),
      FNbElts(ATableau.NombreElements),
      FTable(ATableau.Table) {}

bool TIterateurIndices::MoveNext() {
  if (FForward) {
    if (I + 1 > FNbElts) return false;
    ++I;
    return true;
  }
  if (I <= 1) return false;
  --I;
  return true;
}

}  // namespace nv
