// Sorted number arrays: the serialisable array `TTableauIndices` and its instantiator.
#include "core/tableau_indices.h"

#include <cstring>
#include <vector>

#include "core/internal/tableau_indices_vue.h"

namespace nv {

using namespace indices;

#define NV_VUE \
  TVueIndices { FTable, FNombreMaxElements, FNombreElements, FTaillePage }

TTableauIndices::TTableauIndices(uint32_t ATaillePage)
    : TObjetSerialisable(false), FTaillePage(ATaillePage ? ATaillePage : TaillePageTableauIndices) {}

TTableauIndices::TTableauIndices(const TTableauIndices* ATableauSrc) : TObjetSerialisable(false) {
  if (ATableauSrc) Assign(*ATableauSrc);
}

TTableauIndices::~TTableauIndices() { Vider(); }

void TTableauIndices::Vider() {
  delete[] FTable;
  FTable = nullptr;
  FNombreMaxElements = 0;
  FNombreElements = 0;
}

uint32_t TTableauIndices::RangIndice(uint32_t AIndice) const { return Rang(FTable, FNombreElements, AIndice); }

bool TTableauIndices::TrouverIndice(uint32_t AIndice, uint32_t& APositionTrouvee) const {
  return Trouver(FTable, FNombreElements, AIndice, APositionTrouvee);
}

bool TTableauIndices::TrouverIndice(uint32_t AIndice) const {
  uint32_t p = 0;
  return TrouverIndice(AIndice, p);
}

bool TTableauIndices::TrouverIndiceNonTrie(uint32_t AIndice, uint32_t& APositionTrouvee) const {
  return TrouverNonTrie(FTable, FNombreElements, AIndice, APositionTrouvee);
}

bool TTableauIndices::AjouterUnIndice(uint32_t AIndice) { return AjouterTrie(NV_VUE, AIndice, false); }
bool TTableauIndices::AjouterUnIndiceAvecDoublon(uint32_t AIndice) { return AjouterTrie(NV_VUE, AIndice, true); }
bool TTableauIndices::AjouterUnIndiceNonTrie(uint32_t AIndice) { return AjouterNonTrie(NV_VUE, AIndice); }

bool TTableauIndices::AjouterEnIemePosition(uint32_t AIndice, uint32_t APosition) {
  return AjouterEnIeme(NV_VUE, AIndice, APosition);
}

void TTableauIndices::SupprimerIemeElement(uint32_t APosition) { SupprimerIeme(NV_VUE, APosition); }
bool TTableauIndices::SupprimerUnIndice(uint32_t AIndice) { return SupprimerTrie(NV_VUE, AIndice); }

bool TTableauIndices::SupprimerUnIndiceNonTrie(uint32_t AIndice) {
  uint32_t p = 0;
  if (!TrouverIndiceNonTrie(AIndice, p)) return false;
  SupprimerIemeElement(p);
  return true;
}

void TTableauIndices::SupprimerDoublons() {
  TTableauIndices uniques(TaillePageTableauIndices);
  for (uint32_t p = 1; p <= FNombreElements; ++p) {
    uint32_t trouve = 0;
    if (!uniques.TrouverIndiceNonTrie(FTable[p - 1], trouve)) uniques.AjouterUnIndiceNonTrie(FTable[p - 1]);
  }
  Vider();
  AddNonTries(uniques);
}

void TTableauIndices::Assign(const TTableauIndices& ASrc) {
  if (&ASrc == this) return;
  Vider();
  if (ASrc.FNombreMaxElements) {
    FTable = new uint32_t[ASrc.FNombreMaxElements];
    std::memcpy(FTable, ASrc.FTable, sizeof(uint32_t) * ASrc.FNombreMaxElements);
  }
  FNombreMaxElements = ASrc.FNombreMaxElements;
  FNombreElements = ASrc.FNombreElements;
}

void TTableauIndices::Add(const TTableauIndices& ASrc) {
  if (FNombreMaxElements == 0) return Assign(ASrc);
  if (&ASrc == this) return;  // a sorted array merged with itself gains nothing
  Fusionner(NV_VUE, Valeurs(ASrc.FTable, ASrc.FNombreElements));
}

void TTableauIndices::Sub(const TTableauIndices& ASrc) {
  if (FNombreElements == 0) return;
  if (&ASrc == this) return Vider();
  for (uint32_t p = 1; p <= ASrc.FNombreElements; ++p) SupprimerUnIndice(ASrc.FTable[p - 1]);
}

void TTableauIndices::AddNonTries(const TTableauIndices& ASrc) {
  if (FNombreMaxElements == 0) return Assign(ASrc);
  const std::vector<uint32_t> valeurs(ASrc.FTable, ASrc.FTable + ASrc.FNombreElements);  // ASrc may be this
  Agrandir(NV_VUE, static_cast<uint64_t>(FNombreElements) + valeurs.size(), false);
  std::copy(valeurs.begin(), valeurs.end(), FTable + FNombreElements);
  FNombreElements += static_cast<uint32_t>(valeurs.size());
}

void TTableauIndices::Sommer(const TTableauIndices& ASrc) {
  if (FNombreMaxElements == 0) return Assign(ASrc);
  if (FNombreElements != ASrc.FNombreElements) return;
  for (uint32_t k = 0; k < FNombreElements; ++k) FTable[k] += ASrc.FTable[k];
}

bool TTableauIndices::Parcourir(const TypeMethodeParcoursIndice& ATraitement, TObject* AParametre, uint32_t& ARetour) {
  ARetour = 0;
  bool resultat = false;
  for (uint32_t p = 1; !resultat && p <= FNombreElements; ++p) {
    resultat = ATraitement(this, FTable[p - 1], AParametre);
    ARetour = p;
  }
  return resultat;
}

void TTableauIndices::TrierRapidement() {
  if (FNombreElements > 1) TriRapide(FTable, 0, static_cast<int64_t>(FNombreElements) - 1);
}

void TTableauIndices::TrierABulle() {
  if (FNombreElements <= 1) return;
  bool echange = true;
  while (echange) {
    echange = false;
    for (uint32_t k = 0; k + 1 < FNombreElements; ++k)
      if (FTable[k] > FTable[k + 1]) {
        std::swap(FTable[k], FTable[k + 1]);
        echange = true;
      }
  }
}

bool TTableauIndices::EstInclusDans(const TTableauIndices& ASrc) const {
  uint32_t i = 0;
  for (uint32_t j = 0; j < FNombreElements; ++j) {
    while (i < ASrc.FNombreElements && ASrc.FTable[i] < FTable[j]) ++i;
    if (i >= ASrc.FNombreElements || ASrc.FTable[i] != FTable[j]) return false;
  }
  return true;
}

bool TTableauIndices::AUnIndiceEnCommun(const TTableauIndices& ASrc) const {
  uint32_t i = 0;
  uint32_t j = 0;
  while (i < FNombreElements && j < ASrc.FNombreElements) {
    if (FTable[i] == ASrc.FTable[j]) return true;
    if (FTable[i] < ASrc.FTable[j])
      ++i;
    else
      ++j;
  }
  return false;
}

TTableauIndices* TTableauIndices::Intersection(const TTableauIndices& ASrc) const {
  UniqueObjet<TTableauIndices> resultat(Creer<TTableauIndices>(ASrc.FTaillePage));
  uint32_t i = 0;
  uint32_t j = 0;
  while (i < FNombreElements && j < ASrc.FNombreElements) {
    if (FTable[i] == ASrc.FTable[j]) {
      resultat->AjouterUnIndice(FTable[i]);
      ++i;
      ++j;
    } else if (FTable[i] < ASrc.FTable[j]) {
      ++i;
    } else {
      ++j;
    }
  }
  return resultat.release();
}

void TTableauIndices::AjouterIndices(std::span<const uint32_t> AIndices) {
  for (uint32_t v : AIndices) AjouterUnIndice(v);
}

TCardinalDynArray TTableauIndices::Items() const { return TCardinalDynArray(FTable, FTable + FNombreElements); }

uint32_t TTableauIndices::GetIeme(uint32_t APosition) const {
  return APosition >= 1 && APosition <= FNombreElements ? FTable[APosition - 1] : 0;
}

void TTableauIndices::SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation) {
  AFormatter->WriteInteger(static_cast<int32_t>(FNombreElements));
  for (uint32_t k = 0; k < FNombreElements; ++k) AFormatter->WriteCardinal(FTable[k]);
}

void TTableauIndices::DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation) {
  Vider();
  if (FTaillePage == 0) FTaillePage = TaillePageTableauIndices;
  int32_t nombre = 0;
  if (AFormatter->ReadInteger(nombre) < 0) return;
  // Each value takes at least 4 bytes: a count the rest of the stream cannot hold allocates nothing.
  const int64_t reste = OctetsRestants(AFormatter);
  if (nombre < 0 || static_cast<int64_t>(nombre) * 4 > reste) {
    if (AFormatter->GetWithExceptions()) throw EReadError(MsgErreurLectureFlux);
    return;
  }
  const auto n = static_cast<uint32_t>(nombre);
  const uint64_t capacite = (static_cast<uint64_t>(n) + FTaillePage - 1) / FTaillePage * FTaillePage;
  if (capacite > CapaciteMax) throw EReadError(MsgErreurLectureFlux);
  Reallouer(NV_VUE, static_cast<uint32_t>(capacite));
  for (uint32_t k = 0; k < n; ++k) {
    if (AFormatter->ReadCardinal(FTable[k]) < 0) {
      Vider();
      return;
    }
    FNombreElements = k + 1;
  }
}

void TTableauIndices::DeclarerInstanciateurs(IMetaInfoClasse* AMetaInfoClasse, TFabriqueObjetSerialisable) {
  if (AMetaInfoClasse) AMetaInfoClasse->AjouterExtension(IInstanciateur::IID, Creer<TInstanciateurTableauIndices>());
}

#undef NV_VUE

TObject* TInstanciateurTableauIndices::Instancier() { return Creer<TTableauIndices>(TaillePageTableauIndices); }

}  // namespace nv

NV_SERIALISABLE(nv::TTableauIndices)
