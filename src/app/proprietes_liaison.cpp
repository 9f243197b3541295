// Typed reading with defaults, sets and blobs, and the binding of program variables to paths of a
// property tree (Lier: sEcrire adds the variable's value, sLire copies the stored one back).
#include <algorithm>
#include <cstring>

#include "app/proprietes.h"
#include "core/flux.h"

namespace nv {

using TypeValeurProp = TProprietes::TypeValeurProp;

// --- reading with a default -------------------------------------------------------------------------

int32_t TProprietes::Get(std::string_view APathProp, int32_t ADefault) const {
  const TypeValeurProp* v = ValeurTypee(APathProp, tvInteger);
  return v ? v->VInteger : ADefault;
}
uint32_t TProprietes::Get(std::string_view APathProp, uint32_t ADefault) const {
  const TypeValeurProp* v = ValeurTypee(APathProp, tvCardinal);
  return v ? v->VCardinal : ADefault;
}
int64_t TProprietes::Get(std::string_view APathProp, int64_t ADefault) const {
  const TypeValeurProp* v = ValeurTypee(APathProp, tvInt64);
  return v ? v->VInt64 : ADefault;
}
long double TProprietes::Get(std::string_view APathProp, long double ADefault) const {
  const TypeValeurProp* v = ValeurTypee(APathProp, tvExtended);
  return v ? v->VExtended : ADefault;
}
TDateTime TProprietes::Get(std::string_view APathProp, TDateTime ADefault) const {
  const TypeValeurProp* v = ValeurTypee(APathProp, tvTDateTime);
  return v ? v->VTDateTime : ADefault;
}
std::string TProprietes::Get(std::string_view APathProp, const std::string& ADefault) const {
  const TypeValeurProp* v = ValeurTypee(APathProp, tvString);
  return v ? v->VString : ADefault;
}
std::string TProprietes::Get(std::string_view APathProp, const char* ADefault) const {
  return Get(APathProp, std::string(ADefault ? ADefault : ""));
}
bool TProprietes::Get(std::string_view APathProp, bool ADefault) const {
  const TypeValeurProp* v = ValeurTypee(APathProp, tvBoolean);
  return v ? v->VBoolean : ADefault;
}
TProprietes* TProprietes::Get(std::string_view APathProp, TProprietes* ADefault) const {
  const TypeValeurProp* v = ValeurTypee(APathProp, tvProprietes);
  return v ? v->VProprietes : ADefault;
}

std::vector<int32_t> TProprietes::GetIntegers(std::string_view APathProp, const std::vector<int32_t>& ADefault) const {
  const TypeValeurProp* v = ValeurTypee(APathProp, tvProprietes);
  return v ? v->EnIntegers() : ADefault;
}
std::vector<std::string> TProprietes::GetStrings(std::string_view APathProp,
                                                 const std::vector<std::string>& ADefault) const {
  const TypeValeurProp* v = ValeurTypee(APathProp, tvProprietes);
  return v ? v->EnStrings() : ADefault;
}

// The set operations read the 32 bytes of the value whatever its kind: a value of another kind holds
// an empty set there, so no read goes outside the value.
bool TProprietes::GetSet(std::string_view APathProp, void* ASet, int32_t ATaille) const {
  const TypeValeurProp* v = Valeur(APathProp);
  if (!v) return false;
  const int32_t taille = std::clamp<int32_t>(ATaille, 0, static_cast<int32_t>(v->VSet.size()));
  if (ASet && taille > 0) std::memcpy(ASet, v->VSet.data(), static_cast<size_t>(taille));
  return true;
}

// The blob operations see a value of another kind as an empty blob.
std::vector<uint8_t> TProprietes::GetBlob(std::string_view APathProp) const {
  const TypeValeurProp* v = Valeur(APathProp);
  if (!v || v->TypeProp != tvBlob || v->VTaille <= 0 || !v->VBuffer) return {};
  return std::vector<uint8_t>(v->VBuffer, v->VBuffer + v->VTaille);
}

void TProprietes::BlobToStream(std::string_view APathProp, TStream& ACible) const {
  const TypeValeurProp* v = Valeur(APathProp);
  if (!v) return;
  if (v->TypeProp == tvBlob && v->VTaille > 0 && v->VBuffer) ACible.WriteBuffer(v->VBuffer, v->VTaille);
  ACible.SetPosition(0);
}

// --- binding ----------------------------------------------------------------------------------------

void TProprietes::Lier(std::string_view APathProp, int32_t& AVal, TypeSensLiaison AMode) {
  if (AMode == sEcrire)
    Ajouter(APathProp, TypeValeurProp::DepuisInteger(AVal));
  else
    AVal = Get(APathProp, AVal);
}
void TProprietes::Lier(std::string_view APathProp, uint32_t& AVal, TypeSensLiaison AMode) {
  if (AMode == sEcrire)
    Ajouter(APathProp, TypeValeurProp::DepuisCardinal(AVal));
  else
    AVal = Get(APathProp, AVal);
}
void TProprietes::Lier(std::string_view APathProp, int64_t& AVal, TypeSensLiaison AMode) {
  if (AMode == sEcrire)
    Ajouter(APathProp, TypeValeurProp::DepuisInt64(AVal));
  else
    AVal = Get(APathProp, AVal);
}
void TProprietes::Lier(std::string_view APathProp, long double& AVal, TypeSensLiaison AMode) {
  if (AMode == sEcrire)
    Ajouter(APathProp, TypeValeurProp::DepuisExtended(AVal));
  else
    AVal = Get(APathProp, AVal);
}
void TProprietes::Lier(std::string_view APathProp, TDateTime& AVal, TypeSensLiaison AMode) {
  if (AMode == sEcrire)
    Ajouter(APathProp, TypeValeurProp::DepuisTDateTime(AVal));
  else
    AVal = Get(APathProp, AVal);
}
void TProprietes::Lier(std::string_view APathProp, std::string& AVal, TypeSensLiaison AMode) {
  if (AMode == sEcrire)
    Ajouter(APathProp, TypeValeurProp::DepuisString(AVal));
  else
    AVal = Get(APathProp, AVal);
}
void TProprietes::Lier(std::string_view APathProp, bool& AVal, TypeSensLiaison AMode) {
  if (AMode == sEcrire)
    Ajouter(APathProp, TypeValeurProp::DepuisBoolean(AVal));
  else
    AVal = Get(APathProp, AVal);
}
void TProprietes::Lier(std::string_view APathProp, TProprietes& AVal, TypeSensLiaison AMode) {
  if (AMode == sEcrire) {
    Ajouter(APathProp, TypeValeurProp::DepuisProprietes(AVal.CreerCopie()));
    return;
  }
  const TProprietes* stocke = Get(APathProp, static_cast<TProprietes*>(nullptr));
  if (stocke && stocke != &AVal) AVal.CopierDepuis(*stocke);
}
void TProprietes::Lier(std::string_view APathProp, std::vector<int32_t>& AVal, TypeSensLiaison AMode) {
  if (AMode == sEcrire)
    AjouterIntegers(APathProp, AVal);
  else
    AVal = GetIntegers(APathProp, AVal);
}
void TProprietes::Lier(std::string_view APathProp, std::vector<std::string>& AVal, TypeSensLiaison AMode) {
  if (AMode == sEcrire)
    AjouterStrings(APathProp, AVal);
  else
    AVal = GetStrings(APathProp, AVal);
}

void TProprietes::LierOctet(std::string_view APathProp, uint8_t& AVal, TypeSensLiaison AMode) {
  if (AMode == sEcrire) {
    Ajouter(APathProp, TypeValeurProp::DepuisInteger(AVal));
    return;
  }
  if (const TypeValeurProp* v = Valeur(APathProp)) AVal = static_cast<uint8_t>(v->EmplacementEntier() & 0xFF);
}

void TProprietes::LierSet(std::string_view APathProp, void* AVal, int32_t ATaille, TypeSensLiaison AMode) {
  if (AMode == sEcrire)
    AjouterSet(APathProp, AVal, ATaille);
  else
    GetSet(APathProp, AVal, ATaille);
}

void TProprietes::LierBlob(std::string_view APathProp, TStream& AVal, TypeSensLiaison AMode) {
  if (AMode == sEcrire)
    AffecterBlob(APathProp, AVal);
  else
    BlobToStream(APathProp, AVal);
}

}  // namespace nv
