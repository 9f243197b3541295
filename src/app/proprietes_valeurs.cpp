// Value records and value objects of the property trees: constructors, typed accessors, ownership of
// the nested tree or blob buffer, equality. See proprietes.h for the ownership rules.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "app/proprietes.h"
#include "core/chaines.h"
#include "core/flux.h"

namespace nv {

using TypeValeurProp = TProprietes::TypeValeurProp;
using TValeurProp = TProprietes::TValeurProp;

namespace {

std::string Format2(const char* AModele, int a, int b) {
  char tampon[256];
  std::snprintf(tampon, sizeof(tampon), AModele, a, b);
  return tampon;
}

uint8_t* DupliquerBuffer(const uint8_t* ABuffer, int32_t ATaille) {
  if (!ABuffer || ATaille <= 0) return nullptr;
  auto* copie = new uint8_t[static_cast<size_t>(ATaille)];
  std::memcpy(copie, ABuffer, static_cast<size_t>(ATaille));
  return copie;
}

// The element number of an array entry name "_<n>", or -1.
int64_t NumeroElement(const std::string& ANom) {
  if (ANom.size() < 2 || ANom.size() > 11 || ANom[0] != '_') return -1;
  int64_t n = 0;
  for (size_t i = 1; i < ANom.size(); ++i) {
    if (ANom[i] < '0' || ANom[i] > '9') return -1;
    n = n * 10 + (ANom[i] - '0');
  }
  return n;
}

// The entries of an array's nested tree in element order: by element number when every name is
// "_<n>" (so "_10" comes after "_9"), otherwise in the tree's order.
std::vector<TypeValeurProp> ElementsDeTableau(const TProprietes& AArbre) {
  std::vector<std::pair<int64_t, TypeValeurProp>> elements;
  bool numerotes = true;
  for (int i = 0; i < AArbre.NbProprietes(); ++i) {
    std::string nom;
    TypeValeurProp valeur;
    AArbre.GetPropNumero(i, nom, valeur);
    const int64_t numero = NumeroElement(nom);
    numerotes = numerotes && numero >= 0;
    elements.emplace_back(numero, std::move(valeur));
  }
  if (numerotes)
    std::stable_sort(elements.begin(), elements.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<TypeValeurProp> r;
  r.reserve(elements.size());
  for (auto& e : elements) r.push_back(std::move(e.second));
  return r;
}

}  // namespace

// --- TypeValeurProp ---------------------------------------------------------------------------------

TypeValeurProp::TypeValeurProp(const TypeValeurProp& AAutre)
    : VString(AAutre.VString),
      SeraFinalise(AAutre.SeraFinalise),
      TypeProp(AAutre.TypeProp),
      VInteger(AAutre.VInteger),
      VCardinal(AAutre.VCardinal),
      VProprietes(AAutre.VProprietes),
      VBuffer(AAutre.VBuffer),
      VInt64(AAutre.VInt64),
      VExtended(AAutre.VExtended),
      VTDateTime(AAutre.VTDateTime),
      VTaille(AAutre.VTaille),
      VBoolean(AAutre.VBoolean),
      VSet(AAutre.VSet) {
  if (SeraFinalise) return;
  // An owning record: the copy owns copies.
  if (VProprietes) VProprietes = VProprietes->CreerCopie().release();
  if (VBuffer) VBuffer = DupliquerBuffer(VBuffer, VTaille);
}

TypeValeurProp::TypeValeurProp(TypeValeurProp&& AAutre) noexcept
    : VString(std::move(AAutre.VString)),
      SeraFinalise(AAutre.SeraFinalise),
      TypeProp(AAutre.TypeProp),
      VInteger(AAutre.VInteger),
      VCardinal(AAutre.VCardinal),
      VProprietes(AAutre.VProprietes),
      VBuffer(AAutre.VBuffer),
      VInt64(AAutre.VInt64),
      VExtended(AAutre.VExtended),
      VTDateTime(AAutre.VTDateTime),
      VTaille(AAutre.VTaille),
      VBoolean(AAutre.VBoolean),
      VSet(AAutre.VSet) {
  AAutre.VProprietes = nullptr;
  AAutre.VBuffer = nullptr;
  AAutre.VTaille = 0;
}

TypeValeurProp& TypeValeurProp::operator=(TypeValeurProp AAutre) noexcept {
  LibererContenu();
  VString = std::move(AAutre.VString);
  SeraFinalise = AAutre.SeraFinalise;
  TypeProp = AAutre.TypeProp;
  VInteger = AAutre.VInteger;
  VCardinal = AAutre.VCardinal;
  VProprietes = std::exchange(AAutre.VProprietes, nullptr);
  VBuffer = std::exchange(AAutre.VBuffer, nullptr);
  VInt64 = AAutre.VInt64;
  VExtended = AAutre.VExtended;
  VTDateTime = AAutre.VTDateTime;
  VTaille = std::exchange(AAutre.VTaille, 0);
  VBoolean = AAutre.VBoolean;
  VSet = AAutre.VSet;
  return *this;
}

TypeValeurProp::~TypeValeurProp() { LibererContenu(); }

void TypeValeurProp::LibererContenu() {
  if (!SeraFinalise) {
    delete VProprietes;
    delete[] VBuffer;
  }
  VProprietes = nullptr;
  VBuffer = nullptr;
  if (TypeProp == tvBlob) VTaille = 0;
}

TypeValeurProp TypeValeurProp::DepuisInteger(int32_t AVal) {
  TypeValeurProp v;
  v.TypeProp = tvInteger;
  v.VInteger = AVal;
  return v;
}
TypeValeurProp TypeValeurProp::DepuisCardinal(uint32_t AVal) {
  TypeValeurProp v;
  v.TypeProp = tvCardinal;
  v.VCardinal = AVal;
  return v;
}
TypeValeurProp TypeValeurProp::DepuisInt64(int64_t AVal) {
  TypeValeurProp v;
  v.TypeProp = tvInt64;
  v.VInt64 = AVal;
  return v;
}
TypeValeurProp TypeValeurProp::DepuisExtended(long double AVal) {
  TypeValeurProp v;
  v.TypeProp = tvExtended;
  v.VExtended = AVal;
  return v;
}
TypeValeurProp TypeValeurProp::DepuisString(std::string_view AVal) {
  TypeValeurProp v;
  v.TypeProp = tvString;
  v.VString = std::string(AVal);
  return v;
}
TypeValeurProp TypeValeurProp::DepuisBoolean(bool AVal) {
  TypeValeurProp v;
  v.TypeProp = tvBoolean;
  v.VBoolean = AVal;
  return v;
}
TypeValeurProp TypeValeurProp::DepuisProprietes(std::unique_ptr<TProprietes> AVal) {
  TypeValeurProp v;
  v.TypeProp = tvProprietes;
  v.VProprietes = AVal ? AVal.release() : new TProprietes();
  return v;
}
TypeValeurProp TypeValeurProp::DepuisTDateTime(TDateTime AVal) {
  TypeValeurProp v;
  v.TypeProp = tvTDateTime;
  v.VTDateTime = AVal;
  return v;
}

void TypeValeurProp::VerifierType(TypeTypeProp ATrouve, TypeTypeProp AAttendu) {
  if (ATrouve != AAttendu)
    throw EExceptionProprieteTypeMismatch(Format2("Type mismatch : %d attendu %d trouvé", AAttendu, ATrouve));
}

int32_t TypeValeurProp::EnInteger() const {
  VerifierType(TypeProp, tvInteger);
  return VInteger;
}
uint32_t TypeValeurProp::EnCardinal() const {
  VerifierType(TypeProp, tvCardinal);
  return VCardinal;
}
int64_t TypeValeurProp::EnInt64() const {
  VerifierType(TypeProp, tvInt64);
  return VInt64;
}
long double TypeValeurProp::EnExtended() const {
  VerifierType(TypeProp, tvExtended);
  return VExtended;
}
std::string TypeValeurProp::EnString() const {
  VerifierType(TypeProp, tvString);
  return VString;
}
bool TypeValeurProp::EnBoolean() const {
  VerifierType(TypeProp, tvBoolean);
  return VBoolean;
}
TProprietes* TypeValeurProp::EnProprietes() const {
  VerifierType(TypeProp, tvProprietes);
  return VProprietes;
}
TDateTime TypeValeurProp::EnTDateTime() const {
  VerifierType(TypeProp, tvTDateTime);
  return VTDateTime;
}
TypeSetOfByte TypeValeurProp::EnSet() const {
  VerifierType(TypeProp, tvSet);
  return VSet;
}

std::vector<int32_t> TypeValeurProp::EnIntegers() const {
  VerifierType(TypeProp, tvProprietes);
  std::vector<int32_t> r;
  if (VProprietes)
    for (const TypeValeurProp& e : ElementsDeTableau(*VProprietes)) r.push_back(e.EmplacementEntier());
  return r;
}

std::vector<std::string> TypeValeurProp::EnStrings() const {
  VerifierType(TypeProp, tvProprietes);
  std::vector<std::string> r;
  if (VProprietes)
    for (const TypeValeurProp& e : ElementsDeTableau(*VProprietes)) r.push_back(e.VString);
  return r;
}

int32_t TypeValeurProp::EmplacementEntier() const {
  if (TypeProp == tvInteger) return VInteger;
  if (TypeProp == tvCardinal) return static_cast<int32_t>(VCardinal);
  return 0;
}

bool TypeValeurProp::SontEgales(const TypeValeurProp& A, const TypeValeurProp& B) {
  if (A.TypeProp != B.TypeProp) return false;
  switch (A.TypeProp) {
    case tvInteger: return A.VInteger == B.VInteger;
    case tvCardinal: return A.VCardinal == B.VCardinal;
    case tvProprietes: return A.VProprietes == B.VProprietes;
    case tvInt64: return A.VInt64 == B.VInt64;
    case tvExtended: {
      const long double a = std::fabs(A.VExtended), b = std::fabs(B.VExtended);
      return std::fabs(A.VExtended - B.VExtended) <= std::max(std::min(a, b) * 1E-19L, 1E-19L);
    }
    case tvString: return ComparerChainesSelonLocale(A.VString, B.VString, TypeComparaisonLocale::Exacte) == 0;
    case tvBoolean: return A.VBoolean == B.VBoolean;
    case tvSet: return A.VSet == B.VSet;
    case tvBlob:
      return A.VTaille == B.VTaille &&
             (A.VTaille <= 0 ||
              (A.VBuffer && B.VBuffer && std::memcmp(A.VBuffer, B.VBuffer, static_cast<size_t>(A.VTaille)) == 0));
    case tvTDateTime: return A.VTDateTime == B.VTDateTime;
  }
  return false;
}

// --- TValeurProp ------------------------------------------------------------------------------------

TValeurProp::TValeurProp(TypeValeurProp AVal) : FValeur(std::move(AVal)) {
  if (FValeur.SeraFinalise) {
    // A lent record: this object owns copies.
    if (FValeur.VProprietes) FValeur.VProprietes = FValeur.VProprietes->CreerCopie().release();
    if (FValeur.VBuffer) FValeur.VBuffer = DupliquerBuffer(FValeur.VBuffer, FValeur.VTaille);
  }
  if (FValeur.TypeProp == tvProprietes && !FValeur.VProprietes) FValeur.VProprietes = new TProprietes();
  if (FValeur.TypeProp == tvBlob && !FValeur.VBuffer) FValeur.VTaille = 0;
  FValeur.SeraFinalise = true;
}

TValeurProp::~TValeurProp() {
  FValeur.SeraFinalise = false;  // the record's own destructor releases what it owns
}

std::unique_ptr<TValeurProp> TValeurProp::Create(TypeValeurProp AVal) {
  return std::make_unique<TValeurProp>(std::move(AVal));
}

std::unique_ptr<TValeurProp> TValeurProp::CreateIntegers(const std::vector<int32_t>& AValeurs) {
  auto arbre = std::make_unique<TProprietes>();
  for (size_t i = 0; i < AValeurs.size(); ++i)
    arbre->Ajouter("_" + std::to_string(i), TypeValeurProp::DepuisInteger(AValeurs[i]));
  return Create(TypeValeurProp::DepuisProprietes(std::move(arbre)));
}

std::unique_ptr<TValeurProp> TValeurProp::CreateStrings(const std::vector<std::string>& AValeurs) {
  auto arbre = std::make_unique<TProprietes>();
  for (size_t i = 0; i < AValeurs.size(); ++i)
    arbre->Ajouter("_" + std::to_string(i), TypeValeurProp::DepuisString(AValeurs[i]));
  return Create(TypeValeurProp::DepuisProprietes(std::move(arbre)));
}

std::unique_ptr<TValeurProp> TValeurProp::CreateSet(const void* ASet, int32_t ATaille) {
  TypeValeurProp v;
  v.TypeProp = tvSet;
  const int32_t taille = std::clamp<int32_t>(ATaille, 0, static_cast<int32_t>(v.VSet.size()));
  if (ASet && taille > 0) std::memcpy(v.VSet.data(), ASet, static_cast<size_t>(taille));
  return Create(std::move(v));
}

std::unique_ptr<TValeurProp> TValeurProp::CreateBlob(const void* ABuffer, int32_t ATaille) {
  TypeValeurProp v;
  v.TypeProp = tvBlob;
  if (ABuffer && ATaille > 0) {
    v.VBuffer = DupliquerBuffer(static_cast<const uint8_t*>(ABuffer), ATaille);
    v.VTaille = ATaille;
  }
  return Create(std::move(v));
}

std::unique_ptr<TValeurProp> TValeurProp::CreateBlob(TStream& AStream) {
  const int64_t reste = std::max<int64_t>(0, AStream.Size() - AStream.Position());
  if (reste > std::numeric_limits<int32_t>::max()) throw EExceptionPropriete("Blob trop volumineux");
  std::vector<uint8_t> octets(static_cast<size_t>(reste));
  if (reste > 0) AStream.ReadBuffer(octets.data(), reste);
  return CreateBlob(octets.data(), static_cast<int32_t>(reste));
}

std::unique_ptr<TValeurProp> TValeurProp::CreateBlobVide() {
  TypeValeurProp v;
  v.TypeProp = tvBlob;
  return Create(std::move(v));
}

}  // namespace nv
