// Per-type method tables: the shared helpers, the hand-written tables and the module descriptions.
#include "core/methodes_types.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "core/comparateurs.h"
#include "core/conversion_dynamique.h"

namespace nv {

namespace {

// These GUIDs are the registry keys of the value types declared below. The registry looks an entry
// up by GUID first and ignores the name when the GUID is known, so two types given the same GUID
// would end up sharing one entry.
constexpr TGUID GuidBooleen = Guid("{D5381AE6-CC50-4DE4-A078-91796D74706F}");
constexpr TGUID GuidCardinal = Guid("{D4B4E294-DF27-413D-9616-D75D69765B60}");
constexpr TGUID GuidInteger = Guid("{E1964C5D-A1DE-4C43-B074-B4E5071FCDA2}");
constexpr TGUID GuidInt64 = Guid("{D15B85B0-D6DE-4430-BC7C-300B6B69116C}");
constexpr TGUID GuidReal = Guid("{D7216D02-09B3-4B38-9C83-F7435A77B025}");
constexpr TGUID GuidSingle = Guid("{0201C41D-0A02-4722-A7D9-EC276EA5E949}");
constexpr TGUID GuidDateTime = Guid("{C975B4F3-007D-4FC7-BC86-0EF14028FD5D}");
constexpr TGUID GuidString = Guid("{D1A6AC12-502B-45F7-ACB9-66CBE41680B7}");
constexpr TGUID GuidDuree = Guid("{A826BDB1-A2DC-4F9F-8691-1B72E32AE392}");
constexpr TGUID GuidDomaine = Guid("{B4FD8BFA-4CC8-44D2-94F4-409DEE7B6160}");

// NaN and the infinities get fixed words before the general conversion. For other values
// std::to_chars gives the shortest text that reads back to the same T, with a point whatever the
// locale. That is why float has its own instantiation: 0.1f gives "0.1", whereas widened to double
// it would give 0.10000000149011612.
template <class T>
std::string TexteReelDe(T AValeur) {
  if (std::isnan(AValeur)) return "NAN";
  if (std::isinf(AValeur)) return AValeur > 0 ? "INF" : "-INF";
  char tampon[64];
  auto [fin, erreur] = std::to_chars(tampon, tampon + sizeof(tampon), AValeur);
  return erreur == std::errc() ? std::string(tampon, fin) : std::string();
}

// The object's ITracable without touching its count when it implements it itself (a query gives the
// reference back, which could destroy an unreferenced self-destroying object).
template <class I>
I* InterfaceDe(TObject* AInstance, IPtr<I>& AReference) {
  if (!AInstance) return nullptr;
  // A direct cast leaves AReference empty, so the returned pointer is then borrowed from the
  // object itself.
  if (auto* direct = ConversionDynamique<I>(AInstance)) return direct;
  // Here the interface comes from a query, and AReference keeps it alive: the caller must let its
  // reference outlive every use of the returned pointer. An object without any interface leaves
  // AReference as it was passed, empty in the calls below.
  if (auto* base = ConversionDynamique<IInterface>(AInstance)) AReference = Supports<I>(base);
  return AReference.get();
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Helpers

TypeResultatComparaison AppliquerMode(int AResultat, int32_t AMode) {
  // Reduces a result of any size to -1, 0 or 1, then reverses it in mode 1 only; every other mode
  // keeps the natural order. A result of -7 gives -1, or 1 in mode 1.
  const int signe = (AResultat > 0) - (AResultat < 0);
  return static_cast<TypeResultatComparaison>(AMode == 1 ? -signe : signe);
}

// Equality here is not transitive: a may equal b and b equal c while a and c differ. Code that
// sorts or groups with it has to allow for that.
int ComparerReelsTolerants(double a, double b, double AEpsilon) {
  const bool na = std::isnan(a), nb = std::isnan(b);
  // NaN compares false with everything, so it is ranked by hand: equal to another NaN and below
  // every number, minus infinity included.
  if (na || nb) return na && nb ? 0 : (na ? -1 : 1);
  // Must come before the subtraction: two equal infinities would give NaN there.
  if (a == b) return 0;
  // With opposite infinities both the tolerance and the difference would be infinite, and the test
  // below would call them equal.
  if (std::isinf(a) || std::isinf(b)) return a < b ? -1 : 1;
  // The tolerance is relative to the smaller magnitude but never less than AEpsilon, which serves
  // for values near zero. With AEpsilon 1E-12, two values around 45000 are equal up to 4.5E-8
  // apart, while 0 and 5E-13 are equal through the floor.
  const double tolerance = std::max(std::min(std::fabs(a), std::fabs(b)) * AEpsilon, AEpsilon);
  if (std::fabs(a - b) <= tolerance) return 0;
  return a < b ? -1 : 1;
}

std::string TexteReel(double AValeur) { return TexteReelDe(AValeur); }
std::string TexteReel(float AValeur) { return TexteReelDe(AValeur); }

std::string TexteDateTime(TDateTime AValeur) {
  if (std::isnan(AValeur)) return "NAN";
  std::string texte = DateEnChaineCourte(AValeur);
  // The absolute value makes the time count forward on negative dates as well: -1.25 gives 0.25,
  // shown as 06:00:00.
  const double fraction = std::fabs(AValeur - std::trunc(AValeur));
  // An infinite date makes the fraction NaN, which std::llround cannot convert meaningfully; it is
  // shown without a time.
  long long secondes = std::isfinite(fraction) ? std::llround(fraction * 86400.0) : 0;
  // Rounding can reach a full day: 0.999999 of a day is 86399.91 seconds, rounded to 86400, which
  // would print as 24:00:00. It is held at 23:59:59, since the date text is already fixed.
  if (secondes >= 86400) secondes = 86399;
  // A time that rounds to midnight is left out and only the date is shown. A fraction of 0.75
  // gives 64800 seconds, hence " 18:00:00".
  if (secondes > 0) {
    char tampon[16];
    std::snprintf(tampon, sizeof(tampon), " %02lld:%02lld:%02lld", secondes / 3600, secondes / 60 % 60, secondes % 60);
    texte += tampon;
  }
  return texte;
}

// The address in hexadecimal, padded to at least eight digits and longer when needed: 0x1A2B gives
// $00001A2B. It identifies the object only within the current run.
std::string TexteReference(const void* AReference) {
  char tampon[32];
  std::snprintf(tampon, sizeof(tampon), "$%08llX",
                static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(AReference)));
  return tampon;
}

std::string TracerDonnee(const std::string& AMotTrace, const std::string& ATexte, TCustomTraceur* ATraceur,
                         const std::function<std::string(TCustomTraceur*)>& ASuite) {
  // The tracer is resolved once, so that the paragraph, its attribute and the continuation all go
  // to the same one. ASuite thus receives the default tracer, not null, when the caller passed
  // none.
  TCustomTraceur* traceur = ATraceur ? ATraceur : TTraceurParDefaut::Traceur();
  std::string r = traceur->TracerDebutParagraphe("Donnee", AMotTrace);
  r += traceur->TracerAttribut("Valeur", ATexte);
  // Calling an empty std::function throws, hence the test. The continuation's text falls inside
  // the paragraph, before its end.
  if (ASuite) r += ASuite(traceur);
  r += traceur->TracerFinParagraphe("Donnee");
  return r;
}

// ---------------------------------------------------------------------------------------------------
// TCustomComparable

bool TCustomComparable::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IComparable>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
}

bool TCustomComparable::EstComparable(TObject* AInstance) {
  IPtr<IComparable> reference;
  return InterfaceDe(AInstance, reference) != nullptr;
}

// The first instance decides if it is comparable, otherwise the second, otherwise the addresses.
// AMode is handed to the object's own comparison, so AppliquerMode is applied only in the address
// case; applying it to the others would reverse them twice.
TypeResultatComparaison TCustomComparable::ComparerInstances(TObject* AInstance1, TObject* AInstance2, int32_t AMode) {
  IPtr<IComparable> reference;
  if (IComparable* comparable = InterfaceDe(AInstance1, reference)) return comparable->ComparerAvec(AInstance2, AMode);
  // The operands are swapped in this call, so the sign of the answer is turned back.
  if (IComparable* comparable = InterfaceDe(AInstance2, reference))
    return static_cast<TypeResultatComparaison>(-comparable->ComparerAvec(AInstance1, AMode));
  // The addresses are compared as integers because ordering unrelated pointers is unspecified in
  // C++. This order is stable only while the objects live, and changes from run to run.
  const auto a = reinterpret_cast<uintptr_t>(AInstance1), b = reinterpret_cast<uintptr_t>(AInstance2);
  return AppliquerMode((a > b) - (a < b), AMode);
}

// ---------------------------------------------------------------------------------------------------
// The hand-written tables

TypeResultatComparaison TMethodesBooleen::Comparer(bool a, bool b, int32_t AMode, TObject*) {
  return AppliquerMode(int(a) - int(b), AMode);
}
std::string TMethodesBooleen::Tracer(bool AValeur, bool, TCustomTraceur* ATraceur) {
  return TracerDonnee("BOOLEAN", AValeur ? "TRUE" : "FALSE", ATraceur);
}
void TMethodesBooleen::Serialiser(bool AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation) {
  AFormateur->WriteBool(AValeur);
}
bool TMethodesBooleen::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
  // The initial value is what the caller gets if the read stores nothing; the other readers below
  // start from zero or an empty text for the same reason.
  bool valeur = false;
  AFormateur->ReadBool(valeur);
  return valeur;
}
IPtr<IMetaInfo> TMethodesBooleen::DeclarerMetaInfo() {
  // The lock is released after the returned reference has been built, so the entry is already
  // counted for the caller when another thread can reach the registry.
  TVerrouMetaInfo verrou;
  return TSingletonMetaInfo::GetMetaInfo(GuidBooleen, "BOOLEAN");
}

TypeResultatComparaison TMethodesCardinal::Comparer(uint32_t a, uint32_t b, int32_t AMode, TObject*) {
  // Two comparisons rather than a subtraction, which would wrap: 1 - 2 on uint32_t gives
  // 4294967295.
  return AppliquerMode((a > b) - (a < b), AMode);
}
std::string TMethodesCardinal::Tracer(uint32_t AValeur, bool, TCustomTraceur* ATraceur) {
  return TracerDonnee("CARDINAL", std::to_string(AValeur), ATraceur);
}
void TMethodesCardinal::Serialiser(uint32_t AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation) {
  AFormateur->WriteCardinal(AValeur);
}
uint32_t TMethodesCardinal::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
  uint32_t valeur = 0;
  AFormateur->ReadCardinal(valeur);
  return valeur;
}
IPtr<IMetaInfo> TMethodesCardinal::DeclarerMetaInfo() {
  TVerrouMetaInfo verrou;
  return TSingletonMetaInfo::GetMetaInfo(GuidCardinal, "CARDINAL", {"LONGWORD", "LONGCARD", "UINT32"});
}

// NaN is the null date; 0 is an ordinary value.
bool TMethodesDateTime::EstValeurNulle(TDateTime AValeur) { return std::isnan(AValeur); }
TypeResultatComparaison TMethodesDateTime::Comparer(TDateTime a, TDateTime b, int32_t AMode, TObject*) {
  // The values are in days, so for a date near 45000 the tolerance of 4.5E-8 is about 4
  // milliseconds.
  return AppliquerMode(ComparerReelsTolerants(a, b, 1E-12), AMode);
}
std::string TMethodesDateTime::Tracer(TDateTime AValeur, bool, TCustomTraceur* ATraceur) {
  return TracerDonnee("TDateTime", TexteDateTime(AValeur), ATraceur);
}
void TMethodesDateTime::Serialiser(TDateTime AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation) {
  AFormateur->WriteTDateTime(AValeur);
}
TDateTime TMethodesDateTime::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
  TDateTime valeur = 0;
  AFormateur->ReadTDateTime(valeur);
  return valeur;
}
IPtr<IMetaInfo> TMethodesDateTime::DeclarerMetaInfo() {
  TVerrouMetaInfo verrou;
  return TSingletonMetaInfo::GetMetaInfo(GuidDateTime, "TDateTime");
}

// ---------------------------------------------------------------------------------------------------
// Module descriptions

IPtr<IMetaInfo> DescriptionInteger::MetaInfo() {
  // Unlike the DeclarerMetaInfo functions above, the MetaInfo functions of the descriptions do not
  // enter the registry's critical section: a caller that may run alongside other threads must
  // already hold it.
  return TSingletonMetaInfo::GetMetaInfo(GuidInteger, "INTEGER", {"LONGINT"});
}
void DescriptionInteger::Ecrire(IFormatter* AFormateur, int32_t AValeur, TypeClasseFormatSerialisation) {
  AFormateur->WriteInteger(AValeur);
}
int32_t DescriptionInteger::Lire(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
  int32_t valeur = 0;
  AFormateur->ReadInteger(valeur);
  return valeur;
}

IPtr<IMetaInfo> DescriptionInt64::MetaInfo() { return TSingletonMetaInfo::GetMetaInfo(GuidInt64, "INT64"); }
void DescriptionInt64::Ecrire(IFormatter* AFormateur, int64_t AValeur, TypeClasseFormatSerialisation) {
  AFormateur->WriteInt64(AValeur);
}
int64_t DescriptionInt64::Lire(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
  int64_t valeur = 0;
  AFormateur->ReadInt64(valeur);
  return valeur;
}

IPtr<IMetaInfo> DescriptionReal::MetaInfo() { return TSingletonMetaInfo::GetMetaInfo(GuidReal, "REAL", {"DOUBLE"}); }
bool DescriptionReal::EstNulle(double AValeur) { return std::isnan(AValeur); }
void DescriptionReal::Ecrire(IFormatter* AFormateur, double AValeur, TypeClasseFormatSerialisation) {
  AFormateur->WriteDouble(AValeur);
}
double DescriptionReal::Lire(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
  double valeur = 0;
  AFormateur->ReadDouble(valeur);
  return valeur;
}

IPtr<IMetaInfo> DescriptionSingle::MetaInfo() { return TSingletonMetaInfo::GetMetaInfo(GuidSingle, "SINGLE"); }
bool DescriptionSingle::EstNulle(float AValeur) { return std::isnan(AValeur); }
void DescriptionSingle::Ecrire(IFormatter* AFormateur, float AValeur, TypeClasseFormatSerialisation) {
  // Widening to double is exact, so a single shares the formatter's double format without loss.
  // Lire has to narrow it back.
  AFormateur->WriteDouble(static_cast<double>(AValeur));
}
float DescriptionSingle::Lire(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
  double valeur = 0;
  AFormateur->ReadDouble(valeur);
  constexpr double max = std::numeric_limits<float>::max();
  // Converting a double outside the range of float is undefined in C++, so those values are
  // settled by hand. NaN and the infinities skip this block and convert directly.
  if (std::isfinite(valeur) && std::fabs(valeur) > max) {
    // Beyond the largest single only when the rounding would not bring it back to it.
    const double limite =
        max + std::ldexp(1.0, std::numeric_limits<float>::max_exponent - 1 - std::numeric_limits<float>::digits);
    // The limit is half a step above the largest single, and a value exactly on it goes to
    // infinity, as round-half-to-even does. So 3.5E38 becomes infinity.
    if (std::fabs(valeur) >= limite)
      return valeur > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
    // Between the largest single and the limit, the value comes back to the largest single: this
    // is the case of 3.4028235E38, a usual rounded text for it.
    return valeur > 0 ? std::numeric_limits<float>::max() : -std::numeric_limits<float>::max();
  }
  return static_cast<float>(valeur);
}

IPtr<IMetaInfo> DescriptionString::MetaInfo() { return TSingletonMetaInfo::GetMetaInfo(GuidString, "STRING"); }
int DescriptionString::Comparer(const std::string& a, const std::string& b, int32_t AMode) {
  return AppliquerMode(ComparerTextesLocale(a, b, false), AMode);
}
void DescriptionString::Ecrire(IFormatter* AFormateur, const std::string& AValeur, TypeClasseFormatSerialisation) {
  AFormateur->WriteString(AValeur);
}
std::string DescriptionString::Lire(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
  std::string valeur;
  AFormateur->ReadString(valeur);
  return valeur;
}

IPtr<IMetaInfo> DescriptionDuree::MetaInfo() { return TSingletonMetaInfo::GetMetaInfo(GuidDuree, "TypeDuree"); }
std::string DescriptionDuree::Texte(const TypeDuree& AValeur) {
  return TFormateurDureePourDebogage().DureeEnChaine(AValeur);
}
void DescriptionDuree::Ecrire(IFormatter* AFormateur, const TypeDuree& AValeur, TypeClasseFormatSerialisation) {
  // Only the raw FValeur travels, as a double; Lire rebuilds the duration from it through Create,
  // so both must keep the same unit.
  AFormateur->WriteDouble(AValeur.FValeur);
}
TypeDuree DescriptionDuree::Lire(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
  double valeur = 0;
  AFormateur->ReadDouble(valeur);
  return TypeDuree::Create(valeur);
}

IPtr<IMetaInfo> DescriptionDomaine::MetaInfo() { return TSingletonMetaInfo::GetMetaInfo(GuidDomaine, "TypeDomaine"); }
int DescriptionDomaine::Comparer(const TypeDomaine& a, const TypeDomaine& b, int32_t AMode) {
  const int64_t va = TMethodesDomaine::DomaineEnInt64(a), vb = TMethodesDomaine::DomaineEnInt64(b);
  // The order is reversed on purpose of the sign: domains whose integers are 5 and 3 compare as
  // -1, so the larger integer comes first, and mode 1 puts the smaller first.
  return AppliquerMode(-((va > vb) - (va < vb)), AMode);
}
void DescriptionDomaine::Ecrire(IFormatter* AFormateur, const TypeDomaine& AValeur, TypeClasseFormatSerialisation) {
  AFormateur->WriteInt64(TMethodesDomaine::DomaineEnInt64(AValeur));
}
TypeDomaine DescriptionDomaine::Lire(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
  int64_t valeur = 0;
  AFormateur->ReadInt64(valeur);
  return TMethodesDomaine::Int64EnDomaine(valeur);
}

IPtr<IMetaInfo> DescriptionInterface::MetaInfo() {
  return TSingletonMetaInfo::GetMetaInfo(IInterface::IID, "IINTERFACE");
}
int DescriptionInterface::Comparer(const IPtr<IInterface>& a, const IPtr<IInterface>& b, int32_t AMode) {
  // Compares the interface pointers, not the contents. Two different interfaces of one object may
  // have different addresses and so compare as different.
  const auto va = reinterpret_cast<uintptr_t>(a.get()), vb = reinterpret_cast<uintptr_t>(b.get());
  return AppliquerMode((va > vb) - (va < vb), AMode);
}
std::string DescriptionInterface::Texte(const IPtr<IInterface>& AValeur) {
  return AValeur ? TexteReference(AValeur.get()) : std::string(NomMetaInfoNil);
}
std::string DescriptionInterface::TracerSuite(const IPtr<IInterface>& AValeur, bool AComplet,
                                              TCustomTraceur* ATraceur) {
  if (!AValeur) return std::string();
  // The queried reference is held until Tracer has returned. ATraceur must not be null here, as
  // the fallback below uses it directly.
  if (IPtr<ITracable> tracable = Supports<ITracable>(AValeur)) return tracable->Tracer(AComplet, ATraceur);
  return ATraceur->TracerChaine(std::string("Interface non traçable"));
}
void DescriptionInterface::Ecrire(IFormatter* AFormateur, const IPtr<IInterface>& AValeur,
                                  TypeClasseFormatSerialisation AFormat) {
  AFormateur->SerialiserInterface(AValeur.get(), AFormat);
}
IPtr<IInterface> DescriptionInterface::Lire(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
  return AFormateur->DeserialiserInterface(AFormat);
}

IPtr<IMetaInfo> DescriptionObject::MetaInfo() {
  // TObject is described by its class entry rather than by a GUID and a name, so its entry is the
  // root of the class chain.
  return IPtr<IMetaInfo>(TSingletonMetaInfo::GetMetaInfoClasse(TObject::ClasseStatique()));
}
void DescriptionObject::Vider(TObject*& AValeur, bool ALiberer) {
  TObject* ancien = AValeur;
  // The variable is cleared before Free, so code run by the destructor that looks at it finds null
  // rather than an object being destroyed. With ALiberer false the object is only forgotten, and
  // its owner must still free it.
  AValeur = nullptr;
  if (ALiberer && ancien) ancien->Free();
}
std::string DescriptionObject::Texte(TObject* AValeur) {
  return AValeur ? TexteReference(AValeur) : std::string(NomMetaInfoNil);
}
std::string DescriptionObject::TracerSuite(TObject* AValeur, bool AComplet, TCustomTraceur* ATraceur) {
  if (!AValeur) return std::string();
  if (TCustomTracable::IsTracable(AValeur)) return TCustomTracable::TraceInstance(AValeur, AComplet, ATraceur);
  return ATraceur->TracerChaine(std::string("Objet non traçable"));
}
void DescriptionObject::Ecrire(IFormatter* AFormateur, TObject* AValeur, TypeClasseFormatSerialisation AFormat) {
  AFormateur->SerialiserObjet(AValeur, AFormat);
}
TObject* DescriptionObject::Lire(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
  return AFormateur->DeserialiserObjet(AFormat);
}

}  // namespace nv
